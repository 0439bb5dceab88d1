// The question bank: draws without repeats and the start of a new cycle, reading the file again
// in the middle of a cycle, empty records, sections that can never give a question, and the
// dealing of a question's answers into the boxes with its display code.
#include "activities/questions/question_bank.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QSet>
#include <QtTest>

using namespace questions;

namespace {

using records::rec;
using records::slotR;

// A four-section file of `counts` questions "Q<section>.<n>".
QByteArray file(const QList<int> &counts)
{
    // Each record's first answer carries the same tag as its question, "A" plus the tag, so a test
    // can tell from the answers alone which record it holds; the other three answers are the same
    // in every record.
    return records::sectioned(counts, [](int s, int n) {
        const QByteArray tag = records::tag(s, n);
        return rec("Q" + tag, "*A" + tag + "*b*c*d*");
    });
}
// The r that draws box b (0 = A).
float boxR(int b) { return (float(b) + 0.5f) / 4.0f; }

// Room for five questions in each of four sections; every file written below fits it except the
// one whose section 4 holds six questions.
const BankLayout Layout{QStringLiteral("BMTXT.Fil"), {5, 5, 5, 5}};

} // namespace

// Tests that read a file build their own ProgramFixture, write the bank's file into it and script
// the fixture's random numbers, so their draws are fixed in advance.
class QuestionBankTest : public QObject {
    Q_OBJECT

private slots:
    void cycleThenNoticeThenAgain();
    void oneQuestionSection();
    void stuckGeneratorStillEnds();
    void rereadKeepsTheCycle();
    void emptyRecordIsSkippedAndStaysUsed();
    void sectionWithNothingToAskGivesUp();
    void failedReloadKeepsTheQuestions();
    void splitAnswers_data();
    void splitAnswers();
    void dealing_data();
    void dealing();
    void displayCodes_data();
    void displayCodes();
};

void QuestionBankTest::cycleThenNoticeThenAgain()
{
    ProgramFixture fx;
    fx.writeFile(Layout.fileName, file({2, 4, 1, 1}));
    QuestionBank bank(Layout);
    QCOMPARE(bank.load(), ReadStatus::Ok);
    // Six draws for four picks: slots 3, 3, 1, 4, 4, 2 give questions 3, 1, 4 and 2, because the
    // second 3 and the second 4 land on questions already used in this cycle and are drawn again.
    fx.services.random.script = {slotR(3, 4), slotR(3, 4), slotR(1, 4), slotR(4, 4), slotR(4, 4), slotR(2, 4)};
    int notices = 0;
    QSet<QString> seen;
    for (int i = 0; i < 4; ++i) {
        // The callback is the notice a new cycle raises; counting its calls shows when a cycle
        // restarts.
        const QuestionBank::Pick pick = bank.pick(2, fx.services.random, [&] { ++notices; });
        QVERIFY(pick.ok);
        seen.insert(pick.record.question);
        QCOMPARE(bank.usedCount(2), i + 1);
    }
    QCOMPARE(seen.size(), 4);
    QCOMPARE(notices, 0);
    // The fifth pick starts a new cycle, which may begin with the question that ended the last.
    fx.services.random.script = {slotR(2, 4)};
    // All four questions of section 2 are now marked, so this pick raises the notice, drops the
    // old marks and then draws slot 2 in a fresh cycle.
    const QuestionBank::Pick fifth = bank.pick(2, fx.services.random, [&] { ++notices; });
    QCOMPARE(notices, 1);
    QCOMPARE(fifth.record.question, QStringLiteral("Q2.2"));
    QCOMPARE(bank.usedCount(2), 1);
    QVERIFY(bank.isUsed(2, 2));
    QVERIFY(!bank.isUsed(2, 1));
    // Other sections keep their own cycles.
    QCOMPARE(bank.usedCount(1), 0);
}

void QuestionBankTest::oneQuestionSection()
{
    ProgramFixture fx;
    // Section 3 holds a single question, so no script is needed: any draw can only give slot 1.
    fx.writeFile(Layout.fileName, file({2, 2, 1, 2}));
    QuestionBank bank(Layout);
    bank.load();
    int notices = 0;
    // Notices equal i: the first pick raises none, and each later pick finds the one-question
    // cycle spent and raises one before asking Q3.1 again.
    for (int i = 0; i < 3; ++i) {
        const QuestionBank::Pick pick = bank.pick(3, fx.services.random, [&] { ++notices; });
        QCOMPARE(pick.record.question, QStringLiteral("Q3.1"));
        QCOMPARE(notices, i);
    }
}

void QuestionBankTest::stuckGeneratorStillEnds()
{
    ProgramFixture fx;
    fx.writeFile(Layout.fileName, file({5, 1, 1, 1}));
    QuestionBank bank(Layout);
    bank.load();
    // A generator that always gives the same number still shows every question once per cycle.
    fx.services.random.fallback = 0.0f;
    QSet<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.insert(bank.pick(1, fx.services.random, [] { QFAIL("no notice within the cycle"); }).slot);
    QCOMPARE(drawn, (QSet<int>{1, 2, 3, 4, 5}));
    // After five picks the cycle is spent; a value just under 1 selects the last of five slots, so
    // the new cycle opens with slot 5. A null callback is passed as the notice.
    fx.services.random.fallback = 0.9999999f;
    QCOMPARE(bank.pick(1, fx.services.random, nullptr).slot, 5);
}

void QuestionBankTest::rereadKeepsTheCycle()
{
    ProgramFixture fx;
    fx.writeFile(Layout.fileName, file({3, 1, 1, 1}));
    QuestionBank bank(Layout);
    bank.load();
    // Slots 2 and 3 are used before the same file is loaded again.
    fx.services.random.script = {slotR(2, 3), slotR(3, 3)};
    bank.pick(1, fx.services.random, nullptr);
    bank.pick(1, fx.services.random, nullptr);
    // The second load of the same file keeps the used marks and the count of 2.
    QCOMPARE(bank.load(), ReadStatus::Ok);
    QCOMPARE(bank.usedCount(1), 2);
    QVERIFY(bank.isUsed(1, 2) && bank.isUsed(1, 3) && !bank.isUsed(1, 1));
    // The cycle goes on with the one question left, without a notice.
    fx.services.random.script = {slotR(3, 3), slotR(2, 3), slotR(1, 3)};
    int notices = 0;
    QCOMPARE(bank.pick(1, fx.services.random, [&] { ++notices; }).record.question, QStringLiteral("Q1.1"));
    QCOMPARE(notices, 0);
    // The load handler's step sets the counts back but leaves the marks.
    bank.resetUsedCounts();
    QCOMPARE(bank.usedCount(1), 0);
    QVERIFY(bank.isUsed(1, 1));
    // clear() drops the questions and the marks together.
    bank.clear();
    QCOMPARE(bank.questionCount(1), 0);
    QVERIFY(!bank.isUsed(1, 1));
}

void QuestionBankTest::emptyRecordIsSkippedAndStaysUsed()
{
    ProgramFixture fx;
    // Section 1 holds Q1.1, then Q1.2 with an empty answers field, then Q1.3; file({1, 1, 1})
    // supplies sections 2 to 4 after the END.
    fx.writeFile(Layout.fileName, rec("Q1.1", "*a*b*c*d*") + rec("Q1.2", "") + rec("Q1.3", "*a*b*c*d*") + rec("END", "")
                                      + file({1, 1, 1}));
    QuestionBank bank(Layout);
    QCOMPARE(bank.load(), ReadStatus::Ok);
    // Slot 2 hits the empty record: it is skipped but stays marked, which is why the count is 2
    // after one pick, and slot 3 is given instead.
    fx.services.random.script = {slotR(2, 3), slotR(3, 3)};
    const QuestionBank::Pick pick = bank.pick(1, fx.services.random, nullptr);
    QVERIFY(pick.ok);
    QCOMPARE(pick.record.question, QStringLiteral("Q1.3"));
    QVERIFY(bank.isUsed(1, 2));
    QCOMPARE(bank.usedCount(1), 2);

    // The empty record sends the bank back to its file: a file mended meanwhile is taken up.
    fx.writeFile(Layout.fileName, file({3, 1, 1, 1}));
    bank.clear();
    // The bank loads a file whose Q1.2 is empty; afterwards the file on disk is replaced by one
    // where Q1.2 has answers.
    fx.writeFile(Layout.fileName, rec("Q1.1", "*a*b*c*d*") + rec("Q1.2", "") + rec("END", "") + file({1, 1, 1}));
    QCOMPARE(bank.load(), ReadStatus::Ok);
    fx.writeFile(Layout.fileName, file({2, 1, 1, 1}));
    // Slot 2 hits the empty record and sends the bank to the mended file; the second slot 2 is
    // then a used question and is drawn again; slot 1 gives Q1.1.
    fx.services.random.script = {slotR(2, 2), slotR(2, 2), slotR(1, 2)};
    QCOMPARE(bank.pick(1, fx.services.random, nullptr).record.question, QStringLiteral("Q1.1"));
    // The record now holds the answers read from the mended file.
    QCOMPARE(bank.record(1, 2).answers, QStringLiteral("*A1.2*b*c*d*"));
    QVERIFY(bank.isUsed(1, 2));
}

void QuestionBankTest::sectionWithNothingToAskGivesUp()
{
    ProgramFixture fx;
    // Section 2 holds only records with an empty field (its first slot passes the check).
    fx.writeFile(Layout.fileName, file({1}) + rec("END", "") + rec("", "*a*b*c*d*") + rec("Q", "") + rec("END", "")
                                      + file({1, 1}));
    QuestionBank bank(Layout);
    QCOMPARE(bank.load(), ReadStatus::Ok);
    int notices = 0;
    // The pick fails without raising a notice.
    const QuestionBank::Pick pick = bank.pick(2, fx.services.random, [&] { ++notices; });
    QVERIFY(!pick.ok);
    QCOMPARE(notices, 0);
    // Section numbers outside 1 to 4 fail too.
    QVERIFY(!bank.pick(0, fx.services.random, nullptr).ok);
    QVERIFY(!bank.pick(5, fx.services.random, nullptr).ok);
}

void QuestionBankTest::failedReloadKeepsTheQuestions()
{
    ProgramFixture fx;
    fx.writeFile(Layout.fileName, file({2, 2, 2, 2}));
    QuestionBank bank(Layout);
    bank.load();
    // A failed load keeps the questions of the last good one: Missing after the file is removed,
    // OverCapacity when section 4 holds six against room for five.
    QFile::remove(fx.path(Layout.fileName));
    QCOMPARE(bank.load(), ReadStatus::Missing);
    QCOMPARE(bank.questionCount(4), 2);
    fx.writeFile(Layout.fileName, file({2, 2, 2, 6}));
    QCOMPARE(bank.load(), ReadStatus::OverCapacity);
    QCOMPARE(bank.record(4, 2).question, QStringLiteral("Q4.2"));
}

void QuestionBankTest::splitAnswers_data()
{
    // Each row gives an answers field and the four answers expected from it; the split also
    // returns the whole field in front of them.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("answers");

    QTest::newRow("five asterisks") << "*Nephi*Lehi*Sam*Laman*" << QStringList{"Nephi", "Lehi", "Sam", "Laman"};
    QTest::newRow("text outside the asterisks") << "x*Nephi*Lehi*Sam*Laman*yz" << QStringList{"Nephi", "Lehi", "Sam", "Laman"};
    // Missing answers come back empty: the fourth here, and in the next row, where d has no
    // closing asterisk.
    QTest::newRow("three answers") << "*a*b*c*" << QStringList{"a", "b", "c", ""};
    QTest::newRow("no last asterisk") << "*a*b*c*d" << QStringList{"a", "b", "c", ""};
    QTest::newRow("longer answers") << "*Dead Sea*Sea of Galilee*Red Sea*Salt Sea*"
                                    << QStringList{"Dead Sea", "Sea of Galilee", "Red Sea", "Salt Sea"};
    QTest::newRow("nothing") << "" << QStringList{"", "", "", ""};
    QTest::newRow("no asterisk") << "abc" << QStringList{"", "", "", ""};
    // An empty answer (the files never hold one): the search for an answer's end starts one past
    // its first character, so the next answer's asterisk is taken into it.
    QTest::newRow("an empty answer") << "*a**c*d*" << QStringList{"a", "*c", "c", "d"};
}

void QuestionBankTest::splitAnswers()
{
    QFETCH(QString, field);
    QFETCH(QStringList, answers);
    // parts[0] is the whole field unchanged, parts[1] to parts[4] the answers in order.
    const auto parts = questions::splitAnswers(field);
    QCOMPARE(parts[0], field);
    QCOMPARE((QStringList{parts[1], parts[2], parts[3], parts[4]}), answers);
}

void QuestionBankTest::dealing_data()
{
    // The script holds the box draws in answer order, w first; boxR(b) is the middle of box b's
    // quarter of 0 to 1, so boxR(2) is 0.625.
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("correctBox");

    QTest::newRow("in order") << QList<float>{boxR(0), boxR(1), boxR(2), boxR(3)} << QStringList{"w", "x", "y", "z"} << 0;
    QTest::newRow("reversed") << QList<float>{boxR(3), boxR(2), boxR(1), boxR(0)} << QStringList{"z", "y", "x", "w"} << 3;
    // Draws that land on a taken box are drawn again.
    QTest::newRow("redraws") << QList<float>{boxR(2), boxR(2), boxR(0), boxR(0), boxR(2), boxR(3), boxR(1)}
                             << QStringList{"x", "z", "w", "y"} << 2;
    // A generator stuck on one box still deals every answer.
    QTest::newRow("stuck") << QList<float>{} << QStringList{"w", "x", "y", "z"} << 0;
}

void QuestionBankTest::dealing()
{
    QFETCH(QList<float>, script);
    QFETCH(QStringList, boxes);
    QFETCH(int, correctBox);
    fake::Services services;
    services.random.script = script;
    // false asks for multiple choice; in every row the correct answer is w, the field's first,
    // whatever box it is dealt to.
    const PreparedQuestion q = prepareAnswerChoices(QStringLiteral("Q"), QStringLiteral("*w*x*y*z*"), false, services.random);
    QCOMPARE((QStringList{q.choices[0], q.choices[1], q.choices[2], q.choices[3]}), boxes);
    QCOMPARE(q.correctBox, correctBox);
    QCOMPARE(q.correctAnswer, QStringLiteral("w"));
    QCOMPARE(q.choices[q.correctBox], q.correctAnswer);
}

void QuestionBankTest::displayCodes_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("selfGraded");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("code");

    // Character 13, a carriage return, separates the question from the answers added after it.
    const QString cr(QChar(13));
    QTest::newRow("mc plain") << "Who?" << false << "Who?" << 0;
    // For multiple choice a leading 1, 2 or 4 is dropped from the text and the code stays 0, while
    // a leading 0 is kept.
    QTest::newRow("mc 2 dropped") << "2Which of these?" << false << "Which of these?" << 0;
    QTest::newRow("mc 4 dropped") << "4Which?" << false << "Which?" << 0;
    QTest::newRow("mc 1 dropped") << "1Which?" << false << "Which?" << 0;
    QTest::newRow("mc 0 kept") << "0 is kept" << false << "0 is kept" << 0;
    // A self-graded question starting with 1 keeps its text and gets RefusedCode.
    QTest::newRow("self 1 refused") << "1Which?" << true << "1Which?" << RefusedCode;
    // A leading 2 or 4 lists the four boxes after the carriage return, joined by a comma and a
    // space; a leading 3 adds only box A's answer.
    QTest::newRow("self 2 lists choices") << "2Which?" << true << "Which?" + cr + "w, x, y, z" << 0;
    QTest::newRow("self 4 lists choices") << "4Which?" << true << "Which?" + cr + "w, x, y, z" << 0;
    QTest::newRow("self 3 shows box A") << "3True?" << true << "True?" + cr + "w" << 0;
    QTest::newRow("self 7 unchanged") << "7 loaves" << true << "7 loaves" << 0;
    QTest::newRow("self plain") << "Who?" << true << "Who?" << 0;
    QTest::newRow("empty") << "" << true << "" << 0;
}

void QuestionBankTest::displayCodes()
{
    QFETCH(QString, question);
    QFETCH(bool, selfGraded);
    QFETCH(QString, shown);
    QFETCH(int, code);
    fake::Services services;
    // Dealing in order puts w in box A, so texts that list or show boxes read w, x, y, z.
    services.random.script = {boxR(0), boxR(1), boxR(2), boxR(3)};
    const PreparedQuestion q = prepareAnswerChoices(question, QStringLiteral("*w*x*y*z*"), selfGraded, services.random);
    QCOMPARE(q.questionText, shown);
    QCOMPARE(q.questionCode, code);
}

QTEST_MAIN(QuestionBankTest)
#include "question_bank_test.moc"
