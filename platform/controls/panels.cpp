// The 3-D controls, drawn with plain Qt painting.
#include "platform/controls/panels.h"

#include "platform/checks/fit_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace controls {

namespace {
// The fill of the percentage bars and gauges unless a window gives its own.
const QColor DefaultFill(96, 156, 236);
const QColor DialColor(236, 176, 40);

QString shownText(const QString &caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
} // namespace

namespace {

// What a control is to its colours: a text box takes a back colour as the ground of its text, a
// button as its face too, anything else as its surface.
enum class Kind { Plain, Clickable, TextBox };

Kind kindOf(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return Kind::TextBox;
    return qobject_cast<const QAbstractButton *>(widget) ? Kind::Clickable : Kind::Plain;
}

// What the kit keeps on a widget: its place and its design size in twips, the colour numbers it
// was given and whether it keeps its live look. They are kept beside the widget, not as named
// properties on it: a named property is looked for through every property of every class the
// widget comes from, at each setting and each reading, and every load places and colours its
// controls by the score. A widget's entry goes when the widget does.
struct Kept {
    std::optional<QRectF> place;
    std::optional<QSizeF> design;
    std::optional<rt::ColorNum> back;
    std::optional<rt::ColorNum> fore;
    bool liveLook = false;
};

QHash<const QObject *, Kept> &keptTable()
{
    // Made once and never destroyed, so that a widget destroyed at exit still finds it.
    static auto *table = new QHash<const QObject *, Kept>;
    return *table;
}

// The widgets given a caption colour of the program's own: the shown colour of each follows what
// is painted under it (rt::captionColorOn).
QSet<const QObject *> &coloredCaptions()
{
    static auto *set = new QSet<const QObject *>;
    return *set;
}

const Kept *findKept(const QObject *object)
{
    const QHash<const QObject *, Kept> &table = keptTable();
    const auto it = table.constFind(object);
    return it == table.cend() ? nullptr : &it.value();
}

Kept &keptFor(QObject *object)
{
    QHash<const QObject *, Kept> &table = keptTable();
    auto it = table.find(object);
    if (it == table.end()) {
        it = table.insert(object, Kept{});
        QObject::connect(object, &QObject::destroyed, [](QObject *gone) {
            keptTable().remove(gone);
            coloredCaptions().remove(gone);
        });
    }
    return it.value();
}

// A widget keeps its live look when keepLiveLook gave it that.
bool keepsLiveLook(const QWidget *widget)
{
    const Kept *kept = findKept(widget);
    return kept && kept->liveLook;
}

constexpr QPalette::ColorGroup AllGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
constexpr QPalette::ColorRole ForeRoles[] = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};

// Whether the palette holds the colour in the role as its own (given to the widget, not inherited
// from its container), in the groups a change gives it.
bool holds(const QPalette &pal, QPalette::ColorRole role, const QColor &color, bool disabledToo)
{
    for (QPalette::ColorGroup group : AllGroups) {
        if (group == QPalette::Disabled && !disabledToo)
            continue;
        if (!pal.isBrushSet(group, role))
            return false;
        const QBrush &brush = pal.brush(group, role);
        if (brush.style() != Qt::SolidPattern || brush.color() != color)
            return false;
    }
    return true;
}

// A back colour into a palette. A text box's back colour is the ground its text is typed on; its
// frame stays the window's. A palette role set on a container passes to everything inside it:
// only a button's own face is its back colour.
void putBack(QPalette &pal, Kind kind, const QColor &color)
{
    if (kind == Kind::TextBox) {
        pal.setColor(QPalette::Base, color);
        return;
    }
    pal.setColor(QPalette::Window, color);
    if (kind == Kind::Clickable)
        pal.setColor(QPalette::Button, color);
}

bool holdsBack(const QPalette &pal, Kind kind, const QColor &color)
{
    if (kind == Kind::TextBox)
        return holds(pal, QPalette::Base, color, true);
    return holds(pal, QPalette::Window, color, true) && (kind != Kind::Clickable || holds(pal, QPalette::Button, color, true));
}

// A fore colour into a palette: the disabled look keeps its grey unless the widget keeps its
// live look.
void putFore(QPalette &pal, bool live, const QColor &color)
{
    for (QPalette::ColorGroup group : AllGroups) {
        if (group == QPalette::Disabled && !live)
            continue;
        for (QPalette::ColorRole role : ForeRoles)
            pal.setColor(group, role, color);
    }
}

bool holdsFore(const QPalette &pal, bool live, const QColor &color)
{
    for (QPalette::ColorRole role : ForeRoles)
        if (!holds(pal, role, color, live))
            return false;
    return true;
}

// A change of colours: the back colour, the fore colour, or both.
struct Change {
    Kind kind = Kind::Plain;
    bool live = false;
    std::optional<QColor> back;
    std::optional<QColor> fore;
    bool operator==(const Change &o) const = default;
};

// The palette a change gives a widget whose palette is `from`. Controls made one after another
// (the word boxes of a panel, the keys of a keyboard) start from the same palette and take the
// same colours: the last palette made is kept for the next one that starts where it started.
QPalette changedPalette(const QPalette &from, const Change &change)
{
    struct Made {
        QPalette from;
        Change change;
        QPalette to;
        bool valid = false;
    };
    static Made last;
    if (last.valid && last.change == change && last.from.resolveMask() == from.resolveMask() && last.from == from)
        return last.to;
    QPalette to = from;
    if (change.back)
        putBack(to, change.kind, *change.back);
    if (change.fore)
        putFore(to, change.live, *change.fore);
    last = {from, change, to, true};
    return to;
}

// Gives the widget the colours. A change that leaves every colour as the widget has it is no
// change: the widget and everything inside it are left alone (on a container, a palette change is
// passed to each control inside it and each is drawn again).
void applyColors(QWidget *widget, const Change &change)
{
    const QPalette &now = widget->palette();
    const bool fills = change.back && change.kind != Kind::TextBox;
    const bool same = (!change.back || holdsBack(now, change.kind, *change.back))
                      && (!change.fore || holdsFore(now, change.live, *change.fore));
    if (!same)
        widget->setPalette(changedPalette(now, change));
    if (fills && !widget->autoFillBackground())
        widget->setAutoFillBackground(true);
}

// A control's text colour is its own. A colour given to a container is the colour of what the
// container draws itself and of the plain parts inside it (a grid's headers, a picture), but the
// controls inside it keep theirs: a players panel's result turning blue leaves the player panels
// inside it black. Qt passes a palette role a widget sets to each child that has not set that
// role itself, so each control of the kit starts with the desktop's text colours, in every state,
// as its own.
QPalette withOwnText(const QPalette &from, const QWidget *widget)
{
    struct Made {
        QPalette from;
        QPalette desktop;
        QPalette to;
        bool valid = false;
    };
    static Made last;
    const QPalette desktop = QApplication::palette(widget);
    if (last.valid && last.from.resolveMask() == from.resolveMask() && last.from == from && last.desktop == desktop)
        return last.to;
    QPalette to = from;
    for (QPalette::ColorGroup group : AllGroups)
        for (QPalette::ColorRole role : ForeRoles)
            to.setColor(group, role, desktop.color(group, role));
    last = {from, desktop, to, true};
    return to;
}

// The colour number of the panel a widget's caption stands on: its own back colour, or the nearest
// one of the containers it lies in; none where no control of the kit under it was given one. A
// command button's caption stands on its own face: the colour given it, else the system's button
// face, whatever the panel around it.
std::optional<rt::ColorNum> panelBehind(const QWidget *widget)
{
    if (qobject_cast<const QPushButton *>(widget)) {
        const Kept *kept = findKept(widget);
        return kept && kept->back ? *kept->back : rt::SysButtonFace;
    }
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (const Kept *kept = findKept(w); kept && kept->back)
            return kept->back;
    return std::nullopt;
}

// The colours a part of an image is painted in, each that covers a twentieth of it or more (a
// ground of one colour, or the bands of a shaded face), counted by runs of one colour.
QList<QColor> paintedColors(const QImage &image, const QRect &within)
{
    const QRect r = within.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right();) {
            int run = 1;
            while (x + run <= r.right() && line[x + run] == line[x])
                ++run;
            counts[line[x]] += run;
            x += run;
        }
    }
    QList<QColor> colors;
    int most = 0;
    QRgb mostColor = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() * 20 >= r.width() * r.height())
            colors << QColor(it.key());
        if (it.value() > most) {
            most = it.value();
            mostColor = it.key();
        }
    }
    if (colors.isEmpty() && most > 0)
        colors << QColor(mostColor);
    return colors;
}

// The colours painted behind a widget's caption, as its window paints it. A command button's
// caption stands on the face its style paints (shaded, as a rule); a control that fills its
// background, on that flat fill; any other (a label, an option or check button), on what the
// containers it lies in paint under it: they are drawn, each on its own without what lies in it,
// from the nearest one that fills its background, and a frame's style may shade the colour it was
// given. Only a widget on show is drawn: one not on show has no painting yet.
QList<QColor> paintedBehind(QWidget *widget)
{
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
        return {};
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(widget->palette().color(QPalette::Window));
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        // As the button paints itself (QPushButton's own style option), without its caption.
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.features = QStyleOptionButton::None;
        if (button->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (button->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDown())
            opt.state |= QStyle::State_Sunken;
        else if (!button->isFlat())
            opt.state |= QStyle::State_Raised;
        if (button->isChecked())
            opt.state |= QStyle::State_On;
        QPainter p(&image);
        button->style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, button);
        p.end();
        return paintedColors(image, button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button));
    }
    if (widget->autoFillBackground() || !widget->parentWidget())
        return {widget->palette().color(QPalette::Window)};
    QList<QWidget *> chain;
    for (QWidget *w = widget->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        chain.prepend(w);
        if (w->autoFillBackground())
            break;
    }
    for (QWidget *w : std::as_const(chain)) {
        const QPoint at = widget->mapTo(w, QPoint(0, 0));
        const QRect part = QRect(at, widget->size()).intersected(w->rect());
        if (part.isEmpty())
            continue;
        // Only the first fills its background; the others paint over what it painted.
        const QWidget::RenderFlags flags = w == chain.first() ? QWidget::DrawWindowBackground : QWidget::RenderFlags();
        w->render(&image, part.topLeft() - at, QRegion(part), flags);
    }
    return paintedColors(image, image.rect());
}

// The colour a caption given `color` is shown in. On a system colour (the desktop's) it is made
// to read on what is painted behind it; on a colour of the program's or the user's own it is
// shown as given.
QColor shownCaption(QWidget *widget, rt::ColorNum color)
{
    const std::optional<rt::ColorNum> panel = panelBehind(widget);
    if (color < 0 || !panel || *panel >= 0)
        return rt::toQColor(color);
    const QColor given = rt::toQColor(color);
    const QColor nominal = rt::toQColor(*panel);
    // A style shades a panel's colour only slightly: a caption that reads at twice what it needs
    // on the colour itself reads on what is painted, and is not measured.
    if (rt::contrastRatio(given, nominal) >= 2 * rt::ReadableContrast)
        return given;
    QList<QColor> grounds = paintedBehind(widget);
    if (grounds.isEmpty())
        grounds << nominal;
    // It reads on each colour it may stand on.
    rt::ColorNum shown = color;
    for (const QColor &ground : std::as_const(grounds))
        shown = rt::captionColorOn(shown, ground);
    return rt::toQColor(shown);
}

// Shows a caption again in the colour it takes on what is under it now.
void showCaptionAgain(QWidget *caption)
{
    const Kept *kept = findKept(caption);
    if (!kept || !kept->fore)
        return;
    Change change;
    change.kind = kindOf(caption);
    change.live = keepsLiveLook(caption);
    change.fore = shownCaption(caption, *kept->fore);
    applyColors(caption, change);
}

// A caption coloured by the program comes on show: what is painted under it is known now.
class CaptionWatch : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && coloredCaptions().contains(watched))
            showCaptionAgain(static_cast<QWidget *>(watched));
        return false;
    }
};

// Notes a widget's caption colour, so that its shown colour follows what is under it.
void noteCaption(QWidget *widget, rt::ColorNum color)
{
    if (color < 0) {
        coloredCaptions().remove(widget);
        return;
    }
    if (coloredCaptions().contains(widget))
        return;
    static auto *watch = new CaptionWatch;
    coloredCaptions().insert(widget);
    widget->installEventFilter(watch);
}

// A panel's colour changed: the captions on it are shown again in the colours it gives them.
void followPanel(const QWidget *panel)
{
    for (const QObject *o : std::as_const(coloredCaptions())) {
        auto *caption = const_cast<QWidget *>(static_cast<const QWidget *>(o));
        if (caption == panel || panel->isAncestorOf(caption))
            showCaptionAgain(caption);
    }
}

// Gives a control of the kit, as it is made, its own text colours and its back colour when it has
// one, in one change of the palette.
void startColors(QWidget *widget, std::optional<rt::ColorNum> back = std::nullopt)
{
    QPalette pal = withOwnText(widget->palette(), widget);
    if (back) {
        keptFor(widget).back = *back;
        Change change;
        change.kind = kindOf(widget);
        change.back = rt::toQColor(*back);
        pal = changedPalette(pal, change);
        if (change.kind != Kind::TextBox)
            widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

} // namespace

void setBackColor(QWidget *widget, rt::ColorNum color)
{
    if (!widget)
        return;
    keptFor(widget).back = color;
    Change change;
    change.kind = kindOf(widget);
    change.back = rt::toQColor(color);
    applyColors(widget, change);
    followPanel(widget);
}

bool hasBackColor(const QWidget *widget)
{
    const Kept *kept = widget ? findKept(widget) : nullptr;
    return kept && kept->back;
}

rt::ColorNum backColor(const QWidget *widget)
{
    if (!widget)
        return 0;
    const Kept *kept = findKept(widget);
    return kept && kept->back ? *kept->back : rt::fromQColor(widget->palette().color(QPalette::Window));
}

void setForeColor(QWidget *widget, rt::ColorNum color)
{
    if (!widget)
        return;
    keptFor(widget).fore = color;
    noteCaption(widget, color);
    Change change;
    change.kind = kindOf(widget);
    change.live = keepsLiveLook(widget);
    change.fore = shownCaption(widget, color);
    applyColors(widget, change);
}

void setColors(QWidget *widget, rt::ColorNum back, rt::ColorNum fore)
{
    if (!widget)
        return;
    Kept &kept = keptFor(widget);
    kept.back = back;
    kept.fore = fore;
    noteCaption(widget, fore);
    Change change;
    change.kind = kindOf(widget);
    change.live = keepsLiveLook(widget);
    change.back = rt::toQColor(back);
    change.fore = shownCaption(widget, fore);
    applyColors(widget, change);
    followPanel(widget);
}

rt::ColorNum foreColor(const QWidget *widget)
{
    if (!widget)
        return 0;
    const Kept *kept = findKept(widget);
    return kept && kept->fore ? *kept->fore : rt::fromQColor(widget->palette().color(QPalette::WindowText));
}

void keepLiveLook(QWidget *widget)
{
    if (!widget)
        return;
    keptFor(widget).liveLook = true;
    QPalette pal = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Window,
                                     QPalette::Base, QPalette::Button})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    widget->setPalette(pal);
}

void refuseOwnMenu(QWidget *control)
{
    // Not passed on to the panels it lies in either, which have none. A list's typing part hands
    // its menu to the list, which opens it only while the list itself allows menus.
    control->setContextMenuPolicy(Qt::PreventContextMenu);
}

void setFontSpec(QWidget *widget, const QString &family, double points, bool bold, bool italic)
{
    if (!widget)
        return;
    QFont f = widget->font();
    if (!family.isEmpty())
        f.setFamily(family);
    if (points > 0)
        f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    widget->setFont(f);
}

void setFontSize(QWidget *widget, double points, bool bold)
{
    QFont f = widget->font();
    f.setPointSizeF(points);
    f.setBold(bold);
    widget->setFont(f);
}

void setDesignTwips(QWidget *container, const QSizeF &twips)
{
    if (container)
        keptFor(container).design = twips;
}

QSizeF designTwips(const QWidget *container)
{
    const Kept *kept = container ? findKept(container) : nullptr;
    return kept && kept->design ? *kept->design : QSizeF();
}

QRectF placedTwips(const QWidget *widget)
{
    const Kept *kept = widget ? findKept(widget) : nullptr;
    return kept && kept->place ? *kept->place : QRectF();
}

bool isPlaced(const QWidget *widget)
{
    const Kept *kept = widget ? findKept(widget) : nullptr;
    return kept && kept->place;
}

QString indexedName(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

namespace {
// The width an option or check button needs for its caption. The same captions come back in the
// same fonts at every open of a window, and each measuring lays the text out anew: a button
// without a picture is measured once a run for each caption and font.
struct Caption {
    const QMetaObject *kind;
    QFont font;
    QString text;
    bool operator==(const Caption &) const = default;
};

size_t qHash(const Caption &c, size_t seed = 0) { return qHashMulti(seed, c.kind, c.font, c.text); }

int buttonWidth(const QAbstractButton *button)
{
    if (!button->icon().isNull())
        return button->sizeHint().width();
    button->ensurePolished();
    static QHash<Caption, int> widths;
    const Caption key{button->metaObject(), button->font(), button->text()};
    auto found = widths.constFind(key);
    if (found == widths.cend())
        found = widths.insert(key, button->sizeHint().width());
    return *found;
}
} // namespace

QRect withRoomForCaption(const QWidget *w, QRect place)
{
    if (!w->parentWidget())
        return place;
    int needed = 0;
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        needed = buttonWidth(static_cast<const QAbstractButton *>(w));
    } else {
        const auto *label = qobject_cast<const QLabel *>(w);
        if (!label || label->wordWrap() || !label->pixmap().isNull())
            return place;
        needed = label->sizeHint().width();
    }
    if (needed > place.width())
        place.setWidth(qMax(place.width(), qMin(needed, w->parentWidget()->width() - place.x())));
    return place;
}

namespace {
int captionRoomLater = 0;
} // namespace

CaptionRoomLater::CaptionRoomLater() { ++captionRoomLater; }
CaptionRoomLater::~CaptionRoomLater() { --captionRoomLater; }

void placeScaled(QWidget *w)
{
    if (!w || !w->parentWidget())
        return;
    const QWidget *parent = w->parentWidget();
    const QSizeF design = designTwips(parent);
    // At its designed size the container gives each control exactly its designed place.
    const int designWidth = rt::twipsToPixels(design.width());
    const int designHeight = rt::twipsToPixels(design.height());
    const double sx = designWidth > 0 ? double(parent->width()) / designWidth : 1.0;
    const double sy = designHeight > 0 ? double(parent->height()) / designHeight : 1.0;
    const QRectF t = placedTwips(w);
    const QRect place(rt::twipsToPixels(t.x() * sx), rt::twipsToPixels(t.y() * sy), rt::twipsToPixels(t.width() * sx),
                      rt::twipsToPixels(t.height() * sy));
    w->setGeometry(captionRoomLater > 0 ? place : withRoomForCaption(w, place));
    for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (isPlaced(child))
            placeScaled(child);
}

void placeTwips(QWidget *w, const QRectF &twips)
{
    if (!w)
        return;
    keptFor(w).place = twips;
    placeScaled(w);
}

void placeTwips(QWidget *w, double left, double top, double width, double height)
{
    placeTwips(w, QRectF(left, top, width, height));
}

void setGeometryTwips(QWidget *w, double left, double top, double width, double height)
{
    if (w)
        w->setGeometry(rt::twipsRect(left, top, width, height));
}

// ---- Panel3D ------------------------------------------------------------------------------

Panel3D::Panel3D(const QString &name, QWidget *parent, Qt::Alignment alignment) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(alignment);
    setWordWrap(true);
    setMargin(2);
    startColors(this, rt::SysButtonFace);
}

void Panel3D::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(shownText(caption));
    // A new caption may need more room than the one it was placed with.
    if (isPlaced(this))
        placeScaled(this);
    shrinkToFit();
    forms::fit::changed(this);
}

void Panel3D::setShrinksToFit(bool on)
{
    if (shrinks_ == on)
        return;
    shrinks_ = on;
    givenFont_ = font();
    shrinkToFit();
}

QFont fontToFit(const QFont &given, const QRect &room, int flags, const QString &text)
{
    QFont f = given;
    while (f.pointSizeF() > 8 && !room.isEmpty() && !text.isEmpty()) {
        const QRect needed = QFontMetrics(f).boundingRect(room, flags, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
        f.setPointSizeF(std::max(8.0, f.pointSizeF() - 1));
    }
    return f;
}

void Panel3D::shrinkToFit()
{
    if (!shrinks_ || shrinking_)
        return;
    const int m = margin();
    const QRect room = contentsRect().adjusted(m, m, -m, -m);
    const QFont f = fontToFit(givenFont_, room, Qt::TextWordWrap | int(alignment()), text());
    if (f == font())
        return;
    shrinking_ = true;
    setFont(f);
    shrinking_ = false;
}

void Panel3D::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A font given from outside (the window's design, its elastic resize) is the new starting size.
    if (event->type() == QEvent::FontChange && shrinks_ && !shrinking_) {
        givenFont_ = font();
        shrinkToFit();
    }
}

void Panel3D::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    shrinkToFit();
}

void Panel3D::setForeColor(rt::ColorNum color)
{
    foreColor_ = color;
    controls::setForeColor(this, color);
}

void Panel3D::setBevel(Bevel bevel, int width)
{
    bevel_ = bevel;
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Inset:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    setLineWidth(width);
}

void Panel3D::setFontSpec(const QString &family, double points, bool bold, bool italic)
{
    controls::setFontSpec(this, family, points, bold, italic);
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Panel3D *placedPanel(const char *name, QWidget *parent, double left, double top, double width, double height,
                     double points, bool bold)
{
    auto *p = new Panel3D(QString::fromLatin1(name), parent);
    placeTwips(p, left, top, width, height);
    setDesignTwips(p, QSizeF(width, height));
    p->setFontSpec(QString(), points, bold);
    p->setWordWrap(true);
    return p;
}

// ---- PercentBar ---------------------------------------------------------------------------

PercentBar::PercentBar(const QString &name, QWidget *parent, bool showsPercent)
    : Panel3D(name, parent), showsPercent_(showsPercent), fillColor_(DefaultFill)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMargin(0);
}

void PercentBar::setFillPercent(int percent)
{
    fill_ = qBound(0, percent, 100);
    update();
    forms::fit::changed(this);
}

void PercentBar::setFillColor(rt::ColorNum color)
{
    fillColor_ = rt::toQColor(color);
    update();
}

void PercentBar::setFillsUpward(bool on)
{
    upward_ = on;
    update();
}

void PercentBar::setFillTextColor(rt::ColorNum color)
{
    fillText_ = color;
    update();
}

void PercentBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inside = contentsRect();
    const int filled = (upward_ ? inside.height() : inside.width()) * fill_ / 100;
    const QRect flood = upward_ ? QRect(inside.left(), inside.bottom() + 1 - filled, inside.width(), filled)
                                : QRect(inside.left(), inside.top(), filled, inside.height());
    if (filled > 0)
        p.fillRect(flood, fillColor_);
    if (showsPercent_) {
        const QString text = QString::number(fill_) + QLatin1Char('%');
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        // The panel's text colour over the empty part, the fill's text colour over the fill: a
        // label that straddles the fill's edge reads on both sides of it.
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inside, Qt::AlignCenter, text);
        p.save();
        p.setClipRect(flood);
        // The bar paints its fill itself: its text there reads on it as a caption reads on its panel.
        p.setPen(rt::toQColor(rt::captionColorOn(fillText_, fillColor_)));
        p.drawText(inside, Qt::AlignCenter, text);
        p.restore();
    } else if (!caption().isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(inside, int(alignment()), text());
    }
    drawFrame(&p);
}

void PercentBar::setShowsPercent(bool on)
{
    showsPercent_ = on;
    update();
    forms::fit::changed(this);
}

// ---- Gauge --------------------------------------------------------------------------------

Gauge::Gauge(const QString &name, QWidget *parent, Style style) : QProgressBar(parent), style_(style)
{
    setObjectName(name);
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    fillColor_ = style == Style::HalfDial ? DialColor : DefaultFill;
}

void Gauge::setFillColor(rt::ColorNum color)
{
    fillColor_ = rt::toQColor(color);
    update();
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int v = qBound(0, value(), 100);
    if (style_ == Style::Bar) {
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Base));
        const QRect inside = r.adjusted(2, 2, -2, -2);
        p.fillRect(QRect(inside.left(), inside.top(), inside.width() * v / 100, inside.height()), fillColor_);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);

    const double radius = qMax(4.0, qMin(box.width() / 2 - 3, box.height() * 0.8));
    const QPointF centre(box.center().x(), box.top() + (box.height() + radius) / 2);
    const QRectF arcBox(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double band = qMax(3.0, radius / 4);

    // The scale: an empty band, the used part over it.
    QPen pen(QColor(200, 200, 200), band, Qt::SolidLine, Qt::FlatCap);
    p.setPen(pen);
    const QRectF bandBox = arcBox.adjusted(band / 2, band / 2, -band / 2, -band / 2);
    p.drawArc(bandBox, 180 * 16, -180 * 16);
    if (v > 0) {
        pen.setColor(fillColor_);
        p.setPen(pen);
        p.drawArc(bandBox, 180 * 16, -int(v * 1.8 * 16));
    }
    // Ticks at every quarter.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    for (int q = 0; q <= 4; ++q) {
        const double a = qDegreesToRadians(180.0 - q * 45.0);
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(centre + dir * (radius - band - 1), centre + dir * (radius - band - 1 - band * 0.6));
    }
    // The pointer.
    const double a = qDegreesToRadians(180.0 - v * 1.8);
    const QPointF tip = centre + QPointF(std::cos(a), -std::sin(a)) * (radius - band * 0.5);
    p.setPen(QPen(QColor(150, 20, 20), qMax(1.5, radius / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, tip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(centre, radius / 9 + 1, radius / 9 + 1);
}

// ---- frames and buttons -------------------------------------------------------------------

Frame3D::Frame3D(const QString &name, const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    setObjectName(name);
    startColors(this, rt::SysButtonFace);
}

OptionButton::OptionButton(const QString &name, const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    startColors(this);
}

CheckButton::CheckButton(const QString &name, const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    setObjectName(name);
    startColors(this);
}

CommandButton::CommandButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    startColors(this);
    setAutoDefault(false);
    // Read by the fit check, which measures such a caption by its wrapped lines.
    setProperty("zelmWrapsCaption", true);
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption keeps clear of the bevel's two pixels by one more on each side (as the fit
    // check measures it).
    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    room.setLeft(qMax(room.left(), 3));
    room.setRight(qMin(room.right(), width() - 4));
    // The caption as drawn: every '&' not followed by another goes (it marks the access key).
    QString plain;
    plain.reserve(opt.text.size());
    for (qsizetype i = 0; i < opt.text.size(); ++i) {
        if (opt.text.at(i) != QLatin1Char('&') || (i + 1 < opt.text.size() && opt.text.at(i + 1) == QLatin1Char('&')))
            plain.append(opt.text.at(i));
    }
    if (opt.text.isEmpty() || !opt.icon.isNull() || fontMetrics().horizontalAdvance(plain) <= room.width()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    const QString text = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    p.drawItemText(room, flags, opt.palette, isEnabled(), text, QPalette::ButtonText);
}

TextBox::TextBox(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    startColors(this);
    refuseOwnMenu(this);
    setTextMargins(0, 0, 0, 0);
}

} // namespace controls
