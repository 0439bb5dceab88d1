// The shipped thoughts files: within the viewer's tables, every line short enough for the display
// area and every humorous thought with its rest of the story, whose lines fit the same width.
#include "activities/thoughts/thought_store.h"
#include "tests/support/program_fixture.h"

#include <QtTest>

using namespace thoughts;

class ThoughtsDataTest : public QObject {
    Q_OBJECT
private slots:
    void shippedFiles_data();
    void shippedFiles();
};

void ThoughtsDataTest::shippedFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("general") << int(Kind::General) << 200;
    QTest::newRow("humorous") << int(Kind::Humorous) << 90;
}

void ThoughtsDataTest::shippedFiles()
{
    QFETCH(int, kind);
    QFETCH(int, atLeast);
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(ThoughtStore::fileName(Kind(kind))));
    ThoughtStore store;
    QVERIFY(store.load(Kind(kind)));
    QVERIFY(store.count() >= atLeast);
    QVERIFY(store.count() <= (Kind(kind) == Kind::General ? ThoughtStore::MaxGeneral : ThoughtStore::MaxHumorous));
    // Nothing past the table is left in the file.
    const QByteArray raw = fx.readFile(ThoughtStore::fileName(Kind(kind)));
    QCOMPARE(raw.count("\r\n"), store.count());
    QSet<QString> seen;
    for (int i = 1; i <= store.count(); ++i) {
        const QString text = store.text(i);
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        const QStringList lines = text.split(QChar(13));
        // The display font is fitted to 27 letters; the humorous display has room for five lines.
        QVERIFY2(lines.size() <= (Kind(kind) == Kind::General ? 9 : 5), qPrintable(text));
        for (const QString &line : lines)
            QVERIFY2(!line.isEmpty() && line.size() <= 27, qPrintable(text));
        if (Kind(kind) == Kind::Humorous) {
            // The lower panel is as wide as the display area, its font no larger, and it breaks
            // lines only where the file does: the same 27 letters, and room for three lines.
            const QStringList rest = store.rest(i).split(QChar(13));
            QVERIFY2(!store.rest(i).isEmpty() && rest.size() <= 3, qPrintable(text));
            for (const QString &line : rest)
                QVERIFY2(!line.isEmpty() && line.size() <= 27, qPrintable(store.rest(i)));
        }
    }
}

QTEST_MAIN(ThoughtsDataTest)
#include "thoughts_data_test.moc"
