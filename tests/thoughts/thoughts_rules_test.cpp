// The thoughts store (reading, drawing in cycles, searching), the display settings in
// GColor2.Fil, and fitting a thought to the display and the printed page.
#include "activities/thoughts/display_settings.h"
#include "activities/thoughts/thought_page.h"
#include "activities/thoughts/thought_store.h"
#include "tests/support/program_fixture.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <cmath>

using namespace thoughts;

// Each slot is one test. Its `_data` twin, where one exists, supplies a table of rows, and the
// test runs once per row.
class ThoughtsRulesTest : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void readingStopsAtTheTable();
    void missingFile();
    void cutAndBrokenFiles_data();
    void cutAndBrokenFiles();
    void drawsEveryThoughtOncePerCycle();
    void drawEndsWithAStuckGenerator();
    void search();
    void searchFromAClosedPanelStops();
    void settingsRoundTrip();
    void settingsFallbacks_data();
    void settingsFallbacks();
    void fontNameTooLongKeepsTheOldRecord();
    void humorousRecordsFollowOneMarker();
    void lines_data();
    void lines();
    void pagePlan();
    void autoSizeFindsTheLargestFittingSize_data();
    void autoSizeFindsTheLargestFittingSize();
    void fitAfterChoice_data();
    void fitAfterChoice();
    void fitAtActivationEndsOnFixedSizes();
};

namespace {
// The line break a thought holds in memory. The file writes it as `*`, as the reading rows show.
const QChar CR(13);

// A probe of a scalable font: the test line is 200 twips wide per point and 25 twips high per point.
FitProbe scalable(double size) { return {size, QSizeF(size * 200, size * 25)}; }
} // namespace

void ThoughtsRulesTest::reading_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("rests");

    // Each CRLF ends an item, and each `*` inside it becomes a CR. A general item has no rest, so
    // its `rest` is empty.
    QTest::newRow("one a line, star breaks")
        << int(Kind::General) << QByteArray("\"Be kind*today\"\r\n\"Smile\"\r\n")
        << QStringList{QStringLiteral("Be kind") + CR + QStringLiteral("today"), QStringLiteral("Smile")} << QStringList{QString(), QString()};
    // "a**b*" becomes a, CR, CR, b, CR. No break is merged or trimmed.
    QTest::newRow("star at the end and two in a row")
        << int(Kind::General) << QByteArray("\"a**b*\"\r\n")
        << QStringList{QStringLiteral("a") + CR + CR + QStringLiteral("b") + CR} << QStringList{QString()};
    // A comma inside quotes stays text, while one outside separates fields. Blanks before a field
    // are skipped, and two fields on one general line give two thoughts.
    QTest::newRow("comma inside quotes, blanks before a field")
        << int(Kind::General) << QByteArray("   \"One, two\", \"three\"\r\n")
        << QStringList{QStringLiteral("One, two"), QStringLiteral("three")} << QStringList{QString(), QString()};
    // In the humorous file, the first field of a line is the thought and the second its rest.
    QTest::newRow("humorous pairs")
        << int(Kind::Humorous) << QByteArray("\"Why?*Why not\",\"Because*so\"\r\n\"Q2\",\"A2\"\r\n")
        << QStringList{QStringLiteral("Why?") + CR + QStringLiteral("Why not"), QStringLiteral("Q2")}
        << QStringList{QStringLiteral("Because") + CR + QStringLiteral("so"), QStringLiteral("A2")};
    // The last thought has no rest, so it is dropped. The file still loads with the one complete
    // pair.
    QTest::newRow("humorous item without its rest: left out")
        << int(Kind::Humorous) << QByteArray("\"Whole\",\"rest\"\r\n\"Lonely\"") << QStringList{QStringLiteral("Whole")}
        << QStringList{QStringLiteral("rest")};
    QTest::newRow("tab kept") << int(Kind::General) << QByteArray("\"a\tb\"\r\n") << QStringList{QStringLiteral("a\tb")}
                              << QStringList{QString()};
    QTest::newRow("cp1252 bytes") << int(Kind::General) << QByteArray("\"Caf\xe9 \x93hi\x94\"\r\n")
                                  << QStringList{QStringLiteral("Café “hi”")} << QStringList{QString()};
}

void ThoughtsRulesTest::reading()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, rests);
    ThoughtStore store;
    // `loadBytes` parses bytes in memory, so these rows need no program folder.
    QVERIFY(store.loadBytes(Kind(kind), bytes));
    QCOMPARE(store.count(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(store.text(i + 1), texts[i]);
        QCOMPARE(store.rest(i + 1), rests[i]);
    }
    // Thoughts are numbered from 1. Asking for 0 or for one past the last gives an empty string
    // rather than failing.
    QCOMPARE(store.text(0), QString());
    QCOMPARE(store.text(store.count() + 1), QString());
}

void ThoughtsRulesTest::readingStopsAtTheTable()
{
    QByteArray general, humorous;
    // 300 items are more than either table holds.
    for (int i = 0; i < 300; ++i) {
        general += "\"t" + QByteArray::number(i) + "\"\r\n";
        humorous += "\"t" + QByteArray::number(i) + "\",\"r\"\r\n";
    }
    ThoughtStore store;
    QVERIFY(store.loadBytes(Kind::General, general));
    QCOMPARE(store.count(), ThoughtStore::MaxGeneral);
    // Item i holds "t(i-1)", so thought 215 reads "t214". This shows the order is kept and the
    // table has at least 215 places.
    QCOMPARE(store.text(215), QStringLiteral("t214"));
    QVERIFY(store.loadBytes(Kind::Humorous, humorous));
    QCOMPARE(store.count(), ThoughtStore::MaxHumorous);
    // An empty file holds no item and cannot be used.
    QVERIFY(!store.loadBytes(Kind::General, QByteArray()));
    // The failed load leaves the store empty, not holding the 300 items it had before.
    QCOMPARE(store.count(), 0);
}

void ThoughtsRulesTest::missingFile()
{
    ProgramFixture fx;
    ThoughtStore store;
    // The fixture's folder starts without the thoughts file, so loading fails.
    QVERIFY(!store.load(Kind::General));
    fx.writeFile(QStringLiteral("THOUGHT2.FIL"), "\"x\",\"y\"\r\n");
    QVERIFY(store.load(Kind::Humorous)); // any letter case
    QCOMPARE(store.rest(1), QStringLiteral("y"));
}

void ThoughtsRulesTest::cutAndBrokenFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("texts"); // empty: the file cannot be used

    const int general = int(Kind::General);
    const int humorous = int(Kind::Humorous);
    // A file cut short keeps every complete item before the cut.
    QTest::newRow("cut inside a quote") << general << QByteArray("\"one\"\r\n\"two\"\r\n\"thr")
                                        << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    QTest::newRow("last item without a line end") << general << QByteArray("\"one\"\r\n\"two\"")
                                                  << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    QTest::newRow("unquoted last item without a line end")
        << general << QByteArray("one\r\ntwo") << QStringList{QStringLiteral("one"), QStringLiteral("two")};
    // Byte 0x1A ends the reading, and whatever follows it is ignored.
    QTest::newRow("nothing after the end-of-file mark")
        << general << QByteArray("\"one\"\r\n\x1a\"junk") << QStringList{QStringLiteral("one")};
    QTest::newRow("humorous cut inside its rest")
        << humorous << QByteArray("\"Q1\",\"A1\"\r\n\"Q2\",\"A") << QStringList{QStringLiteral("Q1")};
    QTest::newRow("humorous cut after its thought")
        << humorous << QByteArray("\"Q1\",\"A1\"\r\n\"Q2\",") << QStringList{QStringLiteral("Q1")};
    QTest::newRow("humorous cut inside its thought")
        << humorous << QByteArray("\"Q1\",\"A1\"\r\n\"Q") << QStringList{QStringLiteral("Q1")};
    // Rows with an empty list have nothing usable, so loading must fail.
    QTest::newRow("only a cut item") << general << QByteArray("\"A kind word co") << QStringList{};
    QTest::newRow("only a humorous thought") << humorous << QByteArray("\"Why?\"\r\n") << QStringList{};
    QTest::newRow("empty") << general << QByteArray("") << QStringList{};
    QTest::newRow("blank lines") << general << QByteArray("\r\n  \r\n\r\n") << QStringList{};
    QTest::newRow("only an end-of-file mark") << humorous << QByteArray("\x1a\"Q\",\"A\"") << QStringList{};
    // One bad character rejects the whole file, even though a good item comes before it.
    QTest::newRow("a control character") << general << QByteArray("\"one\"\r\n\"t\x01wo\"\r\n") << QStringList{};
    QTest::newRow("a control character in a rest")
        << humorous << QByteArray("\"Q1\",\"A\x1b" "1\"\r\n") << QStringList{};
    QTest::newRow("a byte the code page leaves undefined")
        << general << QByteArray("\"one\"\r\n\"tw\x81o\"\r\n") << QStringList{};
    // The start of ten megabytes of noise: control bytes among the text.
    QByteArray noise(4096, Qt::Uninitialized);
    // Seed 7 makes the bytes the same on every run. `fillRange` writes 4096 / 4 = 1024 words of 32
    // bits, which fill the whole buffer.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QTest::newRow("noise, general") << general << noise << QStringList{};
    QTest::newRow("noise, humorous") << humorous << noise << QStringList{};
}

void ThoughtsRulesTest::cutAndBrokenFiles()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, texts);
    ThoughtStore store;
    // The load succeeds exactly when the row expects at least one thought.
    QCOMPARE(store.loadBytes(Kind(kind), bytes), !texts.isEmpty());
    QCOMPARE(store.count(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(store.text(i + 1), texts[i]);
    // The same through the program folder.
    ProgramFixture fx;
    // The same bytes, written under the kind's own file name, must load the same way as they did
    // from memory.
    fx.writeFile(ThoughtStore::fileName(Kind(kind)), bytes);
    QCOMPARE(store.load(Kind(kind)), !texts.isEmpty());
    QCOMPARE(store.count(), texts.size());
}

void ThoughtsRulesTest::drawsEveryThoughtOncePerCycle()
{
    fake::Random random;
    // The fake hands out the scripted values in order, then 0.6 each time after they run out.
    random.script = {0.0f, 0.0f, 0.95f, 0.5f, 0.5f, 0.2f};
    random.fallback = 0.6f;
    ThoughtStore store;
    QByteArray bytes;
    for (int i = 0; i < 5; ++i)
        bytes += "\"t" + QByteArray::number(i + 1) + "\"\r\n";
    QVERIFY(store.loadBytes(Kind::General, bytes));
    QSet<int> seen;
    QList<int> order;
    for (int i = 0; i < 5; ++i) {
        const int pick = store.draw(random);
        order << pick;
        seen.insert(pick);
        QCOMPARE(store.current(), pick);
    }
    QCOMPARE(seen.size(), 5);
    // r = 0 gives the first; a repeat draws again; 0.95 gives the fifth; 0.5 the third.
    QCOMPARE(order.mid(0, 3), (QList<int>{1, 5, 3}));
    QVERIFY(store.cycleComplete());
    // Once every thought has been shown, `draw` gives 0 until `clearCycle` starts a new cycle.
    QCOMPARE(store.draw(random), 0);
    store.clearCycle();
    QCOMPARE(store.shownCount(), 0);
    QVERIFY(store.draw(random) != 0);
}

void ThoughtsRulesTest::drawEndsWithAStuckGenerator()
{
    fake::Random random;
    random.fallback = 0.0f; // always the first thought
    ThoughtStore store;
    QVERIFY(store.loadBytes(Kind::General, "\"a\"\r\n\"b\"\r\n\"c\"\r\n"));
    // The generator repeats thought 1, yet the draws give 1, 2 and then 3. The store moves on to
    // an unshown thought instead of drawing forever.
    QCOMPARE(store.draw(random), 1);
    QCOMPARE(store.draw(random), 2);
    QCOMPARE(store.draw(random), 3);
    QVERIFY(store.cycleComplete());
}

void ThoughtsRulesTest::search()
{
    ThoughtStore store;
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i)
        bytes += (i == 3 || i == 7) ? "\"a Lamb*here\"\r\n" : "\"nothing\"\r\n";
    QVERIFY(store.loadBytes(Kind::General, bytes));
    ThoughtSearch s;
    s.openPanel();
    // "lamb" finds "Lamb", so matching ignores case.
    QCOMPARE(s.search(QStringLiteral("lamb"), store), ThoughtSearch::Outcome::Hit);
    QCOMPARE(store.current(), 3);
    QCOMPARE(s.search(QStringLiteral("lamb"), store), ThoughtSearch::Outcome::Hit);
    QCOMPARE(store.current(), 7);
    // Nothing after thought 7 matches. The search reports the end and sets `start` back to 1, so
    // the next search begins from the top.
    QCOMPARE(s.search(QStringLiteral("lamb"), store), ThoughtSearch::Outcome::EndOfList);
    QCOMPARE(s.noMatchMessage(), QStringLiteral("No Additional Matches were Found!"));
    QCOMPARE(s.start(), 1);
    QCOMPARE(s.search(QStringLiteral("lamb"), store), ThoughtSearch::Outcome::Hit);
    QCOMPARE(store.current(), 3);
    // Hits count as shown, once each.
    QCOMPARE(store.shownCount(), 2);
    // A change of case is a new search from the first thought.
    QCOMPARE(s.search(QStringLiteral("LAMB"), store), ThoughtSearch::Outcome::Hit);
    // Upper case matches the same thoughts, but a new search text starts again from thought 1.
    QCOMPARE(store.current(), 3);
    // Across a line break as stored: not found; a text found nowhere.
    QCOMPARE(s.search(QStringLiteral("lamb here"), store), ThoughtSearch::Outcome::EndOfList);
    QCOMPARE(s.noMatchMessage(), QStringLiteral("No Matches were Found!"));

    // A hit on the last thought: the next search ends at once.
    ThoughtStore last;
    QVERIFY(last.loadBytes(Kind::General, "\"x\"\r\n\"find me\"\r\n"));
    ThoughtSearch t;
    t.openPanel();
    QCOMPARE(t.search(QStringLiteral("find"), last), ThoughtSearch::Outcome::Hit);
    // `start` moves to one past the hit: a hit on thought 2 gives 3, which is beyond the last
    // thought.
    QCOMPARE(t.start(), 3);
    QCOMPARE(t.search(QStringLiteral("find"), last), ThoughtSearch::Outcome::EndOfList);
    QCOMPARE(t.noMatchMessage(), QStringLiteral("No Additional Matches were Found!"));
}

void ThoughtsRulesTest::searchFromAClosedPanelStops()
{
    ThoughtStore store;
    QVERIFY(store.loadBytes(Kind::General, "\"abc\"\r\n"));
    ThoughtSearch s;
    // A search made before `openPanel` returns `Closed` and picks no thought, yet still keeps the
    // text that was searched for.
    QCOMPARE(s.search(QStringLiteral("abc"), store), ThoughtSearch::Outcome::Closed);
    QCOMPARE(store.current(), 0);
    QCOMPARE(s.lastText(), QStringLiteral("abc"));
}

void ThoughtsRulesTest::settingsRoundTrip()
{
    ProgramFixture fx;
    DisplaySettings s;
    // The value lies above the int range and folds to a negative number. The file stores it as
    // "-2147483643".
    s.areaColor = 0x80000005 - 0x100000000LL;
    s.fontColor = 255;
    s.fontName = QStringLiteral("DejaVu Serif");
    s.fontSize = 13.5;
    s.bold = false;
    s.italic = true;
    // An empty list means every record was written. The list names the records that could not be
    // written, as the long-name test shows with 3.
    QVERIFY(writeDisplaySettings(Kind::General, s, false).isEmpty());
    // Each record is 20 bytes: a two-byte little-endian length, then the text. For example,
    // "\x0b\x00" counts the 11 characters of "-2147483643". Bold and italic are written as the
    // words False and True.
    const QByteArray expected = recordBytes(20, {{1, QByteArray("\x0b\x00-2147483643", 13)},
                                                 {2, QByteArray("\x03\x00" "255", 5)},
                                                 {3, QByteArray("\x0c\x00" "DejaVu Serif", 14)},
                                                 {4, QByteArray("\x04\x00" "13.5", 6)},
                                                 {31, QByteArray("\x05\x00" "False", 7)},
                                                 {32, QByteArray("\x04\x00" "True", 6)}});
    QCOMPARE(fx.readFile(QStringLiteral("GColor2.Fil")), expected);
    const DisplaySettings back = readDisplaySettings(Kind::General);
    QCOMPARE(back.areaColor, s.areaColor);
    QCOMPARE(back.fontColor, 255);
    QCOMPARE(back.fontName, s.fontName);
    QCOMPARE(back.fontSize, 13.5);
    QCOMPARE(back.bold, false);
    QCOMPARE(back.italic, true);
    // "Default" for the area when the last choice was the system colour.
    QVERIFY(writeDisplaySettings(Kind::General, s, true).isEmpty());
    QVERIFY(readDisplaySettings(Kind::General).areaIsDefault);
}

void ThoughtsRulesTest::settingsFallbacks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("area");

    // Without a file, every setting takes its default.
    QTest::newRow("no file") << QByteArray() << 14.0 << true << QStringLiteral("MS Sans Serif") << 0xFFFFFF;
    // "12,5" is read as 12.5, and "0" counts as not bold.
    QTest::newRow("size with a comma, bold as a number")
        << recordBytes(20, {{4, QByteArray("\x04\x00" "12,5", 6)}, {31, QByteArray("\x01\x00" "0", 3)}}) << 12.5 << false
        << QStringLiteral("MS Sans Serif") << 0xFFFFFF;
    // Text that is not a number or a truth value falls back to the default for that setting.
    QTest::newRow("unusable values")
        << recordBytes(20, {{1, QByteArray("\x03\x00" "red", 5)}, {4, QByteArray("\x03\x00" "big", 5)},
                            {31, QByteArray("\x03\x00" "yes", 5)}})
        << 14.0 << true << QStringLiteral("MS Sans Serif") << 0xFFFFFF;
    // 99999999 is above 0xFFFFFF (16777215), so it is refused and the area takes its default.
    QTest::newRow("a colour beyond any colour") << recordBytes(20, {{1, QByteArray("\x08\x00" "99999999", 10)}}) << 14.0
                                                << true << QStringLiteral("MS Sans Serif") << 0xFFFFFF;
    // Trailing blanks are trimmed from both the name and the number, so "128  " reads as 128.
    QTest::newRow("trailing blanks trimmed")
        << recordBytes(20, {{3, QByteArray("\x07\x00" "Arial  ", 9)}, {1, QByteArray("\x05\x00" "128  ", 7)}}) << 14.0
        << true << QStringLiteral("Arial") << 128;
}

void ThoughtsRulesTest::settingsFallbacks()
{
    QFETCH(QByteArray, file);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(QString, font);
    QFETCH(int, area);
    ProgramFixture fx;
    // An empty `file` column means no file is written at all.
    if (!file.isEmpty())
        fx.writeFile(QStringLiteral("GColor2.Fil"), file);
    const DisplaySettings s = readDisplaySettings(Kind::General);
    QCOMPARE(s.fontSize, size);
    QCOMPARE(s.bold, bold);
    QCOMPARE(s.italic, false);
    QCOMPARE(s.fontName, font);
    QCOMPARE(s.areaColor, rt::ColorNum(area));
    QCOMPARE(s.fontColor, 0);
    // None of these rows writes the humorous records, so both panel colours keep their defaults.
    const DisplaySettings h = readDisplaySettings(Kind::Humorous);
    QCOMPARE(h.upperColor, 0x80FFFF);
    QCOMPARE(h.lowerColor, 0x80FFFF);
}

void ThoughtsRulesTest::fontNameTooLongKeepsTheOldRecord()
{
    ProgramFixture fx;
    DisplaySettings s;
    s.fontName = QStringLiteral("Short");
    QVERIFY(writeDisplaySettings(Kind::General, s, false).isEmpty());
    s.fontName = QStringLiteral("A Font Name Far Too Long");
    s.fontSize = 16;
    // The 24-letter name does not fit in the 18 bytes a 20-byte record leaves after its length, so
    // record 3 is refused. The other records are still written, as the size 16 read back shows.
    QCOMPARE(writeDisplaySettings(Kind::General, s, false), QList<int>{3});
    const DisplaySettings back = readDisplaySettings(Kind::General);
    QCOMPARE(back.fontName, QStringLiteral("Short"));
    QCOMPARE(back.fontSize, 16.0);
}

void ThoughtsRulesTest::humorousRecordsFollowOneMarker()
{
    ProgramFixture fx;
    // "Default" is 7 bytes after its length, padded with zeros to the full 20-byte record.
    const QByteArray defaultRecord = QByteArray("\x07\x00" "Default", 9) + QByteArray(11, '\0');
    DisplaySettings s;
    s.upperColor = 1;
    s.lowerColor = 0x00FF00;
    // The upper panel's last choice the system colour: both panels are stored as "Default".
    QVERIFY(writeDisplaySettings(Kind::Humorous, s, true).isEmpty());
    QByteArray bytes = fx.readFile(QStringLiteral("GColor2.Fil"));
    // The two panel records sit at bytes 120 and 140 of the file.
    QCOMPARE(bytes.mid(6 * 20, 20), defaultRecord);
    QCOMPARE(bytes.mid(7 * 20, 20), defaultRecord);
    DisplaySettings back = readDisplaySettings(Kind::Humorous);
    QVERIFY(back.upperIsDefault && back.lowerIsDefault);
    // Otherwise both are numbers, whatever the records held when they were read.
    s.upperIsDefault = true;
    s.lowerIsDefault = true;
    QVERIFY(writeDisplaySettings(Kind::Humorous, s, false).isEmpty());
    bytes = fx.readFile(QStringLiteral("GColor2.Fil"));
    // 1 is written as "1" and 0x00FF00 as "65280", each padded with zeros to 20 bytes.
    QCOMPARE(bytes.mid(6 * 20, 20), QByteArray("\x01\x00" "1", 3) + QByteArray(17, '\0'));
    QCOMPARE(bytes.mid(7 * 20, 20), QByteArray("\x05\x00" "65280", 7) + QByteArray(13, '\0'));
    back = readDisplaySettings(Kind::Humorous);
    QCOMPARE(back.upperColor, 1);
    QCOMPARE(back.lowerColor, 0x00FF00);
    QVERIFY(!back.upperIsDefault && !back.lowerIsDefault);
}

void ThoughtsRulesTest::lines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("one") << QStringLiteral("abc") << QStringList{QStringLiteral("abc")};
    QTest::newRow("three") << QStringLiteral("a\rb\rc") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    // A break at the end adds no empty last line.
    QTest::newRow("ends with a break") << QStringLiteral("a\r") << QStringList{QStringLiteral("a")};
    // A break inside the text keeps the empty line between two breaks.
    QTest::newRow("two breaks in a row") << QStringLiteral("a\r\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
    // A lone break still gives one empty line, unlike the empty text, which gives none.
    QTest::newRow("only a break") << QStringLiteral("\r") << QStringList{QString()};
}

void ThoughtsRulesTest::lines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(thoughtLines(text), lines);
}

void ThoughtsRulesTest::pagePlan()
{
    PageBox page; // 12240 x 15840, margins 1440
    page.left = 1000;
    // Each letter measures 100 twips wide.
    const auto width = [](const QString &line) { return double(line.size()) * 100; };
    const PagePlan plan = planPage(QStringLiteral("abcd\rab\r") + QString(120, QLatin1Char('x')), page, 900, width);
    // Half of the 900 passed in is taken from the middle between the top and bottom margins, which
    // centres the block vertically.
    QCOMPARE(plan.top, (15840 + 1440 - 1440) / 2.0 - 450);
    // The text after "ab" and its break forms the third line.
    QCOMPARE(plan.lines.size(), 3);
    // Centred between the margins: (12240 + 1000 - 1440) / 2 = 5900.
    QCOMPARE(plan.lines[0].x, 5900 - 200.0);
    // "ab" is 200 wide, so it starts 100 left of the centre.
    QCOMPARE(plan.lines[1].x, 5900 - 100.0);
    // Too wide: starts at the left margin.
    QCOMPARE(plan.lines[2].x, 1000.0);
}

void ThoughtsRulesTest::autoSizeFindsTheLargestFittingSize_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("pageWidth");
    QTest::addColumn<double>("expected");
    // The string is 500 twips wide per point.
    QTest::newRow("grows to the page") << 24.0 << 12240.0 << 24.0;
    // From 10 the size grows past the last fit at 24, since 25 gives 12500 > 12100, then comes
    // back to 24.
    QTest::newRow("grows, then steps back") << 10.0 << 12100.0 << 24.0;
    // 20 × 500 = 10000 equals the page width, and an equal width counts as fitting.
    QTest::newRow("exact fit stays") << 20.0 << 10000.0 << 20.0;
    QTest::newRow("shrinks") << 40.0 << 12240.0 << 24.0;
    // Even 1 × 500 = 500 is more than 100, so the size stops at one point and goes no lower.
    QTest::newRow("nothing fits: stops at one point") << 12.0 << 100.0 << 1.0;
}

void ThoughtsRulesTest::autoSizeFindsTheLargestFittingSize()
{
    QFETCH(double, start);
    QFETCH(double, pageWidth);
    QFETCH(double, expected);
    int calls = 0;
    const double size = autoSize(start, pageWidth, [&](double s) {
        ++calls;
        return s * 500;
    });
    QCOMPARE(size, expected);
    // Bounds the number of measurements, so the search does not run on without end.
    QVERIFY(calls < 100);
    // A second Auto Size gives the same size.
    QCOMPARE(autoSize(size, pageWidth, [](double s) { return s * 500; }), expected);
    // A measure that never changes cannot hold it.
    QVERIFY(autoSize(start, pageWidth, [](double) { return 5000.0; }) <= 999);
    // Nor one that keeps growing yet never reaches the page: the size stops at its largest.
    QCOMPARE(autoSize(12, 12240, [](double s) { return 1000 - 1000 / s; }), 999.0);
}

void ThoughtsRulesTest::fitAfterChoice_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<double>("result");
    // The area is 8494 x 4671 twips; the test line is 200 twips a point wide.
    QTest::newRow("fits") << 14.0 << int(FitOutcome::Fits) << 14.0;
    // 42.2 × 200 = 8440 fits in 8494, though not in the 8394 a 100-twip margin leaves. After a
    // choice, such a size is left as it is.
    QTest::newRow("fits without the margin: left alone") << 42.2 << int(FitOutcome::Fits) << 42.2;
    // Half-point steps from 48: 42 × 200 = 8400 is still above 8394, while 41.5 × 200 = 8300 is
    // within it. So each reduction must leave the 100-twip margin.
    QTest::newRow("too large: reduced in halves") << 48.0 << int(FitOutcome::Reduced) << 41.5;
}

void ThoughtsRulesTest::fitAfterChoice()
{
    QFETCH(double, size);
    QFETCH(int, outcome);
    QFETCH(double, result);
    // The probe returns the size the font took and the size of the test line at that size.
    const FitResult fit = thoughts::fitAfterChoice(size, QSizeF(8494, 4671), scalable);
    QCOMPARE(int(fit.outcome), outcome);
    QCOMPARE(fit.size, result);
    // A font of fixed sizes that snaps back: size 14 and the end.
    const FitResult stuck = thoughts::fitAfterChoice(48, QSizeF(8494, 4671), [](double) { return FitProbe{48, QSizeF(9600, 1200)}; });
    QCOMPARE(int(stuck.outcome), int(FitOutcome::Stuck));
    QCOMPARE(stuck.size, 14.0);
    // A scalable font on screen keeps whole pixels, three quarters of a point at 96 dpi: each
    // half-point reduction from the size it took still makes it smaller, so it is no fixed font.
    const auto pixels = [](double s) {
        // Whole pixels at 96 dpi: 41.5 gives round(55.33) = 55 pixels, and 55 × 0.75 = 41.25.
        const double taken = std::round(s * 4 / 3) * 0.75;
        return FitProbe{taken, QSizeF(taken * 200, taken * 25)};
    };
    const FitResult snapped = thoughts::fitAfterChoice(90, QSizeF(8494, 4671), pixels);
    QCOMPARE(int(snapped.outcome), int(FitOutcome::Reduced));
    // 41.25 × 200 = 8250 fits within 8394. The next pixel size up, 42, gives 8400, which does not.
    QCOMPARE(snapped.size, 41.25);
    QCOMPARE(thoughts::fitAtActivation(90, QSizeF(8494, 4671), 0, pixels).size, 41.25);
    // A size that fits stays as it was set, not as the font took it.
    QCOMPARE(thoughts::fitAfterChoice(14, QSizeF(8494, 4671), pixels).size, 14.0);
    QCOMPARE(thoughts::fitAtActivation(14, QSizeF(8494, 4671), 0, pixels).size, 14.0);
}

void ThoughtsRulesTest::fitAtActivationEndsOnFixedSizes()
{
    // Scalable: lowered until 100 twips remain.
    const FitResult fit = thoughts::fitAtActivation(42.2, QSizeF(8494, 4671), 0, scalable);
    // 42.2 × 200 = 8440 leaves less than 100 twips. One half-point step gives 41.7 × 200 = 8340,
    // which leaves 154.
    QCOMPARE(fit.size, 41.7);
    QCOMPARE(fit.outcome, FitOutcome::Reduced);
    // Fixed sizes that never fit: ends all the same.
    const FitResult stuck = thoughts::fitAtActivation(30, QSizeF(1000, 4671), 0,
                                                      [](double s) { return FitProbe{qMax(s, 24.0), QSizeF(5000, 600)}; });
    QCOMPARE(stuck.outcome, FitOutcome::Stuck);
    QCOMPARE(stuck.size, 24.0);
    // A size that fits at once is kept, fractions and all.
    QCOMPARE(thoughts::fitAtActivation(13.5, QSizeF(8494, 4671), 0, scalable).size, 13.5);
}

QTEST_MAIN(ThoughtsRulesTest)
#include "thoughts_rules_test.moc"
