// The Articles of Faith window: its controls, load, activation and unload, the game options and
// the Display Option panel. The round itself is in articles_window_round.cpp, Word Entry and the
// report in articles_window_entry.cpp.
#include "activities/arrange/articles_window.h"

#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using controls::CommandButton;
using controls::Frame3D;
using controls::OptionButton;
using controls::Panel3D;
using controls::PercentBar;
using namespace articles;

namespace {

// Design sizes (twips) of the word panels.
constexpr double ContainerLeft = 100, ContainerTop = 100, ContainerWidth = 9760, ContainerHeight = 2950;

const QString Directions1 = QStringLiteral("In this Panel You Click or Drag") + QChar(13) + QStringLiteral("the Word Box to")
                            + QChar(13) + QStringLiteral(" Where You Desire the Word(s) ") + QChar(13)
                            + QStringLiteral("to be Displayed.");

} // namespace

namespace articles {

WordBox::WordBox(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMargin(0);
    controls::setFontSize(this, 8, true);
    // Read by the fit check: the box draws its word within itself (below).
    setProperty("zelmScalesText", true);
    // Colours go through setColors rather than controls::setColors, so back_ and fore_ hold the
    // applied pair from the start and the first setBack or setFore of a round compares against
    // real values.
    setColors(15, 0);
    // Boxes start hidden; a slot shows only when other code shows it.
    hide();
}

void WordBox::paintEvent(QPaintEvent *event)
{
    // A word wider than its box (the longest words, one to a box, in this desktop's bold face) is
    // drawn half a point smaller at a time until it fits.
    const QRect room = contentsRect();
    // The loop takes at most six half-point steps and never goes below 6 points: a too-wide word
    // at 8 points shrinks to 7.5, 7, 6.5 and 6, then stops after four steps even if it is still
    // wider than the room.
    QFont f = font();
    for (int step = 0; step < 6 && QFontMetrics(f).horizontalAdvance(text()) > room.width() && f.pointSizeF() > 6;
         ++step)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    // An unchanged font means the word fit or could not shrink, so QLabel paints as usual;
    // otherwise the frame and text are drawn by hand with the smaller copy, and the widget's own
    // font is left as it is, so the next paint starts again from full size.
    if (f == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    // The text is drawn inside contentsRect with the label's own alignment and the palette's
    // window-text colour.
    p.drawText(room, int(alignment()), text());
}

// The rounds colour the boxes again and again, mostly in the colours they have: only a change
// is given to the box.
void WordBox::setBack(int consoleColor)
{
    if (consoleColor != back_)
        setColors(consoleColor, fore_);
}

void WordBox::setFore(int consoleColor)
{
    if (consoleColor != fore_)
        setColors(back_, consoleColor);
}

// Both values are stored before they are applied, so the comparisons in setBack and setFore always
// match what the box shows.
void WordBox::setColors(int back, int fore)
{
    back_ = back;
    fore_ = fore;
    controls::setColors(this, rt::QBColor(back), rt::QBColor(fore));
}

} // namespace articles

Form64::Form64() : frame::ActivityWindow(windowRow())
{
    // Menu commands are registered at construction; their lambdas reach the controls only when a
    // command runs, after createContent has built them.
    createCommands();
}

// ---- controls -----------------------------------------------------------------------------

void Form64::createContent(QFrame *panel)
{
    // Kept as the parent of the Display Option and report panels and as the top that dropTargetAt
    // climbs to.
    SSPanel1 = panel;

    // The word panels: the upper one, and the lower one of Two Panels.
    Panel3D19 = new Panel3D(QStringLiteral("Panel3D19"), panel);
    // Each container is an outer panel with an inner panel inset 15 twips on every side. The lower
    // container's top is 100 + 2950 - 15 = 3035, so it overlaps the bottom edge of the upper one
    // (3050) by 15 twips.
    controls::setGeometryTwips(Panel3D19, ContainerLeft, ContainerTop, ContainerWidth, ContainerHeight);
    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), Panel3D19);
    controls::setGeometryTwips(Panel3D1, 15, 15, ContainerWidth - 30, ContainerHeight - 30);
    Panel3D20 = new Panel3D(QStringLiteral("Panel3D20"), panel);
    controls::setGeometryTwips(Panel3D20, ContainerLeft, ContainerTop + ContainerHeight - 15, ContainerWidth, ContainerHeight);
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), Panel3D20);
    controls::setGeometryTwips(Panel3D2, 15, 15, ContainerWidth - 30, ContainerHeight - 30);
    // Both inner panels get the same bevel, font and text colour, and their inner size as design
    // size. The filter lets a release over empty panel space reach eventFilter as a drop target.
    for (Panel3D *p : {Panel3D1.data(), Panel3D2.data()}) {
        p->setBevel(controls::Bevel::Inset, 1);
        controls::setFontSize(p, 12, true);
        p->setForeColor(rt::QBColor(15));
        controls::setDesignTwips(p, QSizeF(ContainerWidth - 30, ContainerHeight - 30));
        p->installEventFilter(this);
    }
    // Every slot has one box in each panel. The filter sends their presses, moves and releases to
    // eventFilter, which finds the slot by searching Label1 and then Label2.
    for (int i = 0; i < BoxSlots; ++i) {
        Label1[i] = new WordBox(controls::indexedName("Label1", i), Panel3D1);
        Label2[i] = new WordBox(controls::indexedName("Label2", i), Panel3D2);
        Label1[i]->installEventFilter(this);
        Label2[i]->installEventFilter(this);
    }

    // The held word with its hint over it; the counters.
    Panel3D10 = new Panel3D(QStringLiteral("Panel3D10"), panel);
    controls::setGeometryTwips(Panel3D10, 2350, 6020, 4000, 520);
    Panel3D10->setBevel(controls::Bevel::Inset, 2);
    controls::setFontSize(Panel3D10, 18, true);
    Panel3D10->setWordWrap(false);
    Panel3D10->installEventFilter(this);
    // The hint takes exactly the held-word panel's geometry, so whichever is raised covers the
    // other; ShowHeldHint shows and raises the hint.
    Panel3D23 = new Panel3D(QStringLiteral("Panel3D23"), panel);
    controls::setGeometryTwips(Panel3D23, 2350, 6020, 4000, 520);
    // A one-pixel bevel and no margin leave its two-line hints ("Drag And Drop" over "Mode Is
    // Activated") their height in the smaller display.
    Panel3D23->setBevel(controls::Bevel::Raised, 1);
    Panel3D23->setMargin(0);
    controls::setFontSize(Panel3D23, 10, true);
    Panel3D23->setForeColor(0x800000);
    Panel3D23->installEventFilter(this);

    // The three check counters sit 1340 twips apart, with left edges at 2350, 3690 and 5030 and
    // widths of 1310. They stay hidden until ShowCheckCounters shows them.
    const char *counterNames[3] = {"Panel3D16", "Panel3D17", "Panel3D18"};
    // Pointers to the QPointer members let one loop create all three and assign them.
    QPointer<Panel3D> *counters[3] = {&Panel3D16, &Panel3D17, &Panel3D18};
    for (int i = 0; i < 3; ++i) {
        *counters[i] = new Panel3D(QString::fromLatin1(counterNames[i]), panel);
        controls::setGeometryTwips(*counters[i], 2350 + i * 1340, 6590, 1310, 300);
        // One line: a two-digit count ("Correct = 10") fits the panel's width in 8.25 point.
        controls::setFontSize(*counters[i], 8.25, true);
        (*counters[i])->setWordWrap(false);
        (*counters[i])->setMargin(1);
        (*counters[i])->hide();
    }
    Panel3D16->setForeColor(rt::QBColor(1));
    Panel3D17->setForeColor(rt::QBColor(4));
    Panel3D18->setForeColor(rt::QBColor(5));

    // The counter row has a caption panel, a count, a second caption and a percent bar. The bar
    // shows a plain count in One Panel and Word Entry (ShowErrorCounter) and a percentage in Two
    // Panels (selectTwoPanels).
    Panel3D11 = new Panel3D(QStringLiteral("Panel3D11"), panel);
    controls::setGeometryTwips(Panel3D11, 2350, 6940, 1050, 330);
    Panel3D13 = new Panel3D(QStringLiteral("Panel3D13"), panel);
    controls::setGeometryTwips(Panel3D13, 3420, 6940, 700, 330);
    Panel3D14 = new Panel3D(QStringLiteral("Panel3D14"), panel);
    controls::setGeometryTwips(Panel3D14, 4180, 6940, 1050, 330);
    Panel3D15 = new PercentBar(QStringLiteral("Panel3D15"), panel, true);
    controls::setGeometryTwips(Panel3D15, 5250, 6940, 1100, 330);
    for (QWidget *w : {static_cast<QWidget *>(Panel3D11.data()), static_cast<QWidget *>(Panel3D13.data()),
                       static_cast<QWidget *>(Panel3D14.data()), static_cast<QWidget *>(Panel3D15.data())})
        controls::setFontSize(w, 9, true);
    Panel3D13->setBevel(controls::Bevel::Inset, 1);
    Panel3D11->setCaption(QStringLiteral("# Moves"));
    Panel3D14->setCaption(QStringLiteral("# Errors"));

    // The buttons.
    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), panel);
    controls::setGeometryTwips(Panel3D3, 100, 6020, 2200, 1250);
    Panel3D3->installEventFilter(this);
    // The four round buttons form a two-by-two grid. Check starts disabled, and
    // closeDisplayOptionPanel enables it again only once Start has changed its caption.
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("&Start"), Panel3D3);
    controls::setGeometryTwips(Command1, 60, 60, 1020, 360);
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("&Check"), Panel3D3);
    controls::setGeometryTwips(Command3, 1120, 60, 1020, 360);
    Command3->setEnabled(false);
    Command5 = new CommandButton(QStringLiteral("Command5"), QStringLiteral("&D. Opt."), Panel3D3);
    controls::setGeometryTwips(Command5, 60, 460, 1020, 360);
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), Panel3D3);
    controls::setGeometryTwips(Command2, 1120, 460, 1020, 360);
    for (QWidget *b : {static_cast<QWidget *>(Command1.data()), static_cast<QWidget *>(Command3.data()),
                       static_cast<QWidget *>(Command5.data()), static_cast<QWidget *>(Command2.data())})
        controls::setFontSize(b, 9, true);
    // A caption-only panel under the buttons. No member keeps it because nothing changes it later.
    auto *note = new Panel3D(QStringLiteral("Panel3D22"), Panel3D3);
    controls::setGeometryTwips(note, 60, 860, 2080, 330);
    note->setBevel(controls::Bevel::Inset, 1);
    note->setCaption(QStringLiteral("Articles of Faith"));
    controls::setFontSize(note, 9, true);

    // Timer, Words and Mode.
    Frame3D1 = new Frame3D(QStringLiteral("Frame3D1"), QStringLiteral("&Timer"), panel);
    controls::setGeometryTwips(Frame3D1, 6420, 5990, 1400, 1280);
    Option3D1[0] = new OptionButton(controls::indexedName("Option3D1", 0), QStringLiteral("Off"), Frame3D1);
    // Below the frame's title, and "Off" clear of the circle of "On".
    controls::setGeometryTwips(Option3D1[0], 75, 300, 620, 280);
    Option3D1[1] = new OptionButton(controls::indexedName("Option3D1", 1), QStringLiteral("On"), Frame3D1);
    controls::setGeometryTwips(Option3D1[1], 780, 300, 560, 280);
    // The clock is a percent bar with Label7 laid over it, inset 15 twips, for the time text.
    // SelectTimerOption shows it only with the timer on.
    Panel3D5 = new PercentBar(QStringLiteral("Panel3D5"), Frame3D1, false);
    controls::setGeometryTwips(Panel3D5, 90, 600, 1220, 580);
    Label7 = new QLabel(Panel3D5);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setTextFormat(Qt::PlainText);
    Label7->setAlignment(Qt::AlignCenter);
    controls::setGeometryTwips(Label7, 15, 15, 1190, 550);
    controls::setFontSize(Label7, 16, true);
    // The clock runs while its frame is disabled for the round: it reads as live.
    controls::keepLiveLook(Panel3D5);
    controls::keepLiveLook(Label7);
    Panel3D5->hide();

    Frame3D2 = new Frame3D(QStringLiteral("Frame3D2"), QStringLiteral("&Words"), panel);
    // Wider than designed, into the gaps beside it and the room the Mode captions leave: each
    // number stands clearly nearer its own circle than the one to its right in this desktop's font.
    controls::setGeometryTwips(Frame3D2, 7850, 5990, 1110, 1280);
    for (int k = 0; k < 4; ++k) {
        // The captions 1 to 4 are k + 1, and a click passes k, which SelectWordsPerBox turns back
        // into k + 1 words a box.
        Option3D2[k] = new OptionButton(controls::indexedName("Option3D2", k), QString::number(k + 1), Frame3D2);
        // The second column to the right of the design's: in the smaller display the first
        // column's numbers otherwise stand as near the circles beside them as their own.
        controls::setGeometryTwips(Option3D2[k], 60 + (k % 2) * 570, 300 + (k / 2) * 450, 420, 300);
    }
    Frame3D3 = new Frame3D(QStringLiteral("Frame3D3"), QStringLiteral("&Mode"), panel);
    controls::setGeometryTwips(Frame3D3, 8990, 5990, 870, 1280);
    Option3D3[0] = new OptionButton(controls::indexedName("Option3D3", 0), QStringLiteral("Click"), Frame3D3);
    controls::setGeometryTwips(Option3D3[0], 60, 300, 780, 300);
    Option3D3[1] = new OptionButton(controls::indexedName("Option3D3", 1), QStringLiteral("Drag"), Frame3D3);
    controls::setGeometryTwips(Option3D3[1], 60, 750, 780, 300);
    for (Frame3D *f : {Frame3D1.data(), Frame3D2.data(), Frame3D3.data()})
        controls::setFontSize(f, 9, true);
    for (auto &o : Option3D1)
        controls::setFontSize(o, 9, false);
    for (auto &o : Option3D2)
        controls::setFontSize(o, 9, false);
    for (auto &o : Option3D3)
        controls::setFontSize(o, 9, false);
    // Two option groups in one frame each; the Mode group may have no choice at all.
    for (auto &o : Option3D3)
        o->setAutoExclusive(false);

    // The Display Option, keyboard and report panels hang on SSPanel1 and Panel3D1, which are set
    // above, so they are built after the word panels.
    createDisplayPanel();
    createKeyboard();
    createReportPanel();

    // The round timer is stopped on load, on unload and on every game-option reset.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &Form64::Timer1_Timer);

    // Handlers.
    connect(Command1, &QPushButton::clicked, this, [this] { StartNextEnd(); });
    connect(Command3, &QPushButton::clicked, this, [this] { CheckContinueReport(); });
    connect(Command5, &QPushButton::clicked, this, [this] { toggleDisplayOptionPanel(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    for (int k = 0; k < 2; ++k)
        connect(Option3D1[k], &QRadioButton::clicked, this, [this, k] { SelectTimerOption(k); });
    for (int k = 0; k < 4; ++k)
        connect(Option3D2[k], &QRadioButton::clicked, this, [this, k] { SelectWordsPerBox(k); });
    // The Mode buttons are not auto-exclusive, so each handler checks its own button and unchecks
    // the other. A click on the button already checked would otherwise toggle it off; here it
    // stays checked.
    for (int k = 0; k < 2; ++k) {
        connect(Option3D3[k], &QRadioButton::clicked, this, [this, k] {
            Option3D3[k]->setChecked(true);
            Option3D3[1 - k]->setChecked(false);
            SelectMoveMode(k);
        });
    }
    // The filter on the round buttons is how eventFilter sees Start take the focus.
    for (QWidget *w : {static_cast<QWidget *>(Command1.data()), static_cast<QWidget *>(Command2.data()),
                       static_cast<QWidget *>(Command3.data()), static_cast<QWidget *>(Command5.data())})
        w->installEventFilter(this);
    // Start is the default button and Exit the cancel button. While the Display Option panel is
    // open OK is the cancel button, and closeDisplayOptionPanel gives that role back to Exit.
    setDefaultButton(Command1);
    setCancelButton(Command2);
    // The shortest words are the length offered first: its item starts checked, and a change of
    // game option leaves the length items as they are.
    menus.setChecked(QString::fromLatin1(LengthOptions[0].menuItem), true);
}

void Form64::createDisplayPanel()
{
    // The Display Option panel is a child of SSPanel1, laid over the upper word area, and stays
    // hidden until it is toggled.
    Panel3D25 = new Panel3D(QStringLiteral("Panel3D25"), SSPanel1, Qt::AlignTop | Qt::AlignHCenter);
    controls::setGeometryTwips(Panel3D25, 2780, 600, 4400, 2950);
    Panel3D25->setCaption(QStringLiteral("Display Option"));
    controls::setFontSize(Panel3D25, 11, true);
    Frame1 = new Frame3D(QStringLiteral("Frame1"), QStringLiteral("&Qutoes"), Panel3D25);
    controls::setGeometryTwips(Frame1, 150, 400, 4100, 1350);
    controls::setFontSize(Frame1, 9, true);
    // The index k of these captions is the ArticleChooser order it selects: 0 In Order, 1 In
    // Random Order, 2 Select, which are the enum's values.
    const char *captions[3] = {"In Order (1, 2, 3, ...)", "In Random Order (5, 2, 11, ...)", "Select:"};
    for (int k = 0; k < 3; ++k) {
        Option3D4[k] = new OptionButton(controls::indexedName("Option3D4", k), QString::fromLatin1(captions[k]), Frame1);
        controls::setGeometryTwips(Option3D4[k], 150, 300 + k * 330, 3800, 300);
        controls::setFontSize(Option3D4[k], 9, false);
        connect(Option3D4[k], &QRadioButton::clicked, this, [this, k] { SelectDisplayOption(k); });
        Option3D4[k]->installEventFilter(this);
    }
    // Decrease, the number and Increase sit in one row; SelectDisplayOption enables all three only
    // for Select.
    Command8 = new CommandButton(QStringLiteral("Command8"), QStringLiteral("&Decrease"), Panel3D25);
    controls::setGeometryTwips(Command8, 150, 1880, 1350, 420);
    Panel3D26 = new Panel3D(QStringLiteral("Panel3D26"), Panel3D25);
    controls::setGeometryTwips(Panel3D26, 1600, 1880, 1200, 420);
    Panel3D26->setBevel(controls::Bevel::Inset, 1);
    controls::setFontSize(Panel3D26, 12, true);
    Panel3D26->setCaption(QStringLiteral("1"));
    Command7 = new CommandButton(QStringLiteral("Command7"), QStringLiteral("&Increase"), Panel3D25);
    controls::setGeometryTwips(Command7, 2900, 1880, 1350, 420);
    Command6 = new CommandButton(QStringLiteral("Command6"), QStringLiteral("&OK"), Panel3D25);
    controls::setGeometryTwips(Command6, 1600, 2400, 1200, 420);
    for (QWidget *b : {static_cast<QWidget *>(Command6.data()), static_cast<QWidget *>(Command7.data()),
                       static_cast<QWidget *>(Command8.data())})
        controls::setFontSize(b, 9, true);
    connect(Command7, &QPushButton::clicked, this, [this] { increaseArticle(); });
    connect(Command8, &QPushButton::clicked, this, [this] { decreaseArticle(); });
    connect(Command6, &QPushButton::clicked, this, [this] { closeDisplayOptionPanel(); });
    Panel3D25->hide();
}

void Form64::createKeyboard()
{
    // The keyboard and the errors panel are children of the upper inner panel; applyPanelHeights
    // places both 4400 twips down.
    Panel3D6 = new Panel3D(QStringLiteral("Panel3D6"), Panel3D1);
    controls::setDesignTwips(Panel3D6, QSizeF(5415, 1404));
    // There are 34 letter keys, 394 twips tall, in two rows. Keys 0 to 15 step 330 twips (key 15
    // at 75 + 15 * 330 = 5025). In the second row keys 16 to 25 keep that step, keys 26 to 29 are
    // 230 wide at 260 steps from 3375, and keys 30 to 33 are 215 wide at 245 steps from 4415. Key
    // 33 ends at 5150 + 215 = 5365, inside the 5415-twip keyboard.
    for (int k = 0; k < 34; ++k) {
        Command13[k] = new CommandButton(controls::indexedName("Command13", k), keyCaption(k), Panel3D6);
        double left, top, width;
        if (k < 16) {
            left = 75 + k * 330;
            top = 95;
            width = 300;
        } else {
            top = 499;
            width = k < 26 ? 300 : (k < 30 ? 230 : 215);
            left = 75 + (k < 26 ? (k - 16) * 330 : 10 * 330 + (k < 30 ? (k - 26) * 260 : 4 * 260 + (k - 30) * 245));
        }
        controls::placeTwips(Command13[k], left, top, width, 394);
        controls::setFontSize(Command13[k], 9, true);
        Command13[k]->setAutoDefault(false);
        // A click passes the key's index to TypeLetter; keys pressed while a key has the focus go
        // through eventFilter instead.
        connect(Command13[k], &QPushButton::clicked, this, [this, k] { TypeLetter(k); });
        Command13[k]->installEventFilter(this);
    }
    Command14 = new CommandButton(QStringLiteral("Command14"), QStringLiteral("&BackSpace"), Panel3D6);
    controls::placeTwips(Command14, 75, 920, 1615, 394);
    Command15 = new CommandButton(QStringLiteral("Command15"), QStringLiteral("C&lear Word"), Panel3D6);
    controls::placeTwips(Command15, 1730, 920, 1440, 394);
    // The two entry-box arrow buttons are created with no caption, and nothing here sets one.
    Command16 = new CommandButton(QStringLiteral("Command16"), QString(), Panel3D6);
    controls::placeTwips(Command16, 3200, 920, 1045, 394);
    Command17 = new CommandButton(QStringLiteral("Command17"), QString(), Panel3D6);
    controls::placeTwips(Command17, 4275, 920, 1045, 394);
    // View Errors covers the strip of the bottom buttons (top 904, height 410, against 920 and
    // 394) and starts hidden.
    Command19 = new CommandButton(QStringLiteral("Command19"), QStringLiteral("&View Errors"), Panel3D6);
    controls::placeTwips(Command19, 75, 904, 5245, 410);
    Command19->hide();
    for (QPushButton *b : {Command14.data(), Command15.data(), Command16.data(), Command17.data(), Command19.data()}) {
        controls::setFontSize(b, 9, true);
        b->setAutoDefault(false);
    }
    connect(Command14, &QPushButton::clicked, this, [this] { EraseLastLetter(); });
    connect(Command15, &QPushButton::clicked, this, [this] { ClearWord(); });
    connect(Command16, &QPushButton::clicked, this, [this] { PreviousEntryBox(); });
    connect(Command17, &QPushButton::clicked, this, [this] { nextEntryBoxClick(); });
    connect(Command19, &QPushButton::clicked, this, [this] { FillErrorsGrid(); });
    Panel3D6->hide();

    // The errors panel sits at the keyboard's depth and spans 9195 twips from a left of 120.
    Panel3D7 = new Panel3D(QStringLiteral("Panel3D7"), Panel3D1);
    controls::setDesignTwips(Panel3D7, QSizeF(9195, 1404));
    // The errors grid is sized from BoxSlots and given two rows.
    Grid2 = new controls::Grid(QStringLiteral("Grid2"), Panel3D7, BoxSlots, 0);
    controls::placeTwips(Grid2, 130, 150, 8930, 880);
    Grid2->setRows(2);
    controls::setFontSize(Grid2, 8, false);
    Command18 = new CommandButton(QStringLiteral("Command18"), QStringLiteral("&Close"), Panel3D7);
    controls::placeTwips(Command18, 3990, 1060, 1230, 300);
    controls::setFontSize(Command18, 9, true);
    connect(Command18, &QPushButton::clicked, this, [this] { closeErrorsPanel(); });
    Panel3D7->hide();
}

void Form64::createReportPanel()
{
    // The report is a child of SSPanel1, laid over the word panels, and stays hidden until a
    // report is shown.
    Panel3D12 = new Panel3D(QStringLiteral("Panel3D12"), SSPanel1, Qt::AlignTop | Qt::AlignHCenter);
    controls::setGeometryTwips(Panel3D12, 1330, 631, 7305, 4793);
    controls::setFontSize(Panel3D12, 12, true);
    Panel3D12->setCaption(QStringLiteral("Performance Report"));
    Grid1 = new controls::Grid(QStringLiteral("Grid1"), Panel3D12, 5, 1);
    controls::setGeometryTwips(Grid1, 225, 557, 6855, 3589);
    // The rows keep the grid's own size, not the panel's title size: "Timer Not Used" fits.
    controls::setFontSize(Grid1, 9, false);
    Command10 = new CommandButton(QStringLiteral("Command10"), QStringLiteral("&Delete All Entries"), Panel3D12);
    // Wide enough for the caption on one line in this desktop's font.
    controls::setGeometryTwips(Command10, 240, 4299, 1950, 368);
    Command10->hide();
    Command4 = new CommandButton(QStringLiteral("Command4"), QStringLiteral("&Close"), Panel3D12);
    controls::setGeometryTwips(Command4, 3100, 4299, 1095, 368);
    Command9 = new CommandButton(QStringLiteral("Command9"), QStringLiteral("&View Hall of Fame"), Panel3D12);
    controls::setGeometryTwips(Command9, 5125, 4299, 1950, 368);
    for (QWidget *b : {static_cast<QWidget *>(Command4.data()), static_cast<QWidget *>(Command9.data()),
                       static_cast<QWidget *>(Command10.data())})
        controls::setFontSize(b, 9, true);
    connect(Command4, &QPushButton::clicked, this, [this] { CloseReportPanel(); });
    connect(Command9, &QPushButton::clicked, this, [this] { ShowHallOfFame(); });
    connect(Command10, &QPushButton::clicked, this, [this] { DeleteHallOfFame(); });
    Panel3D12->hide();
}

QList<QWidget *> Form64::colorPanels(int slot) const
{
    // Slot 0 means the upper word panel and any other slot the lower one; the list always holds
    // exactly one widget.
    return {slot == 0 ? static_cast<QWidget *>(Panel3D1.data()) : static_cast<QWidget *>(Panel3D2.data())};
}

QAbstractButton *Form64::startButton() const { return Command1.data(); }

// ---- menu commands ------------------------------------------------------------------------

void Form64::createCommands()
{
    setCommand(QStringLiteral("mOOpt1"), [this] { selectOnePanel(); });
    setCommand(QStringLiteral("mOOpt2"), [this] { selectTwoPanels(); });
    // Six length items, each bound by its index into LengthOptions.
    for (int i = 0; i < 6; ++i)
        setCommand(QString::fromLatin1(LengthOptions[i].menuItem), [this, i] { chooseLengthOption(i); });
    setCommand(QStringLiteral("mODOpt"), [this] { toggleDisplayOptionPanel(); });
    // After the upper panel's colour is chosen in Word Entry, the first key takes the focus again
    // if the keyboard is showing, so typing can go on.
    setCommand(QStringLiteral("mOPUp"), [this] {
        ChoosePanelColor(0);
        if (Z.ActivityMode == zelm::WordEntry && Command13[0] && Command13[0]->isVisible())
            Command13[0]->setFocus();
    });
    setCommand(QStringLiteral("mOPLow"), [this] { ChoosePanelColor(1); });
    setCommand(QStringLiteral("mOMClick"), [this] {
        Option3D3[0]->setChecked(true);
        Option3D3[1]->setChecked(false);
        SelectMoveMode(0);
    });
    setCommand(QStringLiteral("mOMDrag"), [this] {
        Option3D3[1]->setChecked(true);
        Option3D3[0]->setChecked(false);
        SelectMoveMode(1);
    });
    // mOW1 to mOW4 check the matching Words button before selecting, which keeps the frame in step
    // with the menu checks that SelectWordsPerBox sets.
    for (int k = 0; k < 4; ++k) {
        setCommand(QStringLiteral("mOW%1").arg(k + 1), [this, k] {
            if (Option3D2[k])
                Option3D2[k]->setChecked(true);
            SelectWordsPerBox(k);
        });
    }
    // The Check, Continue and Report items all call CheckContinueReport, and Start, Next and End
    // below all call StartNextEnd; ShowStartMenu shows only the Start item.
    setCommand(QStringLiteral("mOChk"), [this] { CheckContinueReport(); });
    setCommand(QStringLiteral("mOCon"), [this] { CheckContinueReport(); });
    setCommand(QStringLiteral("mORep"), [this] { CheckContinueReport(); });
    setCommand(QStringLiteral("mOEr"), [this] { toggleShowErrors(); });
    // The item toggles: when it shows checked (timer on) it picks Off, otherwise On, and
    // SelectTimerOption then sets the check to match.
    setCommand(QStringLiteral("mOT"), [this] {
        const int index = menus.isChecked(QStringLiteral("mOT")) ? 0 : 1;
        if (Option3D1[index])
            Option3D1[index]->setChecked(true);
        SelectTimerOption(index);
    });
    setCommand(QStringLiteral("mOS"), [this] { StartNextEnd(); });
    setCommand(QStringLiteral("mON"), [this] { StartNextEnd(); });
    setCommand(QStringLiteral("mOE"), [this] { StartNextEnd(); });
}

// ---- load, activation, unload -------------------------------------------------------------

void Form64::loadContent()
{
    // These are the defaults on each load: timer off, three words a box, articles in order, One
    // Panel. selectOnePanel runs its own reset and layout, which set the same timer, words and
    // order values again.
    if (Timer1)
        Timer1->stop();
    Option3D1[0]->setChecked(true);
    SelectTimerOption(0);
    Option3D2[2]->setChecked(true);
    SelectWordsPerBox(2);
    Option3D4[0]->setChecked(true);
    SelectDisplayOption(0);
    selectOnePanel();
    menus.setChecked(QStringLiteral("mOEr"), true);
    Toolbar2->setButtonToolTip(3, QStringLiteral("Show Errors - OFF"));
    // The word panels keep the colours the frame read for them; the rest are the plain face.
    for (QWidget *w : SSPanel1->findChildren<Panel3D *>())
        if (w != Panel3D1 && w != Panel3D2)
            controls::setBackColor(w, rt::SysButtonFace);
    controls::setBackColor(SSPanel1, rt::SysButtonFace);
    // The keyboard and the errors panel keep dark text on the word panel's light text.
    for (Panel3D *p : {Panel3D6.data(), Panel3D7.data()})
        p->setForeColor(rt::SysButtonText);
    // Both grids take the window background and text colours, not the button face given to the
    // panels.
    controls::setBackColor(Grid2, rt::SysWindowBackground);
    controls::setForeColor(Grid2, rt::SysWindowText);
    controls::setBackColor(Grid1, rt::SysWindowBackground);
    controls::setForeColor(Grid1, rt::SysWindowText);
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
}

void Form64::activateContent()
{
    // Only the first activation after a load measures, since TwoPanelHeight guards it; the report
    // grid's columns are fitted on every activation.
    MeasurePanelHeights();
    if (Grid1)
        Grid1->fitColumns({0.2, 0.2, 0.2, 0.2});
}

void Form64::unloadContent()
{
    // The timer stops before the state is cleared.
    if (Timer1)
        Timer1->stop();
    ResetFormState();
    // A zero TwoPanelHeight lets MeasurePanelHeights measure again at the next activation.
    TwoPanelHeight = 0;
    OnePanelHeight = 0;
    upperBoxesTall_ = false;
    Z.ActivityMode = 0;
    Z.AnswerSoundFlag = 0;
    ColorChanged = 0;
}

void Form64::resetWindowVariables()
{
    // The base variables are cleared first, then the form state. ErrorsHidden and ButtonHeld are
    // cleared only here, so a game-option reset, which calls ResetFormState alone, keeps them.
    frame::ActivityWindow::resetWindowVariables();
    ResetFormState();
    ErrorsHidden = 0;
    ButtonHeld = 0;
}

void Form64::ResetFormState()
{
    // The round, option and Word Entry state goes back to zero, and the chooser and round timer to
    // their fresh state. pressedBox_ is cleared so a press made before the reset cannot pair with
    // a later release as a click.
    WordsPerBox = 0;
    DragMode = 0;
    TimerOption = 0;
    AskTimerSeconds = 0;
    chooser.reset();
    BoxCount = 0;
    CorrectWords.clear();
    ShuffledWords.clear();
    moves.reset();
    WrongCount = BlankCount = RoundState = RoundRevealed = 0;
    DragSource = DragIndex = 0;
    SavedHeldText.clear();
    HeldTextSaved = HeldTextColor = 0;
    timer = RoundTimer();
    TimeText.clear();
    TimerSecondsText.clear();
    TimeUp = 0;
    HallOfFameRecord = 0;
    LengthOption = 0;
    EntryFlags.clear();
    EntryBoxCount = CurrentEntryBox = ErrorCount = SpaceKeyPressed = 0;
    ReportRows.clear();
    ResultTimeText.clear();
    ResultAccuracyText.clear();
    Z.ActivityMode = 0;
    Z.ShowMode = zelm::PlainPopupLayout;
    Z.ScratchText1.clear();
    Z.ScratchText2.clear();
    pressedBox_ = nullptr;
}

// The upper container covers the lower one when it is measured at the first activation; the
// heights are kept in design twips and scaled with the window.
void Form64::MeasurePanelHeights()
{
    // Measures once per load; unloadContent zeroes TwoPanelHeight again.
    if (TwoPanelHeight != 0)
        return;
    // With two panels each container is 2950 twips high. One panel spans 2950 + 2950 - 15 = 5885,
    // from the upper top at 100 down to 5985, which is the lower container's bottom (3035 + 2950).
    TwoPanelHeight = ContainerHeight;
    OnePanelHeight = ContainerHeight + ContainerHeight - 15;
    // The upper panel is tall unless Two Panels is the mode when this first runs.
    upperBoxesTall_ = Z.ActivityMode != zelm::TwoPanels;
    applyPanelHeights();
}

void Form64::applyPanelHeights()
{
    if (!Panel3D19 || !Panel3D1)
        return;
    // The upper panel is tall only when asked for and already measured. Before measuring,
    // OnePanelHeight is 0 and the design height is used.
    const double h = upperBoxesTall_ && OnePanelHeight > 0 ? OnePanelHeight : ContainerHeight;
    // The elastic scale factors are used when it is on, and 1 otherwise; the containers are then
    // set in pixels by hand.
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    Panel3D19->setGeometry(rt::twipsToPixels(ContainerLeft * sx), rt::twipsToPixels(ContainerTop * sy),
                           rt::twipsToPixels(ContainerWidth * sx), rt::twipsToPixels(h * sy));
    Panel3D1->setGeometry(rt::twipsToPixels(15 * sx), rt::twipsToPixels(15 * sy),
                          rt::twipsToPixels((ContainerWidth - 30) * sx), rt::twipsToPixels((h - 30) * sy));
    // The inner panel's design size follows the chosen height, so later scaling of its children
    // works from it.
    controls::setDesignTwips(Panel3D1, QSizeF(ContainerWidth - 30, h - 30));
    // The keyboard is centred in the inner panel: (9760 - 30) / 2 - 5415 / 2 = 4865 - 2707.5 =
    // 2157.5 twips from its left.
    if (Panel3D6)
        controls::placeTwips(Panel3D6, (ContainerWidth - 30) / 2 - 5415 / 2.0, 4400, 5415, 1404);
    if (Panel3D7)
        controls::placeTwips(Panel3D7, 120, 4400, 9195, 1404);
    // Only boxes that already have a place are placed again at the current scale; boxes never
    // placed are left alone.
    for (const auto &box : Label1)
        if (controls::isPlaced(box))
            controls::placeScaled(box);
    for (const auto &box : Label2)
        if (controls::isPlaced(box))
            controls::placeScaled(box);
}

// The containers are set by hand in applyPanelHeights, so each elastic resize works them out
// again.
void Form64::afterElasticResize() { applyPanelHeights(); }

void Form64::FocusStartButton()
{
    if (Command1 && Command1->isEnabled() && Command1->isVisible())
        Command1->setFocus();
}

// ---- game options -------------------------------------------------------------------------

void Form64::ResetForGameOption()
{
    ResetFormState();
    Option3D4[0]->setChecked(true);
    SelectDisplayOption(0);
    // The caption goes back to Start because EnableRoundOptions, SelectMoveMode and
    // closeDisplayOptionPanel read Command1's text to tell whether a round is under way.
    Command1->setText(QStringLiteral("&Start"));
    Panel3D12->hide();
    Panel3D7->hide();
    Panel3D26->setCaption(QStringLiteral("1"));
    setWindowTitle(tableRow().caption);
    if (Timer1)
        Timer1->stop();
}

void Form64::selectOnePanel()
{
    // The upper panel becomes tall only once it has been measured; before the first activation
    // MeasurePanelHeights decides.
    if (OnePanelHeight > 0)
        upperBoxesTall_ = true;
    ResetForGameOption();
    Z.ActivityMode = zelm::OnePanel;
    LayoutGameOption();
    menus.setChecked(QStringLiteral("mOOpt1"), true);
    // One Panel always starts in Drag mode. mOMClick is enabled again below because
    // ShowErrorCounter, called from LayoutGameOption, disabled it.
    Option3D3[1]->setChecked(true);
    Option3D3[0]->setChecked(false);
    SelectMoveMode(1);
    ShowStartMenu();
    menus.setEnabled(QStringLiteral("mOMClick"), true);
    applyPanelHeights();
}

void Form64::selectTwoPanels()
{
    // Choosing Two Panels again while it is in force does nothing, so a running round is not
    // reset.
    if (Z.ActivityMode == zelm::TwoPanels && Command1 && menus.isChecked(QStringLiteral("mOOpt2")))
        return;
    ResetForGameOption();
    // Both Mode buttons start cleared; Drag is checked and selected only at the end, after the
    // layout and the panel heights.
    Option3D3[0]->setChecked(false);
    Option3D3[1]->setChecked(false);
    Z.ActivityMode = zelm::TwoPanels;
    LayoutGameOption();
    // In Two Panels the bar shows a percentage and the caption beside it reads Accuracy, not the
    // error count that ShowErrorCounter sets up for the other modes.
    Panel3D15->setShowsPercent(true);
    Panel3D15->setCaption(QString());
    Panel3D14->setCaption(QStringLiteral("Accuracy"));
    HideWordBoxes();
    menus.setEnabled(QStringLiteral("mOMClick"), true);
    menus.setChecked(QStringLiteral("mOOpt2"), true);
    upperBoxesTall_ = false;
    applyPanelHeights();
    Option3D3[0]->setEnabled(true);
    Option3D3[1]->setChecked(true);
    SelectMoveMode(1);
    ShowStartMenu();
}

void Form64::LayoutGameOption()
{
    const int mode = Z.ActivityMode;
    const bool entry = mode == zelm::WordEntry;
    Option3D3[0]->setEnabled(true);
    // In Word Entry only Click stays enabled here, and ShowErrorCounter, which runs below for
    // every mode but Two Panels, then disables Click as well.
    Option3D3[1]->setEnabled(!entry);
    menus.setEnabled(QStringLiteral("mOW"), !entry);
    Panel3D15->setBevel(mode == zelm::TwoPanels ? controls::Bevel::Inset : controls::Bevel::Raised, 1);
    menus.setEnabled(QStringLiteral("mORep"), false);
    Panel3D25->hide();
    Panel3D13->setCaption(QStringLiteral("0"));
    Panel3D15->setCaption(QStringLiteral("0"));
    moves.reset();
    Label7->clear();
    Panel3D5->setFillPercent(0);
    Panel3D15->setFillPercent(0);
    Command3->setEnabled(false);
    ShowCheckCounters(false);
    ClearGameOptionChecks();
    Option3D1[0]->setChecked(true);
    SelectTimerOption(0);
    ReportRows.clear();
    // Word Entry fixes one word a box and locks the Words frame; the arranging modes go back to
    // three words a box.
    if (entry) {
        Panel3D11->setCaption(QStringLiteral("# Entries"));
        WordsPerBox = 1;
        Option3D2[0]->setChecked(true);
        SelectWordsPerBox(0);
        Frame3D2->setEnabled(false);
        ShowHeldHint();
    } else {
        Panel3D11->setCaption(QStringLiteral("# Moves"));
        Option3D2[2]->setChecked(true);
        SelectWordsPerBox(2);
        Frame3D2->setEnabled(true);
    }
    Frame3D1->setEnabled(true);
    Command5->setEnabled(true);
    EnableRoundMenus(true);
    menus.setEnabled(QStringLiteral("mOOpt"), true);
    // Only Two Panels shows the lower container and enables the lower colour and Mode menus; the
    // other modes hide it and switch the counter to an error count.
    if (mode == zelm::TwoPanels) {
        Panel3D20->show();
        menus.setEnabled(QStringLiteral("mOPLow"), true);
        menus.setEnabled(QStringLiteral("mOM"), true);
        Frame3D3->setEnabled(true);
    } else {
        Panel3D20->hide();
        ShowErrorCounter();
        menus.setEnabled(QStringLiteral("mOPLow"), false);
        menus.setEnabled(QStringLiteral("mOM"), !entry);
        Frame3D3->setEnabled(!entry);
    }
    // The side toolbar's Show Errors button waits for Start, which enables it in One Panel.
    menus.setVisible(QStringLiteral("mOEr"), mode == zelm::OnePanel);
    if (mode != zelm::OnePanel)
        setSideEnabled(3, false);
    ShowDirections();
}

void Form64::ShowErrorCounter()
{
    Panel3D15->setShowsPercent(false);
    Panel3D15->setFillPercent(0);
    Panel3D15->setCaption(QStringLiteral("0"));
    Panel3D14->setCaption(QStringLiteral("# Errors"));
    menus.setEnabled(QStringLiteral("mOMClick"), false);
    if (Z.ActivityMode == zelm::WordEntry)
        Option3D3[0]->setEnabled(false);
    HideWordBoxes();
}

void Form64::ShowDirections()
{
    const QChar cr(13);
    Panel3D1->setCaption(QString());
    Panel3D19->setCaption(QString());
    // Slot 66 of each panel is hidden here, apart from HideWordBoxes, whose loop stops below
    // BoxSlots - 1.
    Label1[66]->hide();
    Label2[66]->hide();
    Panel3D2->setCaption(QString());
    // Lines are joined with character 13, as in Directions1. The default case serves Two Panels,
    // the only mode that also writes to the lower panel.
    switch (Z.ActivityMode) {
    case zelm::WordEntry:
        Panel3D1->setCaption(QStringLiteral("Depending on words selected,") + cr + QStringLiteral("Word Boxes will appear in which")
                             + cr + QStringLiteral("you type the correct word, with") + cr
                             + QStringLiteral("correct punctuation if required.") + cr);
        break;
    case zelm::OnePanel:
        Panel3D1->setCaption(Directions1);
        break;
    default:
        Panel3D1->setCaption(QStringLiteral("In this Panel You Drag or Click") + cr + QStringLiteral("the Word Box From Below to")
                             + cr + QStringLiteral("Where You Desire the Word(s)") + cr + QStringLiteral("to be Displayed."));
        Panel3D2->setCaption(QStringLiteral("In this Panel Word(s) of the Quote") + cr
                             + QStringLiteral("Will Appear in Random Order.") + cr
                             + QStringLiteral("If in Drag Mode, Place the Arrow Over Label and") + cr
                             + QStringLiteral("Drag to Desired Box above.") + cr
                             + QStringLiteral("If in Click Mode, Click Appropriate Box") + cr
                             + QStringLiteral("then Click Desired Box Above."));
        break;
    }
}

void Form64::SelectTimerOption(int index)
{
    // Index 0 (Off) gives TimerOption 1 and index 1 (On) gives 2. Only 2 shows the clock and sets
    // AskTimerSeconds to 9, and the round timer's copy and count-down flag are reset with it.
    TimerOption = qint16(index + 1);
    timer.TimerOption = TimerOption;
    AskTimerSeconds = 0;
    timer.countsDown = 0;
    if (TimerOption == 2) {
        Panel3D5->show();
        AskTimerSeconds = 9;
    } else {
        Panel3D5->hide();
    }
    Label7->clear();
    Panel3D5->setFillPercent(0);
    menus.setChecked(QStringLiteral("mOT"), TimerOption == 2);
}

void Form64::SelectWordsPerBox(int index)
{
    // The index is clamped to 0..3, so WordsPerBox is always 1 to 4: index 2 gives three words a
    // box. Exactly one mOW item is left checked.
    WordsPerBox = qint16(qBound(0, index, 3) + 1);
    for (int k = 1; k <= 4; ++k)
        menus.setChecked(QStringLiteral("mOW%1").arg(k), k == WordsPerBox);
}

void Form64::SelectMoveMode(int mode)
{
    ShowHeldHint();
    if (mode == 0) {
        menus.setChecked(QStringLiteral("mOMClick"), true);
        menus.setChecked(QStringLiteral("mOMDrag"), false);
        Panel3D23->setCaption(QStringLiteral("Selected Word(s) Displayed Here"));
        DragMode = 0;
        CancelDrags();
        // In Click mode at most one lower box is recoloured: the first in slots 0 to BoxCount
        // whose back colour is 10 gets 15, and the loop stops there.
        for (int i = 0; i <= BoxCount && i < BoxSlots; ++i) {
            if (Label2[i]->back() == 10) {
                Label2[i]->setBack(15);
                break;
            }
        }
        return;
    }
    menus.setChecked(QStringLiteral("mOMClick"), false);
    menus.setChecked(QStringLiteral("mOMDrag"), true);
    DragMode = 1;
    Panel3D23->setCaption(QStringLiteral("Drag And Drop") + QChar(13) + QStringLiteral("Mode Is Activated"));
    DragSource = 0;
    // A word held in the panel goes back to an empty box.
    const QString held = Panel3D10->caption();
    // This happens only while a round is under way (Start reads &End). In Two Panels the first
    // empty lower box takes the word, is shown, and UndoMove is called; in One Panel the first
    // empty upper box takes it. With no empty box, no box receives the word.
    if (!held.isEmpty() && Command1->text() == QLatin1String("&End")) {
        if (Z.ActivityMode == zelm::TwoPanels) {
            for (int i = 0; i < BoxCount; ++i) {
                if (Label2[i]->text().isEmpty()) {
                    Label2[i]->setText(held);
                    Label2[i]->setBack(15);
                    Label2[i]->show();
                    UndoMove();
                    break;
                }
            }
        } else if (Z.ActivityMode == zelm::OnePanel) {
            for (int i = 0; i < BoxCount; ++i) {
                if (Label1[i]->text().isEmpty()) {
                    Label1[i]->setText(held);
                    Label1[i]->setBack(15);
                    break;
                }
            }
        }
    }
    // The held text is emptied in every drag-mode case, whether or not a box took it.
    setHeld(QString());
}

void Form64::ShowStartMenu()
{
    menus.setVisible(QStringLiteral("mOS"), true);
    menus.setVisible(QStringLiteral("mON"), false);
    menus.setVisible(QStringLiteral("mOE"), false);
    // The Start button takes the focus only when the window is visible.
    if (isVisible())
        FocusStartButton();
}

void Form64::ClearGameOptionChecks()
{
    menus.setChecked(QStringLiteral("mOOpt1"), false);
    menus.setChecked(QStringLiteral("mOOpt2"), false);
    menus.setChecked(QStringLiteral("mOOpt3"), false);
    Panel3D6->hide();
}

void Form64::EnableRoundMenus(bool on)
{
    // The Words menu is enabled only in modes that compare below zelm::WordEntry, so it stays off
    // in Word Entry even when on is true.
    menus.setEnabled(QStringLiteral("mOW"), on && Z.ActivityMode < zelm::WordEntry);
    menus.setEnabled(QStringLiteral("mOT"), on);
    menus.setEnabled(QStringLiteral("mODOpt"), on);
    setSideEnabled(1, on);
}

void Form64::EnableRoundOptions(bool on)
{
    menus.setEnabled(QStringLiteral("mOM"), false);
    // mORep follows on only after a round has begun; before that it stays as LayoutGameOption left
    // it.
    if (Command1->text() != QLatin1String("&Start"))
        menus.setEnabled(QStringLiteral("mORep"), on);
    menus.setEnabled(QStringLiteral("mOT"), on);
    if (Z.ActivityMode < zelm::WordEntry)
        menus.setEnabled(QStringLiteral("mOW"), on);
    // While off, the round buttons also lose keyboard focus, so Tab cannot reach them; on gives
    // them strong focus again.
    const Qt::FocusPolicy policy = on ? Qt::StrongFocus : Qt::NoFocus;
    for (QWidget *b : {static_cast<QWidget *>(Command1.data()), static_cast<QWidget *>(Command2.data()),
                       static_cast<QWidget *>(Command3.data()), static_cast<QWidget *>(Command4.data()),
                       static_cast<QWidget *>(Command5.data())})
        b->setFocusPolicy(policy);
    Command5->setEnabled(on);
    Frame3D1->setEnabled(on);
    // The Mode frame follows on only in Two Panels; in the other modes LayoutGameOption decides
    // it.
    if (Z.ActivityMode == zelm::TwoPanels)
        Frame3D3->setEnabled(on);
}

void Form64::ShowCheckCounters(bool shown)
{
    Panel3D16->setVisible(shown);
    Panel3D17->setVisible(shown);
    Panel3D18->setVisible(shown);
}

void Form64::ShowHeldHint()
{
    Panel3D23->show();
    Panel3D23->raise();
}

void Form64::HideHeldHint() { Panel3D23->hide(); }

void Form64::HideWordBoxes()
{
    // Every slot but the last is hidden; ShowDirections hides slot 66 itself.
    for (int i = 0; i < BoxSlots - 1; ++i) {
        Label1[i]->hide();
        Label2[i]->hide();
    }
}

// ---- Display Option panel -----------------------------------------------------------------

void Form64::SelectDisplayOption(int index)
{
    // The chooser applies the order, and random order clears the used flags and reseeds the
    // generator. This method only updates the Select controls.
    chooser.SelectDisplayOption(index, svc::random());
    const bool select = index == ArticleChooser::Select;
    Command7->setEnabled(select);
    Command8->setEnabled(select);
    Panel3D26->setEnabled(select);
    // The number is written only for Select; other orders leave the last caption, which
    // ResetForGameOption sets to 1.
    if (select)
        Panel3D26->setCaption(QString::number(chooser.ArticleNumber()));
}

void Form64::increaseArticle()
{
    // Does nothing unless Select is the order, since the button's enabled state follows it; the
    // chooser wraps 13 to 1 and 1 to 13.
    if (!Command7->isEnabled())
        return;
    chooser.increase();
    Panel3D26->setCaption(QString::number(chooser.ArticleNumber()));
}

void Form64::decreaseArticle()
{
    if (!Command8->isEnabled())
        return;
    chooser.decrease();
    Panel3D26->setCaption(QString::number(chooser.ArticleNumber()));
}

void Form64::toggleDisplayOptionPanel()
{
    // A second toggle closes the panel. Opening it hides the report, locks the round options,
    // Check and Words, and makes OK the cancel button.
    if (Panel3D25->isVisible()) {
        closeDisplayOptionPanel();
        return;
    }
    menus.setChecked(QStringLiteral("mODOpt"), !menus.isChecked(QStringLiteral("mODOpt")));
    Panel3D25->show();
    Panel3D25->raise();
    setCancelButton(Command6);
    Panel3D12->hide();
    menus.setChecked(QStringLiteral("mORep"), false);
    EnableRoundOptions(false);
    Command3->setEnabled(false);
    Frame3D2->setEnabled(false);
    Command6->setFocus();
}

void Form64::closeDisplayOptionPanel()
{
    menus.setChecked(QStringLiteral("mODOpt"), !menus.isChecked(QStringLiteral("mODOpt")));
    setCancelButton(Command2);
    // Check is enabled again only once Start has changed its caption, and Words stays locked in
    // Word Entry. The Mode menu comes back only in Two Panels, because EnableRoundOptions left it
    // disabled.
    if (Command1->text() != QLatin1String("&Start"))
        Command3->setEnabled(true);
    Panel3D25->hide();
    EnableRoundOptions(true);
    Frame3D2->setEnabled(Z.ActivityMode != zelm::WordEntry);
    if (Z.ActivityMode == zelm::TwoPanels)
        menus.setEnabled(QStringLiteral("mOM"), true);
    EnableRoundMenus(true);
    FocusStartButton();
}

// ---- mouse and keys -----------------------------------------------------------------------

QWidget *Form64::dropTargetAt(const QPoint &globalPos) const
{
    if (!SSPanel1)
        return nullptr;
    // The search starts from the deepest child under the point and climbs parents to the first
    // word box or to one of the four panels that take a drop. It returns null when the point is
    // outside SSPanel1 or meets none of these before reaching it.
    QWidget *w = SSPanel1->childAt(SSPanel1->mapFromGlobal(globalPos));
    while (w && w != SSPanel1) {
        if (qobject_cast<WordBox *>(w) || w == Panel3D1 || w == Panel3D2 || w == Panel3D10 || w == Panel3D3)
            return w;
        w = w->parentWidget();
    }
    return nullptr;
}

bool Form64::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<WordBox *>(watched);
    const int type = event->type();
    if (box && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            // std::find yields Label1's end, index BoxSlots, for a box not in Label1, which is how
            // a lower box is told apart; the left press or double-click is then swallowed.
            const int index = int(std::find(Label1.begin(), Label1.end(), box) - Label1.begin());
            if (index < BoxSlots)
                Label1_MouseDown(index, me->button());
            else
                Label2_MouseDown(int(std::find(Label2.begin(), Label2.end(), box) - Label2.begin()), me->button());
            // The press is remembered so that a later release can be matched to it as a click.
            pressedBox_ = box;
            return true;
        }
    }
    if (box && type == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(event);
        // Any held button counts, not only the left one.
        ButtonHeld = me->buttons() != Qt::NoButton ? 1 : 0;
        // During a drag, moving over the lower panel calls CancelUpperDrag, and moving over the
        // held-word or button panel calls CancelLowerDrag when DragSource is 2.
        if (DragSource != 0) {
            QWidget *over = dropTargetAt(me->globalPosition().toPoint());
            if (over == Panel3D2)
                CancelUpperDrag();
            else if ((over == Panel3D10 || over == Panel3D3) && DragSource == 2)
                CancelLowerDrag();
        }
    }
    if (type == QEvent::MouseButtonRelease && (box || watched == Panel3D1 || watched == Panel3D2
                                               || watched == Panel3D10 || watched == Panel3D23 || watched == Panel3D3)) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton) {
            ButtonHeld = 0;
            const QPointer<QWidget> pressed = pressedBox_;
            pressedBox_ = nullptr;
            // The release lands where the pointer is, whichever control had the press.
            QWidget *target = box && box != pressed ? box : dropTargetAt(me->globalPosition().toPoint());
            // When the search finds nothing, a release on a box still counts for that box.
            if (!target && box)
                target = box;
            // During a drag the drop goes by target: an upper box by slot, any lower box, the
            // lower panel, and otherwise Panel3D1_DragDrop, which also covers the held-word and
            // button panels and empty space.
            if (DragSource != 0) {
                auto *tbox = qobject_cast<WordBox *>(target);
                const int up = tbox ? int(std::find(Label1.begin(), Label1.end(), tbox) - Label1.begin()) : BoxSlots;
                if (tbox && up < BoxSlots)
                    Label1_DragDrop(up);
                else if (tbox)
                    Label2_DragDrop();
                else if (target == Panel3D2)
                    Panel3D2_DragDrop();
                else
                    Panel3D1_DragDrop();
            } else if (pressed && target == pressed) {
                auto *pbox = static_cast<WordBox *>(pressed.data());
                const int up = int(std::find(Label1.begin(), Label1.end(), pbox) - Label1.begin());
                if (up < BoxSlots)
                    Label1_Click(up);
                else
                    Label2_Click(int(std::find(Label2.begin(), Label2.end(), pbox) - Label2.begin()));
            }
            // Only releases on boxes are swallowed; releases on panels go on to the base filter.
            if (box)
                return true;
        }
    }
    if (type == QEvent::FocusIn && watched == Command1 && isLoaded()) {
        // The report closes when Start takes the focus; after a Word Entry round ended with
        // errors the keyboard comes back with its View Errors button.
        if (Panel3D12->isVisible()) {
            Panel3D12->hide();
            menus.setChecked(QStringLiteral("mORep"), false);
            setCancelButton(Command2);
        }
        if (Command1->text() == QLatin1String("&Next") && ErrorCount > 0 && Z.ActivityMode == zelm::WordEntry)
            Panel3D6->show();
    }
    if (type == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_F2 && !ke->isAutoRepeat())
            return true; // F2 does nothing in this window
        // Keys typed while one of the 34 letter keys has the focus are turned into key codes, and
        // the modifiers into bits: 1 Shift, 2 Control, 4 Alt.
        for (int k = 0; k < 34; ++k) {
            if (watched == Command13[k]) {
                int shift = 0;
                if (ke->modifiers() & Qt::ShiftModifier)
                    shift |= 1;
                if (ke->modifiers() & Qt::ControlModifier)
                    shift |= 2;
                if (ke->modifiers() & Qt::AltModifier)
                    shift |= 4;
                int code = 0;
                const int key = ke->key();
                // Qt's codes for A to Z equal the ASCII codes of the capitals, so letters pass
                // unchanged. 57 and 48 are the ASCII codes of 9 and 0, also used for ( and ), and
                // Backspace and Space pass as 8 and 32.
                if (key >= Qt::Key_A && key <= Qt::Key_Z)
                    code = key;
                else if (key == Qt::Key_Comma || key == Qt::Key_Less)
                    code = KeyCodeComma;
                else if (key == Qt::Key_Semicolon || key == Qt::Key_Colon)
                    code = KeyCodeSemicolon;
                else if (key == Qt::Key_Period || key == Qt::Key_Greater)
                    code = KeyCodePeriod;
                else if (key == Qt::Key_Apostrophe || key == Qt::Key_QuoteDbl)
                    code = KeyCodeQuote;
                else if (key == Qt::Key_Minus || key == Qt::Key_Underscore)
                    code = KeyCodeMinus;
                else if (key == Qt::Key_9 || key == Qt::Key_ParenLeft)
                    code = 57;
                else if (key == Qt::Key_0 || key == Qt::Key_ParenRight)
                    code = 48;
                else if (key == Qt::Key_Backspace)
                    code = 8;
                else if (key == Qt::Key_Space)
                    code = 32;
                if (code == 0)
                    return false; // Tab, Enter, Esc and the rest keep their usual work
                MapWordEntryKey(code, shift);
                return code != 32; // Space still reaches the key, whose click is then ignored
            }
        }
    }
    // All other events, and keys on controls other than the letter keys, go to the base window's
    // filter.
    return frame::ActivityWindow::eventFilter(watched, event);
}
