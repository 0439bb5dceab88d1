// Decoding each picture file once a run.
#include "platform/controls/pictures.h"

#include "platform/controls/plain_bitmap.h"
#include "platform/files/program_folder.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace controls {

namespace {

// What tells a file that has changed on the disk from the one decoded.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    time_t seconds = 0;
    long nanoseconds = 0;
    bool operator==(const Stamp &o) const = default;
};

Stamp stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

int &decodes()
{
    static int n = 0;
    return n;
}

} // namespace

QIcon sharedIcon(const QString &path)
{
    if (path.isEmpty())
        return QIcon();
    static QHash<QString, QPair<Stamp, QIcon>> icons;
    const Stamp stamp = stampOf(path);
    auto it = icons.find(path);
    if (it == icons.end() || !(it->first == stamp)) {
        ++decodes();
        it = icons.insert(path, {stamp, QIcon(path)});
    }
    return it->second;
}

QIcon programIcon(const QString &bareName)
{
    return sharedIcon(files::ProgramFolder::resolve(bareName));
}

QPixmap sharedPicture(const QString &path)
{
    static QString keptPath;
    static Stamp keptStamp;
    static QPixmap kept;
    if (path.isEmpty())
        return QPixmap();
    const Stamp stamp = stampOf(path);
    if (path != keptPath || !(stamp == keptStamp)) {
        ++decodes();
        kept = decodePicture(path);
        keptPath = path;
        keptStamp = stamp;
    }
    return kept;
}

int picturesDecoded() { return decodes(); }

} // namespace controls
