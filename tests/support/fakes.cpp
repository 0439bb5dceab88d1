/*
 * Fakes that answer from a script. Each dialog method records or counts the call, then takes the
 * next answer from the front of its list. An empty list or a nullopt answers as Cancel, with two
 * exceptions: msgBox falls back to the style's default button, and inputBox falls back to the
 * default text. Services installs all eight fakes when it is built and sets each service back to
 * null when it is destroyed.
 */
#include "tests/support/fakes.h"

#include <QCoreApplication>

namespace fake {

int Dialogs::msgBox(const QString &text, int style, const QString &title)
{
    MessageCall call{text, style, title};
    messages << call;
    if (onMessage)
        onMessage(call);
    // For answers {PressEnter, 2}, the first box returns its default button, the second returns 2,
    // and every box after that returns its default again.
    const int answer = answers.isEmpty() ? PressEnter : answers.takeFirst();
    return answer == PressEnter ? call.defaultAnswer() : answer;
}

bool Dialogs::inputBox(const QString &prompt, const QString &, const QString &defaultText, QString *answer)
{
    inputPrompts << prompt;
    // With no script left the box answers as OK on the default text. A nullopt answers as Cancel
    // and leaves *answer untouched.
    std::optional<QString> a = inputAnswers.isEmpty() ? std::optional<QString>(defaultText) : inputAnswers.takeFirst();
    if (!a)
        return false;
    // A null out-pointer still uses up the answer and returns true.
    if (answer)
        *answer = *a;
    return true;
}

bool Dialogs::chooseColor(const QColor &, QColor *chosen)
{
    // The count rises before the empty check, so calls that end up cancelled are counted too.
    ++colorCalls;
    if (colorAnswers.isEmpty())
        return false;
    std::optional<QColor> a = colorAnswers.takeFirst();
    if (!a)
        return false;
    if (chosen)
        *chosen = *a;
    return true;
}

bool Dialogs::chooseFont(const QFont &, QFont *chosen)
{
    ++fontCalls;
    if (fontAnswers.isEmpty())
        return false;
    std::optional<QFont> a = fontAnswers.takeFirst();
    if (!a)
        return false;
    if (chosen)
        *chosen = *a;
    return true;
}

bool Dialogs::chooseFontAndColor(const QFont &initial, const QColor &initialColor, QFont *chosen,
                                 QColor *chosenColor)
{
    ++fontColorCalls;
    // The font and colour offered are recorded even when the call is cancelled.
    lastFontOffered = initial;
    lastColorOffered = initialColor;
    if (fontColorAnswers.isEmpty())
        return false;
    std::optional<FontAndColor> a = fontColorAnswers.takeFirst();
    if (!a)
        return false;
    if (chosen)
        *chosen = a->font;
    if (chosenColor)
        *chosenColor = a->color;
    return true;
}

bool Dialogs::pageSetup(QPageLayout *layout)
{
    ++pageCalls;
    if (pageAnswers.isEmpty())
        return false;
    std::optional<QPageLayout> a = pageAnswers.takeFirst();
    if (!a)
        return false;
    if (layout)
        *layout = *a;
    return true;
}

bool Sound::play(const QString &bareName)
{
    played << bareName;
    // Plays and beeps share one ordered list, so a test can check their order across both kinds.
    events << QStringLiteral("play:") + bareName;
    // The name is recorded whether or not the play is scripted to succeed.
    return playResult;
}

void Sound::beep()
{
    ++beeps;
    events << QStringLiteral("beep");
}

// As the real pauses do, the layouts pending are done first: what a handler shows before a pause
// is measured by the fit check in the state the user would look at during it.
void Waits::waitSeconds(int seconds)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    calls << seconds;
    if (onWait)
        onWait(seconds);
}

void Waits::pauseMilliseconds(int ms)
{
    // Pauses flush layouts as waits do, but they run no hook.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    pauses << ms;
}

float Random::next()
{
    ++draws;
    // Scripted values are used up front first. Every call counts as a draw, including those
    // answered with the fallback.
    if (!script.isEmpty())
        return script.takeFirst();
    return fallback;
}

Services::Services()
{
    svc::setDialogs(&dialogs);
    svc::setSound(&sound);
    svc::setWaits(&waits);
    svc::setClock(&clock);
    svc::setRandom(&random);
    svc::setPointer(&pointer);
    svc::setHelp(&help);
    svc::setShell(&shell);
}

Services::~Services()
{
    // Each service is set to null here, so none is left pointing at a member that is about to be
    // destroyed.
    svc::setDialogs(nullptr);
    svc::setSound(nullptr);
    svc::setWaits(nullptr);
    svc::setClock(nullptr);
    svc::setRandom(nullptr);
    svc::setPointer(nullptr);
    svc::setHelp(nullptr);
    svc::setShell(nullptr);
}

} // namespace fake
