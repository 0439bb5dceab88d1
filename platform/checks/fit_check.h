// The fit check: whether every caption the program shows fits the room its control gives it, in
// the fonts this machine really has. Switched on by the test harness (ZELM_FIT_CHECK=1 in the
// environment, or switchOn()); off, as for users, it costs nothing: no event filter is installed
// and the controls' setters return after one flag test.
//
// When a label, 3-D panel, command button, option or check button, frame, grid title row or
// status panel is shown, or its text, font or size changes, its text is measured with the
// control's own font at the next layout pass (just before it is painted, and before every
// designed pause) against its room: the word-wrapped height for captions that wrap, the width a
// grid's title cell has before it elides, the width and height of a one-line caption. An option,
// check or label caption whose text runs into another control beside it is told too. A control a
// frame holds must draw within the frame's border, touching none of its pixels (an option or check
// button by its mark and its caption's ink, as its style paints them); two options in one frame
// must not touch, and a caption beside the next option's mark must stand at least half as far
// again from it as from its own mark. A tool button that opens its menu draws the menu's arrow
// within itself: its caption keeps clear of the arrow by the arrow's width across, or by its
// height above. Each misfit is reported once with its window, control, text and the pixels it
// lacks (and the frame, or the other option).
//
// A caption is measured by its ink: blanks that pad it and the empty sides of its glyphs draw
// nothing. A label beside it is in the way with its ink, a control that fills its background and
// lies over it with the whole of itself.
//
// What is not measured, by rule: hidden controls and controls of no size, controls never seen
// (covered by controls that fill their backgrounds, or outside their window's area), the month
// calendar's own buttons but for the month's name against its menu's arrow, empty texts, a label
// showing a picture, a toolbar's buttons (their texts are tips), the data cells of a grid and text
// boxes (they scroll or elide what they hold by design), and a control that draws its own text
// scaled to its room (it says so with the property "zelmScalesText"). An '&' that leads to no
// control is told only in a label left to take its text as a caption: one set to plain text shows
// a file's or a user's text, '&' and all.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QTableWidget;
class QWidget;

namespace forms::fit {

struct Report {
    QString window;  // the window's name
    QString control; // the control's name
    QString text;
    QString what;    // "width", "height", "elided", "runs into <control>", "crosses the border of <frame>",
                     // "touches <option>", "too near <option>", "too near its own arrow" (needed and
                     // room: the clear pixels)
    int needed = 0;  // pixels
    int room = 0;    // pixels
    QString line() const;
};

// Whether the check is on: ZELM_FIT_CHECK set (and not "0") when the program started, or
// switchOn() called.
bool on();
void switchOn();
// Whether a misfit fails the test that finds it: always, unless ZELM_FIT_CHECK=list, with which the
// tests list what they find and go on (to see every misfit of a run at once).
bool strict();
// Where reports go; by default each is written to the standard error as one line starting with
// "text does not fit: ". A test collects them instead; nullptr restores the default.
void setReporter(std::function<void(const Report &)> reporter);
// Forgets which misfits were reported already, so that they are told again.
void forgetReported();
// A control's text, font or size changed: it is measured at the next layout pass.
void changed(QWidget *control);
// Measures every control waiting to be measured now.
void checkPending();
// Measures `control` at once and returns what does not fit (not reported).
QList<Report> measure(const QWidget *control);
// Measures every control shown under `root` at once and returns what does not fit.
QList<Report> measureAll(const QWidget *root);
// One line per report.
QString describe(const QList<Report> &reports);
// The width in pixels the text of `grid`'s cell at `row`, `column` needs before the grid elides it
// (0 for an empty cell). The data cells are not measured by the check; a window whose cells hold
// texts of its own can ask this of them.
int cellWidthNeeded(const QTableWidget *grid, int row, int column);

} // namespace forms::fit
