// The new president entry: a president the ordering activity adds to its list as the sixteenth,
// with the month, day and year he was sustained and his age then, kept in "NameTxt.Fil".
#pragma once

#include "app/dialog_frame.h"
#include "platform/controls/panels.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <array>

class QLineEdit;

class Form27 : public app::MenuDialog {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form27)

public:
    // ---- controls ----
    QPointer<controls::Panel3D> Panel3D5, Panel3D6;
    QPointer<QLabel> Label2; // the dialog's panel colour
    QPointer<QLineEdit> Text2; // hidden: the fields' normal colour
    std::array<QPointer<QLabel>, 5> Label1;
    std::array<QPointer<QLineEdit>, 5> Text1;
    QPointer<controls::CommandButton> Command1; // Save and Exit
    QPointer<controls::CommandButton> Command3; // Delete
    QPointer<controls::CommandButton> Command2; // Exit

    // ---- window-level state ----
    QString PresidentName;
    QString PresidentDetails;
    int deleteAnswer = 0;

    // ---- handlers ----
    void Command1_Click(); // Save and Exit
    void Command3_Click(); // Delete
    void Command2_Click(); // Exit
    void ShowNewPresidentHelp();
    void HighlightPresidentField(int index);
    void ResetPresidentEntry();
    // The field marked light yellow, or -1.
    int markedField() const;

protected:
    void createControls() override;
    void formLoad() override;
    void formUnload(bool &cancel) override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form27();
    void focusAfter(QWidget *fallback);
};
