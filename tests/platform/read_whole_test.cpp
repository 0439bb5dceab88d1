// Reading a file whole up to a limit: what is read, and that the room taken is the file's, not
// the limit's.
#include "platform/files/read_whole.h"

#include "platform/files/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray pattern(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char('a' + i % 26);
    return b;
}

// A device read in pieces, as a pipe gives them, its size unknown.
class Trickle : public QIODevice {
public:
    explicit Trickle(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *into, qint64 max) override
    {
        const qint64 n = std::min<qint64>({max, 1000, data_.size() - at_});
        memcpy(into, data_.constData() + at_, size_t(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 at_ = 0;
};

} // namespace

class ReadWholeTest : public QObject {
    Q_OBJECT
private slots:
    void upToTheLimit_data();
    void upToTheLimit();
    void fileThatGrew();
    void sequentialDevice();
    void programFile_data();
    void programFile();
};

void ReadWholeTest::upToTheLimit_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<int>("skip"); // bytes read before
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("expected");

    constexpr qint64 big = 16 * 1024 * 1024;
    QTest::newRow("empty") << 0 << 0 << big << 0;
    QTest::newRow("small, far below the limit") << 10 << 0 << big << 10;
    QTest::newRow("larger than a read piece") << 100000 << 0 << big << 100000;
    QTest::newRow("exactly the limit") << 5000 << 0 << qint64(5000) << 5000;
    QTest::newRow("one over the limit") << 5001 << 0 << qint64(5000) << 5000;
    QTest::newRow("far over the limit") << 100000 << 0 << qint64(1) << 1;
    QTest::newRow("from where the reading stands") << 3000 << 1000 << big << 2000;
    QTest::newRow("no room at all") << 300 << 0 << qint64(0) << 0;
}

void ReadWholeTest::upToTheLimit()
{
    QFETCH(int, fileSize);
    QFETCH(int, skip);
    QFETCH(qint64, limit);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QByteArray content = pattern(fileSize);
    QFile out(dir.filePath(QStringLiteral("f")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(content);
    out.close();

    QFile in(out.fileName());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.read(skip).size(), skip);
    const QByteArray bytes = files::readUpTo(in, limit);
    QCOMPARE(bytes, content.mid(skip, expected));
    QCOMPARE(in.error(), QFileDevice::NoError);
    // The room is the file's: a limit of megabytes is not taken for a file of a few bytes.
    QVERIFY2(bytes.capacity() <= std::max<qsizetype>(2 * bytes.size(), 64 * 1024),
             qPrintable(QString::number(bytes.capacity())));
}

void ReadWholeTest::fileThatGrew()
{
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("f")));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    out.write(pattern(100));
    QFile in(out.fileName());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.read(40).size(), 40);
    out.write(pattern(50000));
    out.close();
    const QByteArray bytes = files::readUpTo(in, 30000);
    QCOMPARE(bytes.size(), 30000);
    QCOMPARE(bytes.left(60), pattern(100).mid(40));
    QCOMPARE(bytes.mid(60), pattern(50000).left(30000 - 60));
}

void ReadWholeTest::sequentialDevice()
{
    const QByteArray content = pattern(25000);
    Trickle all(content);
    QCOMPARE(files::readUpTo(all, 1 << 24), content);
    Trickle cut(content);
    QCOMPARE(files::readUpTo(cut, 17000), content.left(17000));
    QCOMPARE(cut.readAll(), content.mid(17000));
}

void ReadWholeTest::programFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("expected"); // -1: nothing read

    QTest::newRow("a file of the folder") << QStringLiteral("words.txt") << qint64(1000) << 700;
    QTest::newRow("named in another letter case") << QStringLiteral("WORDS.TXT") << qint64(1000) << 700;
    QTest::newRow("exactly the limit") << QStringLiteral("words.txt") << qint64(700) << 700;
    QTest::newRow("one byte over the limit") << QStringLiteral("words.txt") << qint64(699) << -1;
    QTest::newRow("an empty file") << QStringLiteral("empty.txt") << qint64(1000) << 0;
    QTest::newRow("not there") << QStringLiteral("missing.txt") << qint64(1000) << -1;
    QTest::newRow("a folder under the name") << QStringLiteral("sub") << qint64(1000) << -1;
    QTest::newRow("a name with a folder part") << QStringLiteral("sub/inner.txt") << qint64(1000) << -1;
    QTest::newRow("a name outside the folder") << QStringLiteral("../outside.txt") << qint64(1000) << -1;
}

void ReadWholeTest::programFile()
{
    QFETCH(QString, name);
    QFETCH(qint64, limit);
    QFETCH(int, expected);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("folder/sub")));
    const QString folder = root.filePath(QStringLiteral("folder"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write(folder + QStringLiteral("/words.txt"), pattern(700)));
    QVERIFY(write(folder + QStringLiteral("/empty.txt"), QByteArray()));
    QVERIFY(write(folder + QStringLiteral("/sub/inner.txt"), pattern(10)));
    QVERIFY(write(root.filePath(QStringLiteral("outside.txt")), pattern(10)));
    files::ProgramFolder::setPath(folder);
    const std::optional<QByteArray> bytes = files::readProgramFile(name, limit);
    files::ProgramFolder::setPath(QString());
    QCOMPARE(bytes.has_value(), expected >= 0);
    if (bytes)
        QCOMPARE(*bytes, pattern(expected));
}

QTEST_GUILESS_MAIN(ReadWholeTest)
#include "read_whole_test.moc"
