// The open book shared by the splash picture and the window icon.
#pragma once

#include <QPainter>
#include <QRectF>

namespace gen {

// Draws an open book filling `r` (the cover reaches its edges): two curved pages over a small
// stack of leaves and a red-brown cover, `lines` lines of writing on each page, and a ribbon.
void drawOpenBook(QPainter &p, const QRectF &r, int lines);

} // namespace gen
