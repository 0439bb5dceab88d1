// The Articles of Faith round: Start, Next and End, the deal of the boxes, moving words by click
// and by drag, the check with Continue, and the round timer.
#include "activities/arrange/articles_window.h"

#include "app/zelmact.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include <QTimer>

using namespace articles;

namespace {

// Box height in layoutBoxes is 3.5% of this figure: 0.035 × 7333 = 256.655 twips before rt::Int.
constexpr double ActivityPanelHeight = 7333;

// Every Warn method goes through here: a beep first, then a modal OK-only box with the exclamation
// icon under one shared title, so the caller waits until the user dismisses it.
void beepAndWarn(const QString &text)
{
    svc::sound().beep();
    svc::dialogs().msgBox(text, svc::OkOnly | svc::Exclamation, QStringLiteral("Activity Directions"));
}

} // namespace

// Holds only between a failed Check (CheckArticle with endMode false sets "&Cont.") and the next
// Continue press; clicks and presses are turned away while it holds.
bool Form64::continuePending() const { return Command3 && Command3->text() == QLatin1String("&Cont."); }

void Form64::WarnContinue() { beepAndWarn(QStringLiteral("Please Click Continue to Resume Activity")); }
void Form64::WarnNext() { beepAndWarn(QStringLiteral("Please Click Next to Resume Activity")); }
void Form64::WarnCloseViewErrors() { beepAndWarn(QStringLiteral("Please Close View Errors to Resume Activity")); }

// Puts a word in the held panel, which carries the word picked up by a click until it is dropped
// into a box.
void Form64::setHeld(const QString &text)
{
    if (!Panel3D10)
        return;
    Panel3D10->setCaption(text);
    QFont f = Panel3D10->font();
    // The start size depends only on length: more than 15 characters starts at 14 points,
    // otherwise at 18.
    double points = text.size() > 15 ? 14 : 18;
    f.setPointSizeF(points);
    // The word fits the panel: the size steps down while it would not.
    const int room = Panel3D10->contentsRect().width() - 8;
    // At most 10 steps, and never below 7 points: from 18 the loop can reach 8, and from 14 it
    // stops at 7 after 7 steps. The room leaves 8 pixels of margin inside the panel.
    for (int step = 0; step < 10 && QFontMetrics(f).horizontalAdvance(text) > room && points > 7; ++step) {
        points -= 1;
        f.setPointSizeF(points);
    }
    Panel3D10->setFont(f);
}

void Form64::showAccuracy()
{
    // In TwoPanels, Panel3D15 is a fill bar and the accuracy is clamped to 0..100. In the other
    // modes it shows the number as text.
    if (Z.ActivityMode == zelm::TwoPanels)
        Panel3D15->setFillPercent(qBound(0, Accuracy(), 100));
    else
        Panel3D15->setCaption(QString::number(Accuracy()));
}

// ---- Start, Next and End ------------------------------------------------------------------

void Form64::StartNextEnd()
{
    // Before the form is loaded, or before Command1 exists, the press does nothing.
    if (!isLoaded() || !Command1)
        return;
    setStatus(caption());
    // While the errors are open a press only says to close them: the View Errors button stays,
    // so that the errors can be opened again once they are closed.
    if (Panel3D7->isVisible()) {
        WarnCloseViewErrors();
        return;
    }
    // These resets run for both a start and an end. The timer is zeroed and the check counters are
    // hidden before the branch, so endRound begins from a clean in-play state.
    Command19->hide();
    setSideEnabled(3, Z.ActivityMode == zelm::OnePanel);
    Panel3D25->hide();
    setCancelButton(Command2);
    menus.setEnabled(QStringLiteral("mOOpt"), false);
    // endRound later compares RoundState after its check, so it must start here as RoundInPlay.
    RoundState = RoundInPlay;
    timer.minutes = 0;
    timer.seconds = 0;
    RoundRevealed = 0;
    ShowCheckCounters(false);
    ResetRoundControls();
    // The caption of Command1 picks the branch: "&End" means a round is in play and ends it, and
    // any other caption deals a new round.
    if (Command1->text() == QLatin1String("&End"))
        endRound();
    else
        StartRound();
}

void Form64::ResetRoundControls()
{
    // Returns Command3 to its Check role and puts the Check and Continue menus in step with it, so
    // a Cont. or PerfRp left from the last round cannot carry over.
    Panel3D15->setFillPercent(0);
    Command5->setEnabled(false);
    setHeld(QString());
    Panel3D12->hide();
    Command3->setText(QStringLiteral("&Check"));
    menus.setVisible(QStringLiteral("mOCon"), false);
    menus.setVisible(QStringLiteral("mOChk"), true);
    menus.setEnabled(QStringLiteral("mOChk"), true);
    setSideEnabled(2, true);
    menus.setEnabled(QStringLiteral("mORep"), false);
}

void Form64::ClearEntryTags()
{
    // A tag of "1" marks an entry box already judged right; CheckArticle reads it back as an
    // already-right flag, so it must be cleared before a new deal.
    for (int i = 0; i < BoxSlots - 1; ++i)
        Label1[i]->tag.clear();
}

void Form64::StartRound()
{
    // The pointer stays as an hourglass until the final SetDefaultPointer, or until the early
    // return after a cancelled timer prompt.
    SetHourglassPointer();
    Command1->setText(QStringLiteral("&End"));
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), false);
    menus.setVisible(QStringLiteral("mOE"), true);
    ShowHeldHint();
    moves.reset();
    ErrorCount = 0;
    EntryBoxCount = 0;
    Panel3D13->setCaption(QString());
    Panel3D15->setCaption(QStringLiteral("0"));
    ClearEntryTags();
    Panel3D1->setCaption(QString());
    Panel3D2->setCaption(QString());
    // Runs over every slot, not only BoxCount, so boxes shown by a longer earlier round are hidden
    // and blanked. Back 11 marks an empty upper box here and in the click handlers.
    for (int i = 0; i < BoxSlots; ++i) {
        Label1[i]->hide();
        Label2[i]->hide();
        Label1[i]->setBack(11);
        Label2[i]->setBack(15);
        Label1[i]->setFore(0);
        Label2[i]->setFore(0);
        Label1[i]->clear();
        Label2[i]->clear();
    }

    if (TimerOption == 2) {
        Label7->clear();
        Panel3D5->setFillPercent(0);
        // A saved seconds value of 9 or less becomes "0", which is the default the prompt offers.
        if (rt::Val(TimerSecondsText) <= 9)
            TimerSecondsText = QStringLiteral("0");
        // AskTimerSeconds of 9 means the seconds have not been asked for yet. It is set to 0
        // afterwards, so the prompt appears once.
        if (AskTimerSeconds == 9) {
            SetDefaultPointer();
            QString answer;
            // The modal input box runs the message loop, which may close the window. If it is
            // gone, the method returns before touching any member.
            const forms::Life life(*this);
            const bool given = svc::dialogs().inputBox(
                QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, enter total "
                               "number of Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of "
                               "time enter 0 and click OK or press Enter."),
                QStringLiteral("Timer Options"), TimerSecondsText, &answer);
            if (!life.stillAlive())
                return;
            AskTimerSeconds = 0;
            TimerSecondsText = given ? answer : QString();
            // A cancelled or empty answer turns the timer off through option 0 and leaves the form
            // waiting on Next, with Check disabled and no words dealt.
            if (TimerSecondsText.isEmpty()) {
                Option3D1[0]->setChecked(true);
                SelectTimerOption(0);
                timer.countsDown = 0;
                Command3->setEnabled(false);
                Command5->setEnabled(true);
                menus.setEnabled(QStringLiteral("mOChk"), false);
                setSideEnabled(2, false);
                menus.setVisible(QStringLiteral("mON"), true);
                menus.setVisible(QStringLiteral("mOE"), false);
                menus.setEnabled(QStringLiteral("mOOpt"), true);
                Command1->setText(QStringLiteral("&Next"));
                Command1->setFocus();
                HideHeldHint();
                SetDefaultPointer();
                return;
            }
        }
        // timer.start reads the seconds text. countsDown 1 is a count down, so its bar starts
        // full; otherwise the time only counts up.
        timer.start(TimerSecondsText);
        if (timer.countsDown == 1)
            Panel3D5->setFillPercent(100);
    }

    CorrectWords.clear();
    ShuffledWords.clear();
    // The notice comes before the pick, once every article has been used in random order.
    if (chooser.ArticlesUsedCount() >= ArticleCount && chooser.DisplayOption() == ArticleChooser::InRandomOrder)
        ShowAllShownNoticeQuiet(QStringLiteral("Quotes"));
    const int n = chooser.nextArticle(svc::random());
    Panel3D26->setCaption(QString::number(n));
    setCaption(QStringLiteral("Famous Quotes - Quote ") + QString::number(n));
    const QStringList words = splitArticle(ArticleText(n), ArticleWordCount(n).toInt());
    HallOfFameRecord = qint16(hallOfFameRecordOf(n, WordsPerBox));
    // Word Entry puts one word in each box, and the other modes group WordsPerBox words per box.
    // BoxCount is then capped at MaxBoxes.
    CorrectWords = groupWords(words, Z.ActivityMode == zelm::WordEntry ? 1 : WordsPerBox);
    BoxCount = qint16(qMin(int(CorrectWords.size()), MaxBoxes));
    // Word Entry boxes are laid out by LayoutWordEntry and are not shuffled. Only the first
    // BoxCount groups are shuffled, after a reseed.
    if (Z.ActivityMode == zelm::WordEntry) {
        LayoutWordEntry();
    } else {
        svc::random().reseed();
        ShuffledWords = shuffleGroups(CorrectWords.mid(0, BoxCount), svc::random());
    }
    layoutBoxes();

    // The timer ticks once a second only when the timer option is on; otherwise any running tick
    // is stopped.
    if (TimerOption == 2) {
        Panel3D5->show();
        Timer1->start(1000);
    } else {
        Timer1->stop();
    }
    // The option frames stay disabled during play and are enabled again by a win, by endRound or
    // by the time running out.
    Frame3D1->setEnabled(false);
    Frame3D2->setEnabled(false);
    EnableRoundMenus(false);
    HeldTextColor = 0;
    Panel3D10->setForeColor(rt::QBColor(0));
    Command3->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOChk"), true);
    setSideEnabled(2, true);
    if (Z.ActivityMode == zelm::WordEntry) {
        Panel3D6->show();
        Panel3D6->raise();
        Command13[0]->setFocus();
    } else {
        Command3->setFocus();
    }
    TimeUp = 0;
    HeldTextSaved = 0;
    // The shuffled texts are run through articles::displaceCorrectWords against CorrectWords and
    // written back. OnePanel words sit in the upper boxes, TwoPanels words in the lower ones.
    if (Z.ActivityMode == zelm::OnePanel)
        displaceCorrectWords(Label1);
    else if (Z.ActivityMode == zelm::TwoPanels)
        displaceCorrectWords(Label2);
    if (Z.ActivityMode == zelm::WordEntry)
        HighlightFirstEntryBox();
    SetDefaultPointer();
}

void Form64::placeBox(WordBox *box, double left, double top, double width, double height)
{
    controls::placeTwips(box, left, top, width, height);
}

void Form64::layoutBoxes()
{
    // The boxes fill rows from the left, perRow to a row, and a new row starts lower down after
    // every perRow boxes.
    const int mode = Z.ActivityMode;
    const double W = controls::designTwips(Panel3D1).width();
    int perRow = 7;
    double width = 0, firstTop = 0, rowStart = 100, gap = 50;
    if (mode == zelm::WordEntry) {
        perRow = 5;
        width = rt::CLng(W / 5 - 100);
        firstTop = 100;
        rowStart = 175;
        gap = 15;
    } else {
        const int w = qBound(1, int(WordsPerBox), 4);
        // Boxes per row follow the words per box: 1 gives 7, 2 gives 4, 3 gives 3, and 4 gives 2.
        // Each box is as wide as the panel width over perRow, less 100; a 7000-twip panel with 4
        // per row gives 1650.
        perRow = w == 1 ? 7 : w == 2 ? 4 : w == 3 ? 3 : 2;
        width = rt::CLng(W / perRow - 100); // halves to even, as the runtime stores them
        firstTop = mode == zelm::OnePanel ? 2000 : 800;
        // Article 13 in TwoPanels has its own first row: -30 twips with one word per box,
        // otherwise 130.
        if (mode == zelm::TwoPanels && chooser.ArticleNumber() == 13)
            firstTop = w == 1 ? -30 : 130;
    }
    const double height = rt::Int(0.035 * ActivityPanelHeight);
    double left = rowStart, top = firstTop;
    for (int i = 0; i < BoxCount; ++i) {
        WordBox *up = Label1[i];
        placeBox(up, left, top, width, height);
        // In TwoPanels the upper boxes start empty and take their words from the lower boxes,
        // which are placed at the same coordinates and hold the shuffled words. In OnePanel the
        // upper boxes hold the shuffled words themselves.
        if (mode == zelm::TwoPanels) {
            up->clear();
        } else if (mode == zelm::OnePanel) {
            up->setText(ShuffledWords.value(i));
        }
        // TwoPanels upper boxes keep back 11, the empty colour that StartRound gave them.
        if (mode != zelm::TwoPanels)
            up->setBack(15);
        up->setFore(0);
        up->show();
        if (mode == zelm::TwoPanels) {
            WordBox *low = Label2[i];
            placeBox(low, left, top, width, height);
            low->setText(ShuffledWords.value(i));
            low->setFore(0);
            low->show();
        }
        left += width + gap;
        // With Word Entry's 5 per row, boxes 0 to 4 fill the first row, and box 5 starts again at
        // left 175, one box height plus 40 twips lower.
        if ((i + 1) % perRow == 0) {
            left = rowStart;
            top += height + 40;
        }
    }
}

void Form64::displaceCorrectWords(const WordBoxes &boxes)
{
    QStringList shown;
    for (int i = 0; i < BoxCount; ++i)
        shown << boxes[i]->text();
    articles::displaceCorrectWords(shown, CorrectWords);
    for (int i = 0; i < BoxCount; ++i)
        boxes[i]->setText(shown.at(i));
}

void Form64::endRound()
{
    Command1->setText(QStringLiteral("&Next"));
    menus.setVisible(QStringLiteral("mON"), true);
    menus.setVisible(QStringLiteral("mOE"), false);
    // A drag in progress is cancelled before the check, so no drop can land in a round being
    // closed.
    if (DragMode == 1)
        CancelDrags();
    DragSource = 0;
    HideHeldHint();
    // CheckArticle may run modal steps such as the Hall of Fame, which can close the window, so
    // nothing below runs unless the window is still alive.
    const forms::Life life(*this);
    CheckArticle(true);
    const bool won = RoundState == RoundReported; // a won check has recorded its row
    if (!life.stillAlive())
        return;
    if (WrongCount > 0)
        PlayIncorrectSound();
    // A Word Entry round with errors switches the mode to WordEntryErrors and fills the errors
    // grid. The lines below then treat the round as not Word Entry: Frame3D2 is enabled and the
    // answers are shown in capitals.
    if (Z.ActivityMode == zelm::WordEntry) {
        if (WrongCount > 0)
            Panel3D6->show();
        if (ErrorCount > 0) {
            Command19->show();
            Command19->raise();
            Z.ActivityMode = zelm::WordEntryErrors;
            FillErrorsGrid();
        } else {
            Panel3D6->hide();
        }
    }
    // A won check has already stopped the timer, restored the controls and recorded the row, so
    // the reveal below is skipped.
    if (won)
        return;
    Timer1->stop();
    Option3D1[0]->setEnabled(true);
    Frame3D1->setEnabled(true);
    Command5->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOOpt"), true);
    Frame3D2->setEnabled(Z.ActivityMode != zelm::WordEntry);
    RecordPerformanceRow();
    EnableRoundMenus(true);
    HeldTextColor = 1;
    Panel3D10->setForeColor(rt::QBColor(1));
    // The answers are revealed in fore colour 1: TwoPanels in the lower boxes, OnePanel in the
    // upper boxes, and Word Entry modes in the upper boxes in capitals.
    for (int i = 0; i < BoxCount; ++i) {
        Label2[i]->setFore(1);
        Label2[i]->setBack(15);
        const QString correct = CorrectWords.value(i);
        if (Z.ActivityMode == zelm::TwoPanels) {
            Label2[i]->setText(correct);
            Label2[i]->show();
        } else if (Z.ActivityMode == zelm::OnePanel) {
            Label1[i]->setText(correct);
        } else {
            Label1[i]->setText(correct.toUpper());
        }
    }
    RoundRevealed = 1;
    // After the reveal, Command3 opens the performance report instead of checking.
    Command3->setText(QStringLiteral("Perf&Rp"));
    menus.setEnabled(QStringLiteral("mOChk"), false);
    setSideEnabled(2, false);
    menus.setEnabled(QStringLiteral("mORep"), true);
    FocusStartButton();
}

// ---- checking -----------------------------------------------------------------------------

void Form64::CheckArticle(bool endMode)
{
    const bool entry = Z.ActivityMode == zelm::WordEntry;
    QList<CheckedBox> boxes;
    // Each box passes on its shown text, its correct group, whether its tag marks it already
    // right, and its entry flag.
    for (int i = 0; i < BoxCount; ++i)
        boxes.append({Label1[i]->text(), CorrectWords.value(i), Label1[i]->tag == QLatin1String("1"),
                      int(EntryFlags.value(i))});
    // ErrorCount goes in and comes back through checkBoxes, so Word Entry errors add up across
    // repeated checks until a win resets them.
    int errors = ErrorCount;
    const CheckResult result = checkBoxes(boxes, Z.ActivityMode, &errors);
    ErrorCount = qint16(errors);
    for (int i = 0; i < BoxCount; ++i) {
        WordBox *box = Label1[i];
        const CheckedBox &b = boxes.at(i);
        // checkBoxes can change entry flags, and they are copied back so later clicks see which
        // entry boxes are still open.
        if (entry && i < EntryFlags.size())
            EntryFlags[i] = b.entryFlag;
        // Right is fore 1 and Wrong is fore 12. A Blank box at the end of a Word Entry round gets
        // fore 13 on white; otherwise it gets back 13, which Continue clears again.
        switch (b.verdict) {
        case Verdict::Right:
            box->setFore(1);
            if (entry)
                box->tag = QStringLiteral("1");
            break;
        case Verdict::Wrong: box->setFore(12); break;
        case Verdict::Blank:
            if (entry && endMode) {
                box->setFore(13);
                box->setBack(15);
            } else {
                box->setBack(13);
            }
            break;
        case Verdict::PassedOver: break;
        }
    }
    WrongCount = qint16(result.wrong);
    BlankCount = qint16(result.blank);
    if (entry && ErrorCount > 0)
        Panel3D15->setCaption(QString::number(ErrorCount));

    if (result.won) {
        // OnePanel scores from the move count and the accuracy text in Panel3D15, and Word Entry
        // scores from its boxes and errors. TwoPanels keeps the accuracy that CountMove has built
        // up.
        if (Z.ActivityMode == zelm::OnePanel)
            moves.setAccuracy(onePanelScore(MoveCount(), int(rt::Val(Panel3D15->caption()))));
        else if (entry)
            moves.setAccuracy(wordEntryScore(EntryBoxCount, ErrorCount));
        Timer1->stop();
        Command5->setEnabled(true);
        Option3D1[0]->setEnabled(true);
        Command1->setEnabled(true);
        Frame3D1->setEnabled(true);
        Frame3D2->setEnabled(!entry);
        menus.setEnabled(QStringLiteral("mOOpt"), true);
        EnableRoundMenus(true);
        HeldTextColor = 1;
        Panel3D10->setForeColor(rt::QBColor(1));
        if (entry) {
            Panel3D6->hide();
            if (CurrentEntryBox >= 0 && CurrentEntryBox < BoxSlots)
                Label1[CurrentEntryBox]->setBack(15);
        }
        HideHeldHint();
        // The held panel then shows the grade at 24 points. Timer1_Timer compares this caption
        // against result words to tell a round that is already finished.
        Panel3D10->setCaption(grade(Accuracy()));
        QFont f = Panel3D10->font();
        f.setPointSizeF(24);
        Panel3D10->setFont(f);
        PlayCorrectSound();
        Command1->setText(QStringLiteral("&Next"));
        menus.setVisible(QStringLiteral("mOE"), false);
        menus.setVisible(QStringLiteral("mON"), true);
        menus.setVisible(QStringLiteral("mOS"), false);
        RoundState = RoundWon;
        RecordPerformanceRow();
        // The Hall of Fame is checked only for a timed round that counts up, and it runs inside a
        // liveness guard because it may show dialogs.
        if (TimerOption == 2 && timer.countsDown == 0) {
            const forms::Life life(*this);
            CheckHallOfFame();
            if (!life.stillAlive())
                return;
        }
        // The Word Entry errors are shown, then cleared for the next round.
        if (entry) {
            Panel3D15->setCaption(QString::number(ErrorCount));
            ErrorCount = 0;
        }
        FocusStartButton();
        return;
    }
    if (!endMode) {
        // The held word is kept aside with HeldTextSaved 1. The next box click restores it into
        // the held panel before swapping.
        SavedHeldText = Panel3D10->caption();
        HeldTextSaved = 1;
        Option3D1[0]->setEnabled(true);
        Command3->setText(QStringLiteral("&Cont."));
        menus.setVisible(QStringLiteral("mOChk"), false);
        menus.setVisible(QStringLiteral("mOCon"), true);
        if (entry)
            Command13[0]->setFocus();
    } else if (TimeUp == 1 && WrongCount == 0) {
        svc::sound().beep();
    }
    Panel3D16->setCaption(QStringLiteral("Correct = ") + QString::number(result.correct));
    Panel3D17->setCaption(QStringLiteral("Wrong = ") + QString::number(WrongCount));
    Panel3D18->setCaption(QStringLiteral("Blank = ") + QString::number(BlankCount));
    ShowCheckCounters(true);
    if (entry)
        HighlightFirstEntryBox();
}

void Form64::CheckContinueReport()
{
    if (!isLoaded())
        return;
    if (Panel3D7->isVisible()) {
        WarnCloseViewErrors();
        return;
    }
    const QString caption = Command3->text();
    // Command3's caption decides the action: Check judges the boxes, PerfRp toggles the report,
    // and Cont. clears the marks of a failed check.
    if (caption == QLatin1String("&Check")) {
        // A check needs an enabled button and a round in play, with Command1 reading "&End".
        if (!Command3->isEnabled() || Command1->text() != QLatin1String("&End"))
            return;
        HideHeldHint();
        const forms::Life life(*this);
        CheckArticle(false);
        if (!life.stillAlive())
            return;
        if (WrongCount > 0)
            PlayIncorrectSound();
        DragSource = 0;
        CancelDrags();
        if (Z.ActivityMode == zelm::WordEntry)
            Panel3D6->hide();
    } else if (caption == QLatin1String("Perf&Rp")) {
        // A second PerfRp press closes the open report instead of building it again.
        if (Panel3D12->isVisible()) {
            CloseReportPanel();
            return;
        }
        ToggleReportMenuCheck();
        setCancelButton(Command4);
        if (Z.ActivityMode == zelm::WordEntry)
            Panel3D6->hide();
        ShowPerformanceReport();
        Panel3D12->show();
        Panel3D12->raise();
        Command4->setFocus();
        Command9->setVisible(Z.ActivityMode == zelm::TwoPanels);
    } else if (caption == QLatin1String("&Cont.")) {
        HideHeldHint();
        Command3->setText(QStringLiteral("&Check"));
        menus.setVisible(QStringLiteral("mOCon"), false);
        menus.setVisible(QStringLiteral("mOChk"), true);
        menus.setEnabled(QStringLiteral("mOChk"), true);
        setSideEnabled(2, true);
        menus.setEnabled(QStringLiteral("mORep"), false);
        ShowCheckCounters(false);
        // Right marks (fore 1) go back to plain, and blank marks (back 13) go back to the empty
        // colour: 15 in Word Entry, 11 elsewhere.
        for (int i = 0; i < BoxCount; ++i) {
            if (Label1[i]->fore() == 1)
                Label1[i]->setFore(0);
            if (Label1[i]->back() == 13)
                Label1[i]->setBack(Z.ActivityMode == zelm::WordEntry ? 15 : 11);
        }
        // The hint comes back only when no word is held, whether or not a word was saved aside at
        // the check.
        if (Panel3D10->caption().isEmpty() && HeldTextSaved == 0)
            ShowHeldHint();
        else if (HeldTextSaved == 1 && SavedHeldText.isEmpty())
            ShowHeldHint();
        if (Z.ActivityMode == zelm::WordEntry) {
            Panel3D6->show();
            Panel3D6->raise();
            if (CurrentEntryBox >= 0 && CurrentEntryBox < BoxSlots)
                Label1[CurrentEntryBox]->setBack(11);
            Command13[0]->setFocus();
        }
    }
}

// ---- moves --------------------------------------------------------------------------------

void Form64::CountMove(int box)
{
    // TwoPanels only updates its accuracy bar. OnePanel in click mode also judges the box just
    // filled.
    moves.CountMove(BoxCount, Z.ActivityMode == zelm::TwoPanels);
    Panel3D13->setCaption(QString::number(MoveCount()));
    if (Z.ActivityMode == zelm::TwoPanels) {
        Panel3D15->setFillPercent(qBound(0, Accuracy(), 100));
        return;
    }
    // If the word placed in a OnePanel box by click is not its correct group, the box flashes,
    // turns red (fore 12), counts an error and plays the wrong sound.
    if (Z.ActivityMode == zelm::OnePanel && DragMode == 0 && box >= 0 && box < BoxCount
        && Label1[box]->text() != CorrectWords.value(box)) {
        // The flash passes through the message loop, and if the window closed meanwhile nothing
        // more is touched.
        if (!flashBox(Label1[box], 15))
            return;
        Label1[box]->setFore(12);
        moves.countError();
        Panel3D15->setCaption(QString::number(Accuracy()));
        PlayIncorrectSound();
    }
}

void Form64::UndoMove()
{
    moves.UndoMove(BoxCount);
    Panel3D13->setCaption(QString::number(MoveCount()));
    Panel3D15->setFillPercent(qBound(0, Accuracy(), 100));
}

// A wrong placement flickers: the box is hidden, changes width, shows, and takes its width back.
// The flicker is painted by a pass through the message loop, which may close the window (or close
// and open it again): false then, and the caller goes no further.
bool Form64::flashBox(WordBox *box, int widen)
{
    // The guard finds out whether the box itself was deleted during the yield. Widths are given in
    // twips, so CountMove widens by 15 and a drop narrows by 15.
    const QPointer<WordBox> guarded = box;
    box->hide();
    const QRect g = box->geometry();
    const int d = rt::twipsToPixels(widen);
    box->setGeometry(g.x(), g.y(), g.width() + d, g.height());
    box->show();
    if (!forms::yieldStillAlive(*this) || !guarded)
        return false;
    box->setGeometry(g);
    return true;
}

void Form64::Label1_Click(int index)
{
    // In drag mode clicks are ignored, and the mouse-down and drop handlers move the words
    // instead.
    if (index < 0 || index >= BoxCount || DragMode == 1)
        return;
    WordBox *box = Label1[index];
    const forms::Life life(*this);
    if (continuePending()) {
        WarnContinue();
        // After the warning the back colour is set again from the text, but only if the dialog
        // left the window alive and the mode is not Word Entry.
        if (life.stillAlive() && Z.ActivityMode != zelm::WordEntry)
            box->setBack(box->text().isEmpty() ? 11 : 15);
        return;
    }
    if (roundOver()) {
        WarnNext();
        return;
    }
    if (Command1->text() != QLatin1String("&End"))
        return;
    // In Word Entry a click only chooses the current entry box, and only where the entry flag is
    // nonzero; that box is marked with back 11.
    if (Z.ActivityMode == zelm::WordEntry) {
        if (EntryFlags.value(index) != 0) {
            CurrentEntryBox = qint16(index);
            UnhighlightEntryBoxes();
            box->setBack(11);
        }
        return;
    }
    HideHeldHint();
    if (HeldTextSaved == 1) {
        setHeld(SavedHeldText);
        HeldTextSaved = 0;
    }
    // The click swaps the box and the held word: a box holding "we" with "faith" held ends with
    // "faith" in the box and "we" held.
    if (!timeStopped()) {
        box->setFore(0);
        const QString old = box->text();
        box->setText(Panel3D10->caption());
        setHeld(old);
        HeldTextColor = 0;
        Panel3D10->setForeColor(rt::QBColor(0));
        // TwoPanels counts a move when the click picked a word up. OnePanel counts one when the
        // box now holds a word.
        if (Z.ActivityMode == zelm::TwoPanels && !Panel3D10->caption().isEmpty())
            CountMove(index);
        else if (Z.ActivityMode == zelm::OnePanel && !box->text().isEmpty())
            CountMove(index);
    }
    if (life.stillAlive())
        box->setBack(box->text().isEmpty() ? 11 : 15);
}

void Form64::Label2_Click(int index)
{
    // Lower boxes exist only in TwoPanels. Unlike upper clicks, the round-over warning is checked
    // before the Continue one.
    if (index < 0 || index >= BoxCount || Z.ActivityMode != zelm::TwoPanels)
        return;
    WordBox *box = Label2[index];
    const forms::Life life(*this);
    if (roundOver()) {
        WarnNext();
        return;
    }
    if (continuePending()) {
        WarnContinue();
    } else if (Command1->text() == QLatin1String("&End")) {
        HideHeldHint();
        if (HeldTextSaved == 1) {
            setHeld(SavedHeldText);
            HeldTextSaved = 0;
        }
        if (!timeStopped()) {
            const QString old = box->text();
            box->setText(Panel3D10->caption());
            setHeld(old);
            HeldTextColor = 0;
            Panel3D10->setForeColor(rt::QBColor(0));
            // A lower box left empty by the swap is hidden. A move is counted here only in click
            // mode.
            if (box->text().isEmpty())
                box->hide();
            if (DragMode == 0)
                CountMove(index);
        }
    }
    if (life.stillAlive())
        box->setBack(box->text().isEmpty() ? 11 : 15);
}

void Form64::Label1_MouseDown(int index, Qt::MouseButton)
{
    if (index < 0 || index >= BoxCount)
        return;
    if (continuePending()) {
        WarnContinue();
        return;
    }
    // A round that is over takes no more moves, by drag as by click.
    if (DragMode == 0 || roundOver() || Command1->text() != QLatin1String("&End"))
        return;
    WordBox *box = Label1[index];
    if (box->back() == 11 || box->text().isEmpty())
        return;
    ClearUpperHighlights();
    ClearLowerHighlights();
    // Back 10 marks the drag source. DragSource 1 means it came from the upper boxes, and
    // DragIndex is which box.
    box->setBack(10);
    DragSource = 1;
    DragIndex = qint16(index);
}

void Form64::Label2_MouseDown(int index, Qt::MouseButton)
{
    if (index < 0 || index >= BoxCount || DragMode == 0)
        return;
    if (continuePending()) {
        WarnContinue();
        return;
    }
    if (roundOver() || Command1->text() != QLatin1String("&End"))
        return;
    ClearLowerHighlights();
    Label2[index]->setBack(10);
    // DragSource 2 means the drag came from the lower boxes.
    DragSource = 2;
    DragIndex = qint16(index);
}

void Form64::Label1_DragDrop(int index)
{
    // A drop with no drag source or an index out of range just ends the drag.
    if (DragSource == 0 || index < 0 || index >= BoxCount || DragIndex < 0 || DragIndex >= BoxCount) {
        endDrag();
        return;
    }
    if (roundOver()) {
        ClearUpperHighlights();
        ClearLowerHighlights();
        DragSource = 0;
        CancelDrags();
        return;
    }
    WordBox *target = Label1[index];
    WordBox *source = DragSource == 1 ? Label1[DragIndex] : Label2[DragIndex];
    // Dropping a word on the same text changes nothing but the highlights.
    if (source->text() == target->text()) {
        ClearUpperHighlights();
        ClearLowerHighlights();
    } else if (DragSource == 1) {
        source->setBack(15);
        if (DragIndex != index) {
            // OnePanel counts the error before the swap, judging the moved word against the
            // target's correct group.
            const bool wrong = source->text() != CorrectWords.value(index);
            if (wrong && Z.ActivityMode == zelm::OnePanel) {
                moves.countError();
                Panel3D15->setCaption(QString::number(Accuracy()));
            }
            const QString moved = source->text();
            // Upper to upper is a swap: a source "we" dropped on "hope" leaves "hope" in the
            // source box and "we" in the target. A source left empty gets back 11.
            source->setText(target->text());
            target->setText(moved);
            source->setFore(0);
            target->setFore(0);
            target->setBack(15);
            if (source->text().isEmpty())
                source->setBack(11);
            CountMove(index);
            if (Z.ActivityMode == zelm::OnePanel && wrong) {
                // Narrowing by 15 twips makes the flicker. ErrorsHidden other than 0 skips the red
                // mark and the sound, though the error still counts.
                if (!flashBox(target, -15))
                    return;
                if (ErrorsHidden == 0) {
                    target->setFore(12);
                    PlayIncorrectSound();
                }
            }
        }
    } else {
        source->setBack(15);
        // Lower to upper also swaps, and a lower box given an empty text is hidden.
        const QString old = target->text();
        target->setText(source->text());
        target->setFore(0);
        target->setBack(15);
        source->setText(old);
        if (old.isEmpty())
            source->hide();
        CountMove(index);
    }
    DragSource = 0;
    CancelDrags();
}

void Form64::Label2_DragDrop()
{
    // Drops on a lower box or on either panel move nothing. They only clear highlights and end the
    // drag.
    ClearLowerHighlights();
    DragSource = 0;
    CancelDrags();
}

void Form64::Panel3D1_DragDrop()
{
    ClearUpperHighlights();
    // The lower highlight is cleared only when the drag came from the lower boxes.
    if (DragSource == 2)
        ClearLowerHighlights();
    DragSource = 0;
    CancelDrags();
}

void Form64::Panel3D2_DragDrop()
{
    ClearLowerHighlights();
    DragSource = 0;
    CancelDrags();
}

void Form64::CancelUpperDrag()
{
    // Acts only on a drag from the upper boxes. CancelLowerDrag below acts unconditionally.
    if (DragSource != 1)
        return;
    DragSource = 0;
    ClearUpperHighlights();
    endDrag();
}

void Form64::CancelLowerDrag()
{
    DragSource = 0;
    ClearLowerHighlights();
    endDrag();
}

void Form64::CancelDrags() { endDrag(); }

// Ends only the pressed-box state. DragSource is left for the caller to reset.
void Form64::endDrag() { pressedBox_ = nullptr; }

void Form64::ClearUpperHighlights()
{
    // Back 10 is the drag highlight, and the loop keeps to both BoxCount and the slot count.
    for (int i = 0; i < BoxCount && i < BoxSlots; ++i)
        if (Label1[i]->back() == 10)
            Label1[i]->setBack(15);
}

void Form64::ClearLowerHighlights()
{
    for (int i = 0; i < BoxCount && i < BoxSlots; ++i)
        if (Label2[i]->back() == 10)
            Label2[i]->setBack(15);
}

void Form64::UnhighlightEntryBoxes()
{
    // Back 11 marks the current entry box, and it turns back to white.
    for (int i = 0; i <= BoxCount && i < BoxSlots; ++i)
        if (Label1[i]->back() == 11)
            Label1[i]->setBack(15);
}

// ---- timer --------------------------------------------------------------------------------

void Form64::Timer1_Timer()
{
    if (!isLoaded())
        return;
    // tick reports whether the time has run out. A negative barPercent leaves the bar untouched.
    const bool out = timer.tick();
    TimeText = timer.TimeText();
    Label7->setText(TimeText);
    const int bar = timer.barPercent();
    if (bar >= 0)
        Panel3D5->setFillPercent(bar);
    if (!out)
        return;
    TimeUp = 1;
    Timer1->stop();
    const QString held = Panel3D10->caption();
    // If the held panel does not show one of these result words, the round is still open and
    // StartNextEnd ends it. Otherwise the round was already won, so TimeUp is cleared.
    if (held != QLatin1String("Correct!") && held != QLatin1String("Well Done!") && held != QLatin1String("Perfect!")) {
        const forms::Life life(*this);
        StartNextEnd();
        if (!life.stillAlive())
            return;
    } else {
        TimeUp = 0;
    }
    // Whichever way the round ended, the timer stops and the option frames, the Start button and
    // the round menus are enabled again.
    Timer1->stop();
    Frame3D1->setEnabled(true);
    Frame3D2->setEnabled(Z.ActivityMode != zelm::WordEntry);
    Command1->setEnabled(true);
    EnableRoundMenus(true);
    FocusStartButton();
}
