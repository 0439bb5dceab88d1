// The help engine: the program's help file has a topic for every context number the windows ask
// for, a broken help file still gives a sensible window, and the one help window opens at the
// requested topic or at the contents.
#include "platform/services/help_window.h"
#include "tests/support/program_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>

using svc::HelpDocument;
using svc::HelpWindow;

namespace {
const QString HelpFile = QStringLiteral("ZelmAct.hlp");

// Every context number the program's windows and menus open the help at.
const QList<int> ProgramContexts = {1000, 1005, 1010, 1014, 2002, 2004, 2005, 2006, 2007, 2008, 2010,
                                    2011, 4001, 4010, 4015, 4016, 4020, 4025, 4030, 4035, 7000};

// "number title" of each topic in contents order, the contents topic first when there is one.
QStringList outline(const HelpDocument &doc)
{
    QStringList out;
    if (const svc::HelpTopic *c = doc.contents())
        out << QStringLiteral("0 %1").arg(c->title);
    for (const svc::HelpTopic &t : doc.topics())
        out << QStringLiteral("%1 %2").arg(t.context).arg(t.title);
    return out;
}

bool hasControlCharacters(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return true;
    return false;
}

QByteArray everyByte(int rounds)
{
    QByteArray bytes;
    for (int r = 0; r < rounds; ++r)
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
    return bytes;
}

// Counts the window's blocked and unblocked notices, the toolkit's word for "a modal window
// keeps this one from taking input".
struct BlockWatch : QObject {
    bool blocked = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (e->type() == QEvent::WindowUnblocked)
            blocked = false;
        return false;
    }
};
} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void programFileHasEveryTopic();
    void malformedFiles_data();
    void malformedFiles();
    void hugeFileIsCut();
    void tooManyTopics();
    void missingFile_data();
    void missingFile();
    void opensAtTopic_data();
    void opensAtTopic();
    void oneWindowForTheRun();
    void usableBesideModalDialog();
};

void HelpWindowTest::programFileHasEveryTopic()
{
    ProgramFixture fx;
    QVERIFY2(fx.copyFromBuild(HelpFile), "the build puts ZelmAct.hlp beside the program");
    const QByteArray bytes = fx.readFile(HelpFile);
    const HelpDocument doc = HelpDocument::parse(bytes);

    QVERIFY(doc.contents());
    QCOMPARE(doc.contents()->title, QStringLiteral("Program Contents"));
    QCOMPARE(doc.topic(1000)->title, QStringLiteral("Program Overview"));
    for (int context : ProgramContexts) {
        const svc::HelpTopic *t = doc.topic(context);
        QVERIFY2(t, qPrintable(QStringLiteral("no topic %1").arg(context)));
        QVERIFY(!t->title.isEmpty());
        QVERIFY2(t->blocks.size() >= 2, qPrintable(QStringLiteral("topic %1 is too short").arg(context)));
    }
    // No heading of the file is lost to a typing slip (a repeated or unreadable number).
    int headings = 0;
    for (const QByteArray &line : bytes.split('\n'))
        headings += line.startsWith("===") ? 1 : 0;
    QCOMPARE(doc.topics().size() + 1, headings);
    // The file is written in the code page's printable characters only.
    for (char c : bytes)
        QVERIFY(c == '\n' || c == '\r' || (uchar(c) >= 0x20 && uchar(c) != 0x7F));
}

void HelpWindowTest::malformedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // outline()
    QTest::addColumn<QString>("firstText");    // first block of the first topic other than 0

    QTest::newRow("empty") << QByteArray() << QStringList() << QString();
    QTest::newRow("no headings") << QByteArray("Some text\nwith no topic at all\n") << QStringList() << QString();
    QTest::newRow("comments only") << QByteArray("# === 5 Not a topic\n#\n") << QStringList() << QString();
    QTest::newRow("text before the first heading")
        << QByteArray("stray words\n=== 5 Five\nthe text\n") << QStringList{"5 Five"} << "the text";
    QTest::newRow("duplicate numbers keep the first")
        << QByteArray("=== 5 First\nkept\n=== 5 Second\ndropped\n=== 6 Six\nsix\n") << QStringList{"5 First", "6 Six"}
        << "kept";
    QTest::newRow("duplicate contents keep the first")
        << QByteArray("=== 0 Contents A\n=== 0 Contents B\n=== 1 One\nx\n") << QStringList{"0 Contents A", "1 One"} << "x";
    QTest::newRow("number not a number")
        << QByteArray("=== abc Letters\nlost\n=== -3 Negative\nlost\n=== 2 Two\ntwo\n") << QStringList{"2 Two"} << "two";
    QTest::newRow("number too large")
        << QByteArray("=== 2147483648 Big\nlost\n=== 2147483647 Largest\nkept\n") << QStringList{"2147483647 Largest"}
        << "kept";
    QTest::newRow("heading without title") << QByteArray("===12\nbody\n") << QStringList{"12 Topic 12"} << "body";
    QTest::newRow("crlf, paragraphs and items")
        << QByteArray("=== 3 Three\r\nline one\r\nline two\r\n\r\n- item\r\n") << QStringList{"3 Three"} << "line one line two";
    QTest::newRow("control characters")
        << QByteArray("=== 4 Ti\x01tle\x9D\nA\0B\tC\x1B\n", 21) << QStringList{"4 Ti tle"} << "A B C";
    QTest::newRow("every byte") << QByteArray("=== 9 Noise\n") + everyByte(64) << QStringList{"9 Noise"} << QString();
    QTest::newRow("only a heading's start") << QByteArray("===") << QStringList() << QString();
}

void HelpWindowTest::malformedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(QString, firstText);

    const HelpDocument doc = HelpDocument::parse(bytes);
    QCOMPARE(outline(doc), expected);
    if (!firstText.isEmpty())
        QCOMPARE(doc.topics().first().blocks.first().text, firstText);
    for (const svc::HelpTopic &t : doc.topics()) {
        QVERIFY(!hasControlCharacters(t.title));
        for (const svc::HelpBlock &b : t.blocks)
            QVERIFY(!hasControlCharacters(b.text));
    }

    // The window shows the file's contents, or says plainly that there is nothing to show.
    ProgramFixture fx;
    fx.writeFile(HelpFile, bytes);
    HelpWindow w;
    w.open(HelpFile, 0);
    if (expected.isEmpty()) {
        QCOMPARE(w.shownContext(), -1);
        QCOMPARE(w.shownText(), QStringLiteral("The help file ZelmAct.hlp holds no help topics."));
        QCOMPARE(w.topicList()->count(), 0);
    } else {
        QCOMPARE(w.shownContext(), 0);
        QCOMPARE(w.topicList()->count(), doc.topics().size() + 1);
        QCOMPARE(w.topicList()->currentRow(), 0);
    }
}

void HelpWindowTest::hugeFileIsCut()
{
    // A topic whose text is one line longer than the whole size limit.
    QByteArray bytes("=== 7 Big\n");
    bytes.append(QByteArray(HelpDocument::MaxFileBytes + 1024 * 1024, 'x'));
    bytes.append("\n=== 8 Beyond the limit\nnever read\n");
    QElapsedTimer clock;
    clock.start();
    const HelpDocument doc = HelpDocument::parse(bytes);
    QCOMPARE(outline(doc), QStringList{"7 Big"});
    QCOMPARE(doc.topic(7)->blocks.first().text.size(), HelpDocument::MaxFileBytes - 10);

    // A heading that is itself a huge line keeps a title of bounded length.
    const HelpDocument longTitle = HelpDocument::parse("=== 1 " + QByteArray(1024 * 1024, 'T') + "\ntext\n");
    QCOMPARE(longTitle.topic(1)->title.size(), HelpDocument::MaxTitleLength);
    QVERIFY2(clock.elapsed() < 10000, "reading stays linear");
}

void HelpWindowTest::tooManyTopics()
{
    QByteArray bytes;
    for (int i = 1; i <= HelpDocument::MaxTopics + 100; ++i)
        bytes += "=== " + QByteArray::number(i) + " T\nx\n";
    const HelpDocument doc = HelpDocument::parse(bytes);
    QCOMPARE(doc.topics().size(), HelpDocument::MaxTopics);
    QVERIFY(doc.topic(HelpDocument::MaxTopics));
    QVERIFY(!doc.topic(HelpDocument::MaxTopics + 1));
}

void HelpWindowTest::missingFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderOfThatName");
    QTest::newRow("no file") << HelpFile << false;
    QTest::newRow("a folder of that name") << HelpFile << true;
    QTest::newRow("a name outside the folder") << QStringLiteral("../ZelmAct.hlp") << false;
}

void HelpWindowTest::missingFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folderOfThatName);
    ProgramFixture fx;
    if (folderOfThatName)
        QVERIFY(QDir(fx.folder()).mkdir(name));
    HelpWindow w;
    w.open(name, 1000);
    QCOMPARE(w.shownContext(), -1);
    QCOMPARE(w.shownText(), QStringLiteral("The help file %1 could not be found.").arg(name));
    QCOMPARE(w.topicList()->count(), 0);
}

void HelpWindowTest::opensAtTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("contents") << 0 << 0 << "Program Contents" << "Welcome to the help for Zelm Activities.";
    QTest::newRow("overview") << 1000 << 1000 << "Program Overview" << "Zelm Activities is a collection";
    QTest::newRow("church history review") << 4016 << 4016 << "Church History Review" << "The review lets you";
    QTest::newRow("sound information") << 1010 << 1010 << "Sound Information" << "Choose the sounds";
    QTest::newRow("unknown number") << 12345 << 0 << "Program Contents"
                                    << "There is no help topic number 12345. Please choose a topic from the list.";
}

void HelpWindowTest::opensAtTopic()
{
    QFETCH(int, context);
    QFETCH(int, shown);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(HelpFile));
    HelpWindow w;
    w.open(HelpFile, context);
    QCOMPARE(w.shownContext(), shown);
    QCOMPARE(w.shownTitle(), title);
    QVERIFY2(w.shownText().startsWith(textStart), qPrintable(w.shownText().left(120)));
    QListWidgetItem *current = w.topicList()->currentItem();
    QVERIFY(current);
    QCOMPARE(current->data(Qt::UserRole).toInt(), shown);
    QCOMPARE(current->text(), title);
    if (shown == 0) {
        // The contents lists every topic.
        for (int c : ProgramContexts)
            QVERIFY(w.shownText().contains(HelpDocument::parse(fx.readFile(HelpFile)).topic(c)->title));
    }
}

void HelpWindowTest::oneWindowForTheRun()
{
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(HelpFile));
    HelpWindow *first = nullptr;
    {
        svc::WindowHelp help;
        QVERIFY(!help.window());
        help.show(HelpFile, 1000);
        first = help.window();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->shownContext(), 1000);
        QCOMPARE(first->windowTitle(), QStringLiteral("Help - Program Overview"));

        // Closed by the user, then asked for again: the same window comes back at the new topic.
        first->close();
        QVERIFY(!first->isVisible());
        help.show(HelpFile, 0);
        QCOMPARE(help.window(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->shownContext(), 0);

        // Moving about inside the window: the list at the side and the links of the contents.
        const QList<QListWidgetItem *> found = first->topicList()->findItems(QStringLiteral("Hangman"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        first->topicList()->setCurrentItem(found.first());
        QCOMPARE(first->shownContext(), 2005);
        QCOMPARE(first->shownTitle(), QStringLiteral("Hangman"));
        first->showTopic(0);
        emit first->textView()->anchorClicked(QUrl(QStringLiteral("topic:7000")));
        QCOMPARE(first->shownContext(), 7000);
        emit first->textView()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(first->shownContext(), 7000);

        // The file is read afresh at each call: a help file that went missing is said so.
        QVERIFY(QFile::remove(fx.path(HelpFile)));
        help.show(HelpFile, 2005);
        QCOMPARE(first->shownContext(), -1);
        QCOMPARE(first->shownText(), QStringLiteral("The help file ZelmAct.hlp could not be found."));
    }
    QTRY_VERIFY(QApplication::topLevelWidgets().indexOf(first) < 0);
}

void HelpWindowTest::usableBesideModalDialog()
{
    // A modal dialog keeps the program's other windows from input. Help asked for from the
    // dialog must not be one of them: the help window takes input while the dialog is up.
    ProgramFixture fx;
    QVERIFY(fx.copyFromBuild(HelpFile));
    svc::WindowHelp help;
    help.show(HelpFile, 1000);
    BlockWatch watch;
    help.window()->installEventFilter(&watch);

    QDialog dialog;
    dialog.setModal(true);
    bool blockedByDialog = false, usableAfterHelp = false;
    QTimer::singleShot(0, &dialog, [&] {
        QCoreApplication::processEvents();
        blockedByDialog = watch.blocked;
        help.show(HelpFile, 1010);
        QCoreApplication::processEvents();
        usableAfterHelp = !watch.blocked;
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(blockedByDialog);
    QVERIFY(usableAfterHelp);
    QCOMPARE(help.window()->shownContext(), 1010);

    // Asked for again with no dialog up, the help window belongs to no other window.
    help.show(HelpFile, 1000);
    QVERIFY(!help.window()->windowHandle()->transientParent());
    QVERIFY(!watch.blocked);
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
