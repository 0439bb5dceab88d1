#include "activities/questions/knowledge_tictac_window.h"

#include "app/zelmact.h"

Form9::Form9() : frame::ActivityWindow(frame::windowRow(frame::Window::Form9)) {}

void Form9::prepareModes()
{
    Z.ScriptureBook = 5;
}

void Form9::loadContent()
{
    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
}

void Form9::unloadContent()
{
    Z.DiscussionFlag = 0;
    Z.ReviewMode = 0;
    Z.AnswerSoundFlag = 0;
    Z.ScriptureBook = 0;
}

void Form9::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
