#include "platform/files/read_whole.h"

#include "platform/files/program_folder.h"

#include <QFile>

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

std::optional<QByteArray> readProgramFile(const QString &bareName, qint64 maxSize)
{
    const QString path = ProgramFolder::resolve(bareName);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    QByteArray bytes = readUpTo(file, maxSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxSize)
        return std::nullopt;
    return bytes;
}

} // namespace files
