// The new president entry: a president the ordering activity adds to its list.
#pragma once

#include "platform/forms/form.h"

class Form27 : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form27)

protected:
    void createControls() override;
    void formLoad() override;

private:
    Form27();
};
