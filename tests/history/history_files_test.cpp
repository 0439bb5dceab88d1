// Reading the timeline and map files: records, line breaks in answers, the tables' limits, files
// that are missing, empty, cut short or broken, and the records passed over.
#include "activities/history/map_questions.h"
#include "activities/history/timeline_file.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

using namespace history;

namespace {

QByteArray timelineRecords(int count)
{
    QByteArray out;
    for (int n = 1; n <= count; ++n)
        out += QByteArray::number(1800 + n % 101) + ",\"Event " + QByteArray::number(n) + "\",\"Answer\"\r\n";
    return out;
}

QByteArray mapRecords(int count)
{
    QByteArray out;
    for (int n = 1; n <= count; ++n)
        out += QByteArray::number(1 + n % 11) + ",\"Question " + QByteArray::number(n) + "\",\"A\",\"E\"\r\n";
    return out;
}

} // namespace

class HistoryFilesTest : public QObject {
    Q_OBJECT

private slots:
    void timelineRecordsAndLineBreaks();
    void timelineRecordsKept_data();
    void timelineRecordsKept();
    void timelineLimit_data();
    void timelineLimit();
    void mapRecordsRead();
    void mapRecordsKept_data();
    void mapRecordsKept();
    void mapLimit();
    void missingFilesFromTheProgramFolder();
};

void HistoryFilesTest::timelineRecordsAndLineBreaks()
{
    const QByteArray bytes = "1830,\"The Church is organized, in Fayette\",\"Six members.*Many more came.\"\r\n"
                             "\r\n"
                             "  1847, Pioneers arrive ,\"*\"\n";
    const TimelineContents c = readTimelineBytes(bytes);
    QVERIFY(c.ok);
    QCOMPARE(c.records.size(), 2);
    QCOMPARE(c.records[0].year, qint16(1830));
    QCOMPARE(c.records[0].event, QStringLiteral("The Church is organized, in Fayette"));
    QCOMPARE(c.records[0].answer, QStringLiteral("Six members.\rMany more came."));
    QCOMPARE(c.records[1].event, QStringLiteral("Pioneers arrive"));
    QCOMPARE(c.records[1].answer, QStringLiteral("\r"));
}

void HistoryFilesTest::timelineRecordsKept_data()
{
    // Each record kept as "record number:year"; none kept, the file is refused.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    const QByteArray good = "1850,\"Event\",\"Answer\"\r\n";
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n  \r\n") << QStringList();
    // A record that does not read is passed over, keeping its number; the next one is read.
    QTest::newRow("year is text") << QByteArray("Eighteen,\"Event\",\"Answer\"\r\n") << QStringList();
    QTest::newRow("year x, then good ones") << QByteArray("x,\"Event\",\"Answer\"\r\n") + good + good
                                            << QStringList{"2:1850", "3:1850"};
    QTest::newRow("year before 1800") << good + "1799,\"Event\",\"Answer\"\r\n" + good << QStringList{"1:1850", "3:1850"};
    QTest::newRow("year after 1900") << good + "1901,\"Event\",\"Answer\"\r\n" << QStringList{"1:1850"};
    QTest::newRow("year with a fraction") << QByteArray("1830.5,\"Event\",\"Answer\"\r\n") + good << QStringList{"2:1850"};
    QTest::newRow("empty event") << good + "1830,\"\",\"Answer\"\r\n" + good << QStringList{"1:1850", "3:1850"};
    // A record whose line ends before its answer is cut short: the next line is the next record.
    QTest::newRow("cut short in the middle") << good + "1831,\"Event\"\r\n" + good << QStringList{"1:1850", "3:1850"};
    QTest::newRow("only a year in the middle") << good + "1831\r\n" + good << QStringList{"1:1850", "3:1850"};
    QTest::newRow("cut short at the end") << good + "1831,\"Event\"" << QStringList{"1:1850"};
    QTest::newRow("unclosed quote") << good + "1830,\"Event,Answer\r\n" << QStringList{"1:1850"};
    QTest::newRow("every record bad") << QByteArray("x,\"Event\",\"Answer\"\r\n1830,\"\",\"Answer\"\r\n1831,\"Event\"\r\n")
                                      << QStringList();
    // Blank lines between the records take no number.
    QTest::newRow("blank lines between") << "\r\n" + good + "\r\n" + good << QStringList{"1:1850", "2:1850"};
}

void HistoryFilesTest::timelineRecordsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    const TimelineContents c = readTimelineBytes(bytes);
    QStringList got;
    for (const TimelineRecord &r : c.records)
        got << QStringLiteral("%1:%2").arg(r.recordNumber).arg(r.year);
    QCOMPARE(got, kept);
    QCOMPARE(c.ok, !kept.isEmpty());
}

void HistoryFilesTest::timelineLimit_data()
{
    QTest::addColumn<int>("inFile");
    QTest::addColumn<int>("read");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("full") << 110 << 110;
    QTest::newRow("one more") << 111 << 110;
}

void HistoryFilesTest::timelineLimit()
{
    QFETCH(int, inFile);
    QFETCH(int, read);
    QByteArray bytes = timelineRecords(inFile);
    // What lies past the tables is never read, so a broken tail does no harm.
    if (inFile > MaxTimelineRecords)
        bytes += "broken";
    const TimelineContents c = readTimelineBytes(bytes);
    QVERIFY(c.ok);
    QCOMPARE(c.records.size(), read);
    QCOMPARE(c.records.last().event, QStringLiteral("Event %1").arg(read));
    // A record passed over fills a place of the tables as well.
    const TimelineContents passed = readTimelineBytes("x,\"Event\",\"Answer\"\r\n" + bytes);
    QCOMPARE(passed.records.size(), qMin(inFile, MaxTimelineRecords - 1));
    QCOMPARE(passed.records.first().recordNumber, qint16(2));
    QCOMPARE(passed.records.last().recordNumber, qint16(passed.records.size() + 1));
}

void HistoryFilesTest::mapRecordsRead()
{
    const MapContents c = readMapBytes("11,\"Where, in the end?\",\"St. George\",\"A temple\"\r\n"
                                       "1,Sharon,Vermont,\"\"\r\n");
    QVERIFY(c.ok);
    QCOMPARE(c.records.size(), 2);
    QCOMPARE(c.records[0].answerNumber, qint16(11));
    QCOMPARE(c.records[0].question, QStringLiteral("Where, in the end?"));
    QCOMPARE(c.records[0].extra, QStringLiteral("A temple"));
    QCOMPARE(c.records[1].answerNumber, qint16(1));
    QCOMPARE(c.records[1].answer, QStringLiteral("Vermont"));
    QCOMPARE(c.records[1].extra, QString());
}

void HistoryFilesTest::mapRecordsKept_data()
{
    // Each record kept as "record number:answer number"; none kept, the file is refused.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    const QByteArray good = "4,\"Q\",\"A\",\"E\"\r\n";
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n  \r\n") << QStringList();
    // An answer number that names no place is a question all the same: every click on it is wrong.
    QTest::newRow("answer 0") << QByteArray("0,\"Q\",\"A\",\"E\"\r\n") << QStringList{"1:0"};
    QTest::newRow("answer 12") << QByteArray("12,\"Q\",\"A\",\"E\"\r\n") + good << QStringList{"1:12", "2:4"};
    QTest::newRow("answer 99") << QByteArray("99,\"Q\",\"A\",\"E\"\r\n") + good << QStringList{"1:99", "2:4"};
    QTest::newRow("answer negative") << QByteArray(" -1 ,\"Q\",\"A\",\"E\"\r\n") << QStringList{"1:-1"};
    // A record that does not read is passed over, keeping its number.
    QTest::newRow("answer text") << QByteArray("A,\"Q\",\"A\",\"E\"\r\n") << QStringList();
    QTest::newRow("answer text, then a good one") << QByteArray("x,\"Q\",\"A\",\"E\"\r\n") + good << QStringList{"2:4"};
    QTest::newRow("answer with a fraction") << good + "3.5,\"Q\",\"A\",\"E\"\r\n" + good << QStringList{"1:4", "3:4"};
    QTest::newRow("answer past 16 bits") << QByteArray("32768,\"Q\",\"A\",\"E\"\r\n") + good << QStringList{"2:4"};
    QTest::newRow("empty question") << QByteArray("3,\"\",\"A\",\"E\"\r\n") + good << QStringList{"2:4"};
    QTest::newRow("three items") << QByteArray("3,\"Q\",\"A\"\r\n") << QStringList();
    QTest::newRow("good then cut short") << good + "4,\"Q\"\r\n" << QStringList{"1:4"};
    // Blank lines between the records take no number.
    QTest::newRow("blank line first") << "\r\n" + good + "\r\n" + good << QStringList{"1:4", "2:4"};
}

void HistoryFilesTest::mapRecordsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    const MapContents c = readMapBytes(bytes);
    QStringList got;
    for (const MapRecord &r : c.records)
        got << QStringLiteral("%1:%2").arg(r.recordNumber).arg(r.answerNumber);
    QCOMPARE(got, kept);
    QCOMPARE(c.ok, !kept.isEmpty());
}

void HistoryFilesTest::mapLimit()
{
    QCOMPARE(readMapBytes(mapRecords(75)).records.size(), 75);
    const MapContents c = readMapBytes(mapRecords(76) + "99,broken");
    QVERIFY(c.ok);
    QCOMPARE(c.records.size(), 75);
    // A record passed over fills a place of the tables as well.
    const MapContents passed = readMapBytes("x,\"Q\",\"A\",\"E\"\r\n" + mapRecords(75));
    QCOMPARE(passed.records.size(), 74);
    QCOMPARE(passed.records.first().recordNumber, qint16(2));
    QCOMPARE(passed.records.last().recordNumber, qint16(75));
    QCOMPARE(passed.records.last().question, QStringLiteral("Question 74"));
}

void HistoryFilesTest::missingFilesFromTheProgramFolder()
{
    ProgramFixture fx;
    QVERIFY(!readTimelineFile().ok);
    QVERIFY(!readMapFile().ok);
    fx.writeFile(QStringLiteral("TLN10.FIL"), timelineRecords(3));
    fx.writeFile(QStringLiteral("map1.fil"), mapRecords(2));
    QCOMPARE(readTimelineFile().records.size(), 3);
    QCOMPARE(readMapFile().records.size(), 2);
    QVERIFY(!readTimelineFile(QStringLiteral("../TLN10.FIL")).ok);
}

QTEST_GUILESS_MAIN(HistoryFilesTest)
#include "history_files_test.moc"
