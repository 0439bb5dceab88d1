// The Articles of Faith window: rebuilding an article from shuffled word boxes in one panel or
// from a lower panel into an upper one, or typing its blanked words back (Word Entry), with a
// timer, a performance report and a hall of fame. The rules live in articles_texts.h,
// articles_play.h and articles_hall_of_fame.h; this class binds them to the controls.
#pragma once

#include "activities/arrange/articles_play.h"
#include "activities/arrange/articles_texts.h"
#include "activities/arrange/performance_report.h"
#include "frame/activity_window.h"
#include "platform/controls/grid.h"
#include "platform/controls/panels.h"

#include <QFrame>
#include <QPointer>
#include <array>

class QTimer;

namespace articles {

// A word box: a label showing a group of words, with its console colours and a tag.
class WordBox : public QLabel {
    Q_OBJECT
public:
    WordBox(const QString &name, QWidget *parent);
    int back() const { return back_; }
    int fore() const { return fore_; }
    void setBack(int consoleColor);
    void setFore(int consoleColor);
    QString tag;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setColors(int back, int fore);
    int back_ = 15;
    int fore_ = 0;
};

} // namespace articles

class Form64 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form64)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    static constexpr int BoxSlots = 67; // boxes 0 to 65 carry words; 66 is a spare kept hidden

    // ---- controls ----
    QPointer<QFrame> SSPanel1;
    QPointer<controls::Panel3D> Panel3D19, Panel3D1, Panel3D20, Panel3D2;
    using WordBoxes = std::array<QPointer<articles::WordBox>, BoxSlots>;
    WordBoxes Label1, Label2;
    QPointer<controls::Panel3D> Panel3D10, Panel3D23;          // held word, hint
    QPointer<controls::Panel3D> Panel3D11, Panel3D13;          // "# Moves" and the count
    QPointer<controls::Panel3D> Panel3D14;                     // "Accuracy" / "# Errors"
    QPointer<controls::PercentBar> Panel3D15;                  // accuracy bar or error count
    QPointer<controls::Panel3D> Panel3D16, Panel3D17, Panel3D18; // Correct, Wrong, Blank
    QPointer<controls::Panel3D> Panel3D3;                      // the button panel
    QPointer<controls::Frame3D> Frame3D1, Frame3D2, Frame3D3;  // Timer, Words, Mode
    std::array<QPointer<controls::OptionButton>, 2> Option3D1;
    std::array<QPointer<controls::OptionButton>, 4> Option3D2;
    std::array<QPointer<controls::OptionButton>, 2> Option3D3;
    QPointer<controls::PercentBar> Panel3D5;                   // time display
    QPointer<QLabel> Label7;
    QPointer<controls::CommandButton> Command1, Command2, Command3, Command5;
    // Display Option panel.
    QPointer<controls::Panel3D> Panel3D25, Panel3D26;
    QPointer<controls::Frame3D> Frame1;
    std::array<QPointer<controls::OptionButton>, 3> Option3D4;
    QPointer<controls::CommandButton> Command6, Command7, Command8;
    // Word Entry keyboard and View Errors.
    QPointer<controls::Panel3D> Panel3D6, Panel3D7;
    std::array<QPointer<controls::CommandButton>, 34> Command13;
    QPointer<controls::CommandButton> Command14, Command15, Command16, Command17, Command18, Command19;
    QPointer<controls::Grid> Grid2;
    // Performance report and hall of fame.
    QPointer<controls::Panel3D> Panel3D12;
    QPointer<controls::Grid> Grid1;
    QPointer<controls::CommandButton> Command4, Command9, Command10;
    QPointer<QTimer> Timer1;

    // ---- window state ----
    qint16 WordsPerBox = 3;
    qint16 DragMode = 1;
    qint16 TimerOption = 1;
    qint16 AskTimerSeconds = 0;
    double TwoPanelHeight = 0, OnePanelHeight = 0;
    qint16 ErrorsHidden = 0;
    articles::ArticleChooser chooser;
    qint16 BoxCount = 0;
    QStringList CorrectWords, ShuffledWords;
    articles::MoveCounter moves;
    qint16 WrongCount = 0, BlankCount = 0, RoundState = 0, RoundRevealed = 0;
    qint16 DragSource = 0, DragIndex = 0, ButtonHeld = 0;
    QString SavedHeldText;
    qint16 HeldTextSaved = 0, HeldTextColor = 0;
    articles::RoundTimer timer;
    QString TimeText, TimerSecondsText;
    qint16 TimeUp = 0;
    qint16 HallOfFameRecord = 0;
    // Word Entry.
    qint16 LengthOption = 0;
    QList<int> EntryFlags;
    qint16 EntryBoxCount = 0, CurrentEntryBox = 0, ErrorCount = 0, SpaceKeyPressed = 0;
    // Report.
    arrange::PerformanceReport ReportRows{100}; // the last round kept is the hundredth
    QString ResultTimeText, ResultAccuracyText;

    int MoveCount() const { return moves.MoveCount(); }
    int Accuracy() const { return moves.Accuracy(); }

    // ---- handlers and procedures ----
    void StartNextEnd();
    void CheckContinueReport();
    void Timer1_Timer();
    void Label1_Click(int index);
    void Label2_Click(int index);
    void Label1_MouseDown(int index, Qt::MouseButton button);
    void Label2_MouseDown(int index, Qt::MouseButton button);
    void Label1_DragDrop(int index);
    void Label2_DragDrop();
    void Panel3D1_DragDrop();
    void Panel3D2_DragDrop();
    void CancelUpperDrag();
    void CancelLowerDrag();
    void CancelDrags();
    void selectOnePanel();
    void selectTwoPanels();
    void chooseLengthOption(int which); // 0 to 5, in menu order
    void SelectTimerOption(int index);
    void SelectWordsPerBox(int index);
    void SelectMoveMode(int mode);
    void SelectDisplayOption(int index);
    void toggleDisplayOptionPanel();
    void closeDisplayOptionPanel();
    void increaseArticle();
    void decreaseArticle();
    void TypeLetter(int index);
    void MapWordEntryKey(int keyCode, int shift);
    void EraseLastLetter();
    void ClearWord();
    void PreviousEntryBox();
    void nextEntryBoxClick();
    // The entry box that typing goes to: the current one, while a round is in play and the box
    // takes letters; null otherwise.
    articles::WordBox *entryBoxInPlay() const;
    void FillErrorsGrid();
    void closeErrorsPanel();
    void toggleShowErrors();
    void ShowHallOfFame();
    void DeleteHallOfFame();
    void CloseReportPanel();
    void FocusStartButton();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    void afterElasticResize() override;
    QAbstractButton *startButton() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form64();
    void createCommands();
    void createKeyboard();
    void createReportPanel();
    void createDisplayPanel();
    void ResetFormState();
    void ResetForGameOption();
    void LayoutGameOption();
    void ShowErrorCounter();
    void MeasurePanelHeights();
    void ShowDirections();
    void ShowStartMenu();
    void EnableRoundMenus(bool on);
    void EnableRoundOptions(bool on);
    void ClearGameOptionChecks();
    void ShowCheckCounters(bool shown);
    void ShowHeldHint();
    void HideHeldHint();
    void HideWordBoxes();
    void ResetRoundControls();
    void ClearEntryTags();
    void ClearUpperHighlights();
    void ClearLowerHighlights();
    void UnhighlightEntryBoxes();
    // Moves the words that stand in their right box elsewhere, in the upper or the lower boxes.
    void displaceCorrectWords(const WordBoxes &boxes);
    void StartRound();
    void endRound();
    void layoutBoxes();
    void LayoutWordEntry();
    void HighlightFirstEntryBox();
    void NextEntryBox();
    void CheckArticle(bool endMode);
    void CountMove(int box);
    void UndoMove();
    void WarnContinue();
    void WarnNext();
    void WarnCloseViewErrors();
    void RecordPerformanceRow();
    void CheckHallOfFame();
    void ShowPerformanceReport();
    void fitReportColumns();
    void ToggleReportMenuCheck();
    bool EnterWordEntryMode();
    bool flashBox(articles::WordBox *box, int widen);
    void setHeld(const QString &text);
    void applyPanelHeights();
    void placeBox(articles::WordBox *box, double left, double top, double width, double height);
    void selectOptionFlagged(controls::OptionButton *button);
    void showAccuracy();
    bool roundOver() const { return RoundState == articles::RoundReported || RoundRevealed == 1; }
    bool continuePending() const;
    bool timeStopped() const { return timer.reachedZero(); }
    void endDrag();
    QWidget *dropTargetAt(const QPoint &globalPos) const;

    bool upperBoxesTall_ = false; // the upper container covers the lower one
    QPointer<QWidget> pressedBox_;
};
