#include "activities/matching/matching_window.h"

#include "app/zelmact.h"

Form3::Form3() : frame::ActivityWindow(frame::windowRow(frame::Window::Form3)) {}

void Form3::prepareModes()
{
    setWindowTitle(Z.VintrelLevel == 1 ? QStringLiteral("Vintrel - Level 1") : QStringLiteral("Vintrel - Level 2"));
}

void Form3::loadContent()
{
    // The activity's content comes here.
}

void Form3::unloadContent()
{
    Z.VintrelLevel = 0;
}

void Form3::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
