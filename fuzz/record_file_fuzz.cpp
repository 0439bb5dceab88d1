// Fuzz target for the fixed-length settings files, fed from memory: the input is a whole settings
// file, and every record is read as String, Integer and Variant; then one record is written and
// must read back, with every other byte of the file unchanged.
#include "app/settings_records.h"
#include "fuzz/fuzz_check.h"
#include "platform/files/codepage.h"
#include "platform/files/record_file.h"

#include <cstddef>
#include <cstdint>

using files::RecordFile;

namespace {

void readEverything(const QByteArray &file, int L)
{
    const int records = int(qMin<qsizetype>(file.size() / L + 2, 300));
    for (int r = 1; r <= records; ++r) {
        const QByteArray rec = RecordFile::recordOf(file, L, r);
        FUZZ_CHECK(rec.size() <= L);
        bool ok = false;
        const QString s = RecordFile::stringFromRecord(rec, L, &ok);
        FUZZ_CHECK(s.size() <= L - 2);
        FUZZ_CHECK(ok || s.isEmpty());

        const qint16 i = RecordFile::integerFromRecord(rec, &ok);
        FUZZ_CHECK(ok || i == 0);

        const QVariant v = RecordFile::variantFromRecord(rec, L, &ok);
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
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const records::Record &file : {records::gcolor1(1), records::hinv3(1)}) {
        const int L = file.length;
        readEverything(bytes, L);

        // One write: the record reads back and nothing else in the file moves; a text too long
        // for the record is refused.
        const int record = size > 0 ? 1 + data[0] % 8 : 1;
        const QString text = files::fromCp1252(bytes.left(qsizetype(size % (L + 1))));
        const QByteArray value = RecordFile::stringRecord(text, L);
        const bool fits = text.size() <= L - 2;
        FUZZ_CHECK(value.isNull() != fits);
        if (!fits)
            continue;
        const QByteArray after = RecordFile::withRecord(bytes, L, record, value);
        const qsizetype offset = qsizetype(record - 1) * L;
        FUZZ_CHECK(after.size() == qMax(bytes.size(), offset + L));
        FUZZ_CHECK(after.left(qMin(offset, bytes.size())) == bytes.left(offset));
        FUZZ_CHECK(after.mid(offset + L) == bytes.mid(offset + L));
        bool ok = false;
        FUZZ_CHECK(RecordFile::stringFromRecord(RecordFile::recordOf(after, L, record), L, &ok) == text && ok);

        // The variant of a number and of a short text read back the same way.
        const qint32 number = size >= 4 ? qint32(quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16
                                                 | quint32(data[3]) << 24)
                                        : 0;
        const QByteArray numberRec = RecordFile::variantRecord(QVariant(int(number)), L);
        FUZZ_CHECK(!numberRec.isNull());
        FUZZ_CHECK(RecordFile::variantFromRecord(numberRec, L, &ok) == QVariant(int(number)) && ok);
        const QByteArray textRec = RecordFile::variantRecord(QVariant(text), L);
        FUZZ_CHECK(textRec.isNull() == (text.size() > L - 4));
        if (!textRec.isNull())
            FUZZ_CHECK(RecordFile::variantFromRecord(textRec, L, &ok) == QVariant(text) && ok);
    }
    return 0;
}
