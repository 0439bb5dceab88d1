// The church history window: the year quiz and its review.
#pragma once

#include "frame/activity_window.h"

class Form8a : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form8a)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form8a();
};
