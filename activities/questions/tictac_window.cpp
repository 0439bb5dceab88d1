// The quiz tic-tac-toe window: its controls, load, the board's squares and turn panel, Start,
// answering by box, key or the players' own judgement, the option groups with their menus and
// locks, and unload. Both profiles share all of it.
#include "activities/questions/tictac_window.h"

#include "activities/questions/answer_panels.h"
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "activities/questions/scripture_quiz.h"
#include "app/zelmact.h"
#include "platform/controls/code_clicks.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include <QLabel>
#include <QStyle>

using controls::Bevel;
using controls::CommandButton;
using controls::Frame3D;
using controls::OptionButton;
using controls::Panel3D;
using controls::indexedName;
using questions::Mark;
using questions::QuestionsPlaceholder;
using questions::RevealPrompt;
using questions::SquareLight;
using questions::TicTacBoard;

namespace {

using rt::CR;
// Captions the nine squares show before the first game, in the same order as the squares: index i
// is row i / 3 and column i % 3. The top and bottom rows carry words, and the middle row stays
// blank. showSquare leaves them in place until the board has begun.
const char *const SquareDesignText[9] = {"QUESTION", "TOPICS", "WILL", "", "", "", "APPEAR", "IN THESE", "PANELS"};
// Menu command names for the level items. Entry k belongs to Option3D1[k], so createCommands and
// Option3D1_Click can turn an option index into its menu item and back.
const char *const LevelItems[5] = {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};

// The board panel's place in the activity panel, in twips.
constexpr double BoardLeft = 150;
constexpr double BoardTop = 93;
// The board's width and height serve as its design size and as its placed size. Every child of the
// board is therefore placed in the board's own twips.
constexpr double BoardWidth = 9690;
constexpr double BoardHeight = 7144;

// Square columns and rows on the board panel, in twips.
constexpr double SquareLeft[3] = {2010, 3855, 5700};
// Square i is placed at SquareLeft[i % 3] and SquareTop[i / 3]. For example, square 5 goes to
// column 2 and row 1, which is 5700 and 1346.
constexpr double SquareTop[3] = {197, 1346, 2500};

} // namespace

// Built once on the first call and returned by reference, so every window that takes this profile
// shares one object. The topic captions run from topic 1 to topic 5, and the last one is the
// "computer chooses" topic.
const TicTacToeProfile &gospelTicTacToeProfile()
{
    static const TicTacToeProfile p{&TicTacFrm::windowRow,
                                    {"New Testament", "Old Testament", "Book of Mormon", "Church History", "Computer Chooses"},
                                    questions::gospelTicTacBank,
                                    13.5,
                                    true};
    return p;
}

const TicTacToeProfile &knowledgeTicTacToeProfile()
{
    // The captions in this profile use \r to break a topic across lines inside a square. The
    // gospel profile's captions have no breaks.
    static const TicTacToeProfile p{&Form9::windowRow,
                                    {"Bible\rQuestions", "TV-Show Biz Questions", "History\rQuestions", "Anything\rGoes",
                                     "Computer\rChooses"},
                                    questions::knowledgeTicTacBank,
                                    12,
                                    false};
    return p;
}

// The banks are only built here; nothing is read from them until loadBanks. Bank slot t holds
// topic t + 1.
TicTacToeWindow::TicTacToeWindow(const TicTacToeProfile &profile)
    : frame::ActivityWindow(profile.row()), profile_(profile)
{
    for (int t = 0; t < 4; ++t)
        banks_[t] = questions::QuestionBank(profile_.bank(t + 1));
    createCommands();
}

// Topic 0 (a square not yet dealt) or any value outside 1 to 5 gives an empty caption. Topic 3,
// for example, reads profile_.topics[2].
QString TicTacToeWindow::topicText(int topic) const
{
    if (topic < 1 || topic > questions::TicTacTopics)
        return QString();
    return QString::fromLatin1(profile_.topics[topic - 1]);
}

// ---- controls -----------------------------------------------------------------------------

void TicTacToeWindow::createContent(QFrame *panel)
{
    SSPanel5 = panel;
    panel->setObjectName(QStringLiteral("SSPanel5"));
    controls::setFontSize(panel, 8.25, true);
    // The activity panel's design size; the elastic resize scales the board and everything on it
    // from these twips.
    controls::setDesignTwips(panel, QSizeF(9990, 7350));

    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), panel);
    controls::setDesignTwips(Panel3D1, QSizeF(BoardWidth, BoardHeight));
    controls::placeTwips(Panel3D1, BoardLeft, BoardTop, BoardWidth, BoardHeight);
    controls::setFontSize(Panel3D1, 8.25, true);

    for (int i = 0; i < 9; ++i) {
        // Each square lambda captures its own index, so SSPanel1_Click learns which square was
        // clicked.
        SSPanel1[i] = new Panel3D(indexedName("SSPanel1", i), Panel3D1);
        controls::placeTwips(SSPanel1[i], SquareLeft[i % 3], SquareTop[i / 3], 1800, 1089);
        controls::setFontSize(SSPanel1[i], 12, true);
        SSPanel1[i]->setWordWrap(true);
        SSPanel1[i]->setCaption(QString::fromLatin1(SquareDesignText[i]));
        connect(SSPanel1[i], &Panel3D::clicked, this, [this, i] { SSPanel1_Click(i); });
    }

    SSPanel2 = new Panel3D(QStringLiteral("SSPanel2"), Panel3D1);
    controls::placeTwips(SSPanel2, 7660, 104, 1900, 1396);
    controls::setFontSize(SSPanel2, 12, true);
    SSPanel2->setWordWrap(true);

    // The wins panel keeps its caption at the top so the three columns fit below it. The columns
    // start 595 twips apart: X at 60, O at 655 and Cat at 1250.
    SSPanel3 = new Panel3D(QStringLiteral("SSPanel3"), Panel3D1, Qt::AlignTop | Qt::AlignHCenter);
    controls::setDesignTwips(SSPanel3, QSizeF(1900, 1260));
    controls::placeTwips(SSPanel3, 7660, 1553, 1900, 1260);
    controls::setFontSize(SSPanel3, 12, true);
    SSPanel3->setCaption(QStringLiteral("Wins"));
    const char *const heads[3] = {"X", "O", "Cat"};
    for (int k = 0; k < 3; ++k) {
        Label3[k] = new QLabel(QString::fromLatin1(heads[k]), SSPanel3);
        Label3[k]->setObjectName(indexedName("Label3", k));
        Label3[k]->setAlignment(Qt::AlignCenter);
        controls::placeTwips(Label3[k], 60 + k * 595, 390, 585, 330);
        // The counts are plain text and read "0" until showScores writes the board's tallies.
        // Column k matches the order X, O, Cat that showScores uses.
        Label1[k] = new QLabel(QStringLiteral("0"), SSPanel3);
        Label1[k]->setObjectName(indexedName("Label1", k));
        Label1[k]->setTextFormat(Qt::PlainText);
        Label1[k]->setAlignment(Qt::AlignCenter);
        controls::placeTwips(Label1[k], 60 + k * 595, 780, 585, 330);
        controls::setFontSize(Label3[k], 12, true);
        controls::setFontSize(Label1[k], 12, true);
    }

    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), Panel3D1);
    controls::placeTwips(Panel3D5, 115, 104, 1815, 3523);
    controls::setFontSize(Panel3D5, 12, true);
    Panel3D5->setWordWrap(true);
    // A right answer with a long word is written smaller rather than cut off.
    Panel3D5->setShrinksToFit(true);
    Panel3D5->setCaption(QStringLiteral("Additional Information Displayed Here"));

    // Start begins a game; Exit leaves the window and also serves as the cancel button. While a
    // question waits, formKeyDown reads answer keys only when Exit holds the focus.
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("&Start"), Panel3D1);
    controls::placeTwips(Command2, 7760, 2858, 730, 715);
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), Panel3D1);
    controls::placeTwips(Command1, 8690, 2858, 730, 715);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    setCancelButton(Command1);

    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), Panel3D1);
    controls::setDesignTwips(Panel3D3, QSizeF(8970, 1087));
    controls::placeTwips(Panel3D3, 345, 3650, 8970, 1087);
    controls::setFontSize(Panel3D3, 12, true);
    Panel3D3->setWordWrap(true);
    // A question of many words is shown a step smaller until all its lines fit the panel.
    Panel3D3->setShrinksToFit(true);
    Label2 = questions::createQuestionLabel(Panel3D3, 12);

    Panel3D7 = new Panel3D(QStringLiteral("Panel3D7"), Panel3D1);
    controls::placeTwips(Panel3D7, 345, 4721, 8970, 1646);
    // The reveal panel's point size comes from the profile. It stays disabled until
    // Option3D3_Click chooses the self-graded difficulty.
    controls::setFontSize(Panel3D7, profile_.revealPoints, true);
    Panel3D7->setWordWrap(true);
    Panel3D7->setEnabled(false);
    connect(Panel3D7, &Panel3D::clicked, this, [this] { Panel3D7_Click(); });

    const char *const verdicts[2] = {"&Yes", "&No"};
    for (int k = 0; k < 2; ++k) {
        // Yes is index 0 and No is index 1, and Command4_Click treats only index 0 as a right
        // answer. Both buttons stay hidden until Panel3D7_Click reveals an answer.
        Command4[k] = new CommandButton(indexedName("Command4", k), QString::fromLatin1(verdicts[k]), Panel3D1);
        controls::placeTwips(Command4[k], k == 0 ? 7680 : 8340, 5250, 540, 539);
        Command4[k]->hide();
        connect(Command4[k], &QPushButton::clicked, this, [this, k] { Command4_Click(k); });
    }

    // Question difficulty, level and topics: three holders from the question panel's left edge to
    // its right edge. Each takes the room its captions need in this desktop's face, which is wider
    // than the design's: the level frame more than its designed share, the other two less.
    Panel3D12 = new Panel3D(QStringLiteral("Panel3D12"), Panel3D1);
    controls::setDesignTwips(Panel3D12, QSizeF(2520, 756));
    // The three holders overlap their neighbours by 15 twips: 345 + 2520 = 2865 against 2850, and
    // 2850 + 3900 = 6750 against 6735. The last one ends at 6735 + 2580 = 9315, the same right
    // edge as the question panel (345 + 8970).
    controls::placeTwips(Panel3D12, 345, 6347, 2520, 756);
    Frame3D3 = new Frame3D(QStringLiteral("Frame3D3"), QStringLiteral("&Question Difficulty"), Panel3D12);
    controls::setDesignTwips(Frame3D3, QSizeF(2430, 710));
    controls::placeTwips(Frame3D3, 45, 15, 2430, 710);
    const char *const difficulties[2] = {"Multiple Choice", "None"};
    for (int k = 0; k < 2; ++k) {
        // Index 0 is multiple choice with answer boxes. Index 1 is the self-graded mode, where
        // players judge themselves through the reveal panel.
        Option3D3[k] = new OptionButton(indexedName("Option3D3", k), QString::fromLatin1(difficulties[k]), Frame3D3);
        controls::placeTwips(Option3D3[k], k == 0 ? 60 : 1665, 330, k == 0 ? 1605 : 735, 300);
        connect(Option3D3[k], &OptionButton::clicked, this, [this, k] { Option3D3_Click(k); });
    }
    Panel3D13 = new Panel3D(QStringLiteral("Panel3D13"), Panel3D1);
    controls::setDesignTwips(Panel3D13, QSizeF(3900, 756));
    controls::placeTwips(Panel3D13, 2850, 6347, 3900, 756);
    Frame3D1 = new Frame3D(QStringLiteral("Frame3D1"), QStringLiteral("Question &Level"), Panel3D13);
    controls::setDesignTwips(Frame3D1, QSizeF(3810, 710));
    controls::placeTwips(Frame3D1, 45, 15, 3810, 710);
    const char *const levels[5] = {"1", "2", "3", "4", "Computer Selects"};
    // Each number stands clearly nearer its own circle than the next one; the first number stands
    // further from its circle than the others in this desktop's face.
    const double levelLeft[5] = {60, 630, 1155, 1680, 2220};
    for (int k = 0; k < 5; ++k) {
        Option3D1[k] = new OptionButton(indexedName("Option3D1", k), QString::fromLatin1(levels[k]), Frame3D1);
        // The four number options are 510 twips wide; "Computer Selects" takes 1560.
        controls::placeTwips(Option3D1[k], levelLeft[k], 330, k < 4 ? 510 : 1560, 300);
        connect(Option3D1[k], &OptionButton::clicked, this, [this, k] { Option3D1_Click(k); });
    }
    SSPanel4 = new Panel3D(QStringLiteral("SSPanel4"), Panel3D1);
    controls::setDesignTwips(SSPanel4, QSizeF(2580, 756));
    controls::placeTwips(SSPanel4, 6735, 6347, 2580, 756);
    SSFrame1 = new Frame3D(QStringLiteral("SSFrame1"), QStringLiteral("Question &Topics"), SSPanel4);
    controls::setDesignTwips(SSFrame1, QSizeF(2490, 710));
    controls::placeTwips(SSFrame1, 45, 15, 2490, 710);
    const char *const dealing[2] = {"Once", "Between Players"};
    for (int k = 0; k < 2; ++k) {
        Option3D2[k] = new OptionButton(indexedName("Option3D2", k), QString::fromLatin1(dealing[k]), SSFrame1);
        controls::placeTwips(Option3D2[k], k == 0 ? 60 : 900, 330, k == 0 ? 810 : 1560, 300);
        connect(Option3D2[k], &OptionButton::clicked, this, [this, k] { Option3D2_Click(k); });
    }
    for (Panel3D *p : {Panel3D12.data(), Panel3D13.data(), SSPanel4.data()})
        controls::setFontSize(p, 8.25, true);
    for (Frame3D *f : {Frame3D1.data(), Frame3D3.data(), SSFrame1.data()})
        controls::setFontSize(f, 8.25, false);
    // Runs after all three groups exist, so every option under the board starts at the same small
    // face before fitOptionCaptions shrinks them further.
    for (OptionButton *o : Panel3D1->findChildren<OptionButton *>())
        controls::setFontSize(o, 8.25, false);

    // The answer boxes lie over the reveal panel; the activation places them.
    for (int i = 0; i < 4; ++i) {
        // The boxes are children of the activity panel, not the board, so they can lie over the
        // board's reveal panel. activateContent raises them above it.
        Panel3D4[i] = new Panel3D(indexedName("Panel3D4", i), panel);
        controls::placeTwips(Panel3D4[i], 0, 0, BoxWidth, BoxHeight);
        controls::setFontSize(Panel3D4[i], 12, true);
        Panel3D4[i]->setWordWrap(true);
        Panel3D4[i]->setCaption(questions::answerBoxDesignText(i));
        connect(Panel3D4[i], &Panel3D::clicked, this, [this, i] { Panel3D4_Click(i); });
    }

    // Frame1 is never shown. It holds the window's inner colour, and the rest of the window reads
    // that colour back from it for plain squares, boxes and panels.
    Frame1 = new Frame3D(QStringLiteral("Frame1"), QString(), Panel3D1);
    controls::placeTwips(Frame1, 30, 171, 195, 264);
    Frame1->hide();
    controls::setBackColor(Frame1, defaultColor());
}

// The argument is not used; both colour panels are returned whatever it holds.
QList<QWidget *> TicTacToeWindow::colorPanels(int) const { return {SSPanel5.data(), Panel3D1.data()}; }

QAbstractButton *TicTacToeWindow::startButton() const { return Command2.data(); }

// ---- menu commands ------------------------------------------------------------------------

void TicTacToeWindow::createCommands()
{
    // Each menu item leads to the same index its option button or command button would use, so
    // menu and mouse reach one handler.
    setCommand(QStringLiteral("mOQ1M"), [this] { questions::chooseAgain(Option3D3, 0); });
    setCommand(QStringLiteral("mOQ1N"), [this] { questions::chooseAgain(Option3D3, 1); });
    for (int k = 0; k < 5; ++k)
        setCommand(QString::fromLatin1(LevelItems[k]), [this, k] { questions::chooseAgain(Option3D1, k); });
    setCommand(QStringLiteral("mOTO"), [this] { questions::chooseAgain(Option3D2, 0); });
    setCommand(QStringLiteral("mOTB"), [this] { questions::chooseAgain(Option3D2, 1); });
    setCommand(QStringLiteral("mOS"), [this] { Command2_Click(); });
    setCommand(QStringLiteral("mOY"), [this] { Command4_Click(0); });
    setCommand(QStringLiteral("mONo"), [this] { Command4_Click(1); });
}

// ---- load, activation, keys, unload -------------------------------------------------------

void TicTacToeWindow::readAhead()
{
    // Reads the four topic files in topic order. It builds no bank; loadBanks does that.
    for (int topic = 1; topic <= 4; ++topic)
        questions::readQuestionFile(profile_.bank(topic));
}

bool TicTacToeWindow::loadBanks()
{
    // Topic order 1 to 4; a file that cannot be read whole stops the window.
    for (int t = 0; t < 4; ++t) {
        // Each bank is rebuilt before it loads. The loop stops at the first file that does not
        // read Ok, which leaves the later banks unloaded, and the false result is passed on to
        // endQuizLoad.
        banks_[t] = questions::QuestionBank(profile_.bank(t + 1));
        if (banks_[t].load() != questions::ReadStatus::Ok)
            return false;
    }
    return true;
}

void TicTacToeWindow::loadContent()
{
    Z.ScriptureBook = zelm::StandardWorks;
    // ResetFormState must come before loadBanks, because it puts fresh, unloaded banks in banks_;
    // called afterwards, it would throw the loaded questions away.
    ResetFormState();
    svc::random().reseed();
    const bool loaded = loadBanks();
    for (auto &bank : banks_)
        bank.resetUsedCounts();
    // A new window starts at level 1, the first dealing option and, through ResetQuestionOptions,
    // multiple choice. Unload sets the book back to 0.
    QuestionLevel = 1;
    questions::chooseAgain(Option3D1, 0);
    questions::chooseAgain(Option3D2, 0);
    const rt::ColorNum inner = controls::backColor(Frame1);
    for (auto &box : Panel3D4)
        controls::setBackColor(box, inner);
    ResetQuestionOptions();
    menus.setVisible(QStringLiteral("mOI"), false);
    menus.setEnabled(QStringLiteral("mOC"), true);
    for (QWidget *w : {static_cast<QWidget *>(SSPanel2.data()), static_cast<QWidget *>(SSPanel3.data()),
                       static_cast<QWidget *>(SSPanel4.data()), static_cast<QWidget *>(Panel3D3.data()),
                       static_cast<QWidget *>(Panel3D5.data()), static_cast<QWidget *>(Panel3D7.data()),
                       static_cast<QWidget *>(Panel3D12.data()), static_cast<QWidget *>(Panel3D13.data())})
        controls::setBackColor(w, inner);
    for (auto &square : SSPanel1)
        controls::setBackColor(square, inner);
    // The board was just reset, so the three counts show 0.
    showScores();
    questions::endQuizLoad(loaded);
}

void TicTacToeWindow::activateContent()
{
    // Activation can come before createContent has built the board or the boxes; then there is
    // nothing to place.
    if (!Panel3D1 || !Panel3D4[0])
        return;
    // The answer boxes two by two from the board panel's size, neighbours overlapping by 15
    // twips; kept in design twips, so that they follow the elastic resize.
    const QRectF board = controls::placedTwips(Panel3D1);
    // At the design size of 7144 by 9690 twips, the first box sits at top 4893.6 and left 678.3.
    // Box i takes column i % 2 and row i / 2, stepped by the box size less 15.
    const double top = board.height() * 0.685;
    const double left = board.width() * 0.07;
    for (int i = 0; i < 4; ++i)
        controls::placeTwips(Panel3D4[i], left + (i % 2) * (BoxWidth - 15), top + (i / 2) * (BoxHeight - 15), BoxWidth,
                             BoxHeight);
    for (auto &b : Command4) {
        const QRectF place = controls::placedTwips(b);
        // Only the vertical place of Yes and No follows the board. At the design height, 7144 ×
        // 0.735 ≈ 5251, which is their designed top.
        controls::placeTwips(b, place.x(), board.height() * 0.735, place.width(), place.height());
    }
    for (auto &box : Panel3D4)
        box->raise();
}

void TicTacToeWindow::afterElasticResize() { fitOptionCaptions(); }

void TicTacToeWindow::fitOptionCaptions()
{
    // Where the places of the options under the board are short of their captions in the size
    // the layout gave them (at the smaller display), all of them are shown a quarter point
    // smaller at a time, alike, until each caption fits its place and keeps further from the next
    // option's mark than from its own.
    const QList<QList<OptionButton *>> groups = {
        {Option3D3[0], Option3D3[1]},
        {Option3D1[0], Option3D1[1], Option3D1[2], Option3D1[3], Option3D1[4]},
        {Option3D2[0], Option3D2[1]}};
    // If any option is missing, nothing is measured or changed.
    for (const auto &group : groups)
        if (group.contains(nullptr))
            return;
    {
        // Each in its designed place, none grown for its caption.
        controls::CaptionRoomLater designed;
        // Inside this block each option goes back to its scaled design place, so the measuring
        // below uses the layout's widths and not widths already grown for a caption.
        for (const auto &group : groups)
            for (OptionButton *o : group)
                controls::placeScaled(o);
    }
    OptionButton *first = groups.first().first();
    // The radio mark's width and the gap to its caption are taken from the first option's style
    // and used for every option.
    const int mark = first->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, first);
    const int spacing = first->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, first);
    const auto fits = [&](const QFont &font) {
        const QFontMetrics metrics(font);
        for (const auto &group : groups) {
            for (int i = 0; i < group.size(); ++i) {
                // An option with another one to its right needs spacing + 2 pixels past its
                // caption, so the text stays nearer its own mark. The last option in a group needs
                // 1.
                const int clear = i + 1 < group.size() ? spacing + 2 : 1;
                // For example, mark 13 + spacing 4 + text 60 + clear 6 = 83 pixels does not fit an
                // option 80 pixels wide, and the whole font steps down.
                if (mark + spacing + metrics.horizontalAdvance(group.at(i)->text()) + clear > group.at(i)->width())
                    return false;
            }
        }
        return true;
    };
    QFont font = first->font();
    // The font drops a quarter point at a time (8.25, 8.0, 7.75 and so on) and never below
    // MinOptionPoints. The loop stops when every caption fits or the floor is reached. All options
    // get the one result, so they stay alike.
    while (!fits(font) && font.pointSizeF() > MinOptionPoints)
        font.setPointSizeF(std::max(MinOptionPoints, font.pointSizeF() - 0.25));
    for (const auto &group : groups)
        for (OptionButton *o : group)
            o->setFont(font);
}

void TicTacToeWindow::formKeyDown(int &key, Qt::KeyboardModifiers mods)
{
    // The base window sees the key first. The answer keys are read only when Exit has the focus
    // and neither Alt nor Meta is held.
    frame::ActivityWindow::formKeyDown(key, mods);
    // The answer keys belong to the Exit button, which holds the focus while a question is shown.
    if (!isLoaded() || !Command1 || focusWidget() != Command1.data() || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return;
    const int box = questions::answerKeyBox(key, SelfGradedMode == 1);
    if (box < 0)
        return;
    // A key that names a box is consumed by setting it to 0 before the box is clicked.
    key = 0;
    Panel3D4_Click(box);
}

void TicTacToeWindow::unloadContent()
{
    // ResetFormState also clears the activity mode and the board, so a window opened later starts
    // with no game and scores at 0.
    ResetFormState();
    questions::clearQuizFlags();
    // The tic-tac-toe windows set the book to the Standard Works while they are open.
    Z.ScriptureBook = 0;
}

void TicTacToeWindow::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    ResetFormState();
}

// Clears every part of the game state: the activity mode, the board with its tallies, all fields
// of the TicTacToeState base, the current question and the four banks, which are rebuilt unloaded.
void TicTacToeWindow::ResetFormState()
{
    Z.ActivityMode = 0;
    board_.reset();
    static_cast<TicTacToeState &>(*this) = TicTacToeState();
    current_ = questions::PreparedQuestion();
    for (int t = 0; t < 4; ++t)
        banks_[t] = questions::QuestionBank(profile_.bank(t + 1));
}

void TicTacToeWindow::ResetQuestionOptions()
{
    // Back to multiple choice with no question shown, and neither the level nor the topic chosen
    // by the computer.
    ComputerSelectsLevel = 0;
    ComputerTopic = 0;
    questions::chooseAgain(Option3D3, 0);
    SelfGradedMode = 0;
    QuestionShown = 0;
}

// ---- the board ----------------------------------------------------------------------------

void TicTacToeWindow::showSquare(int index)
{
    Panel3D *p = SSPanel1[index];
    // Before the first Start the squares keep their design captions; nothing is painted until the
    // board has begun.
    if (!p || !board_.begun())
        return;
    const questions::Square &s = board_.square(index);
    if (s.claimed()) {
        // A claimed square shows its mark, with X and O in different colours. An unclaimed square
        // shows its topic in the colour O uses.
        p->setCaption(s.mark == Mark::X ? QStringLiteral("X") : QStringLiteral("O"));
        p->setForeColor(rt::QBColor(s.mark == Mark::X ? 1 : 0));
    } else {
        p->setCaption(topicText(s.topic));
        p->setForeColor(rt::QBColor(0));
    }
    switch (s.light) {
    case SquareLight::Open: controls::setBackColor(p, rt::QBColor(11)); break;
    case SquareLight::Winning: controls::setBackColor(p, rt::QBColor(12)); break;
    case SquareLight::Cat: controls::setBackColor(p, rt::QBColor(13)); break;
    // A plain square takes the inner colour held by Frame1.
    case SquareLight::Plain: controls::setBackColor(p, controls::backColor(Frame1)); break;
    }
    // Inset while its question waits for an answer; raised once answered.
    p->setBevel(s.pending ? Bevel::Inset : Bevel::Raised);
}

void TicTacToeWindow::showBoard()
{
    for (int i = 0; i < questions::SquareCount; ++i)
        showSquare(i);
}

void TicTacToeWindow::showTurn()
{
    const QString caption = board_.turnCaption();
    SSPanel2->setCaption(caption);
    rt::ColorNum color = rt::QBColor(0);
    // A cat's game takes its own colour. Otherwise a caption starting with "Player X" is coloured
    // like X's marks, and any other caption uses the default colour.
    if (board_.result() == questions::GameResult::Cat)
        color = rt::QBColor(5);
    else if (caption.startsWith(QLatin1String("Player X")))
        color = rt::QBColor(1);
    SSPanel2->setForeColor(color);
}

void TicTacToeWindow::showScores()
{
    const questions::GameResult results[3] = {questions::GameResult::XWins, questions::GameResult::OWins,
                                              questions::GameResult::Cat};
    // The entry order X, O, Cat matches the three count labels.
    for (int k = 0; k < 3; ++k)
        Label1[k]->setText(QString::number(board_.score(results[k])));
}

void TicTacToeWindow::DealTopics()
{
    board_.deal(svc::random());
    showBoard();
}

void TicTacToeWindow::lockOptions(bool locked)
{
    // The level frame, both question menus and the difficulty frame are locked. The topic dealing
    // frame stays free during a question.
    Frame3D1->setEnabled(!locked);
    menus.setEnabled(QStringLiteral("mOQ1"), !locked);
    menus.setEnabled(QStringLiteral("mOQ2"), !locked);
    SetDifficultyFrameEnabled(!locked);
}

void TicTacToeWindow::SetDifficultyFrameEnabled(bool enabled) { Frame3D3->setEnabled(enabled); }

void TicTacToeWindow::Command2_Click()
{
    // Start is only enabled between games, so the menu item cannot start a new game while one is
    // running.
    if (!isLoaded() || !Command2->isEnabled())
        return;
    setStatus(caption());
    SSPanel2->setForeColor(rt::QBColor(0));
    const rt::ColorNum inner = controls::backColor(Frame1);
    for (auto &box : Panel3D4) {
        box->setCaption(QString());
        controls::setBackColor(box, inner);
    }
    Label2->hide();
    // The placeholder caption is what the answer handlers check to refuse clicks until a square is
    // opened.
    Panel3D3->setCaption(QuestionsPlaceholder);
    Panel3D7->setCaption(QString());
    board_.start(svc::random());
    showTurn();
    showBoard();
    // Start stays disabled until afterJudgement sees a win or a cat's game.
    Command2->setEnabled(false);
    menus.setEnabled(QStringLiteral("mOS"), false);
    AnswerAttempts = 0;
}

void TicTacToeWindow::SSPanel1_Click(int index)
{
    if (!isLoaded() || index < 0 || index >= questions::SquareCount)
        return;
    // The board refuses an opening when the game is over or not begun, when the square is taken,
    // or while a question waits. The warning asks for Start while Start is enabled, and for a
    // topic otherwise.
    if (board_.refusal(index) != TicTacBoard::Refusal::None) {
        WarnClickToContinue();
        return;
    }
    board_.open(index);
    showSquare(index);
    AnswerAttempts = 0;

    // The options stay locked while the question is out; afterJudgement or a failed draw frees
    // them.
    lockOptions(true);
    Panel3D5->setCaption(QString());
    if (SelfGradedMode == 0) {
        for (auto &box : Panel3D4) {
            questions::paintAnswerBox(box, controls::backColor(Frame1), rt::QBColor(0));
            questions::setCorrectMark(box, false);
        }
    }
    Panel3D5->setForeColor(rt::QBColor(0));
    // The answer boxes appear only in multiple choice; in the self-graded mode the reveal panel
    // takes their place.
    if (SelfGradedMode == 0) {
        for (auto &box : Panel3D4)
            box->show();
    }

    // The draw may show the all-shown notice; the window goes on only while it is the same life.
    const forms::Life life(*this);
    // The level goes in by pointer, because a "computer selects" draw writes the level it chose
    // back, and that level is kept in QuestionLevel.
    int level = QuestionLevel;
    const questions::TicTacDraw draw = questions::drawSquareQuestion(
        board_.square(index).topic, &level, ComputerSelectsLevel == 1, SelfGradedMode == 1,
        {&banks_[0], &banks_[1], &banks_[2], &banks_[3]}, svc::random(),
        [](int lvl) { ShowAllShownNoticeQuiet(questions::ticTacToeAllShownKind(lvl)); });
    if (!life.stillAlive())
        return;
    QuestionLevel = qint16(level);
    ComputerTopic = qint16(draw.drawnTopic);
    if (!draw.ok) {
        // Nothing of this topic and level can be asked this way: the square stays open to
        // play and the options are free to change.
        board_.withdraw();
        showSquare(index);
        lockOptions(false);
        svc::dialogs().msgBox(QStringLiteral("No question of this topic and level can be asked with the "
                                             "Question Difficulty chosen. Please choose another Question "
                                             "Level or Question Difficulty, or another Topic."),
                              svc::Exclamation | svc::OkOnly, QStringLiteral("Activity Directions"));
        return;
    }
    current_ = draw.question;
    // DisplayCode starts as the question's code. The reveal and verdict handlers compare it with
    // JudgedCode to allow just one verdict.
    DisplayCode = current_.questionCode;
    showQuestion();
    QuestionShown = 1;
    QuestionAnswered = 0;
    // Exit takes the focus so that formKeyDown turns answer keys into box clicks.
    Command1->setFocus();
}

void TicTacToeWindow::showQuestion()
{
    const QString &text = current_.questionText;
    // A text of 255 characters or more goes to the label, which is fitted to the panel. A shorter
    // text becomes the panel's own caption.
    if (text.size() >= 255) {
        Panel3D3->setCaption(QString());
        // For example, a panel 600 pixels wide gives a label 576 pixels wide, set 12 pixels in
        // from each side.
        const int width = int(0.96 * Panel3D3->width());
        questions::setQuestionText(Label2, text);
        // The label shows the panel's text in the panel's size, stepped down as the panel steps
        // its own captions down, until every line fits inside the panel's edges.
        const int room = Panel3D3->contentsRect().height();
        Label2->setFont(controls::fontToFit(Panel3D3->font(), QRect(0, 0, width, room),
                                            int(Label2->alignment()) | Qt::TextWordWrap, Label2->text()));
        // The label is never taller than the panel's contents, and it is centred on the panel's
        // middle.
        const int height = qMin(Label2->heightForWidth(width), room);
        Label2->setGeometry((Panel3D3->width() - width) / 2, Panel3D3->height() / 2 - height / 2, width, height);
        Label2->show();
    } else {
        Label2->setText(QString());
        Label2->hide();
        Panel3D3->setCaption(text);
    }
    if (SelfGradedMode == 0) {
        // Each box shows its letter followed by its choice; the self-graded mode shows only the
        // reveal prompt.
        for (int i = 0; i < 4; ++i)
            Panel3D4[i]->setCaption(questions::answerBoxLetter(i) + current_.choices[i]);
    } else {
        Panel3D7->setCaption(RevealPrompt);
    }
}

// ---- answering ----------------------------------------------------------------------------

void TicTacToeWindow::WarnClickToContinue()
{
    svc::sound().beep();
    // While Start is enabled, the message asks for Start; during a game it asks for a topic.
    const bool started = Command2 && Command2->isEnabled();
    svc::dialogs().msgBox(QStringLiteral("Please Click ") + (started ? QStringLiteral("Start") : QStringLiteral("Topic"))
                              + QStringLiteral(" to Continue"),
                          svc::Exclamation | svc::OkOnly, QStringLiteral("Activity Directions"));
}

void TicTacToeWindow::WarnSelectYesNo()
{
    svc::sound().beep();
    svc::dialogs().msgBox(QStringLiteral("Please select Yes or No to Continue"), svc::Exclamation | svc::OkOnly,
                          QStringLiteral("Activity Directions"));
}

bool TicTacToeWindow::correctMark(int box) const
{
    // An index outside 0 to 3 gives false without touching a box.
    return box >= 0 && box < 4 && questions::hasCorrectMark(Panel3D4[box]);
}

void TicTacToeWindow::Panel3D4_Click(int index)
{
    if (!isLoaded() || index < 0 || index > 3)
        return;
    // The placeholder means no square has been opened since Start or since the difficulty last
    // changed.
    if (Panel3D3->caption() == QuestionsPlaceholder) {
        WarnClickToContinue();
        return;
    }
    // AnswerAttempts counts box clicks since the square opened. From the second click on,
    // AnswerChoice warns.
    ++AnswerAttempts;
    AnswerChoice(index);
}

void TicTacToeWindow::afterJudgement(const TicTacBoard::Outcome &outcome)
{
    // Any win or cat's game updates the tallies and frees Start for the next game.
    if (outcome.result != questions::GameResult::None) {
        showScores();
        Command2->setEnabled(true);
        menus.setEnabled(QStringLiteral("mOS"), true);
    }
    showTurn();
    // With "Between Players" chosen, the unclaimed squares get new topics after every judgement,
    // whether the answer was right or wrong.
    if (Option3D2[1]->isChecked())
        board_.deal(svc::random());
    showBoard();
    lockOptions(false);
}

void TicTacToeWindow::AnswerChoice(int index)
{
    if (!isLoaded() || index < 0 || index > 3)
        return;
    // In the self-graded mode the first press of the fourth box's key reveals the answer instead
    // of choosing a box.
    if (QuestionAnswered == 0 && index == 3 && SelfGradedMode == 1) {
        QuestionAnswered = 1;
        Panel3D7_Click();
        return;
    }
    // While Yes or No waits, the answer boxes are ignored in the self-graded mode.
    if (Command4[0]->isVisibleTo(Panel3D1) && SelfGradedMode == 1)
        return;
    if (AnswerAttempts > 1)
        WarnClickToContinue();
    // Each question is judged once; after that, or with no question shown, clicks change nothing.
    if (QuestionAnswered == 1 || QuestionShown == 0)
        return;
    QuestionAnswered = 1;

    // Right exactly when the chosen box holds the correct answer.
    const bool right = index == current_.correctBox;
    if (right) {
        Z.AnswerSoundFlag = 1;
        questions::paintAnswerBox(Panel3D4[index], rt::QBColor(1), rt::QBColor(15));
        Panel3D5->setForeColor(rt::QBColor(1));
        Panel3D5->setCaption(QStringLiteral("That is Correct!"));
    } else {
        Z.AnswerSoundFlag = 0;
        SetNoDropPointer();
        // On a wrong answer the correct box is marked and painted as a right answer would be, the
        // chosen box takes the wrong colours, and the correct answer is shown on a new line.
        questions::setCorrectMark(Panel3D4[current_.correctBox], true);
        questions::paintAnswerBox(Panel3D4[current_.correctBox], rt::QBColor(1), rt::QBColor(15));
        questions::paintAnswerBox(Panel3D4[index], rt::QBColor(4), rt::QBColor(7));
        Panel3D5->setForeColor(rt::QBColor(4));
        Panel3D5->setCaption(QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + current_.correctAnswer);
    }
    // The board is judged and redrawn before the answer sound plays.
    afterJudgement(board_.judge(right));

    questions::playAnswerSound();
}

// The reveal panel's new size is its design size from now on: the elastic resize scales it like
// every other text and never puts the old one back.
void TicTacToeWindow::setRevealFont(double points) { elastic.setDesignPointSize(Panel3D7, points); }

void TicTacToeWindow::Panel3D7_Click()
{
    if (!isLoaded())
        return;
    // With no question shown, or with no game running (Start enabled), the reveal asks for Start
    // or a topic.
    if (Panel3D3->caption() == QuestionsPlaceholder || Command2->isEnabled()) {
        WarnClickToContinue();
        return;
    }
    if (Command4[0]->isVisibleTo(Panel3D1)) {
        WarnSelectYesNo();
        return;
    }
    if (SelfGradedMode == 1) {
        menus.setVisible(QStringLiteral("mOY"), true);
        menus.setVisible(QStringLiteral("mONo"), true);
    }
    // An answer already judged is not revealed again, though the Yes and No menu items have just
    // been shown; Command4_Click hides them again.
    if (DisplayCode >= questions::JudgedCode)
        return;
    // The gospel game's answer grows and stays grown while the window is open.
    if (profile_.revealGrows)
        setRevealFont(18);
    // The reveal adds the question "Was Your Answer Correct?" and gives Yes the focus.
    Panel3D7->setCaption(questions::revealedAnswer(current_.correctAnswer, QStringLiteral("Was Your Answer Correct?")));
    Command4[0]->show();
    Command4[1]->show();
    Command4[0]->setFocus();
}

void TicTacToeWindow::Command4_Click(int index)
{
    if (!isLoaded())
        return;
    if (SelfGradedMode == 1) {
        menus.setVisible(QStringLiteral("mOY"), false);
        menus.setVisible(QStringLiteral("mONo"), false);
    }
    // Only a revealed answer waiting for its verdict is judged, and only once.
    if (DisplayCode == questions::JudgedCode || !board_.square(board_.currentSquare()).pending)
        return;
    DisplayCode = questions::JudgedCode;
    Command4[0]->hide();
    Command4[1]->hide();
    // The judged answer keeps a blank line where the question stood; the scripture quiz drops it.
    Panel3D7->setCaption(questions::revealedAnswer(current_.correctAnswer, QStringLiteral(" ")));
    const bool yes = index == 0;
    if (yes)
        PlayCorrectSound();
    else
        PlayIncorrectSound();
    // The window is checked again after the sound; the board is judged only while it is still
    // loaded.
    if (!isLoaded())
        return;
    afterJudgement(board_.judge(yes));
}

// ---- options ------------------------------------------------------------------------------

void TicTacToeWindow::Option3D1_Click(int index)
{
    if (!isLoaded() || index < 0 || index > 4)
        return;
    // Option index 4 gives level 5, which turns on the computer choosing the level. Exactly one
    // level menu item is left checked.
    QuestionLevel = qint16(index + 1);
    ComputerSelectsLevel = QuestionLevel == 5 ? 1 : 0;
    for (const char *m : LevelItems)
        menus.setChecked(QString::fromLatin1(m), false);
    menus.setChecked(QString::fromLatin1(LevelItems[index]), true);
}

void TicTacToeWindow::Option3D2_Click(int index)
{
    if (!isLoaded())
        return;
    // Only the menu checks follow here; afterJudgement reads the choice straight from the second
    // option.
    menus.setChecked(QStringLiteral("mOTO"), index == 0);
    menus.setChecked(QStringLiteral("mOTB"), index == 1);
}

void TicTacToeWindow::Option3D3_Click(int index)
{
    if (!isLoaded() || index < 0 || index > 1)
        return;
    // Index 1 turns on the self-graded mode, and only in that mode is the reveal panel enabled
    // with its prompt.
    SelfGradedMode = qint16(index);
    questions::showDifficulty(menus, Panel3D4, index == 1, controls::backColor(Frame1));
    Panel3D7->setEnabled(index == 1);
    if (index == 1)
        Panel3D7->setCaption(QStringLiteral("After Question is Displayed in Panel Above") + CR + RevealPrompt);
    // Any question on show is dropped and the placeholder returns, so answer clicks warn until a
    // square is opened in the new mode.
    QuestionShown = 0;
    Label2->hide();
    Panel3D3->setCaption(QuestionsPlaceholder);
}
