// A status bar whose panels are numbered from 1; a click on a panel is reported with its index.
#pragma once

#include <QFont>
#include <QList>
#include <QPalette>
#include <QStatusBar>

class QLabel;

namespace controls {

struct PanelRow {
    QString text;
    QString toolTip;
    bool visible = true;
    int minimumWidthTwips = 0;
    bool stretch = false;
};

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    void setPanels(const QList<PanelRow> &panels);
    int panelCount() const { return int(panels_.size()); }

    void setPanelText(int index, const QString &text);
    QString panelText(int index) const;
    void setPanelVisible(int index, bool on);
    bool panelVisible(int index) const;
    QLabel *panel(int index) const;

    // What a click on the panel does; also reachable by tests.
    void clickPanel(int index);

    // The bar as setPanels left it: every panel's text, tip, width, frame, font, colours and
    // style as designed, shown or hidden as designed, no message over them, and the bar itself
    // shown and enabled. For a bar kept from one load of its window to the next.
    void restoreDesign();

signals:
    void panelClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a widget looks like beyond its text: fonts and colours of its own, and its style.
    struct Look {
        bool ownFont = false;
        QFont font;
        bool ownPalette = false;
        QPalette palette;
        QString styleSheet;
        bool autoFill = false;
    };
    static Look lookOf(const QWidget *widget);
    static void putLook(QWidget *widget, const Look &look);

    struct PanelDesign {
        PanelRow row;
        int minimumWidth = 0;
        int maximumWidth = 0;
        int frameStyle = 0;
        int lineWidth = 0;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        Look look;
    };
    QList<QLabel *> panels_;
    QList<bool> visible_;
    QList<PanelDesign> designs_;
    Look designedLook_;
};

} // namespace controls
