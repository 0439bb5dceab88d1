// Pictures of the date function in a real X window: opened from the main window's Utilities
// menu at full screen in December (the longest month's name in the calendar's header, beside the
// arrow of its menu), its month list open, and at the smaller display, in February and December.
#include "activities/date/date_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class DateScreens : public QObject {
    Q_OBJECT
private slots:
    void fullScreen();
    void smallerDisplay();
};

using screens::settle;

namespace {
DateF &openDateWindow()
{
    screens::showMainWindow(screens::Splash::First);
    Startfrm::instance().runMenuItem(QStringLiteral("mTDate"));
    settle();
    return DateF::instance();
}

// The fields say the date the calendar shows, and nothing lies outside the window's panel.
void checkShown(DateF &w, const QString &month, const QString &day, const QString &year, const QString &weekday)
{
    QVERIFY(w.isVisible());
    QCOMPARE(w.Text1->text(), month);
    QCOMPARE(w.Text2->text(), day);
    QCOMPARE(w.Text3->text(), year);
    QCOMPARE(w.Label3->text(), weekday);
    const QRect panel = w.Panel3D1->rect();
    for (QWidget *c : {static_cast<QWidget *>(w.SSPanel1.data()), static_cast<QWidget *>(w.SSPanel2.data()),
                       static_cast<QWidget *>(w.SSPanel3.data()), static_cast<QWidget *>(w.Command1.data()),
                       static_cast<QWidget *>(w.Command2.data())})
        QVERIFY2(panel.contains(c->geometry()), qPrintable(c->objectName()));
    QVERIFY(w.SSPanel1->rect().contains(w.MonthView1->geometry()));
}
} // namespace

void DateScreens::fullScreen()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    fx.services.clock.fixed = QDateTime(QDate(2026, 12, 23), QTime(9, 0));
    DateF &w = openDateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    checkShown(w, QStringLiteral("December"), QStringLiteral("23"), QStringLiteral("2026"), QStringLiteral("Wednesday"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("date-function")).isEmpty());

    w.Combo1->showPopup();
    settle();
    QVERIFY(w.Combo1->view()->isVisible());
    QCOMPARE(w.Combo1->view()->currentIndex().row(), 11);
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("date-function-month-list")).isEmpty());
    w.Combo1->hidePopup();
    settle();
    w.unload();
}

void DateScreens::smallerDisplay()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    screens::chooseSmallerDisplay(fx);
    fx.services.clock.fixed = QDateTime(QDate(2024, 2, 29), QTime(9, 0));
    DateF &w = openDateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QCOMPARE(Z.DisplayMode, qint16(9));
    checkShown(w, QStringLiteral("February"), QStringLiteral("29"), QStringLiteral("2024"), QStringLiteral("Thursday"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("date-function-smaller")).isEmpty());

    // December from the month list, as the user chooses it.
    w.Combo1->showPopup();
    settle();
    w.Combo1->view()->setCurrentIndex(w.Combo1->model()->index(11, 0));
    QTest::keyClick(w.Combo1->view(), Qt::Key_Return);
    settle();
    checkShown(w, QStringLiteral("December"), QStringLiteral("29"), QStringLiteral("2024"), QStringLiteral("Sunday"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("date-function-smaller-december")).isEmpty());
    w.unload();
}

QTEST_MAIN(DateScreens)
#include "date_screens.moc"
