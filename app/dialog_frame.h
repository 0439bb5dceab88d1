// What the small modal dialogs share: a fixed border, centring on the main window, and a plain
// body with a Close button for the dialogs whose content is still to come.
#pragma once

#include <QString>

namespace forms {
class Form;
}

namespace app {
// Centres the dialog on the main window's size, as the dialogs of the program do.
void centreOnMainWindow(forms::Form *dialog);
// A fixed dialog of the given size (twips) with a Close button that unloads it and answers Esc.
void buildPlainDialog(forms::Form *dialog, const QString &caption, double widthTwips, double heightTwips);
} // namespace app
