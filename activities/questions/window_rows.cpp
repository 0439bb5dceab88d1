// The frame rows of the scripture quizzes and the two tic-tac-toe windows.
#include "activities/questions/scripture_window.h"
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Builds Form9a's row. The lambdas below read Z each time the frame calls them, so the disabled
// buttons, panel colour and help topic follow the discussion flag, book and review mode in force
// at that moment.
static frame::WindowRow form9aRow()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form9a");
    s.caption = QStringLiteral("The Standard Works");
    s.clearsRequest = true;
    s.disabledButtons = [] {
        // Indexed by Z.ScriptureBook itself, so its order follows the zelm book values; the range
        // check on the else branch keeps the index inside the table.
        static const int byBook[] = {0, topButton::NewTestament, topButton::OldTestament, topButton::BookOfMormon, topButton::DoctrineAndCovenantsPearlOfGreatPrice, topButton::StandardWorks, topButton::DiscussionScripturesActivity};
        // The two entry screens are disabled in every mode; the button of the running quiz or
        // discussion is added to them.
        QList<int> b{topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen};
        // The discussion modes arrive with the book of the last quiz still in ScriptureBook.
        if (Z.DiscussionFlag == zelm::DiscussionScriptures) b << topButton::DiscussionScripturesActivity;
        else if (Z.ScriptureBook >= zelm::NewTestament && Z.ScriptureBook <= zelm::DiscussionBook) b << byBook[Z.ScriptureBook];
        return b;
    };
    s.opensSoundInformation = true;
    s.hidesMainFirst = true;
    s.captionInStatus = true;
    s.panelOffset = 100;
    // Fills *r and returns true only when a record applies: one per book for book quizzes, or one
    // of two by review mode for discussions; any other flag gives false.
    s.colorSlots = {{[](Record *r) {
                         if (Z.DiscussionFlag == zelm::BooksOfScripture) {
                             static const int byBook[] = {0, 69, 70, 68, 71, 67};
                             // Checked before indexing, because this table stops at StandardWorks
                             // while the button table above reaches DiscussionBook.
                             if (Z.ScriptureBook < zelm::NewTestament || Z.ScriptureBook > zelm::StandardWorks) return false;
                             *r = records::gcolor1(byBook[Z.ScriptureBook]);
                             return true;
                         }
                         if (Z.DiscussionFlag == zelm::DiscussionScriptures) {
                             *r = records::gcolor1(Z.ReviewMode == zelm::NoReview ? 72 : 73);
                             // A review mode below NoReview still leaves *r filled but reports
                             // false.
                             return Z.ReviewMode >= zelm::NoReview;
                         }
                         return false;
                     },
                     {PaleCyan}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
    s.askColorAt = AskColorAt::AtUnload;
    s.helpTopic = [] {
        // Book quizzes get 4030 whatever the review mode, through the last line as well;
        // discussions get 4035 without review and 4025 with it.
        if (Z.DiscussionFlag == zelm::BooksOfScripture && Z.ReviewMode == zelm::NoReview) return 4030;
        if (Z.DiscussionFlag == zelm::DiscussionScriptures && Z.ReviewMode == zelm::NoReview) return 4035;
        if (Z.DiscussionFlag == zelm::DiscussionScriptures) return 4025;
        return 4030;
    };
    // Each side button carries the name of the menu item it stands for.
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.closesOnFailedLoad = true;
    // The Discussion No. submenu is the only one built with its trailing flag set.
    s.options = {item("mOBP", "&Background Picture", true), item("mOC", "Panel C&olor", false, true),
                 item("mOI", "Panel P&icture"), separatorNamed("mO1"),
                 {QStringLiteral("mOPl"), QStringLiteral("&Players"),
                  {item("mOPl1", "&1"), item("mOPl2", "&2"), item("mOPl3", "&3"), item("mOPl4", "&4")}},
                 {QStringLiteral("mOPlO"), QStringLiteral("P&layer Option"),
                  {item("mOPlOU", "&Until Wrong Ans."), item("mOPlON", "&Next Player")}},
                 separatorNamed("mO2"),
                 {QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"),
                  {item("mOQ1M", "&Multiple Choice"), item("mOQ1N", "&None")}},
                 {QStringLiteral("mOQ2"), QStringLiteral("Question &Level"),
                  {item("mOQ210", "&10 Point"), item("mOQ220", "&20 Point"), item("mOQ230", "&30 Point"),
                   item("mOQ240", "&40 Point"), item("mOQ2Com", "&Computer Generated")}},
                 {QStringLiteral("mON"), QStringLiteral("&Discussion No."),
                  {item("mON1", "&1"), item("mON2", "&2"), item("mON3", "&3"), item("mON4", "&4"), item("mON5", "&5"),
                   item("mON6", "&6"), item("mOAll", "&All")},
                  true},
                 separatorNamed("mO3"), item("mOS", "&Start"), item("mONext", "&Next", true), item("mOY", "&Yes", true),
                 item("mONo", "&No", true), separatorNamed("mO4"), item("mOSO", "So&und"), separatorNamed("mO5"),
                 item("mOExit", "E&xit")};
    // Only these three menu names are bound to frame commands here.
    s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
    s.popupExclusions = {leftOut("Command2"), leftOut("Label3")};
    return s;
}

const frame::WindowRow &Form9a::windowRow()
{
    // Built on the first call and shared by every later one; C++ runs that first initialisation
    // once, even across threads.
    static const frame::WindowRow row = form9aRow();
    return row;
}

// The two tic-tac-toe windows share one design; the knowledge window differs in a few points.
static frame::WindowRow ticTacToeRow(bool knowledge)
{
    using namespace frame::row;
    // The knowledge flag switches the name, caption, own disabled button, hiding of the main
    // window, colour record, one menu caption and the popup exclusion; everything else is common
    // to both windows.
    WindowRow s;
    s.name = knowledge ? QStringLiteral("Form9") : QStringLiteral("TicTacFrm");
    s.caption = knowledge ? QStringLiteral("Tic-Tac-Toe") : QStringLiteral("Gospel Tic-Tac-Toe");
    s.showsStartText = true;
    s.panelColorAt = PanelColorAt::BeforeContent;
    // Each window disables its own top button alongside the two entry screens.
    s.disabledButtons = knowledge ? [] { return QList<int>{topButton::KnowledgeTicTacToe, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen}; }
                                  : [] { return QList<int>{topButton::GospelTicTacToe, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen}; };
    s.opensSoundInformation = true;
    // Only the gospel window hides the main window first.
    s.hidesMainFirst = !knowledge;
    s.panelOffset = -30;
    // The slot always reports success: record 19 of gcolor2 for the knowledge window and record 51
    // of gcolor1 for the gospel one, with Teal for both defaults.
    s.colorSlots = {{knowledge ? [](Record *r) { *r = records::gcolor2(19); return true; }
                               : [](Record *r) { *r = records::gcolor1(51); return true; },
                     {Teal, Teal}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
    s.askColorAt = AskColorAt::AtUnload;
    s.helpTopicAtLoad = 2008;
    s.soundShowsStatus = true;
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.closesOnFailedLoad = true;
    s.panelSize = {9990, 7350};
    s.options = {item("mOBP", "&Background Picture", true), item("mOC", "Panel C&olor", false, true),
                 item("mOI", "Panel P&icture"), separatorNamed("mO1"),
                 {QStringLiteral("mOQ1"), QStringLiteral("&Question Difficulty"),
                  {item("mOQ1M", "&Multiple Choice"), item("mOQ1N", "&None")}},
                 separatorNamed("mO2"),
                 {QStringLiteral("mOQ2"), QStringLiteral("Question &Level"),
                  {item("mOQ210", "&1"), item("mOQ220", "&2"), item("mOQ230", "&3"), item("mOQ240", "&4"),
                   item("mOQ2Com", knowledge ? "&Computer Selects" : "&Computer Selected")}},
                 separatorNamed("mO3"),
                 {QStringLiteral("mOT"), QStringLiteral("Question &Topics"),
                  {item("mOTO", "&Once"), item("mOTB", "&Between Players")}},
                 separatorNamed("mO4"), item("mOS", "&Start"), item("mOY", "&Yes", true), item("mONo", "&No", true),
                 separatorNamed("mO5"), item("mOSO", "So&und"), separatorNamed("mO6"), item("mOExit", "E&xit")};
    s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
    // Only the gospel window leaves SSPanel5 out of the popup.
    if (!knowledge)
        s.popupExclusions = {leftOut("SSPanel5")};
    return s;
}

const frame::WindowRow &TicTacFrm::windowRow()
{
    static const frame::WindowRow row = ticTacToeRow(false);
    return row;
}

// Cached the same way as the gospel row, with a separate static for each window.
const frame::WindowRow &Form9::windowRow()
{
    static const frame::WindowRow row = ticTacToeRow(true);
    return row;
}
