// The rules of the church-history year quiz: setting the year with the buttons and typed digits,
// grading a year against the event's, and the counts, percentage bars, score and rating words
// that the answers add up to.
#pragma once

#include <QList>
#include <QString>

#include <array>

namespace history {

enum class Verdict { Correct = 0, WithinOneYear = 1, WithinTwoYears = 2, Wrong = 3 };

Verdict grade(int guess, int year);

// Console colour of a verdict: dark blue, yellow, dark magenta, dark red.
int verdictColor(Verdict verdict);
// The Check button's caption after grading.
QString verdictCaption(Verdict verdict);
// The information panel after grading; the answer text only for an exact year.
QString verdictInformation(Verdict verdict, int year, const QString &answerText);

// The year buttons: index 0 -1, 1 +1, 2 -5, 3 +5. A year that leaves 1800 to 1900 jumps to the
// other end, whatever the step.
int stepYear(int year, int buttonIndex);

// Two typed digits set the last two digits of the year: the first gives 18d and the old last
// digit, the second replaces the last digit. state is 0 before a first digit, 1 after it.
struct DigitEntry {
    int year;
    int state; // 0 or 1: what the next digit will be
};
// The year always stays within 1800 to 1900: a second digit after a step to 1900 (1901 to 1909)
// gives 1900.
DigitEntry typeDigit(int year, int state, int digit);

// The count panels' texts.
QString countPanelText(Verdict verdict, int n);
// The design texts of the count panels, shown until the first Start.
QString countPanelDesignText(Verdict verdict);

struct ScoreDisplay {
    std::array<int, 4> percents{}; // Correct, Within 1 Year, Within 2 Years, No
    // Text colour of each bar's percentage where it lies over the fill: 0 black or 15 bright
    // white. The Within 1 Year bar's stays black. Over the empty part the text is dark.
    std::array<int, 4> textColors{};
    int score = 0; // the first three percentages summed, 0 to 101
};

// Percentages and score after a grading, from the four verdict counts (at least one answer).
ScoreDisplay scoreDisplay(const std::array<int, 4> &counts);

// The rating word of a score; empty for 0.
QString ratingWord(int score);

// The values the gauge passes through from the previous score to the new one, both included.
QList<int> gaugeSteps(int previous, int score);

// The score label on the gauge.
QString scoreLabel(int score);

// A tally of verdicts over one opening of the window.
class Tally {
public:
    void add(Verdict verdict);
    int answered() const { return answered_; }
    int count(Verdict verdict) const { return counts_[int(verdict)]; }
    const std::array<int, 4> &counts() const { return counts_; }

private:
    int answered_ = 0;
    std::array<int, 4> counts_{};
};

namespace quizmsg {
inline const QString DirectionsTitle = QStringLiteral("Activity Directions");
inline const QString ClickNext = QStringLiteral("Please click Next to continue activity!");
inline const QString EventDesign = QStringLiteral("Questions Will Be Displayed Here.");
inline const QString InformationDesign =
    QStringLiteral("If Year is Correct - Additional Information Is Displayed here.");
inline const QString NoPicture = QStringLiteral("No Picture\rCurrently\rAvailable");
inline const QString LoadingPicture = QStringLiteral("Loading Picture");
inline const QString PictureArea = QStringLiteral("Picture Area");
inline const QString ReviewCaption = QStringLiteral("Church History Review");
} // namespace quizmsg

} // namespace history
