/*
 * Runs the real program under an X server for one check, which drives it from outside. start
 * connects to the server, starts openbox only when asked, copies the program folder, presets the
 * settings the run needs, and runs the program with the check's environment plus the keyboard
 * check. The run's state is shared by every function here: the child process, the working copy and
 * how far its log has been read. readLog turns the growing log into lines; waitFor ends the whole
 * run through fail as soon as the program dies. open, leave and expectHome take a window through
 * the main window's menus, and finishRun reports what the program's own checks logged.
 */
#include "tests/blackbox/real_session.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace session {

const std::string MainTitle = "Zelm Activities For Windows";
const std::string LoadingError = "Loading Error";
const xdrive::Entry About{"h", "a", "About Zelm Activities", 0, true, 0};

xdrive::Child program;
std::string wmName;
bool smaller = false;
fs::path work;

namespace {

xdrive::Child windowManager;
// Kept so that restart runs the program with the same environment as start did.
std::vector<std::pair<std::string, std::string>> programEnvironment;

// Every complete log line read so far, from every run of the program; restart does not clear it.
std::vector<std::string> logLines;
// Byte offset in program.log up to which it has been read; logPartial holds the read text after
// the last newline.
std::streamoff logRead = 0;
std::string logPartial;

// Line beginnings that misfits looks for.
const std::string Misfit = "text does not fit: ";
const std::string Astray = "keyboard astray: ";
const std::string NoSuchItem = "no such menu item: ";

// The last 15 log lines, each indented; with 40 lines read they start at index 25, and with fewer
// than 15 all are given.
std::string lastWords()
{
    readLog();
    std::string out;
    for (std::size_t i = logLines.size() > 15 ? logLines.size() - 15 : 0; i < logLines.size(); ++i)
        out += "  " + logLines[i] + "\n";
    return out;
}

// The display setting's record in the program's settings file says "Yes": smaller screen display.
void chooseSmallerDisplay() { writeRecord("GColor3.Fil", 20, 35, "Yes"); }

// Ends the run before the program runs, so there is no program state to report as fail does.
[[noreturn]] void giveUp(const std::string &why)
{
    std::cerr << why << "\n";
    cleanUp();
    std::exit(1);
}

} // namespace

// Creates the file if it is absent and grows it to record * recordLength bytes so the record lies
// within it. Record 35 of 20-byte records makes the file at least 700 bytes and writes at offset
// 680. A longer file is not shrunk.
void writeRecord(const std::string &file, int recordLength, int record, const std::string &text)
{
    const fs::path path = work / file;
    if (!fs::exists(path))
        std::ofstream(path, std::ios::binary).flush();
    const std::uintmax_t end = std::uintmax_t(record) * std::uintmax_t(recordLength);
    if (fs::file_size(path) < end)
        fs::resize_file(path, end);
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(std::streamoff(record - 1) * recordLength);
    // Low byte first: "Yes" writes 3 and then 0.
    const char length[2] = {char(text.size() & 0xFF), char(text.size() >> 8)};
    f.write(length, 2);
    f.write(text.data(), std::streamsize(text.size()));
}

std::string runTag() { return "[" + wmName + (smaller ? ", smaller" : "") + "]"; }

Arguments readArguments(int argc, char **argv, const std::string &rest)
{
    if (argc < 3) {
        const std::string name = fs::path(argv[0]).filename().string();
        std::cerr << "usage: " << name << " <program folder> <none|openbox> [smaller] " << rest << "\n";
        std::exit(2);
    }
    // The words after the window manager's name go into rest; "smaller" counts only as the first
    // of them and is removed there.
    Arguments out{argv[1], {argv + 3, argv + argc}};
    wmName = argv[2];
    smaller = !out.rest.empty() && out.rest.front() == "smaller";
    if (smaller)
        out.rest.erase(out.rest.begin());
    return out;
}

namespace {
// Starts the program in the folder and waits for its main window with the keyboard.
void runProgram(const std::string &what)
{
    // The main window gets 60 seconds to show and then 10 more to take the keyboard.
    program = xdrive::startProgram(work, {"./ZelmActivities"}, programEnvironment);
    if (!waitFor(what, 60000, [] { return isShown(MainTitle); }))
        fail(what + ": the main window did not appear");
    if (!waitFor(what, 10000, [] { return xdrive::hasKeyboard(windowNamed(MainTitle)); }))
        fail(what + ": the main window did not get the keyboard");
}
} // namespace

void start(const fs::path &folder, const std::string &tag,
           const std::vector<std::pair<std::string, std::string>> &environment,
           const std::function<void(const fs::path &)> &prepare)
{
    if (!xdrive::connect())
        giveUp("no X server");
    if (wmName == "openbox") {
        windowManager = xdrive::startOpenbox();
        if (windowManager.pid == 0)
            giveUp("openbox did not start");
    }
    work = xdrive::copyFolder(folder, tag);
    if (!fs::exists(work / "ZelmActivities"))
        giveUp("no program in " + folder.string());
    // Written into the copy before the program starts, so that it reads the setting at startup.
    if (smaller)
        chooseSmallerDisplay();
    if (prepare)
        prepare(work);
    programEnvironment = environment;
    // Every key the check presses must find the keyboard where the user can see it.
    programEnvironment.emplace_back("ZELM_KEYBOARD_CHECK", "1");
    runProgram("start");
}

void restart(const std::string &what)
{
    program.stop();
    // The new run writes its log afresh; what the last one said stays read.
    logRead = 0;
    logPartial.clear();
    runProgram(what);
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

int finishRun()
{
    // Read before cleanUp, which removes the working copy and the log with it.
    const std::vector<std::string> bad = misfits();
    for (const std::string &line : bad)
        std::cerr << line << "\n";
    cleanUp();
    // Read from this process's environment, not from the environment given to the program.
    const char *check = std::getenv("ZELM_FIT_CHECK");
    if (bad.empty() || (check && std::string(check) == "list"))
        return 0;
    std::cerr << "FAIL " << runTag() << " texts that do not fit their controls, keys that found the keyboard astray, or menu items"
                 " asked for by names no item has, listed above\n";
    return 1;
}

void fail(const std::string &what)
{
    std::cerr << "FAIL " << runTag() << " " << what << "\n";
    if (!program.alive()) {
        // The program's status is only read here, once it is no longer alive.
        if (WIFSIGNALED(program.status))
            std::cerr << "the program died of signal " << WTERMSIG(program.status) << "; its last words:\n";
        else
            std::cerr << "the program ended with status " << WEXITSTATUS(program.status) << "; its last words:\n";
    } else {
        std::cerr << "shown:";
        for (const xdrive::Shown &s : shown())
            std::cerr << " [" << s.name << "]";
        std::cerr << "\n";
    }
    // lastWords and misfits read the log before cleanUp deletes it.
    std::cerr << lastWords();
    for (const std::string &line : misfits())
        std::cerr << line << "\n";
    cleanUp();
    std::exit(1);
}

bool waitFor(const std::string &what, int ms, const std::function<bool()> &ready)
{
    // The third callback checks the program while waiting; fail exits, so a dead program ends the
    // run instead of making waitFor return false.
    return xdrive::waitFor(ms, ready, [&] {
        if (!program.alive())
            fail(what + ": the program died");
    });
}

// Reopens the log on each call and reads only the bytes after logRead. Each complete line is
// appended, and an unfinished tail waits for the next call. A chunk "a\nb" adds "a" and keeps "b".
const std::vector<std::string> &readLog()
{
    std::ifstream log(work / "program.log", std::ios::binary);
    log.seekg(logRead);
    std::string chunk((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    logRead += std::streamoff(chunk.size());
    logPartial += chunk;
    std::size_t start = 0;
    for (std::size_t end; (end = logPartial.find('\n', start)) != std::string::npos; start = end + 1)
        logLines.push_back(logPartial.substr(start, end - start));
    logPartial.erase(0, start);
    return logLines;
}

std::size_t writtenControlMap(Window window, const std::string &form, const std::string &what)
{
    int x = 0, y = 0;
    Window child;
    // Point (3, 3) inside the window, in root coordinates, is where the middle button is pressed.
    XTranslateCoordinates(xdrive::dpy, window, xdrive::root, 3, 3, &x, &y, &child);
    // Taken before the press, so an older map of the same form earlier in the log cannot satisfy
    // the wait.
    const std::size_t from = readLog().size();
    xdrive::clickOnScreen(x, y, 2);
    const std::string end = "control-map-end " + form;
    if (!waitFor(what, 5000, [&] {
            const std::vector<std::string> &lines = readLog();
            // The end marker must be a whole line, exactly "control-map-end <form>".
            return std::find(lines.begin() + std::ptrdiff_t(from), lines.end(), end) != lines.end();
        }))
        fail(what + ": the program wrote no map of the window (is ZELM_CONTROL_MAP read?)");
    return from;
}

std::vector<std::string> words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::vector<std::string> misfits()
{
    std::vector<std::string> found;
    for (const std::string &line : readLog())
        if (line.rfind(Misfit, 0) == 0 || line.rfind(Astray, 0) == 0 || line.rfind(NoSuchItem, 0) == 0)
            found.push_back(line);
    return found;
}

std::vector<xdrive::Shown> shown() { return xdrive::shown(program.pid); }

Window windowNamed(const std::string &name)
{
    // The first shown window with exactly that title.
    for (const xdrive::Shown &s : shown())
        if (s.name == name)
            return s.id;
    return 0;
}

bool isShown(const std::string &name) { return windowNamed(name) != 0; }

const xdrive::Shown *other(const std::vector<xdrive::Shown> &all)
{
    // Gives the first window not titled as the main window; with several others shown, only that
    // one.
    for (const xdrive::Shown &s : all)
        if (s.name != MainTitle)
            return &s;
    return nullptr;
}

bool popupShown() { return xdrive::popupShown(program.pid); }

const xdrive::Entry &entryNamed(const std::string &label)
{
    // About is looked up first, then the menu entries; an unknown label ends with status 2 and no
    // cleanup.
    if (label == About.label)
        return About;
    for (const xdrive::Entry &e : xdrive::entries)
        if (label == e.label)
            return e;
    std::cerr << "no entry " << label << "\n";
    std::exit(2);
}

void expectHome(const std::string &what)
{
    if (!waitFor(what, 15000, [] { return isShown(MainTitle); }))
        fail(what + ": the main window did not come back");
    if (!waitFor(what, 5000, [] { return other(shown()) == nullptr; }))
        fail(what + ": the window stayed open");
    if (!waitFor(what, 5000, [] { return xdrive::hasKeyboard(windowNamed(MainTitle)); }))
        fail(what + ": the main window did not get the keyboard back");
}

xdrive::Shown open(const xdrive::Entry &e, const std::string &what, LoadingErrors errors)
{
    xdrive::key(e.menu, true);
    xdrive::key(e.item);
    xdrive::Shown window{0, {}};
    // An entry without an exit key is a dialog, which shows over the main window; an activity
    // counts as open only once the main window is hidden.
    const bool dialog = e.exitKey == 0;
    auto up = [&] {
        const std::vector<xdrive::Shown> all = shown();
        const xdrive::Shown *o = other(all);
        if (!o)
            return false;
        window = *o;
        // A Loading Error box counts as up at once, with window set to it; under
        // LoadingErrors::Fail, fail has already ended the run.
        if (o->name == LoadingError) {
            if (errors == LoadingErrors::Fail)
                fail(what + ": its data did not load");
            return true;
        }
        // An activity window takes the main window's place; a dialog comes over it.
        bool mainShown = false;
        for (const xdrive::Shown &s : all)
            mainShown = mainShown || s.name == MainTitle;
        return dialog || !mainShown;
    };
    if (!waitFor(what, 20000, up))
        fail(what + ": its window did not open");
    // Where its data does not load, each Loading Error box is closed; the window then opens
    // without the data or closes.
    for (int box = 0; box < 8 && window.name == LoadingError; ++box) {
        xdrive::key("Return");
        window = {0, {}};
        if (waitFor(what, 3000, [&] { return up() && window.name != LoadingError; }))
            break;
        // The wait ran out and no further Loading Error box showed, so the window closed after its
        // error.
        if (window.name != LoadingError) {
            expectHome(what + ", after its Loading Error");
            return {0, LoadingError};
        }
    }
    if (window.name == LoadingError)
        fail(what + ": Loading Error boxes kept coming");
    if (!waitFor(what, 5000, [&] { return xdrive::hasKeyboard(window.id); }))
        fail(what + ": its window [" + window.name + "] did not get the keyboard");
    return window;
}

void leave(const xdrive::Entry &e, const std::string &what)
{
    if (e.exitKey == 0) {
        xdrive::key("Escape");
    } else {
        // Activities are left by Options and then the exit key; the menu must show before that key
        // is pressed.
        xdrive::key("o", true);
        if (!waitFor(what, 3000, [] { return xdrive::menusShown(program.pid) > 0; }))
            fail(what + ": Alt+O opened no menu");
        xdrive::key(xdrive::keyName(e.exitKey));
    }
    expectHome(what + ", left");
}

std::vector<unsigned long> picture(Window w)
{
    std::vector<unsigned long> out;
    XWindowAttributes a;
    if (!XGetWindowAttributes(xdrive::dpy, w, &a))
        return out;
    // The whole window, read pixel by pixel, row by row, into one vector.
    XImage *image = XGetImage(xdrive::dpy, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return out;
    out.reserve(std::size_t(a.width) * std::size_t(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return out;
}

std::vector<unsigned long> settledPicture(Window w)
{
    std::vector<unsigned long> last = picture(w);
    // At most 40 looks 150 ms apart, about 6 seconds; a picture still changing by then is returned
    // as last seen.
    for (int i = 0; i < 40; ++i) {
        xdrive::pause(150);
        std::vector<unsigned long> now = picture(w);
        if (now == last)
            return now;
        last = std::move(now);
    }
    return last;
}

void settle() { settledPicture(xdrive::root); }

Window helpWindow()
{
    for (const xdrive::Shown &s : shown())
        if (s.name.rfind("Help", 0) == 0)
            return s.id;
    return 0;
}

void helpOpensAndCloses(const std::string &what)
{
    xdrive::key("F1");
    Window help = 0;
    // help keeps the window found here, so closing is checked by that window's id and not by its
    // title.
    if (!waitFor(what, 5000, [&] { return (help = helpWindow()) != 0 && xdrive::hasKeyboard(help); }))
        fail(what + ": F1 opened no help window with the keyboard");
    xdrive::key("Escape");
    if (!waitFor(what, 3000, [&] {
            const std::vector<xdrive::Shown> all = shown();
            return std::none_of(all.begin(), all.end(), [&](const xdrive::Shown &s) { return s.id == help; });
        }))
        fail(what + ": Esc did not close the help window");
}

} // namespace session
