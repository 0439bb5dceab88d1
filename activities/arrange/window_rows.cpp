// The frame rows of the ordering windows and the Articles of Faith.
#include "activities/arrange/ordering_window.h"
#include "activities/arrange/articles_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// The one row serves the presidents and the two books. Parts that differ by mode are lambdas, so
// they read Z.ActivityMode when called, not when the static row is built.
static frame::WindowRow form5Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form5");
    s.caption = QStringLiteral("Presidents of the Church");
    s.clearsRequest = true;
    s.disabledButtons = [] {
        QList<int> b{topButton::DateFunction, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen, topButton::SoundInformation};
        // Each mode disables its own top button.
        if (Z.ActivityMode == zelm::PresidentsList) b << topButton::PresidentsOfTheChurch;
        if (Z.ActivityMode == zelm::BookOfMormonList) b << topButton::BooksOfTheBookOfMormon;
        if (Z.ActivityMode == zelm::NewTestamentList) b << topButton::BooksOfTheNewTestament;
        return b;
    };
    s.wallpaper = Wallpaper::None;
    s.captionInStatus = true;
    s.startFocus = StartFocus::WhenEnabled;
    s.colorSlots = {{[](Record *r) {
                         // Each of the three modes has its own colour record, numbered from 60
                         // plus the mode. A mode outside the three gives no record.
                         if (Z.ActivityMode < zelm::PresidentsList || Z.ActivityMode > zelm::NewTestamentList) return false;
                         *r = records::gcolor1(60 + Z.ActivityMode);
                         return true;
                     },
                     {DarkGreen, DarkGreen, DarkGreen}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
    s.askColorAt = AskColorAt::AtExit;
    // The presidents use help topic 4001 and the books 4010.
    s.helpTopic = [] { return Z.ActivityMode == zelm::PresidentsList ? 4001 : 4010; };
    s.keyShowsCaption = true;
    // Side buttons carry the menu names of their items, such as "mOP" for the picture switch that
    // mOP_Click handles.
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Picture of President", "side_portrait.png", "mOP"), button("Check", "side_check.png", "mOChk", false),
              button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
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
    s.commands = {run("mOC", Command::PanelColor), run("mOE", Command::Exit)};
    s.popupExclusions = {leftOut("Label3"), leftOut("Image1")};
    return s;
}

const frame::WindowRow &Form5::windowRow()
{
    // The row is built on the first call and shared by every later call.
    static const frame::WindowRow row = form5Row();
    return row;
}

static frame::WindowRow form64Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form64");
    s.caption = QStringLiteral("Articles of Faith");
    s.showsStartText = true;
    s.panelColorAt = PanelColorAt::BeforeContent;
    // Articles of Faith has no modes, so its parts are fixed values.
    s.disabledButtons = [] { return QList<int>{topButton::ArticlesOfFaith, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen, topButton::SoundInformation}; };
    s.opensSoundInformation = true;
    s.wallpaper = Wallpaper::Always;
    s.startFocus = StartFocus::WhenVisible;
    s.panelOffset = -100;
    // There are two colour records, 47 and 48, with DarkGreen and Teal defaults, for the upper and
    // lower panels that the "mOP" submenu offers.
    s.colorSlots = {{[](Record *r) { *r = records::gcolor1(47); return true; }, {DarkGreen}},
                    {[](Record *r) { *r = records::gcolor1(48); return true; }, {Teal}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
    s.askColorAt = AskColorAt::AtExit;
    s.colorStatus.clear();
    s.helpTopicAtLoad = 2011;
    s.soundShowsStatus = true;
    s.side = {button("Display Option", "side_displayoption.png", "mODOpt"), button("Check", "side_check.png", "mOChk", false), button("", "side_errors.png", "mOEr", false),
              button("Sound", SoundPicture, "mOSO"), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.options = {sub("mOOpt", "&Game Options",
                       {item("mOOpt1", "&One Panel"), item("mOOpt2", "&Two Panels"),
                        sub("mOOpt3", "&Word Entry",
                              {item("mOOpt3A3", "&3 Letters or Less"), item("mOOpt3A4", "&4 Letters or Less"),
                               item("mOOpt3A35", "3 to 5 &Letter Words"), item("mOOpt3A5", "&5 Letters or More"),
                               item("mOOpt3A6", "&6 Letters or Less"), item("mOOpt3All", "&All Words")})}),
                 separator(), item("mODOpt", "&Display Option"),
                 sub("mOP", "Panel C&olor", {item("mOPUp", "&Upper Panel"), item("mOPLow", "&Lower Panel")}),
                 separator(), sub("mOM", "&Mode", {item("mOMClick", "&Click"), item("mOMDrag", "&Drag")}),
                 sub("mOW", "&Words", {item("mOW1", "&1"), item("mOW2", "&2"), item("mOW3", "&3"), item("mOW4", "&4")}),
                 separator(), item("mOChk", "&Check", false, true), item("mOCon", "&Continue", true),
                 item("mORep", "Performance &Report", false, true), item("mOEr", "Show &Errors", true),
                 item("mOT", "&Timer"), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                 item("mOE", "&End", true), separator(), item("mOSO", "So&und"), separator(),
                 item("mOExit", "E&xit")};
    s.commands = {run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
    return s;
}

const frame::WindowRow &Form64::windowRow()
{
    // The row is built once, on first use, as for Form5.
    static const frame::WindowRow row = form64Row();
    return row;
}
