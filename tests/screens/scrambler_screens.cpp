// Pictures of the word scrambler in a real X window: a word in play with the countdown running,
// a second attempt with its hint, a word found by the second of two players, and the widest word
// a list may hold, played to its end at both display sizes under the fit check.
#include "activities/words/scrambler_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class ScramblerScreens : public QObject {
    Q_OBJECT
private slots:
    void wordInPlay();
    void smallerDisplay();
    void widestWord_data();
    void widestWord();
};

using screens::settle;

namespace {
void type(Form6 &w, const QString &text)
{
    for (const QChar c : text)
        w.Command3D_KeyPress(w.game().AttemptNumber() == 2 ? 2 : 1, c.unicode());
}
} // namespace

void ScramblerScreens::wordInPlay()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    QVERIFY(fx.copyFromBuild(QStringLiteral("Wsctxt.Fil")));
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    Form6 &w = Form6::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(w.isLoaded());

    // A dialog opened and closed puts the window's panel back exactly where it was.
    const QPoint placed = w.mainPanel->mapTo(&w, QPoint(0, 0));
    bool dialogShown = false;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        dialogShown = QTest::qWaitForWindowExposed(f);
        settle();
        f->unload();
    });
    w.runCommand(QStringLiteral("mOSO"));
    forms::Runtime::setModalHook(nullptr);
    settle();
    QVERIFY(dialogShown);
    QVERIFY(w.isActiveWindow());
    QCOMPARE(w.mainPanel->mapTo(&w, QPoint(0, 0)), placed);

    // One player, the timer on with 20 seconds, a few letters typed.
    w.runCommand(QStringLiteral("mOT"));
    fx.services.dialogs.inputAnswers = {QStringLiteral("20")};
    fx.services.random.fallback = 0.37f;
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    for (int i = 0; i < 6; ++i)
        w.Timer1_Timer();
    type(w, w.game().TargetWord().left(2).toLower());
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("scrambler-first-attempt")).isEmpty());

    // A wrong first attempt with Help Display on: the hint and the second box.
    w.runCommand(QStringLiteral("mOHD"));
    w.Command1_Click();
    type(w, w.game().TargetWord().left(3));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("scrambler-second-attempt")).isEmpty());
    type(w, w.game().TargetWord().mid(3));
    w.Command1_Click();

    // Two players: the second player finds the word at the first attempt.
    w.runCommand(QStringLiteral("mOT"));
    w.runCommand(QStringLiteral("mOPl2"));
    w.runCommand(QStringLiteral("mOPONext"));
    for (int word = 0; word < 2; ++word) {
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        type(w, w.game().TargetWord());
        QTest::keyClick(w.Command3D1, Qt::Key_Return);
    }
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    type(w, w.game().TargetWord());
    w.Command1_Click();
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("scrambler-two-players")).isEmpty());
    w.unload();
}

// The smaller display mode: the window at its designed size, without the elastic resize.
void ScramblerScreens::smallerDisplay()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    QVERIFY(fx.copyFromBuild(QStringLiteral("Wsctxt.Fil")));
    QVERIFY(records::DisplayModeRecord.write(QStringLiteral("Yes")));
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    QCOMPARE(Z.DisplayMode, qint16(9));
    Form6 &w = Form6::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.runCommand(QStringLiteral("mOPl4"));
    fx.services.random.fallback = 0.61f;
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    type(w, w.game().TargetWord());
    w.Command1_Click();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    type(w, QStringLiteral("XYZ"));
    w.Command1_Click();
    settle();
    QVERIFY(!w.elastic.isEnabled());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("scrambler-smaller-display")).isEmpty());
    w.unload();
}

void ScramblerScreens::widestWord_data() { screens::addDisplayRows(); }

// The widest word the word files may hold, 30 letters of the widest one, with its hint: scrambled,
// a wrong attempt of half its length, then the whole word typed wrong, and the correct word shown.
// The fit check measures every text on the way.
void ScramblerScreens::widestWord()
{
    QFETCH(bool, smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    const QByteArray widest = QByteArray(29, 'W') + 'M';
    QByteArray file = widest + ",\"The widest word a list may hold\"\r\n";
    for (int level = 1; level < 6; ++level)
        file += "END,\"\"\r\n";
    fx.writeFile(QStringLiteral("Wsctxt.Fil"), file);
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Form6 &w = Form6::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fx.services.random.fallback = 0.37f;
    w.runCommand(QStringLiteral("mOHD"));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QCOMPARE(w.game().TargetWord(), QString::fromLatin1(widest));
    settle();
    type(w, QString::fromLatin1(widest.left(15)));
    w.Command1_Click();
    settle();
    QVERIFY(w.Command3D1->wrongAttemptMark());
    type(w, QString::fromLatin1(widest.right(1) + widest.left(29)));
    settle();
    screens::shot(QStringLiteral("scrambler-widest-word") + screens::displaySuffix(smallerDisplay));
    w.Command1_Click();
    settle();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Correct word is: ") + QString::fromLatin1(widest));
    screens::shot(QStringLiteral("scrambler-widest-word-lost") + screens::displaySuffix(smallerDisplay));
    w.unload();
}

QTEST_MAIN(ScramblerScreens)
#include "scrambler_screens.moc"
