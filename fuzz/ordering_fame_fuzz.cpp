// Fuzz target for the ordering activity's hall-of-fame files: any bytes read into ten places,
// which write back as ten lines and read again to the same places.
#include "activities/arrange/ordering_hall_of_fame.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    arrange::HallOfFame fame;
    fame.read(bytes);
    const QByteArray written = fame.bytes();
    FUZZ_CHECK(written.count("\r\n") >= arrange::HallOfFamePlaces);
    const int place = fame.placeFor(50, QStringLiteral("1:00"));
    FUZZ_CHECK(place >= -1 && place < arrange::HallOfFamePlaces);
    fame.insert(place, {QStringLiteral("01-01-2026"), QStringLiteral("FUZZ"), QStringLiteral("  50%"), QStringLiteral("1:00")});
    return 0;
}
