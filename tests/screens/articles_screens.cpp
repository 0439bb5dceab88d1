// The Articles of Faith window in a real X window: opened from the main menu, one round in each
// game option (One Panel by click, Two Panels by drag, Word Entry by keyboard), the report,
// the hall of fame, View Errors and the Display Option panel; left by Options > Exit, by Esc
// and by the side toolbar's Exit, and opened again each time.
#include "activities/arrange/articles_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QtTest>

using namespace articles;

class ArticlesScreens : public QObject {
    Q_OBJECT
private slots:
    void roundsInEveryOption_data();
    void roundsInEveryOption();
};

using screens::settle;

namespace {

Form64 &openFromMenu(Startfrm &main)
{
    main.menus.action(QStringLiteral("mAA"))->trigger();
    settle();
    return Form64::instance();
}

int findText(Form64 &w, bool lower, const QString &text, int from = 0)
{
    for (int i = from; i < w.BoxCount; ++i) {
        WordBox *box = lower ? w.Label2[i] : w.Label1[i];
        if (box->isVisible() && box->text() == text)
            return i;
    }
    return -1;
}

// "-smaller" after the pictures of the smaller display.
QString shotSuffix;

void shot(const QString &name) { screens::shot(QStringLiteral("articles-") + name + shotSuffix); }

} // namespace

void ArticlesScreens::roundsInEveryOption_data()
{
    screens::addDisplayRows();
}

void ArticlesScreens::roundsInEveryOption()
{
    QFETCH(bool, smallerDisplay);
    shotSuffix = screens::displaySuffix(smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 10);
    if (smallerDisplay)
        QVERIFY(records::DisplayModeRecord.write(QStringLiteral("Yes")));
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    fx.services.random.fallback = 0.37f;

    Form64 &w = openFromMenu(main);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.isLoaded() && !main.isVisible());
    shot(QStringLiteral("opened"));

    // One Panel by click: Start by the keyboard, words put in place with the mouse.
    QTest::mouseClick(w.Option3D3[0], Qt::LeftButton);
    QCOMPARE(w.DragMode, qint16(0));
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_Space);
    settle();
    QCOMPARE(w.Command1->text(), QStringLiteral("&End"));
    QCOMPARE(w.BoxCount, qint16(6));
    for (int i = 0; i < w.BoxCount; ++i) {
        if (w.Label1[i]->text() == w.CorrectWords.at(i))
            continue;
        const int j = findText(w, false, w.CorrectWords.at(i), i + 1);
        QVERIFY(j > i);
        QTest::mouseClick(w.Label1[j], Qt::LeftButton);
        QTest::mouseClick(w.Label1[i], Qt::LeftButton);
        if (i == 2) {
            settle();
            shot(QStringLiteral("one-panel-word-held"));
        }
        QTest::mouseClick(w.Label1[j], Qt::LeftButton);
    }
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    settle();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QVERIFY(w.Panel3D10->caption().endsWith(QLatin1Char('!')));
    shot(QStringLiteral("one-panel-won"));

    // Two Panels by drag, with a failed check first.
    w.menus.action(QStringLiteral("mOOpt2"))->trigger();
    settle();
    shot(QStringLiteral("two-panels-directions"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    settle();
    QCOMPARE(w.DragMode, qint16(1));
    auto drag = [&w](int from, int to) {
        QTest::mousePress(w.Label2[from], Qt::LeftButton);
        QTest::mouseMove(w.Label1[to]);
        QTest::mouseRelease(w.Label1[to], Qt::LeftButton);
    };
    drag(findText(w, true, w.CorrectWords.at(1)), 0);
    for (int i = 2; i < 4; ++i)
        drag(findText(w, true, w.CorrectWords.at(i)), i);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    settle();
    QCOMPARE(w.Command3->text(), QStringLiteral("&Cont."));
    shot(QStringLiteral("two-panels-checked"));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    // Box 0 goes back down to the word it needs, by drag within the upper panel and then up.
    QTest::mousePress(w.Label1[0], Qt::LeftButton);
    QTest::mouseMove(w.Label1[1]);
    QTest::mouseRelease(w.Label1[1], Qt::LeftButton);
    QCOMPARE(w.Label1[1]->text(), w.CorrectWords.at(1));
    drag(findText(w, true, w.CorrectWords.at(0)), 0);
    for (int i = 4; i < w.BoxCount; ++i) {
        if (i == 5) {
            QTest::mousePress(w.Label2[findText(w, true, w.CorrectWords.at(i))], Qt::LeftButton);
            settle();
            shot(QStringLiteral("two-panels-dragging"));
            QTest::mouseRelease(w.Label1[i], Qt::LeftButton);
        } else {
            drag(findText(w, true, w.CorrectWords.at(i)), i);
        }
    }
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    settle();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.ReportRows.rowCount(), 1);
    shot(QStringLiteral("two-panels-won"));
    QTest::mouseClick(w.Command3, Qt::LeftButton); // Perf&Rp
    settle();
    QVERIFY(w.Panel3D12->isVisible());
    shot(QStringLiteral("report"));
    QTest::mouseClick(w.Command9, Qt::LeftButton);
    settle();
    shot(QStringLiteral("hall-of-fame"));
    QTest::keyClick(&w, Qt::Key_Escape); // Esc closes the report here
    settle();
    QVERIFY(!w.Panel3D12->isVisible());
    QVERIFY(w.isLoaded());

    // The Display Option panel.
    QTest::mouseClick(w.Command5, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D25->isVisible());
    shot(QStringLiteral("display-option"));
    QTest::keyClick(&w, Qt::Key_Escape);
    settle();
    QVERIFY(!w.Panel3D25->isVisible());

    // Word Entry by the keyboard: one word typed wrong, End, View Errors.
    w.menus.action(QStringLiteral("mOOpt3A3"))->trigger();
    settle();
    shot(QStringLiteral("word-entry-directions"));
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D6->isVisible());
    for (int k : {Qt::Key_W, Qt::Key_E, Qt::Key_I, Qt::Key_N, Qt::Key_G, Qt::Key_O, Qt::Key_D, Qt::Key_Comma,
                  Qt::Key_T, Qt::Key_H, Qt::Key_X}) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key(k));
    }
    settle();
    shot(QStringLiteral("word-entry-typing"));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    settle();
    shot(QStringLiteral("word-entry-checked"));
    QTest::mouseClick(w.Command3, Qt::LeftButton);
    QTest::mouseClick(w.Command1, Qt::LeftButton); // End
    settle();
    QVERIFY(w.Command19->isVisible());
    QTest::mouseClick(w.Command19, Qt::LeftButton);
    settle();
    QVERIFY(w.Panel3D7->isVisible());
    shot(QStringLiteral("word-entry-errors"));
    QTest::mouseClick(w.Command18, Qt::LeftButton);
    settle();

    // Leave by Options > Exit, by Esc and by the side toolbar's Exit; open again each time.
    w.menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w.isLoaded());
    QVERIFY(main.isVisible());
    Form64 &again = openFromMenu(main);
    QVERIFY(again.isLoaded());
    QCOMPARE(Z.ActivityMode, qint16(zelm::OnePanel));
    QTest::keyClick(&again, Qt::Key_Escape);
    settle();
    QVERIFY(!again.isLoaded());
    Form64 &third = openFromMenu(main);
    QVERIFY(third.isLoaded());
    third.Toolbar2->buttonAction(6)->trigger();
    settle();
    QVERIFY(!third.isLoaded());
    QVERIFY(main.isVisible());
    shot(QStringLiteral("back-to-main"));
}

QTEST_MAIN(ArticlesScreens)
#include "articles_screens.moc"
