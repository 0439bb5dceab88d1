#include "activities/thoughts/display_settings.h"

#include "app/settings_records.h"
#include "platform/files/plain_number.h"


namespace thoughts {

namespace {

// A stored colour: "Default", or a decimal colour number (a system colour is negative).
enum class StoredColor { Number, Default, Unusable };
StoredColor parseColor(const QString &text, rt::ColorNum *out)
{
    if (text == QLatin1String("Default"))
        return StoredColor::Default;
    return files::parseStoredColor(text, out) ? StoredColor::Number : StoredColor::Unusable;
}

void readColor(const QString &text, rt::ColorNum fallback, rt::ColorNum *color, bool *isDefault)
{
    rt::ColorNum value = 0;
    switch (parseColor(text, &value)) {
    case StoredColor::Number:
        *color = value;
        *isDefault = false;
        break;
    case StoredColor::Default:
        *isDefault = true;
        break;
    case StoredColor::Unusable:
        *color = fallback;
        *isDefault = false;
        break;
    }
}

// "True" or "False", or any number (0 false, else true).
bool readFlag(const QString &text, bool fallback)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    double value = 0;
    if (parseSize(text, &value))
        return value != 0;
    return fallback;
}

QString colorText(rt::ColorNum color, bool isDefault)
{
    return isDefault ? QStringLiteral("Default") : QString::number(color);
}
} // namespace

QString sizeText(double size)
{
    // Sizes come in halves of a point; a whole size is written without a fraction.
    QString text = QString::number(size, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool parseSize(const QString &text, double *size)
{
    if (!files::isPlainNumber(text, {.blanks = true, .sign = true, .minDigits = 1, .maxDigits = 4, .maxFraction = 4}))
        return false;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return false;
    *size = v;
    return true;
}

DisplaySettings readDisplaySettings(Kind kind, const DisplaySettings &start)
{
    return displaySettingsFrom(kind, [](int number) { return records::gcolor2(number).readString(); }, start);
}

DisplaySettings displaySettingsFrom(Kind kind, const std::function<QString(int)> &record, const DisplaySettings &start)
{
    auto text = [&record](int number) { return rt::RTrim(record(number)); };
    DisplaySettings s = start;
    if (kind == Kind::General) {
        readColor(text(1), rt::QBColor(15), &s.areaColor, &s.areaIsDefault);
        bool unusedDefault = false;
        readColor(text(2), rt::QBColor(0), &s.fontColor, &unusedDefault);
        if (unusedDefault)
            s.fontColor = rt::QBColor(0);
        const QString name = text(3);
        s.fontName = name.isEmpty() ? DesignFontName : name;
        s.bold = readFlag(text(31), true);
        s.italic = readFlag(text(32), false);
        double size = 0;
        // A size the display cannot take (none, or outside any font's range) falls back.
        s.fontSize = parseSize(text(4), &size) && size >= 1 && size <= 1638 ? size : 14;
    } else {
        readColor(text(7), 0x80FFFF, &s.upperColor, &s.upperIsDefault);
        readColor(text(8), 0x80FFFF, &s.lowerColor, &s.lowerIsDefault);
    }
    return s;
}

QList<int> writeDisplaySettings(Kind kind, const DisplaySettings &s, bool colorIsDefault)
{
    QList<QPair<int, QString>> values;
    if (kind == Kind::General) {
        values = {{1, colorText(s.areaColor, colorIsDefault)},
                  {2, QString::number(s.fontColor)},
                  {3, s.fontName},
                  {4, sizeText(s.fontSize)},
                  {31, s.bold ? QStringLiteral("True") : QStringLiteral("False")},
                  {32, s.italic ? QStringLiteral("True") : QStringLiteral("False")}};
    } else {
        values = {{7, colorText(s.upperColor, colorIsDefault)}, {8, colorText(s.lowerColor, colorIsDefault)}};
    }
    // All of them in one save of the file: cut off anywhere, it holds the old settings or the
    // new, never some of each. A value too long for its record (only a font name can be) stays
    // out of it, and the record keeps what it held.
    QList<files::RecordFile::Change> storable;
    QList<int> refused;
    for (const auto &[number, text] : values) {
        const files::RecordFile::Change change = records::gcolor2(number).change(text);
        if (change.value.isNull())
            refused << number;
        else
            storable << change;
    }
    if (records::gcolor2(values.first().first).open().writeRecords(storable))
        return refused;
    // The save failed: no record changed.
    QList<int> failed;
    for (const auto &value : std::as_const(values))
        failed << value.first;
    return failed;
}

} // namespace thoughts
