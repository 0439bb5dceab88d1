// Finds bare names in the program folder, ignoring letter case.
#include "platform/files/program_folder.h"

#include "platform/files/file_stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace files {

namespace {

QString &storedPath()
{
    static QString p;
    return p;
}

QStringList filesIn(const QDir &dir)
{
    return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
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
        return filesIn(QDir(path));
    }
    const FileStamp stamp = FileStamp::of(st);
    if (l.kept && l.path == path && l.stamp == stamp)
        return l.names;
    ++listingReads();
    l.path = path;
    l.stamp = stamp;
    l.names = filesIn(QDir(path));
    l.kept = stamp.modifiedLongAgo();
    return l.names;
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
    for (const QString &n : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (QString::compare(n, bareName, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(n);
    return exact;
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
