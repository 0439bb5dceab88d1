// Pictures of both quiz tic-tac-toe windows in a real X window, with the shipped question files:
// opened from the main menu, a game played by mouse and keys to a win, the self-judged reveal;
// left by Options > Exit, reopened, over to the other tic-tac-toe by the top toolbar, and left
// by the side toolbar's Exit. The reveal panel's text size, the longest questions and the
// option frames under the board, at both display sizes.
#include "activities/questions/gospel_tictac_window.h"
#include "activities/questions/knowledge_tictac_window.h"
#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "platform/checks/fit_check.h"
#include "tests/screens/screen_steps.h"
#include "tests/support/program_fixture.h"
#include "tests/support/question_records.h"

#include <QAction>
#include <QLabel>
#include <QStyleOptionButton>
#include <QtTest>

class TicTacScreens : public QObject {
    Q_OBJECT
private slots:
    void game_data();
    void game();
    void revealFont_data();
    void revealFont();
    void optionRow_data();
    void optionRow();
    void longQuestions_data();
    void longQuestions();
};

using screens::clickOption;
using screens::settle;
using screens::shot;

namespace {
TicTacToeWindow *active() { return qobject_cast<TicTacToeWindow *>(forms::Runtime::activeForm()); }

TicTacToeWindow *openFromMenu(const QString &item)
{
    Startfrm::instance().menus.action(item)->trigger();
    settle();
    return active();
}

// Puts the program's data and pictures in the fixture's folder (the pictures too: the smaller
// display's picture shows the toolbars as a user has them), in the display size asked for.
bool prepareFolder(ProgramFixture &fx, bool smaller)
{
    fx.copyAllFromBuild({QStringLiteral("*.Fil"), QStringLiteral("*.FIL"), QStringLiteral("*.png"),
                         QStringLiteral("*.bmp"), QStringLiteral("*.ico")});
    return !smaller || records::DisplayModeRecord.write(QStringLiteral("Yes"));
}

// The rows of a check of both windows at both display sizes.
void addWindowRows()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("smaller");
    QTest::newRow("gospel, full screen") << "mAG" << false;
    QTest::newRow("gospel, smaller display") << "mAG" << true;
    QTest::newRow("knowledge, full screen") << "mAGTTT" << false;
    QTest::newRow("knowledge, smaller display") << "mAGTTT" << true;
}

QString pictureName(const QString &menuItem, const QString &what, bool smaller)
{
    return QStringLiteral("tictac-%1-%2%3")
        .arg(menuItem == QLatin1String("mAG") ? QStringLiteral("gospel") : QStringLiteral("knowledge"), what,
             smaller ? QStringLiteral("-smaller") : QString());
}

// Every text of the window fits its control.
void fits(TicTacToeWindow *w, const QString &where)
{
    const QList<forms::fit::Report> bad = forms::fit::measureAll(w);
    QVERIFY2(bad.isEmpty() || !forms::fit::strict(), qPrintable(where + QStringLiteral(": ") + forms::fit::describe(bad)));
}

// An option button's mark and where its caption's ink begins and ends, in `to`'s coordinates.
struct OptionPlace {
    QRect mark;
    int captionLeft = 0;
    int captionRight = 0;
};

OptionPlace placeOf(const QRadioButton *o, const QWidget *to)
{
    QStyleOptionButton option;
    option.initFrom(o);
    option.text = o->text();
    const QRect mark = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, o);
    const QRect contents = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, o);
    const QFontMetrics metrics(o->font());
    const QRect ink = metrics.boundingRect(o->text());
    const QPoint origin = o->mapTo(to, QPoint(0, 0));
    return {mark.translated(origin), origin.x() + contents.left() + ink.left(), origin.x() + contents.left() + ink.right()};
}

// A question of exactly `length` characters in words, ending with a question mark.
QByteArray questionOf(int length)
{
    static const QByteArray words = "Which of the men who crossed the plains with the early companies kept a journal of the "
                                    "journey, wrote down the names of those who were lost along the way, and later read "
                                    "it aloud to his grandchildren on winter evenings by the light of the kitchen stove ";
    QByteArray q;
    while (q.size() < length - 1)
        q += words;
    // Cut after a whole word, and made up to its length with dots.
    q.truncate(q.lastIndexOf(' ', length - 2));
    return q + QByteArray(length - 1 - q.size(), '.') + "?";
}
} // namespace

void TicTacScreens::game_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("otherButton");
    QTest::addColumn<QString>("otherCaption");

    QTest::newRow("gospel") << "mAG" << "Gospel Tic-Tac-Toe" << "tictac-gospel" << 10 << "Tic-Tac-Toe";
    QTest::newRow("knowledge") << "mAGTTT" << "Tic-Tac-Toe" << "tictac-knowledge" << 8 << "Gospel Tic-Tac-Toe";
}

void TicTacScreens::game()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(int, otherButton);
    QFETCH(QString, otherCaption);

    ProgramFixture fx;
    QVERIFY(prepareFolder(fx, false));
    QVERIFY(screens::showMainWindow());
    Startfrm &main = Startfrm::instance();
    // The right answer in box A.
    fx.services.random.fallback = 0.0f;

    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->caption(), caption);
    QVERIFY(!main.isVisible());
    shot(name + QStringLiteral("-opened"));

    // A game: X right by key, O wrong by mouse, X right by mouse, O wrong by key, X wins.
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    settle();
    shot(name + QStringLiteral("-started"));
    QTest::mouseClick(w->SSPanel1[0], Qt::LeftButton);
    settle();
    QVERIFY(w->Command1->hasFocus());
    shot(name + QStringLiteral("-question"));
    QTest::keyClick(w, Qt::Key_A);
    settle();
    QCOMPARE(w->SSPanel1[0]->caption(), QStringLiteral("X"));
    QTest::mouseClick(w->SSPanel1[3], Qt::LeftButton);
    QTest::mouseClick(w->Panel3D4[1], Qt::LeftButton);
    settle();
    QVERIFY(w->correctMark(0));
    shot(name + QStringLiteral("-wrong"));
    QTest::mouseClick(w->SSPanel1[1], Qt::LeftButton);
    QTest::mouseClick(w->Panel3D4[0], Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[3], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_C);
    QTest::mouseClick(w->SSPanel1[2], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A);
    settle();
    QCOMPARE(w->SSPanel2->caption(), QStringLiteral("Player X Wins This Game!"));
    QCOMPARE(w->Label1[0]->text(), QStringLiteral("1"));
    QVERIFY(w->Command2->isEnabled());
    shot(name + QStringLiteral("-won"));

    // Self-judged: the reveal with Yes and No.
    clickOption(w->Option3D3[1]);
    QVERIFY(w->Option3D3[1]->isChecked());
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[4], Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_D);
    settle();
    QVERIFY(w->Command4[0]->isVisible());
    shot(name + QStringLiteral("-reveal"));
    QTest::mouseClick(w->Command4[0], Qt::LeftButton);
    settle();
    QCOMPARE(w->SSPanel1[4]->caption(), QStringLiteral("O"));

    // Options > Exit, and the main window is back.
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
    QVERIFY(main.isVisible());
    QCOMPARE(Z.ScriptureBook, qint16(0));

    // Reopened afresh; then over to the other tic-tac-toe by its top-toolbar button.
    w = openFromMenu(menuItem);
    QVERIFY(w && w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->Label1[0]->text(), QStringLiteral("0"));
    QVERIFY(w->Option3D3[0]->isChecked());
    w->Toolbar1->buttonAction(otherButton)->trigger();
    settle();
    TicTacToeWindow *other = active();
    QVERIFY(other && other != w && other->isLoaded());
    QVERIFY(!w->isLoaded());
    QVERIFY(QTest::qWaitForWindowExposed(other));
    QCOMPARE(other->caption(), otherCaption);
    QTest::mouseClick(other->Command2, Qt::LeftButton);
    QTest::mouseClick(other->SSPanel1[8], Qt::LeftButton);
    settle();
    shot(name + QStringLiteral("-other"));
    QTest::keyClick(other, Qt::Key_A);
    settle();

    // The side toolbar's Exit; the program lives on.
    other->Toolbar2->buttonAction(4)->trigger();
    settle();
    QVERIFY(!other->isLoaded());
    QVERIFY(main.isVisible());
    QVERIFY(main.isMainMenuState());
}

void TicTacScreens::revealFont_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<double>("before"); // the reveal panel's design size
    QTest::addColumn<double>("after");  // from the first revealed answer on
    QTest::newRow("gospel, full screen") << "mAG" << false << 13.5 << 18.0;
    QTest::newRow("gospel, smaller display") << "mAG" << true << 13.5 << 18.0;
    QTest::newRow("knowledge, full screen") << "mAGTTT" << false << 12.0 << 12.0;
    QTest::newRow("knowledge, smaller display") << "mAGTTT" << true << 12.0 << 12.0;
}

// What a person sees of the reveal panel's text, against the size the window's design gives it
// at the window's present scale: the gospel game's grows with the first revealed answer and
// stays grown for the next question's prompt and after the window's size changes.
void TicTacScreens::revealFont()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, smaller);
    QFETCH(double, before);
    QFETCH(double, after);

    ProgramFixture fx;
    QVERIFY(prepareFolder(fx, smaller));
    QVERIFY(screens::showMainWindow());
    QCOMPARE(Z.DisplayMode, qint16(smaller ? 9 : 0));
    fx.services.random.fallback = 0.0f;
    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    if (smaller) {
        // The option frames where they have the least room.
        settle();
        shot(QStringLiteral("tictac-%1-smaller").arg(menuItem == QLatin1String("mAG") ? QStringLiteral("gospel")
                                                                                   : QStringLiteral("knowledge")));
    }
    const auto shownAt = [w](double design) {
        const double expected = design * (w->elastic.isEnabled() ? w->elastic.fontScale() : 1.0);
        const double shown = w->Panel3D7->fontInfo().pointSizeF();
        return qAbs(shown - expected) < 0.6;
    };
    clickOption(w->Option3D3[1]);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[4], Qt::LeftButton);
    settle();
    QVERIFY2(shownAt(before), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    QTest::keyClick(w, Qt::Key_D);
    settle();
    QVERIFY(w->Command4[0]->isVisible());
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    QTest::mouseClick(w->Command4[1], Qt::LeftButton);
    QTest::mouseClick(w->SSPanel1[0], Qt::LeftButton);
    settle();
    QCOMPARE(w->Panel3D7->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    // The window made smaller: every text follows, the grown one from its grown size.
    w->resize(w->size() * 0.85);
    settle();
    QVERIFY2(shownAt(after), qPrintable(QString::number(w->Panel3D7->fontInfo().pointSizeF())));
    w->menus.action(QStringLiteral("mOExit"))->trigger();
    settle();
    QVERIFY(!w->isLoaded());
}

void TicTacScreens::optionRow_data() { addWindowRows(); }

// The three option frames under the board run from the question panel's left edge to its right
// edge, and in each the captions fit: each ends inside its frame, and nearer its own mark than
// the next option's.
void TicTacScreens::optionRow()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, smaller);

    ProgramFixture fx;
    QVERIFY(prepareFolder(fx, smaller));
    QVERIFY(screens::showMainWindow());
    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    settle();
    shot(pictureName(menuItem, QStringLiteral("options"), smaller));
    fits(w, QStringLiteral("opened"));

    QWidget *board = w->Panel3D1;
    const QRect question(w->Panel3D3->mapTo(board, QPoint(0, 0)), w->Panel3D3->size());
    const auto placed = [board](const QWidget *c) { return QRect(c->mapTo(board, QPoint(0, 0)), c->size()); };
    const QString edges = QStringLiteral("question panel %1 to %2 px; holders %3 to %4 px")
                              .arg(question.left()).arg(question.right())
                              .arg(placed(w->Panel3D12).left()).arg(placed(w->SSPanel4).right());
    QVERIFY2(qAbs(placed(w->Panel3D12).left() - question.left()) <= 1, qPrintable(edges));
    QVERIFY2(qAbs(placed(w->SSPanel4).right() - question.right()) <= 1, qPrintable(edges));

    const QList<QList<QRadioButton *>> groups = {
        {w->Option3D3[0], w->Option3D3[1]},
        {w->Option3D1[0], w->Option3D1[1], w->Option3D1[2], w->Option3D1[3], w->Option3D1[4]},
        {w->Option3D2[0], w->Option3D2[1]}};
    const QList<QWidget *> frames = {w->Frame3D3, w->Frame3D1, w->SSFrame1};
    for (int g = 0; g < groups.size(); ++g) {
        QWidget *frame = frames.at(g);
        QVERIFY2(placed(frame).right() <= placed(frame->parentWidget()).right(), qPrintable(frame->objectName()));
        const QList<QRadioButton *> &group = groups.at(g);
        for (int i = 0; i < group.size(); ++i) {
            const OptionPlace here = placeOf(group.at(i), frame);
            const QString what = QStringLiteral("%1 \"%2\": mark %3 to %4, caption %5 to %6")
                                     .arg(frame->objectName(), group.at(i)->text())
                                     .arg(here.mark.left()).arg(here.mark.right())
                                     .arg(here.captionLeft).arg(here.captionRight);
            const int own = here.captionLeft - here.mark.right();
            if (i + 1 < group.size()) {
                const OptionPlace next = placeOf(group.at(i + 1), frame);
                QVERIFY2(next.mark.left() - here.captionRight > own,
                         qPrintable(what + QStringLiteral("; the next mark at %1").arg(next.mark.left())));
            } else {
                QVERIFY2(here.captionRight < frame->contentsRect().right(),
                         qPrintable(what + QStringLiteral("; the frame's inside ends at %1").arg(frame->contentsRect().right())));
            }
        }
    }
}

void TicTacScreens::longQuestions_data() { addWindowRows(); }

// The longest questions are shown whole in the question panel: one of 254 characters in the
// panel, one of 255 in the label over it, and in the self-judged difficulty one of 255 with its
// choices on a line of their own. A short question after them is shown in the panel's own size.
void TicTacScreens::longQuestions()
{
    QFETCH(QString, menuItem);
    QFETCH(bool, smaller);

    ProgramFixture fx;
    QVERIFY(prepareFolder(fx, smaller));
    // The first topic's first level holds the long questions, in the order they are drawn, with
    // answers as long as an answer box holds on its line.
    const QByteArray answers = "*Wilford Woodruff, Farmington*Heber Chase Kimball, Vermont*"
                               "Parley P. Pratt, Burlington*Orson Hyde of Oxford, Conn.*";
    const QList<QByteArray> asked = {questionOf(254), questionOf(255), "Who kept it?", "2" + questionOf(255)};
    const QByteArray file = records::sectioned({4, 3, 3, 3}, [&](int level, int n) {
        return records::rec(level == 1 ? asked.at(n - 1) : "Q " + records::tag(level, n) + "?", answers);
    });
    fx.writeFile(menuItem == QLatin1String("mAG") ? QStringLiteral("NTSCTXT.Fil") : QStringLiteral("NTSCTXT5.Fil"), file);
    QVERIFY(screens::showMainWindow());
    // The topics dealt 1, 1, 2, 2, ...: squares 0 and 1 are the first topic's. The right answer
    // in box A.
    fx.services.random.fallback = 0.0f;
    TicTacToeWindow *w = openFromMenu(menuItem);
    QVERIFY(w && QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    settle();
    const double given = w->Panel3D3->font().pointSizeF();

    const auto showWhole = [&](int square, const QString &picture, bool inLabel) {
        QTest::mouseClick(w->SSPanel1[square], Qt::LeftButton);
        settle();
        QCOMPARE(w->Label2->isVisible(), inLabel);
        QWidget *shown = inLabel ? static_cast<QWidget *>(w->Label2) : static_cast<QWidget *>(w->Panel3D3);
        const QList<forms::fit::Report> bad = forms::fit::measure(shown);
        QVERIFY2(bad.isEmpty(), qPrintable(picture + QStringLiteral(": ") + forms::fit::describe(bad)));
        if (inLabel)
            QVERIFY(QRect(QPoint(0, 0), w->Panel3D3->size()).contains(w->Label2->geometry()));
        fits(w, picture);
        shot(pictureName(menuItem, picture, smaller));
    };
    showWhole(0, QStringLiteral("question-254"), false);
    QTest::keyClick(w, Qt::Key_A);
    settle();
    showWhole(1, QStringLiteral("question-255"), true);
    QTest::keyClick(w, Qt::Key_A);
    settle();
    // A short question after them, on the square whose topic the program chooses (the first
    // again): in the panel, in the panel's own size. Answered wrongly, the square stays open.
    QTest::mouseClick(w->SSPanel1[8], Qt::LeftButton);
    settle();
    QCOMPARE(w->Panel3D3->caption(), QStringLiteral("Who kept it?"));
    QCOMPARE(w->Panel3D3->font().pointSizeF(), given);
    QTest::keyClick(w, Qt::Key_B);
    settle();
    // Self-judged: the question and its choices on a line of their own.
    clickOption(w->Option3D3[1]);
    settle();
    showWhole(8, QStringLiteral("question-255-choices"), true);
    const auto &choices = w->currentQuestion().choices;
    QVERIFY(w->Label2->text().endsWith(QLatin1Char('\n') + QStringList(choices.begin(), choices.end()).join(QStringLiteral(", "))));
}

QTEST_MAIN(TicTacScreens)
#include "tictac_screens.moc"
