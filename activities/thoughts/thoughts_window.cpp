#include "activities/thoughts/thoughts_window.h"

#include "app/zelmact.h"

Form10::Form10() : frame::ActivityWindow(frame::windowRow(frame::Window::Form10)) {}

void Form10::prepareModes()
{
    setWindowTitle(Z.ShowMode == 1 ? QStringLiteral("Humorous Thoughts") : QStringLiteral("General Thoughts"));
}

void Form10::loadContent()
{
    // Humorous Thoughts colours two panels of its own in place of the display area.
    const bool humorous = Z.ShowMode == 1;
    menus.setVisible(QStringLiteral("mOC"), !humorous);
    menus.setVisible(QStringLiteral("mOUp"), humorous);
    menus.setVisible(QStringLiteral("mOL"), humorous);
}

void Form10::unloadContent()
{
    // Nothing of the module's to clear.
}

void Form10::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
