// The runtime's doors into Qt's inner workings: each fails here where the Qt in use no longer has
// what it reaches.
#include "platform/forms/qt_doors.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

class QtDoorsTest : public QObject {
    Q_OBJECT
private slots:
    void menuTitleOpensByItsKey();
    void textAccessKeysSwitchOffAndOn();
    void calendarMonthButtonIsFound();
    void calendarPartsAreKnown();
    void inputBoxPromptIsFound();
};

void QtDoorsTest::menuTitleOpensByItsKey()
{
    QVERIFY2(QMenuBar::staticMetaObject.indexOfMethod("_q_internalShortcutActivated(int)") >= 0,
             "the menu bar's own handling of a title's access key is gone");
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *first = file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open"));
    auto *text = new QLineEdit(&window);
    window.setCentralWidget(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    text->setFocus();
    QMenuBar *bar = window.menuBar();
    QVERIFY(forms::openMenuTitleByItsKey(bar, file->menuAction()));
    // The menu drops down with its first item selected, and the bar has taken the keyboard from
    // the control that had it.
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(file));
    QCOMPARE(file->activeAction(), first);
    QCOMPARE(window.focusWidget(), static_cast<QWidget *>(bar));
    // Esc closes the menu and leaves its title lit in the bar, which still has the keyboard.
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(bar->activeAction(), file->menuAction());
    QVERIFY(bar->hasFocus());
}

void QtDoorsTest::textAccessKeysSwitchOffAndOn()
{
    const QString open = QStringLiteral("&Open");
    QCOMPARE(QKeySequence::mnemonic(open), QKeySequence(Qt::ALT | Qt::Key_O));
    QKeySequence meanwhile(Qt::Key_Question);
    forms::withoutTextAccessKeys([&] { meanwhile = QKeySequence::mnemonic(open); });
    QVERIFY(meanwhile.isEmpty());
    QCOMPARE(QKeySequence::mnemonic(open), QKeySequence(Qt::ALT | Qt::Key_O));
}

void QtDoorsTest::calendarMonthButtonIsFound()
{
    QCalendarWidget calendar;
    calendar.setCurrentPage(2024, 12);
    QToolButton *month = forms::calendarMonthButton(&calendar);
    QVERIFY2(month, "the calendar's header has no month button by Qt's name for it");
    QCOMPARE(month->text(), calendar.calendar().standaloneMonthName(calendar.locale(), 12));
    QVERIFY(month->menu());
    QCOMPARE(month->menu()->actions().size(), 12);
}

void QtDoorsTest::calendarPartsAreKnown()
{
    // The header's buttons (the months back and on, the month, the year) are the calendar's own.
    QCalendarWidget calendar;
    const QList<QToolButton *> buttons = calendar.findChildren<QToolButton *>();
    QVERIFY(buttons.size() >= 4);
    for (const QToolButton *button : buttons)
        QVERIFY2(forms::isCalendarPart(button), qPrintable(button->objectName() + QStringLiteral(": a calendar part not known as one")));
    QToolButton ours;
    QVERIFY(!forms::isCalendarPart(&ours));
}

void QtDoorsTest::inputBoxPromptIsFound()
{
    QInputDialog box;
    const QString prompt = QStringLiteral("Type a name:\nfirst name only");
    box.setLabelText(prompt);
    const QLabel *label = forms::inputBoxPrompt(&box);
    QVERIFY2(label, "the input box shows its prompt in no label");
    QCOMPARE(label->text(), prompt);
}

QTEST_MAIN(QtDoorsTest)
#include "qt_doors_test.moc"
