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

// The item an order puts at `position` (from 1), the order holding item numbers from 1: none
// before the first position or after the last, nor where the number names no item.
template <typename Item>
const Item *itemInOrder(const QList<Item> &items, const QList<int> &order, int position)
{
    if (position < 1 || position > order.size())
        return nullptr;
    const int n = order.at(position - 1);
    return n >= 1 && n <= items.size() ? &items.at(n - 1) : nullptr;
}

} // namespace history
