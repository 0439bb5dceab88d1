#include "activities/crossword/crossword_draw.h"

#include <cmath>

namespace crossword {

int DrawCycle::draw(int subject, int level, const std::function<double()> &next, const std::function<void()> &notice)
{
    const int s = slot(subject, level);
    if (draws_[s] >= 20) {
        draws_[s] = 0;
        used_[s].fill(false);
        if (notice)
            notice();
    }
    ++draws_[s];
    // Draw until an unused number comes up. A generator that keeps repeating itself cannot hold
    // the program: after enough tries the first unused number is taken.
    int n = 0;
    for (int tries = 0; tries < 2000; ++tries) {
        const double r = next ? next() : 0.0;
        const int k = int(std::floor(20 * r + 1));
        if (k >= 1 && k <= 20 && !used_[s][k - 1]) {
            n = k;
            break;
        }
    }
    for (int k = 1; n == 0 && k <= 20; ++k)
        if (!used_[s][k - 1])
            n = k;
    used_[s][n - 1] = true;
    return n;
}

bool DrawCycle::used(int subject, int level, int number) const
{
    return number >= 1 && number <= 20 && used_[slot(subject, level)][number - 1];
}

void DrawCycle::clear()
{
    for (auto &u : used_)
        u.fill(false);
    draws_.fill(0);
}

} // namespace crossword
