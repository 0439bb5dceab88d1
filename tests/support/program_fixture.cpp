/*
 * Sets up a fresh program for one test and puts things back afterwards. The constructor saves the
 * current directory and XDG_CONFIG_HOME, then points both, and the program folder, at a temporary
 * directory. It then resets the forms, Z, the settings report and the run layouts, and installs
 * reporters that turn text misfits, a stray keyboard and unknown menu items into test failures.
 * The destructor measures the final state, removes the reporters and restores what was saved. The
 * services member is built before the constructor body runs, so the fakes are already in place
 * during it. The helpers write files, read them and copy them in from ZELM_DATA_DIR.
 */
#include "tests/support/program_fixture.h"

#include "app/program.h"
#include "app/settings_failure.h"
#include "app/zelmact.h"
#include "platform/controls/menus.h"
#include "platform/controls/toolbar_store.h"
#include "platform/files/program_folder.h"
#include "platform/checks/fit_check.h"
#include "platform/forms/form.h"
#include "platform/checks/keyboard_check.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <unistd.h>

ProgramFixture::ProgramFixture()
{
    // Both values are put back in the destructor. A null QByteArray records that the variable was
    // unset, which is not the same as set but empty.
    oldCurrent_ = QDir::currentPath();
    oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    QDir(dir_.path()).mkpath(QStringLiteral(".config"));
    // Any per-user store that follows XDG_CONFIG_HOME now lives inside the temporary directory and
    // starts empty.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral(".config"))));
    files::ProgramFolder::setPath(dir_.path());
    QDir::setCurrent(dir_.path());
    // Windows left by an earlier fixture are destroyed, and the screen-size override is cleared
    // with an empty size, before Z goes back to its start values.
    forms::Runtime::destroyAllForms();
    forms::Runtime::setScreenSizeOverride(QSize());
    Z = {};
    app::forgetSettingsReport();
    controls::forgetRunLayouts();
    // Ending the program only raises endProgramCalls, so a test can see that an end was asked for.
    app::setEndProgramHook([this] { ++endProgramCalls; });
    // Every caption the test shows must fit its control: the runtime's fit check reports here.
    forms::fit::switchOn();
    forms::fit::forgetReported();
    // The reporter captures this fixture, so the destructor must clear it before the fixture's
    // members are gone.
    forms::fit::setReporter([this](const forms::fit::Report &r) {
        // A fixture kept for a whole test class ends after its last test function, where a failure
        // no longer counts: a misfit fails the test function that shows it, at once.
        if (forms::fit::strict() && QTest::currentTestFunction())
            QTest::qFail(qPrintable(QStringLiteral("text does not fit: ") + r.line()), __FILE__, __LINE__);
        else
            misfits_ << r.line();
    });
    // Every key the test presses must find the keyboard where the user can see it.
    forms::keyboard::switchOn();
    forms::keyboard::setReporter([](const forms::keyboard::Report &r) {
        // Outside a test function, for example in a fixture's teardown, only a warning is printed.
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(QStringLiteral("keyboard astray: ") + r.line()), __FILE__, __LINE__);
        else
            qWarning("keyboard astray: %s", qPrintable(r.line()));
    });
    // Every menu item the program reaches by name must be one of its window's.
    controls::setUnknownMenuItemReporter([](const controls::UnknownMenuItem &r) {
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(QStringLiteral("no such menu item: ") + r.line()), __FILE__, __LINE__);
        else
            qWarning("no such menu item: %s", qPrintable(r.line()));
    });
}

ProgramFixture::~ProgramFixture()
{
    // The state the test ends in is measured too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The final check runs after the pending layouts and while the reporter is still set, so its
    // reports still reach misfits_ or fail the test.
    forms::fit::checkPending();
    forms::fit::setReporter(nullptr);
    forms::keyboard::setReporter(nullptr);
    controls::setUnknownMenuItemReporter(nullptr);
    // In non-strict mode the collected misfits only warn. In strict mode they fail together in a
    // single report.
    if (!misfits_.isEmpty() && !forms::fit::strict())
        qWarning("texts that do not fit their controls:\n%s", qPrintable(misfits_.join(QLatin1Char('\n'))));
    else if (!misfits_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("texts that do not fit their controls:\n") + misfits_.join(QLatin1Char('\n'))),
                     __FILE__, __LINE__);
    // Forms are destroyed before Z is reset and before the directory is restored.
    forms::Runtime::destroyAllForms();
    app::setEndProgramHook(nullptr);
    Z = {};
    QDir::setCurrent(oldCurrent_);
    // A variable that was unset before the test is removed again rather than left set to empty.
    if (oldConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
}

void ProgramFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile f(path(name));
    // Existing content is cut off. A file that cannot be opened is silently left unwritten.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray ProgramFixture::readFile(const QString &name) const
{
    QFile f(path(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ProgramFixture::exists(const QString &name) const { return QFile::exists(path(name)); }

bool ProgramFixture::copyFromBuild(const QString &name) const
{
    const QString from = QDir(qEnvironmentVariable("ZELM_DATA_DIR")).filePath(name);
    // The old file is removed first because QFile::copy does not overwrite.
    QFile::remove(path(name));
    return QFile::copy(from, path(name));
}

int ProgramFixture::copyAllFromBuild(const QStringList &patterns) const
{
    int copied = 0;
    const QDir build(qEnvironmentVariable("ZELM_DATA_DIR"));
    for (const QString &name : build.entryList(patterns, QDir::Files))
        copied += copyFromBuild(name) ? 1 : 0;
    return copied;
}

int ProgramFixture::linkAllFromBuild(const QStringList &patterns) const
{
    int linked = 0;
    const QDir build(qEnvironmentVariable("ZELM_DATA_DIR"));
    for (const QString &name : build.entryList(patterns, QDir::Files)) {
        QFile::remove(path(name));
        // A hard link is tried first and a copy is the fallback, for example across file systems.
        // The target was removed above because link fails on a name that already exists.
        const bool ok = ::link(QFile::encodeName(build.filePath(name)).constData(),
                               QFile::encodeName(path(name)).constData())
                            == 0
                        || QFile::copy(build.filePath(name), path(name));
        linked += ok ? 1 : 0;
    }
    return linked;
}

QString ProgramFixture::saveScreen(const QString &name)
{
    QString dir = qEnvironmentVariable("ZELM_SCREENS_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window id 0 grabs the whole screen. An empty string means there was no screen or the save
    // failed.
    if (!screen || !screen->grabWindow(0).save(path))
        return QString();
    return path;
}

QByteArray recordBytes(int recordLength, const QList<QPair<int, QByteArray>> &records)
{
    QByteArray out;
    for (const auto &[number, value] : records) {
        // Records are numbered from 1. With length 20, record 35 starts at byte 680, and the
        // buffer is grown with zeros to 700. Records may come in any order, and gaps stay zero.
        const int start = (number - 1) * recordLength;
        if (out.size() < start + recordLength)
            out.append(QByteArray(start + recordLength - out.size(), '\0'));
        out.replace(start, value.size(), value);
    }
    return out;
}
