// Key routing: which controls take keys, access keys, the menu bar's titles and the keyboard in
// it, Enter and Esc, and key preview.
#include "tests/platform/form_probes.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

class KeyRoutingTest : public QObject {
    Q_OBJECT
private slots:
    void init() { events.clear(); }
    void keyPreviewAndDefaultButtons();
    void oneKeyOneHandlingAcrossNestedKeys();
    void enterPressesTheFocusedButton();
    void coveredControlsTakeNoKeys_data();
    void coveredControlsTakeNoKeys();
    void frameAccessKeyFocusesItsChoice();
    void menuKeysWinAndBelongToTheMenu();
    void keyboardInSightAfterAnAccessKey_data();
    void keyboardInSightAfterAnAccessKey();
    void menuBarShowsWhereTheKeyboardIs();
    void titleThatCannotOpenLeavesItsKey_data();
    void titleThatCannotOpenLeavesItsKey();
};

void KeyRoutingTest::keyPreviewAndDefaultButtons()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QTest::keyClick(m.edit, Qt::Key_A);
    QTest::keyClick(m.edit, Qt::Key_X);
    QCOMPARE(m.keys, (QList<int>{'a', 'x'}));
    // A key the focused button does not use travels to its parents: the window hears it once.
    m.keys.clear();
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // Later keys are new keys, even when the window itself is the first to get them.
    m.keys.clear();
    QTest::keyClick(m.ok, Qt::Key_B);
    QTest::keyClick(&m, Qt::Key_C);
    QTest::keyClick(&m, Qt::Key_D);
    QCOMPARE(m.keys, (QList<int>{'b', 'c', 'd'}));
    QCOMPARE(m.edit->text(), QStringLiteral("a")); // 'x' swallowed by the window
    events.clear();
    QTest::keyClick(m.edit, Qt::Key_Return);
    QTest::keyClick(m.edit, Qt::Key_Escape);
    QCOMPARE(events, (QStringList{"main:ok", "main:cancel"}));
    m.cancel->setEnabled(false);
    events.clear();
    QTest::keyClick(m.edit, Qt::Key_Escape);
    QVERIFY(events.isEmpty());
}

void KeyRoutingTest::oneKeyOneHandlingAcrossNestedKeys()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    // The handler answers a key with a box the user closes by a key of its own (Enter, Esc):
    // the first key, unused by the button, travels on to the button's parents and is still
    // heard once.
    QWidget box;
    box.show();
    m.onKeyPress = [&box](int ascii) {
        if (ascii == 'q') {
            QTest::keyClick(&box, Qt::Key_Return);
            QTest::keyClick(&box, Qt::Key_Escape);
        }
    };
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // The next key is a new one.
    QTest::keyClick(m.ok, Qt::Key_Q);
    QCOMPARE(m.keys, (QList<int>{'q', 'q'}));
}

void KeyRoutingTest::enterPressesTheFocusedButton()
{
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    events.clear();
    // The focused command button is pressed, the default button only from another control.
    m.cancel->setFocus();
    QTest::keyClick(m.cancel, Qt::Key_Return);
    m.ok->setFocus();
    QTest::keyClick(m.ok, Qt::Key_Enter);
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_Return);
    QCOMPARE(events, (QStringList{"main:cancel", "main:ok", "main:ok"}));
    // A disabled button is not pressed, focused or default.
    events.clear();
    m.cancel->setEnabled(false);
    QTest::keyClick(m.cancel, Qt::Key_Return);
    m.ok->setEnabled(false);
    QTest::keyClick(m.edit, Qt::Key_Return);
    QVERIFY(events.isEmpty());
}

void KeyRoutingTest::coveredControlsTakeNoKeys_data()
{
    QTest::addColumn<QString>("over");
    // What Alt+N, Alt+R and then Enter (at the text box) press. An access key two controls that
    // take keys share presses neither: the focus goes to the first of them.
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QString>("focusAfterAltR");
    const QStringList nextTwice{"cover:&Next", "cover:&Next"};
    const QStringList nextReportNext{"cover:&Next", "cover:Perf&Rp", "cover:&Next"};
    QTest::newRow("nothing over them") << "" << nextTwice << "Wo&rd";
    QTest::newRow("a panel over their panel") << "panel" << QStringList{"cover:Perf&Rp"} << "";
    QTest::newRow("a panel over part of theirs, not their captions") << "part" << nextTwice << "Wo&rd";
    QTest::newRow("a panel over their captions, not their edges") << "captions" << QStringList{"cover:Perf&Rp"} << "";
    QTest::newRow("a panel over the top of one's caption") << "captions' top" << QStringList{} << "Wo&rd";
    QTest::newRow("a panel over the left of their captions") << "captions' left" << QStringList{"cover:Perf&Rp"} << "";
    QTest::newRow("a drawing over their panel") << "drawing" << nextTwice << "Wo&rd";
    QTest::newRow("a button over one of them") << "button" << nextReportNext << "";
    QTest::newRow("one of them hidden") << "hidden" << nextReportNext << "";
}

void KeyRoutingTest::coveredControlsTakeNoKeys()
{
    // A control that a shown panel wholly covers, or that is hidden, takes no access key and is
    // not pressed by Enter; the controls that share its key with it take it as if it were not there.
    // Esc is the cancel button's wherever it lies.
    QFETCH(QString, over);
    QFETCH(QStringList, pressed);
    QFETCH(QString, focusAfterAltR);
    ProgramFixture fx;
    CoverProbe &m = CoverProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    if (over == QLatin1String("panel") || over == QLatin1String("drawing")) {
        m.panel->show();
        m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, over == QLatin1String("drawing"));
    } else if (over == QLatin1String("part")) {
        m.panel->setGeometry(0, 70, 30, 100);
        m.panel->show();
    } else if (over == QLatin1String("captions' top")) {
        // As the report stands over "View Presidents": the bottom of each caption shows below it.
        m.panel->setGeometry(0, 60, 215, m.next->mapTo(m.centralWidget(), m.next->rect().center()).y() - 60);
        m.panel->show();
    } else if (over == QLatin1String("captions' left")) {
        m.panel->setGeometry(0, 70, 60, 100);
        m.panel->show();
    } else if (over == QLatin1String("captions")) {
        m.panel->setGeometry(35, 85, 150, 70);
        m.panel->show();
    } else if (over == QLatin1String("button")) {
        m.viewErrors->show();
    } else if (over == QLatin1String("hidden")) {
        m.word->hide();
    }
    m.edit->setFocus();
    events.clear();
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        // A button pressed by its access key shows itself down a moment and is clicked as it
        // comes up.
        const QList<QPushButton *> buttons = m.findChildren<QPushButton *>();
        QTRY_VERIFY(std::none_of(buttons.cbegin(), buttons.cend(), [](const QPushButton *b) { return b->isDown(); }));
    };
    press(Qt::Key_N, Qt::AltModifier);
    press(Qt::Key_R, Qt::AltModifier);
    auto *focus = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QCOMPARE(focus ? focus->text() : QString(), focusAfterAltR);
    // An access key, taken or passed over, is heard by none of the window's key handlers.
    QVERIFY(!m.pressesHeard.contains(Qt::Key_N) && !m.pressesHeard.contains(Qt::Key_R));
    QVERIFY(!m.keys.contains('n') && !m.keys.contains('r'));
    m.edit->setFocus();
    press(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(events, pressed);
    // Esc presses the cancel button wherever it lies, a shown panel over its caption too; hidden,
    // it is not pressed.
    events.clear();
    const QRect panelWas = m.panel->geometry();
    const bool panelShown = m.panel->isVisible();
    const bool drawing = m.panel->testAttribute(Qt::WA_TransparentForMouseEvents);
    m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m.panel->setGeometry(m.cancel->geometry().adjusted(8, 4, -8, -4));
    m.panel->show();
    m.edit->setFocus();
    press(Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(events, QStringList{"cover:cancel"});
    m.cancel->hide();
    press(Qt::Key_Escape, Qt::NoModifier);
    QCOMPARE(events, QStringList{"cover:cancel"});
    m.cancel->show();
    m.panel->setGeometry(panelWas);
    m.panel->setVisible(panelShown);
    m.panel->setAttribute(Qt::WA_TransparentForMouseEvents, drawing);
    // Once nothing lies over them, the column's buttons take their keys again.
    m.panel->hide();
    m.viewErrors->hide();
    m.word->show();
    events.clear();
    press(Qt::Key_N, Qt::AltModifier);
    QCOMPARE(events, QStringList{"cover:&Next"});
    m.unload();
}

void KeyRoutingTest::frameAccessKeyFocusesItsChoice()
{
    // A frame's access key gives the focus to its chosen option; covered, the frame takes none.
    ProgramFixture fx;
    CoverProbe &m = CoverProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.playerOptions[1].data()));
    m.edit->setFocus();
    m.panel->show();
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.edit.data()));
    m.unload();
}

void KeyRoutingTest::menuKeysWinAndBelongToTheMenu()
{
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.setKeyPreview(true);
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    events.clear();
    // Alt+O is the Options title's and the Open button's: the menu wins, the button is neither
    // pressed nor given the focus, and the window's key preview hears nothing of it.
    QTest::keyClick(m.edit, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(m.options.data()));
    QVERIFY(events.isEmpty());
    QVERIFY(m.focusWidget() != m.open.data());
    QVERIFY(m.keys.isEmpty());
    // A key the open menu has no use for is the menu's all the same, not the window's.
    QTest::keyClick(m.options, Qt::Key_Q);
    QTest::keyClick(m.options, Qt::Key_Return);
    QVERIFY(m.keys.isEmpty());
    QVERIFY2(!events.contains(QStringLiteral("menu:ok")), "Enter in the menu presses no button of the window");
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Closed, the window hears its keys again.
    m.edit->setFocus();
    QTest::keyClick(m.edit, Qt::Key_Q);
    QCOMPARE(m.keys, QList<int>{'q'});
    // A button's own access key still presses it when no menu title has its letter.
    m.open->setText(QStringLiteral("O&pen"));
    QTest::keyClick(m.edit, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(events, QStringList{"menu:open"}); // an access key presses the button as a click does, a moment later
    m.unload();
}

namespace {
// Alt and a key as a quick hand types them: Alt is let go before the key.
void altKeyLettingAltGoFirst(Qt::Key key)
{
    QTest::keyPress(QApplication::focusWidget(), key, Qt::AltModifier);
    for (const Qt::Key up : {Qt::Key_Alt, key}) {
        QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QKeyEvent release(QEvent::KeyRelease, up, up == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&release);
        QApplication::sendEvent(receiver, &release);
    }
}
} // namespace

void KeyRoutingTest::keyboardInSightAfterAnAccessKey_data()
{
    // What the Open button's command does to itself, and how the keys are let go.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("altFirst");
    for (const bool altFirst : {false, true}) {
        const char *order = altFirst ? ", Alt let go first" : ", the key let go first";
        QTest::newRow(qPrintable(QStringLiteral("nothing") + order)) << "" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("disables itself") + order)) << "disable" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("hides itself") + order)) << "hide" << altFirst;
        QTest::newRow(qPrintable(QStringLiteral("hides itself under a box") + order)) << "box" << altFirst;
    }
}

void KeyRoutingTest::keyboardInSightAfterAnAccessKey()
{
    // After a button pressed by its access key, Esc presses the cancel button, whatever the
    // command did to the button and whichever key the hand let go first: the menu bar does not
    // take Alt's release for Alt pressed alone, and the keyboard stays on a control the user sees.
    QFETCH(QString, command);
    QFETCH(bool, altFirst);
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.open->setText(QStringLiteral("O&pen"));
    connect(m.open, &QPushButton::clicked, &m, [&m, command] {
        if (command == QLatin1String("disable"))
            m.open->setEnabled(false);
        else if (command == QLatin1String("hide"))
            m.open->hide();
        else if (command == QLatin1String("box")) {
            // The box has the keyboard while the button goes: Qt moves the keyboard on from a
            // control it hides only in the active window.
            QDialog box(&m);
            box.setModal(true);
            QTimer::singleShot(50, &box, [&m, &box] {
                m.open->hide();
                box.accept();
            });
            box.exec();
        }
    });
    m.open->setFocus();
    events.clear();
    if (altFirst)
        altKeyLettingAltGoFirst(Qt::Key_P);
    else
        QTest::keyClick(m.open, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(events, QStringList{"menu:open"});
    QVERIFY2(!m.menuBar()->hasFocus(), "the menu bar took the keyboard");
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!focus || focus == &m || (focus->isVisible() && focus->isEnabled()));
    QTest::keyClick(focus ? focus : &m, Qt::Key_Escape);
    QCOMPARE(events, (QStringList{"menu:open", "menu:cancel"}));
    m.unload();
}

void KeyRoutingTest::menuBarShowsWhereTheKeyboardIs()
{
    // Alt+O, Esc: the menu closes, and its title stays lit, and is shown lit, with the keyboard in
    // the menu bar; the next Esc puts it out and gives the keyboard back to the control that had
    // it; only the third reaches the window.
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.edit->setFocus();
    events.clear();
    QMenuBar *bar = m.menuBar();
    const QRect title = bar->actionGeometry(m.options->menuAction());
    const QImage unlit = bar->grab(title).toImage();
    QTest::keyClick(m.edit, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), m.options->menuAction());
    QVERIFY2(bar->grab(title).toImage() != unlit, "the title the keyboard is on is not shown lit");
    // Qt hears late that the closed menu's window had the keyboard, and then that the window has
    // it again: the title is still lit, with the keyboard in the bar.
    QApplication::setActiveWindow(m.options);
    QApplication::setActiveWindow(&m);
    QVERIFY(bar->hasFocus());
    QCOMPARE(bar->activeAction(), m.options->menuAction());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.edit.data()));
    QVERIFY(!bar->activeAction());
    QCOMPARE(bar->grab(title).toImage(), unlit);
    QVERIFY(events.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(events, QStringList{"menu:cancel"});
    m.unload();
}

void KeyRoutingTest::titleThatCannotOpenLeavesItsKey_data()
{
    QTest::addColumn<bool>("disabled"); // else hidden
    QTest::newRow("disabled title") << true;
    QTest::newRow("hidden title") << false;
}

void KeyRoutingTest::titleThatCannotOpenLeavesItsKey()
{
    // A menu title that cannot open claims no access key: Alt+O presses the Open button, each
    // time, and the menu bar neither opens a menu nor takes the keyboard.
    QFETCH(bool, disabled);
    ProgramFixture fx;
    MenuProbe &m = MenuProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    if (disabled)
        m.options->menuAction()->setEnabled(false);
    else
        m.options->menuAction()->setVisible(false);
    QCoreApplication::processEvents(); // the menu bar lays out its titles anew
    m.edit->setFocus();
    events.clear();
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(events.size(), press);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY2(!m.menuBar()->hasFocus(), "the menu bar took the keyboard");
        QVERIFY(m.menuBar()->isEnabled());
    }
    QCOMPARE(events, (QStringList{"menu:open", "menu:open"}));
    m.unload();
}

QTEST_MAIN(KeyRoutingTest)
#include "key_routing_test.moc"
