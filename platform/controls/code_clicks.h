// Option buttons and check boxes set from code behave as the user's click would: when the state
// changes, the control raises its click once, through the same signal a click of the user
// raises, even while the control is disabled; when it already stands so, nothing runs.
#pragma once

class QAbstractButton;

namespace controls {

// Returns whether the click was raised.
bool setCheckedFromCode(QAbstractButton *button, bool on = true);

} // namespace controls
