// The sound settings dialog: the sounds for a right and a wrong answer (none, the beep or a sound
// file of the program folder), trying a file before choosing it, and the welcome and exit sounds.
// It works on drafts of the two answer sounds; only Save puts them in force and stores them.
#pragma once

#include "app/dialog_frame.h"
#include "platform/controls/file_list.h"
#include "platform/controls/panels.h"
#include "platform/forms/form.h"

#include <QPointer>

class QFrame;

class Form2 : public app::MenuDialog {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form2)
public:
    static inline const QString Caption = QStringLiteral("Sound Information");
    static inline const QString NoneSelected = QStringLiteral("None Selected");
    // Told when a name chosen in the dialog is too long for its settings record.
    static QString nameTooLongText(const QString &name);
    // Told when a name chosen has characters the settings file's code page lacks.
    static QString nameNotStorableText(const QString &name);
    static bool fitsCodePage(const QString &name);
    // Record texts hold at most this many characters.
    static constexpr int MaxStoredNameLength = 18;

    // Controls.
    QPointer<controls::Panel3D> Panel3D1;        // holds the right-answer frame
    QPointer<controls::Frame3D> Frame3D1;        // "Sound When &Correct"
    QPointer<controls::OptionButton> Option3D1[3]; // None, Beep, Select Sound:
    QPointer<controls::Panel3D> Label3;          // the right-answer sound chosen
    QPointer<controls::FileList> File1;          // the .wav files to choose from
    QPointer<controls::CommandButton> Command3;  // "&Test Sound" (right answer)
    QPointer<controls::Panel3D> Panel3D2;        // holds the wrong-answer frame
    QPointer<controls::Frame3D> Frame3D2;        // "Sound When &Incorrect"
    QPointer<controls::OptionButton> Option3D2[3]; // None, Beep, Select Sound:
    QPointer<controls::Panel3D> Label1;          // the wrong-answer sound chosen
    QPointer<controls::FileList> File2;          // the .waw files to choose from
    QPointer<controls::CommandButton> Command4;  // "Test &Sound" (wrong answer)
    QPointer<controls::Panel3D> SSPanel1;        // holds the welcome/exit frame
    QPointer<controls::Frame3D> SSFrame1;        // "&Welcome/Exit Program Sounds"
    QPointer<controls::OptionButton> SSOption1[2]; // On, Off
    QPointer<controls::CommandButton> Command1;  // "Save &New Settings && Exit"
    QPointer<controls::CommandButton> Command2;  // "E&xit Without Saving"
    QPointer<QFrame> Frame1;                     // hidden: holds the button-face colour

    // Form-level state.
    qint16 CorrectFileChosen = 0;
    qint16 IncorrectFileChosen = 0;
    QString SavedWelcomeExitSounds;

    // Handlers.
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void SSOption1_Click(int index);
    void File1_Click();
    void File1_KeyUp();
    void File1_MouseUp(Qt::MouseButton button);
    void File2_Click();
    void File2_KeyUp();
    void File2_MouseUp(Qt::MouseButton button);
    void Command1_Click(); // Save New Settings & Exit
    void Command2_Click(); // Exit Without Saving
    void Command3_Click(); // Test Sound (right answer)
    void Command4_Click(); // Test Sound (wrong answer)
    void mOSE_Click();
    void mOE_Click();
    void mH_Click();
    void ShowOptionsPopup();

    // Selects an option by code; its handler runs once, as for a user's click.
    void selectCorrectOption(int index);
    void selectIncorrectOption(int index);
    void selectWelcomeOption(int index);

    // The summary shown before saving.
    static QString describeSound(const QString &value);
    static QString saveQuestionText(const QString &correct, const QString &incorrect, bool welcomeOn);

protected:
    void createControls() override;
    void formLoad() override;
    void formActivate() override;
    void formUnload(bool &cancel) override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) override;

private:
    Form2();
    void saveSettings();
    void runMenuCommand(void (Form2::*command)());

    bool popupOpen_ = false;
    void (Form2::*pendingCommand_)() = nullptr;
};

// Puts the dialog behind the main window's Sound Information command.
void registerSoundSettings();
