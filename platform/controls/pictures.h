// Pictures from the program folder that many windows show (toolbar buttons, window icons, the
// wallpaper): each file is read and decoded once a run and shared, and read again only when it
// changes on the disk.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace controls {

// The icon of a file by its full path; a null icon for an empty path or a file that is not a
// picture.
QIcon sharedIcon(const QString &path);

// The icon of a bare name in the program folder, in any letter case; null when there is none.
QIcon programIcon(const QString &bareName);

// A picture by its full path, kept for the next call while the file is unchanged (only the last
// one asked for is kept); a null picture for an empty path or a file that is not a picture.
QPixmap sharedPicture(const QString &path);

// How many times a picture file has been decoded for these, in all.
int picturesDecoded();

} // namespace controls
