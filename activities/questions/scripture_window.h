// The scripture question window: quizzes on the Standard Works or one book of scripture for one
// to four players, answered by answer box, by key or by the players' own judgement, and the
// discussion scriptures activity and review. The play itself is questions::ScriptureQuiz and
// questions::DiscussionScriptures; the questions come from the book and discussion banks.
#pragma once

#include "activities/questions/discussion_scriptures.h"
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
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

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
    std::array<QPointer<controls::OptionButton>, 7> Option3D4; // "One" to "Six", "All"
    QPointer<controls::Panel3D> Panel3D14;    // discussion principles, in the review
    QPointer<controls::Frame3D> Frame3D5;
    std::array<QPointer<controls::OptionButton>, questions::PrincipleSlots> Option3D5;
    QPointer<controls::Frame3D> Frame1;       // hidden: the inner panels' colour
    QPointer<QLabel> Label3;                  // hidden: the "Default" panel colour

    // ---- window-level state ----
    const questions::ScriptureQuiz &quiz() const { return quiz_; }
    const questions::QuestionBank &bank(int book) const { return banks_.at(qBound(1, book, 4) - 1); }
    const questions::DiscussionScriptures &discussions() const { return discussions_; }
    qint16 DiscussionHeaderShown = 0;

    // ---- handlers ----
    void Command3_Click();          // Start/Next
    void AnswerChoice(int index);   // box or key A to D (0 to 3)
    void Command4_Click(int index); // 0 Yes, 1 No
    void Panel3D7_Click();          // reveal a self-graded answer
    void Option3D2_Click(int index); // players
    void Option3D6_Click(int index); // player option
    void Option3D3_Click(int index); // question difficulty
    void Option3D1_Click(int index); // question level
    void Option3D4_Click(int index); // discussion number
    void Option3D5_Click(int index); // discussion principle

    // ---- procedures ----
    void ResetPlayers();
    void EnableOptionFrames(bool enabled);
    void UncheckPlayerMenus();
    void UncheckLevelMenus();
    void UncheckDiscussionMenus();
    void SetPrincipleOptions();
    void ShowDiscussionPlaceholders();
    void HideQuizMenus();
    void FocusStartButton();
    void WarnClickNext();
    void WarnSelectYesNo();
    void ResetFormState();

    QList<QWidget *> colorPanels(int slot) const override;
    void readAhead() override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void afterElasticResize() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    QAbstractButton *startButton() const override;

private:
    // The answer boxes' design size (twips), which the activation places from.
    static constexpr double BoxWidth = 4540;
    static constexpr double BoxHeight = 600;

    Form9a();

    void createCommands();
    // Selects an option button from code and runs its click, as a click on it does.
    void selectOption(int group, int index);
    bool loadBooks();
    void applyDiscussionReviewLayout();
    // Start/Next's draw in the discussion modes; false when nothing could be drawn.
    bool drawDiscussionScripture();
    void showQuestion();
    void showScores(const questions::ScriptureQuiz::Outcome &outcome);
    void markTurn();
    void unlockOptions();
    void restoreReady();
    void paintBox(int box, rt::ColorNum back, rt::ColorNum fore, bool underline);
    void setPlayerLabel(int player);

    // What the discussion steps ask of this window.
    class DiscussionBinding : public questions::DiscussionView {
    public:
        explicit DiscussionBinding(Form9a *w) : w_(w) {}
        void uncheckAllDiscussionMenus() override;
        void checkDiscussionMenu(int k) override;
        void selectDiscussionOption(int k) override;
        void focusDiscussionOption(int k) override;
        void showPrincipleOptions(const std::array<QString, questions::PrincipleSlots> &titles, int marked) override;
        void selectPrincipleOption(int p) override;
        void paintPlaceholders() override;
        void showHeader(const QString &text) override;
        void allShown(int discussion) override;
        bool yield() override;

    private:
        Form9a *w_;
    };

    questions::ScriptureQuiz quiz_;
    std::array<questions::QuestionBank, 4> banks_;
    DiscussionBinding binding_{this};
    questions::DiscussionScriptures discussions_;
};
