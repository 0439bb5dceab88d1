// The date function: one date shown as month, day and year fields, a month calendar and the
// weekday, with a one-page printout.
#pragma once

#include "frame/activity_window.h"

class DateF : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(DateF)

protected:
    void unloadContent() override;

private:
    DateF();
};
