// The runtime's fit check: what it measures and against which room, and that a caption changed
// on a shown window is reported at the next layout pass without the test asking.
#include "platform/controls/grid.h"
#include "platform/controls/month_calendar.h"
#include "platform/controls/panels.h"
#include "platform/checks/fit_check.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

using namespace controls;

class FitCheckTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void measures_data();
    void measures();
    void optionsKeepWithinTheirFrame_data();
    void optionsKeepWithinTheirFrame();
    void captionChangedOnAShownWindowIsReported();
    void unseenControlsAreNotMeasured();
    void ampersandWithoutAKey_data();
    void ampersandWithoutAKey();
};

void FitCheckTest::initTestCase()
{
    forms::fit::switchOn();
}

namespace {
// A control of the given kind in `window`, its caption within its room or beyond it.
QWidget *build(const QString &kind, QWidget *window, bool tooLong)
{
    const QString word = QStringLiteral("Wordy");
    const int room = QFontMetrics(window->font()).horizontalAdvance(word + QLatin1Char(' ') + word) + 30;
    const QString text = tooLong ? QStringLiteral("Wordy Wordy Wordy Wordy") : word + QLatin1Char(' ') + word;
    if (kind == QLatin1String("label")) {
        auto *l = new QLabel(text, window);
        l->setGeometry(10, 10, room, 30);
        return l;
    }
    if (kind == QLatin1String("wrapping panel")) {
        auto *p = new Panel3D(QStringLiteral("Panel"), window);
        p->setCaption(tooLong ? QStringLiteral("Wordy Wordy Wordy Wordy Wordy Wordy Wordy Wordy") : text);
        p->setGeometry(10, 10, room, QFontMetrics(p->font()).height() * 2 + 10);
        return p;
    }
    if (kind == QLatin1String("command button")) {
        auto *b = new CommandButton(QStringLiteral("Command1"), tooLong ? text + QStringLiteral(" &Wordy") : QStringLiteral("&Check"), window);
        b->setGeometry(10, 10, room, 30);
        return b;
    }
    if (kind == QLatin1String("option beside a button")) {
        const QString caption = word + QLatin1Char(' ') + word;
        auto *o = new OptionButton(QStringLiteral("Option1"), caption, window);
        o->setGeometry(10, 10, room + 60, 24);
        auto *b = new CommandButton(QStringLiteral("None"), QStringLiteral("None"), window);
        // Past the end of the caption, or over its second half.
        const int whole = o->sizeHint().width();
        b->setGeometry(tooLong ? 10 + whole / 2 : 10 + whole + 10, 5, 60, 30);
        return o;
    }
    if (kind == QLatin1String("grid title")) {
        auto *g = new Grid(QStringLiteral("Grid1"), window, 2);
        g->setGeometry(10, 10, 300, 120);
        g->setTextMatrix(0, 0, tooLong ? QStringLiteral("# Entry Boxes") : QStringLiteral("#"));
        g->setColumnWidth(0, QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("# Entry")));
        return g;
    }
    if (kind == QLatin1String("padded clue before its entry box")) {
        // The blanks after the clue draw nothing: the box may stand on them, not on the clue.
        auto *clue = new QLabel(QStringLiteral(" CLUE:") + QString(30, QLatin1Char(' ')), window);
        clue->setGeometry(10, 10, 480, 24);
        const int ink = 10 + QFontMetrics(clue->font()).horizontalAdvance(QStringLiteral(" CLUE:"));
        auto *box = new CommandButton(QStringLiteral("Box"), QString(), window);
        box->setGeometry(tooLong ? ink - 20 : ink + 6, 8, 40, 28);
        return clue;
    }
    if (kind == QLatin1String("label beside a label")) {
        // Their boxes overlap; their letters meet only when the second is moved onto the first.
        auto *c = new QLabel(QStringLiteral("C"), window);
        c->setObjectName(QStringLiteral("Label3"));
        c->setAlignment(Qt::AlignCenter);
        c->setGeometry(10, 10, 20, 20);
        auto *w = new QLabel(QStringLiteral("W"), window);
        w->setAlignment(Qt::AlignCenter);
        w->setGeometry(tooLong ? 16 : 23, 10, 20, 20);
        return w;
    }
    if (kind == QLatin1String("button opening its menu")) {
        // Sized as Qt sizes it, to its caption alone; or with the arrow's room at both sides.
        auto *b = new QToolButton(window);
        b->setObjectName(QStringLiteral("Button1"));
        b->setText(QStringLiteral("December"));
        b->setAutoRaise(true);
        b->setPopupMode(QToolButton::InstantPopup);
        b->setMenu(new QMenu(b));
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        QStyleOptionToolButton opt;
        opt.initFrom(b);
        const int arrow = b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
        b->setGeometry(10, 10, b->sizeHint().width() + (tooLong ? 0 : 2 * arrow), b->sizeHint().height());
        return b;
    }
    if (kind == QLatin1String("month calendar in December")) {
        // Qt's own calendar, or the program's.
        QCalendarWidget *calendar = tooLong ? new QCalendarWidget(window) : new MonthCalendar(window);
        calendar->setGeometry(10, 10, 234, 194);
        calendar->setSelectedDate(QDate(2026, 12, 23));
        return calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    }
    if (kind == QLatin1String("percentage bar")) {
        auto *bar = new PercentBar(QStringLiteral("Bar"), window, true);
        bar->setFillPercent(tooLong ? 100 : 5);
        QFont bold = bar->font();
        bold.setBold(true);
        bar->setGeometry(10, 10, QFontMetrics(bold).horizontalAdvance(QStringLiteral("5%")) + 6, 24);
        return bar;
    }
    return nullptr;
}
} // namespace

void FitCheckTest::measures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("tooLong");
    QTest::addColumn<QString>("what");
    for (const char *kind : {"label", "wrapping panel", "command button", "option beside a button", "grid title",
                             "percentage bar", "padded clue before its entry box", "label beside a label",
                             "button opening its menu", "month calendar in December"})
        QTest::newRow((QByteArray(kind) + " fits").constData()) << QString::fromLatin1(kind) << false << QString();
    QTest::newRow("label too long") << "label" << true << "width";
    QTest::newRow("wrapped panel too short") << "wrapping panel" << true << "height";
    QTest::newRow("button caption too long even broken into lines") << "command button" << true << "height";
    QTest::newRow("option caption into a button") << "option beside a button" << true << "runs into None";
    QTest::newRow("grid title elided") << "grid title" << true << "elided";
    QTest::newRow("percentage wider than the bar") << "percentage bar" << true << "width";
    QTest::newRow("entry box over the clue") << "padded clue before its entry box" << true << "runs into Box";
    QTest::newRow("letters of two labels meet") << "label beside a label" << true << "runs into Label3";
    QTest::newRow("caption against its menu's arrow") << "button opening its menu" << true << "too near its own arrow";
    QTest::newRow("month's name against its menu's arrow") << "month calendar in December" << true
                                                           << "too near its own arrow";
}

void FitCheckTest::measures()
{
    QFETCH(QString, kind);
    QFETCH(bool, tooLong);
    QFETCH(QString, what);
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    window.resize(600, 200);
    QWidget *control = build(kind, &window, tooLong);
    QVERIFY(control);
    // Hidden, nothing is measured.
    QVERIFY(forms::fit::measure(control).isEmpty());
    window.show();
    const QList<forms::fit::Report> found = forms::fit::measure(control);
    if (what.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(forms::fit::describe(found)));
        return;
    }
    QVERIFY2(!found.isEmpty(), qPrintable(kind));
    QCOMPARE(found.first().what, what);
    QCOMPARE(found.first().window, QStringLiteral("Window"));
    QVERIFY(found.first().needed > found.first().room);
    // A control that draws its text scaled to its room is not measured.
    control->setProperty("zelmScalesText", true);
    if (qobject_cast<QLabel *>(control))
        QVERIFY(forms::fit::measure(control).isEmpty());
}

namespace {
// Where an option's circle is drawn, in its own coordinates, as it paints itself: the ink from its
// left up to the first column left blank after it.
QRect circleOf(QWidget *option)
{
    const QImage shot = option->grab().toImage();
    const QRgb ground = shot.pixel(shot.width() - 1, 0);
    QRect circle;
    for (int x = 0; x < shot.width(); ++x) {
        QRect column;
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != ground)
                column |= QRect(x, y, 1, 1);
        if (column.isEmpty() && !circle.isEmpty())
            break;
        circle |= column;
    }
    return circle;
}

// Where its caption's ink begins: the first column drawn on after the circle.
int captionStart(QWidget *option)
{
    const QImage shot = option->grab().toImage();
    const QRgb ground = shot.pixel(shot.width() - 1, 0);
    for (int x = circleOf(option).right() + 2; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != ground)
                return x;
    return -1;
}

// The column of the frame where its left border ends, as it paints itself: the last of the
// pixels from its left edge along its middle row that differ from its middle.
int leftBorderEnd(QWidget *frame)
{
    const QImage shot = frame->grab().toImage();
    const int row = shot.height() / 2;
    const QRgb inside = shot.pixel(shot.width() / 2, row);
    int x = 0;
    while (x < shot.width() && shot.pixel(x, row) == inside)
        ++x;
    while (x < shot.width() && shot.pixel(x, row) != inside)
        ++x;
    return x - 1;
}

// Where its caption's ink ends.
int captionEnd(QWidget *option)
{
    const QImage shot = option->grab().toImage();
    const QRgb ground = shot.pixel(shot.width() - 1, 0);
    for (int x = shot.width() - 1; x >= 0; --x)
        for (int y = 0; y < shot.height(); ++y)
            if (shot.pixel(x, y) != ground)
                return x;
    return -1;
}
} // namespace

// The options a frame holds lie within its border, clear of each other; a number beside the next
// option's circle stands at least half as far again from it as from its own circle. A panel the
// frame holds lies within its border with the whole of itself, not only its caption.
void FitCheckTest::optionsKeepWithinTheirFrame_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("control"); // the control reported
    QTest::addColumn<QString>("what");    // what is reported of it; empty for nothing at all
    const QString option = QStringLiteral("Option3D2(0)");
    QTest::newRow("room enough") << "apart" << option << QString();
    QTest::newRow("across the frame's top line") << "top" << option << "crosses the border of Frame3D2";
    QTest::newRow("past the frame's right border") << "right" << option << "crosses the border of Frame3D2";
    QTest::newRow("one clear pixel inside the left border") << "left" << option << QString();
    QTest::newRow("circle against the left border") << "left nearer" << option << "crosses the border of Frame3D2";
    QTest::newRow("next circle half as far again as the own") << "row" << option << QString();
    QTest::newRow("next circle a pixel nearer") << "row nearer" << option << "too near Option3D2(1)";
    QTest::newRow("one clear row between two circles") << "column" << option << QString();
    QTest::newRow("two circles touching") << "column nearer" << option << "touches Option3D2(1)";
    QTest::newRow("panel across the top line, its caption inside") << "panel" << "Panel3d82"
                                                                   << "crosses the border of Frame3D2";
}

void FitCheckTest::optionsKeepWithinTheirFrame()
{
    QFETCH(QString, place);
    QFETCH(QString, control);
    QFETCH(QString, what);
    QWidget window;
    window.setObjectName(QStringLiteral("Form9a"));
    window.resize(400, 200);
    auto *frame = new Frame3D(QStringLiteral("Frame3D2"), QStringLiteral("&Players"), &window);
    frame->setGeometry(10, 10, 300, 150);
    auto *first = new OptionButton(QStringLiteral("Option3D2(0)"), QStringLiteral("1"), frame);
    auto *second = new OptionButton(QStringLiteral("Option3D2(1)"), QStringLiteral("2"), frame);
    // In a font of their own, as a window gives its options.
    QFont font = first->font();
    font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setBold(true);
    first->setFont(font);
    second->setFont(font);
    const QSize hint = first->sizeHint();
    first->setGeometry(20, 70, hint.width(), hint.height());
    second->setGeometry(20 + 3 * hint.width(), 70, hint.width(), hint.height());
    auto *panel = new Panel3D(QStringLiteral("Panel3d82"), frame);
    panel->setBevel(controls::Bevel::Inset, 1);
    panel->setCaption(QStringLiteral("AaBbYyZz"));
    panel->setGeometry(150, 105, 120, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect circle = circleOf(first);
    const int own = captionStart(first) - circle.right() - 1;
    QVERIFY(!circle.isEmpty() && own > 0);
    first->hide();
    second->hide();
    const int border = leftBorderEnd(frame);
    first->show();
    second->show();
    if (place.startsWith(QLatin1String("left")))
        first->move(border + 2 - circle.left() - (place.endsWith(QLatin1String("nearer")) ? 1 : 0), 70);
    else if (place == QLatin1String("top"))
        first->move(20, 0);
    else if (place == QLatin1String("right"))
        frame->resize(20 + hint.width() / 2, 150);
    else if (place.startsWith(QLatin1String("row")))
        second->move(20 + captionEnd(first) + 1 + (3 * own + 1) / 2 - (place.endsWith(QLatin1String("nearer")) ? 1 : 0), 70);
    else if (place.startsWith(QLatin1String("column"))) {
        // Each as high as its circle, as options stacked closely are.
        first->resize(hint.width(), circle.height());
        second->setGeometry(20, 70 + circle.height() + (place.endsWith(QLatin1String("nearer")) ? 0 : 1), hint.width(),
                            circle.height());
    } else if (place == QLatin1String("panel")) {
        // From above the frame's line down to its middle: the caption in the middle lies inside.
        panel->setGeometry(150, 0, 120, 120);
    }
    QList<forms::fit::Report> found = forms::fit::measureAll(&window);
    if (what.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(forms::fit::describe(found)));
        return;
    }
    found.removeIf([&](const forms::fit::Report &r) { return r.control != control || r.what != what; });
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().window, QStringLiteral("Form9a"));
    QVERIFY(found.first().needed > found.first().room);
}

void FitCheckTest::captionChangedOnAShownWindowIsReported()
{
    QStringList reports;
    forms::fit::forgetReported();
    forms::fit::setReporter([&](const forms::fit::Report &r) { reports << r.line(); });
    QWidget window;
    window.setObjectName(QStringLiteral("Form1"));
    window.resize(400, 200);
    auto *verdict = new CommandButton(QStringLiteral("Command3D6"), QStringLiteral("&Check"), &window);
    verdict->setGeometry(10, 10, QFontMetrics(verdict->font()).horizontalAdvance(QStringLiteral("Check")) + 20, 30);
    auto *panel = new Panel3D(QStringLiteral("Label1"), &window);
    panel->setGeometry(10, 50, 300, 40);
    panel->setCaption(QStringLiteral("Correct = 1"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));

    // Set by code and left for a moment, as a verdict is before the designed pause.
    verdict->setText(QStringLiteral("Sorry Incorrect!"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    verdict->setText(QStringLiteral("&Check"));
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().startsWith(QStringLiteral("Form1.Command3D6 \"Incorrect!\": width needs")),
             qPrintable(reports.first()));

    // Told once however often it is seen.
    verdict->setText(QStringLiteral("Sorry Incorrect!"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(reports.size(), 1);

    // A smaller size, with the font unchanged, is seen at the next layout pass too.
    panel->resize(20, 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(reports.size() > 1);
    QVERIFY2(reports.at(1).startsWith(QStringLiteral("Form1.Label1 \"Correct")), qPrintable(reports.at(1)));
    forms::fit::setReporter(nullptr);
}

// A control covered by one that fills its background, or kept outside its window's area, is never
// seen: its text is not measured until it comes into sight.
void FitCheckTest::unseenControlsAreNotMeasured()
{
    QWidget window;
    window.setObjectName(QStringLiteral("Window"));
    window.resize(400, 200);
    auto *label = new QLabel(QStringLiteral("Wordy Wordy Wordy Wordy"), &window);
    label->setGeometry(10, 10, 40, 24);
    auto *cover = new Panel3D(QStringLiteral("Cover"), &window);
    cover->setGeometry(0, 0, 100, 50);
    auto *keys = new CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), &window);
    keys->setGeometry(4, -14, 6, 13);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<forms::fit::Report> none = forms::fit::measureAll(&window);
    QVERIFY2(none.isEmpty(), qPrintable(forms::fit::describe(none)));

    label->raise();
    QList<forms::fit::Report> found = forms::fit::measure(label);
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first().what, QStringLiteral("width"));
    keys->move(4, 100);
    found = forms::fit::measure(keys);
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first().control, QStringLiteral("Command1"));
}

QTEST_MAIN(FitCheckTest)
#include "fit_check_test.moc"

void FitCheckTest::ampersandWithoutAKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("buddy");
    QTest::addColumn<bool>("told");
    QTest::newRow("caption meant for a key") << "&Next" << false << false << true;
    QTest::newRow("caption leading to a control") << "&Next" << false << true << false;
    QTest::newRow("a file's text") << "(D&C 112:10)" << true << false << false;
    QTest::newRow("a file's text in a panel") << "D&C 76:22" << true << false << false;
}

// A caption written with an access key but leading to no control shows its '&'; a label showing
// a file's text as it stands shows the text's own '&', which is right.
void FitCheckTest::ampersandWithoutAKey()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QFETCH(bool, buddy);
    QFETCH(bool, told);
    QWidget window;
    window.resize(400, 200);
    QLabel *label = nullptr;
    if (QByteArray(QTest::currentDataTag()).endsWith("panel")) {
        auto *panel = new Panel3D(QStringLiteral("Panel3D7"), &window);
        panel->setCaption(text);
        label = panel;
    } else {
        label = new QLabel(text, &window);
        if (plain)
            label->setTextFormat(Qt::PlainText);
    }
    label->setGeometry(10, 10, 300, 40);
    if (buddy)
        label->setBuddy(new CommandButton(QStringLiteral("Command1"), QStringLiteral("Go"), &window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<forms::fit::Report> reports = forms::fit::measure(label);
    QCOMPARE(reports.size(), told ? 1 : 0);
}
