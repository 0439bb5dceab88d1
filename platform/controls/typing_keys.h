#pragma once
// Keys on a box the user types a word into: a button that shows the word being typed and is
// pressed to hand it in.
#include <functional>

class QAbstractButton;
class QKeyEvent;

namespace controls {

// Whether Space presses the box (the word is handed in) or is typed into it as a blank.
enum class SpaceKey { Presses, Types };

// Enter presses the box (Space too where it presses), once however long the key is held;
// Backspace types code 8; a key that gives text, without Ctrl, Alt or Meta, types its first
// character. Tab, Backtab, Esc and any other key are not taken: the caller passes them on to
// the button. Returns whether the key was taken.
bool takeTypingKey(QAbstractButton &box, QKeyEvent *event, SpaceKey space, const std::function<void(int)> &typed);

// Space is handled at its press: its release must not press the box again. Returns whether the
// release was taken.
bool takeTypingKeyRelease(QKeyEvent *event);

} // namespace controls
