// The ordering window: its controls, load, activation and unload, and the binding of the round,
// the timer, the report, the hall of fame and the pictures to them.
#include "activities/arrange/ordering_window.h"
#include "platform/controls/pictures.h"

#include "activities/arrange/ordering_deal.h"
#include "activities/arrange/ordering_pictures.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/forms/life.h"
#include "platform/files/save_file.h"
#include "platform/services/services.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

using arrange::SlotMark;
using controls::CommandButton;
using controls::Panel3D;
using controls::PercentBar;

namespace {

constexpr rt::ColorNum PaleYellow = 0x80FFFF;
using rt::CR;

// The hall of fame is saved whole; a save that fails is told, and the old file stays as it was.
void saveHallOfFame(const arrange::HallOfFame &fame, int mode)
{
    QString reason;
    if (!fame.save(mode, &reason))
        svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The Hall of Fame could not be saved"),
                                                  arrange::hallOfFameFile(mode), reason),
                              svc::OkOnly | svc::Critical, QStringLiteral("Hall of Fame"));
}

// Design places (twips).
constexpr int SlotTop = 60;
constexpr int SlotPitch = 610;
constexpr int SlotHeight = 560;
constexpr int RegionTop = 90;
constexpr int RegionHeight = 5400;
constexpr int BarTop = 5560;
constexpr int BarHeight = 1680;
constexpr int NameLeftOff = 2000, NameWidthOff = 4900;
constexpr int NameLeftOn = 3940, NameWidthOn = 2960;
const QRect PictureArea(2080, 5605, 1900, 1590);

const char *const SlotCaptions[16] = {"&1st", "&2nd", "&3rd", "&4th", "&5th", "&6th", "&7th", "&8th",
                                      "&9th", "1&0", "11th &Q", "12th &W", "13th &E", "14th &R", "15th &T", "16th &Y"};

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A president's face. The sixteen faces are large decoded, and they show only in this window, so
// they live with the window's pictures and go when it closes; the next open reads them again while
// it waits for the user.
QPixmap loadPicture(const QString &stem)
{
    const QString path = Form29::pictureFile(stem);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

Form5::Form5() : frame::ActivityWindow(windowRow())
{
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
    Panel3D12 = panel;
    createSlots(panel);
    createBottomBar(panel);
    createPictures(panel);
    createReport(panel);
    Label3 = plainLabel(QStringLiteral("Label3"), panel);
    Label3->hide();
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
    Panel3D21 = new Panel3D(QStringLiteral("Panel3D21"), Panel3D10);
    controls::setGeometryTwips(Panel3D21, 60, SlotTop + 7 * SlotPitch, 3540, SlotHeight);
    Panel3D21->setBevel(controls::Bevel::None);
    Panel3D21->lower();
    Command7 = new CommandButton(QStringLiteral("Command7"), QStringLiteral("&View Presidents"), Panel3D5);
    controls::setGeometryTwips(Command7, 180, 4930, 1980, 400);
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
    Panel3D4->hide();

    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), Panel3D2, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D3, NameLeftOff, 45, NameWidthOff, 1590);
    Panel3D3->setBevel(controls::Bevel::Inset);
    Panel3D3->setMargin(4);
    Panel3D18 = new Panel3D(QStringLiteral("Panel3D18"), Panel3D3);
    Panel3D19 = new Panel3D(QStringLiteral("Panel3D19"), Panel3D3);
    Panel3D20 = new Panel3D(QStringLiteral("Panel3D20"), Panel3D3);
    const std::array<Panel3D *, 3> counters = {Panel3D18, Panel3D19, Panel3D20};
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
    controls::setGeometryTwips(Command4, 60, 50, 1280, 370);
    controls::setGeometryTwips(Command1, 60, 50, 1280, 370);
    controls::setGeometryTwips(Command2, 60, 450, 1280, 370);
    controls::setGeometryTwips(Command3, 60, 850, 1280, 370);
    for (QWidget *b : {(QWidget *)Command4, (QWidget *)Command1, (QWidget *)Command2, (QWidget *)Command3})
        controls::setFontSize(b, 9, true);
    Command4->setEnabled(false);
    Command1->hide();
    connect(Command4, &QAbstractButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { runCommand(QStringLiteral("mOE")); });
    Command3->installEventFilter(this);
    setDefaultButton(Command2);
    setCancelButton(Command3);
    setTabOrder(Command2, Command3);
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
    Image1 = new controls::PictureLabel(QStringLiteral("Image1"), Panel3D22);
    Image1->installEventFilter(this);

    Panel3D24 = new Panel3D(QStringLiteral("Panel3D24"), panel, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
    Panel3D24->hide();
    controls::setFontSize(Panel3D24, 8, false);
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
    placeNamePanel(PictureSwitch == 1 && Z.ActivityMode == arrange::PresidentsList);
    placeIntroPicture();
    placeGallery();
    if (PictureViewState == 50) {
        Panel3D24->setGeometry(0, 0, Panel3D12->width(), Panel3D12->height());
        const QString page = Command10->text();
        showGalleryPage(page == QLatin1String("&Second") ? 0 : page == QLatin1String("&Last") ? 6 : 12,
                        page == QLatin1String("&Second") ? 5 : page == QLatin1String("&Last") ? 11 : ListSize() - 1);
    } else if (PictureSwitch == 1 && Z.ActivityMode == arrange::PresidentsList) {
        placeScaledTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
        if (PresidentsCompleted == 0)
            FitPresidentPicture();
    }
}

void Form5::placeNamePanel(bool pictureOn)
{
    placeScaledTwips(Panel3D3, pictureOn ? NameLeftOn : NameLeftOff, 45, pictureOn ? NameWidthOn : NameWidthOff, 1590);
    for (Panel3D *p : {Panel3D18.data(), Panel3D19.data(), Panel3D20.data()})
        p->resize(Panel3D3->width() - rt::twipsToPixels(180), p->height());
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
    introShowsBand = false;
    presidentPicturesWanted = 0;
    presidentPicturesRead = 0;
    presidentPicturesMeanwhile = false;
    ColorChanged = 0;
    Z.ShowMode = 0;
}

void Form5::resetWindowVariables()
{
    ResetFormState();
    frame::ActivityWindow::resetWindowVariables();
}

void Form5::ReadNewPresident()
{
    QByteArray bytes;
    arrange::NamePair read;
    if (arrange::readListFile(arrange::NewPresidentFile, &bytes) && arrange::parseNewPresident(bytes, &read))
        newPresident = read;
}

void Form5::loadContent()
{
    Z.PicturesOff = 0;
    ResetFormState();
    svc::random().reseed();
    for (auto &p : Panel3D1)
        controls::setFontSize(p, 11, false);
    checkTimerOption(0);
    TimerOption = 1;
    stopTimer();
    ShowResultCounters(false);
    const int mode = Z.ActivityMode;
    if (mode == arrange::PresidentsList) {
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
        Toolbar2->setButtonEnabled(2, false);
        if (mode == arrange::BookOfMormonList)
            frame::setPanelColor(Panel3D12, rt::QBColor(3));
        for (auto &p : Panel3D1)
            controls::setBackColor(p, PaleYellow);
        if (mode == arrange::BookOfMormonList || mode == arrange::NewTestamentList) {
            const QString icon = files::ProgramFolder::resolve(
                mode == arrange::BookOfMormonList ? QStringLiteral("Book01b.ico") : QStringLiteral("Book02.Ico"));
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
    frame::setPanelColor(Label1, frame::panelColor(Panel3D12));
    frame::setPanelColor(Panel3D21, frame::panelColor(Panel3D12));
}

void Form5::chooseIntroPicture()
{
    const int mode = Z.ActivityMode;
    arrange::IntroPicture intro;
    if (mode == arrange::PresidentsList) {
        const bool sixteenth = arrange::sixteenthPresidentMatches(newPresident.name);
        intro = arrange::presidentsIntro(sixteenth);
        NewPresidentTermYear = sixteenth ? arrange::NewPresidentTermYear(newPresident.details) : QString();
        if (intro.popupBand)
            Z.ShowMode = 9;
    } else {
        const int choice = int(rt::Int(double(svc::random().next()) * 2 + 1));
        intro = arrange::bookIntro(mode, choice);
    }
    IntroPictureStem = intro.stem;
    IntroPictureCaption = intro.caption;
    introShowsBand = intro.popupBand;
    Image1->setProperty("inset", intro.inset);
    Image1->setProperty("raise", intro.raise);
    // A book's title picture is large, and each book's window shows one of two: it is decoded at
    // every open rather than kept, when the window first draws it, and goes with the window.
    if (mode == arrange::PresidentsList)
        Image1->setPicture(loadPicture(intro.stem));
    else
        Image1->setPictureFile(Form29::pictureFile(intro.stem));
}

void Form5::placeIntroPicture()
{
    if (!Image1 || !Panel3D22 || IntroPictureStem.isEmpty())
        return;
    const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    const int inset = Image1->property("inset").toInt();
    const int raise = Image1->property("raise").toInt();
    const QSize picture = Image1->pictureSize();
    const int w = qMax(0, rt::twipsToPixels((rt::pixelsToTwips(picture.width()) - inset) * sx));
    const int h = qMax(0, rt::twipsToPixels((rt::pixelsToTwips(picture.height()) - inset) * sy));
    Image1->setGeometry(rt::twipsToPixels(50 * sx), rt::twipsToPixels(300 * sy), w, h);
    const int panelW = qMax(w + rt::twipsToPixels(100 * sx), Panel3D22->fontMetrics().horizontalAdvance(IntroPictureCaption) + 12);
    const int panelH = h + rt::twipsToPixels(360 * sy);
    Image1->move((panelW - w) / 2, Image1->y());
    const int left = Panel3D12->width() / 2 - panelW / 2 - rt::twipsToPixels(15 * sx);
    const int top = qMax(0, Panel3D12->height() / 2 - panelH / 2 - rt::twipsToPixels(raise * sy));
    Panel3D22->setGeometry(qMax(0, left), top, qMin(panelW, Panel3D12->width()), panelH);
}

void Form5::SizeIntroPicture()
{
    if (!Image1 || !Panel3D22 || IntroPictureStem.isEmpty())
        return;
    Z.IntroPictureInset = qint16(Image1->property("inset").toInt());
    placeIntroPicture();
    Panel3D22->setCaption(IntroPictureCaption);
    // Books show their intro picture only when it was found; the presidents' panel always shows.
    const bool loaded = Image1->hasPicture();
    if (loaded || Z.ActivityMode == arrange::PresidentsList) {
        Panel3D22->show();
        Panel3D22->raise();
        Image1->show();
        setCancelButton(nullptr);
    }
}

void Form5::LoadPresidentPictures()
{
    // The pictures show only in a round and in the gallery, so they are read once the window
    // is open and waits for the user, a picture a turn, and at once when a round or the gallery
    // wants one before that (ensurePresidentPictures). A missing picture leaves its own place
    // empty; the others are loaded all the same.
    for (int r = 0; r < arrange::PresidentPictureRows; ++r) {
        Image3[r]->hide();
        Label2[r]->hide();
    }
    presidentPicturesWanted = arrange::sixteenthPresidentMatches(newPresident.name) ? 16 : 15;
    presidentPicturesRead = 0;
}

bool Form5::readNextPresidentPicture()
{
    if (presidentPicturesRead >= presidentPicturesWanted)
        return false;
    const int r = presidentPicturesRead++;
    const QPixmap picture = loadPicture(QString::fromLatin1(arrange::presidentPictureRow(r).stem));
    Image3[r]->setPixmap(picture);
    if (!picture.isNull())
        Image3[r]->resize(picture.size());
    return presidentPicturesRead < presidentPicturesWanted;
}

void Form5::ensurePresidentPictures(int lastRow)
{
    while (presidentPicturesRead <= lastRow && readNextPresidentPicture()) {
    }
}

void Form5::readPresidentPicturesMeanwhile()
{
    if (presidentPicturesMeanwhile || presidentPicturesRead >= presidentPicturesWanted)
        return;
    presidentPicturesMeanwhile = true;
    readPresidentPictureLater(forms::Life(*this));
}

void Form5::readPresidentPictureLater(const forms::Life &life)
{
    // One picture a turn of the message loop, for this load only: an unload (or an unload and
    // a new load) in between ends it.
    QTimer::singleShot(0, this, [this, life] {
        if (life.stillAlive() && readNextPresidentPicture())
            readPresidentPictureLater(life);
    });
}

void Form5::placeAtActivation()
{
    frame::ActivityWindow::placeAtActivation();
    // Then the panel is centred on the window itself.
    const QSizeF size = panelSizeTwips();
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

void Form5::placeGallery()
{
    static const double lefts[3] = {0.15, 0.45, 0.75};
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    for (int i = 0; i < 16; ++i) {
        const double fraction = i == 15 ? 0.4 : lefts[i % 3];
        GalleryLefts[i] = int(Panel3D12->width() * fraction);
        GalleryTops[i] = rt::twipsToPixels(((i % 6) < 3 && i != 15 ? 250 : 3250) * sy);
    }
}

void Form5::unloadContent()
{
    if (Panel3D24 && PictureViewState == 50)
        Panel3D24->hide();
    if (Panel3D22 && !Panel3D22->isHidden())
        HideIntroPicture();
    stopTimer();
    Z.ActivityMode = 0;
    Z.PicturesOff = 99;
}

// ---- keys and mice --------------------------------------------------------------------------

void Form5::formKeyDown(int &key, Qt::KeyboardModifiers mods)
{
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
    Command4->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOChk"), on);
    Toolbar2->setButtonEnabled(3, on);
}

void Form5::setStartEnabled(bool on)
{
    Command2->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOS"), on);
    menus.setEnabled(QStringLiteral("mOG"), on);
}

void Form5::Command2_Click()
{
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
        TimerEntry = arrange::timerPromptDefault(TimerEntry);
        QString answer;
        const bool given = svc::dialogs().inputBox(arrange::TimerPromptText, arrange::TimerPromptTitle, TimerEntry, &answer);
        if (!isLoaded())
            return;
        if (given)
            TimerEntry = answer;
        if (!clock.setFromAnswer(given ? std::optional<QString>(answer) : std::nullopt)) {
            cancelStart();
            return;
        }
        if (clock.countsDown())
            Panel3D4->setFillPercent(100);
    }

    ReadNewPresident();
    if (!arrange::LoadOrderedList(Z.ActivityMode, newPresident, &list)) {
        loadFailed();
        return;
    }
    const int n = list.size();
    if (Z.ActivityMode == arrange::PresidentsList) {
        for (int i = 0; i < 16; ++i) {
            const QString name = i < n ? list.names.at(i) : QString();
            const QString details = i < n ? list.details.value(i) : QString();
            Label2[i]->setText(name + QLatin1Char('\n') + details);
        }
    }
    Command3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setVisible(n == 16);
    Panel3D1[15]->setEnabled(n == 16);
    Command3D1[15]->setEnabled(n == 16);
    const QList<int> dealt = arrange::DealNames(n, {[] { svc::random().reseed(); }, [] { return svc::random().next(); }});
    for (int k = 0; k < n; ++k) {
        SavedSlotCaptions[k] = Command3D1[k]->text();
        Panel3D1[k]->setEnabled(true);
        Panel3D1[k]->setForeColor(0);
        Command3D1[k]->setEnabled(true);
    }
    round.start(list.names, dealt, AllNamesDisplayed == 1);
    setCheckEnabled(true);
    NamePanelColor = 0;
    SetNamePanelColor();
    controls::setFontSize(Panel3D3, 16, true);
    showHand();
    if (Z.ActivityMode == arrange::PresidentsList && PictureSwitch == 1)
        FitPresidentPicture();
    Frame1->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOT"), false);
    if (TimerOption == 2) {
        Panel3D4->show();
        Timer1->start(1000);
    } else {
        stopTimer();
    }
    Command4->setFocus();
    if (AllNamesDisplayed == 1)
        for (int s = 1; s <= n; ++s)
            showSlotName(s);
}

void Form5::cancelStart()
{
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
    QTimer::singleShot(0, this, [this] {
        if (isLoaded() && Z.ActivityMode == zelm::LoadFailed)
            unload();
    });
}

// ---- the round --------------------------------------------------------------------------------

void Form5::showSlotName(int s)
{
    Panel3D1[s - 1]->setForeColor(0);
    Panel3D1[s - 1]->setCaption(round.slotName(s));
}

void Form5::showHand()
{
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
    if (round.state() == arrange::OrderingRound::State::Waiting) {
        ShowContinueNotice();
        return;
    }
    // Before the first Start, after the end of a round and after a time-out a click does nothing.
    if (round.state() != arrange::OrderingRound::State::Placing || !Command4->isEnabled())
        return;
    if (MarksShown == 1)
        ResetSlotColors();
    const int s = index + 1;
    if (!round.clickSlot(s))
        return;
    showSlotName(s);
    showHand();
    if (round.MoveCount() > 0)
        Panel3D14->setCaption(QString::number(round.MoveCount()));
    if (Z.ActivityMode == arrange::PresidentsList && PictureSwitch == 1)
        FitPresidentPicture();
    Panel3D16->setFillPercent(round.AccuracyPercent());
}

void Form5::ShowResultCounters(bool show)
{
    for (Panel3D *p : {Panel3D18.data(), Panel3D19.data(), Panel3D20.data()})
        if (p)
            p->setVisible(show);
}

void Form5::SetNamePanelColor() { Panel3D3->setForeColor(rt::QBColor(NamePanelColor)); }

void Form5::ShowOrderDirections()
{
    if (AllNamesDisplayed == 1) {
        Panel3D3->setCaption(QString());
        return;
    }
    Panel3D3->setForeColor(0);
    controls::setFontSize(Panel3D3, 10, true);
    Panel3D3->setCaption(QStringLiteral("A name will appear in this Panel.") + CR
                         + QStringLiteral("Select correct location by Button or Panel to move") + CR
                         + QStringLiteral("Name(s) to that location"));
}

void Form5::mOGAll_Click()
{
    if (AllNamesDisplayed == 1)
        return;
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
    controls::setFontSize(Panel3D3, 16, true);
    Command4->setText(QStringLiteral("&Continue"));
    menus.setVisible(QStringLiteral("mOCon"), true);
    menus.setVisible(QStringLiteral("mOChk"), false);
    Toolbar2->setButtonEnabled(3, false);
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
    Panel3D3->setCaption(QStringLiteral("ALL CORRECT") + CR + QString::fromLatin1(cheers[qBound(1, int(Z.ActivityMode), 3)]));
    if (Z.ActivityMode == arrange::PresidentsList) {
        PresidentsCompleted = 1;
        for (int s = 1; s <= ListSize(); ++s)
            Panel3D1[s - 1]->setCaption(round.slotName(s) + CR + list.details.value(s - 1));
        for (auto &image : Image3)
            image->hide();
        if (Check3D1->isChecked() && Z.PicturesOff == 0) {
            Command7->show();
            menus.setEnabled(QStringLiteral("mOV"), true);
        }
    }
    Panel3D16->setFillPercent(round.AccuracyPercent());
    RoundRecorded = 1;
    if (TimedOut != 1)
        PlayCorrectSound();
    if (!isLoaded())
        return;
    RecordAttempt();
    if (!isLoaded())
        return;
    Command4->hide();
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
    Option3D1_Click(menus.isChecked(QStringLiteral("mOT")) ? 0 : 1);
}

void Form5::Timer1_Timer()
{
    if (round.state() == arrange::OrderingRound::State::Idle || round.state() == arrange::OrderingRound::State::Ended) {
        stopTimer();
        return;
    }
    const arrange::OrderingClock::Tick tick = clock.oneSecond();
    Label8->setText(tick.display);
    if (tick.bar)
        Panel3D4->setFillPercent(*tick.bar);
    if (!tick.timeOut)
        return;
    stopTimer();
    Panel3D3->setCaption(QString());
    TimedOut = 1;
    const bool waiting = round.state() == arrange::OrderingRound::State::Waiting;
    const arrange::CheckResult result = round.timeOut();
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
            controls::setFontSize(Panel3D3, 16, true);
        }
    }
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
    Panel3D16->setFillPercent(0);
    PlayIncorrectSound();
    if (!isLoaded())
        return;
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

// ---- report and hall of fame ------------------------------------------------------------------

void Form5::FocusStartButton()
{
    if (Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus();
}

void Form5::RecordAttempt()
{
    const QString accuracy = arrange::FormatAccuracyText(round.AccuracyPercent());
    if (clock.countsDown())
        TimeText = TimedOut == 1 && RoundRecorded == 0 ? QStringLiteral("Timed Out")
                                                       : clock.display() + QStringLiteral(" Remaining");
    else
        TimeText = clock.anyTime() ? clock.display() : QStringLiteral("Timer Not Used");
    report.addRow({QString::number(AttemptNumber), QString::number(ListSize()), QString::number(round.MoveCount()),
                   accuracy, TimeText});
    EnterHallOfFame();
    if (!isLoaded())
        return;
    FocusStartButton();
}

void Form5::EnterHallOfFame()
{
    if (TimerOption != 2 || clock.countsDown() || TimedOut == 1)
        return;
    const int accuracy = int(rt::Val(arrange::FormatAccuracyText(round.AccuracyPercent())));
    // A round finished before the clock's first tick took no time: its place is not a free one.
    const QString time = clock.display().isEmpty() ? QStringLiteral("0:00") : clock.display();
    const int place = fame.placeFor(accuracy, time);
    if (place < 0)
        return;
    svc::sound().beep();
    QString answer;
    if (!svc::dialogs().inputBox(arrange::hallOfFamePrompt(), arrange::HallOfFameTitle, QString(), &answer))
        return;
    const QString name = arrange::cleanTypedName(answer, arrange::HallOfFameNameLength);
    if (name.isEmpty() || !isLoaded())
        return;
    fame.insert(place, {arrange::fameDate(svc::clock().now().date()), name, arrange::fameAccuracyText(accuracy), time});
    saveHallOfFame(fame, Z.ActivityMode);
}

void Form5::ToggleReportMenuCheck()
{
    menus.setChecked(QStringLiteral("mORep"), !menus.isChecked(QStringLiteral("mORep")));
}

void Form5::ShowPerformanceReport()
{
    if (!Command9->isHidden()) {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
    }
    Grid1->clearRows();
    const QStringList headers = {QStringLiteral("Attempt No."), QStringLiteral("No. of Names"),
                                 QStringLiteral("No. of Moves"), QStringLiteral("Accuracy"), QStringLiteral("Time")};
    for (int c = 0; c < 5; ++c) {
        Grid1->setTextMatrix(0, c, headers.at(c));
        Grid1->setColumnAlignment(c, Qt::AlignCenter);
    }
    Grid1->setRows(1 + qMax(10, report.rowCount()));
    sizeGridRows();
    Grid1->fitColumns({0.185, 0.185, 0.185, 0.185});
    for (int n = 1; n <= report.rowCount(); ++n) {
        const QStringList row = report.row(n);
        for (int c = 0; c < 5; ++c)
            Grid1->setTextMatrix(n, c, row.value(c));
    }
    Grid1->selectRowAt(-1);
}

void Form5::sizeGridRows()
{
    // The header takes a little more than a tenth of the grid, each row a tenth.
    const int h = Grid1->viewport()->height() + Grid1->frameWidth() * 2;
    Grid1->setRowHeight(0, qMax(Grid1->fontMetrics().height() + 4, int(h * 0.11)));
    for (int r = 1; r < Grid1->rows(); ++r)
        Grid1->setRowHeight(r, qMax(Grid1->fontMetrics().height() + 4, int(h * 0.085)));
}

void Form5::ShowHallOfFame()
{
    if (fame.entry(0).name.isEmpty())
        return;
    Grid1->clearRows();
    Grid1->setRows(11);
    sizeGridRows();
    // The date needs more room than a count, the rank less.
    Grid1->fitColumns({0.26, 0.13, 0.22, 0.17});
    const QStringList headers = {QStringLiteral("Date"), QStringLiteral("Ranking"), QStringLiteral("Name"),
                                 QStringLiteral("Accuracy"), QStringLiteral("Time")};
    for (int c = 0; c < 5; ++c)
        Grid1->setTextMatrix(0, c, headers.at(c));
    int row = 1;
    for (int i = 0; i < arrange::HallOfFamePlaces; ++i) {
        const arrange::FameEntry &e = fame.entry(i);
        if (e.date.isEmpty())
            continue;
        const QStringList cells = {e.date, QString::number(i + 1), e.name, e.accuracy, e.time};
        for (int c = 0; c < 5; ++c)
            Grid1->setTextMatrix(row, c, cells.at(c));
        ++row;
    }
}

void Form5::Command1_Click()
{
    if (Command1->isHidden())
        return;
    ToggleReportMenuCheck();
    setCancelButton(Command5);
    if (!Panel3D22->isHidden())
        HideIntroPicture();
    Panel3D17->show();
    Panel3D17->raise();
    ShowPerformanceReport();
    Command8->setEnabled(!fame.entry(0).name.isEmpty());
    setCheckEnabled(false);
    menus.setEnabled(QStringLiteral("mOV"), false);
    Command5->setFocus();
}

void Form5::mORep_Click()
{
    if (!Panel3D17->isHidden())
        Command5_Click();
    else
        Command1_Click();
}

void Form5::Command5_Click()
{
    ToggleReportMenuCheck();
    setCancelButton(Command3);
    Panel3D17->hide();
    if (Panel3D17->caption() == QLatin1String("Hall of Fame (Top 10)")) {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
    }
    if (Z.ActivityMode == arrange::PresidentsList)
        menus.setEnabled(QStringLiteral("mOV"), true);
    PictureViewState = 0;
    Command2->setEnabled(true);
    Command2->setFocus();
}

void Form5::Command8_Click()
{
    if (Panel3D17->caption() != QLatin1String("Hall of Fame (Top 10)")) {
        Panel3D17->setCaption(QStringLiteral("Hall of Fame (Top 10)"));
        Command8->setText(QStringLiteral("&View Perf Rept"));
        Command9->show();
        ShowHallOfFame();
    } else {
        Panel3D17->setCaption(QStringLiteral("Performance Report"));
        Command8->setText(QStringLiteral("&View Hall of Fame"));
        Command9->hide();
        ShowPerformanceReport();
    }
    Command5->setFocus();
}

void Form5::Command9_Click()
{
    svc::sound().beep();
    const int answer = svc::dialogs().msgBox(QStringLiteral("Do you Really Want to Delete") + CR
                                                 + QStringLiteral("All Hall of Fame Entries!"),
                                             svc::Critical | svc::YesNo | svc::DefaultButton2, QStringLiteral("Hall of Fame Entries"));
    if (!isLoaded())
        return;
    if (answer == svc::AnswerYes) {
        fame.clear();
        saveHallOfFame(fame, Z.ActivityMode);
        ShowPerformanceReport();
        Command8->setEnabled(false);
    }
    Command5->setFocus();
}

// ---- pictures and gallery --------------------------------------------------------------------

void Form5::HideIntroPicture()
{
    if (!Image1 || !Panel3D22)
        return;
    Image1->hide();
    Panel3D22->setCaption(QStringLiteral("  "));
    Panel3D22->hide();
    setCancelButton(Command3);
    Panel3D22->setCaption(QStringLiteral(" "));
}

void Form5::Check3D1_Click()
{
    PictureSwitch = Check3D1->isChecked() ? 1 : 2;
    PictureSwitchPending = PictureSwitch;
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    SetPictureSwitch(PictureSwitch);
    if (Panel3D3->caption().startsWith(QLatin1String("ALL CORRECT")) && PictureSwitch == 1) {
        Command7->show();
        menus.setEnabled(QStringLiteral("mOV"), true);
    }
    if (PictureSwitch != 1 && !Command7->isHidden())
        Command7->hide();
}

void Form5::SetPictureSwitch(int state)
{
    if (state != 1) {
        Check3D1->setText(QStringLiteral("&Picture Off"));
        menus.setChecked(QStringLiteral("mOP"), false);
        placeNamePanel(false);
        Panel3D24->hide();
        return;
    }
    Check3D1->setText(QStringLiteral("&Picture On"));
    menus.setChecked(QStringLiteral("mOP"), true);
    if (PictureSwitchPending == 1) {
        placeNamePanel(true);
        PictureSwitchPending = 0;
    }
    Panel3D24->setBevel(controls::Bevel::None);
    controls::setBackColor(Panel3D24, controls::backColor(Frame1));
    placeScaledTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
    Command6->hide();
    Command10->hide();
    Panel3D24->show();
    Panel3D24->raise();
    if (round.CurrentPosition() > 0 && PresidentsCompleted == 0)
        FitPresidentPicture();
}

void Form5::FitPresidentPicture()
{
    if (PictureViewState == 33 || Panel3D3->caption().isEmpty() || PictureViewState == 50)
        return;
    const int k = round.originInHand();
    for (auto &image : Image3)
        image->hide();
    if (k < 0 || k >= 16 || !Image3[k])
        return;
    ensurePresidentPictures(k);
    if (Image3[k]->pixmap().isNull())
        return;
    const QSize own = Image3[k]->pixmap().size();
    const QSize area(int(rt::pixelsToTwips(Panel3D24->width())), int(rt::pixelsToTwips(Panel3D24->height())));
    const QSize fitted =
        arrange::fitPictureSize(QSize(int(rt::pixelsToTwips(own.width())), int(rt::pixelsToTwips(own.height()))), area);
    Image3[k]->setScaledContents(true);
    Image3[k]->setGeometry(rt::twipsToPixels(area.width() / 2 - fitted.width() / 2),
                           rt::twipsToPixels(area.height() / 2 - fitted.height() / 2), rt::twipsToPixels(fitted.width()),
                           rt::twipsToPixels(fitted.height()));
    Image3[k]->show();
}

void Form5::ShowPresidentPicture(int row)
{
    if (row < 0 || row >= 16)
        return;
    if (row == 15 && !arrange::sixteenthPresidentMatches(newPresident.name))
        return;
    SetHourglassPointer();
    Z.ShowMode = 1;
    if (PictureViewState == 50) {
        Panel3D25->setGeometry(Panel3D24->rect());
        Panel3D25->show();
        Panel3D25->raise();
    } else {
        PictureViewState = 33;
        Panel3D24->setCaption(QStringLiteral(" Enlarging Picture"));
    }
    Panel3D25->setCaption(QString());
    Z.ShowMode = 2;
    const arrange::PresidentPicture &p = arrange::presidentPictureRow(row);
    Z.PictureName = QString::fromLatin1(p.stem);
    Z.PictureCaption = QString::fromLatin1(p.name);
    Z.PicturePanelText = arrange::presidentPanelText(row, NewPresidentTermYear);
    if (!Z.PictureCaption.isEmpty())
        Form29::instance().showModal();
    if (!isLoaded())
        return;
    if (PictureViewState == 33) {
        PictureViewState = 40;
        FitPresidentPicture();
        Panel3D24->setCaption(QStringLiteral("Picture Area"));
        PictureViewState = 0;
    }
    Panel3D25->hide();
    SetDefaultPointer();
}

void Form5::ShowCurrentPicture()
{
    if (Z.ActivityMode != arrange::PresidentsList || (Image1 && !Image1->isHidden())) {
        if (IntroPictureStem.isEmpty())
            return;
        SetHourglassPointer();
        Z.PictureName = IntroPictureStem;
        Z.PictureCaption = IntroPictureCaption;
        Z.PicturePanelText = IntroPictureCaption;
        Form29::instance().showModal();
        if (isLoaded())
            SetDefaultPointer();
        return;
    }
    const int row = round.originInHand();
    if (row >= 0)
        ShowPresidentPicture(row);
}

void Form5::mOP_Click()
{
    if (!menus.action(QStringLiteral("mOP"))->isEnabled() || !Check3D1->isEnabled())
        return;
    const bool on = !menus.isChecked(QStringLiteral("mOP"));
    setPictureCheck(on);
}

void Form5::setPictureCheck(bool on)
{
    Check3D1->setChecked(on);
    Check3D1_Click();
}

void Form5::ToggleGalleryMenus()
{
    for (const char *name : {"mOC", "mOT", "mOP", "mORep"}) {
        QAction *a = menus.action(QString::fromLatin1(name));
        if (a)
            a->setEnabled(!a->isEnabled());
    }
}

void Form5::Command7_Click()
{
    if (Z.ActivityMode != arrange::PresidentsList || Command7->isHidden())
        return;
    ToggleGalleryMenus();
    menus.setEnabled(QStringLiteral("mORep"), false);
    Command3->setEnabled(false);
    setStartEnabled(false);
    Panel3D24->setCaption(QString());
    controls::setBackColor(Panel3D24, controls::backColor(Frame1));
    Panel3D24->setBevel(controls::Bevel::Raised);
    Panel3D24->setGeometry(0, 0, Panel3D12->width(), Panel3D12->height());
    Panel3D24->raise();
    Command6->setEnabled(true);
    Command6->show();
    Command10->show();
    Command10->setText(QStringLiteral("&First"));
    Command10_Click();
}

void Form5::showGalleryPage(int first, int last)
{
    ensurePresidentPictures(last);
    for (int i = 0; i < 16; ++i) {
        Image3[i]->hide();
        Label2[i]->hide();
    }
    for (int i = first; i <= last && i < 16; ++i) {
        const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
        const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
        const QSize own = Image3[i]->pixmap().size();
        const QSize picture(int(own.width() * sx), int(own.height() * sy));
        Image3[i]->setScaledContents(true);
        Image3[i]->setGeometry(GalleryLefts[i] - picture.width() / 2 + own.width() / 2, GalleryTops[i], picture.width(),
                               picture.height());
        Image3[i]->show();
        Label2[i]->move(GalleryLefts[i] + own.width() / 2 - Label2[i]->width() / 2,
                        GalleryTops[i] + picture.height() + rt::twipsToPixels(100));
        Label2[i]->show();
    }
}

void Form5::Command10_Click()
{
    setCancelButton(Command6);
    Check3D1->setEnabled(false);
    Panel3D24->move(0, 0);
    const QString caption = Command10->text();
    if (caption == QLatin1String("&First")) {
        showGalleryPage(0, 5);
        Command10->setText(QStringLiteral("&Second"));
    } else if (caption == QLatin1String("&Second")) {
        showGalleryPage(6, 11);
        Command10->setText(QStringLiteral("&Last"));
    } else {
        showGalleryPage(12, ListSize() - 1);
        Command10->setText(QStringLiteral("&First"));
    }
    PictureViewState = 50;
    Panel3D24->show();
    Command6->setFocus();
}

void Form5::Command6_Click()
{
    if (!Command6->isEnabled())
        return;
    ToggleGalleryMenus();
    setCancelButton(Command3);
    Panel3D24->hide();
    setStartEnabled(true);
    Check3D1->setEnabled(true);
    for (int i = 0; i < 16; ++i) {
        Image3[i]->hide();
        Label2[i]->hide();
    }
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    Command3->setEnabled(true);
    PictureViewState = 0;
    Z.ShowMode = 0;
    Command6->setEnabled(false);
    Command6->hide();
    Command10->hide();
    SetPictureSwitch(1);
    setPictureCheck(false);
    setPictureCheck(true);
    FocusStartButton();
}

void Form5::mOV_Click()
{
    if (!menus.action(QStringLiteral("mOV"))->isEnabled())
        return;
    if (Check3D1->isEnabled())
        Command7_Click();
    else
        Command6_Click();
}
