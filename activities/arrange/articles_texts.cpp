// The article texts and the deal of their words into boxes.
#include "activities/arrange/articles_texts.h"

#include "platform/basic/basic.h"
#include "platform/services/services.h"

namespace articles {

namespace {

// The limit on redrawing a taken slot or article before stepping forward to the next free one.
constexpr int MaxRedraws = 1000;

// The Articles of Faith (Pearl of Great Price), one word between each pair of "*". The dash
// after "Paul" is kept as a hyphen ending that word.
const char *const Texts[ArticleCount] = {
    "*We*believe*in*God,*the*Eternal*Father,*and*in*His*Son,*Jesus*Christ,*and*in*the*Holy*Ghost.*",
    "*We*believe*that*men*will*be*punished*for*their*own*sins,*and*not*for*Adam's*transgression.*",
    "*We*believe*that*through*the*Atonement*of*Christ,*all*mankind*may*be*saved,*by*obedience*to*the*laws*"
    "and*ordinances*of*the*Gospel.*",
    "*We*believe*that*the*first*principles*and*ordinances*of*the*Gospel*are:*first,*Faith*in*the*Lord*Jesus*"
    "Christ;*second,*Repentance;*third,*Baptism*by*immersion*for*the*remission*of*sins;*fourth,*Laying*on*of*"
    "hands*for*the*gift*of*the*Holy*Ghost.*",
    "*We*believe*that*a*man*must*be*called*of*God,*by*prophecy,*and*by*the*laying*on*of*hands*by*those*who*"
    "are*in*authority,*to*preach*the*Gospel*and*administer*in*the*ordinances*thereof.*",
    "*We*believe*in*the*same*organization*that*existed*in*the*Primitive*Church,*namely,*apostles,*prophets,*"
    "pastors,*teachers,*evangelists,*and*so*forth.*",
    "*We*believe*in*the*gift*of*tongues,*prophecy,*revelation,*visions,*healing,*interpretation*of*tongues,*"
    "and*so*forth.*",
    "*We*believe*the*Bible*to*be*the*word*of*God*as*far*as*it*is*translated*correctly;*we*also*believe*the*"
    "Book*of*Mormon*to*be*the*word*of*God.*",
    "*We*believe*all*that*God*has*revealed,*all*that*He*does*now*reveal,*and*we*believe*that*He*will*yet*"
    "reveal*many*great*and*important*things*pertaining*to*the*Kingdom*of*God.*",
    "*We*believe*in*the*literal*gathering*of*Israel*and*in*the*restoration*of*the*Ten*Tribes;*that*Zion*"
    "(the*New*Jerusalem)*will*be*built*upon*the*American*continent;*that*Christ*will*reign*personally*upon*"
    "the*earth;*and,*that*the*earth*will*be*renewed*and*receive*its*paradisiacal*glory.*",
    "*We*claim*the*privilege*of*worshiping*Almighty*God*according*to*the*dictates*of*our*own*conscience,*"
    "and*allow*all*men*the*same*privilege,*let*them*worship*how,*where,*or*what*they*may.*",
    "*We*believe*in*being*subject*to*kings,*presidents,*rulers,*and*magistrates,*in*obeying,*honoring,*and*"
    "sustaining*the*law.*",
    "*We*believe*in*being*honest,*true,*chaste,*benevolent,*virtuous,*and*in*doing*good*to*all*men;*indeed,*"
    "we*may*say*that*we*follow*the*admonition*of*Paul-*We*believe*all*things,*we*hope*all*things,*we*have*"
    "endured*many*things,*and*hope*to*be*able*to*endure*all*things.*If*there*is*anything*virtuous,*lovely,*"
    "or*of*good*report*or*praiseworthy,*we*seek*after*these*things.*",
};

// One count per article, kept as text: splitArticle takes at most this many words. Article 1 has
// 18.
const char *const WordCounts[ArticleCount] = {"18", "16", "23", "42", "35", "21", "17",
                                              "30", "32", "48", "32", "18", "66"};

int drawSlot(int n, svc::Random &random)
{
    // The draw is scaled by n, truncated and held between 1 and n, and then n becomes 0, so the
    // slot lies in 0 to n - 1. With n = 10, a draw of 0.95 gives 10.5, then 10, then slot 0; a
    // draw of 0.31 gives 4.1, then slot 4.
    const float x = float(n) * random.next() + 1.0f;
    const int s = qBound(1, int(rt::Int(double(x))), n);
    return s == n ? 0 : s;
}

} // namespace

QString ArticleText(int n)
{
    // A number out of range gives an empty text.
    if (n < 1 || n > ArticleCount)
        return {};
    return QString::fromLatin1(Texts[n - 1]);
}

QString ArticleWordCount(int n)
{
    if (n < 1 || n > ArticleCount)
        return {};
    return QString::fromLatin1(WordCounts[n - 1]);
}

QStringList splitArticle(const QString &text, int count)
{
    QStringList words;
    if (count <= 0)
        return words;
    // "*We*believe*" splits into "", "We", "believe" and "", which gives two words. The part after
    // the last "*" is never taken.
    const QStringList parts = text.split(QLatin1Char('*'));
    // parts[0] lies before the first "*"; word j lies between the j-th and the (j + 1)-th.
    for (int j = 1; j + 1 < parts.size() && words.size() < count; ++j)
        words << parts.at(j);
    return words;
}

QStringList groupWords(const QStringList &words, int wordsPerBox)
{
    // One word per box returns the words as they are. Larger groupings join up to four words with
    // blanks.
    const int w = qBound(1, wordsPerBox, 4);
    const int k = int(words.size());
    QStringList groups;
    if (w == 1)
        return words;
    // Each group is padded with empty strings, so a short last group ends in blanks: five words in
    // twos end with "e ". The "<=" can build one group of blanks only when the count divides
    // evenly, and that group is dropped.
    for (int s = 0; s <= k; s += w) {
        QStringList parts;
        for (int i = s; i < s + w; ++i)
            parts << (i < k ? words.at(i) : QString());
        const QString group = parts.join(QLatin1Char(' '));
        if (group.trimmed().isEmpty() && s + w > k)
            break; // a last group of blanks only
        groups << group;
    }
    return groups;
}

QStringList shuffleGroups(const QStringList &groups, svc::Random &random)
{
    const int n = int(groups.size());
    QStringList shuffled(n);
    QList<bool> slotUsed(n, false);
    for (int p = 0; p < n; ++p) {
        int s = drawSlot(n, random);
        // A taken slot is drawn again up to 1000 times and then stepped forward, wrapping round.
        // Fewer than n groups have been placed, so a free slot is found within n steps and each
        // group lands exactly once.
        for (int redraw = 0; slotUsed[s] && redraw < MaxRedraws; ++redraw)
            s = drawSlot(n, random);
        for (int step = 0; slotUsed[s] && step < n; ++step)
            s = (s + 1) % n;
        slotUsed[s] = true;
        shuffled[s] = groups.at(p);
    }
    return shuffled;
}

void displaceCorrectWords(QStringList &shown, const QStringList &correct)
{
    const int n = int(qMin(shown.size(), correct.size()));
    if (n < 1)
        return;
    // The last box is tested first and trades with box 0. Then each box that shows its own text
    // trades with the next one. Equal lists [a, b, c] become [c, b, a] and then [c, a, b], where
    // no box shows its own text.
    if (shown.at(n - 1) == correct.at(n - 1))
        shown.swapItemsAt(n - 1, 0);
    for (int i = 0; i < n - 1; ++i) {
        if (shown.at(i) == correct.at(i))
            shown.swapItemsAt(i, i + 1);
    }
    // Where a text occurs more than once the pass can leave a box showing a text equal to its
    // own; such a box trades with one where neither then shows its own.
    for (int i = 0; i < n; ++i) {
        if (shown.at(i) != correct.at(i))
            continue;
        for (int j = 0; j < n; ++j) {
            // Box j is taken only when, after the trade, neither box shows its own text. When no
            // such box exists, box i keeps its text.
            if (j != i && shown.at(j) != correct.at(i) && shown.at(i) != correct.at(j)) {
                shown.swapItemsAt(i, j);
                break;
            }
        }
    }
}

void ArticleChooser::SelectDisplayOption(int index, svc::Random &random)
{
    displayOption_ = qBound(0, index, 2);
    // In order sets the number to 0 so the next article is 1. Random order clears the used set and
    // reseeds. Any other option keeps the current article, or takes 1 when there is none.
    if (displayOption_ == InOrder) {
        articleNumber_ = 0;
    } else if (displayOption_ == InRandomOrder) {
        for (bool &u : used_)
            u = false;
        usedCount_ = 0;
        random.reseed();
    } else if (articleNumber_ == 0) {
        articleNumber_ = 1;
    }
}

void ArticleChooser::increase()
{
    ++articleNumber_;
    // 13 goes round to 1, and so does any number below 1.
    if (articleNumber_ >= 14 || articleNumber_ < 1)
        articleNumber_ = 1;
}

void ArticleChooser::decrease()
{
    --articleNumber_;
    // Below 1 goes round to the last article.
    if (articleNumber_ < 1 || articleNumber_ > ArticleCount)
        articleNumber_ = ArticleCount;
}

int ArticleChooser::nextArticle(svc::Random &random, bool *notice)
{
    if (notice)
        *notice = false;
    // Once every article has been drawn, the used set starts again. Only random order raises the
    // notice.
    if (usedCount_ >= ArticleCount) {
        for (bool &u : used_)
            u = false;
        usedCount_ = 0;
        if (notice && displayOption_ == InRandomOrder)
            *notice = true;
    }
    if (displayOption_ == InRandomOrder) {
        // The same draw as drawSlot, fixed at 13 and kept between 1 and ArticleCount.
        auto draw = [&random] { return qBound(1, int(rt::Int(double(13.0f * random.next() + 1.0f))), ArticleCount); };
        int n = draw();
        for (int redraw = 0; used_[n] && redraw < MaxRedraws; ++redraw)
            n = draw();
        // Stepping forward wraps from the last article to 1.
        for (int step = 0; used_[n] && step < ArticleCount; ++step)
            n = n % ArticleCount + 1;
        used_[n] = true;
        ++usedCount_;
        articleNumber_ = n;
    } else if (displayOption_ == InOrder) {
        ++articleNumber_;
    }
    // Under Select the number stays as it was chosen. The other options wrap past 13 to 1, so in
    // order after 13 comes 1.
    if (displayOption_ != Select && (articleNumber_ >= 14 || articleNumber_ < 1))
        articleNumber_ = 1;
    return articleNumber_;
}

void ArticleChooser::reset()
{
    displayOption_ = InOrder;
    articleNumber_ = 0;
    usedCount_ = 0;
    for (bool &u : used_)
        u = false;
}

} // namespace articles
