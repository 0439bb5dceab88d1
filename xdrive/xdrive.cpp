#include "xdrive/xdrive.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace xdrive {

Display *dpy = nullptr;
Window root = 0;

namespace {

std::function<void(const XEvent &, Clock::time_point)> eventHook;

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

// Walks the mapped windows under `w` for the process's own: its top-level windows, or with `popups`
// its pop-ups (override-redirect: menus, tooltips). Each one found goes to `found` with its
// attributes, and what lies inside it is not walked.
void walkOwn(Window w, pid_t pid, bool popups, const std::function<void(Window, const XWindowAttributes &)> &found)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, w, &attributes))
        return;
    if (w != root && attributes.map_state != IsViewable)
        return;
    if (bool(attributes.override_redirect) == popups && windowPid(w) == pid) {
        found(w, attributes);
        return;
    }
    Window r, parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(dpy, w, &r, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            walkOwn(children[i], pid, popups, found);
        if (children)
            XFree(children);
    }
}

bool isTooltip(Window w)
{
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool tooltip = false;
    if (XGetWindowProperty(dpy, w, atom("_NET_WM_WINDOW_TYPE"), 0, 16, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success && data && format == 32) {
        const Atom *types = reinterpret_cast<const Atom *>(data);
        for (unsigned long i = 0; i < count; ++i)
            tooltip = tooltip || types[i] == atom("_NET_WM_WINDOW_TYPE_TOOLTIP");
    }
    if (data)
        XFree(data);
    return tooltip;
}

} // namespace

bool connect()
{
    dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    XSetErrorHandler(ignoreErrors);
    root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask | PropertyChangeMask | FocusChangeMask);
    return true;
}

Atom atom(const char *name) { return XInternAtom(dpy, name, False); }

std::vector<long> longsProperty(Window w, Atom property)
{
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::vector<long> out;
    if (XGetWindowProperty(dpy, w, property, 0, 64, False, AnyPropertyType, &type, &format, &count, &after, &data)
            == Success
        && data && format == 32) {
        const long *items = reinterpret_cast<const long *>(data);
        out.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return out;
}

long cardinalProperty(Window w, Atom property)
{
    const std::vector<long> values = longsProperty(w, property);
    return values.size() == 1 ? values.front() : -1;
}

std::string windowName(Window w)
{
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, atom("_NET_WM_NAME"), 0, 1024, False, atom("UTF8_STRING"), &type, &format, &count,
                           &after, &data) == Success && data)
        name.assign(reinterpret_cast<char *>(data), count);
    if (data)
        XFree(data);
    return name;
}

long windowPid(Window w) { return cardinalProperty(w, atom("_NET_WM_PID")); }

std::vector<Shown> shown(pid_t pid)
{
    std::vector<Shown> out;
    walkOwn(root, pid, false, [&](Window w, const XWindowAttributes &) { out.push_back({w, windowName(w)}); });
    return out;
}

bool popupShown(pid_t pid) { return !popups(pid).empty(); }

int menusShown(pid_t pid)
{
    int menus = 0;
    for (const Popup &p : popups(pid))
        menus += isTooltip(p.id) ? 0 : 1;
    return menus;
}

std::vector<Popup> popups(pid_t pid)
{
    std::vector<Popup> out;
    walkOwn(root, pid, true, [&](Window w, const XWindowAttributes &a) { out.push_back({w, a.width, a.height}); });
    return out;
}

bool hasKeyboard(Window w)
{
    Window focus;
    int revert;
    XGetInputFocus(dpy, &focus, &revert);
    for (int depth = 0; focus > PointerRoot && depth < 32; ++depth) {
        if (focus == w)
            return true;
        Window r, parent, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(dpy, focus, &r, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

void setEventHook(std::function<void(const XEvent &, Clock::time_point)> hook) { eventHook = std::move(hook); }

bool waitFor(int ms, const std::function<bool()> &ready, const std::function<void()> &eachRound)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (eventHook)
                eventHook(event, Clock::now());
        }
        if (eachRound)
            eachRound();
        if (ready())
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tv{0, long(std::min<long long>(left, 20000))};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
}

void pause(int ms) { usleep(useconds_t(ms) * 1000); }

void sendKey(const char *name, bool withAlt)
{
    const KeyCode alt = XKeysymToKeycode(dpy, XK_Alt_L);
    const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(name));
    if (!code) {
        std::cerr << "no key " << name << "\n";
        return;
    }
    // A quick hand lets Alt go before the key it held it for: the program must take that as the
    // key pressed with Alt, not as Alt pressed alone.
    if (withAlt)
        XTestFakeKeyEvent(dpy, alt, True, 0);
    XTestFakeKeyEvent(dpy, code, True, 0);
    if (withAlt)
        XTestFakeKeyEvent(dpy, alt, False, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XSync(dpy, False);
}

void key(const char *name, bool withAlt)
{
    sendKey(name, withAlt);
    pause(15);
}

const char *keyName(char c)
{
    static char buffer[2];
    buffer[0] = c;
    buffer[1] = 0;
    return buffer;
}

void click(Window w, int x, int y)
{
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(dpy, w, root, x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rx, ry, 0);
    XSync(dpy, False);
    pause(30);
    XTestFakeButtonEvent(dpy, 1, True, 0);
    XTestFakeButtonEvent(dpy, 1, False, 0);
    XSync(dpy, False);
}

void clickOnScreen(int x, int y, unsigned int button)
{
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, 0);
    XSync(dpy, False);
    pause(30);
    XTestFakeButtonEvent(dpy, button, True, 0);
    XTestFakeButtonEvent(dpy, button, False, 0);
    XSync(dpy, False);
}

bool Child::alive()
{
    if (dead)
        return false;
    if (pid <= 0)
        return true;
    int s = 0;
    if (waitpid(pid, &s, WNOHANG) == pid) {
        dead = true;
        status = s;
        return false;
    }
    return true;
}

void Child::stop()
{
    if (pid > 0 && alive()) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        dead = true;
    }
}

Child startOpenbox()
{
    Child wm;
    wm.pid = fork();
    if (wm.pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("openbox", "openbox", "--sm-disable", (char *)nullptr);
        _exit(127);
    }
    const Atom check = atom("_NET_SUPPORTING_WM_CHECK");
    const bool up = waitFor(15000, [&] {
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(dpy, root, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data);
        if (data)
            XFree(data);
        return count == 1;
    });
    if (!up) {
        wm.stop();
        wm.pid = 0;
    }
    return wm;
}

fs::path copyFolder(const fs::path &from, const std::string &tag)
{
    const fs::path work = fs::temp_directory_path() / ("zelm-" + tag + "-" + std::to_string(getpid()));
    fs::create_directories(work);
    for (const auto &entry : fs::recursive_directory_iterator(from)) {
        const fs::path to = work / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(to);
        else if (entry.is_regular_file())
            fs::copy_file(entry.path(), to, fs::copy_options::overwrite_existing);
    }
    return work;
}

Child startProgram(const fs::path &folder, const std::vector<std::string> &command,
                   const std::vector<std::pair<std::string, std::string>> &environment, const std::string &logName)
{
    Child child;
    child.pid = fork();
    if (child.pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        const int log = open(logName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        for (const auto &[name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        std::vector<char *> argv;
        for (const std::string &part : command)
            argv.push_back(const_cast<char *>(part.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

} // namespace xdrive
