// Hangman: guessing a word letter by letter before the figure under the gallows is complete.
// The window binds the rules of hangman::Game to its controls, shows each guess in its designed
// order with its pauses and sounds, and moves the figure off or through the floor on a timer.
#pragma once

#include "activities/words/hangman_gallows.h"
#include "activities/words/hangman_game.h"
#include "frame/activity_window.h"

#include <QElapsedTimer>
#include <QPointer>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class Hangman : public frame::ActivityWindow {
    Q_OBJECT
    ZELM_FORM_INSTANCE(Hangman)

public:
    ~Hangman() override;

    // Controls of the main panel `SSPanel19` (the frame's main panel).
    QPointer<QFrame> SSPanel19;
    QPointer<QFrame> Panel3D1;
    QPointer<QFrame> Panel3D13;
    QPointer<QGroupBox> Frame3D1;
    std::array<QPointer<QRadioButton>, 6> Option3D1;
    QPointer<QFrame> SSPanel11;
    QPointer<QGroupBox> Frame1;
    std::array<QPointer<QRadioButton>, 2> SSOption1;
    QPointer<QLabel> SSPanel9;
    QPointer<QLabel> SSPanel12;
    QPointer<QLabel> SSPanel13;
    QPointer<QLabel> SSPanel14;
    QPointer<QLabel> SSPanel8;
    QPointer<QFrame> Panel3D6;
    std::array<QPointer<QPushButton>, 26> SSCommand1;
    QPointer<QLabel> SSPanel16;
    std::array<QPointer<QLabel>, 13> SSPanel3;
    QPointer<QLabel> SSPanel15;
    QPointer<QPushButton> Command2;
    QPointer<QPushButton> Command1;
    QPointer<QLabel> SSPanel17;
    QPointer<hangman::GallowsPanel> SSPanel7;
    std::array<QPointer<QFrame>, 2> SSPanel2; // element 1, the base strip
    QPointer<hangman::RopePanel> SSPanel18;
    QPointer<hangman::FigurePanel> SSPanel1;
    QPointer<QLabel> SSPanel10;
    QPointer<hangman::TombstonePanel> SSPanel4;
    QPointer<QLabel> Label1;
    QPointer<QLineEdit> Text1;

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

    const hangman::Game &game() const { return m_game; }
    // Where the figure panel stands (twips in the gallows panel) and where the rope ends.
    hangman::figure::Pose figurePose() const { return m_pose; }
    // A guess, a win or a loss is being shown.
    bool sequenceRunning() const { return m_sequenceRunning; }

    // The walk-off and the fall run on a timer against an elapsed clock. Tests move that clock on
    // instead of waiting for it.
    bool motionRunning() const { return m_motionActive; }
    void advanceMotion(qint64 ms);
    void finishMotion();

    QList<QWidget *> colorPanels(int slot) const override;

protected:
    void createContent(QFrame *panel) override;
    void loadContent() override;
    void unloadContent() override;
    void resetFormState() override;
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
    void showMessage(const hangman::Message &message);
    void setMessageColour(int colour);
    void setLetterDisplayColour(int colour);
    void setLetterButtonColour(int index, int colour);
    void setBoxColour(int box, int colour);
    void placeFigure();
    void applyPose(const hangman::figure::Pose &pose);
    void setRopeShown(bool on);

    // A guess shown step by step; each returns false once the window has closed under it.
    bool alive(quint64 session) const;
    bool showMissStep(const hangman::MissStep &step, quint64 session);
    void winRound(quint64 session);
    void loseRound(quint64 session);
    void endRoundControls();
    void finishGuess();
    void runMotion(const hangman::figure::Motion &motion, std::function<void()> then);
    void motionTick();
    void stopMotion();

    hangman::Game m_game;
    hangman::GuessOutcome m_guess;
    hangman::figure::Pose m_pose;
    quint64 m_session = 0;
    bool m_sequenceRunning = false;

    QTimer *m_motionTimer = nullptr; // the window's own, outside its controls
    QElapsedTimer m_motionClock;
    hangman::figure::Motion m_motion{hangman::figure::Motion::Fall, 0};
    qint64 m_motionOffsetMs = 0;
    bool m_motionActive = false;
    std::function<void()> m_motionThen;

    // The key the preview saw last, to know it again when it is passed up to a container.
};
