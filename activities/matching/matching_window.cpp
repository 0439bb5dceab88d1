/*
 * Builds and runs the matching game's window: 36 boxes (20 on a 5 by 4 grid at level 1, a ring
 * around the control panel at level 2), the option panels and a hidden performance report. Menu
 * commands check the matching option button and run its click handler. Start picks the content,
 * deals it and starts play_.game; each box click goes to Game::click, and the window reveals,
 * scores, pauses on a failed pair and calls finishFailedPair. play_.busy and forms::Life stop
 * clicks and further work while a pair is on show or after the window has gone.
 */
#include "activities/matching/matching_window.h"

#include "activities/matching/family_names_dialog.h"
#include "activities/matching/family_names_file.h"
#include "activities/matching/matching_word_lists.h"
#include "app/activity_index.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/controls/pictures.h"
#include "platform/forms/life.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"


#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

using controls::Bevel;
using controls::setFontSpec;
using namespace matching;

namespace {

enum Color { Black = 0, Blue = 1, Magenta = 5, LightBlue = 9, LightRed = 12, Teal = 3 };
constexpr int IBeamPointer = 3;

// Builds a positioned Panel3D with the given bevel and no margin; all sizes are in twips.
controls::Panel3D *panel3D(QWidget *parent, const QString &name, double l, double t, double w, double h,
                           Bevel bevel = Bevel::Raised)
{
    auto *p = new controls::Panel3D(name, parent);
    controls::setGeometryTwips(p, l, t, w, h);
    p->setBevel(bevel);
    p->setMargin(0);
    return p;
}

// Player menu names run from "mOP1" to "mOP4" for indexes 0 to 3.
QString playerMenu(int index) { return QStringLiteral("mOP%1").arg(index + 1); }
// Ordered like the exchange options and ExchangeMode - 1: None, Sometimes, Always.
const char *const ExchangeMenus[3] = {"mOExNone", "mOExSome", "mOExAll"};

// The level-2 ring of boxes around the control panel, in twips on the board.
struct BoxPlace {
    int top, left, width;
};
// Boxes 0 to 17 fill three full rows of six; 18 to 29 fill three rows of four in the outer
// columns, leaving the middle for the control panel; 30 to 35 fill three rows of two wide boxes.
// For example k = 20 gives top 2052 and left 6300, and k = 31 gives top 4103 and left 6300.
BoxPlace levelTwoPlace(int k)
{
    static const int lefts6[6] = {90, 1605, 3150, 4680, 6300, 7815};
    static const int widths6[6] = {1470, 1470, 1545, 1545, 1470, 1470};
    static const int lefts4[4] = {90, 1605, 6300, 7815};
    static const int rowTops[9] = {93, 746, 1399, 2052, 2704, 3357, 4103, 4756, 5409};
    if (k < 18)
        return {rowTops[k / 6], lefts6[k % 6], widths6[k % 6]};
    if (k < 30)
        return {rowTops[3 + (k - 18) / 4], lefts4[(k - 18) % 4], 1470};
    return {rowTops[6 + (k - 30) / 2], (k % 2 == 0) ? 90 : 6300, 2985};
}

// The level-2 control panel stands in the hole of the ring, just below the third row of boxes
// (which ends at 2067 on the board) and above the board's bottom edge.
constexpr double LevelTwoPanelTop = 233 + 2082;

// The level-1 board, laid out in proportion to the main panel as the window shows it.
constexpr double MainPanelWidth = 9825, MainPanelHeight = 7351;
// The board spans 95.3% of the main panel's width; a level-1 board starts 4% down and takes 52% of
// its height.
constexpr double BoardWidth = 0.953 * MainPanelWidth;
constexpr double LevelOneBoardTop = 0.04 * MainPanelHeight, LevelOneBoardHeight = 0.52 * MainPanelHeight;
constexpr double LevelOneBoxWidth = 0.17 * BoardWidth;
// Five boxes a row, so k = 7 stands in row 1, column 2; columns step by 2.5% of the board plus a
// box width, rows by 5% of 40% of the panel height plus 668 twips.
BoxPlace levelOnePlace(int k)
{
    const int row = k / 5, column = k % 5;
    const double left = 275 + column * (0.025 * BoardWidth + LevelOneBoxWidth);
    const double top = 275 + row * (0.05 * (0.4 * MainPanelHeight) + 668);
    return {int(top), int(left), int(LevelOneBoxWidth)};
}

// The picture shown beside the options after a match: a gold star.
QPixmap matchPicture()
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    // Ten points alternate between radii 22 and 9, 36 degrees apart starting from the top, tracing
    // a five-pointed star in the 48-pixel square.
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = (i % 2 == 0) ? 22 : 9;
        const QPointF point(24 + radius * std::cos(angle), 25 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(150, 100, 0), 2));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(star);
    return picture;
}

// One pause for all windows, kept for the run; setPairPause replaces it, and while it is empty
// pause falls back to responsiveWait.
Form3::PairPause &pairPauseSlot()
{
    static Form3::PairPause pause;
    return pause;
}

// Waits until the clock's second has moved on by `seconds`, as the designed pause does, but in
// the message loop: the window paints and answers meanwhile, and the core sleeps.
void responsiveWait(int seconds)
{
    const QTime start = svc::clock().now().time();
    QElapsedTimer elapsed;
    elapsed.start();
    // A cap of one second more than asked ends the wait even if the clock's second stops or jumps
    // back.
    const qint64 limit = qint64(seconds + 1) * 1000;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (int round = 0; round < 8; ++round) {
        const QTime now = svc::clock().now().time();
        // Counting the second's movement modulo 60 lets the wait cross a minute: a start at second
        // 59 and a current second of 0 have moved by 1.
        const int moved = (now.second() - start.second() + 60) % 60;
        if (moved >= seconds || elapsed.elapsed() >= limit)
            return;
        // The timer wakes at the next whole second or at the cap, whichever comes first; at most
        // eight rounds are run.
        timer.start(qBound(1, 1000 - now.msec(), int(limit - elapsed.elapsed())));
        // Events run while waiting, so callers must check the window is still alive afterwards, as
        // showFailedPair does.
        loop.exec();
    }
}

} // namespace

Form3::Form3() : frame::ActivityWindow(windowRow())
{
    for (int i = 0; i < 3; ++i) {
        setCommand(QString::fromLatin1(ExchangeMenus[i]), [this, i] {
            // Each exchange menu checks its option button and runs the same handler a click would,
            // but only while the button exists.
            if (Option3D2[i]) {
                Option3D2[i]->setChecked(true);
                Option3D2_Click(i);
            }
        });
    }
    // Menu to option index: options run Family, Computer, Pictures, so "mONCom" maps to 1 and
    // "mONFam" to 0.
    const struct { const char *menu; int option; } files[3] = {{"mONCom", 1}, {"mONFam", 0}, {"mONPic", 2}};
    for (const auto &f : files) {
        const int option = f.option;
        setCommand(QString::fromLatin1(f.menu), [this, option] {
            if (Option3D3[option]) {
                Option3D3[option]->setChecked(true);
                Option3D3_Click(option);
            }
        });
    }
    for (int i = 0; i < 4; ++i) {
        setCommand(playerMenu(i), [this, i] {
            if (Option3D1[i]) {
                Option3D1[i]->setChecked(true);
                Option3D1_Click(i);
            }
        });
    }
    setCommand(QStringLiteral("mONames"), [this] { mONames_Click(); });
    setCommand(QStringLiteral("mOPR"), [this] { mOPR_Click(); });
    setCommand(QStringLiteral("mOS"), [this] { Command2_Click(); });
}

void Form3::setPairPause(PairPause pause) { pairPauseSlot() = std::move(pause); }

bool Form3::levelOne() const { return Z.VintrelLevel == zelm::VintrelLevelOne; }

// ---- controls -----------------------------------------------------------------------------

void Form3::createContent(QFrame *panel)
{
    setFontSpec(panel, {}, 8.25, true);
    Label1 = new QLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Label1 stays hidden and only carries the default colour that loadContent gives every box.
    controls::setBackColor(Label1, defaultColor());
    Label1->hide();
    buildBoard(panel);
    buildControlPanel(panel);
    buildReport(panel);
}

void Form3::buildBoard(QWidget *panel)
{
    const bool one = levelOne();
    // Level-1 boards stand 4% down the main panel; level-2 boards 233 twips down and 6885 twips
    // high.
    Panel3D1 = panel3D(panel, QStringLiteral("Panel3D1"), 230, one ? LevelOneBoardTop : 233, BoardWidth,
                       one ? LevelOneBoardHeight : 6885);
    // All 36 boxes are built at both levels; level 1 hides boxes 20 to 35 and every caption label.
    for (int k = 0; k < MaxBoxes; ++k) {
        const BoxPlace place = one ? levelOnePlace(k) : levelTwoPlace(k);
        auto *label = new QLabel(Panel3D1);
        label->setObjectName(QStringLiteral("Label2(%1)").arg(k));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        // The label stands 190 twips below the box top; showMatch fills it with a matched item's
        // text, seen only at level 2.
        controls::setGeometryTwips(label, place.left, place.top + 190, place.width, 223);
        setFontSpec(label, {}, 9.75, true);
        Label2[k] = label;

        auto *box = panel3D(Panel3D1, QStringLiteral("Panel3D6(%1)").arg(k), place.left, place.top, place.width, 668);
        box->setWordWrap(true);
        setFontSpec(box, {}, 8.25, true);
        Panel3D6[k] = box;

        auto *image = new QLabel(box);
        image->setObjectName(QStringLiteral("Image2(%1)").arg(k));
        image->setScaledContents(true);
        // The picture is centred in the 668-twip-high box: in a 1470-wide box it starts at 495
        // across, 85.5 down.
        controls::setGeometryTwips(image, (place.width - 480) / 2.0, (668 - 497) / 2.0, 480, 497);
        image->hide();
        Image2[k] = image;

        const double buttonWidth = one ? place.width - 150 : place.width - 155;
        auto *button = new controls::CommandButton(QStringLiteral("cmdCommand(%1)").arg(k), boxCaption(k), box);
        controls::setGeometryTwips(button, (place.width - buttonWidth) / 2.0, (668 - 518) / 2.0, buttonWidth, 518);
        // Box buttons stay disabled until ResetBoard enables them for a game.
        button->setEnabled(false);
        setFontSpec(button, {}, 9.75, true);
        connect(button, &QPushButton::clicked, this, [this, k] { cmdCommand_Click(k); });
        cmdCommand[k] = button;

        if (one && k >= 20) {
            box->hide();
            label->hide();
        }
        if (one)
            label->hide();
    }
}

void Form3::buildControlPanel(QWidget *panel)
{
    const bool one = levelOne();
    // Level 1 puts the panel under the board using proportions; level 2 puts a 3075 by 4740 panel
    // into the ring's hole.
    Panel3D10 = one ? panel3D(panel, QStringLiteral("Panel3D10"), 230, LevelOneBoardTop + LevelOneBoardHeight - 15, BoardWidth,
                              0.4 * MainPanelHeight)
                    : panel3D(panel, QStringLiteral("Panel3D10"), 0.361 * BoardWidth, LevelTwoPanelTop, 3075, 4740);
    // C and D are the width and height that the level-1 proportions below are taken from.
    const double C = BoardWidth, D = 0.4 * MainPanelHeight;

    // Status and players.
    Panel3D2 = one ? panel3D(Panel3D10, QStringLiteral("Panel3D2"), 0.02 * C, 0.08 * D, 2895, 760, Bevel::Inset)
                   : panel3D(Panel3D10, QStringLiteral("Panel3D2"), 90, 90, 2895, 450, Bevel::Inset);
    setFontSpec(Panel3D2, {}, 13.5, true);
    Panel3D4 = one ? panel3D(Panel3D10, QStringLiteral("Panel3D4"), 0.02 * C, 0.38 * D, 2895, 1647)
                   : panel3D(Panel3D10, QStringLiteral("Panel3D4"), 90, 600, 2895, 1647);
    Panel3D4->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D4->setContentsMargins(0, rt::twipsToPixels(60), 0, 0);
    const double playerPlaces[4][2] = {{90, 420}, {1440, 420}, {90, 979}, {1440, 979}};
    for (int i = 0; i < 4; ++i) {
        auto *p = panel3D(Panel3D4, QStringLiteral("Panel3D3(%1)").arg(i), playerPlaces[i][0], playerPlaces[i][1], 1365, 580);
        p->setCaption(QStringLiteral("Player %1").arg(i + 1));
        p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        p->setContentsMargins(0, rt::twipsToPixels(30), 0, 0);
        Panel3D3[i] = p;
        auto *score = panel3D(p, QStringLiteral("Panel3D9(%1)").arg(i), 352, 300, 660, 230, Bevel::Inset);
        Panel3D9[i] = score;
    }
    // Panel3D3[4] is the accuracy panel; arrangePlayerPanels moves it under the first player panel
    // in one-player games.
    Panel3D3[4] = panel3D(Panel3D4, QStringLiteral("Panel3D3(4)"), 765, 109, 1365, 575);
    Panel3D3[4]->setCaption(QStringLiteral("Accuracy"));
    Panel3D3[4]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D3[4]->setContentsMargins(0, rt::twipsToPixels(30), 0, 0);
    // The bar fills blue with the live and final one-player accuracy.
    Panel3D11 = new controls::PercentBar(QStringLiteral("Panel3D11"), Panel3D3[4], true);
    controls::setGeometryTwips(Panel3D11, 120, 290, 1125, 230);
    Panel3D11->setBevel(Bevel::Inset);
    Panel3D11->setFillColor(rt::QBColor(Blue));

    // Number of players. A frame's options stand below its title and clear of its lines where the
    // window is not grown beyond its design (the smaller display): at level 2 the option frames take
    // the height the buttons below them can spare.
    Panel3D5 = one ? panel3D(Panel3D10, QStringLiteral("Panel3D5"), 0.655 * C, 0.08 * D, 2900, 850)
                   : panel3D(Panel3D10, QStringLiteral("Panel3D5"), 90, 2300, 2895, 695);
    const double frameWidth = one ? 2740 : 2735, frameHeight = one ? 690 : 615;
    SSFrame1 = new controls::Frame3D(QStringLiteral("SSFrame1"), QStringLiteral("Number of &Players"), Panel3D5);
    controls::setGeometryTwips(SSFrame1, 80, one ? 50 : 40, frameWidth, frameHeight);
    for (int i = 0; i < 4; ++i) {
        auto *option = new controls::OptionButton(QStringLiteral("Option3D1(%1)").arg(i), QString::number(i + 1), SSFrame1);
        // Four options across the frame: at level 1, (2740 - 200) / 4 gives a step of 635 twips
        // from 150.
        controls::setGeometryTwips(option, 150 + i * (frameWidth - 200) / 4, one ? 300 : 330, 520, 250);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
        Option3D1[i] = option;
    }
    Frame1 = new controls::Frame3D(QStringLiteral("Frame1"), QString(), Panel3D5);
    Frame1->hide();

    // Exchange and files.
    Panel3D7 = one ? panel3D(Panel3D10, QStringLiteral("Panel3D7"), 0.36 * C, 0.08 * D, 0.27 * C, 0.42 * D)
                   : panel3D(Panel3D10, QStringLiteral("Panel3D7"), 90, 3040, 1420, 1190);
    Panel3D8 = one ? panel3D(Panel3D10, QStringLiteral("Panel3D8"), 0.36 * C, 0.54 * D, 0.27 * C, 0.42 * D)
                   : panel3D(Panel3D10, QStringLiteral("Panel3D8"), 1565, 3040, 1420, 1190);
    const double sideWidth = one ? 0.27 * C : 1420, sideHeight = one ? 0.42 * D : 1190;
    const char *exchange[3] = {"None", "Sometimes", "Always"};
    const char *sources[3] = {"Family", "Computer", "Pict (Icons)"};
    const int sourceRow[3] = {1, 0, 2}; // Computer on top, then Family, then Pictures
    Frame3D1[1] = new controls::Frame3D(QStringLiteral("Frame3D1(1)"), QStringLiteral("&Exchange"), Panel3D7);
    Frame3D1[2] = new controls::Frame3D(QStringLiteral("Frame3D1(2)"), QStringLiteral("&Files"), Panel3D8);
    // At level 2 the frames reach nearer their panels' sides, for the captions' room.
    const double sideFrameLeft = one ? 80 : 45, sideFrameHeight = sideHeight - (one ? 100 : 80);
    controls::setGeometryTwips(Frame3D1[1], sideFrameLeft, 40, sideWidth - 2 * sideFrameLeft, sideFrameHeight);
    controls::setGeometryTwips(Frame3D1[2], sideFrameLeft, 40, sideWidth - 2 * sideFrameLeft, sideFrameHeight);
    // Three rows from under the title to above the bottom line.
    const double firstRow = 315, rowStep = (sideFrameHeight - firstRow - 300) / 2.0;
    const double optionLeft = one ? 120 : 75, optionWidth = sideWidth - 2 * sideFrameLeft - optionLeft - (one ? 80 : 30);
    for (int i = 0; i < 3; ++i) {
        // Option index i + 1 is the value stored in ExchangeMode and ContentSource: for the files,
        // Family 1, Computer 2, Pictures 3, as in Source.
        Option3D2[i] = new controls::OptionButton(QStringLiteral("Option3D2(%1)").arg(i), QString::fromLatin1(exchange[i]), Frame3D1[1]);
        controls::setGeometryTwips(Option3D2[i], optionLeft, firstRow + i * rowStep, optionWidth, 250);
        connect(Option3D2[i], &QRadioButton::clicked, this, [this, i] { Option3D2_Click(i); });
        Option3D3[i] = new controls::OptionButton(QStringLiteral("Option3D3(%1)").arg(i), QString::fromLatin1(sources[i]), Frame3D1[2]);
        controls::setGeometryTwips(Option3D3[i], optionLeft, firstRow + sourceRow[i] * rowStep, optionWidth, 250);
        connect(Option3D3[i], &QRadioButton::clicked, this, [this, i] { Option3D3_Click(i); });
    }
    // Family names are offered only once activateContent finds a first name in the file.
    Option3D3[0]->setEnabled(false);
    for (auto &o : Option3D1)
        setFontSpec(o, {}, 8.25, !false);
    if (!one)
        for (int i = 0; i < 3; ++i) {
            setFontSpec(Option3D2[i], {}, 7, true);
            setFontSpec(Option3D3[i], {}, 7, true);
        }

    // The match picture, over the files panel.
    Panel3D19 = panel3D(Panel3D8, QStringLiteral("Panel3D19"), 80, 65, sideWidth - 160, sideHeight - 130);
    Image1 = new QLabel(Panel3D19);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(matchPicture());
    Image1->setScaledContents(true);
    Image1->resize(48, 48);
    // Hidden until a match; cmdCommand_Click hides it again on the next box click.
    Panel3D19->hide();

    // The buttons.
    Command4 = new controls::CommandButton(QStringLiteral("Command4"), QStringLiteral("Perf. &Report"), Panel3D10);
    Command2 = new controls::CommandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), Panel3D10);
    Command1 = new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), Panel3D10);
    if (one) {
        controls::setGeometryTwips(Command4, 0.673 * C, 0.4 * D, 0.28 * C, 600);
        controls::setGeometryTwips(Command2, 0.65 * C, 0.65 * D, 0.15 * C, 790);
        controls::setGeometryTwips(Command1, 0.82 * C, 0.65 * D, 0.15 * C, 790);
    } else {
        controls::setGeometryTwips(Command4, 90, 4280, 1160, 400);
        controls::setGeometryTwips(Command2, 1295, 4280, 825, 400);
        controls::setGeometryTwips(Command1, 2160, 4280, 825, 400);
        setFontSpec(Command4, {}, 7.5, true);
    }
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // Exit closes the activity window through ExitActivityWindow rather than a handler of its own.
    connect(Command1, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    setDefaultButton(Command2);
    setCancelButton(Command1);
}

void Form3::buildReport(QWidget *panel)
{
    // Command4_Click moves the report to its place for the level and scale, then shows and raises
    // it over the board.
    Panel3D18 = panel3D(panel, QStringLiteral("Panel3D18"), 0.235 * BoardWidth, 0, 5200, 3650);
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    Panel3D18->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D18->setContentsMargins(0, rt::twipsToPixels(60), 0, 0);
    setFontSpec(Panel3D18, {}, 9.75, true);
    Grid1 = new controls::Grid(QStringLiteral("Grid1"), Panel3D18, 3);
    controls::setGeometryTwips(Grid1, 150, 400, 4900, 2500);
    setFontSpec(Grid1, {}, 8.25, true);
    Command5 = new controls::CommandButton(QStringLiteral("Command5"), QStringLiteral("&Close"), Panel3D18);
    controls::setGeometryTwips(Command5, 2000, 3020, 1200, 480);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    Panel3D18->hide();
}

QList<QWidget *> Form3::colorPanels(int) const
{
    // The argument is ignored: the same four panels take the colour at any value.
    return {Panel3D1.data(), mainPanel.data(), Panel3D10.data(), Panel3D18.data()};
}

QAbstractButton *Form3::startButton() const { return Command2; }

// ---- load, activation, unload -------------------------------------------------------------

void Form3::prepareModes()
{
    // The title follows Z.VintrelLevel as it stands when the modes are prepared.
    setWindowTitle(levelOne() ? QStringLiteral("Vintrel - Level 1") : QStringLiteral("Vintrel - Level 2"));
}

void Form3::clearMatchingState()
{
    // Assigning a default-constructed MatchingWindowState resets every option, counter and buffer
    // inherited from it at once.
    static_cast<matching::MatchingWindowState &>(*this) = matching::MatchingWindowState();
    play_ = Play();
    // Clearing ScratchText2 also drops any pending guard for Option3D3_Click.
    Z.ScratchText2.clear();
}

void Form3::loadPictures()
{
    pictures_.clear();
    // Index 0 is a null placeholder so picture n sits at index n; the files are Match01.png to
    // Match50.png.
    pictures_ << QPixmap();
    for (int n = 1; n <= PictureCount; ++n) {
        // Decoded once a run while the file is unchanged.
        pictures_ << controls::sharedPicture(
            files::ProgramFolder::resolve(QStringLiteral("Match%1.png").arg(n, 2, 10, QLatin1Char('0'))));
    }
}

bool Form3::picturesLoaded() const
{
    // One null picture among the fifty fails the check.
    for (int n = 1; n <= PictureCount; ++n)
        if (pictures_.value(n).isNull())
            return false;
    return true;
}

void Form3::loadContent()
{
    clearMatchingState();
    // Each load starts with one player and no exchange; the option buttons and menus are set to
    // match below.
    PlayerCount = 1;
    ExchangeMode = 1;
    const rt::ColorNum boxColor = controls::backColor(Label1);
    for (int k = 0; k < MaxBoxes; ++k) {
        controls::setBackColor(Panel3D6[k], boxColor);
        controls::setForeColor(Label2[k], rt::QBColor(LightBlue));
    }
    SetPlayerCount(0);
    SetExchangeMode(0);
    Option3D2[0]->setChecked(true);
    Option3D1[0]->setChecked(true);
    // The files option starts at Pictures: the option's click finds the guard and leaves it.
    Z.ScratchText2 = QStringLiteral("2");
    Option3D3[2]->setChecked(true);
    Option3D3_Click(2);
    // Index 2 stores ContentSource 3, Pictures, and checks "mONPic".
    SetContentSource(2);

    const rt::ColorNum side = controls::backColor(Frame1);
    for (QWidget *w : QList<QWidget *>{Panel3D2, Panel3D4, Panel3D5, Panel3D7, Panel3D8, Panel3D11})
        controls::setBackColor(w, side);
    for (auto &p : Panel3D3)
        controls::setBackColor(p, side);
    for (auto &p : Panel3D9)
        controls::setBackColor(p, side);
    setStatusText(Blue, QString());
    // The fifty pictures are read when the first pictures game of this load starts, not with
    // the window: they were most of its first open, and many games use the word lists.
    pictures_.clear();
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
}

void Form3::activateContent()
{
    // The one-player arrangement enables the report and the option menus, but never in the
    // middle of a game: the options stay locked however often the window becomes active.
    arrangePlayerPanels();
    // During a one-player game neither branch runs, so nothing is re-enabled; with more players
    // the report stays off whether or not a game runs.
    if (!play_.game.running() && PlayerCount == 1) {
        Command4->setEnabled(true);
        EnableOptionMenus(true);
    } else if (PlayerCount > 1) {
        Command4->setEnabled(false);
        menus.setEnabled(QStringLiteral("mOPR"), false);
    }
    // doEvents can run events that unload the window, so the window is checked again afterwards.
    forms::doEvents();
    if (!isLoaded())
        return;
    // Only the first record decides whether family names can be offered; an empty first name
    // leaves the option as it was.
    NameBuffer = readFirstFamilyName();
    if (!NameBuffer.isEmpty()) {
        Option3D3[0]->setEnabled(true);
        menus.setEnabled(QStringLiteral("mONFam"), true);
    }
}

void Form3::unloadContent()
{
    play_.game.abandon();
    play_.busy = false;
    clearMatchingState();
    Z.VintrelLevel = zelm::VintrelLevelTwo;
}

void Form3::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    clearMatchingState();
}

// After a resize the player panels and the star are placed again from the current sizes.
void Form3::afterElasticResize()
{
    arrangePlayerPanels();
    placeMatchPicture();
}

// ---- options ------------------------------------------------------------------------------

void Form3::EnableOptionMenus(bool enabled, bool leaveReportMenu)
{
    // These are the option menus; leaveReportMenu skips the report menu, as a multi-player game's
    // end does to keep it disabled.
    for (const char *m : {"mOEx", "mON", "mOP"})
        menus.setEnabled(QString::fromLatin1(m), enabled);
    if (!leaveReportMenu)
        menus.setEnabled(QStringLiteral("mOPR"), enabled);
}

void Form3::FocusStartButton()
{
    // Focus moves only to a Start button that is enabled and visible.
    if (Command2 && Command2->isEnabled() && Command2->isVisible())
        Command2->setFocus();
}

void Form3::arrangePlayerPanels()
{
    if (!Panel3D4)
        return;
    const double P = Panel3D4->width(), Q = Panel3D4->height();
    // sx scales the design's 2895-twip panel width to its current pixel width, so the second
    // column follows an elastic resize.
    const double sx = P / rt::twipsToPixels(2895);
    const int h0 = Panel3D3[0]->height();
    // One player: the tries panel stands 26.5% across and 16% down, with the accuracy panel just
    // under it, overlapping by one pixel.
    if (PlayerCount <= 1) {
        Panel3D3[0]->move(qRound(0.265 * P), qRound(0.16 * Q));
        Panel3D3[4]->move(Panel3D3[0]->x(), Panel3D3[0]->y() + h0 - 1);
    } else {
        // More players: a 2 by 2 grid with players 1 and 2 on top and 3 and 4 below, the lower row
        // one pixel into the upper.
        const int secondLeft = qRound(rt::twipsToPixels(1440) * sx);
        Panel3D3[0]->move(qRound(0.03 * P), qRound(0.25 * Q));
        Panel3D3[1]->move(secondLeft, Panel3D3[0]->y());
        Panel3D3[2]->move(Panel3D3[0]->x(), Panel3D3[0]->y() + h0 - 1);
        Panel3D3[3]->move(secondLeft, Panel3D3[2]->y());
    }
}

void Form3::SetPlayerCount(int index)
{
    if (!isLoaded() || index < 0 || index > 3)
        return;
    // Indexes 0 to 3 give 1 to 4 players; other indexes and an unloaded window are ignored.
    PlayerCount = qint16(index + 1);
    Panel3D11->setFillPercent(0);
    // The extra player panels are hidden first and panels 0 to PlayerCount - 1 shown below;
    // players 2 to 4 stay disabled until a turn reaches them.
    for (int i = 1; i < 4; ++i) {
        Panel3D3[i]->hide();
        Panel3D9[i]->hide();
    }
    arrangePlayerPanels();
    if (PlayerCount == 1) {
        Panel3D3[4]->show();
        Command4->setEnabled(true);
        EnableOptionMenus(true);
    } else {
        Panel3D3[4]->hide();
        Command4->setEnabled(false);
        menus.setEnabled(QStringLiteral("mOPR"), false);
    }
    // In a one-player game the first panel shows the tries instead of a score.
    Panel3D3[0]->setCaption(PlayerCount == 1 ? QStringLiteral("No. of Tries") : QStringLiteral("Player 1"));
    Panel3D9[0]->hide();
    for (int i = 0; i < 4; ++i)
        menus.setChecked(playerMenu(i), false);
    menus.setChecked(playerMenu(PlayerCount >= 2 && PlayerCount <= 4 ? PlayerCount - 1 : 0), true);
    for (int i = 0; i < PlayerCount; ++i)
        Panel3D3[i]->show();
    Panel3D4->setCaption(PlayerCount > 1 ? QStringLiteral("Player 1 Starts") : QString());
    for (int i = 1; i < 4; ++i)
        Panel3D3[i]->setEnabled(false);
}

void Form3::SetExchangeMode(int index)
{
    if (!isLoaded() || index < 0 || index > 2)
        return;
    // ExchangeMode 1 to 3 equals the Exchange values None, Sometimes, Always, which showFailedPair
    // converts directly.
    ExchangeMode = qint16(index + 1);
    for (const char *m : ExchangeMenus)
        menus.setChecked(QString::fromLatin1(m), false);
    menus.setChecked(QString::fromLatin1(ExchangeMenus[index]), true);
}

void Form3::SetContentSource(int index)
{
    if (!isLoaded() || index < 0 || index > 2)
        return;
    ContentSource = qint16(index + 1);
    for (const char *m : {"mONFam", "mONCom", "mONPic"})
        menus.setChecked(QString::fromLatin1(m), false);
    menus.setChecked(ContentSource == 2 ? QStringLiteral("mONCom") : ContentSource == 1 ? QStringLiteral("mONFam")
                                                                                      : QStringLiteral("mONPic"),
                     true);
}

void Form3::Option3D1_Click(int index) { SetPlayerCount(index); }
void Form3::Option3D2_Click(int index) { SetExchangeMode(index); }

void Form3::Option3D3_Click(int index)
{
    // While the guard holds "2" a click only clears it and keeps the current ContentSource; the
    // next click works as usual.
    if (Z.ScratchText2 == QLatin1String("2")) {
        Z.ScratchText2.clear();
        return;
    }
    SetContentSource(index);
}

void Form3::showFamilyNames()
{
    SetHourglassPointer();
    Form12::instance().showModal();
    SetDefaultPointer();
}

void Form3::mONames_Click()
{
    // Refused while a game runs; the status line is restored only if the window is still loaded
    // after the dialog.
    if (!isLoaded() || play_.game.running())
        return;
    setStatus(QStringLiteral("Family Names Entry"));
    showFamilyNames();
    if (isLoaded())
        setStatus(caption());
}

void Form3::mOPR_Click()
{
    if (!isLoaded())
        return;
    if (Panel3D18->isVisible())
        Command5_Click();
    else
        Command4_Click();
}

// ---- the game start -----------------------------------------------------------------------

void Form3::setStatusText(int color, const QString &text)
{
    // The colour number is kept in StatusColor so SetStatusColor can apply it again, as showMatch
    // does.
    StatusColor = qint16(color);
    SetStatusColor();
    Panel3D2->setCaption(text);
}

void Form3::SetStatusColor()
{
    if (Panel3D2)
        Panel3D2->setForeColor(rt::QBColor(StatusColor));
}

void Form3::setEndOfGameDisplay(bool on)
{
    // The game's end shows "GAME" underlined.
    QFont f = Panel3D2->font();
    f.setUnderline(on);
    Panel3D2->setFont(f);
}

void Form3::setGameLocks(bool locked)
{
    // During a game the sound and family-name toolbar buttons, buttons 1 to 3 of the second
    // toolbar and three menus are disabled; endGame releases them.
    Toolbar1->setButtonEnabled(app::button::SoundInformation, !locked);
    Toolbar1->setButtonEnabled(app::button::FamilyNameEntryScreen, !locked);
    for (int i = 1; i <= 3; ++i)
        Toolbar2->setButtonEnabled(i, !locked);
    for (const char *m : {"mOC", "mOSO", "mONames"})
        menus.setEnabled(QString::fromLatin1(m), !locked);
}

void Form3::Command2_Click()
{
    // A second Start is ignored while a game runs or while a match or failed pair is on show.
    if (!isLoaded() || play_.game.running() || play_.busy || !Command2->isEnabled())
        return;
    if (ContentSource == int(Source::Pictures) && !picturesLoaded()) {
        // Without every one of its pictures a pictures game would deal empty boxes: it is not
        // started, and the user can choose the word lists or the family names instead.
        loadPictures();
        if (!picturesLoaded()) {
            ShowLoadingError();
            return;
        }
    }
    setStatus(caption());
    SetHourglassPointer();
    setGameLocks(true);
    Panel3D4->setForeColor(rt::QBColor(Black));
    Panel3D4->setCaption(PlayerCount > 1 ? QStringLiteral("Player 1 Starts") : QString());
    setEndOfGameDisplay(false);
    ResetBoard();

    svc::Random &random = svc::random();
    const int pairs = pairCount(Z.VintrelLevel);
    // A word list is picked for the pictures source too, so a pictures game takes one value from
    // the generator before its numbers are drawn.
    if (ContentSource != int(Source::FamilyNames)) {
        ContentString = matching::wordList(pickWordListNumber(random));
    }
    PicturesInUse = 0;
    if (ContentSource == int(Source::Pictures)) {
        ContentString = drawPictureNumbers(pairs, random);
        PicturesInUse = 1;
    }
    QStringList items;
    // ContentSource 1 or below reads the first pairs names from the file, padding with empty names
    // if fewer come back; NameBuffer keeps the last name read.
    if (ContentSource <= int(Source::FamilyNames)) {
        items = readFamilyNames(pairs);
        NameBuffer = items.value(pairs - 1);
        while (items.size() < pairs)
            items << QString();
    } else {
        // Word lists and picture numbers both come as asterisk-separated strings, so splitContent
        // serves both.
        items = splitContent(ContentString, pairs);
    }
    // deal reseeds the generator again before placing the items.
    play_.game.start(deal(items, random), PlayerCount);
    for (int i = 0; i < MaxBoxes; ++i)
        showBoxPicture(i);
    Panel3D3[0]->setEnabled(true);
    SetDefaultPointer();
}

void Form3::ResetBoard()
{
    Command1->setText(QStringLiteral("Exit"));
    Panel3D11->setFillPercent(0);
    if (Panel3D18->isVisible())
        Command5_Click();
    Command4->setEnabled(false);
    EnableOptionMenus(false);
    // Reseeding here comes before any of this game's draws.
    svc::random().reseed();
    if (PlayerCount == 1) {
        // Only one-player games advance AttemptNumber, which numbers the report rows; from attempt
        // 50 on Report::record drops them.
        ++AttemptNumber;
        Panel3D3[0]->setCaption(QStringLiteral("No. of Tries"));
    } else {
        Panel3D3[0]->setCaption(QStringLiteral("Player 1"));
    }
    Panel3D9[0]->setCaption(QString());
    setStatusText(Blue, QStringLiteral("Start"));
    // Level 1 resets only its 20 visible boxes.
    const int boxes = levelOne() ? 20 : MaxBoxes;
    for (int i = 0; i < boxes; ++i) {
        cmdCommand[i]->setText(boxCaption(i));
        cmdCommand[i]->setEnabled(true);
        cmdCommand[i]->show();
        Panel3D6[i]->setForeColor(rt::QBColor(Black));
        Panel3D6[i]->setCaption(QString());
        Panel3D6[i]->show();
        Label2[i]->clear();
    }
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            Panel3D3[i]->setEnabled(false);
        Panel3D9[i]->setCaption(QString());
    }
    // The option frames and Start stay disabled until endGame.
    for (QWidget *w : QList<QWidget *>{Frame3D1[1], Frame3D1[2], Frame1, SSFrame1, Command2})
        w->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOS"), false);
    Panel3D19->hide();
}

void Form3::showBoxPicture(int box)
{
    if (box < 0 || box >= MaxBoxes || !Image2[box])
        return;
    // For pictures a box's content is the picture number as text, so "17" shows pictures_[17];
    // lower keeps the image beneath the box's button until that button hides.
    if (PicturesInUse == 1 && box < play_.game.boxCount()) {
        const int n = play_.game.content(box).toInt();
        Image2[box]->setPixmap(pictures_.value(n));
        Image2[box]->show();
        Image2[box]->lower();
    } else {
        Image2[box]->clear();
        Image2[box]->hide();
    }
}

void Form3::RevealBox(int box)
{
    cmdCommand[box]->hide();
    Panel3D6[box]->setCaption(QStringLiteral("   "));
    Panel3D6[box]->show();
    // Pictures games leave a one-blank caption so only the image shows; other games show the
    // item's text.
    Panel3D6[box]->setCaption(ContentSource == int(Source::Pictures) ? QStringLiteral(" ") : play_.game.content(box));
}

void Form3::closeBox(int box)
{
    Panel3D6[box]->setCaption(QString());
    cmdCommand[box]->setText(boxCaption(box));
    cmdCommand[box]->show();
    showBoxPicture(box);
}

// ---- the turns ----------------------------------------------------------------------------

void Form3::cmdCommand_Click(int box)
{
    // A click while a pair is shown and decided has no part in that turn.
    if (!isLoaded() || play_.busy || play_.game.deciding())
        return;
    if (Panel3D19->isVisible())
        Panel3D19->hide();
    // Read before click, which changes lastBox_; 99 means this click opens a turn's first box.
    const bool secondBox = play_.game.lastBox() != 99;
    const ClickResult result = play_.game.click(box);
    switch (result.kind) {
    case ClickKind::Ignored:
        return;
    case ClickKind::Refused:
        svc::sound().beep();
        setStatusText(Blue, QStringLiteral("Select"));
        ShowLiveAccuracy();
        SetDefaultPointer();
        return;
    default:
        break;
    }
    if (secondBox)
        Command1->setFocus();
    else
        setStatusText(Magenta, QStringLiteral("Again"));
    RevealBox(box);
    // life reports whether this window survives the event processing inside showMatch and
    // showFailedPair; once it does not, the handler stops touching widgets.
    const forms::Life life(*this);
    switch (result.kind) {
    case ClickKind::FirstBox:
        break;
    case ClickKind::Match:
    case ClickKind::GameOver:
        showMatch(result.kind == ClickKind::GameOver, life);
        if (result.kind == ClickKind::GameOver || !life.stillAlive())
            return;
        break;
    case ClickKind::NoMatch:
        showFailedPair(life);
        if (!life.stillAlive())
            return;
        break;
    default:
        break;
    }
    ShowLiveAccuracy();
    SetDefaultPointer();
}

void Form3::placeMatchPicture()
{
    if (!Panel3D19 || !Panel3D8)
        return;
    // The 160 and 130 twip insets scale with the window; the star is 48 pixels at design scale and
    // at least 8 pixels smaller than the panel's shorter side.
    const double s = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    const int w = qMax(10, Panel3D8->width() - qRound(rt::twipsToPixels(160) * s));
    const int h = qMax(10, Panel3D8->height() - qRound(rt::twipsToPixels(130) * s));
    Panel3D19->setGeometry((Panel3D8->width() - w) / 2 - qRound(s), (Panel3D8->height() - h) / 2, w, h);
    const int side = qMin(qMin(w, h) - 8, qRound(48 * s));
    Image1->setGeometry((w - side) / 2, (h - side) / 2, side, side);
}

void Form3::showMatch(bool gameOver, const forms::Life &life)
{
    // busy blocks Start and box clicks while the match is shown.
    play_.busy = true;
    StatusColor = Blue;
    SetStatusColor();
    // The I-beam pointer is used only when a sound other than the beep or none is set.
    if (Z.CorrectSound != zelm::SoundBeep && Z.CorrectSound != zelm::SoundNone)
        svc::pointer().setShape(IBeamPointer);
    Panel3D2->setCaption(QStringLiteral("A Match"));
    placeMatchPicture();
    forms::doEvents();
    if (!life.stillAlive())
        return;
    Panel3D19->setCaption(QStringLiteral("   "));
    Panel3D19->show();
    Panel3D19->setCaption(QStringLiteral(" "));
    const std::array<int, 2> pair = play_.game.turnBoxes();
    for (int b : pair) {
        cmdCommand[b]->hide();
        // For words and names the matched text stays on the box and in its label; picture boxes
        // keep their images.
        if (ContentSource != int(Source::Pictures)) {
            Label2[b]->setText(play_.game.content(b));
            Panel3D6[b]->setForeColor(rt::QBColor(LightBlue));
            if (PicturesInUse == 0)
                Panel3D6[b]->setCaption(play_.game.content(b));
        }
    }
    // The player in turn does not change after a match, so this is the scorer; in a one-player
    // game entry 0 is the try count.
    const int k = play_.game.playerInTurn() - 1;
    Panel3D9[k]->setCaption(QStringLiteral(" "));
    Panel3D9[k]->show();
    Panel3D9[k]->setCaption(QStringLiteral(" ") + QString::number(play_.game.scores()[std::size_t(k)]));
    ShowLiveAccuracy();
    PlayCorrectSound();
    play_.busy = false;
    // The window is checked again after the sound, before the end or the next turn is shown.
    if (!life.stillAlive())
        return;
    if (gameOver) {
        endGame();
        return;
    }
    if (PlayerCount > 1)
        Panel3D4->setCaption(QStringLiteral("Player %1 Select Again").arg(play_.game.playerInTurn()));
    showPlayerInTurn();
}

void Form3::pause(int seconds)
{
    // A pause set through setPairPause replaces the clock wait.
    if (pairPauseSlot())
        pairPauseSlot()(seconds);
    else
        responsiveWait(seconds);
}

void Form3::showFailedPair(const forms::Life &life)
{
    play_.busy = true;
    SetNoDropPointer();
    setStatusText(LightRed, QStringLiteral("No Match"));
    if (PlayerCount == 1) {
        Panel3D9[0]->show();
        // One player: the tries panel shows the count including this failure.
        Panel3D9[0]->setCaption(QString::number(play_.game.tries()));
    }
    ShowLiveAccuracy();
    PlayIncorrectSound();
    if (!life.stillAlive())
        return;
    const bool soundFile = Z.IncorrectSound != zelm::SoundBeep && Z.IncorrectSound != zelm::SoundNone;
    // A sound file waits one second, the beep or no sound two.
    pause(soundFile ? 1 : 2);
    if (!life.stillAlive())
        return;
    SetDefaultPointer();
    // The exchange is drawn after the pause, while both items are still shown.
    const bool exchange = drawExchange(Exchange(ExchangeMode), svc::random());
    if (exchange) {
        StatusColor = Black;
        SetStatusColor();
    }
    // The boxes are copied first because finishFailedPair clears turn_.
    const std::array<int, 2> pair = play_.game.turnBoxes();
    play_.game.finishFailedPair(exchange);
    // closeBox restores the letter or digit captions; after an exchange each box holds the other's
    // item.
    for (int b : pair)
        closeBox(b);
    if (exchange) {
        // Only the Sometimes mode beeps before exchanging.
        if (ExchangeMode == int(Exchange::Sometimes))
            svc::sound().beep();
        SetHourglassPointer();
        setStatusText(Black, QStringLiteral("Exchanging"));
        pause(1);
        if (!life.stillAlive())
            return;
        setStatusText(Blue, QStringLiteral("Select"));
        SetDefaultPointer();
    } else {
        setStatusText(Blue, QStringLiteral("Select"));
    }
    // busy is cleared only after the show, so box clicks during the pauses are ignored.
    play_.busy = false;
    showPlayerInTurn();
}

void Form3::showPlayerInTurn()
{
    if (PlayerCount <= 1)
        return;
    for (int i = 0; i < 4; ++i)
        Panel3D3[i]->setEnabled(i == play_.game.playerInTurn() - 1);
    // After a match the caption keeps the "Select Again" text set by showMatch.
    if (!play_.game.selectAgain())
        Panel3D4->setCaption(QStringLiteral("Player %1 Select").arg(play_.game.playerInTurn()));
}

void Form3::ShowLiveAccuracy()
{
    if (PlayerCount != 1)
        return;
    const int a = liveAccuracy(play_.game.pairs(), play_.game.tries());
    // With no tries yet the bar stays as it is.
    if (a < 0)
        return;
    AccuracyPercent = qint16(a);
    Panel3D11->setFillPercent(a);
}

void Form3::endGame()
{
    setStatusText(LightBlue, QStringLiteral("GAME"));
    setEndOfGameDisplay(true);
    SetDefaultPointer();
    setGameLocks(false);
    Panel3D4->setForeColor(rt::QBColor(LightBlue));
    Command1->setText(QStringLiteral("E&xit"));
    Panel3D19->hide();
    for (QWidget *w : QList<QWidget *>{Frame3D1[1], Frame3D1[2], Frame1, SSFrame1, Command2})
        w->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOS"), true);
    FocusStartButton();
    for (int i = 0; i < 4; ++i) {
        Panel3D9[i]->setEnabled(true);
        Panel3D3[i]->setEnabled(true);
    }
    if (PlayerCount > 1) {
        Panel3D4->setCaption(resultText(PlayerCount, play_.game.scores()));
        EnableOptionMenus(true, true);
        return;
    }
    const int tries = play_.game.tries();
    // With no tries AccuracyPercent keeps its last value.
    if (tries > 0)
        AccuracyPercent = qint16(finalAccuracy(play_.game.pairs(), tries));
    Panel3D11->setFillPercent(AccuracyPercent);
    Command4->setEnabled(true);
    EnableOptionMenus(true);
    // The tries column takes the tries panel's caption as shown, and the row is filed under this
    // game's attempt number.
    play_.report.record(AttemptNumber, Panel3D9[0]->caption(), AccuracyPercent);
}

// ---- the performance report ---------------------------------------------------------------

void Form3::ToggleReportCheck()
{
    const QString item = QStringLiteral("mOPR");
    menus.setChecked(item, !menus.isChecked(item));
}

void Form3::Command4_Click()
{
    if (!isLoaded())
        return;
    if (Panel3D18->isVisible()) {
        Command5_Click();
        return;
    }
    ToggleReportCheck();
    // While the report is open, the cancel key closes it instead of exiting.
    setCancelButton(Command5);
    const double s = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    // Placed 23.5% across the board and 45 (level 1) or 430 (level 2) twips below its top, scaled
    // with the window.
    Panel3D18->move(qRound(Panel3D1->width() * 0.235),
                    Panel3D1->y() + qRound(rt::twipsToPixels(levelOne() ? 45 : 430) * s));
    // Each column gets a third of the grid's visible width.
    const int columnWidth = qRound(rt::pixelsToTwips(Grid1->viewport()->width()) * 0.33);
    Grid1->setColumnWidthsTwips({columnWidth, columnWidth, columnWidth});
    for (int c = 0; c < 3; ++c)
        Grid1->setColumnAlignment(c, Qt::AlignCenter);
    Grid1->clearRows();
    // A header plus eight rows is the least shown; more attempts add rows, so 12 recorded games
    // give 13.
    Grid1->setRows(9);
    Grid1->setTextMatrix(0, 0, QStringLiteral("Attempt No."));
    Grid1->setTextMatrix(0, 1, QStringLiteral("No. of Tries"));
    Grid1->setTextMatrix(0, 2, QStringLiteral("Accuracy"));
    const QList<ReportRow> rows = play_.report.rows();
    for (int r = 1; r <= rows.size(); ++r) {
        if (r > 8)
            Grid1->setRows(r + 1);
        const ReportRow &row = rows.at(r - 1);
        Grid1->setTextMatrix(r, 0, row.attempt);
        Grid1->setTextMatrix(r, 1, row.tries);
        Grid1->setTextMatrix(r, 2, row.accuracy);
    }
    Panel3D18->show();
    Panel3D18->raise();
    Command5->setFocus();
}

void Form3::Command5_Click()
{
    if (!isLoaded())
        return;
    ToggleReportCheck();
    Panel3D18->hide();
    // The cancel key goes back to exiting the window.
    setCancelButton(Command1);
}
