// Pictures of the sound settings dialog in a real X window, opened from the main window's
// Utilities menu: its three frames, the file lists and the buttons, none of them cut off.
#include "app/main_window.h"
#include "app/sound_settings.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class SoundSettingsScreens : public QObject {
    Q_OBJECT
private slots:
    void dialog();
};

using screens::settle;

void SoundSettingsScreens::dialog()
{
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.wav"), QStringLiteral("*.waw")}) > 40);
    QVERIFY(screens::showMainWindow(screens::Splash::First));
    Startfrm &main = Startfrm::instance();
    bool shown = false;
    forms::Runtime::setModalHook([&](forms::Form *form) {
        auto *dialog = qobject_cast<Form2 *>(form);
        if (!dialog)
            return;
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        settle();
        shown = true;
        // The three frames and the two buttons lie inside the dialog.
        for (QWidget *w : {static_cast<QWidget *>(dialog->Panel3D1.data()), static_cast<QWidget *>(dialog->Panel3D2.data()),
                           static_cast<QWidget *>(dialog->SSPanel1.data()), static_cast<QWidget *>(dialog->Command1.data()),
                           static_cast<QWidget *>(dialog->Command2.data())})
            QVERIFY2(dialog->rect().contains(w->mapTo(dialog, w->rect().topLeft()))
                         && dialog->rect().contains(w->mapTo(dialog, w->rect().bottomRight())),
                     qPrintable(w->objectName()));
        QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("sound-settings")).isEmpty());
        dialog->Command2_Click();
    });
    main.runMenuItem(QStringLiteral("mUSd"));
    forms::Runtime::setModalHook(nullptr);
    QVERIFY(shown);
    QVERIFY(!Form2::instance().isLoaded());
    QVERIFY(main.isVisible());
}

QTEST_MAIN(SoundSettingsScreens)
#include "sound_settings_screens.moc"
