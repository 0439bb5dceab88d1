// Fuzz target for the Articles of Faith hall of fame: any bytes read as records give texts that
// fit their record, split at their first "#", and a test against them that always answers.
#include "activities/arrange/articles_hall_of_fame.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int record = 0; record <= articles::HallOfFameDeleteRecords + 1; ++record) {
        const QString text = articles::hallOfFameRecordText(bytes, record);
        FUZZ_CHECK(text.size() <= articles::HallOfFameRecordLength - 2);
        const articles::HallOfFameEntry e = articles::splitHallOfFameText(text);
        FUZZ_CHECK(!e.isListed() || e.hasMark);
        FUZZ_CHECK(e.hasMark || e.isFree());
        FUZZ_CHECK(e.name.size() <= text.size() && e.accuracy.size() <= 3);
        FUZZ_CHECK(!e.name.contains(QLatin1Char('#')));
        (void)articles::qualifiesForHallOfFame(e, QStringLiteral("  92%"), QStringLiteral("1:07"));
        (void)articles::qualifiesForHallOfFame(e, e.accuracy, e.time);
    }
    return 0;
}
