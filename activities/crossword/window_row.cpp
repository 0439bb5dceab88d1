// The frame row of the crossword window.
#include "activities/crossword/crossword_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Builds the crossword window's row for the frame: its name and caption, the top buttons it
// disables, its side buttons, its Options menu with subject and level submenus, the exit command
// and the control left out of the Options pop-up; windowRow builds it once and returns that same
// row after.
static frame::WindowRow form25Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form25");
    s.caption = QStringLiteral("Crossword Puzzles");
    s.clearsRequest = true;
    s.showsStartText = true;
    s.panelColorAt = PanelColorAt::None;
    // The list is made only when the lambda is called, not when the row is built; the crossword
    // button itself is on it.
    s.disabledButtons = [] { return QList<int>{topButton::CrosswordPuzzles, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen, topButton::SoundInformation}; };
    s.startFocus = StartFocus::WhenVisible;
    s.panelOffset = -30;
    s.helpTopicAtLoad = 2002;
    s.designSize = {11910, 8040};
    s.panelSize = {10920, 7305};
    // Side buttons reuse the menu item keys, such as mOChk and mOEnd.
    s.side = {button("Check", "side_check.png", "mOChk", false), button("Word Help", "side_wordhelp.png", "mOWH"), button("View Puzzle Words", "side_puzzlewords.png", "mOEnd", false),
              button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.options = {item("mOBP", "&Background Picture", true), MenuRow{QString(), QStringLiteral("-"), {}, true},
                 {QStringLiteral("mOP"), QStringLiteral("&Puzzle Subjects"),
                  {item("mOPG", "&Gospel Related"), item("mOPO", "&Puzzles on Any Subject")}},
                 separator(),
                 {QStringLiteral("mOPL"), QStringLiteral("Puzzle &Level"), {item("mOPL1", "Level &1"), item("mOPL2", "Level &2")}},
                 separator(), item("mOChk", "&Check", false, true), item("mOW", "&Word Help Option"),
                 item("mOWH", "&Word Help", true), separator(), item("mOUse", "&Use Puzzle", false, true),
                 item("mONew", "&Next Puzzle", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                 item("mOEnd", "&View Puzzle Words", false, true), separator(), item("mOExit", "E&xit")};
    s.commands = {run("mOExit", Command::Exit)};
    // Label2 is the blue backing behind the cells.
    s.popupExclusions = {leftOut("Label2")};
    return s;
}

const frame::WindowRow &Form25::windowRow()
{
    // A function-local static is built on the first call only, thread-safely, and lives for the
    // rest of the program.
    static const frame::WindowRow row = form25Row();
    return row;
}
