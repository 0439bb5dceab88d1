// A toolbar whose buttons are numbered from 1, as the windows address them, with a layout the
// user can customise (which buttons it shows, in which order), saved in the per-user store.
#pragma once

#include "platform/controls/toolbar_store.h"

#include <QList>
#include <QString>
#include <QToolBar>

class QMainWindow;

namespace controls {

struct ToolButtonRow {
    QString key;      // a stable name for the button
    QString caption;  // text under the picture; empty for a picture-only button
    QString toolTip;
    QString image;    // bare name of the picture in the program folder; may be empty
};

enum class Align { Top = 1, Bottom = 2, Left = 3, Right = 4 };

class Toolbar : public QToolBar {
    Q_OBJECT
public:
    Toolbar(const QString &name, QMainWindow *window, Align align = Align::Top);

    // The designed buttons; every one is on the bar in this order until the layout is customised.
    void setButtons(const QList<ToolButtonRow> &buttons);
    int buttonCount() const { return int(designedButtons_.size()); }

    // Buttons by their 1-based index; an index out of range is ignored (getters give false / "").
    void setButtonEnabled(int index, bool on);
    bool buttonEnabled(int index) const;
    void setButtonVisible(int index, bool on);
    bool buttonVisible(int index) const;
    void setButtonToolTip(int index, const QString &tip);
    QString buttonToolTip(int index) const;
    QString buttonCaption(int index) const;
    QAction *buttonAction(int index) const;

    // Moves the bar, as it is, into another window, on the side it has.
    void moveToWindow(QMainWindow *window);

    // Docking side within the window.
    void setAlign(Align align);
    Align align() const { return align_; }

    // Shown buttons in order, by index: the layout the user customised.
    QList<int> layoutOrder() const { return order_; }
    void setLayoutOrder(const QList<int> &order);
    void resetLayout();
    bool isDesignedLayout() const;

    // The per-user store (toolbar_store.h): application key, section and value name. A save that
    // fails is told to the save-failure handler and leaves the store file as it was; false then,
    // and the layout is the run's: every restore until the program ends puts it back.
    bool saveLayout(const QString &appKey, const QString &section, const QString &value) const;
    // Leaves the current layout when nothing (or nothing usable) is saved; true when one was applied.
    bool restoreLayout(const QString &appKey, const QString &section, const QString &value);

    // Opens the customise dialog; emits change() when the user altered the layout.
    void customize();

    // Repaints the bar, as after a change the window made to its buttons.
    void refresh();

    // The bar as setButtons left it: every button enabled and shown with its designed caption,
    // tip and picture, in the designed order, at the designed picture size, and the bar itself
    // not hidden, on the side it was made for. For a bar kept from one load of its window to the
    // next.
    void restoreDesign();

signals:
    void buttonClick(int index);
    void change();

protected:
    // A flat bar in the button-face colour with a thin edge, as the program's toolbars look.
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    void rebuild();
    // Every shown button stays on the bar, none behind an overflow arrow: where the bar is too
    // short for them at the designed picture size, the pictures are drawn smaller.
    void fitButtons();

    QMainWindow *window_;
    QList<ToolButtonRow> designedButtons_;
    QList<QAction *> actions_; // index - 1
    QList<QIcon> designedIcons_; // index - 1
    QList<int> order_;
    Align align_ = Align::Top;
    Align designAlign_ = Align::Top;
    QSize designIconSize_;
};

} // namespace controls
