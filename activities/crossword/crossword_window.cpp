/*
 * Runs the crossword activity window. The constructor ties each menu command to the handler of the
 * matching button, and createContent builds every control in twips. The flow goes from Start/Next
 * (Command1_Click), which loads a puzzle and opens the choice panel, to Use Puzzle
 * (Command5_Click), which starts play. During play, selecting a clue or a numbered cell highlights
 * a word, keys go to the entry box, and committing writes the word into the board. The check
 * (Command3_Click) or the give-up (mOEnd_Click) ends play through EndPuzzleControls. All of these
 * share the PuzzleState fields with board, puzzle and cycle, and the focus changes seen by
 * eventFilter drive much of the flow through gotFocus. Every handler that shows a modal box, calls
 * forms::doEvents or defers work takes a forms::Life and returns once the window has gone.
 */
#include "activities/crossword/crossword_window.h"

#include "activities/crossword/crossword_puzzle_file.h"
#include "app/zelmact.h"
#include "platform/controls/list_box.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QTimer>

#include <utility>

using namespace crossword;

namespace {

using rt::CR;
// The status text set back by setStatus at the end of most actions, replacing the transient texts
// such as "Checking Puzzle" or "Word Help".
const QString Caption = QStringLiteral("Crossword Puzzles");
// The kind of puzzle named in the notice that cycle.draw raises through the callback NewPuzzle
// passes it.
const QString AllPuzzlesKind = QStringLiteral("Puzzles for this Subject and Level");
// Sentinel for DownListIndex meaning no Down row is in use. It lies outside the 0..49 range that
// gotFocus accepts for the Exit button. List1_GotFocus reads it as the first entry into the lists
// after Use Puzzle.
constexpr int NoDownItem = 1111;

// ClickFocus takes the control out of the Tab order but still lets a mouse click focus it. The
// null check lets callers pass a QPointer's data without testing it.
void tabStop(QWidget *w, bool on)
{
    if (w)
        w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace

// Each menu command runs the same handler as its button, so the two paths make the same state
// changes. mOS and mON both call Command1_Click because Start and Next are one button whose
// caption changes.
Form25::Form25() : frame::ActivityWindow(windowRow())
{
    setCommand(QStringLiteral("mOS"), [this] { Command1_Click(); });
    setCommand(QStringLiteral("mON"), [this] { Command1_Click(); });
    setCommand(QStringLiteral("mOUse"), [this] {
        menus.setEnabled(QStringLiteral("mONew"), false);
        menus.setEnabled(QStringLiteral("mOUse"), false);
        Command5_Click();
    });
    setCommand(QStringLiteral("mONew"), [this] { Command6_Click(); });
    setCommand(QStringLiteral("mOW"), [this] { Command10_Click(); });
    setCommand(QStringLiteral("mOWH"), [this] { wordHelp(); });
    setCommand(QStringLiteral("mOChk"), [this] { Command3_Click(); });
    setCommand(QStringLiteral("mOEnd"), [this] { mOEnd_Click(); });
    // setChecked does not emit QRadioButton::clicked, so the handler is called directly after
    // checking the button. This keeps the radio button, PuzzleSubject/PuzzleLevel and the menu
    // check in agreement.
    setCommand(QStringLiteral("mOPG"), [this] {
        if (Option3D1[0]) { Option3D1[0]->setChecked(true); Option3D1_Click(0); }
    });
    setCommand(QStringLiteral("mOPO"), [this] {
        if (Option3D1[1]) { Option3D1[1]->setChecked(true); Option3D1_Click(1); }
    });
    setCommand(QStringLiteral("mOPL1"), [this] {
        if (Option3D2[0]) { Option3D2[0]->setChecked(true); Option3D2_Click(0); }
    });
    setCommand(QStringLiteral("mOPL2"), [this] {
        if (Option3D2[1]) { Option3D2[1]->setChecked(true); Option3D2_Click(1); }
    });
    // Toggles the wallpaper and flips the menu check together. loadContent sets the check on, so
    // the two stay paired only if the wallpaper starts out shown.
    setCommand(QStringLiteral("mOBP"), [this] {
        if (!wallpaperImage)
            return;
        wallpaperImage->setVisible(wallpaperImage->isHidden());
        menus.setChecked(QStringLiteral("mOBP"), !menus.isChecked(QStringLiteral("mOBP")));
    });
}

// ---- controls -----------------------------------------------------------------------------

void Form25::createContent(QFrame *panel)
{
    SSPanel1 = panel;
    // Every push button of the window is made here. The geometry is given in twips and converted
    // by controls::setGeometryTwips.
    auto makeButton = [this](const QString &name, const QString &caption, QWidget *parent, double l, double t,
                             double w, double h) {
        auto *b = new CommandButton(name, caption, parent);
        controls::setGeometryTwips(b, l, t, w, h);
        // Every command button of the window in one plain font, not the bold caption font of the
        // panel it stands on, small enough that "Word Help Opt" fits a quarter of the choice panel.
        controls::setFontSize(b, 8.25, false);
        return b;
    };

    // The outer panel that holds all other parts; every position below is relative to it or to one
    // of its children.
    Panel3D1 = new Panel(QStringLiteral("Panel3D1"), panel);
    controls::setGeometryTwips(Panel3D1, 210, 200, 10500, 6900);

    // The board frame: the blue backing, the board of cells and the face.
    Panel3D7[1] = new Panel(QStringLiteral("Panel3D7(1)"), Panel3D1);
    controls::setGeometryTwips(Panel3D7[1], 90, 525, 7335, 4399);
    Label2 = new QLabel(Panel3D7[1]);
    Label2->setObjectName(QStringLiteral("Label2"));
    controls::setGeometryTwips(Label2, 80, 75, 7175, 4250);
    controls::setBackColor(Label2, 0xFF0000);
    Board1 = new GridView(QStringLiteral("Panel3D7(0)"), Panel3D7[1]);
    controls::setGeometryTwips(Board1, 0, 0, 7335, 4399);
    // Level 0 is only a starting value; LayoutGrid sets the board and level again whenever the
    // grid is laid out.
    Board1->setBoard(&board, 0);
    connect(Board1, &GridView::cellClicked, this, &Form25::cellClick);
    Panel3D27 = new Panel(QStringLiteral("Panel3D27"), Panel3D7[1]);
    // Centres the face panel in the frame: (7335 - 6060) / 2 = 637.5 twips across and (4399 -
    // 3365) / 2 = 517 down. activateContent centres it again in pixels after scaling.
    controls::setGeometryTwips(Panel3D27, (7335 - 6060) / 2.0, (4399 - 3365) / 2.0, 6060, 3365);
    Face1 = new FaceView(QStringLiteral("Face1"), Panel3D27);
    controls::setGeometryTwips(Face1, 0, 0, 6060, 3365);
    Panel3D27->hide();

    // The clue strip: the clue line and the entry box after it.
    Panel3D2 = new Panel(QStringLiteral("Panel3D2"), Panel3D1);
    // The clue strip. Label9 shows the clue text, and listClick moves Command3D1 along it to sit
    // just after that text.
    controls::setGeometryTwips(Panel3D2, 90, 77, 7330, 479);
    Label9 = new QLabel(Panel3D2);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setTextFormat(Qt::PlainText);
    controls::setGeometryTwips(Label9, 60, 60, 7210, 360);
    controls::setFontSize(Label9, 9, true);
    // Label5 stays hidden. listClick copies the clue into it and sizes it to that text, so it is
    // given Label9's font.
    Label5 = new QLabel(Panel3D2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    Label5->setFont(Label9->font());
    Label5->hide();
    // The entry box stays hidden until a clue or cell is chosen. Keys typed straight into it reach
    // TypeKey with fromList false; keys typed in a list go through PendingKey instead.
    Command3D1 = new EntryBox(QStringLiteral("Command3D1"), Panel3D2);
    controls::setGeometryTwips(Command3D1, 6000, 45, 700, 390);
    controls::setFontSize(Command3D1, 10, true);
    Command3D1->hide();
    connect(Command3D1, &QAbstractButton::clicked, this, &Form25::Command3D1_Click);
    connect(Command3D1, &EntryBox::keyTyped, this, [this](int code) { TypeKey(code, false); });
    connect(Command3D1, &EntryBox::nextClue, this, [this] { moveClue(1); });
    connect(Command3D1, &EntryBox::previousClue, this, [this] { moveClue(-1); });

    // The clue lists.
    for (int k = 0; k < 2; ++k) {
        const int index = k == 0 ? 2 : 3;
        Panel3D3[index] = new Panel(QStringLiteral("Panel3D3(%1)").arg(index), Panel3D1);
        controls::setGeometryTwips(Panel3D3[index], k == 0 ? 90 : 5245, 4939, 5175, 1935);
        auto *heading = new QLabel(k == 0 ? QStringLiteral("Across") : QStringLiteral("Down"), Panel3D3[index]);
        heading->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        heading->setAlignment(Qt::AlignCenter);
        controls::setGeometryTwips(heading, 60, 60, 5055, 300);
        controls::setFontSize(heading, 10, true);
        controls::setBackColor(heading, k == 0 ? 0x0000C0 : 0x008000);
        controls::setForeColor(heading, rt::QBColor(15));
        Label1[k] = heading;
        auto *list = new controls::ListBox(Panel3D3[index]);
        list->setObjectName(k == 0 ? QStringLiteral("List1") : QStringLiteral("List2"));
        controls::setGeometryTwips(list, 60, 380, 5055, 1495);
        // listClick runs only when the list has a selected item, so clearing a list or
        // DeselectClueLists never re-runs clue handling. The lambda reads List1/List2 when it
        // fires, after they are assigned below.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, k] {
            QListWidget *l = k == 0 ? List1 : List2;
            if (l && !l->selectedItems().isEmpty())
                listClick(k + 1);
        });
        (k == 0 ? List1 : List2) = list;
    }

    // The right-hand column.
    Panel3D3[0] = new Panel(QStringLiteral("Panel3D3(0)"), Panel3D1);
    controls::setGeometryTwips(Panel3D3[0], 7410, 77, 3015, 4836);
    QWidget *column = Panel3D3[0];
    Panel3D11 = new Panel(QStringLiteral("Panel3D11"), column);
    controls::setGeometryTwips(Panel3D11, 60, 60, 2895, 1020);
    Frame3D1 = new controls::Frame3D(QStringLiteral("Frame3D1"), QStringLiteral("&Puzzle Subjects"), Panel3D11);
    controls::setGeometryTwips(Frame3D1, 60, 30, 2775, 950);
    const char *subjects[2] = {"Gospel Related", "Puzzles on Any Subject"};
    for (int i = 0; i < 2; ++i) {
        auto *o = new controls::OptionButton(QStringLiteral("Option3D1(%1)").arg(i), QString::fromLatin1(subjects[i]), Frame3D1);
        controls::setGeometryTwips(o, 150, i == 0 ? 290 : 600, 2550, 300);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
        Option3D1[i] = o;
    }
    // Any Subject is the default, in step with PuzzleSubject = 1 in loadContent.
    Option3D1[1]->setChecked(true);
    Panel3D4 = new Panel(QStringLiteral("Panel3D4"), column);
    controls::setGeometryTwips(Panel3D4, 60, 1140, 2895, 700);
    Frame1 = new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral("Puzzle &Level"), Panel3D4);
    controls::setGeometryTwips(Frame1, 60, 30, 2775, 630);
    for (int i = 0; i < 2; ++i) {
        auto *o = new controls::OptionButton(QStringLiteral("Option3D2(%1)").arg(i), QStringLiteral("Level %1").arg(i + 1), Frame1);
        controls::setGeometryTwips(o, i == 0 ? 150 : 1450, 280, 1150, 300);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option3D2_Click(i); });
        Option3D2[i] = o;
    }
    Option3D2[0]->setChecked(true);

    // The information panel, its result lines and gauges.
    Panel3D12 = new Panel(QStringLiteral("Panel3D12"), column);
    controls::setGeometryTwips(Panel3D12, 60, 1900, 2895, 1700);
    Panel3D12->setCaption(QStringLiteral("Information Panel"));
    Panel3D12->setFontSpec(QString(), 11, true);
    Panel3D12->setForeColor(rt::QBColor(1));
    for (int i = 0; i < 3; ++i) {
        auto *line = new Panel(QStringLiteral("Panel3D%1").arg(19 + i), Panel3D12);
        controls::setGeometryTwips(line, 120, 180 + i * 480, 2655, 420);
        line->setFontSpec(QString(), 11, true);
        line->setBevel(controls::Bevel::Inset, 1);
        (i == 0 ? Panel3D19 : i == 1 ? Panel3D20 : Panel3D21) = line;
        auto *gauge = new controls::PercentBar(QStringLiteral("Panel3D15(%1)").arg(i), Panel3D12, true);
        controls::setGeometryTwips(gauge, 150 + i * 920, 150, 760, 1050);
        gauge->setFillColor(i == 0 ? 0x00A000 : i == 1 ? 0x0000E0 : 0xC000C0);
        // The percentage keeps the panel's design size when the check enlarges the panel's
        // caption: "100%" in the larger one is wider than the gauge. The size is set as the
        // gauge's own, so that it is not inherited.
        QFont own = Panel3D12->font();
        own.setPointSizeF(own.pointSizeF());
        own.setBold(true);
        gauge->setFont(own);
        gauge->hide();
        Panel3D15[i] = gauge;
    }

    // The buttons.
    Panel3D8 = new Panel(QStringLiteral("Panel3D8"), column);
    // Command4's caption selects its action in wordHelp: "&Word Help Op" opens the allowance
    // panel, and "&Word Help" reveals the selected answer.
    controls::setGeometryTwips(Panel3D8, 60, 3660, 2895, 1116);
    Command3 = makeButton(QStringLiteral("Command3"), QStringLiteral("&Check"), Panel3D8, 90, 90, 1320, 450);
    Command3->setEnabled(false);
    Command4 = makeButton(QStringLiteral("Command4"), QStringLiteral("&Word Help Op"), Panel3D8, 1485, 90, 1320, 450);
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("&Start"), Panel3D8, 90, 585, 1320, 450);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), Panel3D8, 1485, 585, 1320, 450);
    connect(Command3, &QAbstractButton::clicked, this, &Form25::Command3_Click);
    connect(Command4, &QAbstractButton::clicked, this, &Form25::wordHelp);
    connect(Command1, &QAbstractButton::clicked, this, &Form25::Command1_Click);
    connect(Command2, &QAbstractButton::clicked, this, [this] { ExitActivityWindow(); });
    setDefaultButton(Command1);
    setCancelButton(Command2);

    // The choice panel.
    Panel3D16 = new Panel(QStringLiteral("Panel3D16"), Panel3D1, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D16, 7410, 77, 3015, 4836);
    Panel3D16->setFontSpec(QString(), 10, true);
    const char *choices[4] = {"&Use Puzzle", "&Next Puzzle", "&Word Help Opt", "Exit &Activity"};
    const int holders[4] = {1, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto *holder = new Panel(QStringLiteral("Panel3D3(%1)").arg(holders[i]), Panel3D16);
        controls::setGeometryTwips(holder, i % 2 == 0 ? 60 : 1530, i < 2 ? 3330 : 4020, 1425, 690);
        Panel3D3[holders[i]] = holder;
        auto *b = makeButton(QStringLiteral("Command%1").arg(5 + (i == 2 ? 5 : i == 3 ? 6 : i)),
                             QString::fromLatin1(choices[i]), holder, 45, 45, 1335, 600);
        (i == 0 ? Command5 : i == 1 ? Command6 : i == 2 ? Command10 : Command11) = b;
    }
    connect(Command5, &QAbstractButton::clicked, this, &Form25::Command5_Click);
    connect(Command6, &QAbstractButton::clicked, this, &Form25::Command6_Click);
    connect(Command10, &QAbstractButton::clicked, this, &Form25::Command10_Click);
    connect(Command11, &QAbstractButton::clicked, this, &Form25::Command11_Click);
    Panel3D16->hide();

    // The word-help allowance panel.
    Panel3D23 = new Panel(QStringLiteral("Panel3D23"), Panel3D1, Qt::AlignHCenter | Qt::AlignTop);
    controls::setGeometryTwips(Panel3D23, 7410, 77, 3015, 4836);
    Panel3D23->setCaption(QStringLiteral("Word Help Option"));
    Panel3D23->setFontSpec(QString(), 11, true);
    const QString explain[2] = {QStringLiteral("Choose how many Word Helps each puzzle allows, from 0 to 6."),
                                QStringLiteral("A Word Help shows the answer of the selected clue.")};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(explain[i], Panel3D23);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(3 + i));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        controls::setGeometryTwips(l, 150, i == 0 ? 480 : 1500, 2715, 900);
        controls::setFontSize(l, 10, false);
        Label1[3 + i] = l;
    }
    Panel3D24 = new Panel(QStringLiteral("Panel3D24"), Panel3D23);
    controls::setGeometryTwips(Panel3D24, 1057, 2550, 900, 600);
    Panel3D24->setBevel(controls::Bevel::Inset, 2);
    Panel3D24->setFontSpec(QString(), 16, true);
    Panel3D24->setCaption(QStringLiteral("3"));
    Command8 = makeButton(QStringLiteral("Command8"), QStringLiteral("&Increase"), Panel3D23, 150, 3400, 1300, 500);
    Command9 = makeButton(QStringLiteral("Command9"), QStringLiteral("&Decrease"), Panel3D23, 1565, 3400, 1300, 500);
    Command7 = makeButton(QStringLiteral("Command7"), QStringLiteral("&OK"), Panel3D23, 857, 4080, 1300, 500);
    connect(Command7, &QAbstractButton::clicked, this, &Form25::Command7_Click);
    connect(Command8, &QAbstractButton::clicked, this, &Form25::Command8_Click);
    connect(Command9, &QAbstractButton::clicked, this, &Form25::Command9_Click);
    Panel3D23->hide();
}

QAbstractButton *Form25::startButton() const { return Command1; }

// ---- load, activate, unload, reset --------------------------------------------------------

void Form25::loadContent()
{
    Option3D1[1]->setChecked(true);
    PuzzleSubject = 1;
    resetPuzzleVariables();
    // The allowance is set after resetPuzzleVariables, which replaces the whole PuzzleState, so
    // the reset cannot overwrite it.
    WordHelpAllowance = 3;
    Panel3D24->setCaption(QStringLiteral("3"));
    SetResultPanelsVisible(false);
    for (auto &g : Panel3D15)
        g->hide();
    PlayState = NoPuzzleInPlay;
    PuzzleNumber = 0;
    LayoutGrid(0);
    ActiveList = 0;
    const QStringList lines = {QStringLiteral("There are several"), QStringLiteral("diferent puzzles available"),
                               QStringLiteral("for the Subject and"), QStringLiteral("Level currently selected."),
                               QStringLiteral("Please select the"), QStringLiteral("Appropriate Command"),
                               QStringLiteral("Button Below"), QStringLiteral("to Continue.")};
    // The choice panel's caption is the eight lines joined by CR, pushed down by two leading CRs.
    Panel3D16->setCaption(QString(CR) + CR + lines.join(CR));
    // The panels take the system's frame colour; the window keeps no panel colour setting.
    controls::setBackColor(SSPanel1, rt::SysButtonFace);
    menus.setChecked(QStringLiteral("mOBP"), true);
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
}

// Every activation blanks the grid and returns to Level 1 through LayoutGrid(0). It also centres
// the face panel in pixels, from the sizes the scaling gave the frame and panel.
void Form25::activateContent()
{
    LayoutGrid(0);
    if (Panel3D27 && Panel3D7[1])
        Panel3D27->move(Panel3D7[1]->width() / 2 - Panel3D27->width() / 2, Panel3D7[1]->height() / 2 - Panel3D27->height() / 2);
}

void Form25::unloadContent()
{
    resetPuzzleVariables();
    Z.ScratchText1.clear();
}

void Form25::resetWindowVariables()
{
    resetPuzzleVariables();
    frame::ActivityWindow::resetWindowVariables();
}

// Assigning a default PuzzleState to the base subobject resets all of its fields in one step. The
// board, the draw cycle and the cell chooser are then cleared separately.
void Form25::resetPuzzleVariables()
{
    Z.ActivityMode = 0;
    static_cast<crossword::PuzzleState &>(*this) = crossword::PuzzleState();
    board.clear();
    cycle.clear();
    chooser.clear();
}

// ---- small helpers ------------------------------------------------------------------------

void Form25::setInfo(const QString &text)
{
    if (Panel3D12)
        Panel3D12->setCaption(text);
}

QString Form25::infoText() const { return Panel3D12 ? Panel3D12->caption() : QString(); }

// Does nothing for a null, disabled or hidden widget, so callers can name a control that may not
// be showing without testing it.
void Form25::focusTo(QWidget *w)
{
    if (!w || !w->isEnabled() || !w->isVisible())
        return;
    if (isActiveWindow()) {
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Just after a message box the window is not yet active again. The focus moves all the same,
    // and the control's focus handling runs now: the activation's own focus event is no new focus.
    const bool moves = focusWidget() != w;
    w->setFocus(Qt::OtherFocusReason);
    if (moves)
        gotFocus(w);
}

void Form25::focusBack(QWidget *w)
{
    // A clue list given the focus back runs its focus handling also when it kept the focus all
    // along, as it does when a check or a give-up is chosen from the menu while it has the focus.
    if (w && w->isEnabled() && w->isVisible() && focusWidget() == w)
        gotFocus(w);
    else
        focusTo(w);
}

// Two values are captured. The Life stops the stroke if the window has been unloaded. The
// generation drops strokes queued before a give-up was accepted, because mOEnd_Click increments
// strokeGeneration_. While strokesHeld_ is above zero the key is parked in heldStrokes_, and
// mOEnd_Click's guard replays it later.
void Form25::sendKey(int key)
{
    // The stroke reaches whatever has the focus once the present handler has returned.
    const forms::Life life(*this);
    QTimer::singleShot(0, this, [this, key, life, generation = strokeGeneration_] {
        if (!life.stillAlive() || generation != strokeGeneration_)
            return;
        if (strokesHeld_ > 0) {
            heldStrokes_.append(key);
            return;
        }
        QWidget *w = QApplication::focusWidget();
        // Until the window is active again after a message box, the control it gave the focus
        // to is its own focus.
        if (!w)
            w = focusWidget();
        // Only controls of this window receive the stroke. A Return also carries CR as its text,
        // for handlers that read the text rather than the key.
        if (!w || w->window() != this)
            return;
        const QString text = key == Qt::Key_Return ? QString(CR) : QString();
        // Press and release are both delivered synchronously through sendEvent, so the
        // program-wide filter and eventFilter see them as typed keys.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &release);
    });
}

void Form25::refreshBoard()
{
    if (Board1)
        Board1->update();
}

void Form25::SetResultPanelsVisible(bool visible)
{
    for (Panel *p : {Panel3D19.data(), Panel3D20.data(), Panel3D21.data()})
        if (p)
            p->setVisible(visible);
}

// Both lists are filled together by fillLists, so an empty Across list is taken to mean no puzzle
// is loaded. Deselecting fires itemSelectionChanged, but its handler ignores an empty selection.
void Form25::DeselectClueLists()
{
    if (!List1 || List1->count() < 1)
        return;
    for (QListWidget *l : {List1.data(), List2.data()})
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(false);
}

// Takes every button and both lists out of the Tab order. The choice and allowance panels then add
// back only their own buttons. The subject and level frames stay enabled only after a give-up.
void Form25::ClearTabStops()
{
    for (CommandButton *b : {Command1.data(), Command2.data(), Command3.data(), Command4.data(), Command5.data(),
                      Command6.data(), Command7.data(), Command8.data(), Command9.data(), Command10.data(),
                      Command11.data()})
        tabStop(b, false);
    tabStop(List1, false);
    tabStop(List2, false);
    if (PlayState != PuzzleGivenUp) {
        Frame3D1->setEnabled(false);
        Frame1->setEnabled(false);
    }
}

void Form25::SetPlayTabStops()
{
    for (QWidget *w : {static_cast<QWidget *>(List1.data()), static_cast<QWidget *>(List2.data()),
                       static_cast<QWidget *>(Command2.data()), static_cast<QWidget *>(Command3.data())})
        tabStop(w, true);
}

void Form25::SetStartTabStops()
{
    for (QWidget *w : {Command1.data(), Command2.data(), Command3.data(), Command4.data()})
        tabStop(w, true);
}

// Index 0 is the Gospel Related button. The two menu checks mirror the chosen index.
void Form25::SetSubject(int index)
{
    PuzzleSubject = qint16(index);
    menus.setChecked(QStringLiteral("mOPG"), index == 0);
    menus.setChecked(QStringLiteral("mOPO"), index != 0);
}

void Form25::ToggleWordHelpOptionCheck()
{
    menus.setChecked(QStringLiteral("mOW"), !menus.isChecked(QStringLiteral("mOW")));
}

void Form25::ShowPuzzleChoicePanel()
{
    Panel3D16->show();
    Panel3D16->raise();
    focusTo(Command5);
}

// ---- the grid layout and a new puzzle -----------------------------------------------------

void Form25::LayoutGrid(int level)
{
    SetHourglassPointer();
    PuzzleLevel = level == 1 ? 1 : 0;
    List1->clear();
    List2->clear();
    Board1->hide();
    SelectedEntry = 0;
    SelectedList = 0;
    menus.setChecked(QStringLiteral("mOPL1"), PuzzleLevel == 0);
    menus.setChecked(QStringLiteral("mOPL2"), PuzzleLevel == 1);
    GridColumns = qint16(columnsOf(PuzzleLevel));
    LastCellIndex = qint16(lastCellOf(PuzzleLevel));
    // The grid is blank: no puzzle stands in it any more.
    puzzle = {};
    puzzle.level = PuzzleLevel;
    board.clear();
    Board1->setBoard(&board, PuzzleLevel);
    Board1->show();
    SetDefaultPointer();
}

// Each Entry supplies its own list text. listClick later reads the clue number back from that text
// with rt::Val. Adding items selects nothing, so no clue handling runs here.
void Form25::fillLists()
{
    List1->clear();
    List2->clear();
    for (const Entry &e : puzzle.down)
        List2->addItem(e.listItem());
    for (const Entry &e : puzzle.across)
        List1->addItem(e.listItem());
    // A new puzzle's clues are read from their first: no list keeps the last puzzle's place.
    List1->scrollToTop();
    List2->scrollToTop();
}

// Reseeds the random source and draws a number from the cycle for the current subject and level.
// Gospel Related puzzles are read from files, and each failed read draws again, up to
// PuzzlesPerLevel tries. Any Subject puzzles come from builtinPuzzle and cannot fail. The only
// false return leaves the board cleared and shows the loading error.
bool Form25::NewPuzzle()
{
    SetHourglassPointer();
    List1->clear();
    List2->clear();
    puzzle = {};
    puzzle.level = PuzzleLevel;
    svc::random().reseed();
    board.clear();
    auto next = [] { return double(svc::random().next()); };
    auto notice = [] { ShowAllShownNoticeQuiet(AllPuzzlesKind); };
    if (PuzzleSubject == GospelRelated) {
        // A file that cannot be read is passed over; a whole cycle of them gives up.
        bool read = false;
        for (int tries = 0; tries < PuzzlesPerLevel && !read; ++tries) {
            PuzzleNumber = qint16(cycle.draw(PuzzleSubject, PuzzleLevel, next, notice));
            PuzzleFileName = fileNameOfPuzzle(PuzzleLevel, PuzzleNumber);
            const FileRead r = readPuzzleFile(PuzzleFileName, PuzzleLevel);
            if (r.puzzle) {
                puzzle = *r.puzzle;
                read = true;
            }
        }
        if (!read) {
            refreshBoard();
            ShowLoadingError();
            return false;
        }
    } else {
        PuzzleNumber = qint16(cycle.draw(PuzzleSubject, PuzzleLevel, next, notice));
        puzzle = builtinPuzzle(PuzzleLevel, PuzzleNumber);
    }
    fillLists();
    board.show(puzzle);
    refreshBoard();
    SetDefaultPointer();
    return true;
}

// ---- the flow -----------------------------------------------------------------------------

void Form25::Command1_Click()
{
    const forms::Life life(*this);
    setStatus(Caption);
    Z.ScratchText1 = QStringLiteral("S");
    menus.setEnabled(QStringLiteral("mOPL"), false);
    menus.setEnabled(QStringLiteral("mONew"), true);
    menus.setEnabled(QStringLiteral("mOUse"), true);
    List1->setEnabled(true);
    List2->setEnabled(true);
    List1->clear();
    List2->clear();
    Command4->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOWH"), false);
    Label9->hide();
    ShowPuzzleChoicePanel();
    SelectedEntry = 0;
    SelectedList = 0;
    board.unlight();
    // The Life check follows NewPuzzle because its loading error can show a box during which the
    // window may close.
    if (!NewPuzzle()) {
        if (life.stillAlive())
            idleAfterLoadingError();
        return;
    }
    if (!life.stillAlive())
        return;
    CheckState = PuzzleStarted;
    ActiveList = 0;
    // Once a puzzle has loaded, the caption becomes "&Next" for good. idleAfterLoadingError later
    // reads that caption to pick between the Start and Next menu items. Command1 stays disabled
    // until EndPuzzleControls.
    Command1->setText(QStringLiteral("&Next"));
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), true);
    Command1->setEnabled(false);
    menus.setEnabled(QStringLiteral("mON"), false);
    Command3->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOChk"), false);
    setSideEnabled(1, false);
    Frame3D1->setEnabled(false);
    Frame1->setEnabled(false);
    setInfo(QStringLiteral("Information Panel"));
    SetResultPanelsVisible(false);
}

// The Start or Next menu item shown depends on whether Command1's caption already reads "&Next",
// that is, whether a puzzle was loaded earlier in this window.
void Form25::idleAfterLoadingError()
{
    // No puzzle could be read: back to where a puzzle can be started again.
    Z.ScratchText1.clear();
    Panel3D16->hide();
    PlayState = NoPuzzleInPlay;
    CheckState = NothingToCheck;
    menus.setEnabled(QStringLiteral("mONew"), false);
    menus.setEnabled(QStringLiteral("mOUse"), false);
    menus.setEnabled(QStringLiteral("mOPL"), true);
    const bool started = Command1->text() == QLatin1String("&Next");
    menus.setVisible(QStringLiteral("mOS"), !started);
    menus.setVisible(QStringLiteral("mON"), started);
    menus.setEnabled(QStringLiteral("mON"), true);
    menus.setEnabled(QStringLiteral("mOS"), true);
    Command3->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOChk"), false);
    setSideEnabled(1, false);
    Command4->setText(QStringLiteral("&Word Help Op"));
    Command4->setEnabled(true);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    Command1->setEnabled(true);
    SetStartTabStops();
    focusTo(Command1);
}

// The Use Puzzle button starts play. With an allowance of 0, WordHelpsLeft is not refilled and
// Command4, disabled by Command1_Click, stays disabled.
void Form25::Command5_Click()
{
    // An empty puzzle is never played.
    if (puzzle.isEmpty())
        return;
    menus.setEnabled(QStringLiteral("mOEnd"), true);
    setSideEnabled(3, true);
    menus.setEnabled(QStringLiteral("mONew"), false);
    menus.setEnabled(QStringLiteral("mOUse"), false);
    menus.setEnabled(QStringLiteral("mON"), false);
    menus.setVisible(QStringLiteral("mOW"), false);
    menus.setVisible(QStringLiteral("mOWH"), true);
    Command4->setText(QStringLiteral("&Word Help"));
    if (WordHelpAllowance > 0) {
        WordHelpsLeft = WordHelpAllowance;
        Command4->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOWH"), true);
    }
    Panel3D16->hide();
    Command3->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOChk"), true);
    setSideEnabled(1, true);
    setInfo(QStringLiteral("Start"));
    PlayState = PuzzleInPlay;
    Label9->show();
    for (QWidget *w : {static_cast<QWidget *>(Command2.data()), static_cast<QWidget *>(Command3.data()),
                       static_cast<QWidget *>(List1.data()), static_cast<QWidget *>(List2.data())})
        tabStop(w, true);
    // Resetting DownListIndex to the sentinel makes the first List1 focus select the first Across
    // clue and queue a Return.
    DownListIndex = NoDownItem;
    focusTo(List1);
}

void Form25::Command6_Click()
{
    const forms::Life life(*this);
    if (!NewPuzzle()) {
        if (life.stillAlive())
            idleAfterLoadingError();
        return;
    }
    SetDefaultPointer();
}

// Exit Activity resets the puzzle state before unloading, so no selection or counts survive into
// the next load.
void Form25::Command11_Click()
{
    resetPuzzleVariables();
    unload();
}

// A second press while the allowance panel is open acts as its OK button.
void Form25::Command10_Click()
{
    if (!Panel3D23->isHidden()) {
        Command7_Click();
        return;
    }
    openAllowancePanel(true);
}

// fromOptionButton is true from the choice panel's button or the mOW menu, and false when Command4
// reads "&Word Help Op". Only the first route disables the level menu, and only the second resets
// the status text.
void Form25::openAllowancePanel(bool fromOptionButton)
{
    ToggleWordHelpOptionCheck();
    ClearTabStops();
    if (fromOptionButton)
        menus.setEnabled(QStringLiteral("mOPL"), false);
    for (const char *item : {"mON", "mOS", "mONew", "mOUse", "mOChk"})
        menus.setEnabled(QString::fromLatin1(item), false);
    Command3->setEnabled(false);
    setSideEnabled(1, false);
    Panel3D23->show();
    Panel3D23->raise();
    for (QWidget *w : {Command7.data(), Command8.data(), Command9.data()})
        tabStop(w, true);
    focusTo(Command7);
    if (!fromOptionButton)
        setStatus(Caption);
}

// Wraps upward: 3 becomes 4, and 6 becomes 0. WordHelpsLeft follows the new allowance at once.
void Form25::Command8_Click()
{
    WordHelpAllowance = WordHelpAllowance >= 6 ? 0 : qint16(WordHelpAllowance + 1);
    WordHelpsLeft = WordHelpAllowance;
    Panel3D24->setCaption(QString::number(WordHelpAllowance));
}

// Wraps downward: 3 becomes 2, and 0 becomes 6.
void Form25::Command9_Click()
{
    WordHelpAllowance = WordHelpAllowance <= 0 ? 6 : qint16(WordHelpAllowance - 1);
    WordHelpsLeft = WordHelpAllowance;
    Panel3D24->setCaption(QString::number(WordHelpAllowance));
}

// A non-empty ScratchText1 means a puzzle has been offered, so New and Use come back; otherwise
// Start, Next and Level do. Focus returns to Use Puzzle while the choice panel is open, else to
// Command4.
void Form25::Command7_Click()
{
    ToggleWordHelpOptionCheck();
    SetStartTabStops();
    if (!Z.ScratchText1.isEmpty()) {
        menus.setEnabled(QStringLiteral("mONew"), true);
        menus.setEnabled(QStringLiteral("mOUse"), true);
    } else {
        menus.setEnabled(QStringLiteral("mOS"), true);
        menus.setEnabled(QStringLiteral("mON"), true);
        menus.setEnabled(QStringLiteral("mOPL"), true);
    }
    tabStop(Command5, true);
    tabStop(Command6, true);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    Panel3D23->hide();
    if (!Panel3D16->isHidden())
        focusTo(Command5);
    else
        focusTo(Command4);
}

// Returns the controls to the start state after a solved check or a give-up. Start/Next and the
// subject and level frames come back, Command4 again opens the allowance option, the result lines
// are shown, and checking and both lists leave the Tab order.
void Form25::EndPuzzleControls()
{
    Command1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mOEnd"), false);
    setSideEnabled(3, false);
    menus.setVisible(QStringLiteral("mOW"), true);
    menus.setVisible(QStringLiteral("mOWH"), false);
    menus.setEnabled(QStringLiteral("mON"), true);
    focusTo(Command1);
    Frame3D1->setEnabled(true);
    Frame1->setEnabled(true);
    Command4->setText(QStringLiteral("&Word Help Op"));
    Command4->setEnabled(true);
    for (const char *item : {"mOWH", "mOPL", "mOW"})
        menus.setEnabled(QString::fromLatin1(item), true);
    SetResultPanelsVisible(true);
    ActiveList = 0;
    SetStartTabStops();
    tabStop(List1, false);
    tabStop(List2, false);
    Command3->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOChk"), false);
    setSideEnabled(1, false);
    menus.setEnabled(QStringLiteral("mONew"), false);
    menus.setEnabled(QStringLiteral("mOUse"), false);
}

void Form25::Option3D1_Click(int index) { SetSubject(index); }

// Changing level goes through LayoutGrid, which blanks the grid and discards any puzzle shown.
void Form25::Option3D2_Click(int index) { LayoutGrid(index); }

// After the modal box, the focus moves to the control the player should use, in this order: the
// allowance OK button, then Use Puzzle, then Start. Deselecting the lists clears the selection
// that caused the warning.
void Form25::WarnUseButtons()
{
    const forms::Life life(*this);
    svc::sound().beep();
    svc::dialogs().msgBox(QStringLiteral("Please click appropriate") + CR + QStringLiteral("Button to begin the Activity."),
                          svc::Exclamation, QStringLiteral("Cross Word Activity"));
    if (!life.stillAlive())
        return;
    PlayState = NoPuzzleInPlay;
    if (!Panel3D23->isHidden()) {
        focusTo(Command7);
        DeselectClueLists();
    } else if (!Panel3D16->isHidden() && Command5->isEnabled()) {
        focusTo(Command5);
        DeselectClueLists();
    } else if (Command1->isEnabled()) {
        focusTo(Command1);
    }
}

// ---- focus --------------------------------------------------------------------------------

// The window hears the events of all its controls through the filter the runtime puts on the
// whole program while the window is loaded; a filter of its own on a control as well would run
// each focus handler twice for one change of focus (and warn twice, before a puzzle is in play).
bool Form25::eventFilter(QObject *watched, QEvent *event)
{
    // Acts only on widgets inside this window while it is loaded. FocusOut on Command1 hides the
    // result lines, so results stay up until the player leaves Start/Next.
    if (isLoaded() && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this) {
        if (event->type() == QEvent::FocusIn) {
            // Coming back from a message box or another program is no new focus.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                gotFocus(watched);
        } else if (event->type() == QEvent::FocusOut && watched == Command1.data()) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                SetResultPanelsVisible(false);
        } else if (event->type() == QEvent::KeyPress && (watched == List1.data() || watched == List2.data())) {
            auto *key = static_cast<QKeyEvent *>(event);
            const int list = watched == List1.data() ? 1 : 2;
            if (list == 1 && key->key() == Qt::Key_Tab) {
                listKey(1, 9);
                return true;
            }
            int code = 0;
            if (key->key() == Qt::Key_Backspace)
                code = 8;
            else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                code = 13;
            else if (!key->text().isEmpty() && key->text().at(0).unicode() >= 32
                     && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                code = key->text().at(0).unicode();
            if (code != 0) {
                listKey(list, code);
                return true;
            }
        }
    }
    return frame::ActivityWindow::eventFilter(watched, event);
}

// One focus handler per control. Focusing Exit while the Down list holds a row in 0..49 clears
// that row, unlights the board and withdraws Word Help. Focusing the entry box replays a key left
// in PendingKey by listKey.
void Form25::gotFocus(QObject *control)
{
    if (control == List1.data())
        List1_GotFocus();
    else if (control == List2.data())
        List2_GotFocus();
    else if (control == Command1.data()) {
        setInfo(Command1->text() == QLatin1String("&Start") ? QStringLiteral("Information Panel")
                                                           : QStringLiteral("Next Puzzle Button"));
        if (PlayState == PuzzleGivenUp)
            PlayState = NoPuzzleInPlay;
    } else if (control == Command2.data()) {
        if (ActiveList == 2 && DownListIndex >= 0 && DownListIndex <= 49) {
            if (QListWidgetItem *item = List2->item(DownListIndex))
                item->setSelected(false);
            board.unlightAll(LastCellIndex);
            refreshBoard();
            DownListIndex = NoDownItem;
            SelectedList = 0;
            Command4->setEnabled(false);
            menus.setEnabled(QStringLiteral("mOWH"), false);
        }
        setInfo(QStringLiteral("Exit Button"));
    } else if (control == Command3.data()) {
        setInfo(QStringLiteral("Check Button"));
    } else if (control == Command4.data()) {
        setInfo(Command4->text() == QLatin1String("&Word Help Op") ? QStringLiteral("Word Help Option")
                                                                  : QStringLiteral("Word Help"));
    } else if (control == Command5.data()) {
        ClearTabStops();
        for (QWidget *w : {Command5.data(), Command6.data(), Command10.data(), Command11.data()})
            tabStop(w, true);
    } else if (control == Command7.data()) {
        ClearTabStops();
        for (QWidget *w : {Command7.data(), Command8.data(), Command9.data()})
            tabStop(w, true);
    } else if (control == Command3D1.data()) {
        if (PendingKey != 0)
            TypeKey(PendingKey, true);
    } else if (control == Option3D1[0].data() || control == Option3D1[1].data()) {
        setInfo(QStringLiteral("Puzzle Subjects"));
    } else if (control == Option3D2[0].data() || control == Option3D2[1].data()) {
        setInfo(QStringLiteral("Puzzle Level"));
    }
}

// List2->item returns null for an out-of-range index such as NoDownItem, so the deselect is
// guarded. Before play, the focus only triggers the warning.
void Form25::List1_GotFocus()
{
    ActiveList = 1;
    if (QListWidgetItem *item = List2->item(DownListIndex))
        item->setSelected(false);
    if (PlayState == NoPuzzleInPlay) {
        WarnUseButtons();
        return;
    }
    listClick(1);
    if (DownListIndex == NoDownItem) {
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
            List1->item(0)->setSelected(true);
        }
        AcrossListIndex = 0;
        DownListIndex = 0;
        // The queued Return reaches List1 once this handler returns. eventFilter turns it into
        // listKey(1, 13), which parks 13 in PendingKey and focuses the entry box; gotFocus then
        // calls TypeKey(13, true). DownListIndex becomes 0 here, so this happens once per puzzle.
        sendKey(Qt::Key_Return);
    }
    SelectedList = 1;
    ClearTabStops();
    if (WordHelpsLeft > 0) {
        Command4->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOWH"), true);
    }
}

void Form25::List2_GotFocus()
{
    ActiveList = 2;
    if (QListWidgetItem *item = List1->item(AcrossListIndex))
        item->setSelected(false);
    if (PlayState == NoPuzzleInPlay) {
        WarnUseButtons();
        return;
    }
    listClick(2);
    // StartDownList is set to 99 by listKey on Tab and by CommitEntryToGrid after the last Across
    // word. It makes this focus select the first Down row, which runs listClick(2), and then drops
    // back to 0.
    if (StartDownList == 99) {
        StartDownList = 0;
        if (List2->count() > 0) {
            List2->setCurrentRow(0);
            List2->item(0)->setSelected(true);
        }
    }
    SelectedList = 2;
    SetPlayTabStops();
    if (WordHelpsLeft > 0) {
        Command4->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOWH"), true);
    }
}

// Tab (9) from the Across list moves to the Down list at its first row. Any other code waits in
// PendingKey until the entry box takes the focus.
void Form25::listKey(int list, int code)
{
    if (list == 1 && code == 9) {
        SetPlayTabStops();
        StartDownList = 99;
        focusTo(List2);
        return;
    }
    PendingKey = qint16(code);
    FocusEntryBox();
}

// When the entry box is hidden, the key stays in PendingKey. The next entry-box focus or TypeKey
// uses it, unless SelectWordAtCell clears it first.
void Form25::FocusEntryBox()
{
    if (Command3D1 && !Command3D1->isHidden())
        focusTo(Command3D1);
}

// ---- selection ----------------------------------------------------------------------------

void Form25::cellClick(int cell)
{
    if (PlayState == NoPuzzleInPlay) {
        WarnUseButtons();
        return;
    }
    if (cell >= 0 && cell < CellCount && rt::Val(board.cell(cell).number) >= 1)
        SelectWordAtCell(cell);
}

// The chooser picks the direction and the 0-based entry for the cell's number n. SelectedEntry
// stores it 1-based. Setting the row fires the selection signal, so listClick recomputes the clue
// and entry box; that is skipped when the row is already current and selected. PendingKey is
// cleared last so a key typed earlier cannot land in the new word.
void Form25::SelectWordAtCell(int cell)
{
    HideResults();
    SelectedList = 0;
    Command3D1->show();
    Command3D1->setText(QString());
    TypedWord.clear();
    TypedLength = 0;
    const int n = int(rt::Val(board.cell(cell).number));
    const auto choice = chooser.choose(puzzle, n);
    if (!choice)
        return;
    SelectedList = qint16(choice->direction);
    SelectedEntry = qint16(choice->entry + 1);
    SelectedAnswer = puzzle.list(choice->direction).at(choice->entry).word;
    QListWidget *list = choice->direction == Direction::Across ? List1 : List2;
    if (list->currentRow() != choice->entry || !list->item(choice->entry)->isSelected()) {
        list->setCurrentRow(choice->entry);
        list->item(choice->entry)->setSelected(true);
    }
    HighlightSelectedWord();
    focusTo(list);
    PendingKey = 0;
}

void Form25::List1_Click() { listClick(1); }
void Form25::List2_Click() { listClick(2); }

// which is 1 for Across and 2 for Down. An item whose text does not start with a positive number
// clears the info caption and the clue line. The typed word is cleared for a Down click at once,
// but for an Across click only after the item proves valid.
void Form25::listClick(int which)
{
    const Direction d = which == 1 ? Direction::Across : Direction::Down;
    QListWidget *list = which == 1 ? List1 : List2;
    HideResults();
    Command3D1->show();
    Command3D1->setText(QString());
    if (which == 2) {
        TypedWord.clear();
        TypedLength = 0;
    }
    const QList<QListWidgetItem *> selected = list->selectedItems();
    const QString item = selected.isEmpty() ? QString() : selected.first()->text();
    if (rt::Val(item) <= 0) {
        setInfo(QString());
        Label9->setText(QString());
        return;
    }
    const int index = list->row(selected.first());
    setInfo(clueCaption(item, d));
    if (which == 1) {
        TypedWord.clear();
        TypedLength = 0;
    }
    Label9->setText(clueLine(item));
    Label5->setText(Label9->text());
    Label5->adjustSize();
    // The entry box opens just after the clue's colon, inside the clue strip.
    const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    const QString shownClue = rt::RTrim(Label9->text());
    const int textWidth = QFontMetrics(Label9->font()).horizontalAdvance(shownClue);
    const int k = index + 1;
    const Entry *entry = k - 1 < puzzle.list(d).size() ? &puzzle.list(d).at(k - 1) : nullptr;
    const int length = entry ? int(rt::LTrim(entry->word).size()) : 0;
    const int width = rt::twipsToPixels(entryBoxWidth(d, length, Z.DisplayMode == zelm::FullScreen) * sx);
    int left = Label9->x() + textWidth + rt::twipsToPixels(100 * sx);
    left = qMin(left, Panel3D2->width() - width - 4);
    Command3D1->setGeometry(left, Command3D1->y(), width, Command3D1->height());
    Command3D1->show();
    SelectedEntry = qint16(k);
    if (which == 1)
        AcrossListIndex = qint16(index);
    else
        DownListIndex = qint16(index);
    SelectedAnswer = entry ? entry->word : QString();
    SelectedList = qint16(which);
    HighlightSelectedWord();
    ActiveList = qint16(which);
}

// Shift+Down and Shift+Up from the entry box. With no selection, stepping down picks row 0 (-1 +
// 1). Stepping up from row 0, or down from the last row, changes nothing. Selecting the new row
// runs listClick through the selection signal.
void Form25::moveClue(int step)
{
    QListWidget *list = SelectedList == 1 ? List1 : List2;
    focusTo(list);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    const int row = selected.isEmpty() ? -1 : list->row(selected.first());
    int target = -1;
    if (step > 0)
        target = row + 1;
    else if (row > 0)
        target = row - 1;
    if (target >= 0 && target < list->count()) {
        list->setCurrentRow(target);
        list->item(target)->setSelected(true);
    }
}

// SelectedEntry is 1-based, so the board is given SelectedEntry - 1.
void Form25::HighlightSelectedWord()
{
    if (SelectedList == 0)
        return;
    board.highlight(puzzle, SelectedList == 1 ? Direction::Across : Direction::Down, SelectedEntry - 1);
    refreshBoard();
}

// Hides the result lines only once after a check and returns CheckState to PuzzleStarted, so later
// keys and clicks do not hide them again.
void Form25::HideResults()
{
    if (CheckState == ResultsShown) {
        SetResultPanelsVisible(false);
        CheckState = PuzzleStarted;
    }
}

// ---- typing and committing ----------------------------------------------------------------

void Form25::TypeKey(int code, bool fromList)
{
    // A key parked by listKey overrides the given code and counts as coming from a list.
    if (PendingKey != 0) {
        code = PendingKey;
        fromList = true;
    }
    QString word = TypedWord;
    // applyKey edits a copy of the word, bounded by the answer's length. A key ignored while typed
    // straight into the box returns before hiding results. One coming from a list still hides them
    // and clears PendingKey.
    const KeyResult r = applyKey(word, code, int(SelectedAnswer.size()), fromList);
    if (r.effect == KeyEffect::Ignored && !fromList)
        return;
    HideResults();
    if (r.beep)
        svc::sound().beep();
    if (r.effect == KeyEffect::Changed) {
        TypedWord = word;
        Command3D1->setText(TypedWord);
        TypedLength = qint16(TypedWord.size());
    }
    PendingKey = 0;
}

// Enter or Space clicks the box. With text in it, the word is committed; an empty box sends the
// focus back to the selected clue's list.
void Form25::Command3D1_Click()
{
    if (!Command3D1->text().isEmpty()) {
        CommitEntryToGrid();
        return;
    }
    focusTo(SelectedList == 1 ? List1 : List2);
    TypedWord.clear();
    TypedLength = 0;
}

void Form25::CommitEntryToGrid()
{
    const QString w = Command3D1->text();
    const Direction d = SelectedList == 1 ? Direction::Across : Direction::Down;
    // The last argument is true only while ActiveList is 3, which mOEnd_Click sets before its
    // question and before revealing the words.
    board.commit(puzzle, d, SelectedEntry - 1, w, ActiveList == 3);
    refreshBoard();
    // ViewingAllWords is 98 only while the give-up writes every word, so the selection does not
    // move then. Otherwise the next row of the same list is selected. With 5 Across clues,
    // committing row 4 gives row + 1 = 5, not below 5, so the focus goes to the first Down row
    // through StartDownList = 99. After the last Down row, Across row 0 is selected.
    if (ViewingAllWords != 98) {
        QListWidget *list = d == Direction::Across ? List1 : List2;
        const QList<QListWidgetItem *> selected = list->selectedItems();
        const int row = selected.isEmpty() ? -1 : list->row(selected.first());
        if (row + 1 < list->count()) {
            list->setCurrentRow(row + 1);
            list->item(row + 1)->setSelected(true);
            focusTo(list);
        } else if (d == Direction::Across) {
            StartDownList = 99;
            focusTo(List2);
        } else {
            if (List1->count() > 0) {
                List1->setCurrentRow(0);
                List1->item(0)->setSelected(true);
            }
            focusTo(List1);
        }
    }
    TypedWord.clear();
    Command3D1->setText(QString());
    TypedLength = 0;
}

// ---- word help ----------------------------------------------------------------------------

void Form25::wordHelp()
{
    if (Command4->text() == QLatin1String("&Word Help Op")) {
        openAllowancePanel(false);
        return;
    }
    const forms::Life life(*this);
    if (WordHelpsLeft < 1) {
        svc::dialogs().msgBox(QStringLiteral("Sorry!  All of your Word Helps") + CR + QStringLiteral("have been used for this puzzle!"),
                              svc::Critical, QStringLiteral("Word Help"));
        if (!life.stillAlive())
            return;
        focusTo(ActiveList == 1 ? List1 : List2);
        Command4->setEnabled(false);
        menus.setEnabled(QStringLiteral("mOWH"), false);
        return;
    }
    setStatus(QStringLiteral("Word Help"));
    const QString left = QString::number(WordHelpsLeft) + (WordHelpsLeft == 1 ? QStringLiteral(" Help left!") : QStringLiteral(" Helps left!"));
    const int answer = svc::dialogs().msgBox(QStringLiteral("Are you sure you really") + CR + QStringLiteral("want to see this word?") + CR
                                                 + QStringLiteral("You have ") + left,
                                             svc::Critical | svc::YesNo | svc::DefaultButton2, QStringLiteral("Word Help"));
    if (!life.stillAlive())
        return;
    if (answer != svc::AnswerYes) {
        if (ActiveList == 1) {
            focusTo(List1);
        } else {
            focusTo(List2);
            sendKey(Qt::Key_Down);
        }
        setStatus(Caption);
        return;
    }
    // With no clue selected, Yes returns before the decrement, so no help is used up.
    if (SelectedList == 0)
        return;
    --WordHelpsLeft;
    Command3D1->setText(QString());
    const Direction d = SelectedList == 1 ? Direction::Across : Direction::Down;
    const int e = SelectedEntry - 1;
    // The answer is written uppercased through the same commit as a typed word, so the selection
    // advances as after typing. An out-of-range entry writes an empty word.
    TypedWord = e >= 0 && e < puzzle.list(d).size() ? puzzle.list(d).at(e).word.toUpper() : QString();
    Command3D1->setText(TypedWord);
    CommitEntryToGrid();
    if (SelectedList == 2)
        sendKey(Qt::Key_Down);
    setStatus(Caption);
}

// ---- the check and the give-up ------------------------------------------------------------

void Form25::Command3_Click()
{
    const forms::Life life(*this);
    if (CheckState == NothingToCheck || puzzle.isEmpty()) {
        setStatus(Caption);
        return;
    }
    setStatus(QStringLiteral("Checking Puzzle"));
    SetHourglassPointer();
    SetResultPanelsVisible(false);
    const double fontSize = Panel3D12->font().pointSizeF();
    // The full screen's larger caption is for a window grown to the screen; where the screen is
    // not much larger than the design, it steps down until the three words stay on one line,
    // each under its gauge.
    const QString gaugeWords = QStringLiteral("Correct Wrong Blank");
    const int captionRoom = Panel3D12->contentsRect().width() - 2 * Panel3D12->margin();
    // Full screen tries 14, 13 and 12, keeping the first size at which the three words fit. If
    // none fits, the loop stops at 11 without measuring it. Other display modes start at 11 and
    // skip the loop.
    double checkSize = Z.DisplayMode == zelm::FullScreen ? 14 : 11;
    for (QFont f = Panel3D12->font(); checkSize > 11; checkSize -= 1) {
        f.setPointSizeF(checkSize);
        f.setBold(true);
        if (QFontMetrics(f).horizontalAdvance(gaugeWords) <= captionRoom)
            break;
    }
    Panel3D12->setFontSpec(QString(), checkSize, true);
    Panel3D12->setForeColor(rt::QBColor(0));
    Panel3D12->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Panel3D12->setCaption(gaugeWords);
    for (auto &g : Panel3D15) {
        g->setFillPercent(0);
        g->show();
    }

    lastCheck = board.check(puzzle);
    CorrectCount = qint16(lastCheck.correct);
    WrongCount = qint16(lastCheck.wrong);
    BlankCount = qint16(lastCheck.blank);
    if (lastCheck.correctNumberColor)
        Panel3D15[0]->setForeColor(*lastCheck.correctNumberColor);
    // Each gauge takes the last value of its sequence from the check, or 0 when the sequence is
    // empty.
    Panel3D15[0]->setFillPercent(lastCheck.correctGauge.value(lastCheck.correctGauge.size() - 1, 0));
    Panel3D15[1]->setFillPercent(lastCheck.wrongGauge.value(lastCheck.wrongGauge.size() - 1, 0));
    Panel3D15[2]->setFillPercent(lastCheck.blankGauge.value(lastCheck.blankGauge.size() - 1, 0));
    refreshBoard();
    Panel3D12->repaint();

    // The incorrect sound plays only when something is wrong. The pause is two seconds when
    // anything is wrong or blank, else one.
    if (WrongCount > 0)
        PlayIncorrectSound();
    if (WrongCount != 0 || BlankCount != 0)
        WaitTwoSeconds();
    else
        WaitOneSecond();

    for (auto &g : Panel3D15)
        g->hide();
    if (Z.DisplayMode == zelm::SmallerDisplay)
        Panel3D12->setFontSpec(QString(), fontSize, true);
    Panel3D12->setForeColor(rt::QBColor(1));
    Panel3D12->setAlignment(Qt::AlignCenter);
    Panel3D12->setCaption(QString());
    // doEvents lets queued events run, the window's closing among them, so the Life is checked
    // after each call.
    forms::doEvents();
    if (!life.stillAlive())
        return;
    Panel3D19->setCaption(QStringLiteral("Correct = ") + QString::number(CorrectCount));
    Panel3D19->show();

    if (WrongCount != 0 || BlankCount != 0) {
        Panel3D20->setForeColor(rt::QBColor(12));
        Panel3D20->setCaption(QStringLiteral("Wrong = ") + QString::number(WrongCount));
        Panel3D20->show();
        Panel3D21->setForeColor(rt::QBColor(13));
        Panel3D21->setCaption(QStringLiteral("Blank = ") + QString::number(BlankCount));
        Panel3D21->show();
        WaitTwoSeconds();
        SetDefaultPointer();
        SetResultPanelsVisible(true);
        CheckState = ResultsShown;
        TypedWord.clear();
        TypedLength = 0;
        // The check keeps the player's place. The clue is highlighted again and focus goes back to
        // its list. The Down list also gets a Down stroke after the handler returns, and the
        // remembered row is restored.
        if (SelectedList != 0) {
            HighlightSelectedWord();
            if (SelectedList == 2) {
                focusBack(List2);
                sendKey(Qt::Key_Down);
            } else {
                focusBack(List1);
            }
            if (SelectedList == 2 && DownListIndex >= 0 && DownListIndex < 50 && DownListIndex < List2->count())
                List2->setCurrentRow(DownListIndex);
            if (SelectedList == 1 && AcrossListIndex >= 0 && AcrossListIndex < List1->count())
                List1->setCurrentRow(AcrossListIndex);
        }
        SetDefaultPointer();
    } else {
        // Solved: the face replaces the board for about three seconds before EndPuzzleControls.
        // Clearing ScratchText1 makes Command7_Click bring back Start rather than New and Use.
        Label9->setText(QString());
        Panel3D20->setForeColor(0xFF0000);
        Panel3D21->setForeColor(0xFF0000);
        Panel3D20->setCaption(QStringLiteral("Puzzle Is Correct"));
        Panel3D20->show();
        Panel3D21->setCaption(QStringLiteral("Very Well Done"));
        Panel3D21->show();
        Z.ScratchText1.clear();
        PlayCorrectSound();
        Panel3D27->setCaption(QStringLiteral("       "));
        Panel3D27->show();
        Panel3D27->raise();
        Board1->hide();
        forms::doEvents();
        if (!life.stillAlive())
            return;
        WaitTwoSeconds();
        WaitOneSecond();
        forms::doEvents();
        if (!life.stillAlive())
            return;
        Board1->show();
        EndPuzzleControls();
        PlayState = NoPuzzleInPlay;
        SetResultPanelsVisible(false);
        Panel3D27->hide();
        forms::doEvents();
        if (!life.stillAlive())
            return;
        SetDefaultPointer();
        focusTo(Command1);
    }
    setStatus(Caption);
}

// The give-up. It first runs a full check; a solved puzzle has already ended there, so the
// function returns.
void Form25::mOEnd_Click()
{
    const forms::Life life(*this);
    // The Down-arrow stroke the check sends for the Down list waits until the give-up is over: it
    // moves no clue while the question is open. After No it moves the Down list on, as after a
    // check; after Yes the puzzle has ended and the stroke goes with it.
    ++strokesHeld_;
    // The guard runs on every exit. When the count returns to zero, std::exchange empties
    // heldStrokes_ before replay, so the replayed strokes queue afresh through sendKey. After Yes
    // the list was cleared, so nothing replays.
    const auto release = qScopeGuard([this, life] {
        if (!life.stillAlive())
            return;
        if (--strokesHeld_ == 0)
            for (const int key : std::exchange(heldStrokes_, {}))
                sendKey(key);
    });
    Command3_Click();
    if (!life.stillAlive())
        return;
    const qint16 remembered = ActiveList;
    // Set before the question, so the words revealed below are committed with the give-up flag.
    // After No the focus returns to the list that was active before.
    ActiveList = 3;
    if (WrongCount == 0 && BlankCount == 0)
        return;
    PlayIncorrectSound();
    const int answer = svc::dialogs().msgBox(QStringLiteral("Are you giving up and") + CR + QStringLiteral("do you really want to see") + CR
                                                 + QStringLiteral("all of the puzzle words?"),
                                             svc::Critical | svc::YesNo | svc::DefaultButton2, QStringLiteral("View Puzzle Words"));
    if (!life.stillAlive())
        return;
    if (answer != svc::AnswerYes) {
        focusBack(remembered == 1 ? List1 : List2);
        return;
    }
    // Incrementing the generation drops any stroke already queued by sendKey, such as the check's
    // Down stroke.
    ++strokeGeneration_;
    heldStrokes_.clear();
    SetHourglassPointer();
    Z.ScratchText1.clear();
    PlayState = PuzzleGivenUp;
    ViewingAllWords = 98;
    Command3D1->hide();
    Label9->hide();
    // Each direction's words are committed in order until the first empty word. As in
    // SelectWordAtCell, the Direction's value serves as the list code, and SelectedEntry counts
    // from 1.
    for (Direction d : {Direction::Across, Direction::Down}) {
        SelectedList = qint16(d);
        SelectedEntry = 1;
        for (const Entry &e : puzzle.list(d)) {
            if (e.word.isEmpty())
                break;
            TypedWord = e.word.toUpper();
            Command3D1->setText(TypedWord);
            CommitEntryToGrid();
            ++SelectedEntry;
        }
    }
    Command3D1->setText(QString());
    forms::doEvents();
    if (!life.stillAlive())
        return;
    EndPuzzleControls();
    SetResultPanelsVisible(false);
    ViewingAllWords = 0;
    SelectedEntry = 0;
    SelectedList = 0;
    SetDefaultPointer();
}
