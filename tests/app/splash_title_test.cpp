// The splash title's face: the first face of its list that the system has is asked for by name,
// in the order the system's font matching prefers them, and the title draws exactly as it did when
// the whole list was asked for and the font matching searched for the stand-in itself. The
// splash's picture is the bitmap's own.
#include "app/splash.h"
#include "tests/support/program_fixture.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QtTest>

class SplashTitleTest : public QObject {
    Q_OBJECT
private slots:
    void facesAskedFor_data();
    void facesAskedFor();
    void drawsAsTheWholeList();
    void showsItsPicture();
};

void SplashTitleTest::facesAskedFor_data()
{
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QStringList>("asked");
    const QStringList all = SplashTitleFaces;
    QTest::newRow("the face itself") << QStringList{"DejaVu Sans", "Times New Roman", "Tinos"} << QStringList{"Times New Roman"};
    QTest::newRow("the matching's first stand-in") << QStringList{"Nimbus Roman", "Liberation Serif", "Tinos"} << QStringList{"Tinos"};
    QTest::newRow("the next one") << QStringList{"Nimbus Roman", "Liberation Serif"} << QStringList{"Liberation Serif"};
    QTest::newRow("a face two foundries make") << QStringList{"DejaVu Serif", "Nimbus Roman [UKWN]", "Nimbus Roman [urw]"}
                                               << QStringList{"Nimbus Roman"};
    QTest::newRow("another letter case") << QStringList{"times new roman"} << QStringList{"Times New Roman"};
    QTest::newRow("a longer name is another face") << QStringList{"Nimbus Roman No9 L", "Times New Roman PS"} << all;
    QTest::newRow("none of them") << QStringList{"DejaVu Sans", "DejaVu Serif"} << all;
    QTest::newRow("no families at all") << QStringList{} << all;
}

void SplashTitleTest::facesAskedFor()
{
    QFETCH(QStringList, system);
    QFETCH(QStringList, asked);
    QCOMPARE(splashTitleFamilies(system), asked);
    QCOMPARE(SplashTitleFaces.first(), QStringLiteral("Times New Roman"));
}

// On this system, whatever faces it has: the splash's own title drawn as the splash asks for its
// face, and again with the whole list asked for, pixel for pixel the same.
void SplashTitleTest::drawsAsTheWholeList()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("Splash1.bmp")));
    Splash1 &splash = Splash1::instance();
    splash.load();
    QVERIFY(splash.Label1);
    QLabel &title = *splash.Label1;
    QCOMPARE(title.font().families(), splashTitleFamilies(QFontDatabase::families()));
    QImage asked(title.size(), QImage::Format_ARGB32_Premultiplied);
    asked.fill(Qt::white);
    title.render(&asked);

    const QFont font = title.font();
    QFont whole = font;
    whole.setFamilies(SplashTitleFaces);
    title.setFont(whole);
    QImage searched(title.size(), QImage::Format_ARGB32_Premultiplied);
    searched.fill(Qt::white);
    title.render(&searched);
    splash.unload();

    QCOMPARE(QFontInfo(font).family(), QFontInfo(whole).family());
    QCOMPARE(QFontInfo(font).styleName(), QFontInfo(whole).styleName());
    QImage blank(asked.size(), asked.format());
    blank.fill(Qt::white);
    QVERIFY(asked != blank); // the title is drawn at all
    QCOMPARE(asked, searched);
}

void SplashTitleTest::showsItsPicture()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("Splash1.bmp")));
    const QString file = fx.path(QStringLiteral("Splash1.bmp"));
    Splash1 &splash = Splash1::instance();
    splash.load();
    QVERIFY(splash.Image1);
    {
        const QImage expected(file);
        QVERIFY(!expected.isNull());
        const QImage shown = splash.Image1->pixmap().toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }
    splash.unload();
}

QTEST_MAIN(SplashTitleTest)
#include "splash_title_test.moc"
