#include "activities/arrange/new_president_record.h"

#include "platform/basic/basic.h"
#include "platform/files/list_file.h"

namespace arrange {

namespace {

bool allOf(const QString &text, bool (*test)(QChar))
{
    for (const QChar c : text)
        if (!test(c))
            return false;
    return true;
}
bool printable(QChar c) { return c.unicode() >= 32 && c.unicode() != 127 && !(c.unicode() >= 0x80 && c.unicode() < 0xA0); }

} // namespace

QString NewPresidentDetails(const NewPresidentFields &f)
{
    const QString text = f.month + QStringLiteral(". ") + rt::LTrim(f.day) + QLatin1Char(' ') + rt::LTrim(f.year)
                         + QStringLiteral("   AGE - ") + rt::LTrim(f.age);
    return rt::UCase(rt::LTrim(text));
}

QString newPresidentSavedName(const QString &typed) { return rt::UCase(rt::LTrim(typed)); }

QByteArray newPresidentRecordBytes(const QString &name, const QString &details)
{
    files::ListWriter writer(QString{});
    writer.writeFields({name, details});
    return writer.bytes();
}

NewPresidentFields splitNewPresidentDetails(const QString &details)
{
    NewPresidentFields f;
    const int p = rt::InStr(details, QStringLiteral("."));
    if (p < 4)
        return f;
    f.month = rt::Left(details, p - 1);
    const QString rest = rt::Mid(details, p + 2);
    const int k = rt::InStr(rest, QStringLiteral(" "));
    f.day = k > 1 ? rt::Left(rest, k - 1) : QString();
    f.year = rt::Mid(details, p + 2 + k, 4);
    f.age = rt::Right(details, 2);
    if (rt::Val(f.year) <= 0)
        return {};
    return f;
}

QString checkNewPresidentFields(const NewPresidentFields &f, int *field)
{
    auto fail = [field](int index, const QString &text) {
        if (field)
            *field = index;
        return text;
    };
    // Only an empty field is no name: one of blanks is saved, as an empty name.
    if (f.name.isEmpty())
        return fail(0, QStringLiteral("Name Must be Entered\rin Order to Save."));
    // The month, day, year and age are saved as typed; only what would break the line of the
    // file is refused: a double quotation mark ends a text early when the line is read back.
    static const char *const what[5] = {"The Name", "The Month", "The Day", "The Year", "The Age"};
    const QString typed[5] = {f.name, f.month, f.day, f.year, f.age};
    for (int i = 0; i < 5; ++i)
        if (!allOf(typed[i], printable) || typed[i].contains(QLatin1Char('"')))
            return fail(i, QString::fromLatin1(what[i])
                               + QStringLiteral(" may not hold double quotation marks\ror control characters."));
    return QString();
}

} // namespace arrange
