// What happens between the process starting and the main window coming up.
#pragma once

namespace app {
// Installs the desktop services, makes the program folder current and shows the main window.
void startProgram();
} // namespace app
