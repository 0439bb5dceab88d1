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

// What the map window knows of its questions and its round: all of it goes back to these start
// values at once when the window resets, so nothing is carried from one load to the next.
struct MapWindowState {
    QList<history::MapRecord> Questions; // the records that read, in the file's order
    QList<int> QuestionOrder;            // questions numbered from 1 in Questions, position 1 at index 0
    qint16 OrderPosition = 0;
    qint16 NotStarted = 0;
    qint16 AnswerPending = 0;
    qint16 AnsweredCount = 0;
    qint16 CorrectCount = 0;
    qint16 WrongCount = 0;
    qint16 PercentCorrect = 0;
    QString MapPictureStem;
    qint16 PlaceIndex = 0;
};
}

class Form7 : public frame::ActivityWindow, public history::MapWindowState {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form7)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // Controls. The map container, placed by LayoutMapWindow, with the question container below it.
    QPointer<controls::Panel3D> Panel3D16;                  // the map container
    QPointer<controls::Panel3D> Panel3D15;                  // the map panel, in the stored map colour
    QPointer<history::MapCanvas> mapLines;                  // the map drawn on it: coast, rivers and lakes
    std::array<QPointer<controls::CommandButton>, 11> Command3D1; // the places to click, one per answer
    std::array<QPointer<QLabel>, 11> Label5;                // each place's name, shown after an answer
    QPointer<controls::Panel3D> Panel3D17;                  // holds Next and Picture
    std::array<QPointer<controls::CommandButton>, 2> Command2; // 0 Start, 1 Next
    QPointer<controls::CommandButton> Command3;             // Picture: the place's picture in the pop-up
    QPointer<controls::Panel3D> Panel3D19;                  // holds the slim right and wrong bars
    std::array<QPointer<controls::PercentBar>, 2> Panel3D20; // 0 percent right, 1 percent wrong
    QPointer<controls::Panel3D> Panel3D1;                   // the question container
    QPointer<controls::Panel3D> Panel3D9;                   // the frame behind the question
    QPointer<controls::Panel3D> Panel3D2;                   // the question
    QPointer<controls::Panel3D> Panel3D21;                  // the picture panel
    QPointer<controls::Panel3D> Panel3D10;                  // " Loading Picture" over the picture
    QPointer<controls::Panel3D> Panel3D23;                  // "No Picture Currently Available"
    QPointer<controls::Panel3D> Image1;                     // the place's picture; a click opens the pop-up
    QPointer<controls::Panel3D> Panel3D3;                   // the result: right or wrong
    QPointer<controls::Panel3D> Panel3D11;                  // the frame behind the two answer lines
    QPointer<controls::Panel3D> Panel3D4;                   // the answer, or the right place after a miss
    QPointer<controls::Panel3D> Panel3D5;                   // more about the answer
    QPointer<controls::Panel3D> Panel3D12;                  // the frame behind the score panels
    QPointer<controls::Panel3D> Panel3D6;                   // "Correct" score panel
    QPointer<controls::Panel3D> Panel3D7;                   // "Wrong" score panel
    QPointer<controls::Panel3D> Panel3D8;                   // "%" score panel
    QPointer<controls::Panel3D> Panel3D13;                  // the number right
    QPointer<controls::Panel3D> Panel3D22;                  // the number wrong
    QPointer<controls::PercentBar> Panel3D18;               // the percentage right
    QPointer<controls::Panel3D> Panel3D14;                  // holds Start and Exit
    QPointer<controls::CommandButton> Command1;             // Exit

    // Handlers.
    void startNext();
    void answerCheck(int index);
    void LayoutMapWindow();
    void ShowLoadingPicture();
    void LoadMapPicture(int request);
    void ShowMapPicture();
    void Command3_Click();

    // The question on show, and its record number in the file (0 and none before the first).
    int currentRecord() const;
    const history::MapRecord *currentQuestion() const;
    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void readAhead() override;
    void loadContent() override;
    void placeAtActivation() override;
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
