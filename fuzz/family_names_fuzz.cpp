// Fuzz target for the family names file: the input becomes "FNames.Fil" in a temp program
// folder; the eighteen names read from it fit their records, the first name read alone is the
// same, and the names saved again read back unchanged.
#include "activities/matching/family_names_file.h"
#include "fuzz/fuzz_check.h"
#include "platform/files/program_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct Folder {
    QTemporaryDir dir;
    Folder() { files::ProgramFolder::setPath(dir.path()); }
};

Folder &folder()
{
    static Folder f;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace matching;
    const QString path = folder().dir.filePath(FamilyNamesFile);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const QStringList names = ReadFamilyNames();
    FUZZ_CHECK(names.size() == FamilyNameCount);
    for (const QString &name : names)
        FUZZ_CHECK(name.size() <= FamilyNameRecordLength - 2);
    FUZZ_CHECK(ReadFirstFamilyName() == names.first());
    FUZZ_CHECK(ReadFamilyNames(10) == names.mid(0, 10));
    FUZZ_CHECK(FirstNameOutsideCodePage(names) == -1);

    const QByteArray bytes = FamilyNamesBytes(names);
    FUZZ_CHECK(bytes.size() == FamilyNameCount * FamilyNameRecordLength);
    FUZZ_CHECK(SaveFamilyNames(names));
    FUZZ_CHECK(ReadFamilyNames() == names);
    return 0;
}
