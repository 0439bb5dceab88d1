// The module every window shares: the variables that carry state from one window to the next,
// and the procedures for the shared messages, the mouse pointer, the answer, welcome and exit
// sounds, and the one- and two-second waits.
#pragma once

#include <QString>
#include <QVariant>

struct ModuleVariables {
    qint16 SplashShown = 0;
    QString WelcomeExitSounds;
    qint16 PreviewNormalWidth = 0;
    qint16 PreviewNormalLeft = 0;
    qint16 VintrelLevel = 0;
    qint16 RequestedActivity = 0;
    qint16 DisplayMode = 0; // zelm::FullScreen or zelm::SmallerDisplay
    QString CorrectSound;
    QString IncorrectSound;
    qint16 AnswerSoundFlag = 0;
    qint16 ReviewMode = 0;
    qint16 TopToolbarState = 0;
    qint16 SideToolbarsState = 0;
    qint16 ScriptureBook = 0;
    QVariant BackgroundSetting;
    qint16 IntroPictureInset = 0;
    QVariant PrinterFontName;
    QVariant PrinterFontSize;
    QVariant PrinterFontBold;
    QVariant PrinterFontItalic;
    QVariant PrinterFontUnderline;
    QVariant PrinterFontStrikethru;
    QString CorrectSoundDraft;
    QString IncorrectSoundDraft;
    qint16 PicturesOff = 0;
    qint16 ActivityMode = 0; // the activity's mode; also zelm::LoadFailed, zelm::SoundTestFlag
    qint16 DiscussionFlag = 0;
    QString ScratchText1;
    QString ScratchText2;
    QString PictureName;
    QString PictureCaption;
    QString PicturePanelText;
    qint16 ShowMode = 0;
    float MainWindowWidth = 0;
    float MainWindowHeight = 0;
    qint16 WaitSecondNow = 0;
    qint16 WaitSecondStart = 0;
    qint16 WaitSecondTarget = 0;
    QVariant WaitReferenceTime;
};

// The module's variables: one set for the whole run. Tests start afresh with `Z = {};`.
extern ModuleVariables Z;

// Values the windows store in DisplayMode, ActivityMode and the sound settings.
namespace zelm {
constexpr qint16 FullScreen = 0;        // DisplayMode: the windows fill the screen, their contents resized
constexpr qint16 SmallerDisplay = 9;    // DisplayMode: the smaller display, the windows at their own sizes
constexpr qint16 LoadFailed = 19;       // ActivityMode: the window could not read its data files
constexpr qint16 SoundTestFlag = 88;    // AnswerSoundFlag / ActivityMode: a sound is being tried
inline const QString SoundBeep = QStringLiteral("10");
inline const QString SoundNone = QStringLiteral("99");

// The message texts the module shows.
extern const QString LoadingErrorText;
extern const QString ColorConflictText;
extern const QString ColorChoiceText;
QString allShownNoticeText(const QString &kind);
} // namespace zelm

void ShowLoadingError();
void ShowAllShownNotice(const QVariant &kind);
void ShowAllShownNoticeQuiet(const QVariant &kind);
void SetHourglassPointer();
void SetDefaultPointer();
void SetNoDropPointer();
void PlayCorrectSound();
void PlayIncorrectSound();
void WaitOneSecond();
void WaitTwoSeconds();
void ShowColorConflict();
// Offers the colour dialog (Yes) or the system colour (No); returns the answer.
int askColorChoice(const QString &title);
void PlayWelcomeSound();
void PlayExitSound();
