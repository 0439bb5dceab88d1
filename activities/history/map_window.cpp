#include "activities/history/map_window.h"

#include "app/zelmact.h"

Form7::Form7() : frame::ActivityWindow(*frame::activitySpec(QStringLiteral("Form7"))) {}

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
