// The scripture question window: quizzes on the books of scripture and the discussion
// scriptures.
#pragma once

#include "frame/activity_window.h"

class Form9a : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form9a)

protected:
    void prepareModes() override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form9a();
};
