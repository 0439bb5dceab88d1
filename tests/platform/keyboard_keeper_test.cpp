// The keyboard keeper: the keyboard back where the user left it after a box or the help window.
#include "tests/platform/form_probes.h"
#include "platform/services/help_window.h"
#include "platform/services/production.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QtTest>

class KeyboardKeeperTest : public QObject {
    Q_OBJECT
private slots:
    void init() { events.clear(); }
    void keyboardBackAfterABox_data();
    void keyboardBackAfterABox();
    void keyboardBackToTheBoxUnderneath();
    void keyboardBackAfterTheHelpWindow();
};

namespace {
// Answers the next box that comes up (a modal window that is not a form) by a key at the control
// that has its keyboard, and records whether the box was the active window then.
void answerNextBox(int key, bool *wasActive, int tries = 0)
{
    QTimer::singleShot(tries ? 10 : 0, qApp, [=] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || qobject_cast<forms::Form *>(box) || !box->isVisible()) {
            if (tries < 500)
                answerNextBox(key, wasActive, tries + 1);
            return;
        }
        *wasActive = QTest::qWaitForWindowActive(box, 1000);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
    });
}
} // namespace

void KeyboardKeeperTest::keyboardBackAfterABox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("overModalForm");
    for (const bool overModal : {false, true}) {
        const QString over = overModal ? QStringLiteral(" over a modal form") : QString();
        QTest::newRow(qPrintable(QStringLiteral("message box") + over)) << QStringLiteral("message") << overModal;
        QTest::newRow(qPrintable(QStringLiteral("input box") + over)) << QStringLiteral("input") << overModal;
    }
}

void KeyboardKeeperTest::keyboardBackAfterABox()
{
    // A box takes the keyboard while it shows; once it closes, the form that was active has it
    // again, at the control that had it. A modal form, closed, hands it back the same way.
    QFETCH(QString, box);
    QFETCH(bool, overModalForm);
    ProgramFixture fx;
    svc::QtDialogs desktop;
    MainProbe &m = MainProbe::instance();
    DialogProbe &d = DialogProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.cancel->setFocus();
    forms::Form *under = overModalForm ? static_cast<forms::Form *>(&d) : &m;
    QPointer<QWidget> underFocus;
    bool boxActive = false;
    bool handedBack = false;
    QWidget *focusAfter = nullptr;
    auto askAndWatch = [&] {
        // The form under the box has its own control focused (the modal form is loaded by now).
        underFocus = overModalForm ? static_cast<QWidget *>(d.ok.data()) : m.cancel.data();
        underFocus->setFocus();
        answerNextBox(Qt::Key_Escape, &boxActive);
        if (box == QLatin1String("message"))
            desktop.msgBox(QStringLiteral("Done."), svc::OkOnly, QStringLiteral("Box"));
        else
            desktop.inputBox(QStringLiteral("Name?"), QStringLiteral("Box"), QString(), nullptr);
        handedBack = QTest::qWaitFor([&] { return QApplication::activeWindow() == under; }, 1000);
        focusAfter = QApplication::focusWidget();
    };
    if (overModalForm) {
        forms::Runtime::setModalHook([&](forms::Form *) {
            QTimer::singleShot(0, &d, [&] {
                askAndWatch();
                d.unload();
            });
        });
        d.showModal();
        forms::Runtime::setModalHook(nullptr);
    } else {
        askAndWatch();
    }
    QVERIFY2(boxActive, "the box had the keyboard");
    QVERIFY2(handedBack, "the form under the box has the keyboard again");
    QCOMPARE(focusAfter, underFocus.data());
    if (overModalForm) {
        // The modal form closed: the main window has the keyboard again, at its own control.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.cancel.data()));
    }
}

void KeyboardKeeperTest::keyboardBackToTheBoxUnderneath()
{
    // A box opened from a box (a colour chosen in the font box) hands the keyboard back to the box
    // under it, not to the form that both of them block.
    ProgramFixture fx;
    svc::QtDialogs desktop;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    QPointer<QWidget> lower;
    bool upperActive = false;
    bool lowerActiveAgain = false;
    QTimer::singleShot(0, qApp, [&] {
        lower = QApplication::activeModalWidget();
        QVERIFY(lower);
        answerNextBox(Qt::Key_Escape, &upperActive);
        desktop.msgBox(QStringLiteral("Done."), svc::OkOnly, QStringLiteral("Upper box"));
        lowerActiveAgain = QTest::qWaitFor([&] { return QApplication::activeWindow() == lower; }, 1000);
        QTest::keyClick(lower->focusWidget() ? lower->focusWidget() : lower.data(), Qt::Key_Escape);
    });
    desktop.inputBox(QStringLiteral("Name?"), QStringLiteral("Lower box"), QString(), nullptr);
    QVERIFY2(upperActive, "the upper box had the keyboard");
    QVERIFY2(lowerActiveAgain, "the box under it has the keyboard again");
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
}

void KeyboardKeeperTest::keyboardBackAfterTheHelpWindow()
{
    // The help window takes the keyboard when it opens; closed by Esc, it hands it back to the form
    // that opened it, at the control that had it, without raising the form's Activate again.
    ProgramFixture fx;
    MainProbe &m = MainProbe::instance();
    m.showForm();
    QVERIFY(QTest::qWaitForWindowActive(&m));
    m.cancel->setFocus();
    svc::WindowHelp help;
    help.show(QStringLiteral("ZelmAct.hlp"), 4001);
    QVERIFY(QTest::qWaitForWindowActive(help.window()));
    events.clear();
    QTest::keyClick(help.window(), Qt::Key_Escape);
    QVERIFY(!help.window()->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&m));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m.cancel.data()));
    QVERIFY(!events.contains(QStringLiteral("main:activate")));
}

QTEST_MAIN(KeyboardKeeperTest)
#include "keyboard_keeper_test.moc"
