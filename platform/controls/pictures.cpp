// Decoding each picture file once a run.
#include "platform/controls/pictures.h"

#include "platform/files/program_folder.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

#include <sys/stat.h>

namespace controls {

namespace {

// What tells a file that has changed on the disk from the one decoded.
struct Stamp {
    // Device and inode tell a file replaced under the same path; size and modification time to the
    // nanosecond tell one rewritten in place.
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
    // A file that cannot be stat'ed gets the default stamp.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

int &decodes()
{
    static int n = 0;
    return n;
}

// What a decoded picture holds in memory.
qint64 decodedBytes(const QPixmap &p) { return qint64(p.width()) * p.height() * qMax(1, p.depth() / 8); }

} // namespace

QIcon sharedIcon(const QString &path)
{
    if (path.isEmpty())
        return QIcon();
    // Icons are kept for the whole run, with no limit; each path holds one entry, and a new decode
    // replaces it.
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
    struct Kept {
        QString path;
        Stamp stamp;
        QPixmap picture;
    };
    // Each path sits in at most one of the two, because a found entry is taken out before it is
    // put back.
    static QList<Kept> small; // the most recently asked for first
    static Kept large;
    if (path.isEmpty())
        return QPixmap();
    const Stamp stamp = stampOf(path);
    Kept entry;
    const auto found = std::find_if(small.begin(), small.end(), [&](const Kept &k) { return k.path == path; });
    if (found != small.end()) {
        entry = *found;
        small.erase(found);
    } else if (large.path == path) {
        entry = std::exchange(large, Kept());
    }
    // An empty path means the picture was found in neither place.
    if (entry.path.isEmpty() || !(entry.stamp == stamp)) {
        ++decodes();
        entry = {path, stamp, QPixmap(path)};
    }
    // For example, a 24 x 24 picture at 32 bits holds 2,304 bytes and goes to the small list. An
    // 800 x 600 one holds 1,920,000 bytes, above 262,144, and replaces the one large picture kept.
    if (decodedBytes(entry.picture) > SmallPictureBytes) {
        large = entry;
        return entry.picture;
    }
    small.prepend(entry);
    qint64 bytes = 0;
    // The sizes add up from the most recent picture. The first picture that takes the sum over 2
    // MiB is dropped, and so is every one after it. Ten pictures of 256 KiB each reach 2.25 MiB at
    // the ninth, so eight are kept. The new entry holds at most 256 KiB, so it always stays.
    for (qsizetype i = 0; i < small.size(); ++i) {
        bytes += decodedBytes(small.at(i).picture);
        if (bytes > SmallPicturesBytes) {
            small.resize(i);
            break;
        }
    }
    return entry.picture;
}

// The count covers both icons and pictures, and rises again whenever a changed file is decoded
// anew.
int picturesDecoded() { return decodes(); }

} // namespace controls
