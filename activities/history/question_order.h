// A random order of record numbers without repeats: each record is drawn once per pass.
#pragma once

#include <QList>

#include <functional>

namespace history {

// The generator's next value u, 0 <= u < 1.
using Draw = std::function<float()>;

// Record numbers 1 to count in random order, position 1 at index 0. Each position draws a
// record number Int(count * u + 1) and draws again while that record is already placed; after
// MaxRedraws draws in a row that all hit placed records, the first unplaced record is taken, so
// a generator stuck on one value never holds the window.
constexpr int MaxRedraws = 10000;
QList<int> buildQuestionOrder(int count, const Draw &draw);

} // namespace history
