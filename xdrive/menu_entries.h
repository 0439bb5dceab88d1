// The main window's menu entries as a user reaches them from the keyboard: the menu's Alt key,
// the item's key, and how the window that opens is left. Header only and free of any library, so
// that a program linking nothing but Qt can build the same menus.
#pragma once

namespace xdrive {

struct Entry {
    const char *menu;  // the main window's menu, by its Alt key
    const char *item;  // the item's key in that menu
    const char *label; // for the report
    char exitKey;      // the Options menu's Exit mnemonic; 0 for a dialog
    bool esc;          // Esc leaves the window
    int side;          // the side toolbar's exit is its Nth shown button; 0: none
};

// Every entry of the main window's menus, in menu order.
inline constexpr Entry entries[] = {
    {"a", "a", "Articles of Faith", 'x', true, 6},
    {"a", "b", "Books of the Book of Mormon", 'x', false, 5},
    {"a", "n", "Books of the New Testament", 'x', false, 5},
    {"a", "c", "Crossword Puzzles", 'x', true, 5},
    {"a", "1", "Vintrel 1", 'x', true, 5},
    {"a", "2", "Vintrel 2", 'x', true, 5},
    {"a", "g", "Gospel Tic-Tac-Toe", 'x', true, 4},
    {"a", "h", "Hangman", 'e', true, 4},
    {"a", "k", "Knowledge Tic-Tac-Toe", 'x', true, 4},
    {"a", "p", "Presidents of the Church", 'x', false, 5},
    {"a", "w", "Word Scrambler", 'x', true, 7},
    {"c", "a", "Church History Activity", 'x', true, 6},
    {"c", "r", "Church History Review", 'x', true, 6},
    {"c", "m", "Map of Historical Events", 'x', true, 5},
    {"t", "g", "General Thoughts", 'x', true, 7},
    {"t", "h", "Humorous Thoughts", 'x', true, 2},
    {"s", "s", "Standard Works", 'x', true, 4},
    {"s", "b", "Book of Mormon", 'x', true, 4},
    {"s", "n", "New Testament", 'x', true, 4},
    {"s", "o", "Old Testament", 'x', true, 4},
    {"s", "d", "D. & C. Pearl of Great Price", 'x', true, 4},
    {"s", "a", "Discussion Scriptures Activity", 'x', true, 4},
    {"s", "r", "Discussion Scriptures Review", 'x', true, 4},
    {"u", "u", "Date Function", 'x', true, 4},
    {"u", "f", "Family Names Entry Screen", 0, true, 0},
    {"u", "n", "New President Entry Screen", 0, true, 0},
    {"u", "s", "Sound Information", 0, true, 0},
};

inline constexpr int entryCount = int(sizeof(entries) / sizeof(entries[0]));

} // namespace xdrive
