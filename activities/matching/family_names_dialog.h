// The family names entry: the names the matching game can deal as its items.
#pragma once

#include "platform/forms/form.h"

class Form12 : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form12)

protected:
    void createControls() override;
    void formLoad() override;

private:
    Form12();
};
