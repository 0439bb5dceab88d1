// The word scrambler's timer: the answer to the "Timer Option" question, and the countdown of
// each attempt. Time itself stays outside: the window's one-second timer calls tick().
#pragma once

#include <QString>

#include <optional>

namespace scrambler {

// Seconds an attempt may last at most, and at least.
constexpr int MaxTimerSeconds = 30;
constexpr int MinTimerSeconds = 3;
// The countdown bar falls over the last this many seconds at most.
constexpr int MaxTimerScale = 10;

struct TimerAnswer {
    // False: no valid number of seconds (empty, Cancel, no number, below 3); the timer goes off.
    bool accepted = false;
    // The leading number of the answer, kept within 0..30, rounded to the nearest whole number
    // with halves to the even one.
    int seconds = 0;
    // The smaller of seconds and 10: the divisor of the countdown bar.
    int scale = 0;
};

// Reads the answer to the timer question; nullopt is Cancel. The number is read wide and held
// to 30 before it is rounded, so no answer can overflow.
TimerAnswer parseTimerAnswer(const std::optional<QString> &answer);

class Countdown {
public:
    // TimerOption 1 off, 2 on; TimerState 0 off, 1 on and the seconds still to be asked, 2 or
    // more on and asked (every check while it is above 0 adds 1).
    int TimerOption() const { return timerOption_; }
    int TimerState() const { return timerState_; }
    QString timerAnswerText() const { return timerAnswer_; }
    int TimerSeconds() const { return timerSeconds_; }
    int TimerScale() const { return timerScale_; }
    int SecondsLeft() const { return secondsLeft_; }
    bool running() const { return running_; }

    void resetToStart();

    // Index 0 timer off, 1 timer on (the next Start asks for the seconds).
    void SetTimerOption(int index);

    // The question is due at a Start while the timer is on and not yet asked.
    bool questionDue() const { return timerOption_ == 2 && timerState_ == 1; }
    // Keeps the answer. Accepted: TimerSeconds and TimerScale are set. Refused: the timer is
    // switched off for this and later words.
    TimerAnswer answer(const std::optional<QString> &answer);

    // The start of a word's first attempt: true when the countdown runs, with SecondsLeft at
    // the full time plus the tick that shows it.
    bool start();
    // A check: TimerState moves on while the timer is on.
    void noteCheck();
    // A wrong first attempt: the second attempt gets the full time again.
    void restart();
    // The word ended.
    void stop() { running_ = false; }

    struct Tick {
        bool ticked = false;          // false: the countdown is not running, nothing changed
        QString label;                // the seconds as shown: "25", then "09" down to "00"
        std::optional<int> fill;      // the countdown bar's new fill, when it changes
        bool timeUp = false;          // SecondsLeft reached 0: check as if Check was pressed
    };
    // One second has passed.
    Tick oneSecond();

private:
    int timerOption_ = 0;
    int timerState_ = 0;
    QString timerAnswer_;
    int timerSeconds_ = 0;
    int timerScale_ = 0;
    int secondsLeft_ = 0;
    bool running_ = false;
};

} // namespace scrambler
