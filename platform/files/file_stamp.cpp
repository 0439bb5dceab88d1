/*
 * Builds stamps from stat results and compares them field by field, nanoseconds included. The age
 * checks measure a stamp's times against the current wall clock in whole seconds, using
 * SettledSeconds.
 */
#include "platform/files/file_stamp.h"

#include <QFile>

namespace files {

namespace {

bool sameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

std::optional<FileStamp> FileStamp::ofFile(const QString &path)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return of(status);
}

bool FileStamp::operator==(const FileStamp &other) const
{
    return device == other.device && inode == other.inode && size == other.size
           && sameTime(modified, other.modified) && sameTime(changed, other.changed);
}

namespace {

bool longAgo(const struct timespec &time)
{
    struct timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Only seconds count: with SettledSeconds 2, a time of 10.9 s is long ago at a clock reading
    // of 12.0 s, only 1.1 s later.
    return now.tv_sec - time.tv_sec >= SettledSeconds;
}

} // namespace

bool FileStamp::modifiedLongAgo() const
{
    return longAgo(modified);
}

bool FileStamp::settled() const
{
    return longAgo(modified) && longAgo(changed);
}

} // namespace files
