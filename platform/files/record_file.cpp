// Reads and writes single records of the fixed-length settings files.
#include "platform/files/record_file.h"

#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

constexpr quint16 TagEmpty = 0;
constexpr quint16 TagLong = 3;
constexpr quint16 TagString = 8;

quint16 u16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b.at(at))) | quint16(quint16(quint8(b.at(at + 1))) << 8);
}

void putU16(QByteArray &b, quint16 v)
{
    b += char(v & 0xFF);
    b += char(v >> 8);
}

void putI32(QByteArray &b, qint32 v)
{
    const quint32 u = quint32(v);
    for (int i = 0; i < 4; ++i)
        b += char((u >> (8 * i)) & 0xFF);
}

// A String value at `at` in `rec`: count then text, all inside the record. False when the
// count runs past the record's end or past the bytes there are.
bool decodeString(const QByteArray &rec, qsizetype at, int recordLength, QString *out)
{
    if (rec.size() < at + 2)
        return false;
    const qsizetype count = u16(rec, at);
    if (at + 2 + count > recordLength || at + 2 + count > rec.size())
        return false;
    *out = fromCp1252(rec.mid(at + 2, count));
    return true;
}

void setOk(bool *ok, bool v)
{
    if (ok)
        *ok = v;
}

SaveFailureHandler &failureHandler()
{
    static SaveFailureHandler handler;
    return handler;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString NotRegularReason = QStringLiteral("It is not a regular file");

// What stands at `path`: 0 nothing, 1 a regular file (or a link to one), -1 anything else, -2
// the system could not tell (errno says why).
int kindOf(const QByteArray &path, struct stat *st)
{
    if (::stat(path.constData(), st) == 0)
        return S_ISREG(st->st_mode) ? 1 : -1;
    return errno == ENOENT ? 0 : -2;
}

// Opening a missing file creates it empty, as record access does. False (errno set) when it
// cannot be made.
bool createEmpty(const QByteArray &path)
{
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
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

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

bool writeAllAt(int fd, const QByteArray &bytes, qint64 at)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole file behind `fd`, at most MaxFileSize bytes; false when it is longer or unreadable.
bool readWhole(int fd, QByteArray *content)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size > RecordFile::MaxFileSize)
        return false;
    content->resize(qsizetype(st.st_size));
    qint64 got = 0;
    if (!readAllAt(fd, content->data(), st.st_size, 0, &got) || got != st.st_size)
        return false;
    return true;
}

// Writes `content` to a new file beside `path` with the old file's owner and mode and renames it
// over the old one. False, with nothing left behind, when any step cannot be made.
bool replaceAtomically(const QByteArray &path, const QByteArray &content, const struct stat &old)
{
    QByteArray tmpl = path + ".XXXXXX";
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    Fd guard{fd};
    bool ok = writeAllAt(fd, content, 0) && ::fchmod(fd, old.st_mode & 07777) == 0;
    if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        ok = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    ok = ok && ::fdatasync(fd) == 0;
    ok = ok && ::rename(tmpl.constData(), path.constData()) == 0;
    if (!ok)
        ::unlink(tmpl.constData());
    return ok;
}

} // namespace

void setSaveFailureHandler(SaveFailureHandler handler)
{
    failureHandler() = std::move(handler);
}

int removeLeftoverTemporaries()
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.(fil|bmp)\\.[A-Za-z0-9]{6}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QDir dir(ProgramFolder::path());
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!pattern.match(name).hasMatch())
            continue;
        struct stat st;
        const QByteArray path = QFile::encodeName(dir.absoluteFilePath(name));
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

RecordFile::RecordFile(const QString &bareName, int recordLength)
    : name_(bareName), length_(recordLength)
{
}

bool RecordFile::valid() const
{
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
    switch (kindOf(path, &st)) {
    case 0:
        if (!createEmpty(path))
            return false;
        break;
    case -1:
        return false; // not a file: never opened, it reads as one that cannot be opened
    case -2:
        return false;
    default:
        break;
    }
    Fd file{openRegular(path, O_RDONLY)};
    if (file.fd < 0)
        return false;
    const qint64 offset = qint64(record - 1) * length_;
    bytes->resize(length_);
    qint64 got = 0;
    if (!readAllAt(file.fd, bytes->data(), length_, offset, &got)) {
        bytes->clear();
        return false;
    }
    bytes->truncate(qsizetype(got));
    return true;
}

bool RecordFile::writeRecord(int record, const QByteArray &value) const
{
    if (!valid() || record < 1)
        return false;
    const QString name = ProgramFolder::resolveForWrite(name_);
    if (name.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(name);
    auto fail = [this](const QString &reason) {
        if (failureHandler())
            failureHandler()(name_, reason);
        return false;
    };

    struct stat st;
    int kind = kindOf(path, &st);
    if (kind == 0) {
        if (!createEmpty(path))
            return fail(systemReason(errno));
        kind = kindOf(path, &st);
    }
    if (kind == -2)
        return fail(systemReason(errno));
    if (kind == -1)
        return fail(S_ISDIR(st.st_mode) ? systemReason(EISDIR) : NotRegularReason);
    if (value.isNull() || value.size() > length_)
        return false;
    const qint64 offset = qint64(record - 1) * length_;
    if (offset + length_ > MaxFileSize)
        return false;
    // A file the user has made read-only keeps what it holds.
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return fail(systemReason(errno));

    QByteArray rec = value;
    rec.append(QByteArray(length_ - value.size(), '\0'));

    // The whole file with the new record, renamed into place, where that can be made.
    struct stat link;
    const bool symlink = ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    {
        Fd old{openRegular(path, O_RDONLY)};
        QByteArray content;
        if (old.fd >= 0 && readWhole(old.fd, &content)) {
            if (content.size() > MaxFileSize)
                return false;
            if (content.size() < offset + length_)
                content.append(QByteArray(offset + length_ - content.size(), '\0'));
            content.replace(offset, length_, rec);
            if (!symlink && replaceAtomically(path, content, st))
                return true;
        } else if (old.fd >= 0) {
            return false; // longer than any settings file: not rewritten
        }
    }

    // Otherwise the record alone, in place.
    Fd out{openRegular(path, O_WRONLY)};
    if (out.fd < 0)
        return fail(errno == EINVAL ? NotRegularReason : systemReason(errno));
    if (!writeAllAt(out.fd, rec, offset))
        return fail(systemReason(errno));
    return true;
}

QString RecordFile::readString(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return QString();
    }
    if (rec.isEmpty()) {
        setOk(ok, true);
        return QString();
    }
    QString s;
    const bool good = decodeString(rec, 0, length_, &s);
    setOk(ok, good);
    return good ? s : QString();
}

qint16 RecordFile::readInteger(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return 0;
    }
    if (rec.isEmpty()) {
        setOk(ok, true);
        return 0;
    }
    if (rec.size() < 2) {
        setOk(ok, false);
        return 0;
    }
    setOk(ok, true);
    return qint16(u16(rec, 0));
}

QVariant RecordFile::readVariant(int record, bool *ok) const
{
    QByteArray rec;
    if (!readRecord(record, &rec)) {
        setOk(ok, false);
        return QVariant();
    }
    if (rec.isEmpty()) {
        setOk(ok, true);
        return QVariant();
    }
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
        const quint32 v = quint32(u16(rec, 2)) | (quint32(u16(rec, 4)) << 16);
        setOk(ok, true);
        return QVariant(int(qint32(v)));
    }
    case TagString: {
        QString s;
        if (!decodeString(rec, 2, length_, &s))
            return QVariant();
        setOk(ok, true);
        return QVariant(s);
    }
    default:
        return QVariant();
    }
}

bool RecordFile::writeString(int record, const QString &value)
{
    const QByteArray text = toCp1252(value);
    QByteArray rec;
    if (text.size() <= length_ - 2) {
        putU16(rec, quint16(text.size()));
        rec += text;
    } else {
        rec = QByteArray(); // too long: the file is opened (created) but nothing is written
    }
    return writeRecord(record, rec);
}

bool RecordFile::writeInteger(int record, qint16 value)
{
    QByteArray rec;
    putU16(rec, quint16(value));
    return writeRecord(record, rec);
}

bool RecordFile::writeVariant(int record, const QVariant &value)
{
    QByteArray rec;
    bool fits = true;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        putU16(rec, TagEmpty);
        break;
    case QMetaType::QString: {
        const QByteArray text = toCp1252(value.toString());
        if (text.size() > length_ - 4) {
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
    if (!fits || rec.size() > length_)
        rec = QByteArray();
    return writeRecord(record, rec);
}

} // namespace files
