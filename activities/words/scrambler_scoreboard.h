// The word scrambler's players: one to four players' scores, whose turn it is, the player
// option (Until Wrong or Next Player) and the one-player accuracy.
#pragma once

#include <array>
#include <optional>

namespace scrambler {

constexpr int MaxPlayers = 4;
constexpr int PointsFirstAttempt = 5;
constexpr int PointsSecondAttempt = 3;

enum PlayerOptionValue : int { UntilWrong = 0, NextPlayer = 1 };

class Scoreboard {
public:
    int PlayerCount() const { return playerCount_; }
    int CurrentPlayer() const { return currentPlayer_; }
    int PlayerOption() const { return playerOption_; }
    int PossiblePoints() const { return possiblePoints_; }
    // Score of player 1 to 4; 0 for any other number.
    int PlayerScore(int player) const;

    void resetToStart();

    // Index 0 to 3 for one to four players: every score cleared, player 1 on turn.
    void SetPlayers(int index);
    // Index 0 Until Wrong, 1 Next Player.
    void SetPlayerOption(int index);

    // A word is started: 5 more points could have been won.
    void wordStarted() { possiblePoints_ += PointsFirstAttempt; }
    // Adds the points of a word found at the given attempt (1 or 2) to the current player;
    // returns the points won.
    int award(int attempt);
    // The one-player accuracy bar: the score as a rounded percentage of the possible points;
    // nothing with more than one player or before any word.
    std::optional<int> Accuracy() const;

    // Passes the turn to the next player (after the last comes player 1); with one player
    // nothing changes. True when the turn moved.
    bool PassTurn();

private:
    int playerCount_ = 0;
    int currentPlayer_ = 0;
    int playerOption_ = UntilWrong;
    int possiblePoints_ = 0;
    std::array<int, MaxPlayers> scores_{};
};

} // namespace scrambler
