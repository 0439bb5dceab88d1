// The keyboard check: whether the keyboard is somewhere the user can see it whenever a key comes.
// While a form is the program's active window, a key must reach a shown, enabled control of that
// form, the form itself, or its menu bar with a title lit; a key that would go to a hidden or
// disabled control, or to a menu bar that shows nothing lit, is reported with the window and the
// key before it. Switched on by the test harness (ZELM_KEYBOARD_CHECK=1 in the environment, or
// switchOn()); off, as for users, no event filter is installed.
#pragma once

#include <QString>
#include <functional>

namespace forms::keyboard {

struct Report {
    QString window;  // the window's name
    QString holder;  // what holds the keyboard: a control's name, or what it is
    QString lastKey; // the key before the one that found it astray ("Alt+S", "Escape")
    QString line() const;
};

// Whether the check is on: ZELM_KEYBOARD_CHECK set (and not "0") when the program started, or switchOn().
bool on();
void switchOn();
// Where reports go; by default each is written to the standard error as one line starting with
// "keyboard astray: ". A test collects them instead; nullptr restores the default.
void setReporter(std::function<void(const Report &)> reporter);
// Looks at where the keyboard is now, as the next key would find it; a report if it is astray.
void checkNow();

} // namespace forms::keyboard
