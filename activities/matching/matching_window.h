// The matching game "Vintrel": one to four players uncover pairs among 20 (level 1) or 36
// (level 2) face-down boxes holding built-in words, the family names or pictures. The window binds
// the rules of matching::Game to its boxes, option panels, menus and performance report.
#pragma once

#include "activities/matching/matching_game.h"
#include "frame/activity_window.h"
#include "platform/forms/life.h"
#include "platform/controls/grid.h"
#include "platform/controls/panels.h"

#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;

namespace matching {

// What the matching window knows of its options and its game: all of it goes back to these start
// values at once when the window resets, so nothing is carried from one load to the next.
struct MatchingWindowState {
    qint16 PlayerCount = 0;
    qint16 ExchangeMode = 0;
    qint16 ContentSource = 0;
    qint16 AttemptNumber = 0;
    qint16 AccuracyPercent = 0;
    qint16 StatusColor = 0;
    qint16 PicturesInUse = 0;
    QString ContentString;
    QString NameBuffer;
};

} // namespace matching

class Form3 : public frame::ActivityWindow, public matching::MatchingWindowState {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Form3)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    // ---- controls ----
    QPointer<controls::Panel3D> Panel3D1;                       // the board
    std::array<QPointer<controls::Panel3D>, matching::MaxBoxes> Panel3D6; // the boxes
    std::array<QPointer<controls::CommandButton>, matching::MaxBoxes> cmdCommand; // their faces
    std::array<QPointer<QLabel>, matching::MaxBoxes> Image2;    // their pictures
    std::array<QPointer<QLabel>, matching::MaxBoxes> Label2;    // their word labels
    QPointer<controls::Panel3D> Panel3D10;                      // the control panel
    QPointer<controls::Panel3D> Panel3D2;                       // the status panel
    QPointer<controls::Panel3D> Panel3D4;                       // the players panel
    std::array<QPointer<controls::Panel3D>, 5> Panel3D3;        // players 1 to 4, then Accuracy
    std::array<QPointer<controls::Panel3D>, matching::MaxPlayers> Panel3D9; // the scores
    QPointer<controls::PercentBar> Panel3D11;                   // the accuracy bar
    QPointer<controls::Panel3D> Panel3D5, Panel3D7, Panel3D8;   // players, exchange, files
    QPointer<controls::Frame3D> SSFrame1;                       // "Number of &Players"
    QPointer<controls::Frame3D> Frame1;                         // hidden: the side panels' colour
    std::array<QPointer<controls::Frame3D>, 3> Frame3D1;        // 1 "&Exchange", 2 "&Files"
    std::array<QPointer<controls::OptionButton>, 4> Option3D1;  // "1" to "4"
    std::array<QPointer<controls::OptionButton>, 3> Option3D2;  // None, Sometimes, Always
    std::array<QPointer<controls::OptionButton>, 3> Option3D3;  // Family, Computer, Pict (Icons)
    QPointer<controls::Panel3D> Panel3D19;                      // the match picture's panel
    QPointer<QLabel> Image1;                                    // the match picture
    QPointer<controls::CommandButton> Command1, Command2, Command4; // Exit, Start, Perf. Report
    QPointer<controls::Panel3D> Panel3D18;                      // the performance report
    QPointer<controls::Grid> Grid1;
    QPointer<controls::CommandButton> Command5;                 // the report's Close
    QPointer<QLabel> Label1;                                    // hidden: the boxes' colour

    // ---- handlers ----
    void Command2_Click(); // Start
    void cmdCommand_Click(int box);
    void Command4_Click(); // the report, shown or closed
    void Command5_Click(); // the report's Close
    void Option3D1_Click(int index);
    void Option3D2_Click(int index);
    void Option3D3_Click(int index);
    void mONames_Click();
    void mOPR_Click();
    void SetPlayerCount(int index);
    void SetExchangeMode(int index);
    void SetContentSource(int index);
    void EnableOptionMenus(bool enabled, bool leaveReportMenu = false);
    void FocusStartButton();

    const matching::Game &game() const { return play_.game; }
    const matching::Report &report() const { return play_.report; }
    bool gameRunning() const { return play_.game.running(); }
    // A pair is being shown and decided: clicks on the boxes do nothing meanwhile.
    bool pairBeingDecided() const { return play_.busy; }

    // The pause while a failed pair shows. It lets the window paint and take input (a box click
    // meanwhile is ignored). Tests put their own in its place.
    using PairPause = std::function<void(int seconds)>;
    static void setPairPause(PairPause pause);

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void prepareModes() override;
    void loadContent() override;
    void activateContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    void afterElasticResize() override;
    void showFamilyNames() override;
    QAbstractButton *startButton() const override;

private:
    Form3();

    bool levelOne() const;
    void buildBoard(QWidget *panel);
    void buildControlPanel(QWidget *panel);
    void buildReport(QWidget *panel);
    void clearMatchingState();
    void setStatusText(int color, const QString &text);
    void SetStatusColor();
    void setEndOfGameDisplay(bool on);
    void ResetBoard();
    void RevealBox(int box);
    void closeBox(int box);
    void showBoxPicture(int box);
    void showMatch(bool gameOver, const forms::Life &life);
    void showFailedPair(const forms::Life &life);
    void showPlayerInTurn();
    void endGame();
    void ShowLiveAccuracy();
    void arrangePlayerPanels();
    void placeMatchPicture();
    void setGameLocks(bool locked);
    void ToggleReportCheck();
    void loadPictures();
    bool picturesLoaded() const;
    void pause(int seconds);

    // The game under way, its report, and whether a pair is being decided: reset with the
    // window's state, as one value.
    struct Play {
        matching::Game game;
        matching::Report report;
        bool busy = false;
    };
    Play play_;
    QList<QPixmap> pictures_; // ImageList2: index 1 to 50
};
