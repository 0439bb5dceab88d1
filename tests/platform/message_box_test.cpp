// The desktop's message box: the button a style makes the default is the one Enter answers, in
// the real box as much as in the rule the fakes answer by.
#include "platform/services/services.h"
#include "tests/support/real_message_box.h"

#include <QtTest>

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void defaultAnswerByStyle_data();
    void defaultAnswerByStyle();
    void enterAnswersTheDefaultButton_data() { defaultAnswerByStyle_data(); }
    void enterAnswersTheDefaultButton();
};

void MessageBoxTest::defaultAnswerByStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(svc::Information | svc::OkOnly) << int(svc::AnswerOk);
    QTest::newRow("Yes No") << int(svc::Question | svc::YesNo) << int(svc::AnswerYes);
    QTest::newRow("Yes No, second") << int(svc::Critical | svc::YesNo | svc::DefaultButton2) << int(svc::AnswerNo);
    QTest::newRow("Yes No Cancel, second") << int(svc::YesNoCancel | svc::DefaultButton2) << int(svc::AnswerNo);
    QTest::newRow("Yes No Cancel, third") << int(svc::YesNoCancel | svc::DefaultButton3) << int(svc::AnswerCancel);
    QTest::newRow("OK Cancel, second") << int(svc::OkCancel | svc::DefaultButton2) << int(svc::AnswerCancel);
    QTest::newRow("Abort Retry Ignore, third") << int(svc::AbortRetryIgnore | svc::DefaultButton3)
                                               << int(svc::AnswerIgnore);
    QTest::newRow("Retry Cancel, second") << int(svc::RetryCancel | svc::DefaultButton2) << int(svc::AnswerCancel);
    // A default beyond the box's last button falls back to the first.
    QTest::newRow("OK, second") << int(svc::OkOnly | svc::DefaultButton2) << int(svc::AnswerOk);
    QTest::newRow("Yes No, third") << int(svc::YesNo | svc::DefaultButton3) << int(svc::AnswerYes);
}

void MessageBoxTest::defaultAnswerByStyle()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    QCOMPARE(svc::defaultAnswer(style), answer);
}

void MessageBoxTest::enterAnswersTheDefaultButton()
{
    QFETCH(int, style);
    QFETCH(int, answer);
    // Enter goes where the user's keyboard is once the box is up: the widget with the focus.
    fake::RealMessageBoxes real({Qt::Key_Return});
    QCOMPARE(svc::dialogs().msgBox(QStringLiteral("Proceed?"), style, QStringLiteral("Question")), answer);
    QCOMPARE(real.titles, QStringList{"Question"});
    // The default button holds the focus, so that Enter answers it wherever the box is.
    QCOMPARE(real.focusedTexts.size(), 1);
    QVERIFY2(!real.focusedTexts.first().isEmpty(), "a button of the box has the focus");
}

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
