// Fuzz target for the word scrambler's word files: any bytes give at most six levels of
// playable words within their rooms.
#include "activities/words/scrambler_word_file.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const scrambler::WordFileContents contents = scrambler::readWordFileBytes(bytes);
    for (const auto &level : contents.levels) {
        FUZZ_CHECK(level.size() <= scrambler::UsedFlagsPerLevel);
        for (const scrambler::WordEntry &entry : level)
            FUZZ_CHECK(scrambler::isPlayableWord(entry.word));
    }
    return 0;
}
