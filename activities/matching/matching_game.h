// The rules of the matching game, apart from its window: the board of face-down boxes, the
// content of a game and its deal, the turns of one to four players, the exchange of a failed
// pair, the scores, the winner, the one-player accuracy and the performance report.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace svc {
class Random;
}

namespace matching {

constexpr int MaxBoxes = 36;
constexpr int MaxPlayers = 4;
constexpr int PictureCount = 50;
// The report keeps the one-player games 1 to 49 of one opening of the window.
constexpr int ReportCapacity = 49;

enum class Source { FamilyNames = 1, Computer = 2, Pictures = 3 };
enum class Exchange { None = 1, Sometimes = 2, Always = 3 };

// 10 pairs on 20 boxes at level 1, otherwise 18 pairs on 36 boxes.
int pairCount(int vintrelLevel);
// The face-down caption of a box: "&A" to "&Z" for boxes 0 to 25, "&1" to "&9", then "&0".
QString boxCaption(int box);
// The text between the k-th and the (k+1)-th "*" of a content string, for k = 1 to count; an
// item the string does not hold is empty.
QStringList splitContent(const QString &content, int count);
// A built-in list's number, 1 to 9, drawn from one random value.
int pickWordListNumber(svc::Random &random);
// `pairs` distinct picture numbers from 1 to 50 in drawing order, in the content form.
QString drawPictureNumbers(int pairs, svc::Random &random);
// Deals every item into two boxes: the hidden items of boxes 0 to 2 x items - 1. The generator
// is seeded from the clock first. Each redraw of a taken box is bounded: after many misses the
// next free box along is taken, so a poor generator cannot hang the deal.
QStringList deal(const QStringList &items, svc::Random &random);
// Whether a failed pair exchanges its items; Sometimes seeds the generator and takes one draw in
// four.
bool drawExchange(Exchange mode, svc::Random &random);

// Accuracy while a one-player game runs: tries / pairs while the tries are fewer than the pairs,
// pairs / tries once they are more; -1 when there is nothing to show yet.
int liveAccuracy(int pairs, int tries);
// The accuracy of a finished one-player game, Int((pairs / tries + 0.005) x 100); 0 without tries.
int finalAccuracy(int pairs, int tries);
// " 100", "   83": the digits after one blank, two more blanks below 100.
QString AccuracyText(int percent);
// The result line of a game of two to four players.
QString resultText(int players, const std::array<int, MaxPlayers> &scores);

// The performance report of one-player games, as its rows are kept and shown.
struct ReportRow {
    QString attempt;  // "1"
    QString tries;    // " 12"
    QString accuracy; // "   83%"
};

class Report {
public:
    // Records the game of that attempt number; from attempt 50 on nothing is recorded.
    void record(int attempt, const QString &triesCaption, int accuracy);
    // Rows 1, 2, ... up to the first attempt not recorded.
    QList<ReportRow> rows() const;
    void clear() { rows_ = {}; }

private:
    std::array<ReportRow, ReportCapacity + 1> rows_{};
};

// One click on a box, as the turn answers it.
enum class ClickKind {
    Ignored,  // no game, a box outside the board, or a pair still being decided
    Refused,  // a matched box or the box already open: a beep and "Select"
    FirstBox, // the turn's first box is open: "Again"
    Match,    // the second box matches and the game goes on
    GameOver, // the match that ends the game
    NoMatch,  // the second box differs: the pair is being decided until finishFailedPair
};

struct ClickResult {
    ClickKind kind = ClickKind::Ignored;
    int box = -1;
};

// The board and the turns of one game.
class Game {
public:
    enum State : qint16 { FaceDown = 0, Matched = 9 };

    // Starts a game on dealt boxes (2 x pairs of them) for 1 to 4 players.
    void start(const QStringList &boxContents, int players);
    // Ends a game without a result (the window closes).
    void abandon();

    ClickResult click(int box);
    // Closes the failed pair, exchanging its items first when asked, and passes the turn on.
    void finishFailedPair(bool exchange);

    bool running() const { return running_; }
    bool deciding() const { return deciding_; }
    int pairs() const { return pairs_; }
    int boxCount() const { return 2 * pairs_; }
    int players() const { return players_; }
    int playerInTurn() const { return current_; }
    int pairsFound() const { return found_; }
    bool selectAgain() const { return selectAgain_; }
    int openCount() const { return openCount_; }
    int lastBox() const { return lastBox_; } // 99: none
    std::array<int, 2> turnBoxes() const { return turn_; }
    // Entry n - 1: the pairs of player n; in a one-player game entry 0 counts the tries.
    const std::array<int, MaxPlayers> &scores() const { return scores_; }
    int tries() const { return players_ == 1 ? scores_[0] : 0; }
    QString content(int box) const;
    bool isMatched(int box) const;
    bool isOpen(int box) const;

private:
    QStringList content_;
    std::array<qint16, MaxBoxes> state_{};
    std::array<bool, MaxBoxes> open_{};
    std::array<int, MaxPlayers> scores_{};
    std::array<int, 2> turn_{};
    int pairs_ = 0;
    int players_ = 1;
    int current_ = 1;
    int found_ = 0;
    int openCount_ = 0;
    int lastBox_ = 99;
    bool selectAgain_ = false;
    bool running_ = false;
    bool deciding_ = false;
};

} // namespace matching
