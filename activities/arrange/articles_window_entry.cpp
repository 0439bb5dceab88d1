// The Articles of Faith window's Word Entry (length options, entry boxes, the on-screen and the
// physical keyboard, View Errors, Show Errors) and its performance report and hall of fame.
#include "activities/arrange/articles_window.h"

#include "activities/arrange/articles_hall_of_fame.h"
#include "app/zelmact.h"
#include "platform/files/save_file.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include <QTimer>

using namespace articles;

// ---- Word Entry ---------------------------------------------------------------------------

void Form64::chooseLengthOption(int which)
{
    // Indexes 0 to 5 are the six length choices in menu order; any other value leaves the menus
    // and the mode as they are.
    if (which < 0 || which > 5)
        return;
    // Every length check is cleared before the switch, so a switch that fails leaves no length
    // option checked.
    for (const LengthChoice &o : LengthOptions)
        menus.setChecked(QString::fromLatin1(o.menuItem), false);
    // The switch lets pending events run first; the window may be gone after them.
    if (!EnterWordEntryMode())
        return;
    // Only the chosen option is checked again. Its code becomes LengthOption, which
    // LayoutWordEntry later passes to qualifiesForEntry to decide which words are blanked.
    const LengthChoice &o = LengthOptions[which];
    menus.setChecked(QString::fromLatin1(o.menuItem), true);
    LengthOption = qint16(o.code);
    Z.ScratchText1 = QString::fromLatin1(o.name);
    ShowCheckCounters(false);
    Panel3D23->setCaption(QStringLiteral("Word Entry Option") + QChar(13) + Z.ScratchText1);
    ShowHeldHint();
    // A positive OnePanelHeight means the panel heights have been measured. Only then does Word
    // Entry stretch the upper boxes over the lower container.
    if (OnePanelHeight > 0) {
        upperBoxesTall_ = true;
        applyPanelHeights();
    }
}

// Returns false when the window did not survive the yield. Callers must stop at once then, because
// no member may be touched.
bool Form64::EnterWordEntryMode()
{
    if (!forms::yieldStillAlive(*this))
        return false;
    // The game-option reset runs before the mode is set, so the layout that follows is built for
    // Word Entry. DragMode 0 and CancelDrags make sure no drag from a panel mode survives into
    // typing.
    ResetForGameOption();
    Option3D3[0]->setChecked(false);
    Option3D3[1]->setChecked(false);
    Z.ActivityMode = zelm::WordEntry;
    DragMode = 0;
    CancelDrags();
    for (const LengthChoice &o : LengthOptions)
        menus.setChecked(QString::fromLatin1(o.menuItem), false);
    LayoutGameOption();
    // In Word Entry the side buttons step between entry boxes, so their captions are renamed to
    // match.
    Command16->setText(QStringLiteral(" <-- &Word"));
    Command17->setText(QStringLiteral(" Wo&rd -->"));
    ShowStartMenu();
    return true;
}

// Only the first BoxCount slots get flags. The rest of the BoxSlots-long list stays 0, so index
// lookups beyond the round still read "not an entry box".
void Form64::LayoutWordEntry()
{
    EntryBoxCount = 0;
    EntryFlags = QList<int>(BoxSlots, 0);
    for (int i = 0; i < BoxCount; ++i) {
        const QString word = CorrectWords.value(i);
        const bool entry = qualifiesForEntry(word, LengthOption);
        // Every word box is rewritten, whether or not it is an entry box. entryBoxText decides how
        // a qualifying word is blanked and how another word is shown.
        Label1[i]->setText(entryBoxText(word, entry));
        if (entry) {
            EntryFlags[i] = 1;
            ++EntryBoxCount;
        }
    }
    // The count panel shows the number of entry boxes, and RecordPerformanceRow reports the same
    // number.
    Panel3D13->setCaption(QString::number(EntryBoxCount));
}

// A caption of "&Next" means the round has ended, so no box is highlighted then.
void Form64::HighlightFirstEntryBox()
{
    if (Command1->text() == QLatin1String("&Next"))
        return;
    // Colour 11 marks the current entry box and 15 restores the default background.
    UnhighlightEntryBoxes();
    const int first = firstEntryIndex(EntryFlags.mid(0, BoxCount));
    // When no word qualifies, firstEntryIndex gives a negative index and CurrentEntryBox keeps its
    // old value.
    if (first < 0)
        return;
    CurrentEntryBox = qint16(first);
    Label1[first]->setBack(11);
}

void Form64::NextEntryBox()
{
    // Guards the Label1 lookup. The new index is highlighted only if it is flagged, because
    // nextEntryIndex may land on a box that takes no letters.
    if (CurrentEntryBox < 0 || CurrentEntryBox >= BoxSlots)
        return;
    Label1[CurrentEntryBox]->setBack(15);
    CurrentEntryBox = qint16(nextEntryIndex(EntryFlags.mid(0, BoxCount), CurrentEntryBox));
    if (EntryFlags.value(CurrentEntryBox) > 0)
        Label1[CurrentEntryBox]->setBack(11);
}

void Form64::TypeLetter(int index)
{
    if (continuePending()) {
        WarnContinue();
        return;
    }
    // A space press sets SpaceKeyPressed to 99 in MapWordEntryKey. The next TypeLetter call is
    // then swallowed and the flag is cleared, so a space never types a letter.
    if (Command1->text() == QLatin1String("&Next") || SpaceKeyPressed == 99) {
        SpaceKeyPressed = 0;
        return;
    }
    // Keys only type into an entry box of a round in play.
    WordBox *box = entryBoxInPlay();
    // Key indexes run 0 to 33, one for each of the 34 on-screen keys.
    if (Z.ActivityMode != zelm::WordEntry || index < 0 || index > 33 || !box)
        return;
    Command13[index]->setFocus();
    // Once the box has no placeholder left and holds more than one character, focus moves from the
    // pressed key to key 0.
    QString text = box->text();
    if (!text.contains(Placeholder) && text.size() > 1)
        Command13[0]->setFocus();
    bool blue = false;
    // typeIntoEntry edits the text in place. It reports through blue whether the word is to be
    // shown in colour 1, and through its result whether to advance to the next entry box.
    const bool movesOn = typeIntoEntry(text, keyCaption(index).at(0), &blue);
    box->setText(text);
    if (blue)
        box->setFore(1);
    if (movesOn)
        NextEntryBox();
}

void Form64::MapWordEntryKey(int keyCode, int shift)
{
    // The shared mapper turns a key code and shift state into a key index, KeySpace, KeyBackspace
    // or a negative value; a negative value is ignored.
    const int key = articles::MapWordEntryKey(keyCode, shift);
    // Space is checked before the continue warning, so it only arms the flag and never triggers a
    // warning.
    if (key == KeySpace) {
        SpaceKeyPressed = 99;
        return;
    }
    if (continuePending()) {
        WarnContinue();
        return;
    }
    if (key == KeyBackspace)
        EraseLastLetter();
    else if (key >= 0)
        TypeLetter(key);
}

WordBox *Form64::entryBoxInPlay() const
{
    // "&End" on the start button means a round is running. The index must also fall inside this
    // round's boxes and be flagged as an entry.
    if (Command1->text() != QLatin1String("&End") || CurrentEntryBox < 0 || CurrentEntryBox >= BoxCount
        || EntryFlags.value(CurrentEntryBox) <= 0)
        return nullptr;
    return Label1[CurrentEntryBox];
}

void Form64::EraseLastLetter()
{
    if (continuePending()) {
        WarnContinue();
        return;
    }
    WordBox *box = entryBoxInPlay();
    if (!box)
        return;
    QString text = box->text();
    // Whether the trimmed text is a single character is measured before erasing. After erasing
    // just one character, focus stays where it was; otherwise it returns to key 0.
    const bool single = rt::LTrim(text).size() == 1;
    articles::EraseLastLetter(text);
    box->setText(text);
    if (!single)
        Command13[0]->setFocus();
}

void Form64::ClearWord()
{
    if (continuePending()) {
        WarnContinue();
        return;
    }
    WordBox *box = entryBoxInPlay();
    if (!box)
        return;
    QString text = box->text();
    clearEntry(text);
    box->setText(text);
    // Focus returns to key 0 only if the cleared text is longer than one character.
    if (text.size() > 1)
        Command13[0]->setFocus();
}

void Form64::PreviousEntryBox()
{
    if (continuePending()) {
        WarnContinue();
        return;
    }
    if (Command1->text() != QLatin1String("&End") || CurrentEntryBox < 0 || CurrentEntryBox >= BoxSlots)
        return;
    Label1[CurrentEntryBox]->setBack(15);
    // Mirrors NextEntryBox, stepping backwards. The round's flags are passed so the search stays
    // within BoxCount.
    CurrentEntryBox = qint16(previousEntryIndex(EntryFlags.mid(0, BoxCount), CurrentEntryBox));
    if (EntryFlags.value(CurrentEntryBox) > 0)
        Label1[CurrentEntryBox]->setBack(11);
    Command13[0]->setFocus();
}

void Form64::nextEntryBoxClick()
{
    if (continuePending()) {
        WarnContinue();
        return;
    }
    if (Command1->text() != QLatin1String("&End"))
        return;
    NextEntryBox();
    Command13[0]->setFocus();
}

void Form64::FillErrorsGrid()
{
    // Outside the WordEntryErrors mode this just shows the View Errors panel. Filling happens only
    // in that mode, which is then switched back to WordEntry, so each errors round fills the grid
    // once.
    if (Z.ActivityMode != zelm::WordEntryErrors) {
        Panel3D7->show();
        Panel3D7->raise();
        Command18->setFocus();
        return;
    }
    Z.ActivityMode = zelm::WordEntry;
    // Column 0 holds the row labels and one column follows for each word. For example, 20 boxes
    // give 21 columns, capped at BoxSlots, and all later columns are hidden.
    const int columns = qMin(int(BoxCount) + 1, BoxSlots);
    // Each column is a fifth of the grid width, so about five columns show at a time.
    const int width = Grid2->width() / 5;
    for (int c = 0; c < BoxSlots; ++c) {
        Grid2->setColumnHidden(c, c >= columns);
        Grid2->setColumnWidth(c, width);
        Grid2->setColumnAlignment(c, c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    }
    Grid2->setTextMatrix(0, 0, QStringLiteral("CORRECT:"));
    Grid2->setTextMatrix(1, 0, QStringLiteral("YOUR ENTRIES:"));
    for (int i = 0; i + 1 < columns; ++i) {
        Grid2->setTextMatrix(0, i + 1, CorrectWords.value(i).toUpper());
        Grid2->setTextMatrix(1, i + 1, Label1[i]->text());
    }
}

void Form64::closeErrorsPanel()
{
    Panel3D7->hide();
    FocusStartButton();
}

void Form64::toggleShowErrors()
{
    const bool checked = !menus.isChecked(QStringLiteral("mOEr"));
    menus.setChecked(QStringLiteral("mOEr"), checked);
    // ErrorsHidden is the inverse of the menu check: checked means errors are shown (0).
    ErrorsHidden = checked ? 0 : 1;
    // The side button's tip names what its next click does.
    if (Toolbar2)
        Toolbar2->setButtonToolTip(3, checked ? QStringLiteral("Show Errors - OFF") : QStringLiteral("Show Errors - ON"));
}

// ---- performance report and hall of fame --------------------------------------------------

// Five columns across the grid, the time column wider so that "0:42 Remaining" and "Timer Not
// Used" fit.
void Form64::fitReportColumns() { Grid1->fitColumns({0.18, 0.18, 0.18, 0.18}); }

void Form64::RecordPerformanceRow()
{
    // An errors round is reported as Word Entry. The three modes fill columns 2 and 3 differently,
    // matching the headers set in ShowPerformanceReport.
    const int mode = Z.ActivityMode == zelm::WordEntryErrors ? int(zelm::WordEntry) : int(Z.ActivityMode);
    QString col2, col3;
    if (mode == zelm::TwoPanels) {
        col2 = QString::number(BoxCount);
        col3 = QString::number(MoveCount());
    } else if (mode == zelm::OnePanel) {
        col2 = Panel3D13->caption().isEmpty() ? QStringLiteral("0") : Panel3D13->caption();
        col3 = Panel3D15->caption();
    } else {
        col2 = QString::number(EntryBoxCount);
        col3 = QString::number(ErrorCount);
    }
    bool unfinished = false;
    // roundTimeText builds the time column from the timer state and reports through unfinished
    // whether the round did not end properly. An unfinished round scores accuracy 0, and in
    // one-panel mode its error column becomes the wrong-word count.
    const QString time = roundTimeText(Command1->text() == QLatin1String("&Next"), timer, RoundState, TimeUp,
                                       TimeText, &unfinished);
    if (unfinished) {
        moves.setAccuracy(0);
        if (mode == zelm::OnePanel) {
            col3 = QString::number(WrongCount);
            Panel3D15->setCaption(col3);
        }
    }
    // The state is marked as reported before the row is added, so roundOver() is true from here
    // on.
    RoundState = RoundReported;
    // Any mode numbered below Word Entry scores 0 when no move was made.
    if (mode < zelm::WordEntry && MoveCount() == 0)
        moves.setAccuracy(0);
    ResultAccuracyText = arrange::FormatAccuracyText(Accuracy());
    ResultTimeText = time;
    // A negative accuracy leaves the bar alone. Otherwise the value is clamped to 0 to 100 before
    // it fills the bar.
    if (Accuracy() >= 0 && mode == zelm::TwoPanels)
        Panel3D15->setFillPercent(qBound(0, Accuracy(), 100));
    // The row holds quote number, columns 2 and 3, accuracy and time. ReportRows keeps at most 100
    // rows.
    ReportRows.addRow({QString::number(chooser.ArticleNumber()), col2, col3, ResultAccuracyText, time});
    Command3->setText(QStringLiteral("Perf&Rp"));
    menus.setEnabled(QStringLiteral("mOChk"), false);
    setSideEnabled(2, false);
    menus.setEnabled(QStringLiteral("mORep"), true);
    TimeText.clear();
}

void Form64::CheckHallOfFame()
{
    // Only two-panel rounds can enter the hall of fame, and only if they beat the record stored
    // for HallOfFameRecord.
    if (Z.ActivityMode != zelm::TwoPanels)
        return;
    QuotHallOfFame hof;
    if (!qualifiesForHallOfFame(hof.read(HallOfFameRecord), ResultAccuracyText, ResultTimeText))
        return;
    svc::sound().beep();
    const QString prompt = QStringLiteral("CONGRATULATIONS!") + QChar(13)
                           + QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Quote and "
                                            "  Word Grouping.")
                           + QChar(13) + QChar(13) + QStringLiteral("Please enter your name below (Up to 8 letters).");
    QString answer;
    // Cancelling the input box, or a name that hallOfFameName reduces to empty, leaves the record
    // unchanged.
    if (!svc::dialogs().inputBox(prompt, QStringLiteral("Hall of Fame Input Box"), QString(), &answer))
        return;
    const QString name = hallOfFameName(answer);
    if (name.isEmpty())
        return;
    QString reason;
    // When the write fails, the reason from the file layer is shown in a critical message box.
    if (!hof.write(HallOfFameRecord, hallOfFameText(name, ResultAccuracyText, ResultTimeText), &reason))
        svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The Hall of Fame could not be saved"), HallOfFameFile,
                                                  reason),
                              svc::OkOnly | svc::Critical, QStringLiteral("Hall of Fame"));
}

void Form64::ToggleReportMenuCheck()
{
    menus.setChecked(QStringLiteral("mORep"), !menus.isChecked(QStringLiteral("mORep")));
}

void Form64::ShowPerformanceReport()
{
    // Switching from the hall-of-fame view restores the report caption and button text, and hides
    // the delete button Command10.
    if (Panel3D12->caption() == QLatin1String("Hall of Fame")) {
        Panel3D12->setCaption(QStringLiteral("Performance Report"));
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
    }
    for (int c = 0; c < 5; ++c)
        Grid1->setColumnAlignment(c, Qt::AlignCenter);
    const int mode = Z.ActivityMode == zelm::WordEntryErrors ? int(zelm::WordEntry) : int(Z.ActivityMode);
    const QStringList headers =
        mode == zelm::TwoPanels ? QStringList{"Quote No.", "Word Boxes", "No. of Moves", "Accuracy", "Time"}
        : mode == zelm::OnePanel ? QStringList{"Quote No.", "No. of Moves", "Errors", "Accuracy", "Time"}
                           : QStringList{"Quote No.", "# Entry Boxes", "Errors", "Accuracy", "Time"};
    for (int c = 0; c < 5; ++c)
        Grid1->setTextMatrix(0, c, headers.at(c));
    Grid1->clearRows();
    // The grid always has a header plus 13 rows, growing one row for each kept report row past the
    // thirteenth.
    Grid1->setRows(14);
    for (int i = 1; i <= ReportRows.rowCount(); ++i) {
        if (i > 13)
            Grid1->setRows(i + 1);
        for (int c = 0; c < 5; ++c)
            Grid1->setTextMatrix(i, c, ReportRows.row(i).value(c));
    }
    fitReportColumns();
}

// Works as a toggle: when the hall is already shown, it returns to the performance report.
void Form64::ShowHallOfFame()
{
    if (Panel3D12->caption() == QLatin1String("Hall of Fame")) {
        Panel3D12->setCaption(QStringLiteral("Performance Report"));
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
        ShowPerformanceReport();
        return;
    }
    Panel3D12->setCaption(QStringLiteral("Hall of Fame"));
    Command9->setText(QStringLiteral("&View Perf. Report"));
    Command10->show();
    Grid1->clearRows();
    Grid1->setRows(43);
    Grid1->setTextMatrix(0, 1, QStringLiteral("Words"));
    Grid1->setTextMatrix(0, 2, QStringLiteral("Name"));
    Grid1->setTextMatrix(0, 0, QStringLiteral("Quote No."));
    Grid1->setTextMatrix(0, 3, QStringLiteral("Accuracy"));
    Grid1->setTextMatrix(0, 4, QStringLiteral("Time"));
    int row = 1;
    // Records are numbered four to a quote, one for each word grouping. For example, record 6
    // gives quote (6-1)/4+1 = 2 and grouping (6-1)%4+1 = 2.
    for (const auto &entry : QuotHallOfFame().listed()) {
        if (row > 13 && row + 1 > Grid1->rows())
            Grid1->setRows(row + 1);
        const int record = entry.first;
        Grid1->setTextMatrix(row, 0, QString::number((record - 1) / 4 + 1));
        Grid1->setTextMatrix(row, 1, QString::number((record - 1) % 4 + 1));
        Grid1->setTextMatrix(row, 2, entry.second.name);
        Grid1->setTextMatrix(row, 3, entry.second.accuracy + QLatin1Char('%'));
        Grid1->setTextMatrix(row, 4, entry.second.time);
        ++row;
    }
    fitReportColumns();
}

void Form64::DeleteHallOfFame()
{
    svc::sound().beep();
    // The life guard is taken before the modal box. If the window closed while the box was open,
    // nothing further is touched.
    const forms::Life life(*this);
    const int answer = svc::dialogs().msgBox(QStringLiteral("Do you Really Want to Delete") + QChar(13)
                                                 + QStringLiteral("All Hall of Fame Entries!"),
                                             svc::YesNo | svc::Critical | svc::DefaultButton2, QStringLiteral("Hall of Fame Entries"));
    if (!life.stillAlive())
        return;
    if (answer == svc::AnswerYes) {
        QString reason;
        // On success the grid is emptied back to its 14 blank rows, and row 1 is selected.
        if (QuotHallOfFame().deleteAll(&reason)) {
            Grid1->clearRows();
            Grid1->setRows(14);
            fitReportColumns();
            Grid1->selectRowAt(1);
        } else {
            svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The Hall of Fame could not be saved"),
                                                      HallOfFameFile, reason),
                                  svc::OkOnly | svc::Critical, QStringLiteral("Hall of Fame"));
        }
    }
    Command4->setFocus();
}

void Form64::CloseReportPanel()
{
    // The report cannot close while View Errors is open over it; the user is warned instead.
    if (Panel3D7->isVisible()) {
        WarnCloseViewErrors();
        return;
    }
    ToggleReportMenuCheck();
    // Command2 becomes the cancel button again once the report panel is hidden.
    setCancelButton(Command2);
    Panel3D12->hide();
    FocusStartButton();
}
