// Hangman: guessing a word letter by letter before the figure under the gallows is complete.
// The window binds the rules of hangman::Game to its controls, shows each guess in its designed
// order with its pauses and sounds, and moves the figure off or through the floor on a timer.
#pragma once

#include "activities/words/hangman_gallows.h"
#include "activities/words/hangman_game.h"
#include "frame/activity_window.h"
#include "platform/controls/panels.h"
#include "platform/forms/life.h"

#include <QElapsedTimer>
#include <QPointer>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QTimer;

class Hangman : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Hangman)

public:
    // The window's row of the frame: its menus, side buttons, colour records, help and the
    // controls its Options pop-up leaves out.
    static const frame::WindowRow &windowRow();

    ~Hangman() override;

    // Controls of the main panel `SSPanel19` (the frame's main panel).
    QPointer<QFrame> SSPanel19;                            // the frame's main panel, in the stored colour
    QPointer<controls::Panel3D> Panel3D1;                  // the board, holding everything below
    QPointer<controls::Panel3D> Panel3D13;                 // holds the Word Level frame
    QPointer<controls::Frame3D> Frame3D1;                  // " &Word Level"
    std::array<QPointer<controls::OptionButton>, 6> Option3D1; // word levels 1 to 5 and C.S.
    QPointer<controls::Panel3D> SSPanel11;                 // holds the Hangman Display frame
    QPointer<controls::Frame3D> Frame1;                    // " &Hangman Display"
    std::array<QPointer<controls::OptionButton>, 2> SSOption1; // In Order, In Random Order
    QPointer<controls::Panel3D> SSPanel9;                  // "Words Correct" counter's panel
    QPointer<controls::Panel3D> SSPanel12;                 // the words-correct count
    QPointer<controls::Panel3D> SSPanel13;                 // "Words Wrong" counter's panel
    QPointer<controls::Panel3D> SSPanel14;                 // the words-wrong count
    QPointer<controls::Panel3D> SSPanel8;                  // the message panel
    QPointer<controls::Panel3D> Panel3D6;                  // holds the letter buttons
    std::array<QPointer<controls::CommandButton>, 26> SSCommand1; // letter buttons A to Z
    QPointer<controls::Panel3D> SSPanel16;                 // the letter just guessed, over the buttons
    std::array<QPointer<controls::Panel3D>, 13> SSPanel3;  // the word's letter boxes
    QPointer<controls::Panel3D> SSPanel15;                 // the word level's text over the boxes
    QPointer<controls::CommandButton> Command2;            // Start / Next
    QPointer<controls::CommandButton> Command1;            // Exit
    QPointer<controls::Panel3D> SSPanel17;                 // the name of the word list in use
    QPointer<gallows::GallowsPanel> SSPanel7;              // the gallows
    std::array<QPointer<controls::Panel3D>, 2> SSPanel2;   // element 1, the floor strip under the gallows
    QPointer<gallows::RopePanel> SSPanel18;                // the rope
    QPointer<gallows::FigurePanel> SSPanel1;               // the figure, drawn part by part
    QPointer<controls::Panel3D> SSPanel10;                 // the thank-you of a won round
    QPointer<gallows::TombstonePanel> SSPanel4;            // the tombstone of a lost round
    QPointer<QLabel> Label1;                               // hidden: holds the window's default colour
    QPointer<QLineEdit> Text1;                             // hidden: holds the letter boxes' colour

    // Handlers.
    void StartRound();
    void GuessLetter(int index);
    void Option3D1_Click(int index);
    void mOW1_Click(int index);
    void Ck1();
    void SSOption1_Click(int index);
    void mOHO_Click();
    void mOHR_Click();
    void mOFG_Click();
    void mOFO_Click();
    void SSPanel15_Click();

    const gallows::Game &game() const { return game_; }
    // Where the figure panel stands (twips in the gallows panel) and where the rope ends.
    gallows::figure::Pose figurePose() const { return pose_; }
    // A guess, a win or a loss is being shown.
    bool sequenceRunning() const { return sequenceRunning_; }

    // The walk-off and the fall run on a timer against an elapsed clock. Tests move that clock on
    // instead of waiting for it.
    bool motionRunning() const { return motionActive_; }
    void advanceMotion(qint64 ms);
    void finishMotion();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void unloadContent() override;
    void resetWindowVariables() override;
    bool refusesColor(rt::ColorNum color, int slot) const override;
    void formKeyPress(int &ascii) override;
    void afterElasticResize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Hangman();

    // The window's part of loading a word list: list strip, letter boxes hidden in the text box
    // colour; the Gospel list also puts both counters at 0 and Start back on the button.
    void showListLoaded(bool gospel);
    void selectWordLevel(int index);
    void selectDisplayOrder(int index);
    void showMessage(const gallows::Message &message);
    void setMessageColor(int color);
    void setLetterDisplayColor(int color);
    void setLetterButtonColor(int index, int color);
    void setBoxColor(int box, int color);
    void placeFigure();
    void applyPose(const gallows::figure::Pose &pose);
    void setRopeShown(bool on);

    // A guess shown step by step; each returns false once the window has closed under it.
    bool showMissStep(const gallows::MissStep &step, const forms::Life &life);
    void winRound(const forms::Life &life);
    void loseRound(const forms::Life &life);
    void endRoundControls();
    void finishGuess();
    void runMotion(const gallows::figure::Motion &motion, std::function<void()> then);
    void motionTick();
    void stopMotion();

    gallows::Game game_;
    gallows::GuessOutcome guess_;
    gallows::figure::Pose pose_;
    bool sequenceRunning_ = false;

    QTimer *motionTimer_ = nullptr; // the window's own, outside its controls
    QElapsedTimer motionClock_;
    gallows::figure::Motion motion_{gallows::figure::Motion::Fall, 0};
    qint64 motionOffsetMs_ = 0;
    bool motionActive_ = false;
    std::function<void()> motionThen_;

    // The key the preview saw last, to know it again when it is passed up to a container.
};
