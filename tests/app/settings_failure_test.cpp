// Every file the program writes, as the user meets it: a pipe or folder in a file's place never
// stops the program, a save that cannot be made is told once with the file and the reason and
// leaves the old file whole, a link is followed, a save cut off before its rename leaves the old
// file whole, and what it left behind is gone at the next start, while the user's own files stay.
#include "activities/arrange/articles_hall_of_fame.h"
#include "activities/arrange/ordering_hall_of_fame.h"
#include "activities/arrange/ordering_lists.h"
#include "activities/matching/family_names_file.h"
#include "activities/thoughts/display_settings.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_failure.h"
#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/controls/toolbar.h"
#include "platform/files/list_file.h"
#include "platform/files/record_file.h"
#include "platform/files/save_file.h"
#include "tests/support/program_fixture.h"
#include "tests/support/without_root_powers.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QtTest>

#include <functional>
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

QByteArray text20(const char *text)
{
    QByteArray rec(20, '\0');
    rec[0] = char(qstrlen(text));
    rec.replace(2, int(qstrlen(text)), text);
    return rec;
}

// One of the program's writers: where its file is, what the file holds before, the one save it
// makes and what the file then holds. `save` gives false and the reason the user is told.
struct Writer {
    QString file; // a bare name in the program folder; empty for the toolbar layout
    QByteArray before;
    QByteArray after;
    std::function<bool(QString *reason)> save;
    QByteArray fresh; // what the save makes where there was no file; empty: `after`
    bool toldAsSettings = false;
};

// What a save told through the settings message, as the message gives it.
struct Told {
    QStringList names;
    QStringList reasons;
};

Writer writer(const QString &name, Told *told)
{
    auto tellsSettings = [told](std::function<bool()> save) {
        return [told, save](QString *reason) {
            const bool ok = save();
            if (!told->reasons.isEmpty())
                *reason = told->reasons.first();
            return ok;
        };
    };
    auto record = [&](const char *file, int length, int number) {
        const QByteArray value = QByteArray("\x03\x00New", 5) + QByteArray(length - 5, '\0');
        const QByteArray before = text20("Old") + text20("Kept");
        QByteArray after = before;
        after.replace((number - 1) * length, length, value);
        return Writer{QString::fromLatin1(file), before, after, tellsSettings([=] {
                          return files::RecordFile(QString::fromLatin1(file), length).writeString(number, QStringLiteral("New"));
                      }), QByteArray((number - 1) * length, '\0') + value, true};
    };
    if (name == QLatin1String("GColor1.Fil"))
        return record("GColor1.Fil", 20, 1);
    if (name == QLatin1String("GColor3.Fil"))
        return record("GColor3.Fil", 20, 2);
    if (name == QLatin1String("HINV3.Fil"))
        return record("HINV3.Fil", 10, 3);
    if (name == QLatin1String("QNV2.BMP"))
        return record("QNV2.BMP", 20, 1);
    if (name == QLatin1String("GColor2.Fil")) {
        // The humorous panel colours: records 7 and 8.
        const QByteArray before = recordBytes(20, {{7, text20("Default")}, {8, text20("Default")}, {9, text20("Kept")}});
        const QByteArray after = recordBytes(20, {{7, text20("255")}, {8, text20("65280")}, {9, text20("Kept")}});
        return {name, before, after, tellsSettings([] {
                    thoughts::DisplaySettings s;
                    s.upperColor = 255;
                    s.lowerColor = 65280;
                    return thoughts::writeDisplaySettings(thoughts::Kind::Humorous, s, false).isEmpty();
                }), recordBytes(20, {{7, text20("255")}, {8, text20("65280")}}), true};
    }
    if (name == QLatin1String("Preshof.Fil")) {
        arrange::HallOfFame fame;
        fame.insert(0, {QStringLiteral("01-02-2026"), QStringLiteral("ANN"), QStringLiteral("  100%"), QStringLiteral("1:07")});
        QByteArray after = "\"01-02-2026\",1,\"ANN\",\"  100%\",\"1:07\"\r\n";
        for (int i = 2; i <= 10; ++i)
            after += "\"\"," + QByteArray::number(i) + ",\"\",\"\",\"\"\r\n";
        return {name, "\"12-31-2025\",1,\"OLD\",\"   90%\",\"2:00\"\r\n", after,
                [fame](QString *reason) { return fame.save(1, reason); }, {}};
    }
    if (name == QLatin1String("QuotHof.Fil")) {
        auto rec40 = [](const QByteArray &t) {
            QByteArray r(40, '\0');
            r[0] = char(t.size());
            r.replace(2, t.size(), t);
            return r;
        };
        const QByteArray before = rec40("OLD# 90 2:00") + rec40("KEPT# 80 3:00");
        const QByteArray after = rec40("ANN#100 1:07") + rec40("KEPT# 80 3:00");
        return {name, before, after, [](QString *reason) {
                    return articles::QuotHallOfFame().write(1, QStringLiteral("ANN#100 1:07"), reason);
                }, rec40("ANN#100 1:07")};
    }
    if (name == QLatin1String("FNames.Fil")) {
        QStringList names;
        for (int i = 1; i <= matching::FamilyNameCount; ++i)
            names << QStringLiteral("Name%1").arg(i);
        QByteArray after;
        for (const QString &n : names) {
            QByteArray r(matching::FamilyNameRecordLength, '\0');
            r[0] = char(n.size());
            r.replace(2, n.size(), n.toLatin1());
            after += r;
        }
        return {name, QByteArray(matching::FamilyNameRecordLength * 18, 'o'), after,
                [names](QString *reason) { return matching::saveFamilyNames(names, reason); }, {}};
    }
    if (name == QLatin1String("NameTxt.Fil")) {
        return {name, "\"OLD\",\"DEC. 1 2001   AGE - 70\"\r\n", "\"NEW\",\"JAN. 5 1995   AGE - 55\"\r\n",
                [](QString *reason) {
                    files::ListWriter w(arrange::NewPresidentFile);
                    w.writeFields({QStringLiteral("NEW"), QStringLiteral("JAN. 5 1995   AGE - 55")});
                    return w.commit(reason);
                },
                {}};
    }
    // The toolbar layout in the per-user store.
    return {QString(), "[User1]\nToolbar1=b1\n", "[User1]\nToolbar1=b2, b1\n", tellsSettings([] {
                QMainWindow window;
                controls::Toolbar bar(QStringLiteral("Toolbar1"), &window);
                QList<controls::ToolButtonRow> rows;
                for (int i = 1; i <= 3; ++i)
                    rows.append({QStringLiteral("b%1").arg(i), QString(), QString(), QString()});
                bar.setButtons(rows);
                bar.setLayoutOrder({2, 1});
                return bar.saveLayout(app::ToolbarStoreKey, app::ToolbarStoreSection, app::ToolbarStoreValue);
            }), QByteArray(), true};
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

bool isFifo(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// Files in a folder, hidden ones too.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

class SettingsFailureTest : public QObject {
    Q_OBJECT
private slots:
    void pipeInPlaceOfASettingsFile_data();
    void pipeInPlaceOfASettingsFile();
    void failedSaveToldOncePerFile_data();
    void failedSaveToldOncePerFile();
    void everyWriterEverywhere_data();
    void everyWriterEverywhere();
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

void SettingsFailureTest::failedSaveToldOncePerFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("change");
    for (const char *place : {"folder in place", "read-only file"}) {
        for (const char *change : {"Smaller Screen Display", "Background Color", "Remove Top Toolbar"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 first").arg(QLatin1String(place), QLatin1String(change))))
                << QString::fromLatin1(place) << QString::fromLatin1(change);
    }
}

void SettingsFailureTest::failedSaveToldOncePerFile()
{
    QFETCH(QString, place);
    QFETCH(QString, change);
    ProgramFixture fx;
    // The main window's three settings files, each with the change that stores into it and one
    // that stores into it again.
    struct Change {
        QString caption;
        QString file;
        std::function<void(Startfrm &)> make;
        std::function<void(Startfrm &)> again;
    };
    QList<Change> changes = {
        {QStringLiteral("Smaller Screen Display"), QStringLiteral("GColor3.Fil"), [](Startfrm &w) { w.mOPS_Click(); },
         [](Startfrm &w) { w.mOPF_Click(); }},
        {QStringLiteral("Background Color"), QStringLiteral("HINV3.Fil"), [](Startfrm &w) { w.mOC_Click(); },
         [](Startfrm &w) { w.mOC_Click(); }},
        {QStringLiteral("Remove Top Toolbar"), QStringLiteral("GColor1.Fil"), [](Startfrm &w) { w.mORB_Click(); },
         [](Startfrm &w) { w.mORD_Click(); }},
    };
    while (changes.first().caption != change)
        changes.append(changes.takeFirst());
    // Nothing can be stored in any of them.
    std::unique_ptr<WithoutRootPowers> noRoot;
    for (const Change &c : std::as_const(changes)) {
        if (place == QLatin1String("folder in place")) {
            QVERIFY(QDir(fx.folder()).mkdir(c.file));
        } else {
            fx.writeFile(c.file, QByteArray());
            QCOMPARE(::chmod(QFile::encodeName(fx.path(c.file)).constData(), 0444), 0);
        }
    }
    const QString reason = place == QLatin1String("folder in place") ? QStringLiteral("Is a directory")
                                                                      : QStringLiteral("Permission denied");
    if (place == QLatin1String("read-only file")) {
        noRoot = std::make_unique<WithoutRootPowers>();
        if (!noRoot->ok())
            QSKIP("cannot give up root's file powers here");
    }
    Startfrm &w = start();
    QVERIFY(w.isLoaded());
    QVERIFY(fx.services.dialogs.messages.isEmpty()); // reading is no failure: empty records
    // Every failed save still reaches the message's handler: a save that was never tried is
    // no silence to count.
    QStringList failed;
    files::setSaveFailureHandler([&failed](const QString &name, const QString &why) {
        failed << name;
        app::reportSettingsNotStored(name, why);
    });
    const auto restoreHandler = qScopeGuard([] { files::setSaveFailureHandler(app::reportSettingsNotStored); });
    auto told = [&] {
        QList<fake::MessageCall> calls;
        for (const fake::MessageCall &m : fx.services.dialogs.messages)
            if (m.title == app::SettingsNotStoredTitle)
                calls << m;
        return calls;
    };
    // Each file is told of once, at its first failed save, and the change holds for the run;
    // saving into it again fails quietly.
    QStringList expected;
    for (int round = 0; round < 2; ++round) {
        for (const Change &c : std::as_const(changes)) {
            failed.clear();
            fx.services.dialogs.answers = {svc::AnswerNo}; // Background Color: the system colour
            (round == 0 ? c.make : c.again)(w);
            QCOMPARE(failed, QStringList{c.file});
            if (round == 0)
                expected << app::settingsNotStoredText(c.file, reason);
            QStringList texts;
            for (const fake::MessageCall &m : told()) {
                texts << m.text;
                QCOMPARE(m.icon(), int(svc::Exclamation));
                QCOMPARE(m.buttons(), int(svc::OkOnly));
            }
            QCOMPARE(texts, expected);
            if (round == 0 && c.file == QLatin1String("GColor1.Fil"))
                QCOMPARE(Z.TopToolbarState, qint16(99));
            if (round == 0 && c.file == QLatin1String("GColor3.Fil")) {
                QCOMPARE(Z.DisplayMode, qint16(9));
                QVERIFY(w.menus.isChecked(QStringLiteral("mOPS")));
            }
            if (c.file == QLatin1String("HINV3.Fil"))
                QCOMPARE(Z.BackgroundSetting.toInt(), int(rt::SysButtonFace));
        }
    }
    QVERIFY(told().first().text.contains(QLatin1Char('"') + changes.first().file + QLatin1Char('"')));
}

void SettingsFailureTest::everyWriterEverywhere_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("place");
    const char *writers[] = {"GColor1.Fil", "GColor2.Fil", "GColor3.Fil", "HINV3.Fil", "QNV2.BMP", "Preshof.Fil",
                             "QuotHof.Fil", "FNames.Fil", "NameTxt.Fil", "toolbar layout"};
    const char *places[] = {"read-only folder", "read-only file", "read-only file, as the administrator",
                            "folder in place", "pipe in place", "link to a file", "dangling link",
                            "killed before the rename"};
    for (const char *w : writers)
        for (const char *p : places)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(w), QLatin1String(p))))
                << QString::fromLatin1(w) << QString::fromLatin1(p);
    // The layout's folder is the program's to make; the program folder is there as the program runs.
    QTest::newRow("toolbar layout, file in place of its folder") << "toolbar layout" << "file in place of its folder";
}

void SettingsFailureTest::everyWriterEverywhere()
{
    QFETCH(QString, writer);
    QFETCH(QString, place);
    ProgramFixture fx;
    Told told;
    files::setSaveFailureHandler([&told](const QString &name, const QString &reason) {
        told.names << name;
        told.reasons << reason;
    });
    const auto restoreHandler = qScopeGuard([] { files::setSaveFailureHandler(app::reportSettingsNotStored); });
    const Writer w = ::writer(writer, &told);
    const QString path = w.file.isEmpty() ? controls::userStorePath(app::ToolbarStoreKey) : fx.path(w.file);
    const QString folder = QFileInfo(path).path();
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(QDir().mkpath(folder));
    // Links point into a folder of their own beside the program folder.
    const QString elsewhere = fx.path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString linked = elsewhere + QStringLiteral("/real file");
    const auto writable = qScopeGuard([&] { ::chmod(QFile::encodeName(folder).constData(), 0755); });

    QString expectedReason; // empty: the save is made
    QString saved = path;   // where the new bytes must be afterwards
    QByteArray expectedAfter = w.after;
    std::unique_ptr<WithoutRootPowers> noRoot;
    auto dropRoot = [&] {
        noRoot = std::make_unique<WithoutRootPowers>();
        return noRoot->ok();
    };
    if (place == QLatin1String("read-only folder")) {
        fx.writeFile(path.mid(fx.folder().size() + 1), w.before);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        if (!dropRoot())
            QSKIP("cannot give up root's file powers here");
        expectedReason = QStringLiteral("Permission denied");
    } else if (place.startsWith(QLatin1String("read-only file"))) {
        // Nobody may write it: refused as it is for an ordinary user, also where the system would
        // let the saver write it all the same.
        fx.writeFile(path.mid(fx.folder().size() + 1), w.before);
        QCOMPARE(::chmod(native.constData(), 0444), 0);
        if (place == QLatin1String("read-only file") && !dropRoot())
            QSKIP("cannot give up root's file powers here");
        expectedReason = QStringLiteral("Permission denied");
    } else if (place == QLatin1String("folder in place")) {
        QVERIFY(QDir().mkdir(path));
        expectedReason = QStringLiteral("Is a directory");
    } else if (place == QLatin1String("file in place of its folder")) {
        QVERIFY(QDir().rmdir(folder));
        QFile mine(folder);
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.write(w.before);
        mine.close();
        saved = folder;
        expectedReason = QStringLiteral("Not a directory");
    } else if (place == QLatin1String("pipe in place")) {
        QCOMPARE(::mkfifo(native.constData(), 0666), 0);
        expectedReason = files::NotRegularReason;
    } else if (place == QLatin1String("link to a file")) {
        QFile real(linked);
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.write(w.before);
        real.close();
        QVERIFY(QFile::link(linked, path));
        saved = linked;
    } else if (place == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(linked, path));
        saved = linked;
        if (!w.fresh.isEmpty())
            expectedAfter = w.fresh;
    } else {
        fx.writeFile(path.mid(fx.folder().size() + 1), w.before);
        files::setBeforeReplaceHook([](const QString &) { throw std::runtime_error("killed"); });
    }
    const auto noHook = qScopeGuard([] { files::setBeforeReplaceHook(nullptr); });
    Watchdog watchdog;

    QString reason;
    if (place == QLatin1String("killed before the rename")) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, w.save(&reason));
        files::setBeforeReplaceHook(nullptr);
        // The old file is whole, and the new one lies complete beside it, under a name of the
        // program's own.
        QCOMPARE(contents(path), w.before);
        QStringList leftovers;
        for (const QString &name : filesIn(folder))
            if (files::isSaveTemporaryName(name))
                leftovers << name;
        QCOMPARE(leftovers.size(), 1);
        QCOMPARE(contents(folder + QLatin1Char('/') + leftovers.first()), w.after);
        // The next start takes it away.
        app::prepareSettingsFiles();
        QVERIFY(!filesIn(folder).contains(leftovers.first()));
        QCOMPARE(contents(path), w.before);
        return;
    }
    const bool ok = w.save(&reason);
    noRoot.reset();
    QCOMPARE(ok, expectedReason.isEmpty());
    QCOMPARE(reason, expectedReason);
    // Told by whoever tells it: the settings message, or the window that made the save.
    if (expectedReason.isEmpty() || !w.toldAsSettings)
        QVERIFY(told.reasons.isEmpty());
    else
        QCOMPARE(told.names.first(), w.file.isEmpty() ? path : w.file);
    if (place == QLatin1String("folder in place"))
        QVERIFY(QFileInfo(path).isDir());
    else if (place == QLatin1String("pipe in place"))
        QVERIFY(isFifo(path));
    else
        QCOMPARE(contents(saved), expectedReason.isEmpty() ? expectedAfter : w.before);
    if (place.contains(QLatin1String("link")))
        QVERIFY(QFileInfo(path).isSymLink());
    if (place.startsWith(QLatin1String("read-only file"))) {
        struct stat st;
        QCOMPARE(::stat(native.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0444);
    }
    // No temporary is left behind.
    for (const QString &f : {folder, elsewhere})
        for (const QString &name : filesIn(f))
            QVERIFY2(!files::isSaveTemporaryName(name), qPrintable(name));
}

void SettingsFailureTest::leftoversRemovedAtStart()
{
    // A start takes away what saves cut off before their rename left, in the program folder and
    // beside the toolbar layout alike, and nothing else: the user's own files stay, however much
    // their names look like a saved file's with something after it. A temporary of a copy of the
    // program still running (process 1 is always alive) stays too.
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("GColor3.Fil"), QByteArray(680, '\0') + QByteArray::fromHex("0300596573"));
    const QString program = fx.folder();
    const QString store = QFileInfo(controls::userStorePath(app::ToolbarStoreKey)).path();
    QVERIFY(QDir().mkpath(store));
    const QString dead = QString::number(qint64(1) << 31);
    struct Name {
        QString folder;
        QString name;
        bool stays;
    };
    const QList<Name> names = {
        {program, "Wsctxt.Fil.backup", true},
        {program, "AP1.bmp.orig01", true},
        {program, "notes.Fil.draft1", true},
        {program, "GColor3.Fil.Ab12Cd", true},
        {program, "QNV2.BMP.x9Y8z7", true},
        {program, "Notes.txt", true},
        {program, ".zelm-save-1-Ab12Cd", true},
        {program, ".zelm-save-" + dead + "-Ab12Cd", false},
        {program, ".zelm-save-" + dead + "-x9Y8z7", false},
        {store, "ZelmAct72.ini", true},
        {store, "ZelmAct72.ini.Backup", true},
        {store, "ZelmAct72.ini.backup", true},
        {store, "ZelmAct72.ini.MyCopy", true},
        {store, "ZelmAct72.ini.AbC123", true},
        {store, "ZelmAct72.ini.v1Old2", true},
        {store, "ZelmAct72.ini.Qx7TzA", true},
        {store, "ZelmAct72.ini.lock", true},
        {store, "Other.ini.Qx7TzA", true},
        {store, ".zelm-save-1-Ab12Cd", true},
        {store, ".zelm-save-" + dead + "-Ab12Cd", false},
    };
    for (const Name &n : names) {
        QFile f(n.folder + QLatin1Char('/') + n.name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[User1]\n");
    }
    // And what the save path itself leaves when a save is cut off before its rename, in each
    // place.
    files::setBeforeReplaceHook([](const QString &) { throw std::runtime_error("killed"); });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, files::RecordFile(QStringLiteral("HINV3.Fil"), 10).writeInteger(10, 88));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, controls::storeLayout(app::ToolbarStoreKey, app::ToolbarStoreSection,
                                                                       app::ToolbarStoreValue, {QStringLiteral("A9")}));
    files::setBeforeReplaceHook(nullptr);
    QStringList cutOff;
    for (const QString &folder : {program, store})
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (std::none_of(names.begin(), names.end(), [&](const Name &n) { return n.folder == folder && n.name == name; })
                && name != QLatin1String("GColor3.Fil"))
                cutOff << folder + QLatin1Char('/') + name;
    QCOMPARE(cutOff.size(), 2);

    start();
    for (const Name &n : names)
        QVERIFY2(QFileInfo::exists(n.folder + QLatin1Char('/') + n.name) == n.stays, qPrintable(n.name));
    for (const QString &path : std::as_const(cutOff))
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(Z.DisplayMode, qint16(9));
}

QTEST_MAIN(SettingsFailureTest)
#include "settings_failure_test.moc"
