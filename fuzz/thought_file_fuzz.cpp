// Fuzz target for the thoughts files, fed from memory: any bytes give a store within its table,
// holding text only, whose cycle of draws and searches always ends.
#include "activities/thoughts/thought_store.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

namespace {
// Random numbers drawn from the bytes: each byte mixed with its place, so that draws spread as a
// real generator's do.
class ByteRandom : public svc::Random {
public:
    explicit ByteRandom(const QByteArray &bytes) : bytes_(bytes) {}
    void reseed() override {}
    float next() override
    {
        quint64 z = (quint64(pos_) << 8 | (bytes_.isEmpty() ? 0 : quint8(bytes_.at(pos_ % bytes_.size()))))
                    + 0x9E3779B97F4A7C15ull;
        ++pos_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return float((z ^ (z >> 31)) >> 40) / float(1 << 24);
    }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// A broken generator that gives one value for good.
class StuckRandom : public svc::Random {
public:
    explicit StuckRandom(float value) : value_(value) {}
    void reseed() override {}
    float next() override { return value_; }

private:
    float value_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const thoughts::Kind kind : {thoughts::Kind::General, thoughts::Kind::Humorous}) {
        thoughts::ThoughtStore store;
        const bool loaded = store.loadBytes(kind, bytes);
        FUZZ_CHECK(loaded == (store.count() > 0));
        // What is kept is text: no control characters but tabs and line breaks.
        for (int i = 1; i <= store.count(); ++i)
            for (const QString &t : {store.text(i), store.rest(i)})
                for (const QChar c : t)
                    FUZZ_CHECK(c.category() != QChar::Other_Control || c == QLatin1Char('\t') || c == QChar(13)
                               || c == QChar(10));
        FUZZ_CHECK(store.count() <= (kind == thoughts::Kind::General ? thoughts::ThoughtStore::MaxGeneral
                                                                      : thoughts::ThoughtStore::MaxHumorous));
        ByteRandom random(bytes);
        for (int i = 0; i < store.count(); ++i)
            FUZZ_CHECK(store.draw(random) != 0);
        FUZZ_CHECK(store.cycleComplete() || store.count() == 0);
        // A generator stuck on one value still gets an unshown thought from the next draw. The
        // draw's bound of tries is the same whatever the file, and costs most of an input's time:
        // one input in sixteen goes through it.
        if (kind == thoughts::Kind::General && size % 16 == 0) {
            store.clearCycle();
            StuckRandom stuck(bytes.isEmpty() ? 0.0f : float(quint8(bytes.at(0))) / 256.0f);
            for (int i = 0; i < qMin(store.count(), 2); ++i)
                FUZZ_CHECK(store.draw(stuck) != 0 && store.shownCount() == i + 1);
        }
        // Searching again and again comes to the end of the list within one pass.
        thoughts::ThoughtSearch search;
        search.openPanel();
        const QString wanted = bytes.left(3);
        bool end = false;
        for (int i = 0; i <= store.count() && !end; ++i)
            end = search.search(wanted, store) == thoughts::ThoughtSearch::Outcome::EndOfList;
        FUZZ_CHECK(end);
    }
    return 0;
}
