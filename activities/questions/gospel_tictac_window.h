// Gospel tic-tac-toe: the quiz tic-tac-toe window on scripture and church-history topics.
#pragma once

#include "activities/questions/tictac_window.h"

class TicTacFrm : public TicTacToeWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(TicTacFrm)

public:
    static const frame::WindowRow &windowRow();

private:
    TicTacFrm();
};
