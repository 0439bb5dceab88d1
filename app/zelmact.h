// The module every window shares: the variables that carry state from one window to the next,
// and the procedures for the shared messages, the mouse pointer, the answer, welcome and exit
// sounds, and the one- and two-second waits.
#pragma once

#include <QString>
#include <QVariant>

// The variables every window shares. Each says what it holds and which windows set it; "the
// launch" is the main window's menu item that opens a window (entry/launching.cpp), and a
// window is named by its class (`Form5`). Every variable starts at 0 or empty.
struct ModuleVariables {
    // zelm::SplashWasShown once the main window's start-up has shown the splash; a second
    // start-up shows none.
    qint16 SplashShown = 0;
    // "Yes": welcome and exit sounds on. The start-up reads it; the sound dialog sets it.
    QString WelcomeExitSounds;
    // The thoughts' print preview's own width and left edge in twips, for its Enlarge and
    // Normal; Form10 sets them.
    qint16 PreviewNormalWidth = 0;
    qint16 PreviewNormalLeft = 0;
    // zelm::VintrelLevelOne or zelm::VintrelLevelTwo: the launch sets it, Form3's unload sets 0
    // (level two).
    qint16 VintrelLevel = 0;
    // The top-toolbar button (app/activity_index.h) an activity window closes for, 0 none: the
    // activity windows set it; the main window's activation opens that activity, and it or the
    // window it opens clears it.
    qint16 RequestedActivity = 0;
    // zelm::FullScreen or zelm::SmallerDisplay, from the main window's start-up alone.
    qint16 DisplayMode = 0;
    // The right- and wrong-answer sounds: zelm::SoundBeep, zelm::SoundNone or a sound file; the
    // start-up reads them, the sound dialog's Save sets them.
    QString CorrectSound;
    QString IncorrectSound;
    // 1 the last answer was right, 0 wrong (Form7's, Form9a's and the tic-tac-toe windows'
    // answer checks); zelm::SoundTestFlag while the sound dialog tries a right-answer sound.
    qint16 AnswerSoundFlag = 0;
    // zelm::NoReview (the activity), zelm::Reviewing (Church History Review) or
    // zelm::ReviewRequested (Discussion Scriptures Review): the launch sets it, Form9a uses further
    // values of its own (zelm::DiscussionChosen, zelm::PrincipleReached), the quiz windows'
    // unloads clear it.
    qint16 ReviewMode = 0;
    // zelm::ToolbarShown or zelm::TopToolbarRemoved: the main window sets it (its start-up, its
    // main menu, its Options), and an activity window's restore panel when it shows the toolbar.
    qint16 TopToolbarState = 0;
    // zelm::ToolbarShown or zelm::SideToolbarsRemoved: the main window's Options and side toolbar
    // set it, and an activity window's restore panel; every start shows the side toolbars.
    qint16 SideToolbarsState = 0;
    // Which book the scripture quiz asks about, zelm::NewTestament to zelm::StandardWorks, or
    // zelm::DiscussionBook: the launch, Form9a and the tic-tac-toe windows set it.
    qint16 ScriptureBook = 0;
    // The background of the main and activity windows: a colour, or a text "WP..." naming a
    // wallpaper. The main window's start-up and Background Color set it.
    QVariant BackgroundSetting;
    // The twips Form5 takes off its opening picture; the main menu clears it.
    qint16 IntroPictureInset = 0;
    // The thoughts' print font, kept from one print preview to the next; Form10 sets them.
    QVariant PrinterFontName;
    QVariant PrinterFontSize;
    QVariant PrinterFontBold;
    QVariant PrinterFontItalic;
    QVariant PrinterFontUnderline;
    QVariant PrinterFontStrikethru;
    // The sound dialog's working choices while it is open, empty once it closes; it alone sets
    // them.
    QString CorrectSoundDraft;
    QString IncorrectSoundDraft;
    // zelm::PicturesOn while Form5 or Form8a is open (their loads set it), zelm::NoPictureWindow
    // otherwise (the start-up and their unloads); zelm::PicturesLeftOut, which Form7 tests for,
    // is never stored.
    qint16 PicturesOff = 0;
    // The mode of a window that serves several activities: Form5's list (zelm::PresidentsList and
    // on), set by its launch, or Form64's game option (zelm::TwoPanels and on), set by the window.
    // Also zelm::LoadFailed from a window whose data would not load, and zelm::SoundTestFlag from
    // the sound dialog.
    qint16 ActivityMode = 0;
    // zelm::DiscussionScriptures or zelm::BooksOfScripture: the launch sets it, the quiz windows'
    // unloads clear it.
    qint16 DiscussionFlag = 0;
    // Flags and texts of one window's own (Form64, Form6, Form8a, Form25, Form3, Form10): no
    // window reads what another wrote, and each window's reset clears them.
    QString ScratchText1;
    QString ScratchText2;
    // The picture pop-up's picture (its name without ".bmp"), caption and band text: the window
    // that shows it sets them (Form5, Form7, Form8a; the band Form5 alone).
    QString PictureName;
    QString PictureCaption;
    QString PicturePanelText;
    // For Form10, zelm::ShowGeneralThoughts or zelm::ShowHumorousThoughts, set by its launch; for
    // the picture pop-up, its layout (zelm::PlainPopupLayout and on), set by Form5 and back to
    // plain as the pop-up closes unless zelm::WidePopupLayout.
    qint16 ShowMode = 0;
    // The main window's size in twips, which dialogs centre on: its load, activation and resize
    // set it.
    float MainWindowWidth = 0;
    float MainWindowHeight = 0;
};

// The module's variables: one set for the whole run. Tests start afresh with `Z = {};`.
extern ModuleVariables Z;

// The values the windows store in the variables above, by variable, in the order they come there.
namespace zelm {
// SplashShown: the start-up has shown the splash.
constexpr qint16 SplashWasShown = 99;
// VintrelLevel.
constexpr qint16 VintrelLevelOne = 1;
constexpr qint16 VintrelLevelTwo = 0;
// DisplayMode.
constexpr qint16 FullScreen = 0;     // the windows fill the screen, their contents resized
constexpr qint16 SmallerDisplay = 9; // the smaller display, the windows at their own sizes
// CorrectSound, IncorrectSound.
inline const QString SoundBeep = QStringLiteral("10");
inline const QString SoundNone = QStringLiteral("99");
// AnswerSoundFlag and ActivityMode: a sound is being tried.
constexpr qint16 SoundTestFlag = 88;
// ReviewMode: what the launch asks for, and the further steps of the scripture quiz's discussions.
constexpr qint16 NoReview = 0;         // the activity
constexpr qint16 Reviewing = 1;        // Church History Review; the discussions' review under way
constexpr qint16 ReviewRequested = 2;  // Discussion Scriptures Review asked for; within the quiz
                                       // also: redraw the options, or a discussion was finished
constexpr qint16 DiscussionChosen = 3; // the quiz: a discussion was chosen
constexpr qint16 PrincipleReached = 9; // the quiz: a principle was reached
// TopToolbarState, SideToolbarsState.
constexpr qint16 ToolbarShown = 0;         // shown
constexpr qint16 TopToolbarRemoved = 99;   // TopToolbarState: the top toolbar is removed
constexpr qint16 SideToolbarsRemoved = 88; // SideToolbarsState: the side toolbars are removed
// ScriptureBook: the books of the quizzes in this order, then the discussion scriptures.
constexpr qint16 NewTestament = 1;
constexpr qint16 OldTestament = 2;
constexpr qint16 BookOfMormon = 3;
constexpr qint16 DoctrineAndCovenants = 4; // with the Pearl of Great Price
constexpr qint16 StandardWorks = 5;
constexpr qint16 DiscussionBook = 6;
// PicturesOff.
constexpr qint16 PicturesOn = 0;       // Form5 or Form8a is open
constexpr qint16 PicturesLeftOut = 1;  // never stored
constexpr qint16 NoPictureWindow = 99; // neither is open
// ActivityMode: Form5's lists, set by their launches...
constexpr qint16 PresidentsList = 1;
constexpr qint16 BookOfMormonList = 2;
constexpr qint16 NewTestamentList = 3; // the last: a mode above it is a passing mark
// ...Form64's game options, set by the window...
constexpr qint16 TwoPanels = 0;
constexpr qint16 OnePanel = 1;
constexpr qint16 WordEntry = 3;
constexpr qint16 WordEntryErrors = 99; // Word Entry, its errors still to go into their grid
// ...and the marks of any window.
constexpr qint16 LoadFailed = 19; // the window could not read its data files
// DiscussionFlag.
constexpr qint16 BooksOfScripture = 0;
constexpr qint16 DiscussionScriptures = 1;
// ShowMode: Form10's thoughts, set by their launches...
constexpr qint16 ShowGeneralThoughts = 0;
constexpr qint16 ShowHumorousThoughts = 1;
// ...or the picture pop-up's layout, set by the window that shows it: plain; a panel with the
// picture's text under it; that panel in a window 1600 twips wider; the wider window without the
// panel, which the pop-up leaves set when it closes.
constexpr qint16 PlainPopupLayout = 0;
constexpr qint16 PanelPopupLayout = 1;
constexpr qint16 WidePanelPopupLayout = 2;
constexpr qint16 WidePopupLayout = 9;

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
