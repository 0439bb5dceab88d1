// The date window: the load, every way of changing the date (month, day and year lists, the
// typed year, the calendar) with the fields, lists and calendar kept in agreement, where the keys
// go after a click on a list's arrow, and the frame furniture of this window.
#include "activities/date/date_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/support/event_counter.h"
#include "tests/support/program_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace {
// Builds a length-prefixed field: a byte holding the length, a zero byte, then the bytes. For
// example, "default" becomes 7, 0 and its seven characters. Only lengths up to 255 fit in the
// first byte.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

// Fixes today at 10:30 on the fake clock and opens the date window over the main window, the way
// the user reaches it.
DateF &openDate(ProgramFixture &fx, const QDate &today)
{
    fx.services.clock.fixed = QDateTime(today, QTime(10, 30));
    Startfrm::instance().showForm();
    DateF::instance().showForm();
    return DateF::instance();
}

// Chooses an item the way the user does: opens the list and takes the item with Enter.
void choose(QComboBox *list, const QString &item)
{
    // Opening the popup first makes the choice go through the list's view, the same path a mouse
    // or keyboard user takes, rather than setting the combo's index directly.
    list->showPopup();
    const int row = list->findText(item);
    QVERIFY2(row >= 0, qPrintable(item));
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    // Return takes the view's current row as the choice, which runs the list's activation handling
    // and closes the popup.
    QTest::keyClick(list->view(), Qt::Key_Return);
    QVERIFY(!list->view()->isVisible());
}

void typeYear(DateF &w, const QString &typed)
{
    w.Text3->setFocus();
    // Selecting all first makes the typed text replace the year instead of adding to it. keyClicks
    // sends one key per character, so the window reacts after each one, as with "199" staying
    // unfinished.
    w.Text3->selectAll();
    QTest::keyClicks(w.Text3, typed);
}

// The English locale is used whatever the machine's locale, so "MMMM" and "dddd" give names such
// as March and Saturday.
QString englishDate(const QDate &d, const char *format) { return QLocale(QLocale::English).toString(d, QLatin1String(format)); }

// Month field, day field, weekday and the three lists say the calendar's date; the year box and
// its list do too unless a year is being typed (fewer than four characters).
void checkAgreement(DateF &w, const QString &step)
{
    const QDate d = w.MonthView1->selectedDate();
    const QByteArray where = step.toUtf8();
    QVERIFY2(d.isValid(), where);
    QVERIFY2(w.Text1->text() == englishDate(d, "MMMM"), where + " month " + w.Text1->text().toUtf8());
    QVERIFY2(w.Text2->text() == QString::number(d.day()), where + " day " + w.Text2->text().toUtf8());
    QVERIFY2(w.Label3->text() == englishDate(d, "dddd"), where + " weekday " + w.Label3->text().toUtf8());
    QVERIFY2(w.Combo1->currentText() == w.Text1->text(), where + " month list");
    QVERIFY2(w.Combo2->currentText() == w.Text2->text(), where + " day list");
    // Fewer than four characters means a year still being typed, which the window leaves as it is,
    // so the year checks below apply only to full years.
    if (w.Text3->text().size() < 4)
        return;
    QVERIFY2(w.Text3->text() == QString::number(d.year()), where + " year " + w.Text3->text().toUtf8());
    QVERIFY2(w.Combo3->currentText() == w.Text3->text(), where + " year list");
    // The year list starts at 1753 with one item per year, so 2026 sits at index 273.
    QVERIFY2(w.Combo3->currentIndex() == d.year() - 1753, where + " year list item");
}

// The middle of a list's arrow, in the window: the one part of the list its field leaves uncovered.
QPoint arrowOf(DateF &w, QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    // An editable list lays out its arrow differently, so the option must say whether the list is
    // editable for the arrow rectangle to come out right.
    option.editable = list->isEditable();
    const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
    // subControlRect gives the arrow in the list's own coordinates. mapTo turns its centre into
    // window coordinates for clicks sent to the window.
    return list->mapTo(&w, arrow.center());
}

void typeInWindow(DateF &w, const QString &keys)
{
    // Keys go to the window rather than to a widget, so they reach whichever widget holds the
    // focus, as real typing does.
    for (const QChar c : keys)
        QTest::keyClick(w.windowHandle(), c.toLatin1());
}
} // namespace

class DateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void load();
    void changes_data();
    void changes();
    void listOpensAtField_data();
    void listOpensAtField();
    void panelColorRecord_data();
    void panelColorRecord();
    void colorQuestionAtUnload_data();
    void colorQuestionAtUnload();
    void furniture();
    void mainWindowWaitsForTheLoad();
    void controlsMadeAheadLeaveNothing();
    void yearListLeavesTypingAsTyped();
    void rightPressOnAListTakesNoKeys_data();
    void rightPressOnAListTakesNoKeys();
    void keysAfterTheYearListGoToTheYearBox();
};

void DateWindowTest::load()
{
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    QVERIFY(w.isLoaded());
    QCOMPARE(w.caption(), QStringLiteral("Date Function"));
    // Load takes today from the fake clock. 14 March 2026 is a Saturday, hence the weekday checked
    // below.
    QCOMPARE(w.MonthView1->selectedDate(), QDate(2026, 3, 14));
    QCOMPARE(w.Text1->text(), QStringLiteral("March"));
    QCOMPARE(w.Text2->text(), QStringLiteral("14"));
    QCOMPARE(w.Text3->text(), QStringLiteral("2026"));
    QCOMPARE(w.Label3->text(), QStringLiteral("Saturday"));
    checkAgreement(w, QStringLiteral("load"));
    // The 748 items are the years 1753 to 2500 inclusive: 2500 - 1753 + 1.
    QCOMPARE(w.Combo3->count(), 748);
    QCOMPARE(w.Combo3->itemText(0), QStringLiteral("1753"));
    QCOMPARE(w.Combo3->itemText(747), QStringLiteral("2500"));
    QCOMPARE(w.Combo1->count(), 12);
    QCOMPARE(w.Combo1->itemText(11), QStringLiteral("December"));
    QCOMPARE(w.Combo2->count(), 31);
    QCOMPARE(w.Combo2->itemText(30), QStringLiteral("31"));
    // The calendar reaches far past the year list's 2500. Dates after 2500 are pulled back by the
    // window, as the calendar rows of changes show.
    QCOMPARE(w.MonthView1->minimumDate(), QDate(1753, 1, 1));
    QCOMPARE(w.MonthView1->maximumDate(), QDate(9999, 12, 31));
    QVERIFY(w.Text1->isReadOnly());
    QVERIFY(w.Text2->isReadOnly());
    // Only the year box takes typing; month and day change through their lists or the calendar.
    QVERIFY(!w.Text3->isReadOnly());
    QCOMPARE(w.Text3->maxLength(), 4);
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Date Function"));
    QVERIFY(fx.services.dialogs.messages.isEmpty());

    // Every load starts at today's date again.
    choose(w.Combo1, QStringLiteral("July"));
    QCOMPARE(w.MonthView1->selectedDate(), QDate(2026, 7, 14));
    // Unloading and moving the clock before showing again proves that the load reads today afresh
    // instead of keeping the July choice.
    w.unload();
    fx.services.clock.fixed = QDateTime(QDate(2027, 12, 1), QTime(8, 0));
    w.showForm();
    QCOMPARE(w.MonthView1->selectedDate(), QDate(2027, 12, 1));
    checkAgreement(w, QStringLiteral("second load"));
}

void DateWindowTest::changes_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList minimum{QStringLiteral("Minimum Year")};
    const QStringList maximum{QStringLiteral("Maximum Year")};

    // Each step is "what:value". A day that does not exist in the new month or year is cut to that
    // month's last day, e.g. 31 January with April gives 30 April.
    QTest::newRow("31 January, month April") << QDate(2026, 1, 31) << QStringList{"month:April"} << QDate(2026, 4, 30) << none;
    QTest::newRow("31 January, month February 2003") << QDate(2003, 1, 31) << QStringList{"month:February"} << QDate(2003, 2, 28) << none;
    QTest::newRow("31 January, month February 2004") << QDate(2004, 1, 31) << QStringList{"month:February"} << QDate(2004, 2, 29) << none;
    QTest::newRow("31 March 2003, month February") << QDate(2003, 3, 31) << QStringList{"month:February"} << QDate(2003, 2, 28) << none;
    // The cut day stays cut: 31 March to September gives 30, and moving on to December keeps 30
    // rather than returning to 31.
    QTest::newRow("31 March, September then December") << QDate(2026, 3, 31) << QStringList{"month:September", "month:December"} << QDate(2026, 12, 30) << none;
    QTest::newRow("29 February 2004, year 2003") << QDate(2004, 2, 29) << QStringList{"year:2003"} << QDate(2003, 2, 28) << none;
    QTest::newRow("29 February 2004, year 2000") << QDate(2004, 2, 29) << QStringList{"year:2000"} << QDate(2000, 2, 29) << none;
    // 1900 is not a leap year, so 29 February becomes 28. 2000 is a leap year, so the 29th stays.
    QTest::newRow("29 February 2004, year 1900") << QDate(2004, 2, 29) << QStringList{"year:1900"} << QDate(1900, 2, 28) << none;
    QTest::newRow("February 2003, day 31") << QDate(2003, 2, 10) << QStringList{"day:31"} << QDate(2003, 2, 28) << none;
    QTest::newRow("February 2004, day 30") << QDate(2004, 2, 10) << QStringList{"day:30"} << QDate(2004, 2, 29) << none;
    QTest::newRow("June, day 31") << QDate(2026, 6, 2) << QStringList{"day:31"} << QDate(2026, 6, 30) << none;
    QTest::newRow("day then month then year") << QDate(2026, 5, 5) << QStringList{"day:31", "month:November", "year:1999"} << QDate(1999, 11, 30) << none;
    // Typed years below 1753, or text that is not a year, set 1753 and show Minimum Year. Years
    // above 2500 set 2500 and show Maximum Year.
    QTest::newRow("typed 1700") << QDate(2026, 3, 14) << QStringList{"type:1700"} << QDate(1753, 3, 14) << minimum;
    QTest::newRow("typed 0000") << QDate(2026, 3, 14) << QStringList{"type:0000"} << QDate(1753, 3, 14) << minimum;
    QTest::newRow("typed abcd") << QDate(2026, 3, 14) << QStringList{"type:abcd"} << QDate(1753, 3, 14) << minimum;
    QTest::newRow("typed 1752") << QDate(2026, 3, 14) << QStringList{"type:1752"} << QDate(1753, 3, 14) << minimum;
    QTest::newRow("typed 1753") << QDate(2026, 3, 14) << QStringList{"type:1753"} << QDate(1753, 3, 14) << none;
    QTest::newRow("typed 2500") << QDate(2026, 3, 14) << QStringList{"type:2500"} << QDate(2500, 3, 14) << none;
    QTest::newRow("typed 2501") << QDate(2026, 3, 14) << QStringList{"type:2501"} << QDate(2500, 3, 14) << maximum;
    QTest::newRow("typed 3000") << QDate(2026, 3, 14) << QStringList{"type:3000"} << QDate(2500, 3, 14) << maximum;
    QTest::newRow("typed 2e03") << QDate(2026, 3, 14) << QStringList{"type:2e03"} << QDate(2000, 3, 14) << none;
    QTest::newRow("29 February 2004, typed 1700") << QDate(2004, 2, 29) << QStringList{"type:1700"} << QDate(1753, 2, 28) << minimum;
    // Fewer than four typed characters leave the date as it was. The other controls still change
    // it, keeping the year it had.
    QTest::newRow("typed 199 changes nothing") << QDate(2026, 3, 14) << QStringList{"type:199"} << QDate(2026, 3, 14) << none;
    QTest::newRow("typed 199, month list") << QDate(2026, 3, 14) << QStringList{"type:199", "month:May"} << QDate(2026, 5, 14) << none;
    QTest::newRow("typed 20, day list") << QDate(2004, 2, 10) << QStringList{"type:20", "day:31"} << QDate(2004, 2, 29) << none;
    QTest::newRow("typed 19, year list") << QDate(2026, 3, 14) << QStringList{"type:19", "year:1861"} << QDate(1861, 3, 14) << none;
    QTest::newRow("typed 19, calendar") << QDate(2026, 3, 14) << QStringList{"type:19", "calendar:2026-08-02"} << QDate(2026, 8, 2) << none;
    QTest::newRow("calendar same year") << QDate(2026, 3, 14) << QStringList{"calendar:2026-07-04"} << QDate(2026, 7, 4) << none;
    QTest::newRow("calendar other year") << QDate(2026, 3, 14) << QStringList{"calendar:1776-07-04"} << QDate(1776, 7, 4) << none;
    // A calendar date after 2500 is pulled back to 2500 with the same month and day. 29 February
    // 2504 becomes 28 February because 2500 is not a leap year.
    QTest::newRow("calendar after 2500") << QDate(2026, 3, 14) << QStringList{"calendar:2600-05-01"} << QDate(2500, 5, 1) << maximum;
    QTest::newRow("calendar 29 February 2504") << QDate(2026, 3, 14) << QStringList{"calendar:2504-02-29"} << QDate(2500, 2, 28) << maximum;
    QTest::newRow("calendar first day") << QDate(2026, 3, 14) << QStringList{"calendar:1753-01-01"} << QDate(1753, 1, 1) << none;
}

void DateWindowTest::changes()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, steps);
    QFETCH(QDate, expected);
    QFETCH(QStringList, messages);
    ProgramFixture fx;
    DateF &w = openDate(fx, today);
    checkAgreement(w, QStringLiteral("load"));
    for (const QString &step : steps) {
        // Section 0 is the text before the first colon and section 1 onward is the rest, so
        // "calendar:2026-08-02" splits into "calendar" and the ISO date.
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const QString value = step.section(QLatin1Char(':'), 1);
        if (what == QLatin1String("month"))
            choose(w.Combo1, value);
        else if (what == QLatin1String("day"))
            choose(w.Combo2, value);
        else if (what == QLatin1String("year"))
            choose(w.Combo3, value);
        else if (what == QLatin1String("type"))
            typeYear(w, value);
        else if (what == QLatin1String("calendar"))
            w.MonthView1->setSelectedDate(QDate::fromString(value, Qt::ISODate)); // as a click on a day
        // Checking after every step, not only at the end, catches a field or list that one step
        // leaves wrong and a later step happens to repair.
        checkAgreement(w, step);
    }
    QCOMPARE(w.MonthView1->selectedDate(), expected);
    // "type:" is five characters, so a step shorter than 9 means fewer than four typed characters,
    // which must still stand in the year box as typed.
    if (steps.last().startsWith(QLatin1String("type:")) && steps.last().size() < 9)
        QCOMPARE(w.Text3->text(), steps.last().mid(5)); // still being typed
    QStringList titles;
    for (const fake::MessageCall &m : fx.services.dialogs.messages) {
        titles << m.title;
        // Every message must be an information box with only OK, and its text follows from its
        // title.
        QCOMPARE(m.style, int(svc::Information | svc::OkOnly));
        QCOMPARE(m.text, m.title == QLatin1String("Minimum Year") ? QStringLiteral("Lower value cannot be less then 1753!")
                                                                 : QStringLiteral("Upper value cannot be more then 2500!"));
    }
    // The titles are compared as a list, so a repeated or missing message fails just as a wrong
    // one does.
    QCOMPARE(titles, messages);
    QVERIFY(w.isLoaded());
}

void DateWindowTest::listOpensAtField_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("month") << QStringLiteral("Combo1");
    QTest::newRow("day") << QStringLiteral("Combo2");
    QTest::newRow("year") << QStringLiteral("Combo3");
}

void DateWindowTest::listOpensAtField()
{
    QFETCH(QString, list);
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(1999, 12, 31));
    // The list is looked up by its object name, so the row's text must match the widget's name.
    auto *combo = w.findChild<QComboBox *>(list);
    QVERIFY(combo);
    const QString field = combo == w.Combo1 ? w.Text1->text() : combo == w.Combo2 ? w.Text2->text() : w.Text3->text();
    // Moving the list away from the field's value first means the check below passes only if
    // opening the list itself selects the field's item.
    combo->setCurrentIndex(0); // whatever the list held before
    combo->showPopup();
    QCOMPARE(combo->view()->currentIndex().data().toString(), field);
    // Escape closes the list without choosing anything, so the date must be unchanged.
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    QCOMPARE(w.MonthView1->selectedDate(), QDate(1999, 12, 31));
}

void DateWindowTest::panelColorRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<rt::ColorNum>("color");
    // With no record file the panel falls back to 0xFFFF00. A stored decimal number is read as the
    // colour, e.g. 16711680 is 0xFF0000.
    QTest::newRow("no file") << QByteArray() << rt::ColorNum(0xFFFF00);
    QTest::newRow("blue") << text("16711680") << rt::ColorNum(0xFF0000);
    // "Default" with trailing spaces selects the system button face. Lowercase "default" is not
    // recognised and gives the same colour as no file.
    QTest::newRow("Default") << text("Default  ") << rt::SysButtonFace;
    QTest::newRow("default") << text("default") << rt::ColorNum(0xFFFF00);
}

void DateWindowTest::panelColorRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(rt::ColorNum, color);
    ProgramFixture fx;
    if (!record.isEmpty())
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{91, record}}));
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    QCOMPARE(w.Label2->palette().color(QPalette::Window), rt::toQColor(color));
    // The coloured label must fill exactly the inside of Panel3D1.
    QCOMPARE(w.Label2->geometry(), w.Panel3D1->contentsRect());
    // The inner panels keep the button face whatever the record says.
    for (QWidget *panel : {static_cast<QWidget *>(w.SSPanel1.data()), static_cast<QWidget *>(w.SSPanel2.data()),
                           static_cast<QWidget *>(w.SSPanel3.data())})
        QCOMPARE(panel->palette().color(QPalette::Window), rt::toQColor(rt::SysButtonFace));
}

void DateWindowTest::colorQuestionAtUnload_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::addColumn<int>("answer");
    QTest::newRow("Exit button, Yes") << QStringLiteral("exit") << int(svc::AnswerYes);
    QTest::newRow("Exit button, No") << QStringLiteral("exit") << int(svc::AnswerNo);
    QTest::newRow("title bar, Yes") << QStringLiteral("close") << int(svc::AnswerYes);
    QTest::newRow("top toolbar jump, Yes") << QStringLiteral("jump") << int(svc::AnswerYes);
}

void DateWindowTest::colorQuestionAtUnload()
{
    QFETCH(QString, closeBy);
    QFETCH(int, answer);
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    // Answers are used in order: the first Yes goes to the question the Panel Color action asks,
    // and the second answers the Color Changes question at unload.
    fx.services.dialogs.answers = {svc::AnswerYes, answer};
    fx.services.dialogs.colorAnswers = {QColor(0x12, 0x34, 0x56)};
    w.Toolbar2->buttonAction(1)->trigger(); // "Panel Color"
    QCOMPARE(w.Label2->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    // ColorChanged marks an unsaved change, which unload must ask about.
    QCOMPARE(w.ColorChanged, qint16(1));
    QVERIFY(!Startfrm::instance().isVisible());
    // No hook is left over from setup. The hook set next checks, at the moment of the question,
    // that the main window is still hidden.
    QVERIFY(fx.services.dialogs.onMessage == nullptr);
    fx.services.dialogs.onMessage = [&](const fake::MessageCall &m) {
        if (m.title == QLatin1String("Color Changes"))
            QVERIFY(!Startfrm::instance().isVisible()); // asked before the main window comes back
    };
    if (closeBy == QLatin1String("exit"))
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    else if (closeBy == QLatin1String("close"))
        w.close();
    else
        w.Toolbar1->buttonAction(12)->trigger();
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    const fake::MessageCall &question = fx.services.dialogs.messages.last();
    QCOMPARE(question.title, QStringLiteral("Color Changes"));
    QCOMPARE(question.text, QStringLiteral("Save changes made to Panel and or Text Color?"));
    QCOMPARE(question.style, int(svc::Question | svc::YesNo));
    const QString saved = records::gcolor3(91).readString();
    // The colour is saved as a decimal number with red in the lowest byte, so QColor(0x12, 0x34,
    // 0x56) is stored as 0x563412. Answering No leaves the record empty.
    QCOMPARE(saved, answer == svc::AnswerYes ? QString::number(0x563412) : QString());
    QCOMPARE(w.ColorChanged, qint16(0));
    // Both flags are reset at unload whatever the answer.
    QCOMPARE(w.ColorIsDefault.value(0), qint16(0));

    // The next visit asks nothing without a new change, and shows what was saved.
    fx.services.dialogs.onMessage = nullptr;
    if (closeBy == QLatin1String("jump"))
        DateF::instance().showForm();
    else
        w.showForm();
    // The next load reads back the saved colour, or, with nothing saved, shows the same 0xFFFF00
    // as with no file.
    QCOMPARE(w.Label2->palette().color(QPalette::Window),
             answer == svc::AnswerYes ? QColor(0x12, 0x34, 0x56) : rt::toQColor(0xFFFF00));
    w.runCommand(QStringLiteral("mOExit"));
    // Still two messages: leaving without a new change asks nothing.
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
}

void DateWindowTest::furniture()
{
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    for (int i = 1; i <= 31; ++i)
        QVERIFY2(w.Toolbar1->buttonEnabled(i) == (i < 25 || i > 28), qPrintable(QString::number(i)));
    QCOMPARE(w.menus.action(QStringLiteral("mOColor"))->text(), QStringLiteral("Panel C&olor"));
    QCOMPARE(w.menus.action(QStringLiteral("mOPrint"))->text(), QStringLiteral("&Print"));
    QCOMPARE(w.menus.action(QStringLiteral("mOExit"))->text(), QStringLiteral("E&xit"));
    QCOMPARE(w.Toolbar2->buttonCount(), 4);
    const QStringList tips{"Panel Color", "Print", "Help", "Exit"};
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(w.Toolbar2->buttonToolTip(i), tips.at(i - 1));
    QVERIFY(!w.Toolbar2->buttonAction(2)->icon().isNull());
    QCOMPARE(w.Command1->text(), QStringLiteral("E&xit"));
    QCOMPARE(w.Command2->text(), QStringLiteral("&Print"));

    // Help: the menu, the side toolbar, the top toolbar's button 30 and F1 all open topic 2004.
    QCOMPARE(w.HelpContextID, 2004);
    w.menus.action(QStringLiteral("mH"))->trigger();
    w.Toolbar2->buttonAction(3)->trigger();
    w.Toolbar1->buttonAction(30)->trigger();
    // Each of the three actions calls help exactly once.
    QCOMPARE(fx.services.help.calls.size(), 3);
    QTest::keyClick(w.Text3, Qt::Key_F1);
    // F1 must reach help at least once more; more than one call is allowed.
    QVERIFY(fx.services.help.calls.size() > 3);
    for (const fake::Help::Call &call : fx.services.help.calls) {
        QCOMPARE(call.file, QStringLiteral("ZelmAct.hlp"));
        QCOMPARE(call.context, 2004);
    }
    QVERIFY(w.isLoaded());

    // The right button opens the Options menu over the fields and the calendar, not over the lists.
    for (QWidget *target : {static_cast<QWidget *>(w.Text1.data()), static_cast<QWidget *>(w.Text3.data()),
                            static_cast<QWidget *>(w.MonthView1->findChild<QAbstractItemView *>()),
                            static_cast<QWidget *>(w.Combo1.data()), static_cast<QWidget *>(w.Combo3.data())}) {
        QWidget *popup = nullptr;
        // A zero timer runs inside the context menu's own event loop if a menu opened, catching
        // and closing it. With no menu it runs during the wait below.
        QTimer::singleShot(0, [&] {
            popup = QApplication::activePopupWidget();
            if (popup)
                popup->close();
        });
        // The click lands near the top-left corner of each target.
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(4, 4));
        QTest::qWait(1);
        const bool list = qobject_cast<QComboBox *>(target) != nullptr;
        // A list must open no menu; every other target must open the Options menu itself.
        QVERIFY2(list ? popup == nullptr : popup == w.menus.menu(QStringLiteral("mO")), qPrintable(target->objectName()));
    }

    // Esc presses Exit; without a colour change nothing is asked.
    QTest::keyClick(w.Text1, Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    // No colour was changed, so unload shows no message.
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QVERIFY(Startfrm::instance().isVisible());
}

void DateWindowTest::mainWindowWaitsForTheLoad()
{
    // The year box's change handling yields during the load. The main window, about to be covered
    // (its menu just closed), is not drawn by that yield: only once this window is on the screen.
    ProgramFixture fx;
    fx.services.clock.fixed = QDateTime(QDate(2026, 3, 14), QTime(10, 30));
    Startfrm &main = Startfrm::instance();
    main.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    forms::doEvents();
    // Counts the paint events that reach the main window's central widget from this point on.
    EventCounter mainPaints(QEvent::Paint);
    main.centralWidget()->installEventFilter(&mainPaints);
    DateF &w = DateF::instance();
    int paintsWhenShown = -1;
    // A one-off event filter that records the main window's paint count at the moment the date
    // window gets its Show event.
    struct AtShow : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *, QEvent *event) override
        {
            // std::exchange empties the callback before calling it, so it runs at the first Show
            // only.
            if (event->type() == QEvent::Show && then)
                std::exchange(then, nullptr)();
            return false;
        }
    } atShow;
    atShow.then = [&] { paintsWhenShown = mainPaints.count; };
    w.installEventFilter(&atShow);
    // Marks the main window for repainting, so any paint let through during the date window's load
    // would be counted.
    main.centralWidget()->update();
    w.showForm();
    QVERIFY(w.isLoaded());
    // Zero paints before the Show means the load's yielding did not draw the pending main window.
    QCOMPARE(paintsWhenShown, 0);
    QCOMPARE(w.Text3->text(), QStringLiteral("2026"));
}

void DateWindowTest::controlsMadeAheadLeaveNothing()
{
    // Made ahead of the first load, off the screen: the window stays unloaded, nothing made stays
    // behind, and the load after is as any other. A loaded window makes none.
    ProgramFixture fx;
    DateF &w = DateF::instance();
    // The widget count is taken before, so anything made ahead and left behind would show up as a
    // difference.
    const qsizetype before = QApplication::allWidgets().size();
    w.makeControlsAhead();
    QVERIFY(!w.isLoaded());
    QVERIFY(!w.isVisible());
    QCOMPARE(QApplication::allWidgets().size(), before);
    openDate(fx, QDate(2026, 3, 14));
    checkAgreement(w, QStringLiteral("load after"));
    const qsizetype loaded = QApplication::allWidgets().size();
    // A second call, on a loaded window, must add no widgets.
    w.makeControlsAhead();
    QCOMPARE(QApplication::allWidgets().size(), loaded);
}

void DateWindowTest::yearListLeavesTypingAsTyped()
{
    // Typed into the year list itself, a start of a year stays as typed: not finished from the list.
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    QLineEdit *edit = w.Combo3->lineEdit();
    QVERIFY(edit);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    edit->setFocus();
    // Clears the edit and types two characters. A list that completes from its items would fill in
    // the rest of a year and select the added part.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("19"));
    QCOMPARE(edit->text(), QStringLiteral("19"));
    QVERIFY(!edit->hasSelectedText());
}

void DateWindowTest::rightPressOnAListTakesNoKeys_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::newRow("month list's arrow, then J") << QStringLiteral("Combo1") << QStringLiteral("J");
    QTest::newRow("day list's arrow, then 5") << QStringLiteral("Combo2") << QStringLiteral("5");
    QTest::newRow("year list's arrow, then 1999") << QStringLiteral("Combo3") << QStringLiteral("1999");
}

void DateWindowTest::rightPressOnAListTakesNoKeys()
{
    // A right-click on a list's arrow, as the window system delivers it, moves no focus there:
    // the keys typed after it go where the focus was (the Print button, which does nothing with
    // them), not into the list, nor into the year list's typing part behind the year box.
    QFETCH(QString, list);
    QFETCH(QString, typed);
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 9, 14));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *combo = w.findChild<QComboBox *>(list);
    QVERIFY(combo);
    const QPoint arrow = arrowOf(w, combo);
    // Confirms that no other widget covers the arrow point, so the click reaches the list.
    QCOMPARE(w.childAt(arrow), combo);
    // Focus is put on the Print button so the test knows where the keys should end up.
    w.Command2->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.Command2.data());
    // Snapshot of every field and list, compared after the click and the typing.
    const QStringList shown{w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Combo1->currentText(),
                            w.Combo2->currentText(), w.Combo3->currentText()};

    // Sent to the window the way the window system would deliver it, not to the list widget
    // directly.
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, arrow);
    typeInWindow(w, typed);
    QVERIFY(w.isLoaded());
    QCOMPARE((QStringList{w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Combo1->currentText(),
                          w.Combo2->currentText(), w.Combo3->currentText()}),
             shown);
    QCOMPARE(w.MonthView1->selectedDate(), QDate(2026, 9, 14));
    QCOMPARE(QApplication::focusWidget(), w.Command2.data());
}

void DateWindowTest::keysAfterTheYearListGoToTheYearBox()
{
    // The year list's own typing part lies hidden behind the year box: a click on the list's
    // arrow opens the list and leaves the keyboard with the year box, where a year typed shows
    // and takes effect.
    ProgramFixture fx;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command2->setFocus();
    const QPoint arrow = arrowOf(w, w.Combo3);
    QCOMPARE(w.childAt(arrow), w.Combo3.data());
    // A press, not a full click, opens the list; QTRY waits until the popup is visible.
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, arrow);
    QTRY_VERIFY(w.Combo3->view()->isVisible());
    // The open list has the keyboard, as the window system gives it to the list's own window.
    QTest::keyClick(w.Combo3->view()->window()->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!w.Combo3->view()->isVisible());
    // Closing the list hands the focus to the year box, not to the list's hidden typing part.
    QCOMPARE(QApplication::focusWidget(), w.Text3.data());
    // End and then four Backspaces remove "2026" one character at a time.
    QTest::keyClick(w.windowHandle(), Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w.windowHandle(), Qt::Key_Backspace);
    // The keys reach the focused year box through the window. The fourth key completes a year,
    // which sets the date and the year list.
    typeInWindow(w, QStringLiteral("1999"));
    QCOMPARE(w.Text3->text(), QStringLiteral("1999"));
    QCOMPARE(w.MonthView1->selectedDate(), QDate(1999, 3, 14));
    QCOMPARE(w.Combo3->currentText(), QStringLiteral("1999"));
}

QTEST_MAIN(DateWindowTest)
#include "date_window_test.moc"
