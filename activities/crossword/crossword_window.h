// The crossword puzzles: a puzzle on any subject (built in) or on gospel subjects (puzzle files)
// drawn without repeats, its grid and clue lists, word entry with a few word helps, the check
// with its gauges and the give-up that shows every word.
#pragma once

#include "activities/crossword/crossword_board.h"
#include "activities/crossword/crossword_draw.h"
#include "activities/crossword/crossword_puzzle.h"
#include "activities/crossword/crossword_views.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"
#include "platform/forms/life.h"

#include <QPointer>
#include <array>

class QLabel;
class QListWidget;

namespace crossword {

// What the crossword window knows of the puzzle being played, its entry and its check: all of it
// goes back to these start values at once when the window resets, so nothing is carried from one
// puzzle to the next. A load sets the grid's size, the play state and the word helps again.
struct PuzzleState {
    qint16 PuzzleLevel = 0;
    qint16 GridColumns = 0;
    qint16 LastCellIndex = 0;
    qint16 PuzzleNumber = 0;
    QString PuzzleFileName;
    qint16 WordHelpAllowance = 0;
    qint16 WordHelpsLeft = 0;
    // PlayState: a puzzle in play; none in play (a click on the grid or the lists only warns); or
    // the puzzle given up, until the Start/Next button gets the focus.
    static constexpr qint16 PuzzleInPlay = 0, NoPuzzleInPlay = 1, PuzzleGivenUp = 2;
    qint16 PlayState = PuzzleInPlay;
    qint16 ActiveList = 0;
    qint16 SelectedEntry = 0; // 1-based
    qint16 SelectedList = 0;
    // CheckState: no puzzle started since the window loaded (the check does nothing), a puzzle
    // started, or the result lines of an unsolved check on show.
    static constexpr qint16 NothingToCheck = 0, PuzzleStarted = 1, ResultsShown = 9;
    qint16 CheckState = NothingToCheck;
    qint16 DownListIndex = 0;
    qint16 AcrossListIndex = 0;
    QString SelectedAnswer;
    QString TypedWord;
    qint16 TypedLength = 0;
    qint16 PendingKey = 0;
    qint16 StartDownList = 0;
    qint16 ViewingAllWords = 0;
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 BlankCount = 0;
    CheckResult lastCheck;
    Puzzle puzzle;
};

} // namespace crossword

class Form25 : public frame::ActivityWindow, public crossword::PuzzleState {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form25)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    using Panel = controls::Panel3D;
    using CommandButton = controls::CommandButton;

    // Controls.
    QPointer<QFrame> SSPanel1;                  // the frame's main panel
    QPointer<Panel> Panel3D1;                   // holds everything below
    std::array<QPointer<Panel>, 2> Panel3D7;    // (1) the board frame; the board is Board1
    QPointer<crossword::GridView> Board1;       // the cells (Panel3D7(0) of the design)
    QPointer<QLabel> Label2;                    // the blue backing behind the cells
    QPointer<Panel> Panel3D27;                  // over the board when a puzzle is all correct
    QPointer<crossword::FaceView> Face1;        // the smiling face on it
    std::array<QPointer<QLabel>, 6> Label1;     // 0 "Across", 1 "Down"; 3, 4 the word-help panel's texts
    QPointer<Panel> Panel3D2;                   // the clue strip
    QPointer<crossword::EntryBox> Command3D1;   // the entry box after the clue: the word typed
    QPointer<QLabel> Label5;                    // hidden: a copy of the clue line
    QPointer<QLabel> Label9;                    // the selected clue
    std::array<QPointer<Panel>, 7> Panel3D3;    // 0 the right-hand column, 2, 3 the clue lists,
                                                // 1, 4, 5, 6 the choice panel's buttons
    QPointer<QListWidget> List1;                // the Across clues
    QPointer<QListWidget> List2;                // the Down clues
    QPointer<Panel> Panel3D11;                  // holds the subjects frame
    QPointer<controls::Frame3D> Frame3D1;       // "&Puzzle Subjects"
    std::array<QPointer<controls::OptionButton>, 2> Option3D1; // Gospel Related, Puzzles on Any Subject
    QPointer<Panel> Panel3D4;                   // holds the level frame
    QPointer<controls::Frame3D> Frame1;         // "Puzzle &Level"
    std::array<QPointer<controls::OptionButton>, 2> Option3D2; // Level 1, Level 2
    QPointer<Panel> Panel3D12;                  // the information panel: what to do next, the clue chosen
    QPointer<Panel> Panel3D19;                  // result line: "Correct = n"
    QPointer<Panel> Panel3D20;                  // result line: "Wrong = n", or "Puzzle Is Correct"
    QPointer<Panel> Panel3D21;                  // result line: "Blank = n", or "Very Well Done"
    std::array<QPointer<controls::PercentBar>, 3> Panel3D15; // gauges: correct, wrong, blank
    QPointer<Panel> Panel3D8;                   // holds Check, Word Help Op, Start and Exit
    // Command1 Start / Next, 2 Exit, 3 Check, 4 Word Help Op / Word Help; the choice panel's
    // 5 Use Puzzle, 6 Next Puzzle, 10 Word Help Opt, 11 Exit Activity; the allowance panel's
    // 7 OK, 8 Increase, 9 Decrease.
    QPointer<CommandButton> Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
        Command9, Command10, Command11;
    QPointer<Panel> Panel3D16;                  // the choice panel, in the right-hand column's place
    QPointer<Panel> Panel3D23;                  // the word-help allowance panel, in the same place
    QPointer<Panel> Panel3D24;                  // the allowance, 0 to 6

    // The grid.
    crossword::Board board;
    crossword::DrawCycle cycle;
    crossword::CellChooser chooser;

    // Window state (the subject chosen outlives a reset).
    qint16 PuzzleSubject = 1;

    // Flow (Start, choice, allowance, end of a puzzle).
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void EndPuzzleControls();
    void WarnUseButtons();
    void LayoutGrid(int level);
    // Draws and shows a new puzzle; false when no puzzle file of the level could be read.
    bool NewPuzzle();

    // Selection and entry.
    void cellClick(int cell);
    void SelectWordAtCell(int cell);
    void List1_Click();
    void List2_Click();
    void TypeKey(int code, bool fromList = false);
    void Command3D1_Click();
    void CommitEntryToGrid();
    void HighlightSelectedWord();
    void HideResults();
    void wordHelp();

    // Check and give-up.
    void Command3_Click();
    void mOEnd_Click();

    QString infoText() const;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    QAbstractButton *startButton() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form25();

    void resetPuzzleVariables();
    void gotFocus(QObject *control);
    void List1_GotFocus();
    void List2_GotFocus();
    void listKey(int list, int code);
    void moveClue(int step);
    void FocusEntryBox();
    void SetResultPanelsVisible(bool visible);
    void DeselectClueLists();
    void ShowPuzzleChoicePanel();
    void ClearTabStops();
    void SetPlayTabStops();
    void SetStartTabStops();
    void SetSubject(int index);
    void ToggleWordHelpOptionCheck();
    void openAllowancePanel(bool fromOptionButton);
    void idleAfterLoadingError();
    void fillLists();
    void listClick(int list);
    void setInfo(const QString &text);
    void focusTo(QWidget *w);
    void focusBack(QWidget *w);
    void sendKey(int key);
    void refreshBoard();

    bool listClicking_ = false;
    // While the give-up runs, the key strokes the window sends wait for its end; a confirmed
    // give-up drops every stroke sent before it (the generation they were sent in is over).
    int strokesHeld_ = 0;
    QList<int> heldStrokes_;
    int strokeGeneration_ = 0;
};
