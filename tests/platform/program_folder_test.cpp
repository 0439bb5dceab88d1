// Bare names in the program folder: which names are accepted, and finding files in any case.
#include "platform/files/program_folder.h"
#include "platform/files/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

using files::ProgramFolder;

class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void bareNames_data();
    void bareNames();
    void resolveIgnoresCase_data();
    void resolveIgnoresCase();
    void exactSpellingFirst();
    void resolveForWrite_data();
    void resolveForWrite();
    void listByPattern();
    void listsOnlyFiles();
    void defaultPath();
    void listingKeptWhileFolderUnchanged();

private:
    // Gives the folder a modification time an hour back, as a folder installed long ago has.
    void ageFolder()
    {
        const struct timespec times[2] = {{0, UTIME_NOW}, {1700000000, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(m_tmp->path()).constData(), times, 0) == 0);
    }
    void touch(const QString &name)
    {
        QFile f(m_tmp->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void ProgramFolderTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    ProgramFolder::setPath(m_tmp->path());
    for (const char *n : {"GColor1.Fil", "Sound.WAV", "beep.wav", "Other.txt", ".hidden.wav"})
        touch(QString::fromLatin1(n));
    QVERIFY(QDir(m_tmp->path()).mkdir(QStringLiteral("Folder.wav")));
}

void ProgramFolderTest::cleanup()
{
    ProgramFolder::setPath(QString());
    m_tmp.reset();
}

void ProgramFolderTest::bareNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");
    QTest::newRow("settings file") << "GColor1.Fil" << true;
    QTest::newRow("one letter") << "a" << true;
    QTest::newRow("blanks") << "my sound.wav" << true;
    QTest::newRow("leading dot") << ".hidden" << true;
    QTest::newRow("two dots inside") << "a..b" << true;
    QTest::newRow("colon later") << "ab:c" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("parent") << "../GColor1.Fil" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("trailing slash") << "sub/" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:GColor1.Fil" << false;
    QTest::newRow("drive lower case") << "c:" << false;
    QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << false;
}

void ProgramFolderTest::bareNames()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(ProgramFolder::isBareName(name), bare);
    if (!bare) {
        QCOMPARE(ProgramFolder::resolve(name), QString());
        QCOMPARE(ProgramFolder::resolveForWrite(name), QString());
    }
}

void ProgramFolderTest::resolveIgnoresCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found"); // the name on disk, or empty
    QTest::newRow("exact") << "GColor1.Fil" << "GColor1.Fil";
    QTest::newRow("lower") << "gcolor1.fil" << "GColor1.Fil";
    QTest::newRow("upper") << "GCOLOR1.FIL" << "GColor1.Fil";
    QTest::newRow("extension case") << "sound.wav" << "Sound.WAV";
    QTest::newRow("missing") << "Missing.Fil" << "";
    QTest::newRow("folder is not a file") << "folder.wav" << "";
    QTest::newRow("outside") << "../GColor1.Fil" << "";
}

void ProgramFolderTest::resolveIgnoresCase()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    const QString expected = found.isEmpty() ? QString() : QDir(m_tmp->path()).absoluteFilePath(found);
    QCOMPARE(ProgramFolder::resolve(name), expected);
}

void ProgramFolderTest::exactSpellingFirst()
{
    touch(QStringLiteral("gcolor1.fil"));
    const QDir dir(m_tmp->path());
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("gcolor1.fil")), dir.absoluteFilePath("gcolor1.fil"));
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("GColor1.Fil")), dir.absoluteFilePath("GColor1.Fil"));
    const QString other = ProgramFolder::resolve(QStringLiteral("GCOLOR1.FIL"));
    QVERIFY(other == dir.absoluteFilePath("gcolor1.fil") || other == dir.absoluteFilePath("GColor1.Fil"));
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("GCOLOR1.FIL")), other); // and always the same one
}

void ProgramFolderTest::resolveForWrite_data()
{
    // What stands in the folder besides the setup's files (a trailing slash: a folder; a bar: a
    // pipe; an arrow: a link to nothing), the name asked for, and the name written to.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a file in another case") << QStringList() << "gcolor1.FIL" << "GColor1.Fil";
    QTest::newRow("nothing there") << QStringList() << "New.Fil" << "New.Fil";
    QTest::newRow("a folder in another case") << QStringList{"NAMES.DAT/"} << "names.dat" << "NAMES.DAT";
    QTest::newRow("a pipe in another case") << QStringList{"Names.Dat|"} << "names.dat" << "Names.Dat";
    QTest::newRow("a link to nothing in another case") << QStringList{"Names.dat>"} << "NAMES.DAT" << "Names.dat";
    QTest::newRow("of several, the first by name") << QStringList{"names.DAT/", "NAMES.dat/", "Names.dat/"} << "names.dat"
                                                   << "NAMES.dat";
    QTest::newRow("hidden, in another case") << QStringList{".Names/"} << ".names" << ".Names";
    QTest::newRow("only the whole name") << QStringList{"names.dat.old/", "xnames.dat/"} << "Names.dat" << "Names.dat";
}

void ProgramFolderTest::resolveForWrite()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QDir dir(m_tmp->path());
    for (const QString &e : entries) {
        const QString bare = e.chopped(1);
        const QByteArray where = QFile::encodeName(dir.absoluteFilePath(bare));
        if (e.endsWith(QLatin1Char('/')))
            QVERIFY(dir.mkdir(bare));
        else if (e.endsWith(QLatin1Char('|')))
            QVERIFY(::mkfifo(where.constData(), 0600) == 0);
        else
            QVERIFY(::symlink("nowhere", where.constData()) == 0);
    }
    QCOMPARE(ProgramFolder::resolveForWrite(name), dir.absoluteFilePath(expected));
}

void ProgramFolderTest::listByPattern()
{
    const QStringList wavs{".hidden.wav", "beep.wav", "Sound.WAV"};
    QCOMPARE(ProgramFolder::list(QStringLiteral("*.wav")), wavs);
    QCOMPARE(ProgramFolder::list(QStringLiteral("*.WAV")), wavs);
    QCOMPARE(ProgramFolder::list(QStringLiteral("s*")), QStringList{"Sound.WAV"});
    QCOMPARE(ProgramFolder::list(QStringLiteral("*.none")), QStringList());
    // An ending in any letter case, a pattern with more than a leading star, and a pattern asked
    // for again after another.
    QCOMPARE(ProgramFolder::list(QStringLiteral("*OUND.wav")), QStringList{"Sound.WAV"});
    QCOMPARE(ProgramFolder::list(QStringLiteral("*.w?v")), wavs);
    QCOMPARE(ProgramFolder::list(QStringLiteral("*[.]wav")), wavs);
    QCOMPARE(ProgramFolder::list(QStringLiteral("s*")), QStringList{"Sound.WAV"});
    QCOMPARE(ProgramFolder::list(QStringLiteral("b*")), QStringList{"beep.wav"});
    QCOMPARE(ProgramFolder::list(QStringLiteral("*.wav")), wavs);
    QCOMPARE(ProgramFolder::list(QStringLiteral("../*")), QStringList());
    QCOMPARE(ProgramFolder::list(QString()), QStringList());
}

void ProgramFolderTest::listsOnlyFiles()
{
    // A link counts as what it leads to; a folder, a pipe and a link to nothing are no files.
    const QDir dir(m_tmp->path());
    QVERIFY(QFile::link(QStringLiteral("beep.wav"), dir.filePath(QStringLiteral("Linked.wav"))));
    QVERIFY(QFile::link(QStringLiteral("gone.wav"), dir.filePath(QStringLiteral("Dangling.wav"))));
    QVERIFY(QFile::link(QStringLiteral("Folder.wav"), dir.filePath(QStringLiteral("ToFolder.wav"))));
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Pipe.wav"))).constData(), 0600) == 0);
    for (bool aged : {false, true}) {
        if (aged)
            ageFolder();
        QCOMPARE(ProgramFolder::list(QStringLiteral("*.wav")),
                 (QStringList{".hidden.wav", "beep.wav", "Linked.wav", "Sound.WAV"}));
        QCOMPARE(ProgramFolder::resolve(QStringLiteral("LINKED.wav")), dir.absoluteFilePath("Linked.wav"));
        for (const char *none : {"pipe.wav", "dangling.wav", "tofolder.wav", "folder.wav"})
            QCOMPARE(ProgramFolder::resolve(QString::fromLatin1(none)), QString());
    }
}

void ProgramFolderTest::defaultPath()
{
    ProgramFolder::setPath(QString());
    QCOMPARE(ProgramFolder::path(), QCoreApplication::applicationDirPath());
}

void ProgramFolderTest::listingKeptWhileFolderUnchanged()
{
    const QDir dir(m_tmp->path());
    const QStringList wavs{".hidden.wav", "beep.wav", "Sound.WAV"};
    // A folder just changed is listed at every miss: a change in the same tick of the file
    // system's clock would not show in its time.
    int reads = ProgramFolder::listingsRead();
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("2.ico")), QString());
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("2.ico")), QString());
    QCOMPARE(ProgramFolder::listingsRead(), reads + 2);

    // A folder unchanged for a while is listed once for all the misses, other cases and lists.
    ageFolder();
    reads = ProgramFolder::listingsRead();
    for (int open = 0; open < 3; ++open) {
        QCOMPARE(ProgramFolder::resolve(QStringLiteral("2.ico")), QString());
        QCOMPARE(ProgramFolder::resolve(QStringLiteral("sound.wav")), dir.absoluteFilePath("Sound.WAV"));
        QCOMPARE(ProgramFolder::list(QStringLiteral("*.wav")), wavs);
    }
    QCOMPARE(ProgramFolder::listingsRead(), reads + 1);

    // A file another program puts there changes the folder's time: it is found at once.
    touch(QStringLiteral("2.ICO"));
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("2.ico")), dir.absoluteFilePath("2.ICO"));

    // The program's own save is found even where the folder's time would not tell.
    ageFolder();
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("new.fil")), QString());
    QString reason;
    QVERIFY(files::saveProgramFile(QStringLiteral("NEW.Fil"), QByteArray("x"), &reason));
    ageFolder();
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("new.fil")), dir.absoluteFilePath("NEW.Fil"));

    // Another folder is another listing.
    QTemporaryDir other;
    QFile(other.filePath(QStringLiteral("Only.txt"))).open(QIODevice::WriteOnly);
    ProgramFolder::setPath(other.path());
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("only.TXT")), QDir(other.path()).absoluteFilePath("Only.txt"));
    QCOMPARE(ProgramFolder::resolve(QStringLiteral("sound.wav")), QString());
}

QTEST_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
