// The timer question's answer and the countdown of an attempt.
#include "activities/words/scrambler_countdown.h"

#include "platform/basic/basic.h"

#include <cmath>

namespace scrambler {

TimerAnswer ParseTimerAnswer(const std::optional<QString> &answer)
{
    TimerAnswer result;
    const QString text = answer.value_or(QString());
    if (text.isEmpty())
        return result;
    double value = rt::Val(text);
    if (!std::isfinite(value))
        value = 0;
    value = qBound(0.0, value, double(MaxTimerSeconds));
    result.seconds = rt::CInt(value);
    result.scale = qMin(result.seconds, MaxTimerScale);
    result.accepted = result.seconds >= MinTimerSeconds;
    return result;
}

void Countdown::ResetFormState()
{
    *this = Countdown();
}

void Countdown::SetTimerOption(int index)
{
    const int i = index == 1 ? 1 : 0;
    m_timerOption = i + 1;
    m_timerState = i;
    if (i == 0)
        m_running = false;
}

TimerAnswer Countdown::Answer(const std::optional<QString> &answer)
{
    m_timerAnswer = answer.value_or(QString());
    const TimerAnswer parsed = ParseTimerAnswer(answer);
    m_timerSeconds = parsed.seconds;
    m_timerScale = parsed.scale;
    if (!parsed.accepted) {
        m_secondsLeft = 0;
        SetTimerOption(0);
    }
    return parsed;
}

bool Countdown::Start()
{
    m_running = m_timerState >= 1 && m_timerSeconds >= MinTimerSeconds;
    if (m_running)
        m_secondsLeft = qMin(m_timerSeconds, MaxTimerSeconds) + 1;
    return m_running;
}

void Countdown::NoteCheck()
{
    if (m_timerState > 0)
        ++m_timerState;
}

void Countdown::Restart()
{
    if (m_timerState > 0)
        m_secondsLeft = m_timerSeconds + 1;
}

Countdown::Tick Countdown::OneSecond()
{
    Tick tick;
    if (!m_running || m_secondsLeft <= 0)
        return tick;
    tick.ticked = true;
    --m_secondsLeft;
    if (m_secondsLeft > 9) {
        tick.label = QString::number(m_secondsLeft);
        if (m_secondsLeft == 10)
            tick.fill = 100;
    } else {
        tick.label = QLatin1Char('0') + QString::number(m_secondsLeft);
        if (m_timerScale > 0)
            tick.fill = int(rt::Int(double(m_secondsLeft) / m_timerScale * 100));
    }
    tick.timeUp = m_secondsLeft == 0;
    return tick;
}

} // namespace scrambler
