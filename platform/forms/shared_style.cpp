#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace forms {

namespace {

// A plain arrow: a solid black triangle of whole pixels, its tip to the left or to the right
// (grey on a button that is off), drawn at any size asked for.
class PlainArrowEngine : public QIconEngine {
public:
    explicit PlainArrowEngine(bool pointsLeft) : pointsLeft_(pointsLeft) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMin(rect.width(), rect.height());
        if (side <= 0)
            return;
        // Seven rows high and four columns wide in sixteen pixels.
        const int reach = qMax(1, (side * 3 + 8) / 16);
        const int left = rect.x() + (rect.width() - (reach + 1)) / 2;
        const int middle = rect.y() + rect.height() / 2;
        const QColor colour = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(Qt::black);
        for (int row = -reach; row <= reach; ++row) {
            const int width = reach + 1 - qAbs(row);
            painter->fillRect(pointsLeft_ ? left + reach + 1 - width : left, middle + row, width, 1, colour);
        }
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }

    QIconEngine *clone() const override { return new PlainArrowEngine(pointsLeft_); }
    QString key() const override { return QStringLiteral("PlainArrowEngine"); }

private:
    bool pointsLeft_;
};

class IconSharingStyle : public QProxyStyle {
public:
    explicit IconSharingStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const override
    {
        // Of a plain option (the one a widget fills from itself, as a toolbar's extension button
        // does) the standard pictures read the writing direction only; an option of a kind of
        // its own may ask for another look and is the style's to answer. The pictures depend on
        // the icon theme too.
        if (option && option->type != QStyleOption::SO_Default)
            return QProxyStyle::standardIcon(picture, option, widget);
        // A calendar's month arrows are plain arrows: the style's own are pictures looked for in
        // the icon themes, a search that cost a calendar's first window more than its controls.
        if (picture == SP_ArrowLeft || picture == SP_ArrowRight) {
            static const QIcon left(new PlainArrowEngine(true)), right(new PlainArrowEngine(false));
            return picture == SP_ArrowLeft ? left : right;
        }
        if (theme_ != QIcon::themeName()) {
            icons_.clear();
            theme_ = QIcon::themeName();
        }
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const int key = int(picture) * 2 + (rightToLeft ? 1 : 0);
        const auto kept = icons_.constFind(key);
        if (kept != icons_.cend())
            return *kept;
        const QIcon icon = QProxyStyle::standardIcon(picture, option, widget);
        icons_.insert(key, icon);
        return icon;
    }

private:
    mutable QHash<int, QIcon> icons_;
    mutable QString theme_;
};

} // namespace

void shareStandardIcons()
{
    if (!qApp || dynamic_cast<IconSharingStyle *>(QApplication::style()))
        return;
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new IconSharingStyle(base));
}

} // namespace forms
