// Pictures of the ordering window in a real X window, in each of its three lists: opened from
// the main window's menu, a round played by keyboard to ALL CORRECT, a check with mistakes, the
// report and (presidents) the gallery; left by Options > Exit, by Esc and by the side toolbar's
// Exit, and opened again. Then the new president entry, typed into and saved by keyboard.
#include "activities/arrange/new_president_dialog.h"
#include "activities/arrange/ordering_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QtTest>

class OrderingScreens : public QObject {
    Q_OBJECT
private slots:
    void lists_data();
    void lists();
    void newPresidentEntry();
};

namespace {

// A shorter settle than the usual one, for a check of many steps.
void settle() { screens::settle(15, 20); }

// A button pressed from the keyboard: Tab brings the focus to it and the space bar presses it.
void press(QAbstractButton *b)
{
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
    QCoreApplication::processEvents();
}

Form5 *openFromMenu(Startfrm &main, const QString &item)
{
    main.runMenuItem(item);
    auto *w = qobject_cast<Form5 *>(forms::Runtime::activeForm());
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    w->activateWindow();
    settle();
    return w;
}

} // namespace

void OrderingScreens::lists_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("names");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("presidents") << "mAP" << "presidents" << 15 << false;
    QTest::newRow("Book of Mormon") << "mABM" << "bookofmormon" << 15 << false;
    QTest::newRow("New Testament") << "mANT" << "newtestament" << 16 << false;
    QTest::newRow("New Testament, smaller display") << "mANT" << "newtestament" << 16 << true;
}

void OrderingScreens::lists()
{
    QFETCH(QString, item);
    QFETCH(QString, tag);
    QFETCH(int, names);
    QFETCH(bool, smaller);
    // The pictures of the smaller display are named so.
    const QString shotTag = smaller ? tag + QStringLiteral("-smaller") : tag;
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil"),
                                 QStringLiteral("*.hlp")}) > 40);
    fx.services.random.fallback = 0.37f;
    // A hall of fame with two places taken, one of them from ten minutes on.
    const QString fame = tag == QLatin1String("presidents") ? QStringLiteral("Preshof.Fil")
                         : tag == QLatin1String("bookofmormon") ? QStringLiteral("BMhof.Fil")
                                                                : QStringLiteral("NThof.Fil");
    QByteArray fameBytes = "\"03-01-2026\",1,\"RUTH\",\"100%\",\"0:58\"\r\n"
                           "\"03-02-2026\",2,\"BARTHOLO\",\"  94%\",\"12:05\"\r\n";
    for (int i = 3; i <= 10; ++i)
        fameBytes += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
    fx.writeFile(fame, fameBytes);
    if (smaller)
        QVERIFY(records::DisplayModeRecord.write(QStringLiteral("Yes")));
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();

    Form5 *w = openFromMenu(main, item);
    QVERIFY(w);
    QVERIFY(!main.isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-opened").arg(shotTag)).isEmpty());

    // A round by keyboard: Esc takes the intro picture away, then Start, the slot buttons and Check
    // are each reached with the focus and pressed with the space bar.
    QTest::keyClick(w->Command2, Qt::Key_Escape);
    settle();
    QVERIFY(w->Panel3D22->isHidden());
    press(w->Command2);
    QCOMPARE(w->ListSize(), names);
    press(w->Command3D1[w->round.originInHand()]);
    press(w->Command3D1[w->round.originInHand()]);
    press(w->Command3D1[w->round.originInHand()]);
    settle();
    QCOMPARE(w->Panel3D14->caption(), QStringLiteral("3"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-round").arg(shotTag)).isEmpty());
    for (int guard = 0; guard < 40 && !w->round.nameInHand().isEmpty(); ++guard)
        press(w->Command3D1[w->round.originInHand()]);
    press(w->Command4);
    settle();
    QVERIFY(w->Panel3D3->caption().startsWith(QStringLiteral("ALL CORRECT")));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-allcorrect").arg(shotTag)).isEmpty());

    if (tag == QLatin1String("presidents")) {
        QVERIFY(!w->Command7->isHidden());
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        settle();
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-presidents-gallery")).isEmpty());
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        settle();
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-presidents-gallery-last")).isEmpty());
        QTest::keyClick(w->Command6, Qt::Key_Escape);
        settle();
        QVERIFY(w->Panel3D24->isVisible()); // back to the picture area

        // The first president's picture, his term and birth year in the band under it.
        bool band = false;
        forms::Runtime::setModalHook([&band](forms::Form *f) {
            if (f->objectName() != QLatin1String("Form29"))
                return;
            QVERIFY(QTest::qWaitForWindowExposed(f));
            settle();
            band = !ProgramFixture::saveScreen(QStringLiteral("ordering-presidents-picture-band")).isEmpty();
            f->unload();
        });
        w->ShowPresidentPicture(0);
        forms::Runtime::setModalHook(nullptr);
        settle();
        QVERIFY(band);
        QCOMPARE(Z.PicturePanelText, QStringLiteral("1830 - 1844   Born:  1805"));
    }

    // The report, opened by keyboard and closed by Esc.
    press(w->Command1);
    settle();
    QVERIFY(w->Panel3D17->isVisible());
    QCOMPARE(w->Grid1->textMatrix(1, 4), QStringLiteral("Timer Not Used"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-report").arg(shotTag)).isEmpty());
    press(w->Command8);
    settle();
    QCOMPARE(w->Panel3D17->caption(), QStringLiteral("Hall of Fame (Top 10)"));
    QVERIFY(w->Command9->isVisible());
    QCOMPARE(w->Grid1->textMatrix(2, 4), QStringLiteral("12:05"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-halloffame").arg(shotTag)).isEmpty());
    press(w->Command8);
    settle();
    QVERIFY(w->Command9->isHidden());
    QTest::keyClick(w->Command5, Qt::Key_Escape);
    settle();
    QVERIFY(w->Panel3D17->isHidden());

    // A check with mistakes, waiting for Continue.
    press(w->Command2);
    const int own = w->round.originInHand();
    press(w->Command3D1[own == 0 ? 1 : 0]);
    press(w->Command4);
    settle();
    QVERIFY(w->Panel3D19->isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-%1-check").arg(shotTag)).isEmpty());
    press(w->Command4);
    settle();

    // Leave by Options > Exit, by Esc, by the side toolbar's Exit; the program lives on.
    w->menus.action(QStringLiteral("mOE"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());
    w = openFromMenu(main, item);
    QVERIFY(w);
    QTest::keyClick(w->Command2, Qt::Key_Escape); // the intro picture
    QTest::keyClick(w->Command2, Qt::Key_Escape); // Exit
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());
    w = openFromMenu(main, item);
    QVERIFY(w);
    QCOMPARE(w->AttemptNumber, qint16(0));
    w->Toolbar2->buttonAction(5)->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

void OrderingScreens::newPresidentEntry()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.Fil")}) > 20);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    bool shot = false;
    forms::Runtime::setModalHook([&shot](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->activateWindow();
        d->Text1[0]->setFocus();
        QTest::keyClicks(d->Text1[0], QStringLiteral("Thomas S. Monson"));
        QTest::keyClick(d->Text1[0], Qt::Key_Tab);
        QTest::keyClicks(d->Text1[1], QStringLiteral("Feb"));
        QTest::keyClick(d->Text1[1], Qt::Key_Tab);
        QTest::keyClicks(d->Text1[2], QStringLiteral("3"));
        QTest::keyClick(d->Text1[2], Qt::Key_Tab);
        QTest::keyClicks(d->Text1[3], QStringLiteral("2008"));
        QTest::keyClick(d->Text1[3], Qt::Key_Tab);
        QTest::keyClicks(d->Text1[4], QStringLiteral("80"));
        settle();
        shot = !ProgramFixture::saveScreen(QStringLiteral("new-president-entry")).isEmpty();
        QTest::keyClick(d->Text1[4], Qt::Key_Return);
    });
    main.runMenuItem(QStringLiteral("mUP"));
    forms::Runtime::setModalHook(nullptr);
    settle();
    QVERIFY(shot);
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n"));

    // Opened again it shows the record; Esc leaves without saving.
    QString month;
    forms::Runtime::setModalHook([&month](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        month = d->Text1[1]->text();
        QTest::keyClick(d->Text1[0], Qt::Key_Escape);
    });
    main.runMenuItem(QStringLiteral("mUP"));
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(month, QStringLiteral("FEB"));

    // Opened once more, from the top toolbar, and left by Options > Exit.
    bool leftByMenu = false;
    forms::Runtime::setModalHook([&leftByMenu](forms::Form *form) {
        auto *d = qobject_cast<Form27 *>(form);
        if (!d)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        d->menus.action(QStringLiteral("mOE"))->trigger();
        leftByMenu = !d->isLoaded();
    });
    main.Toolbar1->buttonAction(27)->trigger();
    forms::Runtime::setModalHook(nullptr);
    settle();
    QVERIFY(leftByMenu);
    QVERIFY(main.isVisible());
    QCOMPARE(fx.readFile(QStringLiteral("NameTxt.Fil")), QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n"));

    // The presidents now have a sixteenth, and his picture opens the list.
    Form5 *w = openFromMenu(main, QStringLiteral("mAP"));
    QVERIFY(w);
    QCOMPARE(w->IntroPictureStem, QStringLiteral("tsm1"));
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("ordering-presidents-sixteenth")).isEmpty());
    w->Command2->click();
    QCOMPARE(w->ListSize(), 16);
    w->runCommand(QStringLiteral("mOE"));
    settle();
    QVERIFY(main.isVisible());
}

QTEST_MAIN(OrderingScreens)
#include "ordering_screens.moc"
