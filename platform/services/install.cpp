// Puts the desktop's own services in force for a real run of the program.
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
    setDialogs(&dialogs);
    setSound(&sound);
    setWaits(&waits);
    setClock(&clock);
    random.reseed();
    setRandom(&random);
    setPointer(&pointer);
    setShell(&shell);
}

} // namespace svc
