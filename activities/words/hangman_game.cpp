/*
 * Ties the word choice and the round together in the order the window's handlers call them. Load
 * and the list choices reset the state and reload words; StartRound clears the board and draws a
 * word; showBoard then puts that word on the board once.
 */
#include "activities/words/hangman_game.h"

#include "platform/services/services.h"

namespace gallows {

Game::Game()
{
    load();
}

void Game::load()
{
    round_.restoreDesignedTexts();
    round_.setDisplayOrder(InOrder);
    startedSinceLoad_ = false;
    resetToGospelWords();
    words_.setWordLevelIndex(0);
}

void Game::resetToStart()
{
    words_.resetToStart();
    round_.resetToStart();
    level_ = 0;
}

void Game::resetToGospelWords()
{
    resetToStart();
    round_.hideBoxes();
    nextCaption_ = false;
    words_.LoadGospelWords();
}

bool Game::chooseList(WordList list)
{
    if (list == words_.list())
        return false;
    if (list == WordList::Gospel) {
        resetToGospelWords();
    } else {
        round_.hideBoxes();
        words_.LoadOtherWords();
    }
    words_.setWordLevelIndex(0);
    return true;
}

bool Game::chooseWordLevel(int index)
{
    return words_.setWordLevelIndex(index);
}

Game::StartOutcome Game::StartRound()
{
    round_.NewRound();
    nextCaption_ = true;
    startedSinceLoad_ = true;
    svc::random().reseed();
    const WordChoice::Pick pick = words_.pickWord();
    // level_ stays non-zero only until showBoard runs, which limits showBoard to one run per
    // start.
    level_ = pick.level;
    return StartOutcome{pick.notice, pick.level, words_.CurrentWord()};
}

void Game::showBoard()
{
    // Only the start that drew the word puts it on the board, and only once.
    if (level_ == 0)
        return;
    round_.beginWord(words_.CurrentWord(), level_);
    level_ = 0;
}

QString Game::startButtonCaption() const
{
    return nextCaption_ ? QStringLiteral("&Next") : QStringLiteral("&Start");
}

} // namespace gallows
