// Option buttons and check boxes set from code raise their click once, by the path a user's
// click takes: when their state changes, and where asked, when an option is chosen again.
#include "platform/controls/code_clicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class CodeClicksTest : public QObject {
    Q_OBJECT
private slots:
    void clicksRaised_data();
    void clicksRaised();
};

void CodeClicksTest::clicksRaised_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("setTo");
    QTest::addColumn<bool>("alsoWhenChosenAgain");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("checkedAfter");
    // An option not yet chosen is chosen: one click, carrying true, and it ends chosen.
    QTest::newRow("option chosen") << "option" << false << true << true << false << 1 << true;
    // Choosing an option that is already chosen raises no click by default.
    QTest::newRow("option chosen again") << "option" << true << true << true << false << 0 << true;
    // With AlsoWhenChosenAgain, choosing an already chosen option again raises one click.
    QTest::newRow("option chosen again, redoing its steps") << "option" << true << true << true << true << 1 << true;
    // A chosen option cannot be cleared from code: no click even with AlsoWhenChosenAgain, and it
    // stays chosen.
    QTest::newRow("option cleared") << "option" << true << true << false << true << 0 << true;
    // A disabled option still raises its click when chosen from code.
    QTest::newRow("option in a locked frame") << "option" << false << false << true << false << 1 << true;
    QTest::newRow("check box ticked") << "check" << false << true << true << false << 1 << true;
    QTest::newRow("check box cleared") << "check" << true << true << false << false << 1 << false;
    // A check box set to the state it already has raises no click, even with AlsoWhenChosenAgain.
    QTest::newRow("check box already clear") << "check" << false << true << false << true << 0 << false;
    // A push button is not checkable: setting it raises no click and it never reads as checked.
    QTest::newRow("plain button") << "button" << false << true << true << true << 0 << false;
}

void CodeClicksTest::clicksRaised()
{
    QFETCH(QString, kind);
    QFETCH(bool, checkedBefore);
    QFETCH(bool, enabled);
    QFETCH(bool, setTo);
    QFETCH(bool, alsoWhenChosenAgain);
    QFETCH(int, clicks);
    QFETCH(bool, checkedAfter);
    // Radio buttons sharing this parent form one exclusive group.
    QWidget group;
    QAbstractButton *b = nullptr;
    QRadioButton *sibling = nullptr;
    if (kind == QLatin1String("option")) {
        sibling = new QRadioButton(QStringLiteral("Other"), &group);
        // The sibling holds the choice whenever this option starts unchosen, so choosing this one
        // must take the choice from it.
        sibling->setChecked(!checkedBefore);
        b = new QRadioButton(QStringLiteral("This"), &group);
    } else if (kind == QLatin1String("check")) {
        b = new QCheckBox(QStringLiteral("This"), &group);
    } else {
        b = new QPushButton(QStringLiteral("This"), &group);
    }
    b->setChecked(checkedBefore);
    b->setEnabled(enabled);
    QList<bool> heard;
    connect(b, &QAbstractButton::clicked, this, [&](bool on) { heard << on; });
    // The call returns true exactly when it raised a click, so a row that expects one click also
    // expects true.
    QCOMPARE(controls::setCheckedFromCode(b, setTo, alsoWhenChosenAgain ? controls::CodeClick::AlsoWhenChosenAgain
                                                                               : controls::CodeClick::WhenChanged), clicks == 1);
    QCOMPARE(heard.size(), clicks);
    if (clicks)
        QCOMPARE(heard.first(), setTo);
    QCOMPARE(b->isChecked(), checkedAfter);
    // An option chosen takes the choice from the others of its group.
    if (sibling && checkedAfter)
        QVERIFY(!sibling->isChecked());
}

QTEST_MAIN(CodeClicksTest)
#include "code_clicks_test.moc"
