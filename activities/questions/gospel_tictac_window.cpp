/*
 * Builds the tic-tac-toe window from the gospel tic-tac-toe profile, with nothing added.
 */
#include "activities/questions/gospel_tictac_window.h"

TicTacFrm::TicTacFrm() : TicTacToeWindow(gospelTicTacToeProfile()) {}
