#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace forms {

namespace {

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
