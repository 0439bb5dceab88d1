// What the scripture quiz window and the two tic-tac-toe windows share in showing a question and
// taking its answer: the answer boxes A to D and their looks, the label of a long question, the
// revealed answer of the self-judged difficulty, the answer keys, the sound after an answer, and
// the steps that end a quiz window's load and close it.
#pragma once

#include "platform/controls/code_clicks.h"
#include "platform/controls/menus.h"
#include "platform/controls/panels.h"

#include <QPointer>
#include <QString>
#include <array>

class QLabel;

namespace questions {

using AnswerBoxes = std::array<QPointer<controls::Panel3D>, 4>;

inline const QString QuestionsPlaceholder = QStringLiteral("Questions Will Be Displayed in This Panel");
inline const QString RevealPrompt = QStringLiteral("(Click Here or Press D to Display Correct Answer)");

// The design texts of the answer boxes, and the letters their choices follow.
QString answerBoxDesignText(int box);
QString answerBoxLetter(int box);

// The hidden label that shows a question over the question panel: plain text, centred, wrapped.
QLabel *createQuestionLabel(QWidget *panel, double points);
// Shows a question in that label; a carriage return starts a new line, as on the panels.
void setQuestionText(QLabel *label, const QString &text);

// An answer box's back and text colour.
void paintAnswerBox(controls::Panel3D *box, rt::ColorNum back, rt::ColorNum fore);
// The mark of the box that holds the correct answer after a wrong choice: its text underlined.
void setCorrectMark(controls::Panel3D *box, bool on);
bool hasCorrectMark(const controls::Panel3D *box);

// The difficulty's menu checks and the answer boxes: hidden for the players' own judgement; for
// multiple choice shown again with their design texts, plain colours on `boxBack` and no mark.
void showDifficulty(const controls::MenuSet &menus, const AnswerBoxes &boxes, bool selfGraded, rt::ColorNum boxBack);

// The self-judged reveal: the correct answer under its heading, then `lastLine` on a line of
// its own when it is given.
QString revealedAnswer(const QString &correctAnswer, const QString &lastLine = QString());

// The answer box (0 to 3) a key A to D stands for; -1 for any other key, and in the self-judged
// difficulty for any key but D.
int answerKeyBox(int key, bool selfGraded);

// After a graded answer: the right- or wrong-answer sound by the module's answer flag, which goes
// back to 0; a wrong answer whose sound is the beep or nothing keeps its no-drop pointer a
// second; then the default pointer.
void playAnswerSound();

// Chooses an option of a group from code, redoing its steps even when it was chosen already.
template <typename Group>
void chooseAgain(const Group &group, int index)
{
    controls::chooseFromCode(group, index, controls::CodeClick::AlsoWhenChosenAgain);
}

// The last steps of a quiz window's load: the printer's font marks cleared, and for a question
// file that is missing or broken the loading error, after which the window closes as soon as it
// is shown.
void endQuizLoad(bool loaded);

// The module flags a quiz window leaves behind it when it closes.
void clearQuizFlags();

} // namespace questions
