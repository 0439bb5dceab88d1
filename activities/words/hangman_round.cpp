/*
 * Keeps the state of one hangman round and the running counts of words won and lost, and turns
 * each guessed letter into a GuessOutcome. The outcome lists what the window must show, in order.
 * The window calls NewRound, then beginWord with the drawn word, then GuessLetter and finishGuess
 * for each letter. While roundBusy_ is Busy, letters are refused: this holds while a guess is
 * being shown and after the round ends, until beginWord clears it. Misses go through missStep,
 * which picks the next stage either in order or by a random draw without repeats; a tenth miss
 * ends the round through lose, and a complete word ends it through win.
 */
#include "activities/words/hangman_round.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

namespace gallows {
namespace {

// Enough redraws to find a free stage in practice; only a broken random source reaches it.
constexpr int MaxStageDraws = 10000;

} // namespace

namespace messages {
// Colour -1 keeps the panel's own colour; it is the only message that does so.
Message welcome() { return {-1, {QStringLiteral("Welcome to Hangman Click Start to Begin")}}; }
Message clickALetter() { return {Blue, {QStringLiteral("Please Click a Letter"), QStringLiteral("or Type a Letter.")}}; }
Message checking() { return {Black, {QStringLiteral("CHECKING"), QStringLiteral("FOR")}}; }
Message found()
{
    return {Blue, {QStringLiteral("Very Good!!!"), QStringLiteral("At Least One Letter"), QStringLiteral("Was Found!")}};
}
Message miss()
{
    return {Red, {QStringLiteral("SORRY!!!"), QStringLiteral("No Matching Letters"), QStringLiteral("Were Found!")}};
}
Message lastMiss() { return {Red, {QStringLiteral("REALLY SORRY!!!!!"), QStringLiteral("The Time Has Come!!!!!")}}; }
Message won()
{
    return {Blue, {QStringLiteral("EXCELLENT!"), QStringLiteral("You have Correctly Spelled the Word!")}};
}
Message clickNext() { return {Blue, {QStringLiteral("Click Next To Continue")}}; }
} // namespace messages

QStringList designedThankYou() { return {QStringLiteral("Another Good Person Goes Free")}; }

Notice activityStartNotice()
{
    return Notice{QStringLiteral("Please click Start to begin activity."), QStringLiteral("Activity Start"),
                  svc::OkOnly | svc::Information};
}

Round::Round()
{
    // resetToStart leaves thankYou_ untouched, so the constructor fills it with the designed text
    // separately.
    resetToStart();
    restoreDesignedTexts();
}

void Round::resetToStart()
{
    word_.clear();
    lettersFound_ = 0;
    missCount_ = 0;
    extraMissCount_ = 0;
    roundBusy_ = 0;
    // Unlike NewRound, the window reset also zeroes the counts of words won and lost.
    wordsCorrect_ = 0;
    wordsWrong_ = 0;
    randomStage_ = 0;
    end_ = RoundEnd::None;
    stageDrawn_.fill(false);
    stageVisible_.fill(false);
    boxesShown_ = false;
    boxText_.fill(QChar());
    boxColor_.fill(Blue);
    tried_.fill(false);
    letterColor_.fill(Black);
}

void Round::restoreDesignedTexts()
{
    thankYou_ = designedThankYou();
}

void Round::NewRound()
{
    // The word, the counters and roundBusy_ are left as they are; beginWord replaces them.
    stageVisible_.fill(false);
    tried_.fill(false);
    letterColor_.fill(Black);
    boxText_.fill(QChar());
    boxColor_.fill(Blue);
    boxesShown_ = false;
    stageDrawn_.fill(false);
    end_ = RoundEnd::None;
}

void Round::beginWord(const QString &word, int level)
{
    // The built-in words always fit the thirteen boxes; anything longer is cut to fit.
    word_ = word.left(BoxCount);
    // The miss counter starts at the level's value from extraMissStart, which decides how many
    // wrong letters count twice.
    extraMissCount_ = extraMissStart(level);
    boxText_.fill(QChar());
    boxColor_.fill(Blue);
    boxesShown_ = true;
    missCount_ = 0;
    lettersFound_ = 0;
    roundBusy_ = 0;
    end_ = RoundEnd::None;
}

GuessOutcome Round::GuessLetter(int index, const QString &correctSound)
{
    GuessOutcome out;
    // The counters are copied first so that even ignored outcomes report them.
    out.wordsCorrect = wordsCorrect_;
    out.wordsWrong = wordsWrong_;
    // A busy round or a bad index is ignored before anything else is checked, so a letter after
    // the round ends gets no start notice.
    if (roundBusy_ != 0 || index < 0 || index >= LetterCount)
        return out;
    if (!boxesShown_) {
        out.response = GuessResponse::AskToStart;
        out.notice = activityStartNotice();
        return out;
    }
    if (tried_[index] || lettersFound_ == CurrentWordLength())
        return out;

    roundBusy_ = Busy;
    out.response = GuessResponse::Checked;
    out.index = index;
    // The letter is a capital and the match below is case-sensitive, so only capitals in the word
    // fill boxes.
    out.letter = QChar(u'A' + index);
    tried_[index] = true;

    // Every occurrence fills its box: T in LETTER fills boxes 2 and 3 and adds 2 to lettersFound_.
    for (int p = 0; p < CurrentWordLength(); ++p) {
        if (word_.at(p) == out.letter) {
            boxText_[p] = out.letter;
            out.filledBoxes << p;
            ++lettersFound_;
        }
    }
    out.found = !out.filledBoxes.isEmpty();

    if (out.found) {
        const bool complete = lettersFound_ == CurrentWordLength();
        // The beep is only for a letter that leaves the word incomplete; "99" means no correct
        // sound.
        out.beep = !complete && correctSound != QLatin1String("99");
        if (complete)
            win(out);
    } else {
        // The first wrong letters of the higher levels count twice: the step runs again while
        // the miss counter lands on 1, 3 or 5 (never more than twice, never after the loss).
        for (int steps = 0; steps < 2; ++steps) {
            out.misses << missStep();
            if (end_ == RoundEnd::Lost) {
                lose(out);
                break;
            }
            // missStep has already raised extraMissCount_. With a start of 0, the first wrong
            // letter makes it 1 and repeats (2), the second makes 3 and repeats (4), and the third
            // makes 5 and repeats (6). The fourth gives 7 and stops, so MissCount runs 2, 4, 6, 7,
            // 8, 9, 10.
            if (extraMissCount_ != 1 && extraMissCount_ != 3 && extraMissCount_ != 5)
                break;
        }
    }
    out.wordsCorrect = wordsCorrect_;
    out.wordsWrong = wordsWrong_;
    return out;
}

MissStep Round::missStep()
{
    MissStep step;
    ++missCount_;
    step.missCount = missCount_;
    step.lastMiss = missCount_ >= LosingMiss;
    step.message = step.lastMiss ? messages::lastMiss() : messages::miss();
    if (missCount_ < LosingMiss) {
        // In order, the stage equals missCount_ (1 to 9). The tenth miss adds no stage, leaving
        // stage 0.
        step.stage = displayOrder_ == InRandomOrder ? drawStage() : missCount_;
        stageVisible_[step.stage] = true;
    }
    if (missCount_ == LosingMiss)
        end_ = RoundEnd::Lost;
    // This is raised after the checks, so GuessLetter sees the counter as it stands after this
    // step.
    ++extraMissCount_;
    return step;
}

int Round::drawStage()
{
    int s = drawOneTo(9);
    // Redraws while the drawn stage is already taken, up to MaxStageDraws draws in all.
    for (int draws = 1; stageDrawn_[s] && draws < MaxStageDraws; ++draws)
        s = drawOneTo(9);
    if (stageDrawn_[s]) {
        // At most nine stages are drawn in a round, so one is always free.
        s = 1;
        // The fallback takes the lowest stage that is free, searching from 1 and stopping at 9.
        while (s < 9 && stageDrawn_[s])
            ++s;
    }
    stageDrawn_[s] = true;
    randomStage_ = s;
    return s;
}

void Round::lose(GuessOutcome &out)
{
    out.end = RoundEnd::Lost;
    out.endSound = EndSound::PlayIncorrectSound;
    ++wordsWrong_;
    for (int p = 0; p < CurrentWordLength(); ++p) {
        // Only boxes still empty are revealed in red; letters already found keep their colour.
        if (!boxText_[p].isNull())
            continue;
        const QChar c = word_.at(p);
        boxText_[p] = c;
        boxColor_[p] = Red;
        out.revealedBoxes << p;
        const int button = c.unicode() - u'A';
        // A letter repeated in the word reddens its button only once. A character outside A to Z
        // reveals its box but reddens no button.
        if (button >= 0 && button < LetterCount && !out.redButtons.contains(button)) {
            letterColor_[button] = Red;
            out.redButtons << button;
        }
    }
    // Busy stays set after the loss, refusing letters until beginWord of the next round.
    roundBusy_ = Busy;
}

void Round::win(GuessOutcome &out)
{
    out.end = RoundEnd::Won;
    out.endSound = EndSound::PlayCorrectSound;
    end_ = RoundEnd::Won;
    ++wordsCorrect_;
    // All nine stages show on a win; index 0 is not a stage.
    stageVisible_.fill(true);
    stageVisible_[0] = false;
    out.thankYouDraw = drawOneTo(5);
    // Draws 4 and 5 keep whatever thank-you text the panel already had.
    switch (out.thankYouDraw) {
    case 1: thankYou_ = {QStringLiteral("Thank You!"), QStringLiteral("You Saved"), QStringLiteral("My Life!")}; break;
    case 2: thankYou_ = {QStringLiteral("Thank You!"), QStringLiteral("You Are"), QStringLiteral("Wonderful!")}; break;
    case 3: thankYou_ = {QStringLiteral("Thanks To You!"), QStringLiteral("A Good Man"), QStringLiteral("Goes Free!")}; break;
    default: break;
    }
    out.thankYouLines = thankYou_;
    roundBusy_ = Busy;
}

void Round::finishGuess()
{
    // After a win or a loss, roundBusy_ stays Busy.
    if (end_ == RoundEnd::None)
        roundBusy_ = 0;
}

int Round::letterIndexForKey(int keyAscii)
{
    // 97 is 'a', so capitals give negative values and -1.
    const int v = keyAscii - 97;
    return v >= 0 && v <= 25 ? v : -1;
}

int Round::letterIndexForKey(const QString &keyText)
{
    // Text of any length other than one gives -1.
    return keyText.size() == 1 ? letterIndexForKey(int(keyText.at(0).unicode())) : -1;
}

bool Round::StageDrawn(int stage) const
{
    return stage >= 0 && stage < int(stageDrawn_.size()) && stageDrawn_[stage];
}

bool Round::boxShown(int box) const
{
    // A box counts as shown only while the boxes are on the board and only within the word's
    // length.
    return boxesShown_ && box >= 0 && box < CurrentWordLength();
}

QString Round::BoxText(int box) const
{
    if (!boxShown(box) || boxText_[box].isNull())
        return {};
    return QString(boxText_[box]);
}

int Round::boxColor(int box) const
{
    // Boxes out of range report Blue.
    return box >= 0 && box < BoxCount ? boxColor_[box] : Blue;
}

bool Round::letterTried(int index) const
{
    return index >= 0 && index < LetterCount && tried_[index];
}

int Round::letterColor(int index) const
{
    return index >= 0 && index < LetterCount ? letterColor_[index] : Black;
}

bool Round::stageVisible(int stage) const
{
    return stage >= 1 && stage <= 9 && stageVisible_[stage];
}

} // namespace gallows
