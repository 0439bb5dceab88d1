#include "app/splash.h"

#include "app/zelmact.h"
#include "platform/files/program_folder.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QThread>
#include <QWindow>

// "Times New Roman", or a face made to its measures where the system lacks it: asked for by its
// name alone, the system gives its default serif face, wider by a third, and the title runs out of
// the window at both ends. The faces stand in the order the system's font matching prefers them.
const QStringList SplashTitleFaces = {QStringLiteral("Times New Roman"), QStringLiteral("Tinos"),
                                      QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman")};

QStringList splashTitleFamilies(const QStringList &systemFamilies)
{
    // A face the system has is asked for by its own name: asked for "Times New Roman" where it
    // is missing, the font matching searched and sorted every face of the system for the one
    // that stands in for it, each start.
    for (const QString &face : SplashTitleFaces)
        for (const QString &family : systemFamilies)
            if (family.compare(face, Qt::CaseInsensitive) == 0
                || (family.size() > face.size() && family.startsWith(face + QStringLiteral(" ["), Qt::CaseInsensitive)))
                return {face};
    return SplashTitleFaces;
}

Splash1::Splash1()
{
    setObjectName(QStringLiteral("Splash1"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
}

void Splash1::createControls()
{
    setDesignSizeTwips(7155, 5490);
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    setCentralWidget(panel);

    Image1 = new QLabel(panel);
    Image1->setGeometry(rt::twipsRect(90, 90, 6990, 5700));
    Image1->setScaledContents(true);
    // The picture lives as long as the splash, which lets it go when it closes.
    QPixmap picture(files::ProgramFolder::resolve(QStringLiteral("Splash1.bmp")));
    // A wallpaper chosen as background shows behind the title instead.
    const QString setting = Z.BackgroundSetting.typeId() == QMetaType::QString ? Z.BackgroundSetting.toString() : QString();
    if (setting.left(2).compare(QLatin1String("WP"), Qt::CaseInsensitive) == 0) {
        const QString wallpaper = files::ProgramFolder::resolve(setting + QStringLiteral(".jpg"));
        QPixmap alt(wallpaper);
        if (!wallpaper.isEmpty() && !alt.isNull())
            picture = alt;
    }
    Image1->setPixmap(picture);

    auto *strip = new QFrame(panel);
    strip->setGeometry(rt::twipsRect(60, 5415, 7050, 75));
    strip->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Label1 = new QLabel(QStringLiteral("Zelm Activities Version 7.2"), panel);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(rt::twipsRect(135, 160, 6900, 720));
    Label1->setAlignment(Qt::AlignCenter);
    QFont font;
    font.setFamilies(splashTitleFamilies(QFontDatabase::families()));
    font.setStyleHint(QFont::Serif);
    // The title's letters are all in the face itself: no search of the system's faces for other
    // scripts to stand behind it (a fontconfig sort the start paid for nothing).
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSize(24);
    font.setBold(true);
    font.setItalic(true);
    Label1->setFont(font);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, rt::toQColor(0xFF0000));
    Label1->setPalette(blue);
}

void Splash1::formLoad()
{
    forms::doEvents();
    const QSizeF screen = forms::Runtime::screenSizeTwips();
    moveTwips(screen.width() / 2 - twipsWidth() / 2, screen.height() / 2 - twipsHeight() / 2);
    forms::doEvents();
}

void Splash1::formGotFocus()
{
    // Let the window appear on the screen before the pause holds the program still.
    for (int i = 0; i < 50 && windowHandle() && !windowHandle()->isExposed(); ++i) {
        forms::doEvents();
        QThread::msleep(10);
    }
    forms::doEvents();
    repaint();
    WaitTwoSeconds();
    WaitTwoSeconds();
    forms::doEvents();
    unload();
}
