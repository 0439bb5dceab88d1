// The matching game in a real X window, at full screen and in the smaller display: a two-player
// game at each level played to its end by mouse and keyboard (with one failed pair shown for its
// real pause), the family names entered and saved from the window's side toolbar, the window left
// by Options > Exit and by the side toolbar's Exit, and opened again; pictures of the opened
// board, a game in play, its end, the report and the dialog.
#include "activities/matching/family_names_dialog.h"
#include "activities/matching/family_names_file.h"
#include "activities/matching/matching_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/matching/matching_pairs.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

class MatchingScreens : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        forms::Runtime::setModalHook({});
        Form3::setPairPause({});
    }
    void twoPlayerGames_data();
    void twoPlayerGames();
};

namespace {

// A shorter settle than the usual one, for a check of many steps.
void settle() { screens::settle(10, 20); }

QList<QList<int>> pairsOf(const Form3 &w) { return ::pairsOf(w.game()); }

// Opens a box as a user does: by its access key (Alt and its letter or digit), or by the mouse.
// A letter that another control of the window also uses (Options, Help, Start, Report, Exit and
// the option frames) is ambiguous, so those boxes are clicked.
void openBox(Form3 &w, int box, bool byKey)
{
    const QString caption = w.cmdCommand[box]->text();
    const QChar key = caption.size() > 1 ? caption.at(1) : QChar();
    if (byKey && !QStringLiteral("OHSRXPEFC").contains(key)) {
        const Qt::Key code = key.isDigit() ? Qt::Key(Qt::Key_0 + key.digitValue()) : Qt::Key(Qt::Key_A + (key.unicode() - u'A'));
        QTest::keyClick(&w, code, Qt::AltModifier);
        QTest::qWait(250); // an access key presses the button the way a click shows it, a moment later
    } else {
        QTest::mouseClick(w.cmdCommand[box], Qt::LeftButton);
    }
}

} // namespace

void MatchingScreens::twoPlayerGames_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("smallerDisplay");
    QTest::newRow("level 1, pictures") << 1 << true << false;
    QTest::newRow("level 2, words") << 2 << false << false;
    QTest::newRow("level 1, pictures, smaller display") << 1 << true << true;
    QTest::newRow("level 2, words, smaller display") << 2 << false << true;
}

void MatchingScreens::twoPlayerGames()
{
    QFETCH(int, level);
    QFETCH(bool, pictures);
    QFETCH(bool, smallerDisplay);
    const QString tag = QStringLiteral("matching-level%1").arg(level) + screens::displaySuffix(smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil"),
                                 QStringLiteral("*.hlp")})
            > 50);
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    Z.IncorrectSound = QStringLiteral("99"); // no sound: a failed pair shows for two seconds

    const int button = level == 1 ? 6 : 7;
    main.Toolbar1->buttonAction(button)->trigger();
    Form3 &w = Form3::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(!main.isVisible());
    QVERIFY(!ProgramFixture::saveScreen(tag + QStringLiteral("-opened")).isEmpty());

    // The family names, entered and saved from the side toolbar.
    const QStringList names = {"ANN", "BEN", "CARL", "DORA", "ED", "FAY", "GUS", "HAL", "IDA",
                               "JO", "KAY", "LEE", "MAX", "NED", "OLA", "PAT", "QUIN", "ROY"};
    bool dialogSeen = false;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form12 *>(form);
        if (!d)
            return;
        dialogSeen = QTest::qWaitForWindowExposed(d);
        for (int i = 0; i < Form12::FieldCount; ++i) {
            d->Text1[i]->setFocus();
            QTest::keyClicks(d->Text1[i], names.at(i));
        }
        settle();
        ProgramFixture::saveScreen(QStringLiteral("matching-family-names") + screens::displaySuffix(smallerDisplay));
        QTest::keyClick(d, Qt::Key_S, Qt::AltModifier);
    });
    w.Toolbar2->buttonAction(2)->trigger();
    forms::Runtime::setModalHook({});
    QVERIFY(dialogSeen);
    QVERIFY(!Form12::instance().isLoaded());
    QCOMPARE(matching::readFamilyNames(), names);
    QVERIFY(w.Option3D3[0]->isEnabled());

    // Two players, the content by mouse; Start by Enter.
    QTest::mouseClick(w.Option3D1[1], Qt::LeftButton);
    QCOMPARE(w.PlayerCount, qint16(2));
    if (!pictures)
        QTest::mouseClick(w.Option3D3[1], Qt::LeftButton);
    QCOMPARE(w.ContentSource, qint16(pictures ? 3 : 2));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command2->setFocus();
    QTest::keyClick(w.Command2, Qt::Key_Return);
    QTRY_VERIFY(w.gameRunning());
    settle();

    // Player 1 takes three pairs (by key and by mouse), then misses; player 2 takes the rest.
    QList<QList<int>> pairs = pairsOf(w);
    for (int p = 0; p < 3; ++p) {
        openBox(w, pairs[p][0], p % 2 == 0);
        openBox(w, pairs[p][1], p % 2 == 1);
    }
    openBox(w, pairs[3][0], false);
    settle();
    QVERIFY(!ProgramFixture::saveScreen(tag + QStringLiteral("-playing")).isEmpty());
    openBox(w, pairs[4][0], false); // the real pause runs here
    QCOMPARE(w.game().playerInTurn(), 2);
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 2 Select"));
    for (int p = 3; p < pairs.size(); ++p) {
        openBox(w, pairs[p][0], true);
        openBox(w, pairs[p][1], false);
        if (p == pairs.size() - 2) {
            settle();
            QVERIFY(!ProgramFixture::saveScreen(tag + QStringLiteral("-nearly")).isEmpty());
        }
    }
    QVERIFY(!w.gameRunning());
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 2 Wins"));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(tag + QStringLiteral("-ended")).isEmpty());

    // One player, a perfect game, and its report.
    Form3::setPairPause([](int) {});
    QTest::mouseClick(w.Option3D1[0], Qt::LeftButton);
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    pairs = pairsOf(w);
    for (const QList<int> &pair : pairs) {
        openBox(w, pair[0], false);
        openBox(w, pair[1], false);
    }
    QVERIFY(!w.gameRunning());
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    QVERIFY(w.Panel3D18->isVisible());
    settle();
    QVERIFY(!ProgramFixture::saveScreen(tag + QStringLiteral("-report")).isEmpty());
    QTest::keyClick(&w, Qt::Key_Escape); // Esc closes the report
    QVERIFY(!w.Panel3D18->isVisible());
    QVERIFY(w.isLoaded());

    // Leave by Options > Exit (Alt+O, then X), come back, and leave by the side toolbar's Exit.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
    settle();
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, Qt::Key_X);
    settle();
    QVERIFY(!w.isLoaded());
    QTRY_VERIFY(main.isVisible());
    main.Toolbar1->buttonAction(button)->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.isLoaded() && !w.gameRunning());
    QCOMPARE(w.caption(), level == 1 ? QStringLiteral("Vintrel - Level 1") : QStringLiteral("Vintrel - Level 2"));
    w.Toolbar2->buttonAction(5)->trigger();
    QVERIFY(!w.isLoaded());
    QTRY_VERIFY(main.isVisible());
    QCOMPARE(Z.VintrelLevel, qint16(0));
}

QTEST_MAIN(MatchingScreens)
#include "matching_screens.moc"
