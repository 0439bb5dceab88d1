// The frame's tables, one row per activity window.
#include "app/zelmact.h"
#include "frame/window_table.h"

#include <QHash>

namespace frame {

namespace {

using controls::MenuRow;
using records::Record;

MenuRow item(const char *name, const char *caption, bool hidden = false, bool disabled = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), {}, hidden, disabled};
}
MenuRow separator() { return {QString(), QStringLiteral("-")}; }
SideButton button(const char *tip, const char *command, bool enabled = true)
{
    return {QString::fromLatin1(tip), QString::fromLatin1(command), enabled};
}

constexpr rt::ColorNum DarkGreen = 0x8000;
constexpr rt::ColorNum Teal = 0x808000;
constexpr rt::ColorNum LightGrey = 0xC0C0C0;
constexpr rt::ColorNum LightGreen = 0xC0FFC0;
constexpr rt::ColorNum PaleCyan = 0xFFFF80;
constexpr rt::ColorNum LightCyan = 0xFFFF00;

QHash<QString, WindowRow> buildRows()
{
    QHash<QString, WindowRow> specs;

    {
        WindowRow s;
        s.name = QStringLiteral("Form5");
        s.caption = QStringLiteral("Presidents of the Church");
        s.clearsRequest = true;
        s.sizesWallpaperAtLoad = false;
        s.disabledButtons = [] {
            QList<int> b{25, 26, 27, 28};
            if (Z.ActivityMode == 1) b << 11;
            if (Z.ActivityMode == 2) b << 3;
            if (Z.ActivityMode == 3) b << 4;
            return b;
        };
        s.restoresLayoutFirst = true;
        s.wallpaper = Wallpaper::None;
        s.captionInStatus = true;
        s.startFocus = StartFocus::WhenEnabled;
        s.refreshOn = RefreshOn::Paint;
        s.unloadYields = false;
        s.layoutFirst = true;
        s.colorSlots = {{[](Record *r) {
                             if (Z.ActivityMode < 1 || Z.ActivityMode > 3) return false;
                             *r = records::gcolor1(60 + Z.ActivityMode);
                             return true;
                         },
                         {DarkGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        s.helpTopic = [] { return Z.ActivityMode == 1 ? 4001 : 4010; };
        s.keyShowsCaption = true;
        s.side = {button("Panel Color", "mOC"), button("Picture of President", "mOP"), button("Check", "mOChk", false),
                  button("Help", "mH"), button("Exit", "mOE")};
        s.options = {item("mOC", "Panel C&olor"), item("mOP", "&Picture of President"), item("mOT", "&Timer"),
                     item("mORep", "Performance &Report"), item("mOChk", "&Check"), separator(), item("mOE", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form64");
        s.caption = QStringLiteral("Articles of Faith");
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{2, 26, 27, 28}; };
        s.handles28 = true;
        s.wallpaper = Wallpaper::Always;
        s.startFocus = StartFocus::WhenVisible;
        s.panelOffset = -100;
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(47); return true; }, {DarkGreen}},
                        {[](Record *r) { *r = records::gcolor1(48); return true; }, {Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        s.colorStatus.clear();
        s.helpContextId = 2011;
        s.soundShowsStatus = true;
        s.side = {button("Display Option", "mODOpt"), button("Check", "mOChk", false), button("", "mOEr", false),
                  button("Sound", "mOSO"), button("Help", "mH"), button("Exit", "mOExit")};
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
        specs.insert(s.name, s);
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
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(36); return true; }, {Teal, KeepColor}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2010;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", "mOC"), button("Check", "mOChk", false), button("Help Display", "mOHD"),
                  button("View Panels", "mOV"), button("Sound", "mOSO"), button("Help", "mH"), button("Exit", "mOExit")};
        s.panelSize = {9960, 7000};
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
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form7");
        s.caption = QStringLiteral("Map of Historical Events");
        s.sizesWallpaperAtLoad = false;
        s.disabledButtons = [] { return QList<int>{15, 26, 27}; };
        s.handles28 = true;
        s.restoresLayoutFirst = true;
        s.wallpaper = Wallpaper::None;
        s.startFocus = StartFocus::WhenEnabled;
        s.closesOnFailedLoad = true;
        s.refreshOn = RefreshOn::None;
        s.layoutFirst = true;
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(66); return true; }, {LightGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Map Color?");
        s.askColorAt = AskColorAt::AtExit;
        s.colorStatus = QStringLiteral("Map Color");
        s.helpContextId = 4020;
        s.side = {button("Map Color", "mOM"), button("Picture", "mOP", false), button("Sound", "sound"),
                  button("Help", "mH"), button("Exit", "mOE")};
        s.options = {item("mOM", "&Map Color"), item("mOP", "&Picture"), item("mOSO", "So&und"), separator(),
                     item("mOE", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form8a");
        s.caption = QStringLiteral("Church History Activity");
        s.clearsRequest = true;
        s.sizesWallpaperAtLoad = false;
        s.disabledButtons = [] {
            QList<int> b{26, 27};
            if (Z.ReviewMode == 1) b << 14 << 28;
            else b << 13;
            return b;
        };
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.restoresLayoutFirst = true;
        s.wallpaper = Wallpaper::None;
        s.startFocus = StartFocus::WhenEnabledAndVisible;
        s.closesOnFailedLoad = true;
        s.refreshOn = RefreshOn::None;
        s.unloadYields = false;
        s.panelOffset = 100;
        s.layoutFirst = true;
        s.colorSlots = {{[](Record *r) {
                             if (Z.ReviewMode != 0 && Z.ReviewMode != 1) return false;
                             *r = records::gcolor1(64 + Z.ReviewMode);
                             return true;
                         },
                         {DarkGreen}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
        s.askColorAt = AskColorAt::AtExit;
        s.helpTopic = [] { return Z.ReviewMode == 0 ? 4015 : 4016; };
        s.keyShowsCaption = true;
        s.side = {button("Panel Color", "mOC"), button("Picture", "mOP", false), button("Check", "mOChk", false),
                  button("Sound Information", "sound"), button("Help", "mH"), button("Exit", "mOE")};
        s.options = {item("mOC", "Panel C&olor"), item("mOP", "&Picture"), item("mOChk", "&Check"),
                     item("mOSO", "So&und"), separator(), item("mOE", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form9a");
        s.caption = QStringLiteral("The Standard Works");
        s.clearsRequest = true;
        s.disabledButtons = [] {
            static const int byBook[] = {0, 20, 21, 19, 22, 18, 23};
            QList<int> b{26, 27};
            if (Z.ScriptureBook >= 1 && Z.ScriptureBook <= 6) b << byBook[Z.ScriptureBook];
            return b;
        };
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.captionInStatus = true;
        s.refreshOn = RefreshOn::Paint;
        s.unloadYields = false;
        s.panelOffset = 100;
        s.layoutFirst = true;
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
        s.helpTopic = [] {
            if (Z.DiscussionFlag == 0 && Z.ReviewMode == 0) return 4030;
            if (Z.DiscussionFlag == 1 && Z.ReviewMode == 0) return 4035;
            if (Z.DiscussionFlag == 1) return 4025;
            return 4030;
        };
        s.side = {button("Panel Color", "mOC"), button("Sound", "mOSO"), button("Help", "mH"), button("Exit", "mOExit")};
        s.options = {item("mOC", "Panel C&olor", false, true), item("mOI", "Panel P&icture"), item("mOSO", "So&und"),
                     separator(), item("mOExit", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form10");
        s.caption = QStringLiteral("General Thoughts");
        s.clearsRequest = true;
        s.panelColorAt = PanelColorAt::None;
        s.disabledButtons = [] { return QList<int>{26, 27, 28, Z.ShowMode == 0 ? 16 : 17}; };
        s.restoresLayoutFirst = true;
        s.wallpaper = Wallpaper::Always;
        s.captionInStatus = true;
        s.startFocus = StartFocus::WhenVisible;
        s.closesOnFailedLoad = true;
        s.unloadYields = false;
        s.panelOffset = -30;
        s.helpTopic = [] { return 2007; };
        s.side = {button("Display Font", "mODD"), button("Display Area Color", "mOC"), button("Search", "mOSr"),
                  button("Copy", "mOCopy", false), button("Print", "mOP", false), button("Help", "mH"), button("Exit", "mOE")};
        s.options = {item("mODD", "&Display Font"), item("mOC", "Display &Area Color"),
                     item("mOUp", "&Upper Panel Color", true), item("mOL", "&Lower Panel Color", true),
                     item("mOSr", "S&earch"), item("mOCopy", "&Copy", true), item("mOP", "&Print"), separator(),
                     item("mOE", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form25");
        s.caption = QStringLiteral("Crossword Puzzles");
        s.clearsRequest = true;
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::None;
        s.disabledButtons = [] { return QList<int>{5, 26, 27, 28}; };
        s.restoresLayoutFirst = true;
        s.startFocus = StartFocus::WhenVisible;
        s.panelOffset = -30;
        s.helpContextId = 2002;
        s.side = {button("Check", "mOChk", false), button("Word Help", "mOWH"), button("View Puzzle Words", "mOEnd", false),
                  button("Help", "mH"), button("Exit", "mOExit")};
        s.options = {item("mOChk", "&Check"), item("mOWH", "&Word Help", true), item("mOEnd", "&View Puzzle Words"),
                     separator(), item("mOExit", "E&xit")};
        specs.insert(s.name, s);
    }
    for (const bool knowledge : {false, true}) {
        WindowRow s;
        s.name = knowledge ? QStringLiteral("Form9") : QStringLiteral("TicTacFrm");
        s.caption = knowledge ? QStringLiteral("Tic-Tac-Toe") : QStringLiteral("Gospel Tic-Tac-Toe");
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = knowledge ? [] { return QList<int>{10, 26, 27}; } : [] { return QList<int>{8, 26, 27}; };
        s.handles28 = true;
        s.hidesMainFirst = !knowledge;
        s.panelOffset = -30;
        s.colorSlots = {{knowledge ? [](Record *r) { *r = records::gcolor2(19); return true; }
                                   : [](Record *r) { *r = records::gcolor1(51); return true; },
                         {Teal, Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2008;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", "mOC"), button("Sound", "mOSO"), button("Help", "mH"), button("Exit", "mOExit")};
        s.options = {item("mOC", "Panel C&olor", false, true), item("mOI", "Panel P&icture"), item("mOSO", "So&und"),
                     separator(), item("mOExit", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Hangman");
        s.caption = QStringLiteral("Hangman");
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{9, 26, 27}; };
        s.handles28 = true;
        s.colorSlots = {{[](Record *r) { *r = records::gcolor2(12); return true; },
                         {LightGrey, LightGrey, LightGrey, LightGrey, LightGrey, LightGrey}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtExit;
        s.helpContextId = 2005;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", "mOC"), button("Sound", "mOSND"), button("Help", "mH"), button("Exit", "mOE")};
        auto sub = [](const char *name, const char *caption, const QList<MenuRow> &items) {
            return MenuRow{QString::fromLatin1(name), QString::fromLatin1(caption), items};
        };
        s.options = {item("mOC", "Panel &Color"), separator(),
                     sub("mOF", "&File Options", {item("mOFG", "&Gospel Related Words"), item("mOFO", "&Other Words")}),
                     separator(),
                     sub("mOW", "&Word Level",
                         {item("mOW1(0)", "&1"), item("mOW1(1)", "&2"), item("mOW1(2)", "&3"), item("mOW1(3)", "&4"),
                          item("mOW1(4)", "&5"), item("mOW1(5)", "&Computer Selects")}),
                     sub("mOH", "&Hangman Display", {item("mOHO", "In &Order"), item("mOHR", "In &Random Order")}),
                     separator(), item("mOS", "&Start"), item("mON", "&Next", true), separator(), item("mOSND", "So&und"),
                     separator(), item("mOE", "&Exit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("Form3");
        s.caption = QStringLiteral("Vintrel - Level 1");
        s.clearsRequest = true;
        s.showsStartText = true;
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{27, Z.VintrelLevel == 1 ? 6 : 7}; };
        s.handles26 = true;
        s.handles28 = true;
        s.hidesMainFirst = true;
        s.wallpaper = Wallpaper::Always;
        s.unloadYields = false;
        s.panelOffset = -30;
        s.colorSlots = {{[](Record *r) { *r = records::gcolor1(38); return true; }, {Teal, Teal}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2006;
        s.soundShowsStatus = true;
        s.side = {button("Panel Color", "mOC"), button("Family Names Entry", "mONames"), button("Sound", "mOSO"),
                  button("Help", "mH"), button("Exit", "mOExit")};
        s.options = {item("mOC", "Panel C&olor"), item("mONames", "Family &Names Entry"), item("mOSO", "So&und"),
                     separator(), item("mOExit", "E&xit")};
        specs.insert(s.name, s);
    }
    {
        WindowRow s;
        s.name = QStringLiteral("DateF");
        s.caption = QStringLiteral("Date Function");
        s.panelColorAt = PanelColorAt::BeforeContent;
        s.disabledButtons = [] { return QList<int>{25, 26, 27, 28}; };
        s.restoresLayoutFirst = true;
        s.captionInStatus = true;
        s.refreshOn = RefreshOn::None;
        s.panelSize = QSizeF(9825, 7348);
        s.colorSlots = {{[](Record *r) { *r = records::gcolor3(91); return true; }, {LightCyan}}};
        s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
        s.askColorAt = AskColorAt::AtUnload;
        s.helpContextId = 2004;
        s.side = {button("Panel Color", "mOColor"), button("Print", "mOPrint"), button("Help", "mH"),
                  button("Exit", "mOExit")};
        s.options = {item("mOColor", "Panel C&olor"), item("mOPrint", "&Print"), separator(), item("mOExit", "E&xit")};
        specs.insert(s.name, s);
    }
    return specs;
}

const QHash<QString, WindowRow> &allRows()
{
    static const QHash<QString, WindowRow> specs = buildRows();
    return specs;
}

} // namespace

const WindowRow *windowRowNamed(const QString &name)
{
    auto it = allRows().constFind(name);
    return it == allRows().cend() ? nullptr : &it.value();
}

const WindowRow &windowRow(Window window)
{
    static const char *const names[] = {"Form5", "Form64", "Form6", "Form7", "Form8a", "Form9a", "Form10",
                                        "Form25", "TicTacFrm", "Form9", "Hangman", "Form3", "DateF"};
    // Every name above has its row in the table; the table test holds them together.
    return *windowRowNamed(QString::fromLatin1(names[int(window)]));
}

} // namespace frame
