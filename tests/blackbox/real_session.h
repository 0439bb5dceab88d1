// One run of the real program under an X server, as the checks that drive it from outside share
// it: the window manager and the program started in a copy of the program folder, the program's
// log read as it grows, waits that fail at once when the program dies, a failure's report, and the
// steps every check takes through the main window's menus (open an entry's window, leave it, see
// the main window back alone with the keyboard). One run a process: the run's state lives here.
#pragma once

#include "xdrive/menu_entries.h"
#include "xdrive/xdrive.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace session {

extern const std::string MainTitle;
// A window whose data cannot be read says so in a box of this title and closes.
extern const std::string LoadingError;
// The Help menu's About box, reached as the menu entries are but not one of them.
extern const xdrive::Entry About;

extern xdrive::Child program;
// The window manager the run is under ("none" or "openbox"), and whether the program starts in its
// smaller screen display.
extern std::string wmName;
extern bool smaller;
// The copy of the program folder the program runs in.
extern std::filesystem::path work;

// "[openbox, smaller]": the window manager and the display, for the run's report lines.
std::string runTag();

// The words every check takes first: <program folder> <none|openbox> [smaller]. Sets wmName and
// smaller and returns the folder and the words after them; with too few words prints the usage,
// `rest` being how the check's own words go, and ends the run.
struct Arguments {
    std::filesystem::path folder;
    std::vector<std::string> rest;
};
Arguments readArguments(int argc, char **argv, const std::string &rest);

// Connects to the X server, starts the window manager, and the program in a copy (named with
// `tag`) of `folder` with the environment given, and waits for its main window to show with the
// keyboard. `prepare`, if given, changes the copy first. Anything that does not come ends the run.
void start(const std::filesystem::path &folder, const std::string &tag,
           const std::vector<std::pair<std::string, std::string>> &environment,
           const std::function<void(const std::filesystem::path &)> &prepare = {});
// Ends the program and starts it again in the same folder, with the same environment, as its user
// starts it the next time; waits for its main window with the keyboard as start does.
void restart(const std::string &what);
// Writes `text` into record `record` (from 1) of a settings file of records `recordLength` long in
// the program's folder, as the program writes them: its length in two bytes, then its characters.
void writeRecord(const std::string &file, int recordLength, int record, const std::string &text);
// Stops the program and the window manager and removes the copy of the folder.
void cleanUp();
// Ends a run that went through: lists the captions the program found not to fit, cleans up, and
// gives the run's exit status, 1 where a caption did not fit (unless ZELM_FIT_CHECK is "list").
int finishRun();
// Reports the failure with what the program's state tells (how it ended, or what it shows; its
// last words; the captions that do not fit), cleans up and ends the run.
[[noreturn]] void fail(const std::string &what);
// Waits on the X server's events until `ready` holds, at most `ms` milliseconds; fails at once
// when the program dies. False when the deadline passed.
bool waitFor(const std::string &what, int ms, const std::function<bool()> &ready);

// The program's log, every line it has ended so far; read on from where the last call stopped.
const std::vector<std::string> &readLog();
// Has the program write the map of `form`'s window to its log (a middle-button press in the
// window, which opens nothing) and waits until the map has ended; fails if it never does. Gives
// where in the log the map begins.
std::size_t writtenControlMap(Window window, const std::string &form, const std::string &what);
// A line's words, as the program's log and control map write them: split at blanks.
std::vector<std::string> words(const std::string &line);

// The lines of the log that tell what the runtime's checks found: a caption that does not fit its
// control, a key that found the keyboard where the user cannot see it, a menu item asked for by a
// name no item of the window has.
std::vector<std::string> misfits();

std::vector<xdrive::Shown> shown();
// The shown window of that title; 0 when none.
Window windowNamed(const std::string &name);
bool isShown(const std::string &name);
// The one shown window other than the main window, if any.
const xdrive::Shown *other(const std::vector<xdrive::Shown> &all);
bool popupShown();
const xdrive::Entry &entryNamed(const std::string &label);

// The main window is shown alone and has the keyboard.
void expectHome(const std::string &what);

// What opening a window does when its data does not load: close each Loading Error box and go on
// (the window opens without the data, or closes), or fail.
enum class LoadingErrors { Close, Fail };
// Opens the entry by its menu keys; returns its window once it is shown with the keyboard. With
// LoadingErrors::Close, a window that closed after its Loading Error comes back as {0,
// LoadingError}, the main window home again.
xdrive::Shown open(const xdrive::Entry &e, const std::string &what, LoadingErrors errors = LoadingErrors::Close);
// Leaves the entry's window as its user does (Options > Exit, a dialog by Esc) and expects home.
void leave(const xdrive::Entry &e, const std::string &what);

// The window's picture as the X server has it; empty when it gives none.
std::vector<unsigned long> picture(Window w);
// Waits until the window's picture holds still (what a key started has been painted).
std::vector<unsigned long> settledPicture(Window w);
// Waits until the screen holds still.
void settle();

// The program's help window (its title begins "Help"); 0 where none shows.
Window helpWindow();
// F1 opens the window's help with the keyboard, and Esc closes it again; the run fails otherwise.
void helpOpensAndCloses(const std::string &what);

} // namespace session
