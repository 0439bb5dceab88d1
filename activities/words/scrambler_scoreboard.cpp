// Scores, turns and accuracy of the word scrambler's players.
#include "activities/words/scrambler_scoreboard.h"

#include "platform/basic/basic.h"

#include <QtGlobal>

namespace scrambler {

int Scoreboard::PlayerScore(int player) const
{
    // Player numbers are 1-based while scores_ is 0-based, so player 1 reads scores_[0]; a number
    // outside 1 to MaxPlayers, such as 0 or 5, gives 0 instead of reading past the array.
    return player >= 1 && player <= MaxPlayers ? scores_[player - 1] : 0;
}

void Scoreboard::resetToStart()
{
    *this = Scoreboard();
}

void Scoreboard::SetPlayers(int index)
{
    // The combo index is 0-based, so index 2 means 3 players; qBound keeps the count in
    // 1..MaxPlayers, so index -1 gives 1 player and index 9 gives 4.
    playerCount_ = qBound(1, index + 1, MaxPlayers);
    scores_.fill(0);
    possiblePoints_ = 0;
    currentPlayer_ = 1;
}

void Scoreboard::SetPlayerOption(int index)
{
    // Any index other than NextPlayer, including out-of-range ones, falls back to UntilWrong.
    playerOption_ = index == NextPlayer ? NextPlayer : UntilWrong;
}

int Scoreboard::award(int attempt)
{
    // Every attempt number other than 1 earns the second-attempt points, so attempt 3 also earns
    // 3.
    const int points = attempt == 1 ? PointsFirstAttempt : PointsSecondAttempt;
    if (currentPlayer_ >= 1 && currentPlayer_ <= MaxPlayers)
        scores_[currentPlayer_ - 1] += points;
    return points;
}

std::optional<int> Scoreboard::Accuracy() const
{
    if (playerCount_ != 1 || possiblePoints_ <= 0)
        return std::nullopt;
    // Only player 1's score counts, as accuracy exists for one player only: 8 points of 10
    // possible gives percent(8, 10).
    return rt::percent(scores_[0], possiblePoints_);
}

bool Scoreboard::PassTurn()
{
    if (playerCount_ <= 1)
        return false;
    // Wraps after the last player: with 3 players, player 3 passes to player 1.
    currentPlayer_ = currentPlayer_ >= playerCount_ ? 1 : currentPlayer_ + 1;
    return true;
}

} // namespace scrambler
