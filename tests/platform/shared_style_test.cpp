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
    // An ask with its own options is the style's own answer.
    QStyleOption option;
    option.direction = Qt::RightToLeft;
    QCOMPARE(style->standardIcon(QStyle::SP_ArrowBack, &option).pixmap(16).toImage(),
             plain->standardIcon(QStyle::SP_ArrowBack, &option).pixmap(16).toImage());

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
