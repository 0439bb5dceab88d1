// The dialog in which the user chooses which toolbar buttons are shown, and in which order.
#pragma once

#include "platform/controls/toolbar.h"

#include <QDialog>

class QListWidget;

namespace controls {

class ToolbarCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    ToolbarCustomizeDialog(const QList<ToolButtonRow> &buttons, const QList<int> &order, QWidget *parent);
    QList<int> chosenOrder() const;

    // The dialog's commands, also reachable by tests.
    void addSelected();
    void removeSelected();
    void moveSelected(int delta);
    void resetToDesign();

    QListWidget *availableList() const { return available_; }
    QListWidget *shownList() const { return shown_; }

private:
    void fill(const QList<int> &order);

    QList<ToolButtonRow> buttons_;
    QListWidget *available_;
    QListWidget *shown_;
};

} // namespace controls
