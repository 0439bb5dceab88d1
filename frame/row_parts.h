// The parts an activity's row is written with: menu items, side-toolbar buttons, the frame's
// commands, and the pictures and colours the rows share.
#pragma once

#include "app/activity_index.h"
#include "frame/window_row.h"

namespace frame::row {

// A row is written inside `using namespace frame::row`: everything it is written with is here.
using controls::MenuRow;
using frame::AskColorAt, frame::Command, frame::KeepColor, frame::PanelColorAt, frame::StartFocus, frame::Wallpaper,
    frame::WindowRow;
using records::Record;
// The top toolbar's buttons, by name.
namespace topButton = app::button;

inline MenuRow item(const char *name, const char *caption, bool hidden = false, bool disabled = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), {}, hidden, disabled};
}
// A menu holding `items`.
inline MenuRow sub(const char *name, const char *caption, const QList<MenuRow> &items, bool hidden = false,
                   bool disabled = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(caption), items, hidden, disabled};
}
inline MenuRow separator() { return {QString(), QStringLiteral("-")}; }
// A separator the window shows or hides by name.
inline MenuRow separatorNamed(const char *name) { return {QString::fromLatin1(name), QStringLiteral("-")}; }
// A side-toolbar button that runs the handler of one of the window's menu items.
inline SideButton button(const char *tip, const char *picture, const char *menuItem, bool enabled = true)
{
    return {QString::fromLatin1(tip), QString::fromLatin1(picture), QString::fromLatin1(menuItem), Command::None, enabled};
}
// A side-toolbar button that runs a frame command no menu item of the window carries.
inline SideButton button(const char *tip, const char *picture, Command command)
{
    return {QString::fromLatin1(tip), QString::fromLatin1(picture), QString(), command, true};
}
inline CommandItem run(const char *menuItem, Command command) { return {QString::fromLatin1(menuItem), command}; }
// A control that carries no Options pop-up; the controls placed on it decide for themselves.
inline PopupExclusion leftOut(const char *control) { return {QString::fromLatin1(control), false}; }
// A pane that carries no Options pop-up, with every control inside it.
inline PopupExclusion leftOutWithInside(const char *control) { return {QString::fromLatin1(control), true}; }

// The pictures the side toolbars share with the main window's toolbars.
inline constexpr const char *ColorPicture = "tb2_01.png";
inline constexpr const char *HelpPicture = "tb2_07.png";
inline constexpr const char *ExitPicture = "tb2_08.png";
inline constexpr const char *SoundPicture = "tb1_28.png";
inline constexpr const char *NamesPicture = "tb1_26.png";

inline constexpr rt::ColorNum DarkGreen = 0x8000;
inline constexpr rt::ColorNum Teal = 0x808000;
inline constexpr rt::ColorNum LightGrey = 0xC0C0C0;
inline constexpr rt::ColorNum LightGreen = 0xC0FFC0;
inline constexpr rt::ColorNum PaleCyan = 0xFFFF80;
inline constexpr rt::ColorNum LightCyan = 0xFFFF00;

} // namespace frame::row
