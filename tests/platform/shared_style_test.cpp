// The style's standard pictures, made once a run and shared by every window that asks, drawn as
// the style draws them.
#include "platform/forms/form.h"
#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
class Plain : public forms::Form {
protected:
    void createControls() override { setCentralWidget(new QWidget(this)); }
};
} // namespace

class SharedStyleTest : public QObject {
    Q_OBJECT
private slots:
    void standardIconsMadeOnce();
    void calendarArrowsArePlain_data();
    void calendarArrowsArePlain();
    void calendarShowsPlainArrowsBothWays();
    void extensionPicturesAsFusion_data();
    void extensionPicturesAsFusion();
};

namespace {
// Where an arrow picture's solid pixels lie: the column its tip is in and the one its base is in
// (the column with the most of them), and the colours it is drawn in.
struct Arrow {
    int tip = -1, base = -1;
    QSet<QRgb> colors;
};

Arrow arrowOf(const QIcon &icon, int side, QIcon::Mode mode = QIcon::Normal)
{
    const QImage image = icon.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
    Arrow a;
    QList<int> counts(image.width(), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++counts[x];
                a.colors.insert(image.pixel(x, y));
            }
    int most = 0;
    for (int x = 0; x < counts.size(); ++x) {
        if (counts[x] == 1 && (a.tip < 0 || qAbs(x - image.width() / 2) < qAbs(a.tip - image.width() / 2)))
            a.tip = x;
        if (counts[x] > most)
            most = counts[x], a.base = x;
    }
    return a;
}

// An icon theme of its own in a temporary folder, whose arrows are red squares.
struct RedArrowTheme {
    QTemporaryDir dir;
    QStringList oldPaths = QIcon::themeSearchPaths();
    QString oldName = QIcon::themeName();

    RedArrowTheme()
    {
        QDir(dir.path()).mkpath(QStringLiteral("red/16x16/actions"));
        QFile index(dir.filePath(QStringLiteral("red/index.theme")));
        index.open(QIODevice::WriteOnly);
        index.write("[Icon Theme]\nName=red\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const char *name : {"go-previous", "go-next", "go-previous-rtl", "go-next-rtl", "go-back", "go-forward"})
            red.save(dir.filePath(QStringLiteral("red/16x16/actions/%1.png").arg(QLatin1String(name))));
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("red"));
    }
    ~RedArrowTheme()
    {
        QIcon::setThemeSearchPaths(oldPaths);
        QIcon::setThemeName(oldName);
    }
};
} // namespace

void SharedStyleTest::standardIconsMadeOnce()
{
    const QString name = QApplication::style()->name();
    // The first window's load puts the sharing in place; a second time changes nothing.
    Plain window;
    window.load();
    QStyle *style = QApplication::style();
    QCOMPARE(static_cast<QProxyStyle *>(style)->baseStyle()->name(), name);
    forms::installProgramStyle();
    QCOMPARE(QApplication::style(), style);

    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    for (QStyle::StandardPixmap picture : {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown,
                                           QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
                                           QStyle::SP_TitleBarCloseButton}) {
        const QIcon first = style->standardIcon(picture);
        QCOMPARE(style->standardIcon(picture).cacheKey(), first.cacheKey());
        // The same picture the style itself gives.
        QCOMPARE(first.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                 plain->standardIcon(picture).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // An ask with a widget's own plain option is shared too, by the writing direction it gives;
    // the pictures are the style's own for either direction.
    QWidget widget;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        widget.setLayoutDirection(direction);
        QStyleOption option;
        option.initFrom(&widget);
        for (QStyle::StandardPixmap picture : {QStyle::SP_ArrowBack, QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_ArrowForward}) {
            const QIcon shared = style->standardIcon(picture, &option, &widget);
            QCOMPARE(shared.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                     plain->standardIcon(picture, &option, &widget).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
            QStyleOption again;
            again.initFrom(&widget);
            QCOMPARE(style->standardIcon(picture, &again, &widget).cacheKey(), shared.cacheKey());
        }
    }
    QStyleOption leftToRight, rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    QVERIFY(style->standardIcon(QStyle::SP_ArrowBack, &leftToRight).cacheKey()
            != style->standardIcon(QStyle::SP_ArrowBack, &rightToLeft).cacheKey());

    // Two calendars show one picture on their month arrows.
    QCalendarWidget a, b;
    const QList<QToolButton *> arrowsA = a.findChildren<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
    const QList<QToolButton *> arrowsB = b.findChildren<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
    QCOMPARE(arrowsA.size(), 1);
    QCOMPARE(arrowsB.size(), 1);
    QCOMPARE(arrowsA[0]->icon().cacheKey(), arrowsB[0]->icon().cacheKey());
    window.unload();
}

void SharedStyleTest::calendarArrowsArePlain_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("pointsLeft");
    for (int side : {16, 32}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            const QByteArray way = direction == Qt::LeftToRight ? " left to right " : " right to left ";
            QTest::newRow(QByteArray("left" + way + QByteArray::number(side)).constData())
                << int(QStyle::SP_ArrowLeft) << int(direction) << side << true;
            QTest::newRow(QByteArray("right" + way + QByteArray::number(side)).constData())
                << int(QStyle::SP_ArrowRight) << int(direction) << side << false;
        }
    }
}

void SharedStyleTest::calendarArrowsArePlain()
{
    QFETCH(int, picture);
    QFETCH(int, direction);
    QFETCH(int, side);
    QFETCH(bool, pointsLeft);
    Plain window;
    window.load();
    QStyle *style = QApplication::style();
    // A theme that has arrows of its own: the style's own arrows come from it, the plain ones not.
    RedArrowTheme theme;
    std::unique_ptr<QStyle> plain(QStyleFactory::create(static_cast<QProxyStyle *>(style)->baseStyle()->name()));
    QVERIFY(arrowOf(plain->standardIcon(QStyle::StandardPixmap(picture)), 16).colors.contains(qRgb(255, 0, 0)));

    QWidget widget;
    widget.setLayoutDirection(Qt::LayoutDirection(direction));
    QStyleOption option;
    option.initFrom(&widget);
    for (const QIcon &icon : {style->standardIcon(QStyle::StandardPixmap(picture), nullptr, &widget),
                              style->standardIcon(QStyle::StandardPixmap(picture), &option, &widget)}) {
        const Arrow a = arrowOf(icon, side);
        QCOMPARE(a.colors, QSet<QRgb>{qRgb(0, 0, 0)});
        QVERIFY2(a.tip >= 0 && a.base >= 0, "a triangle");
        QCOMPARE(a.tip < a.base, pointsLeft);
        // As tall as nearly half the side, and centred.
        QCOMPARE(arrowOf(icon, side).base, pointsLeft ? a.tip + (side * 3 + 8) / 16 : a.tip - (side * 3 + 8) / 16);
        QVERIFY(qAbs((a.tip + a.base) / 2.0 - (side - 1) / 2.0) <= 1);
        // Grey on a button that is off.
        QCOMPARE(arrowOf(icon, side, QIcon::Disabled).colors, QSet<QRgb>{qRgb(128, 128, 128)});
    }
    window.unload();
}

void SharedStyleTest::calendarShowsPlainArrowsBothWays()
{
    Plain window;
    window.load();
    RedArrowTheme theme;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QCalendarWidget calendar;
        calendar.setLayoutDirection(direction);
        QToolButton *previous = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
        QToolButton *next = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth"));
        QVERIFY(previous && next);
        // The earlier month lies towards the start of a line: to the left, or in a right-to-left
        // calendar to the right.
        const bool leftToRight = direction == Qt::LeftToRight;
        const Arrow back = arrowOf(previous->icon(), 16), on = arrowOf(next->icon(), 16);
        QCOMPARE(back.colors, QSet<QRgb>{qRgb(0, 0, 0)});
        QCOMPARE(on.colors, QSet<QRgb>{qRgb(0, 0, 0)});
        QCOMPARE(back.tip < back.base, leftToRight);
        QCOMPARE(on.tip < on.base, !leftToRight);
    }
    window.unload();
}

void SharedStyleTest::extensionPicturesAsFusion_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("direction");
    QTest::newRow("across, left to right") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::LeftToRight);
    QTest::newRow("across, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::RightToLeft);
    QTest::newRow("down, left to right") << int(QStyle::SP_ToolBarVerticalExtensionButton) << int(Qt::LeftToRight);
    QTest::newRow("down, right to left") << int(QStyle::SP_ToolBarVerticalExtensionButton) << int(Qt::RightToLeft);
}

// The extension buttons' pictures the program reads itself: the sizes Fusion gives, and at every
// size a button may ask for, in every mode, Fusion's pixels, whatever the icon theme (Fusion's
// arrows come from it, its extension pictures not).
void SharedStyleTest::extensionPicturesAsFusion()
{
    QFETCH(int, picture);
    QFETCH(int, direction);
    RedArrowTheme theme;
    const auto sp = QStyle::StandardPixmap(picture);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    QStyleOption option;
    option.direction = Qt::LayoutDirection(direction);
    const QIcon theirs = fusion->standardIcon(sp, &option);
    const QIcon mine = forms::extensionPicture(sp == QStyle::SP_ToolBarHorizontalExtensionButton,
                                               direction == Qt::RightToLeft);
    QVERIFY(!mine.isNull());
    // The shared style's icon reads them at its first use, and gives the same.
    forms::installProgramStyle();
    const QIcon shared = QApplication::style()->standardIcon(sp, &option);
    QVERIFY(!shared.isNull());
    for (const QIcon &icon : {mine, shared}) {
        QCOMPARE(icon.availableSizes(), theirs.availableSizes());
        for (int side : {5, 8, 10, 12, 14, 16, 20, 24, 32, 48}) {
            QCOMPARE(icon.actualSize(QSize(side, side)), theirs.actualSize(QSize(side, side)));
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                const QImage a = icon.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage b = theirs.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(a == b, qPrintable(QStringLiteral("side %1, mode %2").arg(side).arg(int(mode))));
            }
        }
        // Drawn straight into a picture, as a button draws it.
        QImage a(24, 24, QImage::Format_ARGB32_Premultiplied), b(24, 24, QImage::Format_ARGB32_Premultiplied);
        a.fill(Qt::transparent);
        b.fill(Qt::transparent);
        {
            QPainter pa(&a), pb(&b);
            icon.paint(&pa, a.rect());
            theirs.paint(&pb, b.rect());
        }
        QCOMPARE(a, b);
    }
}

QTEST_MAIN(SharedStyleTest)
#include "shared_style_test.moc"
