// The map of historical events: a question about an event of the church's early history is
// answered by clicking the place on the map where it happened; the window names the right place,
// shows the answer and a picture of the place, and keeps the counts and the percentage.
#pragma once

#include "activities/history/map_questions.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"

#include <QPointer>

#include <array>

namespace history {
class MapCanvas;
}

class Form7 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form7)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // Controls.
    QPointer<controls::Panel3D> Panel3D16;
    QPointer<controls::Panel3D> Panel3D15;
    QPointer<history::MapCanvas> mapLines;
    std::array<QPointer<controls::CommandButton>, 11> Command3D1;
    std::array<QPointer<QLabel>, 11> Label5;
    QPointer<controls::Panel3D> Panel3D17;
    std::array<QPointer<controls::CommandButton>, 2> Command2;
    QPointer<controls::CommandButton> Command3;
    QPointer<controls::Panel3D> Panel3D19;
    std::array<QPointer<controls::PercentBar>, 2> Panel3D20;
    QPointer<controls::Panel3D> Panel3D1;
    QPointer<controls::Panel3D> Panel3D9;
    QPointer<controls::Panel3D> Panel3D2;
    QPointer<controls::Panel3D> Panel3D21;
    QPointer<controls::Panel3D> Panel3D10;
    QPointer<controls::Panel3D> Panel3D23;
    QPointer<controls::Panel3D> Image1;
    QPointer<controls::Panel3D> Panel3D3;
    QPointer<controls::Panel3D> Panel3D11;
    QPointer<controls::Panel3D> Panel3D4;
    QPointer<controls::Panel3D> Panel3D5;
    QPointer<controls::Panel3D> Panel3D12;
    QPointer<controls::Panel3D> Panel3D6;
    QPointer<controls::Panel3D> Panel3D7;
    QPointer<controls::Panel3D> Panel3D8;
    QPointer<controls::Panel3D> Panel3D13;
    QPointer<controls::Panel3D> Panel3D22;
    QPointer<controls::PercentBar> Panel3D18;
    QPointer<controls::Panel3D> Panel3D14;
    QPointer<controls::CommandButton> Command1;

    // State.
    QList<history::MapRecord> Questions; // record n at index n - 1
    QList<int> QuestionOrder;            // record numbers, position 1 at index 0
    qint16 OrderPosition = 0;
    qint16 NotStarted = 0;
    qint16 AnswerPending = 0;
    qint16 AnsweredCount = 0;
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 PercentCorrect = 0;
    QString MapPictureStem;
    qint16 PlaceIndex = 0;

    // Handlers.
    void startNext();
    void answerCheck(int index);
    void LayoutMapWindow();
    void ShowLoadingPicture();
    void LoadMapPicture(int request);
    void ShowMapPicture();
    void Command3_Click();

    int currentRecord() const;
    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void readAhead() override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    // The window's own state back to its start values, at every load and unload; the frame's
    // menus stay.
    void resetState();
    void beforeExitUnload() override;
    void afterElasticResize() override;
    bool refusesColor(rt::ColorNum color, int slot) const override;
    QAbstractButton *startButton() const override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;

private:
    Form7();
    void buildOrder();
    void setPictureCommands(bool on);
    void setNextEnabled(bool on);
};
