// The style's standard pictures (the extension buttons of every toolbar and menu bar, the message
// boxes' icons) are made once a run and shared: the style itself makes them anew, searching the
// icon themes and decoding its own pictures, at every ask. A calendar's month arrows are plain
// arrows drawn by the program, with no search at all.
#pragma once

namespace forms {

// Puts the sharing in front of the application's style, once; it draws exactly as the style.
void shareStandardIcons();

} // namespace forms
