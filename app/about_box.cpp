#include "app/about_box.h"
#include "platform/controls/pictures.h"

#include "app/main_window.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

using rt::CR;

QString joinLines(const QStringList &lines) { return lines.join(CR); }

QFont formFont(bool bold)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(rt::twipsRect(left, top, width, height));
}

void setColor(QWidget *w, QPalette::ColorRole role, rt::ColorNum color)
{
    QPalette pal = w->palette();
    pal.setColor(role, rt::toQColor(color));
    w->setPalette(pal);
}

} // namespace

Form13::Form13()
{
    setObjectName(QStringLiteral("Form13"));
    // A fixed dialog: a close box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
}

QString Form13::noticeText()
{
    return joinLines({
        QStringLiteral("Zelm Activities For Windows"),
        QStringLiteral("Version 7.2"),
        QString(),
        QStringLiteral("Zelm Activities"),
        QStringLiteral("Copyright \u00A9 1995-2026"),
        QStringLiteral("All Rights Reserved."),
        QStringLiteral("Portions: the Qt 6 libraries,"),
        QStringLiteral("used under the GNU LGPL v3,"),
        QStringLiteral("\u00A9 Qt contributors 2020-2026"),
        QString(),
        QStringLiteral("Email: zelm@example.org"),
    });
}

QString Form13::creditsText()
{
    return joinLines({
        QStringLiteral("Written: The Zelm Activities Team,"),
        QStringLiteral("Reviewed: The Zelm Family Review Circle,"),
        QStringLiteral("Zelm Activities,"),
        QStringLiteral("Post Office Box 72"),
        QStringLiteral("Zelm Valley, Example State 00000"),
        QStringLiteral("Earlier Editions: 1995-2019"),
        QStringLiteral("Current Edition: 2020-2026"),
        QStringLiteral("Released: March 2, 2026"),
    });
}

QString Form13::webAddressText()
{
    // The address without its scheme and closing slash reads as people write it.
    QString text = app::WebAddress;
    for (const char *scheme : {"https://", "http://"}) {
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            text = text.mid(int(qstrlen(scheme)));
            break;
        }
    }
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

void Form13::createControls()
{
    setWindowTitle(Caption);
    const QString icon = files::ProgramFolder::resolve(QStringLiteral("ZelmAct.png"));
    if (!icon.isEmpty())
        setWindowIcon(controls::sharedIcon(icon));
    setFont(formFont(true));
    setDesignSizeTwips(4575, 3855);
    setFixedSize(size());

    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);

    // The transparent label over the whole upper part: it takes the right button over the notice
    // text too, which is put beneath it below; the icon, the OK button and the web site's label
    // lie over it and keep a click to themselves.
    Label3 = new QLabel(surface);
    Label3->setObjectName(QStringLiteral("Label3"));
    place(Label3, 60, -60, 4410, 2565);

    Label2 = new QLabel(surface);
    Label2->setObjectName(QStringLiteral("Label2"));
    place(Label2, 3240, 15, 180, 240);
    Label2->setAutoFillBackground(true);
    setColor(Label2, QPalette::Window, rt::SysButtonFace);
    Label2->hide();

    Image1 = new QLabel(surface);
    Image1->setObjectName(QStringLiteral("Image1"));
    place(Image1, 135, 120, 540, 540);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setAlignment(Qt::AlignCenter);
    if (!icon.isEmpty()) {
        QPixmap picture(icon);
        if (!picture.isNull()) {
            const QSize room = Image1->contentsRect().size();
            if (picture.width() > room.width() || picture.height() > room.height())
                picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            Image1->setPixmap(picture);
        }
    }

    Label1 = new QLabel(surface);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setFont(formFont(false));
    setColor(Label1, QPalette::WindowText, rt::SysWindowText);
    place(Label1, 975, 75, 4185, 2340);
    Label1->stackUnder(Label3);

    Command1 = new QPushButton(QStringLiteral("OK"), surface);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, 3555, 1830, 855, 375);
    Command1->setAutoDefault(true);
    setColor(Command1, QPalette::Button, rt::SysWindowBackground);
    connect(Command1, &QPushButton::clicked, this, &Form13::Command1_Click);
    setCancelButton(Command1);

    Label5 = new QLabel(QStringLiteral("Web Site:"), surface);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setTextFormat(Qt::PlainText);
    place(Label5, 955, 2310, 1215, 180);

    Label6 = new QLabel(webAddressText(), surface);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setTextFormat(Qt::PlainText);
    QFont linkFont = formFont(true);
    linkFont.setUnderline(true);
    Label6->setFont(linkFont);
    setColor(Label6, QPalette::WindowText, rt::ColorNum(0xFF0000));
    Label6->setCursor(Qt::PointingHandCursor);
    place(Label6, 1705, 2310, 1800, 270);
    // "Web Site:" reaches under the link's left end, and the address is longer than the link was
    // drawn for: the address starts after the caption and the link grows to the right, as far
    // as the window reaches, so that the whole address shows.
    const int captionEnd = Label5->x() + Label5->fontMetrics().horizontalAdvance(Label5->text()) + 4;
    Label6->setIndent(qMax(0, captionEnd - Label6->x()));
    const int needed = Label6->indent() + Label6->fontMetrics().horizontalAdvance(Label6->text()) + 2;
    if (needed > Label6->width())
        Label6->resize(qMin(needed, width() - Label6->x()), Label6->height());

    Line1 = new QFrame(surface);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(rt::twipsToPixels(75), rt::twipsToPixels(2640), rt::twipsToPixels(4530 - 75), 1);
    Line1->setAutoFillBackground(true);
    setColor(Line1, QPalette::Window, rt::SysWindowText);

    // Only the window's surface and Label3 carry the pop-up; the notice, which reaches out past
    // Label3's right edge, passes a release there on to the surface. The other controls keep a
    // mouse release to themselves.
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label5),
                       static_cast<QWidget *>(Label6), static_cast<QWidget *>(Command1)})
        w->setAttribute(Qt::WA_NoMousePropagation);

    // The Options menu is hidden from the menu bar; it only pops up.
    mO = new QMenu(QStringLiteral("Opt"), this);
    mO->setObjectName(QStringLiteral("mO"));
    mOOK = mO->addAction(QStringLiteral("OK"));
    mOOK->setObjectName(QStringLiteral("mOOK"));
}

void Form13::formLoad()
{
    // The line breaks are carriage returns, as the notice is built; the label breaks lines at
    // line feeds.
    Label1->setText(noticeText().replace(CR, QLatin1Char('\n')));

    double mainLeft = 0, mainTop = 0;
    if (Startfrm::exists()) {
        mainLeft = Startfrm::instance().twipsLeft();
        mainTop = Startfrm::instance().twipsTop();
    }
    moveTwips(Z.MainWindowWidth / 2 + mainLeft - twipsWidth() / 2, Z.MainWindowHeight / 2 + mainTop - twipsHeight() / 2);

    setBackColor(rt::SysButtonFace); // the colour of the hidden Label2
    Command1->setFocus();
}

void Form13::resetWindowVariables() { formText.clear(); }

void Form13::Command1_Click() { unload(); }

void Form13::mOOK_Click() { unload(); }

void Form13::Command1_KeyDown(int keyCode)
{
    if (keyCode != KeyF9)
        return;
    formText.clear();
    QString typed;
    if (svc::dialogs().inputBoxAt(QString(), CodeBoxTitle, QString(), QPointF(2800, 1800), &typed))
        formText = typed;
    if (rt::UCase(formText) == CodeWord) {
        formText = creditsText();
        svc::dialogs().msgBox(formText, svc::Information | svc::OkOnly, CreditsTitle);
    }
    formText.clear();
}

void Form13::Label6_Click() { svc::shell().openUrl(app::WebAddress); }

void Form13::ShowOptionsPopup()
{
    QPointer<QMenu> menu = mO;
    QPointer<QAction> ok = mOOK;
    if (!menu)
        return;
    QAction *chosen = menu->exec(QCursor::pos());
    if (chosen && chosen == ok.data())
        mOOK_Click();
}

void Form13::formMouseUp(Qt::MouseButton button, const QPoint &)
{
    if (button == Qt::RightButton)
        ShowOptionsPopup();
}

bool Form13::eventFilter(QObject *watched, QEvent *event)
{
    if (isLoaded() && watched && (watched == Command1.data() || watched == Label6.data())) {
        if (event->type() == QEvent::KeyPress && watched == Command1.data()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_F9) {
                Command1_KeyDown(KeyF9);
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && watched == Label6.data()) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && Label6->rect().contains(mouse->position().toPoint())) {
                Label6_Click();
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void registerAboutBox()
{
    Startfrm::setLauncher(QStringLiteral("mHZelm"), [] { Form13::instance().showModal(); });
}
