// The family names entry and its file: the exact bytes of "FNames.Fil" written and read back, a
// short or missing file, the check for a missing name, a name the code page cannot hold, a save
// that fails (the dialog stays open with the names and the old file stays whole), Exit without a
// save, the highlight and the help topic.
#include "activities/matching/family_names_dialog.h"
#include "activities/matching/family_names_file.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/support/menu_texts.h"
#include "tests/support/program_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace matching;

namespace {

const QStringList Names = {"ANN", "Bob", "Zoë", "D", "EVANGELI", "F G", "G", "H", "I",
                           "J", "K", "L", "M", "N", "O", "P", "Q", "Ruth"};

// One record as the file holds it: the length, the name's bytes and zeros to 128 bytes.
QByteArray record(const QByteArray &name)
{
    QByteArray r;
    r.append(char(name.size()));
    r.append('\0');
    r.append(name);
    r.append(QByteArray(128 - r.size(), '\0'));
    return r;
}

QByteArray namesFile()
{
    QByteArray bytes = record("ANN") + record("Bob") + record("Zo\xEB") + record("D") + record("EVANGELI")
                       + record("F G");
    for (const char *n : {"G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "Ruth"})
        bytes += record(n);
    return bytes;
}

Form12 &openDialog()
{
    Form12 &d = Form12::instance();
    d.load();
    return d;
}

QStringList fields(const Form12 &d)
{
    QStringList out;
    for (const auto &t : d.Text1)
        out << t->text();
    return out;
}

void fill(Form12 &d, const QStringList &names)
{
    for (int i = 0; i < Form12::FieldCount; ++i)
        d.Text1[i]->setText(names.value(i));
}

} // namespace

class FamilyNamesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { forms::Runtime::destroyAllForms(); }
    void bytesOfTheFile();
    void roundTripThroughTheDialog();
    void shortOrMissingFile_data();
    void shortOrMissingFile();
    void missingNameRefusesTheSave_data();
    void missingNameRefusesTheSave();
    void nameOutsideTheCodePageIsRefused();
    void failedSaveKeepsTheDialogOpen();
    void exitLeavesTheFile();
    void fieldsTakeEightCharacters();
    void helpReturnsToTheHighlightedField();
    void menusKeptFromOneOpenToTheNext();
    void sizeAtEachDisplay_data();
    void sizeAtEachDisplay();
    void placeAtEachDisplay_data() { sizeAtEachDisplay_data(); }
    void placeAtEachDisplay();
};

void FamilyNamesTest::bytesOfTheFile()
{
    QCOMPARE(familyNamesBytes(Names), namesFile());
    QCOMPARE(familyNamesBytes(Names).size(), 18 * 128);
    // Record n starts at byte (n - 1) x 128 with the length of the n-th name.
    QCOMPARE(namesFile().mid(17 * 128, 6), QByteArray("\x04\x00Ruth", 6));
}

void FamilyNamesTest::roundTripThroughTheDialog()
{
    ProgramFixture fx;
    fx.writeFile(FamilyNamesFile, namesFile());
    Form12 &d = openDialog();
    QCOMPARE(fields(d), Names);
    d.Text1[1]->setText(QStringLiteral("BOB"));
    d.Command1->click();
    QVERIFY(!d.isLoaded());
    QByteArray expected = namesFile();
    expected.replace(128 + 2, 3, "BOB");
    QCOMPARE(fx.readFile(FamilyNamesFile), expected);
    QVERIFY(fx.services.dialogs.messages.isEmpty());

    Form12 &again = openDialog();
    QStringList names = Names;
    names[1] = QStringLiteral("BOB");
    QCOMPARE(fields(again), names);
    QCOMPARE(readFamilyNames(10), names.mid(0, 10));
    QCOMPARE(readFirstFamilyName(), QStringLiteral("ANN"));
    // Nothing is left beside the file.
    QCOMPARE(QDir(fx.folder()).entryList(QDir::Files), QStringList{FamilyNamesFile});
}

void FamilyNamesTest::shortOrMissingFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QStringList>("names");
    QStringList empty(18, QString());
    QStringList two = empty;
    two[0] = QStringLiteral("ANN");
    two[1] = QStringLiteral("Bob");
    QTest::newRow("missing") << QByteArray() << false << empty;
    QTest::newRow("empty") << QByteArray() << true << empty;
    QTest::newRow("two records") << (record("ANN") + record("Bob")) << true << two;
    QTest::newRow("cut inside the third name") << (record("ANN") + record("Bob") + QByteArray("\x05\x00" "Ca", 4)) << true
                                               << two;
    QTest::newRow("a length beyond the record") << (record("ANN") + record("Bob") + QByteArray("\xFF\x7F", 2)
                                                    + QByteArray(126, 'x'))
                                                << true << two;
}

void FamilyNamesTest::shortOrMissingFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    QFETCH(QStringList, names);
    ProgramFixture fx;
    if (present)
        fx.writeFile(FamilyNamesFile, bytes);
    Form12 &d = openDialog();
    QCOMPARE(fields(d), names);
    QVERIFY(fx.exists(FamilyNamesFile)); // opening creates the missing file, empty
    QCOMPARE(fx.readFile(FamilyNamesFile), bytes);
}

void FamilyNamesTest::missingNameRefusesTheSave_data()
{
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<int>("focus");
    QTest::newRow("the last") << QList<int>{17} << 17;
    QTest::newRow("3rd and 12th") << QList<int>{2, 11} << 2;
    QTest::newRow("the first") << QList<int>{0} << 0;
}

void FamilyNamesTest::missingNameRefusesTheSave()
{
    QFETCH(QList<int>, empty);
    QFETCH(int, focus);
    ProgramFixture fx;
    fx.writeFile(FamilyNamesFile, namesFile());
    Form12 &d = openDialog();
    d.show();
    for (int i : empty)
        d.Text1[i]->clear();
    d.Text1[5]->setText(QStringLiteral("   ")); // blanks count as a name
    d.Command1->click();
    QVERIFY(d.isLoaded());
    QCOMPARE(fx.services.sound.beeps, 1);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall m = fx.services.dialogs.messages.first();
    QCOMPARE(m.text, QStringLiteral("All Names must be Entered\rin Order to Save."));
    QCOMPARE(m.title, QStringLiteral("Save and Exit Command"));
    QCOMPARE(m.icon(), int(svc::Information));
    QCOMPARE(d.highlightedField(), focus);
    QCOMPARE(fx.readFile(FamilyNamesFile), namesFile());
}

void FamilyNamesTest::nameOutsideTheCodePageIsRefused()
{
    ProgramFixture fx;
    fx.writeFile(FamilyNamesFile, namesFile());
    Form12 &d = openDialog();
    d.show();
    d.Text1[6]->setText(QStringLiteral("Łucja"));
    d.Command1->click();
    QVERIFY(d.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Save and Exit Command"));
    QCOMPARE(d.highlightedField(), 6);
    QCOMPARE(d.Text1[6]->text(), QStringLiteral("Łucja"));
    QCOMPARE(fx.readFile(FamilyNamesFile), namesFile());
    QCOMPARE(firstNameOutsideCodePage({"Zoë", "Łucja"}), 1);
    QCOMPARE(firstNameOutsideCodePage(Names), -1);
}

void FamilyNamesTest::failedSaveKeepsTheDialogOpen()
{
    ProgramFixture fx;
    // A folder stands where the file would be written: the save cannot be made.
    QVERIFY(QDir(fx.folder()).mkdir(FamilyNamesFile));
    Form12 &d = openDialog();
    fill(d, Names);
    d.Command1->click();
    QVERIFY(d.isLoaded());
    QCOMPARE(fields(d), Names);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall m = fx.services.dialogs.messages.first();
    QCOMPARE(m.icon(), int(svc::Critical));
    QVERIFY(m.text.contains(QStringLiteral("could not be saved")));
    QVERIFY(QFileInfo(fx.path(FamilyNamesFile)).isDir());

    // Once the way is clear the same names are saved.
    QVERIFY(QDir(fx.folder()).rmdir(FamilyNamesFile));
    d.Command1->click();
    QVERIFY(!d.isLoaded());
    QCOMPARE(fx.readFile(FamilyNamesFile), namesFile());
}

void FamilyNamesTest::exitLeavesTheFile()
{
    ProgramFixture fx;
    fx.writeFile(FamilyNamesFile, namesFile());
    for (int way = 0; way < 2; ++way) {
        Form12 &d = openDialog();
        d.Text1[0]->setText(QStringLiteral("CHANGED"));
        if (way == 0)
            d.Command2->click();
        else
            d.menus.action(QStringLiteral("mOE"))->trigger();
        QVERIFY(!d.isLoaded());
        QCOMPARE(fx.readFile(FamilyNamesFile), namesFile());
    }
}

void FamilyNamesTest::fieldsTakeEightCharacters()
{
    ProgramFixture fx;
    Form12 &d = openDialog();
    d.show();
    d.Text1[4]->setFocus();
    QTest::keyClicks(d.Text1[4], QStringLiteral("ABCDEFGHIJ"));
    QCOMPARE(d.Text1[4]->text(), QStringLiteral("ABCDEFGH"));
}

void FamilyNamesTest::helpReturnsToTheHighlightedField()
{
    ProgramFixture fx;
    Form12 &d = openDialog();
    d.show();
    d.HighlightNameField(9);
    QCOMPARE(d.highlightedField(), 9);
    d.menus.action(QStringLiteral("mH"))->trigger();
    QCOMPARE(fx.services.help.calls.size(), 1);
    QCOMPARE(fx.services.help.calls.first().context, 1005);
    QCOMPARE(fx.services.help.calls.first().file, QStringLiteral("ZelmAct.hlp"));
    QCOMPARE(d.highlightedField(), 9);
    d.HighlightNameField(19);
    QCOMPARE(d.highlightedField(), -1);
}

void FamilyNamesTest::menusKeptFromOneOpenToTheNext()
{
    // The menu bar built at the first open comes back at every later one, as built, and each of
    // its commands runs once.
    ProgramFixture fx;
    fx.writeFile(FamilyNamesFile, namesFile());
    QPointer<QMenuBar> first;
    for (int open = 0; open < 3; ++open) {
        Form12 &d = openDialog();
        if (open == 0)
            first = d.menuBar();
        QCOMPARE(d.menuBar(), first.data());
        QCOMPARE(menuTexts(d.menuBar()), (QStringList{"&Options", "&Help"}));
        QCOMPARE(menuTexts(d.menus.menu(QStringLiteral("mO"))), (QStringList{"&Save and Exit", "-", "E&xit"}));
        d.menus.action(QStringLiteral("mH"))->trigger();
        QCOMPARE(fx.services.help.calls.size(), open + 1);
        d.Text1[0]->setText(QStringLiteral("Open%1").arg(open));
        d.menus.action(QStringLiteral("mOS"))->trigger();
        QVERIFY(!d.isLoaded());
        QCOMPARE(readFamilyNames().value(0), QStringLiteral("Open%1").arg(open));
    }
}

void FamilyNamesTest::sizeAtEachDisplay_data()
{
    QTest::addColumn<qint16>("display");
    QTest::addColumn<QSize>("mainWindow");
    QTest::newRow("smaller display") << zelm::SmallerDisplay << QSize(794, 572);
    QTest::newRow("full screen") << zelm::FullScreen << QSize(1280, 1024);
    QTest::newRow("full screen, a wide screen") << zelm::FullScreen << QSize(1920, 1080);
}

// The dialog's size is its outer size, title bar and menu bar included: 5175 x 5760 in the smaller
// display, 0.4 x 0.6 of the main window at full screen. Its controls are laid out on the inside
// that holds, 5175 x 5040 as designed, and scale with it: under the buttons stays the design's band
// of 180 twips, scaled as the inside is, not an empty band besides.
void FamilyNamesTest::sizeAtEachDisplay()
{
    QFETCH(qint16, display);
    QFETCH(QSize, mainWindow);
    ProgramFixture fx;
    Z.DisplayMode = display;
    Startfrm::instance().resize(mainWindow);
    Form12 &d = openDialog();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QWidget *inside = d.centralWidget();
    const double outerWidth = display == zelm::FullScreen ? 0.4 * rt::pixelsToTwips(mainWindow.width()) : 5175;
    const double outerHeight = display == zelm::FullScreen ? 0.6 * rt::pixelsToTwips(mainWindow.height()) : 5760;
    QCOMPARE(d.width(), rt::twipsToPixels(outerWidth));
    QCOMPARE(inside->height(), rt::twipsToPixels(outerHeight - 720));
    const double scaleY = inside->height() / double(rt::twipsToPixels(5040));
    const int band = inside->height() - (d.Command1->y() + d.Command1->height());
    const QString said = QStringLiteral("a band of %1 px under the buttons of an inside %2 px high").arg(band).arg(inside->height());
    QVERIFY2(qAbs(band - rt::twipsToPixels(180) * scaleY) <= 2, qPrintable(said));
    QVERIFY2(d.Panel3D3->geometry().right() < inside->width(), qPrintable(QString::number(d.Panel3D3->geometry().right())));
}

// The dialog is centred on the main window's recorded size, across and 300 twips below the
// centre, by the size it has at either display.
void FamilyNamesTest::placeAtEachDisplay()
{
    QFETCH(qint16, display);
    QFETCH(QSize, mainWindow);
    ProgramFixture fx;
    Startfrm::instance().showForm();
    Z.DisplayMode = display;
    Startfrm::instance().resize(mainWindow);
    Startfrm::instance().move(100, 50);
    Z.MainWindowWidth = rt::pixelsToTwips(mainWindow.width());
    Z.MainWindowHeight = rt::pixelsToTwips(mainWindow.height());
    Form12 &d = openDialog();
    const QPointF centre(d.x() + d.width() / 2.0, d.y() + d.height() / 2.0);
    const QPointF mainCentre(100 + mainWindow.width() / 2.0, 50 + mainWindow.height() / 2.0);
    const QString said = QStringLiteral("the dialog's centre at %1, %2; the main window's at %3, %4")
                             .arg(centre.x()).arg(centre.y()).arg(mainCentre.x()).arg(mainCentre.y());
    QVERIFY2(qAbs(centre.x() - mainCentre.x()) <= 1, qPrintable(said));
    QVERIFY2(qAbs(centre.y() - (mainCentre.y() + rt::twipsToPixels(300))) <= 1, qPrintable(said));
}

QTEST_MAIN(FamilyNamesTest)
#include "family_names_test.moc"
