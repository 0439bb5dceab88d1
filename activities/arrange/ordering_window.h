// The ordering window: putting the presidents of the church or the books of a book of
// scripture in their order. The rules of a round, the timer, the report, the hall of fame and the
// pictures are the plain classes of this folder; the window binds them to its controls, in three
// parts: the window, the round and the timer (ordering_window.cpp), the report and the hall of
// fame (ordering_window_report.cpp), the pictures and the gallery (ordering_window_pictures.cpp).
#pragma once

#include "activities/arrange/ordering_hall_of_fame.h"
#include "activities/arrange/ordering_lists.h"
#include "activities/arrange/ordering_round.h"
#include "activities/arrange/ordering_timer.h"
#include "activities/arrange/performance_report.h"
#include "frame/activity_window.h"
#include "platform/controls/grid.h"
#include "platform/controls/panels.h"
#include "platform/controls/picture_label.h"

#include <QPointer>
#include <array>

class QTimer;
namespace forms {
class Life;
}

class Form5 : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form5)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // ---- controls ----
    QPointer<QFrame> Panel3D12; // the frame's main panel
    QPointer<controls::Panel3D> Panel3D11, Panel3D10, Panel3D5, Panel3D21;
    std::array<QPointer<controls::Panel3D>, 16> Panel3D1;        // name panels of slots 1..16
    std::array<QPointer<controls::CommandButton>, 16> Command3D1; // slot buttons
    QPointer<QLabel> Label1;  // the surface under the slot buttons
    QPointer<QLabel> Label3;  // hidden: the default colour
    QPointer<controls::CommandButton> Command7; // View Presidents
    QPointer<controls::Panel3D> Panel3D2, Panel3D9, Panel3D3, Panel3D8, Panel3D13, Panel3D14, Panel3D15;
    QPointer<controls::Panel3D> Panel3D18, Panel3D19, Panel3D20; // result counters
    QPointer<controls::PercentBar> Panel3D4;  // timer display
    QPointer<controls::PercentBar> Panel3D16; // accuracy
    QPointer<QLabel> Label8;                  // the time
    QPointer<controls::Frame3D> Frame1;
    std::array<QPointer<controls::OptionButton>, 2> Option3D1; // timer Off, On
    QPointer<controls::CommandButton> Command1, Command2, Command3, Command4;
    QPointer<controls::CheckButton> Check3D1; // picture switch
    QPointer<controls::Panel3D> Panel3D22;    // intro picture panel
    QPointer<controls::PictureLabel> Image1;
    QPointer<controls::Panel3D> Panel3D24, Panel3D25; // picture area / gallery, and its cover
    std::array<QPointer<QLabel>, 16> Image3;
    std::array<QPointer<QLabel>, 16> Label2;
    QPointer<controls::CommandButton> Command6, Command10;
    QPointer<controls::Panel3D> Panel3D17; // report
    QPointer<controls::Grid> Grid1;
    QPointer<controls::CommandButton> Command5, Command8, Command9;
    QPointer<QTimer> Timer1;

    // ---- window-level state ----
    arrange::OrderingRound round;
    arrange::OrderedList list;
    arrange::OrderingClock clock;
    arrange::PerformanceReport report{50}; // the last round kept is the fiftieth
    arrange::HallOfFame fame;
    arrange::NamePair newPresident;
    QString NewPresidentTermYear;
    QString IntroPictureStem;
    QString IntroPictureCaption;
    QString TimerEntry;
    QString TimeText;
    QStringList SavedSlotCaptions;
    std::array<int, 16> GalleryTops{};
    std::array<int, 16> GalleryLefts{};
    qint16 AllNamesDisplayed = 0;
    qint16 AttemptNumber = 0;
    qint16 TimerOption = 1;
    qint16 TimedOut = 0;
    qint16 RoundRecorded = 0;
    qint16 PresidentsCompleted = 0;
    qint16 MarksShown = 0;
    qint16 NamePanelColor = 0;
    qint16 PictureSwitch = 0;
    qint16 PictureSwitchPending = 0;
    qint16 PictureViewState = 0;
    // The presidents' pictures of this load: how many rows it shows, how many are read so far,
    // and whether they are being read while the window waits.
    int presidentPicturesWanted = 0;
    int presidentPicturesRead = 0;
    bool presidentPicturesMeanwhile = false;

    int ListSize() const { return round.ListSize(); }

    // ---- the round and the timer (ordering_window.cpp) ----
    void Command2_Click();          // Start
    void slotClick(int index);      // slot button or name panel, index 0..15
    void Command4_Click();          // Check / Continue
    void Timer1_Timer();
    void Option3D1_Click(int index);
    void mOT_Click();
    void mOGAll_Click();
    void mOGOne_Click();
    void ShowOrderDirections();
    void ShowResultCounters(bool show);
    void SetNamePanelColor();
    void ResetSlotColors();

    // ---- the report and the hall of fame (ordering_window_report.cpp) ----
    void Command1_Click();          // Perf Rep
    void Command5_Click();          // the report's Close
    void Command8_Click();          // View Hall of Fame / View Perf Rept
    void Command9_Click();          // Delete All Entries
    void mORep_Click();
    void ShowPerformanceReport();
    void ShowHallOfFame();

    // ---- the pictures and the gallery (ordering_window_pictures.cpp) ----
    void Check3D1_Click();
    // Checks or clears the picture switch and runs its click, as a user's click would.
    void setPictureCheck(bool on);
    void mOP_Click();
    void Command7_Click();          // View Presidents
    void Command10_Click();         // gallery page
    void Command6_Click();          // gallery Close
    void mOV_Click();
    void ShowCurrentPicture();      // F2, a right click on the intro picture
    void ShowPresidentPicture(int row);
    void HideIntroPicture();
    void SetPictureSwitch(int state);
    void FitPresidentPicture();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void connectMenus() override;
    void loadContent() override;
    void placeAtActivation() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    QAbstractButton *startButton() const override;
    void formKeyDown(int &key, Qt::KeyboardModifiers mods) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void afterElasticResize() override;

private:
    Form5();

    // The window (ordering_window.cpp).
    void placeScaledTwips(QWidget *w, double l, double t, double wd, double h) const;
    void placeNamePanel(bool pictureOn);
    // The current-name panel's font at a designed size, scaled with the window as the elastic
    // resize scales every designed size.
    void setNamePanelFont(double points, bool bold);
    // The directions, at their size or a smaller one where that keeps them on fewer lines.
    void fitOrderDirections();
    void createSlots(QFrame *panel);
    void createBottomBar(QFrame *panel);
    void createPictures(QFrame *panel);
    void createReport(QFrame *panel);
    void ResetFormState();
    void ReadNewPresident();
    void loadFailed();

    // The round and the timer (ordering_window.cpp).
    void cancelStart();
    void endOfRound();
    void markSlot(int s, arrange::SlotMark mark);
    void continueStep();
    void showSlotName(int s);
    void showHand();
    void setCheckEnabled(bool on);
    void setStartEnabled(bool on);
    void checkTimerOption(int index);
    void FocusStartButton();
    void ShowContinueNotice();
    void stopTimer();

    // The report and the hall of fame (ordering_window_report.cpp).
    void sizeGridRows();
    void RecordAttempt();
    void EnterHallOfFame();
    void ToggleReportMenuCheck();

    // The pictures and the gallery (ordering_window_pictures.cpp).
    void placeIntroPicture();
    void placeGallery();
    void chooseIntroPicture();
    void SizeIntroPicture();
    void LoadPresidentPictures();
    bool readNextPresidentPicture();
    // Reads the pictures not yet read up to `lastRow`.
    void ensurePresidentPictures(int lastRow);
    void readPresidentPicturesMeanwhile();
    void readPresidentPictureLater(const forms::Life &life);
    void ToggleGalleryMenus();
    void showGalleryPage(int first, int last);
};
