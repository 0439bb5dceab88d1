// Deals the names of a list so that none lands in its own place: the player then has to move
// every one of them.
#pragma once

#include <QList>
#include <functional>

namespace arrange {

// A deal draws random positions as Int(size * r + 1) with r in [0, 1) from `next`, calling
// `reseed` at the start of every attempt. Names are taken in list order; each goes to a free
// dealt position that is not its own. When the last name's draw gives the last position, the
// attempt starts again from the first name. If the draws fail to finish a deal within
// MaxDealDraws (a generator stuck on one value), the names are dealt one place on instead, the
// last to the first place, so a deal always ends.
constexpr int MaxDealDraws = 100000;

struct DealSource {
    std::function<void()> reseed;
    std::function<float()> next;
};

// The list position (from 0) of the name dealt to each position 0..size-1. With two or more
// names no entry equals its own index; one name can only be dealt to its own place.
QList<int> DealNames(int size, const DealSource &source);

} // namespace arrange
