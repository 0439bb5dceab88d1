// The ordering window: its controls, load, activation and unload, keys and mice, and the binding
// of the round and the timer to them. The report and the hall of fame are in
// ordering_window_report.cpp, the pictures and the gallery in ordering_window_pictures.cpp.
#include "activities/arrange/ordering_window.h"
#include "platform/controls/pictures.h"

#include "activities/arrange/ordering_deal.h"
#include "activities/arrange/ordering_pictures.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

using arrange::PictureArea;
using arrange::SlotMark;
using controls::CommandButton;
using controls::Panel3D;
using controls::PercentBar;

namespace {

// Slot background for every list other than the presidents'.
constexpr rt::ColorNum PaleYellow = 0x80FFFF;
using rt::CR;

// Design places (twips).
constexpr int SlotTop = 60;
// The 610-twip pitch against 560-twip slots leaves a 50-twip gap; eight rows end at 60 + 7 * 610 +
// 560 = 4890 twips, inside the 5400-twip region.
constexpr int SlotPitch = 610;
constexpr int SlotHeight = 560;
constexpr int RegionTop = 90;
constexpr int RegionHeight = 5400;
constexpr int BarTop = 5560;
constexpr int BarHeight = 1680;
// Both placements end at 6900 twips (2000 + 4900 and 3940 + 2960), so turning the picture on moves
// only the left edge, making room for the picture area that starts at 2080.
constexpr int NameLeftOff = 2000, NameWidthOff = 4900;
constexpr int NameLeftOn = 3940, NameWidthOn = 2960;
// The current-name panel shows a name in one size and the directions in another.
constexpr double NamePoints = 16, DirectionsPoints = 10;
const QString Directions = QStringLiteral("A name will appear in this Panel.\rSelect correct location by Button or Panel to move\rName(s) to that location");

// & marks each button's key: slots 1 to 9 take their digit, slot 10 takes 0, and slots 11 to 16
// take Q, W, E, R, T and Y.
const char *const SlotCaptions[16] = {"&1st", "&2nd", "&3rd", "&4th", "&5th", "&6th", "&7th", "&8th",
                                      "&9th", "1&0", "11th &Q", "12th &W", "13th &E", "14th &R", "15th &T", "16th &Y"};

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    // Plain text keeps names and details from being read as rich text.
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

Form5::Form5() : frame::ActivityWindow(windowRow())
{
    // mOChk and mOCon both go to Command4_Click, which decides from the round's state whether to
    // check or continue; mOBP is bound to nothing.
    setCommand(QStringLiteral("mOS"), [this] { Command2_Click(); });
    setCommand(QStringLiteral("mOChk"), [this] { Command4_Click(); });
    setCommand(QStringLiteral("mOCon"), [this] { Command4_Click(); });
    setCommand(QStringLiteral("mORep"), [this] { mORep_Click(); });
    setCommand(QStringLiteral("mOT"), [this] { mOT_Click(); });
    setCommand(QStringLiteral("mOGAll"), [this] { mOGAll_Click(); });
    setCommand(QStringLiteral("mOGOne"), [this] { mOGOne_Click(); });
    setCommand(QStringLiteral("mOP"), [this] { mOP_Click(); });
    setCommand(QStringLiteral("mOV"), [this] { mOV_Click(); });
    setCommand(QStringLiteral("mOBP"), [] {});
}

// ---- controls -----------------------------------------------------------------------------

void Form5::connectMenus()
{
    QMenu *options = menus.menu(QStringLiteral("mO"));
    if (options)
        connect(options, &QMenu::aboutToShow, this, [this] { HideIntroPicture(); });
}

void Form5::createContent(QFrame *panel)
{
    // Panel3D12 is kept as the parent that later placing and colouring refer to, so it is set
    // before the parts are built.
    Panel3D12 = panel;
    createSlots(panel);
    createBottomBar(panel);
    createPictures(panel);
    createReport(panel);
    Label3 = plainLabel(QStringLiteral("Label3"), panel);
    Label3->hide();
    // The timer is created stopped; Command2_Click starts it with a one-second interval when Timer
    // On is chosen.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Form5::createSlots(QFrame *panel)
{
    Panel3D11 = new Panel3D(QStringLiteral("Panel3D11"), panel);
    controls::setGeometryTwips(Panel3D11, 90, RegionTop, 3660, RegionHeight);
    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), panel);
    controls::setGeometryTwips(Panel3D5, 3810, RegionTop, 2340, RegionHeight);
    Panel3D10 = new Panel3D(QStringLiteral("Panel3D10"), panel);
    controls::setGeometryTwips(Panel3D10, 6210, RegionTop, 3660, RegionHeight);
    Label1 = plainLabel(QStringLiteral("Label1"), Panel3D5);
    controls::setGeometryTwips(Label1, 30, 30, 2280, RegionHeight - 60);
    Label1->setAutoFillBackground(true);
    // Slots 0 to 7 go in the left column and 8 to 15 in the right, in row i % 8. Their buttons sit
    // in the middle panel at x 75 or 1185, and both the name panel and the button call
    // slotClick(i).
    for (int i = 0; i < 16; ++i) {
        QWidget *column = i < 8 ? Panel3D11.data() : Panel3D10.data();
        const int row = i % 8;
        Panel3D1[i] = new Panel3D(controls::indexedName("Panel3D1", i), column);
        controls::setGeometryTwips(Panel3D1[i], 60, SlotTop + row * SlotPitch, 3540, SlotHeight);
        Panel3D1[i]->setBevel(controls::Bevel::Inset);
        connect(Panel3D1[i], &Panel3D::clicked, this, [this, i] { slotClick(i); });
        Command3D1[i] = new CommandButton(controls::indexedName("Command3D1", i), QString::fromLatin1(SlotCaptions[i]), Panel3D5);
        controls::setGeometryTwips(Command3D1[i], i < 8 ? 75 : 1185, SlotTop + row * SlotPitch, 1080, SlotHeight);
        controls::setFontSize(Command3D1[i], 9, true);
        connect(Command3D1[i], &QAbstractButton::clicked, this, [this, i] { slotClick(i); });
    }
    // Lies under slot 16's panel in the eighth right-hand row, without a bevel and in the window's
    // colour (see colorPanels), so it shows wherever slot 16 is hidden for a shorter list.
    Panel3D21 = new Panel3D(QStringLiteral("Panel3D21"), Panel3D10);
    controls::setGeometryTwips(Panel3D21, 60, SlotTop + 7 * SlotPitch, 3540, SlotHeight);
    Panel3D21->setBevel(controls::Bevel::None);
    Panel3D21->lower();
    Command7 = new CommandButton(QStringLiteral("Command7"), QStringLiteral("&View Presidents"), Panel3D5);
    controls::setGeometryTwips(Command7, 180, 4930, 1980, 400);
    // Hidden until endOfRound shows it after a completed presidents' round with pictures on.
    Command7->hide();
    connect(Command7, &QAbstractButton::clicked, this, [this] { Command7_Click(); });
}

void Form5::createBottomBar(QFrame *panel)
{
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), panel);
    controls::setGeometryTwips(Panel3D2, 90, BarTop, 9780, BarHeight);

    Panel3D9 = new Panel3D(QStringLiteral("Panel3D9"), Panel3D2);
    controls::setGeometryTwips(Panel3D9, 45, 45, 1900, 1590);
    Frame1 = new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral("&Timer"), Panel3D9);
    controls::setGeometryTwips(Frame1, 60, 30, 1780, 1530);
    Option3D1[0] = new controls::OptionButton(controls::indexedName("Option3D1", 0), QStringLiteral("Off"), Frame1);
    Option3D1[1] = new controls::OptionButton(controls::indexedName("Option3D1", 1), QStringLiteral("On"), Frame1);
    for (int k = 0; k < 2; ++k) {
        controls::setGeometryTwips(Option3D1[k], 150 + k * 780, 330, 720, 300);
        connect(Option3D1[k], &QAbstractButton::clicked, this, [this, k] { Option3D1_Click(k); });
    }
    // The time display label lies over the bar and lets mouse events through to it.
    Panel3D4 = new PercentBar(QStringLiteral("Panel3D4"), Frame1, false);
    controls::setGeometryTwips(Panel3D4, 120, 760, 1540, 660);
    Label8 = plainLabel(QStringLiteral("Label8"), Panel3D4);
    controls::setGeometryTwips(Label8, 15, 15, 1510, 630);
    Label8->setAlignment(Qt::AlignCenter);
    controls::setFontSize(Label8, 14, true);
    Label8->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The clock runs while its frame is disabled for the round: it reads as live.
    controls::keepLiveLook(Panel3D4);
    controls::keepLiveLook(Label8);
    // The clock bar stays hidden until Timer On is chosen.
    Panel3D4->hide();

    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), Panel3D2, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D3, NameLeftOff, 45, NameWidthOff, 1590);
    Panel3D3->setBevel(controls::Bevel::Inset);
    Panel3D3->setMargin(4);
    // The window opens on the directions, in their size.
    controls::setFontSize(Panel3D3, DirectionsPoints, false);
    Panel3D18 = new Panel3D(QStringLiteral("Panel3D18"), Panel3D3);
    Panel3D19 = new Panel3D(QStringLiteral("Panel3D19"), Panel3D3);
    Panel3D20 = new Panel3D(QStringLiteral("Panel3D20"), Panel3D3);
    const std::array<Panel3D *, 3> counters = {Panel3D18, Panel3D19, Panel3D20};
    // These are the same three colours markSlot uses for correct, wrong and blank marks, in that
    // order.
    const rt::ColorNum counterColors[3] = {rt::QBColor(9), rt::QBColor(12), rt::QBColor(13)};
    for (int k = 0; k < 3; ++k) {
        // Below two lines of a 16-point name: a long name wraps and must not run into them.
        controls::setGeometryTwips(counters[k], 90, 850 + k * 240, NameWidthOff - 180, 240);
        counters[k]->setBevel(controls::Bevel::None);
        counters[k]->setForeColor(counterColors[k]);
        controls::setFontSize(counters[k], 9, true);
    }

    Panel3D8 = new Panel3D(QStringLiteral("Panel3D8"), Panel3D2);
    controls::setGeometryTwips(Panel3D8, 6950, 45, 1400, 1590);
    Command4 = new CommandButton(QStringLiteral("Command4"), QStringLiteral("&Check"), Panel3D8);
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("Perf &Rep"), Panel3D8);
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), Panel3D8);
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("E&xit"), Panel3D8);
    // Check and Perf Rep share one place; endOfRound and the time-out path hide Check and show
    // Perf Rep, and Start reverses that.
    controls::setGeometryTwips(Command4, 60, 50, 1280, 370);
    controls::setGeometryTwips(Command1, 60, 50, 1280, 370);
    controls::setGeometryTwips(Command2, 60, 450, 1280, 370);
    controls::setGeometryTwips(Command3, 60, 850, 1280, 370);
    for (QWidget *b : {(QWidget *)Command4, (QWidget *)Command1, (QWidget *)Command2, (QWidget *)Command3})
        controls::setFontSize(b, 9, true);
    // Check is enabled only by Start.
    Command4->setEnabled(false);
    Command1->hide();
    connect(Command4, &QAbstractButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { runCommand(QStringLiteral("mOE")); });
    // Exit is watched for focus so that a window whose list failed to load can close itself (see
    // eventFilter).
    Command3->installEventFilter(this);
    // Enter starts a round and Escape exits, except while the intro picture is shown (see
    // formKeyDown).
    setDefaultButton(Command2);
    setCancelButton(Command3);
    setTabOrder(Command2, Command3);
    // Shown only for the presidents' list by loadContent.
    Check3D1 = new controls::CheckButton(QStringLiteral("Check3D1"), QStringLiteral("&Picture On"), Panel3D8);
    controls::setGeometryTwips(Check3D1, 90, 1260, 1280, 300);
    Check3D1->hide();
    connect(Check3D1, &QAbstractButton::clicked, this, [this] { Check3D1_Click(); });

    Panel3D13 = new Panel3D(QStringLiteral("Panel3D13"), Panel3D2, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D13, 8400, 45, 1335, 1590);
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    controls::setFontSize(Panel3D13, 9, true);
    Panel3D14 = new Panel3D(QStringLiteral("Panel3D14"), Panel3D13);
    controls::setGeometryTwips(Panel3D14, 60, 330, 1215, 400);
    Panel3D14->setBevel(controls::Bevel::Inset);
    controls::setFontSize(Panel3D14, 11, true);
    Panel3D15 = new Panel3D(QStringLiteral("Panel3D15"), Panel3D13);
    controls::setGeometryTwips(Panel3D15, 60, 800, 1215, 290);
    Panel3D15->setBevel(controls::Bevel::None);
    Panel3D15->setCaption(QStringLiteral("Accuracy"));
    controls::setFontSize(Panel3D15, 9, true);
    Panel3D16 = new PercentBar(QStringLiteral("Panel3D16"), Panel3D13, true);
    controls::setGeometryTwips(Panel3D16, 60, 1120, 1215, 400);
}

void Form5::createPictures(QFrame *panel)
{
    Panel3D22 = new Panel3D(QStringLiteral("Panel3D22"), panel, Qt::AlignHCenter | Qt::AlignTop);
    Panel3D22->hide();
    controls::setFontSize(Panel3D22, 8, true);
    // Image1 is watched so that mouse releases on it can show or close the picture (see
    // eventFilter).
    Image1 = new controls::PictureLabel(QStringLiteral("Image1"), Panel3D22);
    Image1->installEventFilter(this);

    Panel3D24 = new Panel3D(QStringLiteral("Panel3D24"), panel, Qt::AlignHCenter | Qt::AlignTop);
    // Normally occupies the picture area beside the name panel; for the gallery,
    // afterElasticResize stretches it over the whole panel.
    controls::setGeometryTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
    Panel3D24->hide();
    controls::setFontSize(Panel3D24, 8, false);
    // Each president's thumbnail and caption is watched so that a left click opens that
    // president's picture.
    for (int i = 0; i < 16; ++i) {
        Image3[i] = plainLabel(controls::indexedName("Image3", i), Panel3D24);
        Image3[i]->hide();
        Image3[i]->installEventFilter(this);
        Label2[i] = plainLabel(controls::indexedName("Label2", i), Panel3D24);
        Label2[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Label2[i]->setWordWrap(true);
        controls::setFontSize(Label2[i], 8, true);
        controls::setGeometryTwips(Label2[i], 0, 0, 2700, 520);
        Label2[i]->hide();
        Label2[i]->installEventFilter(this);
    }
    Panel3D25 = new Panel3D(QStringLiteral("Panel3D25"), Panel3D24);
    Panel3D25->hide();
    Command10 = new CommandButton(QStringLiteral("Command10"), QStringLiteral("&First"), Panel3D24);
    Command6 = new CommandButton(QStringLiteral("Command6"), QStringLiteral("&Close"), Panel3D24);
    // These lie far below the picture area's 1590-twip height, so they can be seen only when the
    // panel is stretched over the whole window.
    controls::setGeometryTwips(Command10, 3000, 6600, 1700, 420);
    controls::setGeometryTwips(Command6, 5260, 6600, 1700, 420);
    Command6->setEnabled(false);
    Command10->hide();
    Command6->hide();
    connect(Command10, &QAbstractButton::clicked, this, [this] { Command10_Click(); });
    connect(Command6, &QAbstractButton::clicked, this, [this] { Command6_Click(); });
}

void Form5::createReport(QFrame *panel)
{
    Panel3D17 = new Panel3D(QStringLiteral("Panel3D17"), panel, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D17, 900, 400, 8160, 4800);
    Panel3D17->setCaption(QStringLiteral("Performance Report"));
    controls::setFontSize(Panel3D17, 11, true);
    Panel3D17->hide();
    Grid1 = new controls::Grid(QStringLiteral("Grid1"), Panel3D17, 5);
    controls::setGeometryTwips(Grid1, 150, 420, 7860, 3600);
    // The rows keep the grid's own size, not the panel's title size: with the title's, the titles
    // took the Time column's room and "Timer Not Used" was cut short.
    controls::setFontSize(Grid1, 9, false);
    Command5 = new CommandButton(QStringLiteral("Command5"), QStringLiteral("&Close"), Panel3D17);
    Command8 = new CommandButton(QStringLiteral("Command8"), QStringLiteral("&View Hall of Fame"), Panel3D17);
    Command9 = new CommandButton(QStringLiteral("Command9"), QStringLiteral("&Delete All Entries"), Panel3D17);
    controls::setGeometryTwips(Command9, 300, 4170, 2400, 420);
    controls::setGeometryTwips(Command5, 3000, 4170, 1500, 420);
    controls::setGeometryTwips(Command8, 4800, 4170, 2400, 420);
    Command9->hide();
    connect(Command5, &QAbstractButton::clicked, this, [this] { Command5_Click(); });
    connect(Command8, &QAbstractButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QAbstractButton::clicked, this, [this] { Command9_Click(); });
}

void Form5::placeScaledTwips(QWidget *w, double l, double t, double wd, double h) const
{
    // Places that change while the window is open follow the elastic resize's present scale.
    const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    w->setGeometry(rt::twipsToPixels(l * sx), rt::twipsToPixels(t * sy), rt::twipsToPixels(wd * sx),
                   rt::twipsToPixels(h * sy));
}

void Form5::afterElasticResize()
{
    // The resize puts every control back at its designed place; those that move go where they stand.
    if (!Panel3D12 || !Panel3D3)
        return;
    // The name panel is narrowed only when the picture is on in the presidents' list.
    placeNamePanel(PictureSwitch == 1 && Z.ActivityMode == zelm::PresidentsList);
    placeIntroPicture();
    placeGallery();
    // In the gallery the page follows Command10's caption: "&Second" shows rows 0 to 5, "&Last"
    // rows 6 to 11, and any other caption rows 12 to ListSize() - 1.
    if (PictureViewState == 50) {
        Panel3D24->setGeometry(0, 0, Panel3D12->width(), Panel3D12->height());
        const QString page = Command10->text();
        showGalleryPage(page == QLatin1String("&Second") ? 0 : page == QLatin1String("&Last") ? 6 : 12,
                        page == QLatin1String("&Second") ? 5 : page == QLatin1String("&Last") ? 11 : ListSize() - 1);
    } else if (PictureSwitch == 1 && Z.ActivityMode == zelm::PresidentsList) {
        placeScaledTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
        // The president's picture is refitted only while no round has been completed.
        if (PresidentsCompleted == 0)
            FitPresidentPicture();
    }
}

void Form5::placeNamePanel(bool pictureOn)
{
    placeScaledTwips(Panel3D3, pictureOn ? NameLeftOn : NameLeftOff, 45, pictureOn ? NameWidthOn : NameWidthOff, 1590);
    // The counters keep 180 twips less than the name panel, as createBottomBar gives them.
    for (Panel3D *p : {Panel3D18.data(), Panel3D19.data(), Panel3D20.data()})
        p->resize(Panel3D3->width() - rt::twipsToPixels(180), p->height());
    // The width has changed, so the directions' size is recomputed.
    fitOrderDirections();
}

QList<QWidget *> Form5::colorPanels(int) const { return {Panel3D12.data(), Label1.data(), Panel3D21.data()}; }

QAbstractButton *Form5::startButton() const { return Command2; }

// ---- load, activation, unload ---------------------------------------------------------------

void Form5::ResetFormState()
{
    round.reset();
    list = {};
    clock.reset();
    report.clear();
    fame.clear();
    newPresident = {};
    NewPresidentTermYear.clear();
    IntroPictureStem.clear();
    IntroPictureCaption.clear();
    TimerEntry.clear();
    TimeText.clear();
    // 23 slots for the button captions saved at Start; only the first ListSize() are written.
    SavedSlotCaptions = QStringList(23);
    GalleryTops.fill(0);
    GalleryLefts.fill(0);
    AllNamesDisplayed = 0;
    AttemptNumber = 0;
    TimerOption = 0;
    TimedOut = 0;
    RoundRecorded = 0;
    PresidentsCompleted = 0;
    MarksShown = 0;
    NamePanelColor = 0;
    PictureSwitch = 0;
    PictureSwitchPending = 0;
    PictureViewState = 0;
    presidentPicturesWanted = 0;
    presidentPicturesRead = 0;
    presidentPicturesMeanwhile = false;
    ColorChanged = 0;
    Z.ShowMode = zelm::PlainPopupLayout;
}

void Form5::resetWindowVariables()
{
    // The window's own state is cleared before the base class's.
    ResetFormState();
    frame::ActivityWindow::resetWindowVariables();
}

void Form5::ReadNewPresident()
{
    QByteArray bytes;
    arrange::NamePair read;
    // newPresident changes only when the file is both read and parsed; otherwise it keeps its
    // previous value.
    if (arrange::readListFile(arrange::NewPresidentFile, &bytes) && arrange::parseNewPresident(bytes, &read))
        newPresident = read;
}

void Form5::loadContent()
{
    Z.PicturesOff = zelm::PicturesOn;
    ResetFormState();
    svc::random().reseed();
    for (auto &p : Panel3D1)
        controls::setFontSize(p, 11, false);
    // The window opens with the timer Off; TimerOption is the option index plus one, so 1 means
    // Off and 2 means On.
    checkTimerOption(0);
    TimerOption = 1;
    stopTimer();
    ShowResultCounters(false);
    const int mode = Z.ActivityMode;
    if (mode == zelm::PresidentsList) {
        frame::setPanelColor(Panel3D12, rt::QBColor(3));
        for (auto &p : Panel3D1)
            controls::setBackColor(p, rt::QBColor(11));
        ReadNewPresident();
        LoadPresidentPictures();
        chooseIntroPicture();
        Check3D1->show();
        SetPictureSwitch(1);
        setPictureCheck(false);
        setPictureCheck(true);
    } else {
        // Lists other than the presidents' disable toolbar button 2 and hide the picture menus
        // below.
        Toolbar2->setButtonEnabled(2, false);
        if (mode == zelm::BookOfMormonList)
            frame::setPanelColor(Panel3D12, rt::QBColor(3));
        for (auto &p : Panel3D1)
            controls::setBackColor(p, PaleYellow);
        if (mode == zelm::BookOfMormonList || mode == zelm::NewTestamentList) {
            const QString icon = files::ProgramFolder::resolve(
                mode == zelm::BookOfMormonList ? QStringLiteral("Book01b.ico") : QStringLiteral("Book02.Ico"));
            // The icon is set only when the file is found in the program folder.
            if (!icon.isEmpty())
                setWindowIcon(controls::sharedIcon(icon));
            chooseIntroPicture();
        }
        menus.setVisible(QStringLiteral("mOV"), false);
        menus.setVisible(QStringLiteral("mOP"), false);
    }
    SizeIntroPicture();
    AttemptNumber = 0;
    AllNamesDisplayed = 0;
    menus.setChecked(QStringLiteral("mOGOne"), true);
    ShowOrderDirections();
    // These copy the panel colour only after the branches above have set it.
    frame::setPanelColor(Label1, frame::panelColor(Panel3D12));
    frame::setPanelColor(Panel3D21, frame::panelColor(Panel3D12));
}

void Form5::placeAtActivation()
{
    frame::ActivityWindow::placeAtActivation();
    // Then the panel is centred on the window itself.
    const QSizeF size = panelSizeTwips();
    // Example: a window 12000 twips high with a 7300-twip panel gives a top of 6000 - 3650 - 300 =
    // 2050. Negative values are clamped to 0, so a small window keeps the panel at its edge.
    const double top = twipsHeight() / 2 - size.height() / 2 - 300;
    const double left = twipsWidth() / 2 - size.width() / 2 - 30;
    setPanelPosTwips(qMax(0.0, left), qMax(0.0, top));
}

void Form5::activateContent()
{
    placeGallery();
    if (isLoaded() && Panel3D12)
        fame.load(Z.ActivityMode);
    if (isLoaded())
        readPresidentPicturesMeanwhile();
}

void Form5::unloadContent()
{
    if (Panel3D24 && PictureViewState == 50)
        Panel3D24->hide();
    if (Panel3D22 && !Panel3D22->isHidden())
        HideIntroPicture();
    stopTimer();
    // The mode is cleared so that nothing else sees this activity as running once the window is
    // gone.
    Z.ActivityMode = 0;
    Z.PicturesOff = zelm::NoPictureWindow;
}

// ---- keys and mice --------------------------------------------------------------------------

void Form5::formKeyDown(int &key, Qt::KeyboardModifiers mods)
{
    // The base class sees the key first; key = 0 marks it as handled here.
    frame::ActivityWindow::formKeyDown(key, mods);
    if (key == Qt::Key_F2) {
        ShowCurrentPicture();
        key = 0;
    } else if (key == Qt::Key_Escape && Panel3D22 && !Panel3D22->isHidden() && focusWidget() == Command2) {
        Panel3D22->hide();
        setCancelButton(Command3);
        key = 0;
    }
}

bool Form5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == Command3 && Z.ActivityMode == zelm::LoadFailed) {
        // The window could not load its list: it closes as soon as Exit takes the focus.
        QTimer::singleShot(0, this, [this] {
            if (isLoaded() && Z.ActivityMode == zelm::LoadFailed)
                unload();
        });
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // On the intro picture, a right release shows the current picture and a left release
        // closes it; both are consumed.
        if (watched == Image1) {
            if (mouse->button() == Qt::RightButton) {
                ShowCurrentPicture();
                return true;
            }
            if (mouse->button() == Qt::LeftButton) {
                Panel3D22->hide();
                setCancelButton(Command3);
                return true;
            }
        }
        // A left release on any president's thumbnail or caption opens that row's picture.
        if (mouse->button() == Qt::LeftButton) {
            for (int i = 0; i < 16; ++i) {
                if (watched == Image3[i] || watched == Label2[i]) {
                    ShowPresidentPicture(i);
                    return true;
                }
            }
        }
    }
    return frame::ActivityWindow::eventFilter(watched, event);
}

// ---- Start ----------------------------------------------------------------------------------

void Form5::setCheckEnabled(bool on)
{
    // The button, the menu entry and toolbar button 3 are always switched together.
    Command4->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOChk"), on);
    Toolbar2->setButtonEnabled(3, on);
}

void Form5::setStartEnabled(bool on)
{
    Command2->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOS"), on);
    // The name-grouping menu is locked with Start, so the grouping cannot change during a round.
    menus.setEnabled(QStringLiteral("mOG"), on);
}

void Form5::FocusStartButton()
{
    if (Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus();
}

void Form5::Command2_Click()
{
    // Also guards the menu command and the default button, which can arrive while Start is
    // disabled or after a failed load.
    if (!Command2->isEnabled() || Z.ActivityMode == zelm::LoadFailed)
        return;
    if (!Panel3D22->isHidden())
        HideIntroPicture();
    ShowPerformanceReport();
    setStartEnabled(false);
    setCheckEnabled(true);
    if (!Command7->isHidden()) {
        Command7->hide();
        menus.setEnabled(QStringLiteral("mOV"), false);
    }
    PresidentsCompleted = 0;
    RoundRecorded = 0;
    // Each Start counts as a new attempt, whether or not it is later recorded.
    AttemptNumber = qint16(AttemptNumber + 1);
    Command1->hide();
    menus.setEnabled(QStringLiteral("mORep"), false);
    Command4->show();
    if (!Panel3D17->isHidden())
        Command5_Click();
    Command7->setEnabled(true);
    Panel3D16->setFillPercent(0);
    TimedOut = 0;
    clock.reset();
    Command4->setText(QStringLiteral("&Check"));
    // All 16 buttons get their captions and colours back, whatever the list's size, because a
    // check overwrites them with marks.
    for (int k = 0; k < 16; ++k) {
        Command3D1[k]->setProperty("marked", 0);
        controls::setForeColor(Command3D1[k], 0);
        Command3D1[k]->setText(QString::fromLatin1(SlotCaptions[k]));
        Panel3D1[k]->setCaption(QString());
    }
    ShowResultCounters(false);
    Panel3D13->setCaption(QStringLiteral("# Moves"));
    Panel3D14->setCaption(QString());

    if (TimerOption == 2) {
        Label8->clear();
        Panel3D3->setCaption(QString());
        Panel3D4->setFillPercent(0);
        // The prompt offers the last entry only when its number is above 9; otherwise it offers
        // "0".
        TimerEntry = arrange::timerPromptDefault(TimerEntry);
        QString answer;
        const bool given = svc::dialogs().inputBox(arrange::TimerPromptText, arrange::TimerPromptTitle, TimerEntry, &answer);
        // The window may have been closed while the dialog was open; nothing more is touched then.
        if (!isLoaded())
            return;
        if (given)
            TimerEntry = answer;
        // Cancel or an empty answer cancels the start. "45" counts down from 45 seconds and "5"
        // counts up from 0:00.
        if (!clock.setFromAnswer(given ? std::optional<QString>(answer) : std::nullopt)) {
            cancelStart();
            return;
        }
        // A count-down starts with a full bar.
        if (clock.countsDown())
            Panel3D4->setFillPercent(100);
    }

    // The new president is read again before the list is built, so the list includes the latest
    // one.
    ReadNewPresident();
    if (!arrange::LoadOrderedList(Z.ActivityMode, newPresident, &list)) {
        loadFailed();
        return;
    }
    const int n = list.size();
    if (Z.ActivityMode == zelm::PresidentsList) {
        // Each thumbnail caption is the name, a line break and the details; rows past the list's
        // end are blanked.
        for (int i = 0; i < 16; ++i) {
            const QString name = i < n ? list.names.at(i) : QString();
            const QString details = i < n ? list.details.value(i) : QString();
            Label2[i]->setText(name + QLatin1Char('\n') + details);
        }
    }
    // Slot 16 is shown and usable only for a list of exactly 16 names.
    Command3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setEnabled(n == 16);
    Command3D1[15]->setEnabled(n == 16);
    const QList<int> dealt = arrange::DealNames(n, {[] { svc::random().reseed(); }, [] { return svc::random().next(); }});
    for (int k = 0; k < n; ++k) {
        // The captions are saved before a check overwrites them; continueStep restores them from
        // here.
        SavedSlotCaptions[k] = Command3D1[k]->text();
        Panel3D1[k]->setEnabled(true);
        Panel3D1[k]->setForeColor(0);
        Command3D1[k]->setEnabled(true);
    }
    // With all names displayed, every name starts in a slot and the hand is empty.
    round.start(list.names, dealt, AllNamesDisplayed == 1);
    setCheckEnabled(true);
    NamePanelColor = 0;
    SetNamePanelColor();
    setNamePanelFont(NamePoints, true);
    showHand();
    if (Z.ActivityMode == zelm::PresidentsList && PictureSwitch == 1)
        FitPresidentPicture();
    // The timer frame and its menu stay locked during the round; endOfRound, cancelStart and the
    // time-out path unlock them.
    Frame1->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOT"), false);
    if (TimerOption == 2) {
        Panel3D4->show();
        Timer1->start(1000);
    } else {
        stopTimer();
    }
    Command4->setFocus();
    // round.start has already put every name in its slot, so each slot must be drawn.
    if (AllNamesDisplayed == 1)
        for (int s = 1; s <= n; ++s)
            showSlotName(s);
}

void Form5::cancelStart()
{
    // Cancelling returns the window to Timer Off with Start enabled and Check disabled.
    clock.reset();
    checkTimerOption(0);
    Option3D1_Click(0);
    setCheckEnabled(false);
    setStartEnabled(true);
    Frame1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOT"), true);
    Command2->setFocus();
}

void Form5::loadFailed()
{
    ShowLoadingError();
    Z.ActivityMode = zelm::LoadFailed;
    // Nothing of a list that could not be read can be checked or recorded.
    setStartEnabled(false);
    setCheckEnabled(false);
    stopTimer();
    if (isLoaded())
        Command3->setFocus();
    // The unload is deferred to the event loop, and it still requires the window to be loaded and
    // the mode to be the failed one when it runs.
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && Z.ActivityMode == zelm::LoadFailed)
            unload();
    });
}

// ---- the round --------------------------------------------------------------------------------

void Form5::showSlotName(int s)
{
    // Slots are numbered from 1; the panel array is indexed from 0.
    Panel3D1[s - 1]->setForeColor(0);
    Panel3D1[s - 1]->setCaption(round.slotName(s));
}

void Form5::showHand()
{
    // Once every name is dealt and the hand is empty, the name panel is cleared.
    if (round.CurrentPosition() <= ListSize() || !round.nameInHand().isEmpty() || ListSize() == 0)
        Panel3D3->setCaption(round.nameInHand());
    else
        Panel3D3->setCaption(QString());
}

void Form5::ShowContinueNotice()
{
    svc::sound().beep();
    svc::dialogs().msgBox(QStringLiteral("Please Click Continue to Resume Activity"), svc::Exclamation,
                          QStringLiteral("Activity Directions"));
}

void Form5::ResetSlotColors()
{
    MarksShown = 0;
    for (int k = 0; k < ListSize(); ++k)
        controls::setForeColor(Command3D1[k], 0);
}

void Form5::slotClick(int index)
{
    if (index < 0 || index >= 16)
        return;
    // While a check waits for Continue, slot clicks only repeat the notice.
    if (round.state() == arrange::OrderingRound::State::Waiting) {
        ShowContinueNotice();
        return;
    }
    // Before the first Start, after the end of a round and after a time-out a click does nothing.
    if (round.state() != arrange::OrderingRound::State::Placing || !Command4->isEnabled())
        return;
    // The first click after a check with a correct mark clears the button colours; MarksShown is
    // set by markSlot.
    if (MarksShown == 1)
        ResetSlotColors();
    const int s = index + 1;
    if (!round.clickSlot(s))
        return;
    showSlotName(s);
    showHand();
    // The move count appears only once a move has been counted.
    if (round.MoveCount() > 0)
        Panel3D14->setCaption(QString::number(round.MoveCount()));
    // The picture follows the name in hand after every accepted click.
    if (Z.ActivityMode == zelm::PresidentsList && PictureSwitch == 1)
        FitPresidentPicture();
    Panel3D16->setFillPercent(round.AccuracyPercent());
}

void Form5::ShowResultCounters(bool show)
{
    // Counters not yet created are skipped.
    for (Panel3D *p : {Panel3D18.data(), Panel3D19.data(), Panel3D20.data()})
        if (p)
            p->setVisible(show);
}

void Form5::SetNamePanelColor() { Panel3D3->setForeColor(rt::QBColor(NamePanelColor)); }

void Form5::ShowOrderDirections()
{
    // In all-names mode there is nothing to deal, so the panel is left empty instead of showing
    // the directions.
    if (AllNamesDisplayed == 1) {
        Panel3D3->setCaption(QString());
        return;
    }
    Panel3D3->setForeColor(0);
    Panel3D3->setCaption(Directions);
    fitOrderDirections();
}

void Form5::setNamePanelFont(double points, bool bold)
{
    QFont f = Panel3D3->font();
    if (f.bold() != bold) {
        f.setBold(bold);
        Panel3D3->setFont(f);
    }
    // The size goes through the elastic resize as a design size, so it stays scaled when the
    // window is resized.
    elastic.setDesignPointSize(Panel3D3, points);
}

void Form5::fitOrderDirections()
{
    // Only the directions are fitted; a name keeps its fixed size.
    if (!Panel3D3 || Panel3D3->caption() != Directions)
        return;
    // This desktop's face is wider than the one the directions were written for: where a
    // direction breaks at their size, they are written a point smaller at a time, down to 8
    // points, at the largest size that puts them on the fewest lines.
    const int margin = Panel3D3->margin();
    const int width = Panel3D3->contentsRect().width() - 2 * margin;
    const QString text = Panel3D3->text();
    // The number of lines the text already has before wrapping: the target to get down to.
    const int own = int(text.count(QLatin1Char('\n'))) + 1;
    auto linesAt = [&](double points) {
        QFont f = Panel3D3->font();
        f.setBold(false);
        f.setPointSizeF(controls::ElasticResize::scaledPoints(points, elastic.fontScale()));
        const QFontMetrics fm(f);
        const int high = fm.boundingRect(QRect(0, 0, qMax(1, width), 100000), Qt::TextWordWrap | Qt::AlignHCenter, text).height();
        // Wrapped height plus leading, divided by line spacing and rounded, gives the number of
        // lines.
        return int(std::lround(double(high + fm.leading()) / fm.lineSpacing()));
    };
    double best = DirectionsPoints;
    int fewest = linesAt(best);
    // The loop stops at 8 points or once the text fits its own lines. Only strictly fewer lines
    // win, so ties keep the larger size. Example: 10 points on 5 lines, 9 on 4 and 8 on 4 picks 9.
    for (double points = DirectionsPoints - 1; points >= 8 && fewest > own; points -= 1) {
        const int lines = linesAt(points);
        if (lines < fewest) {
            fewest = lines;
            best = points;
        }
    }
    setNamePanelFont(best, false);
}

void Form5::mOGAll_Click()
{
    if (AllNamesDisplayed == 1)
        return;
    // Only the menus and directions change here; the choice takes effect at the next Start.
    AllNamesDisplayed = 1;
    menus.setChecked(QStringLiteral("mOGOne"), false);
    menus.setChecked(QStringLiteral("mOGAll"), true);
    ShowOrderDirections();
}

void Form5::mOGOne_Click()
{
    if (AllNamesDisplayed == 0)
        return;
    AllNamesDisplayed = 0;
    menus.setChecked(QStringLiteral("mOGAll"), false);
    menus.setChecked(QStringLiteral("mOGOne"), true);
    ShowOrderDirections();
}

void Form5::markSlot(int s, SlotMark mark)
{
    CommandButton *button = Command3D1[s - 1];
    Panel3D *name = Panel3D1[s - 1];
    // Name captions are cleared first, so only correct and wrong marks show a name again, in the
    // mark's colour.
    button->setProperty("marked", 2);
    name->setCaption(QString());
    switch (mark) {
    case SlotMark::Correct:
        button->setText(QStringLiteral("CORRECT"));
        controls::setForeColor(button, rt::QBColor(9));
        name->setForeColor(rt::QBColor(9));
        name->setCaption(round.slotName(s));
        MarksShown = 1;
        break;
    case SlotMark::Wrong:
        button->setText(QStringLiteral("WRONG"));
        controls::setForeColor(button, rt::QBColor(12));
        name->setForeColor(rt::QBColor(12));
        name->setCaption(round.slotName(s));
        break;
    // None is drawn like a blank.
    case SlotMark::Blank:
    case SlotMark::None:
        button->setText(QStringLiteral("BLANK"));
        controls::setForeColor(button, rt::QBColor(13));
        break;
    }
}

void Form5::continueStep()
{
    menus.setVisible(QStringLiteral("mOChk"), true);
    Toolbar2->setButtonEnabled(3, true);
    menus.setVisible(QStringLiteral("mOCon"), false);
    Command4->setText(QStringLiteral("&Check"));
    ShowResultCounters(false);
    // Wrong and blank buttons get their saved captions back, while CORRECT captions stay as they
    // are.
    for (int k = 0; k < ListSize(); ++k) {
        Command3D1[k]->setProperty("marked", 0);
        controls::setForeColor(Command3D1[k], 0);
        if (Command3D1[k]->text() != QLatin1String("CORRECT"))
            Command3D1[k]->setText(SavedSlotCaptions.value(k));
    }
}

void Form5::Command4_Click()
{
    if (!Command4->isEnabled() || Command4->isHidden())
        return;
    if (!Panel3D22->isHidden())
        HideIntroPicture();
    // The same button checks while placing and continues after a check that was not all correct.
    if (round.state() == arrange::OrderingRound::State::Waiting) {
        round.continueRound();
        continueStep();
        return;
    }
    if (round.state() != arrange::OrderingRound::State::Placing)
        return;
    const arrange::CheckResult result = round.check();
    for (int s = 1; s <= ListSize(); ++s) {
        markSlot(s, result.marks.value(s - 1));
        if (result.allCorrect && s == ListSize())
            break;
    }
    if (result.allCorrect) {
        endOfRound();
        return;
    }
    Panel3D18->setCaption(QStringLiteral("Correct = ") + QString::number(result.correct));
    Panel3D19->setCaption(QStringLiteral("Wrong = ") + QString::number(result.wrong));
    Panel3D20->setCaption(QStringLiteral("Blank = ") + QString::number(result.blank));
    ShowResultCounters(true);
    setNamePanelFont(NamePoints, true);
    Command4->setText(QStringLiteral("&Continue"));
    menus.setVisible(QStringLiteral("mOCon"), true);
    menus.setVisible(QStringLiteral("mOChk"), false);
    Toolbar2->setButtonEnabled(3, false);
    // The incorrect sound plays only when some slot is wrong; blanks alone are silent.
    if (result.wrong > 0)
        PlayIncorrectSound();
}

void Form5::endOfRound()
{
    setStartEnabled(true);
    setCheckEnabled(false);
    Frame1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOT"), true);
    stopTimer();
    NamePanelColor = 1;
    SetNamePanelColor();
    static const char *const cheers[4] = {"", "Well Done", "Way To Go", "Carry On"};
    // The mode is clamped into the range of the three lists to pick one of the four cheers.
    const int cheer = qBound(int(zelm::PresidentsList), int(Z.ActivityMode), int(zelm::NewTestamentList));
    Panel3D3->setCaption(QStringLiteral("ALL CORRECT") + CR + QString::fromLatin1(cheers[cheer]));
    if (Z.ActivityMode == zelm::PresidentsList) {
        PresidentsCompleted = 1;
        // Each slot of a completed presidents' round shows the name and its details on two lines.
        for (int s = 1; s <= ListSize(); ++s)
            Panel3D1[s - 1]->setCaption(round.slotName(s) + CR + list.details.value(s - 1));
        for (auto &image : Image3)
            image->hide();
        // View Presidents is offered only when the picture box is checked and pictures are on.
        if (Check3D1->isChecked() && Z.PicturesOff == zelm::PicturesOn) {
            Command7->show();
            menus.setEnabled(QStringLiteral("mOV"), true);
        }
    }
    Panel3D16->setFillPercent(round.AccuracyPercent());
    RoundRecorded = 1;
    // After a time-out the caller plays the sound itself.
    if (TimedOut != 1)
        PlayCorrectSound();
    // Each step that may show a window is followed by a check that this window is still loaded.
    if (!isLoaded())
        return;
    RecordAttempt();
    if (!isLoaded())
        return;
    Command4->hide();
    // Perf Rep takes Check's place until the next Start.
    Command1->show();
    menus.setEnabled(QStringLiteral("mORep"), true);
}

// ---- timer ----------------------------------------------------------------------------------

void Form5::stopTimer()
{
    if (Timer1)
        Timer1->stop();
}

void Form5::checkTimerOption(int index)
{
    Option3D1[index]->setChecked(true);
}

void Form5::Option3D1_Click(int index)
{
    if (!Panel3D22->isHidden())
        HideIntroPicture();
    clock.reset();
    // 1 means Off and 2 means On.
    TimerOption = qint16(index + 1);
    checkTimerOption(index);
    if (TimerOption == 2) {
        Panel3D4->show();
        Panel3D4->setFillPercent(0);
    } else {
        Panel3D4->hide();
    }
    menus.setChecked(QStringLiteral("mOT"), TimerOption == 2);
}

void Form5::mOT_Click()
{
    if (!menus.action(QStringLiteral("mOT"))->isEnabled())
        return;
    // The menu toggles: a checked entry switches to Off and an unchecked one to On.
    Option3D1_Click(menus.isChecked(QStringLiteral("mOT")) ? 0 : 1);
}

void Form5::Timer1_Timer()
{
    // A tick that arrives outside a running round only stops the timer.
    if (round.state() == arrange::OrderingRound::State::Idle || round.state() == arrange::OrderingRound::State::Ended) {
        stopTimer();
        return;
    }
    const arrange::OrderingClock::Tick tick = clock.oneSecond();
    Label8->setText(tick.display);
    if (tick.bar)
        Panel3D4->setFillPercent(*tick.bar);
    // The rest runs only when a count-down reaches 0:00.
    if (!tick.timeOut)
        return;
    stopTimer();
    Panel3D3->setCaption(QString());
    TimedOut = 1;
    // Read before timeOut, which changes the round's state.
    const bool waiting = round.state() == arrange::OrderingRound::State::Waiting;
    const arrange::CheckResult result = round.timeOut();
    // When time runs out during Waiting, the round ends on the stored check, and the marks are
    // cleared as Continue would do.
    if (waiting) {
        continueStep();
    } else {
        for (int s = 1; s <= ListSize(); ++s)
            markSlot(s, result.marks.value(s - 1));
        if (!result.allCorrect) {
            Panel3D18->setCaption(QStringLiteral("Correct = ") + QString::number(result.correct));
            Panel3D19->setCaption(QStringLiteral("Wrong = ") + QString::number(result.wrong));
            Panel3D20->setCaption(QStringLiteral("Blank = ") + QString::number(result.blank));
            ShowResultCounters(true);
            setNamePanelFont(NamePoints, true);
        }
    }
    // endOfRound skips its sound after a time-out, so the sound is played here.
    if (result.allCorrect && !waiting) {
        endOfRound();
        if (isLoaded())
            PlayCorrectSound();
        return;
    }
    if (result.wrong > 0 && !waiting)
        PlayIncorrectSound();
    if (!isLoaded())
        return;
    // A time-out that was not all correct leaves zero accuracy, as the round does.
    Panel3D16->setFillPercent(0);
    PlayIncorrectSound();
    if (!isLoaded())
        return;
    // Start and Check stay disabled while the attempt is recorded; only Start comes back
    // afterwards.
    setStartEnabled(false);
    setCheckEnabled(false);
    Frame1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOT"), true);
    Command4->setText(QStringLiteral("&Check"));
    RecordAttempt();
    if (!isLoaded())
        return;
    setStartEnabled(true);
    Command4->hide();
    Command1->show();
    menus.setEnabled(QStringLiteral("mORep"), true);
    FocusStartButton();
}
