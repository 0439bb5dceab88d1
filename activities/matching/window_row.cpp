// The frame row of the matching game.
#include "activities/matching/matching_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Builds the row once, for windowRow to keep; every field is fixed here except the disabled
// buttons, which are computed when asked.
static frame::WindowRow form3Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form3");
    s.caption = QStringLiteral("Vintrel - Level 1");
    s.clearsRequest = true;
    s.showsStartText = true;
    s.panelColorAt = PanelColorAt::BeforeContent;
    // A lambda, so the level is read each time the buttons are asked for, not when the row is
    // built: at level one the entry screen and Vintrel1 are disabled, at any other level the entry
    // screen and Vintrel2.
    s.disabledButtons = [] { return QList<int>{topButton::NewPresidentEntryScreen, Z.VintrelLevel == zelm::VintrelLevelOne ? topButton::Vintrel1 : topButton::Vintrel2}; };
    s.opensFamilyNames = true;
    s.opensSoundInformation = true;
    s.hidesMainFirst = true;
    s.wallpaper = Wallpaper::Always;
    s.panelOffset = -30;
    s.designSize = QSizeF(11910, 8175);
    s.panelSize = QSizeF(9825, 7351);
    s.startFocus = StartFocus::WhenEnabledAndVisible;
    // The board, the main panel, the control panel and the report panel, in that order. The
    // window's own Teal is a colour's place in the sixteen, not its value.
    s.colorSlots = {{[](Record *r) { *r = records::gcolor1(38); return true; },
                     {frame::row::Teal, frame::row::Teal, frame::row::Teal, frame::row::Teal}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel Color?");
    s.askColorAt = AskColorAt::AtUnload;
    s.helpTopicAtLoad = 2006;
    s.soundShowsStatus = true;
    // Each side button's last argument names an item of the Options menu below, such as "mOC" or
    // "mONames".
    s.side = {button("Panel Color", ColorPicture, "mOC"), button("Family Names Entry", NamesPicture, "mONames"), button("Sound", SoundPicture, "mOSO"),
              button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOExit")};
    s.options = {item("mOC", "Panel C&olor"), separatorNamed("mO3"), item("mONames", "Family &Names Entry"),
                 separatorNamed("mO6"),
                 sub("mOEx", "&Exhange Functions",
                      {item("mOExNone", "&None"), item("mOExSome", "&SomeTimes"), item("mOExAll", "&All The Time")}),
                 sub("mON", "&Files To Use",
                      {item("mONCom", "&Computer Selected"), item("mONFam", "&Family Names", false, true),
                       item("mONPic", "&Pictures (Icons)")}),
                 sub("mOP", "Number Of &Players",
                      {item("mOP1", "&1"), item("mOP2", "&2"), item("mOP3", "&3"), item("mOP4", "&4")}),
                 separatorNamed("mO1"), item("mOPR", "Performance &Report"), separatorNamed("mO2"), item("mOS", "&Start"),
                 separatorNamed("mO4"), item("mOSO", "So&und"), separatorNamed("mO5"), item("mOExit", "E&xit")};
    // Only these three items run frame commands; no other item of the menu above is listed here.
    s.commands = {run("mOC", Command::PanelColor), run("mOSO", Command::Sound), run("mOExit", Command::Exit)};
    // Label1 only holds the boxes' colour and stays hidden, so the Options pop-up does not list
    // it.
    s.popupExclusions = {leftOut("Label1")};
    return s;
}

const frame::WindowRow &Form3::windowRow()
{
    // A function-local static: form3Row runs on the first call only, and every later call returns
    // the same row.
    static const frame::WindowRow row = form3Row();
    return row;
}
