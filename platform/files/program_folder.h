// The program folder: every data and settings file is named by a bare name and found in this
// one folder, whatever the letter case of the name on disk. Names with a folder part are refused,
// so no name read from a data file can reach outside the folder.
#pragma once

#include <QString>
#include <QStringList>

namespace files {

class ProgramFolder {
public:
    // Sets the folder; an empty text goes back to the default, the executable's folder.
    static void setPath(const QString &dir);
    static QString path();

    // A bare name: not empty, no '/' or '\\', not "." or "..", no drive ("C:..."), no NUL.
    static bool isBareName(const QString &name);

    // The full path of the existing file whose name equals `bareName` ignoring letter case
    // (the exact spelling first when several match); empty when the name is not bare or no file
    // matches.
    static QString resolve(const QString &bareName);

    // The path to write `bareName` to: the existing file's path in whatever case, else whatever
    // else stands under the name in any case (a folder, a pipe: the writer refuses it), else the
    // folder joined with the name as given; empty when the name is not bare.
    static QString resolveForWrite(const QString &bareName);

    // The bare names of the files in the folder that match a wildcard pattern such as "*.wav",
    // ignoring letter case, sorted.
    static QStringList list(const QString &pattern);

    // The folder's listing is kept between look-ups while the folder is unchanged, so a name
    // that is not there costs no scan. The save path forgets it after every file it writes.
    static void forgetListing();
    // How many times the folder has been listed for the look-ups, in all.
    static int listingsRead();
};

} // namespace files
