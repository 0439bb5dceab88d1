#include "platform/controls/statusbar.h"
#include "platform/basic/basic.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace controls {

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void StatusBar::setPanels(const QList<PanelRow> &panels)
{
    qDeleteAll(panels_);
    panels_.clear();
    visible_.clear();
    for (const PanelRow &spec : panels) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(spec.text);
        label->setToolTip(spec.toolTip);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(2);
        if (spec.minimumWidthTwips > 0)
            label->setMinimumWidth(rt::twipsToPixels(spec.minimumWidthTwips));
        label->installEventFilter(this);
        addWidget(label, spec.stretch ? 1 : 0);
        label->setVisible(spec.visible);
        panels_.append(label);
        visible_.append(spec.visible);
    }
}

QLabel *StatusBar::panel(int index) const
{
    return index >= 1 && index <= panels_.size() ? panels_.at(index - 1) : nullptr;
}

void StatusBar::setPanelText(int index, const QString &text)
{
    if (QLabel *p = panel(index))
        p->setText(text);
}

QString StatusBar::panelText(int index) const
{
    QLabel *p = panel(index);
    return p ? p->text() : QString();
}

void StatusBar::setPanelVisible(int index, bool on)
{
    if (QLabel *p = panel(index)) {
        visible_[index - 1] = on;
        p->setVisible(on);
    }
}

bool StatusBar::panelVisible(int index) const
{
    return index >= 1 && index <= visible_.size() && visible_.at(index - 1);
}

void StatusBar::clickPanel(int index)
{
    if (panelVisible(index))
        emit panelClick(index);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            const int index = int(panels_.indexOf(static_cast<QLabel *>(watched))) + 1;
            if (index > 0)
                clickPanel(index);
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace controls
