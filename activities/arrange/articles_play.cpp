// Move counting, checking, scoring, the round timer, Word Entry and the report rows.
#include "activities/arrange/articles_play.h"

#include "app/zelmact.h"
#include "platform/basic/basic.h"

namespace articles {

int RoundedPercent(double a, double b)
{
    if (b == 0)
        return 0;
    // Adding 0.005 before scaling rounds the ratio to the nearest whole percent: 2/3 gives (0.6667
    // + 0.005) × 100 = 67.17, which becomes 67.
    return int(rt::Int((a / b + 0.005) * 100.0));
}

int MoveAccuracy(int boxes, int moves)
{
    const int a = RoundedPercent(boxes, moves);
    // 10 boxes in 8 moves gives 125, which is turned over to 8/10 = 80. 10 boxes in 12 moves gives
    // 83.
    return a > 100 ? RoundedPercent(moves, boxes) : a;
}

// ---- moves ---------------------------------------------------------------------------------

void MoveCounter::CountMove(int boxes, bool twoPanels)
{
    ++moves_;
    // In One Panel only the move count changes here. The accuracy there holds the errors added by
    // countError.
    if (twoPanels)
        accuracy_ = MoveAccuracy(boxes, moves_);
}

void MoveCounter::UndoMove(int boxes)
{
    moves_ = qMax(0, moves_ - 1);
    // Once no move is left the accuracy is 0, which also avoids the division inside MoveAccuracy.
    accuracy_ = moves_ == 0 ? 0 : MoveAccuracy(boxes, moves_);
}

// ---- checking ------------------------------------------------------------------------------

CheckResult checkBoxes(QList<CheckedBox> &boxes, int gameOption, int *errorCount)
{
    CheckResult r;
    const bool entry = gameOption == zelm::WordEntry || gameOption == zelm::WordEntryErrors;
    for (CheckedBox &b : boxes) {
        // A box solved in an earlier check stays right without its text being compared again.
        if (entry && b.solved) {
            b.verdict = Verdict::Right;
            ++r.correct;
            continue;
        }
        if (b.text.toUpper() == b.correct.toUpper()) {
            // In Word Entry a matching box with flag 0 is a word shown from the start. It becomes
            // PassedOver and is counted in none of the three totals.
            if (entry && b.entryFlag == 0) {
                b.verdict = Verdict::PassedOver;
                continue;
            }
            b.verdict = Verdict::Right;
            ++r.correct;
            // Marking the box solved with flag 0 sends it through the first branch on every later
            // check.
            if (entry) {
                b.entryFlag = 0;
                b.solved = true;
            }
        } else if (b.text.isEmpty() || (entry && b.text.startsWith(Placeholder))) {
            b.verdict = Verdict::Blank;
            ++r.blank;
        } else {
            b.verdict = Verdict::Wrong;
            ++r.wrong;
            // Only the change from flag 1 to flag 2 raises errorCount, so a box found wrong in
            // several checks adds one error.
            if (entry && b.entryFlag == 1) {
                b.entryFlag = 2;
                if (errorCount)
                    ++*errorCount;
            }
        }
    }
    // Word Entry wins with no wrong and no blank boxes, so passed-over boxes do not stop a win.
    // The other options need every box right and at least one box.
    r.won = entry ? (r.wrong == 0 && r.blank == 0) : (r.correct == int(boxes.size()) && !boxes.isEmpty());
    return r;
}

int onePanelScore(int moves, int errors)
{
    if (moves <= 0)
        return 0;
    // 20 moves with 3 errors gives 17/20 = 85. When there are more errors than moves, the result
    // is held at 0.
    return qMax(0, RoundedPercent(double(moves - errors), moves));
}

int wordEntryScore(int entryBoxes, int errors)
{
    if (entryBoxes <= 0)
        return 0;
    // 8 entry boxes with 2 errors gives 6/8 = 75.
    return qMax(0, RoundedPercent(double(qMax(0, entryBoxes - errors)), entryBoxes));
}

QString grade(int score)
{
    if (score == 100)
        return QStringLiteral("Perfect!");
    // 71 is the lowest score that gets "Well Done!"; 70 gets "Correct!".
    if (score > 70)
        return QStringLiteral("Well Done!");
    return QStringLiteral("Correct!");
}

// ---- timer ---------------------------------------------------------------------------------

void RoundTimer::start(const QString &answer)
{
    double v = rt::Val(answer);
    // The count-down starts one second above the time typed, so the first tick shows that time.
    // "45" sets 0:46 and shows 0:45; "60" sets 1:01 and shows 1:00; "90" sets 1:31 and shows 1:30;
    // 300 and above set 5:01.
    if (v >= 10) {
        countsDown = 1;
        v = qMin(v, 300.0);
        const qint32 whole = qint32(rt::Int(v));
        if (whole < 60) {
            minutes = 0;
            seconds = whole + 1;
        } else if (whole == 60) {
            minutes = 1;
            seconds = 1;
        } else {
            minutes = whole / 60;
            seconds = whole - 60 * minutes + 1;
        }
    } else {
        countsDown = 0;
        minutes = 0;
        seconds = 0;
    }
}

bool RoundTimer::tick()
{
    if (countsDown == 1) {
        // At 0:00 a tick changes nothing and returns false, so reaching zero is reported only
        // once.
        if (reachedZero())
            return false;
        --seconds;
        // A borrow from the minutes: 1:00 becomes 0:59.
        if (seconds < 0) {
            seconds = 59;
            --minutes;
        }
        return reachedZero();
    }
    ++seconds;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    return false;
}

QString RoundTimer::TimeText() const
{
    // 1 minute and 5 seconds gives "1:05".
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

int RoundTimer::barPercent() const
{
    // The minutes are not checked. A count-down bar therefore changes in the last ten seconds of
    // every minute: 1:10 gives 100 and 1:09 gives 90. A count-up bar changes in seconds 0 to 10 of
    // every minute.
    if (countsDown == 1) {
        if (seconds == 10)
            return 100;
        if (seconds >= 0 && seconds <= 9)
            return seconds * 10;
        return -1;
    }
    if (seconds >= 0 && seconds <= 10)
        return seconds * 10;
    return -1;
}

// ---- Word Entry ----------------------------------------------------------------------------

const LengthChoice LengthOptions[6] = {
    {"mOOpt3A3", "&3 Letters or Less", 1, "3 Letters or Less"},
    {"mOOpt3A4", "&4 Letters or Less", 2, "4 Letters or Less"},
    {"mOOpt3A35", "3 to 5 &Letter Words", 35, "3 to 5 Letter Words"},
    {"mOOpt3A5", "&5 Letters or More", 5, "5 Letters or More"},
    {"mOOpt3A6", "&6 Letters or Less", 6, "6 Letters or Less"},
    {"mOOpt3All", "&All Words", 9, "All Words"},
};

bool qualifiesForEntry(const QString &stored, int lengthCode)
{
    // Leading blanks are ignored, and the length includes punctuation. A word ending in one of the
    // listed marks gets one more character. Under code 1, "God," and "(the" qualify although they
    // have four characters.
    const QString word = rt::LTrim(stored);
    const int n = int(word.size());
    auto endsIn = [&word](const char *marks) {
        return !word.isEmpty() && QByteArray(marks).contains(char(word.back().toLatin1())) && word.back().unicode() < 128;
    };
    switch (lengthCode) {
    case 1: return n <= 3 || (n == 4 && (endsIn(":.,;") || word.startsWith(QLatin1Char('('))));
    case 2: return n <= 4 || (n == 5 && endsIn(";-,"));
    case 35: return (n >= 3 && n <= 5) || (n == 6 && endsIn(";,.")) || (n == 6 && word == QLatin1String("Adam's"));
    // Code 5: six or more characters always qualify. Five qualify unless the last one is "-", ";"
    // or ",", so "Faith" qualifies and "sins;" does not.
    case 5: return n >= 6 || (n == 5 && !endsIn("-;,"));
    case 6: return n <= 6 || (n == 7 && endsIn(".;,"));
    case 9: return true;
    default: return false;
    }
}

QString entryBoxText(const QString &word, bool entry)
{
    const QString w = rt::LTrim(word);
    // The placeholders cover the punctuation too, so the player types it: "God," becomes four
    // placeholders as an entry box, or "GOD," otherwise.
    return entry ? QString(w.size(), Placeholder) : w.toUpper();
}

bool typeIntoEntry(QString &text, QChar ch, bool *blue)
{
    if (blue)
        *blue = false;
    // Typing into a finished word clears it to placeholders of the same length, so the word starts
    // again.
    if (!text.contains(Placeholder))
        clearEntry(text);
    const int n = int(text.size());
    if (n == 0)
        return false;
    // A one-character box is replaced whole and the highlight moves on at once. `blue` stays
    // false.
    if (n == 1) {
        text = QString(ch);
        return true;
    }
    const int at = int(text.indexOf(Placeholder));
    if (at < 0)
        return false;
    // The leftmost placeholder is filled. The highlight moves on only when that was the last
    // position: typing "C" into "AB§" returns true.
    text[at] = ch;
    if (blue)
        *blue = true;
    return at == n - 1;
}

void EraseLastLetter(QString &text)
{
    const QString trimmed = rt::LTrim(text);
    // A one-character box becomes a single placeholder whatever it held, and its leading blanks
    // are dropped.
    if (trimmed.size() == 1) {
        text = QString(Placeholder);
        return;
    }
    // The scan runs from the right and skips placeholders and blanks, so "AB§" becomes "A§§".
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text.at(i) != Placeholder && text.at(i) != QLatin1Char(' ')) {
            text[i] = Placeholder;
            return;
        }
    }
}

void clearEntry(QString &text) { text = QString(rt::LTrim(text).size(), Placeholder); }

int nextEntryIndex(const QList<int> &flags, int current)
{
    const int n = int(flags.size());
    if (n == 0)
        return current;
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps the index in range for any `current`: with 5 boxes, current 4
        // and step 1 give 0. At the last step the index comes back to `current` itself.
        const int i = ((current + step) % n + n) % n;
        if (flags.at(i) > 0)
            return i;
    }
    return current;
}

int previousEntryIndex(const QList<int> &flags, int current)
{
    const int n = int(flags.size());
    if (n == 0)
        return current;
    for (int step = 1; step <= n; ++step) {
        // In C++ the first remainder can be negative: with 5 boxes and current 0, step 1 gives (-1
        // + 5) % 5 = 4.
        const int i = ((current - step) % n + n) % n;
        if (flags.at(i) > 0)
            return i;
    }
    return current;
}

int firstEntryIndex(const QList<int> &flags)
{
    for (int i = 0; i < flags.size(); ++i)
        if (flags.at(i) > 0)
            return i;
    return -1;
}

QString keyCaption(int index)
{
    // 0 gives "A" and 25 gives "Z". Indexes 26 to 33 read the marks in order, so 26 gives "," and
    // 33 gives ")".
    if (index >= 0 && index < 26)
        return QString(QChar(u'A' + index));
    static const char marks[] = ",;.:'-()";
    if (index >= 26 && index < 34)
        return QString(QLatin1Char(marks[index - 26]));
    return {};
}

int MapWordEntryKey(int keyCode, int shift)
{
    // Space is mapped before the modifiers are looked at, so it is taken with any of them.
    if (keyCode == 32)
        return KeySpace;
    if (shift == 1) {
        // With Shift alone, only three keys type anything: the 0 key gives 33, ")"; the 9 key
        // gives 32, "("; and the semicolon key gives 29, ":".
        switch (keyCode) {
        case 48: return 33;
        case 57: return 32;
        case KeyCodeSemicolon: return 29;
        default: return KeyIgnored;
        }
    }
    // Any other modifier sum, such as Ctrl, or Shift with Ctrl, is ignored.
    if (shift != 0)
        return KeyIgnored;
    if (keyCode >= 65 && keyCode <= 90)
        return keyCode - 65;
    switch (keyCode) {
    case KeyCodeComma: return 26;
    case KeyCodeSemicolon: return 27;
    case KeyCodePeriod: return 28;
    case KeyCodeQuote: return 30;
    case KeyCodeMinus: return 31;
    case 8: return KeyBackspace;
    default: return KeyIgnored;
    }
}

// ---- performance report --------------------------------------------------------------------

QString roundTimeText(bool startReadsNext, const RoundTimer &timer, int roundState, int timeUp,
                      const QString &timeText, bool *unfinished)
{
    QString text;
    const QString shown = rt::LTrim(timeText);
    // The cases are tried in order. While still in play, with the Start button reading Next and
    // the timer counting up, the round "Didn't Finish". A won count-down shows the time left. Any
    // other count-down shows "Timed Out" when timeUp is 1, and otherwise "Didn't Finish". A
    // count-up shows its time only when TimerOption is 2.
    if (startReadsNext && timer.countsDown == 0 && roundState == RoundInPlay)
        text = QStringLiteral("Didn't Finish");
    else if (timer.countsDown == 1 && roundState == RoundWon)
        text = shown + QStringLiteral(" Remaining");
    else if (timer.countsDown == 1)
        text = timeUp == 1 ? QStringLiteral("Timed Out") : QStringLiteral("Didn't Finish");
    else
        text = timer.TimerOption == 2 ? shown : QStringLiteral("Timer Not Used");
    if (unfinished)
        *unfinished = text == QLatin1String("Didn't Finish") || text == QLatin1String("Timed Out");
    return text;
}

} // namespace articles
