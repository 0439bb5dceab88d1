// The word scrambler's play on its window: Start/Next, typing into the attempt boxes, the check
// with its colours, sounds and scores, the turns of the players and the countdown.
#include "activities/words/scrambler_window.h"
#include "platform/forms/life.h"

#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Back colour of the panel holding the box to be typed in next.
constexpr rt::ColorNum White = 0xFFFFFF;
// Back colour of the panel holding the other attempt box.
constexpr rt::ColorNum LightGrey = 0xC0C0C0;

// Asked by an input box when the game says the timer question is due.
const QString TimerPrompt = QStringLiteral(
    "Timer will count down to Zero(0) and then check your Word, please enter number of Seconds (Between 3 and 30).");

// For example playerText(2) gives "Player 2".
QString playerText(int player) { return QStringLiteral("Player ") + QString::number(player); }
} // namespace

// ---- attempt boxes and colours --------------------------------------------------------------

void Form6::setBoxCaption(int box, const QString &text)
{
    // Box 1 is the first attempt; any other number means the second.
    scrambler::AttemptBox *b = box == 1 ? Command3D1.data() : Command3D2.data();
    if (b)
        b->setText(text);
}

// Each Color* procedure reads ColorCode as an rt::QBColor index, so callers set ColorCode just
// before calling.
void Form6::ColorFirstAttempt()
{
    if (Command3D1)
        Command3D1->setForeColor(rt::QBColor(ColorCode));
}

void Form6::ColorSecondAttempt()
{
    if (Command3D2)
        Command3D2->setForeColor(rt::QBColor(ColorCode));
}

void Form6::ColorMessage()
{
    if (Panel3D3)
        Panel3D3->setForeColor(rt::QBColor(ColorCode));
}

// Off while a word is in play: Check, Exit and the two check boxes can then take focus only by
// click, so keyboard focus stays among the attempt boxes.
void Form6::SetTabStops(bool on)
{
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::ClickFocus;
    for (QWidget *w : {static_cast<QWidget *>(Command1.data()), static_cast<QWidget *>(Command3.data()),
                       static_cast<QWidget *>(Check3D1.data()), static_cast<QWidget *>(Check3D2.data())})
        if (w)
            w->setFocusPolicy(policy);
}

// Puts the "Type=>" panel against the right edge of the picture panel's design size (1320 by 420
// twips, 105 twips in from that edge), at the given fraction of its height: 0.11 beside the first
// attempt, 0.62 beside the second.
void Form6::placeTypeMarker(double fraction)
{
    if (!Panel3D20 || !Panel3D19)
        return;
    const QSizeF design = controls::designTwips(Panel3D19);
    const QRectF place(design.width() - 1320 - 105, fraction * design.height(), 1320, 420);
    controls::placeTwips(Panel3D20, place);
}

void Form6::stopTimer1()
{
    if (Timer1)
        Timer1->stop();
}

// ---- Start/Next ---------------------------------------------------------------------------

void Form6::Command2_Click()
{
    // Start/Next does nothing while a word is still being played.
    if (game_.WordInPlay() || !Command2)
        return;
    // A loading error's message box yields: the window may be closed meanwhile.
    const forms::Life life(*this);
    setStatus(caption());
    // A failed word load is caught both before and during startWord; either way reportLoadFailure
    // runs and nothing else on the window changes.
    if (game_.store().WordLoadFailed()) {
        reportLoadFailure();
        return;
    }
    const scrambler::StartOutcome start = game_.startWord();
    if (start.loadingError) {
        reportLoadFailure();
        return;
    }

    Panel3D20->show();
    if (PanelsHidden == 0)
        Panel3D7->hide();
    placeTypeMarker(0.11);
    // Players, timer and level options and their menus stay locked until the word ends, so no
    // setting changes mid-word.
    Frame1->setEnabled(false);
    setSideCheck(true);
    if (game_.PlayerCount() > 1)
        Panel3D6[4]->setCaption(playerText(game_.CurrentPlayer()));
    for (const auto &group : Frame3D1)
        group->setEnabled(false);
    for (const char *menu : {"mOF", "mOT", "mOPl", "mOPO", "mOL"})
        menus.setEnabled(QString::fromLatin1(menu), false);
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), true);

    // A used-up level gave way to the next: its option, menu tick and words-used panel follow.
    if (start.advance.advanced) {
        // The advanced level is 1-based and the option index 0-based. The flagged selection keeps
        // the option handler from running, so the level is applied once, directly.
        selectOptionFlagged(3, start.advance.level - 1);
        applyDifficultyLevel(start.advance.level - 1);
    }

    // Every new word starts clean: no wrong marks, colour 0 on both boxes, and the first box
    // emphasised for typing.
    Command3D1->setWrongAttemptMark(false);
    Command3D2->setWrongAttemptMark(false);
    ColorCode = 0;
    ColorFirstAttempt();
    ColorSecondAttempt();
    Command3D1->setTypingEmphasis(3);
    Command3D2->setTypingEmphasis(0);
    setBoxCaption(1, game_.attemptText(1));
    setBoxCaption(2, game_.attemptText(2));
    Panel3D3->setCaption(QString());
    Panel3D2->setCaption(QString());
    Panel3D1->setCaption(start.scrambledWord);

    // White marks the panel whose box is typed in; the other stays grey.
    controls::setBackColor(Panel3D15, White);
    controls::setBackColor(Panel3D16, LightGrey);
    Command2->setEnabled(false);
    menus.setEnabled(QStringLiteral("mON"), false);
    Command1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOChk"), true);
    setSideCheck(true);

    // Cancelling the input box passes nullopt. An answer the game refuses turns the timer off,
    // selects the "off" option and disables the timer menu; an accepted one beeps and fills the
    // bar.
    if (start.timerQuestionDue) {
        QString text;
        const bool answered = svc::dialogs().inputBox(TimerPrompt, QStringLiteral("Timer Option"), QString(), &text);
        const scrambler::TimerAnswer answer =
            game_.answerTimerQuestion(answered ? std::optional<QString>(text) : std::nullopt);
        if (!answer.accepted) {
            SetTimerOption(0);
            selectOption(2, 0);
            menus.setEnabled(QStringLiteral("mOT"), false);
        } else {
            svc::sound().beep();
            Panel3D13->setFillPercent(100);
        }
    }
    // The input box may have closed the window; nothing below may touch it then.
    if (!life.stillAlive())
        return;
    Command3D1->setFocus();

    // A timer state below 1 means no countdown for this word, so the timer group is disabled.
    // Otherwise the one-second tick starts only if the game starts the countdown.
    if (game_.countdown().TimerState() < 1) {
        Frame3D1[1]->setEnabled(false);
        Label3->clear();
    } else if (game_.startCountdown()) {
        Timer1->start(1000);
        Panel3D13->setFillPercent(100);
        Label3->clear();
    }

    // Colour 10 is used for the prompt.
    ColorCode = 10;
    ColorMessage();
    Panel3D3->setCaption(game_.PlayerCount() > 1
                             ? playerText(game_.CurrentPlayer()) + QStringLiteral(" Please Type First Attempt")
                             : QStringLiteral("Please Type First Attempt"));
    // After the first word the button reads Next.
    Command2->setText(QStringLiteral("&Next"));
    UpdateWordsUsedGauge();
    SetTabStops(false);
}

// ---- typing -------------------------------------------------------------------------------

void Form6::Command3D_KeyPress(int, int key)
{
    // Tab is not typed into the attempt.
    if (key == scrambler::KeyTab)
        return;
    TypeLetter(key);
}

void Form6::TypeLetter(int key)
{
    // ignored leaves everything as it was; box 0 means no caption changes.
    const scrambler::TypeOutcome typed = game_.TypeLetter(key);
    if (typed.ignored)
        return;
    if (typed.clearMessage && Panel3D3)
        Panel3D3->setCaption(QString());
    if (typed.beep)
        svc::sound().beep();
    if (typed.box != 0)
        setBoxCaption(typed.box, game_.attemptText(typed.box));
}

// ---- the check ----------------------------------------------------------------------------

void Form6::Command1_Click() { CheckAnswer(); }

// The typed text is read before the game acts on the click.
void Form6::Command3D_Click(int box)
{
    const QString typed = game_.TypedText();
    const std::optional<scrambler::CheckOutcome> check = game_.clickAttemptBox(box);
    if (!check)
        return;
    setBoxCaption(box, typed);
    showCheck(*check);
}

// No outcome means there was nothing to check, and the window is left as it was.
void Form6::CheckAnswer()
{
    if (const std::optional<scrambler::CheckOutcome> check = game_.CheckAnswer())
        showCheck(*check);
}

// Shared by the Check button, a click on an attempt box and the countdown reaching its end, so all
// three show a verdict the same way.
void Form6::showCheck(const scrambler::CheckOutcome &check)
{
    if (!Command3D1)
        return;
    // The sounds below yield: the window may be closed meanwhile.
    const forms::Life life(*this);
    setBoxCaption(1, game_.attemptText(1));
    setBoxCaption(2, game_.attemptText(2));

    // Undoes Start/Next's locking except the player option menu, which only a passed turn or a
    // multi-player game re-enables below.
    auto wordEnded = [this] {
        Command1->setEnabled(false);
        menus.setEnabled(QStringLiteral("mOChk"), false);
        setSideCheck(false);
        stopTimer1();
        Panel3D20->hide();
        for (const auto &group : Frame3D1)
            group->setEnabled(true);
        Command2->setEnabled(true);
        for (const char *menu : {"mON", "mOF", "mOT", "mOPl", "mOL"})
            menus.setEnabled(QString::fromLatin1(menu), true);
        SetTabStops(true);
        FocusStartButton();
    };

    switch (check.verdict) {
    case scrambler::Verdict::Found: {
        // Colour 1 goes on the attempt that found the word, colour 14 on the message.
        ColorCode = 1;
        if (check.attempt == 1)
            ColorFirstAttempt();
        else
            ColorSecondAttempt();
        ColorCode = 14;
        ColorMessage();
        if (PanelsHidden == 0)
            Panel3D7->show();
        Panel3D3->setCaption(QStringLiteral("Very Good - That is CORRECT!"));
        if (check.samePlayerAgain)
            Panel3D6[4]->setCaption(playerText(check.player) + QStringLiteral(" Again"));
        wordEnded();
        if (check.accuracyFill)
            Panel3D18->setFillPercent(*check.accuracyFill);
        // Clamped so the score goes to one of the four panels: player 3 gives slot 2, and a player
        // outside 1 to 4 lands on the nearest end.
        const int slot = qBound(0, check.player - 1, 3);
        Panel3D8[slot]->show();
        Panel3D8[slot]->setCaption(rt::Str(check.score));
        PlayCorrectSound();
        if (!life.stillAlive())
            return;
        // A passed turn shows the next holder; otherwise, with several players, the player option
        // reopens at once.
        if (check.turnPassed)
            passTurnShown(check.turnHolder);
        else if (game_.PlayerCount() > 1) {
            Frame1->setEnabled(true);
            menus.setEnabled(QStringLiteral("mOPO"), true);
        }
        break;
    }
    // First attempt wrong: the panel colours swap, the first box gets its mark, the hint shows
    // when help is on, and typing moves to the second box with the marker at 0.62.
    case scrambler::Verdict::WrongFirst:
        ColorCode = 12;
        ColorMessage();
        ColorCode = 4;
        ColorFirstAttempt();
        Panel3D3->setCaption(QStringLiteral("Incorrect - Please Type Second Attempt"));
        controls::setBackColor(Panel3D15, LightGrey);
        controls::setBackColor(Panel3D16, White);
        Command3D1->setWrongAttemptMark(true);
        PlayIncorrectSound();
        if (!life.stillAlive())
            return;
        Command3D1->setTypingEmphasis(0);
        if (HelpDisplayOn == 1)
            Panel3D2->setCaption(game_.TargetHint());
        if (check.countdownRestarted)
            Panel3D13->setFillPercent(100);
        Command3D2->setTypingEmphasis(3);
        placeTypeMarker(0.62);
        Command3D2->setFocus();
        break;
    // Both wrong: the correct word goes into the help panel and the word ends.
    case scrambler::Verdict::BothWrong:
        ColorCode = 12;
        ColorMessage();
        if (check.accuracyFill)
            Panel3D18->setFillPercent(*check.accuracyFill);
        ColorCode = 4;
        ColorSecondAttempt();
        Command3D2->setTypingEmphasis(0);
        controls::setBackColor(Panel3D16, LightGrey);
        Command3D2->setWrongAttemptMark(true);
        Panel3D3->setCaption(QStringLiteral("SORRY - Both Attempts Incorrect"));
        Panel3D2->setCaption(QStringLiteral("Correct word is: ") + game_.TargetWord());
        Panel3D20->hide();
        PlayIncorrectSound();
        if (!life.stillAlive())
            return;
        wordEnded();
        if (check.turnPassed)
            passTurnShown(check.turnHolder);
        break;
    }
}

// Only the score box of the player whose turn it is stays enabled: player 2 enables box 1 and
// disables boxes 0, 2 and 3.
void Form6::passTurnShown(int player)
{
    Frame1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOPO"), true);
    Panel3D6[4]->setCaption(playerText(player));
    const int slot = qBound(0, player - 1, 3);
    for (int i = 0; i < 4; ++i)
        Panel3D10[i]->setEnabled(i == slot);
    Panel3D8[slot]->setEnabled(true);
}

// ---- countdown ----------------------------------------------------------------------------

void Form6::Timer1_Timer()
{
    // A tick may carry a check, shown just as if Check had been pressed.
    const scrambler::TickOutcome tick = game_.tick();
    if (!tick.ticked) {
        // Nothing counts down: the clock has no reason to go on.
        stopTimer1();
        return;
    }
    Label3->setText(tick.label);
    if (tick.fill)
        Panel3D13->setFillPercent(*tick.fill);
    if (tick.check)
        showCheck(*tick.check);
}
