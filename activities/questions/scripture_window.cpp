#include "activities/questions/scripture_window.h"

#include "app/zelmact.h"

Form9a::Form9a() : frame::ActivityWindow(frame::windowRow(frame::Window::Form9a)) {}

void Form9a::prepareModes()
{
    if (Z.DiscussionFlag == 1)
        Z.ScriptureBook = 6;
}

void Form9a::loadContent()
{
    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
}

void Form9a::unloadContent()
{
    Z.DiscussionFlag = 0;
    Z.ReviewMode = 0;
    Z.AnswerSoundFlag = 0;
}

void Form9a::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
