/*
 * Builds the tic-tac-toe window from the knowledge tic-tac-toe profile, with nothing added.
 */
#include "activities/questions/knowledge_tictac_window.h"

Form9::Form9() : TicTacToeWindow(knowledgeTicTacToeProfile()) {}
