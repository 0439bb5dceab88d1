// The church history windows driven as a user drives them: a year quiz round with its grading,
// counts, bars, gauge and warnings, the order without repeats and its notice, the review that
// hides all grading, the event picture fitted to its frame, a timeline record that does not read
// (passed over, the others played with the pictures of their numbers), a map round with its
// messages and percentage, a map question that names no place (every click wrong) and one that
// does not read (passed over, the others keeping their numbers), the loading error for missing
// files, and both windows opened again after a round with nothing of it left.
#include "activities/history/church_history_window.h"
#include "activities/history/map_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/controls/panels.h"
#include "tests/support/bar_pixels.h"
#include "tests/support/caption_ink.h"
#include "tests/support/program_fixture.h"

#include <QAction>
#include <QScrollBar>
#include <QtTest>

#include <array>

namespace {

const QByteArray timeline = "1840,\"Event one\",\"First line*Second line\"\r\n"
                            "1850,\"Event two\",\"Two\"\r\n"
                            "1830,\"Event three\",\"Three\"\r\n"
                            "1820,\"Event four\",\"Four\"\r\n";

const QByteArray MapQuestions = "4,\"Question one\",\"Answer one\",\"Extra one\"\r\n"
                                "10,\"Question two\",\"Answer two\",\"Extra two\"\r\n"
                                "2,\"Question three\",\"Answer three\",\"Extra three\"\r\n";

template <class W> W &open(ProgramFixture &fx, const QList<float> &draws)
{
    Q_UNUSED(fx);
    forms::Runtime::setScreenSizeOverride(QSize(1280, 1024));
    fx.services.random.script = draws;
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    W::instance().showForm();
    return W::instance();
}

QString lastMessage(const ProgramFixture &fx)
{
    return fx.services.dialogs.messages.isEmpty() ? QString() : fx.services.dialogs.messages.last().text;
}

} // namespace

class HistoryWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void yearQuizRound();
    void yearQuizByEnter();
    void percentBarsReadOnBothSides_data();
    void percentBarsReadOnBothSides();
    void captionsReadOnThePanels_data();
    void captionsReadOnThePanels();
    void orderRunsOutIntoTheNotice();
    void reviewHidesAllGrading();
    void eventPictureIsFittedAndOpens();
    void timelineRecordPassedOver_data();
    void timelineRecordPassedOver();
    void missingFilesCloseTheWindows_data();
    void missingFilesCloseTheWindows();
    void mapRound();
    void mapPercentageReads_data();
    void mapPercentageReads();
    void mapAnswerNamingNoPlace_data();
    void mapAnswerNamingNoPlace();
    void mapRecordsPassedOverKeepTheirNumbers();
    void picturesOpenOnlyWhileShown();
    void oneRecordComesBackAfterTheNotice();
    void mapPictureOpensOnlyWhileShown();
    void reopenedYearQuizKeepsNothingOfTheRound();
    void reopenedMapKeepsNothingOfTheRound();
};

void HistoryWindowsTest::cleanup()
{
    for (forms::Form *f : std::to_array<forms::Form *>({&Form8a::instance(), &Form7::instance()}))
        if (f->isLoaded())
            f->unload();
}

void HistoryWindowsTest::yearQuizRound()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    // Order: records 1, 2, 3, 4.
    Form8a &w = open<Form8a>(fx, {0.0f, 0.3f, 0.5f, 0.8f});
    QVERIFY(w.isLoaded());
    QCOMPARE(w.Command1->text(), QStringLiteral("&Start"));
    QVERIFY(!w.Command3D6->isEnabled());
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1840"));
    QVERIFY(!w.Line1[0]->isHidden() && !w.Line1[1]->isHidden());
    // The scroll bar stays at 1840 before the first Start.
    w.HScroll1->setValue(1870);
    QCOMPARE(w.HScroll1->value(), 1840);

    w.Command1->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Event one"));
    QCOMPARE(w.Command1->text(), QStringLiteral("&Next"));
    QVERIFY(!w.Command1->isEnabled());
    QVERIFY(w.Command3D6->isEnabled());
    QCOMPARE(w.Panel3D10->caption(), QStringLiteral(" Correct:  0"));

    w.Command3[1]->click(); // 1841
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1841"));
    w.Command3D6->click();
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Very Close!"));
    QCOMPARE(w.Panel3D1[1]->caption(), QStringLiteral("Very Close!    You are Within 1 Year.\rThe Correct Year was 1840"));
    QCOMPARE(w.Panel3D11->caption(), QStringLiteral(" Within 1 Year:  1"));
    QCOMPARE(w.Panel3D17[1]->fillPercent(), 100);
    QCOMPARE(w.Gauge1->value(), 100);
    QCOMPARE(w.Panel3D8->caption(), QStringLiteral("100%"));
    QCOMPARE(w.Panel3D19->caption(), QStringLiteral("Perfect!"));
    QVERIFY(w.Command1->isEnabled());
    QVERIFY(!w.Command3[0]->isEnabled());

    // After grading, a digit or Check only warns; the year and counts stay.
    const int before = fx.services.dialogs.messages.size();
    w.Command3D6->setEnabled(true);
    QTest::keyClick(w.Command3D6, Qt::Key_5);
    QCOMPARE(fx.services.dialogs.messages.size(), before + 1);
    QCOMPARE(lastMessage(fx), QStringLiteral("Please click Next to continue activity!"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Activity Directions"));
    w.check();
    QCOMPARE(fx.services.dialogs.messages.size(), before + 2);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1841"));
    QCOMPARE(w.Answers.answered(), 1);
    w.HScroll1->setValue(1880);
    QCOMPARE(w.HScroll1->value(), 1841);

    // Typed digits on Check: 5 then 0 give 1850; a keypad digit does nothing.
    w.Command1->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Event two"));
    QTest::keyClick(w.Command3D6, Qt::Key_5);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1851"));
    QTest::keyClick(w.Command3D6, Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1851"));
    QTest::keyClick(w.Command3D6, Qt::Key_0);
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1850"));
    w.Command3D6->click();
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Correct!"));
    QCOMPARE(w.Panel3D1[1]->caption(), QStringLiteral("Two"));
    QCOMPARE(w.Panel3D17[0]->fillPercent(), 50);
    QCOMPARE(w.Panel3D17[0]->fillTextColor(), rt::QBColor(15));
    QCOMPARE(w.Panel3D8->caption(), QStringLiteral("100%"));

    // A wrong answer with the beep as its sound holds the window for a second.
    Z.IncorrectSound = zelm::SoundBeep;
    w.Command1->click();
    w.Command3D6->click(); // 1850 for an event of 1830
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Sorry Incorrect!"));
    QCOMPARE(w.Panel3D1[1]->caption(), QStringLiteral("Sorry!   The Correct Year was 1830"));
    QCOMPARE(w.Panel3D13->caption(), QStringLiteral(" No:  1"));
    QCOMPARE(w.Panel3D8->caption(), QStringLiteral("66%"));
    QCOMPARE(w.Panel3D19->caption(), QStringLiteral("Good!"));
    QCOMPARE(fx.services.waits.calls.size(), 1);
}

// The percentage on a bar reads wherever it stands: white where it lies over a dark fill above
// 45 per cent, dark over the empty part, and dark throughout on the yellow Within 1 Year bar.
void HistoryWindowsTest::percentBarsReadOnBothSides_data()
{
    QTest::addColumn<QString>("answers"); // C the year, 1 a year off, W far off
    QTest::addColumn<int>("bar");         // 0 Correct, 1 Within 1 Year, 3 No
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("whiteOverFill");
    QTest::addColumn<bool>("darkOverFill");
    QTest::addColumn<bool>("darkOverEmpty");
    QTest::newRow("Correct 33, above the fill") << "CWW" << 0 << 33 << false << false << true;
    QTest::newRow("Correct 46, white by its colour, still above the fill") << "CCCCCCWWWWWWW" << 0 << 46 << false << false << true;
    QTest::newRow("Correct 50, across the fill's edge") << "CW" << 0 << 50 << true << false << true;
    QTest::newRow("Correct 80, within the fill") << "CCCCW" << 0 << 80 << true << false << false;
    QTest::newRow("No 50, across the fill's edge") << "CW" << 3 << 50 << true << false << true;
    QTest::newRow("Within 1 Year 50, dark on the yellow fill") << "1W" << 1 << 50 << false << true << true;
}

void HistoryWindowsTest::percentBarsReadOnBothSides()
{
    QFETCH(QString, answers);
    QFETCH(int, bar);
    QFETCH(int, percent);
    QFETCH(bool, whiteOverFill);
    QFETCH(bool, darkOverFill);
    QFETCH(bool, darkOverEmpty);
    ProgramFixture fx;
    QByteArray events;
    for (int year = 1820; year <= 1880; year += 5)
        events += QByteArray::number(year) + ",\"Event " + QByteArray::number(year) + "\",\"Text\"\r\n";
    fx.writeFile(QStringLiteral("Tln10.Fil"), events);
    Form8a &w = open<Form8a>(fx, {});
    for (const QChar answer : answers) {
        w.Command1->click();
        const int year = w.Panel3D2->caption().mid(6).toInt();
        const int typed = answer == u'C' ? year : answer == u'1' ? year + 1 : 1899;
        QTest::keyClick(w.Command3D6, Qt::Key(Qt::Key_0 + typed / 10 % 10));
        QTest::keyClick(w.Command3D6, Qt::Key(Qt::Key_0 + typed % 10));
        QCOMPARE(w.Panel3D1[0]->caption(), QString::number(typed));
        w.Command3D6->click();
    }
    QCOMPARE(w.Panel3D17[bar]->fillPercent(), percent);
    const BarInk ink = barInk(w.Panel3D17[bar], true);
    QVERIFY(!ink.whiteOverEmpty);
    QCOMPARE(ink.whiteOverFill, whiteOverFill);
    QCOMPARE(ink.darkOverFill, darkOverFill);
    QCOMPARE(ink.darkOverEmpty, darkOverEmpty);
}

void HistoryWindowsTest::captionsReadOnThePanels_data()
{
    QTest::addColumn<qint16>("display");
    QTest::newRow("full screen") << zelm::FullScreen;
    QTest::newRow("smaller display") << zelm::SmallerDisplay;
}

// The verdict colours on the desktop's panel colour, read off the window's painted pixels after an
// answer a year off, which paints yellow wherever a verdict colour goes: the labels under the bars
// ("1Yr" yellow by design), the Within 1 Year count, the year and information panels, and Check on
// its own face (the indicator around it turns yellow too).
void HistoryWindowsTest::captionsReadOnThePanels()
{
    QFETCH(qint16, display);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    chooseDisplaySize(fx, display);
    Form8a &w = open<Form8a>(fx, {0.0f});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    w.Command1->click();
    w.Command3[1]->click(); // 1841 for an event of 1840
    w.Command3D6->click();
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Very Close!"));
    QCoreApplication::processEvents();
    const QImage painted = w.grab().toImage();
    QList<QWidget *> captions{w.Panel3D11, w.Panel3D1[0], w.Panel3D1[1], w.Command3D6};
    for (QLabel *label : w.barLabels)
        captions << label;
    for (QWidget *caption : captions) {
        QVERIFY(caption->isVisible());
        const CaptionInk ink = paintedCaptionInk(painted, caption);
        const QString said = QStringLiteral("%1: %2 on %3, %4 : 1").arg(caption->objectName(), ink.ink.name(), ink.panel.name()).arg(ink.contrast);
        QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
    }
    // Still the verdict's yellow, darkened: more red and green in it than blue.
    const CaptionInk yellow = paintedCaptionInk(painted, w.barLabels[1]);
    QVERIFY2(yellow.ink.blue() + 40 < yellow.ink.red() && yellow.ink.blue() + 40 < yellow.ink.green(), qPrintable(yellow.ink.name()));
}

void HistoryWindowsTest::orderRunsOutIntoTheNotice()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    fx.services.random.fallback = 0.0f;
    Form8a &w = open<Form8a>(fx, {0.8f, 0.8f, 0.5f, 0.0f, 0.3f});
    QSet<QString> seen;
    for (int i = 0; i < 4; ++i) {
        w.Command1->click();
        seen.insert(w.Panel3D2->caption());
        w.Command3D6->click();
    }
    QCOMPARE(seen.size(), 4);
    const int before = fx.services.dialogs.messages.size();
    w.Command1->click();
    QCOMPARE(fx.services.dialogs.messages.size(), before + 1);
    QVERIFY(lastMessage(fx).startsWith(QStringLiteral("All Questions have been displayed!")));
    QVERIFY(!w.Panel3D2->caption().isEmpty());
    // The counts carry on over the new order.
    w.Command3D6->click();
    QCOMPARE(w.Answers.answered(), 5);
}

void HistoryWindowsTest::reviewHidesAllGrading()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    Z.ReviewMode = 1;
    fx.services.random.script = {0.3f};
    Form8a::instance().setCaption(QStringLiteral("Church History Review"));
    Form8a &w = open<Form8a>(fx, {0.3f});
    for (QWidget *hidden : std::to_array<QWidget *>({w.Panel3D6, w.Panel3D16, w.Panel3D7, w.Panel3D4, w.Panel3D5,
                                                     w.Command3D6, w.Command3[0], w.Command3[3]}))
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    QVERIFY(!w.menus.isVisible(QStringLiteral("mOChk")));
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Review"));
    // The year display and the "Review" panel move down into the room the grading leaves, and
    // stay there once the window is laid out at its size.
    const double sy = double(w.Panel3D14->height()) / rt::twipsToPixels(7333);
    auto atTop = [&](QWidget *c, double twips) { return qAbs(c->y() - rt::twipsToPixels(twips * sy)) <= 2; };
    QVERIFY2(atTop(w.Panel3D1[0], 1530 + 550), qPrintable(QString::number(w.Panel3D1[0]->y())));
    QVERIFY2(atTop(w.Panel3D3, 1530 + 520), qPrintable(QString::number(w.Panel3D3->y())));
    QVERIFY(atTop(w.Panel3D2, 120));
    QCOMPARE(w.Frame1->title(), QStringLiteral("&Display"));
    QVERIFY(w.Line1[0]->isHidden() && w.Line1[1]->isHidden());
    QVERIFY(!w.Toolbar2->buttonAction(3)->isEnabled());
    w.Command1->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Event two"));
    QCOMPARE(w.Panel3D1[0]->caption(), QStringLiteral("1850"));
    QCOMPARE(w.Panel3D1[1]->caption(), QStringLiteral("Two"));
    QVERIFY(w.Command1->isEnabled());
    // Displays Off and On again bring back only the picture frame.
    w.Option3D1[0]->click();
    QVERIFY(w.Panel3D20->isHidden());
    w.Option3D1[1]->click();
    QVERIFY(!w.Panel3D20->isHidden());
    QVERIFY(w.Panel3D6->isHidden());
    w.unload();
    QCOMPARE(Z.ReviewMode, qint16(0));
}

void HistoryWindowsTest::eventPictureIsFittedAndOpens()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    // A picture 240 pixels square: 3600 twips, shown 2070 square.
    QImage square(240, 240, QImage::Format_RGB32);
    square.fill(Qt::darkGreen);
    QVERIFY(square.save(fx.path(QStringLiteral("fv1.bmp")), "BMP"));
    Form8a &w = open<Form8a>(fx, {0.8f, 0.0f, 0.3f, 0.5f});
    w.Command1->click();
    QCOMPARE(w.currentRecord(), 4);
    QVERIFY(!w.Image1->isHidden());
    QCOMPARE(controls::placedTwips(w.Image1), QRectF(225, 259, 2070, 2070));
    QVERIFY(w.Command5->isEnabled());
    QCOMPARE(Z.PictureCaption, QStringLiteral("The First Vision"));

    // Record 1 has a picture whose file is missing: the notice, and the Picture commands off.
    w.Command3D6->click();
    w.Command1->click();
    QCOMPARE(w.currentRecord(), 1);
    QVERIFY(w.Image1->isHidden());
    QVERIFY(!w.Panel3D21->isHidden());
    QCOMPARE(w.Panel3D21->caption(), QStringLiteral("No Picture\rCurrently\rAvailable"));
    QVERIFY(!w.Command5->isEnabled());

    // Displays Off hides the frame, the bars and the gauge.
    w.Option3D1[0]->click();
    QVERIFY(w.Panel3D20->isHidden());
    QVERIFY(w.Panel3D16->isHidden());
    QVERIFY(w.Panel3D6->isHidden());
    QVERIFY(w.menus.isChecked(QStringLiteral("mODO")));
}

void HistoryWindowsTest::timelineRecordPassedOver_data()
{
    QTest::addColumn<bool>("review");
    QTest::newRow("activity") << false;
    QTest::newRow("review") << true;
}

// Record 5 of eight does not read: the window opens all the same, the other seven are each shown
// once in the order and can be played, and each keeps its number in the file, by which its
// picture goes: record 6 shows the Hill Cumorah of records 6 to 8, not record 5's picture.
void HistoryWindowsTest::timelineRecordPassedOver()
{
    QFETCH(bool, review);
    ProgramFixture fx;
    QByteArray bytes;
    for (int n = 1; n <= 8; ++n)
        bytes += (n == 5 ? QByteArray("x") : QByteArray::number(1800 + 10 * n)) + ",\"Event " + QByteArray::number(n)
                 + "\",\"Answer " + QByteArray::number(n) + "\"\r\n";
    fx.writeFile(QStringLiteral("Tln10.Fil"), bytes);
    // Order: the seven events that read, shuffled: records 7, 6, 1, 3, 8, 4, 2.
    const QList<float> draws{0.8f, 0.6f, 0.0f, 0.3f, 0.95f, 0.45f, 0.15f};
    if (review) {
        // Setting the caption loads the window, which draws its order then.
        Z.ReviewMode = 1;
        fx.services.random.script = draws;
        Form8a::instance().setCaption(QStringLiteral("Church History Review"));
    }
    Form8a &w = open<Form8a>(fx, review ? QList<float>{} : draws);
    QVERIFY(w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    QList<int> shown;
    for (int i = 0; i < 7; ++i) {
        w.Command1->click();
        const QString event = w.Panel3D2->caption();
        QVERIFY2(event.startsWith(QStringLiteral("Event ")), qPrintable(event));
        const int n = event.mid(6).toInt();
        shown << n;
        QCOMPARE(w.currentRecord(), n);
        if (n == 6) {
            QCOMPARE(w.CurrentPictureCode, QStringLiteral("HC1"));
            QCOMPARE(Z.PictureCaption, QStringLiteral("The Hill Cumorah near Palmyra, New York"));
        }
        if (review) {
            QCOMPARE(w.Panel3D1[0]->caption(), QString::number(1800 + 10 * n));
        } else {
            QTest::keyClick(w.Command3D6, Qt::Key(Qt::Key_0 + n));
            QTest::keyClick(w.Command3D6, Qt::Key_0);
            w.Command3D6->click();
            QCOMPARE(w.Command3D6->text(), QStringLiteral("Correct!"));
        }
        QCOMPARE(w.Panel3D1[1]->caption(), QStringLiteral("Answer %1").arg(n));
    }
    QCOMPARE(shown, (QList<int>{7, 6, 1, 3, 8, 4, 2}));
    QCOMPARE(fx.services.dialogs.messages.size(), 0);
    // The eighth Start/Next begins a new order of the seven.
    w.Command1->click();
    QVERIFY(lastMessage(fx).startsWith(QStringLiteral("All Questions have been displayed!")));
    QVERIFY(w.currentRecord() != 5 && w.currentRecord() >= 1 && w.currentRecord() <= 8);
}

void HistoryWindowsTest::missingFilesCloseTheWindows_data()
{
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("timeline missing") << false << false << QByteArray();
    QTest::newRow("timeline empty") << false << true << QByteArray();
    QTest::newRow("timeline broken") << false << true << QByteArray("1830,\"Event\"");
    QTest::newRow("timeline year 1901") << false << true << QByteArray("1901,\"Event\",\"Answer\"\r\n");
    QTest::newRow("map missing") << true << false << QByteArray();
    QTest::newRow("map empty") << true << true << QByteArray();
    QTest::newRow("map no record reads") << true << true << QByteArray("x,\"Q\",\"A\",\"E\"\r\n3,\"Q\"");
}

void HistoryWindowsTest::missingFilesCloseTheWindows()
{
    QFETCH(bool, map);
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    ProgramFixture fx;
    if (present)
        fx.writeFile(map ? QStringLiteral("Map1.Fil") : QStringLiteral("Tln10.Fil"), bytes);
    forms::Form &w = map ? static_cast<forms::Form &>(open<Form7>(fx, {})) : open<Form8a>(fx, {});
    QVERIFY(!w.isLoaded());
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    QCOMPARE(fx.services.dialogs.messages.first().title, QStringLiteral("Loading Error"));
    QCOMPARE(Z.ActivityMode, qint16(0));
    QVERIFY(Startfrm::instance().isVisible());
}

void HistoryWindowsTest::mapRound()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Map1.Fil"), MapQuestions);
    Form7 &w = open<Form7>(fx, {0.0f, 0.5f, 0.9f});
    QVERIFY(w.isLoaded());
    w.Command3D1[0]->click();
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Start to Begin"));
    QCOMPARE(fx.services.dialogs.messages.last().title, QStringLiteral("Map Activity"));
    QCOMPARE(w.AnsweredCount, qint16(0));

    w.Command2[0]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Question one"));
    QVERIFY(!w.Command2[1]->isEnabled());
    // Wrong: Salt Lake City for Nauvoo.
    w.Command3D1[9]->click();
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Sorry  Incorrect"));
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Correct Answer is Number: 4"));
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("Answer one"));
    QVERIFY(!w.Label5[3]->isHidden());
    QVERIFY(!w.Label5[9]->isHidden());
    QCOMPARE(w.Panel3D22->caption(), QStringLiteral(" 1"));
    QCOMPARE(fx.services.waits.calls.size(), 1);
    QVERIFY(w.Command2[1]->isEnabled());
    w.Command3D1[3]->click();
    QCOMPARE(lastMessage(fx), QStringLiteral("Please Click Next to Continue"));
    QCOMPARE(w.AnsweredCount, qint16(1));

    // Right: the letter A place.
    w.Command2[1]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Question two"));
    QVERIFY(w.Label5[3]->isHidden());
    w.Command3D1[9]->click();
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("That  Is Correct"));
    QCOMPARE(w.Panel3D4->caption(), QStringLiteral("Answer two"));
    QCOMPARE(w.Panel3D5->caption(), QStringLiteral("Extra two"));
    QCOMPARE(w.Panel3D13->caption(), QStringLiteral(" 1"));
    QCOMPARE(w.Panel3D18->fillPercent(), 50);

    // Right again: two of three is 66, not 67.
    w.Command2[0]->click();
    w.Command3D1[1]->click();
    QCOMPARE(w.Panel3D18->fillPercent(), 66);
    QCOMPARE(w.Panel3D20[0]->fillPercent(), 66);
    QCOMPARE(w.Panel3D20[1]->fillPercent(), 34);

    // The fourth Start/Next opens a new pass with its notice.
    w.Command2[0]->click();
    QVERIFY(lastMessage(fx).startsWith(QStringLiteral("All Questions have been displayed!")));
    QVERIFY(w.AnswerPending == 1);
}

void HistoryWindowsTest::mapPercentageReads_data() { captionsReadOnThePanels_data(); }

// "100%" over the percentage bar's fill, read off the window's painted pixels after a right first
// answer: the bar paints its fill itself, and its text reads on it.
void HistoryWindowsTest::mapPercentageReads()
{
    QFETCH(qint16, display);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Map1.Fil"), MapQuestions);
    chooseDisplaySize(fx, display);
    Form7 &w = open<Form7>(fx, {0.0f, 0.5f, 0.9f});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(Z.DisplayMode, display);
    w.Command2[0]->click();
    w.Command3D1[3]->click(); // Nauvoo, right
    QCOMPARE(w.Panel3D18->fillPercent(), 100);
    QCoreApplication::processEvents();
    const CaptionInk ink = paintedCaptionInk(w.grab().toImage(), w.Panel3D18);
    const QString said = QStringLiteral("100%: %1 on %2, %3 : 1").arg(ink.ink.name(), ink.panel.name()).arg(ink.contrast);
    QVERIFY2(ink.contrast >= ReadsWithRoom, qPrintable(said));
}

void HistoryWindowsTest::mapAnswerNamingNoPlace_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("0") << QByteArray("0");
    QTest::newRow("12") << QByteArray("12");
    QTest::newRow("99") << QByteArray("99");
}

void HistoryWindowsTest::mapAnswerNamingNoPlace()
{
    // A question whose answer number names no place is asked all the same: every place clicked is
    // wrong, and no other place is named as the right one.
    QFETCH(QByteArray, answer);
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Map1.Fil"), answer + ",\"Nowhere\",\"Answer nowhere\",\"Extra\"\r\n");
    Form7 &w = open<Form7>(fx, {});
    QVERIFY(w.isLoaded());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    for (int i = 0; i < history::PlaceCount; ++i) {
        w.Command2[0]->click(); // Start, then Next: each a new pass of the one question
        QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Nowhere"));
        w.Command3D1[i]->click();
        QCOMPARE(w.Panel3D3->caption(), QStringLiteral("Sorry  Incorrect"));
        QCOMPARE(w.Panel3D5->caption(), QStringLiteral("Answer nowhere"));
        for (int j = 0; j < history::PlaceCount; ++j)
            QCOMPARE(!w.Label5[j]->isHidden(), j == i);
    }
    QCOMPARE(w.WrongCount, qint16(history::PlaceCount));
    QCOMPARE(w.CorrectCount, qint16(0));
}

void HistoryWindowsTest::mapRecordsPassedOverKeepTheirNumbers()
{
    // The first record does not read and is passed over; the others keep their numbers in the
    // file, by which their pictures go: the answer to record 16 shows the Sacred Grove.
    ProgramFixture fx;
    QByteArray bytes = "x,\"Unread\",\"A\",\"E\"\r\n";
    for (int n = 2; n <= 16; ++n)
        bytes += "4,\"Question " + QByteArray::number(n) + "\",\"A\",\"E\"\r\n";
    fx.writeFile(QStringLiteral("Map1.Fil"), bytes);
    // Order: the last question first.
    Form7 &w = open<Form7>(fx, {0.99f});
    QVERIFY(w.isLoaded());
    QVERIFY(fx.services.dialogs.messages.isEmpty());
    QCOMPARE(w.Questions.size(), 15);
    w.Command2[0]->click();
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Question 16"));
    QCOMPARE(w.currentRecord(), 16);
    w.Command3D1[3]->click();
    QCOMPARE(w.Panel3D3->caption(), QStringLiteral("That  Is Correct"));
    QCOMPARE(w.PlaceIndex, qint16(12));
}

void HistoryWindowsTest::picturesOpenOnlyWhileShown()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    QImage square(240, 240, QImage::Format_RGB32);
    square.fill(Qt::darkGreen);
    QVERIFY(square.save(fx.path(QStringLiteral("fv1.bmp")), "BMP"));
    QStringList opened;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        opened << Z.PictureName + QLatin1Char('|') + Z.PictureCaption;
        if (f->isLoaded())
            f->unload();
    });
    // Order: records 4, 1, 2, 3.
    Form8a &w = open<Form8a>(fx, {0.8f, 0.0f, 0.3f, 0.5f});
    w.activateWindow();
    // Before the first Start there is no picture to open.
    QTest::keyClick(w.Command1, Qt::Key_F2);
    w.Command5_Click();
    QCOMPARE(opened.size(), 0);

    w.Command1->click();
    QTest::keyClick(w.Command3D6, Qt::Key_F2);
    QCOMPARE(opened, QStringList{QStringLiteral("fv1|The First Vision")});
    // F2 on Exit opens the picture too, and leaves the window open.
    QTest::keyClick(w.Command2, Qt::Key_F2);
    QCOMPARE(opened.size(), 2);
    QVERIFY(w.isLoaded());

    // Options > display(s) > Off selects the Off button and switches once; choosing it again
    // changes nothing; F2 then opens nothing.
    w.menus.action(QStringLiteral("mODO"))->trigger();
    QVERIFY(w.Option3D1[0]->isChecked());
    QVERIFY(Z.ScratchText1.isEmpty());
    QVERIFY(w.Panel3D20->isHidden());
    QVERIFY(!w.menus.action(QStringLiteral("mOP"))->isEnabled());
    w.menus.action(QStringLiteral("mODO"))->trigger();
    QVERIFY(w.menus.isChecked(QStringLiteral("mODO")));
    QTest::keyClick(w.Command3D6, Qt::Key_F2);
    QCOMPARE(opened.size(), 2);
    // On again reloads the picture of the question shown.
    w.menus.action(QStringLiteral("mODOn"))->trigger();
    QVERIFY(w.Option3D1[1]->isChecked());
    QVERIFY(!w.Image1->isHidden());
    QVERIFY(!w.Panel3D6->isHidden());
    forms::Runtime::setModalHook(nullptr);
}

void HistoryWindowsTest::oneRecordComesBackAfterTheNotice()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), QByteArray("1847,\"Only event\",\"Only\"\r\n"));
    Z.IncorrectSound = QStringLiteral("chime.wav");
    Form8a &w = open<Form8a>(fx, {});
    for (int round = 1; round <= 3; ++round) {
        w.Command1->click();
        QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Only event"));
        QCOMPARE(fx.services.dialogs.messages.size(), round - 1);
        w.Command3D6->click(); // 1840: wrong
    }
    const auto &notice = fx.services.dialogs.messages.last();
    QCOMPARE(notice.title, QStringLiteral("Activity Information"));
    QCOMPARE(notice.text, QStringLiteral("All Questions have been displayed!\rProgram will begin randomly selecting \rfrom all Questions again."));
    QCOMPARE(w.Answers.count(history::Verdict::Wrong), 3);
    // With a sound file as the wrong-answer sound there is no pause.
    QCOMPARE(fx.services.waits.calls.size(), 0);
}

void HistoryWindowsTest::mapPictureOpensOnlyWhileShown()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Map1.Fil"), MapQuestions);
    QImage wide(180, 120, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    QVERIFY(wide.save(fx.path(QStringLiteral("nav1.bmp")), "BMP"));
    int opened = 0;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        ++opened;
        QCOMPARE(Z.PictureName, QStringLiteral("nav1"));
        QCOMPARE(Z.PictureCaption, QStringLiteral("Nauvoo (1846)"));
        if (f->isLoaded())
            f->unload();
    });
    Form7 &w = open<Form7>(fx, {0.0f});
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Command2[0]->click();
    // Record 1's topic has no picture here: the notice, and F2 on a place opens nothing.
    QVERIFY(!w.Panel3D23->isHidden());
    w.Command3D1[0]->setFocus();
    QTest::keyClick(w.Command3D1[0], Qt::Key_F2);
    QCOMPARE(opened, 0);
    // A right answer at Nauvoo shows its picture: 1860 wide, centred in the panel.
    w.Command3D1[3]->click();
    QVERIFY(!w.Image1->isHidden());
    QCOMPARE(controls::placedTwips(w.Image1), QRectF(67, 452, 1860, 1238));
    QVERIFY(w.Command3->isEnabled());
    w.Command3D1[0]->setFocus();
    QTest::keyClick(w.Command3D1[0], Qt::Key_F2);
    QCOMPARE(opened, 1);
    w.Command3->click();
    QCOMPARE(opened, 2);
    forms::Runtime::setModalHook(nullptr);
}

void HistoryWindowsTest::yearQuizByEnter()
{
    // Enter starts the quiz from the default button, then presses the focused Check.
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    Form8a &w = open<Form8a>(fx, {0.0f, 0.3f, 0.5f, 0.8f});
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_Return);
    QCOMPARE(w.Panel3D2->caption(), QStringLiteral("Event one"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget *>(w.Command3D6.data()));
    QTest::keyClick(w.Command3D6, Qt::Key_Return);
    QCOMPARE(w.Command3D6->text(), QStringLiteral("Correct!"));
    QVERIFY(w.Command1->isEnabled());
}

void HistoryWindowsTest::reopenedYearQuizKeepsNothingOfTheRound()
{
    // A quiz left after one answer and shown again starts afresh, with no picture of the event
    // it left.
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Tln10.Fil"), timeline);
    QImage square(240, 240, QImage::Format_RGB32);
    square.fill(Qt::darkGreen);
    QVERIFY(square.save(fx.path(QStringLiteral("fv1.bmp")), "BMP"));
    int opened = 0;
    forms::Runtime::setModalHook([&](forms::Form *f) {
        ++opened;
        if (f->isLoaded())
            f->unload();
    });

    // The year quiz: record 4, with its picture, answered right by one typed digit.
    Form8a &quiz = open<Form8a>(fx, {0.8f, 0.0f, 0.3f, 0.5f});
    quiz.Command1->click();
    QTest::keyClick(quiz.Command3D6, Qt::Key_2); // 1820
    quiz.Command3D6->click();
    QCOMPARE(quiz.Command3D6->text(), QStringLiteral("Correct!"));
    QVERIFY(quiz.QuestionPosition == 1 && quiz.Answers.answered() == 1 && quiz.PreviousScore == 100);
    QVERIFY(quiz.DigitEntryState != 0 && quiz.CurrentYear == 1820);
    QCOMPARE(quiz.CurrentPictureCode, QStringLiteral("fv1"));
    quiz.unload();
    fx.services.random.script = {0.8f, 0.0f, 0.3f, 0.5f};
    quiz.showForm();
    QCOMPARE(quiz.QuestionPosition, qint16(0));
    QCOMPARE(quiz.Answers.answered(), 0);
    QCOMPARE(quiz.PreviousScore, qint16(0));
    QCOMPARE(quiz.CurrentYear, qint16(1840));
    QCOMPARE(quiz.DigitEntryState, qint16(0));
    QVERIFY(quiz.CurrentPictureCode.isEmpty());
    quiz.Command5_Click();
    QCOMPARE(opened, 0);
    forms::Runtime::setModalHook(nullptr);
}

void HistoryWindowsTest::reopenedMapKeepsNothingOfTheRound()
{
    // A round left at its third question, one answer wrong and one right: shown again, the
    // window starts afresh.
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("Map1.Fil"), MapQuestions);
    Form7 &map = open<Form7>(fx, {0.0f, 0.5f, 0.9f});
    map.Command2[0]->click();
    map.Command3D1[9]->click();
    map.Command2[1]->click();
    map.Command3D1[9]->click();
    map.Command2[0]->click();
    QVERIFY(map.OrderPosition == 3 && map.AnswerPending == 1 && map.NotStarted == 0);
    QVERIFY(map.AnsweredCount == 2 && map.CorrectCount == 1 && map.WrongCount == 1 && map.PercentCorrect == 50);
    map.unload();
    fx.services.random.script = {0.0f, 0.5f, 0.9f};
    map.showForm();
    QCOMPARE(map.OrderPosition, qint16(0));
    QCOMPARE(map.NotStarted, qint16(1));
    QCOMPARE(map.AnswerPending, qint16(0));
    QCOMPARE(map.AnsweredCount, qint16(0));
    QCOMPARE(map.CorrectCount, qint16(0));
    QCOMPARE(map.WrongCount, qint16(0));
    QCOMPARE(map.PercentCorrect, qint16(0));
    // The new round asks its first question and counts its first answer alone.
    map.Command2[0]->click();
    QCOMPARE(map.Panel3D2->caption(), QStringLiteral("Question one"));
    map.Command3D1[3]->click();
    QCOMPARE(map.Panel3D13->caption(), QStringLiteral(" 1"));
    QCOMPARE(map.Panel3D18->fillPercent(), 100);
}

QTEST_MAIN(HistoryWindowsTest)
#include "history_windows_test.moc"
