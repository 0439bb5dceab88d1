// Pictures of the discussion scriptures in a real X window: the activity opened from the main
// menu and answered by key and mouse, "All" chosen; the review stepped through, a principle and a
// discussion chosen; left by Options > Exit and by the side toolbar's Exit, and reopened. The
// header, the principle options and the question label must hold their longest texts.
#include "activities/questions/scripture_window.h"
#include "app/main_window.h"
#include "app/zelmact.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"
#include "platform/checks/fit_check.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class DiscussionScreens : public QObject {
    Q_OBJECT
private slots:
    void activityAndReview();
    void longestPassage();
    void smallerDisplay();
};

using screens::clickOption;
using screens::settle;

namespace {
using records::rec;

// Words of the length scripture passages are made of.
const char *const Words = "And now behold I say unto you that ye must pray always and not faint that ye must not "
                          "perform any thing unto the Lord save in the first place ye shall pray unto the Father in "
                          "the name of Christ that he will consecrate thy performance unto thee that thy performance "
                          "may be for the welfare of thy soul and of all the people of the earth for ever and ever";

// A passage of exactly `length` characters, cut at a word.
QString passage(int length)
{
    QString text = QString::fromLatin1(Words);
    while (text.size() < length)
        text += QLatin1Char(' ') + QString::fromLatin1(Words);
    text = text.left(length);
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    text += QLatin1Char('.');
    return text.left(length);
}

// Every discussion as full as its principles need, each passage 230 characters long.
QByteArray discussionFile()
{
    const QList<int> counts = {35, 58, 38, 43, 28, 40};
    const QByteArray text = passage(230).toLatin1();
    QByteArray out;
    for (int d = 1; d <= 6; ++d) {
        for (int n = 1; n <= counts[d - 1]; ++n) {
            const QByteArray tag = QByteArray::number(d) + "." + QByteArray::number(n);
            out += rec("P" + tag + " " + text, "*Articles of Faith 1:13*1 Thessalonians 5:11*Moroni 10:4-5*Alma 32:21*");
        }
        if (d < 6)
            out += rec("END", "");
    }
    return out;
}

Form9a *openFromMenu(const char *item)
{
    Startfrm::instance().menus.action(QString::fromLatin1(item))->trigger();
    settle();
    return qobject_cast<Form9a *>(forms::Runtime::activeForm());
}

void checkFit(Form9a *w, const QString &picture)
{
    QVERIFY(!ProgramFixture::saveScreen(picture).isEmpty());
    const QList<forms::fit::Report> misfits = forms::fit::measureAll(w);
    QVERIFY2(misfits.isEmpty() || !forms::fit::strict(), qPrintable(picture + QStringLiteral(": ") + forms::fit::describe(misfits)));
    // The question label shows its whole passage within the question panel.
    if (w->Label2->isVisible()) {
        const int needed = w->Label2->heightForWidth(w->Label2->width());
        QVERIFY2(needed <= w->Panel3D3->height(), qPrintable(picture));
        QVERIFY2(needed <= w->Label2->height(), qPrintable(picture));
    }
}

struct Program {
    ProgramFixture fx;
    Startfrm *main = nullptr;
    explicit Program(bool smaller = false)
    {
        if (smaller)
            screens::chooseSmallerDisplay(fx);
        fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.ico")});
        fx.writeFile(QStringLiteral("DiscTXT.Fil"), discussionFile());
        // A constructor cannot fail the test: the checks that need the window up look for themselves.
        screens::showMainWindow();
        main = &Startfrm::instance();
    }
};
} // namespace

void DiscussionScreens::activityAndReview()
{
    Program p;
    QVERIFY(QTest::qWaitForWindowExposed(p.main));
    p.fx.services.random.fallback = 0.0f;

    // The activity: answered right by key, then wrong by mouse.
    Form9a *w = openFromMenu("mSDA");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    checkFit(w, QStringLiteral("discussion-activity-opened"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->isVisible());
    checkFit(w, QStringLiteral("discussion-activity-question"));
    QTest::keyClick(w, Qt::Key_A);
    settle();
    QCOMPARE(w->quiz().EarnedPoints, 20);
    checkFit(w, QStringLiteral("discussion-activity-right"));
    QTest::keyClick(w->Command3, Qt::Key_Space);
    settle();
    QTest::mouseClick(w->Panel3D4[3], Qt::LeftButton);
    settle();
    QCOMPARE(w->quiz().TotalPoints, 40);
    checkFit(w, QStringLiteral("discussion-activity-wrong"));
    // All: a discussion drawn for each scripture.
    clickOption(w->Option3D4[6]);
    QVERIFY(w->Option3D4[6]->isChecked());
    QVERIFY(w->menus.isChecked(QStringLiteral("mOAll")));
    p.fx.services.random.script = {0.9f};
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Panel3D2->caption().startsWith(QStringLiteral("DISCUSSION 6")));
    checkFit(w, QStringLiteral("discussion-activity-all"));
    QTest::keyClick(w, Qt::Key_C);
    settle();
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(p.main->isVisible());

    // The review: stepped through, a principle and a discussion chosen.
    w = openFromMenu("mSDR");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(Z.ReviewMode, 1);
    checkFit(w, QStringLiteral("discussion-review-opened"));
    for (int i = 0; i < 6; ++i) {
        if (i % 2)
            QTest::mouseClick(w->Command3, Qt::LeftButton);
        else
            QTest::keyClick(w->Command3, Qt::Key_Space);
        settle();
    }
    QVERIFY(w->Label2->text().startsWith(QStringLiteral("P1.6 ")));
    QVERIFY(w->Option3D5[1]->isChecked());
    checkFit(w, QStringLiteral("discussion-review-step"));
    clickOption(w->Option3D4[1]);
    settle();
    QVERIFY(w->menus.isChecked(QStringLiteral("mON2")));
    clickOption(w->Option3D5[4]);
    settle();
    checkFit(w, QStringLiteral("discussion-review-principle-chosen"));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->text().startsWith(QStringLiteral("P2.37 ")));
    checkFit(w, QStringLiteral("discussion-review-principle"));
    // The longest title of all, in discussion 3.
    w->menus.action(QStringLiteral("mON3"))->trigger();
    clickOption(w->Option3D5[5]);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->text().startsWith(QStringLiteral("P3.38 ")));
    checkFit(w, QStringLiteral("discussion-review-longest-title"));
    w->Toolbar2->buttonAction(4)->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(p.main->isVisible());

    // Reopened, and left by its Exit button; the program lives on.
    w = openFromMenu("mSDR");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->text().startsWith(QStringLiteral("P1.1 ")));
    w->Command1->click();
    settle();
    QVERIFY(p.main->isVisible());
    QVERIFY(p.main->isMainMenuState());
}

// The longest passage the question label holds in the question panel.
void DiscussionScreens::longestPassage()
{
    Program p;
    Form9a *w = openFromMenu("mSDA");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QLabel *label = w->Label2;
    const int width = int(0.9 * w->Panel3D3->width());
    int longest = 0;
    for (int n = 100; n <= 600; n += 5) {
        if (label->fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, passage(n)).height()
            > w->Panel3D3->height())
            break;
        longest = n;
    }
    qInfo("The question label holds passages of up to about %d characters", longest);
    QVERIFY(longest >= 230);
    w->Command1->click();
    settle();
}

// On the smaller display nothing scales: the longest title and a long passage still fit.
void DiscussionScreens::smallerDisplay()
{
    Program p(true);
    Form9a *w = openFromMenu("mSDR");
    QVERIFY(w && w->isLoaded());
    QCOMPARE(Z.DisplayMode, 9);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->menus.action(QStringLiteral("mON3"))->trigger();
    clickOption(w->Option3D5[5]);
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->text().startsWith(QStringLiteral("P3.38 ")));
    checkFit(w, QStringLiteral("discussion-review-smaller"));
    w->Command1->click();
    settle();
    w = openFromMenu("mSDA");
    QVERIFY(w && w->isLoaded());
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    checkFit(w, QStringLiteral("discussion-activity-smaller"));
    w->Command1->click();
    settle();
}

QTEST_MAIN(DiscussionScreens)
#include "discussion_screens.moc"
