/*
 * Main window. It builds the menu bar, the three toolbars and the status bar, then runs a load
 * procedure that reads the display-mode, background, sound and toolbar records. It switches
 * between a main-menu state and a loading state that dispatches the activity in
 * Z.RequestedActivity. Every leaf menu item and every top-toolbar button ends in runMenuItem,
 * which calls the window's own handler for that name or else a launcher registered by name. Z
 * carries the shared state: DisplayMode, TopToolbarState and SideToolbarsState decide what is
 * shown, and MainWindowWidth/Height are measured again after layout changes. Each change of a
 * setting is written to its record at once.
 */
#include "app/main_window.h"
#include "platform/controls/pictures.h"

#include "app/activity_index.h"
#include "app/program.h"
#include "app/settings_failure.h"
#include "app/settings_records.h"
#include "app/splash.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using controls::MenuRow;

// These menus are hidden in the loading state and shown again in the main-menu state. Options
// ("mO") is not in the list, so it stays.
const QStringList Startfrm::ActivityMenus = {QStringLiteral("mA"), QStringLiteral("mCH"), QStringLiteral("mT"),
                                             QStringLiteral("mS"), QStringLiteral("mU"), QStringLiteral("mH")};

namespace {
QHash<QString, Startfrm::Launcher> &launchers()
{
    // The table is a function-local static, so launchers can register before any Startfrm exists;
    // main registers them before the program starts.
    static QHash<QString, Startfrm::Launcher> table;
    return table;
}


// The item names are the keys runMenuItem dispatches on and the names that the activity rows point
// to. Items with a submenu ("mO", "mOP", ...) get no triggered handler in createControls.
QList<MenuRow> mainMenus()
{
    auto sep = [] { return MenuRow{QString(), QStringLiteral("-")}; };
    return {
        {QStringLiteral("mO"), QStringLiteral("&Options"),
         {{QStringLiteral("mOC"), QStringLiteral("&Background Color")},
          {QStringLiteral("mOP"), QStringLiteral("&Program Display"),
           {{QStringLiteral("mOPF"), QStringLiteral("&Full Screen Display")},
            {QStringLiteral("mOPS"), QStringLiteral("&Smaller Screen Display")}}},
          sep(),
          {QStringLiteral("mORC"), QStringLiteral("&Customize Top Toolbar")},
          {QStringLiteral("mORB"), QStringLiteral("&Remove Top Toolbar")},
          {QStringLiteral("mORD"), QStringLiteral("&Restore Top Toolbar"), {}, true},
          {QStringLiteral("mORside"), QStringLiteral("Restore &Side Toolbars"), {}, true},
          sep(),
          {QStringLiteral("mOExit"), QStringLiteral("E&xit")}}},
        {QStringLiteral("mA"), QStringLiteral("Zelm &Activities"),
         {{QStringLiteral("mAA"), QStringLiteral("&Articles of Faith")}, sep(),
          {QStringLiteral("mABM"), QStringLiteral("Books of the &Book of Mormon")},
          {QStringLiteral("mANT"), QStringLiteral("Books of the &New Testament")}, sep(),
          {QStringLiteral("mAC"), QStringLiteral("&Crossword Puzzles")}, sep(),
          {QStringLiteral("mAG1"), QStringLiteral("Vintrel &1")},
          {QStringLiteral("mAG2"), QStringLiteral("Vintrel &2")}, sep(),
          {QStringLiteral("mAG"), QStringLiteral("&Gospel Tic-Tac-Toe")}, sep(),
          {QStringLiteral("mAH"), QStringLiteral("&Hangman Activity")}, sep(),
          {QStringLiteral("mAGTTT"), QStringLiteral("&Knowledge Tic-Tac-Toe")}, sep(),
          {QStringLiteral("mAP"), QStringLiteral("&Presidents of the Church")}, sep(),
          {QStringLiteral("mAW"), QStringLiteral("&Word Scrambler")}}},
        {QStringLiteral("mCH"), QStringLiteral("&Church History"),
         {{QStringLiteral("mCHA"), QStringLiteral("Church History &Activity")},
          {QStringLiteral("mCHR"), QStringLiteral("Church History &Review")}, sep(),
          {QStringLiteral("mCHM"), QStringLiteral("&Map of Historical Events")}}},
        {QStringLiteral("mT"), QStringLiteral("&Thoughts"),
         {{QStringLiteral("mTG"), QStringLiteral("&General Thoughts")},
          {QStringLiteral("mTH"), QStringLiteral("&Humorous Thoughts")}}},
        {QStringLiteral("mS"), QStringLiteral("&Scripture Activities"),
         {{QStringLiteral("mSS"), QStringLiteral("&Standard Works")}, sep(),
          {QStringLiteral("mSBM"), QStringLiteral("&Book of Mormon")},
          {QStringLiteral("mSNT"), QStringLiteral("&New Testament")},
          {QStringLiteral("mSOT"), QStringLiteral("&Old Testament")},
          {QStringLiteral("mSDC"), QStringLiteral("&D. && C. Pearl of Great Price")}, sep(),
          {QStringLiteral("mSDA"), QStringLiteral("Discussion Scriptures &Activity")},
          {QStringLiteral("mSDR"), QStringLiteral("Discussion Scriptures &Review")}}},
        {QStringLiteral("mU"), QStringLiteral("&Utilities"),
         {{QStringLiteral("mTDate"), QStringLiteral("Date F&unction")}, sep(),
          {QStringLiteral("mUF"), QStringLiteral("&Family Names Entry Screen")},
          {QStringLiteral("mUP"), QStringLiteral("&New President Entry Screen")}, sep(),
          {QStringLiteral("mUSd"), QStringLiteral("&Sound Information")}}},
        {QStringLiteral("mH"), QStringLiteral("&Help"),
         {{QStringLiteral("mHCont"), QStringLiteral("Program Contents")},
          {QStringLiteral("mHPO"), QStringLiteral("Program Overview")}, sep(),
          {QStringLiteral("mHZelm"), QStringLiteral("&About Zelm Activities...")}, sep(),
          {QStringLiteral("mHWeb"), QStringLiteral("Visit the Zelm Activities &Web Site...")}}},
    };
}

QList<controls::ToolButtonRow> sideToolbarButtons()
{
    const char *tips[] = {"Background Color", "Program Resize", "Customize Top Toolbar", "Remove/Restore Top Toolbar",
                          "Remove Side Toolbars", "Web Site", "Help", "Exit"};
    QList<controls::ToolButtonRow> buttons;
    // The loop runs over 8 tips, so the array must keep 8 entries. Example: i = 0 gives button S1
    // with image tb2_01.png. The numbers 1..8 are the cases of Toolbar2_ButtonClick.
    for (int i = 0; i < 8; ++i)
        buttons.append({QStringLiteral("S%1").arg(i + 1), QString(), QString::fromLatin1(tips[i]),
                        QStringLiteral("tb2_%1.png").arg(i + 1, 2, 10, QLatin1Char('0'))});
    return buttons;
}
} // namespace

Startfrm::Startfrm()
{
    setObjectName(QStringLiteral("Startfrm"));
}

// Registering a name a second time replaces the earlier launcher.
void Startfrm::setLauncher(const QString &menuItem, Launcher launcher) { launchers().insert(menuItem, launcher); }

// An unknown name yields an empty Launcher, which runMenuItem's test treats as absent.
Startfrm::Launcher Startfrm::launcher(const QString &menuItem) { return launchers().value(menuItem); }

void Startfrm::createControls()
{
    setWindowTitle(MainCaption);
    setMaxButton(true);
    const QString icon = files::ProgramFolder::resolve(QStringLiteral("ZelmAct.png"));
    if (!icon.isEmpty())
        setWindowIcon(controls::sharedIcon(icon));
    // The desktop's own sans-serif face, in the designed size and weight.
    QFont f = QApplication::font();
    // Starts from the desktop's own sans-serif face and sets it to 8.25 points, bold.
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    setKeyPreview(true);
    // Position and design size are in twips, as the design gives them.
    moveTwips(1155, 1695);
    setDesignSizeTwips(12075, 9510);

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    Label2 = new QLabel(surface);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    menus = controls::buildMenus(menuBar(), mainMenus());
    // Only leaf actions, those that own no menu, are connected. Each lambda captures its own name
    // by value, so every item dispatches itself.
    for (auto it = menus.actions_.cbegin(); it != menus.actions_.cend(); ++it) {
        const QString name = it.key();
        if (!menus.menu(name))
            connect(it.value(), &QAction::triggered, this, [this, name] { runMenuItem(name); });
    }
    // Opening either the Options menu or its Program Display submenu ticks the item of the current
    // display mode.
    connect(menus.menu(QStringLiteral("mO")), &QMenu::aboutToShow, this, &Startfrm::mOP_Opened);
    connect(menus.menu(QStringLiteral("mOP")), &QMenu::aboutToShow, this, &Startfrm::mOP_Opened);

    Toolbar1 = app::createTopToolbar(this);
    connect(Toolbar1, &controls::Toolbar::buttonClick, this, &Startfrm::Toolbar1_ButtonClick);
    connect(Toolbar1, &controls::Toolbar::change, this, &Startfrm::Toolbar1_Change);
    // Ends the top area's row after Toolbar1.
    addToolBarBreak(Qt::TopToolBarArea);

    Toolbar2 = new controls::Toolbar(QStringLiteral("Toolbar2"), this, controls::Align::Left);
    Toolbar2->setButtons(sideToolbarButtons());
    connect(Toolbar2, &controls::Toolbar::buttonClick, this, &Startfrm::Toolbar2_ButtonClick);

    Toolbar3 = app::createRightToolbar(this);

    StatusBar1 = app::createStatusBar(this);
    connect(StatusBar1, &controls::StatusBar::panelClick, this, &Startfrm::StatusBar1_PanelClick);
}

// LoadMarker 0 means no welcome sound is pending. The menu set is emptied because the menus are
// built again by the next createControls.
void Startfrm::resetWindowVariables()
{
    LoadMarker = 0;
    ColorIsDefault = 0;
    menus = {};
}

void Startfrm::formLoad()
{
    // The settings files are prepared before the load procedure reads its first record.
    app::prepareSettingsFiles();
    runLoadProcedure();
}

// setProgramDisplay also runs this procedure again, so every setting is read anew and LoadMarker
// rearms the welcome sound.
void Startfrm::runLoadProcedure()
{
    StatusBar1->setPanelText(1, QStringLiteral("Main Menu"));
    // The Main Menu button is disabled because this window is already the main menu.
    Toolbar1->setButtonEnabled(app::button::MainMenu, false);
    Z.RequestedActivity = 0;
    QDir::setCurrent(files::ProgramFolder::path());

    // The mode is set before the window state, so that Resize already sees it.
    const bool smaller = unstoredSmallerDisplay_ ? *unstoredSmallerDisplay_
                                                 : records::DisplayModeRecord.readString().left(3) == QLatin1String("Yes");
    if (smaller) {
        Z.DisplayMode = zelm::SmallerDisplay;
        setFormWindowState(forms::WindowState::Normal);
    } else {
        Z.DisplayMode = zelm::FullScreen;
        setFormWindowState(forms::WindowState::Maximized);
    }
    // Events run so that the new window state takes effect before CheckDisplayMode measures and
    // moves the window.
    forms::doEvents();
    CheckDisplayMode();

    // The size is taken after the display mode has been applied.
    Z.MainWindowHeight = float(twipsHeight());
    Z.MainWindowWidth = float(twipsWidth());
    LoadMainSettings();

    Z.CorrectSound = records::CorrectSoundRecord.readString();
    Z.IncorrectSound = records::IncorrectSoundRecord.readString();
    Z.WelcomeExitSounds = records::WelcomeExitSoundsRecord.readString();

    // The splash shows once per run; the marker in Z stops a rerun of this procedure from showing
    // it again.
    if (Z.SplashShown != zelm::SplashWasShown) {
        Splash1::instance().showModal();
        forms::doEvents();
        Z.SplashShown = zelm::SplashWasShown;
    }
    // -556 marks a pending welcome sound, which enterMainMenuState plays and clears.
    LoadMarker = -556;

    // The side toolbars go back to their sides, wherever they had been docked.
    Toolbar2->setAlign(controls::Align::Left);
    Toolbar3->setAlign(controls::Align::Right);
    forms::doEvents();

    Z.PicturesOff = zelm::NoPictureWindow;
    forms::doEvents();
}

void Startfrm::CheckDisplayMode()
{
    const QSizeF screen = forms::Runtime::screenSizeTwips();
    // A screen under 9945 x 9945 would not hold the smaller display. In that case the user is
    // told, and the display switches to full screen through the same path as the menu item.
    if ((screen.width() < 9945 || screen.height() < 7590) && Z.DisplayMode == zelm::SmallerDisplay) {
        svc::dialogs().msgBox(SmallScreenText, svc::Information | svc::OkOnly, QStringLiteral("Program Display Option"));
        mOPF_Click();
        return;
    }
    if (Z.DisplayMode == zelm::SmallerDisplay) {
        // Example: on a 15360 x 11520 twips screen the window goes to 1680, 1260.
        const double width = 12000, height = 9000;
        moveTwips(screen.width() / 2 - width / 2, screen.height() / 2 - height / 2, width, height);
    }
}

void Startfrm::LoadMainSettings()
{
    // A file that cannot be read ends the procedure here: the background stays empty and the
    // top-toolbar record is not read.
    bool ok = false;
    const QVariant stored = records::BackgroundRecord.readVariant(&ok);
    if (!ok)
        return;
    Z.BackgroundSetting = stored;
    const QVariant &bg = Z.BackgroundSetting;
    // An invalid or empty-text setting becomes colour number 0xFF0000. The text "Def", with any
    // trailing spaces, becomes the system button face.
    if (!bg.isValid() || (bg.typeId() == QMetaType::QString && bg.toString().isEmpty()))
        Z.BackgroundSetting = rt::ColorNum(0xFF0000);
    else if (bg.typeId() == QMetaType::QString && rt::RTrim(bg.toString()) == QLatin1String("Def"))
        Z.BackgroundSetting = rt::SysButtonFace;
    applyBackground();

    // Only "OFF", with any trailing spaces, removes the top toolbar; any other text shows it.
    if (rt::RTrim(records::TopToolbarRecord.readString()) == QLatin1String("OFF")) {
        Toolbar1->hide();
        Z.TopToolbarState = zelm::TopToolbarRemoved;
        menus.setVisible(QStringLiteral("mORB"), false);
        menus.setVisible(QStringLiteral("mORD"), true);
    } else {
        menus.setVisible(QStringLiteral("mORB"), true);
        menus.setVisible(QStringLiteral("mORD"), false);
        Z.TopToolbarState = zelm::ToolbarShown;
    }
}

void Startfrm::applyBackground()
{
    // A wallpaper name (or any other text) leaves the window's colour as it is; an empty
    // setting is colour number 0.
    rt::ColorNum color = 0;
    // An invalid setting applies colour 0.
    if (!Z.BackgroundSetting.isValid() || rt::colorFromVariant(Z.BackgroundSetting, &color))
        setBackColor(color);
}

void Startfrm::formActivate()
{
    // The side toolbars may have been restored (or removed) in an activity meanwhile: the
    // Options menu offers the restore only while they are gone.
    menus.setVisible(QStringLiteral("mORside"), Z.SideToolbarsState == zelm::SideToolbarsRemoved);
    if (Z.SideToolbarsState == zelm::SideToolbarsRemoved) {
        // Status panel 3 shows while the side toolbars are gone and panel 2 while the top toolbar
        // is gone. StatusBar1_PanelClick restores by the panel's text.
        StatusBar1->setPanelVisible(3, true);
        Toolbar2->hide();
        Toolbar3->hide();
    } else {
        StatusBar1->setPanelVisible(3, false);
        Toolbar2->show();
        Toolbar3->show();
    }
    if (Z.TopToolbarState == zelm::TopToolbarRemoved) {
        StatusBar1->setPanelVisible(2, true);
        Toolbar1->hide();
        menus.setVisible(QStringLiteral("mORD"), true);
        menus.setVisible(QStringLiteral("mORB"), false);
    } else {
        StatusBar1->setPanelVisible(2, false);
        Toolbar1->show();
        menus.setVisible(QStringLiteral("mORD"), false);
        menus.setVisible(QStringLiteral("mORB"), true);
    }
    // A requested activity of 2..25 is dispatched. 0, 1 and 26..31 lead to the main-menu state,
    // which also clears the request.
    if (Z.RequestedActivity >= app::FirstDispatched && Z.RequestedActivity <= app::LastDispatched)
        enterLoadingState();
    else
        enterMainMenuState();
}

void Startfrm::showActivityMenus(bool on)
{
    for (const QString &name : ActivityMenus)
        menus.setVisible(name, on);
}

bool Startfrm::isMainMenuState() const
{
    // Both the status text and the caption must match. In the loading state the caption is empty
    // or an activity's caption.
    return isLoaded() && StatusBar1 && StatusBar1->panelText(1) == QLatin1String("Main Menu")
           && windowTitle() == MainCaption;
}

void Startfrm::restoreTopToolbar() { app::restoreTopToolbarLayout(Toolbar1); }

void Startfrm::applyTopToolbarState()
{
    // A state that is neither shown nor removed changes nothing here.
    if (Z.TopToolbarState == zelm::ToolbarShown) {
        restoreTopToolbar();
        forms::doEvents();
        menus.setVisible(QStringLiteral("mORC"), true);
        forms::doEvents();
        Toolbar1->show();
        forms::doEvents();
    } else if (Z.TopToolbarState == zelm::TopToolbarRemoved) {
        Toolbar1->hide();
        menus.setVisible(QStringLiteral("mORC"), false);
    }
}

void Startfrm::enterMainMenuState()
{
    Z.RequestedActivity = 0;
    // No activity is running now. Cleared before the window lets events in to lay itself out: an
    // activity its menu keys open meanwhile sets its own mode, and it keeps it.
    Z.IntroPictureInset = 0;
    Z.ActivityMode = 0;
    setWindowTitle(MainCaption);
    StatusBar1->setPanelText(1, QStringLiteral("Main Menu"));
    forms::doEvents();
    showActivityMenus(true);
    forms::doEvents();
    restoreTopToolbar();
    Toolbar2->refresh();
    Toolbar3->refresh();
    // Side buttons 5 to 8 were hidden by enterLoadingState and come back here.
    for (int i = 5; i <= 8; ++i)
        Toolbar2->setButtonVisible(i, true);
    forms::doEvents();
    Z.MainWindowWidth = float(twipsWidth());
    Z.MainWindowHeight = float(twipsHeight());
    applyBackground();
    applyTopToolbarState();
    // The marker is cleared only when the sound plays, so switching sounds on later still greets.
    if (Z.WelcomeExitSounds == QLatin1String("Yes") && LoadMarker == -556) {
        PlayWelcomeSound();
        LoadMarker = 0;
    }
    forms::doEvents();
    QDir::setCurrent(files::ProgramFolder::path());
    setFocus();
    for (int i = 5; i <= 8; ++i)
        Toolbar2->setButtonEnabled(i, true);
    forms::doEvents();
    SetDefaultPointer();
}

// Hides the activity menus and side buttons 5 to 8, then launches the row of Z.RequestedActivity
// with that row's caption.
void Startfrm::enterLoadingState()
{
    setWindowTitle(QString());
    StatusBar1->setPanelText(1, QStringLiteral("Loading"));
    for (int i = 5; i <= 8; ++i)
        Toolbar2->setButtonVisible(i, false);
    forms::doEvents();
    forms::doEvents();
    showActivityMenus(false);
    forms::doEvents();
    const app::ActivityRow *row = app::activityRow(Z.RequestedActivity);
    // formActivate calls this only for 2..25, and every row there exists. An out-of-range number
    // would leave the window captionless in the loading state.
    if (!row)
        return;
    // Example: 5 (crosswords) clears the request before launching. 3 keeps it set while its
    // launcher runs.
    if (row->clearedFirst)
        Z.RequestedActivity = 0;
    setWindowTitle(QString::fromLatin1(row->loadingCaption));
    runMenuItem(QString::fromLatin1(row->menuItem));
}

void Startfrm::formGotFocus() { applyTopToolbarState(); }

void Startfrm::formResize()
{
    const forms::WindowState state = formWindowState();
    if (state == forms::WindowState::Minimized)
        return;
    // Restoring a full-screen window or maximising a smaller one switches the display mode to
    // match. The isVisible test leaves resizes of a hidden window to the mode already set.
    if (state == forms::WindowState::Normal && Z.DisplayMode == zelm::FullScreen && isVisible())
        mOPS_Click();
    else if (state == forms::WindowState::Maximized && Z.DisplayMode == zelm::SmallerDisplay && isVisible())
        mOPF_Click();
    Z.MainWindowHeight = float(twipsHeight());
    Z.MainWindowWidth = float(twipsWidth());
}

void Startfrm::formUnload(bool &)
{
    // Closing the main window from its title bar ends the run: no sound, no question.
    app::programWindowClosed();
}

void Startfrm::formMouseUp(Qt::MouseButton button, const QPoint &pos)
{
    // A right-click on the window pops the Options menu up at the pointer without waiting for it
    // to close.
    if (button == Qt::RightButton)
        if (QMenu *options = menus.menu(QStringLiteral("mO")))
            options->popup(mapToGlobal(pos));
}

// ---- commands -----------------------------------------------------------------------------

void Startfrm::runMenuItem(const QString &name)
{
    // The window's own handlers win over launchers. "mHZelm" is in this table and itself calls the
    // launcher of that name. A name found in neither place does nothing, for instance the empty
    // menuItem of row 1.
    static const QHash<QString, void (Startfrm::*)()> own = {
        {QStringLiteral("mOPF"), &Startfrm::mOPF_Click},     {QStringLiteral("mOPS"), &Startfrm::mOPS_Click},
        {QStringLiteral("mOC"), &Startfrm::mOC_Click},       {QStringLiteral("mORC"), &Startfrm::mORC_Click},
        {QStringLiteral("mORB"), &Startfrm::mORB_Click},     {QStringLiteral("mORD"), &Startfrm::mORD_Click},
        {QStringLiteral("mORside"), &Startfrm::mORside_Click}, {QStringLiteral("mOExit"), &Startfrm::mOExit_Click},
        {QStringLiteral("mHCont"), &Startfrm::mHCont_Click}, {QStringLiteral("mHPO"), &Startfrm::mHPO_Click},
        {QStringLiteral("mHZelm"), &Startfrm::mHZelm_Click}, {QStringLiteral("mHWeb"), &Startfrm::mHWeb_Click},
    };
    if (auto handler = own.value(name))
        (this->*handler)();
    else if (Launcher launch = launchers().value(name))
        launch();
}

void Startfrm::mOP_Opened()
{
    // Only the current mode's item is ticked here; setProgramDisplay clears the other one.
    menus.setChecked(Z.DisplayMode == zelm::SmallerDisplay ? QStringLiteral("mOPS") : QStringLiteral("mOPF"), true);
}

void Startfrm::mOPF_Click() { setProgramDisplay(false); }
void Startfrm::mOPS_Click() { setProgramDisplay(true); }

void Startfrm::setProgramDisplay(bool smaller)
{
    const QString chosen = smaller ? QStringLiteral("mOPS") : QStringLiteral("mOPF");
    const QString other = smaller ? QStringLiteral("mOPF") : QStringLiteral("mOPS");
    // Choosing the mode already ticked does nothing and skips the reload.
    if (menus.isChecked(chosen))
        return;
    menus.setChecked(other, false);
    menus.setChecked(chosen, true);
    // A failed write keeps the choice in unstoredSmallerDisplay_ so the reload below still honours
    // it. A successful write clears it, and the record rules again.
    if (records::DisplayModeRecord.write(smaller ? QStringLiteral("Yes") : QStringLiteral("No")))
        unstoredSmallerDisplay_.reset();
    else
        unstoredSmallerDisplay_ = smaller;
    runLoadProcedure();
}

void Startfrm::mOC_Click()
{
    const int answer = askColorChoice(QStringLiteral("Background Color"));
    // Yes picks a colour, No goes back to the system button face, and any other answer changes
    // nothing.
    if (answer == svc::AnswerYes) {
        QColor chosen;
        if (svc::dialogs().chooseColor(rt::toQColor(backColor()), &chosen)) {
            Z.BackgroundSetting = rt::fromQColor(chosen);
            applyBackground();
            ColorIsDefault = 0;
            SaveBackgroundSetting();
        }
    } else if (answer == svc::AnswerNo) {
        Z.BackgroundSetting = rt::SysButtonFace;
        applyBackground();
        ColorIsDefault = 1;
        SaveBackgroundSetting();
        // SaveBackgroundSetting replaced the setting with the text "Def", so the colour value is
        // put back for later calls to applyBackground.
        Z.BackgroundSetting = rt::SysButtonFace;
    }
    ColorIsDefault = 0;
}

void Startfrm::SaveBackgroundSetting()
{
    // "Def" is what LoadMainSettings turns back into the system button face at the next load.
    if (ColorIsDefault == 1)
        Z.BackgroundSetting = QStringLiteral("Def");
    records::BackgroundRecord.writeVariant(Z.BackgroundSetting);
}

void Startfrm::mORC_Click()
{
    StatusBar1->setPanelText(1, QStringLiteral("Customize Toolbar"));
    Toolbar1->customize();
    if (StatusBar1)
        StatusBar1->setPanelText(1, QStringLiteral("Main Menu"));
}

void Startfrm::mORB_Click()
{
    menus.setVisible(QStringLiteral("mORD"), true);
    menus.setVisible(QStringLiteral("mORB"), false);
    menus.setVisible(QStringLiteral("mORC"), false);
    Toolbar1->hide();
    // The "OFF" record removes the top toolbar at the next load. Customize is hidden too, since no
    // toolbar is left to customise.
    records::TopToolbarRecord.write(QStringLiteral("OFF"));
    Z.TopToolbarState = zelm::TopToolbarRemoved;
    StatusBar1->setPanelVisible(2, true);
}

void Startfrm::mORD_Click()
{
    Z.TopToolbarState = zelm::ToolbarShown;
    menus.setVisible(QStringLiteral("mORD"), false);
    menus.setVisible(QStringLiteral("mORB"), true);
    app::showTopToolbar(Toolbar1);
    menus.setVisible(QStringLiteral("mORC"), true);
    // An empty record means shown, because LoadMainSettings treats any text but "OFF" that way.
    records::TopToolbarRecord.write(QString());
    Z.TopToolbarState = zelm::ToolbarShown;
    StatusBar1->setPanelVisible(2, false);
}

void Startfrm::mORside_Click()
{
    Toolbar2->show();
    Toolbar3->show();
    menus.setVisible(QStringLiteral("mORside"), false);
    Z.SideToolbarsState = zelm::ToolbarShown;
    records::SideToolbarsRecord.writeInteger(zelm::ToolbarShown);
    StatusBar1->setPanelVisible(3, false);
}

void Startfrm::StatusBar1_PanelClick(int index)
{
    const QString text = StatusBar1->panelText(index);
    // The panels are matched by their text, so the click works whichever panel index is showing.
    if (text == app::RestoreTopText)
        mORD_Click();
    else if (text == app::RestoreSideText)
        mORside_Click();
}

void Startfrm::Toolbar2_ButtonClick(int index)
{
    // The cases follow the order of sideToolbarButtons: 1 is colour, 2 is resize, 3 is customise,
    // 4 removes or restores the top toolbar, 5 removes the side toolbars, 6 is the web site, 7 is
    // help and 8 is exit.
    switch (index) {
    case 1: mOC_Click(); break;
    case 2:
        // The display toggles by the tick on the full-screen item.
        if (menus.isChecked(QStringLiteral("mOPF")))
            mOPS_Click();
        else
            mOPF_Click();
        break;
    case 3:
        if (!Toolbar1->isHidden())
            mORC_Click();
        else
            svc::dialogs().msgBox(QStringLiteral("Please Restore Top Toolbar before Customizing!"),
                                  svc::Critical | svc::OkOnly, QStringLiteral("Customize Toolbar"));
        break;
    case 4:
        if (Z.TopToolbarState == zelm::TopToolbarRemoved)
            mORD_Click();
        else
            mORB_Click();
        // formActivate refreshes the panels, menus and toolbars. Without a requested activity in
        // 2..25 it also re-enters the main-menu state.
        formActivate();
        break;
    case 5:
        Toolbar2->hide();
        Toolbar3->hide();
        Z.SideToolbarsState = zelm::SideToolbarsRemoved;
        records::SideToolbarsRecord.writeInteger(zelm::SideToolbarsRemoved);
        menus.setVisible(QStringLiteral("mORside"), true);
        formActivate();
        break;
    case 6: mHWeb_Click(); break;
    case 7: mHCont_Click(); break;
    case 8:
        // Clearing the panel text makes isMainMenuState false while the exit question is open.
        StatusBar1->setPanelText(1, QString());
        mOExit_Click();
        break;
    default: break;
    }
}

void Startfrm::Toolbar1_ButtonClick(int index)
{
    // "Loading" is set even for button 1 or an unknown number, which return right below.
    StatusBar1->setPanelText(1, QStringLiteral("Loading"));
    const app::ActivityRow *row = app::activityRow(index);
    if (!row || index == 1)
        return;
    // Buttons 26 to 28 stay disabled until runMenuItem returns, then are enabled again. Example:
    // 29 goes straight to "mHWeb" and 31 to "mOExit".
    if (index >= 26 && index <= 28) {
        Toolbar1->setButtonEnabled(index, false);
        runMenuItem(QString::fromLatin1(row->menuItem));
        if (Toolbar1)
            Toolbar1->setButtonEnabled(index, true);
        return;
    }
    runMenuItem(QString::fromLatin1(row->menuItem));
}

void Startfrm::Toolbar1_Change()
{
    // Every change of the top toolbar is saved at once under the store key, section and value.
    Toolbar1->saveLayout(app::ToolbarStoreKey, app::ToolbarStoreSection, app::ToolbarStoreValue);
}

void Startfrm::mOExit_Click()
{
    const bool sounds = Z.WelcomeExitSounds == QLatin1String("Yes");
    // The exit sound plays before the question. Answering No or Cancel plays the welcome sound
    // again.
    if (sounds)
        PlayExitSound();
    forms::doEvents();
    const int answer = svc::dialogs().msgBox(QStringLiteral("Do you wish to Exit Zelm Activities?"),
                                             svc::Question | svc::YesNoCancel, QStringLiteral("Exit"));
    if (answer == svc::AnswerYes) {
        app::endProgram();
        return;
    }
    if (sounds) {
        PlayWelcomeSound();
        forms::doEvents();
    }
}

void Startfrm::mHCont_Click() { svc::help().show(app::HelpFile, 0); }
// Topic 0 opens the contents; topic 1000 opens the overview in the same help file.
void Startfrm::mHPO_Click() { svc::help().show(app::HelpFile, 1000); }

void Startfrm::mHZelm_Click()
{
    if (Launcher about = launchers().value(QStringLiteral("mHZelm")))
        about();
}

void Startfrm::mHWeb_Click()
{
    // The pointer goes back to the default before the web address is opened.
    SetDefaultPointer();
    svc::shell().openUrl(app::WebAddress);
}
