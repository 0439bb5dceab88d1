// Drives the real program in a real X server and asks, of each window it opens, which boxes its
// title bar offers: what the program tells every window manager (the Motif window manager's hints)
// and, where one runs, what the window manager grants (_NET_WM_ALLOWED_ACTIONS, from which it
// draws the title bar's boxes). The dialogs and the message boxes (Panel Color, Color Conflict,
// Color Changes, the web site's) have a close box alone; the main window and an activity window
// keep the boxes they have.
//
// usage: window_buttons <program folder> <none|openbox> [smaller]
// Runs where DISPLAY names an X server. The program runs in a copy of its folder, so nothing is
// written into the build, with its fit check on.
#include "tests/blackbox/real_session.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace session;
using xdrive::key;

// The boxes a window offers, by what it tells and what the window manager grants.
enum Box { Minimise, Maximise, Close };
const char *const boxNames[] = {"minimise", "maximise", "close"};

struct Boxes {
    bool told[3] = {true, true, true};    // the Motif hints leave it (or say nothing of it)
    bool granted[3] = {true, true, true}; // the window manager allows it (read where one runs)
};

Boxes boxesOf(Window w)
{
    Boxes out;
    // The Motif hints: flags (1 functions, 2 decorations), functions, decorations.
    const std::vector<long> hints = xdrive::longsProperty(w, xdrive::atom("_MOTIF_WM_HINTS"));
    if (hints.size() >= 3) {
        enum : long { FunctionsGiven = 1, DecorationsGiven = 2, FuncAll = 1, FuncMinimise = 8, FuncMaximise = 16,
                      FuncClose = 32, DecorAll = 1, DecorMinimise = 32, DecorMaximise = 64 };
        if ((hints[0] & FunctionsGiven) && !(hints[1] & FuncAll)) {
            out.told[Minimise] = hints[1] & FuncMinimise;
            out.told[Maximise] = hints[1] & FuncMaximise;
            out.told[Close] = hints[1] & FuncClose;
        }
        if ((hints[0] & DecorationsGiven) && !(hints[2] & DecorAll)) {
            out.told[Minimise] = out.told[Minimise] && (hints[2] & DecorMinimise);
            out.told[Maximise] = out.told[Maximise] && (hints[2] & DecorMaximise);
        }
    }
    if (wmName != "none") {
        const std::vector<long> actions = xdrive::longsProperty(w, xdrive::atom("_NET_WM_ALLOWED_ACTIONS"));
        auto allows = [&](const char *name) {
            return std::find(actions.begin(), actions.end(), long(xdrive::atom(name))) != actions.end();
        };
        out.granted[Minimise] = allows("_NET_WM_ACTION_MINIMIZE");
        out.granted[Maximise] = allows("_NET_WM_ACTION_MAXIMIZE_HORZ") || allows("_NET_WM_ACTION_MAXIMIZE_VERT");
        out.granted[Close] = allows("_NET_WM_ACTION_CLOSE");
    }
    return out;
}

// The window of that title shows and offers exactly the boxes named.
void expectBoxes(const std::string &title, bool minimise, bool maximise)
{
    const std::string what = title + " " + runTag();
    if (!waitFor(what, 8000, [&] { return isShown(title); }))
        fail(what + ": the window did not show");
    const Window w = windowNamed(title);
    // A window manager grants a window's actions as it takes the window in.
    if (wmName != "none"
        && !waitFor(what, 3000, [&] { return !xdrive::longsProperty(w, xdrive::atom("_NET_WM_ALLOWED_ACTIONS")).empty(); }))
        fail(what + ": the window manager granted the window nothing");
    const Boxes boxes = boxesOf(w);
    const bool wanted[3] = {minimise, maximise, true};
    for (int b = Minimise; b <= Close; ++b) {
        if (boxes.told[b] != wanted[b])
            fail(what + ": the window tells the window manager it has " + (boxes.told[b] ? "a " : "no ") + boxNames[b]
                 + " box");
        if (wmName != "none" && boxes.granted[b] != wanted[b])
            fail(what + ": the window manager gives it " + (boxes.granted[b] ? "a " : "no ") + boxNames[b] + " box");
    }
    std::cout << "ok " << runTag() << " " << title << ": " << (minimise ? "minimise, " : "")
              << (maximise ? "maximise, " : "") << "close\n"
              << std::flush;
}

// A box of that title comes, offers its close box alone, takes the keyboard, and the key given
// answers it.
void answerBox(const std::string &title, const char *answer)
{
    expectBoxes(title, false, false);
    if (!waitFor(title, 3000, [&] { return xdrive::hasKeyboard(windowNamed(title)); }))
        fail(title + " " + runTag() + ": the box did not get the keyboard");
    key(answer);
    if (!waitFor(title, 3000, [&] { return !isShown(title); }))
        fail(title + ": " + answer + " did not close the box");
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "");
    // No web browser to be found, so that the web site's command says so in its box. The general
    // thoughts' text in the system's button-face colour: No in the display area's colour question,
    // the same colour, is refused with the Color Conflict box.
    start(arguments.folder, "buttons",
          {{"ZELM_FIT_CHECK", "1"}, {"PATH", ""}, {"BROWSER", ""}, {"DEFAULT_BROWSER", ""}},
          [](const std::filesystem::path &) { writeRecord("GColor2.Fil", 20, 2, "-2147483633"); });

    expectBoxes(MainTitle, true, true);

    for (const char *dialog : {"Family Names Entry Screen", "New President Entry Screen"}) {
        const xdrive::Shown window = open(entryNamed(dialog), dialog);
        expectBoxes(window.name, false, false);
        leave(entryNamed(dialog), dialog);
    }

    // Help > Visit the Web Site: the message that no browser was found.
    key("h", true);
    key("w");
    answerBox("Zelm Activities", "Return");
    expectHome("the web site's message");

    {
        const std::string what = "General Thoughts, the display area's colour";
        open(entryNamed("General Thoughts"), what);
        expectBoxes("General Thoughts", true, false);
        key("o", true);
        key("a");
        answerBox("Panel Color", "n");
        answerBox("Color Conflict", "Return");
        leave(entryNamed("General Thoughts"), what);
    }
    {
        const std::string what = "Hangman, a panel colour left unsaved";
        open(entryNamed("Hangman"), what);
        key("o", true);
        key("c");
        answerBox("Panel Color", "n");
        key("o", true);
        key("e");
        answerBox("Color Changes", "n");
        expectHome(what);
    }
    std::cout << "every window's boxes checked " << runTag() << "\n";
    // The program runs with its fit check on: a caption it showed that did not fit fails the run.
    return finishRun();
}
