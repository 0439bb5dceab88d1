// Talk with the window manager: what the program's windows tell it beyond what Qt says for their
// flags (the title bar's boxes, a window the user may not move), the keyboard given as a window
// manager would give it where none runs, and a window state it forgot put back. Under X it is
// told through the X server (ZELM_WITH_XCB); elsewhere Qt's flags say all there is.
#pragma once

class QWidget;
class QWindow;

namespace forms {

enum class WindowState; // form.h

// A window whose title bar has neither a minimise nor a maximise box says so to the window manager
// before it shows. Qt says it in the Motif hints, which most window managers read; Openbox gives a
// dialog both boxes whatever those hints say, and leaves them off only a window of the toolbar kind
// (a torn-off toolbar, whose title bar has its close box alone): where it runs, such a window says
// it is of that kind first, before the kinds Qt names.
void tellTitleBarBoxes(QWidget *window);

// Gives a window the keyboard as a window manager would. Qt asks the window manager for it;
// where none runs, Qt sets the X input focus itself, but stamped with the time of the last event
// it heard, which the X server refuses if the focus has moved later than that (a closed window's
// focus falls back at the server's own time): there the runtime sets it as well, at the server's
// time, once the window is on the screen.
void setInputFocus(QWindow *window);

// From a show until the window is on the screen, its state is the one the program gave it.
class StatePutBack {
public:
    // The state the program gives the window.
    void give(WindowState state) { given_ = state; }
    WindowState given() const { return given_; }
    // A show: the window's state `now` is the program's, and the window is on its way.
    void expectArrival(const QWindow *handle, WindowState now);
    void noteExpose(bool exposed);
    // Whether the window is still on its way to the screen since its last show.
    bool arriving() const { return arrival_ != Arrival::OnScreen; }
    // Whether the window's state `now` is not the program's yet: it is to be put back.
    bool notTheProgramsYet(WindowState now) const;
    void owe() { owed_ = true; }
    // Whether the state owed is still to be put back; it is owed no longer.
    bool settle(WindowState now);

private:
    // Where a window just shown is on its way to the screen: still taken for exposed from before
    // its hide, on its way, or there.
    enum class Arrival { OnScreen, LeavingOld, Coming };
    Arrival arrival_ = Arrival::OnScreen;
    bool owed_ = false; // a state nobody chose is to be put back, even once on the screen
    WindowState given_{}; // the state the program gave the window (Normal until it gives one)
};

} // namespace forms
