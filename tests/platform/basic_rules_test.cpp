// The number and text rules of the original runtime: rounding, Str, Val, percentages, colour
// numbers and twips.
#include "platform/basic/basic.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <limits>

using namespace rt;

// Each private slot is a QtTest function. A slot ending in _data builds a table of named rows, and
// QtTest then runs its partner slot once per row, fetching each column by name and type.
class BasicRulesTest : public QObject {
    Q_OBJECT
private slots:
    void rounding_data();
    void rounding();
    void roundingLong_data();
    void roundingLong();
    void str_data();
    void str();
    void val_data();
    void val();
    void percent_data();
    void percent();
    void consoleColors();
    void rgb_data();
    void rgb();
    void systemColors_data();
    void systemColors();
    void colorNumbersFromVariants_data();
    void colorNumbersFromVariants();
    void contrastRatios_data();
    void contrastRatios();
    void captionsReadOnTheirPanels_data();
    void captionsReadOnTheirPanels();
    void twips();
    void stringHelpers();
};

// Int floors toward minus infinity (-2.4 gives -3, -0.5 gives -1) and passes large values through
// unchanged. CInt rounds halves to even (0.5 gives 0, 1.5 gives 2, 2.5 gives 2) and clamps to
// -32768..32767 instead of wrapping. So 32767.5, which would round to 32768, is held at 32767, and
// 1e300 also lands there.
void BasicRulesTest::rounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("intValue");
    QTest::addColumn<int>("cint");
    QTest::newRow("0.5") << 0.5 << 0.0 << 0;
    QTest::newRow("1.5") << 1.5 << 1.0 << 2;
    QTest::newRow("2.5") << 2.5 << 2.0 << 2;
    QTest::newRow("3.5") << 3.5 << 3.0 << 4;
    QTest::newRow("-0.5") << -0.5 << -1.0 << 0;
    QTest::newRow("-1.5") << -1.5 << -2.0 << -2;
    QTest::newRow("-2.5") << -2.5 << -3.0 << -2;
    QTest::newRow("2.6") << 2.6 << 2.0 << 3;
    QTest::newRow("-2.4") << -2.4 << -3.0 << -2;
    QTest::newRow("top") << 32767.4 << 32767.0 << 32767;
    QTest::newRow("top half rounds up past range") << 32767.5 << 32767.0 << 32767;
    QTest::newRow("above range") << 40000.0 << 40000.0 << 32767;
    QTest::newRow("below range") << -40000.0 << -40000.0 << -32768;
    QTest::newRow("bottom half") << -32768.5 << -32769.0 << -32768;
    QTest::newRow("huge") << 1e300 << 1e300 << 32767;
}

void BasicRulesTest::rounding()
{
    QFETCH(double, x);
    QFETCH(double, intValue);
    QFETCH(int, cint);
    QCOMPARE(Int(x), intValue);
    // CInt's result is cast to int so that both sides of QCOMPARE have the same type.
    QCOMPARE(int(CInt(x)), cint);
}

// CLng follows CInt's rules on the qint32 range: halves go to the even neighbour (-3.5 gives -4),
// values past either end clamp to the limit (3e9 gives max), and NaN gives 0. An eight-digit
// colour number passes through unchanged.
void BasicRulesTest::roundingLong_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint32>("clng");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("colour") << 16711680.0 << 16711680;
    QTest::newRow("top half") << 2147483647.5 << std::numeric_limits<qint32>::max();
    QTest::newRow("above range") << 3e9 << std::numeric_limits<qint32>::max();
    QTest::newRow("below range") << -3e9 << std::numeric_limits<qint32>::min();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void BasicRulesTest::roundingLong()
{
    QFETCH(double, x);
    QFETCH(qint32, clng);
    QCOMPARE(CLng(x), clng);
}

// Str puts a blank where the minus sign would go and drops the zero before the point (0.5 gives "
// .5"). Negative zero prints as " 0". It keeps seven significant digits, so 1/3 gives " .3333333"
// and 0.1+0.2 shows as " .3". Values too small or too big for seven digits use E with a two-digit
// exponent: 12345678.9 becomes " 1.234568E+07".
void BasicRulesTest::str_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::newRow("5") << 5.0 << " 5";
    QTest::newRow("0") << 0.0 << " 0";
    QTest::newRow("-0") << -0.0 << " 0";
    QTest::newRow("-7") << -7.0 << "-7";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
    QTest::newRow("0.5") << 0.5 << " .5";
    QTest::newRow("-0.5") << -0.5 << "-.5";
    QTest::newRow("font size") << 8.25 << " 8.25";
    QTest::newRow("colour, 8 digits") << 16711680.0 << " 16711680";
    // A negative system colour number prints in full, with no E form.
    QTest::newRow("system colour") << -2147483643.0 << "-2147483643";
    QTest::newRow("one third") << 1.0 / 3 << " .3333333";
    QTest::newRow("two thirds") << 2.0 / 3 << " .6666667";
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << " .3";
    QTest::newRow("seven digits") << 123.4567891 << " 123.4568";
    QTest::newRow("rounds to whole") << 2.00000001 << " 2";
    QTest::newRow("small") << 0.001 << " .001";
    QTest::newRow("tiny") << 1.5e-7 << " 1.5E-07";
    QTest::newRow("large fraction") << 12345678.9 << " 1.234568E+07";
    QTest::newRow("huge") << 1e20 << " 1E+20";
}

void BasicRulesTest::str()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(Str(x), text);
}

// Val reads the longest leading number and skips blanks, tabs and line feeds inside it, so " 1 2"
// gives 12. It stops at the first other character: "12abc" gives 12, "1,000" gives 1, and a second
// point also stops it. Text with no digits gives 0. E or D starts an exponent, and an exponent
// with no digits is ignored.
void BasicRulesTest::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("blanks inside") << " 1 2" << 12.0;
    QTest::newRow("tab and line feed") << "\t7\n5" << 75.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("sign then blanks") << "  -  4" << -4.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "1,000" << 1.0;
    QTest::newRow("exponent E") << "1.5E3" << 1500.0;
    QTest::newRow("exponent D") << "2d2" << 200.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    // Blanks are skipped, then A stops the scan, so the "- 55" after it is never read: 1995.
    QTest::newRow("year in details") << "1995   AGE - 55" << 1995.0;
    QTest::newRow("hex") << "&HFF" << 255.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    // &HFFFF reads as signed 16 bits, giving -1. Eight digits read as signed 32 bits, giving
    // -2147483643. More than eight digits give 0, as does a decimal that overflows, like 1e999.
    QTest::newRow("hex 16-bit is signed") << "&HFFFF" << -1.0;
    QTest::newRow("hex colour") << "&HFF0000" << 16711680.0;
    QTest::newRow("hex 32-bit is signed") << "&H80000005" << -2147483643.0;
    QTest::newRow("hex stops at other") << "&H1G" << 1.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("hex too long") << "&H1FFFFFFFF" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("overflow") << "1e999" << 0.0;
}

void BasicRulesTest::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(Val(text), value);
}

// percent turns part over whole into a whole-number percentage: 2 of 3 is 66.67 and gives 67. A
// zero whole gives 0 rather than dividing by zero.
void BasicRulesTest::percent_data()
{
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::addColumn<int>("result");
    QTest::newRow("7 of 20") << 7.0 << 20.0 << 35;
    QTest::newRow("1 of 3") << 1.0 << 3.0 << 33;
    QTest::newRow("2 of 3") << 2.0 << 3.0 << 67;
    // 1 of 200 is half a percent and must give 1, not 0.
    QTest::newRow("1 of 200") << 1.0 << 200.0 << 1;
    QTest::newRow("all") << 15.0 << 15.0 << 100;
    QTest::newRow("0 of 0") << 0.0 << 0.0 << 0;
    QTest::newRow("5 of 0") << 5.0 << 0.0 << 0;
    QTest::newRow("none") << 0.0 << 9.0 << 0;
}

void BasicRulesTest::percent()
{
    QFETCH(double, part);
    QFETCH(double, whole);
    QFETCH(int, result);
    QCOMPARE(rt::percent(part, whole), result);
}

// QBColor maps the sixteen console indices to colour numbers, and any index outside 0..15 gives 0.
void BasicRulesTest::consoleColors()
{
    const ColorNum expected[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int n = 0; n < 16; ++n)
        QCOMPARE(QBColor(n), expected[n]);
    QCOMPARE(QBColor(-1), 0);
    QCOMPARE(QBColor(16), 0);
    // Red is the low byte: console colour 12 (light red) is pure red on screen.
    QCOMPARE(toQColor(QBColor(12)), QColor(255, 0, 0));
    // Index 1's number, 0x800000, shows as dark blue because the high byte is blue.
    QCOMPARE(toQColor(QBColor(1)), QColor(0, 0, 128));
}

// RGB packs red into the low byte, green into the middle and blue into the high byte: (1, 2, 3)
// gives 0x030201. Channels outside 0..255 are clamped, so 300 becomes 0xFF and -5 becomes 0.
void BasicRulesTest::rgb_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<ColorNum>("number");
    QTest::newRow("red") << 255 << 0 << 0 << 0x0000FF;
    QTest::newRow("blue") << 0 << 0 << 255 << 0xFF0000;
    QTest::newRow("mixed") << 1 << 2 << 3 << 0x030201;
    QTest::newRow("clamped") << 300 << -5 << 128 << 0x8000FF;
}

void BasicRulesTest::rgb()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(ColorNum, number);
    QCOMPARE(RGB(r, g, b), number);
    // The round trip through QColor checks that toQColor and fromQColor agree on byte order.
    const QColor c = toQColor(number);
    QCOMPARE(fromQColor(c), number);
}

// Negative system colour numbers are read from roles of the application palette. A system number
// with no listed role, such as 0x80000001 here, falls back to QPalette::Window.
void BasicRulesTest::systemColors_data()
{
    QTest::addColumn<ColorNum>("number");
    QTest::addColumn<int>("role");
    QTest::newRow("window background") << SysWindowBackground << int(QPalette::Base);
    QTest::newRow("window text") << SysWindowText << int(QPalette::Text);
    QTest::newRow("highlight") << SysHighlight << int(QPalette::Highlight);
    QTest::newRow("highlight text") << SysHighlightText << int(QPalette::HighlightedText);
    QTest::newRow("button face") << SysButtonFace << int(QPalette::Button);
    QTest::newRow("button shadow") << SysButtonShadow << int(QPalette::Dark);
    QTest::newRow("button text") << SysButtonText << int(QPalette::ButtonText);
    QTest::newRow("button highlight") << SysButtonHighlight << int(QPalette::Light);
    QTest::newRow("other") << ColorNum(0x80000001u) << int(QPalette::Window);
}

void BasicRulesTest::systemColors()
{
    QFETCH(ColorNum, number);
    QFETCH(int, role);
    // System colour numbers have the top bit set, so as signed values they are negative.
    QVERIFY(number < 0);
    // A palette whose roles all differ, so that a wrong role shows.
    const QPalette saved = QGuiApplication::palette();
    QPalette pal;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        pal.setColor(QPalette::All, QPalette::ColorRole(r), QColor(10 + r, 100, 200));
    QGuiApplication::setPalette(pal);
    const QColor got = toQColor(number);
    // The saved palette goes back before the comparison, because a failing QCOMPARE returns at
    // once and would leave the test palette in place for later tests.
    QGuiApplication::setPalette(saved);
    // Each role r was given red 10 + r, so the red channel names the role that was read.
    QCOMPARE(got, QColor(10 + role, 100, 200));
}

// colorFromVariant accepts ints, doubles and text that is wholly a number, with blanks around it,
// &H hex or a negative system number. It rejects names such as "Default" and text with trailing
// letters ("12abc", which Val would read as 12). It also rejects empty or invalid variants, 3e9
// (beyond 32 bits) and booleans.
void BasicRulesTest::colorNumbersFromVariants_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<ColorNum>("number");
    QTest::newRow("int") << QVariant(16711680) << true << 0xFF0000;
    QTest::newRow("double") << QVariant(255.0) << true << 255;
    QTest::newRow("decimal text") << QVariant(QStringLiteral("16711680")) << true << 0xFF0000;
    QTest::newRow("text with blanks") << QVariant(QStringLiteral(" 255 ")) << true << 255;
    QTest::newRow("hex text") << QVariant(QStringLiteral("&HFF0000")) << true << 0xFF0000;
    QTest::newRow("system colour text") << QVariant(QStringLiteral("-2147483633")) << true
                                        << SysButtonFace;
    QTest::newRow("Default") << QVariant(QStringLiteral("Default")) << false << 0;
    QTest::newRow("Def") << QVariant(QStringLiteral("Def")) << false << 0;
    QTest::newRow("number then letters") << QVariant(QStringLiteral("12abc")) << false << 0;
    QTest::newRow("empty text") << QVariant(QString()) << false << 0;
    QTest::newRow("empty") << QVariant() << false << 0;
    QTest::newRow("too large") << QVariant(3e9) << false << 0;
    QTest::newRow("boolean") << QVariant(true) << false << 0;
}

void BasicRulesTest::colorNumbersFromVariants()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    QFETCH(ColorNum, number);
    // out starts at 12345 so the check can see that a rejected value leaves it untouched.
    ColorNum out = 12345;
    QCOMPARE(colorFromVariant(value, &out), ok);
    QCOMPARE(out, ok ? number : 12345);
}

// The order of the two colours does not matter, equal colours give 1 and black with white gives
// 21. Expected ratios are rounded to two places.
void BasicRulesTest::contrastRatios_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("black on white, the same") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("one colour") << QColor(128, 64, 200) << QColor(128, 64, 200) << 1.0;
    // The guidelines' own examples: #777777 on white falls just short of 4.5, #767676 reaches it.
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("white on the old grey") << QColor(Qt::white) << QColor(0xC0, 0xC0, 0xC0) << 1.81;
}

void BasicRulesTest::contrastRatios()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The 0.01 tolerance covers that rounding, and on failure the actual ratio is printed.
    QVERIFY2(qAbs(contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(contrastRatio(a, b))));
}

// Each row pairs a ground and a caption. White on the 0xA0A0A0 grey must darken so far to reach
// 3.5 : 1 that it is not expected to stay 3 : 1 apart from black. Dark blue and black already read
// on the light panel and are kept.
void BasicRulesTest::captionsReadOnTheirPanels_data()
{
    QTest::addColumn<QColor>("ground"); // what is painted behind the caption
    QTest::addColumn<ColorNum>("caption");
    QTest::addColumn<bool>("kept");            // the caption keeps the colour it was given
    QTest::addColumn<bool>("plainlyNotBlack"); // what it takes stands apart from a black caption
    const QColor light(0xEF, 0xEF, 0xEF);
    const QColor shaded(0xEC, 0xEC, 0xEC); // a light desktop's frame, shaded by its style
    const QColor dark(0x35, 0x35, 0x35);
    QTest::newRow("white on a light desktop's panel") << light << QBColor(15) << false << true;
    QTest::newRow("white on a light desktop's frame") << shaded << QBColor(15) << false << true;
    QTest::newRow("white on the old grey") << QColor(0xC0, 0xC0, 0xC0) << QBColor(15) << false << true;
    QTest::newRow("white on a mid grey") << QColor(0xA0, 0xA0, 0xA0) << QBColor(15) << false << false;
    QTest::newRow("white on a dark desktop's panel") << dark << QBColor(15) << true << true;
    QTest::newRow("yellow on a light desktop's panel") << light << QBColor(14) << false << true;
    QTest::newRow("light magenta on a light desktop's panel") << light << QBColor(13) << false << true;
    QTest::newRow("light grey on a light desktop's panel") << light << QBColor(7) << false << true;
    QTest::newRow("dark blue on a light desktop's panel") << light << QBColor(1) << true << false;
    QTest::newRow("black on a light desktop's panel") << light << QBColor(0) << true << false;
    QTest::newRow("black on a dark desktop's panel") << dark << QBColor(0) << false << true;
    QTest::newRow("dark blue on a dark desktop's panel") << dark << QBColor(1) << false << true;
    QTest::newRow("the desktop's own text colour") << light << SysButtonText << true << false;
}

// A caption that does not read on what is painted behind it is moved toward black (on a light
// ground) or white (on a dark one) until it reads at 3.5 : 1, and no further: it keeps its hue.
void BasicRulesTest::captionsReadOnTheirPanels()
{
    QFETCH(QColor, ground);
    QFETCH(ColorNum, caption);
    QFETCH(bool, kept);
    QFETCH(bool, plainlyNotBlack);
    // captionColorOn returns the caption unchanged whenever it is kept, so that case only checks
    // for equality.
    const ColorNum shown = captionColorOn(caption, ground);
    if (kept) {
        QCOMPARE(shown, caption);
        return;
    }
    const QColor given = toQColor(caption);
    const QColor c = toQColor(shown);
    const double ratio = contrastRatio(c, ground);
    // The shown colour must reach 3.5 : 1 against the ground.
    QVERIFY2(ratio >= 3.5, qPrintable(QString::number(ratio)));
    // Its own colour moved toward black or white: the channels keep their order.
    auto order = [](const QColor &x) {
        return QList<bool>{x.red() < x.green(), x.green() < x.blue(), x.red() < x.blue()};
    };
    QCOMPARE(order(c), order(given));
    // No farther than it needs: a sixteenth of the way back to the given colour it does not read.
    const QColor back((c.red() * 15 + given.red()) / 16, (c.green() * 15 + given.green()) / 16,
                         (c.blue() * 15 + given.blue()) / 16);
    QVERIFY2(contrastRatio(back, ground) < 3.5 || back == c, qPrintable(c.name() + QStringLiteral(" from ") + given.name()));
    // Lightened or darkened captions that must stay distinct from black have to keep at least 3 :
    // 1 against it.
    if (plainlyNotBlack)
        QVERIFY(contrastRatio(c, Qt::black) >= 3.0);
}

// 1440 twips make 96 pixels, 15 twips each. Conversion rounds to the nearest pixel: 7 twips is
// 0.47 and gives 0, 8 is 0.53 and gives 1. twipsRect takes left, top, width and height: 3000 wide
// becomes 200. The loop checks that every pixel from -200 to 4000 survives the round trip through
// twips.
void BasicRulesTest::twips()
{
    QCOMPARE(twipsToPixels(1440), 96);
    QCOMPARE(twipsToPixels(7), 0);
    QCOMPARE(twipsToPixels(8), 1);
    QCOMPARE(twipsToPixels(-1440), -96);
    QCOMPARE(pixelsToTwips(96), 1440.0);
    QCOMPARE(twipsRect(1440, 720, 3000, 1500), QRect(96, 48, 200, 100));
    for (int px = -200; px <= 4000; ++px)
        QCOMPARE(twipsToPixels(pixelsToTwips(px)), px);
    QVERIFY(twipsToPixels(1e300) > 0); // clamped, not undefined
}

// RTrim strips only trailing spaces, not tabs. Left returns at most the text. Mid and InStr count
// from 1: Mid("JAN. 5 1995", 8, 4) starts at the eighth character and gives "1995". A start of 0,
// or one past the end, gives an empty string.
void BasicRulesTest::stringHelpers()
{
    QCOMPARE(RTrim(QStringLiteral("OFF  ")), QStringLiteral("OFF"));
    QCOMPARE(RTrim(QStringLiteral(" OFF\t")), QStringLiteral(" OFF\t")); // blanks only
    QCOMPARE(Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    QCOMPARE(Left(QStringLiteral("Yes please"), 3), QStringLiteral("Yes"));
    QCOMPARE(Left(QStringLiteral("Ye"), 3), QStringLiteral("Ye"));
    QCOMPARE(Right(QStringLiteral("JAN. 5 1995   AGE - 55"), 2), QStringLiteral("55"));
    QCOMPARE(Mid(QStringLiteral("JAN. 5 1995"), 8, 4), QStringLiteral("1995"));
    QCOMPARE(Mid(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    QCOMPARE(Mid(QStringLiteral("abc"), 9, 2), QString());
    QCOMPARE(Mid(QStringLiteral("abc"), 0, 2), QString());
    QCOMPARE(InStr(QStringLiteral("JAN. 5"), QStringLiteral(".")), 4);
    // The search starts at position 6 of "a b c d", which is the third blank, so the result is 6.
    // A miss gives 0.
    QCOMPARE(InStr(6, QStringLiteral("a b c d"), QStringLiteral(" ")), 6);
    QCOMPARE(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
}

// QTEST_MAIN supplies main and, with QtGui in use, a QGuiApplication, which the palette-based
// tests need.
QTEST_MAIN(BasicRulesTest)
#include "basic_rules_test.moc"
