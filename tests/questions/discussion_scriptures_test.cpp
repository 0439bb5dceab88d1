// The discussion scriptures without a window: the principle of each slot, the review walking a
// discussion and on to the next, jumps to a principle and to another discussion, the activity's
// draws without repeats (one discussion or all six) and its all-shown notice, and picks that
// cannot succeed.
#include "activities/questions/discussion_scriptures.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QSet>
#include <QtTest>

using namespace questions;

namespace {

using records::rec;
using records::slotR;

// A discussion file of `counts` scriptures "S<d>.<n>" whose references are "R<d>.<n>".
QByteArray file(const QList<int> &counts)
{
    // records::sectioned calls the lambda for each slot n of each discussion d in counts. Each
    // record's answers put the reference first, ahead of three fillers, so the reference is the
    // right answer. For example, slot 2 of discussion 3 gives question "S3.2" and first answer
    // "R3.2".
    return records::sectioned(counts, [](int d, int n) {
        const QByteArray tag = records::tag(d, n);
        return rec("S" + tag, "*R" + tag + "*b*c*d*");
    });
}

// The question text that file() writes for slot n of discussion d. For example, scripture(2, 37)
// is "S2.37", so a pick's record shows which discussion and slot it came from.
QString scripture(int d, int n) { return QStringLiteral("S%1.%2").arg(d).arg(n); }

// The fewest scriptures each discussion may hold: every principle has one.
const QList<int> Fewest = {35, 58, 38, 43, 28, 40};

// Stands in for the window: selecting an option runs its choice, as a click does.
class View : public DiscussionView {
public:
    // Rig sets this once both objects exist, so that selecting an option calls back into the rules
    // the way a click handler would. It is null before then.
    DiscussionScriptures *rules = nullptr;
    // Index of the discussion menu last checked, or -1 once all are unchecked.
    int checkedMenu = -1;
    int selectedDiscussion = -1;
    int selectedPrinciple = -1;
    int focused = -1;
    // The principle titles and the marked index from the last showPrincipleOptions call. Empty
    // titles are the slots beyond a discussion's principles.
    std::array<QString, PrincipleSlots> titles;
    int marked = -1;
    // Counts paintPlaceholders calls. Tests compare it before and after a choice, not against a
    // fixed number.
    int placeholders = 0;
    QString header;
    // Each discussion number passed to allShown, in order. An empty list means no all-shown notice
    // was given.
    QList<int> notices;

    void uncheckAllDiscussionMenus() override { checkedMenu = -1; }
    void checkDiscussionMenu(int k) override { checkedMenu = k; }
    // It records the option and then runs chooseDiscussion, so the menus, titles and placeholders
    // the rules set in reaction land back in this view within the same call.
    void selectDiscussionOption(int k) override
    {
        selectedDiscussion = k;
        rules->chooseDiscussion(k);
    }
    void focusDiscussionOption(int k) override { focused = k; }
    void showPrincipleOptions(const std::array<QString, PrincipleSlots> &t, int m) override
    {
        titles = t;
        marked = m;
    }
    // As with discussions, it records the option and then runs choosePrinciple, so the mark and
    // placeholders arrive here before the call returns.
    void selectPrincipleOption(int p) override
    {
        selectedPrinciple = p;
        rules->choosePrinciple(p);
    }
    void paintPlaceholders() override { ++placeholders; }
    void showHeader(const QString &text) override { header = text; }
    void allShown(int d) override { notices << d; }
    bool yield() override { return true; }
};

// The members are built in declaration order. The fixture, reviewMode and view come before rules,
// because rules is built with their addresses.
struct Rig {
    ProgramFixture fx;
    qint16 reviewMode = 0;
    View view;
    // The rules keep pointers to reviewMode and view. A test can therefore change the mode by
    // assigning rig.reviewMode directly, as principleChoiceWhileReachedDoesNothing does.
    DiscussionScriptures rules{&reviewMode, &view};

    explicit Rig(const QList<int> &counts)
    {
        view.rules = &rules;
        // The file is written before load, so load reads the counts this test asked for.
        fx.writeFile(QStringLiteral("DiscTXT.Fil"), file(counts));
        rules.load();
    }
    // The window's load: discussion 1 chosen, and for the review its layout.
    void open(bool review)
    {
        // A review only requests the mode here. Choosing discussion 1 just below is what the tests
        // expect to turn ReviewRequested into Reviewing.
        reviewMode = review ? zelm::ReviewRequested : zelm::NoReview;
        view.selectDiscussionOption(0);
        // This compares against Reviewing, not the requested value, so it relies on the choice
        // above having switched the mode. An activity stays NoReview and skips the review layout.
        if (reviewMode == zelm::Reviewing) {
            rules.ScripturePosition = 0;
            rules.PrincipleIndex = 0;
            rules.fillPrincipleOptions();
        }
    }
    // Start/Next: the placeholders may show again at the next choice.
    DiscussionScriptures::Pick next()
    {
        // This zeroes the flag as Start/Next does, so the next choice paints placeholders again.
        // jumpToDiscussionMidReview checks that the flag is back at 1 after such a choice.
        rules.PlaceholdersShown = 0;
        // The draw uses the fixture's random source, which tests script value by value.
        return rules.pick(fx.services.random);
    }
};

} // namespace

class DiscussionScripturesTest : public QObject {
    Q_OBJECT

private slots:
    void principleOfSlot_data();
    void principleOfSlot();
    void titles();
    void reviewWalksOnToTheNextDiscussion();
    void reviewMarksEachPrinciple();
    void jumpToPrinciple();
    void jumpToDiscussionMidReview();
    void principlePastTheFileEndsTheDiscussion();
    void principleChoiceWhileReachedDoesNothing();
    void activityNoticeAfterEveryScripture();
    void allDrawsEveryDiscussionWithoutRepeats();
    void picksThatCannotSucceedEnd();
    void reviewSkipsAnEmptyEntry();
};

// Each row maps a slot to the principle it belongs to: the first slot of principle k gives k, the
// slot just before gives k - 1, and the capacity slot gives the last principle.
void DiscussionScripturesTest::principleOfSlot_data()
{
    QTest::addColumn<int>("discussion");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("principle");
    // These are the first slots of each principle. For discussion 2, slot 37 is principle 4 and
    // slot 36 is principle 3. Each list's last start equals that discussion's entry in Fewest.
    const QList<QList<int>> starts = {{1, 6, 14, 20, 27, 35},     {1, 6, 18, 26, 37, 47, 58}, {1, 6, 17, 24, 33, 38},
                                      {1, 6, 12, 23, 31, 35, 43}, {1, 14, 20, 28},            {1, 9, 14, 24, 32, 40}};
    // Slots past the last start, up to the capacity, still belong to the last principle. For
    // example, slot 65 of discussion 2 is principle 6.
    const QList<int> capacity = {44, 65, 45, 48, 37, 45};
    for (int d = 1; d <= 6; ++d) {
        const QList<int> &s = starts[d - 1];
        for (int k = 0; k < s.size(); ++k) {
            QTest::addRow("d%d first of %d", d, k) << d << s[k] << k;
            if (k > 0)
                QTest::addRow("d%d last before %d", d, k) << d << s[k] - 1 << k - 1;
        }
        // The last principle's index is the number of starts minus one. Discussion 5 has four
        // starts, so its capacity slot 37 is principle 3.
        QTest::addRow("d%d capacity", d) << d << capacity[d - 1] << int(s.size()) - 1;
    }
}

void DiscussionScripturesTest::principleOfSlot()
{
    QFETCH(int, discussion);
    QFETCH(int, slot);
    QFETCH(int, principle);
    QCOMPARE(questions::principleOfSlot(discussion, slot), principle);
}

// Titles exist only for a discussion's own principles, and each one is upper case. The remaining
// PrincipleSlots entries are empty strings.
void DiscussionScripturesTest::titles()
{
    const QList<int> counts = {6, 7, 6, 7, 4, 6};
    for (int d = 1; d <= 6; ++d) {
        QCOMPARE(principleCount(d), counts[d - 1]);
        for (int k = 0; k < PrincipleSlots; ++k) {
            const QString t = principleTitle(d, k);
            QCOMPARE(t.isEmpty(), k >= counts[d - 1]);
            QCOMPARE(t, t.toUpper());
        }
    }
    QCOMPARE(principleTitle(3, 0), QStringLiteral("TRUTH VERSES ERROR"));
    QCOMPARE(principleTitle(4, 5), QStringLiteral("CHASITY"));
    QCOMPARE(principleTitle(6, 1), QStringLiteral("PETER, JAMES AND JOHN RESTORE THE PRIESTHOOD"));
    // A principle beyond the last starts where the last does.
    QCOMPARE(principleStart(5, 6), 28);
    // Discussion 7 has no principles, so its start is 0.
    QCOMPARE(principleStart(7, 0), 0);
    QCOMPARE(discussionAllShownKind(4), QStringLiteral("Scriptures for Discussion 4"));
}

void DiscussionScripturesTest::reviewWalksOnToTheNextDiscussion()
{
    // These counts give 13 scriptures in all. Thirteen picks walk every discussion, and the 14th
    // wraps around.
    Rig rig({3, 2, 2, 2, 2, 2});
    rig.open(true);
    QCOMPARE(rig.reviewMode, zelm::Reviewing);
    QCOMPARE(rig.view.checkedMenu, 0);
    // Every discussion from the first slot to its last, then the next one; after 6 comes 1.
    const QList<int> counts = {3, 2, 2, 2, 2, 2};
    for (int d = 1; d <= 6; ++d) {
        for (int n = 1; n <= counts[d - 1]; ++n) {
            const DiscussionScriptures::Pick p = rig.next();
            QVERIFY(p.ok);
            QCOMPARE(p.record.question, scripture(d, n));
            QCOMPARE(rig.rules.DiscussionNumber, d);
            QCOMPARE(rig.view.checkedMenu, d - 1);
            QCOMPARE(rig.reviewMode, zelm::Reviewing);
        }
    }
    // The 14th pick wraps to discussion 1. It reselects option 0, marks principle 0 and shows its
    // titles again. The review gives no all-shown notice.
    const DiscussionScriptures::Pick p = rig.next();
    QCOMPARE(p.record.question, scripture(1, 1));
    QCOMPARE(rig.view.selectedDiscussion, 0);
    QCOMPARE(rig.view.checkedMenu, 0);
    QCOMPARE(rig.view.marked, 0);
    QCOMPARE(rig.view.titles[0], QStringLiteral("THE PLAN OF OUR HEAVENLY FATHER"));
    QVERIFY(rig.view.notices.isEmpty());
    QCOMPARE(rig.reviewMode, zelm::Reviewing);
}

void DiscussionScripturesTest::reviewMarksEachPrinciple()
{
    // With the Fewest counts, every principle has at least one slot, so walking discussion 1
    // reaches each of its six principles.
    Rig rig(Fewest);
    rig.open(true);
    // The whole of discussion 1: the header names the principle of each slot, and the first slot
    // of a principle marks it.
    for (int n = 1; n <= 35; ++n) {
        QVERIFY(rig.next().ok);
        const int k = questions::principleOfSlot(1, n);
        QCOMPARE(rig.rules.ScripturePosition, n);
        QCOMPARE(rig.rules.PrincipleIndex, k);
        QCOMPARE(rig.view.marked, k);
        QCOMPARE(rig.view.header, QStringLiteral("DISCUSSION 1\r") + principleTitle(1, k));
    }
    QCOMPARE(rig.view.header, QStringLiteral("DISCUSSION 1\rTHE HOLY GHOST: A WITNESS OF THE TRUTH"));
    // The 36th pick moves past discussion 1's 35 slots to slot 1 of discussion 2.
    QVERIFY(rig.next().ok);
    QCOMPARE(rig.view.header, QStringLiteral("DISCUSSION 2\rSALVATION FROM PHYSICAL DEATH"));
    QCOMPARE(rig.rules.ScripturePosition, 1);
    QVERIFY(rig.view.notices.isEmpty());
}

void DiscussionScripturesTest::jumpToPrinciple()
{
    Rig rig(Fewest);
    rig.open(true);
    // Option 1 is discussion 2. Choosing it keeps the review running.
    rig.view.selectDiscussionOption(1);
    QCOMPARE(rig.reviewMode, zelm::Reviewing);
    QVERIFY(rig.next().ok);
    QVERIFY(rig.next().ok);
    const int painted = rig.view.placeholders;
    // This jumps to principle 4 after slot 2. One placeholder paint follows, and the pick after it
    // starts at principle 4's first slot, 37.
    rig.view.selectPrincipleOption(4);
    QCOMPARE(rig.view.placeholders, painted + 1);
    QCOMPARE(rig.view.marked, 4);
    QCOMPARE(rig.reviewMode, zelm::Reviewing);
    const DiscussionScriptures::Pick p = rig.next();
    QCOMPARE(p.slot, 37);
    QCOMPARE(p.record.question, scripture(2, 37));
    QCOMPARE(rig.view.header, QStringLiteral("DISCUSSION 2\rBAPTISM BY IMMERSION FOR THE REMISSION OF SINS"));
    QCOMPARE(rig.view.marked, 4);
    // After the jump, the walk goes on slot by slot from where it landed.
    QCOMPARE(rig.next().slot, 38);
    // The last principle, and a slot beyond it, lead to slot 58.
    rig.view.selectPrincipleOption(6);
    QCOMPARE(rig.next().slot, 58);
}

void DiscussionScripturesTest::jumpToDiscussionMidReview()
{
    Rig rig(Fewest);
    rig.open(true);
    // Seven picks reach slot 7, which lies in principle 1 (slots 6 to 13 of discussion 1).
    for (int i = 0; i < 7; ++i)
        QVERIFY(rig.next().ok);
    QCOMPARE(rig.rules.PrincipleIndex, 1);
    const int painted = rig.view.placeholders;
    // Option 4 is discussion 5. Choosing it mid-review paints placeholders, sets
    // PlaceholdersShown, and marks principle 0 again.
    rig.view.selectDiscussionOption(4);
    QVERIFY(rig.view.placeholders > painted);
    QCOMPARE(rig.rules.PlaceholdersShown, 1);
    QCOMPARE(rig.view.checkedMenu, 4);
    QCOMPARE(rig.view.marked, 0);
    QCOMPARE(rig.reviewMode, zelm::Reviewing);
    // Discussion 5 lists four principles.
    int listed = 0;
    for (const QString &t : rig.view.titles)
        listed += t.isEmpty() ? 0 : 1;
    QCOMPARE(listed, 4);
    const DiscussionScriptures::Pick p = rig.next();
    QCOMPARE(p.record.question, scripture(5, 1));
    // Back to discussion 1: it starts again from its first slot.
    rig.view.selectDiscussionOption(0);
    QCOMPARE(rig.next().record.question, scripture(1, 1));
}

void DiscussionScripturesTest::principlePastTheFileEndsTheDiscussion()
{
    // A short file: principle 6 of discussion 1 begins past its last scripture.
    Rig rig({3, 2, 2, 2, 2, 2});
    rig.open(true);
    // Principle 5 of discussion 1 starts at slot 35, past the 3 scriptures written. The pick moves
    // on to discussion 2's first slot rather than failing.
    rig.view.selectPrincipleOption(5);
    const DiscussionScriptures::Pick p = rig.next();
    QVERIFY(p.ok);
    QCOMPARE(p.record.question, scripture(2, 1));
}

void DiscussionScripturesTest::principleChoiceWhileReachedDoesNothing()
{
    Rig rig(Fewest);
    rig.open(true);
    for (int i = 0; i < 3; ++i)
        QVERIFY(rig.next().ok);
    // The mode is set directly through the pointer the rules hold. Every check below then expects
    // choosePrinciple(3) to leave everything as it was.
    rig.reviewMode = zelm::PrincipleReached;
    const int painted = rig.view.placeholders;
    rig.rules.choosePrinciple(3);
    QCOMPARE(rig.rules.PrincipleIndex, 0);
    QCOMPARE(rig.rules.ScripturePosition, 3);
    // The three review picks are counted as used in the bank.
    QCOMPARE(rig.rules.bank().usedCount(1), 3);
    QCOMPARE(rig.view.placeholders, painted);
    QCOMPARE(rig.reviewMode, zelm::PrincipleReached);
}

void DiscussionScripturesTest::activityNoticeAfterEveryScripture()
{
    Rig rig({3, 4, 2, 2, 2, 2});
    rig.open(false);
    rig.view.selectDiscussionOption(1);
    QCOMPARE(rig.rules.DiscussionNumber, 2);
    QCOMPARE(rig.view.checkedMenu, 1);
    // In the activity, choosing a discussion paints no placeholders.
    QCOMPARE(rig.view.placeholders, 0);
    auto &r = rig.fx.services.random;
    // There are six scripted values for four picks, with slots 3 and 4 each appearing twice. The
    // test expects four different scriptures, so a slot already drawn is passed over for the next
    // value.
    r.script = {slotR(3, 4), slotR(3, 4), slotR(1, 4), slotR(4, 4), slotR(4, 4), slotR(2, 4)};
    QSet<QString> seen;
    for (int i = 0; i < 4; ++i) {
        const DiscussionScriptures::Pick p = rig.next();
        QVERIFY(p.ok);
        seen.insert(p.record.question);
        QCOMPARE(rig.view.header.section(QChar(13), 0, 0), QStringLiteral("DISCUSSION 2"));
    }
    QCOMPARE(seen.size(), 4);
    QVERIFY(rig.view.notices.isEmpty());
    // Discussion 2's four slots are all used. This pick gives notice 2, starts the cycle over, and
    // counts only the new slot 3 as used.
    r.script = {slotR(3, 4)};
    QCOMPARE(rig.next().record.question, scripture(2, 3));
    QCOMPARE(rig.view.notices, QList<int>{2});
    QCOMPARE(rig.rules.bank().usedCount(2), 1);
    // Another discussion and back: the cycle of discussion 2 goes on.
    rig.view.selectDiscussionOption(0);
    r.script = {slotR(1, 3)};
    QVERIFY(rig.next().ok);
    rig.view.selectDiscussionOption(1);
    QCOMPARE(rig.rules.bank().usedCount(2), 1);
    QVERIFY(rig.rules.bank().isUsed(2, 3));
}

void DiscussionScripturesTest::allDrawsEveryDiscussionWithoutRepeats()
{
    const QList<int> counts = {3, 2, 4, 2, 3, 2};
    Rig rig(counts);
    rig.open(false);
    // Option 6 is All. It sets DiscussionNumber to 7 and AllDiscussions to 1.
    rig.view.selectDiscussionOption(6);
    QCOMPARE(rig.rules.DiscussionNumber, 7);
    QCOMPARE(rig.rules.AllDiscussions, 1);
    QCOMPARE(rig.view.checkedMenu, 6);
    auto &r = rig.fx.services.random;
    // Each discussion in turn, each of its slots drawn once, from the last down.
    QHash<int, QSet<QString>> seen;
    for (int d = 6; d >= 1; --d) {
        for (int n = counts[d - 1]; n >= 1; --n) {
            // Each pick in All uses two values: first the discussion among six, then the slot
            // among that discussion's count.
            r.script = {slotR(d, 6), slotR(n, counts[d - 1])};
            const DiscussionScriptures::Pick p = rig.next();
            QVERIFY(p.ok);
            QCOMPARE(p.discussion, d);
            QCOMPARE(rig.rules.DiscussionNumber, d);
            // The principle titles follow whichever discussion was drawn.
            QCOMPARE(rig.rules.PrincipleTitles[0], principleTitle(d, 0));
            QVERIFY(rig.view.header.startsWith(QStringLiteral("DISCUSSION %1\r").arg(d)));
            seen[d].insert(p.record.question);
        }
    }
    for (int d = 1; d <= 6; ++d)
        QCOMPARE(seen[d].size(), counts[d - 1]);
    QVERIFY(rig.view.notices.isEmpty());
    // A slot already drawn is drawn again only once its discussion starts over.
    r.script = {slotR(3, 6), slotR(2, 4), slotR(2, 4), slotR(1, 4)};
    QCOMPARE(rig.next().record.question, scripture(3, 2));
    QCOMPARE(rig.view.notices, QList<int>{3});
    r.script = {slotR(3, 6), slotR(2, 4), slotR(1, 4)};
    QCOMPARE(rig.next().record.question, scripture(3, 1));
    QCOMPARE(rig.view.notices, QList<int>{3});
}

void DiscussionScripturesTest::picksThatCannotSucceedEnd()
{
    Rig rig({2, 2, 2, 2, 2, 2});
    // Reading the file again cannot mend it.
    rig.fx.writeFile(QStringLiteral("DiscTXT.Fil"), QByteArray());
    // Discussion 2 holds only entries with an empty field.
    QuestionFileContents contents;
    for (int d = 1; d <= 6; ++d)
        contents.sections.append({{QStringLiteral("S"), QStringLiteral("*R*b*c*d*")}, {QStringLiteral("T"), QStringLiteral("*R*b*c*d*")}});
    // Discussion 2's first entry has no scripture and its second has no answers. The test expects
    // that neither can be picked.
    contents.sections[1] = {{QString(), QStringLiteral("*R*b*c*d*")}, {QStringLiteral("T"), QString()}};
    rig.rules.bank().setContents(contents);
    rig.open(false);
    rig.view.selectDiscussionOption(1);
    // The pick fails without an all-shown notice, even though no slot could ever be drawn.
    QVERIFY(!rig.next().ok);
    QVERIFY(rig.view.notices.isEmpty());
    // Nothing anywhere: the review gives up too, and All as well.
    QuestionFileContents empty;
    for (int d = 1; d <= 6; ++d)
        empty.sections.append({{QString(), QString()}});
    rig.rules.bank().setContents(empty);
    // This is the All option, with every section holding one entry whose fields are both empty.
    rig.view.selectDiscussionOption(6);
    rig.fx.services.random.fallback = 0.4f;
    QVERIFY(!rig.next().ok);
    // The mode is set through the rules' pointer, so choosing discussion 1 next runs as a review.
    rig.reviewMode = zelm::Reviewing;
    rig.view.selectDiscussionOption(0);
    QVERIFY(!rig.next().ok);
}

void DiscussionScripturesTest::reviewSkipsAnEmptyEntry()
{
    Rig rig({3, 2, 2, 2, 2, 2});
    QuestionFileContents contents;
    for (int d = 1; d <= 6; ++d)
        contents.sections.append({{scripture(d, 1), QStringLiteral("*R*b*c*d*")}, {QString(), QString()},
                                  {scripture(d, 3), QStringLiteral("*R*b*c*d*")}});
    rig.rules.bank().setContents(contents);
    // The file is emptied so that only the contents set above reach the picks.
    rig.fx.writeFile(QStringLiteral("DiscTXT.Fil"), QByteArray());
    rig.open(true);
    QCOMPARE(rig.next().slot, 1);
    const DiscussionScriptures::Pick p = rig.next();
    // The review steps from slot 1 straight to slot 3, past the blank entry.
    QCOMPARE(p.slot, 3);
    QCOMPARE(p.record.question, scripture(1, 3));
}

// The rules are tested without any window, so no GUI application is needed.
QTEST_GUILESS_MAIN(DiscussionScripturesTest)
#include "discussion_scriptures_test.moc"
