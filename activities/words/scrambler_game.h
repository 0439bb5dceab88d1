// The word scrambler's play without its window: the word list and options, Start/Next (draw,
// level advance, scramble), typing into the two attempt boxes, the check and its scoring, the
// turns of one to four players and the countdown. The window binds it to its controls: it calls
// these steps from its handlers and shows what each step reports; it makes every message,
// sound and control change itself.
#pragma once

#include "activities/words/scrambler_countdown.h"
#include "activities/words/scrambler_scoreboard.h"
#include "activities/words/scrambler_word_store.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace scrambler {

// The attempt boxes' captions at rest.
inline const QString FirstAttemptCaption = QStringLiteral("First Attempt");
inline const QString SecondAttemptCaption = QStringLiteral("Second Attempt");

// Character codes with a meaning of their own for the attempt boxes.
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeySpace = 32;

struct StartOutcome {
    // The word file was not loaded (or holds nothing to draw): the window shows the loading
    // error, sets ActivityMode to zelm::LoadFailed and does nothing else.
    bool loadingError = false;
    // The level advance before the draw; when `advance.advanced`, the window selects option
    // button advance.level - 1 of the levels (with the option flag) and runs its
    // SetDifficultyLevel(advance.level - 1).
    WordStore::Advance advance;
    // The scrambled word to show.
    QString scrambledWord;
    // Ask "Timer Option" now and hand the answer to answerTimerQuestion().
    bool timerQuestionDue = false;
};

struct TypeOutcome {
    // Nothing happened (Tab, a control character, Backspace on an empty box).
    bool ignored = false;
    // The message panel is emptied (a key during the second attempt).
    bool clearMessage = false;
    // The box is full: beep (not for Space); nothing else changed.
    bool beep = false;
    // The typed text changed; box 1 or 2 now shows it (0 when unchanged).
    int box = 0;
};

enum class Verdict {
    Found,           // right at either attempt: the word ends
    WrongFirst,      // wrong first attempt: the second attempt starts
    BothWrong,       // wrong second attempt: the word ends, the correct word is shown
};

struct CheckOutcome {
    Verdict verdict = Verdict::WrongFirst;
    int attempt = 1;                // the attempt that was checked (1 or 2)
    int player = 1;                 // the player who answered
    int points = 0;                 // 5 at the first attempt, 3 at the second, 0 when wrong
    int score = 0;                  // that player's score after the check
    std::optional<int> accuracyFill; // new fill of the one-player accuracy bar, when it changes
    bool wordEnded = false;         // Found or BothWrong: Start/Next and the options come back
    bool samePlayerAgain = false;   // found under Until Wrong with two or more players
    bool turnPassed = false;        // the turn moved to `turnHolder`
    int turnHolder = 1;             // whose turn it is after the check
    bool countdownRestarted = false;// a wrong first attempt while the timer runs: full time again
    bool timerStopped = false;      // the word ended while the countdown ran
};

struct TickOutcome {
    bool ticked = false;               // false: no countdown is running; nothing changed
    QString label;                     // seconds left as shown ("25", "09" ... "00")
    std::optional<int> fill;           // new fill of the countdown bar, when it changes
    std::optional<CheckOutcome> check; // the time ran out: the check that followed
};

class ScramblerGame {
public:
    // 0 Gospel Words ("Wsctxt.Fil"), 1 Other Words ("WscOtxt.Fil"). Not touched by the reset.
    int WordListFlag() const { return wordListFlag_; }
    void setWordListFlag(int flag) { wordListFlag_ = flag == 1 ? 1 : 0; }

    // Clears all play state, scores, options and the word store (not the word list).
    void resetToStart();

    // Full reset, the option defaults (one player, timer off, level 1, Until Wrong), then the
    // word file of the word list. The window then applies the same defaults to its controls
    // through its setters, which call the setters below again and change nothing more.
    LoadResult LoadWordFile();
    // The same with the word file's bytes given (tests).
    LoadResult loadWordBytes(const QByteArray &bytes);

    // The model's part of the window's setters (index counted from 0 like the option buttons).
    void SetPlayers(int index);
    void SetTimerOption(int index);
    void SetDifficultyLevel(int index);
    void SetPlayerOption(int index);

    // Start/Next: refuses when the word file was not loaded; otherwise counts 5 possible
    // points, reseeds the random generator, advances the level when it is used up, draws the
    // next word, scrambles it and opens the first attempt.
    StartOutcome startWord();
    // The answer to the timer question (nullopt for Cancel). Refused answers switch the timer
    // off (the window selects "Off" and disables the Timer menu until the word ends).
    TimerAnswer answerTimerQuestion(const std::optional<QString> &answer);
    // After the question: true when the countdown runs for this word (start Timer1, bar full).
    bool startCountdown();

    // A key pressed on an attempt box, as a character code: Tab is ignored, the rest is typed.
    TypeOutcome keyPress(int key);
    // Typing into the box of the attempt: capitals; Backspace removes the last character and
    // does nothing on an empty box; at full length every key but Space asks for a beep and
    // changes nothing; control characters other than Backspace are ignored.
    TypeOutcome TypeLetter(int key);

    // A click on attempt box 1 or 2 while a word is in play: the box takes the typed text and
    // the answer is checked. Nothing (nullopt) between words.
    std::optional<CheckOutcome> clickAttemptBox(int box);
    // Check: the word is found when it equals either box's text. Nothing (nullopt) when no
    // word is in play.
    std::optional<CheckOutcome> CheckAnswer();

    // One tick of the window's one-second timer.
    TickOutcome tick();

    // State the window shows.
    const WordStore &store() const { return store_; }
    const Countdown &countdown() const { return countdown_; }
    const Scoreboard &scores() const { return scores_; }
    QString TargetWord() const { return store_.TargetWord(); }
    QString TargetHint() const { return store_.TargetHint(); }
    QString ScrambledWord() const { return scrambledWord_; }
    QString TypedText() const { return typedText_; }
    int TypedLength() const { return int(typedText_.size()); }
    // 0 before the first word, 1 first attempt, 2 second attempt, 3 or 4 after the word ended.
    int AttemptNumber() const { return attemptNumber_; }
    bool WordInPlay() const { return wordInPlay_; }
    // The texts the two attempt boxes show.
    QString attemptText(int box) const { return box == 1 ? firstBox_ : secondBox_; }
    int CurrentPlayer() const { return scores_.CurrentPlayer(); }
    int PlayerCount() const { return scores_.PlayerCount(); }

private:
    void applyDefaults();
    void restCaptions();
    void endOfCheck();
    void advanceTurn(CheckOutcome *outcome);

    int wordListFlag_ = 0;
    WordStore store_;
    Countdown countdown_;
    Scoreboard scores_;
    QString scrambledWord_;
    QString typedText_;
    QString firstBox_ = FirstAttemptCaption;
    QString secondBox_ = SecondAttemptCaption;
    int attemptNumber_ = 0;
    bool wordInPlay_ = false;
};

} // namespace scrambler
