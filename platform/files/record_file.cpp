// Reads and writes single records of the fixed-length settings files.
#include "platform/files/record_file.h"

#include "platform/files/codepage.h"
#include "platform/files/file_stamp.h"
#include "platform/files/program_folder.h"
#include "platform/files/reporting.h"
#include "platform/files/save_file.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// The variant tags that reads accept and writes store; a record with any other tag reads as not a
// value.
constexpr quint16 TagEmpty = 0;
constexpr quint16 TagLong = 3;
constexpr quint16 TagString = 8;

quint16 u16(const QByteArray &b, qsizetype at)
{
    // Little-endian: the byte at `at` is the low half. For example, bytes 0x34 0x12 give 0x1234.
    // The caller must make sure that at + 1 is inside `b`.
    return quint16(quint8(b.at(at))) | quint16(quint16(quint8(b.at(at + 1))) << 8);
}

void putU16(QByteArray &b, quint16 v)
{
    // Low byte first, so that u16 reads back what this writes.
    b += char(v & 0xFF);
    b += char(v >> 8);
}

void putI32(QByteArray &b, qint32 v)
{
    // Shifting the unsigned copy keeps a negative number's bits as they are; -1 gives four 0xFF
    // bytes.
    const quint32 u = quint32(v);
    for (int i = 0; i < 4; ++i)
        b += char((u >> (8 * i)) & 0xFF);
}

// A String value at `at` in `rec`: count then text, all inside the record. False when the
// count runs past the record's end or past the bytes there are.
bool decodeString(const QByteArray &rec, qsizetype at, int recordLength, QString *out)
{
    // Two bytes are needed for the count before it can be read.
    if (rec.size() < at + 2)
        return false;
    const qsizetype count = u16(rec, at);
    // The value must fit both the record length and the bytes actually read. For example, with L =
    // 10 at offset 0, a count of 9 needs 11 bytes and fails, while a count of 8 fits.
    if (at + 2 + count > recordLength || at + 2 + count > rec.size())
        return false;
    *out = fromCp1252(rec.mid(at + 2, count));
    return true;
}

// What stands at `path`: 0 nothing, 1 a regular file (or a link to one), -1 anything else, -2
// the system could not tell (errno says why).
int kindOf(const QByteArray &path, struct stat *st)
{
    // stat follows links, so a link to a regular file counts as 1.
    if (::stat(path.constData(), st) == 0)
        return S_ISREG(st->st_mode) ? 1 : -1;
    return errno == ENOENT ? 0 : -2;
}

// Opening a missing file creates it empty, as record access does. False (errno set) when it
// cannot be made.
bool createEmpty(const QByteArray &path)
{
    // O_EXCL never truncates a file that is already there. The descriptor is closed at once
    // because only the file's existence matters.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST; // someone else made it meanwhile
}

// Opens a regular file only: the open never waits (a pipe put in the file's place would block
// for good), and whatever turns out not to be a regular file is closed again at once.
int openRegular(const QByteArray &path, int flags)
{
    // After a successful open, the non-blocking flag is cleared again below.
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    // The check is made on what was actually opened, not on what an earlier stat saw, so something
    // swapped into the path between the two is still refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// pread reads at the given offset without moving the file position, and it may return less than
// asked, hence the loop. Reaching the end of the file returns true with *got short. A read
// interrupted by a signal is retried.
bool readAllAt(int fd, char *to, qint64 count, qint64 at, qint64 *got)
{
    *got = 0;
    while (*got < count) {
        const ssize_t n = ::pread(fd, to + *got, size_t(count - *got), off_t(at + *got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        *got += n;
    }
    return true;
}

// Closes on scope exit, so every early return in readRecord also closes the descriptor.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// What the reads of a settings file keep of it: its bytes, while the file is seen unchanged; the
// program's own saves forget everything kept.
struct KeptFile {
    FileStamp stamp;
    QByteArray bytes;
};

// The settings files are a few hundred bytes; a larger file is read a record at a time, unkept.
constexpr qint64 MaxKeptSize = 64 * 1024;

// Keyed by the encoded path that readRecord uses.
QHash<QByteArray, KeptFile> &keptFiles()
{
    static QHash<QByteArray, KeptFile> kept;
    return kept;
}

int &wholeReads()
{
    static int n = 0;
    return n;
}

} // namespace

void forgetKeptRecords()
{
    keptFiles().clear();
}

int RecordFile::filesRead()
{
    return wholeReads();
}

int removeLeftoverTemporaries()
{
    return removeSaveLeftovers(ProgramFolder::path());
}

RecordFile::RecordFile(const QString &bareName, int recordLength)
    : name_(bareName), length_(recordLength)
{
}

bool RecordFile::valid() const
{
    // 2 is the smallest length that can hold a count or an integer.
    return length_ >= 2 && length_ <= 32767;
}

bool RecordFile::readRecord(int record, QByteArray *bytes) const
{
    bytes->clear();
    if (!valid() || record < 1)
        return false;
    const QString name = ProgramFolder::resolveForWrite(name_);
    if (name.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(name);
    struct stat st;
    const int kind = kindOf(path, &st);
    // Case 0 leaves kind at 0, so a freshly created file never takes the kept bytes below.
    switch (kind) {
    case 0:
        // Through saveTarget, a link whose target is missing gets that target made.
        if (!createEmpty(QFile::encodeName(saveTarget(name))))
            return false;
        break;
    case -1:
        return false; // not a file: never opened, it reads as one that cannot be opened
    case -2:
        return false;
    default:
        break;
    }
    // Record 3 with L = 20 starts at byte 40.
    const qint64 offset = qint64(record - 1) * length_;
    auto &kept = keptFiles();
    // Kept bytes are used only when the stamp of the stat made above matches the one kept.
    if (const auto found = kept.constFind(path); kind == 1 && found != kept.cend() && found->stamp == FileStamp::of(st)) {
        *bytes = recordOf(found->bytes, length_, record);
        return true;
    }
    // The kept entry is stale or absent; it is dropped before reading again.
    kept.remove(path);
    Fd file{openRegular(path, O_RDONLY)};
    if (file.fd < 0)
        return false;
    struct stat opened;
    // If fstat fails, or the file is larger than MaxKeptSize, only the one record is read.
    if (::fstat(file.fd, &opened) == 0 && opened.st_size <= MaxKeptSize) {
        // The whole file, read once and kept while it stays as it is.
        QByteArray whole(qsizetype(opened.st_size), '\0');
        qint64 got = 0;
        // *bytes is still empty here, because it was cleared on entry.
        if (!readAllAt(file.fd, whole.data(), whole.size(), 0, &got))
            return false;
        // The file may have shrunk between fstat and the read.
        whole.truncate(qsizetype(got));
        ++wholeReads();
        *bytes = recordOf(whole, length_, record);
        const FileStamp stamp = FileStamp::of(opened);
        // A short read means the file changed while it was being read, so nothing is kept.
        if (stamp.settled() && got == opened.st_size)
            kept.insert(path, {stamp, whole});
        return true;
    }
    // A record past the end reads zero bytes and becomes empty, which the decoders take as the
    // empty value.
    bytes->resize(length_);
    qint64 got = 0;
    if (!readAllAt(file.fd, bytes->data(), length_, offset, &got)) {
        bytes->clear();
        return false;
    }
    bytes->truncate(qsizetype(got));
    return true;
}

bool RecordFile::writeRecord(int record, const QByteArray &value) const { return writeChanges({{record, value}}); }

bool RecordFile::writeChanges(const QList<Change> &changes) const
{
    if (!valid())
        return false;
    QList<Change> numbered;
    for (const Change &c : changes)
        if (c.record >= 1)
            numbered << c;
    if (numbered.isEmpty())
        return false;
    bool allWritten = numbered.size() == changes.size();
    const QString name = ProgramFolder::resolveForWrite(name_);
    if (name.isEmpty())
        return false;
    // Failures are reported under the bare name, not the resolved path.
    auto fail = [this](const QString &reason) {
        reportSaveFailure(name_, reason);
        return false;
    };

    QByteArray content;
    QString reason;
    // When the file is Missing, the content starts empty and the records are written into a new
    // file.
    const ReadOutcome old = readFileForSave(name, MaxFileSize, &content, &reason);
    if (old == ReadOutcome::Refused)
        return fail(reason);
    bool refusedForSize = false;
    bool any = false;
    for (const Change &c : std::as_const(numbered)) {
        // A null value is how the encoders mark a refused value.
        if (c.value.isNull() || c.value.size() > length_) {
            refusedForSize = true;
            allWritten = false;
            continue;
        }
        // With L = 100, record 167773 would end at byte 16,777,300, past 16,777,216, so it is
        // skipped. This does not count as a refusal for size.
        if (qint64(c.record - 1) * length_ + length_ > MaxFileSize) {
            allWritten = false;
            continue;
        }
        // Changes apply in order, so a later change to the same record wins.
        content = withRecord(content, length_, c.record, c.value);
        any = true;
    }
    if (!any) {
        // Only values refused for their size: the file is opened (made when missing), nothing
        // written.
        if (refusedForSize && old == ReadOutcome::Missing && !createEmpty(QFile::encodeName(saveTarget(name))))
            return fail(systemReason(errno));
        return false;
    }
    // saveFile also forgets everything the reads kept.
    if (!saveFile(name, content, &reason))
        return fail(reason);
    return allWritten;
}

QString RecordFile::stringFromRecord(const QByteArray &rec, int length, bool *ok)
{
    // An empty record lies beyond the end of the file or was never written.
    if (rec.isEmpty()) {
        setOk(ok, true);
        return QString();
    }
    QString s;
    const bool good = decodeString(rec, 0, length, &s);
    setOk(ok, good);
    return good ? s : QString();
}

qint16 RecordFile::integerFromRecord(const QByteArray &rec, bool *ok)
{
    if (rec.isEmpty()) {
        setOk(ok, true);
        return 0;
    }
    // A single byte means the file ended inside the value.
    if (rec.size() < 2) {
        setOk(ok, false);
        return 0;
    }
    setOk(ok, true);
    // The bits are taken as signed, so 0xFFFF gives -1.
    return qint16(u16(rec, 0));
}

QVariant RecordFile::variantFromRecord(const QByteArray &rec, int length, bool *ok)
{
    if (rec.isEmpty()) {
        setOk(ok, true);
        return QVariant();
    }
    // Every path that does not set ok to true below leaves it false.
    setOk(ok, false);
    if (rec.size() < 2)
        return QVariant();
    switch (u16(rec, 0)) {
    case TagEmpty:
        setOk(ok, true);
        return QVariant();
    case TagLong: {
        if (rec.size() < 6)
            return QVariant();
        // Bytes 2 to 5, low half first; FF FF FF FF gives -1.
        const quint32 v = quint32(u16(rec, 2)) | (quint32(u16(rec, 4)) << 16);
        setOk(ok, true);
        return QVariant(int(qint32(v)));
    }
    case TagString: {
        QString s;
        // The count sits at offset 2 after the tag, and the text starts at 4.
        if (!decodeString(rec, 2, length, &s))
            return QVariant();
        setOk(ok, true);
        return QVariant(s);
    }
    default:
        return QVariant();
    }
}

QByteArray RecordFile::stringRecord(const QString &value, int length)
{
    const QByteArray text = toCp1252(value);
    QByteArray rec;
    // The count takes two bytes; with L = 10, at most 8 bytes of text fit.
    if (text.size() <= length - 2) {
        putU16(rec, quint16(text.size()));
        rec += text;
    } else {
        // The null array is what writeChanges counts as refused for size.
        rec = QByteArray(); // too long
    }
    return rec;
}

QByteArray RecordFile::integerRecord(qint16 value)
{
    QByteArray rec;
    putU16(rec, quint16(value));
    return rec;
}

QByteArray RecordFile::variantRecord(const QVariant &value, int length)
{
    QByteArray rec;
    bool fits = true;
    // Types that are not listed, booleans among them, fall to the default case and are refused.
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        putU16(rec, TagEmpty);
        break;
    case QMetaType::QString: {
        const QByteArray text = toCp1252(value.toString());
        // Four bytes go to the tag and the count.
        if (text.size() > length - 4) {
            fits = false;
            break;
        }
        putU16(rec, TagString);
        putU16(rec, quint16(text.size()));
        rec += text;
        break;
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        const qlonglong v = value.toLongLong();
        // The range is checked before narrowing, so a 64-bit value is never cut silently.
        fits = v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
        if (fits) {
            putU16(rec, TagLong);
            putI32(rec, qint32(v));
        }
        break;
    }
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong v = value.toULongLong();
        // An unsigned value above the largest qint32 would turn negative, so it is refused.
        fits = v <= qulonglong(std::numeric_limits<qint32>::max());
        if (fits) {
            putU16(rec, TagLong);
            putI32(rec, qint32(v));
        }
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Only whole numbers pass: 3.0 is stored as 3 and 3.5 is refused. NaN fails the comparison
        // with floor, and infinities fail the range check.
        fits = d == std::floor(d) && d >= std::numeric_limits<qint32>::min()
               && d <= std::numeric_limits<qint32>::max();
        if (fits) {
            putU16(rec, TagLong);
            putI32(rec, qint32(d));
        }
        break;
    }
    default:
        fits = false;
        break;
    }
    // A Long needs 6 bytes, so with L = 4 it is refused, while tag 0 still fits.
    if (!fits || rec.size() > length)
        rec = QByteArray();
    return rec;
}

QByteArray RecordFile::recordOf(const QByteArray &file, int length, int record)
{
    if (length < 2 || record < 1)
        return QByteArray();
    const qint64 offset = qint64(record - 1) * length;
    // The result is shorter where the file ends inside the record. For a 25-byte file with L = 10,
    // record 3 gives its last 5 bytes.
    return offset >= file.size() ? QByteArray() : file.mid(qsizetype(offset), length);
}

QByteArray RecordFile::withRecord(const QByteArray &file, int length, int record, const QByteArray &value)
{
    // Callers pass a record of 1 or more and a value of at most `length` bytes.
    const qint64 offset = qint64(record - 1) * length;
    QByteArray out = file;
    // A 5-byte file with L = 10 and record 2 gets 15 zeros, making it 20 bytes.
    if (out.size() < offset + length)
        out.append(QByteArray(qsizetype(offset + length - out.size()), '\0'));
    // The zero padding overwrites whatever the old record held after the new value.
    out.replace(qsizetype(offset), length, value + QByteArray(length - value.size(), '\0'));
    return out;
}

// ---- the file calls --------------------------------------------------------------------------

QString RecordFile::readString(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return QString();
    }
    return stringFromRecord(rec, length_, ok);
}

qint16 RecordFile::readInteger(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return 0;
    }
    return integerFromRecord(rec, ok);
}

QVariant RecordFile::readVariant(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return QVariant();
    }
    return variantFromRecord(rec, length_, ok);
}

// A value refused for its size (a null record) still opens the file, making it when missing.
bool RecordFile::writeString(int record, const QString &value)
{
    // When the length is not valid, a null value is passed, and writeChanges then returns false.
    return writeRecord(record, valid() ? stringRecord(value, length_) : QByteArray());
}

bool RecordFile::writeInteger(int record, qint16 value)
{
    // Two bytes always fit, since a valid length is at least 2.
    return writeRecord(record, integerRecord(value));
}

bool RecordFile::writeVariant(int record, const QVariant &value)
{
    return writeRecord(record, valid() ? variantRecord(value, length_) : QByteArray());
}

bool RecordFile::writeRecords(const QList<Change> &changes) { return writeChanges(changes); }

} // namespace files
