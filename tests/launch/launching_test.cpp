// Launching every activity from the main window's menus, its top toolbar and the request
// dispatch; the main window's own commands.
#include "app/activity_index.h"
#include "entry/launching.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

namespace {
// What a window saw of the module's variables when its load began.
struct Seen {
    // The window's object name is recorded with the six values below, which are copied at the
    // moment of its load in the same order as a Row's expected columns.
    QString window;
    qint16 activityMode, vintrelLevel, reviewMode, discussionFlag, scriptureBook, showMode;
};

// One launchable activity. index is both the activity's number for app::activityRow and the number
// of its button on the top toolbar. window and caption are what the active form must report once
// the launch is done.
struct Row {
    int index;
    const char *window;
    const char *caption;
    // Expected at the window's load: -1 = not set by the launch (left as the test put it).
    int activityMode, vintrelLevel, reviewMode, discussionFlag, scriptureBook, showMode;
};

// Each activity from 2 to 25 appears once. Several indexes share a window and differ only in what
// the launch sets before the load: Form9a serves 18 to 24, told apart by reviewMode,
// discussionFlag and scriptureBook.
const Row rows[] = {
    {2, "Form64", "Articles of Faith", -1, -1, -1, -1, -1, -1},
    {3, "Form5", "Books of the Book of Mormon", 2, -1, -1, -1, -1, -1},
    {4, "Form5", "Books of the New Testament", 3, -1, -1, -1, -1, -1},
    {5, "Form25", "Crossword Puzzles", -1, -1, -1, -1, -1, -1},
    {6, "Form3", "Vintrel - Level 1", -1, 1, -1, -1, -1, -1},
    {7, "Form3", "Vintrel - Level 2", -1, 0, -1, -1, -1, -1},
    {8, "TicTacFrm", "Gospel Tic-Tac-Toe", -1, -1, -1, -1, -1, -1},
    {9, "Hangman", "Hangman", -1, -1, -1, -1, -1, -1},
    {10, "Form9", "Tic-Tac-Toe", -1, -1, -1, -1, -1, -1},
    {11, "Form5", "Presidents of the Church", 1, -1, -1, -1, -1, -1},
    {12, "Form6", "Vevazi Ravo Dozedezoz", -1, -1, -1, -1, -1, -1},
    {13, "Form8a", "Church History Activity", -1, -1, 0, -1, -1, -1},
    {14, "Form8a", "Church History Review", -1, -1, 1, 0, -1, -1},
    {15, "Form7", "Map of Historical Events", -1, -1, -1, -1, -1, -1},
    {16, "Form10", "General Thoughts", -1, -1, -1, -1, -1, 0},
    {17, "Form10", "Humorous Thoughts", -1, -1, -1, -1, -1, 1},
    {18, "Form9a", "The Standard Works", -1, -1, 0, 0, 5, -1},
    {19, "Form9a", "Book of Mormon", -1, -1, 0, 0, 3, -1},
    {20, "Form9a", "New Testament", -1, -1, 0, 0, 1, -1},
    {21, "Form9a", "Old Testament", -1, -1, 0, 0, 2, -1},
    {22, "Form9a", "Doctrine and Covenants  Pearl of Great Price", -1, -1, 0, 0, 4, -1},
    {23, "Form9a", "Discussion Scriptures Activity", -1, -1, 0, 1, -1, -1},
    {24, "Form9a", "Discussion Scriptures Review", -1, -1, 2, 1, -1, -1},
    {25, "DateF", "Date Function", -1, -1, -1, -1, -1, -1},
};

// The order matters: the data files are copied, then the launchers are registered, then the main
// window is shown. Calling this again after destroyAllForms with the same fixture starts a fresh
// main window over the files and settings the earlier run left.
Startfrm &startProgram(ProgramFixture &fx)
{
    // The activities read their data files at load; without them a window closes at once.
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")});
    app::registerLaunchers();
    Startfrm::instance().showForm();
    return Startfrm::instance();
}

// This can be null when no form is active, which is why everyActivity checks it before
// dereferencing it.
forms::Form *active() { return forms::Runtime::activeForm(); }
} // namespace

class LaunchingTest : public QObject {
    Q_OBJECT
private slots:
    void everyActivity_data();
    void everyActivity();
    void requestDispatch_data();
    void requestDispatch();
    void modalUtilityButtonDisabledWhileOpen();
    void customisedLayoutEverywhere();
    void programResizeBeforeOptionsOpened();
    void backgroundColor_data();
    void backgroundColor();
    void customiseWithToolbarRemoved();
    void toolbarRemovalAcrossRestart();
    void exitQuestion_data();
    void exitQuestion();
    void helpAndWebSite();
    void humorousPauseIsACount();
    void pictureCaptionPanel_data();
    void pictureCaptionPanel();
};

void LaunchingTest::everyActivity_data()
{
    // The row column is a position in rows, not the activity's index. Each of the 24 entries
    // yields two cases, so 48 in all, named like "6 Form3 menu" and "6 Form3 toolbar".
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("fromToolbar");
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QTest::addRow("%d %s menu", rows[i].index, rows[i].window) << i << false;
        QTest::addRow("%d %s toolbar", rows[i].index, rows[i].window) << i << true;
    }
}

// Z's six variables are set to 7, the launch is fired, and the values seen at the window's load
// are compared with the row's expectations. A -1 in the row means the value must still be 7.
void LaunchingTest::everyActivity()
{
    QFETCH(int, row);
    QFETCH(bool, fromToolbar);
    const Row &r = rows[row];
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    // Values no launch sets, to see which ones a launch leaves alone.
    Z.ActivityMode = Z.VintrelLevel = Z.ReviewMode = Z.DiscussionFlag = Z.ScriptureBook = Z.ShowMode = 7;
    QList<Seen> seen;
    // The observer runs at every form load. The later check that exactly one Seen was recorded
    // also proves that the launch loads no other form on the way.
    forms::Runtime::setLoadObserver([&seen](forms::Form *f) {
        seen << Seen{f->objectName(), Z.ActivityMode, Z.VintrelLevel, Z.ReviewMode, Z.DiscussionFlag, Z.ScriptureBook,
                     Z.ShowMode};
    });
    // The row is looked up before the trigger because the menu path needs its menuItem name. The
    // toolbar path uses r.index directly as the button number.
    const app::ActivityRow *activity = app::activityRow(r.index);
    // These are snapshots of the fake wait service's records, so index 17 can prove its launch
    // added neither a wait nor a pause.
    const QList<int> waitsBefore = fx.services.waits.calls, pausesBefore = fx.services.waits.pauses;
    if (fromToolbar)
        main.Toolbar1->buttonAction(r.index)->trigger();
    else
        main.menus.action(QString::fromLatin1(activity->menuItem))->trigger();
    // The observer is removed before the checks, so that no later load appends to seen.
    forms::Runtime::setLoadObserver(nullptr);

    QVERIFY(active());
    QCOMPARE(active()->objectName(), QString::fromLatin1(r.window));
    QCOMPARE(active()->caption(), QString::fromLatin1(r.caption));
    QCOMPARE(seen.size(), 1);
    const Seen &s = seen.first();
    // Each pair holds the expected value and the seen value. For row 14, reviewMode must be 1 and
    // discussionFlag 0, while the other four must still be 7.
    const QList<QPair<int, int>> checks = {{r.activityMode, s.activityMode}, {r.vintrelLevel, s.vintrelLevel},
                                           {r.reviewMode, s.reviewMode},     {r.discussionFlag, s.discussionFlag},
                                           {r.scriptureBook, s.scriptureBook}, {r.showMode, s.showMode}};
    for (int i = 0; i < checks.size(); ++i)
        QCOMPARE(checks[i].second, checks[i].first == -1 ? 7 : checks[i].first);
    // The activity has taken the main window's place.
    QVERIFY(!main.isVisible());
    // The humorous thoughts' pause is a count, not a wait on the clock.
    if (r.index == 17) {
        QCOMPARE(fx.services.waits.pauses, pausesBefore);
        QCOMPARE(fx.services.waits.calls, waitsBefore);
    }
    // The "Loading" text in status panel 1 is checked only for toolbar launches.
    if (fromToolbar)
        QCOMPARE(main.StatusBar1->panelText(1), QStringLiteral("Loading"));
}

void LaunchingTest::requestDispatch_data()
{
    QTest::addColumn<int>("row");
    // There is one case per entry, named by the activity's index alone.
    for (int i = 0; i < int(std::size(rows)); ++i)
        QTest::addRow("%d", rows[i].index) << i;
}

// The launch here goes through a pending request rather than through a menu. Z.RequestedActivity
// is set, and then the main window is activated. The observer records the main window's caption
// and the request as the activity loads.
void LaunchingTest::requestDispatch()
{
    QFETCH(int, row);
    const Row &r = rows[row];
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    QString captionAtLaunch;
    qint16 requestAtLoad = -1;
    forms::Runtime::setLoadObserver([&](forms::Form *) {
        captionAtLaunch = main.caption();
        requestAtLoad = Z.RequestedActivity;
    });
    Z.RequestedActivity = qint16(r.index);
    // The activation is what makes the main window act on the pending request.
    main.raiseActivate();
    forms::Runtime::setLoadObserver(nullptr);
    const app::ActivityRow *activity = app::activityRow(r.index);
    QCOMPARE(active()->objectName(), QString::fromLatin1(r.window));
    QCOMPARE(captionAtLaunch, QString::fromLatin1(activity->loadingCaption));
    // An activity whose row is marked clearedFirst sees 0 at its load. Any other still sees its
    // own index, for example 6 for Vintrel Level 1 if that row is not marked.
    QCOMPARE(int(requestAtLoad), activity->clearedFirst ? 0 : r.index);
    // Whoever clears it, no request is left for the main window's next activation.
    QCOMPARE(Z.RequestedActivity, qint16(0));
}

// Button 27 opens a modal entry dialog. The hook inspects the main window while the dialog is
// open, and then queues the dialog's unload on a zero-delay timer, so the unload runs from the
// event loop rather than inside the hook.
void LaunchingTest::modalUtilityButtonDisabledWhileOpen()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    bool disabledWhileOpen = false;
    QString statusWhileOpen;
    forms::Runtime::setModalHook([&](forms::Form *dialog) {
        disabledWhileOpen = !main.Toolbar1->buttonEnabled(27);
        statusWhileOpen = main.StatusBar1->panelText(1);
        QCOMPARE(dialog->caption(), QStringLiteral("New President Entry"));
        QTimer::singleShot(0, dialog, [dialog] { dialog->unload(); });
    });
    main.Toolbar1->buttonAction(27)->trigger();
    forms::Runtime::setModalHook(nullptr);
    QVERIFY(disabledWhileOpen);
    QCOMPARE(statusWhileOpen, QStringLiteral("Loading"));
    // The button is enabled again once the dialog has gone.
    QVERIFY(main.Toolbar1->buttonEnabled(27));
    // The dialog's closing made the main window active again: its main menu is back.
    QCOMPARE(main.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
}

// The toolbar's change signal stands in for the customise dialog. Three places are checked: the
// settings file, a window opened afterwards, and a fresh start.
void LaunchingTest::customisedLayoutEverywhere()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    main.Toolbar1->setLayoutOrder({1, 12, 9, 31});
    emit main.Toolbar1->change(); // what the customise dialog raises
    // Saved at once, under the program's key.
    QSettings store(controls::userStorePath(QStringLiteral("ZelmAct72")), QSettings::IniFormat);
    QVERIFY(store.contains(QStringLiteral("User1/Toolbar1")));
    // Every window opened afterwards shows it.
    main.menus.action(QStringLiteral("mAW"))->trigger();
    auto *scrambler = qobject_cast<frame::ActivityWindow *>(active());
    QVERIFY(scrambler);
    // The activity window is activated, resized by one pixel and given a pass of the event queue
    // before its toolbar order is read.
    scrambler->raiseActivate();
    scrambler->resize(scrambler->size() + QSize(1, 1));
    QCoreApplication::processEvents();
    QCOMPARE(scrambler->Toolbar1->layoutOrder(), (QList<int>{1, 12, 9, 31}));
    // And the next start.
    forms::Runtime::destroyAllForms();
    // Z is cleared so that the second start can only learn the layout from the saved settings,
    // which the fixture keeps.
    Z = {};
    Startfrm &again = startProgram(fx);
    QCOMPARE(again.Toolbar1->layoutOrder(), (QList<int>{1, 12, 9, 31}));
}

void LaunchingTest::programResizeBeforeOptionsOpened()
{
    ProgramFixture fx;
    // The screen size is overridden before the program starts, so the main window comes up on a
    // 1280 x 1024 screen.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    Startfrm &main = startProgram(fx);
    // Neither mark is set yet: the first press runs the full-screen command, which stores "No".
    main.Toolbar2->buttonAction(2)->trigger();
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
    // The second press flips the mode: DisplayMode goes from 0 to 9 and the record from "No" to
    // "Yes", and the menu marks then follow the new mode.
    main.Toolbar2->buttonAction(2)->trigger();
    QCOMPARE(Z.DisplayMode, qint16(9));
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("Yes"));
    QVERIFY(main.menus.isChecked(QStringLiteral("mOPS")));
    QVERIFY(!main.menus.isChecked(QStringLiteral("mOPF")));
}

void LaunchingTest::backgroundColor_data()
{
    // The columns are the answer to the Yes/No/Cancel question, whether the colour dialog is
    // cancelled, the bytes expected at byte 20 of HINV3.Fil, and the main window's resulting back
    // colour. An empty record means the file must stay empty.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialogCancelled");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("color");
    QTest::newRow("cancel") << int(svc::AnswerCancel) << false << QByteArray() << 0xFF0000;
    QTest::newRow("yes, then cancel the dialog") << int(svc::AnswerYes) << true << QByteArray() << 0xFF0000;
    // Record 3 of a file of 10-byte records begins at byte 20.
    QTest::newRow("yes, green") << int(svc::AnswerYes) << false << QByteArray("\x03\x00\x00\x80\x00\x00", 6) << 0x8000;
    QTest::newRow("no: system default") << int(svc::AnswerNo) << false << QByteArray("\x08\x00\x03\x00" "Def", 7)
                                        << int(rt::SysButtonFace);
}

// The answers are queued on the fake dialogs before the menu command, since the command asks its
// question synchronously. Only the first message is inspected.
void LaunchingTest::backgroundColor()
{
    QFETCH(int, answer);
    QFETCH(bool, dialogCancelled);
    QFETCH(QByteArray, record);
    QFETCH(int, color);
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    fx.services.dialogs.answers = {answer};
    // An empty optional stands for a cancelled colour dialog.
    fx.services.dialogs.colorAnswers = {dialogCancelled ? std::optional<QColor>() : QColor(0, 128, 0)};
    main.menus.action(QStringLiteral("mOC"))->trigger();
    const fake::MessageCall &m = fx.services.dialogs.messages.value(0);
    QCOMPARE(m.title, QStringLiteral("Background Color"));
    QCOMPARE(m.buttons(), int(svc::YesNoCancel));
    QCOMPARE(m.text, QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
                                    "appear.\rNo = Current System Default Color will be selected."));
    const QByteArray file = fx.readFile(QStringLiteral("HINV3.Fil"));
    if (record.isEmpty())
        QCOMPARE(file.size(), 0); // nothing written
    else
        QCOMPARE(file.mid(20, record.size()), record);
    QCOMPARE(int(main.backColor()), color);
    if (answer == svc::AnswerNo)
        QCOMPARE(Z.BackgroundSetting.toInt(), int(rt::SysButtonFace)); // the number in memory, "Def" on file
    // Whatever the answer, ColorIsDefault ends at 0.
    QCOMPARE(main.ColorIsDefault, qint16(0));
}

// Button 4 of the side toolbar hides the top toolbar and shows status panel 2. While the top
// toolbar is gone, button 3 refuses to customise it.
void LaunchingTest::customiseWithToolbarRemoved()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    main.Toolbar2->buttonAction(4)->trigger(); // remove the top toolbar
    QVERIFY(main.Toolbar1->isHidden());
    QVERIFY(main.StatusBar1->panelVisible(2));
    main.Toolbar2->buttonAction(3)->trigger();
    const fake::MessageCall &m = fx.services.dialogs.messages.value(0);
    QCOMPARE(m.text, QStringLiteral("Please Restore Top Toolbar before Customizing!"));
    QCOMPARE(m.title, QStringLiteral("Customize Toolbar"));
    QCOMPARE(m.icon(), int(svc::Critical));
    // The status panel brings it back.
    main.StatusBar1->clickPanel(2);
    QVERIFY(!main.Toolbar1->isHidden());
    QCOMPARE(Z.TopToolbarState, qint16(0));
    // Restoring the top toolbar leaves the record as an empty string.
    QCOMPARE(records::TopToolbarRecord.readString(), QString());
}

// Both toolbars are removed and the program is restarted with Z cleared. The top toolbar stays
// hidden at the next start, but the side toolbars come back and panel 3 goes, so only the top
// toolbar's removal carries over.
void LaunchingTest::toolbarRemovalAcrossRestart()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    main.Toolbar2->buttonAction(4)->trigger(); // top toolbar removed
    main.Toolbar2->buttonAction(5)->trigger(); // side toolbars removed
    QVERIFY(main.Toolbar2->isHidden());
    QVERIFY(main.StatusBar1->panelVisible(3));
    QVERIFY(main.menus.isVisible(QStringLiteral("mORside")));
    QCOMPARE(records::SideToolbarsRecord.readInteger(), qint16(88));
    QCOMPARE(records::TopToolbarRecord.readString(), QStringLiteral("OFF"));
    forms::Runtime::destroyAllForms();
    Z = {};
    Startfrm &again = startProgram(fx);
    QVERIFY(again.Toolbar1->isHidden());
    QVERIFY(!again.Toolbar2->isHidden());
    QVERIFY(!again.Toolbar3->isHidden());
    QVERIFY(again.StatusBar1->panelVisible(2));
    QVERIFY(!again.StatusBar1->panelVisible(3));
}

void LaunchingTest::exitQuestion_data()
{
    // The columns are the sounds setting as text, the answer to the exit question, the sound files
    // expected in order, and how many times the program must end.
    QTest::addColumn<QByteArray>("sounds");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<int>("ends");
    QTest::newRow("No, sounds on") << QByteArray("Yes") << int(svc::AnswerNo)
                                   << QStringList{"GEnd1.wa1", "Start1.wa1"} << 0;
    QTest::newRow("Cancel, sounds on") << QByteArray("Yes") << int(svc::AnswerCancel)
                                       << QStringList{"GEnd1.wa1", "Start1.wa1"} << 0;
    QTest::newRow("No, sounds off") << QByteArray("No") << int(svc::AnswerNo) << QStringList{} << 0;
    // Only Yes ends the program. It plays just GEnd1.wa1, whereas No and Cancel also play
    // Start1.wa1 afterwards.
    QTest::newRow("Yes, sounds on") << QByteArray("Yes") << int(svc::AnswerYes) << QStringList{"GEnd1.wa1"} << 1;
}

void LaunchingTest::exitQuestion()
{
    QFETCH(QByteArray, sounds);
    QFETCH(int, answer);
    QFETCH(QStringList, played);
    QFETCH(int, ends);
    ProgramFixture fx;
    // The sounds setting is written as record 6 in the form length, zero, text. For "Yes" that
    // gives the bytes 3, 0, Y, e, s.
    fx.writeFile(QStringLiteral("QNV2.BMP"), recordBytes(20, {{6, QByteArray(1, char(sounds.size())) + '\0' + sounds}}));
    Startfrm &main = startProgram(fx);
    // Sounds played during start-up are cleared, so that only the exit command's sounds are
    // compared.
    fx.services.sound.played.clear();
    fx.services.dialogs.answers = {answer};
    main.menus.action(QStringLiteral("mOExit"))->trigger();
    const fake::MessageCall &m = fx.services.dialogs.messages.value(0);
    QCOMPARE(m.text, QStringLiteral("Do you wish to Exit Zelm Activities?"));
    QCOMPARE(m.title, QStringLiteral("Exit"));
    QCOMPARE(m.icon(), int(svc::Question));
    QCOMPARE(m.buttons(), int(svc::YesNoCancel));
    QCOMPARE(fx.services.sound.played, played);
    QCOMPARE(fx.endProgramCalls, ends);
}

// The two help menu items and side toolbar button 7 open the help file at contexts 0, 1000 and 0.
// Top toolbar button 29 hands one https address to the shell.
void LaunchingTest::helpAndWebSite()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    main.menus.action(QStringLiteral("mHCont"))->trigger();
    main.menus.action(QStringLiteral("mHPO"))->trigger();
    main.Toolbar2->buttonAction(7)->trigger();
    QCOMPARE(fx.services.help.calls.size(), 3);
    QCOMPARE(fx.services.help.calls[0].file, QStringLiteral("ZelmAct.hlp"));
    QCOMPARE(fx.services.help.calls[0].context, 0);
    QCOMPARE(fx.services.help.calls[1].context, 1000);
    QCOMPARE(fx.services.help.calls[2].context, 0);
    main.Toolbar1->buttonAction(29)->trigger();
    QCOMPARE(fx.services.shell.urls.size(), 1);
    QVERIFY(fx.services.shell.urls.first().startsWith(QStringLiteral("https://")));
    // Web site and help leave "Loading": going to the browser and back is no activation.
    QCOMPARE(main.StatusBar1->panelText(1), QStringLiteral("Loading"));
}

void LaunchingTest::humorousPauseIsACount()
{
    // The count runs to its end; on any machine of today that takes a moment, not a quarter
    // of a second.
    QElapsedTimer clock;
    clock.start();
    // The count must reach exactly 320000.
    QCOMPARE(app::countHumorousPause(), 320000);
    // On failure, the elapsed milliseconds are printed as the message.
    QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
}

void LaunchingTest::pictureCaptionPanel_data()
{
    // The activities that show the picture pop-up: only the presidents' pictures have the
    // caption panel under them.
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("panel");
    QTest::newRow("Presidents of the Church") << 11 << true;
    QTest::newRow("Books of the Book of Mormon") << 3 << false;
    QTest::newRow("Books of the New Testament") << 4 << false;
    QTest::newRow("Church History Activity") << 13 << false;
    QTest::newRow("Map of Historical Events") << 15 << false;
}

// A 100 x 60 Band.bmp is written into the fixture's folder, and an activity is launched from the
// top toolbar. Then the picture pop-up is shown modally with Z's picture fields set.
void LaunchingTest::pictureCaptionPanel()
{
    QFETCH(int, index);
    QFETCH(bool, panel);
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    QVERIFY(picture.save(fx.path(QStringLiteral("Band.bmp")), "BMP"));
    main.Toolbar1->buttonAction(index)->trigger();
    // Every index in the data table is in rows, so r always points to an entry here.
    const Row *r = std::find_if(std::begin(rows), std::end(rows), [index](const Row &row) { return row.index == index; });
    QCOMPARE(active()->objectName(), QString::fromLatin1(r->window));

    // The picture asks for the wide layout with its band, as a president's does.
    Z.PictureName = QStringLiteral("Band");
    Z.PictureCaption = QStringLiteral("A picture");
    Z.PicturePanelText = QStringLiteral("1830-1844   Born:  1805");
    Z.ShowMode = 2;
    // As it closes, it gives that activity the hourglass back (before the activity's own steps).
    bool shown = false;
    QList<int> pointersAtClose;
    // The pointer shapes are cleared just before the unload, so pointersAtClose holds only the
    // shapes set while the pop-up closes.
    forms::Runtime::setModalHook([&](forms::Form *f) {
        if (auto *popup = qobject_cast<Form29 *>(f)) {
            shown = popup->Panel3D1->isVisible();
            fx.services.pointer.shapes.clear();
            popup->unload();
            pointersAtClose = fx.services.pointer.shapes;
        }
    });
    Form29::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(shown, panel);
    // value(0, -1) gives -1 when no shape was set. The hourglass must come first exactly when the
    // caption panel was shown, which is only for the presidents.
    QCOMPARE(pointersAtClose.value(0, -1) == svc::PointerHourglass, panel);
}

QTEST_MAIN(LaunchingTest)
#include "launching_test.moc"
