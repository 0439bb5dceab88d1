// Fuzz target for the settings the windows read back from the fixed-length settings files and
// turn into what they show: the thoughts display (area colour, font, size, bold, italic, panel
// colours) and the main window's background (a colour number, "Def" or a wallpaper's name). The
// input becomes both files; any bytes give usable settings or the fallbacks.
#include "activities/thoughts/display_settings.h"
#include "app/settings_records.h"
#include "fuzz/fuzz_check.h"
#include "platform/basic/basic.h"
#include "platform/files/program_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

struct Folder {
    QTemporaryDir dir;
    Folder() { files::ProgramFolder::setPath(dir.path()); }
};

Folder &folder()
{
    static Folder f;
    return f;
}

bool usableColor(rt::ColorNum c)
{
    const auto bits = quint32(c);
    return (c >= 0 && c <= 0xFFFFFF) || ((bits & 0xFFFFFF00u) == 0x80000000u && (bits & 0xFFu) <= 0x18u);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Folder &f = folder();
    if (!f.dir.isValid())
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *name : {records::GColor2, records::HINV3}) {
        QFile out(f.dir.filePath(QString::fromLatin1(name)));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        out.write(bytes);
    }

    const thoughts::DisplaySettings general = thoughts::loadDisplaySettings(thoughts::Kind::General);
    FUZZ_CHECK(general.fontSize >= 1 && general.fontSize <= 1638);
    FUZZ_CHECK(!general.fontName.isEmpty() && general.fontName.size() <= 18);
    FUZZ_CHECK(general.areaIsDefault || usableColor(general.areaColor));
    FUZZ_CHECK(usableColor(general.fontColor));
    const thoughts::DisplaySettings humorous = thoughts::loadDisplaySettings(thoughts::Kind::Humorous);
    FUZZ_CHECK(humorous.upperIsDefault || usableColor(humorous.upperColor));
    FUZZ_CHECK(humorous.lowerIsDefault || usableColor(humorous.lowerColor));

    // The background: a colour is drawn, a name is looked up only as a bare name in the folder.
    bool ok = false;
    const QVariant background = records::BackgroundRecord.readVariant(&ok);
    FUZZ_CHECK(ok || !background.isValid());
    rt::ColorNum color = 0;
    if (rt::colorFromVariant(background, &color))
        (void)rt::toQColor(color);
    const QString stem = background.toString();
    const QString path = files::ProgramFolder::resolve(stem + QStringLiteral(".jpg"));
    FUZZ_CHECK(path.isEmpty() || path.startsWith(f.dir.path() + QLatin1Char('/')));
    return 0;
}
