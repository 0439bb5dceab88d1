// The sound settings dialog: what it opens on, trying sounds, the summary and question before
// saving, what Save stores, a name too long for its record, and leaving without saving.
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/settings_failure.h"
#include "app/sound_settings.h"
#include "platform/files/codepage.h"
#include "platform/files/save_file.h"
#include "app/zelmact.h"
#include "tests/support/event_counter.h"
#include "tests/support/menu_texts.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// Wraps raw bytes as one stored text value: one byte with the length, a zero byte, then the bytes
// themselves. For example, text("99") gives the bytes 0x02, 0x00, '9', '9'. The expected settings
// files below are built from these values.
QByteArray text(const QByteArray &s) { return QByteArray(1, char(s.size())) + QByteArray(1, '\0') + s; }

// Carriage return. The expected summary text separates its lines with this, not with a newline.
const QChar CR(13);

// Shows the dialog modally and runs `act` inside it, as the user would; a dialog that `act`
// leaves open is then closed from code. Returns whether it was left open.
bool runDialog(const std::function<void(Form2 &)> &act)
{
    // Set by the hook while the dialog is still shown, and read after showModal has returned.
    bool leftOpen = false;
    // The hook runs once the dialog has gone modal. So `act` clicks and types into a live dialog,
    // and showModal does not return until the dialog is unloaded.
    forms::Runtime::setModalHook([&](forms::Form *f) {
        Form2 &d = Form2::instance();
        if (f != &d)
            return;
        act(d);
        // A dialog that `act` did not close would keep showModal waiting. Unloading it here ends
        // the modal run, and the caller is told it was left open.
        if (d.isLoaded()) {
            leftOpen = true;
            d.unload();
        }
    });
    Form2::instance().showModal();
    // The hook is cleared so that the next modal form shown in the same test is not driven by this
    // `act`.
    forms::Runtime::setModalHook(nullptr);
    return leftOpen;
}

// Copies four .wav and three .waw files into the fixture's folder. The tests rely on these counts:
// the correct-answer list shows 4 files and the wrong-answer list shows 3.
void copySamples(ProgramFixture &fx)
{
    // Each name is checked on its own, so a failed copy reports which file it was.
    for (const char *name : {"Bells.wav", "Chime.wav", "Sparkle.wav", "Tada.wav", "Buzz.waw", "Oops.waw", "Thud.waw"})
        QVERIFY2(fx.copyFromBuild(QString::fromLatin1(name)), name);
}

// Clicks the centre of the one item whose text matches `name` exactly. The default is a left
// click; optionsPopup passes the right button.
void clickItem(controls::FileList *list, const QString &name, Qt::MouseButton button = Qt::LeftButton)
{
    const QList<QListWidgetItem *> found = list->findItems(name, Qt::MatchExactly);
    // A missing or repeated name fails here, before any click lands on the wrong row.
    QVERIFY2(found.size() == 1, qPrintable(name));
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(found.first()).center());
}

// A left click below the last item of a list: it selects nothing.
void clickBelowItems(controls::FileList *list)
{
    // The point is 5 pixels in from the left and 2 pixels above the viewport's lower edge.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 2));
}

// Returns the index of the first checked button among the first `count` buttons, or -1 when none
// is checked. The answer option arrays are read with 3 and the welcome pair with 2.
int checkedIndex(QPointer<controls::OptionButton> *options, int count)
{
    for (int i = 0; i < count; ++i)
        if (options[i]->isChecked())
            return i;
    return -1;
}

// Builds the exact text of the question asked before saving. For example, question("None", "Beep",
// "Off") gives "Sound Settings are:", then "If  Correct: None", "If Incorrect: Beep" and
// "Welcome/Exit Sounds: Off" on separate lines, then a blank line, then "Save Settings?".
QString question(const QString &correct, const QString &incorrect, const QString &welcome)
{
    // The two blanks after "If" are part of the expected text.
    return QStringLiteral("Sound Settings are:") + CR + QStringLiteral("If  Correct: ") + correct + CR
           + QStringLiteral("If Incorrect: ") + incorrect + CR + QStringLiteral("Welcome/Exit Sounds: ") + welcome
           + CR + CR + QStringLiteral("Save Settings?");
}

// Puts the same settings both in the settings file and in the globals, so the dialog opens on them
// without the file being read again.
void setSaved(ProgramFixture &fx, const QByteArray &correct, const QByteArray &incorrect, const QByteArray &welcome)
{
    // Record 3 holds the correct-answer sound, record 4 the wrong-answer sound and record 6 the
    // welcome/exit choice. Every expected file in these tests uses the same layout.
    fx.writeFile(QStringLiteral("QNV2.BMP"), recordBytes(20, {{3, text(correct)}, {4, text(incorrect)}, {6, text(welcome)}}));
    // Latin-1 conversion, so byte values map one-to-one onto characters.
    Z.CorrectSound = QString::fromLatin1(correct);
    Z.IncorrectSound = QString::fromLatin1(incorrect);
    Z.WelcomeExitSounds = QString::fromLatin1(welcome);
}
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and each row is fetched with QFETCH.
class SoundSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndPlace();
    void openerDrawnOnceDialogShows();
    void opensOnSavedChoices_data();
    void opensOnSavedChoices();
    void emptySettingsFileOpensOnNone();
    void firstSaveKeepsTheChoice_data();
    void firstSaveKeepsTheChoice();
    void optionRules();
    void tryingSounds();
    void triedSoundsEndWithTheDialog();
    void summaryBeforeSaving_data();
    void summaryBeforeSaving();
    void answerNoKeepsDialogOpen();
    void saveStoresChosenFiles();
    void saveIsOneReplacementOfTheFile();
    void unconfirmedFileKeepsSavedSound();
    void confirmedWithoutSelectionSavesSummary();
    void nameLengthLimit_data();
    void nameLengthLimit();
    void unwritableSettingsFile();
    void leavingWithoutSaving_data();
    void leavingWithoutSaving();
    void optionsPopup();
    void helpAndLauncher();
    void menusKeptFromOneOpenToTheNext();
    void fileListsKeptFromOneOpenToTheNext();
};

void SoundSettingsTest::layoutAndPlace()
{
    ProgramFixture fx;
    // Moves the main window to 1500, 900 twips and gives it a 9000 by 6000 size. These three
    // values fix where the dialog must land.
    Startfrm::instance().moveTwips(1500, 900);
    Z.MainWindowWidth = 9000;
    Z.MainWindowHeight = 6000;
    runDialog([](Form2 &d) {
        QCOMPARE(d.caption(), QStringLiteral("Sound Information"));
        QCOMPARE(d.width(), rt::twipsToPixels(5910));
        // 7600 is the dialog's outer height, its title bar and menu bar (720 on the design's
        // desktop) included: the controls stand on the inside it holds, with the design's band of
        // 171 twips under the buttons.
        QCOMPARE(d.centralWidget()->height(), rt::twipsToPixels(6880));
        // The dialog is centred on the main window and then moved 400 twips down. Worked: x = 4500
        // + 1500 - 2955 = 3045 twips and y = 3000 + 900 - 3800 + 400 = 500 twips. The half width
        // of 5910 is truncated to 2955 by integer division.
        QCOMPARE(d.pos(), QPoint(rt::twipsToPixels(4500 + 1500 - 5910 / 2), rt::twipsToPixels(3000 + 900 - 7600 / 2 + 400)));
        QCOMPARE(d.Frame3D1->title(), QStringLiteral("Sound When &Correct"));
        QCOMPARE(d.Frame3D2->title(), QStringLiteral("Sound When &Incorrect"));
        QCOMPARE(d.SSFrame1->title(), QStringLiteral("&Welcome/Exit Program Sounds"));
        QCOMPARE(d.Option3D2[0]->text(), QStringLiteral("None ")); // with its trailing blank
        QCOMPARE(d.Option3D1[2]->text(), QStringLiteral("Select Sound:"));
        // "&&" shows a single ampersand, and "&N" makes N the accelerator.
        QCOMPARE(d.Command1->text(), QStringLiteral("Save &New Settings && Exit"));
        QCOMPARE(d.Command2->text(), QStringLiteral("E&xit Without Saving"));
        // The two Test buttons have the same caption but different accelerators, T and S, so each
        // keeps its own key.
        QCOMPARE(d.Command3->text(), QStringLiteral("&Test Sound"));
        QCOMPARE(d.Command4->text(), QStringLiteral("Test &Sound"));
        QCOMPARE(d.File1->geometry(), rt::twipsRect(585, 1410, 2970, 810));
        QCOMPARE(d.Command2->geometry(), rt::twipsRect(3251, 6230, 2537, 479));
        QCOMPARE(d.SSOption1[1]->geometry(), rt::twipsRect(1576, 264, 997, 335));
        // Frame1 is present in the dialog but must stay hidden.
        QVERIFY(d.Frame1->isHidden());
        // The menu commands carry the same text as the buttons they stand for.
        QCOMPARE(d.menus.action(QStringLiteral("mOSE"))->text(), QStringLiteral("Save &New Settings && Exit"));
        QCOMPARE(d.menus.action(QStringLiteral("mOE"))->text(), QStringLiteral("E&xit Without Saving"));
    });
}

void SoundSettingsTest::openerDrawnOnceDialogShows()
{
    // The main window's repaint due when the dialog opens (its menu just closed) is not drawn by
    // the dialog's load; it is drawn once the dialog is on the screen.
    ProgramFixture fx;
    Startfrm &main = Startfrm::instance();
    // The main window is shown and drawn before counting starts, so its first paints are not
    // counted.
    main.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    forms::doEvents();
    // The filter counts only paint events that reach the central widget after it is installed.
    EventCounter paints(QEvent::Paint);
    main.centralWidget()->installEventFilter(&paints);
    // Queues the repaint that the dialog's opening must not draw itself.
    main.centralWidget()->update();
    runDialog([&](Form2 &d) {
        QVERIFY(d.isVisible());
        // The dialog is already on screen, yet the queued paint has still not reached the main
        // window.
        QCOMPARE(paints.count, 0);
    });
    // QTRY_VERIFY keeps processing events until the paint arrives or the timeout passes.
    QTRY_VERIFY(paints.count >= 1);
}

void SoundSettingsTest::opensOnSavedChoices_data()
{
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("incorrect");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<int>("correctOption");
    QTest::addColumn<int>("incorrectOption");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<int>("welcomeOption");
    QTest::addColumn<QString>("welcomeAfter");
    // A saved "99" opens on None (option 0) and a saved "10" opens on Beep (option 1). Either way
    // the label reads "None Selected".
    QTest::newRow("none and beep") << "99" << "10" << "Yes" << 0 << 1 << "None Selected" << "None Selected" << 0 << "Yes";
    // Leading blanks before "Yes" are dropped when the welcome choice is read.
    QTest::newRow("beep and none") << "10" << "99" << "  Yes" << 1 << 0 << "None Selected" << "None Selected" << 0
                                   << "Yes";
    // A saved file name opens on the third option with the name in the label. A lower-case "yes"
    // counts as No: it opens on option 1 and is rewritten as "No".
    QTest::newRow("files") << "Chime.wav" << "Buzz.waw" << "yes" << 2 << 2 << "Chime.wav" << "Buzz.waw" << 1 << "No";
}

void SoundSettingsTest::opensOnSavedChoices()
{
    QFETCH(QString, correct);
    QFETCH(QString, incorrect);
    QFETCH(QString, welcome);
    QFETCH(int, correctOption);
    QFETCH(int, incorrectOption);
    QFETCH(QString, label3);
    QFETCH(QString, label1);
    QFETCH(int, welcomeOption);
    QFETCH(QString, welcomeAfter);
    ProgramFixture fx;
    copySamples(fx);
    // These globals are set before the dialog loads, so what the dialog opens on comes from them.
    Z.CorrectSound = correct;
    Z.IncorrectSound = incorrect;
    Z.WelcomeExitSounds = welcome;
    // Non-zero flags and an hourglass pointer are set first, so the test shows that loading the
    // dialog resets all three.
    Z.ActivityMode = 3;
    Z.AnswerSoundFlag = 1;
    fx.services.pointer.setShape(svc::PointerHourglass);
    runDialog([&](Form2 &d) {
        QCOMPARE(checkedIndex(d.Option3D1, 3), correctOption);
        QCOMPARE(checkedIndex(d.Option3D2, 3), incorrectOption);
        QCOMPARE(checkedIndex(d.SSOption1, 2), welcomeOption);
        QCOMPARE(d.Label3->text(), label3);
        QCOMPARE(d.Label1->text(), label1);
        // A list and its Test button are usable only while their answer is on the file option.
        QCOMPARE(d.File1->isEnabled(), correctOption == 2);
        QCOMPARE(d.Command3->isEnabled(), correctOption == 2);
        QCOMPARE(d.File2->isEnabled(), incorrectOption == 2);
        QCOMPARE(d.Command4->isEnabled(), incorrectOption == 2);
        QCOMPARE(Z.WelcomeExitSounds, welcomeAfter);
        // The drafts start as copies of the saved values. Changes go into the drafts until Save.
        QCOMPARE(Z.CorrectSoundDraft, correct);
        QCOMPARE(Z.IncorrectSoundDraft, incorrect);
        QCOMPARE(Z.ActivityMode, qint16(0));
        QCOMPARE(Z.AnswerSoundFlag, qint16(0));
        QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
        // Each list offers its own kind of file.
        QCOMPARE(d.File1->count(), 4);
        QCOMPARE(d.File2->count(), 3);
        QCOMPARE(d.File2->item(0)->text(), QStringLiteral("Buzz.waw"));
    });
    // Opening the dialog neither plays a sound nor asks anything.
    QVERIFY(fx.services.sound.events.isEmpty());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void SoundSettingsTest::emptySettingsFileOpensOnNone()
{
    // A new, empty settings file: the sounds start with no name, which Save stores as no sound.
    // The dialog opens on None for both, as its summary describes them.
    ProgramFixture fx;
    copySamples(fx);
    // An empty settings file holds no records at all.
    fx.writeFile(QStringLiteral("QNV2.BMP"), QByteArray());
    // Showing the main window reads the settings file, which leaves both answer sounds with no
    // name.
    Startfrm::instance().showForm();
    QVERIFY(Z.CorrectSound.isEmpty() && Z.IncorrectSound.isEmpty());
    // The fake dialog service answers the first question with Yes.
    fx.services.dialogs.answers = {svc::AnswerYes};
    const bool leftOpen = runDialog([](Form2 &d) {
        QCOMPARE(checkedIndex(d.Option3D1, 3), 0);
        QCOMPARE(checkedIndex(d.Option3D2, 3), 0);
        QCOMPARE(d.Label3->text(), QStringLiteral("None Selected"));
        QCOMPARE(d.Label1->text(), QStringLiteral("None Selected"));
        QVERIFY(!d.File1->isEnabled() && !d.Command3->isEnabled());
        QVERIFY(!d.File2->isEnabled() && !d.Command4->isEnabled());
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    // Save followed by Yes unloads the dialog, so runDialog did not have to close it.
    QVERIFY(!leftOpen);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, question("None", "None", "Off"));
    QVERIFY(fx.services.sound.events.isEmpty());
    // Empty names are written as "99", the value the dialog reads as None.
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")), recordBytes(20, {{3, text("99")}, {4, text("99")}, {6, text("No")}}));
}

void SoundSettingsTest::firstSaveKeepsTheChoice_data()
{
    // What the user chooses for each answer on an empty settings file: an option (0 None, 1 Beep,
    // 2 Select Sound:) and, with the file option, the file clicked in its list (none: nothing
    // tried, so the choice has no name).
    QTest::addColumn<int>("correctOption");
    QTest::addColumn<QString>("correctFile");
    QTest::addColumn<int>("incorrectOption");
    QTest::addColumn<QString>("incorrectFile");
    QTest::addColumn<QString>("correctShown");
    QTest::addColumn<QString>("incorrectShown");
    QTest::addColumn<QByteArray>("correctStored");
    QTest::addColumn<QByteArray>("incorrectStored");
    // Beep is stored as "10" and None as "99".
    QTest::newRow("beep, none") << 1 << "" << 0 << "" << "Beep" << "None" << QByteArray("10") << QByteArray("99");
    QTest::newRow("none, beep") << 0 << "" << 1 << "" << "None" << "Beep" << QByteArray("99") << QByteArray("10");
    QTest::newRow("two files") << 2 << "Tada.wav" << 2 << "Oops.waw" << "Tada.wav" << "Oops.waw"
                               << QByteArray("Tada.wav") << QByteArray("Oops.waw");
    // The file option is chosen but no file is clicked, so the correct answer has no name. The
    // summary reads None and "99" is stored.
    QTest::newRow("file option, nothing tried") << 2 << "" << 1 << "" << "None" << "Beep" << QByteArray("99")
                                                << QByteArray("10");
}

void SoundSettingsTest::firstSaveKeepsTheChoice()
{
    // Nothing saved yet: the first Save stores what the user chose, as its summary says; only a
    // choice without a name becomes no sound.
    QFETCH(int, correctOption);
    QFETCH(QString, correctFile);
    QFETCH(int, incorrectOption);
    QFETCH(QString, incorrectFile);
    QFETCH(QString, correctShown);
    QFETCH(QString, incorrectShown);
    QFETCH(QByteArray, correctStored);
    QFETCH(QByteArray, incorrectStored);
    ProgramFixture fx;
    copySamples(fx);
    fx.writeFile(QStringLiteral("QNV2.BMP"), QByteArray());
    Startfrm::instance().showForm();
    fx.services.dialogs.answers = {svc::AnswerYes};
    const bool leftOpen = runDialog([&](Form2 &d) {
        // The option is clicked first, because a file list only takes clicks while its answer is
        // on the file option.
        QTest::mouseClick(d.Option3D1[correctOption], Qt::LeftButton);
        // An empty file name in the row means no list item is clicked.
        if (!correctFile.isEmpty())
            clickItem(d.File1, correctFile);
        QTest::mouseClick(d.Option3D2[incorrectOption], Qt::LeftButton);
        if (!incorrectFile.isEmpty())
            clickItem(d.File2, incorrectFile);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QVERIFY(!leftOpen);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    // The summary always shows Off here, because the empty file leaves the welcome/exit sounds off
    // and this test never changes them.
    QCOMPARE(fx.services.dialogs.messages.first().text, question(correctShown, incorrectShown, "Off"));
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, text(correctStored)}, {4, text(incorrectStored)}, {6, text("No")}}));
    // The globals in force for this run take the same values that were written to the file.
    QCOMPARE(Z.CorrectSound, QString::fromLatin1(correctStored));
    QCOMPARE(Z.IncorrectSound, QString::fromLatin1(incorrectStored));
}

void SoundSettingsTest::optionRules()
{
    ProgramFixture fx;
    copySamples(fx);
    // The correct answer starts on a saved file and the wrong answer on Beep, so both paths of the
    // option handling are exercised.
    Z.CorrectSound = QStringLiteral("Chime.wav");
    Z.IncorrectSound = QStringLiteral("10");
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D1[0], Qt::LeftButton);
        // Choosing None writes "99" to the draft at once.
        QCOMPARE(Z.CorrectSoundDraft, QStringLiteral("99"));
        QCOMPARE(d.Label3->text(), QStringLiteral("None Selected"));
        QVERIFY(!d.File1->isEnabled());
        // Back to a file: the label shows the saved file, the working value stays.
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        QCOMPARE(Z.CorrectSoundDraft, QStringLiteral("99"));
        QCOMPARE(d.Label3->text(), QStringLiteral("Chime.wav"));
        QVERIFY(d.File1->isEnabled());
        // Going back to the file option with a saved file sets the correct-answer marker to 1
        // without changing the draft.
        QCOMPARE(d.CorrectFileChosen, qint16(1));

        // With the beep saved, the wrong-answer label keeps what it shows.
        QCOMPARE(d.Label1->text(), QStringLiteral("None Selected"));
        QTest::mouseClick(d.Option3D2[2], Qt::LeftButton);
        QCOMPARE(d.Label1->text(), QStringLiteral("None Selected"));
        // Going from Beep to the file option leaves the draft at "10" and enables the Test button
        // even though no file is chosen.
        QCOMPARE(Z.IncorrectSoundDraft, QStringLiteral("10"));
        QVERIFY(d.Command4->isEnabled());
        QTest::mouseClick(d.Option3D2[0], Qt::LeftButton);
        QCOMPARE(Z.IncorrectSoundDraft, QStringLiteral("99"));
        // Choosing None clears the wrong-answer marker.
        QCOMPARE(d.IncorrectFileChosen, qint16(0));

        // Welcome and exit sounds follow the choice at once.
        QTest::mouseClick(d.SSOption1[0], Qt::LeftButton);
        // Unlike the answer sounds, this choice is written straight to the saved global, with no
        // draft in between.
        QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("Yes"));
        QTest::mouseClick(d.SSOption1[1], Qt::LeftButton);
        QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("No"));
    });
    // The saved sounds are untouched until Save.
    QCOMPARE(Z.CorrectSound, QStringLiteral("Chime.wav"));
    QCOMPARE(Z.IncorrectSound, QStringLiteral("10"));
}

void SoundSettingsTest::tryingSounds()
{
    ProgramFixture fx;
    copySamples(fx);
    // With Beep saved for the correct answer, a Test before any file is chosen plays a beep.
    Z.CorrectSound = QStringLiteral("10");
    Z.IncorrectSound = QStringLiteral("Buzz.waw");
    fake::Sound &sound = fx.services.sound;
    runDialog([&](Form2 &d) {
        // A file option with no file tried yet plays the working value with its usual meaning.
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        QTest::mouseClick(d.Command3, Qt::LeftButton);
        QCOMPARE(sound.events, QStringList{"beep"});
        // A Test with no file chosen leaves the correct-answer flag at 0.
        QCOMPARE(Z.AnswerSoundFlag, qint16(0));

        // Chosen with the keys: confirmed when the key is released.
        sound.events.clear();
        // The list needs focus for the key events to move its selection.
        d.File1->setFocus();
        QTest::keyPress(d.File1, Qt::Key_Down);
        // The key press alone already copies the selected file's name into the draft.
        QCOMPARE(Z.CorrectSoundDraft, d.File1->fileName());
        QCOMPARE(Z.AnswerSoundFlag, qint16(0));
        QTest::keyRelease(d.File1, Qt::Key_Down);
        // The release sets the flag to 88 and shows the name in the label.
        QCOMPARE(Z.AnswerSoundFlag, qint16(88));
        QCOMPARE(d.Label3->text(), d.File1->fileName());
        clickItem(d.File1, QStringLiteral("Sparkle.wav"));
        QCOMPARE(Z.CorrectSoundDraft, QStringLiteral("Sparkle.wav"));
        QCOMPARE(d.Label3->text(), QStringLiteral("Sparkle.wav"));
        QTest::mouseClick(d.Command3, Qt::LeftButton);
        // The player is handed the file's name as it appears in the list.
        QCOMPARE(sound.events, QStringList{"play:Sparkle.wav"});
        // After a test, focus goes back to the list, so the arrow keys keep moving through the
        // files.
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.File1));

        // While a file is being tried, "99" and "10" go to the player as names.
        sound.events.clear();
        // None and then the file option again leave the draft at "99" while the flag stays 88. So
        // Test hands "99" to the player as a file name instead of staying silent.
        QTest::mouseClick(d.Option3D1[0], Qt::LeftButton);
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        QTest::mouseClick(d.Command3, Qt::LeftButton);
        QCOMPARE(sound.events, QStringList{"play:99"});

        // The wrong answer: the flag lives in ActivityMode; a file that fails to play beeps.
        clickItem(d.File2, QStringLiteral("Thud.waw"));
        // Clicking a wrong-answer file sets ActivityMode to 88, the same value the correct-answer
        // flag takes.
        QCOMPARE(Z.ActivityMode, qint16(88));
        QCOMPARE(Z.IncorrectSoundDraft, QStringLiteral("Thud.waw"));
        QCOMPARE(d.Label1->text(), QStringLiteral("Thud.waw"));
        sound.events.clear();
        // From here the fake player reports every play as failed.
        sound.playResult = false;
        QTest::mouseClick(d.Command4, Qt::LeftButton);
        // The failed play is followed by a beep, in that order.
        QCOMPARE(sound.events, (QStringList{"play:Thud.waw", "beep"}));
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.File2));
    });
}

void SoundSettingsTest::triedSoundsEndWithTheDialog()
{
    ProgramFixture fx;
    copySamples(fx);
    Z.CorrectSound = QStringLiteral("10");
    // Beep is saved for the correct answer and None for the wrong answer. This decides what the
    // answer sounds play after the dialog closes.
    Z.IncorrectSound = QStringLiteral("99");
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D2[2], Qt::LeftButton);
        clickItem(d.File2, QStringLiteral("Oops.waw"));
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        clickItem(d.File1, QStringLiteral("Bells.wav"));
        // Both flags are 88 before closing, so the reset seen after closing is real.
        QCOMPARE(Z.ActivityMode, qint16(88));
        QCOMPARE(Z.AnswerSoundFlag, qint16(88));
        // Closing from the title bar takes the same clean-up as the other ways out.
        d.close(); // the title bar's close box
    });
    QVERIFY(!Form2::instance().isLoaded());
    // Closing empties both drafts and clears both flags and both markers.
    QCOMPARE(Z.CorrectSoundDraft, QString());
    QCOMPARE(Z.IncorrectSoundDraft, QString());
    QCOMPARE(Z.ActivityMode, qint16(0));
    QCOMPARE(Z.AnswerSoundFlag, qint16(0));
    QCOMPARE(Form2::instance().CorrectFileChosen, qint16(0));
    QCOMPARE(Form2::instance().IncorrectFileChosen, qint16(0));
    // The activities' answer sounds have their usual meaning again.
    fx.services.sound.events.clear();
    // With the flags back at 0, the wrong answer's "99" plays nothing and the correct answer's
    // "10" beeps. That gives exactly one "beep".
    PlayIncorrectSound();
    PlayCorrectSound();
    QCOMPARE(fx.services.sound.events, QStringList{"beep"});
}

void SoundSettingsTest::summaryBeforeSaving_data()
{
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("incorrect");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sounds");
    // Empty names are summarised as None, and nothing plays before the question.
    QTest::newRow("first run") << "" << "" << "" << question("None", "None", "Off") << QStringList();
    // The summary maps "10" to Beep and "Yes" to On. The welcome sound Start1.wa1 plays after the
    // two answer sounds.
    QTest::newRow("saved at once") << "10" << "Buzz.waw" << "Yes" << question("Beep", "Buzz.waw", "On")
                                   << QStringList{"beep", "play:Buzz.waw", "play:Start1.wa1"};
    QTest::newRow("none and beep") << "99" << "10" << "No" << question("None", "Beep", "Off") << QStringList{"beep"};
    // Names of two or three characters that are neither "99" nor "10" are shown as blank, but are
    // still handed to the player.
    QTest::newRow("short names") << "ab" << "xyz" << "No" << question("", "", "Off")
                                 << QStringList{"play:ab", "play:xyz"};
    // A four-character name is shown as it is. " Yes" with a leading blank still counts as On.
    QTest::newRow("four characters") << "a.wa" << "99" << " Yes" << question("a.wa", "None", "On")
                                     << QStringList{"play:a.wa", "play:Start1.wa1"};
}

void SoundSettingsTest::summaryBeforeSaving()
{
    QFETCH(QString, correct);
    QFETCH(QString, incorrect);
    QFETCH(QString, welcome);
    QFETCH(QString, text);
    QFETCH(QStringList, sounds);
    ProgramFixture fx;
    copySamples(fx);
    Z.CorrectSound = correct;
    Z.IncorrectSound = incorrect;
    Z.WelcomeExitSounds = welcome;
    // Runs when the question is asked, so it checks which sounds had played at that moment, not
    // afterwards.
    fx.services.dialogs.onMessage = [&](const fake::MessageCall &) {
        // Every sound has played before the question is asked.
        QCOMPARE(fx.services.sound.events, sounds);
    };
    // No is the answer, so nothing is saved and the dialog stays open.
    fx.services.dialogs.answers = {svc::AnswerNo};
    const bool leftOpen = runDialog([](Form2 &d) { QTest::mouseClick(d.Command1, Qt::LeftButton); });
    // After No, the dialog must still be loaded when `act` returns.
    QVERIFY(leftOpen);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall &m = fx.services.dialogs.messages.first();
    QCOMPARE(m.text, text);
    QCOMPARE(m.title, QStringLiteral("Sound Settings"));
    QCOMPARE(m.icon(), int(svc::Question));
    QCOMPARE(m.buttons(), int(svc::YesNo));
    // No further sound plays after the No answer.
    QCOMPARE(fx.services.sound.events, sounds);
}

void SoundSettingsTest::answerNoKeepsDialogOpen()
{
    ProgramFixture fx;
    // The first Save is answered No and the second Yes.
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerYes};
    runDialog([&](Form2 &d) {
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        QVERIFY(d.isLoaded());
        // The empty sounds have become "no sound" already, though nothing is written.
        QCOMPARE(Z.CorrectSound, QStringLiteral("99"));
        QCOMPARE(Z.IncorrectSound, QStringLiteral("99"));
        // The settings file may be missing or empty, but it must hold no records.
        QVERIFY(!fx.exists(QStringLiteral("QNV2.BMP")) || fx.readFile(QStringLiteral("QNV2.BMP")).isEmpty());
        // The menu's Save runs the same steps; Yes saves and closes.
        d.menus.action(QStringLiteral("mOSE"))->trigger();
        QVERIFY(!d.isLoaded());
    });
    // Each Save asked its own question: one from the button and one from the menu.
    QCOMPARE(fx.services.dialogs.messages.size(), 2);
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, text("99")}, {4, text("99")}, {6, text("No")}}));
}

void SoundSettingsTest::saveStoresChosenFiles()
{
    ProgramFixture fx;
    copySamples(fx);
    // Starts from None, Beep and Off, so every record changes on Save.
    setSaved(fx, "99", "10", "No");
    // The scripted random value chooses which welcome sound plays after Save.
    fx.services.random.script = {0.5f};
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        clickItem(d.File1, QStringLiteral("Tada.wav"));
        QTest::mouseClick(d.Option3D2[2], Qt::LeftButton);
        clickItem(d.File2, QStringLiteral("Oops.waw"));
        d.File2->setFocus();
        // Down moves the selection from Oops.waw to the next file, Thud.waw. The saved
        // wrong-answer sound is therefore Thud.waw, not the clicked Oops.waw.
        QTest::keyClick(d.File2, Qt::Key_Down);
        QTest::mouseClick(d.SSOption1[0], Qt::LeftButton);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QVERIFY(!Form2::instance().isLoaded());
    // The chosen files are tried once more, then a welcome sound plays.
    QCOMPARE(fx.services.sound.events, (QStringList{"play:Tada.wav", "play:Thud.waw", "play:Start5.wa1"}));
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, question("Tada.wav", "Thud.waw", "On"));
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, text("Tada.wav")}, {4, text("Thud.waw")}, {6, text("Yes")}}));
    QCOMPARE(Z.CorrectSound, QStringLiteral("Tada.wav"));
    QCOMPARE(Z.IncorrectSound, QStringLiteral("Thud.waw"));
    QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("Yes"));
    // Saving also clears the drafts and both flags.
    QCOMPARE(Z.CorrectSoundDraft, QString());
    QCOMPARE(Z.ActivityMode, qint16(0));
    QCOMPARE(Z.AnswerSoundFlag, qint16(0));
}

void SoundSettingsTest::saveIsOneReplacementOfTheFile()
{
    // Wrong answer Beep -> None and Welcome/Exit Off -> On, saved: a kill can come just before any
    // replacement of the file, so each file that replaces it must hold the old settings or the
    // new, whole.
    ProgramFixture fx;
    setSaved(fx, "Chime.wav", "10", "No");
    const QByteArray before = fx.readFile(QStringLiteral("QNV2.BMP"));
    const QByteArray after = recordBytes(20, {{3, text("Chime.wav")}, {4, text("99")}, {6, text("Yes")}});
    QList<QByteArray> replacements;
    // Called just before each replacement of the settings file, with the temporary file that is
    // about to take its place. It records that file's contents.
    files::setBeforeReplaceHook([&](const QString &temporary) {
        QFile f(temporary);
        replacements << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    });
    // Clears the hook when the test ends, even when a failed check returns early, so later tests
    // save without it.
    const auto noHook = qScopeGuard([] { files::setBeforeReplaceHook(nullptr); });
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D2[0], Qt::LeftButton);
        QTest::mouseClick(d.SSOption1[0], Qt::LeftButton);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QVERIFY(!Form2::instance().isLoaded());
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")), after);
    // Each replacement must be a whole file, either the old settings or the new ones, never a mix.
    for (const QByteArray &r : std::as_const(replacements))
        QVERIFY2(r == before || r == after, r.toHex().constData());
    // One Save, one save of the file.
    QCOMPARE(replacements.size(), 1);
}

void SoundSettingsTest::unconfirmedFileKeepsSavedSound()
{
    ProgramFixture fx;
    copySamples(fx);
    // Saved: Chime.wav for the correct answer, Oops.waw for the wrong answer.
    setSaved(fx, "Chime.wav", "Oops.waw", "No");
    runDialog([](Form2 &d) {
        // Beep and then the file option leave "10" in the draft, with no file chosen.
        QTest::mouseClick(d.Option3D1[1], Qt::LeftButton);
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        QCOMPARE(Z.CorrectSoundDraft, QStringLiteral("10"));
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    // The saved files are played for the summary, so the draft's "10" does not replace Chime.wav.
    QCOMPARE(fx.services.sound.events, (QStringList{"play:Chime.wav", "play:Oops.waw"}));
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, question("Chime.wav", "Oops.waw", "Off"));
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, text("Chime.wav")}, {4, text("Oops.waw")}, {6, text("No")}}));
}

void SoundSettingsTest::confirmedWithoutSelectionSavesSummary()
{
    // "None", then back to a file, then a click in the list below its files: nothing is selected,
    // so what the summary showed is saved, never an empty name.
    ProgramFixture fx;
    // Chime.wav is the only sound file in the folder. "RIFF" gives it content.
    fx.writeFile(QStringLiteral("Chime.wav"), "RIFF");
    setSaved(fx, "Chime.wav", "Oops.waw", "No");
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D1[0], Qt::LeftButton);
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        clickBelowItems(d.File1);
        // The click below the items still counts as a confirmed choice and sets the flag, even
        // though no file is selected.
        QCOMPARE(Z.AnswerSoundFlag, qint16(88));
        QCOMPARE(d.File1->fileName(), QString());
        // The label shows the raw draft "99", not "None Selected".
        QCOMPARE(d.Label3->text(), QStringLiteral("99"));
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text, question("None", "Oops.waw", "Off"));
    // The draft's "99" is what gets saved, matching the None shown in the summary.
    QCOMPARE(Z.CorrectSound, QStringLiteral("99"));
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, text("99")}, {4, text("Oops.waw")}, {6, text("No")}}));
}

void SoundSettingsTest::nameLengthLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("stored");
    // 14 letters plus ".wav" is 18 characters, the longest name that is stored.
    QTest::newRow("18 characters") << "abcdefghijklmn.wav" << true;
    // One character more, 19 in all, and the name is refused.
    QTest::newRow("19 characters") << "abcdefghijklmno.wav" << false;
    QTest::newRow("30 characters") << "A very long name for a sou.wav" << false;
    // The settings file holds single-byte text: a name it cannot hold is refused like a long one.
    QTest::newRow("in the code page") << QStringLiteral("Caf\u00e9\u20ac.wav") << true;
    QTest::newRow("outside the code page") << QStringLiteral("\u0417\u0432\u043e\u043d.wav") << false;
    QTest::newRow("one character outside") << QStringLiteral("Bell\u2192.wav") << false;
}

void SoundSettingsTest::nameLengthLimit()
{
    QFETCH(QString, name);
    QFETCH(bool, stored);
    ProgramFixture fx;
    copySamples(fx);
    // Adds the named file to the correct-answer list. "RIFF" gives it content.
    fx.writeFile(name, "RIFF");
    setSaved(fx, "Chime.wav", "Oops.waw", "No");
    runDialog([&](Form2 &d) {
        // No option is clicked first: the saved Chime.wav already puts the correct answer on the
        // file option.
        clickItem(d.File1, name);
        // The wrong answer is switched to Beep, so record 4 changes in every row.
        QTest::mouseClick(d.Option3D2[1], Qt::LeftButton);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QVERIFY(!Form2::instance().isLoaded());
    // The record keeps its earlier value when the name does not fit; the others are written.
    const QByteArray correctRecord = stored ? text(files::toCp1252(name)) : text("Chime.wav");
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")),
             recordBytes(20, {{3, correctRecord}, {4, text("10")}, {6, text("No")}}));
    // In force for this run either way.
    QCOMPARE(Z.CorrectSound, name);
    fx.services.sound.events.clear();
    // The refused name still plays for the rest of this run.
    PlayCorrectSound();
    QCOMPARE(fx.services.sound.events, QStringList{"play:" + name});

    const QList<fake::MessageCall> &messages = fx.services.dialogs.messages;
    // The question is always asked. A refused name adds one more message, shown after the
    // question.
    QCOMPARE(messages.size(), stored ? 1 : 2);
    if (!stored) {
        const fake::MessageCall &m = messages.last();
        QCOMPARE(m.title, QStringLiteral("Sound Settings"));
        QCOMPARE(m.icon(), int(svc::Information));
        QCOMPARE(m.buttons(), int(svc::OkOnly));
        QVERIFY(m.text.contains(QLatin1Char('"') + name + QLatin1Char('"')));
        // The length check comes first: a name over 18 characters gets the length message, and a
        // shorter refused name gets the code-page message.
        if (name.size() > 18) {
            QCOMPARE(m.text, Form2::nameTooLongText(name));
            QVERIFY(m.text.contains(QStringLiteral("at most 18 characters")));
        } else {
            QCOMPARE(m.text, Form2::nameNotStorableText(name));
        }
    }
}

void SoundSettingsTest::unwritableSettingsFile()
{
    // A settings file that cannot be written: the dialog still closes, the choices are in force
    // for this run, and the user hears of it.
    ProgramFixture fx;
    copySamples(fx);
    // A folder with the settings file's name makes writing the file fail.
    QVERIFY(QDir(fx.folder()).mkdir(QStringLiteral("QNV2.BMP")));
    Z.CorrectSound = QStringLiteral("99");
    Z.IncorrectSound = QStringLiteral("99");
    runDialog([](Form2 &d) {
        QTest::mouseClick(d.Option3D1[2], Qt::LeftButton);
        clickItem(d.File1, QStringLiteral("Chime.wav"));
        QTest::mouseClick(d.Option3D2[1], Qt::LeftButton);
        QTest::mouseClick(d.Command1, Qt::LeftButton);
    });
    QVERIFY(!Form2::instance().isLoaded());
    QCOMPARE(Z.CorrectSound, QStringLiteral("Chime.wav"));
    QCOMPARE(Z.IncorrectSound, QStringLiteral("10"));
    // Told once, with the file's name and the system's reason.
    const QList<fake::MessageCall> &messages = fx.services.dialogs.messages;
    // The first message is the question and the second reports the failure.
    QCOMPARE(messages.size(), 2);
    // The message carries the file's name and the reason the system gave for the failure.
    QCOMPARE(messages.last().text, app::settingsNotStoredText(QStringLiteral("QNV2.BMP"), QStringLiteral("Is a directory")));
    QCOMPARE(messages.last().icon(), int(svc::Exclamation));
}

void SoundSettingsTest::leavingWithoutSaving_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("welcomeAfter");
    // The button, Esc and the menu all put the welcome choice back to its saved "Yes".
    QTest::newRow("button") << "button" << "Yes";
    QTest::newRow("Esc") << "esc" << "Yes";
    QTest::newRow("menu") << "menu" << "Yes";
    // The title bar's close box keeps the "No" chosen in the dialog.
    QTest::newRow("close box") << "close" << "No";
}

void SoundSettingsTest::leavingWithoutSaving()
{
    QFETCH(QString, way);
    QFETCH(QString, welcomeAfter);
    ProgramFixture fx;
    copySamples(fx);
    // Welcome is saved as "Yes", so it can be seen whether leaving undoes the change to No.
    setSaved(fx, "Chime.wav", "Oops.waw", "Yes");
    // The file's bytes before the dialog opens, to compare with afterwards.
    const QByteArray before = fx.readFile(QStringLiteral("QNV2.BMP"));
    runDialog([&](Form2 &d) {
        // Chime.wav is saved, so File1 is already enabled and takes the click.
        clickItem(d.File1, QStringLiteral("Bells.wav"));
        QTest::mouseClick(d.Option3D2[0], Qt::LeftButton);
        QTest::mouseClick(d.SSOption1[1], Qt::LeftButton);
        QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("No"));
        if (way == QLatin1String("button"))
            QTest::mouseClick(d.Command2, Qt::LeftButton);
        else if (way == QLatin1String("esc"))
            QTest::keyClick(d.File1, Qt::Key_Escape);
        else if (way == QLatin1String("menu"))
            d.menus.action(QStringLiteral("mOE"))->trigger();
        else
            d.close();
    });
    QVERIFY(!Form2::instance().isLoaded());
    QCOMPARE(Z.WelcomeExitSounds, welcomeAfter);
    QCOMPARE(Z.CorrectSound, QStringLiteral("Chime.wav"));
    QCOMPARE(Z.IncorrectSound, QStringLiteral("Oops.waw"));
    QCOMPARE(Z.CorrectSoundDraft, QString());
    QCOMPARE(Z.IncorrectSoundDraft, QString());
    QCOMPARE(Z.AnswerSoundFlag, qint16(0));
    // None of the four ways out writes the settings file.
    QCOMPARE(fx.readFile(QStringLiteral("QNV2.BMP")), before);
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QVERIFY(fx.services.sound.events.isEmpty());
}

void SoundSettingsTest::optionsPopup()
{
    ProgramFixture fx;
    copySamples(fx);
    Z.CorrectSound = QStringLiteral("Chime.wav");
    Z.IncorrectSound = QStringLiteral("Buzz.waw");
    Z.WelcomeExitSounds = QStringLiteral("Yes");
    QStringList popups;
    // Notes each pop-up that opens and closes it again; the last one chooses Exit Without Saving.
    auto watchPopup = [&](bool chooseExit) {
        // The zero-time timer fires inside the pop-up's own event loop, once the menu is open. It
        // records the menu's object name, or "none" when no pop-up opened. `popups` is captured by
        // reference and `chooseExit` by value.
        QTimer::singleShot(0, [&popups, chooseExit] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            popups << (menu ? menu->objectName() : QStringLiteral("none"));
            if (!menu)
                return;
            if (chooseExit) {
                for (QAction *a : menu->actions())
                    if (a->objectName() == QLatin1String("mOE"))
                        menu->setActiveAction(a);
                // Return runs the action that was made active, Exit Without Saving.
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
    };
    runDialog([&](Form2 &d) {
        // The watcher is armed before each right click that should open the pop-up.
        watchPopup(false);
        // A right click on the correct-answer label opens the Options menu as a pop-up.
        QTest::mouseClick(d.Label3, Qt::RightButton);
        QCOMPARE(popups, QStringList{"mO"});
        // Left and middle buttons, the welcome/exit choice and its panel open nothing.
        QTest::mouseClick(d.Label3, Qt::LeftButton);
        QTest::mouseClick(d.Label3, Qt::MiddleButton);
        QTest::mouseClick(d.SSOption1[1], Qt::RightButton);
        QTest::mouseClick(d.SSPanel1, Qt::RightButton);
        // None of these clicks opened a pop-up, so the record still holds only the first one.
        QCOMPARE(popups, QStringList{"mO"});
        QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("Yes"));
        // Left-clicking Off here is undone when the pop-up's Exit closes the dialog without
        // saving.
        QTest::mouseClick(d.SSOption1[1], Qt::LeftButton);
        // A file list opens it from its own handling, without moving its selection.
        watchPopup(false);
        clickItem(d.File2, QStringLiteral("Thud.waw"), Qt::RightButton);
        QCOMPARE(popups, (QStringList{"mO", "mO"}));
        // The right click on Thud.waw neither selects it nor sets the wrong-answer flag.
        QCOMPARE(d.File2->fileName(), QString());
        QCOMPARE(Z.ActivityMode, qint16(0));
        // A command chosen in the pop-up has run when the pop-up is done.
        watchPopup(true);
        // Command4 is enabled because Buzz.waw is saved for the wrong answer.
        QTest::mouseClick(d.Command4, Qt::RightButton);
        QCOMPARE(popups, (QStringList{"mO", "mO", "mO"}));
        // The Exit chosen in the pop-up has already unloaded the dialog by the time the click
        // returns.
        QVERIFY(!d.isLoaded());
    });
    // Leaving without saving put back the saved "Yes".
    QCOMPARE(Z.WelcomeExitSounds, QStringLiteral("Yes"));
}

void SoundSettingsTest::helpAndLauncher()
{
    ProgramFixture fx;
    // Makes the main window's sound settings menu item open this dialog.
    registerSoundSettings();
    int shown = 0;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        // The only modal form shown must be this dialog.
        QCOMPARE(f, static_cast<forms::Form *>(&Form2::instance()));
        ++shown;
        Form2 &d = Form2::instance();
        d.menus.action(QStringLiteral("mH"))->trigger();
        QCOMPARE(d.menus.action(QStringLiteral("mH"))->text(), QStringLiteral("&Help"));
        // Leaving through the Exit button's handler ends the modal run.
        d.Command2_Click();
    });
    // Opens the dialog through the main window's menu item, as a user would.
    Startfrm::instance().runMenuItem(QStringLiteral("mUSd"));
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(shown, 1);
    QCOMPARE(fx.services.help.calls.size(), 1);
    QCOMPARE(fx.services.help.calls.first().file, QStringLiteral("ZelmAct.hlp"));
    // One help call is made, with the file name and context number the Help menu uses.
    QCOMPARE(fx.services.help.calls.first().context, 1010);
}

void SoundSettingsTest::menusKeptFromOneOpenToTheNext()
{
    // The menu bar built at the first open comes back at every later one, as built, and each of
    // its commands runs once.
    ProgramFixture fx;
    // A guarded pointer: it becomes null if the menu bar is deleted between opens.
    QPointer<QMenuBar> first;
    for (int open = 0; open < 3; ++open) {
        const bool leftOpen = runDialog([&](Form2 &d) {
            // The menu bar is recorded at the first open and compared with it at every later open.
            if (open == 0)
                first = d.menuBar();
            QCOMPARE(d.menuBar(), first.data());
            QCOMPARE(menuTexts(d.menuBar()), (QStringList{"&Options", "&Help"}));
            QCOMPARE(menuTexts(d.menus.menu(QStringLiteral("mO"))),
                     (QStringList{"Save &New Settings && Exit", "E&xit Without Saving"}));
            d.menus.action(QStringLiteral("mH"))->trigger();
            // The help count grows by one per open. A command that ran twice would push it past
            // open + 1.
            QCOMPARE(fx.services.help.calls.size(), open + 1);
            // Leaving through the menu's Exit makes runDialog see the dialog as closed.
            d.menus.action(QStringLiteral("mOE"))->trigger();
        });
        QVERIFY(!leftOpen);
    }
    // The menu bar built at the first open still exists after three opens.
    QVERIFY(first);
}

void SoundSettingsTest::fileListsKeptFromOneOpenToTheNext()
{
    // The file lists made at the first open come back at every later one as new lists come: in
    // their places and in the same order of keys, the folder read again, nothing chosen.
    ProgramFixture fx;
    copySamples(fx);
    Z.CorrectSound = QStringLiteral("Chime.wav");
    Z.IncorrectSound = QStringLiteral("99");
    // Guarded pointers, so a list that was deleted and made again would show up as a mismatch.
    QPointer<controls::FileList> first1, first2;
    QStringList firstOrder;
    for (int open = 0; open < 3; ++open) {
        const bool leftOpen = runDialog([&](Form2 &d) {
            QStringList order;
            // Walks the focus chain once around the dialog and collects only widgets inside its
            // central area. This gives the order the keys move in.
            for (QWidget *w = d.nextInFocusChain(); w && w != &d; w = w->nextInFocusChain())
                if (d.centralWidget()->isAncestorOf(w))
                    order << w->objectName();
            if (open == 0) {
                first1 = d.File1;
                first2 = d.File2;
                firstOrder = order;
            }
            QCOMPARE(d.File1.data(), first1.data());
            QCOMPARE(d.File2.data(), first2.data());
            QCOMPARE(order, firstOrder);
            // Each list sits inside its own frame.
            QCOMPARE(d.File1->parentWidget(), static_cast<QWidget *>(d.Frame3D1));
            QCOMPARE(d.File2->parentWidget(), static_cast<QWidget *>(d.Frame3D2));
            // The wrong-answer list has the same place inside its frame as the correct-answer
            // list.
            QCOMPARE(d.File2->geometry(), rt::twipsRect(585, 1410, 2970, 810));
            QVERIFY(d.File1->isVisible());
            QVERIFY(d.File1->isEnabled());
            // The wrong answer's saved "99" keeps its list disabled.
            QVERIFY(!d.File2->isEnabled());
            // The folder is read again at every open: each earlier open added one Zing file, so
            // the count is 4, then 5, then 6.
            QCOMPARE(d.File1->count(), 4 + open);
            // No item is selected when the dialog opens, even though Bells.wav was clicked on the
            // last open.
            QCOMPARE(d.File1->listIndex(), -1);
            QCOMPARE(d.File2->count(), 3);
            clickItem(d.File1, QStringLiteral("Bells.wav"));
            QCOMPARE(Z.CorrectSoundDraft, QStringLiteral("Bells.wav"));
            QCOMPARE(d.Label3->text(), QStringLiteral("Bells.wav"));
            d.menus.action(QStringLiteral("mOE"))->trigger();
        });
        QVERIFY(!leftOpen);
        // The new file is written after the dialog has closed, so only the next open can show it.
        fx.writeFile(QStringLiteral("Zing%1.wav").arg(open), "RIFF");
    }
    QVERIFY(first1 && first2);
}

// QTEST_MAIN supplies main(), which creates the application object and runs every test slot.
QTEST_MAIN(SoundSettingsTest)
#include "sound_settings_test.moc"
