/*
 * Holds the 31 top-toolbar rows in button order and finds a row by its button number. Row n sits
 * at array position n-1, so each row's index field is its position plus one. The lookup turns any
 * number outside 1..31 into nullptr, and the main window's dispatch relies on that.
 */
#include "app/activity_index.h"

namespace app {

// activityRow finds a row by position and never reads its index field, so rows must stay in the
// order of the button enum. Each non-empty menuItem must be a name that the main window's own
// table or a registered launcher knows. Rows 26 to 31 have no loading caption because they lie
// outside FirstDispatched..LastDispatched.
const std::array<ActivityRow, ActivityCount> ActivityIndex = {{
    {1, "Main Menu", "", "", false},
    {2, "Articles Of Faith", "mAA", "Articles of Faith", true},
    {3, "Books of the Book Of Mormon", "mABM", "Books of the Book of Mormon", false},
    {4, "Books of the New Testament", "mANT", "Books of the New Testament", false},
    {5, "Crossword Puzzles", "mAC", "Crossword Puzzles", true},
    {6, "Vintrel 1", "mAG1", "Vintrel 1", false},
    {7, "Vintrel 2", "mAG2", "Vintrel 2", false},
    {8, "Gospel Tic-Tac-Toe", "mAG", "Gospel Tic-Tac-Toe", true},
    {9, "Hangman", "mAH", "Hangman", true},
    {10, "Knowledge Tic-Tac-Toe", "mAGTTT", "Knowledge Tic-Tac-Toe", true},
    {11, "Presidents of the Church", "mAP", "Presidents of the Church", false},
    {12, "Word Scrambler", "mAW", "Word Scrambler", true},
    {13, "Church History Activity", "mCHA", "Church History Activity", false},
    {14, "Church History Review", "mCHR", "Church History Review", false},
    {15, "Map Of Historical Events", "mCHM", "Map of Historical Events", true},
    {16, "General Thoughts", "mTG", "General Thoughts", false},
    {17, "Humorous Thoughts", "mTH", "Humorous Thoughts", false},
    {18, "Standard Works", "mSS", "Standard Works", false},
    {19, "Book Of Mormon", "mSBM", "Book of Mormon", false},
    {20, "New Testament", "mSNT", "New Testament", false},
    {21, "Old Testament", "mSOT", "Old Testament", false},
    {22, "D. && C./Pearl Of Great Price", "mSDC", "D. & C. Pearl of Great Price", false},
    {23, "Discussion Scriptures Activity", "mSDA", "Discussion Scriptures Activity", false},
    {24, "Discussion Scriptures Review", "mSDR", "Discussion Scriptures Review", false},
    {25, "Date Function", "mTDate", "Date Function", true},
    {26, "Family Name Entry Screen", "mUF", "", false},
    {27, "New President Entry Screen", "mUP", "", false},
    {28, "Sound Information", "mUSd", "", false},
    {29, "Web Site", "mHWeb", "", false},
    {30, "Help", "mHCont", "", false},
    {31, "Exit", "mOExit", "", false},
}};

const ActivityRow *activityRow(int index)
{
    // The range check comes before the size_t cast, so the cast never sees a negative number. For
    // example, 5 gives element 4 (the crossword row), while 0 and 32 give nullptr.
    return index >= 1 && index <= ActivityCount ? &ActivityIndex[std::size_t(index - 1)] : nullptr;
}

} // namespace app
