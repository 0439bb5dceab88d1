// The ordering window: putting the presidents of the church or the books of a book of
// scripture in their order.
#pragma once

#include "frame/activity_window.h"

class Form5 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form5)

protected:
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;

private:
    Form5();
};
