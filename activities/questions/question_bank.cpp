// Drawing questions without repeats, and dealing a question's answers into the answer boxes.
#include "activities/questions/question_bank.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

namespace questions {

namespace {

// Random draws of a slot or box before the draw takes the next free one in order: a generator
// that keeps landing on taken ones cannot hold the draw up.
constexpr int RandomTries = 1000;

// InStr from position `from` (1 up): the position of the first '*' at or after it, or 0.
int findStar(const QString &text, int from)
{
    // Positions are 1-based like InStr, so a from of 0 or below searches from the first character,
    // the same as 1.
    if (from < 1)
        from = 1;
    // indexOf counts from 0, so the 1-based start is lowered by one and the found index raised by
    // one: in "*a*" a search from 2 finds index 2 and returns 3.
    const qsizetype at = text.indexOf(QLatin1Char('*'), from - 1);
    return at < 0 ? 0 : int(at) + 1;
}

} // namespace

// Gives 0 for n below 1, so a caller must read 0 as no slot.
int drawIndex(int n, svc::Random &random)
{
    if (n < 1)
        return 0;
    // Example: n = 4 and r = 0.6 give Int(3.4) = 3. The bound below turns any k outside 1..n into
    // the nearest end, so an r of 1.0 (which gives n + 1) yields n.
    const int k = int(rt::Int(double(n) * double(random.next()) + 1));
    return qBound(1, k, n);
}

// Level 2 gives "Level 2 questions for this Topic".
QString ticTacToeAllShownKind(int level)
{
    return QStringLiteral("Level ") + QString::number(level) + QStringLiteral(" questions for this Topic");
}

// ---- the bank -----------------------------------------------------------------------------

QuestionBank::QuestionBank(BankLayout layout) : layout_(std::move(layout))
{
    // The sections and their used marks exist from the start, sized by the layout, so marks and
    // counts can be set before any file is read.
    clear();
}

void QuestionBank::clear()
{
    sections_.clear();
    // A layout with no capacities gives no sections, and every accessor then gives 0, false or an
    // empty record.
    for (int s = 1; s <= layout_.sectionCount(); ++s) {
        Section sec;
        // The marks are sized to the section's capacity, not to its records, so they may run past
        // the last record.
        sec.used = QList<bool>(layout_.capacity(s), false);
        sections_.append(sec);
    }
}

QuestionBank::Section *QuestionBank::section(int s)
{
    // Sections are numbered from 1; a number outside the range gives null, which every accessor
    // checks before use.
    return s >= 1 && s <= sections_.size() ? &sections_[s - 1] : nullptr;
}

const QuestionBank::Section *QuestionBank::section(int s) const
{
    return s >= 1 && s <= sections_.size() ? &sections_[s - 1] : nullptr;
}

ReadStatus QuestionBank::load()
{
    const QuestionFileContents contents = readQuestionFile(layout_);
    // Only a read that is Ok replaces the records; after OverCapacity, Missing and the like, the
    // old questions stay.
    if (contents.ok())
        setContents(contents);
    return contents.status;
}

void QuestionBank::setContents(const QuestionFileContents &contents)
{
    for (int s = 1; s <= sections_.size(); ++s) {
        Section &sec = sections_[s - 1];
        // value gives an empty list for a section the contents lack, and mid cuts the records at
        // the section's capacity.
        sec.records = contents.sections.value(s - 1).mid(0, layout_.capacity(s));
        // Keeps the marks at least as long as the records, which drawSlot relies on when it reads
        // used.at(p - 1). Marks are only added, never cleared, here.
        if (sec.used.size() < sec.records.size())
            sec.used.resize(sec.records.size(), false);
    }
}

int QuestionBank::questionCount(int s) const
{
    const Section *sec = section(s);
    return sec ? int(sec->records.size()) : 0;
}

int QuestionBank::usedCount(int s) const
{
    const Section *sec = section(s);
    return sec ? sec->usedCount : 0;
}

bool QuestionBank::isUsed(int s, int slot) const
{
    const Section *sec = section(s);
    // A slot outside the marks gives false, as does an unknown section.
    return sec && slot >= 1 && slot <= sec->used.size() && sec->used.at(slot - 1);
}

QuestionRecord QuestionBank::record(int s, int slot) const
{
    const Section *sec = section(s);
    // value gives an empty record for slot 0, a negative slot or one past the end.
    return sec ? sec->records.value(slot - 1) : QuestionRecord();
}

bool QuestionBank::hasAskable(int s) const
{
    const Section *sec = section(s);
    if (!sec)
        return false;
    // Scans every record, used or not, so the answer says whether the section can ever give a
    // question, not whether one is left in this cycle.
    for (const QuestionRecord &r : sec->records) {
        if (r.isAskable())
            return true;
    }
    return false;
}

void QuestionBank::resetUsedCounts()
{
    // The marks stay, so drawSlot still skips the marked slots; pick clears them only when
    // drawSlot finds none free.
    for (Section &sec : sections_)
        sec.usedCount = 0;
}

void QuestionBank::setUsedCount(int s, int count)
{
    if (Section *sec = section(s))
        sec->usedCount = qMax(0, count);
}

void QuestionBank::markUsed(int s, int slot)
{
    Section *sec = section(s);
    // A slot outside the marks is ignored, and the count is left alone; the caller keeps it with
    // setUsedCount.
    if (sec && slot >= 1 && slot <= sec->used.size())
        sec->used[slot - 1] = true;
}

void QuestionBank::clearUsed(int s)
{
    if (Section *sec = section(s)) {
        std::fill(sec->used.begin(), sec->used.end(), false);
        sec->usedCount = 0;
    }
}

int QuestionBank::drawUnused(int s, svc::Random &random)
{
    Section *sec = section(s);
    // A section with no records gives 0 before drawSlot is reached; drawSlot needs n of at least
    // 1, as drawIndex(0) gives 0.
    return sec && !sec->records.isEmpty() ? drawSlot(*sec, random) : 0;
}

int QuestionBank::drawSlot(Section &sec, svc::Random &random) const
{
    const int n = int(sec.records.size());
    int p = 0;
    // Random tries come first. With n = 5 and slots 1 to 4 marked, each try hits slot 5 one time
    // in five.
    for (int tries = 0; tries < RandomTries; ++tries) {
        p = drawIndex(n, random);
        if (!sec.used.at(p - 1))
            return p;
    }
    // After the tries, the scan starts at the last random slot and wraps: n = 5 and p = 4 check
    // slots 4, 5, 1, 2 and 3.
    for (int k = 0; k < n; ++k) {
        const int q = (p - 1 + k) % n + 1;
        if (!sec.used.at(q - 1))
            return q;
    }
    // Reached only when every slot from 1 to n is marked.
    return 0;
}

QuestionBank::Pick QuestionBank::pick(int s, svc::Random &random, const std::function<void()> &allShown)
{
    Pick result;
    // An unknown section, or one with nothing askable, gives ok false without a notice and without
    // touching marks or counts.
    if (!section(s) || !hasAskable(s))
        return result;
    // Each attempt marks one slot; within one cycle and the next every question has been tried.
    const int attempts = 2 * questionCount(s) + 2;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Section &sec = *section(s);
        const int n = int(sec.records.size());
        // The cycle counts as over either when the count reaches n or when drawSlot finds every
        // slot marked, for instance after resetUsedCounts zeroed the count but left the marks.
        int slot = sec.usedCount < n ? drawSlot(sec, random) : 0;
        if (slot == 0) {
            // The cycle is over: every question has been shown.
            std::fill(sec.used.begin(), sec.used.end(), false);
            if (allShown)
                allShown();
            sec.usedCount = 0;
            slot = drawSlot(sec, random);
            if (slot == 0)
                return result;
        }
        // The slot is marked and counted even when its record turns out empty, so it is not drawn
        // again in this cycle.
        sec.used[slot - 1] = true;
        ++sec.usedCount;
        const QuestionRecord r = sec.records.at(slot - 1);
        if (r.isAskable()) {
            result.ok = true;
            result.slot = slot;
            result.record = r;
            return result;
        }
        // An empty record: the file is read again (it may have been mended) and the draw goes on.
        load();
        // A file that no longer holds an askable question of the section ends the draw.
        if (!hasAskable(s))
            return result;
    }
    return result;
}

// ---- answers ------------------------------------------------------------------------------

std::array<QString, 5> splitAnswers(const QString &answersField)
{
    // Entry 0 keeps the whole field; entries 1 to 4 are the answers.
    std::array<QString, 5> parts;
    parts[0] = answersField;
    int p = 1;
    // Trace of "*a*b*c*d*" (stars at 1, 3, 5, 7 and 9): for i = 1, p becomes 2, the next star is
    // found at 3, and the answer is "a". For i = 2, p becomes 4 and the answer is "b", and so on.
    for (int i = 1; i <= 4; ++i) {
        if (const int star = findStar(answersField, p))
            p = star + 1;
        const int next = findStar(answersField, p + 1);
        // Without a closing star the length is 0, so a missing answer is empty.
        const int length = next > 0 ? next - p : 0;
        parts[i] = answersField.mid(p - 1, length);
    }
    return parts;
}

PreparedQuestion prepareAnswerChoices(const QString &questionText, const QString &answersField, bool selfGraded,
                                      svc::Random &random)
{
    PreparedQuestion q;
    q.questionText = questionText;
    q.answerParts = splitAnswers(answersField);
    // The correct answer is the first one in file order, taken before the deal.
    q.correctAnswer = q.answerParts[1];

    // Answer 1, the correct one, is dealt first, so its box is drawn while all four are free.
    std::array<bool, 4> taken{};
    for (int i = 1; i <= 4; ++i) {
        int box = -1;
        for (int tries = 0; tries < RandomTries && box < 0; ++tries) {
            // b is Int(r * 4 + 3) - 3. The check below drops any b outside 0 to 3 and any box
            // already taken.
            const int b = int(rt::Int(double(random.next()) * 4 + 3)) - 3;
            if (b >= 0 && b < 4 && !taken[b])
                box = b;
        }
        // After RandomTries misses, the answer goes to the first free box in the order A to D.
        for (int b = 0; b < 4 && box < 0; ++b) {
            if (!taken[b])
                box = b;
        }
        // Four answers go into four boxes and each takes a free one, so box is always set by here.
        taken[box] = true;
        q.choices[box] = q.answerParts[i];
        if (i == 1)
            q.correctBox = box;
    }

    // Only a leading digit gives a code: "3Who..." gives code 3, while an empty text or any other
    // first character gives 0.
    const QChar first = questionText.isEmpty() ? QChar() : questionText.at(0);
    const int code = first.unicode() >= '0' && first.unicode() <= '9' ? first.unicode() - '0' : 0;
    const QString rest = questionText.mid(1);
    const QChar cr(13);
    // In multiple choice a leading "0" counts as code 0 and stays in the text, as does any
    // non-digit.
    if (!selfGraded) {
        if (code > 0)
            q.questionText = rest;
    } else if (code == 1) {
        // Code 1 keeps the text with its digit and marks the question refused; drawQuestion then
        // draws again.
        q.questionCode = RefusedCode;
    } else if (code == 2 || code == 4) {
        // The choices are shown in box order, not file order: "Who?" followed by CR and then
        // "B-text, A-text, D-text, C-text" when the deal put them so.
        q.questionText = rest + cr + q.choices[0] + QStringLiteral(", ") + q.choices[1] + QStringLiteral(", ")
                         + q.choices[2] + QStringLiteral(", ") + q.choices[3];
    } else if (code == 3) {
        // Box A holds whichever answer the deal put there, which need not be the correct one.
        // Self-graded codes 0 and 5 to 9 leave the text with its digit.
        q.questionText = rest + cr + q.choices[0];
    }
    return q;
}

} // namespace questions
