/*
 * Draws a random order of the list in which no name stays in its own place. The used flags are
 * indexed from 1 and track dealt positions, while origin records which name went where.
 */
#include "activities/arrange/ordering_deal.h"

#include "platform/basic/basic.h"

namespace arrange {

QList<int> DealNames(int size, const DealSource &source)
{
    QList<int> origin(qMax(size, 0), -1);
    if (size <= 1) {
        if (size == 1)
            origin[0] = 0;
        return origin;
    }
    QList<bool> used(size + 1, false);
    int draws = 0;
    bool restart = true;
    int p = 1;
    while (draws < MaxDealDraws) {
        if (restart) {
            used.fill(false);
            origin.fill(-1);
            p = 1;
            if (source.reseed)
                source.reseed();
            restart = false;
        }
        ++draws;
        const float r = source.next ? source.next() : 0.0f;
        int drawn = int(rt::Int(double(size) * double(r) + 1));
        drawn = qBound(1, drawn, size);
        // Here only the last position is still free and it is the last name's own, so the attempt
        // can never finish and starts again.
        if (drawn == size && p == size) {
            restart = true;
            continue;
        }
        if (used[drawn] || drawn == p)
            continue;
        used[drawn] = true;
        // For example, name 2 drawn to position 5 sets origin[4] = 1.
        origin[drawn - 1] = p - 1;
        if (++p > size)
            return origin;
    }
    // A generator that never finishes a deal: every name one place on.
    for (int r = 0; r < size; ++r)
        origin[r] = (r + size - 1) % size;
    return origin;
}

} // namespace arrange
