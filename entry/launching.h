// The launching handlers of the main window's menu items: each sets the mode variables of its
// window, gives it its caption where one window serves several activities, and shows it.
#pragma once

#include "frame/open_ahead.h"

#include <QList>

namespace app {
// Puts every launching handler in the main window's table of menu items, and tells the picture
// pop-up which activity's pictures have their caption panel.
void registerLaunchers();

// The pause before the humorous thoughts open: a count from 0 to 320000 with nothing else done
// meanwhile, so the program does not respond while it runs; it lasts as long as the counting
// takes on this machine. Gives the number the count reached.
int countHumorousPause();

// The windows the menu items open that are not dialogs, each once, in the menus' order.
QList<frame::OpenedWindow> openedWindows();
} // namespace app
