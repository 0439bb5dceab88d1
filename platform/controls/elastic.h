// Elastic resize: while on, the controls inside a container keep their places and sizes in
// proportion to the window, scaled from the size the window was designed at; while off they
// keep their designed geometry.
#pragma once

#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QSizeF>
#include <QString>

class QWidget;

namespace controls {

class ElasticResize {
public:
    // Notes the designed geometry and font size of `root` and every widget inside it.
    void capture(QWidget *root, const QSizeF &designSizePx);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // Lays the widgets out for a window of `windowSizePx`: scaled while on, as designed while off.
    void apply(const QSizeF &windowSizePx);
    // The factors last applied, and the one a font size is scaled by.
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double fontScale() const;
    // The factor a font size is scaled by for a window of `windowSizePx` designed at
    // `designSizePx` (1 while off), and the size a designed size is shown at.
    static double fontScaleFor(bool enabled, const QSizeF &designSizePx, const QSizeF &windowSizePx);
    static double scaledPoints(double designPoints, double scale);
    // A font a design uses: its face (in a table of designs, empty for the program's own),
    // designed size, weight and hint.
    struct DesignFont {
        QString family;
        double points;
        bool bold;
        QFont::StyleHint styleHint = QFont::AnyStyle;
    };
    // The fonts the noted widgets are designed with: their face and weight as they stand, in
    // their designed size.
    QList<DesignFont> designFonts() const;
    // Gives a noted widget a new designed font size, which it shows at once and keeps through
    // every later layout, scaled like the rest. A widget that was not noted just takes the size.
    void setDesignPointSize(QWidget *widget, double points);

private:
    void captureChildren(QWidget *parent);

    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        double pointSize;
    };
    QList<Design> designs_;
    QPointer<QWidget> root_;
    QSizeF designSize_;
    bool enabled_ = false;
    double sx_ = 1.0;
    double sy_ = 1.0;
};

} // namespace controls
