/*
 * Pure functions of the year quiz, plus the Tally counter. grade turns a guessed year into a
 * Verdict, whose int value indexes the colour table and a Tally's counts and picks the caption and
 * information texts. stepYear and typeDigit move the guess while keeping it within FirstYear to
 * LastYear. scoreDisplay, ratingWord and gaugeSteps turn the four verdict counts into bar
 * percentages, a rating word and the gauge's path. The only state is a Tally's, which grows by one
 * for each add call.
 */
#include "activities/history/year_quiz.h"

#include "activities/history/timeline_file.h"
#include "platform/basic/basic.h"

namespace history {

Verdict grade(int guess, int year)
{
    // The sign of d does not matter: for the year 1847, a guess of 1848 (d = 1) is WithinOneYear
    // and 1845 (d = -2) is WithinTwoYears.
    const int d = guess - year;
    if (d == 0)
        return Verdict::Correct;
    if (d == 1 || d == -1)
        return Verdict::WithinOneYear;
    if (d == 2 || d == -2)
        return Verdict::WithinTwoYears;
    return Verdict::Wrong;
}

int verdictColor(Verdict verdict)
{
    // The table is indexed by the Verdict's value, so its order must follow the enum's order,
    // Correct to Wrong.
    static const int colors[4] = {1, 14, 5, 4};
    return colors[int(verdict)];
}

QString verdictCaption(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Correct: return QStringLiteral("Correct!");
    case Verdict::WithinOneYear: return QStringLiteral("Very Close!");
    case Verdict::WithinTwoYears: return QStringLiteral("Close!");
    case Verdict::Wrong: break;
    }
    return QStringLiteral("Sorry Incorrect!");
}

QString verdictInformation(Verdict verdict, int year, const QString &answerText)
{
    const QString y = QString::number(year);
    switch (verdict) {
    case Verdict::Correct: return answerText;
    case Verdict::WithinOneYear:
        return QStringLiteral("Very Close!    You are Within 1 Year.\rThe Correct Year was ") + y;
    case Verdict::WithinTwoYears:
        return QStringLiteral("You Are Close!   Within 2 Years.\rThe Correct Year was ") + y;
    case Verdict::Wrong: break;
    }
    return QStringLiteral("Sorry!   The Correct Year was ") + y;
}

int stepYear(int year, int buttonIndex)
{
    static const int steps[4] = {-1, 1, -5, 5};
    // Any other index leaves the year unchanged.
    if (buttonIndex < 0 || buttonIndex > 3)
        return year;
    const int next = year + steps[buttonIndex];
    // The jump goes to the far end, not past it: 1801 - 5 = 1796 gives 1900, and 1898 + 5 = 1903
    // gives 1800, not 1803.
    if (next < FirstYear)
        return LastYear;
    if (next > LastYear)
        return FirstYear;
    return next;
}

DigitEntry typeDigit(int year, int state, int digit)
{
    // A non-digit changes neither the year nor the state.
    if (digit < 0 || digit > 9)
        return {year, state};
    // The + 10 keeps the digit in 0 to 9 even for a negative year.
    const int lastDigit = ((year % 10) + 10) % 10;
    if (state == 1) {
        // Second digit: 1856 with 3 gives 1853. From 1900, digit 4 gives 1904, which is bounded to
        // 1900.
        const int next = (year / 10) * 10 + digit;
        return {qBound(FirstYear, next, LastYear), 0};
    }
    // First digit: 1856 with 4 gives 1800 + 40 + 6 = 1846. The result is at most 1899, so it needs
    // no bound.
    return {1800 + digit * 10 + lastDigit, 1};
}

QString countPanelText(Verdict verdict, int n)
{
    const QString num = QString::number(n);
    switch (verdict) {
    case Verdict::Correct: return QStringLiteral(" Correct:  ") + num;
    // From 100 on, the two blanks before the number are dropped.
    case Verdict::WithinOneYear: return (n >= 100 ? QStringLiteral(" Within 1 Year:") : QStringLiteral(" Within 1 Year:  ")) + num;
    case Verdict::WithinTwoYears:
        return (n >= 100 ? QStringLiteral(" Within 2 Years:") : QStringLiteral(" Within 2 Years:  ")) + num;
    case Verdict::Wrong: break;
    }
    return QStringLiteral(" No:  ") + num;
}

QString countPanelDesignText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Correct: return QStringLiteral(" Correct:");
    case Verdict::WithinOneYear: return QStringLiteral("Within 1 Year:");
    case Verdict::WithinTwoYears: return QStringLiteral(" Within 2 Years:");
    case Verdict::Wrong: break;
    }
    return QStringLiteral(" No:");
}

ScoreDisplay scoreDisplay(const std::array<int, 4> &counts)
{
    ScoreDisplay d;
    // Wrong answers count toward the total too, so the four percentages share one base.
    const int answered = counts[0] + counts[1] + counts[2] + counts[3];
    // Black at up to 45% fill, bright white above it.
    auto textColor = [](int percent) { return percent <= 45 ? 0 : 15; };
    for (int i = 0; i < 3; ++i)
        d.percents[i] = rt::percent(counts[i], answered);
    d.textColors[0] = textColor(d.percents[0]);
    d.textColors[1] = 0;
    d.textColors[2] = textColor(d.percents[2]);
    d.score = d.percents[0] + d.percents[1] + d.percents[2];
    // If the three percentages add up to 101, rest is -1: the No bar shows 0, and its text stays
    // black.
    const int rest = 100 - d.score;
    d.textColors[3] = textColor(rest);
    d.percents[3] = qMax(0, rest);
    return d;
}

QString ratingWord(int score)
{
    if (score == 100)
        return QStringLiteral("Perfect!");
    if (score >= 90)
        return QStringLiteral("Exceptional!");
    if (score >= 80)
        return QStringLiteral("Outstanding!");
    if (score >= 70)
        return QStringLiteral("Very Good!");
    if (score >= 60)
        return QStringLiteral("Good!");
    if (score >= 50)
        return QStringLiteral("Not Too Bad!");
    if (score >= 40)
        return QStringLiteral("You Can Do Better!");
    if (score >= 30)
        return QStringLiteral("Don't Give Up!");
    if (score >= 20)
        return QStringLiteral("Hang In There!");
    if (score >= 10)
        return QStringLiteral("Keep Trying!");
    if (score >= 1)
        return QStringLiteral("Just Do It!");
    // Empty for 0, and for anything below it.
    return QString();
}

QList<int> gaugeSteps(int previous, int score)
{
    QList<int> steps;
    // From 70 to 73 the steps are 70, 71, 72, 73. From 73 to 70 they are 73, 72, 71, 70. Equal
    // scores give the single value.
    const int dir = score < previous ? -1 : 1;
    for (int v = previous;; v += dir) {
        steps.append(v);
        if (v == score)
            break;
    }
    return steps;
}

QString scoreLabel(int score) { return QString::number(score) + QLatin1Char('%'); }

void Tally::add(Verdict verdict)
{
    // Every verdict counts as one answer, so answered_ always equals the sum of counts_.
    ++answered_;
    ++counts_[int(verdict)];
}

} // namespace history
