// A settings file that cannot be written: the user hears of each such file once per run, with
// the file's name and the system's reason, and the program goes on with the new settings for the
// run.
#pragma once

#include <QString>

namespace app {

QString settingsNotStoredText(const QString &fileName, const QString &reason);
inline const QString SettingsNotStoredTitle = QStringLiteral("Settings Not Saved");

// Shows the message unless it has been shown for this file in this run already.
void reportSettingsNotStored(const QString &fileName, const QString &reason);

// The next failure is told again (a new run, or a test's fresh start).
void forgetSettingsReport();

// At start (the main window's load): failed saves are reported from now on, and what an interrupted save left behind is
// cleared away.
void prepareSettingsFiles();

} // namespace app
