/*
 * Life stays alive while its form is loaded with the central widget it had at construction, and
 * never if the form was unloaded then; yieldStillAlive checks this across doEvents.
 */
#include "platform/forms/life.h"

#include "platform/forms/form.h"

namespace forms {

Life::Life(const Form &form) : form_(&form), surface_(form.isLoaded() ? form.centralWidget() : nullptr) {}

bool Life::stillAlive() const
{
    return form_ && surface_ && form_->isLoaded() && form_->centralWidget() == surface_;
}

bool yieldStillAlive(const Form &form)
{
    const Life life(form);
    doEvents();
    return life.stillAlive();
}

} // namespace forms
