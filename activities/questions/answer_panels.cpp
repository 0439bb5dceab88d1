// The answer boxes, the question label, the reveal, the answer keys and the answer sound of the
// quiz windows.
#include "activities/questions/answer_panels.h"

#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QLabel>

namespace questions {

namespace {
// Read in order across the four boxes, the texts make one sentence.
const char *const BoxDesignText[4] = {"Possible", "Answers Will", "Be Displayed", "Here"};
const char *const BoxLetter[4] = {"A - ", "B - ", "C - ", "D - "};
using rt::CR;
} // namespace

// Any box outside 0 to 3 gives an empty string; for example, box 4 gives "".
QString answerBoxDesignText(int box) { return box >= 0 && box < 4 ? QString::fromLatin1(BoxDesignText[box]) : QString(); }

QString answerBoxLetter(int box) { return box >= 0 && box < 4 ? QString::fromLatin1(BoxLetter[box]) : QString(); }

QLabel *createQuestionLabel(QWidget *panel, double points)
{
    auto *label = new QLabel(panel);
    // The label is created hidden and stays so until a caller shows it.
    label->setObjectName(QStringLiteral("Label2"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    controls::setFontSize(label, points, true);
    label->hide();
    return label;
}

void setQuestionText(QLabel *label, const QString &text)
{
    if (!label)
        return;
    QString shown = text;
    // The pair must go first: "A\r\nB" becomes "A\nB", whereas replacing the lone carriage return
    // first would leave "A\n\nB".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(CR, QLatin1Char('\n'));
    label->setText(shown);
}

void paintAnswerBox(controls::Panel3D *box, rt::ColorNum back, rt::ColorNum fore)
{
    if (!box)
        return;
    controls::setBackColor(box, back);
    box->setForeColor(fore);
}

void setCorrectMark(controls::Panel3D *box, bool on)
{
    if (!box)
        return;
    // The underline is the only record of the mark, and hasCorrectMark reads it back from the
    // font.
    QFont f = box->font();
    f.setUnderline(on);
    box->setFont(f);
}

bool hasCorrectMark(const controls::Panel3D *box) { return box && box->font().underline(); }

void showDifficulty(const controls::MenuSet &menus, const AnswerBoxes &boxes, bool selfGraded, rt::ColorNum boxBack)
{
    // The menu checks are set even when every box pointer is null; null boxes are just skipped.
    menus.setChecked(QStringLiteral("mOQ1M"), !selfGraded);
    menus.setChecked(QStringLiteral("mOQ1N"), selfGraded);
    for (int i = 0; i < 4; ++i) {
        controls::Panel3D *box = boxes[i];
        if (!box)
            continue;
        if (selfGraded) {
            box->hide();
            continue;
        }
        paintAnswerBox(box, boxBack, rt::QBColor(0));
        setCorrectMark(box, false);
        box->setCaption(answerBoxDesignText(i));
        box->show();
    }
}

QString revealedAnswer(const QString &correctAnswer, const QString &lastLine)
{
    // The parts are joined with carriage returns, which setQuestionText turns into line breaks.
    QString text = QStringLiteral("The Correct Answer Is:") + CR + correctAnswer;
    if (!lastLine.isEmpty())
        text += CR + lastLine;
    return text;
}

int answerKeyBox(int key, bool selfGraded)
{
    if (key < Qt::Key_A || key > Qt::Key_D)
        return -1;
    // This works because Qt's key codes A to D are consecutive. Key_C gives 2 in multiple choice
    // but -1 when self-judged; Key_D gives 3 in both.
    const int box = key - Qt::Key_A;
    return selfGraded && box != 3 ? -1 : box;
}

void playAnswerSound()
{
    // Only a flag of exactly 1 plays the right-answer sound; any other value plays the
    // wrong-answer one.
    if (Z.AnswerSoundFlag == 1)
        PlayCorrectSound();
    else
        PlayIncorrectSound();
    Z.AnswerSoundFlag = 0;
    if (svc::pointer().shape() == svc::PointerNoDrop
        && (Z.IncorrectSound == zelm::SoundNone || Z.IncorrectSound == zelm::SoundBeep))
        WaitOneSecond();
    SetDefaultPointer();
}

void endQuizLoad(bool loaded)
{
    // The font marks are cleared whether or not the load succeeded.
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
    if (!loaded) {
        ShowLoadingError();
        // Setting LoadFailed is what makes the window close once it is shown.
        Z.ActivityMode = zelm::LoadFailed;
    }
}

void clearQuizFlags()
{
    Z.DiscussionFlag = zelm::BooksOfScripture;
    Z.ReviewMode = zelm::NoReview;
    Z.AnswerSoundFlag = 0;
}

} // namespace questions
