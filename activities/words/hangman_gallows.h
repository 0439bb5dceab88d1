// The drawn parts of the hangman window's gallows panel: the gallows itself, the rope, the
// figure, and the tombstone. Each panel paints in twips of its designed size, scaled to the size
// it has on the screen, so the drawing follows the window when it is resized.
#pragma once

#include "activities/words/hangman_figure.h"

#include <QFrame>
#include <QPointer>
#include <QSizeF>

#include <array>

class QLabel;

namespace gallows {

// A panel whose painting is laid out in twips of its designed size.
class DrawnPanel : public QFrame {
    Q_OBJECT
public:
    DrawnPanel(QWidget *parent, const QSizeF &designTwips);

protected:
    // Pixels per twip across and down, as the panel stands now.
    double scaleX() const;
    double scaleY() const;
    // A rectangle given in twips of the panel, in pixels.
    QRectF twips(double left, double top, double width, double height) const;
    QPointF twipsPoint(double x, double y) const;
    // A drawing that must keep its proportions takes one scale for both axes (the smaller),
    // centred across and kept at the top.
    void setEvenScale(bool on) { even_ = on; }

private:
    QSizeF design_;
    bool even_ = false;
};

// `SSPanel7`: the gallows panel. It paints the post `Shape1`, the beam `Shape2` and the short
// piece `Shape3` under the beam's end while they are shown.
class GallowsPanel : public DrawnPanel {
    Q_OBJECT
public:
    static constexpr double Width = 4020;
    static constexpr double Height = 4949;
    // Where the rope `Line1` runs in its panel.
    static constexpr double RopeX = 75;
    explicit GallowsPanel(QWidget *parent);

    void setGallowsShown(bool on);
    bool gallowsShown() const { return shown_; }
    // Where `Shape1`, `Shape2` or `Shape3` is drawn, in pixels of this panel.
    QRectF shapeRect(int number) const;
    // The fill colour of the gallows shapes (solid black as designed).
    static QColor shapeColor() { return Qt::black; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool shown_ = true;
};

// `SSPanel18`: the rope panel, holding the rope `Line1` from (75, 0) down to its lower end y2. It
// also paints the tip of the piece under the beam's end, which it overlaps.
class RopePanel : public DrawnPanel {
    Q_OBJECT
public:
    static constexpr double Width = 165;
    static constexpr double Height = 4059;
    static constexpr int DesignedEnd = 218;
    explicit RopePanel(QWidget *parent);

    void setRopeEnd(int y2);
    int ropeEnd() const { return end_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int end_ = DesignedEnd;
};

// `SSPanel1`: the figure panel with the sixteen figure shapes `Shape5` to `Shape20`, drawn by the
// stages that are shown.
class FigurePanel : public DrawnPanel {
    Q_OBJECT
public:
    static constexpr double Width = 1725;
    static constexpr double Height = 3954;
    explicit FigurePanel(QWidget *parent);

    // The part of the rope that hangs in front of the panel, down to the top of the head: the
    // rope's place across and its lower end, in pixels of this panel; hidden when `shown` is off.
    void setRope(bool shown, double x, double end);
    // Where a shape is drawn, in pixels; a circle is the largest one centred in its box.
    QRectF shapeRect(const figure::Shape &shape) const;
    bool ropeDrawn() const { return ropeShown_ && ropeEnd_ > 0; }

    void setStageShown(int stage, bool on);
    bool stageShown(int stage) const;
    void showAllStages();
    void hideAllStages();
    // The number of the shapes shown, Shape5 to Shape20.
    QList<int> shownShapes() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:

    std::array<bool, figure::StageCount + 1> shown_{};
    bool ropeShown_ = false;
    double ropeX_ = 0;
    double ropeEnd_ = 0;
};

// `SSPanel4`: the tombstone panel. Its rounded top `Shape4` and the outline lines `Line2`(0 to
// 2), `Line3` and `Line4` are painted; the strip `SSPanel6` and the stone's face `SSPanel5` with
// "R. I. P." are panels inside it.
class TombstonePanel : public DrawnPanel {
    Q_OBJECT
public:
    static constexpr double Width = 2910;
    static constexpr double Height = 4093;
    explicit TombstonePanel(QWidget *parent);

    // The fill colour of the rounded top, &H00FFFF00 (cyan), also given to the stone's face.
    static QColor stoneColor() { return QColor(0, 255, 255); }

    QPointer<QFrame> SSPanel6;
    QPointer<QLabel> SSPanel5;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace gallows
