// The schematic map of the northern United States under the map's location buttons: line
// segments by kind (outline, state borders, details, the pioneer trail and the battalion's
// route), in twips from the map panel's top left corner, and the widget that draws them.
#pragma once

#include <QList>
#include <QLine>
#include <QWidget>

namespace history {

enum class SegmentKind { Outline, EasternBorder, OtherBorder, Detail, Trail, BattalionRoute };

struct MapSegment {
    SegmentKind kind;
    QLine line; // twips
};

// The map's segments, in drawing order.
const QList<MapSegment> &mapSegments();

// The map panel's design size in twips.
constexpr int MapWidth = 9195;
constexpr int MapHeight = 3324;

// Draws the segments scaled to the widget's size; it lies beneath the buttons and labels.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace history
