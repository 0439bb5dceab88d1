// The per-user store of customised toolbar layouts: an INI file in the user's configuration
// folder, one per application key, holding under "[<section>]" a line "<value>=<keys>" with the
// buttons' keys in order, separated by ", " (a key with blanks at its ends or a comma, semicolon
// or equals sign in double quotes, a backslash or double quote after a backslash, a key starting
// with "@" with a second "@"). An emptied toolbar is stored as one empty key ("<value>=").
// Reading and writing work on the file's bytes; everything else the file holds is kept as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace controls {

// The store's file for an application key.
QString userStorePath(const QString &appKey);

// The keys stored under section and value; *found false (and an empty list) when there are none.
// Any bytes give a list or nothing; where a name stands twice, the last one counts.
QStringList layoutFromStore(const QByteArray &store, const QString &section, const QString &value,
                            bool *found = nullptr);

// The store with the keys under section and value: the line layoutFromStore() would read is
// replaced, or a line (and the section) added; every other byte stays.
QByteArray storeWithLayout(const QByteArray &store, const QString &section, const QString &value,
                           const QStringList &keys);

// Puts the keys under section and value into the application's store file, through the one save
// path. When the file cannot take them, they stay the run's layout in memory instead: false then,
// with the system's reason.
bool storeLayout(const QString &appKey, const QString &section, const QString &value, const QStringList &keys,
                 QString *reason = nullptr);
// The keys a restore puts on a bar: the run's layout where the store file could not take it,
// else the file's. *found false (and an empty list) when there are none.
QStringList storedLayout(const QString &appKey, const QString &section, const QString &value, bool *found = nullptr);
// A new run: the layouts kept in memory are let go.
void forgetRunLayouts();

// The buttons (1-based indexes into `buttonKeys`) in the stored order, each once, keys the bar
// does not have left out. *usable false when the stored keys name none of the bar's buttons and
// are not the one empty key of an emptied toolbar.
QList<int> orderFromKeys(const QStringList &stored, const QStringList &buttonKeys, bool *usable);

// What a save of the store cut off left in the store's folder: the save path's own temporaries,
// as in the program folder, and no other file. Returns how many were removed.
int removeStoreLeftovers(const QString &appKey);

} // namespace controls
