#include "platform/controls/print_preview.h"

#include "platform/services/printer.h"
#include "platform/services/services.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace controls {

namespace {
constexpr double TwipsPerInch = 1440;
// The grey border around the page's room, in pixels.
constexpr int Border = 8;

// Measures in twips: font metrics taken on a device of 1440 dots per inch.
const QPaintDevice *twipsDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(TwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// A font that draws `font`'s size in twips on a painter whose user units are twips.
QFont fontInTwips(QFont font, const QPaintDevice *device)
{
    const double dpi = device ? device->logicalDpiY() : 96;
    font.setPointSizeF(font.pointSizeF() * TwipsPerInch / dpi);
    return font;
}
} // namespace

PrintPreview::PrintPreview(const QString &name, QWidget *parent)
    : QWidget(parent),
      layout_(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(1, 1, 1, 1), QPageLayout::Inch)
{
    setObjectName(name);
    font_.setFamily(QStringLiteral("Times New Roman"));
    font_.setStyleHint(QFont::Serif);
    font_.setPointSizeF(12);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_ = new QScrollBar(Qt::Vertical, this);
    // The bar takes no focus: Tab and the window's keys go on as they did without it. Its own
    // wheel steps go as far as the page's.
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setSingleStep(20);
    bar_->hide();
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        scroll_ = value;
        update();
    });
}

void PrintPreview::setDocumentFont(const QFont &font) { font_ = font; }

void PrintPreview::setFontSize(double points)
{
    if (points > 0)
        font_.setPointSizeF(points);
}

void PrintPreview::setTextColor(rt::ColorNum color) { color_ = rt::toQColor(color); }

void PrintPreview::startDoc()
{
    pending_.clear();
    open_ = true;
    x_ = 0;
    y_ = 0;
}

void PrintPreview::endDoc()
{
    lines_ = pending_;
    pending_.clear();
    open_ = false;
    updateScrollBar();
}

double PrintPreview::textHeight(const QString &block) const
{
    const QFontMetricsF metrics(font_, twipsDevice());
    const qsizetype lines = block.isEmpty() ? 1 : block.count(QChar(13)) + (block.endsWith(QChar(13)) ? 0 : 1);
    return metrics.lineSpacing() * double(lines);
}

double PrintPreview::textWidth(const QString &line) const
{
    return QFontMetricsF(font_, twipsDevice()).horizontalAdvance(line);
}

void PrintPreview::writeLine(const QString &line)
{
    if (!open_)
        startDoc();
    pending_.append({QPointF(x_, y_), line, font_, color_});
    y_ += QFontMetricsF(font_, twipsDevice()).lineSpacing();
}

QStringList PrintPreview::writtenLines() const
{
    QStringList out;
    for (const Written &w : lines_)
        out << w.text;
    return out;
}

double PrintPreview::pageWidth() const { return layout_.fullRectPoints().width() * 20.0; }
double PrintPreview::pageHeight() const { return layout_.fullRectPoints().height() * 20.0; }
double PrintPreview::marginLeft() const { return layout_.margins(QPageLayout::Point).left() * 20.0; }
double PrintPreview::marginTop() const { return layout_.margins(QPageLayout::Point).top() * 20.0; }
double PrintPreview::marginRight() const { return layout_.margins(QPageLayout::Point).right() * 20.0; }
double PrintPreview::marginBottom() const { return layout_.margins(QPageLayout::Point).bottom() * 20.0; }

void PrintPreview::setMargins(double left, double top, double right, double bottom)
{
    layout_.setUnits(QPageLayout::Point);
    layout_.setMinimumMargins(QMarginsF());
    layout_.setMargins(QMarginsF(left / 20.0, top / 20.0, right / 20.0, bottom / 20.0));
    update();
}

void PrintPreview::setPageLayout(const QPageLayout &layout)
{
    if (layout.isValid())
        layout_ = layout;
    updateScrollBar();
}

void PrintPreview::setZoom(int zoom)
{
    zoom_ = zoom == PageWidth ? PageWidth : WholePage;
    bar_->setValue(0); // the page's scroll with it
    updateScrollBar();
}

void PrintPreview::keepPageClearOf(QWidget *widget)
{
    if (!widget || clearOf_.contains(widget))
        return;
    clearOf_.append(widget);
    widget->installEventFilter(this);
    updateScrollBar();
}

int PrintPreview::orientation() const { return layout_.orientation() == QPageLayout::Landscape ? 1 : 0; }

void PrintPreview::setOrientation(int orientation)
{
    layout_.setOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    updateScrollBar();
}

void PrintPreview::setGuideLines(int shown)
{
    guides_ = shown ? 1 : 0;
    update();
}

bool PrintPreview::action(int what)
{
    switch (what) {
    case PageSetup: {
        QPageLayout chosen = layout_;
        if (!svc::dialogs().pageSetup(&chosen))
            return false;
        setPageLayout(chosen);
        return true;
    }
    case CopyPage:
        return svc::shell().setClipboardImage(pageImage(96));
    case PrintDocument:
        // Printed on the paper the page is set up with, in its orientation.
        return svc::printer().printPage(QStringLiteral("Thought"), layout_, [this](QPainter &painter, const QRectF &page) {
            // The page keeps its proportions on the sheet and stands in its middle, so that what
            // the preview centres is centred on the paper too, whatever paper the print dialog
            // puts in its place.
            const double scale = qMin(page.width() / pageWidth(), page.height() / pageHeight());
            const QSizeF size(pageWidth() * scale, pageHeight() * scale);
            const QPointF corner(page.center().x() - size.width() / 2, page.center().y() - size.height() / 2);
            paintPage(painter, QRectF(corner, size), false);
        });
    default:
        return false;
    }
}

void PrintPreview::paintPage(QPainter &painter, const QRectF &target, bool withGuides) const
{
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    painter.scale(target.width() / pageWidth(), target.height() / pageHeight());
    if (withGuides) {
        QPen dots(QColor(120, 120, 200), 0, Qt::DotLine);
        painter.setPen(dots);
        const double l = marginLeft(), t = marginTop(), r = pageWidth() - marginRight(), b = pageHeight() - marginBottom();
        painter.drawLine(QPointF(l, 0), QPointF(l, pageHeight()));
        painter.drawLine(QPointF(r, 0), QPointF(r, pageHeight()));
        painter.drawLine(QPointF(0, t), QPointF(pageWidth(), t));
        painter.drawLine(QPointF(0, b), QPointF(pageWidth(), b));
    }
    for (const Written &w : lines_) {
        const QFont f = fontInTwips(w.font, painter.device());
        painter.setFont(f);
        painter.setPen(w.color);
        const QFontMetricsF metrics(w.font, twipsDevice());
        painter.drawText(QPointF(w.at.x(), w.at.y() + metrics.ascent()), w.text);
    }
    painter.restore();
}

QImage PrintPreview::pageImage(double dpi) const
{
    const QSize size(qMax(1, qRound(pageWidth() / TwipsPerInch * dpi)), qMax(1, qRound(pageHeight() / TwipsPerInch * dpi)));
    QImage image(size, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), false);
    return image;
}

// Where a widget kept clear of lies over the control, in the control's pixels; empty when it is
// hidden or gone.
QRect PrintPreview::placeOf(const QWidget *over) const
{
    if (!over || over->isHidden())
        return {};
    return QRect(mapFromGlobal(over->mapToGlobal(QPoint(0, 0))), over->size());
}

// The control less its border, below the widgets laid over its top (by a border more), and less
// the scroll bar's width beside it.
QRectF PrintPreview::room(bool besideBar) const
{
    QRectF r = QRectF(rect()).adjusted(Border, Border, -Border, -Border);
    for (const QPointer<QWidget> &over : clearOf_)
        if (const QRect place = placeOf(over); place.intersects(rect()))
            r.setTop(qMax(r.top(), double(place.bottom() + 1 + Border)));
    if (besideBar)
        r.setRight(r.right() - bar_->sizeHint().width());
    return r;
}

// How far the page at page width reaches below a room, in whole pixels.
int PrintPreview::overhangIn(const QRectF &room) const
{
    if (zoom_ != PageWidth || room.width() <= 0 || room.height() <= 0)
        return 0;
    return qMax(0, int(room.width() * pageHeight() / pageWidth()) - int(room.height()));
}

// At page width a page that would reach below the control makes way for the scroll bar; when it
// then fits, it stays that narrow and no bar shows, rather than go back and be cut off.
QRectF PrintPreview::pageRoom() const
{
    return room(overhangIn(room(false)) > 0);
}

QRectF PrintPreview::pageOnScreen() const
{
    const QRectF room = pageRoom();
    if (room.width() <= 0 || room.height() <= 0)
        return {};
    const double aspect = pageHeight() / pageWidth();
    if (zoom_ == PageWidth) {
        const double w = room.width();
        return QRectF(room.left(), room.top() - scroll_, w, w * aspect);
    }
    double w = room.width();
    double h = w * aspect;
    if (h > room.height()) {
        h = room.height();
        w = h / aspect;
    }
    return QRectF(room.center().x() - w / 2, room.center().y() - h / 2, w, h);
}

void PrintPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const QRectF page = pageOnScreen();
    if (page.isEmpty())
        return;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(page.translated(3, 3), QColor(60, 60, 60));
    paintPage(painter, page, guides_ == 1);
}

void PrintPreview::wheelEvent(QWheelEvent *event)
{
    if (zoom_ != PageWidth) {
        QWidget::wheelEvent(event);
        return;
    }
    // The bar holds the scroll within the page's overhang and passes it on to the page.
    bar_->setValue(scroll_ - event->angleDelta().y() / 2);
}

void PrintPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrollBar();
}

bool PrintPreview::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (clearOf_.contains(qobject_cast<QWidget *>(watched)))
            updateScrollBar();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The bar's range is the page's overhang: it shows while there is one, down the right edge below
// the widgets laid over that edge, and a smaller range takes the scroll back within it.
void PrintPreview::updateScrollBar()
{
    const int overhang = overhangIn(pageRoom());
    bar_->setRange(0, overhang);
    bar_->setPageStep(qMax(1, int(pageRoom().height())));
    const int extent = bar_->sizeHint().width();
    const QRect edge(width() - extent, 0, extent, height());
    int top = 0;
    for (const QPointer<QWidget> &over : std::as_const(clearOf_))
        if (const QRect place = placeOf(over); place.intersects(edge))
            top = qMax(top, place.bottom() + 1);
    bar_->setGeometry(edge.adjusted(0, top, 0, 0));
    bar_->setVisible(overhang > 0);
    update();
}

} // namespace controls
