// The program's own reader for RIFF/WAVE sound files: plain PCM, 8 or 16 bit, mono or stereo.
// It takes the bytes of a file and hands back the sample format and the whole frames of sound;
// whatever it does not understand it refuses rather than guesses.
#pragma once

#include <QByteArray>

#include <optional>

namespace svc {

struct WavData {
    int channels = 0;       // 1 or 2
    int sampleRate = 0;     // 8000 .. 96000 frames per second
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray pcm;         // interleaved samples, a whole number of frames, never empty
};

// Reads a WAVE file held in memory. Returns nothing for anything that is not PCM of the kinds
// above, for a file without sound, and for broken or truncated chunk structure it cannot walk.
// A data chunk that claims more bytes than the file holds is cut to what is there.
std::optional<WavData> parseWav(const QByteArray &bytes);

} // namespace svc
