// The family names entry: eighteen names, usually those of the family, that the matching game
// can deal in place of its built-in words, kept in "FNames.Fil".
#pragma once

#include "app/dialog_frame.h"
#include "platform/controls/elastic.h"
#include "platform/controls/panels.h"
#include "platform/forms/form.h"

#include <QPointer>
#include <array>

class QLabel;
class QLineEdit;

class Form12 : public app::MenuDialog {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form12)

public:
    static constexpr int FieldCount = 18;

    // ---- controls ----
    QPointer<controls::Panel3D> Panel3D3;            // holds the fields and their labels
    std::array<QPointer<QLineEdit>, FieldCount> Text1;
    std::array<QPointer<QLabel>, FieldCount> Label1;
    QPointer<controls::CommandButton> Command1;      // Save and Exit
    QPointer<controls::CommandButton> Command2;      // Exit
    QPointer<QLineEdit> Text2;                       // hidden: a field's normal background
    QPointer<QLabel> Label2;                         // hidden: the panel's colour
    controls::ElasticResize elastic;

    // ---- handlers ----
    void HighlightNameField(int index);
    void Command1_Click(); // Save and Exit
    void Command2_Click(); // Exit
    void ShowFamilyNamesHelp();
    void mH_Click();
    // The field with the light-yellow highlight, or -1.
    int highlightedField() const;

protected:
    void createControls() override;
    void formLoad() override;
    void formActivate() override;
    void formUnload(bool &cancel) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form12();
    void clearDialogState();
    void focusField(int index);

    QString nameText_;       // the names pass through it to and from the file
    bool missingName_ = false;
    int missingField_ = 0;
    bool focusAfterHelp_ = false;
};
