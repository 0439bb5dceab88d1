// The shipped question files, read the way every window that reads them reads them: each fits
// the window's room for every section, holds questions in every section, and every question has
// a text and four different, non-empty answers between five asterisks. The quiz's icons are
// shipped too.
#include "activities/questions/question_file.h"
#include "platform/files/program_folder.h"
#include "tests/support/program_fixture.h"

#include <QImage>
#include <QSet>
#include <QtTest>

using namespace questions;

Q_DECLARE_METATYPE(questions::BankLayout)

class QuestionDataTest : public QObject {
    Q_OBJECT

private slots:
    void shippedFiles_data();
    void shippedFiles();
    void windowIcons();
};

void QuestionDataTest::shippedFiles_data()
{
    QTest::addColumn<BankLayout>("layout");
    QTest::addColumn<bool>("required");   // shipped now; the discussion scriptures come later
    QTest::addColumn<int>("leastPerSection");

    for (int book = 1; book <= 4; ++book)
        QTest::addRow("scripture quiz %s", qPrintable(scriptureBank(book).fileName)) << scriptureBank(book) << true << 25;
    for (int topic = 1; topic <= 4; ++topic) {
        QTest::addRow("gospel tic-tac-toe %s", qPrintable(gospelTicTacBank(topic).fileName))
            << gospelTicTacBank(topic) << true << 1;
        QTest::addRow("knowledge tic-tac-toe %s", qPrintable(knowledgeTicTacBank(topic).fileName))
            << knowledgeTicTacBank(topic) << true << 1;
    }
    QTest::addRow("discussion scriptures") << discussionBank() << false << 1;
}

void QuestionDataTest::shippedFiles()
{
    QFETCH(BankLayout, layout);
    QFETCH(bool, required);
    QFETCH(int, leastPerSection);

    ProgramFixture fx;
    if (!fx.copyFromBuild(layout.fileName)) {
        QVERIFY2(!required, qPrintable(layout.fileName + QStringLiteral(" is not shipped")));
        QSKIP("not shipped yet");
    }
    const QuestionFileContents c = readQuestionFile(layout);
    QVERIFY2(c.ok(), qPrintable(QStringLiteral("status %1 in section %2").arg(int(c.status)).arg(c.section)));
    QCOMPARE(c.sections.size(), layout.sectionCount());
    for (int s = 1; s <= layout.sectionCount(); ++s) {
        const QList<QuestionRecord> &section = c.sections[s - 1];
        QVERIFY2(section.size() >= leastPerSection && section.size() <= layout.capacity(s),
                 qPrintable(QStringLiteral("section %1 holds %2").arg(s).arg(section.size())));
        QSet<QString> questions;
        int selfGradable = 0;
        for (const QuestionRecord &r : section) {
            const QString where = QStringLiteral("section %1: %2").arg(s).arg(r.question);
            QVERIFY2(!r.question.isEmpty() && r.question != EndMarker, qPrintable(where));
            QVERIFY2(!questions.contains(r.question), qPrintable(where + QStringLiteral(" (twice)")));
            questions.insert(r.question);
            const QStringList parts = r.answers.split(QLatin1Char('*'));
            QVERIFY2(parts.size() == 6 && parts.first().isEmpty() && parts.last().isEmpty(), qPrintable(where));
            const QStringList answers = parts.mid(1, 4);
            QVERIFY2(QSet<QString>(answers.begin(), answers.end()).size() == 4, qPrintable(where));
            for (const QString &a : answers)
                QVERIFY2(!a.trimmed().isEmpty() && a == a.trimmed(), qPrintable(where));
            if (!r.question.startsWith(QLatin1Char('1')))
                ++selfGradable;
        }
        // Players who judge their own answers can be asked something at every level.
        QVERIFY2(selfGradable > 0, qPrintable(QStringLiteral("section %1").arg(s)));
    }
}

// The icons the scripture quiz shows by book are shipped and can be read.
void QuestionDataTest::windowIcons()
{
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.ico"), QStringLiteral("*.Ico")});
    // Found by the names the window asks for, whatever their letter case on disk.
    for (const char *name : {"44.ico", "Book01b.ico", "39.ico", "Book02.ico"}) {
        const QString file = files::ProgramFolder::resolve(QString::fromLatin1(name));
        QVERIFY2(!file.isEmpty(), name);
        const QImage icon(file);
        QVERIFY2(!icon.isNull() && icon.width() >= 16 && icon.height() >= 16, name);
    }
}

QTEST_MAIN(QuestionDataTest)
#include "question_data_test.moc"
