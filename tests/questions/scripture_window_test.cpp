// The scripture question window: its five book modes, a question file that cannot be read, the
// Start/Next cycle with answer boxes, keys and self-grading, scores, turns and colours, the
// warnings, the all-shown notice, and the option groups with their menus.
#include "activities/questions/scripture_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Carriage return, used to join lines of captions and question texts.
const QChar CR(13);

using records::rec;

// Four levels of `count` questions "<tag> <level>.<n>?", answers "*right*w1*w2*w3*".
QByteArray bookFile(const QByteArray &tag, int count)
{
    // Records in the fixture's question-file format; the level and number in each question's text
    // let a test tell which level and book a shown question came from.
    return records::sectioned({count, count, count, count}, [&](int level, int n) {
        return rec(tag + " " + records::tag(level, n) + "?", "*right*w1*w2*w3*");
    });
}

// A book file's levels 2 to 4, from the END record of level 1 on.
QByteArray afterLevel1(const QByteArray &file) { return file.mid(file.indexOf("\"END\"")); }

// Files are indexed by book less one; Captions by the book number itself, with 0 unused and 5 the
// Standard Works.
const char *const Files[4] = {"NTSCTXT.Fil", "OTTXT.Fil", "BMTXT.Fil", "DCTXT.Fil"};
const char *const Captions[6] = {"", "New Testament", "Old Testament", "Book of Mormon",
                                 "Doctrine and Covenants  Pearl of Great Price", "The Standard Works"};

void writeBooks(ProgramFixture &fx, int count = 3)
{
    const char *tags[4] = {"NT", "OT", "BM", "DC"};
    for (int b = 0; b < 4; ++b)
        fx.writeFile(QString::fromLatin1(Files[b]), bookFile(tags[b], count));
}

// Opens the window as the main menu does. The generator's 0 deals the answers in file order,
// so the right answer is in box A.
Form9a &open(ProgramFixture &fx, int book)
{
    // Opening the start form first matters because closing the quiz returns to it, and the tests
    // check that it is visible again.
    fx.services.random.fallback = 0.0f;
    Startfrm::instance().showForm();
    Z.DiscussionFlag = 0;
    Z.ReviewMode = 0;
    // ScriptureBook picks the window's mode: 1 to 4 a single book, 5 the Standard Works.
    Z.ScriptureBook = qint16(book);
    Form9a &w = Form9a::instance();
    w.setCaption(QString::fromLatin1(Captions[book]));
    w.showForm();
    return w;
}

void trigger(Form9a &w, const char *menu)
{
    // A missing action fails the test at once instead of crashing on a null pointer.
    QAction *action = w.menus.action(QString::fromLatin1(menu));
    QVERIFY2(action, menu);
    action->trigger();
}

// isHidden is used instead of isVisible so the answer depends only on whether the widget itself
// was hidden, not on its window being on screen.
bool visible(const QWidget *w) { return w && !w->isHidden(); }

void pressKey(Form9a &w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(&w, key, mods);
}

QString lastMessage(ProgramFixture &fx)
{
    // Empty when no message has been shown.
    return fx.services.dialogs.messages.isEmpty() ? QString() : fx.services.dialogs.messages.last().text;
}

} // namespace

class ScriptureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void colorSavedInTheModesRecord_data();
    void colorSavedInTheModesRecord();
    void unreadableFileClosesTheWindow_data();
    void unreadableFileClosesTheWindow();
    void onePlayerRound();
    void gradingByBox_data();
    void gradingByBox();
    void threeAnswers();
    void keys();
    void answerKeysWithModifiers_data();
    void answerKeysWithModifiers();
    void escLeaves_data();
    void escLeaves();
    void selfGraded();
    void warnings();
    void allShownNotice();
    void standardWorksNotice();
    void twoPlayers();
    void optionsAndMenus();
    void refusedLevelReturnsToReady();
    void reopenStartsAfresh();
    void layoutAtActivation_data();
    void layoutAtActivation();
};

void ScriptureWindowTest::modes_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("ownButton");
    QTest::addColumn<int>("colorRecord");
    QTest::addColumn<QList<int>>("banksRead");
    QTest::addColumn<QString>("icon"); // the design icon where empty

    // ownButton is the toolbar button for the mode's own book, disabled while it is open;
    // colorRecord is the mode's record in GColor1.Fil; banksRead lists the books whose files it
    // loads, all four in Standard Works mode.
    QTest::newRow("Standard Works") << 5 << "Book Of Scripture" << 18 << 67 << QList<int>{1, 2, 3, 4} << "44.ico";
    QTest::newRow("Book of Mormon") << 3 << "Book of Mormon" << 19 << 68 << QList<int>{3} << "Book01b.ico";
    // The D&C quiz after another mode: its design icon, not the one the last mode loaded.
    QTest::newRow("D&C and PGP") << 4 << "Doc. and Cov.   Pearl of Great Price" << 22 << 71 << QList<int>{4} << "";
    QTest::newRow("New Testament") << 1 << "New Testament" << 20 << 69 << QList<int>{1} << "39.ico";
    QTest::newRow("Old Testament") << 2 << "Old Testament" << 21 << 70 << QList<int>{2} << "Book02.ico";
}

void ScriptureWindowTest::modes()
{
    QFETCH(int, book);
    QFETCH(QString, header);
    QFETCH(int, ownButton);
    QFETCH(int, colorRecord);
    QFETCH(QList<int>, banksRead);
    QFETCH(QString, icon);

    ProgramFixture fx;
    writeBooks(fx);
    // Each icon file a colour of its own, the design icon another.
    const QList<QPair<QString, QRgb>> icons = {{"ZelmAct.png", 0xff808080}, {"44.ico", 0xffff0000}, {"Book01b.ico", 0xff00ff00},
                                               {"39.ico", 0xff0000ff}, {"Book02.ico", 0xffffff00}};
    QRgb iconColor = 0;
    for (const auto &[name, color] : icons) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(color);
        QVERIFY(picture.save(fx.path(name)));
        if (name == (icon.isEmpty() ? QStringLiteral("ZelmAct.png") : icon))
            iconColor = color;
    }
    // The window's own record holds a colour; the neighbouring records other colours.
    auto text = [](const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; };
    QList<QPair<int, QByteArray>> records;
    for (int r = 67; r <= 71; ++r)
        records.append({r, text(r == colorRecord ? "255" : "65280")});
    fx.writeFile(QStringLiteral("GColor1.Fil"), recordBytes(20, records));

    Form9a &w = open(fx, book);
    QVERIFY(w.isLoaded());
    QCOMPARE(w.caption(), QString::fromLatin1(Captions[book]));
    QCOMPARE(w.Panel3D2->caption(), header);
    QCOMPARE(w.StatusBar1->panelText(1), QString::fromLatin1(Captions[book]));
    QCOMPARE(frame::panelColor(w.Panel3D1), 255);
    QCOMPARE(w.windowIcon().pixmap(16, 16).toImage().pixel(8, 8), iconColor);
    // The mode's own button and buttons 26 and 27 are disabled; the other book buttons stay
    // enabled, and button 28 is enabled in every mode.
    for (int button : {18, 19, 20, 21, 22, 26, 27})
        QCOMPARE(w.Toolbar1->buttonEnabled(button), button != ownButton && button < 26);
    QVERIFY(w.Toolbar1->buttonEnabled(28));
    for (int b = 1; b <= 4; ++b)
        QCOMPARE(w.bank(b).questionCount(2), banksRead.contains(b) ? 3 : 0);
    QVERIFY(fx.services.dialogs.messages.isEmpty());

    // The F1 key and the help menu both open help at context 4030.
    pressKey(w, Qt::Key_F1);
    trigger(w, "mH");
    QCOMPARE(fx.services.help.calls.size(), 2);
    QCOMPARE(fx.services.help.calls[0].context, 4030);
    QCOMPARE(fx.services.help.calls[1].context, 4030);

    // The defaults: one player, multiple choice, the 10 point level.
    QVERIFY(w.menus.isChecked(QStringLiteral("mOPl1")) && w.menus.isChecked(QStringLiteral("mOQ210"))
            && w.menus.isChecked(QStringLiteral("mOQ1M")) && w.menus.isChecked(QStringLiteral("mOPlOU")));
    // The items for a judged answer stay hidden until a correct answer is shown in self-graded
    // play.
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOI")) && !w.menus.isVisible(QStringLiteral("mON")));
    // With one player the turn rule can be chosen neither in its frame nor from its menu.
    QVERIFY(!w.Frame3D6->isEnabled() && !w.menus.action(QStringLiteral("mOPlO"))->isEnabled());
    QCOMPARE(w.Panel3D6[0]->caption(), QStringLiteral("Points Earned"));
    QCOMPARE(w.Panel3D6[2]->caption(), QStringLiteral("Percentage"));
    // Before the first answer only the earned points label shows; the total and third labels
    // appear after an answer, as onePlayerRound checks.
    QVERIFY(visible(w.Label1[0]) && !visible(w.Label1[1]) && !visible(w.Label1[2]) && !visible(w.Panel3D6[3]));

    // A question comes from the mode's book, named in the header.
    w.Command3_Click();
    QCOMPARE(w.quiz().QuestionLevel, 1);
    // The first two letters of the question name its bank, so a Standard Works question must come
    // from one of the four books read.
    const QString tag = w.Label2->text().left(2);
    const int from = QStringList{"NT", "OT", "BM", "DC"}.indexOf(tag) + 1;
    QVERIFY(banksRead.contains(from));
    QCOMPARE(w.Panel3D2->caption(), questions::bookTitle(from));
    QCOMPARE(w.Command3->text(), QStringLiteral("&Next"));
}

void ScriptureWindowTest::colorSavedInTheModesRecord_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("record");
    QTest::newRow("New Testament") << 1 << 69;
    QTest::newRow("Standard Works") << 5 << 67;
}

void ScriptureWindowTest::colorSavedInTheModesRecord()
{
    QFETCH(int, book);
    QFETCH(int, record);

    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, book);
    // The first Yes answers the question that comes before the colour dialog, which then returns
    // blue.
    fx.services.dialogs.answers = {svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {QColor(0, 0, 255)};
    trigger(w, "mOC");
    // The panel colour keeps red in its low byte, so blue (0, 0, 255) reads 0xFF0000, which is
    // 16711680.
    QCOMPARE(frame::panelColor(w.Panel3D1), 0xFF0000);
    // The question is asked as the window closes, while its mode still names the record.
    fx.services.dialogs.answers = {svc::AnswerYes};
    // Exit, with a Yes to the save question that follows.
    w.Command1->click();
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Changes"));
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel Color?"));
    const QByteArray file = fx.readFile(QStringLiteral("GColor1.Fil"));
    // Records are numbered from 1 and 20 bytes long; the file ends at the mode's record, which
    // holds length 8, a zero byte and "16711680", padded with zeros.
    QCOMPARE(file.size(), record * 20);
    QCOMPARE(file.mid((record - 1) * 20, 20), QByteArray("\x08\x00" "16711680", 10) + QByteArray(10, '\0'));
    // Closing clears the flags that open set to 0 before the window was shown.
    QCOMPARE(Z.DiscussionFlag, 0);
    QCOMPARE(Z.ReviewMode, 0);
    // Opened again, the quiz takes the saved colour.
    open(fx, book);
    QCOMPARE(frame::panelColor(w.Panel3D1), 0xFF0000);
}

void ScriptureWindowTest::unreadableFileClosesTheWindow_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("brokenFile"); // 0..3, the file spoilt
    QTest::addColumn<QByteArray>("bytes"); // null: the file is missing

    // brokenFile indexes Files; a null byte array removes the file, any other replaces its
    // contents.
    QTest::newRow("Book of Mormon missing") << 3 << 2 << QByteArray();
    // 36 questions a level, more than the New Testament's bank holds, as the row name says.
    QTest::newRow("New Testament over its room") << 1 << 0 << bookFile("NT", 36);
    QTest::newRow("Old Testament without END") << 2 << 1 << QByteArray(rec("Q", "*a*b*c*d*"));
    // Standard Works reads all four files, so losing the last one alone is enough to fail.
    QTest::newRow("Standard Works, one of four missing") << 5 << 3 << QByteArray();
    QTest::newRow("D&C empty") << 4 << 3 << QByteArray("");
}

void ScriptureWindowTest::unreadableFileClosesTheWindow()
{
    QFETCH(int, book);
    QFETCH(int, brokenFile);
    QFETCH(QByteArray, bytes);

    ProgramFixture fx;
    writeBooks(fx);
    const QString name = QString::fromLatin1(Files[brokenFile]);
    if (bytes.isNull())
        QFile::remove(fx.path(name));
    else
        fx.writeFile(name, bytes);
    Form9a &w = open(fx, book);
    // Exactly one loading error is shown, the window closes and the main menu is back with no
    // activity mode.
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages[0].text, zelm::LoadingErrorText);
    QCOMPARE(fx.services.dialogs.messages[0].title, QStringLiteral("Loading Error"));
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
    QCOMPARE(Z.ActivityMode, 0);
}

void ScriptureWindowTest::onePlayerRound()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 3);
    // No sound for a wrong answer and a beep for a right one, so the wrong-answer pause can be
    // checked apart from any sound.
    Z.IncorrectSound = zelm::SoundNone;
    Z.CorrectSound = zelm::SoundBeep;
    trigger(w, "mOQ220");
    QVERIFY(w.menus.isChecked(QStringLiteral("mOQ220")) && !w.menus.isChecked(QStringLiteral("mOQ210")));

    // Right, wrong, right at 20 points.
    const struct {
        int box;
        const char *earned, *total;
        int percent;
    } answers[] = {{0, "20", "20", 100}, {2, "20", "40", 50}, {0, "40", "60", 66}};
    for (const auto &a : answers) {
        w.Command3_Click();
        QCOMPARE(w.Panel3D5->caption(), QStringLiteral("20 Point Question"));
        // While a question is open, Next, both option frames and the level menu are disabled until
        // it is answered.
        QVERIFY(!w.Command3->isEnabled() && !w.Frame3D2->isEnabled() && !w.Frame3D1->isEnabled());
        QVERIFY(!w.menus.action(QStringLiteral("mOQ2"))->isEnabled());
        QCOMPARE(w.Panel3D4[0]->caption(), QStringLiteral("A - right"));
        QCOMPARE(w.Panel3D4[3]->caption(), QStringLiteral("D - w3"));
        // Cleared so that only this answer's waits are counted.
        fx.services.waits.calls.clear();
        QTest::mouseClick(w.Panel3D4[a.box], Qt::LeftButton);
        QCOMPARE(w.Label1[0]->text(), QString::fromLatin1(a.earned));
        QCOMPARE(w.Label1[1]->text(), QString::fromLatin1(a.total));
        QCOMPARE(w.Panel3D15->fillPercent(), a.percent);
        QVERIFY(visible(w.Label1[1]) && visible(w.Label1[2]));
        QVERIFY(w.Command3->isEnabled() && w.Frame3D2->isEnabled() && w.Frame3D1->isEnabled());
        QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
        // A right answer colours only its own box; a wrong one colours the chosen box and also
        // marks the right box in the correct-answer colour with an underline.
        if (a.box == 0) {
            QCOMPARE(w.Panel3D5->caption(), QStringLiteral("That is Correct!"));
            QCOMPARE(w.Panel3D5->foreColor(), rt::QBColor(1));
            QCOMPARE(controls::backColor(w.Panel3D4[0]), rt::QBColor(1));
            QCOMPARE(w.Panel3D4[0]->foreColor(), rt::QBColor(15));
            QVERIFY(fx.services.waits.calls.isEmpty());
        } else {
            QCOMPARE(w.Panel3D5->caption(), QStringLiteral("  Incorrect!  Correct Answer is: ") + CR + "right");
            QCOMPARE(w.Panel3D5->foreColor(), rt::QBColor(4));
            QCOMPARE(controls::backColor(w.Panel3D4[2]), rt::QBColor(4));
            QCOMPARE(w.Panel3D4[2]->foreColor(), rt::QBColor(7));
            QCOMPARE(controls::backColor(w.Panel3D4[0]), rt::QBColor(1));
            QVERIFY(w.Panel3D4[0]->font().underline());
            QVERIFY(fx.services.pointer.shapes.contains(svc::PointerNoDrop));
            // No wrong-answer sound: the no-drop pointer stays for a second.
            QCOMPARE(fx.services.waits.calls, QList<int>{1});
        }
    }
    // The next question puts the boxes back to their plain colours.
    w.Command3_Click();
    QCOMPARE(w.Panel3D4[0]->foreColor(), rt::QBColor(0));
    QVERIFY(!w.Panel3D4[0]->font().underline());
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("20 Point Question"));
}

void ScriptureWindowTest::gradingByBox_data()
{
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("right");

    // The right answer lies in box A.
    QTest::newRow("the right box") << QByteArray("*Sea*Dead Sea*Red Sea*Salt Sea*") << 0 << true;
    QTest::newRow("a box ending with the answer") << QByteArray("*Sea*Dead Sea*Red Sea*Salt Sea*") << 1 << false;
    QTest::newRow("the same word in another case") << QByteArray("*Sea*sea*SEA*Sea of Reeds*") << 1 << false;
    // This field has no separators, so the right answer is empty, as the quiz's grading test puts
    // it, and only its box A counts as right.
    QTest::newRow("empty right answer, another box") << QByteArray("Moses") << 3 << false;
    QTest::newRow("empty right answer, its box") << QByteArray("Moses") << 0 << true;
}

void ScriptureWindowTest::gradingByBox()
{
    QFETCH(QByteArray, answers);
    QFETCH(int, box);
    QFETCH(bool, right);

    ProgramFixture fx;
    writeBooks(fx);
    // One question per level, so the first 10 point draw has to ask "Which sea?".
    fx.writeFile(QStringLiteral("BMTXT.Fil"), rec("Which sea?", answers) + rec("END", "") + rec("b", "*a*b*c*d*") + rec("END", "")
                                                  + rec("c", "*a*b*c*d*") + rec("END", "") + rec("d", "*a*b*c*d*"));
    Form9a &w = open(fx, 3);
    w.Command3_Click();
    QCOMPARE(w.Label2->text(), QStringLiteral("Which sea?"));
    w.AnswerChoice(box);
    QCOMPARE(w.quiz().EarnedPoints, right ? 10 : 0);
    QCOMPARE(w.Panel3D5->caption().startsWith(QStringLiteral("That is Correct!")), right);
    // Every answer, right or wrong, ends in either a beep or a played sound.
    QCOMPARE(fx.services.sound.beeps > 0 || !fx.services.sound.played.isEmpty(), true);
}

// A record of three answers is asked like any other: the fourth box is empty.
void ScriptureWindowTest::threeAnswers()
{
    ProgramFixture fx;
    writeBooks(fx);
    // A level 1 of one record listing three answers, then the usual levels 2 to 4.
    fx.writeFile(QStringLiteral("OTTXT.Fil"), rec("Who was the eldest?", "*Abraham*Isaac*Jacob*")
                                                  + afterLevel1(bookFile("OT", 2)));
    Form9a &w = open(fx, 2);
    QVERIFY(w.isLoaded());
    w.Command3_Click();
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QCOMPARE(w.Label2->text(), QStringLiteral("Who was the eldest?"));
    QStringList boxes;
    for (const auto &box : w.Panel3D4)
        boxes << box->caption();
    // The fourth box keeps its letter with nothing after it.
    QCOMPARE(boxes, (QStringList{"A - Abraham", "B - Isaac", "C - Jacob", "D - "}));
    w.AnswerChoice(0);
    QCOMPARE(w.quiz().EarnedPoints, 10);
    QVERIFY(w.isLoaded());
}

void ScriptureWindowTest::keys()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 1);
    w.Command3_Click();
    // Lower case works as upper case; C chooses box C.
    pressKey(w, Qt::Key_C);
    QCOMPARE(controls::backColor(w.Panel3D4[2]), rt::QBColor(4));
    // Choosing a box marks the question answered; a second key is then only warned about and
    // scores nothing.
    QCOMPARE(w.quiz().QuestionAnswered, 1);
    fx.services.dialogs.messages.clear();
    pressKey(w, Qt::Key_A);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Next to Resume Activity"));
    QCOMPARE(w.quiz().EarnedPoints, 0);
    w.Command3_Click();
    // Typed text, not only a key press, chooses box A here and scores 10 points.
    QTest::keyClicks(&w, QStringLiteral("a"));
    QCOMPARE(w.quiz().EarnedPoints, 10);
    // Other letters choose nothing.
    w.Command3_Click();
    pressKey(w, Qt::Key_E);
    // Next clears the answered mark, and E leaves it clear because it chooses no box.
    QCOMPARE(w.quiz().QuestionAnswered, 0);
    // F1 opens the window's help.
    pressKey(w, Qt::Key_F1);
    QCOMPARE(fx.services.help.calls.last().context, 4030);
}

void ScriptureWindowTest::answerKeysWithModifiers_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<int>("chosenBox"); // -1: nothing chosen

    // The modifier goes with the letter's key; chosenBox is the box the key should choose.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << int(Qt::ControlModifier) << 3;
    QTest::newRow("Shift+C") << int(Qt::Key_C) << int(Qt::ShiftModifier) << 2;
    QTest::newRow("Ctrl+Shift+B") << int(Qt::Key_B) << int(Qt::ControlModifier | Qt::ShiftModifier) << 1;
    // Alt with a letter is kept for access keys, so it chooses nothing and shows no warning.
    QTest::newRow("Alt+A, an access key") << int(Qt::Key_A) << int(Qt::AltModifier) << -1;
}

void ScriptureWindowTest::answerKeysWithModifiers()
{
    // Shift and Ctrl held with a letter make no difference: it chooses its box as it does alone.
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, chosenBox);
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 1);
    w.Command3_Click();
    pressKey(w, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QVERIFY(w.isLoaded());
    // Only a chosen box marks the question answered, and only box A scores, since the right answer
    // lies there.
    QCOMPARE(w.quiz().QuestionAnswered, chosenBox >= 0 ? 1 : 0);
    QCOMPARE(w.quiz().EarnedPoints, chosenBox == 0 ? 10 : 0);
    // The right answer lies in box A.
    if (chosenBox > 0)
        QCOMPARE(controls::backColor(w.Panel3D4[chosenBox]), rt::QBColor(4));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void ScriptureWindowTest::selfGraded()
{
    ProgramFixture fx;
    writeBooks(fx);
    // The leading 2 is the question's display code, asking for its choices to be listed under it.
    fx.writeFile(QStringLiteral("OTTXT.Fil"), rec("2Which came first?", "*Abraham*Isaac*Jacob*Joseph*")
                                                  + afterLevel1(bookFile("OT", 2)));
    Form9a &w = open(fx, 2);
    // Switching to self-graded questions hides the four answer boxes and turns the instruction
    // panel into the place to ask for the answer.
    trigger(w, "mOQ1N");
    QVERIFY(w.Option3D3[1]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOQ1N")) && !w.menus.isChecked(QStringLiteral("mOQ1M")));
    for (const auto &box : w.Panel3D4)
        QVERIFY(!visible(box));
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("After Question is Displayed in Panel Above") + CR
                                        + "(Click Here or Press D to Display Correct Answer)");
    w.Command3_Click();
    // The display code lists the choices on a line of their own under the question.
    QCOMPARE(w.quiz().current.questionText, QStringLiteral("Which came first?") + CR + "Abraham, Isaac, Jacob, Joseph");
    // The label shows the carriage return as a line break.
    QCOMPARE(w.Label2->text().split(QLatin1Char('\n')), (QStringList{"Which came first?", "Abraham, Isaac, Jacob, Joseph"}));
    // Even at a huge width the label stays two lines tall, so the break comes from the text and
    // not from wrapping.
    QVERIFY(w.Label2->heightForWidth(100000) >= 2 * QFontMetrics(w.Label2->font()).height());
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    // In self-graded play A, B and C do nothing and bring no warning; only D shows the correct
    // answer.
    pressKey(w, Qt::Key_A);
    pressKey(w, Qt::Key_B);
    pressKey(w, Qt::Key_C);
    QVERIFY(!visible(w.Command4[0]));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    pressKey(w, Qt::Key_D);
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:") + CR + "Abraham" + CR + "Was Your Answer Correct?");
    // Yes and No replace Next until a verdict is given.
    QVERIFY(visible(w.Command4[0]) && visible(w.Command4[1]) && !visible(w.Command3));
    QVERIFY(w.menus.isVisible(QStringLiteral("mOY")) && w.menus.isVisible(QStringLiteral("mONo")));
    // Clicking the panel again before a verdict only warns.
    QTest::mouseClick(w.Panel3D7, Qt::LeftButton);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please select Yes or No to Continue"));
    QCOMPARE(fx.services.dialogs.messages.last().style, int(svc::Exclamation | svc::OkOnly));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Activity Directions"));
    trigger(w, "mOY");
    QCOMPARE(w.quiz().EarnedPoints, 10);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("10"));
    QCOMPARE(w.Panel3D7->caption(), QStringLiteral("The Correct Answer Is:") + CR + "Abraham");
    QVERIFY(!visible(w.Command4[0]) && visible(w.Command3) && w.Command3->isEnabled());
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOY")));
    // A second verdict on the same question counts nothing.
    w.Command4_Click(0);
    QCOMPARE(w.quiz().EarnedPoints, 10);
    // Multiple choice again: the boxes come back with their design texts.
    trigger(w, "mOQ1M");
    QCOMPARE(w.Panel3D4[1]->caption(), QStringLiteral("Answers Will"));
    // The instruction panel is disabled and the question label hidden until the next question is
    // drawn.
    QVERIFY(visible(w.Panel3D4[3]) && !w.Panel3D7->isEnabled() && !visible(w.Label2));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));
}

void ScriptureWindowTest::warnings()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 4);
    // An answer before Start warns without a beep and counts nothing.
    QTest::mouseClick(w.Panel3D4[0], Qt::LeftButton);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Next to Resume Activity"));
    QCOMPARE(fx.services.dialogs.messages.last().style, int(svc::Exclamation | svc::OkOnly));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Activity Directions"));
    QCOMPARE(fx.services.sound.beeps, 0);
    QCOMPARE(w.quiz().TotalPoints, 0);
    w.Command3_Click();
    w.AnswerChoice(0);
    // A second answer to the same question warns and scores nothing, so one question earns 10
    // points once.
    w.AnswerChoice(0);
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QCOMPARE(w.quiz().EarnedPoints, 10);
    // A change of difficulty withdraws the question.
    w.Command3_Click();
    // Choosing multiple choice again, even though it is already chosen, withdraws the question:
    // the later answer only warns and the total stays 10.
    trigger(w, "mOQ1M");
    w.AnswerChoice(0);
    QCOMPARE(fx.services.dialogs.messages.size(), 3);
    QCOMPARE(w.quiz().TotalPoints, 10);
}

void ScriptureWindowTest::allShownNotice()
{
    ProgramFixture fx;
    // Two questions per level, so the third 20 point question has to start the level over.
    writeBooks(fx, 2);
    Form9a &w = open(fx, 3);
    trigger(w, "mOQ220");
    for (int i = 0; i < 2; ++i) {
        w.Command3_Click();
        w.AnswerChoice(0);
    }
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    const int beeps = fx.services.sound.beeps;
    w.Command3_Click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall &m = fx.services.dialogs.messages[0];
    QCOMPARE(m.text, QStringLiteral("All Questions with a 20 point value have been displayed!") + CR
                         + "Program will begin randomly selecting " + CR
                         + "from all Questions with a 20 point value again.");
    QCOMPARE(m.title, QStringLiteral("Activity Information"));
    QCOMPARE(m.style, int(svc::Information | svc::OkOnly));
    // The notice adds one beep of its own, and a question from level 2 is still drawn after it.
    QCOMPARE(fx.services.sound.beeps, beeps + 1);
    QVERIFY(w.Label2->text().startsWith(QStringLiteral("BM 2.")));
}

void ScriptureWindowTest::standardWorksNotice()
{
    ProgramFixture fx;
    // One question per level, so drawing the same book a second time restarts its level.
    writeBooks(fx, 1);
    Form9a &w = open(fx, 5);
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Book Of Scripture"));
    // The Old Testament twice: the second time its level starts over, named in the notice.
    fx.services.random.script = {0.3f};
    w.Command3_Click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Old Testament"));
    w.AnswerChoice(0);
    fx.services.random.script = {0.3f};
    w.Command3_Click();
    QCOMPARE(lastMessage(fx), QStringLiteral("All Questions from the Old Testament with a 10 point value have been displayed!")
                                  + CR + "Program will begin randomly selecting " + CR
                                  + "from all Questions from the Old Testament with a 10 point value again.");
    w.AnswerChoice(0);
    // 0.9 falls in the last quarter, the Doctrine and Covenants and Pearl of Great Price.
    fx.services.random.script = {0.9f};
    w.Command3_Click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Doc. and Cov.   Pearl of Great Price"));
    QCOMPARE(w.Label2->text(), QStringLiteral("DC 1.1?"));
}

void ScriptureWindowTest::twoPlayers()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 3);
    // With two players the score panels are named per player, only the current player's is
    // enabled, the percentage panels hide and the turn rule can be chosen.
    trigger(w, "mOPl2");
    QVERIFY(w.Option3D2[1]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOPl2")) && !w.menus.isChecked(QStringLiteral("mOPl1")));
    QCOMPARE(w.Panel3D6[0]->caption(), QStringLiteral("Player 1"));
    QCOMPARE(w.Panel3D6[1]->caption(), QStringLiteral("Player 2"));
    QVERIFY(w.Panel3D6[0]->isEnabled() && !w.Panel3D6[1]->isEnabled());
    QVERIFY(!visible(w.Panel3D6[2]) && !visible(w.Panel3D6[3]) && !visible(w.Panel3D15));
    QVERIFY(w.Frame3D6->isEnabled() && w.menus.action(QStringLiteral("mOPlO"))->isEnabled());
    trigger(w, "mOQ230");

    w.Command3_Click();
    // The turn rule cannot be changed while a question is open, only after it is answered.
    QVERIFY(!w.Frame3D6->isEnabled());
    // The level and the player's name are each padded with 11 spaces.
    QCOMPARE(w.Panel3D5->caption(), QString(11, ' ') + "30 Point Question" + QString(11, ' ') + "For Player 1");
    w.AnswerChoice(0);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("30"));
    QVERIFY(w.Frame3D6->isEnabled());
    w.Command3_Click();
    // Box 1 is wrong, so under the default rule the turn passes to player 2.
    w.AnswerChoice(1);
    // Player 2's turn: their panel enabled and their points shown.
    QVERIFY(!w.Panel3D6[0]->isEnabled() && w.Panel3D6[1]->isEnabled());
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("0"));
    w.Command3_Click();
    QCOMPARE(w.Panel3D5->caption(), QString(11, ' ') + "30 Point Question" + QString(11, ' ') + "For Player 2");
    w.AnswerChoice(0);
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("30"));

    // Next Player: every answer passes the turn.
    trigger(w, "mOPlON");
    QVERIFY(w.menus.isChecked(QStringLiteral("mOPlON")) && !w.menus.isChecked(QStringLiteral("mOPlOU")));
    w.Command3_Click();
    w.AnswerChoice(0);
    // Player 2's right answer raises their score to 60 and still passes the turn back to player 1.
    QCOMPARE(w.quiz().CurrentPlayer, 1);
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("60"));

    // Another number of players clears the scores and starts again.
    w.Option3D2_Click(2);
    QCOMPARE(w.Command3->text(), QStringLiteral("&Start"));
    QCOMPARE(w.quiz().PlayerPoints[1], 0);
    QCOMPARE(w.Label1[1]->text(), QString());
    QVERIFY(visible(w.Panel3D6[2]) && !visible(w.Panel3D6[3]));
}

void ScriptureWindowTest::optionsAndMenus()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 1);
    // Computer generated levels: each Start or Next draws the level, so the script decides the
    // points.
    trigger(w, "mOQ2Com");
    QVERIFY(w.Option3D1[4]->isChecked());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOQ2Com")) && !w.menus.isChecked(QStringLiteral("mOQ210")));
    QCOMPARE(w.quiz().ComputerGeneratedLevel, 1);
    // 0.6 draws the 30 point level.
    fx.services.random.script = {0.6f};
    trigger(w, "mOS");
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("30 Point Question"));
    // The Start menu item gives way to Next, which stays disabled until the question is answered.
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOS")) && w.menus.isVisible(QStringLiteral("mONext")));
    QVERIFY(!w.menus.action(QStringLiteral("mONext"))->isEnabled());
    w.AnswerChoice(0);
    QVERIFY(w.menus.action(QStringLiteral("mONext"))->isEnabled());
    // 0.1 draws the 10 point level for the next question.
    fx.services.random.script = {0.1f};
    trigger(w, "mONext");
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("10 Point Question"));
    QCOMPARE(w.quiz().QuestionPoints, 10);
    QVERIFY(!w.Frame3D1->isEnabled());
    w.AnswerChoice(1);
    // The level choice clicked on its option moves the menu's check.
    w.Option3D1[3]->click();
    QVERIFY(w.menus.isChecked(QStringLiteral("mOQ240")) && !w.menus.isChecked(QStringLiteral("mOQ2Com")));
    QCOMPARE(w.quiz().ComputerGeneratedLevel, 0);
}

void ScriptureWindowTest::refusedLevelReturnsToReady()
{
    ProgramFixture fx;
    writeBooks(fx);
    // Every 10 point question of the New Testament needs its choices.
    fx.writeFile(QStringLiteral("NTSCTXT.Fil"), rec("1Which?", "*a*b*c*d*") + rec("1Which one?", "*a*b*c*d*")
                                                    + afterLevel1(bookFile("NT", 1)));
    Form9a &w = open(fx, 1);
    QVERIFY(w.isLoaded());
    trigger(w, "mOQ1N");
    w.Command3_Click();
    // The refused level reports a loading error but keeps the window open and ready, with nothing
    // counted as shown.
    QCOMPARE(lastMessage(fx), zelm::LoadingErrorText);
    QVERIFY(w.isLoaded());
    QVERIFY(w.Command3->isEnabled() && w.Frame3D1->isEnabled() && w.Frame3D2->isEnabled());
    QCOMPARE(w.quiz().QuestionShown, 0);
    // Another level can still be played.
    trigger(w, "mOQ220");
    w.Command3_Click();
    QCOMPARE(w.Label2->text(), QStringLiteral("NT 2.1?"));
}

void ScriptureWindowTest::reopenStartsAfresh()
{
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, 3);
    trigger(w, "mOPl3");
    w.Command3_Click();
    w.AnswerChoice(0);
    // One question of level 1 is marked used before the window closes.
    QCOMPARE(w.bank(3).usedCount(1), 1);
    w.Command1->click();
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.DiscussionFlag, 0);
    QCOMPARE(Z.AnswerSoundFlag, 0);
    QCOMPARE(Z.ScriptureBook, 3);
    // Closing clears the players and empties the banks but keeps the chosen book.
    QCOMPARE(w.quiz().PlayerCount, 0);
    QCOMPARE(w.bank(3).questionCount(1), 0);
    QVERIFY(Startfrm::instance().isVisible());

    // A file with four questions a level, so the reopened window has to read it again.
    fx.writeFile(QStringLiteral("BMTXT.Fil"), bookFile("BM", 4));
    open(fx, 3);
    QVERIFY(w.isLoaded());
    QCOMPARE(w.quiz().PlayerCount, 1);
    QCOMPARE(w.bank(3).questionCount(1), 4);
    // Reopening starts with a fresh bank and no question marked used.
    QCOMPARE(w.bank(3).usedCount(1), 0);
    QVERIFY(!w.bank(3).isUsed(1, 1));
    QCOMPARE(w.Command3->text(), QStringLiteral("&Start"));
}

void ScriptureWindowTest::layoutAtActivation_data()
{
    QTest::addColumn<int>("displayMode");
    QTest::newRow("full screen") << 0;
    QTest::newRow("smaller display") << 9;
}

void ScriptureWindowTest::layoutAtActivation()
{
    QFETCH(int, displayMode);
    ProgramFixture fx;
    writeBooks(fx);
    Startfrm::instance().showForm();
    Z.DisplayMode = qint16(displayMode);
    Form9a &w = open(fx, 3);
    const int h = w.Panel3D1->height();
    // The overlap between neighbouring answer boxes, 15 twips, in pixels.
    const int overlap = rt::twipsToPixels(15);
    // The answer boxes: a two-by-two block from 0.351 of the panel's height, neighbours
    // overlapping by 15 twips, between the question panel and the message line.
    const QRect a = w.Panel3D4[0]->geometry();
    // Box A's corner is at 0.045 of the panel's width and 0.351 of its height, each truncated to
    // whole pixels.
    QCOMPARE(a.topLeft(), QPoint(int(w.Panel3D1->width() * 0.045), int(h * 0.351)));
    QCOMPARE(w.Panel3D4[1]->pos(), QPoint(a.x() + a.width() - overlap, a.y()));
    QCOMPARE(w.Panel3D4[2]->pos(), QPoint(a.x(), a.y() + a.height() - overlap));
    QCOMPARE(w.Panel3D4[3]->pos(), QPoint(w.Panel3D4[1]->x(), w.Panel3D4[2]->y()));
    QVERIFY(a.top() > w.Panel3D3->geometry().bottom());
    QVERIFY(w.Panel3D4[3]->geometry().bottom() < w.Panel3D5->y());
    // Yes and No at 0.6 of the height, where Start/Next stands.
    QCOMPARE(w.Command4[0]->y(), int(h * 0.6));
    QVERIFY(qAbs(w.Command4[1]->y() - w.Command3->y()) <= 1);
    // The smaller display's header is set in 8 points, and stays so through Start/Next.
    const double header = w.Panel3D2->font().pointSizeF();
    if (displayMode == 9)
        QCOMPARE(header, 8.0);
    else
        QVERIFY(header > 8.0);
    w.Command3_Click();
    QCOMPARE(w.Panel3D2->font().pointSizeF(), header);
    w.Command1->click();
    // Set back because Z is shared and later tests expect full screen.
    Z.DisplayMode = zelm::FullScreen;
}

void ScriptureWindowTest::escLeaves_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<bool>("question");
    // One row per book with no question showing, and one with a question open in Standard Works
    // mode.
    for (int book = 1; book <= 5; ++book)
        QTest::newRow(Captions[book]) << book << false;
    QTest::newRow("question showing") << 5 << true;
}

void ScriptureWindowTest::escLeaves()
{
    // Exit is the cancel button in every book quiz: Esc leaves for the main window.
    QFETCH(int, book);
    QFETCH(bool, question);
    ProgramFixture fx;
    writeBooks(fx);
    Form9a &w = open(fx, book);
    if (question) {
        w.Command3_Click();
        QVERIFY(!w.Panel3D4[0]->isHidden());
    }
    // Esc goes to the focused widget, or to the window itself when nothing has focus.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : static_cast<QWidget *>(&w), Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

QTEST_MAIN(ScriptureWindowTest)
#include "scripture_window_test.moc"
