// The shared module's messages, pointer, answer sounds, welcome and exit sounds, and waits.
#include "app/zelmact.h"
#include "platform/services/production.h"
#include "tests/support/program_fixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

// Each slot that builds a ProgramFixture drives the module's free functions and then reads what
// the fixture's fake services recorded: message calls, sound events, beeps, pointer shapes and
// random reseeds.
class ZelmactTest : public QObject {
    Q_OBJECT
private slots:
    void loadingErrorText();
    void allShownNotice_data();
    void allShownNotice();
    void colorConflict();
    void answerSounds_data();
    void answerSounds();
    void incorrectSoundFailureBeeps();
    void welcomeAndExitNamesInRange_data();
    void welcomeAndExitNamesInRange();
    void pointerShapes();
    void waitEndsOnClockJump_data();
    void waitEndsOnClockJump();
    void realWaitSleeps();
    void shownBeforePauseIsPainted_data();
    void shownBeforePauseIsPainted();
};

void ZelmactTest::loadingErrorText()
{
    ProgramFixture fx;
    // The hourglass is set first so that the last check can show the error puts the pointer back
    // to the default.
    SetHourglassPointer();
    ShowLoadingError();
    QCOMPARE(fx.services.dialogs.messages.size(), 1);
    const fake::MessageCall &m = fx.services.dialogs.messages.first();
    QCOMPARE(m.title, QStringLiteral("Loading Error"));
    QCOMPARE(m.icon(), int(svc::Critical));
    QCOMPARE(m.buttons(), int(svc::OkOnly));
    QCOMPARE(m.text, QStringLiteral("The files used by this activity cannot be loaded.  Either the files are missing or "
                                    "corrupted.  Please re-install the program, if error continues, you may have a bad "
                                    "install disk(s), please write us and tell us what has occurred and we will send "
                                    "you a new disk(s)."));
    // The error gives exactly one beep and plays no file, so the event list holds that one entry.
    QCOMPARE(fx.services.sound.events, QStringList{QStringLiteral("beep")});
    QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
}

void ZelmactTest::allShownNotice_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<int>("beeps");
    QTest::newRow("with beep") << false << 1;
    QTest::newRow("quiet") << true << 0;
}

void ZelmactTest::allShownNotice()
{
    QFETCH(bool, quiet);
    QFETCH(int, beeps);
    ProgramFixture fx;
    // The no-drop pointer is set first so that the last check can show both variants of the notice
    // restore the default pointer.
    SetNoDropPointer();
    if (quiet)
        ShowAllShownNoticeQuiet(QStringLiteral("Quotes"));
    else
        ShowAllShownNotice(QStringLiteral("Quotes"));
    // value(0) rather than first(): if no message was shown, a default MessageCall is returned and
    // the checks fail instead of reading past the end.
    const fake::MessageCall &m = fx.services.dialogs.messages.value(0);
    // Lines in the notice are broken by carriage returns alone, and the next check makes sure no
    // line feed is added.
    QCOMPARE(m.text, QStringLiteral("All Quotes have been displayed!\rProgram will begin randomly selecting \rfrom all "
                                    "Quotes again."));
    QVERIFY(!m.text.contains(QLatin1Char('\n')));
    QCOMPARE(m.title, QStringLiteral("Activity Information"));
    QCOMPARE(m.icon(), int(svc::Information));
    QCOMPARE(fx.services.sound.beeps, beeps);
    QCOMPARE(fx.services.pointer.current, int(svc::PointerDefault));
}

void ZelmactTest::colorConflict()
{
    ProgramFixture fx;
    SetNoDropPointer();
    ShowColorConflict();
    const fake::MessageCall &m = fx.services.dialogs.messages.value(0);
    QCOMPARE(m.text, QStringLiteral("Selected Color would cause a conflict with Text and Background Colors!"));
    QCOMPARE(m.title, QStringLiteral("Color Conflict"));
    QCOMPARE(m.icon(), int(svc::Critical));
    // Unlike the other notices, the colour conflict neither beeps nor touches the pointer, which
    // stays at the no-drop shape set above.
    QCOMPARE(fx.services.sound.beeps, 0);
    QCOMPARE(fx.services.pointer.current, int(svc::PointerNoDrop)); // unchanged
}

// The stored names "10" and "99" mean a beep and silence, and any other name is played as a file.
// A non-empty draft replaces the saved name, so the draft "10" beeps even over a saved file. With
// the flag at 88 the name is played as it stands, even "10" or "99". With nothing stored, the
// empty name is still handed to play rather than falling back to a beep.
void ZelmactTest::answerSounds_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("draft");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("events");
    const QStringList beep{QStringLiteral("beep")};
    const QStringList none;
    // Builds the single event the fake sound records for playing a name, e.g. "play:Chime.wav".
    auto play = [](const QString &n) { return QStringList{QStringLiteral("play:") + n}; };
    for (bool correct : {true, false}) {
        const char *k = correct ? "correct" : "incorrect";
        QTest::addRow("%s: saved beep", k) << correct << "10" << "" << 0 << beep;
        QTest::addRow("%s: saved none", k) << correct << "99" << "" << 0 << none;
        QTest::addRow("%s: file", k) << correct << "Chime.wav" << "" << 1 << play("Chime.wav");
        QTest::addRow("%s: draft wins", k) << correct << "Chime.wav" << "Bells.wav" << 0 << play("Bells.wav");
        QTest::addRow("%s: draft beep over file", k) << correct << "Chime.wav" << "10" << 0 << beep;
        QTest::addRow("%s: draft none over file", k) << correct << "Chime.wav" << "99" << 0 << none;
        QTest::addRow("%s: nothing stored", k) << correct << "" << "" << 0 << play("");
        QTest::addRow("%s: testing hands 10 over", k) << correct << "10" << "" << 88 << play("10");
        QTest::addRow("%s: testing hands 99 over", k) << correct << "Chime.wav" << "99" << 88 << play("99");
    }
}

void ZelmactTest::answerSounds()
{
    QFETCH(bool, correct);
    QFETCH(QString, saved);
    QFETCH(QString, draft);
    QFETCH(int, flag);
    QFETCH(QStringList, events);
    ProgramFixture fx;
    if (correct) {
        Z.CorrectSound = saved;
        Z.CorrectSoundDraft = draft;
        Z.AnswerSoundFlag = qint16(flag);
        Z.ActivityMode = zelm::SoundTestFlag; // the other sound's test flag changes nothing here
        PlayCorrectSound();
    } else {
        Z.IncorrectSound = saved;
        Z.IncorrectSoundDraft = draft;
        // For the incorrect sound the row's flag goes into ActivityMode and the test flag goes
        // into AnswerSoundFlag, the mirror of the branch above, so each sound is shown to read its
        // own field only.
        Z.ActivityMode = qint16(flag);
        Z.AnswerSoundFlag = zelm::SoundTestFlag;
        PlayIncorrectSound();
    }
    QCOMPARE(fx.services.sound.events, events);
}

void ZelmactTest::incorrectSoundFailureBeeps()
{
    ProgramFixture fx;
    // Every play now reports failure. The incorrect sound follows its failed play with a beep, and
    // the correct sound does not.
    fx.services.sound.playResult = false;
    Z.IncorrectSound = QStringLiteral("Buzz.waw");
    PlayIncorrectSound();
    QCOMPARE(fx.services.sound.events, (QStringList{QStringLiteral("play:Buzz.waw"), QStringLiteral("beep")}));
    // Cleared so the next comparison sees only the correct sound's events.
    fx.services.sound.events.clear();
    Z.CorrectSound = QStringLiteral("Chime.wav");
    PlayCorrectSound();
    QCOMPARE(fx.services.sound.events, QStringList{QStringLiteral("play:Chime.wav")});
}

void ZelmactTest::welcomeAndExitNamesInRange_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<QString>("exit");
    // The rows fit picking with 1 + int(r * count) over 8 welcome and 11 exit names. For r = 0.5,
    // int(4.0) + 1 gives Start5 and int(5.5) + 1 gives GEnd6. For the largest float below 1, the
    // picks are Start8 and GEnd11, so neither index runs past its range.
    QTest::newRow("lowest") << 0.0f << "Start1.wa1" << "GEnd1.wa1";
    QTest::newRow("middle") << 0.5f << "Start5.wa1" << "GEnd6.wa1";
    QTest::newRow("highest") << 0.99999994f << "Start8.wa1" << "GEnd11.wa1";
}

void ZelmactTest::welcomeAndExitNamesInRange()
{
    QFETCH(float, r);
    QFETCH(QString, welcome);
    QFETCH(QString, exit);
    ProgramFixture fx;
    // One scripted value for each sound. The reseed count of 2 shows each play reseeds once before
    // drawing.
    fx.services.random.script = {r, r};
    PlayWelcomeSound();
    PlayExitSound();
    QCOMPARE(fx.services.sound.played, (QStringList{welcome, exit}));
    QCOMPARE(fx.services.random.reseeds, 2);
}

void ZelmactTest::pointerShapes()
{
    ProgramFixture fx;
    SetHourglassPointer();
    SetNoDropPointer();
    SetDefaultPointer();
    // The fake records each shape number in call order, so the list shows the three setters give
    // three distinct shapes.
    QCOMPARE(fx.services.pointer.shapes, (QList<int>{11, 12, 0}));
}

namespace {
// A clock that reads the given times in turn and then stays at the last.
class ScriptedClock : public svc::Clock {
public:
    // The readings handed out in order. reads counts every call, including those served after the
    // list has run out.
    QList<QTime> times;
    int reads = 0;
    QDateTime now() override
    {
        // qMin clamps the index to the last reading, so the clock stops there instead of running
        // off the list.
        const QTime t = times.value(qMin(reads, int(times.size()) - 1));
        ++reads;
        // The day is fixed, so a reading earlier than the start looks like the clock was set back,
        // not like a new day.
        return QDateTime(QDate(2026, 1, 1), t);
    }
};
} // namespace

void ZelmactTest::waitEndsOnClockJump_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<QTime>>("times");
    QTest::addColumn<int>("reads");
    // start, then the readings until the wait ends
    QTest::newRow("one second, 59 to 0") << 1 << QList<QTime>{QTime(10, 0, 59, 990), QTime(10, 0, 59, 995), QTime(10, 1, 0)} << 3;
    // The wait counts turns of the second rather than elapsed time. From 58.990 the target second
    // is 0, reached at 10:01:00 after only about one real second. From 59.990 the reading 1:00.995
    // is still short, and 1:01 ends the wait at the third read.
    QTest::newRow("two seconds from 58") << 2 << QList<QTime>{QTime(10, 0, 58, 990), QTime(10, 0, 59, 995), QTime(10, 1, 0)} << 3;
    QTest::newRow("two seconds from 59") << 2 << QList<QTime>{QTime(10, 0, 59, 990), QTime(10, 1, 0, 995), QTime(10, 1, 1)} << 3;
    // A reading past the target, or one before the start, ends the wait at once on the second read
    // instead of waiting for an exact match.
    QTest::newRow("clock jumps past target") << 1 << QList<QTime>{QTime(10, 0, 20, 990), QTime(10, 0, 45)} << 2;
    QTest::newRow("clock set back") << 2 << QList<QTime>{QTime(10, 0, 20, 990), QTime(9, 0, 5)} << 2;
}

void ZelmactTest::waitEndsOnClockJump()
{
    QFETCH(int, seconds);
    QFETCH(QList<QTime>, times);
    QFETCH(int, reads);
    ScriptedClock clock;
    clock.times = times;
    svc::setClock(&clock);
    svc::ClockWaits waits;
    QElapsedTimer timer;
    timer.start();
    waits.waitSeconds(seconds);
    svc::setClock(nullptr);
    QCOMPARE(clock.reads, reads);
    // Well under a real second, so the wait follows the scripted clock and does not sleep out the
    // seconds itself.
    QVERIFY(timer.elapsed() < 500);
}

void ZelmactTest::realWaitSleeps()
{
    // A real two-second wait ends within two seconds and sleeps rather than spinning.
    svc::ClockWaits waits;
    QElapsedTimer wall;
    wall.start();
    // std::clock counts processor time used by this process, so a busy loop would use close to the
    // whole wall time.
    const std::clock_t cpuStart = std::clock();
    waits.waitSeconds(2);
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    const qint64 wallMs = wall.elapsed();
    // The lower bound allows about one second, because a wait counted in turns of the second can
    // end early when it starts just before a turn.
    QVERIFY2(wallMs >= 900 && wallMs <= 2200, qPrintable(QString::number(wallMs)));
    // Under 5 % of the wall time spent on the processor shows the wait sleeps between readings.
    QVERIFY2(cpuMs < wallMs * 0.05, qPrintable(QStringLiteral("cpu %1 ms of %2 ms").arg(cpuMs).arg(wallMs)));
}

namespace {
// Records the text at each paint, so the test sees what was actually on screen and in which order.
class PaintedTexts : public QLabel {
public:
    QStringList painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted << text();
        QLabel::paintEvent(event);
    }
};
} // namespace

void ZelmactTest::shownBeforePauseIsPainted_data()
{
    QTest::addColumn<int>("pause"); // 1, 2: seconds; 0: a short pause
    QTest::newRow("one second") << 1;
    QTest::newRow("two seconds") << 2;
    QTest::newRow("short pause") << 0;
}

void ZelmactTest::shownBeforePauseIsPainted()
{
    // A message set just before a designed pause is on the screen during the pause, though the
    // pause handles no events.
    QFETCH(int, pause);
    PaintedTexts message;
    message.setText(QStringLiteral("Welcome"));
    message.resize(300, 40);
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));
    // Lets the first paint of "Welcome" happen, and the list is then cleared so that only paints
    // after the text change are counted.
    QCoreApplication::processEvents();
    message.painted.clear();
    message.setText(QStringLiteral("CHECKING FOR"));
    ScriptedClock clock;
    // The second reading is past the start's second, so a wait of one or two seconds ends at the
    // second read.
    clock.times = {QTime(10, 0, 20, 990), QTime(10, 0, 22)};
    svc::setClock(&clock);
    svc::ClockWaits waits;
    if (pause)
        waits.waitSeconds(pause);
    else
        waits.pauseMilliseconds(1);
    svc::setClock(nullptr);
    // Exactly one paint: the new text was painted once during the wait, and the old text was not
    // painted again.
    QCOMPARE(message.painted, QStringList{QStringLiteral("CHECKING FOR")});
}

QTEST_MAIN(ZelmactTest)
#include "zelmact_test.moc"
