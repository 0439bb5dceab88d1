#include "frame/activity_window.h"

#include "app/activity_index.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "platform/controls/panels.h"
#include "platform/controls/pictures.h"
#include "platform/files/plain_number.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QAbstractButton>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace frame {

namespace {
// The top toolbar the activity windows pass on to one another.
QPointer<controls::Toolbar> &keptTopToolbar()
{
    static QPointer<controls::Toolbar> bar;
    return bar;
}
} // namespace

PanelPlace activityPanelPlace(double H, double W, double h, double w, double S, double T, double t, double d,
                              bool toolbarVisible)
{
    PanelPlace place{};
    if (toolbarVisible) {
        const float hh = float(H - h);
        const float s = float((double(hh) - S / 2) / 2);
        place.top = float((double(s) - T) / 2 + (T + t) + d);
    } else {
        place.top = float(float(H) / 2 - float(h) / 2 - 400);
    }
    place.left = float(float(W) / 2 - float(w) / 2 - 30);
    return place;
}

ActivityWindow::ActivityWindow(const WindowRow &row) : row_(row)
{
    setObjectName(row.name);
    for (int i = 0; i < row.colorSlots.size(); ++i)
        ColorIsDefault.append(0);
}

void ActivityWindow::setCommand(const QString &menuItem, std::function<void()> handler)
{
    commands_.insert(menuItem, std::move(handler));
}

void ActivityWindow::runCommand(const QString &menuItem)
{
    if (auto handler = commands_.value(menuItem)) {
        handler();
        return;
    }
    run(standardCommand(menuItem));
}

Command ActivityWindow::standardCommand(const QString &menuItem) const
{
    if (menuItem == HelpMenuItem)
        return Command::Help;
    for (const CommandItem &item : row_.commands)
        if (item.menuItem == menuItem)
            return item.command;
    return Command::None;
}

void ActivityWindow::run(Command command)
{
    switch (command) {
    case Command::None: break;
    case Command::PanelColor: ChoosePanelColor(0); break;
    case Command::Sound: ShowSoundSettings(); break;
    case Command::SoundStep: NavigateToActivity(app::button::SoundInformation); break;
    case Command::Help: ShowActivityHelp(); break;
    case Command::Exit: ExitActivityWindow(); break;
    }
}

// ---- controls -----------------------------------------------------------------------------

void ActivityWindow::createControls()
{
    setWindowTitle(row_.caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Every activity window shows the same icon, decoded once a run.
    const QIcon icon = controls::programIcon(QStringLiteral("ZelmAct.png"));
    if (!icon.isNull())
        setWindowIcon(icon);
    setKeyPreview(true);
    setDesignSizeTwips(row_.designSize.width(), row_.designSize.height());

    // The menus and the status bar kept from the last load come back as they were first built.
    if (!controls::restoreKeptMenus(this, menus))
        buildMenus();

    // The toolbars kept from the last load come back as they were first built. The top toolbar,
    // the same in every activity window, is one for all of them: a window takes it from the one
    // that had it last, once that one is closed.
    if (Toolbar1 && Toolbar1->parentWidget() != this)
        Toolbar1 = nullptr;
    if (!Toolbar1) {
        controls::Toolbar *spare = keptTopToolbar();
        auto *owner = spare ? qobject_cast<ActivityWindow *>(spare->parentWidget()) : nullptr;
        if (owner && owner != this && !owner->isLoaded()) {
            disconnect(spare, &controls::Toolbar::buttonClick, owner, nullptr);
            owner->Toolbar1 = nullptr;
            spare->moveToWindow(this);
            Toolbar1 = spare;
            connect(Toolbar1, &controls::Toolbar::buttonClick, this, &ActivityWindow::NavigateToActivity);
        }
    }
    if (Toolbar1)
        Toolbar1->restoreDesign();
    else
        buildTopToolbar();
    keptTopToolbar() = Toolbar1;

    if (Toolbar2)
        Toolbar2->restoreDesign();
    else
        buildSideToolbar();
    for (int i = 0; i < row_.side.size(); ++i)
        Toolbar2->setButtonEnabled(i + 1, row_.side.at(i).enabled);

    if (Toolbar3)
        Toolbar3->restoreDesign();
    else
        Toolbar3 = app::createRightToolbar(this);
    if (StatusBar1 && statusBar() == StatusBar1)
        StatusBar1->restoreDesign();
    else
        buildStatusBar();

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);
    wallpaperImage = new QLabel(surface);
    wallpaperImage->setObjectName(QStringLiteral("wallpaperImage"));
    wallpaperImage->setScaledContents(true);
    wallpaperImage->hide();
    mainPanel = new QFrame(surface);
    mainPanel->setObjectName(QStringLiteral("mainPanel"));
    mainPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    mainPanel->setLineWidth(2);
    mainPanel->resize(rt::twipsToPixels(row_.panelSize.width()), rt::twipsToPixels(row_.panelSize.height()));
    mainPanel->hide();
    {
        const controls::CaptionRoomLater measuredAtLoad;
        createContent(mainPanel);
    }
    elastic.capture(mainPanel, QSizeF(rt::twipsToPixels(row_.designSize.width()),
                                      rt::twipsToPixels(row_.designSize.height())));
    HelpContextID = row_.helpTopicAtLoad;
}

void ActivityWindow::buildFurnitureAhead()
{
    if (isLoaded())
        return;
    if (!controls::isKeptMenuBar(this, menus, menuWidget()))
        buildMenus();
    if (!Toolbar2)
        buildSideToolbar();
    if (!Toolbar3)
        Toolbar3 = app::createRightToolbar(this);
    if (!StatusBar1 || statusBar() != StatusBar1)
        buildStatusBar();
    // The top toolbar is one for all the activity windows, each taking it from the last: the first
    // window built ahead makes it, and the first one opened takes it from there.
    if (!keptTopToolbar()) {
        buildTopToolbar();
        keptTopToolbar() = Toolbar1;
    }
}

void ActivityWindow::buildTopToolbar()
{
    Toolbar1 = app::createTopToolbar(this);
    connect(Toolbar1, &controls::Toolbar::buttonClick, this, &ActivityWindow::NavigateToActivity);
}

void ActivityWindow::buildSideToolbar()
{
    Toolbar2 = new controls::Toolbar(QStringLiteral("Toolbar2"), this, controls::Align::Left);
    QList<controls::ToolButtonRow> side;
    for (int i = 0; i < row_.side.size(); ++i)
        side.append({QStringLiteral("S%1").arg(i + 1), QString(), row_.side.at(i).tip, row_.side.at(i).picture});
    Toolbar2->setButtons(side);
    connect(Toolbar2, &controls::Toolbar::buttonClick, this, &ActivityWindow::DispatchSideToolbar);
}

void ActivityWindow::buildStatusBar()
{
    StatusBar1 = app::createStatusBar(this);
    connect(StatusBar1, &controls::StatusBar::panelClick, this, &ActivityWindow::RestoreToolbars);
}

void ActivityWindow::buildMenus()
{
    QList<controls::MenuRow> bar = {{QStringLiteral("mO"), QStringLiteral("&Options"), row_.options}};
    bar += row_.menusAfterOptions;
    bar.append({HelpMenuItem, QStringLiteral("&Help")});
    menus = controls::buildKeptMenus(this, bar);
    for (auto it = menus.actions_.cbegin(); it != menus.actions_.cend(); ++it) {
        const QString name = it.key();
        if (!menus.menu(name) || name == HelpMenuItem)
            connect(it.value(), &QAction::triggered, this, [this, name] { runCommand(name); });
    }
    // The window's own commands name items of these menus: a look-up reports a name none has.
    for (auto it = commands_.cbegin(); it != commands_.cend(); ++it)
        menus.action(it.key());
    connectMenus();
}

void ActivityWindow::setStatus(const QString &text)
{
    if (StatusBar1)
        StatusBar1->setPanelText(1, text);
}

void ActivityWindow::setSideEnabled(int index, bool on)
{
    if (Toolbar2)
        Toolbar2->setButtonEnabled(index, on);
}

QList<QWidget *> ActivityWindow::colorPanels(int) const { return {mainPanel.data()}; }

// ---- load ---------------------------------------------------------------------------------

void ActivityWindow::formLoad() { PrepareActivityWindow(); }

void ActivityWindow::PrepareActivityWindow()
{
    prepareModes();
    elastic.setEnabled(Z.DisplayMode != zelm::SmallerDisplay);
    if (row_.clearsRequest)
        Z.RequestedActivity = 0;
    Startfrm &main = Startfrm::instance();
    moveTwips(main.twipsLeft(), main.twipsTop(), main.twipsWidth(), main.twipsHeight());
    applyBackground();
    // The main window, which this one is about to cover and then hide, is not drawn again while
    // this one loads (its menu bar once the menu that opened this window has closed), at the
    // load's own yields too: its repaint waits, and goes with it when it hides.
    const forms::RepaintHold mainWaits(&main);
    forms::doEvents();
    if (row_.disabledButtons)
        for (int index : row_.disabledButtons())
            Toolbar1->setButtonEnabled(index, false);
    ApplyToolbarStates();
    if (row_.showsStartText)
        setStatus(StartText);
    if (row_.panelColorAt == PanelColorAt::BeforeContent)
        LoadPanelColor();
    loadContent();
    if (!isLoaded())
        return;
    if (row_.panelColorAt == PanelColorAt::AfterContent)
        LoadPanelColor();
    // The side toolbars go back to their sides, wherever they had been docked.
    Toolbar2->setAlign(controls::Align::Left);
    Toolbar3->setAlign(controls::Align::Right);
    forms::doEvents();
    elastic.apply(QSizeF(size()));
    afterElasticResize();
    laidOutAtLoad_ = size();
}

bool ActivityWindow::wallpaperSet() const
{
    return Z.BackgroundSetting.typeId() == QMetaType::QString
           && Z.BackgroundSetting.toString().left(2).toUpper() == QLatin1String("WP");
}

void ActivityWindow::sizeWallpaper()
{
    if (!wallpaperImage)
        return;
    const Startfrm &main = Startfrm::instance();
    const QPoint origin = -clientOffset();
    wallpaperImage->setGeometry(origin.x(), origin.y(), rt::twipsToPixels(main.twipsWidth()),
                                rt::twipsToPixels(main.twipsHeight()));
    wallpaperImage->lower();
}

void ActivityWindow::applyBackground()
{
    if (wallpaperSet()) {
        // The whole setting names the picture; only a bare name in the program folder is loaded.
        const QString path = files::ProgramFolder::resolve(Z.BackgroundSetting.toString() + QStringLiteral(".jpg"));
        wallpaperImage->setPixmap(controls::sharedPicture(path));
        return;
    }
    rt::ColorNum color = 0;
    if (!Z.BackgroundSetting.isValid() || rt::colorFromVariant(Z.BackgroundSetting, &color))
        setBackColor(color);
    wallpaperImage->hide();
}

void ActivityWindow::ApplyToolbarStates()
{
    if (Z.TopToolbarState == zelm::TopToolbarRemoved) {
        Toolbar1->hide();
        StatusBar1->setPanelVisible(2, true);
    }
    if (Z.SideToolbarsState == zelm::SideToolbarsRemoved) {
        Toolbar2->hide();
        Toolbar3->hide();
        StatusBar1->setPanelVisible(3, true);
    }
}

// ---- activation, focus, resize ------------------------------------------------------------

void ActivityWindow::formActivate() { ActivateActivityWindow(); }

void ActivityWindow::ActivateActivityWindow()
{
    // The sound dialog's closing raises this activation before the Sound command resumes: the
    // window's own mode comes back first, so that the steps below read it.
    takeBackActivityMode();
    if (row_.hidesMainFirst)
        HideMainWindow();
    restoreTopLayout();
    placeAtActivation();
    activateContent();
    if (!isLoaded())
        return;
    if (row_.wallpaper == Wallpaper::Always || (row_.wallpaper == Wallpaper::WhenSet && wallpaperSet())) {
        sizeWallpaper();
        forms::doEvents();
        if (wallpaperImage)
            wallpaperImage->show();
    }
    if (mainPanel)
        mainPanel->show();
    if (row_.captionInStatus)
        setStatus(caption());
    if (row_.closesOnFailedLoad && Z.ActivityMode == zelm::LoadFailed) {
        Z.ActivityMode = 0;
        unload();
        return;
    }
    if (QAbstractButton *start = startButton()) {
        bool take = false;
        switch (row_.startFocus) {
        case StartFocus::None: break;
        case StartFocus::WhenEnabled: take = start->isEnabled(); break;
        case StartFocus::WhenVisible: take = !start->isHidden(); break;
        case StartFocus::WhenEnabledAndVisible: take = start->isEnabled() && !start->isHidden(); break;
        }
        if (take)
            start->setFocus();
    }
    SetDefaultPointer();
}

void ActivityWindow::changeEvent(QEvent *event)
{
    forms::Form::changeEvent(event);
    // The panel goes back to its place at every activation of the window, also where the
    // window becomes active again without an Activate: a box or the help window closed over it,
    // or a switch back from another program.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isLoaded() && isVisible()
        && forms::Runtime::activeForm() == this)
        placeAtActivation();
}

void ActivityWindow::formGotFocus() { HideMainWindow(); }

void ActivityWindow::HideMainWindow()
{
    if (!Startfrm::exists())
        return;
    Startfrm &main = Startfrm::instance();
    if (main.isVisible())
        main.hideForm();
}

void ActivityWindow::restoreTopLayout() { app::restoreTopToolbarLayout(Toolbar1); }

void ActivityWindow::RefreshTopToolbar()
{
    restoreTopLayout();
    forms::doEvents();
}

void ActivityWindow::formResize()
{
    // The first show confirms the size the load has just laid the window out at: the controls
    // are laid out once.
    const QSize atLoad = std::exchange(laidOutAtLoad_, QSize());
    if (atLoad == size())
        return;
    elastic.apply(QSizeF(size()));
    afterElasticResize();
}

// ---- unload -------------------------------------------------------------------------------

void ActivityWindow::formUnload(bool &)
{
    if (row_.askColorAt == AskColorAt::AtUnload && ColorChanged == 1) {
        AskSavePanelColor();
        ColorChanged = 0;
    }
    unloadContent();
    ReturnToMainWindow();
}

void ActivityWindow::resetWindowVariables()
{
    ColorChanged = 0;
    laidOutAtLoad_ = QSize();
}

void ActivityWindow::ReturnToMainWindow()
{
    Startfrm &main = Startfrm::instance();
    main.moveTwips(twipsLeft(), twipsTop());
    // The main window's activation, once this window has gone, handles the pending messages.
    main.showForm();
}

// ---- top toolbar --------------------------------------------------------------------------

void ActivityWindow::NavigateToActivity(int index)
{
    Z.RequestedActivity = qint16(index);
    if (index >= app::button::MainMenu && index <= app::button::DateFunction) {
        setStatus(QStringLiteral("Loading"));
        ExitActivityWindow();
    } else if (index == app::button::FamilyNameEntryScreen && row_.opensFamilyNames) {
        setStatus(QStringLiteral("Family Names Entry"));
        showFamilyNames();
        setStatus(caption());
    } else if (index == app::button::SoundInformation && row_.opensSoundInformation) {
        setStatus(QStringLiteral("Sound Information"));
        showSoundDialog();
        if (isLoaded())
            setStatus(caption());
    } else if (index == app::button::WebSite) {
        setStatus(QStringLiteral("Launching Web Site"));
        OpenWebSite();
        setStatus(caption());
    } else if (index == app::button::Help) {
        runCommand(HelpMenuItem);
    } else if (index == app::button::Exit) {
        ExitActivityWindow();
    }
}

void ActivityWindow::OpenWebSite() { svc::shell().openUrl(app::WebAddress); }

// ---- side toolbar, status panels, placement -------------------------------------------------

void ActivityWindow::DispatchSideToolbar(int index)
{
    if (index < 1 || index > row_.side.size())
        return;
    if (sideToolbarLocked()) {
        svc::sound().beep();
        return;
    }
    const SideButton &button = row_.side.at(index - 1);
    if (button.menuItem.isEmpty())
        run(button.command);
    else
        runCommand(button.menuItem);
}

void ActivityWindow::RestoreToolbars(int panel)
{
    // The panel keeps its left edge in the window while the toolbars come back around it.
    const double left = panelPosTwips().x();
    const QString text = StatusBar1->panelText(panel);
    if (text == app::RestoreTopText) {
        Z.TopToolbarState = zelm::ToolbarShown;
        app::showTopToolbar(Toolbar1);
        records::TopToolbarRecord.write(QString());
        StatusBar1->setPanelVisible(2, false);
    } else if (text == app::RestoreSideText) {
        Toolbar2->show();
        Toolbar3->show();
        Z.SideToolbarsState = zelm::ToolbarShown;
        records::SideToolbarsRecord.writeInteger(zelm::ToolbarShown);
        StatusBar1->setPanelVisible(3, false);
    }
    setPanelPosTwips(left, panelPosTwips().y());
    PlaceActivityPanel(false);
}

QPoint ActivityWindow::clientOffset() const
{
    // Where the surface that holds the panel lies in the client area below the menu bar.
    const QWidget *surface = centralWidget();
    if (!surface)
        return {};
    const int menuHeight = menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
    int x = 0, y = 0;
    if (Toolbar2 && !Toolbar2->isHidden())
        x += Toolbar2->sizeHint().width();
    if (Toolbar1 && !Toolbar1->isHidden())
        y += Toolbar1->height();
    Q_UNUSED(menuHeight);
    return {x, y};
}

QPointF ActivityWindow::panelPosTwips() const
{
    if (!mainPanel)
        return {};
    const QPoint p = mainPanel->pos() + clientOffset();
    return {rt::pixelsToTwips(p.x()), rt::pixelsToTwips(p.y())};
}

void ActivityWindow::setPanelPosTwips(double left, double top)
{
    if (!mainPanel)
        return;
    const QPoint offset = clientOffset();
    mainPanel->move(rt::twipsToPixels(left) - offset.x(), rt::twipsToPixels(top) - offset.y());
}

QSizeF ActivityWindow::panelSizeTwips() const
{
    return mainPanel ? QSizeF(rt::pixelsToTwips(mainPanel->width()), rt::pixelsToTwips(mainPanel->height())) : QSizeF();
}

void ActivityWindow::PlaceActivityPanel(bool atActivation)
{
    if (!mainPanel)
        return;
    const Startfrm &main = Startfrm::instance();
    const bool toolbarVisible = !Toolbar1->isHidden();
    if (!atActivation && !toolbarVisible)
        return;
    const QSizeF panel = panelSizeTwips();
    const PanelPlace place = activityPanelPlace(
        main.twipsHeight(), main.twipsWidth(), panel.height(), panel.width(), rt::pixelsToTwips(StatusBar1->sizeHint().height()),
        rt::pixelsToTwips(Toolbar1->height()), 0, row_.panelOffset, toolbarVisible);
    const QPointF now = panelPosTwips();
    setPanelPosTwips(atActivation ? place.left : now.x(), place.top);
}

// ---- panel colours ------------------------------------------------------------------------

void ActivityWindow::LoadPanelColor()
{
    for (int slot = 0; slot < row_.colorSlots.size(); ++slot) {
        const ColorSlot &s = row_.colorSlots.at(slot);
        records::Record record{};
        QString text;
        if (s.record && s.record(&record))
            text = rt::RTrim(record.readString());
        const QList<QWidget *> panels = colorPanels(slot);
        rt::ColorNum color = 0;
        bool failed = false;
        if (text == QLatin1String("Default"))
            color = defaultColor();
        else
            failed = !files::parseStoredColor(text, &color);
        for (int i = 0; i < panels.size(); ++i) {
            const rt::ColorNum fallback = s.fallback.value(i, KeepColor);
            if (!failed)
                controls::setBackColor(panels.at(i), color);
            else if (fallback != KeepColor)
                controls::setBackColor(panels.at(i), fallback);
        }
    }
}

void ActivityWindow::SavePanelColor()
{
    // A window with two records in one file writes both in one save of it: cut off anywhere, the
    // file holds the old colours or the new, never one of each.
    QList<QPair<records::Record, QList<files::RecordFile::Change>>> saves;
    for (int slot = 0; slot < row_.colorSlots.size(); ++slot) {
        const ColorSlot &s = row_.colorSlots.at(slot);
        const QList<QWidget *> panels = colorPanels(slot);
        const QString text = ColorIsDefault.value(slot) == 1
                                 ? QStringLiteral("Default")
                                 : QString::number(controls::backColor(panels.value(0)));
        records::Record record{};
        if (s.record && s.record(&record)) {
            auto same = std::find_if(saves.begin(), saves.end(), [&record](const auto &save) {
                return qstrcmp(save.first.file, record.file) == 0;
            });
            if (same == saves.end())
                saves.append({record, {record.change(text)}});
            else
                same->second << record.change(text);
        }
        ColorIsDefault[slot] = 0;
    }
    for (const auto &[record, changes] : std::as_const(saves))
        record.open().writeRecords(changes);
}

void ActivityWindow::AskSavePanelColor()
{
    const int answer = svc::dialogs().msgBox(row_.colorQuestion, svc::Question | svc::YesNo, QStringLiteral("Color Changes"));
    if (answer == svc::AnswerYes)
        SavePanelColor();
}

void ActivityWindow::ChoosePanelColor(int slot)
{
    const bool status = !row_.colorStatus.isEmpty();
    if (status)
        setStatus(row_.colorStatus);
    const int answer = askColorChoice(QStringLiteral("Panel Color"));
    const QList<QWidget *> panels = colorPanels(slot);
    auto apply = [&](rt::ColorNum color, qint16 isDefault) {
        if (refusesColor(color, slot)) {
            ShowColorConflict();
            return;
        }
        for (QWidget *panel : panels)
            controls::setBackColor(panel, color);
        ColorChanged = 1;
        if (slot < ColorIsDefault.size())
            ColorIsDefault[slot] = isDefault;
    };
    if (answer == svc::AnswerYes) {
        QColor chosen;
        if (svc::dialogs().chooseColor(rt::toQColor(controls::backColor(panels.value(0))), &chosen))
            apply(rt::fromQColor(chosen), 0);
    } else if (answer == svc::AnswerNo) {
        apply(defaultColor(), 1);
    }
    if (status && isLoaded())
        setStatus(caption());
}

// ---- pop-up, help, exit, sound --------------------------------------------------------------

void ActivityWindow::ShowOptionsPopup()
{
    QMenu *options = menus.menu(QStringLiteral("mO"));
    if (!options)
        return;
    beforeOptionsPopup(true);
    options->exec(QCursor::pos());
    if (isLoaded())
        afterOptionsPopup();
}

void ActivityWindow::formMouseUp(Qt::MouseButton button, const QPoint &)
{
    if (button == Qt::RightButton)
        ShowOptionsPopup();
}

bool ActivityWindow::onPanel(const QWidget *w) const
{
    return w && w->window() == this
           && (w == centralWidget() || w == mainPanel || mainPanel->isAncestorOf(w) || w == wallpaperImage);
}

bool ActivityWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isLoaded() || !mainPanel || event->type() != QEvent::MouseButtonRelease)
        return forms::Form::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    // A right-button release on the panel, anything in it, or the window's background opens the
    // Options menu; toolbars, the menu bar and the status bar carry none. (Its press took the
    // focus nowhere: the control kit holds that for every window.)
    QWidget *w = qobject_cast<QWidget *>(watched);
    if (mouse->button() == Qt::RightButton && onPanel(w)) {
        // A control the window leaves out would pass the release on to its parents unused:
        // the control that took the press (the release's receiver) and the control under the
        // pointer decide, and nothing hears the release.
        const QWidget *under = childAt(mapFromGlobal(mouse->globalPosition().toPoint()));
        if (leftOutOfPopup(this, w, row_.popupExclusions)
            || (under && leftOutOfPopup(this, under, row_.popupExclusions)))
            return true;
        ShowOptionsPopup();
        return true;
    }
    return forms::Form::eventFilter(watched, event);
}

int ActivityWindow::helpContext() const { return row_.helpTopic ? row_.helpTopic() : row_.helpTopicAtLoad; }

void ActivityWindow::ShowActivityHelp()
{
    svc::help().show(app::HelpFile, helpContext());
}

void ActivityWindow::formKeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F1) {
        if (row_.helpTopic || helpContext() != row_.helpTopicAtLoad)
            HelpContextID = helpContext();
        svc::help().show(app::HelpFile, HelpContextID);
    }
    if (row_.keyShowsCaption)
        setStatus(caption());
}

void ActivityWindow::ExitActivityWindow()
{
    if (row_.askColorAt == AskColorAt::AtExit && ColorChanged == 1)
        AskSavePanelColor();
    beforeExitUnload();
    unload();
    afterExitUnload();
}

void ActivityWindow::showSoundDialog()
{
    // The dialog uses ActivityMode for its own trials; the window gets its value back.
    modeBehindSoundDialog_ = Z.ActivityMode;
    Z.ActivityMode = 0;
    if (auto dialog = Startfrm::launcher(QStringLiteral("mUSd")))
        dialog();
    takeBackActivityMode();
}

void ActivityWindow::takeBackActivityMode()
{
    if (modeBehindSoundDialog_)
        Z.ActivityMode = *std::exchange(modeBehindSoundDialog_, std::nullopt);
}

void ActivityWindow::ShowSoundSettings()
{
    if (row_.soundShowsStatus)
        setStatus(QStringLiteral("Sound Information"));
    showSoundDialog();
    if (row_.soundShowsStatus && isLoaded())
        setStatus(caption());
}

} // namespace frame
