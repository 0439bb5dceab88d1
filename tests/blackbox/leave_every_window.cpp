// Drives the real program in a real X server as a user would: opens every entry of the main
// window's menus by its menu keys, leaves it every way the window offers (Options > Exit, Esc,
// the side toolbar's exit, and Alt+O Esc Esc, after which the window must still be there), opens
// it again, and checks each time that the program lives and that the main window is back with the
// keyboard. Then the keys of the windows' platform in the windows that need them: the keyboard
// back in a window once its help closes, Enter on a focused button, Enter in a question whose
// default is No, a letter typed into an open menu, a menu title's access key that a button
// shares, a disabled title's that a button has alone, a menu key two items share, Enter and Esc
// in the font dialogs; the sound dialog's file list, chosen in by mouse and keys at two opens; a
// Word Entry round's errors, opened again after the Next they refused; and the word scrambler,
// whose other word list cannot be read, closed by the activation that the sound dialog's closing
// gives it.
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
#include "tests/blackbox/real_session.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

using namespace session;
using xdrive::click;
using xdrive::Entry;
using xdrive::entries;
using xdrive::hasKeyboard;
using xdrive::key;
using xdrive::keyName;
using xdrive::pause;
using xdrive::root;
using xdrive::Shown;

// The side toolbar runs down the window's left edge under the menu bar and the top toolbar; its
// buttons are squares one under another. Client coordinates of the first button's centre.
constexpr int SideX = 20;
constexpr int SideFirstY = 65;
constexpr int SideStep = 32;

// Vintrel lays its board out in its activation and lets keys in meanwhile, the board and its Exit
// button still hidden: Esc pressed that early finds no Exit to press, and the window stays. A user
// presses Esc on the board they see: so does the check, once the window is drawn.
void escOnceDrawn(const Entry &e)
{
    if (std::string(e.label).rfind("Vintrel", 0) == 0)
        settle();
    key("Escape");
}

// Alt and the menu title's access key drop its menu down, within `ms` milliseconds.
void dropMenu(const std::string &what, const char *letter, int ms)
{
    key(letter, true);
    if (!waitFor(what, ms, [] { return popupShown(); }))
        fail(what + ": Alt+" + char(std::toupper(static_cast<unsigned char>(*letter))) + " opened no menu");
}

// Alt+O, Esc, Esc as a user types it: each key once the one before has shown its effect. (Sent
// at once, the second Esc would reach the menu's keyboard grab before the program lets it go.)
void escapeFromOptionsMenu(const std::string &what)
{
    dropMenu(what, "o", 5000);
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
        if (left)
            expectHome(what);
        else if (e.exitKey == 0)
            fail(what + ": the dialog did not close");
        else
            leave(e, what);
        return left;
    };
    const bool esc = tryKeys("Esc", [&] { escOnceDrawn(e); });
    const bool menuEsc = e.exitKey == 0 ? esc : tryKeys("Alt+O, Esc, Esc", [&] {
        escapeFromOptionsMenu(std::string(e.label) + ", tried with Alt+O, Esc, Esc");
    });
    std::cout << e.label << ": esc " << (esc ? "true" : "false") << ", menuEsc " << (menuEsc ? "true" : "false")
              << "\n" << std::flush;
}

// ---- keys as the windows' platform has them ----------------------------------------------

// The window is still open, alone over the hidden main window, with the keyboard.
void expectStill(const std::string &what, const Shown &window)
{
    pause(150);
    if (!program.alive())
        fail(what + ": the program died");
    const std::vector<Shown> all = shown();
    const Shown *o = other(all);
    if (!o || o->id != window.id)
        fail(what + ": the window closed, or another came over it");
    if (!waitFor(what, 3000, [&] { return hasKeyboard(window.id); }))
        fail(what + ": the window lost the keyboard");
}

// A box takes the keyboard once it shows, with or without a window manager; the user answers it
// then, and the window under it has the keyboard again once it closes.
void boxTakesTheKeyboard(const std::string &what, const std::string &title)
{
    if (!waitFor(what, 3000, [&] { return hasKeyboard(windowNamed(title)); }))
        fail(what + ": the " + title + " box did not get the keyboard");
}

// A box of that title comes over the window (else the run fails with `notShown`), takes the
// keyboard, and Enter answers it: it closes, and the window has the keyboard again.
void answerBox(const std::string &what, const Shown &window, const std::string &title, const std::string &notShown)
{
    if (!waitFor(what, 5000, [&] { return isShown(title); }))
        fail(what + notShown + (popupShown() ? "; a menu opened instead" : ""));
    boxTakesTheKeyboard(what, title);
    key("Return");
    if (!waitFor(what, 3000, [&] { return !isShown(title); }))
        fail(what + ": the " + title + " box did not close");
    expectStill(what, window);
}

// A font dialog, open with the keyboard, closed by `close` (Enter or Esc): the whole dialog goes,
// and its window has the keyboard again.
void closeFontDialog(const std::string &what, const Shown &window, const char *close)
{
    if (!waitFor(what, 5000, [] { return isShown("Font"); }))
        fail(what + ": the font dialog did not open");
    boxTakesTheKeyboard(what, "Font");
    settle(); // the dialog drawn, as the user sees it before answering
    key(close);
    if (!waitFor(what, 3000, [] { return !isShown("Font"); }))
        fail(what + ": " + close + " left the font dialog open");
    expectStill(what, window);
}

// General Thoughts: Enter and Esc in the Display Font dialog and in the print preview's Printer
// Font dialog; in the preview, whose Options menu is off, Alt+O presses Copy Current Page.
void thoughtsDialogKeys()
{
    const std::string what = "General Thoughts, Enter and Esc in the font dialogs, Alt+O in the print preview";
    const Shown window = open(entryNamed("General Thoughts"), what);
    key("Return"); // the default button, Start: a thought, which can be printed
    settle();
    for (const char *close : {"Return", "Escape"}) {
        dropMenu(what, "o", 3000);
        key("d");
        closeFontDialog(what + ", Display Font", window, close);
    }
    key("p", true); // Print: the preview
    settle();
    for (const char *close : {"Return", "Escape"}) {
        key("f", true);
        closeFontDialog(what + ", Printer Font", window, close);
    }
    for (int time = 1; time <= 2; ++time) {
        key("o", true);
        answerBox(what, window, "Copy Option", ": Alt+O did not press Copy Current Page");
    }
    key("Escape"); // the preview closes
    expectStill(what, window);
    key("Escape"); // the window's Exit; the Display Font's OK changed the display, so it asks
    if (waitFor(what, 5000, [] { return isShown("Color Changes"); })) {
        boxTakesTheKeyboard(what, "Color Changes");
        key("n");
    }
    expectHome(what);
}

// The scripture quiz's Options menu: "P&layer Option" and "Question &Level" share L. With one
// player Player Option is off and L opens Question Level at once; with two, each L moves between
// the two and opens neither, and Enter opens the one reached.
void sharedMenuKey()
{
    const std::string what = "Standard Works, the menu key L of Player Option and Question Level";
    const Shown window = open(entryNamed("Standard Works"), what);
    settle();
    auto menusOpen = [] { return xdrive::popups(program.pid); };
    auto openOptions = [&](const std::string &step) {
        key("o", true);
        if (!waitFor(step, 3000, [&] { return menusOpen().size() == 1; }))
            fail(step + ": Alt+O opened no menu");
        return menusOpen().front().id;
    };
    // The height of the one menu dropped down from the Options menu, once it is there.
    auto droppedDown = [&](const std::string &step, Window options) {
        int height = 0;
        if (!waitFor(step, 3000, [&] {
                for (const xdrive::Popup &p : menusOpen())
                    if (p.id != options)
                        height = p.height;
                return height > 0;
            }))
            fail(step);
        return height;
    };
    auto noneDroppedDown = [&](const std::string &step) {
        pause(300);
        if (menusOpen().size() != 1)
            fail(step);
    };
    auto closeAll = [&](const std::string &step) {
        for (int i = 0; i < 4 && popupShown(); ++i) {
            key("Escape");
            pause(150);
        }
        if (popupShown())
            fail(step + ": Esc did not close the menus");
        key("Escape"); // the lit title goes out
        expectStill(step, window);
    };
    {
        const std::string step = what + ", one player";
        const Window options = openOptions(step);
        key("l");
        droppedDown(step + ": L did not open Question Level", options);
        closeAll(step);
    }
    {
        const std::string step = what + ", two players";
        openOptions(step);
        key("p");
        pause(300);
        key("2");
        if (!waitFor(step, 3000, [] { return !popupShown(); }))
            fail(step + ": Players > 2 did not close the menu");
        pause(300);
        const Window options = openOptions(step);
        key("l");
        noneDroppedDown(step + ": the first L opened a menu");
        key("Return");
        const int playerOption = droppedDown(step + ": Enter on the first L's item opened nothing", options);
        key("Escape");
        if (!waitFor(step, 3000, [&] { return menusOpen().size() == 1; }))
            fail(step + ": Esc did not close Player Option");
        key("l");
        noneDroppedDown(step + ": the second L opened a menu");
        key("Return");
        const int questionLevel = droppedDown(step + ": Enter on the second L's item opened nothing", options);
        if (questionLevel <= playerOption)
            fail(step + ": the second L did not reach Question Level (its menu, of five levels, is no taller than "
                        "Player Option's two)");
        closeAll(step);
    }
    key("Escape");
    expectHome(what);
}

// The word scrambler switched to its other word list while that file is missing: the Loading
// Error box comes and the window stays; the sound dialog opened from its Options menu and closed
// by Esc gives the window an activation, which closes it, and the main window is back.
void failedWordListSwitch()
{
    const std::string what = "Word Scrambler, Other Words without its file, then the sound dialog";
    std::filesystem::path list;
    for (const auto &file : std::filesystem::directory_iterator(work)) {
        std::string name = file.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (name == "wscotxt.fil")
            list = file.path();
    }
    if (list.empty())
        fail(what + ": the program folder has no other word list");
    const std::filesystem::path aside = work / "other-words.aside";
    std::filesystem::rename(list, aside);

    const Shown window = open(entryNamed("Word Scrambler"), what);
    settle();
    dropMenu(what, "o", 3000);
    key("f"); // File Options
    key("o"); // Other Words
    answerBox(what, window, LoadingError, ": Other Words gave no Loading Error");
    dropMenu(what, "o", 3000);
    key("u"); // Sound
    if (!waitFor(what, 5000, [] { return isShown("Sound Information"); }))
        fail(what + ": the sound dialog did not open");
    boxTakesTheKeyboard(what, "Sound Information");
    key("Escape");
    expectHome(what + ", the sound dialog closed");
    std::filesystem::rename(aside, list);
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
            settle(); // drawn before the user goes to its menu, as in the table's Alt+O, Esc, Esc
            if (started) {
                key("o", true);
                key("s");
                pause(300);
            }
            dropMenu(what, "o", 5000);
            key("q");
            pause(300);
            if (!popupShown())
                fail(what + ": the menu closed: the window took the key");
            if (isShown("Activity Start"))
                fail(what + ": the window asked for Start");
            closeMenuAndLeave(what, window);
        }
    }
    if (wanted("Presidents of the Church")) {
        // F1 opens the help window with the keyboard; Esc closes it, and the window that opened it
        // has the keyboard again, with or without a window manager: Alt+X presses its Exit.
        const std::string what = "Presidents of the Church, F1, Esc, Alt+X";
        const Shown window = open(entryNamed("Presidents of the Church"), what);
        settle();
        helpOpensAndCloses(what);
        expectStill(what, window);
        key("x", true);
        expectHome(what);
    }
    if (wanted("General Thoughts")) {
        const std::string what = "General Thoughts, Alt+E";
        const Shown window = open(entryNamed("General Thoughts"), what);
        settle();
        dropMenu(what, "e", 3000);
        closeMenuAndLeave(what, window);
    }
    if (wanted("General Thoughts"))
        thoughtsDialogKeys();
    if (wanted("Standard Works"))
        sharedMenuKey();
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
    // The windows' pictures are read off the screen: under a window manager a window whose frame
    // runs past the screen's edge gives no picture of its own.
    if (wanted("Church History Activity")) {
        const std::string what = "Church History Activity, Enter on Check";
        const Shown window = open(entryNamed("Church History Activity"), what);
        key("Return"); // the default button, Start: a question, and the focus on Check
        settle();
        key("Return");
        settle();
        // Graded, a digit asks for Next.
        key("1");
        answerBox(what, window, "Activity Directions", ": Enter did not press the focused Check");
        key("Escape");
        expectHome(what);
    }
    if (wanted("Articles of Faith")) {
        // A Word Entry round ended with a wrong entry: View Errors opens the errors; Next pressed
        // meanwhile only says to close them, and once closed they open again by the same key.
        const std::string what = "Articles of Faith, View Errors opened again after Next";
        const Shown window = open(entryNamed("Articles of Faith"), what);
        settle();
        dropMenu(what, "o", 3000);
        key("g"); // Game Options
        key("w"); // Word Entry
        key("3"); // 3 Letters or Less
        if (!waitFor(what, 3000, [] { return !popupShown(); }))
            fail(what + ": the length item did not close the menu");
        settle();
        key("s", true); // Start: the keyboard has the focus
        settle();
        key("x");
        key("x");
        key("e", true); // End
        settle();
        for (int time = 1; time <= 2; ++time) {
            key("v", true); // View Errors
            settle();
            key("n", true); // Next
            answerBox(what, window, "Activity Directions",
                      time == 1 ? ": Next while the errors are open did not say to close them"
                                : ": View Errors did not open again");
            key("c", true); // Close
            settle();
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
    if (wanted("Word Scrambler"))
        failedWordListSwitch();
    if (wanted("Crossword Puzzles")) {
        const std::string what = "Crossword Puzzles, Enter on Use Puzzle, Enter in View Puzzle Words";
        const Shown window = open(entryNamed("Crossword Puzzles"), what);
        key("Return"); // the default button, Start: a puzzle, and the focus on Use Puzzle
        settle();
        key("Return");
        settle();
        // In play, View Puzzle Words asks; Enter answers No, so it asks again the next time.
        for (int time = 1; time <= 2; ++time) {
            dropMenu(what, "o", 3000);
            key("v");
            answerBox(what, window, "View Puzzle Words",
                      time == 1 ? ": the puzzle is not in play: Enter did not press Use Puzzle"
                                : ": the puzzle was given up: Enter answered Yes");
        }
        key("Escape");
        expectHome(what);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "[--discover] [entry label...]");
    std::vector<std::string> only = arguments.rest;
    const bool discover = !only.empty() && only.front() == "--discover";
    if (discover)
        only.erase(only.begin());
    const auto started = Clock::now();
    start(arguments.folder, "leave", {{"ZELM_FIT_CHECK", "1"}});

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
            } else if (way == "Esc") {
                escOnceDrawn(e);
            } else if (way.rfind("Esc", 0) == 0) {
                key("Escape");
            } else if (way == "the side toolbar's exit") {
                click(window.id, SideX, SideFirstY + (e.side - 1) * SideStep);
            } else {
                // The window is drawn before the user goes to its menu: a window still settling
                // in (its Activate lets keys in while it lays out) puts the focus on its Start
                // button at the end, and that takes the keyboard back from the menu bar.
                settle();
                escapeFromOptionsMenu(what);
                {
                    // The first Esc closes the menu and leaves its title lit, with the keyboard
                    // in the menu bar; the second Esc belongs to the bar and only puts the title
                    // out. The window is still there with the keyboard, and Options > Exit
                    // leaves it.
                    pause(150);
                    if (!program.alive())
                        fail(what + ": the program died");
                    if (!hasKeyboard(window.id))
                        fail(what + ": the window closed or lost the keyboard");
                    key("o", true);
                    key(keyName(e.exitKey));
                }
            }
            expectHome(what);
        }
        std::cout << "ok " << runTag() << " " << e.label
                  << (loaded ? "" : " (its data did not load: the Loading Error box closed, the program lives)") << "\n"
                  << std::flush;
    }
    if (!discover) {
        keyChecks(only);
        std::cout << "keys checked " << runTag() << "\n" << std::flush;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "every window left and opened again " << runTag() << " in " << seconds << " s\n";
    return finishRun();
}
