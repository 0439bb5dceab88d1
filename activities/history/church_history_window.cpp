#include "activities/history/church_history_window.h"

#include "app/zelmact.h"

Form8a::Form8a() : frame::ActivityWindow(frame::windowRow(frame::Window::Form8a)) {}

void Form8a::loadContent()
{
    Z.PicturesOff = 0;
}

void Form8a::unloadContent()
{
    Z.PictureName.clear();
    Z.ReviewMode = 0;
    Z.PicturesOff = 99;
}

void Form8a::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
