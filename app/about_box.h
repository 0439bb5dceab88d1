// The About box: the program's title, version and notices, the link to the web site, and the
// credits that only the code word typed after F9 on the OK button brings up.
#pragma once

#include "platform/forms/form.h"

#include <QPointer>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class Form13 : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form13)
public:
    static inline const QString Caption = QStringLiteral("About Zelm Activities");
    static inline const QString CodeWord = QStringLiteral("TULE");
    static inline const QString CodeBoxTitle = QStringLiteral("Code Box");
    static inline const QString CreditsTitle = QStringLiteral("Software Information");
    static constexpr int KeyF9 = 120;

    // The eleven lines of the notice and the eight lines of the credits, each line ended by a
    // carriage return except the last.
    static QString noticeText();
    static QString creditsText();
    // The web address as the link shows it.
    static QString webAddressText();

    // Controls.
    QPointer<QLabel> Image1;
    QPointer<QLabel> Label1;
    QPointer<QLabel> Label2;
    QPointer<QLabel> Label3;
    QPointer<QLabel> Label5;
    QPointer<QLabel> Label6;
    QPointer<QPushButton> Command1;
    QPointer<QFrame> Line1;
    QPointer<QMenu> mO;
    QPointer<QAction> mOOK;

    // The form-level text: the typed code word while the code box is handled; empty otherwise.
    QString formText;

    void Command1_Click();
    // A key pressed while OK has the focus, by its key code (F9 is 120).
    void Command1_KeyDown(int keyCode);
    void Label6_Click();
    void mOOK_Click();
    // Pops up the hidden Options menu at the pointer and returns when it has closed, after the
    // chosen command has run.
    void ShowOptionsPopup();

protected:
    void createControls() override;
    void formLoad() override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) override;
    void resetWindowVariables() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form13();
};

// Makes the main window's "About" item open the box.
void registerAboutBox();
