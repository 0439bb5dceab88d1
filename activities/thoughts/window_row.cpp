// The frame row of the thoughts window.
#include "activities/thoughts/thoughts_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

// Builds the frame row that describes the General Thoughts window: its caption and behaviour
// flags, the side buttons, the Options menu items and separators, an Edit menu placed after
// Options, the commands run directly by the frame, and the controls left out of the Options
// pop-up. Several entries are lambdas rather than values, so what they return is worked out each
// time the frame asks for it. windowRow builds the row once and hands every caller that same
// object.
static frame::WindowRow form10Row()
{
    using namespace frame::row;
    WindowRow s;
    s.name = QStringLiteral("Form10");
    s.caption = QStringLiteral("General Thoughts");
    s.clearsRequest = true;
    s.panelColorAt = PanelColorAt::None;
    // Z.ShowMode is read each time the list is asked for. Along with the three entry and sound
    // buttons, it disables the General Thoughts button while general thoughts are shown, and the
    // Humorous Thoughts button otherwise.
    s.disabledButtons = [] { return QList<int>{topButton::FamilyNameEntryScreen, topButton::NewPresidentEntryScreen, topButton::SoundInformation, Z.ShowMode == zelm::ShowGeneralThoughts ? topButton::GeneralThoughts : topButton::HumorousThoughts}; };
    s.wallpaper = Wallpaper::Always;
    s.captionInStatus = true;
    s.startFocus = StartFocus::WhenVisible;
    s.closesOnFailedLoad = true;
    s.panelOffset = -30;
    s.helpTopic = [] { return 2007; };
    s.side = {button("Display Font", "side_font.png", "mODD"), button("Display Area Color", ColorPicture, "mOC"), button("Search", "side_search.png", "mOSr"),
              button("Copy", "side_copy.png", "mOCopy", false), button("Print", "side_print.png", "mOP", false), button("Help", HelpPicture, "mH"), button("Exit", ExitPicture, "mOE")};
    s.panelSize = QSizeF(9818, 7358);
    s.options = {item("mODD", "&Display Font"), item("mOC", "Display &Area Color"),
                 item("mOUp", "&Upper Panel Color", true), item("mOL", "&Lower Panel Color", true),
                 separatorNamed("mO2"), item("mOSr", "S&earch"), separatorNamed("mO5"),
                 item("mOCopy", "&Copy", true), item("mOP", "&Print", false, true),
                 item("mORest", "&The Rest of the Story", true, true), separatorNamed("mO1"), item("mOS", "&Start"),
                 item("mON", "&Next", true), separatorNamed("mO3"), item("mOE", "E&xit")};
    s.menusAfterOptions = {{QStringLiteral("mEdit"), QStringLiteral("&Edit"), {item("mOCop", "&Copy", false, true)}}};
    s.commands = {run("mOC", Command::PanelColor), run("mOE", Command::Exit)};
    // These names are the print preview panel, the search text box and the hidden label that
    // carries the default colour, all declared in the window's header.
    s.popupExclusions = {leftOutWithInside("SSPanel80"), leftOut("Text1"), leftOut("Label2")};
    return s;
}

const frame::WindowRow &Form10::windowRow()
{
    // A function-local static is built on the first call only, and C++ makes that first build
    // thread-safe. Later calls return a reference to the same row.
    static const frame::WindowRow row = form10Row();
    return row;
}
