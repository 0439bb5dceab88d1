// The scripture question window: its controls, its load by book or discussion mode, the
// Start/Next cycle, the answer boxes, keys and self-grading, the option groups with their menus,
// the discussion and principle choices of the discussion modes, and its unload.
#include "activities/questions/scripture_window.h"
#include "platform/controls/pictures.h"

#include "activities/questions/answer_panels.h"
#include "app/activity_index.h"
#include "app/zelmact.h"
#include "platform/controls/code_clicks.h"
#include "platform/files/program_folder.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include "platform/forms/form.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

using controls::CommandButton;
using controls::Frame3D;
using controls::OptionButton;
using controls::Panel3D;

namespace {

// The color number used for the header's text, the players' score labels and the fill of the
// percentage bar.
constexpr rt::ColorNum DarkBlue = 0x800000;
using rt::CR;

using controls::indexedName;

// A book quiz's header caption and the icon file the window takes for it.
struct BookMode {
    const char *header;
    const char *icon; // empty: the design icon
};

// Maps the book number in Z.ScriptureBook to its header and icon. Any number not listed gives an
// empty header and an empty icon. The Doctrine and Covenants entry also has an empty icon, so
// loadContent skips the icon step for it and the window keeps the icon it was designed with.
BookMode bookMode(int book)
{
    switch (book) {
    case zelm::NewTestament: return {"New Testament", "39.ico"};
    case zelm::OldTestament: return {"Old Testament", "Book02.ico"};
    case zelm::BookOfMormon: return {"Book of Mormon", "Book01b.ico"};
    case zelm::DoctrineAndCovenants: return {"Doc. and Cov.   Pearl of Great Price", ""};
    case zelm::StandardWorks: return {"Book Of Scripture", "44.ico"};
    default: return {"", ""};
    }
}

} // namespace

// discussions_ gets the review mode and the binding, through which it calls back into this window.
// The menu commands are registered here, once per window.
Form9a::Form9a()
    : frame::ActivityWindow(windowRow()), discussions_(&Z.ReviewMode, &binding_)
{
    createCommands();
}

// ---- controls -----------------------------------------------------------------------------

void Form9a::createContent(QFrame *panel)
{
    // The activity panel handed in; every control below is placed in twips relative to it.
    // colorPanels returns only this panel.
    Panel3D1 = panel;

    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), panel);
    controls::placeTwips(Panel3D2, 120, 90, 9720, 520);
    controls::setFontSize(Panel3D2, 14, true);
    // The discussion's number over its principle: two lines in the designed size are taller than
    // the panel in this desktop's face where the window is not grown beyond its design.
    Panel3D2->setShrinksToFit(true);
    Panel3D2->setForeColor(DarkBlue);
    Panel3D2->setCaption(QStringLiteral("Book Of Scripture"));

    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), panel);
    controls::placeTwips(Panel3D3, 120, 690, 9720, 1740);
    controls::setFontSize(Panel3D3, 12, true);
    Panel3D3->setWordWrap(true);
    Panel3D3->setCaption(QStringLiteral("Questions will be Displayed in this Panel"));
    Label2 = questions::createQuestionLabel(Panel3D3, 13);

    // The answer panel lies under the answer boxes; it shows when the boxes are hidden.
    Panel3D7 = new Panel3D(QStringLiteral("Panel3D7"), panel);
    // The answer panel covers the 2 by 2 grid of answer boxes exactly. Each box overlaps its
    // neighbour by 15 twips, so two boxes span 2 * BoxWidth - 15 across and 2 * BoxHeight - 15
    // down.
    controls::placeTwips(Panel3D7, 448, 2574, 2 * BoxWidth - 15, 2 * BoxHeight - 15);
    controls::setFontSize(Panel3D7, 12, true);
    Panel3D7->setWordWrap(true);
    Panel3D7->setEnabled(false);
    // Box i sits in column i % 2 and row i / 2: box 0 is top left, box 1 top right, box 2 bottom
    // left, box 3 bottom right. A click on a box answers through AnswerChoice with the box's
    // index.
    for (int i = 0; i < 4; ++i) {
        Panel3D4[i] = new Panel3D(indexedName("Panel3D4", i), panel);
        controls::placeTwips(Panel3D4[i], 448 + (i % 2) * (BoxWidth - 15), 2574 + (i / 2) * (BoxHeight - 15), BoxWidth, BoxHeight);
        controls::setFontSize(Panel3D4[i], 10, true);
        Panel3D4[i]->setWordWrap(true);
        Panel3D4[i]->setCaption(questions::answerBoxDesignText(i));
        connect(Panel3D4[i], &Panel3D::clicked, this, [this, i] { AnswerChoice(i); });
    }
    // In the self-graded mode a click on the answer panel reveals the answer (Panel3D7_Click).
    connect(Panel3D7, &Panel3D::clicked, this, [this] { Panel3D7_Click(); });

    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), panel);
    controls::placeTwips(Panel3D5, 120, 3800, 9720, 580);
    controls::setFontSize(Panel3D5, 9, true);
    Panel3D5->setCaption(QStringLiteral("Additional Information Displayed Here"));

    // Start/Next and Yes share one place. Yes and No stay hidden until an answer is revealed;
    // Panel3D7_Click then hides Start, and Command4_Click brings it back.
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("&Start"), panel);
    controls::placeTwips(Command3, 448, 4400, 1500, 420);
    Command4[0] = new CommandButton(QStringLiteral("Command4(0)"), QStringLiteral("&Yes"), panel);
    controls::placeTwips(Command4[0], 448, 4400, 1500, 420);
    Command4[1] = new CommandButton(QStringLiteral("Command4(1)"), QStringLiteral("&No"), panel);
    controls::placeTwips(Command4[1], 2040, 4400, 1500, 420);
    // Exit's left edge is 9960 - 448 - 1500 twips, so its right margin matches Start's left margin
    // of 448 twips.
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), panel);
    controls::placeTwips(Command1, 9960 - 448 - 1500, 4400, 1500, 420);
    for (QPushButton *b : {static_cast<QPushButton *>(Command3.data()), static_cast<QPushButton *>(Command4[0].data()),
                           static_cast<QPushButton *>(Command4[1].data()), static_cast<QPushButton *>(Command1.data())})
        controls::setFontSize(b, 10, true);
    Command4[0]->hide();
    Command4[1]->hide();
    // A button placed off the panel. Command3_Click moves the focus here while a question opens,
    // so the focus does not stay on Start after Start is disabled.
    Command2 = new QPushButton(panel);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(-200, -200, 20, 20);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command4[1], &QPushButton::clicked, this, [this] { Command4_Click(1); });
    connect(Command1, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    // Start is the window's default button and Exit its cancel button.
    setDefaultButton(Command3);
    setCancelButton(Command1);

    // Player and score panels.
    Panel3D10 = new Panel3D(QStringLiteral("Panel3D10"), panel);
    controls::placeTwips(Panel3D10, 120, 4920, 4800, 1090);
    // Four score panels set side by side at a 1180 twip pitch, each holding one score label. With
    // one player, Option3D2_Click renames the first three to Points Earned, Total Points and
    // Percentage.
    for (int i = 0; i < 4; ++i) {
        Panel3D6[i] = new Panel3D(indexedName("Panel3D6", i), Panel3D10, Qt::AlignTop | Qt::AlignHCenter);
        controls::placeTwips(Panel3D6[i], 60 + i * 1180, 60, 1160, 970);
        controls::setFontSize(Panel3D6[i], 7.5, true);
        Panel3D6[i]->setCaption(QStringLiteral("Player ") + QString::number(i + 1));
        Label1[i] = new QLabel(Panel3D6[i]);
        Label1[i]->setObjectName(indexedName("Label1", i));
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setAlignment(Qt::AlignCenter);
        controls::placeTwips(Label1[i], 45, 400, 1070, 420);
        controls::setFontSize(Label1[i], 13, true);
        controls::setForeColor(Label1[i], DarkBlue);
    }
    // The percentage bar sits inside the third score panel. Option3D2_Click shows it only for one
    // player.
    Panel3D15 = new controls::PercentBar(QStringLiteral("Panel3D15"), Panel3D6[2], true);
    controls::placeTwips(Panel3D15, 90, 420, 980, 400);
    Panel3D15->setFillColor(DarkBlue);

    // Players and player option.
    Panel3D11 = new Panel3D(QStringLiteral("Panel3D11"), panel);
    controls::placeTwips(Panel3D11, 120, 6090, 4800, 1140);
    // Each number stands clearly nearer its own circle than the next one: the players' frame takes
    // the room the player option's captions leave.
    Frame3D2 = new Frame3D(QStringLiteral("Frame3D2"), QStringLiteral("&Players"), Panel3D11);
    controls::placeTwips(Frame3D2, 60, 30, 2340, 1080);
    // Option k is k + 1 players, which is the index choosePlayers expects.
    for (int k = 0; k < 4; ++k) {
        Option3D2[k] = new OptionButton(indexedName("Option3D2", k), QString::number(k + 1), Frame3D2);
        controls::placeTwips(Option3D2[k], 120 + k * 570, 480, 430, 300);
        connect(Option3D2[k], &OptionButton::clicked, this, [this, k] { Option3D2_Click(k); });
    }
    Frame3D6 = new Frame3D(QStringLiteral("Frame3D6"), QStringLiteral("P&layer Option"), Panel3D11);
    controls::placeTwips(Frame3D6, 2460, 30, 2280, 1080);
    // Index 0 is until a wrong answer and index 1 is next player, matching chooseTurnRule and the
    // mOPlOU/mOPlON menu items.
    const char *const playerOptions[2] = {"Until Wrong Ans.", "Next Player"};
    for (int k = 0; k < 2; ++k) {
        Option3D6[k] = new OptionButton(indexedName("Option3D6", k), QString::fromLatin1(playerOptions[k]), Frame3D6);
        controls::placeTwips(Option3D6[k], 120, 330 + k * 350, 2060, 300);
        connect(Option3D6[k], &OptionButton::clicked, this, [this, k] { Option3D6_Click(k); });
    }

    // Question difficulty.
    Panel3D12 = new Panel3D(QStringLiteral("Panel3D12"), panel);
    controls::placeTwips(Panel3D12, 5000, 4920, 2200, 2310);
    Frame3D3 = new Frame3D(QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"), Panel3D12);
    controls::placeTwips(Frame3D3, 60, 60, 2080, 2190);
    // Index 1, "None", is the self-graded mode (SelfGradedMode 1). Index 0 is multiple choice.
    const char *const difficulties[2] = {"Multiple Choice", "None"};
    for (int k = 0; k < 2; ++k) {
        Option3D3[k] = new OptionButton(indexedName("Option3D3", k), QString::fromLatin1(difficulties[k]), Frame3D3);
        controls::placeTwips(Option3D3[k], 120, 600 + k * 450, 1900, 300);
        connect(Option3D3[k], &OptionButton::clicked, this, [this, k] { Option3D3_Click(k); });
    }

    // Question level; the discussion number takes its place in the discussion modes.
    Panel3D13 = new Panel3D(QStringLiteral("Panel3D13"), panel);
    controls::placeTwips(Panel3D13, 7280, 4920, 2560, 2310);
    Frame3D1 = new Frame3D(QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"), Panel3D13);
    controls::placeTwips(Frame3D1, 60, 60, 2440, 2190);
    // Indexes 0 to 3 are the 10 to 40 point levels and index 4 lets the computer choose, the same
    // indexes setLevel takes.
    const char *const levels[5] = {"10 Point", "20 Point", "30 Point", "40 Point", "Computer Generated"};
    for (int k = 0; k < 5; ++k) {
        Option3D1[k] = new OptionButton(indexedName("Option3D1", k), QString::fromLatin1(levels[k]), Frame3D1);
        controls::placeTwips(Option3D1[k], 120, 330 + k * 360, 2280, 300);
        connect(Option3D1[k], &OptionButton::clicked, this, [this, k] { Option3D1_Click(k); });
    }
    // The discussion frame occupies the same place as the level frame. loadContent shows exactly
    // one of the two, depending on the mode.
    Frame3D4 = new Frame3D(QStringLiteral("Frame3D4"), QStringLiteral("&Discussion No."), Panel3D13);
    controls::placeTwips(Frame3D4, 60, 60, 2440, 2190);
    const char *const discussionNames[7] = {"One", "Two", "Three", "Four", "Five", "Six", "All"};
    for (int k = 0; k < 7; ++k) {
        Option3D4[k] = new OptionButton(indexedName("Option3D4", k), QString::fromLatin1(discussionNames[k]), Frame3D4);
        // Two columns: "One" to "Four" on the left in rows k % 4, and "Five" to "All" on the
        // right. For example, k = 4 ("Five") lands in the right column's first row. "All" is index
        // 6, the same index mOAll selects.
        controls::placeTwips(Option3D4[k], k < 4 ? 120 : 1260, 360 + (k % 4) * 420, 1080, 300);
        connect(Option3D4[k], &OptionButton::clicked, this, [this, k] { Option3D4_Click(k); });
    }
    Frame3D4->hide();

    // The discussion's principles, in the review: where the score and player panels stand in
    // the quizzes, which the review hides.
    Panel3D14 = new Panel3D(QStringLiteral("Panel3D14"), panel);
    controls::placeTwips(Panel3D14, 120, 4920, 7080, 2310);
    Frame3D5 = new Frame3D(QStringLiteral("Frame3D5"), QStringLiteral("Discussion &Principle"), Panel3D14);
    controls::placeTwips(Frame3D5, 60, 30, 6960, 2250);
    // The principle options start without captions. showPrincipleOptions writes their titles later
    // and hides each slot whose title is empty.
    for (int k = 0; k < questions::PrincipleSlots; ++k) {
        Option3D5[k] = new OptionButton(indexedName("Option3D5", k), QString(), Frame3D5);
        controls::placeTwips(Option3D5[k], 120, 300 + k * 270, 6720, 270);
        connect(Option3D5[k], &OptionButton::clicked, this, [this, k] { Option3D5_Click(k); });
    }
    Panel3D14->hide();

    for (Frame3D *f : {Frame3D1.data(), Frame3D2.data(), Frame3D3.data(), Frame3D4.data(), Frame3D5.data(),
                       Frame3D6.data()})
        controls::setFontSize(f, 9, true);
    // findChildren searches every level of the panel, so each option button, inside whichever
    // frame, gets the regular 9 point face after its frame got the bold one.
    for (OptionButton *o : panel->findChildren<OptionButton *>())
        controls::setFontSize(o, 9, false);

    // Every container scales what it holds by its present size against its designed one, so a
    // control placed again (a panel whose caption changes) keeps the window's elastic scale.
    controls::setDesignTwips(panel, QSizeF(9960, 7333));
    // Each control placed so far gets its placed size recorded as its design size. Widgets with no
    // placed rectangle are skipped. Frame1 and Label3 are created after this loop, so they get no
    // design size.
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        const QRectF placed = controls::placedTwips(w);
        if (!placed.isEmpty())
            controls::setDesignTwips(w, placed.size());
    }

    // A hidden frame that holds the button-face color. loadContent reads it as the inner color for
    // the panels, and the answer boxes are repainted with it before each question.
    Frame1 = new Frame3D(QStringLiteral("Frame1"), QString(), panel);
    Frame1->hide();
    controls::setBackColor(Frame1, rt::SysButtonFace);
    Label3 = new QLabel(panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->hide();
    controls::setBackColor(Label3, defaultColor());
}

// Only the activity panel takes the color scheme, whichever index is asked for.
QList<QWidget *> Form9a::colorPanels(int) const { return {Panel3D1.data()}; }

QAbstractButton *Form9a::startButton() const { return Command3.data(); }

// ---- menu commands ------------------------------------------------------------------------

void Form9a::createCommands()
{
    // Every option item routes through selectOption by group number: 1 is the level, 2 the
    // players, 3 the difficulty, 4 the discussion and 6 the player option. A menu item and its
    // option button therefore follow the same path.
    for (int k = 0; k < 4; ++k)
        setCommand(QStringLiteral("mOPl%1").arg(k + 1), [this, k] { selectOption(2, k); });
    setCommand(QStringLiteral("mOPlOU"), [this] { selectOption(6, 0); });
    setCommand(QStringLiteral("mOPlON"), [this] { selectOption(6, 1); });
    setCommand(QStringLiteral("mOQ1M"), [this] { selectOption(3, 0); });
    setCommand(QStringLiteral("mOQ1N"), [this] { selectOption(3, 1); });
    const char *const levelItems[5] = {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
    for (int k = 0; k < 5; ++k)
        setCommand(QString::fromLatin1(levelItems[k]), [this, k] { selectOption(1, k); });
    for (int k = 0; k < 6; ++k)
        setCommand(QStringLiteral("mON%1").arg(k + 1), [this, k] { selectOption(4, k); });
    setCommand(QStringLiteral("mOAll"), [this] { selectOption(4, 6); });
    // Start and Next are both a click on Command3, and Yes and No are Command4 with index 0 and 1.
    setCommand(QStringLiteral("mOS"), [this] { Command3_Click(); });
    setCommand(QStringLiteral("mONext"), [this] { Command3_Click(); });
    setCommand(QStringLiteral("mOY"), [this] { Command4_Click(0); });
    setCommand(QStringLiteral("mONo"), [this] { Command4_Click(1); });
    // Toggles the mOBP check and shows or hides the wallpaper image to match, when there is one.
    setCommand(QStringLiteral("mOBP"), [this] {
        const bool on = !menus.isChecked(QStringLiteral("mOBP"));
        menus.setChecked(QStringLiteral("mOBP"), on);
        if (wallpaperImage)
            wallpaperImage->setVisible(on);
    });
}

// Hands the chosen index to chooseAgain together with the option array of the group. Group 5 is
// the principle options, which only the discussion binding uses. Any other group number does
// nothing.
void Form9a::selectOption(int group, int index)
{
    // The discussion picker reaches the options by their group's number.
    switch (group) {
    case 1: questions::chooseAgain(Option3D1, index); break;
    case 2: questions::chooseAgain(Option3D2, index); break;
    case 3: questions::chooseAgain(Option3D3, index); break;
    case 4: questions::chooseAgain(Option3D4, index); break;
    case 5: questions::chooseAgain(Option3D5, index); break;
    case 6: questions::chooseAgain(Option3D6, index); break;
    default: break;
    }
}

// ---- load, activation, keys, unload -------------------------------------------------------

void Form9a::readAhead()
{
    // Reads all four book files and the discussion file, whatever mode the window will open in.
    for (int book = 1; book <= 4; ++book)
        questions::readQuestionFile(questions::scriptureBank(book));
    questions::readQuestionFile(questions::discussionBank());
}

// Returns false at the first book whose bank fails to load, which leaves any later banks of the
// Standard Works unloaded. A number outside 1 to 4 that is not the Standard Works returns true
// without loading anything.
bool Form9a::loadBooks()
{
    // The Standard Works reads every book; a book quiz its own.
    const int book = Z.ScriptureBook;
    const int first = book == zelm::StandardWorks ? 1 : book;
    const int last = book == zelm::StandardWorks ? 4 : book;
    if (first < 1 || last > 4)
        return true;
    for (int b = first; b <= last; ++b) {
        // A fresh bank replaces the old one before its load, so nothing from an earlier load is
        // kept.
        banks_[b - 1] = questions::QuestionBank(questions::scriptureBank(b));
        if (banks_[b - 1].load() != questions::ReadStatus::Ok)
            return false;
    }
    return true;
}

void Form9a::loadContent()
{
    // Everything from the previous load is cleared first, including the banks, and the random
    // generator is reseeded for the new session.
    ResetFormState();
    svc::random().reseed();

    bool loaded = true;
    QString header;
    const bool discussion = Z.DiscussionFlag == zelm::DiscussionScriptures;
    // Discussion mode: the header is placed narrower and lower, the book is set to the discussion
    // book, the level menu gives way to the discussion menu, and this activity's toolbar button is
    // disabled while the window is open.
    if (discussion) {
        controls::placeTwips(Panel3D2, 2030, 100, 5435, 580);
        Z.ScriptureBook = zelm::DiscussionBook;
        menus.setVisible(QStringLiteral("mOQ2"), false);
        menus.setVisible(QStringLiteral("mON"), true);
        Toolbar1->setButtonEnabled(app::button::DiscussionScripturesActivity, false);
        loaded = discussions_.load() == questions::ReadStatus::Ok;
        header = QStringLiteral("Discussion Number and Principle");
        const QString icon = files::ProgramFolder::resolve(QStringLiteral("45.ico"));
        if (!icon.isEmpty())
            setWindowIcon(controls::sharedIcon(icon));
    } else if (Z.ScriptureBook >= zelm::NewTestament && Z.ScriptureBook <= zelm::StandardWorks) {
        const BookMode mode = bookMode(Z.ScriptureBook);
        loaded = loadBooks();
        header = QString::fromLatin1(mode.header);
        if (*mode.icon) {
            const QString icon = files::ProgramFolder::resolve(QString::fromLatin1(mode.icon));
            if (!icon.isEmpty())
                setWindowIcon(controls::sharedIcon(icon));
        }
    }
    // The Standard Works keeps its current header. During the draw, beforePick writes the book of
    // each question into it.
    if (Z.ScriptureBook != zelm::StandardWorks)
        Panel3D2->setCaption(header);

    // The used counts are reset after the banks are loaded, so every load starts its draw cycles
    // from the beginning.
    quiz_.QuestionLevel = 1;
    DiscussionHeaderShown = 0;
    for (auto &bank : banks_)
        bank.resetUsedCounts();
    discussions_.bank().resetUsedCounts();

    // Book quizzes start at the 10 point level. The discussion modes hide the level frame and
    // start at discussion One.
    if (!discussion) {
        Frame3D4->hide();
        selectOption(1, 0);
    } else {
        Frame3D1->hide();
        Frame3D4->show();
        // Discussion 1; a review the main window asked for becomes the review here.
        selectOption(4, 0);
    }
    // ResetPlayers comes after the level or discussion choice, and it selects one player, multiple
    // choice and until a wrong answer.
    ResetPlayers();
    // The review swaps the score and player panels for the principle panel, paints the
    // placeholders and hides the mOSO and mO5 menus.
    if (Z.ReviewMode == zelm::Reviewing) {
        applyDiscussionReviewLayout();
        discussions_.PlaceholdersShown = 0;
        ShowDiscussionPlaceholders();
        menus.setVisible(QStringLiteral("mOSO"), false);
        menus.setVisible(QStringLiteral("mO5"), false);
    } else {
        Panel3D14->hide();
    }

    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
    menus.setChecked(QStringLiteral("mOBP"), true);

    // Every panel, answer box and score panel takes the button-face color kept in Frame1.
    const rt::ColorNum inner = controls::backColor(Frame1);
    for (QWidget *w : {static_cast<QWidget *>(Panel3D2.data()), static_cast<QWidget *>(Panel3D3.data()),
                       static_cast<QWidget *>(Panel3D5.data()), static_cast<QWidget *>(Panel3D7.data()),
                       static_cast<QWidget *>(Panel3D10.data()), static_cast<QWidget *>(Panel3D11.data()),
                       static_cast<QWidget *>(Panel3D12.data()), static_cast<QWidget *>(Panel3D13.data()),
                       static_cast<QWidget *>(Panel3D14.data()), static_cast<QWidget *>(Panel3D15.data())})
        controls::setBackColor(w, inner);
    for (int i = 0; i < 4; ++i) {
        controls::setBackColor(Panel3D4[i], inner);
        controls::setBackColor(Panel3D6[i], inner);
    }
    // endQuizLoad receives whether every needed file loaded.
    questions::endQuizLoad(loaded);
}

void Form9a::activateContent()
{
    // The guard covers an activation that comes before createContent has built the controls.
    if (!Panel3D1 || !Panel3D4[0])
        return;
    const int h = Panel3D1->height();
    const int w = Panel3D1->width();
    const int overlap = rt::twipsToPixels(15);
    const int top = int(h * 0.351);
    const int left = int(w * 0.045);
    const int bw = Panel3D4[0]->width();
    const int bh = Panel3D4[0]->height();
    Panel3D4[0]->move(left, top);
    Panel3D4[1]->move(left + bw - overlap, top);
    Panel3D4[2]->move(left, top + bh - overlap);
    Panel3D4[3]->move(left + bw - overlap, top + bh - overlap);
    for (auto &b : Command4)
        b->move(b->x(), int(h * 0.6));
    if (Z.DisplayMode == zelm::SmallerDisplay)
        controls::setFontSize(Panel3D2, 8, true);
    // The discussion header: 0.72 of the activity panel's width and 0.09 of its height, kept in
    // design twips so that it scales with the panel.
    if (Z.DisplayMode == zelm::FullScreen && Z.DiscussionFlag == zelm::DiscussionScriptures) {
        // At full screen the discussion header is 9960 * 0.72 = 7171 twips wide. Its height is
        // 7333 * 0.09 = 660 twips at most, and it must end 15 twips above the question panel. With
        // the load's header at y 100 and the question panel at y 690, the height is 690 - 100 - 15
        // = 575 twips.
        const QRectF placed = controls::placedTwips(Panel3D2);
        // It stops short of the question panel below it.
        const double height = qMin(7333 * 0.09, controls::placedTwips(Panel3D3).y() - placed.y() - 15);
        controls::placeTwips(Panel3D2, placed.x(), placed.y(), 9960 * 0.72, height);
    }
}

// The header is placed again at its recorded twips, which undoes the elastic layout's design place
// for it.
void Form9a::afterElasticResize()
{
    // The elastic resize lays every control out at its designed place, the header at the book
    // quizzes' place among them: the discussions' header goes back to where the load put it (and
    // at full screen, the activation).
    if (Z.DiscussionFlag == zelm::DiscussionScriptures && Panel3D2)
        controls::placeTwips(Panel3D2, controls::placedTwips(Panel3D2));
}

// The base class handles the key first. A key with Alt or Meta held is never read as an answer
// here.
void Form9a::formKeyDown(int &key, Qt::KeyboardModifiers mods)
{
    frame::ActivityWindow::formKeyDown(key, mods);
    // Alt and a letter is an access key; with Shift or Ctrl held the letter answers as it does alone.
    if (!isLoaded() || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return;
    // The keys answer wherever the focus is; in the tic-tac-toe windows only on their Exit button.
    const int box = questions::answerKeyBox(key, quiz_.SelfGradedMode == 1);
    if (box >= 0)
        AnswerChoice(box);
}

// Unloading clears the same state as a load does and then clears the quiz flags.
void Form9a::unloadContent()
{
    ResetFormState();
    questions::clearQuizFlags();
}

void Form9a::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    ResetFormState();
}

// Shared by load, unload and the window reset. Each book gets a fresh, unloaded bank, the
// discussions are cleared and the activity mode goes back to 0.
void Form9a::ResetFormState()
{
    quiz_.clear();
    for (int b = 0; b < 4; ++b)
        banks_[b] = questions::QuestionBank(questions::scriptureBank(b + 1));
    discussions_.clear();
    DiscussionHeaderShown = 0;
    Z.ActivityMode = 0;
}

// ---- Start/Next ---------------------------------------------------------------------------

void Form9a::paintBox(int box, rt::ColorNum back, rt::ColorNum fore, bool underline)
{
    questions::paintAnswerBox(Panel3D4[box], back, fore);
    questions::setCorrectMark(Panel3D4[box], underline);
}

// Opens the next question. It locks the options and menus, draws a question, shows it and leaves
// Next disabled until the question is answered. forms::Life guards each step after a draw, because
// the draw can show a notice while the window is closed.
void Form9a::Command3_Click()
{
    if (!isLoaded())
        return;
    Frame3D6->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOPlO"), false);
    discussions_.PlaceholdersShown = 0;
    Command2->setFocus();
    // Only the first click after a change of players turns Start into Next and empties the
    // percentage bar. Option3D2_Click sets the text back to "&Start".
    if (Command3->text() == QLatin1String("&Start")) {
        Panel3D15->setFillPercent(0);
        Command3->setText(QStringLiteral("&Next"));
        menus.setVisible(QStringLiteral("mOS"), false);
        menus.setVisible(QStringLiteral("mONext"), true);
    }
    menus.setEnabled(QStringLiteral("mONext"), false);

    // The locks of an open question.
    for (const char *m : {"mOPl", "mOQ1", "mOQ2"})
        menus.setEnabled(QString::fromLatin1(m), false);
    // In the review the discussion menu stays enabled, so the reviewer can switch discussions
    // while a scripture is on show.
    if (Z.ReviewMode != zelm::Reviewing)
        menus.setEnabled(QStringLiteral("mON"), false);
    // Book quizzes lock the level frame. The discussion quiz without a review locks the discussion
    // frame, and the review leaves it enabled.
    if (Z.DiscussionFlag == zelm::BooksOfScripture)
        Frame3D1->setEnabled(false);
    else if (Z.ReviewMode == zelm::NoReview)
        Frame3D4->setEnabled(false);
    EnableOptionFrames(false);
    Panel3D5->setCaption(QString());
    const bool multipleChoice = quiz_.SelfGradedMode == 0;
    // The last answer's colors and underline are cleared before the next question.
    if (multipleChoice) {
        for (int i = 0; i < 4; ++i)
            paintBox(i, controls::backColor(Frame1), rt::QBColor(0), false);
    }
    if (Z.DiscussionFlag == zelm::DiscussionScriptures)
        controls::setFontSize(Panel3D2, 12, true);
    if (Z.DisplayMode == zelm::SmallerDisplay)
        controls::setFontSize(Panel3D2, 8, true);

    // The discussion modes draw from the discussion bank instead of the book banks. A draw that
    // finds nothing shows the loading error and readies the window again, the same as a failed
    // book draw.
    if (Z.DiscussionFlag == zelm::DiscussionScriptures) {
        const forms::Life life(*this);
        const bool drawn = drawDiscussionScripture();
        if (!life.stillAlive())
            return;
        if (!drawn) {
            ShowLoadingError();
            if (life.stillAlive())
                restoreReady();
            return;
        }
        if (multipleChoice) {
            for (auto &box : Panel3D4)
                box->show();
        }
        showQuestion();
        // Nothing is graded in the review, so Next and the discussion frame are enabled at once.
        if (Z.ReviewMode == zelm::Reviewing) {
            // Nothing is graded in the review: Next is ready at once.
            Command3->setEnabled(true);
            menus.setEnabled(QStringLiteral("mONext"), true);
            FocusStartButton();
            Frame3D4->setEnabled(true);
        }
        return;
    }

    // The draw may show the all-shown notice; the window goes on only while it is the same life.
    const forms::Life life(*this);
    // The level caption goes into the information panel before each pick. With two or more players
    // it is padded by 11 spaces on each side and followed by the player, for example "20 Point
    // Question" and then "For Player 2". The header takes the title of the book drawn.
    auto beforePick = [this](int book) {
        Panel3D5->setForeColor(rt::QBColor(0));
        if (quiz_.PlayerCount <= 1)
            Panel3D5->setCaption(quiz_.LevelText);
        else
            Panel3D5->setCaption(QString(11, QLatin1Char(' ')) + quiz_.LevelText + QString(11, QLatin1Char(' '))
                                 + QStringLiteral("For Player ") + QString::number(quiz_.CurrentPlayer));
        Panel3D2->setCaption(questions::bookTitle(book));
    };
    // The notice names the level, or the book and level, whose cycle starts over, as allShownKind
    // chooses from the window's book mode.
    auto allShown = [](int book, int level) {
        ShowAllShownNotice(questions::allShownKind(Z.ScriptureBook, book, level));
    };
    // The banks are indexed by book 1 to 4. In a single book quiz only that book's bank has been
    // loaded by loadBooks.
    const questions::ScriptureQuiz::Banks banks = {&banks_[0], &banks_[1], &banks_[2], &banks_[3]};
    const questions::ScriptureQuiz::Draw draw = quiz_.drawQuestion(Z.ScriptureBook, banks, svc::random(), beforePick, allShown);
    if (!life.stillAlive())
        return;
    if (!draw.ok) {
        // Nothing this book and level can ask: the loading error, and the window is ready again.
        ShowLoadingError();
        if (life.stillAlive())
            restoreReady();
        return;
    }
    if (multipleChoice) {
        for (auto &box : Panel3D4)
            box->show();
    }
    showQuestion();
}

// Centers the question vertically in the question panel at 90 percent of its width. For example, a
// 120 pixel panel and a 40 pixel text place the label at 60 - 20 = 40. The measured height is
// capped at the panel's own height.
void Form9a::showQuestion()
{
    const questions::PreparedQuestion &q = quiz_.current;
    Panel3D3->setCaption(QString());
    const int width = int(0.9 * Panel3D3->width());
    questions::setQuestionText(Label2, q.questionText);
    // A pixel or two beyond the measured height keeps the last line whole whatever the rounding.
    const int height = qMin(Label2->heightForWidth(width) + 2, Panel3D3->height());
    Label2->setGeometry(Panel3D3->x(), Panel3D3->height() / 2 - height / 2, width, height);
    Label2->show();
    // Multiple choice writes a letter and a choice into each box. The self-graded quiz shows the
    // reveal prompt instead. In the review the answer panel already holds the reference, which
    // drawDiscussionScripture wrote there.
    if (quiz_.SelfGradedMode == 0) {
        for (int i = 0; i < 4; ++i)
            Panel3D4[i]->setCaption(questions::answerBoxLetter(i) + q.choices[i]);
    } else if (Z.ReviewMode == zelm::NoReview) {
        Panel3D7->setCaption(questions::RevealPrompt);
    }
    Command3->setEnabled(false);
    menus.setEnabled(QStringLiteral("mONext"), false);
    // AnswerChoice reads these two flags: an answer counts only while a question is shown and not
    // yet answered.
    quiz_.QuestionShown = 1;
    quiz_.QuestionAnswered = 0;
}

// The state after a draw that found nothing to ask: as after a graded question, but with no
// question on show.
void Form9a::restoreReady()
{
    // Marks that no question is on show, so an answer now asks for Next.
    quiz_.QuestionShown = 0;
    Label2->hide();
    Panel3D3->setCaption(questions::QuestionsPlaceholder);
    Panel3D5->setCaption(QString());
    unlockOptions();
    // The player option is unlocked only when there are two or more players, the same as after a
    // graded answer.
    if (quiz_.PlayerCount >= 2) {
        Frame3D6->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOPlO"), true);
    }
    Command3->setEnabled(true);
    menus.setEnabled(QStringLiteral("mONext"), true);
    FocusStartButton();
}

// ---- answering ----------------------------------------------------------------------------

void Form9a::FocusStartButton()
{
    // Start is hidden while Yes and No are shown, and disabled while a question is open; in those
    // cases the focus is left where it is.
    if (Command3 && Command3->isVisible() && Command3->isEnabled())
        Command3->setFocus();
}

void Form9a::WarnClickNext()
{
    svc::dialogs().msgBox(QStringLiteral("Please Click Next to Resume Activity"), svc::Exclamation | svc::OkOnly,
                          QStringLiteral("Activity Directions"));
}

void Form9a::WarnSelectYesNo()
{
    svc::dialogs().msgBox(QStringLiteral("Please select Yes or No to Continue"), svc::Exclamation | svc::OkOnly,
                          QStringLiteral("Activity Directions"));
}

void Form9a::setPlayerLabel(int player)
{
    // Players are 1 to 4. Any other number, or a label that does not exist, changes nothing.
    if (player >= 1 && player <= 4 && Label1[player - 1])
        Label1[player - 1]->setText(QString::number(quiz_.PlayerPoints[player - 1]));
}

void Form9a::markTurn()
{
    // Only the current player's score panel stays enabled, which marks whose turn it is.
    for (auto &p : Panel3D6)
        p->setEnabled(false);
    if (quiz_.CurrentPlayer >= 1 && quiz_.CurrentPlayer <= 4)
        Panel3D6[quiz_.CurrentPlayer - 1]->setEnabled(true);
}

void Form9a::showScores(const questions::ScriptureQuiz::Outcome &outcome)
{
    // Only one player has totals to show. showsTotals enables the Total Points and Percentage
    // panels and shows their labels, which ResetPlayers hid. The bar is filled only once the total
    // is above 0.
    if (quiz_.PlayerCount == 1) {
        if (outcome.showsTotals) {
            Panel3D6[1]->setEnabled(true);
            Panel3D6[2]->setEnabled(true);
            Label1[1]->show();
            Label1[2]->show();
        }
        Label1[0]->setText(QString::number(quiz_.EarnedPoints));
        Label1[1]->setText(QString::number(quiz_.TotalPoints));
        if (quiz_.TotalPoints > 0)
            Panel3D15->setFillPercent(quiz_.PercentCorrect);
    }
}

// Undoes the locks Command3_Click set on the frames and menus.
void Form9a::unlockOptions()
{
    if (Z.DiscussionFlag == zelm::BooksOfScripture)
        Frame3D1->setEnabled(true);
    else
        Frame3D4->setEnabled(true);
    for (const char *m : {"mOPl", "mOQ1", "mOQ2", "mON"})
        menus.setEnabled(QString::fromLatin1(m), true);
    EnableOptionFrames(true);
}

// Grades a click or an answer key. The tests run in order: a reveal through box 3, then a refusal
// while Yes and No wait, then a warning when there is no open question, and only then grading.
void Form9a::AnswerChoice(int index)
{
    if (!isLoaded())
        return;
    // In the self-graded mode, box 3 on an unanswered question marks the question answered and
    // reveals it instead of grading it.
    if (index == 3 && quiz_.SelfGradedMode == 1 && quiz_.QuestionAnswered == 0) {
        quiz_.QuestionAnswered = 1;
        Panel3D7_Click();
        return;
    }
    // While Yes and No are shown, answers are ignored without a warning.
    if (quiz_.SelfGradedMode == 1 && Command4[0]->isVisibleTo(Panel3D1))
        return;
    if (quiz_.QuestionAnswered == 1 || quiz_.QuestionShown == 0) {
        WarnClickNext();
        return;
    }
    if (index < 0 || index > 3)
        return;
    // Next is re-enabled before grading, so the window is ready for the next question whatever the
    // answer was.
    Command3->setEnabled(true);
    menus.setEnabled(QStringLiteral("mONext"), true);
    FocusStartButton();
    if (quiz_.PlayerCount >= 2) {
        Frame3D6->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOPlO"), true);
    }

    const questions::ScriptureQuiz::Outcome outcome = quiz_.answer(index);
    if (outcome.right) {
        Z.AnswerSoundFlag = 1;
        paintBox(index, rt::QBColor(1), rt::QBColor(15), false);
        Panel3D5->setForeColor(rt::QBColor(1));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
        if (quiz_.PlayerCount >= 2)
            setPlayerLabel(outcome.answeringPlayer);
    } else {
        Z.AnswerSoundFlag = 0;
        // A wrong answer underlines the correct box in the right answer's colors and paints the
        // chosen box in the wrong answer's colors. The message adds the correct answer on a new
        // line.
        SetNoDropPointer();
        paintBox(quiz_.current.correctBox, rt::QBColor(1), rt::QBColor(15), true);
        paintBox(index, rt::QBColor(4), rt::QBColor(7), false);
        Panel3D5->setForeColor(rt::QBColor(4));
        Panel3D5->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + quiz_.current.correctAnswer);
    }
    if (outcome.turnPassed)
        markTurn();
    showScores(outcome);
    if (quiz_.PlayerCount >= 2)
        setPlayerLabel(quiz_.CurrentPlayer);
    unlockOptions();

    // AnswerSoundFlag, set above, tells the sound which answer it follows.
    questions::playAnswerSound();
}

// Reveals the answer of a self-graded question. If Start is enabled, no question is open and the
// player is told to click Next. If Yes and No are already shown, the player is asked to pick one.
void Form9a::Panel3D7_Click()
{
    if (!isLoaded())
        return;
    if (Command3->isEnabled()) {
        WarnClickNext();
        return;
    }
    if (Command4[0]->isVisibleTo(Panel3D1)) {
        WarnSelectYesNo();
        return;
    }
    if (quiz_.SelfGradedMode == 1) {
        menus.setVisible(QStringLiteral("mOY"), true);
        menus.setVisible(QStringLiteral("mONo"), true);
    }
    // The answer panel shows the correct answer along with the question "Was Your Answer
    // Correct?". The focus goes to Yes.
    Panel3D7->setCaption(questions::revealedAnswer(quiz_.current.correctAnswer, QStringLiteral("Was Your Answer Correct?")));
    Command4[0]->show();
    Command4[1]->show();
    Command3->hide();
    Command4[0]->setFocus();
}

// Yes is index 0 and No index 1. judge refuses a question already judged, and then nothing below
// runs.
void Form9a::Command4_Click(int index)
{
    if (!isLoaded())
        return;
    if (quiz_.SelfGradedMode == 1) {
        menus.setVisible(QStringLiteral("mOY"), false);
        menus.setVisible(QStringLiteral("mONo"), false);
    }
    questions::ScriptureQuiz::Outcome outcome;
    if (!quiz_.judge(index == 0, &outcome))
        return;
    // Which label changes depends on the turn rule. With next player (option 1), a right answer
    // updates the player who answered. With until a wrong answer (option 0), the label of whoever
    // holds the turn afterwards is updated.
    if (outcome.right && quiz_.PlayerCount >= 2 && quiz_.PlayerOption == 1)
        setPlayerLabel(outcome.answeringPlayer);
    if (outcome.turnPassed)
        markTurn();
    showScores(outcome);
    if (quiz_.PlayerCount >= 2 && quiz_.PlayerOption == 0)
        setPlayerLabel(quiz_.CurrentPlayer);
    // The Yes and No buttons give way to Start again, and the answer panel keeps the revealed
    // answer without the question.
    Command4[0]->hide();
    Command4[1]->hide();
    Panel3D7->setCaption(questions::revealedAnswer(quiz_.current.correctAnswer));
    unlockOptions();
    Command3->setEnabled(true);
    Command3->show();
    menus.setEnabled(QStringLiteral("mONext"), true);
    // No plays the incorrect sound and Yes the correct one.
    if (index == 1)
        PlayIncorrectSound();
    else
        PlayCorrectSound();
    FocusStartButton();
}

// ---- options ------------------------------------------------------------------------------

void Form9a::UncheckPlayerMenus()
{
    for (int k = 1; k <= 4; ++k)
        menus.setChecked(QStringLiteral("mOPl%1").arg(k), false);
}

void Form9a::UncheckLevelMenus()
{
    for (const char *m : {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"})
        menus.setChecked(QString::fromLatin1(m), false);
}

// The player option frame and its menu are touched only when two or more play. With one player
// they stay as Option3D2_Click left them, disabled.
void Form9a::EnableOptionFrames(bool enabled)
{
    Frame3D2->setEnabled(enabled);
    Frame3D3->setEnabled(enabled);
    if (quiz_.PlayerCount >= 2) {
        Frame3D6->setEnabled(enabled);
        menus.setEnabled(QStringLiteral("mOPlO"), enabled);
    }
}

// A change of players restarts the game. choosePlayers clears every score and gives the turn to
// player 1, and Start is named Start again so that the next click empties the bar.
void Form9a::Option3D2_Click(int index)
{
    if (!isLoaded())
        return;
    UncheckPlayerMenus();
    Panel3D6[0]->setEnabled(true);
    Panel3D15->hide();
    Panel3D15->setFillPercent(0);
    Command3->setText(QStringLiteral("&Start"));
    quiz_.choosePlayers(index);
    const bool several = quiz_.PlayerCount >= 2;
    Frame3D6->setEnabled(several);
    menus.setEnabled(QStringLiteral("mOPlO"), several);
    Option3D6[0]->setEnabled(several);
    Option3D6[1]->setEnabled(several);
    // All four panels are shown and renamed back to players with empty scores. Only player 1's
    // panel stays enabled, and the switch below hides the panels of players who are not playing.
    for (int i = 0; i < 4; ++i) {
        Panel3D6[i]->show();
        if (i > 0)
            Panel3D6[i]->setEnabled(false);
        Panel3D6[i]->setCaption(QStringLiteral("Player ") + QString::number(i + 1));
        Label1[i]->show();
        Label1[i]->setText(QString());
    }
    // qBound keeps an index outside 0 to 3 from reaching past the array.
    controls::setForeColor(Option3D2[qBound(0, index, 3)], rt::QBColor(0));
    switch (quiz_.PlayerCount) {
    // One player keeps three panels enabled as Points Earned, Total Points and Percentage, shows
    // the bar, and hides the fourth panel.
    case 1:
        menus.setChecked(QStringLiteral("mOPl1"), true);
        Panel3D6[1]->setEnabled(true);
        Panel3D6[2]->setEnabled(true);
        Panel3D15->show();
        Panel3D6[3]->hide();
        Label1[3]->hide();
        Panel3D6[0]->setCaption(QStringLiteral("Points Earned"));
        Panel3D6[1]->setCaption(QStringLiteral("Total Points"));
        Panel3D6[2]->setCaption(QStringLiteral("Percentage"));
        break;
    case 2:
        menus.setChecked(QStringLiteral("mOPl2"), true);
        Panel3D6[2]->hide();
        Panel3D6[3]->hide();
        Label1[2]->hide();
        Label1[3]->hide();
        break;
    case 3:
        menus.setChecked(QStringLiteral("mOPl3"), true);
        Panel3D6[3]->hide();
        Label1[3]->hide();
        break;
    default:
        menus.setChecked(QStringLiteral("mOPl4"), true);
        break;
    }
}

void Form9a::Option3D6_Click(int index)
{
    if (!isLoaded())
        return;
    // Any index other than 1 counts as until a wrong answer, both for the colored option and for
    // the menu checks.
    quiz_.chooseTurnRule(index);
    controls::setForeColor(Option3D6[index == 1 ? 1 : 0], rt::QBColor(0));
    FocusStartButton();
    menus.setChecked(QStringLiteral("mOPlON"), index == 1);
    menus.setChecked(QStringLiteral("mOPlOU"), index != 1);
}

void Form9a::Option3D3_Click(int index)
{
    if (!isLoaded())
        return;
    // setSelfGraded withdraws the question on show. The question label is hidden and the
    // placeholder is put back, so an old question is not left behind on screen.
    quiz_.setSelfGraded(index);
    questions::showDifficulty(menus, Panel3D4, index == 1, controls::backColor(Frame1));
    controls::setForeColor(Option3D3[index == 1 ? 1 : 0], rt::QBColor(0));
    // The answer panel takes clicks only in the self-graded mode, where it carries the reveal
    // prompt.
    Panel3D7->setEnabled(index == 1);
    if (index == 1)
        Panel3D7->setCaption(QStringLiteral("After Question is Displayed in Panel Above") + CR + questions::RevealPrompt);
    Label2->hide();
    Panel3D3->setCaption(questions::QuestionsPlaceholder);
}

void Form9a::Option3D1_Click(int index)
{
    if (!isLoaded())
        return;
    UncheckLevelMenus();
    quiz_.setLevel(index);
    const char *const items[5] = {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
    // An index outside 0 to 4 leaves every level menu item unchecked.
    if (index >= 0 && index < 5)
        menus.setChecked(QString::fromLatin1(items[index]), true);
}

// Back to one player, multiple choice and until a wrong answer, with every level and points value
// cleared. The labels for Total Points, Percentage and the fourth player are hidden after the
// player choice showed them, so the totals appear only once showScores asks for them.
void Form9a::ResetPlayers()
{
    quiz_.ComputerGeneratedLevel = 0;
    quiz_.StandardWorksBook = 0;
    quiz_.QuestionPoints = 0;
    selectOption(2, 0);
    for (int i = 1; i < 4; ++i)
        Label1[i]->hide();
    selectOption(3, 0);
    selectOption(6, 0);
    quiz_.QuestionShown = 0;
}

// ---- discussion scriptures ----------------------------------------------------------------

bool Form9a::drawDiscussionScripture()
{
    // The count of scriptures across every discussion sets how many picks are allowed before the
    // draw gives up.
    int total = 0;
    for (int d = 1; d <= questions::DiscussionCount; ++d)
        total += discussions_.bank().questionCount(d);
    // A scripture the self-graded review cannot ask is passed over; every one of them at most
    // twice before the draw gives up.
    const int draws = 2 * total + 8;
    const forms::Life life(*this);
    for (int n = 0; n < draws; ++n) {
        // Each attempt sets the 20 point level, its caption and the player again, and keeps the
        // book on the discussion book.
        quiz_.QuestionLevel = 2;
        quiz_.LevelText = questions::levelCaption(quiz_.QuestionLevel);
        quiz_.QuestionPoints = 20;
        Panel3D5->setForeColor(rt::QBColor(0));
        if (quiz_.PlayerCount <= 1)
            Panel3D5->setCaption(quiz_.LevelText);
        else
            Panel3D5->setCaption(QString(11, QLatin1Char(' ')) + quiz_.LevelText + QString(11, QLatin1Char(' '))
                                 + QStringLiteral("For Player ") + QString::number(quiz_.CurrentPlayer));
        Z.ScriptureBook = zelm::DiscussionBook;
        quiz_.StandardWorksBook = 0;
        // The "Discussion Scriptures" header is written once per load. DiscussionHeaderShown is
        // cleared by the load and by ResetFormState.
        if (DiscussionHeaderShown == 0) {
            Panel3D2->setCaption(QStringLiteral("Discussion Scriptures"));
            DiscussionHeaderShown = 1;
        }
        const questions::DiscussionScriptures::Pick pick = discussions_.pick(svc::random());
        // A failed pick, or a window closed during the pick, ends the draw at once.
        if (!life.stillAlive() || !pick.ok)
            return false;
        quiz_.setDiscussionQuestion(pick.record, svc::random());
        // A question the self-graded mode refuses sends the loop to another pick. In the review
        // the accepted question's reference goes straight into the answer panel.
        if (quiz_.DisplayCode != questions::RefusedCode) {
            if (Z.ReviewMode == zelm::Reviewing)
                Panel3D7->setCaption(quiz_.current.correctAnswer);
            return true;
        }
    }
    return false;
}

void Form9a::applyDiscussionReviewLayout()
{
    // The review disables its own toolbar button and the sound one, and enables the discussion
    // activity's button.
    Toolbar1->setButtonEnabled(app::button::DiscussionScripturesActivity, true);
    Toolbar1->setButtonEnabled(app::button::DiscussionScripturesReview, false);
    Toolbar1->setButtonEnabled(app::button::SoundInformation, false);
    Toolbar2->setButtonEnabled(2, false);
    const QString icon = files::ProgramFolder::resolve(QStringLiteral("43.ico"));
    if (!icon.isEmpty())
        setWindowIcon(controls::sharedIcon(icon));
    menus.setVisible(QStringLiteral("mOAll"), false);
    HideQuizMenus();
    discussions_.ScripturePosition = 0;
    // The review runs self-graded, so the reference can show in the answer panel instead of the
    // answer boxes.
    selectOption(3, 1);
    for (QWidget *w : {static_cast<QWidget *>(Panel3D5.data()), static_cast<QWidget *>(Panel3D10.data()),
                       static_cast<QWidget *>(Panel3D11.data()), static_cast<QWidget *>(Panel3D12.data()),
                       static_cast<QWidget *>(Option3D4[6].data()), static_cast<QWidget *>(Frame3D2.data()),
                       static_cast<QWidget *>(Frame3D3.data())})
        w->hide();
    // The principle options are filled from principle 0. The panels are switched only once the
    // window is loaded.
    discussions_.PrincipleIndex = 0;
    SetPrincipleOptions();
    if (!isLoaded())
        return;
    for (auto &p : Panel3D6)
        p->hide();
    Panel3D14->show();
}

void Form9a::HideQuizMenus()
{
    // The player, player option, mO2 and difficulty menus are hidden for the review.
    for (const char *m : {"mOPl", "mOPlO", "mO2", "mOQ1"})
        menus.setVisible(QString::fromLatin1(m), false);
}

void Form9a::UncheckDiscussionMenus()
{
    for (int k = 1; k <= 6; ++k)
        menus.setChecked(QStringLiteral("mON%1").arg(k), false);
    menus.setChecked(QStringLiteral("mOAll"), false);
}

void Form9a::Option3D4_Click(int index)
{
    if (!isLoaded())
        return;
    // The discussion choice is handled by discussions_, which answers back through the binding.
    discussions_.chooseDiscussion(index);
}

void Form9a::Option3D5_Click(int index)
{
    if (!isLoaded())
        return;
    discussions_.choosePrinciple(index);
}

void Form9a::SetPrincipleOptions()
{
    if (isLoaded())
        discussions_.fillPrincipleOptions();
}

void Form9a::ShowDiscussionPlaceholders()
{
    if (isLoaded())
        discussions_.showPlaceholders();
}

// The binding is how discussions_ reaches the window's menus, options and panels, all through w_.
void Form9a::DiscussionBinding::uncheckAllDiscussionMenus() { w_->UncheckDiscussionMenus(); }

void Form9a::DiscussionBinding::checkDiscussionMenu(int k)
{
    // k 0 to 5 checks mON1 to mON6 and any larger k checks mOAll. For example, k = 2 checks mON3
    // and k = 6 checks mOAll.
    w_->menus.setChecked(k < 6 ? QStringLiteral("mON%1").arg(k + 1) : QStringLiteral("mOAll"), true);
}

void Form9a::DiscussionBinding::selectDiscussionOption(int k) { w_->selectOption(4, k); }

void Form9a::DiscussionBinding::focusDiscussionOption(int k)
{
    // The discussion options are indexes 0 to 6. Any other index, or a missing option, is ignored.
    if (k < 0 || k > 6 || !w_->Option3D4[k])
        return;
    // The focus moves only when the window and that option are both visible.
    if (w_->isVisible() && w_->Option3D4[k]->isVisible())
        w_->Option3D4[k]->setFocus();
}

void Form9a::DiscussionBinding::showPrincipleOptions(const std::array<QString, questions::PrincipleSlots> &titles,
                                                     int marked)
{
    // The marked principle is drawn in color 0 and the rest in color 15. A slot whose title is
    // empty is hidden.
    for (int i = 0; i < questions::PrincipleSlots; ++i) {
        OptionButton *o = w_->Option3D5[i];
        if (!o)
            continue;
        o->setText(titles[i]);
        controls::setForeColor(o, rt::QBColor(i == marked ? 0 : 15));
        o->setVisible(!titles[i].isEmpty());
    }
}

void Form9a::DiscussionBinding::selectPrincipleOption(int p) { w_->selectOption(5, p); }

void Form9a::DiscussionBinding::paintPlaceholders()
{
    // The placeholders are painted only while the window is loaded.
    if (!w_->isLoaded())
        return;
    for (auto &box : w_->Panel3D4)
        box->setCaption(QString());
    w_->Panel3D2->setCaption(QStringLiteral("DISCUSSION NUMBER AND PRINCIPLE"));
    w_->Label2->hide();
    w_->Panel3D3->setCaption(QStringLiteral("Scripture Will Be Displayed In This Panel"));
    w_->Panel3D7->setCaption(QStringLiteral("Appropriate Scripture Reference Will Be Displayed Here"));
}

void Form9a::DiscussionBinding::showHeader(const QString &text)
{
    Panel3D *header = w_->Panel3D2;
    if (!header)
        return;
    header->setCaption(text);
}

// Only the discussion quiz shows the notice; the review starts the cycle over without it.
void Form9a::DiscussionBinding::allShown(int discussion)
{
    // The review starts a discussion over without a word.
    if (Z.DiscussionFlag == zelm::DiscussionScriptures && Z.ReviewMode > zelm::NoReview)
        return;
    ShowAllShownNotice(questions::discussionAllShownKind(discussion));
}

// Before the window is shown there is nothing to repaint, so the yield only reports whether the
// window is loaded. Otherwise it yields and reports whether the window survived.
bool Form9a::DiscussionBinding::yield()
{
    // Nothing to repaint before the window is shown.
    if (!w_->isVisible())
        return w_->isLoaded();
    return forms::yieldStillAlive(*w_);
}
