// A round of hangman: one word, guessed letter by letter. Tracks the letter boxes, the tried
// letters, the counted misses (the first wrong letters of the higher levels count twice), the
// figure's stages in order or at random without repeats, and the words won and lost. No widgets:
// each guess hands back what happened, in the order the window shows it, and the window makes
// the pauses, sounds and drawing.
#pragma once

#include "activities/words/hangman_word_choice.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace gallows {

// Console colour numbers of the message panel, the letter boxes and the letter buttons.
enum Color : int { Black = 0, Blue = 1, Red = 4 };

// A text of the message panel: one to three lines, written with a carriage return between them.
struct Message {
    int color = Blue; // -1: the panel's own colour (the designed welcome text)
    QStringList lines;
    QString text() const { return lines.join(QChar(13)); }
    bool operator==(const Message &) const = default;
};

namespace messages {
Message welcome();      // designed text: "Welcome to Hangman Click Start to Begin"
Message clickALetter(); // blue "Please Click a Letter" / "or Type a Letter."
Message checking();     // black "CHECKING" / "FOR"
Message found();        // blue "Very Good!!!" / "At Least One Letter" / "Was Found!"
Message miss();         // red "SORRY!!!" / "No Matching Letters" / "Were Found!"
Message lastMiss();     // red "REALLY SORRY!!!!!" / "The Time Has Come!!!!!"
Message won();          // blue "EXCELLENT!" / "You have Correctly Spelled the Word!"
Message clickNext();    // blue "Click Next To Continue"
} // namespace messages

// The thank-you panel's designed text, shown after a win until a win sets another.
QStringList designedThankYou();
// "Please click Start to begin activity." titled "Activity Start", OK, information.
Notice activityStartNotice();

// The Hangman Display options: DisplayOrder 0 "In Order", 1 "In Random Order".
enum Order : int { InOrder = 0, InRandomOrder = 1 };

enum class GuessResponse {
    Ignored,     // busy, round over, letter already tried, word complete, index out of range
    AskToStart,  // no round on the board: show `notice`, nothing else
    Checked,     // the letter was checked; the rest of the outcome tells what followed
};

enum class RoundEnd { None, Won, Lost };

// The module's answer sound the window plays at the start of the win or the loss sequence.
enum class EndSound { None, PlayCorrectSound, PlayIncorrectSound };

// One counted miss. The window: message panel and letter display red, yield; for the last miss
// hide the letter display, yield and show `message` with no pause; otherwise show `message`
// and WaitOneSecond; then make `stage` visible (none on the tenth miss).
struct MissStep {
    int missCount = 0;   // 1 to 10 after this step
    int stage = 0;       // 1 to 9; 0 = no new shape
    bool lastMiss = false;
    Message message;
    bool operator==(const MissStep &) const = default;
};

struct GuessOutcome {
    GuessResponse response = GuessResponse::Ignored;
    Notice notice;                  // AskToStart only

    // Checked: the letter display shows `letter` (one flash); its button is disabled;
    // "CHECKING" "FOR", WaitOneSecond; then the boxes fill.
    int index = -1;
    QChar letter;
    QList<int> filledBoxes;         // 0-based boxes that now show the letter
    bool found = false;
    // A found letter that leaves the word incomplete, with CorrectSound not "99": message panel
    // and letter display blue, yield, the plain system beep, WaitOneSecond. Never a sound file.
    bool beep = false;
    // found: messages::found(); when the word is complete the letter display is hidden.
    QList<MissStep> misses;         // not found: one or two miss steps, in order

    RoundEnd end = RoundEnd::None;
    EndSound endSound = EndSound::None;
    // Lost: these boxes now show their letter in red, and these letter buttons are red.
    QList<int> revealedBoxes;
    QList<int> redButtons;
    // Won: the text of the thank-you panel (a new one for draws 1 to 3, else the one it had).
    int thankYouDraw = 0;           // 1 to 5
    QStringList thankYouLines;

    int wordsCorrect = 0;           // the counters after this guess
    int wordsWrong = 0;
};

class Round {
public:
    // RoundBusy while a guess is checked and from the end of a round until the next start.
    static constexpr int Busy = 99;
    static constexpr int BoxCount = 13;
    static constexpr int LetterCount = 26;
    // The tenth counted miss loses the word.
    static constexpr int LosingMiss = 10;

    Round();

    // The round's part of the window reset: every count and flag to 0, the board cleared.
    // Leaves the display order and the thank-you text.
    void resetToStart();
    // The designed texts the window's controls start with at every load.
    void restoreDesignedTexts();

    void setDisplayOrder(int order) { displayOrder_ = order == InRandomOrder ? InRandomOrder : InOrder; }
    int DisplayOrder() const { return displayOrder_; }

    // A word list was loaded: the letter boxes are hidden.
    void hideBoxes() { boxesShown_ = false; }

    // Clears the board for a new word: figure shapes hidden, all letters untried and black,
    // boxes emptied and hidden, every stage free again. RoundBusy is not touched, so letters
    // stay refused until beginWord.
    void NewRound();
    // The word of the round is on the board: boxes 1 to its length shown empty and blue, the
    // miss counter at the level's start value, MissCount, LettersFound and RoundBusy 0.
    void beginWord(const QString &word, int level);

    // A letter button (index 0 = "A" .. 25 = "Z") or typed letter. `correctSound` is the
    // module's CorrectSound ("99" none, "10" beep, or a file). While a Checked outcome is being
    // shown RoundBusy stays 99; the window calls finishGuess when it has shown it.
    GuessOutcome GuessLetter(int index, const QString &correctSound);
    // End of a guess: RoundBusy returns to 0 unless the round has been won or lost.
    void finishGuess();

    // The letter index of a typed key: "a" to "z" give 0 to 25; anything else, capitals
    // included, gives -1.
    static int letterIndexForKey(int keyAscii);
    static int letterIndexForKey(const QString &keyText);

    QString CurrentWord() const { return word_; }
    int CurrentWordLength() const { return int(word_.size()); }
    int LettersFound() const { return lettersFound_; }
    int MissCount() const { return missCount_; }
    int ExtraMissCount() const { return extraMissCount_; }
    int RoundBusy() const { return roundBusy_; }
    RoundEnd outcome() const { return end_; }
    int WordsCorrectCount() const { return wordsCorrect_; }
    int WordsWrongCount() const { return wordsWrong_; }
    int RandomStage() const { return randomStage_; }
    bool StageDrawn(int stage) const;
    QStringList thankYouLines() const { return thankYou_; }

    // The board as it stands after the last outcome.
    bool boxesShown() const { return boxesShown_; }
    bool boxShown(int box) const;       // 0-based; the first CurrentWordLength boxes in a round
    QString BoxText(int box) const;     // the letter shown, or empty
    int boxColor(int box) const;       // Blue, or Red for a letter shown by a loss
    bool letterTried(int index) const;  // its button is disabled
    int letterColor(int index) const;  // Black, or Red for a letter missed in a lost word
    bool stageVisible(int stage) const; // stage 1 to 9 of the figure is drawn

private:
    MissStep missStep();
    int drawStage();
    void lose(GuessOutcome &out);
    void win(GuessOutcome &out);

    QString word_;
    int lettersFound_ = 0;
    int missCount_ = 0;
    int extraMissCount_ = 0;
    int roundBusy_ = 0;
    int wordsCorrect_ = 0;
    int wordsWrong_ = 0;
    int randomStage_ = 0;
    int displayOrder_ = InOrder;
    RoundEnd end_ = RoundEnd::None;
    std::array<bool, 11> stageDrawn_{};
    std::array<bool, 10> stageVisible_{};
    bool boxesShown_ = false;
    std::array<QChar, BoxCount> boxText_{};
    std::array<int, BoxCount> boxColor_{};
    std::array<bool, LetterCount> tried_{};
    std::array<int, LetterCount> letterColor_{};
    QStringList thankYou_;
};

} // namespace gallows
