// Passes through the message loop, and a window kept from being drawn meanwhile.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace forms {

// One pass through the message loop: pending repaints and input are handled, then control returns.
void doEvents();
// The same pass, but `window` is not drawn in it: its repaint, and the window system's word that
// it is to be shown again (where a menu over it has closed), wait for the next pass that does not
// leave them. For a window another one is about to cover and hide: they then go with it, and the
// window is drawn whole when it shows again.
void doEventsLeavingRepaint(QWidget *window);

// Keeps `window` from being drawn while it lives: its repaint requests, and the window system's
// word that part of it is to be shown again, are noted instead and made again when it ends, the
// window then shown again whole. A modal box shown meanwhile ends the hold at once: the window is
// drawn under it.
class RepaintHold : public QObject {
public:
    explicit RepaintHold(QWidget *window);
    ~RepaintHold() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    bool updateHeld_ = false;
    bool exposeHeld_ = false;
    bool released_ = false;
};

} // namespace forms
