#include "activities/arrange/ordering_timer.h"

#include "platform/basic/basic.h"

namespace arrange {

QString timerPromptDefault(const QString &lastAnswer)
{
    return rt::Val(lastAnswer) > 9 ? lastAnswer : QStringLiteral("0");
}

bool OrderingClock::setFromAnswer(const std::optional<QString> &answer)
{
    reset();
    if (!answer || answer->isEmpty())
        return false;
    double v = rt::Val(*answer);
    if (!(v >= 10))
        return true; // counts up
    countDown_ = true;
    v = qMin(v, 300.0);
    // The extra second is taken by the first tick, which then shows the time entered.
    qint32 total;
    if (v <= 60)
        total = v == 60 ? 61 : rt::CLng(v + 1);
    else
        total = qint32(rt::Int(v / 60)) * 60 + rt::CLng(v - 60 * rt::Int(v / 60) + 1);
    // Keep the seconds below a minute, so that the first tick never shows 0:60.
    const qint32 shown = total - 1;
    minutes_ = shown / 60;
    seconds_ = shown % 60 + 1;
    return true;
}

OrderingClock::Tick OrderingClock::oneSecond()
{
    Tick tick;
    if (countDown_) {
        if (--seconds_ < 0) {
            seconds_ = 59;
            --minutes_;
        }
        if (seconds_ == 10)
            tick.bar = 100;
        else if (seconds_ <= 9)
            tick.bar = seconds_ * 10;
    } else {
        if (++seconds_ >= 60) {
            seconds_ = 0;
            ++minutes_;
        }
        if (seconds_ <= 10)
            tick.bar = seconds_ * 10;
    }
    display_ = QString::number(minutes_) + QLatin1Char(':') + (seconds_ <= 9 ? QStringLiteral("0") : QString())
               + QString::number(seconds_);
    tick.display = display_;
    tick.timeOut = runOut();
    return tick;
}

} // namespace arrange
