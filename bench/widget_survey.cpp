// Loaded into the program by LD_PRELOAD for the window benchmark's survey run only (never for a
// timed run): whenever one of the program's windows is hidden, appends to the file named by
// ZELM_WIDGET_SURVEY a line "<width> <height> <widgets> <title>" with its client size and the
// number of widgets it holds (itself, its menus, bars and every control). The bare side is built
// from these lines. Nothing of the program is linked: only Qt Widgets.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace {

class Survey : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        QFile out(QString::fromLocal8Bit(qgetenv("ZELM_WIDGET_SURVEY")));
        if (out.open(QIODevice::Append | QIODevice::Text)) {
            const int widgets = int(w->findChildren<QWidget *>().size()) + 1;
            out.write(QStringLiteral("%1 %2 %3 %4\n")
                          .arg(w->width())
                          .arg(w->height())
                          .arg(widgets)
                          .arg(w->windowTitle())
                          .toUtf8());
        }
        return false;
    }
};

void install()
{
    if (qgetenv("ZELM_WIDGET_SURVEY").isEmpty())
        return;
    QCoreApplication::instance()->installEventFilter(new Survey(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
