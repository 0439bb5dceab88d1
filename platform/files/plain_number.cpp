/*
 * Checks a text against a NumberShape by walking one index from the front while an end index drops
 * a final line feed and, if allowed, blanks. parseStoredColor runs that check before converting
 * the value and testing its range.
 */
#include "platform/files/plain_number.h"

#include <limits>

namespace files {

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\v' || u == '\f' || u == '\r';
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

} // namespace

bool isPlainNumber(const QString &text, const NumberShape &shape)
{
    qsizetype end = text.size();
    // The line feed is dropped before blanks are trimmed, so with blanks off "12\n" passes but "12
    // \n" does not.
    if (end > 0 && text.at(end - 1) == QLatin1Char('\n'))
        --end;
    qsizetype i = 0;
    if (shape.blanks) {
        while (i < end && isBlank(text.at(i)))
            ++i;
        while (end > i && isBlank(text.at(end - 1)))
            --end;
    }
    if (shape.sign && i < end && text.at(i) == QLatin1Char('-'))
        ++i;
    const auto digitsFrom = [&](qsizetype from) {
        qsizetype j = from;
        while (j < end && isDigit(text.at(j)))
            ++j;
        return j - from;
    };
    const qsizetype whole = digitsFrom(i);
    if (whole < shape.minDigits || whole > shape.maxDigits)
        return false;
    i += whole;
    if (i < end && shape.maxFraction > 0 && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(','))) {
        const qsizetype fraction = digitsFrom(i + 1);
        // A separator must be followed by digits: with maxFraction 2, both "3." and "3.456" fail
        // while "3,45" passes.
        if (fraction < 1 || fraction > shape.maxFraction)
            return false;
        i += 1 + fraction;
    }
    return i == end;
}

bool parseStoredColor(const QString &text, rt::ColorNum *out)
{
    if (!isPlainNumber(text, {.sign = true, .minDigits = 1, .maxDigits = 11}))
        return false;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return false;
    const auto bits = quint32(qint32(value));
    const bool color = value >= 0 && value <= 0xFFFFFF;
    // A system reference has 80000000 in its upper bits and at most 18 in its low byte; for
    // example, stored -2147483646 has bits 0x80000002.
    const bool system = (bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFFu) <= 0x18u;
    if (!color && !system)
        return false;
    *out = rt::ColorNum(value);
    return true;
}

} // namespace files
