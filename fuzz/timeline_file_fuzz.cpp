// Fuzz target for the year quiz's timeline file: any bytes give either a refusal or at most 110
// records, each with a year the year controls can set, an event to show and its place in the
// file, the records passed over keeping theirs.
#include "activities/history/timeline_file.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const history::TimelineContents c = history::readTimelineBytes(bytes);
    FUZZ_CHECK(c.ok == !c.records.isEmpty());
    FUZZ_CHECK(c.records.size() <= history::MaxTimelineRecords);
    int last = 0;
    for (const history::TimelineRecord &r : c.records) {
        FUZZ_CHECK(r.recordNumber > last && r.recordNumber <= history::MaxTimelineRecords);
        last = r.recordNumber;
        FUZZ_CHECK(r.year >= history::FirstYear && r.year <= history::LastYear);
        FUZZ_CHECK(!r.event.trimmed().isEmpty());
        FUZZ_CHECK(!r.answer.contains(QLatin1Char('*')));
    }
    return 0;
}
