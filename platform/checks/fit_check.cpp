#include "platform/checks/fit_check.h"
#include "platform/checks/check_switch.h"
#include "platform/forms/qt_doors.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <cstdio>

namespace forms::fit {

namespace {

// Sees controls shown, resized and given another font, and the layout passes that follow a
// change of text; measures the controls concerned at the layout pass.
class Watcher : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    QList<QPointer<QWidget>> pending;
    bool posted = false;
};

using State = CheckSwitch<Watcher, Report>;

State &st()
{
    static State s;
    return s;
}

void startUp() { st().switchOnIfAsked("ZELM_FIT_CHECK"); }
Q_COREAPP_STARTUP_FUNCTION(startUp)

// The controls whose texts are measured.
bool measured(const QObject *o)
{
    return qobject_cast<const QLabel *>(o) || qobject_cast<const QAbstractButton *>(o)
           || qobject_cast<const QGroupBox *>(o) || qobject_cast<const QTableWidget *>(o);
}

const QRegularExpression &lineBreaks()
{
    static const QRegularExpression re(QStringLiteral("\r\n|\r|\n"));
    return re;
}

// The text as drawn where access keys are shown as underlines: "&&" is one '&', a single '&'
// marks the next letter.
QString withoutAccessKeys(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        out += text.at(i);
    }
    return out;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString windowOf(const QWidget *w)
{
    const QWidget *window = w->window();
    if (!window)
        return QStringLiteral("?");
    return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                          : window->objectName();
}

int widest(const QFontMetrics &fm, const QString &text)
{
    int most = 0;
    for (const QString &line : text.split(lineBreaks()))
        most = qMax(most, fm.horizontalAdvance(line));
    return most;
}

struct Found {
    QList<Report> &out;
    const QWidget *control;
    void add(const QString &text, const QString &what, int needed, int room)
    {
        out << Report{windowOf(control), nameOf(control), text, what, needed, room};
    }
};

// Where a label draws its text: the text as drawn, its font, the room it has and the rectangle
// its ink takes (blanks that pad a line draw nothing, so they are left out of it).
struct LabelLayout {
    QString raw;
    QString text;
    QFont font;
    QRect room;
    bool wraps = false;
    int whole = 0; // one line: the width of the whole line, blanks included
    int tall = 0;  // one line: the height of its ink; wrapped: the height of its lines
    QRect ink;
};

bool labelLayout(const QLabel *label, LabelLayout &l)
{
    // A percentage bar draws its percentage in bold, or else its caption on one line.
    const bool bar = label->inherits("controls::PercentBar");
    const bool percent = bar && label->property("showsPercent").toBool();
    l.raw = percent ? QString::number(label->property("fillPercent").toInt()) + QLatin1Char('%') : label->text();
    if (l.raw.isEmpty() || !label->pixmap().isNull() || label->property("zelmScalesText").toBool())
        return false;
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(l.raw));
    l.text = l.raw;
    if (rich) {
        QTextDocument doc;
        doc.setHtml(l.raw);
        l.text = doc.toPlainText();
    } else if (label->buddy()) {
        l.text = withoutAccessKeys(l.raw);
    }
    if (l.text.trimmed().isEmpty())
        return false;
    l.font = label->font();
    if (percent)
        l.font.setBold(true);
    const QFontMetrics fm(l.font);
    l.room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->indent() > 0)
        l.room.adjust(label->indent(), 0, 0, 0);
    // A caption that wraps but has no need to is one line, measured by its ink as any line.
    l.wraps = label->wordWrap() && !bar
              && (l.text.contains(lineBreaks()) || fm.horizontalAdvance(l.text) > l.room.width());
    const int align = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    if (l.wraps) {
        l.ink = fm.boundingRect(l.room, Qt::TextWordWrap | align, l.text);
        l.tall = l.ink.height();
        return true;
    }
    l.whole = widest(fm, l.text);
    const int lines = int(l.text.count(lineBreaks())) + 1;
    // The ink of a single line (a caption without descenders needs less than the font's full
    // height); the full line spacing between lines.
    l.tall = lines == 1 ? fm.tightBoundingRect(l.text).height()
                        : fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing();
    const int high = lines == 1 ? qMin(l.tall, fm.height()) : l.tall;
    const QRect line = QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(l.whole, high), l.room);
    l.ink = line;
    if (lines == 1) {
        // The line is placed by its advance; its ink is where the glyphs really draw: blanks that
        // pad it draw nothing, and a glyph's side bearings are empty.
        const QString trimmed = l.text.trimmed();
        const int before = fm.horizontalAdvance(l.text.left(int(l.text.indexOf(trimmed))));
        // Glyphs that reach past their advance (an italic's overhang, a pixel of smoothing) are
        // taken as ending at it.
        const QRect advance(line.left() + before, line.top(), fm.horizontalAdvance(trimmed), high);
        const QRect glyphs = fm.tightBoundingRect(trimmed).translated(advance.left(), 0);
        l.ink = QRect(qMax(advance.left(), glyphs.left()), line.top(), 0, high);
        l.ink.setRight(qMin(advance.right(), glyphs.right()));
    }
    return true;
}

// Whether a control covers what lies under it where it stands: it fills its background.
bool opaque(const QWidget *w)
{
    return w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Where a control that a caption must keep clear of stands, in its parent's coordinates; an empty
// rectangle for none. A control that shows a text or takes input is such a control. Frames,
// captionless panels, pictures, lines and plain containers are grounds that controls are laid
// on. A label that does not cover what lies under it is in the way only with its ink.
QRect obstacle(const QWidget *other, bool above)
{
    if (other->isWindow() || other->width() <= 0 || other->height() <= 0)
        return {};
    if (qobject_cast<const QGroupBox *>(other))
        return {};
    if (const auto *label = qobject_cast<const QLabel *>(other)) {
        LabelLayout l;
        if (!labelLayout(label, l))
            return {};
        if (above && opaque(label))
            return label->geometry();
        return l.ink.translated(label->pos());
    }
    const QMetaObject *kind = other->metaObject();
    if (kind == &QFrame::staticMetaObject || kind == &QWidget::staticMetaObject)
        return {};
    return other->geometry();
}

// A caption that runs into a control beside it, or into one laid on the caption's own panel: the
// rectangle its text is drawn in meets such a control.
void checkNeighbours(const QWidget *w, const QRect &textRect, const QString &text, Found &found)
{
    if (textRect.isEmpty())
        return;
    const QRect drawn = textRect.intersected(w->rect());
    auto look = [&](const QWidget *other, const QRect &place) {
        if (other == w || place.isEmpty() || !drawn.intersects(place))
            return;
        found.add(text, QStringLiteral("runs into ") + nameOf(other), drawn.intersected(place).width(), 0);
    };
    for (const QObject *o : w->children())
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isVisibleTo(w))
            look(static_cast<const QWidget *>(o), obstacle(static_cast<const QWidget *>(o), true));
    const QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow())
        return;
    // Siblings later in the parent's list are drawn over the caption; those before it are drawn
    // under it, and a control that fills its background covers them.
    bool above = false;
    for (const QObject *o : parent->children()) {
        if (o == w)
            above = true;
        else if (!above && opaque(w))
            continue;
        if (o->isWidgetType() && static_cast<const QWidget *>(o)->isVisibleTo(parent))
            look(static_cast<const QWidget *>(o), obstacle(static_cast<const QWidget *>(o), above).translated(-w->pos()));
    }
}

void checkLabel(const QLabel *label, QList<Report> &out)
{
    Found found{out, label};
    LabelLayout l;
    if (!labelLayout(label, l))
        return;
    if (!label->buddy() && withoutAccessKeys(l.raw).size() != l.raw.size() && l.text == l.raw
        && label->textFormat() != Qt::PlainText
        && !label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) {
        // Without a control to lead to, the '&' is drawn as it is: a caption meant for a key. A
        // label set to plain text shows a file's or a user's text as it stands ("D&C 112:10"),
        // whose '&' is the text's own.
        static const QRegularExpression key(QStringLiteral("&[A-Za-z]"));
        if (l.raw.contains(key))
            found.add(l.raw, QStringLiteral("literal &"), 0, 0);
    }
    const QFontMetrics fm(l.font);
    if (l.wraps) {
        // A word longer than the line is not broken: it runs out at both sides.
        for (const QString &word : l.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > l.room.width())
                found.add(word, QStringLiteral("width"), fm.horizontalAdvance(word), l.room.width());
        if (l.tall > l.room.height())
            found.add(l.text, QStringLiteral("height"), l.tall, l.room.height());
    } else {
        // Only the ink must lie within the room, wherever the alignment puts the whole line.
        const int over = qMax(0, l.room.left() - l.ink.left()) + qMax(0, l.ink.right() - l.room.right());
        if (over > 0)
            found.add(l.text, QStringLiteral("width"), l.room.width() + over, l.room.width());
        if (l.tall > l.room.height())
            found.add(l.text, QStringLiteral("height"), l.tall, l.room.height());
    }
    checkNeighbours(label, l.ink, l.text, found);
}

void checkButton(const QAbstractButton *button, QList<Report> &out)
{
    Found found{out, button};
    const QString text = withoutAccessKeys(button->text());
    if (text.isEmpty() || button->property("zelmScalesText").toBool())
        return;
    // A toolbar's buttons show their pictures; their texts are the tips.
    if (qobject_cast<const QToolButton *>(button) && qobject_cast<const QToolBar *>(button->parentWidget()))
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    const bool option = qobject_cast<const QRadioButton *>(button) != nullptr;
    const bool check = qobject_cast<const QCheckBox *>(button) != nullptr;
    if (option)
        element = QStyle::SE_RadioButtonContents;
    else if (check)
        element = QStyle::SE_CheckBoxContents;
    QRect room = button->style()->subElementRect(element, &opt, button);
    if (qobject_cast<const QPushButton *>(button)) {
        // A caption that touches the bevel reads as cut: it keeps clear of the bevel's two
        // pixels by one more on each side.
        room.setLeft(qMax(room.left(), 3));
        room.setRight(qMin(room.right(), button->width() - 4));
    } else if (element == QStyle::SE_PushButtonContents)
        room = button->rect(); // a button drawn by the program itself
    room = room.intersected(button->rect());
    int width = room.width();
    if (!button->icon().isNull())
        width -= button->iconSize().width() + 4;
    const QFontMetrics fm(button->font());
    const int needed = widest(fm, text);
    if (needed > width && button->property("zelmWrapsCaption").toBool() && button->icon().isNull()) {
        // A caption the button breaks between its words: each word within the width, the lines
        // within the height.
        for (const QString &word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > width)
                found.add(word, QStringLiteral("width"), fm.horizontalAdvance(word), width);
        const int tall = fm.boundingRect(QRect(0, 0, width, 100000), Qt::AlignCenter | Qt::TextWordWrap, text).height();
        if (tall > room.height())
            found.add(button->text(), QStringLiteral("height"), tall, room.height());
        return;
    }
    if (needed > width)
        found.add(button->text(), QStringLiteral("width"), needed, width);
    const int lines = int(text.count(lineBreaks())) + 1;
    const int tall = lines == 1 ? fm.tightBoundingRect(text).height()
                                : fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing();
    if (tall > room.height())
        found.add(button->text(), QStringLiteral("height"), tall, room.height());
    if (option || check) {
        const QRect textRect(room.left(), room.center().y() - fm.height() / 2, qMin(needed, width), fm.height());
        checkNeighbours(button, textRect, text, found);
    }
}

// ---- controls inside frames ----------------------------------------------------------------

// The smallest rectangle holding every pixel of a width x height picture where `marked` holds
// (an empty one when it holds nowhere).
template <typename Marked>
QRect markedPart(int width, int height, Marked marked)
{
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!marked(x, y))
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangle of the pixels of `image` that are drawn on (an empty one when none is).
QRect drawnPart(const QImage &image)
{
    return markedPart(image.width(), image.height(), [&](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) != 0;
    });
}

QImage clearImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Everything that decides how a control is drawn, for the drawings kept below: the same frames and
// options come back at every open of a window.
struct Look {
    const QStyle *style;
    const QMetaObject *kind;
    QSize size;
    QFont font;
    QString text;
    qint64 icon = 0;
    QSize iconSize;
    int modes = 0; // right to left 1; a frame flat 2, checkable 4
    bool operator==(const Look &) const = default;
};

size_t qHash(const Look &l, size_t seed = 0)
{
    return qHashMulti(seed, l.style, l.kind, l.size.width(), l.size.height(), l.font, l.text, l.icon, l.modes);
}

int modesOf(const QWidget *w)
{
    const auto *box = qobject_cast<const QGroupBox *>(w);
    return (w->layoutDirection() == Qt::RightToLeft ? 1 : 0) + (box && box->isFlat() ? 2 : 0)
           + (box && box->isCheckable() ? 4 : 0);
}

// The inside of a frame's border, in the frame's coordinates: where the frame's drawing stops
// differing from what it draws within. The frame is drawn as its style draws it (without its
// title), and read from its middle outwards along its middle row and column.
QRect frameInside(const QGroupBox *box)
{
    static QHash<Look, QRect> kept;
    const Look look{box->style(), box->metaObject(), box->size(), box->font(), box->title(), 0, QSize(), modesOf(box)};
    const auto found = kept.constFind(look);
    if (found != kept.cend())
        return *found;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    opt.subControls = QStyle::SC_GroupBoxFrame;
    QImage image = clearImage(box->size());
    {
        QPainter p(&image);
        box->style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, box);
    }
    const QPoint middle = image.rect().center();
    const QRgb inside = image.pixel(middle);
    auto edge = [&](QPoint at, const QPoint &step) {
        while (image.rect().contains(at + step) && image.pixel(at + step) == inside)
            at += step;
        return at;
    };
    const QRect room(QPoint(edge(middle, {-1, 0}).x(), edge(middle, {0, -1}).y()),
                     QPoint(edge(middle, {1, 0}).x(), edge(middle, {0, 1}).y()));
    return *kept.insert(look, room);
}

// What an option or check button draws, in its own coordinates: its mark (the circle or box) and
// its caption's ink, as its style paints them within the button.
struct ButtonInk {
    QRect mark;
    QRect caption;
    QRect whole() const { return mark | caption; }
};

ButtonInk buttonInk(const QAbstractButton *button)
{
    static QHash<Look, ButtonInk> kept;
    const Look look{button->style(), button->metaObject(), button->size(), button->font(), button->text(),
                    button->icon().cacheKey(), button->iconSize(), modesOf(button)};
    const auto found = kept.constFind(look);
    if (found != kept.cend())
        return *found;
    const bool option = qobject_cast<const QRadioButton *>(button) != nullptr;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.state &= ~QStyle::State_HasFocus;
    opt.state |= QStyle::State_Off | QStyle::State_Enabled;
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    const QStyle *style = button->style();
    ButtonInk ink;
    {
        QStyleOptionButton mark = opt;
        mark.rect = style->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, button);
        QImage image = clearImage(button->size());
        QPainter p(&image);
        style->drawPrimitive(option ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &mark, &p, button);
        p.end();
        ink.mark = drawnPart(image);
    }
    if (!opt.text.isEmpty() || !opt.icon.isNull()) {
        QStyleOptionButton caption = opt;
        caption.rect = style->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, button);
        QImage image = clearImage(button->size());
        QPainter p(&image);
        p.setFont(button->font());
        style->drawControl(option ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel, &caption, &p, button);
        p.end();
        ink.caption = drawnPart(image);
    }
    return *kept.insert(look, ink);
}

// The pixels where two drawings of one size differ: the part the one draws that the other leaves.
QRect differingPart(const QImage &a, const QImage &b)
{
    return markedPart(a.width(), a.height(), [&](int x, int y) {
        return reinterpret_cast<const QRgb *>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb *>(b.constScanLine(y))[x];
    });
}

// A tool button that opens its menu at once draws the menu's arrow within itself, in a corner its
// caption is not laid out to keep clear of. A caption that reaches the arrow, or ends just beside or
// above it, reads as if the arrow marked its last letter: the caption keeps clear of the arrow by
// the arrow's width across, or by its height above. Both are found as the style draws them: the
// arrow where the button drawn with its menu differs from the button drawn without it, the caption
// where the button drawn with its text differs from it drawn without.
void checkOwnArrow(const QToolButton *button, QList<Report> &out)
{
    if (!button->menu() || button->popupMode() == QToolButton::MenuButtonPopup || button->text().isEmpty())
        return;
    const QStyle *style = button->style();
    QStyleOptionToolButton opt;
    opt.initFrom(button);
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
    opt.state |= QStyle::State_Raised;
    if (button->autoRaise())
        opt.state |= QStyle::State_AutoRaise;
    opt.subControls = QStyle::SC_ToolButton;
    opt.activeSubControls = QStyle::SC_None;
    opt.toolButtonStyle = button->toolButtonStyle() == Qt::ToolButtonFollowStyle
                              ? Qt::ToolButtonStyle(style->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button))
                              : button->toolButtonStyle();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    opt.arrowType = button->arrowType();
    opt.font = button->font();
    auto drawn = [&](bool withMenu, bool withText) {
        QStyleOptionToolButton o = opt;
        o.features = withMenu ? QStyleOptionToolButton::HasMenu : QStyleOptionToolButton::None;
        if (o.arrowType != Qt::NoArrow)
            o.features |= QStyleOptionToolButton::Arrow;
        o.text = withText ? button->text() : QString();
        QImage image = clearImage(button->size());
        QPainter p(&image);
        p.setFont(button->font());
        style->drawComplexControl(QStyle::CC_ToolButton, &o, &p, button);
        return image;
    };
    const QImage bare = drawn(false, false);
    const QRect arrow = differingPart(drawn(true, false), bare);
    const QRect caption = differingPart(drawn(false, true), bare);
    // Clear of it by the arrow's width across, or by its height above or below.
    const QRect near = arrow.adjusted(-arrow.width(), -arrow.height(), arrow.width(), arrow.height());
    if (arrow.isEmpty() || !near.intersects(caption))
        return;
    const int clear = qMax(0, qMax(arrow.left() - caption.right() - 1, caption.left() - arrow.right() - 1));
    Found{out, button}.add(button->text(), QStringLiteral("too near its own arrow"), arrow.width(), clear);
}

bool markedButton(const QWidget *w)
{
    return qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w);
}

// What a control inside a frame draws, in the frame's coordinates: an option or check button its
// mark and caption, a plain label its caption's ink, any other control (a panel with its bevel or
// ground, a picture) the whole of itself. What falls outside the control or the frame is not drawn.
QRect seenInFrame(const QRect &part, const QWidget *w, const QGroupBox *box)
{
    return part.intersected(w->rect()).translated(w->pos()).intersected(box->rect());
}

QRect drawnInFrame(const QWidget *w, const QGroupBox *box)
{
    QRect drawn = w->rect();
    const auto *label = qobject_cast<const QLabel *>(w);
    if (markedButton(w)) {
        drawn = buttonInk(static_cast<const QAbstractButton *>(w)).whole();
    } else if (label && !opaque(label) && label->frameShape() == QFrame::NoFrame && label->pixmap().isNull()) {
        LabelLayout l;
        drawn = labelLayout(label, l) ? l.ink : QRect();
    }
    return seenInFrame(drawn, w, box);
}

// Where a control stands against the frame that holds it: what it draws lies within the inside
// of the frame's border and touches none of the border's pixels; and an option or check button keeps clear
// of its neighbours in the frame: it touches none, and where another's mark stands beside its
// caption on the same line, the caption stands at least half as far again from that mark as from
// its own, so that a reader can tell which mark each caption belongs to (a caption about as near
// the next mark as its own reads with either). A pair is reported under the first of the two in
// the frame.
void checkInFrame(const QWidget *w, QList<Report> &out)
{
    const auto *box = qobject_cast<const QGroupBox *>(w->parentWidget());
    if (!box || w->isWindow() || !w->isVisibleTo(box) || w->width() <= 0 || w->height() <= 0)
        return;
    const QRect drawn = drawnInFrame(w, box);
    if (drawn.isEmpty())
        return;
    QString text;
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    // Ink next to a pixel of the border touches it: one pixel of the inside keeps between them.
    const QRect inside = frameInside(box).adjusted(1, 1, -1, -1);
    const int over = qMax(0, inside.left() - drawn.left()) + qMax(0, drawn.right() - inside.right())
                     + qMax(0, inside.top() - drawn.top()) + qMax(0, drawn.bottom() - inside.bottom());
    if (over > 0)
        Found{out, w}.add(text, QStringLiteral("crosses the border of ") + nameOf(box), over, 0);
    if (!markedButton(w))
        return;
    const auto *button = static_cast<const QAbstractButton *>(w);
    const QObjectList &held = box->children();
    const qsizetype mine = held.indexOf(const_cast<QWidget *>(w));
    for (qsizetype i = 0; i < held.size(); ++i) {
        const auto *other = qobject_cast<const QAbstractButton *>(held.at(i));
        if (i == mine || !other || !markedButton(other) || !other->isVisibleTo(box) || other->width() <= 0
            || other->height() <= 0)
            continue;
        // The first of the two in the frame is the one told.
        const QAbstractButton *first = i < mine ? other : button;
        const QAbstractButton *second = i < mine ? button : other;
        const ButtonInk a = buttonInk(first), b = buttonInk(second);
        const QRect aWhole = drawnInFrame(first, box);
        const QRect bWhole = drawnInFrame(second, box);
        if (aWhole.isEmpty() || bWhole.isEmpty())
            continue;
        Found found{out, first};
        if (aWhole.adjusted(-1, -1, 1, 1).intersects(bWhole)) {
            found.add(first->text(), QStringLiteral("touches ") + nameOf(second), 1, 0);
            continue;
        }
        // A caption and the mark beside it on its line, whichever of the two comes first.
        auto beside = [&](const QAbstractButton *p, const ButtonInk &pi, const QAbstractButton *q, const ButtonInk &qi) {
            const QRect caption = seenInFrame(pi.caption, p, box), ownMark = seenInFrame(pi.mark, p, box);
            const QRect nextMark = seenInFrame(qi.mark, q, box);
            if (caption.isEmpty() || ownMark.isEmpty() || nextMark.isEmpty() || caption.bottom() < nextMark.top()
                || nextMark.bottom() < caption.top() || ownMark.left() > caption.left() || nextMark.left() <= caption.right())
                return;
            const int own = caption.left() - ownMark.right() - 1;
            const int clear = nextMark.left() - caption.right() - 1;
            // Half as far again: the least clear space, rounded up.
            const int least = (3 * own + 1) / 2;
            if (clear < least)
                Found{out, p}.add(p->text(), QStringLiteral("too near ") + nameOf(q), least, clear);
        };
        beside(first, a, second, b);
        beside(second, b, first, a);
    }
}

void checkGroupBox(const QGroupBox *box, QList<Report> &out)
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
    const int room = qMin(label.width(), box->width() - qMax(0, label.left()));
    if (needed > room)
        Found{out, box}.add(box->title(), QStringLiteral("width"), needed, room);
}

// The controls a frame holds, against its border and each other.
void checkFrameHolds(const QGroupBox *box, QList<Report> &out)
{
    for (const QObject *o : box->children())
        if (o->isWidgetType())
            checkInFrame(static_cast<const QWidget *>(o), out);
}

// A grid's title rows: each title within its column's width, as the view elides it otherwise.
void checkGrid(const QTableWidget *grid, QList<Report> &out)
{
    const int fixed = grid->property("fixedRows").toInt();
    for (int r = 0; r < fixed && r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            const int needed = cellWidthNeeded(grid, r, c);
            const int room = grid->columnWidth(c);
            if (needed > room)
                Found{out, grid}.add(grid->item(r, c)->text(), QStringLiteral("elided"), needed, room);
        }
    }
}

void report(const Report &r)
{
    const QString line = r.line();
    if (st().reported.contains(line))
        return;
    st().reported.insert(line);
    if (st().reporter) {
        st().reporter(r);
        return;
    }
    std::fprintf(stderr, "text does not fit: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void post()
{
    if (!st().watcher || st().watcher->posted)
        return;
    st().watcher->posted = true;
    QCoreApplication::postEvent(st().watcher, new QEvent(QEvent::LayoutRequest));
}

bool Watcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
        if (watched->isWidgetType() && measured(watched))
            changed(static_cast<QWidget *>(watched));
        break;
    case QEvent::LayoutRequest:
        // A control's text changed (Qt asks its parent to lay it out again): the parent's
        // controls are measured once their layout is done.
        if (watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (!w->isVisible())
                break;
            if (w->layout())
                w->layout()->activate();
            for (QObject *child : w->children())
                if (child->isWidgetType() && measured(child))
                    pending.append(static_cast<QWidget *>(child));
            checkPending();
        }
        break;
    default:
        break;
    }
    return false;
}

bool Watcher::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest) {
        posted = false;
        checkPending();
        return true;
    }
    return QObject::event(event);
}

} // namespace

QString Report::line() const
{
    // One line however many the text has: its line breaks are written as "\n".
    QString shown = text;
    shown.replace(lineBreaks(), QStringLiteral("\\n"));
    if (what == QLatin1String("literal &"))
        return QStringLiteral("%1.%2 \"%3\": its '&' is drawn as it is").arg(window, control, shown);
    if (what.startsWith(QLatin1String("runs into")) || what.startsWith(QLatin1String("crosses"))
        || what.startsWith(QLatin1String("touches")))
        return QStringLiteral("%1.%2 \"%3\": %4 by %5 px").arg(window, control, shown, what).arg(needed);
    return QStringLiteral("%1.%2 \"%3\": %4 needs %5 px, has %6 (%7 px short)")
        .arg(window, control, shown, what)
        .arg(needed)
        .arg(room)
        .arg(needed - room);
}

bool on() { return st().on; }

bool strict() { return qgetenv("ZELM_FIT_CHECK") != "list"; }

void switchOn() { st().switchOn(); }

void setReporter(std::function<void(const Report &)> reporter) { st().reporter = std::move(reporter); }

void forgetReported() { st().reported.clear(); }

void changed(QWidget *control)
{
    if (!st().on || !control)
        return;
    st().watcher->pending.append(control);
    post();
}

void checkPending()
{
    if (!st().watcher)
        return;
    const QList<QPointer<QWidget>> now = std::exchange(st().watcher->pending, {});
    QSet<const QWidget *> done;
    for (const QPointer<QWidget> &w : now) {
        if (!w || done.contains(w.data()))
            continue;
        done.insert(w.data());
        for (const Report &r : measure(w))
            report(r);
    }
}

QList<Report> measure(const QWidget *w)
{
    QList<Report> out;
    if (!w || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
        return out;
    // The month calendar's own buttons are Qt's, sized to their captions by the calendar's
    // navigation bar, which can lag a layout pass behind a change of month: they are measured
    // against their own arrows only, once the bar is laid out.
    if (isCalendarPart(w)) {
        if (QLayout *bar = w->parentWidget() ? w->parentWidget()->layout() : nullptr)
            bar->activate();
        const auto *button = qobject_cast<const QToolButton *>(w);
        if (button && (w->isWindow() || !w->visibleRegion().isEmpty()))
            checkOwnArrow(button, out);
        return out;
    }
    // A control outside its parent's area (a button kept above a window's surface to hold the
    // keys) or wholly covered by controls that fill their backgrounds is never seen.
    if (!w->isWindow() && w->visibleRegion().isEmpty())
        return out;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        checkLabel(label, out);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        checkButton(button, out);
    else if (const auto *box = qobject_cast<const QGroupBox *>(w))
        checkGroupBox(box, out);
    else if (const auto *grid = qobject_cast<const QTableWidget *>(w))
        checkGrid(grid, out);
    // A toolbar's buttons show their pictures; their texts are tips, drawn nowhere near an arrow.
    const auto *tool = qobject_cast<const QToolButton *>(w);
    if (tool && !qobject_cast<const QToolBar *>(w->parentWidget()))
        checkOwnArrow(tool, out);
    checkInFrame(w, out);
    if (const auto *box = qobject_cast<const QGroupBox *>(w))
        checkFrameHolds(box, out);
    return out;
}

QString describe(const QList<Report> &reports)
{
    QStringList lines;
    for (const Report &r : reports)
        lines << r.line();
    return lines.join(QLatin1Char('\n'));
}

int cellWidthNeeded(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid ? grid->item(row, column) : nullptr;
    if (!item || item->text().isEmpty())
        return 0;
    // As the view draws it: the item's own font over the grid's.
    const QFont font = item->data(Qt::FontRole).isValid() ? item->font().resolve(grid->font()) : grid->font();
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // The text's fractional width, the cell's margins and the grid line the cell gives up.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(item->text()))) + 2 * margin + (grid->showGrid() ? 1 : 0);
}

QList<Report> measureAll(const QWidget *root)
{
    QList<Report> out;
    if (!root)
        return out;
    // A fault between two controls is found from either of them: it is listed once.
    QSet<QString> listed;
    auto add = [&](const QList<Report> &found) {
        for (const Report &r : found)
            if (!listed.contains(r.line())) {
                listed.insert(r.line());
                out << r;
            }
    };
    add(measure(root));
    for (const QWidget *w : root->findChildren<QWidget *>())
        add(measure(w));
    return out;
}

} // namespace forms::fit
