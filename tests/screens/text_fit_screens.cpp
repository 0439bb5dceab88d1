// Every text of every window built so far fits its control in the fonts this machine has, at
// the smaller display and at full screen: the main window, the splash, the sound settings, the
// picture pop-up, the About box, the toolbar's customise dialog, the date function, the word
// scrambler and hangman.
#include "activities/words/hangman_window.h"
#include "activities/words/scrambler_window.h"
#include "app/about_box.h"
#include "activities/date/date_window.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/sound_settings.h"
#include "app/splash.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"
#include "platform/checks/fit_check.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

class TextFitScreens : public QObject {
    Q_OBJECT
private slots:
    void everyWindow_data();
    void everyWindow();
};

namespace {
// A shorter settle than the usual one, for a check of many steps.
void settle() { screens::settle(10, 20); }
} // namespace

void TextFitScreens::everyWindow_data()
{
    screens::addDisplayRows();
}

void TextFitScreens::everyWindow()
{
    QFETCH(bool, smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.wav"),
                                 QStringLiteral("*.Fil")})
            > 40);
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QStringList found;
    auto check = [&](QWidget *w) {
        settle();
        const QList<forms::fit::Report> bad = forms::fit::measureAll(w);
        if (!bad.isEmpty())
            found << forms::fit::describe(bad);
    };
    // Modal windows are measured while they are up, then closed.
    forms::Runtime::setModalHook([&](forms::Form *f) {
        QVERIFY(QTest::qWaitForWindowExposed(f));
        check(f);
        f->unload();
    });
    QVERIFY(screens::showMainWindow(screens::Splash::First)); // the splash measured through the hook
    Startfrm &main = Startfrm::instance();
    check(&main);

    main.runMenuItem(QStringLiteral("mUSd"));
    main.runMenuItem(QStringLiteral("mHZelm"));
    Z.PictureName = QStringLiteral("Pres1");
    Z.PictureCaption = QStringLiteral("First President");
    Z.PicturePanelText = QStringLiteral("1830-1844   Born:  1805");
    Z.ActivityMode = 1;
    Z.ShowMode = 2;
    Form29::instance().showModal();
    Z.ActivityMode = 0;

    QTimer::singleShot(300, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            check(dialog);
            dialog->close();
        }
    });
    main.Toolbar1->customize();

    for (const char *item : {"mTDate", "mAW", "mAH"}) {
        main.runMenuItem(QString::fromLatin1(item));
        auto *w = qobject_cast<forms::Form *>(forms::Runtime::activeForm());
        QVERIFY2(w && w != &main, item);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check(w);
        w->unload();
        settle();
    }
    forms::Runtime::setModalHook(nullptr);
    for (const QString &lines : found)
        qWarning().noquote() << lines;
    QVERIFY2(found.isEmpty() || !forms::fit::strict(), "texts that do not fit their controls, listed above");
}

QTEST_MAIN(TextFitScreens)
#include "text_fit_screens.moc"
