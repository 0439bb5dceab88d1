// The fixed-length settings files: exact record bytes, empty and broken records, refused values,
// atomic writes (owner and mode kept), failures told with their reason, pipes and folders in a
// file's place, leftovers of cut-off saves, and bare names.
#include "app/settings_records.h"
#include "platform/files/program_folder.h"
#include "platform/files/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/without_root_powers.h"

#include <csignal>
#include <stdexcept>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using files::RecordFile;

namespace {

// A settings file as the program's own table of records names it: file name and record length.
RecordFile fileOf(records::Record (*record)(int)) { return record(1).open(); }

// A call that blocks for good ends the test run instead of hanging it.
struct Watchdog {
    // alarm(20) has the kernel send SIGALRM after 20 seconds. Its default action ends the process,
    // so a blocked open fails the run instead of hanging it.
    Watchdog() { alarm(20); }
    // Cancels the pending alarm when the guarded scope ends, so a later test is not killed by it.
    ~Watchdog() { alarm(0); }
};

// One report from the save-failure handler that init installs, with the name and reason it was
// given.
struct Failure {
    QString name;
    QString reason;
};

QByteArray hex(const char *h)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the table
    // rows only group the bytes for reading.
    return QByteArray::fromHex(h);
}

} // namespace

class RecordFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stringRecordBytes();
    void variantRecordBytes_data();
    void variantRecordBytes();
    void variantKinds_data();
    void variantKinds();
    void integerRecordBytes_data();
    void integerRecordBytes();
    void writePreservesOtherRecords();
    void severalRecordsInOneSave_data();
    void severalRecordsInOneSave();
    void tooLongIsRefused_data();
    void tooLongIsRefused();
    void readingMissingFileCreatesIt();
    void brokenRecordsReadEmpty_data();
    void brokenRecordsReadEmpty();
    void codePage();
    void badRecordNumbers();
    void readOnlyFolderLeavesFileWhole();
    void replaceKeepsOwnerAndMode();
    void notAFile_data();
    void notAFile();
    void failuresAreTold_data();
    void failuresAreTold();
    void leftoverTemporariesRemoved();
    void namesOutsideFolderRefused_data();
    void namesOutsideFolderRefused();
    void nameInAnyCase();
    void readsKeepTheFileWhileItStays();

private:
    // The tests check bytes on disk through this path, past RecordFile, so what it stores is seen
    // as it is.
    QString path(const QString &name) const { return m_prog + QLatin1Char('/') + name; }
    QByteArray contents(const QString &name) const
    {
        QFile f(path(name));
        // A file that cannot be opened gives "<missing>", which no expected contents equal, so
        // such a file fails the comparison visibly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        // Truncate makes shorter contents replace longer ones entirely, leaving no old tail
        // behind.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_prog;
    // Filled by the handler set in init and emptied there, so each test sees only its own reports.
    QList<Failure> m_failures;
};

void RecordFileTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // The program folder sits one level down, so that an escape to ".." would be visible.
    m_prog = m_tmp->filePath(QStringLiteral("prog"));
    QVERIFY(QDir().mkpath(m_prog));
    files::ProgramFolder::setPath(m_prog);
    m_failures.clear();
    // The handler captures this; cleanup removes it before the temporary folder goes.
    files::setSaveFailureHandler([this](const QString &name, const QString &reason) {
        m_failures << Failure{name, reason};
    });
}

void RecordFileTest::cleanup()
{
    // Several tests make the folder read-only. Owner rights come back first so that removing the
    // temporary folder can delete its contents.
    QFile::setPermissions(m_prog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    files::setSaveFailureHandler(nullptr);
    files::ProgramFolder::setPath(QString());
    m_tmp.reset();
}

void RecordFileTest::stringRecordBytes()
{
    // gcolor1 records are 20 bytes long. Record 85 starts at (85-1)*20 = 1680, and the file ends
    // at 85*20 = 1700. An empty file grows to that size, with zeros before the record.
    RecordFile f = fileOf(records::gcolor1);
    QVERIFY(f.writeString(85, QStringLiteral("OFF")));
    const QByteArray bytes = contents(QStringLiteral("GColor1.Fil"));
    QCOMPARE(bytes.size(), 1700);
    // The record is a two-byte count (3), the three bytes of the text, and 15 zero bytes, 2+3+15 =
    // 20.
    QCOMPARE(bytes.mid(1680), hex("03004F4646") + QByteArray(15, '\0'));
    QCOMPARE(bytes.left(1680), QByteArray(1680, '\0'));
    for (int r = 1; r <= 84; ++r) {
        bool ok = false;
        // Records 1 to 84 are all zeros; a count of 0 reads as empty text with ok true.
        QCOMPARE(f.readString(r, &ok), QString());
        QVERIFY(ok);
    }
    QCOMPARE(f.readString(85), QStringLiteral("OFF"));
    bool ok = false;
    QCOMPARE(f.readString(86, &ok), QString()); // beyond the end
    QVERIFY(ok);
    // A shorter value over a longer one leaves no trace of the longer one.
    QVERIFY(f.writeString(85, QString()));
    QCOMPARE(contents(QStringLiteral("GColor1.Fil")).mid(1680), QByteArray(20, '\0'));
    // No temp file is left behind.
    QCOMPARE(QDir(m_prog).entryList(QDir::Files | QDir::Hidden), QStringList{"GColor1.Fil"});
}

void RecordFileTest::variantRecordBytes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("record");
    // Variant records are 10 bytes: a two-byte tag, then its payload. Tag 3 holds a four-byte
    // little-endian number, 0xFF0000 giving 00 00 FF 00 and four zero bytes after it. Tag 8 holds
    // a two-byte count and up to six bytes of text. An empty value is all zeros.
    QTest::newRow("blue as number") << QVariant(0xFF0000) << hex("0300 0000FF00 00000000");
    // -2147483633 is 0x8000000F as a 32-bit number, stored low byte first.
    QTest::newRow("negative number") << QVariant(-2147483633) << hex("0300 0F000080 00000000");
    QTest::newRow("Def") << QVariant(QStringLiteral("Def")) << hex("0800 0300 446566 000000");
    // 2+2+6 = 10 bytes fills the record exactly, with no padding.
    QTest::newRow("six characters fit") << QVariant(QStringLiteral("WPabcd"))
                                        << hex("0800 0600 575061626364");
    QTest::newRow("empty") << QVariant() << QByteArray(10, '\0');
}

void RecordFileTest::variantRecordBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, record);
    // hinv3 records are 10 bytes, so record 3 spans bytes 20 to 29 and the file is 30 bytes long.
    RecordFile f = fileOf(records::hinv3);
    QVERIFY(f.writeVariant(3, value));
    const QByteArray bytes = contents(QStringLiteral("HINV3.Fil"));
    QCOMPARE(bytes.size(), 30);
    QCOMPARE(bytes.mid(20), record);
    bool ok = false;
    const QVariant back = f.readVariant(3, &ok);
    QVERIFY(ok);
    QCOMPARE(back, value);
    // QVariant comparison can hold between different types, so the type is checked on its own: a
    // number must come back as a number and text as text.
    if (value.isValid())
        QCOMPARE(back.typeId(), value.typeId());
    else
        QVERIFY(!back.isValid());
}

void RecordFileTest::variantKinds_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QVariant>("readBack");
    // A whole double and a long long within 32 bits are stored as numbers and read back as int.
    // Fractions, values beyond 32 bits, booleans and lists are refused.
    QTest::newRow("whole double") << QVariant(7.0) << true << QVariant(7);
    QTest::newRow("long long that fits") << QVariant(qlonglong(-5)) << true << QVariant(-5);
    QTest::newRow("fraction") << QVariant(2.5) << false << QVariant();
    QTest::newRow("beyond 32 bits") << QVariant(qlonglong(5000000000)) << false << QVariant();
    QTest::newRow("boolean") << QVariant(true) << false << QVariant();
    QTest::newRow("list") << QVariant(QStringList{"a"}) << false << QVariant();
}

void RecordFileTest::variantKinds()
{
    QFETCH(QVariant, value);
    QFETCH(bool, stored);
    QFETCH(QVariant, readBack);
    RecordFile f = fileOf(records::hinv3);
    // "Def" is written first so that a refused write can be seen to leave the earlier bytes as
    // they were.
    QVERIFY(f.writeVariant(3, QStringLiteral("Def")));
    const QByteArray before = contents(QStringLiteral("HINV3.Fil"));
    QCOMPARE(f.writeVariant(3, value), stored);
    if (stored) {
        QCOMPARE(f.readVariant(3), readBack);
    } else {
        QCOMPARE(contents(QStringLiteral("HINV3.Fil")), before);
    }
}

void RecordFileTest::integerRecordBytes_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("bytes");
    // Integers take two bytes, low byte first: 88 is 0x0058, giving 58 00. -1 and the 16-bit
    // bounds show two's complement.
    QTest::newRow("88") << 88 << hex("5800");
    QTest::newRow("-1") << -1 << hex("FFFF");
    QTest::newRow("lowest") << -32768 << hex("0080");
    QTest::newRow("highest") << 32767 << hex("FF7F");
}

void RecordFileTest::integerRecordBytes()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    RecordFile f = fileOf(records::hinv3);
    // With records of 10 bytes, record 10 spans bytes 90 to 99. The file becomes 100 bytes: the
    // integer's two bytes, then 8 zeros.
    QVERIFY(f.writeInteger(10, qint16(value)));
    const QByteArray all = contents(QStringLiteral("HINV3.Fil"));
    QCOMPARE(all.size(), 100);
    QCOMPARE(all.mid(90), bytes + QByteArray(8, '\0'));
    bool ok = false;
    QCOMPARE(int(f.readInteger(10, &ok)), value);
    QVERIFY(ok);
    // Record 9 lies inside the file as zeros, so it reads 0 with ok true.
    QCOMPARE(int(f.readInteger(9, &ok)), 0);
    QVERIFY(ok);
}

void RecordFileTest::writePreservesOtherRecords()
{
    // A file longer than the record written, with bytes in every record.
    QByteArray old;
    // 100 bytes cycling through 'A' to 'Z', so every byte of every record is nonzero and any
    // overwrite shows.
    for (int i = 0; i < 100; ++i)
        old += char(0x41 + i % 26);
    put(QStringLiteral("GColor2.Fil"), old);
    RecordFile f = fileOf(records::gcolor2);
    QVERIFY(f.writeString(2, QStringLiteral("Arial")));
    QByteArray expected = old;
    // Record 2 of 20-byte records spans bytes 20 to 39: a count, five letters and 13 zeros. Bytes
    // 40 to 99 stay as they were, although the file is longer than the record written.
    expected.replace(20, 20, hex("0500") + "Arial" + QByteArray(13, '\0'));
    QCOMPARE(contents(QStringLiteral("GColor2.Fil")), expected);
}

void RecordFileTest::severalRecordsInOneSave_data()
{
    QTest::addColumn<bool>("killed"); // cut off just before the file is replaced
    QTest::addColumn<QString>("fourth"); // record 4's new value; one too long is left out
    QTest::newRow("written") << false << "None";
    QTest::newRow("killed before the replace") << true << "None";
    QTest::newRow("one value too long") << false << "A name far too long.wav";
}

// Records 3, 4 and 6 given together are one replacement of the file: a kill at the one moment the
// file can be cut off leaves it old, whole; otherwise it is new, whole. A value refused for its
// size keeps its record as it was and the others go in.
void RecordFileTest::severalRecordsInOneSave()
{
    QFETCH(bool, killed);
    QFETCH(QString, fourth);
    // The same helper builds the changes and the expected file, so these rows test where records
    // go and what one save does, not how a string is encoded.
    const auto text = [](const QString &v) { return RecordFile::stringRecord(v, 20); };
    const auto file = [&](const QString &a, const QString &b, const QString &c) {
        // Six records of 20 make 120 bytes; records 3, 4 and 6 start at 40, 60 and 100.
        QByteArray bytes(6 * 20, '\0');
        bytes.replace(40, text(a).size(), text(a));
        bytes.replace(60, text(b).size(), text(b));
        bytes.replace(100, text(c).size(), text(c));
        return bytes;
    };
    const QByteArray before = file(QStringLiteral("Chime.wav"), QStringLiteral("10"), QStringLiteral("No"));
    put(QStringLiteral("QNV2.BMP"), before);
    int replaces = 0;
    // Counts each call, and in the killed row throws before the file is replaced. The throw passes
    // out of writeRecords to the caller.
    files::setBeforeReplaceHook([&](const QString &) {
        ++replaces;
        if (killed)
            throw std::runtime_error("killed");
    });
    // Removes the hook on every way out, the early return and a failed check included, so later
    // tests save without it.
    const auto noHook = qScopeGuard([] { files::setBeforeReplaceHook(nullptr); });
    RecordFile f = fileOf(records::qnv2);
    const QList<RecordFile::Change> changes{{3, text(QStringLiteral("Tada.wav"))}, {4, text(fourth)}, {6, text(QStringLiteral("Yes"))}};
    if (killed) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.writeRecords(changes));
        QCOMPARE(contents(QStringLiteral("QNV2.BMP")), before);
        // A single call of the hook means the three records went through one replacement, not one
        // each.
        QCOMPARE(replaces, 1);
        return;
    }
    // A 20-byte string record holds at most 18 bytes of text after its count. "A name far too
    // long.wav" has 23, so writeRecords returns false, record 4 keeps "10", and records 3 and 6
    // still change.
    const bool fits = fourth.size() <= 18;
    QCOMPARE(f.writeRecords(changes), fits);
    QCOMPARE(replaces, 1);
    QCOMPARE(contents(QStringLiteral("QNV2.BMP")), file(QStringLiteral("Tada.wav"), fits ? fourth : QStringLiteral("10"), QStringLiteral("Yes")));
    // A value refused for its length is not reported to the failure handler.
    QVERIFY(m_failures.isEmpty());
}

void RecordFileTest::tooLongIsRefused_data()
{
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
    // 18 is the most a 20-byte record takes after its two-byte count. Variant text of 10 bytes
    // leaves 10-2-2 = 6.
    QTest::newRow("string of 18 in 20") << false << 18 << true;
    QTest::newRow("string of 19 in 20") << false << 19 << false;
    QTest::newRow("string of 300 in 20") << false << 300 << false;
    QTest::newRow("variant text of 6 in 10") << true << 6 << true;
    QTest::newRow("variant text of 7 in 10") << true << 7 << false;
}

void RecordFileTest::tooLongIsRefused()
{
    QFETCH(bool, variant);
    QFETCH(int, length);
    QFETCH(bool, fits);
    RecordFile f = variant ? fileOf(records::hinv3) : fileOf(records::qnv2);
    // The file's name, so its bytes can be read directly for the refused rows.
    const QString name = f.name();
    const QString old = QStringLiteral("Ding");
    QVERIFY(variant ? f.writeVariant(3, old) : f.writeString(3, old));
    const QByteArray before = contents(name);

    const QString value(length, QLatin1Char('x'));
    // A refused write returns false, leaves every byte of the file as it was, and the old "Ding"
    // still reads back.
    QCOMPARE(variant ? f.writeVariant(3, value) : f.writeString(3, value), fits);
    if (fits) {
        QCOMPARE(variant ? f.readVariant(3).toString() : f.readString(3), value);
    } else {
        QCOMPARE(contents(name), before);
        QCOMPARE(variant ? f.readVariant(3).toString() : f.readString(3), old);
    }
}

void RecordFileTest::readingMissingFileCreatesIt()
{
    bool ok = false;
    // Reading a missing file succeeds with empty text and ok true, and leaves the file existing
    // but empty; the read does not grow it to the record.
    QCOMPARE(fileOf(records::gcolor3).readString(35, &ok), QString());
    QVERIFY(ok);
    QCOMPARE(contents(QStringLiteral("GColor3.Fil")), QByteArray(""));
    QCOMPARE(fileOf(records::hinv3).readVariant(3, &ok), QVariant());
    QVERIFY(ok);
    QVERIFY(QFile::exists(path(QStringLiteral("HINV3.Fil"))));
    // A refused write opens the file too, and so creates it empty.
    QVERIFY(!fileOf(records::qnv2).writeString(3, QString(19, QLatin1Char('x'))));
    // The write refused for its length still created the file, but wrote nothing into it.
    QCOMPARE(contents(QStringLiteral("QNV2.BMP")), QByteArray(""));
}

void RecordFileTest::brokenRecordsReadEmpty_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("kind"); // S, I or V
    QTest::addColumn<QVariant>("value");
    // ok is what the call must report. kind picks readString, readInteger or readVariant.
    QTest::addColumn<bool>("ok");

    const QVariant empty;
    const QVariant emptyText = QString();
    // A count of 0x13 = 19 exceeds the 18 bytes of text a 20-byte record holds. The read fails,
    // though the file has bytes enough after it.
    QTest::newRow("count longer than record") << hex("1300") + QByteArray(18, 'a') + hex("0100")
                                              << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("count FFFF") << hex("FFFF") + QByteArray(38, 'a') << 20 << 1 << "S" << emptyText
                                << false;
    // 0x12 = 18, so 2+18 fills the record exactly, and it reads back whole.
    QTest::newRow("count of 18 fills record") << hex("1200") + QByteArray(18, 'a') << 20 << 1 << "S"
                                              << QVariant(QString(18, QLatin1Char('a'))) << true;
    // A count of 3 with only two text bytes before the end of the file fails. Padding missing
    // after whole text, as in the row after next, does not.
    QTest::newRow("text cut by end of file") << hex("03004F46") << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("count cut by end of file") << hex("03") << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("padding cut by end of file") << hex("03004F4646") << 20 << 1 << "S"
                                                << QVariant(QStringLiteral("OFF")) << true;
    // Record 2 starts at byte 20 and the file ends at 24, inside the record. The value's own bytes
    // are all there, so it reads back with ok true.
    QTest::newRow("last record cut, text whole") << QByteArray(20, '\0') + hex("0200") + "ab" << 20 << 2
                                                 << "S" << QVariant(QStringLiteral("ab")) << true;
    QTest::newRow("garbage after value ignored") << hex("0200") + "ab" + QByteArray(16, '\xFF') << 20
                                                 << 1 << "S" << QVariant(QStringLiteral("ab")) << true;
    // A single byte of a two-byte integer reads 0 with ok false.
    QTest::newRow("integer cut") << hex("58") << 10 << 1 << "I" << QVariant(0) << false;
    QTest::newRow("integer whole") << hex("5800") << 10 << 1 << "I" << QVariant(88) << true;
    QTest::newRow("variant tag cut") << hex("03") << 10 << 1 << "V" << empty << false;
    QTest::newRow("variant number cut") << hex("03000000FF") << 10 << 1 << "V" << empty << false;
    // Tag 8 with a count of 7, where a 10-byte record has room for 6 bytes of text.
    QTest::newRow("variant count past record") << hex("08000700") + "abcdef" + hex("0300") << 10 << 1
                                               << "V" << empty << false;
    QTest::newRow("variant unknown tag") << hex("0500") + QByteArray(8, '\x11') << 10 << 1 << "V" << empty
                                         << false;
    QTest::newRow("variant tag 8 cut") << hex("08000300") + "De" << 10 << 1 << "V" << empty << false;
    // Record 3 spans bytes 20 to 29, all zero. A zero tag is an empty value, read with ok true.
    QTest::newRow("zero record is empty") << QByteArray(30, '\0') << 10 << 3 << "V" << empty << true;
}

void RecordFileTest::brokenRecordsReadEmpty()
{
    QFETCH(QByteArray, file);
    QFETCH(int, length);
    QFETCH(int, record);
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(bool, ok);
    put(QStringLiteral("Data.Fil"), file);
    // Built from a name and a record length directly, without the table.
    RecordFile f(QStringLiteral("Data.Fil"), length);
    // gotOk starts opposite to the expected flag, so the check shows the call set it rather than
    // left it alone.
    bool gotOk = !ok;
    if (kind == QLatin1String("S"))
        QCOMPARE(QVariant(f.readString(record, &gotOk)), value);
    else if (kind == QLatin1String("I"))
        QCOMPARE(int(f.readInteger(record, &gotOk)), value.toInt());
    else
        QCOMPARE(f.readVariant(record, &gotOk), value);
    QCOMPARE(gotOk, ok);
    QCOMPARE(contents(QStringLiteral("Data.Fil")), file); // reading never changes the file
}

void RecordFileTest::codePage()
{
    RecordFile f = fileOf(records::gcolor2);
    QVERIFY(f.writeString(3, QStringLiteral("Café €")));
    // Record 3 starts at byte 40. The six characters become six bytes, one each for é and €, so
    // the count is 6.
    QCOMPARE(contents(QStringLiteral("GColor2.Fil")).mid(40, 8), hex("0600") + "Caf\xE9 \x80");
    QCOMPARE(f.readString(3), QStringLiteral("Café €"));
    // The limit counts bytes in the code page: 18 euro signs fit.
    const QString euros(18, QChar(0x20AC));
    // 18 euro signs are 18 bytes here, the most a 20-byte record holds; in UTF-8 they would be 54.
    QVERIFY(f.writeString(4, euros));
    QCOMPARE(f.readString(4), euros);
    // A character outside the code page is stored as '?'.
    QVERIFY(f.writeString(5, QStringLiteral("Ĉu")));
    // A character outside the code page is stored as '?'.
    QCOMPARE(f.readString(5), QStringLiteral("?u"));
}

void RecordFileTest::badRecordNumbers()
{
    RecordFile f = fileOf(records::gcolor1);
    QVERIFY(f.writeString(1, QStringLiteral("keep")));
    const QByteArray before = contents(QStringLiteral("GColor1.Fil"));
    bool ok = true;
    // Record numbers start at 1: record 0 reads empty with ok false, and a write to it is refused.
    QCOMPARE(f.readString(0, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!f.writeString(0, QStringLiteral("x")));
    QVERIFY(!f.writeInteger(-1, 1));
    // A record far beyond any settings file is refused rather than growing the file to gigabytes.
    QVERIFY(!f.writeString(2000000000, QStringLiteral("x")));
    // Reading a record that far out is simply beyond the end: empty, with ok true.
    QCOMPARE(f.readString(2000000000, &ok), QString());
    QVERIFY(ok);
    QCOMPARE(contents(QStringLiteral("GColor1.Fil")), before);
    // A one-byte record has no room for an integer's two bytes, and the write is refused.
    RecordFile bad(QStringLiteral("Odd.Fil"), 1);
    QVERIFY(!bad.writeInteger(1, 5));
}

void RecordFileTest::readOnlyFolderLeavesFileWhole()
{
    // A read-only file in a read-only folder: nothing can be written, and the user is told why.
    RecordFile f = fileOf(records::gcolor3);
    QVERIFY(f.writeString(35, QStringLiteral("Yes")));
    const QByteArray before = contents(QStringLiteral("GColor3.Fil"));
    // The file becomes read-only to its owner and others. The folder becomes r-x for its owner, so
    // no new entry can be made there.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("GColor3.Fil")), QFile::ReadOwner | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(m_prog, QFile::ReadOwner | QFile::ExeOwner));
    // Root is not bound by these mode bits, so the test gives up those powers, and skips where it
    // cannot.
    WithoutRootPowers noRoot;
    if (!noRoot.ok())
        QSKIP("cannot give up root's file powers here");

    QVERIFY(!f.writeString(35, QStringLiteral("No")));
    // Record 90 lies beyond the file's end; a write that would grow the file is refused as well.
    QVERIFY(!f.writeString(90, QStringLiteral("No")));
    QCOMPARE(contents(QStringLiteral("GColor3.Fil")), before);
    QCOMPARE(f.readString(35), QStringLiteral("Yes"));
    // Each of the two refused writes reports once, and both report the same name and reason.
    QCOMPARE(m_failures.size(), 2);
    QCOMPARE(m_failures.first().name, QStringLiteral("GColor3.Fil"));
    QCOMPARE(m_failures.first().reason, QStringLiteral("Permission denied"));
    // A missing file cannot be created there: reads fail, and nothing is written.
    bool ok = true;
    // Unlike readingMissingFileCreatesIt, the missing file cannot be created here, so the read
    // fails with ok false.
    QCOMPARE(fileOf(records::qnv2).readString(3, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!fileOf(records::qnv2).writeString(3, QStringLiteral("Ding.wav")));
    QVERIFY(!QFile::exists(path(QStringLiteral("QNV2.BMP"))));
}

void RecordFileTest::replaceKeepsOwnerAndMode()
{
    // A save made by someone other than the file's owner leaves the file the owner's, with the
    // mode it had; where the owner cannot be kept, the file is still replaced whole, with its mode.
    put(QStringLiteral("GColor1.Fil"), hex("0300414243"));
    const QString file = path(QStringLiteral("GColor1.Fil"));
    const QByteArray native = QFile::encodeName(file);
    // 0646: read and write for the owner, read for the group, read and write for others.
    QCOMPARE(::chmod(native.constData(), 0646), 0);
    const bool root = WithoutRootPowers::isRoot();
    // As root, the file is given to another user and group, so the save below is made by someone
    // other than its owner.
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    if (root)
        QCOMPARE(::chown(native.constData(), owner, group), 0);
    // A folder open to all lets a save by anyone create its new file next to the old one.
    QCOMPARE(::chmod(m_prog.toLocal8Bit().constData(), 0777), 0);

    RecordFile f = fileOf(records::gcolor1);
    QVERIFY(f.writeString(2, QStringLiteral("One")));
    struct stat st;
    QCOMPARE(::stat(native.constData(), &st), 0);
    // After the replacement the owner, the group and the mode 0646 are all as they were.
    QCOMPARE(st.st_uid, owner);
    QCOMPARE(st.st_gid, group);
    QCOMPARE(int(st.st_mode & 07777), 0646);
    {
        WithoutRootPowers noRoot;
        if (!noRoot.ok())
            QSKIP("cannot give up root's file powers here");
        // Without root powers the owner cannot be handed to another user, yet the save still
        // succeeds.
        QVERIFY(f.writeString(3, QStringLiteral("Two")));
    }
    QCOMPARE(::stat(native.constData(), &st), 0);
    // The file now belongs to the user who saved, and keeps its mode.
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(int(st.st_mode & 07777), 0646);
    // Record 1 as put, then records 2 and 3 as written, each 20 bytes.
    QCOMPARE(contents(QStringLiteral("GColor1.Fil")),
             hex("0300414243") + QByteArray(15, '\0') + hex("03004F6E65") + QByteArray(15, '\0') + hex("030054776F")
                 + QByteArray(15, '\0'));
    QVERIFY(m_failures.isEmpty());
    // Only the file remains: no temporary from either save is left.
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList{"GColor1.Fil"});
}

void RecordFileTest::notAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The reason is the text the failure handler receives.
    QTest::newRow("named pipe") << "fifo" << "It is not a regular file";
    QTest::newRow("folder") << "dir" << "Is a directory";
}

void RecordFileTest::notAFile()
{
    // Something other than a file under a settings file's name is never opened: at once, it
    // reads as a file that cannot be opened, and it is never written over.
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QByteArray native = QFile::encodeName(path(QStringLiteral("GColor2.Fil")));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(native.constData(), 0666), 0);
    else
        QVERIFY(QDir(m_prog).mkdir(QStringLiteral("GColor2.Fil")));
    // Opening a fifo to read blocks until a writer appears, so the watchdog is set before any call
    // that could open it.
    Watchdog watchdog;
    RecordFile f = fileOf(records::gcolor2);
    bool ok = true;
    QCOMPARE(f.readString(2, &ok), QString());
    QVERIFY(!ok);
    ok = true;
    // The same entry under a lowercase name, read as an integer, is found and refused just the
    // same.
    QCOMPARE(RecordFile(QStringLiteral("gcolor2.fil"), 20).readInteger(1, &ok), qint16(0));
    QVERIFY(!ok);
    QVERIFY(!f.writeString(2, QStringLiteral("Arial")));
    // Only the write reports; the two failed reads do not call the handler.
    QCOMPARE(m_failures.size(), 1);
    QCOMPARE(m_failures.first().name, QStringLiteral("GColor2.Fil"));
    QCOMPARE(m_failures.first().reason, reason);
    struct stat st;
    // lstat looks at the entry itself: it is still a fifo or a folder, never replaced by a file.
    QCOMPARE(::lstat(native.constData(), &st), 0);
    QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    // QDir::System lists the fifo, and a folder is in neither filter. So 1 and 0 mean no temporary
    // file was left beside the entry.
    QCOMPARE(QDir(m_prog).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), kind == QLatin1String("fifo") ? 1 : 0);
}

void RecordFileTest::failuresAreTold_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("administrator"); // saved with the powers root has, where it has them
    // A read-only file is the user's choice: it keeps what it holds, wherever it stands and
    // whoever saves. In a read-only folder no file can be replaced whole, and none is written in
    // place, half.
    QTest::newRow("read-only file") << true << 0444 << false << false;
    QTest::newRow("read-only file, read-only folder") << false << 0444 << false << false;
    QTest::newRow("writable file, read-only folder") << false << 0666 << false << false;
    QTest::newRow("writable file") << true << 0600 << true << false;
    // When run as root, the system would let the file be written, so the refusal here comes from
    // the mode check before the save. Elsewhere the row runs like the first.
    QTest::newRow("read-only file, as the administrator") << true << 0444 << false << true;
}

void RecordFileTest::failuresAreTold()
{
    QFETCH(bool, folderWritable);
    QFETCH(int, fileMode);
    QFETCH(bool, written);
    QFETCH(bool, administrator);
    // Record 1 holds two bytes of text, padded to 20.
    const QByteArray old = hex("0200596573") + QByteArray(15, '\0');
    put(QStringLiteral("GColor3.Fil"), old);
    const QByteArray file = QFile::encodeName(path(QStringLiteral("GColor3.Fil")));
    QCOMPARE(::chmod(file.constData(), mode_t(fileMode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_prog).constData(), folderWritable ? 0700 : 0500), 0);
    // Root powers are dropped only for rows that are not saved as the administrator. Where
    // dropped, they stay dropped until the test ends.
    std::optional<WithoutRootPowers> noRoot;
    if (!administrator) {
        noRoot.emplace();
        if (!noRoot->ok())
            QSKIP("cannot give up root's file powers here");
    }
    QCOMPARE(fileOf(records::gcolor3).writeString(1, QStringLiteral("No")), written);
    struct stat st;
    QCOMPARE(::stat(file.constData(), &st), 0);
    // The mode stays as set in every row, including the one that writes.
    QCOMPARE(int(st.st_mode & 07777), fileMode);
    // A successful write gives a count of 2, "No", then 16 zeros.
    QCOMPARE(contents(QStringLiteral("GColor3.Fil")), written ? hex("02004E6F") + QByteArray(16, '\0') : old);
    QCOMPARE(m_failures.size(), written ? 0 : 1);
    if (!written)
        QCOMPARE(m_failures.first().reason, QStringLiteral("Permission denied"));
    // No temporary is left, whether the save was made or refused.
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList{"GColor3.Fil"});
}

void RecordFileTest::leftoverTemporariesRemoved()
{
    // What a save cut off before its rename leaves goes; files of the user's that look like
    // a saved file's name with something after it stay, and so does the temporary of a save
    // another copy of the program is making (process 1 is always alive).
    const QString dead = QString::number(qint64(1) << 31); // above any process number
    // Temporaries of a dead process, and one of this process, which is not saving now, are
    // removed.
    const QStringList gone{".zelm-save-" + dead + "-a1B2c3", ".zelm-save-" + dead + "-000000",
                           ".zelm-save-" + QString::number(::getpid()) + "-QWERTY"};
    // Kept: the user's files with endings; a temporary of process 1; a five-character suffix; a
    // process part that is not a number; and a name without the leading dot.
    const QStringList kept{"GColor3.Fil", "GColor3.Fil.a1B2c3", "QNV2.BMP.XyZ123", "hinv3.fil.000000",
                           "Preshof.Fil.QWERTY", "Wsctxt.Fil.backup", "AP1.bmp.orig01", ".zelm-save-1-Ab12Cd",
                           ".zelm-save-" + dead + "-abc12", ".zelm-save-x-abc123", "zelm-save-" + dead + "-abc123"};
    for (const QString &name : gone + kept)
        put(name, "x");
    // A folder named like a temporary stays; only files are removed.
    QVERIFY(QDir(m_prog).mkdir(".zelm-save-" + dead + "-Folder"));
    // The count returned is of files removed: 3 here.
    QCOMPARE(files::removeLeftoverTemporaries(), gone.size());
    QStringList left = QDir(m_prog).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList expected = kept + QStringList{".zelm-save-" + dead + "-Folder"};
    // Both lists are sorted, since the listing's order need not match the order the lists were
    // built in.
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

void RecordFileTest::namesOutsideFolderRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../GColor1.Fil";
    QTest::newRow("backslash parent") << "..\\GColor1.Fil";
    QTest::newRow("subfolder") << "sub/GColor1.Fil";
    QTest::newRow("absolute") << "/tmp/zelm-not-here/GColor1.Fil";
    QTest::newRow("drive") << "C:GColor1.Fil";
    QTest::newRow("empty") << "";
}

void RecordFileTest::namesOutsideFolderRefused()
{
    QFETCH(QString, name);
    // Each name is given to RecordFile directly, so the check for a bare name is reached without
    // the table.
    RecordFile f(name, 20);
    bool ok = true;
    QCOMPARE(f.readString(1, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!f.writeString(1, QStringLiteral("x")));
    QVERIFY(!f.writeVariant(1, QVariant(1)));
    // Nothing is created, whether in the folder above the program folder or in the program folder
    // itself.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList());
}

void RecordFileTest::nameInAnyCase()
{
    // "OFF" as record 85, at byte 1680, as stringRecordBytes writes it.
    put(QStringLiteral("GColor1.Fil"), QByteArray(1680, '\0') + hex("03004F4646") + QByteArray(15, '\0'));
    RecordFile lower(QStringLiteral("gcolor1.fil"), 20);
    QCOMPARE(lower.readString(85), QStringLiteral("OFF"));
    QVERIFY(lower.writeString(1, QStringLiteral("x")));
    // A write through the lowercase name goes into the existing GColor1.Fil; no second file with
    // the lowercase name appears.
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList{"GColor1.Fil"});
    // The name from the table reads what the lowercase name wrote.
    QCOMPARE(fileOf(records::gcolor1).readString(1), QStringLiteral("x"));
}

QTEST_MAIN(RecordFileTest)
void RecordFileTest::readsKeepTheFileWhileItStays()
{
    // Each case has a file of its own, holding "Blue" as record 1 (records of 20 bytes). The reads
    // keep a file only once its last change lies two seconds back: the files are made, then the
    // test waits that long once for all of them.
    enum Step { Unchanged, ProgramWrites, ChangedInPlaceTimesKept, ReplacedOutside, ReplacedByFolder, Removed };
    struct Case {
        const char *name;
        Step step;
        QString expected; // record 1 after the step
        bool ok;
        int wholeReads;   // files read whole by the three reads (before, after, again)
    };
    // wholeReads 1 means the first read's bytes served both later reads; 3 means each read read
    // the file whole. For the folder, only the first read reads a file; the two later reads fail.
    const QList<Case> cases = {
        {"unchanged.fil", Unchanged, QStringLiteral("Blue"), true, 1},
        {"written.fil", ProgramWrites, QStringLiteral("Red"), true, 3},
        {"inplace.fil", ChangedInPlaceTimesKept, QStringLiteral("Gray"), true, 3},
        {"replaced.fil", ReplacedOutside, QStringLiteral("Pink"), true, 3},
        {"folder.fil", ReplacedByFolder, QString(), false, 1},
        {"removed.fil", Removed, QString(), true, 3},
    };
    // A 20-byte record with "Blue", then zeros to 20 bytes. Two of them make a 40-byte file.
    const QByteArray blue = RecordFile::stringRecord(QStringLiteral("Blue"), 20) + QByteArray(14, '\0');
    for (const Case &c : cases)
        put(QString::fromLatin1(c.name), blue + blue);
    // Just over the two seconds, waited once for all six files together.
    QTest::qSleep(2100);

    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        RecordFile file(name, 20);
        // The difference in the counter counts whole reads made by this case alone.
        const int before = RecordFile::filesRead();
        bool ok = false;
        QCOMPARE(file.readString(1, &ok), QStringLiteral("Blue"));
        QVERIFY(ok);
        struct stat st;
        // Times taken before the step, so the in-place change can put them back.
        QCOMPARE(::stat(QFile::encodeName(path(name)).constData(), &st), 0);
        switch (c.step) {
        case Unchanged:
            break;
        case ProgramWrites:
            QVERIFY(file.writeString(1, QStringLiteral("Red")));
            break;
        case ChangedInPlaceTimesKept: {
            // Same size, and the modification time put back as it was: only the change time tells.
            put(name, RecordFile::stringRecord(QStringLiteral("Gray"), 20) + QByteArray(14, '\0') + blue);
            // Access and modification times are restored; utimensat cannot set the change time,
            // which moves, and the size stays 40 bytes.
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path(name)).constData(), times, 0), 0);
            break;
        }
        case ReplacedOutside: {
            const QString other = path(QStringLiteral("other"));
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(RecordFile::stringRecord(QStringLiteral("Pink"), 20) + QByteArray(14, '\0') + blue);
            f.close();
            QVERIFY(QFile::remove(path(name)));
            // Remove and rename put a different file under the same name.
            QVERIFY(QFile::rename(other, path(name)));
            break;
        }
        case ReplacedByFolder:
            QVERIFY(QFile::remove(path(name)));
            QVERIFY(QDir().mkdir(path(name)));
            break;
        case Removed:
            QVERIFY(QFile::remove(path(name)));
            break;
        }
        // The first read after the step reads the file whole; the second shows whether those bytes
        // were kept.
        for (int again = 0; again < 2; ++again) {
            QCOMPARE(file.readString(1, &ok), c.expected);
            QCOMPARE(ok, c.ok);
        }
        QCOMPARE(RecordFile::filesRead() - before, c.wholeReads);
        // Record 2 is read from the same bytes as record 1.
        if (c.step == Unchanged)
            QCOMPARE(file.readString(2), QStringLiteral("Blue"));
    }
    // A file changed a moment ago is read again at every read, until its change has settled.
    put(QStringLiteral("fresh.fil"), blue);
    // Just written, so still within the two seconds: each read reads the file whole, 2 for two
    // reads.
    RecordFile fresh(QStringLiteral("fresh.fil"), 20);
    const int before = RecordFile::filesRead();
    QCOMPARE(fresh.readString(1), QStringLiteral("Blue"));
    QCOMPARE(fresh.readString(1), QStringLiteral("Blue"));
    QCOMPARE(RecordFile::filesRead() - before, 2);
}

#include "record_file_test.moc"
