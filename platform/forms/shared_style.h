// The program's style: the desktop's, with two differences. A menu-bar title the keyboard is on is
// shown lit while its menu is closed too, as the desktop shows it. The style's standard pictures
// (the extension buttons of every toolbar and menu bar, the message boxes' icons) are made once a
// run and shared: the style itself makes them anew, searching the
// icon themes and decoding its own pictures, at every ask. A calendar's month arrows are plain
// arrows drawn by the program, with no search at all; the extension buttons' pictures are read
// from the style's own files by the PNG reader alone, with none of the system's image plug-ins.
#pragma once

#include <QIcon>

namespace forms {

// Puts the program's style in front of the application's, once.
void installProgramStyle();

// The extension button's picture of a horizontal or vertical bar, as the Fusion style makes it;
// a null icon where the style's picture files are not there.
QIcon extensionPicture(bool horizontal, bool rightToLeft);

} // namespace forms
