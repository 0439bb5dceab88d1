// Fakes of the desktop services: they record what the program asked for and give scripted answers.
#pragma once

#include "platform/services/services.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace fake {

struct MessageCall {
    QString text;
    int style = 0;
    QString title;
    int icon() const { return style & 0x70; }
    int buttons() const { return style & 0x7; }
    // The answer of the button Enter presses: the default button the style names.
    int defaultAnswer() const { return svc::defaultAnswer(style); }
};

class Dialogs : public svc::Dialogs {
public:
    QList<MessageCall> messages;
    // Scripted msgBox answers, first used first; PressEnter answers as Enter would (the box's
    // default button), and so does every box once the script has run out.
    static constexpr int PressEnter = -1;
    QList<int> answers;
    std::function<void(const MessageCall &)> onMessage;
    int msgBox(const QString &text, int style, const QString &title) override;

    QStringList inputPrompts;
    QList<std::optional<QString>> inputAnswers; // nullopt = Cancel
    bool inputBox(const QString &prompt, const QString &title, const QString &defaultText, QString *answer) override;
    QList<QPointF> inputPlaces; // where each placed input box was asked for, in twips
    bool inputBoxAt(const QString &prompt, const QString &title, const QString &defaultText, const QPointF &twips,
                    QString *answer) override
    {
        inputPlaces << twips;
        return inputBox(prompt, title, defaultText, answer);
    }

    QList<std::optional<QColor>> colorAnswers; // nullopt = Cancel
    int colorCalls = 0;
    bool chooseColor(const QColor &initial, QColor *chosen) override;

    QList<std::optional<QFont>> fontAnswers;
    int fontCalls = 0;
    bool chooseFont(const QFont &initial, QFont *chosen) override;
    struct FontAndColor { QFont font; QColor color; };
    QList<std::optional<FontAndColor>> fontColorAnswers;
    int fontColorCalls = 0;
    QFont lastFontOffered;
    QColor lastColorOffered;
    bool chooseFontAndColor(const QFont &initial, const QColor &initialColor, QFont *chosen,
                            QColor *chosenColor) override;
    // Each answer is the page layout chosen; nullopt or none left: cancelled.
    QList<std::optional<QPageLayout>> pageAnswers;
    int pageCalls = 0;
    bool pageSetup(QPageLayout *layout) override;
};

class Sound : public svc::Sound {
public:
    QStringList played;   // names handed to the player, in order
    int beeps = 0;
    QStringList events;   // "beep" and "play:<name>" in order
    bool playResult = true;
    bool play(const QString &bareName) override;
    void beep() override;
};

class Waits : public svc::Waits {
public:
    QList<int> calls;
    std::function<void(int)> onWait;
    void waitSeconds(int seconds) override;
    QList<int> pauses;
    void pauseMilliseconds(int ms) override;
};

class Clock : public svc::Clock {
public:
    QDateTime fixed = QDateTime(QDate(2026, 3, 14), QTime(10, 30, 0));
    QDateTime now() override { return fixed; }
};

class Random : public svc::Random {
public:
    QList<float> script;  // values handed out first; then `fallback`
    float fallback = 0.0f;
    int reseeds = 0;
    int draws = 0;
    void reseed() override { ++reseeds; }
    float next() override;
};

class Pointer : public svc::Pointer {
public:
    QList<int> shapes;
    int current = svc::PointerDefault;
    void setShape(int s) override { current = s; shapes << s; }
    int shape() const override { return current; }
};

class Help : public svc::Help {
public:
    struct Call { QString file; int context; };
    QList<Call> calls;
    void show(const QString &file, int context) override { calls << Call{file, context}; }
};

class Shell : public svc::Shell {
public:
    QStringList urls;
    QString clipboard;
    void openUrl(const QString &url) override { urls << url; }
    QImage clipboardImage;
    bool clipboardFails = false; // answers as a clipboard that does not take what it is given
    bool setClipboardText(const QString &text) override
    {
        if (clipboardFails)
            return false;
        clipboard = text;
        return true;
    }
    bool setClipboardImage(const QImage &image) override
    {
        if (clipboardFails)
            return false;
        clipboardImage = image;
        return true;
    }
};

// All fakes together, installed for the life of the object.
struct Services {
    Dialogs dialogs;
    Sound sound;
    Waits waits;
    Clock clock;
    Random random;
    Pointer pointer;
    Help help;
    Shell shell;
    Services();
    ~Services();
};

} // namespace fake
