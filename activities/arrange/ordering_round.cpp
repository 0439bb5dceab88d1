/*
 * Runs one round through the states Idle, Placing, Waiting and Ended. start fills the 1-based
 * dealt and slot arrays, and clickSlot moves names between the hand and the slots while counting
 * moves. check marks the slots against the ordered list, then either ends the round or waits.
 * continueRound resumes placing, and timeOut forces the end. Each entry point tests the state
 * first and, outside its state, does nothing or returns the stored last check.
 */
#include "activities/arrange/ordering_round.h"

#include "platform/basic/basic.h"

namespace arrange {

void OrderingRound::start(const QStringList &names, const QList<int> &dealt, bool allNames)
{
    reset();
    ordered_ = names;
    const int n = ListSize();
    // n + 2 entries: index 0 is unused, 1..n hold the dealt names, and n + 1 is the empty hand
    // once every name has been taken. nameInHand at current_ = n + 1 therefore reads an empty
    // entry.
    dealtNames_ = QStringList(n + 2);
    dealtOrigin_ = QList<int>(n + 2, -1);
    slots_ = QStringList(n + 1);
    slotOrigin_ = QList<int>(n + 1, -1);
    for (int r = 1; r <= n; ++r) {
        // A dealt list shorter than n leaves origin -1, and names.value(-1) is an empty name, so
        // that position deals nothing.
        const int origin = dealt.value(r - 1, -1);
        dealtOrigin_[r] = origin;
        dealtNames_[r] = names.value(origin);
    }
    current_ = 1;
    // Every name goes straight to the slot of its dealt position and current_ jumps to the empty
    // hand, so later clicks can only exchange.
    if (allNames) {
        for (int s = 1; s <= n; ++s) {
            slots_[s] = dealtNames_[s];
            slotOrigin_[s] = dealtOrigin_[s];
            dealtNames_[s].clear();
            dealtOrigin_[s] = -1;
        }
        current_ = n + 1;
    }
    // An empty list never reaches Placing, so clicks and checks on it are ignored.
    state_ = n > 0 ? State::Placing : State::Idle;
}

int OrderingRound::MoveAccuracy(int names, int moves, int previous)
{
    if (moves <= 0)
        return previous;
    // Example: 10 names in 12 moves keeps the direct value. With 8 moves the direct value passes
    // 100, so percent(8, 10) is used instead.
    const int direct = rt::percent(names, moves);
    return direct > 100 ? rt::percent(moves, names) : direct;
}

bool OrderingRound::clickSlot(int s)
{
    const int n = ListSize();
    if (state_ != State::Placing || s < 1 || s > n)
        return false;
    // A click with an empty hand counts no move, even when it lifts a name out of a slot.
    if (!nameInHand().isEmpty())
        ++moves_;
    // An empty slot takes the hand and the next dealt name comes up. A full slot, or any slot once
    // current_ passes n, swaps with the hand, so clicking a full slot with an empty hand lifts its
    // name and leaves the slot empty.
    if (slots_[s].isEmpty() && current_ <= n) {
        slots_[s] = dealtNames_[current_];
        slotOrigin_[s] = dealtOrigin_[current_];
        ++current_;
    } else {
        std::swap(slots_[s], dealtNames_[current_]);
        std::swap(slotOrigin_[s], dealtOrigin_[current_]);
    }
    // Accuracy is refreshed on every accepted click; before the first move it keeps its previous
    // value.
    accuracy_ = MoveAccuracy(n, moves_, accuracy_);
    return true;
}

CheckResult OrderingRound::check()
{
    if (state_ != State::Placing)
        return last_;
    CheckResult result;
    const int n = ListSize();
    for (int s = 1; s <= n; ++s) {
        // An empty slot is right where the list itself has no name (a short list file).
        SlotMark mark = SlotMark::Blank;
        if (slots_[s] == ordered_[s - 1])
            mark = SlotMark::Correct, ++result.correct;
        else if (slots_[s].isEmpty())
            ++result.blank;
        else
            mark = SlotMark::Wrong, ++result.wrong;
        result.marks.append(mark);
    }
    // All correct needs every one of the n slots to be correct; blanks and wrongs both count
    // against it.
    result.allCorrect = result.correct == n;
    // Stored so that later calls outside Placing, and a time-out while waiting, return this same
    // result.
    last_ = result;
    if (result.allCorrect)
        endRound(true);
    else
        state_ = State::Waiting;
    return result;
}

bool OrderingRound::continueRound()
{
    if (state_ != State::Waiting)
        return false;
    state_ = State::Placing;
    return true;
}

CheckResult OrderingRound::timeOut()
{
    // When time runs out during Waiting, no new check is made: the round ends with the stored
    // result and zero accuracy.
    if (state_ == State::Waiting) {
        state_ = State::Ended;
        accuracy_ = 0;
        return last_;
    }
    if (state_ != State::Placing)
        return last_;
    // check may already have ended the round through endRound when all are correct; that path
    // keeps the earned accuracy.
    const CheckResult result = check();
    if (!result.allCorrect) {
        state_ = State::Ended;
        accuracy_ = 0;
    }
    return result;
}

void OrderingRound::endRound(bool)
{
    state_ = State::Ended;
    const int n = ListSize();
    // Final accuracy is names over moves clamped to 0..100 rather than flipped like MoveAccuracy;
    // with no moves it keeps the running value.
    if (moves_ > 0)
        accuracy_ = qBound(0, rt::percent(n, moves_), 100);
}

} // namespace arrange
