// The one way the program writes a file. Whatever it holds (settings records, display settings,
// halls of fame, family names, the new president, the toolbar layout), a save
// - follows a link put in the file's place to the file it names, as editors do;
// - refuses a folder, pipe, device or socket in the file's place, and a file the user has made
//   read-only: one the saver may not write, and one nobody may write (no write bit in its
//   mode), whoever saves, the administrator too;
// - writes the new bytes to a temporary file of the program's own naming beside the file, gives
//   it the old file's mode (and owner, where it may), syncs it to the disk, and only then renames
//   it over the old file.
// A save that fails leaves the old file byte for byte as it was and says why, in the system's
// words ("Permission denied"). A save cut off before its rename leaves only its temporary file,
// which removeSaveLeftovers() takes away at the next start.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace files {

// Why something that stands in a file's place is not written.
inline const QString NotRegularReason = QStringLiteral("It is not a regular file");

// Replaces the file at `path` (a full path) with `bytes`, as above. False, with the reason in
// *reason, when it cannot be made.
bool saveFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
// The same for a bare name in the program folder, found in any letter case.
bool saveProgramFile(const QString &bareName, const QByteArray &bytes, QString *reason = nullptr);

enum class ReadOutcome { Read, Missing, Refused };
// Reads the whole file at `path` for a save that changes part of it, following links: Missing
// when nothing (or a link to nothing) stands there; Refused, with the reason, when it is not a
// regular file, cannot be read, or is longer than `maxSize`. Never waits on a pipe.
ReadOutcome readFileForSave(const QString &path, qint64 maxSize, QByteArray *bytes, QString *reason = nullptr);

// The path a save of `path` writes: the file a link (or a chain of links) names, else `path`.
QString saveTarget(const QString &path);

// Whether `name` is one of the program's own temporary files: no name the program gives a file,
// and none a user is likely to give one.
bool isSaveTemporaryName(const QString &name);
// Removes the temporary files that saves cut off before their rename left in `folder`; those of
// another copy of the program still running stay. Returns how many it removed.
int removeSaveLeftovers(const QString &folder);
// Removes the file at `path` only if it is a plain file (never a link, folder or pipe); true when
// it was removed.
bool removePlainFile(const QString &path);

// What a window says when a save it made failed: "<what> (<reason>).", a carriage return, and
// "The file <name> is unchanged.", as "The Hall of Fame could not be saved (Permission denied)."
QString notSavedText(const QString &what, const QString &fileName, const QString &reason);

// Called, when set, with the temporary file's path once it is synced and closed, just before the
// rename: a test stops a save there, as a kill would.
void setBeforeReplaceHook(std::function<void(const QString &temporary)> hook);

// Told of every save of a settings file that fails for a reason of the system (not of a value
// refused for its size): the file's name as the user finds it and the system's reason.
using SaveFailureHandler = std::function<void(const QString &name, const QString &reason)>;
void setSaveFailureHandler(SaveFailureHandler handler);
void reportSaveFailure(const QString &name, const QString &reason);

} // namespace files
