// Replays a fuzz target without libFuzzer: every file of the corpus folder, then a bounded number
// of deterministic mutations of them (bit flips, bytes that matter to the readers, inserts,
// deletes, repeats, cuts and splices). Usage: <program> <corpus folder> [mutations]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Defined by whichever fuzz target is linked with this file; main calls it directly with each
// input instead of through libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Corpus files are cut to this many bytes on reading, and a mutation is cut back after every step,
// so no run sees a longer input.
constexpr size_t MaxInput = 4096;

// The whole state is `s`; seeded with a fixed value, the same corpus always yields the same
// mutations, so a failing input can be replayed.
struct Rng {
    uint64_t s;
    uint64_t next()
    {
        // splitmix64
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 when n is 0, so there is no modulo by zero; for example, below(5) is 0 to 4.
    size_t below(size_t n) { return n ? size_t(next() % n) : 0; }
};

void run(const Bytes &b)
{
    LLVMFuzzerTestOneInput(b.data(), b.size());
}

// Starts from one seed chosen at random and applies one to four operations to it; `seeds` must not
// be empty, which main makes sure of before calling.
Bytes mutate(const std::vector<Bytes> &seeds, Rng &rng)
{
    static const uint8_t special[] = {'"', ',', '\r', '\n', ' ', '\t', 0x1A, 0x00, 0xFF,
                                      0x80, 0x03, 0x08, '0', '9', '&', 'H', 'E', '-', '.'};
    Bytes b = seeds[rng.below(seeds.size())];
    const int ops = 1 + int(rng.below(4));
    for (int i = 0; i < ops; ++i) {
        const size_t n = b.size();
        switch (rng.below(8)) {
        case 0: // flip a bit
            if (n)
                b[rng.below(n)] ^= uint8_t(1u << rng.below(8));
            break;
        case 1: // a byte that matters to a reader
            if (n)
                b[rng.below(n)] = special[rng.below(sizeof special)];
            break;
        case 2: // insert such a byte
            b.insert(b.begin() + std::ptrdiff_t(rng.below(n + 1)), special[rng.below(sizeof special)]);
            break;
        case 3: { // delete a range
            if (!n)
                break;
            const size_t at = rng.below(n);
            // `len` runs from 1 to min(n - at, 16), so the range never passes the end: with n = 10
            // and at = 7, len is 1 to 3.
            const size_t len = 1 + rng.below(std::min<size_t>(n - at, 16));
            b.erase(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + len));
            break;
        }
        case 4: { // repeat a range
            if (!n)
                break;
            const size_t at = rng.below(n);
            const size_t len = 1 + rng.below(std::min<size_t>(n - at, 64));
            const Bytes piece(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + len));
            b.insert(b.begin() + std::ptrdiff_t(rng.below(n + 1)), piece.begin(), piece.end());
            break;
        }
        case 5: // cut the end off
            // Only shrinks: the new size is 0 to n.
            b.resize(rng.below(n + 1));
            break;
        case 6: { // splice with another seed
            const Bytes &o = seeds[rng.below(seeds.size())];
            // Keeps the first `keep` bytes and appends the other seed from `from` on; `from` may
            // equal its size, which appends nothing.
            const size_t keep = rng.below(n + 1);
            const size_t from = rng.below(o.size() + 1);
            b.resize(keep);
            b.insert(b.end(), o.begin() + std::ptrdiff_t(from), o.end());
            break;
        }
        default: // a random byte anywhere
            if (n)
                b[rng.below(n)] = uint8_t(rng.next());
            break;
        }
        // Repeats, inserts and splices can grow the input, so the cap is applied after each step.
        if (b.size() > MaxInput)
            b.resize(MaxInput);
    }
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [mutations]\n", argv[0]);
        return 2;
    }
    // 3000 by default, and clamped to 0 to 1000000; an argument that is not a number parses as 0.
    const long mutations = argc > 2 ? std::clamp(std::strtol(argv[2], nullptr, 10), 0L, 1000000L) : 3000L;

    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    // The error_code form reports a missing or unreadable folder in `ec` instead of throwing.
    for (const auto &e : std::filesystem::directory_iterator(argv[1], ec)) {
        if (e.is_regular_file())
            paths.push_back(e.path());
    }
    if (ec || paths.empty()) {
        std::fprintf(stderr, "no corpus files in %s\n", argv[1]);
        return 2;
    }
    // Sorting fixes the seed order, and so which seed each random index picks, whatever order the
    // folder lists them in.
    std::sort(paths.begin(), paths.end());

    std::vector<Bytes> seeds;
    for (const auto &p : paths) {
        std::ifstream in(p, std::ios::binary);
        Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (b.size() > MaxInput)
            b.resize(MaxInput);
        seeds.push_back(std::move(b));
    }

    const auto start = std::chrono::steady_clock::now();
    // The empty input goes first, ahead of the seeds.
    run(Bytes());
    for (const Bytes &b : seeds)
        run(b);
    Rng rng{0x5EEDu};
    for (long i = 0; i < mutations; ++i)
        run(mutate(seeds, rng));
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu corpus files and %ld mutations replayed in %.2f s\n", seeds.size(), mutations, secs);
    return 0;
}
