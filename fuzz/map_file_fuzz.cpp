// Fuzz target for the map's question file: any bytes give either a refusal or at most 75
// records, each with a question and its place in the file, the records passed over keeping
// theirs; an answer number that names no place is the window's to handle.
#include "activities/history/map_questions.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const history::MapContents c = history::readMapBytes(bytes);
    FUZZ_CHECK(c.ok == !c.records.isEmpty());
    FUZZ_CHECK(c.records.size() <= history::MaxMapRecords);
    int last = 0;
    for (const history::MapRecord &r : c.records) {
        FUZZ_CHECK(r.recordNumber > last && r.recordNumber <= history::MaxMapRecords);
        last = r.recordNumber;
        FUZZ_CHECK(!r.question.trimmed().isEmpty());
    }
    return 0;
}
