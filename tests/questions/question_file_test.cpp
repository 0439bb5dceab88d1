// Reading question files: sections closed by END, the room each window has for a section, the
// first-slot check, field syntax, code page, and files that are missing or broken.
#include "activities/questions/question_file.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

using namespace questions;

namespace {

using records::rec;

// `count` questions tagged with the section number, optionally closed by END.
QByteArray section(int s, int count, bool withEnd = true)
{
    // Each question and its first answer carry the section and number; the END record that closes
    // the section has a full answers field, yet it is not counted as a question.
    QByteArray out;
    for (int n = 1; n <= count; ++n) {
        const QByteArray tag = records::tag(s, n);
        out += rec("Q" + tag, "*A" + tag + "*b*c*d*");
    }
    if (withEnd)
        out += rec("END", "*x*x*x*x*");
    return out;
}

// Every section but the last is closed by END: file({2, 3, 2, 2}) writes three END records, and
// the fourth section runs to the end of the bytes.
QByteArray file(const QList<int> &counts)
{
    QByteArray out;
    for (int s = 1; s <= counts.size(); ++s)
        out += section(s, counts[s - 1], s < counts.size());
    return out;
}

// Counts records per parsed section in order; a section the reader never reached is absent rather
// than 0, as the row where section 2 overflows shows with {2, 3}.
QList<int> countsOf(const QuestionFileContents &c)
{
    QList<int> counts;
    for (const auto &s : c.sections)
        counts << int(s.size());
    return counts;
}

// Room for four sections, in the form a window passes it to the reader.
const QList<int> Small{2, 3, 2, 2};

} // namespace

// QTest columns need a registered meta type, so ReadStatus can be a column of sections_data.
Q_DECLARE_METATYPE(questions::ReadStatus)

class QuestionFileTest : public QObject {
    Q_OBJECT

private slots:
    void sections_data();
    void sections();
    void fields_data();
    void fields();
    void layoutsOfTheWindows();
    void readsFromTheProgramFolder();
    void missingFile();
    void anyBytesEnd();
    void unchangedFileParsedOnce();
};

void QuestionFileTest::sections_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("capacities");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<int>("failedSection");
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("every section at its room") << file({2, 3, 2, 2}) << Small << ReadStatus::Ok << 0 << QList<int>{2, 3, 2, 2};
    // Section 2 holds four against room for three: reading stops there, section 2 keeps three, and
    // sections 3 and 4 are never produced.
    QTest::newRow("closed section one over") << file({2, 4, 2, 2}) << Small << ReadStatus::OverCapacity << 2
                                             << QList<int>{2, 3};
    // The last section has no END, so its overflow is found at the end of the bytes; every section
    // is listed, with the fourth cut to its room of 2.
    QTest::newRow("last section one over") << file({2, 3, 2, 3}) << Small << ReadStatus::OverCapacity << 4
                                           << QList<int>{2, 3, 2, 2};
    // With only two ENDs the bytes run out inside section 3, which is reported as MissingEnd, and
    // section 4 is listed empty.
    QTest::newRow("file ends before the third END")
        << (section(1, 2) + section(2, 3) + section(3, 2, false)) << Small << ReadStatus::MissingEnd << 3
        << QList<int>{2, 3, 2, 0};
    // An empty file fails in section 1, with all four sections present and empty.
    QTest::newRow("empty file") << QByteArray() << Small << ReadStatus::MissingEnd << 1 << QList<int>{0, 0, 0, 0};
    // After the third END, an END record is an ordinary question of section 4, giving it 2.
    QTest::newRow("END in the last section is a question")
        << (file({2, 3, 2, 1}) + rec("END", "*e*f*g*h*")) << Small << ReadStatus::Ok << 0 << QList<int>{2, 3, 2, 2};
    // Only the exact upper-case END closes a section; these three count as questions of section 1,
    // which has room for them.
    QTest::newRow("End, end and ENDS are questions")
        << (rec("End", "*a*b*c*d*") + rec("end", "*a*b*c*d*") + rec("ENDS", "*a*b*c*d*") + rec("END", "")
            + section(2, 1) + section(3, 1) + section(4, 1, false))
        << QList<int>{3, 3, 3, 3} << ReadStatus::Ok << 0 << QList<int>{3, 1, 1, 1};
    QTest::newRow("END with spaces is a question")
        << (rec(" END", "*a*b*c*d*") + rec("END", "") + section(2, 1) + section(3, 1) + section(4, 1, false))
        << Small << ReadStatus::Ok << 0 << QList<int>{1, 1, 1, 1};
    // A section with no question is reported, yet the reading goes on through sections 3 and 4.
    QTest::newRow("section without a question") << (section(1, 2) + section(2, 0) + section(3, 1) + section(4, 1, false))
                                                << Small << ReadStatus::EmptySection << 2 << QList<int>{2, 0, 1, 1};
    // A failed first-slot check still keeps the record, so each count is 1.
    QTest::newRow("empty question of section 1")
        << (rec("", "*a*b*c*d*") + rec("END", "") + section(2, 1) + section(3, 1) + section(4, 1, false)) << Small
        << ReadStatus::EmptyFirstSlot << 1 << QList<int>{1, 1, 1, 1};
    QTest::newRow("empty answers of section 3")
        << (section(1, 1) + section(2, 1) + rec("Q", "") + rec("END", "") + section(4, 1, false)) << Small
        << ReadStatus::EmptyFirstSlot << 3 << QList<int>{1, 1, 1, 1};
    QTest::newRow("empty question of section 4")
        << (section(1, 1) + section(2, 1) + section(3, 1) + rec("", "*a*b*c*d*")) << Small << ReadStatus::EmptyFirstSlot
        << 4 << QList<int>{1, 1, 1, 1};
    // The check looks at the answers only in sections 2 and 3, and only at first slots.
    QTest::newRow("empty question of section 2 passes")
        << (section(1, 1) + rec("", "*a*b*c*d*") + rec("END", "") + section(3, 1) + section(4, 1, false)) << Small
        << ReadStatus::Ok << 0 << QList<int>{1, 1, 1, 1};
    QTest::newRow("empty second question passes")
        << (section(1, 1) + section(2, 1) + section(3, 1) + section(4, 1, false) + rec("", "")) << Small
        << ReadStatus::Ok << 0 << QList<int>{1, 1, 1, 2};
    // Six capacities give six sections; the sixth one's empty question fails in section 6.
    QTest::newRow("six sections, fifth and sixth checked")
        << (section(1, 1) + section(2, 1) + section(3, 1) + section(4, 1) + section(5, 1) + rec("", "*a*b*c*d*"))
        << QList<int>{1, 1, 1, 1, 1, 1} << ReadStatus::EmptyFirstSlot << 6 << QList<int>{1, 1, 1, 1, 1, 1};
    // Without the fifth END, Q6.1 falls into section 5, which has room for 3; the bytes end there,
    // so section 5 holds 2 and section 6 none.
    QTest::newRow("six sections, END of the fifth missing")
        << (section(1, 1) + section(2, 1) + section(3, 1) + section(4, 1) + section(5, 1, false) + section(6, 1, false))
        << QList<int>{1, 1, 1, 1, 3, 1} << ReadStatus::MissingEnd << 5 << QList<int>{1, 1, 1, 1, 2, 0};
    // Empty lines and lines of blanks are not records, and a last line with no line end is still
    // read.
    QTest::newRow("blank lines and a file without its last line end")
        << ("\r\n" + section(1, 1) + "   \r\n\r\n" + section(2, 1) + section(3, 1) + "\"Q4\",\"*a*b*c*d*\"") << Small
        << ReadStatus::Ok << 0 << QList<int>{1, 1, 1, 1};
}

void QuestionFileTest::sections()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, capacities);
    QFETCH(ReadStatus, status);
    QFETCH(int, failedSection);
    QFETCH(QList<int>, counts);

    // The number of capacities sets how many sections the bytes are read into.
    const QuestionFileContents c = parseQuestionFile(bytes, capacities);
    QCOMPARE(c.status, status);
    QCOMPARE(c.section, failedSection);
    QCOMPARE(countsOf(c), counts);
    // Reading the same bytes again gives the same sections.
    const QuestionFileContents again = parseQuestionFile(bytes, capacities);
    QCOMPARE(countsOf(again), counts);
}

void QuestionFileTest::fields_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answers");

    QTest::newRow("quoted") << QByteArray("\"Who led Israel?\",\"*Moses*Aaron*Miriam*Joshua*\"") << "Who led Israel?"
                            << "*Moses*Aaron*Miriam*Joshua*";
    // A comma ends a field only outside quotes.
    QTest::newRow("commas inside quotes")
        << QByteArray("\"Faith, hope and what?\",\"*Charity*Patience, in all*Light*Truth*\"") << "Faith, hope and what?"
        << "*Charity*Patience, in all*Light*Truth*";
    // Blanks outside the quotes are dropped, and the quotes are not part of the field.
    QTest::newRow("blanks outside quotes") << QByteArray("  \"Q\" ,  \"*a*b*c*d*\"  ") << "Q" << "*a*b*c*d*";
    QTest::newRow("unquoted fields") << QByteArray("Who?,*a*b*c*d*") << "Who?" << "*a*b*c*d*";
    // The bytes are read as Windows-1252, so bytes above 0x7F become that code page's characters,
    // here curly quotes, an en dash and an accented e.
    QTest::newRow("cp1252 quotes and accents")
        << QByteArray("\"\x93" "Fiat lux\x94 \x96 Gen\xe8se?\",\"*1:3*2:4*3:1*4:1*\"")
        << QString::fromUtf8("\u201CFiat lux\u201D \u2013 Gen\u00E8se?") << "*1:3*2:4*3:1*4:1*";
    // The quote closes after "Q,", so the question keeps the comma; with no comma after the
    // closing quote, the answers field stays empty.
    QTest::newRow("unclosed quote takes the line")
        << QByteArray("\"Q,\"*a*b*c*d*") << "Q," << "";
    QTest::newRow("question only") << QByteArray("\"Q\"") << "Q" << "";
}

void QuestionFileTest::fields()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, question);
    QFETCH(QString, answers);

    // The line is the one question of a one-section bank; LF and CR line ends alike.
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        // One capacity gives one section that needs no END; the Next record shows that each kind
        // of line end splits the two records.
        const QuestionFileContents c = parseQuestionFile(line + end + rec("Next", "*a*b*c*d*"), {5});
        QCOMPARE(c.sections.size(), 1);
        QCOMPARE(c.sections[0].size(), 2);
        QCOMPARE(c.sections[0][0].question, question);
        QCOMPARE(c.sections[0][0].answers, answers);
        QCOMPARE(c.sections[0][1].question, QStringLiteral("Next"));
    }
}

void QuestionFileTest::layoutsOfTheWindows()
{
    // The files both the scripture quiz and the gospel tic-tac-toe read.
    for (int book = 1; book <= 3; ++book) {
        // Each of the first three books names the same file in the quiz as in the tic-tac-toe
        // topic with that number, and the quiz never has more room in a section, so a file that
        // fits the quiz also fits the game.
        const BankLayout &quiz = scriptureBank(book);
        const int topic = book; // the first three topics are the same books
        QCOMPARE(gospelTicTacBank(topic).fileName, quiz.fileName);
        for (int s = 1; s <= 4; ++s)
            QVERIFY(quiz.capacity(s) <= gospelTicTacBank(topic).capacity(s));
    }
    QCOMPARE(scriptureBank(3).capacities, (QList<int>{44, 65, 45, 49}));
    QCOMPARE(scriptureBank(4).fileName, QStringLiteral("DCTXT.Fil"));
    QCOMPARE(discussionBank().sectionCount(), 6);
    QCOMPARE(knowledgeTicTacBank(1).capacity(1), 60);
    QCOMPARE(knowledgeTicTacBank(3).fileName, QStringLiteral("HISTXT5.FIL"));
    // Book numbers outside 1 to 4 give a layout with no sections.
    QCOMPARE(scriptureBank(0).sectionCount(), 0);
    QCOMPARE(scriptureBank(5).sectionCount(), 0);
}

void QuestionFileTest::readsFromTheProgramFolder()
{
    ProgramFixture fx;
    // Any letter case on disk.
    fx.writeFile(QStringLiteral("ottxt.fil"), file({3, 3, 3, 3}));
    const QuestionFileContents c = readQuestionFile(scriptureBank(2));
    QCOMPARE(c.status, ReadStatus::Ok);
    QCOMPARE(countsOf(c), (QList<int>{3, 3, 3, 3}));
    QCOMPARE(c.sections[3][2].question, QStringLiteral("Q4.3"));

    // An empty first record fails the first-slot check.
    fx.writeFile(QStringLiteral("ottxt.fil"), rec("", "") + file({3, 3, 3, 3}));
    QCOMPARE(readQuestionFile(scriptureBank(2)).status, ReadStatus::EmptyFirstSlot);
}

void QuestionFileTest::missingFile()
{
    ProgramFixture fx;
    QCOMPARE(readQuestionFile(scriptureBank(1)).status, ReadStatus::Missing);
    // A layout whose name reaches outside the folder is never opened.
    fx.writeFile(QStringLiteral("inner.Fil"), file({1, 1, 1, 1}));
    QCOMPARE(readQuestionFile(BankLayout{QStringLiteral("../inner.Fil"), Small}).status, ReadStatus::Missing);
}

// Gives a file a modification time long past, as an installed file has.
bool setModified(const QString &path, time_t seconds)
{
    // times[0] sets the access time to now and times[1] sets the modification time to the given
    // seconds; flags 0 follows a symbolic link. Returns true when the call succeeds.
    const struct timespec times[2] = {{0, UTIME_NOW}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

void QuestionFileTest::unchangedFileParsedOnce()
{
    ProgramFixture fx;
    const QString path = fx.path(QStringLiteral("OTTXT.Fil"));
    fx.writeFile(QStringLiteral("OTTXT.Fil"), file({3, 3, 3, 3}));
    // A file with an old modification time can have its reading reused; a file written just now is
    // parsed at every open, as the end of this test checks.
    QVERIFY(setModified(path, 1700000000));
    int parsed = questionFilesParsed();
    // Three opens, one parse: the counter rises by one.
    for (int open = 0; open < 3; ++open) {
        const QuestionFileContents c = readQuestionFile(scriptureBank(2));
        QCOMPARE(countsOf(c), (QList<int>{3, 3, 3, 3}));
        QCOMPARE(c.sections[0][0].question, QStringLiteral("Q1.1"));
    }
    QCOMPARE(questionFilesParsed(), parsed + 1);

    // Another window's room for the same file is its own reading.
    QCOMPARE(countsOf(readQuestionFile(BankLayout{QStringLiteral("ottxt.fil"), {5, 5, 5, 5}})), (QList<int>{3, 3, 3, 3}));
    QCOMPARE(questionFilesParsed(), parsed + 2);

    // The same size with another time, another size with the same time, another file put in
    // its place: each is read again.
    QByteArray changed = file({3, 3, 3, 3});
    // R1.1 is as long as Q1.1, so the size stays the same and only the time differs.
    changed.replace("Q1.1", "R1.1");
    fx.writeFile(QStringLiteral("OTTXT.Fil"), changed);
    QVERIFY(setModified(path, 1700000100));
    QCOMPARE(readQuestionFile(scriptureBank(2)).sections[0][0].question, QStringLiteral("R1.1"));
    // Another size, with the time just set.
    fx.writeFile(QStringLiteral("OTTXT.Fil"), file({3, 3, 3, 2}));
    QVERIFY(setModified(path, 1700000100));
    QCOMPARE(countsOf(readQuestionFile(scriptureBank(2))), (QList<int>{3, 3, 3, 2}));
    // S1.1 keeps the size of the file in place, and its time is set to match before the rename, so
    // neither size nor time differs, yet the new file is read.
    QByteArray renamed = file({3, 3, 3, 2});
    renamed.replace("Q1.1", "S1.1");
    fx.writeFile(QStringLiteral("new.tmp"), renamed);
    QVERIFY(setModified(fx.path(QStringLiteral("new.tmp")), 1700000100));
    QVERIFY(::rename(QFile::encodeName(fx.path(QStringLiteral("new.tmp"))).constData(), QFile::encodeName(path).constData()) == 0);
    QCOMPARE(readQuestionFile(scriptureBank(2)).sections[0][0].question, QStringLiteral("S1.1"));
    // Once read, the file renamed into place is reused, with no new parse.
    parsed = questionFilesParsed();
    QCOMPARE(readQuestionFile(scriptureBank(2)).sections[0][0].question, QStringLiteral("S1.1"));
    QCOMPARE(questionFilesParsed(), parsed);

    // A file just written, or one that fails, is read at every open.
    fx.writeFile(QStringLiteral("OTTXT.Fil"), file({3, 3, 3, 3}));
    parsed = questionFilesParsed();
    readQuestionFile(scriptureBank(2));
    readQuestionFile(scriptureBank(2));
    QCOMPARE(questionFilesParsed(), parsed + 2);
    // Two sections against four make the read fail, and a failed read is parsed again at each open
    // even with an old time.
    fx.writeFile(QStringLiteral("OTTXT.Fil"), file({3, 3}));
    QVERIFY(setModified(path, 1700000000));
    parsed = questionFilesParsed();
    QVERIFY(!readQuestionFile(scriptureBank(2)).ok());
    QVERIFY(!readQuestionFile(scriptureBank(2)).ok());
    QVERIFY(questionFilesParsed() > parsed + 1);
    // Once the file is gone, the read reports Missing instead of reusing the earlier reading.
    QVERIFY(QFile::remove(path));
    QCOMPARE(readQuestionFile(scriptureBank(2)).status, ReadStatus::Missing);
}

void QuestionFileTest::anyBytesEnd()
{
    // A fixed seed repeats the same 400 inputs on every run.
    QRandomGenerator gen(12);
    // The length 15 is given so that the NUL byte and everything after it stay in the alphabet;
    // quotes, asterisks, commas, line ends, blanks and the letters of END are among its
    // characters.
    const QByteArray alphabet("\"*,\r\n END\x1A\x00\x93 aq", 15);
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes;
        const int n = int(gen.bounded(300));
        for (int i = 0; i < n; ++i)
            bytes += alphabet.at(int(gen.bounded(int(alphabet.size()))));
        // Whatever the bytes, the read returns no more sections than capacities, and no section
        // holds more than its room.
        const QuestionFileContents c = parseQuestionFile(bytes, Small);
        QVERIFY(c.sections.size() <= 4);
        for (int s = 0; s < c.sections.size(); ++s)
            QVERIFY(c.sections[s].size() <= Small[s]);
    }
}

QTEST_MAIN(QuestionFileTest)
#include "question_file_test.moc"
