// The shared control kit: colour numbers kept exactly, what a colour reaches (a container's text
// colour stops at the controls inside it), places in twips at the design size and scaled, the
// report grid's fixed rows, selected row and grids made ahead, a list's rows (whole ones, chosen
// with the left button only), the access keys of an open menu, a look-up of a menu item by a name
// no item has reported, the kit's controls opening no menu of Qt's own, and a right-button press
// moving the focus to none of them.
#include "platform/controls/drop_down_list.h"
#include "platform/controls/elastic.h"
#include "platform/controls/file_list.h"
#include "platform/controls/grid.h"
#include "platform/controls/list_box.h"
#include "platform/controls/menus.h"
#include "platform/controls/panels.h"
#include "platform/controls/scroll_bar.h"
#include "platform/checks/fit_check.h"
#include "tests/support/event_counter.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QtTest>

#include <array>
#include <memory>

class ControlKitTest : public QObject {
    Q_OBJECT
private slots:
    void colorsKeptExactly_data();
    void colorsKeptExactly();
    void backColorReachesButtonsOnlyAsTheirOwn();
    void disabledTextStaysGrey();
    void textColorStaysWithItsControl_data();
    void textColorStaysWithItsControl();
    void colorAgainChangesNothing_data();
    void colorAgainChangesNothing();
    void placeTwips_data();
    void placeTwips();
    void placingAContainerPlacesItsControls();
    void whatIsKeptGoesWithTheWidget();
    void captionsGetRoomInTheFontShown();
    void captionsMadeWithTheWindowAreMeasuredWhenItIsLaidOut();
    void panelShrinksALongCaptionToFit();
    void gridRows();
    void gridSelection();
    void gridRowsFollowFont();
    void listRowsHoldTheirInk();
    void listShowsWholeRows_data();
    void listShowsWholeRows();
    void listChoosesWithTheLeftButtonOnly();
    void menuAccessKeys_data();
    void menuAccessKeys();
    void menuNamesNoItemHasAreReported_data();
    void menuNamesNoItemHasAreReported();
    void ownMenusRefused_data();
    void ownMenusRefused();
    void rightPressMovesNoFocus_data();
    void rightPressMovesNoFocus();
};

void ControlKitTest::colorsKeptExactly_data()
{
    QTest::addColumn<qint64>("color"); // the colour number, as the settings records hold it
    QTest::addColumn<QColor>("shown");
    QTest::newRow("black") << qint64(0) << QColor(0, 0, 0);
    QTest::newRow("white") << qint64(0xFFFFFF) << QColor(255, 255, 255);
    QTest::newRow("blue is the high byte") << qint64(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("teal") << qint64(0x808000) << QColor(0, 128, 128);
    QTest::newRow("button face") << qint64(rt::SysButtonFace) << rt::toQColor(rt::SysButtonFace);
    QTest::newRow("window background") << qint64(qint32(0x80000005u)) << rt::toQColor(rt::ColorNum(0x80000005u));
    QTest::newRow("highlight text") << qint64(qint32(0x8000000Eu)) << rt::toQColor(rt::ColorNum(0x8000000Eu));
}

void ControlKitTest::colorsKeptExactly()
{
    QFETCH(qint64, color);
    QFETCH(QColor, shown);
    const rt::ColorNum number = rt::ColorNum(color);
    for (QWidget *w : std::to_array<QWidget *>({new controls::Panel3D(QStringLiteral("P"), nullptr),
                                                new controls::Frame3D(QStringLiteral("F"), QStringLiteral("Frame"), nullptr),
                                                new controls::CommandButton(QStringLiteral("C"), QStringLiteral("&Go"), nullptr),
                                                new QWidget})) {
        QScopedPointer<QWidget> owner(w);
        controls::setBackColor(w, number);
        QCOMPARE(controls::backColor(w), number);
        QCOMPARE(w->palette().color(QPalette::Window), shown);
        QVERIFY(w->autoFillBackground());
        controls::setForeColor(w, number);
        QCOMPARE(controls::foreColor(w), number);
        QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), shown);
        QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::ButtonText), shown);
    }
    // A panel's own fore colour goes the same way.
    controls::Panel3D panel(QStringLiteral("P"), nullptr);
    panel.setForeColor(number);
    QCOMPARE(panel.foreColor(), number);
    QCOMPARE(controls::foreColor(&panel), number);
    // A widget the kit never coloured reads as the colour it shows.
    QWidget plain;
    QCOMPARE(controls::backColor(&plain), rt::fromQColor(plain.palette().color(QPalette::Window)));
    QCOMPARE(controls::backColor(nullptr), rt::ColorNum(0));
}

void ControlKitTest::backColorReachesButtonsOnlyAsTheirOwn()
{
    controls::Panel3D panel(QStringLiteral("Panel"), nullptr);
    auto *inside = new controls::CommandButton(QStringLiteral("Start"), QStringLiteral("&Start"), &panel);
    auto *label = new QLabel(&panel);
    const QColor face = inside->palette().color(QPalette::Button);
    controls::setBackColor(&panel, 0x0000FF);
    // The panel's colour shows through what stands on it, but a button keeps its own face.
    QCOMPARE(label->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(inside->palette().color(QPalette::Button), face);
    controls::setBackColor(inside, 0x00FF00);
    QCOMPARE(inside->palette().color(QPalette::Button), QColor(0, 255, 0));
    QCOMPARE(controls::backColor(inside), rt::ColorNum(0x00FF00));
}

void ControlKitTest::disabledTextStaysGrey()
{
    controls::CommandButton button(QStringLiteral("A"), QStringLiteral("A"), nullptr);
    const QColor grey = button.palette().color(QPalette::Disabled, QPalette::ButtonText);
    controls::setForeColor(&button, 0x000080);
    QCOMPARE(button.palette().color(QPalette::Active, QPalette::ButtonText), QColor(128, 0, 0));
    QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), grey);
}

void ControlKitTest::textColorStaysWithItsControl_data()
{
    // A container is given a text colour; `inside` stands in it, made before the colour or after.
    QTest::addColumn<QString>("container"); // "panel", "frame" or "grid"
    QTest::addColumn<QString>("inside");    // what stands in it; "panel in a panel" is the inner one
    QTest::addColumn<bool>("madeAfter");    // made after the container took its colour
    QTest::addColumn<bool>("live");         // the container keeps its live look when disabled
    QTest::addColumn<bool>("takesIt");      // a part of the container, not a control: takes its colour
    QTest::newRow("player panel in the players panel") << "panel" << "panel" << false << false << false;
    QTest::newRow("score panel in a player panel") << "panel" << "panel in a panel" << false << false << false;
    QTest::newRow("percentage bar") << "panel" << "percent bar" << false << false << false;
    QTest::newRow("result line made after the colour") << "panel" << "panel" << true << false << false;
    QTest::newRow("command button") << "panel" << "command button" << false << false << false;
    QTest::newRow("text box") << "panel" << "text box" << false << false << false;
    QTest::newRow("option button in a frame") << "frame" << "option button" << false << false << false;
    QTest::newRow("check button made after") << "frame" << "check button" << true << false << false;
    QTest::newRow("frame in a live panel") << "panel" << "frame" << false << true << false;
    QTest::newRow("a grid's header is the grid's") << "grid" << "header" << false << false << true;
}

void ControlKitTest::textColorStaysWithItsControl()
{
    QFETCH(QString, container);
    QFETCH(QString, inside);
    QFETCH(bool, madeAfter);
    QFETCH(bool, live);
    QFETCH(bool, takesIt);
    std::unique_ptr<QWidget> outer;
    if (container == u"panel")
        outer = std::make_unique<controls::Panel3D>(QStringLiteral("Panel3D4"), nullptr);
    else if (container == u"frame")
        outer = std::make_unique<controls::Frame3D>(QStringLiteral("SSFrame1"), QStringLiteral("Players"), nullptr);
    else
        outer = std::make_unique<controls::Grid>(QStringLiteral("Grid1"), nullptr, 2, 1);
    const auto make = [&]() -> QWidget * {
        if (inside == u"panel")
            return new controls::Panel3D(QStringLiteral("Panel3D3"), outer.get());
        if (inside == u"panel in a panel")
            return new controls::Panel3D(QStringLiteral("Panel3D9"),
                                         new controls::Panel3D(QStringLiteral("Panel3D3"), outer.get()));
        if (inside == u"percent bar")
            return new controls::PercentBar(QStringLiteral("Panel3D11"), outer.get(), true);
        if (inside == u"command button")
            return new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("&Start"), outer.get());
        if (inside == u"text box")
            return new controls::TextBox(QStringLiteral("Text1"), outer.get());
        if (inside == u"option button")
            return new controls::OptionButton(QStringLiteral("Option3D1"), QStringLiteral("2"), outer.get());
        if (inside == u"check button")
            return new controls::CheckButton(QStringLiteral("Check3D1"), QStringLiteral("Sound"), outer.get());
        if (inside == u"frame")
            return new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral("Timer"), outer.get());
        return static_cast<controls::Grid *>(outer.get())->horizontalHeader();
    };
    QWidget *child = madeAfter ? nullptr : make();
    if (live)
        controls::keepLiveLook(outer.get());
    controls::setForeColor(outer.get(), 0xFF0000);
    if (madeAfter)
        child = make();
    const QColor blue(0, 0, 255);
    QCOMPARE(outer->palette().color(QPalette::WindowText), blue);

    const QPalette desktop = QApplication::palette(child);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
            const QColor shown = child->palette().color(group, role);
            if (takesIt && group != QPalette::Disabled)
                QCOMPARE(shown, blue);
            else if (!takesIt)
                QCOMPARE(shown, desktop.color(group, role));
        }
    if (!takesIt) {
        QCOMPARE(controls::foreColor(child), rt::fromQColor(desktop.color(QPalette::WindowText)));
        // A colour given to the control is kept through the container's next one.
        controls::setForeColor(child, 0x004000);
        controls::setForeColor(outer.get(), 0x000080);
        QCOMPARE(child->palette().color(QPalette::WindowText), QColor(0, 64, 0));
    }
}

void ControlKitTest::colorAgainChangesNothing_data()
{
    // A container with a label inside; the label may have been given the colours before, the
    // container may show them already. Then the label is given `back` and `fore` (-1: not given).
    QTest::addColumn<qint64>("before");        // the label's own back colour beforehand; -1: none
    QTest::addColumn<qint64>("containerBack"); // -1: the container keeps the desktop's
    QTest::addColumn<qint64>("back");
    QTest::addColumn<qint64>("fore");
    QTest::addColumn<bool>("changes");         // whether the label hears a palette change
    QTest::newRow("own colour again") << qint64(0x0000FF) << qint64(-1) << qint64(0x0000FF) << qint64(-1) << false;
    QTest::newRow("another colour") << qint64(0x0000FF) << qint64(-1) << qint64(0x00FF00) << qint64(-1) << true;
    QTest::newRow("the container's colour, not yet its own") << qint64(-1) << qint64(0x0000FF) << qint64(0x0000FF)
                                                              << qint64(-1) << true;
    QTest::newRow("own colour, a text colour new") << qint64(0x0000FF) << qint64(-1) << qint64(0x0000FF)
                                                   << qint64(0x00FFFF) << true;
    QTest::newRow("own colour and the text colour again") << qint64(0x0000FF) << qint64(-1) << qint64(0x0000FF)
                                                          << qint64(0) << false;
}

void ControlKitTest::colorAgainChangesNothing()
{
    QFETCH(qint64, before);
    QFETCH(qint64, containerBack);
    QFETCH(qint64, back);
    QFETCH(qint64, fore);
    QFETCH(bool, changes);
    QWidget container;
    auto *label = new QLabel(&container);
    if (containerBack >= 0)
        controls::setBackColor(&container, rt::ColorNum(containerBack));
    if (before >= 0)
        controls::setColors(label, rt::ColorNum(before), 0);
    EventCounter heard(QEvent::PaletteChange);
    label->installEventFilter(&heard);
    if (fore >= 0)
        controls::setColors(label, rt::ColorNum(back), rt::ColorNum(fore));
    else
        controls::setBackColor(label, rt::ColorNum(back));
    QCOMPARE(heard.count > 0, changes);
    QCOMPARE(label->palette().color(QPalette::Window), rt::toQColor(rt::ColorNum(back)));
    QCOMPARE(controls::backColor(label), rt::ColorNum(back));
    QVERIFY(label->autoFillBackground());
    // The colour is the label's own whatever it showed before: a new colour of the container
    // does not reach it.
    controls::setBackColor(&container, 0x808080);
    QCOMPARE(label->palette().color(QPalette::Window), rt::toQColor(rt::ColorNum(back)));

    // A second label made the same way takes the same colours (the kit keeps the palette it made
    // for the first), and a third that starts from other colours of its own is not given theirs
    // when it takes the same change as a plain one just before.
    auto *second = new QLabel(&container);
    auto *third = new QLabel(&container);
    auto *plain = new QLabel(&container);
    controls::setForeColor(third, 0x00FF00);
    controls::setColors(label, 0xFF0000, 0x00FFFF);
    controls::setColors(second, 0xFF0000, 0x00FFFF);
    QCOMPARE(second->palette(), label->palette());
    controls::setBackColor(plain, 0xFF0000);
    controls::setBackColor(third, 0xFF0000);
    QCOMPARE(third->palette().color(QPalette::Window), QColor(0, 0, 255));
    QCOMPARE(third->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

void ControlKitTest::placeTwips_data()
{
    QTest::addColumn<QSizeF>("design");   // the container's design size in twips; empty: none set
    QTest::addColumn<QSize>("container"); // its present size in pixels
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QRect>("expected");
    // 15 twips to the pixel.
    QTest::newRow("no design size") << QSizeF() << QSize(400, 300) << QRectF(300, 150, 1500, 450) << QRect(20, 10, 100, 30);
    QTest::newRow("at design size") << QSizeF(6000, 4500) << QSize(400, 300) << QRectF(300, 150, 1500, 450)
                                    << QRect(20, 10, 100, 30);
    QTest::newRow("rounded to the pixel") << QSizeF(6000, 4500) << QSize(400, 300) << QRectF(307, 142, 1508, 443)
                                          << QRect(20, 9, 101, 30);
    QTest::newRow("twice as wide") << QSizeF(6000, 4500) << QSize(800, 300) << QRectF(300, 150, 1500, 450)
                                   << QRect(40, 10, 200, 30);
    QTest::newRow("half as high") << QSizeF(6000, 4500) << QSize(400, 150) << QRectF(300, 150, 1500, 450)
                                  << QRect(20, 5, 100, 15);
}

void ControlKitTest::placeTwips()
{
    QFETCH(QSizeF, design);
    QFETCH(QSize, container);
    QFETCH(QRectF, twips);
    QFETCH(QRect, expected);
    QWidget parent;
    parent.resize(container);
    if (!design.isEmpty())
        controls::setDesignTwips(&parent, design);
    auto *child = new controls::Panel3D(QStringLiteral("Child"), &parent);
    controls::placeTwips(child, twips);
    QCOMPARE(child->geometry(), expected);
    QCOMPARE(controls::placedTwips(child), twips);
    // Placing again from the stored place gives the same place.
    controls::placeScaled(child);
    QCOMPARE(child->geometry(), expected);
}

void ControlKitTest::placingAContainerPlacesItsControls()
{
    QWidget window;
    window.resize(400, 300);
    controls::setDesignTwips(&window, QSizeF(6000, 4500));
    auto *group = new controls::Panel3D(QStringLiteral("Group"), &window);
    controls::setDesignTwips(group, QSizeF(3000, 1500));
    controls::placeTwips(group, 0, 0, 3000, 1500);
    auto *inside = new controls::OptionButton(QStringLiteral("Option"), QStringLiteral("One"), group);
    controls::placeTwips(inside, 1500, 750, 1500, 750);
    QCOMPARE(inside->geometry(), QRect(100, 50, 100, 50));
    // The window grows to twice its design size: the group is placed again, and its option with it.
    window.resize(800, 600);
    controls::placeScaled(group);
    QCOMPARE(group->geometry(), QRect(0, 0, 400, 200));
    QCOMPARE(inside->geometry(), QRect(200, 100, 200, 100));
}

void ControlKitTest::whatIsKeptGoesWithTheWidget()
{
    // Windows make and destroy their controls at every load, and a new control often takes the
    // memory of one just destroyed: it must start with no place, design size or colours of its
    // own. Both labels are made in the same memory here.
    QWidget window;
    window.resize(400, 300);
    auto *group = new QWidget(&window);
    controls::placeTwips(group, 0, 0, 6000, 4500);
    alignas(QLabel) unsigned char memory[sizeof(QLabel)];
    auto *old = new (memory) QLabel(QStringLiteral("Old"), group);
    const QPalette fresh = old->palette();
    controls::setDesignTwips(old, QSizeF(3000, 1500));
    controls::placeTwips(old, 300, 150, 1500, 450);
    controls::setColors(old, 255, 65280);
    controls::keepLiveLook(old);
    const bool kept = controls::isPlaced(old) && controls::hasBackColor(old);
    old->~QLabel();
    QVERIFY(kept);

    auto *again = new (memory) QLabel(QStringLiteral("New"), group);
    const auto destroy = qScopeGuard([again] { again->~QLabel(); });
    QVERIFY(!controls::isPlaced(again));
    QCOMPARE(controls::placedTwips(again), QRectF());
    QCOMPARE(controls::designTwips(again), QSizeF());
    QVERIFY(!controls::hasBackColor(again));
    QCOMPARE(controls::backColor(again), rt::fromQColor(fresh.color(QPalette::Window)));
    QCOMPARE(controls::foreColor(again), rt::fromQColor(fresh.color(QPalette::WindowText)));
    // Placing its container again leaves a control that was given no place where it is.
    again->setGeometry(5, 6, 7, 8);
    controls::placeScaled(group);
    QCOMPARE(again->geometry(), QRect(5, 6, 7, 8));
}

void ControlKitTest::captionsGetRoomInTheFontShown()
{
    // One caption, longer than the place given, on controls of each kind that grows for it and in
    // two sizes of type: each grows to what its caption needs in its own font, as far as its
    // container allows.
    QWidget window;
    window.resize(800, 300);
    const QString caption = QStringLiteral("A caption longer than its place");
    const QList<QWidget *> controlsMade = {
        new controls::OptionButton(QStringLiteral("Option"), caption, &window),
        new controls::CheckButton(QStringLiteral("Check"), caption, &window),
        new QLabel(caption, &window),
    };
    for (QWidget *control : controlsMade) {
        int smallWidth = 0;
        for (double points : {8.0, 16.0}) {
            controls::setFontSize(control, points, false);
            controls::placeTwips(control, 0, 0, 600, 450);
            QCOMPARE(control->width(), control->sizeHint().width());
            QVERIFY2(control->width() > 40, qPrintable(control->objectName()));
            if (smallWidth == 0)
                smallWidth = control->width();
        }
        QVERIFY2(control->width() > smallWidth, qPrintable(control->objectName()));
        // Near the container's right edge the room ends at the edge.
        controls::placeTwips(control, 11700, 0, 300, 450);
        QCOMPARE(control->geometry(), QRect(780, 0, 20, 30));
    }
    // A word-wrapped label keeps its place: its caption takes more lines instead.
    auto *wrapped = new QLabel(caption, &window);
    wrapped->setWordWrap(true);
    controls::placeTwips(wrapped, 0, 0, 600, 450);
    QCOMPARE(wrapped->width(), 40);
}

void ControlKitTest::captionsMadeWithTheWindowAreMeasuredWhenItIsLaidOut()
{
    // A window makes its controls at its design size and then lays them out at its own size,
    // fonts scaled with it: a caption gets its room then, in the font it is shown in.
    QWidget window;
    auto *panel = new QWidget(&window);
    panel->resize(400, 300);
    controls::setDesignTwips(panel, QSizeF(6000, 4500));
    const QString caption = QStringLiteral("A caption longer than its place");
    QList<QWidget *> made;
    {
        const controls::CaptionRoomLater laidOutLater;
        made = {new controls::OptionButton(QStringLiteral("Option"), caption, panel),
                new controls::CheckButton(QStringLiteral("Check"), caption, panel), new QLabel(caption, panel)};
        for (int i = 0; i < made.size(); ++i) {
            controls::setFontSize(made.at(i), 8, false);
            controls::placeTwips(made.at(i), 300, 300 + 600 * i, 600, 450);
            QCOMPARE(made.at(i)->geometry(), QRect(20, 20 + 40 * i, 40, 30));
        }
    }
    controls::ElasticResize elastic;
    elastic.setEnabled(true);
    elastic.capture(panel, QSizeF(400, 300));
    elastic.apply(QSizeF(800, 600));
    for (int i = 0; i < made.size(); ++i) {
        QWidget *control = made.at(i);
        QCOMPARE(control->font().pointSizeF(), 16.0);
        QCOMPARE(control->pos(), QPoint(40, 40 + 80 * i));
        QCOMPARE(control->width(), control->sizeHint().width());
    }
}

void ControlKitTest::panelShrinksALongCaptionToFit()
{
    QWidget window;
    window.resize(700, 200);
    auto *panel = new controls::Panel3D(QStringLiteral("Place"), &window);
    panel->setGeometry(0, 0, 240, 40);
    controls::setFontSize(panel, 14, true);
    panel->setShrinksToFit(true);
    window.show();
    const QString longPlace = QStringLiteral("Sharon, Windsor County, Vermont");
    const QString shortPlace = QStringLiteral("Nauvoo, Illinois");
    const auto fits = [&] { return forms::fit::describe(forms::fit::measure(panel)); };

    // Each caption starts from the size the panel was given: a long one steps down until it fits,
    // a short one after it is shown whole again.
    panel->setCaption(longPlace);
    QVERIFY(panel->font().pointSizeF() < 14);
    QVERIFY(panel->font().bold());
    QCOMPARE(fits(), QString());
    panel->setCaption(shortPlace);
    QCOMPARE(panel->font().pointSizeF(), 14.0);

    // A new size from outside (the window's elastic resize) is the new starting size.
    panel->setCaption(longPlace);
    controls::setFontSize(panel, 12, true);
    QVERIFY(panel->font().pointSizeF() < 12);
    QCOMPARE(fits(), QString());
    // Room enough for the long caption: it is shown in the size given.
    panel->resize(600, 80);
    QCOMPARE(panel->font().pointSizeF(), 12.0);

    // A panel that is not asked to shrink keeps its font, and the check tells the misfit.
    auto *plain = new controls::Panel3D(QStringLiteral("Plain"), &window);
    plain->setGeometry(0, 100, 240, 40);
    controls::setFontSize(plain, 14, true);
    plain->show();
    plain->setCaption(longPlace);
    QCOMPARE(plain->font().pointSizeF(), 14.0);
    QVERIFY(!forms::fit::measure(plain).isEmpty());
}

void ControlKitTest::gridRows()
{
    controls::Grid grid(QStringLiteral("Grid1"), nullptr, 3, 1);
    QCOMPARE(grid.fixedRows(), 1);
    QCOMPARE(grid.rows(), 1);
    grid.setTextMatrix(0, 0, QStringLiteral("Name"));
    grid.setColumnWidthsTwips({1500, 3000});
    QCOMPARE(grid.columnWidth(0), 100);
    QCOMPARE(grid.columnWidth(1), 200);
    QCOMPARE(grid.addRow({QStringLiteral("A"), QStringLiteral("1")}), 1);
    QCOMPARE(grid.addRow({QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("past the columns")}), 2);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.textMatrix(2, 2), QStringLiteral("x"));
    // Outside the grid: nothing read, a write below the last row adds rows, a write past the
    // columns does nothing.
    QCOMPARE(grid.textMatrix(7, 0), QString());
    QCOMPARE(grid.textMatrix(1, 9), QString());
    grid.setTextMatrix(4, 1, QStringLiteral("late"));
    QCOMPARE(grid.rows(), 5);
    QCOMPARE(grid.textMatrix(4, 1), QStringLiteral("late"));
    grid.setTextMatrix(1, 3, QStringLiteral("nowhere"));
    grid.setTextMatrix(-1, 0, QStringLiteral("nowhere"));
    QCOMPARE(grid.columnCount(), 3);
    // Clearing keeps the titles.
    grid.clearRows();
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("Name"));
    // Fewer rows than the fixed ones cannot be asked for.
    grid.setRows(0);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.textMatrix(0, 0), QStringLiteral("Name"));
    QCOMPARE(grid.addRow({QStringLiteral("C")}), 1);
    QVERIFY(grid.item(1, 0)->flags() & Qt::ItemIsSelectable);
}

void ControlKitTest::gridSelection()
{
    controls::Grid grid(QStringLiteral("Grid1"), nullptr, 2, 2);
    grid.resize(300, 120);
    for (int i = 0; i < 20; ++i)
        grid.addRow({QString::number(i), QStringLiteral("row")});
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.selectedRow(), -1);
    grid.selectRowAt(21);
    QCOMPARE(grid.selectedRow(), 21);
    // Selecting scrolls the row into view.
    QVERIFY(grid.viewport()->rect().intersects(grid.visualItemRect(grid.item(21, 0))));
    for (int row : {0, 1, 22, -1}) {
        grid.selectRowAt(row);
        QCOMPARE(grid.selectedRow(), -1);
    }
    // A click on a title selects nothing; a click on a row selects it.
    grid.selectRowAt(2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(2, 1)).center());
    QCOMPARE(grid.selectedRow(), 2);
    grid.scrollToTop();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 0)).center());
    QCOMPARE(grid.selectedRow(), 2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(3, 0)).center());
    QCOMPARE(grid.selectedRow(), 3);
}

void ControlKitTest::gridRowsFollowFont()
{
    // A window sizes its grid's font after making it, and the elastic resize sizes it again with
    // the window: the rows follow each time, down as well as up, rows added later included, so
    // that the rows a grid was sized for fit in it. A row the window sized itself keeps its size.
    controls::Grid grid(QStringLiteral("Grid2"), nullptr, 4, 0);
    controls::setFontSize(&grid, 14, true);
    grid.setRows(2);
    grid.setRowHeight(1, 50);
    for (double points : {8.0, 12.0, 8.0}) {
        controls::setFontSize(&grid, points, false);
        const int fitting = grid.fontMetrics().height() + 6;
        QCOMPARE(grid.rowHeight(0), fitting);
        QCOMPARE(grid.rowHeight(1), 50);
        grid.setRows(4);
        QCOMPARE(grid.rowHeight(3), fitting);
        grid.setRows(2);
    }
}

void ControlKitTest::listRowsHoldTheirInk()
{
    // A clue's blank ("___") reaches the font's lowest line: at every size the elastic resize
    // gives the clue lists, the row holds all of it, with the row's last line of pixels clear.
    for (double points : {8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 15.0, 16.5}) {
        controls::ListBox list;
        QFont f = list.font();
        f.setPointSizeF(points);
        list.setFont(f);
        list.addItems({QStringLiteral("2 - I ___ HERE"), QStringLiteral("3 - ___ ___")});
        list.resize(400, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QImage shot = list.viewport()->grab().toImage();
        const QRect row = list.visualItemRect(list.item(0));
        int lowestInk = -1;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 160)
                    lowestInk = y;
        QVERIFY2(lowestInk >= 0 && lowestInk < row.bottom(),
                 qPrintable(QStringLiteral("%1 pt: ink to %2, row to %3").arg(points).arg(lowestInk).arg(row.bottom())));
    }
}

void ControlKitTest::listShowsWholeRows_data()
{
    QTest::addColumn<int>("given");     // the height the window gives the box, in pixels
    QTest::addColumn<double>("points"); // its font
    // The crossword's clue lists at the smaller display and at full screen, and others.
    QTest::newRow("clues, smaller display") << 100 << 8.25;
    QTest::newRow("clues, full screen") << 130 << 10.5;
    QTest::newRow("clues, full screen, larger font") << 137 << 12.0;
    QTest::newRow("a row and a half") << 45 << 9.0;
    QTest::newRow("large font") << 300 << 16.5;
    QTest::newRow("less than a row: one row") << 12 << 10.0;
}

void ControlKitTest::listShowsWholeRows()
{
    QFETCH(int, given);
    QFETCH(double, points);
    QWidget window;
    window.resize(400, 400);
    auto *list = new controls::ListBox(&window);
    for (int i = 1; i <= 30; ++i)
        list->addItem(QStringLiteral("%1 - A CLUE ___ OF SOME LENGTH").arg(i));
    list->setGeometry(10, 10, 300, given);
    controls::setFontSize(list, points, false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The view lays itself out after a change, and shows or hides its scroll bars then.
    const auto laidOut = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    laidOut();

    // Whole rows only, as many as the height given holds (one at least), the box no taller than
    // it was given (unless that is less than one row).
    const auto wholeRows = [&](const QString &when) {
        const QString where = when + QStringLiteral(": box %1 px, viewport %2 px, row %3 px")
                                         .arg(list->height()).arg(list->viewport()->height()).arg(list->rowHeight());
        const int row = list->visualItemRect(list->item(0)).height();
        QVERIFY2(row == list->rowHeight(), qPrintable(where));
        const int edges = list->height() - list->viewport()->height();
        const int rows = list->viewport()->height() / row;
        QVERIFY2(rows >= 1 && list->viewport()->height() == rows * row, qPrintable(where));
        QVERIFY2(rows == 1 || list->height() <= given, qPrintable(where));
        QVERIFY2(given - edges < (rows + 1) * row, qPrintable(where));
        const int bottom = list->viewport()->height();
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            const bool whole = r.top() >= 0 && r.bottom() < bottom;
            const bool unseen = r.bottom() < 0 || r.top() >= bottom;
            QVERIFY2(whole || unseen, qPrintable(where + QStringLiteral(", row %1 cut").arg(i)));
        }
    };
    wholeRows(QStringLiteral("as placed"));
    const int height = list->height();
    // The elastic resize gives the font again, larger and back: the box keeps to the height it
    // was given, not to the one it took.
    controls::setFontSize(list, points * 1.7, false);
    laidOut();
    wholeRows(QStringLiteral("larger font"));
    controls::setFontSize(list, points, false);
    laidOut();
    wholeRows(QStringLiteral("font back"));
    QCOMPARE(list->height(), height);
    // Given more room, it takes as many whole rows as fit in it.
    given = height + 2 * list->rowHeight() + 3;
    list->resize(300, given);
    laidOut();
    wholeRows(QStringLiteral("taller"));
    QCOMPARE(list->height(), height + 2 * list->rowHeight());
}

// Only the left button chooses a row of a list: a click, a double click or a drag with the
// right or the middle button leaves the selection and the current row as they were.
void ControlKitTest::listChoosesWithTheLeftButtonOnly()
{
    QWidget window;
    window.resize(400, 300);
    auto *list = new controls::ListBox(&window);
    for (int i = 1; i <= 6; ++i)
        list->addItem(QStringLiteral("%1 - A CLUE").arg(i));
    list->setGeometry(10, 10, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    list->setCurrentRow(1);
    QWidget *rows = list->viewport();
    auto at = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
    int changes = 0;
    connect(list, &QListWidget::itemSelectionChanged, list, [&] { ++changes; });
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(rows, button, {}, at(3));
        QTest::mouseDClick(rows, button, {}, at(4));
        QTest::mousePress(rows, button, {}, at(2));
        QMouseEvent drag(QEvent::MouseMove, at(5), rows->mapToGlobal(at(5)), Qt::NoButton, button, {});
        QApplication::sendEvent(rows, &drag);
        QTest::mouseRelease(rows, button, {}, at(5));
    }
    QCOMPARE(changes, 0);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(1)});
    QTest::mouseClick(rows, Qt::LeftButton, {}, at(3));
    QCOMPARE(list->currentRow(), 3);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(3)});
}

void ControlKitTest::menuAccessKeys_data()
{
    // The menu's items from the top: a caption ending in ">" has a menu of its own, one starting
    // with "-" is disabled, one with "~" hidden. The letters typed into the open menu ("\r" is
    // Enter), and after each what the menu shows: "at X" X selected, "opened X" X's own menu
    // dropped down, "ran X" X chosen and the menus closed, "at -" nothing selected.
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("seen");
    QTest::newRow("two share a key, one disabled: the other opens at once")
        << QStringList{"-P&layer Option>", "Question &Level>", "&Start"} << "l" << QStringList{"opened Question Level"};
    QTest::newRow("two enabled share a key: each press moves, Enter opens")
        << QStringList{"P&layer Option>", "Question &Level>", "&Start"} << "lll\r"
        << QStringList{"at Player Option", "at Question Level", "at Player Option", "opened Player Option"};
    QTest::newRow("two commands share a key: moved to, then Enter runs")
        << QStringList{"&Start", "&Save", "E&xit"} << "ss\r" << QStringList{"at Start", "at Save", "ran Save"};
    QTest::newRow("a disabled one among three sharing is passed over")
        << QStringList{"&Start", "-&Save", "&Stop"} << "sss" << QStringList{"at Start", "at Stop", "at Start"};
    QTest::newRow("a command alone with its key runs at once")
        << QStringList{"&Start", "E&xit"} << "x" << QStringList{"ran Exit"};
    QTest::newRow("a key only a disabled item has: nothing")
        << QStringList{"-&Start", "E&xit"} << "s" << QStringList{"at -"};
    QTest::newRow("a hidden item shares no key")
        << QStringList{"~&Next", "&New"} << "n" << QStringList{"ran New"};
}

void ControlKitTest::menuAccessKeys()
{
    QFETCH(QStringList, items);
    QFETCH(QString, keys);
    QFETCH(QStringList, seen);
    auto plain = [](QString caption) { return caption.remove(QLatin1Char('&')); };
    QList<controls::MenuRow> rows;
    for (QString item : items) {
        controls::MenuRow row;
        row.disabled = item.startsWith(QLatin1Char('-'));
        row.hidden = item.startsWith(QLatin1Char('~'));
        if (row.disabled || row.hidden)
            item.remove(0, 1);
        if (item.endsWith(QLatin1Char('>'))) {
            item.chop(1);
            for (const QString &sub : {QStringLiteral("&First"), QStringLiteral("S&econd")}) {
                controls::MenuRow subRow;
                subRow.name = plain(sub);
                subRow.caption = sub;
                row.items << subRow;
            }
        }
        row.name = plain(item);
        row.caption = item;
        rows << row;
    }
    QMenuBar bar;
    controls::MenuRow top;
    top.name = QStringLiteral("mO");
    top.caption = QStringLiteral("&Options");
    top.items = rows;
    const controls::MenuSet menus = controls::buildMenus(&bar, {top});
    QMenu *options = menus.menu(QStringLiteral("mO"));
    QString ran;
    for (QAction *item : options->actions())
        if (!item->menu())
            connect(item, &QAction::triggered, this, [&ran, item, plain] { ran = plain(item->text()); });
    options->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(options));
    QStringList shown;
    for (const QChar letter : keys) {
        QTest::keyClick(options, letter == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key(letter.toUpper().unicode()));
        auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!ran.isEmpty())
            shown << QStringLiteral("ran ") + ran;
        else if (open && open != options)
            shown << QStringLiteral("opened ") + plain(open->title());
        else
            shown << QStringLiteral("at ") + (options->activeAction() ? plain(options->activeAction()->text()) : QStringLiteral("-"));
        ran.clear();
    }
    while (QWidget *open = QApplication::activePopupWidget())
        open->close();
    QCOMPARE(shown, seen);
}

void ControlKitTest::menuNamesNoItemHasAreReported_data()
{
    QTest::addColumn<QString>("lookUp");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("reported");
    const QStringList none;
    const QStringList mOX{QStringLiteral("Form99: mOX")};
    for (const char *lookUp : {"action", "menu", "setVisible", "setChecked", "setEnabled", "isVisible", "isChecked"}) {
        QTest::addRow("%s of an item", lookUp) << lookUp << "mOS" << none;
        QTest::addRow("%s of a name no item has", lookUp) << lookUp << "mOX" << mOX;
    }
    QTest::newRow("menu of a menu") << "menu" << "mO" << none;
    QTest::newRow("has, of a name no item has") << "has" << "mOX" << none;
}

void ControlKitTest::menuNamesNoItemHasAreReported()
{
    QFETCH(QString, lookUp);
    QFETCH(QString, name);
    QFETCH(QStringList, reported);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Form99"));
    controls::MenuRow start;
    start.name = QStringLiteral("mOS");
    start.caption = QStringLiteral("&Start");
    const controls::MenuSet menus = controls::buildMenus(window.menuBar(), {{QStringLiteral("mO"), QStringLiteral("&Options"), {start}}});
    QStringList reports;
    controls::setUnknownMenuItemReporter([&reports](const controls::UnknownMenuItem &r) { reports << r.line(); });
    if (lookUp == QLatin1String("action"))
        QCOMPARE(menus.action(name) != nullptr, reported.isEmpty());
    else if (lookUp == QLatin1String("menu"))
        QCOMPARE(menus.menu(name) != nullptr, name == QLatin1String("mO"));
    else if (lookUp == QLatin1String("setVisible"))
        menus.setVisible(name, false);
    else if (lookUp == QLatin1String("setChecked"))
        menus.setChecked(name, true);
    else if (lookUp == QLatin1String("setEnabled"))
        menus.setEnabled(name, false);
    else if (lookUp == QLatin1String("isVisible"))
        QCOMPARE(menus.isVisible(name), reported.isEmpty());
    else if (lookUp == QLatin1String("isChecked"))
        QVERIFY(!menus.isChecked(name));
    else
        QVERIFY(!menus.has(name));
    controls::setUnknownMenuItemReporter(nullptr);
    QCOMPARE(reports, reported);
}

void ControlKitTest::ownMenusRefused_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("menuOpens");
    QTest::newRow("scroll bar") << "scroll bar" << false;
    QTest::newRow("typing part of a drop-down list") << "list" << false;
    QTest::newRow("text box") << "text box" << false;
    QTest::newRow("Qt's own scroll bar") << "Qt's scroll bar" << true;
}

void ControlKitTest::ownMenusRefused()
{
    // The right button over a control of the kit opens no menu of Qt's own, over none of its parts;
    // a scroll bar that is not the kit's has one.
    QFETCH(QString, control);
    QFETCH(bool, menuOpens);
    QWidget window;
    window.resize(300, 100);
    QWidget *target = nullptr;
    if (control == QLatin1String("scroll bar")) {
        target = new controls::ScrollBar(QStringLiteral("HScroll1"), Qt::Horizontal, &window);
    } else if (control == QLatin1String("list")) {
        auto *list = new controls::DropDownList(QStringLiteral("Combo3"), &window);
        list->setEditable(true);
        list->addItems({QStringLiteral("1753"), QStringLiteral("1754")});
        target = list->lineEdit();
    } else if (control == QLatin1String("text box")) {
        target = new controls::TextBox(QStringLiteral("Text3"), &window);
    } else {
        target = new QScrollBar(Qt::Horizontal, &window);
    }
    target->window()->show();
    struct MenuWatch : QObject {
        int shown = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<QMenu *>(watched)) {
                ++shown;
                QTimer::singleShot(0, watched, [watched] { static_cast<QMenu *>(watched)->close(); });
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    const QPoint at = target->rect().center();
    QContextMenuEvent rightButton(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &rightButton);
    QTest::qWait(1);
    qApp->removeEventFilter(&watch);
    QCOMPARE(watch.shown > 0, menuOpens);
}

void ControlKitTest::rightPressMovesNoFocus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("takesFocus");
    QTest::newRow("command button") << "command button" << false;
    QTest::newRow("option button") << "option button" << false;
    QTest::newRow("check button") << "check button" << false;
    QTest::newRow("text box") << "text box" << false;
    QTest::newRow("drop-down list") << "list" << false;
    QTest::newRow("arrow of a typed drop-down list") << "list arrow" << false;
    QTest::newRow("typing part of a drop-down list") << "list typing" << false;
    QTest::newRow("list box") << "list box" << false;
    QTest::newRow("grid") << "grid" << false;
    QTest::newRow("file list") << "file list" << false;
    QTest::newRow("month calendar") << "calendar" << false;
    QTest::newRow("Qt's text field, with its own edit menu") << "Qt's text field" << true;
}

void ControlKitTest::rightPressMovesNoFocus()
{
    // A press of the right button, as the window system delivers it, leaves the focus where it
    // was; the control hears the press all the same, and a press of the left button still gives
    // it the focus. A text field with an edit menu of its own (not the kit's) takes the focus
    // for its menu.
    QFETCH(QString, control);
    QFETCH(bool, takesFocus);
    QWidget window;
    window.resize(400, 300);
    auto *holder = new controls::TextBox(QStringLiteral("Text1"), &window);
    holder->setGeometry(10, 250, 100, 24);
    QWidget *target = nullptr;
    QPoint at;
    if (control == QLatin1String("command button")) {
        target = new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("&Start"), &window);
    } else if (control == QLatin1String("option button")) {
        target = new controls::OptionButton(QStringLiteral("Option3D1"), QStringLiteral("One"), &window);
    } else if (control == QLatin1String("check button")) {
        target = new controls::CheckButton(QStringLiteral("Check3D1"), QStringLiteral("Sound"), &window);
    } else if (control == QLatin1String("text box")) {
        target = new controls::TextBox(QStringLiteral("Text2"), &window);
    } else if (control.startsWith(QLatin1String("list "))) {
        auto *list = new controls::DropDownList(QStringLiteral("Combo3"), &window);
        list->setEditable(true);
        list->addItems({QStringLiteral("1753"), QStringLiteral("1754")});
        target = list;
        list->setGeometry(10, 10, 150, 26);
        if (control == QLatin1String("list arrow")) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = true;
            at = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list).center();
        } else {
            at = list->lineEdit()->geometry().center();
        }
    } else if (control == QLatin1String("list")) {
        auto *list = new controls::DropDownList(QStringLiteral("Combo1"), &window);
        list->addItems({QStringLiteral("January"), QStringLiteral("February")});
        target = list;
    } else if (control == QLatin1String("list box")) {
        auto *list = new controls::ListBox(&window);
        list->addItems({QStringLiteral("1 - A CLUE"), QStringLiteral("2 - A CLUE")});
        target = list;
    } else if (control == QLatin1String("grid")) {
        auto *grid = new controls::Grid(QStringLiteral("Grid1"), &window, 2);
        grid->addRow({QStringLiteral("1"), QStringLiteral("Smith")});
        target = grid;
    } else if (control == QLatin1String("file list")) {
        target = new controls::FileList(&window);
    } else if (control == QLatin1String("calendar")) {
        target = new QCalendarWidget(&window);
    } else {
        target = new QLineEdit(&window);
    }
    if (target->geometry().topLeft() == QPoint())
        target->setGeometry(10, 10, 300, 200);
    if (at.isNull())
        at = target->rect().center();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget *hit = window.childAt(target->mapTo(&window, at));
    QVERIFY(hit == target || target->isAncestorOf(hit));
    holder->setFocus();
    QCOMPARE(QApplication::focusWidget(), holder);
    QList<QPair<QWidget *, Qt::FocusPolicy>> policies;
    for (QWidget *w = hit; w; w = w->parentWidget())
        policies.append({w, w->focusPolicy()});
    EventCounter presses(QEvent::MouseButtonPress);
    hit->installEventFilter(&presses);

    const QPoint point = target->mapTo(&window, at);
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, point);
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, point);
    QCOMPARE(presses.count, 1);
    while (QWidget *open = QApplication::activePopupWidget())
        open->close();
    QCOMPARE(QApplication::focusWidget() != holder, takesFocus);
    for (const auto &[w, policy] : policies)
        QCOMPARE(w->focusPolicy(), policy);
    // The second press of a double click neither.
    holder->setFocus();
    QTest::mouseDClick(window.windowHandle(), Qt::RightButton, {}, point);
    while (QWidget *open = QApplication::activePopupWidget())
        open->close();
    QCOMPARE(QApplication::focusWidget() != holder, takesFocus);

    holder->setFocus();
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, point);
    QWidget *focused = window.focusWidget();
    QVERIFY(focused == target || target->isAncestorOf(focused));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, point);
    while (QWidget *open = QApplication::activePopupWidget())
        open->close();
}

QTEST_MAIN(ControlKitTest)
#include "control_kit_test.moc"
