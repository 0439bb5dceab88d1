// Pictures of the hangman window in a real X window: a round in progress with part of the figure
// drawn, a lost round with its tombstone, and a won round after the walk-off.
#include "activities/words/hangman_window.h"
#include "app/launch/launching.h"
#include "app/main_window.h"
#include "app/zelmact.h"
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

namespace {
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}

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
    QTest::addColumn<bool>("smallerDisplay");
    QTest::newRow("full screen") << false;
    QTest::newRow("smaller display") << true;
}

void HangmanScreens::rounds()
{
    QFETCH(bool, smallerDisplay);
    const QString suffix = smallerDisplay ? QStringLiteral("-smaller") : QString();
    ProgramFixture fx;
    QVERIFY(fx.copyAllFromBuild({QStringLiteral("*.png"), QStringLiteral("*.bmp")}) > 40);
    if (smallerDisplay)
        fx.writeFile(QStringLiteral("GColor3.Fil"), recordBytes(20, {{35, QByteArray("\x03\x00Yes", 5)}}));
    app::registerLaunchers();
    Z.SplashShown = 99;
    Startfrm::instance().showForm();
    settle();
    Hangman &w = Hangman::instance();
    w.showForm();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    settle();
    QVERIFY(!ProgramFixture::saveScreen(QStringLiteral("hangman-opened") + suffix).isEmpty());

    // A round in progress: two letters found, four wrong.
    fx.services.random.fallback = 0.37f;
    w.Command2->click();
    const QString word = w.game().GetRound().CurrentWord();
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
    for (int index : letters(w.game().GetRound().CurrentWord(), true))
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
