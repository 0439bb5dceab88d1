#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QResource>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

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
        const QColor color = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(Qt::black);
        for (int row = -reach; row <= reach; ++row) {
            const int width = reach + 1 - qAbs(row);
            painter->fillRect(pointsLeft_ ? left + reach + 1 - width : left, middle + row, width, 1, color);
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

} // namespace

// A toolbar's or menu bar's extension button picture, made as the Fusion style makes it (each of
// its picture files at the file's own size) but read by the PNG reader alone: the style reads
// them through Qt's look-up by content, which loads every image plug-in of the system (and the
// JPEG library) on the start's first menu bar, for three small PNG pictures. A null icon where
// the files are not there to read.
QIcon extensionPicture(bool horizontal, bool rightToLeft)
{
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    const QString stem = !horizontal ? QStringLiteral("toolbar-ext-v-")
                         : rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                       : QStringLiteral("toolbar-ext-h-");
    // The resource folder's names, as they are: a folder listing with a name filter took four
    // times the reading of the pictures.
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    QList<QImage> pictures;
    for (const QString &name : Folder(folder).children()) {
        if (!name.startsWith(stem) || !name.endsWith(QLatin1String(".png")))
            continue;
        bool number = false;
        name.mid(stem.size(), name.size() - stem.size() - 4).toInt(&number);
        if (!number)
            continue;
        QFile file(folder + name);
        if (!file.open(QIODevice::ReadOnly))
            return QIcon();
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull())
            return QIcon();
        pictures.append(picture);
    }
    std::sort(pictures.begin(), pictures.end(), [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
    QIcon icon;
    for (const QImage &picture : std::as_const(pictures))
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

namespace {

// An extension button's picture, read at its first use: the buttons show only when a toolbar or
// the menu bar runs out of room, and every bar makes one (the main window's menu bar and its
// toolbars read the pictures at the start for nothing). The icon is not null to the button that
// asks: the pictures are Qt's own, and where they could not be read the style's own icon, read
// from the same files, would show nothing either.
class ExtensionPictureEngine : public QIconEngine {
public:
    ExtensionPictureEngine(bool horizontal, bool rightToLeft) : horizontal_(horizontal), rightToLeft_(rightToLeft) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        pictures().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictures().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return pictures().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pictures().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return pictures().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new ExtensionPictureEngine(*this); }
    QString key() const override { return QStringLiteral("ExtensionPictureEngine"); }

private:
    const QIcon &pictures()
    {
        if (!read_) {
            pictures_ = extensionPicture(horizontal_, rightToLeft_);
            read_ = true;
        }
        return pictures_;
    }

    bool horizontal_;
    bool rightToLeft_;
    bool read_ = false;
    QIcon pictures_;
};

class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle *base) : QProxyStyle(base) {}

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
        QIcon icon;
        if ((picture == SP_ToolBarHorizontalExtensionButton || picture == SP_ToolBarVerticalExtensionButton)
            && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
            icon = QIcon(new ExtensionPictureEngine(picture == SP_ToolBarHorizontalExtensionButton, rightToLeft));
        else
            icon = QProxyStyle::standardIcon(picture, option, widget);
        icons_.insert(key, icon);
        return icon;
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The menu bar's title that the keyboard is on is shown lit, as the desktop shows it, also
        // while its menu is closed (after Alt alone, or Esc in the open menu): the style lights a
        // title only while its menu is open, and the user would not see where the keyboard is.
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)
            && !(option->state & State_Sunken)) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
                QStyleOptionMenuItem lit(*item);
                lit.state |= State_Sunken;
                QProxyStyle::drawControl(element, &lit, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    mutable QHash<int, QIcon> icons_;
    mutable QString theme_;
};

} // namespace

void installProgramStyle()
{
    if (!qApp || dynamic_cast<ProgramStyle *>(QApplication::style()))
        return;
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new ProgramStyle(base));
}

} // namespace forms
