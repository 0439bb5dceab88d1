// Draws puzzle numbers without repeats: one cycle of twenty per subject and level, kept apart, so
// that twenty draws in a row give twenty different puzzles and the twenty-first starts a new cycle
// after a notice.
#pragma once

#include <array>
#include <functional>

namespace crossword {

constexpr int GospelRelated = 0;
constexpr int AnySubject = 1;

class DrawCycle {
public:
    // The next number (1 to 20) for a subject (0 Gospel Related, 1 Any Subject) and level (0, 1).
    // `next` gives random numbers in [0, 1); `notice` is called when a cycle has been used up,
    // before the new cycle's first draw.
    int draw(int subject, int level, const std::function<double()> &next, const std::function<void()> &notice);
    int draws(int subject, int level) const { return draws_[slot(subject, level)]; }
    bool used(int subject, int level, int number) const;
    void clear();

private:
    static int slot(int subject, int level) { return (subject == GospelRelated ? 0 : 2) + (level == 1 ? 1 : 0); }
    std::array<std::array<bool, 20>, 4> used_{};
    std::array<int, 4> draws_{};
};

} // namespace crossword
