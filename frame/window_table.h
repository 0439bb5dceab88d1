// What sets one activity window's furniture apart from another's: one row per window of the
// tables the frame steps read (load, activation, resize, unload, disabled buttons, panel colours,
// help topics, side toolbar, Options menu). A window's own code then only adds its content.
#pragma once

#include "app/settings_records.h"
#include "platform/basic/basic.h"
#include "platform/controls/menus.h"

#include <QList>
#include <QString>

namespace frame {

class ActivityWindow;

enum class Wallpaper { None, Always, WhenSet };
enum class StartFocus { None, WhenEnabled, WhenVisible, WhenEnabledAndVisible };
enum class AskColorAt { Never, AtExit, AtUnload };
enum class RefreshOn { None, Resize, Paint };
enum class PanelColorAt { None, BeforeContent, AfterContent };

// A panel keeps its colour when its fallback is this.
constexpr rt::ColorNum KeepColor = rt::ColorNum(0x7FFFFFFF);

struct SideButton {
    QString tip;
    QString command;   // the menu item whose handler the button runs; "sound" for the sound step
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
    bool sizesWallpaperAtLoad = true;
    bool showsStartText = false;
    PanelColorAt panelColorAt = PanelColorAt::AfterContent;
    QList<int> (*disabledButtons)() = nullptr;
    bool handles26 = false;
    bool handles28 = false;

    // Activation.
    bool hidesMainFirst = false;
    bool restoresLayoutFirst = false;
    Wallpaper wallpaper = Wallpaper::WhenSet;
    bool captionInStatus = false;
    StartFocus startFocus = StartFocus::None;
    bool closesOnFailedLoad = false;

    // Resize, paint and unload.
    RefreshOn refreshOn = RefreshOn::Resize;
    bool unloadYields = true;

    // The main panel and its placement.
    QSizeF panelSize{9960, 7333};
    double panelOffset = 0;
    bool layoutFirst = false; // top-toolbar restore: layout first (else toolbar first)

    // Panel colours.
    QList<ColorSlot> colorSlots;
    QString colorQuestion;
    AskColorAt askColorAt = AskColorAt::Never;
    QString colorStatus = QStringLiteral("Panel Color");

    // Help, sound and exit.
    int helpContextId = 0;
    int (*helpTopic)() = nullptr; // the topic by mode; nullptr: helpContextId
    bool keyShowsCaption = false; // every key puts the caption back in the status bar
    bool soundShowsStatus = false;

    QList<SideButton> side;
    QList<controls::MenuRow> options; // the Options menu's items
};

// The thirteen windows built on the frame.
enum class Window { Form5, Form64, Form6, Form7, Form8a, Form9a, Form10, Form25, TicTacFrm, Form9, Hangman, Form3, DateF };

// A window's row; every window has one.
const WindowRow &windowRow(Window window);
// The row of a window by class name; nullptr for an unknown name.
const WindowRow *windowRowNamed(const QString &name);

} // namespace frame
