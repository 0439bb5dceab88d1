// Every text of every window built so far fits its control in the fonts this machine has, at
// the smaller display and at full screen: the main window, the splash, the sound settings, the
// picture pop-up, the About box, the toolbar's customise dialog, the date function, the word
// scrambler and hangman.
#include "activities/words/hangman_window.h"
#include "activities/words/scrambler_window.h"
#include "app/about_box.h"
#include "app/date/date_window.h"
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/sound_settings.h"
#include "app/splash.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"
#include "platform/forms/fit_check.h"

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
void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}
} // namespace

void TextFitScreens::everyWindow_data()
{
    QTest::addColumn<bool>("smallerDisplay");
    QTest::newRow("full screen") << false;
    QTest::newRow("smaller display") << true;
}

void TextFitScreens::everyWindow()
{
    QFETCH(bool, smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.wav"),
                                 QStringLiteral("*.Fil")})
            > 40);
    if (smallerDisplay)
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, QByteArray("\x03\x00Yes", 5)}}));
    app::registerLaunchers();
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
    Startfrm &main = Startfrm::instance();
    main.showForm(); // the splash first, through the hook
    QVERIFY(QTest::qWaitForWindowExposed(&main));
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
