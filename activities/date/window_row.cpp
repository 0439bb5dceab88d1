// The frame row of the date function.
#include "activities/date/date_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Builds the date window's frame row; windowRow keeps the result.
static frame::WindowRow dateFRow()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("DateF");
    s.caption = QStringLiteral("Date Function");
    s.panelColorAt = PanelColorAt::BeforeContent;
    // The list is computed anew at each call and includes DateFunction, this window's own top
    // button.
    s.disabledButtons = [] { return QList<int>{topButton::DateFunction, topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen, topButton::SoundInformation}; };
    s.captionInStatus = true;
    s.panelSize = QSizeF(9825, 7348);
    // One colour slot: its reader fills the record from gcolor3(91) and always reports success.
    s.colorSlots = {{[](Record *r) { *r = records::gcolor3(91); return true; }, {LightCyan}}};
    s.colorQuestion = QStringLiteral("Save changes made to Panel and or Text Color?");
    // The question is asked at unload; DateF::unloadContent then puts ColorChanged and
    // ColorIsDefault[0] back to 0.
    s.askColorAt = AskColorAt::AtUnload;
    s.helpTopicAtLoad = 2004;
    s.side = {button("Panel Color", ColorPicture, "mOColor"), button("Print", "side_print.png", "mOPrint"), button("Help", HelpPicture, "mH"),
              button("Exit", ExitPicture, "mOExit")};
    s.options = {item("mOColor", "Panel C&olor"), item("mOPrint", "&Print"), separator(), item("mOExit", "E&xit")};
    s.commands = {run("mOColor", Command::PanelColor), run("mOExit", Command::Exit)};
    // The three drop-down lists are left out of the Options pop-up.
    s.popupExclusions = {leftOut("Combo1"), leftOut("Combo2"), leftOut("Combo3")};
    return s;
}

const frame::WindowRow &DateF::windowRow()
{
    // Built on the first call only; every later call returns the same row.
    static const frame::WindowRow row = dateFRow();
    return row;
}
