// The question bank shared by every quiz window: the questions of one file by section, the draw
// of a question of a level without repeats until the whole level has been shown (with the
// notice when it starts over), and the preparation of the drawn question: its four answers
// shuffled into boxes A to D and its display code applied.
#pragma once

#include "activities/questions/question_file.h"

#include <QString>
#include <array>
#include <functional>

namespace svc {
class Random;
}

namespace questions {

// A random whole number from 1 to n: Int(n * r + 1), kept within 1..n.
int drawIndex(int n, svc::Random &random);

// What the tic-tac-toe windows' all-shown notice names when a level starts over.
QString ticTacToeAllShownKind(int level);

class QuestionBank {
public:
    explicit QuestionBank(BankLayout layout = {});

    const BankLayout &layout() const { return layout_; }
    int sectionCount() const { return layout_.sectionCount(); }

    // Reads the bank's file (LoadQuestionBank). A file that reads whole replaces the questions;
    // one that does not leaves the questions as they were. The used marks and counts are never
    // touched, so a read in the middle of a cycle keeps the cycle.
    ReadStatus load();
    // The same from contents already read.
    void setContents(const QuestionFileContents &contents);

    int questionCount(int section) const;
    int usedCount(int section) const;
    bool isUsed(int section, int slot) const;
    // The question of a slot (1 up); an empty record past the end.
    QuestionRecord record(int section, int slot) const;
    // Whether any question of the section can be asked.
    bool hasAskable(int section) const;

    // Every section's count of used questions back to 0 (the marks stay).
    void resetUsedCounts();
    // For a picker that draws in its own way (the discussion scriptures): a section's count of
    // picks in this cycle, one slot's mark, and a section's marks and count cleared.
    void setUsedCount(int section, int count);
    void markUsed(int section, int slot);
    void clearUsed(int section);
    // A slot of the section not drawn in this cycle, at random; 0 when there is none.
    int drawUnused(int section, svc::Random &random);
    // Empties the bank: questions, marks and counts.
    void clear();

    struct Pick {
        bool ok = false;
        int slot = 0;
        QuestionRecord record;
    };
    // Draws a question of the section at random, never one already drawn in this cycle. When
    // every question of the section has been drawn, the marks are cleared and `allShown` is
    // called before the draw. A drawn record with an empty field stays marked, the file is read
    // again and the draw repeats; a section with nothing to ask gives up (ok false) without a
    // notice. Every loop is bounded.
    Pick pick(int section, svc::Random &random, const std::function<void()> &allShown);

private:
    struct Section {
        QList<QuestionRecord> records;
        QList<bool> used;
        int usedCount = 0;
    };
    Section *section(int s);
    const Section *section(int s) const;
    int drawSlot(Section &sec, svc::Random &random) const;

    BankLayout layout_;
    QList<Section> sections_;
};

// The question as it is shown, from a drawn record.
struct PreparedQuestion {
    QString questionText;
    QString correctAnswer;
    std::array<QString, 4> choices;    // boxes A to D
    int correctBox = 0;                // 0 = A .. 3 = D
    // The four answers of the answers field in file order (entry 0 the whole field).
    std::array<QString, 5> answerParts;
    // 0, or RefusedCode when the question cannot be asked without its choices.
    int questionCode = 0;
};

// The display code of a question the self-graded mode cannot ask.
constexpr int RefusedCode = 1000;

// Splits the answers field into its four answers (the texts between its five asterisks; text
// before the first and after the fifth ignored; missing answers empty).
std::array<QString, 5> splitAnswers(const QString &answersField);

// PrepareAnswerChoices: splits the answers, deals them into boxes A to D at random (the first,
// correct answer into a box chosen uniformly), and applies the question's display code, its
// first digit: in multiple choice a code 1 to 9 is dropped from the text; self-graded, code 1 is
// refused, 2 and 4 show the four choices under the question, 3 shows box A's.
PreparedQuestion prepareAnswerChoices(const QString &questionText, const QString &answersField, bool selfGraded,
                                      svc::Random &random);

} // namespace questions
