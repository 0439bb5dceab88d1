#include "frame/popup_exclusions.h"

#include "platform/forms/form.h"

#include <QWidget>

namespace frame {

namespace {

PopupExclusion alone(const char *control) { return {QString::fromLatin1(control), false}; }

} // namespace

const QHash<QString, QList<PopupExclusion>> &popupExclusionTable()
{
    static const QHash<QString, QList<PopupExclusion>> table = {
        {QStringLiteral("Form5"), {alone("Label3"), alone("Image1")}},
        {QStringLiteral("Form6"), {alone("Label2"), alone("Label1")}},
        {QStringLiteral("Form7"), {alone("Label3")}},
        {QStringLiteral("Form8a"), {alone("HScroll1")}},
        {QStringLiteral("Form9a"), {alone("Command2"), alone("Label3")}},
        // The print preview, with every control on it.
        {QStringLiteral("Form10"), {{QStringLiteral("SSPanel80"), true}, alone("Text1"), alone("Label2")}},
        {QStringLiteral("Form25"), {alone("Label2")}},
        // The activity panel's own face only: the squares, panels and buttons on it carry the menu.
        {QStringLiteral("TicTacFrm"), {alone("SSPanel5")}},
        {QStringLiteral("Hangman"),
         {alone("Command1"), alone("Command2"), alone("SSPanel17"), alone("SSPanel18"), alone("Text1")}},
        {QStringLiteral("Form3"), {alone("Label1")}},
        {QStringLiteral("DateF"), {alone("Combo1"), alone("Combo2"), alone("Combo3")}},
    };
    return table;
}

const QList<PopupExclusion> &popupExclusions(const QString &windowName)
{
    static const QList<PopupExclusion> none;
    const auto &table = popupExclusionTable();
    const auto it = table.constFind(windowName);
    return it == table.constEnd() ? none : *it;
}

bool leftOutOfPopup(const QWidget *window, const QWidget *under)
{
    const QList<PopupExclusion> &excluded = popupExclusions(window->objectName());
    bool nearest = true;
    for (const QWidget *w = under; w && w != window; w = w->parentWidget()) {
        if (!forms::isNamedControl(w))
            continue;
        for (const PopupExclusion &e : excluded)
            if (e.control == w->objectName() && (nearest || e.withInside))
                return true;
        nearest = false;
    }
    return false;
}

} // namespace frame
