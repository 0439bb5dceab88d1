// The quiz tic-tac-toe window: two players, X and O, claim the squares of a 3 x 3 board by
// answering a question of each square's topic. One window design in two profiles: the gospel
// game (TicTacFrm) and the general-knowledge game (Form9). The play itself is
// questions::TicTacBoard; the questions come from the four topic banks of the profile.
#pragma once

#include "activities/questions/question_bank.h"
#include "activities/questions/tictac_board.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"

#include <QPointer>
#include <array>

class QLabel;

// What sets the two tic-tac-toe windows apart beyond their frame rows.
struct TicTacToeProfile {
    const frame::WindowRow &(*row)();
    std::array<const char *, questions::TicTacTopics> topics; // square captions of topics 1 to 5
    const questions::BankLayout &(*bank)(int topic);         // the bank of topics 1 to 4
    double revealPoints;  // the reveal panel's design size
    bool revealGrows;     // the reveal panel's text grows to 18 points with the first revealed answer
};

const TicTacToeProfile &gospelTicTacToeProfile();
const TicTacToeProfile &knowledgeTicTacToeProfile();

// The tic-tac-toe window's choices and the state of its open question: all of it goes back to
// these start values at once when the window resets, so nothing is carried from one load to the
// next.
struct TicTacToeState {
    qint16 SelfGradedMode = 0;
    qint16 QuestionLevel = 0;
    qint16 ComputerSelectsLevel = 0;
    qint16 ComputerTopic = 0;
    qint16 QuestionShown = 0;
    qint16 QuestionAnswered = 0;
    int DisplayCode = 0;
};

class TicTacToeWindow : public frame::ActivityWindow, public TicTacToeState {
    Q_OBJECT
public:
    const TicTacToeProfile &profile() const { return profile_; }
    // The square caption of topic 1 to 5 in this window.
    QString topicText(int topic) const;

    // ---- controls ----
    QPointer<QFrame> SSPanel5;                                 // activity panel (the frame's main panel)
    QPointer<controls::Panel3D> Panel3D1;                      // board panel
    std::array<QPointer<controls::Panel3D>, 9> SSPanel1;       // the squares, row by row
    QPointer<controls::Panel3D> SSPanel2;                      // whose turn, or the result
    QPointer<controls::Panel3D> SSPanel3;                      // wins
    std::array<QPointer<QLabel>, 3> Label3;                    // "X", "O", "Cat"
    std::array<QPointer<QLabel>, 3> Label1;                    // their scores
    QPointer<controls::Panel3D> Panel3D5;                      // result of an answer
    QPointer<controls::CommandButton> Command2;                // Start
    QPointer<controls::CommandButton> Command1;                // Exit; takes the answer keys
    QPointer<controls::Panel3D> Panel3D3;                      // question panel
    QPointer<QLabel> Label2;                                   // a long question
    QPointer<controls::Panel3D> Panel3D7;                      // reveal panel (self-judged)
    std::array<QPointer<controls::Panel3D>, 4> Panel3D4;       // answer boxes A to D
    std::array<QPointer<controls::CommandButton>, 2> Command4; // Yes, No
    QPointer<controls::Panel3D> Panel3D12;
    QPointer<controls::Frame3D> Frame3D3;                      // question difficulty
    std::array<QPointer<controls::OptionButton>, 2> Option3D3;
    QPointer<controls::Panel3D> Panel3D13;
    QPointer<controls::Frame3D> Frame3D1;                      // question level
    std::array<QPointer<controls::OptionButton>, 5> Option3D1;
    QPointer<controls::Panel3D> SSPanel4;
    QPointer<controls::Frame3D> SSFrame1;                      // question topics
    std::array<QPointer<controls::OptionButton>, 2> Option3D2;
    QPointer<controls::Frame3D> Frame1;                        // hidden: the window's default colour

    // ---- window-level state ----
    const questions::TicTacBoard &board() const { return board_; }
    const questions::QuestionBank &bank(int topic) const { return banks_.at(qBound(1, topic, 4) - 1); }
    const questions::PreparedQuestion &currentQuestion() const { return current_; }
    qint16 AnswerAttempts = 0;
    // Whether an answer box holds its correct-answer mark.
    bool correctMark(int box) const;

    // ---- handlers ----
    void SSPanel1_Click(int index);  // open a square's question
    void Command2_Click();           // Start
    void Panel3D4_Click(int index);  // answer box, also the keys A to D
    void AnswerChoice(int index);
    void Panel3D7_Click();           // reveal a self-judged answer
    void Command4_Click(int index);  // 0 Yes, 1 No
    void Option3D1_Click(int index); // level
    void Option3D2_Click(int index); // topics once or between players
    void Option3D3_Click(int index); // difficulty

    // ---- procedures ----
    void DealTopics();
    void WarnClickToContinue();
    void WarnSelectYesNo();
    void SetDifficultyFrameEnabled(bool enabled);
    void ResetQuestionOptions();
    void ResetFormState();

    QList<QWidget *> colorPanels(int slot) const override;
    void readAhead() override;

protected:
    explicit TicTacToeWindow(const TicTacToeProfile &profile);

    void createContent(QFrame *panel) override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    QAbstractButton *startButton() const override;
    void afterElasticResize() override;

private:
    // The answer boxes' size, in twips.
    static constexpr double BoxWidth = 4320;
    static constexpr double BoxHeight = 745;
    // The smallest size the options under the board are shown in, in points.
    static constexpr double MinOptionPoints = 7;

    void createCommands();
    bool loadBanks();
    void showSquare(int index);
    void showBoard();
    void showTurn();
    void showScores();
    void showQuestion();
    void lockOptions(bool locked);
    void afterJudgement(const questions::TicTacBoard::Outcome &outcome);
    void setRevealFont(double points);
    void fitOptionCaptions();

    const TicTacToeProfile &profile_;
    questions::TicTacBoard board_;
    questions::PreparedQuestion current_;
    std::array<questions::QuestionBank, 4> banks_;
};
