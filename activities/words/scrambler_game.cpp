// The word scrambler's play: Start/Next, typing, checking, scoring, turns and countdown.
#include "activities/words/scrambler_game.h"

#include "activities/words/scrambler_scramble.h"
#include "platform/services/services.h"

namespace scrambler {

void ScramblerGame::resetToStart()
{
    store_.resetToStart();
    countdown_.resetToStart();
    scores_.resetToStart();
    scrambledWord_.clear();
    typedText_.clear();
    restCaptions();
    attemptNumber_ = 0;
    wordInPlay_ = false;
}

void ScramblerGame::restCaptions()
{
    firstBox_ = FirstAttemptCaption;
    secondBox_ = SecondAttemptCaption;
}

void ScramblerGame::applyDefaults()
{
    // Reset first, then each setter brings its option to the default; SetPlayers and
    // SetDifficultyLevel also put the captions back.
    resetToStart();
    SetPlayers(0);
    SetTimerOption(0);
    SetDifficultyLevel(0);
    SetPlayerOption(0);
}

LoadResult ScramblerGame::LoadWordFile()
{
    applyDefaults();
    // The file read follows wordListFlag_, which the reset leaves alone.
    return store_.LoadWordFile(wordListFlag_);
}

LoadResult ScramblerGame::loadWordBytes(const QByteArray &bytes)
{
    applyDefaults();
    return store_.loadWordBytes(bytes);
}

void ScramblerGame::SetPlayers(int index)
{
    scores_.SetPlayers(index);
    restCaptions();
}

void ScramblerGame::SetTimerOption(int index)
{
    countdown_.SetTimerOption(index);
}

void ScramblerGame::SetDifficultyLevel(int index)
{
    store_.SetDifficultyLevel(index);
    restCaptions();
}

void ScramblerGame::SetPlayerOption(int index)
{
    scores_.SetPlayerOption(index);
}

StartOutcome ScramblerGame::startWord()
{
    StartOutcome outcome;
    if (store_.WordLoadFailed()) {
        outcome.loadingError = true;
        return outcome;
    }
    svc::random().reseed();
    // The level advances before the draw so the word comes from the new level; a NoWord draw is
    // reported as a loading error too.
    outcome.advance = store_.advanceLevel();
    if (store_.PickScramblerWord() == WordStore::Pick::NoWord) {
        outcome.loadingError = true;
        return outcome;
    }
    scores_.wordStarted();
    // The first box is emptied so typing shows in it at once; the second keeps its caption until a
    // wrong first attempt.
    firstBox_.clear();
    secondBox_ = SecondAttemptCaption;
    typedText_.clear();
    scrambledWord_ = scrambleWord(store_.TargetWord(), svc::random());
    attemptNumber_ = 1;
    wordInPlay_ = true;
    outcome.scrambledWord = scrambledWord_;
    outcome.timerQuestionDue = countdown_.questionDue();
    return outcome;
}

TimerAnswer ScramblerGame::answerTimerQuestion(const std::optional<QString> &answer)
{
    return countdown_.answer(answer);
}

bool ScramblerGame::startCountdown()
{
    return wordInPlay_ && countdown_.start();
}

TypeOutcome ScramblerGame::keyPress(int key)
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
    // Codes 0 to 31 other than Backspace, and 127, are control keys; codes above 0xFFFF do not fit
    // one UTF-16 unit and are dropped with them, as is Backspace on an empty text.
    const bool control = (key >= 0 && key < KeySpace && !backspace) || key == 127;
    if (key < 0 || key > 0xFFFF || control || (backspace && typedText_.isEmpty())) {
        outcome.ignored = true;
        return outcome;
    }
    if (attemptNumber_ == 2)
        outcome.clearMessage = true;
    if (backspace) {
        typedText_.chop(1);
    } else if (typedText_.size() >= store_.TargetWord().size()) {
        outcome.beep = key != KeySpace;
        return outcome;
    } else {
        typedText_ += capitalLetter(QChar(char16_t(key)));
    }
    // The box written follows the attempt, 1 during the first and 2 otherwise, so a check from the
    // timer finds the typed text already in the box.
    outcome.box = attemptNumber_ == 1 ? 1 : 2;
    (outcome.box == 1 ? firstBox_ : secondBox_) = typedText_;
    return outcome;
}

std::optional<CheckOutcome> ScramblerGame::clickAttemptBox(int box)
{
    if (!wordInPlay_ || (box != 1 && box != 2))
        return std::nullopt;
    (box == 1 ? firstBox_ : secondBox_) = typedText_;
    return CheckAnswer();
}

void ScramblerGame::endOfCheck()
{
    // Moves the attempt on and empties the typed text for the next attempt or word.
    ++attemptNumber_;
    typedText_.clear();
}

void ScramblerGame::advanceTurn(CheckOutcome *outcome)
{
    outcome->turnPassed = scores_.PassTurn();
    outcome->turnHolder = scores_.CurrentPlayer();
}

std::optional<CheckOutcome> ScramblerGame::CheckAnswer()
{
    if (!wordInPlay_)
        return std::nullopt;
    countdown_.noteCheck();

    CheckOutcome outcome;
    outcome.attempt = attemptNumber_;
    outcome.player = scores_.CurrentPlayer();
    outcome.turnHolder = outcome.player;
    const QString target = store_.TargetWord();
    // Either box can hold the answer; during the first attempt the second box still shows its
    // caption.
    const bool found = target == firstBox_ || target == secondBox_;

    if (!found && attemptNumber_ == 1) {
        outcome.verdict = Verdict::WrongFirst;
        // Restarted only while the timer is on; the outcome reports whether the countdown actually
        // runs afterwards.
        if (countdown_.TimerState() > 0) {
            countdown_.restart();
            outcome.countdownRestarted = countdown_.running();
        }
        // Emptied so the second attempt's typing shows in place of the caption.
        secondBox_.clear();
        outcome.score = scores_.PlayerScore(outcome.player);
        endOfCheck();
        return outcome;
    }

    // The word ends, found or lost.
    outcome.wordEnded = true;
    // Read before stop so the window learns whether the countdown was running when the word ended.
    outcome.timerStopped = countdown_.running();
    countdown_.stop();
    store_.setWordFinished();
    wordInPlay_ = false;

    if (found) {
        outcome.verdict = Verdict::Found;
        outcome.points = scores_.award(attemptNumber_);
        outcome.score = scores_.PlayerScore(outcome.player);
        outcome.accuracyFill = scores_.Accuracy();
        // Attempt becomes 3; under Until Wrong the check returns here, keeping 3 and the typed
        // text, while NextPlayer goes on to endOfCheck and 4.
        attemptNumber_ = 3;
        if (scores_.PlayerOption() != NextPlayer) {
            // The same player goes on; the typed text stays until the next word.
            outcome.samePlayerAgain = scores_.PlayerCount() > 1;
            return outcome;
        }
        advanceTurn(&outcome);
        endOfCheck();
        return outcome;
    }

    outcome.verdict = Verdict::BothWrong;
    outcome.score = scores_.PlayerScore(outcome.player);
    outcome.accuracyFill = scores_.Accuracy();
    // A lost word calls PassTurn whatever the player option, then ends at attempt 4.
    attemptNumber_ = 3;
    advanceTurn(&outcome);
    endOfCheck();
    return outcome;
}

TickOutcome ScramblerGame::tick()
{
    TickOutcome outcome;
    // Between words the countdown is not touched, so a stray timer tick changes nothing.
    if (!wordInPlay_)
        return outcome;
    const Countdown::Tick tick = countdown_.oneSecond();
    outcome.ticked = tick.ticked;
    outcome.label = tick.label;
    outcome.fill = tick.fill;
    // At zero the answer is checked as the boxes hold it, the same as a press of Check.
    if (tick.timeUp)
        outcome.check = CheckAnswer();
    return outcome;
}

} // namespace scrambler
