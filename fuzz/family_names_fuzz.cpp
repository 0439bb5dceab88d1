// Fuzz target for the family names file, fed from memory: the eighteen names read from any bytes
// fit their records, the first ten are the first ten of the eighteen, and the names written
// again read back unchanged.
#include "activities/matching/family_names_file.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace matching;
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList names = familyNamesFrom(file);
    FUZZ_CHECK(names.size() == FamilyNameCount);
    for (const QString &name : names)
        FUZZ_CHECK(name.size() <= FamilyNameRecordLength - 2);
    FUZZ_CHECK(familyNamesFrom(file, 1) == names.mid(0, 1));
    FUZZ_CHECK(familyNamesFrom(file, 10) == names.mid(0, 10));
    FUZZ_CHECK(firstNameOutsideCodePage(names) == -1);

    const QByteArray bytes = familyNamesBytes(names);
    FUZZ_CHECK(bytes.size() == FamilyNameCount * FamilyNameRecordLength);
    FUZZ_CHECK(familyNamesFrom(bytes) == names);
    return 0;
}
