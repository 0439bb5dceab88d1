// What this process has mapped into its memory, as /proc/self/maps lists it: the libraries loaded,
// the files a picture is shown from.
#pragma once

#include <QFile>
#include <QList>
#include <QString>

struct MemoryMapping {
    quintptr start = 0, end = 0;
    QString file; // empty for memory of no file
};

inline QList<MemoryMapping> memoryMappings()
{
    QList<MemoryMapping> mappings;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return mappings;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // start-end perms offset device inode, then the file (if any) to the end of the line
        const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
        if (range.size() != 2)
            continue;
        qsizetype at = 0;
        for (int field = 0; field < 5 && at >= 0; ++field) {
            at = line.indexOf(' ', at);
            while (at >= 0 && at < line.size() && line.at(at) == ' ')
                ++at;
        }
        mappings.append({quintptr(range[0].toULongLong(nullptr, 16)), quintptr(range[1].toULongLong(nullptr, 16)),
                         at >= 0 ? QString::fromLocal8Bit(line.mid(at).trimmed()) : QString()});
    }
    return mappings;
}

// The file whose mapping holds `address`; empty where no file's does.
inline QString fileMappedAt(const void *address)
{
    for (const MemoryMapping &m : memoryMappings())
        if (quintptr(address) >= m.start && quintptr(address) < m.end)
            return m.file;
    return QString();
}

// Whether any mapping is of a file whose path holds `part`.
inline bool fileMapped(const QString &part)
{
    for (const MemoryMapping &m : memoryMappings())
        if (m.file.contains(part))
            return true;
    return false;
}
