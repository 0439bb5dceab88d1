// The thoughts display settings kept in GColor2.Fil: the display area's colour and the display
// font (name, size, bold, italic, colour) of the general thoughts, and the two panel colours of
// the humorous ones. Each record is read and applied on its own; one that is empty or cannot be
// used takes its fallback.
#pragma once

#include "activities/thoughts/thought_store.h"
#include "platform/basic/basic.h"

#include <QString>

#include <functional>

namespace thoughts {

struct DisplaySettings {
    // General.
    rt::ColorNum areaColor = 0;
    bool areaIsDefault = false; // "Default": the system colour the window's default label carries
    rt::ColorNum fontColor = 0;
    QString fontName;
    double fontSize = 14;
    bool bold = true;
    bool italic = false;
    // Humorous.
    rt::ColorNum upperColor = 0;
    bool upperIsDefault = false;
    rt::ColorNum lowerColor = 0;
    bool lowerIsDefault = false;
};

// The design font of the display, which also serves where a record holds no font.
inline const QString DesignFontName = QStringLiteral("MS Sans Serif");
constexpr double DesignFontSize = 13.5;

// Reads the records of the mode from GColor2.Fil; the fields of the other mode keep `start`'s values.
DisplaySettings readDisplaySettings(Kind kind, const DisplaySettings &start = {});
// The same from the record texts `record` gives by number.
DisplaySettings displaySettingsFrom(Kind kind, const std::function<QString(int)> &record,
                                    const DisplaySettings &start = {});

// Writes the records of the mode, all in one save of the file. `colorIsDefault` tells that the last choice for the display
// area or the upper panel was the system default colour: the display area's record, or both
// panels' records, then hold "Default"; otherwise each colour is stored as its number, the lower
// panel's too when it shows the default colour. What the records held when they were read plays
// no part. A value too long for its record is not written and keeps the record's old
// value; the result then lists the failed records' numbers (empty when all were written), and
// every record of the mode when the save itself failed.
QList<int> writeDisplaySettings(Kind kind, const DisplaySettings &settings, bool colorIsDefault);

// Font sizes are written with a point and a fraction only when there is one ("13.5", "14"), and
// read with a point or a comma.
QString sizeText(double size);
bool parseSize(const QString &text, double *size);

} // namespace thoughts
