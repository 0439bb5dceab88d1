#include "app/dialog_frame.h"

#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/forms/form.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace app {

void centreOnMainWindow(forms::Form *dialog)
{
    double left = 0, top = 0;
    if (Startfrm::exists() && Startfrm::instance().isLoaded()) {
        left = Startfrm::instance().twipsLeft();
        top = Startfrm::instance().twipsTop();
    }
    dialog->moveTwips(left + Z.MainWindowWidth / 2 - dialog->twipsWidth() / 2,
                      top + Z.MainWindowHeight / 2 - dialog->twipsHeight() / 2);
}

void buildPlainDialog(forms::Form *dialog, const QString &caption, double widthTwips, double heightTwips)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setDesignSizeTwips(widthTwips, heightTwips);
    auto *body = new QWidget(dialog);
    auto *layout = new QVBoxLayout(body);
    layout->addStretch();
    auto *close = new QPushButton(QObject::tr("&Close"), body);
    close->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(close, 0, Qt::AlignRight);
    dialog->setCentralWidget(body);
    dialog->setCancelButton(close);
    dialog->setDefaultButton(close);
    QObject::connect(close, &QPushButton::clicked, dialog, [dialog] { dialog->unload(); });
}

} // namespace app
