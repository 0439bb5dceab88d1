// What the program keeps of a file it has read (its bytes, or what they parse to) is good while the
// file on the disk is the same: the same file, of the same size, with the same modification and
// change times. A file changed within the tick of the file system's clock that its times show
// could look unchanged after a second change, so only a reading of a file whose last change lies
// a while back is kept.
#pragma once

#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

namespace files {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    struct timespec changed = {};

    // The stamp of what the status describes; of the regular file at `path` (none for anything
    // else, or no file).
    static FileStamp of(const struct stat &status);
    static std::optional<FileStamp> ofFile(const QString &path);

    bool operator==(const FileStamp &other) const;

    // Whether the file's contents were last changed (its modification time) long enough ago.
    bool modifiedLongAgo() const;
    // Whether, besides, its last change of any kind (a time put back shows in its change time)
    // lies long enough back: a reading of it may be kept.
    bool settled() const;
};

// How long ago a file's last change must lie for a reading of it to be kept.
inline constexpr time_t SettledSeconds = 2;

} // namespace files
