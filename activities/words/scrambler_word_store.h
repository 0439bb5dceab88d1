// The word scrambler's word store: the six levels of the chosen word file, the draw of the next
// word without repeats, the move to the next level when a level is used up, and the figures of
// the words-used gauge. No widgets: the window shows what it reports.
#pragma once

#include "activities/words/scrambler_word_file.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

namespace scrambler {

enum class LoadResult {
    Loaded,
    // The file could not be opened or holds no playable word: the window shows the loading
    // error and closes at its next activation.
    LoadingError,
};

class WordStore {
public:
    // Erases every table and zeroes every count (CurrentLevel 0, no target word).
    void resetToStart();

    // Rebuilds the store from the file of the word list (0 "Wsctxt.Fil", 1 "WscOtxt.Fil") in
    // the program folder: full reset, level 1, every used flag cleared, then the words. The words
    // of the last file read are kept for the next load while the file is unchanged on the disk
    // (the same file, size and change times, its last change two seconds or more before it was
    // read).
    LoadResult LoadWordFile(int wordListFlag);
    // How many times a word file has been read and its words taken, in all.
    static int wordFilesRead();
    // The same from the bytes of a word file.
    LoadResult loadWordBytes(const QByteArray &bytes);
    // The same from contents already read.
    LoadResult loadContents(const WordFileContents &contents);

    // Set by a load that failed; cleared by a load that succeeded.
    bool WordLoadFailed() const { return loadFailed_; }

    // Per level, 1 to 6 (0 or empty outside that range); word indexes are 1-based.
    int WordsPerLevel(int level) const;
    int UsedPerLevel(int level) const;
    bool wordUsed(int level, int index) const;
    QString wordAt(int level, int index) const;
    QString hintAt(int level, int index) const;

    int CurrentLevel() const { return currentLevel_; }
    // WordsPerLevel / UsedPerLevel of the current level as of the last draw, level choice or
    // load (the used count is 0 after a load and after a level advance).
    int WordsInLevel() const { return wordsInLevel_; }
    int WordsUsedInLevel() const { return wordsUsedInLevel_; }

    QString TargetWord() const { return targetWord_; }
    QString TargetHint() const { return targetHint_; }

    // The word in play has ended (found or lost); the next draw clears it.
    bool WordFinished() const { return wordFinished_; }
    void setWordFinished() { wordFinished_ = true; }

    // The store's part of choosing a level (index 0 to 5 for levels 1 to 6): the current level
    // and its word and used counts. Used flags of every level are kept, so a level chosen again
    // goes on with its remaining words. An index outside 0..5 changes nothing.
    void SetDifficultyLevel(int index);

    // The step before each draw. When every word of the current level has been drawn (or the
    // level has none), its used flags are cleared and play moves to the next level that has
    // words, level 6 wrapping to 1. The window then selects the level's option and runs its
    // SetDifficultyLevel(level - 1).
    struct Advance {
        bool advanced = false;
        int level = 0; // the current level after the step
    };
    Advance advanceLevel();

    enum class Pick {
        Drawn,      // a new word is in TargetWord / TargetHint
        KeptInPlay, // a word of this level was drawn and has not ended: it stays in play
        NoWord,     // the current level has no word to draw
    };
    // Draws the next word of the current level at random, never one already drawn since the
    // level's flags were last cleared; a level whose words are all used starts afresh.
    Pick PickScramblerWord();

    // What UpdateWordsUsedGauge shows: WordsUsedInLevel out of WordsInLevel as a rounded
    // percentage (0 for a level without words), and that number followed by "%".
    int gaugePercent() const;
    QString gaugeText() const;

private:
    bool validLevel(int level) const { return level >= 1 && level <= LevelCount; }
    void clearUsedFlags(int level);

    std::array<QList<WordEntry>, LevelCount> words_;
    std::array<QList<bool>, LevelCount> used_;
    std::array<int, LevelCount> usedPerLevel_{};
    int currentLevel_ = 0;
    int wordsInLevel_ = 0;
    int wordsUsedInLevel_ = 0;
    QString targetWord_;
    QString targetHint_;
    bool wordFinished_ = false;
    bool loadFailed_ = false;
};

} // namespace scrambler
