// The furniture every activity window shares: the hand-over with the main window, navigation,
// toolbars and status panels, panel placement, panel colours, the Options pop-up, help, exit
// and sound.
#include "activities/arrange/articles_window.h"
#include "activities/arrange/ordering_window.h"
#include "activities/crossword/crossword_window.h"
#include "activities/history/church_history_window.h"
#include "activities/history/map_window.h"
#include "activities/matching/matching_window.h"
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "activities/questions/question_file.h"
#include "activities/questions/scripture_window.h"
#include "activities/thoughts/thoughts_window.h"
#include "activities/words/hangman_window.h"
#include "activities/words/scrambler_window.h"
#include "activities/date/date_window.h"
#include "entry/launching.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_failure.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "frame/open_ahead.h"
#include "platform/controls/menus.h"
#include "platform/controls/pictures.h"
#include "platform/files/kept_reading.h"
#include "platform/files/program_folder.h"
#include "platform/files/save_file.h"
#include "tests/support/program_fixture.h"
#include "tests/support/without_root_powers.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Each test builds its own ProgramFixture first and passes it here, so the data files land in that
// fixture's folder before the main window shows. The returned reference is the same singleton that
// open() triggers menu items on, so a test can keep it as `main` and check its visibility after an
// activity window has taken over.
Startfrm &startProgram(ProgramFixture &fx)
{
    // The activities read their data files at load; without them a window closes at once.
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")});
    app::registerLaunchers();
    Startfrm::instance().showForm();
    return Startfrm::instance();
}

// The same with the toolbars' and windows' pictures, for what compares them.
Startfrm &startProgramWithPictures(ProgramFixture &fx)
{
    // The pictures are linked in before startProgram copies the data files and shows the main
    // window. Toolbar icons and window pictures therefore exist from the first build, which is
    // what toolbarState and furnitureState compare.
    fx.linkAllFromBuild({QStringLiteral("*.png")});
    return startProgram(fx);
}

// qobject_cast gives null when the active form is not an activity window, for example when a
// failed load has handed the focus back to the main window. Callers that need a window check the
// result with QVERIFY.
frame::ActivityWindow *active() { return qobject_cast<frame::ActivityWindow *>(forms::Runtime::activeForm()); }

// Opens a window the way its menu item does.
frame::ActivityWindow *open(const char *menuItem)
{
    // trigger() runs the menu item's launcher synchronously and no events are processed before the
    // active form is read. Whatever form is active right after the trigger is what comes back.
    Startfrm::instance().menus.action(QString::fromLatin1(menuItem))->trigger();
    return active();
}

// The menu item of the main window that opens each window built on the frame.
using RowOf = const frame::WindowRow &(*)();
// Pairs each window class's row accessor with one menu item that opens it. There are 13 pairs.
// Several windows have more items (mABM, mSBM and others), but one is enough to reach each row.
// everyWindowHasItsRow checks this list against app::openedWindows() by count and by row accessor,
// so a new window must be added here too.
const QList<QPair<RowOf, const char *>> OpeningItems = {
    {&Form5::windowRow, "mAP"},      {&Form64::windowRow, "mAA"},  {&Form6::windowRow, "mAW"},
    {&Form7::windowRow, "mCHM"},     {&Form8a::windowRow, "mCHA"}, {&Form9a::windowRow, "mSS"},
    {&Form10::windowRow, "mTG"},     {&Form25::windowRow, "mAC"},  {&TicTacFrm::windowRow, "mAG"},
    {&Form9::windowRow, "mAGTTT"},   {&Hangman::windowRow, "mAH"}, {&Form3::windowRow, "mAG1"},
    {&DateF::windowRow, "mTDate"},
};

// Every item of a menu table, sub-menus included, by name.
QStringList itemNames(const QList<controls::MenuRow> &rows)
{
    // Depth-first: a row's own name comes before the names of its sub-items. A row with an empty
    // name adds nothing itself, but its children are still visited. An empty table gives an empty
    // list.
    QStringList names;
    for (const controls::MenuRow &row : rows) {
        if (!row.name.isEmpty())
            names << row.name;
        names << itemNames(row.items);
    }
    return names;
}

// A window on the frame whose own activation step notes what it found.
class ProbeWindow : public frame::ActivityWindow {
public:
    // Built straight from a row rather than through a menu item. A test can therefore change the
    // row first (hidesMainFirst) or add commands (setCommand) before the load.
    explicit ProbeWindow(const frame::WindowRow &row) : frame::ActivityWindow(row) {}
    using frame::ActivityWindow::setCommand;
    // Counts the calls of activateContent. mainVisibleAtActivation keeps the main window's
    // visibility as seen by the most recent call.
    int activations = 0;
    bool mainVisibleAtActivation = false;

protected:
    // Replaces the real window's content activation, so only these two notes happen when the frame
    // activates the probe.
    void activateContent() override
    {
        ++activations;
        mainVisibleAtActivation = Startfrm::instance().isVisible();
    }
};

// Encodes a stored text field: one count byte, a zero byte, then the bytes themselves. For
// example, text("Yes") is the five bytes 03 00 'Y' 'e' 's', and text("16711680") starts with 08
// 00, which is the prefix colorChoiceSavedByteExact expects to find in the saved record.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }
} // namespace

// Each slot builds its own ProgramFixture, so no state on disk passes from one slot to the next.
// The `_data` slots feed rows to the slot of the same name.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    void handOver();
    void handOverKeepsFullScreen();
    void elasticByDisplayMode_data();
    void elasticByDisplayMode();
    void wallpaper_data();
    void wallpaper();
    void failedLoadClosesAtActivation();
    void colorQuestionWhileMainHidden();
    void navigation();
    void jumpThroughMainWindow();
    void soundAndWebKeepCaptionAndMode();
    void disabledButtons_data();
    void disabledButtons();
    void restoreFromStatusPanels();
    void placementRule_data();
    void placementRule();
    void placementInWindow();
    void colorRecordRead_data();
    void colorRecordRead();
    void everyColorRecord_data();
    void everyColorRecord();
    void colorChoiceSavedByteExact();
    void colorSaveReplacesItsFileOnce_data();
    void colorSaveReplacesItsFileOnce();
    void refusedColor();
    void optionsPopup();
    void helpContexts_data();
    void helpContexts();
    void exitAsksWhereTheWindowAsks_data();
    void exitAsksWhereTheWindowAsks();
    void everyWindowHasItsRow();
    void popupExclusionsNameTheirControls();
    void ownCommandsNameTheirItems_data();
    void ownCommandsNameTheirItems();
    void standardCommands_data();
    void standardCommands();
    void mainHiddenBeforeActivation_data();
    void mainHiddenBeforeActivation();
    void keyPutsCaptionBack_data();
    void keyPutsCaptionBack();
    void savedToolbarLayoutInEveryWindow_data();
    void savedToolbarLayoutInEveryWindow();
    void reopenedToolbarsAsBuilt();
    void reopenedMenusAndStatusBarAsBuilt_data();
    void reopenedMenusAndStatusBarAsBuilt();
    void reopeningLeavesNothingBehind();
    void designedFontsPreparedAhead();
    void furnitureBuiltAheadAsAtLoad();
    void reopeningReadsNothingAgain();
    void dataFilesReadAhead();
};

void FrameTest::handOver()
{
    ProgramFixture fx;
    // Fixing the screen size and storing "Yes" in record 35 of GColor3 puts the main window in the
    // smaller, non-maximised display (see elasticByDisplayMode's rows). Only a non-maximised main
    // window can be moved and resized later in the test.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, text("Yes")}}));
    Startfrm &main = startProgram(fx);
    // Read before the hand-over: the activity window must open exactly over the main window, with
    // the same twips position and size.
    const QPointF mainPos(main.twipsLeft(), main.twipsTop());
    const QSizeF mainSize(main.twipsWidth(), main.twipsHeight());
    frame::ActivityWindow *w = open("mAC");
    QCOMPARE(w->objectName(), QStringLiteral("Form25"));
    QCOMPARE(QPointF(w->twipsLeft(), w->twipsTop()), mainPos);
    QCOMPARE(QSizeF(w->twipsWidth(), w->twipsHeight()), mainSize);
    QVERIFY(!main.isVisible());
    // The focus event while the main window is hidden changes nothing.
    w->raiseGotFocus();
    QVERIFY(!main.isVisible());
    QVERIFY(w->isVisible());
    // Moved and closed: the main window comes back at the window's corner, with its own size.
    w->moveTwips(3000, 1500);
    w->resizeTwips(9000, 7000);
    w->ExitActivityWindow();
    QVERIFY(main.isVisible());
    QCOMPARE(QPointF(main.twipsLeft(), main.twipsTop()), QPointF(3000, 1500));
    QCOMPARE(QSizeF(main.twipsWidth(), main.twipsHeight()), mainSize);
    // Leaving the activity returns the main window to its main-menu state, not just to being
    // visible.
    QVERIFY(main.isMainMenuState());
}

void FrameTest::handOverKeepsFullScreen()
{
    // A full-screen main window cannot be moved: the activity's return leaves it maximised, and
    // no display mode is switched or stored.
    ProgramFixture fx;
    // With no GColor3 record and no screen override, the main window starts maximised. This is the
    // full-screen case, the opposite of handOver's setup.
    Startfrm &main = startProgram(fx);
    QCOMPARE(main.formWindowState(), forms::WindowState::Maximized);
    frame::ActivityWindow *w = open("mAC");
    w->moveTwips(w->twipsLeft() + 600, w->twipsTop() + 450);
    w->ExitActivityWindow();
    QCoreApplication::processEvents();
    QCOMPARE(main.formWindowState(), forms::WindowState::Maximized);
    // Moving the activity window did not switch the main window out of full screen. DisplayMode
    // stays 0, and the display-mode record reads empty, meaning nothing was written.
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(records::DisplayModeRecord.readString(), QString());
    // Choosing the smaller display and back switches each way and stores each choice.
    main.menus.action(QStringLiteral("mOPS"))->trigger();
    QCOMPARE(main.formWindowState(), forms::WindowState::Normal);
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("Yes"));
    main.menus.action(QStringLiteral("mOPF"))->trigger();
    QCOMPARE(main.formWindowState(), forms::WindowState::Maximized);
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
    QCOMPARE(Z.DisplayMode, qint16(0));
}

void FrameTest::elasticByDisplayMode_data()
{
    // The same record 35 of GColor3, holding "No" or "Yes". It decides whether the window's
    // elastic resizing is switched on.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("elastic");
    QTest::newRow("full screen") << text("No") << true;
    QTest::newRow("smaller screen") << text("Yes") << false;
}

void FrameTest::elasticByDisplayMode()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, elastic);
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, record}}));
    startProgram(fx);
    // mCHM opens Form7. Whether its elastic object is enabled must follow the stored display mode.
    frame::ActivityWindow *w = open("mCHM");
    QCOMPARE(w->elastic.isEnabled(), elastic);
    const QSize panel = w->mainPanel->size();
    // Doubling the window and processing events lets any elastic resizing run before the panel is
    // measured again. With elastic on, the panel must get wider; with it off, the panel keeps its
    // exact size.
    w->resize(w->size() * 2);
    QCoreApplication::processEvents();
    if (elastic)
        QVERIFY(w->mainPanel->width() > panel.width());
    else
        QCOMPARE(w->mainPanel->size(), panel);
}

void FrameTest::wallpaper_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("picture");
    // The setting and the file name differ in case in some rows. The picture is still expected to
    // be found, so the lookup must not depend on letter case. "WPNone" has no file, and the pixmap
    // comes out null.
    QTest::newRow("WP") << "WPSky" << "WPSky.jpg" << true;
    QTest::newRow("lower case wp, file in other case") << "wpsky" << "WPSKY.JPG" << true;
    QTest::newRow("mixed case") << "wPHill" << "wPHill.jpg" << true;
    QTest::newRow("missing picture") << "WPNone" << "" << false;
}

void FrameTest::wallpaper()
{
    QFETCH(QString, setting);
    QFETCH(QString, file);
    QFETCH(bool, picture);
    ProgramFixture fx;
    if (!file.isEmpty()) {
        // A small solid image is enough; only the file's presence and name matter.
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(fx.path(file), "JPG"));
    }
    // The setting goes into record 3 of HINV3, with 10-byte records, after a fixed two-byte
    // prefix, as a counted text. Z.BackgroundSetting must read it back exactly, case included.
    fx.writeFile(QStringLiteral("HINV3.Fil"), recordBytes(10, {{3, QByteArray("\x08\x00", 2) + text(setting.toLatin1())}}));
    startProgram(fx);
    QCOMPARE(Z.BackgroundSetting.toString(), setting);
    frame::ActivityWindow *w = open("mAC"); // shows its wallpaper when one is set
    const QPixmap shown = w->wallpaperImage->pixmap();
    QCOMPARE(!shown.isNull(), picture);
    // The wallpaper widget stays shown even when no picture was found; only its pixmap is empty.
    QVERIFY(!w->wallpaperImage->isHidden());
}

void FrameTest::failedLoadClosesAtActivation()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    // The map's data cannot be read: its load says so, as every such window does.
    forms::Runtime::setLoadObserver([](forms::Form *f) {
        if (f->objectName() == QLatin1String("Form7"))
            Z.ActivityMode = zelm::LoadFailed;
    });
    main.menus.action(QStringLiteral("mCHM"))->trigger();
    // Cleared straight after the trigger, so no later load in the run is marked failed.
    forms::Runtime::setLoadObserver(nullptr);
    // After a failed load the window is not left loaded, ActivityMode is reset to 0, and the main
    // window is visible, in its main menu and active again.
    QVERIFY(!Form7::instance().isLoaded());
    QCOMPARE(Z.ActivityMode, qint16(0));
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
    QCOMPARE(forms::Runtime::activeForm(), static_cast<forms::Form *>(&main));
}

void FrameTest::colorQuestionWhileMainHidden()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    // mAG opens TicTacFrm, which asks about colour changes in its unload. Setting ColorChanged to
    // 1 forces that question.
    frame::ActivityWindow *w = open("mAG"); // asks in its unload
    w->ColorChanged = 1;
    bool mainShownDuringQuestion = true;
    // Records the main window's visibility at the moment the "Color Changes" message is shown.
    // Other messages leave the flag as it is.
    fx.services.dialogs.onMessage = [&](const fake::MessageCall &m) {
        if (m.title == QLatin1String("Color Changes"))
            mainShownDuringQuestion = main.isVisible();
    };
    fx.services.dialogs.answers = {svc::AnswerNo};
    // Closing through close() rather than ExitActivityWindow still reaches the unload. The test
    // expects exactly one message, asked while the main window is still hidden. After the No
    // answer, the main window is shown and ColorChanged is back to 0.
    w->close(); // the title bar's close box: the unload still asks
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages[0].text, QStringLiteral("Save changes made to Panel and or Text Color?"));
    QVERIFY(!mainShownDuringQuestion);
    QVERIFY(main.isVisible());
    QCOMPARE(w->ColorChanged, qint16(0));
}

void FrameTest::navigation()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    frame::ActivityWindow *w = open("mCHM");
    // Top toolbar button 1 closes the window and goes back to the main menu, with
    // RequestedActivity left at 0.
    w->Toolbar1->buttonAction(1)->trigger();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isMainMenuState());
    QCOMPARE(Z.RequestedActivity, qint16(0));
    // 31 is Exit, back to the main menu as well.
    w = open("mCHM");
    w->Toolbar1->buttonAction(31)->trigger();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isMainMenuState());
    // 30 is the window's help, which leaves the window open.
    w = open("mCHM");
    // Button 30 opens help with context 4020, the same context helpContexts expects for Form7. It
    // leaves the window loaded and stores 30 as the requested activity.
    w->Toolbar1->buttonAction(30)->trigger();
    QVERIFY(w->isLoaded());
    QCOMPARE(fx.services.help.calls.last().context, 4020);
    QCOMPARE(Z.RequestedActivity, qint16(30));
    // Closed any other way later, the stored 30 brings up the main menu.
    w->ExitActivityWindow();
    QVERIFY(main.isMainMenuState());
}

void FrameTest::jumpThroughMainWindow()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    frame::ActivityWindow *crossword = open("mAC");
    QStringList loads;
    // Logs every form loaded during the jump. Only Form7 may appear, so the main window is not
    // loaded again on the way.
    forms::Runtime::setLoadObserver([&](forms::Form *f) { loads << f->objectName(); });
    // Button 15 from the crossword opens Form7. It is also the button Form7 switches off in its
    // own toolbar (see disabledButtons_data).
    crossword->Toolbar1->buttonAction(15)->trigger();
    forms::Runtime::setLoadObserver(nullptr);
    QVERIFY(!crossword->isLoaded());
    QCOMPARE(loads, QStringList{QStringLiteral("Form7")});
    QCOMPARE(active()->objectName(), QStringLiteral("Form7"));
    QVERIFY(!main.isVisible());
    // While the jump passes through it, the hidden main window carries the map window's caption.
    // RequestedActivity is cleared once the jump is done.
    QCOMPARE(main.caption(), QStringLiteral("Map of Historical Events")); // the loading state's caption
    QCOMPARE(Z.RequestedActivity, qint16(0));
}

void FrameTest::soundAndWebKeepCaptionAndMode()
{
    ProgramFixture fx;
    startProgram(fx);
    // The sound dialog: here a stand-in that tries a wrong-answer sound, as the user may.
    static qint16 modeInDialog = -1;
    Startfrm::setLauncher(QStringLiteral("mUSd"), [] {
        modeInDialog = Z.ActivityMode;
        Z.ActivityMode = zelm::SoundTestFlag;
    });
    frame::ActivityWindow *w = open("mCHA");
    // A non-zero mode set before the sound button. The dialog must see 0, and afterwards 5 must be
    // back despite the flag the stub left.
    Z.ActivityMode = 5;
    w->Toolbar1->buttonAction(28)->trigger();
    QCOMPARE(modeInDialog, qint16(0));
    QCOMPARE(Z.ActivityMode, qint16(5));
    QCOMPARE(w->StatusBar1->panelText(1), w->caption());
    // The side toolbar's Sound Information button must also leave the mode at 5.
    w->Toolbar2->buttonAction(4)->trigger(); // the side toolbar's Sound Information
    QCOMPARE(Z.ActivityMode, qint16(5));
    // Button 29 asks the shell to open exactly one address. The window stays loaded and status
    // panel 1 shows the caption again.
    w->Toolbar1->buttonAction(29)->trigger();
    QCOMPARE(fx.services.shell.urls.size(), 1);
    QCOMPARE(w->StatusBar1->panelText(1), w->caption());
    QVERIFY(w->isLoaded());
    // Removes the stub so later slots in the same process use the real sound dialog launcher.
    Startfrm::setLauncher(QStringLiteral("mUSd"), nullptr);
}

void FrameTest::disabledButtons_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QList<int>>("disabled");
    // Each row lists the top toolbar buttons, numbered 1 to 31, that must be off just after the
    // window opens. Rows for the same class differ in one number, which depends on the menu item
    // that opened it.
    QTest::newRow("Form5 presidents") << "mAP" << QList<int>{11, 25, 26, 27, 28};
    QTest::newRow("Form5 Book of Mormon") << "mABM" << QList<int>{3, 25, 26, 27, 28};
    QTest::newRow("Form5 New Testament") << "mANT" << QList<int>{4, 25, 26, 27, 28};
    QTest::newRow("Form64") << "mAA" << QList<int>{2, 26, 27, 28};
    QTest::newRow("Form6") << "mAW" << QList<int>{12, 26, 27};
    QTest::newRow("Form7") << "mCHM" << QList<int>{15, 26, 27};
    QTest::newRow("Form8a activity") << "mCHA" << QList<int>{13, 26, 27};
    QTest::newRow("Form8a review") << "mCHR" << QList<int>{14, 26, 27, 28};
    QTest::newRow("Form9a standard works") << "mSS" << QList<int>{18, 26, 27};
    QTest::newRow("Form9a Book of Mormon") << "mSBM" << QList<int>{19, 26, 27};
    QTest::newRow("Form9a New Testament") << "mSNT" << QList<int>{20, 26, 27};
    QTest::newRow("Form9a Old Testament") << "mSOT" << QList<int>{21, 26, 27};
    QTest::newRow("Form9a D&C") << "mSDC" << QList<int>{22, 26, 27};
    QTest::newRow("Form9a discussion activity") << "mSDA" << QList<int>{23, 26, 27};
    QTest::newRow("Form9a discussion review") << "mSDR" << QList<int>{24, 26, 27, 28};
    QTest::newRow("Form10 general") << "mTG" << QList<int>{16, 26, 27, 28};
    QTest::newRow("Form10 humorous") << "mTH" << QList<int>{17, 26, 27, 28};
    QTest::newRow("Form25") << "mAC" << QList<int>{5, 26, 27, 28};
    QTest::newRow("TicTacFrm") << "mAG" << QList<int>{8, 26, 27};
    QTest::newRow("Form9") << "mAGTTT" << QList<int>{10, 26, 27};
    QTest::newRow("Hangman") << "mAH" << QList<int>{9, 26, 27};
    QTest::newRow("Form3 level 1") << "mAG1" << QList<int>{6, 27};
    QTest::newRow("Form3 level 2") << "mAG2" << QList<int>{7, 27};
    QTest::newRow("DateF") << "mTDate" << QList<int>{25, 26, 27, 28};
}

void FrameTest::disabledButtons()
{
    QFETCH(QString, menuItem);
    QFETCH(QList<int>, disabled);
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
    QVERIFY(w);
    QList<int> off;
    // All 31 buttons are scanned in ascending order, so the collected list compares exactly
    // against the row's sorted list.
    for (int i = 1; i <= 31; ++i)
        if (!w->Toolbar1->buttonEnabled(i))
            off << i;
    QCOMPARE(off, disabled);
}

void FrameTest::restoreFromStatusPanels()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    // On the main window's second toolbar, buttons 4 and 5 remove the top and the side toolbars.
    // The activity window then opens with all three toolbars hidden and status panels 2 and 3
    // offering to bring them back.
    main.Toolbar2->buttonAction(4)->trigger(); // top toolbar removed
    main.Toolbar2->buttonAction(5)->trigger(); // side toolbars removed
    frame::ActivityWindow *w = open("mAGTTT");
    QVERIFY(w->Toolbar1->isHidden() && w->Toolbar2->isHidden() && w->Toolbar3->isHidden());
    QVERIFY(w->StatusBar1->panelVisible(2) && w->StatusBar1->panelVisible(3));
    // Hidden toolbar: the panel stands by the hidden-toolbar rule.
    const double hiddenTop = w->panelPosTwips().y();
    // Panel 3 brings back both side toolbars and hides itself. The side state becomes 0 and is
    // written as two zero bytes at offset 90 of HINV3.
    w->StatusBar1->clickPanel(3);
    QVERIFY(!w->Toolbar2->isHidden() && !w->Toolbar3->isHidden());
    QVERIFY(!w->StatusBar1->panelVisible(3));
    QCOMPARE(Z.SideToolbarsState, qint16(0));
    QCOMPARE(fx.readFile(QStringLiteral("HINV3.Fil")).mid(90, 2), QByteArray("\x00\x00", 2));
    // With the top toolbar still away, restoring the side toolbars must not move the panel
    // vertically.
    QCOMPARE(w->panelPosTwips().y(), hiddenTop); // no move while the top toolbar is away
    // Panel 2 brings back the top toolbar and clears its 20 bytes at offset 1680 of GColor1, that
    // is record 85 (84 × 20 = 1680). Only then does the panel's top change.
    w->StatusBar1->clickPanel(2);
    QVERIFY(!w->Toolbar1->isHidden());
    QVERIFY(!w->StatusBar1->panelVisible(2));
    QCOMPARE(Z.TopToolbarState, qint16(0));
    QCOMPARE(fx.readFile(QStringLiteral("GColor1.Fil")).mid(1680, 20), QByteArray(20, '\0'));
    QVERIFY(w->panelPosTwips().y() != hiddenTop);
    // Back in the main window, both are shown; after a restart the top toolbar is too.
    w->ExitActivityWindow();
    QVERIFY(!main.Toolbar1->isHidden());
    QVERIFY(!main.Toolbar2->isHidden());
}

void FrameTest::placementRule_data()
{
    // Columns in the order activityPanelPlace takes them. In every row, left equals half of W
    // minus w, less 30: (12000 − 9960) / 2 − 30 = 990, and (8000 − 9960) / 2 − 30 = −1010.
    QTest::addColumn<QList<double>>("in"); // H W h w S T t d
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    const QList<double> hangman{9000, 12000, 7333, 9960, 240, 420, 0, 0};
    // Hiding the toolbar raises the top from 596.75 to 433.5 in this example; left does not
    // change.
    QTest::newRow("worked example, toolbar shown") << hangman << true << 596.75 << 990.0;
    QTest::newRow("worked example, toolbar hidden") << hangman << false << 433.5 << 990.0;
    // The offset d adds straight to the top: −30 gives 596.75 − 30 = 566.75, and +100 gives
    // 696.75.
    QTest::newRow("offset -30") << QList<double>{9000, 12000, 7333, 9960, 240, 420, 0, -30} << true << 566.75 << 990.0;
    QTest::newRow("offset +100") << QList<double>{9000, 12000, 7333, 9960, 240, 420, 0, 100} << true << 696.75 << 990.0;
    // A panel bigger than the window gets negative coordinates (−153.25, −1010). The rule does not
    // clamp to the window.
    QTest::newRow("panel taller than window") << QList<double>{6000, 8000, 7333, 9960, 240, 420, 0, 0} << true << -153.25
                                              << -1010.0;
}

void FrameTest::placementRule()
{
    QFETCH(QList<double>, in);
    QFETCH(bool, visible);
    QFETCH(double, top);
    QFETCH(double, left);
    // A pure function of its nine arguments, so the rows check it without opening any window.
    const frame::PanelPlace p = frame::activityPanelPlace(in[0], in[1], in[2], in[3], in[4], in[5], in[6], in[7], visible);
    QCOMPARE(p.top, top);
    QCOMPARE(p.left, left);
}

void FrameTest::placementInWindow()
{
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    frame::ActivityWindow *w = open("mAH");
    const QSizeF panel = w->panelSizeTwips();
    // Builds the expected place from what the window actually has: the main window's twips size
    // (the activity window takes it over), the status bar's size hint and the top toolbar's
    // height, with t and d zero.
    const frame::PanelPlace expected = frame::activityPanelPlace(
        main.twipsHeight(), main.twipsWidth(), panel.height(), panel.width(),
        rt::pixelsToTwips(w->StatusBar1->sizeHint().height()), rt::pixelsToTwips(w->Toolbar1->height()), 0, 0, true);
    // Positions live in whole pixels, so the expected twips are rounded through twipsToPixels and
    // back before comparing.
    QCOMPARE(w->panelPosTwips().y(), double(rt::pixelsToTwips(rt::twipsToPixels(expected.top))));
    QCOMPARE(w->panelPosTwips().x(), double(rt::pixelsToTwips(rt::twipsToPixels(expected.left))));
}

void FrameTest::colorRecordRead_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("color");
    // The colour mCHA falls back to, the same 0x8000 as record 64 in everyColorRecord_data.
    const int fallback = 0x8000;
    QTest::newRow("never written") << QByteArray() << fallback;
    // A decimal from 0 to 16777215 is used as the colour itself: "16711680" is 0xFF0000.
    QTest::newRow("blue") << text("16711680") << 0xFF0000;
    QTest::newRow("black") << text("0") << 0;
    // Only the exact word "Default", optionally followed by blanks, gives the system button-face
    // colour. A lower-case "default" or a leading blank gives the fallback.
    QTest::newRow("Default") << text("Default") << int(rt::SysButtonFace);
    QTest::newRow("Default and blanks") << text("Default   ") << int(rt::SysButtonFace);
    QTest::newRow("default") << text("default") << fallback;
    QTest::newRow("blank Default") << text(" Default") << fallback;
    QTest::newRow("empty text") << text("") << fallback;
    QTest::newRow("a word") << text("Green") << fallback;
    // 16777216 (0x1000000) is one past the largest colour and falls back. So do values beyond 32
    // bits, words and empty text.
    QTest::newRow("past the colours") << text("16777216") << fallback;
    QTest::newRow("past 32 bits") << text("99999999999") << fallback;
    // The one negative value taken is read as the system button-face colour; any other negative,
    // such as −5, falls back.
    QTest::newRow("system colour") << text("-2147483633") << int(rt::SysButtonFace);
    QTest::newRow("other negative") << text("-5") << fallback;
    // The count byte claims more text than the 20-byte record holds, and the whole field falls
    // back.
    QTest::newRow("count past the record") << QByteArray("\x30\x00" "123", 5) << fallback;
}

void FrameTest::colorRecordRead()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, color);
    ProgramFixture fx;
    if (!stored.isEmpty())
        fx.writeFile(QStringLiteral("GColor1.Fil"), recordBytes(20, {{64, stored}}));
    startProgram(fx);
    frame::ActivityWindow *w = open("mCHA");
    // The first colour panel of mCHA shows the decoded value.
    QCOMPARE(int(controls::backColor(w->colorPanels(0).first())), color);
}

void FrameTest::everyColorRecord_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("fallback");
    // Each row gives the file, the 1-based record number of 20-byte records, and the colour used
    // when the record is missing or unreadable.
    QTest::newRow("Form5 presidents") << "mAP" << "GColor1.Fil" << 61 << 0x8000;
    QTest::newRow("Form5 Book of Mormon") << "mABM" << "GColor1.Fil" << 62 << 0x8000;
    QTest::newRow("Form5 New Testament") << "mANT" << "GColor1.Fil" << 63 << 0x8000;
    QTest::newRow("Form64 upper") << "mAA" << "GColor1.Fil" << 47 << 0x8000;
    QTest::newRow("Form7") << "mCHM" << "GColor1.Fil" << 66 << 0xC0FFC0;
    QTest::newRow("Form8a activity") << "mCHA" << "GColor1.Fil" << 64 << 0x8000;
    QTest::newRow("Form8a review") << "mCHR" << "GColor1.Fil" << 65 << 0x8000;
    QTest::newRow("Form9a standard works") << "mSS" << "GColor1.Fil" << 67 << 0xFFFF80;
    QTest::newRow("Form9a Book of Mormon") << "mSBM" << "GColor1.Fil" << 68 << 0xFFFF80;
    QTest::newRow("Form9a New Testament") << "mSNT" << "GColor1.Fil" << 69 << 0xFFFF80;
    QTest::newRow("Form9a Old Testament") << "mSOT" << "GColor1.Fil" << 70 << 0xFFFF80;
    QTest::newRow("Form9a D&C") << "mSDC" << "GColor1.Fil" << 71 << 0xFFFF80;
    QTest::newRow("Form9a discussion activity") << "mSDA" << "GColor1.Fil" << 72 << 0xFFFF80;
    QTest::newRow("Form9a discussion review") << "mSDR" << "GColor1.Fil" << 73 << 0xFFFF80;
    QTest::newRow("TicTacFrm") << "mAG" << "GColor1.Fil" << 51 << 0x808000;
    QTest::newRow("Form9") << "mAGTTT" << "GColor2.Fil" << 19 << 0x808000;
    QTest::newRow("Form3") << "mAG1" << "GColor1.Fil" << 38 << 0x808000;
}

void FrameTest::everyColorRecord()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(int, fallback);
    // Four stored values per window, each in a fresh fixture, so a file written in one pass does
    // not carry into the next. The empty value leaves the file unwritten.
    for (const QByteArray &stored : {text("255"), text("Default"), text("garbage"), QByteArray()}) {
        ProgramFixture fx;
        if (!stored.isEmpty())
            fx.writeFile(file, recordBytes(20, {{record, stored}}));
        startProgram(fx);
        frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
        // "255" is kept as 255, "Default" gives the system button face, and both "garbage" and a
        // missing record give the row's fallback.
        const int expected = stored == text("255") ? 255 : stored == text("Default") ? int(rt::SysButtonFace) : fallback;
        QCOMPARE(int(controls::backColor(w->colorPanels(0).first())), expected);
    }
}

void FrameTest::colorChoiceSavedByteExact()
{
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open("mCHR"); // review: record 65
    // The first Yes takes a new colour over the default, and the second Yes saves at exit. The
    // colour dialog then answers pure blue.
    fx.services.dialogs.answers = {svc::AnswerYes, svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {QColor(0, 0, 255)};
    w->menus.action(QStringLiteral("mOC"))->trigger();
    // Choosing a colour marks the change at once and puts the caption back in status panel 1.
    QCOMPARE(w->ColorChanged, qint16(1));
    QCOMPARE(w->StatusBar1->panelText(1), w->caption());
    w->ExitActivityWindow();
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Changes"));
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel Colors?"));
    const QByteArray file = fx.readFile(QStringLiteral("GColor1.Fil"));
    // The file did not exist before, and the save writes it up to record 65 only: 65 × 20 = 1300
    // bytes.
    QCOMPARE(file.size(), 65 * 20);
    // Record 65 starts at 64 × 20 = 1280. QColor(0, 0, 255) is stored as 16711680 = 0xFF0000, with
    // blue in the high byte. It is written as text("16711680") padded with ten zero bytes to 20.
    QCOMPARE(file.mid(64 * 20, 20), QByteArray("\x08\x00" "16711680", 10) + QByteArray(10, '\0'));
    // The default colour, answered Yes, is written as "Default".
    w = open("mCHR");
    // No to a new colour selects the default, and Yes saves it. The record then starts with
    // text("Default"): count 7, a zero byte, then the word.
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerYes};
    w->menus.action(QStringLiteral("mOC"))->trigger();
    w->ExitActivityWindow();
    QCOMPARE(fx.readFile(QStringLiteral("GColor1.Fil")).mid(64 * 20, 9), QByteArray("\x07\x00" "Default", 9));
    // Yes then a cancelled colour dialog: nothing changed, nothing asked at exit.
    w = open("mCHR");
    // Counts the messages so far. The Yes question that follows adds one, and since a cancelled
    // colour dialog leaves ColorChanged at 0, the exit adds none.
    const int asked = int(fx.services.dialogs.messages.size());
    fx.services.dialogs.answers = {svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {std::nullopt};
    w->menus.action(QStringLiteral("mOC"))->trigger();
    QCOMPARE(w->ColorChanged, qint16(0));
    w->ExitActivityWindow();
    QCOMPARE(fx.services.dialogs.messages.size(), asked + 1);
}

void FrameTest::colorSaveReplacesItsFileOnce_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("colorItem");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("records");
    // The windows whose colour save writes several records of one file.
    QTest::newRow("General Thoughts") << "mTG" << "mOC" << "GColor2.Fil" << QList<int>{1, 2, 3, 4, 31, 32};
    QTest::newRow("Humorous Thoughts") << "mTH" << "mOUp" << "GColor2.Fil" << QList<int>{7, 8};
    QTest::newRow("Articles of Faith") << "mAA" << "mOPUp" << "GColor1.Fil" << QList<int>{47, 48};
}

void FrameTest::colorSaveReplacesItsFileOnce()
{
    // Leaving with a changed colour and Yes: the file is replaced once, by all the new records,
    // so a kill at any point leaves it as it was or as it is afterwards, never some of each.
    QFETCH(QString, menuItem);
    QFETCH(QString, colorItem);
    QFETCH(QString, file);
    QFETCH(QList<int>, records);
    ProgramFixture fx;
    // Record 60 holds "Kept", a record none of these saves writes. It proves that the save keeps
    // the rest of the file.
    const QByteArray before = recordBytes(20, {{60, text("Kept")}}); // a record the save leaves alone
    fx.writeFile(file, before);
    startProgram(fx);
    frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
    QVERIFY(w);
    fx.services.dialogs.answers = {svc::AnswerYes, svc::AnswerYes};
    fx.services.dialogs.colorAnswers = {QColor(0, 0, 255)};
    w->menus.action(colorItem)->trigger();
    QCOMPARE(w->ColorChanged, qint16(1));
    QList<QByteArray> replacements;
    // Called with the temporary file just before it replaces the real one. Its content is captured
    // so the test can count replacements and compare each with the final file.
    files::setBeforeReplaceHook([&replacements](const QString &temporary) {
        QFile f(temporary);
        replacements << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    });
    // The scope guard removes the hook even if a failed check returns early. The explicit removal
    // after the exit clears it before the checks run.
    const auto noHook = qScopeGuard([] { files::setBeforeReplaceHook(nullptr); });
    w->ExitActivityWindow();
    files::setBeforeReplaceHook(nullptr);
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Changes"));
    const QByteArray after = fx.readFile(file);
    // Exactly one replacement, and what was written to the temporary file is the final file byte
    // for byte, so every record went in at once.
    QCOMPARE(replacements.size(), 1);
    QCOMPARE(replacements.first(), after);
    for (int record : std::as_const(records))
        QVERIFY2(after.mid((record - 1) * 20, 20) != QByteArray(20, '\0'), qPrintable(QString::number(record)));
    // Record 60 at offset 59 × 20 must be unchanged.
    QCOMPARE(after.mid(59 * 20, 20), before.mid(59 * 20, 20));
}

void FrameTest::refusedColor()
{
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open("mCHM");
    const int before = int(controls::backColor(w->colorPanels(0).first()));
    // Each of these choices is refused with a "Color Conflict" message. The panel keeps its colour
    // and nothing is marked as changed.
    for (const QColor &c : {QColor(0, 0, 0), QColor(0x80, 0, 0), QColor(0xFF, 0, 0)}) {
        fx.services.dialogs.answers = {svc::AnswerYes};
        fx.services.dialogs.colorAnswers = {c};
        w->menus.action(QStringLiteral("mOM"))->trigger();
        QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Conflict"));
        QCOMPARE(int(controls::backColor(w->colorPanels(0).first())), before);
        QCOMPARE(w->ColorChanged, qint16(0));
    }
    fx.services.dialogs.answers = {svc::AnswerYes};
    // A colour next to the refused black is accepted. QColor(1, 0, 0) is stored as 1, with red in
    // the low byte, matching the blue-high order of colorChoiceSavedByteExact.
    fx.services.dialogs.colorAnswers = {QColor(1, 0, 0)};
    w->menus.action(QStringLiteral("mOM"))->trigger();
    QCOMPARE(int(controls::backColor(w->colorPanels(0).first())), 1);
    // The first message of the slot is the question that opens the colour command; only its first
    // 45 characters are compared.
    QCOMPARE(fx.services.dialogs.messages.first().text.left(45), QStringLiteral("Select New Color or Use System Default Color?"));
}

void FrameTest::optionsPopup()
{
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open("mAC");
    QMenu *shown = nullptr;
    // The zero timer fires in the next event loop that runs, which is the one the open menu is
    // waiting in. It records the pop-up and closes it, so the click returns and the test can go
    // on.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    // A right click with Shift held still opens the window's Options menu (mO).
    QTest::mouseClick(w->mainPanel, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 20));
    QCOMPARE(shown, w->menus.menu(QStringLiteral("mO")));
    // The toolbars and the status bar carry none.
    shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (shown)
            shown->close();
    });
    // A right click on the status panel or near the bottom of the side toolbar must open nothing.
    // Processing events lets the pending timer run, so a pop-up would be caught.
    QTest::mouseClick(w->StatusBar1->panel(1), Qt::RightButton);
    QTest::mouseClick(w->Toolbar2, Qt::RightButton, {}, QPoint(2, w->Toolbar2->height() - 3));
    QCoreApplication::processEvents();
    QVERIFY(!shown);
    // The left button opens nothing.
    shown = nullptr;
    // The left button on the panel opens no pop-up at all, so activePopupWidget() must be null.
    QTest::mouseClick(w->mainPanel, Qt::LeftButton, {}, QPoint(20, 20));
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
}

void FrameTest::helpContexts_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("context");
    // Each row gives the help context the window's help must use. TicTacFrm and Form9 share 2008.
    QTest::newRow("Form5 presidents") << "mAP" << 4001;
    QTest::newRow("Form5 books") << "mANT" << 4010;
    QTest::newRow("Form64") << "mAA" << 2011;
    QTest::newRow("Form7") << "mCHM" << 4020;
    QTest::newRow("Form8a activity") << "mCHA" << 4015;
    QTest::newRow("Form8a review") << "mCHR" << 4016;
    QTest::newRow("Form9a book") << "mSOT" << 4030;
    QTest::newRow("Form9a discussion activity") << "mSDA" << 4035;
    QTest::newRow("Form9a discussion review") << "mSDR" << 4025;
    QTest::newRow("Form10") << "mTG" << 2007;
    QTest::newRow("Form25") << "mAC" << 2002;
    QTest::newRow("TicTacFrm") << "mAG" << 2008;
    QTest::newRow("Form9") << "mAGTTT" << 2008;
    QTest::newRow("Form3") << "mAG1" << 2006;
}

void FrameTest::helpContexts()
{
    QFETCH(QString, menuItem);
    QFETCH(int, context);
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
    // The Help menu item and the F1 key each make one call, so exactly two calls are expected,
    // both to ZelmAct.hlp with the row's context.
    w->menus.action(QStringLiteral("mH"))->trigger();
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(fx.services.help.calls.size(), 2);
    for (const auto &call : fx.services.help.calls) {
        QCOMPARE(call.file, QStringLiteral("ZelmAct.hlp"));
        QCOMPARE(call.context, context);
    }
}

void FrameTest::exitAsksWhereTheWindowAsks_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("byCloseBox");
    QTest::addColumn<bool>("asked");
    // Form7's Exit asks, but its close box does not, and the change is lost. Form9 asks both ways.
    // Form25 has no pending change, so it never asks.
    QTest::newRow("Form7 Exit") << "mCHM" << false << true;
    QTest::newRow("Form7 close box: change lost") << "mCHM" << true << false;
    QTest::newRow("Form9 Exit") << "mAGTTT" << false << true;
    QTest::newRow("Form9 close box") << "mAGTTT" << true << true;
    QTest::newRow("Form25 has no colour") << "mAC" << false << false;
}

void FrameTest::exitAsksWhereTheWindowAsks()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, byCloseBox);
    QFETCH(bool, asked);
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
    // Every window except the crossword is given a pending colour change before leaving.
    w->ColorChanged = menuItem == QLatin1String("mAC") ? 0 : 1;
    fx.services.dialogs.answers = {svc::AnswerNo};
    if (byCloseBox)
        w->close();
    else
        w->ExitActivityWindow();
    QVERIFY(!w->isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), asked ? 1 : 0);
    // Every window starts its next visit without a pending change.
    QCOMPARE(w->ColorChanged, qint16(0));
    // Opened again and left at once: no new question, so no change survived from the visit before.
    w = open(menuItem.toLatin1().constData());
    w->ExitActivityWindow();
    QCOMPARE(fx.services.dialogs.messages.size(), asked ? 1 : 0);
}

void FrameTest::everyWindowHasItsRow()
{
    // ZELM_DATA_DIR names the folder where each side button's picture file must exist.
    const QString data = qEnvironmentVariable("ZELM_DATA_DIR");
    QSet<QString> names;
    for (const auto &[rowOf, menuItem] : OpeningItems) {
        const frame::WindowRow &row = rowOf();
        // Each row must have a name and a caption, and no two rows may share a name.
        QVERIFY2(!row.name.isEmpty() && !row.caption.isEmpty(), menuItem);
        QVERIFY2(!names.contains(row.name), qPrintable(row.name));
        names << row.name;
        // The frame's commands and the side buttons name items the window has.
        const QStringList items = itemNames(row.options) << frame::HelpMenuItem;
        for (const frame::CommandItem &item : row.commands)
            QVERIFY2(items.contains(item.menuItem), qPrintable(row.name + QLatin1Char(' ') + item.menuItem));
        for (const frame::SideButton &button : row.side) {
            const QString where = row.name + QLatin1Char(' ') + button.tip;
            // A side button either names one of those items or, with no item, carries a command
            // directly. It may not do neither.
            QVERIFY2(button.menuItem.isEmpty() ? button.command != frame::Command::None : items.contains(button.menuItem),
                     qPrintable(where));
            QVERIFY2(QFile::exists(data + QLatin1Char('/') + button.picture), qPrintable(where + QLatin1Char(' ') + button.picture));
        }
    }
    // The windows the main window opens are those, each with the row it is made with.
    const QList<frame::OpenedWindow> opened = app::openedWindows();
    QCOMPARE(opened.size(), OpeningItems.size());
    for (const frame::OpenedWindow &w : opened)
        QVERIFY(std::any_of(OpeningItems.cbegin(), OpeningItems.cend(), [&](const auto &item) { return item.first == w.row; }));
}

void FrameTest::ownCommandsNameTheirItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("reported");
    // A real item of the Options menu is not reported. A made-up name is reported once, as
    // "Form25: mOX".
    QTest::newRow("an item of the Options menu") << "mOPG" << QStringList();
    QTest::newRow("a name no item has") << "mOX" << QStringList{"Form25: mOX"};
}

void FrameTest::ownCommandsNameTheirItems()
{
    // A command the window gives an item of its menus (setCommand) whose name no item has would
    // never run: the window's menus, as they are built, report it.
    QFETCH(QString, item);
    QFETCH(QStringList, reported);
    ProgramFixture fx;
    startProgram(fx);
    // The probe is built from the crossword's row and lives on the stack. It is loaded and
    // unloaded by hand rather than opened through the main window.
    ProbeWindow probe(Form25::windowRow());
    probe.setCommand(item, [] {});
    QStringList reports;
    controls::setUnknownMenuItemReporter([&reports](const controls::UnknownMenuItem &r) { reports << r.line(); });
    probe.load();
    // The reporter is removed before the unload, so only what the load reported is kept.
    controls::setUnknownMenuItemReporter(nullptr);
    probe.unload();
    QCOMPARE(reports, reported);
}

void FrameTest::popupExclusionsNameTheirControls()
{
    // A control the Options pop-up leaves out is named in the window's row: a name that no control,
    // or more than one, of the loaded window has would quietly give a control the pop-up again.
    ProgramFixture fx;
    startProgram(fx);
    QStringList missing;
    for (const auto &[rowOf, menuItem] : OpeningItems) {
        frame::ActivityWindow *w = open(menuItem);
        QVERIFY2(w, menuItem);
        // Each exclusion must match exactly one child widget by object name; zero or two matches
        // are listed as missing.
        for (const frame::PopupExclusion &e : rowOf().popupExclusions)
            if (w->findChildren<QWidget *>(e.control).size() != 1)
                missing << rowOf().name + QLatin1Char('.') + e.control;
        w->ExitActivityWindow();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void FrameTest::standardCommands_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("menuItem");
    // One row per entry of OpeningItems. The row number indexes that list and is named after the
    // window's row.
    for (int i = 0; i < OpeningItems.size(); ++i)
        QTest::newRow(qPrintable(OpeningItems[i].first().name)) << i << QString::fromLatin1(OpeningItems[i].second);
}

void FrameTest::standardCommands()
{
    // Each window calls the frame's commands by its own menu names; its menu items and side
    // buttons reach the same command.
    QFETCH(int, window);
    QFETCH(QString, menuItem);
    const frame::WindowRow &row = OpeningItems[window].first();
    ProgramFixture fx;
    startProgram(fx);
    static int soundDialogs = 0;
    soundDialogs = 0;
    Startfrm::setLauncher(QStringLiteral("mUSd"), [] { ++soundDialogs; });
    // Menu items are listed with side 0. Enabled side buttons are listed by their 1-based toolbar
    // number with an empty name. The help item is added because it is not among row.commands.
    QList<QPair<QString, int>> ways; // a menu item, or a side button by number
    for (const frame::CommandItem &item : row.commands)
        ways.append({item.menuItem, 0});
    ways.append({frame::HelpMenuItem, 0});
    for (int i = 0; i < row.side.size(); ++i)
        if (row.side.at(i).enabled)
            ways.append({QString(), i + 1});
    for (const auto &[name, side] : ways) {
        // A fresh open for every way, since the Exit way closes the window.
        frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
        QVERIFY(w);
        // A side button with no menu item uses its own command; any other way asks the window
        // which standard command the item names.
        const frame::Command command =
            side ? (row.side.at(side - 1).menuItem.isEmpty() ? row.side.at(side - 1).command
                                                              : w->standardCommand(row.side.at(side - 1).menuItem))
                 : w->standardCommand(name);
        // Items the window has switched off run nothing (the colour item of some windows).
        if (command == frame::Command::None || (!side && !w->menus.action(name)->isEnabled())) {
            w->ExitActivityWindow();
            continue;
        }
        const QString where = name + QString::number(side);
        const int messages = int(fx.services.dialogs.messages.size());
        const int helps = int(fx.services.help.calls.size());
        const int sounds = soundDialogs;
        // Cancel answers any colour question, so the Panel Color way ends after its first message.
        fx.services.dialogs.answers = {svc::AnswerCancel};
        if (side)
            w->Toolbar2->buttonAction(side)->trigger();
        else
            w->menus.action(name)->trigger();
        switch (command) {
        case frame::Command::None: break;
        case frame::Command::PanelColor:
            QVERIFY2(fx.services.dialogs.messages.size() == messages + 1, qPrintable(where));
            QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Panel Color"));
            break;
        case frame::Command::Sound:
        // Both sound commands must open the sound dialog once, here counted by the stub launcher
        // for mUSd.
        case frame::Command::SoundStep: QVERIFY2(soundDialogs == sounds + 1, qPrintable(where)); break;
        case frame::Command::Help: QVERIFY2(fx.services.help.calls.size() == helps + 1, qPrintable(where)); break;
        // The Exit way must leave the window unloaded; the other ways are closed after their
        // check.
        case frame::Command::Exit: QVERIFY2(!w->isLoaded(), qPrintable(where)); break;
        }
        if (w->isLoaded())
            w->ExitActivityWindow();
    }
    Startfrm::setLauncher(QStringLiteral("mUSd"), nullptr);
}

void FrameTest::mainHiddenBeforeActivation_data()
{
    QTest::addColumn<bool>("hidesMainFirst");
    QTest::newRow("hides first") << true;
    QTest::newRow("hides at focus") << false;
}

void FrameTest::mainHiddenBeforeActivation()
{
    QFETCH(bool, hidesMainFirst);
    ProgramFixture fx;
    Startfrm &main = startProgram(fx);
    frame::WindowRow row = Form25::windowRow();
    // The flag decides whether the main window is hidden before or after the window's own
    // activation step runs.
    row.hidesMainFirst = hidesMainFirst;
    ProbeWindow probe(row);
    probe.showForm();
    // Activated once either way. The main window was still visible at that moment only when the
    // flag was off.
    QCOMPARE(probe.activations, 1);
    QCOMPARE(probe.mainVisibleAtActivation, !hidesMainFirst);
    // Either way the main window is gone once the window has the focus.
    QVERIFY(!main.isVisible());
    probe.ExitActivityWindow();
    QVERIFY(main.isVisible());
}

void FrameTest::keyPutsCaptionBack_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("captionBack");
    QTest::newRow("Form5") << "mAP" << true;
    QTest::newRow("Form8a review") << "mCHR" << true;
    QTest::newRow("Form7") << "mCHM" << false;
    QTest::newRow("Form9") << "mAGTTT" << false;
}

void FrameTest::keyPutsCaptionBack()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, captionBack);
    ProgramFixture fx;
    startProgram(fx);
    frame::ActivityWindow *w = open(menuItem.toLatin1().constData());
    // Puts some other text in the caption panel, then presses Right. Form5 and Form8a review bring
    // their caption back; Form7 and Form9 leave the text.
    w->StatusBar1->setPanelText(1, QStringLiteral("Picture"));
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(w->StatusBar1->panelText(1), captionBack ? w->caption() : QStringLiteral("Picture"));
}

void FrameTest::savedToolbarLayoutInEveryWindow_data()
{
    QTest::addColumn<QString>("store");
    // "written" is the normal store. The other two rows make the store impossible to write in two
    // ways, and the layout must still hold for the rest of the run.
    QTest::newRow("written") << "written";
    // The layout the user chose is the run's even where it cannot be kept for the next start.
    QTest::newRow("folder is a plain file") << "folder is a plain file";
    QTest::newRow("read-only, with an earlier layout") << "read-only, with an earlier layout";
}

void FrameTest::savedToolbarLayoutInEveryWindow()
{
    QFETCH(QString, store);
    ProgramFixture fx;
    const QString path = controls::userStorePath(app::ToolbarStoreKey);
    const QString folder = QFileInfo(path).path();
    const QByteArray earlier = "[User1]\nToolbar1=A1, A2, A3\n";
    std::unique_ptr<WithoutRootPowers> noRoot;
    // A plain file where the store's folder should be, so the folder cannot be made.
    if (store == QLatin1String("folder is a plain file")) {
        QFile mine(folder);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write("mine");
    } else if (store != QLatin1String("written")) {
        // An existing store with an earlier layout made read-only. Root ignores file modes, so
        // root's powers are dropped first, or the slot is skipped where that cannot be done.
        QVERIFY(QDir().mkpath(folder));
        QFile mine(path);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write(earlier);
        mine.close();
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        noRoot = std::make_unique<WithoutRootPowers>();
        if (!noRoot->ok())
            QSKIP("cannot give up root's file powers here");
    }
    Startfrm &main = startProgram(fx);
    const QList<int> customised{1, 12, 9, 31};
    // Setting the order and emitting change() makes the main window save the layout, and the
    // failure message comes at that point.
    main.Toolbar1->setLayoutOrder(customised);
    emit main.Toolbar1->change();
    // A layout the store cannot take is said once and used until the program ends.
    int told = 0;
    // Counts messages with the not-stored title that name the store's native path. Exactly one is
    // expected when the store fails, and none when it is written.
    for (const fake::MessageCall &m : fx.services.dialogs.messages)
        told += m.title == app::SettingsNotStoredTitle && m.text.contains(QDir::toNativeSeparators(path));
    QCOMPARE(told, store == QLatin1String("written") ? 0 : 1);
    for (const auto &[window, item] : OpeningItems) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        QCOMPARE(w->Toolbar1->layoutOrder(), customised);
        // Brought back from the status bar, the toolbar keeps it too.
        w->Toolbar1->resetLayout();
        w->Toolbar1->hide();
        Z.TopToolbarState = 99;
        w->StatusBar1->setPanelVisible(2, true);
        w->StatusBar1->clickPanel(2);
        QVERIFY(!w->Toolbar1->isHidden());
        QCOMPARE(w->Toolbar1->layoutOrder(), customised);
        w->ExitActivityWindow();
        // And the main window, back in its main menu.
        QCOMPARE(main.Toolbar1->layoutOrder(), customised);
    }
    // Powers come back before the store is read: the plain file is still a file, and the read-only
    // store still holds the earlier layout untouched.
    noRoot.reset();
    if (store == QLatin1String("folder is a plain file"))
        QCOMPARE(QFileInfo(folder).isFile(), true);
    else if (store != QLatin1String("written"))
        QCOMPARE(fx.readFile(path.mid(fx.folder().size() + 1)), earlier);
}

// What a toolbar shows, button by button, and where, in a form that says what differs.
QStringList toolbarState(const controls::Toolbar *bar)
{
    // One line for the whole toolbar, then one per button. Any difference shows which button and
    // which property changed.
    QStringList order;
    for (int index : bar->layoutOrder())
        order << QString::number(index);
    QStringList state;
    // The dock side is read only when the toolbar's parent is a QMainWindow; otherwise −1 stands
    // in.
    auto *window = qobject_cast<QMainWindow *>(bar->parentWidget());
    state << QStringLiteral("hidden %1, order %2, picture size %3, side %4")
                 .arg(bar->isHidden())
                 .arg(order.join(QLatin1Char(' ')))
                 .arg(bar->iconSize().width())
                 .arg(window ? int(window->toolBarArea(bar)) : -1);
    for (int i = 1; i <= bar->buttonCount(); ++i) {
        const QAction *a = bar->buttonAction(i);
        state << QStringLiteral("%1: enabled %2, visible %3, text %4, tip %5, picture %6")
                     .arg(i)
                     .arg(a->isEnabled())
                     .arg(a->isVisible())
                     .arg(a->text(), a->toolTip())
                     .arg(a->icon().cacheKey());
    }
    return state;
}

void FrameTest::reopenedToolbarsAsBuilt()
{
    // Whatever a window did to its toolbars while it was open, the next open shows them as the
    // first one did.
    ProgramFixture fx;
    startProgramWithPictures(fx);
    for (const auto &[window, item] : OpeningItems) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        // QPointer, so a toolbar deleted between visits reads as null instead of dangling.
        const QList<QPointer<controls::Toolbar>> bars = {w->Toolbar1, w->Toolbar2, w->Toolbar3};
        QList<QStringList> first;
        for (controls::Toolbar *bar : bars)
            first << toolbarState(bar);
        for (controls::Toolbar *bar : bars) {
            const int n = bar->buttonCount();
            // Switches off every third button from 1 and switches n − 1 on again. With 31 buttons,
            // that means 1, 4, …, 31 off and 30 on. qMin keeps the other changed indexes within
            // the buttons a short toolbar has.
            for (int i = 1; i <= n; i += 3)
                bar->setButtonEnabled(i, false);
            bar->setButtonEnabled(n - 1, true);
            bar->setButtonVisible(qMin(2, n), false);
            bar->setButtonToolTip(qMin(3, n), QStringLiteral("changed"));
            bar->buttonAction(qMin(4, n))->setIcon(QIcon());
            bar->buttonAction(n)->setText(QStringLiteral("changed"));
            bar->setLayoutOrder({n});
            bar->setIconSize(QSize(13, 13));
            // Every toolbar is moved, shrunk to 13-pixel pictures and hidden, so the reopened
            // window has to rebuild each property.
            bar->setAlign(bar == w->Toolbar1 ? controls::Align::Bottom : controls::Align::Top);
            bar->hide();
        }
        w->ExitActivityWindow();
        w = open(item);
        QVERIFY2(w, item);
        for (int b = 0; b < 3; ++b)
            QCOMPARE(toolbarState(b == 0 ? w->Toolbar1 : b == 1 ? w->Toolbar2 : w->Toolbar3), first.at(b));
        // The top toolbar's buttons reach this window alone, whichever window had them before.
        const qsizetype helpShown = fx.services.help.calls.size();
        // Button 30 of the reopened window's top toolbar must reach help exactly once. The
        // toolbar's commands must lead to this window alone and not also to one it was used by
        // before.
        w->Toolbar1->buttonAction(30)->trigger();
        QCOMPARE(fx.services.help.calls.size(), helpShown + 1);
        w->ExitActivityWindow();
    }
}

// What a window's menus show, menu by menu and item by item, in a form that says what differs.
QStringList menuState(const QMenuBar *bar)
{
    // Walks the menu bar, then every sub-menu breadth-first. The list grows while it is walked, so
    // an index loop is used, and contains() keeps a menu reached twice from being listed twice.
    QStringList state;
    QList<const QWidget *> lists{bar};
    for (int i = 0; i < lists.size(); ++i) {
        const QWidget *list = lists.at(i);
        QStringList items;
        for (const QAction *a : list->actions())
            items << (a->objectName().isEmpty() ? a->text() : a->objectName());
        state << QStringLiteral("%1: enabled %2, items %3")
                     .arg(list->objectName())
                     .arg(list->isEnabled())
                     .arg(items.join(QLatin1Char(' ')));
        for (const QAction *a : list->actions()) {
            QStringList keys;
            for (const QKeySequence &k : a->shortcuts())
                keys << k.toString();
            state << QStringLiteral("  %1 '%2': tip %3, status tip %4, keys %5, picture %6, font %7, data %8, "
                                    "checkable %9, checked %10, mark %11, enabled %12, visible %13")
                         .arg(a->objectName(), a->text(), a->toolTip(), a->statusTip(), keys.join(QLatin1Char(',')))
                         .arg(a->icon().cacheKey())
                         .arg(a->font().toString(), a->data().toString())
                         .arg(a->isCheckable())
                         .arg(a->isChecked())
                         .arg(a->property("zelmChecked").toBool())
                         .arg(a->isEnabled())
                         .arg(a->isVisible());
            if (a->menu() && !lists.contains(a->menu()))
                lists << a->menu();
        }
    }
    return state;
}

// What a status bar shows, panel by panel.
QStringList statusState(const controls::StatusBar *bar)
{
    // How a widget looks: style sheet, whether font and palette are set on it, text and window
    // colours, and background filling.
    auto look = [](const QWidget *w) {
        return QStringLiteral("style '%1', own font %2 %3, own colours %4 %5, filled %6")
            .arg(w->styleSheet())
            .arg(w->testAttribute(Qt::WA_SetFont))
            .arg(w->font().toString())
            .arg(w->testAttribute(Qt::WA_SetPalette))
            .arg(w->palette().color(QPalette::WindowText).name() + w->palette().color(QPalette::Window).name())
            .arg(w->autoFillBackground());
    };
    QStringList state;
    state << QStringLiteral("bar: hidden %1, enabled %2, message '%3', %4")
                 .arg(bar->isHidden())
                 .arg(bar->isEnabled())
                 .arg(bar->currentMessage(), look(bar));
    for (int i = 1; i <= bar->panelCount(); ++i) {
        const QLabel *p = bar->panel(i);
        state << QStringLiteral("%1 '%2': tip %3, shown %4 %5, enabled %6, widths %7-%8, frame %9 %10, margin %11, "
                                "indent %12, alignment %13, %14")
                     .arg(i)
                     .arg(p->text(), p->toolTip())
                     .arg(bar->panelVisible(i))
                     .arg(!p->isHidden())
                     .arg(p->isEnabled())
                     .arg(p->minimumWidth())
                     .arg(p->maximumWidth())
                     .arg(p->frameStyle())
                     .arg(p->lineWidth())
                     .arg(p->margin())
                     .arg(p->indent())
                     .arg(int(p->alignment()))
                     .arg(look(p));
    }
    return state;
}

// What a window may do to its menus and status bar while it is open: the windows check and
// uncheck, enable, disable, show and hide items and set the status panels' texts and
// visibility; the rest is what a window could do through the controls themselves.
struct FrameChange {
    // `what` names the data row. make applies the change to an open window and appends anything it
    // creates to `added`, so the test can check those objects were deleted.
    const char *what;
    std::function<void(frame::ActivityWindow &, QList<QPointer<QObject>> &added)> make;
};

QList<QAction *> menuItems(const frame::ActivityWindow &w)
{
    // The same breadth-first walk as menuState, collecting the actions. It does not guard against
    // a menu reached twice.
    QList<QAction *> items;
    QList<QWidget *> lists{w.menuWidget()};
    for (int i = 0; i < lists.size(); ++i)
        for (QAction *a : lists.at(i)->actions()) {
            items << a;
            if (a->menu())
                lists << a->menu();
        }
    return items;
}

const QList<FrameChange> FrameChanges = {
    {"check marks", [](frame::ActivityWindow &w, auto &) {
         // Flips the check marks both through the menus helper and directly on each action, making
         // them all checkable first.
         for (const QString &name : w.menus.actions_.keys())
             w.menus.setChecked(name, !w.menus.isChecked(name));
         for (QAction *a : menuItems(w)) {
             a->setCheckable(true);
             a->setChecked(!a->isChecked());
         }
     }},
    {"items enabled and disabled", [](frame::ActivityWindow &w, auto &) {
         for (const QString &name : w.menus.actions_.keys())
             w.menus.setEnabled(name, !w.menus.action(name)->isEnabled());
     }},
    {"items shown and hidden", [](frame::ActivityWindow &w, auto &) {
         for (QAction *a : menuItems(w))
             a->setVisible(!a->isVisible());
     }},
    {"captions, tips, shortcuts, looks", [](frame::ActivityWindow &w, auto &) {
         QFont bold;
         bold.setBold(true);
         for (QAction *a : menuItems(w)) {
             a->setText(QStringLiteral("changed"));
             a->setToolTip(QStringLiteral("tip"));
             a->setStatusTip(QStringLiteral("status"));
             a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
             a->setIcon(QIcon(QPixmap(4, 4)));
             a->setFont(bold);
             a->setData(7);
         }
     }},
    {"items and menus added", [](frame::ActivityWindow &w, auto &added) {
         // Adds an item, a separator, a sub-menu with an item, and a new menu on the bar. Each is
         // kept in `added` to confirm it is gone after the window leaves.
         QMenu *options = w.menus.menu(QStringLiteral("mO"));
         added << options->addAction(QStringLiteral("Extra")) << options->addSeparator();
         QMenu *more = options->addMenu(QStringLiteral("More"));
         added << more << more->addAction(QStringLiteral("Inside"));
         added << qobject_cast<QMenuBar *>(w.menuWidget())->addMenu(QStringLiteral("Added"));
     }},
    {"items taken off and moved", [](frame::ActivityWindow &w, auto &) {
         QMenu *options = w.menus.menu(QStringLiteral("mO"));
         // A copy taken before any removal, so items.at(1) and items.last() still refer to the
         // original order when the last item is moved back in.
         const QList<QAction *> items = options->actions();
         options->removeAction(items.first());
         options->removeAction(items.last());
         options->insertAction(items.at(1), items.last());
         // The help item is also taken off the menu bar.
         w.menuWidget()->removeAction(w.menus.action(frame::HelpMenuItem));
     }},
    {"menus disabled", [](frame::ActivityWindow &w, auto &) {
         // Disables the bar and every menu the helper holds.
         w.menuWidget()->setEnabled(false);
         for (QMenu *m : w.menus.menus_)
             m->setEnabled(false);
     }},
    {"status texts and panels shown", [](frame::ActivityWindow &w, auto &) {
         // Changes every panel's text and flips its visibility.
         for (int i = 1; i <= w.StatusBar1->panelCount(); ++i) {
             w.StatusBar1->setPanelText(i, QStringLiteral("changed %1").arg(i));
             w.StatusBar1->setPanelVisible(i, !w.StatusBar1->panelVisible(i));
         }
     }},
    {"status panels' widths, frames and looks", [](frame::ActivityWindow &w, auto &) {
         QFont big;
         big.setPointSize(30);
         QPalette red;
         red.setColor(QPalette::WindowText, Qt::red);
         for (int i = 1; i <= w.StatusBar1->panelCount(); ++i) {
             QLabel *p = w.StatusBar1->panel(i);
             p->setToolTip(QStringLiteral("tip"));
             // Every geometry, frame and look property statusState reads is changed, so a reopen
             // that kept any of them would show up in the comparison.
             p->setMinimumWidth(333);
             p->setMaximumWidth(444);
             p->setFrameStyle(QFrame::Box | QFrame::Plain);
             p->setLineWidth(3);
             p->setMargin(9);
             p->setIndent(5);
             p->setAlignment(Qt::AlignRight);
             p->setEnabled(false);
             p->setStyleSheet(QStringLiteral("color: blue"));
             p->setFont(big);
             p->setPalette(red);
             p->setAutoFillBackground(true);
         }
     }},
    {"status bar's message, look, hidden", [](frame::ActivityWindow &w, auto &) {
         QFont big;
         big.setPointSize(30);
         // The bar's own message, font and style, then disabled and hidden.
         w.StatusBar1->showMessage(QStringLiteral("a message over the panels"));
         w.StatusBar1->setFont(big);
         w.StatusBar1->setStyleSheet(QStringLiteral("background: green"));
         w.StatusBar1->setEnabled(false);
         w.StatusBar1->hide();
     }},
};

void FrameTest::reopenedMenusAndStatusBarAsBuilt_data()
{
    // One row per entry of FrameChanges, named by its `what`.
    QTest::addColumn<int>("change");
    for (int i = 0; i < FrameChanges.size(); ++i)
        QTest::newRow(FrameChanges.at(i).what) << i;
}

void FrameTest::reopenedMenusAndStatusBarAsBuilt()
{
    // Whatever a window did to its menus and status bar while it was open, the next open shows
    // them as the first one did: what its load sets, it sets again on the menus as built.
    QFETCH(int, change);
    ProgramFixture fx;
    startProgramWithPictures(fx);
    for (const auto &[window, item] : OpeningItems) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        const QStringList menusFirst = menuState(qobject_cast<QMenuBar *>(w->menuWidget()));
        const QStringList statusFirst = statusState(w->StatusBar1);
        QList<QPointer<QObject>> added;
        FrameChanges.at(change).make(*w, added);
        // Exited only if the change left the window loaded.
        if (w->isLoaded())
            w->ExitActivityWindow();
        w = open(item);
        QVERIFY2(w, item);
        QCOMPARE(menuState(qobject_cast<QMenuBar *>(w->menuWidget())), menusFirst);
        QCOMPARE(statusState(w->StatusBar1), statusFirst);
        // What the window added is gone with its last visit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &o : added)
            QVERIFY2(!o, item);
        // The items run their commands once, and the menu bar's keys open the menus.
        const qsizetype helps = fx.services.help.calls.size();
        w->menus.action(frame::HelpMenuItem)->trigger();
        QCOMPARE(fx.services.help.calls.size(), helps + 1);
        // Alt+O must open the Options menu from the rebuilt menu bar. The first Escape closes the
        // menu and the second leaves the menu bar.
        QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(w->menus.menu(QStringLiteral("mO"))));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(w->menuWidget(), Qt::Key_Escape);
        QMenu *options = w->menus.menu(QStringLiteral("mO"));
        // The menu has a native window because it was shown. Once the window exits and deferred
        // deletions run, that handle must be gone too.
        QVERIFY(options->windowHandle());
        w->ExitActivityWindow();
        // The menu that dropped down gives its window back with the window's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!options->windowHandle(), item);
    }
}

// Every object the program holds: the windows, loaded or not, and all they own.
int livingObjects()
{
    // Counts each top-level widget and all its descendants: every object the program holds,
    // whether its window is loaded or not.
    int n = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        n += 1 + int(top->findChildren<QObject *>().size());
    return n;
}

void FrameTest::reopeningLeavesNothingBehind()
{
    // A window opened and left again and again keeps nothing of the times before: what one
    // load builds, its unload gives back.
    ProgramFixture fx;
    startProgram(fx);
    for (const char *item : {"mAP", "mABM", "mANT", "mAA", "mAW", "mCHM", "mCHA", "mCHR", "mSS", "mSBM", "mSNT", "mSOT",
                             "mSDC", "mSDA", "mSDR", "mTG", "mTH", "mAC", "mAG", "mAGTTT", "mAH", "mAG1", "mAG2",
                             "mTDate"}) {
        int settled = -1;
        // Round 1 may leave things meant to last for the whole run. The count after round 2 is the
        // settled one, and round 3 must match it exactly.
        for (int round = 1; round <= 3; ++round) {
            frame::ActivityWindow *w = open(item);
            QVERIFY2(w, item);
            // Unloaded directly rather than through ExitActivityWindow, and deferred deletions are
            // run before counting.
            w->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            const int now = livingObjects();
            if (round == 2)
                settled = now;
            if (round == 3)
                QVERIFY2(now == settled, qPrintable(QStringLiteral("%1: %2 objects, then %3").arg(QLatin1String(item)).arg(settled).arg(now)));
        }
    }
}

void FrameTest::reopeningReadsNothingAgain()
{
    // What a window reads from an unchanged program folder (its pictures, its question files,
    // the folder's listing for the names that are not there) is read once, not at every open.
    ProgramFixture fx;
    fx.linkAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.ico"), QStringLiteral("*.bmp")});
    startProgram(fx);
    // Installed long ago: the data files, and the folder as the last open left it (a first open
    // makes the settings files it lacks).
    time_t installed = 1700000000;
    // Sets the access time to now and the modification time to `installed`. It returns whether
    // utimensat succeeded.
    auto age = [&](const QString &path) {
        const struct timespec times[2] = {{0, UTIME_NOW}, {installed, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
    };
    for (const QString &name : QDir(fx.folder()).entryList({QStringLiteral("*.fil")}, QDir::Files))
        QVERIFY(age(fx.path(name)));
    // A reading is kept only of a file whose last change of any kind lies a while back.
    QTest::qSleep(2100);
    for (const char *item : {"mAP", "mAA", "mAW", "mCHM", "mCHA", "mSS", "mSDA", "mTG", "mTH", "mAC", "mAG", "mAGTTT",
                             "mAH", "mAG1", "mTDate"}) {
        int pictures = 0, parsed = 0, kept = 0, listings = 0;
        for (int round = 1; round <= 3; ++round) {
            // Before rounds 1 and 2, the folder gets a new old time one second later than the
            // last, so round 2 finds the folder changed since round 1. Round 3 leaves it alone,
            // and the counts taken after round 2 must not move.
            if (round < 3) {
                ++installed;
                QVERIFY(age(fx.folder()));
            }
            frame::ActivityWindow *w = open(item);
            QVERIFY2(w, item);
            // A window icon shows that the window's pictures were loaded at this open.
            QVERIFY2(!w->windowIcon().isNull(), item);
            w->unload();
            if (round == 2) {
                pictures = controls::picturesDecoded();
                parsed = questions::questionFilesParsed();
                kept = files::keptReadingsParsed();
                listings = files::ProgramFolder::listingsRead();
            }
        }
        QVERIFY2(controls::picturesDecoded() == pictures, item);
        QVERIFY2(questions::questionFilesParsed() == parsed, item);
        QVERIFY2(files::keptReadingsParsed() == kept, item);
        QVERIFY2(files::ProgramFolder::listingsRead() == listings, item);
    }
}

void FrameTest::dataFilesReadAhead()
{
    // The data files the windows' loads read are read while the program waits at its main
    // window: no first open of a window reads one.
    ProgramFixture fx;
    startProgram(fx);
    const struct timespec installed[2] = {{0, UTIME_NOW}, {1700000000, 0}};
    for (const QString &name : QDir(fx.folder()).entryList({QStringLiteral("*.fil")}, QDir::Files))
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(fx.path(name)).constData(), installed, 0) == 0);
    QTest::qSleep(2100);
    for (const frame::OpenedWindow &w : app::openedWindows()) {
        // Runs the furniture step ahead for every window the main window opens, as if the program
        // were waiting at its main window.
        frame::AheadStep step{frame::AheadStep::Furniture, {}};
        step.window = w.window;
        frame::OpenAhead::run(step);
    }
    const int parsed = questions::questionFilesParsed();
    const int kept = files::keptReadingsParsed();
    // Both counts must be positive, so the step really read question files and kept readings.
    // Opening the windows afterwards must add to neither count and must not fail to load.
    QVERIFY(parsed > 0);
    QVERIFY(kept > 0);
    for (const char *item : {"mAG", "mAGTTT", "mSS", "mSBM", "mSDA", "mSDR", "mCHA", "mCHR", "mCHM", "mTG", "mTH", "mAW"}) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        QVERIFY2(Z.ActivityMode != zelm::LoadFailed, item);
        QVERIFY2(questions::questionFilesParsed() == parsed, item);
        QVERIFY2(files::keptReadingsParsed() == kept, item);
        w->ExitActivityWindow();
    }
}

void FrameTest::designedFontsPreparedAhead()
{
    // The fonts made ready before first opens are the ones the windows are designed with: every
    // font a window scales with its size is among them (one missing loads at that window's first
    // open), in its face, size and weight.
    ProgramFixture fx;
    startProgram(fx);
    // The application's own font face is compared as an empty family, the form the prepared fonts
    // use for it.
    const QString ownFace = QApplication::font().family();
    const QList<frame::DesignedFont> &ahead = frame::designedFonts();
    QStringList missing;
    for (const char *item : {"mAP", "mABM", "mAA", "mAW", "mCHM", "mCHA", "mSS", "mSDA", "mTG", "mTH", "mAC", "mAG",
                             "mAGTTT", "mAH", "mAG1", "mAG2", "mTDate"}) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        for (const controls::ElasticResize::DesignFont &f : w->elastic.designFonts()) {
            const QString family = f.family == ownFace ? QString() : f.family;
            // Matched on family, weight, style hint and a fuzzy point size. Each font that matches
            // none is listed once.
            const bool prepared = std::any_of(ahead.cbegin(), ahead.cend(), [&](const frame::DesignedFont &d) {
                return d.family == family && d.bold == f.bold && d.styleHint == f.styleHint && qFuzzyCompare(d.points, f.points);
            });
            const QString font = QStringLiteral("%1 %2%3 (hint %4)").arg(family).arg(f.points).arg(f.bold ? QStringLiteral(" bold") : QString()).arg(int(f.styleHint));
            if (!prepared && !missing.contains(font))
                missing << font;
        }
        w->unload();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// What a window's furniture shows, as the user meets it: the menus, the side and right toolbars
// and the status bar, their places and their pixels.
QStringList furnitureState(frame::ActivityWindow *w)
{
    // Menus, the side and right toolbars, and the status bar, followed by per-button picture
    // hashes and the pixels of each part.
    QStringList state = menuState(qobject_cast<QMenuBar *>(w->menuWidget()));
    state << toolbarState(w->Toolbar2) << toolbarState(w->Toolbar3) << statusState(w->StatusBar1);
    // A picture's key is the run's own; what it shows is compared instead.
    state.replaceInStrings(QRegularExpression(QStringLiteral("picture \\d+")), QStringLiteral("picture"));
    for (controls::Toolbar *bar : {w->Toolbar2.data(), w->Toolbar3.data()})
        for (int i = 1; i <= bar->buttonCount(); ++i) {
            const QImage picture = bar->buttonAction(i)->icon().pixmap(bar->iconSize()).toImage();
            state << QStringLiteral("%1 %2: picture %3").arg(bar->objectName()).arg(i).arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
        }
    // Grabs each part, the top toolbar included, and records its geometry with a hash of its
    // pixels.
    for (QWidget *part : QList<QWidget *>{w->menuWidget(), w->Toolbar1, w->Toolbar2, w->Toolbar3, w->StatusBar1}) {
        const QImage pixels = part->grab().toImage();
        const QRect at = part->geometry();
        state << QStringLiteral("%1 at %2,%3 %4x%5, pixels %6")
                     .arg(part->objectName())
                     .arg(at.x())
                     .arg(at.y())
                     .arg(at.width())
                     .arg(at.height())
                     .arg(qHashBits(pixels.constBits(), size_t(pixels.sizeInBytes())));
    }
    return state;
}

void FrameTest::furnitureBuiltAheadAsAtLoad()
{
    // The furniture built while the program waits at its main window is what the window's first
    // load would have built: every window opens with the same menus, toolbars and status bar, to
    // the pixel, and its menu and side toolbar commands reach it.
    QHash<QString, QStringList> atLoad;
    {
        // A separate fixture records each window's furniture as its own load built it. This
        // fixture is gone before the ahead-built run starts.
        ProgramFixture fx;
        startProgramWithPictures(fx);
        for (const auto &[window, item] : OpeningItems) {
            frame::ActivityWindow *w = open(item);
            QVERIFY2(w, item);
            atLoad.insert(QString::fromLatin1(item), furnitureState(w));
            w->ExitActivityWindow();
        }
    }
    ProgramFixture fx;
    startProgramWithPictures(fx);
    QList<frame::WindowReference> windows;
    for (const frame::OpenedWindow &w : app::openedWindows())
        windows << w.window;
    QCOMPARE(windows.size(), OpeningItems.size());
    for (frame::WindowReference window : windows) {
        frame::AheadStep step{frame::AheadStep::Furniture, {}};
        step.window = window;
        // Builds the furniture for one window without loading or showing it. The window does get a
        // menu widget.
        frame::OpenAhead::run(step);
        // Built, out of sight: the window is neither loaded nor shown.
        QVERIFY(!window().isLoaded());
        QVERIFY(!window().isVisible());
        QVERIFY(window().menuWidget());
    }
    // One top toolbar is made ahead, for all the windows: each open takes it from the last.
    QList<controls::Toolbar *> topToolbars;
    // After every window's step, only one window holds a top toolbar. The same toolbar object must
    // then appear in each opened window in turn.
    for (frame::WindowReference window : windows)
        if (auto *w = qobject_cast<frame::ActivityWindow *>(&window()); w && w->Toolbar1)
            topToolbars << w->Toolbar1;
    QCOMPARE(topToolbars.size(), 1);
    const QPointer<controls::Toolbar> top = topToolbars.constFirst();
    for (const auto &[window, item] : OpeningItems) {
        frame::ActivityWindow *w = open(item);
        QVERIFY2(w, item);
        QCOMPARE(w->Toolbar1, top);
        const QPointer<QWidget> menuBar = w->menuWidget();
        const QPointer<controls::Toolbar> side = w->Toolbar2;
        QCOMPARE(furnitureState(w), atLoad.value(QString::fromLatin1(item)));
        // Built ahead again while the window is open: nothing is built anew.
        w->buildFurnitureAhead();
        QCOMPARE(w->menuWidget(), menuBar.data());
        QCOMPARE(w->Toolbar2, side);
        const qsizetype helpShown = fx.services.help.calls.size();
        w->menus.action(frame::HelpMenuItem)->trigger();
        QCOMPARE(fx.services.help.calls.size(), helpShown + 1);
        // So do its side toolbar's Help button, where it has one, and its status panels.
        const QList<frame::SideButton> &buttons = w->tableRow().side;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i).menuItem == frame::HelpMenuItem) {
                const qsizetype before = fx.services.help.calls.size();
                w->Toolbar2->buttonAction(i + 1)->trigger();
                QCOMPARE(fx.services.help.calls.size(), before + 1);
            }
        // The side toolbar is hidden, then brought back by clicking status panel 3. The
        // ahead-built panels must reach this window as well.
        w->Toolbar2->hide();
        w->StatusBar1->setPanelVisible(3, true);
        w->StatusBar1->clickPanel(3);
        QVERIFY2(!w->Toolbar2->isHidden(), item);
        w->ExitActivityWindow();
        // Leaving each window brings the main window back.
        QVERIFY2(Startfrm::instance().isVisible(), item);
    }
}

// Generates main() for FrameTest. The .moc include supplies the meta-object code for the classes
// declared in this file.
QTEST_MAIN(FrameTest)
#include "frame_test.moc"
