// Pictures of the scripture question window in a real X window: opened from the main menu, a
// question answered wrong by key and one right by mouse, the self-graded reveal, four players,
// and the Standard Works; left by Options > Exit and by the side toolbar's Exit, and reopened.
#include "activities/questions/scripture_window.h"
#include "app/main_window.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"
#include "platform/checks/fit_check.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class ScriptureScreens : public QObject {
    Q_OBJECT
private slots:
    void quiz_data();
    void quiz();
};

using screens::clickOption;
using screens::settle;

namespace {
using records::rec;

// Long texts, to see that they fit their panels and boxes.
QByteArray bookFile(const QByteArray &book)
{
    QByteArray out;
    for (int level = 1; level <= 4; ++level) {
        out += rec("In the " + book + ", which of these people is named in the passage the question asks about, "
                   "and which of the others would a careful reader expect to find in the same chapter?",
                   "*The first and right answer, quite long*A second answer of some length*A third*A fourth answer "
                   "that runs on for a while*");
        out += rec("2Which of these came first?", "*The Creation*The Flood*The Tower of Babel*The call of Abraham*");
        if (level < 4)
            out += rec("END", "");
    }
    return out;
}

// Saves the picture and checks that every text of the window fits its control.
void shoot(Form9a *w, const QString &picture)
{
    QVERIFY(!ProgramFixture::saveScreen(picture).isEmpty());
    const QList<forms::fit::Report> misfits = forms::fit::measureAll(w);
    QVERIFY2(misfits.isEmpty() || !forms::fit::strict(), qPrintable(picture + QStringLiteral(": ") + forms::fit::describe(misfits)));
    if (w->Label2->isVisible())
        QVERIFY2(w->Label2->heightForWidth(w->Label2->width()) <= w->Label2->height(), qPrintable(picture));
}

Form9a *openFromMenu(const char *item)
{
    Startfrm::instance().menus.action(QString::fromLatin1(item))->trigger();
    settle();
    return qobject_cast<Form9a *>(forms::Runtime::activeForm());
}
} // namespace

void ScriptureScreens::quiz_data()
{
    screens::addDisplayRows();
}

void ScriptureScreens::quiz()
{
    QFETCH(bool, smallerDisplay);
    const QString suffix = screens::displaySuffix(smallerDisplay);
    ProgramFixture fx;
    fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp"), QStringLiteral("*.ico")});
    for (const char *name : {"NTSCTXT.Fil", "OTTXT.Fil", "BMTXT.Fil", "DCTXT.Fil"})
        fx.writeFile(QString::fromLatin1(name), bookFile(QByteArray(name).left(2)));
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    // The right answer in box A, the question the first of its level.
    fx.services.random.fallback = 0.0f;

    Form9a *w = openFromMenu("mSBM");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(!main.isVisible());
    shoot(w, QStringLiteral("scripture-opened") + suffix);

    // A question answered wrong by key, the next right by mouse.
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QVERIFY(w->Label2->isVisible());
    shoot(w, QStringLiteral("scripture-question") + suffix);
    QTest::keyClick(w, Qt::Key_B);
    settle();
    QCOMPARE(w->quiz().TotalPoints, 10);
    shoot(w, QStringLiteral("scripture-wrong") + suffix);
    QTest::keyClick(w->Command3, Qt::Key_Space);
    settle();
    QTest::mouseClick(w->Panel3D4[0], Qt::LeftButton);
    settle();
    QCOMPARE(w->quiz().EarnedPoints, 10);
    shoot(w, QStringLiteral("scripture-right") + suffix);

    // Self-graded: the reveal with Yes and No.
    clickOption(w->Option3D3[1]);
    QVERIFY(w->Option3D3[1]->isChecked());
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_D);
    settle();
    QVERIFY(w->Command4[0]->isVisible());
    shoot(w, QStringLiteral("scripture-reveal") + suffix);
    QTest::mouseClick(w->Command4[0], Qt::LeftButton);
    settle();

    // Four players, one question each.
    clickOption(w->Option3D3[0]);
    clickOption(w->Option3D2[3]);
    clickOption(w->Option3D6[1]);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        QTest::mouseClick(w->Panel3D4[i % 2], Qt::LeftButton);
    }
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QCOMPARE(w->quiz().CurrentPlayer, 4);
    shoot(w, QStringLiteral("scripture-players") + suffix);

    // Options > Exit, and the main window is back.
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());

    // The Standard Works, left by the side toolbar's Exit.
    w = openFromMenu("mSS");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    fx.services.random.fallback = 0.6f;
    QTest::mouseClick(w->Command3, Qt::LeftButton);
    settle();
    QCOMPARE(w->Panel3D2->caption(), QStringLiteral("Book of Mormon"));
    shoot(w, QStringLiteral("scripture-standard-works") + suffix);
    w->Toolbar2->buttonAction(4)->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());

    // The Doctrine and Covenants, then home through the top toolbar; the program lives on.
    w = openFromMenu("mSDC");
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->Panel3D2->caption(), QStringLiteral("Doc. and Cov.   Pearl of Great Price"));
    w->Command1->click();
    settle();
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

QTEST_MAIN(ScriptureScreens)
#include "scripture_screens.moc"
