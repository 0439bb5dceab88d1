// Pictures of the hangman window in a real X window: a round in progress with part of the figure
// drawn, a lost round with its tombstone, and a won round after the walk-off.
#include "activities/words/hangman_window.h"
#include "app/main_window.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class HangmanScreens : public QObject {
    Q_OBJECT
private slots:
    void rounds_data();
    void rounds();
};

using screens::settle;

namespace {
QList<int> letters(const QString &word, bool inWord)
{
    QList<int> out;
    for (int i = 0; i < 26; ++i)
        if (word.contains(QChar(u'A' + i)) == inWord)
            out << i;
    return out;
}
} // namespace

void HangmanScreens::rounds_data()
{
    screens::addDisplayRows();
}

void HangmanScreens::rounds()
{
    QFETCH(bool, smallerDisplay);
    const QString suffix = screens::displaySuffix(smallerDisplay);
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    if (smallerDisplay)
        screens::chooseSmallerDisplay(fx);
    QVERIFY(screens::showMainWindow());
    Hangman &w = Hangman::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-opened") + suffix).isEmpty());

    // A round in progress: two letters found, four wrong.
    fx.services.random.fallback = 0.37f;
    w.Command2->click();
    const QString word = w.game().round().CurrentWord();
    const QList<int> right = letters(word, true);
    const QList<int> wrong = letters(word, false);
    w.SSCommand1[right[0]]->click();
    w.SSCommand1[right[1]]->click();
    for (int i = 0; i < 4; ++i)
        w.SSCommand1[wrong[i]]->click();
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-round") + suffix).isEmpty());

    // The same round lost: the fall halfway, then the tombstone.
    for (int i = 4; i < wrong.size() && !w.motionRunning(); ++i)
        w.SSCommand1[wrong[i]]->click();
    QVERIFY(w.motionRunning());
    w.advanceMotion(600);
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-falling") + suffix).isEmpty());
    w.finishMotion();
    settle();
    QVERIFY(w.SSPanel4->isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-lost") + suffix).isEmpty());

    // A won round: the thank-you after the walk-off.
    fx.services.random.fallback = 0.1f;
    w.Command2->click();
    for (int index : letters(w.game().round().CurrentWord(), true))
        w.SSCommand1[index]->click();
    QVERIFY(w.motionRunning());
    w.advanceMotion(1200);
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-walking") + suffix).isEmpty());
    w.finishMotion();
    settle();
    QVERIFY(w.SSPanel10->isVisible());
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-won") + suffix).isEmpty());
    w.Command1->click();
}

QTEST_MAIN(HangmanScreens)
#include "hangman_screens.moc"
