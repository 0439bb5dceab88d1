// Quiz tic-tac-toe's board: dealing, turns, claims, the win check and the tally; and the draw of
// a square's question.
#include "activities/questions/tictac_board.h"

#include "platform/services/services.h"

namespace questions {

namespace {

// The lines through a square, in the order they are tested: its column, its row, then both
// diagonals whatever the square.
std::array<std::array<int, 3>, 4> linesThrough(int square)
{
    // Example: square 5 gives c = 2 and r = 3, so the lines are the column {2, 5, 8}, the row {3,
    // 4, 5} and the two diagonals.
    const int c = square % 3;
    const int r = 3 * (square / 3);
    return {{{c, c + 3, c + 6}, {r, r + 1, r + 2}, {0, 4, 8}, {2, 4, 6}}};
}

// Draws a question and prepares it beyond what the banks hold before giving up.
constexpr int ExtraDraws = 64;

} // namespace

// Assigning a default-built board clears the tally and the last result as well as the squares.
void TicTacBoard::reset() { *this = TicTacBoard(); }

void TicTacBoard::start(svc::Random &random)
{
    // The result of the last game decides who begins: O only after X has won.
    toMove_ = result_ == GameResult::XWins ? Mark::O : Mark::X;
    result_ = GameResult::None;
    // The lights are not cleared here; the deal below sets every square Plain.
    for (Square &s : squares_) {
        s.topic = 0;
        s.mark = Mark::None;
        s.pending = false;
    }
    inGame_ = true;
    begun_ = true;
    claimed_ = 0;
    deal(random);
}

// Claimed squares keep their topic and light and do not count toward any topic's cap of two, so a
// later deal re-deals only the open squares.
void TicTacBoard::deal(svc::Random &random)
{
    std::array<int, TicTacTopics + 1> dealt{};
    for (Square &s : squares_) {
        if (s.claimed())
            continue;
        int n = drawIndex(TicTacTopics, random);
        for (int tries = 0; dealt[n] >= 2 && tries < DealRedraws; ++tries)
            n = drawIndex(TicTacTopics, random);
        // A generator that keeps landing on full topics cannot hold the deal up: nine squares
        // never fill five topics of two.
        for (int t = 1; dealt[n] >= 2 && t <= TicTacTopics; ++t)
            n = t;
        ++dealt[n];
        s.topic = n;
        s.light = SquareLight::Plain;
    }
}

TicTacBoard::Refusal TicTacBoard::refusal(int index) const
{
    // Outside a game, every click gets ClickStart before the square itself is looked at.
    if (!inGame_)
        return Refusal::ClickStart;
    // A square is refused while the current square's question is still open, so only one question
    // is outstanding at a time.
    if (index < 0 || index >= SquareCount || squares_[index].claimed() || squares_[current_].pending)
        return Refusal::ClickTopic;
    return Refusal::None;
}

void TicTacBoard::open(int index)
{
    if (refusal(index) != Refusal::None)
        return;
    // The withdraw, judge and win check that follow all act on current_, so it is set here.
    current_ = index;
    squares_[index].pending = true;
    squares_[index].light = SquareLight::Open;
}

void TicTacBoard::withdraw()
{
    Square &s = squares_[current_];
    s.pending = false;
    // Only an Open light is put back, so Winning or Cat lights survive a withdrawal.
    if (s.light == SquareLight::Open)
        s.light = SquareLight::Plain;
}

TicTacBoard::Outcome TicTacBoard::judge(bool right)
{
    Outcome outcome;
    Square &s = squares_[current_];
    // A second judgement of the same question finds pending already false and returns the empty
    // outcome.
    if (!inGame_ || !s.pending)
        return outcome;
    s.pending = false;
    s.answered = true;
    s.light = SquareLight::Plain;
    if (right) {
        s.mark = toMove_;
        ++claimed_;
        outcome.claimed = true;
    }
    // The turn passes whether the answer was right or wrong, so after a win toMove_ names the
    // loser; start reads result_ instead.
    toMove_ = toMove_ == Mark::X ? Mark::O : Mark::X;
    // Only a newly claimed square can complete a line, so a wrong answer skips the check.
    if (right)
        outcome.result = checkForWin(&outcome.line);
    return outcome;
}

GameResult TicTacBoard::checkForWin(std::array<int, 3> *line)
{
    for (const auto &l : linesThrough(current_)) {
        const Mark m = squares_[l[0]].mark;
        if (m == Mark::None || squares_[l[1]].mark != m || squares_[l[2]].mark != m)
            continue;
        for (int i : l)
            squares_[i].light = SquareLight::Winning;
        *line = l;
        result_ = m == Mark::X ? GameResult::XWins : GameResult::OWins;
        ++scores_[m == Mark::X ? 0 : 1];
        inGame_ = false;
        return result_;
    }
    // A draw needs all nine squares claimed; wrong answers claim nothing, so a draw waits until
    // every square has been won.
    if (claimed_ < SquareCount)
        return GameResult::None;
    for (Square &s : squares_)
        s.light = SquareLight::Cat;
    result_ = GameResult::Cat;
    ++scores_[2];
    inGame_ = false;
    return result_;
}

int TicTacBoard::score(GameResult result) const
{
    switch (result) {
    case GameResult::XWins: return scores_[0];
    case GameResult::OWins: return scores_[1];
    case GameResult::Cat: return scores_[2];
    default: return 0;
    }
}

QString TicTacBoard::turnCaption() const
{
    // A finished game's result takes precedence over the turn, and before the first start the
    // caption is empty.
    switch (result_) {
    case GameResult::XWins: return QStringLiteral("Player X Wins This Game!");
    case GameResult::OWins: return QStringLiteral("Player O Wins This Game!");
    case GameResult::Cat: return QStringLiteral("Sorry! The Cat Wins This Game!");
    default: break;
    }
    if (!begun_)
        return QString();
    return toMove_ == Mark::X ? QStringLiteral("Player X Select A Topic") : QStringLiteral("Player O Select A Topic");
}

// ---- the question of a square --------------------------------------------------------------

bool canAskLevel(const QuestionBank *bank, int level, bool selfGraded)
{
    if (!bank)
        return false;
    for (int slot = 1; slot <= bank->questionCount(level); ++slot) {
        const QuestionRecord r = bank->record(level, slot);
        // Self-graded play skips questions whose text starts with '1'.
        if (r.isAskable() && (!selfGraded || !r.question.startsWith(QLatin1Char('1'))))
            return true;
    }
    return false;
}

TicTacDraw drawSquareQuestion(int squareTopic, int *questionLevel, bool computerSelectsLevel, bool selfGraded,
                              const std::array<QuestionBank *, 4> &banks, svc::Random &random,
                              const std::function<void(int level)> &allShown)
{
    TicTacDraw draw;
    int largest = 0;
    for (const QuestionBank *bank : banks) {
        for (int level = 1; bank && level <= 4; ++level)
            largest = qMax(largest, bank->questionCount(level));
    }
    const bool computerTopic = squareTopic == ComputerChoosesTopic;
    const bool randomChoice = computerTopic || computerSelectsLevel;
    // Example: if the largest level holds 50 questions, up to 164 draws are made.
    const int draws = 2 * largest + ExtraDraws;
    for (int n = 0; n < draws; ++n) {
        draw.drawnTopic = computerTopic ? drawIndex(4, random) : 0;
        if (computerSelectsLevel)
            *questionLevel = drawIndex(4, random);
        const int topic = computerTopic ? draw.drawnTopic : squareTopic;
        const int level = *questionLevel;
        QuestionBank *bank = topic >= 1 && topic <= 4 ? banks[topic - 1] : nullptr;
        // A missing bank or a level outside 1 to 4 ends the draw at once, even when the choice is
        // random.
        if (!bank || level < 1 || level > 4)
            return draw;
        if (!canAskLevel(bank, level, selfGraded)) {
            // When both the topic and the level are fixed, a failure returns at once, since a
            // retry would make the same choice again.
            if (randomChoice)
                continue;
            return draw;
        }
        const QuestionBank::Pick pick = bank->pick(level, random, [&] {
            if (allShown)
                allShown(level);
        });
        if (!pick.ok) {
            if (randomChoice)
                continue;
            return draw;
        }
        draw.question = prepareAnswerChoices(pick.record.question, pick.record.answers, selfGraded, random);
        // A refused preparation is retried whether the choice is random or not, until the draw
        // limit is reached.
        if (draw.question.questionCode != RefusedCode) {
            draw.ok = true;
            draw.topic = topic;
            draw.level = level;
            return draw;
        }
    }
    // When nothing is found, ok stays false.
    return draw;
}

} // namespace questions
