// The word scrambler: unscrambling gospel or other words by level, for one to four players.
// The window shows a word with its letters shuffled, takes two attempts at typing it back, and
// keeps the players' scores; the play itself is scrambler::ScramblerGame.
#pragma once

#include "activities/words/scrambler_game.h"
#include "activities/words/scrambler_window_controls.h"
#include "platform/controls/panels.h"
#include "frame/activity_window.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimer;

class Form6 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form6)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // ---- controls ----
    QPointer<QFrame> SSPanel1; // the frame's main panel
    QPointer<controls::Panel3D> Panel3D4;  // the board, holding everything below
    QPointer<controls::Panel3D> Panel3D1;  // the scrambled word
    QPointer<controls::Panel3D> Panel3D2;  // help panel: hints
    QPointer<controls::Panel3D> Panel3D3;  // information panel: prompts and verdicts
    QPointer<controls::Panel3D> Panel3D5;  // control area
    std::array<QPointer<controls::Panel3D>, 5> Panel3D6; // the five groups of the control area, the last the scores
    QPointer<controls::Panel3D> Panel3D7;  // reward picture panel
    std::array<QPointer<controls::Panel3D>, 4> Panel3D8;  // score values
    std::array<QPointer<controls::Panel3D>, 4> Panel3D10; // score boxes
    QPointer<controls::PercentBar> Panel3D13; // countdown bar
    QPointer<controls::Panel3D> Panel3D15; // holds the first attempt's box
    QPointer<controls::Panel3D> Panel3D16; // holds the second attempt's box
    QPointer<controls::Panel3D> Panel3D17; // words used
    QPointer<controls::PercentBar> Panel3D18; // one-player accuracy
    QPointer<controls::Panel3D> Panel3D19; // picture panel
    QPointer<controls::Panel3D> Panel3D20; // "Type=>"
    QPointer<scrambler::AttemptBox> Command3D1; // the first attempt, typed letter by letter
    QPointer<scrambler::AttemptBox> Command3D2; // the second attempt
    QPointer<QPushButton> Command1; // Check
    QPointer<QPushButton> Command2; // Start/Next
    QPointer<QPushButton> Command3; // Exit
    QPointer<QGroupBox> Frame1;     // player option
    std::array<QPointer<QGroupBox>, 3> Frame3D1; // players, timer, difficulty level
    std::array<QPointer<QRadioButton>, 4> Option3D1; // one to four players
    std::array<QPointer<QRadioButton>, 2> Option3D2; // timer off, on
    std::array<QPointer<QRadioButton>, 6> Option3D3; // difficulty levels 1 to 6
    std::array<QPointer<QRadioButton>, 2> Option3D4; // player option: until wrong, next player
    QPointer<QCheckBox> Check3D1; // Help Display
    QPointer<QCheckBox> Check3D2; // View Panels
    QPointer<controls::Gauge> Gauge1; // words used of the level, a half dial
    QPointer<QLabel> Label1; // hidden: the default colour
    QPointer<QLabel> Label2; // words used, in per cent
    QPointer<QLabel> Label3; // seconds left
    QPointer<QLabel> Image1; // reward picture
    QPointer<QTimer> Timer1; // the countdown's second tick

    // ---- window-level state ----
    const scrambler::ScramblerGame &game() const { return game_; }
    qint16 HelpDisplayOn = 0;
    qint16 PanelsHidden = 0;
    qint16 ColorCode = 0;

    // ---- handlers ----
    void Command2_Click();                 // Start/Next
    void Command1_Click();                 // Check
    void Command3D_Click(int box);         // a click on attempt box 1 or 2
    void Command3D_KeyPress(int box, int key);
    void Timer1_Timer();                   // one second of the countdown
    void Check3D1_Click();
    void Check3D2_Click();
    void optionClick(int group, int index); // group 1 to 4: Option3D1 .. Option3D4

    // ---- procedures ----
    void LoadWordFile();
    void UpdateWordsUsedGauge();
    void CheckAnswer();
    void TypeLetter(int key);
    void SetTabStops(bool on);
    void ColorFirstAttempt();
    void ColorSecondAttempt();
    void ColorMessage();
    void FocusStartButton();
    void ResetWordList();
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetDifficultyLevel(int index);
    void SetPlayerOption(int index);
    void ClearPlayerMenuChecks();
    void ClearLevelMenuChecks();
    void LayoutScoreBoxes();
    void ResetFormState();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void readAhead() override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    QAbstractButton *startButton() const override;
    void resetWindowVariables() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form6();

    void createCommands();
    void createLateControls();
    void setSideCheck(bool on);
    // The score boxes where LayoutScoreBoxes puts them, for the players set; nothing else.
    void placeScoreBoxes();
    QRadioButton *optionButton(int group, int index) const;
    // Selects an option button from code; the click this raises (when the choice changes) runs
    // the group's handler once.
    void selectOption(int group, int index);
    // The same, with the option flag set so that the handler does nothing: the caller runs the
    // setter itself. The flag never outlives the selection.
    void selectOptionFlagged(int group, int index);
    void setCheckFromCode(QCheckBox *box, bool on);
    void checkBoxFocusRule();
    void restAttemptBoxes();
    void applyDifficultyLevel(int index);
    void switchWordList(int flag);
    void showCheck(const scrambler::CheckOutcome &check);
    void passTurnShown(int player);
    void stopTimer1();
    void reportLoadFailure();
    void placeTypeMarker(double fraction);
    void setBoxCaption(int box, const QString &text);

    scrambler::ScramblerGame game_;
};
