// The main window: the program's start, its menus and toolbars, and the hinge through which
// every activity is opened and every switch between activities passes.
#pragma once

#include <optional>

#include "platform/controls/menus.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/toolbar.h"
#include "platform/forms/form.h"

#include <QPointer>

class QLabel;

class Startfrm : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Startfrm)
public:
    static inline const QString MainCaption = QStringLiteral("Zelm Activities For Windows");
    static inline const QString SmallScreenText = QStringLiteral(
        "Due to current Monitor Resolution Settings and Program Size requirements, the Full Screen Option is the "
        "only Program Display Option that is available at this time.");

    // Controls.
    QPointer<controls::Toolbar> Toolbar1;
    QPointer<controls::Toolbar> Toolbar2;
    QPointer<controls::Toolbar> Toolbar3;
    QPointer<controls::StatusBar> StatusBar1;
    QPointer<QLabel> Label2;
    controls::MenuSet menus;

    // Form-level state.
    qint16 LoadMarker = 0;
    qint16 ColorIsDefault = 0;

    // The six menus the two states show and hide.
    static const QStringList ActivityMenus;

    // Procedures of the window.
    void runLoadProcedure();
    void CheckDisplayMode();
    void LoadMainSettings();
    void SaveBackgroundSetting();
    void enterMainMenuState();
    void enterLoadingState();
    bool isMainMenuState() const;

    // Commands (menu items, side toolbar, status panels, top toolbar).
    void runMenuItem(const QString &name);
    void mOP_Opened();
    void mOPF_Click();
    void mOPS_Click();
    void mOC_Click();
    void mORC_Click();
    void mORB_Click();
    void mORD_Click();
    void mORside_Click();
    void mOExit_Click();
    void mHCont_Click();
    void mHPO_Click();
    void mHZelm_Click();
    void mHWeb_Click();
    void Toolbar1_ButtonClick(int index);
    void Toolbar1_Change();
    void Toolbar2_ButtonClick(int index);
    void StatusBar1_PanelClick(int index);

    // Launching handlers are looked up by menu-item name; the launching module fills the table.
    using Launcher = void (*)();
    static void setLauncher(const QString &menuItem, Launcher launcher);
    static Launcher launcher(const QString &menuItem);

protected:
    void createControls() override;
    void formLoad() override;
    void formActivate() override;
    void formGotFocus() override;
    void formResize() override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) override;
    void formUnload(bool &cancel) override;
    void resetWindowVariables() override;

private:
    Startfrm();
    void applyBackground();
    void restoreTopToolbar();
    // Shows or hides the top toolbar by TopToolbarState, with the customise item to match.
    void applyTopToolbarState();
    // Full screen or the smaller display, checked in the menu, stored, and the window set up again.
    void setProgramDisplay(bool smaller);
    void showActivityMenus(bool on);

    // The display chosen this run when it could not be stored: it holds until the program ends.
    std::optional<bool> unstoredSmallerDisplay_;
};
