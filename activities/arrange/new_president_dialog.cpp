#include "activities/arrange/new_president_dialog.h"

#include "app/dialog_frame.h"

Form27::Form27() { setObjectName(QStringLiteral("Form27")); }

void Form27::createControls() { app::buildPlainDialog(this, QStringLiteral("New President Entry"), 7200, 4200); }

void Form27::formLoad() { app::centreOnMainWindow(this); }
