// The map of historical events.
#pragma once

#include "frame/activity_window.h"

class Form7 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form7)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;
    bool refusesColor(rt::ColorNum color, int slot) const override;

private:
    Form7();
};
