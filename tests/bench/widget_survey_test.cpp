// The bench's survey of the program's windows: each window's size and the widgets it held while it
// was shown, from which the bare side builds its windows.
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

class WidgetSurveyTest : public QObject {
    Q_OBJECT
private slots:
    void countsWhatEachWindowHeldWhileShown();
};

void WidgetSurveyTest::countsWhatEachWindowHeldWhileShown()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("survey.txt"));
    qputenv("ZELM_WIDGET_SURVEY", QFile::encodeName(path));
    QVERIFY2(dlopen(ZELM_WIDGET_SURVEY_MODULE, RTLD_NOW | RTLD_LOCAL), dlerror());

    // A window that puts two of its four controls aside as it closes, as the sound dialog keeps
    // its lists for its next open: shown, it held five widgets.
    QWidget keeping;
    keeping.setWindowTitle(QStringLiteral("Keeping"));
    keeping.resize(200, 100);
    QList<QWidget *> putAside;
    for (int i = 0; i < 4; ++i) {
        auto *control = new QWidget(&keeping);
        if (i < 2)
            putAside << control;
    }
    keeping.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keeping));
    for (QWidget *control : putAside)
        control->setParent(nullptr);
    keeping.hide();

    // A window that makes a control while shown holds it too.
    QWidget growing;
    growing.setWindowTitle(QStringLiteral("Growing"));
    growing.resize(120, 80);
    growing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&growing));
    new QWidget(&growing);
    growing.hide();
    qDeleteAll(putAside);

    QFile survey(path);
    QVERIFY(survey.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(survey.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList{"200 100 5 Keeping", "120 80 2 Growing"}));
}

QTEST_MAIN(WidgetSurveyTest)
#include "widget_survey_test.moc"
