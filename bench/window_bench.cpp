// What the program costs a user beside a bare Qt program, measured from outside through a real
// X server. Both sides are separate processes driven by key events (XTest) through their main
// window's menus, the same keys for both, and timed by the X server's own events: from the item's
// key to the window's MapNotify, and again to the moment the process was last on the processor
// (the window drawn, the work after its map done), and from the Exit key back to the main
// window's MapNotify (a dialog: to its UnmapNotify). The bare side, bare_windows, links only Qt Widgets; its windows
// have the size and widget count of the program's, measured first in a survey run of the program
// (a library loaded into it for that run only counts the widgets of each window as it hides).
//
// Figures: start-up to the main window mapped (wall and processor time, the latter both from the
// process's accounts in clock ticks and from its live threads' run times; the splash's designed
// pause timed on its own from the splash's map to its unmap); each of the main window's menu
// entries opened the first time and again; resident memory (VmRSS, as top and ps show it) at the
// main menu and after tours of every window, its peak in the run (as /usr/bin/time -v gives it),
// and of it the process's own pages (anonymous and shared memory: what the program adds beside
// the libraries every Qt program maps); each window's processor time left idle; the whole growth
// of resident memory from the main menu and from the first tour to the last. The two sides take
// turns, run by run, and which goes first alternates. Humorous Thoughts' designed pause before
// its window (a count to 320000) is in its figures, and said so.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/window_bench [options]
//     --runs N      program/bare run pairs, alternated (default 2; 0: start-up only)
//     --tours T     tours of every window in each run (default 5; at least 3 for the memory rows)
//     --starts S    program/bare start-up pairs, alternated (default 5)
//     --idle SEC    seconds each window is left idle in the first run (default 3; 0: none)
//     --only LABEL  only this entry (repeatable), for a quick look
//     --folder DIR  the program folder (default: bin/ beside bench/)
//     --against DIR the other side is the program in DIR (as cmake --install leaves it), not the
//                   bare program: a build with a device taken out, say
//     --each        also print each start's and each open's figures as they come
//     --markdown F  also write the summary table to F
// The program runs in a copy of its folder, so nothing is written into the build.
#include "xdrive/menu_entries.h"
#include "xdrive/xdrive.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using xdrive::Clock;
using xdrive::Entry;

namespace {

const std::string ProgramMain = "Zelm Activities For Windows";
const std::string BareMain = "Bare Activities";
// Humorous Thoughts counts to 320000 on purpose before its window opens.
const std::string PausedEntry = "Humorous Thoughts";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// ---- the X server's events, kept with the moment they were read ----------------------------

struct Mapped {
    Window window;
    long pid;
    std::string name;
    bool popup;
    Clock::time_point at;
    double cpuMs; // the watched process's processor time when the event was read
};
struct Unmapped {
    Window window;
    Clock::time_point at;
    double cpuMs;
};
std::vector<Mapped> maps;
std::vector<Unmapped> unmaps;
pid_t watched = 0;

double cpuMs(pid_t pid);

void onEvent(const XEvent &event, Clock::time_point at)
{
    const double cpu = watched > 0 && (event.type == MapNotify || event.type == UnmapNotify) ? cpuMs(watched) : -1;
    if (event.type == MapNotify)
        maps.push_back({event.xmap.window, xdrive::windowPid(event.xmap.window), xdrive::windowName(event.xmap.window),
                        bool(event.xmap.override_redirect), at, cpu});
    else if (event.type == UnmapNotify)
        unmaps.push_back({event.xunmap.window, at, cpu});
    else if (event.type == DestroyNotify)
        unmaps.push_back({event.xdestroywindow.window, at, -1});
}

// ---- the process's accounts ------------------------------------------------------------------

// Processor time of all the process's threads, in milliseconds, to the nanosecond.
double cpuMs(pid_t pid)
{
    double total = 0;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *t = readdir(d)) {
            if (t->d_name[0] == '.')
                continue;
            std::ifstream in(dir + "/" + t->d_name + "/schedstat");
            double ns = 0;
            if (in >> ns)
                total += ns / 1e6;
        }
        closedir(d);
    }
    return total;
}

// Processor time from the process's own accounts (ended threads included), to the clock tick.
double cpuTicksMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atof(field.c_str());
        if (i == 15)
            stime = std::atof(field.c_str());
    }
    return (utime + stime) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The process's memory as /proc/PID/smaps_rollup counts it, in kB: resident (Rss), its
// proportional share (Pss), and the resident split into anonymous, file and shared-memory pages.
struct MemoryKb {
    long rss = -1, pss = -1, anon = -1, file = -1, shmem = -1;
};

MemoryKb memoryKb(pid_t pid)
{
    MemoryKb m;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(in, line);) {
        auto field = [&](const char *name, long *to) {
            if (line.rfind(name, 0) == 0)
                *to = std::atol(line.c_str() + std::strlen(name));
        };
        field("Rss:", &m.rss);
        field("Pss:", &m.pss);
        field("Pss_Anon:", &m.anon);
        field("Pss_File:", &m.file);
        field("Pss_Shmem:", &m.shmem);
    }
    return m;
}

// A field of /proc/PID/status in kB: VmRSS, resident memory as top and ps show it, or VmHWM, the
// most it has been, as /usr/bin/time -v gives it.
long statusKb(pid_t pid, const std::string &field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

long residentKb(pid_t pid) { return statusKb(pid, "VmRSS"); }

// The resident pages only this process has: its heap and other anonymous memory, and the shared
// memory it draws its windows in. The rest of the resident memory is pages of files, chiefly the
// libraries, which other programs that use the same libraries share.
long ownKb(pid_t pid)
{
    const MemoryKb m = memoryKb(pid);
    return m.anon >= 0 && m.shmem >= 0 ? m.anon + m.shmem : -1;
}

// Waits until the process has used under 2 ms of processor time in each of `quietSpells` 100 ms
// spells in a row, at most `limitMs`: what a window does after it appears (deferred work, a last
// repaint) is not counted to the next key.
void settle(pid_t pid, int quietSpells = 1, int limitMs = 1500)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    double before = cpuMs(pid);
    int quiet = 0;
    while (Clock::now() < deadline) {
        xdrive::waitFor(100, [] { return false; });
        const double now = cpuMs(pid);
        quiet = now - before < 2.0 ? quiet + 1 : 0;
        if (quiet >= quietSpells)
            return;
        before = now;
    }
}

struct Busy {
    Clock::time_point last; // when the process was last seen on the processor
    double cpuMs;           // its processor time then
};

// Watches the process every 5 ms until it has been off the processor for 150 ms (at most 3 s);
// returns when it was last on it. `since`, `cpuSince`: the last moment known busy and the
// processor time then; time used after them moves the moment on.
Busy lastBusy(pid_t pid, Clock::time_point since, double cpuSince)
{
    Busy b{since, cpuSince};
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    double seen = cpuSince;
    while (Clock::now() < deadline && Clock::now() - b.last < std::chrono::milliseconds(150)) {
        const double now = cpuMs(pid);
        if (now - seen > 0.05)
            b = {Clock::now(), now};
        seen = now;
        xdrive::waitFor(5, [] { return false; });
    }
    return b;
}

double median(std::vector<double> v)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return !(x >= 0); }), v.end());
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- one side's process ------------------------------------------------------------------------

struct Side {
    std::string name;              // "program" or "bare"
    std::string mainTitle;
    std::vector<std::string> command;
    std::vector<std::pair<std::string, std::string>> environment;
    fs::path folder;
};

struct Session {
    const Side *side = nullptr;
    xdrive::Child child;
    Window main = 0;
    Clock::time_point started;
    double startMs = -1;           // start to the main window mapped
    double startCpuMs = -1;        // processor time by then (the process's own accounts)
    double startThreadsCpuMs = -1; // the same from its threads' run times, to the nanosecond
    double splashMs = -1;          // the splash's map to its unmap
    double splashCpuMs = -1;       // processor time the process used meanwhile
};

[[noreturn]] void giveUp(const std::string &what)
{
    std::cerr << "window_bench: " << what << "\n";
    std::exit(1);
}

void require(Session &s, bool ok, const std::string &what)
{
    if (!ok) {
        s.child.stop();
        giveUp(s.side->name + ": " + what);
    }
}

Session start(const Side &side)
{
    Session s;
    s.side = &side;
    maps.clear();
    unmaps.clear();
    s.started = Clock::now();
    s.child = xdrive::startProgram(side.folder, side.command, side.environment, side.name + ".log");
    const pid_t pid = s.child.pid;
    watched = pid;
    const bool up = xdrive::waitFor(60000, [&] {
        for (const Mapped &m : maps)
            if (m.pid == pid && !m.popup && m.name == side.mainTitle) {
                if (s.main == 0) {
                    s.main = m.window;
                    s.startMs = ms(m.at - s.started);
                    s.startCpuMs = cpuTicksMs(pid);
                    s.startThreadsCpuMs = cpuMs(pid);
                }
                return true;
            }
        return false;
    }, [&] { require(s, s.child.alive(), "ended before its main window was shown"); });
    require(s, up, "its main window did not appear");
    // The splash: the first other window of the process mapped before the main window.
    for (const Mapped &m : maps)
        if (m.pid == pid && !m.popup && m.window != s.main) {
            // Window numbers come again in the next process of the same program: an unmap read
            // after the last process ended may name the splash's number before the splash shows.
            for (const Unmapped &u : unmaps)
                if (u.window == m.window && u.at >= m.at) {
                    s.splashMs = ms(u.at - m.at);
                    s.splashCpuMs = u.cpuMs - m.cpuMs;
                    break;
                }
            break;
        }
    require(s, xdrive::waitFor(10000, [&] { return xdrive::hasKeyboard(s.main); }),
            "its main window did not get the keyboard");
    return s;
}

struct Open {
    double openMs = -1;   // the item's key to the window's MapNotify
    double openCpuMs = -1;  // processor time from the key to the window mapped
    double readyMs = -1;    // from the key until the process was last busy (the window drawn, the work after the map done)
    double readyCpuMs = -1; // processor time meanwhile
    double backMs = -1;   // the Exit key to the main window's MapNotify (a dialog: its unmap)
    Window window = 0;
    std::string title;
};

// Presses Alt and the menu's key, waits for the menu to be shown, and returns then.
void openMenu(Session &s, const char *menuKey, const std::string &what)
{
    xdrive::sendKey(menuKey, true);
    require(s, xdrive::waitFor(5000, [&] { return xdrive::popupShown(s.child.pid); }), what + ": the menu did not open");
}

Open openAndLeave(Session &s, const Entry &e, double idleSeconds, double *idleCpuMs)
{
    const pid_t pid = s.child.pid;
    const std::string what = e.label;
    Open o;
    settle(pid);
    openMenu(s, e.menu, what);
    maps.clear();
    unmaps.clear();
    const double cpu0 = cpuMs(pid);
    const auto t0 = Clock::now();
    xdrive::sendKey(e.item);
    Clock::time_point mappedAt;
    const bool up = xdrive::waitFor(20000, [&] {
        for (const Mapped &m : maps)
            if (m.pid == pid && !m.popup && m.window != s.main) {
                if (o.window == 0) {
                    o.window = m.window;
                    o.title = m.name;
                    o.openMs = ms(m.at - t0);
                    o.openCpuMs = m.cpuMs - cpu0;
                    mappedAt = m.at;
                }
                return true;
            }
        return false;
    }, [&] { require(s, s.child.alive(), what + ": the process ended"); });
    require(s, up, what + ": its window did not open");
    require(s, o.title != "Loading Error", what + ": its data did not load");
    require(s, xdrive::waitFor(5000, [&] { return xdrive::hasKeyboard(o.window); }),
            what + ": its window did not get the keyboard");

    const Busy busy = lastBusy(pid, mappedAt, cpu0 + o.openCpuMs);
    o.readyMs = ms(busy.last - t0);
    o.readyCpuMs = busy.cpuMs - cpu0;
    settle(pid);
    if (idleSeconds > 0 && idleCpuMs) {
        const double before = cpuMs(pid);
        xdrive::waitFor(int(idleSeconds * 1000), [] { return false; });
        *idleCpuMs = cpuMs(pid) - before;
    }

    if (e.exitKey)
        openMenu(s, "o", what + ", Options");
    maps.clear();
    unmaps.clear();
    const auto t1 = Clock::now();
    xdrive::sendKey(e.exitKey ? xdrive::keyName(e.exitKey) : "Escape");
    const bool back = xdrive::waitFor(15000, [&] {
        if (e.exitKey) {
            for (const Mapped &m : maps)
                if (m.window == s.main) {
                    o.backMs = ms(m.at - t1);
                    return true;
                }
        } else {
            for (const Unmapped &u : unmaps)
                if (u.window == o.window) {
                    o.backMs = ms(u.at - t1);
                    return true;
                }
        }
        return false;
    }, [&] { require(s, s.child.alive(), what + ": the process ended on leaving"); });
    require(s, back, what + ": the main window did not come back");
    require(s, xdrive::waitFor(5000, [&] { return xdrive::hasKeyboard(s.main); }),
            what + ": the main window did not get the keyboard back");
    return o;
}

// ---- what is gathered --------------------------------------------------------------------------

struct PerEntry {
    std::vector<double> first, again, againCpu, back, idle;
    std::vector<double> firstCpu, againReadyCpu, firstReady, againReady;
};

struct Gathered {
    std::vector<double> startMs, startCpuMs, startThreadsCpuMs, splashMs, splashCpuMs;
    std::vector<double> startLessPauseMs; // start-up less the splash's time on the screen off the processor
    std::vector<PerEntry> entries;
    std::vector<double> rssMain, rssTour1, rssTour3;
    std::vector<double> ownMain, ownTour3; // of the resident memory, the process's own pages
    std::vector<double> peak;              // the largest resident memory of the run
    std::vector<std::vector<long>> rssByTour; // per run: at the main menu, then after each tour
};

std::vector<int> chosen;
// Each open's figures printed as they come (--each).
bool printEach = false;
// The other side's name in the report: the bare program, or another build of the program.
std::string otherName = "bare";

void tourRun(const Side &side, Gathered &g, int tours, double idleSeconds)
{
    Session s = start(side);
    const pid_t pid = s.child.pid;
    // The program pauses 100 ms after its main window's first paint before it makes ready for
    // first opens: a single quiet spell may fall in that pause, and the first key would come
    // while it makes them.
    settle(pid, 4, 3000);
    std::vector<long> rss{residentKb(pid)};
    g.rssMain.push_back(rss.back() / 1024.0);
    g.ownMain.push_back(ownKb(pid) / 1024.0);
    for (int tour = 1; tour <= tours; ++tour) {
        for (int i : chosen) {
            const Entry &e = xdrive::entries[i];
            double idle = -1;
            const Open o = openAndLeave(s, e, tour == 1 ? idleSeconds : 0, &idle);
            PerEntry &p = g.entries[std::size_t(i)];
            if (printEach)
                std::fprintf(stderr, "  open %s tour %d %s: %.2f ms to map, %.2f ms to idle, cpu %.2f ms to map\n",
                             side.name.c_str(), tour, e.label, o.openMs, o.readyMs, o.openCpuMs);
            if (tour == 1) {
                p.first.push_back(o.openMs);
                p.firstCpu.push_back(o.openCpuMs);
                p.firstReady.push_back(o.readyMs);
                if (idle >= 0)
                    p.idle.push_back(idle);
            } else {
                p.again.push_back(o.openMs);
                p.againCpu.push_back(o.openCpuMs);
                p.againReadyCpu.push_back(o.readyCpuMs);
                p.againReady.push_back(o.readyMs);
            }
            p.back.push_back(o.backMs);
        }
        settle(pid);
        rss.push_back(residentKb(pid));
        if (printEach) {
            const MemoryKb m = memoryKb(pid);
            std::fprintf(stderr, "  %s tour %d: rss %ld pss %ld pss_anon %ld pss_file %ld pss_shmem %ld kB\n",
                         side.name.c_str(), tour, m.rss, m.pss, m.anon, m.file, m.shmem);
        }
        if (tour == 1)
            g.rssTour1.push_back(rss.back() / 1024.0);
        if (tour == 3) {
            g.rssTour3.push_back(rss.back() / 1024.0);
            g.ownTour3.push_back(ownKb(pid) / 1024.0);
        }
        std::fprintf(stderr, "  %s tour %d: %.1f MB\n", side.name.c_str(), tour, rss.back() / 1024.0);
    }
    g.rssByTour.push_back(rss);
    g.peak.push_back(statusKb(pid, "VmHWM") / 1024.0);
    s.child.stop();
}

void startRun(const Side &side, Gathered &g)
{
    Session s = start(side);
    if (printEach)
        std::fprintf(stderr, "  start %s: %.2f ms, splash %.2f ms (cpu %.2f), cpu %.2f ms (threads)\n", side.name.c_str(),
                     s.startMs, s.splashMs, s.splashCpuMs, s.startThreadsCpuMs);
    g.startMs.push_back(s.startMs);
    g.startCpuMs.push_back(s.startCpuMs);
    g.startThreadsCpuMs.push_back(s.startThreadsCpuMs);
    if (s.splashMs >= 0) {
        g.splashMs.push_back(s.splashMs);
        g.splashCpuMs.push_back(s.splashCpuMs);
    }
    g.startLessPauseMs.push_back(s.splashMs >= 0 ? s.startMs - (s.splashMs - s.splashCpuMs) : s.startMs);
    s.child.stop();
}

// ---- the survey: each window's size and widget count, from the program ----------------------

struct Measure {
    int width = 0, height = 0, widgets = 0;
    std::string title;
};

std::vector<Measure> readSurvey(const fs::path &file, std::size_t from, std::size_t *lines)
{
    std::vector<Measure> out;
    std::ifstream in(file);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line); ++n) {
        if (n < from)
            continue;
        std::istringstream f(line);
        Measure m;
        f >> m.width >> m.height >> m.widgets;
        std::getline(f >> std::ws, m.title);
        out.push_back(m);
    }
    *lines = n;
    return out;
}

// Opens every chosen entry once in the program with the survey library loaded; writes the bare
// side's table and returns the measures (main window first, then per entry).
std::map<std::string, Measure> survey(const Side &program, const fs::path &library, const fs::path &table)
{
    Side surveyed = program;
    surveyed.name = "survey";
    const fs::path file = program.folder / "widget-survey.txt";
    fs::remove(file);
    surveyed.environment.push_back({"LD_PRELOAD", library.string()});
    // A program built with the address sanitizer wants its runtime first among the libraries
    // loaded; the survey library comes before it, which the sanitizer allows when told.
    const char *asan = std::getenv("ASAN_OPTIONS");
    surveyed.environment.push_back(
        {"ASAN_OPTIONS", std::string(asan && *asan ? asan + std::string(":") : std::string()) + "verify_asan_link_order=0"});
    surveyed.environment.push_back({"ZELM_WIDGET_SURVEY", file.string()});
    Session s = start(surveyed);
    std::map<std::string, Measure> out;
    std::size_t read = 0;
    for (int i : chosen) {
        const Open o = openAndLeave(s, xdrive::entries[i], 0, nullptr);
        std::size_t lines = 0;
        const std::vector<Measure> found = readSurvey(file, read, &lines);
        read = lines;
        for (const Measure &m : found) {
            if (m.title == ProgramMain && !out.count("main"))
                out["main"] = m;
            if (m.title == o.title)
                out[std::to_string(i)] = m;
        }
        if (!out.count(std::to_string(i))) {
            XWindowAttributes a;
            Measure m;
            m.title = o.title;
            if (XGetWindowAttributes(xdrive::dpy, o.window, &a)) {
                m.width = a.width;
                m.height = a.height;
            }
            m.widgets = 1;
            out[std::to_string(i)] = m;
            std::fprintf(stderr, "survey: no count for %s\n", xdrive::entries[i].label);
        }
    }
    // The main window hides for an activity window; if only dialogs were chosen it never did.
    if (!out.count("main")) {
        XWindowAttributes a;
        Measure m{800, 600, 1, ProgramMain};
        if (XGetWindowAttributes(xdrive::dpy, s.main, &a))
            m.width = a.width, m.height = a.height;
        out["main"] = m;
    }
    s.child.stop();
    std::ofstream t(table);
    for (const auto &[key, m] : out)
        t << key << " " << m.width << " " << m.height << " " << m.widgets << "\n";
    return out;
}

// ---- the report --------------------------------------------------------------------------------

std::string fixed(double v, int decimals = 1)
{
    if (!(v >= 0))
        return "-"; // no figure

    char b[64];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

std::string ratio(double a, double b) { return a >= 0 && b > 0 ? fixed(a / b, 2) : std::string("-"); }

struct Spread {
    double median = -1, low = -1, high = -1;
    std::string lowAt, highAt;
};

// The ratio program/bare per entry of one figure: its median over the entries and its range.
Spread spread(const Gathered &p, const Gathered &b, std::vector<double> PerEntry::*field)
{
    Spread s;
    std::vector<double> ratios;
    for (int i : chosen) {
        const double a = median(p.entries[std::size_t(i)].*field), c = median(b.entries[std::size_t(i)].*field);
        if (a < 0 || c <= 0)
            continue;
        const double r = a / c;
        ratios.push_back(r);
        if (s.low < 0 || r < s.low)
            s.low = r, s.lowAt = xdrive::entries[i].label;
        if (r > s.high)
            s.high = r, s.highAt = xdrive::entries[i].label;
    }
    s.median = median(ratios);
    return s;
}

std::vector<double> medians(const Gathered &g, std::vector<double> PerEntry::*field)
{
    std::vector<double> out;
    for (int i : chosen)
        out.push_back(median(g.entries[std::size_t(i)].*field));
    return out;
}

std::string range(const std::vector<double> &v)
{
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return v.empty() ? "-" : fixed(*lo, 0) + "-" + fixed(*hi, 0);
}

std::string load()
{
    std::ifstream in("/proc/loadavg");
    double one = 0;
    in >> one;
    return fixed(one, 1);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 2, tours = 5, starts = 5;
    double idleSeconds = 3;
    std::vector<std::string> only;
    fs::path folder = fs::canonical("/proc/self/exe").parent_path() / ".." / "bin";
    fs::path markdown, against;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--runs" && more)
            runs = std::max(0, std::atoi(argv[++i]));
        else if (a == "--tours" && more)
            tours = std::max(1, std::atoi(argv[++i]));
        else if (a == "--starts" && more)
            starts = std::max(0, std::atoi(argv[++i]));
        else if (a == "--idle" && more)
            idleSeconds = std::atof(argv[++i]);
        else if (a == "--only" && more)
            only.push_back(argv[++i]);
        else if (a == "--folder" && more)
            folder = argv[++i];
        else if (a == "--markdown" && more)
            markdown = argv[++i];
        else if (a == "--against" && more)
            against = argv[++i];
        else if (a == "--each")
            printEach = true;
        else {
            std::cerr << "usage: window_bench [--runs N] [--tours T] [--starts S] [--idle SEC] [--only LABEL]... "
                         "[--folder DIR] [--against DIR] [--each] [--markdown FILE]\n";
            return 2;
        }
    }
    for (int i = 0; i < xdrive::entryCount; ++i)
        if (only.empty() || std::find(only.begin(), only.end(), xdrive::entries[i].label) != only.end())
            chosen.push_back(i);
    if (chosen.empty())
        giveUp("no entry of that name");
    if (!xdrive::connect())
        giveUp("no X server (run it under xvfb-run)");
    xdrive::setEventHook(onEvent);

    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    const fs::path bare = here / "bare_windows";
    const fs::path library = here / "libwidget_survey.so";
    if (!fs::exists(folder / "ZelmActivities"))
        giveUp("no program in " + folder.string());
    const fs::path work = xdrive::copyFolder(folder, "bench");
    const fs::path table = work / "bare-table.txt";

    const Side program{"program", ProgramMain, {"./ZelmActivities"}, {}, work};
    // Against another build of the program (a device taken out, say) instead of the bare program.
    if (!against.empty() && !fs::exists(against / "ZelmActivities"))
        giveUp("no program in " + against.string());
    const fs::path otherWork = against.empty() ? fs::path() : xdrive::copyFolder(against, "against");
    otherName = against.empty() ? "bare" : "other";
    const Side bareSide = against.empty() ? Side{"bare", BareMain, {bare.string(), table.string()}, {}, work}
                                          : Side{"other", ProgramMain, {"./ZelmActivities"}, {}, otherWork};

    std::map<std::string, Measure> measures;
    if (against.empty()) {
        std::fprintf(stderr, "survey of the program's windows\n");
        measures = survey(program, library, table);
    } else {
        measures["main"] = Measure{0, 0, 0, ProgramMain};
    }

    Gathered p, b;
    p.entries.resize(std::size_t(xdrive::entryCount));
    b.entries.resize(std::size_t(xdrive::entryCount));
    const std::string loadBefore = load();
    // One start of each side first, not counted, so that both find their libraries in memory.
    if (starts > 0) {
        Gathered ignored;
        startRun(program, ignored);
        startRun(bareSide, ignored);
    }
    // Which side goes first changes from pair to pair: run against itself with the program side
    // always first, a build measured slower on that side, start-up and first opens alike.
    for (int i = 0; i < starts; ++i) {
        if (i % 2 == 0) {
            startRun(program, p);
            startRun(bareSide, b);
        } else {
            startRun(bareSide, b);
            startRun(program, p);
        }
    }
    for (int r = 0; r < runs; ++r) {
        std::fprintf(stderr, "run %d of %d\n", r + 1, runs);
        // The idle figures come from the first run of each side.
        const double idle = r == 0 ? idleSeconds : 0;
        if (r % 2 == 0) {
            tourRun(program, p, tours, idle);
            tourRun(bareSide, b, tours, idle);
        } else {
            tourRun(bareSide, b, tours, idle);
            tourRun(program, p, tours, idle);
        }
    }
    const std::string loadAfter = load();

    // Per window.
    if (runs > 0) {
        const char *on = otherName.c_str();
        std::printf("per window (medians in ms; first = first open in a run, again = later opens, both key to map; "
                    "drawn = an open again, key to the process idle; cpu = its processor time; back = to the main window; "
                    "idle = processor ms over %.0f s)\n",
                    idleSeconds);
        std::printf("%-32s %9s %5s | %7s %7s %5s | %7s %7s %5s | %7s %7s %5s | %7s %7s | %6s %6s | %6s %6s\n", "entry",
                    "size", "wdgts", "first", on, "x", "again", on, "x", "drawn", on, "x", "cpu", on, "back", on, "idle", on);
        for (int i : chosen) {
            const PerEntry &a = p.entries[std::size_t(i)], &c = b.entries[std::size_t(i)];
            const Measure m = measures.count(std::to_string(i)) ? measures.at(std::to_string(i)) : Measure{};
            const std::string size = std::to_string(m.width) + "x" + std::to_string(m.height);
            auto trio = [](const std::vector<double> &x, const std::vector<double> &y) {
                char out[64];
                std::snprintf(out, sizeof out, "%7s %7s %5s", fixed(median(x)).c_str(), fixed(median(y)).c_str(),
                              ratio(median(x), median(y)).c_str());
                return std::string(out);
            };
            std::printf("%-32s %9s %5d | %s | %s | %s | %7s %7s | %6s %6s | %6s %6s%s\n", xdrive::entries[i].label,
                        size.c_str(), m.widgets, trio(a.first, c.first).c_str(), trio(a.again, c.again).c_str(),
                        trio(a.againReady, c.againReady).c_str(), fixed(median(a.againReadyCpu)).c_str(),
                        fixed(median(c.againReadyCpu)).c_str(), fixed(median(a.back)).c_str(), fixed(median(c.back)).c_str(),
                        fixed(median(a.idle)).c_str(), fixed(median(c.idle)).c_str(),
                        xdrive::entries[i].label == PausedEntry ? "  (its designed pause, a count to 320000, included)" : "");
        }
    }

    // The summary table.
    std::ostringstream t;
    const Measure &mm = measures.at("main");
    const double ps = median(p.startMs), bs = median(b.startMs), splash = median(p.splashMs);
    t << "| figure | program | " << otherName << " | program / " << otherName << " |\n|---|---|---|---|\n";
    if (starts > 0) {
        const double pl = median(p.startLessPauseMs), bl = median(b.startLessPauseMs);
        t << "| start-up to the main window mapped, wall, the splash's pause included | " << fixed(ps, 0) << " ms | "
          << fixed(bs, 0) << " ms | " << ratio(ps, bs) << " |\n";
        t << "| the splash on the screen (its map to its unmap), of it on the processor | " << fixed(splash, 0)
          << " ms, " << fixed(median(p.splashCpuMs), 0) << " ms | | |\n";
        t << "| start-up, the splash's time off the processor taken out | " << fixed(pl, 0) << " ms | " << fixed(bl, 0)
          << " ms | " << ratio(pl, bl) << " |\n";
        t << "| start-up processor time | " << fixed(median(p.startCpuMs), 0) << " ms | " << fixed(median(b.startCpuMs), 0)
          << " ms | " << ratio(median(p.startCpuMs), median(b.startCpuMs)) << " |\n";
        t << "| start-up processor time of the threads still running, to the nanosecond | "
          << fixed(median(p.startThreadsCpuMs), 1) << " ms | " << fixed(median(b.startThreadsCpuMs), 1) << " ms | "
          << ratio(median(p.startThreadsCpuMs), median(b.startThreadsCpuMs)) << " |\n";
    }
    const int n = int(chosen.size());
    if (runs > 0) {
        auto row = [&](const std::string &name, std::vector<double> PerEntry::*field, const std::string &unit) {
            const Spread s = spread(p, b, field);
            t << "| " << name << " | " << fixed(median(medians(p, field)), 1) << unit << " (" << range(medians(p, field))
              << ") | " << fixed(median(medians(b, field)), 1) << unit << " (" << range(medians(b, field)) << ") | "
              << fixed(s.median, 2) << " (" << fixed(s.low, 2) << " " << s.lowAt << " to " << fixed(s.high, 2) << " "
              << s.highAt << ") |\n";
        };
        row("window open, first time, median of " + std::to_string(n) + " entries (range)", &PerEntry::first, " ms");
        row("window open again (range)", &PerEntry::again, " ms");
        row("window open and drawn, first time, key to the process idle (range)", &PerEntry::firstReady, " ms");
        row("window open and drawn again (range)", &PerEntry::againReady, " ms");
        row("processor time of an open again, key to map (range)", &PerEntry::againCpu, " ms");
        row("processor time of an open again, key to the process idle (range)", &PerEntry::againReadyCpu, " ms");
        row("back to the main window (range)", &PerEntry::back, " ms");
        auto memory = [&](const std::string &name, const std::vector<double> &a, const std::vector<double> &c) {
            t << "| resident memory " << name << " | " << fixed(median(a)) << " MB | " << fixed(median(c)) << " MB | "
              << ratio(median(a), median(c)) << " |\n";
        };
        memory("at the main menu", p.rssMain, b.rssMain);
        memory("after one tour of every window", p.rssTour1, b.rssTour1);
        if (tours >= 3)
            memory("after three tours", p.rssTour3, b.rssTour3);
        memory("at its peak in the run", p.peak, b.peak);
        auto own = [&](const std::string &name, const std::vector<double> &a, const std::vector<double> &c) {
            t << "| of the resident memory, the process's own pages (heap, window buffers) " << name << " | "
              << fixed(median(a)) << " MB | " << fixed(median(c)) << " MB | " << ratio(median(a), median(c)) << " |\n";
        };
        own("at the main menu", p.ownMain, b.ownMain);
        if (tours >= 3)
            own("after three tours", p.ownTour3, b.ownTour3);
        const std::vector<double> pi = medians(p, &PerEntry::idle), bi = medians(b, &PerEntry::idle);
        if (idleSeconds > 0)
            t << "| processor time of a window left idle " << fixed(idleSeconds, 0) << " s (range) | " << range(pi)
              << " ms | " << range(bi) << " ms | |\n";
        auto growth = [&](const Gathered &g) {
            // The whole growth, run by run: from the main menu and from the first tour to the last.
            std::string out;
            for (const std::vector<long> &r : g.rssByTour) {
                if (!out.empty())
                    out += "; ";
                out += fixed((r.back() - r.front()) / 1024.0) + " MB from the main menu, " +
                       fixed((r.back() - r[1]) / 1024.0) + " MB from tour 1 to tour " + std::to_string(r.size() - 1);
            }
            return out;
        };
        t << "| endurance: whole growth over " << tours << " tours, per run | " << growth(p) << " | " << growth(b)
          << " | |\n";
    }
    std::printf("\n%s", t.str().c_str());
    if (runs > 0) {
        std::printf("\nresident memory by tour (MB, main menu first):\n");
        for (const auto *g : {&p, &b})
            for (const std::vector<long> &r : g->rssByTour) {
                std::printf("  %-7s", g == &p ? "program" : otherName.c_str());
                for (long kb : r)
                    std::printf(" %.1f", kb / 1024.0);
                std::printf("\n");
            }
    }
    std::printf("\n%d start-up pairs, %d run pairs of %d tours, %d entries, alternated; main window %dx%d with %d "
                "widgets; bare windows from the program's survey; load average %s before, %s after; %ld cores\n",
                starts, runs, tours, n, mm.width, mm.height, mm.widgets, loadBefore.c_str(), loadAfter.c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("Humorous Thoughts' open includes its designed pause, a count to 320000.\n");
    if (!markdown.empty())
        std::ofstream(markdown) << t.str();
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!otherWork.empty())
        fs::remove_all(otherWork, ignored);
    return 0;
}
