// The crossword puzzles.
#pragma once

#include "frame/activity_window.h"

class Form25 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form25)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form25();
};
