// Scores, turns and accuracy of the word scrambler's players.
#include "activities/words/scrambler_scoreboard.h"

#include "platform/basic/basic.h"

#include <QtGlobal>

namespace scrambler {

int Scoreboard::PlayerScore(int player) const
{
    return player >= 1 && player <= MaxPlayers ? m_scores[player - 1] : 0;
}

void Scoreboard::ResetFormState()
{
    *this = Scoreboard();
}

void Scoreboard::SetPlayers(int index)
{
    m_playerCount = qBound(1, index + 1, MaxPlayers);
    m_scores.fill(0);
    m_possiblePoints = 0;
    m_currentPlayer = 1;
}

void Scoreboard::SetPlayerOption(int index)
{
    m_playerOption = index == NextPlayer ? NextPlayer : UntilWrong;
}

int Scoreboard::Award(int attempt)
{
    const int points = attempt == 1 ? PointsFirstAttempt : PointsSecondAttempt;
    if (m_currentPlayer >= 1 && m_currentPlayer <= MaxPlayers)
        m_scores[m_currentPlayer - 1] += points;
    return points;
}

std::optional<int> Scoreboard::Accuracy() const
{
    if (m_playerCount != 1 || m_possiblePoints <= 0)
        return std::nullopt;
    return rt::Percent(m_scores[0], m_possiblePoints);
}

bool Scoreboard::PassTurn()
{
    if (m_playerCount <= 1)
        return false;
    m_currentPlayer = m_currentPlayer >= m_playerCount ? 1 : m_currentPlayer + 1;
    return true;
}

} // namespace scrambler
