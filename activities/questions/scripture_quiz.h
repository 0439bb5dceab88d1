// The play of the scripture quiz without its window: the level and book of each question, the
// draw from the book banks, grading, points, total points and the percentage for one player,
// and the points and turns of two to four players.
#pragma once

#include "activities/questions/question_bank.h"

#include <QString>
#include <array>
#include <functional>

namespace svc {
class Random;
}

namespace questions {

// The display code of a self-graded question the player has said Yes or No to.
constexpr int JudgedCode = 500;

// The header's name of a book 1 to 4; empty for any other number.
QString bookTitle(int book);
// "10 Point Question" .. "40 Point Question" for levels 1 to 4; empty otherwise.
QString levelCaption(int level);
// What the all-shown notice names when `level` of `book` starts over: the book quizzes name the
// point value, the Standard Works the book as well.
QString allShownKind(int scriptureBook, int book, int level);

class ScriptureQuiz {
public:
    // ---- options ----
    // ResetPlayers' values: one player, no scores, multiple choice, until a wrong answer.
    void applyDefaultOptions();
    // The number of players, index 0 to 3: clears every score and gives the turn to player 1.
    void choosePlayers(int index);
    // 0 "Until Wrong Ans.", 1 "Next Player".
    void chooseTurnRule(int index);
    // 0 "Multiple Choice", 1 "None" (self-graded); the question on show is withdrawn.
    void setSelfGraded(int index);
    // Index 0 to 3: the 10 to 40 point level; 4: the computer draws the level for each question.
    void setLevel(int index);
    // Everything back to 0 and empty, as the window's reset leaves it.
    void clear();

    // ---- drawing a question ----
    using Banks = std::array<QuestionBank *, 4>; // by book 1 to 4
    struct Draw {
        bool ok = false;
        int book = 0; // the book the question came from
    };
    // Start/Next's draw: for the Standard Works a book is drawn, for "Computer Generated" a
    // level, then a question of that book and level is picked and prepared; a question the
    // self-graded mode refuses is replaced by another draw. `beforePick` is told the book just
    // before each pick (the all-shown notice names it), `allShown` the book and level whose
    // cycle starts over. Gives up (ok false) when the book and level chosen can never give a
    // question to ask, or after a bounded number of draws.
    Draw drawQuestion(int scriptureBook, const Banks &banks, svc::Random &random,
                      const std::function<void(int book)> &beforePick,
                      const std::function<void(int book, int level)> &allShown);

    // A discussion scripture as the question on show: always at the 20 point level, its
    // reference the correct answer. DisplayCode is RefusedCode when the self-graded mode cannot
    // ask it.
    void setDiscussionQuestion(const QuestionRecord &record, svc::Random &random);

    // ---- answering ----
    struct Outcome {
        bool right = false;
        int answeringPlayer = 1;
        bool turnPassed = false;
        // One player: the first graded answers (total points at most 40 before this question)
        // bring the total and percentage into view.
        bool showsTotals = false;
    };
    // Grades a multiple-choice answer: right exactly when box `box` (0 to 3) holds the correct
    // answer. Adds the points, passes the turn, keeps the totals.
    Outcome answer(int box);
    // Yes (true) or No to a revealed self-graded question. False when the question was already
    // judged (nothing changes).
    bool judge(bool yes, Outcome *outcome);

    // ---- state ----
    int PlayerCount = 1;
    int CurrentPlayer = 1;
    std::array<qint64, 4> PlayerPoints{};
    qint64 EarnedPoints = 0;
    qint64 TotalPoints = 0;
    int PercentCorrect = 0;
    int QuestionLevel = 0;
    int ComputerGeneratedLevel = 0;
    int QuestionPoints = 0;
    QString LevelText;
    int StandardWorksBook = 0;
    int SelfGradedMode = 0;
    int PlayerOption = 0;
    int QuestionShown = 0;
    int QuestionAnswered = 0;
    int DisplayCode = 0;
    PreparedQuestion current;

    // Draws Start/Next makes at most before it gives up, beyond what the banks hold.
    static constexpr int ExtraDraws = 64;

private:
    void advanceTurn();
    void addToTotals(Outcome *outcome);
    bool canAsk(const QuestionBank *bank, int level) const;
};

} // namespace questions
