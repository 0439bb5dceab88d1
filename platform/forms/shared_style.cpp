#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace forms {

namespace {

class IconSharingStyle : public QProxyStyle {
public:
    explicit IconSharingStyle(QStyle *base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap picture, const QStyleOption *option, const QWidget *widget) const override
    {
        // An option can ask for another look; only the plain ask is shared. The picture may
        // depend on the writing direction and the icon theme.
        if (option)
            return QProxyStyle::standardIcon(picture, option, widget);
        if (theme_ != QIcon::themeName()) {
            icons_.clear();
            theme_ = QIcon::themeName();
        }
        const int key = int(picture) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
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
