// Types into every window of the real program as its user does, and checks that no key is lost
// after an access key, a command or a menu. In each entry of the main window's menus: each menu
// of the window opens by its Alt key and closes by Esc (the first Esc leaves the title lit with
// the keyboard in the menu bar, the second gives the keyboard back to the window); then the
// access keys of the command buttons of the window's first states are pressed, and after each
// F1 opens the window's help with the keyboard, and Esc closes it and gives the keyboard back to
// the window; Enter presses the focused or else the default button where a row says what that
// shows; at the end Esc does what the window's cancel button does. Then the ways to lose a key
// that users met, step by step.
//
// Alt is typed as a quick hand types it, let go before the letter (as xdrive's keys are). A
// failure names the window and the keys typed in it; the program then starts again and the check
// goes on with the next row, so one run lists every failure.
//
// usage: keyboard_sweep <program folder> <none|openbox> [smaller] [entry label...]
#include "tests/blackbox/real_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

using namespace session;
using xdrive::hasKeyboard;
using xdrive::Shown;

// ---- the tables ----------------------------------------------------------------------------

enum class Act {
    Alt,   // Alt and the letter, as the user types it
    Key,   // a key alone, by its keysym name
    Menu,  // Alt and the first letter, then the others alone: a menu item
    Click, // the first button at a point of the window, given as parts of its width and height
    Look,  // nothing typed: only the check
};

enum class Then {
    Keys,    // the help key opens the window's help with the keyboard; Esc closes it, and the
             // window has the keyboard again
    Nothing, // nothing to see: the next step shows it
    Changes, // the window's picture changes, no menu opens, the window keeps the keyboard
    Box,     // a box of that title takes the keyboard; Enter answers it (after the answer typed)
    Home,    // the window closes: the main window is back alone with the keyboard
};

struct Step {
    Act act;
    std::string keys;
    Then then = Then::Keys;
    std::string box = {};    // Then::Box: the box's title
    std::string answer = {}; // Then::Box: typed into it before Enter
    double x = 0, y = 0;     // Act::Click
};

Step alt(const char *letter, Then then = Then::Keys, const char *box = "") { return {Act::Alt, letter, then, box}; }
Step press(const char *key, Then then = Then::Nothing) { return {Act::Key, key, then}; }
Step menu(const char *letters, Then then = Then::Nothing, const char *box = "") { return {Act::Menu, letters, then, box}; }
Step click(double x, double y, Then then = Then::Nothing) { return {Act::Click, "", then, "", "", x, y}; }
Step helpKeyWorks() { return {Act::Look, "", Then::Keys}; }
Step answered(Step s, const char *answer)
{
    s.answer = answer;
    return s;
}
// Each of the access keys in turn, each step seen by the next.
std::vector<Step> eachAlt(const char *letters)
{
    std::vector<Step> steps;
    for (const char *c = letters; *c; ++c)
        steps.push_back(alt(std::string(1, *c).c_str(), Then::Nothing));
    return steps;
}
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One window's keys: the entry that opens it, its menu titles by their Alt keys ("h" the Help
// title, which opens the help itself), and the steps through its first states. A step's check
// runs once what the key started is drawn, as a user sees it before the next key.
struct Row {
    std::string label;
    std::string menus;
    std::vector<Step> steps;
    std::string aside = {};   // a file of the program folder moved aside while the row runs
    bool helpByTitle = false; // a dialog whose help is its Help title alone: its help key is Alt+H
};

Row helpByTitle(Row row)
{
    row.helpByTitle = true;
    return row;
}

Row without(const char *file, Row row)
{
    row.aside = file;
    return row;
}

// Esc at the end: Exit is the cancel button, and leaves the window.
const Step escLeaves = press("Escape", Then::Home);

// Every window of the main window's menus, through its first states: Start and the first command
// of play, each by its access key, and Enter where what has the focus is sure.
std::vector<Row> sweepRows()
{
    // A question, answered by its key A, and the next.
    const std::vector<Step> scripture = {alt("s"), press("a", Then::Keys), alt("s"), escLeaves};
    // A name in the first slot, checked, and the check's Continue.
    const std::vector<Step> ordering = {alt("s"), alt("1"), alt("c"), alt("c"), escLeaves};
    // A square's question, answered by its key A.
    const std::vector<Step> ticTacToe = {alt("s"), click(0.34, 0.17, Then::Keys), press("a", Then::Keys), escLeaves};
    return {
        {"Articles of Faith", "oh", {alt("s"), alt("e"), alt("r"), press("Escape", Then::Changes), escLeaves}},
        {"Books of the Book of Mormon", "oh", ordering},
        {"Books of the New Testament", "oh", ordering},
        {"Crossword Puzzles", "oh", {alt("s"), press("Return", Then::Changes), alt("c"), escLeaves}},
        {"Vintrel 1", "oh", {alt("s"), alt("b"), escLeaves}},
        {"Vintrel 2", "oh", {alt("s"), alt("b"), escLeaves}},
        {"Gospel Tic-Tac-Toe", "oh", ticTacToe},
        {"Hangman", "oh", {alt("s"), press("e", Then::Keys), escLeaves}},
        {"Knowledge Tic-Tac-Toe", "oh", ticTacToe},
        {"Presidents of the Church", "oh", ordering},
        {"Word Scrambler", "oh", {alt("s"), alt("c"), escLeaves}},
        {"Church History Activity", "oh", {alt("s"), alt("i"), press("Return", Then::Changes), escLeaves}},
        {"Church History Review", "oh", {alt("s"), escLeaves}},
        {"Map of Historical Events", "oh", {alt("s"), alt("1"), alt("n"), escLeaves}},
        {"General Thoughts", "oeh", {alt("s"), alt("n"), alt("p"), press("Escape", Then::Changes), escLeaves}},
        {"Humorous Thoughts", "oh", {press("Return", Then::Changes), alt("t"), escLeaves}},
        {"Standard Works", "oh", scripture},
        {"Book of Mormon", "oh", scripture},
        {"New Testament", "oh", scripture},
        {"Old Testament", "oh", scripture},
        {"D. & C. Pearl of Great Price", "oh", scripture},
        {"Discussion Scriptures Activity", "oh", scripture},
        {"Discussion Scriptures Review", "oh", {alt("s"), escLeaves}},
        {"Date Function", "oh", {alt("p"), escLeaves}},
        helpByTitle({"Family Names Entry Screen", "oh",
                     {alt("s", Then::Box, "Save and Exit Command"), helpKeyWorks(), escLeaves}}),
        {"New President Entry Screen", "oh", {alt("d"), escLeaves}},
        helpByTitle({"Sound Information", "oh", {alt("c"), alt("i"), alt("w"), escLeaves}}),
    };
}

// The ways users lost a key after an access key, each as they typed it.
std::vector<Row> lostKeyRows()
{
    // None for the question difficulty, Start, a square: its question; D shows the answer.
    const std::vector<Step> selfGraded = {alt("q", Then::Nothing), press("Right"), alt("s", Then::Nothing),
                                          click(0.34, 0.17), press("d")};
    return {
        // Start: F1 and Esc are the window's again.
        {"Map of Historical Events", "", {alt("s"), escLeaves}},
        {"Gospel Tic-Tac-Toe", "", {alt("s", Then::Nothing), escLeaves}},
        // A self-graded verdict.
        {"Gospel Tic-Tac-Toe", "", selfGraded + std::vector<Step>{alt("y"), escLeaves}},
        {"Knowledge Tic-Tac-Toe", "", selfGraded + std::vector<Step>{alt("n"), escLeaves}},
        // Enter after Start presses Exit, which has the focus; Esc after a box presses Exit.
        {"Vintrel 1", "", {alt("s", Then::Nothing), press("Return", Then::Home)}},
        {"Vintrel 1", "", {alt("s", Then::Nothing), alt("b", Then::Nothing), escLeaves}},
        // Check with the focus on Exit (a Down clue clicked, then Tab twice).
        {"Crossword Puzzles", "",
         {alt("s", Then::Nothing), alt("u", Then::Nothing), click(0.72, 0.78), press("Tab"), press("Tab"),
          alt("c", Then::Nothing), escLeaves}},
        // The Word Help Option panel's OK by Enter, after its Increase; after Start, the Next
        // Puzzle under the panel refuses its key. Esc presses Exit under the puzzle choice or the
        // Word Help Option panel too: it leaves the crossword in every state.
        {"Crossword Puzzles", "", {alt("w", Then::Nothing), alt("i", Then::Nothing), press("Return", Then::Changes), escLeaves}},
        {"Crossword Puzzles", "",
         {alt("s", Then::Nothing), alt("w", Then::Nothing), alt("n", Then::Nothing), press("Return", Then::Changes),
          escLeaves}},
        {"Crossword Puzzles", "", {alt("s", Then::Nothing), escLeaves}},
        {"Crossword Puzzles", "", {alt("w", Then::Nothing), escLeaves}},
        {"Crossword Puzzles", "", {alt("s", Then::Nothing), alt("n", Then::Changes), escLeaves}},
        {"Crossword Puzzles", "", {alt("s", Then::Nothing), press("Tab"), press("Return", Then::Changes), escLeaves}},
        // Two panels, a round ended, its report, the hall of fame from the report: Esc closes it.
        {"Articles of Faith", "", {menu("ogt"), alt("s", Then::Nothing), alt("e", Then::Nothing),
                                   alt("r", Then::Nothing), alt("v", Then::Nothing), press("Escape", Then::Changes), escLeaves}},
        // A frame's key, then an arrow: the choice moves in the frame, no menu drops.
        helpByTitle({"Sound Information", "", {alt("c", Then::Nothing), press("Down", Then::Changes), escLeaves}}),
        // Start after the other word list failed to load.
        without("WscOtxt.Fil", {"Word Scrambler", "",
                                {menu("ofo", Then::Box, "Loading Error"), alt("s", Then::Box, "Loading Error"),
                                 helpKeyWorks(), escLeaves}}),
        // A round won with pictures on, timed (counting up) so that it enters the hall of fame,
        // every name by its slot's key; its report open over "View Presidents", whose caption's
        // foot still shows: Alt+V is the report's "View Hall of Fame", Enter its Close, and Esc
        // then the window's Exit. (Were Alt+V "View Presidents"', Enter would open the gallery
        // over the report, and Esc close the report only.)
        {"Presidents of the Church", "",
         std::vector<Step>{menu("ot"), alt("s", Then::Box, "Timer Options")} + eachAlt("1234567890qwert")
             + std::vector<Step>{answered(alt("c", Then::Box, "Hall of Fame Input Box"), "Zelm"),
                                 alt("r", Then::Nothing), alt("v", Then::Changes), press("Return", Then::Changes),
                                 escLeaves}},
    };
}

// ---- the run ---------------------------------------------------------------------------------

struct Failure {
    std::string what;
};

[[noreturn]] void lost(const std::string &what) { throw Failure{what}; }

void typeAlt(const char *letter) { xdrive::key(letter, true); }

std::string altName(const std::string &letter)
{
    return "Alt+" + std::string(1, char(std::toupper(static_cast<unsigned char>(letter.at(0)))));
}

std::string keyTitle(const Step &s)
{
    switch (s.act) {
    case Act::Alt: return altName(s.keys);
    case Act::Key: return s.keys == "Return" ? "Enter" : s.keys == "Escape" ? "Esc" : s.keys;
    case Act::Menu: {
        std::string out = altName(s.keys);
        for (std::size_t i = 1; i < s.keys.size(); ++i)
            out += ", " + std::string(1, char(std::toupper(static_cast<unsigned char>(s.keys[i]))));
        return out;
    }
    case Act::Click: return "a click";
    case Act::Look: return "";
    }
    return "";
}

// Where the keys went when they did not reach the window, as far as the X server tells.
std::string whereKeysWent(const Shown &window)
{
    if (popupShown())
        return "; a menu is open";
    for (const Shown &s : shown())
        if (s.id != window.id && hasKeyboard(s.id))
            return "; [" + s.name + "] has the keyboard";
    return hasKeyboard(window.id) ? "" : "; the window does not have the keyboard";
}

// The window's client area (`rows` > 0: its top rows only) as the screen shows it, its pixels'
// bytes as the X server gives them: under a window manager a window whose frame runs past the
// screen's edge gives no picture of its own.
using Picture = std::string;

Picture onScreen(Window w, int rows = 0)
{
    XWindowAttributes a, screen;
    if (!XGetWindowAttributes(xdrive::dpy, w, &a) || !XGetWindowAttributes(xdrive::dpy, xdrive::root, &screen))
        return {};
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(xdrive::dpy, w, xdrive::root, 0, 0, &x, &y, &child);
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + a.width, screen.width);
    const int bottom = std::min(y + (rows > 0 ? std::min(rows, a.height) : a.height), screen.height);
    if (right <= left || bottom <= top)
        return {};
    XImage *image = XGetImage(xdrive::dpy, xdrive::root, left, top, unsigned(right - left), unsigned(bottom - top),
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    Picture out(image->data, std::size_t(image->bytes_per_line) * std::size_t(image->height));
    XDestroyImage(image);
    return out;
}

// The picture once it holds still for a moment, or as it is after two seconds (a clock that
// counts keeps it moving).
Picture stillPicture(Window w, int rows = 0)
{
    Picture last = onScreen(w, rows);
    for (int i = 0; i < 14; ++i) {
        xdrive::pause(150);
        Picture now = onScreen(w, rows);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

// What a key started is drawn: the screen holds still (or a clock keeps it moving).
void drawn() { stillPicture(xdrive::root); }

// The menu bar's rows at the top of the window, where a lit title shows.
constexpr int MenuBarRows = 18;

void noMenu(const std::string &what, const Shown &window)
{
    xdrive::pause(200);
    if (popupShown())
        lost(what + ": a menu opened" + whereKeysWent(window));
}

// The window is still there, no menu is open, and it has the keyboard.
void stillThere(const std::string &what, const Shown &window)
{
    noMenu(what, window);
    const std::vector<Shown> all = shown();
    if (std::none_of(all.begin(), all.end(), [&](const Shown &s) { return s.id == window.id; }))
        lost(what + ": the window closed");
    if (!waitFor(what, 3000, [&] { return hasKeyboard(window.id); }))
        lost(what + ": the window does not have the keyboard" + whereKeysWent(window));
}

void home(const std::string &what, const Shown &window)
{
    if (!waitFor(what, 8000, [] { return isShown(MainTitle) && other(shown()) == nullptr; }))
        lost(what + ": the window stayed" + whereKeysWent(window));
    if (!waitFor(what, 5000, [] { return hasKeyboard(windowNamed(MainTitle)); }))
        lost(what + ": the main window did not get the keyboard back");
}

// A help window comes with the keyboard (F1 or the Help title opened it); Esc closes it and the
// window has the keyboard again.
void helpComesAndGoes(const std::string &what, const std::string &key, const Shown &window)
{
    Window help = 0;
    if (!waitFor(what, 5000, [&] { return (help = helpWindow()) != 0 && hasKeyboard(help); }))
        lost(what + ": " + key + " opened no help window" + (help ? " with the keyboard" : "") + whereKeysWent(window));
    xdrive::key("Escape");
    if (!waitFor(what, 3000, [] { return helpWindow() == 0; }))
        lost(what + ", " + key + ": Esc did not close the help window");
    stillThere(what + ", " + key + ", Esc", window);
}

// The window's help key: F1, or in a dialog whose help is its Help title alone, Alt+H.
bool helpKeyIsAltH = false;

void keysWork(const std::string &what, const Shown &window)
{
    drawn();
    stillThere(what, window);
    if (helpKeyIsAltH)
        typeAlt("h");
    else
        xdrive::key("F1");
    helpComesAndGoes(what, helpKeyIsAltH ? "Alt+H" : "F1", window);
}

// The box takes the keyboard; the answer typed and Enter, it closes and the window has the
// keyboard again.
void answerBox(const std::string &what, const Shown &window, const Step &s)
{
    if (!waitFor(what, 8000, [&] { return hasKeyboard(windowNamed(s.box)); }))
        lost(what + ": no " + s.box + " box came with the keyboard" + whereKeysWent(window));
    drawn();
    for (char c : s.answer)
        xdrive::key(xdrive::keyName(char(std::tolower(static_cast<unsigned char>(c)))));
    xdrive::key("Return");
    if (!waitFor(what, 3000, [&] { return !isShown(s.box); }))
        lost(what + ": Enter did not answer the " + s.box + " box");
    drawn();
    stillThere(what + ", the " + s.box + " box answered", window);
}

// Each menu opens by its Alt key and closes by Esc: the first Esc closes the drop-down and leaves
// its title lit, the menu bar holding the keyboard; the second puts the title out and gives the
// keyboard back to the window. The Help title opens the help.
void menusOpenAndClose(const std::string &label, const std::string &menus, const Shown &window)
{
    for (char m : menus) {
        const std::string title = altName(std::string(1, m));
        const std::string what = label + ", " + title;
        if (m == 'h') {
            typeAlt("h");
            helpComesAndGoes(label, title, window);
            continue;
        }
        const Picture plain = stillPicture(window.id, MenuBarRows);
        typeAlt(std::string(1, m).c_str());
        if (!waitFor(what, 3000, [] { return popupShown(); }))
            lost(what + ": no menu opened" + whereKeysWent(window));
        drawn();
        xdrive::key("Escape");
        if (!waitFor(what, 3000, [] { return !popupShown(); }))
            lost(what + ", Esc: the menu stayed open");
        if (stillPicture(window.id, MenuBarRows) == plain) {
            // Where the keyboard went, as F1 tells it.
            if (!helpKeyIsAltH) {
                xdrive::key("F1");
                if (!waitFor(what, 2000, [] { return helpWindow() != 0; }))
                    lost(what + ", Esc: the menu bar holds the keyboard with no title lit: F1 opened no help");
                lost(what + ", Esc: the menu bar let the keyboard go at once, its title not lit");
            }
            lost(what + ", Esc: the menu closed and its title is not lit");
        }
        xdrive::key("Escape");
        // The bar is known to end unlit: wait for that, since on a busy machine the picture can
        // hold still for a moment before the key has been handled at all.
        if (!waitFor(what, 3000, [&] { return onScreen(window.id, MenuBarRows) == plain; }))
            lost(what + ", Esc, Esc: the title is still lit");
        keysWork(what + ", Esc, Esc", window);
    }
}

// The file of that name in the folder, whatever the letter case of either; empty when none.
std::filesystem::path fileNamed(const std::filesystem::path &folder, const std::string &name)
{
    auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        if (lowered(entry.path().filename().string()) == lowered(name))
            return entry.path();
    return {};
}

// Moves a file of the program folder aside for a row, and puts it back after.
struct Aside {
    std::filesystem::path file, aside;
    explicit Aside(const std::string &name)
    {
        if (name.empty())
            return;
        file = fileNamed(work, name);
        if (file.empty())
            fail("the program folder has no " + name);
        aside = work / (name + ".aside");
        std::filesystem::rename(file, aside);
    }
    ~Aside()
    {
        if (!file.empty())
            std::filesystem::rename(aside, file);
    }
};

void runRow(const Row &row)
{
    const xdrive::Entry &entry = entryNamed(row.label);
    const Aside aside(row.aside);
    helpKeyIsAltH = row.helpByTitle;
    std::string typed = row.label;
    drawn(); // the main window drawn, as the user sees it before the menu keys
    const Shown window = open(entry, typed, LoadingErrors::Fail);
    drawn(); // drawn, as the user sees it before the first key
    menusOpenAndClose(row.label, row.menus, window);
    for (const Step &s : row.steps) {
        const std::string title = keyTitle(s);
        if (!title.empty())
            typed += ", " + title;
        const Picture before = s.then == Then::Changes ? stillPicture(window.id) : Picture();
        switch (s.act) {
        case Act::Alt: typeAlt(s.keys.c_str()); break;
        case Act::Key: xdrive::key(s.keys.c_str()); break;
        case Act::Menu:
            // Each letter once the menu it belongs to is open.
            typeAlt(s.keys.substr(0, 1).c_str());
            for (std::size_t i = 1; i < s.keys.size(); ++i) {
                if (!waitFor(typed, 3000, [&] { return xdrive::menusShown(program.pid) >= int(i); }))
                    lost(typed + ": the menu did not open");
                xdrive::key(xdrive::keyName(s.keys[i]));
            }
            break;
        case Act::Click: {
            XWindowAttributes a;
            XGetWindowAttributes(xdrive::dpy, window.id, &a);
            xdrive::click(window.id, int(s.x * a.width), int(s.y * a.height));
            break;
        }
        case Act::Look: break;
        }
        switch (s.then) {
        case Then::Keys: keysWork(typed, window); break;
        case Then::Nothing: drawn(); break;
        case Then::Changes:
            noMenu(typed, window);
            if (!waitFor(typed, 3000, [&] { return onScreen(window.id) != before; }))
                lost(typed + ": the window showed no change" + whereKeysWent(window));
            drawn();
            stillThere(typed, window);
            break;
        case Then::Box: answerBox(typed, window, s); break;
        case Then::Home: home(typed, window); break;
        }
    }
    // A row ends in the main window: one that leaves its window open leaves it by Options > Exit.
    if (other(shown()) != nullptr)
        leave(entry, typed);
}

// The ordering activity's list of presidents with one name fifteen times: every slot is then
// right whatever name it holds, so a round can be won without reading the screen.
void oneNameList(const std::filesystem::path &folder)
{
    const std::filesystem::path file = fileNamed(folder, "Prestxt.Fil");
    std::ofstream list(file.empty() ? folder / "Prestxt.Fil" : file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 15; ++i)
        list << "\"Joseph Smith\",\"Born 1805, Pres. 1830-1844\"\r\n";
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "[entry label...]");
    const std::vector<std::string> &only = arguments.rest;
    const auto started = Clock::now();
    start(arguments.folder, "sweep", {{"ZELM_FIT_CHECK", "1"}}, oneNameList);
    drawn(); // the main window drawn, as the user sees it before the first key

    int failures = 0;
    auto runAll = [&](const std::vector<Row> &rows, const char *kind) {
        for (const Row &row : rows) {
            if (!only.empty() && std::find(only.begin(), only.end(), row.label) == only.end())
                continue;
            try {
                const auto began = Clock::now();
                runRow(row);
                std::cout << "ok " << runTag() << " " << kind << " " << row.label << " ("
                          << std::chrono::duration<double>(Clock::now() - began).count() << " s)\n" << std::flush;
            } catch (const Failure &f) {
                ++failures;
                std::cerr << "FAIL " << runTag() << " " << f.what << "\n" << std::flush;
                restart(row.label + ", started again after its failure");
                drawn();
            }
        }
    };
    runAll(sweepRows(), "keys of");
    runAll(lostKeyRows(), "no key lost in");
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::cout << "keys swept " << runTag() << " in " << seconds << " s, " << failures << " failed\n";
    const int fit = finishRun();
    return failures > 0 ? 1 : fit;
}
