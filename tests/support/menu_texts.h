// What a menu bar or a menu shows, item by item in its order: each item's caption, "-" for a
// separator.
#pragma once

#include <QAction>
#include <QStringList>
#include <QWidget>

inline QStringList menuTexts(const QWidget *list)
{
    QStringList texts;
    for (const QAction *a : list->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}
