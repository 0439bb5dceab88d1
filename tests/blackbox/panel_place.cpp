// An activity window's panel stands where the window's open put it at every activation: after a
// box over it closes, after its help closes. Driven by real keys in a real X server, where a window
// manager holds the main window while an activity hides it, and lets go of it meanwhile: the main
// window switched to the smaller display by its menu and maximised again the way its maximise box
// does it (by the window manager, not by the program), Hangman (its Panel Color question
// cancelled, its help closed) and Date Function (its help closed) are opened; Hangman also at the
// start, in the display the program starts in. Without a window manager the full display comes
// back by the menu. The program, with ZELM_CONTROL_MAP set, tells in its log where each control
// lies.
//
// usage: panel_place <program folder> <none|openbox> [smaller]
#include "tests/blackbox/real_session.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace session;
using xdrive::key;

// Where a control's middle lies from its window's middle, in pixels: the same wherever the window
// stands.
struct Offset {
    int x = 0, y = 0;
    bool operator==(const Offset &) const = default;
    std::string text() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

// Has the program write the map of the window (a middle-button press, which opens nothing) and
// reads where the panel's middle lies from the window's.
Offset panelOffset(Window window, const std::string &form, const std::string &panel, const std::string &what)
{
    settle();
    const std::size_t from = writtenControlMap(window, form, what);
    const std::vector<std::string> &lines = readLog();
    bool windowFound = false, panelFound = false;
    int wx = 0, wy = 0, px = 0, py = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::vector<std::string> w = words(lines[i]);
        if (w.size() != 8 || w[0] != "control-map" || w[1] != form)
            continue;
        if (w[2] == form) {
            windowFound = true;
            wx = std::atoi(w[6].c_str());
            wy = std::atoi(w[7].c_str());
        } else if (w[2] == panel) {
            panelFound = true;
            px = std::atoi(w[6].c_str());
            py = std::atoi(w[7].c_str());
        }
    }
    if (!windowFound || !panelFound)
        fail(what + ": the map does not show " + panel);
    return {px - wx, py - wy};
}

void expectAt(const Offset &fresh, Window window, const std::string &form, const std::string &panel,
              const std::string &what)
{
    const Offset now = panelOffset(window, form, panel, what);
    if (!(now == fresh))
        fail(what + ": " + panel + " stands at " + now.text() + " from the window's middle, a fresh open put it at "
             + fresh.text());
    std::cout << "ok " << runTag() << " " << what << ": " << panel << " where a fresh open put it\n" << std::flush;
}

// The display setting as the program stored it: record 35 of GColor3.Fil, "Yes" for the smaller
// display.
std::string displayRecord()
{
    std::ifstream in(work / "GColor3.Fil", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = 34 * 20;
    if (bytes.size() < at + 2)
        return {};
    const std::size_t length = std::size_t(static_cast<unsigned char>(bytes[at]))
                               | std::size_t(static_cast<unsigned char>(bytes[at + 1])) << 8;
    return bytes.substr(at + 2, std::min<std::size_t>(length, 18));
}

// The user maximises the main window: the window manager is asked to, as a pager asks it, and does
// what its title bar's maximise box does.
void maximiseByWindowManager(Window w)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = xdrive::atom("_NET_WM_STATE");
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1; // add
    e.xclient.data.l[1] = long(xdrive::atom("_NET_WM_STATE_MAXIMIZED_VERT"));
    e.xclient.data.l[2] = long(xdrive::atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
    e.xclient.data.l[3] = 2; // the user's own act
    XSendEvent(xdrive::dpy, xdrive::root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(xdrive::dpy, False);
}

// Switches the display by the main window's Options > Program Display menu.
void switchByMenu(const char *item, const std::string &stored, const std::string &what)
{
    key("o", true);
    if (!waitFor(what, 3000, [] { return popupShown(); }))
        fail(what + ": Alt+O opened no menu");
    key("p");
    key(item);
    if (!waitFor(what, 10000, [&] { return displayRecord() == stored; }))
        fail(what + ": the display was not stored as \"" + stored + "\"");
    expectHome(what);
    settle();
}

// Opens Hangman, cancels its Panel Color question and closes its help; its panel stays where the
// open put it. Gives that place.
Offset hangmanAtEachActivation(const std::string &when)
{
    const xdrive::Entry &hangman = entryNamed("Hangman");
    const std::string what = "Hangman, " + when;
    const Window window = open(hangman, what, LoadingErrors::Fail).id;
    const Offset fresh = panelOffset(window, "Hangman", "mainPanel", what);
    key("o", true);
    key("c");
    if (!waitFor(what, 5000, [] { return xdrive::hasKeyboard(windowNamed("Panel Color")); }))
        fail(what + ": Alt+O, C asked no Panel Color question");
    key("Escape");
    if (!waitFor(what, 3000, [] { return !isShown("Panel Color"); }))
        fail(what + ": Esc did not close the Panel Color question");
    expectAt(fresh, window, "Hangman", "mainPanel", what + ", the Panel Color question cancelled");
    helpOpensAndCloses(what + ", F1, Esc");
    expectAt(fresh, window, "Hangman", "mainPanel", what + ", its help closed");
    leave(hangman, what);
    return fresh;
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "");
    start(arguments.folder, "panelplace", {{"ZELM_CONTROL_MAP", "1"}, {"ZELM_FIT_CHECK", "1"}});
    settle();

    const Offset atStart = hangmanAtEachActivation("at the start");

    if (!smaller)
        switchByMenu("s", "Yes", "the smaller display by the menu");
    const std::string what = wmName == "none" ? "the full display by the menu" : "the main window maximised";
    if (wmName == "none") {
        switchByMenu("f", "No", what);
    } else {
        maximiseByWindowManager(windowNamed(MainTitle));
        if (!waitFor(what, 10000, [] { return displayRecord() == "No"; }))
            fail(what + ": the full display was not stored");
        expectHome(what);
        settle();
    }
    std::cout << "ok " << runTag() << " " << what << "\n" << std::flush;

    const Offset afterSwitch = hangmanAtEachActivation("after " + what);
    if (!smaller && !(afterSwitch == atStart))
        fail("Hangman after " + what + ": a fresh open put its panel at " + afterSwitch.text() + ", at the start at "
             + atStart.text());

    const xdrive::Entry &date = entryNamed("Date Function");
    const std::string dateWhat = "Date Function, after " + what;
    const Window window = open(date, dateWhat, LoadingErrors::Fail).id;
    const Offset fresh = panelOffset(window, "DateF", "mainPanel", dateWhat);
    helpOpensAndCloses(dateWhat + ", F1, Esc");
    expectAt(fresh, window, "DateF", "mainPanel", dateWhat + ", its help closed");
    leave(date, dateWhat);

    return finishRun();
}
