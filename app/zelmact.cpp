/*
 * Defines the one set of shared variables and the shared procedures, each a thin call into the svc
 * services: message boxes, pointer shapes, the answer sounds and the random welcome and exit
 * sounds, and waits. The three notice procedures set the default pointer before their message box.
 */
#include "app/zelmact.h"

#include "platform/basic/basic.h"
#include "platform/forms/form.h"
#include "platform/services/services.h"

ModuleVariables Z;

namespace zelm {

const QString LoadingErrorText = QStringLiteral(
    "The files used by this activity cannot be loaded.  Either the files are missing or corrupted.  "
    "Please re-install the program, if error continues, you may have a bad install disk(s), please write us "
    "and tell us what has occurred and we will send you a new disk(s).");

const QString ColorConflictText = QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!");
// QChar(13) is a carriage return, so the question and the two answer lines are split by a blank
// line.
const QString ColorChoiceText = QStringLiteral("Select New Color or Use System Default Color?") + QChar(13) + QChar(13)
                                + QStringLiteral("Yes = Color Selection Panel will appear.") + QChar(13)
                                + QStringLiteral("No = Current System Default Color will be selected.");

// For example, "Thoughts" gives "All Thoughts have been displayed!", a line break, "Program will
// begin randomly selecting ", a line break, then "from all Thoughts again."
QString allShownNoticeText(const QString &kind)
{
    return QStringLiteral("All ") + kind + QStringLiteral(" have been displayed!") + QChar(13)
           + QStringLiteral("Program will begin randomly selecting ") + QChar(13) + QStringLiteral("from all ") + kind
           + QStringLiteral(" again.");
}

} // namespace zelm

void ShowLoadingError()
{
    SetDefaultPointer();
    svc::sound().beep();
    svc::dialogs().msgBox(zelm::LoadingErrorText, svc::Critical | svc::OkOnly, QStringLiteral("Loading Error"));
    // Every file is opened and closed within one step, so none is left open here to close.
}

void ShowAllShownNotice(const QVariant &kind)
{
    SetDefaultPointer();
    svc::sound().beep();
    svc::dialogs().msgBox(zelm::allShownNoticeText(kind.toString()), svc::Information | svc::OkOnly,
                          QStringLiteral("Activity Information"));
}

void ShowAllShownNoticeQuiet(const QVariant &kind)
{
    SetDefaultPointer();
    svc::dialogs().msgBox(zelm::allShownNoticeText(kind.toString()), svc::Information | svc::OkOnly,
                          QStringLiteral("Activity Information"));
}

void SetHourglassPointer() { svc::pointer().setShape(svc::PointerHourglass); }
void SetDefaultPointer() { svc::pointer().setShape(svc::PointerDefault); }
void SetNoDropPointer() { svc::pointer().setShape(svc::PointerNoDrop); }

namespace {
// While the sound settings dialog tries a file (`testing`), the name goes to the player as it is;
// otherwise "10" beeps and "99" keeps quiet, in the saved value or the dialog's working one.
// Returns false when the player failed.
bool playAnswerSound(const QString &saved, const QString &draft, bool testing)
{
    if (!testing) {
        // Either value being the beep code wins, so a draft of "10" beeps even while a sound file
        // is saved.
        if (saved == zelm::SoundBeep || draft == zelm::SoundBeep) {
            svc::sound().beep();
            return true;
        }
        if (saved == zelm::SoundNone || draft == zelm::SoundNone)
            return true;
    }
    // An empty draft, as once the dialog closes, falls back to the saved choice; the player's
    // result is returned.
    return svc::sound().play(draft.isEmpty() ? saved : draft);
}

void playRandomSound(const char *stem, int count)
{
    forms::doEvents();
    svc::random().reseed();
    // With next() at 0.5 and count 8, Int(5) picks file 5; qBound clamps any result outside 1 to
    // count.
    const int n = int(rt::Int(svc::random().next() * count + 1));
    svc::sound().play(QString::fromLatin1(stem) + QString::number(qBound(1, n, count)) + QStringLiteral(".wa1"));
}
} // namespace

void PlayCorrectSound()
{
    // While AnswerSoundFlag holds the test mark, the sound is played as named, bypassing the beep
    // and quiet codes.
    playAnswerSound(Z.CorrectSound, Z.CorrectSoundDraft, Z.AnswerSoundFlag == zelm::SoundTestFlag);
}

void PlayIncorrectSound()
{
    // Here the test mark is read from ActivityMode, and a failed play falls back to a beep.
    if (!playAnswerSound(Z.IncorrectSound, Z.IncorrectSoundDraft, Z.ActivityMode == zelm::SoundTestFlag))
        svc::sound().beep();
}

void WaitOneSecond() { svc::waits().waitSeconds(1); }
void WaitTwoSeconds() { svc::waits().waitSeconds(2); }

void ShowColorConflict()
{
    svc::dialogs().msgBox(zelm::ColorConflictText, svc::Critical | svc::OkOnly, QStringLiteral("Color Conflict"));
}

int askColorChoice(const QString &title)
{
    // The caller tells the Yes, No and Cancel results apart.
    return svc::dialogs().msgBox(zelm::ColorChoiceText, svc::Information | svc::YesNoCancel, title);
}

// Plays one of Start1.wa1 to Start8.wa1; the exit sound plays one of GEnd1.wa1 to GEnd11.wa1.
void PlayWelcomeSound() { playRandomSound("Start", 8); }
void PlayExitSound() { playRandomSound("GEnd", 11); }
