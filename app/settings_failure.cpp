#include "app/settings_failure.h"

#include "app/program.h"
#include "platform/controls/toolbar_store.h"
#include "platform/files/record_file.h"
#include "platform/services/services.h"

#include <QSet>

namespace app {

namespace {
// The files whose failure the user has been told of in this run.
QSet<QString> &told()
{
    static QSet<QString> names;
    return names;
}
} // namespace

// Failed saves are told from the program's first step on, whichever window makes them.
static const bool reportInstalled = (files::setSaveFailureHandler(reportSettingsNotStored), true);

QString settingsNotStoredText(const QString &fileName, const QString &reason)
{
    const QChar cr(13);
    return QStringLiteral("Zelm Activities cannot store its settings in the file \"") + fileName
           + QStringLiteral("\":") + cr + reason + QLatin1Char('.') + cr + cr
           + QStringLiteral("Changes to the settings will be used until the program ends.");
}

void reportSettingsNotStored(const QString &fileName, const QString &reason)
{
    if (told().contains(fileName))
        return;
    told().insert(fileName);
    svc::dialogs().msgBox(settingsNotStoredText(fileName, reason), svc::Exclamation | svc::OkOnly,
                          SettingsNotStoredTitle);
}

void forgetSettingsReport() { told().clear(); }

void prepareSettingsFiles()
{
    (void)reportInstalled;
    told().clear();
    files::setSaveFailureHandler(reportSettingsNotStored);
    // What saves cut off before their rename left: the program's own temporaries, and nothing of
    // the user's.
    files::removeLeftoverTemporaries();
    controls::removeStoreLeftovers(ToolbarStoreKey);
}

} // namespace app
