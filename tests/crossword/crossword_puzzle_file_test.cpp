// The puzzle files: a sound file is read whole; broken files are refused, never read past their
// lists; and every puzzle shipped with the program, built in or in a file, keeps the rules.
#include "activities/crossword/crossword_puzzle.h"
#include "activities/crossword/crossword_puzzle_file.h"
#include "tests/crossword/clue_rule.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

using namespace crossword;
using cluerule::namedAnswer;

namespace {

// A Level 1 file: CAT across and COW and TOE down in the top left corner, EAR across below.
QByteArray pattern()
{
    // The 104 bytes read as eight rows of thirteen cells, as the entry starts bear out: COW runs
    // down cells 0, 13 and 26, TOE down cells 2, 15 and 28, and EAR across cells 28 to 30. A '1'
    // stands where an entry starts, a blank is an open cell, and a star is a blocked one.
    QByteArray p(104, '*');
    p[0] = '1'; p[1] = ' '; p[2] = '1';
    p[13] = ' '; p[15] = ' ';
    p[26] = ' '; p[28] = '1'; p[29] = ' '; p[30] = ' ';
    return p;
}

// Each record holds its number, word, clue and start cell. TOE's clue holds a comma inside its
// quotes, so a sound read must not split the field there.
const QByteArray Down = "\"  1\",\"COW\",\"FARM ANIMAL\",\"0\"\r\n"
                        "\"  2\",\"TOE\",\"ON A FOOT, AT THE END\",\"2\"\r\n";
// The END record parts the Down list from the Across list, and the tests leave it out or change
// its case to make a file with no end.
const QByteArray End = "\"END\",\"\",\"\",\"\"\r\n";
// The second record is unquoted, so the reader takes its number as "3" with the leading blanks
// gone, as readsSoundFile checks.
const QByteArray Across = "\"  1\",\"CAT\",\"PET\",\"0\"\r\n"
                          "  3,EAR,FOR HEARING,28\r\n";

// Builds a whole file from its parts, so each test can break just one part: the header record with
// the pattern as its first field, then Down, END and Across.
QByteArray file(const QByteArray &first, const QByteArray &down, const QByteArray &end, const QByteArray &across)
{
    return "\"" + first + "\",\"Gospel Related\",\"Level 1\",\"1\"\r\n" + down + end + across;
}

// Repeats one record n times, to fill a list to its capacity or one past it.
QByteArray many(const QByteArray &record, int n)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += record;
    return out;
}

// Turns "WORD|CLUE" items into entries. The number and start are fixed because the clue rules read
// only the word and the clue.
QList<Entry> entries(const QStringList &wordsAndClues)
{
    QList<Entry> out;
    for (const QString &item : wordsAndClues) {
        const qsizetype bar = item.indexOf(QLatin1Char('|'));
        out.append(Entry{QStringLiteral("  1"), item.left(bar), item.mid(bar + 1), QStringLiteral("0")});
    }
    return out;
}

} // namespace

class CrosswordPuzzleFileTest : public QObject {
    Q_OBJECT
private slots:
    void readsSoundFile()
    {
        // The trailing blank lines test that empty lines after the last record make no entries.
        const FileRead r = readPuzzleBytes(file(pattern(), Down, End, Across + "\r\n\r\n"), 0);
        QVERIFY(r.puzzle);
        const Puzzle &p = *r.puzzle;
        QCOMPARE(p.pattern, QString::fromLatin1(pattern()));
        QCOMPARE(p.down.size(), 2);
        QCOMPARE(p.across.size(), 2); // the blank lines at the end are no entries
        QCOMPARE(p.down.at(1).clue, QStringLiteral("ON A FOOT, AT THE END"));
        QCOMPARE(p.down.at(0).number, QStringLiteral("  1"));
        QCOMPARE(p.across.at(1).number, QStringLiteral("3")); // unquoted: leading blanks go
        QCOMPARE(p.across.at(1).listItem(), QStringLiteral("3 - FOR HEARING"));
        QCOMPARE(p.wordTotal(), 4);
        QVERIFY2(validate(p).isEmpty(), qPrintable(validate(p).join('\n')));
    }

    // The expected problem is kept as an int so the table column needs no registered enum type.
    void refusesBrokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("problem");
        QTest::newRow("empty") << QByteArray() << 0 << int(FileProblem::NoEnd);
        QTest::newRow("no END") << file(pattern(), Down, "", Across) << 0 << int(FileProblem::NoEnd);
        QTest::newRow("END in lower case") << file(pattern(), Down, "\"end\",\"\",\"\",\"\"\r\n", Across) << 0
                                           << int(FileProblem::NoEnd);
        // Down.left(...) takes only the COW record. Thirty copies is one over the Down capacity,
        // since 29 still fit in fullListsFit.
        QTest::newRow("30 Down entries") << file(pattern(), many(Down.left(Down.indexOf('\n') + 1), 30), End, Across) << 0
                                         << int(FileProblem::TooManyDown);
        // One over the Across capacity; 20 fit.
        QTest::newRow("21 Across entries") << file(pattern(), Down, End, many(Across.left(Across.indexOf('\n') + 1), 21)) << 0
                                           << int(FileProblem::TooManyAcross);
        // The same 104-byte pattern is refused at level 1, whose pattern has another size.
        QTest::newRow("Level 1 pattern at Level 2") << file(pattern(), Down, End, Across) << 1 << int(FileProblem::PatternSize);
        QTest::newRow("short pattern") << file(pattern().left(100), Down, End, Across) << 0 << int(FileProblem::PatternSize);
        // EARS started at cell 10 would fill cells 10 to 13, and cell 13 begins the second row.
        QTest::newRow("across off its row") << file(pattern(), Down, End, "\"  3\",\"EARS\",\"X\",\"10\"\r\n") << 0
                                            << int(FileProblem::OutsideGrid);
        // COW down from cell 95 would need cells 108 and 121, past the last cell, 103.
        QTest::newRow("down below the grid") << file(pattern(), "\"  1\",\"COW\",\"X\",\"95\"\r\n", End, "") << 0
                                             << int(FileProblem::OutsideGrid);
        // A start that is no number is reported as a place outside the grid, and so is an empty
        // word below.
        QTest::newRow("start not a number") << file(pattern(), "\"  1\",\"COW\",\"X\",\"A\"\r\n", End, "") << 0
                                            << int(FileProblem::OutsideGrid);
        QTest::newRow("entry without a word") << file(pattern(), "\"  1\",\"\",\"X\",\"0\"\r\n", End, "") << 0
                                              << int(FileProblem::OutsideGrid);
        // A file with its END but no entries in either list.
        QTest::newRow("no entries") << file(pattern(), "", End, "") << 0 << int(FileProblem::NoWords);
        // Fields are read in a stream: a short record takes the next line's fields, so "END" never
        // heads a record and the file is refused rather than read askew.
        QTest::newRow("a record of three fields") << file(pattern(), "\"  1\",\"COW\",\"0\"\r\n" + Down.mid(Down.indexOf('\n') + 1), End, Across)
                                                  << 0 << int(FileProblem::NoEnd);
        // No END record can be reached once the quote runs on.
        QTest::newRow("unclosed quote") << QByteArray("\"" + pattern() + ",\"x\r\n") << 0 << int(FileProblem::NoEnd);
    }
    // Each broken file must give no puzzle at all and exactly the problem named in its row.
    void refusesBrokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, level);
        QFETCH(int, problem);
        const FileRead r = readPuzzleBytes(bytes, level);
        QVERIFY(!r.puzzle);
        QCOMPARE(int(r.problem), problem);
    }

    void twentyAcrossEntriesFit()
    {
        const FileRead r = readPuzzleBytes(file(pattern(), Down, End, many(Across.left(Across.indexOf('\n') + 1), 20)), 0);
        QVERIFY(r.puzzle);
        QCOMPARE(r.puzzle->across.size(), 20);
    }

    // A list at its capacity is read whole: 29 Down entries before "END", 20 Across after it.
    void fullListsFit_data()
    {
        QTest::addColumn<int>("down");
        QTest::addColumn<int>("across");
        QTest::newRow("29 Down") << 29 << 1;
        QTest::newRow("20 Across") << 1 << 20;
    }
    void fullListsFit()
    {
        QFETCH(int, down);
        QFETCH(int, across);
        const FileRead r = readPuzzleBytes(file(pattern(), many(Down.left(Down.indexOf('\n') + 1), down), End,
                                                many(Across.left(Across.indexOf('\n') + 1), across)),
                                           0);
        QVERIFY(r.puzzle);
        QCOMPARE(r.puzzle->down.size(), down);
        QCOMPARE(r.puzzle->across.size(), across);
    }

    // Only the lower-case name is written, so the first read proves the name is matched in any
    // letter case. A name with a folder part is reported missing even though the file exists.
    void fileByBareNameOnly()
    {
        ProgramFixture fx;
        fx.writeFile(QStringLiteral("cwpge3.fil"), file(pattern(), Down, End, Across));
        QVERIFY(readPuzzleFile(fileNameOfPuzzle(0, 3), 0).puzzle); // any letter case
        QCOMPARE(int(readPuzzleFile(QStringLiteral("Cwpge4.Fil"), 0).problem), int(FileProblem::Missing));
        QCOMPARE(int(readPuzzleFile(QStringLiteral("../Cwpge3.Fil"), 0).problem), int(FileProblem::Missing));
        // The level picks the letter after "Cwpg", and the number follows it.
        QCOMPARE(fileNameOfPuzzle(1, 20), QStringLiteral("Cwpgh20.Fil"));
    }

    // Words of one family, and words whose letters merely run alike.
    void wordFamilies_data()
    {
        QTest::addColumn<QString>("clueWord");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("family");
        QTest::newRow("the same word") << "GO" << "GO" << true;
        QTest::newRow("a plural") << "EARS" << "EAR" << true;
        QTest::newRow("a past") << "EARED" << "EAR" << true;
        QTest::newRow("an E dropped") << "LOVING" << "LOVE" << true;
        // withoutEnding(SERVED) gives SERVED, SERV and SERVE, so SERVE is one of its forms.
        QTest::newRow("the answer with an ending") << "SERVE" << "SERVED" << true;
        // OLIVE has four letters or more, and OLIVER is one letter longer and begins with it.
        QTest::newRow("one letter more") << "OLIVE" << "OLIVER" << true;
        QTest::newRow("a compound") << "PANCAKES" << "CAKE" << true;
        QTest::newRow("after BE") << "BELOVED" << "LOVE" << true;
        QTest::newRow("the answer a compound") << "WARD" << "EASTWARD" << true;
        QTest::newRow("root at ANT") << "SERVANT" << "SERVE" << true;
        // SERVANTS loses its S to give SERVANT, which is cut at ANT to SERV, and SERVICE is cut at
        // ICE to SERV as well.
        QTest::newRow("root at ANT and ICE") << "SERVANTS" << "SERVICE" << true;
        QTest::newRow("root at IST and ISM") << "BAPTIST" << "BAPTISM" << true;
        // BAPTIZED gives BAPTIZE with its E put back, which is cut at IZE to BAPT, the same root
        // BAPTISM gives.
        QTest::newRow("root at IZE") << "BAPTIZED" << "BAPTISM" << true;
        // MOTHER has no ending to drop and is two letters longer than MOTH, and neither word has a
        // root, so nothing matches.
        QTest::newRow("a run at the start") << "MOTHER" << "MOTH" << false;
        QTest::newRow("a run inside") << "GRACEFUL" << "RACE" << false;
        // GRACE ends in RACE, but the single G before it is neither BE, UN nor three letters, and
        // RACE cut at E leaves only three.
        QTest::newRow("a run after one letter") << "GRACE" << "RACE" << false;
        QTest::newRow("a run after two letters") << "FLOATS" << "OATS" << false;
        QTest::newRow("a short answer at the end") << "HEART" << "ART" << false;
        QTest::newRow("a short answer at the start") << "EARTH" << "EAR" << false;
        // USED without ED leaves US, too short to keep; only USE is added, so US is never among
        // its forms.
        QTest::newRow("two letters and an ending") << "USED" << "US" << false;
        QTest::newRow("two letters and S") << "ITS" << "IT" << false;
        // NOTICE cut at ICE keeps only three letters, so it is cut at E to NOTIC, while NOTE
        // leaves three and has no root.
        QTest::newRow("roots too short") << "NOTICE" << "NOTE" << false;
        // PLANT cut at ANT keeps two letters and has no root, so the root PLAN from PLANE has
        // nothing to match.
        QTest::newRow("one side without a root") << "PLANT" << "PLANE" << false;
    }
    void wordFamilies()
    {
        QFETCH(QString, clueWord);
        QFETCH(QString, answer);
        QFETCH(bool, family);
        // Both orders are checked, as the rule must hold whichever word is the clue's.
        QCOMPARE(cluerule::sameFamily(clueWord, answer), family);
        QCOMPARE(cluerule::sameFamily(answer, clueWord), family);
    }

    // A clue that tells its own answer or names another answer of its puzzle is caught; a
    // linking word used the ordinary way, or letters that merely run alike, are not.
    void cluesGivingAnswersAway_data()
    {
        QTest::addColumn<QStringList>("puzzle");
        QTest::addColumn<QStringList>("told"); // per entry: the answer it gives away, or ""
        // AN is two letters, so it counts only as a whole word of the clue. The blank "___" is no
        // letter and makes no word.
        QTest::newRow("own answer") << QStringList{"COOKIE|A COOKIE JAR TREAT", "AN|___ APPLE, AN EGG"}
                                    << QStringList{"COOKIE", "AN"};
        // LAND is four letters found inside ISLAND. THAT in the CAT clue does not lie inside CAT.
        QTest::newRow("own answer in part") << QStringList{"ISLAND|LAND SURROUNDED BY WATER", "CAT|PET THAT PURRS"}
                                            << QStringList{"ISLAND", ""};
        QTest::newRow("own answer's family") << QStringList{"SERVE|WHAT A SERVANT DOES", "BAPTISM|WHAT A BAPTIST PERFORMS"}
                                             << QStringList{"SERVE", "BAPTISM"};
        QTest::newRow("each other") << QStringList{"TITHING|A TENTH", "TENTH|TITHING IS ONE ___"}
                                    << QStringList{"TENTH", "TITHING"};
        QTest::newRow("a plural") << QStringList{"SHIRT|TOP WITH BUTTONS", "BUTTON|ROUND FASTENER ON A COAT"}
                                  << QStringList{"BUTTON", ""};
        // The apostrophe splits ADAM'S into ADAM and S.
        QTest::newRow("a name with 'S") << QStringList{"CAIN|ADAM'S SON", "ADAM|FIRST MAN"}
                                        << QStringList{"ADAM", ""};
        QTest::newRow("a stem") << QStringList{"REBEKAH|WATERED A SERVANT'S CAMELS", "SERVE|WORK FOR OTHERS",
                                               "ELISABETH|MOTHER OF JOHN THE BAPTIST", "BAPTISM|ORDINANCE BY IMMERSION"}
                                << QStringList{"SERVE", "", "BAPTISM", ""};
        QTest::newRow("in a longer word") << QStringList{"SYRUP|SWEET TOPPING FOR PANCAKES", "CAKE|BIRTHDAY TREAT",
                                                         "DOVE|RETURNED WITH AN OLIVE LEAF", "OLIVER|COWDERY, A SCRIBE"}
                                          << QStringList{"CAKE", "", "OLIVER", ""};
        QTest::newRow("letters running alike") << QStringList{"HEN|MOTHER CHICKEN", "MOTH|NIGHT FLIER",
                                                              "SWAN|GRACEFUL WHITE BIRD", "RACE|CONTEST OF SPEED"}
                                               << QStringList{"", "", "", ""};
        // OF stands beside BOOK and MORMON in the DESERET clue, and its own clue, with the blank
        // filled, reads BOOK OF MORMON, so the two share neighbours.
        QTest::newRow("fills a blank") << QStringList{"DESERET|HONEYBEE IN THE BOOK OF MORMON", "OF|BOOK ___ MORMON"}
                                       << QStringList{"OF", ""};
        QTest::newRow("blanks filling each other")
            << QStringList{"HE|___ IS RISEN", "IS|FOR HE ___ RISEN, AS HE SAID", "GO|I WILL ___ AND DO", "NEPHI|I WILL GO AND DO"}
            << QStringList{"IS", "HE", "", "GO"};
        QTest::newRow("short words named anywhere")
            << QStringList{"GO|___ TO BED", "FAST|GO WITHOUT FOOD", "IT|TAG, YOU'RE ___", "SUN|IT LIGHTS THE DAY",
                           "OR|THIS ___ THAT", "CHEESE|CHEDDAR OR SWISS"}
            << QStringList{"", "GO", "", "IT", "", "OR"};
        // In ROD's clue, IN stands beside TO and THE. In IN's clue, filled as IN THE BEGINNING, it
        // stands beside THE, and that shared THE names it.
        QTest::newRow("linking words beside their own neighbours")
            << QStringList{"OF|SON ___ MAN", "CALEB|SON OF JEPHUNNEH", "IN|___ THE BEGINNING", "ROD|CLUNG TO IN THE MIST"}
            << QStringList{"", "OF", "", "IN"};
        // ON's own clue has no blank, so filling it gives no ON and no neighbours to share. CAR's
        // clue therefore never names ON.
        QTest::newRow("linking words the ordinary way")
            << QStringList{"OF|SON ___ MAN", "LEVI|PRIESTLY TRIBE OF ISRAEL", "IN|___ THE BEGINNING",
                           "MANNA|FOOD IN A WILDERNESS", "ON|OPPOSITE OF OFF", "CAR|DRIVES ON THE ROAD", "DO|MAKE ___"}
            << QStringList{"", "", "", "", "", "", ""};
    }
    // Each entry is checked against the whole list. Any entry with the same word as its own is
    // skipped, so only other answers are named.
    void cluesGivingAnswersAway()
    {
        QFETCH(QStringList, puzzle);
        QFETCH(QStringList, told);
        const QList<Entry> list = entries(puzzle);
        for (qsizetype i = 0; i < list.size(); ++i)
            QCOMPARE(namedAnswer(list.at(i), list), told.at(i));
    }

    // Every puzzle the program ships keeps the rules, and the lists keep within their room.
    void shippedPuzzlesKeepTheRules()
    {
        ProgramFixture fx;
        QStringList problems;
        QSet<QString> patterns;
        // Each level's built-in puzzles and its files are checked side by side. Problems are
        // gathered rather than failing at the first, so one run lists them all.
        for (int level = 0; level < 2; ++level) {
            for (int n = 1; n <= PuzzlesPerLevel; ++n) {
                const Puzzle builtin = builtinPuzzle(level, n);
                // Built-in puzzles are checked against their own Across capacity; files use the
                // default capacity of validate.
                for (const QString &p : validate(builtin, BuiltinAcrossCapacity))
                    problems << QStringLiteral("built-in %1/%2: %3").arg(level + 1).arg(n).arg(p);
                const QString name = fileNameOfPuzzle(level, n);
                QVERIFY2(fx.copyFromBuild(name), qPrintable(name));
                const FileRead r = readPuzzleFile(name, level);
                // An unreadable file is recorded, and the loop goes on to the next puzzle.
                if (!r.puzzle) {
                    problems << name + QStringLiteral(" cannot be read");
                    continue;
                }
                for (const QString &p : validate(*r.puzzle))
                    problems << name + QStringLiteral(": ") + p;
                // The built-in puzzle and the one read from its file pass through the same checks,
                // and the pointer's address tells which label to report.
                for (const Puzzle *p : {&builtin, &*r.puzzle}) {
                    const QString where = p == &builtin ? QStringLiteral("built-in %1/%2").arg(level + 1).arg(n) : name;
                    // Both lists together, so a clue in one direction can be found naming an
                    // answer in the other.
                    const QList<Entry> all = p->down + p->across;
                    patterns.insert(p->pattern);
                    QVERIFY(p->wordTotal() >= 14);
                    for (Direction d : {Direction::Down, Direction::Across})
                        for (const Entry &e : p->list(d)) {
                            if (e.word.size() < 2 || e.word.size() > 10)
                                problems << QStringLiteral("%1: word %2").arg(name, e.word);
                            // A clue is three to 36 characters of capital letters, digits, blanks
                            // and the listed punctuation.
                            static const QRegularExpression clue(QStringLiteral("^[A-Z0-9 %&'(),\\-./:=_]{3,36}$"));
                            if (!clue.match(e.clue).hasMatch())
                                problems << QStringLiteral("%1: clue '%2'").arg(name, e.clue);
                            const QString told = namedAnswer(e, all);
                            if (!told.isEmpty())
                                problems << QStringLiteral("%1: %2 '%3' tells %4").arg(where, e.word, e.clue, told);
                        }
                }
            }
        }
        // One line each, as a long failure message would be cut short.
        for (const QString &p : problems)
            qWarning().noquote() << p;
        QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 problems").arg(problems.size())));
        // Each built-in puzzle and each file adds its pattern, and equal patterns fold into one in
        // the set, so any repeat lowers the count.
        QCOMPARE(patterns.size(), 80); // no two puzzles alike
    }

    // A Down list longer than any Across list can be; and a cell where both words start whose
    // Down entry stands earlier in its list than its Across entry.
    void puzzlesForTheEdgeCases()
    {
        // Twenty-two Down entries are more than the twenty an Across list can hold.
        QCOMPARE(builtinPuzzle(1, 16).down.size(), 22);
        const Puzzle p = builtinPuzzle(0, 3);
        bool found = false;
        for (int a = 0; a < p.across.size(); ++a) {
            // The index in the Down list of the entry with the Across entry's number, or a
            // negative value when there is none. A match that comes before the Across index is the
            // case sought.
            const int d = p.entryNumbered(Direction::Down, p.across.at(a).numberValue());
            found = found || (d >= 0 && d < a);
        }
        QVERIFY(found);
    }
};

// No window is shown, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CrosswordPuzzleFileTest)
#include "crossword_puzzle_file_test.moc"
