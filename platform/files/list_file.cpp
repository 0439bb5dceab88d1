// Reading and writing the comma-separated text files.
#include "platform/files/list_file.h"

#include "platform/basic/basic.h"
#include "platform/files/codepage.h"
#include "platform/files/read_whole.h"
#include "platform/files/reporting.h"
#include "platform/files/save_file.h"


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

// NUL and the end-of-file mark would not read back; they are left out of what is written.
void dropUnreadable(QString &text)
{
    text.removeIf([](QChar c) { return c.unicode() == 0 || c.unicode() == EndOfFileMark; });
}

} // namespace

bool ListReader::open(const QString &bareName)
{
    const std::optional<QByteArray> all = readProgramFile(bareName, MaxFileSize);
    // A failed read still resets the reader with empty bytes, so atEnd holds and every later read
    // reports failure.
    openBytes(all.value_or(QByteArray()));
    return all.has_value();
}

void ListReader::openBytes(const QByteArray &bytes)
{
    QByteArray data = bytes;
    const qsizetype eof = data.indexOf(EndOfFileMark);
    if (eof >= 0)
        data.truncate(eof);
    data.removeIf([](char c) { return c == '\0'; });
    data_ = data;
    pos_ = 0;
    cut_ = false;
    endedLine_ = true;
}

bool ListReader::atEnd() const
{
    return pos_ >= data_.size();
}

QString ListReader::take(qsizetype from, qsizetype to) const
{
    // The byte range is capped at MaxFieldLength and a reversed range becomes empty; at one byte
    // per character, the cap is also a character count.
    const qsizetype len = qMin(to - from, MaxFieldLength);
    return fromCp1252(data_.mid(from, qMax<qsizetype>(len, 0)));
}

void ListReader::skipLineEnd()
{
    const qsizetype n = data_.size();
    // Consumes exactly one line end, so "\r\r" counts as two ends with an empty line between.
    if (pos_ < n && data_.at(pos_) == '\r') {
        ++pos_;
        if (pos_ < n && data_.at(pos_) == '\n')
            ++pos_;
    } else if (pos_ < n && data_.at(pos_) == '\n') {
        ++pos_;
    }
}

QString ListReader::readField(bool *ok)
{
    const qsizetype n = data_.size();
    cut_ = false;
    // Flags are reset on every call; endedLine_ stays true unless a comma is consumed, so a file's
    // last field also counts as ending its line.
    endedLine_ = true;
    if (pos_ >= n) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    while (pos_ < n && isBlank(data_.at(pos_)))
        ++pos_;
    if (pos_ >= n)
        return QString();

    if (data_.at(pos_) == Quote) {
        const qsizetype start = pos_ + 1;
        // There is no escape for a doubled quote: the first quote after the opening one closes the
        // field.
        const qsizetype close = data_.indexOf(Quote, start);
        if (close < 0) {
            cut_ = true;
            // An unclosed quote takes the rest of the data and leaves the reader at its end,
            // flagged as cut.
            pos_ = n;
            return take(start, n);
        }
        const QString value = take(start, close);
        // Skip whatever follows the closing quote, through the next comma or line end.
        pos_ = close + 1;
        while (pos_ < n) {
            const char c = data_.at(pos_);
            if (c == ',') {
                ++pos_;
                endedLine_ = false;
                break;
            }
            if (isLineEnd(c)) {
                skipLineEnd();
                break;
            }
            // Bytes between the closing quote and the separator are dropped, so "ab"cd,x reads ab
            // and then x.
            ++pos_;
        }
        return value;
    }

    const qsizetype start = pos_;
    while (pos_ < n && data_.at(pos_) != ',' && !isLineEnd(data_.at(pos_)))
        ++pos_;
    qsizetype end = pos_;
    // Trailing blanks are trimmed only for unquoted fields, so a b ,c gives "a b".
    while (end > start && isBlank(data_.at(end - 1)))
        --end;
    const QString value = take(start, end);
    if (pos_ < n) {
        if (data_.at(pos_) == ',') {
            ++pos_;
            endedLine_ = false;
        } else {
            skipLineEnd();
        }
    }
    return value;
}

double ListReader::readNumber(bool *ok)
{
    bool got = false;
    const QString field = readField(&got);
    setOk(ok, got);
    // A missing field gives 0 with failure; an empty or non-numeric field is still handed to
    // rt::Val as it is.
    return got ? rt::Val(field) : 0.0;
}

QString ListReader::readLine(bool *ok)
{
    const qsizetype n = data_.size();
    if (pos_ >= n) {
        setOk(ok, false);
        return QString();
    }
    setOk(ok, true);
    const qsizetype start = pos_;
    // Starts at the current position, so after a field that stopped at a comma it returns the rest
    // of that line, commas included.
    while (pos_ < n && !isLineEnd(data_.at(pos_)))
        ++pos_;
    const QString value = take(start, pos_);
    skipLineEnd();
    return value;
}

ListWriter::ListWriter(const QString &bareName)
    : name_(bareName)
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
        // An empty QVariant writes nothing between its commas, so 1, empty, "x" writes 1,,"x".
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
            // The rt::Str text is trimmed, so no blank precedes a number in the line.
            line += rt::Str(v.toDouble()).trimmed().toLatin1();
            break;
        default: {
            QString text = v.toString();
            // Quotes become apostrophes because the reader ends a quoted field at its first quote;
            // otherwise the text would not read back whole.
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
    bytes_ += line;
}

void ListWriter::writeLine(const QString &line)
{
    QString text = line;
    dropUnreadable(text);
    bytes_ += toCp1252(text);
    bytes_ += "\r\n";
}

bool ListWriter::commit(QString *reason)
{
    // Nothing reaches the disk before commit, and bytes_ is not cleared, so a second commit writes
    // the same content again.
    return saveProgramFile(name_, bytes_, reason);
}

} // namespace files
