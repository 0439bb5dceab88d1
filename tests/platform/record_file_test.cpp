// The fixed-length settings files: exact record bytes, empty and broken records, refused values,
// atomic writes and bare names.
#include "platform/files/program_folder.h"
#include "platform/files/record_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <memory>

using files::RecordFile;

namespace {

// Root ignores file permissions. For the life of this object the calling thread gives up the
// powers that let it, so that a read-only folder is read-only for the test too.
class WithoutRootPowers {
public:
    WithoutRootPowers()
    {
        if (geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_header = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct data[2];
        std::memcpy(data, m_saved, sizeof data);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            data[cap / 32].effective &= ~(1u << (cap % 32));
        m_dropped = m_ok = syscall(SYS_capset, &m_header, data) == 0;
    }
    ~WithoutRootPowers()
    {
        if (m_dropped)
            syscall(SYS_capset, &m_header, m_saved);
    }
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
    bool m_dropped = false;
};

QByteArray hex(const char *h)
{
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
    void tooLongIsRefused_data();
    void tooLongIsRefused();
    void readingMissingFileCreatesIt();
    void brokenRecordsReadEmpty_data();
    void brokenRecordsReadEmpty();
    void codePage();
    void badRecordNumbers();
    void readOnlyFolderLeavesFileWhole();
    void namesOutsideFolderRefused_data();
    void namesOutsideFolderRefused();
    void nameInAnyCase();

private:
    QString path(const QString &name) const { return m_prog + QLatin1Char('/') + name; }
    QByteArray contents(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_prog;
};

void RecordFileTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // The program folder sits one level down, so that an escape to ".." would be visible.
    m_prog = m_tmp->filePath(QStringLiteral("prog"));
    QVERIFY(QDir().mkpath(m_prog));
    files::ProgramFolder::setPath(m_prog);
}

void RecordFileTest::cleanup()
{
    QFile::setPermissions(m_prog, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    files::ProgramFolder::setPath(QString());
    m_tmp.reset();
}

void RecordFileTest::stringRecordBytes()
{
    RecordFile f = files::settings::gcolor1();
    QVERIFY(f.writeString(85, QStringLiteral("OFF")));
    const QByteArray bytes = contents(QStringLiteral("GColor1.Fil"));
    QCOMPARE(bytes.size(), 1700);
    QCOMPARE(bytes.mid(1680), hex("03004F4646") + QByteArray(15, '\0'));
    QCOMPARE(bytes.left(1680), QByteArray(1680, '\0'));
    for (int r = 1; r <= 84; ++r) {
        bool ok = false;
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
    QTest::newRow("blue as number") << QVariant(0xFF0000) << hex("0300 0000FF00 00000000");
    QTest::newRow("negative number") << QVariant(-2147483633) << hex("0300 0F000080 00000000");
    QTest::newRow("Def") << QVariant(QStringLiteral("Def")) << hex("0800 0300 446566 000000");
    QTest::newRow("six characters fit") << QVariant(QStringLiteral("WPabcd"))
                                        << hex("0800 0600 575061626364");
    QTest::newRow("empty") << QVariant() << QByteArray(10, '\0');
}

void RecordFileTest::variantRecordBytes()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, record);
    RecordFile f = files::settings::hinv3();
    QVERIFY(f.writeVariant(3, value));
    const QByteArray bytes = contents(QStringLiteral("HINV3.Fil"));
    QCOMPARE(bytes.size(), 30);
    QCOMPARE(bytes.mid(20), record);
    bool ok = false;
    const QVariant back = f.readVariant(3, &ok);
    QVERIFY(ok);
    QCOMPARE(back, value);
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
    RecordFile f = files::settings::hinv3();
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
    QTest::newRow("88") << 88 << hex("5800");
    QTest::newRow("-1") << -1 << hex("FFFF");
    QTest::newRow("lowest") << -32768 << hex("0080");
    QTest::newRow("highest") << 32767 << hex("FF7F");
}

void RecordFileTest::integerRecordBytes()
{
    QFETCH(int, value);
    QFETCH(QByteArray, bytes);
    RecordFile f = files::settings::hinv3();
    QVERIFY(f.writeInteger(10, qint16(value)));
    const QByteArray all = contents(QStringLiteral("HINV3.Fil"));
    QCOMPARE(all.size(), 100);
    QCOMPARE(all.mid(90), bytes + QByteArray(8, '\0'));
    bool ok = false;
    QCOMPARE(int(f.readInteger(10, &ok)), value);
    QVERIFY(ok);
    QCOMPARE(int(f.readInteger(9, &ok)), 0);
    QVERIFY(ok);
}

void RecordFileTest::writePreservesOtherRecords()
{
    // A file longer than the record written, with bytes in every record.
    QByteArray old;
    for (int i = 0; i < 100; ++i)
        old += char(0x41 + i % 26);
    put(QStringLiteral("GColor2.Fil"), old);
    RecordFile f = files::settings::gcolor2();
    QVERIFY(f.writeString(2, QStringLiteral("Arial")));
    QByteArray expected = old;
    expected.replace(20, 20, hex("0500") + "Arial" + QByteArray(13, '\0'));
    QCOMPARE(contents(QStringLiteral("GColor2.Fil")), expected);
}

void RecordFileTest::tooLongIsRefused_data()
{
    QTest::addColumn<bool>("variant");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");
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
    RecordFile f = variant ? files::settings::hinv3() : files::settings::qnv2();
    const QString name = f.name();
    const QString old = QStringLiteral("Ding");
    QVERIFY(variant ? f.writeVariant(3, old) : f.writeString(3, old));
    const QByteArray before = contents(name);

    const QString value(length, QLatin1Char('x'));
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
    QCOMPARE(files::settings::gcolor3().readString(35, &ok), QString());
    QVERIFY(ok);
    QCOMPARE(contents(QStringLiteral("GColor3.Fil")), QByteArray(""));
    QCOMPARE(files::settings::hinv3().readVariant(3, &ok), QVariant());
    QVERIFY(ok);
    QVERIFY(QFile::exists(path(QStringLiteral("HINV3.Fil"))));
    // A refused write opens the file too, and so creates it empty.
    QVERIFY(!files::settings::qnv2().writeString(3, QString(19, QLatin1Char('x'))));
    QCOMPARE(contents(QStringLiteral("QNV2.BMP")), QByteArray(""));
}

void RecordFileTest::brokenRecordsReadEmpty_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("kind"); // S, I or V
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ok");

    const QVariant empty;
    const QVariant emptyText = QString();
    QTest::newRow("count longer than record") << hex("1300") + QByteArray(18, 'a') + hex("0100")
                                              << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("count FFFF") << hex("FFFF") + QByteArray(38, 'a') << 20 << 1 << "S" << emptyText
                                << false;
    QTest::newRow("count of 18 fills record") << hex("1200") + QByteArray(18, 'a') << 20 << 1 << "S"
                                              << QVariant(QString(18, QLatin1Char('a'))) << true;
    QTest::newRow("text cut by end of file") << hex("03004F46") << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("count cut by end of file") << hex("03") << 20 << 1 << "S" << emptyText << false;
    QTest::newRow("padding cut by end of file") << hex("03004F4646") << 20 << 1 << "S"
                                                << QVariant(QStringLiteral("OFF")) << true;
    QTest::newRow("last record cut, text whole") << QByteArray(20, '\0') + hex("0200") + "ab" << 20 << 2
                                                 << "S" << QVariant(QStringLiteral("ab")) << true;
    QTest::newRow("garbage after value ignored") << hex("0200") + "ab" + QByteArray(16, '\xFF') << 20
                                                 << 1 << "S" << QVariant(QStringLiteral("ab")) << true;
    QTest::newRow("integer cut") << hex("58") << 10 << 1 << "I" << QVariant(0) << false;
    QTest::newRow("integer whole") << hex("5800") << 10 << 1 << "I" << QVariant(88) << true;
    QTest::newRow("variant tag cut") << hex("03") << 10 << 1 << "V" << empty << false;
    QTest::newRow("variant number cut") << hex("03000000FF") << 10 << 1 << "V" << empty << false;
    QTest::newRow("variant count past record") << hex("08000700") + "abcdef" + hex("0300") << 10 << 1
                                               << "V" << empty << false;
    QTest::newRow("variant unknown tag") << hex("0500") + QByteArray(8, '\x11') << 10 << 1 << "V" << empty
                                         << false;
    QTest::newRow("variant tag 8 cut") << hex("08000300") + "De" << 10 << 1 << "V" << empty << false;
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
    RecordFile f(QStringLiteral("Data.Fil"), length);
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
    RecordFile f = files::settings::gcolor2();
    QVERIFY(f.writeString(3, QStringLiteral("Café €")));
    QCOMPARE(contents(QStringLiteral("GColor2.Fil")).mid(40, 8), hex("0600") + "Caf\xE9 \x80");
    QCOMPARE(f.readString(3), QStringLiteral("Café €"));
    // The limit counts bytes in the code page: 18 euro signs fit.
    const QString euros(18, QChar(0x20AC));
    QVERIFY(f.writeString(4, euros));
    QCOMPARE(f.readString(4), euros);
    // A character outside the code page is stored as '?'.
    QVERIFY(f.writeString(5, QStringLiteral("Ĉu")));
    QCOMPARE(f.readString(5), QStringLiteral("?u"));
}

void RecordFileTest::badRecordNumbers()
{
    RecordFile f = files::settings::gcolor1();
    QVERIFY(f.writeString(1, QStringLiteral("keep")));
    const QByteArray before = contents(QStringLiteral("GColor1.Fil"));
    bool ok = true;
    QCOMPARE(f.readString(0, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!f.writeString(0, QStringLiteral("x")));
    QVERIFY(!f.writeInteger(-1, 1));
    // A record far beyond any settings file is refused rather than growing the file to gigabytes.
    QVERIFY(!f.writeString(2000000000, QStringLiteral("x")));
    QCOMPARE(f.readString(2000000000, &ok), QString());
    QVERIFY(ok);
    QCOMPARE(contents(QStringLiteral("GColor1.Fil")), before);
    RecordFile bad(QStringLiteral("Odd.Fil"), 1);
    QVERIFY(!bad.writeInteger(1, 5));
}

void RecordFileTest::readOnlyFolderLeavesFileWhole()
{
    RecordFile f = files::settings::gcolor3();
    QVERIFY(f.writeString(35, QStringLiteral("Yes")));
    const QByteArray before = contents(QStringLiteral("GColor3.Fil"));
    QVERIFY(QFile::setPermissions(m_prog, QFile::ReadOwner | QFile::ExeOwner));
    WithoutRootPowers noRoot;
    if (!noRoot.ok())
        QSKIP("cannot give up root's file powers here");

    QVERIFY(!f.writeString(35, QStringLiteral("No")));
    QVERIFY(!f.writeString(90, QStringLiteral("No")));
    QCOMPARE(contents(QStringLiteral("GColor3.Fil")), before);
    QCOMPARE(f.readString(35), QStringLiteral("Yes"));
    // A missing file cannot be created there: reads fail, and nothing is written.
    bool ok = true;
    QCOMPARE(files::settings::qnv2().readString(3, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!files::settings::qnv2().writeString(3, QStringLiteral("Ding.wav")));
    QVERIFY(!QFile::exists(path(QStringLiteral("QNV2.BMP"))));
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
    RecordFile f(name, 20);
    bool ok = true;
    QCOMPARE(f.readString(1, &ok), QString());
    QVERIFY(!ok);
    QVERIFY(!f.writeString(1, QStringLiteral("x")));
    QVERIFY(!f.writeVariant(1, QVariant(1)));
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList());
}

void RecordFileTest::nameInAnyCase()
{
    put(QStringLiteral("GColor1.Fil"), QByteArray(1680, '\0') + hex("03004F4646") + QByteArray(15, '\0'));
    RecordFile lower(QStringLiteral("gcolor1.fil"), 20);
    QCOMPARE(lower.readString(85), QStringLiteral("OFF"));
    QVERIFY(lower.writeString(1, QStringLiteral("x")));
    QCOMPARE(QDir(m_prog).entryList(QDir::Files), QStringList{"GColor1.Fil"});
    QCOMPARE(files::settings::gcolor1().readString(1), QStringLiteral("x"));
}

QTEST_MAIN(RecordFileTest)
#include "record_file_test.moc"
