// The word scrambler window: its controls, load, activation and unload, and the options the
// players set between words (word list, players, player option, level, timer, Help Display and
// View Panels). The play of a word is in scrambler_window_play.cpp.
#include "activities/words/scrambler_window.h"
#include "platform/controls/code_clicks.h"

#include "app/zelmact.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using scrambler::AttemptBox;
using controls::Panel3D;
using controls::PercentBar;
using controls::placeScaled;
using controls::placeTwips;

namespace {

// The window title follows the list flag: flag 0 uses this caption, any other flag OtherCaption.
const QString GospelCaption = QStringLiteral("Vevazi Ravo Dozedezoz");
const QString OtherCaption = QStringLiteral("Word Scrambler");

constexpr rt::ColorNum Navy = 0x800000;
constexpr rt::ColorNum PaleYellow = 0xC0FFFF;
constexpr rt::ColorNum DarkBlue = 0x800000;
constexpr rt::ColorNum DarkRed = 0x000080;

// Design sizes (twips) of the containers whose controls move while the window is open.
const QSizeF ScoreAreaSize(2085, 1942);
// A score box's design size; placeScoreBoxes spaces the boxes by it and createLateControls
// registers it on each box.
const QSizeF ScoreBoxSize(960, 697);
const QSizeF PicturePanelSize(2040, 2160);
const QSizeF TypeMarkerSize(1320, 420);

} // namespace

// Menu commands are registered at construction; their handlers reach controls only when a command
// runs.
Form6::Form6() : frame::ActivityWindow(windowRow())
{
    createCommands();
}

// ---- controls -----------------------------------------------------------------------------

void Form6::createContent(QFrame *panel)
{
    // Kept so colorPanels can return it with Panel3D4 as the panels that take the stored colour.
    SSPanel1 = panel;
    // Places a widget by design twips, converted to pixels by rt::twipsRect.
    auto at = [](QWidget *w, double l, double t, double wd, double h) { w->setGeometry(rt::twipsRect(l, t, wd, h)); };

    Panel3D4 = new Panel3D(QStringLiteral("Panel3D4"), panel);
    at(Panel3D4, 45, 45, 9870, 6910);
    QWidget *main = Panel3D4;

    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), main);
    at(Panel3D1, 120, 105, 9630, 975);
    controls::setFontSize(Panel3D1, 26, true);
    // The widest word a list may hold (30 letters) is written smaller rather than cut off.
    Panel3D1->setShrinksToFit(true);
    Panel3D1->setForeColor(DarkBlue);
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));

    // The picture panel: the reward picture and the pointer to the box to type in.
    Panel3D19 = new Panel3D(QStringLiteral("Panel3D19"), main);
    at(Panel3D19, 120, 1200, PicturePanelSize.width(), PicturePanelSize.height());
    // Registers the design size so Panel3D20, made later inside this panel, can be rescaled by
    // placeScaled when the panel is resized.
    controls::setDesignTwips(Panel3D19, PicturePanelSize);
    controls::setFontSize(Panel3D19, 12, true);
    Panel3D7 = new Panel3D(QStringLiteral("Panel3D7"), Panel3D19);
    at(Panel3D7, 150, 120, 1740, 1920);
    // The reward picture is sized from the same twips rectangle as its place, converted to pixels.
    Image1 = new scrambler::RewardPictureLabel(rt::twipsRect(0, 0, 1620, 1800).size(), Panel3D7);
    Image1->setObjectName(QStringLiteral("Image1"));
    at(Image1, 60, 60, 1620, 1800);
    // Starts hidden; SetPlayers, applyDifficultyLevel, ResetWordList and hiding the panels all
    // hide it again.
    Panel3D7->hide();

    Panel3D15 = new Panel3D(QStringLiteral("Panel3D15"), main);
    at(Panel3D15, 2280, 1200, 5790, 900);
    // The first-attempt box; its clicks and typed keys reach Command3D_Click and
    // Command3D_KeyPress with attempt 1.
    Command3D1 = new AttemptBox(QStringLiteral("Command3D1"), scrambler::FirstAttemptCaption, Panel3D15);
    at(Command3D1, 105, 105, 5580, 690);
    controls::setFontSize(Command3D1, 20, true);
    Panel3D16 = new Panel3D(QStringLiteral("Panel3D16"), main);
    at(Panel3D16, 2280, 2300, 5790, 900);
    Command3D2 = new AttemptBox(QStringLiteral("Command3D2"), scrambler::SecondAttemptCaption, Panel3D16);
    at(Command3D2, 105, 105, 5580, 690);
    controls::setFontSize(Command3D2, 20, true);
    // The first attempt's frame is white and the second's grey.
    controls::setBackColor(Panel3D15, 0xFFFFFF);
    controls::setBackColor(Panel3D16, 0xC0C0C0);

    // The words-used panel.
    Panel3D17 = new Panel3D(QStringLiteral("Panel3D17"), main, Qt::AlignTop | Qt::AlignHCenter);
    at(Panel3D17, 8190, 1200, 1560, 2160);
    controls::setFontSize(Panel3D17, 10, true);
    Gauge1 = new controls::Gauge(QStringLiteral("Gauge1"), Panel3D17);
    // Centres the gauge in the panel, nudged right: 1560 / 2 - 975 / 2 + 30 = 322.5 twips.
    const double gaugeLeft = 1560 / 2.0 - 975 / 2.0 + 30;
    // Below the panel's two caption lines, which this desktop's bold face draws taller than the
    // design's 513 twips allow.
    const double gaugeTop = 600;
    at(Gauge1, gaugeLeft, gaugeTop, 975, 761);
    Label2 = new QLabel(Panel3D17);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignCenter);
    // The percentage label starts at 0.965 of the gauge height below its top: 600 + 734.4 = 1334.4
    // twips; activateContent applies the same rule in pixels.
    at(Label2, gaugeLeft, gaugeTop + 0.965 * 761, 975, 300);
    controls::setFontSize(Label2, 12, true);
    Label2->setText(QStringLiteral("0%"));

    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), main);
    at(Panel3D3, 120, 3480, 9630, 600);
    controls::setFontSize(Panel3D3, 15, true);
    controls::setBackColor(Panel3D3, Navy);
    Panel3D3->setForeColor(rt::QBColor(10));
    Panel3D3->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), main);
    at(Panel3D2, 120, 4170, 9630, 480);
    controls::setFontSize(Panel3D2, 11, false);
    controls::setBackColor(Panel3D2, PaleYellow);
    Panel3D2->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // The control area.
    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), main);
    at(Panel3D5, 120, 4740, 9630, 2070);
    // The players' group takes room the difficulty levels leave, for the four numbers in a row.
    const double groupLeft[5] = {45, 4175, 5780, 1790, 7500};
    const double groupWidth[5] = {1700, 1560, 1665, 2340, ScoreAreaSize.width()};
    for (int i = 0; i < 5; ++i) {
        Panel3D6[i] = new Panel3D(controls::indexedName("Panel3D6", i), Panel3D5,
                                  i == 4 ? Qt::AlignTop | Qt::AlignHCenter : Qt::AlignCenter);
        // Only the score area takes its own design height; the other four groups are 1980 twips
        // tall.
        at(Panel3D6[i], groupLeft[i], 45, groupWidth[i], i == 4 ? ScoreAreaSize.height() : 1980);
        controls::setFontSize(Panel3D6[i], 9, false);
    }
    // Registers the score area's design size; its resizes reach placeScoreBoxes through
    // eventFilter.
    controls::setDesignTwips(Panel3D6[4], ScoreAreaSize);
    controls::setFontSize(Panel3D6[4], 9, true);

    // Buttons and check boxes.
    QWidget *buttons = Panel3D6[0];
    Command2 = new QPushButton(QStringLiteral("&Start"), buttons);
    Command2->setObjectName(QStringLiteral("Command2"));
    at(Command2, 150, 105, 1400, 390);
    Command1 = new QPushButton(QStringLiteral("&Check"), buttons);
    Command1->setObjectName(QStringLiteral("Command1"));
    at(Command1, 150, 555, 1400, 390);
    // The Check button starts disabled.
    Command1->setEnabled(false);
    Command3 = new QPushButton(QStringLiteral("E&xit"), buttons);
    Command3->setObjectName(QStringLiteral("Command3"));
    at(Command3, 150, 1005, 1400, 390);
    for (QPushButton *b : {Command2.data(), Command1.data(), Command3.data()})
        controls::setFontSize(b, 10, true);
    Check3D1 = new QCheckBox(QStringLiteral("H&elp Display"), buttons);
    Check3D1->setObjectName(QStringLiteral("Check3D1"));
    at(Check3D1, 150, 1470, 1500, 240);
    Check3D2 = new QCheckBox(QStringLiteral("&View Panels"), buttons);
    Check3D2->setObjectName(QStringLiteral("Check3D2"));
    at(Check3D2, 150, 1710, 1500, 240);

    // Players and player option.
    Frame3D1[0] = new QGroupBox(QStringLiteral("&Players"), Panel3D6[3]);
    Frame3D1[0]->setObjectName(controls::indexedName("Frame3D1", 0));
    // Each number stands clearly nearer its own circle than the next one.
    at(Frame3D1[0], 45, 45, 2250, 720);
    for (int k = 0; k < 4; ++k) {
        Option3D1[k] = new QRadioButton(QString::number(k + 1), Frame3D1[0]);
        Option3D1[k]->setObjectName(controls::indexedName("Option3D1", k));
        // Player numbers sit 570 twips apart (left edges 75, 645, 1215, 1785), each 450 wide,
        // leaving 120 twips between one number and the next circle.
        at(Option3D1[k], 75 + k * 570, 330, 450, 285);
    }
    Frame1 = new QGroupBox(QStringLiteral("P&layer Option "), Panel3D6[3]);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    at(Frame1, 45, 825, 2250, 1080);
    Option3D4[0] = new QRadioButton(QStringLiteral("Until Wrong"), Frame1);
    Option3D4[1] = new QRadioButton(QStringLiteral("Next Player"), Frame1);
    for (int k = 0; k < 2; ++k) {
        Option3D4[k]->setObjectName(controls::indexedName("Option3D4", k));
        at(Option3D4[k], 150, 330 + k * 345, 1800, 285);
    }

    // Timer and its countdown bar.
    Frame3D1[1] = new QGroupBox(QStringLiteral("&Timer"), Panel3D6[1]);
    Frame3D1[1]->setObjectName(controls::indexedName("Frame3D1", 1));
    at(Frame3D1[1], 75, 45, 1410, 1890);
    Option3D2[0] = new QRadioButton(QStringLiteral("Off"), Frame3D1[1]);
    Option3D2[1] = new QRadioButton(QStringLiteral("On"), Frame3D1[1]);
    for (int k = 0; k < 2; ++k) {
        Option3D2[k]->setObjectName(controls::indexedName("Option3D2", k));
        // "Off" clear of the circle of "On".
        at(Option3D2[k], 75 + k * 705, 330, 570, 285);
    }
    Panel3D13 = new PercentBar(QStringLiteral("Panel3D13"), Frame3D1[1], false);
    at(Panel3D13, 150, 810, 1110, 870);
    Label3 = new QLabel(Panel3D13);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setAlignment(Qt::AlignCenter);
    at(Label3, 15, 15, 1080, 840);
    controls::setFontSize(Label3, 22, true);
    {
        // The seconds stay readable while the locked timer group is greyed.
        QPalette pal = Label3->palette();
        // Copies the active text colour into the disabled state, so greying the group leaves the
        // countdown colour unchanged.
        pal.setColor(QPalette::Disabled, QPalette::WindowText, pal.color(QPalette::Active, QPalette::WindowText));
        Label3->setPalette(pal);
    }

    // Difficulty level.
    Frame3D1[2] = new QGroupBox(QStringLiteral("&Difficulty Level"), Panel3D6[2]);
    Frame3D1[2]->setObjectName(controls::indexedName("Frame3D1", 2));
    at(Frame3D1[2], 75, 45, 1515, 1890);
    for (int k = 0; k < 6; ++k) {
        Option3D3[k] = new QRadioButton(QString::number(k + 1), Frame3D1[2]);
        Option3D3[k]->setObjectName(controls::indexedName("Option3D3", k));
        // Two columns, three rows: level k = 3 sits in column 1 (left 825) and row 1 (top 870).
        at(Option3D3[k], 165 + (k % 2) * 660, 390 + (k / 2) * 480, 600, 285);
    }
    for (auto &group : Frame3D1)
        controls::setFontSize(group, 9, true);
    controls::setFontSize(Frame1, 9, true);
    // The groups take bold 9-point text and their option buttons plain 9-point; the four groups'
    // buttons are gathered into one list.
    for (QRadioButton *o : Frame3D1[0]->findChildren<QRadioButton *>() + Frame1->findChildren<QRadioButton *>()
                               + Frame3D1[1]->findChildren<QRadioButton *>() + Frame3D1[2]->findChildren<QRadioButton *>())
        controls::setFontSize(o, 9, false);
    // Each group starts on its first option; these are checked before the click handlers below are
    // connected, so no optionClick runs for them.
    Option3D1[0]->setChecked(true);
    Option3D2[0]->setChecked(true);
    Option3D3[0]->setChecked(true);
    Option3D4[0]->setChecked(true);

    Label1 = new QLabel(main);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    // Hidden; loadContent reads its background as the default colour for the word and control
    // areas.
    controls::setBackColor(Label1, rt::SysButtonFace);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &Form6::Timer1_Timer);

    // Handlers.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    connect(Command3D1, &AttemptBox::clicked, this, [this] { Command3D_Click(1); });
    connect(Command3D2, &AttemptBox::clicked, this, [this] { Command3D_Click(2); });
    connect(Command3D1, &AttemptBox::keyTyped, this, [this](int key) { Command3D_KeyPress(1, key); });
    connect(Command3D2, &AttemptBox::keyTyped, this, [this](int key) { Command3D_KeyPress(2, key); });
    connect(Check3D1, &QCheckBox::clicked, this, [this] { Check3D1_Click(); });
    connect(Check3D2, &QCheckBox::clicked, this, [this] { Check3D2_Click(); });
    // optionButton returns null past a group's last index, ending the inner loop: 4 player
    // buttons, 2 timer, 6 levels, 2 player options; g and k are captured by value for each button.
    for (int g = 1; g <= 4; ++g) {
        for (int k = 0;; ++k) {
            QRadioButton *o = optionButton(g, k);
            if (!o)
                break;
            connect(o, &QRadioButton::clicked, this, [this, g, k] { optionClick(g, k); });
        }
    }
    setCancelButton(Command3);
}

// The score boxes and the typing pointer move while the window is open; they are made after the
// frame has noted the designed places of the rest, and keep their own scaled places.
void Form6::createLateControls()
{
    // Without the score area or the picture panel nothing is built; SetPlayers and placeScoreBoxes
    // return early while Panel3D10[0] is null.
    if (!Panel3D6[4] || !Panel3D19)
        return;
    // One-player captions; SetPlayers rewrites the first two for several players.
    const char *captions[4] = {"Score", "Accuracy", "Player 3", "Player 4"};
    for (int i = 0; i < 4; ++i) {
        Panel3D10[i] = new Panel3D(controls::indexedName("Panel3D10", i), Panel3D6[4], Qt::AlignTop | Qt::AlignHCenter);
        // A one-line caption: where this desktop's bold face needs more than the designed width
        // ("Accuracy"), the box grows to fit it.
        Panel3D10[i]->setWordWrap(false);
        Panel3D10[i]->setCaption(QString::fromLatin1(captions[i]));
        controls::setDesignTwips(Panel3D10[i], ScoreBoxSize);
        Panel3D8[i] = new Panel3D(controls::indexedName("Panel3D8", i), Panel3D10[i]);
        Panel3D8[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panel3D8[i]->setLineWidth(1);
        Panel3D8[i]->setMargin(0);
        Panel3D8[i]->setForeColor(DarkBlue);
        // The sunken inner box that holds each box's number.
        placeTwips(Panel3D8[i], QRectF(210, 357, 495, 221));
    }
    // The accuracy bar lies over the second box's number field and is raised above Panel3D8[1],
    // made before it.
    Panel3D18 = new PercentBar(QStringLiteral("Panel3D18"), Panel3D10[1], true);
    placeTwips(Panel3D18, QRectF(105, 340, 750, 255));
    Panel3D18->raise();
    // Resizing the score area moves the boxes through eventFilter; resizing the picture panel
    // rescales the pointer.
    Panel3D6[4]->installEventFilter(this);

    Panel3D20 = new Panel3D(QStringLiteral("Panel3D20"), Panel3D19);
    Panel3D20->setCaption(QStringLiteral("Type=>"));
    Panel3D20->setForeColor(DarkRed);
    Panel3D20->hide();
    Panel3D19->installEventFilter(this);
    placeTypeMarker(0.11);
    // Places the boxes for the current player count and enables the player-option group only for
    // several players.
    LayoutScoreBoxes();
}

bool Form6::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes are acted on, and every event is passed to the base class afterwards, so none
    // is swallowed here.
    if (event->type() == QEvent::Resize && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w == Panel3D6[4]) {
            placeScoreBoxes();
        } else if (w == Panel3D19) {
            placeScaled(Panel3D20);
        }
    }
    return frame::ActivityWindow::eventFilter(watched, event);
}

// The same two panels whatever the argument.
QList<QWidget *> Form6::colorPanels(int) const { return {Panel3D4.data(), SSPanel1.data()}; }

QAbstractButton *Form6::startButton() const { return Command2.data(); }

void Form6::setSideCheck(bool on)
{
    if (Toolbar2)
        Toolbar2->setButtonEnabled(2, on);
}

// ---- menu commands ------------------------------------------------------------------------

void Form6::createCommands()
{
    // Both commands start play; SetPlayers and ResetWordList show mOS and hide mON.
    setCommand(QStringLiteral("mOS"), [this] { Command2_Click(); });
    setCommand(QStringLiteral("mON"), [this] { Command2_Click(); });
    setCommand(QStringLiteral("mOChk"), [this] { Command1_Click(); });
    // Reads the check before it changes: checked asks for option 0 (off), unchecked for option 1;
    // SetTimerOption then sets the check from the game's result.
    setCommand(QStringLiteral("mOT"), [this] { SetTimerOption(menus.isChecked(QStringLiteral("mOT")) ? 0 : 1); });
    // Sets the box to the opposite of the menu's current check, so the box, not the menu, is
    // changed first.
    setCommand(QStringLiteral("mOHD"), [this] { setCheckFromCode(Check3D1, !menus.isChecked(QStringLiteral("mOHD"))); });
    setCommand(QStringLiteral("mOV"), [this] { setCheckFromCode(Check3D2, !menus.isChecked(QStringLiteral("mOV"))); });
    setCommand(QStringLiteral("mOFG"), [this] { switchWordList(0); });
    setCommand(QStringLiteral("mOFO"), [this] { switchWordList(1); });
    // Checks the radio with the flag set, so optionClick ignores any click it raises, then applies
    // the setting once through SetPlayers.
    for (int k = 0; k < 4; ++k) {
        setCommand(QStringLiteral("mOPl%1").arg(k + 1), [this, k] {
            selectOptionFlagged(1, k);
            SetPlayers(k);
        });
    }
    setCommand(QStringLiteral("mOPOUntil"), [this] {
        selectOptionFlagged(4, 0);
        SetPlayerOption(0);
    });
    setCommand(QStringLiteral("mOPONext"), [this] {
        selectOptionFlagged(4, 1);
        SetPlayerOption(1);
    });
    for (int k = 0; k < 6; ++k) {
        setCommand(QStringLiteral("mOL%1").arg(k + 1), [this, k] {
            selectOptionFlagged(3, k);
            SetDifficultyLevel(k);
        });
    }
    setCommand(QStringLiteral("mH"), [this] {
        ShowActivityHelp();
        FocusStartButton();
    });
    setCommand(QStringLiteral("mOBP"), [this] {
        // Toggles the menu check, and the wallpaper when one exists, to the new state.
        const bool on = !menus.isChecked(QStringLiteral("mOBP"));
        menus.setChecked(QStringLiteral("mOBP"), on);
        if (wallpaperImage)
            wallpaperImage->setVisible(on);
    });
}

// ---- load, activation, unload -------------------------------------------------------------

void Form6::readAhead() { scrambler::WordStore().LoadWordFile(game_.WordListFlag()); }

// Reads the word file for the current flag into a temporary store, which is dropped at once.
void Form6::loadContent()
{
    // The late controls must exist before LoadWordFile calls SetPlayers, which returns early
    // without Panel3D10[0].
    createLateControls();
    menus.setChecked(QStringLiteral("mOFG"), true);
    menus.setChecked(QStringLiteral("mOBP"), true);

    // Flag 0, the checked mOFG and GospelCaption all name the same list.
    game_.setWordListFlag(0);
    setWindowTitle(GospelCaption);
    LoadWordFile();
    HelpDisplayOn = 0;
    PanelsHidden = 0;
    // View Panels starts checked while PanelsHidden is 0.
    setCheckFromCode(Check3D2, true);
    // Read again: the same state as after one reading, but a file that cannot be played is
    // reported a second time, as the window has always done.
    LoadWordFile();

    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);

    // Colours: the groups and boxes take the plain frame's colour, the word and control areas
    // the default colour; the main panels take the stored panel colour (the frame's step).
    const rt::ColorNum face = controls::backColor(Frame1);
    const rt::ColorNum defaultColor = controls::backColor(Label1);
    for (const auto &p : Panel3D6)
        controls::setBackColor(p, face);
    controls::setBackColor(Panel3D1, defaultColor);
    controls::setBackColor(Panel3D5, defaultColor);
    for (QWidget *w : {static_cast<QWidget *>(Panel3D13.data()), static_cast<QWidget *>(Panel3D17.data()),
                       static_cast<QWidget *>(Panel3D18.data()), static_cast<QWidget *>(Panel3D19.data()),
                       static_cast<QWidget *>(Panel3D20.data()), static_cast<QWidget *>(Label2.data())})
        controls::setBackColor(w, face);
    for (int i = 0; i < 4; ++i) {
        controls::setBackColor(Panel3D8[i], face);
        controls::setBackColor(Panel3D10[i], face);
    }
    // Clears the shared printer underline and strikethrough flags.
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
}

void Form6::activateContent()
{
    // The words-used gauge centred in its panel, its percentage just under it.
    if (Gauge1 && Panel3D17 && Label2) {
        // Repeats the creation layout in pixels from the current widths: half the panel minus half
        // the gauge plus 30 twips, the label 0.965 gauge heights below its top.
        const int left = Panel3D17->width() / 2 - Gauge1->width() / 2 + rt::twipsToPixels(30);
        Gauge1->move(left, Gauge1->y());
        Label2->setGeometry(left, Gauge1->y() + int(0.965 * Gauge1->height()), Gauge1->width(), Label2->height());
    }
    // Each activation re-places the score boxes and re-enables the player-option group by player
    // count.
    LayoutScoreBoxes();
}

void Form6::unloadContent()
{
    // The timer is stopped, the game reset and the shared mode cleared; list flag, help and panel
    // flags go back to the values loadContent starts from.
    stopTimer1();
    ResetFormState();
    Z.ActivityMode = 0;
    game_.setWordListFlag(0);
    HelpDisplayOn = 0;
    PanelsHidden = 0;
}

void Form6::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    ResetFormState();
    game_.setWordListFlag(0);
    HelpDisplayOn = 0;
    PanelsHidden = 0;
}

void Form6::ResetFormState()
{
    // Clearing ScratchText1 also drops the flag that optionClick checks.
    Z.ScratchText1.clear();
    Z.ScratchText2.clear();
    ColorCode = 0;
    game_.resetToStart();
}

void Form6::FocusStartButton()
{
    // Focus is only moved to a start button that is visible and enabled.
    if (Command2 && Command2->isVisible() && Command2->isEnabled())
        Command2->setFocus();
}

void Form6::reportLoadFailure()
{
    ShowLoadingError();
    // Marks the shared activity mode as failed after the loading error is shown.
    Z.ActivityMode = zelm::LoadFailed;
}

void Form6::LoadWordFile()
{
    // The game is reset before loading; each option group then goes back to its first choice
    // through the flagged selection and its setter.
    ResetFormState();
    const scrambler::LoadResult result = game_.LoadWordFile();
    selectOptionFlagged(1, 0);
    SetPlayers(0);
    selectOptionFlagged(2, 0);
    SetTimerOption(0);
    selectOptionFlagged(3, 0);
    SetDifficultyLevel(0);
    selectOptionFlagged(4, 0);
    SetPlayerOption(0);
    stopTimer1();
    // Cleared again so no flag is left for the next user click.
    Z.ScratchText1.clear();
    // The failure is reported only after every control has been reset.
    if (result == scrambler::LoadResult::LoadingError)
        reportLoadFailure();
}

void Form6::UpdateWordsUsedGauge()
{
    if (!Label2 || !Gauge1)
        return;
    Label2->setText(game_.store().gaugeText());
    // The gauge takes the number read from the label's own text, so label and gauge show the same
    // value.
    Gauge1->setValue(int(rt::Val(Label2->text())));
}

// ---- option buttons and check boxes -------------------------------------------------------

QRadioButton *Form6::optionButton(int group, int index) const
{
    auto pick = [index](const auto &buttons) -> QRadioButton * {
        // An index outside the group gives null instead of reading past the array.
        return index >= 0 && index < int(buttons.size()) ? buttons[index].data() : nullptr;
    };
    switch (group) {
    case 1: return pick(Option3D1);
    case 2: return pick(Option3D2);
    case 3: return pick(Option3D3);
    case 4: return pick(Option3D4);
    default: return nullptr;
    }
}

void Form6::optionClick(int group, int index)
{
    // A "1" means selectOptionFlagged is selecting from code: the click is ignored and the flag
    // cleared, as the caller applies the setting itself.
    if (Z.ScratchText1 == QLatin1String("1")) {
        Z.ScratchText1.clear();
        return;
    }
    switch (group) {
    case 1: SetPlayers(index); break;
    case 2: SetTimerOption(index); break;
    case 3: SetDifficultyLevel(index); break;
    case 4: SetPlayerOption(index); break;
    default: break;
    }
}

void Form6::selectOption(int group, int index)
{
    controls::setCheckedFromCode(optionButton(group, index));
}

void Form6::selectOptionFlagged(int group, int index)
{
    // The flag is set only around the selection, so optionClick sees it only for a click raised
    // during selectOption.
    Z.ScratchText1 = QStringLiteral("1");
    selectOption(group, index);
    // A selection that changed nothing raised no click; the flag must not swallow the next one.
    Z.ScratchText1.clear();
}

void Form6::setCheckFromCode(QCheckBox *box, bool on)
{
    controls::setCheckedFromCode(box, on);
}

void Form6::checkBoxFocusRule()
{
    // Focus goes to the box of the attempt in play, otherwise to the start button.
    const int attempt = game_.AttemptNumber();
    if (attempt == 1 && Command3D1)
        Command3D1->setFocus();
    else if (attempt == 2 && Command3D2)
        Command3D2->setFocus();
    else
        FocusStartButton();
}

void Form6::Check3D1_Click()
{
    if (!Check3D1 || !Panel3D2)
        return;
    if (Check3D1->isChecked()) {
        menus.setChecked(QStringLiteral("mOHD"), true);
        // On the second attempt the hint appears at once; otherwise a placeholder text.
        Panel3D2->setCaption(game_.AttemptNumber() == 2 ? game_.TargetHint()
                                                        : QStringLiteral("Help Information will be Displayed Here."));
        HelpDisplayOn = 1;
    } else {
        menus.setChecked(QStringLiteral("mOHD"), false);
        Panel3D2->setCaption(QStringLiteral("Help Not Selected"));
        HelpDisplayOn = 0;
    }
    checkBoxFocusRule();
}

void Form6::Check3D2_Click()
{
    if (!Check3D2)
        return;
    if (Check3D2->isChecked()) {
        menus.setChecked(QStringLiteral("mOV"), true);
        Panel3D17->show();
        Panel3D19->show();
        PanelsHidden = 0;
    } else {
        menus.setChecked(QStringLiteral("mOV"), false);
        Panel3D17->hide();
        Panel3D19->hide();
        // The picture panel is hidden with the others and is not shown again when the panels
        // return.
        Panel3D7->hide();
        PanelsHidden = 1;
    }
    checkBoxFocusRule();
}

// ---- setters ------------------------------------------------------------------------------

void Form6::ClearPlayerMenuChecks()
{
    // Every player check is cleared before SetPlayers checks one.
    for (int k = 1; k <= 4; ++k)
        menus.setChecked(QStringLiteral("mOPl%1").arg(k), false);
}

void Form6::ClearLevelMenuChecks()
{
    for (int k = 1; k <= 6; ++k)
        menus.setChecked(QStringLiteral("mOL%1").arg(k), false);
}

void Form6::restAttemptBoxes()
{
    // Both attempt boxes get their colours, captions and plain state back, with no wrong-attempt
    // mark or typing emphasis.
    ColorCode = 0;
    ColorFirstAttempt();
    ColorSecondAttempt();
    for (AttemptBox *box : {Command3D1.data(), Command3D2.data()}) {
        if (!box)
            continue;
        box->setWrongAttemptMark(false);
        box->setTypingEmphasis(0);
    }
    setBoxCaption(1, scrambler::FirstAttemptCaption);
    setBoxCaption(2, scrambler::SecondAttemptCaption);
}

void Form6::SetPlayers(int index)
{
    // The game takes the count before the null check, so it holds even when the score boxes are
    // not built yet.
    game_.SetPlayers(index);
    if (!Panel3D10[0])
        return;
    Panel3D7->hide();
    ClearPlayerMenuChecks();
    Panel3D18->setFillPercent(0);
    Command2->setText(QStringLiteral("&Start"));
    menus.setVisible(QStringLiteral("mON"), false);
    menus.setVisible(QStringLiteral("mOS"), true);
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
    restAttemptBoxes();
    Panel3D2->setCaption(QString());
    Panel3D3->setCaption(QString());
    Panel3D10[0]->setEnabled(true);
    // Boxes 3 and 4 are hidden here and shown again only by the count loop for 3 or 4 players.
    for (int i = 2; i < 4; ++i) {
        Panel3D10[i]->hide();
        Panel3D8[i]->hide();
    }
    Panel3D8[0]->setCaption(QString());
    Panel3D8[1]->setCaption(QString());
    LayoutScoreBoxes();

    const int count = game_.PlayerCount();
    const bool several = count > 1;
    Option3D4[0]->setEnabled(several);
    Option3D4[1]->setEnabled(several);
    menus.setEnabled(QStringLiteral("mOPO"), several);
    if (!several) {
        Panel3D10[0]->setCaption(QStringLiteral("Score"));
        Panel3D10[1]->setCaption(QStringLiteral("Accuracy"));
        Panel3D10[0]->show();
        Panel3D10[1]->show();
        Panel3D10[1]->setEnabled(true);
        Panel3D18->show();
        menus.setChecked(QStringLiteral("mOPl1"), true);
    } else {
        // Shows one box per player: with 3 players boxes 1 to 3 show and box 4 stays hidden.
        for (int i = 0; i < count && i < 4; ++i)
            Panel3D10[i]->show();
        // Checks the menu entry of the count, such as mOPl3 for 3 players.
        menus.setChecked(QStringLiteral("mOPl%1").arg(count), true);
        Panel3D10[1]->setEnabled(false);
        Panel3D10[0]->setCaption(QStringLiteral("Player 1"));
        Panel3D10[1]->setCaption(QStringLiteral("Player 2"));
        Panel3D18->hide();
    }
    // Boxes 3 and 4 are always disabled; box 2 only while it shows accuracy.
    Panel3D10[2]->setEnabled(false);
    Panel3D10[3]->setEnabled(false);
    Panel3D6[4]->setCaption(several ? QStringLiteral("Player 1 Starts") : QString());
}

void Form6::LayoutScoreBoxes()
{
    if (!Frame1)
        return;
    placeScoreBoxes();
    // Also while a word is in play: each activation lets the players change their option again.
    Frame1->setEnabled(game_.PlayerCount() > 1);
}

void Form6::placeScoreBoxes()
{
    if (!Panel3D10[0])
        return;
    const double W = ScoreAreaSize.width(), H = ScoreAreaSize.height();
    const double w = ScoreBoxSize.width(), h = ScoreBoxSize.height();
    QPointF box[4];
    if (game_.PlayerCount() <= 1) {
        // One player: two boxes stacked, at x = 0.27 * 2085 = 563 and y = 0.14 * 1942 = 272, the
        // second at 272 + 697 + 15 = 984; boxes 3 and 4 reuse these places.
        box[0] = {0.27 * W, 0.14 * H};
        box[1] = {box[0].x(), box[0].y() + h + 15};
        box[2] = box[0];
        box[3] = box[1];
    } else {
        // Several players: a 2 x 2 grid from x = 93.8, y = 0.2 * 2085 = 417; neighbours overlap by
        // 15 twips, so box 2 starts at x = 1038.8 and box 3 at y = 1099.
        box[0] = {0.045 * W, 0.2 * W};
        box[1] = {box[0].x() + w - 15, box[0].y()};
        box[2] = {box[0].x(), box[0].y() + h - 15};
        box[3] = {box[1].x(), box[2].y()};
    }
    for (int i = 0; i < 4; ++i)
        placeTwips(Panel3D10[i], QRectF(box[i], ScoreBoxSize));
}

void Form6::SetTimerOption(int index)
{
    game_.SetTimerOption(index);
    // The timer counts as on only when the game's option is 2, whatever index was asked for.
    const bool on = game_.countdown().TimerOption() == 2;
    if (Panel3D13)
        Panel3D13->setVisible(on);
    // The countdown text is cleared on every change.
    if (Label3)
        Label3->clear();
    menus.setChecked(QStringLiteral("mOT"), on);
    // Re-selects the radio from the game's result, not from the index asked for.
    selectOption(2, on ? 1 : 0);
}

void Form6::SetDifficultyLevel(int index)
{
    game_.SetDifficultyLevel(index);
    applyDifficultyLevel(index);
}

void Form6::applyDifficultyLevel(int index)
{
    if (!Panel3D1)
        return;
    Panel3D1->setCaption(QStringLiteral("Scrambled Word"));
    Panel3D2->setCaption(QString());
    ColorCode = 10;
    ColorMessage();
    Panel3D3->setCaption(QStringLiteral("Information Panel"));
    restAttemptBoxes();
    Panel3D7->hide();
    ClearLevelMenuChecks();
    // Index 0 to 5 means level 1 to 6; a level outside 1..LevelCount leaves every level check
    // cleared.
    const int level = index + 1;
    if (level >= 1 && level <= scrambler::LevelCount)
        menus.setChecked(QStringLiteral("mOL%1").arg(level), true);
    UpdateWordsUsedGauge();
    // Two caption lines split by a carriage return, such as "Level 3" and "Words Used"; the number
    // comes from the store, not from the index.
    Panel3D17->setCaption(QStringLiteral("Level ") + QString::number(game_.store().CurrentLevel()) + QChar(13)
                          + QStringLiteral("Words Used"));
}

void Form6::SetPlayerOption(int index)
{
    game_.SetPlayerOption(index);
    // Index 1 checks Next Player; any other index checks Until Wrong.
    const bool next = index == 1;
    menus.setChecked(QStringLiteral("mOPONext"), next);
    menus.setChecked(QStringLiteral("mOPOUntil"), !next);
    FocusStartButton();
}

// ---- word list ----------------------------------------------------------------------------

void Form6::ResetWordList()
{
    // Swaps the two list checks from mOFG's current state: with mOFG checked, mOFO becomes the
    // checked one.
    const bool gospel = menus.isChecked(QStringLiteral("mOFG"));
    menus.setChecked(QStringLiteral("mOFG"), !gospel);
    menus.setChecked(QStringLiteral("mOFO"), gospel);
    menus.setVisible(QStringLiteral("mON"), false);
    menus.setVisible(QStringLiteral("mOS"), true);
    Command2->setText(QStringLiteral("&Start"));
    menus.setEnabled(QStringLiteral("mOChk"), false);
    // The side toolbar button is disabled along with Check until a word starts.
    setSideCheck(false);
    Panel3D7->hide();
}

void Form6::switchWordList(int flag)
{
    // Choosing the list already in use changes nothing; another one sets the flag, the title and
    // menus, then reloads.
    if (game_.WordListFlag() == flag)
        return;
    game_.setWordListFlag(flag);
    setWindowTitle(flag == 0 ? GospelCaption : OtherCaption);
    ResetWordList();
    LoadWordFile();
}
