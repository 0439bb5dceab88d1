// What the window system does to a window behind the program's back, as a test plays it.
#pragma once

#include <QObject>
#include <QResizeEvent>
#include <QSpontaneKeyEvent>
#include <QWidget>

// Moves the window (its frame's corner to the place's) and sizes it, and tells it so, as the window
// system does when a window manager lets go of a hidden window: the one that maximised a window
// gives it back its place and size from before, the window's state staying as it was.
inline void placedByWindowSystem(QWidget *window, const QRect &place)
{
    const QSize before = window->size();
    const Qt::WindowStates state = window->windowState();
    window->move(place.topLeft()); // which, done by a program, would end a maximised state
    window->resize(place.size());
    if (state != window->windowState())
        window->setWindowState(state);
    QResizeEvent told(window->size(), before);
    QSpontaneKeyEvent::setSpontaneous(&told);
    static_cast<QObject *>(window)->event(&told); // delivered as the window system's own
}
