#include "app/sound_settings.h"

#include "platform/files/codepage.h"

#include "app/dialog_frame.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/controls/panels.h"
#include "platform/services/services.h"

#include <QCursor>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace {
const QString Yes = QStringLiteral("Yes");
const QString No = QStringLiteral("No");
constexpr double DesignWidth = 5910, DesignHeight = 7600;
using rt::CR;

// Watches the right-button releases of the dialog's controls: a carrying control opens the
// Options menu, any other swallows the release so that it does not reach the window below it.
class RightButtonWatch : public QObject {
public:
    RightButtonWatch(QObject *owner, Form2 *form, bool carries) : QObject(owner), form_(form), carries_(carries) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        if (static_cast<QMouseEvent *>(event)->button() != Qt::RightButton)
            return false;
        if (carries_)
            form_->ShowOptionsPopup();
        return true;
    }

private:
    Form2 *form_;
    bool carries_;
};

// A raised panel holding one of the dialog's frames.
controls::Panel3D *framePanel(QWidget *parent, const char *name)
{
    auto *panel = new controls::Panel3D(QString::fromLatin1(name), parent);
    panel->setBevel(controls::Bevel::Raised, 1);
    return panel;
}

// The sunken box that shows the name of the sound chosen.
controls::Panel3D *soundNameBox(QWidget *parent, const char *name)
{
    auto *box = new controls::Panel3D(QString::fromLatin1(name), parent, Qt::AlignLeft | Qt::AlignVCenter);
    box->setBevel(controls::Bevel::Inset, 1);
    box->setWordWrap(false);
    box->setMargin(0);
    return box;
}
} // namespace

Form2::Form2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QString Form2::nameTooLongText(const QString &name)
{
    return QStringLiteral("The sound file name \"") + name
           + QStringLiteral("\" is too long to be saved: a saved sound name may have at most 18 characters.") + CR
           + CR
           + QStringLiteral("The sound will be used until the program ends.  The next time the program starts, the "
                            "sound saved before will be used again.  To keep this sound, give its file a shorter "
                            "name and choose it again.");
}

QString Form2::nameNotStorableText(const QString &name)
{
    return QStringLiteral("The sound file name \"") + name
           + QStringLiteral("\" cannot be saved: it has characters that the settings file cannot hold.") + CR + CR
           + QStringLiteral("The sound will be used until the program ends.  The next time the program starts, the "
                            "sound saved before will be used again.  To keep this sound, give its file a name of "
                            "plain letters and digits and choose it again.");
}

bool Form2::fitsCodePage(const QString &name)
{
    for (QChar c : name)
        if (files::cp1252Byte(c.unicode()) < 0)
            return false;
    return true;
}

void Form2::createControls()
{
    setWindowTitle(Caption);
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    setKeyPreview(true);
    setDesignSizeTwips(DesignWidth, DesignHeight);

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);

    // Right answer.
    Panel3D1 = framePanel(surface, "Panel3D1");
    controls::placeTwips(Panel3D1, 135, 105, 5655, 2520);
    Frame3D1 = new controls::Frame3D(QStringLiteral("Frame3D1"), QStringLiteral("Sound When &Correct"), Panel3D1);
    controls::placeTwips(Frame3D1, 75, 30, 5490, 2400);
    const char *correctCaptions[] = {"None", "Beep", "Select Sound:"};
    const double correctPlaces[3][4] = {{295, 294, 1127, 382}, {295, 594, 1053, 382}, {300, 913, 1305, 376}};
    for (int i = 0; i < 3; ++i) {
        Option3D1[i] = new controls::OptionButton(controls::indexedName("Option3D1", i),
                                                  QString::fromLatin1(correctCaptions[i]), Frame3D1);
        controls::placeTwips(Option3D1[i], correctPlaces[i][0], correctPlaces[i][1], correctPlaces[i][2], correctPlaces[i][3]);
        connect(Option3D1[i], &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
    }
    Label3 = soundNameBox(Frame3D1, "Label3");
    // Starts where "Select Sound:" ends in this desktop's font (the design's narrower font left
    // it at 1665); its right edge stays where it was.
    controls::placeTwips(Label3, 1965, 908, 3210, 345);
    File1 = controls::FileList::take(Frame3D1);
    File1->setObjectName(QStringLiteral("File1"));
    controls::placeTwips(File1, 585, 1410, 2970, 810);
    File1->setPattern(QStringLiteral("*.wav"));
    connect(File1, &controls::FileList::click, this, &Form2::File1_Click);
    connect(File1, &controls::FileList::keyUp, this, [this] { File1_KeyUp(); });
    connect(File1, &controls::FileList::mouseUp, this, [this](Qt::MouseButton b) { File1_MouseUp(b); });
    Command3 = new controls::CommandButton(QStringLiteral("Command3"), QStringLiteral("&Test Sound"), Frame3D1);
    controls::placeTwips(Command3, 3767, 1787, 1465, 479);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);

    // Wrong answer.
    Panel3D2 = framePanel(surface, "Panel3D2");
    controls::placeTwips(Panel3D2, 129, 2700, 5651, 2520);
    Frame3D2 = new controls::Frame3D(QStringLiteral("Frame3D2"), QStringLiteral("Sound When &Incorrect"), Panel3D2);
    controls::placeTwips(Frame3D2, 75, 45, 5490, 2400);
    const char *incorrectCaptions[] = {"None ", "Beep", "Select Sound:"};
    const double incorrectPlaces[3][4] = {{295, 287, 1071, 382}, {295, 587, 942, 382}, {300, 893, 1290, 376}};
    for (int i = 0; i < 3; ++i) {
        Option3D2[i] = new controls::OptionButton(controls::indexedName("Option3D2", i),
                                                  QString::fromLatin1(incorrectCaptions[i]), Frame3D2);
        controls::placeTwips(Option3D2[i], incorrectPlaces[i][0], incorrectPlaces[i][1], incorrectPlaces[i][2], incorrectPlaces[i][3]);
        connect(Option3D2[i], &QRadioButton::clicked, this, [this, i] { Option3D2_Click(i); });
    }
    Label1 = soundNameBox(Frame3D2, "Label1");
    controls::placeTwips(Label1, 1965, 908, 3195, 345);
    File2 = controls::FileList::take(Frame3D2);
    File2->setObjectName(QStringLiteral("File2"));
    controls::placeTwips(File2, 585, 1410, 2970, 810);
    File2->setPattern(QStringLiteral("*.waw"));
    connect(File2, &controls::FileList::click, this, &Form2::File2_Click);
    connect(File2, &controls::FileList::keyUp, this, [this] { File2_KeyUp(); });
    connect(File2, &controls::FileList::mouseUp, this, [this](Qt::MouseButton b) { File2_MouseUp(b); });
    Command4 = new controls::CommandButton(QStringLiteral("Command4"), QStringLiteral("Test &Sound"), Frame3D2);
    controls::placeTwips(Command4, 3767, 1787, 1465, 479);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4_Click);

    // Welcome and exit sounds.
    SSPanel1 = framePanel(surface, "SSPanel1");
    controls::placeTwips(SSPanel1, 129, 5300, 5651, 812);
    SSFrame1 = new controls::Frame3D(QStringLiteral("SSFrame1"), QStringLiteral("&Welcome/Exit Program Sounds"), SSPanel1);
    controls::placeTwips(SSFrame1, 93, 46, 5485, 701);
    SSOption1[0] = new controls::OptionButton(controls::indexedName("SSOption1", 0), QStringLiteral("On"), SSFrame1);
    controls::placeTwips(SSOption1[0], 295, 264, 997, 335);
    SSOption1[1] = new controls::OptionButton(controls::indexedName("SSOption1", 1), QStringLiteral("Off"), SSFrame1);
    controls::placeTwips(SSOption1[1], 1576, 264, 997, 335);
    for (int i = 0; i < 2; ++i)
        connect(SSOption1[i], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });

    Command1 = new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("Save &New Settings && Exit"), surface);
    controls::placeTwips(Command1, 148, 6230, 2973, 479);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    Command2 = new controls::CommandButton(QStringLiteral("Command2"), QStringLiteral("E&xit Without Saving"), surface);
    controls::placeTwips(Command2, 3251, 6230, 2537, 479);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    setCancelButton(Command2);

    Frame1 = new QFrame(surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    controls::placeTwips(Frame1, 2789, 76, 185, 325);
    Frame1->hide();

    if (buildMenus({{QStringLiteral("mOSE"), QStringLiteral("Save &New Settings && Exit"), {}},
                   {QStringLiteral("mOE"), QStringLiteral("E&xit Without Saving"), {}}})) {
        connect(menus.action(QStringLiteral("mOSE")), &QAction::triggered, this, [this] { runMenuCommand(&Form2::mOSE_Click); });
        connect(menus.action(QStringLiteral("mOE")), &QAction::triggered, this, [this] { runMenuCommand(&Form2::mOE_Click); });
        connect(menus.action(QStringLiteral("mH")), &QAction::triggered, this, &Form2::mH_Click);
    }

    // Which controls open the Options menu on a right-button release; the welcome/exit choice
    // and its panel do not. The file lists open it from their own MouseUp.
    auto *carrying = new RightButtonWatch(surface, this, true);
    for (QWidget *w : std::to_array<QWidget *>({Panel3D1, Panel3D2, Frame3D1, Frame3D2, SSFrame1, Label1,
                                                Label3, Command1, Command2, Command3, Command4, Frame1}))
        w->installEventFilter(carrying);
    for (int i = 0; i < 3; ++i) {
        Option3D1[i]->installEventFilter(carrying);
        Option3D2[i]->installEventFilter(carrying);
    }
    auto *silent = new RightButtonWatch(surface, this, false);
    SSPanel1->installEventFilter(silent);
    SSOption1[0]->installEventFilter(silent);
    SSOption1[1]->installEventFilter(silent);
}

void Form2::formLoad()
{
    // The window is a fixed dialog: its size does not follow the main window's display mode. It is
    // centred by its outer size, its title bar included.
    setOuterSizeTwips(DesignWidth, DesignHeight);
    Startfrm &main = Startfrm::instance();
    moveTwips(Z.MainWindowWidth / 2 + main.twipsLeft() - DesignWidth / 2,
              Z.MainWindowHeight / 2 + main.twipsTop() - DesignHeight / 2 + 400);

    Z.CorrectSoundDraft = Z.CorrectSound;
    Z.IncorrectSoundDraft = Z.IncorrectSound;
    CorrectFileChosen = 0;
    IncorrectFileChosen = 0;
    Z.AnswerSoundFlag = 0;
    Z.ActivityMode = 0;
    SavedWelcomeExitSounds = Z.WelcomeExitSounds;

    // A sound never saved (an empty record) is saved as no sound: the dialog opens on None, as its
    // summary then describes it, rather than on a file choice with no file.
    auto optionFor = [](const QString &sound) {
        if (sound == zelm::SoundNone || sound.isEmpty())
            return 0;
        if (sound == zelm::SoundBeep)
            return 1;
        return 2;
    };
    selectCorrectOption(optionFor(Z.CorrectSound));
    selectIncorrectOption(optionFor(Z.IncorrectSound));
    selectWelcomeOption(rt::LTrim(Z.WelcomeExitSounds) == Yes ? 0 : 1);

    // The panels take the button-face colour of the hidden frame.
    for (QWidget *panel : {Panel3D1.data(), Panel3D2.data(), SSPanel1.data()})
        controls::setBackColor(panel, rt::SysButtonFace);
    // The window the dialog opens over (the main window, its menu just closed) is drawn again
    // once the dialog is on the screen, not before it: the yield leaves its repaint.
    forms::doEventsLeavingRepaint(forms::Runtime::activeForm());
}

void Form2::formActivate() { SetDefaultPointer(); }

void Form2::formUnload(bool &)
{
    Z.CorrectSoundDraft.clear();
    Z.IncorrectSoundDraft.clear();
    CorrectFileChosen = 0;
    IncorrectFileChosen = 0;
    Z.AnswerSoundFlag = 0;
    Z.ActivityMode = 0;
    // The file lists are kept for the next open; the rest of the controls go.
    controls::FileList::keep(File1);
    controls::FileList::keep(File2);
    File1 = nullptr;
    File2 = nullptr;
}

void Form2::formMouseUp(Qt::MouseButton button, const QPoint &)
{
    if (button == Qt::RightButton)
        ShowOptionsPopup();
}

void Form2::ShowOptionsPopup()
{
    QMenu *options = menus.menu(QStringLiteral("mO"));
    if (!options || popupOpen_)
        return;
    // A command chosen in the pop-up runs once the menu is closed, still before this returns: both
    // commands close the dialog, which takes its menus with it.
    popupOpen_ = true;
    pendingCommand_ = nullptr;
    options->exec(QCursor::pos());
    popupOpen_ = false;
    if (auto command = std::exchange(pendingCommand_, nullptr); command && isLoaded())
        (this->*command)();
}

void Form2::runMenuCommand(void (Form2::*command)())
{
    if (popupOpen_)
        pendingCommand_ = command;
    else
        (this->*command)();
}

// ---- options -------------------------------------------------------------------------------

void Form2::selectCorrectOption(int index)
{
    if (index < 0 || index > 2 || !Option3D1[index])
        return;
    Option3D1[index]->setChecked(true);
    Option3D1_Click(index);
}

void Form2::selectIncorrectOption(int index)
{
    if (index < 0 || index > 2 || !Option3D2[index])
        return;
    Option3D2[index]->setChecked(true);
    Option3D2_Click(index);
}

void Form2::selectWelcomeOption(int index)
{
    if (index < 0 || index > 1 || !SSOption1[index])
        return;
    SSOption1[index]->setChecked(true);
    SSOption1_Click(index);
}

void Form2::Option3D1_Click(int index)
{
    if (index == 0)
        Z.CorrectSoundDraft = zelm::SoundNone;
    if (index == 1)
        Z.CorrectSoundDraft = zelm::SoundBeep;
    CorrectFileChosen = 0;
    if (index == 2) {
        CorrectFileChosen = 1;
        // The working value stays as it is.
        const bool file = Z.CorrectSound != zelm::SoundBeep && Z.CorrectSound != zelm::SoundNone;
        Label3->setText(file ? Z.CorrectSound : NoneSelected);
    }
    File1->setEnabled(index == 2);
    Command3->setEnabled(index == 2);
    if (index != 2)
        Label3->setText(NoneSelected);
}

void Form2::Option3D2_Click(int index)
{
    if (index == 0)
        Z.IncorrectSoundDraft = zelm::SoundNone;
    if (index == 1)
        Z.IncorrectSoundDraft = zelm::SoundBeep;
    IncorrectFileChosen = 0;
    if (index == 2) {
        IncorrectFileChosen = 1;
        // With no file saved the label keeps what it shows.
        if (Z.IncorrectSound != zelm::SoundBeep && Z.IncorrectSound != zelm::SoundNone)
            Label1->setText(Z.IncorrectSound);
    }
    File2->setEnabled(index == 2);
    Command4->setEnabled(index == 2);
    if (index != 2)
        Label1->setText(NoneSelected);
}

void Form2::SSOption1_Click(int index) { Z.WelcomeExitSounds = index == 0 ? Yes : No; }

// ---- file lists ----------------------------------------------------------------------------

void Form2::File1_Click() { Z.CorrectSoundDraft = File1->fileName(); }

void Form2::File1_KeyUp()
{
    Z.CorrectSoundDraft = File1->fileName();
    Z.AnswerSoundFlag = zelm::SoundTestFlag;
    Label3->setText(Z.CorrectSoundDraft);
}

void Form2::File1_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        Z.AnswerSoundFlag = zelm::SoundTestFlag;
        Label3->setText(Z.CorrectSoundDraft);
    } else if (button == Qt::RightButton) {
        ShowOptionsPopup();
    }
}

void Form2::File2_Click() { Z.IncorrectSoundDraft = File2->fileName(); }

void Form2::File2_KeyUp()
{
    Z.IncorrectSoundDraft = File2->fileName();
    Z.ActivityMode = zelm::SoundTestFlag;
    Label1->setText(Z.IncorrectSoundDraft);
}

void Form2::File2_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton) {
        Z.ActivityMode = zelm::SoundTestFlag;
        Label1->setText(Z.IncorrectSoundDraft);
    } else if (button == Qt::RightButton) {
        ShowOptionsPopup();
    }
}

// ---- buttons and menu ----------------------------------------------------------------------

void Form2::Command3_Click()
{
    PlayCorrectSound();
    // The user goes on choosing in the list.
    if (File1)
        File1->setFocus();
}

void Form2::Command4_Click()
{
    PlayIncorrectSound();
    if (File2)
        File2->setFocus();
}

QString Form2::describeSound(const QString &value)
{
    if (value == zelm::SoundBeep)
        return QStringLiteral("Beep");
    if (value == zelm::SoundNone)
        return QStringLiteral("None");
    if (value.size() > 3)
        return value;
    return QString();
}

QString Form2::saveQuestionText(const QString &correct, const QString &incorrect, bool welcomeOn)
{
    return QStringLiteral("Sound Settings are:") + CR + QStringLiteral("If  Correct: ") + describeSound(correct) + CR
           + QStringLiteral("If Incorrect: ") + describeSound(incorrect) + CR + QStringLiteral("Welcome/Exit Sounds: ")
           + (welcomeOn ? QStringLiteral("On") : QStringLiteral("Off")) + CR + CR + QStringLiteral("Save Settings?");
}

void Form2::Command1_Click() { saveSettings(); }

void Form2::saveSettings()
{
    // The sounds and the welcome sound let pending events through; a second Save meanwhile waits
    // for nothing and does nothing.
    static bool saving = false;
    if (saving || !isLoaded())
        return;
    saving = true;
    struct Done { ~Done() { saving = false; } } done;

    // A file option with no file tried keeps the saved sound.
    if (Option3D1[2] && Option3D1[2]->isChecked() && Z.AnswerSoundFlag == 0)
        Z.CorrectSoundDraft = Z.CorrectSound;
    if (Option3D2[2] && Option3D2[2]->isChecked() && Z.ActivityMode == 0)
        Z.IncorrectSoundDraft = Z.IncorrectSound;
    // A sound with no name (never saved, or a file option with no file) is no sound. The user's
    // own choice stands beside a saved sound that had none.
    if (Z.CorrectSoundDraft.isEmpty() || Z.CorrectSound.isEmpty()) {
        Z.CorrectSound = zelm::SoundNone;
        if (Z.CorrectSoundDraft.isEmpty()) {
            Z.CorrectSoundDraft = zelm::SoundNone;
            CorrectFileChosen = 0;
        }
    }
    if (Z.IncorrectSoundDraft.isEmpty() || Z.IncorrectSound.isEmpty()) {
        Z.IncorrectSound = zelm::SoundNone;
        if (Z.IncorrectSoundDraft.isEmpty()) {
            Z.IncorrectSoundDraft = zelm::SoundNone;
            IncorrectFileChosen = 0;
        }
    }
    if (Z.CorrectSoundDraft != zelm::SoundNone)
        PlayCorrectSound();
    if (Z.IncorrectSoundDraft != zelm::SoundNone)
        PlayIncorrectSound();
    const bool welcomeOn = Z.WelcomeExitSounds == Yes;
    if (welcomeOn)
        PlayWelcomeSound();
    if (!isLoaded())
        return;

    const int answer = svc::dialogs().msgBox(saveQuestionText(Z.CorrectSoundDraft, Z.IncorrectSoundDraft, welcomeOn),
                                             svc::Question | svc::YesNo, QStringLiteral("Sound Settings"));
    if (answer != svc::AnswerYes || !isLoaded())
        return;

    // The file selected in the list is the one saved. A list with nothing selected keeps the
    // choice the summary showed rather than saving an empty name.
    if (Z.CorrectSoundDraft != Z.CorrectSound && CorrectFileChosen == 1 && File1 && !File1->fileName().isEmpty())
        Z.CorrectSoundDraft = File1->fileName();
    if (Z.IncorrectSoundDraft != Z.IncorrectSound && IncorrectFileChosen == 1 && File2
        && !File2->fileName().isEmpty())
        Z.IncorrectSoundDraft = File2->fileName();
    Z.CorrectSound = Z.CorrectSoundDraft;
    Z.IncorrectSound = Z.IncorrectSoundDraft;

    // The three records go in one save of the file: cut off anywhere, it holds the old settings
    // or the new, never some of each. A value that does not fit keeps its record as it was and
    // stays in force for this run, and the user is told.
    // A name with a character the settings file's code page lacks would come back as '?' at
    // the next start: it is refused like a name too long. A failure of the file itself is told
    // by the settings-file report, once per run.
    QStringList refused;
    QList<files::RecordFile::Change> changes;
    auto store = [&](const records::Record &record, const QString &value) {
        const bool storable = fitsCodePage(value) && value.size() <= MaxStoredNameLength;
        if (storable) {
            changes << record.change(value);
        } else if (!refused.contains(value)) {
            refused << value;
        }
    };
    store(records::CorrectSoundRecord, Z.CorrectSound);
    store(records::IncorrectSoundRecord, Z.IncorrectSound);
    store(records::WelcomeExitSoundsRecord, Z.WelcomeExitSounds);
    records::WelcomeExitSoundsRecord.open().writeRecords(changes);
    for (const QString &name : refused)
        svc::dialogs().msgBox(fitsCodePage(name) ? nameTooLongText(name) : nameNotStorableText(name),
                              svc::Information | svc::OkOnly, QStringLiteral("Sound Settings"));
    unload();
}

void Form2::Command2_Click()
{
    Z.WelcomeExitSounds = SavedWelcomeExitSounds;
    unload();
}

void Form2::mOSE_Click() { Command1_Click(); }
void Form2::mOE_Click() { Command2_Click(); }
void Form2::mH_Click() { svc::help().show(app::HelpFile, 1010); }

void registerSoundSettings()
{
    Startfrm::setLauncher(QStringLiteral("mUSd"), [] { Form2::instance().showModal(); });
}
