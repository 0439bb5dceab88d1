// Reading and writing the comma-separated text files.
#include "platform/files/list_file.h"

#include "platform/basic/basic.h"
#include "platform/files/codepage.h"
#include "platform/files/program_folder.h"

#include <QFile>
#include <QSaveFile>

namespace files {

namespace {

constexpr char Quote = '"';
constexpr char EndOfFileMark = 0x1A;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

void setOk(bool *ok, bool v)
{
    if (ok)
        *ok = v;
}

// NUL and the end-of-file mark would not read back; they are left out of what is written.
void dropUnreadable(QString &text)
{
    text.removeIf([](QChar c) { return c.unicode() == 0 || c.unicode() == EndOfFileMark; });
}

} // namespace

bool ListReader::open(const QString &bareName)
{
    openBytes(QByteArray());
    const QString path = ProgramFolder::resolve(bareName);
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxFileSize)
        return false;
    const QByteArray all = f.read(f.size());
    if (f.error() != QFileDevice::NoError)
        return false;
    openBytes(all);
    return true;
}

void ListReader::openBytes(const QByteArray &bytes)
{
    QByteArray data = bytes;
    const qsizetype eof = data.indexOf(EndOfFileMark);
    if (eof >= 0)
        data.truncate(eof);
    data.removeIf([](char c) { return c == '\0'; });
    m_data = data;
    m_pos = 0;
}

bool ListReader::atEnd() const
{
    return m_pos >= m_data.size();
}

QString ListReader::take(qsizetype from, qsizetype to) const
{
    const qsizetype len = qMin(to - from, MaxFieldLength);
    return fromCp1252(m_data.mid(from, qMax<qsizetype>(len, 0)));
}

void ListReader::skipLineEnd()
{
    const qsizetype n = m_data.size();
    if (m_pos < n && m_data.at(m_pos) == '\r') {
        ++m_pos;
        if (m_pos < n && m_data.at(m_pos) == '\n')
            ++m_pos;
    } else if (m_pos < n && m_data.at(m_pos) == '\n') {
        ++m_pos;
    }
}

QString ListReader::readField(bool *ok)
{
    const qsizetype n = m_data.size();
    if (m_pos >= n) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    while (m_pos < n && isBlank(m_data.at(m_pos)))
        ++m_pos;
    if (m_pos >= n)
        return QString();

    if (m_data.at(m_pos) == Quote) {
        const qsizetype start = m_pos + 1;
        const qsizetype close = m_data.indexOf(Quote, start);
        if (close < 0) {
            m_pos = n;
            return take(start, n);
        }
        const QString value = take(start, close);
        // Skip whatever follows the closing quote, through the next comma or line end.
        m_pos = close + 1;
        while (m_pos < n) {
            const char c = m_data.at(m_pos);
            if (c == ',') {
                ++m_pos;
                break;
            }
            if (isLineEnd(c)) {
                skipLineEnd();
                break;
            }
            ++m_pos;
        }
        return value;
    }

    const qsizetype start = m_pos;
    while (m_pos < n && m_data.at(m_pos) != ',' && !isLineEnd(m_data.at(m_pos)))
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_data.at(end - 1)))
        --end;
    const QString value = take(start, end);
    if (m_pos < n) {
        if (m_data.at(m_pos) == ',')
            ++m_pos;
        else
            skipLineEnd();
    }
    return value;
}

double ListReader::readNumber(bool *ok)
{
    bool got = false;
    const QString field = readField(&got);
    setOk(ok, got);
    return got ? rt::Val(field) : 0.0;
}

QString ListReader::readLine(bool *ok)
{
    const qsizetype n = m_data.size();
    if (m_pos >= n) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    const qsizetype start = m_pos;
    while (m_pos < n && !isLineEnd(m_data.at(m_pos)))
        ++m_pos;
    const QString value = take(start, m_pos);
    skipLineEnd();
    return value;
}

ListWriter::ListWriter(const QString &bareName)
    : m_name(bareName)
{
}

void ListWriter::writeFields(const QVariantList &fields)
{
    QByteArray line;
    bool first = true;
    for (const QVariant &v : fields) {
        if (!first)
            line += ',';
        first = false;
        switch (v.typeId()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::Bool:
            line += v.toBool() ? "#TRUE#" : "#FALSE#";
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            line += QByteArray::number(v.toLongLong());
            break;
        case QMetaType::LongLong:
            line += QByteArray::number(v.toLongLong());
            break;
        case QMetaType::ULongLong:
            line += QByteArray::number(v.toULongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            line += rt::Str(v.toDouble()).trimmed().toLatin1();
            break;
        default: {
            QString text = v.toString();
            text.replace(QLatin1Char('"'), QLatin1Char('\''));
            dropUnreadable(text);
            line += Quote;
            line += toCp1252(text);
            line += Quote;
            break;
        }
        }
    }
    line += "\r\n";
    m_bytes += line;
}

void ListWriter::writeLine(const QString &line)
{
    QString text = line;
    dropUnreadable(text);
    m_bytes += toCp1252(text);
    m_bytes += "\r\n";
}

bool ListWriter::commit()
{
    const QString path = ProgramFolder::resolveForWrite(m_name);
    if (path.isEmpty())
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(m_bytes) != m_bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace files
