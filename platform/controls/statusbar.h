// A status bar whose panels are numbered from 1; a click on a panel is reported with its index.
#pragma once

#include <QList>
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

signals:
    void panelClick(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> panels_;
    QList<bool> visible_;
};

} // namespace controls
