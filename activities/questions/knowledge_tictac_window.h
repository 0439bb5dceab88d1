// Knowledge tic-tac-toe: a general-knowledge quiz played on a tic-tac-toe board.
#pragma once

#include "frame/activity_window.h"

class Form9 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form9)

protected:
    void prepareModes() override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form9();
};
