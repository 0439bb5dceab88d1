// The Articles of Faith window driven as a user drives it: its fresh state, rounds in One Panel
// and Two Panels by click and by drag with their moves, errors and accuracy, Check and
// Continue, refused moves, the timer up and down to a time-out, Word Entry typing and judging
// with View Errors, the order of articles, the report and the hall-of-fame prompt.
#include "activities/arrange/articles_hall_of_fame.h"
#include "activities/arrange/articles_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/support/caption_ink.h"
#include "tests/support/event_counter.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_message_box.h"

#include <QTimer>
#include <QSet>
#include <QtTest>

using namespace articles;

namespace {

Form64 &open(ProgramFixture &fx)
{
    fx.services.random.fallback = 0.37f;
    Startfrm::instance().showForm();
    Form64 &w = Form64::instance();
    w.showForm();
    return w;
}

QStringList texts(const std::array<QPointer<WordBox>, Form64::BoxSlots> &boxes, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << boxes[i]->text();
    return out;
}

int findText(const std::array<QPointer<WordBox>, Form64::BoxSlots> &boxes, int n, const QString &text, int from = 0)
{
    for (int i = from; i < n; ++i)
        if (boxes[i]->isVisible() && boxes[i]->text() == text)
            return i;
    return -1;
}

void clickMode(Form64 &w) { w.Option3D3[0]->click(); }

// Two Panels in Click mode: each word from below straight into its box above.
void placeAllByClick(Form64 &w)
{
    for (int i = 0; i < w.BoxCount; ++i) {
        const int j = findText(w.Label2, w.BoxCount, w.CorrectWords.at(i));
        QVERIFY(j >= 0);
        w.Label2_Click(j);
        w.Label1_Click(i);
    }
    w.Command3->click();
}

// Row i of the report, counted from 0.
QString row(Form64 &w, int i) { return w.ReportRows.row(i + 1).join(QLatin1Char('|')); }

// Word Entry: the letters of a word typed by their keys.
void typeWord(Form64 &w, const QString &word)
{
    for (const QChar c : word) {
        for (int k = 0; k < 34; ++k) {
            if (keyCaption(k) == QString(c.toUpper())) {
                w.TypeLetter(k);
                break;
            }
        }
    }
}

// Word Entry under "3 Letters or Less", a round started and ended with a wrong entry: its errors
// wait behind View Errors. The window is made the active one, for the keys a test presses.
Form64 &endedWithErrors(ProgramFixture &fx)
{
    Form64 &w = open(fx);
    w.activateWindow();
    w.runCommand(QStringLiteral("mOOpt3A3"));
    w.Command1->click();
    typeWord(w, QStringLiteral("XX"));
    w.Command1->click(); // End
    return w;
}

} // namespace

class ArticlesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void wordBoxColors();
    void freshWindow();
    void lengthItemChecks();
    void directionsReadOnEveryPanelColor_data();
    void directionsReadOnEveryPanelColor();
    void twoPanelsByClick();
    void twoPanelsWastedMoves();
    void ninetyNineCountsAsHundred();
    void twoPanelsByDrag();
    void onePanelByClick();
    void noWordStartsInItsBox_data();
    void noWordStartsInItsBox();
    void onePanelDragErrors_data();
    void onePanelDragErrors();
    void checkAndContinue();
    void roundOverRefusesMoves();
    void endReveals();
    void reportPastHundredRounds();
    void countDownTimesOut();
    void timerCancelled();
    void countUpEntersHallOfFame();
    void wordEntryRound();
    void wordEntryPhysicalKeys();
    void menuKeyOverTheTypingKeys();
    void wordEntryEndShowsErrors();
    void viewErrorsOpensAgain_data();
    void viewErrorsOpensAgain();
    void reportKeyPassesTheCoveredWordKey();
    void articleOrders();
    void optionChangeStartsOver();
    void boxLayout_data();
    void boxLayout();
    void dropAfterTimeOutMovesNothing();
    void tickAfterWinStartsNothing();
    void hallOfFamePrompt_data();
    void hallOfFamePrompt();
    void closedWhileYielding_data();
    void closedWhileYielding();
    void enterKeepsTheHallOfFame();
};

void ArticlesWindowTest::freshWindow()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    QCOMPARE(w.caption(), QStringLiteral("Articles of Faith"));
    QCOMPARE(Z.ActivityMode, qint16(zelm::OnePanel));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOOpt1")));
    QCOMPARE(w.DragMode, qint16(1));
    QVERIFY(w.Option3D3[1]->isChecked());
    QCOMPARE(w.WordsPerBox, qint16(3));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOW3")));
    QCOMPARE(w.TimerOption, qint16(1));
    QCOMPARE(w.Panel3D26->caption(), QStringLiteral("1"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
    QVERIFY(!w.Command3->isEnabled());
    QVERIFY(w.Panel3D1->caption().startsWith(QStringLiteral("In this Panel You Click or Drag")));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOEr")));
    QVERIFY(!w.Panel3D20->isVisible());
    // The side toolbar's Check and Show Errors buttons wait for Start.
    QVERIFY(!w.Toolbar2->buttonEnabled(2));
    QVERIFY(!w.Toolbar2->buttonEnabled(3));
    w.Command1->click();
    QVERIFY(w.Toolbar2->buttonEnabled(3));
    w.Command2->click();
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.ActivityMode, qint16(0));
}

void ArticlesWindowTest::directionsReadOnEveryPanelColor_data()
{
    QTest::addColumn<bool>("darkDesktop");
    QTest::addColumn<bool>("lower");   // the lower panel of Two Panels, else the upper one
    QTest::addColumn<bool>("systemColor"); // No in the colour question: the system's panel colour
    QTest::addColumn<qint16>("display");
    const qint16 full = zelm::FullScreen;
    const qint16 smaller = zelm::SmallerDisplay;
    QTest::newRow("upper, the system colour") << false << false << true << full;
    QTest::newRow("lower, the system colour") << false << true << true << full;
    QTest::newRow("upper, the system colour, the smaller display") << false << false << true << smaller;
    QTest::newRow("lower, the system colour, the smaller display") << false << true << true << smaller;
    QTest::newRow("upper, a colour chosen") << false << false << false << full;
    QTest::newRow("upper, the system colour of a dark desktop") << true << false << true << full;
}

// The directions written on the word panels, read off their painted pixels after a colour choice:
// white on a colour chosen, as designed, and readable with room to spare on the system's panel
// colour too, at both display sizes.
void ArticlesWindowTest::directionsReadOnEveryPanelColor()
{
    QFETCH(bool, darkDesktop);
    QFETCH(bool, lower);
    QFETCH(bool, systemColor);
    QFETCH(qint16, display);
    const DesktopPalette desktop(darkDesktop);
    ProgramFixture fx;
    chooseDisplaySize(fx, display);
    Form64 &w = open(fx);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    if (lower)
        w.runCommand(QStringLiteral("mOOpt2"));
    controls::Panel3D *panel = lower ? w.Panel3D2 : w.Panel3D1;
    QVERIFY(!panel->caption().isEmpty());
    auto ink = [panel] {
        // The panel as it paints itself, without the word boxes on it.
        QImage image(panel->size(), QImage::Format_RGB32);
        panel->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return captionInk(image, panel->contentsRect());
    };
    // The colour the panel opens with, then the one chosen now: the choice recolours the
    // directions on show.
    const CaptionInk opened = ink();
    QCOMPARE(opened.ink, QColor(Qt::white));
    fx.services.dialogs.answers = {systemColor ? svc::AnswerNo : svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {QColor(0, 0, 128)};
    w.runCommand(lower ? QStringLiteral("mOPLow") : QStringLiteral("mOPUp"));
    const CaptionInk chosen = ink();
    QVERIFY(chosen.panel != opened.panel);
    const QString said = QStringLiteral("%1 on %2, %3 : 1").arg(chosen.ink.name(), chosen.panel.name()).arg(chosen.contrast);
    QVERIFY2(chosen.contrast >= ReadsWithRoom, qPrintable(said));
    if (!systemColor || darkDesktop)
        QVERIFY2(chosen.ink == QColor(Qt::white), qPrintable(said));
}

// The Word Entry length items: the shortest checked when the window opens; a length chosen stays
// the one checked through changes of game option, until the window opens afresh.
void ArticlesWindowTest::lengthItemChecks()
{
    const QStringList items = {"mOOpt3A3", "mOOpt3A4", "mOOpt3A35", "mOOpt3A5", "mOOpt3A6", "mOOpt3All"};
    ProgramFixture fx;
    Form64 *w = &open(fx);
    const auto checked = [&w, &items] {
        QStringList out;
        for (const QString &item : items)
            if (w->menus.isChecked(item))
                out << item;
        return out;
    };
    QCOMPARE(checked(), QStringList{"mOOpt3A3"});
    w->runCommand(QStringLiteral("mOOpt3A5"));
    QCOMPARE(checked(), QStringList{"mOOpt3A5"});
    w->runCommand(QStringLiteral("mOOpt2"));
    QCOMPARE(checked(), QStringList{"mOOpt3A5"});
    w->Command2->click();
    QVERIFY(!w->isLoaded());
    w = &open(fx);
    QCOMPARE(checked(), QStringList{"mOOpt3A3"});
}

// Six boxes placed without a wasted move: six moves and 100 %, "Perfect!", one report row.
void ArticlesWindowTest::twoPanelsByClick()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    QCOMPARE(Z.ActivityMode, qint16(zelm::TwoPanels));
    QVERIFY(w.Panel3D20->isVisible());
    clickMode(w);
    QCOMPARE(w.DragMode, qint16(0));
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 1"));
    QCOMPARE(w.BoxCount, qint16(6));
    QCOMPARE(texts(w.Label1, 6), QStringList(6, QString()));
    for (int i = 0; i < 6; ++i)
        QVERIFY(w.Label2[i]->text() != w.CorrectWords.at(i));
    // The first move: 17 %.
    const int j = findText(w.Label2, 6, w.CorrectWords.at(0));
    w.Label2_Click(j);
    QCOMPARE(w.MoveCount(), 1);
    QCOMPARE(w.Panel3D15->fillPercent(), 17);
    QVERIFY(!w.Label2[j]->isVisible());
    w.Label1_Click(0); // into an empty box: not counted again
    QCOMPARE(w.MoveCount(), 1);
    for (int i = 1; i < 6; ++i) {
        w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(i)));
        w.Label1_Click(i);
    }
    QCOMPARE(w.MoveCount(), 6);
    QCOMPARE(w.Command1->text(), QStringLiteral("&End"));
    w.Command3->click();
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Perfect!"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.Command3->text(), QStringLiteral("Perf&Rp"));
    QCOMPARE(w.ReportRows.rowCount(), 1);
    QCOMPARE(row(w, 0), QStringLiteral("1|6|6|100%|Timer Not Used"));
    QCOMPARE(fx.services.sound.beeps, 0);
    // The report opens on the Check button.
    w.Command3->click();
    QVERIFY(w.Panel3D12->isVisible());
    QCOMPARE(w.Grid1->textMatrix(0, 1), QStringLiteral("Word Boxes"));
    QCOMPARE(w.Grid1->textMatrix(1, 3), QStringLiteral("100%"));
    QCOMPARE(w.Grid1->rows(), 14);
    QVERIFY(w.Command9->isVisible());
    w.Command4->click();
    QVERIFY(!w.Panel3D12->isVisible());
}

// Swapping the held word with a filled upper box counts once more: eight moves give 75 %.
void ArticlesWindowTest::twoPanelsWastedMoves()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Command1->click();
    // Word of box 1 into box 0 first, then swapped out for the right one.
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(1)));
    w.Label1_Click(0);
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(0)));
    w.Label1_Click(0); // the held word changes places with box 0: a second count
    QCOMPARE(w.MoveCount(), 3);
    QCOMPARE(w.Panel3D10->caption(), w.CorrectWords.at(1));
    w.Label1_Click(1);
    QCOMPARE(w.MoveCount(), 3);
    for (int i = 2; i < 6; ++i) {
        w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(i)));
        w.Label1_Click(i);
    }
    QCOMPARE(w.MoveCount(), 7);
    w.Command3->click();
    QCOMPARE(w.Accuracy(), 86);
    QCOMPARE(row(w, 0), QStringLiteral("1|6|7|  86%|Timer Not Used"));
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Well Done!"));
}

// Article 13 at one word a box is 66 boxes: one wasted move makes 99 in a hundred, which the
// report shows as "100%" and the hall of fame stores as 100, as the ordering lists do.
void ArticlesWindowTest::ninetyNineCountsAsHundred()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.runCommand(QStringLiteral("mOW1"));
    w.Command5->click(); // choose the article: 1 decreased is 13
    w.Option3D4[2]->click();
    w.Command8->click();
    w.Command6->click();
    w.Option3D1[1]->click(); // the timer, counting up
    fx.services.dialogs.inputAnswers = {QStringLiteral("0"), QStringLiteral("ruth")};
    w.Command1->click();
    QCOMPARE(w.BoxCount, qint16(66));
    for (int i = 0; i < 7; ++i)
        w.Timer1_Timer();
    // Box 1's word into box 0 first, then swapped out for the right one.
    w.Label2_Click(findText(w.Label2, w.BoxCount, w.CorrectWords.at(1)));
    w.Label1_Click(0);
    w.Label2_Click(findText(w.Label2, w.BoxCount, w.CorrectWords.at(0)));
    w.Label1_Click(0);
    w.Label1_Click(1);
    for (int i = 2; i < w.BoxCount; ++i) {
        w.Label2_Click(findText(w.Label2, w.BoxCount, w.CorrectWords.at(i)));
        w.Label1_Click(i);
    }
    w.Command3->click();
    QCOMPARE(w.MoveCount(), 67);
    QCOMPARE(w.Accuracy(), 99);
    QCOMPARE(w.ReportRows.row(1).at(3), QStringLiteral("100%"));
    const QByteArray file = fx.readFile(HallOfFameFile);
    QVERIFY(file.contains("RUTH#1000:07"));
}

// Drag mode: a press on a lower box and a release over an upper box move the word.
void ArticlesWindowTest::twoPanelsByDrag()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    QCOMPARE(w.DragMode, qint16(1));
    w.Command1->click();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int i = 0; i < 6; ++i) {
        const int j = findText(w.Label2, 6, w.CorrectWords.at(i));
        QTest::mousePress(w.Label2[j], Qt::LeftButton);
        QCOMPARE(w.DragSource, qint16(2));
        QCOMPARE(w.Label2[j]->back(), 10);
        QTest::mouseRelease(w.Label1[i], Qt::LeftButton);
        QCOMPARE(w.DragSource, qint16(0));
        QCOMPARE(w.Label1[i]->text(), w.CorrectWords.at(i));
        QVERIFY(!w.Label2[j]->isVisible());
    }
    QCOMPARE(w.MoveCount(), 6);
    w.Command3->click();
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Perfect!"));
    QCOMPARE(w.ReportRows.rowCount(), 1);
}

// One Panel by click: every box that receives a word counts a move; a wrong one is an error.
void ArticlesWindowTest::onePanelByClick()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    clickMode(w);
    w.Command1->click();
    QCOMPARE(w.BoxCount, qint16(6));
    for (int i = 0; i < 6; ++i)
        QVERIFY(w.Label1[i]->text() != w.CorrectWords.at(i));
    // A word taken out and put back where it was: it does not belong there, so one error.
    w.Label1_Click(0);
    w.Label1_Click(0);
    QCOMPARE(w.Label1[0]->fore(), 12);
    int errors = 1;
    int movesMade = 1;
    for (int i = 0; i < 6; ++i) {
        if (w.Label1[i]->text() == w.CorrectWords.at(i))
            continue;
        const int j = findText(w.Label1, 6, w.CorrectWords.at(i), i + 1);
        QVERIFY(j > i);
        w.Label1_Click(j); // taken out: the box is left empty, no count
        QCOMPARE(w.Label1[j]->back(), 11);
        w.Label1_Click(i); // right: a move
        ++movesMade;
        const bool belongs = w.Panel3D10->caption() == w.CorrectWords.at(j);
        w.Label1_Click(j); // the displaced word: a move, an error unless it belongs there
        ++movesMade;
        errors += belongs ? 0 : 1;
    }
    QCOMPARE(w.MoveCount(), movesMade);
    QCOMPARE(w.Panel3D15->caption().toInt(), errors);
    QCOMPARE(fx.services.sound.played.size() + fx.services.sound.beeps, errors); // one wrong-answer sound each
    w.Command3->click();
    QCOMPARE(w.Accuracy(), onePanelScore(movesMade, errors));
    QCOMPARE(w.Panel3D10->caption(), grade(w.Accuracy()));
    QCOMPARE(row(w, 0), QStringLiteral("1|%1|%2|%3|Timer Not Used")
                            .arg(movesMade).arg(errors).arg(arrange::FormatAccuracyText(w.Accuracy())));
}

// A shuffle that leaves every word where it belongs still starts the round with no box of the
// played row showing its own word.
void ArticlesWindowTest::noWordStartsInItsBox_data()
{
    QTest::addColumn<QString>("modeItem");
    QTest::addColumn<bool>("lowerRow");
    QTest::newRow("one panel") << QStringLiteral("mOOpt1") << false;
    QTest::newRow("two panels") << QStringLiteral("mOOpt2") << true;
}

void ArticlesWindowTest::noWordStartsInItsBox()
{
    QFETCH(QString, modeItem);
    QFETCH(bool, lowerRow);
    ProgramFixture fx;
    Form64 &w = open(fx);
    fx.services.random.fallback = 0.99f; // every draw the first box, then the next free one: the words in order
    w.runCommand(modeItem);
    clickMode(w);
    w.Command1->click();
    QCOMPARE(w.BoxCount, qint16(6));
    const auto &played = lowerRow ? w.Label2 : w.Label1;
    const QStringList shown = texts(played, 6);
    QCOMPARE(QSet<QString>(shown.cbegin(), shown.cend()), QSet<QString>(w.CorrectWords.cbegin(), w.CorrectWords.cbegin() + 6));
    for (int i = 0; i < 6; ++i)
        QVERIFY2(played[i]->text() != w.CorrectWords.at(i), qPrintable(w.CorrectWords.at(i)));
}

void ArticlesWindowTest::onePanelDragErrors_data()
{
    QTest::addColumn<bool>("showErrors");
    QTest::newRow("Show Errors checked") << true;
    QTest::newRow("Show Errors unchecked") << false;
}

// In Drag mode a wrong drop still counts; the light red text and the sound follow the switch.
void ArticlesWindowTest::onePanelDragErrors()
{
    QFETCH(bool, showErrors);
    ProgramFixture fx;
    Form64 &w = open(fx);
    if (!showErrors)
        w.runCommand(QStringLiteral("mOEr"));
    QCOMPARE(w.ErrorsHidden, qint16(showErrors ? 0 : 1));
    w.Command1->click();
    // A drop of a box on a place that is not its word's.
    int from = -1, to = -1;
    for (int a = 0; a < 6 && from < 0; ++a)
        for (int b = 0; b < 6; ++b)
            if (a != b && w.Label1[a]->text() != w.CorrectWords.at(b) && w.Label1[b]->text() != w.CorrectWords.at(a)) {
                from = a;
                to = b;
                break;
            }
    QVERIFY(from >= 0);
    w.Label1_MouseDown(from, Qt::LeftButton);
    w.Label1_DragDrop(to);
    QCOMPARE(w.MoveCount(), 1);
    QCOMPARE(w.Panel3D15->caption(), QStringLiteral("1"));
    QCOMPARE(w.Label1[to]->fore(), showErrors ? 12 : 0);
    QCOMPARE(fx.services.sound.beeps + fx.services.sound.played.size(), showErrors ? 1 : 0);
    // A box dropped on itself moves and counts nothing.
    w.Label1_MouseDown(to, Qt::LeftButton);
    w.Label1_DragDrop(to);
    QCOMPARE(w.MoveCount(), 1);
    QCOMPARE(w.Label1[to]->back(), 15);
}

void ArticlesWindowTest::checkAndContinue()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Command1->click();
    for (int i = 0; i < 3; ++i) {
        w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(i)));
        w.Label1_Click(i);
    }
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(5)));
    w.Label1_Click(3); // the last group in box 3: wrong
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(4)));
    // Box 4 and 5 stay empty; the held word is kept over the check.
    w.Command3->click();
    QCOMPARE(w.Command3->text(), QStringLiteral("&Cont."));
    QCOMPARE(w.Panel3D16->caption(), QStringLiteral("Correct = 3"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Wrong = 1"));
    QCOMPARE(w.Panel3D18->caption(), QStringLiteral("Blank = 2"));
    QVERIFY(w.Panel3D16->isVisible());
    QCOMPARE(w.Label1[0]->fore(), 1);
    QCOMPARE(w.Label1[3]->fore(), 12);
    QCOMPARE(w.Label1[4]->back(), 13);
    QVERIFY(w.menus.isVisible(QStringLiteral("mOCon")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOChk")));
    QVERIFY(fx.services.sound.beeps + fx.services.sound.played.size() >= 1); // the wrong-answer sound
    // Boxes wait for Continue.
    fx.services.dialogs.messages.clear();
    const int moveCount = w.MoveCount();
    w.Label1_Click(4);
    w.Label1_MouseDown(0, Qt::LeftButton);
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QCOMPARE(fx.services.dialogs.messages.at(0).text, QStringLiteral("Please Click Continue to Resume Activity"));
    QCOMPARE(fx.services.dialogs.messages.at(0).title, QStringLiteral("Activity Directions"));
    QCOMPARE(w.MoveCount(), moveCount);
    // Continue: blue back to black, light red stays, blank back to empty.
    w.Command3->click();
    QCOMPARE(w.Command3->text(), QStringLiteral("&Check"));
    QVERIFY(!w.Panel3D16->isVisible());
    QCOMPARE(w.Label1[0]->fore(), 0);
    QCOMPARE(w.Label1[3]->fore(), 12);
    QCOMPARE(w.Label1[4]->back(), 11);
    // The held word comes back with the next click and the round can be won.
    w.Label1_Click(4);
    QCOMPARE(w.Label1[4]->text(), w.CorrectWords.at(4));
    w.Label1_Click(3);
    w.Label1_Click(5);
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(3)));
    w.Label1_Click(3);
    w.Command3->click();
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Well Done!"));
}

// After a won round clicks warn and drops move nothing.
void ArticlesWindowTest::roundOverRefusesMoves()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Command1->click();
    placeAllByClick(w);
    QCOMPARE(w.RoundState, qint16(9));
    const QStringList before = texts(w.Label1, 6);
    fx.services.dialogs.messages.clear();
    w.Label1_Click(0);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.at(0).text, QStringLiteral("Please Click Next to Resume Activity"));
    w.Option3D3[1]->click(); // Drag mode
    w.Label1_MouseDown(0, Qt::LeftButton);
    w.Label1_DragDrop(1);
    QCOMPARE(texts(w.Label1, 6), before);
    QCOMPARE(w.MoveCount(), 6);
    QCOMPARE(w.ReportRows.rowCount(), 1);
}

void ArticlesWindowTest::endReveals()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Command1->click();
    w.Label2_Click(findText(w.Label2, 6, w.CorrectWords.at(1)));
    w.Label1_Click(0);
    w.Command1->click(); // End
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.RoundRevealed, qint16(1));
    QCOMPARE(texts(w.Label2, 6), w.CorrectWords);
    QCOMPARE(w.Label2[0]->fore(), 1);
    QCOMPARE(row(w, 0), QStringLiteral("1|6|1|   0%|Didn't Finish"));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Wrong = 1"));
    // Next plays article 2.
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 2"));
    QCOMPARE(w.BoxCount, qint16(6));
    QCOMPARE(w.CorrectWords.last(), QStringLiteral("transgression.  "));
}

void ArticlesWindowTest::reportPastHundredRounds()
{
    // The report holds a hundred rows. The round after the hundredth is not recorded and row 100
    // is emptied with it: the report lists its first 99 rounds from then on.
    ProgramFixture fx;
    Form64 &w = open(fx);
    QStringList kept;
    for (int round = 1; round <= 101; ++round) {
        w.Command1->click(); // Start, then Next
        w.Command1->click(); // End
        if (round <= 99)
            kept << row(w, round - 1);
    }
    QCOMPARE(w.ReportRows.rowCount(), 99);
    QStringList listed;
    for (int i = 0; i < w.ReportRows.rowCount(); ++i)
        listed << row(w, i);
    QCOMPARE(listed, kept);
    w.Command3->click(); // the report
    QVERIFY(w.Panel3D12->isVisible());
    QCOMPARE(w.Grid1->rows(), 100);
    QCOMPARE(w.Grid1->textMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(w.Grid1->textMatrix(99, 0), w.ReportRows.row(99).value(0));
}

void ArticlesWindowTest::countDownTimesOut()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    w.Option3D1[1]->click();
    QVERIFY(w.menus.isChecked(QStringLiteral("mOT")));
    fx.services.dialogs.inputAnswers = {QStringLiteral("45")};
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
    QVERIFY(w.Timer1->isActive());
    w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:45"));
    for (int i = 0; i < 44; ++i)
        w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:01"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&End"));
    w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:00"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(row(w, 0), QStringLiteral("1|6|0|   0%|Timed Out"));
    // The next round does not ask again; it counts down from 45 once more.
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
    w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:45"));
}

void ArticlesWindowTest::timerCancelled()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers = {std::nullopt};
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.TimerOption, qint16(1));
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(!w.Command3->isEnabled());
    QVERIFY(!w.Label1[0]->isVisible());
    QCOMPARE(w.ReportRows.rowCount(), 0);
    // Without the timer the next press starts a round.
    w.Command1->click();
    QCOMPARE(w.Command1->text(), QStringLiteral("&End"));
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
}

// A won Two Panels round counting up asks for a name and stores it.
void ArticlesWindowTest::countUpEntersHallOfFame()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers = {QStringLiteral("0"), QStringLiteral(" ruth")};
    w.Command1->click();
    for (int i = 0; i < 67; ++i)
        w.Timer1_Timer();
    placeAllByClick(w);
    QCOMPARE(row(w, 0), QStringLiteral("1|6|6|100%|1:07"));
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 2);
    QVERIFY(fx.services.dialogs.inputPrompts.at(1).startsWith(QStringLiteral("CONGRATULATIONS!")));
    QByteArray expected(2 * 40, '\0');
    QByteArray record(40, '\0');
    const QByteArray text("RUTH#1001:07");
    record[0] = char(text.size());
    record.replace(2, text.size(), text);
    QCOMPARE(fx.readFile(HallOfFameFile), expected + record);
    // The hall of fame lists it.
    w.Command3->click();
    w.Command9->click();
    QCOMPARE(w.Panel3D12->caption(), QStringLiteral("Hall of Fame"));
    QCOMPARE(w.Grid1->textMatrix(1, 2), QStringLiteral("RUTH"));
    QCOMPARE(w.Grid1->textMatrix(1, 3), QStringLiteral("100%"));
    QCOMPARE(w.Grid1->rows(), 43);
    // Delete All Entries asks first; No keeps the entry.
    fx.services.dialogs.answers = {svc::AnswerNo};
    w.Command10->click();
    QCOMPARE(QuotHallOfFame().listed().size(), 1);
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.Command10->click();
    QCOMPARE(QuotHallOfFame().listed().size(), 0);
    QCOMPARE(fx.readFile(HallOfFameFile).size(), 168 * 40);
}

// All Words on article 1: one word typed wrong, checked, mended: 17 of 18 give 94.
void ArticlesWindowTest::wordEntryRound()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt3All"));
    QCOMPARE(Z.ActivityMode, qint16(zelm::WordEntry));
    QCOMPARE(Z.ScratchText1, QStringLiteral("All Words"));
    QVERIFY(!w.Frame3D2->isEnabled());
    QVERIFY(!w.Frame3D3->isEnabled());
    w.Command1->click();
    QCOMPARE(w.BoxCount, qint16(18));
    QCOMPARE(w.EntryBoxCount, qint16(18));
    QCOMPARE(w.Panel3D13->caption(), QStringLiteral("18"));
    QVERIFY(w.Panel3D6->isVisible());
    QCOMPARE(w.Label1[0]->text(), QString(2, Placeholder));
    QCOMPARE(w.Label1[0]->back(), 11);
    typeWord(w, QStringLiteral("WX"));
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("WX"));
    QCOMPARE(w.CurrentEntryBox, qint16(1)); // moved on after the last letter
    for (int i = 1; i < 18; ++i)
        typeWord(w, w.CorrectWords.at(i));
    w.Command3->click();
    QCOMPARE(w.Command3->text(), QStringLiteral("&Cont."));
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Wrong = 1"));
    QCOMPARE(w.ErrorCount, qint16(1));
    QCOMPARE(w.Panel3D15->caption(), QStringLiteral("1"));
    // Keys wait for Continue.
    fx.services.dialogs.messages.clear();
    w.TypeLetter(0);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    w.Command3->click();
    QCOMPARE(w.CurrentEntryBox, qint16(0));
    w.TypeLetter(22); // W: the complete word is cleared first
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("W") + Placeholder);
    w.EraseLastLetter();
    QCOMPARE(w.Label1[0]->text(), QString(2, Placeholder));
    typeWord(w, QStringLiteral("WE"));
    w.Command3->click();
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Well Done!"));
    QCOMPARE(row(w, 0), QStringLiteral("1|18|1|  94%|Timer Not Used"));
    QCOMPARE(w.ErrorCount, qint16(0));
    QVERIFY(!w.Panel3D6->isVisible());
    // Keys after the round do nothing and say nothing.
    fx.services.dialogs.messages.clear();
    w.TypeLetter(0);
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
}

// The physical keyboard reaches the on-screen keys: letters, marks, BackSpace; Space types
// nothing and a shifted letter is ignored.
// The typing keys take the letters typed on the keyboard, but Alt and a menu title's letter is
// the menu's: Alt+O opens Options and types nothing.
void ArticlesWindowTest::menuKeyOverTheTypingKeys()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.runCommand(QStringLiteral("mOOpt3A3"));
    w.Command1->click();
    const QString before = w.Label1[0]->text();
    w.Command13[0]->setFocus();
    QTest::keyClick(w.Command13[0], Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mO"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(w.Label1[0]->text(), before);
}

void ArticlesWindowTest::wordEntryPhysicalKeys()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt3A3")); // article 1: We, in, God, the, His, Son, and ...
    w.Command1->click();
    QCOMPARE(w.Label1[0]->text(), QString(2, Placeholder));
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("BELIEVE"));
    QWidget *key = w.Command13[0];
    QTest::keyClick(key, Qt::Key_W);
    QTest::keyClick(key, Qt::Key_X, Qt::ShiftModifier); // ignored
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("W") + Placeholder);
    QTest::keyClick(w.Command13[22], Qt::Key_Space);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("W") + Placeholder);
    QTest::keyClick(w.Command13[22], Qt::Key_Backspace);
    QCOMPARE(w.Label1[0]->text(), QString(2, Placeholder));
    QTest::keyClick(w.Command13[0], Qt::Key_W);
    QTest::keyClick(w.Command13[22], Qt::Key_E);
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("WE"));
    // "in", then "God,": the comma key types the mark.
    QCOMPARE(w.CurrentEntryBox, qint16(2));
    for (int k : {Qt::Key_I, Qt::Key_N, Qt::Key_G, Qt::Key_O, Qt::Key_D, Qt::Key_Comma})
        QTest::keyClick(w.Command13[0], Qt::Key(k));
    QCOMPARE(w.Label1[3]->text(), QStringLiteral("GOD,"));
    QCOMPARE(w.CurrentEntryBox, qint16(4));
    // Previous and next word keep to the entry boxes.
    w.Command16->click();
    QCOMPARE(w.CurrentEntryBox, qint16(3));
    w.Command17->click();
    QCOMPARE(w.CurrentEntryBox, qint16(4));
    QCOMPARE(w.Label1[4]->back(), 11);
    QCOMPARE(w.Label1[3]->back(), 15);
}

// End with a wrong and an untyped entry: the errors grid lists the correct words and the
// entries as they stood, and the words are revealed in capitals.
void ArticlesWindowTest::wordEntryEndShowsErrors()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt3A3"));
    w.Command1->click();
    typeWord(w, QStringLiteral("WX"));
    w.Command3->click(); // first check: WX wrong, the rest blank
    w.Command3->click(); // continue
    w.Command1->click(); // End
    QCOMPARE(w.ErrorCount, qint16(1));
    QCOMPARE(Z.ActivityMode, qint16(zelm::WordEntry));
    QVERIFY(w.Command19->isVisible());
    QCOMPARE(w.Grid2->textMatrix(0, 0), QStringLiteral("CORRECT:"));
    QCOMPARE(w.Grid2->textMatrix(1, 0), QStringLiteral("YOUR ENTRIES:"));
    QCOMPARE(w.Grid2->textMatrix(0, 1), QStringLiteral("WE"));
    QCOMPARE(w.Grid2->textMatrix(1, 1), QStringLiteral("WX"));
    QCOMPARE(w.Grid2->textMatrix(1, 3), QString(2, Placeholder));
    QCOMPARE(w.Grid2->textMatrix(1, 2), QStringLiteral("BELIEVE"));
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("WE"));
    QCOMPARE(row(w, 0), QStringLiteral("1|%1|1|   0%|Didn't Finish").arg(w.EntryBoxCount));
    // View Errors opens the grid; Start then only warns until it is closed.
    w.Command19->click();
    QVERIFY(w.Panel3D7->isVisible());
    fx.services.dialogs.messages.clear();
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.messages.at(0).text, QStringLiteral("Please Close View Errors to Resume Activity"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    w.Command18->click();
    QVERIFY(!w.Panel3D7->isVisible());
}

// Whatever is pressed while View Errors is open only says to close it: the View Errors button
// stays, so that once the panel is closed the keyboard comes back with it and the errors can be
// opened again.
void ArticlesWindowTest::viewErrorsOpensAgain_data()
{
    QTest::addColumn<QString>("press");
    for (const char *press : {"Start button", "Alt+N", "Next menu item", "Check button"})
        QTest::newRow(press) << QString::fromLatin1(press);
}

void ArticlesWindowTest::viewErrorsOpensAgain()
{
    QFETCH(QString, press);
    ProgramFixture fx;
    Form64 &w = endedWithErrors(fx);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString article = w.Panel3D26->caption();
    for (int time = 1; time <= 2; ++time) {
        QVERIFY2(w.Command19->isVisible(), qPrintable(QStringLiteral("open %1").arg(time)));
        w.Command19->click();
        QVERIFY(w.Panel3D7->isVisible());
        fx.services.dialogs.messages.clear();
        if (press == QLatin1String("Start button"))
            w.Command1->click();
        else if (press == QLatin1String("Alt+N"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        else if (press == QLatin1String("Next menu item"))
            w.runCommand(QStringLiteral("mON"));
        else
            w.Command3->click();
        QTRY_COMPARE(fx.services.dialogs.messages.size(), 1); // a button's access key presses it a moment later
        QCOMPARE(fx.services.dialogs.messages.at(0).text, QStringLiteral("Please Close View Errors to Resume Activity"));
        QVERIFY(w.Panel3D7->isVisible());
        QVERIFY(!w.Command19->isHidden());
        QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
        QCOMPARE(w.Panel3D26->caption(), article);
        w.Command18->click(); // Close: the focus goes to Start, which brings the keyboard back
        QVERIFY(!w.Panel3D7->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command1));
        QVERIFY(w.Panel3D6->isVisible());
    }
}

// After an End with errors View Errors lies over the keyboard's bottom row, whose " Wo&rd -->"
// key shares R with the report button: the key under View Errors takes no Alt+R, and the first
// Alt+R opens the report.
void ArticlesWindowTest::reportKeyPassesTheCoveredWordKey()
{
    ProgramFixture fx;
    Form64 &w = endedWithErrors(fx);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.Command19->isVisible() && w.Command17->isVisible());
    QCOMPARE(w.Command3->text(), QStringLiteral("Perf&Rp"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(w.Panel3D12->isVisible()); // an access key presses its button a moment later
    QVERIFY(QApplication::focusWidget() != w.Command17.data());
}

void ArticlesWindowTest::articleOrders()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    // In order 1, 2, ..., 13, then 1.
    for (int round = 1; round <= 14; ++round) {
        w.Command1->click();
        QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote %1").arg(round == 14 ? 1 : round));
        w.Command1->click();
    }
    // Select: Decrease from 1 gives 13; Next plays it again and again.
    w.Command5->click();
    QVERIFY(w.Panel3D25->isVisible());
    QVERIFY(!w.Command5->isEnabled());
    w.Option3D4[2]->click();
    w.Command8->click();
    QCOMPARE(w.Panel3D26->caption(), QStringLiteral("13"));
    w.Command6->click();
    QVERIFY(!w.Panel3D25->isVisible());
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 13"));
    QCOMPARE(w.BoxCount, qint16(22));
    w.Command1->click();
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 13"));
    w.Command1->click();
    // Random: thirteen different, then the quiet notice.
    w.runCommand(QStringLiteral("mODOpt"));
    w.Option3D4[1]->click();
    w.Command6->click();
    QSet<QString> seen;
    fx.services.random.fallback = 0.0f;
    for (int round = 0; round < 13; ++round) {
        w.Command1->click();
        seen.insert(w.caption());
        w.Command1->click();
    }
    QCOMPARE(seen.size(), 13);
    fx.services.dialogs.messages.clear();
    const int beeps = fx.services.sound.beeps;
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.at(0).title, QStringLiteral("Activity Information"));
    QVERIFY(fx.services.dialogs.messages.at(0).text.contains(QStringLiteral("All Quotes have been displayed!")));
    QCOMPARE(fx.services.sound.beeps, beeps);
}

void ArticlesWindowTest::optionChangeStartsOver()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    w.runCommand(QStringLiteral("mOW4"));
    QCOMPARE(w.WordsPerBox, qint16(4));
    w.Command1->click();
    QCOMPARE(w.BoxCount, qint16(5));
    w.Command1->click();
    QCOMPARE(w.ReportRows.rowCount(), 1);
    // Two Panels again changes nothing.
    w.runCommand(QStringLiteral("mOOpt2"));
    QCOMPARE(w.ReportRows.rowCount(), 1);
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    // One Panel starts everything over.
    w.runCommand(QStringLiteral("mOOpt1"));
    QCOMPARE(w.ReportRows.rowCount(), 0);
    QCOMPARE(w.WordsPerBox, qint16(3));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 1"));
}

void ArticlesWindowTest::boxLayout_data()
{
    QTest::addColumn<QString>("option"); // the game option's menu item
    QTest::addColumn<int>("article");
    QTest::addColumn<int>("words"); // words per box (Word Entry: always one)
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<QRectF>("first"); // box 0, twips
    QTest::addColumn<double>("step");  // left of box 1 less left of box 0
    // The upper word panel is 9730 twips wide; boxes are Int(0.035 x 7333) = 256 high, rows 40 apart.
    QTest::newRow("one panel, 3 a box") << "mOOpt1" << 1 << 3 << 6 << 3 << QRectF(100, 2000, 3143, 256) << 3193.0;
    QTest::newRow("one panel, 2 a box: half to even") << "mOOpt1" << 1 << 2 << 9 << 4 << QRectF(100, 2000, 2332, 256) << 2382.0;
    QTest::newRow("two panels, 4 a box") << "mOOpt2" << 1 << 4 << 5 << 2 << QRectF(100, 800, 4765, 256) << 4815.0;
    QTest::newRow("two panels, article 13 at 1") << "mOOpt2" << 13 << 1 << 66 << 7 << QRectF(100, -30, 1290, 256) << 1340.0;
    QTest::newRow("two panels, article 13 at 2") << "mOOpt2" << 13 << 2 << 33 << 4 << QRectF(100, 130, 2332, 256) << 2382.0;
    QTest::newRow("one panel, article 13 at 1") << "mOOpt1" << 13 << 1 << 66 << 7 << QRectF(100, 2000, 1290, 256) << 1340.0;
    QTest::newRow("word entry, all words") << "mOOpt3All" << 1 << 1 << 18 << 5 << QRectF(175, 100, 1846, 256) << 1861.0;
}

// Rows of 7, 4, 3 or 2 boxes (5 in Word Entry), each row 40 twips under the last; every box of
// the round shown, no other.
void ArticlesWindowTest::boxLayout()
{
    QFETCH(QString, option);
    QFETCH(int, article);
    QFETCH(int, words);
    QFETCH(int, boxes);
    QFETCH(int, perRow);
    QFETCH(QRectF, first);
    QFETCH(double, step);
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(option);
    if (option != QLatin1String("mOOpt3All"))
        w.runCommand(QStringLiteral("mOW%1").arg(words));
    if (article != 1) {
        w.Command5->click();
        w.Option3D4[2]->click();
        while (w.Panel3D26->caption() != QString::number(article))
            w.Command8->click();
        w.Command6->click();
    }
    w.Command1->click();
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote %1").arg(article));
    QCOMPARE(int(w.BoxCount), boxes);
    auto place = [&w](int i) { return controls::placedTwips(w.Label1[i]); };
    QCOMPARE(place(0), first);
    QCOMPARE(place(1).left() - place(0).left(), step);
    QCOMPARE(place(perRow).topLeft(), QPointF(first.left(), first.top() + 296));
    const int last = boxes - 1;
    QCOMPARE(place(last).top(), first.top() + (last / perRow) * 296);
    QCOMPARE(place(last).left(), first.left() + (last % perRow) * step);
    for (int i = 0; i < Form64::BoxSlots; ++i)
        QCOMPARE(w.Label1[i]->isVisible(), i < boxes);
    if (option == QLatin1String("mOOpt2")) {
        for (int i = 0; i < boxes; ++i)
            QCOMPARE(controls::placedTwips(w.Label2[i]), place(i));
    }
}

// A drag under way when a count-down reaches 0:00 drops into a round that is over: nothing moves
// and nothing is counted, whether the drop comes from the pointer or is handed in directly.
void ArticlesWindowTest::dropAfterTimeOutMovesNothing()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers = {QStringLiteral("10")};
    w.Command1->click();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const int j = findText(w.Label2, 6, w.CorrectWords.at(0));
    QTest::mousePress(w.Label2[j], Qt::LeftButton);
    QCOMPARE(w.DragSource, qint16(2));
    for (int i = 0; i < 11; ++i)
        w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:00"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(row(w, 0), QStringLiteral("1|6|0|   0%|Timed Out"));
    QTest::mouseRelease(w.Label1[0], Qt::LeftButton);
    QCOMPARE(w.Label1[0]->text(), QString());
    w.DragSource = 2;
    w.DragIndex = qint16(j);
    w.Label1_DragDrop(0);
    QCOMPARE(w.Label1[0]->text(), QString());
    QCOMPARE(texts(w.Label2, 6), w.CorrectWords);
    QCOMPARE(w.MoveCount(), 0);
    QCOMPARE(w.DragSource, qint16(0));
    QCOMPARE(w.ReportRows.rowCount(), 1);
}

// A tick already on its way when a count-down round is won reaches 0:00 later: the round stays
// won, no new round starts and nothing more is recorded.
void ArticlesWindowTest::tickAfterWinStartsNothing()
{
    ProgramFixture fx;
    Form64 &w = open(fx);
    w.runCommand(QStringLiteral("mOOpt2"));
    clickMode(w);
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers = {QStringLiteral("10")};
    w.Command1->click();
    w.Timer1_Timer();
    placeAllByClick(w);
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Perfect!"));
    QCOMPARE(row(w, 0), QStringLiteral("1|6|6|100%|0:10 Remaining"));
    QVERIFY(!w.Timer1->isActive());
    for (int i = 0; i < 10; ++i)
        w.Timer1_Timer();
    QCOMPARE(w.Label7->text(), QStringLiteral("0:00"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.caption(), QStringLiteral("Famous Quotes - Quote 1"));
    QCOMPARE(w.ReportRows.rowCount(), 1);
    QCOMPARE(w.TimeUp, qint16(0));
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral("Perfect!"));
}

void ArticlesWindowTest::hallOfFamePrompt_data()
{
    QTest::addColumn<QString>("option");    // the game option's menu item
    QTest::addColumn<QString>("seconds");   // typed at the timer's question
    QTest::addColumn<QByteArray>("before"); // QuotHof.Fil before the round; empty: no file
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QString>("time");      // the report's time column
    QTest::addColumn<QByteArray>("after");  // record 3 afterwards (article 1, three a box)
    auto rec = [](const QByteArray &text) {
        QByteArray r(40, '\0');
        r[0] = char(text.size());
        r.replace(2, text.size(), text);
        return r;
    };
    const QByteArray two(80, '\0');
    QTest::newRow("free record, name stored") << "mOOpt2" << "0" << QByteArray() << false << "ruth" << true << "0:07"
                                              << rec("RUTH#1000:07");
    QTest::newRow("equal result replaces") << "mOOpt2" << "0" << two + rec("AMY#1000:07") << false << "Ben" << true
                                           << "0:07" << rec("BEN#1000:07");
    QTest::newRow("faster stored result stays") << "mOOpt2" << "0" << two + rec("AMY#1000:05") << false << "Ben"
                                                << false << "0:07" << rec("AMY#1000:05");
    QTest::newRow("blank entry is free") << "mOOpt2" << "0" << two + rec(" #       ") << false << "Kay" << true << "0:07"
                                         << rec("KAY#1000:07");
    QTest::newRow("cancel stores nothing") << "mOOpt2" << "0" << QByteArray() << true << "" << true << "0:07"
                                           << QByteArray();
    QTest::newRow("blank name stores nothing") << "mOOpt2" << "0" << two + rec(" #       ") << false << "   " << true
                                               << "0:07" << rec(" #       ");
    QTest::newRow("a mark in the name is left out") << "mOOpt2" << "0" << QByteArray() << false << "A#B" << true << "0:07"
                                                    << rec("AB#1000:07");
    QTest::newRow("counting down never asks") << "mOOpt2" << "45" << QByteArray() << false << "ruth" << false
                                              << "0:39 Remaining" << QByteArray();
    QTest::newRow("one panel never asks") << "mOOpt1" << "0" << QByteArray() << false << "ruth" << false << "0:07"
                                          << QByteArray();
}

// A won round with the timer on: the name prompt comes only in Two Panels counting up, and only
// for a result at least as good as the stored one; what is stored is the record byte for byte.
void ArticlesWindowTest::hallOfFamePrompt()
{
    QFETCH(QString, option);
    QFETCH(QString, seconds);
    QFETCH(QByteArray, before);
    QFETCH(bool, cancel);
    QFETCH(QString, answer);
    QFETCH(bool, prompted);
    QFETCH(QString, time);
    QFETCH(QByteArray, after);
    ProgramFixture fx;
    if (!before.isEmpty())
        fx.writeFile(HallOfFameFile, before);
    Form64 &w = open(fx);
    w.runCommand(option);
    clickMode(w);
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers = {seconds};
    fx.services.dialogs.inputAnswers << (cancel ? std::optional<QString>() : std::optional<QString>(answer));
    w.Command1->click();
    for (int i = 0; i < 7; ++i)
        w.Timer1_Timer();
    const int beeps = fx.services.sound.beeps;
    if (option == QLatin1String("mOOpt2")) {
        placeAllByClick(w);
    } else {
        for (int i = 0; i < w.BoxCount; ++i) {
            if (w.Label1[i]->text() == w.CorrectWords.at(i))
                continue;
            const int j = findText(w.Label1, w.BoxCount, w.CorrectWords.at(i), i + 1);
            QVERIFY(j > i);
            w.Label1_Click(j);
            w.Label1_Click(i);
            w.Label1_Click(j);
        }
        w.Command3->click();
    }
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QCOMPARE(w.ReportRows.row(1).at(4), time);
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), prompted ? 2 : 1);
    if (prompted) {
        const QChar cr(13);
        QCOMPARE(fx.services.dialogs.inputPrompts.at(1),
                 QStringLiteral("CONGRATULATIONS!") + cr
                     + QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Quote and   "
                                      "Word Grouping.")
                     + cr + cr + QStringLiteral("Please enter your name below (Up to 8 letters)."));
        QCOMPARE(fx.services.sound.beeps, beeps + 1); // the prompt's beep
    }
    const QByteArray file = fx.readFile(HallOfFameFile);
    if (after.isEmpty())
        QVERIFY(file.isEmpty());
    else
        QCOMPARE(file, QByteArray(80, '\0') + after);
}

void ArticlesWindowTest::closedWhileYielding_data()
{
    QTest::addColumn<bool>("reopen");
    QTest::newRow("closed") << false;
    QTest::newRow("closed and opened again") << true;
}

// The wrong-placement flicker and the switch into Word Entry pass through the message loop, where
// a waiting Exit may close the window (and a waiting menu click open it again): the handler stops
// there and leaves the window it finds alone.
void ArticlesWindowTest::closedWhileYielding()
{
    QFETCH(bool, reopen);
    ProgramFixture fx;
    Form64 &w = open(fx);
    clickMode(w);
    w.Command1->click();
    int from = -1, to = -1;
    for (int a = 0; a < 6 && from < 0; ++a)
        for (int b = 0; b < 6; ++b)
            if (a != b && w.Label1[a]->text() != w.CorrectWords.at(b)) {
                from = a;
                to = b;
                break;
            }
    QVERIFY(from >= 0);
    w.Label1_Click(from);
    const int sounds = fx.services.sound.beeps + int(fx.services.sound.played.size());
    auto closeNow = [&w, reopen] {
        w.unload();
        if (reopen)
            w.showForm();
    };
    QTimer::singleShot(0, &w, closeNow);
    w.Label1_Click(to); // a wrong placement: the box flickers
    QCOMPARE(w.isLoaded(), reopen);
    QCOMPARE(fx.services.sound.beeps + int(fx.services.sound.played.size()), sounds);
    QCOMPARE(w.Accuracy(), 0);
    if (reopen) {
        QCOMPARE(w.Panel3D15->caption(), QStringLiteral("0"));
        QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
        QCOMPARE(w.Label1[to]->fore(), 0);
    } else {
        w.showForm();
    }
    QTimer::singleShot(0, &w, closeNow);
    w.runCommand(QStringLiteral("mOOpt3All"));
    QCOMPARE(w.isLoaded(), reopen);
    QCOMPARE(Z.ScratchText1, QString());
    QCOMPARE(w.LengthOption, qint16(0));
    QCOMPARE(Z.ActivityMode, qint16(reopen ? zelm::OnePanel : 0));
}

void ArticlesWindowTest::enterKeepsTheHallOfFame()
{
    // The delete question has No for its default: Enter in the real box deletes nothing.
    ProgramFixture fx;
    QVERIFY(QuotHallOfFame().write(hallOfFameRecordOf(2, 3), hallOfFameText(QStringLiteral("PLAYER"), QStringLiteral("  92%"),
                                                                            QStringLiteral("1:07"))));
    const QByteArray before = fx.readFile(HallOfFameFile);
    Form64 &w = open(fx);
    w.ShowHallOfFame();
    {
        fake::RealMessageBoxes real({Qt::Key_Return});
        w.Command10->click();
        QCOMPARE(real.titles, QStringList{"Hall of Fame Entries"});
        QCOMPARE(real.answers, QList<int>{svc::AnswerNo});
    }
    QCOMPARE(fx.readFile(HallOfFameFile), before);
    QCOMPARE(QuotHallOfFame().read(hallOfFameRecordOf(2, 3)).name, QStringLiteral("PLAYER"));
}

void ArticlesWindowTest::wordBoxColors()
{
    // A word box shows the console colours it holds; a colour it already has changes nothing.
    QWidget panel;
    WordBox box(QStringLiteral("Label1(0)"), &panel);
    EventCounter changes(QEvent::PaletteChange);
    box.installEventFilter(&changes);
    struct Step {
        char which; // 'b' back, 'f' fore
        int color;
        bool change;
    };
    const Step steps[] = {{'b', 15, false}, {'f', 0, false}, {'b', 11, true}, {'b', 11, false},
                          {'f', 12, true},  {'f', 12, false}, {'b', 15, true}, {'f', 0, true}};
    int expected = 0;
    for (const Step &step : steps) {
        if (step.which == 'b')
            box.setBack(step.color);
        else
            box.setFore(step.color);
        expected += step.change ? 1 : 0;
        QCOMPARE(changes.count, expected);
        QCOMPARE(box.palette().color(QPalette::Window), rt::toQColor(rt::QBColor(box.back())));
        QCOMPARE(box.palette().color(QPalette::WindowText), rt::toQColor(rt::QBColor(box.fore())));
        QCOMPARE(controls::backColor(&box), rt::QBColor(box.back()));
        QCOMPARE(controls::foreColor(&box), rt::QBColor(box.fore()));
        QVERIFY(box.autoFillBackground());
    }
    // Both colours at once are the colours one after the other.
    QLabel one, two;
    controls::setBackColor(&one, rt::QBColor(13));
    controls::setForeColor(&one, rt::QBColor(1));
    controls::setColors(&two, rt::QBColor(13), rt::QBColor(1));
    QCOMPARE(two.palette(), one.palette());
    QCOMPARE(two.autoFillBackground(), one.autoFillBackground());
    QCOMPARE(controls::backColor(&two), controls::backColor(&one));
    QCOMPARE(controls::foreColor(&two), controls::foreColor(&one));
}

QTEST_MAIN(ArticlesWindowTest)
#include "articles_window_test.moc"
