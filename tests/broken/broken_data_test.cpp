// Every data file the windows read, broken every way a user's disk can break it: missing, empty,
// cut to half its bytes, ten megabytes of garbage, a folder in its place, and unreadable. The
// window that reads it says what the design has it say (the "Loading Error" box where the file
// is its content, nothing where the file is optional), closes where the design closes it, writes
// nothing into the program folder, and never hangs: each case runs under a deadline.
#include "activities/arrange/articles_hall_of_fame.h"
#include "entry/launching.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "frame/activity_window.h"
#include "tests/support/program_fixture.h"
#include "tests/support/without_root_powers.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include <unistd.h>

namespace {

enum class Damage { Missing, Empty, Half, Garbage, Folder, Unreadable };
// What the user sees: the loading error and the window gone, the loading error and the window
// still open (until it is next activated), or the window open and no message.
enum class Sees { LoadingError, LoadingErrorStaysOpen, Opens, Closes };

const char *damageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Half: return "half";
    case Damage::Garbage: return "garbage";
    case Damage::Folder: return "folder";
    case Damage::Unreadable: return "unreadable";
    }
    return "";
}

struct Reader {
    const char *label;
    const char *menuItem; // the main window's item that opens the reader's window; empty: the picture pop-up
    QStringList files;    // name patterns of the files it reads, as installed beside the program
    Sees broken;          // for a missing, empty, garbage, folder or unreadable file
    Sees half;            // for the file cut to half its bytes
    const char *start = ""; // a button the user presses, or a menu item the user chooses, before the window reads the file
    std::optional<Sees> garbage = {}; // for the ten megabytes of garbage, where it differs
    int errors = 1;                   // how many times the loading error is said
};

// The windows and the files they read. Content files end the window with the loading error; the
// halls of fame, the settings and the pictures are optional and their absence is quiet.
const QList<Reader> &readers()
{
    static const QList<Reader> list = {
        {"scripture questions", "mSBM", {"BMTXT.Fil"}, Sees::LoadingError, Sees::LoadingError},
        {"scripture questions (Old Testament)", "mSOT", {"OTTXT.Fil"}, Sees::LoadingError, Sees::LoadingError},
        {"discussion scriptures (activity)", "mSDA", {"DiscTXT.Fil"}, Sees::LoadingError, Sees::LoadingError},
        {"discussion scriptures (review)", "mSDR", {"DiscTXT.Fil"}, Sees::LoadingError, Sees::LoadingError},
        {"gospel tic-tac-toe questions", "mAG", {"DCTXT2.Fil"}, Sees::LoadingError, Sees::LoadingError},
        {"knowledge tic-tac-toe questions", "mAGTTT", {"HISTXT5.FIL"}, Sees::LoadingError, Sees::LoadingError},
        // The window reads its word file twice as it loads, and says each time that it cannot.
        {"scrambler words", "mAW", {"Wsctxt.Fil"}, Sees::LoadingError, Sees::Opens, "", {}, 2},
        // A failed switch to the other word list leaves the window open until its next activation.
        {"scrambler other words", "mAW", {"WscOtxt.Fil"}, Sees::LoadingErrorStaysOpen, Sees::Opens, "mOFO"},
        // A list cut short is played with the names it still has.
        {"presidents list", "mAP", {"Prestxt.Fil"}, Sees::LoadingError, Sees::Opens, "Command2"},
        {"Book of Mormon list", "mABM", {"BofMrnd.Fil"}, Sees::LoadingError, Sees::Opens, "Command2"},
        {"New Testament list", "mANT", {"NTrnd.Fil"}, Sees::LoadingError, Sees::Opens, "Command2"},
        {"presidents hall of fame", "mAP", {"Preshof.Fil"}, Sees::Opens, Sees::Opens, "Command2"},
        {"articles hall of fame", "mAA", {"QuotHof.Fil"}, Sees::Opens, Sees::Opens},
        // The crossword reads a puzzle only when one is started: opening it reads none.
        {"crossword puzzles", "mAC", {"Cwpg*.Fil"}, Sees::Opens, Sees::Opens},
        // A timeline cut short is played with the events before the cut.
        {"timeline (activity)", "mCHA", {"Tln10.Fil"}, Sees::LoadingError, Sees::Opens},
        {"timeline (review)", "mCHR", {"Tln10.Fil"}, Sees::LoadingError, Sees::Opens},
        // A question file cut short is played with the questions before the cut.
        {"map questions", "mCHM", {"Map1.Fil"}, Sees::LoadingError, Sees::Opens},
        // The thoughts keep every whole item before the cut; garbage holds control bytes no thought has.
        {"general thoughts", "mTG", {"Thought1.Fil"}, Sees::LoadingError, Sees::Opens},
        {"humorous thoughts", "mTH", {"Thought2.Fil"}, Sees::LoadingError, Sees::Opens},
        {"settings and colours", "mTG", {"GColor1.Fil", "GColor2.Fil", "GColor3.Fil", "HINV3.Fil", "QNV2.BMP"},
         Sees::Opens, Sees::Opens},
        // Half a bitmap still shows its upper rows.
        {"picture", "", {"Brk1.bmp"}, Sees::Closes, Sees::Opens},
    };
    return list;
}

// Valid bytes for the optional files the build does not install, so that "half" and the rest
// have something to break.
QByteArray validOptional(const QString &name)
{
    if (name == QLatin1String("Brk1.bmp")) {
        QFile f(QDir(qEnvironmentVariable("ZELM_DATA_DIR")).filePath(QStringLiteral("Splash1.bmp")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    if (name.startsWith(QLatin1String("GColor")) || name == QLatin1String("QNV2.BMP"))
        return recordBytes(20, {{1, QByteArray("\x07\x00" "Default", 9)}, {3, QByteArray("\x02\x00" "No", 4)}});
    if (name == QLatin1String("HINV3.Fil"))
        return recordBytes(10, {{3, QByteArray("\x08\x00\x03\x00" "Def", 7)}});
    // A hall of fame of one entry.
    return QByteArray("\"Ann\",\"10:00\"\r\n");
}

// Name, kind, size and a hash of the bytes of everything in the folder.
QStringList snapshot(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = QDir(folder).relativeFilePath(path) + QLatin1Char(' ');
        if (info.isDir()) {
            line += QStringLiteral("folder");
        } else {
            QFile f(path);
            QByteArray hash = "unread";
            if (f.open(QIODevice::ReadOnly))
                hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
            line += QString::number(info.size()) + QLatin1Char(' ') + QString::fromLatin1(hash);
        }
        out << line;
    }
    out.sort();
    return out;
}

// Aborts the whole run, naming the case, when a case outlives its deadline: a hang fails loudly
// instead of stalling the suite.
class Deadline {
public:
    Deadline(const QString &what, int seconds) : what_(what.toUtf8())
    {
        watcher_ = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_);
            if (!cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                std::fprintf(stderr, "FAIL: %s did not finish within %d s\n", what_.constData(), seconds);
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        watcher_.join();
    }

private:
    QByteArray what_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::thread watcher_;
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class BrokenDataTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFileBrokenEveryWay_data();
    void everyFileBrokenEveryWay();
};

void BrokenDataTest::initTestCase()
{
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    app::registerLaunchers();
    if (WithoutRootPowers::isRoot()) {
        WithoutRootPowers probe;
        if (!probe.ok())
            qInfo("Running as root without the power to give up root's file access: the unreadable "
                  "column is skipped, since root reads any file.");
    }
}

void BrokenDataTest::everyFileBrokenEveryWay_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<int>("damage");
    for (int r = 0; r < readers().size(); ++r)
        for (Damage d : {Damage::Missing, Damage::Empty, Damage::Half, Damage::Garbage, Damage::Folder,
                         Damage::Unreadable})
            QTest::addRow("%s: %s", readers().at(r).label, damageName(d)) << r << int(d);
}

void BrokenDataTest::everyFileBrokenEveryWay()
{
    QFETCH(int, reader);
    QFETCH(int, damage);
    const Reader &rd = readers().at(reader);
    const auto how = Damage(damage);

    std::optional<WithoutRootPowers> noRoot;
    if (how == Damage::Unreadable) {
        noRoot.emplace();
        if (!noRoot->ok())
            QSKIP("root reads any file, and its powers cannot be given up here");
        noRoot.reset();
    }

    ProgramFixture fx;
    // The pictures are only ever read; linking them keeps each case's folder cheap to make.
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL")})
                + fx.linkAllFromBuild({QStringLiteral("*.bmp"), QStringLiteral("*.png"), QStringLiteral("*.ico"),
                                       QStringLiteral("*.Ico")})
            > 40);

    // The files to break: those installed that match, or the optional ones made whole first.
    QStringList names;
    for (const QString &pattern : rd.files) {
        const QStringList found = QDir(fx.folder()).entryList({pattern}, QDir::Files);
        if (!found.isEmpty()) {
            names << found;
        } else {
            fx.writeFile(pattern, validOptional(pattern));
            names << pattern;
        }
    }
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QString path = fx.path(name);
        QByteArray whole = fx.readFile(name);
        // A file of its own, never one shared with the build by a link.
        QFile::remove(path);
        fx.writeFile(name, whole);
        switch (how) {
        case Damage::Missing: QVERIFY(QFile::remove(path)); break;
        case Damage::Empty: fx.writeFile(name, {}); break;
        case Damage::Half: fx.writeFile(name, whole.left(whole.size() / 2)); break;
        case Damage::Garbage: {
            // One noise file; a family of files shares its bytes through hard links.
            if (name == names.first()) {
                QByteArray noise(10 * 1024 * 1024, Qt::Uninitialized);
                QRandomGenerator rng(7);
                rng.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
                fx.writeFile(name, noise);
            } else {
                QVERIFY(QFile::remove(path));
                QVERIFY(::link(QFile::encodeName(fx.path(names.first())).constData(),
                               QFile::encodeName(path).constData()) == 0);
            }
            break;
        }
        case Damage::Folder:
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir(fx.folder()).mkdir(name));
            break;
        case Damage::Unreadable: QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner)); break;
        }
    }
    const Sees expected = how == Damage::Half                       ? rd.half
                          : how == Damage::Garbage && rd.garbage ? *rd.garbage
                                                                   : rd.broken;
    QElapsedTimer clock;
    clock.start();
    forms::Form *left = nullptr;
    QStringList before;
    {
        Deadline deadline(QString::fromLatin1(rd.label) + QStringLiteral(": ") + QLatin1String(damageName(how)), 30);
        if (how == Damage::Unreadable)
            noRoot.emplace();
        Z.SplashShown = 99;
        Startfrm::instance().showForm();
        settle();
        // The main window's start makes its settings files where there are none, as designed;
        // from here on nothing may change.
        before = snapshot(fx.folder());
        if (*rd.menuItem) {
            Startfrm::instance().menus.action(QString::fromLatin1(rd.menuItem))->trigger();
        } else {
            Z.PictureName = QStringLiteral("Brk1");
            Z.PictureCaption = QStringLiteral("Broken");
            Form29::instance().showForm();
        }
        settle();
        if (*rd.start && forms::Runtime::activeForm() != &Startfrm::instance()) {
            forms::Form *window = forms::Runtime::activeForm();
            auto *activity = dynamic_cast<frame::ActivityWindow *>(window);
            const QString start = QString::fromLatin1(rd.start);
            if (QAction *item = activity && activity->menus.has(start) ? activity->menus.action(start) : nullptr) {
                item->trigger();
            } else {
                auto *button = window->findChild<QAbstractButton *>(start);
                QVERIFY(button);
                button->click();
            }
            settle();
        }
        left = forms::Runtime::activeForm();
        noRoot.reset();
    }
    const qint64 ms = clock.elapsed();

    QStringList titles;
    for (const auto &m : fx.services.dialogs.messages)
        titles << m.title;
    const bool mainBack = left == &Startfrm::instance();
    qInfo("%s, %s: %s, %s, %lld ms", rd.label, damageName(how), mainBack ? "main window back" : "window open",
          qPrintable(titles.join(QStringLiteral(" | "))), ms);

    switch (expected) {
    case Sees::LoadingError:
        QCOMPARE(titles, QStringList(rd.errors, QStringLiteral("Loading Error")));
        QVERIFY(mainBack);
        break;
    case Sees::LoadingErrorStaysOpen:
        QCOMPARE(titles, QStringList(rd.errors, QStringLiteral("Loading Error")));
        QVERIFY(!mainBack);
        break;
    case Sees::Opens:
        QCOMPARE(titles, QStringList{});
        QVERIFY(!mainBack);
        break;
    case Sees::Closes:
        QCOMPARE(titles, QStringList{});
        QVERIFY(!Form29::instance().isLoaded());
        break;
    }
    // Leaving the window writes nothing either.
    if (left && left != &Startfrm::instance() && left->isLoaded())
        left->unload();
    settle();
    // Seen with the same powers as before: an unreadable file stays unread.
    if (how == Damage::Unreadable)
        noRoot.emplace();
    const QStringList after = snapshot(fx.folder());
    noRoot.reset();
    QStringList changed;
    // A settings file is made, empty, by its first open, as the design's random-access files are.
    static const QRegularExpression madeByOpen(
        QStringLiteral("^(GColor[123]\\.Fil|HINV3\\.Fil|QNV2\\.BMP) 0 da39a3ee5e6b4b0d3255bfef95601890afd80709$"));
    for (const QString &line : after)
        if (!before.contains(line) && !madeByOpen.match(line).hasMatch())
            changed << QStringLiteral("+ ") + line;
    for (const QString &line : before)
        if (!after.contains(line))
            changed << QStringLiteral("- ") + line;
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    if (Startfrm::instance().isLoaded())
        Startfrm::instance().unload();
}

QTEST_MAIN(BrokenDataTest)
#include "broken_data_test.moc"
