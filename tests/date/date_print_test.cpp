// The date window's printout: its lines, its font, and the page itself, printed through the Print
// button, the Options menu and the side toolbar into a PDF file.
#include "activities/date/date_page.h"
#include "activities/date/date_window.h"
#include "app/main_window.h"
#include "tests/support/fake_printer.h"
#include "tests/support/program_fixture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using dates::PageLine;

namespace {
// Pins the fake clock to the given day at 10:30, shows the main window and then the date window,
// and hands back the date window's single instance, so each test starts from a loaded window whose
// today is known.
DateF &openDate(ProgramFixture &fx, const QDate &today)
{
    fx.services.clock.fixed = QDateTime(today, QTime(10, 30));
    Startfrm::instance().showForm();
    DateF::instance().showForm();
    return DateF::instance();
}

// Runs a poppler tool; its standard output, or a null array when it failed.
QByteArray runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // Timing out after 30 seconds, ending abnormally and exiting with a nonzero code all count as
    // failure.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QByteArray out = process.readAllStandardOutput();
    // An empty output becomes a non-null empty array, so a caller can tell a tool that printed
    // nothing from one that failed by isNull alone.
    return out.isNull() ? QByteArray("") : out;
}
} // namespace

class DatePrintTest : public QObject {
    Q_OBJECT
private slots:
    void pageLines_data();
    void pageLines();
    void printFont_data();
    void printFont();
    void printout_data();
    void printout();
    void cancelled();
    void noPrinterAsksNothing();
};

void DatePrintTest::pageLines_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QString>("printedOn");
    // The shown date is written as weekday, full month, unpadded day and year, while the
    // printed-on date is month-day-year with two-digit month and day, e.g. 5 January 2027 gives
    // 01-05-2027.
    QTest::newRow("two-digit day") << QDate(2026, 9, 23) << QDate(2026, 11, 30) << "Wednesday - September 23, 2026"
                                   << "Printed on 11-30-2026";
    QTest::newRow("one-digit day") << QDate(1753, 2, 1) << QDate(2027, 1, 5) << "Thursday - February 1, 1753"
                                   << "Printed on 01-05-2027";
}

void DatePrintTest::pageLines()
{
    QFETCH(QDate, shown);
    QFETCH(QDate, today);
    QFETCH(QString, dateLine);
    QFETCH(QString, printedOn);
    // Seven lines in a fixed order: blank, title, blank, shown date, blank, footer, printed-on
    // line. Only the title and the date are centred, and the blank lines carry point sizes too (6,
    // 24 and 24).
    const QList<PageLine> lines = dates::datePageLines(shown, today);
    QCOMPARE(lines.size(), 7);
    const QStringList texts{QString(), "Calandar Function Printout", QString(), dateLine, QString(), "Zelm Activites", printedOn};
    const QList<double> sizes{6, 24, 24, 24, 24, 6, 6};
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).text, texts.at(i));
        QCOMPARE(lines.at(i).pointSize, sizes.at(i));
        QCOMPARE(lines.at(i).centred, i == 1 || i == 3);
    }
}

void DatePrintTest::printFont_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("family");
    // Expected family per row: the two faces listed first are replaced, any other face is kept
    // when installed, and the Times face stands in otherwise. Courier is used only when the Times
    // face is missing, and with nothing installed the answer is still the Times face.
    const QStringList all{"MS Sans Serif", "MS Serif", "Times New Roman", "Courier", "Arial"};
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << all << "Times New Roman";
    QTest::newRow("MS Serif") << "MS Serif" << all << "Times New Roman";
    QTest::newRow("another face") << "Arial" << all << "Arial";
    QTest::newRow("face missing") << "Arial" << QStringList{"Times New Roman", "Courier"} << "Times New Roman";
    QTest::newRow("Times missing") << "MS Sans Serif" << QStringList{"Courier"} << "Courier";
    QTest::newRow("nothing installed") << "Arial" << QStringList() << "Times New Roman";
}

void DatePrintTest::printFont()
{
    QFETCH(QString, field);
    QFETCH(QStringList, installed);
    QFETCH(QString, family);
    // The lambda stands in for the font lookup: a face counts as installed only if it is in the
    // row's list.
    QCOMPARE(dates::printFontFamily(field, [&](const QString &f) { return installed.contains(f); }), family);
}

void DatePrintTest::printout_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Print button") << QStringLiteral("button");
    QTest::newRow("Options menu") << QStringLiteral("menu");
    QTest::newRow("side toolbar") << QStringLiteral("side");
}

void DatePrintTest::printout()
{
    QFETCH(QString, way);
    ProgramFixture fx;
    const QString pdf = fx.path(QStringLiteral("date.pdf"));
    fake::Printer printer(pdf);
    // All three rows print from the same window state, so only the way the print is started
    // differs.
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    // The date shown is not today's: the page prints the shown date and today's below it.
    w.MonthView1->setSelectedDate(QDate(1776, 7, 4));
    QString statusWhilePrinting;
    int pointerWhilePrinting = -1;
    // Runs inside the print job, so it records the status text and pointer shape as they are
    // mid-print. The checks after the trigger then show that both were put back.
    printer.onPrint = [&] {
        statusWhilePrinting = w.StatusBar1->panelText(1);
        pointerWhilePrinting = fx.services.pointer.current;
    };
    if (way == QLatin1String("button"))
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    else if (way == QLatin1String("menu"))
        w.menus.action(QStringLiteral("mOPrint"))->trigger();
    else
        w.Toolbar2->buttonAction(2)->trigger();

    // Exactly one job, named as the window's caption, with a single page.
    QCOMPARE(printer.documents, QStringList{QStringLiteral("Date Function")});
    QCOMPARE(printer.pagesPrinted, 1);
    // At once, on the default printer: no print dialog asks first.
    QCOMPARE(printer.pagesAtOnce, 1);
    QCOMPARE(statusWhilePrinting, QStringLiteral("Printing Date"));
    QCOMPARE(pointerWhilePrinting, int(svc::PointerHourglass));
    QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Date Function"));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QVERIFY(QFileInfo::exists(pdf));
    QCOMPARE(fake::pdfPageCount(pdf), 1);

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The image checks need the poppler tools; without pdftoppm the test ends here and passes on
    // the checks above.
    if (pdftoppm.isEmpty())
        return;
    const QString prefix = fx.path(QStringLiteral("date-printout"));
    // Renders the one page at 60 dpi into prefix.png. -singlefile keeps pdftoppm from adding a
    // page number to the file name.
    QVERIFY(!runTool(pdftoppm, {"-png", "-r", "60", "-singlefile", pdf, prefix}).isNull());
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // All the ink lies in the top quarter of the page, where the lines are printed.
    int inkTop = 0, inkBelow = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                ++(y < page.height() / 4 ? inkTop : inkBelow);
    // Requiring more than 200 dark pixels keeps a blank or nearly blank page from passing.
    QVERIFY(inkTop > 200);
    QCOMPARE(inkBelow, 0);
    const QString screens = qEnvironmentVariable("ZELM_SCREENS_DIR");
    // Only the button row saves a screenshot. The old file is removed first because QFile::copy
    // does not overwrite an existing file.
    if (!screens.isEmpty() && way == QLatin1String("button")) {
        QDir().mkpath(screens);
        QFile::remove(QDir(screens).filePath(QStringLiteral("date-printout.png")));
        QFile::copy(prefix + QStringLiteral(".png"), QDir(screens).filePath(QStringLiteral("date-printout.png")));
    }

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return;
    // simplified() folds the line breaks and blank lines between printed lines into single spaces,
    // which is why the expected text reads as one run.
    const QString text = QString::fromUtf8(runTool(pdftotext, {pdf, QStringLiteral("-")})).simplified();
    QVERIFY2(text.contains(QStringLiteral("Calandar Function Printout Thursday - July 4, 1776 Zelm Activites "
                                          "Printed on 03-14-2026")),
             qPrintable(text));
}

void DatePrintTest::cancelled()
{
    ProgramFixture fx;
    fake::Printer printer(fx.path(QStringLiteral("date.pdf")));
    // The fake printer refuses the job after it has been opened.
    printer.cancel = true;
    DateF &w = openDate(fx, QDate(2026, 3, 14));
    // Drops the shapes set while loading, so the list holds only what printing sets.
    fx.services.pointer.shapes.clear();
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    // The job was begun (one document) but no page reached the file. The window keeps its status
    // text and stays loaded.
    QCOMPARE(printer.documents.size(), 1);
    QCOMPARE(printer.pagesPrinted, 0);
    QVERIFY(!fx.exists(QStringLiteral("date.pdf")));
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QCOMPARE(fx.services.pointer.shapes, (QList<int>{svc::PointerHourglass, svc::PointerDefault}));
    QCOMPARE(w.StatusBar1->panelText(1), QStringLiteral("Date Function"));
    QVERIFY(w.isLoaded());
}

void DatePrintTest::noPrinterAsksNothing()
{
    // The production printer with no printer on the machine: nothing printed, no dialog, no word.
    if (fake::machineHasDefaultPrinter())
        QSKIP("this machine has a default printer");
    bool dialogShown = false;
    // If printing opened a modal dialog, this timer fires inside that dialog's event loop, notes
    // it and closes it so the test cannot hang.
    QTimer::singleShot(500, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    bool painted = false;
    svc::DialogPrinter production;
    // With no default printer, printPageOnDefault must return false without ever calling the
    // painting callback.
    QVERIFY(!production.printPageOnDefault(QStringLiteral("Date Function"),
                                           [&](QPainter &, const QRectF &) { painted = true; }));
    QVERIFY(!painted);
    // Waits past the timer's 500 ms so that it also runs on this path and finds no modal widget.
    QTest::qWait(600);
    QVERIFY(!dialogShown);
}

QTEST_MAIN(DatePrintTest)
#include "date_print_test.moc"
