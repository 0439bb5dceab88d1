// The matching window: both board layouts, the options and their menus kept in step, scripted
// games of one to four players with their messages, winners (in a colour of their own, the player
// panels keeping theirs), accuracy and report, the locks of a running game across activation,
// clicks while a failed pair is being decided (and Exit then), the exchange of a failed pair with
// its pauses, and the family names from the window's menu.
#include "activities/matching/family_names_dialog.h"
#include "activities/matching/family_names_file.h"
#include "activities/matching/matching_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/matching/matching_pairs.h"
#include "platform/controls/pictures.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

using namespace matching;

namespace {

// Builds a length-prefixed text: one byte holding the length, a zero byte, then the bytes
// themselves. For example, text("ANN") gives the five bytes 3, 0, 'A', 'N', 'N'.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

// One fixed record of 128 bytes: the prefixed text padded with zeros. "ANN" takes 5 bytes and 123
// zeros follow; the empty name gives its 2 header bytes and 126 zeros.
QByteArray nameRecord(const QByteArray &name)
{
    QByteArray r = text(name);
    return r + QByteArray(128 - r.size(), '\0');
}

// Opens the window as the main window does, in the smaller display; the pictures that match
// `missing` are left out of the program folder.
Form3 &open(ProgramFixture &fx, int level, const QString &missing = QString())
{
    // Set before any form is shown, so every window opened after it lays itself out for this size.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, text("Yes")}}));
    // The pictures are copied first so that `missing` can then take away just the files it
    // matches: one (Match37.png) or all of them.
    fx.copyAllFromBuild({QStringLiteral("Match*.png")});
    if (!missing.isEmpty())
        for (const QString &name : QDir(fx.folder()).entryList({missing}, QDir::Files))
            QFile::remove(fx.path(name));
    Z.SplashShown = 99;
    // The main window is shown before Form3, as in the program, and reads its settings on showing.
    // This is why exchangeAndPauses sets Z.IncorrectSound only after open returns.
    Startfrm::instance().showForm();
    // Read when Form3 is shown: layouts_data pairs level 1 with "Vintrel - Level 1" and 20 boxes,
    // and level 0 with "Vintrel - Level 2" and 36 boxes.
    Z.VintrelLevel = qint16(level);
    Form3::instance().showForm();
    return Form3::instance();
}

// Menu items are looked up by their object names, such as "mOP1" or "mONFam".
bool checked(const Form3 &w, const char *item) { return w.menus.isChecked(QString::fromLatin1(item)); }
bool enabled(const Form3 &w, const char *item)
{
    // An unknown item name gives a null action, which is reported as not enabled. trigger below
    // dereferences the action without that check, so it needs a name the menus hold.
    QAction *a = w.menus.action(QString::fromLatin1(item));
    return a && a->isEnabled();
}
void trigger(Form3 &w, const char *item) { w.menus.action(QString::fromLatin1(item))->trigger(); }

// Lets the tests take the pairs straight from the window: the global pairsOf groups the boxes of
// the window's game by the item each one hides.
QList<QList<int>> pairsOf(const Form3 &w) { return ::pairsOf(w.game()); }

// 'M' matches the next pair still on the board, 'F' opens two boxes that differ.
void playScript(Form3 &w, const QString &script)
{
    // The unmatched pairs are worked out again for each step, since each 'M' takes a pair off the
    // board. A pair counts as unmatched by its first box.
    for (QChar step : script) {
        QList<QList<int>> open;
        for (const QList<int> &pair : pairsOf(w))
            if (!w.game().isMatched(pair.first()))
                open << pair;
        // On failure QVERIFY returns from playScript, leaving the rest of the script unplayed. The
        // caller's later checks then meet the state reached so far.
        QVERIFY(!open.isEmpty());
        if (step == u'M') {
            // Both boxes of the first unmatched pair make one try and one pair found. "FF"
            // followed by ten 'M' at level 1 makes 12 tries for 10 pairs.
            w.cmdCommand[open[0][0]]->click();
            w.cmdCommand[open[0][1]]->click();
        } else {
            // A miss needs two unmatched pairs, so a script cannot end on 'F' once a single pair
            // is left. The first boxes of two different pairs always hide two different items.
            QVERIFY(open.size() >= 2);
            w.cmdCommand[open[0][0]]->click();
            w.cmdCommand[open[1][0]]->click();
        }
    }
}

QString repeat(const QString &s, int n) { return s.repeated(n); }

} // namespace

class MatchingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The pair pause and the modal hook are static hooks, and the forms are single instances.
    // Clearing both hooks and destroying the forms keeps one test's hooks and game out of the next
    // test.
    void cleanup()
    {
        Form3::setPairPause({});
        forms::Runtime::setModalHook({});
        forms::Runtime::destroyAllForms();
    }
    void layouts_data();
    void layouts();
    void freshWindow_data();
    void freshWindow();
    void playerMenusFollowTheOptions();
    void scriptedGames_data();
    void scriptedGames();
    void turnMessages();
    void optionsStayLockedAcrossActivation();
    void clickWhileAPairIsDecided();
    void exitWhileAPairIsDecided();
    void exchangeAndPauses_data();
    void exchangeAndPauses();
    void reportOpensAndCloses();
    void menuAccessKeysWinOverTheBoxes();
    void familyNamesFromTheWindow();
    void missingPicturesSayLoadingError_data();
    void missingPicturesSayLoadingError();
    void picturesReadWhenAPicturesGameStarts();
    void reopenedWindowKeepsNothingOfTheGame();
};

void MatchingWindowTest::layouts_data()
{
    // One row per board: level 1, and level 0, which is shown as Level 2.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("boxes");
    QTest::newRow("level 1") << 1 << "Vintrel - Level 1" << 20;
    QTest::newRow("level 2") << 0 << "Vintrel - Level 2" << 36;
}

void MatchingWindowTest::layouts()
{
    QFETCH(int, level);
    QFETCH(QString, caption);
    QFETCH(int, boxes);
    ProgramFixture fx;
    Form3 &w = open(fx, level);
    QCOMPARE(w.caption(), caption);
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Click Start to begin this activity"));
    // Toolbar buttons 6 and 7 swap between the two levels: one is disabled and the other enabled,
    // the other way round at level 2.
    QVERIFY(!w.Toolbar1->buttonEnabled(level == 1 ? 6 : 7));
    QVERIFY(w.Toolbar1->buttonEnabled(level == 1 ? 7 : 6));
    QVERIFY(!w.Toolbar1->buttonEnabled(27));
    // The control panel's geometry is moved into the board's coordinates by taking away the
    // board's position. The boxes' geometry is relative to the board, as the contains check below
    // relies on.
    const QRect panel = w.Panel3D10->geometry().translated(-w.Panel3D1->pos()); // on the board
    for (int k = 0; k < MaxBoxes; ++k) {
        // Every box from the level's count up to MaxBoxes stays hidden.
        QCOMPARE(w.Panel3D6[k]->isVisibleTo(&w), k < boxes);
        if (k >= boxes)
            continue;
        QVERIFY(!w.cmdCommand[k]->isEnabled()); // closed until the first Start
        // Each box shows its own caption from boxCaption; menuAccessKeysWinOverTheBoxes relies on
        // the access keys these captions give.
        QCOMPARE(w.cmdCommand[k]->text(), boxCaption(k));
        const QRect box = w.Panel3D6[k]->geometry();
        QVERIFY2(w.Panel3D1->rect().contains(box), qPrintable(QString::number(k)));
        // At level 2 no box may overlap the control panel. At level 1 the panel lies under the
        // board, as checked below, so this check is passed over.
        QVERIFY2(!box.intersects(panel) || level == 1, qPrintable(QString::number(k)));
        // Neighbours share at most their edge, as designed.
        for (int j = 0; j < k; ++j) {
            // Each box is compared with every earlier box: two boxes meet in nothing, or in a
            // strip at most 2 pixels wide or tall, their shared edge.
            const QRect both = box.intersected(w.Panel3D6[j]->geometry());
            QVERIFY2(both.isEmpty() || both.width() <= 2 || both.height() <= 2,
                     qPrintable(QStringLiteral("%1 %2").arg(j).arg(k)));
        }
    }
    if (level == 1) {
        // Four rows of five below one another, the control panel under the board.
        for (int k = 0; k < 20; ++k) {
            // k % 5 * 0 is always zero, so the index is (k / 5) * 5, the first box of k's row. For
            // example, box 13 shares its y with box 10 and its x with box 3, the box in its column
            // in the first row.
            QCOMPARE(w.Panel3D6[k]->y(), w.Panel3D6[k % 5 * 0 + (k / 5) * 5]->y());
            QCOMPARE(w.Panel3D6[k]->x(), w.Panel3D6[k % 5]->x());
        }
        // Rows run downwards: box 5, the first of the second row, sits lower than box 0.
        QVERIFY(w.Panel3D6[5]->y() > w.Panel3D6[0]->y());
        // The control panel starts no more than 2 pixels above the board's bottom edge.
        QVERIFY(w.Panel3D10->y() >= w.Panel3D1->geometry().bottom() - 2);
    }
}

void MatchingWindowTest::freshWindow_data()
{
    // The bytes of the family names file, written only when not empty, and whether the family
    // names option is then enabled.
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<bool>("family");
    QTest::newRow("no file") << QByteArray() << false;
    // If the first record holds the empty name, the option stays disabled even though a later
    // record holds BOB; a first name given enables it.
    QTest::newRow("first name empty") << (nameRecord("") + nameRecord("BOB")) << false;
    QTest::newRow("first name given") << nameRecord("ANN") << true;
}

void MatchingWindowTest::freshWindow()
{
    QFETCH(QByteArray, names);
    QFETCH(bool, family);
    ProgramFixture fx;
    if (!names.isEmpty())
        fx.writeFile(FamilyNamesFile, names);
    Form3 &w = open(fx, 1);
    // Defaults of a fresh window: pictures, one player, no exchange. Each stored value is one
    // above its option index: Option3D3[2] gives ContentSource 3, and Option3D2[0] gives
    // ExchangeMode 1.
    QVERIFY(w.Option3D3[2]->isChecked());
    QVERIFY(checked(w, "mONPic") && !checked(w, "mONCom") && !checked(w, "mONFam"));
    QVERIFY(w.Option3D1[0]->isChecked() && checked(w, "mOP1"));
    QVERIFY(w.Option3D2[0]->isChecked() && checked(w, "mOExNone"));
    QCOMPARE(w.ContentSource, qint16(3));
    QCOMPARE(w.PlayerCount, qint16(1));
    QCOMPARE(w.ExchangeMode, qint16(1));
    // The family names button and its menu item follow the file, as freshWindow_data sets out.
    QCOMPARE(w.Option3D3[0]->isEnabled(), family);
    QCOMPARE(enabled(w, "mONFam"), family);
    QVERIFY(Z.ScratchText2.isEmpty());
    QCOMPARE(w.Panel3D3[0]->caption(), QStringLiteral("No. of Tries"));
    // In a one-player game the tries caption and Panel3D3[4] show, and the report button and menu
    // item are enabled.
    QVERIFY(w.Panel3D3[4]->isVisibleTo(&w));
    QVERIFY(w.Command4->isEnabled() && enabled(w, "mOPR"));
}

void MatchingWindowTest::playerMenusFollowTheOptions()
{
    ProgramFixture fx;
    Form3 &w = open(fx, 0);
    // Triggering the menu item also checks the matching option button: "mOP3" selects Option3D1[2]
    // and three players.
    trigger(w, "mOP3");
    QVERIFY(w.Option3D1[2]->isChecked());
    QCOMPARE(w.PlayerCount, qint16(3));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.Panel3D3[i]->isVisibleTo(&w), i < 3);
    // Only the panel of the player who starts, player 1, is enabled.
    QVERIFY(w.Panel3D3[0]->isEnabled() && !w.Panel3D3[1]->isEnabled() && !w.Panel3D3[2]->isEnabled());
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 1 Starts"));
    QVERIFY(!w.Panel3D3[4]->isVisibleTo(&w));
    // The report is for one player only, so its button and menu item are disabled with three
    // players.
    QVERIFY(!w.Command4->isEnabled() && !enabled(w, "mOPR"));
    QVERIFY(checked(w, "mOP3") && !checked(w, "mOP1") && !checked(w, "mOP2") && !checked(w, "mOP4"));

    // Clicking the option button keeps the menu in step the other way. Returning to one player
    // restores the tries caption, Panel3D3[4], a zero accuracy bar and the report.
    w.Option3D1[0]->click();
    QCOMPARE(w.Panel3D3[0]->caption(), QStringLiteral("No. of Tries"));
    QVERIFY(w.Panel3D3[4]->isVisibleTo(&w));
    QCOMPARE(w.Panel3D11->fillPercent(), 0);
    QVERIFY(w.Command4->isEnabled() && enabled(w, "mOPR") && checked(w, "mOP1"));

    trigger(w, "mOExAll");
    QVERIFY(w.Option3D2[2]->isChecked() && checked(w, "mOExAll") && !checked(w, "mOExNone"));
    // Option index 2 gives ExchangeMode 3, and Option3D3[1] gives ContentSource 2, one above its
    // index as with the other options.
    QCOMPARE(w.ExchangeMode, qint16(3));
    w.Option3D3[1]->click();
    QCOMPARE(w.ContentSource, qint16(2));
    QVERIFY(checked(w, "mONCom") && !checked(w, "mONPic"));
}

void MatchingWindowTest::scriptedGames_data()
{
    // Columns: the level, the players (1 to 4), the moves as playScript reads them, the final
    // message for more than one player, and the single report row expected for one player.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("reportRow");
    // Ten matches in ten tries make 100%. Two misses first make 12 tries, and 10 of 12 is shown as
    // 83%.
    QTest::newRow("1 player, perfect") << 1 << 1 << repeat("M", 10) << "" << QStringList{"1", " 10", " 100%"};
    QTest::newRow("1 player, 12 tries") << 1 << 1 << ("FF" + repeat("M", 10)) << "" << QStringList{"1", " 12", "   83%"};
    // A match keeps the turn and a miss passes it: player 1 takes five pairs and misses, then
    // player 2 takes the other five, a tie.
    QTest::newRow("2 players, 5 to 5") << 1 << 2 << (repeat("M", 5) + "F" + repeat("M", 5)) << "It's a Tie" << QStringList{};
    // Level 2 has 18 pairs: player 1 misses at once and player 2 takes all 18.
    QTest::newRow("2 players, level 2") << 0 << 2 << ("F" + repeat("M", 18)) << "Player 2 Wins" << QStringList{};
    // Players 1 and 2 take eight pairs each and player 3 the last two, 8 + 8 + 2 = 18. A tie among
    // three players has its own wording.
    QTest::newRow("3 players, 8 8 2") << 0 << 3 << (repeat("M", 8) + "F" + repeat("M", 8) + "F" + "MM") << "There's a Tie"
                                      << QStringList{};
    // 6 + 4 + 4 + 4 = 18 pairs, with player 1 ahead alone.
    QTest::newRow("4 players, 6 4 4 4") << 0 << 4
                                        << (repeat("M", 6) + "F" + repeat("M", 4) + "F" + repeat("M", 4) + "F" + repeat("M", 4))
                                        << "Player 1 Wins" << QStringList{};
}

void MatchingWindowTest::scriptedGames()
{
    QFETCH(int, level);
    QFETCH(int, players);
    QFETCH(QString, script);
    QFETCH(QString, result);
    QFETCH(QStringList, reportRow);
    ProgramFixture fx;
    QList<int> pauses;
    // Each pause is recorded instead of waited out. With no exchange there is one pause per miss,
    // hence the count against the 'F' steps below.
    Form3::setPairPause([&](int s) { pauses << s; });
    Form3 &w = open(fx, level);
    // The option index is one below the player count.
    w.Option3D1[players - 1]->click();
    w.Command2->click();
    QVERIFY(w.gameRunning());
    // While the game runs the exit button shows "Exit" with no access key; once the game ends it
    // reads "E&xit" again.
    QCOMPARE(w.Command1->text(), QStringLiteral("Exit"));
    QVERIFY(!w.Command2->isEnabled());
    playScript(w, script);
    QVERIFY(!w.gameRunning());
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("GAME"));
    QCOMPARE(w.Command1->text(), QStringLiteral("E&xit"));
    QVERIFY(w.Command2->isEnabled() && enabled(w, "mOS"));
    // The toolbar buttons and menus that are locked during play are enabled again once the last
    // pair is found.
    QVERIFY(w.Toolbar1->buttonEnabled(26) && w.Toolbar1->buttonEnabled(28) && w.Toolbar2->buttonEnabled(2));
    QVERIFY(enabled(w, "mOEx") && enabled(w, "mON") && enabled(w, "mOP"));
    QCOMPARE(pauses.size(), int(script.count(u'F')));
    // The result is written in light blue; the player and score panels inside the players panel,
    // and the accuracy bar, keep their black text.
    QCOMPARE(w.Panel3D4->palette().color(QPalette::WindowText), rt::toQColor(rt::QBColor(9)));
    QList<QWidget *> inside{w.Panel3D11};
    inside << QList<QWidget *>(w.Panel3D3.begin(), w.Panel3D3.end());
    inside << QList<QWidget *>(w.Panel3D9.begin(), w.Panel3D9.end());
    for (QWidget *p : inside)
        QVERIFY2(p->palette().color(QPalette::WindowText) == rt::toQColor(rt::QBColor(0)), qPrintable(p->objectName()));
    // Games of more than one player end with the result message and no report, so the report
    // checks that follow are for one player only.
    if (players > 1) {
        QCOMPARE(w.Panel3D4->caption(), result);
        QVERIFY(!w.Command4->isEnabled());
        QVERIFY(!enabled(w, "mOPR"));
        return;
    }
    QVERIFY(w.Command4->isEnabled() && enabled(w, "mOPR"));
    QCOMPARE(w.Panel3D9[0]->caption(), reportRow.at(1));
    // The report's accuracy text gives the bar's percentage: "   83%" is trimmed to "83%", its
    // last character is dropped, and it is read as 83.
    QCOMPARE(w.Panel3D11->fillPercent(), reportRow.at(2).trimmed().chopped(1).toInt());
    QCOMPARE(w.report().rows().size(), 1);
    const ReportRow row = w.report().rows().first();
    QCOMPARE((QStringList{row.attempt, row.tries, row.accuracy}), reportRow);
}

void MatchingWindowTest::turnMessages()
{
    ProgramFixture fx;
    // A pause hook that does nothing lets each miss be decided at once.
    Form3::setPairPause([](int) {});
    Form3 &w = open(fx, 1);
    w.Option3D1[1]->click();
    w.Command2->click();
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 1 Starts"));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Start"));
    const QList<QList<int>> pairs = pairsOf(w);
    w.cmdCommand[pairs[0][0]]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Again"));
    // Opening a box hides its button, so the box's item shows.
    QVERIFY(!w.cmdCommand[pairs[0][0]]->isVisibleTo(&w));
    // A second click on the open box is refused with one beep, and the status asks for a selection
    // instead of counting a try.
    w.cmdCommand[pairs[0][0]]->click(); // the open box again: refused
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Select"));
    QCOMPARE(fx.services.sound.beeps, 1);
    w.cmdCommand[pairs[0][1]]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("A Match"));
    // A match keeps player 1's turn, and the score panel reads " 1".
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 1 Select Again"));
    QCOMPARE(w.Panel3D9[0]->caption(), QStringLiteral(" 1"));
    QVERIFY(w.Panel3D19->isVisibleTo(&w));
    w.cmdCommand[pairs[1][0]]->click();
    // The next box opened hides Panel3D19 again.
    QVERIFY(!w.Panel3D19->isVisibleTo(&w));
    // The first boxes of two different pairs make a miss. With the empty pause it is decided at
    // once: the turn passes to player 2 and both boxes close.
    w.cmdCommand[pairs[2][0]]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Select"));
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Player 2 Select"));
    QVERIFY(!w.Panel3D3[0]->isEnabled() && w.Panel3D3[1]->isEnabled());
    QVERIFY(w.cmdCommand[pairs[1][0]]->isVisibleTo(&w) && w.cmdCommand[pairs[2][0]]->isVisibleTo(&w));
}

void MatchingWindowTest::optionsStayLockedAcrossActivation()
{
    ProgramFixture fx;
    Form3 &w = open(fx, 1);
    w.Command2->click();
    // Every option menu item, both command buttons, the option frames and the toolbar buttons must
    // be disabled while the game runs. This is checked after Start, after the window raises and
    // activates itself, and after the runtime activates it.
    auto locked = [&] {
        for (const char *m : {"mOEx", "mON", "mOP", "mOPR", "mOS", "mOC", "mOSO", "mONames"})
            QVERIFY2(!enabled(w, m), m);
        QVERIFY(!w.Command4->isEnabled() && !w.Command2->isEnabled());
        QVERIFY(!w.Frame3D1[1]->isEnabled() && !w.Frame3D1[2]->isEnabled() && !w.SSFrame1->isEnabled());
        QVERIFY(!w.Toolbar1->buttonEnabled(26) && !w.Toolbar1->buttonEnabled(28));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!w.Toolbar2->buttonEnabled(i));
    };
    locked();
    w.raiseActivate();
    locked();
    forms::Runtime::activate(&w);
    locked();
    QVERIFY(w.gameRunning());
}

void MatchingWindowTest::clickWhileAPairIsDecided()
{
    ProgramFixture fx;
    Form3 &w = open(fx, 1);
    w.Command2->click();
    const QList<QList<int>> pairs = pairsOf(w);
    bool busy = false;
    // Runs while the miss made below is being decided; the clicks it makes land during that time
    // and must change nothing.
    Form3::setPairPause([&](int) {
        busy = w.pairBeingDecided();
        // Clicks in the pause: the partners of the open boxes, another box, Start.
        w.cmdCommand[pairs[0][1]]->click();
        w.cmdCommand[pairs[1][1]]->click();
        w.cmdCommand[pairs[2][0]]->click();
        w.cmdCommand[pairs[2][1]]->click();
        w.Command2->click();
    });
    // The first boxes of two different pairs make a miss, which calls the pause.
    w.cmdCommand[pairs[0][0]]->click();
    w.cmdCommand[pairs[1][0]]->click();
    QVERIFY(busy);
    QVERIFY(!w.pairBeingDecided());
    QVERIFY(w.gameRunning());
    // Only the miss counts: one try, no pair, no box left open, every box closed and shown. Start,
    // clicked inside the pause, did not begin a second attempt.
    QCOMPARE(w.game().tries(), 1);
    QCOMPARE(w.game().pairsFound(), 0);
    QCOMPARE(w.game().openCount(), 0);
    QCOMPARE(w.Panel3D9[0]->caption(), QStringLiteral("1"));
    for (int b = 0; b < 20; ++b)
        QVERIFY2(w.cmdCommand[b]->isVisibleTo(&w), qPrintable(QString::number(b)));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Select"));
    QCOMPARE(w.AttemptNumber, qint16(1));

    // A click waiting while a match repaints is not taken as the next turn's first box.
    const QPoint centre = w.cmdCommand[pairs[3][0]]->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(w.cmdCommand[pairs[3][0]],
                                    new QMouseEvent(type, QPointF(centre), w.cmdCommand[pairs[3][0]]->mapToGlobal(QPointF(centre)),
                                                    Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    w.cmdCommand[pairs[0][0]]->click();
    w.cmdCommand[pairs[0][1]]->click();
    QCoreApplication::processEvents();
    QCOMPARE(w.game().pairsFound(), 1);
    QCOMPARE(w.game().openCount(), 0);
    QCOMPARE(w.game().lastBox(), 99);
    QCOMPARE(w.game().tries(), 2);
}

void MatchingWindowTest::exitWhileAPairIsDecided()
{
    ProgramFixture fx;
    Form3 &w = open(fx, 0);
    w.Command2->click();
    const QList<QList<int>> pairs = pairsOf(w);
    // Exit is clicked in the middle of deciding a miss.
    Form3::setPairPause([&](int) { w.Command1->click(); });
    w.cmdCommand[pairs[0][0]]->click();
    w.cmdCommand[pairs[1][0]]->click();
    // The window is unloaded there and then, the level goes back to 0 and the main window shows
    // again.
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.VintrelLevel, qint16(0));
    QVERIFY(Startfrm::instance().isVisible());
    // Cleared before the window opens again, since the hook refers to this test's window.
    Form3::setPairPause({});
    // The window opens again afresh.
    Z.VintrelLevel = 1;
    w.showForm();
    QVERIFY(w.isLoaded() && !w.gameRunning() && w.Command2->isEnabled());
    QCOMPARE(w.caption(), QStringLiteral("Vintrel - Level 1"));
}

void MatchingWindowTest::exchangeAndPauses_data()
{
    // Columns: the sound setting for a miss, the exchange option's index, the random draw, the
    // pause lengths handed to the hook, the status at each pause, whether the two items change
    // places, and the beeps heard.
    QTest::addColumn<QString>("incorrectSound");
    QTest::addColumn<int>("exchange");
    QTest::addColumn<float>("r");
    QTest::addColumn<QList<int>>("pauses");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<int>("beeps");
    // With no exchange, a miss brings one pause of 2 under "No Match". "10" gives one beep and
    // "99" none.
    QTest::newRow("none, beep") << "10" << 0 << 0.3f << QList<int>{2} << QStringList{"No Match"} << false << 1;
    QTest::newRow("none, silent") << "99" << 0 << 0.3f << QList<int>{2} << QStringList{"No Match"} << false << 0;
    // Always exchanging gives two pauses of 1, the second under "Exchanging".
    QTest::newRow("always, sound file") << "Wrong.wav" << 2 << 0.3f << QList<int>{1, 1}
                                        << QStringList{"No Match", "Exchanging"} << true << 0;
    // Sometimes exchanging depends on the draw: with 0.3 the pauses and statuses are those of an
    // exchange, and with 0.6 those of no exchange.
    QTest::newRow("sometimes, drawn") << "99" << 1 << 0.3f << QList<int>{2, 1} << QStringList{"No Match", "Exchanging"}
                                      << true << 1;
    QTest::newRow("sometimes, not drawn") << "99" << 1 << 0.6f << QList<int>{2} << QStringList{"No Match"} << false << 0;
}

void MatchingWindowTest::exchangeAndPauses()
{
    QFETCH(QString, incorrectSound);
    QFETCH(int, exchange);
    QFETCH(float, r);
    QFETCH(QList<int>, pauses);
    QFETCH(QStringList, statuses);
    QFETCH(bool, swapped);
    QFETCH(int, beeps);
    ProgramFixture fx;
    QList<int> seenPauses;
    QStringList seenStatus;
    Form3 &w = open(fx, 1);
    Z.IncorrectSound = incorrectSound; // after the main window has read the sound settings
    Form3::setPairPause([&](int s) {
        seenPauses << s;
        seenStatus << w.Panel3D2->caption();
    });
    w.Option3D2[exchange]->click();
    w.Command2->click();
    const QList<QList<int>> pairs = pairsOf(w);
    const int a = pairs[0][0], b = pairs[1][0];
    // The items and the picture of box a are kept to compare with after the miss is decided.
    const QString itemA = w.game().content(a), itemB = w.game().content(b);
    const qint64 pictureA = w.Image2[a]->pixmap().cacheKey();
    QVERIFY(!w.Image2[a]->pixmap().isNull());
    // The one value the random service hands out while this miss is decided.
    fx.services.random.script = {r};
    w.cmdCommand[a]->click();
    w.cmdCommand[b]->click();
    QCOMPARE(seenPauses, pauses);
    QCOMPARE(seenStatus, statuses);
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Select"));
    // After an exchange the two boxes hold each other's items, and box b shows the very pixmap box
    // a had.
    QCOMPARE(w.game().content(a), swapped ? itemB : itemA);
    QCOMPARE(w.game().content(b), swapped ? itemA : itemB);
    QCOMPARE(w.Image2[b]->pixmap().cacheKey() == pictureA, swapped);
    QCOMPARE(fx.services.sound.beeps, beeps);
    // Opening them again shows the items they now hold: a pair is made with the swapped item.
    const int partner = pairs[0][1];
    // If the items were exchanged, item A now lies in box b, so opening that box together with a's
    // partner makes the first pair.
    w.cmdCommand[swapped ? b : a]->click();
    w.cmdCommand[partner]->click();
    QCOMPARE(w.game().pairsFound(), 1);
}

void MatchingWindowTest::reportOpensAndCloses()
{
    ProgramFixture fx;
    Form3::setPairPause([](int) {});
    Form3 &w = open(fx, 1);
    w.Command2->click();
    playScript(w, repeat("M", 10));
    // The report opened after a perfect single game lists that game.
    w.Command4->click();
    QVERIFY(w.Panel3D18->isVisibleTo(&w));
    QVERIFY(checked(w, "mOPR"));
    // A header row, then row 1 for attempt 1 with the same texts as the report rows; row 2 stays
    // empty.
    QCOMPARE(w.Grid1->rows(), 9);
    QCOMPARE(w.Grid1->textMatrix(0, 0), QStringLiteral("Attempt No."));
    QCOMPARE(w.Grid1->textMatrix(0, 1), QStringLiteral("No. of Tries"));
    QCOMPARE(w.Grid1->textMatrix(0, 2), QStringLiteral("Accuracy"));
    QCOMPARE(w.Grid1->textMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(w.Grid1->textMatrix(1, 1), QStringLiteral(" 10"));
    QCOMPARE(w.Grid1->textMatrix(1, 2), QStringLiteral(" 100%"));
    QCOMPARE(w.Grid1->textMatrix(2, 0), QString());
    // The menu item hides and shows the report, and its check mark follows.
    trigger(w, "mOPR");
    QVERIFY(!w.Panel3D18->isVisibleTo(&w));
    QVERIFY(!checked(w, "mOPR"));
    trigger(w, "mOPR");
    QVERIFY(w.Panel3D18->isVisibleTo(&w));
    // A new game closes the report first.
    w.Command2->click();
    QVERIFY(!w.Panel3D18->isVisibleTo(&w));
    QVERIFY(!checked(w, "mOPR"));
    QCOMPARE(w.AttemptNumber, qint16(2));
}

void MatchingWindowTest::familyNamesFromTheWindow()
{
    ProgramFixture fx;
    Form3::setPairPause([](int) {});
    Form3 &w = open(fx, 1);
    // No names file was written, so the family names option starts disabled.
    QVERIFY(!w.Option3D3[0]->isEnabled());
    const QStringList names = {"ANN", "BEN", "CARL", "DORA", "ED", "FAY", "GUS", "HAL", "IDA", "JO",
                               "KAY", "LEE", "MAX", "NED", "OLA", "PAT", "QUIN", "ROY"};
    int dialogs = 0;
    // Every modal form passes through this hook. The names dialog gets its fields filled from the
    // list and its Command1 clicked, while other forms are left alone.
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form12 *>(form);
        if (!d)
            return;
        ++dialogs;
        // FieldCount fields are filled, so the list must hold at least FieldCount names.
        for (int i = 0; i < Form12::FieldCount; ++i)
            d->Text1[i]->setText(names.at(i));
        d->Command1->click();
    });
    // Toolbar2 button 2 opens the names dialog from the window. The window stays loaded
    // afterwards, and the family option becomes available.
    w.Toolbar2->buttonClick(2);
    QCOMPARE(dialogs, 1);
    QVERIFY(w.isLoaded());
    QVERIFY(w.Option3D3[0]->isEnabled());
    QVERIFY(enabled(w, "mONFam"));
    // After the dialog, the status bar shows the window's caption.
    QCOMPARE(w.StatusBar1->panelText(1), w.caption());

    trigger(w, "mONFam");
    QVERIFY(w.Option3D3[0]->isChecked());
    QCOMPARE(w.ContentSource, qint16(1));
    w.Command2->click();
    QStringList dealt;
    for (int b = 0; b < 20; ++b)
        dealt << w.game().content(b);
    // A level-1 board of 20 boxes deals the first ten names of the list, each twice.
    for (int k = 0; k < 10; ++k)
        QCOMPARE(dealt.count(names.at(k)), 2);
    // CARL is among the first ten names, so it is dealt. Opening its box shows the name on the
    // box's panel, with no picture.
    const int box = int(dealt.indexOf(QStringLiteral("CARL")));
    w.cmdCommand[box]->click();
    QCOMPARE(w.Panel3D6[box]->caption(), QStringLiteral("CARL"));
    QVERIFY(!w.Image2[box]->isVisibleTo(&w));
}

void MatchingWindowTest::menuAccessKeysWinOverTheBoxes()
{
    // Boxes O and H share their access keys with the Options and Help menus: the menus win.
    ProgramFixture fx;
    Form3 &w = open(fx, 1);
    w.Command2->click();
    // Both boxes are enabled once the game starts, so it is the menus that take the keys from
    // them.
    QVERIFY(w.cmdCommand[14]->isEnabled() && w.cmdCommand[7]->isEnabled());
    w.cmdCommand[0]->setFocus();
    // Alt+O is sent to box 0 while it has the focus; the Options popup, object name "mO", must
    // open.
    QTest::keyClick(w.cmdCommand[0], Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mO"));
    // Escape closes the popup before the Help key is tried.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Alt+H asks the help service once, with context 2006.
    QTest::keyClick(w.cmdCommand[0], Qt::Key_H, Qt::AltModifier);
    QCOMPARE(fx.services.help.calls.size(), 1);
    QCOMPARE(fx.services.help.calls.first().context, 2006);
    // Neither box was opened or given the focus.
    QVERIFY(!w.cmdCommand[14]->isHidden() && !w.cmdCommand[7]->isHidden());
    // data() gives the raw pointers to compare with the focus widget.
    QVERIFY(w.focusWidget() != w.cmdCommand[14].data() && w.focusWidget() != w.cmdCommand[7].data());
}

// Without its pictures the pictures game says the files cannot be loaded and deals nothing; the
// word lists still play.
void MatchingWindowTest::missingPicturesSayLoadingError_data()
{
    QTest::addColumn<QString>("missing");
    // Removing every picture or only one has the same effect.
    QTest::newRow("every picture") << QStringLiteral("Match*.png");
    QTest::newRow("one picture") << QStringLiteral("Match37.png");
}

void MatchingWindowTest::missingPicturesSayLoadingError()
{
    QFETCH(QString, missing);
    ProgramFixture fx;
    Form3 &w = open(fx, 1, missing);
    // Pictures stay the chosen source even with their files gone.
    QCOMPARE(w.ContentSource, qint16(3));
    w.Command2->click();
    // Start shows one message, titled "Loading Error" with the program's loading error text, and
    // deals no game. Start stays enabled and every box stays closed.
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    QCOMPARE(fx.services.dialogs.messages.first().text, zelm::LoadingErrorText);
    QVERIFY(!w.game().running());
    QVERIFY(w.Command2->isEnabled());
    for (int i = 0; i < 20; ++i)
        QVERIFY(!w.cmdCommand[i]->isEnabled());
    // Switching to the second content source (ContentSource 2) plays at once with no further
    // message.
    w.Option3D3[1]->click();
    w.Command2->click();
    QVERIFY(w.game().running());
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
}

// The pictures are read at the start of the first pictures game of a load, each file once a run
// while it is unchanged; a load reads them afresh.
void MatchingWindowTest::picturesReadWhenAPicturesGameStarts()
{
    ProgramFixture fx;
    // Kept as a pointer to the single instance, which is unloaded and shown again below.
    Form3 *w = &open(fx, 1);
    QCOMPARE(w->ContentSource, qint16(3));
    // The decode count is taken just before Start, so the 50 counted are the decodes made by
    // starting the pictures game, not by opening the window.
    const int opened = controls::picturesDecoded();
    w->Command2->click();
    QVERIFY(w->game().running());
    QCOMPARE(controls::picturesDecoded() - opened, 50);
    QVERIFY(!w->Image2[0]->pixmap().isNull());
    w->unload();

    // One picture changed since: the next load shows the new one and decodes nothing else.
    const QString changed = fx.path(QStringLiteral("Match01.png"));
    QImage red(32, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    QFile::remove(changed);
    QVERIFY(red.save(changed));
    w->showForm();
    const int again = controls::picturesDecoded();
    w->Command2->click();
    QVERIFY(w->game().running());
    // On the new load only the changed file is decoded again.
    QCOMPARE(controls::picturesDecoded() - again, 1);
    for (int box = 0; box < w->game().boxCount(); ++box) {
        // The boxes hiding item 1 must show the new red picture at their centre pixel.
        if (w->game().content(box).toInt() == 1)
            QCOMPARE(w->Image2[box]->pixmap().toImage().pixelColor(16, 16), QColor(Qt::red));
    }
}

void MatchingWindowTest::reopenedWindowKeepsNothingOfTheGame()
{
    // A game played part way and left: the window opened again starts with none of it.
    ProgramFixture fx;
    Form3::setPairPause([](int) {});
    Form3 *w = &open(fx, 1);
    w->Command2->click();
    playScript(*w, QStringLiteral("FM"));
    // Part of a game is played: one miss and one match.
    QVERIFY(w->AttemptNumber > 0 && w->game().tries() > 0 && !w->ContentString.isEmpty());
    // Unloading and showing again must reset the attempt number, the tries, the running game,
    // ContentString and the report rows.
    w->unload();
    w->showForm();
    QCOMPARE(w->AttemptNumber, qint16(0));
    QCOMPARE(w->game().tries(), 0);
    QVERIFY(!w->game().running());
    QVERIFY(w->ContentString.isEmpty());
    QVERIFY(w->report().rows().isEmpty());
}

QTEST_MAIN(MatchingWindowTest)
#include "matching_window_test.moc"
