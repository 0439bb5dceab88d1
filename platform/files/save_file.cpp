// Saving a file whole: a temporary of the program's own naming, synced, renamed over the old one.
#include "platform/files/save_file.h"

#include "platform/files/program_folder.h"
#include "platform/files/record_file.h"
#include "platform/files/reporting.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// ".zelm-save-<process>-<six letters or digits>": hidden, and named after no file of its own.
const QByteArray TemporaryPrefix = ".zelm-save-";
constexpr int MaxLinks = 40;

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

SaveFailureHandler &failureHandler()
{
    static SaveFailureHandler handler;
    return handler;
}

std::function<void(const QString &)> &beforeReplace()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray followLinks(const QByteArray &path)
{
    QByteArray p = path;
    for (int i = 0; i < MaxLinks; ++i) {
        struct stat st;
        if (::lstat(p.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(p.constData(), buffer, sizeof buffer);
        if (n <= 0 || n >= ssize_t(sizeof buffer))
            return p;
        QByteArray target(buffer, n);
        if (!target.startsWith('/'))
            target = folderOf(p) + '/' + target;
        p = target;
    }
    return p; // a loop of links: the save then fails with the system's word for it
}

// What stands in a file's place that no save writes over; empty when it may be written.
QString refusal(const struct stat &st)
{
    if (S_ISDIR(st.st_mode))
        return systemReason(EISDIR);
    if (!S_ISREG(st.st_mode))
        return NotRegularReason;
    return QString();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// A new temporary file in `folder`, made with the mode a new file gets (0666 less the umask).
int createTemporary(const QByteArray &folder, QByteArray *name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray stem = folder + '/' + TemporaryPrefix + QByteArray::number(qint64(::getpid())) + '-';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = stem;
        for (int i = 0; i < 6; ++i)
            candidate += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
        const int fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            *name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString saveTarget(const QString &path)
{
    return QFile::decodeName(followLinks(QFile::encodeName(path)));
}

bool saveFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (path.isEmpty())
        return fail(reason, systemReason(ENOENT));
    const QByteArray target = followLinks(QFile::encodeName(path));
    struct stat old;
    bool exists = false;
    if (::stat(target.constData(), &old) == 0) {
        const QString refused = refusal(old);
        if (!refused.isEmpty())
            return fail(reason, refused);
        // A file the user has made read-only keeps what it holds: one this user may not write,
        // and one nobody may write, also for the administrator, whom the system lets write
        // anything.
        if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
            return fail(reason, systemReason(errno));
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return fail(reason, systemReason(EACCES));
        exists = true;
    } else if (errno != ENOENT) {
        return fail(reason, systemReason(errno));
    }

    const QByteArray folder = folderOf(target);
    QByteArray temporary;
    const int fd = createTemporary(folder, &temporary);
    if (fd < 0)
        return fail(reason, systemReason(errno));
    bool ok = writeAll(fd, bytes);
    if (ok && exists) {
        // The old file's owner where the saver may give it; its mode in any case (after the
        // owner, which would clear a set-id bit).
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd, old.st_uid, old.st_gid) != 0)
                (void)::fchown(fd, uid_t(-1), old.st_gid);
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && beforeReplace())
        beforeReplace()(QFile::decodeName(temporary));
    if (ok && ::rename(temporary.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    // The folder now holds another file, or held a temporary for a while; what the record reads
    // kept may be of the file replaced.
    ProgramFolder::forgetListing();
    forgetKeptRecords();
    if (!ok) {
        ::unlink(temporary.constData());
        return fail(reason, systemReason(error));
    }
    syncFolder(folder);
    return true;
}

bool saveProgramFile(const QString &bareName, const QByteArray &bytes, QString *reason)
{
    const QString path = ProgramFolder::resolveForWrite(bareName);
    if (path.isEmpty())
        return fail(reason, systemReason(EINVAL));
    return saveFile(path, bytes, reason);
}

ReadOutcome readFileForSave(const QString &path, qint64 maxSize, QByteArray *bytes, QString *reason)
{
    bytes->clear();
    const QByteArray target = followLinks(QFile::encodeName(path));
    struct stat st;
    if (::stat(target.constData(), &st) != 0) {
        if (errno == ENOENT)
            return ReadOutcome::Missing;
        fail(reason, systemReason(errno));
        return ReadOutcome::Refused;
    }
    if (!refusal(st).isEmpty()) {
        fail(reason, refusal(st));
        return ReadOutcome::Refused;
    }
    // Never waits: a pipe put in the file's place meanwhile is found out by the check below.
    const int fd = ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        fail(reason, systemReason(errno));
        return ReadOutcome::Refused;
    }
    auto refuse = [&](const QString &why) {
        ::close(fd);
        bytes->clear();
        fail(reason, why);
        return ReadOutcome::Refused;
    };
    if (::fstat(fd, &st) != 0)
        return refuse(systemReason(errno));
    if (!refusal(st).isEmpty())
        return refuse(refusal(st));
    if (st.st_size > maxSize)
        return refuse(systemReason(EFBIG));
    bytes->resize(qsizetype(st.st_size));
    qsizetype got = 0;
    while (got < bytes->size()) {
        const ssize_t n = ::read(fd, bytes->data() + got, size_t(bytes->size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuse(systemReason(errno));
        if (n == 0)
            break;
        got += n;
    }
    bytes->truncate(got);
    ::close(fd);
    return ReadOutcome::Read;
}

bool isSaveTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.zelm-save-[0-9]{1,10}-[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

int removeSaveLeftovers(const QString &folder)
{
    // Read at every start: the folder's names only, with no look at each file and no sorting, and
    // the pattern tried only on names with the temporaries' beginning.
    const QDir dir(folder);
    QStringList names;
    if (DIR *listing = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(listing))
            if (std::strncmp(entry->d_name, TemporaryPrefix.constData(), size_t(TemporaryPrefix.size())) == 0)
                names << QFile::decodeName(entry->d_name);
        ::closedir(listing);
    }
    int removed = 0;
    for (const QString &name : std::as_const(names)) {
        if (!isSaveTemporaryName(name))
            continue;
        // A save of another copy of the program, still under way, is left to finish.
        const qlonglong pid = name.section(QLatin1Char('-'), 2, 2).toLongLong();
        if (pid > 0 && pid <= INT_MAX && pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            continue;
        if (removePlainFile(dir.absoluteFilePath(name)))
            ++removed;
    }
    return removed;
}

bool removePlainFile(const QString &path)
{
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(native.constData()) == 0;
}

QString notSavedText(const QString &what, const QString &fileName, const QString &reason)
{
    return what + QStringLiteral(" (") + reason + QStringLiteral(").") + QChar(13) + QStringLiteral("The file ")
           + fileName + QStringLiteral(" is unchanged.");
}

void setBeforeReplaceHook(std::function<void(const QString &temporary)> hook)
{
    beforeReplace() = std::move(hook);
}

void setSaveFailureHandler(SaveFailureHandler handler)
{
    failureHandler() = std::move(handler);
}

void reportSaveFailure(const QString &name, const QString &reason)
{
    if (failureHandler())
        failureHandler()(name, reason);
}

} // namespace files
