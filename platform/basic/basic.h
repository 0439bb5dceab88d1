// The number and text rules of the runtime the program was written for, in one place: Int and
// rounding into whole numbers, Str and Val, percentages, colour numbers and twips, and the few
// string helpers that keep ported code close to its original reading.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace rt {

// The carriage return that starts a new line in a caption or a message.
inline constexpr QChar CR{13};

// ---- numbers -------------------------------------------------------------------------------

// Int: rounds down (Int(-2.5) = -3).
double Int(double x);

// Storing a number into a 16- or 32-bit whole-number variable: halves round to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2). A number outside the type's range is
// clamped to it instead of overflowing; NaN gives 0.
qint16 CInt(double x);
qint32 CLng(double x);

// Str: a blank before a non-negative number, "-" before a negative one. Whole numbers (up to
// 15 digits) are written in full; other numbers with at most 7 significant digits, no trailing
// zeros, and no zero before the point (Str(0.5) = " .5"). Very large or very small numbers use
// the exponent form " 1.5E+20", " 1E-07".
QString Str(double x);

// Val: the number at the start of a text. Blanks, tabs and line feeds are skipped anywhere;
// then an optional sign, digits with at most one point, an optional exponent (E or D, with an
// optional sign). Reading stops at the first other character; a text without a number gives 0.
// "&H" (hex) and "&O" (octal) numbers read as 16-bit when they fit 16 bits ("&HFFFF" = -1) and
// as 32-bit otherwise ("&HFF0000" = 16711680), as the classic runtime reads them; more than
// 32 bits, or a decimal number too large for a double, gives 0.
double Val(const QString &text);

// Percentages as the activities show them: Int((part / whole + 0.005) * 100); 0 when whole is 0
// (or the result is not a number), clamped to the int range.
int percent(double part, double whole);

// ---- colours -------------------------------------------------------------------------------

// A colour number: &H00BBGGRR for a colour, or a negative number &H800000xx naming the system
// colour xx (a palette role).
using ColorNum = qint32;

// RGB: each part is clamped to 0..255.
ColorNum RGB(int r, int g, int b);

// The sixteen console colours 0..15; a number outside that range gives 0 (black).
ColorNum QBColor(int n);

// System colour numbers used by the windows.
constexpr ColorNum SysWindowBackground = ColorNum(0x80000005u);
constexpr ColorNum SysWindowText = ColorNum(0x80000008u);
constexpr ColorNum SysHighlight = ColorNum(0x8000000Du);
constexpr ColorNum SysHighlightText = ColorNum(0x8000000Eu);
constexpr ColorNum SysButtonFace = ColorNum(0x8000000Fu);
constexpr ColorNum SysButtonShadow = ColorNum(0x80000010u);
constexpr ColorNum SysButtonText = ColorNum(0x80000012u);
constexpr ColorNum SysButtonHighlight = ColorNum(0x80000014u);

// A colour number as a QColor. A negative number is a system colour read from the application's
// palette: 5 window background -> Base, 8 window text -> Text, 13 highlight -> Highlight,
// 14 highlight text -> HighlightedText, 15 button face -> Button, 16 button shadow -> Dark,
// 18 button text -> ButtonText, 20 button highlight -> Light, any other -> Window.
// For a positive number only the low 24 bits count.
QColor toQColor(ColorNum c);
ColorNum fromQColor(const QColor &c);

// How far apart two colours stand to the eye: the ratio of their relative luminances (each plus
// 0.05), from 1 (the same) to 21 (black on white), as the web's accessibility guidelines measure
// it.
double contrastRatio(const QColor &a, const QColor &b);
// The contrast a caption needs on what is painted behind it to be read: 3 : 1 and room to spare,
// so that a desktop's shading of a panel does not take a caption below 3 : 1.
constexpr double ReadableContrast = 3.5;
// The colour a caption is shown in on a system colour, `ground` being the colour painted behind
// it. The design writes its captions (white, yellow, black and the rest) for the system colours
// of its own desktop; where a caption does not read on this desktop's, it takes its own colour
// moved toward black on a light ground (toward white on a dark one) just as far as it needs to
// read. A caption in a system colour of its own keeps it: the desktop pairs its colours itself.
ColorNum captionColorOn(ColorNum caption, const QColor &ground);

// Numbers and numeric texts ("16711680", " &HFF ", "-2147483643") convert as storing them into a
// 32-bit variable does (fractions round halves to even); a number outside 32 bits, a text that is
// not wholly a number, a boolean or an empty value fails (false, *out untouched).
bool colorFromVariant(const QVariant &v, ColorNum *out);

// ---- twips ---------------------------------------------------------------------------------

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPixel = 15; // at 96 dpi

int twipsToPixels(double twips);
double pixelsToTwips(int px);
// A rectangle given in twips (left, top, width, height) in pixels.
QRect twipsRect(double left, double top, double width, double height);

// ---- strings -------------------------------------------------------------------------------
// Positions are 1-based as in the original code. A negative length or a start below 1 gives an
// empty text (the classic runtime would raise an error there and skip the statement).

QString Left(const QString &s, int n);
QString Right(const QString &s, int n);
QString Mid(const QString &s, int start);
QString Mid(const QString &s, int start, int length);
QString UCase(const QString &s);
// The trims remove blanks (character 32) only, never tabs or line breaks.
QString LTrim(const QString &s);
QString RTrim(const QString &s);
QString Trim(const QString &s);
// InStr: position (1-based) of `what` in `s` from `start`, 0 when absent; an empty `what`
// gives `start` when start <= s.size() + 1.
int InStr(const QString &s, const QString &what);
int InStr(int start, const QString &s, const QString &what);
QString Space(int n);

} // namespace rt
