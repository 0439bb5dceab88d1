// The hangman window: its controls and places, the options and menus kept in step, the locks of a
// round, guessing by button and key, the loss with its fall and tombstone, the win with its
// walk-off, the sounds, closing in the middle of a sequence, and the frame's colour, help and
// sound commands as this window has them.
#include "activities/words/hangman_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/support/menu_texts.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace gallows;

namespace {

// Builds one stored text record: a byte holding the text's length, a zero byte, then the text
// itself. For example, "Yes" gives the bytes 3, 0, 'Y', 'e', 's'. The length byte only holds texts
// shorter than 256 bytes, which covers every text this file stores.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

// Opens the window as the main window does. The smaller display keeps every control at its
// designed size.
Hangman &open(ProgramFixture &fx, bool smallerDisplay = true)
{
    // The screen size is fixed before anything is shown, so places and the elastic scaling come
    // out the same on any machine.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    // The record written here is what gives the smaller display. When smallerDisplay is false
    // (figureFollowsTheScaledWindow) no record is written, and the window scales its controls
    // elastically instead.
    if (smallerDisplay)
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, text("Yes")}}));
    Z.SplashShown = 99;
    // The start window is shown first and the hangman window after it. freshOpening then finds the
    // start window hidden, and every closing case finds it visible again.
    Startfrm::instance().showForm();
    Hangman::instance().showForm();
    return Hangman::instance();
}

// A missing label reads as "<gone>", so a comparison fails with a readable value instead of
// crashing on a null pointer.
QString shown(const QLabel *label) { return label ? label->text() : QStringLiteral("<gone>"); }
QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }
// Turns a console colour index (Blue, Red, Black) into the QColor that palettes are compared
// against.
QColor console(int n) { return rt::toQColor(rt::QBColor(n)); }
rt::ColorNum colorOf(const QWidget *w) { return controls::backColor(w); }

// The round's current word. It is empty before the first Start, which is why start() checks that
// it is not empty.
QString word(const Hangman &w) { return w.game().round().CurrentWord(); }

// Gives the alphabet index of each distinct letter of an upper-case word, in order of first
// appearance. For example, "GOOD" gives {6, 14, 3}, so a repeated letter is clicked only once. The
// last entry is the letter that completes the word.
QList<int> rightLetters(const QString &word)
{
    QList<int> out;
    for (QChar c : word)
        if (!out.contains(c.unicode() - u'A'))
            out << c.unicode() - u'A';
    return out;
}

// Gives, in ascending order, the alphabet index of every letter from A to Z that the word lacks.
// For "GOOD" that is 23 indices, starting 0, 1, 2, 4.
QList<int> wrongLetters(const QString &word)
{
    QList<int> out;
    for (int i = 0; i < 26; ++i)
        if (!word.contains(QChar(u'A' + i)))
            out << i;
    return out;
}

// Command2 acts as Start first and as Next after a finished round. It must be enabled, which rules
// out the middle of a round and a running fall or walk-off.
void start(Hangman &w)
{
    QVERIFY(w.Command2->isEnabled());
    w.Command2->click();
    QVERIFY(!word(w).isEmpty());
}

// Plays the word to a loss (the fall left running) or to a win (the walk-off left running).
void playToLoss(Hangman &w)
{
    // Stops clicking as soon as the fall starts, so no extra misses are fed in after the losing
    // one. At level 1 that happens on the tenth miss.
    for (int index : wrongLetters(word(w))) {
        if (w.motionRunning())
            break;
        w.SSCommand1[index]->click();
    }
    // Fails if the wrong letters ran out before the round was lost.
    QVERIFY(w.motionRunning());
}

void playToWin(Hangman &w)
{
    // Clicks every distinct letter of the word and no miss, so the walk-off starts on the last
    // click.
    for (int index : rightLetters(word(w)))
        w.SSCommand1[index]->click();
    QVERIFY(w.motionRunning());
}

// The widget a typed key reaches first: the one with the focus, else the window.
QWidget *keyTarget(Hangman &w)
{
    // A key sent to a widget of another window would never reach the hangman window, so the
    // fallback is the window itself.
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == &w ? focus : static_cast<QWidget *>(&w);
}

} // namespace

// Each test builds its own ProgramFixture and opens the window afresh. Slots ending in _data give
// the rows for the slot of the same name.
class HangmanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void placesAndCaptions_data();
    void placesAndCaptions();
    void freshOpening();
    void levelsAndDisplayOrderInStep();
    void roundLocksTheOptions();
    void guessByButtonOrKey_data();
    void guessByButtonOrKey();
    void letterBeforeStart_data();
    void letterBeforeStart();
    void keyInAnOpenMenu_data();
    void keyInAnOpenMenu();
    void lossInOrder();
    void winWalksOff_data();
    void winWalksOff();
    void sounds_data();
    void sounds();
    void nextStartPutsTheFigureBack();
    void figureFollowsTheScaledWindow();
    void listSwitches();
    void closingStopsTheSequence_data();
    void closingStopsTheSequence();
    void motionRunsOnItsTimer();
    void reopeningGivesTheDefaults();
    void panelColorRecord_data();
    void panelColorRecord();
    void colorChoice_data();
    void colorChoice();
    void helpAndSound();
};

// ---- layout -------------------------------------------------------------------------------

void HangmanWindowTest::placesAndCaptions_data()
{
    QTest::addColumn<QString>("name");
    // A row with a place of 0, 0 checks neither the position nor the size, only the caption.
    QTest::addColumn<QRect>("place"); // twips; a width of 0 checks the place only
    QTest::addColumn<QString>("caption");
    // An empty caption means the row checks the place only.
    auto row = [](const char *name, int l, int t, int w, int h, const char *caption = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << QString::fromLatin1(caption);
    };
    // Rows for controls inside containers give twips relative to their parent. For example, the
    // letter buttons' places are relative to Panel3D6's inner panel.
    row("Panel3D1", 225, 218, 9495, 6944);
    row("Panel3D13", 300, 311, 2235, 1167);
    row("Frame3D1", 0, 0, 0, 0, " &Word Level");
    row("Option3D1(0)", 0, 0, 0, 0, "1");
    row("Option3D1(5)", 0, 0, 0, 0, "C.S.");
    row("SSPanel11", 2670, 311, 2175, 1167);
    row("Frame1", 0, 0, 0, 0, " &Hangman Display");
    row("SSOption1(0)", 165, 280, 0, 0, "In Order");
    row("SSOption1(1)", 165, 592, 0, 0, "In Random Order");
    row("SSPanel9", 300, 1622, 2235, 853, "Words Correct");
    row("SSPanel12", 330, 331, 1590, 366, "0");
    row("SSPanel13", 2670, 1622, 2175, 853, "Words Wrong");
    row("SSPanel14", 300, 331, 1590, 366, "0");
    row("SSPanel8", 300, 2701, 4545, 2091, "Welcome to Hangman Click Start to Begin");
    row("Panel3D6", 375, 4914, 4410, 1062);
    row("SSCommand1(0)", 75, 87, 300, 435, "A");
    row("SSCommand1(12)", 4030, 87, 300, 435, "M");
    row("SSCommand1(13)", 75, 534, 300, 435, "N");
    row("SSCommand1(20)", 2390, 534, 300, 435, "U");
    row("SSPanel16", 60, 69, 4290, 923);
    // The letter boxes and SSPanel15 share the top 6115. The level text lies over the row of
    // boxes: freshOpening finds the boxes hidden and the text visible, and roundLocksTheOptions
    // finds the reverse.
    row("SSPanel3(0)", 300, 6115, 465, 645);
    row("SSPanel3(5)", 2805, 6115, 465, 645);
    row("SSPanel3(12)", 6315, 6115, 465, 645);
    row("SSPanel15", 300, 6115, 5970, 645, "Level 1 Word Level = 4 Letter Words");
    row("Command2", 7335, 5908, 730, 813, "&Start");
    row("Command1", 8235, 5908, 730, 813, "E&xit");
    row("SSPanel17", 5520, 249, 3345, 295, "Gospel Related Words");
    row("SSPanel7", 5400, 622, 4020, 4949);
    row("SSPanel2(1)", 45, 4494, 3615, 435);
    row("SSPanel18", 2280, 383, 165, 4059);
    row("SSPanel1", 1490, 529, 1725, 3954);
    row("SSPanel10", 735, 1515, 2475, 2212, "Another Good Person Goes Free");
    row("SSPanel4", 600, 383, 2910, 4093);
    row("SSPanel5", 315, 1202, 2300, 2281, "R. I. P.");
}

void HangmanWindowTest::placesAndCaptions()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    ProgramFixture fx;
    Hangman &w = open(fx);
    QWidget *c = w.findChild<QWidget *>(name);
    QVERIFY(c);
    // The design place in twips is turned into pixels by rt::twipsRect, then compared as the whole
    // geometry.
    if (place.width() > 0)
        QCOMPARE(c->geometry(), rt::twipsRect(place.x(), place.y(), place.width(), place.height()));
    else if (place.x() > 0)
        QCOMPARE(c->pos(), rt::twipsRect(place.x(), place.y(), 1, 1).topLeft());
    if (caption.isEmpty())
        return;
    // The caption is read by widget type: text for labels and buttons, title for group boxes. A
    // row that expects a caption on any other widget fails.
    if (auto *label = qobject_cast<QLabel *>(c))
        QCOMPARE(label->text(), caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(c))
        QCOMPARE(button->text(), caption);
    else if (auto *box = qobject_cast<QGroupBox *>(c))
        QCOMPARE(box->title(), caption);
    else
        QFAIL("no caption");
}

void HangmanWindowTest::freshOpening()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    QCOMPARE(w.caption(), QStringLiteral("Hangman"));
    // The board panel's size in twips, turned into pixels, for the smaller display that open()
    // sets.
    QCOMPARE(w.SSPanel19->size(), rt::twipsRect(0, 0, 9960, 7333).size());
    QVERIFY(w.SSPanel19->isVisible());
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Click Start to begin this activity"));
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(w.SSOption1[0]->isChecked());
    QVERIFY(w.SSPanel15->isVisible());
    // One mark in each group: the Gospel list, level 1 and In Order.
    for (const char *item : {"mOFG", "mOW1(0)", "mOHO"})
        QVERIFY2(w.menus.isChecked(QString::fromLatin1(item)), item);
    for (const char *item : {"mOFO", "mOW1(1)", "mOW1(5)", "mOHR"})
        QVERIFY2(!w.menus.isChecked(QString::fromLatin1(item)), item);
    // Start and Next are two menu items of which only one is visible at a time. Before the first
    // round, Start is the one shown.
    QVERIFY(w.menus.isVisible(QStringLiteral("mOS")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mON")));
    // The Options menu in its order, with its captions.
    QCOMPARE(menuTexts(w.menus.menu(QStringLiteral("mO"))),
             (QStringList{"Panel &Color", "-", "&File Options", "-", "&Word Level", "&Hangman Display", "-", "&Start",
                          "&Next", "-", "So&und", "-", "&Exit"}));
    QStringList levels;
    for (QAction *a : w.menus.menu(QStringLiteral("mOW"))->actions())
        levels << a->text();
    QCOMPARE(levels, (QStringList{"&1", "&2", "&3", "&4", "&5", "&Computer Selects"}));
    QCOMPARE(w.menus.action(QStringLiteral("mOFG"))->text(), QStringLiteral("&Gospel Related Words"));
    QCOMPARE(w.menus.action(QStringLiteral("mOFO"))->text(), QStringLiteral("&Other Words"));
    QCOMPARE(w.menus.action(QStringLiteral("mOHO"))->text(), QStringLiteral("In &Order"));
    QCOMPARE(w.menus.action(QStringLiteral("mOHR"))->text(), QStringLiteral("In &Random Order"));
    // The board before the first Start.
    for (const auto &box : w.SSPanel3)
        QVERIFY(box->isHidden());
    QVERIFY(w.SSPanel4->isHidden());
    QVERIFY(w.SSPanel10->isHidden());
    QVERIFY(w.SSPanel16->isHidden());
    // The gallows is drawn and the figure has no shapes yet. Misses add its stages one by one.
    QVERIFY(w.SSPanel7->gallowsShown());
    QVERIFY(w.SSPanel1->shownShapes().isEmpty());
    QVERIFY(!Startfrm::instance().isVisible());
    // Opening the window leaves both of these shared printer settings false.
    QCOMPARE(Z.PrinterFontUnderline, QVariant(false));
    QCOMPARE(Z.PrinterFontStrikethru, QVariant(false));
    // The toolbar's buttons are checked by number only, as the toolbar exposes them.
    for (int button : {9, 26, 27})
        QVERIFY(!w.Toolbar1->buttonEnabled(button));
    QVERIFY(w.Toolbar1->buttonEnabled(10));
}

void HangmanWindowTest::levelsAndDisplayOrderInStep()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    // A Word Level by the menu or by the option ends in one state.
    w.runCommand(QStringLiteral("mOW1(3)"));
    QVERIFY(w.Option3D1[3]->isChecked());
    QCOMPARE(w.game().WordLevelIndex(), 3);
    QCOMPARE(shown(w.SSPanel15), QStringLiteral("Level 4 Word Level = 8 or 9 Letter Words"));
    // Exactly one of the six level items carries the mark.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.menus.isChecked(QStringLiteral("mOW1(%1)").arg(i)), i == 3);
    // Clicking the level text hides it; an option shows it again.
    QTest::mouseClick(w.SSPanel15, Qt::LeftButton);
    QVERIFY(w.SSPanel15->isHidden());
    // Option 5, like menu item mOW1(5), stands for the computer's choice and not a numbered level.
    QTest::mouseClick(w.Option3D1[5], Qt::LeftButton);
    QVERIFY(w.Option3D1[5]->isChecked());
    QVERIFY(w.SSPanel15->isVisible());
    QCOMPARE(shown(w.SSPanel15), QStringLiteral("Computer Randomly Selects from All Words"));
    QCOMPARE(w.game().WordLevelIndex(), WordChoice::ComputerSelects);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.menus.isChecked(QStringLiteral("mOW1(%1)").arg(i)), i == 5);

    // The display order: the menu selects the option, the option moves the mark back.
    w.runCommand(QStringLiteral("mOHR"));
    QVERIFY(w.SSOption1[1]->isChecked());
    QCOMPARE(w.game().DisplayOrder(), int(InRandomOrder));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOHR")));
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOHO")));
    QTest::mouseClick(w.SSOption1[0], Qt::LeftButton);
    QCOMPARE(w.game().DisplayOrder(), int(InOrder));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOHO")));
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOHR")));
}

void HangmanWindowTest::roundLocksTheOptions()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    // The Start menu item starts a round just as Command2 does.
    w.runCommand(QStringLiteral("mOS"));
    QVERIFY(!word(w).isEmpty());
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Hangman"));
    // The button already reads Next, but stays disabled until the round ends.
    QCOMPARE(w.Command2->text(), QStringLiteral("&Next"));
    QVERIFY(!w.Command2->isEnabled());
    QVERIFY(!w.Frame1->isEnabled());
    QVERIFY(!w.Frame3D1->isEnabled());
    // Word list, level, display order and Next are locked for the round. Panel Color, Sound, Exit
    // and Help stay usable.
    for (const char *item : {"mOF", "mOW", "mOH", "mON"})
        QVERIFY2(!w.menus.action(QString::fromLatin1(item))->isEnabled(), item);
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOS")));
    QVERIFY(w.menus.isVisible(QStringLiteral("mON")));
    for (const char *item : {"mOC", "mOSND", "mOE", "mH"})
        QVERIFY2(w.menus.action(QString::fromLatin1(item))->isEnabled(), item);
    // The level text gives way to the letter boxes and the rope.
    QVERIFY(w.SSPanel15->isHidden());
    QVERIFY(w.SSPanel18->isVisible());
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Please Click a Letter\nor Type a Letter."));
    QCOMPARE(textColor(w.SSPanel8), console(Blue));
    const int length = int(word(w).size());
    // One box is shown per letter of the word, out of 13. A 4-letter word shows boxes 0 to 3 and
    // hides 4 to 12. Every box starts empty.
    for (int i = 0; i < 13; ++i) {
        QCOMPARE(w.SSPanel3[i]->isVisible(), i < length);
        QVERIFY(w.SSPanel3[i]->text().isEmpty());
    }
    // The figure hangs under the rope.
    QCOMPARE(w.figurePose().left, 1507.5);
    QCOMPARE(w.figurePose().top, 465.0);
    QCOMPARE(w.SSPanel18->ropeEnd(), 210);
    // The figure's panel sits at its pose turned from twips into pixels.
    QCOMPARE(w.SSPanel1->pos(), QPoint(rt::twipsToPixels(1507.5), rt::twipsToPixels(465)));
}

// ---- guesses ------------------------------------------------------------------------------

void HangmanWindowTest::guessByButtonOrKey_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("acts");
    // Only lower-case keys and the buttons count as guesses. A capital key is ignored without any
    // message.
    QTest::newRow("button") << "button" << true;
    QTest::newRow("lower-case key") << "key" << true;
    QTest::newRow("capital key") << "capital" << false;
}

void HangmanWindowTest::guessByButtonOrKey()
{
    QFETCH(QString, how);
    QFETCH(bool, acts);
    ProgramFixture fx;
    Hangman &w = open(fx);
    // A CorrectSound of "10" makes a found letter beep (see sounds_data), so the beep can be
    // counted.
    Z.CorrectSound = QStringLiteral("10");
    start(w);
    const QString wd = word(w);
    // Guessing the word's first letter is sure to find at least one letter.
    const int letter = wd.at(0).unicode() - u'A';
    // For a word starting with 'W' (index 22), the capital row types 'W' and the other key row
    // types 'w'.
    const char typed = char((how == QLatin1String("capital") ? 'A' : 'a') + letter);
    // Pauses recorded during start() are dropped, so only the guess's own pauses are compared.
    fx.services.waits.calls.clear();
    if (how == QLatin1String("button"))
        QTest::mouseClick(w.SSCommand1[letter], Qt::LeftButton);
    else
        QTest::keyClick(keyTarget(w), typed);
    // A guess that counts disables its button. An ignored key leaves the button enabled.
    QCOMPARE(w.SSCommand1[letter]->isEnabled(), !acts);
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // An ignored capital key leaves no pause behind and leaves the prompt unchanged.
    if (!acts) {
        QVERIFY(fx.services.waits.calls.isEmpty());
        QCOMPARE(shown(w.SSPanel8), QStringLiteral("Please Click a Letter\nor Type a Letter."));
        return;
    }
    int filled = 0;
    // Only the boxes matching the guessed letter are filled. For "GOOD" with G, box 0 shows "G"
    // and boxes 1 to 3 stay empty. The filled boxes must match the round's LettersFound.
    for (int p = 0; p < wd.size(); ++p) {
        QCOMPARE(w.SSPanel3[p]->text(), wd.at(p).unicode() - u'A' == letter ? QString(wd.at(p)) : QString());
        filled += w.SSPanel3[p]->text().isEmpty() ? 0 : 1;
    }
    QCOMPARE(w.game().round().LettersFound(), filled);
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Very Good!!!\nAt Least One Letter\nWas Found!"));
    QCOMPARE(textColor(w.SSPanel8), console(Blue));
    // A found letter short of the word gives two one-second pauses and one beep.
    QCOMPARE(fx.services.waits.calls, (QList<int>{1, 1}));
    QCOMPARE(fx.services.sound.beeps, 1);
    // The last-guessed letter stays in SSPanel16 while the panel itself is hidden.
    QVERIFY(w.SSPanel16->isHidden());
    QCOMPARE(shown(w.SSPanel16), QString(QChar(u'A' + letter)));
    // RoundBusy back at 0 means the guess has finished and the next one can be taken.
    QCOMPARE(w.game().round().RoundBusy(), 0);

    // The same letter again, by key or button, does nothing.
    fx.services.waits.calls.clear();
    QTest::keyClick(keyTarget(w), char('a' + letter));
    w.SSCommand1[letter]->click();
    QVERIFY(fx.services.waits.calls.isEmpty());
}

void HangmanWindowTest::letterBeforeStart_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("button") << false;
    QTest::newRow("key on a focused button") << true;
}

void HangmanWindowTest::letterBeforeStart()
{
    QFETCH(bool, byKey);
    ProgramFixture fx;
    Hangman &w = open(fx);
    if (byKey) {
        // The button does not take the key, which then travels up to the window.
        QTest::keyClick(w.Command2, 'q');
    } else {
        // Index 16 is 'Q', the same letter that the key row types.
        QTest::mouseClick(w.SSCommand1[16], Qt::LeftButton);
    }
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall m = fx.services.dialogs.messages.first();
    QCOMPARE(m.text, QStringLiteral("Please click Start to begin activity."));
    QCOMPARE(m.title, QStringLiteral("Activity Start"));
    QCOMPARE(m.icon(), int(svc::Information));
    QCOMPARE(m.buttons(), int(svc::OkOnly));
    // The refused letter leaves its button enabled and the welcome text in place, and causes no
    // pause or sound.
    QVERIFY(w.SSCommand1[16]->isEnabled());
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Welcome to Hangman Click Start to Begin"));
    QVERIFY(fx.services.waits.calls.isEmpty());
    QVERIFY(fx.services.sound.events.isEmpty());
}

void HangmanWindowTest::lossInOrder()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    Z.IncorrectSound = QStringLiteral("Wrong.wav");
    start(w);
    const QString wd = word(w);
    // One right letter is found first, so that the reveal after the loss can tell letters found in
    // the round (blue) from those shown only at the loss (red).
    const int found = wd.at(0).unicode() - u'A';
    w.SSCommand1[found]->click();
    // Any sound from that right guess is dropped, so that only what the misses and the loss
    // produce is checked.
    fx.services.sound.events.clear();
    const QList<int> wrong = wrongLetters(wd);

    // Level 1, in order: the nine wrong letters draw the nine stages one by one.
    for (int n = 1; n <= 9; ++n) {
        w.SSCommand1[wrong[n - 1]]->click();
        QCOMPARE(shown(w.SSPanel8), QStringLiteral("SORRY!!!\nNo Matching Letters\nWere Found!"));
        QCOMPARE(textColor(w.SSPanel8), console(Red));
        for (int s = 1; s <= 9; ++s)
            QCOMPARE(w.SSPanel1->stageShown(s), s <= n);
        QVERIFY(!w.motionRunning());
    }
    // Nine stages make 16 shapes, so some stages have more than one shape.
    QCOMPARE(w.SSPanel1->shownShapes().size(), 16);
    // The nine misses before the loss make no sound at all.
    QVERIFY(fx.services.sound.events.isEmpty());

    // The tenth loses: the word in red, the count, the sound, and the fall starts.
    fx.services.waits.calls.clear();
    // The tenth miss loses. It plays IncorrectSound once, makes one one-second pause, raises the
    // wrong count to 1 and starts the fall.
    w.SSCommand1[wrong[9]]->click();
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("REALLY SORRY!!!!!\nThe Time Has Come!!!!!"));
    QVERIFY(w.motionRunning());
    QCOMPARE(fx.services.sound.events, QStringList{"play:Wrong.wav"});
    QCOMPARE(fx.services.waits.calls, QList<int>{1});
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("1"));
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("0"));
    // The whole word is revealed. For "GOOD" with G found, box 0 is blue and boxes 1 to 3 are red.
    // The buttons for O and D are red, and the button for G stays black.
    for (int p = 0; p < wd.size(); ++p) {
        QCOMPARE(w.SSPanel3[p]->text(), QString(wd.at(p)));
        const bool foundBefore = wd.at(p).unicode() - u'A' == found;
        QCOMPARE(textColor(w.SSPanel3[p]), console(foundBefore ? Blue : Red));
        const int button = wd.at(p).unicode() - u'A';
        QCOMPARE(w.SSCommand1[button]->palette().color(QPalette::Active, QPalette::ButtonText), console(foundBefore ? Black : Red));
    }
    QVERIFY(w.SSPanel16->isHidden());
    QVERIFY(w.SSPanel18->isVisible());
    // Letters wait for Next, and Next waits for the fall.
    QVERIFY(!w.Command2->isEnabled());
    // A letter clicked during the fall is ignored, so its button stays enabled.
    w.SSCommand1[wrong[10]]->click();
    QVERIFY(w.SSCommand1[wrong[10]]->isEnabled());

    // Halfway down, the figure and the rope's end go together.
    w.advanceMotion(1500);
    QVERIFY(w.motionRunning());
    QVERIFY(w.figurePose().top > 4000 && w.figurePose().top < 5500);
    QCOMPARE(double(w.SSPanel18->ropeEnd()), w.figurePose().top);
    QCOMPARE(w.figurePose().left, 1507.5);

    // The end of the fall adds a two-second pause, shows the tombstone and hides the gallows. It
    // also hides SSPanel2[1], re-enables Next and the options, and leaves the level text hidden.
    w.finishMotion();
    QVERIFY(!w.motionRunning());
    QCOMPARE(w.figurePose().top, 9499.0);
    QCOMPARE(fx.services.waits.calls, (QList<int>{1, 2}));
    QVERIFY(w.SSPanel4->isVisible());
    QVERIFY(!w.SSPanel7->gallowsShown());
    QVERIFY(w.SSPanel2[1]->isHidden());
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Click Next To Continue"));
    QCOMPARE(textColor(w.SSPanel8), console(Blue));
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(w.Frame1->isEnabled());
    QVERIFY(w.Frame3D1->isEnabled());
    for (const char *item : {"mOF", "mOW", "mOH", "mON"})
        QVERIFY2(w.menus.action(QString::fromLatin1(item))->isEnabled(), item);
    QVERIFY(w.SSPanel15->isHidden());
    // RoundBusy stays Busy after a loss. That keeps letters from being guessed until Next, and no
    // message is shown for them, unlike before the first Start.
    QCOMPARE(w.game().round().RoundBusy(), int(Round::Busy));
    // After the loss, letters do nothing until Next.
    QTest::keyClick(keyTarget(w), char('a' + wrong[10]));
    w.SSCommand1[wrong[11]]->click();
    QVERIFY(w.SSCommand1[wrong[10]]->isEnabled());
    QVERIFY(w.SSCommand1[wrong[11]]->isEnabled());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void HangmanWindowTest::winWalksOff_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<QString>("thanks");
    // The random service hands out draws in this order: first the draw that picks the word, then
    // the draw that picks the thank-you text. The 0.7 draw leaves SSPanel10 with its designed
    // caption.
    QTest::newRow("draw 2") << 0.3f << "Thank You!\nYou Are\nWonderful!";
    QTest::newRow("draw 4 keeps the designed text") << 0.7f << "Another Good Person Goes Free";
}

void HangmanWindowTest::winWalksOff()
{
    QFETCH(float, draw);
    QFETCH(QString, thanks);
    ProgramFixture fx;
    Hangman &w = open(fx);
    // The word's draw, then the thank-you draw.
    fx.services.random.script = {0.0f, draw};
    start(w);
    const QString wd = word(w);
    const QList<int> letters = rightLetters(wd);
    // One miss first, so the figure has stage 1 before the win. The win then draws the whole
    // figure before it walks off.
    w.SSCommand1[wrongLetters(wd).first()]->click();
    QVERIFY(w.SSPanel1->stageShown(1));
    for (int i = 0; i + 1 < letters.size(); ++i) {
        w.SSCommand1[letters[i]]->click();
        QCOMPARE(shown(w.SSPanel8), QStringLiteral("Very Good!!!\nAt Least One Letter\nWas Found!"));
    }
    fx.services.waits.calls.clear();
    w.SSCommand1[letters.last()]->click();
    QVERIFY(w.motionRunning());
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("EXCELLENT!\nYou have Correctly Spelled the Word!"));
    // Three one-second pauses at the completing letter. closingStopsTheSequence names them: the
    // check, the pause after the sound, and the pause before the walk-off.
    QCOMPARE(fx.services.waits.calls, (QList<int>{1, 1, 1}));
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("1"));
    // The rope is hidden on a win, so the figure walks off free. All 16 shapes are drawn.
    QVERIFY(w.SSPanel18->isHidden());
    QCOMPARE(w.SSPanel1->shownShapes().size(), 16);
    QVERIFY(w.SSPanel16->isHidden());
    QVERIFY(!w.Command2->isEnabled());

    // The walk-off moves the figure to the right only. After advanceMotion(1900) its left has gone
    // up by 1900 twips from 1507.5, and its top stays at 465.
    w.advanceMotion(1900);
    QCOMPARE(w.figurePose().left, 1507.5 + 1900);
    QCOMPARE(w.figurePose().top, 465.0);
    QVERIFY(w.SSPanel7->gallowsShown());
    w.finishMotion();
    QVERIFY(!w.motionRunning());
    // The finished walk-off ends 3800 twips to the right, past the gallows panel's width. It then
    // hides the gallows, shows the thank-you panel and adds a fourth one-second pause.
    QCOMPARE(w.figurePose().left, 1507.5 + 3800);
    // The figure has left the gallows panel.
    QVERIFY(w.SSPanel1->x() >= w.SSPanel7->width());
    QVERIFY(!w.SSPanel7->gallowsShown());
    QVERIFY(w.SSPanel2[1]->isHidden());
    QVERIFY(w.SSPanel10->isVisible());
    QCOMPARE(shown(w.SSPanel10), thanks);
    QCOMPARE(fx.services.waits.calls, (QList<int>{1, 1, 1, 1}));
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Click Next To Continue"));
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(w.SSPanel4->isHidden());
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("0"));
}

void HangmanWindowTest::sounds_data()
{
    QTest::addColumn<QString>("correctSound");
    QTest::addColumn<QString>("atWin");
    // "99" turns the sound off, "10" gives a beep, and a file name plays that file.
    QTest::newRow("none") << "99" << "";
    QTest::newRow("beep") << "10" << "beep";
    QTest::newRow("file") << "Correct.wav" << "play:Correct.wav";
}

void HangmanWindowTest::sounds()
{
    QFETCH(QString, correctSound);
    QFETCH(QString, atWin);
    ProgramFixture fx;
    Hangman &w = open(fx);
    Z.CorrectSound = correctSound;
    start(w);
    const QString wd = word(w);
    const QList<int> letters = rightLetters(wd);
    // A miss makes no sound; each found letter short of the word beeps unless the sound is off.
    w.SSCommand1[wrongLetters(wd).first()]->click();
    QVERIFY(fx.services.sound.events.isEmpty());
    for (int i = 0; i + 1 < letters.size(); ++i)
        w.SSCommand1[letters[i]]->click();
    // For a word with 4 distinct letters and sound on, the first 3 letters beep 3 times. With "99"
    // they make no beep.
    const int beeps = correctSound == QLatin1String("99") ? 0 : int(letters.size()) - 1;
    QCOMPARE(fx.services.sound.beeps, beeps);
    QVERIFY(fx.services.sound.played.isEmpty());
    // The completing letter: no beep and no pause of its own; the answer sound once.
    fx.services.sound.events.clear();
    w.SSCommand1[letters.last()]->click();
    // The completing letter makes one answer sound, or none when the sound is off. The walk-off
    // adds nothing more to it.
    QCOMPARE(fx.services.sound.events, atWin.isEmpty() ? QStringList() : QStringList{atWin});
    w.finishMotion();
    QCOMPARE(fx.services.sound.events, atWin.isEmpty() ? QStringList() : QStringList{atWin});
}

void HangmanWindowTest::nextStartPutsTheFigureBack()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    start(w);
    playToLoss(w);
    // The loss is played through to the tombstone, so that Start has the most to undo.
    w.finishMotion();
    QVERIFY(w.SSPanel4->isVisible());
    // The figure goes back under the rope. Shapes, tombstone and thank-you text are cleared. All
    // 26 buttons are enabled and black again, and all 13 boxes go back to blue text.
    start(w);
    QCOMPARE(w.figurePose().left, 1507.5);
    QCOMPARE(w.figurePose().top, 465.0);
    QCOMPARE(w.SSPanel18->ropeEnd(), 210);
    QCOMPARE(w.SSPanel1->pos(), QPoint(rt::twipsToPixels(1507.5), rt::twipsToPixels(465)));
    QVERIFY(w.SSPanel4->isHidden());
    QVERIFY(w.SSPanel10->isHidden());
    QVERIFY(w.SSPanel7->gallowsShown());
    QVERIFY(w.SSPanel2[1]->isVisible());
    QVERIFY(w.SSPanel18->isVisible());
    QVERIFY(w.SSPanel1->shownShapes().isEmpty());
    for (const auto &button : w.SSCommand1) {
        QVERIFY(button->isEnabled());
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), console(Black));
    }
    for (int i = 0; i < 13; ++i)
        QCOMPARE(textColor(w.SSPanel3[i]), console(Blue));
    // The counts survive Next: the earlier loss still shows 1.
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("1"));

    // And after a walk-off.
    playToWin(w);
    w.finishMotion();
    QVERIFY(w.SSPanel10->isVisible());
    start(w);
    QCOMPARE(w.figurePose().left, 1507.5);
    QVERIFY(w.SSPanel10->isHidden());
    QVERIFY(w.SSPanel18->isVisible());
    QVERIFY(w.SSPanel7->gallowsShown());
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("1"));
}

void HangmanWindowTest::figureFollowsTheScaledWindow()
{
    // Full screen: the elastic resize scales the panels, and puts every control back at its
    // scaled design place on each resize; the figure stays where its movement has taken it.
    ProgramFixture fx;
    // Without the smaller-display record the elastic resize is on.
    Hangman &w = open(fx, false);
    QVERIFY(w.elastic.isEnabled());
    start(w);
    playToLoss(w);
    w.advanceMotion(1000);
    // kx and ky are pixels per design twip of the gallows panel, whose design size is 4020 × 4949
    // twips. A ky above 1 / TwipsPerPixel means the panel is stretched vertically beyond its
    // design size.
    const double kx = w.SSPanel7->width() / 4020.0;
    const double ky = w.SSPanel7->height() / 4949.0;
    QVERIFY(ky > 1.0 / rt::TwipsPerPixel);
    // Across, the figure keeps its design left of 1507.5 times kx. Down, it keeps its current top
    // in the fall times ky.
    const QPoint expected(qRound(1507.5 * kx), qRound(w.figurePose().top * ky));
    QCOMPARE(w.SSPanel1->pos(), expected);
    // The resize changes the scale, and the figure is placed again from the same pose using the
    // new factors.
    w.resize(w.width() - 40, w.height() - 30);
    const double kx2 = w.SSPanel7->width() / 4020.0;
    const double ky2 = w.SSPanel7->height() / 4949.0;
    QCOMPARE(w.SSPanel1->pos(), QPoint(qRound(1507.5 * kx2), qRound(w.figurePose().top * ky2)));
    // Stretched more down than across, the figure keeps its shape: the head stays round, a foot
    // keeps its designed proportions, and the figure stands in the middle of its panel.
    QVERIFY(ky2 / kx2 > 1.05);
    const auto shape = [](int stage, int index) { return gallows::figure::stageShapes(stage)[index]; };
    // Shape 2 of stage 8 is a foot. Its design ratio, 330 / 244, must survive the uneven stretch
    // to within 0.03.
    const QRectF foot = w.SSPanel1->shapeRect(shape(8, 2));
    // (an outline keeps one pixel inside its shape's bounds all round)
    QVERIFY(std::abs((foot.width() + 2) / (foot.height() + 2) - 330.0 / 244.0) < 0.03);
    const QRectF head = w.SSPanel1->shapeRect(shape(1, 0));
    // The head's centre lies at design point 510 + 360 of the figure panel's 1725 twips, scaled to
    // the panel's width, to within 2 pixels.
    QVERIFY(std::abs(head.center().x() - (510 + 360) * w.SSPanel1->width() / 1725.0) < 2);
    w.finishMotion();
    QVERIFY(w.SSPanel4->isVisible());
}

void HangmanWindowTest::listSwitches()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    start(w);
    playToLoss(w);
    w.finishMotion();
    // Level index 2 is chosen, so the list switch can be seen to put the level back to index 0.
    w.runCommand(QStringLiteral("mOW1(2)"));

    // Other Words: the counts and the caption stay, the level goes back to 1, the boxes hide.
    w.runCommand(QStringLiteral("mOFO"));
    QCOMPARE(shown(w.SSPanel17), QStringLiteral("Other Words"));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOFO")));
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOFG")));
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOW1(0)")));
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOW1(2)")));
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("1"));
    QCOMPARE(w.Command2->text(), QStringLiteral("&Next"));
    for (const auto &box : w.SSPanel3) {
        QVERIFY(box->isHidden());
        QCOMPARE(colorOf(box), rt::SysWindowBackground);
    }
    // After a finished round a letter still does nothing until Next.
    w.SSCommand1[0]->click();
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // The list in force again does nothing.
    w.runCommand(QStringLiteral("mOW1(4)"));
    w.runCommand(QStringLiteral("mOFO"));
    QVERIFY(w.Option3D1[4]->isChecked());

    // Gospel: the window starts afresh.
    w.runCommand(QStringLiteral("mOFG"));
    QCOMPARE(shown(w.SSPanel17), QStringLiteral("Gospel Related Words"));
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("0"));
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("0"));
    QCOMPARE(w.Command2->text(), QStringLiteral("&Start"));
    QVERIFY(w.Option3D1[0]->isChecked());
    w.SSCommand1[0]->click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, QStringLiteral("Please click Start to begin activity."));
}

// ---- closing in the middle ------------------------------------------------------------------

void HangmanWindowTest::closingStopsTheSequence_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("during the walk-off") << "walk-off";
    QTest::newRow("during the fall") << "fall";
    QTest::newRow("in the wait of a guess") << "guess wait";
    QTest::newRow("in the wait after the fall") << "fall wait";
    QTest::newRow("in the wait before the walk-off") << "win wait";
}

void HangmanWindowTest::closingStopsTheSequence()
{
    QFETCH(QString, when);
    ProgramFixture fx;
    Hangman &w = open(fx);
    Z.CorrectSound = QStringLiteral("10");
    start(w);
    const QString wd = word(w);
    // Installs a hook that closes the window at the nth pause of the given length. The counter is
    // held in a shared_ptr so the copied std::function keeps one counter across calls. isLoaded()
    // keeps a pause after the closing from closing the window a second time.
    auto closeAtWait = [&](int seconds, int nth) {
        auto count = std::make_shared<int>(0);
        fx.services.waits.onWait = [&w, seconds, nth, count](int s) {
            if (s == seconds && ++*count == nth && w.isLoaded())
                w.ExitActivityWindow();
        };
    };

    if (when == QLatin1String("walk-off")) {
        playToWin(w);
        w.advanceMotion(500);
        // Exit is used in the walk-off case and the Exit menu item in the fall case, so both ways
        // out are covered.
        w.Command1->click();
    } else if (when == QLatin1String("fall")) {
        playToLoss(w);
        w.advanceMotion(500);
        w.runCommand(QStringLiteral("mOE"));
    } else if (when == QLatin1String("guess wait")) {
        // The first one-second pause of a right guess: the window closes before any box is filled
        // or any beep sounds.
        closeAtWait(1, 1);
        w.SSCommand1[wd.at(0).unicode() - u'A']->click();
        // The window closed under the first pause: the boxes never filled, no beep came.
        QCOMPARE(fx.services.sound.beeps, 0);
    } else if (when == QLatin1String("fall wait")) {
        playToLoss(w);
        // The two-second pause comes only after the fall ends, so finishMotion runs the fall up to
        // that pause.
        closeAtWait(2, 1);
        w.finishMotion();
    } else {
        const QList<int> letters = rightLetters(wd);
        for (int i = 0; i + 1 < letters.size(); ++i)
            w.SSCommand1[letters[i]]->click();
        // The completing letter: its check, then the pause after the sound, then the one
        // before the walk-off.
        closeAtWait(1, 3);
        w.SSCommand1[letters.last()]->click();
    }
    // The hook is removed, so later pauses in this test cannot close anything.
    fx.services.waits.onWait = nullptr;

    QVERIFY(!w.isLoaded());
    QVERIFY(!w.motionRunning());
    QVERIFY(!w.sequenceRunning());
    QVERIFY(Startfrm::instance().isVisible());
    // Nothing of the round goes on: no further pause, sound or message.
    const int waits = int(fx.services.waits.calls.size());
    const int sounds = int(fx.services.sound.events.size());
    QTest::qWait(3 * figure::FrameIntervalMs);
    w.finishMotion();
    w.advanceMotion(10000);
    QCOMPARE(int(fx.services.waits.calls.size()), waits);
    QCOMPARE(int(fx.services.sound.events.size()), sounds);
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // Closing leaves both word counts at 0. That holds even in the walk-off case, where the win
    // had already raised the correct count.
    QCOMPARE(w.game().round().WordsCorrectCount(), 0);
    QCOMPARE(w.game().round().WordsWrongCount(), 0);
    QCOMPARE(w.game().round().RoundBusy(), 0);

    // The next opening starts from the defaults, and plays.
    Hangman::instance().showForm();
    QVERIFY(w.isLoaded());
    QCOMPARE(shown(w.SSPanel8), QStringLiteral("Welcome to Hangman Click Start to Begin"));
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("0"));
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("0"));
    QCOMPARE(w.Command2->text(), QStringLiteral("&Start"));
    // A fresh opening puts the figure back at its designed top of 529, not at the 465 that Start
    // uses.
    QCOMPARE(w.figurePose().top, 529.0);
    start(w);
    playToLoss(w);
    w.finishMotion();
    QCOMPARE(shown(w.SSPanel14), QStringLiteral("1"));
}

void HangmanWindowTest::motionRunsOnItsTimer()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    start(w);
    playToLoss(w);
    // The fall also runs on its own timer, without advanceMotion. After 200 ms the figure lies
    // somewhere between the rope's top and the ground.
    QTest::qWait(200);
    QVERIFY(w.motionRunning());
    const double top = w.figurePose().top;
    QVERIFY2(top > 465 && top < 9499, qPrintable(QString::number(top)));
    // The panel's pixel top is the twip top divided by TwipsPerPixel and rounded.
    QCOMPARE(w.SSPanel1->y(), qRound(top / rt::TwipsPerPixel));
    // Exit stops the timer at once. The pose stays where it was, and the two-second pause after
    // the fall never happens.
    w.Command1->click();
    QVERIFY(!w.motionRunning());
    QTest::qWait(100);
    QVERIFY(!w.motionRunning());
    QCOMPARE(w.figurePose().top, top);
    QCOMPARE(fx.services.waits.calls.count(2), 0);
}

void HangmanWindowTest::reopeningGivesTheDefaults()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    // Every option is moved away from its default and a round is won, so the reopening has
    // something to reset.
    w.runCommand(QStringLiteral("mOFO"));
    w.runCommand(QStringLiteral("mOW1(2)"));
    w.runCommand(QStringLiteral("mOHR"));
    start(w);
    playToWin(w);
    w.finishMotion();
    w.Command1->click();
    QVERIFY(!w.isLoaded());

    // Reopening brings back the Gospel list, level index 0, In Order, zero counts, the designed
    // thank-you caption and the Start item.
    Hangman::instance().showForm();
    QCOMPARE(shown(w.SSPanel17), QStringLiteral("Gospel Related Words"));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOFG")));
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOFO")));
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(w.SSOption1[0]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOHO")));
    QCOMPARE(w.game().DisplayOrder(), int(InOrder));
    QCOMPARE(w.game().WordLevelIndex(), 0);
    QCOMPARE(shown(w.SSPanel12), QStringLiteral("0"));
    QCOMPARE(shown(w.SSPanel10), QStringLiteral("Another Good Person Goes Free"));
    QVERIFY(w.menus.isVisible(QStringLiteral("mOS")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mON")));
    QCOMPARE(w.game().words().LevelUsedCount(3), 0);
}

// ---- the frame's commands as this window has them -------------------------------------------

void HangmanWindowTest::panelColorRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("color"); // 0x7FFFFFFF: the system button face
    // With no record, or a text that is not a number, the panels get 0xC0C0C0. "Default" selects
    // the system button face. A decimal number is the colour itself: 16711680 is 0xFF0000.
    QTest::newRow("none stored") << QByteArray() << 0xC0C0C0;
    QTest::newRow("blue") << text("16711680") << 0xFF0000;
    QTest::newRow("Default") << text("Default") << int(rt::SysButtonFace);
    QTest::newRow("a word") << text("green") << 0xC0C0C0;
}

void HangmanWindowTest::panelColorRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(int, color);
    ProgramFixture fx;
    if (!record.isEmpty())
        fx.writeFile(QStringLiteral("GColor2.Fil"), recordBytes(20, {{12, record}}));
    Hangman &w = open(fx);
    // The stored colour on the gallows' panels, so the figure's panel blends with its gallows.
    for (QWidget *panel : w.colorPanels(0))
        QCOMPARE(colorOf(panel), rt::ColorNum(color));
    QCOMPARE(colorOf(w.SSPanel19), rt::ColorNum(color));
    // The figure's panel is painted like the gallows panel behind it, so the figure shows no box
    // of its own.
    QCOMPARE(w.SSPanel1->palette().color(QPalette::Window), w.SSPanel7->palette().color(QPalette::Window));
    // Everything else keeps the window's default colour.
    for (QWidget *panel : QList<QWidget *>{w.Panel3D6, w.Panel3D13, w.SSPanel11, w.SSPanel9, w.SSPanel12, w.SSPanel13,
                                           w.SSPanel14, w.SSPanel8, w.SSPanel15, w.SSPanel16, w.SSPanel2[1], w.SSPanel10})
        QCOMPARE(colorOf(panel), rt::SysButtonFace);
}

void HangmanWindowTest::colorChoice_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<bool>("blackFace");
    QTest::addColumn<bool>("refused");
    // A "Yes" answer opens the colour dialog, and a "No" answer goes back to the default. Pure
    // black is refused, while (1, 0, 0) is accepted. The default is refused only while the system
    // button face is black.
    QTest::newRow("black from the dialog") << int(svc::AnswerYes) << QColor(Qt::black) << false << true;
    QTest::newRow("nearly black") << int(svc::AnswerYes) << QColor(1, 0, 0) << false << false;
    QTest::newRow("yellow") << int(svc::AnswerYes) << QColor(Qt::yellow) << false << false;
    QTest::newRow("default") << int(svc::AnswerNo) << QColor() << false << false;
    QTest::newRow("default while the face is black") << int(svc::AnswerNo) << QColor() << true << true;
}

void HangmanWindowTest::colorChoice()
{
    QFETCH(int, answer);
    QFETCH(QColor, chosen);
    QFETCH(bool, blackFace);
    QFETCH(bool, refused);
    ProgramFixture fx;
    Hangman &w = open(fx);
    // The application palette is restored right after the command, so the black button face cannot
    // leak into the checks or into later tests.
    const QPalette saved = QApplication::palette();
    if (blackFace) {
        QPalette black = saved;
        black.setColor(QPalette::Button, Qt::black);
        QApplication::setPalette(black);
    }
    fx.services.dialogs.answers = {answer};
    if (chosen.isValid())
        fx.services.dialogs.colorAnswers = {chosen};
    w.runCommand(QStringLiteral("mOC"));
    QApplication::setPalette(saved);

    // A refusal adds a Color Conflict message after the Panel Color question.
    QCOMPARE(fx.services.dialogs.messages.size(), refused ? 2 : 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Panel Color"));
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Hangman"));
    // A refused choice leaves the colour it had on opening, 0xC0C0C0, since no record is stored.
    // An accepted choice gives the chosen colour, or the system button face for the default.
    const rt::ColorNum expected = refused ? rt::ColorNum(0xC0C0C0)
                                          : (chosen.isValid() ? rt::fromQColor(chosen) : rt::SysButtonFace);
    for (QWidget *panel : w.colorPanels(0))
        QCOMPARE(colorOf(panel), expected);
    // SSPanel8 is outside colour group 0 and keeps the system button face.
    QCOMPARE(colorOf(w.SSPanel8), rt::SysButtonFace);
    if (refused) {
        QCOMPARE(fx.services.dialogs.messages.last().text, zelm::ColorConflictText);
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Conflict"));
        // A refused choice is not counted as a change, so Exit asks nothing and the message count
        // stays at 2.
        QCOMPARE(w.ColorChanged, qint16(0));
        w.Command1->click();
        QCOMPARE(fx.services.dialogs.messages.size(), 2);
        return;
    }
    QCOMPARE(w.ColorChanged, qint16(1));
    // Exit asks, and Yes keeps the choice for the next opening.
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel Color?"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Changes"));
    QCOMPARE(records::gcolor2(12).readString().trimmed(),
             answer == svc::AnswerNo ? QStringLiteral("Default") : QString::number(expected));
    Hangman::instance().showForm();
    QCOMPARE(colorOf(w.SSPanel18), expected);
    QCOMPARE(w.ColorChanged, qint16(0));

    // A change dropped by the Gospel list is not asked about.
    fx.services.dialogs.answers = {svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {QColor(Qt::green)};
    // A new change survives a switch to Other Words. Going back to Gospel drops it together with
    // the rest of the window's state, so Exit asks no question.
    w.runCommand(QStringLiteral("mOC"));
    QCOMPARE(w.ColorChanged, qint16(1));
    w.runCommand(QStringLiteral("mOFO"));
    QCOMPARE(w.ColorChanged, qint16(1));
    w.runCommand(QStringLiteral("mOFG"));
    QCOMPARE(w.ColorChanged, qint16(0));
    const int before = int(fx.services.dialogs.messages.size());
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    QCOMPARE(int(fx.services.dialogs.messages.size()), before);
}

namespace {
// Records the activity mode and the status text at the moment the sound dialog is launched, and
// how many times it was launched.
qint16 modeInDialog = -1;
QString statusInDialog;
int dialogCalls = 0;
void soundDialog()
{
    ++dialogCalls;
    modeInDialog = Z.ActivityMode;
    statusInDialog = Hangman::instance().StatusBar1->panelText(1);
}
} // namespace

void HangmanWindowTest::helpAndSound()
{
    ProgramFixture fx;
    Hangman &w = open(fx);
    // Help opens from the menu, from F1 on the window, from F1 on a button (which passes the key
    // up to the window) and from side toolbar button 3. That makes four calls, all with the same
    // context and file.
    w.runCommand(QStringLiteral("mH"));
    QTest::keyClick(&w, Qt::Key_F1);
    // F1 on a button goes up to the window, and opens the help once.
    QTest::keyClick(w.Command1, Qt::Key_F1);
    w.DispatchSideToolbar(3);
    QCOMPARE(fx.services.help.calls.size(), 4);
    for (const auto &call : fx.services.help.calls) {
        QCOMPARE(call.context, 2005);
        QCOMPARE(call.file, QStringLiteral("ZelmAct.hlp"));
    }

    // The sound dialog's launcher is swapped for soundDialog and restored afterwards, so the test
    // can see the state at the moment of launch.
    const Startfrm::Launcher saved = Startfrm::launcher(QStringLiteral("mUSd"));
    Startfrm::setLauncher(QStringLiteral("mUSd"), soundDialog);
    // The dialog runs with activity mode 0 and the status text "Sound Information". Afterwards the
    // mode goes back to 5 and the status to "Hangman".
    Z.ActivityMode = 5;
    // The sound command stays enabled during a round, so one is started first.
    start(w);
    w.runCommand(QStringLiteral("mOSND"));
    QCOMPARE(dialogCalls, 1);
    QCOMPARE(modeInDialog, qint16(0));
    QCOMPARE(statusInDialog, QStringLiteral("Sound Information"));
    QCOMPARE(Z.ActivityMode, qint16(5));
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Hangman"));
    // Side toolbar button 2 opens the same sound dialog.
    w.DispatchSideToolbar(2);
    QCOMPARE(dialogCalls, 2);
    QCOMPARE(Z.ActivityMode, qint16(5));
    Startfrm::setLauncher(QStringLiteral("mUSd"), saved);
    // The side toolbar's first and last buttons: Panel Color and Exit.
    fx.services.dialogs.answers = {svc::AnswerCancel};
    w.DispatchSideToolbar(1);
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Panel Color"));
    w.DispatchSideToolbar(4);
    QVERIFY(!w.isLoaded());
}

void HangmanWindowTest::keyInAnOpenMenu_data()
{
    QTest::addColumn<bool>("started");
    QTest::newRow("before Start") << false;
    QTest::newRow("in a round") << true;
}

void HangmanWindowTest::keyInAnOpenMenu()
{
    // A letter typed while the Options menu is open belongs to the menu: it is no guess, and
    // before Start it asks for no Start either.
    QFETCH(bool, started);
    ProgramFixture fx;
    Hangman &w = open(fx);
    if (started)
        start(w);
    const QString panel = shown(w.SSPanel8);
    // Alt+O opens the Options popup. QTRY_VERIFY waits for it, since the popup opens through the
    // event loop.
    QTest::keyClick(keyTarget(w), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mO"));
    // The 'q' goes to the popup. It leaves no "click Start" message, the Q button stays enabled,
    // and the prompt stays unchanged.
    QTest::keyClick(QApplication::activePopupWidget(), 'q');
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QVERIFY(w.SSCommand1[16]->isEnabled());
    QCOMPARE(shown(w.SSPanel8), panel);
    // Escape closes the popup, which is checked before the next test so no popup carries over.
    if (QWidget *menu = QApplication::activePopupWidget())
        QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.isLoaded());
}

// QTEST_MAIN creates the QApplication and runs each private slot in turn, once per data row where
// a _data slot exists.
QTEST_MAIN(HangmanWindowTest)
#include "hangman_window_test.moc"
