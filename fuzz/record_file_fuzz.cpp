// Fuzz target for the fixed-length settings files: the input becomes a settings file in a temp
// program folder, and every record is read as String, Integer and Variant; then one record is
// written and must read back, with every other byte of the file unchanged.
#include "fuzz/fuzz_check.h"
#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"
#include "platform/files/record_file.h"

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

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void readEverything(const files::RecordFile &rf, qsizetype size)
{
    const int L = rf.recordLength();
    const int records = int(qMin<qsizetype>(size / L + 2, 300));
    for (int r = 1; r <= records; ++r) {
        bool ok = false;
        const QString s = rf.readString(r, &ok);
        FUZZ_CHECK(s.size() <= L - 2);
        FUZZ_CHECK(ok || s.isEmpty());

        const qint16 i = rf.readInteger(r, &ok);
        FUZZ_CHECK(ok || i == 0);

        const QVariant v = rf.readVariant(r, &ok);
        FUZZ_CHECK(ok || !v.isValid());
        if (v.isValid()) {
            FUZZ_CHECK(v.typeId() == QMetaType::Int || v.typeId() == QMetaType::QString);
            if (v.typeId() == QMetaType::QString)
                FUZZ_CHECK(v.toString().size() <= L - 4);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Folder &f = folder();
    if (!f.dir.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    for (const files::settings::FileSpec &spec : {files::settings::GColor1, files::settings::HINV3}) {
        const QString name = QString::fromLatin1(spec.name);
        const QString path = f.dir.filePath(name);
        {
            QFile out(path);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            out.write(bytes);
        }
        files::RecordFile rf(name, spec.recordLength);
        readEverything(rf, bytes.size());
        // Another spelling finds the same file, as the program's readers may use one.
        files::RecordFile lower(name.toLower(), spec.recordLength);
        FUZZ_CHECK(lower.readString(1) == rf.readString(1));
        FUZZ_CHECK(fileBytes(path) == bytes); // reading never changes the file

        // One write: the record reads back and nothing else in the file moves; a text too long
        // for the record is refused and the file stays as it was.
        const int L = spec.recordLength;
        const int record = size > 0 ? 1 + data[0] % 8 : 1;
        const QString text = files::fromCp1252(bytes.left(qsizetype(size % (L + 1))));
        const bool fits = text.size() <= L - 2;
        FUZZ_CHECK(rf.writeString(record, text) == fits);
        const QByteArray after = fileBytes(path);
        if (!fits) {
            FUZZ_CHECK(after == bytes);
            continue;
        }
        const qsizetype offset = qsizetype(record - 1) * L;
        FUZZ_CHECK(after.size() == qMax(bytes.size(), offset + L));
        FUZZ_CHECK(after.left(qMin(offset, bytes.size())) == bytes.left(offset));
        FUZZ_CHECK(after.mid(offset + L) == bytes.mid(offset + L));
        bool ok = false;
        FUZZ_CHECK(rf.readString(record, &ok) == text && ok);
    }
    return 0;
}
