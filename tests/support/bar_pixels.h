// What a percentage bar shows of its percentage, read off its painted pixels: where the text is
// white and where it is dark, over the fill and over the empty part.
#pragma once

#include "platform/controls/panels.h"

#include <QImage>
#include <QPixmap>

struct BarInk {
    bool whiteOverFill = false;
    bool darkOverFill = false;
    bool whiteOverEmpty = false;
    bool darkOverEmpty = false;
};

// The bar fills from the bottom up (`upward`) or from the left. A pixel is white ink when all its
// channels are near 255 and dark ink when all are near 0; the fill and panel colours the windows
// use are neither.
inline BarInk barInk(controls::PercentBar *bar, bool upward)
{
    const QImage image = bar->grab().toImage();
    const QRect inside = bar->contentsRect();
    const int filled = (upward ? inside.height() : inside.width()) * bar->fillPercent() / 100;
    const QRect flood = upward ? QRect(inside.left(), inside.bottom() + 1 - filled, inside.width(), filled)
                               : QRect(inside.left(), inside.top(), filled, inside.height());
    // One pixel off the fill's edge either way, so that the edge itself is counted on neither side.
    const QRect fillCore = flood.adjusted(1, 1, -1, -1);
    BarInk ink;
    for (int y = inside.top() + 1; y < inside.bottom(); ++y) {
        for (int x = inside.left() + 1; x < inside.right(); ++x) {
            const QPoint at(x, y);
            const bool overFill = fillCore.contains(at);
            const bool overEmpty = !flood.adjusted(-1, -1, 1, 1).contains(at);
            const QColor c = image.pixelColor(at);
            const bool white = c.red() >= 250 && c.green() >= 250 && c.blue() >= 250;
            const bool dark = c.red() <= 60 && c.green() <= 60 && c.blue() <= 60;
            if (overFill) {
                ink.whiteOverFill |= white;
                ink.darkOverFill |= dark;
            } else if (overEmpty) {
                ink.whiteOverEmpty |= white;
                ink.darkOverEmpty |= dark;
            }
        }
    }
    return ink;
}
