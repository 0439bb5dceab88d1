// Reading question files into sections of questions, with the room each window has for them.
#include "activities/questions/question_file.h"

#include "platform/files/file_stamp.h"
#include "platform/files/list_file.h"
#include "platform/files/program_folder.h"
#include "platform/files/read_whole.h"

#include <QHash>

namespace questions {

namespace {

// Builds a layout from a Latin-1 file name and its section capacities.
BankLayout layout(const char *name, QList<int> capacities)
{
    return BankLayout{QString::fromLatin1(name), std::move(capacities)};
}

const BankLayout &pick(const QList<BankLayout> &banks, int n)
{
    // A number outside the list gives an empty layout: no file name and no sections.
    static const BankLayout none;
    return n >= 1 && n <= banks.size() ? banks.at(n - 1) : none;
}

bool isBlankLine(const QByteArray &line)
{
    // A line made only of spaces, tabs and NUL bytes counts as blank and is skipped.
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\0')
            return false;
    }
    return true;
}

// The file's lines, without their ends (CR LF, a lone LF or a lone CR). A byte 1A ends the file.
QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QByteArray data = bytes;
    // Everything from the first 1A byte on is dropped before the lines are split.
    const qsizetype eof = data.indexOf(char(0x1A));
    if (eof >= 0)
        data.truncate(eof);
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n')
            continue;
        lines.append(data.mid(start, i - start));
        // CR LF counts as one line end, so "a\r\n\r\nb" gives "a", "" and "b"; the empty line is
        // skipped later as blank.
        if (c == '\r' && i + 1 < n && data.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without an end is kept; a final line end adds no empty line.
    if (start < n)
        lines.append(data.mid(start));
    return lines;
}

QuestionRecord parseRecord(const QByteArray &line)
{
    files::ListReader reader;
    reader.openBytes(line);
    QuestionRecord record;
    // Only the first two list fields are kept; any further fields on the line are ignored.
    record.question = reader.readField();
    record.answers = reader.readField();
    return record;
}

// The check of the first questions: of sections 1 and 4 on, both fields; of sections 2 and 3
// the answers field.
int firstEmptySlot(const QList<QList<QuestionRecord>> &sections)
{
    // Empty sections are passed over here; the parse reports those as EmptySection before this
    // check runs.
    for (int s = 1; s <= sections.size(); ++s) {
        const QList<QuestionRecord> &section = sections.at(s - 1);
        if (section.isEmpty())
            continue;
        const QuestionRecord &first = section.first();
        // Example: a first record of section 2 with an empty question passes, but one in section 4
        // fails.
        const bool questionChecked = s == 1 || s >= 4;
        if (first.answers.isEmpty() || (questionChecked && first.question.isEmpty()))
            return s;
    }
    return 0;
}

} // namespace

const BankLayout &scriptureBank(int book)
{
    // The list is in book order, so book 1 takes the first entry; pick turns other numbers into
    // the empty layout.
    static const QList<BankLayout> banks = {
        layout("NTSCTXT.Fil", {37, 45, 35, 35}),
        layout("OTTXT.Fil", {34, 34, 34, 35}),
        layout("BMTXT.Fil", {44, 65, 45, 49}),
        layout("DCTXT.Fil", {34, 34, 34, 35}),
    };
    return pick(banks, book);
}

const BankLayout &discussionBank()
{
    // One capacity per discussion, so section d holds the scriptures of discussion d.
    static const BankLayout bank = layout("DiscTXT.Fil", {44, 65, 45, 48, 37, 45});
    return bank;
}

const BankLayout &gospelTicTacBank(int topic)
{
    static const QList<BankLayout> banks = {
        layout("NTSCTXT.Fil", {137, 145, 137, 138}),
        layout("OTTXT.Fil", {137, 137, 137, 138}),
        layout("BMTXT.Fil", {144, 165, 145, 149}),
        layout("DCTXT2.Fil", {137, 137, 137, 138}),
    };
    return pick(banks, topic);
}

const BankLayout &knowledgeTicTacBank(int topic)
{
    static const QList<BankLayout> banks = {
        layout("NTSCTXT5.Fil", {60, 59, 59, 60}),
        layout("OTTXT5.Fil", {37, 37, 37, 38}),
        layout("HISTXT5.FIL", {44, 65, 45, 49}),
        layout("DCTXT5.Fil", {51, 51, 54, 52}),
    };
    return pick(banks, topic);
}

QuestionFileContents parseQuestionFile(const QByteArray &bytes, const QList<int> &capacities)
{
    QuestionFileContents contents;
    const int sectionCount = int(capacities.size());
    // An empty layout gives Ok with no sections.
    if (sectionCount == 0)
        return contents;
    // Section 1 is open before the first line; each END record opens the next section.
    contents.sections.append(QList<QuestionRecord>());

    for (const QByteArray &line : splitLines(bytes)) {
        if (isBlankLine(line))
            continue;
        const QuestionRecord record = parseRecord(line);
        const int s = int(contents.sections.size());
        // END closes a section only before the last one: with four sections, an END read in
        // section 4 is kept as an ordinary question.
        const bool closed = s < sectionCount;
        if (closed && record.question == EndMarker) {
            contents.sections.append(QList<QuestionRecord>());
            continue;
        }
        QList<QuestionRecord> &section = contents.sections.last();
        // Checked before the append: with a capacity of 37 the 38th record stops the parse with
        // OverCapacity, and the 37 records read so far stay.
        if (section.size() >= capacities.at(s - 1)) {
            contents.status = ReadStatus::OverCapacity;
            contents.section = s;
            return contents;
        }
        section.append(record);
    }

    // The status names the last section opened: a four-section file with two END records reaches
    // section 3. The padding then gives the caller one list per section in every case.
    if (contents.sections.size() < sectionCount) {
        contents.status = ReadStatus::MissingEnd;
        contents.section = int(contents.sections.size());
        while (contents.sections.size() < sectionCount)
            contents.sections.append(QList<QuestionRecord>());
        return contents;
    }
    // Only the first empty section is reported.
    for (int s = 1; s <= sectionCount; ++s) {
        if (contents.sections.at(s - 1).isEmpty()) {
            contents.status = ReadStatus::EmptySection;
            contents.section = s;
            return contents;
        }
    }
    // The first-slot check runs only once the sections are all present and none is empty.
    if (const int s = firstEmptySlot(contents.sections)) {
        contents.status = ReadStatus::EmptyFirstSlot;
        contents.section = s;
    }
    return contents;
}

namespace {

// A file read whole and well is kept for the run while it stays the same file.
struct Parsed {
    // The stamp taken when the contents were kept; a lookup compares it with the file's current
    // stamp.
    files::FileStamp stamp;
    QuestionFileContents contents;
};

QHash<QString, Parsed> &parsedFiles()
{
    static QHash<QString, Parsed> files;
    return files;
}

// The capacities are part of the key, so one file read under two layouts is parsed and kept once
// per layout, e.g. "path\n37\n45\n35\n35".
QString parsedKey(const QString &path, const QList<int> &capacities)
{
    QString key = path;
    for (int c : capacities)
        key += QLatin1Char('\n') + QString::number(c);
    return key;
}

int &parseCount()
{
    // Counts each parse, rereads after an empty first slot included, but not results served from
    // the store.
    static int n = 0;
    return n;
}

} // namespace

int questionFilesParsed() { return parseCount(); }

QuestionFileContents readQuestionFile(const BankLayout &layout)
{
    const QString first = files::ProgramFolder::resolve(layout.fileName);
    const QString key = parsedKey(first, layout.capacities);
    const std::optional<files::FileStamp> before = files::FileStamp::ofFile(first);
    // A stored parse is returned only when the file has a stamp and that stamp equals the stored
    // one.
    if (before) {
        const auto kept = parsedFiles().constFind(key);
        if (kept != parsedFiles().cend() && kept->stamp == *before)
            return kept->contents;
    }
    // The old entry goes before the read, so a read that fails or is not kept leaves no stale
    // entry.
    parsedFiles().remove(key);
    QuestionFileContents contents;
    // Only EmptyFirstSlot leads to another read, up to FirstSlotReads times; any other status ends
    // the loop at once.
    for (int read = 0; read < FirstSlotReads; ++read) {
        contents = QuestionFileContents();
        const std::optional<QByteArray> bytes = files::readProgramFile(layout.fileName, files::ListReader::MaxFileSize);
        if (!bytes) {
            // A file that cannot be read is reported as Missing at once, and nothing is stored.
            contents.status = ReadStatus::Missing;
            return contents;
        }
        contents = parseQuestionFile(*bytes, layout.capacities);
        ++parseCount();
        if (contents.status != ReadStatus::EmptyFirstSlot)
            break;
    }
    // Kept only when the file stood still while it was read. An installed question file keeps the
    // modification time it was made with, and that is what must lie back.
    const std::optional<files::FileStamp> after = files::FileStamp::ofFile(first);
    // Stored only if the parse is Ok, both stamps exist, they match, and the modification time is
    // long past.
    if (contents.ok() && before && after && *after == *before && after->modifiedLongAgo())
        parsedFiles().insert(key, {*after, contents});
    return contents;
}

} // namespace questions
