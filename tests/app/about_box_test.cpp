// The About box: its controls and places, the credits behind the code word, the ways to close
// it, the web link, the right-button pop-up, and its place on the main window.
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Shows the box modally and runs `act` on it once it is up. When `act` leaves it open, the box
// is closed from the nested loop afterwards, as a user would close it.
void withAboutBox(const std::function<void(Form13 &)> &act)
{
    int hooks = 0;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        if (f != &Form13::instance())
            return;
        ++hooks;
        act(Form13::instance());
        if (f->isLoaded())
            QTimer::singleShot(0, f, [f] { f->unload(); });
    });
    Form13::instance().showModal();
    forms::Runtime::setModalHook(nullptr);
    QCOMPARE(hooks, 1);
}

// Runs `trigger` and reports the pop-up menu that opened meanwhile (its item texts), choosing
// the item `choose` in it, or closing it when `choose` is empty. No pop-up: nullopt.
std::optional<QStringList> popupDuring(const std::function<void()> &trigger, const QString &choose = QString())
{
    std::optional<QStringList> seen;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QStringList texts;
        QAction *pick = nullptr;
        for (QAction *a : menu->actions()) {
            if (!a->isVisible())
                continue;
            texts << a->text();
            if (a->text() == choose)
                pick = a;
        }
        seen = texts;
        if (pick) {
            menu->setActiveAction(pick);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    trigger();
    QCoreApplication::processEvents();
    return seen;
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void openedFromTheMainWindow();
    void captionsAndLooks();
    void places_data();
    void places();
    void centredOnMainWindow();
    void codeWord_data();
    void codeWord();
    void otherKeysOnOk();
    void closes_data();
    void closes();
    void popupCarriers_data();
    void popupCarriers();
    void rightButtonOverTheUpperPart_data();
    void rightButtonOverTheUpperPart();
    void webLink();
};

void AboutBoxTest::initTestCase() { registerAboutBox(); }

void AboutBoxTest::openedFromTheMainWindow()
{
    ProgramFixture fx;
    Startfrm::instance().showForm();
    bool shown = false;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        shown = f == &Form13::instance() && Form13::instance().isModalShown();
        QTimer::singleShot(0, f, [f] { f->unload(); });
    });
    Startfrm::instance().runMenuItem(QStringLiteral("mHZelm"));
    forms::Runtime::setModalHook(nullptr);
    QVERIFY(shown);
    QVERIFY(!Form13::instance().isLoaded());
}

void AboutBoxTest::captionsAndLooks()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("ZelmAct.png")));
    withAboutBox([&](Form13 &f) {
        QCOMPARE(f.caption(), QStringLiteral("About Zelm Activities"));
        QCOMPARE(f.twipsWidth(), 4575.0);
        QCOMPARE(f.twipsHeight(), 3855.0);
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QVERIFY(!(f.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.backColor(), rt::SysButtonFace);
        QVERIFY(f.font().bold());

        const QStringList lines = f.Label1->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.at(0), QStringLiteral("Zelm Activities For Windows"));
        QCOMPARE(lines.at(1), QStringLiteral("Version 7.2"));
        QCOMPARE(lines.at(2), QString());
        QCOMPARE(lines.at(3), QStringLiteral("Zelm Activities"));
        QCOMPARE(lines.at(9), QString());
        QVERIFY(lines.at(10).startsWith(QStringLiteral("Email: ")));
        QVERIFY(lines.at(6).contains(QStringLiteral("Qt")));
        QCOMPARE(Form13::noticeText().count(QChar(13)), 10);
        QVERIFY(!Form13::noticeText().contains(QLatin1Char('\n')));
        QVERIFY(!f.Label1->font().bold());
        QCOMPARE(f.Label1->textFormat(), Qt::PlainText);

        QCOMPARE(f.Command1->text(), QStringLiteral("OK"));
        QVERIFY(f.Command1->hasFocus() || QApplication::focusWidget() == nullptr);
        QCOMPARE(f.Label5->text(), QStringLiteral("Web Site:"));
        QVERIFY(app::WebAddress.contains(f.Label6->text()));
        QVERIFY(!f.Label6->text().isEmpty());
        QVERIFY(f.Label6->font().bold());
        QVERIFY(f.Label6->font().underline());
        QCOMPARE(f.Label6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The whole address fits its label.
        QVERIFY(f.Label6->fontMetrics().horizontalAdvance(f.Label6->text()) + f.Label6->indent() <= f.Label6->width());
        QVERIFY(f.Label3->text().isEmpty());
        QVERIFY(f.Label2->isHidden());
        QVERIFY(!f.Image1->pixmap().isNull());
        QVERIFY(f.Image1->pixmap().width() <= f.Image1->contentsRect().width());
        QVERIFY(!f.windowIcon().isNull());

        // The Options menu is not on a menu bar; it holds one item, "OK".
        QVERIFY(!f.menuWidget() || f.menuWidget()->isHidden() || f.menuBar()->actions().isEmpty());
        QCOMPARE(f.mO->title(), QStringLiteral("Opt"));
        QCOMPARE(f.mO->actions().size(), 1);
        QCOMPARE(f.mOOK->text(), QStringLiteral("OK"));
    });
}

void AboutBoxTest::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("twips"); // left, top, width, height
    QTest::newRow("Image1") << "Image1" << QRectF(135, 120, 540, 540);
    QTest::newRow("Label1") << "Label1" << QRectF(975, 75, 4185, 2340);
    QTest::newRow("Label3") << "Label3" << QRectF(60, -60, 4410, 2565);
    QTest::newRow("Command1") << "Command1" << QRectF(3555, 1830, 855, 375);
    QTest::newRow("Label5") << "Label5" << QRectF(955, 2310, 1215, 180);
    QTest::newRow("Label6") << "Label6" << QRectF(1705, 2310, 1800, 270);
    QTest::newRow("Label2") << "Label2" << QRectF(3240, 15, 180, 240);
    QTest::newRow("Line1") << "Line1" << QRectF(75, 2640, 4530 - 75, 0);
}

void AboutBoxTest::places()
{
    QFETCH(QString, name);
    QFETCH(QRectF, twips);
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        auto *w = f.findChild<QWidget *>(name);
        QVERIFY(w);
        const QRect px = w->geometry();
        QCOMPARE(px.x(), rt::twipsToPixels(twips.x()));
        QCOMPARE(px.y(), rt::twipsToPixels(twips.y()));
        // The link may grow to the right to show the whole address.
        if (name == QLatin1String("Label6"))
            QVERIFY(px.width() >= rt::twipsToPixels(twips.width()) && px.right() < f.width());
        else
            QCOMPARE(px.width(), qMax(1, rt::twipsToPixels(twips.width())));
        QCOMPARE(px.height(), qMax(1, rt::twipsToPixels(twips.height())));
    });
}

void AboutBoxTest::centredOnMainWindow()
{
    ProgramFixture fx;
    // The main window at 1500, 750 twips, its recorded size 9015 x 6015 twips.
    Startfrm::instance().move(100, 50);
    Z.MainWindowWidth = 9015;
    Z.MainWindowHeight = 6015;
    withAboutBox([](Form13 &f) {
        QCOMPARE(f.twipsLeft(), 9015 / 2.0 + 1500 - 4575 / 2.0);
        QCOMPARE(f.twipsTop(), 6015 / 2.0 + 750 - 3855 / 2.0);
    });
    // The recorded size counts, not the main window's present size.
    Startfrm::instance().resize(400, 300);
    Z.MainWindowWidth = 12015;
    withAboutBox([](Form13 &f) { QCOMPARE(f.twipsLeft(), 12015 / 2.0 + 1500 - 4575 / 2.0); });
}

void AboutBoxTest::codeWord_data()
{
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<bool>("credits");
    QTest::newRow("code word") << std::optional<QString>(QStringLiteral("TULE")) << true;
    QTest::newRow("lower case") << std::optional<QString>(QStringLiteral("tule")) << true;
    QTest::newRow("mixed case") << std::optional<QString>(QStringLiteral("tUlE")) << true;
    QTest::newRow("trailing blank") << std::optional<QString>(QStringLiteral("TULE ")) << false;
    QTest::newRow("part of it") << std::optional<QString>(QStringLiteral("TUL")) << false;
    QTest::newRow("another word") << std::optional<QString>(QStringLiteral("HELLO")) << false;
    QTest::newRow("empty") << std::optional<QString>(QString()) << false;
    QTest::newRow("cancel") << std::optional<QString>() << false;
}

void AboutBoxTest::codeWord()
{
    QFETCH(std::optional<QString>, typed);
    QFETCH(bool, credits);
    ProgramFixture fx;
    fx.services.dialogs.inputAnswers << typed;
    withAboutBox([&](Form13 &f) {
        f.Command1->setFocus();
        QTest::keyClick(f.Command1, Qt::Key_F9);
        QCOMPARE(fx.services.dialogs.inputPrompts, QStringList{QString()});
        // The code box stands at 2800, 1800 twips from the screen's corner.
        QCOMPARE(fx.services.dialogs.inputPlaces, QList<QPointF>{QPointF(2800, 1800)});
        if (credits) {
            QCOMPARE(fx.services.dialogs.messages.size(), 1);
            const fake::MessageCall &m = fx.services.dialogs.messages.first();
            QCOMPARE(m.title, QStringLiteral("Software Information"));
            QCOMPARE(m.icon(), int(svc::Information));
            QCOMPARE(m.buttons(), int(svc::OkOnly));
            QCOMPARE(m.text, Form13::creditsText());
            const QStringList lines = m.text.split(QChar(13));
            QCOMPARE(lines.size(), 8);
            QVERIFY(lines.at(0).startsWith(QStringLiteral("Written: ")) && lines.at(0).endsWith(QLatin1Char(',')));
            QVERIFY(lines.at(1).startsWith(QStringLiteral("Reviewed: ")) && lines.at(1).endsWith(QLatin1Char(',')));
            QVERIFY(lines.at(2).endsWith(QLatin1Char(',')));
        } else {
            QVERIFY(fx.services.dialogs.messages.isEmpty());
        }
        // Whatever was typed, the box stays open and keeps nothing of it.
        QVERIFY(f.isLoaded());
        QVERIFY(f.formText.isEmpty());
    });
}

void AboutBoxTest::otherKeysOnOk()
{
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        f.Command1->setFocus();
        for (Qt::Key key : {Qt::Key_F8, Qt::Key_F10, Qt::Key_A, Qt::Key_Tab})
            QTest::keyClick(f.Command1, key);
        QVERIFY(fx.services.dialogs.inputPrompts.isEmpty());
        QVERIFY(f.isLoaded());
    });
}

void AboutBoxTest::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "click";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("Enter on OK") << "enter";
    QTest::newRow("pop-up OK") << "popup";
}

void AboutBoxTest::closes()
{
    QFETCH(QString, how);
    ProgramFixture fx;
    bool stillOpen = true;
    withAboutBox([&](Form13 &f) {
        f.Command1->setFocus();
        if (how == QLatin1String("click"))
            QTest::mouseClick(f.Command1, Qt::LeftButton);
        else if (how == QLatin1String("esc"))
            QTest::keyClick(f.Command1, Qt::Key_Escape);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(f.Command1, Qt::Key_Return);
        else
            QCOMPARE(popupDuring([&] { QTest::mouseClick(f.Label3, Qt::RightButton); }, QStringLiteral("OK"))
                         .value_or(QStringList{"no pop-up"}),
                     QStringList{"OK"});
        stillOpen = f.isLoaded();
    });
    QVERIFY(!stillOpen);
    QVERIFY(!Form13::instance().isLoaded());
    QVERIFY(fx.services.shell.urls.isEmpty());
}

void AboutBoxTest::popupCarriers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("popup");
    QTest::newRow("window surface, right") << "surface" << int(Qt::RightButton) << true;
    QTest::newRow("Label3, right") << "Label3" << int(Qt::RightButton) << true;
    QTest::newRow("Label3, left") << "Label3" << int(Qt::LeftButton) << false;
    QTest::newRow("Label3, middle") << "Label3" << int(Qt::MiddleButton) << false;
    QTest::newRow("Label1, right") << "Label1" << int(Qt::RightButton) << false;
    QTest::newRow("Image1, right") << "Image1" << int(Qt::RightButton) << false;
    QTest::newRow("Label5, right") << "Label5" << int(Qt::RightButton) << false;
    QTest::newRow("Label6, right") << "Label6" << int(Qt::RightButton) << false;
    QTest::newRow("Command1, right") << "Command1" << int(Qt::RightButton) << false;
}

void AboutBoxTest::popupCarriers()
{
    QFETCH(QString, name);
    QFETCH(int, button);
    QFETCH(bool, popup);
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        auto *w = f.findChild<QWidget *>(name);
        QVERIFY(w);
        const auto seen = popupDuring([&] { QTest::mouseClick(w, Qt::MouseButton(button)); });
        QCOMPARE(seen.has_value(), popup);
        if (popup)
            QCOMPARE(*seen, QStringList{"OK"});
        // Closing the pop-up without a choice leaves the box open.
        QVERIFY(f.isLoaded());
        QVERIFY(fx.services.shell.urls.isEmpty());
    });
}

void AboutBoxTest::rightButtonOverTheUpperPart_data()
{
    // Points of the box, as the window passes a click at them on to the control under the pointer.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("under");
    QTest::addColumn<bool>("popup");
    QTest::newRow("the notice text") << "notice" << "Label3" << true;
    QTest::newRow("the empty upper-right corner") << "corner" << "Label3" << true;
    QTest::newRow("the left margin") << "margin" << "Label3" << true;
    QTest::newRow("the icon") << "icon" << "Image1" << false;
    QTest::newRow("the OK button") << "ok" << "Command1" << false;
    QTest::newRow("the web site") << "link" << "Label6" << false;
}

void AboutBoxTest::rightButtonOverTheUpperPart()
{
    QFETCH(QString, where);
    QFETCH(QString, under);
    QFETCH(bool, popup);
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        const QRect upper = f.Label3->geometry();
        const QHash<QString, QPoint> points = {
            {QStringLiteral("notice"), f.Label1->geometry().center()},
            {QStringLiteral("corner"), QPoint(upper.right() - 3, upper.top() + 12)},
            {QStringLiteral("margin"), QPoint(upper.left() + 2, upper.top() + 100)},
            {QStringLiteral("icon"), f.Image1->geometry().center()},
            {QStringLiteral("ok"), f.Command1->geometry().center()},
            {QStringLiteral("link"), f.Label6->geometry().center()},
        };
        const QPoint at = points.value(where);
        QWidget *hit = f.centralWidget()->childAt(at);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), under);
        const QPoint inHit = hit->mapFrom(f.centralWidget(), at);
        const auto seen = popupDuring([&] { QTest::mouseClick(hit, Qt::RightButton, {}, inHit); });
        QCOMPARE(seen.has_value(), popup);
        QVERIFY(f.isLoaded());
    });
}

void AboutBoxTest::webLink()
{
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        // Where the label lies over the notice and the pop-up's label, the link gets the click.
        const QPoint inLink = f.Label6->geometry().center();
        QCOMPARE(f.centralWidget()->childAt(inLink), f.Label6.data());
        // A spot of the upper part where no other control lies belongs to the pop-up's label.
        QCOMPARE(f.centralWidget()->childAt(QPoint(f.Label3->x() + 2, f.Label3->y() + 100)), f.Label3.data());

        QTest::mouseClick(f.Label6, Qt::LeftButton);
        QCOMPARE(fx.services.shell.urls, QStringList{app::WebAddress});
        QVERIFY(f.isLoaded());
    });
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
