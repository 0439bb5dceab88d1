// Fuzz target for the crossword puzzle files: any bytes give either no puzzle or one whose lists
// keep within their room and whose words lie inside the grid.
#include "activities/crossword/crossword_puzzle_file.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int level = 0; level < 2; ++level) {
        const crossword::FileRead r = crossword::readPuzzleBytes(bytes, level);
        if (!r.puzzle)
            continue;
        const crossword::Puzzle &p = *r.puzzle;
        FUZZ_CHECK(p.down.size() <= crossword::DownCapacity);
        FUZZ_CHECK(p.across.size() <= crossword::AcrossCapacity);
        FUZZ_CHECK(p.wordTotal() > 0);
        FUZZ_CHECK(p.pattern.size() == crossword::lastCellOf(level) + 1);
        for (crossword::Direction d : {crossword::Direction::Down, crossword::Direction::Across})
            for (int i = 0; i < p.list(d).size(); ++i)
                for (int cell : p.cellsOf(d, i))
                    FUZZ_CHECK(cell >= 0 && cell <= p.lastCell());
        (void)crossword::validate(p);
    }
    return 0;
}
