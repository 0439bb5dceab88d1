// The style's standard pictures, made once a run and shared by every window that asks, drawn as
// the style draws them.
#include "platform/forms/form.h"
#include "platform/forms/shared_style.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {
class Plain : public forms::Form {
protected:
    void createControls() override { setCentralWidget(new QWidget(this)); }
};
} // namespace

class SharedStyleTest : public QObject {
    Q_OBJECT
private slots:
    void standardIconsMadeOnce();
};

void SharedStyleTest::standardIconsMadeOnce()
{
    const QString name = QApplication::style()->name();
    // The first window's load puts the sharing in place; a second time changes nothing.
    Plain window;
    window.load();
    QStyle *style = QApplication::style();
    QCOMPARE(static_cast<QProxyStyle *>(style)->baseStyle()->name(), name);
    forms::shareStandardIcons();
    QCOMPARE(QApplication::style(), style);

    std::unique_ptr<QStyle> plain(QStyleFactory::create(name));
    for (QStyle::StandardPixmap picture : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight,
                                           QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
                                           QStyle::SP_TitleBarCloseButton}) {
        const QIcon first = style->standardIcon(picture);
        QCOMPARE(style->standardIcon(picture).cacheKey(), first.cacheKey());
        // The same picture the style itself gives.
        QCOMPARE(first.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                 plain->standardIcon(picture).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    // An ask with a widget's own plain option is shared too, by the writing direction it gives;
    // the pictures are the style's own for either direction.
    QWidget widget;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        widget.setLayoutDirection(direction);
        QStyleOption option;
        option.initFrom(&widget);
        for (QStyle::StandardPixmap picture : {QStyle::SP_ArrowBack, QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_ArrowRight}) {
            const QIcon shared = style->standardIcon(picture, &option, &widget);
            QCOMPARE(shared.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32),
                     plain->standardIcon(picture, &option, &widget).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32));
            QStyleOption again;
            again.initFrom(&widget);
            QCOMPARE(style->standardIcon(picture, &again, &widget).cacheKey(), shared.cacheKey());
        }
    }
    QStyleOption leftToRight, rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    QVERIFY(style->standardIcon(QStyle::SP_ArrowBack, &leftToRight).cacheKey()
            != style->standardIcon(QStyle::SP_ArrowBack, &rightToLeft).cacheKey());

    // Two calendars show one picture on their month arrows.
    QCalendarWidget a, b;
    const QList<QToolButton *> arrowsA = a.findChildren<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
    const QList<QToolButton *> arrowsB = b.findChildren<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
    QCOMPARE(arrowsA.size(), 1);
    QCOMPARE(arrowsB.size(), 1);
    QCOMPARE(arrowsA[0]->icon().cacheKey(), arrowsB[0]->icon().cacheKey());
    window.unload();
}

QTEST_MAIN(SharedStyleTest)
#include "shared_style_test.moc"
