// Hangman's word choice: the five level tables of the word list in force, the level chosen in
// the Word Level options (or Computer Selects), and the draw of a word without repeats in a cycle
// per level, with the "Word Usage" notice when a level's cycle starts again. No widgets: the
// window shows the notice and the texts this class hands back.
#pragma once

#include "activities/words/hangman_words.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace gallows {

// A message box for the window to show with svc::dialogs().msgBox(text, style, title), no beep.
struct Notice {
    QString text;
    QString title;
    int style = 0; // buttons + icon, as svc::MsgStyle
};

// A draw from the random source: Int(r * n) + 1 for r in [0, 1), kept inside 1..n.
int drawOneTo(int n);
// "Gospel Related Words" or "Other Words": the text of the list strip.
QString listName(WordList list);
// The length class of a level (1 to 5): "4", "5", "6 or 7", "8 or 9", "10 or more".
QString levelClassText(int level);
// The start value of the miss counter for a word of a level (1 to 5): 6, 6, 4, 2, 0.
int extraMissStart(int level);
// The notice at the pick after a level's last free word.
Notice wordsUsedNotice(int level);

class WordChoice {
public:
    // WordLevelIndex of the option "C.S." (Computer Selects); 0 to 4 are Word Level 1 to 5.
    static constexpr int ComputerSelects = 5;
    // Highest slot of each level's tables (slot 0 is never used).
    static constexpr std::array<int, LevelCount> LevelSlots{174, 165, 150, 150, 150};

    WordChoice();

    // Empties every level table and used flag, zeroes the word and used counts, WordLevelIndex
    // and the current word. The list in force stays.
    void resetToStart();
    // Resets, then fills the five levels with the Gospel Related Words list.
    void LoadGospelWords();
    // Fills the five levels with the Other Words list and keeps every used flag and used count,
    // so each level's cycle goes on with the new words. The level index stays too.
    void LoadOtherWords();
    // The list last loaded (Gospel Related Words before any load).
    WordList list() const { return list_; }

    // A Word Level option or menu item, 0 to 5; anything else is refused (returns false).
    bool setWordLevelIndex(int index);
    int WordLevelIndex() const { return wordLevelIndex_; }
    // The text of the level text panel for a Word Level index 0 to 5, e.g.
    // "Level 3 Word Level = 6 or 7 Letter Words"; "Computer Randomly Selects from All Words".
    static QString LevelText(int index);

    struct Pick {
        int level = 0;                 // 1 to 5
        std::optional<Notice> notice;  // the level's cycle started again before this word
    };
    // The word of a new round: under Computer Selects the level is Int(Rnd * 5) + 1, drawn for
    // every word; otherwise WordLevelIndex + 1. Then pickLevelWord of that level.
    Pick pickWord();
    // Draws the next word of a level (1 to 5) without repeats in the level's cycle. When every
    // word of the cycle has been drawn, the notice comes first and the cycle starts again. The
    // redraw on used slots is bounded; past the bound the lowest free slot is taken.
    std::optional<Notice> pickLevelWord(int level);

    QString CurrentWord() const { return currentWord_; }
    int CurrentWordLength() const { return int(currentWord_.size()); }

    // Per level (1 to 5; 0 or empty outside), slots 1 to LevelWordCount.
    int LevelWordCount(int level) const;
    int LevelUsedCount(int level) const;
    bool LevelUsed(int level, int slot) const;
    QString levelWord(int level, int slot) const;

private:
    void fill(WordList list);

    struct Level {
        QList<QString> words;  // index = slot; slot 0 empty
        QList<bool> used;      // index = slot
        int wordCount = 0;
        int usedCount = 0;
    };
    std::array<Level, LevelCount> levels_;
    WordList list_ = WordList::Gospel;
    int wordLevelIndex_ = 0;
    QString currentWord_;
};

} // namespace gallows
