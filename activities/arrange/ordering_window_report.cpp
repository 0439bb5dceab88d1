// The ordering window's performance report and hall of fame: the row a round leaves, the name a
// best time enters, the report panel with its two views and Delete All Entries.
#include "activities/arrange/ordering_window.h"

#include "app/zelmact.h"
#include "platform/files/save_file.h"
#include "platform/services/services.h"

using rt::CR;

namespace {

// The hall of fame is saved whole; a save that fails is told, and the old file stays as it was.
void saveHallOfFame(const arrange::HallOfFame &fame, int mode)
{
    QString reason;
    // The reason comes back from the save and is shown with the file's name.
    if (!fame.save(mode, &reason))
        svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The Hall of Fame could not be saved"),
                                                  arrange::hallOfFameFile(mode), reason),
                              svc::OkOnly | svc::Critical, QStringLiteral("Hall of Fame"));
}

} // namespace

void Form5::RecordAttempt()
{
    const QString accuracy = arrange::FormatAccuracyText(round.AccuracyPercent());
    // For a countdown, "Timed Out" is shown only when the round timed out and is not yet recorded;
    // otherwise the time remaining is shown. A count-up timer that never ran shows "Timer Not
    // Used".
    if (clock.countsDown())
        TimeText = TimedOut == 1 && RoundRecorded == 0 ? QStringLiteral("Timed Out")
                                                       : clock.display() + QStringLiteral(" Remaining");
    else
        TimeText = clock.anyTime() ? clock.display() : QStringLiteral("Timer Not Used");
    report.addRow({QString::number(AttemptNumber), QString::number(ListSize()), QString::number(round.MoveCount()),
                   accuracy, TimeText});
    EnterHallOfFame();
    // The hall-of-fame input box is modal, and the window may be closed during it.
    if (!isLoaded())
        return;
    FocusStartButton();
}

void Form5::EnterHallOfFame()
{
    // Only a count-up timer with TimerOption 2, in a round that did not time out, can earn a
    // place.
    if (TimerOption != 2 || clock.countsDown() || TimedOut == 1)
        return;
    // The accuracy is read back from the column text, so 99 enters as 100, just as the report
    // shows it.
    const int accuracy = int(rt::Val(arrange::FormatAccuracyText(round.AccuracyPercent())));
    // A round finished before the clock's first tick took no time: its place is not a free one.
    const QString time = clock.display().isEmpty() ? QStringLiteral("0:00") : clock.display();
    const int place = fame.placeFor(accuracy, time);
    if (place < 0)
        return;
    svc::sound().beep();
    QString answer;
    // Cancelling the box enters nothing.
    if (!svc::dialogs().inputBox(arrange::hallOfFamePrompt(), arrange::HallOfFameTitle, QString(), &answer))
        return;
    const QString name = arrange::cleanTypedName(answer, arrange::HallOfFameNameLength);
    // Nothing is saved if the name cleans to empty or the window closed while the box was open.
    if (name.isEmpty() || !isLoaded())
        return;
    fame.insert(place, {arrange::fameDate(svc::clock().now().date()), name, arrange::fameAccuracyText(accuracy), time});
    saveHallOfFame(fame, Z.ActivityMode);
}

void Form5::ToggleReportMenuCheck()
{
    menus.setChecked(QStringLiteral("mORep"), !menus.isChecked(QStringLiteral("mORep")));
}

void Form5::ShowPerformanceReport()
{
    // A visible Command9 means the hall view was showing, so the panel is put back to the report
    // view first.
    if (!Command9->isHidden()) {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
    }
    Grid1->clearRows();
    const QStringList headers = {QStringLiteral("Attempt No."), QStringLiteral("No. of Names"),
                                 QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time")};
    for (int c = 0; c < 5; ++c) {
        Grid1->setTextMatrix(0, c, headers.at(c));
        Grid1->setColumnAlignment(c, Qt::AlignCenter);
    }
    // At least ten data rows keep the grid full. With 3 rows made, the grid has 11 rows and 8 of
    // them are empty.
    Grid1->setRows(1 + qMax(10, report.rowCount()));
    sizeGridRows();
    Grid1->fitColumns({0.185, 0.185, 0.185, 0.185});
    for (int n = 1; n <= report.rowCount(); ++n) {
        const QStringList row = report.row(n);
        for (int c = 0; c < 5; ++c)
            Grid1->setTextMatrix(n, c, row.value(c));
    }
    Grid1->selectRowAt(-1);
}

void Form5::sizeGridRows()
{
    // The header takes a little more than a tenth of the grid, each row a tenth.
    const int h = Grid1->viewport()->height() + Grid1->frameWidth() * 2;
    // The font height plus 4 is the least any row gets. For example, h = 400 gives a header of 44
    // and rows of 34.
    Grid1->setRowHeight(0, qMax(Grid1->fontMetrics().height() + 4, int(h * 0.11)));
    for (int r = 1; r < Grid1->rows(); ++r)
        Grid1->setRowHeight(r, qMax(Grid1->fontMetrics().height() + 4, int(h * 0.085)));
}

// Without a first entry nothing is drawn and the grid keeps the report.
void Form5::ShowHallOfFame()
{
    if (fame.entry(0).name.isEmpty())
        return;
    Grid1->clearRows();
    Grid1->setRows(11);
    sizeGridRows();
    // The date needs more room than a count, the rank less.
    Grid1->fitColumns({0.26, 0.13, 0.22, 0.17});
    const QStringList headers = {QStringLiteral("Date"), QStringLiteral("Ranking"), QStringLiteral("Name"),
                                 QStringLiteral("Accuracy"), QStringLiteral("Time")};
    for (int c = 0; c < 5; ++c)
        Grid1->setTextMatrix(0, c, headers.at(c));
    int row = 1;
    for (int i = 0; i < arrange::HallOfFamePlaces; ++i) {
        const arrange::FameEntry &e = fame.entry(i);
        if (e.date.isEmpty())
            continue;
        // Places with no date are skipped. The ranking still comes from the place index, so it
        // stays true when a place is empty.
        const QStringList cells = {e.date, QString::number(i + 1), e.name, e.accuracy, e.time};
        for (int c = 0; c < 5; ++c)
            Grid1->setTextMatrix(row, c, cells.at(c));
        ++row;
    }
}

void Form5::Command1_Click()
{
    if (Command1->isHidden())
        return;
    ToggleReportMenuCheck();
    setCancelButton(Command5);
    // The intro panel is hidden so the report panel is not covered by it.
    if (!Panel3D22->isHidden())
        HideIntroPicture();
    Panel3D17->show();
    Panel3D17->raise();
    ShowPerformanceReport();
    // The hall view is offered only when there is a first entry.
    Command8->setEnabled(!fame.entry(0).name.isEmpty());
    setCheckEnabled(false);
    // View Presidents stays off while the report is open. Command5_Click turns it back on, but
    // only for the presidents.
    menus.setEnabled(QStringLiteral("mOV"), false);
    Command5->setFocus();
}

void Form5::mORep_Click()
{
    if (!Panel3D17->isHidden())
        Command5_Click();
    else
        Command1_Click();
}

void Form5::Command5_Click()
{
    ToggleReportMenuCheck();
    setCancelButton(Command3);
    Panel3D17->hide();
    // The caption shows which view was open. The report view is put back so that the next opening
    // starts there.
    if (Panel3D17->caption() == QLatin1String("Hall of Fame (Top 10)")) {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
    }
    if (Z.ActivityMode == zelm::PresidentsList)
        menus.setEnabled(QStringLiteral("mOV"), true);
    PictureViewState = 0;
    Command2->setEnabled(true);
    Command2->setFocus();
}

void Form5::Command8_Click()
{
    if (Panel3D17->caption() != QLatin1String("Hall of Fame (Top 10)")) {
        Panel3D17->setCaption(QStringLiteral("Hall of Fame (Top 10)"));
        Command8->setText(QStringLiteral("&View Perf Rept"));
        Command9->show();
        ShowHallOfFame();
    } else {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
        ShowPerformanceReport();
    }
    Command5->setFocus();
}

void Form5::Command9_Click()
{
    svc::sound().beep();
    const int answer = svc::dialogs().msgBox(QStringLiteral("Do you Really Want to Delete") + CR
                                                 + QStringLiteral("All Hall of Fame Entries!"),
                                             svc::Critical | svc::YesNo | svc::DefaultButton2, QStringLiteral("Hall of Fame Entries"));
    // The window may close during the modal box.
    if (!isLoaded())
        return;
    if (answer == svc::AnswerYes) {
        fame.clear();
        saveHallOfFame(fame, Z.ActivityMode);
        // Because Command9 is visible here, ShowPerformanceReport also puts back the report
        // caption and button text and hides Command9.
        ShowPerformanceReport();
        Command8->setEnabled(false);
    }
    Command5->setFocus();
}
