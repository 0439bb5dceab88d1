// The ordering activity's timer: the answer to the "Timer Options" prompt at Start, and the
// one-second tick that counts the time down to 0:00 or up from 0:00.
#pragma once

#include <QString>

#include <optional>

namespace arrange {

inline const QString TimerPromptTitle = QStringLiteral("Timer Options");
inline const QString TimerPromptText = QStringLiteral(
    "There are 2 choices: To count down to 0 and then check your selections, enter total number of Seconds "
    "(From 10 to 300) and click OK or press Enter. To just keep tract of time enter 0 and click OK or press Enter.");

// The prompt's default: the last answer when its number is above 9, else "0".
QString timerPromptDefault(const QString &lastAnswer);

class OrderingClock {
public:
    // The prompt's answer (nullopt: Cancel). Cancel or an empty answer gives false: no round.
    // From 10 seconds on the clock counts down from the answer (at most 300 seconds); anything
    // else counts up from 0:00. The first tick shows the time entered.
    bool setFromAnswer(const std::optional<QString> &answer);
    // Counting up from 0:00 (also the state of a round without the timer).
    void reset() { *this = OrderingClock(); }

    bool countsDown() const { return countDown_; }
    int minutes() const { return minutes_; }
    int seconds() const { return seconds_; }
    // The last time shown by a tick, "m:ss"; empty before the first tick of the round.
    QString display() const { return display_; }
    // A count-down that has reached 0:00.
    bool runOut() const { return countDown_ && minutes_ == 0 && seconds_ <= 0; }
    // Any time counted (counting up) or left (counting down).
    bool anyTime() const { return minutes_ != 0 || seconds_ != 0; }

    struct Tick {
        QString display;         // m:ss
        std::optional<int> bar;  // the bar's new fill, when this tick changes it
        bool timeOut = false;    // the count-down reached 0:00
    };
    Tick oneSecond();

private:
    bool countDown_ = false;
    int minutes_ = 0;
    qint32 seconds_ = 0;
    QString display_;
};

} // namespace arrange
