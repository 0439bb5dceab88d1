// The production services of the desktop; installProductionServices() puts them in force.
#pragma once

#include "platform/services/services.h"

#include <random>

namespace svc {

// Message, input, colour, font and page set-up boxes on Qt's dialogs, each parented to the active
// window.
class QtDialogs : public Dialogs {
public:
    int msgBox(const QString &text, int style, const QString &title) override;
    bool inputBox(const QString &prompt, const QString &title, const QString &defaultText, QString *answer) override;
    bool inputBoxAt(const QString &prompt, const QString &title, const QString &defaultText, const QPointF &twips,
                    QString *answer) override;
    bool chooseColor(const QColor &initial, QColor *chosen) override;
    bool chooseFont(const QFont &initial, QFont *chosen) override;
    bool chooseFontAndColor(const QFont &initial, const QColor &initialColor, QFont *chosen,
                            QColor *chosenColor) override;
    bool pageSetup(QPageLayout *layout) override;
};

// play reports failure and beep does nothing.
class SilentSound : public Sound {
public:
    bool play(const QString &) override { return false; }
    void beep() override {}
};

class ClockWaits : public Waits {
public:
    void waitSeconds(int seconds) override;
    void pauseMilliseconds(int ms) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() override;
};

class SeededRandom : public Random {
public:
    SeededRandom();
    void reseed() override;
    float next() override;

private:
    // Starts from a fixed seed in the constructor, so the numbers repeat until reseed() mixes in
    // the clock's ticks.
    std::mt19937 engine_;
};

class OverridePointer : public Pointer {
public:
    void setShape(int shape) override;
    int shape() const override { return shape_; }

private:
    // The shape last set; any shape other than hourglass or no-drop leaves it at PointerDefault
    // with no override cursor.
    int shape_ = PointerDefault;
};

class NoHelp : public Help {
public:
    void show(const QString &, int) override {}
};

// openUrl falls back to a message box giving the address; the clipboard setters report whether the
// clipboard reads the value back.
class DesktopShell : public Shell {
public:
    void openUrl(const QString &url) override;
    bool setClipboardText(const QString &text) override;
    bool setClipboardImage(const QImage &image) override;
};

} // namespace svc
