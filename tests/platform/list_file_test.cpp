// The comma-separated text files: how fields, numbers and lines are read from exact bytes, and
// what the writer puts on disk.
#include "platform/files/list_file.h"
#include "platform/files/plain_number.h"
#include "platform/files/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/without_root_powers.h"

#include <memory>

using files::ListReader;
using files::ListWriter;

namespace {

// Reads fields until the reader reports its end and returns them in order; an empty buffer gives
// an empty list, because atEnd is true before the first read.
QStringList readAllFields(const QByteArray &bytes)
{
    ListReader r;
    r.openBytes(bytes);
    QStringList out;
    // The guard of 1000 reads stops a reader that never reaches its end from hanging the test; the
    // comparison then fails on the over-long list instead.
    for (int guard = 0; !r.atEnd() && guard < 1000; ++guard) {
        bool ok = false;
        out << r.readField(&ok);
        // A read whose ok flag comes back false adds a "<not ok>" entry after its text, so an
        // unexpected failed read shows up as an extra item in the compared list.
        if (!ok)
            out << QStringLiteral("<not ok>");
    }
    return out;
}

} // namespace

// Each test gets a fresh temporary directory, set as the program folder by init and removed by
// cleanup, so files written by one test never reach another.
class ListFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fields_data();
    void fields();
    void fieldsEndingLines_data();
    void fieldsEndingLines();
    void endOfFile();
    void numbers();
    void lines_data();
    void lines();
    void longFieldIsCut();
    void writerBytes_data();
    void writerBytes();
    void writtenFieldsReadBack();
    void commitAndOpenByAnyCase();
    void commitFailureLeavesOldFile();
    void badNames();
    void plainNumbersAsTheirPatterns();
    void storedColors_data();
    void storedColors();

private:
    // Joins a bare file name onto the test's temporary directory.
    QString path(const QString &name) const { return m_tmp->filePath(name); }
    // A file that cannot be opened reads as "<missing>", so a comparison against expected bytes
    // fails with a readable value instead of matching an empty file.
    QByteArray contents(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void ListFileTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // Bare names given to ListReader::open and ListWriter are looked up in this folder, as
    // commitAndOpenByAnyCase shows by finding the committed file in the temporary directory.
    files::ProgramFolder::setPath(m_tmp->path());
}

void ListFileTest::cleanup()
{
    // commitFailureLeavesOldFile leaves the directory without write permission; restoring it first
    // lets the reset below delete the directory's entries.
    QFile::setPermissions(m_tmp->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Cleared so no later code is pointed at a directory that is about to be deleted.
    files::ProgramFolder::setPath(QString());
    m_tmp.reset();
}

void ListFileTest::fields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("quoted with commas")
        << QByteArray("\"Smith, Joseph\",\"1830, New York\"\r\n")
        << QStringList{"Smith, Joseph", "1830, New York"};
    QTest::newRow("unquoted, blanks around") << QByteArray("  alpha  ,\tbeta\t, gamma\r\n")
                                             << QStringList{"alpha", "beta", "gamma"};
    QTest::newRow("blanks inside kept") << QByteArray("a b  c,d\r\n") << QStringList{"a b  c", "d"};
    QTest::newRow("empty fields") << QByteArray("a,,b\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("comma before line end") << QByteArray("a,\r\nb\r\n") << QStringList{"a", "", "b"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a,b") << QStringList{"a", "b"};
    QTest::newRow("empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    QTest::newRow("quoted then line end") << QByteArray("\"x\"\r\n\"y\"\r\n") << QStringList{"x", "y"};
    QTest::newRow("line break inside quotes") << QByteArray("\"one\r\ntwo\",z")
                                              << QStringList{"one\r\ntwo", "z"};
    // After a closing quote everything up to the next comma is dropped: "a" is kept, " junk" is
    // skipped, and " more" is trimmed to "more".
    QTest::newRow("text after closing quote skipped") << QByteArray("\"a\" junk, more,b\r\n")
                                                      << QStringList{"a", "more", "b"};
    QTest::newRow("empty quotes") << QByteArray("\"\",\"\"\r\n") << QStringList{"", ""};
    QTest::newRow("quote inside unquoted field") << QByteArray("ab\"c,d") << QStringList{"ab\"c", "d"};
    // With no closing quote the field runs to the end of the buffer, line break and comma
    // included, as one field.
    QTest::newRow("file ends inside quote") << QByteArray("\"a,b\r\nc") << QStringList{"a,b\r\nc"};
    QTest::newRow("only a quote") << QByteArray("\"") << QStringList{""};
    // Blanks after a final comma still make an empty second field, unlike a bare final comma (see
    // the last fieldsEndingLines row).
    QTest::newRow("blanks at end of file") << QByteArray("a,   ") << QStringList{"a", ""};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Reading stops at the end-of-file mark; "c,d" after it is never returned.
    QTest::newRow("end-of-file mark") << QByteArray("a,b\x1A" "c,d") << QStringList{"a", "b"};
    QTest::newRow("end-of-file mark after line") << QByteArray("a\r\n\x1A") << QStringList{"a"};
    // The length 6 is passed explicitly because building from a plain C string would stop at the
    // first NUL byte.
    QTest::newRow("NUL bytes dropped") << QByteArray("a\0b,c\0", 6) << QStringList{"ab", "c"};
    // The expected texts show that bytes above 0x7F are decoded one byte to one character through
    // a code page, not as UTF-8.
    QTest::newRow("code page") << QByteArray("\"Caf\xE9 \x80\",\x93x\x94")
                               << QStringList{QStringLiteral("Café €"), QStringLiteral("“x”")};
}

void ListFileTest::fields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(readAllFields(bytes), fields);
}

void ListFileTest::fieldsEndingLines_data()
{
    // Each field read as '|' when it ran to the end of its line or of the file, ',' when a comma
    // ended it.
    QTest::addColumn<QByteArray>("bytes");
    // One character per field read: '|' when the field ran to a line end or to the end of the
    // buffer, ',' when a comma ended it.
    QTest::addColumn<QString>("ends");
    QTest::newRow("unquoted") << QByteArray("a,b\r\nc") << ",||";
    QTest::newRow("quoted") << QByteArray("\"x\",\"y\"\r\n\"z\"") << ",||";
    // Traced: "a" ends at CR '|', "b" at a comma ',', "c" at LF '|', and "d" at the end of the
    // buffer '|', giving "|,||".
    QTest::newRow("lone CR and LF") << QByteArray("a\rb,c\nd") << "|,||";
    QTest::newRow("blank line") << QByteArray("a\r\n\r\nb") << "|||";
    QTest::newRow("text after closing quote") << QByteArray("\"a\" junk\r\nb, c") << "|,|";
    QTest::newRow("line break inside quotes") << QByteArray("\"one\r\ntwo\",z") << ",|";
    QTest::newRow("file ends inside quote") << QByteArray("\"a,b\r\nc") << "|";
    // Only one field is read here: after a final comma with nothing behind it the reader is
    // already at its end, so no empty field follows.
    QTest::newRow("comma at the end of the file") << QByteArray("a,") << ",";
}

void ListFileTest::fieldsEndingLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, ends);
    ListReader r;
    r.openBytes(bytes);
    QString got;
    for (int guard = 0; !r.atEnd() && guard < 100; ++guard) {
        r.readField();
        // lastFieldEndedLine describes only the most recent readField, so it is asked after every
        // read.
        got += r.lastFieldEndedLine() ? u'|' : u',';
    }
    QCOMPARE(got, ends);
}

// The line end after the only field is consumed with that field, so atEnd is true at once; each
// later read returns an empty text or 0 with ok false, and three rounds show the reader stays at
// its end.
void ListFileTest::endOfFile()
{
    ListReader r;
    r.openBytes("\"only\"\r\n");
    bool ok = false;
    QCOMPARE(r.readField(&ok), QStringLiteral("only"));
    QVERIFY(ok);
    QVERIFY(r.atEnd());
    for (int i = 0; i < 3; ++i) { // reading on stays at the end
        QCOMPARE(r.readField(&ok), QString());
        QVERIFY(!ok);
        QCOMPARE(r.readNumber(&ok), 0.0);
        QVERIFY(!ok);
        QCOMPARE(r.readLine(&ok), QString());
        QVERIFY(!ok);
    }
}

// readNumber succeeds on every field: a quoted non-number reads as 0, "&HFF" reads as 255, "12abc"
// keeps its leading 12, quoted digits count, and "1E3" reads as 1000.
void ListFileTest::numbers()
{
    ListReader r;
    r.openBytes("1800,\"Event, text\",  -2.5 ,&HFF, 12abc,\"1830\"\r\n1E3");
    const QList<double> expected{1800, 0, -2.5, 255, 12, 1830, 1000};
    for (double e : expected) {
        bool ok = false;
        QCOMPARE(r.readNumber(&ok), e);
        QVERIFY(ok);
    }
    QVERIFY(r.atEnd());
}

// Unlike fields, lines come back raw, with quotes, commas and blanks untouched, and a blank line
// still counts as a line.
void ListFileTest::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("mixed line ends") << QByteArray("first, \"line\"\r\nsecond\rthird\nlast")
                                     << QStringList{"first, \"line\"", "second", "third", "last"};
    // The final CRLF ends the third line, "  ", without starting a fourth, empty one.
    QTest::newRow("blank lines kept") << QByteArray("a\r\n\r\n  \r\n") << QStringList{"a", "", "  "};
    QTest::newRow("end-of-file mark") << QByteArray("a\r\nb\x1A\r\nc") << QStringList{"a", "b"};
}

void ListFileTest::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    ListReader r;
    r.openBytes(bytes);
    QStringList got;
    for (int guard = 0; !r.atEnd() && guard < 100; ++guard)
        got << r.readLine();
    QCOMPARE(got, lines);

    // A line read after a field takes the rest of that line.
    r.openBytes("1,two, three\r\nnext");
    QCOMPARE(r.readField(), QStringLiteral("1"));
    QCOMPARE(r.readLine(), QStringLiteral("two, three"));
    QCOMPARE(r.readField(), QStringLiteral("next"));
}

// Each piece is 200 KiB of 'x'. Unquoted fields, quoted fields and lines are cut to
// MaxFieldLength, and the rest of an over-long piece is skipped, so the next read begins at
// "after" or "end".
void ListFileTest::longFieldIsCut()
{
    const QByteArray big(200 * 1024, 'x');
    ListReader r;
    r.openBytes(big + ",\"" + big + "\",after\r\n" + big + "\r\nend");
    QCOMPARE(r.readField().size(), ListReader::MaxFieldLength);
    QCOMPARE(r.readField().size(), ListReader::MaxFieldLength);
    QCOMPARE(r.readField(), QStringLiteral("after"));
    QCOMPARE(r.readLine().size(), ListReader::MaxFieldLength);
    QCOMPARE(r.readField(), QStringLiteral("end"));
    QVERIFY(r.atEnd());
}

void ListFileTest::writerBytes_data()
{
    // The writer quotes texts and leaves numbers bare; 0.5 is written as ".5", a double quote
    // inside a text becomes a single quote, a null QVariant gives nothing between the commas,
    // booleans become #TRUE# and #FALSE#, and a character outside the code page becomes '?'.
    QTest::addColumn<QVariantList>("fields");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new president")
        << QVariantList{QStringLiteral("JOHN DOE"), QStringLiteral("JAN. 5 1995   AGE - 55")}
        << QByteArray("\"JOHN DOE\",\"JAN. 5 1995   AGE - 55\"\r\n");
    QTest::newRow("two empty texts") << QVariantList{QString(), QString()} << QByteArray("\"\",\"\"\r\n");
    QTest::newRow("numbers bare") << QVariantList{1800, -2.5, 0.5, qlonglong(-7)}
                                  << QByteArray("1800,-2.5,.5,-7\r\n");
    QTest::newRow("quote inside text") << QVariantList{QStringLiteral("say \"hi\"")}
                                       << QByteArray("\"say 'hi'\"\r\n");
    QTest::newRow("empty and booleans") << QVariantList{QVariant(), true, false}
                                        << QByteArray(",#TRUE#,#FALSE#\r\n");
    QTest::newRow("code page") << QVariantList{QStringLiteral("Café €"), QStringLiteral("Ĉ")}
                               << QByteArray("\"Caf\xE9 \x80\",\"?\"\r\n");
    // A call with no fields still ends its line, so one bare CRLF is written.
    QTest::newRow("no fields") << QVariantList{} << QByteArray("\r\n");
    // fromLatin1 is given the length 5 so the NUL stays in the text; the NUL and the end-of-file
    // mark are dropped, because the reader would drop or stop at them.
    QTest::newRow("characters that cannot be read back left out")
        << QVariantList{QString::fromLatin1("a\0b\x1A" "c", 5)} << QByteArray("\"abc\"\r\n");
}

void ListFileTest::writerBytes()
{
    QFETCH(QVariantList, fields);
    QFETCH(QByteArray, bytes);
    // bytes() returns what has been written so far without any commit, so nothing named "Out.Fil"
    // reaches the disk.
    ListWriter w(QStringLiteral("Out.Fil"));
    w.writeFields(fields);
    QCOMPARE(w.bytes(), bytes);
}

// A round trip: commas, surrounding blanks and a CRLF survive inside quotes, where unquoted fields
// would have them trimmed or split; 42 reads back as a number and writeLine's text as one whole
// line.
void ListFileTest::writtenFieldsReadBack()
{
    ListWriter w(QStringLiteral("Out.Fil"));
    const QStringList texts{"plain", "with, comma", "  blanks  ", "", "two\r\nlines", "it's"};
    QVariantList fields;
    for (const QString &t : texts)
        fields << t;
    w.writeFields(fields);
    w.writeFields({42, QStringLiteral("last")});
    w.writeLine(QStringLiteral("free text, as is"));
    ListReader r;
    r.openBytes(w.bytes());
    for (const QString &t : texts)
        QCOMPARE(r.readField(), t);
    QCOMPARE(r.readNumber(), 42.0);
    QCOMPARE(r.readField(), QStringLiteral("last"));
    QCOMPARE(r.readLine(), QStringLiteral("free text, as is"));
    QVERIFY(r.atEnd());
}

void ListFileTest::commitAndOpenByAnyCase()
{
    ListWriter w(QStringLiteral("NameTxt.Fil"));
    w.writeFields({QStringLiteral("JOHN DOE"), QStringLiteral("DETAILS")});
    // commit puts the buffered bytes into a file in the program folder.
    QVERIFY(w.commit());
    QCOMPARE(contents(QStringLiteral("NameTxt.Fil")), QByteArray("\"JOHN DOE\",\"DETAILS\"\r\n"));

    ListReader r;
    // The file is opened under a different letter case than the one it was written with.
    QVERIFY(r.open(QStringLiteral("Nametxt.Fil")));
    QCOMPARE(r.readField(), QStringLiteral("JOHN DOE"));
    QCOMPARE(r.readField(), QStringLiteral("DETAILS"));
    QVERIFY(r.atEnd());

    // Writing under another spelling replaces the same file.
    ListWriter again(QStringLiteral("NAMETXT.FIL"));
    again.writeFields({QString(), QString()});
    QVERIFY(again.commit());
    // Listing hidden files too shows that no second file was made, and that the file keeps the
    // spelling it was first written with.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"NameTxt.Fil"});
    QCOMPARE(contents(QStringLiteral("NameTxt.Fil")), QByteArray("\"\",\"\"\r\n"));
}

void ListFileTest::commitFailureLeavesOldFile()
{
    ListWriter first(QStringLiteral("NameTxt.Fil"));
    first.writeFields({QStringLiteral("OLD"), QStringLiteral("KEEP")});
    QVERIFY(first.commit());
    const QByteArray before = contents(QStringLiteral("NameTxt.Fil"));
    // With read and execute but no write permission, nothing in the directory can be created or
    // replaced.
    QVERIFY(QFile::setPermissions(m_tmp->path(), QFile::ReadOwner | QFile::ExeOwner));
    // Root ignores permission bits, so the test goes on only once those powers are given up, and
    // is skipped otherwise.
    WithoutRootPowers noRoot;
    if (!noRoot.ok())
        QSKIP("cannot give up root's file powers here");
    ListWriter second(QStringLiteral("NameTxt.Fil"));
    second.writeFields({QStringLiteral("NEW"), QStringLiteral("LOST")});
    // The failed commit leaves the old file byte for byte, and a new name is not created at all.
    QVERIFY(!second.commit());
    QCOMPARE(contents(QStringLiteral("NameTxt.Fil")), before);
    ListWriter fresh(QStringLiteral("Fresh.Fil"));
    fresh.writeLine(QStringLiteral("x"));
    QVERIFY(!fresh.commit());
    QVERIFY(!QFile::exists(path(QStringLiteral("Fresh.Fil"))));
}

void ListFileTest::badNames()
{
    QFile outside(m_tmp->filePath(QStringLiteral("Outside.Fil")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.write("\"secret\"\r\n");
    outside.close();
    QDir().mkpath(m_tmp->filePath(QStringLiteral("prog")));
    // The program folder moves to a subfolder, so "../Outside.Fil" names a file in the folder
    // above it.
    files::ProgramFolder::setPath(m_tmp->filePath(QStringLiteral("prog")));

    ListReader r;
    // The reader refuses a name that leaves the program folder and is left at its end, as it is
    // for a missing file.
    QVERIFY(!r.open(QStringLiteral("../Outside.Fil")));
    QVERIFY(r.atEnd());
    QVERIFY(!r.open(QStringLiteral("Missing.Fil")));
    QVERIFY(r.atEnd());
    ListWriter w(QStringLiteral("../Outside.Fil"));
    w.writeLine(QStringLiteral("overwritten"));
    // The writer refuses the same name, and the outside file keeps its bytes.
    QVERIFY(!w.commit());
    QCOMPARE(contents(QStringLiteral("Outside.Fil")), QByteArray("\"secret\"\r\n"));
}

void ListFileTest::plainNumbersAsTheirPatterns()
{
    // Each shape the readers ask for, against the pattern it stands for: the same answer for
    // every text, blanks and line ends of every kind, other digits and signs included.
    struct Shape {
        files::NumberShape shape;
        const char *pattern;
    };
    // Fields not named in these designated initializers keep their defaults; each pattern is read
    // as the shape's meaning.
    const QList<Shape> shapes = {
        {{.sign = true, .minDigits = 1, .maxDigits = 11}, "^-?[0-9]{1,11}$"},
        {{.blanks = true, .minDigits = 4, .maxDigits = 4}, "^\\s*\\d{4}\\s*$"},
        {{.blanks = true, .minDigits = 1, .maxDigits = 2}, "^\\s*\\d{1,2}\\s*$"},
        {{.blanks = true, .sign = true, .minDigits = 1, .maxDigits = 4, .maxFraction = 4},
         "^\\s*-?[0-9]{1,4}([.,][0-9]{1,4})?\\s*$"},
    };
    // The texts probe the edges: 11 against 12 digits, a sign in every position, '.' and ','
    // fractions, trailing line ends, and spaces and digits outside ASCII.
    const QStringList texts = {
        "", "0", "7", "12", "123", "1999", "12345", "12345678901", "123456789012", "-", "-5", "--5", "+5",
        "- 5", "5-", " 12", "12 ", " \t1999\r\n", "1999\n", "1999\n\n", "12\r", "\n", " ", "1 2",
        "1.5", "1,25", "12.", ".5", "1.2345", "1.23456", "-12.5 ", "1.2.3", "1,2,", "0x1F", "1e3",
        QString(QChar(0x00A0)) + "12", "12" + QString(QChar(0x2003)), QString(QChar(0xFF11)) + "2",
        QString(QChar(0x0661)) + "999", "\v12\f", "12\n ", "\n12", "-2147483648", "16777215",
    };
    for (const Shape &s : shapes) {
        const QRegularExpression re(QString::fromLatin1(s.pattern));
        QVERIFY(re.isValid());
        // In these patterns '$' also matches before one final line feed, so the first shape, which
        // has no blanks, must accept "1999\n" but not "1999\n\n"; the failure message names the
        // pattern and the text.
        for (const QString &t : texts)
            QVERIFY2(files::isPlainNumber(t, s.shape) == re.match(t).hasMatch(),
                     qPrintable(QStringLiteral("%1 on \"%2\"").arg(QLatin1String(s.pattern), t)));
    }
}

void ListFileTest::storedColors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("color");
    // Accepted: 0 through 16777215, and -2147483648 through -2147483624, stored as int bit
    // patterns 0x80000000 through 0x80000018; everything else, hexadecimal, a leading blank and
    // the empty text included, is refused.
    QTest::newRow("black") << QStringLiteral("0") << true << 0;
    QTest::newRow("white") << QStringLiteral("16777215") << true << 0xFFFFFF;
    // As with the first pattern in plainNumbersAsTheirPatterns, one trailing line feed is allowed.
    QTest::newRow("a line feed after it") << QStringLiteral("255\n") << true << 255;
    QTest::newRow("past white") << QStringLiteral("16777216") << false << 0;
    QTest::newRow("the first system colour") << QStringLiteral("-2147483648") << true << int(0x80000000u);
    QTest::newRow("the last system colour") << QStringLiteral("-2147483624") << true << int(0x80000018u);
    QTest::newRow("past the system colours") << QStringLiteral("-2147483623") << false << 0;
    QTest::newRow("another negative") << QStringLiteral("-1") << false << 0;
    QTest::newRow("the system colour unsigned") << QStringLiteral("2147483648") << false << 0;
    QTest::newRow("hexadecimal") << QStringLiteral("&HFF") << false << 0;
    QTest::newRow("blank before") << QStringLiteral(" 12") << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
}

void ListFileTest::storedColors()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QFETCH(int, color);
    // read starts at 7 so the check below can tell that a refused text leaves the output
    // untouched.
    rt::ColorNum read = 7;
    QCOMPARE(files::parseStoredColor(text, &read), usable);
    QCOMPARE(read, usable ? rt::ColorNum(color) : rt::ColorNum(7));
}

QTEST_MAIN(ListFileTest)
#include "list_file_test.moc"
