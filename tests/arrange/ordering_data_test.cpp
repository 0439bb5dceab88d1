// The three ordered lists installed beside the program, and the files the ordering rules read:
// record formats to the byte, the lists whole and in order, the presidents' table in step with
// their file, and the readers' behaviour on short, broken and missing files.
#include "activities/arrange/new_president_record.h"
#include "activities/arrange/ordering_lists.h"
#include "activities/arrange/ordering_pictures.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "tests/support/program_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QtTest>

using namespace arrange;

namespace {

// Builds one fixed-length record the way the shipped list files store it: a two-byte text length
// (low byte first), the text, then zeros up to the record length. For example, record(20, "1
// Nephi") gives 07 00, the seven letters and eleven zero bytes. Callers pass a length that holds
// the text plus its two count bytes.
QByteArray record(int length, const QByteArray &text)
{
    QByteArray r(2, '\0');
    r[0] = char(text.size() & 0xFF);
    r[1] = char(text.size() >> 8);
    r += text;
    // The padding lets two records be joined by plain concatenation and still sit at multiples of
    // the record length.
    r.append(QByteArray(length - r.size(), '\0'));
    return r;
}

} // namespace

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// that its namesake fetches with QFETCH.
class OrderingDataTest : public QObject {
    Q_OBJECT
private slots:
    void shippedLists_data();
    void shippedLists();
    void shippedFileBytes();
    void presidentsMatchTheirTable();
    void shippedPictures();

    void bookRecords_data();
    void bookRecords();
    void newPresident_data();
    void newPresident();
    void termYear_data();
    void termYear();
    void missingFileIsNotCreated();

    void newPresidentRecordRoundTrip();
    void splitDetails_data();
    void splitDetails();
    void fieldChecks_data();
    void fieldChecks();
};

void OrderingDataTest::shippedLists_data()
{
    // The mode is carried as an int because LoadOrderedList takes the list number, not the enum.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Book of Mormon") << int(zelm::BookOfMormonList)
                                    << QStringList{"1 Nephi", "2 Nephi", "Jacob", "Enos", "Jarom", "Omni",
                                                   "Words of Mormon", "Mosiah", "Alma", "Helaman", "3 Nephi",
                                                   "4 Nephi", "Mormon", "Ether", "Moroni"};
    // The loader shows a record's '#' as a carriage return, so the two-line New Testament entries
    // are written with CR here.
    const QString cr(QChar(13));
    QTest::newRow("New Testament") << int(zelm::NewTestamentList)
                                   << QStringList{"Matthew", "Mark", "Luke", "John", "Acts", "Romans",
                                                  "1 and 2" + cr + "Corinthians", "Galatians", "Ephesians",
                                                  "Philippians", "Colossians", "1 and 2" + cr + "Thessalonians",
                                                  "1 and 2 Timothy" + cr + "Titus, Philemon", "Hebrews",
                                                  "James, 1 and 2 Peter" + cr + "1, 2, 3 John", "Jude" + cr + "Revelation"};
    QTest::newRow("Presidents") << int(zelm::PresidentsList)
                                << QStringList{"Joseph Smith", "Brigham Young", "John Taylor", "Wilford Woodruff",
                                               "Lorenzo Snow", "Joseph F. Smith", "Heber J. Grant",
                                               "George Albert Smith", "David O. McKay", "Joseph Fielding Smith",
                                               "Harold B. Lee", "Spencer W. Kimball", "Ezra Taft Benson",
                                               "Howard W. Hunter", "Gordon B. Hinckley"};
}

void OrderingDataTest::shippedLists()
{
    QFETCH(int, mode);
    QFETCH(QStringList, expected);
    // Points the program folder at the installed data so the loader reads the shipped files. The
    // empty path set afterwards keeps later tests from reading them by accident.
    files::ProgramFolder::setPath(qEnvironmentVariable("ZELM_DATA_DIR"));
    OrderedList list;
    // The empty pair means no sixteenth president, so each list holds only what its file holds.
    QVERIFY(LoadOrderedList(mode, {}, &list));
    QCOMPARE(list.names, expected);
    files::ProgramFolder::setPath(QString());
}

void OrderingDataTest::shippedFileBytes()
{
    // Reads the raw files directly, without the loader, so the byte layout itself is checked. A
    // file that fails to open gives an empty array and fails the size checks.
    const QDir dir(qEnvironmentVariable("ZELM_DATA_DIR"));
    auto bytes = [&dir](const char *name) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Fixed records: 15 of 20 bytes, 16 of 40, each count within its record, zeros after it,
    // and in the New Testament list no entry with more than one line break.
    const QByteArray bm = bytes("BofMrnd.Fil");
    QCOMPARE(bm.size(), 15 * BookOfMormonRecordLength);
    QCOMPARE(bm.left(BookOfMormonRecordLength), record(BookOfMormonRecordLength, "1 Nephi"));
    const QByteArray nt = bytes("NTrnd.Fil");
    QCOMPARE(nt.size(), 16 * NewTestamentRecordLength);
    // The sixteenth record starts at 15 × 40 = 600 bytes, and it keeps the '#' that the loader
    // turns into a line break.
    QCOMPARE(nt.mid(15 * NewTestamentRecordLength), record(NewTestamentRecordLength, "Jude#Revelation"));
    // Record numbers passed to fixedRecordText start at 1.
    for (int n = 1; n <= 16; ++n)
        QVERIFY(fixedRecordText(nt, NewTestamentRecordLength, n).count(QLatin1Char('#')) <= 1);
    // The presidents: fifteen lines of two quoted texts, CR LF after each.
    const QByteArray pres = bytes("Prestxt.Fil");
    // Splitting on LF after a final CR LF leaves an empty sixteenth piece, which is why 16 pieces
    // and an empty last one are expected.
    const QList<QByteArray> lines = pres.split('\n');
    QCOMPARE(lines.size(), 16);
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < 15; ++i) {
        QVERIFY2(lines[i].endsWith('\r'), lines[i].constData());
        // Four quote marks per line mean exactly two quoted texts.
        QCOMPARE(lines[i].count('"'), 4);
    }
    QCOMPARE(lines[0], QByteArray("\"Joseph Smith\",\"Born 1805, Pres. 1830-1844\"\r"));
}

void OrderingDataTest::presidentsMatchTheirTable()
{
    // Every president's detail line agrees with the pictures' table: same name, same birth year,
    // the same years in office (the last ends in 2008, the year the sixteenth was sustained).
    files::ProgramFolder::setPath(qEnvironmentVariable("ZELM_DATA_DIR"));
    OrderedList list;
    // Loads the shipped presidents list so its details can be checked against the compiled table
    // row by row.
    QVERIFY(LoadOrderedList(zelm::PresidentsList, {}, &list));
    files::ProgramFolder::setPath(QString());
    for (int r = 0; r < 15; ++r) {
        const PresidentPicture &p = presidentPictureRow(r);
        QCOMPARE(list.names.at(r), QString::fromLatin1(p.name));
        // Spaces are removed from the table's year range so it compares with the detail line,
        // which has none, as in "1830-1844". The "2008" closes the last term.
        QString years = presidentYears(r, QStringLiteral("2008")).remove(QLatin1Char(' '));
        QCOMPARE(list.details.at(r), QStringLiteral("Born %1, Pres. %2").arg(QLatin1String(p.born), years));
    }
    // Terms follow one another; nobody took office before he was twenty.
    for (int r = 1; r < 15; ++r) {
        // The first four characters of a row's years are its start, and the last four characters
        // of the row before are that term's end.
        const int start = QString::fromLatin1(presidentPictureRow(r).years).left(4).toInt();
        const int before = QString::fromLatin1(presidentPictureRow(r - 1).years).right(4).toInt();
        // A new term may begin in the year the last one ended, or up to three years later.
        QVERIFY2(start >= before && start - before <= 3, presidentPictureRow(r).name);
        QVERIFY(start - QString::fromLatin1(presidentPictureRow(r).born).toInt() >= 20);
    }
}

void OrderingDataTest::shippedPictures()
{
    // Every stem the window builds names a picture installed beside the program, and every intro
    // picture is larger than the inset its panel takes off it; the book lists have their icons.
    files::ProgramFolder::setPath(qEnvironmentVariable("ZELM_DATA_DIR"));
    // QImage is null when the file is missing or cannot be read, and that is what the checks below
    // catch.
    auto image = [](const QString &file) { return QImage(files::ProgramFolder::resolve(file)); };
    for (int r = 0; r < PresidentPictureRows; ++r) {
        const QString stem = QString::fromLatin1(presidentPictureRow(r).stem);
        QVERIFY2(!image(stem + QStringLiteral(".bmp")).isNull(), qPrintable(stem));
    }
    // The order of this list fixes the order of the stems compared further down.
    const QList<IntroPicture> intros = {presidentsIntro(false), presidentsIntro(true), bookIntro(2, 1),
                                        bookIntro(2, 2), bookIntro(3, 1), bookIntro(3, 2)};
    QStringList stems;
    for (const IntroPicture &intro : intros) {
        const QImage picture = image(intro.stem + QStringLiteral(".bmp"));
        QVERIFY2(!picture.isNull(), qPrintable(intro.stem));
        // Each side is scaled by 15, less the panel's inset, and must still reach 1500. For
        // example, a 120-pixel side gives 1800 and allows an inset of up to 300.
        QVERIFY2(picture.width() * 15 - intro.inset >= 1500 && picture.height() * 15 - intro.inset >= 1500,
                 qPrintable(intro.stem));
        QVERIFY(!intro.caption.isEmpty());
        stems << intro.stem;
    }
    // Confirms which pictures each intro picks for every argument passed above.
    QCOMPARE(stems, (QStringList{"gbh1", "tsm1", "sia1", "Lai", "ntb1", "ntb2"}));
    for (const char *icon : {"Book01b.ico", "Book02.Ico"})
        QVERIFY2(!image(QString::fromLatin1(icon)).isNull(), icon);
    files::ProgramFolder::setPath(QString());
}

void OrderingDataTest::bookRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // Two 40-byte records; the second holds two '#' marks to show that only one is converted.
    const QByteArray two = record(40, "Acts") + record(40, "one#two#three");
    QTest::newRow("first record") << two << 1 << "Acts";
    QTest::newRow("second record, first # only") << two << 2 << QStringLiteral("one\rtwo#three");
    // Asking past the last record gives empty text, not an error.
    QTest::newRow("beyond the end") << two << 3 << "";
    // A count of 0x27 is 39, and with its two count bytes that is 41, more than the 40-byte
    // record. It is refused even though 38 bytes follow.
    QTest::newRow("count larger than the record") << QByteArray("\x27\x00", 2) + QByteArray(38, 'A') << 1 << "";
    // The record is still refused when the bytes that follow would cover the count, so text never
    // runs into the next record.
    QTest::newRow("count reaching into the next record")
        << QByteArray("\x27\x00", 2) + QByteArray(38, 'A') + record(40, "Acts") << 1 << "";
    // The count promises five bytes but only two are present.
    QTest::newRow("cut short") << QByteArray("\x05\x00" "Ac", 4) << 1 << "";
    // Even the two-byte count is incomplete.
    QTest::newRow("one byte") << QByteArray("\x05", 1) << 1 << "";
}

void OrderingDataTest::bookRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, n);
    QFETCH(QString, expected);
    // Every row reads with the 40-byte New Testament record length, and bookLineBreak turns the
    // first '#' into CR.
    QCOMPARE(bookLineBreak(fixedRecordText(bytes, NewTestamentRecordLength, n)), expected);
}

void OrderingDataTest::newPresident_data()
{
    QTest::addColumn<QByteArray>("nametxt");
    QTest::addColumn<int>("listSize");
    QTest::addColumn<QString>("sixteenth");
    // A null array means no new-president file is written, so readListFile fails and the pair
    // stays empty.
    QTest::newRow("none") << QByteArray() << 15 << "";
    QTest::newRow("deleted") << QByteArray("\"\",\"\"\r\n") << 15 << "";
    // A single blank as the name adds nothing, while two blanks (next row) are kept as a sixteenth
    // name.
    QTest::newRow("one blank") << QByteArray("\" \",\"X\"\r\n") << 15 << "";
    QTest::newRow("two blanks") << QByteArray("\"  \",\"X\"\r\n") << 16 << "  ";
    QTest::newRow("a name") << QByteArray("\"THOMAS S. MONSON\",\"FEB. 3 2008   AGE - 80\"\r\n") << 16
                            << "THOMAS S. MONSON";
}

void OrderingDataTest::newPresident()
{
    QFETCH(QByteArray, nametxt);
    QFETCH(int, listSize);
    QFETCH(QString, sixteenth);
    ProgramFixture fx;
    // Each run starts from a folder holding only a copy of the presidents file from the build.
    QVERIFY(fx.copyFromBuild(PresidentsFile));
    if (!nametxt.isNull())
        fx.writeFile(QStringLiteral("nametxt.fil"), nametxt); // any letter case
    NamePair pair;
    QByteArray bytes;
    // The new-president file is parsed only if it can be read, and a file that exists but cannot
    // be parsed fails the test.
    if (readListFile(NewPresidentFile, &bytes))
        QVERIFY(parseNewPresident(bytes, &pair));
    OrderedList list;
    QVERIFY(LoadOrderedList(zelm::PresidentsList, pair, &list));
    QCOMPARE(list.size(), listSize);
    // QStringList::value gives an empty string when there is no sixteenth entry, so one column
    // covers both cases.
    QCOMPARE(list.names.value(15), sixteenth);
}

void OrderingDataTest::termYear_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("year");
    // Each row that yields a year has the four digits and three blanks right before an upper-case
    // "AGE". Six characters before it, or a lower-case "age", yield nothing.
    QTest::newRow("as saved") << "FEB. 3 2008   AGE - 80" << "2008";
    QTest::newRow("two-digit day") << "JAN. 14 2018   AGE - 90" << "2018";
    QTest::newRow("no AGE") << "FEB. 3 2008" << "";
    QTest::newRow("too short before AGE") << "AGE - 80" << "";
    QTest::newRow("six characters before AGE") << "2008  AGE - 80" << "";
    QTest::newRow("lower case age") << "FEB. 3 2008   age - 80" << "";
}

void OrderingDataTest::termYear()
{
    QFETCH(QString, details);
    QFETCH(QString, year);
    QCOMPARE(NewPresidentTermYear(details), year);
}

void OrderingDataTest::missingFileIsNotCreated()
{
    ProgramFixture fx;
    // In the fixture's empty folder every list fails to load and leaves the list empty.
    for (int mode : {1, 2, 3}) {
        OrderedList list;
        QVERIFY(!LoadOrderedList(mode, {}, &list));
        QCOMPARE(list.size(), 0);
    }
    // A failed load must not create any file in the folder.
    QVERIFY(QDir(fx.folder()).entryList(QDir::Files).isEmpty());
    // A file with too few names is a list with empty places; one without its first name is none.
    fx.writeFile(BookOfMormonFile, record(20, "1 Nephi") + record(20, "2 Nephi"));
    OrderedList list;
    QVERIFY(LoadOrderedList(zelm::BookOfMormonList, {}, &list));
    // The list is filled out to fifteen places, and the missing ones are empty names.
    QCOMPARE(list.size(), 15);
    QCOMPARE(list.names.mid(0, 3), (QStringList{"1 Nephi", "2 Nephi", ""}));
    QCOMPARE(list.names.count(QString()), 13);
    // An empty first record makes the whole file count as no list, even with later names present.
    fx.writeFile(BookOfMormonFile, record(20, "") + record(20, "2 Nephi"));
    QVERIFY(!LoadOrderedList(zelm::BookOfMormonList, {}, &list));
    QCOMPARE(list.size(), 0);
    // Mode 0 names no list and loads nothing.
    QVERIFY(!LoadOrderedList(0, {}, &list));
}

void OrderingDataTest::newPresidentRecordRoundTrip()
{
    // Lower case and leading blanks test how the name and month are normalised when saved.
    NewPresidentFields f{QStringLiteral("  Russell M. Nelson"), QStringLiteral("Jan"), QStringLiteral("14"),
                         QStringLiteral("2018"), QStringLiteral("93")};
    const QString details = NewPresidentDetails(f);
    // The month is upper-cased and given a period, and three blanks separate the year from "AGE".
    QCOMPARE(details, QStringLiteral("JAN. 14 2018   AGE - 93"));
    // newPresidentSavedName drops the leading blanks and upper-cases the name before the record is
    // built.
    const QByteArray bytes = newPresidentRecordBytes(newPresidentSavedName(f.name), details);
    QCOMPARE(bytes, QByteArray("\"RUSSELL M. NELSON\",\"JAN. 14 2018   AGE - 93\"\r\n"));
    NamePair back;
    QVERIFY(parseNewPresident(bytes, &back));
    QCOMPARE(back.name, QStringLiteral("RUSSELL M. NELSON"));
    QCOMPARE(NewPresidentTermYear(back.details), QStringLiteral("2018"));
    const NewPresidentFields split = splitNewPresidentDetails(back.details);
    QCOMPARE(split.month, QStringLiteral("JAN"));
    QCOMPARE(split.day, QStringLiteral("14"));
    QCOMPARE(split.year, QStringLiteral("2018"));
    QCOMPARE(split.age, QStringLiteral("93"));
    // Empty fields still give a complete line of two quoted texts and CR LF, the form the
    // "deleted" row above reads as no president.
    QCOMPARE(newPresidentRecordBytes(QString(), QString()), QByteArray("\"\",\"\"\r\n"));
}

void OrderingDataTest::splitDetails_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("fields"); // month, day, year, age
    QTest::newRow("one-digit day") << "JAN. 5 1995   AGE - 55" << QStringList{"JAN", "5", "1995", "55"};
    // A month that is not three letters makes every field come back empty.
    QTest::newRow("two-letter month") << "JA. 5 1995   AGE - 55" << QStringList{"", "", "", ""};
    // Only the last two digits of a three-digit age are read back.
    QTest::newRow("three-digit age") << "JAN. 5 1995   AGE - 105" << QStringList{"JAN", "5", "1995", "05"};
    // A year that is not digits also empties every field.
    QTest::newRow("no year") << "JAN. 5 YEAR   AGE - 55" << QStringList{"", "", "", ""};
    QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
}

void OrderingDataTest::splitDetails()
{
    QFETCH(QString, details);
    QFETCH(QStringList, fields);
    const NewPresidentFields f = splitNewPresidentDetails(details);
    QCOMPARE((QStringList{f.month, f.day, f.year, f.age}), fields);
}

void OrderingDataTest::fieldChecks_data()
{
    QTest::addColumn<QStringList>("fields"); // name, month, day, year, age
    // Otherwise the index of the field that must be rejected: 0 name, 1 month, 2 day, 3 year, 4
    // age.
    QTest::addColumn<int>("badField");       // -1: may be saved
    QTest::newRow("good") << QStringList{"A Name", "Feb", "3", "2008", "80"} << -1;
    QTest::newRow("no name") << QStringList{"", "Feb", "3", "2008", "80"} << 0;
    // A name of blanks passes: it is saved as an empty name.
    QTest::newRow("name of blanks") << QStringList{"   ", "Feb", "3", "2008", "80"} << -1;
    QTest::newRow("quote in name") << QStringList{"A \"Name\"", "Feb", "3", "2008", "80"} << 0;
    QTest::newRow("tab in name") << QStringList{"A\tName", "Feb", "3", "2008", "80"} << 0;
    // The month, day, year and age are saved as typed: what they hold is read back as far as it can be.
    QTest::newRow("two-letter month") << QStringList{"A Name", "Fe", "3", "2008", "80"} << -1;
    QTest::newRow("age of three digits") << QStringList{"A Name", "Feb", "3", "2008", "100"} << -1;
    QTest::newRow("no details") << QStringList{"A Name", "", "", "", ""} << -1;
    QTest::newRow("day 32, year in letters") << QStringList{"A Name", "Feb", "32", "MMVIII", "80"} << -1;
    // What would break the line of the file is refused, in every field.
    QTest::newRow("quote in month") << QStringList{"A Name", "F\"b", "3", "2008", "80"} << 1;
    QTest::newRow("line break in day") << QStringList{"A Name", "Feb", "3\r", "2008", "80"} << 2;
    QTest::newRow("tab in year") << QStringList{"A Name", "Feb", "3", "20\t08", "80"} << 3;
    QTest::newRow("quote in age") << QStringList{"A Name", "Feb", "3", "2008", "8\""} << 4;
}

void OrderingDataTest::fieldChecks()
{
    QFETCH(QStringList, fields);
    QFETCH(int, badField);
    int field = -1;
    // An empty message means the fields may be saved. Otherwise field is set to the index of the
    // field that was refused.
    const QString message =
        checkNewPresidentFields({fields[0], fields[1], fields[2], fields[3], fields[4]}, &field);
    // Only the presence of a message is checked, not its wording.
    QCOMPARE(message.isEmpty(), badField < 0);
    if (badField >= 0)
        QCOMPARE(field, badField);
}

// QTEST_MAIN supplies main() for this test. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(OrderingDataTest)
#include "ordering_data_test.moc"
