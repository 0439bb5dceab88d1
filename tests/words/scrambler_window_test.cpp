// The word scrambler window: its fresh state, the options and word lists, typing, checking,
// scores and turns, the timer, the draw through the levels, a word file that cannot be played,
// and the frame's colour, help and sound commands as this window uses them.
#include "activities/words/scrambler_window.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_records.h"
#include "app/sound_settings.h"
#include "app/zelmact.h"
#include "platform/checks/fit_check.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using scrambler::AttemptBox;

namespace {

// Colour numbers compared with the panels' back colours in panelColorRecord.
constexpr rt::ColorNum Teal = 0x808000;
constexpr rt::ColorNum White = 0xFFFFFF;
constexpr rt::ColorNum LightGrey = 0xC0C0C0;

// A word file: one list of words per level (at most six); every hint is "hint of" the word.
QByteArray wordFile(const QList<QStringList> &levels)
{
    QByteArray out;
    for (int l = 0; l < 6; ++l) {
        for (const QString &word : levels.value(l))
            out += word.toLatin1() + ",\"hint of " + word.toLatin1() + "\"\r\n";
        if (l < 5)
            out += "END,\"\"\r\n";
    }
    return out;
}

// `count` distinct words for a level: "BAOX", "BBOX", ...
QStringList words(int level, int count)
{
    // Word n of a level is 'A' + level, then 'A' + n, then OX. Level 1 with ten words gives BAOX
    // to BJOX, all distinct and all four letters long.
    QStringList out;
    for (int n = 0; n < count; ++n)
        out << QString(QChar('A' + level)) + QChar('A' + n) + QStringLiteral("OX");
    return out;
}

// Ten words at level 1 make the words-used gauge step by 10 percent. Three words at levels 2 and 3
// give 33 and 67 percent, and levels 4 to 6 hold two words each.
QByteArray standardFile() { return wordFile({words(1, 10), words(2, 3), words(3, 3), words(4, 2), words(5, 2), words(6, 2)}); }

// The default argument is evaluated on each call. A null array writes nothing, so the window meets
// a missing Wsctxt.Fil.
Form6 &open(ProgramFixture &fx, const QByteArray &gospel = standardFile())
{
    if (!gospel.isNull())
        fx.writeFile(QStringLiteral("Wsctxt.Fil"), gospel);
    // The draw then takes the words in a known order and every scramble is quick.
    fx.services.random.fallback = 0.99f;
    Startfrm::instance().showForm();
    Form6::instance().showForm();
    return Form6::instance();
}

void type(Form6 &w, const QString &text)
{
    // Every key goes through the key handler with index 1, one call per character.
    for (const QChar c : text)
        w.Command3D_KeyPress(1, c.unicode());
}

// The rest of a started word: 'F' found at the first attempt, 'S' at the second, 'L' lost.
void finishWord(Form6 &w, QChar how)
{
    // The target is read before typing, because the second attempt needs the same word.
    const QString target = w.game().TargetWord();
    if (how == QLatin1Char('F')) {
        type(w, target);
        w.Command1_Click();
        return;
    }
    // QQ is never a word of these lists, so every first attempt made here is wrong.
    type(w, QStringLiteral("QQ"));
    w.Command1_Click();
    type(w, how == QLatin1Char('S') ? target : QStringLiteral("QQ"));
    w.Command1_Click();
}

void playWord(Form6 &w, QChar how)
{
    // Start begins the word that finishWord then plays out.
    w.Command2_Click();
    finishWord(w, how);
}

// What the sound settings dialog sees of the activity mode.
QList<qint16> modesInSoundDialog;
void recordSoundDialog() { modesInSoundDialog << Z.ActivityMode; }

// Fails through QVERIFY2 when the menu holds no such action. That return leaves trigger only, and
// the failure is still recorded for the test.
void trigger(Form6 &w, const char *menu)
{
    QAction *action = w.menus.action(QString::fromLatin1(menu));
    QVERIFY2(action, menu);
    action->trigger();
}

bool ticked(Form6 &w, const char *menu) { return w.menus.isChecked(QString::fromLatin1(menu)); }
bool enabled(Form6 &w, const char *menu) { return w.menus.action(QString::fromLatin1(menu))->isEnabled(); }
bool shown(Form6 &w, const char *menu) { return w.menus.isVisible(QString::fromLatin1(menu)); }
bool visible(const QWidget *widget) { return widget && !widget->isHidden(); }

// Index of the first checked button in a group, or -1 when none is checked.
int checkedOption(const auto &buttons)
{
    for (int i = 0; i < int(buttons.size()); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}

// The defaults that the load and a word-list switch give the options.
void verifyDefaultOptions(Form6 &w)
{
    QCOMPARE(w.game().PlayerCount(), 1);
    QCOMPARE(checkedOption(w.Option3D1), 0);
    QVERIFY(ticked(w, "mOPl1") && !ticked(w, "mOPl2") && !ticked(w, "mOPl3") && !ticked(w, "mOPl4"));
    QCOMPARE(w.Panel3D10[0]->caption(), QStringLiteral("Score"));
    QCOMPARE(w.Panel3D10[1]->caption(), QStringLiteral("Accuracy"));
    QVERIFY(visible(w.Panel3D18));
    QCOMPARE(w.Panel3D18->fillPercent(), 0);
    QCOMPARE(checkedOption(w.Option3D4), 0);
    QVERIFY(ticked(w, "mOPOUntil") && !ticked(w, "mOPONext"));
    // With one player the Player Option group and its menu are disabled.
    QVERIFY(!w.Frame1->isEnabled());
    QVERIFY(!enabled(w, "mOPO"));
    QCOMPARE(checkedOption(w.Option3D2), 0);
    QVERIFY(!ticked(w, "mOT"));
    QVERIFY(!visible(w.Panel3D13));
    QCOMPARE(checkedOption(w.Option3D3), 0);
    QVERIFY(ticked(w, "mOL1") && !ticked(w, "mOL2"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Level 1\rWords Used"));
    QCOMPARE(w.Label2->text(), QStringLiteral("0%"));
    QCOMPARE(w.Gauge1->value(), 0);
    QCOMPARE(w.Panel3D1->caption(), QStringLiteral("Scrambled Word"));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Information Panel"));
    QCOMPARE(w.Panel3D3->foreColor(), rt::QBColor(10));
    QCOMPARE(w.Command3D1->text(), QStringLiteral("First Attempt"));
    QCOMPARE(w.Command3D2->text(), QStringLiteral("Second Attempt"));
    QCOMPARE(w.Command3D1->foreColor(), rt::ColorNum(0));
    QCOMPARE(w.Command2->text(), QStringLiteral("&Start"));
    QVERIFY(w.Command2->isEnabled());
    // Between words only Start is enabled. Check waits for a word to be in play.
    QVERIFY(!w.Command1->isEnabled());
    QVERIFY(shown(w, "mOS") && !shown(w, "mON"));
    QVERIFY(!enabled(w, "mOChk"));
    QVERIFY(!w.Toolbar2->buttonEnabled(2));
    QCOMPARE(Z.ScratchText1, QString());
}

} // namespace

class ScramblerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void freshWindow_data();
    void freshWindow();
    void switchingWordList();
    void scoreBoxes_data();
    void scoreBoxes();
    void playerOptionsAndTheOptionFlag();
    void layoutFollowsTheResize();
    void typing_data();
    void typing();
    void checking();
    void widestWordFits();
    void scoring_data();
    void scoring();
    void turns_data();
    void turns();
    void timerQuestion_data();
    void timerQuestion();
    void countdown();
    void drawThroughTheLevels();
    void helpDisplayAndViewPanels();
    void wordFileThatCannotBePlayed_data();
    void wordFileThatCannotBePlayed();
    void failedSwitchRefusesToPlay();
    void activationAfterTheSoundDialog_data();
    void activationAfterTheSoundDialog();
    void panelColorRecord_data();
    void panelColorRecord();
    void colorQuestionAtUnload();
    void helpAndSound();
};

// ---- the window at rest -------------------------------------------------------------------

void ScramblerWindowTest::freshWindow_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("first opening") << false;
    QTest::newRow("reopened after a changed visit") << true;
}

void ScramblerWindowTest::freshWindow()
{
    QFETCH(bool, reopened);
    ProgramFixture fx;
    // The other list is written too, so that the switch made in the reopened row succeeds.
    fx.writeFile(QStringLiteral("WscOtxt.Fil"), wordFile({words(7, 4)}));
    Form6 *w = &open(fx);
    // This row changes every option, plays a word and switches lists before unloading. None of it
    // may survive into the reopened window.
    if (reopened) {
        trigger(*w, "mOPl3");
        trigger(*w, "mOL4");
        trigger(*w, "mOT");
        trigger(*w, "mOHD");
        trigger(*w, "mOV");
        playWord(*w, 'F');
        trigger(*w, "mOFO");
        // Unloading hands control back to the main menu form, which must be visible again.
        w->unload();
        QVERIFY(Startfrm::instance().isVisible());
        Form6::instance().showForm();
        w = &Form6::instance();
    }
    QVERIFY(w->isLoaded());
    QCOMPARE(w->caption(), QStringLiteral("Vevazi Ravo Dozedezoz"));
    QCOMPARE(w->StatusBar1->panelText(1), QStringLiteral("Click Start to begin this activity"));
    verifyDefaultOptions(*w);
    QCOMPARE(w->game().WordListFlag(), 0);
    QVERIFY(ticked(*w, "mOFG") && !ticked(*w, "mOFO"));
    QVERIFY(!w->Check3D1->isChecked() && !ticked(*w, "mOHD"));
    QCOMPARE(w->HelpDisplayOn, qint16(0));
    QCOMPARE(w->Panel3D2->caption(), QString());
    QVERIFY(w->Check3D2->isChecked() && ticked(*w, "mOV"));
    QCOMPARE(w->PanelsHidden, qint16(0));
    QVERIFY(visible(w->Panel3D17) && visible(w->Panel3D19));
    QVERIFY(!visible(w->Panel3D7) && !visible(w->Panel3D20));
    QVERIFY(!shown(*w, "mOI"));
    QVERIFY(enabled(*w, "mOC"));
    for (int button : {12, 26, 27})
        QVERIFY(!w->Toolbar1->buttonEnabled(button));
    // Nothing counts as used at level 1 after a reopen, though a word was played before it.
    QCOMPARE(w->game().store().UsedPerLevel(1), 0);
    // The window opens with the focus on Start.
    QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->Command2.data()));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void ScramblerWindowTest::switchingWordList()
{
    ProgramFixture fx;
    // wordFile puts words(7, 4) at level 1 of the other list and words(8, 4) at level 2.
    fx.writeFile(QStringLiteral("WscOtxt.Fil"), wordFile({words(7, 4), words(8, 4)}));
    Form6 &w = open(fx);
    trigger(w, "mOPl3");
    trigger(w, "mOPONext");
    trigger(w, "mOL4");
    playWord(w, 'F');
    // mOL4 chose level 4, so the word played there is counted at level 4.
    QCOMPARE(w.game().store().UsedPerLevel(4), 1);
    trigger(w, "mOT");
    trigger(w, "mOHD");
    trigger(w, "mOV");

    // Switching to the other list resets the players, turn option, timer, level and every level's
    // used count and score.
    trigger(w, "mOFO");
    QCOMPARE(w.caption(), QStringLiteral("Word Scrambler"));
    QVERIFY(ticked(w, "mOFO") && !ticked(w, "mOFG"));
    QCOMPARE(w.game().WordListFlag(), 1);
    verifyDefaultOptions(w);
    for (int level = 1; level <= 6; ++level)
        QCOMPARE(w.game().store().UsedPerLevel(level), 0);
    QCOMPARE(w.game().scores().PlayerScore(1), 0);
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // Help Display and View Panels keep their settings.
    QVERIFY(w.Check3D1->isChecked() && ticked(w, "mOHD"));
    QCOMPARE(w.HelpDisplayOn, qint16(1));
    QVERIFY(!w.Check3D2->isChecked() && !ticked(w, "mOV"));
    QCOMPARE(w.PanelsHidden, qint16(1));
    QVERIFY(!visible(w.Panel3D17));
    // Words now come from the other list.
    playWord(w, 'L');
    // The level was reset to 1, so the word comes from the other list's first level.
    QVERIFY(words(7, 4).contains(w.game().TargetWord()));

    // The list in force chosen again changes nothing.
    trigger(w, "mOL2");
    trigger(w, "mOFO");
    QCOMPARE(checkedOption(w.Option3D3), 1);
    QCOMPARE(w.game().store().UsedPerLevel(1), 1);

    trigger(w, "mOFG");
    QCOMPARE(w.caption(), QStringLiteral("Vevazi Ravo Dozedezoz"));
    QVERIFY(ticked(w, "mOFG") && !ticked(w, "mOFO"));
    verifyDefaultOptions(w);
}

// ---- players ------------------------------------------------------------------------------

void ScramblerWindowTest::scoreBoxes_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<QPointF>>("places");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<bool>>("shownBoxes");
    QTest::addColumn<QList<bool>>("enabledBoxes");
    QTest::addColumn<QString>("areaCaption");

    // Designed positions in twips within the player area. With one player, Score sits above
    // Accuracy in a single column.
    const QList<QPointF> one = {{562.95, 271.88}, {562.95, 983.88}};
    // With two to four players, the boxes form a two-by-two grid.
    const QList<QPointF> grid = {{93.825, 417}, {1038.825, 417}, {93.825, 1099}, {1038.825, 1099}};
    const QStringList players = {QStringLiteral("Player 1"), QStringLiteral("Player 2"), QStringLiteral("Player 3"),
                                 QStringLiteral("Player 4")};
    // With one player, boxes 3 and 4 keep their player captions but stay hidden and disabled.
    QTest::newRow("1") << 1 << one << QStringList{QStringLiteral("Score"), QStringLiteral("Accuracy"), players[2], players[3]}
                       << QList<bool>{true, true, false, false} << QList<bool>{true, true, false, false} << QString();
    // Only the box of player 1, who is on turn, is enabled, and the area caption names who starts.
    QTest::newRow("2") << 2 << grid << players << QList<bool>{true, true, false, false}
                       << QList<bool>{true, false, false, false} << QStringLiteral("Player 1 Starts");
    QTest::newRow("3") << 3 << grid << players << QList<bool>{true, true, true, false}
                       << QList<bool>{true, false, false, false} << QStringLiteral("Player 1 Starts");
    QTest::newRow("4") << 4 << grid << players << QList<bool>{true, true, true, true}
                       << QList<bool>{true, false, false, false} << QStringLiteral("Player 1 Starts");
}

void ScramblerWindowTest::scoreBoxes()
{
    QFETCH(int, players);
    QFETCH(QList<QPointF>, places);
    QFETCH(QStringList, captions);
    QFETCH(QList<bool>, shownBoxes);
    QFETCH(QList<bool>, enabledBoxes);
    QFETCH(QString, areaCaption);

    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Wsctxt.Fil"), standardFile());
    fx.services.random.fallback = 0.99f;
    Startfrm::instance().showForm();
    // Set before the window is shown, so the boxes keep their designed sizes and no elastic resize
    // moves them.
    Z.DisplayMode = zelm::SmallerDisplay; // the designed sizes, without the elastic resize
    Form6 &w = Form6::instance();
    w.showForm();

    // From four players to the count, so that going back to fewer is seen too; a word scored
    // before the change is forgotten.
    trigger(w, "mOPl4");
    playWord(w, 'F');
    trigger(w, qPrintable(QStringLiteral("mOPl%1").arg(players)));
    w.raiseActivate();

    for (int i = 0; i < places.size(); ++i) {
        // The designed twips are turned into this screen's pixels before comparing positions.
        const QPoint expected(rt::twipsToPixels(places[i].x()), rt::twipsToPixels(places[i].y()));
        QCOMPARE(w.Panel3D10[i]->pos(), expected);
        // Only a caption wider than its box in this desktop's bold face ("Accuracy") widens it.
        const QSize designed = rt::twipsRect(0, 0, 960, 697).size();
        QCOMPARE(w.Panel3D10[i]->height(), designed.height());
        QVERIFY(w.Panel3D10[i]->width() >= designed.width());
        if (w.Panel3D10[i]->caption() != QLatin1String("Accuracy"))
            QCOMPARE(w.Panel3D10[i]->width(), designed.width());
    }
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.Panel3D10[i]->caption(), captions[i]);
        QCOMPARE(visible(w.Panel3D10[i]), shownBoxes[i]);
        QCOMPARE(w.Panel3D10[i]->isEnabled(), enabledBoxes[i]);
        // Of the score texts, only the first two may show, and every one is empty after the
        // change.
        QVERIFY(!visible(w.Panel3D8[i]) || i < 2);
        QCOMPARE(w.Panel3D8[i]->caption(), QString());
        QCOMPARE(ticked(w, qPrintable(QStringLiteral("mOPl%1").arg(i + 1))), i + 1 == players);
    }
    QCOMPARE(w.Panel3D6[4]->caption(), areaCaption);
    // The accuracy bar shows only with one player, and it is empty.
    QCOMPARE(visible(w.Panel3D18), players == 1);
    QCOMPARE(w.Panel3D18->fillPercent(), 0);
    QCOMPARE(w.Frame1->isEnabled(), players > 1);
    QCOMPARE(w.Option3D4[1]->isEnabled(), players > 1);
    QCOMPARE(enabled(w, "mOPO"), players > 1);
    QCOMPARE(w.game().CurrentPlayer(), 1);
    QCOMPARE(w.game().scores().PlayerScore(1), 0);
    QCOMPARE(w.Command2->text(), QStringLiteral("&Start"));
    QVERIFY(shown(w, "mOS") && !shown(w, "mON"));
}

void ScramblerWindowTest::playerOptionsAndTheOptionFlag()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    // A menu choice already in force raises no click: the next click on an option still counts.
    trigger(w, "mOPl1");
    // A real mouse click on the second player-count option. The earlier menu choice of the count
    // in force must not have swallowed it.
    QTest::mouseClick(w.Option3D1[1], Qt::LeftButton);
    QCOMPARE(w.game().PlayerCount(), 2);
    QVERIFY(ticked(w, "mOPl2"));
    QVERIFY(w.Frame1->isEnabled());

    // Start locks the Player Option group for the word.
    w.Command2_Click();
    QVERIFY(!w.Frame1->isEnabled());
    // An activation during the word opens the group again, but not its menu nor the other groups.
    w.raiseActivate();
    QVERIFY(w.Frame1->isEnabled());
    QVERIFY(!enabled(w, "mOPO"));
    QVERIFY(!w.Frame3D1[0]->isEnabled());

    // A find at the first attempt ends the word and unlocks the group, and an activation after the
    // word enables its menu as well.
    type(w, w.game().TargetWord());
    w.Command1_Click();
    QVERIFY(w.Frame1->isEnabled());
    w.raiseActivate();
    QVERIFY(w.Frame1->isEnabled());
    QVERIFY(enabled(w, "mOPO"));
}

void ScramblerWindowTest::layoutFollowsTheResize()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    QVERIFY(w.elastic.isEnabled());
    trigger(w, "mOPl2");
    w.Command2_Click();
    // With nothing typed, the check is a wrong first attempt, so the pointer moves beside the
    // second box before the resize.
    w.Command1_Click(); // the second attempt: the pointer beside the second box
    // Growing by half in each direction. processEvents lets the resize be handled before the scale
    // is read.
    w.resize(w.size() * 1.5);
    QCoreApplication::processEvents();
    QVERIFY(w.elastic.scaleX() > 1.2);

    // The boxes stay side by side, scaled with their area; the pointer stays at the second box.
    const QWidget *area = w.Panel3D6[4];
    // The scale is measured from the area's real size against its designed 2085 × 1942 twips, and
    // is not taken as 1.5.
    const double sx = area->width() / double(rt::twipsToPixels(2085));
    const double sy = area->height() / double(rt::twipsToPixels(1942));
    QCOMPARE(w.Panel3D10[1]->y(), w.Panel3D10[0]->y());
    QCOMPARE(w.Panel3D10[0]->pos(), QPoint(rt::twipsToPixels(93.825 * sx), rt::twipsToPixels(417 * sy)));
    QCOMPARE(w.Panel3D10[1]->x(), rt::twipsToPixels(1038.825 * sx));
    QCOMPARE(w.Panel3D10[0]->width(), rt::twipsToPixels(960 * sx));
    // The pointer sits at 0.62 of its panel's designed 2160 twips, scaled by that panel's real
    // height: the second-attempt place that checking also shows.
    QCOMPARE(w.Panel3D20->y(), rt::twipsToPixels(0.62 * 2160 * w.Panel3D19->height() / double(rt::twipsToPixels(2160))));
    // The resize only moves them: the word keeps the Player Option group locked.
    QVERIFY(!w.Frame1->isEnabled());
}

// ---- typing and checking ------------------------------------------------------------------

void ScramblerWindowTest::typing_data()
{
    QTest::addColumn<bool>("secondAttempt");
    QTest::addColumn<QString>("keys"); // '\b' is Backspace
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("lower case becomes capitals") << false << QStringLiteral("wo") << QStringLiteral("WO") << 0;
    QTest::newRow("a letter on a full box beeps") << false << QStringLiteral("wordx") << QStringLiteral("WORD") << 1;
    QTest::newRow("space on a full box is silent") << false << QStringLiteral("word ") << QStringLiteral("WORD") << 0;
    QTest::newRow("backspace removes the last letter") << false << QStringLiteral("wor\b") << QStringLiteral("WO") << 0;
    QTest::newRow("backspace on an empty box does nothing") << false << QStringLiteral("\b\bd") << QStringLiteral("D") << 0;
    QTest::newRow("second attempt") << true << QStringLiteral("dr\bro") << QStringLiteral("DRO") << 0;
}

void ScramblerWindowTest::typing()
{
    QFETCH(bool, secondAttempt);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(int, beeps);

    ProgramFixture fx;
    // A file with the single word WORD makes the target known in advance.
    Form6 &w = open(fx, wordFile({{QStringLiteral("WORD")}}));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QCOMPARE(w.game().TargetWord(), QStringLiteral("WORD"));
    // Start clears the first box's caption, so the keys fill an empty box.
    QCOMPARE(w.Command3D1->text(), QString());
    AttemptBox *box = w.Command3D1;
    if (secondAttempt) {
        // An empty check is a wrong first attempt and moves typing to the second box.
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Incorrect - Please Type Second Attempt"));
        box = w.Command3D2;
    }
    // Beeps are counted from here, so any beep during the set-up does not count.
    const int before = fx.services.sound.beeps;
    for (const QChar c : keys) {
        // In the keys column, '\b' stands for the Backspace key, sent as a key event to the box.
        if (c == QLatin1Char('\b'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString(c));
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(fx.services.sound.beeps - before, beeps);
    QCOMPARE(w.game().TypedText(), shown);
    // The first key of the second attempt empties the message.
    QCOMPARE(w.Panel3D3->caption().isEmpty(), secondAttempt);
    QVERIFY(w.game().WordInPlay());
}

void ScramblerWindowTest::checking()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    // The reward picture is drawn when it is first shown, not with the window.
    QVERIFY(w.Image1->pixmap().isNull());

    // Found at the first attempt, by Enter on the box.
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    // During a word the status bar shows the window caption in place of the start prompt.
    QCOMPARE(w.StatusBar1->panelText(1), w.caption());
    QVERIFY(w.Panel3D1->caption() != w.game().TargetWord());
    QCOMPARE(w.Panel3D1->caption(), w.game().ScrambledWord());
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Please Type First Attempt"));
    QVERIFY(visible(w.Panel3D20));
    // At the first attempt the pointer sits at 0.11 of its panel's height. It moves to 0.62 for
    // the second.
    QCOMPARE(w.Panel3D20->y(), qRound(0.11 * w.Panel3D19->height()));
    // The white panel beside the current attempt and the light grey one beside the other swap at
    // the second attempt.
    QCOMPARE(controls::backColor(w.Panel3D15), White);
    QCOMPARE(controls::backColor(w.Panel3D16), LightGrey);
    QCOMPARE(w.Command3D1->typingEmphasis(), 3);
    QVERIFY(!w.Command2->isEnabled() && w.Command1->isEnabled());
    QVERIFY(w.Toolbar2->buttonEnabled(2) && enabled(w, "mOChk"));
    QVERIFY(!shown(w, "mOS") && shown(w, "mON") && !enabled(w, "mON"));
    for (const char *menu : {"mOF", "mOT", "mOPl", "mOPO", "mOL"})
        QVERIFY2(!enabled(w, menu), menu);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command3D1.data()));
    // During a word Check takes focus only by clicking, and it is back to StrongFocus once the
    // word ends.
    QCOMPARE(w.Command1->focusPolicy(), Qt::ClickFocus);

    // Lower-case typing followed by Return checks the first attempt without a click.
    QTest::keyClicks(w.Command3D1, w.game().TargetWord().toLower());
    QTest::keyClick(w.Command3D1, Qt::Key_Return);
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Very Good - That is CORRECT!"));
    QCOMPARE(w.Panel3D3->foreColor(), rt::QBColor(14));
    QCOMPARE(w.Command3D1->foreColor(), rt::QBColor(1));
    QVERIFY(visible(w.Panel3D7));
    // The star shows at the middle of its place and the sky at a corner.
    {
        const QImage shown = w.Image1->grab().toImage();
        QCOMPARE(shown.size(), w.Image1->size());
        const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
        const QColor corner = shown.pixelColor(1, 1);
        // Colour thresholds: the middle must be a warm star colour with little blue, and the
        // corner a pale sky colour.
        QVERIFY2(middle.red() > 200 && middle.green() > 120 && middle.blue() < 100, qPrintable(middle.name()));
        QVERIFY2(corner.red() > 240 && corner.green() > 200 && corner.blue() > 100, qPrintable(corner.name()));
    }
    QVERIFY(!visible(w.Panel3D20));
    // The score text carries a leading space before the number.
    QCOMPARE(w.Panel3D8[0]->caption(), QStringLiteral(" 5"));
    // With one player, 5 of 5 possible points fill the accuracy bar to 100.
    QCOMPARE(w.Panel3D18->fillPercent(), 100);
    {
        // "100%" reads on the fill the bar paints under it.
        QCoreApplication::processEvents();
        // The window is painted first, then the contrast of the caption's ink against the bar's
        // fill is measured where they overlap.
        const CaptionInk ink = paintedCaptionInk(w.grab().toImage(), w.Panel3D18);
        const QString said = QStringLiteral("100%: %1 on %2, %3 : 1").arg(ink.ink.name(), ink.panel.name()).arg(ink.contrast);
        QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
    }
    // A find plays one sound. The wrong first attempt below adds a second.
    QCOMPARE(fx.services.sound.played.size(), 1);
    QVERIFY(w.Command2->isEnabled() && !w.Command1->isEnabled());
    QCOMPARE(w.Command2->text(), QStringLiteral("&Next"));
    QVERIFY(!w.Toolbar2->buttonEnabled(2) && !enabled(w, "mOChk"));
    QVERIFY(shown(w, "mON") && enabled(w, "mON"));
    for (const char *menu : {"mOF", "mOT", "mOPl", "mOL"})
        QVERIFY2(enabled(w, menu), menu);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command2.data()));
    QCOMPARE(w.Command1->focusPolicy(), Qt::StrongFocus);

    // Wrong, then found at the second attempt by a click on its box, with Help Display on.
    trigger(w, "mOHD");
    trigger(w, "mON");
    QVERIFY(!visible(w.Panel3D7));
    type(w, QStringLiteral("QQ"));
    // The menu command checks just as the Check button does.
    w.runCommand(QStringLiteral("mOChk"));
    QCOMPARE(w.Command3D1->text(), QStringLiteral("QQ"));
    QCOMPARE(w.Command3D1->foreColor(), rt::QBColor(4));
    QVERIFY(w.Command3D1->wrongAttemptMark());
    QCOMPARE(w.Command3D1->typingEmphasis(), 0);
    QCOMPARE(w.Command3D2->typingEmphasis(), 3);
    QCOMPARE(w.Command3D2->text(), QString());
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Incorrect - Please Type Second Attempt"));
    QCOMPARE(w.Panel3D3->foreColor(), rt::QBColor(12));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("hint of ") + w.game().TargetWord());
    QCOMPARE(controls::backColor(w.Panel3D15), LightGrey);
    QCOMPARE(controls::backColor(w.Panel3D16), White);
    QCOMPARE(w.Panel3D20->y(), qRound(0.62 * w.Panel3D19->height()));
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command3D2.data()));
    QCOMPARE(fx.services.sound.played.size(), 2);
    type(w, w.game().TargetWord());
    QTest::mouseClick(w.Command3D2, Qt::LeftButton);
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Very Good - That is CORRECT!"));
    QCOMPARE(w.Command3D2->foreColor(), rt::QBColor(1));
    // The find at the second attempt adds 3 to the earlier 5, giving 8.
    QCOMPARE(w.Panel3D8[0]->caption(), QStringLiteral(" 8"));

    // Both wrong: the correct word is shown and nothing is won.
    playWord(w, 'L');
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("SORRY - Both Attempts Incorrect"));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Correct word is: ") + w.game().TargetWord());
    QVERIFY(w.Command3D2->wrongAttemptMark());
    QCOMPARE(w.Command3D2->foreColor(), rt::QBColor(4));
    // A lost word adds nothing, so the score stays at 8.
    QCOMPARE(w.Panel3D8[0]->caption(), QStringLiteral(" 8"));
    QVERIFY(!visible(w.Panel3D7) && !visible(w.Panel3D20));
    QVERIFY(w.Command2->isEnabled() && !w.Command1->isEnabled());

    // A click on a box between words checks nothing.
    w.Command3D_Click(1);
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("SORRY - Both Attempts Incorrect"));
}

// The widest word a list may hold, 30 letters of the widest one, in the smaller display's boxes:
// scrambled, it is written whole on its panel; a wrong attempt of half its length stays clear of
// its wrong-attempt mark, and the whole word typed stays within its box. (The screenshot check
// plays it at both sizes under the fit check.)
void ScramblerWindowTest::widestWordFits()
{
    ProgramFixture fx;
    chooseDisplaySize(fx, zelm::SmallerDisplay);
    // Twenty-nine W and an M: thirty letters, with a second letter, so the word has another
    // arrangement and scrambles. A word of one repeated letter comes back unchanged.
    const QString widest = QString(29, QLatin1Char('W')) + QLatin1Char('M');
    Form6 &w = open(fx, wordFile({{widest}}));
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, zelm::SmallerDisplay);
    w.Command2_Click();
    QCOMPARE(w.game().TargetWord(), widest);
    // The scramble keeps all thirty letters.
    QCOMPARE(w.Panel3D1->caption().size(), 30);
    QCoreApplication::processEvents();
    // measure returns no report when everything fits, and describe explains any report.
    const QList<forms::fit::Report> scrambled = forms::fit::measure(w.Panel3D1);
    QVERIFY2(scrambled.isEmpty(), qPrintable(forms::fit::describe(scrambled)));

    // Half the word typed is a wrong first attempt, which draws the wrong-attempt mark next to its
    // text.
    type(w, widest.left(15));
    w.Command1_Click();
    QVERIFY(w.Command3D1->wrongAttemptMark());
    const QRect box = w.Command3D1->rect();
    const scrambler::AttemptCaption marked = w.Command3D1->captionLayout();
    QVERIFY(!marked.mark.isEmpty());
    QVERIFY2(box.contains(marked.text) && !marked.text.intersects(marked.mark),
             qPrintable(QStringLiteral("15 letters at %1,%2 %3 wide; the mark at %4 of a box %5 wide")
                            .arg(marked.text.x()).arg(marked.text.y()).arg(marked.text.width()).arg(marked.mark.x()).arg(box.width())));

    // The second attempt is typed through box 2's key handler, one letter at a time.
    for (const QChar c : widest)
        w.Command3D_KeyPress(2, c.unicode());
    QCOMPARE(w.Command3D2->text(), widest);
    const scrambler::AttemptCaption whole = w.Command3D2->captionLayout();
    QVERIFY2(w.Command3D2->rect().contains(whole.text), qPrintable(QString::number(whole.text.width())));
}

void ScramblerWindowTest::scoring_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("score");
    QTest::addColumn<int>("accuracy");
    QTest::newRow("three found at once, one lost") << QStringLiteral("FFFL") << QStringLiteral(" 15") << 75;
    QTest::newRow("one found at the second, two lost") << QStringLiteral("SLL") << QStringLiteral(" 3") << 20;
}

void ScramblerWindowTest::scoring()
{
    QFETCH(QString, words);
    QFETCH(QString, score);
    QFETCH(int, accuracy);
    ProgramFixture fx;
    Form6 &w = open(fx);
    for (const QChar how : words)
        playWord(w, how);
    QCOMPARE(w.Panel3D8[0]->caption(), score);
    QCOMPARE(w.Panel3D18->fillPercent(), accuracy);
    // Every word, found or lost, adds 5 possible points, so accuracy = score × 100 / possible: 15
    // of 20 is 75.
    QCOMPARE(w.game().scores().PossiblePoints(), 5 * int(words.size()));
}

void ScramblerWindowTest::turns_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("areaCaptions"); // after each word
    QTest::addColumn<QList<int>>("scores");

    // Traced: player 1 finds and goes again, then loses. Player 2 finds at the second attempt for
    // 3 and goes again, then loses. Player 3 loses, and the turn returns to player 1.
    QTest::newRow("three players, until wrong")
        << 3 << QStringLiteral("mOPOUntil") << QStringLiteral("FLSLL")
        << QStringList{QStringLiteral("Player 1 Again"), QStringLiteral("Player 2"), QStringLiteral("Player 2 Again"),
                       QStringLiteral("Player 3"), QStringLiteral("Player 1")}
        << QList<int>{5, 3, 0, 0};
    // Here the turn passes after every word: player 1 finds for 5, player 2 finds for 5, player 1
    // loses, and player 2 finds at the second attempt for 8 in all.
    QTest::newRow("two players, next player")
        << 2 << QStringLiteral("mOPONext") << QStringLiteral("FFLS")
        << QStringList{QStringLiteral("Player 2"), QStringLiteral("Player 1"), QStringLiteral("Player 2"),
                       QStringLiteral("Player 1")}
        << QList<int>{5, 8, 0, 0};
}

void ScramblerWindowTest::turns()
{
    QFETCH(int, players);
    QFETCH(QString, option);
    QFETCH(QString, words);
    QFETCH(QStringList, areaCaptions);
    QFETCH(QList<int>, scores);

    ProgramFixture fx;
    Form6 &w = open(fx);
    trigger(w, qPrintable(QStringLiteral("mOPl%1").arg(players)));
    trigger(w, qPrintable(option));
    for (int i = 0; i < words.size(); ++i) {
        const int onTurn = w.game().CurrentPlayer();
        w.Command2_Click();
        // At each Start the area names the player on turn, without "Again".
        QCOMPARE(w.Panel3D6[4]->caption(), QStringLiteral("Player %1").arg(onTurn));
        QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Player %1 Please Type First Attempt").arg(onTurn));
        finishWord(w, words[i]);
        QCOMPARE(w.Panel3D6[4]->caption(), areaCaptions[i]);
        const int next = w.game().CurrentPlayer();
        // Only the box of the player now on turn is enabled.
        for (int b = 0; b < players; ++b)
            QCOMPARE(w.Panel3D10[b]->isEnabled(), b == next - 1);
        // After every word the Player Option group is open again.
        QVERIFY(w.Frame1->isEnabled());
    }
    for (int p = 1; p <= 4; ++p)
        QCOMPARE(w.game().scores().PlayerScore(p), scores[p - 1]);
}

// ---- timer --------------------------------------------------------------------------------

void ScramblerWindowTest::timerQuestion_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<int>("seconds"); // 0: the timer goes off
    QTest::addColumn<QString>("firstLabel");

    // These rows mirror the game test: below 3, 2.5 rounded down, empty, Cancel and no number all
    // switch the timer off.
    QTest::newRow("below three") << std::optional<QString>(QStringLiteral("2")) << 0 << QString();
    QTest::newRow("two and a half") << std::optional<QString>(QStringLiteral("2.5")) << 0 << QString();
    QTest::newRow("empty") << std::optional<QString>(QString()) << 0 << QString();
    QTest::newRow("cancel") << std::optional<QString>() << 0 << QString();
    QTest::newRow("no number") << std::optional<QString>(QStringLiteral("abc")) << 0 << QString();
    QTest::newRow("three") << std::optional<QString>(QStringLiteral("3")) << 3 << QStringLiteral("03");
    QTest::newRow("seven and a half") << std::optional<QString>(QStringLiteral("7.5")) << 8 << QStringLiteral("08");
    // 45 is held at 30, so the first label reads 30.
    QTest::newRow("forty-five") << std::optional<QString>(QStringLiteral("45")) << 30 << QStringLiteral("30");
}

void ScramblerWindowTest::timerQuestion()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(int, seconds);
    QFETCH(QString, firstLabel);

    ProgramFixture fx;
    Form6 &w = open(fx);
    // The second timer option switches the timer on, ticks its menu and shows the countdown bar.
    QTest::mouseClick(w.Option3D2[1], Qt::LeftButton);
    QVERIFY(ticked(w, "mOT"));
    QVERIFY(visible(w.Panel3D13));
    // Exactly one answer is queued, and every prompt shown is recorded.
    fx.services.dialogs.inputAnswers = {answer};
    w.Command2_Click();
    QCOMPARE(fx.services.dialogs.inputPrompts,
             QStringList{QStringLiteral("Timer will count down to Zero(0) and then check your Word, please enter number "
                                        "of Seconds (Between 3 and 30).")});
    // After a rejected answer: no beep, no countdown, the timer option back at the first choice,
    // and its menu unticked and disabled while the word lasts.
    if (seconds == 0) {
        QCOMPARE(fx.services.sound.beeps, 0);
        QVERIFY(!w.Timer1->isActive());
        QCOMPARE(checkedOption(w.Option3D2), 0);
        QVERIFY(!ticked(w, "mOT") && !enabled(w, "mOT"));
        QVERIFY(!visible(w.Panel3D13));
        type(w, w.game().TargetWord());
        w.Command1_Click();
        // Once the word ends, the timer menu is enabled again.
        QVERIFY(enabled(w, "mOT"));
        w.Command2_Click();
        // The timer is off, so the next Start asks nothing.
        QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
        return;
    }
    // An accepted answer beeps once and starts a one-second timer with a full bar.
    QCOMPARE(fx.services.sound.beeps, 1);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 1000);
    QCOMPARE(w.Panel3D13->fillPercent(), 100);
    // The handler is called directly, so the test does not wait a real second.
    w.Timer1_Timer();
    QCOMPARE(w.Label3->text(), firstLabel);

    // The next word uses the same seconds without asking again.
    type(w, w.game().TargetWord());
    w.Command1_Click();
    QVERIFY(!w.Timer1->isActive());
    w.Command2_Click();
    // The next Start asks no new question and restarts the countdown from the same seconds.
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
    QVERIFY(w.Timer1->isActive());
    w.Timer1_Timer();
    QCOMPARE(w.Label3->text(), firstLabel);
}

void ScramblerWindowTest::countdown()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    trigger(w, "mOT");
    // Three seconds: a full bar falls to 66, 33 and 0, in whole percent.
    fx.services.dialogs.inputAnswers = {QStringLiteral("3")};
    w.Command2_Click();
    type(w, QStringLiteral("QQ"));
    // The wrong first check restarts the time for the second attempt, with a full bar again.
    w.Command1_Click();
    QCOMPARE(w.Panel3D13->fillPercent(), 100);

    // The second attempt's time runs out: the bar falls over three seconds and the word is lost.
    QStringList labels;
    QList<int> fills;
    for (int i = 0; i < 4; ++i) {
        w.Timer1_Timer();
        labels << w.Label3->text();
        fills << w.Panel3D13->fillPercent();
    }
    QCOMPARE(labels, (QStringList{QStringLiteral("03"), QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("00")}));
    QCOMPARE(fills, (QList<int>{100, 66, 33, 0}));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("SORRY - Both Attempts Incorrect"));
    QVERIFY(!w.Timer1->isActive());
    QVERIFY(w.Command2->isEnabled());

    // The first attempt's time runs out: it is checked, and the second has the full time again.
    w.Command2_Click();
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
    type(w, QStringLiteral("QQ"));
    // Four ticks run 03 down to 00. The last one checks the first attempt as wrong and moves play
    // to attempt 2.
    for (int i = 0; i < 4; ++i)
        w.Timer1_Timer();
    QCOMPARE(w.game().AttemptNumber(), 2);
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Incorrect - Please Type Second Attempt"));
    QCOMPARE(w.Panel3D13->fillPercent(), 100);
    QVERIFY(w.Timer1->isActive());
    w.Timer1_Timer();
    // The second attempt's time starts again from 03.
    QCOMPARE(w.Label3->text(), QStringLiteral("03"));
}

// ---- the draw -----------------------------------------------------------------------------

void ScramblerWindowTest::drawThroughTheLevels()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    QSet<QString> drawn;
    for (int k = 1; k <= 10; ++k) {
        // Finds and losses alternate: a lost word counts as used just as a found one does.
        playWord(w, k % 2 ? 'F' : 'L');
        drawn << w.game().TargetWord();
        QCOMPARE(w.Label2->text(), QStringLiteral("%1%").arg(k * 10));
        QCOMPARE(w.Gauge1->value(), k * 10);
        QCOMPARE(checkedOption(w.Option3D3), 0);
    }
    const QStringList levelOne = words(1, 10);
    // The ten words of level 1 were each drawn once before the level moved on.
    QCOMPARE(drawn, QSet<QString>(levelOne.cbegin(), levelOne.cend()));

    // The eleventh Start moves on to level 2.
    w.Command2_Click();
    QVERIFY(words(2, 3).contains(w.game().TargetWord()));
    QCOMPARE(checkedOption(w.Option3D3), 1);
    QVERIFY(ticked(w, "mOL2") && !ticked(w, "mOL1"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Level 2\rWords Used"));
    // One of level 2's three words is used, giving 33 percent.
    QCOMPARE(w.Label2->text(), QStringLiteral("33%"));
    QCOMPARE(w.Gauge1->value(), 33);
    QCOMPARE(w.Command3D1->typingEmphasis(), 3);
    QCOMPARE(w.Command3D1->text(), QString());
    QCOMPARE(Z.ScratchText1, QString());
    type(w, w.game().TargetWord());
    w.Command1_Click();
    // The word in play is found first, then one more is played: two of three, shown as 67 percent.
    playWord(w, 'F');
    QCOMPARE(w.Label2->text(), QStringLiteral("67%"));

    // Level 6 used up wraps to level 1, whose words are all there again.
    trigger(w, "mOL6");
    QCOMPARE(w.Label2->text(), QStringLiteral("0%"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Level 6\rWords Used"));
    playWord(w, 'F');
    playWord(w, 'F');
    QCOMPARE(w.Label2->text(), QStringLiteral("100%"));
    // With level 6 used up, the next Start wraps to level 1, whose count was cleared. One of ten
    // gives 10 percent.
    w.Command2_Click();
    QVERIFY(words(1, 10).contains(w.game().TargetWord()));
    QCOMPARE(checkedOption(w.Option3D3), 0);
    QVERIFY(ticked(w, "mOL1") && !ticked(w, "mOL6"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Level 1\rWords Used"));
    QCOMPARE(w.Label2->text(), QStringLiteral("10%"));

    // A level chosen again goes on with its remaining words.
    type(w, w.game().TargetWord());
    w.Command1_Click();
    // Level 2 keeps its two used words, so choosing it again shows 67 percent. The message and the
    // first box return to their resting captions.
    QTest::mouseClick(w.Option3D3[1], Qt::LeftButton);
    QVERIFY(ticked(w, "mOL2"));
    QCOMPARE(w.Label2->text(), QStringLiteral("67%"));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Information Panel"));
    QCOMPARE(w.Command3D1->text(), QStringLiteral("First Attempt"));
}

// ---- Help Display and View Panels ---------------------------------------------------------

void ScramblerWindowTest::helpDisplayAndViewPanels()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    // Side toolbar button 3 toggles Help Display, as both its tick and the check box show.
    w.DispatchSideToolbar(3);
    QVERIFY(w.Check3D1->isChecked() && ticked(w, "mOHD"));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Help Information will be Displayed Here."));
    trigger(w, "mOHD");
    QVERIFY(!w.Check3D1->isChecked() && !ticked(w, "mOHD"));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Help Not Selected"));

    // Turned on during the second attempt, the hint shows at once and the focus stays there.
    w.Command2_Click();
    // An empty check starts the second attempt before Help Display is switched on by mouse.
    w.Command1_Click();
    QTest::mouseClick(w.Check3D1, Qt::LeftButton);
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("hint of ") + w.game().TargetWord());
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command3D2.data()));
    type(w, w.game().TargetWord());
    w.Command1_Click();
    QVERIFY(visible(w.Panel3D7));

    // View Panels off hides both panels and the reward; on again the reward stays hidden.
    w.DispatchSideToolbar(4);
    QVERIFY(!w.Check3D2->isChecked() && !ticked(w, "mOV"));
    QVERIFY(!visible(w.Panel3D17) && !visible(w.Panel3D19) && !visible(w.Panel3D7));
    playWord(w, 'F');
    QVERIFY(!visible(w.Panel3D7));
    trigger(w, "mOV");
    QVERIFY(w.Check3D2->isChecked() && ticked(w, "mOV"));
    QVERIFY(visible(w.Panel3D17) && visible(w.Panel3D19) && !visible(w.Panel3D7));
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command2.data()));
}

// ---- failures -----------------------------------------------------------------------------

void ScramblerWindowTest::wordFileThatCannotBePlayed_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no file at all
    // A null array makes open write no file at all.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    // Every entry has fewer than two different letters, and one also has 31 letters, so no entry
    // scrambles into a playable word.
    QTest::newRow("only unplayable words")
        << QByteArray("A,x\r\nBB,x\r\nEND,x\r\n\"\",x\r\nEND,x\r\n" + QByteArray(31, 'X')
                      + ",x\r\nEND,x\r\nEND,x\r\nZZZZ,\"one letter\"\r\nEND,x\r\nQ,x\r\n");
    // Bytes that were never a word file: what stands between its commas is no word a player
    // can type.
    QTest::newRow("random bytes")
        << QByteArray("\xcb\xc0\x8e[\x88\xa9,\x01\xfe\r\n\xe9t\xe9,x\r\nB52,\x93\r\n\"A B\",\xff\r\n\x8a\x9a\xde\r\n");
}

void ScramblerWindowTest::wordFileThatCannotBePlayed()
{
    QFETCH(QByteArray, file);
    ProgramFixture fx;
    Form6 &w = open(fx, file);
    // The window reads its file twice as it loads, and says so each time.
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    for (const fake::MessageCall &m : fx.services.dialogs.messages) {
        QCOMPARE(m.text, zelm::LoadingErrorText);
        QCOMPARE(m.title, QStringLiteral("Loading Error"));
    }
    QVERIFY(!w.isLoaded());
    // The failed load leaves the activity mode at 0.
    QCOMPARE(Z.ActivityMode, qint16(0));
    Startfrm &main = Startfrm::instance();
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

void ScramblerWindowTest::failedSwitchRefusesToPlay()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    trigger(w, "mOFO"); // there is no "WscOtxt.Fil"
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QVERIFY(w.isLoaded());
    QCOMPARE(w.caption(), QStringLiteral("Word Scrambler"));
    // The failed switch leaves the window loaded, under the other list's caption, with the
    // activity mode set to LoadFailed.
    QCOMPARE(Z.ActivityMode, zelm::LoadFailed);
    // Start repeats the loading message and starts no word.
    w.Command2_Click();
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QVERIFY(!w.game().WordInPlay());
    QCOMPARE(w.Panel3D1->caption(), QStringLiteral("Scrambled Word"));
    // The next activation unloads the window and returns to the main menu form.
    w.raiseActivate();
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

void ScramblerWindowTest::activationAfterTheSoundDialog_data()
{
    QTest::addColumn<QString>("road"); // where the sound dialog is opened from
    QTest::addColumn<bool>("failedSwitch"); // else two players and a word in play
    // Three ways to open the sound dialog, each paired with two window states, give six rows.
    for (const char *road : {"Options menu", "side toolbar", "top toolbar"}) {
        QTest::addRow("failed switch, %s", road) << QString::fromLatin1(road) << true;
        QTest::addRow("word in play, %s", road) << QString::fromLatin1(road) << false;
    }
}

// The sound dialog, closed, gives the window an activation: it reads the window's own state as it
// was before the dialog opened.
void ScramblerWindowTest::activationAfterTheSoundDialog()
{
    QFETCH(QString, road);
    QFETCH(bool, failedSwitch);
    ProgramFixture fx;
    Form6 &w = open(fx);
    if (failedSwitch) {
        trigger(w, "mOFO"); // there is no "WscOtxt.Fil"
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
    } else {
        trigger(w, "mOPl2");
        w.Command2_Click();
        QVERIFY(!w.Frame1->isEnabled());
    }

    registerSoundSettings();
    int dialogs = 0;
    // The hook presses Exit Without Saving on the sound settings form, so its modal run ends at
    // once. Other forms are left alone.
    forms::Runtime::setModalHook([&](forms::Form *f) {
        if (f != &Form2::instance())
            return;
        ++dialogs;
        Form2::instance().Command2->click(); // "Exit Without Saving"
    });
    if (road == QLatin1String("Options menu"))
        trigger(w, "mOSO");
    else if (road == QLatin1String("side toolbar"))
        w.DispatchSideToolbar(5);
    else
        w.Toolbar1->buttonClick(28);
    // The hook is removed, so later forms run unaffected.
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(dialogs, 1);

    if (failedSwitch) {
        // The window closes, without another message, and the user is back at the main menu.
        QVERIFY(!w.isLoaded());
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(Z.ActivityMode, qint16(0));
        QVERIFY(Startfrm::instance().isVisible());
        QVERIFY(Startfrm::instance().isMainMenuState());
        return;
    }
    // The players may change their option during the word, though not by the menu.
    QVERIFY(w.game().WordInPlay());
    QVERIFY(w.Frame1->isEnabled());
    QVERIFY(!enabled(w, "mOPO"));
    QVERIFY(!w.Frame3D1[0]->isEnabled());
    // The unlocked group takes a click during the word, and the next find passes the turn.
    QTest::mouseClick(w.Option3D4[1], Qt::LeftButton);
    QVERIFY(ticked(w, "mOPONext"));
    finishWord(w, 'F');
    QCOMPARE(w.game().CurrentPlayer(), 2); // Next Player: the turn passes after a word found
}

// ---- the frame's commands in this window --------------------------------------------------

void ScramblerWindowTest::panelColorRecord_data()
{
    QTest::addColumn<QString>("stored"); // null: no record
    QTest::addColumn<rt::ColorNum>("mainPanel");
    QTest::addColumn<bool>("outerPanelColored");
    // Without a record, or with text that is not a colour, the main panel takes Teal and the outer
    // panel gets no colour of its own.
    QTest::newRow("no record") << QString() << Teal << false;
    QTest::newRow("not a colour") << QStringLiteral("Blue") << Teal << false;
    // Default gives the system button face to both panels. A number is used as the colour for
    // both.
    QTest::newRow("default") << QStringLiteral("Default") << rt::SysButtonFace << true;
    QTest::newRow("a colour") << QStringLiteral("255") << rt::ColorNum(255) << true;
}

void ScramblerWindowTest::panelColorRecord()
{
    QFETCH(QString, stored);
    QFETCH(rt::ColorNum, mainPanel);
    QFETCH(bool, outerPanelColored);
    ProgramFixture fx;
    Startfrm::instance().showForm();
    if (!stored.isNull())
        QVERIFY(records::gcolor1(36).write(stored));
    Form6 &w = open(fx);
    QCOMPARE(controls::backColor(w.Panel3D4), mainPanel);
    QCOMPARE(controls::hasBackColor(w.SSPanel1), outerPanelColored);
    if (outerPanelColored)
        QCOMPARE(controls::backColor(w.SSPanel1), mainPanel);
}

void ScramblerWindowTest::colorQuestionAtUnload()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    // The queued answers go to the two messages in order: No to the one raised by the side
    // toolbar's first button, and Yes to the save question at close.
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerYes};
    w.DispatchSideToolbar(1);
    QCOMPARE(controls::backColor(w.Panel3D4), rt::SysButtonFace);
    QCOMPARE(w.ColorChanged, qint16(1));
    bool mainHiddenAtQuestion = false;
    // Records whether the main menu form was hidden at the moment the save question appeared.
    fx.services.dialogs.onMessage = [&](const fake::MessageCall &call) {
        if (call.text == QLatin1String("Save changes made to Panel Color?"))
            mainHiddenAtQuestion = !Startfrm::instance().isVisible();
    };
    w.close(); // the title bar's close box
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel Color?"));
    QVERIFY(mainHiddenAtQuestion);
    // The Yes answer stores Default in the colour record, and the changed flag is cleared.
    QCOMPARE(records::gcolor1(36).readString().trimmed(), QStringLiteral("Default"));
    QCOMPARE(w.ColorChanged, qint16(0));
    QVERIFY(Startfrm::instance().isVisible());
}

void ScramblerWindowTest::helpAndSound()
{
    ProgramFixture fx;
    Form6 &w = open(fx);
    // Focus is moved away first, so that its return to Start after help is seen.
    w.Command3->setFocus();
    trigger(w, "mH");
    QCOMPARE(fx.services.help.calls.size(), 1);
    QCOMPARE(fx.services.help.calls.first().file, app::HelpFile);
    QCOMPARE(fx.services.help.calls.first().context, 2010);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command2.data()));
    // During a word Start is disabled: the focus stays in the box.
    w.Command2_Click();
    // Side toolbar button 6 also opens help. During a word Start is disabled, so the focus stays
    // in the first box.
    w.DispatchSideToolbar(6);
    QCOMPARE(fx.services.help.calls.size(), 2);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command3D1.data()));

    modesInSoundDialog.clear();
    // The launcher is replaced by a recorder, so no real sound dialog opens.
    Startfrm::setLauncher(QStringLiteral("mUSd"), recordSoundDialog);
    // Mode 7 is set first, so the recorded 0 shows the sound dialog saw the mode cleared, and the
    // final check shows 7 restored afterwards.
    Z.ActivityMode = 7;
    trigger(w, "mOSO");
    w.DispatchSideToolbar(5);
    Startfrm::setLauncher(QStringLiteral("mUSd"), nullptr);
    QCOMPARE(modesInSoundDialog, (QList<qint16>{0, 0}));
    QCOMPARE(Z.ActivityMode, qint16(7));
    QCOMPARE(w.StatusBar1->panelText(1), w.caption());
    QVERIFY(w.game().WordInPlay());
}

// The window test needs widgets, so it runs under a full application rather than a GUI-less one.
QTEST_MAIN(ScramblerWindowTest)
#include "scrambler_window_test.moc"
