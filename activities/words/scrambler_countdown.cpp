// The timer question's answer and the countdown of an attempt.
#include "activities/words/scrambler_countdown.h"

#include "platform/basic/basic.h"

#include <cmath>

namespace scrambler {

TimerAnswer parseTimerAnswer(const std::optional<QString> &answer)
{
    TimerAnswer result;
    // Cancel (nullopt) and an empty answer both return the default: not accepted, 0 seconds, scale
    // 0.
    const QString text = answer.value_or(QString());
    if (text.isEmpty())
        return result;
    double value = rt::Val(text);
    if (!std::isfinite(value))
        value = 0;
    // Held to 0..30 before rounding, so "45" gives 30 and a negative number gives 0; "2" gives 2
    // seconds, below the minimum, so it is not accepted.
    value = qBound(0.0, value, double(MaxTimerSeconds));
    result.seconds = rt::CInt(value);
    result.scale = qMin(result.seconds, MaxTimerScale);
    result.accepted = result.seconds >= MinTimerSeconds;
    return result;
}

void Countdown::resetToStart()
{
    *this = Countdown();
}

void Countdown::SetTimerOption(int index)
{
    // Any index but 1 means off, giving option 1 and state 0; index 1 gives option 2 and state 1,
    // which makes the question due at the next Start.
    const int i = index == 1 ? 1 : 0;
    timerOption_ = i + 1;
    timerState_ = i;
    if (i == 0)
        running_ = false;
}

TimerAnswer Countdown::answer(const std::optional<QString> &answer)
{
    timerAnswer_ = answer.value_or(QString());
    const TimerAnswer parsed = parseTimerAnswer(answer);
    timerSeconds_ = parsed.seconds;
    timerScale_ = parsed.scale;
    if (!parsed.accepted) {
        secondsLeft_ = 0;
        SetTimerOption(0);
    }
    return parsed;
}

bool Countdown::start()
{
    running_ = timerState_ >= 1 && timerSeconds_ >= MinTimerSeconds;
    if (running_)
        secondsLeft_ = qMin(timerSeconds_, MaxTimerSeconds) + 1;
    return running_;
}

void Countdown::noteCheck()
{
    // The first check moves state 1 to 2, so questionDue stays false for later words and the
    // question is asked once.
    if (timerState_ > 0)
        ++timerState_;
}

void Countdown::restart()
{
    if (timerState_ > 0)
        secondsLeft_ = timerSeconds_ + 1;
}

Countdown::Tick Countdown::oneSecond()
{
    Tick tick;
    if (!running_ || secondsLeft_ <= 0)
        return tick;
    tick.ticked = true;
    --secondsLeft_;
    if (secondsLeft_ > 9) {
        tick.label = QString::number(secondsLeft_);
        if (secondsLeft_ == 10)
            tick.fill = 100;
    } else {
        tick.label = QLatin1Char('0') + QString::number(secondsLeft_);
        // Below 10 the bar is seconds left over the scale: with scale 10, 7 left gives 70; with 5
        // seconds (scale 5) the first tick shows "05" at 100, then 80.
        if (timerScale_ > 0)
            tick.fill = int(rt::Int(double(secondsLeft_) / timerScale_ * 100));
    }
    tick.timeUp = secondsLeft_ == 0;
    return tick;
}

} // namespace scrambler
