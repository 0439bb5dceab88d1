// Fuzz target for the ordering activity's list files and the new president's record: any bytes
// give a list that starts with a name (a short list leaves later slots empty) or no list at all,
// and details that read back
// into fields no longer than their boxes.
#include "activities/arrange/new_president_record.h"
#include "activities/arrange/ordering_lists.h"
#include "app/zelmact.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    arrange::NamePair pair;
    const bool read = arrange::parseNewPresident(bytes, &pair);
    for (int mode = 0; mode <= 4; ++mode) {
        arrange::OrderedList list;
        const bool loaded = arrange::parseOrderedList(mode, bytes, read ? pair : arrange::NamePair{}, &list);
        FUZZ_CHECK(loaded == (list.size() > 0));
        FUZZ_CHECK(list.size() <= arrange::MaxListSize);
        FUZZ_CHECK(!loaded || !list.names.first().isEmpty());
        if (mode == zelm::NewTestamentList && loaded)
            for (const QString &name : list.names)
                FUZZ_CHECK(name.size() <= arrange::NewTestamentRecordLength - 2);
    }
    for (int n = 0; n <= 20; ++n)
        FUZZ_CHECK(arrange::fixedRecordText(bytes, arrange::BookOfMormonRecordLength, n).size()
                   <= arrange::BookOfMormonRecordLength - 2);
    const QString details = read ? pair.details : QString::fromLatin1(bytes.left(200));
    const arrange::NewPresidentFields f = arrange::splitNewPresidentDetails(details);
    FUZZ_CHECK(f.year.size() <= 4 && f.age.size() <= 2);
    const QString year = arrange::NewPresidentTermYear(details);
    FUZZ_CHECK(year.isEmpty() || year.size() == 4);
    return 0;
}
