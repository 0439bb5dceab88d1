// The matching game: pairs of hidden boxes at two levels.
#pragma once

#include "frame/activity_window.h"

class Form3 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form3)

protected:
    void prepareModes() override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form3();
};
