/*
 * Walks a widget and every widget under it, measures each visible label's, button's and group
 * box's text with that widget's own font, and compares the result with the room the widget or its
 * style gives. Each text that is too wide or too tall becomes a `Misfit` record. A label whose `&`
 * would be drawn as it is also becomes one. The checkers only append to the caller's list, so one
 * pass of `misfits` collects every finding. `describe` then turns the list into lines for a
 * failure message.
 */
#include "tests/support/text_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace fit {

namespace {

// The text as drawn where access keys are shown as underlines: "&&" is one '&', a single '&'
// marks the next letter.
QString withoutAccessKeys(const QString &text)
{
    // Drops each `&` that has a character after it and keeps that next character, so "&File" gives
    // "File" and "a&&b" gives "a&b". A lone `&` at the very end stays, because `i + 1 < size`
    // fails there.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

bool hasAccessKey(const QString &text)
{
    // Any `&` with a character after it shortens the text, so an escaped "&&" also counts as an
    // access key here.
    return withoutAccessKeys(text).size() != text.size();
}

QString nameOf(const QWidget *w)
{
    // Unnamed widgets fall back to their class name, so the report still says what kind of control
    // it is.
    const QString own = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    const QWidget *window = w->window();
    // "?" stands for a window without an object name, so the result always has the form
    // window.control.
    const QString where = window && !window->objectName().isEmpty() ? window->objectName() : QStringLiteral("?");
    return where + QLatin1Char('.') + own;
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int most = 0;
    // `\r\n` is tried before `\r` and `\n`, so a CRLF pair counts as one break and not as an empty
    // line between two.
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        most = qMax(most, fm.horizontalAdvance(line));
    return most;
}

void checkLabel(const QLabel *label, QList<Misfit> &out)
{
    const QString raw = label->text();
    // Empty labels and labels showing a picture have no text to measure.
    if (raw.isEmpty() || !label->pixmap().isNull())
        return;
    // With `AutoText`, Qt's own guess from the text decides whether it is drawn as HTML, so the
    // measurement follows that same guess.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(raw));
    QString text = raw;
    if (rich) {
        QTextDocument doc;
        doc.setHtml(raw);
        // HTML is reduced to its plain text, so tags and entities do not count toward the width.
        text = doc.toPlainText();
    } else if (label->buddy()) {
        // With a buddy, the `&` marks a key and is drawn as an underline, so it takes no width.
        text = withoutAccessKeys(raw);
    } else if (hasAccessKey(raw) && !label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) {
        // Without a control to lead to, the '&' is drawn as it is: a caption meant for a key.
        if (raw.contains(QRegularExpression(QStringLiteral("&[A-Za-z]"))))
            out << Misfit{nameOf(label), raw, 0, 0, QStringLiteral("literal &")};
    }
    const QFontMetrics fm(label->font());
    // The usable area is the contents rectangle shrunk by the label's margin on all four sides.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // A negative indent is treated as none, so it never widens the room.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int width = room.width() - indent;
    if (label->wordWrap()) {
        // Every word on a line of its own at worst; the wrapped lines within the height.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > width)
                out << Misfit{nameOf(label), word, fm.horizontalAdvance(word), width, QStringLiteral("width")};
        // The 100000-pixel height leaves the height free, so `boundingRect` reports how tall the
        // text becomes when wrapped at `width`.
        const QRect needed = fm.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | int(label->alignment()), text);
        if (needed.height() > room.height())
            out << Misfit{nameOf(label), text, needed.height(), room.height(), QStringLiteral("height")};
        // Wrapped labels are finished here, so the single-line width and height checks below are
        // not applied to them.
        return;
    }
    const int needed = widest(fm, text);
    if (needed > width)
        out << Misfit{nameOf(label), text, needed, width, QStringLiteral("width")};
    // Counts the line ends. "a\r\nb" gives 1 + 1 = 2 lines, because the alternation matches CRLF
    // as one end.
    const int lines = int(text.count(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) + 1;
    // The ink of a single line (a caption without descenders needs less than the font's full
    // height); the full line spacing between lines.
    const int tall = lines == 1 ? fm.tightBoundingRect(text).height()
                                : fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing();
    if (tall > room.height())
        out << Misfit{nameOf(label), text, tall, room.height(), QStringLiteral("height")};
}

void checkButton(const QAbstractButton *button, QList<Misfit> &out)
{
    // The width is measured on the text as drawn, but the report shows the raw caption with its
    // `&`.
    const QString text = withoutAccessKeys(button->text());
    if (text.isEmpty())
        return;
    // A toolbar's buttons show their pictures; their texts are the tips.
    if (qobject_cast<const QToolButton *>(button) && qobject_cast<const QToolBar *>(button->parentWidget()))
        return;
    // The option carries the caption, icon and icon size, so the style can work out the contents
    // rectangle it would really give this button.
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    // Any button that is not a radio or check button asks for the push button's contents area.
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    QRect room = button->style()->subElementRect(element, &opt, button);
    // Buttons of other classes, such as a tool button outside a toolbar, are measured against
    // their whole rectangle.
    if (!qobject_cast<const QPushButton *>(button) && element == QStyle::SE_PushButtonContents)
        room = button->rect(); // a button drawn by the program itself
    int width = room.width();
    if (!button->icon().isNull())
        width -= button->iconSize().width() + 4;
    const QFontMetrics fm(button->font());
    const int needed = widest(fm, text);
    if (needed > width)
        out << Misfit{nameOf(button), button->text(), needed, width, QStringLiteral("width")};
    // The height check uses the font's full ascent plus descent, not the ink of this particular
    // caption.
    if (fm.ascent() + fm.descent() > room.height())
        out << Misfit{nameOf(button), button->text(), fm.ascent() + fm.descent(), room.height(), QStringLiteral("height")};
}

void checkGroupBox(const QGroupBox *box, QList<Misfit> &out)
{
    const QString text = withoutAccessKeys(box->title());
    if (text.isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const QFontMetrics fm(box->font());
    const int needed = fm.horizontalAdvance(text);
    // The room is the narrower of the label rectangle and the span from the label's left edge to
    // the box's right edge. A negative left counts as 0.
    const int room = qMin(label.width(), box->width() - qMax(0, label.left()));
    if (needed > room)
        out << Misfit{nameOf(box), box->title(), needed, room, QStringLiteral("width")};
}

} // namespace

QList<Misfit> misfits(const QWidget *root)
{
    QList<Misfit> out;
    // The root comes first, followed by all of its descendants, since `findChildren` searches
    // recursively.
    QList<const QWidget *> all{root};
    for (const QWidget *w : root->findChildren<QWidget *>())
        all << w;
    for (const QWidget *w : all) {
        // Visibility is judged against the window, so a layout can be checked before the window is
        // shown. Widgets with no area are skipped.
        if (!w->isVisibleTo(root->window()) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(label, out);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(button, out);
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            checkGroupBox(box, out);
    }
    return out;
}

QString describe(const QList<Misfit> &list)
{
    QStringList lines;
    for (const Misfit &m : list)
        lines << QStringLiteral("%1 \"%2\": %3 needs %4 px, has %5").arg(m.control, m.text, m.what).arg(m.needed).arg(m.room);
    return lines.join(QLatin1Char('\n'));
}

} // namespace fit
