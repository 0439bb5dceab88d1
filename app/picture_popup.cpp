#include "app/picture_popup.h"

#include "app/main_window.h"
#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "platform/files/program_folder.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

// Routes the mouse events of one control to the window's handlers. A control that has none of its
// own swallows them, so that they do not reach the window as a click on it.
class MouseRoute : public QObject {
public:
    enum Kind { Picture, CaptionPanel, Quiet };
    MouseRoute(QObject *owner, Form29 *form, Kind kind) : QObject(owner), form_(form), kind_(kind) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (kind_ == Picture)
                form_->Image1_MouseDown(static_cast<QMouseEvent *>(event)->button());
            return true;
        case QEvent::MouseButtonRelease:
            if (kind_ == CaptionPanel) {
                auto *w = static_cast<QWidget *>(watched);
                if (w->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                    form_->Panel3D1_Click();
            }
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

private:
    Form29 *form_;
    Kind kind_;
};

// F1 and F2 pressed while the hidden Exit button has the focus.
class ExitButtonKeys : public QObject {
public:
    ExitButtonKeys(QObject *owner, Form29 *form) : QObject(owner), form_(form) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_F1 && key != Qt::Key_F2)
            return false;
        form_->Command1_KeyDown(key);
        return true;
    }

private:
    Form29 *form_;
};

QFont boldSans(double points)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void setBack(QWidget *w, rt::ColorNum color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, rt::toQColor(color));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

double widthTwips(const QWidget *w) { return rt::pixelsToTwips(w->width()); }
double heightTwips(const QWidget *w) { return rt::pixelsToTwips(w->height()); }
double leftTwips(const QWidget *w) { return rt::pixelsToTwips(w->x()); }

} // namespace

Form29::Form29()
{
    setObjectName(QStringLiteral("Form29"));
    // A fixed dialog that stays out of the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QString Form29::pictureFile(const QString &stem)
{
    if (!files::ProgramFolder::isBareName(stem))
        return QString();
    return files::ProgramFolder::resolve(stem + QStringLiteral(".bmp"));
}

void Form29::setCaptionPanelRule(CaptionPanelRule rule) { captionPanelRule_ = rule; }

bool Form29::captionPanelWanted() { return captionPanelRule_ && captionPanelRule_(); }

void Form29::setSizeTwips(double width, double height)
{
    setFixedSize(qMax(1, rt::twipsToPixels(width - EdgesWidthTwips)),
                 qMax(1, rt::twipsToPixels(height - EdgesHeightTwips)));
}

void Form29::unloadSoon()
{
    QTimer::singleShot(0, this, [this, load = loads_] {
        if (load == loads_)
            unload();
    });
}

void Form29::createControls()
{
    setWindowTitle(DesignCaption);
    setFont(boldSans(8.25));
    setSizeTwips(4800, 2505);
    moveTwips(3435, 2115);

    surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface);

    Image1 = new QLabel(surface);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rt::twipsRect(0, -10, 915, 630));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->installEventFilter(new MouseRoute(surface, this, MouseRoute::Picture));

    Panel3D1 = new QLabel(surface);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setTextFormat(Qt::PlainText);
    Panel3D1->setAlignment(Qt::AlignCenter);
    // As every 3-D panel, it breaks a caption wider than itself between words: a president's
    // term and birth year in the designed font are wider than the band under his picture.
    Panel3D1->setWordWrap(true);
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setFont(boldSans(13.5));
    Panel3D1->setGeometry(rt::twipsRect(0, 0, 1305, 510));
    Panel3D1->hide();
    Panel3D1->installEventFilter(new MouseRoute(surface, this, MouseRoute::CaptionPanel));

    Panel3D2 = new QLabel(surface);
    Panel3D2->setObjectName(QStringLiteral("Panel3D2"));
    Panel3D2->setTextFormat(Qt::PlainText);
    Panel3D2->setWordWrap(true);
    Panel3D2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Panel3D2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D2->setMargin(rt::twipsToPixels(90));
    Panel3D2->setFont(boldSans(8.25));
    Panel3D2->setText(HintText);
    Panel3D2->setGeometry(rt::twipsRect(2160, 300, 1575, 1950));
    setBack(Panel3D2, rt::SysButtonFace);
    Panel3D2->hide();
    Panel3D2->installEventFilter(new MouseRoute(surface, this, MouseRoute::Quiet));

    Command2 = new QPushButton(QStringLiteral("&Close"), Panel3D2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    Command2->setGeometry(rt::twipsRect(345, 1485, 915, 310));
    connect(Command2, &QPushButton::clicked, this, &Form29::Command2_Click);

    // Above the window's surface, so it is never seen; it holds the focus for the keys.
    Command1 = new QPushButton(QStringLiteral("E&xit"), surface);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    Command1->setGeometry(rt::twipsRect(60, -210, 90, 195));
    connect(Command1, &QPushButton::clicked, this, &Form29::Command1_Click);
    Command1->installEventFilter(new ExitButtonKeys(surface, this));
    setDefaultButton(Command1);
    setCancelButton(Command1);
    Command1->setFocus();
}

void Form29::formLoad()
{
    ++loads_;
    PictureLoadFailed = 0;
    QImage picture;
    const QString file = pictureFile(Z.PictureName);
    if (!file.isEmpty()) {
        QImageReader reader(file);
        reader.setAutoTransform(false);
        picture = reader.read();
    }
    if (picture.isNull()) {
        // The caption, size and place stay as designed; Activate closes the window.
        PictureLoadFailed = PictureNotLoaded;
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->resize(picture.size());
    const double W = widthTwips(Image1);
    const double H = heightTwips(Image1);

    setWindowTitle(Z.PictureCaption);
    setSizeTwips(W + 40, H + 300);

    if (captionPanelWanted() || Z.ShowMode == zelm::WidePopupLayout) {
        if (Z.ShowMode <= zelm::PlainPopupLayout) {
            Panel3D1->resize(Panel3D1->width(), height());
        } else {
            Panel3D1->resize(Panel3D1->width(), rt::twipsToPixels(730));
            if (Z.ShowMode != zelm::WidePopupLayout)
                setSizeTwips(twipsWidth(), twipsHeight() + 760);
            if (Z.ShowMode == zelm::WidePanelPopupLayout || Z.ShowMode == zelm::WidePopupLayout) {
                setSizeTwips(twipsWidth() + 1600, twipsHeight());
                Image1->move(rt::twipsToPixels(leftTwips(Image1) + 800), Image1->y());
            }
            Panel3D1->move(Panel3D1->x(), rt::twipsToPixels(H));
            Panel3D1->setText(Z.PicturePanelText);
            setBack(Panel3D1, PanelColor);
            if (Z.ShowMode != zelm::WidePopupLayout)
                Panel3D1->show();
        }
        Panel3D1->resize(width(), Panel3D1->height());
    }

    const Startfrm &main = Startfrm::instance();
    moveTwips(main.twipsLeft() + Z.MainWindowWidth / 2 - twipsWidth() / 2,
              main.twipsTop() + Z.MainWindowHeight / 2 - twipsHeight() / 2);
    // A value above the lists' is a passing mark (a failed load, a sound on trial): the pop-up
    // clears it.
    if (Z.ActivityMode > zelm::NewTestamentList)
        Z.ActivityMode = 0;
    if (twipsTop() > 0)
        moveTwips(twipsLeft(), twipsTop() - 20);
}

void Form29::formActivate()
{
    SetDefaultPointer();
    if (PictureLoadFailed == PictureNotLoaded)
        unload();
}

void Form29::formUnload(bool &)
{
    if (captionPanelWanted())
        SetHourglassPointer();
    if (PictureLoadFailed == PictureNotLoaded)
        SetDefaultPointer();
    if (Image1)
        Image1->clear();
    if (PictureLoadFailed == PictureNotLoaded) {
        PictureLoadFailed = 0;
    } else if (Panel3D1 && Image1) {
        // The closing cover.
        Panel3D1->setText(QStringLiteral("   "));
        Panel3D1->resize(width(), height());
        setBack(Panel3D1, CoverColor);
        Panel3D1->show();
        Panel3D1->raise();
        Panel3D1->move(Panel3D1->x(), Image1->y());
        setWindowTitle(UnloadingCaption);
    }
    if (Z.ShowMode != zelm::WidePopupLayout)
        Z.ShowMode = zelm::PlainPopupLayout;
}

void Form29::EnlargePicture()
{
    const QSizeF screen = forms::Runtime::screenSizeTwips();
    if (!(twipsWidth() + 360 < screen.width() && twipsHeight() + 360 < screen.height()))
        return;
    SetHourglassPointer();
    double k = 1;
    Image1->move(0, Image1->y());
    Image1->hide();

    // The size grows by a factor that itself grows each pass, so the loop ends after a few
    // hundred passes for any picture; the bound on passes only guards against a picture of no
    // size at all.
    double w = widthTwips(Image1);
    double h = heightTwips(Image1);
    for (int pass = 0; pass < 100000 && w > 0 && h > 0 && screen.height() - 660 > h && screen.width() - 360 > w;
         ++pass) {
        w *= k;
        h *= k;
        k += 0.001;
    }
    // The last pass may carry the picture past the room it was growing into, by as much as the
    // factor has grown; it is taken back to that room, so the window stays on the screen.
    if (w > 0 && h > 0) {
        const double fit = qMin(1.0, qMin((screen.width() - 360) / w, (screen.height() - 660) / h));
        w *= fit;
        h *= fit;
    }
    Image1->setScaledContents(true);
    Image1->resize(qMax(1, rt::twipsToPixels(w)), qMax(1, rt::twipsToPixels(h)));
    Image1->show();

    setSizeTwips(widthTwips(Image1) + 40, heightTwips(Image1) + 300);
    double left = Startfrm::instance().twipsLeft() + Z.MainWindowWidth / 2 - twipsWidth() / 2 - 40;
    if (left < 0 || left + twipsWidth() > screen.width())
        left = screen.width() / 2 - twipsWidth() / 2 - 40;
    const double top = screen.height() / 2 - twipsHeight() / 2 - 50;
    moveTwips(left, top);
    Panel3D1->hide();
    SetDefaultPointer();
}

void Form29::showHint()
{
    const double left = rt::Int(twipsWidth() / 2 - widthTwips(Panel3D2) / 2);
    const double top = rt::Int(twipsHeight() / 2 - heightTwips(Panel3D2) / 2) - 160;
    Panel3D2->move(rt::twipsToPixels(left), rt::twipsToPixels(top));
    Panel3D2->show();
    Panel3D2->raise();
    Command2->setFocus();
    // Enter presses the button that has the focus.
    setDefaultButton(Command2);
}

void Form29::Command1_Click() { unload(); }

void Form29::Command1_KeyDown(int key)
{
    if (key == Qt::Key_F1)
        showHint();
    else if (key == Qt::Key_F2)
        EnlargePicture();
}

void Form29::Command2_Click()
{
    Panel3D2->hide();
    setDefaultButton(Command1);
    Command1->setFocus();
}

void Form29::Image1_MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        EnlargePicture();
    else if (button == Qt::LeftButton)
        unloadSoon();
}

void Form29::Panel3D1_Click() { unloadSoon(); }

void Form29::Form_Click() { unloadSoon(); }

void Form29::formMouseUp(Qt::MouseButton, const QPoint &) { Form_Click(); }
