// The thirteen Articles of Faith as the activity stores them, the choice of the next article
// (in order, at random without repeats, or selected), and the deal of an article's words into
// word boxes: grouping, shuffling and moving every group off its own box.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace svc {
class Random;
}

namespace articles {

constexpr int ArticleCount = 13;
// Boxes 0 to 65 carry words: article 13 at one word a box fills them all.
constexpr int MaxBoxes = 66;

// Article n (1 to 13) written "*word*word*...*word*"; an empty text outside 1..13.
QString ArticleText(int n);
// The number of words of article n as decimal text; empty outside 1..13.
QString ArticleWordCount(int n);

// The first `count` words of a stored text: the j-th word is the text between the j-th and the
// (j + 1)-th "*". Words past the end of the text are left out.
QStringList splitArticle(const QString &text, int count);

// Groups the words `wordsPerBox` (1 to 4) to a box, one blank between words; a short last group
// keeps one more blank for every word it lacks, and a last group of blanks only is dropped.
QStringList groupWords(const QStringList &words, int wordsPerBox);

// Deals the groups into slots: for each group in turn a slot Int(n * r + 1) is drawn, n standing
// for slot 0, until a free slot comes up. The redraws are bounded: after too many the next free
// slot is taken.
QStringList shuffleGroups(const QStringList &groups, svc::Random &random);

// Moves every box that shows its own group off it: first the last box with the first, then in
// one pass each box with the next. Texts are compared exactly. A box that then still shows a
// text equal to its own (a text the article repeats) trades with a box where neither does.
void displaceCorrectWords(QStringList &shown, const QStringList &correct);

// The record of the hall of fame for an article and a grouping.
inline int hallOfFameRecordOf(int article, int wordsPerBox) { return (article - 1) * 4 + wordsPerBox; }

// The article of the next round.
class ArticleChooser {
public:
    enum Order { InOrder = 0, InRandomOrder = 1, Select = 2 };

    int DisplayOption() const { return displayOption_; }
    int ArticleNumber() const { return articleNumber_; }
    int ArticlesUsedCount() const { return usedCount_; }
    bool ArticleUsed(int n) const { return n >= 1 && n <= ArticleCount && used_[n]; }

    // Chooses the order; random order clears the used flags and reseeds the generator.
    void SelectDisplayOption(int index, svc::Random &random);
    // The article number buttons of Select: 13 is followed by 1, 1 preceded by 13.
    void increase();
    void decrease();

    // The choice at a round's start. When random order has used all thirteen, the flags are
    // cleared first; `notice` tells whether the all-shown notice is due (random order only).
    int nextArticle(svc::Random &random, bool *notice = nullptr);

    void reset();

private:
    int displayOption_ = InOrder;
    int articleNumber_ = 0;
    int usedCount_ = 0;
    bool used_[ArticleCount + 1] = {};
};

} // namespace articles
