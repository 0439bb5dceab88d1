#include "tests/support/real_message_box.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace fake {

class RealMessageBoxes::Recording : public svc::QtDialogs {
public:
    RealMessageBoxes *owner = nullptr;
    QList<int> keys;

    int msgBox(const QString &text, int style, const QString &title) override
    {
        owner->titles << title;
        const int key = keys.isEmpty() ? int(Qt::Key_Return) : keys.takeFirst();
        armKey(key, 0);
        const int answer = svc::QtDialogs::msgBox(text, style, title);
        owner->answers << answer;
        return answer;
    }

private:
    // Waits for the box to come up (it is shown inside the call), then presses the key where the
    // keyboard is.
    void armKey(int key, int tries)
    {
        QTimer::singleShot(tries ? 10 : 0, qApp, [this, key, tries] {
            QMessageBox *box = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *shown = qobject_cast<QMessageBox *>(top); shown && shown->isVisible())
                    box = shown;
            if (!box) {
                if (tries < 500)
                    armKey(key, tries + 1);
                return;
            }
            // The box's own focus, which is the keyboard's once the box is active.
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            auto *button = qobject_cast<QPushButton *>(target);
            owner->focusedTexts << (button ? button->text() : QString());
            QTest::keyClick(target, Qt::Key(key));
        });
    }
};

RealMessageBoxes::RealMessageBoxes(QList<int> keys) : recording_(new Recording), previous_(&svc::dialogs())
{
    recording_->owner = this;
    recording_->keys = std::move(keys);
    svc::setDialogs(recording_);
}

RealMessageBoxes::~RealMessageBoxes()
{
    svc::setDialogs(previous_);
    delete recording_;
}

} // namespace fake
