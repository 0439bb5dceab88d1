// Knowledge tic-tac-toe: the quiz tic-tac-toe window on general-knowledge topics.
#pragma once

#include "activities/questions/tictac_window.h"

class Form9 : public TicTacToeWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form9)

public:
    static const frame::WindowRow &windowRow();

private:
    Form9();
};
