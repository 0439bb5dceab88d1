/*
 * Keeps five per-level word tables for the list in force and draws words from them so that no slot
 * repeats until every word of that level has been drawn once. resetToStart sizes the tables and
 * clears all flags and counts, and fill copies a list's words into slot 1 onward of each level,
 * leaving the rest empty. pickWord chooses the level, from the chosen index or from a random draw
 * under Computer Selects. pickLevelWord then marks a free slot used and stores its word as the
 * current word, returning the usage notice when the level had run out first. The free functions
 * give texts and start values by level for the window.
 */
#include "activities/words/hangman_word_choice.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

namespace gallows {
namespace {

// Enough redraws that a free slot is found in practice whatever the level's size; only a
// broken random source reaches the bound.
constexpr int MaxDraws = 10000;

bool validLevel(int level) { return level >= 1 && level <= LevelCount; }

} // namespace

int drawOneTo(int n)
{
    // The header gives the source as r in [0, 1): for n = 5 and r = 0.43 this is Int(2.15) + 1 =
    // 3; qBound keeps the result within 1..n whatever the source returns.
    const int k = int(rt::Int(double(svc::random().next()) * n)) + 1;
    return qBound(1, k, n);
}

QString listName(WordList list)
{
    return list == WordList::Gospel ? QStringLiteral("Gospel Related Words") : QStringLiteral("Other Words");
}

QString levelClassText(int level)
{
    switch (level) {
    case 1: return QStringLiteral("4");
    case 2: return QStringLiteral("5");
    case 3: return QStringLiteral("6 or 7");
    case 4: return QStringLiteral("8 or 9");
    case 5: return QStringLiteral("10 or more");
    default: return {};
    }
}

int extraMissStart(int level)
{
    // Indexed by level - 1, so level 3 starts at 4; a level outside 1..5 gets 6, the same as level
    // 1.
    static constexpr int start[LevelCount] = {6, 6, 4, 2, 0};
    return validLevel(level) ? start[level - 1] : 6;
}

Notice wordsUsedNotice(int level)
{
    const QString name = QStringLiteral("Level %1").arg(level);
    return Notice{QStringLiteral("All ") + name + QStringLiteral(" Words have been used!") + QChar(13)
                      + QStringLiteral("The program will begin using ") + name + QStringLiteral(" Words again."),
                  QStringLiteral("Word Usage"), svc::OkOnly | svc::Information};
}

WordChoice::WordChoice()
{
    resetToStart();
}

void WordChoice::resetToStart()
{
    for (int i = 0; i < LevelCount; ++i) {
        Level &lv = levels_[i];
        // One entry more than LevelSlots so slot numbers index the lists directly; slot 0 stays
        // empty and is never drawn.
        lv.words = QList<QString>(LevelSlots[i] + 1);
        lv.used = QList<bool>(LevelSlots[i] + 1, false);
        lv.wordCount = 0;
        lv.usedCount = 0;
    }
    wordLevelIndex_ = 0;
    currentWord_.clear();
}

void WordChoice::LoadGospelWords()
{
    resetToStart();
    fill(WordList::Gospel);
}

void WordChoice::LoadOtherWords()
{
    fill(WordList::Other);
}

void WordChoice::fill(WordList list)
{
    list_ = list;
    for (int i = 0; i < LevelCount; ++i) {
        Level &lv = levels_[i];
        const auto words = levelWords(list, i + 1);
        // Words beyond a level's slot count are dropped; a shorter list leaves the higher slots
        // empty and wordCount at the list's size.
        const int n = qMin(int(words.size()), LevelSlots[i]);
        for (int slot = 1; slot <= LevelSlots[i]; ++slot)
            lv.words[slot] = slot <= n ? QString::fromLatin1(words[slot - 1]) : QString();
        lv.wordCount = n;
        // A level's cycle can never count more words than the level holds; the built-in lists
        // never shrink a level on a switch, so this only guards the invariant.
        if (lv.usedCount > n) {
            lv.used.fill(false);
            lv.usedCount = 0;
        }
    }
}

bool WordChoice::setWordLevelIndex(int index)
{
    if (index < 0 || index > ComputerSelects)
        return false;
    wordLevelIndex_ = index;
    return true;
}

QString WordChoice::LevelText(int index)
{
    if (index == ComputerSelects)
        return QStringLiteral("Computer Randomly Selects from All Words");
    if (index < 0 || index > ComputerSelects)
        return {};
    return QStringLiteral("Level %1 Word Level = %2 Letter Words").arg(index + 1).arg(levelClassText(index + 1));
}

WordChoice::Pick WordChoice::pickWord()
{
    Pick pick;
    pick.level = wordLevelIndex_ == ComputerSelects ? drawOneTo(LevelCount) : wordLevelIndex_ + 1;
    pick.notice = pickLevelWord(pick.level);
    return pick;
}

std::optional<Notice> WordChoice::pickLevelWord(int level)
{
    if (!validLevel(level))
        return std::nullopt;
    Level &lv = levels_[level - 1];
    const int n = lv.wordCount;
    if (n <= 0)
        return std::nullopt;

    std::optional<Notice> notice;
    // Every word of this level was drawn in the cycle: the flags are cleared first so the draw
    // below finds a free slot, and the notice goes out with this pick.
    if (lv.usedCount >= n) {
        notice = wordsUsedNotice(level);
        lv.used.fill(false);
        lv.usedCount = 0;
    }

    int slot = drawOneTo(n);
    // Redraws while the slot is used, at most MaxDraws draws in all.
    for (int draws = 1; lv.used[slot] && draws < MaxDraws; ++draws)
        slot = drawOneTo(n);
    if (lv.used[slot]) {
        // Scans from slot 1 for the first free slot; the scan never goes past n.
        slot = 1;
        while (slot < n && lv.used[slot])
            ++slot;
    }

    lv.used[slot] = true;
    ++lv.usedCount;
    currentWord_ = lv.words[slot];
    return notice;
}

int WordChoice::LevelWordCount(int level) const
{
    // Outside 1..5 the count is 0 rather than an index into levels_.
    return validLevel(level) ? levels_[level - 1].wordCount : 0;
}

int WordChoice::LevelUsedCount(int level) const
{
    return validLevel(level) ? levels_[level - 1].usedCount : 0;
}

bool WordChoice::LevelUsed(int level, int slot) const
{
    if (!validLevel(level) || slot < 1 || slot > LevelSlots[level - 1])
        return false;
    return levels_[level - 1].used[slot];
}

QString WordChoice::levelWord(int level, int slot) const
{
    if (!validLevel(level) || slot < 1 || slot > LevelSlots[level - 1])
        return {};
    return levels_[level - 1].words[slot];
}

} // namespace gallows
