// A PNG file's pieces as the format lays them out, for what writes such files (the data
// generator's stored pictures): a number as four bytes, high byte first, and a chunk (its length,
// type, data and the check sum of type and data).
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <zlib.h>

namespace pngfile {

inline QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

inline QByteArray chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    const uLong sum = crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()));
    return be32(quint32(data.size())) + body + be32(quint32(sum));
}

// The file's bytes with the check sum of each whole chunk (after the signature, up to the first
// that runs past the end) written anew.
inline QByteArray withSumsRight(QByteArray bytes)
{
    qsizetype at = 8;
    while (at + 12 <= bytes.size()) {
        const qint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (size > bytes.size() - at - 12)
            break;
        auto *body = reinterpret_cast<Bytef *>(bytes.data()) + at + 4;
        qToBigEndian<quint32>(quint32(crc32(0, body, uInt(size + 4))), body + size + 4);
        at += size + 12;
    }
    return bytes;
}

} // namespace pngfile
