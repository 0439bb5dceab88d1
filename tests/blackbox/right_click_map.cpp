// Right-clicks, in a real X server and as a user does, the controls of every window the main
// window's menus open, and checks what opens: the window's Options menu over the controls that
// carry it and over the window's background; nothing over the controls the window leaves out,
// nor over its menu bar, toolbars and status bar; over a text box left out, only the box's own
// edit menu. The press moves the keyboard focus nowhere, but into such a text box. The table below is the program's right-click map, window by window. The program, run
// with ZELM_CONTROL_MAP set, tells in its log where each control lies (a point where it is the one
// under the pointer), what a right-button press and release fell on, and which menus open and
// close; the X server tells how many menus are mapped.
//
// Of a control array the first, middle and last elements shown are clicked (the index plays no
// part). A control the window has but does not show or enable at that moment, or whose whole area
// other controls cover, is not clicked; one the window does not have at all fails the check. Every
// departure from the table is listed, and any fails the run.
//
// usage: right_click_map <program folder> <none|openbox> [smaller] [window...]
// Runs where DISPLAY names an X server; the program runs in a copy of its folder.
#include "tests/blackbox/real_session.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace session;
using xdrive::Entry;
using xdrive::key;
using xdrive::pause;

// A window's right-click map. Controls are written by name; "Command1-Command10" is a run of
// numbered names, "Label2(0-15)" the elements of an array ("Label1(0-1,3-5)" some of them).
struct WindowMap {
    const char *window;
    const char *opener;         // the menu entry that opens it; "" for the main window
    const char *keys = "";      // keys pressed once the window is open, before the clicks; "wait:A_Box"
                                // waits for the box titled "A Box" to have the keyboard
    const char *carriers = "";  // open the window's Options menu; "-": the window carries none at all
    const char *leftOut = "";   // open nothing; "*": every other control the window shows
    const char *ownMenu = "";   // left out, with a menu of their own (a text box's edit menu, say)
    const char *ownWindow = ""; // left out, with a window of their own that the right button opens
    const char *overlaid = "";  // carry none, but lie under a control that carries the menu over them
    // How the program builds what the names above stand for: "A=B", the program's control B stands
    // for A (the frame's main panel and wallpaper image, a board drawn on one control); a bare
    // name, the program has no such control (a hidden one it does without, say).
    const char *otherwise = "";
};

const WindowMap maps[] = {
    {.window = "Startfrm", .opener = "", .leftOut = "Label2"},
    {.window = "Form5",
     .opener = "Presidents of the Church",
     .carriers = "Command1-Command10 Command3D1(0-15) Label1 Label2(0-15) Label8 Image2 Image3(0-15) Frame1 "
                 "Panel3D1(0-15) Panel3D2-Panel3D5 Panel3D8-Panel3D22 Panel3D24 Panel3D25 Option3D1(0-1) Check3D1 "
                 "Grid1",
     .leftOut = "Text1 Label3",
     .ownWindow = "Image1", // the picture in the pop-up's wide layout
     .otherwise = "Panel3D12=mainPanel Image2 Text1"},
    {.window = "Form64",
     .opener = "Articles of Faith",
     .carriers = "Command1-Command10 Command13(0-33) Command14-Command19 Label1(0-66) Label2(0-66) Label7 Image3 "
                 "Image5 Frame1 Frame3D1-Frame3D3 Panel3D1-Panel3D20 Panel3D22 Panel3D23 Panel3D25-Panel3D28 "
                 "SSPanel1 Option3D1(0-1) Option3D2(0-3) Option3D3(0-1) Option3D4(0-2) Grid1 Grid2",
     .leftOut = "Text1 Label3 Image4",
     .otherwise = "SSPanel1=mainPanel Image5=wallpaperImage Image3 Panel3D4 Panel3D8 Panel3D9 Panel3D27 Panel3D28 "
                  "Text1 Label3 Image4"},
    {.window = "Form6",
     .opener = "Word Scrambler",
     .carriers = "Command1-Command3 Command3D1 Command3D2 Label3 Image1-Image4 Frame1 Frame3D1(0-2) "
                 "Panel3D1-Panel3D5 Panel3D6(0-4) Panel3D7 Panel3D8(0-3) Panel3D10(0-3) Panel3D13 "
                 "Panel3D15-Panel3D20 SSPanel1 Option3D1(0-3) Option3D2(0-1) Option3D3(0-5) Option3D4(0-1) Check3D1 "
                 "Check3D2 Gauge1",
     .leftOut = "Label2 Label1",
     .otherwise = "SSPanel1=mainPanel Image4=wallpaperImage Image2 Image3"},
    {.window = "Form7",
     .opener = "Map of Historical Events",
     .carriers = "Command1 Command2(0-1) Command3 Command3D1(0-10) Label1 Label4 Label5(0-10) Image1 Image2 "
                 "Panel3D1-Panel3D19 Panel3D20(0-1) Panel3D21-Panel3D23",
     .leftOut = "Label3",
     .otherwise = "Label1 Image2"},
    {.window = "Form8a",
     .opener = "Church History Activity",
     .carriers = "Command1 Command2 Command3(0-3) Command5 Command3D6 Label1-Label4 Image1 Image2 Frame1 "
                 "Panel3D1(0-1) Panel3D2-Panel3D8 Panel3D10-Panel3D14 Panel3D16 Panel3D17(0-3) Panel3D18-Panel3D22 "
                 "Option3D1(0-1) Gauge1",
     .leftOut = "Label5 HScroll1",
     .otherwise = "Panel3D14=mainPanel Image2=wallpaperImage Label5"},
    {.window = "Form9a",
     .opener = "Standard Works",
     .carriers = "Command1 Command3 Command4(0-1) Label1(0-3) Label2 Image1 Image2 Frame1 Frame3D1-Frame3D6 "
                 "Panel3D1-Panel3D3 Panel3D4(0-3) Panel3D5 Panel3D6(0-3) Panel3D7 Panel3D10-Panel3D15 Option3D1(0-4) "
                 "Option3D2(0-3) Option3D3(0-1) Option3D4(0-6) Option3D5(0-6) Option3D6(0-1)",
     .leftOut = "Command2 Label3",
     .otherwise = "Panel3D1=mainPanel Image2=wallpaperImage Image1"},
    {.window = "Form10",
     .opener = "General Thoughts",
     .carriers = "Command1-Command6 Label1 Image1 Image2 Panel3D1 Panel3D2 Panel3D3(4) Panel3D4 Panel3D5 SSPanel1",
     .leftOut = "SSPanel80 Label2",
     .ownMenu = "Text1",
     .otherwise = "SSPanel1=mainPanel Image2=wallpaperImage Image1"},
    // Options > Search shows the search box.
    {.window = "Form10",
     .opener = "General Thoughts",
     .keys = "alt+o e",
     .carriers = "Command1-Command6 Label1 Image1 Image2 Panel3D1 Panel3D2 Panel3D3(4) Panel3D4 Panel3D5 SSPanel1",
     .leftOut = "SSPanel80 Label2",
     .ownMenu = "Text1",
     .otherwise = "SSPanel1=mainPanel Image2=wallpaperImage Image1"},
    // Before a puzzle is in play a list that takes the focus asks for Start first: the right
    // button gives it none, and the empty lists open the menu like the rest.
    {.window = "Form25",
     .opener = "Crossword Puzzles",
     .carriers = "Command1-Command11 Command3D1 Label1(0-1,3-5) Label3(0-143) Label5 Label9 Image1 Frame1 Frame3D1 "
                 "Panel3D1 Panel3D2 Panel3D3(0-6) Panel3D4 Panel3D7(0-1) Panel3D8 Panel3D11 Panel3D12 "
                 "Panel3D14(0-143) Panel3D15(0-2) Panel3D16 Panel3D19-Panel3D21 Panel3D23 Panel3D24 Panel3D27 "
                 "SSPanel1 Option3D1(0-1) Option3D2(0-1) List1 List2",
     .leftOut = "Label2",
     .otherwise = "SSPanel1=mainPanel Image1=wallpaperImage Label3(0-143)=Panel3D7(0) Panel3D14(0-143)=Panel3D7(0) "
                  "Label1(5)"},
    // Start, then Use Puzzle: a puzzle in play.
    {.window = "Form25",
     .opener = "Crossword Puzzles",
     .keys = "Return Return",
     .carriers = "Command1-Command11 Command3D1 Label1(0-1,3-5) Label3(0-143) Label5 Label9 Image1 Frame1 Frame3D1 "
                 "Panel3D1 Panel3D2 Panel3D3(0-6) Panel3D4 Panel3D7(0-1) Panel3D8 Panel3D11 Panel3D12 "
                 "Panel3D14(0-143) Panel3D15(0-2) Panel3D16 Panel3D19-Panel3D21 Panel3D23 Panel3D24 Panel3D27 "
                 "SSPanel1 Option3D1(0-1) Option3D2(0-1) List1 List2",
     .leftOut = "Label2",
     .otherwise = "SSPanel1=mainPanel Image1=wallpaperImage Label3(0-143)=Panel3D7(0) Panel3D14(0-143)=Panel3D7(0) "
                  "Label1(5)"},
    // Start, Use Puzzle, then View Puzzle Words answered Yes: the puzzle has ended, every answer
    // stands in the grid, and the clue lists still hold its clues. A list clicked then asked for
    // Start and chose the clue under the pointer.
    {.window = "Form25",
     .opener = "Crossword Puzzles",
     .keys = "Return Return alt+o v wait:View_Puzzle_Words y",
     .carriers = "List1 List2 Command1 Label3(0-143) Panel3D14(0-143)",
     .otherwise = "SSPanel1=mainPanel Image1=wallpaperImage Label3(0-143)=Panel3D7(0) Panel3D14(0-143)=Panel3D7(0)"},
    // Only the activity panel's own face is left out: the squares, panels and buttons on it carry
    // the menu.
    {.window = "TicTacFrm",
     .opener = "Gospel Tic-Tac-Toe",
     .carriers = "Command1 Command2 Command4(0-1) Label1(0-2) Label2 Label3(0-2) Image1 Image2 Frame1 Frame3D1 "
                 "Frame3D3 SSFrame1 Panel3D1 Panel3D3 Panel3D4(0-3) Panel3D5 Panel3D7 Panel3D12 Panel3D13 "
                 "SSPanel1(0-8) SSPanel2-SSPanel4 Option3D1(0-4) Option3D2(0-1) Option3D3(0-1)",
     .leftOut = "SSPanel5",
     .otherwise = "Image1=wallpaperImage Image2"},
    {.window = "Form9",
     .opener = "Knowledge Tic-Tac-Toe",
     .carriers = "Command1 Command2 Command4(0-1) Label1(0-2) Label2 Label3(0-2) Image1 Image2 Frame1 Frame3D1 "
                 "Frame3D3 SSFrame1 Panel3D1 Panel3D3 Panel3D4(0-3) Panel3D5 Panel3D7 Panel3D12 Panel3D13 "
                 "SSPanel1(0-8) SSPanel2-SSPanel4 Option3D1(0-4) Option3D2(0-1) Option3D3(0-1) SSPanel5",
     .otherwise = "Image1=wallpaperImage Image2"},
    {.window = "Hangman",
     .opener = "Hangman",
     .carriers = "SSCommand1(0-25) Label1 Image1 Frame1 Frame3D1 Panel3D1 Panel3D6 Panel3D13 SSPanel1 SSPanel2(1) "
                 "SSPanel3(0-12) SSPanel4-SSPanel16 SSPanel19 Option3D1(0-5) SSOption1(0-1)",
     .leftOut = "Command1 Command2 SSPanel17 SSPanel18 Text1",
     .otherwise = "SSPanel19=mainPanel Image1=wallpaperImage"},
    {.window = "Form3",
     .opener = "Vintrel 1",
     .carriers = "Command1 Command2 Command4 Command5 cmdCommand(0-35) Label2(0-35) Image1 Image2(0-35) Image3 Frame1 "
                 "Frame3D1(1-2) SSFrame1 Panel3D1 Panel3D2 Panel3D3(0-4) Panel3D4 Panel3D5 Panel3D6(0-35) Panel3D7 "
                 "Panel3D8 Panel3D9(0-3) Panel3D10 Panel3D11 Panel3D18 Panel3D19 SSPanel1 Option3D1(0-3) "
                 "Option3D2(0-2) Option3D3(0-2) Grid1",
     .leftOut = "Label1",
     .otherwise = "SSPanel1=mainPanel Image3=wallpaperImage"},
    // The month, day and year boxes lie over their lists, whose arrows show beside them; the year
    // list's typing part shows as a strip along the year box, without a menu of its own.
    {.window = "DateF",
     .opener = "Date Function",
     .carriers = "Command1 Command2 Label2-Label4 Image1 Panel3D1 SSPanel1-SSPanel3 Text1-Text3 MonthView1",
     .leftOut = "Combo1 Combo2 Combo3",
     .otherwise = "Panel3D1=mainPanel Image1=wallpaperImage"},
    {.window = "Form27",
     .opener = "New President Entry Screen",
     .carriers = "Command1-Command3 Label1(0-4) Label2 Panel3D5 Panel3D6",
     .leftOut = "Text2",
     .ownMenu = "Text1(0-4)"},
    // It carries no pop-up at all.
    {.window = "Form12",
     .opener = "Family Names Entry Screen",
     .carriers = "-",
     .leftOut = "*",
     .ownMenu = "Text1(0-17)"},
    // Its file lists open the same menu from their own mouse handling.
    {.window = "Form2",
     .opener = "Sound Information",
     .carriers = "Command1-Command4 Label1 Label3 Frame1 Frame3D1 Frame3D2 SSFrame1 Panel3D1 Panel3D2 Option3D1(0-2) "
                 "Option3D2(0-2) File1 File2",
     .leftOut = "SSPanel1 SSOption1(0-1)"},
    // The notice text carries none itself, but the transparent Label3 lies over the whole upper
    // part, the notice text with it.
    {.window = "Form13",
     .opener = "About Zelm Activities",
     .carriers = "Label3",
     .leftOut = "Command1 Image1 Label2 Label5 Label6",
     .overlaid = "Label1"},
};

// The furniture no window's pop-up covers.
const char *const Furniture = "menu-bar Toolbar1-Toolbar3 StatusBar1";

// ---- the map ------------------------------------------------------------------------------------

struct Place {
    enum Kind { Reachable, Covered, Disabled, Hidden } kind = Hidden;
    int x = 0, y = 0;             // where the control is the one under the pointer
    int middleX = 0, middleY = 0; // its middle, whatever lies over it
};

// The newest map the program wrote of the window.
std::map<std::string, Place> mapOf(const std::string &window)
{
    const std::vector<std::string> &logLines = readLog();
    std::size_t end = logLines.size();
    while (end > 0 && logLines[end - 1] != "control-map-end " + window)
        --end;
    std::map<std::string, Place> places;
    for (std::size_t i = end; i > 0; --i) {
        const std::vector<std::string> w = words(logLines[i - 1]);
        if (w.empty() || w[0] == "control-map-end")
            continue;
        if (w[0] != "control-map" || w.size() < 4 || w[1] != window)
            break;
        Place p;
        if ((w[3] == "shown" || w[3] == "covered") && w.size() == 8)
            p = {w[3] == "shown" ? Place::Reachable : Place::Covered, std::atoi(w[4].c_str()), std::atoi(w[5].c_str()),
                 std::atoi(w[6].c_str()), std::atoi(w[7].c_str())};
        else if (w[3] == "disabled")
            p.kind = Place::Disabled;
        places[w[2]] = p;
    }
    return places;
}

// The names a list of the table stands for; each group is a control or a control array.
std::vector<std::vector<std::string>> expand(const std::string &list)
{
    std::vector<std::vector<std::string>> groups;
    auto stem = [](const std::string &name, int *number) {
        std::size_t digits = name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
            --digits;
        *number = std::atoi(name.c_str() + digits);
        return name.substr(0, digits);
    };
    for (const std::string &item : words(list)) {
        const std::size_t paren = item.find('(');
        std::size_t dash = item.find('-');
        if (dash == 0 || dash == std::string::npos || !std::isdigit(static_cast<unsigned char>(item[dash - 1])))
            dash = std::string::npos; // a name with a dash in it
        if (paren != std::string::npos) {
            const std::string name = item.substr(0, paren);
            std::vector<std::string> elements;
            std::istringstream ranges(item.substr(paren + 1, item.size() - paren - 2));
            for (std::string range; std::getline(ranges, range, ',');) {
                const std::size_t d = range.find('-');
                const int from = std::atoi(range.c_str());
                const int to = d == std::string::npos ? from : std::atoi(range.c_str() + d + 1);
                for (int i = from; i <= to; ++i)
                    elements.push_back(name + "(" + std::to_string(i) + ")");
            }
            groups.push_back(elements);
        } else if (dash != std::string::npos) {
            int from = 0, to = 0;
            const std::string name = stem(item.substr(0, dash), &from);
            stem(item.substr(dash + 1), &to);
            for (int i = from; i <= to; ++i)
                groups.push_back({name + std::to_string(i)});
        } else {
            groups.push_back({item});
        }
    }
    return groups;
}

// What a right-click on a control must open. Overlaid: the Options menu of the control that lies
// over it, clicked in its middle.
enum class Expect { Options, Nothing, OwnMenu, OwnWindow, Overlaid };

const char *expectedText(Expect e)
{
    switch (e) {
    case Expect::Options:
    case Expect::Overlaid:
        return "the Options menu";
    case Expect::Nothing:
        return "nothing";
    case Expect::OwnMenu:
        return "only its own menu";
    case Expect::OwnWindow:
        return "only its own window";
    }
    return "";
}


// What departs from the table; the check goes on to the end and lists them all.
std::vector<std::string> departures;

void depart(const std::string &what)
{
    std::cerr << "FAIL " << runTag() << " " << what << "\n" << std::flush;
    departures.push_back(what);
}

// Right-clicks at the point and checks what opens; closes it again. The program's log tells when
// the release has reached the program and which menus open and close; the X server, how many
// menus are mapped.
void rightClick(const std::string &what, int x, int y, Expect expect)
{
    const std::size_t from = readLog().size();
    auto seen = [&](const std::string &prefix) {
        const std::vector<std::string> &logLines = readLog();
        std::vector<std::string> found;
        for (std::size_t i = from; i < logLines.size(); ++i)
            if (logLines[i].rfind(prefix, 0) == 0)
                found.push_back(logLines[i].substr(prefix.size()));
        return found;
    };
    auto menusOpen = [&] { return int(seen("menu-shown ").size()) - int(seen("menu-hidden ").size()); };
    const std::size_t windowsBefore = expect == Expect::OwnWindow ? shown().size() : 0;
    xdrive::clickOnScreen(x, y, 3);
    if (!waitFor(what, 3000, [&] { return !seen("right-release ").empty(); })) {
        // A box that the press brought up (a control that takes the focus and asks something)
        // holds the release back until it is answered.
        std::string windows;
        for (const xdrive::Shown &w : shown())
            windows += " [" + w.name + "]";
        depart(what + ": the release did not reach the program; shown:" + windows);
        key("Return");
        if (!waitFor(what, 5000, [&] { return !seen("right-release ").empty(); }))
            fail(what + ": the program saw no right-button release");
    }
    // The focus as the press came, and as the release came after it: the same control.
    const std::vector<std::string> focusAtPress = seen("focus-at-right-press "),
                                    focusAtRelease = seen("focus-at-right-release ");
    if (expect != Expect::OwnMenu && !focusAtPress.empty() && !focusAtRelease.empty()
        && focusAtPress.front() != focusAtRelease.front())
        depart(what + ": the press moved the focus from " + focusAtPress.front() + " to " + focusAtRelease.front());
    if (expect == Expect::OwnWindow)
        waitFor(what, 5000, [&] { return shown().size() > windowsBefore; });
    else if (expect != Expect::Nothing)
        waitFor(what, 3000, [&] { return menusOpen() > 0; });
    // What the release opens, it opens at once; a little more time shows a second menu, or a menu
    // where none should open.
    pause(expect == Expect::Nothing ? 150 : 60);
    const int mapped = xdrive::menusShown(program.pid);
    const std::vector<std::string> menus = seen("menu-shown ");
    const std::vector<std::string> pressed = seen("right-press "), released = seen("right-release ");
    const std::string fellOn = " (pressed on " + (pressed.empty() ? std::string("?") : pressed.front())
                               + ", released on " + (released.empty() ? std::string("?") : released.front()) + ")";
    // One Esc for each menu open, the newest first: a second menu opened over the first is
    // still there after the first Esc.
    for (int esc = 0; esc < 4 && menusOpen() > 0; ++esc) {
        const int before = menusOpen();
        key("Escape");
        if (!waitFor(what, 3000, [&] { return menusOpen() < before; }))
            fail(what + ": Esc did not close the menu");
    }
    if (menusOpen() > 0)
        fail(what + ": a menu stayed open after four Esc");
    bool windowOpened = false;
    if (expect == Expect::OwnWindow && shown().size() > windowsBefore) {
        windowOpened = true;
        key("Escape");
        if (!waitFor(what, 5000, [&] { return shown().size() == windowsBefore; }))
            fail(what + ": Esc did not close the window it opened");
    }
    bool right = false;
    switch (expect) {
    case Expect::Options:
    case Expect::Overlaid:
        right = menus == std::vector<std::string>{"mO"};
        break;
    case Expect::OwnMenu:
        right = menus.size() == 1 && menus.front() != "mO";
        break;
    case Expect::Nothing:
        right = menus.empty();
        break;
    case Expect::OwnWindow:
        right = menus.empty() && windowOpened;
        break;
    }
    if (!right || mapped != int(menus.size())) {
        std::string opened;
        for (const std::string &m : menus)
            opened += " " + m;
        depart(what + fellOn + ": opened [" + opened + " ]" + (windowOpened ? " and a window" : "")
               + (mapped != int(menus.size()) ? ", " + std::to_string(mapped) + " menus mapped" : std::string())
               + ", where " + expectedText(expect) + " should");
    }
}

// One window's check: its map as the program wrote it, the table's notes on what the program
// builds otherwise, and what was clicked.
struct WindowCheck {
    std::string window;
    std::map<std::string, Place> places;
    std::map<std::string, std::string> standIns;
    std::vector<std::string> notBuilt;
    int clicked = 0, notShown = 0, covered = 0, disabled = 0;

    bool lacks(const std::string &name) const
    {
        return std::find(notBuilt.begin(), notBuilt.end(), name) != notBuilt.end();
    }

    // Right-clicks the group's first, middle and last elements that can be clicked.
    void checkGroup(std::vector<std::string> group, Expect expect, bool furniture)
    {
        for (std::string &name : group)
            if (!places.count(name) && standIns.count(name))
                name = standIns.at(name);
        group.erase(std::unique(group.begin(), group.end()), group.end());
        std::vector<std::string> reachable;
        for (const std::string &name : group) {
            const auto it = places.find(name);
            if (it == places.end()) {
                if (!furniture && !lacks(name))
                    depart(window + ": the window has no control " + name);
                continue;
            }
            if (lacks(name))
                depart(window + ": the window has " + name + ", which the table says it does without");
            if (it->second.kind == Place::Hidden)
                ++notShown;
            else if (it->second.kind == Place::Disabled)
                ++disabled;
            else if (it->second.kind == Place::Covered && expect != Expect::Overlaid)
                ++covered;
            else
                reachable.push_back(name);
        }
        std::vector<std::string> chosen = reachable;
        if (reachable.size() > 3)
            chosen = {reachable.front(), reachable[reachable.size() / 2], reachable.back()};
        for (const std::string &name : chosen) {
            const Place &p = places.at(name);
            if (expect == Expect::Overlaid)
                rightClick(window + ", a right-click in the middle of " + name, p.middleX, p.middleY, expect);
            else
                rightClick(window + ", a right-click on " + name, p.x, p.y, expect);
            ++clicked;
        }
    }
};

void pressKeys(const std::string &keys)
{
    for (const std::string &k : words(keys)) {
        if (k.rfind("wait:", 0) == 0) {
            std::string title = k.substr(5);
            std::replace(title.begin(), title.end(), '_', ' ');
            if (!waitFor(keys, 15000, [&] { return isShown(title) && xdrive::hasKeyboard(windowNamed(title)); }))
                fail("after " + keys + ": no box titled " + title + " showed with the keyboard");
            continue;
        }
        if (k.rfind("alt+", 0) == 0)
            key(k.substr(4).c_str(), true);
        else
            key(k.c_str());
        settle();
    }
}

void checkWindow(const WindowMap &m)
{
    const std::string what = std::string(m.window) + (*m.keys ? std::string(" after ") + m.keys : std::string());
    const bool home = *m.opener == 0;
    const Entry *entry = home ? nullptr : &entryNamed(m.opener);
    const Window window = home ? windowNamed(MainTitle) : open(*entry, what, LoadingErrors::Fail).id;
    pressKeys(m.keys);
    settle();
    writtenControlMap(window, m.window, what);
    const std::map<std::string, Place> places = mapOf(m.window);
    if (places.empty())
        fail(what + ": the program wrote no map of the window");

    WindowCheck check{m.window, places, {}, {}};
    for (const std::string &item : words(m.otherwise)) {
        const std::size_t equals = item.find('=');
        for (const std::vector<std::string> &group : expand(item.substr(0, equals)))
            for (const std::string &name : group) {
                if (equals == std::string::npos)
                    check.notBuilt.push_back(name);
                else
                    check.standIns[name] = item.substr(equals + 1);
            }
    }
    const bool none = std::string(m.carriers) == "-";
    std::vector<std::string> named{m.window};
    auto checkAll = [&](const std::string &list, Expect expect, bool furniture) {
        for (const std::vector<std::string> &group : expand(list)) {
            named.insert(named.end(), group.begin(), group.end());
            check.checkGroup(group, expect, furniture);
        }
    };
    // First what opens a window of its own: an Options menu once opened may hide it (the
    // ordering window's introduction picture goes with the menu).
    checkAll(m.ownWindow, Expect::OwnWindow, false);
    // The window's background: its own name in its map.
    check.checkGroup({m.window}, none ? Expect::Nothing : Expect::Options, false);
    if (!none)
        checkAll(m.carriers, Expect::Options, false);
    checkAll(m.ownMenu, Expect::OwnMenu, false);
    checkAll(m.overlaid, Expect::Overlaid, false);
    if (std::string(m.leftOut) == "*") {
        for (const std::vector<std::string> &group : expand(Furniture))
            named.insert(named.end(), group.begin(), group.end());
        std::string rest;
        for (const auto &[name, place] : places)
            if (std::find(named.begin(), named.end(), name) == named.end())
                rest += name + " ";
        checkAll(rest, Expect::Nothing, false);
    } else {
        checkAll(m.leftOut, Expect::Nothing, false);
    }
    checkAll(Furniture, Expect::Nothing, true);
    std::cout << "ok " << runTag() << " " << what << ": " << check.clicked
              << " right-clicks; not clicked: " << check.notShown << " not shown, " << check.covered
              << " covered by others, " << check.disabled << " disabled\n"
              << std::flush;
    if (!home)
        leave(*entry, what);
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "[window...]");
    const std::vector<std::string> &only = arguments.rest;
    start(arguments.folder, "rightclick", {{"ZELM_CONTROL_MAP", "1"}});
    for (const WindowMap &m : maps)
        if (only.empty() || std::find(only.begin(), only.end(), m.window) != only.end())
            checkWindow(m);
    cleanUp();
    if (!departures.empty()) {
        std::cerr << departures.size() << " departures from the right-click map " << runTag() << ", listed above\n";
        return 1;
    }
    std::cout << "every window's right-click map holds " << runTag() << "\n";
    return 0;
}
