// The thoughts viewer: general and humorous thoughts.
#pragma once

#include "frame/activity_window.h"

class Form10 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form10)

protected:
    void prepareModes() override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form10();
};
