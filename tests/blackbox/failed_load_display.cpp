// A window whose data does not load closes again at once and gives the screen back: the main
// window comes back as it was, at its place and the size of its display, and nothing of its
// settings is written; the next start is at the same display. Driven by real keys in a real X
// server, where a window manager may show the main window again in a state the program did not
// ask for, and tells the closing window of places on its way to the screen before it is there:
// General Thoughts with random bytes for its thoughts (twice: the second time in a window the
// window system makes anew), Gospel Tic-Tac-Toe without its church history questions, and the
// D. & C. quiz with a section of its question file fuller than the quiz holds.
//
// usage: failed_load_display <program folder> <none|openbox> [smaller]
#include "tests/blackbox/real_session.h"

#include <X11/Xlib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

using namespace session;

std::string fileBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The size of the main window's client area in pixels, as the X server has it.
std::string mainSize()
{
    XWindowAttributes a;
    const Window w = windowNamed(MainTitle);
    if (!w || !XGetWindowAttributes(xdrive::dpy, w, &a))
        fail("the main window gave no size");
    return std::to_string(a.width) + " x " + std::to_string(a.height);
}

// Where the main window's client area stands on the screen, in pixels.
std::string mainPlace()
{
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(xdrive::dpy, windowNamed(MainTitle), xdrive::root, 0, 0, &x, &y, &child);
    return std::to_string(x) + ", " + std::to_string(y);
}

// The general thoughts become random bytes; the church history questions of Gospel Tic-Tac-Toe
// go; the first section of the D. & C. questions gets more questions than the quiz holds.
void spoilData(const fs::path &work)
{
    std::ofstream noise(work / "Thought1.Fil", std::ios::binary | std::ios::trunc);
    std::mt19937 random(5000);
    for (int i = 0; i < 5000; ++i)
        noise.put(char(random() & 0xff));
    noise.close();
    fs::rename(work / "DCTXT2.Fil", work / "DCTXT2.Fil.aside");
    const std::string questions = fileBytes(work / "DCTXT.Fil");
    const std::string first = questions.substr(0, questions.find('\n') + 1);
    std::ofstream out(work / "DCTXT.Fil", std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 40; ++i)
        out << first;
    out << questions;
}

// Opens the entry by its menu keys and answers its Loading Error boxes with Enter; the window
// closes and the main window is home again.
void openFailing(const std::string &label, const std::string &what)
{
    const xdrive::Entry &e = entryNamed(label);
    xdrive::key(e.menu, true);
    xdrive::key(e.item);
    if (!waitFor(what, 20000, [] { return isShown(LoadingError); }))
        fail(what + ": no Loading Error came");
    for (int box = 0; box < 8 && isShown(LoadingError); ++box) {
        if (!waitFor(what, 5000, [] { return xdrive::hasKeyboard(windowNamed(LoadingError)); }))
            fail(what + ": the Loading Error box did not get the keyboard");
        xdrive::key("Return");
        waitFor(what, 3000, [] { return isShown(MainTitle) && other(shown()) == nullptr; });
    }
    expectHome(what);
    settle(); // what the window manager does with the main window shown again is done
}

} // namespace

int main(int argc, char **argv)
{
    const Arguments arguments = readArguments(argc, argv, "");
    start(arguments.folder, "failedload", {{"ZELM_FIT_CHECK", "1"}}, spoilData);
    settle();
    const std::string home = mainSize();
    const std::string display = fileBytes(work / "GColor3.Fil");

    for (const char *label : {"General Thoughts", "General Thoughts", "Gospel Tic-Tac-Toe", "D. & C. Pearl of Great Price"}) {
        const std::string what = std::string(label) + ", its data not loaded";
        const std::string place = mainPlace();
        openFailing(label, what);
        if (mainSize() != home)
            fail(what + ": the main window came back at " + mainSize() + ", not at " + home);
        if (mainPlace() != place)
            fail(what + ": the main window came back at " + mainPlace() + ", not at " + place);
        if (fileBytes(work / "GColor3.Fil") != display)
            fail(what + ": the display setting was written");
        std::cout << "ok " << runTag() << " " << what << ": the main window is back at " << place << ", " << home << " large\n"
                  << std::flush;
    }

    restart("the next start");
    settle();
    if (mainSize() != home)
        fail("the next start: the main window opened at " + mainSize() + ", not at " + home);
    std::cout << "ok " << runTag() << " the next start is at " << home << "\n";
    return finishRun();
}
