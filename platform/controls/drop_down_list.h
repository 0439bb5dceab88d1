// A drop-down list: a box showing the chosen entry, with an arrow that opens the list of entries;
// an editable one takes typing in its box as well.
#pragma once

#include <QComboBox>
#include <functional>

namespace controls {

// It tells its window when it is about to open (dropDown). Its right button belongs to the
// window: neither the list nor its typing part has a menu of its own.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    DropDownList(const QString &name, QWidget *parent);
    std::function<void()> dropDown;
    void showPopup() override;
};

} // namespace controls
