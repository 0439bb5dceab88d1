#include "frame/open_ahead.h"

#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "frame/window_row.h"
#include "platform/basic/basic.h"
#include "platform/controls/elastic.h"
#include "platform/controls/file_list.h"
#include "platform/controls/pictures.h"
#include "platform/files/program_folder.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

QList<AheadStep> stepsAhead(bool elastic, const QSizeF &windowSizePx, const QList<OpenedWindow> &windows)
{
    QList<AheadStep> steps = {{AheadStep::WaitPointer, {}}};
    auto add = [&](const DesignedFont &f, double points, bool letters) {
        const bool known = std::any_of(steps.cbegin(), steps.cend(), [&](const AheadStep &s) {
            return s.kind == AheadStep::Font && s.family == f.family && s.bold == f.bold && s.styleHint == f.styleHint
                   && qFuzzyCompare(s.points, points);
        });
        if (!known)
            steps.append({AheadStep::Font, f.family, points, f.bold, f.styleHint, letters});
    };
    // The size each window shows the font at (the windows are designed at a few sizes).
    for (const OpenedWindow &w : windows) {
        const QSizeF design = w.row().designSize;
        const QSizeF designPx(rt::twipsToPixels(design.width()), rt::twipsToPixels(design.height()));
        const double scale = controls::ElasticResize::fontScaleFor(elastic, designPx, windowSizePx);
        for (const DesignedFont &f : designedFonts())
            add(f, controls::ElasticResize::scaledPoints(f.points, scale), true);
    }
    for (const OpenedWindow &w : windows)
        for (const SideButton &b : w.row().side)
            if (!b.picture.isEmpty()
                && std::none_of(steps.cbegin(), steps.cend(), [&](const AheadStep &s) { return s.kind == AheadStep::Picture && s.family == b.picture; }))
                steps.append({AheadStep::Picture, b.picture});
    // A window's furniture is built with its side toolbar's pictures, read by then.
    for (const OpenedWindow &w : windows)
        if (std::none_of(steps.cbegin(), steps.cend(), [&](const AheadStep &s) { return s.kind == AheadStep::Furniture && s.window == w.window; })) {
            AheadStep step{AheadStep::Furniture, {}};
            step.window = w.window;
            steps.append(step);
        }
    // At its designed size a control that measures its caption as it is made (a frame, a text
    // box) loads the font before the window is scaled.
    for (const DesignedFont &f : designedFonts())
        add(f, f.points, false);
    steps.append({AheadStep::FileList, QStringLiteral("*.wav")});
    steps.append({AheadStep::FileList, QStringLiteral("*.waw")});
    return steps;
}

OpenAhead::OpenAhead(QWidget *mainWindow, Plan plan, Runner runner, const QList<OpenedWindow> &windows)
    : QObject(mainWindow), main_(mainWindow), plan_(plan), runner_(runner ? runner : &OpenAhead::run), windows_(windows)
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

QFont aheadFont(const AheadStep &step)
{
    // The font the windows' controls get: the program's face with the size and weight set.
    QFont font = QApplication::font();
    if (!step.family.isEmpty())
        font.setFamily(step.family);
    font.setPointSizeF(step.points);
    font.setBold(step.bold);
    font.setStyleHint(step.styleHint);
    return font;
}

void OpenAhead::run(const AheadStep &step)
{
    if (step.kind == AheadStep::Picture) {
        // Decoded once and kept, as a window's toolbar asks for it.
        controls::programIcon(step.family);
        return;
    }
    if (step.kind == AheadStep::Furniture) {
        if (auto *window = qobject_cast<ActivityWindow *>(&step.window())) {
            window->buildFurnitureAhead();
            window->readAhead();
            window->makeControlsAhead();
        }
        return;
    }
    if (step.kind == AheadStep::FileList) {
        // A list is made and kept for the sound dialog's first open, and the folder listed as that
        // open lists it (the listing is kept while the folder stays unchanged).
        controls::FileList::keep(new controls::FileList);
        files::ProgramFolder::list(step.family);
        return;
    }
    if (step.kind == AheadStep::WaitPointer) {
        // The window system keeps a pointer once it has been read for any window; a native
        // window that is never shown reads it without anything changing on the screen.
        QWindow probe;
        probe.create();
        probe.setCursor(Qt::WaitCursor);
        return;
    }
    // Measuring loads the font, as laying out a control's caption does; the letters' measures,
    // read from the font file one by one, are kept with it in Qt's font cache for every later
    // caption.
    const QFontMetricsF metrics(aheadFont(step));
    metrics.height();
    if (step.letters) {
        static const QString printable = [] {
            QString all;
            for (char c = ' '; c <= '~'; ++c)
                all += QLatin1Char(c);
            return all;
        }();
        metrics.horizontalAdvance(printable);
    } else {
        metrics.horizontalAdvance(QStringLiteral("Ag"));
    }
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
    // A moment after the paint, while the program waits for the user.
    QTimer::singleShot(PauseMs, this, [this] {
        if (plan_)
            steps_ = plan_();
        else if (main_)
            steps_ = stepsAhead(Z.DisplayMode != zelm::SmallerDisplay, QSizeF(main_->size()), windows_);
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

void prepareFirstOpens(const QList<OpenedWindow> &windows)
{
    if (Startfrm::exists())
        new OpenAhead(&Startfrm::instance(), nullptr, nullptr, windows);
}

} // namespace frame
