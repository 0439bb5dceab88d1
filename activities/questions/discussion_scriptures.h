// The discussion scriptures without their window: six discussions, each a list of scriptures
// grouped under a handful of principles. The activity draws a scripture of the chosen discussion
// (or of a discussion drawn at random) without repeats; the review walks a discussion slot by
// slot, marks the principle under way, lets the user jump to any principle or discussion, and
// leads on to the next discussion at the end (after the sixth comes the first).
#pragma once

#include "activities/questions/question_bank.h"

#include <QString>
#include <array>

namespace svc {
class Random;
}

namespace questions {

constexpr int DiscussionCount = 6;
// Principle option slots of the window; a discussion uses four to seven of them.
constexpr int PrincipleSlots = 7;

// The number of principles of discussion d (0 for any other number).
int principleCount(int discussion);
// The first scripture slot of principle p (0 up) of discussion d; a p beyond the last principle
// gives the last principle's first slot; 0 for a discussion outside 1 to 6.
int principleStart(int discussion, int principle);
// The title of principle p (0 up) of discussion d, upper case; "" where the discussion has none.
QString principleTitle(int discussion, int principle);
// The principle (0 up) that slot s of discussion d belongs to: the last whose first slot is not
// above s.
int principleOfSlot(int discussion, int slot);
// What the all-shown notice names when discussion d starts over.
QString discussionAllShownKind(int discussion);
// The header's first line: "DISCUSSION 1" to "DISCUSSION 6".
QString discussionHeading(int discussion);

// What the discussion steps ask of the window that shows them.
class DiscussionView {
public:
    virtual ~DiscussionView() = default;
    virtual void uncheckAllDiscussionMenus() = 0;
    // The check mark of "&1" to "&6" (k 0 to 5) or "&All" (k 6).
    virtual void checkDiscussionMenu(int k) = 0;
    // Selects Option3D4(k) from code, which runs chooseDiscussion(k) as a click does.
    virtual void selectDiscussionOption(int k) = 0;
    // The chosen option takes the focus when it can.
    virtual void focusDiscussionOption(int k) = 0;
    // The principle options: captions, the marked one black, the others bright white, those
    // without a title hidden.
    virtual void showPrincipleOptions(const std::array<QString, PrincipleSlots> &titles, int marked) = 0;
    // Selects Option3D5(p) from code, which runs choosePrinciple(p) as a click does.
    virtual void selectPrincipleOption(int p) = 0;
    // The placeholder texts in the header, question, answer boxes and answer panel.
    virtual void paintPlaceholders() = 0;
    virtual void showHeader(const QString &text) = 0;
    // The activity's all-shown notice for discussion d.
    virtual void allShown(int discussion) = 0;
    // One pass through the message loop; false when the window did not live through it (the
    // steps then stop at once).
    virtual bool yield() = 0;
};

class DiscussionScriptures {
public:
    // `reviewMode` is the program's ReviewMode, which the steps read and write.
    DiscussionScriptures(qint16 *reviewMode, DiscussionView *view);

    // LoadDiscussionScriptures: reads DiscTXT.Fil; the used marks and counts stay.
    ReadStatus load();
    const QuestionBank &bank() const { return bank_; }
    QuestionBank &bank() { return bank_; }
    // Everything back to 0 and empty, the bank included (the window's reset).
    void clear();

    // ---- the steps ----
    // The discussion choice (Option3D4(k), k 0 to 6: discussions 1 to 6 and All).
    void chooseDiscussion(int k);
    // The principle choice (Option3D5(p)).
    void choosePrinciple(int p);
    // SetPrincipleOptions.
    void fillPrincipleOptions();
    // ShowDiscussionPlaceholders.
    void showPlaceholders();

    struct Pick {
        bool ok = false;
        int discussion = 0;
        int slot = 0;
        QuestionRecord record; // the scripture and its answers field
    };
    // PickDiscussionScripture: the next scripture, with its header. Gives up (ok false) when no
    // discussion it may draw from holds a scripture to show, after a bounded number of tries.
    Pick pick(svc::Random &random);

    // ---- state ----
    int DiscussionNumber = 0;  // 1 to 6; 7 while All is chosen and nothing has been drawn
    int AllDiscussions = 0;
    int PrincipleIndex = 0;
    int ScripturePosition = 0;
    int PlaceholdersShown = 0;
    std::array<QString, PrincipleSlots> PrincipleTitles;
    QString principleTitleShown; // the second line of the header
    QString header;

private:
    class Step;
    int mode() const { return *reviewMode_; }
    void setMode(int m) { *reviewMode_ = qint16(m); }
    void yield();
    // Steps 3 to 5 of the pick: the discussion to take the scripture from, after any cycle that
    // is over has started again. 0 when there is none.
    int settleDiscussion();

    qint16 *reviewMode_;
    DiscussionView *view_;
    QuestionBank bank_;
    bool stopped_ = false;
    int depth_ = 0;
};

} // namespace questions
