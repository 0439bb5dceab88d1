// The word scrambler's word store: levels, draw without repeats, level advance, gauge figures.
#include "activities/words/scrambler_word_store.h"

#include "platform/basic/basic.h"
#include "platform/files/kept_reading.h"
#include "platform/files/list_file.h"
#include "platform/services/services.h"

namespace scrambler {

namespace {

// Opening the window again reads the word file twice, and it is the same each time.
files::KeptReading<WordFileContents> &keptWords()
{
    // There is one kept reading shared by every WordStore, so keptWords().read may hand back the
    // contents of an earlier reading instead of calling the parser again.
    static files::KeptReading<WordFileContents> kept;
    return kept;
}

int &wordFileReads()
{
    // This counts only the parser calls made through LoadWordFile. loadWordBytes and loadContents
    // leave it unchanged.
    static int n = 0;
    return n;
}

// Redraws allowed before the draw takes the next free word after the last one drawn.
constexpr int MaxWordRedraws = 1000;

// Int(count * r + 1) in single precision, kept inside 1..count.
int drawIndex(int count)
{
    // Example: count 40 and r 0.5 give x = 40 * 0.5 + 1 = 21.0 and index 21. Whatever
    // single-precision rounding and rt::Int make of x, qBound keeps the result within 1..count.
    const float r = svc::random().next();
    const float x = float(count) * r + 1.0f;
    const int i = int(rt::Int(double(x)));
    return qBound(1, i, count);
}

} // namespace

// loadFailed_ is left as it was. Both load paths set it right after the reset.
void WordStore::resetToStart()
{
    for (int l = 0; l < LevelCount; ++l) {
        words_[l].clear();
        used_[l].clear();
        usedPerLevel_[l] = 0;
    }
    currentLevel_ = 0;
    wordsInLevel_ = 0;
    wordsUsedInLevel_ = 0;
    targetWord_.clear();
    targetHint_.clear();
    wordFinished_ = false;
}

LoadResult WordStore::LoadWordFile(int wordListFlag)
{
    // Resetting before the read means a failed read leaves an empty store at level 1, not the
    // previous file's words.
    resetToStart();
    currentLevel_ = 1;
    loadFailed_ = false;
    // The lambda runs only when read passes it bytes, and each run is counted. An empty optional
    // means no contents could be had from the file.
    const std::optional<WordFileContents> contents =
        keptWords().read(wordFileName(wordListFlag), files::ListReader::MaxFileSize, [](const QByteArray &bytes) {
            ++wordFileReads();
            return readWordFileBytes(bytes);
        });
    if (!contents) {
        loadFailed_ = true;
        return LoadResult::LoadingError;
    }
    // loadContents resets again, so the level-1 state is the same whether the words came from the
    // kept reading or a fresh parse.
    return loadContents(*contents);
}

int WordStore::wordFilesRead()
{
    return wordFileReads();
}

LoadResult WordStore::loadWordBytes(const QByteArray &bytes)
{
    return loadContents(readWordFileBytes(bytes));
}

LoadResult WordStore::loadContents(const WordFileContents &contents)
{
    resetToStart();
    currentLevel_ = 1;
    // A file that parses but has no playable word in any level fails the same way as an unreadable
    // one.
    loadFailed_ = !contents.hasWords();
    if (loadFailed_)
        return LoadResult::LoadingError;
    for (int l = 0; l < LevelCount; ++l) {
        // mid caps each level at UsedFlagsPerLevel even for contents not built by readWordFile.
        // used_ is sized to match, so flag i belongs to word i.
        words_[l] = contents.levels[l].mid(0, UsedFlagsPerLevel);
        used_[l] = QList<bool>(words_[l].size(), false);
    }
    // wordsUsedInLevel_ stays 0 from the reset, so the gauge reads 0% right after a load.
    wordsInLevel_ = WordsPerLevel(1);
    return LoadResult::Loaded;
}

int WordStore::WordsPerLevel(int level) const
{
    return validLevel(level) ? int(words_[level - 1].size()) : 0;
}

int WordStore::UsedPerLevel(int level) const
{
    return validLevel(level) ? usedPerLevel_[level - 1] : 0;
}

bool WordStore::wordUsed(int level, int index) const
{
    // Indexes are 1-based: level 2, index 1 reads used_[1][0].
    if (!validLevel(level) || index < 1 || index > used_[level - 1].size())
        return false;
    return used_[level - 1][index - 1];
}

QString WordStore::wordAt(int level, int index) const
{
    if (!validLevel(level) || index < 1 || index > words_[level - 1].size())
        return QString();
    return words_[level - 1][index - 1].word;
}

QString WordStore::hintAt(int level, int index) const
{
    if (!validLevel(level) || index < 1 || index > words_[level - 1].size())
        return QString();
    return words_[level - 1][index - 1].hint;
}

void WordStore::clearUsedFlags(int level)
{
    if (!validLevel(level))
        return;
    used_[level - 1].fill(false);
    usedPerLevel_[level - 1] = 0;
}

void WordStore::SetDifficultyLevel(int index)
{
    // Menu index 0 to 5 maps to level 1 to 6. The used count comes from the level's own kept
    // flags, so returning to a partly played level resumes it.
    const int level = index + 1;
    if (!validLevel(level))
        return;
    currentLevel_ = level;
    wordsUsedInLevel_ = UsedPerLevel(level);
    wordsInLevel_ = WordsPerLevel(level);
}

WordStore::Advance WordStore::advanceLevel()
{
    Advance step;
    // A level with no words gives 0 < 0, which is false, so it advances as well.
    if (wordsUsedInLevel_ < wordsInLevel_) {
        step.level = currentLevel_;
        return step;
    }
    wordsUsedInLevel_ = 0;
    clearUsedFlags(currentLevel_);

    // The next level that has words; an empty level is passed over. With no words anywhere
    // the level still moves on by one (the draw then finds nothing).
    int level = validLevel(currentLevel_) ? currentLevel_ : LevelCount;
    for (int tried = 0; tried < LevelCount; ++tried) {
        // Example: from level 3 with levels 4 and 5 empty, this tries 4, then 5, then 6. From
        // level 6 it wraps: 6 % 6 + 1 = 1. The current level itself is tried last.
        level = level % LevelCount + 1;
        if (WordsPerLevel(level) > 0)
            break;
    }
    if (WordsPerLevel(level) == 0)
        level = validLevel(currentLevel_) ? currentLevel_ % LevelCount + 1 : 1;
    SetDifficultyLevel(level - 1);
    step.advanced = true;
    step.level = level;
    return step;
}

WordStore::Pick WordStore::PickScramblerWord()
{
    // After a load or an advance wordsUsedInLevel_ is 0, so a new word is drawn even though
    // targetWord_ still holds the old one.
    if (wordsUsedInLevel_ != 0 && !wordFinished_ && !targetWord_.isEmpty())
        return Pick::KeptInPlay;
    const int level = currentLevel_;
    const int count = WordsPerLevel(level);
    if (count == 0)
        return Pick::NoWord;

    wordFinished_ = false;
    QList<bool> &used = used_[level - 1];
    // When the level is fully used, its flags are cleared here and the draw starts afresh. Moving
    // on to another level is advanceLevel's job.
    if (usedPerLevel_[level - 1] >= count)
        clearUsedFlags(level);

    int i = drawIndex(count);
    for (int redraw = 0; used[i - 1] && redraw < MaxWordRedraws; ++redraw)
        i = drawIndex(count);
    // Bounded: after that many redraws take the next free word, there is always one.
    for (int step = 0; used[i - 1] && step < count; ++step)
        i = i % count + 1;

    used[i - 1] = true;
    ++usedPerLevel_[level - 1];
    targetWord_ = words_[level - 1][i - 1].word;
    targetHint_ = words_[level - 1][i - 1].hint;
    // These refresh the figures that gaugePercent reads.
    wordsInLevel_ = count;
    wordsUsedInLevel_ = usedPerLevel_[level - 1];
    return Pick::Drawn;
}

int WordStore::gaugePercent() const
{
    if (wordsInLevel_ <= 0)
        return 0;
    // Example: 10 used of 40 gives 25, which gaugeText shows as "25%".
    return rt::percent(wordsUsedInLevel_, wordsInLevel_);
}

QString WordStore::gaugeText() const
{
    return QString::number(gaugePercent()) + QLatin1Char('%');
}

} // namespace scrambler
