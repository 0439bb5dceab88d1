#include "frame/popup_exclusions.h"

#include <QHash>

namespace frame {

const QStringList &popupExclusions(const QString &windowName)
{
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("Form5"), {QStringLiteral("Text1"), QStringLiteral("Label3"), QStringLiteral("Image1")}},
        {QStringLiteral("Form64"), {QStringLiteral("Text1"), QStringLiteral("Label3"), QStringLiteral("Image4")}},
        {QStringLiteral("Form6"), {QStringLiteral("Label2"), QStringLiteral("Label1")}},
        {QStringLiteral("Form7"), {QStringLiteral("Label3")}},
        {QStringLiteral("Form8a"), {QStringLiteral("HScroll1"), QStringLiteral("Label5")}},
        {QStringLiteral("Form9a"), {QStringLiteral("Command2"), QStringLiteral("Label3")}},
        {QStringLiteral("Form10"), {QStringLiteral("SSPanel80"), QStringLiteral("Text1"), QStringLiteral("Label2")}},
        {QStringLiteral("Form25"), {QStringLiteral("Label2")}},
        {QStringLiteral("TicTacFrm"), {QStringLiteral("SSPanel5")}},
        {QStringLiteral("Hangman"),
         {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("SSPanel17"), QStringLiteral("SSPanel18"),
          QStringLiteral("Text1")}},
        {QStringLiteral("Form3"), {QStringLiteral("Label1")}},
        {QStringLiteral("DateF"), {QStringLiteral("Combo1"), QStringLiteral("Combo2"), QStringLiteral("Combo3")}},
    };
    static const QStringList none;
    const auto it = table.constFind(windowName);
    return it == table.constEnd() ? none : *it;
}

} // namespace frame
