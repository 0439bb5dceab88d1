// Gospel tic-tac-toe: a quiz on scripture topics played on a tic-tac-toe board.
#pragma once

#include "frame/activity_window.h"

class TicTacFrm : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(TicTacFrm)

protected:
    void prepareModes() override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    TicTacFrm();
};
