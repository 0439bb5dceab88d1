#include "activities/arrange/articles_window.h"

#include "app/zelmact.h"

Form64::Form64() : frame::ActivityWindow(frame::windowRow(frame::Window::Form64)) {}

void Form64::createContent(QFrame *panel)
{
    Panel3D1 = new QFrame(panel);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setGeometry(rt::twipsRect(120, 120, 9720, 3400));
    Panel3D2 = new QFrame(panel);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D2->setGeometry(rt::twipsRect(120, 3640, 9720, 3560));
}

QList<QWidget *> Form64::colorPanels(int slot) const
{
    return {slot == 0 ? static_cast<QWidget *>(Panel3D1.data()) : static_cast<QWidget *>(Panel3D2.data())};
}

void Form64::loadContent()
{
    // The activity's content comes here.
}

void Form64::unloadContent()
{
    Z.ActivityMode = 0;
    Z.AnswerSoundFlag = 0;
}

void Form64::resetFormState()
{
    frame::ActivityWindow::resetFormState();
}
