// The church history window: the year quiz, in which the user sets the year of each event of the
// timeline and Check grades it, and the review, which steps through the events with their years
// and answers. Both show each event's picture beside it.
#pragma once

#include "activities/history/timeline_file.h"
#include "activities/history/year_quiz.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"

#include <QPointer>

#include <array>

class QScrollBar;

namespace history {

// What the church history window knows of its timeline and its quiz: all of it goes back to these
// start values at once when the window resets, so nothing is carried from one load to the next.
struct ChurchHistoryState {
    QList<history::TimelineRecord> timeline; // the records that read, in the file's order
    QList<int> QuestionOrder;                // events numbered from 1 in timeline, position 1 at index 0
    qint16 QuestionPosition = 0;
    qint16 CurrentYear = 0;
    qint16 DigitEntryState = 0;
    history::Tally Answers;
    history::ScoreDisplay scores;
    qint16 PreviousScore = 0;
    qint16 DisplaySetting = 0;
    QString CurrentPictureCode;
};

} // namespace history

class Form8a : public frame::ActivityWindow, public history::ChurchHistoryState {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form8a)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // Controls.
    QPointer<QFrame> Panel3D14;                          // the frame's main panel
    QPointer<controls::Panel3D> Panel3D2;                // the event whose year is asked
    std::array<QPointer<controls::Panel3D>, 2> Panel3D1; // 0 the year set, 1 more about the event
    QPointer<controls::Panel3D> Panel3D3;                // holds the year buttons
    std::array<QPointer<controls::CommandButton>, 4> Command3; // year down 1, up 1, down 5, up 5
    std::array<QPointer<QFrame>, 2> Line1; // dividers between the year buttons
    QPointer<controls::Panel3D> Panel3D5;                // holds the year scroll bar
    QPointer<QScrollBar> HScroll1;                       // the year, from the first year to the last
    QPointer<controls::Panel3D> Panel3D4;                // holds Check
    QPointer<controls::CommandButton> Command3D6;         // Check: grades the year set
    QPointer<controls::Panel3D> Panel3D18;               // holds Start / Next, Exit and the Displays frame
    QPointer<controls::CommandButton> Command1;          // Start / Next
    QPointer<controls::CommandButton> Command2;          // Exit
    QPointer<controls::Frame3D> Frame1;                  // "&Displays"
    std::array<QPointer<controls::OptionButton>, 2> Option3D1; // pictures Off, On
    QPointer<controls::CommandButton> Command5;          // Picture: the event's picture in the viewer
    QPointer<controls::Panel3D> Panel3D7;                // holds the four count panels
    QPointer<controls::Panel3D> Panel3D10;               // count: correct
    QPointer<controls::Panel3D> Panel3D11;               // count: within one year
    QPointer<controls::Panel3D> Panel3D12;               // count: within two years
    QPointer<controls::Panel3D> Panel3D13;               // count: wrong
    QPointer<controls::Panel3D> Panel3D16;               // holds the four percentage bars
    std::array<QPointer<controls::PercentBar>, 4> Panel3D17; // the counts as percentages, in that order
    std::array<QPointer<QLabel>, 4> barLabels; // Label1, Label3, Label4, Label2
    QPointer<controls::Panel3D> Panel3D6;                // holds the score gauge and the rating
    QPointer<controls::Gauge> Gauge1;                    // the score
    QPointer<controls::Panel3D> Panel3D8;                // the score as a percentage, on the gauge
    QPointer<controls::Panel3D> Panel3D19;               // the rating of the score
    QPointer<controls::Panel3D> Panel3D20;               // the picture frame
    QPointer<controls::Panel3D> Panel3D21;               // "No Picture Currently Available"
    QPointer<controls::Panel3D> Panel3D22;               // "Picture Area", then "Loading Picture"
    QPointer<controls::Panel3D> Image1;                  // the event's picture; a click opens the viewer

    // Handlers.
    void startNext();
    void check();
    void yearButton(int index);
    void scrollChanged(int value);
    void typedKey(QWidget *control, int key, Qt::KeyboardModifiers mods);
    void SetPictureDisplay(int setting);
    void Option3D1_Click(int index);
    void displayMenu(int index);
    void ShowPictureViewer();
    void Command5_Click();
    void WarnClickNext();
    void FocusStartButton();
    void FocusCheckButton();

    // The event shown now, and its record number in the file (none and 0 before the first Start).
    int currentRecord() const;
    const history::TimelineRecord *currentEvent() const;
    bool graded() const;

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void readAhead() override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    // The window's own state back to its start values, at every load and unload; the frame's
    // menus stay.
    void resetState();
    void beforeExitUnload() override;
    void afterElasticResize() override;
    QAbstractButton *startButton() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form8a();
    void showYear();
    void SetFeedbackColor(int color, int panel);
    void ShowCountPanel(history::Verdict verdict, int color);
    void UpdatePercentBars();
    void AnimateScoreGauge();
    void ApplyReviewLayout();
    void applyReviewControls();
    void LoadEventPicture();
    void buildOrder();
    void setCheckCommands(bool on);
    void setPictureCommands(bool on);
    bool settingScroll_ = false;
};
