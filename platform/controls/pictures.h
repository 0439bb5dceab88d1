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

// A picture by its full path, kept for the next call while the file is unchanged; a null picture
// for an empty path or a file that is not a picture. Small pictures (a player's face, a card) are
// kept up to SmallPicturesBytes of decoded picture in all, the one least recently asked for
// going first; of the larger ones (a wallpaper, a title picture) only the last one asked for.
QPixmap sharedPicture(const QString &path);
inline constexpr qint64 SmallPictureBytes = 256 * 1024;
inline constexpr qint64 SmallPicturesBytes = 2 * 1024 * 1024;

// How many times a picture file has been decoded for these, in all.
int picturesDecoded();

} // namespace controls
