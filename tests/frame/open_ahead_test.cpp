// What is made ready for first opens while the program waits at its main window, and when.
#include "frame/open_ahead.h"
#include "frame/window_row.h"
#include "platform/basic/basic.h"
#include "platform/controls/file_list.h"
#include "platform/controls/panels.h"
#include "platform/files/program_folder.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>

namespace {
QList<frame::AheadStep> ran;
void note(const frame::AheadStep &step) { ran.append(step); }
QList<frame::AheadStep> threeSteps()
{
    return {{frame::AheadStep::WaitPointer, {}}, {frame::AheadStep::Font, {}, 9, false}, {frame::AheadStep::Font, QStringLiteral("Serif"), 20, true}};
}
// Two windows' references; the plan only names them. Their rows: designed at the frame's size,
// each with a side toolbar picture of its own.
forms::Form &windowA() { static forms::Form a; return a; }
forms::Form &windowB() { static forms::Form b; return b; }
const frame::WindowRow &rowA()
{
    static const frame::WindowRow row = [] {
        frame::WindowRow r;
        r.side = {{QStringLiteral("A"), QStringLiteral("side_a.png")}};
        return r;
    }();
    return row;
}
const frame::WindowRow &rowB()
{
    static const frame::WindowRow row = [] {
        frame::WindowRow r;
        r.side = {{QStringLiteral("B"), QStringLiteral("side_b.png")}, {QStringLiteral("A"), QStringLiteral("side_a.png")}};
        return r;
    }();
    return row;
}
const frame::OpenedWindow A{&windowA, &rowA};
const frame::OpenedWindow B{&windowB, &rowB};
} // namespace

class OpenAheadTest : public QObject {
    Q_OBJECT
private slots:
    void sizesAsShown_data();
    void sizesAsShown();
    void eachFontAndPictureOnce();
    void fontsMadeReadyAreAsControlsHaveThem();
    void stepsWaitForTheMainWindowDrawn();
    void soundFilesListedLast();
};

void OpenAheadTest::sizesAsShown_data()
{
    // The activity windows take the main window's size and scale their fonts by the smaller of
    // the two factors from their designed size (11910 x 8100 twips); unscaled while off.
    const QSizeF design(rt::twipsToPixels(11910), rt::twipsToPixels(8100));
    QTest::addColumn<bool>("elastic");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<double>("scale");
    QTest::newRow("full screen, width bound") << true << QSizeF(1280, 1024) << 1280 / design.width();
    QTest::newRow("wide screen, height bound") << true << QSizeF(1920, 600) << 600 / design.height();
    QTest::newRow("as designed") << true << design << 1.0;
    QTest::newRow("smaller screen display") << false << QSizeF(1280, 1024) << 1.0;
    QTest::newRow("no size yet") << true << QSizeF() << 1.0;
}

void OpenAheadTest::sizesAsShown()
{
    QFETCH(bool, elastic);
    QFETCH(QSizeF, window);
    QFETCH(double, scale);
    const QList<frame::AheadStep> steps = frame::stepsAhead(elastic, window, {A});
    QVERIFY(!steps.isEmpty());
    QCOMPARE(steps.first().kind, frame::AheadStep::WaitPointer);
    // Every designed font is made ready at the size the windows show it at, and at the size it
    // is designed at; the shown sizes first.
    auto at = [&](const frame::DesignedFont &f, double points) {
        return std::find_if(steps.cbegin(), steps.cend(), [&](const frame::AheadStep &s) {
                   return s.kind == frame::AheadStep::Font && s.family == f.family && s.bold == f.bold
                          && s.styleHint == f.styleHint && qAbs(s.points - points) < 1e-9;
               }) - steps.cbegin();
    };
    for (const frame::DesignedFont &f : frame::designedFonts()) {
        const qsizetype shown = at(f, std::max(1.0, f.points * scale));
        QVERIFY2(shown < steps.size(), qPrintable(QStringLiteral("%1 %2").arg(f.family).arg(f.points)));
        QVERIFY(steps[shown].letters);
        QVERIFY2(at(f, f.points) < steps.size(), qPrintable(QStringLiteral("%1 %2 as designed").arg(f.family).arg(f.points)));
    }
    QCOMPARE(at(frame::designedFonts().first(), std::max(1.0, frame::designedFonts().first().points * scale)), 1);
}

void OpenAheadTest::eachFontAndPictureOnce()
{
    // One font per face, size, weight and hint, however many designs share it; every side
    // toolbar picture of every window, once; each window's furniture once, in the order given,
    // once the pictures its side toolbar shows are read.
    const QList<frame::AheadStep> steps = frame::stepsAhead(true, QSizeF(1280, 1024), {A, B, A});
    QList<frame::WindowReference> built;
    qsizetype lastPicture = -1, firstFurniture = -1;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == frame::AheadStep::Picture)
            lastPicture = i;
        if (steps[i].kind == frame::AheadStep::Furniture) {
            built << steps[i].window;
            if (firstFurniture < 0)
                firstFurniture = i;
        }
    }
    QCOMPARE(built, (QList<frame::WindowReference>{&windowA, &windowB}));
    QVERIFY(lastPicture >= 0 && firstFurniture > lastPicture);
    QCOMPARE(std::count_if(steps.cbegin(), steps.cend(), [](const frame::AheadStep &s) { return s.kind == frame::AheadStep::WaitPointer; }), 1);
    for (int i = 0; i < steps.size(); ++i)
        for (int j = i + 1; j < steps.size(); ++j)
            QVERIFY(steps[i].kind == frame::AheadStep::Furniture
                    || !(steps[i].kind == steps[j].kind && steps[i].family == steps[j].family && steps[i].bold == steps[j].bold
                      && steps[i].styleHint == steps[j].styleHint && qFuzzyCompare(steps[i].points, steps[j].points)));
    for (const frame::OpenedWindow &w : {A, B})
        for (const frame::SideButton &b : w.row().side)
            QVERIFY2(b.picture.isEmpty() || std::any_of(steps.cbegin(), steps.cend(), [&](const frame::AheadStep &s) {
                         return s.kind == frame::AheadStep::Picture && s.family == b.picture;
                     }), qPrintable(b.picture));
}

void OpenAheadTest::fontsMadeReadyAreAsControlsHaveThem()
{
    // Each font made ready is the font a control given its face, size and weight has (the font
    // cache knows a font by all it asks for): another would be loaded for nothing.
    QWidget window;
    int fonts = 0;
    for (const frame::AheadStep &step : frame::stepsAhead(true, QSizeF(1280, 1024), {A, B})) {
        if (step.kind != frame::AheadStep::Font)
            continue;
        ++fonts;
        auto *control = new QLabel(&window);
        controls::setFontSpec(control, step.family, step.points, step.bold);
        if (step.styleHint != QFont::AnyStyle) {
            QFont hinted = control->font();
            hinted.setStyleHint(step.styleHint);
            control->setFont(hinted);
        }
        QVERIFY2(frame::aheadFont(step) == control->font(), qPrintable(control->font().toString()));
    }
    QVERIFY(fonts > 20);
}

void OpenAheadTest::stepsWaitForTheMainWindowDrawn()
{
    // Nothing is done while the main window is not yet on the screen (start-up stays as short as
    // it was); once it is drawn, every step runs, in order, each in a turn of its own of the event
    // loop, and the preparation goes.
    ran.clear();
    QWidget main;
    main.resize(200, 100);
    QPointer<frame::OpenAhead> ahead = new frame::OpenAhead(&main, &threeSteps, &note);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(ran.size(), 3);
    QCOMPARE(ran[0].kind, frame::AheadStep::WaitPointer);
    QCOMPARE(ran[2].family, QStringLiteral("Serif"));
    QTRY_VERIFY(ahead.isNull());

    // Already drawn when the preparation is set going: it starts at once.
    ran.clear();
    ahead = new frame::OpenAhead(&main, &threeSteps, &note);
    QTRY_COMPARE(ran.size(), 3);

    // Each step in its own turn: one pass of the event loop never runs them all.
    ran.clear();
    ahead = new frame::OpenAhead(&main, &threeSteps, &note);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(ran.size() < 3);
    QTRY_COMPARE(ran.size(), 3);
}

void OpenAheadTest::soundFilesListedLast()
{
    // Last, the sound dialog's two lists are made and filled as its first open would: that open
    // finds them made and the folder's listing read.
    const QList<frame::AheadStep> steps = frame::stepsAhead(true, QSizeF(1280, 1024));
    QStringList patterns;
    for (const frame::AheadStep &s : steps)
        if (s.kind == frame::AheadStep::FileList)
            patterns << s.family;
    QCOMPARE(patterns, (QStringList{"*.wav", "*.waw"}));
    QCOMPARE(steps.last().kind, frame::AheadStep::FileList);
    QCOMPARE(steps.at(steps.size() - 2).kind, frame::AheadStep::FileList);

    QTemporaryDir folder;
    for (const char *name : {"Bells.wav", "Other.txt"})
        QVERIFY(QFile(folder.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly));
    // Unchanged for a while, as an installed program's folder is: its listing may be kept.
    const struct timespec times[2] = {{0, UTIME_NOW}, {1700000000, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder.path()).constData(), times, 0) == 0);
    files::ProgramFolder::setPath(folder.path());
    const int reads = files::ProgramFolder::listingsRead();
    frame::OpenAhead::run(steps.at(steps.size() - 2));
    frame::OpenAhead::run(steps.last());
    QCOMPARE(files::ProgramFolder::listingsRead(), reads + 1);

    // The dialog's two lists are those: asking for them makes no widget; a third is new.
    QWidget dialog;
    const qsizetype made = QApplication::allWidgets().size();
    controls::FileList *correct = controls::FileList::take(&dialog);
    controls::FileList *incorrect = controls::FileList::take(&dialog);
    QCOMPARE(QApplication::allWidgets().size(), made);
    QVERIFY(correct != incorrect);
    correct->setPattern(QStringLiteral("*.wav"));
    QCOMPARE(correct->count(), 1);
    QCOMPARE(correct->fileName(), QString());
    correct->setListIndex(0);
    QCOMPARE(correct->fileName(), QStringLiteral("Bells.wav"));
    QCOMPARE(files::ProgramFolder::listingsRead(), reads + 1);
    controls::FileList::take(&dialog);
    QVERIFY(QApplication::allWidgets().size() > made);
    files::ProgramFolder::setPath(QString());
}

QTEST_MAIN(OpenAheadTest)
#include "open_ahead_test.moc"
