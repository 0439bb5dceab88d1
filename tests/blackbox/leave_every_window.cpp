// Drives the real program in a real X server as a user would: opens every entry of the main
// window's menus by its menu keys, leaves it every way the window offers (Options > Exit, Esc,
// the side toolbar's exit, and Alt+O Esc Esc, after which the window must still be there), opens
// it again, and checks each time that the program lives and that the main window is back with the
// keyboard. Then the keys of the windows' platform in the windows that need them: Enter on a
// focused button, Enter in a question whose default is No, a letter typed into an open menu, a
// menu title's access key that a button shares; the sound dialog's file list, chosen in by
// mouse and keys at two opens; and a Word Entry round's errors, opened again after the Next they
// refused.
//
// The program runs with its fit check on: a caption it shows that does not fit its control is
// written to its log, listed at the end and fails the run (ZELM_FIT_CHECK=list only lists). With
// "smaller" after the window manager the program starts in its smaller screen display.
//
// usage: leave_every_window <program folder> <none|openbox> [smaller] [--discover] [entry label...]
// --discover tries Esc and Alt+O, Esc, Esc on every window and prints which leave it, for the
// table's Esc column. Runs where DISPLAY names an X server (xvfb-run gives one). The program runs in a copy of its
// folder, so nothing is written into the build. Every wait is on the X server's events, with a
// deadline; a failure names the entry and the way out.
#include "xdrive/menu_entries.h"
#include "xdrive/xdrive.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using xdrive::click;
using xdrive::dpy;
using xdrive::Entry;
using xdrive::entries;
using xdrive::hasKeyboard;
using xdrive::key;
using xdrive::keyName;
using xdrive::pause;
using xdrive::root;
using xdrive::Shown;

const std::string MainTitle = "Zelm Activities For Windows";
// A window whose data cannot be read says so in a box of this title and closes.
const std::string LoadingError = "Loading Error";

// The side toolbar runs down the window's left edge under the menu bar and the top toolbar; its
// buttons are squares one under another. Client coordinates of the first button's centre.
constexpr int SideX = 20;
constexpr int SideFirstY = 65;
constexpr int SideStep = 32;

xdrive::Child program;
xdrive::Child windowManager;
std::string wmName;
fs::path work;

std::vector<Shown> shown() { return xdrive::shown(program.pid); }

bool isShown(const std::string &name)
{
    for (const Shown &s : shown())
        if (s.name == name)
            return true;
    return false;
}

bool popupShown() { return xdrive::popupShown(program.pid); }

// The one shown window other than the main window, if any.
const Shown *other(const std::vector<Shown> &all)
{
    for (const Shown &s : all)
        if (s.name != MainTitle)
            return &s;
    return nullptr;
}

bool programAlive() { return program.alive(); }

std::string lastWords()
{
    std::ifstream log(work / "program.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    std::string out;
    for (std::size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
        out += "  " + lines[i] + "\n";
    return out;
}

const std::string Misfit = "text does not fit: ";

// The lines of the program's log that tell a caption that does not fit its control.
std::vector<std::string> misfits()
{
    std::vector<std::string> found;
    std::ifstream log(work / "program.log");
    std::string line;
    while (std::getline(log, line))
        if (line.rfind(Misfit, 0) == 0)
            found.push_back(line);
    return found;
}

void cleanUp()
{
    program.stop();
    windowManager.stop();
    if (!work.empty()) {
        std::error_code ignored;
        fs::remove_all(work, ignored);
    }
}

[[noreturn]] void fail(const std::string &what)
{
    std::cerr << "FAIL [" << wmName << "] " << what << "\n";
    if (!programAlive()) {
        if (WIFSIGNALED(program.status))
            std::cerr << "the program died of signal " << WTERMSIG(program.status) << "; its last words:\n";
        else
            std::cerr << "the program ended with status " << WEXITSTATUS(program.status) << "; its last words:\n";
        std::cerr << lastWords();
    } else {
        std::cerr << "shown:";
        for (const Shown &s : shown())
            std::cerr << " [" << s.name << "]";
        std::cerr << "\n" << lastWords();
    }
    for (const std::string &line : misfits())
        std::cerr << line << "\n";
    cleanUp();
    std::exit(1);
}

// Waits on the X server's events until `ready` holds, at most `ms` milliseconds; fails at once
// when the program dies. False when the deadline passed.
bool waitFor(const std::string &what, int ms, const std::function<bool()> &ready)
{
    return xdrive::waitFor(ms, ready, [&] {
        if (!programAlive())
            fail(what + ": the program died");
    });
}

void startWindowManager()
{
    if (wmName != "openbox")
        return;
    windowManager = xdrive::startOpenbox();
    if (windowManager.pid == 0) {
        std::cerr << "openbox did not start\n";
        cleanUp();
        std::exit(1);
    }
}

// The display setting's record in the program's settings file says "Yes": smaller screen display.
void chooseSmallerDisplay()
{
    constexpr std::streamoff recordLength = 20, record = 35;
    const fs::path file = work / "GColor3.Fil";
    if (!fs::exists(file))
        std::ofstream(file, std::ios::binary).flush();
    if (fs::file_size(file) < std::uintmax_t(record * recordLength))
        fs::resize_file(file, record * recordLength);
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp((record - 1) * recordLength);
    f.write("\x03\x00Yes", 5);
}

bool smaller = false;

void startProgram(const fs::path &folder)
{
    work = xdrive::copyFolder(folder, "leave");
    if (!fs::exists(work / "ZelmActivities")) {
        std::cerr << "no program in " << folder << "\n";
        cleanUp();
        std::exit(1);
    }
    if (smaller)
        chooseSmallerDisplay();
    program = xdrive::startProgram(work, {"./ZelmActivities"}, {{"ZELM_FIT_CHECK", "1"}});
}

Window mainWindow()
{
    for (const Shown &s : shown())
        if (s.name == MainTitle)
            return s.id;
    return 0;
}

// The main window is shown alone and has the keyboard.
void expectHome(const std::string &what)
{
    if (!waitFor(what, 15000, [] { return isShown(MainTitle); }))
        fail(what + ": the main window did not come back");
    if (!waitFor(what, 5000, [] { return other(shown()) == nullptr; }))
        fail(what + ": the window stayed open");
    if (!waitFor(what, 5000, [] { return hasKeyboard(mainWindow()); }))
        fail(what + ": the main window did not get the keyboard back");
}

// Opens the entry by its menu keys; returns its window once it is shown with the keyboard.
Shown open(const Entry &e, const std::string &what)
{
    key(e.menu, true);
    key(e.item);
    Shown window{0, {}};
    const bool dialog = e.exitKey == 0;
    auto up = [&] {
        const std::vector<Shown> all = shown();
        const Shown *o = other(all);
        if (!o)
            return false;
        window = *o;
        if (o->name == LoadingError)
            return true;
        // An activity window takes the main window's place; a dialog comes over it.
        bool mainShown = false;
        for (const Shown &s : all)
            mainShown = mainShown || s.name == MainTitle;
        return dialog || !mainShown;
    };
    if (!waitFor(what, 20000, up))
        fail(what + ": its window did not open");
    // Where its data does not load, each Loading Error box is closed; the window then opens
    // without the data or closes.
    for (int box = 0; box < 8 && window.name == LoadingError; ++box) {
        key("Return");
        window = {0, {}};
        if (waitFor(what, 3000, [&] { return up() && window.name != LoadingError; }))
            break;
        if (window.name != LoadingError) {
            expectHome(what + ", after its Loading Error");
            return {0, LoadingError};
        }
    }
    if (window.name == LoadingError)
        fail(what + ": Loading Error boxes kept coming");
    if (!waitFor(what, 5000, [&] { return hasKeyboard(window.id); }))
        fail(what + ": its window [" + window.name + "] did not get the keyboard");
    return window;
}

// Alt+O, Esc, Esc as a user types it: each key once the one before has shown its effect. (Sent
// at once, the second Esc would reach the menu's keyboard grab before the program lets it go.)
void escapeFromOptionsMenu(const std::string &what)
{
    key("o", true);
    if (!waitFor(what, 5000, [] { return popupShown(); }))
        fail(what + ": Alt+O opened no menu");
    key("Escape");
    if (!waitFor(what, 5000, [] { return !popupShown(); }))
        fail(what + ": Esc did not close the Options menu");
    key("Escape");
}

// Esc closes an open menu and leaves its title lit with the keyboard in the menu bar; the next Esc
// belongs to the bar and puts the title out; only the third reaches the window, and leaves it.
void expectStill(const std::string &what, const Shown &window);

void closeMenuAndLeave(const std::string &what, const Shown &window)
{
    key("Escape");
    if (!waitFor(what, 3000, [] { return !popupShown(); }))
        fail(what + ": Esc did not close the menu");
    expectStill(what, window);
    key("Escape");
    expectStill(what, window);
    key("Escape");
    expectHome(what);
}

// Tries which keys leave the entry's window and prints its row's Esc columns.
void discoverExits(const Entry &e)
{
    auto tryKeys = [&](const char *way, const std::function<void()> &press) {
        const std::string what = std::string(e.label) + ", tried with " + way;
        const Shown window = open(e, what);
        if (window.id == 0)
            return false;
        press();
        const bool left = waitFor(what, 1500, [&] { return isShown(MainTitle) && other(shown()) == nullptr; });
        if (!left) {
            if (e.exitKey == 0)
                fail(what + ": the dialog did not close");
            key("o", true);
            key(keyName(e.exitKey));
        }
        expectHome(what);
        return left;
    };
    const bool esc = tryKeys("Esc", [] { key("Escape"); });
    const bool menuEsc = e.exitKey == 0 ? esc : tryKeys("Alt+O, Esc, Esc", [&] {
        escapeFromOptionsMenu(std::string(e.label) + ", tried with Alt+O, Esc, Esc");
    });
    std::cout << e.label << ": esc " << (esc ? "true" : "false") << ", menuEsc " << (menuEsc ? "true" : "false")
              << "\n" << std::flush;
}

// ---- keys as the windows' platform has them ----------------------------------------------

// The window's picture as the X server has it.
std::vector<unsigned long> picture(Window w)
{
    std::vector<unsigned long> out;
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a))
        return out;
    XImage *image = XGetImage(dpy, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return out;
    out.reserve(std::size_t(a.width) * std::size_t(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
}

// Waits until the window's picture holds still (what a key started has been painted).
std::vector<unsigned long> settledPicture(Window w)
{
    std::vector<unsigned long> last = picture(w);
    for (int i = 0; i < 40; ++i) {
        pause(150);
        std::vector<unsigned long> now = picture(w);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

bool boxShown(const std::string &title) { return isShown(title); }

// The window is still open, alone over the hidden main window, with the keyboard.
void expectStill(const std::string &what, const Shown &window)
{
    pause(150);
    if (!programAlive())
        fail(what + ": the program died");
    const std::vector<Shown> all = shown();
    const Shown *o = other(all);
    if (!o || o->id != window.id)
        fail(what + ": the window closed, or another came over it");
    if (!waitFor(what, 3000, [&] { return hasKeyboard(window.id); }))
        fail(what + ": the window lost the keyboard");
}

const Entry &entryNamed(const char *label)
{
    for (const Entry &e : entries)
        if (std::string(e.label) == label)
            return e;
    std::cerr << "no entry " << label << "\n";
    std::exit(2);
}

// Enter presses the focused button; a key typed into an open menu is the menu's; a menu title's
// access key wins over a button's; Enter answers a question by its default button. Each step is
// seen through what the X server shows: a message box by its title, a menu, the window's picture.
void keyChecks(const std::vector<std::string> &only)
{
    auto wanted = [&](const char *label) {
        return only.empty() || std::find(only.begin(), only.end(), label) != only.end();
    };
    if (wanted("Hangman")) {
        const Entry &e = entryNamed("Hangman");
        for (const bool started : {false, true}) {
            const std::string what = std::string("Hangman, Q typed into the open Options menu")
                                     + (started ? " in a round" : " before Start");
            const Shown window = open(e, what);
            settledPicture(root); // drawn before the user goes to its menu, as in the table's Alt+O, Esc, Esc
            if (started) {
                key("o", true);
                key("s");
                pause(300);
            }
            key("o", true);
            if (!waitFor(what, 5000, [] { return popupShown(); }))
                fail(what + ": Alt+O opened no menu");
            key("q");
            pause(300);
            if (!popupShown())
                fail(what + ": the menu closed: the window took the key");
            if (boxShown("Activity Start"))
                fail(what + ": the window asked for Start");
            closeMenuAndLeave(what, window);
        }
    }
    if (wanted("General Thoughts")) {
        const std::string what = "General Thoughts, Alt+E";
        const Shown window = open(entryNamed("General Thoughts"), what);
        settledPicture(root);
        key("e", true);
        if (!waitFor(what, 3000, [] { return popupShown(); }))
            fail(what + ": the Edit menu did not open");
        closeMenuAndLeave(what, window);
    }
    if (wanted("Humorous Thoughts")) {
        const std::string what = "Humorous Thoughts, Enter on The Rest of the Story";
        const Shown window = open(entryNamed("Humorous Thoughts"), what);
        key("Return"); // the default button, Start: a thought, and the focus on The Rest of the Story
        // Seen on the screen, as the user sees it: under a window manager this window's frame
        // runs past the screen's edge, and the X server gives no picture of a window that is not
        // wholly on the screen.
        const std::vector<unsigned long> before = settledPicture(root);
        if (before.empty())
            fail(what + ": the screen gave no picture");
        key("Return");
        if (!waitFor(what, 3000, [&] { return picture(root) != before; }))
            fail(what + ": Enter did not press the focused button");
        expectStill(what, window);
        key("Escape");
        expectHome(what);
    }
    // A box takes the keyboard once it shows, with or without a window manager; the user answers
    // it then, and the window under it has the keyboard again once it closes.
    auto boxTakesTheKeyboard = [](const std::string &what, const std::string &title) {
        auto boxHasIt = [&] {
            for (const Shown &s : shown())
                if (s.name == title)
                    return hasKeyboard(s.id);
            return false;
        };
        if (!waitFor(what, 3000, boxHasIt))
            fail(what + ": the " + title + " box did not get the keyboard");
    };
    // The windows' pictures are read off the screen: under a window manager a window whose frame
    // runs past the screen's edge gives no picture of its own.
    if (wanted("Church History Activity")) {
        const std::string what = "Church History Activity, Enter on Check";
        const Shown window = open(entryNamed("Church History Activity"), what);
        key("Return"); // the default button, Start: a question, and the focus on Check
        settledPicture(root);
        key("Return");
        settledPicture(root);
        // Graded, a digit asks for Next.
        key("1");
        if (!waitFor(what, 5000, [] { return boxShown("Activity Directions"); }))
            fail(what + ": Enter did not press the focused Check");
        boxTakesTheKeyboard(what, "Activity Directions");
        key("Return");
        if (!waitFor(what, 3000, [] { return !boxShown("Activity Directions"); }))
            fail(what + ": the directions box did not close");
        expectStill(what, window);
        key("Escape");
        expectHome(what);
    }
    if (wanted("Articles of Faith")) {
        // A Word Entry round ended with a wrong entry: View Errors opens the errors; Next pressed
        // meanwhile only says to close them, and once closed they open again by the same key.
        const std::string what = "Articles of Faith, View Errors opened again after Next";
        const Shown window = open(entryNamed("Articles of Faith"), what);
        settledPicture(root);
        key("o", true);
        if (!waitFor(what, 3000, [] { return popupShown(); }))
            fail(what + ": Alt+O opened no menu");
        key("g"); // Game Options
        key("w"); // Word Entry
        key("3"); // 3 Letters or Less
        if (!waitFor(what, 3000, [] { return !popupShown(); }))
            fail(what + ": the length item did not close the menu");
        settledPicture(root);
        key("s", true); // Start: the keyboard has the focus
        settledPicture(root);
        key("x");
        key("x");
        key("e", true); // End
        settledPicture(root);
        for (int time = 1; time <= 2; ++time) {
            key("v", true); // View Errors
            settledPicture(root);
            key("n", true); // Next
            if (!waitFor(what, 5000, [] { return boxShown("Activity Directions"); }))
                fail(what + (time == 1 ? ": Next while the errors are open did not say to close them"
                                       : ": View Errors did not open again"));
            boxTakesTheKeyboard(what, "Activity Directions");
            key("Return");
            if (!waitFor(what, 3000, [] { return !boxShown("Activity Directions"); }))
                fail(what + ": the directions box did not close");
            expectStill(what, window);
            key("c", true); // Close
            settledPicture(root);
        }
        key("Escape");
        expectHome(what);
    }
    if (wanted("Sound Information")) {
        // The dialog keeps its file lists from one open to the next: at each open the right-answer
        // list takes a click and then the arrow keys, as a new list would. The point lies in the
        // list, below the menu bar whatever its height, over one of the four sounds it offers. With
        // no sound saved the dialog opens on None, its list disabled: "Select Sound:", 31 pixels
        // above that point, is chosen first.
        const int listX = 73, listY = 138, selectSoundY = listY - 31;
        for (int time = 1; time <= 2; ++time) {
            const std::string what = "Sound Information, a sound chosen by mouse and keys, open " + std::to_string(time);
            const Shown window = open(entryNamed("Sound Information"), what);
            const std::vector<unsigned long> opened = settledPicture(window.id);
            if (opened.empty())
                fail(what + ": the window gave no picture");
            click(window.id, listX, selectSoundY);
            const std::vector<unsigned long> fileChoice = settledPicture(window.id);
            if (fileChoice == opened)
                fail(what + ": a click on Select Sound: changed nothing");
            click(window.id, listX, listY);
            const std::vector<unsigned long> chosen = settledPicture(window.id);
            if (chosen == fileChoice)
                fail(what + ": a click in the list chose nothing");
            key("Down");
            if (settledPicture(window.id) == chosen)
                fail(what + ": Down did not move the choice in the list");
            expectStill(what, window);
            key("Escape");
            expectHome(what);
        }
    }
    if (wanted("Crossword Puzzles")) {
        const std::string what = "Crossword Puzzles, Enter on Use Puzzle, Enter in View Puzzle Words";
        const Shown window = open(entryNamed("Crossword Puzzles"), what);
        key("Return"); // the default button, Start: a puzzle, and the focus on Use Puzzle
        settledPicture(root);
        key("Return");
        settledPicture(root);
        // In play, View Puzzle Words asks; Enter answers No, so it asks again the next time.
        for (int time = 1; time <= 2; ++time) {
            key("o", true);
            if (!waitFor(what, 3000, [] { return popupShown(); }))
                fail(what + ": Alt+O opened no menu");
            key("v");
            if (!waitFor(what, 5000, [] { return boxShown("View Puzzle Words"); }))
                fail(what + (time == 1 ? ": the puzzle is not in play: Enter did not press Use Puzzle"
                                       : ": the puzzle was given up: Enter answered Yes"));
            boxTakesTheKeyboard(what, "View Puzzle Words");
            key("Return");
            if (!waitFor(what, 3000, [] { return !boxShown("View Puzzle Words"); }))
                fail(what + ": the question did not close");
            expectStill(what, window);
        }
        key("Escape");
        expectHome(what);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: leave_every_window <program folder> <none|openbox> [entry label...]\n";
        return 2;
    }
    const fs::path folder = argv[1];
    wmName = argv[2];
    std::vector<std::string> only(argv + 3, argv + argc);
    smaller = !only.empty() && only.front() == "smaller";
    if (smaller)
        only.erase(only.begin());
    const bool discover = !only.empty() && only.front() == "--discover";
    if (discover)
        only.erase(only.begin());
    if (!xdrive::connect()) {
        std::cerr << "no X server\n";
        return 1;
    }
    const auto started = Clock::now();
    startWindowManager();
    startProgram(folder);
    if (!waitFor("start", 60000, [] { return isShown(MainTitle); }))
        fail("start: the main window did not appear");
    if (!waitFor("start", 10000, [] { return hasKeyboard(mainWindow()); }))
        fail("start: the main window did not get the keyboard");

    for (const Entry &e : entries) {
        if (!only.empty() && std::find(only.begin(), only.end(), e.label) == only.end())
            continue;
        if (discover) {
            discoverExits(e);
            continue;
        }
        std::vector<std::string> ways;
        if (e.exitKey == 0) {
            ways = {"Esc"};
        } else {
            ways = {"Options > Exit"};
            if (e.esc)
                ways.push_back("Esc");
            if (e.side)
                ways.push_back("the side toolbar's exit");
            ways.push_back("Alt+O, Esc, Esc");
        }
        ways.push_back(e.exitKey ? "Options > Exit, reopened" : "Esc, reopened");
        bool loaded = true;
        for (const std::string &way : ways) {
            const std::string what = std::string(e.label) + ", left by " + way;
            const Shown window = open(e, what);
            if (window.id == 0) {
                loaded = false;
                break;
            }
            if (way.rfind("Options > Exit", 0) == 0) {
                key("o", true);
                key(keyName(e.exitKey));
            } else if (way.rfind("Esc", 0) == 0) {
                key("Escape");
            } else if (way == "the side toolbar's exit") {
                click(window.id, SideX, SideFirstY + (e.side - 1) * SideStep);
            } else {
                // The window is drawn before the user goes to its menu: a window still settling
                // in (its Activate lets keys in while it lays out) puts the focus on its Start
                // button at the end, and that takes the keyboard back from the menu bar.
                settledPicture(root);
                escapeFromOptionsMenu(what);
                {
                    // The first Esc closes the menu and leaves its title lit, with the keyboard
                    // in the menu bar; the second Esc belongs to the bar and only puts the title
                    // out. The window is still there with the keyboard, and Options > Exit
                    // leaves it.
                    pause(150);
                    if (!programAlive())
                        fail(what + ": the program died");
                    if (!hasKeyboard(window.id))
                        fail(what + ": the window closed or lost the keyboard");
                    key("o", true);
                    key(keyName(e.exitKey));
                }
            }
            expectHome(what);
        }
        std::cout << "ok [" << wmName << "] " << e.label
                  << (loaded ? "" : " (its data did not load: the Loading Error box closed, the program lives)") << "\n"
                  << std::flush;
    }
    if (!discover) {
        keyChecks(only);
        std::cout << "keys checked [" << wmName << "]\n" << std::flush;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "every window left and opened again [" << wmName << "] in " << seconds << " s\n";
    const std::vector<std::string> bad = misfits();
    for (const std::string &line : bad)
        std::cerr << line << "\n";
    cleanUp();
    const char *check = std::getenv("ZELM_FIT_CHECK");
    if (!bad.empty() && !(check && std::string(check) == "list")) {
        std::cerr << "FAIL [" << wmName << "] texts that do not fit their controls, listed above\n";
        return 1;
    }
    return 0;
}
