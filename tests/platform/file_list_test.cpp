// The file list: what it lists from the program folder, and the Click, KeyUp and MouseUp events
// the windows build on.
#include "platform/controls/file_list.h"
#include "platform/files/program_folder.h"
#include "tests/support/program_fixture.h"

#include <QDir>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

namespace {
QPoint itemCenter(controls::FileList &list, int row) { return list.visualItemRect(list.item(row)).center(); }

QStringList entries(const controls::FileList &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}
} // namespace

class FileListTest : public QObject {
    Q_OBJECT
private slots:
    void listsMatchingFilesOnly();
    void keysMoveAndConfirm();
    void mouseSelectsWithLeftButtonOnly();
    void selectionByCode();
    void handedBackListComesAsNew();
};

void FileListTest::listsMatchingFilesOnly()
{
    ProgramFixture fx;
    for (const char *name : {"b.WAV", "a.wav", "c.waw", "notes.txt", "d.wav.bak", "E.Wav"})
        fx.writeFile(QString::fromLatin1(name), "RIFF");
    QDir(fx.folder()).mkdir(QStringLiteral("folder.wav"));
    controls::FileList list;
    list.setPattern(QStringLiteral("*.wav"));
    QCOMPARE(entries(list), (QStringList{"a.wav", "b.WAV", "E.Wav"}));
    QCOMPARE(list.listIndex(), -1);
    QCOMPARE(list.fileName(), QString());

    list.setPattern(QStringLiteral("*.waw"));
    QCOMPARE(entries(list), QStringList{"c.waw"});

    // A file added later shows after a refresh; the selection is cleared.
    list.setListIndex(0);
    fx.writeFile(QStringLiteral("a.waw"), "RIFF");
    list.refresh();
    QCOMPARE(entries(list), (QStringList{"a.waw", "c.waw"}));
    QCOMPARE(list.listIndex(), -1);
}

void FileListTest::keysMoveAndConfirm()
{
    ProgramFixture fx;
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        fx.writeFile(QString::fromLatin1(name), "RIFF");
    controls::FileList list;
    list.setPattern(QStringLiteral("*.wav"));
    list.show();
    list.setFocus();
    list.setListIndex(0);
    QSignalSpy clicks(&list, &controls::FileList::click);
    QSignalSpy keyUps(&list, &controls::FileList::keyUp);

    QTest::keyPress(&list, Qt::Key_End);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(keyUps.size(), 0);
    QCOMPARE(list.fileName(), QStringLiteral("c.wav"));
    QTest::keyRelease(&list, Qt::Key_End);
    QCOMPARE(keyUps.size(), 1);
    QCOMPARE(keyUps.first().first().toInt(), int(Qt::Key_End));

    QTest::keyClick(&list, Qt::Key_Up);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(list.fileName(), QStringLiteral("b.wav"));

    // A key that does not move the selection is no Click, but still a KeyUp.
    QTest::keyClick(&list, Qt::Key_Shift);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(keyUps.size(), 3);
}

void FileListTest::mouseSelectsWithLeftButtonOnly()
{
    ProgramFixture fx;
    for (const char *name : {"a.wav", "b.wav", "c.wav"})
        fx.writeFile(QString::fromLatin1(name), "RIFF");
    controls::FileList list;
    list.setPattern(QStringLiteral("*.wav"));
    list.resize(200, 120);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QStringList events;
    connect(&list, &controls::FileList::click, &list, [&] { events << QStringLiteral("click:") + list.fileName(); });
    connect(&list, &controls::FileList::mouseUp, &list, [&](Qt::MouseButton b) {
        events << QStringLiteral("up:%1").arg(b == Qt::LeftButton ? "left" : b == Qt::RightButton ? "right" : "other");
    });

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, itemCenter(list, 1));
    QCOMPARE(events, (QStringList{"click:b.wav", "up:left"}));
    // The selected item clicked again is a Click again.
    events.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, itemCenter(list, 1));
    QCOMPARE(events, (QStringList{"click:b.wav", "up:left"}));
    // The right button leaves the selection where it is.
    events.clear();
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, itemCenter(list, 2));
    QCOMPARE(events, QStringList{"up:right"});
    QCOMPARE(list.fileName(), QStringLiteral("b.wav"));
    // Below the last item: no Click, the selection stays.
    events.clear();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(10, list.viewport()->height() - 3));
    QCOMPARE(events, QStringList{"up:left"});
    QCOMPARE(list.fileName(), QStringLiteral("b.wav"));
}

void FileListTest::selectionByCode()
{
    ProgramFixture fx;
    fx.writeFile(QStringLiteral("a.wav"), "RIFF");
    fx.writeFile(QStringLiteral("b.wav"), "RIFF");
    controls::FileList list;
    list.setPattern(QStringLiteral("*.wav"));
    QSignalSpy clicks(&list, &controls::FileList::click);
    list.setListIndex(1);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(list.fileName(), QStringLiteral("b.wav"));
    list.setListIndex(1);
    list.setListIndex(2);
    list.setListIndex(-2);
    QCOMPARE(clicks.size(), 1);
    list.setListIndex(-1);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(list.fileName(), QString());
}

void FileListTest::handedBackListComesAsNew()
{
    ProgramFixture fx;
    for (const char *name : {"a.wav", "b.wav", "c.waw"})
        fx.writeFile(QString::fromLatin1(name), "RIFF");
    QWidget first, second;
    first.resize(300, 200);
    second.resize(300, 200);
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));

    // Used in one window as a dialog uses it: filled, an item chosen, disabled, its events heard.
    controls::FileList *list = controls::FileList::take(&first);
    list->setObjectName(QStringLiteral("File1"));
    list->setGeometry(10, 10, 200, 100);
    list->setPattern(QStringLiteral("*.wav"));
    list->setFocus();
    int heard = 0;
    connect(list, &controls::FileList::click, &first, [&] { ++heard; });
    connect(list, &controls::FileList::keyUp, &first, [&] { ++heard; });
    connect(list, &controls::FileList::mouseUp, &first, [&] { ++heard; });
    list->setListIndex(1);
    list->setEnabled(false);
    QCOMPARE(heard, 1);

    controls::FileList::keep(list);
    QCOMPARE(list->parentWidget(), nullptr);
    QVERIFY(!list->isVisible());
    QVERIFY(!list->testAttribute(Qt::WA_WState_Created));

    // The next window gets the same list, as new: empty, enabled, nothing selected, deaf to the
    // first window; shown with its new window, filled from the folder as it stands now.
    fx.writeFile(QStringLiteral("d.wav"), "RIFF");
    QCOMPARE(controls::FileList::take(&second), list);
    QCOMPARE(list->parentWidget(), &second);
    QCOMPARE(list->count(), 0);
    QCOMPARE(list->pattern(), QString());
    QCOMPARE(list->objectName(), QString());
    QVERIFY(list->isEnabled());
    QCOMPARE(list->listIndex(), -1);
    list->setPattern(QStringLiteral("*.wav"));
    QCOMPARE(entries(*list), (QStringList{"a.wav", "b.wav", "d.wav"}));
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QVERIFY(list->isVisible());
    list->setListIndex(2);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCenter(*list, 0));
    QCOMPARE(heard, 1);
    QCOMPARE(list->fileName(), QStringLiteral("a.wav"));

    // With the shelf empty again, a window gets a list of its own; lists handed back come out in
    // turn, each once.
    controls::FileList *other = controls::FileList::take(&first);
    QVERIFY(other != list);
    controls::FileList::keep(list);
    controls::FileList::keep(other);
    QList<controls::FileList *> taken{controls::FileList::take(&first), controls::FileList::take(&first)};
    QCOMPARE(QSet<controls::FileList *>(taken.cbegin(), taken.cend()), (QSet<controls::FileList *>{list, other}));
    controls::FileList *fresh = controls::FileList::take(&first);
    QVERIFY(!taken.contains(fresh));

    // A list handed back and then deleted with nothing else is passed over.
    controls::FileList::keep(fresh);
    delete fresh;
    QVERIFY(!taken.contains(controls::FileList::take(&first)));
}

QTEST_MAIN(FileListTest)
#include "file_list_test.moc"
