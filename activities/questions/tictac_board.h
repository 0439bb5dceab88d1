// The play of quiz tic-tac-toe without its window: nine squares, each showing a question topic
// until a player claims it with a right answer; the dealing of topics, whose turn it is, the win
// and cat's-game checks and the tally of games. Also the draw of a square's question from the
// four topic banks.
#pragma once

#include "activities/questions/question_bank.h"

#include <QString>
#include <array>
#include <functional>

namespace svc {
class Random;
}

namespace questions {

enum class Mark { None, X, O };
enum class GameResult { None, XWins, OWins, Cat };
// How a square is lit: as dealt, open (its question on show), in the winning row, or after a
// cat's game.
enum class SquareLight { Plain, Open, Winning, Cat };

// Topics 1 to 4 draw from their own bank; topic 5 lets the computer choose one of them anew for
// every question.
constexpr int TicTacTopics = 5;
constexpr int ComputerChoosesTopic = 5;
constexpr int SquareCount = 9;

struct Square {
    int topic = 0; // 0 until the first deal
    Mark mark = Mark::None;
    bool pending = false; // its question waits for an answer
    bool answered = false; // its question has been judged at least once (the edge stays raised)
    SquareLight light = SquareLight::Plain;

    bool claimed() const { return mark != Mark::None; }
};

class TicTacBoard {
public:
    // What stands in the way of opening a square: the game is over (or not begun), or the square
    // is taken, or the open question still waits for its answer.
    enum class Refusal { None, ClickStart, ClickTopic };

    // A fresh window: no game yet, scores 0.
    void reset();

    // Start: X begins, unless X won the last game; every square is cleared and dealt.
    void start(svc::Random &random);
    // Gives every unclaimed square a random topic, each topic at most twice in one deal.
    void deal(svc::Random &random);

    Refusal refusal(int index) const;
    // Opens square `index` for its question (check refusal first).
    void open(int index);
    // The open question could not be shown: the square is as it was, the turn stays.
    void withdraw();

    struct Outcome {
        bool claimed = false;
        GameResult result = GameResult::None; // a win or a cat's game this answer made
        std::array<int, 3> line{-1, -1, -1};  // the winning row
    };
    // The open square's question has been judged: a right answer claims it for the player to
    // move; either way the turn passes; after a claim the win check runs.
    Outcome judge(bool right);

    // ---- state ----
    bool inGame() const { return inGame_; }
    bool begun() const { return begun_; }
    Mark toMove() const { return toMove_; }
    GameResult result() const { return result_; }
    int claimedSquares() const { return claimed_; }
    int currentSquare() const { return current_; }
    const Square &square(int index) const { return squares_.at(qBound(0, index, SquareCount - 1)); }
    // Wins of X, of O, and cat's games while the window stays open.
    int score(GameResult result) const;

    // What the turn and result panel reads: empty before the first game.
    QString turnCaption() const;

    // Redraws of one square's topic before the deal takes the first topic still free.
    static constexpr int DealRedraws = 64;

private:
    GameResult checkForWin(std::array<int, 3> *line);

    std::array<Square, SquareCount> squares_{};
    bool inGame_ = false;
    bool begun_ = false;
    Mark toMove_ = Mark::X;
    GameResult result_ = GameResult::None;
    int claimed_ = 0;
    int current_ = 0;
    std::array<int, 3> scores_{};
};

// The draw of a square's question from the four topic banks (by topic 1 to 4).
struct TicTacDraw {
    bool ok = false;
    int topic = 0;         // the bank the question came from
    int drawnTopic = 0;    // the topic drawn for a "computer chooses" square, else 0
    int level = 0;
    PreparedQuestion question;
};

// Draws a question for a square of topic `squareTopic`: a "computer chooses" square draws its
// topic, "computer selects" draws the level (into `questionLevel`), then a question of that
// topic and level is picked and prepared. A question the self-graded mode refuses is replaced by
// another draw. Gives up (ok false) when the topic and level can never give a question to ask,
// or after a bounded number of draws. `allShown` is told the level whose cycle starts over.
TicTacDraw drawSquareQuestion(int squareTopic, int *questionLevel, bool computerSelectsLevel, bool selfGraded,
                              const std::array<QuestionBank *, 4> &banks, svc::Random &random,
                              const std::function<void(int level)> &allShown);

// Whether the bank's level holds a question the mode can ask.
bool canAskLevel(const QuestionBank *bank, int level, bool selfGraded);

} // namespace questions
