// A file's stamp: what a kept reading of a file is checked against before it is used again.
#include "platform/files/file_stamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Puts the file's modification time back to what it was, as a copy that keeps times does.
bool putTimesBack(const QString &path, const files::FileStamp &was)
{
    const struct timespec times[2] = {was.modified, was.modified};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class FileStampTest : public QObject {
    Q_OBJECT
private slots:
    void changes_data();
    void changes();
    void notAFile();
};

void FileStampTest::changes_data()
{
    QTest::addColumn<std::function<bool(const QString &, const files::FileStamp &)>>("change");
    QTest::addColumn<bool>("same");

    using Change = std::function<bool(const QString &, const files::FileStamp &)>;
    QTest::newRow("left alone") << Change([](const QString &, const files::FileStamp &) { return true; }) << true;
    QTest::newRow("read again") << Change([](const QString &p, const files::FileStamp &) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) && f.readAll() == "one two three";
    }) << true;
    QTest::newRow("grown") << Change([](const QString &p, const files::FileStamp &) {
        QFile f(p);
        return f.open(QIODevice::Append) && f.write(" four") == 5;
    }) << false;
    QTest::newRow("rewritten, same size, times put back") << Change([](const QString &p, const files::FileStamp &was) {
        return write(p, "one two THREE") && putTimesBack(p, was);
    }) << false;
    QTest::newRow("replaced by another file of the same bytes") << Change([](const QString &p, const files::FileStamp &was) {
        const QString other = p + QStringLiteral(".new");
        return write(other, "one two three") && putTimesBack(other, was)
               && ::rename(QFile::encodeName(other).constData(), QFile::encodeName(p).constData()) == 0;
    }) << false;
}

void FileStampTest::changes()
{
    QFETCH(std::function<bool(const QString &, const files::FileStamp &)>, change);
    QFETCH(bool, same);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    QVERIFY(write(path, "one two three"));
    const std::optional<files::FileStamp> before = files::FileStamp::ofFile(path);
    QVERIFY(before);
    // A change within the same tick of the clock shows in the change time at least.
    QTest::qWait(20);
    QVERIFY(change(path, *before));
    const std::optional<files::FileStamp> after = files::FileStamp::ofFile(path);
    QVERIFY(after);
    QCOMPARE(*after == *before, same);
    // Just written: too fresh to be kept.
    QVERIFY(!after->settled());
}

void FileStampTest::notAFile()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!files::FileStamp::ofFile(dir.filePath(QStringLiteral("folder"))));
    QVERIFY(!files::FileStamp::ofFile(dir.filePath(QStringLiteral("missing.txt"))));
    QVERIFY(!files::FileStamp::ofFile(QString()));
    // A file whose last change lies well back may be kept.
    files::FileStamp old;
    old.modified.tv_sec = old.changed.tv_sec = ::time(nullptr) - 60;
    QVERIFY(old.settled());
    files::FileStamp fresh = old;
    fresh.changed.tv_sec = ::time(nullptr);
    QVERIFY(fresh.modifiedLongAgo());
    QVERIFY(!fresh.settled());
    fresh.modified.tv_sec = ::time(nullptr) - 1;
    QVERIFY(!fresh.modifiedLongAgo());
}

QTEST_GUILESS_MAIN(FileStampTest)
#include "file_stamp_test.moc"
