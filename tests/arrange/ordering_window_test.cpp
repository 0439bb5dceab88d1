// The ordering window and the new president entry: whole rounds in the three lists, check and
// continue, the time-out, the report, the hall of fame file, the failed load, and the sixteenth
// president from the entry screen to the list.
#include "activities/arrange/new_president_dialog.h"
#include "activities/arrange/ordering_pictures.h"
#include "activities/arrange/ordering_window.h"
#include "app/picture_popup.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/checks/fit_check.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"
#include "tests/support/real_message_box.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <array>
#include <cmath>

namespace {

// The three list files in activity-mode order, 1 to 3, the same pairing
// failedLoadRecordsNothing_data uses. open() copies all three from the build unless copyLists is
// false, which the cases that write a list file themselves or leave it missing pass.
const QStringList ListFiles = {QStringLiteral("Prestxt.Fil"), QStringLiteral("BofMrnd.Fil"), QStringLiteral("NTrnd.Fil")};

// Opens the ordering window the way the program reaches it: the start form is shown first, then
// the activity mode is set and the caption chosen, and only then is the window shown, so it opens
// on that list. Any mode other than 1 or 2 gets the New Testament caption.
Form5 &open(ProgramFixture &fx, int mode, bool copyLists = true)
{
    // Sets the screen size the forms runtime reports, so the layout and font scaling come out the
    // same on any machine that runs the cases.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    if (copyLists)
        for (const QString &f : ListFiles)
            fx.copyFromBuild(f);
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    Z.ActivityMode = qint16(mode);
    Form5 &w = Form5::instance();
    w.setCaption(mode == 1 ? QStringLiteral("Presidents of the Church")
                 : mode == 2 ? QStringLiteral("Books of the Book of Mormon")
                             : QStringLiteral("Books of the New Testament"));
    w.showForm();
    return w;
}

// Puts the name in hand into its own slot, one click a name, until no name is left in hand.
void placeAllRight(Form5 &w)
{
    // Each click drops the name in hand on its own slot, since originInHand is the zero-based slot
    // index slotClick takes; that slot is empty, so the next queued name comes to hand and every
    // name costs exactly one move. The loop stops on an empty hand, which an empty name of a short
    // list also gives. The guard of 40, above the largest list of 16, turns a hand that never
    // empties into a failure rather than an endless loop.
    for (int guard = 0; guard < 40 && !w.round.nameInHand().isEmpty(); ++guard)
        w.slotClick(w.round.originInHand());
}

// One whole round from Start to ALL CORRECT.
void playRound(Form5 &w)
{
    // Start deals, Check ends the round as ALL CORRECT once every name is home. With the timer
    // option chosen Start would also take an answer from the fixture's input answers; every caller
    // uses this with the timer not in use.
    w.Command2->click();
    placeAllRight(w);
    w.Command4->click();
}

// Starts a round, puts its first name in a slot that is not its own and checks: gives that slot
// and the name's own.
struct OneWrong {
    // Both are zero-based indexes into the slot arrays such as Command3D1 and Panel3D1.
    int wrong, own;
};
// Start, one click to place the first name, then Check: the chosen slot is marked WRONG and the
// name's own slot BLANK, and the round waits for Continue.
OneWrong firstNameWrong(Form5 &w)
{
    w.Command2->click();
    const int own = w.round.originInHand();
    // Slot 0 unless it is the name's own, then slot 1, so the wrong slot is always one of the
    // first two; that is why callers expect its caption back as "&1st" or "&2nd" after Continue.
    const int wrong = own == 0 ? 1 : 0;
    w.slotClick(wrong);
    w.Command4->click();
    return {wrong, own};
}

// Opens the New President Entry, notes what its five fields show, and leaves it by Save and
// Exit or by Exit.
QStringList newPresidentFieldsShown(bool save)
{
    // The hook runs when a modal form is shown and acts on it before showModal returns; forms
    // other than Form27 are left alone. The fields are read in their order, name, month, day,
    // year, age, then Command1 leaves by Save and Exit or Command2 by Exit. Clearing the hook
    // afterwards keeps a later modal form from reaching a lambda that holds a reference to this
    // function's local list.
    QStringList shown;
    forms::Runtime::setModalHook([&shown, save](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        for (auto &t : d->Text1)
            shown << t->text();
        (save ? d->Command1 : d->Command2)->click();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    return shown;
}

// Reads the five report columns of one grid row; the rounds' rows start at row 1, so reportRow(w,
// 1) is the first round's.
QStringList reportRow(const Form5 &w, int row)
{
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << w.Grid1->textMatrix(row, c);
    return cells;
}

} // namespace

// Every case builds its own ProgramFixture, and the checks on files, messages, prompts and sounds
// read that fixture's folder and fake services.
class OrderingWindowTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each _data function first, then its slot once for each row, the slot taking the
    // row's columns with QFETCH.
    void wholeRound_data();
    void wholeRound();
    void allNamesDisplayed();
    void checkAndContinue();
    void directionsKeepTheirLines_data();
    void directionsKeepTheirLines();
    void checkMarksRead_data();
    void checkMarksRead();
    void timeOutEndsTheRound();
    void hallOfFameEntry_data();
    void hallOfFameEntry();
    void failedSavesAreTold_data();
    void failedSavesAreTold();
    void timerPromptCancel();
    void failedLoadRecordsNothing_data();
    void failedLoadRecordsNothing();
    void shortListIsPlayed_data();
    void shortListIsPlayed();
    void picturePopups();
    void newPresidentRoundTrip();
    void newPresidentFields_data();
    void newPresidentFields();
    void newPresidentDelete();

    void reportKeepsFiftyRows();
    void reportTakesKeysOverTheGalleryButton();
    void deleteAllEntries();
    void enterKeepsWhatDeleteWouldLose();
    void timeOutWhileWaiting();
    void introPictures_data();
    void introPictures();
    void missingPictureKeepsTheOthers();
    void presidentPicturesWhenFirstNeeded();
    void galleryPages_data();
    void galleryPages();
    void newPresidentEmptyDeleteHelpAndExit();
    void newPresidentPlace();
};

// Names is 16 only for the New Testament list; the cheer is the second line of the ALL CORRECT
// caption, different for each list.
void OrderingWindowTest::wholeRound_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("cheer");
    QTest::newRow("presidents") << 1 << 15 << "Well Done";
    QTest::newRow("Book of Mormon") << 2 << 15 << "Way To Go";
    QTest::newRow("New Testament") << 3 << 16 << "Carry On";
}

void OrderingWindowTest::wholeRound()
{
    QFETCH(int, mode);
    QFETCH(int, names);
    QFETCH(QString, cheer);
    ProgramFixture fx;
    // A fixed random fallback makes the deal, and any picture the window draws at random, come out
    // the same on each run.
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, mode);
    QVERIFY(!w.Command4->isEnabled());
    // Slots are zero-based here; before Start a click neither places a name nor counts a move, so
    // the move panel Panel3D14 stays empty.
    w.slotClick(0); // before Start nothing happens
    QCOMPARE(w.Panel3D14->caption(), QString());
    w.Command2->click();
    QCOMPARE(w.ListSize(), names);
    // isVisibleTo asks whether the button would show along with the window, which holds whether or
    // not the window is on screen; only a 16-name list shows its sixteenth slot.
    QCOMPARE(w.Command3D1[15]->isVisibleTo(&w), names == 16);
    QVERIFY(!w.Command2->isEnabled());
    // dealtOrigin takes a one-based slot and gives a zero-based origin, hence r - 1: no name may
    // be dealt into its own place.
    for (int r = 1; r <= names; ++r)
        QVERIFY(w.round.dealtOrigin(r) != r - 1);
    placeAllRight(w);
    // One move for each name placed straight into its own slot, so the move count equals the list
    // size, the case MoveAccuracy turns into 100.
    QCOMPARE(w.Panel3D14->caption(), QString::number(names));
    w.Command4->click();
    // The caption breaks its lines with a carriage return.
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("ALL CORRECT\r") + cheer);
    // After a won round Start is offered again, Check is hidden and Command1, which opens the
    // report, is shown.
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(w.Command4->isHidden());
    QVERIFY(!w.Command1->isHidden());
    QCOMPARE(w.Command3D1[0]->text(), QStringLiteral("CORRECT"));
    // In the presidents' list the first slot's caption gains a line of birth and term years and
    // Command7, View Presidents, is shown. In the other branch the Book of Mormon's first slot
    // must stay on one line, while a New Testament caption may take two.
    if (mode == 1) {
        QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("Joseph Smith\rBorn 1805, Pres. 1830-1844"));
        QVERIFY(!w.Command7->isHidden());
    } else {
        QVERIFY(!w.Panel3D1[0]->caption().contains(QChar(13)) || mode == 3);
    }
    w.Command1->click();
    QVERIFY(!w.Panel3D17->isHidden());
    // Columns are the round's number, the list size, the moves, the accuracy text and the time;
    // with moves equal to names the accuracy is 100%, and a round without the timer shows Timer
    // Not Used.
    QCOMPARE(reportRow(w, 1), (QStringList{"1", QString::number(names), QString::number(names), "100%", "Timer Not Used"}));
    // The report's own texts are shown whole, none cut short by its column.
    for (int c = 0; c < 5; ++c)
        QVERIFY2(forms::fit::cellWidthNeeded(w.Grid1, 1, c) <= w.Grid1->columnWidth(c), qPrintable(reportRow(w, 1).value(c)));
    QCOMPARE(w.Grid1->rows(), 11);
    // Command5 closes the report panel.
    w.Command5->click();
    QVERIFY(w.Panel3D17->isHidden());

    // A second round begins with every slot empty and its own captions back.
    w.Command2->click();
    // The slot buttons get their ordinal captions back and the slots are empty again;
    // AttemptNumber counts the rounds started.
    QCOMPARE(w.Command3D1[0]->text(), QStringLiteral("&1st"));
    QCOMPARE(w.Panel3D1[names - 1]->caption(), QString());
    QCOMPARE(w.AttemptNumber, qint16(2));
    // Exit from the menu unloads the window and puts the activity mode back to 0.
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    QCOMPARE(Z.ActivityMode, qint16(0));
    QCOMPARE(Z.PicturesOff, qint16(99));
}

void OrderingWindowTest::allNamesDisplayed()
{
    ProgramFixture fx;
    fx.services.random.fallback = 0.61f;
    Form5 &w = open(fx, 2);
    // With this checkable option Start deals every name into a slot at once, leaving nothing in
    // hand and the name panel empty.
    w.runCommand(QStringLiteral("mOGAll"));
    QVERIFY(w.menus.isChecked(QStringLiteral("mOGAll")));
    w.Command2->click();
    QCOMPARE(w.Panel3D3->caption(), QString());
    // The slot panels are zero-based, slotName one-based, hence s - 1.
    for (int s = 1; s <= 15; ++s)
        QCOMPARE(w.Panel3D1[s - 1]->caption(), w.round.slotName(s));
    // Take the name in slot 1 (free) and put it where it belongs (one move).
    const int home = w.round.slotOrigin(1);
    // The deal leaves no name in its own place, so home is never 0 and the second click lands on
    // another slot. Taking a name from a filled slot with nothing in hand is free, so the move
    // panel stays empty until the name is put down.
    w.slotClick(0);
    QCOMPARE(w.Panel3D14->caption(), QString());
    // Putting it on its home slot is one move; whatever name was there comes to hand.
    w.slotClick(home);
    QCOMPARE(w.Panel3D14->caption(), QStringLiteral("1"));
    QCOMPARE(w.Panel3D1[home]->caption(), w.list.names.at(home));
}

void OrderingWindowTest::checkAndContinue()
{
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 3);
    // The first name put in a wrong slot of the 16-name list: none correct, one wrong, and the
    // other fifteen slots, its own among them, blank.
    const auto [wrong, own] = firstNameWrong(w);
    QCOMPARE(w.Command3D1[wrong]->text(), QStringLiteral("WRONG"));
    QCOMPARE(w.Command3D1[own]->text(), QStringLiteral("BLANK"));
    QCOMPARE(w.Panel3D18->caption(), QStringLiteral("Correct = 0"));
    QCOMPARE(w.Panel3D19->caption(), QStringLiteral("Wrong = 1"));
    QCOMPARE(w.Panel3D20->caption(), QStringLiteral("Blank = 15"));
    // While the check waits, the button reads Continue and the menu shows its Continue item in
    // place of Check.
    QCOMPARE(w.Command4->text(), QStringLiteral("&Continue"));
    QVERIFY(w.menus.isVisible(QStringLiteral("mOCon")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOChk")));
    // The message count is taken first so only the message this click adds is compared.
    const int before = fx.services.dialogs.messages.size();
    w.slotClick(5);
    QCOMPARE(fx.services.dialogs.messages.size(), before + 1);
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Please Click Continue to Resume Activity"));
    // Continuing through the menu works like the button: Check returns, the wrong slot gets its
    // ordinal caption back and the count panels are hidden.
    w.runCommand(QStringLiteral("mOCon"));
    QCOMPARE(w.Command4->text(), QStringLiteral("&Check"));
    QCOMPARE(w.Command3D1[wrong]->text(), QString::fromLatin1(wrong == 0 ? "&1st" : "&2nd"));
    QVERIFY(w.Panel3D18->isHidden());
    // A check with only blanks plays no wrong-answer sound.
    ProgramFixture fx2;
    // A second window with nothing placed: Check finds 15 blanks and no wrong answer, and the
    // sound events must not grow.
    Form5 &w2 = open(fx2, 2);
    w2.Command2->click();
    const int played = fx2.services.sound.events.size();
    w2.Command4->click();
    QCOMPARE(w2.Panel3D20->caption(), QStringLiteral("Blank = 15"));
    QCOMPARE(fx2.services.sound.events.size(), played);
}

void OrderingWindowTest::directionsKeepTheirLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint16>("display");
    // An upper bound, tried for each list at both display sizes.
    QTest::addColumn<int>("lines"); // at most
    for (const qint16 display : {zelm::FullScreen, zelm::SmallerDisplay}) {
        const char *at = display == zelm::FullScreen ? "full screen" : "smaller display";
        // The books' panel holds each direction on a line of its own; the presidents' is narrowed
        // for the picture beside it, and its middle direction takes two.
        QTest::addRow("presidents, %s", at) << 1 << display << 4;
        QTest::addRow("Book of Mormon, %s", at) << 2 << display << 3;
        QTest::addRow("New Testament, %s", at) << 3 << display << 3;
    }
}

// The directions in the current-name panel: not bold, at their size of 10 scaled with the window
// (or smaller where this desktop's wider face would break a direction), on as few lines as the
// panel allows; the names that follow them are in 16, bold, scaled likewise.
void OrderingWindowTest::directionsKeepTheirLines()
{
    QFETCH(int, mode);
    QFETCH(qint16, display);
    QFETCH(int, lines);
    ProgramFixture fx;
    // chooseDisplaySize sets the display mode through the fixture before the window opens; the
    // QCOMPARE on DisplayMode confirms it took.
    chooseDisplaySize(fx, display);
    Form5 &w = open(fx, mode);
    // Waiting for exposure lets the window lay out and size its fonts before they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    if (display == zelm::FullScreen) {
        w.resize(1280, 984); // the screen's size, which this platform does not give it
        QCoreApplication::processEvents();
        // The resize must have scaled the fonts by more than 1.5 before they are measured.
        QVERIFY(w.elastic.fontScale() > 1.5);
    }
    // Without elastic resizing the fonts keep their design size, so the scale is 1.
    const double scale = w.elastic.isEnabled() ? w.elastic.fontScale() : 1.0;
    const QFont directions = w.Panel3D3->font();
    QVERIFY(w.Panel3D3->caption().startsWith(QStringLiteral("A name will appear in this Panel.\r")));
    QVERIFY(!directions.bold());
    // The 0.01 allows for rounding in the scaled point size.
    QVERIFY2(directions.pointSizeF() <= 10 * scale + 0.01, qPrintable(QString::number(directions.pointSizeF())));
    const int margin = w.Panel3D3->margin();
    // The text wraps inside the contents rectangle less the label's margin on every side, so that
    // is the room measured.
    const QRect room = w.Panel3D3->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics fm(directions);
    // text() is what the label draws; it is measured with word wrap and the panel's own alignment,
    // giving the height the wrapped directions need.
    const int high = fm.boundingRect(room, Qt::TextWordWrap | int(w.Panel3D3->alignment()), w.Panel3D3->text()).height();
    // n lines measure n line spacings less one leading, so adding the leading back and dividing by
    // the spacing gives n: with spacing 20 and leading 2, three lines are 58 high and (58 + 2) /
    // 20 = 3. Rounding absorbs a pixel either way.
    const int shown = int(std::lround(double(high + fm.leading()) / fm.lineSpacing()));
    QVERIFY2(shown <= lines, qPrintable(QStringLiteral("%1 lines at %2 pt in %3 px").arg(shown).arg(directions.pointSizeF()).arg(room.width())));

    // Once dealt, the panel shows the name in hand in bold at 16 points scaled by the same factor,
    // the value scaledPoints gives.
    w.Command2->click();
    QCOMPARE(w.Panel3D3->caption(), w.round.nameInHand());
    QVERIFY(w.Panel3D3->font().bold());
    QCOMPARE(w.Panel3D3->font().pointSizeF(), controls::ElasticResize::scaledPoints(16, scale));
}

void OrderingWindowTest::checkMarksRead_data()
{
    QTest::addColumn<qint16>("display");
    QTest::newRow("full screen") << zelm::FullScreen;
    QTest::newRow("smaller display") << zelm::SmallerDisplay;
}

// The marks of a check on the desktop's panel colour, read off the window's painted pixels: the
// light red of WRONG and its name, the light magenta of BLANK, and the counts in their colours.
void OrderingWindowTest::checkMarksRead()
{
    QFETCH(qint16, display);
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    chooseDisplaySize(fx, display);
    Form5 &w = open(fx, 3);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    const auto [wrong, own] = firstNameWrong(w);
    QCOMPARE(w.Command3D1[wrong]->text(), QStringLiteral("WRONG"));
    QCOMPARE(w.Command3D1[own]->text(), QStringLiteral("BLANK"));
    // Pending events are handled so the check's captions and colours are in place before the
    // window is rendered into an image.
    QCoreApplication::processEvents();
    const QImage painted = w.grab().toImage();
    // The six are the wrong slot's button and panel, the own slot's button and the three count
    // panels; to_array gives one array of QWidget pointers over their different types.
    for (QWidget *caption : std::to_array<QWidget *>({w.Command3D1[wrong], w.Panel3D1[wrong], w.Command3D1[own],
                                                      w.Panel3D18, w.Panel3D19, w.Panel3D20})) {
        // A disabled widget paints its text in the disabled colours, so each caption must be
        // visible and enabled for the colour judged to be the one shown.
        QVERIFY2(caption->isVisible() && caption->isEnabled(), qPrintable(caption->objectName()));
        // paintedCaptionInk reads the caption's ink and its panel's colour from the grabbed
        // pixels; the failure message gives both colours and their contrast ratio.
        const CaptionInk ink = paintedCaptionInk(painted, caption);
        const QString said = QStringLiteral("%1: %2 on %3, %4 : 1").arg(caption->objectName(), ink.ink.name(), ink.panel.name()).arg(ink.contrast);
        QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
    }
}

void OrderingWindowTest::timeOutEndsTheRound()
{
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 2);
    // The second timer button sets TimerOption to 2; Start then asks for the seconds and takes the
    // queued answer 10.
    w.Option3D1[1]->click();
    QCOMPARE(w.TimerOption, qint16(2));
    fx.services.dialogs.inputAnswers = {QStringLiteral("10")};
    w.Command2->click();
    QVERIFY(w.Timer1->isActive());
    const int own = w.round.originInHand();
    // One name placed in a wrong slot, so the round has a move to record and is not right when
    // time runs out.
    w.slotClick(own == 0 ? 1 : 0);
    // The first tick shows 0:10; the eleventh reaches 0:00.
    for (int i = 0; i < 10; ++i)
        w.Timer1_Timer();
    // Timer1_Timer is called by hand, one call for each second, so the case never waits on the
    // clock; after ten calls the display reads 0:01 and the timer still runs.
    QCOMPARE(w.Label8->text(), QStringLiteral("0:01"));
    QVERIFY(w.Timer1->isActive());
    // The running clock reads as live though its frame is disabled for the round.
    QVERIFY(!w.Frame1->isEnabled());
    QCOMPARE(w.Label8->palette().color(QPalette::Disabled, QPalette::WindowText),
             w.Label8->palette().color(QPalette::Active, QPalette::WindowText));
    // The eleventh call reaches 0:00: the timer stops, TimedOut is set and Start is offered again.
    w.Timer1_Timer();
    QCOMPARE(w.Label8->text(), QStringLiteral("0:00"));
    QVERIFY(!w.Timer1->isActive());
    QCOMPARE(w.TimedOut, qint16(1));
    QVERIFY(w.Command2->isEnabled());
    // Clicks after the time-out do nothing at all.
    const QString moves = w.Panel3D14->caption();
    const QString slot = w.Panel3D1[own]->caption();
    w.slotClick(own);
    w.slotClick(5);
    QCOMPARE(w.Panel3D14->caption(), moves);
    QCOMPARE(w.Panel3D1[own]->caption(), slot);
    w.Command1->click();
    // The timed-out row keeps the list size and its one move but shows accuracy 0 and Timed Out in
    // place of a time.
    QCOMPARE(reportRow(w, 1), (QStringList{"1", "15", "1", "   0%", "Timed Out"}));
    // A timed-out round writes no hall of fame file for its list.
    QVERIFY(!fx.exists(QStringLiteral("BMhof.Fil")));
}

void OrderingWindowTest::hallOfFameEntry_data()
{
    // Ticks are the seconds counted before the round is won, typed the answer to the name prompt,
    // firstLine the file's first place as it must be written.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("firstLine");
    // The name is upper-cased and its double quote written as an apostrophe, so the quoted field
    // stays whole.
    QTest::newRow("five seconds") << 1 << "Preshof.Fil" << 5 << "ann\"a"
                                  << QByteArray("\"03-14-2026\",1,\"ANN'A\",\"100%\",\"0:05\"\r\n");
    // The first eight characters are kept before the leading blanks go.
    QTest::newRow("twelve minutes") << 3 << "NThof.Fil" << 725 << "  Benjamin Franklin"
                                    << QByteArray("\"03-14-2026\",1,\"BENJAM\",\"100%\",\"12:05\"\r\n");
    // Finished before the clock's first tick: no time taken, and the place is not left looking free.
    QTest::newRow("before the first tick") << 2 << "BMhof.Fil" << 0 << "Eve"
                                           << QByteArray("\"03-14-2026\",1,\"EVE\",\"100%\",\"0:00\"\r\n");
}

void OrderingWindowTest::hallOfFameEntry()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(int, ticks);
    QFETCH(QString, typed);
    QFETCH(QByteArray, firstLine);
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, mode);
    // The Timer menu command sets the same option as the second timer button.
    w.runCommand(QStringLiteral("mOT"));
    QCOMPARE(w.TimerOption, qint16(2));
    // The answer 0 makes the clock count up from its first tick; the second answer is the name
    // asked for when the won round earns a place.
    fx.services.dialogs.inputAnswers = {QStringLiteral("0"), typed};
    w.Command2->click();
    for (int i = 0; i < ticks; ++i)
        w.Timer1_Timer();
    placeAllRight(w);
    w.Command4->click();
    // Two prompts: the timer's seconds, then the name.
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 2);
    QByteArray expected = firstLine;
    // The file always holds ten places; the nine after the first are written as empty texts with
    // their ranks.
    for (int i = 2; i <= 10; ++i)
        expected += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
    QCOMPARE(fx.readFile(file), expected);
    w.Command1->click();
    // View Hall of Fame, Command8, is enabled now that the file's first place has a name; it turns
    // the panel to the hall of fame, rank in column 1.
    QVERIFY(w.Command8->isEnabled());
    w.Command8->click();
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Hall of Fame (Top 10)"));
    QCOMPARE(w.Grid1->textMatrix(1, 1), QStringLiteral("1"));
    // A blank name counts as Cancel: the second round, slower, writes nothing.
    w.Command5->click();
    // A name of blanks cleans to nothing and counts as Cancel; one more tick makes this round
    // slower than the first.
    fx.services.dialogs.inputAnswers = {QStringLiteral("0"), QStringLiteral("    ")};
    w.Command2->click();
    for (int i = 0; i < ticks + 1; ++i)
        w.Timer1_Timer();
    placeAllRight(w);
    w.Command4->click();
    // Both prompts are still asked, four in all, yet the file keeps its bytes.
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 4);
    QCOMPARE(fx.readFile(file), expected);
    // Only the hall of fame file of the list played exists.
    for (const char *other : {"Preshof.Fil", "BMhof.Fil", "NThof.Fil"})
        QCOMPARE(fx.exists(QString::fromLatin1(other)), file == QLatin1String(other));
}

void OrderingWindowTest::failedSavesAreTold_data()
{
    // Save picks the path: a won, timed round writing the hall of fame, or the new president
    // dialog's Save and Exit or Delete.
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("hall of fame") << "fame" << "Preshof.Fil" << "Hall of Fame"
                                  << "The Hall of Fame could not be saved (Is a directory).\r"
                                     "The file Preshof.Fil is unchanged.";
    QTest::newRow("new president") << "save" << "NameTxt.Fil" << "Save and Exit Command"
                                   << "The new president could not be saved (Is a directory).\r"
                                      "The file NameTxt.Fil is unchanged.";
    QTest::newRow("new president deleted") << "delete" << "NameTxt.Fil" << "Delete Command"
                                           << "The new president could not be deleted (Is a directory).\r"
                                              "The file NameTxt.Fil is unchanged.";
}

void OrderingWindowTest::failedSavesAreTold()
{
    // A folder stands where the file is saved: the window says so once, in words, and goes on.
    QFETCH(QString, save);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ProgramFixture fx;
    // A folder made under the file's name makes writing that file fail.
    QVERIFY(QDir(fx.folder()).mkdir(file));
    if (save == QLatin1String("fame")) {
        fx.services.random.fallback = 0.37f;
        Form5 &w = open(fx, 1);
        w.runCommand(QStringLiteral("mOT"));
        fx.services.dialogs.inputAnswers = {QStringLiteral("0"), QStringLiteral("Ann")};
        w.Command2->click();
        // One tick counts 0:01 before the round is won and the name Ann is to be written.
        w.Timer1_Timer();
        placeAllRight(w);
        w.Command4->click();
        // The failed write is reported and the window stays loaded.
        QVERIFY(w.isLoaded());
    } else {
        Z.SplashShown = 99;
        Startfrm::instance().showForm();
        // The queued Yes answers the question the Delete button asks before deleting.
        fx.services.dialogs.answers = {svc::AnswerYes};
        // A failing QVERIFY inside the hook returns only from the lambda; QtTest still records the
        // failure for the case.
        forms::Runtime::setModalHook([&](forms::Form *form) {
            auto *d = qobject_cast<Form27 *>(form);
            if (!d)
                return;
            const QStringList typed{"A Name", "Feb", "3", "2008", "80"};
            for (int i = 0; i < 5; ++i)
                d->Text1[i]->setText(typed.at(i));
            (save == QLatin1String("save") ? d->Command1 : d->Command3)->click();
            // A failed save or delete leaves the dialog open, so Command2 leaves it and lets
            // showModal return.
            QVERIFY(d->isLoaded());
            d->Command2->click();
        });
        Form27::instance().showModal();
        forms::Runtime::setModalHook(nullptr);
    }
    // Only messages saying something could not be saved or deleted are counted; exactly one must
    // appear, with its title, text and a Critical icon.
    QList<fake::MessageCall> told;
    for (const fake::MessageCall &m : fx.services.dialogs.messages)
        if (m.text.contains(QStringLiteral("could not be")))
            told << m;
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().title, title);
    QCOMPARE(told.first().text, text);
    QCOMPARE(told.first().icon(), int(svc::Critical));
    // The folder is left where it was.
    QVERIFY(QFileInfo(fx.path(file)).isDir());
}

void OrderingWindowTest::timerPromptCancel()
{
    ProgramFixture fx;
    Form5 &w = open(fx, 3);
    w.Option3D1[1]->click();
    // nullopt in the input answers is Cancel on the timer prompt.
    fx.services.dialogs.inputAnswers = {std::nullopt};
    w.Command2->click();
    // Cancel returns the timer to the first option, checks the first option button and leaves the
    // round unstarted: Start offered, Check disabled, nothing dealt.
    QCOMPARE(w.TimerOption, qint16(1));
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(!w.Command4->isEnabled());
    QCOMPARE(w.ListSize(), 0);
    // The next Start asks nothing.
    w.Command2->click();
    // With the first option back, the next Start deals without asking, so the prompt count stays
    // at one.
    QCOMPARE(fx.services.dialogs.inputPrompts.size(), 1);
    QCOMPARE(w.ListSize(), 16);
}

void OrderingWindowTest::failedLoadRecordsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    // A null array writes no file at all; an empty but non-null one writes a file of zero bytes,
    // and isNull tells the two apart.
    QTest::addColumn<QByteArray>("bytes"); // null: the file is missing
    QTest::newRow("presidents missing") << 1 << "Prestxt.Fil" << QByteArray();
    QTest::newRow("Book of Mormon missing") << 2 << "BofMrnd.Fil" << QByteArray();
    QTest::newRow("New Testament empty") << 3 << "NTrnd.Fil" << QByteArray("");
    QTest::newRow("Book of Mormon without its first book")
        << 2 << "BofMrnd.Fil" << QByteArray(20, '\0') + QByteArray("\x07\x00" "2 Nephi", 9);
    // A first line of two empty quoted texts leaves the first name empty, which fails the load
    // like a missing file.
    QTest::newRow("presidents without the first") << 1 << "Prestxt.Fil" << QByteArray("\"\",\"\"\r\n\"B\",\"b\"\r\n");
}

void OrderingWindowTest::shortListIsPlayed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cut");   // the file's first lines (presidents), or its first bytes when negative
    QTest::addColumn<int>("names"); // names the round shows; the other slots stay empty
    // Names of -1 means the count is only bounded, as half a file holds a number of names that
    // depends on the file.
    QTest::newRow("presidents, seven") << 1 << "Prestxt.Fil" << 7 << 7;
    QTest::newRow("presidents, cut in half") << 1 << "Prestxt.Fil" << -1 << -1;
    QTest::newRow("New Testament, cut in half") << 3 << "NTrnd.Fil" << -1 << -1;
    QTest::newRow("Book of Mormon, one book") << 2 << "BofMrnd.Fil" << -22 << 1;
}

void OrderingWindowTest::shortListIsPlayed()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(int, cut);
    QFETCH(int, names);
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(file));
    const QByteArray whole = fx.readFile(file);
    QByteArray part;
    // The first cut lines are rejoined, and the newline that join leaves off the last of them is
    // put back; a negative cut keeps that many bytes instead, half the file for -1.
    if (cut > 0)
        part = whole.split('\n').mid(0, cut).join('\n') + '\n';
    else
        part = whole.left(cut == -1 ? whole.size() / 2 : -cut);
    fx.writeFile(file, part);
    fx.services.random.fallback = 0.37f;
    // With copyLists false open() copies nothing, so the window reads the cut file as written.
    Form5 &w = open(fx, mode, false);
    w.Command2->click();
    // A short list loads with no message and keeps its full size: names the file lacks stay empty.
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QVERIFY(w.isLoaded());
    QCOMPARE(w.ListSize(), mode == 3 ? 16 : 15);
    const int shown = int(std::count_if(w.list.names.cbegin(), w.list.names.cend(),
                                        [](const QString &n) { return !n.isEmpty(); }));
    if (names > 0)
        QCOMPARE(shown, names);
    else
        QVERIFY2(shown > 1 && shown < w.ListSize(), qPrintable(QString::number(shown)));
    // The first name must have been read; the failed-load rows show that an empty first name stops
    // the load.
    QVERIFY(!w.list.names.first().isEmpty());
    // Every dealt name, empty ones too, put into its own slot: the round ends all correct.
    for (int guard = 0; guard < 40 && w.round.CurrentPosition() <= w.ListSize(); ++guard)
        w.slotClick(w.round.originInHand());
    // The loop above keys on CurrentPosition, not on the hand, because an empty name in hand reads
    // as no name; the position passes the list size only once the queue is used up. Check then
    // counts every slot correct, empty ones included.
    w.Command4->click();
    QCOMPARE(w.round.lastCheck().correct, w.ListSize());
    QVERIFY(w.Panel3D3->caption().startsWith(QStringLiteral("ALL CORRECT")));
    QVERIFY(w.Command2->isEnabled());
    // The won round adds one report row.
    QCOMPARE(w.report.rowCount(), 1);
}

void OrderingWindowTest::failedLoadRecordsNothing()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    ProgramFixture fx;
    if (!bytes.isNull())
        fx.writeFile(file, bytes);
    Form5 &w = open(fx, mode, false);
    // With the timer chosen and answered, the case also shows that neither a tick nor Check
    // records anything once the load has failed.
    w.runCommand(QStringLiteral("mOT"));
    fx.services.dialogs.inputAnswers = {QStringLiteral("0")};
    w.Command2->click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    // The failure shows one Loading Error message, sets the mode to LoadFailed and disables both
    // Start and Check.
    QCOMPARE(Z.ActivityMode, zelm::LoadFailed);
    QVERIFY(!w.Command4->isEnabled());
    QVERIFY(!w.Command2->isEnabled());
    // Clicking the disabled Check and ticking by hand add no report row.
    w.Command4->click();
    w.Timer1_Timer();
    QCOMPARE(w.report.rowCount(), 0);
    // The window unloads after the click has returned, so QTRY polls for it; the mode is then back
    // to 0.
    QTRY_VERIFY(!w.isLoaded());
    QCOMPARE(Z.ActivityMode, qint16(0));
    // The list file is neither made nor removed, and no hall of fame file is written.
    QCOMPARE(fx.exists(file), !bytes.isNull());
    for (const char *hof : {"Preshof.Fil", "BMhof.Fil", "NThof.Fil"})
        QVERIFY(!fx.exists(QString::fromLatin1(hof)));
}

void OrderingWindowTest::picturePopups()
{
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.bmp")});
    fx.services.random.fallback = 0.37f;
    QStringList seen;
    // When a Form29 pop-up is shown the hook records PictureName, PictureCaption, PicturePanelText
    // and ShowMode as one bar-separated line; it unloads every modal form so showModal returns at
    // once.
    forms::Runtime::setModalHook([&seen](forms::Form *form) {
        if (qobject_cast<Form29 *>(form))
            seen << Z.PictureName + QLatin1Char('|') + Z.PictureCaption + QLatin1Char('|') + Z.PicturePanelText
                        + QLatin1Char('|') + QString::number(Z.ShowMode);
        form->unload();
    });
    // Before Start, F2 shows the intro picture; after it, the president in hand. The intro picture
    // opens the pop-up wide; a president's opens it wide with the years and birth under the face.
    Form5 &w = open(fx, 1);
    // F2 before Start opens the intro picture; after Start it opens the picture of the president
    // in hand, whose row is that name's origin.
    QTest::keyClick(w.Command2, Qt::Key_F2);
    w.Command2->click();
    const int row = w.round.originInHand();
    QVERIFY(!w.Image3[row]->isHidden());
    QTest::keyClick(w.Command4, Qt::Key_F2);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0), QStringLiteral("gbh1|President  Gordon B. Hinckley|President  Gordon B. Hinckley|9"));
    const arrange::PresidentPicture &p = arrange::presidentPictureRow(row);
    // The second pop-up is built from that row's picture entry and its panel text, given an empty
    // year.
    QCOMPARE(seen.at(1), QStringLiteral("%1|%2|%3|2").arg(QLatin1String(p.stem), QLatin1String(p.name),
                                                          arrange::presidentPanelText(row, QString())));
    // In the books' lists F2 always shows the intro picture.
    w.runCommand(QStringLiteral("mOE"));
    // The same fixture, after Exit, opens the Book of Mormon list; F2 there shows the list's intro
    // picture even with a name in hand.
    Form5 &books = open(fx, 2);
    books.Command2->click();
    QTest::keyClick(books.Command4, Qt::Key_F2);
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(seen.size(), 3);
    QVERIFY(seen.at(2).startsWith(QStringLiteral("sia1|Lehi's Dream")));
}

void OrderingWindowTest::newPresidentRoundTrip()
{
    ProgramFixture fx;
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    forms::Runtime::setModalHook([](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        d->Text1[0]->setText(QStringLiteral("Thomas S. Monson"));
        d->Text1[1]->setText(QStringLiteral("Feb"));
        d->Text1[2]->setText(QStringLiteral("3"));
        d->Text1[3]->setText(QStringLiteral("2008"));
        d->Text1[4]->setText(QStringLiteral("80"));
        d->Command1->click();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    // The saved line upper-cases the name and joins the details as month, a full stop, day, year,
    // then AGE - and the age.
    const QByteArray saved("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n");
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), saved);

    // Opened again, the dialog shows what the file holds; saving unchanged writes the same line.
    QCOMPARE(newPresidentFieldsShown(true), (QStringList{"THOMAS S. MONSON", "FEB", "3", "2008", "80"}));
    // Reopening shows the fields read back from the file, and Save and Exit writes the same bytes
    // again.
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), saved);

    // The ordering window takes him as the sixteenth president, with his year.
    Form5 &w = open(fx, 1);
    // The window reads the new president's file when it opens: the term year comes from the saved
    // details, and the matching surname selects another intro picture.
    QCOMPARE(w.NewPresidentTermYear, QStringLiteral("2008"));
    QCOMPARE(w.IntroPictureStem, QStringLiteral("tsm1"));
    w.Command2->click();
    // The list grows to 16 with the saved name last, index 15, and the sixteenth slot button is
    // shown.
    QCOMPARE(w.ListSize(), 16);
    QCOMPARE(w.list.names.at(15), QStringLiteral("THOMAS S. MONSON"));
    QVERIFY(!w.Command3D1[15]->isHidden());
}

void OrderingWindowTest::newPresidentFields_data()
{
    QTest::addColumn<QStringList>("typed");    // name, month, day, year, age
    QTest::addColumn<QByteArray>("saved");     // empty: refused, nothing written
    QTest::addColumn<QStringList>("readBack"); // the fields at the next opening
    // The field that must hold focus after a refused save, -1 when the save goes through.
    QTest::addColumn<int>("refusedField");
    // The details are saved as typed; the next opening reads back what it can.
    QTest::newRow("two-letter month") << QStringList{"A Name", "Fe", "3", "2008", "80"}
                                      << QByteArray("\"A NAME\",\"FE. 3 2008   AGE - 80\"\r\n")
                                      << QStringList{"A NAME", "", "", "", ""} << -1;
    // With the two-letter month above only the name comes back; here the age is saved whole but
    // returns as its last two characters, 105 as 05.
    QTest::newRow("three-digit age") << QStringList{"A Name", "Jan", "5", "1995", "105"}
                                     << QByteArray("\"A NAME\",\"JAN. 5 1995   AGE - 105\"\r\n")
                                     << QStringList{"A NAME", "JAN", "5", "1995", "05"} << -1;
    // Empty details still write the line's fixed parts.
    QTest::newRow("no details") << QStringList{"A Name", "", "", "", ""}
                                << QByteArray("\"A NAME\",\".     AGE - \"\r\n")
                                << QStringList{"A NAME", "", "", "", ""} << -1;
    // Only an empty name field is no name; blanks pass, and are saved as an empty name.
    QTest::newRow("name of blanks") << QStringList{"   ", "Feb", "3", "2008", "80"}
                                    << QByteArray("\"\",\"FEB. 3 2008   AGE - 80\"\r\n")
                                    << QStringList{"", "FEB", "3", "2008", "80"} << -1;
    // Refused rows write nothing and read back five empty fields.
    QTest::newRow("no name") << QStringList{"", "Feb", "3", "2008", "80"} << QByteArray()
                             << QStringList{"", "", "", "", ""} << 0;
    // A double quotation mark or a control character would break the line: refused.
    QTest::newRow("quote in the month") << QStringList{"A Name", "F\"b", "3", "2008", "80"} << QByteArray()
                                        << QStringList{"", "", "", "", ""} << 1;
    QTest::newRow("tab in the year") << QStringList{"A Name", "Feb", "3", "20\t08", "80"} << QByteArray()
                                     << QStringList{"", "", "", "", ""} << 3;
}

void OrderingWindowTest::newPresidentFields()
{
    QFETCH(QStringList, typed);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, readBack);
    QFETCH(int, refusedField);
    ProgramFixture fx;
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    // stillOpen tells a refused save, which leaves the dialog loaded, from one that closes it;
    // focused records which field holds focus after the refusal.
    bool stillOpen = false;
    int focused = -1;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        for (int i = 0; i < 5; ++i)
            d->Text1[i]->setText(typed.at(i));
        d->Command1->click();
        stillOpen = d->isLoaded();
        // A closed dialog has no field to look at, so the hook stops here.
        if (!stillOpen)
            return;
        for (int i = 0; i < 5; ++i)
            if (d->focusWidget() == d->Text1[i])
                focused = i;
        d->Command2->click();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    // The dialog stays open exactly when nothing is meant to be saved.
    QCOMPARE(stillOpen, saved.isEmpty());
    if (saved.isEmpty()) {
        // A refusal shows one message titled after Save and Exit, puts focus on the offending
        // field and writes no file.
        QCOMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Save and Exit Command"));
        QCOMPARE(focused, refusedField);
        QVERIFY(!fx.exists(QStringLiteral("NameTxt.Fil")));
    } else {
        QVERIFY(fx.services.dialogs.messages.isEmpty());
        QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), saved);
    }

    // Reopened and left by Exit, the dialog shows what the file holds, or five empty fields when
    // there is none.
    QCOMPARE(newPresidentFieldsShown(false), readBack);
}

void OrderingWindowTest::newPresidentDelete()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("NameTxt.Fil"), "\"A NAME\",\"FEB. 3 2008   AGE - 80\"\r\n");
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    fx.services.dialogs.answers = {svc::AnswerYes};
    QStringList after;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        // Delete clears all five fields; the file is rewritten as one line of two empty quoted
        // texts, not removed.
        d->Command3->click();
        for (auto &t : d->Text1)
            after << t->text();
        d->Command2->click();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(after, (QStringList{"", "", "", "", ""}));
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Delete Command"));
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), QByteArray("\"\",\"\"\r\n"));
}

void OrderingWindowTest::reportTakesKeysOverTheGalleryButton()
{
    // With the report up after a round with pictures, "View Presidents" lies nearly all under it,
    // only the foot of its caption showing below: Alt+V is the report's own "View Hall of Fame",
    // and Enter then closes the report; no gallery opens over it.
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 1);
    playRound(w);
    QVERIFY(!w.Command7->isHidden());
    // Key clicks go to the focus widget, which needs the window active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // An entry put straight into the window's hall of fame in memory gives it a named first place,
    // so View Hall of Fame is enabled without a file.
    w.fame.insert(0, {QStringLiteral("12/17/2026"), QStringLiteral("Zelm"), arrange::fameAccuracyText(100), QStringLiteral("0:42")});
    w.Command1->click();
    QVERIFY(w.Command8->isEnabled());
    QVERIFY(w.Command7->isVisible()); // still shown, under the report
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    // QTRY lets the panel caption change once the key's events are handled.
    QTRY_COMPARE(w.Panel3D17->caption(), QStringLiteral("Hall of Fame (Top 10)"));
    // Focus lands on Command5, so Enter closes the report.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.Command5.data()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(w.Panel3D17->isHidden());
    // View state 0: no gallery opened.
    QCOMPARE(w.PictureViewState, qint16(0));
    w.runCommand(QStringLiteral("mOE"));
}

void OrderingWindowTest::reportKeepsFiftyRows()
{
    // The report holds fifty rows: the rounds after the fiftieth, finished or timed out, are not
    // kept, and the fiftieth row goes with the first of them.
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 2);
    for (int round = 1; round <= 50; ++round)
        playRound(w);
    w.Command1->click();
    // Row 0 and one row for each of the fifty rounds.
    QCOMPARE(w.Grid1->rows(), 51);
    QCOMPARE(reportRow(w, 50), (QStringList{"50", "15", "15", "100%", "Timer Not Used"}));
    w.Command5->click();
    // Timed-out rounds: counting down from 0:10 with nothing placed.
    w.Option3D1[1]->click();
    fx.services.dialogs.inputAnswers.clear(); // each prompt offers the last answer, 10
    fx.services.dialogs.inputAnswers << QStringLiteral("10");
    for (int round = 51; round <= 54; ++round) {
        w.Command2->click();
        // Ticking stops as soon as the timer does; eleven calls are enough to count from 0:10 to
        // 0:00.
        for (int tick = 0; tick < 11 && w.Timer1->isActive(); ++tick)
            w.Timer1_Timer();
        QCOMPARE(w.TimedOut, qint16(1));
    }
    QCOMPARE(w.AttemptNumber, qint16(54));
    w.Command1->click();
    // After rounds 51 to 54 the grid has 50 rows, row 0 and 49 data rows, and row 49 still holds
    // round 49.
    QCOMPARE(w.Grid1->rows(), 50);
    QCOMPARE(reportRow(w, 1).value(0), QStringLiteral("1"));
    QCOMPARE(reportRow(w, 49), (QStringList{"49", "15", "15", "100%", "Timer Not Used"}));
}

void OrderingWindowTest::deleteAllEntries()
{
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    // kept holds one named first place and nine empty ranked places; empty holds all ten places
    // empty, the bytes a full delete must write.
    QByteArray kept = "\"03-01-2026\",1,\"RUTH\",\"100%\",\"0:40\"\r\n";
    QByteArray empty;
    for (int i = 2; i <= 10; ++i)
        kept += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
    for (int i = 1; i <= 10; ++i)
        empty += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
    fx.writeFile(QStringLiteral("BMhof.Fil"), kept);
    Form5 &w = open(fx, 2);
    playRound(w);
    w.Command1->click();
    QVERIFY(w.Command8->isEnabled()); // the file's first place has a name
    w.Command8->click();
    QCOMPARE(w.Grid1->textMatrix(1, 2), QStringLiteral("RUTH"));
    // Command9, delete all entries, is shown with the hall of fame.
    QVERIFY(!w.Command9->isHidden());
    // No keeps every entry.
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerYes};
    w.Command9->click();
    QCOMPARE(fx.readFile(QStringLiteral("BMhof.Fil")), kept);
    // The question is the last message shown; its title, text, Critical icon and Yes and No
    // buttons are checked.
    const fake::MessageCall &asked = fx.services.dialogs.messages.last();
    QCOMPARE(asked.title, QStringLiteral("Hall of Fame Entries"));
    QCOMPARE(asked.text, QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"));
    QCOMPARE(asked.icon(), int(svc::Critical));
    QCOMPARE(asked.buttons(), int(svc::YesNo));
    QCOMPARE(asked.style & 0x300, 256); // No is the default
    // Yes: ten lines of empty texts with their ranks, the report back, View Hall of Fame disabled.
    w.Command9->click();
    QCOMPARE(fx.readFile(QStringLiteral("BMhof.Fil")), empty);
    QCOMPARE(w.Panel3D17->caption(), QStringLiteral("Performance Report"));
    QVERIFY(w.Command9->isHidden());
    QVERIFY(!w.Command8->isEnabled());
    QCOMPARE(reportRow(w, 1).value(4), QStringLiteral("Timer Not Used"));
}

void OrderingWindowTest::timeOutWhileWaiting()
{
    // The time runs out while a check waits for Continue: the slots get their captions back, the
    // wrong-answer sound plays once, and the round is recorded as timed out at accuracy 0.
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 2);
    w.runCommand(QStringLiteral("mOT"));
    // The clock counts down from 12.
    fx.services.dialogs.inputAnswers = {QStringLiteral("12")};
    w.Command2->click();
    const int own = w.round.originInHand();
    const int wrong = own == 0 ? 1 : 0;
    w.slotClick(wrong);
    w.Command4->click();
    QCOMPARE(w.Command4->text(), QStringLiteral("&Continue"));
    QCOMPARE(w.Panel3D3->font().pointSize(), 16);
    const int sounds = fx.services.sound.events.size();
    // Thirteen ticks run from 0:12 down to 0:00, the time-out coming while the round still waits
    // for Continue.
    for (int i = 0; i < 13; ++i)
        w.Timer1_Timer();
    QCOMPARE(w.Label8->text(), QStringLiteral("0:00"));
    // Exactly one sound more than before the ticks.
    QCOMPARE(fx.services.sound.events.size(), sounds + 1);
    QCOMPARE(w.Command3D1[wrong]->text(), QString::fromLatin1(wrong == 0 ? "&1st" : "&2nd"));
    QVERIFY(w.Panel3D18->isHidden());
    // The time bar is empty at 0:00.
    QCOMPARE(w.Panel3D16->fillPercent(), 0);
    QVERIFY(w.Command4->isHidden());
    QVERIFY(w.Command2->isEnabled());
    w.Command1->click();
    QCOMPARE(reportRow(w, 1), (QStringList{"1", "15", "1", "   0%", "Timed Out"}));
}

void OrderingWindowTest::introPictures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("nametxt"); // null: no file
    // The random fallback the window uses to choose its intro picture; the New Testament rows show
    // 0.49 and 0.5 choosing different ones.
    QTest::addColumn<float>("draw");
    // False copies no picture files, so the stem is still chosen but nothing is shown.
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("showMode");
    QTest::addColumn<QString>("termYear");
    QTest::addColumn<bool>("panelShown");
    const QByteArray none;
    QTest::newRow("presidents, no new president") << 1 << none << 0.5f << true << "gbh1" << 0 << 9 << "" << true;
    QTest::newRow("presidents, his surname in any case")
        << 1 << QByteArray("\"thomas s. monson\",\"FEB. 3 2008   AGE - 80\"\r\n") << 0.5f << true << "tsm1" << 0 << 0
        << "2008" << true;
    // A name without the matching surname keeps the default picture and show mode.
    QTest::newRow("presidents, another name") << 1 << QByteArray("\"JOHN SMITH\",\"JUN. 1 2030   AGE - 70\"\r\n")
                                              << 0.5f << true << "gbh1" << 0 << 9 << "" << true;
    // Details lacking AGE leave the term year empty, though the surname still picks the other
    // picture.
    QTest::newRow("presidents, details without AGE")
        << 1 << QByteArray("\"T. MONSON\",\"FEB. 3 2008\"\r\n") << 0.5f << true << "tsm1" << 0 << 0 << "" << true;
    QTest::newRow("presidents, picture missing") << 1 << none << 0.5f << false << "gbh1" << 0 << 9 << "" << true;
    QTest::newRow("Book of Mormon, first draw") << 2 << none << 0.2f << true << "sia1" << 3500 << 0 << "" << true;
    QTest::newRow("Book of Mormon, second draw") << 2 << none << 0.7f << true << "Lai" << 1500 << 0 << "" << true;
    QTest::newRow("New Testament, first draw") << 3 << none << 0.49f << true << "ntb1" << 2500 << 0 << "" << true;
    QTest::newRow("New Testament, second draw") << 3 << none << 0.5f << true << "ntb2" << 700 << 0 << "" << true;
    // With its picture missing the New Testament intro panel is hidden, unlike the presidents'.
    QTest::newRow("New Testament, picture missing") << 3 << none << 0.2f << false << "ntb1" << 2500 << 0 << "" << false;
}

void OrderingWindowTest::introPictures()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, nametxt);
    QFETCH(float, draw);
    QFETCH(bool, pictures);
    QFETCH(QString, stem);
    QFETCH(int, inset);
    QFETCH(int, showMode);
    QFETCH(QString, termYear);
    QFETCH(bool, panelShown);
    ProgramFixture fx;
    // Picture and icon files are copied when the row wants pictures; the two icon patterns catch
    // both cases of the extension.
    if (pictures)
        fx.copyAllFromBuild({QStringLiteral("*.bmp"), QStringLiteral("*.ico"), QStringLiteral("*.Ico")});
    if (!nametxt.isNull())
        fx.writeFile(QStringLiteral("NameTxt.Fil"), nametxt);
    fx.services.random.fallback = draw;
    Form5 &w = open(fx, mode);
    QCOMPARE(w.IntroPictureStem, stem);
    QCOMPARE(int(Z.IntroPictureInset), inset);
    QCOMPARE(int(Z.ShowMode), showMode);
    QCOMPARE(w.NewPresidentTermYear, termYear);
    QCOMPARE(!w.Panel3D22->isHidden(), panelShown);
    // The place is sized from the picture's size, known before a book's picture is decoded.
    const QSize placed = w.Image1->size(), size = w.Image1->pictureSize();
    // With no picture both the image and its recorded size are empty; with one, the recorded size
    // equals the decoded picture's.
    QCOMPARE(w.Image1->picture().isNull(), !pictures);
    QVERIFY(size.isEmpty() == !pictures);
    if (pictures) {
        QCOMPARE(size, w.Image1->picture().size());
        // Each placed side must exceed 50 pixels.
        QVERIFY2(placed.width() > 50 && placed.height() > 50, qPrintable(QStringLiteral("%1x%2").arg(placed.width()).arg(placed.height())));
    }
    // The panel's caption ends with the last eight characters of the intro caption.
    QVERIFY(w.Panel3D22->caption().endsWith(w.IntroPictureCaption.right(8)));
    // Esc on Start hides only the panel; Exit takes Esc back.
    if (panelShown) {
        // The first Esc on Start hides the intro panel and keeps the window loaded; the next Esc
        // exits. Where the panel is already hidden, one Esc exits.
        w.Command2->setFocus();
        QTest::keyClick(w.Command2, Qt::Key_Escape);
        QVERIFY(w.Panel3D22->isHidden());
        QVERIFY(w.isLoaded());
    }
    QTest::keyClick(w.Command2, Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
}

void OrderingWindowTest::missingPictureKeepsTheOthers()
{
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.bmp")});
    // Without this file row 2 must stay empty while the other rows load.
    QVERIFY(QFile::remove(fx.path(QStringLiteral("jt1.bmp"))));
    Form5 &w = open(fx, 1);
    // The pictures come in while the window waits for the user.
    QTRY_VERIFY(!w.Image3[14]->pixmap().isNull());
    QVERIFY(w.Image3[2]->pixmap().isNull());
    for (int r : {0, 1, 3, 8, 14})
        QVERIFY2(!w.Image3[r]->pixmap().isNull(), qPrintable(QString::number(r)));
}

void OrderingWindowTest::presidentPicturesWhenFirstNeeded()
{
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.bmp")});
    fx.services.random.fallback = 0.37f;
    // Counts the president picture boxes holding a loaded pixmap.
    auto read = [](Form5 &w) {
        int n = 0;
        for (const auto &image : w.Image3)
            n += image->pixmap().isNull() ? 0 : 1;
        return n;
    };
    // Wanted by a round before the window has waited: there at once.
    Form5 &w = open(fx, 1);
    // Start straight after open(), before any waiting: the picture of the name in hand is already
    // loaded and shown.
    w.Command2->click();
    const int row = w.round.originInHand();
    QVERIFY(!w.Image3[row]->isHidden());
    QVERIFY(!w.Image3[row]->pixmap().isNull());
    w.runCommand(QStringLiteral("mOE"));
    // A round played with the pictures off, then the gallery: its page shows every picture.
    Form5 &off = open(fx, 1);
    // mOP switches the pictures off for the round and the second mOP on again; mOV then opens the
    // gallery.
    off.runCommand(QStringLiteral("mOP"));
    playRound(off);
    off.runCommand(QStringLiteral("mOP"));
    off.runCommand(QStringLiteral("mOV"));
    // The first page's six pictures are shown and loaded though the round was played without
    // pictures.
    QCOMPARE(off.PictureViewState, qint16(50));
    for (int i = 0; i < 6; ++i)
        QVERIFY2(!off.Image3[i]->isHidden() && !off.Image3[i]->pixmap().isNull(), qPrintable(QString::number(i)));
    off.runCommand(QStringLiteral("mOV"));
    off.runCommand(QStringLiteral("mOE"));
    // Left before they came in and opened as a book list: none of them turns up in it later.
    Form5 &left = open(fx, 1);
    // This window is left at once; the book list opened next must receive none of the pictures it
    // was loading, even after 50 ms.
    left.runCommand(QStringLiteral("mOE"));
    Form5 &books = open(fx, 2);
    QTest::qWait(50);
    QCOMPARE(read(books), 0);
    books.runCommand(QStringLiteral("mOE"));
    // The sixteenth president's picture comes in with the others when the new president's
    // name is his.
    fx.writeFile(QStringLiteral("NameTxt.Fil"), QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n"));
    // With the new president's file naming the matching surname, all 16 pictures load.
    Form5 &sixteen = open(fx, 1);
    QTRY_COMPARE(read(sixteen), 16);
}

void OrderingWindowTest::galleryPages_data()
{
    QTest::addColumn<QByteArray>("nametxt");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("lastPopup"); // the pop-up of the last page's last picture
    QTest::newRow("fifteen") << QByteArray() << 15 << "gbh1|Gordon B. Hinckley|1995 -   Born:  1910";
    QTest::newRow("sixteen") << QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n") << 16
                             << "tsm1|Thomas S. Monson|2008 -   Born:  1927";
}

void OrderingWindowTest::galleryPages()
{
    QFETCH(QByteArray, nametxt);
    QFETCH(int, names);
    QFETCH(QString, lastPopup);
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.bmp")});
    if (!nametxt.isNull())
        fx.writeFile(QStringLiteral("NameTxt.Fil"), nametxt);
    fx.services.random.fallback = 0.37f;
    Form5 &w = open(fx, 1);
    playRound(w);
    QCOMPARE(w.ListSize(), names);
    QVERIFY(!w.Command7->isHidden());
    // shown lists the rows whose picture and label are both visible; range builds an inclusive run
    // of rows.
    auto shown = [&w] {
        QList<int> out;
        for (int i = 0; i < 16; ++i)
            if (!w.Image3[i]->isHidden() && !w.Label2[i]->isHidden())
                out << i;
        return out;
    };
    auto range = [](int first, int last) {
        QList<int> out;
        for (int i = first; i <= last; ++i)
            out << i;
        return out;
    };
    // While open, the gallery disables Start, Command3, the mOS menu item and the pictures check
    // box.
    w.Command7->click();
    QCOMPARE(w.PictureViewState, qint16(50));
    QVERIFY(!w.Command2->isEnabled());
    QVERIFY(!w.Command3->isEnabled());
    QVERIFY(!w.menus.action(QStringLiteral("mOS"))->isEnabled());
    QVERIFY(!w.Check3D1->isEnabled());
    // Pages of six: rows 0 to 5, 6 to 11, then 12 to the last, Command10's caption naming the page
    // it turns to next.
    QCOMPARE(shown(), range(0, 5));
    QCOMPARE(w.Command10->text(), QStringLiteral("&Second"));
    // The gallery label breaks its line with a newline where the slot panel used a carriage
    // return.
    QCOMPARE(w.Label2[0]->text(), QStringLiteral("Joseph Smith\nBorn 1805, Pres. 1830-1844"));
    w.Command10->click();
    QCOMPARE(shown(), range(6, 11));
    QCOMPARE(w.Command10->text(), QStringLiteral("&Last"));
    w.Command10->click();
    QCOMPARE(shown(), range(12, names - 1));
    QCOMPARE(w.Command10->text(), QStringLiteral("&First"));
    // A click on a picture of the page opens its pop-up, with the years and the birth year.
    QStringList seen;
    // A click on a picture and one on a label each open the Form29 pop-up; the hook records it and
    // unloads it.
    forms::Runtime::setModalHook([&seen](forms::Form *form) {
        if (qobject_cast<Form29 *>(form))
            seen << Z.PictureName + QLatin1Char('|') + Z.PictureCaption + QLatin1Char('|') + Z.PicturePanelText;
        form->unload();
    });
    QTest::mouseClick(w.Image3[names - 1], Qt::LeftButton);
    QTest::mouseClick(w.Label2[12], Qt::LeftButton);
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.at(0), lastPopup);
    QCOMPARE(seen.at(1), QStringLiteral("etb1|Ezra Taft Benson|1985 - 1994   Born:  1899"));
    // The pop-ups leave the gallery open.
    QCOMPARE(w.PictureViewState, qint16(50));
    // From the last page Command10 turns back to the first.
    w.Command10->click();
    QCOMPARE(shown(), range(0, 5));
    // Closing leaves the pictures switched on and View Presidents offered again.
    w.Command6->click();
    QCOMPARE(w.PictureViewState, qint16(0));
    QCOMPARE(shown(), QList<int>());
    QVERIFY(w.Check3D1->isChecked());
    QCOMPARE(w.PictureSwitch, qint16(1));
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(w.Command3->isEnabled());
    QVERIFY(!w.Command7->isHidden());
    // Switching the pictures off hides View Presidents; Options > View Presidents opens the gallery.
    w.runCommand(QStringLiteral("mOP"));
    QVERIFY(w.Command7->isHidden());
    QCOMPARE(w.PictureSwitch, qint16(2));
    w.runCommand(QStringLiteral("mOP"));
    QVERIFY(!w.Command7->isHidden());
    w.runCommand(QStringLiteral("mOV"));
    QCOMPARE(w.PictureViewState, qint16(50));
    w.runCommand(QStringLiteral("mOV"));
    QCOMPARE(w.PictureViewState, qint16(0));
}

void OrderingWindowTest::newPresidentEmptyDeleteHelpAndExit()
{
    ProgramFixture fx;
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    // Each flag starts opposite to what is expected, so a hook that never reaches its step fails
    // the checks.
    bool openAfterBlank = false, openAfterDelete = false, openAfterExit = true;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        // No name: nothing is saved.
        d->Text1[0]->clear();
        d->Text1[1]->setText(QStringLiteral("Feb"));
        d->Text1[2]->setText(QStringLiteral("3"));
        d->Text1[3]->setText(QStringLiteral("2008"));
        d->Text1[4]->setText(QStringLiteral("80"));
        // Save with an empty name is refused with one Information message and the dialog stays
        // open.
        d->Command1->click();
        openAfterBlank = d->isLoaded();
        // Delete with an empty name asks nothing and deletes nothing.
        d->Text1[0]->clear();
        // Delete with an empty name asks nothing, so the single message counted below is the
        // refusal above.
        d->Command3->click();
        openAfterDelete = d->isLoaded();
        // F1 asks the help service once, for context 7000 in the activity's help file.
        QTest::keyClick(d, Qt::Key_F1);
        // Triggering the dialog's Exit menu action unloads it.
        d->menus.action(QStringLiteral("mOE"))->trigger();
        openAfterExit = d->isLoaded();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    QVERIFY(openAfterBlank);
    QVERIFY(openAfterDelete);
    QVERIFY(!openAfterExit);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, QStringLiteral("Name Must be Entered\rin Order to Save."));
    QCOMPARE(fx.services.dialogs.messages.first().icon(), int(svc::Information));
    QCOMPARE(fx.services.help.calls.size(), 1);
    QCOMPARE(fx.services.help.calls.first().context, 7000);
    QCOMPARE(fx.services.help.calls.first().file, QStringLiteral("ZelmAct.hlp"));
    QVERIFY(!fx.exists(QStringLiteral("NameTxt.Fil")));
}

void OrderingWindowTest::enterKeepsWhatDeleteWouldLose()
{
    // Both delete questions have No for their default: Enter in the real box keeps every file
    // as it was, byte for byte.
    ProgramFixture fx;
    fx.services.random.fallback = 0.37f;
    const QByteArray president = "\"A NAME\",\"FEB. 3 2008   AGE - 80\"\r\n";
    fx.writeFile(QStringLiteral("NameTxt.Fil"), president);
    QByteArray hallOfFame = "\"03-01-2026\",1,\"RUTH\",\"100%\",\"0:40\"\r\n";
    for (int i = 2; i <= 10; ++i)
        hallOfFame += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
    fx.writeFile(QStringLiteral("BMhof.Fil"), hallOfFame);
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    QStringList after;
    {
        // RealMessageBoxes shows real message boxes and answers each with Return, recording titles
        // and answers, so each box's own default button decides; the braces end it before the
        // window part.
        fake::RealMessageBoxes real({Qt::Key_Return});
        forms::Runtime::setModalHook([&](forms::Form *form) {
            auto *d = qobject_cast<Form27 *>(form);
            if (!d)
                return;
            d->Command3->click();
            for (auto &t : d->Text1)
                after << t->text();
            d->Command2->click();
        });
        Form27::instance().showModal();
        forms::Runtime::setModalHook(nullptr);
        // One box, the delete question, and Return chose No.
        QCOMPARE(real.titles, QStringList{"Delete Command"});
        QCOMPARE(real.answers, QList<int>{svc::AnswerNo});
    }
    // The fields and the file are left as they were.
    QCOMPARE(after.value(0), QStringLiteral("A NAME"));
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), president);

    Form5 &w = open(fx, 2);
    playRound(w);
    w.Command1->click();
    w.Command8->click();
    QVERIFY(!w.Command9->isHidden());
    {
        // The same check for the hall of fame's delete-all question.
        fake::RealMessageBoxes real({Qt::Key_Return});
        w.Command9->click();
        QCOMPARE(real.titles, QStringList{"Hall of Fame Entries"});
        QCOMPARE(real.answers, QList<int>{svc::AnswerNo});
    }
    // The file keeps every byte and the grid still shows the named entry.
    QCOMPARE(fx.readFile(QStringLiteral("BMhof.Fil")), hallOfFame);
    QCOMPARE(w.Grid1->textMatrix(1, 2), QStringLiteral("RUTH"));
}

// The dialog is centred on the main window's recorded size, across and 100 twips below the
// centre, by the size it has.
void OrderingWindowTest::newPresidentPlace()
{
    ProgramFixture fx;
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    // The start form is moved to 100, 50 and its recorded size set in twips; the dialog must
    // centre on that record.
    Startfrm::instance().move(100, 50);
    Z.MainWindowWidth = 9015;
    Z.MainWindowHeight = 6015;
    QPointF centre;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        // The dialog's centre in pixels, from its geometry.
        centre = QPointF(d->x() + d->width() / 2.0, d->y() + d->height() / 2.0);
        d->Command2->click();
    });
    Form27::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    // The form's position plus half the recorded size converted to pixels.
    const QPointF mainCentre(100 + rt::twipsToPixels(9015) / 2.0, 50 + rt::twipsToPixels(6015) / 2.0);
    const QString said = QStringLiteral("the dialog's centre at %1, %2; the main window's at %3, %4")
                             .arg(centre.x()).arg(centre.y()).arg(mainCentre.x()).arg(mainCentre.y());
    // One pixel of slack for integer geometry; vertically the centre sits 100 twips lower.
    QVERIFY2(qAbs(centre.x() - mainCentre.x()) <= 1, qPrintable(said));
    QVERIFY2(qAbs(centre.y() - (mainCentre.y() + rt::twipsToPixels(100))) <= 1, qPrintable(said));
}

// QTEST_MAIN creates a full QApplication, which the windows need to be shown, painted and grabbed.
QTEST_MAIN(OrderingWindowTest)
#include "ordering_window_test.moc"
