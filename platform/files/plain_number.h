// Whether a field or a stored value is a number written plainly, checked character by character
// (the settings and data readers ask it of every value they take as a number).
#pragma once

#include "platform/basic/basic.h"

#include <QString>

namespace files {

// The shape of a number in a text:
// - `blanks`: spaces, tabs, line and page breaks may stand before and after it (no other blank);
// - `sign`: a minus sign may stand before the digits;
// - `minDigits` to `maxDigits` digits 0 to 9 (no other digits);
// - `maxFraction` above 0: a point or a comma may follow, then 1 to `maxFraction` digits.
// A single line feed may end the text after the number in any shape.
struct NumberShape {
    bool blanks = false;
    bool sign = false;
    int minDigits = 1;
    int maxDigits = 1;
    int maxFraction = 0;
};

bool isPlainNumber(const QString &text, const NumberShape &shape);

// A stored colour: a decimal whole number that is a colour (0 to &HFFFFFF) or a system colour
// reference (&H80000000 to &H80000018, negative as a stored number); false for anything else.
bool parseStoredColor(const QString &text, rt::ColorNum *out);

} // namespace files
