// The keyboard keeper: where no window manager runs, the keyboard would go to no window when a box
// closes; the keeper gives it where a window manager would.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace forms {

// Watches the program's windows for what a window manager would do with the keyboard: a box
// (any modal window that is not a form) takes it when it shows, and hands it back when it
// closes, to the box under it or else to the active form, whose focused control has it again.
// Another window that is not a form (the help window) hands it back the same way when it closes
// while it has it; where no window manager runs, the keyboard would otherwise go to no window.
class KeyboardKeeper : public QObject {
public:
    static KeyboardKeeper &instance();

    void give(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;

    // A window of the program's that is neither a form nor a menu or tip over one.
    static bool isOtherWindow(QObject *o);

    static bool isBox(QObject *o);

    void handBack(QWidget *box);

    QPointer<QWindow> waiting_;
    QPointer<QWidget> lastActive_; // the window that last had the keyboard
};

} // namespace forms
