// The discussion scriptures the program ships: every discussion within its capacity and holding
// scriptures for every principle, every entry a passage with four references, the first the
// right one, and no passage the quiz would take for a display code, nor a passage or reference
// that outgrows its panel.
#include "activities/questions/discussion_scriptures.h"
#include "activities/questions/question_file.h"
#include "tests/support/program_fixture.h"

#include <QSet>
#include <QtTest>

using namespace questions;

class DiscussionDataTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFile();
};

void DiscussionDataTest::shippedFile()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("DiscTXT.Fil")));
    const QuestionFileContents contents = readQuestionFile(discussionBank());
    QCOMPARE(contents.status, ReadStatus::Ok);
    QCOMPARE(contents.sections.size(), DiscussionCount);
    for (int d = 1; d <= DiscussionCount; ++d) {
        const QList<QuestionRecord> &section = contents.sections.at(d - 1);
        const QString where = QStringLiteral("discussion %1").arg(d);
        QVERIFY2(section.size() >= principleStart(d, principleCount(d) - 1), qPrintable(where));
        QVERIFY2(section.size() <= discussionBank().capacity(d), qPrintable(where));
        QSet<QString> passages;
        for (int n = 1; n <= section.size(); ++n) {
            const QuestionRecord &r = section.at(n - 1);
            const QString at = where + QStringLiteral(" slot %1: ").arg(n) + r.question.left(40);
            QVERIFY2(r.isAskable(), qPrintable(at));
            // A first digit would be read as a display code and dropped or refused.
            QVERIFY2(!r.question.at(0).isDigit(), qPrintable(at));
            QVERIFY2(r.question.size() <= 230, qPrintable(at));
            QVERIFY2(!passages.contains(r.question), qPrintable(at));
            passages.insert(r.question);
            QCOMPARE(r.answers.count(QLatin1Char('*')), 5);
            const std::array<QString, 5> parts = splitAnswers(r.answers);
            QSet<QString> references;
            for (int i = 1; i <= 4; ++i) {
                QVERIFY2(!parts[i].trimmed().isEmpty(), qPrintable(at));
                // An answer box holds a reference of this length on one line on the smaller
                // display.
                QVERIFY2(parts[i].size() <= 24, qPrintable(at + QStringLiteral(" ") + parts[i]));
                references.insert(parts[i]);
            }
            QVERIFY2(references.size() == 4, qPrintable(at));
        }
    }
}

QTEST_GUILESS_MAIN(DiscussionDataTest)
#include "discussion_data_test.moc"
