// The word scrambler: unscrambling gospel or other words by level, for one to four players.
#pragma once

#include "frame/activity_window.h"

class Form6 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form6)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form6();
};
