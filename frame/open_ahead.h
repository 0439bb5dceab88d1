// What the first open of a window would otherwise stop to fetch or build, made ready while the
// program waits at its main window: the wait pointer (its picture read from the pointer theme),
// the fonts the activity windows are designed with, at the size they show at on this screen (each
// new size loads a font of its own), each activity window's furniture (menus, toolbars, status
// bar), which it keeps from one load to the next, with the data files its load reads and a
// control of each kind only it uses, and the sound dialog's two file lists, with the program
// folder's listing.
// The work is done in small steps through the event loop, after the main window has first been
// drawn, so start-up is not longer and a key or click waits behind one step at most.
#pragma once

#include "platform/controls/elastic.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>

class QWidget;

namespace forms {
class Form;
}

namespace frame {

// An activity window, made on first reference.
using WindowReference = forms::Form &(*)();

struct WindowRow;

// An activity window and its row of the frame, which can be read without making the window.
struct OpenedWindow {
    WindowReference window;
    const WindowRow &(*row)();
};

// A font the activity windows' designs use; an empty family is the program's own face.
using DesignedFont = controls::ElasticResize::DesignFont;

// The designed fonts, the ones most windows share first.
const QList<DesignedFont> &designedFonts();


struct AheadStep {
    enum Kind { WaitPointer, Font, Picture, Furniture, FileList };
    Kind kind;
    QString family; // a font's face, empty: the program's own; a picture's bare name; a file list's pattern
    double points = 0;
    bool bold = false;
    QFont::StyleHint styleHint = QFont::AnyStyle;
    bool letters = false; // a font's measures of every printable ASCII letter too
    WindowReference window = nullptr; // the window whose furniture is built
};

// The steps, in order, for activity windows of `windowSizePx` (the main window's size, which
// they take) while elastic resizing is on or off: the wait pointer first, then each designed
// font at the size the windows show it at, with its letters' measures, the pictures of the
// windows' side toolbars, the furniture of each of `windows` in turn (with the data files its
// load reads, where they are kept, and the controls only it uses), then each designed font at its
// designed size; each font, picture and window once; last the sound
// dialog's two file lists, made and kept for its first open, with the folder listed for each.
QList<AheadStep> stepsAhead(bool elastic, const QSizeF &windowSizePx, const QList<OpenedWindow> &windows = {});

// The font a font step makes ready: as a control given the step's face, size and weight has it.
QFont aheadFont(const AheadStep &step);

// Runs the steps for `mainWindow` once it has been drawn the first time, one step per turn of
// the event loop; gone when done.
class OpenAhead : public QObject {
    Q_OBJECT
public:
    using Plan = QList<AheadStep> (*)();
    using Runner = void (*)(const AheadStep &);
    // Without a plan: the steps for the main window as it stands when drawn and for `windows`;
    // without a runner: each step done for real.
    explicit OpenAhead(QWidget *mainWindow, Plan plan = nullptr, Runner runner = nullptr,
                       const QList<OpenedWindow> &windows = {});
    static void run(const AheadStep &step);
    // From the main window's first paint to the first step.
    static constexpr int PauseMs = 100;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void next();

    QPointer<QWidget> main_;
    Plan plan_;
    Runner runner_;
    QList<OpenedWindow> windows_;
    QList<AheadStep> steps_;
    bool started_ = false;
};

// Sets the preparation going for the program's main window and its activity windows.
void prepareFirstOpens(const QList<OpenedWindow> &windows);

} // namespace frame
