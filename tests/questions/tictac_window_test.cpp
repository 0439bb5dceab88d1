// The quiz tic-tac-toe window in both profiles: opening with their own captions, topics, files
// and menu items, a missing topic file, a game
// to a win by mouse and keys with its colours and warnings, grading by the box chosen, the
// answer keys, self-judged answering, the locks while a question is open, the dealing mode, a
// level the self-judged difficulty cannot ask, and reopening afresh.
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "activities/questions/scripture_quiz.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/checks/fit_check.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

namespace {

// Carriage return, used to join the lines of multi-line captions and texts; the expected knowledge
// topics, reveal captions, "Incorrect!" captions and question-with-choices texts are all built
// with it between their lines.
const QChar CR(13);

using records::rec;

// Four levels of three questions "<tag> <level>.<n>?"; `answers` for all of them, `prefix` before
// the questions of level 1.
QByteArray topicFile(const QByteArray &tag, const QByteArray &answers = "*right*w1*w2*w3*", const QByteArray &prefix = "")
{
    // Each record's question is the prefix (level 1 only), the tag, a space, the level-and-number
    // tag and a question mark. A prefix of "1" turns "NT 1.1?" into "1NT 1.1?", while "NT 2.1?" is
    // left alone. Every record gets the same answers string, so with the generator at 0 the first
    // answer, "right", lands in box A for every question.
    return records::sectioned({3, 3, 3, 3}, [&](int level, int n) {
        return rec((level == 1 ? prefix : QByteArray()) + tag + " " + records::tag(level, n) + "?", answers);
    });
}

// Entry t of each table is topic t+1 of that profile. The gospel and knowledge names all differ,
// so both sets can be written into one fixture directory and either window can open from it.
const char *const GospelFiles[4] = {"NTSCTXT.Fil", "OTTXT.Fil", "BMTXT.Fil", "DCTXT2.Fil"};
const char *const KnowledgeFiles[4] = {"NTSCTXT5.Fil", "OTTXT5.Fil", "HISTXT5.FIL", "DCTXT5.Fil"};
// The tag written into each file's questions, checked later to prove that topic t was read from
// file t.
const char *const GospelTags[4] = {"NT", "OT", "BM", "CH"};
const char *const KnowledgeTags[4] = {"BQ", "TV", "HI", "AG"};

// Writes all eight topic files, so either window can load. Tests that need different content
// overwrite or remove one file afterwards.
void writeTopics(ProgramFixture &fx)
{
    for (int t = 0; t < 4; ++t) {
        fx.writeFile(QString::fromLatin1(GospelFiles[t]), topicFile(GospelTags[t]));
        fx.writeFile(QString::fromLatin1(KnowledgeFiles[t]), topicFile(KnowledgeTags[t]));
    }
}

// Opens a window as the main menu does (item "mAG" the gospel game, any other the knowledge
// game). The generator's 0 deals the topics 1, 1, 2, 2, 3, 3, 4, 4, 5 and the answers in file
// order, so the right answer is in box A.
TicTacToeWindow &open(ProgramFixture &fx, const QString &menuItem)
{
    // Set before anything opens and left in place for the whole test, unless a test changes it, as
    // dealingBetweenPlayers does before an answer.
    fx.services.random.fallback = 0.0f;
    // The main window is shown first. Tests later check that it is visible again once the game
    // window has closed.
    Startfrm::instance().showForm();
    // Both windows come from instance(), so a later open returns the same object. The reopen tests
    // compare addresses to prove this. Any item other than "mAG", such as "mAGTTT", gives the
    // knowledge window.
    TicTacToeWindow &w = menuItem == QLatin1String("mAG") ? static_cast<TicTacToeWindow &>(TicTacFrm::instance())
                                                          : static_cast<TicTacToeWindow &>(Form9::instance());
    // Loading happens here. When a topic file cannot be read, the window is already closed by the
    // time open returns, which missingTopicFileCloses relies on.
    w.showForm();
    return w;
}

void trigger(TicTacToeWindow &w, const char *menu)
{
    // The action is looked up by its menu item name, so no menu has to be opened to fire it.
    QAction *action = w.menus.action(QString::fromLatin1(menu));
    // A failed QVERIFY2 inside a helper returns only from the helper. The test is still marked
    // failed, but the calling slot goes on to its next line.
    QVERIFY2(action, menu);
    action->trigger();
}

// Uses the widget's own hidden flag rather than isVisible, so the answer does not depend on
// whether the parent window is on screen. A null widget counts as not visible.
bool visible(const QWidget *w) { return w && !w->isHidden(); }

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

QString lastMessage(ProgramFixture &fx)
{
    // The fixture records dialogs in order; an empty string stands for "no dialog yet".
    return fx.services.dialogs.messages.isEmpty() ? QString() : fx.services.dialogs.messages.last().text;
}

bool locked(TicTacToeWindow &w)
{
    // locked and unlocked are not each other's negation. A mixed state, with some of the four
    // disabled and some not, fails both, so each check needs all four to agree.
    return !w.Frame3D1->isEnabled() && !w.Frame3D3->isEnabled() && !w.menus.action(QStringLiteral("mOQ1"))->isEnabled()
           && !w.menus.action(QStringLiteral("mOQ2"))->isEnabled();
}

bool unlocked(TicTacToeWindow &w)
{
    return w.Frame3D1->isEnabled() && w.Frame3D3->isEnabled() && w.menus.action(QStringLiteral("mOQ1"))->isEnabled()
           && w.menus.action(QStringLiteral("mOQ2"))->isEnabled();
}

} // namespace

// Every slot builds its own ProgramFixture and writes the topic files itself. The _data slots
// supply rows that the matching slot reads with QFETCH.
class TicTacWindowTest : public QObject {
    Q_OBJECT

private slots:
    void profiles_data();
    void profiles();
    void missingTopicFileCloses_data();
    void missingTopicFileCloses();
    void gameToAWin();
    void gradingByBox_data();
    void gradingByBox();
    void answerKeys_data();
    void answerKeys();
    void selfJudged();
    void locksDuringAGame();
    void dealingBetweenPlayers();
    void levelThatCannotBeAsked();
    void longQuestions_data();
    void longQuestions();
    void longAnswerFits_data();
    void longAnswerFits();
    void reopenStartsAfresh();
    void reopenKeepsNothingOfTheQuestion();
    void escLeaves_data();
    void escLeaves();
};

void TicTacWindowTest::profiles_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("ownButton");
    QTest::addColumn<int>("otherButton");
    QTest::addColumn<QStringList>("topics");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("computerItem");
    // The reveal panel's point size with the window's font scale divided out, so the value does
    // not depend on the window size.
    QTest::addColumn<double>("revealPoints"); // after the first reveal

    // In the gospel profile toolbar button 8 is disabled and button 10 enabled; the knowledge row
    // swaps them. The fifth topic is the square that lets the computer choose.
    QTest::newRow("gospel") << "mAG" << "Gospel Tic-Tac-Toe" << 8 << 10
                            << QStringList{"New Testament", "Old Testament", "Book of Mormon", "Church History",
                                           "Computer Chooses"}
                            << QStringList{"NT", "OT", "BM", "CH"} << "&Computer Selected" << 18.0;
    // Three knowledge topics are two-line captions joined by CR; "TV-Show Biz Questions" is a
    // single line.
    QTest::newRow("knowledge") << "mAGTTT" << "Tic-Tac-Toe" << 10 << 8
                               << QStringList{QStringLiteral("Bible") + CR + "Questions", "TV-Show Biz Questions",
                                              QStringLiteral("History") + CR + "Questions",
                                              QStringLiteral("Anything") + CR + "Goes",
                                              QStringLiteral("Computer") + CR + "Chooses"}
                               << QStringList{"BQ", "TV", "HI", "AG"} << "&Computer Selects" << 12.0;
}

void TicTacWindowTest::profiles()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, caption);
    QFETCH(int, ownButton);
    QFETCH(int, otherButton);
    QFETCH(QStringList, topics);
    QFETCH(QStringList, tags);
    QFETCH(QString, computerItem);
    QFETCH(double, revealPoints);

    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, menuItem);
    QVERIFY(w.isLoaded());
    QCOMPARE(w.caption(), caption);
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Click Start to begin this activity"));
    // Opening either window sets the book to 5; leaving sets it back to 0, which is checked at the
    // end.
    QCOMPARE(Z.ScriptureBook, qint16(5));
    QVERIFY(!w.Toolbar1->buttonEnabled(ownButton));
    QVERIFY(w.Toolbar1->buttonEnabled(otherButton));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // Three questions at level 4 and a first question carrying the file's tag show that bank t
    // read its own file at every level.
    for (int t = 1; t <= 4; ++t) {
        QCOMPARE(w.bank(t).questionCount(4), 3);
        QVERIFY(w.bank(t).record(1, 1).question.startsWith(tags[t - 1]));
    }
    // The defaults.
    for (const char *item : {"mOQ1M", "mOQ210", "mOTO"})
        QVERIFY2(w.menus.isChecked(QString::fromLatin1(item)), item);
    // The Yes and No items stay hidden until a self-judged answer is revealed (see selfJudged).
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOY")) && !w.menus.isVisible(QStringLiteral("mOI")));
    // Before Start the turn caption is empty, the first square reads "QUESTION" and both scores
    // read 0.
    QVERIFY(w.SSPanel2->caption().isEmpty());
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("QUESTION"));
    for (auto &score : w.Label1)
        QCOMPARE(score->text(), QStringLiteral("0"));

    // The computer's level item, by its own caption.
    QCOMPARE(w.menus.action(QStringLiteral("mOQ2Com"))->text(), computerItem);
    // Choosing the computer's level sets level 5 and the flag, and checks the fifth level option
    // button. Choosing a fixed level afterwards clears the flag again.
    trigger(w, "mOQ2Com");
    QCOMPARE(w.QuestionLevel, qint16(5));
    QCOMPARE(w.ComputerSelectsLevel, qint16(1));
    QVERIFY(w.Option3D1[4]->isChecked());
    trigger(w, "mOQ230");
    QCOMPARE(w.QuestionLevel, qint16(3));
    QCOMPARE(w.ComputerSelectsLevel, qint16(0));
    int checked = 0;
    // Exactly one level item may be checked, so choosing one unchecks whichever was checked
    // before.
    for (const char *item : {"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"})
        checked += w.menus.isChecked(QString::fromLatin1(item)) ? 1 : 0;
    QCOMPARE(checked, 1);

    // The squares carry the profile's topics, and each draws from its own file.
    w.Command2_Click();
    QCOMPARE(w.StatusBar1->panelText(1), caption);
    // Square i carries topic i/2, matching the dealing at generator 0. For example, square 5 shows
    // topics[2], and square 8 shows the fifth entry, the computer's choice.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(w.SSPanel1[i]->caption(), topics[i / 2]);
    for (int square : {0, 2, 4, 6}) {
        w.SSPanel1_Click(square);
        // The level is 3 from the item chosen above, so the square for topic t shows a question
        // beginning "<tag> 3.".
        QVERIFY(w.Panel3D3->caption().startsWith(tags[square / 2] + " 3."));
        // Box B is wrong, because the right answer is in A. Answering closes each question, so the
        // next square can be opened.
        w.Panel3D4_Click(1);
    }

    // The reveal panel grows in the gospel game only, and keeps that size, scaled with the
    // window like every other text, for the next questions and through a change of size.
    trigger(w, "mOQ1N");
    w.SSPanel1_Click(1);
    w.Panel3D7_Click();
    // Dividing by the font scale gives the size the panel would have at full window size.
    const auto revealSize = [&w] { return w.Panel3D7->font().pointSizeF() / w.elastic.fontScale(); };
    // The 0.1 tolerance absorbs rounding from scaling fonts.
    QVERIFY2(qAbs(revealSize() - revealPoints) < 0.1, qPrintable(QString::number(revealSize())));
    // In self-judged mode Command4[0] is Yes and Command4[1] is No. This is No, which closes the
    // question without claiming.
    w.Command4_Click(1);
    w.resize(w.size() * 0.8);
    // The window shrank to 80%, and a scale under 0.95 proves the resize reached the font scale
    // before the size is checked again.
    QVERIFY(w.elastic.fontScale() < 0.95);
    w.SSPanel1_Click(3);
    // The new question shows the prompt, not the previous reveal, yet the panel keeps the larger
    // size.
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    QVERIFY2(qAbs(revealSize() - revealPoints) < 0.1, qPrintable(QString::number(revealSize())));
    w.Panel3D7_Click();
    QVERIFY2(qAbs(revealSize() - revealPoints) < 0.1, qPrintable(QString::number(revealSize())));
    w.Command4_Click(1);

    // Options > Exit: back to the main window, whose book goes back to 0.
    trigger(w, "mOExit");
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.ScriptureBook, qint16(0));
    QVERIFY(Startfrm::instance().isVisible());
}

void TicTacWindowTest::missingTopicFileCloses_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("file");
    // A null array means the file is removed. A non-null array is written, even when empty.
    QTest::addColumn<QByteArray>("bytes"); // null: the file is missing

    QTest::newRow("gospel, Book of Mormon missing") << "mAG" << "BMTXT.Fil" << QByteArray();
    QTest::newRow("knowledge, history missing") << "mAGTTT" << "HISTXT5.FIL" << QByteArray();
    // A single record with no END after it must count as a loading error, just like a missing
    // file.
    QTest::newRow("knowledge, last file without END") << "mAGTTT" << "DCTXT5.Fil" << QByteArray(rec("Q", "*a*b*c*d*"));
}

void TicTacWindowTest::missingTopicFileCloses()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);

    ProgramFixture fx;
    writeTopics(fx);
    // isNull, not isEmpty, decides removal, so the third row's written bytes take the other
    // branch.
    if (bytes.isNull())
        QFile::remove(fx.path(file));
    else
        fx.writeFile(file, bytes);
    fx.services.random.fallback = 0.0f;
    open(fx, menuItem);
    // Exactly one message, titled "Loading Error", and no game window left loaded.
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages[0].title, QStringLiteral("Loading Error"));
    // exists() is asked first, so a window that was never created counts as not loaded.
    QVERIFY(!(TicTacFrm::exists() && TicTacFrm::instance().isLoaded()));
    QVERIFY(!(Form9::exists() && Form9::instance().isLoaded()));
    QVERIFY(Startfrm::instance().isVisible());
    QCOMPARE(Z.ScriptureBook, qint16(0));
}

void TicTacWindowTest::gameToAWin()
{
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAG"));
    // With the incorrect sound set to a beep, the fixture's beep counter shows the warning's
    // sound.
    Z.IncorrectSound = zelm::SoundBeep;
    // Waits recorded before play starts; the wrong answer below must add exactly one wait, of 1.
    const int waitsBefore = int(fx.services.waits.calls.size());
    // The frame's back colour is the plain face colour that squares return to when claimed or when
    // a game restarts.
    const rt::ColorNum face = controls::backColor(w.Frame1);

    // A square before Start asks for Start.
    click(w.SSPanel1[0]);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Start to Continue"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Activity Directions"));
    QCOMPARE(fx.services.sound.beeps, 1);

    click(w.Command2);
    // Start and the menu's Start stay disabled for the whole game and come back only after the
    // win.
    QVERIFY(!w.Command2->isEnabled() && !w.menus.action(QStringLiteral("mOS"))->isEnabled());
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
    QCOMPARE(w.SSPanel2->foreColor(), rt::QBColor(1));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));

    // X opens square 0: light cyan and inset while the question waits; A is right.
    click(w.SSPanel1[0]);
    QCOMPARE(controls::backColor(w.SSPanel1[0]), rt::QBColor(11));
    QCOMPARE(w.SSPanel1[0]->bevel(), controls::Bevel::Inset);
    QCOMPARE(w.Panel3D4[0]->caption(), QStringLiteral("A - right"));
    // Focus moves to the Exit button (Command1). answerKeys depends on this, because answer keys
    // act only while it has focus.
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command1.data()));
    // Another square while a question waits only warns; the open question is kept.
    click(w.SSPanel1[1]);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Topic to Continue"));
    click(w.Panel3D4[0]);
    // Claimed in X's colour index, with the square back to the face colour and raised, and box A
    // in the same colour index as the mark.
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("X"));
    QCOMPARE(w.SSPanel1[0]->foreColor(), rt::QBColor(1));
    QCOMPARE(controls::backColor(w.SSPanel1[0]), face);
    QCOMPARE(w.SSPanel1[0]->bevel(), controls::Bevel::Raised);
    QCOMPARE(controls::backColor(w.Panel3D4[0]), rt::QBColor(1));
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("That is Correct!"));
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    QCOMPARE(w.SSPanel2->foreColor(), rt::QBColor(0));
    // A second answer to the same question only warns.
    const int before = fx.services.dialogs.messages.size();
    click(w.Panel3D4[1]);
    QCOMPARE(fx.services.dialogs.messages.size(), before + 1);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Topic to Continue"));
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("X"));

    // O opens square 3 and presses B: wrong. The square stays open to play.
    click(w.SSPanel1[3]);
    // The key B grades box B. The square goes back to its topic caption, square 3 being topic 2,
    // so it can be played again.
    QTest::keyClick(&w, Qt::Key_B);
    QCOMPARE(w.SSPanel1[3]->caption(), w.topicText(2));
    QCOMPARE(controls::backColor(w.Panel3D4[1]), rt::QBColor(4));
    QCOMPARE(w.Panel3D4[1]->foreColor(), rt::QBColor(7));
    QCOMPARE(controls::backColor(w.Panel3D4[0]), rt::QBColor(1));
    // Box A keeps the correct-answer mark beside the wrong box B.
    QVERIFY(w.correctMark(0) && !w.correctMark(1));
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + "right");
    QCOMPARE(w.Panel3D5->foreColor(), rt::QBColor(4));
    // Exactly one wait, of 1, after the wrong answer, and the pointer is back to the default
    // afterwards.
    QCOMPARE(fx.services.waits.calls.mid(waitsBefore), QList<int>{1});
    QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));

    // X takes 1, O misses 3 again, X takes 2: the top row wins.
    click(w.SSPanel1[1]);
    // Opening the next square clears the previous question's correct-answer mark.
    QVERIFY(!w.correctMark(0));
    QTest::keyClick(&w, Qt::Key_A);
    click(w.SSPanel1[3]);
    // O picks box C, wrong again, so square 3 stays unclaimed.
    click(w.Panel3D4[2]);
    click(w.SSPanel1[2]);
    // Shift is ignored: Shift+A still answers A and gives X square 2 and the top row 0, 1, 2.
    QTest::keyClick(&w, Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Wins This Game!"));
    QCOMPARE(w.SSPanel2->foreColor(), rt::QBColor(1));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(controls::backColor(w.SSPanel1[i]) == rt::QBColor(12), i < 3);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("1"));
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("0"));
    QVERIFY(w.Command2->isEnabled() && w.menus.action(QStringLiteral("mOS"))->isEnabled());
    // After a win, a square asks for Start again, as it did before the first game.
    click(w.SSPanel1[5]);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Start to Continue"));

    // The menu's Start begins the next game, O first after X's win.
    trigger(w, "mOS");
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(controls::backColor(w.SSPanel1[i]), face);
    QCOMPARE(w.SSPanel1[0]->caption(), w.topicText(1));
    QCOMPARE(w.board().claimedSquares(), 0);
    QCOMPARE(w.AnswerAttempts, qint16(0));
}

void TicTacWindowTest::gradingByBox_data()
{
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("right");

    // In file order, since the generator gives 0: A is the correct answer.
    QTest::newRow("the correct box") << QByteArray("*10*110*5*7*") << 0 << true;
    QTest::newRow("a choice ending with the answer") << QByteArray("*10*110*5*7*") << 1 << false;
    QTest::newRow("another box") << QByteArray("*10*110*5*7*") << 3 << false;
    QTest::newRow("same text as the answer elsewhere") << QByteArray("*Paul*Saul*Paul*Peter*") << 2 << false;
}

void TicTacWindowTest::gradingByBox()
{
    QFETCH(QByteArray, answers);
    QFETCH(int, box);
    QFETCH(bool, right);

    ProgramFixture fx;
    writeTopics(fx);
    // Overwrites knowledge topic 1, which square 0 draws from.
    fx.writeFile(QStringLiteral("NTSCTXT5.Fil"), topicFile("BQ", answers));
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    w.Command2_Click();
    w.SSPanel1_Click(0);
    // With the generator at 0 the answers keep file order, so the correct box is 0 for every row.
    QCOMPARE(w.currentQuestion().correctBox, 0);
    w.Panel3D4_Click(box);
    QCOMPARE(w.SSPanel1[0]->caption() == QLatin1String("X"), right);
    QCOMPARE(w.Panel3D5->caption() == QLatin1String("That is Correct!"), right);
    QCOMPARE(w.correctMark(0), !right);
    // A right box takes colour index 1 and a wrong one index 4.
    QCOMPARE(controls::backColor(w.Panel3D4[box]), rt::QBColor(right ? 1 : 4));
}

void TicTacWindowTest::answerKeys_data()
{
    QTest::addColumn<bool>("selfJudged");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("exitHasFocus");
    // The box the key graded, or -1 when the key changes nothing on the board.
    QTest::addColumn<int>("gradedBox"); // -1: nothing graded
    QTest::addColumn<bool>("revealed");

    QTest::newRow("A") << false << int(Qt::Key_A) << int(Qt::NoModifier) << true << 0 << false;
    QTest::newRow("Shift+B") << false << int(Qt::Key_B) << int(Qt::ShiftModifier) << true << 1 << false;
    QTest::newRow("Ctrl+C") << false << int(Qt::Key_C) << int(Qt::ControlModifier) << true << 2 << false;
    QTest::newRow("D") << false << int(Qt::Key_D) << int(Qt::NoModifier) << true << 3 << false;
    // Only A to D answer. E is ignored without a warning.
    QTest::newRow("E is no answer") << false << int(Qt::Key_E) << int(Qt::NoModifier) << true << -1 << false;
    // With focus on an option button instead of Exit, even A is ignored.
    QTest::newRow("focus elsewhere") << false << int(Qt::Key_A) << int(Qt::NoModifier) << false << -1 << false;
    QTest::newRow("self-judged A") << true << int(Qt::Key_A) << int(Qt::NoModifier) << true << -1 << false;
    // In self-judged mode D reveals the answer and shows the Yes button; A does nothing.
    QTest::newRow("self-judged D reveals") << true << int(Qt::Key_D) << int(Qt::NoModifier) << true << -1 << true;
}

void TicTacWindowTest::answerKeys()
{
    QFETCH(bool, selfJudged);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, exitHasFocus);
    QFETCH(int, gradedBox);
    QFETCH(bool, revealed);

    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAG"));
    if (selfJudged)
        trigger(w, "mOQ1N");
    w.Command2_Click();
    // Square 4 is topic 3.
    w.SSPanel1_Click(4);
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command1.data()));
    if (!exitHasFocus)
        w.Option3D2[0]->setFocus();
    QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QVERIFY(w.isLoaded());
    // The square still waits exactly when no box was graded.
    QCOMPARE(w.board().square(4).pending, gradedBox < 0);
    for (int i = 0; i < 4 && !selfJudged; ++i) {
        // For example, gradedBox 2 gives box 2 colour 4, box 0 colour 1 as the right answer, and
        // boxes 1 and 3 the face colour. The loop is skipped in self-judged mode, where the boxes
        // are hidden.
        const rt::ColorNum expected = i == gradedBox ? rt::QBColor(gradedBox == 0 ? 1 : 4)
                                      : (i == 0 && gradedBox > 0) ? rt::QBColor(1)
                                                                  : controls::backColor(w.Frame1);
        QCOMPARE(controls::backColor(w.Panel3D4[i]), expected);
    }
    QCOMPARE(visible(w.Command4[0]), revealed);
    // No key, answered or ignored, raises a warning.
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void TicTacWindowTest::selfJudged()
{
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    // Named sounds are recorded by the fixture as "play:<name>" events.
    Z.CorrectSound = QStringLiteral("right.wav");
    Z.IncorrectSound = QStringLiteral("wrong.wav");
    const int waitsBefore = int(fx.services.waits.calls.size());
    trigger(w, "mOQ1N");
    // Self-judged mode hides all four answer boxes; the reveal panel takes their place.
    for (auto &box : w.Panel3D4)
        QVERIFY(!visible(box));
    QVERIFY(w.Panel3D7->isEnabled());
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("After Question is Displayed in Panel Above") + CR
                                        + "(Click Here or Press D to Display Correct Answer)");
    w.Panel3D7_Click();
    // The reveal panel asks for Start before a game and for a topic before a square is opened.
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Start to Continue"));
    w.Command2_Click();
    click(w.Panel3D7);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Topic to Continue"));

    // X: revealed by a click; the key D then asks for Yes or No; Yes claims the square.
    click(w.SSPanel1[0]);
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    click(w.Panel3D7);
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:") + CR + "right" + CR + "Was Your Answer Correct?");
    QVERIFY(visible(w.Command4[0]) && visible(w.Command4[1]));
    QVERIFY(w.menus.isVisible(QStringLiteral("mOY")) && w.menus.isVisible(QStringLiteral("mONo")));
    // The question locks the option controls until Yes or No.
    QVERIFY(locked(w));
    // D (the box D's path) the first time after a click's reveal asks for Yes or No; then nothing.
    w.Panel3D4_Click(3);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please select Yes or No to Continue"));
    const int warned = fx.services.dialogs.messages.size();
    w.Panel3D4_Click(3);
    QCOMPARE(fx.services.dialogs.messages.size(), warned);
    click(w.Panel3D7);
    QCOMPARE(fx.services.dialogs.messages.size(), warned + 1);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please select Yes or No to Continue"));
    fx.services.sound.events.clear();
    // Yes plays the right sound only, claims the square, hides Yes and blanks the prompt line,
    // which is replaced by a space.
    click(w.Command4[0]);
    QCOMPARE(fx.services.sound.events, QStringList{"play:right.wav"});
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("X"));
    QVERIFY(!visible(w.Command4[0]) && !w.menus.isVisible(QStringLiteral("mOY")));
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:") + CR + "right" + CR + " ");
    QVERIFY(unlocked(w));
    // The menu's Yes after the button's changes nothing more.
    trigger(w, "mOY");
    QCOMPARE(fx.services.sound.events.size(), 1);
    QCOMPARE(w.board().claimedSquares(), 1);
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player O Select A Topic"));

    // O: revealed by the key D; No passes the turn and leaves the square.
    click(w.SSPanel1[1]);
    QTest::keyClick(&w, Qt::Key_D);
    QVERIFY(visible(w.Command4[1]));
    // No plays the wrong sound, returns square 1 to topic 1's caption and passes the turn. Unlike
    // a graded wrong answer, it adds no wait.
    trigger(w, "mONo");
    QCOMPARE(fx.services.sound.events.last(), QStringLiteral("play:wrong.wav"));
    QCOMPARE(w.SSPanel1[1]->caption(), w.topicText(1));
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
    QCOMPARE(fx.services.waits.calls.size(), waitsBefore);
    QVERIFY(unlocked(w));
}

void TicTacWindowTest::locksDuringAGame()
{
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAG"));
    w.Command2_Click();
    QVERIFY(unlocked(w));
    w.SSPanel1_Click(8);
    QVERIFY(locked(w));
    // The dealing controls stay enabled while a question waits, which dealingBetweenPlayers uses.
    QVERIFY(w.SSFrame1->isEnabled() && w.menus.action(QStringLiteral("mOT"))->isEnabled());

    // The window made active again, as after a dialog: the locks and the game stay.
    forms::Runtime::activate(&w);
    QVERIFY(w.isLoaded());
    QVERIFY(locked(w));
    QVERIFY(!w.Command2->isEnabled() && !w.menus.action(QStringLiteral("mOS"))->isEnabled());
    QVERIFY(w.board().square(8).pending);

    w.Panel3D4_Click(0);
    QVERIFY(unlocked(w));
    // Once answered, re-activation does not lock again, and Start stays disabled until the game
    // ends.
    forms::Runtime::activate(&w);
    QVERIFY(unlocked(w));
    QVERIFY(!w.Command2->isEnabled());
    // A direct call bypasses the disabled button, so the single claimed square shows that the
    // handler itself does not restart a game.
    w.Command2_Click(); // disabled: nothing happens in the middle of a game
    QCOMPARE(w.board().claimedSquares(), 1);
}

void TicTacWindowTest::dealingBetweenPlayers()
{
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    w.Command2_Click();
    w.SSPanel1_Click(0);
    // The dealing mode may change while a question waits, and takes effect at the answer.
    trigger(w, "mOTB");
    QVERIFY(w.Option3D2[1]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOTB")) && !w.menus.isChecked(QStringLiteral("mOTO")));
    // Changed before the answer, so the redeal after it uses the new value.
    fx.services.random.fallback = 0.99f;
    w.Panel3D4_Click(0);
    // With 0.99 the redeal after the right answer changes the unclaimed topics. Squares 1 and 2
    // now show topic 5, and square 3 shows topic 1 instead of its opening topic 2.
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("X"));
    QCOMPARE(w.SSPanel1[1]->caption(), w.topicText(5));
    QCOMPARE(w.SSPanel1[2]->caption(), w.topicText(5));
    QCOMPARE(w.SSPanel1[3]->caption(), w.topicText(1));

    // Once: a wrong answer leaves the topics as they are.
    trigger(w, "mOTO");
    // Back to 0, which would deal square 1 topic 1 again, so an unchanged topic 5 shows that no
    // redeal took place.
    fx.services.random.fallback = 0.0f;
    w.SSPanel1_Click(1);
    // Box D is wrong.
    w.Panel3D4_Click(3);
    QCOMPARE(w.SSPanel1[1]->caption(), w.topicText(5));
    QCOMPARE(w.SSPanel1[2]->caption(), w.topicText(5));
}

void TicTacWindowTest::levelThatCannotBeAsked()
{
    // Every level-1 question of the first topic can only be asked with its choices.
    ProgramFixture fx;
    writeTopics(fx);
    // Every level-1 NT question now begins with "1". The default level is 1, and self-judged mode
    // is chosen below.
    fx.writeFile(QStringLiteral("NTSCTXT.Fil"), topicFile("NT", "*right*w1*w2*w3*", "1"));
    TicTacToeWindow &w = open(fx, QStringLiteral("mAG"));
    trigger(w, "mOQ1N");
    w.Command2_Click();
    // Two tries: a draw that fails costs no turn and leaves the same state, so the second try
    // fails the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        w.SSPanel1_Click(0);
        QVERIFY(lastMessage(fx).startsWith(QStringLiteral("No question of this topic and level")));
        QVERIFY(!w.board().square(0).pending);
        QVERIFY(unlocked(w));
        QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
    }
    // Another topic still plays.
    const int messages = fx.services.dialogs.messages.size();
    // Square 2 is topic 2, whose file is untouched, so it opens without a message.
    w.SSPanel1_Click(2);
    QCOMPARE(fx.services.dialogs.messages.size(), messages);
    QVERIFY(w.board().square(2).pending);
}

void TicTacWindowTest::longQuestions_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("inLabel");
    QTest::addColumn<bool>("selfJudged"); // a question of display code 2, judged by the players

    // The boundary between the question panel and the label lies between 254 and 255 characters.
    QTest::newRow("254 characters in the panel") << 254 << false << false;
    QTest::newRow("255 characters in the label") << 255 << true << false;
    QTest::newRow("choices on their own line in the label") << 255 << true << true;
}

void TicTacWindowTest::longQuestions()
{
    QFETCH(int, length);
    QFETCH(bool, inLabel);
    QFETCH(bool, selfJudged);

    ProgramFixture fx;
    writeTopics(fx);
    // "OT 1.1 " is 7 characters, plus length-8 x's, plus "?". For 255 that is 7 + 247 + 1 = 255,
    // checked on the next line.
    QByteArray question = "OT 1.1 " + QByteArray(length - 8, 'x') + "?";
    QCOMPARE(question.size(), length);
    QByteArray file = topicFile("OT");
    // Replaces the first level-1 record's quoted question. In the self-judged row the leading "2"
    // is a display code, not counted in the length.
    file.replace("\"OT 1.1?\"", "\"" + (selfJudged ? "2" + question : question) + "\"");
    fx.writeFile(QStringLiteral("OTTXT5.Fil"), file);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    if (selfJudged)
        trigger(w, "mOQ1N");
    w.Command2_Click();
    // Square 2 is topic 2, the OTTXT5.Fil just written.
    w.SSPanel1_Click(2);
    // In the self-judged row the choices follow the question on a second line, separated by ", ".
    const QStringList lines = selfJudged ? QStringList{QString::fromLatin1(question), "right, w1, w2, w3"}
                                         : QStringList{QString::fromLatin1(question)};
    QCOMPARE(w.currentQuestion().questionText, lines.join(CR));
    QCOMPARE(visible(w.Label2), inLabel);
    if (inLabel) {
        // What the label shows: the choices on a line of their own, under the question.
        QCOMPARE(w.Label2->text().split(QLatin1Char('\n')), lines);
        const QFontMetrics metrics(w.Label2->font());
        // Even at a huge width the label reserves at least one line height per expected line.
        QVERIFY(w.Label2->heightForWidth(100000) >= lines.size() * metrics.height());
    } else {
        QCOMPARE(w.Label2->text(), QString());
        QCOMPARE(w.Panel3D3->caption(), QString::fromLatin1(question));
    }
    // The next question, a short one, goes back to the panel.
    if (selfJudged) {
        w.Panel3D7_Click();
        w.Command4_Click(1);
    } else {
        w.Panel3D4_Click(0);
    }
    // Square 3 is topic 2 too, and draws the next question at level 1, "OT 1.2?".
    w.SSPanel1_Click(3);
    QVERIFY(!visible(w.Label2));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("OT 1.2?"));
}

void TicTacWindowTest::longAnswerFits_data()
{
    QTest::addColumn<qint16>("display");
    // The same check runs at both display sizes.
    QTest::newRow("smaller display") << zelm::SmallerDisplay;
    QTest::newRow("full screen") << zelm::FullScreen;
}

// A wrong answer shows the right one in the narrow information panel: a right answer with a long
// word is written smaller, whole, rather than cut off.
void TicTacWindowTest::longAnswerFits()
{
    QFETCH(qint16, display);
    ProgramFixture fx;
    writeTopics(fx);
    fx.writeFile(QStringLiteral("NTSCTXT5.Fil"), topicFile("BQ", "*Gold, frankincense, myrrh*w1*w2*w3*"));
    // The display size is chosen before opening, and is confirmed below as the program's mode.
    chooseDisplaySize(fx, display);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    // Waits until the window is on screen, so the panel has its real geometry before it is
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    w.Command2_Click();
    w.SSPanel1_Click(0);
    // B is wrong, so the information panel shows the right answer.
    QTest::keyClick(&w, Qt::Key_B);
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + "Gold, frankincense, myrrh");
    // Any report of text not fitting the panel fails the test, with the description in the
    // message.
    const QList<forms::fit::Report> misfits = forms::fit::measure(w.Panel3D5);
    QVERIFY2(misfits.isEmpty(), qPrintable(forms::fit::describe(misfits)));
}

void TicTacWindowTest::reopenStartsAfresh()
{
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAG"));
    trigger(w, "mOQ240");
    trigger(w, "mOTB");
    w.Command2_Click();
    // With box A right every time, X takes 0, 1 and 2 while O takes 3 and 4, so X wins with the
    // top row.
    for (int s : {0, 3, 1, 4, 2}) {
        w.SSPanel1_Click(s);
        w.Panel3D4_Click(0);
    }
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("1"));
    // The side toolbar's fifth button (index 4).
    w.Toolbar2->buttonAction(4)->trigger(); // the side toolbar's Exit
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.ScriptureBook, qint16(0));
    // Leaving clears the activity mode as well as the book.
    QCOMPARE(Z.ActivityMode, qint16(0));

    TicTacToeWindow &again = open(fx, QStringLiteral("mAG"));
    // The same window object is reused, yet its score, captions, level and dealing mode are back
    // to their defaults.
    QCOMPARE(&again, &w);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("0"));
    QVERIFY(w.SSPanel2->caption().isEmpty());
    QCOMPARE(w.SSPanel1[0]->caption(), QStringLiteral("QUESTION"));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOQ210")) && w.menus.isChecked(QStringLiteral("mOTO")));
    QCOMPARE(w.QuestionLevel, qint16(1));
    w.Command2_Click();
    // X starts again after reopening, although X won the last game; the turn after a win carries
    // over only within one opening (see gameToAWin).
    QCOMPARE(w.SSPanel2->caption(), QStringLiteral("Player X Select A Topic"));
}

void TicTacWindowTest::reopenKeepsNothingOfTheQuestion()
{
    // A self-judged question at level 4, revealed by the key D and judged right: the window left
    // and opened again holds none of the question or of its choices.
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, QStringLiteral("mAGTTT"));
    trigger(w, "mOQ1N");
    trigger(w, "mOQ240");
    w.Command2_Click();
    w.SSPanel1_Click(0);
    // In self-judged mode box D's handler reveals the answer, the same path as the key D. Yes then
    // claims the square.
    w.Panel3D4_Click(3);
    click(w.Command4[0]);
    QCOMPARE(w.board().claimedSquares(), 1);
    QVERIFY(w.SelfGradedMode == 1 && w.QuestionLevel == 4 && w.QuestionShown == 1);
    QVERIFY(w.QuestionAnswered == 1 && w.DisplayCode == questions::JudgedCode);
    w.Toolbar2->buttonAction(4)->trigger(); // the side toolbar's Exit
    QVERIFY(!w.isLoaded());

    TicTacToeWindow &again = open(fx, QStringLiteral("mAGTTT"));
    QCOMPARE(&again, &w);
    // Each question state field is back to zero or its default after reopening.
    QCOMPARE(w.SelfGradedMode, qint16(0));
    QCOMPARE(w.QuestionLevel, qint16(1));
    QCOMPARE(w.ComputerSelectsLevel, qint16(0));
    QCOMPARE(w.ComputerTopic, qint16(0));
    QCOMPARE(w.QuestionShown, qint16(0));
    QCOMPARE(w.QuestionAnswered, qint16(0));
    QCOMPARE(w.DisplayCode, 0);
    QCOMPARE(w.board().claimedSquares(), 0);
    QVERIFY(w.currentQuestion().questionText.isEmpty());
}

void TicTacWindowTest::escLeaves_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("question");
    QTest::newRow("gospel") << "mAG" << false;
    QTest::newRow("gospel, question showing") << "mAG" << true;
    QTest::newRow("knowledge") << "mAGTTT" << false;
    QTest::newRow("knowledge, question showing") << "mAGTTT" << true;
}

void TicTacWindowTest::escLeaves()
{
    // Exit is the cancel button: Esc leaves the window for the main window.
    QFETCH(QString, menuItem);
    QFETCH(bool, question);
    ProgramFixture fx;
    writeTopics(fx);
    TicTacToeWindow &w = open(fx, menuItem);
    if (question) {
        w.Command2_Click();
        w.SSPanel1_Click(4);
        QVERIFY(w.board().square(4).pending);
    }
    // Esc goes to the focused widget, or to the window when nothing has focus, as a user's key
    // would. The question rows check that Esc leaves even while the window is locked.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : static_cast<QWidget *>(&w), Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

// Creates the application and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TicTacWindowTest)
#include "tictac_window_test.moc"
