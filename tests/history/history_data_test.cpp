// The shipped timeline and map files against the rules: they load whole, fill the tables, keep
// every record beside its picture, and every picture the tables name is there to show.
#include "activities/history/history_pictures.h"
#include "activities/history/map_questions.h"
#include "activities/history/timeline_file.h"
#include "platform/files/program_folder.h"
#include "tests/support/program_fixture.h"

#include <QImage>
#include <QtTest>

using namespace history;

// Qt runs initTestCase before the other slots and the slots in declaration order, so the files
// copied and read there serve every later check.
class HistoryDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void timelineFillsTheTables();
    void timelineRecordsMatchTheirPictures_data();
    void timelineRecordsMatchTheirPictures();
    void mapQuestionsMatchTheirTopics_data();
    void mapQuestionsMatchTheirTopics();
    void everyPictureIsThere();

private:
    // Holds the files copied from the build so the readers and resolve find them; null until
    // initTestCase runs.
    ProgramFixture *fx_ = nullptr;
    // Both contents are read once and shared by all checks; each carries an ok flag tested before
    // its records are trusted.
    TimelineContents timeline_;
    MapContents map_;
};

void HistoryDataTest::initTestCase()
{
    fx_ = new ProgramFixture;
    // The readers run only after both copies succeed: QVERIFY returns on failure, leaving
    // timeline_ and map_ default-constructed.
    QVERIFY(fx_->copyFromBuild(TimelineFileName));
    QVERIFY(fx_->copyFromBuild(MapFileName));
    timeline_ = readTimelineFile();
    map_ = readMapFile();
}

void HistoryDataTest::timelineFillsTheTables()
{
    QVERIFY(timeline_.ok);
    // The timeline must fill its table exactly, not merely fit within MaxTimelineRecords.
    QCOMPARE(timeline_.records.size(), MaxTimelineRecords);
    for (const TimelineRecord &r : timeline_.records) {
        QVERIFY2(!r.answer.trimmed().isEmpty(), qPrintable(r.event));
        // Events fit the event panel in three lines, answers the information panel in four.
        QVERIFY2(r.event.size() <= 120, qPrintable(r.event));
        // Answer lines are split on '\r', so at most three separators means at most four lines,
        // each checked against 56 characters below.
        QVERIFY2(r.answer.count(QLatin1Char('\r')) <= 3, qPrintable(r.answer));
        for (const QString &line : r.answer.split(QLatin1Char('\r')))
            QVERIFY2(line.size() <= 56, qPrintable(line));
    }
    QVERIFY(map_.ok);
    // The topic table reaches record 55.
    QVERIFY(map_.records.size() >= 55);
    // At least 55 records, because topic rows reach record 55, and no more than the table holds.
    QVERIFY(map_.records.size() <= MaxMapRecords);
    for (qsizetype i = 0; i < map_.records.size(); ++i) {
        const MapRecord &r = map_.records.at(i);
        // Every record reads and names a place: none is passed over, none wrong at every click.
        QCOMPARE(r.recordNumber, qint16(i + 1));
        // An answer outside 1 to PlaceCount would match no place on the map.
        QVERIFY2(r.answerNumber >= 1 && r.answerNumber <= PlaceCount, qPrintable(r.question));
        // The answer and lower panels hold one line each.
        QVERIFY2(r.answer.size() <= 36, qPrintable(r.answer));
        QVERIFY2(r.extra.size() <= 36, qPrintable(r.extra));
        QVERIFY2(r.question.size() <= 100, qPrintable(r.question));
    }
}

void HistoryDataTest::timelineRecordsMatchTheirPictures_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("word");
    // Each row names a 1-based record, its year and a word its event must contain in any case; row
    // "4" checks records[3] for 1820 and "First Vision".
    QTest::newRow("1") << 1 << 1800 << "Hyrum Smith";
    QTest::newRow("3") << 3 << 1805 << "Joseph Smith is born";
    QTest::newRow("4") << 4 << 1820 << "First Vision";
    QTest::newRow("8") << 8 << 1827 << "Cumorah";
    QTest::newRow("11") << 11 << 1829 << "Aaronic";
    QTest::newRow("13") << 13 << 1830 << "Book of Mormon";
    QTest::newRow("22") << 22 << 1831 << "Independence";
    QTest::newRow("31") << 31 << 1836 << "Kirtland Temple";
    QTest::newRow("35") << 35 << 1838 << "Haun's Mill";
    QTest::newRow("42") << 42 << 1841 << "Nauvoo Temple";
    QTest::newRow("47") << 47 << 1841 << "Holy Land";
    QTest::newRow("53") << 53 << 1842 << "Relief Society";
    QTest::newRow("58") << 58 << 1844 << "Carthage";
    QTest::newRow("63") << 63 << 1846 << "Mormon Battalion";
    QTest::newRow("73") << 73 << 1848 << "gulls";
    QTest::newRow("85") << 85 << 1869 << "golden spike";
    QTest::newRow("89") << 89 << 1877 << "St. George Temple";
    QTest::newRow("93") << 93 << 1884 << "Logan Temple";
    QTest::newRow("96") << 96 << 1888 << "Manti Temple";
    QTest::newRow("100") << 100 << 1893 << "Salt Lake Temple";
    QTest::newRow("103") << 103 << 1896 << "Utah";
    QTest::newRow("105") << 105 << 1898 << "Lorenzo Snow";
}

void HistoryDataTest::timelineRecordsMatchTheirPictures()
{
    QFETCH(int, record);
    QFETCH(int, year);
    QFETCH(QString, word);
    // Guards the 1-based index before records[record - 1] is read.
    QVERIFY(record <= timeline_.records.size());
    const TimelineRecord &r = timeline_.records[record - 1];
    // The year is widened to int to compare with the fetched column.
    QCOMPARE(int(r.year), year);
    QVERIFY2(r.event.contains(word, Qt::CaseInsensitive), qPrintable(r.event));
}

void HistoryDataTest::mapQuestionsMatchTheirTopics_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("word");
    // Several topics share one place: records 25, 26 and 27 all answer place 4, and 15 and 16 both
    // answer place 2.
    QTest::newRow("2 printing") << 2 << 2 << "Book of Mormon";
    QTest::newRow("5 Carthage") << 5 << 5 << "Joseph and Hyrum";
    QTest::newRow("9 handcarts") << 9 << 9 << "handcart";
    QTest::newRow("15 Moroni") << 15 << 2 << "Moroni";
    QTest::newRow("16 the grove") << 16 << 2 << "First Vision";
    QTest::newRow("25 Nauvoo font") << 25 << 4 << "baptisms for the dead";
    QTest::newRow("26 Nauvoo temple") << 26 << 4 << "temple";
    QTest::newRow("27 leaving Nauvoo") << 27 << 4 << "1846";
    QTest::newRow("30 Haun's Mill") << 30 << 6 << "Haun's Mill";
    QTest::newRow("43 wagon trains") << 43 << 9 << "wagon";
    QTest::newRow("50 gulls") << 50 << 10 << "gulls";
    QTest::newRow("53 tabernacle") << 53 << 10 << "tabernacle";
    QTest::newRow("55 Wilford Woodruff") << 55 << 11 << "Wilford Woodruff";
}

void HistoryDataTest::mapQuestionsMatchTheirTopics()
{
    QFETCH(int, record);
    QFETCH(int, answer);
    QFETCH(QString, word);
    QVERIFY(record <= map_.records.size());
    // Map records are read by the same 1-based index as the timeline rows.
    const MapRecord &r = map_.records[record - 1];
    QCOMPARE(int(r.answerNumber), answer);
    // The match is case-insensitive, so "handcart" also finds "Handcarts".
    QVERIFY2(r.question.contains(word, Qt::CaseInsensitive), qPrintable(r.question));
}

void HistoryDataTest::everyPictureIsThere()
{
    // Stems are found whatever their letter case, as the program finds them.
    QVERIFY(fx_->copyAllFromBuild({QStringLiteral("*.bmp")}) > 0);
    // Each stem gets ".bmp" appended and is resolved in the program folder; the picture must load
    // and be at least 100 by 100 pixels.
    for (const QString &stem : allPictureStems()) {
        const QImage img(files::ProgramFolder::resolve(stem + QStringLiteral(".bmp")));
        QVERIFY2(!img.isNull() && img.width() >= 100 && img.height() >= 100, qPrintable(stem));
    }
    // The icon is copied on its own because the earlier copy took only "*.bmp" files.
    QVERIFY(fx_->copyFromBuild(QStringLiteral("12.Ico")));
    // A null QImage means the file was missing or could not be decoded.
    QVERIFY(!QImage(files::ProgramFolder::resolve(QStringLiteral("12.Ico"))).isNull());
}

// No widget is created, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(HistoryDataTest)
#include "history_data_test.moc"
