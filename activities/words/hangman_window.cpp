#include "activities/words/hangman_window.h"

#include "app/zelmact.h"

Hangman::Hangman() : frame::ActivityWindow(*frame::activitySpec(QStringLiteral("Hangman"))) {}

void Hangman::loadContent()
{
    // The activity's content comes here.
}

void Hangman::unloadContent()
{
    // Nothing of the module's to clear.
}

void Hangman::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
