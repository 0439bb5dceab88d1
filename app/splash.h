// The splash screen shown once per run while the main window loads.
#pragma once

#include "platform/forms/form.h"

#include <QPointer>

class QLabel;

class Splash1 : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Splash1)
public:
    QPointer<QLabel> Image1;
    QPointer<QLabel> Label1;

protected:
    void createControls() override;
    void formLoad() override;
    void formGotFocus() override;

private:
    Splash1();
};
