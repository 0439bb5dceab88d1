// The settings files as the user meets them: a pipe or folder in a file's place never stops the
// program, a save that cannot be made is told once per run with the file and the reason, and
// what a cut-off save left behind is gone at the next start.
#include "app/main_window.h"
#include "app/settings_failure.h"
#include "app/zelmact.h"
#include "platform/controls/toolbar.h"
#include "tests/support/program_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A start that blocks for good ends the test run instead of hanging it.
struct Watchdog {
    Watchdog() { alarm(30); }
    ~Watchdog() { alarm(0); }
};

Startfrm &start()
{
    Startfrm::instance().showForm();
    return Startfrm::instance();
}

} // namespace

class SettingsFailureTest : public QObject {
    Q_OBJECT
private slots:
    void pipeInPlaceOfASettingsFile_data();
    void pipeInPlaceOfASettingsFile();
    void failedSaveToldOncePerRun_data();
    void failedSaveToldOncePerRun();
    void leftoversRemovedAtStart();
};

void SettingsFailureTest::pipeInPlaceOfASettingsFile_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"GColor1.Fil", "GColor2.Fil", "GColor3.Fil", "HINV3.Fil", "QNV2.BMP", "toolbar layout"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void SettingsFailureTest::pipeInPlaceOfASettingsFile()
{
    QFETCH(QString, name);
    ProgramFixture fx;
    const QString path = name == QLatin1String("toolbar layout") ? controls::userStorePath(QStringLiteral("ZelmAct72"))
                                                                  : fx.path(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    Watchdog watchdog;
    Startfrm &w = start();
    QVERIFY(w.isLoaded());
    QVERIFY(w.isMainMenuState());
    // Changing every setting the main window keeps reaches no pipe either.
    fx.services.dialogs.answers << svc::AnswerNo;
    w.mOC_Click();
    w.mORB_Click();
    w.mOPS_Click();
    w.Toolbar1->setLayoutOrder({1, 12});
    emit w.Toolbar1->change();
    QVERIFY(QFileInfo(path).exists());
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void SettingsFailureTest::failedSaveToldOncePerRun_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    QTest::newRow("Smaller Screen Display") << "GColor3.Fil" << "mOPS";
    QTest::newRow("Background Color") << "HINV3.Fil" << "mOC";
    QTest::newRow("Remove Top Toolbar") << "GColor1.Fil" << "mORB";
}

void SettingsFailureTest::failedSaveToldOncePerRun()
{
    QFETCH(QString, file);
    QFETCH(QString, change);
    ProgramFixture fx;
    // Every settings file has a folder in its place: nothing can be stored.
    for (const char *n : {"GColor1.Fil", "GColor3.Fil", "HINV3.Fil"})
        QVERIFY(QDir(fx.folder()).mkdir(QString::fromLatin1(n)));
    Startfrm &w = start();
    QVERIFY(w.isLoaded());
    QVERIFY(fx.services.dialogs.messages.isEmpty()); // reading is no failure: empty records
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerNo};
    auto run = [&](const QString &item) {
        if (item == QLatin1String("mOPS"))
            w.mOPS_Click();
        else if (item == QLatin1String("mOC"))
            w.mOC_Click();
        else
            w.mORB_Click();
    };
    run(change);
    QList<fake::MessageCall> told;
    for (const fake::MessageCall &m : fx.services.dialogs.messages)
        if (m.title == app::SettingsNotStoredTitle)
            told << m;
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().text, app::settingsNotStoredText(file, QStringLiteral("Is a directory")));
    QVERIFY(told.first().text.contains(QLatin1Char('"') + file + QLatin1Char('"')));
    QCOMPARE(told.first().icon(), int(svc::Exclamation));
    QCOMPARE(told.first().buttons(), int(svc::OkOnly));
    // The change holds for the run.
    if (change == QLatin1String("mORB"))
        QCOMPARE(Z.TopToolbarState, qint16(99));
    if (change == QLatin1String("mOPS")) {
        QCOMPARE(Z.DisplayMode, qint16(9));
        QVERIFY(w.menus.isChecked(QStringLiteral("mOPS")));
    }
    // Later failures go on quietly.
    const int before = fx.services.dialogs.messages.size();
    for (const QString &other : {QStringLiteral("mOC"), QStringLiteral("mORB"), QStringLiteral("mOPS")})
        if (other != change)
            run(other);
    for (int i = before; i < fx.services.dialogs.messages.size(); ++i)
        QVERIFY(fx.services.dialogs.messages.at(i).title != app::SettingsNotStoredTitle);
}

void SettingsFailureTest::leftoversRemovedAtStart()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("GColor3.Fil"), QByteArray(680, '\0') + QByteArray::fromHex("0300596573"));
    fx.writeFile(QStringLiteral("GColor3.Fil.Ab12Cd"), "half");
    fx.writeFile(QStringLiteral("QNV2.BMP.x9Y8z7"), "half");
    fx.writeFile(QStringLiteral("Notes.txt"), "mine");
    start();
    QVERIFY(!fx.exists(QStringLiteral("GColor3.Fil.Ab12Cd")));
    QVERIFY(!fx.exists(QStringLiteral("QNV2.BMP.x9Y8z7")));
    QVERIFY(fx.exists(QStringLiteral("Notes.txt")));
    QCOMPARE(Z.DisplayMode, qint16(9));
}

QTEST_MAIN(SettingsFailureTest)
#include "settings_failure_test.moc"
