/*
 * Sizing and layout arithmetic for thoughts, with no widgets involved: callers pass probes that
 * measure text at a size, and the loops here only choose the next size to try and when to stop.
 * The display fits step down by half points. thoughtLines splits a thought, and planPage centres
 * those lines. autoSize steps the printer size a whole point at a time.
 */
#include "activities/thoughts/thought_page.h"

#include "platform/basic/basic.h"

#include <cmath>

namespace thoughts {

namespace {
// The width the test line must leave free in the area; the height test allows no margin.
constexpr double Margin = 100;
constexpr double SmallestSize = 1;
constexpr double LargestSize = 999;

bool fitsWithMargin(const QSizeF &label, const QSizeF &area)
{
    return label.width() <= area.width() - Margin && label.height() <= area.height();
}
} // namespace

FitResult fitAtActivation(double size, const QSizeF &area, double lastReduction, const Probe &probe)
{
    // Under the default rounding mode, 13.5 gives 14 and 12.5 gives 12.
    const double rounded = std::nearbyint(size); // halves go to the even neighbour
    FitProbe now = probe(size);
    double last = lastReduction;
    FitOutcome outcome = FitOutcome::Fits;
    while (!fitsWithMargin(now.label, area) && now.size > SmallestSize) {
        const FitProbe next = probe(now.size - 0.5);
        // A font of fixed sizes can answer a half-point request with the same size, which would
        // otherwise loop forever.
        if (next.size >= now.size) {
            outcome = FitOutcome::Stuck;
            break;
        }
        now = next;
        last = now.size;
        outcome = FitOutcome::Reduced;
    }
    // Left alone, the size stays as it was set; a reduction leaves what the font took.
    double result = outcome == FitOutcome::Fits ? size : now.size;
    // Example: a start of 13.5 that fits at once with a remembered reduction of 15 gives 14 for
    // both size and memory; a remembered 0 keeps 13.5.
    if (rounded < last) {
        last = rounded;
        result = rounded;
    }
    return {outcome, result, last};
}

FitResult fitAfterChoice(double size, const QSizeF &area, const Probe &probe)
{
    FitProbe now = probe(size);
    if (now.label.width() <= area.width() && now.label.height() <= area.height())
        return {FitOutcome::Fits, size, 0};
    double last = 0;
    for (;;) {
        if (fitsWithMargin(now.label, area))
            return {FitOutcome::Reduced, now.size, last};
        const FitProbe next = probe(now.size - 0.5);
        if (next.size == last || next.size >= now.size || next.size < SmallestSize)
            return {FitOutcome::Stuck, 14, last};
        now = next;
        last = now.size;
    }
}

QStringList thoughtLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar(13)) {
            lines << text.mid(start, i - start);
            start = i + 1;
        } else if (i == text.size() - 1) {
            lines << text.mid(start);
        }
    }
    return lines;
}

PagePlan planPage(const QString &text, const PageBox &page, double blockHeight,
                  const std::function<double(const QString &)> &lineWidth)
{
    PagePlan plan;
    plan.top = (page.height + page.top - page.bottom) / 2 - blockHeight / 2;
    for (const QString &line : thoughtLines(text)) {
        double x = (page.width + page.left - page.right) / 2 - lineWidth(line) / 2;
        if (x < page.left)
            x = page.left;
        plan.lines.append({line, x});
    }
    return plan;
}

double autoSize(double size, double pageWidth, const std::function<double(double)> &widthAt)
{
    // 13.7 starts at 13, 0.4 at 1, and 2000 at 999.
    size = qBound(SmallestSize, std::floor(size), LargestSize);
    double width = widthAt(size);
    if (pageWidth > width) {
        // Grow until the string reaches the page, then step back while it overshoots.
        while (pageWidth > width && size < LargestSize) {
            const double next = widthAt(size + 1);
            size += 1;
            if (next == width && next < pageWidth)
                break; // the width no longer follows the size
            width = next;
        }
    }
    // This steps back after growing past the page: widths of 500 at 10 points and 560 at 11 on a
    // page 540 wide end at 10.
    while (pageWidth < width && size > SmallestSize) {
        const double next = widthAt(size - 1);
        size -= 1;
        if (next == width)
            break;
        width = next;
    }
    return size;
}

} // namespace thoughts
