// The About box: what it shows, the credits behind the code word, the ways to close it, the web
// link, the right-button pop-up, and its place on the main window.
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "platform/checks/fit_check.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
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
    void everythingShows();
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
    void rightButtonAnywhere();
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

void AboutBoxTest::everythingShows()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(QStringLiteral("ZelmAct.png")));
    withAboutBox([&](Form13 &f) {
        // Every caption fits its control in this machine's fonts, none running into another.
        const QList<forms::fit::Report> misfits = forms::fit::measureAll(&f);
        QVERIFY2(misfits.isEmpty(), qPrintable(forms::fit::describe(misfits)));
        // The whole web address shows, inside the box.
        QVERIFY(!f.Label6->text().isEmpty());
        QVERIFY(f.Label6->fontMetrics().horizontalAdvance(f.Label6->text()) + f.Label6->indent() <= f.Label6->width());
        QVERIFY(f.Label6->geometry().right() < f.centralWidget()->width());
        // The icon shows whole in its frame.
        QVERIFY(!f.Image1->pixmap().isNull());
        QVERIFY(f.Image1->pixmap().width() <= f.Image1->contentsRect().width());
        QVERIFY(f.Image1->pixmap().height() <= f.Image1->contentsRect().height());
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
    QTest::newRow("Label1, right") << "Label1" << int(Qt::RightButton) << true;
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

void AboutBoxTest::rightButtonAnywhere()
{
    // Over any part of the box but the icon, the OK button and the web site's caption and link,
    // which keep a click to themselves, the right button pops up the box's menu. Every control
    // that lies uppermost at some point of the box is clicked there once.
    ProgramFixture fx;
    withAboutBox([&](Form13 &f) {
        QWidget *surface = f.centralWidget();
        QList<QWidget *> parts;
        QList<QPoint> at;
        for (int y = 0; y < surface->height(); ++y) {
            for (int x = 0; x < surface->width(); ++x) {
                QWidget *hit = surface->childAt(x, y);
                if (!hit)
                    hit = surface;
                if (!parts.contains(hit)) {
                    parts << hit;
                    at << QPoint(x, y);
                }
            }
        }
        const QStringList keepers = {QStringLiteral("Image1"), QStringLiteral("Command1"), QStringLiteral("Label5"),
                                     QStringLiteral("Label6")};
        QStringList wrong;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QWidget *hit = parts.at(i);
            const QPoint inHit = hit->mapFrom(surface, at.at(i));
            const bool popup = popupDuring([&] { QTest::mouseClick(hit, Qt::RightButton, {}, inHit); }).has_value();
            if (popup == keepers.contains(hit->objectName()))
                wrong << QStringLiteral("%1 at %2, %3: %4").arg(hit->objectName()).arg(at.at(i).x()).arg(at.at(i).y())
                             .arg(popup ? QStringLiteral("a pop-up") : QStringLiteral("no pop-up"));
            QVERIFY(f.isLoaded());
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        for (const QString &keeper : keepers)
            QVERIFY2(std::any_of(parts.cbegin(), parts.cend(), [&](QWidget *w) { return w->objectName() == keeper; }),
                     qPrintable(keeper));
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
