// The word scrambler's word store: levels, draw without repeats, level advance, gauge figures.
#include "activities/words/scrambler_word_store.h"

#include "platform/basic/basic.h"
#include "platform/files/list_file.h"
#include "platform/services/services.h"

namespace scrambler {

namespace {

// Redraws allowed before the draw takes the next free word after the last one drawn.
constexpr int MaxRedraws = 1000;

// Int(count * r + 1) in single precision, kept inside 1..count.
int drawIndex(int count)
{
    const float r = svc::random().next();
    const float x = float(count) * r + 1.0f;
    const int i = int(rt::Int(double(x)));
    return qBound(1, i, count);
}

} // namespace

void WordStore::ResetFormState()
{
    for (int l = 0; l < LevelCount; ++l) {
        m_words[l].clear();
        m_used[l].clear();
        m_usedPerLevel[l] = 0;
    }
    m_currentLevel = 0;
    m_wordsInLevel = 0;
    m_wordsUsedInLevel = 0;
    m_targetWord.clear();
    m_targetHint.clear();
    m_wordFinished = false;
}

LoadResult WordStore::LoadWordFile(int wordListFlag)
{
    ResetFormState();
    m_currentLevel = 1;
    m_loadFailed = false;
    files::ListReader reader;
    if (!reader.open(wordFileName(wordListFlag))) {
        m_loadFailed = true;
        return LoadResult::LoadingError;
    }
    return LoadContents(readWordFile(reader));
}

LoadResult WordStore::LoadWordBytes(const QByteArray &bytes)
{
    return LoadContents(readWordFileBytes(bytes));
}

LoadResult WordStore::LoadContents(const WordFileContents &contents)
{
    ResetFormState();
    m_currentLevel = 1;
    m_loadFailed = !contents.hasWords();
    if (m_loadFailed)
        return LoadResult::LoadingError;
    for (int l = 0; l < LevelCount; ++l) {
        m_words[l] = contents.levels[l].mid(0, UsedFlagsPerLevel);
        m_used[l] = QList<bool>(m_words[l].size(), false);
    }
    m_wordsInLevel = WordsPerLevel(1);
    return LoadResult::Loaded;
}

int WordStore::WordsPerLevel(int level) const
{
    return validLevel(level) ? int(m_words[level - 1].size()) : 0;
}

int WordStore::UsedPerLevel(int level) const
{
    return validLevel(level) ? m_usedPerLevel[level - 1] : 0;
}

bool WordStore::WordUsed(int level, int index) const
{
    if (!validLevel(level) || index < 1 || index > m_used[level - 1].size())
        return false;
    return m_used[level - 1][index - 1];
}

QString WordStore::WordAt(int level, int index) const
{
    if (!validLevel(level) || index < 1 || index > m_words[level - 1].size())
        return QString();
    return m_words[level - 1][index - 1].word;
}

QString WordStore::HintAt(int level, int index) const
{
    if (!validLevel(level) || index < 1 || index > m_words[level - 1].size())
        return QString();
    return m_words[level - 1][index - 1].hint;
}

void WordStore::clearUsedFlags(int level)
{
    if (!validLevel(level))
        return;
    m_used[level - 1].fill(false);
    m_usedPerLevel[level - 1] = 0;
}

void WordStore::SetDifficultyLevel(int index)
{
    const int level = index + 1;
    if (!validLevel(level))
        return;
    m_currentLevel = level;
    m_wordsUsedInLevel = UsedPerLevel(level);
    m_wordsInLevel = WordsPerLevel(level);
}

WordStore::Advance WordStore::AdvanceLevel()
{
    Advance step;
    if (m_wordsUsedInLevel < m_wordsInLevel) {
        step.level = m_currentLevel;
        return step;
    }
    m_wordsUsedInLevel = 0;
    clearUsedFlags(m_currentLevel);

    // The next level that has words; an empty level is passed over. With no words anywhere
    // the level still moves on by one (the draw then finds nothing).
    int level = validLevel(m_currentLevel) ? m_currentLevel : LevelCount;
    for (int tried = 0; tried < LevelCount; ++tried) {
        level = level % LevelCount + 1;
        if (WordsPerLevel(level) > 0)
            break;
    }
    if (WordsPerLevel(level) == 0)
        level = validLevel(m_currentLevel) ? m_currentLevel % LevelCount + 1 : 1;
    SetDifficultyLevel(level - 1);
    step.advanced = true;
    step.level = level;
    return step;
}

WordStore::Pick WordStore::PickScramblerWord()
{
    if (m_wordsUsedInLevel != 0 && !m_wordFinished && !m_targetWord.isEmpty())
        return Pick::KeptInPlay;
    const int level = m_currentLevel;
    const int count = WordsPerLevel(level);
    if (count == 0)
        return Pick::NoWord;

    m_wordFinished = false;
    QList<bool> &used = m_used[level - 1];
    if (m_usedPerLevel[level - 1] >= count)
        clearUsedFlags(level);

    int i = drawIndex(count);
    for (int redraw = 0; used[i - 1] && redraw < MaxRedraws; ++redraw)
        i = drawIndex(count);
    // Bounded: after that many redraws take the next free word, there is always one.
    for (int step = 0; used[i - 1] && step < count; ++step)
        i = i % count + 1;

    used[i - 1] = true;
    ++m_usedPerLevel[level - 1];
    m_targetWord = m_words[level - 1][i - 1].word;
    m_targetHint = m_words[level - 1][i - 1].hint;
    m_wordsInLevel = count;
    m_wordsUsedInLevel = m_usedPerLevel[level - 1];
    return Pick::Drawn;
}

int WordStore::GaugePercent() const
{
    if (m_wordsInLevel <= 0)
        return 0;
    return rt::Percent(m_wordsUsedInLevel, m_wordsInLevel);
}

QString WordStore::GaugeText() const
{
    return QString::number(GaugePercent()) + QLatin1Char('%');
}

} // namespace scrambler
