// The ordering activity's hall of fame: the ten best all-correct rounds of a list timed by
// counting up, ranked by accuracy and then by time, kept in one small text file per list.
//
// The file has ten lines, one per place: the date (mm-dd-yyyy), the rank as a bare number, the
// name, the accuracy ("    5%", "  94%", "100%") and the time ("1:07", or "12:05" from ten
// minutes on), the four texts in double quotes, CR LF after each line.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>

namespace arrange {

constexpr int HallOfFamePlaces = 10;
constexpr int HallOfFameNameLength = 8;

inline const QString HallOfFameTitle = QStringLiteral("Hall of Fame Input Box");
QString hallOfFamePrompt();

// The file of a list (1 presidents, 2 Book of Mormon, 3 New Testament); empty for any other.
QString hallOfFameFile(int mode);

struct FameEntry {
    QString date;
    QString name;
    QString accuracy;
    QString time;
    bool isFree() const { return time.isEmpty(); }
};

// The accuracy as the hall of fame keeps it: four blanks before one digit, two before two.
QString fameAccuracyText(int percent);

class HallOfFame {
public:
    const FameEntry &entry(int place) const { return entries_.at(place); } // place 0..9
    void clear() { entries_ = {}; }

    // Reads the places from the file's bytes in order; places the file does not reach keep
    // what they held.
    void read(const QByteArray &bytes);
    QByteArray bytes() const;

    // The place (0..9) a result would take: the first free place, or the first whose accuracy
    // is lower, or equal with a longer time. -1 when the result is not good enough.
    int placeFor(int accuracyPercent, const QString &time) const;
    // Puts the entry at `place`; unless that place was free the places below move down one and
    // the last falls off.
    void insert(int place, const FameEntry &entry);

    // The file of the list, read and written whole; false when it could not be.
    bool load(int mode);
    bool save(int mode, QString *reason = nullptr) const;

private:
    std::array<FameEntry, HallOfFamePlaces> entries_;
};

// The date as the hall of fame writes it.
QString fameDate(const QDate &date);

} // namespace arrange
