// The scripture question window: quizzes on the Standard Works or one book of scripture for one
// to four players, answered by answer box, by key or by the players' own judgement. The play
// itself is questions::ScriptureQuiz; the questions come from the book banks.
#pragma once

#include "activities/questions/question_bank.h"
#include "activities/questions/scripture_quiz.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"

#include <QPointer>
#include <array>

class QLabel;
class QPushButton;

class Form9a : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form9a)

public:
    // ---- controls ----
    QPointer<QFrame> Panel3D1;                // the activity panel (the frame's main panel)
    QPointer<controls::Panel3D> Panel3D2;     // header: the book
    QPointer<controls::Panel3D> Panel3D3;     // question panel
    QPointer<QLabel> Label2;                  // the question
    std::array<QPointer<controls::Panel3D>, 4> Panel3D4; // answer boxes A to D
    QPointer<controls::Panel3D> Panel3D5;     // message line
    QPointer<controls::Panel3D> Panel3D7;     // answer panel (self-graded)
    QPointer<controls::CommandButton> Command3;               // Start/Next
    std::array<QPointer<controls::CommandButton>, 2> Command4; // Yes, No
    QPointer<controls::CommandButton> Command1;               // Exit
    QPointer<QPushButton> Command2;           // off the visible area: holds the focus
    QPointer<controls::Panel3D> Panel3D10;    // player and score panels
    std::array<QPointer<controls::Panel3D>, 4> Panel3D6;
    std::array<QPointer<QLabel>, 4> Label1;
    QPointer<controls::PercentBar> Panel3D15; // one player's percentage
    QPointer<controls::Panel3D> Panel3D11;    // players and player option
    QPointer<controls::Frame3D> Frame3D2;
    std::array<QPointer<controls::OptionButton>, 4> Option3D2;
    QPointer<controls::Frame3D> Frame3D6;
    std::array<QPointer<controls::OptionButton>, 2> Option3D6;
    QPointer<controls::Panel3D> Panel3D12;    // question difficulty
    QPointer<controls::Frame3D> Frame3D3;
    std::array<QPointer<controls::OptionButton>, 2> Option3D3;
    QPointer<controls::Panel3D> Panel3D13;    // question level (or discussion number)
    QPointer<controls::Frame3D> Frame3D1;
    std::array<QPointer<controls::OptionButton>, 5> Option3D1;
    QPointer<controls::Frame3D> Frame3D4;     // discussion number, in discussion modes
    QPointer<controls::Panel3D> Panel3D14;    // discussion principles, in the review
    QPointer<controls::Frame3D> Frame1;       // hidden: the inner panels' colour
    QPointer<QLabel> Label3;                  // hidden: the "Default" panel colour

    // ---- window-level state ----
    const questions::ScriptureQuiz &quiz() const { return quiz_; }
    const questions::QuestionBank &bank(int book) const { return banks_.at(qBound(1, book, 4) - 1); }
    qint16 DiscussionHeaderShown = 0;
    qint16 PlaceholdersShown = 0;

    // ---- handlers ----
    void Command3_Click();          // Start/Next
    void AnswerChoice(int index);   // box or key A to D (0 to 3)
    void Command4_Click(int index); // 0 Yes, 1 No
    void Panel3D7_Click();          // reveal a self-graded answer
    void Option3D2_Click(int index); // players
    void Option3D6_Click(int index); // player option
    void Option3D3_Click(int index); // question difficulty
    void Option3D1_Click(int index); // question level

    // ---- procedures ----
    void ResetPlayers();
    void EnableOptionFrames(bool enabled);
    void UncheckPlayerMenus();
    void UncheckLevelMenus();
    void FocusStartButton();
    void WarnClickNext();
    void WarnSelectYesNo();
    void ResetFormState();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetFormState() override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    QAbstractButton *startButton() const override;

private:
    Form9a();

    void createCommands();
    // Selects an option button from code and runs its click, as a click on it does.
    void selectOption(int group, int index);
    bool loadBooks();
    void showQuestion();
    void showScores(const questions::ScriptureQuiz::Outcome &outcome);
    void markTurn();
    void unlockOptions();
    void restoreReady();
    void paintBox(int box, rt::ColorNum back, rt::ColorNum fore, bool underline);
    void setPlayerLabel(int player);

    questions::ScriptureQuiz quiz_;
    quint64 life_ = 0; // one more at every load
    std::array<questions::QuestionBank, 4> banks_;
};
