// The steps the screenshot checks share: letting the program draw, starting it, choosing the
// smaller display, clicking an option and saving a picture.
#pragma once

#include <QString>

class ProgramFixture;
class QWidget;

namespace screens {

// Lets the program run what is queued and the X server draw it: `rounds` times the events, then
// a wait of `waitMs`.
void settle(int rounds = 20, int waitMs = 25);

// Leaves the settings as a user does who chose the smaller display ("Yes" in its record).
void chooseSmallerDisplay(const ProgramFixture &fx);

// Whether the program starts as if its splash had been seen already, or with the splash first.
enum class Splash { Seen, First };

// Starts the program: its windows registered, the main window shown, exposed and settled. False
// when the main window never came up on the screen.
bool showMainWindow(Splash splash = Splash::Seen);

// The two rows of a check run at full screen and at the smaller display, in the bool column
// "smallerDisplay".
void addDisplayRows();

// What the picture names of the smaller display end with ("-smaller"); nothing at full screen.
QString displaySuffix(bool smallerDisplay);

// A click on an option button's mark, where a person clicks it.
void clickOption(QWidget *option);

// Saves a picture of the whole screen as `name`; a picture that could not be saved fails the test.
void shot(const QString &name);

} // namespace screens
