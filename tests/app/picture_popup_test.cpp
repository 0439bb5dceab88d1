// The picture pop-up: its four layouts, centring on the main window, enlarging, the hint, the
// ways it closes, and a picture that cannot be shown.
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
constexpr int PictureWidthPx = 100; // 1500 twips
constexpr int PictureHeightPx = 60; // 900 twips
constexpr double W = PictureWidthPx * 15.0;
constexpr double H = PictureHeightPx * 15.0;

void makePicture(ProgramFixture &fx, const QString &name, int width = PictureWidthPx, int height = PictureHeightPx)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QVERIFY(image.save(fx.path(name), "BMP"));
}

// The main window stands at 1500, 900 and is 9000 x 6000 twips.
void placeMainWindow(double left = 1500, double top = 900, float width = 9000, float height = 6000)
{
    Startfrm::instance().moveTwips(left, top);
    Z.MainWindowWidth = width;
    Z.MainWindowHeight = height;
}

// Shows the pop-up modally and runs `act` inside it; returns whether the pop-up was still open
// afterwards (it is then closed from code). `act` is not run when the pop-up closed by itself.
struct Run {
    bool hooked = false;
    bool leftOpen = false;
};
Run runPopup(const std::function<void(Form29 &)> &act)
{
    Run run;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        Form29 &d = Form29::instance();
        if (f != &d)
            return;
        run.hooked = true;
        act(d);
        QCoreApplication::processEvents(); // a click closes the window once its event is done
        if (d.isLoaded()) {
            run.leftOpen = true;
            d.unload();
        }
    });
    Form29::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    return run;
}

// Twips sizes and places are kept in whole pixels: equal within one pixel.
bool near(double actual, double expected) { return qAbs(actual - expected) <= 15.0; }
#define QCOMPARE_TWIPS(actual, expected)                                                                              \
    QVERIFY2(near((actual), (expected)),                                                                              \
             qPrintable(QStringLiteral("%1 = %2, expected %3").arg(#actual).arg(actual).arg(expected)))

double tw(int px) { return px * 15.0; }

// What the activity showing the picture says of its caption panel, as the test sets it.
bool captionPanel = false;
} // namespace

class PicturePopupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void layouts_data();
    void layouts();
    void topAtOrAboveScreenEdge_data();
    void topAtOrAboveScreenEdge();
    void pictureNotShown_data();
    void pictureNotShown();
    void closing_data();
    void closing();
    void otherButtonsDoNotClose();
    void enlarge();
    void enlargeNeedsRoom_data();
    void enlargeNeedsRoom();
    void enlargedStaysOnScreen_data();
    void enlargedStaysOnScreen();
    void hint();
};

void PicturePopupTest::init()
{
    captionPanel = false;
    Form29::setCaptionPanelRule([] { return captionPanel; });
}

void PicturePopupTest::layouts_data()
{
    QTest::addColumn<bool>("panelRule");
    QTest::addColumn<int>("activityMode");
    QTest::addColumn<int>("showMode");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("pictureLeft");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<int>("activityAfter");
    QTest::addColumn<int>("showAfter");
    // The rule and the activity's mode apart: the rule alone opens the panel layouts, and a mode
    // above 3 is cleared whatever the rule says.
    QTest::newRow("plain") << false << 0 << 0 << W + 40 << H + 300 << 0.0 << false << 0 << 0;
    QTest::newRow("panel layout, no panel wanted") << false << 1 << 2 << W + 40 << H + 300 << 0.0 << false << 1 << 0;
    QTest::newRow("panel wanted, mode 0") << true << 0 << 0 << W + 40 << H + 300 << 0.0 << false << 0 << 0;
    QTest::newRow("caption panel") << true << 2 << 1 << W + 40 << H + 1060 << 0.0 << true << 2 << 0;
    QTest::newRow("caption panel, wide") << true << 1 << 2 << W + 1640 << H + 1060 << 800.0 << true << 1 << 0;
    QTest::newRow("wide, no panel") << false << 0 << 9 << W + 1640 << H + 300 << 800.0 << false << 0 << 9;
    QTest::newRow("wide, panel wanted") << true << 1 << 9 << W + 1640 << H + 300 << 800.0 << false << 1 << 9;
    QTest::newRow("failed activity") << false << 19 << 1 << W + 40 << H + 300 << 0.0 << false << 0 << 0;
    QTest::newRow("failed activity, panel wanted") << true << 19 << 1 << W + 40 << H + 1060 << 0.0 << true << 0 << 0;
    QTest::newRow("sound test flag") << false << 88 << 0 << W + 40 << H + 300 << 0.0 << false << 0 << 0;
    QTest::newRow("mode 3 kept") << false << 3 << 0 << W + 40 << H + 300 << 0.0 << false << 3 << 0;
}

void PicturePopupTest::layouts()
{
    QFETCH(bool, panelRule);
    QFETCH(int, activityMode);
    QFETCH(int, showMode);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, pictureLeft);
    QFETCH(bool, panelShown);
    QFETCH(int, activityAfter);
    QFETCH(int, showAfter);
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Pres7.BMP"));
    placeMainWindow();
    Z.PictureName = QStringLiteral("pres7"); // any letter case
    Z.PictureCaption = QStringLiteral("Seventh President");
    // Layout 1 keeps the band as narrow as the picture: no caller gives it a president's term,
    // which is wider than this picture in the band's font.
    const QString band = showMode == 1 ? QStringLiteral("Born:  1807") : QStringLiteral("1898-1901   Born:  1807");
    Z.PicturePanelText = band;
    captionPanel = panelRule;
    Z.ActivityMode = qint16(activityMode);
    Z.ShowMode = qint16(showMode);
    SetHourglassPointer();
    const Run run = runPopup([&](Form29 &d) {
        QCOMPARE(d.caption(), QStringLiteral("Seventh President"));
        QCOMPARE(d.Image1->size(), QSize(PictureWidthPx, PictureHeightPx));
        QCOMPARE_TWIPS(d.twipsWidth(), width);
        QCOMPARE_TWIPS(d.twipsHeight(), height);
        // The design's sizes include the title bar and border: inside, the picture (and the
        // panel under it) fill the window to its lower edge, with no empty strip.
        QCOMPARE(d.height(), d.Image1->height() + (panelShown ? rt::twipsToPixels(760) : 0));
        QCOMPARE_TWIPS(tw(d.Image1->x()), pictureLeft);
        QCOMPARE_TWIPS(d.twipsLeft(), 1500 + 4500 - d.twipsWidth() / 2);
        QCOMPARE_TWIPS(d.twipsTop(), 900 + 3000 - d.twipsHeight() / 2 - 20);
        QCOMPARE(d.Panel3D1->isVisible(), panelShown);
        if (panelShown) {
            QCOMPARE(d.Panel3D1->text(), band);
            QCOMPARE(tw(d.Panel3D1->y()), H);
            QCOMPARE_TWIPS(tw(d.Panel3D1->height()), 730.0);
            QCOMPARE(d.Panel3D1->width(), d.width());
            QCOMPARE(d.Panel3D1->palette().color(QPalette::Window), rt::toQColor(Form29::PanelColor));
        }
        if (showMode == 9)
            QCOMPARE(d.Panel3D1->text(), QStringLiteral("1898-1901   Born:  1807")); // filled, not shown
        QCOMPARE(int(Z.ActivityMode), activityAfter);
        QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.Command1));
    });
    QVERIFY(run.hooked);
    QCOMPARE(int(Z.ShowMode), showAfter);
    QCOMPARE(int(Z.ActivityMode), activityAfter);
    // The closing cover was put up; an activity that wants the panel gets the hourglass back.
    QCOMPARE(Form29::instance().caption(), QStringLiteral("UNLOADING PICTURE\r"));
    QCOMPARE(fx.services.pointer.current, int(panelRule ? svc::PointerHourglass : svc::PointerDefault));
}

void PicturePopupTest::topAtOrAboveScreenEdge_data()
{
    QTest::addColumn<float>("mainHeight");
    QTest::addColumn<double>("top");
    // The window is 1200 twips high (900 + 300).
    QTest::newRow("top 0 stays") << 1200.0f << 0.0;
    QTest::newRow("above the edge stays") << 600.0f << -300.0;
    QTest::newRow("below the edge moves up") << 3000.0f << 900.0 - 20;
}

void PicturePopupTest::topAtOrAboveScreenEdge()
{
    QFETCH(float, mainHeight);
    QFETCH(double, top);
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Map1.bmp"));
    placeMainWindow(600, 0, 9000, mainHeight);
    Z.PictureName = QStringLiteral("Map1");
    runPopup([&](Form29 &d) {
        QCOMPARE(d.twipsHeight(), 1200.0);
        QCOMPARE_TWIPS(d.twipsTop(), top);
    });
}

void PicturePopupTest::pictureNotShown_data()
{
    QTest::addColumn<QString>("stem");
    QTest::newRow("empty name") << "";
    QTest::newRow("no such file") << "Pres99";
    QTest::newRow("not a picture") << "Garbage";
    QTest::newRow("cut-off picture") << "Cut";
    QTest::newRow("folder part") << "sub/Pres1";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("parent folder") << "../Pres1";
}

void PicturePopupTest::pictureNotShown()
{
    QFETCH(QString, stem);
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Pres1.bmp"));
    QDir(fx.folder()).mkdir(QStringLiteral("sub"));
    makePicture(fx, QStringLiteral("sub/Pres1.bmp"));
    makePicture(fx, QStringLiteral("...bmp"));
    fx.writeFile(QStringLiteral("Garbage.bmp"), QByteArray("BM\x10\x00not a picture at all", 23));
    fx.writeFile(QStringLiteral("Cut.bmp"), fx.readFile(QStringLiteral("Pres1.bmp")).left(40));
    placeMainWindow();
    Z.PictureName = stem;
    Z.PictureCaption = QStringLiteral("A caption");
    captionPanel = true;
    Z.ActivityMode = 1;
    Z.ShowMode = 1;
    SetHourglassPointer();
    const Run run = runPopup([](Form29 &) {});
    // It closes by itself as soon as it is active: no cover, design caption, default pointer.
    QVERIFY(!run.hooked);
    Form29 &d = Form29::instance();
    QVERIFY(!d.isLoaded());
    QCOMPARE(d.caption(), QStringLiteral("Form29"));
    QCOMPARE(d.PictureLoadFailed, qint16(0));
    QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
    QCOMPARE(Z.ShowMode, qint16(0));
    QCOMPARE(Z.ActivityMode, qint16(1));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
}

void PicturePopupTest::closing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("left click on the picture") << "picture";
    QTest::newRow("click on the caption panel") << "panel";
    QTest::newRow("click on the window") << "window";
    QTest::newRow("right click on the window") << "window right";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("space bar") << "space";
}

void PicturePopupTest::closing()
{
    QFETCH(QString, way);
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Pres2.bmp"));
    placeMainWindow();
    Z.PictureName = QStringLiteral("Pres2");
    captionPanel = true;
    Z.ShowMode = 2;
    const Run run = runPopup([&](Form29 &d) {
        QVERIFY(d.Panel3D1->isVisible());
        if (way == QLatin1String("picture"))
            QTest::mouseClick(d.Image1, Qt::LeftButton);
        else if (way == QLatin1String("panel"))
            QTest::mouseClick(d.Panel3D1, Qt::LeftButton);
        else if (way == QLatin1String("window"))
            QTest::mouseClick(d.surface, Qt::LeftButton, {}, QPoint(2, 10)); // left of the picture
        else if (way == QLatin1String("window right"))
            QTest::mouseClick(d.surface, Qt::RightButton, {}, QPoint(2, 10));
        else if (way == QLatin1String("enter"))
            QTest::keyClick(d.Command1, Qt::Key_Return);
        else if (way == QLatin1String("esc"))
            QTest::keyClick(d.Command1, Qt::Key_Escape);
        else
            QTest::keyClick(d.Command1, Qt::Key_Space);
    });
    QVERIFY(run.hooked);
    QVERIFY(!run.leftOpen);
    QCOMPARE(Form29::instance().caption(), QStringLiteral("UNLOADING PICTURE\r"));
    QCOMPARE(Z.ShowMode, qint16(0));
}

void PicturePopupTest::otherButtonsDoNotClose()
{
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Pres3.bmp"));
    placeMainWindow();
    Z.PictureName = QStringLiteral("Pres3");
    const Run run = runPopup([](Form29 &d) {
        QTest::mouseClick(d.Image1, Qt::MiddleButton);
        QTest::keyClick(d.Command1, Qt::Key_A);
        QCoreApplication::processEvents();
        QVERIFY(d.isLoaded());
    });
    QVERIFY(run.leftOpen);
}

void PicturePopupTest::enlarge()
{
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(QSize(1024, 768)); // 15360 x 11520 twips
    makePicture(fx, QStringLiteral("Event4.bmp"), 60, 100); // a tall picture
    placeMainWindow();
    Z.PictureName = QStringLiteral("Event4");
    captionPanel = true;
    Z.ShowMode = 2;
    runPopup([&](Form29 &d) {
        QVERIFY(d.Panel3D1->isVisible());
        fx.services.pointer.shapes.clear();
        QTest::keyClick(d.Command1, Qt::Key_F2);
        const double iw = tw(d.Image1->width());
        const double ih = tw(d.Image1->height());
        // Grown until one bound is reached: the height's here, as the picture is tall.
        QVERIFY2(ih >= 11520 - 660 - 15 && ih < (11520 - 660) * 1.1, qPrintable(QString::number(ih)));
        QVERIFY(iw < 15360 - 360);
        QVERIFY(qAbs(iw / ih - 0.6) < 0.02);
        QVERIFY(d.Image1->hasScaledContents());
        QVERIFY(d.Image1->isVisible());
        QCOMPARE(d.Image1->x(), 0);
        QVERIFY(!d.Panel3D1->isVisible());
        QCOMPARE_TWIPS(d.twipsWidth(), iw + 40);
        QCOMPARE_TWIPS(d.twipsHeight(), ih + 300);
        QCOMPARE_TWIPS(d.twipsLeft(), 1500 + 4500 - d.twipsWidth() / 2 - 40);
        QCOMPARE_TWIPS(d.twipsTop(), 11520 / 2 - d.twipsHeight() / 2 - 50);
        QCOMPARE(fx.services.pointer.shapes, (QList<int>{svc::PointerHourglass, svc::PointerDefault}));

        // A second enlargement finds no room; neither does the right button.
        const QRect before = d.geometry();
        QTest::keyClick(d.Command1, Qt::Key_F2);
        QTest::mouseClick(d.Image1, Qt::RightButton);
        QCOMPARE(d.geometry(), before);
        QCOMPARE(d.Image1->size(), QSize(qRound(iw / 15), qRound(ih / 15)));
        QVERIFY(d.isLoaded());
    });
    // Off the right edge of the screen it is centred on the screen instead.
    placeMainWindow(12000, 900);
    runPopup([&](Form29 &d) {
        QTest::mouseClick(d.Image1, Qt::RightButton);
        QVERIFY(d.Image1->width() > 60);
        QCOMPARE_TWIPS(d.twipsLeft(), 15360 / 2 - d.twipsWidth() / 2 - 40);
    });
}

void PicturePopupTest::enlargeNeedsRoom_data()
{
    // The window is 1540 x 1200 twips outside, 100 x 60 pixels inside.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("grows");
    QTest::newRow("width 350 twips more") << QSize(126, 400) << false;
    QTest::newRow("width 365 twips more") << QSize(127, 400) << true;
    QTest::newRow("height 360 twips more") << QSize(400, 104) << false;
    QTest::newRow("height 375 twips more") << QSize(400, 105) << true;
}

void PicturePopupTest::enlargeNeedsRoom()
{
    QFETCH(QSize, screen);
    QFETCH(bool, grows);
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(screen);
    makePicture(fx, QStringLiteral("Pres5.bmp"));
    placeMainWindow(0, 0, 3000, 3000);
    Z.PictureName = QStringLiteral("Pres5");
    runPopup([&](Form29 &d) {
        QCOMPARE(d.size(), QSize(100, 60));
        fx.services.pointer.shapes.clear();
        QTest::keyClick(d.Command1, Qt::Key_F2);
        QCOMPARE(d.Image1->width() > PictureWidthPx, grows);
        QCOMPARE(d.size() != QSize(100, 60), grows);
        QCOMPARE(fx.services.pointer.shapes.isEmpty(), !grows);
    });
}

void PicturePopupTest::enlargedStaysOnScreen_data()
{
    // The last pass of the growth may carry the picture well past the room it grew into.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("showMode");
    QTest::newRow("wide, large screen") << QSize(1280, 1024) << QSize(300, 100) << 0;
    QTest::newRow("wide, wider window") << QSize(1280, 1024) << QSize(240, 120) << 9;
    QTest::newRow("small, large screen") << QSize(1280, 1024) << QSize(40, 30) << 0;
    QTest::newRow("square, small screen") << QSize(800, 600) << QSize(90, 90) << 0;
    QTest::newRow("tall, small screen") << QSize(800, 600) << QSize(60, 150) << 0;
}

void PicturePopupTest::enlargedStaysOnScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, picture);
    QFETCH(int, showMode);
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(screen);
    makePicture(fx, QStringLiteral("Intro.bmp"), picture.width(), picture.height());
    placeMainWindow(0, 0, float(tw(screen.width())), float(tw(screen.height())));
    Z.PictureName = QStringLiteral("Intro");
    Z.ShowMode = showMode;
    runPopup([&](Form29 &d) {
        QTest::mouseClick(d.Image1, Qt::RightButton);
        QVERIFY(d.Image1->width() > picture.width());
        const QString where = QStringLiteral("%1 x %2 twips at %3, %4")
                                  .arg(d.twipsWidth())
                                  .arg(d.twipsHeight())
                                  .arg(d.twipsLeft())
                                  .arg(d.twipsTop());
        QVERIFY2(d.twipsLeft() >= 0 && d.twipsTop() >= 0, qPrintable(where));
        QVERIFY2(d.twipsLeft() + d.twipsWidth() <= tw(screen.width()), qPrintable(where));
        QVERIFY2(d.twipsTop() + d.twipsHeight() <= tw(screen.height()), qPrintable(where));
        // Grown until one bound was reached, and no further.
        const double iw = tw(d.Image1->width());
        const double ih = tw(d.Image1->height());
        QVERIFY2(iw >= tw(screen.width()) - 360 - 30 || ih >= tw(screen.height()) - 660 - 30, qPrintable(where));
        QVERIFY(qAbs(iw / ih - double(picture.width()) / picture.height()) < 0.03);
    });
    Z.ShowMode = 0;
}

void PicturePopupTest::hint()
{
    ProgramFixture fx;
    makePicture(fx, QStringLiteral("Pres6.bmp"), 300, 200);
    placeMainWindow();
    Z.PictureName = QStringLiteral("Pres6");
    const Run run = runPopup([&](Form29 &d) {
        QVERIFY(!d.Panel3D2->isVisible());
        QTest::keyClick(d.Command1, Qt::Key_F1);
        QVERIFY(d.Panel3D2->isVisible());
        QCOMPARE(d.Panel3D2->text(), Form29::HintText);
        QCOMPARE(d.Command2->text(), QStringLiteral("&Close"));
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.Command2));
        const double left = rt::Int(d.twipsWidth() / 2 - 1575.0 / 2);
        const double top = rt::Int(d.twipsHeight() / 2 - 1950.0 / 2) - 160;
        QCOMPARE(d.Panel3D2->pos(), QPoint(rt::twipsToPixels(left), rt::twipsToPixels(top)));

        // With the hint up, F1 and F2 do nothing and Enter hides the hint.
        const QRect before = d.geometry();
        QTest::keyClick(d.Command2, Qt::Key_F2);
        QTest::keyClick(d.Command2, Qt::Key_F1);
        QCOMPARE(d.geometry(), before);
        QTest::keyClick(d.Command2, Qt::Key_Return);
        QVERIFY(d.isLoaded());
        QVERIFY(!d.Panel3D2->isVisible());
        QCOMPARE(d.focusWidget(), static_cast<QWidget *>(d.Command1));

        // The space bar hides it too; Esc closes the window even with the hint up.
        QTest::keyClick(d.Command1, Qt::Key_F1);
        QTest::keyClick(d.Command2, Qt::Key_Space);
        QVERIFY(!d.Panel3D2->isVisible());
        QVERIFY(d.isLoaded());
        QTest::keyClick(d.Command1, Qt::Key_F1);
        QTest::mouseClick(d.Panel3D2, Qt::LeftButton); // a click on the hint itself does nothing
        QCoreApplication::processEvents();
        QVERIFY(d.isLoaded());
        QTest::keyClick(d.Command2, Qt::Key_Escape);
        QVERIFY(!d.isLoaded());
    });
    QVERIFY(!run.leftOpen);
}

QTEST_MAIN(PicturePopupTest)
#include "picture_popup_test.moc"
