// Reading a file's bytes whole, up to a limit. Asked for "at most n bytes", Qt's own read makes
// room for all n before it reads, and a reader's limit is far larger than its files: every read
// took and gave back many times the file's size. This one takes the room the file holds.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace files {

// What is left of the open device, up to `maxSize` bytes (the rest is left unread); a file that
// grew since it was opened is read on to the limit, and a pipe or other sequential device until
// its end. Stops at a read error: the device's error says so.
QByteArray readUpTo(QIODevice &device, qint64 maxSize);

// The whole of the program folder's file `bareName`; nothing when the name is not bare, no such
// file is there, it cannot be read, or it holds more than `maxSize` bytes (a file that grows past
// the limit while it is read included).
std::optional<QByteArray> readProgramFile(const QString &bareName, qint64 maxSize);

} // namespace files
