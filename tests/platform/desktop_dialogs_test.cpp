// The desktop's own input box, font dialog and web link: a prompt keeps its line breaks and the
// box stays within the screen; Enter and Esc anywhere in the font dialog close it; an address no
// browser can be found for is told to the user. The print and page set-up dialogs take the
// document's name and sheet.
#include "platform/services/printer.h"
#include "platform/services/production.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QtTest>

namespace {
const QChar CR(13);
const QChar LF(10);

struct Seen {
    QString label;
    QRect frame;
    QRect room;
    bool seen = false;
};

// Opens an input box through the production service and reads what it shows before
// cancelling it.
Seen showInputBox(const QString &prompt, const QPointF *twips = nullptr)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.label = box->findChild<QLabel *>()->text();
        seen.frame = box->frameGeometry();
        seen.room = box->screen()->availableGeometry();
        box->reject();
    });
    svc::QtDialogs dialogs;
    QString answer = QStringLiteral("untouched");
    const bool given = twips ? dialogs.inputBoxAt(prompt, QStringLiteral("Title"), QString(), *twips, &answer)
                             : dialogs.inputBox(prompt, QStringLiteral("Title"), QString(), &answer);
    if (given || answer != QLatin1String("untouched"))
        seen.seen = false;
    return seen;
}

// Answers the next modal box, by OK or Cancel, and keeps its caption; a choice it offers by the
// name `choose` is clicked first.
struct Answered {
    QString caption;
};
void answerNextBox(Answered &answered, bool ok, const QString &choose = QString())
{
    QTimer::singleShot(0, [&answered, ok, choose] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        answered.caption = box->windowTitle();
        if (auto *choice = box->findChild<QAbstractButton *>(choose); choice && !choose.isEmpty())
            choice->click();
        if (ok)
            box->accept();
        else
            box->reject();
    });
}

// Takes the addresses handed to the desktop, as a browser would.
class Browser : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl &url) { opened << url.toString(); }
};
} // namespace

class DesktopDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void printDialogs_data();
    void printDialogs();
    void printsOnTheSheetGiven_data();
    void printsOnTheSheetGiven();
    void inputBoxKeepsLineBreaks_data();
    void inputBoxKeepsLineBreaks();
    void placedInputBoxStaysOnScreen();
    void fontDialogKeys_data();
    void fontDialogKeys();
    void webLinkWithoutBrowser();
};


void DesktopDialogsTest::printDialogs_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("ok");
    QTest::newRow("page set-up, OK") << false << true;
    QTest::newRow("page set-up, Cancel") << false << false;
    QTest::newRow("print, Cancel") << true << false;
}

void DesktopDialogsTest::printDialogs()
{
    QFETCH(bool, print);
    QFETCH(bool, ok);
    ProgramFixture fx;
    Answered answered;
    answerNextBox(answered, ok, QStringLiteral("portrait"));
    if (print) {
        // The document's name is the print dialog's caption; cancelled, nothing is drawn.
        bool painted = false;
        svc::DialogPrinter printer;
        QVERIFY(!printer.printPage(QStringLiteral("Thought"), QPageLayout(),
                                   [&](QPainter &, const QRectF &) { painted = true; }));
        QCOMPARE(answered.caption, QStringLiteral("Thought"));
        QVERIFY(!painted);
    } else {
        // The layout goes in and comes back as the user leaves it, here turned upright; cancelled,
        // as it was.
        const QPageLayout given(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 12, 14, 16),
                                QPageLayout::Millimeter);
        QPageLayout layout = given;
        svc::QtDialogs dialogs;
        QCOMPARE(dialogs.pageSetup(&layout), ok);
        QVERIFY(!answered.caption.isEmpty());
        QCOMPARE(layout.pageSize().id(), QPageSize::A5);
        if (ok)
            QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        else
            QVERIFY(layout.isEquivalentTo(given));
    }
}

void DesktopDialogsTest::printsOnTheSheetGiven_data()
{
    // The sheet the document is laid out on, and the page of the PDF file the print dialog
    // writes, in points.
    QTest::addColumn<QPageLayout>("sheet");
    QTest::addColumn<QSizeF>("page");
    const QMarginsF inch(72, 72, 72, 72);
    QTest::newRow("Letter, landscape")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, inch) << QSizeF(792, 612);
    QTest::newRow("Letter, portrait")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, inch) << QSizeF(612, 792);
    QTest::newRow("A4, landscape") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, inch)
                                   << QSizeF(842, 595);
    QTest::newRow("Legal, no margins")
        << QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF()) << QSizeF(612, 1008);
}

void DesktopDialogsTest::printsOnTheSheetGiven()
{
    // Printed through the print dialog into a PDF file: the file's page has the sheet's paper
    // and orientation, and the whole sheet is the page handed to the drawing, at its true size.
    QFETCH(QPageLayout, sheet);
    QFETCH(QSizeF, page);
    ProgramFixture fx;
    const QString pdf = fx.path(QStringLiteral("printed.pdf"));
    QString dialogTitle;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogTitle = dialog->windowTitle();
        // The user writes the file's name and presses Print.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            name->setText(pdf);
        dialog->accept();
    });
    svc::DialogPrinter printer;
    QSizeF drawnInches;
    QVERIFY(printer.printPage(QStringLiteral("Thought"), sheet, [&](QPainter &painter, const QRectF &rect) {
        const double dpi = painter.device()->logicalDpiX();
        drawnInches = rect.size() / dpi;
        painter.drawText(rect.center(), QStringLiteral("Sheet"));
    }));
    QCOMPARE(dialogTitle, QStringLiteral("Thought"));
    const QList<QSizeF> pages = fake::pdfPageSizes(pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(qAbs(pages.first().width() - page.width()) < 1 && qAbs(pages.first().height() - page.height()) < 1,
             qPrintable(QStringLiteral("a page of %1 x %2 points").arg(pages.first().width()).arg(pages.first().height())));
    QVERIFY2(qAbs(drawnInches.width() * 72 - page.width()) < 1 && qAbs(drawnInches.height() * 72 - page.height()) < 1,
             qPrintable(QStringLiteral("drawn on %1 x %2 inches").arg(drawnInches.width()).arg(drawnInches.height())));
}

void DesktopDialogsTest::inputBoxKeepsLineBreaks_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");
    const QString congratulations = QStringLiteral("CONGRATULATIONS!");
    const QString inductee =
        QStringLiteral("You have established yourself as a Hall of Fame Inductee for this Activity!");
    const QString enter = QStringLiteral("Please enter your name below (Up to 8 letters).");
    QTest::newRow("carriage returns") << congratulations + CR + inductee + CR + CR + enter
                                      << congratulations + LF + inductee + LF + LF + enter;
    QTest::newRow("carriage return, line feed") << congratulations + CR + LF + enter
                                                << congratulations + LF + enter;
    QTest::newRow("line feeds") << congratulations + LF + LF + enter << congratulations + LF + LF + enter;
    // One long line: it wraps within the box rather than widening it past the screen.
    const QString timer = QStringLiteral(
        "There are 2 choices: To count down to 0 and then check your selections, enter total number of Seconds "
        "(From 10 to 300) and click OK or press Enter. To just keep tract of time enter 0 and click OK or press "
        "Enter.");
    QTest::newRow("one long line") << timer << timer;
    QTest::newRow("long lines and breaks") << timer + CR + CR + timer + timer << timer + LF + LF + timer + timer;
}

void DesktopDialogsTest::inputBoxKeepsLineBreaks()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shown);
    ProgramFixture fx;
    const Seen seen = showInputBox(prompt);
    QVERIFY(seen.seen);
    QCOMPARE(seen.label, shown);
    QVERIFY2(seen.room.contains(seen.frame),
             qPrintable(QStringLiteral("box %1 x %2 on a screen %3 wide")
                            .arg(seen.frame.width())
                            .arg(seen.frame.height())
                            .arg(seen.room.width())));
}

void DesktopDialogsTest::placedInputBoxStaysOnScreen()
{
    // Asked for far past the bottom right corner, the box comes as near as the screen allows.
    ProgramFixture fx;
    const QPointF farOff(200000, 200000);
    const Seen seen = showInputBox(QStringLiteral("Code:"), &farOff);
    QVERIFY(seen.seen);
    QVERIFY2(seen.room.contains(seen.frame), qPrintable(QStringLiteral("box at %1, %2")
                                                             .arg(seen.frame.x())
                                                             .arg(seen.frame.y())));
    QVERIFY(seen.frame.right() > seen.room.center().x());
    QVERIFY(seen.frame.bottom() > seen.room.center().y());
}

void DesktopDialogsTest::fontDialogKeys_data()
{
    // Where the keyboard is in the dialog (its face, style and size lists, its size box, its
    // underline box), the key pressed there, and whether it is the dialog's OK.
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ok");
    for (const char *where : {"face list", "style list", "size list", "size box", "underline"}) {
        QTest::newRow(qPrintable(QStringLiteral("Enter in the %1").arg(QLatin1String(where))))
            << QString::fromLatin1(where) << int(Qt::Key_Return) << true;
        QTest::newRow(qPrintable(QStringLiteral("Esc in the %1").arg(QLatin1String(where))))
            << QString::fromLatin1(where) << int(Qt::Key_Escape) << false;
    }
}

void DesktopDialogsTest::fontDialogKeys()
{
    // Enter is OK and Esc is Cancel wherever the keyboard is: either closes the whole dialog,
    // and none leaves it open with its face, style and size choosers gone.
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(bool, ok);
    ProgramFixture fx;
    bool pressed = false;
    bool leftOpen = false;
    bool choosersGone = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *choosers = dialog ? dialog->findChild<QFontDialog *>() : nullptr;
        if (!choosers)
            return;
        const QList<QListView *> lists = choosers->findChildren<QListView *>();
        QWidget *at = nullptr;
        if (where == QLatin1String("face list") && lists.size() > 0)
            at = lists.at(0);
        else if (where == QLatin1String("style list") && lists.size() > 1)
            at = lists.at(1);
        else if (where == QLatin1String("size list") && lists.size() > 2)
            at = lists.at(2);
        else if (where == QLatin1String("size box"))
            for (QLineEdit *box : choosers->findChildren<QLineEdit *>())
                if (box->validator())
                    at = box;
        if (where == QLatin1String("underline"))
            for (QCheckBox *box : choosers->findChildren<QCheckBox *>())
                if (box->text().contains(QLatin1String("Underline")))
                    at = box;
        if (!at)
            return;
        at->setFocus();
        QTest::keyClick(at, Qt::Key(key));
        pressed = true;
        leftOpen = dialog->isVisible();
        choosersGone = !choosers->isVisible();
        if (leftOpen)
            dialog->reject();
    });
    svc::QtDialogs dialogs;
    QFont chosen;
    QColor colour;
    const bool answered = dialogs.chooseFontAndColor(QFont(QStringLiteral("Serif"), 14), QColor(Qt::blue), &chosen, &colour);
    QVERIFY2(pressed, "the dialog came up with its choosers");
    QVERIFY2(!leftOpen, choosersGone ? "the dialog stayed open, empty" : "the dialog stayed open");
    QCOMPARE(answered, ok);
    if (ok)
        QCOMPARE(colour, QColor(Qt::blue));
}

void DesktopDialogsTest::webLinkWithoutBrowser()
{
    ProgramFixture fx;
    const QString address = QStringLiteral("https://example.org/visit");
    // Nothing on the desktop can open it: the user is told, with the address.
    qputenv("PATH", fx.folder().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    svc::DesktopShell shell;
    shell.openUrl(address);
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall &told = fx.services.dialogs.messages.first();
    QVERIFY2(told.text.contains(QStringLiteral("no web browser")), qPrintable(told.text));
    QVERIFY(told.text.contains(address));
    QCOMPARE(told.icon(), int(svc::Exclamation));
    QCOMPARE(told.buttons(), int(svc::OkOnly));
    // A desktop that takes the address says nothing more.
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    shell.openUrl(address);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.opened, QStringList{address});
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
}

QTEST_MAIN(DesktopDialogsTest)
#include "desktop_dialogs_test.moc"
