// Fuzz target for the thoughts files: any bytes give a store within its table, holding text only,
// whose cycle of draws and searches always ends.
#include "activities/thoughts/thought_store.h"
#include "fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

namespace {
// The draws take the bytes' own values as random numbers.
class ByteRandom : public svc::Random {
public:
    explicit ByteRandom(const QByteArray &bytes) : bytes_(bytes) {}
    void reseed() override {}
    float next() override
    {
        if (bytes_.isEmpty())
            return 0.5f;
        return float(quint8(bytes_.at(pos_++ % bytes_.size()))) / 256.0f;
    }

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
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
        thoughts::ThoughtSearch search;
        search.openPanel();
        const QString wanted = bytes.left(3);
        for (int i = 0; i <= store.count() + 1; ++i)
            search.search(wanted, store);
    }
    return 0;
}
