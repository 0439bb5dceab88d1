#include "activities/crossword/crossword_window.h"

#include "app/zelmact.h"

Form25::Form25() : frame::ActivityWindow(frame::windowRow(frame::Window::Form25)) {}

void Form25::loadContent()
{
    // The activity's content comes here.
}

void Form25::unloadContent()
{
    Z.ScratchText1.clear();
}

void Form25::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
