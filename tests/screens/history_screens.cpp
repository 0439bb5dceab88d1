// The church history windows in a real X window: the year quiz, its review and the map, each
// opened from the main window's menu, a round played by mouse and keyboard, and each left by
// Options > Exit, by Esc and by the side toolbar's Exit, and opened again; pictures of each.
#include "activities/history/church_history_window.h"
#include "activities/history/map_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QScrollBar>
#include <QtTest>

// Three tests share one fixture and one main window, both set up once in initTestCase, so each
// test opens its window from the menu and must leave it closed for the next. Each sets the
// fixture's random script so the drawn records are known, drives the window by mouse and keyboard,
// and saves pictures. It then closes the window in each of three ways through leave, reopening it
// between them through openFromMenu.
class HistoryScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void yearQuiz();
    void review();
    void map();

private:
    // Created once and kept for the whole run; the tests reach its random script and the copied
    // files through it.
    ProgramFixture *fx_ = nullptr;
};

using screens::settle;

namespace {

// Returns the window's single instance, so a reference taken on first opening still names the
// window after it is closed and opened again, as the tests rely on.
template <class W> W &openFromMenu(const char *item)
{
    Startfrm &main = Startfrm::instance();
    main.runMenuItem(QString::fromLatin1(item));
    W &w = W::instance();
    settle();
    return w;
}

enum class Leave { OptionsExit, Escape, SideToolbar };

// sideExit is the index of Exit on the window's side toolbar, which differs between windows: 6 on
// the quiz and review, 5 on the map. The settle afterwards lets the unload and the main window's
// return be processed before the caller checks them.
void leave(frame::ActivityWindow &w, Leave how, int sideExit)
{
    switch (how) {
    case Leave::OptionsExit: w.menus.action(QStringLiteral("mOE"))->trigger(); break;
    case Leave::Escape: QTest::keyClick(&w, Qt::Key_Escape); break;
    case Leave::SideToolbar: w.Toolbar2->buttonAction(sideExit)->trigger(); break;
    }
    settle();
}

} // namespace

void HistoryScreens::initTestCase()
{
    fx_ = new ProgramFixture;
    QVERIFY(fx_->copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil"),
                                   QStringLiteral("*.Ico"), QStringLiteral("*.hlp")}) > 40);
    QVERIFY(screens::showMainWindow());
}

void HistoryScreens::yearQuiz()
{
    // Record 4 first (the First Vision, with its picture), then record 58.
    fx_->services.random.script = {3.5f / 110, 57.5f / 110};
    // Each scripted value is half a record short of a record number, over 110: 3.5/110 for record
    // 4 and 57.5/110 for record 58, as checked below.
    Form8a &w = openFromMenu<Form8a>("mCHA");
    QVERIFY(w.isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The main window is hidden while the activity window is open.
    QVERIFY(!Startfrm::instance().isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-quiz-opened")).isEmpty());

    QTest::mouseClick(w.Command1, Qt::LeftButton);
    settle();
    QCOMPARE(w.currentRecord(), 4);
    QVERIFY(w.Image1->isVisible());
    // Typed on Check: 2 then 0 give 1820, the year of the First Vision.
    QTest::keyClick(w.Command3D6, Qt::Key_2);
    QTest::keyClick(w.Command3D6, Qt::Key_0);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1820"));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-quiz-question")).isEmpty());
    QTest::mouseClick(w.Command3D6, Qt::LeftButton);
    settle();
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Correct!"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-quiz-correct")).isEmpty());

    // Enter runs Next; the year set stays; typed 4 and 6 and a year button give 1845 for 1844.
    QTest::keyClick(w.Command1, Qt::Key_Return);
    settle();
    QCOMPARE(w.currentRecord(), 58);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1820"));
    QTest::keyClick(w.Command3D6, Qt::Key_4);
    QTest::keyClick(w.Command3D6, Qt::Key_6);
    QTest::mouseClick(w.Command3[0], Qt::LeftButton);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1845"));
    QTest::mouseClick(w.Command3D6, Qt::LeftButton);
    settle();
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Very Close!"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-quiz-close")).isEmpty());

    // The picture pop-up from the Picture button, closed by Esc.
    forms::Runtime::setModalHook([](forms::Form *popup) {
        settle();
        ProgramFixture::saveScreen(QStringLiteral("history-quiz-popup"));
        QTest::keyClick(popup, Qt::Key_Escape);
    });
    w.Command5_Click();
    // Clearing the hook keeps later modal windows in this run from being answered by it.
    forms::Runtime::setModalHook({});
    settle();
    QVERIFY(w.isLoaded());

    leave(w, Leave::OptionsExit, 6);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
    // The returned reference is not needed, since w already names the same instance.
    openFromMenu<Form8a>("mCHA");
    QVERIFY(w.isLoaded());
    leave(w, Leave::Escape, 6);
    QVERIFY(!w.isLoaded());
    openFromMenu<Form8a>("mCHA");
    QVERIFY(w.isLoaded());
    leave(w, Leave::SideToolbar, 6);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

void HistoryScreens::review()
{
    fx_->services.random.script = {30.5f / 110};
    Form8a &w = openFromMenu<Form8a>("mCHR");
    QVERIFY(w.isLoaded());
    QCOMPARE(w.caption(), QStringLiteral("Church History Review"));
    QTest::keyClick(w.Command1, Qt::Key_Return);
    settle();
    const int record = w.currentRecord();
    QVERIFY(record >= 1 && record <= 110);
    // Records are numbered from 1 and timeline from 0, so record r reads entry r - 1; the review
    // shows its year in the first panel and its answer in the second.
    QCOMPARE(w.Panel3D1[0]->caption(), QString::number(w.timeline.at(record - 1).year));
    QCOMPARE(w.Panel3D1[1]->caption(), w.timeline.at(record - 1).answer);
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-review")).isEmpty());
    leave(w, Leave::Escape, 6);
    QVERIFY(!w.isLoaded());
    // Leaving the review sets ReviewMode back to 0.
    QCOMPARE(Z.ReviewMode, qint16(0));
}

void HistoryScreens::map()
{
    // The value 0.0 gives record 1 and 3.5/56 gives record 4: the records reached after Start and
    // after Next.
    fx_->services.random.script = {0.0f, 3.5f / 56};
    Form7 &w = openFromMenu<Form7>("mCHM");
    QVERIFY(w.isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-map-opened")).isEmpty());

    QTest::mouseClick(w.Command2[0], Qt::LeftButton);
    settle();
    QCOMPARE(w.currentRecord(), 1);
    // Alt+1 answers Sharon, Vermont: right for record 1.
    QTest::keyClick(&w, Qt::Key_1, Qt::AltModifier);
    settle();
    QCOMPARE(w.CorrectCount, qint16(1));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-map-correct")).isEmpty());

    QTest::keyClick(w.Command2[0], Qt::Key_Return);
    settle();
    QCOMPARE(w.currentRecord(), 4);
    // Nauvoo is wrong for the Salt Lake Valley.
    QTest::mouseClick(w.Command3D1[3], Qt::LeftButton);
    settle();
    QCOMPARE(w.WrongCount, qint16(1));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("history-map-wrong")).isEmpty());

    leave(w, Leave::OptionsExit, 5);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
    openFromMenu<Form7>("mCHM");
    QVERIFY(w.isLoaded());
    // Reopening starts the counts over, so the correct answer from before is gone.
    QCOMPARE(w.CorrectCount, qint16(0));
    leave(w, Leave::Escape, 5);
    QVERIFY(!w.isLoaded());
    openFromMenu<Form7>("mCHM");
    leave(w, Leave::SideToolbar, 5);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

QTEST_MAIN(HistoryScreens)
#include "history_screens.moc"
