// The numbering of the top-toolbar buttons that every window shares: one row per button, with
// the main-window menu item that launches it and what the request dispatch does with it.
#pragma once

#include <array>

namespace app {

struct ActivityRow {
    int index;
    const char *buttonText;     // tool tip of the top-toolbar button
    const char *menuItem;       // the main-window menu item that runs it; empty for none
    const char *loadingCaption; // main window caption while the request is dispatched (2..25)
    bool clearedFirst;          // the dispatch clears RequestedActivity before launching
};

constexpr int ActivityCount = 31;
constexpr int FirstDispatched = 2;
constexpr int LastDispatched = 25;

extern const std::array<ActivityRow, ActivityCount> ActivityIndex;

// The top toolbar's buttons by the names of their rows above.
namespace button {
enum : int {
    MainMenu = 1,
    ArticlesOfFaith,
    BooksOfTheBookOfMormon,
    BooksOfTheNewTestament,
    CrosswordPuzzles,
    Vintrel1,
    Vintrel2,
    GospelTicTacToe,
    Hangman,
    KnowledgeTicTacToe,
    PresidentsOfTheChurch,
    WordScrambler,
    ChurchHistoryActivity,
    ChurchHistoryReview,
    MapOfHistoricalEvents,
    GeneralThoughts,
    HumorousThoughts,
    StandardWorks,
    BookOfMormon,
    NewTestament,
    OldTestament,
    DoctrineAndCovenantsPearlOfGreatPrice,
    DiscussionScripturesActivity,
    DiscussionScripturesReview,
    DateFunction,
    FamilyNameEntryScreen,
    NewPresidentEntryScreen,
    SoundInformation,
    WebSite,
    Help,
    Exit,
};
static_assert(Exit == ActivityCount);
} // namespace button

// The row of a button index, or nullptr outside 1..31.
const ActivityRow *activityRow(int index);

} // namespace app
