// Reading the word scrambler's word files into six levels of playable words.
#include "activities/words/scrambler_word_file.h"

#include "platform/files/list_file.h"

#include <QSet>

namespace scrambler {

QString wordFileName(int wordListFlag)
{
    // Flag 1 picks the first file; any other value picks the second.
    return wordListFlag == 1 ? QStringLiteral("WscOtxt.Fil") : QStringLiteral("Wsctxt.Fil");
}

int sectionRoom(int level)
{
    // Level 3's section holds 42 records; every other level holds 40.
    return level == 3 ? 42 : 40;
}

bool WordFileContents::hasWords() const
{
    for (const QList<WordEntry> &level : levels) {
        if (!level.isEmpty())
            return true;
    }
    return false;
}

QChar capitalLetter(QChar c)
{
    return c.toUpper();
}

QString capitalWord(const QString &word)
{
    QString out = word;
    for (QChar &c : out)
        c = capitalLetter(c);
    return out;
}

// Checked after capitalWord, so lower-case letters pass, while digits, spaces and accents fail.
// "A" and "AA" are refused (too short, or one letter repeated); "AB" passes.
bool isPlayableWord(const QString &word)
{
    if (word.size() < 2 || word.size() > MaxWordLength)
        return false;
    bool twoDifferent = false;
    for (const QChar c : word) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
        if (c != word.front())
            twoDifferent = true;
    }
    return twoDifferent;
}

namespace {

struct Record {
    QString word;
    QString hint;
};

// One record: the word and its hint. False when the file has ended before the word; a file
// that ends after the word gives an empty hint.
bool readRecord(files::ListReader &reader, Record *record)
{
    bool ok = false;
    record->word = reader.readField(&ok);
    if (!ok)
        return false;
    record->hint = reader.readField();
    return true;
}

class LevelFiller {
public:
    LevelFiller(QList<WordEntry> *level, int *dropped)
        : level_(level), dropped_(dropped)
    {
    }

    void add(const Record &record)
    {
        const QString word = capitalWord(record.word);
        // A word that cannot be played, or that arrives when the level already holds
        // UsedFlagsPerLevel entries, is counted in dropped rather than stored.
        if (!isPlayableWord(word) || level_->size() >= UsedFlagsPerLevel) {
            ++*dropped_;
            return;
        }
        level_->append(WordEntry{word, record.hint});
    }

private:
    QList<WordEntry> *level_;
    int *dropped_;
};

} // namespace

WordFileContents readWordFile(files::ListReader &reader)
{
    WordFileContents contents;
    Record record;

    // Each of levels 1 to 5 reads at most its section room of records, the end marker included. A
    // section that fills its room without the marker lets the next record start the next level.
    // End of file here returns the levels read so far.
    for (int level = 1; level <= 5; ++level) {
        LevelFiller filler(&contents.levels[level - 1], &contents.dropped);
        const int room = sectionRoom(level);
        for (int n = 0; n < room; ++n) {
            if (!readRecord(reader, &record))
                return contents;
            // The marker is compared exactly: "End" is an ordinary word.
            if (record.word == EndMarker)
                break;
            filler.add(record);
        }
    }

    // The last level has no end marker: it reads up to its room or to the end of the file.
    LevelFiller filler(&contents.levels[LevelCount - 1], &contents.dropped);
    for (int n = 0; n < sectionRoom(LevelCount); ++n) {
        if (!readRecord(reader, &record))
            break;
        filler.add(record);
    }
    return contents;
}

WordFileContents readWordFileBytes(const QByteArray &bytes)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    return readWordFile(reader);
}

} // namespace scrambler
