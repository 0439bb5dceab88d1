// The picture pop-up: one BMP picture in a small modal window sized to it and centred on the main
// window, with an optional caption panel under it. The right button or F2 enlarges the picture
// until it nearly fills the screen, F1 shows how to close it, and a click, Enter, Esc or the space
// bar closes it.
#pragma once

#include "platform/forms/form.h"

#include <QPointer>

class QLabel;
class QPushButton;

class Form29 : public forms::Form {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form29)
public:
    static inline const QString DesignCaption = QStringLiteral("Form29");
    static inline const QString HintText =
        QStringLiteral("To Remove Photo, click anywhere on this photo or press the Esc, Enter or Spacebar Key.");
    static inline const QString UnloadingCaption = QStringLiteral("UNLOADING PICTURE\r");
    static constexpr rt::ColorNum PanelColor = 0x0080FFFF; // light yellow
    static constexpr rt::ColorNum CoverColor = 0x00C0C0C0; // light grey
    // The window's sizes are its outer sizes, title bar and border included, as the design gives
    // them; the inside the picture fills is smaller by the designed dialog's edges.
    static constexpr double EdgesWidthTwips = 40;
    static constexpr double EdgesHeightTwips = 300;
    double twipsWidth() const { return forms::Form::twipsWidth() + EdgesWidthTwips; }
    double twipsHeight() const { return forms::Form::twipsHeight() + EdgesHeightTwips; }

    // Controls.
    QPointer<QWidget> surface;
    QPointer<QLabel> Image1;
    QPointer<QLabel> Panel3D1;
    QPointer<QLabel> Panel3D2;
    QPointer<QPushButton> Command1;
    QPointer<QPushButton> Command2;

    // Window-level state: PictureNotLoaded when the picture could not be loaded in this load.
    static constexpr qint16 PictureNotLoaded = 88;
    qint16 PictureLoadFailed = 0;

    // Handlers.
    void EnlargePicture();
    void showHint();
    void Command1_Click();
    void Command1_KeyDown(int key);
    void Command2_Click();
    void Image1_MouseDown(Qt::MouseButton button);
    void Panel3D1_Click();
    void Form_Click();

    // The picture's file for a stem: the stem and ".bmp" in the program folder; empty when the
    // stem is not a bare name or no such file exists.
    static QString pictureFile(const QString &stem);

    // Whether the activity showing a picture has the caption panel under it (the layouts
    // zelm::PanelPopupLayout and zelm::WidePanelPopupLayout ask for) and gets the hourglass back as the pop-up closes. Which activity
    // that is the program says as it puts its windows together, as it gives the main window its
    // launchers; until it does, no picture has the panel. A rule is asked as the pop-up loads
    // and again as it closes.
    using CaptionPanelRule = bool (*)();
    static void setCaptionPanelRule(CaptionPanelRule rule);

protected:
    void createControls() override;
    void formLoad() override;
    void formActivate() override;
    void formUnload(bool &cancel) override;
    void formMouseUp(Qt::MouseButton button, const QPoint &pos) override;

private:
    Form29();
    // Sets the window's size in twips; the window stays a fixed dialog.
    void setSizeTwips(double width, double height);
    // Closes the window once the event that asked for it is finished with.
    void unloadSoon();

    int loads_ = 0; // counts the loads, so that a close asked for in one never ends the next
    static bool captionPanelWanted();
    static inline CaptionPanelRule captionPanelRule_ = nullptr;
};
