// Fuzz target for the sound files: any bytes either give whole frames of PCM within the file's
// own size, or nothing.
#include "fuzz/fuzz_check.h"
#include "platform/services/sound_wav.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto wav = svc::parseWav(bytes);
    if (!wav)
        return 0;
    FUZZ_CHECK(wav->channels == 1 || wav->channels == 2);
    FUZZ_CHECK(wav->bitsPerSample == 8 || wav->bitsPerSample == 16);
    FUZZ_CHECK(wav->sampleRate >= 8000 && wav->sampleRate <= 96000);
    const int frame = wav->channels * wav->bitsPerSample / 8;
    FUZZ_CHECK(!wav->pcm.isEmpty() && wav->pcm.size() % frame == 0);
    FUZZ_CHECK(wav->pcm.size() <= bytes.size());
    return 0;
}
