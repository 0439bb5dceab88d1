// Finds bare names in the program folder, ignoring letter case.
#include "platform/files/program_folder.h"

#include "platform/files/file_stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace files {

namespace {

QString &storedPath()
{
    static QString p;
    return p;
}

// Calls `each` with every entry of the folder but "." and "..", read straight from the folder,
// unsorted; nothing when the folder cannot be read.
template <typename Each> void forEachEntry(const QString &path, Each each)
{
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return;
    while (const struct dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        each(dir, entry);
    }
    ::closedir(dir);
}

// The names of the files in the folder (a link counts as what it leads to), hidden ones too,
// sorted. The entry's type comes with its name, so only a link, or an entry of a file system
// that does not say, costs a look at the file itself.
QStringList filesIn(const QString &path)
{
    QStringList names;
    forEachEntry(path, [&names](DIR *dir, const struct dirent *entry) {
        bool file = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st;
            file = ::fstatat(::dirfd(dir), entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (file)
            names << QFile::decodeName(entry->d_name);
    });
    std::sort(names.begin(), names.end());
    return names;
}

// The folder's listing, kept while the folder is seen unchanged (its stamp), and only once the
// folder's last change lies a while before the listing was taken. The program's own saves forget
// it.
struct Listing {
    QString path;
    FileStamp stamp;
    bool kept = false;
    QStringList names;
};

Listing &listing()
{
    static Listing l;
    return l;
}

int &listingReads()
{
    static int n = 0;
    return n;
}

QStringList filesInFolder(const QString &path)
{
    Listing &l = listing();
    struct stat st;
    const QByteArray encoded = QFile::encodeName(path);
    if (::stat(encoded.constData(), &st) != 0) {
        l = Listing();
        return filesIn(path);
    }
    const FileStamp stamp = FileStamp::of(st);
    if (l.kept && l.path == path && l.stamp == stamp)
        return l.names;
    ++listingReads();
    l.path = path;
    l.stamp = stamp;
    l.names = filesIn(path);
    l.kept = stamp.modifiedLongAgo();
    return l.names;
}

// The name of an entry of any kind (a folder, a pipe, a link that leads nowhere) that is
// `bareName` in another letter case; of several, the first in the order of their names, letter
// case counting. The folder is read unsorted: only the names that match are compared.
QString entryInAnyCase(const QString &path, const QString &bareName)
{
    QString found;
    forEachEntry(path, [&](DIR *, const struct dirent *entry) {
        const QString n = QFile::decodeName(entry->d_name);
        if (QString::compare(n, bareName, Qt::CaseInsensitive) == 0 && (found.isNull() || n < found))
            found = n;
    });
    return found;
}

void sortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace

void ProgramFolder::setPath(const QString &dir)
{
    storedPath() = dir;
    forgetListing();
}

void ProgramFolder::forgetListing()
{
    listing() = Listing();
}

int ProgramFolder::listingsRead()
{
    return listingReads();
}

QString ProgramFolder::path()
{
    if (!storedPath().isEmpty())
        return storedPath();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

bool ProgramFolder::isBareName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() == 0)
            return false;
    }
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return false;
    return true;
}

QString ProgramFolder::resolve(const QString &bareName)
{
    if (!isBareName(bareName))
        return QString();
    const QDir dir(path());
    const QString exact = dir.absoluteFilePath(bareName);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList names = filesInFolder(dir.absolutePath());
    for (const QString &n : names) {
        if (QString::compare(n, bareName, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(n);
    }
    return QString();
}

QString ProgramFolder::resolveForWrite(const QString &bareName)
{
    if (!isBareName(bareName))
        return QString();
    const QString existing = resolve(bareName);
    if (!existing.isEmpty())
        return existing;
    // Something that is not a file (a folder, a pipe) under the name in another case is the
    // name's place too: the caller refuses it rather than making a twin beside it.
    const QDir dir(path());
    const QString exact = dir.absoluteFilePath(bareName);
    if (QFileInfo(exact).exists() || QFileInfo(exact).isSymLink())
        return exact;
    const QString other = entryInAnyCase(dir.absolutePath(), bareName);
    return other.isNull() ? exact : dir.absoluteFilePath(other);
}

QStringList ProgramFolder::list(const QString &pattern)
{
    if (pattern.isEmpty() || pattern.contains(QLatin1Char('/')) || pattern.contains(QLatin1Char('\\')))
        return {};
    // A star and a plain ending ("*.wav", as the program asks) is a name's ending in any letter
    // case, compared as it is; any other pattern becomes a wildcard expression.
    const QStringView ending = QStringView(pattern).mid(1);
    if (pattern.startsWith(QLatin1Char('*')) && !ending.contains(QLatin1Char('*')) && !ending.contains(QLatin1Char('?'))
        && !ending.contains(QLatin1Char('[')) && !ending.contains(QLatin1Char(']'))) {
        QStringList out;
        for (const QString &n : filesInFolder(QDir(path()).absolutePath())) {
            if (n.endsWith(ending, Qt::CaseInsensitive))
                out << n;
        }
        sortNames(out);
        return out;
    }
    // The pattern's expression is kept for the next list of the same pattern.
    static QString keptPattern;
    static QRegularExpression kept;
    if (keptPattern != pattern) {
        kept = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
        keptPattern = pattern;
    }
    if (!kept.isValid())
        return {};
    QStringList out;
    for (const QString &n : filesInFolder(QDir(path()).absolutePath())) {
        if (kept.match(n).hasMatch())
            out << n;
    }
    sortNames(out);
    return out;
}

} // namespace files
