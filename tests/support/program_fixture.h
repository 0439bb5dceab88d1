// A first start in a fresh, temporary program folder: fakes installed, the module's variables and
// every window back at their start values, and the per-user store empty.
#pragma once

#include "tests/support/fakes.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();

    fake::Services services;
    int endProgramCalls = 0;

    QString folder() const { return dir_.path(); }
    QString path(const QString &name) const { return dir_.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    bool exists(const QString &name) const;
    // Copies a file the build made beside the program (sounds, pictures, data) into the folder.
    bool copyFromBuild(const QString &name) const;
    // Copies every file of the build's program folder that matches one of the patterns.
    int copyAllFromBuild(const QStringList &patterns) const;
    // Links the files the program only ever reads (pictures) instead of copying them, where the
    // file system allows; copies them where it does not. A test must not write through such a
    // link: it removes the file before writing one of its own under that name.
    int linkAllFromBuild(const QStringList &patterns) const;
    // Saves a picture of the whole screen for a person to look at, in ZELM_SCREENS_DIR.
    static QString saveScreen(const QString &name);

private:
    QTemporaryDir dir_;
    QStringList misfits_; // what the runtime's fit check reported while the test ran
    QString oldCurrent_;
    QByteArray oldConfigHome_;
};

// Builds the bytes of a fixed-length record file from records given as (number, bytes of value).
QByteArray recordBytes(int recordLength, const QList<QPair<int, QByteArray>> &records);
