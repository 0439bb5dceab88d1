// Fitting a thought to its space: the display font lowered in half points until a test line of
// 27 letters "N" fits the display area, and the printed page, where each line of the thought is
// centred between the margins and the printer font can be sized to the page width. Sizes are
// points, lengths twips.
#pragma once

#include <QSizeF>
#include <QStringList>
#include <functional>

namespace thoughts {

// The test line the display font must fit.
inline const QString DisplayTestLine = QString(27, QLatin1Char('N'));
// The test string Auto Size fits to the page width.
inline const QString PageTestLine = QString(42, QLatin1Char('n'));

// What a font size gives on screen: the size the font really takes (a font of fixed sizes snaps
// to one of them) and the size of the label holding the test line at it.
struct FitProbe {
    double size;
    QSizeF label;
};
using Probe = std::function<FitProbe(double requested)>;

enum class FitOutcome { Fits, Reduced, Stuck };
struct FitResult {
    FitOutcome outcome;
    double size;
    double lastReduction;
};

// The fit at each activation: half-point reductions while the test line does not fit the area
// with 100 twips to spare; stops when a reduction no longer changes the size. A size above the
// start size rounded (halves to even) gives way to that rounding. `lastReduction` is the window's
// memory of the last reduction.
FitResult fitAtActivation(double size, const QSizeF &area, double lastReduction, const Probe &probe);

// The fit after a font was chosen: none when the test line fits the area at all; otherwise
// reductions until it fits with 100 twips to spare (Reduced), or, when a reduction no longer
// changes the size, the size becomes 14 (Stuck).
FitResult fitAfterChoice(double size, const QSizeF &area, const Probe &probe);

// The lines of a thought: broken at its carriage returns; a text ending with one has no empty
// line after it; an empty text has no line.
QStringList thoughtLines(const QString &text);

struct PageBox {
    double width = 12240;
    double height = 15840;
    double left = 1440;
    double top = 1440;
    double right = 1440;
    double bottom = 1440;
};

struct PlacedLine {
    QString text;
    double x;
};

struct PagePlan {
    double top;
    QList<PlacedLine> lines;
};

// The block of lines centred between the top and bottom margins, each line centred between the
// left and right margins; a line too wide for them starts at the left margin.
PagePlan planPage(const QString &text, const PageBox &page, double blockHeight,
                  const std::function<double(const QString &)> &lineWidth);

// Auto Size: the largest whole-point size, stepping from `size`, at which the test string's
// width (given by `widthAt`) is not more than `pageWidth`. Bounded: the steps stop at 1 and 999
// points and when the width stops changing.
double autoSize(double size, double pageWidth, const std::function<double(double size)> &widthAt);

} // namespace thoughts
