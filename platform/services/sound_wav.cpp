// Walks the chunks of a RIFF/WAVE file with every size checked against the bytes really there.
#include "platform/services/sound_wav.h"

#include <cstdint>
#include <cstring>

namespace svc {

namespace {

quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

quint16 le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint16(u[0] | (u[1] << 8));
}

bool isId(const char *p, const char *id) { return std::memcmp(p, id, 4) == 0; }

// No sane file has more chunks than this; the walk stops here whatever the sizes say.
constexpr int kMaxChunks = 4096;

} // namespace

std::optional<WavData> parseWav(const QByteArray &bytes)
{
    const char *d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || !isId(d, "RIFF") || !isId(d + 8, "WAVE"))
        return std::nullopt;

    // The RIFF size is not trusted: streamed files write 0 or all ones there, and some writers
    // put the data length. The chunks are walked to the end of the bytes actually present.
    const qint64 end = size;

    bool haveFormat = false;
    WavData wav;
    qint64 dataPos = -1;
    qint64 dataLen = 0;

    qint64 pos = 12;
    for (int chunk = 0; chunk < kMaxChunks && pos + 8 <= end; ++chunk) {
        const char *header = d + pos;
        const qint64 chunkSize = qint64(le32(header + 4));  // 0 .. 4 GiB, no overflow in 64 bits
        const qint64 body = pos + 8;
        const qint64 available = end - body;

        if (isId(header, "fmt ") && !haveFormat) {
            if (chunkSize < 16 || available < 16)
                return std::nullopt;
            const char *f = d + body;
            const int formatTag = le16(f);
            const int channels = le16(f + 2);
            const quint32 rate = le32(f + 4);
            const int bits = le16(f + 14);
            if (formatTag != 1)
                return std::nullopt;
            if (channels != 1 && channels != 2)
                return std::nullopt;
            if (bits != 8 && bits != 16)
                return std::nullopt;
            if (rate < 8000 || rate > 96000)
                return std::nullopt;
            wav.channels = channels;
            wav.sampleRate = int(rate);
            wav.bitsPerSample = bits;
            haveFormat = true;
        } else if (isId(header, "data") && dataPos < 0) {
            dataPos = body;
            dataLen = qMin(chunkSize, qMax<qint64>(available, 0));
        }
        if (haveFormat && dataPos >= 0)
            break;

        // Chunks are padded to an even length; the pad byte is not counted in the size.
        pos = body + chunkSize + (chunkSize & 1);
    }

    if (!haveFormat || dataPos < 0)
        return std::nullopt;

    const qint64 frameBytes = qint64(wav.channels) * (wav.bitsPerSample / 8);
    dataLen -= dataLen % frameBytes;
    if (dataLen <= 0)
        return std::nullopt;
    wav.pcm = bytes.mid(dataPos, dataLen);
    return wav;
}

} // namespace svc
