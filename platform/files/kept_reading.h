// What a program file parses to, kept for the run while the file stays the same file. Opening a
// window again reads the same unchanged file each time; the keeper parses it once.
#pragma once

#include "platform/files/file_stamp.h"
#include "platform/files/program_folder.h"
#include "platform/files/read_whole.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace files {

// How many times a keeper has parsed a file, all keepers together.
int keptReadingsParsed();
void countKeptReadingParsed();

// One keeper for each kind of contents, by the file's place in the program folder.
template <typename Contents> class KeptReading {
public:
    // What `parse` makes of the whole of `bareName` (at most `maxSize` bytes), or nothing when the
    // file cannot be read. A reading is kept only when the file stood still while it was read and
    // its last change lies a while back.
    template <typename Parse> std::optional<Contents> read(const QString &bareName, qint64 maxSize, Parse parse)
    {
        const QString path = ProgramFolder::resolve(bareName);
        const std::optional<FileStamp> before = FileStamp::ofFile(path);
        if (before) {
            const auto found = kept_.constFind(path);
            if (found != kept_.cend() && found->stamp == *before)
                return found->contents;
        }
        kept_.remove(path);
        const std::optional<QByteArray> bytes = readProgramFile(bareName, maxSize);
        if (!bytes)
            return std::nullopt;
        countKeptReadingParsed();
        Contents contents = parse(*bytes);
        const std::optional<FileStamp> after = FileStamp::ofFile(path);
        if (before && after && *after == *before && after->settled())
            kept_.insert(path, {*after, contents});
        return contents;
    }

private:
    struct Kept {
        FileStamp stamp;
        Contents contents;
    };
    QHash<QString, Kept> kept_;
};

} // namespace files
