// What the runtime's checks share (the fit check, the keyboard check): switched on by the test
// harness, by an environment variable at start or by a call, and off, as for users, with nothing
// installed. Once on, the check's watcher filters every event of the program; its reports go to
// the reporter a test gives, each told once until forgotten.
#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <functional>

namespace forms {

template <class Watcher, class Report>
struct CheckSwitch {
    bool on = false;
    Watcher *watcher = nullptr;
    std::function<void(const Report &)> reporter;
    QSet<QString> reported;

    void switchOn()
    {
        on = true;
        if (watcher || !QCoreApplication::instance())
            return;
        watcher = new Watcher;
        QCoreApplication::instance()->installEventFilter(watcher);
    }
    // On when the variable is set to anything but "0".
    void switchOnIfAsked(const char *variable)
    {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty() && value != "0")
            switchOn();
    }
};

} // namespace forms
