// The launching handlers of the main window's menu items: each sets the mode variables of its
// window, gives it its caption where one window serves several activities, and shows it.
#pragma once

namespace app {
// Puts every launching handler in the main window's table of menu items.
void registerLaunchers();
} // namespace app
