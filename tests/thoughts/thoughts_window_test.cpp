// The thoughts window: general and humorous rounds, the end-of-cycle notice, a file that cannot
// be read, the search panel, copy, the display settings and their save question, and the print
// preview with its keys, guide lines, printing and the scroll bar of its enlarged page.
#include "activities/thoughts/thoughts_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "tests/support/fake_printer.h"
#include "tests/support/pdf_pages.h"
#include "platform/services/production.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

namespace {
const QChar CR(13);

QByteArray tenThoughts()
{
    QByteArray bytes;
    for (int i = 1; i <= 10; ++i)
        bytes += (i == 3 || i == 7) ? "\"The Lamb*number " + QByteArray::number(i) + "\"\r\n"
                                    : "\"Thought*number " + QByteArray::number(i) + "\"\r\n";
    return bytes;
}

Form10 &open(ProgramFixture &fx, int showMode, const QByteArray &file)
{
    if (!file.isNull())
        fx.writeFile(showMode == 0 ? QStringLiteral("Thought1.Fil") : QStringLiteral("Thought2.Fil"), file);
    Z.ShowMode = qint16(showMode);
    Startfrm::instance().showForm();
    Form10::instance().showForm();
    return Form10::instance();
}

void key(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }

// Where the ink of a page stands from top to bottom: the middle of its inked rows, as a share of
// the page's height.
double inkMiddle(const QImage &page)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < page.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(row[x]) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? -1 : (first + last + 1) / 2.0 / page.height();
}

// The preview as it paints itself, without the widgets on it (its scroll bar).
QImage paintedAlone(QWidget *preview)
{
    QImage image(preview->size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    preview->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The first row with ink between two columns; -1 when there is none.
int inkTop(const QImage &image, int left, int right)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x < right; ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return y;
    return -1;
}

// The first and the last row of a column that are the page's white; -1 when there are none.
QPair<int, int> whiteRows(const QImage &image, int x)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

// Where the page's room begins in the preview: the border's 8 pixels below its top, or below the
// buttons laid over it, whichever is lower.
int pageRoomTop(Form10 &w)
{
    int top = 8;
    for (QWidget *b : {static_cast<QWidget *>(w.SSCommand1), static_cast<QWidget *>(w.SSCommand2)}) {
        // The buttons and the preview lie side by side on the preview's panel.
        const QRect place = b->geometry().translated(-w.VSPrinter1->pos());
        if (place.intersects(w.VSPrinter1->rect()))
            top = qMax(top, place.bottom() + 1 + 8);
    }
    return top;
}

// The wheel turned over a widget by notches towards the user, which scrolls down.
void turnWheel(QWidget *w, int notches)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}
} // namespace

class ThoughtsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void generalRoundAndCycle();
    void missingFileClosesTheWindow_data();
    void missingFileClosesTheWindow();
    void cutFileOpensWithItsWholeItems_data();
    void cutFileOpensWithItsWholeItems();
    void humorousRound();
    void searchPanel();
    void copy();
    void displayFontAndSaveQuestion();
    void fontDialogOffersTheFontShown_data();
    void fontDialogOffersTheFontShown();
    void defaultColorsStayDefault();
    void humorousColorRecords_data();
    void humorousColorRecords();
    void tooLongFontNameIsReported();
    void previewKeysAndGuideLines();
    void previewPrints();
    void printedOnThePageSetUp_data();
    void printedOnThePageSetUp();
    void copyPageKeyWhileOptionsIsOff();
    void enlargedPageScrolls_data();
    void enlargedPageScrolls();
    void pageStandsClearOfItsButtons_data();
    void pageStandsClearOfItsButtons();
    void escClosesOneThingAtATime();
    void editAccessKeyWins();
    void enterPressesTheRestOfTheStory();
    void popupOffersCopy_data();
    void popupOffersCopy();
};

void ThoughtsWindowTest::generalRoundAndCycle()
{
    ProgramFixture fx;
    fx.services.random.script = {0.0f, 0.5f, 0.95f};
    Form10 &w = open(fx, 0, "\"one\"\r\n\"two\"\r\n\"three\"\r\n");
    QVERIFY(w.isLoaded());
    QCOMPARE(w.windowTitle(), QStringLiteral("General Thoughts"));
    QCOMPARE(w.Label1->text(), QStringLiteral("Display Area"));
    QVERIFY(!w.Command2->isEnabled());
    QVERIFY(!w.menus.action(QStringLiteral("mOCop"))->isEnabled());
    w.Command1_Click();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOS")));
    QVERIFY(w.menus.isVisible(QStringLiteral("mON")));
    QCOMPARE(w.Label1->text(), QStringLiteral("one"));
    QVERIFY(w.Command2->isEnabled());
    QVERIFY(w.menus.action(QStringLiteral("mOCop"))->isEnabled());
    w.Command1_Click();
    w.Command1_Click();
    QSet<QString> seen{QStringLiteral("one")};
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    // The fourth press: the notice, then a thought of the new cycle.
    w.Command1_Click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const auto &notice = fx.services.dialogs.messages.first();
    QCOMPARE(notice.title, QStringLiteral("Thoughts Function"));
    QCOMPARE(notice.style, int(svc::Information));
    QCOMPARE(notice.text, QStringLiteral("All Thoughts have been displayed!") + CR + QStringLiteral("Program will begin randomly selecting ")
                              + CR + QStringLiteral("from all Thoughts again."));
    QCOMPARE(fx.services.sound.beeps, 0);
    QCOMPARE(w.store().shownCount(), 1);
    // Closing and reopening starts again.
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    QVERIFY(Startfrm::instance().isVisible());
    Form10::instance().showForm();
    QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
    QCOMPARE(w.store().shownCount(), 0);
}

void ThoughtsWindowTest::missingFileClosesTheWindow_data()
{
    QTest::addColumn<int>("showMode");
    QTest::addColumn<QByteArray>("file"); // null: no file
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    for (int mode : {0, 1}) {
        const char *name = mode == 0 ? "general" : "humorous";
        QTest::addRow("%s, missing", name) << mode << QByteArray();
        QTest::addRow("%s, empty", name) << mode << QByteArray("");
        QTest::addRow("%s, blank lines", name) << mode << QByteArray("\r\n\r\n");
        QTest::addRow("%s, one cut item", name) << mode << QByteArray("\"Why did the");
        QTest::addRow("%s, ten megabytes of garbage", name) << mode << garbage;
    }
}

void ThoughtsWindowTest::missingFileClosesTheWindow()
{
    QFETCH(int, showMode);
    QFETCH(QByteArray, file);
    ProgramFixture fx;
    Form10 &w = open(fx, showMode, file);
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    QCOMPARE(fx.services.dialogs.messages.first().text, zelm::LoadingErrorText);
    QCOMPARE(fx.services.dialogs.messages.first().style & 0x70, int(svc::Critical));
    QCOMPARE(fx.services.sound.beeps, 0);
    QCOMPARE(Z.ActivityMode, 0);
    QVERIFY(Startfrm::instance().isVisible());
}

void ThoughtsWindowTest::cutFileOpensWithItsWholeItems_data()
{
    QTest::addColumn<int>("showMode");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("items");
    QTest::newRow("general") << 0 << QByteArray("\"One\"\r\n\"Two\"\r\n\"Thr") << 2;
    QTest::newRow("humorous") << 1 << QByteArray("\"Q1\",\"A1\"\r\n\"Q2\",\"A") << 1;
}

void ThoughtsWindowTest::cutFileOpensWithItsWholeItems()
{
    QFETCH(int, showMode);
    QFETCH(QByteArray, file);
    QFETCH(int, items);
    ProgramFixture fx;
    Form10 &w = open(fx, showMode, file);
    QVERIFY(w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    QCOMPARE(w.store().count(), items);
    // Every press shows a whole item; the cut one never comes.
    for (int i = 0; i < items; ++i) {
        w.Command1_Click();
        QVERIFY(!w.Label1->text().startsWith(QLatin1String("Thr")));
        if (showMode == 1) {
            w.Command4_Click();
            QCOMPARE(w.Panel3D4->caption(), QStringLiteral("A1"));
        }
    }
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    w.runCommand(QStringLiteral("mOE"));
}

void ThoughtsWindowTest::humorousRound()
{
    ProgramFixture fx;
    Form10 &w = open(fx, 1, "\"Why?\",\"Because*so\"\r\n\"What?\",\"That\"\r\n");
    QCOMPARE(w.windowTitle(), QStringLiteral("Humorous Thoughts"));
    QCOMPARE(w.Command4->text(), QStringLiteral("&The Rest of the Story"));
    QVERIFY(!w.Command4->isEnabled());
    QVERIFY(w.Command2->isHidden());
    QVERIFY(!w.menus.action(QStringLiteral("mEdit"))->isEnabled());
    QVERIFY(w.menus.isVisible(QStringLiteral("mOUp")));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOC")));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!w.Toolbar2->buttonVisible(i));
    QVERIFY(w.Toolbar2->buttonVisible(6));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mO5")));
    w.Command1_Click();
    QVERIFY(!w.Command1->isEnabled());
    QVERIFY(w.Command4->isEnabled());
    QVERIFY(!w.Panel3D5->isHidden());
    // Next cannot be pressed before the rest of the story.
    const QString first = w.Label1->text();
    w.Command1_Click();
    QCOMPARE(w.Label1->text(), first);
    w.Command4_Click();
    QVERIFY(!w.Panel3D4->caption().isEmpty());
    QVERIFY(w.Command1->isEnabled());
    QVERIFY(!w.Command4->isEnabled());
    const QString rest = w.Panel3D4->caption();
    w.Command4_Click(); // cannot be pressed again
    QCOMPARE(w.Panel3D4->caption(), rest);
    w.Command1_Click();
    QCOMPARE(w.Panel3D4->caption(), QString());
    // Both shown: the next press brings the notice over an empty display, then a new cycle.
    w.Command4_Click();
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    w.Command1_Click();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().text,
             QStringLiteral("All Humorous Thoughts have been displayed!") + CR + QStringLiteral("Program will begin randomly selecting ")
                 + CR + QStringLiteral("from all Humorous Thoughts again."));
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Thoughts Function"));
    QCOMPARE(w.store().shownCount(), 1);
    QVERIFY(!w.Toolbar1->buttonEnabled(17));
    QVERIFY(w.Toolbar1->buttonEnabled(16));
}

void ThoughtsWindowTest::searchPanel()
{
    ProgramFixture fx;
    Form10 &w = open(fx, 0, tenThoughts());
    w.runCommand(QStringLiteral("mOSr"));
    QVERIFY(!w.Panel3D3->isHidden());
    QVERIFY(w.menus.isChecked(QStringLiteral("mOSr")));
    QVERIFY(!w.Command1->isEnabled());
    w.Text1->setText(QStringLiteral("lamb"));
    w.Command5_Click();
    QCOMPARE(w.store().current(), 3);
    QCOMPARE(w.Command5->text(), QStringLiteral("&Next"));
    QVERIFY(w.Command2->isEnabled());
    w.Command5_Click();
    QCOMPARE(w.store().current(), 7);
    w.Command5_Click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("No Additional Matches were Found!"));
    QCOMPARE(w.Command5->text(), QStringLiteral("&New"));
    QVERIFY(!w.Command2->isEnabled());
    // Enter in the unchanged text finds the first hit again.
    key(w.Text1, Qt::Key_Return);
    QCOMPARE(w.store().current(), 3);
    // New empties the text and asks for one.
    w.Command5->setText(QStringLiteral("&New"));
    w.Command5_Click();
    QCOMPARE(w.Text1->text(), QString());
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Please Enter Search Text!"));
    // Esc closes the panel, not the window.
    key(w.Text1, Qt::Key_Escape);
    QVERIFY(w.isLoaded());
    QVERIFY(w.Panel3D3->isHidden());
    QVERIFY(!w.menus.isChecked(QStringLiteral("mOSr")));
    QVERIFY(w.Command1->isEnabled());
    QVERIFY(!w.Command2->isEnabled());
    // Hits counted as shown: two of ten.
    QCOMPARE(w.store().shownCount(), 2);
}

void ThoughtsWindowTest::copy()
{
    ProgramFixture fx;
    Form10 &w = open(fx, 0, "\"Two*lines\"\r\n");
    w.Command1_Click();
    w.runCommand(QStringLiteral("mOCop"));
    QCOMPARE(fx.services.shell.clipboard, QStringLiteral("Two") + CR + QStringLiteral("lines"));
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Thought has been copied to the Windows Clipboard."));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Copy Option"));
    fx.services.shell.clipboardFails = true;
    w.runCommand(QStringLiteral("mOCopy"));
    QVERIFY(fx.services.dialogs.messages.last().text != QStringLiteral("Thought has been copied to the Windows Clipboard."));
    QCOMPARE(fx.services.dialogs.messages.last().style & 0x70, int(svc::Exclamation));
}

void ThoughtsWindowTest::displayFontAndSaveQuestion()
{
    ProgramFixture fx;
    Form10 &w = open(fx, 0, "\"one\"\r\n");
    // A colour equal to the display area's is refused.
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(12);
    fx.services.dialogs.fontColorAnswers = {fake::Dialogs::FontAndColor{serif, rt::toQColor(controls::backColor(w.Panel3D2))},
                                            fake::Dialogs::FontAndColor{serif, QColor(Qt::blue)}};
    w.runCommand(QStringLiteral("mODD"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Color Conflict"));
    QCOMPARE(fx.services.sound.beeps, 1);
    QCOMPARE(w.ColorChanged, 0);
    w.runCommand(QStringLiteral("mODD"));
    QCOMPARE(w.ColorChanged, 1);
    QCOMPARE(w.displaySettings().fontName, serif.family());
    // The preview takes the display font's name, at 24 points.
    w.Command1_Click();
    w.Command2_Click();
    QCOMPARE(w.Panel3D80[0]->caption(), QStringLiteral(" ") + serif.family());
    QCOMPARE(w.Panel3D80[1]->caption(), QStringLiteral(" 24"));
    w.SSCommand80_Click(2);
    // A size too large for the display is reduced, with the message.
    QFont huge = serif;
    huge.setPointSizeF(90);
    fx.services.dialogs.fontColorAnswers = {fake::Dialogs::FontAndColor{huge, QColor(Qt::blue)}};
    w.runCommand(QStringLiteral("mODD"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Font Size Reduction Routine"));
    QVERIFY(w.displayFontSize() < 90);
    QVERIFY(w.displayFontSize() > 14);
    fx.services.dialogs.fontColorAnswers = {fake::Dialogs::FontAndColor{serif, QColor(Qt::blue)}};
    w.runCommand(QStringLiteral("mODD"));
    // Exit asks; Yes saves the font, the colour and the size.
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel and or Display Font or Color?"));
    const thoughts::DisplaySettings saved = thoughts::readDisplaySettings(thoughts::Kind::General);
    QCOMPARE(saved.fontName, serif.family());
    QCOMPARE(saved.fontColor, rt::fromQColor(QColor(Qt::blue)));
    QCOMPARE(saved.fontSize, 12.0);
    // Without a change, Exit asks nothing.
    const int asked = fx.services.dialogs.messages.size();
    Form10::instance().showForm();
    QCOMPARE(w.displaySettings().fontName, serif.family());
    w.runCommand(QStringLiteral("mOE"));
    QCOMPARE(fx.services.dialogs.messages.size(), asked);
}

// The Display Font dialog itself starts from the display's font, weight and slant included, and
// OK without a change leaves the display as it was: name, size, bold and italic.
void ThoughtsWindowTest::fontDialogOffersTheFontShown_data()
{
    QTest::addColumn<QByteArray>("settings"); // GColor2.Fil; empty: the design font
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("design font, bold") << QByteArray() << QStringLiteral("MS Sans Serif") << 14.0 << true << false;
    QTest::newRow("a face of the system, italic")
        << recordBytes(20, {{3, QByteArray("\x0c\x00" "DejaVu Serif", 14)},
                            {4, QByteArray("\x04\x00" "12.5", 6)},
                            {31, QByteArray("\x05\x00" "False", 7)},
                            {32, QByteArray("\x04\x00" "True", 6)}})
        << QStringLiteral("DejaVu Serif") << 12.5 << false << true;
    QTest::newRow("a face the system lacks, bold italic")
        << recordBytes(20, {{3, QByteArray("\x0f\x00" "Times New Roman", 17)}, {32, QByteArray("\x04\x00" "True", 6)}})
        << QStringLiteral("Times New Roman") << 14.0 << true << true;
}

void ThoughtsWindowTest::fontDialogOffersTheFontShown()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, name);
    QFETCH(double, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    ProgramFixture fx;
    if (!settings.isEmpty())
        fx.writeFile(QStringLiteral("GColor2.Fil"), settings);
    Form10 &w = open(fx, 0, "\"one\"\r\n");
    QCOMPARE(w.displaySettings().fontName, name);
    QCOMPARE(w.displaySettings().bold, bold);
    QCOMPARE(w.displaySettings().italic, italic);
    const double shown = w.displayFontSize(); // as the activation fitted it
    QVERIFY(shown <= size);

    svc::QtDialogs real;
    svc::setDialogs(&real);
    QFont offered;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        auto *fonts = dialog ? dialog->findChild<QFontDialog *>() : nullptr;
        if (fonts) {
            offered = fonts->currentFont();
            seen = true;
        }
        if (auto *buttons = dialog ? dialog->findChild<QDialogButtonBox *>() : nullptr)
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (dialog)
            dialog->close();
    });
    w.runCommand(QStringLiteral("mODD"));
    svc::setDialogs(&fx.services.dialogs);
    QVERIFY(seen);
    QCOMPARE(offered.bold(), bold);
    QCOMPARE(offered.italic(), italic);
    QCOMPARE(offered.pointSize(), qRound(shown));
    QCOMPARE(w.ColorChanged, 1);
    const thoughts::DisplaySettings after = w.displaySettings();
    QCOMPARE(after.fontName, name);
    QCOMPARE(after.fontSize, shown);
    QCOMPARE(after.bold, bold);
    QCOMPARE(after.italic, italic);
    QCOMPARE(w.Label1->font().bold(), bold);
}

void ThoughtsWindowTest::defaultColorsStayDefault()
{
    ProgramFixture fx;
    const QByteArray defaultRecord = QByteArray("\x07\x00" "Default", 9) + QByteArray(11, '\0');
    // The area stored as "Default" shows the system colour; only the font changes, and nothing
    // chose the default in this run: the area is stored as the system colour's number, which
    // still follows the system colour at the next opening.
    fx.writeFile(QStringLiteral("GColor2.Fil"), recordBytes(20, {{1, QByteArray("\x07\x00" "Default", 9)}}));
    Form10 &w = open(fx, 0, "\"one\"\r\n");
    QCOMPARE(controls::backColor(w.Panel3D2), rt::SysButtonFace);
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPointSizeF(12);
    fx.services.dialogs.fontColorAnswers = {fake::Dialogs::FontAndColor{serif, QColor(Qt::blue)}};
    w.runCommand(QStringLiteral("mODD"));
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    const QByteArray number = QByteArray::number(rt::SysButtonFace);
    QCOMPARE(fx.readFile(QStringLiteral("GColor2.Fil")).mid(0, 20),
             QByteArray(1, char(number.size())) + QByteArray(1, '\0') + number + QByteArray(18 - number.size(), '\0'));
    Form10::instance().showForm();
    QCOMPARE(controls::backColor(w.Panel3D2), rt::SysButtonFace);

    // The default chosen for the area is stored as "Default".
    fx.services.dialogs.answers = {svc::AnswerNo, svc::AnswerYes};
    w.runCommand(QStringLiteral("mOC"));
    w.runCommand(QStringLiteral("mOE"));
    QCOMPARE(fx.readFile(QStringLiteral("GColor2.Fil")).mid(0, 20), defaultRecord);
}

void ThoughtsWindowTest::humorousColorRecords_data()
{
    // Steps: "Up" or "Low" with "Yes" (a colour from the dialog: green for the upper panel, red
    // for the lower) or "No" (the system default colour); "Reopen" leaves without saving and
    // opens the window again. The window is then left with Yes to the save question.
    QTest::addColumn<QByteArray>("stored7");
    QTest::addColumn<QByteArray>("stored8");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QByteArray>("record7");
    QTest::addColumn<QByteArray>("record8");
    const QByteArray def("Default");
    const QByteArray green = QByteArray::number(0x008000);
    const QByteArray red = QByteArray::number(0x0000FF);
    const QByteArray system = QByteArray::number(rt::SysButtonFace);
    const QByteArray none;
    // The last choice for the upper panel decides both records.
    QTest::newRow("upper default, lower chosen") << none << none << QStringList{"Up No", "Low Yes"} << def << def;
    QTest::newRow("upper chosen, lower default") << none << none << QStringList{"Up Yes", "Low No"} << green << system;
    QTest::newRow("both chosen") << none << none << QStringList{"Up Yes", "Low Yes"} << green << red;
    QTest::newRow("both default") << none << none << QStringList{"Up No", "Low No"} << def << def;
    QTest::newRow("lower chosen before the upper default") << none << none << QStringList{"Low Yes", "Up No"} << def << def;
    QTest::newRow("upper default, then chosen") << none << none << QStringList{"Up No", "Up Yes", "Low No"} << green << system;
    // Records that read "Default" do not count as a choice.
    QTest::newRow("lower alone over stored defaults") << def << def << QStringList{"Low Yes"} << system << red;
    // The choice lasts from one opening to the next, saved or not.
    QTest::newRow("upper default in an earlier opening")
        << green << green << QStringList{"Up No", "Reopen", "Low Yes"} << def << def;
}

void ThoughtsWindowTest::humorousColorRecords()
{
    QFETCH(QByteArray, stored7);
    QFETCH(QByteArray, stored8);
    QFETCH(QStringList, steps);
    QFETCH(QByteArray, record7);
    QFETCH(QByteArray, record8);
    auto value = [](const QByteArray &text) { return QByteArray(1, char(text.size())) + QByteArray(1, '\0') + text; };
    ProgramFixture fx;
    QList<QPair<int, QByteArray>> stored;
    if (!stored7.isEmpty())
        stored.append({7, value(stored7)});
    if (!stored8.isEmpty())
        stored.append({8, value(stored8)});
    fx.writeFile(QStringLiteral("GColor2.Fil"), recordBytes(20, stored));
    Form10 &w = open(fx, 1, "\"Q\",\"A\"\r\n");
    for (const QString &step : steps) {
        if (step == QLatin1String("Reopen")) {
            fx.services.dialogs.answers = {svc::AnswerNo};
            w.runCommand(QStringLiteral("mOE"));
            QVERIFY(!w.isLoaded());
            Form10::instance().showForm();
            QVERIFY(w.isLoaded());
            continue;
        }
        const bool upper = step.startsWith(QLatin1String("Up"));
        const bool chosen = step.endsWith(QLatin1String("Yes"));
        fx.services.dialogs.answers = {chosen ? svc::AnswerYes : svc::AnswerNo};
        fx.services.dialogs.colorAnswers = {upper ? QColor(0, 128, 0) : QColor(255, 0, 0)};
        w.runCommand(upper ? QStringLiteral("mOUp") : QStringLiteral("mOL"));
    }
    QCOMPARE(w.ColorChanged, 1);
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Save changes made to Panel Colors?"));
    const QByteArray bytes = fx.readFile(QStringLiteral("GColor2.Fil"));
    QCOMPARE(bytes.mid(6 * 20, 20), value(record7) + QByteArray(18 - record7.size(), '\0'));
    QCOMPARE(bytes.mid(7 * 20, 20), value(record8) + QByteArray(18 - record8.size(), '\0'));
}

void ThoughtsWindowTest::tooLongFontNameIsReported()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("GColor2.Fil"), recordBytes(20, {{3, QByteArray("\x05\x00" "Arial", 7)}}));
    Form10 &w = open(fx, 0, "\"one\"\r\n");
    QFont longName(QStringLiteral("A Font Name Far Too Long For Its Record"));
    longName.setPointSizeF(12);
    fx.services.dialogs.fontColorAnswers = {fake::Dialogs::FontAndColor{longName, QColor(Qt::blue)}};
    w.runCommand(QStringLiteral("mODD"));
    QCOMPARE(w.displaySettings().fontName, longName.family());
    fx.services.dialogs.answers = {svc::AnswerYes};
    w.runCommand(QStringLiteral("mOE"));
    QVERIFY(!w.isLoaded());
    // The name is reported and the old one kept; the other records are written.
    QCOMPARE(fx.services.dialogs.messages.last().style & 0x70, int(svc::Exclamation));
    QVERIFY(fx.services.dialogs.messages.last().text.contains(longName.family()));
    const thoughts::DisplaySettings saved = thoughts::readDisplaySettings(thoughts::Kind::General);
    QCOMPARE(saved.fontName, QStringLiteral("Arial"));
    QCOMPARE(saved.fontColor, rt::fromQColor(QColor(Qt::blue)));
}

void ThoughtsWindowTest::previewKeysAndGuideLines()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{10, QByteArray("\x01\x00" "1", 3)}}));
    const QByteArray before = fx.readFile(QStringLiteral("GColor3.Fil"));
    Form10 &w = open(fx, 0, "\"First line*second line*third\"\r\n");
    QVERIFY(w.SSOption82[1]->isChecked());
    QCOMPARE(w.VSPrinter1->guideLines(), 1);
    QCOMPARE(fx.readFile(QStringLiteral("GColor3.Fil")), before); // opening writes nothing
    w.Command1_Click();
    w.Command2_Click();
    QVERIFY(w.previewShowing());
    QCOMPARE(w.Panel3D80[0]->caption(), QStringLiteral(" Times New Roman"));
    QCOMPARE(w.Panel3D80[1]->caption(), QStringLiteral(" 24"));
    // The sample shows that face, within its panel.
    QCOMPARE(w.Panel3d82->font().family(), QStringLiteral("Times New Roman"));
    QVERIFY(w.Panel3d82->fontMetrics().horizontalAdvance(w.Panel3d82->text()) <= w.Panel3d82->contentsRect().width());
    QCOMPARE(w.VSPrinter1->writtenLines(), (QStringList{QStringLiteral("First line"), QStringLiteral("second line"), QStringLiteral("third")}));
    QVERIFY(!w.menus.action(QStringLiteral("mO"))->isEnabled());
    // The side toolbar only beeps; help goes to the preview's topic.
    const int beeps = fx.services.sound.beeps;
    w.DispatchSideToolbar(7);
    QVERIFY(w.isLoaded());
    QCOMPARE(fx.services.sound.beeps, beeps + 1);
    w.ShowActivityHelp();
    QCOMPARE(fx.services.help.calls.last().context, 1014);
    // Guide lines off: stored as "0".
    w.SSOption82[0]->click();
    QCOMPARE(fx.readFile(QStringLiteral("GColor3.Fil")).mid(9 * 20, 3), QByteArray("\x01\x00" "0", 3));
    // Esc: enlarged preview, then the preview, then Exit.
    w.SSCommand1_Click();
    QCOMPARE(w.SSCommand1->text(), QStringLiteral("Normal"));
    key(w.SSCommand80[2], Qt::Key_Escape);
    QCOMPARE(w.SSCommand1->text(), QStringLiteral("Enlarge"));
    QVERIFY(w.previewShowing());
    key(w.SSCommand80[2], Qt::Key_Escape);
    QVERIFY(!w.previewShowing());
    QVERIFY(w.menus.action(QStringLiteral("mO"))->isEnabled());
    QVERIFY(w.isLoaded());
    key(w.Command1, Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
}

void ThoughtsWindowTest::previewPrints()
{
    ProgramFixture fx;
    const QString pdf = fx.path(QStringLiteral("page.pdf"));
    fake::Printer printer(pdf);
    Form10 &w = open(fx, 0, "\"A thought*to print\"\r\n");
    w.Command1_Click();
    w.Command2_Click();
    // Auto Size fits 42 letters n to the page and removes the margins.
    w.SSCommand2_Click();
    QCOMPARE(w.VSPrinter1->marginLeft(), 0.0);
    const double size = w.VSPrinter1->fontSize();
    QVERIFY(w.VSPrinter1->textWidth(thoughts::PageTestLine) <= w.VSPrinter1->pageWidth());
    QCOMPARE(w.Panel3D80[1]->caption(), QStringLiteral(" ") + QString::number(int(size)));
    w.SSCommand2_Click();
    QCOMPARE(w.VSPrinter1->fontSize(), size);
    w.SSCommand80_Click(4);
    QCOMPARE(printer.pagesPrinted, 1);
    QCOMPARE(fake::pdfPageCount(pdf), 1);
    // Kept for a look where the screenshots go.
    if (qEnvironmentVariableIsSet("ZELM_SCREENS_DIR")) {
        const QString kept = QDir(qEnvironmentVariable("ZELM_SCREENS_DIR")).filePath(QStringLiteral("thoughts-printed.pdf"));
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }
    // The printed text stands where the preview has it, also on paper of another shape than the
    // preview's page, picked in the print dialog: centred from top to bottom.
    const double shown = inkMiddle(w.VSPrinter1->pageImage(72).convertToFormat(QImage::Format_RGB32));
    for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4, QPageSize::Legal}) {
        printer.chosenPaper = QPageSize(paper);
        w.SSCommand80_Click(4);
        const double printed = inkMiddle(printer.lastImage);
        QVERIFY2(qAbs(printed - shown) < 0.005,
                 qPrintable(QStringLiteral("%1: printed at %2, shown at %3").arg(printer.chosenPaper.name()).arg(printed).arg(shown)));
    }
    printer.chosenPaper = QPageSize();
    // A printer that fails is reported.
    printer.cancel = true;
    const int before = fx.services.dialogs.messages.size();
    w.SSCommand80_Click(4);
    QCOMPARE(fx.services.dialogs.messages.size(), before + 1);
    // Copy Current Page puts the page on the clipboard.
    w.SSCommand80_Click(3);
    QVERIFY(!fx.services.shell.clipboardImage.isNull());
    QCOMPARE(fx.services.dialogs.messages.last().text, QStringLiteral("Current Page has been copied to the Windows Clipboard."));
    // Page set-up to landscape.
    QPageLayout landscape = w.VSPrinter1->pageLayout();
    landscape.setOrientation(QPageLayout::Landscape);
    fx.services.dialogs.pageAnswers = {landscape};
    w.SSCommand80_Click(1);
    QCOMPARE(w.Panel3D80[2]->caption(), QStringLiteral(" Landscape"));
    QVERIFY(w.VSPrinter1->pageWidth() > w.VSPrinter1->pageHeight());
}

void ThoughtsWindowTest::printedOnThePageSetUp_data()
{
    // The paper and orientation Page Setup leaves (none: the page as the preview opens), and
    // the page of the printed file, in points. The printer's own paper is A4, upright.
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("page");
    QTest::newRow("as the preview opens") << -1 << false << QSizeF(612, 792);
    QTest::newRow("Letter, landscape") << int(QPageSize::Letter) << true << QSizeF(792, 612);
    QTest::newRow("Legal, upright") << int(QPageSize::Legal) << false << QSizeF(612, 1008);
    QTest::newRow("A5, landscape") << int(QPageSize::A5) << true << QSizeF(595, 420);
}

void ThoughtsWindowTest::printedOnThePageSetUp()
{
    // Print makes the page the preview shows: its paper and orientation.
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, page);
    ProgramFixture fx;
    const QString pdf = fx.path(QStringLiteral("page.pdf"));
    fake::Printer printer(pdf);
    printer.paper = QPageSize(QPageSize::A4);
    Form10 &w = open(fx, 0, "\"A thought*to print\"\r\n");
    w.Command1_Click();
    w.Command2_Click();
    if (paper >= 0) {
        QPageLayout setUp = w.VSPrinter1->pageLayout();
        setUp.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        setUp.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        fx.services.dialogs.pageAnswers = {setUp};
        w.SSCommand80_Click(1);
        QCOMPARE(w.Panel3D80[2]->caption(), landscape ? QStringLiteral(" Landscape") : QStringLiteral(" Portrait"));
    }
    w.SSCommand80_Click(4);
    QCOMPARE(printer.pagesPrinted, 1);
    const QList<QSizeF> pages = fake::pdfPageSizes(pdf);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(qAbs(pages.first().width() - page.width()) < 1 && qAbs(pages.first().height() - page.height()) < 1,
             qPrintable(QStringLiteral("printed on %1 x %2 points").arg(pages.first().width()).arg(pages.first().height())));
}

void ThoughtsWindowTest::copyPageKeyWhileOptionsIsOff()
{
    // The preview turns the Options menu off; its title then leaves Alt+O to Copy Current Page,
    // each time it is pressed.
    ProgramFixture fx;
    Form10 &w = open(fx, 0, "\"A thought to copy\"\r\n");
    w.Command1_Click();
    w.Command2_Click();
    QVERIFY(!w.menus.action(QStringLiteral("mO"))->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int press = 1; press <= 2; ++press) {
        fx.services.dialogs.messages.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(fx.services.dialogs.messages.size(), 1);
        QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Copy Option"));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY2(!w.menuBar()->hasFocus(), "the menu bar took the keyboard");
    }
}

void ThoughtsWindowTest::enlargedPageScrolls_data()
{
    // What is done to the preview, in order: "enlarge" and "normal" press its button, "scroll"
    // moves the bar halfway, "landscape" and "portrait" set the page up so (a landscape page fits
    // the enlarged preview), "tall" makes the preview taller than the page.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("barShown");
    QTest::newRow("whole page") << QStringList{} << false;
    QTest::newRow("page width") << QStringList{"enlarge"} << true;
    QTest::newRow("page width, set up landscape") << QStringList{"enlarge", "scroll", "landscape"} << false;
    QTest::newRow("page width, set up portrait") << QStringList{"landscape", "enlarge", "portrait"} << true;
    QTest::newRow("page width, room for all of it") << QStringList{"enlarge", "scroll", "tall"} << false;
    QTest::newRow("back to whole page") << QStringList{"enlarge", "scroll", "normal"} << false;
    QTest::newRow("page width again") << QStringList{"enlarge", "scroll", "normal", "enlarge"} << true;
}

void ThoughtsWindowTest::enlargedPageScrolls()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, barShown);
    ProgramFixture fx;
    Form10 &w = open(fx, 0, "\"A thought*in the middle*of the page\"\r\n");
    w.Command1_Click();
    w.Command2_Click();
    controls::PrintPreview *preview = w.VSPrinter1;
    auto *bar = preview->findChild<QScrollBar *>();
    QVERIFY(bar);
    for (const QString &step : steps) {
        if (step == QLatin1String("enlarge") || step == QLatin1String("normal")) {
            w.SSCommand1_Click();
        } else if (step == QLatin1String("scroll")) {
            bar->setValue(bar->maximum() / 2);
            QVERIFY(bar->value() > 0);
        } else if (step == QLatin1String("landscape") || step == QLatin1String("portrait")) {
            QPageLayout chosen = preview->pageLayout();
            chosen.setOrientation(step == QLatin1String("landscape") ? QPageLayout::Landscape : QPageLayout::Portrait);
            fx.services.dialogs.pageAnswers = {chosen};
            w.SSCommand80_Click(1);
        } else if (step == QLatin1String("tall")) {
            preview->resize(preview->width(), int(preview->width() * preview->pageHeight() / preview->pageWidth()) + 40);
        }
    }
    QCOMPARE(bar->isVisible(), barShown);
    if (!barShown) {
        // All of the page shows from its top to its foot, and the wheel moves nothing; with no bar
        // beside it, a page at page width takes the whole width within the border.
        const QImage before = paintedAlone(preview);
        const auto [pageTop, pageFoot] = whiteRows(before, before.width() / 2);
        QVERIFY(pageTop >= pageRoomTop(w));
        QVERIFY(pageFoot < before.height() - 8);
        turnWheel(preview, 1);
        QCOMPARE(paintedAlone(preview), before);
        if (preview->zoom() == controls::PrintPreview::PageWidth) {
            QCOMPARE(pageTop, pageRoomTop(w));
            QCOMPARE(before.pixel(before.width() - 10, before.height() / 2), qRgb(255, 255, 255));
        }
        return;
    }
    if (steps.last() == QLatin1String("enlarge"))
        QCOMPARE(bar->value(), 0);
    // The bar runs down the right edge below the two buttons over the preview's corner, and
    // nothing of the page is painted under it.
    QCOMPARE(bar->geometry().right(), preview->width() - 1);
    QCOMPARE(bar->geometry().bottom(), preview->height() - 1);
    const QRect barOnPanel(bar->mapTo(w.SSPanel80, QPoint(0, 0)), bar->size());
    QVERIFY(!barOnPanel.intersects(w.SSCommand1->geometry()));
    QVERIFY(!barOnPanel.intersects(w.SSCommand2->geometry()));
    QVERIFY(bar->height() > preview->height() / 2);
    const QImage left = paintedAlone(preview);
    for (int y = 0; y < left.height(); ++y)
        for (int x = bar->x(); x < left.width(); ++x)
            QCOMPARE(QColor(left.pixel(x, y)), QColor(128, 128, 128));
    // The page stands where the bar says.
    const int leftAt = bar->value();
    bar->setValue(0);
    const QImage top = paintedAlone(preview);
    const int inkLeft = 20;
    const int inkRight = bar->x() - 20;
    const int ink = inkTop(top, inkLeft, inkRight);
    QVERIFY(ink > 0);
    QVERIFY(qAbs(inkTop(left, inkLeft, inkRight) - (ink - leftAt)) <= 1);
    // The bar's far end shows the page's foot above the lower border: its range is the overhang.
    QCOMPARE(whiteRows(top, preview->width() / 3), qMakePair(pageRoomTop(w), preview->height() - 1));
    bar->setValue(bar->maximum());
    QVERIFY(qAbs(whiteRows(paintedAlone(preview), preview->width() / 3).second - (preview->height() - 9)) <= 1);
    // Moving the bar moves the page; the wheel moves the bar, 60 pixels a notch.
    const int halfway = bar->maximum() / 2;
    bar->setValue(halfway);
    QVERIFY(qAbs(inkTop(paintedAlone(preview), inkLeft, inkRight) - (ink - halfway)) <= 1);
    bar->setValue(0);
    turnWheel(preview, 1);
    const int wheeled = qMin(60, bar->maximum());
    QCOMPARE(bar->value(), wheeled);
    QVERIFY(qAbs(inkTop(paintedAlone(preview), inkLeft, inkRight) - (ink - wheeled)) <= 1);
    turnWheel(preview, -2);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(paintedAlone(preview), top);
}

void ThoughtsWindowTest::pageStandsClearOfItsButtons_data()
{
    QTest::addColumn<bool>("smallerDisplay");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("smaller display, whole page") << true << false;
    QTest::newRow("smaller display, enlarged") << true << true;
    QTest::newRow("full screen, whole page") << false << false;
    QTest::newRow("full screen, enlarged") << false << true;
}

// Auto Size and Enlarge lie over the preview's top right corner; none of the page is under them.
void ThoughtsWindowTest::pageStandsClearOfItsButtons()
{
    QFETCH(bool, smallerDisplay);
    QFETCH(bool, enlarged);
    ProgramFixture fx;
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    QVERIFY(records::DisplayModeRecord.write(smallerDisplay ? QStringLiteral("Yes") : QStringLiteral("No")));
    Form10 &w = open(fx, 0, "\"A thought*in the middle*of the page\"\r\n");
    QCOMPARE(Z.DisplayMode, qint16(smallerDisplay ? 9 : 0));
    w.Command1_Click();
    w.Command2_Click();
    if (enlarged)
        w.SSCommand1_Click();
    controls::PrintPreview *preview = w.VSPrinter1;
    // The page's white, as the preview paints it under everything laid over it.
    const QImage painted = paintedAlone(preview);
    QRect page;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixel(x, y) == qRgb(255, 255, 255))
                page |= QRect(x, y, 1, 1);
    QVERIFY(page.width() > preview->width() / 2);
    for (QWidget *b : {static_cast<QWidget *>(w.SSCommand1), static_cast<QWidget *>(w.SSCommand2)}) {
        QVERIFY(b->isVisible());
        const QRect place = b->geometry().translated(-preview->pos());
        QVERIFY2(place.intersects(preview->rect()), qPrintable(b->objectName())); // over the preview
        QVERIFY2(!place.intersects(page),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 over the page from %6,%7")
                                .arg(b->objectName()).arg(place.x()).arg(place.y()).arg(place.width())
                                .arg(place.height()).arg(page.x()).arg(page.y())));
    }
}

void ThoughtsWindowTest::escClosesOneThingAtATime()
{
    ProgramFixture fx;
    Form10 &w = open(fx, 0, tenThoughts());
    // A search hit, its preview, enlarged: each Esc closes the top one.
    w.runCommand(QStringLiteral("mOSr"));
    w.Text1->setText(QStringLiteral("lamb"));
    key(w.Text1, Qt::Key_Return);
    QCOMPARE(w.store().current(), 3);
    w.runCommand(QStringLiteral("mOP"));
    QVERIFY(w.previewShowing());
    w.SSCommand1_Click();
    QCOMPARE(w.SSCommand1->text(), QStringLiteral("Normal"));
    key(w.SSCommand80[2], Qt::Key_Escape);
    QVERIFY(w.previewShowing());
    QCOMPARE(w.SSCommand1->text(), QStringLiteral("Enlarge"));
    key(w.SSCommand80[2], Qt::Key_Escape);
    QVERIFY(!w.previewShowing());
    QVERIFY(!w.Panel3D3->isHidden());
    key(w.Text1, Qt::Key_Escape);
    QVERIFY(w.Panel3D3->isHidden());
    QVERIFY(w.isLoaded());
    key(w.Command1, Qt::Key_Escape);
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
}

void ThoughtsWindowTest::popupOffersCopy_data()
{
    QTest::addColumn<int>("showMode");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("offered");
    QTest::newRow("general, a thought shown") << 0 << true << true;
    QTest::newRow("general, before Start") << 0 << false << false;
    QTest::newRow("humorous, a thought shown") << 1 << true << false;
}

void ThoughtsWindowTest::popupOffersCopy()
{
    QFETCH(int, showMode);
    QFETCH(bool, started);
    QFETCH(bool, offered);
    ProgramFixture fx;
    Form10 &w = open(fx, showMode, showMode == 0 ? QByteArray("\"one\"\r\n") : QByteArray("\"Q\",\"A\"\r\n"));
    if (started)
        w.Command1_Click();
    bool shown = !offered;
    bool button = !offered;
    QTimer::singleShot(50, &w, [&] {
        shown = w.menus.isVisible(QStringLiteral("mOCopy"));
        button = w.Toolbar2->buttonEnabled(4);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    w.ShowOptionsPopup();
    QCOMPARE(shown, offered);
    QCOMPARE(button, offered);
    // Hidden again once the pop-up has closed.
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOCopy")));
}

void ThoughtsWindowTest::editAccessKeyWins()
{
    // Alt+E is the Edit menu's and the Search button's: the menu opens; the search panel does not,
    // and the button does not take the focus.
    ProgramFixture fx;
    Form10 &w = open(fx, 0, tenThoughts());
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mEdit"));
    QVERIFY(w.Panel3D3->isHidden());
    QVERIFY(w.focusWidget() != static_cast<QWidget *>(w.Command4.data()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(w.isLoaded());
}

void ThoughtsWindowTest::enterPressesTheRestOfTheStory()
{
    // Next is the default button but is off until the rest is shown: Enter presses the focused
    // button, The Rest of the Story.
    ProgramFixture fx;
    Form10 &w = open(fx, 1, "\"Why?\",\"Because*so\"\r\n\"What?\",\"That\"\r\n");
    w.Command1_Click();
    QVERIFY(w.Command4->isEnabled());
    QVERIFY(w.Panel3D4->caption().isEmpty());
    w.Command4->setFocus();
    QTest::keyClick(w.Command4, Qt::Key_Return);
    QVERIFY(!w.Panel3D4->caption().isEmpty());
    QVERIFY(w.Command1->isEnabled());
}

QTEST_MAIN(ThoughtsWindowTest)
#include "thoughts_window_test.moc"
