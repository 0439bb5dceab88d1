/*
 * Runs a year-guessing quiz over a timeline. loadContent reads the timeline file, builds a
 * shuffled question order and clears the counts. startNext moves to the next event and loads its
 * picture, and the year buttons, the scroll bar and typed digits set CurrentYear. check grades the
 * year shown against the record and updates the count panels, percent bars and gauge. The Check
 * button's caption doubles as state: once it no longer reads "&Check", graded() is true and year
 * changes are refused until Next.
 */
#include "activities/history/church_history_window.h"
#include "platform/controls/pictures.h"
#include "platform/controls/scroll_bar.h"

#include "activities/history/history_pictures.h"
#include "activities/history/question_order.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>

#include <array>

using namespace history;
using controls::CommandButton;
using controls::Panel3D;
using controls::PercentBar;

namespace {

// graded() and FocusCheckButton compare against this text, so changing it changes the state test
// as well.
const QString CheckCaption = QStringLiteral("&Check");
// scrollChanged compares Command1's caption with this text to tell that no question has started
// yet.
const QString StartCaption = QStringLiteral("&Start");
const QString NextCaption = QStringLiteral("&Next");
// The year shown, and the scroll value, before the first question.
constexpr int DesignYear = 1840;
// The picture frame in twips.
constexpr int FrameWidth = 2520;
// The frame size places the picture panels and is also the box that pictures are fitted into.
constexpr int FrameHeight = 2558;

// Places in twips.
CommandButton *button(const QString &name, const QString &caption, QWidget *parent, double l, double t, double w,
                      double h)
{
    auto *b = new CommandButton(name, caption, parent);
    controls::placeTwips(b, l, t, w, h);
    return b;
}

} // namespace

Form8a::Form8a() : frame::ActivityWindow(windowRow())
{
    // Start and Next both run startNext; only which of them is visible changes.
    setCommand(QStringLiteral("mOS"), [this] { startNext(); });
    setCommand(QStringLiteral("mON"), [this] { startNext(); });
    setCommand(QStringLiteral("mOChk"), [this] { check(); });
    setCommand(QStringLiteral("mOP"), [this] { Command5_Click(); });
    setCommand(QStringLiteral("mODO"), [this] { displayMenu(0); });
    setCommand(QStringLiteral("mODOn"), [this] { displayMenu(1); });
}

// ---- controls -----------------------------------------------------------------------------

void Form8a::createContent(QFrame *main)
{
    Panel3D14 = main;
    // The main panel's design size, in twips.
    controls::setDesignTwips(main, QSizeF(9960, 7333));

    Panel3D2 = controls::placedPanel("Panel3D2", main, 120, 120, 6960, 1290, 12);
    Panel3D2->setCaption(quizmsg::EventDesign);

    // The year display, the year buttons and the Check button.
    Panel3D1[0] = controls::placedPanel("Panel3D1(0)", main, 120, 1530, 1590, 700, 20);
    Panel3D1[0]->setObjectName(controls::indexedName("Panel3D1", 0));
    Panel3D1[0]->setBevel(controls::Bevel::Inset);
    Panel3D1[0]->setCaption(QString::number(DesignYear));

    Panel3D3 = controls::placedPanel("Panel3D3", main, 1830, 1530, 5250, 1180, 12);
    const char *yearCaptions[4] = {" Decrease &1 Year ", "&Increase 1 Year", "Decrease &5 Years", "Increase 5 &Years"};
    for (int i = 0; i < 4; ++i) {
        // An odd index takes the right column and an index below 2 takes the top row: 0 and 1 step
        // one year, 2 and 3 five years. stepYear receives the same index.
        Command3[i] = button(controls::indexedName("Command3", i), QString::fromLatin1(yearCaptions[i]), Panel3D3, i % 2 ? 2685 : 120,
                             i < 2 ? 110 : 610, 2445, 460);
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { yearButton(i); });
    }
    // The dividers between the rows and the columns of year buttons, shown in the activity.
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(Panel3D3);
        line->setObjectName(controls::indexedName("Line1", i));
        line->setFrameStyle((i == 0 ? QFrame::HLine : QFrame::VLine) | QFrame::Plain);
        if (i == 0)
            controls::placeTwips(line, 120, 575, 5010, 30);
        else
            controls::placeTwips(line, 2610, 110, 30, 960);
        // Hidden here; loadContent shows them outside review.
        line->hide();
        Line1[i] = line;
    }

    Panel3D4 = controls::placedPanel("Panel3D4", main, 120, 2330, 1590, 700, 9);
    Command3D6 = button(QStringLiteral("Command3D6"), CheckCaption, Panel3D4, 90, 90, 1410, 520);
    // Enabled by startNext once a question is up.
    Command3D6->setEnabled(false);
    connect(Command3D6, &QPushButton::clicked, this, [this] { check(); });

    Panel3D5 = controls::placedPanel("Panel3D5", main, 120, 3130, 6960, 430, 9);
    HScroll1 = new controls::ScrollBar(QStringLiteral("HScroll1"), Qt::Horizontal, Panel3D5);
    controls::placeTwips(HScroll1, 90, 90, 6780, 250);
    HScroll1->setRange(FirstYear, LastYear);
    HScroll1->setValue(DesignYear);
    // valueChanged also fires for setValue calls made by code; scrollChanged drops those through
    // settingScroll_.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { scrollChanged(v); });

    Panel3D1[1] = controls::placedPanel("Panel3D1(1)", main, 120, 3660, 6960, 2010, 14);
    Panel3D1[1]->setObjectName(controls::indexedName("Panel3D1", 1));
    Panel3D1[1]->setBevel(controls::Bevel::Inset);
    Panel3D1[1]->setContentsMargins(6, 2, 6, 2);
    Panel3D1[1]->setCaption(quizmsg::InformationDesign);

    // The picture frame.
    Panel3D20 = controls::placedPanel("Panel3D20", main, 7200, 120, FrameWidth, FrameHeight, 9);
    // A clickable panel that holds the picture, hidden until one loads.
    Image1 = new Panel3D(QStringLiteral("Image1"), Panel3D20);
    Image1->setBevel(controls::Bevel::None);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setLineWidth(1);
    Image1->setScaledContents(true);
    Image1->hide();
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &Panel3D::clicked, this, [this] { ShowPictureViewer(); });
    // Panel3D21 holds the "no picture" notice and Panel3D22 the loading notice, both inside the
    // frame's border.
    Panel3D21 = controls::placedPanel("Panel3D21", Panel3D20, 75, 75, FrameWidth - 150, FrameHeight - 150, 13.5);
    Panel3D22 = controls::placedPanel("Panel3D22", Panel3D20, 60, 60, FrameWidth - 120, FrameHeight - 120, 13.5);
    Panel3D22->setCaption(quizmsg::PictureArea);

    // Start/Next, Exit and the Displays frame.
    Panel3D18 = controls::placedPanel("Panel3D18", main, 7200, 2790, FrameWidth, 2880, 9);
    Command1 = button(QStringLiteral("Command1"), StartCaption, Panel3D18, 120, 120, 1080, 560);
    connect(Command1, &QPushButton::clicked, this, [this] { startNext(); });
    Command2 = button(QStringLiteral("Command2"), QStringLiteral("E&xit"), Panel3D18, 1320, 120, 1080, 560);
    connect(Command2, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    // Enter runs Start/Next and Escape runs Exit.
    setDefaultButton(Command1);
    setCancelButton(Command2);
    Frame1 = new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral("&Displays"), Panel3D18);
    controls::placeTwips(Frame1, 120, 800, 2280, 1950);
    controls::setDesignTwips(Frame1, QSizeF(2280, 1950));
    Option3D1[0] = new controls::OptionButton(controls::indexedName("Option3D1", 0), QStringLiteral("Off"), Frame1);
    Option3D1[1] = new controls::OptionButton(controls::indexedName("Option3D1", 1), QStringLiteral("On"), Frame1);
    controls::placeTwips(Option3D1[0], 200, 330, 900, 330);
    controls::placeTwips(Option3D1[1], 1200, 330, 900, 330);
    // Displays start On, matching the SetPictureDisplay(1) call in loadContent.
    Option3D1[1]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(Option3D1[i], &QRadioButton::clicked, this, [this, i] { Option3D1_Click(i); });
    Command5 = button(QStringLiteral("Command5"), QStringLiteral("&Picture"), Frame1, 200, 900, 1880, 620);
    // Enabled by setPictureCommands only after a picture file loads.
    Command5->setEnabled(false);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // The count panels.
    Panel3D7 = controls::placedPanel("Panel3D7", main, 120, 5790, 3300, 1420, 9);
    const char *countNames[4] = {"Panel3D10", "Panel3D11", "Panel3D12", "Panel3D13"};
    std::array<Panel3D *, 4> counts{};
    for (int i = 0; i < 4; ++i) {
        // Panel i shows Verdict(i); ShowCountPanel indexes the same order.
        counts[i] = controls::placedPanel(countNames[i], Panel3D7, 90, 70 + i * 320, 3120, 300, 9);
        counts[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        counts[i]->setBevel(controls::Bevel::Inset, 1);
        counts[i]->setCaption(countPanelDesignText(Verdict(i)));
    }
    Panel3D10 = counts[0];
    Panel3D11 = counts[1];
    Panel3D12 = counts[2];
    Panel3D13 = counts[3];

    // The percentage display.
    Panel3D16 = controls::placedPanel("Panel3D16", main, 3540, 5790, 2760, 1420, 9);
    // One colour per bar, in verdict order: correct, one year off, two years off, wrong.
    const rt::ColorNum fills[4] = {rt::QBColor(1), rt::QBColor(14), rt::QBColor(5), rt::QBColor(4)};
    const char *labels[4] = {"Correct ", "1Yr", "2Yr", "No"};
    const char *labelNames[4] = {"Label1", "Label3", "Label4", "Label2"};
    for (int i = 0; i < 4; ++i) {
        auto *bar = new PercentBar(controls::indexedName("Panel3D17", i), Panel3D16, true);
        // The bars stand 660 twips apart and are 540 wide; each label spans the full 660 below its
        // bar.
        controls::placeTwips(bar, 120 + i * 660, 90, 540, 990);
        bar->setFillsUpward(true);
        bar->setFillColor(fills[i]);
        bar->setFontSpec(QString(), 7.5, true);
        Panel3D17[i] = bar;
        auto *label = new QLabel(QString::fromLatin1(labels[i]), Panel3D16);
        label->setObjectName(QString::fromLatin1(labelNames[i]));
        label->setAlignment(Qt::AlignCenter);
        controls::placeTwips(label, 60 + i * 660, 1110, 660, 250);
        // Each label takes its bar's fill colour.
        controls::setForeColor(label, fills[i]);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(8);
        label->setFont(f);
        barLabels[i] = label;
    }

    // The performance gauge and the rating.
    Panel3D6 = controls::placedPanel("Panel3D6", main, 6420, 5790, 3300, 1420, 9);
    Gauge1 = new controls::Gauge(QStringLiteral("Gauge1"), Panel3D6);
    controls::placeTwips(Gauge1, 90, 90, 1560, 1240);
    controls::setDesignTwips(Gauge1, QSizeF(1560, 1240));
    // Wide enough for "100%" in this desktop's font; it is centred on the gauge when shown.
    Panel3D8 = controls::placedPanel("Panel3D8", Gauge1, 450, 700, 660, 300, 9);
    Panel3D8->setBevel(controls::Bevel::None);
    Panel3D19 = controls::placedPanel("Panel3D19", Panel3D6, 1710, 300, 1500, 820, 9);
    Panel3D19->setBevel(controls::Bevel::Inset);

    // F2 on these opens the picture; digits on Start/Next and Check set the year.
    for (QWidget *w : std::to_array<QWidget *>({Command1, Command2, Command3[0], Command3[1], Command3[2],
                                                Command3[3], Command3D6, Command5, Option3D1[0], Option3D1[1]})) {
        // eventFilter reads this property to decide whether F2 opens the picture.
        w->setProperty("zelmShowsPicture", true);
        w->installEventFilter(this);
    }
}

// The panel colour goes on the main panel only.
QList<QWidget *> Form8a::colorPanels(int) const { return {Panel3D14.data()}; }

QAbstractButton *Form8a::startButton() const { return Command1; }

// ---- load, activation, unload --------------------------------------------------------------

void Form8a::readAhead() { readTimelineFile(); }

void Form8a::loadContent()
{
    Z.PicturesOff = zelm::PicturesOn;
    // Clears the quiz state left from any earlier visit before the controls are set up.
    resetState();
    svc::random().reseed();
    Panel3D21->setCaption(quizmsg::NoPicture);
    // Review moves and hides controls before the timeline is read.
    if (Z.ReviewMode == zelm::Reviewing)
        ApplyReviewLayout();
    SetPictureDisplay(1);
    // The year buttons stay disabled until startNext.
    for (auto &b : Command3)
        b->setEnabled(false);

    const TimelineContents contents = readTimelineFile();
    if (!contents.ok) {
        ShowLoadingError();
        // LoadFailed makes activateContent return early.
        Z.ActivityMode = zelm::LoadFailed;
        return;
    }
    timeline = contents.records;

    if (Z.ReviewMode == zelm::Reviewing) {
        applyReviewControls();
    } else {
        for (auto &line : Line1)
            line->show();
        // The guard keeps scrollChanged from acting on this code-made change.
        settingScroll_ = true;
        HScroll1->setValue(DesignYear);
        settingScroll_ = false;
        HScroll1->setSingleStep(1);
        // A page step of 1 makes a click in the trough move one year, the same as an arrow.
        HScroll1->setPageStep(1);
        CurrentYear = DesignYear;
    }
    svc::random().reseed();
    // The order is built after the timeline is read, since its size is the timeline's record
    // count.
    buildOrder();
    QuestionPosition = 0;
    Answers = {};
    scores = {};
    PreviousScore = 0;

    // Every inner panel takes the frame's colour.
    const rt::ColorNum face = controls::backColor(Frame1);
    for (QWidget *w : std::to_array<QWidget *>({Panel3D2, Panel3D1[0], Panel3D1[1], Panel3D3, Panel3D4, Panel3D5,
                                                Panel3D6, Panel3D7, Panel3D10, Panel3D11, Panel3D12, Panel3D13,
                                                Panel3D16, Panel3D18, Panel3D19, Panel3D20, Panel3D21, Panel3D22,
                                                Panel3D17[0], Panel3D17[1], Panel3D17[2], Panel3D17[3]}))
        controls::setBackColor(w, face);
}

void Form8a::activateContent()
{
    // After a failed load, nothing is laid out.
    if (Z.ActivityMode == zelm::LoadFailed)
        return;
    // The score label sits in the middle of the gauge, a little below its centre.
    if (Gauge1 && Panel3D8) {
        const QRectF g = controls::placedTwips(Gauge1);
        const QRectF l = controls::placedTwips(Panel3D8);
        // Gauge 1560 by 1240 and label 660 by 300 give x = 780 - 330 + 30 = 480 and y = 620 + 75 =
        // 695.
        controls::placeTwips(Panel3D8, g.width() / 2 - l.width() / 2 + 30, g.height() / 2 + 75, l.width(), l.height());
    }
    // The information text is 14 points in full screen and 10 otherwise.
    Panel3D1[1]->setFontSpec(QString(), Z.DisplayMode == zelm::FullScreen ? 14 : 10, true);
}

void Form8a::unloadContent()
{
    Z.PictureName.clear();
    resetState();
    // Review mode ends with the visit, so the next opening is a normal quiz unless review is set
    // again.
    Z.ReviewMode = zelm::NoReview;
    Z.PicturesOff = zelm::NoPictureWindow;
}

void Form8a::beforeExitUnload()
{
    if (Image1) {
        // The picture is dropped and Image1 shrunk to 15 by 15 twips before the exit unload.
        Image1->clear();
        controls::placeTwips(Image1, 0, 0, 15, 15);
    }
}

void Form8a::afterElasticResize()
{
    // The elastic resize lays every control out at its designed place: the ones this window
    // moves itself (the review's year display and "Review" panel, the fitted picture, the score
    // label) go back to where the window put them.
    for (QWidget *w : std::to_array<QWidget *>({Panel3D1[0], Panel3D3, Image1, Panel3D8}))
        if (w && controls::placedTwips(w).isValid())
            controls::placeTwips(w, controls::placedTwips(w));
}

void Form8a::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    resetState();
}

void Form8a::resetState()
{
    ColorChanged = 0;
    Z.ScratchText1.clear();
    Z.PictureName.clear();
    // Assigning a fresh ChurchHistoryState to this object's base part puts every field of that
    // base back to its default; the window's own members stay as they are.
    static_cast<history::ChurchHistoryState &>(*this) = history::ChurchHistoryState();
}

void Form8a::buildOrder()
{
    // The order covers every timeline record and draws its shuffling from the program's random
    // service.
    QuestionOrder = buildQuestionOrder(int(timeline.size()), [] { return svc::random().next(); });
}

// May be null; callers check it before use.
const TimelineRecord *Form8a::currentEvent() const { return itemInOrder(timeline, QuestionOrder, QuestionPosition); }

int Form8a::currentRecord() const
{
    const TimelineRecord *event = currentEvent();
    // 0 when no question is current.
    return event ? event->recordNumber : 0;
}

// Graded means the Check button shows a verdict instead of "&Check".
bool Form8a::graded() const { return Command3D6 && Command3D6->text() != CheckCaption; }

// ---- the quiz ------------------------------------------------------------------------------

void Form8a::setCheckCommands(bool on)
{
    menus.setEnabled(QStringLiteral("mOChk"), on);
    // Toolbar button 3 is enabled only outside review.
    Toolbar2->setButtonEnabled(3, on && Z.ReviewMode != zelm::Reviewing);
}

void Form8a::startNext()
{
    // With no timeline records, Start does nothing.
    if (timeline.isEmpty())
        return;
    // Typed digits start a fresh year.
    DigitEntryState = 0;
    controls::setForeColor(Command3D6, rt::QBColor(0));
    Command3D6->setText(CheckCaption);
    SetFeedbackColor(0, 0);
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), true);
    // Outside review, Next stays disabled until the answer is checked.
    if (Z.ReviewMode == zelm::NoReview) {
        Command1->setEnabled(false);
        menus.setEnabled(QStringLiteral("mON"), false);
        setCheckCommands(true);
        for (auto &b : Command3)
            b->setEnabled(true);
        Command3D6->setEnabled(true);
        if (QuestionPosition == 0)
            Command1->setText(NextCaption);
        for (int v = 0; v < 4; ++v)
            ShowCountPanel(Verdict(v), 0);
        Panel3D1[1]->setCaption(QString());
    }
    // Every question has been shown: the notice is given, and the order is reshuffled and starts
    // over.
    if (QuestionPosition >= timeline.size()) {
        QuestionOrder.clear();
        Panel3D2->setCaption(QString());
        Panel3D1[1]->setCaption(QString());
        ShowAllShownNotice(QStringLiteral("Questions"));
        // The window may have closed while the notice was up.
        if (!isLoaded())
            return;
        svc::random().reseed();
        buildOrder();
        QuestionPosition = 0;
    }
    // QuestionPosition counts from 1 for the first question shown; 0 means none shown yet.
    ++QuestionPosition;
    // Cleared first, so the last event's text is not shown while the picture loads.
    Panel3D2->setCaption(QString());
    LoadEventPicture();
    const TimelineRecord *record = currentEvent();
    if (!record)
        return;
    Panel3D2->setCaption(record->event);
    if (Z.ReviewMode == zelm::NoReview) {
        Command3D6->setFocus();
        return;
    }
    // In review, the year and the answer are shown at once.
    Command1->setText(NextCaption);
    Panel3D1[0]->setCaption(QString::number(record->year));
    Panel3D1[1]->setCaption(record->answer);
    FocusStartButton();
}

void Form8a::showYear()
{
    Panel3D1[0]->setCaption(QString::number(CurrentYear));
    settingScroll_ = true;
    HScroll1->setValue(CurrentYear);
    settingScroll_ = false;
}

void Form8a::yearButton(int index)
{
    // stepYear takes the button index; the result is kept as a 16-bit value.
    CurrentYear = qint16(stepYear(CurrentYear, index));
    showYear();
    Command3D6->setFocus();
}

void Form8a::scrollChanged(int value)
{
    if (settingScroll_ || !HScroll1)
        return;
    // Set first, so that the setValue calls below do not come back into this handler.
    settingScroll_ = true;
    // Before the start, the bar snaps back to DesignYear; once graded, back to the guessed year;
    // otherwise the year follows the bar.
    if (Command1->text() == StartCaption) {
        HScroll1->setValue(DesignYear);
    } else if (graded()) {
        HScroll1->setValue(CurrentYear);
    } else {
        CurrentYear = qint16(value);
        Panel3D1[0]->setCaption(QString::number(CurrentYear));
        if (Command3D6->isEnabled())
            Command3D6->setFocus();
    }
    settingScroll_ = false;
}

void Form8a::typedKey(QWidget *control, int key, Qt::KeyboardModifiers mods)
{
    // Keypad digits are left out here, though eventFilter still consumes them on these two
    // buttons.
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9 && !(mods & Qt::KeypadModifier);
    if (!digit)
        return;
    if (control == Command1) {
        // On Start/Next, digits only bring a warning, and only once the answer is graded;
        // otherwise they are ignored.
        if (graded())
            WarnClickNext();
        return;
    }
    if (control != Command3D6)
        return;
    if (graded()) {
        WarnClickNext();
        return;
    }
    // DigitEntryState passes as 1 only when it is exactly 1; any other value restarts the digit
    // entry.
    const DigitEntry e = typeDigit(CurrentYear, DigitEntryState == 1 ? 1 : 0, key - Qt::Key_0);
    CurrentYear = qint16(e.year);
    DigitEntryState = qint16(e.state);
    showYear();
}

bool Form8a::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isLoaded()) {
        auto *key = static_cast<QKeyEvent *>(event);
        QWidget *control = qobject_cast<QWidget *>(watched);
        const bool f2Control = control && control->property("zelmShowsPicture").toBool();
        // F2 on any marked control opens the viewer and is consumed.
        if (key->key() == Qt::Key_F2 && f2Control) {
            ShowPictureViewer();
            return true;
        }
        // Digits on these two buttons always go to typedKey and never reach the buttons
        // themselves.
        if ((control == Command1 || control == Command3D6) && key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
            typedKey(control, key->key(), key->modifiers());
            return true;
        }
    }
    return frame::ActivityWindow::eventFilter(watched, event);
}

void Form8a::WarnClickNext()
{
    svc::dialogs().msgBox(quizmsg::ClickNext, svc::Exclamation | svc::OkOnly, quizmsg::DirectionsTitle);
    // The message box is modal, so the window may be gone after it.
    if (isLoaded() && Command1)
        Command1->setFocus();
}

void Form8a::FocusStartButton()
{
    if (Command1 && Command1->isEnabled() && !Command1->isHidden())
        Command1->setFocus();
}

void Form8a::FocusCheckButton()
{
    // The Check button takes focus only while the question is ungraded.
    if (Command3D6 && Command3D6->text() == CheckCaption && Command3D6->isEnabled())
        Command3D6->setFocus();
}

void Form8a::check()
{
    const TimelineRecord *current = currentEvent();
    // Review mode has no grading, and nothing is done without a current event.
    if (Z.ReviewMode == zelm::Reviewing || !current)
        return;
    if (graded()) {
        WarnClickNext();
        return;
    }
    const TimelineRecord &record = *current;
    // The guess is read back from the year display's caption.
    const int guess = int(rt::Val(Panel3D1[0]->caption()));
    const Verdict verdict = grade(guess, record.year);
    const int color = verdictColor(verdict);
    // The no-drop pointer marks a wrong answer until SetDefaultPointer at the end.
    if (verdict == Verdict::Wrong)
        SetNoDropPointer();
    Answers.add(verdict);
    ShowCountPanel(verdict, color);
    SetFeedbackColor(color, 0);
    SetFeedbackColor(color, 1);
    controls::setForeColor(Command3D6, rt::QBColor(color));
    Command3D6->setText(verdictCaption(verdict));
    Panel3D1[1]->setCaption(verdictInformation(verdict, record.year, record.answer));
    for (auto &b : Command3)
        b->setEnabled(false);
    UpdatePercentBars();
    Command1->setEnabled(true);
    menus.setEnabled(QStringLiteral("mON"), true);
    setCheckCommands(false);
    AnimateScoreGauge();
    FocusStartButton();
    if (verdict == Verdict::Wrong)
        PlayIncorrectSound();
    else
        PlayCorrectSound();
    // A wrong answer with no sound, or only a beep, waits one second so the no-drop pointer stays
    // visible.
    if ((Z.IncorrectSound == zelm::SoundNone || Z.IncorrectSound == zelm::SoundBeep)
        && svc::pointer().shape() == svc::PointerNoDrop)
        WaitOneSecond();
    SetDefaultPointer();
}

// ---- score display -------------------------------------------------------------------------

void Form8a::SetFeedbackColor(int color, int panel)
{
    // Panel 0 is the year display and panel 1 the information panel.
    if (panel < 0 || panel > 1 || !Panel3D1[panel])
        return;
    Panel3D1[panel]->setForeColor(rt::QBColor(color));
    // Colour 0 gives the Check button's panel back its frame colour.
    controls::setBackColor(Panel3D4, color == 0 ? controls::backColor(Frame1) : rt::QBColor(color));
}

void Form8a::ShowCountPanel(Verdict verdict, int color)
{
    const std::array<Panel3D *, 4> panels{Panel3D10, Panel3D11, Panel3D12, Panel3D13};
    // The Verdict value indexes the panels in the order createContent made them.
    Panel3D *p = panels[int(verdict)];
    if (!p)
        return;
    p->setForeColor(rt::QBColor(color));
    p->setCaption(countPanelText(verdict, Answers.count(verdict)));
}

void Form8a::UpdatePercentBars()
{
    // The percents and text colours are derived from the verdict counts.
    scores = scoreDisplay(Answers.counts());
    for (int i = 0; i < 4; ++i) {
        Panel3D17[i]->setFillTextColor(rt::QBColor(scores.textColors[i]));
        Panel3D17[i]->setFillPercent(scores.percents[i]);
    }
}

void Form8a::AnimateScoreGauge()
{
    // The gauge steps from the previous score to the new one, each step kept within 0 to 100.
    for (int v : gaugeSteps(PreviousScore, scores.score))
        Gauge1->setValue(qBound(0, v, 100));
    Panel3D8->setCaption(scoreLabel(scores.score));
    // Kept as the starting point of the next animation.
    PreviousScore = qint16(scores.score);
    Panel3D19->setCaption(ratingWord(scores.score));
}

// ---- review --------------------------------------------------------------------------------

void Form8a::ApplyReviewLayout()
{
    Panel3D6->hide();
    Panel3D16->hide();
    Frame1->setTitle(QStringLiteral("&Display"));
    const QRectF year = controls::placedTwips(Panel3D1[0]);
    // In review, the year display moves down 550 twips and the year button panel moves down 520.
    controls::placeTwips(Panel3D1[0], year.left(), year.top() + 550, year.width(), year.height());
    const QRectF buttons = controls::placedTwips(Panel3D3);
    controls::placeTwips(Panel3D3, buttons.left(), buttons.top() + 520, buttons.width(), buttons.height());
    menus.setVisible(QStringLiteral("mOChk"), false);
    menus.setVisible(QStringLiteral("mO1"), false);
    Toolbar2->setButtonEnabled(3, false);
}

void Form8a::applyReviewControls()
{
    Panel3D3->setCaption(QStringLiteral("Review"));
    HScroll1->hide();
    Panel3D4->hide();
    Panel3D5->hide();
    Panel3D7->hide();
    const QString icon = files::ProgramFolder::resolve(QStringLiteral("12.Ico"));
    // The window icon changes only when the icon file is found.
    if (!icon.isEmpty())
        setWindowIcon(controls::sharedIcon(icon));
    for (auto &b : Command3)
        b->hide();
    Command3D6->hide();
}

// ---- pictures ------------------------------------------------------------------------------

void Form8a::setPictureCommands(bool on)
{
    // The Picture button, the menu item and toolbar button 2 switch together.
    Command5->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOP"), on);
    Toolbar2->setButtonEnabled(2, on);
}

void Form8a::LoadEventPicture()
{
    const TimelineRecord *event = currentEvent();
    // Nothing is loaded while displays are off or the event has no text.
    if (!event || event->event.isEmpty() || DisplaySetting == 0)
        return;
    Panel3D22->setCaption(quizmsg::LoadingPicture);
    Panel3D22->show();
    Panel3D22->raise();
    CurrentPictureCode.clear();
    Z.PictureCaption.clear();
    Image1->clear();
    Panel3D21->hide();
    // The picture goes by the record's place in the file, the records passed over counted.
    if (const auto entry = eventPicture(event->recordNumber)) {
        CurrentPictureCode = entry->stem;
        Z.PictureCaption = entry->caption;
    }
    if (!CurrentPictureCode.isEmpty()) {
        SetHourglassPointer();
        setPictureCommands(true);
        Image1->hide();
        QPixmap picture;
        const QString path = Form29::pictureFile(CurrentPictureCode);
        if (!path.isEmpty())
            picture.load(path);
        // A missing or unreadable file shows the "no picture" notice and disables the picture
        // commands.
        if (picture.isNull()) {
            Panel3D21->show();
            setPictureCommands(false);
        } else {
            // The picture's size in twips is fitted into the frame, and Image1 is placed at the
            // fitted rectangle.
            const QRect fitted = fitEventPicture(int(rt::pixelsToTwips(picture.width())),
                                                 int(rt::pixelsToTwips(picture.height())), FrameWidth, FrameHeight);
            Image1->setPixmap(picture);
            controls::placeTwips(Image1, fitted.left(), fitted.top(), fitted.width(), fitted.height());
            Image1->show();
        }
        SetDefaultPointer();
    } else {
        Image1->hide();
        Panel3D21->show();
        setPictureCommands(false);
    }
    // The loading notice is hidden whatever the outcome.
    Panel3D22->hide();
}

void Form8a::SetPictureDisplay(int setting)
{
    DisplaySetting = qint16(setting);
    if (setting == 1) {
        // The gauge and the percent bars show only outside review.
        if (Z.ReviewMode == zelm::NoReview) {
            Panel3D16->show();
            Panel3D6->show();
        }
        Panel3D20->show();
        LoadEventPicture();
        Command5->show();
    } else {
        Panel3D16->hide();
        Panel3D6->hide();
        Panel3D20->hide();
        Command5->hide();
        menus.setEnabled(QStringLiteral("mOP"), false);
        Toolbar2->setButtonEnabled(2, false);
    }
    // The two menu items' checks follow the setting.
    menus.setChecked(QStringLiteral("mODO"), setting == 0);
    menus.setChecked(QStringLiteral("mODOn"), setting == 1);
}

void Form8a::Option3D1_Click(int index)
{
    // displayMenu sets ScratchText1 to "2" before clicking the option, so that click only clears
    // it, and displayMenu applies the setting itself.
    if (Z.ScratchText1 == QLatin1String("2"))
        Z.ScratchText1.clear();
    else
        SetPictureDisplay(index);
    FocusCheckButton();
}

void Form8a::displayMenu(int index)
{
    // Choosing the setting already checked does nothing.
    if (menus.isChecked(index == 0 ? QStringLiteral("mODO") : QStringLiteral("mODOn")))
        return;
    Z.ScratchText1 = QStringLiteral("2");
    // Selecting the option button runs its click, which only clears the guard.
    Option3D1[index]->click();
    if (!isLoaded())
        return;
    SetPictureDisplay(index);
}

void Form8a::ShowPictureViewer()
{
    // The viewer opens only while displays are on and a picture is visible.
    if (DisplaySetting != 1 || !Image1 || Image1->isHidden() || Panel3D20->isHidden())
        return;
    // Z.PictureName tells the viewer which picture to show.
    Z.PictureName = CurrentPictureCode;
    SetHourglassPointer();
    Form29::instance().showModal();
}

void Form8a::Command5_Click()
{
    ShowPictureViewer();
    if (isLoaded())
        FocusCheckButton();
}
