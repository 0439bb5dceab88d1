#pragma once
// The boxes of a dealt board grouped by the item they hide, in box order: what a test needs to
// play a match, or a miss, as a user who knew the board would.
#include "activities/matching/matching_game.h"

#include <QList>
#include <QStringList>

inline QList<QList<int>> pairsOf(const matching::Game &game)
{
    QList<QList<int>> pairs;
    QStringList seen;
    for (int b = 0; b < game.boxCount(); ++b) {
        const int at = int(seen.indexOf(game.content(b)));
        if (at < 0) {
            seen << game.content(b);
            pairs << QList<int>{b};
        } else {
            pairs[at] << b;
        }
    }
    return pairs;
}
