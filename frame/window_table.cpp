// The frame's tables, one row per activity window.
#include "app/zelmact.h"
#include "frame/window_table.h"

#include <array>

namespace frame {

namespace {

using controls::MenuRow;
using records::Record;

// A plain menu item with no sub-items; it is visible and enabled unless told otherwise. Names and
// captions are read as Latin-1, so each caption here keeps to that range.
MenuRow item(const char *name, const char *caption, bool hidden = false, bool disabled = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), {}, hidden, disabled};
}
// An unnamed separator: the window cannot find it by name, so it stays as the menu is built. Use
// separatorNamed for one the window shows or hides.
MenuRow separator() { return {QString(), QStringLiteral("-")}; }
// A separator the window shows or hides by name.
MenuRow separatorNamed(const char *name) { return {QString::fromLatin1(name), QStringLiteral("-")}; }
// A side-toolbar button that runs the handler of one of the window's menu items.
SideButton button(const char *tip, const char *picture, const char *menuItem, bool enabled = true)
{
    // The command stays None, so the frame gives the click to the named menu item's handler rather
    // than carrying out a command itself.
    return {QString::fromLatin1(tip), QString::fromLatin1(picture), QString::fromLatin1(menuItem), Command::None, enabled};
}
// A side-toolbar button that runs a frame command no menu item of the window carries.
SideButton button(const char *tip, const char *picture, Command command)
{
    // An empty menu item is what tells the frame to carry out `command` itself; such a button
    // always starts enabled.
    return {QString::fromLatin1(tip), QString::fromLatin1(picture), QString(), command, true};
}
// Hands a menu item of the window to the frame: the frame carries that item out, and the window's
// code does not handle it.
CommandItem run(const char *menuItem, Command command) { return {QString::fromLatin1(menuItem), command}; }

// The pictures the side toolbars share with the main window's toolbars.
constexpr const char *ColorPicture = "tb2_01.png";
// Bare file names in the program folder. The read-ahead steps decode each distinct picture name
// once, so rows that share a name share one decoded picture.
constexpr const char *HelpPicture = "tb2_07.png";
constexpr const char *ExitPicture = "tb2_08.png";
constexpr const char *SoundPicture = "tb1_28.png";
constexpr const char *NamesPicture = "tb1_26.png";

// Panel colours used as fallbacks in the colour slots below, one entry per coloured panel.
constexpr rt::ColorNum DarkGreen = 0x8000;
constexpr rt::ColorNum Teal = 0x808000;
constexpr rt::ColorNum LightGrey = 0xC0C0C0;
constexpr rt::ColorNum LightGreen = 0xC0FFC0;
constexpr rt::ColorNum PaleCyan = 0xFFFF80;
constexpr rt::ColorNum LightCyan = 0xFFFF00;

// Each block starts from a default WindowRow, sets only what differs for its window, and stores
// the row at the index of its Window value. A slot no block writes keeps a default-constructed
// row.
std::array<WindowRow, WindowCount> buildRows()
{
    std::array<WindowRow, WindowCount> rows;

    {
        // A row is copied into the table when its block ends, so nothing in it refers to the local
        // `s` afterwards.
        WindowRow s;
        s.name = QStringLiteral("Form5");
        s.caption = QStringLiteral("Presidents of the Church");
        s.clearsRequest = true;
        // A lambda with no captures converts to the plain function pointer the row holds. It reads
        // Z when called, not when the table is built, so the list follows the mode at load. For
        // example, ActivityMode 2 gives {25, 26, 27, 28, 3}, and a mode outside 1 to 3 gives only
        // the first four.
        s.disabledButtons = [] {
            QList<int> b{25, 26, 27, 28};
            if (Z.ActivityMode == 1) b << 11;
            if (Z.ActivityMode == 2) b << 3;
            if (Z.ActivityMode == 3) b << 4;
            return b;
        };
        s.wallpaper = Wallpaper::None;
        s.captionInStatus = true;
        s.startFocus = StartFocus::WhenEnabled;
        // Returns false outside modes 1 to 3, and the three DarkGreen fallbacks then colour the
        // panels. For example, mode 2 reads gcolor1(62).
        s.colorSlots = {{[](Record *r) {
                             if (Z.ActivityMode < 1 || Z.ActivityMode > 3) return false;
                             *r = records::gcolor1(60 + Z.ActivityMode);
                             return true;
                         },
                         {DarkGreen, DarkGreen, DarkGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        // Mode 1 gives topic 4001, and every other mode gives 4010.
        s.helpTopic = [] { return Z.ActivityMode == 1 ? 4001 : 4010; };
        s.keyShowsCaption = true;
        // Each button names an item in the Options menu below. Check starts disabled, matching
        // mOChk, which is built disabled.
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Picture of President", "side_portrait.png", "mOP"), button("Check", "side_check.png", "mOChk", false),
                  button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
        // A submenu is written as a braced MenuRow with its items as the third field. The fourth
        // and fifth arguments of item() are hidden and disabled.
        s.options = {MenuRow{QStringLiteral("mOG"), QStringLiteral("&Game Options"),
                             {item("mOGAll", "&All Names Displayed"), item("mOGOne", "&One Name At A Time")}},
                     separator(),
                     item("mOBP", "&BackGround Picture", true),
                     item("mOC", "Panel C&olor"),
                     item("mOP", "&Picture of President"),
                     separator(),
                     item("mOChk", "&Check", false, true),
                     item("mOCon", "&Continue", true),
                     item("mORep", "Performance &Report", false, true),
                     item("mOV", "&View Presidents", false, true),
                     item("mOT", "&Timer"),
                     separator(),
                     item("mOS", "&Start"),
                     separator(),
                     item("mOE", "E&xit")};
        // Only the colour and exit items go to the frame; Picture, Check, Start and the rest are
        // handled by the window's own code.
        s.commands = {run("mOC", Command::PanelColor), run("mOE", Command::Exit)};
        rows[int(Window::Form5)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form64");
        s.caption = QStringLiteral("Articles of Faith");
        s.showsStartText = true;
        // The panel colours are applied before the window adds its content, not after it as the
        // default does.
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{2, 26, 27, 28}; };
        s.handles28 = true;
        s.wallpaper = Wallpaper::Always;
        s.startFocus = StartFocus::WhenVisible;
        s.panelOffset = -100;
        // Two slots, each with one fallback and a record that is always chosen: 47 for the first
        // panel and 48 for the second.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(47); return true; }, {DarkGreen}},
                        {[](Record *r) { *r = records::gcolor1(48); return true; }, {Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        // An empty colour status replaces the default "Panel Color" text.
        s.colorStatus.clear();
        s.helpContextId = 2011;
        s.soundShowsStatus = true;
        // The errors button has an empty tip.
        s.side = {button("Display Option", "side_displayoption.png", "mODOpt"), button("Check", "side_check.png", "mOChk", false), button("", "side_errors.png", "mOEr", false),
                  button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
        // Builds a visible, enabled submenu. Panel Color here is a submenu with Upper and Lower
        // items, so no single frame command carries it.
        auto sub64 = [](const char *name, const char *caption, const QList<MenuRow> &items) {
            return MenuRow{QString::fromLatin1(name), QString::fromLatin1(caption), items};
        };
        s.options = {sub64("mOOpt", "&Game Options",
                           {item("mOOpt1", "&One Panel"), item("mOOpt2", "&Two Panels"),
                            sub64("mOOpt3", "&Word Entry",
                                  {item("mOOpt3A3", "&3 Letters or Less"), item("mOOpt3A4", "&4 Letters or Less"),
                                   item("mOOpt3A35", "3 to 5 &Letter Words"), item("mOOpt3A5", "&5 Letters or More"),
                                   item("mOOpt3A6", "&6 Letters or Less"), item("mOOpt3All", "&All Words")})}),
                     separator(), item("mODOpt", "&Display Option"),
                     sub64("mOP", "Panel C&olor", {item("mOPUp", "&Upper Panel"), item("mOPLow", "&Lower Panel")}),
                     separator(), sub64("mOM", "&Mode", {item("mOMClick", "&Click"), item("mOMDrag", "&Drag")}),
                     sub64("mOW", "&Words", {item("mOW1", "&1"), item("mOW2", "&2"), item("mOW3", "&3"), item("mOW4", "&4")}),
                     separator(), item("mOChk", "&Check", false, true), item("mOCon", "&Continue", true),
                     item("mORep", "Performance &Report", false, true), item("mOEr", "Show &Errors", true),
                     item("mOT", "&Timer"), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                     item("mOE", "&End", true), separator(), item("mOSO", "So&und"), separator(),
                     item("mOExit", "E&xit")};
        // mOP is left to the window because its two sub-items each choose a panel; only Sound and
        // Exit go to the frame.
        s.commands = {run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
        rows[int(Window::Form64)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form6");
        s.caption = QStringLiteral("Vevazi Ravo Dozedezoz");
        s.showsStartText = true;
        s.disabledButtons = [] { return QList<int>{12, 26, 27}; };
        s.handles28 = true;
        s.wallpaper = Wallpaper::Always;
        s.startFocus = StartFocus::WhenEnabledAndVisible;
        s.closesOnFailedLoad = true;
        // KeepColor as the second fallback leaves that panel's colour as it is when no record
        // colours it.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(36); return true; }, {Teal, KeepColor}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        // The colour question is asked at unload rather than at exit.
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2010;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Check", "side_check.png", "mOChk", false), button("Help Display", "side_helpdisplay.png", "mOHD"),
                  button("View Panels", "side_viewpanels.png", "mOV"), button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
        // A smaller main panel than the default 9960 × 7333.
        s.panelSize = {9960, 7000};
        // mOPO is built with disabled set, the fifth field of the braced row, so the whole Player
        // Option submenu starts greyed out.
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
        // Both the Panel Color item and its side button go through the frame's colour command.
        s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
        rows[int(Window::Form6)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form7");
        s.caption = QStringLiteral("Map of Historical Events");
        s.disabledButtons = [] { return QList<int>{15, 26, 27}; };
        s.handles28 = true;
        s.wallpaper = Wallpaper::None;
        s.startFocus = StartFocus::WhenEnabled;
        s.closesOnFailedLoad = true;
        // A single slot colours the map, falling back to LightGreen.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(66); return true; }, {LightGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Map Color?");
        s.askColorAt = AskColorAt::AtExit;
        s.colorStatus = QStringLiteral("Map Color");
        s.helpContextId = 4020;
        // The Sound button runs the Sound Information step directly, while the mOSO menu item runs
        // the sound dialog through the commands below.
        s.side = {button("Map Color", ColorPicture, "mOM"), button("Picture", "side_picture.png", "mOP", false), button("Sound", SoundPicture, Command::SoundStep),
                  button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
        // The panel is both smaller and shifted right compared with the defaults.
        s.panelSize = {9390, 6896};
        s.panelOffset = 82.5;
        s.options = {item("mOBP", "&Background Picture", true), item("mOM", "&Map Color"),
                     item("mOP", "&Picture", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                     separator(), item("mOSO", "So&und"), separator(), item("mOE", "E&xit")};
        // Here the colour item is mOM, so mOM is the one mapped to PanelColor.
        s.commands = {run("mOM", Command::PanelColor), run("mOSO", Command::Sound), run("mOE", Command::Exit)};
        rows[int(Window::Form7)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form8a");
        s.caption = QStringLiteral("Church History Activity");
        s.clearsRequest = true;
        // For example, ReviewMode 1 gives {26, 27, 14, 28}, and any other value gives {26, 27,
        // 13}.
        s.disabledButtons = [] {
            QList<int> b{26, 27};
            if (Z.ReviewMode == 1) b << 14 << 28;
            else b << 13;
            return b;
        };
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.wallpaper = Wallpaper::None;
        s.startFocus = StartFocus::WhenEnabledAndVisible;
        s.closesOnFailedLoad = true;
        s.panelOffset = 100;
        // ReviewMode 0 reads gcolor1(64) and 1 reads gcolor1(65); any other mode chooses no
        // record, so DarkGreen is used.
        s.colorSlots = {{[](Record *r) {
                             if (Z.ReviewMode != 0 && Z.ReviewMode != 1) return false;
                             *r = records::gcolor1(64 + Z.ReviewMode);
                             return true;
                         },
                         {DarkGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        // ReviewMode 0 gives topic 4015, and any other value gives 4016.
        s.helpTopic = [] { return Z.ReviewMode == 0 ? 4015 : 4016; };
        s.keyShowsCaption = true;
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Picture", "side_picture.png", "mOP", false), button("Check", "side_check.png", "mOChk", false),
                  button("Sound Information", SoundPicture, Command::SoundStep), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
        s.options = {item("mOC", "Panel C&olor"),
                     {QStringLiteral("mOD"), QStringLiteral("&Display(s)"), {item("mODO", "&Off"), item("mODOn", "O&n")}},
                     item("mOP", "&Picture", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                     item("mOChk", "&Check", false, true), MenuRow{QStringLiteral("mO1"), QStringLiteral("-")}, item("mOSO", "So&und"), separator(),
                     item("mOE", "E&xit")};
        s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOE", Command::Exit)};
        rows[int(Window::Form8a)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form9a");
        s.caption = QStringLiteral("The Standard Works");
        s.clearsRequest = true;
        s.disabledButtons = [] {
            // Index 0 is only filler, so the table is indexed straight by book 1 to 6. For
            // example, book 3 disables button 19.
            static const int byBook[] = {0, 20, 21, 19, 22, 18, 23};
            QList<int> b{26, 27};
            // The discussion modes arrive with the book of the last quiz still in ScriptureBook.
            if (Z.DiscussionFlag == 1) b << 23;
            else if (Z.ScriptureBook >= 1 && Z.ScriptureBook <= 6) b << byBook[Z.ScriptureBook];
            return b;
        };
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.captionInStatus = true;
        s.panelOffset = 100;
        // With DiscussionFlag 0, books 1 to 5 go through the table (book 4 reads 71), and book 6
        // or any other book chooses none. With DiscussionFlag 1, ReviewMode 0 reads 72 and others
        // read 73, but the slot counts as chosen only for a non-negative ReviewMode. Any other
        // flag chooses none.
        s.colorSlots = {{[](Record *r) {
                             if (Z.DiscussionFlag == 0) {
                                 static const int byBook[] = {0, 69, 70, 68, 71, 67};
                                 if (Z.ScriptureBook < 1 || Z.ScriptureBook > 5) return false;
                                 *r = records::gcolor1(byBook[Z.ScriptureBook]);
                                 return true;
                             }
                             if (Z.DiscussionFlag == 1) {
                                 *r = records::gcolor1(Z.ReviewMode == 0 ? 72 : 73);
                                 return Z.ReviewMode >= 0;
                             }
                             return false;
                         },
                         {PaleCyan}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtUnload;
        // Cases in order: flag 0 with review 0 gives 4030, flag 1 with review 0 gives 4035, flag 1
        // with any other review gives 4025, and everything else falls back to 4030.
        s.helpTopic = [] {
            if (Z.DiscussionFlag == 0 && Z.ReviewMode == 0) return 4030;
            if (Z.DiscussionFlag == 1 && Z.ReviewMode == 0) return 4035;
            if (Z.DiscussionFlag == 1) return 4025;
            return 4030;
        };
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
        s.closesOnFailedLoad = true;
        // The separators are named mO1 to mO5 so the window can show or hide each one as its mode
        // changes. The Discussion No. submenu is built hidden.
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
        s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
        rows[int(Window::Form9a)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form10");
        s.caption = QStringLiteral("General Thoughts");
        s.clearsRequest = true;
        s.panelColorAt = PanelColorAt::None;
        // ShowMode 0 adds button 16, and any other mode adds 17.
        s.disabledButtons = [] { return QList<int>{26, 27, 28, Z.ShowMode == 0 ? 16 : 17}; };
        s.wallpaper = Wallpaper::Always;
        s.captionInStatus = true;
        s.startFocus = StartFocus::WhenVisible;
        s.closesOnFailedLoad = true;
        s.panelOffset = -30;
        // The topic never changes with mode, so a lambda stands where a fixed helpTopicAtLoad
        // would also do.
        s.helpTopic = [] { return 2007; };
        s.side = {button("Display Font", "side_font.png", "mODD"), button("Display Area Color", ColorPicture, "mOC"), button("Search", "side_search.png", "mOSr"),
                  button("Copy", "side_copy.png", "mOCopy", false), button("Print", "side_print.png", "mOP", false), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
        // The panel size is given as a QSizeF explicitly; the braced pair used elsewhere builds
        // the same value.
        s.panelSize = QSizeF(9818, 7358);
        s.options = {item("mODD", "&Display Font"), item("mOC", "Display &Area Color"),
                     item("mOUp", "&Upper Panel Color", true), item("mOL", "&Lower Panel Color", true),
                     separatorNamed("mO2"), item("mOSr", "S&earch"), separatorNamed("mO5"),
                     item("mOCopy", "&Copy", true), item("mOP", "&Print", false, true),
                     item("mORest", "&The Rest of the Story", true, true), separatorNamed("mO1"), item("mOS", "&Start"),
                     item("mON", "&Next", true), separatorNamed("mO3"), item("mOE", "E&xit")};
        // An Edit menu placed between Options and Help, holding one Copy item that starts
        // disabled.
        s.menusAfterOptions = {{QStringLiteral("mEdit"), QStringLiteral("&Edit"), {item("mOCop", "&Copy", false, true)}}};
        // Search, Copy, Print and Display Font stay with the window; only the colour item and Exit
        // go to the frame.
        s.commands = {run("mOC", Command::PanelColor), run("mOE", Command::Exit)};
        rows[int(Window::Form10)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form25");
        s.caption = QStringLiteral("Crossword Puzzles");
        s.clearsRequest = true;
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::None;
        s.disabledButtons = [] { return QList<int>{5, 26, 27, 28}; };
        s.startFocus = StartFocus::WhenVisible;
        s.panelOffset = -30;
        s.helpContextId = 2002;
        // A shorter design size changes the scale the read-ahead steps compute for this window's
        // fonts, since they scale by design size against the window size.
        s.designSize = {11910, 8040};
        s.panelSize = {10920, 7305};
        s.side = {button("Check", "side_check.png", "mOChk", false), button("Word Help", "side_wordhelp.png", "mOWH"), button("View Puzzle Words", "side_puzzlewords.png", "mOEnd", false),
                  button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
        // An unnamed separator built hidden, so it cannot be shown again by name.
        s.options = {item("mOBP", "&Background Picture", true), MenuRow{QString(), QStringLiteral("-"), {}, true},
                     {QStringLiteral("mOP"), QStringLiteral("&Puzzle Subjects"),
                      {item("mOPG", "&Gospel Related"), item("mOPO", "&Puzzles on Any Subject")}},
                     separator(),
                     {QStringLiteral("mOPL"), QStringLiteral("Puzzle &Level"), {item("mOPL1", "Level &1"), item("mOPL2", "Level &2")}},
                     separator(), item("mOChk", "&Check", false, true), item("mOW", "&Word Help Option"),
                     item("mOWH", "&Word Help", true), separator(), item("mOUse", "&Use Puzzle", false, true),
                     item("mONew", "&Next Puzzle", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                     item("mOEnd", "&View Puzzle Words", false, true), separator(), item("mOExit", "E&xit")};
        // With no colour slots and PanelColorAt::None, this row has no panel-colour command, and
        // only Exit goes to the frame.
        s.commands = {run("mOExit", Command::Exit)};
        rows[int(Window::Form25)] = s;
    }
    // Builds two rows that differ only where `knowledge` is tested: true builds Form9 and false
    // builds TicTacFrm.
    for (const bool knowledge : {false, true}) {
        WindowRow s;
        s.name = knowledge ? QStringLiteral("Form9") : QStringLiteral("TicTacFrm");
        s.caption = knowledge ? QStringLiteral("Tic-Tac-Toe") : QStringLiteral("Gospel Tic-Tac-Toe");
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = knowledge ? [] { return QList<int>{10, 26, 27}; } : [] { return QList<int>{8, 26, 27}; };
        s.handles28 = true;
        // Only TicTacFrm hides the main window before its activation steps.
        s.hidesMainFirst = !knowledge;
        s.panelOffset = -30;
        s.colorSlots = {{knowledge ? [](Record *r) { *r = records::gcolor2(19); return true; }
                                   : [](Record *r) { *r = records::gcolor1(51); return true; },
                         {Teal, Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2008;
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
        // Each pass stores its row at its own Window index, so the two rows never overwrite each
        // other.
        rows[int(knowledge ? Window::Form9 : Window::TicTacFrm)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Hangman");
        s.caption = QStringLiteral("Hangman");
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{9, 26, 27}; };
        s.handles28 = true;
        // Six fallbacks, one for each of the window's six coloured panels, in panel order.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor2(12); return true; },
                         {LightGrey, LightGrey, LightGrey, LightGrey, LightGrey, LightGrey}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtExit;
        s.helpContextId = 2005;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Sound", SoundPicture, "mOSND"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
        // A local helper that builds visible, enabled submenus.
        auto sub = [](const char *name, const char *caption, const QList<MenuRow> &items) {
            return MenuRow{QString::fromLatin1(name), QString::fromLatin1(caption), items};
        };
        // The Word Level items are named mOW1(0) to mOW1(5), parentheses included, and they are
        // looked up by those exact strings.
        s.options = {item("mOC", "Panel &Color"), separator(),
                     sub("mOF", "&File Options", {item("mOFG", "&Gospel Related Words"), item("mOFO", "&Other Words")}),
                     separator(),
                     sub("mOW", "&Word Level",
                         {item("mOW1(0)", "&1"), item("mOW1(1)", "&2"), item("mOW1(2)", "&3"), item("mOW1(3)", "&4"),
                          item("mOW1(4)", "&5"), item("mOW1(5)", "&Computer Selects")}),
                     sub("mOH", "&Hangman Display", {item("mOHO", "In &Order"), item("mOHR", "In &Random Order")}),
                     separator(), item("mOS", "&Start"), item("mON", "&Next", true), separator(), item("mOSND", "So&und"),
                     separator(), item("mOE", "&Exit")};
        // Sound here is mOSND, not mOSO, so both the side button and this mapping use mOSND.
        s.commands = {run("mOC", Command::PanelColor), run("mOSND", Command::Sound), run("mOE", Command::Exit)};
        rows[int(Window::Hangman)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form3");
        s.caption = QStringLiteral("Vintrel - Level 1");
        s.clearsRequest = true;
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        // VintrelLevel 1 gives {27, 6}, and any other level gives {27, 7}.
        s.disabledButtons = [] { return QList<int>{27, Z.VintrelLevel == 1 ? 6 : 7}; };
        s.handles26 = true;
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.wallpaper = Wallpaper::Always;
        s.panelOffset = -30;
        // A taller design than the default 8100, which changes the font scale computed for this
        // window.
        s.designSize = QSizeF(11910, 8175);
        s.panelSize = QSizeF(9825, 7351);
        s.startFocus = StartFocus::WhenEnabledAndVisible;
        // The board, the main panel, the control panel and the report panel, in that order.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(38); return true; }, {Teal, Teal, Teal, Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2006;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", ColorPicture, "mOC"), button("Family Names Entry", NamesPicture, "mONames"), button("Sound", SoundPicture, "mOSO"),
                  button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
        auto sub3 = [](const char *name, const char *caption, const QList<MenuRow> &items) {
            return MenuRow{QString::fromLatin1(name), QString::fromLatin1(caption), items};
        };
        // The separators are named mO1 to mO6 so the window can show or hide them. Captions such
        // as "&Exhange Functions" appear exactly as written.
        s.options = {item("mOC", "Panel C&olor"), separatorNamed("mO3"), item("mONames", "Family &Names Entry"),
                     separatorNamed("mO6"),
                     sub3("mOEx", "&Exhange Functions",
                          {item("mOExNone", "&None"), item("mOExSome", "&SomeTimes"), item("mOExAll", "&All The Time")}),
                     sub3("mON", "&Files To Use",
                          {item("mONCom", "&Computer Selected"), item("mONFam", "&Family Names", false, true),
                           item("mONPic", "&Pictures (Icons)")}),
                     sub3("mOP", "Number Of &Players",
                          {item("mOP1", "&1"), item("mOP2", "&2"), item("mOP3", "&3"), item("mOP4", "&4")}),
                     separatorNamed("mO1"), item("mOPR", "Performance &Report"), separatorNamed("mO2"), item("mOS", "&Start"),
                     separatorNamed("mO4"), item("mOSO", "So&und"), separatorNamed("mO5"), item("mOExit", "E&xit")};
        s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
        rows[int(Window::Form3)] = s;
    }
    {
        WindowRow s;
        s.name = QStringLiteral("DateF");
        s.caption = QStringLiteral("Date Function");
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{25, 26, 27, 28}; };
        s.captionInStatus = true;
        s.panelSize = QSizeF(9825, 7348);
        // This window's colour record comes from gcolor3 rather than gcolor1 or gcolor2.
        s.colorSlots = {{[](Record *r) { *r = records::gcolor3(91); return true; }, {LightCyan}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2004;
        s.side = {button("Panel Color", ColorPicture, "mOColor"), button("Print", "side_print.png", "mOPrint"), button("Help", HelpPicture, "mH"),
                  button("Exit", ExitPicture, "mOExit")};
        // A short menu: each Options item has a matching side button, and both are named mOColor
        // and mOPrint here.
        s.options = {item("mOColor", "Panel C&olor"), item("mOPrint", "&Print"), separator(), item("mOExit", "E&xit")};
        s.commands = {run("mOColor", Command::PanelColor), run("mOExit", Command::Exit)};
        rows[int(Window::DateF)] = s;
    }
    // Returned by value into the static in allRows, so the table is built once.
    return rows;
}

// The function-local static is built on the first call. C++ runs that first build once even when
// several threads call at the same time. The table then lives until the program ends, so the
// references and pointers handed out stay valid.
const std::array<WindowRow, WindowCount> &allRows()
{
    static const std::array<WindowRow, WindowCount> rows = buildRows();
    return rows;
}

} // namespace

// A linear scan over the table in Window order; the first exact, case-sensitive match is returned.
// It returns nullptr when no row has that name.
const WindowRow *windowRowNamed(const QString &name)
{
    for (const WindowRow &row : allRows())
        if (row.name == name)
            return &row;
    return nullptr;
}

// at() throws std::out_of_range for any Window whose index is not below WindowCount.
const WindowRow &windowRow(Window window) { return allRows().at(std::size_t(window)); }

} // namespace frame
