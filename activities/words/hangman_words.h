// The two word lists hangman plays with, built into the program: "Gospel Related Words" and
// "Other Words", each divided into five levels by word length. Data only; the word choice reads it.
#pragma once

#include <span>

namespace gallows {

enum class WordList { Gospel = 0, Other = 1 };

constexpr int LevelCount = 5;

// The words of a level (1 to 5) of a list in slot order: slot k is element k - 1. Empty for any
// other level. Level 1 holds 4-letter words, 2 5-letter, 3 6 or 7, 4 8 or 9, 5 10 to 12 letters.
std::span<const char *const> levelWords(WordList list, int level);

} // namespace gallows
