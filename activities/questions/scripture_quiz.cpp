// The scripture quiz's play: drawing, grading, points and turns.
#include "activities/questions/scripture_quiz.h"
#include "app/zelmact.h"

#include "platform/services/services.h"

namespace questions {

QString bookTitle(int book)
{
    // Any other book number gives an empty title.
    switch (book) {
    case zelm::NewTestament: return QStringLiteral("New Testament");
    case zelm::OldTestament: return QStringLiteral("Old Testament");
    case zelm::BookOfMormon: return QStringLiteral("Book of Mormon");
    case zelm::DoctrineAndCovenants: return QStringLiteral("Doc. and Cov.   Pearl of Great Price");
    default: return QString();
    }
}

QString levelCaption(int level)
{
    // Level 3 gives "30 Point Question"; a level outside 1 to 4 gives an empty caption.
    if (level < 1 || level > 4)
        return QString();
    return QString::number(level * 10) + QStringLiteral(" Point Question");
}

QString allShownKind(int scriptureBook, int book, int level)
{
    const QString points = QString::number(level * 10);
    // Example: StandardWorks with book 3 and level 2 gives "Questions from the " followed by book
    // 3's title and " with a 20 point value". Any other choice of scriptureBook leaves the book
    // out.
    if (scriptureBook == zelm::StandardWorks)
        return QStringLiteral("Questions from the ") + bookTitle(book) + QStringLiteral(" with a ") + points
               + QStringLiteral(" point value");
    return QStringLiteral("Questions with a ") + points + QStringLiteral(" point value");
}

// ---- options ------------------------------------------------------------------------------

void ScriptureQuiz::clear()
{
    *this = ScriptureQuiz();
    // After the reset to a default-built quiz, these two are set to 0 whatever the defaults are.
    PlayerCount = 0;
    CurrentPlayer = 0;
}

void ScriptureQuiz::applyDefaultOptions()
{
    // One player, multiple choice, and a turn that passes only after a wrong answer, with a fixed
    // level and no book chosen.
    ComputerGeneratedLevel = 0;
    StandardWorksBook = 0;
    QuestionPoints = 0;
    choosePlayers(0);
    setSelfGraded(0);
    chooseTurnRule(0);
}

void ScriptureQuiz::choosePlayers(int index)
{
    CurrentPlayer = 1;
    EarnedPoints = 0;
    TotalPoints = 0;
    PercentCorrect = 0;
    // Menu index 0 to 3 gives one to four players; any other index is pulled into that range, so 5
    // gives 4. All scores start over with player 1.
    PlayerCount = qBound(1, index + 1, 4);
    PlayerPoints.fill(0);
}

void ScriptureQuiz::chooseTurnRule(int index)
{
    // Only index 1 passes the turn after every answer; any other index gives 0.
    PlayerOption = index == 1 ? 1 : 0;
}

void ScriptureQuiz::setSelfGraded(int index)
{
    SelfGradedMode = index == 1 ? 1 : 0;
    // A mode change drops the question on show.
    QuestionShown = 0;
}

void ScriptureQuiz::setLevel(int index)
{
    // Index 4 sets QuestionLevel to 5, which drawQuestion replaces with a random level before each
    // draw; index 2 fixes level 3.
    QuestionLevel = index + 1;
    ComputerGeneratedLevel = index == 4 ? 1 : 0;
}

// ---- drawing ------------------------------------------------------------------------------

void ScriptureQuiz::setDiscussionQuestion(const QuestionRecord &record, svc::Random &random)
{
    // A discussion scripture always counts as a level-2 question worth 20 points, with no book.
    QuestionLevel = 2;
    LevelText = levelCaption(QuestionLevel);
    QuestionPoints = QuestionLevel * 10;
    StandardWorksBook = 0;
    current = prepareAnswerChoices(record.question, record.answers, SelfGradedMode == 1, random);
    DisplayCode = current.questionCode;
}

// A null bank gives false. In self-graded mode a question whose text starts with "1" does not
// count, since prepareAnswerChoices refuses it.
bool ScriptureQuiz::canAsk(const QuestionBank *bank, int level) const
{
    if (!bank)
        return false;
    for (int slot = 1; slot <= bank->questionCount(level); ++slot) {
        const QuestionRecord r = bank->record(level, slot);
        if (r.isAskable() && (SelfGradedMode == 0 || !r.question.startsWith(QLatin1Char('1'))))
            return true;
    }
    return false;
}

ScriptureQuiz::Draw ScriptureQuiz::drawQuestion(int scriptureBook, const Banks &banks, svc::Random &random,
                                                const std::function<void(int)> &beforePick,
                                                const std::function<void(int, int)> &allShown)
{
    Draw draw;
    // The largest section of any bank bounds the draws: with 65 it allows 130 + ExtraDraws.
    int largest = 0;
    for (const QuestionBank *bank : banks) {
        for (int level = 1; bank && level <= 4; ++level)
            largest = qMax(largest, bank->questionCount(level));
    }
    const bool randomBook = scriptureBook == zelm::StandardWorks;
    const int draws = 2 * largest + ExtraDraws;
    for (int n = 0; n < draws; ++n) {
        // With StandardWorks a book is drawn anew for each draw, and with a computer-generated
        // level so is the level.
        if (randomBook)
            StandardWorksBook = drawIndex(4, random);
        if (ComputerGeneratedLevel == 1)
            QuestionLevel = drawIndex(4, random);
        // The caption and points change only for a level from 1 to 4.
        if (QuestionLevel >= 1 && QuestionLevel <= 4) {
            LevelText = levelCaption(QuestionLevel);
            QuestionPoints = QuestionLevel * 10;
        }
        const int book = randomBook ? StandardWorksBook : scriptureBook;
        const bool randomChoice = randomBook || ComputerGeneratedLevel == 1;
        QuestionBank *bank = book >= 1 && book <= 4 ? banks[book - 1] : nullptr;
        // A missing bank or a level outside 1 to 4 ends the draw at once, even when the choice is
        // random.
        if (!bank || QuestionLevel < 1 || QuestionLevel > 4)
            return draw;
        // A random choice tries another book or level; a fixed choice gives up.
        if (!canAsk(bank, QuestionLevel)) {
            if (randomChoice)
                continue;
            return draw;
        }
        if (beforePick)
            beforePick(book);
        const int level = QuestionLevel;
        // The notice is told the book and level of this draw, captured before the pick.
        const QuestionBank::Pick pick = bank->pick(level, random, [&] {
            if (allShown)
                allShown(book, level);
        });
        if (!pick.ok) {
            if (randomChoice)
                continue;
            return draw;
        }
        current = prepareAnswerChoices(pick.record.question, pick.record.answers, SelfGradedMode == 1, random);
        DisplayCode = current.questionCode;
        // A refused question stays marked in its bank, and the loop draws again with the same or a
        // new choice until the draws run out.
        if (DisplayCode != RefusedCode) {
            draw.ok = true;
            draw.book = book;
            QuestionShown = 1;
            QuestionAnswered = 0;
            return draw;
        }
    }
    return draw;
}

// ---- answering ----------------------------------------------------------------------------

void ScriptureQuiz::advanceTurn()
{
    // With one player the turn never moves.
    if (PlayerCount < 2)
        return;
    ++CurrentPlayer;
    // With three players the turn goes 1, 2, 3 and back to 1.
    if (CurrentPlayer > PlayerCount || CurrentPlayer > 4)
        CurrentPlayer = 1;
}

void ScriptureQuiz::addToTotals(Outcome *outcome)
{
    // Only a single player keeps totals and a percentage.
    if (PlayerCount != 1)
        return;
    // Decided before this question is added: true while the total so far is at most 40.
    outcome->showsTotals = TotalPoints <= 40;
    TotalPoints += QuestionPoints;
    // Whole numbers throughout, so that 570 of 1000 reads 57 and not 56.
    if (TotalPoints > 0)
        PercentCorrect = int(qBound(qint64(0), EarnedPoints * 100 / TotalPoints, qint64(100)));
}

ScriptureQuiz::Outcome ScriptureQuiz::answer(int box)
{
    Outcome outcome;
    QuestionAnswered = 1;
    outcome.answeringPlayer = CurrentPlayer;
    // A box outside 0 to 3 counts as a wrong answer.
    outcome.right = box >= 0 && box <= 3 && box == current.correctBox;
    if (outcome.right) {
        EarnedPoints += QuestionPoints;
        if (PlayerCount >= 2)
            PlayerPoints[CurrentPlayer - 1] += QuestionPoints;
        // A right answer passes the turn only when PlayerOption is 1; a wrong one always passes
        // it.
        if (PlayerOption == 1) {
            advanceTurn();
            outcome.turnPassed = PlayerCount >= 2;
        }
    } else {
        advanceTurn();
        outcome.turnPassed = PlayerCount >= 2;
    }
    addToTotals(&outcome);
    return outcome;
}

bool ScriptureQuiz::judge(bool yes, Outcome *outcome)
{
    // A question is judged once: a second call returns false and changes nothing.
    if (DisplayCode == JudgedCode)
        return false;
    // Setting the code first is what blocks a second call for the same question.
    DisplayCode = JudgedCode;
    Outcome o;
    o.answeringPlayer = CurrentPlayer;
    o.right = yes;
    if (yes) {
        EarnedPoints += QuestionPoints;
        // With one player the turn never passes, so turnPassed stays false.
        if (PlayerCount >= 2) {
            PlayerPoints[CurrentPlayer - 1] += QuestionPoints;
            if (PlayerOption == 1) {
                advanceTurn();
                o.turnPassed = true;
            }
        }
    } else if (PlayerCount >= 2) {
        advanceTurn();
        o.turnPassed = true;
    }
    addToTotals(&o);
    // The outcome is optional; a null pointer only skips the copy.
    if (outcome)
        *outcome = o;
    return true;
}

} // namespace questions
