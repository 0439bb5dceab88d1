#include "activities/arrange/ordering_window.h"

#include "app/zelmact.h"

Form5::Form5() : frame::ActivityWindow(frame::windowRow(frame::Window::Form5)) {}

void Form5::loadContent()
{
    Z.PicturesOff = 0;
}

void Form5::unloadContent()
{
    Z.ActivityMode = 0;
    Z.PicturesOff = 99;
}

void Form5::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
