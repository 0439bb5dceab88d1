// Option buttons and check boxes set from code raise their click through the same signal a click
// of the user raises, once, even while the control is disabled: when their state changes, and,
// for the windows whose steps choose an option again to redo them, also when an option button
// is chosen that was chosen already.
#pragma once

class QAbstractButton;

namespace controls {

enum class CodeClick { WhenChanged, AlsoWhenChosenAgain };

// Returns whether the click was raised.
bool setCheckedFromCode(QAbstractButton *button, bool on = true, CodeClick when = CodeClick::WhenChanged);

// Chooses the option at index (from 0) of a group of option buttons from code, as
// setCheckedFromCode does; an index outside the group chooses nothing.
template <typename Group>
bool chooseFromCode(const Group &group, int index, CodeClick when = CodeClick::WhenChanged)
{
    if (index < 0 || index >= int(group.size()))
        return false;
    return setCheckedFromCode(group[index].data(), true, when);
}

} // namespace controls
