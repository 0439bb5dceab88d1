// The discussions' principles, the choice of a discussion and of a principle, and the picking of
// the next scripture for the activity and the review.
#include "activities/questions/discussion_scriptures.h"
#include "app/zelmact.h"

#include "platform/services/services.h"

namespace questions {

namespace {

struct Principle {
    int start;
    const char *title;
};

// The principles of each discussion: the first scripture slot and the title.
const QList<QList<Principle>> &outlines()
{
    static const QList<QList<Principle>> table = {
        {{1, "THE PLAN OF OUR HEAVENLY FATHER"},
         {6, "JESUS CHRIST, OUR SAVIOR AND REDEEMER"},
         {14, "HOW THE PLAN HAS BEEN REVEALED"},
         {20, "JOSEPH SMITH, PROPHET OF THE RESTORATION"},
         {27, "JOSEPH SMITH AND THE BOOK OF MORMON"},
         {35, "THE HOLY GHOST: A WITNESS OF THE TRUTH"}},
        {{1, "SALVATION FROM PHYSICAL DEATH"},
         {6, "SALVATION FROM SIN"},
         {18, "FAITH IN THE LORD JESUS CHRIST"},
         {26, "REPENTANCE"},
         {37, "BAPTISM BY IMMERSION FOR THE REMISSION OF SINS"},
         {47, "THE GIFT OF THE HOLY GHOST"},
         {58, "OBEDIENCE TO THE COMMANDMENTS OF GOD"}},
        {{1, "TRUTH VERSES ERROR"},
         {6, "APOSTASY"},
         {17, "THE RESTORATION OF TRUTH"},
         {24, "THE RESTORATION OF THE CHURCH"},
         {33, "MEMBERSHIP IN THE TRUE CHURCH"},
         {38, "ATTENDING MEETINGS AND PARTAKING OF SACRAMENT"}},
        {{1, "OUR PREMORTAL EXISTENCE"},
         {6, "MORTAL LIFE ON EARTH"},
         {12, "LIFE AFTER DEATH"},
         {23, "WORK FOR THE DEAD"},
         {31, "THE ETERNAL FAMILY"},
         {35, "CHASITY"},
         {43, "THE WORD OF WISDOM"}},
        {{1, "THE TWO GREAT COMMANDMENTS"},
         {14, "SACRIFICE BRINGS BLESSINGS"},
         {20, "FASTING AND FAST OFFERINGS"},
         {28, "TITHING"}},
        {{1, "JESUS CHRIST, THE HEAD OF HIS CHURCH"},
         {9, "PETER, JAMES AND JOHN RESTORE THE PRIESTHOOD"},
         {14, "MISSION OF THE CHURCH: PERFECTING THE SAINTS"},
         {24, "MISSION OF THE CHURCH: PROCLAIMING THE GOSPEL"},
         {32, "MISSION OF THE CHURCH: REDEEMING THE DEAD"},
         {40, "THE STRAIT AND NARROW PATH"}},
    };
    return table;
}

const QList<Principle> *outline(int discussion)
{
    return discussion >= 1 && discussion <= DiscussionCount ? &outlines().at(discussion - 1) : nullptr;
}

bool isDiscussion(int d) { return d >= 1 && d <= DiscussionCount; }

} // namespace

int principleCount(int discussion)
{
    const QList<Principle> *o = outline(discussion);
    return o ? int(o->size()) : 0;
}

int principleStart(int discussion, int principle)
{
    const QList<Principle> *o = outline(discussion);
    if (!o)
        return 0;
    return o->at(qBound(0, principle, int(o->size()) - 1)).start;
}

QString principleTitle(int discussion, int principle)
{
    const QList<Principle> *o = outline(discussion);
    if (!o || principle < 0 || principle >= o->size())
        return QString();
    return QString::fromLatin1(o->at(principle).title);
}

int principleOfSlot(int discussion, int slot)
{
    const QList<Principle> *o = outline(discussion);
    int k = 0;
    for (int i = 0; o && i < o->size(); ++i) {
        if (o->at(i).start <= slot)
            k = i;
    }
    return k;
}

QString discussionAllShownKind(int discussion)
{
    return QStringLiteral("Scriptures for Discussion ") + QString::number(discussion);
}

QString discussionHeading(int discussion) { return QStringLiteral("DISCUSSION ") + QString::number(discussion); }

// ---- the steps ----------------------------------------------------------------------------

// Marks the outermost step: a window that did not live through a yield stops every step of it,
// and the next outermost step starts afresh.
class DiscussionScriptures::Step {
public:
    explicit Step(DiscussionScriptures *d) : d_(d)
    {
        if (d_->depth_++ == 0)
            d_->stopped_ = false;
    }
    ~Step() { --d_->depth_; }

private:
    DiscussionScriptures *d_;
};

DiscussionScriptures::DiscussionScriptures(qint16 *reviewMode, DiscussionView *view)
    : reviewMode_(reviewMode), view_(view), bank_(discussionBank())
{
}

ReadStatus DiscussionScriptures::load() { return bank_.load(); }

void DiscussionScriptures::clear()
{
    bank_ = QuestionBank(discussionBank());
    DiscussionNumber = 0;
    AllDiscussions = 0;
    PrincipleIndex = 0;
    ScripturePosition = 0;
    PlaceholdersShown = 0;
    PrincipleTitles.fill(QString());
    principleTitleShown.clear();
    header.clear();
}

void DiscussionScriptures::yield()
{
    if (!stopped_ && !view_->yield())
        stopped_ = true;
}

void DiscussionScriptures::chooseDiscussion(int k)
{
    if (k < 0 || k > DiscussionCount)
        return;
    Step step(this);
    view_->uncheckAllDiscussionMenus();
    DiscussionNumber = k + 1;
    AllDiscussions = k == DiscussionCount ? 1 : 0;
    ScripturePosition = 0;
    if (mode() == zelm::Reviewing)
        setMode(zelm::DiscussionChosen);
    PrincipleIndex = 0;
    fillPrincipleOptions();
    if (stopped_)
        return;
    PlaceholdersShown = 0;
    if (mode() == zelm::Reviewing || mode() == zelm::DiscussionChosen)
        showPlaceholders();
    view_->checkDiscussionMenu(k);
    view_->focusDiscussionOption(k);
}

void DiscussionScriptures::fillPrincipleOptions()
{
    Step step(this);
    if (mode() == zelm::Reviewing || mode() == zelm::DiscussionChosen) {
        PrincipleIndex = 0;
        if (mode() == zelm::Reviewing) {
            view_->selectDiscussionOption(DiscussionNumber - 1);
            if (stopped_)
                return;
        }
    }
    if (mode() != zelm::PrincipleReached && isDiscussion(DiscussionNumber)) {
        for (int i = 0; i < PrincipleSlots; ++i)
            PrincipleTitles[i] = principleTitle(DiscussionNumber, i);
    }
    if (mode() == zelm::NoReview)
        return;
    view_->showPrincipleOptions(PrincipleTitles, PrincipleIndex);
    yield();
    if (stopped_)
        return;
    if (mode() == zelm::Reviewing || mode() == zelm::DiscussionChosen || mode() == zelm::PrincipleReached) {
        view_->selectPrincipleOption(PrincipleIndex);
        yield();
        if (stopped_)
            return;
    }
    if (mode() == zelm::ReviewRequested || mode() == zelm::DiscussionChosen)
        setMode(zelm::Reviewing);
}

void DiscussionScriptures::choosePrinciple(int p)
{
    if (mode() == zelm::PrincipleReached || p < 0 || p >= PrincipleSlots)
        return;
    Step step(this);
    showPlaceholders();
    PrincipleIndex = p;
    if (isDiscussion(DiscussionNumber)) {
        ScripturePosition = principleStart(DiscussionNumber, p) - 1;
        bank_.setUsedCount(DiscussionNumber, ScripturePosition);
    }
    setMode(zelm::ReviewRequested);
    fillPrincipleOptions();
}

void DiscussionScriptures::showPlaceholders()
{
    if (PlaceholdersShown == 1)
        return;
    view_->paintPlaceholders();
    PlaceholdersShown = 1;
}

int DiscussionScriptures::settleDiscussion()
{
    int d = DiscussionNumber;
    // The review may move on once per discussion; a round of all six without one to show ends.
    for (int moves = 0; moves <= DiscussionCount; ++moves) {
        if (!isDiscussion(d))
            return 0;
        // The activity cannot draw from a discussion with nothing to show.
        if (mode() == zelm::NoReview && !bank_.hasAskable(d))
            return 0;
        // The cycle is over. A position past the discussion's end (a principle beyond the
        // scriptures the file holds) ends it as well.
        if (bank_.usedCount(d) >= bank_.questionCount(d)) {
            bank_.clearUsed(d);
            if (mode() == zelm::NoReview)
                view_->allShown(d);
            if (mode() == zelm::Reviewing)
                setMode(zelm::ReviewRequested);
        }
        if (mode() != zelm::ReviewRequested)
            return d;
        // The review has finished d: on to the next discussion, from its first scripture.
        setMode(zelm::Reviewing);
        DiscussionNumber = d % DiscussionCount + 1;
        ScripturePosition = 0;
        fillPrincipleOptions();
        if (stopped_)
            return 0;
        d = DiscussionNumber;
    }
    return 0;
}

DiscussionScriptures::Pick DiscussionScriptures::pick(svc::Random &random)
{
    Step step(this);
    Pick result;
    int total = 0;
    for (int d = 1; d <= DiscussionCount; ++d)
        total += bank_.questionCount(d);
    // Each try uses up one slot (or one draw of a discussion with nothing to show), so a file
    // without a scripture to show ends the tries instead of the pick going round for ever.
    const int tries = 2 * total + 4 * DiscussionCount;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const bool drawsDiscussion = AllDiscussions == 1 && mode() == zelm::NoReview;
        if (drawsDiscussion) {
            DiscussionNumber = drawIndex(DiscussionCount, random);
            fillPrincipleOptions();
            if (stopped_)
                return {};
        }
        const int d = settleDiscussion();
        if (stopped_)
            return {};
        if (d == 0) {
            if (drawsDiscussion)
                continue;
            return {};
        }

        int slot = 0;
        if (mode() == zelm::NoReview) {
            slot = bank_.drawUnused(d, random);
            if (slot == 0) {
                // Marks without a count to match: the cycle starts again.
                bank_.clearUsed(d);
                continue;
            }
            bank_.markUsed(d, slot);
            ScripturePosition = slot;
        } else {
            slot = ++ScripturePosition;
        }
        bank_.setUsedCount(d, bank_.usedCount(d) + 1);
        const QuestionRecord record = bank_.record(d, slot);

        const int k = principleOfSlot(d, slot);
        if (mode() == zelm::Reviewing && slot == principleStart(d, k)) {
            setMode(zelm::PrincipleReached);
            PrincipleIndex = k;
        }
        principleTitleShown = principleTitle(d, k);
        header = discussionHeading(d) + QChar(13) + principleTitleShown;
        view_->showHeader(header);
        if (mode() == zelm::PrincipleReached) {
            fillPrincipleOptions();
            if (stopped_)
                return {};
            setMode(zelm::Reviewing);
        }
        if (record.isAskable()) {
            result.ok = true;
            result.discussion = d;
            result.slot = slot;
            result.record = record;
            return result;
        }
        // An empty entry: the file is read again and the pick goes on.
        bank_.load();
    }
    return result;
}

} // namespace questions
