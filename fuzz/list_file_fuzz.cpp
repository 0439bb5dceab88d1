// Fuzz target for the comma-separated text files: the input becomes a data file in a temp
// program folder and is read to the end as fields, as numbers, as lines and mixed; then texts
// cut from the input are written and must read back as written.
#include "fuzz/fuzz_check.h"
#include "platform/files/codepage.h"
#include "platform/files/list_file.h"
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

void checkText(const QString &s)
{
    FUZZ_CHECK(s.size() <= files::ListReader::MaxFieldLength);
    FUZZ_CHECK(!s.contains(QChar(0)));
    FUZZ_CHECK(!s.contains(QChar(0x1A)));
}

// Reads to the end with the given kind of read (0 field, 1 number, 2 line, 3 mixed); every read
// that succeeds moves on, so the number of reads is bounded by the input's size.
void readToEnd(files::ListReader &r, int kind, qsizetype size, const uint8_t *data)
{
    qsizetype reads = 0;
    while (!r.atEnd()) {
        FUZZ_CHECK(reads <= size);
        const int k = kind < 3 ? kind : (size ? data[reads % size] % 3 : 0);
        bool ok = false;
        if (k == 0)
            checkText(r.readField(&ok));
        else if (k == 1)
            r.readNumber(&ok);
        else
            checkText(r.readLine(&ok));
        FUZZ_CHECK(ok);
        ++reads;
    }
    bool ok = true;
    FUZZ_CHECK(r.readField(&ok).isEmpty() && !ok);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Folder &f = folder();
    if (!f.dir.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile out(f.dir.filePath(QStringLiteral("Wsctxt.Fil")));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(bytes);
    }
    for (int kind = 0; kind < 4; ++kind) {
        files::ListReader r;
        FUZZ_CHECK(r.open(QStringLiteral("WSCTXT.FIL")));
        readToEnd(r, kind, bytes.size(), data);
    }

    // Texts cut from the input at byte FF, written as fields, read back as written (a '"'
    // becomes '\'', NUL and end-of-file marks are left out).
    const QList<QByteArray> parts = bytes.split('\xFF');
    files::ListWriter w(QStringLiteral("Out.Fil"));
    QVariantList fields;
    QStringList expected;
    for (const QByteArray &p : parts.mid(0, 16)) {
        const QString text = files::fromCp1252(p.left(200));
        fields << text;
        QString e = text;
        e.replace(QLatin1Char('"'), QLatin1Char('\''));
        e.remove(QChar(0));
        e.remove(QChar(0x1A));
        expected << e;
    }
    fields << qlonglong(size) << -1.5;
    w.writeFields(fields);
    files::ListReader back;
    back.openBytes(w.bytes());
    for (const QString &e : expected) {
        bool ok = false;
        FUZZ_CHECK(back.readField(&ok) == e && ok);
    }
    FUZZ_CHECK(back.readNumber() == double(size));
    FUZZ_CHECK(back.readNumber() == -1.5);
    FUZZ_CHECK(back.atEnd());
    return 0;
}
