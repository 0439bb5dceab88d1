// Reading the timeline and map files: records, line breaks in answers, the tables' limits, and
// files that are missing, empty, cut short or broken.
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
    void timelineRefused_data();
    void timelineRefused();
    void timelineLimit_data();
    void timelineLimit();
    void mapRecordsRead();
    void mapRefused_data();
    void mapRefused();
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

void HistoryFilesTest::timelineRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n  \r\n");
    QTest::newRow("cut short") << QByteArray("1830,\"Event\",\"Answer\"\r\n1831,\"Event\"");
    QTest::newRow("year is text") << QByteArray("Eighteen,\"Event\",\"Answer\"\r\n");
    QTest::newRow("year before 1800") << QByteArray("1799,\"Event\",\"Answer\"\r\n");
    QTest::newRow("year after 1900") << QByteArray("1901,\"Event\",\"Answer\"\r\n");
    QTest::newRow("year with a fraction") << QByteArray("1830.5,\"Event\",\"Answer\"\r\n");
    QTest::newRow("empty event") << QByteArray("1830,\"\",\"Answer\"\r\n");
    QTest::newRow("unclosed quote") << QByteArray("1830,\"Event,Answer\r\n");
}

void HistoryFilesTest::timelineRefused()
{
    QFETCH(QByteArray, bytes);
    const TimelineContents c = readTimelineBytes(bytes);
    QVERIFY(!c.ok);
    QVERIFY(c.records.isEmpty());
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

void HistoryFilesTest::mapRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("answer 0") << QByteArray("0,\"Q\",\"A\",\"E\"\r\n");
    QTest::newRow("answer 12") << QByteArray("12,\"Q\",\"A\",\"E\"\r\n");
    QTest::newRow("answer negative") << QByteArray("-1,\"Q\",\"A\",\"E\"\r\n");
    QTest::newRow("answer text") << QByteArray("A,\"Q\",\"A\",\"E\"\r\n");
    QTest::newRow("three items") << QByteArray("3,\"Q\",\"A\"\r\n");
    QTest::newRow("good then cut short") << QByteArray("3,\"Q\",\"A\",\"E\"\r\n4,\"Q\"\r\n");
    QTest::newRow("empty question") << QByteArray("3,\"\",\"A\",\"E\"\r\n");
}

void HistoryFilesTest::mapRefused()
{
    QFETCH(QByteArray, bytes);
    const MapContents c = readMapBytes(bytes);
    QVERIFY(!c.ok);
    QVERIFY(c.records.isEmpty());
}

void HistoryFilesTest::mapLimit()
{
    QCOMPARE(readMapBytes(mapRecords(75)).records.size(), 75);
    const MapContents c = readMapBytes(mapRecords(76) + "99,broken");
    QVERIFY(c.ok);
    QCOMPARE(c.records.size(), 75);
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
