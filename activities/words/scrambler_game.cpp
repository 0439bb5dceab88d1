// The word scrambler's play: Start/Next, typing, checking, scoring, turns and countdown.
#include "activities/words/scrambler_game.h"

#include "activities/words/scrambler_scramble.h"
#include "platform/services/services.h"

namespace scrambler {

void ScramblerGame::ResetFormState()
{
    m_store.ResetFormState();
    m_countdown.ResetFormState();
    m_scores.ResetFormState();
    m_scrambledWord.clear();
    m_typedText.clear();
    restCaptions();
    m_attemptNumber = 0;
    m_wordInPlay = false;
}

void ScramblerGame::restCaptions()
{
    m_firstBox = FirstAttemptCaption;
    m_secondBox = SecondAttemptCaption;
}

void ScramblerGame::applyDefaults()
{
    ResetFormState();
    SetPlayers(0);
    SetTimerOption(0);
    SetDifficultyLevel(0);
    SetPlayerOption(0);
}

LoadResult ScramblerGame::LoadWordFile()
{
    applyDefaults();
    return m_store.LoadWordFile(m_wordListFlag);
}

LoadResult ScramblerGame::LoadWordBytes(const QByteArray &bytes)
{
    applyDefaults();
    return m_store.LoadWordBytes(bytes);
}

void ScramblerGame::SetPlayers(int index)
{
    m_scores.SetPlayers(index);
    restCaptions();
}

void ScramblerGame::SetTimerOption(int index)
{
    m_countdown.SetTimerOption(index);
}

void ScramblerGame::SetDifficultyLevel(int index)
{
    m_store.SetDifficultyLevel(index);
    restCaptions();
}

void ScramblerGame::SetPlayerOption(int index)
{
    m_scores.SetPlayerOption(index);
}

StartOutcome ScramblerGame::StartWord()
{
    StartOutcome outcome;
    if (m_store.WordLoadFailed()) {
        outcome.loadingError = true;
        return outcome;
    }
    svc::random().reseed();
    outcome.advance = m_store.AdvanceLevel();
    if (m_store.PickScramblerWord() == WordStore::Pick::NoWord) {
        outcome.loadingError = true;
        return outcome;
    }
    m_scores.WordStarted();
    m_firstBox.clear();
    m_secondBox = SecondAttemptCaption;
    m_typedText.clear();
    m_scrambledWord = ScrambleWord(m_store.TargetWord(), svc::random());
    m_attemptNumber = 1;
    m_wordInPlay = true;
    outcome.scrambledWord = m_scrambledWord;
    outcome.timerQuestionDue = m_countdown.QuestionDue();
    return outcome;
}

TimerAnswer ScramblerGame::AnswerTimerQuestion(const std::optional<QString> &answer)
{
    return m_countdown.Answer(answer);
}

bool ScramblerGame::StartCountdown()
{
    return m_wordInPlay && m_countdown.Start();
}

TypeOutcome ScramblerGame::KeyPress(int key)
{
    if (key == KeyTab) {
        TypeOutcome outcome;
        outcome.ignored = true;
        return outcome;
    }
    return TypeLetter(key);
}

TypeOutcome ScramblerGame::TypeLetter(int key)
{
    TypeOutcome outcome;
    const bool backspace = key == KeyBackspace;
    const bool control = (key >= 0 && key < KeySpace && !backspace) || key == 127;
    if (key < 0 || key > 0xFFFF || control || (backspace && m_typedText.isEmpty())) {
        outcome.ignored = true;
        return outcome;
    }
    if (m_attemptNumber == 2)
        outcome.clearMessage = true;
    if (backspace) {
        m_typedText.chop(1);
    } else if (m_typedText.size() >= m_store.TargetWord().size()) {
        outcome.beep = key != KeySpace;
        return outcome;
    } else {
        m_typedText += capitalLetter(QChar(char16_t(key)));
    }
    outcome.box = m_attemptNumber == 1 ? 1 : 2;
    (outcome.box == 1 ? m_firstBox : m_secondBox) = m_typedText;
    return outcome;
}

std::optional<CheckOutcome> ScramblerGame::ClickAttemptBox(int box)
{
    if (!m_wordInPlay || (box != 1 && box != 2))
        return std::nullopt;
    (box == 1 ? m_firstBox : m_secondBox) = m_typedText;
    return CheckAnswer();
}

void ScramblerGame::endOfCheck()
{
    ++m_attemptNumber;
    m_typedText.clear();
}

void ScramblerGame::passTurn(CheckOutcome *outcome)
{
    outcome->turnPassed = m_scores.PassTurn();
    outcome->currentPlayer = m_scores.CurrentPlayer();
}

std::optional<CheckOutcome> ScramblerGame::CheckAnswer()
{
    if (!m_wordInPlay)
        return std::nullopt;
    m_countdown.NoteCheck();

    CheckOutcome outcome;
    outcome.attempt = m_attemptNumber;
    outcome.player = m_scores.CurrentPlayer();
    outcome.currentPlayer = outcome.player;
    const QString target = m_store.TargetWord();
    const bool found = target == m_firstBox || target == m_secondBox;

    if (!found && m_attemptNumber == 1) {
        outcome.verdict = Verdict::WrongFirst;
        if (m_countdown.TimerState() > 0) {
            m_countdown.Restart();
            outcome.countdownRestarted = m_countdown.Running();
        }
        m_secondBox.clear();
        outcome.score = m_scores.PlayerScore(outcome.player);
        endOfCheck();
        return outcome;
    }

    // The word ends, found or lost.
    outcome.wordEnded = true;
    outcome.timerStopped = m_countdown.Running();
    m_countdown.Stop();
    m_store.setWordFinished();
    m_wordInPlay = false;

    if (found) {
        outcome.verdict = Verdict::Found;
        outcome.points = m_scores.Award(m_attemptNumber);
        outcome.score = m_scores.PlayerScore(outcome.player);
        outcome.accuracy = m_scores.Accuracy();
        m_attemptNumber = 3;
        if (m_scores.PlayerOption() != NextPlayer) {
            // The same player goes on; the typed text stays until the next word.
            outcome.samePlayerAgain = m_scores.PlayerCount() > 1;
            return outcome;
        }
        passTurn(&outcome);
        endOfCheck();
        return outcome;
    }

    outcome.verdict = Verdict::BothWrong;
    outcome.score = m_scores.PlayerScore(outcome.player);
    outcome.accuracy = m_scores.Accuracy();
    m_attemptNumber = 3;
    passTurn(&outcome);
    endOfCheck();
    return outcome;
}

TickOutcome ScramblerGame::Tick()
{
    TickOutcome outcome;
    if (!m_wordInPlay)
        return outcome;
    const Countdown::Tick tick = m_countdown.OneSecond();
    outcome.ticked = tick.ticked;
    outcome.label = tick.label;
    outcome.fill = tick.fill;
    if (tick.timeUp)
        outcome.check = CheckAnswer();
    return outcome;
}

} // namespace scrambler
