// The frame rows of the map of historical events and the church history window.
#include "activities/history/map_window.h"
#include "activities/history/church_history_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Fills every field of the map window's row. windowRow builds it once.
static frame::WindowRow form7Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form7");
    s.caption = QStringLiteral("Map of Historical Events");
    // A lambda, so the list is built whenever the frame asks for it. Form8a's row relies on this
    // to follow the review mode.
    s.disabledButtons = [] { return QList<int>{topButton::MapOfHistoricalEvents, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen}; };
    s.opensSoundInformation = true;
    s.wallpaper = Wallpaper::None;
    s.startFocus = StartFocus::WhenEnabled;
    s.closesOnFailedLoad = true;
    // The only colour slot. Its loader always fills the record from a fixed gcolor1 entry and
    // returns true.
    s.colorSlots = {{[](Record *r) { *r = records::gcolor1(66); return true; }, {LightGreen}}};
    s.colorQuestion = QStringLiteral("Save changes made to Map Color?");
    s.askColorAt = AskColorAt::AtExit;
    s.colorStatus = QStringLiteral("Map Color");
    s.helpTopicAtLoad = 4020;
    // Side buttons name menu keys from s.options, such as "mOP" for Picture. Sound instead runs
    // Command::SoundStep.
    s.side = {button("Map Color", ColorPicture, "mOM"), button("Picture", "side_picture.png", "mOP", false), button("Sound", SoundPicture, Command::SoundStep),
              button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
    s.panelSize = {9390, 6896};
    s.panelOffset = 82.5;
    s.options = {item("mOBP", "&Background Picture", true), item("mOM", "&Map Color"),
                 item("mOP", "&Picture", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                 separator(), item("mOSO", "So&und"), separator(), item("mOE", "E&xit")};
    // Only these three keys are tied to frame commands here. Start, Next, Picture and Background
    // Picture are not.
    s.commands = {run("mOM", Command::PanelColor), run("mOSO", Command::Sound), run("mOE", Command::Exit)};
    s.popupExclusions = {leftOut("Label3")};
    return s;
}

const frame::WindowRow &Form7::windowRow()
{
    // A function-local static: it is built on the first call, and every later call returns the
    // same row.
    static const frame::WindowRow row = form7Row();
    return row;
}

static frame::WindowRow form8aRow()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form8a");
    s.caption = QStringLiteral("Church History Activity");
    s.clearsRequest = true;
    s.disabledButtons = [] {
        QList<int> b{topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen};
        // When reviewing, the review and sound information buttons are disabled. Otherwise the
        // activity's own button is.
        if (Z.ReviewMode == zelm::Reviewing) b << topButton::ChurchHistoryReview << topButton::SoundInformation;
        else b << topButton::ChurchHistoryActivity;
        return b;
    };
    s.opensSoundInformation = true;
    s.hidesMainFirst = true;
    s.wallpaper = Wallpaper::None;
    s.startFocus = StartFocus::WhenEnabledAndVisible;
    s.closesOnFailedLoad = true;
    s.panelOffset = 100;
    s.colorSlots = {{[](Record *r) {
                         // For any review mode other than NoReview and Reviewing, the loader
                         // returns false and fills no record. For those two modes, the record
                         // number is offset by the mode's value.
                         if (Z.ReviewMode != zelm::NoReview && Z.ReviewMode != zelm::Reviewing) return false;
                         *r = records::gcolor1(64 + Z.ReviewMode);
                         return true;
                     },
                     {DarkGreen}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Colors?");
    s.askColorAt = AskColorAt::AtExit;
    // Chosen at each call: 4015 with no review, 4016 for any other mode.
    s.helpTopic = [] { return Z.ReviewMode == zelm::NoReview ? 4015 : 4016; };
    s.keyShowsCaption = true;
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Picture", "side_picture.png", "mOP", false), button("Check", "side_check.png", "mOChk", false),
              button("Sound Information", SoundPicture, Command::SoundStep), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
    s.options = {item("mOC", "Panel C&olor"),
                 {QStringLiteral("mOD"), QStringLiteral("&Display(s)"), {item("mODO", "&Off"), item("mODOn", "O&n")}},
                 item("mOP", "&Picture", false, true), separator(), item("mOS", "&Start"), item("mON", "&Next", true),
                 item("mOChk", "&Check", false, true), MenuRow{QStringLiteral("mO1"), QStringLiteral("-")}, item("mOSO", "So&und"), separator(),
                 item("mOE", "E&xit")};
    s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOE", Command::Exit)};
    s.popupExclusions = {leftOut("HScroll1")};
    return s;
}

const frame::WindowRow &Form8a::windowRow()
{
    static const frame::WindowRow row = form8aRow();
    return row;
}
