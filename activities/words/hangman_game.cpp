#include "activities/words/hangman_game.h"

#include "platform/services/services.h"

namespace hangman {

Game::Game()
{
    Load();
}

void Game::Load()
{
    m_round.RestoreDesignedTexts();
    m_round.SetDisplayOrder(InOrder);
    m_startedSinceLoad = false;
    loadGospelWords();
    m_words.SetWordLevelIndex(0);
}

void Game::ResetFormState()
{
    m_words.ResetFormState();
    m_round.ResetFormState();
    m_level = 0;
}

void Game::loadGospelWords()
{
    ResetFormState();
    m_round.HideBoxes();
    m_nextCaption = false;
    m_words.LoadGospelWords();
}

bool Game::ChooseList(WordList list)
{
    if (list == m_words.List())
        return false;
    if (list == WordList::Gospel) {
        loadGospelWords();
    } else {
        m_round.HideBoxes();
        m_words.LoadOtherWords();
    }
    m_words.SetWordLevelIndex(0);
    return true;
}

bool Game::ChooseWordLevel(int index)
{
    return m_words.SetWordLevelIndex(index);
}

Game::StartOutcome Game::StartRound()
{
    m_round.NewRound();
    m_nextCaption = true;
    m_startedSinceLoad = true;
    svc::random().reseed();
    const WordChoice::Pick pick = m_words.PickWord();
    m_level = pick.level;
    return StartOutcome{pick.notice, pick.level, m_words.CurrentWord()};
}

void Game::ShowBoard()
{
    // Only the start that drew the word puts it on the board, and only once.
    if (m_level == 0)
        return;
    m_round.BeginWord(m_words.CurrentWord(), m_level);
    m_level = 0;
}

QString Game::StartCaption() const
{
    return m_nextCaption ? QStringLiteral("&Next") : QStringLiteral("&Start");
}

} // namespace hangman
