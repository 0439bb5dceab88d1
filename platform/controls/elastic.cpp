/*
 * Scales a container's widgets to the window: capture notes each widget's designed rectangle and
 * point size, and must come before apply. apply multiplies every noted rectangle by the
 * window-to-design ratios, keeps the root where it stands, and scales each font by the smaller
 * ratio. setDesignPointSize changes a noted size so that later apply calls keep it.
 */
#include "platform/controls/elastic.h"

#include "platform/controls/panels.h"

#include <QWidget>
#include <cmath>

namespace controls {

void ElasticResize::capture(QWidget *root, const QSizeF &designSizePx)
{
    designs_.clear();
    root_ = root;
    designSize_ = designSizePx;
    if (!root)
        return;
    // The root is noted first and is also held in root_, so that apply can leave its position
    // alone.
    designs_.append({root, root->geometry(), root->font().pointSizeF()});
    captureChildren(root);
}

void ElasticResize::captureChildren(QWidget *parent)
{
    // The parts inside a list, a combo box, a calendar or a button lay themselves out; only the
    // control as a whole scales.
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child window places itself, so it and everything inside it are left out.
        if (w->isWindow())
            continue;
        designs_.append({w, w->geometry(), w->font().pointSizeF()});
        // These controls are noted as a whole, but their inner widgets are not.
        const bool composite = w->inherits("QAbstractScrollArea") || w->inherits("QComboBox")
                               || w->inherits("QCalendarWidget") || w->inherits("QAbstractSpinBox")
                               || w->inherits("QAbstractButton") || w->inherits("QAbstractSlider");
        if (!composite)
            captureChildren(w);
    }
}

// The smaller factor keeps text within both directions: a window 1.5 times as wide and 1.2 times
// as tall scales fonts by 1.2.
double ElasticResize::fontScale() const { return std::min(sx_, sy_); }

double ElasticResize::fontScaleFor(bool enabled, const QSizeF &designSizePx, const QSizeF &windowSizePx)
{
    // Any size of zero or less gives 1.0, so no division by zero can happen.
    if (!enabled || designSizePx.width() <= 0 || designSizePx.height() <= 0 || windowSizePx.width() <= 0
        || windowSizePx.height() <= 0)
        return 1.0;
    return std::min(windowSizePx.width() / designSizePx.width(), windowSizePx.height() / designSizePx.height());
}

// A font never falls below 1 point: 8 points at a scale of 0.1 gives 1, not 0.8.
double ElasticResize::scaledPoints(double designPoints, double scale) { return std::max(1.0, designPoints * scale); }

QList<ElasticResize::DesignFont> ElasticResize::designFonts() const
{
    QList<DesignFont> fonts;
    // A font set in pixels has a point size of -1, so it is left out of the list.
    for (const Design &d : designs_)
        if (d.widget && d.pointSize > 0)
            fonts.append({d.widget->font().family(), d.pointSize, d.widget->font().bold(), d.widget->font().styleHint()});
    return fonts;
}

void ElasticResize::setDesignPointSize(QWidget *widget, double points)
{
    if (!widget || points <= 0)
        return;
    double size = points;
    for (Design &d : designs_) {
        if (d.widget == widget) {
            d.pointSize = points;
            // A noted widget shows its new size at the last applied scale, while any other widget
            // takes the points unscaled.
            size = scaledPoints(points, fontScale());
            break;
        }
    }
    QFont f = widget->font();
    f.setPointSizeF(size);
    widget->setFont(f);
}

void ElasticResize::apply(const QSizeF &windowSizePx)
{
    // Resetting to 1 means that when the scaling is off, or either size is empty, every widget
    // gets its designed rectangle back.
    sx_ = sy_ = 1.0;
    if (enabled_ && designSize_.width() > 0 && designSize_.height() > 0 && windowSizePx.width() > 0
        && windowSizePx.height() > 0) {
        sx_ = windowSizePx.width() / designSize_.width();
        sy_ = windowSizePx.height() / designSize_.height();
    }
    const double scale = fontScaleFor(enabled_, designSize_, windowSizePx);
    for (const Design &d : designs_) {
        if (!d.widget)
            continue;
        // The container itself keeps its place (the window positions it); only its size scales.
        const bool isRoot = d.widget == root_;
        const QRect g = d.geometry;
        // For example, x=100 and width 200 designed at 800 pixels wide, shown in a window 1000
        // wide, give sx_ 1.25, so x becomes 125 and width 250.
        const QRect scaled(isRoot ? d.widget->x() : int(std::lround(g.x() * sx_)),
                           isRoot ? d.widget->y() : int(std::lround(g.y() * sy_)),
                           int(std::lround(g.width() * sx_)), int(std::lround(g.height() * sy_)));
        d.widget->setGeometry(scaled);
        if (d.pointSize > 0) {
            QFont f = d.widget->font();
            const double size = scaledPoints(d.pointSize, scale);
            // setFont is skipped while the size is already within 0.01 points of the target.
            if (std::abs(f.pointSizeF() - size) > 0.01) {
                f.setPointSizeF(size);
                d.widget->setFont(f);
            }
        }
        if (!isRoot) {
            // The root is not passed here; for any other widget, the result replaces the scaled
            // rectangle only when it differs from it.
            const QRect room = withRoomForCaption(d.widget, scaled);
            if (room != scaled)
                d.widget->setGeometry(room);
        }
    }
}

} // namespace controls
