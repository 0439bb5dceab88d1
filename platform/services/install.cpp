// Puts the desktop's own services in force for a real run of the program.
#include "platform/services/help_window.h"
#include "platform/services/printer.h"
#include "platform/services/production.h"
#include "platform/services/sound_pulse.h"

namespace svc {

void installProductionServices()
{
    static QtDialogs dialogs;
    static PulseSound sound;
    static ClockWaits waits;
    static SystemClock clock;
    static SeededRandom random;
    static OverridePointer pointer;
    static DesktopShell shell;
    static WindowHelp help;
    setDialogs(&dialogs);
    setSound(&sound);
    setWaits(&waits);
    setClock(&clock);
    random.reseed();
    setRandom(&random);
    setPointer(&pointer);
    setShell(&shell);
    setHelp(&help);
    static DialogPrinter printer; setPrinter(&printer);
}

} // namespace svc
