// The furniture every activity window shares: toolbars, status bar, Options menu and pop-up,
// panel colours, help, exit, sound, and the hand-over of the screen with the main window. A
// window class hands the frame its row and adds its own content.
#pragma once

#include "frame/window_row.h"
#include "platform/controls/elastic.h"
#include "platform/controls/menus.h"
#include "platform/controls/panels.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/toolbar.h"
#include "platform/forms/form.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

class QFrame;
class QLabel;

namespace frame {

inline const QString StartText = QStringLiteral("Click Start to begin this activity");

// The placement rule of the main panel, in twips. H, W: the main window's size; h, w: the
// panel's; S: the status bar's height; T, t: the top toolbar's height and top; d: the window's
// offset.
struct PanelPlace {
    double top;
    double left;
};
// A panel's background as a colour number: the control kit's back colour, kept exactly as given
// (system colours included).
inline void setPanelColor(QWidget *panel, rt::ColorNum color) { controls::setBackColor(panel, color); }
inline rt::ColorNum panelColor(const QWidget *panel) { return controls::backColor(panel); }

PanelPlace activityPanelPlace(double H, double W, double h, double w, double S, double T, double t, double d,
                              bool toolbarVisible);

class ActivityWindow : public forms::Form {
    Q_OBJECT
public:
    explicit ActivityWindow(const WindowRow &row);

    const WindowRow &tableRow() const { return row_; }

    // Builds the furniture the window keeps from one load to the next (its menus, side and
    // right toolbars and status bar, and the top toolbar the windows pass on, where none has made
    // it yet) ahead of its first load, as that load would: the load then only puts it back as
    // designed. Nothing while the window is loaded, nor what is built already.
    void buildFurnitureAhead();
    // Reads ahead of the first load the data files the load reads where their reader keeps what
    // it read for the run while the file stays the same: the first load finds them read.
    virtual void readAhead() {}
    // Makes ahead of the first load, off the screen, one of each control of a kind that only this
    // window uses, lays it out and draws it, and drops it: the first load then does not run that
    // kind's code and its one-time setup for the first time. Nothing while the window is loaded.
    virtual void makeControlsAhead() {}

    // Furniture.
    QPointer<controls::Toolbar> Toolbar1;
    QPointer<controls::Toolbar> Toolbar2;
    QPointer<controls::Toolbar> Toolbar3;
    QPointer<controls::StatusBar> StatusBar1;
    QPointer<QFrame> mainPanel;
    QPointer<QLabel> wallpaperImage;
    controls::MenuSet menus;
    controls::ElasticResize elastic;

    // Window-level state of the frame.
    qint16 ColorChanged = 0;
    QList<qint16> ColorIsDefault; // one marker per colour record
    int HelpContextID = 0;

    // Frame operations.
    void PrepareActivityWindow();
    void ActivateActivityWindow();
    void HideMainWindow();
    void RefreshTopToolbar();
    void ReturnToMainWindow();
    void NavigateToActivity(int index);
    static void OpenWebSite();
    void DispatchSideToolbar(int index);
    void ApplyToolbarStates();
    void RestoreToolbars(int panel);
    void PlaceActivityPanel(bool atActivation);
    void LoadPanelColor();
    void SavePanelColor();
    void AskSavePanelColor();
    void ChoosePanelColor(int slot = 0);
    void ShowOptionsPopup();
    void ShowActivityHelp();
    void ExitActivityWindow();
    void ShowSoundSettings();

    // Runs the handler of a menu item by name, as a click on it does: the window's own, or the
    // frame's command the window's row gives the item.
    void runCommand(const QString &menuItem);
    void run(Command command);
    // The frame's command behind one of the window's menu items; None for the window's own.
    Command standardCommand(const QString &menuItem) const;
    // The panel's place in twips, in the window's client area (below the menu bar).
    QPointF panelPosTwips() const;
    void setPanelPosTwips(double left, double top);
    QSizeF panelSizeTwips() const;
    // The panels one colour record colours, in order.
    virtual QList<QWidget *> colorPanels(int slot) const;

    // Designed colour of every window's default-colour control: the system button face.
    static rt::ColorNum defaultColor() { return rt::SysButtonFace; }

protected:
    // The window's own parts. Content goes into the main panel.
    virtual void createContent(QFrame *panel) {}
    // The window's first load steps, before the frame disables its buttons: the modes it reads.
    virtual void prepareModes() {}
    virtual void loadContent() {}
    // Places the main panel as the window's activation does: by the frame's rule, and then as
    // the window places it itself, where it does.
    virtual void placeAtActivation() { PlaceActivityPanel(true); }
    virtual void activateContent() {}
    virtual void unloadContent() {}
    virtual QAbstractButton *startButton() const { return nullptr; }
    virtual bool refusesColor(rt::ColorNum color, int slot) const { return false; }
    // Runs after the elastic resize has laid the controls out again, for controls the window
    // places itself (a moving figure, say).
    virtual void afterElasticResize() {}
    // Extra steps of Exit before the unload (pictures emptied, markers).
    virtual void beforeExitUnload() {}
    virtual void afterExitUnload() {}
    // While true, every side-toolbar button only beeps.
    virtual bool sideToolbarLocked() const { return false; }
    // The help topic of the Help menu and F1: the table's, by mode.
    virtual int helpContext() const;
    // Around the right-button Options pop-up; the second runs only while the window is still open.
    virtual void beforeOptionsPopup(bool rightButton) {}
    virtual void afterOptionsPopup() {}
    // The family names entry (button 26), in the windows that have it.
    virtual void showFamilyNames() {}
    // Status panel 1.
    void setStatus(const QString &text);
    // Enables or disables side-toolbar button `index` (from 1).
    void setSideEnabled(int index, bool on);
    // Links of the window's own to its menus (a menu about to drop down, say), made once when the
    // menus are built: they are kept from one load to the next.
    virtual void connectMenus() {}
    // Registers the window's own menu commands.
    void setCommand(const QString &menuItem, std::function<void()> handler);

    void createControls() final;
    void formLoad() final;
    void formActivate() final;
    void formGotFocus() final;
    void formResize() final;
    void formUnload(bool &cancel) final;
    // Every window clears the frame's change marker when it closes; windows add their own state.
    void resetWindowVariables() override;
    // The toolbars, the menus and the status bar, the same at every load of a window, are built
    // at its first load only.
    bool keepsFurniture(const QWidget *part) const override
    {
        return part
               && (part == Toolbar1.data() || part == Toolbar2.data() || part == Toolbar3.data()
                   || part == StatusBar1.data() || controls::isKeptMenuBar(this, menus, part));
    }
    // The menus stay, but the windows of those that dropped down go back to the window system.
    void releaseKeptWindows() override { menus.releaseWindows(); }
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) final;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void buildTopToolbar();
    void buildSideToolbar();
    void buildStatusBar();
    void applyBackground();
    void showSoundDialog();
    // Gives ActivityMode back the window's own value, kept while the sound dialog was open.
    void takeBackActivityMode();
    bool wallpaperSet() const;
    void sizeWallpaper();
    void restoreTopLayout();
    QPoint clientOffset() const;
    // Whether `w` is the window's background, its main panel or wallpaper, or lies on the panel:
    // where the right button opens the Options menu, unless the control is left out of it.
    bool onPanel(const QWidget *w) const;

    const WindowRow &row_;
    QHash<QString, std::function<void()>> commands_;
    QSize laidOutAtLoad_; // the size the load laid the controls out at, until the next Resize
    std::optional<qint16> modeBehindSoundDialog_; // ActivityMode as the window had it, while the sound dialog is open
};

} // namespace frame
