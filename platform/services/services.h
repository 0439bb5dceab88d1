// The desktop services every handler calls: message and input boxes, sound, waits, clock,
// random numbers, help, shell, clipboard and the mouse pointer. Each goes through an interface
// so that tests can put a fake in place of the real one.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QString>

namespace svc {

// Message-box styles and answers, numbered as the program's message texts expect them.
enum MsgStyle : int {
    OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5,
    Critical = 16, Question = 32, Exclamation = 48, Information = 64,
    // Which button Enter presses; without either, the first.
    DefaultButton2 = 256, DefaultButton3 = 512,
};
// The button, counted from 0, that a style makes the default; beyond its last button: the first.
int defaultButtonIndex(int style);
// The answer of that button.
int defaultAnswer(int style);
enum MsgAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerAbort = 3, AnswerRetry = 4,
                       AnswerIgnore = 5, AnswerYes = 6, AnswerNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal message box; style = buttons + icon. Returns one of MsgAnswer.
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    // Modal input box; returns false when cancelled.
    virtual bool inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                          QString *answer) = 0;
    // The same with its outer top-left corner at a place on the screen, in twips.
    virtual bool inputBoxAt(const QString &prompt, const QString &title, const QString &defaultText,
                            const QPointF &twips, QString *answer)
    {
        Q_UNUSED(twips);
        return inputBox(prompt, title, defaultText, answer);
    }
    // Colour chooser; returns false when cancelled.
    virtual bool chooseColor(const QColor &initial, QColor *chosen) = 0;
    // Font chooser; returns false when cancelled.
    virtual bool chooseFont(const QFont &initial, QFont *chosen) = 0;
    // Font chooser with the effects: colour, underline and strikethrough (the last two in the
    // font); returns false when cancelled.
    virtual bool chooseFontAndColor(const QFont &initial, const QColor &initialColor, QFont *chosen,
                                    QColor *chosenColor) = 0;
    // Page set-up (paper, orientation, margins) for the printer; returns false when cancelled.
    virtual bool pageSetup(QPageLayout *layout) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a sound file from the program folder to its end; false when it could not be played.
    virtual bool play(const QString &bareName) = 0;
    virtual void beep() = 0;
};

class Waits {
public:
    virtual ~Waits() = default;
    // Blocks until the clock's second has moved on by `seconds` (1 or 2); no input is handled.
    virtual void waitSeconds(int seconds) = 0;
    // Holds the program still for a short designed pause; no input is handled meanwhile.
    virtual void pauseMilliseconds(int ms) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Starts a new sequence seeded from the clock.
    virtual void reseed() = 0;
    // The next number r, 0 <= r < 1.
    virtual float next() = 0;
};

// Mouse pointer shapes, numbered as the program stores them.
enum PointerShape : int { PointerDefault = 0, PointerHourglass = 11, PointerNoDrop = 12 };

class Pointer {
public:
    virtual ~Pointer() = default;
    virtual void setShape(int shape) = 0;
    virtual int shape() const = 0;
};

class Help {
public:
    virtual ~Help() = default;
    // Opens the help file at the topic of a context number, or at its list of topics (context 0).
    virtual void show(const QString &helpFile, int context) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual void openUrl(const QString &url) = 0;
    // Puts a text or a picture on the clipboard; false when the clipboard did not take it.
    virtual bool setClipboardText(const QString &text) = 0;
    virtual bool setClipboardImage(const QImage &image) = 0;
};

// The services in force. Production ones are installed by installProductionServices();
// tests install fakes with the setters.
Dialogs &dialogs();
Sound &sound();
Waits &waits();
Clock &clock();
Random &random();
Pointer &pointer();
Help &help();
Shell &shell();

void setDialogs(Dialogs *);
void setSound(Sound *);
void setWaits(Waits *);
void setClock(Clock *);
void setRandom(Random *);
void setPointer(Pointer *);
void setHelp(Help *);
void setShell(Shell *);

void installProductionServices();

} // namespace svc
