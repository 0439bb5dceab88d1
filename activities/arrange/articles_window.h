// The Articles of Faith window: rebuilding an article from shuffled word boxes.
#pragma once

#include "frame/activity_window.h"

class Form64 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form64)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form64();
};
