// The splash screen shown once per run while the main window loads.
#pragma once

#include "platform/forms/form.h"

#include <QPointer>
#include <QStringList>

class QLabel;

// The splash title's faces, the one asked for first.
extern const QStringList SplashTitleFaces;
// The faces the title asks for, given the font families the system has (as the font database
// names them, a foundry in brackets after a name that two foundries share): the first of
// SplashTitleFaces the system has, alone; all of them, in order, where it has none.
QStringList splashTitleFamilies(const QStringList &systemFamilies);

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
