/*
 * Ranks each list's all-correct rounds into ten places, stored as five-field lines per place. read
 * fills the places from bytes, placeFor finds where a result would rank, insert shifts entries
 * down to make room, and load and save connect these to the list's file by mode.
 */
#include "activities/arrange/ordering_hall_of_fame.h"

#include "activities/arrange/ordering_lists.h"
#include "activities/arrange/performance_report.h"
#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/files/list_file.h"

namespace arrange {

QString hallOfFamePrompt()
{
    const QChar cr(13);
    return QStringLiteral("CONGRATULATIONS!") + cr
           + QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Activity!") + cr + cr
           + QStringLiteral("Please enter your name below (Up to 8 letters).");
}

QString hallOfFameFile(int mode)
{
    switch (mode) {
    case zelm::PresidentsList: return QStringLiteral("Preshof.Fil");
    case zelm::BookOfMormonList: return QStringLiteral("BMhof.Fil");
    case zelm::NewTestamentList: return QStringLiteral("NThof.Fil");
    default: return QString();
    }
}

QString fameAccuracyText(int percent)
{
    // Percent 5 becomes "5%", padded to "    5%". 94 becomes "  94%", and 100 stays "100%".
    // Out-of-range values are clamped first.
    const QString digits = QString::number(qBound(0, percent, 100)) + QLatin1Char('%');
    if (digits.size() == 3)
        return QStringLiteral("  ") + digits;
    if (digits.size() == 2)
        return QStringLiteral("    ") + digits;
    return digits;
}

QString fameDate(const QDate &date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

void HallOfFame::read(const QByteArray &bytes)
{
    files::ListReader reader;
    reader.openBytes(bytes);
    for (FameEntry &e : entries_) {
        bool ok = true;
        FameEntry read;
        read.date = reader.readField(&ok);
        reader.readField(); // the rank: the line's place gives it
        read.name = reader.readField();
        read.accuracy = reader.readField();
        // Only the date and the time are checked for success, so a short file stops at the first
        // incomplete line.
        read.time = reader.readField(&ok);
        if (!ok)
            break;
        e = read;
    }
}

QByteArray HallOfFame::bytes() const
{
    files::ListWriter writer(QString{});
    for (int i = 0; i < HallOfFamePlaces; ++i) {
        const FameEntry &e = entries_.at(i);
        // The rank is written from the place, not kept in the entry.
        writer.writeFields({e.date, i + 1, e.name, e.accuracy, e.time});
    }
    return writer.bytes();
}

int HallOfFame::placeFor(int accuracyPercent, const QString &time) const
{
    const int key = timeInSeconds(time);
    for (int i = 0; i < HallOfFamePlaces; ++i) {
        const FameEntry &e = entries_.at(i);
        if (e.isFree())
            return i;
        const double stored = rt::Val(e.accuracy);
        if (stored < accuracyPercent)
            return i;
        const int storedKey = timeInSeconds(e.time);
        // A stored time that cannot be read ranks below every real one.
        if (stored == accuracyPercent && key >= 0 && (storedKey < 0 || key < storedKey))
            return i;
    }
    return -1;
}

void HallOfFame::insert(int place, const FameEntry &entry)
{
    if (place < 0 || place >= HallOfFamePlaces)
        return;
    // Shifting only when the place is taken lets a free place be filled without moving the entries
    // below it.
    if (!entries_.at(place).isFree())
        for (int i = HallOfFamePlaces - 1; i > place; --i)
            entries_[i] = entries_[i - 1];
    entries_[place] = entry;
}

bool HallOfFame::load(int mode)
{
    QByteArray bytes;
    const QString file = hallOfFameFile(mode);
    if (file.isEmpty() || !readListFile(file, &bytes))
        return false;
    read(bytes);
    return true;
}

bool HallOfFame::save(int mode, QString *reason) const
{
    const QString file = hallOfFameFile(mode);
    if (file.isEmpty())
        return false;
    files::ListWriter writer(file);
    for (int i = 0; i < HallOfFamePlaces; ++i) {
        const FameEntry &e = entries_.at(i);
        writer.writeFields({e.date, i + 1, e.name, e.accuracy, e.time});
    }
    return writer.commit(reason);
}

} // namespace arrange
