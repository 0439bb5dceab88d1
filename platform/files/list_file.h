// Sequential text files: comma-separated fields read the way the list input of the original
// runtime reads them, whole lines, and the matching writer.
//
// Reading rules:
// - Fields are separated by commas or line ends; a line ends with CR LF, a lone LF or a lone CR.
// - Blanks and tabs before a field are skipped.
// - A field that starts with '"' runs to the next '"', commas and line breaks inside kept; what
//   follows the closing quote up to and including the next comma or line end is skipped. A quote
//   that is never closed takes the rest of the file.
// - Any other field runs to the next comma or line end; blanks and tabs at its end are removed.
// - A byte 1A (the old end-of-file mark) ends the file: nothing after it is read.
// - NUL bytes are dropped as if they were not there, so no text carries a NUL character.
// - Bytes are cp1252 text.
// A field is cut at MaxFieldLength characters (the rest of it is skipped). Every read moves
// forward or reports the end, so a loop that reads until atEnd() always finishes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace files {

class ListReader {
public:
    static constexpr qsizetype MaxFieldLength = 64 * 1024;
    // A file larger than this is not opened.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // Opens a file of the program folder by bare name (any letter case). False when the name is
    // not bare or the file is missing, unreadable or too large; the reader is then at its end.
    bool open(const QString &bareName);
    // Reads from the given bytes instead of a file.
    void openBytes(const QByteArray &bytes);

    bool atEnd() const;

    // The next field; at the end of the file: an empty text and *ok false.
    QString readField(bool *ok = nullptr);
    // The next field read as a number by rt::Val; at the end of the file 0 and *ok false.
    double readNumber(bool *ok = nullptr);
    // The rest of the current line without its line end; at the end of the file: an empty text
    // and *ok false.
    QString readLine(bool *ok = nullptr);
    // True when the last field read opened a quote that the end of the file cut off (a file
    // cut short in the middle of a text).
    bool lastFieldCut() const { return cut_; }
    // True when the last field read ran to the end of its line or of the file: the next field,
    // if there is one, begins a new line.
    bool lastFieldEndedLine() const { return endedLine_; }

private:
    QString take(qsizetype from, qsizetype to) const;
    void skipLineEnd();

    QByteArray data_;
    qsizetype pos_ = 0;
    bool cut_ = false;
    bool endedLine_ = true;
};

// Builds a file line by line in memory and writes it with commit().
class ListWriter {
public:
    explicit ListWriter(const QString &bareName);

    // One line of fields, as the list output of the original runtime writes them: texts in
    // double quotes, numbers bare (Str without its leading blank), booleans #TRUE# / #FALSE#, an
    // empty QVariant as nothing, separated by commas, ended by CR LF. A '"' inside a text
    // cannot be written (the classic runtime wrote it as it was, which ended the field early
    // when read back); it is written as '\''. NUL and end-of-file mark characters, which the
    // reader skips, are left out.
    void writeFields(const QVariantList &fields);
    // The text and CR LF (NUL and end-of-file mark characters left out).
    void writeLine(const QString &line);

    // What commit() would write.
    QByteArray bytes() const { return bytes_; }

    // Saves the file in the program folder through the one save path (save_file.h). False, with
    // the reason, when the name is not bare or the save fails; the old file then stays whole.
    bool commit(QString *reason = nullptr);

private:
    QString name_;
    QByteArray bytes_;
};

} // namespace files
