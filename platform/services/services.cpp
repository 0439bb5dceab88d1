// Holds the services in force and the production implementations of the small ones.
#include "platform/services/services.h"
#include "platform/services/printer.h"
#include "platform/services/production.h"
#include "platform/basic/basic.h"
#include "platform/forms/qt_doors.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>
#include <QDesktopServices>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <random>

namespace svc {

namespace {
Dialogs *gDialogs = nullptr;
Sound *gSound = nullptr;
Waits *gWaits = nullptr;
Clock *gClock = nullptr;
Random *gRandom = nullptr;
Pointer *gPointer = nullptr;
Help *gHelp = nullptr;
Shell *gShell = nullptr;

template <typename T, typename P> T &orDefault(T *&slot)
{
    if (!slot) {
        static P fallback;
        slot = &fallback;
    }
    return *slot;
}
} // namespace

Dialogs &dialogs() { return orDefault<Dialogs, QtDialogs>(gDialogs); }
Sound &sound() { return orDefault<Sound, SilentSound>(gSound); }
Waits &waits() { return orDefault<Waits, ClockWaits>(gWaits); }
Clock &clock() { return orDefault<Clock, SystemClock>(gClock); }
Random &random() { return orDefault<Random, SeededRandom>(gRandom); }
Pointer &pointer() { return orDefault<Pointer, OverridePointer>(gPointer); }
Help &help() { return orDefault<Help, NoHelp>(gHelp); }
Shell &shell() { return orDefault<Shell, DesktopShell>(gShell); }

void setDialogs(Dialogs *s) { gDialogs = s; }
void setSound(Sound *s) { gSound = s; }
void setWaits(Waits *s) { gWaits = s; }
void setClock(Clock *s) { gClock = s; }
void setRandom(Random *s) { gRandom = s; }
void setPointer(Pointer *s) { gPointer = s; }
void setHelp(Help *s) { gHelp = s; }
void setShell(Shell *s) { gShell = s; }

// ---- message and input boxes --------------------------------------------------------------

namespace {
struct BoxButton { QMessageBox::StandardButton button; int answer; };

QList<BoxButton> boxButtons(int style)
{
    switch (style & 0x7) {
    case OkCancel: return {{QMessageBox::Ok, AnswerOk}, {QMessageBox::Cancel, AnswerCancel}};
    case AbortRetryIgnore:
        return {{QMessageBox::Abort, AnswerAbort}, {QMessageBox::Retry, AnswerRetry}, {QMessageBox::Ignore, AnswerIgnore}};
    case YesNoCancel: return {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}, {QMessageBox::Cancel, AnswerCancel}};
    case YesNo: return {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}};
    case RetryCancel: return {{QMessageBox::Retry, AnswerRetry}, {QMessageBox::Cancel, AnswerCancel}};
    default: return {{QMessageBox::Ok, AnswerOk}};
    }
}
} // namespace

int defaultButtonIndex(int style)
{
    const int index = (style & DefaultButton3) ? 2 : (style & DefaultButton2) ? 1 : 0;
    return index < boxButtons(style).size() ? index : 0;
}

int defaultAnswer(int style) { return boxButtons(style).at(defaultButtonIndex(style)).answer; }

int QtDialogs::msgBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (style & 0x70) {
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    case Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<BoxButton> buttons = boxButtons(style);
    QMessageBox::StandardButtons set;
    for (const BoxButton &b : buttons)
        set |= b.button;
    box.setStandardButtons(set);
    // The default button is the one Enter presses and the one that holds the focus when the box
    // opens, so that Enter answers it wherever the box is.
    if (auto *initial = qobject_cast<QPushButton *>(box.button(buttons.at(defaultButtonIndex(style)).button))) {
        box.setDefaultButton(initial);
        initial->setFocus(Qt::OtherFocusReason);
    }
    const int result = box.exec();
    for (const BoxButton &b : buttons)
        if (b.button == result)
            return b.answer;
    // Closing the box by Esc or its close box answers Cancel where there is one, else the first.
    for (const BoxButton &b : buttons)
        if (b.answer == AnswerCancel)
            return AnswerCancel;
    return buttons.first().answer;
}

namespace {
// The prompt's own line breaks, whichever of CR, LF or CR LF they are written with.
QString withLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The room a box has on the screen of the window it belongs to.
QRect screenRoom(const QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// An input box: the prompt keeps its line breaks and wraps where a line is too long for the
// box, which is never wider than the screen. `at` places its outer top-left corner, kept on the
// screen; without it the box is centred over the window it belongs to.
bool runInputBox(const QString &prompt, const QString &title, const QString &defaultText, const QPoint *at,
                 QString *answer)
{
    QWidget *owner = QApplication::activeWindow();
    QInputDialog dialog(owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(withLineBreaks(prompt));
    dialog.setTextValue(defaultText);
    if (QLabel *label = forms::inputBoxPrompt(&dialog)) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    const QRect room = screenRoom(owner);
    // The title bar and the border the window manager adds take a little more.
    constexpr int FrameAllowance = 32;
    dialog.setMaximumWidth(qMax(200, room.width() - FrameAllowance));
    dialog.adjustSize();
    if (at) {
        const QSize outer = dialog.size() + QSize(FrameAllowance, FrameAllowance);
        dialog.move(qBound(room.left(), at->x(), qMax(room.left(), room.right() + 1 - outer.width())),
                    qBound(room.top(), at->y(), qMax(room.top(), room.bottom() + 1 - outer.height())));
    }
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && answer)
        *answer = dialog.textValue();
    return ok;
}
} // namespace

bool QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &defaultText, QString *answer)
{
    return runInputBox(prompt, title, defaultText, nullptr, answer);
}

bool QtDialogs::inputBoxAt(const QString &prompt, const QString &title, const QString &defaultText, const QPointF &twips,
                           QString *answer)
{
    const QPoint at(rt::twipsToPixels(twips.x()), rt::twipsToPixels(twips.y()));
    return runInputBox(prompt, title, defaultText, &at, answer);
}

bool QtDialogs::chooseColor(const QColor &initial, QColor *chosen)
{
    const QColor c = QColorDialog::getColor(initial, QApplication::activeWindow());
    if (!c.isValid())
        return false;
    if (chosen)
        *chosen = c;
    return true;
}

bool QtDialogs::chooseFont(const QFont &initial, QFont *chosen)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, QApplication::activeWindow());
    if (ok && chosen)
        *chosen = f;
    return ok;
}

namespace {
// The face, style, size and effects chooser inside the font dialog. Its own OK and Cancel (Enter
// in its lists, Esc anywhere in it) are the dialog's: it never closes alone, leaving the dialog
// with nothing but its buttons.
class FontChooser : public QFontDialog {
public:
    FontChooser(const QFont &start, QDialog *dialog) : QFontDialog(start, dialog), dialog_(dialog) {}

protected:
    void done(int result) override { dialog_->done(result); }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Enter goes on to the dialog, which presses its default button, OK (this chooser's own
        // default button is hidden).
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QFontDialog::keyPressEvent(event);
    }

private:
    QDialog *dialog_;
};

// The font the font dialog starts from. The dialog lists only the faces the system has and finds
// a style by its name: a face the system lacks (a design's screen face) is offered as the face
// that stands in for it, in that face's own style of the same weight and slant.
QFont dialogStartFont(const QFont &initial)
{
    const QFontInfo shown(initial);
    QFont start(initial);
    start.setFamily(shown.family());
    start.setStyleName(shown.styleName());
    return start;
}
} // namespace

bool QtDialogs::chooseFontAndColor(const QFont &initial, const QColor &initialColor, QFont *chosen,
                                   QColor *chosenColor)
{
    // The font dialog with a colour swatch beside its buttons.
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Font"));
    const QFont start = dialogStartFont(initial);
    auto *fonts = new FontChooser(start, &dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    QColor color = initialColor.isValid() ? initialColor : QColor(Qt::black);
    auto *swatch = new QPushButton(QStringLiteral("&Color..."), &dialog);
    const auto paintSwatch = [swatch, &color] {
        QPixmap chip(16, 16);
        chip.fill(color);
        swatch->setIcon(QIcon(chip));
    };
    paintSwatch();
    QObject::connect(swatch, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(color, &dialog);
        if (c.isValid()) {
            color = c;
            paintSwatch();
        }
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Enter is OK from anywhere but a button: from the choosers too, whose own OK is hidden.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *row = new QHBoxLayout;
    row->addWidget(swatch);
    row->addStretch();
    row->addWidget(buttons);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(row);
    // Made at its size: a window the window manager first sees at another size can be told that
    // size again once it shows, and its buttons are squeezed to nothing for a moment.
    dialog.resize(dialog.sizeHint());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (chosen) {
        QFont font = fonts->currentFont();
        // What the user left as it was stays as it was: the face's own name and a size between
        // the whole sizes the dialog lists.
        if (font.family() == start.family())
            font.setFamily(initial.family());
        if (font.pointSize() == start.pointSize() && initial.pointSizeF() > 0)
            font.setPointSizeF(initial.pointSizeF());
        *chosen = font;
    }
    if (chosenColor)
        *chosenColor = color;
    return true;
}

bool QtDialogs::pageSetup(QPageLayout *layout) { return showPageSetup(layout); }

// ---- waits, clock, random numbers ---------------------------------------------------------

namespace {
// What a handler has shown before a designed pause is on the screen during the pause: pending
// layouts and repaints are done now. No input, timer or other handler runs.
void paintBeforePause()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
} // namespace

void ClockWaits::waitSeconds(int seconds)
{
    paintBeforePause();
    // Ends at the first reading whose second lies `seconds` or more past the start, counting
    // round the minute; sleeps to the next second boundary between readings instead of spinning.
    // A clock set backwards or forwards ends the wait at once rather than waiting a minute.
    const QTime start = clock().now().time();
    const int startSecond = start.second();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 1);
    for (;;) {
        const QTime now = clock().now().time();
        const int moved = (now.second() - startSecond + 60) % 60;
        if (moved >= seconds)
            return;
        if (std::chrono::steady_clock::now() >= deadline)
            return;
        const int toNextSecond = 1000 - now.msec();
        QThread::msleep(static_cast<unsigned long>(qBound(1, toNextSecond, 1000)));
    }
}

void ClockWaits::pauseMilliseconds(int ms)
{
    paintBeforePause();
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(qMin(ms, 10000)));
}

QDateTime SystemClock::now() { return QDateTime::currentDateTime(); }

SeededRandom::SeededRandom() : engine_(0x5EED1234u) {}

void SeededRandom::reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

float SeededRandom::next()
{
    // 24 random bits make every value exact in single precision and keep r below 1.
    return static_cast<float>(engine_() >> 8) / 16777216.0f;
}

// ---- mouse pointer, help, shell -----------------------------------------------------------

void OverridePointer::setShape(int s)
{
    if (s == shape_)
        return;
    if (shape_ != PointerDefault && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    shape_ = PointerDefault;
    if (s == PointerHourglass)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (s == PointerNoDrop)
        QGuiApplication::setOverrideCursor(Qt::ForbiddenCursor);
    else
        return;
    shape_ = s;
}

void DesktopShell::openUrl(const QString &url)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return;
    // Where the desktop has no web browser to hand the address to, the user hears of it here and
    // is given the address to open some other way.
    QString title = QGuiApplication::applicationDisplayName();
    if (title.isEmpty())
        title = QStringLiteral("Web Site");
    dialogs().msgBox(QStringLiteral("The web site could not be opened: no web browser was found on this computer.\n\n"
                                    "To visit it, open this address in a web browser:\n%1")
                         .arg(url),
                     Exclamation | OkOnly, title);
}

bool DesktopShell::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    return clipboard->text() == text;
}

bool DesktopShell::setClipboardImage(const QImage &image)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || image.isNull())
        return false;
    clipboard->setImage(image);
    return !clipboard->image().isNull();
}

} // namespace svc
