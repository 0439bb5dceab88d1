/*
 * Builds a status bar of sunken plain-text labels from panel rows, records each label's settings
 * and look as they stand after setup, and can later put all of them back. Panels are reached by a
 * 1-based index that maps onto panels_, visible_ and designs_, which setPanels fills in step so
 * the same position always names the same panel. A left-button release on a label reaches this
 * bar's event filter and is reported through clickPanel, which is also the path a caller can use
 * directly.
 */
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
    // Old labels are deleted and all three lists emptied together, so they stay index-aligned; the
    // bar's own look is recorded here, before any label is added.
    qDeleteAll(panels_);
    panels_.clear();
    visible_.clear();
    designs_.clear();
    designedLook_ = lookOf(this);
    for (const PanelRow &row : panels) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setText(row.text);
        label->setToolTip(row.toolTip);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMargin(2);
        // Zero or a negative width leaves the label's own minimum in place.
        if (row.minimumWidthTwips > 0)
            label->setMinimumWidth(rt::twipsToPixels(row.minimumWidthTwips));
        // Lets eventFilter hear clicks on this label.
        label->installEventFilter(this);
        // A stretch factor of 1 lets the panel take spare width; 0 keeps it at its size hint.
        addWidget(label, row.stretch ? 1 : 0);
        // Set after addWidget, so the row's visibility is what the label ends with.
        label->setVisible(row.visible);
        panels_.append(label);
        visible_.append(row.visible);
        // Values are read back from the label after setup, so Qt defaults such as the maximum
        // width are recorded too, and restoreDesign compares against what the label really had.
        designs_.append({row, label->minimumWidth(), label->maximumWidth(), label->frameStyle(), label->lineWidth(),
                         label->margin(), label->indent(), label->alignment(), lookOf(label)});
    }
}

StatusBar::Look StatusBar::lookOf(const QWidget *widget)
{
    // The WA_SetFont and WA_SetPalette attributes are kept beside the values, because font() and
    // palette() also return inherited ones.
    return {widget->testAttribute(Qt::WA_SetFont), widget->font(), widget->testAttribute(Qt::WA_SetPalette),
            widget->palette(), widget->styleSheet(), widget->autoFillBackground()};
}

void StatusBar::putLook(QWidget *widget, const Look &look)
{
    // Each value is compared before it is set, so a widget already as designed is left untouched.
    if (widget->styleSheet() != look.styleSheet)
        widget->setStyleSheet(look.styleSheet);
    // A font or colours of the widget's own go; the ones it inherits come back with that.
    if (widget->testAttribute(Qt::WA_SetFont) != look.ownFont || (look.ownFont && widget->font() != look.font))
        widget->setFont(look.ownFont ? look.font : QFont());
    if (widget->testAttribute(Qt::WA_SetPalette) != look.ownPalette || (look.ownPalette && widget->palette() != look.palette))
        widget->setPalette(look.ownPalette ? look.palette : QPalette());
    if (widget->autoFillBackground() != look.autoFill)
        widget->setAutoFillBackground(look.autoFill);
}

void StatusBar::restoreDesign()
{
    // Removes any temporary message, which would otherwise cover the panels.
    clearMessage();
    putLook(this, designedLook_);
    if (!isEnabled())
        setEnabled(true);
    // designs_ has one entry per label, as setPanels fills both in step.
    for (int i = 0; i < panels_.size(); ++i) {
        QLabel *label = panels_.at(i);
        const PanelDesign &d = designs_.at(i);
        if (label->text() != d.row.text)
            label->setText(d.row.text);
        if (label->toolTip() != d.row.toolTip)
            label->setToolTip(d.row.toolTip);
        if (label->minimumWidth() != d.minimumWidth)
            label->setMinimumWidth(d.minimumWidth);
        if (label->maximumWidth() != d.maximumWidth)
            label->setMaximumWidth(d.maximumWidth);
        if (label->frameStyle() != d.frameStyle)
            label->setFrameStyle(d.frameStyle);
        if (label->lineWidth() != d.lineWidth)
            label->setLineWidth(d.lineWidth);
        if (label->margin() != d.margin)
            label->setMargin(d.margin);
        if (label->indent() != d.indent)
            label->setIndent(d.indent);
        if (label->alignment() != d.alignment)
            label->setAlignment(d.alignment);
        if (!label->isEnabled())
            label->setEnabled(true);
        putLook(label, d.look);
        // visible_ is reset as well, so panelVisible reports the designed state.
        visible_[i] = d.row.visible;
        // Equal values mean the label is in the wrong state: designed visible but hidden, or the
        // reverse.
        if (label->isHidden() == d.row.visible)
            label->setVisible(d.row.visible);
    }
    if (isHidden())
        show();
}

QLabel *StatusBar::panel(int index) const
{
    // With 3 panels, index 3 gives panels_.at(2); 0, negatives and 4 give null.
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
        // visible_ keeps the state asked for, which panelVisible reports whether or not the bar
        // itself is shown.
        visible_[index - 1] = on;
        p->setVisible(on);
    }
}

bool StatusBar::panelVisible(int index) const
{
    // Out-of-range indices report false rather than failing.
    return index >= 1 && index <= visible_.size() && visible_.at(index - 1);
}

void StatusBar::clickPanel(int index)
{
    // A hidden panel reports no click.
    if (panelVisible(index))
        emit panelClick(index);
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // indexOf gives -1 for a widget that is not a panel, so index becomes 0 and nothing is
            // reported.
            const int index = int(panels_.indexOf(static_cast<QLabel *>(watched))) + 1;
            if (index > 0)
                clickPanel(index);
        }
    }
    // The release is still passed on, so the label handles it as usual.
    return QStatusBar::eventFilter(watched, event);
}

} // namespace controls
