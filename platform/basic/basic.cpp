// The number and text rules of the original runtime (see basic.h).
#include "platform/basic/basic.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace rt {

// ---- numbers -------------------------------------------------------------------------------

double Int(double x)
{
    return std::floor(x);
}

namespace {

// Rounds to the nearest whole number, halves to the even neighbour, without depending on the
// floating-point rounding mode.
double roundHalfEven(double x)
{
    // Because d is compared with 0.5 directly, the result does not depend on the floating-point
    // rounding mode, and only an exact half reaches the tie rule below.
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5)
        return f + 1;
    if (d < 0.5)
        return f;
    // A tie takes whichever of f and f + 1 is even: 2.5 gives 2 and 3.5 gives 4. For -1.5,
    // fmod(-2, 2) is -0, which equals 0, so the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

template <typename T>
T roundInto(double x)
{
    if (std::isnan(x))
        return 0;
    constexpr double lo = std::numeric_limits<T>::min();
    constexpr double hi = std::numeric_limits<T>::max();
    // Clamping before the cast keeps infinities and huge values away from static_cast, where an
    // out-of-range conversion is undefined: CInt(40000) gives 32767.
    if (x <= lo)
        return std::numeric_limits<T>::min();
    if (x >= hi)
        return std::numeric_limits<T>::max();
    const double r = roundHalfEven(x);
    // Rounding can still land past a limit. 32767.5 is a tie whose even neighbour is 32768, and
    // that is clamped back to 32767.
    if (r <= lo)
        return std::numeric_limits<T>::min();
    if (r >= hi)
        return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

} // namespace

qint16 CInt(double x)
{
    return roundInto<qint16>(x);
}

qint32 CLng(double x)
{
    return roundInto<qint32>(x);
}

QString Str(double x)
{
    if (std::isnan(x))
        return QStringLiteral(" NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral(" Inf") : QStringLiteral("-Inf");
    const QString sign = x < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const double a = std::fabs(x);
    if (a == 0)
        return QStringLiteral(" 0");
    // Whole numbers below 1e15 are written through qint64 with every digit, so 123 gives " 123".
    if (a < 1e15 && a == std::floor(a))
        return sign + QString::number(static_cast<qint64>(a));

    // Seven significant digits: d.dddddde+XX.
    char buf[64];
    // snprintf does the rounding. 0.5 prints as 5.000000e-01, giving the digits "5000000" and the
    // exponent -1. Because a is finite and non-zero, the 'e' is always there.
    std::snprintf(buf, sizeof buf, "%.6e", a);
    const QString s = QString::fromLatin1(buf);
    const qsizetype ePos = s.indexOf(QLatin1Char('e'));
    QString digits = s.left(ePos);
    digits.remove(QLatin1Char('.'));
    const int exponent = s.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString body;
    // 1234.5678 prints as 1.234568e+03 and is written "1234.568". 0.000012345 becomes
    // ".000012345", with four zeros after the point. 12345678.5 has exponent 7 and takes the E
    // form, " 1.234568E+07".
    if (exponent >= -5 && exponent < 7) {
        if (exponent >= 0) {
            QString whole = digits.left(exponent + 1);
            // When the digits run out before the point, zeros fill the whole part. 1500000.25
            // prints as 1.500000e+06, leaving the digits "15", and is written " 1500000".
            while (whole.size() < exponent + 1)
                whole += QLatin1Char('0');
            const QString frac = digits.mid(exponent + 1);
            body = frac.isEmpty() ? whole : whole + QLatin1Char('.') + frac;
        } else {
            body = QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
    } else {
        body = digits.left(1);
        if (digits.size() > 1)
            body += QLatin1Char('.') + digits.mid(1);
        body += QLatin1Char('E');
        body += QLatin1Char(exponent < 0 ? '-' : '+');
        body += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    return sign + body;
}

double Val(const QString &text)
{
    // Blanks, tabs and line feeds do not count anywhere.
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t += c;
    }
    const qsizetype n = t.size();
    qsizetype i = 0;
    // at() answers 0 past the end, and 0 is no digit, sign, point or letter, so every scan below
    // stops at the end without a bounds check of its own.
    auto at = [&](qsizetype k) { return k < n ? t.at(k).unicode() : char16_t(0); };

    if (at(0) == u'&') {
        const char16_t kind = at(1);
        int base = 0;
        if (kind == u'H' || kind == u'h')
            base = 16;
        else if (kind == u'O' || kind == u'o')
            base = 8;
        else
            return 0;
        quint64 v = 0;
        bool any = false;
        for (i = 2; i < n; ++i) {
            const char16_t c = at(i);
            int d = -1;
            if (c >= u'0' && c <= u'9')
                d = c - u'0';
            else if (base == 16 && c >= u'a' && c <= u'f')
                d = c - u'a' + 10;
            else if (base == 16 && c >= u'A' && c <= u'F')
                d = c - u'A' + 10;
            if (d < 0 || d >= base)
                break;
            // v is checked after each digit, so before each multiply it is at most 0xFFFFFFFF and
            // v * 16 + 15 cannot wrap 64 bits.
            v = v * base + d;
            any = true;
            if (v > 0xFFFFFFFFull)
                return 0; // overflow
        }
        if (!any)
            return 0;
        // A value that fits 16 bits is reinterpreted as signed 16-bit, so "&HFFFF" (65535) gives
        // -1. A larger value is reinterpreted as signed 32-bit, so "&HFFFFFFFF" also gives -1.
        if (v <= 0xFFFF)
            return static_cast<qint16>(static_cast<quint16>(v));
        return static_cast<qint32>(static_cast<quint32>(v));
    }

    // The number is rebuilt in one fixed shape for the C locale to read. After stripping, " -1
    // 2.5e3x" becomes "-12.5e3x", num becomes "-12.5e3", and the result is -12500.
    QByteArray num;
    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            num += '-';
        ++i;
    }
    QByteArray intDigits, fracDigits;
    while (at(i) >= u'0' && at(i) <= u'9')
        intDigits += char(at(i++));
    if (at(i) == u'.') {
        ++i;
        while (at(i) >= u'0' && at(i) <= u'9')
            fracDigits += char(at(i++));
    }
    // A lone sign or point gives 0. A missing side of the point is filled with 0, so ".5" becomes
    // "0.5".
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return 0;
    num += intDigits.isEmpty() ? QByteArray("0") : intDigits;
    num += '.';
    num += fracDigits.isEmpty() ? QByteArray("0") : fracDigits;
    const char16_t e = at(i);
    if (e == u'e' || e == u'E' || e == u'd' || e == u'D') {
        qsizetype k = i + 1;
        QByteArray exp;
        if (at(k) == u'+' || at(k) == u'-') {
            if (at(k) == u'-')
                exp += '-';
            ++k;
        }
        QByteArray expDigits;
        while (at(k) >= u'0' && at(k) <= u'9')
            expDigits += char(at(k++));
        // An exponent letter without digits, as in "3E" or "3D+", is dropped and the mantissa
        // alone is read, giving 3.
        if (!expDigits.isEmpty())
            num += 'e' + exp + expDigits;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(QLatin1StringView(num), &ok);
    if (!ok || std::isinf(v) || std::isnan(v)) {
        // Underflow reads as zero; overflow gives no number.
        return 0;
    }
    return v;
}

int percent(double part, double whole)
{
    if (whole == 0)
        return 0;
    // Adding 0.005 before truncating rounds to the nearest whole percent: 1 of 3 gives Int(33.83)
    // = 33, and 2 of 3 gives Int(67.17) = 67.
    const double r = Int((part / whole + 0.005) * 100);
    if (std::isnan(r))
        return 0;
    if (r <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (r >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// ---- colours -------------------------------------------------------------------------------

ColorNum RGB(int r, int g, int b)
{
    r = qBound(0, r, 255);
    g = qBound(0, g, 255);
    b = qBound(0, b, 255);
    // Red goes in the low byte. The largest result is 0xFFFFFF, so an RGB colour is never negative
    // and never a system colour. RGB(300, -4, 16) gives 0x1000FF.
    return r | (g << 8) | (b << 16);
}

ColorNum QBColor(int n)
{
    static constexpr ColorNum table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (n < 0 || n > 15)
        return 0;
    return table[n];
}

QColor toQColor(ColorNum c)
{
    if (c >= 0)
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);

    QPalette::ColorRole role = QPalette::Window;
    // Only the low byte picks the role, so any negative number maps to some palette role, and an
    // unlisted one gets Window.
    switch (c & 0xFF) {
    case 5: role = QPalette::Base; break;
    case 8: role = QPalette::Text; break;
    case 13: role = QPalette::Highlight; break;
    case 14: role = QPalette::HighlightedText; break;
    case 15: role = QPalette::Button; break;
    case 16: role = QPalette::Dark; break;
    case 18: role = QPalette::ButtonText; break;
    case 20: role = QPalette::Light; break;
    default: break;
    }
    // Without a GUI application there is no platform palette to ask.
    const QPalette pal = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                             ? QGuiApplication::palette()
                             : QPalette();
    return pal.color(QPalette::Active, role);
}

namespace {
// A colour's relative luminance: its sRGB channels made linear and weighted as the eye sees them.
double luminance(const QColor &c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        // This is the sRGB transfer curve: a linear segment up to 0.04045 and a 2.4 power above
        // it. The weights below are the sRGB luminance coefficients.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}
} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorNum captionColorOn(ColorNum caption, const QColor &ground)
{
    if (caption < 0)
        return caption;
    const QColor given = toQColor(caption);
    if (contrastRatio(given, ground) >= ReadableContrast)
        return caption;
    // Toward whichever of black and white stands farther from the ground; the first step that
    // reads. Where not even that one does (a mid grey), it is the best there is.
    const int to = contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? 0 : 255;
    auto moved = [&](int step) {
        // Each channel moves step/255 of the way to the target, truncated toward zero. A channel
        // of 200 moving to black at step 51 becomes 200 - 10200 / 255 = 160.
        auto channel = [&](int c) { return c + (to - c) * step / 255; };
        return QColor(channel(given.red()), channel(given.green()), channel(given.blue()));
    };
    // The first readable step wins, so the caption moves as little as it must. Step 255 would be
    // the target itself, which the fallback returns.
    for (int step = 1; step < 255; ++step)
        if (contrastRatio(moved(step), ground) >= ReadableContrast)
            return fromQColor(moved(step));
    return RGB(to, to, to);
}

ColorNum fromQColor(const QColor &c)
{
    // toRgb lets a colour given in any spec yield red, green and blue. The result is never
    // negative, so a palette colour comes back as a plain colour number.
    const QColor rgb = c.toRgb();
    return RGB(rgb.red(), rgb.green(), rgb.blue());
}

namespace {

// A text that is a number as a whole: blanks around it, an optional sign, digits with at most
// one point and an optional exponent, or an "&H"/"&O" number.
bool isNumericText(const QString &text)
{
    // Unlike Val, this trims whitespace only at the ends and refuses it inside, so "1 2" is not
    // numeric, though Val reads it as 12.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const qsizetype n = t.size();
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    qsizetype i = 0;
    if (t.at(0) == QLatin1Char('&')) {
        if (n < 3)
            return false;
        const QChar k = t.at(1).toUpper();
        for (i = 2; i < n; ++i) {
            const QChar c = t.at(i);
            const bool ok = k == QLatin1Char('H')
                                ? (isDigit(c) || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')))
                                : (k == QLatin1Char('O') && c >= QLatin1Char('0') && c <= QLatin1Char('7'));
            if (!ok)
                return false;
        }
        return true;
    }
    if (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))
        ++i;
    bool digits = false;
    while (i < n && isDigit(t.at(i))) {
        ++i;
        digits = true;
    }
    if (i < n && t.at(i) == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(t.at(i))) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return false;
    // Here an exponent letter must be followed by digits, so "3E" is refused where Val would read
    // 3.
    if (i < n && QStringLiteral("eEdD").contains(t.at(i))) {
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            ++i;
        bool expDigits = false;
        while (i < n && isDigit(t.at(i))) {
            ++i;
            expDigits = true;
        }
        if (!expDigits)
            return false;
    }
    return i == n;
}

} // namespace

bool colorFromVariant(const QVariant &v, ColorNum *out)
{
    double d = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        d = v.toDouble();
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString s = v.toString();
        // Val reads a prefix and answers 0 for no number, so the whole text is checked first.
        // "12abc" fails instead of giving 12.
        if (!isNumericText(s))
            return false;
        d = Val(s);
        break;
    }
    default:
        return false;
    }
    if (std::isnan(d))
        return false;
    const double r = roundHalfEven(d);
    // Unlike CLng, an out-of-range value fails rather than clamps: 2147483647.5 ties to the even
    // 2147483648 and is refused.
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        return false;
    if (out)
        *out = static_cast<ColorNum>(r);
    return true;
}

// ---- twips ---------------------------------------------------------------------------------

int twipsToPixels(double twips)
{
    const double px = twips / TwipsPerPixel;
    if (std::isnan(px))
        return 0;
    // Clamping before lround keeps infinities out of it. lround rounds halves away from zero, so
    // 22.5 twips (1.5 pixels) give 2.
    constexpr double lim = 1 << 24; // far beyond any screen, far inside int
    return static_cast<int>(std::lround(qBound(-lim, px, lim)));
}

double pixelsToTwips(int px)
{
    return double(px) * TwipsPerPixel;
}

QRect twipsRect(double left, double top, double width, double height)
{
    // Each value is converted on its own, so the right edge can differ from converting left +
    // width. Left 7 and width 16 give 0 and 1, while 23 twips would give 2.
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// ---- strings -------------------------------------------------------------------------------

QString Left(const QString &s, int n)
{
    // The guard is needed because QString::left with a negative count returns the whole string.
    return n <= 0 ? QString() : s.left(n);
}

QString Right(const QString &s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

QString Mid(const QString &s, int start)
{
    return start < 1 ? QString() : s.mid(start - 1);
}

QString Mid(const QString &s, int start, int length)
{
    if (start < 1 || length <= 0 || start - 1 >= s.size())
        return QString();
    return s.mid(start - 1, length);
}

QString UCase(const QString &s)
{
    return s.toUpper();
}

QString LTrim(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString &s)
{
    return LTrim(RTrim(s));
}

int InStr(const QString &s, const QString &what)
{
    return InStr(1, s, what);
}

int InStr(int start, const QString &s, const QString &what)
{
    // An empty s answers 0 before the empty-what rule applies, so InStr(1, "", "") is 0.
    if (start < 1 || s.isEmpty())
        return 0;
    if (what.isEmpty())
        return start <= s.size() + 1 ? start : 0;
    if (start > s.size())
        return 0;
    // indexOf answers -1 when the text is absent, and adding 1 turns that into 0. InStr(3,
    // "abcabc", "bc") searches from index 2, finds 4 and gives 5.
    return static_cast<int>(s.indexOf(what, start - 1) + 1);
}

QString Space(int n)
{
    return n <= 0 ? QString() : QString(n, QLatin1Char(' '));
}

} // namespace rt
