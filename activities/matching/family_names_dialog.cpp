#include "activities/matching/family_names_dialog.h"

#include "app/dialog_frame.h"

Form12::Form12() { setObjectName(QStringLiteral("Form12")); }

void Form12::createControls() { app::buildPlainDialog(this, QStringLiteral("Family Names Entry"), 7200, 5400); }

void Form12::formLoad() { app::centreOnMainWindow(this); }
