// Everything of the hangman window that lives apart from its controls: the word lists and word
// choice, the round, the display order and the Start/Next state, tied together as the window's
// handlers use them. The window binds this to its controls, makes the calls this hands back
// (notices, sounds, pauses) and paints the figure.
#pragma once

#include "activities/words/hangman_figure.h"
#include "activities/words/hangman_round.h"
#include "activities/words/hangman_word_choice.h"

#include <optional>

namespace gallows {

class Game {
public:
    Game();

    // The load's own steps: Word Level 1 and "In Order" selected, the Gospel Related Words list
    // loaded (with the window reset), the button "&Start" and the menu item "&Start", and the
    // designed texts back on the board.
    void load();
    // The window reset (also run by the unload): every table, count and flag of the word choice
    // and the round. Leaves the display order, the list check mark and the texts on the board.
    void resetToStart();

    // The File Options items. Choosing the list already in force does nothing and returns
    // false. Otherwise: Gospel runs the window reset before loading, Other keeps every count;
    // either way the letter boxes are hidden and Word Level 1 is selected.
    bool chooseList(WordList list);
    WordList list() const { return words_.list(); }
    // The Word Level options and menu items (0 to 4, 5 = "C.S."). Returns false for any other
    // index. The window shows WordChoice::LevelText(index) in the level text panel.
    bool chooseWordLevel(int index);
    int WordLevelIndex() const { return words_.WordLevelIndex(); }
    // The Hangman Display options: InOrder or InRandomOrder.
    void chooseDisplayOrder(int order) { round_.setDisplayOrder(order); }
    int DisplayOrder() const { return round_.DisplayOrder(); }

    struct StartOutcome {
        std::optional<Notice> notice; // "Word Usage": show it (no beep) before the board
        int level = 0;                // 1 to 5
        QString word;
    };
    // Start or Next, up to the word choice: the board cleared (NewRound), the generator reseeded
    // from the clock, the word drawn. Letters stay refused until showBoard.
    StartOutcome StartRound();
    // The rest of the start: the word's boxes shown empty, counts at 0, letters accepted.
    void showBoard();

    // A letter button or typed letter; see Round::GuessLetter. Call finishGuess once the
    // outcome has been shown. A Checked outcome is shown in this order: the letter flashes in
    // the letter display (black) and its button is disabled; "CHECKING" "FOR", one second; the
    // filled boxes; the beep with its second; then either messages::found() (and, when won:
    // letter display hidden, PlayCorrectSound, one second, rope gone, counter, whole figure,
    // one second, figure::walkOff(), gallows hidden, thank-you panel, one second) or each miss
    // step (and, when lost: PlayIncorrectSound, counter, revealed letters in red, rope flicker,
    // figure::fall(), two seconds, gallows hidden and tombstone shown); a finished round ends
    // with messages::clickNext() and the options unlocked. Finally the letter display is hidden.
    GuessOutcome GuessLetter(int index, const QString &correctSound) { return round_.GuessLetter(index, correctSound); }
    void finishGuess() { round_.finishGuess(); }

    // "&Start" until a round starts, "&Next" from then on; a load or the Gospel list puts
    // "&Start" back, the Other list keeps it.
    QString startButtonCaption() const;
    // The menu shows "&Next" (and hides "&Start") once a round has started since the load.
    bool startedSinceLoad() const { return startedSinceLoad_; }

    const WordChoice &words() const { return words_; }
    const Round &round() const { return round_; }

private:
    void resetToGospelWords();

    WordChoice words_;
    Round round_;
    bool nextCaption_ = false;
    bool startedSinceLoad_ = false;
    int level_ = 0; // level of the word drawn by StartRound until showBoard puts it on the board
};

} // namespace gallows
