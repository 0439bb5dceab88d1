/*
 * Matches timeline record numbers to a picture stem and caption, and sizes a picture to fit its
 * frame. Event and topic lookups scan static row tables for the first row that lists the record,
 * while place pictures come from a fixed 13-entry array by index, which mapPlaceIndex can redirect
 * for some records first. allPictureStems gathers each stem once, in table order. The fit
 * functions scale a picture's longer side to a fixed size by a factor cut to five characters of
 * its text form, then centre it in the frame.
 */
#include "activities/history/history_pictures.h"

#include <QSet>

#include <cmath>

namespace history {

namespace {

// One picture shared by every record number in records; a record listed in two rows gets only the
// first row's picture.
struct Row {
    QList<int> records;
    const char *stem;
    const char *caption;
};

// Built once, on the first call, and kept for the program's life; both lookUp and allPictureStems
// read it.
const QList<Row> &eventRows()
{
    static const QList<Row> rows = {
        {{1}, "hs1", "Hyrum Smith"},
        {{2, 57, 66, 70, 88}, "by1", "Brigham Young"},
        {{3, 14, 21, 23, 24, 26, 28, 38, 46, 50, 55, 59, 61}, "js1", "The Prophet Joseph Smith"},
        {{4}, "fv1", "The First Vision"},
        {{5}, "mor1", "The Angel Moroni"},
        {{6, 7, 8}, "HC1", "The Hill Cumorah near Palmyra, New York"},
        {{9, 86}, "mh1", "Martin Harris"},
        {{10, 16, 39, 72}, "oc1", "Oliver Cowdery"},
        {{11}, "AP1", "Banks of the Susquehanna River"},
        {{12}, "mp1", "Restoration of the Melchizedek Priesthood"},
        {{13, 30, 76, 77}, "st1", "The Standard Works"},
        {{15}, "es1", "Emma Hale Smith"},
        {{19}, "pgp", "Pearl of Great Price"},
        {{20}, "sr1", "Sidney Rigdon"},
        {{22}, "IM1", "Temple Site, Independence, MO"},
        {{25, 105}, "ls1", "Lorenzo Snow"},
        {{31, 32}, "krt1", "The Kirtland Temple"},
        {{33, 34}, "hck1", "Heber C. Kimball"},
        {{35}, "hmm", "Haun's Mill, Missouri"},
        {{36}, "dwp1", "David W. Patten"},
        {{40, 49, 60, 62}, "nav1", "Nauvoo"},
        {{42}, "nv3", "The Nauvoo Temple"},
        {{43}, "tbf", "Today, this work is done in the Temples"},
        {{47, 52}, "Pal1", "The Land of Palestine (Old Jerusalem)"},
        {{48}, "shp", "Saints Came by Ship"},
        {{51}, "boa", "A Facsimile From The Book of Abraham"},
        {{53}, "Rl1", "Relief Society"},
        {{54}, "mt2", "Pioneers Entering the Rocky Mountains"},
        {{56}, "wr1", "Willard Richards"},
        {{58}, "cj1", "Carthage Jail, Illinois"},
        {{63, 64, 67}, "mb1", "Route of the Mormon Battalion"},
        {{65}, "nv2", "Nauvoo, Illinois"},
        {{68, 69, 78, 99, 100}, "slc1", "The Salt Lake Temple"},
        {{73}, "sea1", "Sea Gull Monument on Temple Square"},
        {{74}, "hwi", "Early Hawaiian Saints"},
        {{79}, "hct", "Monument to Hand-cart Pioneers"},
        {{80}, "tbn2", "Building the Salt Lake Tabernacle"},
        {{82, 83, 101}, "tbn1", "The Salt Lake Tabernacle"},
        {{85}, "rr1", "Driving of the Golden Spike Ceremony"},
        {{89}, "sg1", "The St. George Temple"},
        {{90}, "pri", "Primary Class"},
        {{91, 94}, "jt1", "John Taylor"},
        {{93}, "lg1", "The Logan Temple"},
        {{96}, "mnt1", "The Manti Temple"},
        {{97, 98}, "ww1", "Wilford Woodruff"},
        {{103}, "Slc2", "Part of celebration: United States Flag hung on side of the Salt Lake Temple "},
        {{104}, "bym1", "The Brigham Young Monument"},
    };
    return rows;
}

const QList<Row> &topicRows()
{
    static const QList<Row> rows = {
        {{1, 3, 13, 19, 20, 21, 22, 28, 29, 31}, "js1", "The Prophet Joseph Smith"},
        {{4, 10, 11, 35, 36, 38, 45, 47, 48, 51}, "by1", "Brigham Young"},
        {{5, 12}, "jhs1", "Joseph and Hyrum Smith"},
        {{15}, "mor1", "The Angel Moroni"},
        {{24}, "oc1", "Oliver Cowdery"},
        {{55}, "ww1", "Wilford Woodruff"},
        {{2, 14}, "st1", "The Standard Works"},
        {{6}, "msi", "The Saints driven from their homes"},
        {{9}, "hct", "Hand-cart Monument"},
        {{16}, "fv1", "The First Vision"},
        {{25}, "tbf", "Today, this work is done in the Temples"},
        {{26}, "nv3", "Work Began 1840"},
        {{27}, "nav1", "Nauvoo (1846)"},
        {{30}, "hmm", "Haun's Mill, Missouri"},
        {{43, 44}, "mt2", "Pioneer Wagon Train"},
        {{50}, "sea1", "Sea Gull Monument"},
        {{53}, "tbn2", "A Great Tabernacle"},
    };
    return rows;
}

const PictureEntry PlacePictures[13] = {
    {QStringLiteral("Vm1"), QStringLiteral("Visitors Center and Monument near Sharon, Vermont")},
    {QStringLiteral("HC1"), QStringLiteral("Hill Cumorha near Palmyra, New York")},
    {QStringLiteral("krt1"), QStringLiteral("The Kirtland Temple")},
    {QStringLiteral("nav1"), QStringLiteral("Nauvoo (1846)")},
    {QStringLiteral("CJ1"), QStringLiteral("Carthage Jail, Carthage, Illinois")},
    {QStringLiteral("IM1"), QStringLiteral("Temple Site, Independence, MO.")},
    {QStringLiteral("WQ1"), QStringLiteral("Winter Quarters Cemetary")},
    {QStringLiteral("mb1"), QStringLiteral("Route of the Mormon Battalion (1846 - 1847)")},
    {QStringLiteral("MT1"), QStringLiteral("The Pioneer Trail")},
    {QStringLiteral("slc1"), QStringLiteral("The Salt Lake Temple")},
    {QStringLiteral("sg1"), QStringLiteral("The St. George Temple")},
    {QStringLiteral("nv2"), QStringLiteral("Nauvoo, Illinois")},
    {QStringLiteral("sgr1"), QStringLiteral("The Sacred Grove")},
};

// A linear scan that stops at the first row containing recordNumber; a record listed nowhere, such
// as 17 in the event rows, gives nullopt.
std::optional<PictureEntry> lookUp(const QList<Row> &rows, int recordNumber)
{
    for (const Row &row : rows)
        if (row.records.contains(recordNumber))
            return PictureEntry{QString::fromLatin1(row.stem), QString::fromLatin1(row.caption)};
    return std::nullopt;
}

} // namespace

std::optional<PictureEntry> eventPicture(int recordNumber) { return lookUp(eventRows(), recordNumber); }

std::optional<PictureEntry> mapTopicPicture(int recordNumber) { return lookUp(topicRows(), recordNumber); }

// Records 25 and 27 always give index 11 and record 16 gives 12, whatever was asked; every other
// record passes request through unchanged, even out of range, and mapPlacePicture then rejects it.
int mapPlaceIndex(int request, int recordNumber)
{
    if (recordNumber == 25 || recordNumber == 27)
        return 11;
    if (recordNumber == 16)
        return 12;
    return request;
}

// The 0 to 12 range matches the 13 entries of PlacePictures.
std::optional<PictureEntry> mapPlacePicture(int placeIndex)
{
    if (placeIndex < 0 || placeIndex > 12)
        return std::nullopt;
    return PlacePictures[placeIndex];
}

// The first occurrence fixes each stem's place, so "js1", which is in both event and topic rows,
// appears once at its event-row position; the match is case-sensitive, so "cj1" and "CJ1" are both
// kept.
QList<QString> allPictureStems()
{
    QList<QString> stems;
    QSet<QString> seen;
    auto add = [&](const QString &s) {
        if (!seen.contains(s)) {
            seen.insert(s);
            stems.append(s);
        }
    };
    for (const Row &row : eventRows())
        add(QString::fromLatin1(row.stem));
    for (const Row &row : topicRows())
        add(QString::fromLatin1(row.stem));
    for (const PictureEntry &e : PlacePictures)
        add(e.stem);
    return stems;
}

// Truncates rather than rounds: 0.8625 prints as "0.8625" and is cut to 0.862. Zero, negative, NaN
// (which fails q > 0) and infinite factors give 0, and exponent notation is returned whole because
// cutting it would drop the exponent.
double cutFactor(float q)
{
    if (!(q > 0) || !std::isfinite(q))
        return 0;
    const QString text = QString::number(double(q), 'g', 7);
    if (text.contains(QLatin1Char('e')))
        return double(q);
    return text.left(5).toDouble();
}

// Portrait or square pictures take height 2070 and landscape ones width 2310; a zero or negative
// size gives an empty rect. For 3000 by 2400, q is 0.77, so the result is 2310 by floor(0.77 ×
// 2400) = 1848.
QRect fitEventPicture(int w, int h, int frameW, int frameH)
{
    if (w <= 0 || h <= 0)
        return {};
    int nw = 0, nh = 0;
    if (h >= w) {
        const double q5 = cutFactor(2070.0f / float(h));
        nh = 2070;
        nw = int(std::floor(q5 * w));
    } else {
        const double q5 = cutFactor(2310.0f / float(w));
        nw = 2310;
        nh = int(std::floor(q5 * h));
        // For 2400 by 2300, q is cut to 0.962 and nh becomes 2212, so nw drops by 142 to 2168 and
        // nh becomes 2070; the aspect ratio is then no longer kept.
        if (nh > 2070) {
            // The width gives up the excess height, twip for twip.
            nw -= nh - 2070;
            nh = 2070;
        }
    }
    const int left = int(std::floor(frameW / 2.0 - nw / 2.0));
    // The picture sits 15 lower than true centre within the frame.
    const int top = int(std::floor(frameH / 2.0 - nh / 2.0)) + 15;
    return {left, top, nw, nh};
}

// Same cut factor, but either side is capped at 1860 with no overflow step and no vertical offset;
// 500 by 1000 gives f = 1.86, so the result is 930 by 1860.
QRect fitMapPicture(int w, int h, int panelW, int panelH)
{
    if (w <= 0 || h <= 0)
        return {};
    int nw = 0, nh = 0;
    if (h >= w) {
        const double f = cutFactor(1860.0f / float(h));
        nh = 1860;
        nw = int(std::floor(f * w));
    } else {
        const double f = cutFactor(1860.0f / float(w));
        nw = 1860;
        nh = int(std::floor(f * h));
    }
    const int left = int(std::floor(panelW / 2.0 - nw / 2.0));
    const int top = int(std::floor(panelH / 2.0 - nh / 2.0));
    return {left, top, nw, nh};
}

} // namespace history
