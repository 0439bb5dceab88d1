// Hangman: guessing a word letter by letter before the figure is drawn.
#pragma once

#include "frame/activity_window.h"

class Hangman : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Hangman)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Hangman();
};
