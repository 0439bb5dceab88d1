/*
 * Builds the hangman board in twips, binds its menu commands and controls to handler methods, and
 * passes each start and each guess to game_, whose outcome it shows step by step. A start or guess
 * runs as a sequence with pauses through forms::doEvents and WaitOneSecond. After each pause the
 * sequence checks a forms::Life and returns if the window has closed under it. A won or lost round
 * ends with a timer-driven motion of the figure, and the motion's continuation re-enables the
 * controls and calls finishGuess. pose_ holds the figure's place in twips, and placeFigure turns
 * it into pixels, the floor mask and the figure's piece of rope.
 */
#include "activities/words/hangman_window.h"
#include "platform/controls/code_clicks.h"

#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>

using namespace gallows;
using controls::Bevel;
using controls::setFontSpec;

namespace {

// Places in twips inside their containers.
constexpr int LetterLefts[13] = {75, 400, 730, 1060, 1390, 1730, 2060, 2390, 2715, 3045, 3375, 3700, 4030};
// Thirteen left edges for the letter boxes, each box 465 twips wide. LetterLefts serves both rows
// of letter buttons, indexed by i % 13.
constexpr int BoxLefts[13] = {300, 795, 1305, 1800, 2295, 2805, 3300, 3795, 4305, 4800, 5295, 5805, 6315};
// The figure panel as designed, before the first Start moves it under the rope.
constexpr figure::Pose DesignedPose{1490, 529, RopePanel::DesignedEnd};

// Names the Word Level menu item of a level, e.g. index 2 gives "mOW1(2)".
QString menuItemOfLevel(int index) { return QStringLiteral("mOW1(%1)").arg(index); }

// A panel of the board at its place in twips, with the edge the board gives it.
controls::Panel3D *boardPanel(QWidget *parent, const QString &name, const QRect &place, Bevel bevel = Bevel::Raised)
{
    // Every board panel gets a zero margin. The bevel is Raised unless the caller passes another.
    auto *panel = new controls::Panel3D(name, parent);
    panel->setGeometry(place);
    panel->setBevel(bevel);
    panel->setMargin(0);
    return panel;
}

} // namespace

// Menu commands are bound by name to handlers, and both "mOS" and "mON" start a round through the
// same StartRound.
Hangman::Hangman() : frame::ActivityWindow(windowRow())
{
    // The timer has no parent, so the destructor deletes it.
    motionTimer_ = new QTimer;
    // A precise timer keeps ticks near the frame interval, though motionTick takes each pose from
    // the elapsed clock, so a late tick does not slow the motion.
    motionTimer_->setTimerType(Qt::PreciseTimer);
    motionTimer_->setInterval(figure::FrameIntervalMs);
    connect(motionTimer_, &QTimer::timeout, this, &Hangman::motionTick);

    setCommand(QStringLiteral("mOFG"), [this] { mOFG_Click(); });
    setCommand(QStringLiteral("mOFO"), [this] { mOFO_Click(); });
    // The bound is inclusive, so every level from 0 to ComputerSelects gets a menu command, and
    // each lambda captures its own i.
    for (int i = 0; i <= WordChoice::ComputerSelects; ++i)
        setCommand(menuItemOfLevel(i), [this, i] { mOW1_Click(i); });
    setCommand(QStringLiteral("mOHO"), [this] { mOHO_Click(); });
    setCommand(QStringLiteral("mOHR"), [this] { mOHR_Click(); });
    setCommand(QStringLiteral("mOS"), [this] { StartRound(); });
    setCommand(QStringLiteral("mON"), [this] { StartRound(); });
}

Hangman::~Hangman() { delete motionTimer_; }

// ---- controls -----------------------------------------------------------------------------

void Hangman::createContent(QFrame *panel)
{
    // pose_ is set before the figure panel exists, so a placeFigure call during creation starts
    // from the designed pose.
    SSPanel19 = panel;
    pose_ = DesignedPose;

    Panel3D1 = boardPanel(panel, QStringLiteral("Panel3D1"), rt::twipsRect(225, 218, 9495, 6944));
    setFontSpec(Panel3D1, {}, 8.25, true);

    // Word Level.
    Panel3D13 = boardPanel(Panel3D1, QStringLiteral("Panel3D13"), rt::twipsRect(300, 311, 2235, 1167));
    Frame3D1 = new controls::Frame3D(QStringLiteral("Frame3D1"), QStringLiteral(" &Word Level"), Panel3D13);
    Frame3D1->setGeometry(rt::twipsRect(45, 30, 2145, 1095));
    const char *levels[6] = {"1", "2", "3", "4", "5", "C.S."};
    for (int i = 0; i < 6; ++i) {
        auto *option = new controls::OptionButton(QStringLiteral("Option3D1(%1)").arg(i), QString::fromLatin1(levels[i]), Frame3D1);
        // Three options per row, e.g. i = 4 lands at left 165 + 1 * 645 = 810 and top 660. i = 5,
        // "C.S.", is the only one 780 wide.
        option->setGeometry(rt::twipsRect(165 + (i % 3) * 645, i < 3 ? 300 : 660, i == 5 ? 780 : 600, 300));
        setFontSpec(option, {}, 8.25);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
        Option3D1[i] = option;
    }

    // Hangman Display.
    SSPanel11 = boardPanel(Panel3D1, QStringLiteral("SSPanel11"), rt::twipsRect(2670, 311, 2175, 1167));
    Frame1 = new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral(" &Hangman Display"), SSPanel11);
    Frame1->setGeometry(rt::twipsRect(45, 30, 2085, 1095));
    const char *orders[2] = {"In Order", "In Random Order"};
    for (int i = 0; i < 2; ++i) {
        auto *option = new controls::OptionButton(QStringLiteral("SSOption1(%1)").arg(i), QString::fromLatin1(orders[i]), Frame1);
        option->setGeometry(rt::twipsRect(165, i == 0 ? 280 : 592, 1890, 300));
        setFontSpec(option, {}, 8.25);
        connect(option, &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
        SSOption1[i] = option;
    }

    // The counters.
    SSPanel9 = boardPanel(Panel3D1, QStringLiteral("SSPanel9"), rt::twipsRect(300, 1622, 2235, 853));
    SSPanel9->setCaption(QStringLiteral("Words Correct"));
    SSPanel9->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel9->setContentsMargins(0, rt::twipsToPixels(45), 0, 0);
    SSPanel12 = boardPanel(SSPanel9, QStringLiteral("SSPanel12"), rt::twipsRect(330, 331, 1590, 366), Bevel::Inset);
    SSPanel12->setCaption(QStringLiteral("0"));
    setFontSpec(SSPanel12, {}, 12, true);
    SSPanel13 = boardPanel(Panel3D1, QStringLiteral("SSPanel13"), rt::twipsRect(2670, 1622, 2175, 853));
    SSPanel13->setCaption(QStringLiteral("Words Wrong"));
    SSPanel13->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SSPanel13->setContentsMargins(0, rt::twipsToPixels(45), 0, 0);
    SSPanel14 = boardPanel(SSPanel13, QStringLiteral("SSPanel14"), rt::twipsRect(300, 331, 1590, 366), Bevel::Inset);
    SSPanel14->setCaption(QStringLiteral("0"));
    setFontSpec(SSPanel14, {}, 12, true);

    // The message panel.
    SSPanel8 = boardPanel(Panel3D1, QStringLiteral("SSPanel8"), rt::twipsRect(300, 2701, 4545, 2091), Bevel::Inset);
    SSPanel8->setCaption(messages::welcome().lines.join(QLatin1Char('\n')));
    SSPanel8->setContentsMargins(6, 4, 6, 4);
    setFontSpec(SSPanel8, {}, 13, true);

    // The letter buttons, and the letter display over them.
    Panel3D6 = boardPanel(Panel3D1, QStringLiteral("Panel3D6"), rt::twipsRect(375, 4914, 4410, 1062));
    for (int i = 0; i < 26; ++i) {
        auto *button = new controls::CommandButton(QStringLiteral("SSCommand1(%1)").arg(i), QString(QChar(u'A' + i)), Panel3D6);
        // The second row reuses the first row's lefts, e.g. button 14 ('O') stands at left
        // LetterLefts[1] = 400 and top 534.
        button->setGeometry(rt::twipsRect(LetterLefts[i % 13], i < 13 ? 87 : 534, 300, 435));
        button->setFocusPolicy(Qt::TabFocus);
        setFontSpec(button, {}, 9, true);
        connect(button, &QPushButton::clicked, this, [this, i] { GuessLetter(i); });
        SSCommand1[i] = button;
    }
    SSPanel16 = boardPanel(Panel3D6, QStringLiteral("SSPanel16"), rt::twipsRect(60, 69, 4290, 923));
    setFontSpec(SSPanel16, {}, 30, true);
    // The letter display stays hidden except while a guess flashes its letter.
    SSPanel16->hide();

    // The letter boxes, and the level text over them.
    for (int i = 0; i < 13; ++i) {
        controls::Panel3D *box = boardPanel(Panel3D1, QStringLiteral("SSPanel3(%1)").arg(i),
                                            rt::twipsRect(BoxLefts[i], 6115, 465, 645), Bevel::Inset);
        setFontSpec(box, {}, 16, true);
        // The boxes stay hidden until StartRound knows the word's length.
        box->hide();
        SSPanel3[i] = box;
    }
    SSPanel15 = boardPanel(Panel3D1, QStringLiteral("SSPanel15"), rt::twipsRect(300, 6115, 5970, 645));
    setFontSpec(SSPanel15, {}, 9, true);

    // Start/Next and Exit.
    Command2 = new controls::CommandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), Panel3D1);
    Command2->setGeometry(rt::twipsRect(7335, 5908, 730, 813));
    connect(Command2, &QPushButton::clicked, this, [this] { StartRound(); });
    Command1 = new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), Panel3D1);
    Command1->setGeometry(rt::twipsRect(8235, 5908, 730, 813));
    connect(Command1, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    // Exit doubles as the window's cancel button.
    setCancelButton(Command1);

    // The list strip and the gallows panel.
    SSPanel17 = boardPanel(Panel3D1, QStringLiteral("SSPanel17"), rt::twipsRect(5520, 249, 3345, 295));
    SSPanel17->setCaption(listName(WordList::Gospel));
    SSPanel7 = new GallowsPanel(Panel3D1);
    SSPanel7->setObjectName(QStringLiteral("SSPanel7"));
    // placeFigure scales pose_ by this panel's size against GallowsPanel::Width and Height.
    SSPanel7->setGeometry(rt::twipsRect(5400, 622, GallowsPanel::Width, GallowsPanel::Height));
    // Lowest first: the rope, the figure in front of it, the floor it falls through, and the two
    // panels that take the figure's place when a round ends.
    SSPanel18 = new RopePanel(SSPanel7);
    SSPanel18->setObjectName(QStringLiteral("SSPanel18"));
    SSPanel18->setGeometry(rt::twipsRect(2280, 383, RopePanel::Width, RopePanel::Height));
    SSPanel1 = new FigurePanel(SSPanel7);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(rt::twipsRect(DesignedPose.left, DesignedPose.top, FigurePanel::Width, FigurePanel::Height));
    // Only element 1 of SSPanel2 is created here, and placeFigure tests it before use.
    SSPanel2[1] = boardPanel(SSPanel7, QStringLiteral("SSPanel2(1)"), rt::twipsRect(45, 4494, 3615, 435));
    SSPanel10 = boardPanel(SSPanel7, QStringLiteral("SSPanel10"), rt::twipsRect(735, 1515, 2475, 2212));
    SSPanel10->setCaption(designedThankYou().join(QLatin1Char('\n')));
    SSPanel10->setContentsMargins(6, 6, 6, 6);
    setFontSpec(SSPanel10, {}, 14, true);
    SSPanel10->setForeColor(rt::QBColor(Blue));
    SSPanel10->hide();
    SSPanel4 = new TombstonePanel(SSPanel7);
    SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
    SSPanel4->setGeometry(rt::twipsRect(600, 383, TombstonePanel::Width, TombstonePanel::Height));
    SSPanel4->hide();

    // Hidden holders of the window's default colour and of the letter boxes' colour.
    Label1 = new QLabel(Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    controls::setBackColor(Label1, defaultColor());
    Label1->hide();
    Text1 = new QLineEdit(Panel3D1);
    Text1->setObjectName(QStringLiteral("Text1"));
    controls::setBackColor(Text1, rt::SysWindowBackground);
    Text1->hide();

    // The Gospel menu item starts checked, matching the showListLoaded(true) done by loadContent.
    menus.setChecked(QStringLiteral("mOFG"), true);
}

// The slot is ignored, and every slot gets the same seven panels.
QList<QWidget *> Hangman::colorPanels(int) const
{
    return {Panel3D1.data(), SSPanel17.data(), SSPanel1.data(), SSPanel4.data(),
            SSPanel7.data(), SSPanel18.data(), SSPanel19.data()};
}

// Compares RGB values, so a colour equal to the gallows shape colour is refused in every slot.
bool Hangman::refusesColor(rt::ColorNum color, int) const
{
    // A panel the colour of the gallows upright would hide the gallows.
    return rt::toQColor(color).rgb() == GallowsPanel::shapeColor().rgb();
}

// ---- load, unload, reset ------------------------------------------------------------------

void Hangman::loadContent()
{
    // A load always begins with no sequence running and the figure at its designed pose.
    sequenceRunning_ = false;
    pose_ = DesignedPose;

    // The stored panel colour spreads from Panel3D1 to the gallows' panels; the others take the
    // window's default colour.
    const rt::ColorNum panelColor = controls::backColor(Panel3D1);
    // Panel3D1's colour is read first, so it must already hold the stored colour when loadContent
    // runs.
    for (QWidget *w : QList<QWidget *>{SSPanel19, SSPanel17, SSPanel7, SSPanel18, SSPanel1, SSPanel4})
        controls::setBackColor(w, panelColor);
    // Label1 took the window's default colour in createContent and passes it to the other panels
    // here.
    const rt::ColorNum windowColor = controls::backColor(Label1);
    for (QWidget *w : QList<QWidget *>{Panel3D6, Panel3D13, SSPanel11, SSPanel9, SSPanel12, SSPanel13, SSPanel14,
                                       SSPanel8, SSPanel15, SSPanel16, SSPanel2[1], SSPanel10})
        controls::setBackColor(w, windowColor);

    selectWordLevel(0);
    selectDisplayOrder(InOrder);
    // The game is loaded before showListLoaded, which reads its start button caption.
    game_.load();
    showListLoaded(true);
    // Placed last, once colours and list are set, so the figure and rope start at the designed
    // pose.
    placeFigure();

    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
    SetDefaultPointer();
}

void Hangman::unloadContent()
{
    // Closing ends a running round without a count: the sequence stops here and touches nothing
    // of this window again.
    stopMotion();
    sequenceRunning_ = false;
    game_.resetToStart();
}

void Hangman::resetWindowVariables()
{
    // The base reset runs first, then the window's own motion and round state are cleared the same
    // way as on unload.
    frame::ActivityWindow::resetWindowVariables();
    stopMotion();
    sequenceRunning_ = false;
    game_.resetToStart();
}

// ---- word lists, levels, display order ----------------------------------------------------

void Hangman::showListLoaded(bool gospel)
{
    // Before load the controls may not exist yet, so nothing is touched.
    if (!isLoaded())
        return;
    SSPanel17->setCaption(listName(gospel ? WordList::Gospel : WordList::Other));
    // Only the Gospel list puts both counters back to 0, and the other list keeps them.
    if (gospel) {
        SSPanel12->setCaption(QStringLiteral("0"));
        SSPanel14->setCaption(QStringLiteral("0"));
    }
    // Each letter box is hidden and repainted in Text1's colour whichever list is loaded.
    const rt::ColorNum boxColor = controls::backColor(Text1);
    for (const auto &box : SSPanel3) {
        box->hide();
        controls::setBackColor(box, boxColor);
    }
    if (gospel)
        Command2->setText(game_.startButtonCaption());
}

void Hangman::mOFG_Click()
{
    // Choosing the list already checked does nothing, so the counters are not reset a second time.
    if (!isLoaded() || menus.isChecked(QStringLiteral("mOFG")))
        return;
    menus.setChecked(QStringLiteral("mOFG"), true);
    menus.setChecked(QStringLiteral("mOFO"), false);
    game_.chooseList(WordList::Gospel);
    // The Gospel list starts the window afresh, a pending panel colour change included.
    ColorChanged = 0;
    showListLoaded(true);
    selectWordLevel(0);
}

void Hangman::mOFO_Click()
{
    if (!isLoaded() || menus.isChecked(QStringLiteral("mOFO")))
        return;
    menus.setChecked(QStringLiteral("mOFO"), true);
    menus.setChecked(QStringLiteral("mOFG"), false);
    // Unlike the Gospel list, the other list leaves ColorChanged as it stands.
    game_.chooseList(WordList::Other);
    showListLoaded(false);
    selectWordLevel(0);
}

// Unchecks every Word Level menu item, and callers then check the single one chosen.
void Hangman::Ck1()
{
    for (int i = 0; i <= WordChoice::ComputerSelects; ++i)
        menus.setChecked(menuItemOfLevel(i), false);
}

void Hangman::selectWordLevel(int index)
{
    // An index outside 0 to ComputerSelects is ignored.
    if (!isLoaded() || index < 0 || index > WordChoice::ComputerSelects)
        return;
    // The level changes through the option button itself, so menus and options share one path.
    controls::setCheckedFromCode(Option3D1[index]);
}

void Hangman::Option3D1_Click(int index)
{
    // If the game refuses the level, the menus and the level text are left as they were.
    if (!isLoaded() || !game_.chooseWordLevel(index))
        return;
    Ck1();
    menus.setChecked(menuItemOfLevel(index), true);
    SSPanel15->setCaption(WordChoice::LevelText(index));
    // The level text covers the boxes until a left click on it hides it through eventFilter.
    SSPanel15->show();
}

void Hangman::mOW1_Click(int index)
{
    // Checks the menu item at once, then goes through the option button like a click on the board.
    if (!isLoaded() || index < 0 || index > WordChoice::ComputerSelects)
        return;
    Ck1();
    menus.setChecked(menuItemOfLevel(index), true);
    selectWordLevel(index);
}

void Hangman::selectDisplayOrder(int index)
{
    // Only 0 (In Order) and 1 (In Random Order) are valid, and any other index is ignored.
    if (!isLoaded() || index < 0 || index > 1)
        return;
    controls::setCheckedFromCode(SSOption1[index]);
}

void Hangman::SSOption1_Click(int index)
{
    if (!isLoaded() || index < 0 || index > 1)
        return;
    game_.chooseDisplayOrder(index);
    // The menu checks follow the option button's state rather than the index passed in.
    const bool inOrder = SSOption1[0]->isChecked();
    menus.setChecked(QStringLiteral("mOHO"), inOrder);
    menus.setChecked(QStringLiteral("mOHR"), !inOrder);
}

void Hangman::mOHO_Click() { selectDisplayOrder(InOrder); }
void Hangman::mOHR_Click() { selectDisplayOrder(InRandomOrder); }

void Hangman::SSPanel15_Click()
{
    // The pointer is guarded, since eventFilter may call this once the panel is gone.
    if (SSPanel15)
        SSPanel15->hide();
}

// ---- the board ----------------------------------------------------------------------------

void Hangman::showMessage(const Message &message)
{
    if (!SSPanel8)
        return;
    // A negative colour keeps the message panel's current foreground colour.
    if (message.color >= 0)
        setMessageColor(message.color);
    SSPanel8->setCaption(message.lines.join(QLatin1Char('\n')));
}

void Hangman::setMessageColor(int color) { SSPanel8->setForeColor(rt::QBColor(color)); }
void Hangman::setLetterDisplayColor(int color) { SSPanel16->setForeColor(rt::QBColor(color)); }

void Hangman::setLetterButtonColor(int index, int color)
{
    // An index outside 0 to 25 is ignored.
    if (index >= 0 && index < 26)
        controls::setForeColor(SSCommand1[index], rt::QBColor(color));
}

void Hangman::setBoxColor(int box, int color)
{
    // A box outside 0 to 12 is ignored.
    if (box >= 0 && box < 13)
        SSPanel3[box]->setForeColor(rt::QBColor(color));
}

void Hangman::placeFigure()
{
    // Nothing is placed until the gallows, the figure and the rope all exist.
    if (!SSPanel7 || !SSPanel1 || !SSPanel18)
        return;
    // The gallows panel may be scaled with the window: place the figure in its twips.
    const double kx = SSPanel7->width() / GallowsPanel::Width;
    const double ky = SSPanel7->height() / GallowsPanel::Height;
    // The figure panel moves to pose_ scaled into pixels, and the rope is shortened to the pose's
    // end.
    SSPanel1->move(qRound(pose_.left * kx), qRound(pose_.top * ky));
    SSPanel18->setRopeEnd(pose_.ropeEnd);
    // The figure falls through the floor: nothing of it shows below the base strip.
    const int below = SSPanel2[1] ? SSPanel2[1]->geometry().bottom() + 1 - SSPanel1->y() : SSPanel1->height();
    if (below < SSPanel1->height())
        SSPanel1->setMask(QRegion(0, 0, SSPanel1->width(), qMax(0, below)));
    else if (!SSPanel1->mask().isEmpty())
        SSPanel1->clearMask();
    // The figure hides the rope behind it; it draws the rope's last piece down to the head, in
    // line with the rope as the rope panel draws it.
    const QRect rope = SSPanel18->geometry();
    const QPoint figurePos = SSPanel1->pos();
    // The rope's x is the rope panel's left plus RopeX scaled to that panel's width, and its end
    // is the pose's rope end scaled to its height, both made relative to the figure. The piece is
    // drawn only while the rope panel is visible.
    SSPanel1->setRope(!SSPanel18->isHidden(),
                      rope.x() + GallowsPanel::RopeX * rope.width() / RopePanel::Width - figurePos.x(),
                      rope.y() + pose_.ropeEnd * rope.height() / RopePanel::Height - figurePos.y());
}

void Hangman::setRopeShown(bool on)
{
    if (!SSPanel18)
        return;
    // The figure is placed again so its own piece of rope follows the rope panel's visibility.
    SSPanel18->setVisible(on);
    placeFigure();
}

void Hangman::applyPose(const figure::Pose &pose)
{
    pose_ = pose;
    placeFigure();
}

void Hangman::afterElasticResize()
{
    // The resize puts every control back at its designed place; the figure goes where it stands.
    placeFigure();
}

bool Hangman::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left button release on the level text counts as its click, and that event is
    // consumed.
    if (event->type() == QEvent::MouseButtonRelease && SSPanel15 && watched == SSPanel15.data()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        SSPanel15_Click();
        return true;
    }
    return frame::ActivityWindow::eventFilter(watched, event);
}

// ---- the round ----------------------------------------------------------------------------

void Hangman::StartRound()
{
    // A Start while a sequence runs is ignored, so pauses inside the sequence cannot start a round
    // twice.
    if (!isLoaded() || sequenceRunning_)
        return;
    // Life watches this window, and every stillAlive check after a pause ends the sequence if it
    // has closed.
    const forms::Life life(*this);
    sequenceRunning_ = true;

    StatusBar1->setPanelText(1, caption());
    applyPose(figure::startPose());

    // The board is cleared for the new word.
    SSPanel4->hide();
    SSPanel10->hide();
    SSPanel1->hideAllStages();
    SSPanel7->setGallowsShown(true);
    SSPanel2[1]->show();
    for (int i = 0; i < 26; ++i) {
        SSCommand1[i]->setEnabled(true);
        setLetterButtonColor(i, Black);
    }
    for (int i = 0; i < 13; ++i) {
        SSPanel3[i]->clear();
        SSPanel3[i]->hide();
    }
    showMessage(messages::clickALetter());

    // Start is replaced by Next in the menu, but Next stays disabled until endRoundControls.
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), true);
    menus.setEnabled(QStringLiteral("mON"), false);
    for (const char *menu : {"mOF", "mOW", "mOH"})
        menus.setEnabled(QString::fromLatin1(menu), false);
    SSPanel15->hide();
    // The options are locked before the message loop runs, so that no click in the pauses
    // changes the level of the word being drawn.
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    setRopeShown(true);
    SSPanel1->setFocus();
    // Lets the cleared board paint before the game draws a word. The window may close during this
    // call.
    forms::doEvents();
    if (!life.stillAlive())
        return;

    // A notice from the game is shown modally before the word's boxes appear.
    const Game::StartOutcome start = game_.StartRound();
    if (start.notice)
        svc::dialogs().msgBox(start.notice->text, start.notice->style, start.notice->title);
    if (!life.stillAlive())
        return;
    forms::doEvents();
    if (!life.stillAlive())
        return;

    game_.showBoard();
    const int length = game_.round().CurrentWordLength();
    // Every box is hidden and turned blue before the first length boxes are shown, e.g. a 7-letter
    // word shows boxes 0 to 6. Words over 13 letters show 13.
    for (int i = 0; i < 13; ++i) {
        SSPanel3[i]->hide();
        setBoxColor(i, Blue);
    }
    for (int i = 0; i < length && i < 13; ++i)
        SSPanel3[i]->show();
    // Options stay locked through the round, and Start/Next is disabled until endRoundControls
    // enables it again.
    Frame1->setEnabled(false);
    Frame3D1->setEnabled(false);
    Command2->setText(game_.startButtonCaption());
    Command2->setEnabled(false);
    sequenceRunning_ = false;
}

void Hangman::formKeyPress(int &ascii)
{
    // "a" to "z" choose their letter; every other key, capitals included, is left alone. The key
    // still goes on to the focused control.
    const int index = Round::letterIndexForKey(ascii);
    // Only keys the round maps to a letter index, 0 or more, make a guess.
    if (index >= 0)
        GuessLetter(index);
}

void Hangman::GuessLetter(int index)
{
    if (!isLoaded())
        return;
    // The correct-sound setting goes to the game with the letter.
    const GuessOutcome out = game_.GuessLetter(index, Z.CorrectSound);
    // An ignored guess does nothing. AskToStart shows its notice and starts no sequence.
    if (out.response == GuessResponse::Ignored)
        return;
    if (out.response == GuessResponse::AskToStart) {
        svc::dialogs().msgBox(out.notice.text, out.notice.style, out.notice.title);
        return;
    }
    const forms::Life life(*this);
    sequenceRunning_ = true;
    // The outcome is kept because winRound, loseRound and their motion continuations read counts,
    // boxes and lines from it later.
    guess_ = out;

    // The letter flashes in the letter display.
    setMessageColor(Black);
    setLetterDisplayColor(Black);
    // Shown, hidden and shown again, so the display visibly flashes the new letter.
    SSPanel16->setCaption(QString(out.letter));
    SSPanel16->show();
    SSPanel16->hide();
    SSPanel16->show();
    forms::doEvents();
    if (!life.stillAlive())
        return;
    // The letter's button is disabled only after the first pause, using the index the game
    // reports.
    SSCommand1[out.index]->setEnabled(false);
    showMessage(messages::checking());
    WaitOneSecond();
    if (!life.stillAlive())
        return;

    // Box numbers outside 0 to 12 are skipped.
    for (int box : out.filledBoxes)
        if (box >= 0 && box < 13)
            SSPanel3[box]->setCaption(QString(out.letter));
    if (out.beep) {
        setMessageColor(Blue);
        setLetterDisplayColor(Blue);
        forms::doEvents();
        if (!life.stillAlive())
            return;
        svc::sound().beep();
        WaitOneSecond();
        if (!life.stillAlive())
            return;
    }

    // A found letter that does not win and a miss that does not lose both end in finishGuess. A
    // win or a loss leaves sequenceRunning_ set until its motion's continuation calls finishGuess.
    if (out.found) {
        showMessage(messages::found());
        if (out.end == RoundEnd::Won) {
            SSPanel16->hide();
            forms::doEvents();
            if (!life.stillAlive())
                return;
            winRound(life);
            return;
        }
    } else {
        // The first step that finds the window closed ends the whole guess.
        for (const MissStep &step : out.misses)
            if (!showMissStep(step, life))
                return;
        if (out.end == RoundEnd::Lost) {
            loseRound(life);
            return;
        }
    }
    finishGuess();
}

bool Hangman::showMissStep(const MissStep &step, const forms::Life &life)
{
    setMessageColor(Red);
    setLetterDisplayColor(Red);
    forms::doEvents();
    if (!life.stillAlive())
        return false;
    // The last miss hides the letter display and shows its message with no wait, while any earlier
    // miss waits a second after its message. Both then draw their stage of the figure.
    if (step.lastMiss) {
        SSPanel16->hide();
        forms::doEvents();
        if (!life.stillAlive())
            return false;
        showMessage(step.message);
    } else {
        showMessage(step.message);
        WaitOneSecond();
        if (!life.stillAlive())
            return false;
    }
    SSPanel1->setStageShown(step.stage, true);
    return true;
}

void Hangman::winRound(const forms::Life &life)
{
    showMessage(messages::won());
    PlayCorrectSound();
    if (!life.stillAlive())
        return;
    WaitOneSecond();
    if (!life.stillAlive())
        return;
    // The rope is cut.
    setRopeShown(false);
    setRopeShown(true);
    setRopeShown(false);
    forms::doEvents();
    if (!life.stillAlive())
        return;
    // The words-correct count comes from the outcome saved in guess_.
    SSPanel12->setCaption(QString::number(guess_.wordsCorrect));
    SSPanel1->showAllStages();
    forms::doEvents();
    if (!life.stillAlive())
        return;
    WaitOneSecond();
    if (!life.stillAlive())
        return;

    // The continuation runs from motionTick once the walk-off ends. It holds a copy of life, so it
    // can still tell after its pause whether the window closed.
    runMotion(figure::walkOff(), [this, life] {
        SSPanel7->setGallowsShown(false);
        SSPanel2[1]->hide();
        SSPanel10->setCaption(guess_.thankYouLines.join(QLatin1Char('\n')));
        SSPanel10->show();
        WaitOneSecond();
        if (!life.stillAlive())
            return;
        showMessage(messages::clickNext());
        endRoundControls();
        finishGuess();
    });
}

void Hangman::loseRound(const forms::Life &life)
{
    PlayIncorrectSound();
    if (!life.stillAlive())
        return;
    SSPanel14->setCaption(QString::number(guess_.wordsWrong));
    forms::doEvents();
    if (!life.stillAlive())
        return;
    const QString word = game_.round().CurrentWord();
    // Each revealed box shows, in red, the word's letter at that box's index. Indexes past 12 or
    // past the word's end are skipped, e.g. word "LAMB" with boxes {1, 3} shows 'A' and 'B'.
    for (int box : guess_.revealedBoxes) {
        if (box < 0 || box >= 13 || box >= word.size())
            continue;
        setBoxColor(box, Red);
        SSPanel3[box]->setCaption(QString(word.at(box)));
    }
    for (int button : guess_.redButtons)
        setLetterButtonColor(button, Red);
    SSPanel1->setFocus();
    // Shown, hidden and shown, so the rope flickers and stays in place for the fall.
    setRopeShown(true);
    setRopeShown(false);
    setRopeShown(true);
    forms::doEvents();
    if (!life.stillAlive())
        return;

    // After the fall and a two-second pause, the gallows and floor give way to the tombstone.
    runMotion(figure::fall(), [this, life] {
        WaitTwoSeconds();
        if (!life.stillAlive())
            return;
        SSPanel7->setGallowsShown(false);
        SSPanel2[1]->hide();
        SSPanel4->show();
        showMessage(messages::clickNext());
        endRoundControls();
        finishGuess();
    });
}

void Hangman::endRoundControls()
{
    // Start/Next, both option frames and the Next, list, level and display menus come back. The
    // hidden Start menu item is left as it is.
    Command2->setEnabled(true);
    Frame1->setEnabled(true);
    Frame3D1->setEnabled(true);
    for (const char *item : {"mON", "mOF", "mOW", "mOH"})
        menus.setEnabled(QString::fromLatin1(item), true);
    Command2->setFocus();
}

void Hangman::finishGuess()
{
    if (SSPanel16)
        SSPanel16->hide();
    // The letter display is hidden before the game's own end of the guess, and only then is the
    // sequence marked over.
    game_.finishGuess();
    sequenceRunning_ = false;
}

// ---- the walk-off and the fall ------------------------------------------------------------

void Hangman::runMotion(const figure::Motion &motion, std::function<void()> then)
{
    // A new motion replaces any running one together with its continuation. The offset is reset,
    // and the pose at 0 ms is applied at once so the first frame does not wait for a tick.
    motion_ = motion;
    motionThen_ = std::move(then);
    motionOffsetMs_ = 0;
    motionActive_ = true;
    applyPose(motion.poseAt(0));
    motionClock_.start();
    motionTimer_->start();
}

void Hangman::motionTick()
{
    if (!motionActive_ || !isLoaded()) {
        stopMotion();
        return;
    }
    // The motion's time is the clock plus any offset added by advanceMotion or finishMotion.
    const qint64 elapsed = motionClock_.elapsed() + motionOffsetMs_;
    const bool done = motion_.finished(elapsed);
    // A finished motion takes its pose at exactly durationMs, e.g. 1250 ms elapsed on a 1200 ms
    // motion shows the 1200 ms pose.
    applyPose(motion_.poseAt(done ? motion_.durationMs : elapsed));
    if (!done)
        return;
    // The movement is over: the round goes on from where it left off.
    motionTimer_->stop();
    motionActive_ = false;
    // The continuation is moved out and cleared before it is called, so it runs once even if it
    // starts another motion or stops this one.
    std::function<void()> then = std::move(motionThen_);
    motionThen_ = nullptr;
    if (then)
        then();
}

void Hangman::stopMotion()
{
    // The continuation is dropped without being run.
    motionTimer_->stop();
    motionActive_ = false;
    motionThen_ = nullptr;
}

// Adds ms to the offset and ticks at once, e.g. an advance of 500 ms after 20 ms on the clock
// shows the pose at 520 ms.
void Hangman::advanceMotion(qint64 ms)
{
    if (!motionActive_)
        return;
    motionOffsetMs_ += ms;
    motionTick();
}

void Hangman::finishMotion()
{
    if (!motionActive_)
        return;
    // The offset alone equals the duration, so the tick sees the whole motion elapsed, applies its
    // last pose and runs its continuation.
    motionOffsetMs_ = motion_.durationMs;
    motionTick();
}
