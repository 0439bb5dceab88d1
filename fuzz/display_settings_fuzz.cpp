// Fuzz target for the settings the windows read back from the fixed-length settings files and
// turn into what they show, fed from memory: the thoughts display (area colour, font, size, bold,
// italic, panel colours) and the main window's background (a colour number, "Def" or a
// wallpaper's name). The input is both files; any bytes give usable settings or the fallbacks.
#include "activities/thoughts/display_settings.h"
#include "app/settings_records.h"
#include "fuzz/fuzz_check.h"
#include "platform/basic/basic.h"
#include "platform/files/program_folder.h"

#include <cstddef>
#include <cstdint>

namespace {

bool usableColor(rt::ColorNum c)
{
    const auto bits = quint32(c);
    return (c >= 0 && c <= 0xFFFFFF) || ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFFu) <= 0x18u);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using files::RecordFile;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const int L = records::gcolor2(1).length;
    auto record = [&](int number) {
        return RecordFile::stringFromRecord(RecordFile::recordOf(bytes, L, number), L);
    };

    const thoughts::DisplaySettings general = thoughts::displaySettingsFrom(thoughts::Kind::General, record);
    FUZZ_CHECK(general.fontSize >= 1 && general.fontSize <= 1638);
    FUZZ_CHECK(!general.fontName.isEmpty() && general.fontName.size() <= 18);
    FUZZ_CHECK(general.areaIsDefault || usableColor(general.areaColor));
    FUZZ_CHECK(usableColor(general.fontColor));
    const thoughts::DisplaySettings humorous = thoughts::displaySettingsFrom(thoughts::Kind::Humorous, record);
    FUZZ_CHECK(humorous.upperIsDefault || usableColor(humorous.upperColor));
    FUZZ_CHECK(humorous.lowerIsDefault || usableColor(humorous.lowerColor));

    // The background: a colour is drawn, a name is taken only as a bare name of the folder.
    const records::Record bg = records::BackgroundRecord;
    bool ok = false;
    const QVariant background = RecordFile::variantFromRecord(RecordFile::recordOf(bytes, bg.length, bg.number),
                                                              bg.length, &ok);
    FUZZ_CHECK(ok || !background.isValid());
    rt::ColorNum color = 0;
    if (rt::colorFromVariant(background, &color))
        (void)rt::toQColor(color);
    const QString name = background.toString() + QStringLiteral(".jpg");
    if (files::ProgramFolder::isBareName(name))
        FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    return 0;
}
