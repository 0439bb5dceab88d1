// Reads and writes single records of the fixed-length settings files.
#include "platform/files/record_file.h"

#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <limits>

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

// Opening a missing file creates it empty, as record access does.
bool ensureExists(const QString &path)
{
    QFile f(path);
    if (f.exists())
        return true;
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFile::exists(path); // someone else made it meanwhile
    f.close();
    return true;
}

} // namespace

RecordFile::RecordFile(const QString &bareName, int recordLength)
    : m_name(bareName), m_length(recordLength)
{
}

bool RecordFile::valid() const
{
    return m_length >= 2 && m_length <= 32767;
}

bool RecordFile::readRecord(int record, QByteArray *bytes) const
{
    bytes->clear();
    if (!valid() || record < 1)
        return false;
    const QString path = ProgramFolder::resolveForWrite(m_name);
    if (path.isEmpty() || !ensureExists(path))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 offset = qint64(record - 1) * m_length;
    if (offset >= f.size())
        return true; // beyond the end: an empty record
    if (!f.seek(offset))
        return false;
    *bytes = f.read(m_length);
    return true;
}

bool RecordFile::writeRecord(int record, const QByteArray &value) const
{
    if (!valid() || record < 1)
        return false;
    const QString path = ProgramFolder::resolveForWrite(m_name);
    if (path.isEmpty() || !ensureExists(path))
        return false;
    if (value.isNull() || value.size() > m_length)
        return false;
    const qint64 offset = qint64(record - 1) * m_length;
    if (offset + m_length > MaxFileSize)
        return false;

    QByteArray content;
    {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly) || old.size() > MaxFileSize)
            return false;
        content = old.readAll();
        if (content.size() != old.size())
            return false;
    }
    if (content.size() < offset + m_length)
        content.append(QByteArray(offset + m_length - content.size(), '\0'));
    QByteArray rec = value;
    rec.append(QByteArray(m_length - value.size(), '\0'));
    content.replace(offset, m_length, rec);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(content) != content.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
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
    const bool good = decodeString(rec, 0, m_length, &s);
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
        if (!decodeString(rec, 2, m_length, &s))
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
    if (text.size() <= m_length - 2) {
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
        if (text.size() > m_length - 4) {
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
    if (!fits || rec.size() > m_length)
        rec = QByteArray();
    return writeRecord(record, rec);
}

} // namespace files
