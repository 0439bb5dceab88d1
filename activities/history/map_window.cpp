#include "activities/history/map_window.h"

#include "app/zelmact.h"

Form7::Form7() : frame::ActivityWindow(frame::windowRow(frame::Window::Form7)) {}

void Form7::loadContent()
{
    // The activity's content comes here.
}

void Form7::unloadContent()
{
    Z.PictureName.clear();
    Z.AnswerSoundFlag = 0;
}

void Form7::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}

bool Form7::refusesColor(rt::ColorNum color, int) const
{
    // The map's black, dark red and red markings would vanish on those colours; the default
    // colour is never refused.
    return color != defaultColor() && (color == rt::QBColor(0) || color == rt::QBColor(4) || color == rt::QBColor(12));
}
