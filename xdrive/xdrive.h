// Drives a program in a real X server from outside, as a user would: key presses and clicks sent
// by the XTest extension, the program's top-level windows and pop-ups found by its process id,
// and waits that sleep on the X server's events with a deadline (no spinning). Used by the
// real-X checks and by the benchmark; one connection, one root window per process.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace xdrive {

using Clock = std::chrono::steady_clock;

extern Display *dpy;
extern Window root;

// Opens the X server DISPLAY names and listens to its top-level windows' maps, unmaps, focus and
// property changes. False when there is no server.
bool connect();

Atom atom(const char *name);
long cardinalProperty(Window w, Atom property);
// The 32-bit items of a window's property of any type (a list of atoms, the Motif window manager's
// hints); empty when the window has none.
std::vector<long> longsProperty(Window w, Atom property);
std::string windowName(Window w);
// The process that owns a top-level window, by its _NET_WM_PID; -1 when it does not say.
long windowPid(Window w);

struct Shown {
    Window id;
    std::string name;
};

// The process's mapped top-level windows (menus and other pop-ups left out).
std::vector<Shown> shown(pid_t pid);
// Whether one of the process's pop-ups (a menu) is mapped.
bool popupShown(pid_t pid);
// The process's mapped pop-ups (an open menu and the menus dropped down from it), with their
// sizes in pixels.
struct Popup {
    Window id;
    int width;
    int height;
};
std::vector<Popup> popups(pid_t pid);
// How many of the process's menus are mapped (its other pop-ups, tooltips, left out).
int menusShown(pid_t pid);
// Whether the keyboard focus is on the window or a window inside it.
bool hasKeyboard(Window w);

// Called with every event the waits read, and the moment it was read; none by default.
void setEventHook(std::function<void(const XEvent &, Clock::time_point)> hook);

// Waits until `ready` holds, handling the X server's events as they come, at most `ms`
// milliseconds; `eachRound` runs before every look (a check that the program still lives, say).
// Wakes at the next event, or after 20 ms for what sends none (a focus change on a bare server,
// a new window name). False when the deadline passed.
bool waitFor(int ms, const std::function<bool()> &ready, const std::function<void()> &eachRound = {});

void pause(int ms);
// Presses and releases the key of the keysym `name` ("a", "Escape", "Return"), with Alt held if
// asked (Alt let go before the key, as a quick hand does); the server has it when this returns.
// No pause after it.
void sendKey(const char *name, bool withAlt = false);
// sendKey, then 15 ms for the program to take it, as a typing hand leaves between keys.
void key(const char *name, bool withAlt = false);
// A keysym name for one character.
const char *keyName(char c);
// Moves the pointer to the window's client point and clicks the first button.
void click(Window w, int x, int y);
// Moves the pointer to the screen's point and clicks the button (1 left, 2 middle, 3 right).
void clickOnScreen(int x, int y, unsigned int button);

// A child process started and ended by the driver.
struct Child {
    pid_t pid = 0;
    bool dead = false;
    int status = 0;
    // Reaps the child if it ended; false then.
    bool alive();
    // Asks it to end (SIGTERM) and reaps it.
    void stop();
};

// Starts openbox and waits for it to own the screen; pid 0 when it did not start.
Child startOpenbox();

// Copies every file of the program folder `from`, and of the folders in it (an installed program's
// lib/), into a fresh folder under the system's temporary folder, named with `tag` and this
// process's id, so that nothing is written into the build.
std::filesystem::path copyFolder(const std::filesystem::path &from, const std::string &tag);

// Starts `command` (run from `folder`, its output into `folder`/`logName`) with the X platform and
// the extra environment given; the child's first act is its chdir into `folder`.
Child startProgram(const std::filesystem::path &folder, const std::vector<std::string> &command,
                   const std::vector<std::pair<std::string, std::string>> &environment,
                   const std::string &logName = "program.log");

} // namespace xdrive
