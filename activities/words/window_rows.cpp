// The frame rows of the word scrambler and hangman.
#include "activities/words/scrambler_window.h"
#include "activities/words/hangman_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Fills the word scrambler window's frame row, named Form6.
static frame::WindowRow form6Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form6");
    s.caption = QStringLiteral("Vevazi Ravo Dozedezoz");
    s.showsStartText = true;
    // The disabled buttons come from a lambda, so the list is built each time it is asked for. It
    // includes the scrambler's own top button and the two entry screens.
    s.disabledButtons = [] { return QList<int>{topButton::WordScrambler, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen}; };
    s.opensSoundInformation = true;
    s.wallpaper = Wallpaper::Always;
    s.startFocus = StartFocus::WhenEnabledAndVisible;
    // This pairs with the store's LoadingError: a window whose word file fails to load closes.
    s.closesOnFailedLoad = true;
    // The single colour slot's loader fills the record from gcolor1(36) and always reports
    // success. Its defaults are Teal and KeepColor.
    s.colorSlots = {{[](Record *r) { *r = records::gcolor1(36); return true; }, {Teal, KeepColor}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
    // The scrambler asks about saving the colour at unload, while the hangman row asks at exit.
    s.askColorAt = AskColorAt::AtUnload;
    s.helpTopicAtLoad = 2010;
    s.soundShowsStatus = true;
    // Each side button names a menu item: Check uses "mOChk", the same name as the Check menu
    // item.
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Check", "side_check.png", "mOChk", false), button("Help Display", "side_helpdisplay.png", "mOHD"),
              button("View Panels", "side_viewpanels.png", "mOV"), button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.panelSize = {9960, 7000};
    // The Difficulty Level items mOL1 to mOL6 stand for the store's six levels, the ones
    // SetDifficultyLevel takes as index 0 to 5.
    s.options = {item("mOS", "&Start"), item("mON", "&Next", true, true), item("mOChk", "&Check", false, true),
                 separator(),
                 {QStringLiteral("mOF"), QStringLiteral("&File Options"),
                  {item("mOFG", "&Gospel Words"), item("mOFO", "&Other Words")}},
                 {QStringLiteral("mOPl"), QStringLiteral("&Players"),
                  {item("mOPl1", "&1"), item("mOPl2", "&2"), item("mOPl3", "&3"), item("mOPl4", "&4")}},
                 {QStringLiteral("mOPO"), QStringLiteral("P&layer Option"),
                  {item("mOPOUntil", "&Until Wrong"), item("mOPONext", "&Next Player")}, false, true},
                 {QStringLiteral("mOL"), QStringLiteral("&Difficulty Level"),
                  {item("mOL1", "&1"), item("mOL2", "&2"), item("mOL3", "&3"), item("mOL4", "&4"), item("mOL5", "&5"),
                   item("mOL6", "&6")}},
                 item("mOT", "&Timer"), separator(), item("mOHD", "H&elp Display"), item("mOV", "&View Panels"),
                 separator(), item("mOBP", "&Background Picture", true), item("mOC", "Panel C&olor", false, true),
                 item("mOI", "Panel P&icture"), item("mOSO", "So&und"), separator(), item("mOExit", "E&xit")};
    // Three menu names are bound to frame commands here: panel colour, sound and exit.
    s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
    s.popupExclusions = {leftOut("Label2"), leftOut("Label1")};
    return s;
}

const frame::WindowRow &Form6::windowRow()
{
    // Built once, on the first call. Every later call returns the same row.
    static const frame::WindowRow row = form6Row();
    return row;
}

// Fills the hangman window's frame row, in the same shape as the scrambler's.
static frame::WindowRow hangmanRow()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Hangman");
    s.caption = QStringLiteral("Hangman");
    s.showsStartText = true;
    s.panelColorAt = PanelColorAt::BeforeContent;
    s.disabledButtons = [] { return QList<int>{topButton::Hangman, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen}; };
    s.opensSoundInformation = true;
    // The hangman's one colour slot has six LightGrey defaults and is loaded from gcolor2(12).
    s.colorSlots = {{[](Record *r) { *r = records::gcolor2(12); return true; },
                     {LightGrey, LightGrey, LightGrey, LightGrey, LightGrey, LightGrey}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
    s.askColorAt = AskColorAt::AtExit;
    s.helpTopicAtLoad = 2005;
    s.soundShowsStatus = true;
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Sound", SoundPicture, "mOSND"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
    // The Word Level items carry indexes 0 to 5 in their names, and the sixth is "Computer
    // Selects" rather than a level number.
    s.options = {item("mOC", "Panel &Color"), separator(),
                 sub("mOF", "&File Options", {item("mOFG", "&Gospel Related Words"), item("mOFO", "&Other Words")}),
                 separator(),
                 sub("mOW", "&Word Level",
                     {item("mOW1(0)", "&1"), item("mOW1(1)", "&2"), item("mOW1(2)", "&3"), item("mOW1(3)", "&4"),
                      item("mOW1(4)", "&5"), item("mOW1(5)", "&Computer Selects")}),
                 sub("mOH", "&Hangman Display", {item("mOHO", "In &Order"), item("mOHR", "In &Random Order")}),
                 separator(), item("mOS", "&Start"), item("mON", "&Next", true), separator(), item("mOSND", "So&und"),
                 separator(), item("mOE", "&Exit")};
    s.commands = {run("mOC", Command::PanelColor), run("mOSND", Command::Sound), run("mOE", Command::Exit)};
    // Five of the hangman's controls are left out of the pop-up.
    s.popupExclusions = {leftOut("Command1"), leftOut("Command2"), leftOut("SSPanel17"), leftOut("SSPanel18"), leftOut("Text1")};
    return s;
}

const frame::WindowRow &Hangman::windowRow()
{
    static const frame::WindowRow row = hangmanRow();
    return row;
}
