/*
 * Implements the matching game's rules with no widgets: helpers choose content, deal each item
 * into two random boxes and compute accuracy and results, a Report keeps one-player rows, and a
 * Game judges clicks. The window starts a Game on dealt boxes and passes each box click to click;
 * after a NoMatch answer it must call finishFailedPair before any further click is accepted. In a
 * one-player game the single score counts every completed pair attempt, matched or not, and the
 * accuracy functions take it as the tries.
 */
#include "activities/matching/matching_game.h"

#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/services/services.h"

#include <cmath>

namespace matching {

namespace {

// Draws left for a taken box or number before the next free one along is taken instead.
constexpr int RedrawLimit = 1000;

// Int(n x r + 1) in single precision, as the deal computes it: 1 to n.
int drawOneToN(int n, svc::Random &random)
{
    // If rounding lifts the single-precision value to n + 1 for a draw close to 1, qBound brings
    // it back to n, so the result stays within 1 to n.
    const float r = random.next();
    const float value = float(n) * r + 1.0f;
    int b = int(std::floor(value));
    return qBound(1, b, n);
}

// A free box: drawn, drawn again while taken, and after the limit the next free one along.
int drawFreeBox(int n, std::array<bool, MaxBoxes> &taken, svc::Random &random)
{
    int b = 0;
    for (int attempt = 0; attempt < RedrawLimit; ++attempt) {
        b = drawOneToN(n, random);
        // Draws 1 to n map onto boxes 0 to n - 1 by turning n into 0, so box 0 is as likely as any
        // other.
        if (b == n)
            b = 0;
        if (!taken[std::size_t(b)])
            return b;
    }
    // After RedrawLimit misses the search walks forward from the last draw, wrapping at n; -1
    // comes back only when all n boxes are taken.
    for (int step = 0; step < n; ++step) {
        const int candidate = (b + step) % n;
        if (!taken[std::size_t(candidate)])
            return candidate;
    }
    return -1;
}

} // namespace

int pairCount(int vintrelLevel) { return vintrelLevel == zelm::VintrelLevelOne ? 10 : 18; }

QString boxCaption(int box)
{
    if (box < 0 || box >= MaxBoxes)
        return QString();
    if (box < 26)
        return QStringLiteral("&") + QChar(u'A' + box);
    // Boxes 26 to 35 get digits: 26 gives (26 - 25) % 10 = 1, 34 gives 9 and 35 gives 0.
    return QStringLiteral("&") + QString::number((box - 25) % 10);
}

QStringList splitContent(const QString &content, int count)
{
    // "*a*b*" splits into "", "a", "b", "" and with count 3 yields "a", "b" and ""; without the
    // closing asterisk, "*a*b" yields "a" and an empty second item.
    const QStringList parts = content.split(QLatin1Char('*'));
    QStringList items;
    // parts[0] lies before the first asterisk; item k lies between asterisks k and k + 1, so
    // it needs asterisk k + 1 to be there (parts has k + 1 entries past it).
    for (int k = 1; k <= count; ++k)
        items << (k + 1 < parts.size() ? parts.at(k) : QString());
    return items;
}

int pickWordListNumber(svc::Random &random)
{
    // Values in [0, 1) give 1 to 9; qBound catches a value of exactly 1.
    const int k = int(std::floor(double(random.next()) * 9.0 + 1.0));
    return qBound(1, k, 9);
}

QString drawPictureNumbers(int pairs, svc::Random &random)
{
    std::array<bool, PictureCount + 1> taken{};
    QString content = QStringLiteral("*");
    // At most 50 numbers are drawn, so the walk below finds a free one whenever it runs; two pairs
    // might give "*17*4*".
    for (int i = 0; i < pairs && i < PictureCount; ++i) {
        int n = 0;
        int attempt = 0;
        do {
            n = qBound(1, int(std::floor(double(random.next()) * PictureCount + 1.0)), PictureCount);
        } while (taken[std::size_t(n)] && ++attempt < RedrawLimit);
        while (taken[std::size_t(n)])
            n = n % PictureCount + 1;
        taken[std::size_t(n)] = true;
        content += QString::number(n) + QLatin1Char('*');
    }
    return content;
}

QStringList deal(const QStringList &items, svc::Random &random)
{
    // Items past the eighteenth are left out: 20 items deal 18 pairs on 36 boxes, 10 items 10
    // pairs on 20 boxes.
    const int pairs = int(qMin<qsizetype>(items.size(), MaxBoxes / 2));
    const int n = 2 * pairs;
    random.reseed();
    std::array<bool, MaxBoxes> taken{};
    QStringList boxes;
    for (int i = 0; i < n; ++i)
        boxes << QString();
    // Item k goes into two distinct free boxes; equal items, such as two empty family names, make
    // four boxes that all match one another.
    for (int k = 0; k < pairs; ++k) {
        for (int copy = 0; copy < 2; ++copy) {
            const int b = drawFreeBox(n, taken, random);
            if (b < 0)
                continue; // cannot happen: 2 x (pairs - k) boxes are still free
            taken[std::size_t(b)] = true;
            boxes[b] = items.at(k);
        }
    }
    return boxes;
}

bool drawExchange(Exchange mode, svc::Random &random)
{
    switch (mode) {
    case Exchange::None:
        return false;
    case Exchange::Always:
        return true;
    case Exchange::Sometimes:
        break;
    }
    random.reseed();
    // d runs from 1 to 4 and only 2 exchanges, one draw in four.
    const int d = int(std::floor(double(random.next()) * 4.0 + 1.0));
    return d == 2;
}

int liveAccuracy(int pairs, int tries)
{
    if (tries <= 0 || pairs <= 0)
        return -1;
    // Adding 0.005 before scaling turns the truncation into rounding to the nearest percent: 10
    // pairs in 12 tries give floor(83.83) = 83, while 10 pairs in 3 tries give 333, so the ratio
    // is inverted to floor(30.5) = 30.
    int a = int(std::floor((double(pairs) / tries + 0.005) * 100.0));
    if (a > 100)
        a = int(std::floor((double(tries) / pairs + 0.005) * 100.0));
    return a;
}

int finalAccuracy(int pairs, int tries)
{
    if (tries <= 0)
        return 0;
    // 10 pairs in 12 tries give 83; at the end of a one-player game tries is at least pairs, as
    // every match also counts as a try.
    return int(std::floor((double(pairs) / tries + 0.005) * 100.0));
}

QString AccuracyText(int percent)
{
    // 83 becomes "   83" and 100 becomes " 100"; a single digit such as 5 also gets three blanks.
    QString text = QStringLiteral(" ") + QString::number(percent);
    if (percent < 100)
        text.prepend(QStringLiteral("  "));
    return text;
}

QString resultText(int players, const std::array<int, MaxPlayers> &s)
{
    if (players == 2) {
        if (s[0] < s[1])
            return QStringLiteral("Player 2 Wins");
        if (s[0] > s[1])
            return QStringLiteral("Player 1 Wins");
        return QStringLiteral("It's a Tie");
    }
    // One player, or more than MaxPlayers, yields an empty line.
    if (players < 2 || players > MaxPlayers)
        return QString();
    // Only a strict maximum wins; the highest numbered player is asked first.
    for (int p = players; p >= 1; --p) {
        // Three players scoring 2, 2 and 1: no player is strictly above every other, so the result
        // is "There's a Tie".
        bool greatest = true;
        for (int q = 1; q <= players; ++q)
            if (q != p && s[std::size_t(p - 1)] <= s[std::size_t(q - 1)])
                greatest = false;
        if (greatest)
            return QStringLiteral("Player %1 Wins").arg(p);
    }
    return QStringLiteral("There's a Tie");
}

void Report::record(int attempt, const QString &triesCaption, int accuracy)
{
    // Attempts outside 1 to 49 are dropped; recording an attempt number again overwrites its row.
    if (attempt < 1 || attempt > ReportCapacity)
        return;
    rows_[std::size_t(attempt)] = {QString::number(attempt), triesCaption, AccuracyText(accuracy) + QLatin1Char('%')};
}

QList<ReportRow> Report::rows() const
{
    QList<ReportRow> out;
    // Slot 0 is never used; listing stops at the first slot without an attempt, so rows after a
    // gap are not returned.
    for (int r = 1; r <= ReportCapacity && !rows_[std::size_t(r)].attempt.isEmpty(); ++r)
        out << rows_[std::size_t(r)];
    return out;
}

// ---- the game -------------------------------------------------------------------------------

void Game::start(const QStringList &boxContents, int players)
{
    // An odd count drops the last box, and more than 36 are cut to 36; zero pairs leaves the game
    // not running.
    pairs_ = int(qMin<qsizetype>(boxContents.size(), MaxBoxes) / 2);
    content_ = boxContents.mid(0, 2 * pairs_);
    state_ = {};
    open_ = {};
    scores_ = {};
    turn_ = {};
    players_ = qBound(1, players, MaxPlayers);
    current_ = 1;
    found_ = 0;
    openCount_ = 0;
    // 99 marks that no box of this turn is open, as lastBox reports.
    lastBox_ = 99;
    selectAgain_ = false;
    deciding_ = false;
    running_ = pairs_ > 0;
}

void Game::abandon()
{
    running_ = false;
    deciding_ = false;
}

QString Game::content(int box) const { return box >= 0 && box < content_.size() ? content_.at(box) : QString(); }
bool Game::isMatched(int box) const { return box >= 0 && box < MaxBoxes && state_[std::size_t(box)] == Matched; }
bool Game::isOpen(int box) const { return box >= 0 && box < MaxBoxes && open_[std::size_t(box)]; }

ClickResult Game::click(int box)
{
    ClickResult result;
    result.box = box;
    if (!running_ || deciding_ || box < 0 || box >= boxCount())
        return result;
    // Refusing lastBox_ stops a turn's first box from being clicked again as its second.
    if (state_[std::size_t(box)] == Matched || box == lastBox_) {
        result.kind = ClickKind::Refused;
        return result;
    }
    // openCount_ is 0 for the first box and 1 for the second, so turn_[0] and turn_[1] hold the
    // pair.
    turn_[std::size_t(openCount_)] = box;
    open_[std::size_t(box)] = true;
    lastBox_ = box;
    if (openCount_ != 1) {
        openCount_ = 1;
        result.kind = ClickKind::FirstBox;
        return result;
    }
    // The pair is judged on the items as they were opened, exactly, letter case counting.
    if (content(turn_[1]) == content(turn_[0])) {
        for (int b : turn_) {
            state_[std::size_t(b)] = Matched;
            open_[std::size_t(b)] = false;
        }
        openCount_ = 0;
        lastBox_ = 99;
        // In a one-player game this same entry also counts the tries, so a match adds a try just
        // as the failure branch below does.
        ++scores_[std::size_t(current_ - 1)];
        ++found_;
        if (found_ >= pairs_) {
            running_ = false;
            result.kind = ClickKind::GameOver;
            return result;
        }
        // The same player keeps the turn after a match.
        selectAgain_ = true;
        result.kind = ClickKind::Match;
        return result;
    }
    // A failed try counts at once; the turn passes when the pair has been shown and closed.
    openCount_ = 0;
    lastBox_ = 99;
    if (players_ == 1)
        ++scores_[0];
    selectAgain_ = false;
    // While deciding_ is set, click ignores every box until finishFailedPair.
    deciding_ = true;
    result.kind = ClickKind::NoMatch;
    return result;
}

void Game::finishFailedPair(bool exchange)
{
    if (!deciding_)
        return;
    deciding_ = false;
    const int a = turn_[0];
    const int b = turn_[1];
    // The exchange swaps the two items, so each box now hides the other's item; the bounds check
    // keeps indexes inside the dealt content.
    if (exchange && a >= 0 && b >= 0 && a < content_.size() && b < content_.size())
        content_.swapItemsAt(a, b);
    open_[std::size_t(a)] = false;
    open_[std::size_t(b)] = false;
    state_[std::size_t(a)] = FaceDown;
    state_[std::size_t(b)] = FaceDown;
    // turn_ is cleared here, so callers must read turnBoxes before calling.
    turn_ = {};
    // click cleared selectAgain_ on the failed pair, so with two or more players the turn moves
    // on, wrapping from the last player back to player 1.
    if (players_ > 1 && !selectAgain_) {
        ++current_;
        if (current_ > players_)
            current_ = 1;
    }
}

} // namespace matching
