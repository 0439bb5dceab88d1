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
bool asciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool asciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool printable(QChar c) { return c.unicode() >= 32 && c.unicode() != 127 && !(c.unicode() >= 0x80 && c.unicode() < 0xA0); }

} // namespace

QString NewPresidentDetails(const NewPresidentFields &f)
{
    const QString text = f.month + QStringLiteral(". ") + rt::LTrim(f.day) + QLatin1Char(' ') + rt::LTrim(f.year)
                         + QStringLiteral("   AGE - ") + rt::LTrim(f.age);
    return rt::UCase(rt::LTrim(text));
}

QString NewPresidentSavedName(const QString &typed) { return rt::UCase(rt::LTrim(typed)); }

QByteArray NewPresidentRecordBytes(const QString &name, const QString &details)
{
    files::ListWriter writer(QString{});
    writer.writeFields({name, details});
    return writer.bytes();
}

NewPresidentFields SplitNewPresidentDetails(const QString &details)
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

QString CheckNewPresidentFields(const NewPresidentFields &f, int *field)
{
    auto fail = [field](int index, const char *text) {
        if (field)
            *field = index;
        return QString::fromLatin1(text);
    };
    const QString name = rt::Trim(f.name);
    if (name.isEmpty())
        return fail(0, "Name Must be Entered\rin Order to Save.");
    if (!allOf(f.name, printable) || f.name.contains(QLatin1Char('"')))
        return fail(0, "The Name may not hold double quotation marks\ror control characters.");
    if (rt::Trim(f.month).size() != 3 || !allOf(rt::Trim(f.month), asciiLetter))
        return fail(1, "Month Sustained must be 3 letters\r(for example JAN).");
    const QString day = rt::Trim(f.day);
    if (day.isEmpty() || day.size() > 2 || !allOf(day, asciiDigit) || day.toInt() < 1 || day.toInt() > 31)
        return fail(2, "Day Sustained must be a number\rfrom 1 to 31.");
    const QString year = rt::Trim(f.year);
    if (year.size() != 4 || !allOf(year, asciiDigit) || year.toInt() < 1000)
        return fail(3, "Year Sustained must be 4 numbers\r(for example 2008).");
    const QString age = rt::Trim(f.age);
    if (age.size() != 2 || !allOf(age, asciiDigit))
        return fail(4, "Age When Sustained must be 2 numbers.");
    return QString();
}

} // namespace arrange
