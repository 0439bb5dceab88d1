#include "platform/files/read_whole.h"

#include <algorithm>

namespace files {

QByteArray readUpTo(QIODevice &device, qint64 maxSize)
{
    QByteArray bytes;
    if (maxSize <= 0)
        return bytes;
    // The size the file says it has is read in one go, straight into its place.
    if (!device.isSequential()) {
        const qint64 left = std::min(device.size() - device.pos(), maxSize);
        if (left > 0) {
            bytes.resize(qsizetype(left));
            const qint64 got = device.read(bytes.data(), left);
            bytes.resize(qsizetype(std::max<qint64>(got, 0)));
            if (got < 0)
                return bytes;
        }
    }
    // Then whatever else is there (a file that grew, a pipe), a piece at a time.
    char piece[16 * 1024];
    while (bytes.size() < maxSize) {
        const qint64 got = device.read(piece, std::min<qint64>(sizeof piece, maxSize - bytes.size()));
        if (got <= 0)
            break;
        bytes.append(piece, qsizetype(got));
    }
    return bytes;
}

} // namespace files
