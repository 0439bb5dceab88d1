#include "frame/open_ahead.h"

#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/window_table.h"
#include "platform/basic/basic.h"
#include "platform/controls/elastic.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace frame {

const QList<DesignedFont> &designedFonts()
{
    static const QList<DesignedFont> fonts = {
        {{}, 9, false},   {{}, 9, true},    {{}, 12, true},   {{}, 14, true},   {{}, 8.25, true},
        {{}, 8.25, false}, {{}, 8, false},  {{}, 8, true},    {{}, 10, true},   {{}, 13.5, true},
        {{}, 7.5, true},  {{}, 11, true},   {{}, 13, true},   {{}, 16, true},   {{}, 18, true},
        {{}, 20, true},   {{}, 7, false},   {{}, 7, true},    {{}, 9.75, true}, {{}, 10, false},
        {{}, 11, false},  {{}, 15, true},   {{}, 22, true},   {{}, 26, true},   {{}, 30, true},
        {QStringLiteral("Serif"), 20, true},
        {QStringLiteral("MS Sans Serif"), 8.25, true},
        {QStringLiteral("MS Sans Serif"), 9, true},
        {QStringLiteral("MS Sans Serif"), 13.5, true},
        {QStringLiteral("MS Sans Serif"), 14, true},
        {QStringLiteral("Times New Roman"), 27.75, false, QFont::Serif},
    };
    return fonts;
}

QList<AheadStep> stepsAhead(bool elastic, const QSizeF &windowSizePx)
{
    const WindowRow design;
    const QSizeF designPx(rt::twipsToPixels(design.designSize.width()), rt::twipsToPixels(design.designSize.height()));
    const double scale = controls::ElasticResize::fontScaleFor(elastic, designPx, windowSizePx);
    QList<AheadStep> steps = {{AheadStep::WaitPointer, {}}};
    for (const DesignedFont &f : designedFonts()) {
        const double points = controls::ElasticResize::scaledPoints(f.points, scale);
        const bool known = std::any_of(steps.cbegin(), steps.cend(), [&](const AheadStep &s) {
            return s.kind == AheadStep::Font && s.family == f.family && s.bold == f.bold && s.styleHint == f.styleHint
                   && std::abs(s.points - points) < 0.01;
        });
        if (!known)
            steps.append({AheadStep::Font, f.family, points, f.bold, f.styleHint});
    }
    return steps;
}

OpenAhead::OpenAhead(QWidget *mainWindow, Plan plan, Runner runner)
    : QObject(mainWindow), main_(mainWindow), plan_(plan), runner_(runner ? runner : &OpenAhead::run)
{
    if (!mainWindow)
        return;
    // Shown and exposed already (the main window's own load may have let its first paint
    // through): drawn. Otherwise the steps wait for its first paint.
    const QWindow *native = mainWindow->windowHandle();
    if (mainWindow->isVisible() && native && native->isExposed())
        start();
    else
        mainWindow->installEventFilter(this);
}

void OpenAhead::run(const AheadStep &step)
{
    if (step.kind == AheadStep::WaitPointer) {
        // The window system keeps a pointer once it has been read for any window; a native
        // window that is never shown reads it without anything changing on the screen.
        QWindow probe;
        probe.create();
        probe.setCursor(Qt::WaitCursor);
        return;
    }
    // The font the windows' controls get: the program's face with the size and weight set.
    QFont font = QApplication::font();
    if (!step.family.isEmpty())
        font.setFamily(step.family);
    font.setPointSizeF(step.points);
    font.setBold(step.bold);
    font.setStyleHint(step.styleHint);
    // Measuring loads the font, as laying out a control's caption does.
    const QFontMetricsF metrics(font);
    metrics.height();
    metrics.horizontalAdvance(QStringLiteral("Ag"));
}

bool OpenAhead::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == main_ && event->type() == QEvent::Paint) {
        main_->removeEventFilter(this);
        start();
    }
    return false;
}

void OpenAhead::start()
{
    if (started_)
        return;
    started_ = true;
    // After the paint, once the event loop has nothing else to do.
    QTimer::singleShot(0, this, [this] {
        if (plan_)
            steps_ = plan_();
        else if (main_)
            steps_ = stepsAhead(Z.DisplayMode != 9, QSizeF(main_->size()));
        next();
    });
}

void OpenAhead::next()
{
    if (steps_.isEmpty()) {
        deleteLater();
        return;
    }
    runner_(steps_.takeFirst());
    QTimer::singleShot(0, this, &OpenAhead::next);
}

void prepareFirstOpens()
{
    if (Startfrm::exists())
        new OpenAhead(&Startfrm::instance());
}

} // namespace frame
