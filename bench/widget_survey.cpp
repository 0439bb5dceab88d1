// Loaded into the program by LD_PRELOAD for the window benchmark's survey run only (never for a
// timed run): whenever one of the program's windows is hidden, appends to the file named by
// ZELM_WIDGET_SURVEY a line "<width> <height> <widgets> <title>" with its client size and the
// number of widgets it held while shown (itself, its menus, bars and every control; a window may
// have let some of them go, or put them aside for its next open, by the time it hides). The bare
// side is built from these lines. Nothing of the program is linked: only Qt Widgets.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QWidget>

namespace {

class Survey : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shown = event->type() == QEvent::Show, hidden = event->type() == QEvent::Hide;
        if ((!shown && !hidden) || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        const int now = int(w->findChildren<QWidget *>().size()) + 1;
        if (shown) {
            countsWhenShown_.insert(w, now);
            return false;
        }
        QFile out(QString::fromLocal8Bit(qgetenv("ZELM_WIDGET_SURVEY")));
        if (out.open(QIODevice::Append | QIODevice::Text)) {
            const int widgets = qMax(now, countsWhenShown_.take(w));
            out.write(QStringLiteral("%1 %2 %3 %4\n")
                          .arg(w->width())
                          .arg(w->height())
                          .arg(widgets)
                          .arg(w->windowTitle())
                          .toUtf8());
        }
        return false;
    }

private:
    QHash<QWidget *, int> countsWhenShown_;
};

void install()
{
    if (qgetenv("ZELM_WIDGET_SURVEY").isEmpty())
        return;
    QCoreApplication::instance()->installEventFilter(new Survey(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
