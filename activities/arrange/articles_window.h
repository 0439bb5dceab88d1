// The Articles of Faith window: rebuilding an article from shuffled word boxes.
#pragma once

#include "frame/activity_window.h"

#include <QFrame>

class Form64 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form64)

public:
    // The upper and lower panels, each with a colour record of its own.
    QPointer<QFrame> Panel3D1;
    QPointer<QFrame> Panel3D2;
    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form64();
};
