// The main window's start-up: settings read at load, the splash, the two states, the request
// dispatch and the welcome sound.
#include "app/activity_index.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/splash.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"

#include <QLabel>
#include <QtTest>

namespace {
// Builds one text record as a length byte, a zero byte, then the bytes themselves; text("Yes")
// gives the five bytes 3, 0, Y, e, s, and text("") gives just 0, 0.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

// Names of the launchers run, in call order; it is shared by the whole run, so requestDispatch
// clears it before the step it checks.
QStringList launched;
void recordLaunch(const char *name) { launched << QString::fromLatin1(name); }

// Shows the one main window and returns it; each test writes its settings files into the fixture
// first, so the load that showing starts reads them.
Startfrm &start()
{
    Startfrm::instance().showForm();
    return Startfrm::instance();
}
} // namespace

// QtTest runs these slots in the order they are declared, and each slot with a matching _data slot
// runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests and maps each activity menu item to a launcher that only records
    // its name.
    void initTestCase();
    void firstStart();
    void displayModeRecord_data();
    void displayModeRecord();
    void smallScreenFallsBackToFullScreen();
    void topToolbarRecord_data();
    void topToolbarRecord();
    void backgroundRecord_data();
    void backgroundRecord();
    void unreadableBackgroundFile();
    void welcomeSound();
    void welcomeSoundArmedWhileOff();
    void requestDispatch_data();
    void requestDispatch();
    void activityOpenedWhileComingBackKeepsItsMode();
    void resizeSwitchesDisplayMode();
    void titleBarCloseAsksNothing();
};

void MainWindowTest::initTestCase()
{
    // Every launching handler records its name, so that a dispatch can be seen.
    Startfrm::setLauncher(QStringLiteral("mAA"), [] { recordLaunch("mAA"); });
    Startfrm::setLauncher(QStringLiteral("mABM"), [] { recordLaunch("mABM"); });
    Startfrm::setLauncher(QStringLiteral("mANT"), [] { recordLaunch("mANT"); });
    Startfrm::setLauncher(QStringLiteral("mAC"), [] { recordLaunch("mAC"); });
    Startfrm::setLauncher(QStringLiteral("mAG1"), [] { recordLaunch("mAG1"); });
    Startfrm::setLauncher(QStringLiteral("mAG2"), [] { recordLaunch("mAG2"); });
    Startfrm::setLauncher(QStringLiteral("mAG"), [] { recordLaunch("mAG"); });
    Startfrm::setLauncher(QStringLiteral("mAH"), [] { recordLaunch("mAH"); });
    Startfrm::setLauncher(QStringLiteral("mAGTTT"), [] { recordLaunch("mAGTTT"); });
    Startfrm::setLauncher(QStringLiteral("mAP"), [] { recordLaunch("mAP"); });
    Startfrm::setLauncher(QStringLiteral("mAW"), [] { recordLaunch("mAW"); });
    Startfrm::setLauncher(QStringLiteral("mCHA"), [] { recordLaunch("mCHA"); });
    Startfrm::setLauncher(QStringLiteral("mCHR"), [] { recordLaunch("mCHR"); });
    Startfrm::setLauncher(QStringLiteral("mCHM"), [] { recordLaunch("mCHM"); });
    Startfrm::setLauncher(QStringLiteral("mTG"), [] { recordLaunch("mTG"); });
    Startfrm::setLauncher(QStringLiteral("mTH"), [] { recordLaunch("mTH"); });
    Startfrm::setLauncher(QStringLiteral("mSS"), [] { recordLaunch("mSS"); });
    Startfrm::setLauncher(QStringLiteral("mSBM"), [] { recordLaunch("mSBM"); });
    Startfrm::setLauncher(QStringLiteral("mSNT"), [] { recordLaunch("mSNT"); });
    Startfrm::setLauncher(QStringLiteral("mSOT"), [] { recordLaunch("mSOT"); });
    Startfrm::setLauncher(QStringLiteral("mSDC"), [] { recordLaunch("mSDC"); });
    Startfrm::setLauncher(QStringLiteral("mSDA"), [] { recordLaunch("mSDA"); });
    Startfrm::setLauncher(QStringLiteral("mSDR"), [] { recordLaunch("mSDR"); });
    Startfrm::setLauncher(QStringLiteral("mTDate"), [] { recordLaunch("mTDate"); });
}

// With no settings files present, the window loads with its defaults: maximised, display mode 0,
// background 0xFF0000 and all three toolbars shown.
void MainWindowTest::firstStart()
{
    ProgramFixture fx;
    Startfrm &w = start();
    QCOMPARE(w.formWindowState(), forms::WindowState::Maximized);
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(w.backColor(), rt::ColorNum(0xFF0000));
    QCOMPARE(Z.BackgroundSetting.toInt(), 0xFF0000);
    QVERIFY(!w.Toolbar1->isHidden());
    QVERIFY(!w.Toolbar2->isHidden());
    QVERIFY(!w.Toolbar3->isHidden());
    QCOMPARE(w.Toolbar2->align(), controls::Align::Left);
    QCOMPARE(w.Toolbar3->align(), controls::Align::Right);
    // The splash: two two-second waits, once.
    QCOMPARE(fx.services.waits.calls, (QList<int>{2, 2}));
    QVERIFY(!Splash1::instance().isLoaded());
    QCOMPARE(Z.SplashShown, qint16(99));
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
    QVERIFY(!w.StatusBar1->panelVisible(2));
    QVERIFY(!w.StatusBar1->panelVisible(3));
    QCOMPARE(w.caption(), QStringLiteral("Zelm Activities For Windows"));
    QVERIFY(!w.Toolbar1->buttonEnabled(1));
    QVERIFY(w.Toolbar1->buttonEnabled(2));
    QCOMPARE(w.Toolbar1->buttonCount(), 31);
    QCOMPARE(w.Toolbar1->buttonToolTip(22), QStringLiteral("D. && C./Pearl Of Great Price"));
    QCOMPARE(w.Toolbar2->buttonToolTip(4), QStringLiteral("Remove/Restore Top Toolbar"));
    // No welcome-sound record exists here, so the load plays nothing.
    QVERIFY(fx.services.sound.events.isEmpty());
    // In the main-menu state every activity menu is visible; with the top toolbar shown, mORB is
    // visible while mORD and mORside stay hidden, the reverse of topToolbarRecord's removed case.
    for (const QString &menu : Startfrm::ActivityMenus)
        QVERIFY2(w.menus.isVisible(menu), qPrintable(menu));
    QVERIFY(w.menus.isVisible(QStringLiteral("mORB")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mORD")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mORside")));
    QCOMPARE(Z.PicturesOff, qint16(99));
    // The load creates each settings file it looks for, and leaves each one empty.
    for (const char *name : {"GColor3.Fil", "HINV3.Fil", "GColor1.Fil", "QNV2.BMP"}) {
        QVERIFY2(fx.exists(QString::fromLatin1(name)), name);
        QCOMPARE(fx.readFile(QString::fromLatin1(name)).size(), 0);
    }
    // A second show of the same window shows no second splash.
    w.hideForm();
    w.showForm();
    QCOMPARE(fx.services.waits.calls.size(), 2);
}

// Only a record starting with "Yes", in that exact case, selects the smaller window (mode 9);
// "Yes, smaller" counts as a prefix match, "yes" does not, and an empty row writes no file at all.
void MainWindowTest::displayModeRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("mode");
    QTest::newRow("Yes") << text("Yes") << 9;
    QTest::newRow("Yes and more") << text("Yes, smaller") << 9;
    QTest::newRow("yes") << text("yes") << 0;
    QTest::newRow("No") << text("No") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void MainWindowTest::displayModeRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(int, mode);
    ProgramFixture fx;
    // 1280 x 1024 pixels is 19200 x 15360 twips at 15 twips per pixel, which leaves room for the
    // 12000 x 9000 twip window.
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    if (!record.isEmpty())
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, record}}));
    Startfrm &w = start();
    QCOMPARE(int(Z.DisplayMode), mode);
    if (mode == 9) {
        QCOMPARE(w.formWindowState(), forms::WindowState::Normal);
        QCOMPARE(w.twipsWidth(), 12000.0);
        QCOMPARE(w.twipsHeight(), 9000.0);
        // The smaller window is centred on the screen: 1280 * 15 / 2 = 9600, minus half of 12000
        // gives a left of 3600 twips; likewise 7680 - 4500 gives a top of 3180.
        QCOMPARE(w.twipsLeft(), 1280 * 15 / 2 - 6000.0);
        QCOMPARE(w.twipsTop(), 1024 * 15 / 2 - 4500.0);
        QCOMPARE(Z.MainWindowWidth, 12000.0f);
    } else {
        QCOMPARE(w.formWindowState(), forms::WindowState::Maximized);
    }
    // A screen large enough for the smaller window raises no message.
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void MainWindowTest::smallScreenFallsBackToFullScreen()
{
    ProgramFixture fx;
    // At 9600 x 7200 twips the screen is narrower and shorter than the 12000 x 9000 window, so the
    // choice cannot be kept.
    forms::Runtime::setScreenSizeOverride(QSize(640, 480)); // 9600 x 7200 twips
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, text("Yes")}}));
    Startfrm &w = start();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall &m = fx.services.dialogs.messages.first();
    QCOMPARE(m.title, QStringLiteral("Program Display Option"));
    QCOMPARE(m.icon(), int(svc::Information));
    QCOMPARE(m.text, Startfrm::SmallScreenText);
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(w.formWindowState(), forms::WindowState::Maximized);
    // Besides falling back to mode 0 for this run, the load writes "No" back into the stored
    // display choice.
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
    QCOMPARE(fx.services.waits.calls, (QList<int>{2, 2})); // the splash exactly once
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
}

// Unlike the display-mode record, "OFF" must match in full and in case; trailing blanks are
// ignored, but "off" and "OFFICE" leave the toolbar in place.
void MainWindowTest::topToolbarRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<bool>("removed");
    QTest::newRow("OFF") << text("OFF") << true;
    QTest::newRow("OFF with blanks") << text("OFF   ") << true;
    QTest::newRow("off") << text("off") << false;
    QTest::newRow("OFFICE") << text("OFFICE") << false;
    QTest::newRow("empty text") << text("") << false;
}

void MainWindowTest::topToolbarRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(bool, removed);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("GColor1.Fil"), recordBytes(20, {{85, record}}));
    Startfrm &w = start();
    // Removing the top toolbar sets state 99, hides Toolbar1, shows status panel 2 and menu mORD,
    // and hides mORB and mORC; keeping it reverses each of these.
    QCOMPARE(Z.TopToolbarState, qint16(removed ? 99 : 0));
    QCOMPARE(w.Toolbar1->isHidden(), removed);
    QCOMPARE(w.StatusBar1->panelVisible(2), removed);
    QCOMPARE(w.menus.isVisible(QStringLiteral("mORD")), removed);
    QCOMPARE(w.menus.isVisible(QStringLiteral("mORB")), !removed);
    QCOMPARE(w.menus.isVisible(QStringLiteral("mORC")), !removed);
}

// Each record begins with a two-byte tag. Tag 0 carries no value and keeps 0xFF0000. Tag 3 carries
// four bytes read low byte first, so FF 00 00 00 gives 0xFF. Tag 8 carries a two-byte length
// followed by that much text.
void MainWindowTest::backgroundRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("color");
    // "Def", exactly as cased and with any trailing blanks, becomes this system colour number. Any
    // other text is kept as a string, and the window is still painted in the button-face colour.
    const QVariant buttonFace = QVariant(int(rt::SysButtonFace));
    QTest::newRow("tag 0") << QByteArray("\x00\x00", 2) << QVariant(0xFF0000) << 0xFF0000;
    QTest::newRow("a colour") << QByteArray("\x03\x00\xFF\x00\x00\x00", 6) << QVariant(0xFF) << 0xFF;
    QTest::newRow("Def") << QByteArray("\x08\x00\x03\x00" "Def", 7) << buttonFace << int(rt::SysButtonFace);
    QTest::newRow("Def with blanks") << QByteArray("\x08\x00\x05\x00" "Def  ", 9) << buttonFace << int(rt::SysButtonFace);
    QTest::newRow("def") << QByteArray("\x08\x00\x03\x00" "def", 7) << QVariant(QStringLiteral("def"))
                         << int(rt::SysButtonFace);
    QTest::newRow("wallpaper") << QByteArray("\x08\x00\x06\x00" "WPSky1", 10) << QVariant(QStringLiteral("WPSky1"))
                               << int(rt::SysButtonFace);
}

void MainWindowTest::backgroundRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(QVariant, setting);
    QFETCH(int, color);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("HINV3.Fil"), recordBytes(10, {{3, record}}));
    // The top-toolbar record is still read after a background that is not a number.
    fx.writeFile(QStringLiteral("GColor1.Fil"), recordBytes(20, {{85, text("OFF")}}));
    Startfrm &w = start();
    // The setting is either a string or a number depending on the row, so it is compared in the
    // matching form.
    if (setting.typeId() == QMetaType::QString)
        QCOMPARE(Z.BackgroundSetting.toString(), setting.toString());
    else
        QCOMPARE(Z.BackgroundSetting.toInt(), setting.toInt());
    QCOMPARE(int(w.backColor()), color);
    QCOMPARE(Z.TopToolbarState, qint16(99));
    // Two waits means the splash still ran only once.
    QCOMPARE(fx.services.waits.calls.size(), 2);
}

void MainWindowTest::unreadableBackgroundFile()
{
    // A settings name that is a folder cannot be opened: the background stays empty and the
    // window is painted black in the main-menu state, the top toolbar stays shown.
    ProgramFixture fx;
    // A folder with the settings file's name makes opening that file fail.
    QDir(fx.folder()).mkdir(QStringLiteral("HINV3.Fil"));
    fx.writeFile(QStringLiteral("GColor1.Fil"), recordBytes(20, {{85, text("OFF")}}));
    Startfrm &w = start();
    // An unset value and a zero value are both accepted as an empty background.
    QVERIFY(!Z.BackgroundSetting.isValid() || Z.BackgroundSetting.toInt() == 0);
    QCOMPARE(int(w.backColor()), 0);
    Q_UNUSED(w);
}

void MainWindowTest::welcomeSound()
{
    ProgramFixture fx;
    // A "Yes" in the sound record turns on the greeting on the first activation after a load.
    fx.writeFile(QStringLiteral("QNV2.BMP"), recordBytes(20, {{6, text("Yes")}}));
    // The scripted random value fixes which greeting file is picked; with 0.25 it is Start3.wa1.
    fx.services.random.script = {0.25f};
    Startfrm &w = start();
    QCOMPARE(fx.services.sound.played, QStringList{QStringLiteral("Start3.wa1")});
    // Later activations greet no more.
    w.raiseActivate();
    w.raiseActivate();
    QCOMPARE(fx.services.sound.played.size(), 1);
    // A display-mode switch runs the load again and arms the greeting once more.
    w.mOPS_Click();
    w.raiseActivate();
    QCOMPARE(fx.services.sound.played.size(), 2);
    QCOMPARE(fx.services.waits.calls.size(), 2); // still one splash
}

void MainWindowTest::welcomeSoundArmedWhileOff()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("QNV2.BMP"), recordBytes(20, {{6, text("No")}}));
    Startfrm &w = start();
    QVERIFY(fx.services.sound.played.isEmpty());
    // With the greeting off the marker stays at -556; turning the sound on and activating plays
    // once and resets the marker to 0.
    QCOMPARE(w.LoadMarker, qint16(-556));
    Z.WelcomeExitSounds = QStringLiteral("Yes"); // switched on in the sound settings
    w.raiseActivate();
    QCOMPARE(fx.services.sound.played.size(), 1);
    QCOMPARE(w.LoadMarker, qint16(0));
}

// Rows 2 to 25 each name an activity with a launcher. The other rows, 0, 1, 26 to 31, -1 and the
// two qint16 limits, must launch nothing.
void MainWindowTest::requestDispatch_data()
{
    QTest::addColumn<int>("request");
    for (int r : {0, 1, 26, 27, 28, 31, -1, -32768, 32767})
        QTest::addRow("%d", r) << r;
    for (int r = 2; r <= 25; ++r)
        QTest::addRow("%d", r) << r;
}

void MainWindowTest::requestDispatch()
{
    QFETCH(int, request);
    ProgramFixture fx;
    Startfrm &w = start();
    // Cleared after the load so that only launches caused by the activation below are counted.
    launched.clear();
    Z.RequestedActivity = qint16(request);
    // A leftover mode of 5 is kept when a valid request launches, and reset to 0 when the request
    // is ignored.
    Z.ActivityMode = 5;
    w.raiseActivate();
    // The row is only looked at for requests 2 to 25.
    const app::ActivityRow *row = app::activityRow(request);
    if (request >= 2 && request <= 25) {
        QCOMPARE(launched, QStringList{QString::fromLatin1(row->menuItem)});
        QCOMPARE(w.caption(), QString::fromLatin1(row->loadingCaption));
        QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Loading"));
        // Rows marked clearedFirst reset the request to 0 before launching; the other rows leave
        // the request number in place.
        QCOMPARE(int(Z.RequestedActivity), row->clearedFirst ? 0 : request);
        for (const QString &menu : Startfrm::ActivityMenus)
            QVERIFY(!w.menus.isVisible(menu));
        QVERIFY(w.menus.isVisible(QStringLiteral("mO")));
        // Toolbar2's buttons 5 to 8 stay hidden while an activity loads.
        for (int i = 5; i <= 8; ++i)
            QVERIFY(!w.Toolbar2->buttonAction(i)->isVisible());
        QCOMPARE(Z.ActivityMode, qint16(5));
    } else {
        QVERIFY(launched.isEmpty());
        QCOMPARE(Z.RequestedActivity, qint16(0));
        QCOMPARE(w.caption(), Startfrm::MainCaption);
        QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Main Menu"));
        QCOMPARE(Z.ActivityMode, qint16(0));
    }
}

void MainWindowTest::activityOpenedWhileComingBackKeepsItsMode()
{
    // The main window comes back in the main menu's state, letting events in as it lays itself out:
    // an activity opened meanwhile by its menu keys sets its mode, and keeps it.
    ProgramFixture fx;
    Startfrm &w = start();
    Z.ActivityMode = 5; // left by the activity that closed
    Z.IntroPictureInset = 3;
    // A zero-delay timer fires only when events are processed, so it runs while raiseActivate lets
    // events in during layout, standing in for an activity opened from its menu keys.
    QTimer::singleShot(0, [] {
        Z.ActivityMode = 1;
        Z.IntroPictureInset = 2;
    });
    w.raiseActivate();
    QCOMPARE(Z.ActivityMode, qint16(1));
    QCOMPARE(Z.IntroPictureInset, qint16(2));
    // With nothing opened meanwhile, the main menu's state has no activity.
    w.raiseActivate();
    QCOMPARE(Z.ActivityMode, qint16(0));
}

// A change of window state stores the display choice: Normal gives mode 9 and "Yes", Maximised
// gives mode 0 and "No", and Minimised leaves mode 0 and "No".
void MainWindowTest::resizeSwitchesDisplayMode()
{
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    Startfrm &w = start();
    w.setFormWindowState(forms::WindowState::Normal);
    // The state change is handled through the event loop, so events are processed before the mode
    // is checked.
    QCoreApplication::processEvents();
    QCOMPARE(Z.DisplayMode, qint16(9));
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("Yes"));
    // The smaller window keeps its size, yet the window manager may maximise it, which only a
    // window it may make larger is offered.
    QCOMPARE(w.minimumSize(), w.size());
    QVERIFY(w.maximumWidth() > w.width() && w.maximumHeight() > w.height());
    w.setFormWindowState(forms::WindowState::Maximized);
    QCoreApplication::processEvents();
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
    // Minimising is not treated as choosing the smaller window.
    w.setFormWindowState(forms::WindowState::Minimized);
    QCoreApplication::processEvents();
    QCOMPARE(Z.DisplayMode, qint16(0));
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
}

// Closing by the title bar unloads the window without a sound or a question, even with the
// greeting turned on.
void MainWindowTest::titleBarCloseAsksNothing()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("QNV2.BMP"), recordBytes(20, {{6, text("Yes")}}));
    Startfrm &w = start();
    // The load's own sound events are dropped so that only those caused by closing are checked.
    fx.services.sound.events.clear();
    w.close();
    QVERIFY(!w.isLoaded());
    QVERIFY(fx.services.sound.events.isEmpty());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
