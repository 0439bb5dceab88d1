#include "activities/words/hangman_game.h"

#include "platform/services/services.h"

namespace hangman {

Game::Game()
{
    load();
}

void Game::load()
{
    round_.RestoreDesignedTexts();
    round_.SetDisplayOrder(InOrder);
    startedSinceLoad_ = false;
    loadGospelWords();
    words_.SetWordLevelIndex(0);
}

void Game::ResetToStart()
{
    words_.ResetToStart();
    round_.ResetToStart();
    level_ = 0;
}

void Game::loadGospelWords()
{
    ResetToStart();
    round_.HideBoxes();
    nextCaption_ = false;
    words_.LoadGospelWords();
}

bool Game::ChooseList(WordList list)
{
    if (list == words_.List())
        return false;
    if (list == WordList::Gospel) {
        loadGospelWords();
    } else {
        round_.HideBoxes();
        words_.LoadOtherWords();
    }
    words_.SetWordLevelIndex(0);
    return true;
}

bool Game::ChooseWordLevel(int index)
{
    return words_.SetWordLevelIndex(index);
}

Game::StartOutcome Game::StartRound()
{
    round_.NewRound();
    nextCaption_ = true;
    startedSinceLoad_ = true;
    svc::random().reseed();
    const WordChoice::Pick pick = words_.PickWord();
    level_ = pick.level;
    return StartOutcome{pick.notice, pick.level, words_.CurrentWord()};
}

void Game::ShowBoard()
{
    // Only the start that drew the word puts it on the board, and only once.
    if (level_ == 0)
        return;
    round_.BeginWord(words_.CurrentWord(), level_);
    level_ = 0;
}

QString Game::StartCaption() const
{
    return nextCaption_ ? QStringLiteral("&Next") : QStringLiteral("&Start");
}

} // namespace hangman
