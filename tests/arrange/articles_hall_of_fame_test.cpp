// The Articles of Faith hall of fame in QuotHof.Fil: records byte for byte, the test a result
// must pass, the stored name and Delete All Entries.
#include "activities/arrange/articles_hall_of_fame.h"
#include "activities/arrange/articles_texts.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

using namespace articles;

namespace {

// One 40-byte record: the 16-bit length, the text, zeros.
QByteArray rec(const QByteArray &text)
{
    // Only the low byte of the two-byte length is set, so the high byte stays zero. This holds for
    // texts under 256 bytes, and replace keeps the record at 40 bytes while the text fits in 38.
    QByteArray r(40, '\0');
    r[0] = char(text.size());
    r.replace(2, text.size(), text);
    return r;
}

} // namespace

class ArticlesHallOfFameTest : public QObject {
    Q_OBJECT
private slots:
    void writeIsByteExact();
    void readRecords_data();
    void readRecords();
    void qualification_data();
    void qualification();
    void names_data();
    void names();
    void deleteAll();
    void listed();
};

void ArticlesHallOfFameTest::writeIsByteExact()
{
    ProgramFixture fx;
    QuotHallOfFame hof;
    // Article 2 at three words a box is record 7; a missing file is made.
    QVERIFY(hof.write(hallOfFameRecordOf(2, 3), hallOfFameText(QStringLiteral("PLAYER"), QStringLiteral("  92%"),
                                                                QStringLiteral("1:07"))));
    // Records count from 1, so record 7 starts at 6 * 40. The stored text is the name, "#", the
    // accuracy without its percent sign cut to three characters, then the time: "PLAYER" + "#" + "
    // 92" + "1:07".
    QCOMPARE(fx.readFile(HallOfFameFile), QByteArray(6 * 40, '\0') + rec("PLAYER# 921:07"));
    // A second record leaves the first as it was; 5 % is right-aligned in three.
    QVERIFY(hof.write(1, hallOfFameText(QStringLiteral("ANN"), QStringLiteral("   5%"), QStringLiteral("12:05"))));
    // Record 1 goes at offset 0, and the zero records between it and record 7 are left as they
    // were.
    QCOMPARE(fx.readFile(HallOfFameFile),
             rec("ANN#  512:05") + QByteArray(5 * 40, '\0') + rec("PLAYER# 921:07"));
    QCOMPARE(hof.read(1).time, QStringLiteral("12:05"));
    QCOMPARE(hof.read(7).accuracy, QStringLiteral(" 92"));
    // 99 % is stored as 99, not as the 100 it once became; record 52 is the last article's last.
    QVERIFY(hof.write(52, hallOfFameText(QStringLiteral("EVE"), QStringLiteral("  99%"), QStringLiteral("0:59"))));
    QCOMPARE(fx.readFile(HallOfFameFile).mid(51 * 40), rec("EVE# 990:59"));
    // The file grows only as far as the last record written, 52 records of 40 bytes.
    QCOMPARE(fx.readFile(HallOfFameFile).size(), 52 * 40);
}

void ArticlesHallOfFameTest::readRecords_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("free");
    QTest::addColumn<bool>("listed");
    // In these rows a record is listed when its text holds "#" and a name that is not blank. Every
    // other record is free, including one past the end of the file or cut short.
    QTest::newRow("taken") << rec("RUTH#1000:58") << 1 << "RUTH" << false << true;
    QTest::newRow("blank entry") << rec(" #       ") << 1 << " " << true << false;
    QTest::newRow("no mark") << rec("RUTH") << 1 << "" << true << false;
    QTest::newRow("beyond the end") << rec("RUTH#1000:58") << 2 << "" << true << false;
    QTest::newRow("cut off inside") << rec("RUTH#1000:58").left(9) << 1 << "" << true << false;
    // A length of 0x27 (39) is more than the 38 text bytes, so the record reads as empty. The next
    // row shows the following record is still read from its own offset.
    QTest::newRow("length past the record") << QByteArray("\x27\x00", 2) + QByteArray(38, 'A') + rec("X# 501:00") << 1
                                            << "" << true << false;
    QTest::newRow("second after a broken first") << QByteArray("\x27\x00", 2) + QByteArray(38, 'A') + rec("X# 501:00")
                                                 << 2 << "X" << false << true;
    // A length past the record's 38 bytes would read a byte of the next record, here one whose
    // text would make a listed entry of the broken one.
    QTest::newRow("length one past the record") << QByteArray("\x27\x00", 2) + QByteArray("ZED#1001:00") + QByteArray(27, ' ')
                                                       + rec("X# 501:00") << 1 << "" << true << false;
    QTest::newRow("blank name holds no place") << rec("   # 801:00") << 1 << "   " << true << false;
    // Name bytes are read as cp1252, so 0xC9 and 0xD4 become É and Ô.
    QTest::newRow("cp1252 name") << rec("J\xc9R\xd4ME# 901:00") << 1 << QString::fromUtf8("JÉRÔME") << false << true;
}

void ArticlesHallOfFameTest::readRecords()
{
    QFETCH(QByteArray, file);
    QFETCH(int, record);
    QFETCH(QString, name);
    QFETCH(bool, free);
    QFETCH(bool, listed);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("QUOTHOF.FIL"), file); // any letter case
    const HallOfFameEntry e = QuotHallOfFame().read(record);
    QCOMPARE(e.name, name);
    QCOMPARE(e.isFree(), free);
    QCOMPARE(e.isListed(), listed);
}

void ArticlesHallOfFameTest::qualification_data()
{
    // A result qualifies on a free or empty record, or when its accuracy is at least the stored
    // one and its time at most the stored one. Both must hold, and a tie replaces the record.
    // Times compare as minutes and seconds: 10:05 is slower than 9:59, though it sorts first as
    // text.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("qualifies");
    QTest::newRow("free record") << " #       " << "   5%" << "9:59" << true;
    QTest::newRow("empty record") << "" << "   5%" << "9:59" << true;
    QTest::newRow("equal replaces") << "AMY# 901:07" << "  90%" << "1:07" << true;
    QTest::newRow("better and faster") << "AMY# 901:07" << "100%" << "0:59" << true;
    QTest::newRow("better but slower") << "AMY# 902:07" << "100%" << "2:08" << false;
    QTest::newRow("faster but worse") << "AMY# 902:07" << "  89%" << "1:00" << false;
    QTest::newRow("fewer minutes, more seconds") << "AMY# 902:07" << "  90%" << "1:50" << true;
    QTest::newRow("99 is not 100") << "AMY#1001:00" << "  99%" << "0:30" << false;
    QTest::newRow("ten minutes against nine") << "AMY# 909:59" << "  90%" << "10:05" << false;
    // The stored text splits into the accuracy " 90" and the time "10:05", so a two-digit minute
    // is read whole.
    QTest::newRow("nine minutes against ten") << "AMY# 9010:05" << "  90%" << "9:59" << true;
    QTest::newRow("twelve against eleven") << "AMY# 9011:30" << "  95%" << "12:05" << false;
}

void ArticlesHallOfFameTest::qualification()
{
    QFETCH(QString, stored);
    QFETCH(QString, accuracy);
    QFETCH(QString, time);
    QFETCH(bool, qualifies);
    QCOMPARE(qualifiesForHallOfFame(splitHallOfFameText(stored), accuracy, time), qualifies);
}

void ArticlesHallOfFameTest::names_data()
{
    // The answer is upper-cased, and "#" and control characters are dropped. Its first eight
    // characters are taken and only the leading blanks removed, so "  Nephi " keeps its trailing
    // blank as "NEPHI ".
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("upper case") << "ruth" << "RUTH";
    QTest::newRow("first eight, then trimmed") << "  Nephi Lehi" << "NEPHI ";
    QTest::newRow("mark left out") << "A#B" << "AB";
    QTest::newRow("only marks") << "###" << "";
    QTest::newRow("only blanks") << "     " << "";
    QTest::newRow("control characters") << QStringLiteral("E\tVE\n") << "EVE";
}

void ArticlesHallOfFameTest::names()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QCOMPARE(hallOfFameName(answer), name);
}

void ArticlesHallOfFameTest::deleteAll()
{
    ProgramFixture fx;
    // Whatever entries were there, Delete All rewrites the file as 168 blank entries, each the
    // free text " #       ".
    fx.writeFile(HallOfFameFile, rec("AMY# 901:07") + rec("BEN#1000:30"));
    QVERIFY(QuotHallOfFame().deleteAll());
    QByteArray expected;
    for (int i = 0; i < 168; ++i)
        expected += rec(" #       ");
    QCOMPARE(fx.readFile(HallOfFameFile), expected);
    QVERIFY(QuotHallOfFame().listed().isEmpty());
}

void ArticlesHallOfFameTest::listed()
{
    ProgramFixture fx;
    // Records 1 (article 1, one a box), 6 (article 2, two a box) and 52 (article 13, four a box).
    QByteArray file = rec("AMY# 901:07") + rec(" #       ") + rec("   # 801:00") + QByteArray(2 * 40, '\0')
                      + rec("BEN#  50:09");
    // Six records come before the 45 zero records, which puts the last entry at record 52. Records
    // 2 and 3 are free and the zero records have no mark, so none of them is listed.
    file += QByteArray(45 * 40, '\0') + rec("CY#1000:40");
    fx.writeFile(HallOfFameFile, file);
    const auto entries = QuotHallOfFame().listed();
    QCOMPARE(int(entries.size()), 3);
    QCOMPARE(entries.at(0).first, 1);
    QCOMPARE(entries.at(1).first, 6);
    // The accuracy keeps its leading blanks. From "CY#1000:40" the three characters after "#" give
    // "100", and the rest is the time "0:40".
    QCOMPARE(entries.at(1).second.accuracy, QStringLiteral("  5"));
    QCOMPARE(entries.at(2).first, 52);
    QCOMPARE(entries.at(2).second.time, QStringLiteral("0:40"));
}

QTEST_GUILESS_MAIN(ArticlesHallOfFameTest)
#include "articles_hall_of_fame_test.moc"
