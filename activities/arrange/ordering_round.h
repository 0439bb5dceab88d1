// One round of the ordering activity without its window: the dealt names, the name in hand, the
// slots, placing and exchanging, the move count and accuracy, and the check.
//
// Positions and slots are numbered from 1 as the player sees them. Dealt position ListSize() + 1
// is the hand once every dealt name has been taken: after that a click on a slot exchanges the
// slot's name with the one in hand (which may be none).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace arrange {

enum class SlotMark { None, Correct, Wrong, Blank };

struct CheckResult {
    QList<SlotMark> marks; // per slot, from index 0 for slot 1
    int correct = 0;
    int wrong = 0;
    int blank = 0;
    bool allCorrect = false;
};

class OrderingRound {
public:
    enum class State { Idle, Placing, Waiting, Ended };

    // A new round: `names` in their correct order, `dealt` the list position (from 0) of the name
    // at each dealt position (see DealNames). With `allNames` every dealt name starts in the slot
    // of its dealt position and the hand is empty.
    void start(const QStringList &names, const QList<int> &dealt, bool allNames);
    // Back to before the first round.
    void reset() { *this = OrderingRound(); }

    State state() const { return state_; }
    int ListSize() const { return int(ordered_.size()); }
    QString orderedName(int s) const { return ordered_.value(s - 1); }
    // The name in slot s (empty: the slot is empty) and its list position from 0 (-1 for none).
    QString slotName(int s) const { return slots_.value(s); }
    int slotOrigin(int s) const { return slotOrigin_.value(s, -1); }
    int CurrentPosition() const { return current_; }
    // The name in hand and its list position from 0; empty and -1 when the hand is empty.
    QString nameInHand() const { return dealtNames_.value(current_); }
    int originInHand() const { return dealtOrigin_.value(current_, -1); }
    QString dealtName(int r) const { return dealtNames_.value(r); }
    int dealtOrigin(int r) const { return dealtOrigin_.value(r, -1); }
    int MoveCount() const { return moves_; }
    int AccuracyPercent() const { return accuracy_; }
    const CheckResult &lastCheck() const { return last_; }

    // A click on slot s while names are being placed: a move is counted when a name was in
    // hand; the name in hand goes to an empty slot (the next dealt name comes to hand), or
    // changes places with the slot's name. Returns false (nothing changes) outside Placing or
    // for a slot outside 1..ListSize().
    bool clickSlot(int s);

    // Marks every slot. Not all correct: the round waits for Continue. All correct: the round
    // ends with its final accuracy. Only while placing.
    CheckResult check();
    // After a check that was not all correct: placing goes on.
    bool continueRound();
    // The count-down ran out: a check waiting for Continue is released, otherwise the slots
    // are checked. The round ends either way; unless all were correct the accuracy is 0.
    CheckResult timeOut();

    // Moves against names: names / moves as a percentage, or moves / names when that is above
    // 100; `previous` when no move has been made.
    static int MoveAccuracy(int names, int moves, int previous);

private:
    void endRound(bool allCorrect);

    State state_ = State::Idle;
    QStringList ordered_;
    QStringList dealtNames_; // index 0 unused; ListSize() + 1 is the hand
    QList<int> dealtOrigin_;
    QStringList slots_;      // index 0 unused
    QList<int> slotOrigin_;
    int current_ = 0;
    int moves_ = 0;
    int accuracy_ = 0;
    CheckResult last_;
};

} // namespace arrange
