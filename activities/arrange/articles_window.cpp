#include "activities/arrange/articles_window.h"

#include "app/zelmact.h"

Form64::Form64() : frame::ActivityWindow(*frame::activitySpec(QStringLiteral("Form64"))) {}

void Form64::loadContent()
{
    // The activity's content comes here.
}

void Form64::unloadContent()
{
    Z.ActivityMode = 0;
    Z.AnswerSoundFlag = 0;
}

void Form64::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
