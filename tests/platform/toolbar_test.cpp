// Toolbars with 1-based buttons and a saved layout, the customise dialog, and the status bar.
#include "platform/controls/pictures.h"
#include "platform/controls/statusbar.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/toolbar_customize.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QBuffer>
#include <QToolButton>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The first field of each row is the name written to a saved layout (K1 to K5). The tooltip is
// what buttonToolTip reads back, and the fourth field, left empty here, is the picture name.
QList<controls::ToolButtonRow> fiveButtons()
{
    QList<controls::ToolButtonRow> b;
    for (int i = 1; i <= 5; ++i)
        b.append({QStringLiteral("K%1").arg(i), QString(), QStringLiteral("Tip %1").arg(i), QString()});
    return b;
}

// Runs `act` on the customise dialog once it is open.
void whenDialogOpens(std::function<void(controls::ToolbarCustomizeDialog *)> act)
{
    // A zero-time timer runs only once an event loop turns. Calling this before customize() lets
    // the lambda run inside the dialog's modal loop, where activeModalWidget is the dialog.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<controls::ToolbarCustomizeDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
    });
}
} // namespace

class ToolbarTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAreOneBased();
    void clickReportsIndexWhateverTheOrder();
    void layoutSaveAndRestore();
    void restoreIgnoresUnknownButtons();
    void customizeDialog();
    void customizeCancelled();
    void docking();
    void everyButtonOnTheBar();
    void statusPanels();
    void picturesDecodedOnce();
    void pictureStoreKeepsTheRecentOnes();
};

void ToolbarTest::buttonsAreOneBased()
{
    QMainWindow w;
    // Created with a main window, the toolbar is docked in the top area; docking() relies on this.
    controls::Toolbar tb(QStringLiteral("Toolbar1"), &w);
    tb.setButtons(fiveButtons());
    QCOMPARE(tb.buttonCount(), 5);
    QCOMPARE(tb.buttonToolTip(1), QStringLiteral("Tip 1"));
    QCOMPARE(tb.buttonToolTip(5), QStringLiteral("Tip 5"));
    tb.setButtonEnabled(1, false);
    tb.setButtonVisible(3, false);
    tb.setButtonToolTip(2, QStringLiteral("Other"));
    QVERIFY(!tb.buttonEnabled(1));
    QVERIFY(tb.buttonEnabled(2));
    QVERIFY(!tb.buttonVisible(3));
    QCOMPARE(tb.buttonToolTip(2), QStringLiteral("Other"));
    // Out of range: ignored, getters give nothing.
    tb.setButtonEnabled(0, false);
    // Valid indexes run from 1 to buttonCount(), so 0 and 6 are both out of range for five
    // buttons.
    tb.setButtonEnabled(6, false);
    QVERIFY(!tb.buttonEnabled(0));
    QVERIFY(!tb.buttonEnabled(6));
    QCOMPARE(tb.buttonToolTip(99), QString());
}

void ToolbarTest::clickReportsIndexWhateverTheOrder()
{
    QMainWindow w;
    controls::Toolbar tb(QStringLiteral("Toolbar1"), &w);
    tb.setButtons(fiveButtons());
    // Only the listed buttons are shown, in that order. Buttons 2 and 4 are left off the bar,
    // which is why actions() has 3 entries.
    tb.setLayoutOrder({5, 1, 3});
    QSignalSpy spy(&tb, &controls::Toolbar::buttonClick);
    // Button 5 sits first in the shown order, yet the signal carries 5, its button number, and not
    // its place on the bar.
    tb.buttonAction(5)->trigger();
    tb.buttonAction(3)->trigger();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 5);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(tb.actions().size(), 3);
    QVERIFY(!tb.buttonVisible(2));
}

void ToolbarTest::layoutSaveAndRestore()
{
    ProgramFixture fx;
    QMainWindow w;
    controls::Toolbar first(QStringLiteral("Toolbar1"), &w);
    first.setButtons(fiveButtons());
    // Nothing saved: the designed layout stays.
    first.setLayoutOrder({2, 1});
    // Nothing is saved yet, so restore returns false and the order set just before is kept.
    QVERIFY(!first.restoreLayout("ZelmAct72", "User1", "Toolbar1"));
    QCOMPARE(first.layoutOrder(), (QList<int>{2, 1}));
    first.setLayoutOrder({4, 2, 5});
    // The arguments are the store name, the section and the value name.
    // restoreIgnoresUnknownButtons writes the same store by hand as "[User1]" and "Toolbar1=K3,
    // ...".
    first.saveLayout("ZelmAct72", "User1", "Toolbar1");
    QVERIFY(QFile::exists(controls::userStorePath("ZelmAct72")));

    controls::Toolbar second(QStringLiteral("Toolbar1"), &w);
    second.setButtons(fiveButtons());
    // A new toolbar starts with the designed layout until a restore succeeds.
    QVERIFY(second.isDesignedLayout());
    QVERIFY(second.restoreLayout("ZelmAct72", "User1", "Toolbar1"));
    QCOMPARE(second.layoutOrder(), (QList<int>{4, 2, 5}));
    // Another section or value name holds nothing.
    controls::Toolbar third(QStringLiteral("Toolbar1"), &w);
    third.setButtons(fiveButtons());
    QVERIFY(!third.restoreLayout("ZelmAct72", "User2", "Toolbar1"));
    QVERIFY(third.isDesignedLayout());
    // An emptied toolbar is remembered as empty.
    first.setLayoutOrder({});
    // Saving an empty order is different from saving nothing: the later restore succeeds and
    // yields no buttons.
    first.saveLayout("ZelmAct72", "User1", "Toolbar1");
    QVERIFY(third.restoreLayout("ZelmAct72", "User1", "Toolbar1"));
    QVERIFY(third.layoutOrder().isEmpty());
}

void ToolbarTest::restoreIgnoresUnknownButtons()
{
    ProgramFixture fx;
    const QString path = controls::userStorePath("ZelmAct72");
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The unknown name is dropped, and the second K3 is ignored in favour of its first place,
    // giving {3, 1}.
    f.write("[User1]\nToolbar1=K3, Nonsense, K3, K1\n");
    f.close();
    QMainWindow w;
    controls::Toolbar tb(QStringLiteral("Toolbar1"), &w);
    tb.setButtons(fiveButtons());
    QVERIFY(tb.restoreLayout("ZelmAct72", "User1", "Toolbar1"));
    QCOMPARE(tb.layoutOrder(), (QList<int>{3, 1}));
    // Nothing usable at all: the layout stays.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // No entry names a known button, so the restore fails.
    f.write("[User1]\nToolbar1=\"\\x1\\x2\", Z9\n");
    f.close();
    // The restore above left {3, 1}; resetting first gives isDesignedLayout something to confirm
    // after the failed restore.
    tb.resetLayout();
    QVERIFY(!tb.restoreLayout("ZelmAct72", "User1", "Toolbar1"));
    QVERIFY(tb.isDesignedLayout());
}

void ToolbarTest::customizeDialog()
{
    QMainWindow w;
    controls::Toolbar tb(QStringLiteral("Toolbar1"), &w);
    tb.setButtons(fiveButtons());
    QSignalSpy change(&tb, &controls::Toolbar::change);
    whenDialogOpens([](controls::ToolbarCustomizeDialog *d) {
        // Rows count from 0. Starting from {1,2,3,4,5}, removing row 1 leaves {1,3,4,5}, with
        // button 2 in the available list.
        d->shownList()->setCurrentRow(1); // button 2
        d->removeSelected();
        d->shownList()->setCurrentRow(3); // button 5
        // Button 5 moves up twice: {1,3,5,4}, then {1,5,3,4}. The selection stays on it, at row 1.
        d->moveSelected(-1);
        d->moveSelected(-1);
        d->availableList()->setCurrentRow(0); // button 2 back, after the selection
        // Button 2 goes in after the selected button 5, giving {1,5,2,3,4}.
        d->addSelected();
        d->accept();
    });
    tb.customize();
    // Several edits in one accepted dialog emit change only once.
    QCOMPARE(change.size(), 1);
    QCOMPARE(tb.layoutOrder(), (QList<int>{1, 5, 2, 3, 4}));

    // Reset brings back the designed layout.
    whenDialogOpens([](controls::ToolbarCustomizeDialog *d) {
        d->resetToDesign();
        d->accept();
    });
    tb.customize();
    QCOMPARE(change.size(), 2);
    QVERIFY(tb.isDesignedLayout());
}

void ToolbarTest::customizeCancelled()
{
    QMainWindow w;
    controls::Toolbar tb(QStringLiteral("Toolbar1"), &w);
    tb.setButtons(fiveButtons());
    QSignalSpy change(&tb, &controls::Toolbar::change);
    whenDialogOpens([](controls::ToolbarCustomizeDialog *d) {
        d->shownList()->setCurrentRow(0);
        d->removeSelected();
        // Rejecting throws away the removal: no signal, and the design stays.
        d->reject();
    });
    tb.customize();
    QCOMPARE(change.size(), 0);
    QVERIFY(tb.isDesignedLayout());
    // Accepting without a change is no change either.
    whenDialogOpens([](controls::ToolbarCustomizeDialog *d) { d->accept(); });
    tb.customize();
    QCOMPARE(change.size(), 0);
}

void ToolbarTest::docking()
{
    QMainWindow w;
    controls::Toolbar tb(QStringLiteral("Toolbar2"), &w);
    tb.setButtons(fiveButtons());
    // Toolbar2 starts in the top area, like Toolbar1.
    QCOMPARE(w.toolBarArea(&tb), Qt::TopToolBarArea);
    tb.setAlign(controls::Align::Left);
    QCOMPARE(w.toolBarArea(&tb), Qt::LeftToolBarArea);
    tb.hide();
    tb.setAlign(controls::Align::Right);
    QCOMPARE(w.toolBarArea(&tb), Qt::RightToolBarArea);
    QVERIFY(tb.isHidden()); // docking keeps it hidden
}

void ToolbarTest::everyButtonOnTheBar()
{
    // The program's top toolbar: 31 buttons with pictures, in windows of the two display sizes
    // and back. None hides behind the bar's overflow arrow; the pictures keep their designed size
    // where there is room for it.
    ProgramFixture fx;
    // One 32×32 picture, encoded once as PNG in memory, is written under 31 file names.
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QList<controls::ToolButtonRow> buttons;
    for (int i = 1; i <= 31; ++i) {
        const QString image = QStringLiteral("tb%1.png").arg(i);
        fx.writeFile(image, png);
        buttons.append({QStringLiteral("A%1").arg(i), QString(), QStringLiteral("Button %1").arg(i), image});
    }
    QMainWindow w;
    w.setCentralWidget(new QWidget(&w));
    auto *tb = new controls::Toolbar(QStringLiteral("Toolbar1"), &w);
    tb->setButtons(buttons);
    // With a 28-pixel bar, the 32-pixel pictures must shrink to fit. designed is the size the
    // toolbar chose before any window width came into play.
    tb->setFixedHeight(28);
    const QSize designed = tb->iconSize();
    w.resize(1280, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The last entry goes back to 1280, to show that the picture size recovers after the narrow
    // window.
    const struct { int width; bool roomy; } sizes[] = {{1280, true}, {800, false}, {1280, true}};
    for (const auto &size : sizes) {
        w.resize(size.width, 600);
        // The wait lasts until the top toolbar has stretched to the new window width.
        QTRY_COMPARE(tb->width(), size.width);
        QApplication::processEvents();
        const QString where = QStringLiteral("%1 px wide").arg(size.width);
        for (int i = 1; i <= 31; ++i) {
            QWidget *button = tb->widgetForAction(tb->buttonAction(i));
            QVERIFY2(button && button->isVisible(), qPrintable(QStringLiteral("button %1, %2").arg(i).arg(where)));
            // Each button must lie wholly inside the bar, not merely exist.
            QVERIFY2(tb->rect().contains(button->geometry()),
                     qPrintable(QStringLiteral("button %1, %2").arg(i).arg(where)));
        }
        // Qt gives this object name to QToolBar's overflow button. It may be absent or hidden, but
        // never shown.
        auto *overflow = tb->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY2(!overflow || !overflow->isVisible(), qPrintable(where));
        if (size.roomy)
            QCOMPARE(tb->iconSize(), designed);
        else
            QVERIFY(tb->iconSize().width() < designed.width());
    }
}

void ToolbarTest::statusPanels()
{
    controls::StatusBar bar;
    // Panels count from 1. The false in the second entry leaves panel 2 hidden.
    bar.setPanels({{QStringLiteral("Main Menu"), QString()}, {QStringLiteral("Click to Restore Top Toolbar"), QString(), false}});
    QCOMPARE(bar.panelCount(), 2);
    QCOMPARE(bar.panelText(1), QStringLiteral("Main Menu"));
    // Panel 3 does not exist, so its text is empty.
    QCOMPARE(bar.panelText(3), QString());
    bar.setPanelText(1, QStringLiteral("Loading"));
    QCOMPARE(bar.panelText(1), QStringLiteral("Loading"));
    QSignalSpy spy(&bar, &controls::StatusBar::panelClick);
    // A hidden panel does not report clicks.
    bar.clickPanel(2); // hidden: no click
    QCOMPARE(spy.size(), 0);
    bar.setPanelVisible(2, true);
    bar.show();
    // A real mouse click on panel 2's widget reports its number, 2.
    QTest::mouseClick(bar.panel(2), Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    // Panel text is plain text, never markup.
    bar.setPanelText(1, QStringLiteral("<b>x</b>"));
    // With plain text the tags show as characters and are not rendered.
    QCOMPARE(bar.panel(1)->textFormat(), Qt::PlainText);
}

void ToolbarTest::picturesDecodedOnce()
{
    ProgramFixture fx;
    auto writePicture = [&](const QString &name, QColor color, int side) {
        QPixmap p(side, side);
        p.fill(color);
        QVERIFY(p.save(fx.path(name), "PNG"));
    };
    writePicture(QStringLiteral("Pic.png"), Qt::red, 16);
    // The file on disk is Pic.png. The rows ask for pic.PNG and Pic.png, and the loop also asks
    // for PIC.png, so every spelling must reach the same file.
    const QList<controls::ToolButtonRow> rows = {{QStringLiteral("K1"), QString(), QStringLiteral("One"), QStringLiteral("pic.PNG")},
                                                 {QStringLiteral("K2"), QString(), QStringLiteral("Two"), QStringLiteral("Pic.png")}};
    int decoded = controls::picturesDecoded();
    // Three windows' toolbars and a window icon: one decoding, one picture shared.
    for (int window = 0; window < 3; ++window) {
        QMainWindow w;
        controls::Toolbar tb(QStringLiteral("Toolbar2"), &w);
        tb.setButtons(rows);
        QCOMPARE(tb.buttonAction(1)->icon().pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::red));
        // Equal cache keys mean the toolbar icon and programIcon share one picture, not copies.
        QCOMPARE(tb.buttonAction(2)->icon().cacheKey(), controls::programIcon(QStringLiteral("PIC.png")).cacheKey());
    }
    // Three windows and four spellings cost one decoding in all.
    QCOMPARE(controls::picturesDecoded(), decoded + 1);

    // A picture changed on the disk is decoded again; a name that is not there gives none.
    writePicture(QStringLiteral("Pic.png"), Qt::blue, 20);
    // The rewrite changes the colour and size, so the cached red picture must not be returned.
    QCOMPARE(controls::programIcon(QStringLiteral("pic.png")).pixmap(16).toImage().pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(controls::picturesDecoded(), decoded + 2);
    decoded = controls::picturesDecoded();
    // A missing name or an empty name gives a null icon without counting a decoding.
    QVERIFY(controls::programIcon(QStringLiteral("2.ico")).isNull());
    QVERIFY(controls::programIcon(QString()).isNull());
    QCOMPARE(controls::picturesDecoded(), decoded);

    // The wallpaper: the last one is kept while it is unchanged.
    QCOMPARE(controls::sharedPicture(fx.path(QStringLiteral("Pic.png"))).size(), QSize(20, 20));
    // The second ask for the same unchanged path decodes nothing: one decoding for both.
    QCOMPARE(controls::sharedPicture(fx.path(QStringLiteral("Pic.png"))).size(), QSize(20, 20));
    QCOMPARE(controls::picturesDecoded(), decoded + 1);
    writePicture(QStringLiteral("Pic.png"), Qt::green, 24);
    QCOMPARE(controls::sharedPicture(fx.path(QStringLiteral("Pic.png"))).size(), QSize(24, 24));
    QVERIFY(controls::sharedPicture(QString()).isNull());
}

void ToolbarTest::pictureStoreKeepsTheRecentOnes()
{
    ProgramFixture fx;
    auto write = [&](const QString &name, int side) {
        QImage p(side, side, QImage::Format_RGB32);
        p.fill(Qt::darkCyan);
        return p.save(fx.path(name), "PNG");
    };
    auto ask = [&](const QString &name) { return controls::sharedPicture(fx.path(name)); };
    // Sides whose decoded size is small (a face), just small, and large (a title picture).
    const int small = 16, justSmall = 250, large = 300;
    // Decoded pictures take 4 bytes per pixel. 250×250×4 = 250000 must fit the small limit, while
    // 300×300×4 = 360000 must exceed it.
    QVERIFY(4 * justSmall * justSmall <= controls::SmallPictureBytes && 4 * large * large > controls::SmallPictureBytes);
    for (const QString &name : {QStringLiteral("A.png"), QStringLiteral("B.png"), QStringLiteral("C.png")})
        QVERIFY(write(name, small));
    QVERIFY(write(QStringLiteral("L1.png"), large));
    QVERIFY(write(QStringLiteral("L2.png"), large));

    // The small ones stay together, a large one beside them.
    int decoded = controls::picturesDecoded();
    // The first four asks decode A, B, C and L1. The second round finds all four kept.
    for (const char *file : {"A.png", "B.png", "C.png", "L1.png", "A.png", "B.png", "C.png", "L1.png"}) {
        const QString name = QLatin1String(file);
        QCOMPARE(ask(name).width(), name.startsWith(QLatin1Char('L')) ? large : small);
    }
    QCOMPARE(controls::picturesDecoded(), decoded + 4);
    // Of the large ones only the last is kept.
    QCOMPARE(ask(QStringLiteral("L2.png")).width(), large);
    // L2 replaced L1 as the kept large picture, so L1 is decoded again (+6 in all with L2). Its
    // second ask and A's ask cost nothing.
    QCOMPARE(ask(QStringLiteral("L1.png")).width(), large);
    QCOMPARE(ask(QStringLiteral("L1.png")).width(), large);
    QCOMPARE(ask(QStringLiteral("A.png")).width(), small);
    QCOMPARE(controls::picturesDecoded(), decoded + 6);

    // Past the bound the least recently asked for goes first; the others stay.
    const int many = int(controls::SmallPicturesBytes / (4 * justSmall * justSmall)) + 1;
    // many is one more than the small bound holds; for example, a bound of exactly four such
    // pictures would give many = 5.
    for (int i = 0; i < many; ++i)
        QVERIFY(write(QStringLiteral("S%1.png").arg(i), justSmall));
    decoded = controls::picturesDecoded();
    for (int i = 0; i < many; ++i)
        QCOMPARE(ask(QStringLiteral("S%1.png").arg(i)).width(), justSmall);
    QCOMPARE(controls::picturesDecoded(), decoded + many);
    // The newest picture and S1 are still kept, so these asks decode nothing.
    QCOMPARE(ask(QStringLiteral("S%1.png").arg(many - 1)).width(), justSmall);
    QCOMPARE(ask(QStringLiteral("S%1.png").arg(1)).width(), justSmall);
    QCOMPARE(controls::picturesDecoded(), decoded + many);
    // S0 was asked for before the other S pictures, so it alone among them was dropped and is
    // decoded again.
    QCOMPARE(ask(QStringLiteral("S0.png")).width(), justSmall);
    QCOMPARE(controls::picturesDecoded(), decoded + many + 1);
}

QTEST_MAIN(ToolbarTest)
#include "toolbar_test.moc"
