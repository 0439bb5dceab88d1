// The frame row of the thoughts window.
#include "activities/thoughts/thoughts_window.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "frame/row_parts.h"

const frame::WindowRow &Form10::windowRow()
{
    using frame::AskColorAt, frame::Command, frame::KeepColor, frame::PanelColorAt, frame::StartFocus, frame::Wallpaper,
        frame::WindowRow, records::Record;
    using frame::row::button, frame::row::item, frame::row::MenuRow, frame::row::run, frame::row::separator,
        frame::row::separatorNamed, frame::row::sub, frame::row::leftOut, frame::row::leftOutWithInside;
    using frame::row::ColorPicture, frame::row::ExitPicture, frame::row::HelpPicture, frame::row::NamesPicture,
        frame::row::SoundPicture;
    using frame::row::DarkGreen, frame::row::LightCyan, frame::row::LightGreen, frame::row::LightGrey, frame::row::PaleCyan,
        frame::row::Teal;
    static const WindowRow row = [] {
        WindowRow s;
        s.name = QStringLiteral("Form10");
        s.caption = QStringLiteral("General Thoughts");
        s.clearsRequest = true;
        s.panelColorAt = PanelColorAt::None;
        s.disabledButtons = [] { return QList<int>{26, 27, 28, Z.ShowMode == 0 ? 16 : 17}; };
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
        s.popupExclusions = {leftOutWithInside("SSPanel80"), leftOut("Text1"), leftOut("Label2")};
        return s;
    }();
    return row;
}
