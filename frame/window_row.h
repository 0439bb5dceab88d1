// What sets one activity window's furniture apart from another's: the row the frame's steps read
// (load, activation, resize, unload, disabled buttons, panel colours, help topics, side toolbar,
// Options menu, the controls the Options pop-up leaves out). Each activity writes its windows'
// rows in its own folder and hands them to the frame as it makes the window; the window's own
// code then only adds its content.
#pragma once

#include "app/settings_records.h"
#include "frame/popup_exclusions.h"
#include "platform/basic/basic.h"
#include "platform/controls/menus.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace frame {

class ActivityWindow;

enum class Wallpaper { None, Always, WhenSet };
enum class StartFocus { None, WhenEnabled, WhenVisible, WhenEnabledAndVisible };
enum class AskColorAt { Never, AtExit, AtUnload };
enum class PanelColorAt { None, BeforeContent, AfterContent };

// A panel keeps its colour when its fallback is this.
constexpr rt::ColorNum KeepColor = rt::ColorNum(0x7FFFFFFF);

// The commands the frame carries out for every window, whatever the window's menus call them.
enum class Command {
    None,
    PanelColor, // the colour question, then the colour dialog or the system colour
    Sound,      // the sound settings dialog
    SoundStep,  // the top toolbar's Sound Information step
    Help,       // the window's help topic
    Exit,       // leaves the window for the main window
};

// A menu item of the window that runs one of the frame's commands.
struct CommandItem {
    QString menuItem;
    Command command;
};

struct SideButton {
    QString tip;
    QString picture;   // bare name of the button's picture in the program folder
    QString menuItem;  // the menu item whose handler the button runs...
    Command command = Command::None; // ...or, with no menu item, the frame's command
    bool enabled = true;
};

// One colour record of a window: where it lives and what it colours.
struct ColorSlot {
    // The record chosen by the mode variables as they stand; false when they choose none.
    bool (*record)(records::Record *out) = nullptr;
    QList<rt::ColorNum> fallback; // one per coloured panel, in the window's panel order
};

struct WindowRow {
    QString name;
    QString caption;
    QSizeF designSize{11910, 8100};

    // Load.
    bool clearsRequest = false;
    bool showsStartText = false;
    PanelColorAt panelColorAt = PanelColorAt::AfterContent;
    QList<int> (*disabledButtons)() = nullptr;
    bool opensFamilyNames = false;     // the top toolbar's Family Name Entry Screen button opens them here
    bool opensSoundInformation = false; // the top toolbar's Sound Information button opens the dialog here

    // Activation.
    bool hidesMainFirst = false; // the main window is hidden before the window's own activation steps
    Wallpaper wallpaper = Wallpaper::WhenSet;
    bool captionInStatus = false;
    StartFocus startFocus = StartFocus::None;
    bool closesOnFailedLoad = false;

    // The main panel and its placement.
    QSizeF panelSize{9960, 7333};
    double panelOffset = 0;

    // Panel colours.
    QList<ColorSlot> colorSlots;
    QString colorQuestion;
    AskColorAt askColorAt = AskColorAt::Never;
    QString colorStatus = QStringLiteral("Panel Color");

    // Help, sound and exit.
    int helpTopicAtLoad = 0;
    int (*helpTopic)() = nullptr; // the topic by mode; nullptr: helpTopicAtLoad
    bool keyShowsCaption = false; // every key puts the caption back in the status bar
    bool soundShowsStatus = false;

    QList<SideButton> side;
    QList<controls::MenuRow> options; // the Options menu's items
    QList<controls::MenuRow> menusAfterOptions; // menus between Options and Help (an Edit menu)
    QList<CommandItem> commands;      // the Options items the frame carries out; the Help menu always is

    // The controls on which a right click opens no Options menu: the control itself decides.
    QList<PopupExclusion> popupExclusions;
};

// The menu-bar item every window's help is reached by.
inline const QString HelpMenuItem = QStringLiteral("mH");

} // namespace frame
