// The windows the form runtime's tests drive: each tells what it hears in `events`, tagged with
// its own name.
#pragma once

#include "platform/forms/form.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {
QStringList events;

class Probe : public forms::Form {
public:
    QString tag;
    QPointer<QLineEdit> edit;
    QPointer<QPushButton> ok;
    QPointer<QPushButton> cancel;
    std::function<void()> onActivate, onGotFocus, onUnload;
    std::function<void(int)> onKeyPress;
    int resizes = 0;
    QList<forms::WindowState> resizedIn; // the state at each Resize
    bool refuseUnload = false;
    int windowVariable = 0;
    QList<int> keys;

protected:
    void createControls() override
    {
        events << tag + QStringLiteral(":build");
        auto *central = new QWidget(this);
        edit = new QLineEdit(central);
        ok = new QPushButton(QStringLiteral("OK"), central);
        cancel = new QPushButton(QStringLiteral("Cancel"), central);
        // Side by side: a control that lies wholly under another takes no keys.
        edit->setGeometry(10, 10, 120, 24);
        ok->setGeometry(10, 40, 80, 24);
        cancel->setGeometry(100, 40, 80, 24);
        setCentralWidget(central);
        connect(ok, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":ok"); });
        connect(cancel, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":cancel"); });
        setDefaultButton(ok);
        setCancelButton(cancel);
    }
    void formLoad() override { events << tag + QStringLiteral(":load"); }
    void formActivate() override
    {
        events << tag + QStringLiteral(":activate");
        if (onActivate)
            onActivate();
    }
    void formGotFocus() override
    {
        events << tag + QStringLiteral(":gotfocus");
        if (onGotFocus)
            onGotFocus();
    }
    void formQueryUnload(bool &cancelIt, forms::UnloadMode mode) override
    {
        events << tag + (mode == forms::UnloadMode::FromControlMenu ? QStringLiteral(":queryunload(user)")
                                                                     : QStringLiteral(":queryunload(code)"));
        cancelIt = refuseUnload;
    }
    void formUnload(bool &) override
    {
        events << tag + QStringLiteral(":unload");
        if (onUnload)
            onUnload();
    }
    void resetWindowVariables() override { windowVariable = 0; }
    void formResize() override
    {
        ++resizes;
        resizedIn << formWindowState();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == watchFor)
            ++eventsOfWatched;
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            pressesHeard << static_cast<QKeyEvent *>(event)->key();
        return forms::Form::eventFilter(watched, event);
    }

public:
    const QObject *watchFor = nullptr; // compared by address only: it may be half destroyed
    int eventsOfWatched = 0;
    QList<int> pressesHeard; // by the window's own filter, before the runtime's

protected:
    void formKeyPress(int &ascii) override
    {
        keys << ascii;
        if (onKeyPress)
            onKeyPress(ascii);
        if (ascii == 'x')
            ascii = 0; // swallowed
    }
};

class MainProbe : public Probe {
    ZELM_FORM_INSTANCE(MainProbe)
public:
    MainProbe() { tag = QStringLiteral("main"); }
};
class ActivityProbe : public Probe {
    ZELM_FORM_INSTANCE(ActivityProbe)
public:
    ActivityProbe() { tag = QStringLiteral("act"); }
};
// A window with a menu bar whose Options title shares its access key with a button.
class MenuProbe : public Probe {
    ZELM_FORM_INSTANCE(MenuProbe)
public:
    MenuProbe() { tag = QStringLiteral("menu"); }
    QPointer<QMenu> options;
    QPointer<QPushButton> open;

protected:
    void createControls() override
    {
        Probe::createControls();
        options = menuBar()->addMenu(QStringLiteral("&Options"));
        options->addAction(QStringLiteral("&Start"));
        open = new QPushButton(QStringLiteral("&Open"), centralWidget());
        open->setGeometry(190, 40, 80, 24);
        connect(open, &QPushButton::clicked, this, [this] { events << tag + QStringLiteral(":open"); });
    }
};
class LargeProbe : public Probe {
    ZELM_FORM_INSTANCE(LargeProbe)
public:
    LargeProbe() { tag = QStringLiteral("large"); }
};

class DialogProbe : public Probe {
    ZELM_FORM_INSTANCE(DialogProbe)
public:
    DialogProbe() { tag = QStringLiteral("dlg"); }
};

// A window with a column of buttons in a panel of their own, a panel that can be shown over that
// column, and a button that can be shown over one of them: "&Next" and "Wo&rd" in the column,
// "Perf&Rp" beside it with the same key as "Wo&rd". Next is the default button.
class CoverProbe : public Probe {
    ZELM_FORM_INSTANCE(CoverProbe)
public:
    CoverProbe() { tag = QStringLiteral("cover"); }
    QPointer<QFrame> column, panel;
    QPointer<QPushButton> next, word, report, viewErrors;
    QPointer<QGroupBox> players;
    QPointer<QRadioButton> playerOptions[2];

protected:
    void createControls() override
    {
        Probe::createControls();
        QWidget *central = centralWidget();
        column = new QFrame(central);
        column->setGeometry(10, 80, 200, 80);
        next = new QPushButton(QStringLiteral("&Next"), column);
        next->setGeometry(10, 10, 80, 24);
        word = new QPushButton(QStringLiteral("Wo&rd"), column);
        word->setGeometry(10, 44, 80, 24);
        viewErrors = new QPushButton(QStringLiteral("&View Errors"), column);
        viewErrors->setGeometry(5, 40, 190, 32);
        viewErrors->hide();
        report = new QPushButton(QStringLiteral("Perf&Rp"), central);
        report->setGeometry(220, 80, 80, 24);
        players = new QGroupBox(QStringLiteral("&Players"), column);
        players->setGeometry(100, 5, 95, 70);
        for (int i = 0; i < 2; ++i) {
            auto *option = new QRadioButton(QString::number(i + 1), players);
            option->setGeometry(5, 20 + 22 * i, 80, 20);
            playerOptions[i] = option;
        }
        playerOptions[1]->setChecked(true);
        panel = new QFrame(central);
        panel->setAutoFillBackground(true);
        panel->setGeometry(0, 70, 215, 100);
        panel->hide();
        for (QPushButton *b : {next.data(), word.data(), report.data(), viewErrors.data()})
            connect(b, &QPushButton::clicked, this, [this, b] { events << tag + QLatin1Char(':') + b->text(); });
        setDefaultButton(next);
        resize(QSize(320, 200));
    }
};
} // namespace
