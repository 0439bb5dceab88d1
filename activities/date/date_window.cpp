#include "activities/date/date_window.h"

#include "activities/date/date_fields.h"
#include "activities/date/date_page.h"
#include "app/zelmact.h"
#include "platform/controls/month_calendar.h"
#include "platform/forms/life.h"
#include "platform/services/printer.h"
#include "platform/services/services.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>
#include <cmath>

namespace {
// Design places in twips, inside the main panel (the fields inside their own panel).
constexpr double FieldHeight = 311;
constexpr double ListHeight = 315;
// The panel that holds the calendar.
constexpr double CalendarPanelWidth = 3750;
constexpr double CalendarPanelHeight = 3138;

// A date field: read-only but for the year, its text centred, in the window's bold face.
controls::TextBox *dateField(QWidget *parent, const char *name, double left, double top, double width, bool readOnly)
{
    auto *field = new controls::TextBox(QLatin1String(name), parent);
    field->setGeometry(rt::twipsRect(left, top, width, FieldHeight));
    field->setAlignment(Qt::AlignCenter);
    field->setReadOnly(readOnly);
    controls::setFontSpec(field, QStringLiteral("MS Sans Serif"), 8.25, true);
    return field;
}

controls::DropDownList *makeList(QWidget *parent, const char *name, double left, double top, double width, bool editable)
{
    auto *list = new controls::DropDownList(QLatin1String(name), parent);
    list->setEditable(editable);
    // Every entry is one line in the list's font: the drop-down sizes them all by the first,
    // instead of measuring each of the hundreds of years again at every change of font.
    if (auto *view = qobject_cast<QListView *>(list->view()))
        view->setUniformItemSizes(true);
    if (editable) {
        list->setInsertPolicy(QComboBox::NoInsert);
        // Typing in the list does not finish the word from the entries, and each new set of
        // entries is not handed on to a completer at every load.
        list->setCompleter(nullptr);
    }
    list->setGeometry(rt::twipsRect(left, top, width, ListHeight));
    return list;
}

QDate today() { return svc::clock().now().date(); }

// The calendar as the window shows it: Sunday first, single-letter day names, no week numbers.
QCalendarWidget *makeCalendar(QWidget *parent)
{
    auto *calendar = new controls::MonthCalendar(parent);
    calendar->setObjectName(QStringLiteral("MonthView1"));
    calendar->setDateRange(dates::FirstCalendarDate, dates::LastCalendarDate);
    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setGridVisible(false);
    calendar->setGeometry(rt::twipsRect(120, 114, 3510, 2910));
    return calendar;
}

// The year list's entries. Each of the 748 went in at once, as a plain list of texts: one by one,
// each was a change of the list told to all its parts, and as items of the list's own kind each
// was an object of its own, made at every open. The texts themselves are written once a run.
const QStringList &yearTexts()
{
    static const QStringList years = [] {
        QStringList all;
        for (int year = dates::MinimumYear; year <= dates::MaximumYear; ++year)
            all << QString::number(year);
        return all;
    }();
    return years;
}

// The side toolbar's Print button, drawn when no picture is installed for it.
QIcon printIcon()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 2.5, 9, 8));              // paper going in
    p.setBrush(QColor(120, 130, 145));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 2, 2); // the printer's body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 15.5, 11, 7));             // the printed page
    p.setPen(QPen(QColor(40, 90, 170), 1));
    p.drawLine(QPointF(8.5, 18), QPointF(15.5, 18));
    p.drawLine(QPointF(8.5, 20), QPointF(13.5, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(18, 12.5), 1.2, 1.2);
    return QIcon(pixmap);
}
} // namespace

void WeekdayLabel::paintEvent(QPaintEvent *event)
{
    // A long weekday in a wide face is drawn smaller rather than cut off at the label's edges.
    const QRectF room = contentsRect().adjusted(2, 0, -2, 0);
    const qreal width = QFontMetricsF(font()).horizontalAdvance(text());
    if (width <= room.width() || width <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    QFont smaller = font();
    smaller.setPointSizeF(std::max(1.0, font().pointSizeF() * room.width() / width));
    p.setFont(smaller);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(room, Qt::AlignCenter, text());
}

DateF::DateF() : frame::ActivityWindow(windowRow()) {}

// ---- controls -----------------------------------------------------------------------------

void DateF::createContent(QFrame *panel)
{
    Panel3D1 = panel;
    Image1 = wallpaperImage;

    Label4 = new QLabel(panel);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->hide();

    Label2 = new QLabel(panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(panel->contentsRect());
    Label2->setAutoFillBackground(true);

    SSPanel1 = new controls::Panel3D(QStringLiteral("SSPanel1"), panel);
    controls::placeTwips(SSPanel1, 3060, 730, CalendarPanelWidth, CalendarPanelHeight);
    MonthView1 = makeCalendar(SSPanel1);
    centreCalendar();

    SSPanel2 = new controls::Panel3D(QStringLiteral("SSPanel2"), panel);
    controls::placeTwips(SSPanel2, 3060, 3967, 3750, 466);
    Combo1 = makeList(SSPanel2, "Combo1", 60, 62, 1500, false);
    Combo1->addItems(dates::monthNames());
    Text1 = dateField(SSPanel2, "Text1", 75, 62, 1235, true);
    Combo2 = makeList(SSPanel2, "Combo2", 1640, 62, 800, false);
    for (int day = 1; day <= 31; ++day)
        Combo2->addItem(QString::number(day));
    Text2 = dateField(SSPanel2, "Text2", 1655, 62, 530, true);
    Combo3 = makeList(SSPanel2, "Combo3", 2520, 62, 1150, true);
    Text3 = dateField(SSPanel2, "Text3", 2535, 62, 880, false);
    Text3->setMaxLength(4);

    SSPanel3 = new controls::Panel3D(QStringLiteral("SSPanel3"), panel);
    controls::placeTwips(SSPanel3, 3060, 4661, 3750, 870);
    Label3 = new WeekdayLabel(SSPanel3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(rt::twipsRect(75, 78, 3600, 715));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setTextFormat(Qt::PlainText);
    QFont weekday(QStringLiteral("Times New Roman"));
    weekday.setStyleHint(QFont::Serif);
    weekday.setPointSizeF(27.75);
    Label3->setFont(weekday);

    Command2 = new controls::CommandButton(QStringLiteral("Command2"), QStringLiteral("&Print"), panel);
    Command2->setGeometry(rt::twipsRect(2945, 5935, 1575, 388));
    Command1 = new controls::CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), panel);
    Command1->setGeometry(rt::twipsRect(5390, 5935, 1575, 388));
    setCancelButton(Command1);

    // Each field lies over its list so that only the list's arrow shows. The year list's typing
    // part lies hidden under the year box: the keyboard the list would take goes to the year box.
    Text1->raise();
    Text2->raise();
    Text3->raise();
    Combo3->setFocusProxy(Text3);
    Label2->lower();

    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::activated, this, [this] { Combo3_Click(); });
    Combo1->dropDown = [this] { syncList(Combo1, Text1); };
    Combo2->dropDown = [this] { syncList(Combo2, Text2); };
    Combo3->dropDown = [this] { syncList(Combo3, Text3); };
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(MonthView1, &QCalendarWidget::selectionChanged, this, [this] { MonthView1_SelChange(); });
    connect(Command2, &QPushButton::clicked, this, [this] { mOPrint_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { runCommand(QStringLiteral("mOExit")); });
    setCommand(QStringLiteral("mOPrint"), [this] { mOPrint_Click(); });

    if (QAction *print = Toolbar2 ? Toolbar2->buttonAction(2) : nullptr; print && print->icon().isNull())
        print->setIcon(printIcon());
}

QList<QWidget *> DateF::colorPanels(int) const { return {Label2.data()}; }

void DateF::makeControlsAhead()
{
    // No other window has a calendar or a list the user types in. Their first making sets up
    // what Qt keeps for every later one (the calendar's month and day names, its table's parts,
    // the typed list's edit box), and their code runs for the first time.
    if (isLoaded())
        return;
    QWidget holder;
    holder.resize(rt::twipsRect(0, 0, CalendarPanelWidth, CalendarPanelHeight).size());
    QCalendarWidget *calendar = makeCalendar(&holder);
    calendar->setSelectedDate(today());
    controls::DropDownList *years = makeList(&holder, "Combo3", 0, 0, 1150, true);
    years->setModel(new QStringListModel(yearTexts(), years));
    years->setEditText(yearTexts().constFirst());
    QPixmap picture(holder.size());
    holder.render(&picture);
}

void DateF::centreCalendar()
{
    if (!MonthView1 || !SSPanel1)
        return;
    MonthView1->move(SSPanel1->width() / 2 - MonthView1->width() / 2, SSPanel1->height() / 2 - MonthView1->height() / 2);
}

// ---- load, activation, unload --------------------------------------------------------------

void DateF::loadContent()
{
    setCalendar(today());
    Combo3->setModel(new QStringListModel(yearTexts(), Combo3));
    const QDate date = shownDate();
    Text1->setText(dates::monthText(date));
    Text2->setText(dates::dayText(date));
    Text3->setText(dates::yearText(date)); // runs the year box's change handling
    if (!isLoaded())
        return;
    showWeekday();
    // The inner panels show the button face; the chosen panel colour lies on Label2 behind them.
    for (QWidget *w : {static_cast<QWidget *>(Panel3D1.data()), static_cast<QWidget *>(SSPanel1.data()),
                       static_cast<QWidget *>(SSPanel2.data()), static_cast<QWidget *>(SSPanel3.data())})
        controls::setBackColor(w, defaultColor());
    syncLists();
}

void DateF::activateContent() { centreCalendar(); }

void DateF::unloadContent()
{
    // Asked in the unload; the markers go back for the next visit.
    ColorChanged = 0;
    ColorIsDefault[0] = 0;
}

void DateF::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    MonthNumber = 0;
    settingCalendar_ = false;
}

bool DateF::eventFilter(QObject *watched, QEvent *event)
{
    // Label2 fills the main panel inside its border at every size the panel takes.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && Label2 && Panel3D1
        && (watched == Label2 || watched == Panel3D1) && Label2->geometry() != Panel3D1->contentsRect())
        Label2->setGeometry(Panel3D1->contentsRect());
    return frame::ActivityWindow::eventFilter(watched, event);
}

// ---- the date ------------------------------------------------------------------------------

QDate DateF::shownDate() const { return MonthView1 ? MonthView1->selectedDate() : QDate(); }

void DateF::setCalendar(const QDate &date)
{
    if (!MonthView1 || !date.isValid())
        return;
    // Only the user's own selections raise the calendar's selection handling.
    settingCalendar_ = true;
    MonthView1->setSelectedDate(date);
    settingCalendar_ = false;
}

void DateF::showWeekday()
{
    if (Label3)
        Label3->setText(dates::weekdayText(shownDate()));
}

void DateF::syncList(QComboBox *list, QLineEdit *field)
{
    if (!list || !field)
        return;
    const int index = list->findText(field->text());
    if (index >= 0)
        list->setCurrentIndex(index);
    if (list->isEditable())
        list->setEditText(field->text());
}

void DateF::syncLists()
{
    syncList(Combo1, Text1);
    syncList(Combo2, Text2);
    syncList(Combo3, Text3);
}

void DateF::keepYearBox()
{
    // The lists form dates with a four-digit year in range only. A year box left half typed
    // (or holding a number such as 2e03) takes the calendar's year back first.
    if (!Text3 || dates::isFieldYear(Text3->text()))
        return;
    const int year = std::clamp(shownDate().year(), dates::MinimumYear, dates::MaximumYear);
    Text3->setText(QString::number(year));
}

void DateF::Combo1_Click() { listChosen(Combo1, Text1); }

void DateF::Combo3_Click() { listChosen(Combo3, Text3); }

void DateF::listChosen(QComboBox *list, QLineEdit *field)
{
    if (!list || !field)
        return;
    field->setText(list->currentText());
    if (!forms::yieldStillAlive(*this))
        return;
    keepYearBox();
    ApplyMonthAndClampDay();
    setCalendar(today());
    QDate date;
    if (dates::formDate(MonthNumber, Text2->text(), Text3->text(), &date))
        setCalendar(date);
    showWeekday();
    syncLists();
}

void DateF::Combo2_Click()
{
    if (!Combo2 || !Text2)
        return;
    Text2->setText(Combo2->currentText());
    keepYearBox();
    if (!isLoaded())
        return;
    setCalendar(today());
    const int month = dates::monthOfName(Text1->text());
    // A day the month lacks comes down one by one to the month's last day.
    for (int tries = 0; tries < 31; ++tries) {
        QDate date;
        if (dates::formDate(month, Text2->text(), Text3->text(), &date)) {
            setCalendar(date);
            break;
        }
        const int day = int(rt::Val(Text2->text()));
        if (day <= 1)
            break;
        Text2->setText(QString::number(day - 1));
    }
    showWeekday();
    syncLists();
}

void DateF::ApplyMonthAndClampDay()
{
    if (const int month = dates::monthOfName(Text1->text()))
        MonthNumber = month;
    const double day = rt::Val(Text2->text());
    if (MonthNumber == 4 || MonthNumber == 6 || MonthNumber == 9 || MonthNumber == 11) {
        if (day == 31)
            Text2->setText(QStringLiteral("30"));
    } else if (MonthNumber == 2) {
        if (day > 29)
            Text2->setText(QStringLiteral("29"));
        QDate date;
        if (dates::formDate(MonthNumber, Text2->text(), Text3->text(), &date))
            setCalendar(date);
        else
            Text2->setText(QStringLiteral("28"));
    }
}

void DateF::Text3_Change()
{
    if (!forms::yieldStillAlive(*this) || !Text3)
        return;
    const QString text = Text3->text();
    if (text.size() != 4)
        return;
    const double v = rt::Val(text);
    if (v <= 1752) {
        ShowMinimumYear();
        if (Text3)
            Text3->setText(QString::number(dates::MinimumYear));
        return;
    }
    if (v > 2500) {
        ShowMaximumYear();
        if (Text3)
            Text3->setText(QString::number(dates::MaximumYear));
        return;
    }
    if (!dates::isFieldYear(text)) {
        // A year written as a number of another form (2e03) is put in its four digits.
        Text3->setText(QString::number(std::clamp(int(std::floor(v)), dates::MinimumYear, dates::MaximumYear)));
        return;
    }
    Combo3->setEditText(text);
    Combo3_Click();
}

void DateF::ShowMinimumYear()
{
    svc::dialogs().msgBox(QStringLiteral("Lower value cannot be less then 1753!"), svc::Information | svc::OkOnly,
                          QStringLiteral("Minimum Year"));
    setCalendar(dates::withYear(shownDate(), dates::MinimumYear));
}

void DateF::ShowMaximumYear()
{
    svc::dialogs().msgBox(QStringLiteral("Upper value cannot be more then 2500!"), svc::Information | svc::OkOnly,
                          QStringLiteral("Maximum Year"));
    setCalendar(dates::withYear(shownDate(), dates::MaximumYear));
}

void DateF::MonthView1_SelChange()
{
    if (settingCalendar_ || !isLoaded())
        return;
    const QDate date = shownDate();
    Text1->setText(dates::monthText(date));
    Text2->setText(dates::dayText(date));
    Text3->setText(dates::yearText(date)); // a new year runs the year box's change handling
    if (!isLoaded())
        return;
    showWeekday();
    syncLists();
}

// ---- printing ------------------------------------------------------------------------------

void DateF::mOPrint_Click()
{
    if (StatusBar1)
        StatusBar1->setPanelText(1, QStringLiteral("Printing Date"));
    SetHourglassPointer();
    const QString family = dates::printFontFamily(Text1 ? Text1->font().family() : QString());
    const QList<dates::PageLine> lines = dates::datePageLines(shownDate(), today());
    // Printed at once on the default printer; with no printer nothing happens and nothing is said.
    svc::printer().printPageOnDefault(caption(), [&](QPainter &painter, const QRectF &page) {
        dates::paintPage(painter, page, family, lines);
    });
    SetDefaultPointer();
    if (StatusBar1)
        StatusBar1->setPanelText(1, caption());
}
