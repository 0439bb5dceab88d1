// The rules of an Articles of Faith round apart from the window: move counting and accuracy,
// the check of the boxes and the score of a won round, the round timer, the Word Entry
// choice of words, typing and moving between entry boxes, and the performance report's rows.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace articles {

// How far a round has come, as the window keeps it in RoundState: in play, won, or its row of the
// performance report recorded (after a win, End or a time-out).
enum : int { RoundInPlay = 0, RoundWon = 1, RoundReported = 9 };

// The placeholder of a character still to be typed: the section sign.
inline const QChar Placeholder = QChar(0xA7);

// Int((a / b + 0.005) x 100) in double precision; 0 when b is 0.
int RoundedPercent(double a, double b);
// The running accuracy of Two Panels: boxes against moves, turned over when above 100.
int MoveAccuracy(int boxes, int moves);

// ---- moves ---------------------------------------------------------------------------------

// The move counter and the accuracy it keeps.
class MoveCounter {
public:
    int MoveCount() const { return moves_; }
    int Accuracy() const { return accuracy_; }
    void setAccuracy(int a) { accuracy_ = a; }
    // One move more; in Two Panels the accuracy is worked out again from the box count.
    void CountMove(int boxes, bool twoPanels);
    // One move fewer, never below 0; the accuracy follows (0 when no move is left).
    void UndoMove(int boxes);
    // A wrong placement in One Panel: the error count kept in the accuracy rises by one.
    void countError() { ++accuracy_; }
    void reset() { moves_ = 0; accuracy_ = 0; }

private:
    int moves_ = 0;
    int accuracy_ = 0;
};

// ---- checking ------------------------------------------------------------------------------

enum class Verdict { Right, Wrong, Blank, PassedOver };

// One upper box as the check sees it. `solved` is the box's tag "1" of Word Entry; `entryFlag`
// 0 not an entry box (or solved), 1 an entry box not yet wrong, 2 wrong at least once.
struct CheckedBox {
    QString text;
    QString correct;
    bool solved = false;
    int entryFlag = 0;
    Verdict verdict = Verdict::Blank;
};

struct CheckResult {
    int correct = 0;
    int wrong = 0;
    int blank = 0;
    bool won = false;
};

// Judges every box (letter case aside; blanks and punctuation count), updates the Word Entry
// flags, tags and `errorCount` (each entry box counts once a round), and tells whether the
// article is complete.
CheckResult checkBoxes(QList<CheckedBox> &boxes, int gameOption, int *errorCount);

// The score of a won round: One Panel by moves and wrong placements, Word Entry by entry boxes
// and errors; never below 0 and 0 when nothing was counted.
int onePanelScore(int moves, int errors);
int wordEntryScore(int entryBoxes, int errors);
// "Perfect!" for 100, "Well Done!" above 70, else "Correct!".
QString grade(int score);

// ---- timer ---------------------------------------------------------------------------------

class RoundTimer {
public:
    // TimerOption 1 off, 2 on.
    int TimerOption = 1;
    int countsDown = 0;
    qint32 minutes = 0;
    qint32 seconds = 0;

    // Starts from the seconds typed: 10 or more counts down from them (at most 300), anything
    // else counts up from 0:00. The first tick shows the time typed.
    void start(const QString &answer);
    // One second. Returns true when a count-down has just reached 0:00.
    bool tick();
    bool reachedZero() const { return countsDown == 1 && minutes == 0 && seconds == 0; }
    // Minutes, ":" and two-digit seconds.
    QString TimeText() const;
    // The time bar after a tick, or -1 when this tick leaves it as it was.
    int barPercent() const;
    void reset() { countsDown = 0; minutes = 0; seconds = 0; }
};

// ---- Word Entry ----------------------------------------------------------------------------

// Length options and their names.
struct LengthChoice {
    const char *menuItem;
    const char *caption;
    int code;
    const char *name;
};
extern const LengthChoice LengthOptions[6];

// Whether a word becomes an entry box under a length option code (1, 2, 35, 5, 6 or 9).
bool qualifiesForEntry(const QString &word, int lengthCode);

// What an upper box shows at the start of a Word Entry round: placeholders for an entry box,
// the word in capitals otherwise.
QString entryBoxText(const QString &word, bool entry);

// Typing `ch` into an entry box. A complete word (no placeholder left) is cleared first. Returns
// whether the highlight moves on; `blue` tells whether the text turns blue.
bool typeIntoEntry(QString &text, QChar ch, bool *blue);
// BackSpace: the last typed character from the right becomes a placeholder.
void EraseLastLetter(QString &text);
// Clear Word: placeholders only.
void clearEntry(QString &text);

// The next or previous entry box with a flag above 0, wrapping round; `current` itself when it
// is the only one, and `current` when there is none at all.
int nextEntryIndex(const QList<int> &flags, int current);
int previousEntryIndex(const QList<int> &flags, int current);
// The first entry box with a flag above 0, or -1.
int firstEntryIndex(const QList<int> &flags);

// The on-screen keyboard's keys: 0-25 A-Z, then , ; . : ' - ( ).
QString keyCaption(int index);
// The key a physical key types: a key index 0 to 33, KeyBackspace, KeySpace or KeyIgnored.
enum : int { KeyIgnored = -1, KeyBackspace = -2, KeySpace = -3 };
// `keyCode` is a desktop virtual-key code; `shift` 1 Shift, 2 Ctrl, 4 Alt, summed.
int MapWordEntryKey(int keyCode, int shift);
// The virtual-key codes of the punctuation keys among them, each named by its unshifted mark.
enum : int { KeyCodeSemicolon = 186, KeyCodeComma = 188, KeyCodeMinus = 189, KeyCodePeriod = 190, KeyCodeQuote = 222 };

// ---- performance report --------------------------------------------------------------------

// The report's time column and whether the round counts as unfinished (accuracy 0).
QString roundTimeText(bool startReadsNext, const RoundTimer &timer, int roundState, int timeUp,
                      const QString &timeText, bool *unfinished);

} // namespace articles
