#include "activities/questions/gospel_tictac_window.h"

#include "app/zelmact.h"

TicTacFrm::TicTacFrm() : frame::ActivityWindow(frame::windowRow(frame::Window::TicTacFrm)) {}

void TicTacFrm::prepareModes()
{
    Z.ScriptureBook = 5;
}

void TicTacFrm::loadContent()
{
    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
}

void TicTacFrm::unloadContent()
{
    Z.DiscussionFlag = 0;
    Z.ReviewMode = 0;
    Z.AnswerSoundFlag = 0;
    Z.ScriptureBook = 0;
}

void TicTacFrm::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
