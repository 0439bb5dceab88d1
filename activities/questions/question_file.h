// The question files every quiz window reads: lines of two fields, a question and its answers
// ("*answer 1*answer 2*answer 3*answer 4*", the first right), in sections by level. Every section
// but the last ends with a record whose question is exactly "END". This file holds the layouts
// (which file, how many questions each section may hold, per window) and the reader.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace questions {

// The marker that closes every section but the last; compared exactly ("End" is a question).
inline const QString EndMarker = QStringLiteral("END");

// One bank of one window: the file it reads and the largest number of questions each section
// may hold there. The number of sections is the number of capacities.
struct BankLayout {
    QString fileName;
    QList<int> capacities;

    int sectionCount() const { return int(capacities.size()); }
    int capacity(int section) const { return capacities.value(section - 1, 0); }
};

// The scripture quiz's book banks, by book: 1 New Testament, 2 Old Testament, 3 Book of Mormon,
// 4 Doctrine and Covenants and Pearl of Great Price.
const BankLayout &scriptureBank(int book);
// The scripture quiz's discussion scriptures: six sections, one per discussion.
const BankLayout &discussionBank();
// The two tic-tac-toe windows' banks, by topic 1 to 4.
const BankLayout &gospelTicTacBank(int topic);
const BankLayout &knowledgeTicTacBank(int topic);

struct QuestionRecord {
    QString question;
    QString answers;

    // Both fields hold something: the record can be asked.
    bool isAskable() const { return !question.isEmpty() && !answers.isEmpty(); }
};

enum class ReadStatus {
    Ok,
    Missing,        // no such file in the program folder, or it cannot be read
    OverCapacity,   // a section holds more questions than the window has room for
    MissingEnd,     // the file ends before every closed section has its END record
    EmptySection,   // a section holds no question at all
    EmptyFirstSlot, // a first question the reader checks has an empty field
};

struct QuestionFileContents {
    ReadStatus status = ReadStatus::Ok;
    // The section the status is about (1 up); 0 when it is about the whole file.
    int section = 0;
    // sections[0] is section 1; each holds its questions in file order, END records left out.
    // Whatever was read before a failure is kept.
    QList<QList<QuestionRecord>> sections;

    bool ok() const { return status == ReadStatus::Ok; }
};

// Reads the sections of a question file from its bytes (cp1252 text), for a bank of the given
// capacities. Each line is one record; blank lines are skipped; fields are read as list fields
// (a quoted field may hold commas). Always ends, whatever the bytes.
QuestionFileContents parseQuestionFile(const QByteArray &bytes, const QList<int> &capacities);

// Reads the layout's file from the program folder by its bare name. A file whose first slots
// fail the check is read again, a few times at most. A file read well is kept for the run and
// given again while it is unchanged (same size and modification time).
QuestionFileContents readQuestionFile(const BankLayout &layout);

// How many times a question file has been parsed, in all.
int questionFilesParsed();

// How many times readQuestionFile reads a file whose first slots are empty, in all.
constexpr int FirstSlotReads = 3;

} // namespace questions
