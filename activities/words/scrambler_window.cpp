#include "activities/words/scrambler_window.h"

#include "app/zelmact.h"

Form6::Form6() : frame::ActivityWindow(*frame::activitySpec(QStringLiteral("Form6"))) {}

void Form6::loadContent()
{
    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
}

void Form6::unloadContent()
{
    Z.ActivityMode = 0;
}

void Form6::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
