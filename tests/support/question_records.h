// Question files as the tests write them: a record is a quoted question and its quoted answers,
// and the sections of a file are parted by an END record.
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

namespace records {

inline QByteArray rec(const QByteArray &question, const QByteArray &answers)
{
    return "\"" + question + "\",\"" + answers + "\"\r\n";
}

// Sections of counts[s - 1] records each, record n of section s (both from 1) made by `record`,
// an END record between one section and the next.
inline QByteArray sectioned(const QList<int> &counts, const std::function<QByteArray(int s, int n)> &record)
{
    QByteArray out;
    for (int s = 1; s <= counts.size(); ++s) {
        for (int n = 1; n <= counts[s - 1]; ++n)
            out += record(s, n);
        if (s < counts.size())
            out += rec("END", "");
    }
    return out;
}

// "<s>.<n>", a question's place, as tags in questions and answers show it.
inline QByteArray tag(int s, int n)
{
    return QByteArray::number(s) + "." + QByteArray::number(n);
}

// The random number that draws slot p of n.
inline float slotR(int p, int n)
{
    return (float(p) - 0.5f) / float(n);
}

} // namespace records
