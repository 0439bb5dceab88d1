// Fuzz target for the top toolbar's saved layout in the per-user store, fed from memory: any
// bytes in the store give a layout of the bar's own buttons, each at most once, or nothing; the
// layout saved again reads back as it was, and the store's other lines stay.
#include "fuzz/fuzz_check.h"
#include "platform/controls/toolbar_store.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

const QString Section = QStringLiteral("User1");
const QString Value = QStringLiteral("Toolbar1");

const QStringList &buttonKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (int i = 1; i <= 31; ++i)
            k << QStringLiteral("b%1").arg(i);
        return k;
    }();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray store(reinterpret_cast<const char *>(data), qsizetype(size));
    bool found = false;
    const QStringList stored = controls::layoutFromStore(store, Section, Value, &found);
    FUZZ_CHECK(found || stored.isEmpty());
    bool usable = false;
    QList<int> order = controls::orderFromKeys(stored, buttonKeys(), &usable);
    FUZZ_CHECK(QSet<int>(order.begin(), order.end()).size() == order.size());
    for (int index : order)
        FUZZ_CHECK(index >= 1 && index <= 31);
    if (!usable)
        order = {};

    // Saved again (the bar's keys in order, or the one empty key of an emptied bar): the same
    // layout reads back.
    QStringList keys;
    for (int index : order)
        keys << buttonKeys().at(index - 1);
    if (keys.isEmpty())
        keys << QString();
    const QByteArray saved = controls::storeWithLayout(store, Section, Value, keys);
    FUZZ_CHECK(controls::layoutFromStore(saved, Section, Value, &found) == keys && found);
    FUZZ_CHECK(controls::orderFromKeys(keys, buttonKeys(), &usable) == order && usable);
    // Another value of the same section is what it was.
    bool before = false, after = false;
    FUZZ_CHECK(controls::layoutFromStore(store, Section, QStringLiteral("Other"), &before)
               == controls::layoutFromStore(saved, Section, QStringLiteral("Other"), &after));
    FUZZ_CHECK(before == after);
    // Keys of any bytes survive the round trip.
    const QStringList odd{QString::fromUtf8(store.left(12)), QString::fromLatin1(store.mid(12, 6))};
    const QByteArray oddSaved = controls::storeWithLayout(store, Section, Value, odd);
    QStringList oddBack = controls::layoutFromStore(oddSaved, Section, Value, &found);
    FUZZ_CHECK(found);
    if (!odd.first().contains(QChar(0)) && !odd.last().contains(QChar(0)))
        FUZZ_CHECK(oddBack == odd);
    return 0;
}
