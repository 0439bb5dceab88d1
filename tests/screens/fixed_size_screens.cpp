// Under a real window manager: the windows with a fixed border can be neither resized nor
// maximised by the user, the fixed dialogs offer no maximise box and the one that may not be
// moved cannot be; the main window's smaller display can be maximised into the full screen and
// restored; an enlarged picture, an input box and the top toolbar's buttons stay on the screen.
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "platform/controls/toolbar.h"
#include "platform/services/production.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QInputDialog>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class FixedSizeScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsKeepTheirSize();
    void fixedDialogs();
    void smallerDisplayMaximises();
    void staysOnScreen();

private:
    QProcess wm_;
};

using screens::settle;

namespace {
// What the window manager allows on a window, as it tells it.
QString allowedActions(QWidget *w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}
} // namespace

void FixedSizeScreens::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("no window manager to try with");
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(wm_.waitForStarted(5000));
    QTest::qWait(1000);
}

void FixedSizeScreens::cleanupTestCase()
{
    if (wm_.state() != QProcess::NotRunning) {
        wm_.terminate();
        wm_.waitForFinished(3000);
    }
}

void FixedSizeScreens::windowsKeepTheirSize()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    const QString mainActions = allowedActions(&main);
    QVERIFY2(mainActions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(mainActions));
    QVERIFY2(mainActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(mainActions));

    main.runMenuItem(QStringLiteral("mTDate"));
    auto *date = qobject_cast<forms::Form *>(forms::Runtime::activeForm());
    QVERIFY(date && date != &main);
    QVERIFY(QTest::qWaitForWindowExposed(date));
    settle();
    const QSize before = date->size();
    const QString dateActions = allowedActions(date);
    QVERIFY2(!dateActions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(dateActions));
    QVERIFY2(!dateActions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(dateActions));
    // A request to the window manager to size it is refused.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), QString::number(date->winId()),
                                                  QStringLiteral("500"), QStringLiteral("300")});
    settle();
    QCOMPARE(date->size(), before);
    date->unload();
    settle();
}

namespace {
// Opens a modal window by the main window's menu item and runs `check` on it once it is up.
void whileOpen(Startfrm &main, const QString &item, const std::function<void(forms::Form *)> &check)
{
    bool seen = false;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        if (seen)
            return;
        seen = true;
        QVERIFY(QTest::qWaitForWindowExposed(f));
        settle();
        check(f);
        f->unload();
    });
    main.runMenuItem(item);
    forms::Runtime::setModalHook(nullptr);
    QVERIFY2(seen, qPrintable(item));
    settle();
}

// The whole window, its frame and title bar included, lies on the screen.
bool onScreen(const QWidget *w, QString *where)
{
    const QRect frame = w->frameGeometry();
    const QRect screen = w->screen()->geometry();
    *where = QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                 .arg(frame.width())
                 .arg(frame.height())
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(screen.width())
                 .arg(screen.height());
    return screen.contains(frame);
}
} // namespace

void FixedSizeScreens::fixedDialogs()
{
    // Each fixed dialog: no maximise and no resizing; New President Entry cannot be moved either.
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    const struct { const char *item; bool moveable; } dialogs[] = {
        {"mUP", false}, {"mUF", true}, {"mUSd", true}, {"mHZelm", true}};
    for (const auto &d : dialogs) {
        whileOpen(main, QString::fromLatin1(d.item), [&](forms::Form *f) {
            const QString actions = allowedActions(f);
            const QString what = f->windowTitle() + QStringLiteral(": ") + actions;
            QVERIFY2(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")), qPrintable(what));
            QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(what));
            QVERIFY2(!actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(what));
            QCOMPARE(actions.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), d.moveable);
        });
    }
    // Closed and opened again, the new native window is told again. Minimised through the
    // window manager's box, which it shows anyway, it comes back.
    whileOpen(main, QStringLiteral("mUP"), [&](forms::Form *f) {
        QVERIFY(!allowedActions(f).contains(QStringLiteral("_NET_WM_ACTION_MOVE")));
        f->showMinimized();
        settle();
        QTRY_VERIFY(!f->isMinimized());
        QTRY_VERIFY(f->isVisible());
        settle();
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("new-president-openbox")).isEmpty());
    });
}

void FixedSizeScreens::smallerDisplayMaximises()
{
    // The user maximises the smaller display: full screen, and "No" is stored; restoring it
    // gives the smaller display again, and "Yes".
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    QCOMPARE(Z.DisplayMode, qint16(9));
    const QSize smaller = main.size();
    main.showMaximized(); // through the window manager, as its maximise box does
    QTRY_COMPARE(Z.DisplayMode, qint16(0));
    settle();
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("No"));
    QVERIFY(main.width() > smaller.width());
    main.showNormal();
    QTRY_COMPARE(Z.DisplayMode, qint16(9));
    settle();
    QCOMPARE(records::DisplayModeRecord.readString(), QStringLiteral("Yes"));
    QTRY_COMPARE(main.size(), smaller);
}

void FixedSizeScreens::staysOnScreen()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    for (const bool smaller : {true, false}) {
        if (!smaller) {
            main.runMenuItem(QStringLiteral("mOPF"));
            settle();
        }
        const QString size = smaller ? QStringLiteral("smaller") : QStringLiteral("full");
        // All 31 buttons of the top toolbar on the bar, in the main window and an activity's.
        auto wholeBar = [&](forms::Form *window) {
            auto *bar = window->findChild<controls::Toolbar *>(QStringLiteral("Toolbar1"));
            QVERIFY(bar);
            QCOMPARE(bar->buttonCount(), 31);
            for (int i = 1; i <= 31; ++i) {
                QWidget *button = bar->widgetForAction(bar->buttonAction(i));
                QVERIFY2(button && button->isVisible() && bar->rect().contains(button->geometry()),
                         qPrintable(QStringLiteral("%1: button %2, %3 display").arg(window->objectName()).arg(i).arg(size)));
            }
            auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            QVERIFY(!overflow || !overflow->isVisible());
        };
        wholeBar(&main);
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("toolbar-main-") + size).isEmpty());
        main.runMenuItem(QStringLiteral("mTDate"));
        auto *date = forms::Runtime::activeForm();
        QVERIFY(date && date != &main);
        QVERIFY(QTest::qWaitForWindowExposed(date));
        settle();
        wholeBar(date);
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("toolbar-date-") + size).isEmpty());
        date->unload();
        settle();
    }

    // The picture pop-up, enlarged as far as it goes.
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QVERIFY(picture.save(fx.path(QStringLiteral("Wide.bmp")), "BMP"));
    Z.PictureName = QStringLiteral("Wide");
    Z.PictureCaption = QStringLiteral("Wide");
    bool enlarged = false;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        auto *popup = qobject_cast<Form29 *>(f);
        if (!popup)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        settle();
        QTest::mouseClick(popup->Image1, Qt::RightButton);
        settle();
        QString where;
        enlarged = popup->Image1->width() > 300;
        QVERIFY2(onScreen(popup, &where), qPrintable(where));
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("picture-enlarged")).isEmpty());
        popup->unload();
    });
    Form29::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    QVERIFY(enlarged);
    settle();

    // An input box with a long prompt.
    bool asked = false;
    QTimer::singleShot(500, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        settle();
        asked = true;
        QString where;
        QVERIFY2(onScreen(box, &where), qPrintable(where));
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("input-box-timer")).isEmpty());
        box->reject();
    });
    QString answer;
    svc::QtDialogs().inputBox(
        QStringLiteral("There are 2 choices: To count down to 0 and then check your selections, enter total number of "
                       "Seconds (From 10 to 300) and click OK or press Enter. To just keep tract of time enter 0 and "
                       "click OK or press Enter."),
        QStringLiteral("Timer Options"), QStringLiteral("60"), &answer);
    QVERIFY(asked);
}

QTEST_MAIN(FixedSizeScreens)
#include "fixed_size_screens.moc"
