// The discussion modes of the scripture question window: the activity's and the review's layout,
// the review stepped through a discussion and on to the next, principle and discussion choices by
// option and menu, the activity answered with its notice and "All", and a discussion with nothing
// to show.
#include "activities/questions/scripture_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "platform/controls/toolbar.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace questions;

namespace {

// The header joins the discussion line and the principle title with this carriage return.
const QChar CR(13);

using records::rec;

// A discussion file of `counts` scriptures "S<d>.<n>" whose references are "R<d>.<n>".
QByteArray file(const QList<int> &counts)
{
    // Each record's answers are the reference followed by three fillers, so in file order the
    // right answer is always first.
    return records::sectioned(counts, [](int d, int n) {
        const QByteArray tag = records::tag(d, n);
        return rec("S" + tag, "*R" + tag + "*w1*w2*w3*");
    });
}

QString scripture(int d, int n) { return QStringLiteral("S%1.%2").arg(d).arg(n); }
QString reference(int d, int n) { return QStringLiteral("R%1.%2").arg(d).arg(n); }

// Every principle of every discussion gets at least one scripture, so any principle can be chosen
// and shown.
const QList<int> Fewest = {35, 58, 38, 43, 28, 40};

// Opens a discussion mode as the main menu does; the last quiz left its book behind. The
// generator's 0 deals the answers in file order, so the reference is in box A.
Form9a &open(ProgramFixture &fx, bool review)
{
    fx.services.random.fallback = 0.0f;
    // The main window is shown first. The close tests expect it to be visible again once the
    // discussion window goes.
    Startfrm::instance().showForm();
    Z.DiscussionFlag = 1;
    // The review is requested as 2. The review tests expect the load to leave 1.
    Z.ReviewMode = review ? 2 : 0;
    // A book left over from an earlier quiz. activityLayout expects the load to replace it with
    // DiscussionBook.
    Z.ScriptureBook = 3;
    Form9a &w = Form9a::instance();
    w.setCaption(review ? QStringLiteral("Discussion Scriptures Review") : QStringLiteral("Discussion Scriptures Activity"));
    w.showForm();
    return w;
}

// Opens a discussion mode of the file of fewest scriptures at the display size given, as the
// user's stored choice.
Form9a &openAtDisplay(ProgramFixture &fx, bool review, qint16 display)
{
    // The file and the stored display size come before open, so the load lays the window out at
    // that size.
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(Fewest));
    chooseDisplaySize(fx, display);
    return open(fx, review);
}

void trigger(Form9a &w, const QString &menu)
{
    // A missing menu name fails the test with the name as its message, and the trigger is skipped.
    QAction *action = w.menus.action(menu);
    QVERIFY2(action, qPrintable(menu));
    action->trigger();
}

// isHidden is used rather than isVisible, so a widget counts as shown even before its window is. A
// null widget counts as not shown.
bool visible(const QWidget *w) { return w && !w->isHidden(); }

QList<int> disabledButtons(controls::Toolbar *bar)
{
    QList<int> off;
    // Toolbar buttons are scanned from 1 to 31. The result lists the disabled ones in rising
    // order.
    for (int i = 1; i <= 31; ++i)
        if (!bar->buttonEnabled(i))
            off << i;
    return off;
}

int shownPrinciples(Form9a &w)
{
    int n = 0;
    for (auto &o : w.Option3D5)
        n += visible(o) ? 1 : 0;
    return n;
}

bool placeholdersOnShow(Form9a &w)
{
    // The review's waiting state: upper-case header placeholder, scripture label hidden, and the
    // scripture and reference panels showing their placeholder captions.
    return w.Panel3D2->caption() == QLatin1String("DISCUSSION NUMBER AND PRINCIPLE") && !visible(w.Label2)
           && w.Panel3D3->caption() == QLatin1String("Scripture Will Be Displayed In This Panel")
           && w.Panel3D7->caption() == QLatin1String("Appropriate Scripture Reference Will Be Displayed Here");
}

// The one discussion option and the one menu item that are chosen.
void checkChosen(Form9a &w, int k)
{
    // Options 0 to 5 match menus mON1 to mON6, and option 6 matches mOAll. Exactly one of each
    // must be checked.
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(w.Option3D4[i]->isChecked(), i == k);
        QCOMPARE(w.menus.isChecked(i < 6 ? QStringLiteral("mON%1").arg(i + 1) : QStringLiteral("mOAll")), i == k);
    }
}

} // namespace

class DiscussionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void escLeaves_data();
    void escLeaves();
    void activityLayout();
    void reviewLayout();
    void headerWhereTheLoadPutsIt_data();
    void headerWhereTheLoadPutsIt();
    void reviewStepsOnToTheNextDiscussion();
    void reviewPrincipleAndDiscussionChoices();
    void principleCaptionsRead_data();
    void principleCaptionsRead();
    void activityAnswersAndNotice();
    void allDiscussions();
    void nothingToShowIsReported();
    void unreadableFileClosesTheWindow_data();
    void unreadableFileClosesTheWindow();
};

void DiscussionWindowTest::activityLayout()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(Fewest));
    Form9a &w = open(fx, false);
    QVERIFY(w.isLoaded());
    QCOMPARE(Z.ReviewMode, 0);
    QCOMPARE(Z.ScriptureBook, zelm::DiscussionBook);
    QVERIFY(!visible(w.Frame3D1));
    QVERIFY(visible(w.Frame3D4));
    QVERIFY(!visible(w.Panel3D14));
    QVERIFY(visible(w.Option3D4[6]));
    checkChosen(w, 0);
    QVERIFY(w.menus.isVisible(QStringLiteral("mON")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOQ2")));
    // In the activity the header reads in mixed case. In the review placeholders it is upper case.
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Discussion Number and Principle"));
    QCOMPARE(disabledButtons(w.Toolbar1), (QList<int>{23, 26, 27}));
    QCOMPARE(w.discussions().PrincipleTitles[0], QStringLiteral("THE PLAN OF OUR HEAVENLY FATHER"));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void DiscussionWindowTest::reviewLayout()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(Fewest));
    Form9a &w = open(fx, true);
    QVERIFY(w.isLoaded());
    QCOMPARE(Z.ReviewMode, 1);
    QVERIFY(visible(w.Panel3D14));
    for (QWidget *hidden : {static_cast<QWidget *>(w.Panel3D5), static_cast<QWidget *>(w.Panel3D10),
                            static_cast<QWidget *>(w.Panel3D11), static_cast<QWidget *>(w.Panel3D12),
                            static_cast<QWidget *>(w.Option3D4[6])})
        QVERIFY2(!visible(hidden), qPrintable(hidden->objectName()));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOAll")));
    for (const char *m : {"mOPl", "mOPlO", "mO2", "mOQ1", "mOSO", "mO5"})
        QVERIFY2(!w.menus.isVisible(QString::fromLatin1(m)), m);
    QCOMPARE(w.quiz().SelfGradedMode, 1);
    QVERIFY(placeholdersOnShow(w));
    QCOMPARE(shownPrinciples(w), 6);
    QCOMPARE(w.Option3D5[3]->text(), QStringLiteral("JOSEPH SMITH, PROPHET OF THE RESTORATION"));
    // The marked principle, 0 at open, is drawn in QBColor 0. The others are drawn in QBColor 15.
    QCOMPARE(controls::foreColor(w.Option3D5[0]), rt::QBColor(0));
    QCOMPARE(controls::foreColor(w.Option3D5[1]), rt::QBColor(15));
    checkChosen(w, 0);
    QCOMPARE(disabledButtons(w.Toolbar1), (QList<int>{24, 26, 27, 28}));
    QVERIFY(!w.Toolbar2->buttonEnabled(2));
}

void DiscussionWindowTest::reviewStepsOnToTheNextDiscussion()
{
    ProgramFixture fx;
    const QList<int> counts = {3, 2, 2, 2, 2, 2};
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(counts));
    Form9a &w = open(fx, true);
    // Each click on Start/Next must show the scripture, its reference, and a header naming the
    // discussion and principle 0. With at most 3 scriptures, every slot here lies in principle 0.
    auto next = [&](int d, int n) {
        w.Command3->click();
        QCOMPARE(w.Label2->text(), scripture(d, n));
        QVERIFY(visible(w.Label2));
        QCOMPARE(w.Panel3D7->caption(), reference(d, n));
        QCOMPARE(w.Panel3D2->caption(), QStringLiteral("DISCUSSION %1").arg(d) + CR + principleTitle(d, 0));
        QVERIFY(w.Command3->isEnabled());
        QCOMPARE(Z.ReviewMode, 1);
    };
    next(1, 1);
    next(1, 2);
    next(1, 3);
    // Discussion 1's three scriptures are used up, so the review moves on to discussion 2 and
    // checks its option.
    next(2, 1);
    checkChosen(w, 1);
    // The menu's "&6", then through discussion 6 and on to discussion 1 without a notice.
    trigger(w, QStringLiteral("mON6"));
    checkChosen(w, 5);
    QVERIFY(placeholdersOnShow(w));
    next(6, 1);
    next(6, 2);
    // Discussion 6's last slot is followed by discussion 1, with its principle list restored.
    next(1, 1);
    checkChosen(w, 0);
    QCOMPARE(w.Option3D5[0]->text(), QStringLiteral("THE PLAN OF OUR HEAVENLY FATHER"));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void DiscussionWindowTest::reviewPrincipleAndDiscussionChoices()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(Fewest));
    Form9a &w = open(fx, true);
    trigger(w, QStringLiteral("mON2"));
    checkChosen(w, 1);
    // Discussion 2 lists seven principles.
    QCOMPARE(shownPrinciples(w), 7);
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(2, 1));
    // Principle option 4 starts at slot 37 of discussion 2. Choosing it moves the mark in colour
    // and shows the placeholders until the next Start.
    w.Option3D5[4]->click();
    QVERIFY(placeholdersOnShow(w));
    QCOMPARE(controls::foreColor(w.Option3D5[4]), rt::QBColor(0));
    QCOMPARE(controls::foreColor(w.Option3D5[0]), rt::QBColor(15));
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(2, 37));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("DISCUSSION 2") + CR + QStringLiteral("BAPTISM BY IMMERSION FOR THE REMISSION OF SINS"));
    QVERIFY(w.Option3D5[4]->isChecked());
    // Another discussion by its option: four principles, the first marked; it starts at slot 1.
    w.Option3D4[4]->click();
    checkChosen(w, 4);
    QVERIFY(placeholdersOnShow(w));
    QCOMPARE(shownPrinciples(w), 4);
    QCOMPARE(controls::foreColor(w.Option3D5[0]), rt::QBColor(0));
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(5, 1));
    QCOMPARE(w.Panel3D7->caption(), reference(5, 1));
}

void DiscussionWindowTest::principleCaptionsRead_data()
{
    QTest::addColumn<bool>("darkDesktop");
    QTest::addColumn<int>("marked");
    QTest::addColumn<qint16>("display");
    const qint16 full = zelm::FullScreen;
    const qint16 smaller = zelm::SmallerDisplay;
    QTest::newRow("a light desktop, the first principle marked") << false << 0 << full;
    QTest::newRow("a light desktop, the fourth principle marked") << false << 3 << full;
    QTest::newRow("a light desktop, the smaller display") << false << 0 << smaller;
    QTest::newRow("a light desktop, the smaller display, the fourth marked") << false << 3 << smaller;
    QTest::newRow("a dark desktop") << true << 0 << full;
    QTest::newRow("a dark desktop, the smaller display") << true << 0 << smaller;
}

// The review's principles read off the window's painted pixels, on the frame they stand in as the
// desktop paints it: every one readable with room to spare, and the marked one plainly apart from
// the others (the darkest of them).
void DiscussionWindowTest::principleCaptionsRead()
{
    QFETCH(bool, darkDesktop);
    QFETCH(int, marked);
    QFETCH(qint16, display);
    const DesktopPalette desktop(darkDesktop);
    ProgramFixture fx;
    Form9a &w = openAtDisplay(fx, true, display);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    // Principle 0 is already marked when the window opens, so only the other rows need a click.
    if (marked != 0)
        w.Option3D5[marked]->click();
    // The whole window is rendered to an image, so the colours are checked as they were actually
    // painted.
    const QImage painted = w.grab().toImage();
    const CaptionInk markedInk = paintedCaptionInk(painted, w.Option3D5[marked]);
    for (int i = 0; i < shownPrinciples(w); ++i) {
        const CaptionInk ink = paintedCaptionInk(painted, w.Option3D5[i]);
        const QString said = QStringLiteral("%1: %2 on %3, %4 : 1").arg(i).arg(ink.ink.name(), ink.panel.name()).arg(ink.contrast);
        QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
        if (i == marked)
            continue;
        // The marked principle must differ from each other principle by a contrast ratio of at
        // least 3 and be the darker of the two.
        QVERIFY2(rt::contrastRatio(ink.ink, markedInk.ink) >= 3.0, qPrintable(said + QStringLiteral(", marked ") + markedInk.ink.name()));
        QVERIFY2(markedInk.ink.lightness() < ink.ink.lightness(), qPrintable(said));
    }
}

void DiscussionWindowTest::headerWhereTheLoadPutsIt_data()
{
    QTest::addColumn<bool>("review");
    QTest::addColumn<qint16>("display");
    QTest::newRow("activity, smaller display") << false << zelm::SmallerDisplay;
    QTest::newRow("review, smaller display") << true << zelm::SmallerDisplay;
    QTest::newRow("activity, full screen") << false << zelm::FullScreen;
    QTest::newRow("review, full screen") << true << zelm::FullScreen;
}

// The discussions' header stands in a box of its own above the question, narrower than the book
// quizzes' header: from the moment the window opens, through the choice of a discussion and the
// first Start. At full screen it is 0.72 of the activity panel wide.
void DiscussionWindowTest::headerWhereTheLoadPutsIt()
{
    QFETCH(bool, review);
    QFETCH(qint16, display);
    ProgramFixture fx;
    Form9a &w = openAtDisplay(fx, review, display);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    // The panel width is read once after the window is exposed. All three checks measure against
    // it.
    const int panelWidth = w.Panel3D1->width();
    const auto check = [&](const char *when) {
        const QRect header = w.Panel3D2->geometry();
        const QString said = QStringLiteral("%1: the header at %2, %3, %4 wide in a panel %5 wide")
                                 .arg(QLatin1String(when)).arg(header.x()).arg(header.y()).arg(header.width()).arg(panelWidth);
        if (display == zelm::SmallerDisplay) {
            // The smaller display uses fixed twips positions, converted to pixels.
            QVERIFY2(header.topLeft() == QPoint(rt::twipsToPixels(2030), rt::twipsToPixels(100)), qPrintable(said));
            QVERIFY2(header.width() == rt::twipsToPixels(5435), qPrintable(said));
        } else {
            // Full screen scales with the panel. For a panel 996 pixels wide, x must be about 203,
            // within 1 pixel, and the width about 717, within 2 pixels.
            QVERIFY2(qAbs(header.x() - panelWidth * 2030 / 9960) <= 1, qPrintable(said));
            QVERIFY2(qAbs(header.width() - panelWidth * 0.72) <= 2, qPrintable(said));
        }
        // The header must end above the scripture panel at each of the three moments.
        QVERIFY2(header.bottom() < w.Panel3D3->y(), qPrintable(said));
    };
    check("opened");
    w.Option3D4[2]->click();
    check("discussion 3 chosen");
    w.Command3->click();
    check("after Start");
}

void DiscussionWindowTest::activityAnswersAndNotice()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file({2, 3, 2, 2, 2, 2}));
    Form9a &w = open(fx, false);
    // A draw of 0 gives slot 1. Once the script runs out, the fallback of 0 keeps giving the same
    // value.
    fx.services.random.script = {0.0f};
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(1, 1));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("DISCUSSION 1") + CR + QStringLiteral("THE PLAN OF OUR HEAVENLY FATHER"));
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("20 Point Question"));
    QCOMPARE(w.Panel3D4[0]->caption(), QStringLiteral("A - ") + reference(1, 1));
    // The discussion stays while a scripture waits for its answer.
    QVERIFY(!w.Frame3D4->isEnabled());
    QVERIFY(!w.menus.action(QStringLiteral("mON"))->isEnabled());
    // The reference was dealt into box A, so A is the right answer.
    QTest::keyClick(&w, Qt::Key_A);
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("That is Correct!"));
    QCOMPARE(w.Label1[0]->text(), QStringLiteral("20"));
    QVERIFY(w.Frame3D4->isEnabled());
    QVERIFY(w.menus.action(QStringLiteral("mON"))->isEnabled());
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(1, 2));
    w.Panel3D4[1]->clicked();
    QCOMPARE(w.Label1[1]->text(), QStringLiteral("40"));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    // Both shown: the next Start/Next tells so, with a beep, and starts again.
    const int beeps = fx.services.sound.beeps;
    w.Command3->click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const auto &notice = fx.services.dialogs.messages.first();
    QVERIFY(notice.text.contains(QStringLiteral("Scriptures for Discussion 1")));
    QCOMPARE(notice.title, QStringLiteral("Activity Information"));
    QVERIFY(fx.services.sound.beeps > beeps);
    // After the notice the cycle starts over, and the draw of 0 gives slot 1 again.
    QCOMPARE(w.Label2->text(), scripture(1, 1));
}

void DiscussionWindowTest::allDiscussions()
{
    ProgramFixture fx;
    const QList<int> counts = {2, 3, 2, 2, 2, 2};
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(counts));
    Form9a &w = open(fx, false);
    trigger(w, QStringLiteral("mOAll"));
    checkChosen(w, 6);
    auto &r = fx.services.random;
    // Discussion 4, then 2 twice: its slots do not repeat.
    r.script = {3.5f / 6, 0.0f};
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(4, 1));
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("DISCUSSION 4") + CR + QStringLiteral("OUR PREMORTAL EXISTENCE"));
    // Each scripture is answered before the next Start, since the activity holds the discussion
    // choice while an answer is awaited.
    QTest::keyClick(&w, Qt::Key_A);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        // The same values fall on discussion 2 three times, yet the test expects three different
        // scriptures.
        r.script = {1.5f / 6, 0.5f};
        w.Command3->click();
        QVERIFY(w.Panel3D2->caption().startsWith(QStringLiteral("DISCUSSION 2") + CR));
        QVERIFY(!seen.contains(w.Label2->text()));
        seen << w.Label2->text();
        QTest::keyClick(&w, Qt::Key_A);
    }
    // The three picks use exactly discussion 2's three scriptures, so no notice has been given
    // yet.
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    checkChosen(w, 6);
}

void DiscussionWindowTest::nothingToShowIsReported()
{
    ProgramFixture fx;
    // Discussion 2 holds one entry without its scripture: it can be read but never shown.
    QByteArray bytes = file({2, 0, 2, 2, 2, 2});
    // Discussion 2 is written empty, so two END lines stand side by side. The replacement puts a
    // record with an empty scripture between them.
    bytes.replace("\"END\",\"\"\r\n\"END\"", "\"END\",\"\"\r\n\"\",\"*R*w1*w2*w3*\"\r\n\"END\"");
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), bytes);
    Form9a &w = open(fx, false);
    QVERIFY(w.isLoaded());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    trigger(w, QStringLiteral("mON2"));
    w.Command3->click();
    // The failure is reported as one Loading Error at Start. The window stays open with Start and
    // the discussion choice still enabled.
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    QVERIFY(w.isLoaded());
    QVERIFY(w.Command3->isEnabled());
    QVERIFY(w.Frame3D4->isEnabled());
    // Another discussion still works.
    trigger(w, QStringLiteral("mON3"));
    w.Command3->click();
    QCOMPARE(w.Label2->text(), scripture(3, 1));
}

void DiscussionWindowTest::unreadableFileClosesTheWindow_data()
{
    QTest::addColumn<bool>("review");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("missing");
    QTest::newRow("activity, no file") << false << QByteArray() << true;
    QTest::newRow("review, no file") << true << QByteArray() << true;
    // Five sections only: the sixth END-closed section never comes.
    QTest::newRow("activity, a discussion short") << false << file({2, 2, 2, 2, 2}).replace("\"S5.2\",", "\"END\",") << false;
    // 45 scriptures exceed discussion 1's capacity of 44, the capacity used in
    // principleOfSlot_data.
    QTest::newRow("review, one discussion beyond its capacity") << true << file({45, 2, 2, 2, 2, 2}) << false;
}

void DiscussionWindowTest::unreadableFileClosesTheWindow()
{
    QFETCH(bool, review);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    ProgramFixture fx;
    // The rows marked missing write no file at all.
    if (!missing)
        fx.writeFile(QStringLiteral("DiscTXT.Fil"), bytes);
    Form9a &w = open(fx, review);
    // Queued events run first, so anything the failed load leaves queued has run before the
    // checks.
    QCoreApplication::processEvents();
    QVERIFY(!fx.services.dialogs.messages.isEmpty());
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    QVERIFY(!w.isLoaded());
    // The failed load clears both mode flags and leaves the main window showing.
    QCOMPARE(Z.DiscussionFlag, 0);
    QCOMPARE(Z.ReviewMode, 0);
    QVERIFY(Startfrm::instance().isVisible());
}

void DiscussionWindowTest::escLeaves_data()
{
    QTest::addColumn<bool>("review");
    QTest::newRow("activity") << false;
    QTest::newRow("review") << true;
}

void DiscussionWindowTest::escLeaves()
{
    // Exit is the cancel button in both discussion modes: Esc leaves for the main window.
    QFETCH(bool, review);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(Fewest));
    Form9a &w = open(fx, review);
    QVERIFY(w.isLoaded());
    // Esc goes to the focused widget, as a real key would. If nothing has focus, it goes to the
    // window.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : static_cast<QWidget *>(&w), Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
}

// The window tests need a full QApplication, unlike the rules tests.
QTEST_MAIN(DiscussionWindowTest)
#include "discussion_window_test.moc"
