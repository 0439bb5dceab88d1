#include "activities/words/hangman_round.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

namespace hangman {
namespace {

// Enough redraws to find a free stage in practice; only a broken random source reaches it.
constexpr int MaxStageDraws = 10000;

int drawOneTo(int n)
{
    const int k = int(rt::Int(double(svc::random().next()) * n)) + 1;
    return qBound(1, k, n);
}

} // namespace

namespace messages {
Message welcome() { return {-1, {QStringLiteral("Welcome to Hangman Click Start to Begin")}}; }
Message newRound() { return {Blue, {QStringLiteral("Please Click a Letter"), QStringLiteral("or Type a Letter.")}}; }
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
    ResetFormState();
    RestoreDesignedTexts();
}

void Round::ResetFormState()
{
    m_word.clear();
    m_lettersFound = 0;
    m_missCount = 0;
    m_extraMissCount = 0;
    m_roundBusy = 0;
    m_wordsCorrect = 0;
    m_wordsWrong = 0;
    m_randomStage = 0;
    m_end = RoundEnd::None;
    m_stageDrawn.fill(false);
    m_stageVisible.fill(false);
    m_boxesShown = false;
    m_boxText.fill(QChar());
    m_boxColour.fill(Blue);
    m_tried.fill(false);
    m_letterColour.fill(Black);
}

void Round::RestoreDesignedTexts()
{
    m_thankYou = designedThankYou();
}

void Round::NewRound()
{
    m_stageVisible.fill(false);
    m_tried.fill(false);
    m_letterColour.fill(Black);
    m_boxText.fill(QChar());
    m_boxColour.fill(Blue);
    m_boxesShown = false;
    m_stageDrawn.fill(false);
    m_end = RoundEnd::None;
}

void Round::BeginWord(const QString &word, int level)
{
    // The built-in words always fit the thirteen boxes; anything longer is cut to fit.
    m_word = word.left(BoxCount);
    m_extraMissCount = extraMissStart(level);
    m_boxText.fill(QChar());
    m_boxColour.fill(Blue);
    m_boxesShown = true;
    m_missCount = 0;
    m_lettersFound = 0;
    m_roundBusy = 0;
    m_end = RoundEnd::None;
}

GuessOutcome Round::GuessLetter(int index, const QString &correctSound)
{
    GuessOutcome out;
    out.wordsCorrect = m_wordsCorrect;
    out.wordsWrong = m_wordsWrong;
    if (m_roundBusy != 0 || index < 0 || index >= LetterCount)
        return out;
    if (!m_boxesShown) {
        out.response = GuessResponse::AskToStart;
        out.notice = activityStartNotice();
        return out;
    }
    if (m_tried[index] || m_lettersFound == CurrentWordLength())
        return out;

    m_roundBusy = Busy;
    out.response = GuessResponse::Checked;
    out.index = index;
    out.letter = QChar(u'A' + index);
    m_tried[index] = true;

    for (int p = 0; p < CurrentWordLength(); ++p) {
        if (m_word.at(p) == out.letter) {
            m_boxText[p] = out.letter;
            out.filledBoxes << p;
            ++m_lettersFound;
        }
    }
    out.found = !out.filledBoxes.isEmpty();

    if (out.found) {
        const bool complete = m_lettersFound == CurrentWordLength();
        out.beep = !complete && correctSound != QLatin1String("99");
        if (complete)
            win(out);
    } else {
        // The first wrong letters of the higher levels count twice: the step runs again while
        // the miss counter lands on 1, 3 or 5 (never more than twice, never after the loss).
        for (int steps = 0; steps < 2; ++steps) {
            out.misses << missStep();
            if (m_end == RoundEnd::Lost) {
                lose(out);
                break;
            }
            if (m_extraMissCount != 1 && m_extraMissCount != 3 && m_extraMissCount != 5)
                break;
        }
    }
    out.wordsCorrect = m_wordsCorrect;
    out.wordsWrong = m_wordsWrong;
    return out;
}

MissStep Round::missStep()
{
    MissStep step;
    ++m_missCount;
    step.missCount = m_missCount;
    step.lastMiss = m_missCount >= LosingMiss;
    step.message = step.lastMiss ? messages::lastMiss() : messages::miss();
    if (m_missCount < LosingMiss) {
        step.stage = m_displayOrder == InRandomOrder ? drawStage() : m_missCount;
        m_stageVisible[step.stage] = true;
    }
    if (m_missCount == LosingMiss)
        m_end = RoundEnd::Lost;
    ++m_extraMissCount;
    return step;
}

int Round::drawStage()
{
    int s = drawOneTo(9);
    for (int draws = 1; m_stageDrawn[s] && draws < MaxStageDraws; ++draws)
        s = drawOneTo(9);
    if (m_stageDrawn[s]) {
        // At most nine stages are drawn in a round, so one is always free.
        s = 1;
        while (s < 9 && m_stageDrawn[s])
            ++s;
    }
    m_stageDrawn[s] = true;
    m_randomStage = s;
    return s;
}

void Round::lose(GuessOutcome &out)
{
    out.end = RoundEnd::Lost;
    out.endSound = EndSound::PlayIncorrectSound;
    ++m_wordsWrong;
    for (int p = 0; p < CurrentWordLength(); ++p) {
        if (!m_boxText[p].isNull())
            continue;
        const QChar c = m_word.at(p);
        m_boxText[p] = c;
        m_boxColour[p] = Red;
        out.revealedBoxes << p;
        const int button = c.unicode() - u'A';
        if (button >= 0 && button < LetterCount && !out.redButtons.contains(button)) {
            m_letterColour[button] = Red;
            out.redButtons << button;
        }
    }
    m_roundBusy = Busy;
}

void Round::win(GuessOutcome &out)
{
    out.end = RoundEnd::Won;
    out.endSound = EndSound::PlayCorrectSound;
    m_end = RoundEnd::Won;
    ++m_wordsCorrect;
    m_stageVisible.fill(true);
    m_stageVisible[0] = false;
    out.thankYouDraw = drawOneTo(5);
    switch (out.thankYouDraw) {
    case 1: m_thankYou = {QStringLiteral("Thank You!"), QStringLiteral("You Saved"), QStringLiteral("My Life!")}; break;
    case 2: m_thankYou = {QStringLiteral("Thank You!"), QStringLiteral("You Are"), QStringLiteral("Wonderful!")}; break;
    case 3: m_thankYou = {QStringLiteral("Thanks To You!"), QStringLiteral("A Good Man"), QStringLiteral("Goes Free!")}; break;
    default: break;
    }
    out.thankYouLines = m_thankYou;
    m_roundBusy = Busy;
}

void Round::FinishGuess()
{
    if (m_end == RoundEnd::None)
        m_roundBusy = 0;
}

int Round::LetterIndexForKey(int keyAscii)
{
    const int v = keyAscii - 97;
    return v >= 0 && v <= 25 ? v : -1;
}

int Round::LetterIndexForKey(const QString &keyText)
{
    return keyText.size() == 1 ? LetterIndexForKey(int(keyText.at(0).unicode())) : -1;
}

bool Round::StageDrawn(int stage) const
{
    return stage >= 0 && stage < int(m_stageDrawn.size()) && m_stageDrawn[stage];
}

bool Round::BoxShown(int box) const
{
    return m_boxesShown && box >= 0 && box < CurrentWordLength();
}

QString Round::BoxText(int box) const
{
    if (!BoxShown(box) || m_boxText[box].isNull())
        return {};
    return QString(m_boxText[box]);
}

int Round::BoxColour(int box) const
{
    return box >= 0 && box < BoxCount ? m_boxColour[box] : Blue;
}

bool Round::LetterTried(int index) const
{
    return index >= 0 && index < LetterCount && m_tried[index];
}

int Round::LetterColour(int index) const
{
    return index >= 0 && index < LetterCount ? m_letterColour[index] : Black;
}

bool Round::StageVisible(int stage) const
{
    return stage >= 1 && stage <= 9 && m_stageVisible[stage];
}

} // namespace hangman
