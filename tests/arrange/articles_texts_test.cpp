// The stored articles, their word counts and boxes, the deal of the groups into boxes and the
// three orders in which articles are chosen.
#include "activities/arrange/articles_texts.h"
#include "tests/support/fakes.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

using namespace articles;

class ArticlesTextsTest : public QObject {
    Q_OBJECT
private slots:
    void storedArticles_data();
    void storedArticles();
    void grouping_data();
    void grouping();
    void shuffleLeavesNoGroupAtHome_data();
    void shuffleLeavesNoGroupAtHome();
    void shufflePinned_data();
    void shufflePinned();
    void shuffleWithStuckGenerator();
    void inOrder();
    void select();
    void randomOrder();
    void randomOrderReselectedAndLeft();
};

void ArticlesTextsTest::storedArticles_data()
{
    QTest::addColumn<int>("article");
    QTest::addColumn<int>("words");
    QTest::addColumn<QList<int>>("boxes"); // at 1, 2, 3 and 4 words a box
    // Boxes at w words each are the word count divided by w, rounded up: 42 at 4 is 10.5, giving
    // 11.
    const int words[13] = {18, 16, 23, 42, 35, 21, 17, 30, 32, 48, 32, 18, 66};
    const QList<QList<int>> boxes = {{18, 9, 6, 5},    {16, 8, 6, 4},    {23, 12, 8, 6},  {42, 21, 14, 11},
                                     {35, 18, 12, 9},  {21, 11, 7, 6},   {17, 9, 6, 5},   {30, 15, 10, 8},
                                     {32, 16, 11, 8},  {48, 24, 16, 12}, {32, 16, 11, 8}, {18, 9, 6, 5},
                                     {66, 33, 22, 17}};
    // One row per stored article, 1 to 13.
    for (int a = 1; a <= 13; ++a)
        QTest::newRow(qPrintable(QStringLiteral("article %1").arg(a))) << a << words[a - 1] << boxes[a - 1];
}

void ArticlesTextsTest::storedArticles()
{
    QFETCH(int, article);
    QFETCH(int, words);
    QFETCH(QList<int>, boxes);
    const QString text = ArticleText(article);
    // The stored form: "*" first and last, no blank, no empty word, only the marks the
    // keyboard has.
    QVERIFY(text.startsWith(QLatin1Char('*')) && text.endsWith(QLatin1Char('*')));
    QVERIFY(!text.contains(QLatin1Char(' ')));
    QVERIFY(!text.contains(QStringLiteral("**")));
    // The pattern admits letters, the marks , ; . : ' - ( ) and the "*" separator, and nothing
    // else.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z,;.:'\\-()*]+$")).match(text).hasMatch());
    // The count the round relies on is the text's own.
    const QStringList all = text.mid(1, text.size() - 2).split(QLatin1Char('*'));
    QCOMPARE(int(all.size()), words);
    // ArticleWordCount returns the count as text, which the round converts with toInt().
    QCOMPARE(ArticleWordCount(article), QString::number(words));
    QCOMPARE(splitArticle(text, ArticleWordCount(article).toInt()), all);
    for (int w = 1; w <= 4; ++w)
        QCOMPARE(int(groupWords(all, w).size()), boxes[w - 1]);
}

void ArticlesTextsTest::grouping_data()
{
    QTest::addColumn<int>("article");
    QTest::addColumn<int>("wordsPerBox");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("last");
    // 16 words at 3 leave one word for the sixth box, padded with one blank per missing word,
    // which makes two blanks.
    QTest::newRow("16 words at 3: two blanks after the last word") << 2 << 3 << 6 << "transgression.  ";
    // 16 words divide evenly at 4, so no group made only of blanks is added.
    QTest::newRow("16 words at 4: the group of blanks is dropped") << 2 << 4 << 4 << "not for Adam's transgression.";
    QTest::newRow("18 words at 4: two words and two blanks") << 1 << 4 << 5 << "Holy Ghost.  ";
    // 17 words at 2 leave one word and one blank in the ninth box.
    QTest::newRow("17 words at 2: one word and one blank") << 7 << 2 << 9 << "forth. ";
    QTest::newRow("18 words at 3: no short group") << 12 << 3 << 6 << "sustaining the law.";
    QTest::newRow("66 words at 1") << 13 << 1 << 66 << "things.";
}

void ArticlesTextsTest::grouping()
{
    QFETCH(int, article);
    QFETCH(int, wordsPerBox);
    QFETCH(int, boxes);
    QFETCH(QString, last);
    const QStringList words = splitArticle(ArticleText(article), ArticleWordCount(article).toInt());
    const QStringList groups = groupWords(words, wordsPerBox);
    QCOMPARE(int(groups.size()), boxes);
    QCOMPARE(groups.last(), last);
    // The first group is the first words joined by single blanks; at one word a box it is just the
    // word.
    if (wordsPerBox > 1)
        QCOMPARE(groups.first(), QStringList(words.mid(0, wordsPerBox)).join(QLatin1Char(' ')));
    // The groups read back as the article.
    QCOMPARE(groups.join(QLatin1Char(' ')).simplified(), words.join(QLatin1Char(' ')));
}

void ArticlesTextsTest::shuffleLeavesNoGroupAtHome_data()
{
    QTest::addColumn<int>("wordsPerBox");
    for (int w = 1; w <= 4; ++w)
        QTest::newRow(qPrintable(QStringLiteral("%1 a box").arg(w))) << w;
}

// Over many seeds, every article and grouping: a permutation of the groups in which, after the
// displacement, no box shows its own text.
void ArticlesTextsTest::shuffleLeavesNoGroupAtHome()
{
    QFETCH(int, wordsPerBox);
    fake::Random random;
    // 200 seeds across every article; each shuffle gets a fresh script of 4000 draws.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator gen(seed);
        for (int a = 1; a <= ArticleCount; ++a) {
            const QStringList groups =
                groupWords(splitArticle(ArticleText(a), ArticleWordCount(a).toInt()), wordsPerBox);
            random.script.clear();
            for (int i = 0; i < 4000; ++i)
                random.script << float(gen.generateDouble());
            QStringList shown = shuffleGroups(groups, random);
            QStringList a1 = shown, a2 = groups;
            a1.sort();
            a2.sort();
            // The sorted copies are equal, so the shuffle is a permutation of the groups.
            QCOMPARE(a1, a2);
            displaceCorrectWords(shown, groups);
            for (int i = 0; i < groups.size(); ++i) {
                // After displacement, no slot may hold the group that belongs there.
                if (shown.at(i) == groups.at(i))
                    QFAIL(qPrintable(QStringLiteral("seed %1 article %2 box %3 shows its own \"%4\"")
                                         .arg(seed).arg(a).arg(i).arg(groups.at(i))));
            }
        }
    }
}

void ArticlesTextsTest::shufflePinned_data()
{
    QTest::addColumn<QList<float>>("script");
    QTest::addColumn<QList<int>>("dealt");   // group in each slot after the shuffle
    QTest::addColumn<QList<int>>("shown");   // after the displacement
    // Slots drawn in order 0 (r = 0.8 gives 4, standing for 0), 1, 2, 3: every group at home.
    QTest::newRow("every group drawn home") << QList<float>{0.8f, 0.1f, 0.3f, 0.6f} << QList<int>{0, 1, 2, 3}
                                            << QList<int>{3, 2, 1, 0};
    // Slot 0 drawn twice: the second draw is taken again.
    QTest::newRow("a taken slot drawn again") << QList<float>{0.8f, 0.9f, 0.5f, 0.1f, 0.3f}
                                              << QList<int>{0, 2, 3, 1} << QList<int>{2, 0, 3, 1};
}

void ArticlesTextsTest::shufflePinned()
{
    QFETCH(QList<float>, script);
    QFETCH(QList<int>, dealt);
    QFETCH(QList<int>, shown);
    // Article 2 has 16 words, which at four a box give the four groups the scripts are written
    // for.
    const QStringList groups = groupWords(splitArticle(ArticleText(2), 16), 4);
    QCOMPARE(int(groups.size()), 4);
    fake::Random random;
    random.script = script;
    QStringList boxes = shuffleGroups(groups, random);
    // Every scripted value is drawn, and no more.
    QCOMPARE(random.draws, int(script.size()));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(boxes.at(i), groups.at(dealt.at(i)));
    displaceCorrectWords(boxes, groups);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(boxes.at(i), groups.at(shown.at(i)));
}

// A generator that always gives the same number cannot hold the deal up.
void ArticlesTextsTest::shuffleWithStuckGenerator()
{
    fake::Random random;
    // A fallback of 0.0 makes every draw the same value.
    random.fallback = 0.0f;
    const QStringList groups = groupWords(splitArticle(ArticleText(13), 66), 1);
    QStringList shown = shuffleGroups(groups, random);
    QStringList a1 = shown, a2 = groups;
    a1.sort();
    a2.sort();
    QCOMPARE(a1, a2);
    // The draw count stays under 66 × 1002, so redrawing taken slots for 66 groups is bounded.
    QVERIFY(random.draws < 66 * 1002);
}

void ArticlesTextsTest::inOrder()
{
    fake::Random random;
    ArticleChooser c;
    c.SelectDisplayOption(ArticleChooser::InOrder, random);
    for (int round = 1; round <= 14; ++round)
        QCOMPARE(c.nextArticle(random), round == 14 ? 1 : round);
    QCOMPARE(random.draws, 0);
}

void ArticlesTextsTest::select()
{
    fake::Random random;
    ArticleChooser c;
    c.SelectDisplayOption(ArticleChooser::Select, random);
    QCOMPARE(c.ArticleNumber(), 1);
    // Decrease from 1 wraps to 13, and increase from 13 wraps back to 1.
    c.decrease();
    QCOMPARE(c.ArticleNumber(), 13);
    c.increase();
    QCOMPARE(c.ArticleNumber(), 1);
    c.increase();
    QCOMPARE(c.nextArticle(random), 2);
    QCOMPARE(c.nextArticle(random), 2); // Next plays the selected article again
    // Eleven increases from 2 reach 13 without a wrap.
    for (int i = 0; i < 11; ++i)
        c.increase();
    QCOMPARE(c.ArticleNumber(), 13);
    QCOMPARE(c.nextArticle(random), 13);
}

// Thirteen different articles, then the quiet notice and a fresh cycle.
void ArticlesTextsTest::randomOrder()
{
    fake::Random random;
    ArticleChooser c;
    c.SelectDisplayOption(ArticleChooser::InRandomOrder, random);
    // Choosing random order reseeds once.
    QCOMPARE(random.reseeds, 1);
    QSet<int> seen;
    QRandomGenerator gen(7);
    for (int round = 0; round < 13; ++round) {
        // Each round's values are added to the script before its draw.
        for (int i = 0; i < 50; ++i)
            random.script << float(gen.generateDouble());
        bool notice = true;
        const int n = c.nextArticle(random, &notice);
        // No notice is given during the first thirteen articles.
        QVERIFY(!notice);
        QVERIFY(n >= 1 && n <= 13);
        QVERIFY(!seen.contains(n));
        seen.insert(n);
    }
    QCOMPARE(c.ArticlesUsedCount(), 13);
    random.script = {0.0f};
    bool notice = false;
    // With every article used, the next call starts a fresh cycle: the notice flag is set, 0.0
    // gives article 1, and only that article counts as used.
    QCOMPARE(c.nextArticle(random, &notice), 1);
    QVERIFY(notice);
    QCOMPARE(c.ArticlesUsedCount(), 1);
}

void ArticlesTextsTest::randomOrderReselectedAndLeft()
{
    fake::Random random;
    ArticleChooser c;
    c.SelectDisplayOption(ArticleChooser::InRandomOrder, random);
    random.script = {0.5f};
    // 0.5 gives article 7, which fits int(0.5 × 13) + 1.
    QCOMPARE(c.nextArticle(random), 7);
    // Choosing random order again clears the flags at once, without a notice.
    c.SelectDisplayOption(ArticleChooser::InRandomOrder, random);
    QCOMPARE(c.ArticlesUsedCount(), 0);
    QVERIFY(!c.ArticleUsed(7));
    random.script = {0.5f};
    QCOMPARE(c.nextArticle(random), 7);
    // Select keeps the last random article; In Order starts again at 1.
    c.SelectDisplayOption(ArticleChooser::Select, random);
    QCOMPARE(c.nextArticle(random), 7);
    c.SelectDisplayOption(ArticleChooser::InOrder, random);
    QCOMPARE(c.nextArticle(random), 1);
}

QTEST_GUILESS_MAIN(ArticlesTextsTest)
#include "articles_texts_test.moc"
