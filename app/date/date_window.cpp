#include "app/date/date_window.h"

DateF::DateF() : frame::ActivityWindow(*frame::activitySpec(QStringLiteral("DateF"))) {}

void DateF::unloadContent()
{
    // Asked in the unload; the markers go back for the next visit.
    ColorChanged = 0;
    ColorIsDefault[0] = 0;
}
