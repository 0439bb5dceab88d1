/*
 * Runs the map quiz window: over the drawn map it places eleven place buttons and hidden place
 * labels, and below them a question panel with a picture, a result panel, answer panels, counts
 * and percentage bars. loadContent reads the map records and shuffles their order. Start or Next
 * (startNext) moves to the next question and asks for its topic picture. A place button calls
 * answerCheck, which scores the click, colours the right and the chosen place, updates the counts
 * and then loads the right place's picture. The quiz's counters and flags live in the
 * MapWindowState base, which resetState clears as a whole. A fitted picture opens in the Form29
 * pop-up through Z.PictureName, from a click on it, the Picture button or menu, or F2.
 */
#include "activities/history/map_window.h"

#include "activities/history/history_pictures.h"
#include "activities/history/map_drawing.h"
#include "activities/history/question_order.h"
#include "app/main_window.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QApplication>

#include <array>

using namespace history;
using controls::CommandButton;
using controls::Panel3D;
using controls::PercentBar;

namespace {

// Shown in Panel3D23 whenever no picture loads for the current request.
const QString NoPictureText = QStringLiteral("No Picture\rCurrently\rAvailable");
// The picture panel's size in twips; LoadMapPicture fits each picture into this room.
constexpr int PictureWidth = 1995;
constexpr int PictureHeight = 2143;
// The map container's height; the question container starts at this y, just below it.
constexpr int MapContainerHeight = 3526;
// The width of both containers; their heights 3526 + 3370 make the 6896 design height of the main
// panel.
constexpr int ContainerWidth = 9390;

// color is a QBColor number. Panel3D keeps its own fore colour, while buttons and labels go
// through the generic setter.
void colorText(QWidget *w, int color)
{
    if (auto *p = qobject_cast<Panel3D *>(w))
        p->setForeColor(rt::QBColor(color));
    else
        controls::setForeColor(w, rt::QBColor(color));
}

// Button and label places on the map panel, in twips.
constexpr int ButtonPlaces[11][2] = {{7815, 978}, {7020, 1134}, {6030, 1439}, {4485, 1776}, {4770, 1853}, {4110, 2164},
                                     {4005, 1491}, {3060, 2671}, {2730, 1538}, {1890, 1677}, {1760, 2413}};
// Each label's x, y, width and height, indexed like placeLabel. The buttons take only x and y from
// ButtonPlaces and are all 260 x 295.
constexpr int LabelPlaces[11][4] = {{6990, 725, 1875, 238},  {6575, 1444, 1130, 238}, {5545, 1755, 1200, 233},
                                    {4275, 1527, 1050, 238}, {4400, 2164, 1140, 238}, {3315, 2475, 2215, 238},
                                    {3460, 1243, 1815, 238}, {1975, 2982, 2385, 238}, {2260, 1289, 1170, 238},
                                    {1200, 1988, 1605, 238}, {1175, 2723, 1410, 238}};

} // namespace

// Start and Next both reach startNext. Picture goes through Command3_Click, which does nothing
// while the Picture button is disabled.
Form7::Form7() : frame::ActivityWindow(windowRow())
{
    setCommand(QStringLiteral("mOS"), [this] { startNext(); });
    setCommand(QStringLiteral("mON"), [this] { startNext(); });
    setCommand(QStringLiteral("mOP"), [this] { Command3_Click(); });
}

// ---- controls -----------------------------------------------------------------------------

void Form7::createContent(QFrame *main)
{
    main->setFrameStyle(QFrame::NoFrame);
    main->setAutoFillBackground(false);
    // 9390 x 6896 twips: the map container of 3526 above the question container of 3370.
    controls::setDesignTwips(main, QSizeF(ContainerWidth, 6896));

    // The map container and the map.
    Panel3D16 = controls::placedPanel("Panel3D16", main, 0, 0, ContainerWidth, MapContainerHeight, 8.25);
    // The map panel sits 90, 93 inside its container at the map's design size, so the canvas and
    // the button and label places share one twip grid.
    Panel3D15 = controls::placedPanel("Panel3D15", Panel3D16, 90, 93, MapWidth, MapHeight, 8.25);
    Panel3D15->setBevel(controls::Bevel::Inset);
    // Created before the labels and buttons, so as a sibling it stays beneath them. It also lets
    // mouse clicks pass through.
    mapLines = new MapCanvas(Panel3D15);
    controls::placeTwips(mapLines, 0, 0, MapWidth, MapHeight);
    for (int i = 0; i < PlaceCount; ++i) {
        auto *label = new QLabel(placeLabel(i), Panel3D15);
        label->setObjectName(controls::indexedName("Label5", i));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        controls::setBackColor(label, 0x00FFFF00);
        QFont f = label->font();
        f.setPointSizeF(8.25);
        f.setBold(true);
        label->setFont(f);
        controls::placeTwips(label, LabelPlaces[i][0], LabelPlaces[i][1], LabelPlaces[i][2], LabelPlaces[i][3]);
        // A label shows only after an answer marks its place.
        label->hide();
        Label5[i] = label;
    }
    for (int i = 0; i < PlaceCount; ++i) {
        auto *b = new CommandButton(controls::indexedName("Command3D1", i), placeButtonCaption(i), Panel3D15);
        controls::placeTwips(b, ButtonPlaces[i][0], ButtonPlaces[i][1], 260, 295);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        // The captured i is the button index 0 to 10. answerCheck compares it with answerNumber -
        // 1.
        connect(b, &QPushButton::clicked, this, [this, i] { answerCheck(i); });
        Command3D1[i] = b;
    }
    Panel3D17 = controls::placedPanel("Panel3D17", Panel3D15, 7770, 2174, 855, 1087, 8.25);
    Command2[1] = new CommandButton(controls::indexedName("Command2", 1), QStringLiteral("&Next"), Panel3D17);
    // The two buttons take the panel's whole inside: "Picture" in this desktop's font needs more
    // than the design's 675 twips to keep clear of the bevel.
    controls::placeTwips(Command2[1], 45, 93, 765, 430);
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("&Picture"), Panel3D17);
    controls::placeTwips(Command3, 45, 544, 765, 445);
    Panel3D19 = controls::placedPanel("Panel3D19", Panel3D15, 8610, 1631, 555, 1631, 8.25);
    for (int i = 0; i < 2; ++i) {
        // Bar 0 shows the correct share in colour 1 and bar 1 the wrong share in colour 4.
        // answerCheck fills them with PercentCorrect and 100 - PercentCorrect.
        auto *bar = new PercentBar(controls::indexedName("Panel3D20", i), Panel3D19, false);
        controls::placeTwips(bar, i == 0 ? 120 : 315, 124, 135, 1227);
        bar->setFillsUpward(true);
        bar->setFillColor(rt::QBColor(i == 0 ? 1 : 4));
        Panel3D20[i] = bar;
        auto *letter = new QLabel(i == 0 ? QStringLiteral("C") : QStringLiteral("W"), Panel3D19);
        letter->setObjectName(i == 0 ? QStringLiteral("Label3") : QStringLiteral("Label4"));
        letter->setAlignment(Qt::AlignCenter);
        controls::setForeColor(letter, rt::QBColor(i == 0 ? 1 : 4));
        controls::placeTwips(letter, i == 0 ? 60 : 255, 1370, 255, 230);
    }

    // The question container.
    Panel3D1 = controls::placedPanel("Panel3D1", main, 0, MapContainerHeight, ContainerWidth, 3370, 8.25);
    Panel3D9 = controls::placedPanel("Panel3D9", Panel3D1, 90, 93, 9195, 1056, 8.25);
    Panel3D2 = controls::placedPanel("Panel3D2", Panel3D1, 165, 186, 9015, 854, 13.5);
    Panel3D2->setBevel(controls::Bevel::Inset);
    controls::setBackColor(Panel3D2, 0x00C0FFC0);
    Panel3D2->setCaption(QStringLiteral("Questions will Be Displayed Here"));
    Panel3D21 = controls::placedPanel("Panel3D21", Panel3D1, 90, 1134, PictureWidth, PictureHeight, 18);
    Panel3D21->setCaption(QStringLiteral("Picture Panel"));
    Image1 = new Panel3D(QStringLiteral("Image1"), Panel3D21);
    Image1->setBevel(controls::Bevel::None);
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setScaledContents(true);
    controls::placeTwips(Image1, 45, 47, 1870, 1926);
    Image1->hide();
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &Panel3D::clicked, this, [this] { ShowMapPicture(); });
    Panel3D23 = controls::placedPanel("Panel3D23", Panel3D21, 75, 78, 1860, 1973, 13.5);
    Panel3D23->hide();
    Panel3D10 = controls::placedPanel("Panel3D10", Panel3D21, 60, 62, 1875, 2019, 13.5);
    Panel3D10->hide();
    Panel3D3 = controls::placedPanel("Panel3D3", Panel3D1, 2070, 1134, 1815, 2143, 16);
    Panel3D3->setCaption(mapmsg::ResultStart);
    Panel3D11 = controls::placedPanel("Panel3D11", Panel3D1, 3870, 1134, 5415, 1211, 8.25);
    Panel3D4 = controls::placedPanel("Panel3D4", Panel3D1, 3960, 1227, 5220, 528, 13.5);
    Panel3D5 = controls::placedPanel("Panel3D5", Panel3D1, 3960, 1740, 5220, 513, 13.5);
    for (Panel3D *p : {Panel3D4.data(), Panel3D5.data()}) {
        p->setBevel(controls::Bevel::Inset);
        controls::setBackColor(p, 0x00FFFF00);
        p->setForeColor(rt::QBColor(1));
        // The longest places ("Sharon, Windsor County, Vermont") take two lines in the designed size.
        p->setShrinksToFit(true);
    }
    Panel3D4->setCaption(QStringLiteral("Additional Information Here"));
    Panel3D12 = controls::placedPanel("Panel3D12", Panel3D1, 3870, 2330, 3435, 947, 8.25);
    const char *scoreNames[3] = {"Panel3D6", "Panel3D7", "Panel3D8"};
    const char *scoreCaptions[3] = {"Correct", "Wrong", "%"};
    for (int i = 0; i < 3; ++i) {
        // Three panels side by side, 1080 apart, at x 3960, 5040 and 6120.
        Panel3D *score = controls::placedPanel(scoreNames[i], Panel3D1, 3960 + i * 1080, 2423, 1095, 761, 8.25);
        score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        score->setCaption(QString::fromLatin1(scoreCaptions[i]));
        if (i == 0)
            Panel3D6 = score;
        else if (i == 1)
            Panel3D7 = score;
        else
            Panel3D8 = score;
    }
    // The correct count appears here and the wrong count in Panel3D22, each written by countText.
    Panel3D13 = controls::placedPanel("Panel3D13", Panel3D6, 105, 373, 870, 233, 8.25);
    Panel3D13->setBevel(controls::Bevel::Inset, 1);
    Panel3D22 = controls::placedPanel("Panel3D22", Panel3D7, 105, 373, 870, 233, 8.25);
    Panel3D22->setBevel(controls::Bevel::Inset, 1);
    Panel3D18 = new PercentBar(QStringLiteral("Panel3D18"), Panel3D8, true);
    controls::placeTwips(Panel3D18, 180, 373, 735, 233);
    Panel3D14 = controls::placedPanel("Panel3D14", Panel3D1, 7290, 2330, 1995, 947, 8.25);
    Command2[0] = new CommandButton(controls::indexedName("Command2", 0), QStringLiteral("&Start"), Panel3D14);
    controls::placeTwips(Command2[0], 115, 119, 860, 714);
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("E&xit"), Panel3D14);
    controls::placeTwips(Command1, 1030, 119, 845, 714);
    setDefaultButton(Command2[0]);
    setCancelButton(Command1);
    // Start and Next share one handler; startNext tells them apart only by NotStarted.
    for (int i = 0; i < 2; ++i)
        connect(Command2[i], &QPushButton::clicked, this, [this] { startNext(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ExitActivityWindow(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Next waits for the first answer, and Picture for a loaded picture.
    Command2[1]->setEnabled(false);
    Command3->setEnabled(false);
    // Both containers come into sight with the main panel, at the first activation, once placed.
}

// Only the map panel takes the chosen colour. loadContent gives the other panels the default
// colour.
QList<QWidget *> Form7::colorPanels(int) const { return {Panel3D15.data()}; }

QAbstractButton *Form7::startButton() const { return Command2[0]; }

// The markings are drawn in QBColor 0 and 4, and the wrong-answer red uses 4 as well.
bool Form7::refusesColor(rt::ColorNum color, int) const
{
    // The map's black, dark red and red markings would vanish on those colours; the default
    // colour is never refused.
    return color != defaultColor() && (color == rt::QBColor(0) || color == rt::QBColor(4) || color == rt::QBColor(12));
}

// ---- load, activation, unload --------------------------------------------------------------

void Form7::readAhead() { readMapFile(); }

void Form7::loadContent()
{
    // Cleared before the read, so a failed load leaves no state from an earlier run.
    resetState();
    const MapContents contents = readMapFile();
    // ok is false when no record reads. The window is then marked failed and nothing else is set
    // up.
    if (!contents.ok) {
        ShowLoadingError();
        Z.ActivityMode = zelm::LoadFailed;
        return;
    }
    Questions = contents.records;
    buildOrder();
    // Until Start is clicked, a place button only brings up the "Click Start" message.
    NotStarted = 1;
    if (Z.PicturesOff == zelm::PicturesLeftOut) {
        Panel3D21->hide();
        Panel3D23->hide();
        // With pictures left out, the result panel widens over the picture panel's room: 90 to
        // 3880 covers 90 to 2085 and the result panel's 2070 to 3885. afterElasticResize puts it
        // back here after each resize.
        controls::placeTwips(Panel3D3, 90, 1134, 3790, 2143);
    } else {
        Image1->clear();
    }
    Panel3D23->setCaption(NoPictureText);
    const rt::ColorNum face = defaultColor();
    // The question, answer and extra panels keep their own colours, and the map panel takes the
    // chosen colour, so all four are left out of this list.
    for (QWidget *w : std::to_array<QWidget *>({Panel3D1, Panel3D3, Panel3D6, Panel3D7, Panel3D8, Panel3D9,
                                                Panel3D10, Panel3D11, Panel3D12, Panel3D13, Panel3D14, Panel3D16,
                                                Panel3D17, Panel3D18, Panel3D19, Panel3D20[0], Panel3D20[1],
                                                Panel3D21, Panel3D22, Panel3D23}))
        controls::setBackColor(w, face);
}

void Form7::placeAtActivation()
{
    // The base placement runs first, then the map window's own offset replaces its position.
    frame::ActivityWindow::placeAtActivation();
    LayoutMapWindow();
}

void Form7::activateContent()
{
    // Pending events can unload the window, so the check follows them.
    forms::doEvents();
    if (!isLoaded())
        return;
    Panel3D16->show();
    Panel3D1->show();
}

// Places the window against the main window from twip sizes. Example with the toolbar shown, Hm
// 9000, Hc 3526, Hs 400, Ht 600: A = (5474 - 200) / 2 = 2637 and top = 2037 / 2 + 600 - 760 =
// 858.5. With the toolbar hidden: top = 4500 - 1763 - 2100 = 637.
void Form7::LayoutMapWindow()
{
    // Without the main panel or the main window there is nothing to measure against.
    if (!mainPanel || !Startfrm::exists())
        return;
    const Startfrm &main = Startfrm::instance();
    const float Hm = float(main.twipsHeight());
    // The containers' present sizes, as the elastic resize has scaled them.
    const float Hc = float(rt::pixelsToTwips(Panel3D16->height()));
    const float Wc = float(panelSizeTwips().width());
    const float Hs = float(rt::pixelsToTwips(StatusBar1->sizeHint().height()));
    const float Ht = float(rt::pixelsToTwips(Toolbar1->height()));
    float top = 0;
    if (!Toolbar1->isHidden()) {
        const float A = ((Hm - Hc) - Hs / 2) / 2;
        top = (A - Ht) / 2 + Ht + 0 - 760;
    } else {
        top = Hm / 2 - Hc / 2 - 2100;
    }
    // The stored main window width wins when it is positive. With 12000 and Wc 9390, left = 6000 -
    // 4695 - 60 = 1245.
    const float width = Z.MainWindowWidth > 0 ? Z.MainWindowWidth : float(main.twipsWidth());
    const float left = width / 2 - Wc / 2 - 60;
    setPanelPosTwips(left, top);
}

void Form7::unloadContent()
{
    Z.PictureName.clear();
    resetState();
    // The next run starts with the wrong-answer setting.
    Z.AnswerSoundFlag = 0;
}

void Form7::beforeExitUnload()
{
    if (Image1) {
        Image1->clear();
        // Shrinks the emptied picture to a 15-twip box at its corner.
        controls::placeTwips(Image1, 45, 47, 15, 15);
    }
}

void Form7::afterElasticResize()
{
    // The elastic resize lays every control out at its designed place: the result panel moved
    // into the picture's room and the fitted picture go back to where the window put them.
    for (QWidget *w : std::to_array<QWidget *>({Panel3D3, Image1}))
        if (w && controls::placedTwips(w).isValid())
            controls::placeTwips(w, controls::placedTwips(w));
}

void Form7::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    resetState();
}

// ColorChanged and the picture name are cleared apart from the MapWindowState base. Assigning a
// default-built MapWindowState resets all of that base's fields at once.
void Form7::resetState()
{
    ColorChanged = 0;
    Z.PictureName.clear();
    static_cast<history::MapWindowState &>(*this) = history::MapWindowState();
}

void Form7::buildOrder()
{
    // Each round gets a fresh order over all the questions, drawn from a reseeded random service.
    svc::random().reseed();
    QuestionOrder = buildQuestionOrder(int(Questions.size()), [] { return svc::random().next(); });
}

// OrderPosition counts the questions asked in this round, so it is 1 after the first Start.
const MapRecord *Form7::currentQuestion() const { return itemInOrder(Questions, QuestionOrder, OrderPosition); }

int Form7::currentRecord() const
{
    const MapRecord *q = currentQuestion();
    // 0 when no question is current; LoadMapPicture then passes record 0 to the picture tables.
    return q ? q->recordNumber : 0;
}

// ---- the quiz ------------------------------------------------------------------------------

void Form7::setPictureCommands(bool on)
{
    // The Picture button, its menu item and toolbar button 2 are switched together, so none can
    // open a picture the others refuse.
    Command3->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOP"), on);
    Toolbar2->setButtonEnabled(2, on);
}

void Form7::setNextEnabled(bool on)
{
    // Before the first start, Start stays enabled even when Next is switched off.
    Command2[0]->setEnabled(on || NotStarted == 1);
    Command2[1]->setEnabled(on);
    menus.setEnabled(QStringLiteral("mON"), on);
}

void Form7::startNext()
{
    if (Questions.isEmpty())
        return;
    Image1->hide();
    // From now on Next takes focus by click only, not by Tab.
    Command2[1]->setFocusPolicy(Qt::ClickFocus);
    setPictureCommands(false);
    menus.setVisible(QStringLiteral("mOS"), false);
    menus.setVisible(QStringLiteral("mON"), true);
    NotStarted = 0;
    Command2[0]->setText(QStringLiteral("&Next"));
    Panel3D3->setForeColor(rt::QBColor(0));
    Panel3D3->setCaption(mapmsg::ResultStart);
    Panel3D4->setCaption(QString());
    Panel3D5->setCaption(QString());
    for (int i = 0; i < PlaceCount; ++i) {
        colorText(Command3D1[i], 0);
        Label5[i]->hide();
    }
    // Next stays off until this question is answered.
    setNextEnabled(false);
    // Every question of the order has been asked: with 75 questions, position 75 brings the
    // notice, a reshuffle and position 0, which the increment then makes 1.
    if (OrderPosition >= Questions.size()) {
        ShowAllShownNotice(QStringLiteral("Questions"));
        // The notice can end the window, so the check comes before the reshuffle.
        if (!isLoaded())
            return;
        buildOrder();
        OrderPosition = 0;
    }
    ++OrderPosition;
    // The topic picture is asked for whenever pictures are not turned off.
    if (Z.PicturesOff != zelm::PicturesLeftOut)
        LoadMapPicture(555);
    if (const MapRecord *q = currentQuestion())
        Panel3D2->setCaption(q->question);
    // Lets exactly one place click be graded; answerCheck clears it again.
    AnswerPending = 1;
}

void Form7::answerCheck(int index)
{
    if (index < 0 || index >= PlaceCount)
        return;
    // A click before Start, or after the current question has been graded, only beeps and warns;
    // nothing is counted.
    if (NotStarted == 1 || AnswerPending == 0) {
        svc::sound().beep();
        svc::dialogs().msgBox(NotStarted == 1 ? mapmsg::ClickStart : mapmsg::ClickNext, svc::Exclamation | svc::OkOnly,
                              mapmsg::Title);
        return;
    }
    const MapRecord *current = currentQuestion();
    if (!current)
        return;
    const MapRecord &q = *current;
    ++AnsweredCount;
    const int n = q.answerNumber;
    // k is the right button's index: answer number 10 gives k 9, the "&A" button. A number outside
    // 1 to 11 gives a k that no button has, so every click is wrong.
    const int k = n - 1;
    if (k == index) {
        Z.AnswerSoundFlag = 1;
        ShowLoadingPicture();
        Panel3D3->setForeColor(rt::QBColor(1));
        Panel3D4->setForeColor(rt::QBColor(1));
        colorText(Command3D1[index], 1);
        colorText(Label5[index], 1);
        Label5[index]->show();
        Panel3D3->setCaption(mapmsg::Correct);
        Panel3D4->setCaption(q.answer);
        Panel3D5->setCaption(q.extra);
        ++CorrectCount;
        Panel3D13->setCaption(countText(CorrectCount));
        Panel3D10->setCaption(QString());
    } else {
        Z.AnswerSoundFlag = 0;
        ShowLoadingPicture();
        SetNoDropPointer();
        // The right place is marked only when k names one of the eleven.
        if (k >= 0 && k < PlaceCount) {
            colorText(Command3D1[k], 1);
            colorText(Label5[k], 1);
            Label5[k]->show();
        }
        colorText(Command3D1[index], 4);
        colorText(Label5[index], 4);
        Label5[index]->show();
        Panel3D3->setForeColor(rt::QBColor(4));
        Panel3D3->setCaption(mapmsg::Incorrect);
        Panel3D4->setForeColor(rt::QBColor(4));
        // For example, k 3 gives "Number: 4" and k 9 gives "Letter: A". An answer number of 0
        // gives k -1 and "Number: 0".
        Panel3D4->setCaption(rightPlaceText(k));
        Panel3D5->setCaption(q.answer);
        ++WrongCount;
        Panel3D22->setCaption(countText(WrongCount));
    }
    // Whole per cent: 2 right of 3 answers give 66, and the bars then show 66 and 34.
    PercentCorrect = qint16(wholePercent(CorrectCount, AnsweredCount));
    Panel3D18->setFillPercent(PercentCorrect);
    setNextEnabled(true);
    if (OrderPosition == 1) {
        Command2[0]->setText(QStringLiteral("&Next"));
        Command2[1]->setText(QStringLiteral("Next"));
    }
    Command2[0]->setFocus();
    AnswerPending = 0;
    Panel3D20[0]->setFillPercent(PercentCorrect);
    Panel3D20[1]->setFillPercent(100 - PercentCorrect);
    const bool right = k == index;
    if (right)
        PlayCorrectSound();
    else
        PlayIncorrectSound();
    // Only a wrong answer pauses before the picture loads.
    if (!right)
        WaitOneSecond();
    // The sound and the pause can let the window be unloaded.
    if (!isLoaded())
        return;
    // Asks for the right place's picture (k), not the clicked one's. mapPlaceIndex may put a fixed
    // place in its stead for some records.
    LoadMapPicture(k);
    SetDefaultPointer();
}

// ---- pictures ------------------------------------------------------------------------------

void Form7::ShowLoadingPicture()
{
    // Nothing is shown while pictures are left out, and LoadMapPicture returns at once in the same
    // case.
    if (Z.PicturesOff == zelm::PicturesLeftOut)
        return;
    // The loading panel stands in the last picture's place, its "No Picture" panel too.
    Panel3D23->hide();
    Panel3D10->setCaption(QStringLiteral(" Loading Picture"));
    Panel3D10->show();
    Panel3D10->raise();
}

void Form7::LoadMapPicture(int request)
{
    if (Z.PicturesOff == zelm::PicturesLeftOut)
        return;
    // The old picture, stem and caption go first, so a request without a table entry ends at the
    // "No Picture" panel.
    Image1->clear();
    MapPictureStem.clear();
    Z.PictureCaption.clear();
    const int record = currentRecord();
    std::optional<PictureEntry> entry;
    if (request == 555) {
        entry = mapTopicPicture(record);
        // A topic picture clears the picture panel's caption. A place picture leaves it as it is.
        Panel3D21->setCaption(QString());
    } else {
        // Kept in the state as the place whose picture was asked for.
        PlaceIndex = qint16(mapPlaceIndex(request, record));
        entry = mapPlacePicture(PlaceIndex);
    }
    if (entry) {
        MapPictureStem = entry->stem;
        Z.PictureCaption = entry->caption;
    }
    QPixmap picture;
    if (!MapPictureStem.isEmpty()) {
        // An empty path means no file for the stem, and the picture stays null.
        const QString path = Form29::pictureFile(MapPictureStem);
        if (!path.isEmpty())
            picture.load(path);
    }
    // A missing entry, a missing file or a failed load all end here, with the picture commands
    // off.
    if (picture.isNull()) {
        Image1->hide();
        Panel3D23->show();
        Panel3D23->raise();
        setPictureCommands(false);
    } else {
        Panel3D23->hide();
        setPictureCommands(true);
        // Sizes are turned from pixels into twips and fitted with the longer side at 1860. A 3000
        // x 1500 twip picture becomes 1860 x 930, centred in the 1995 x 2143 panel.
        const QRect fitted = fitMapPicture(int(rt::pixelsToTwips(picture.width())), int(rt::pixelsToTwips(picture.height())),
                                           PictureWidth, PictureHeight);
        Image1->setPixmap(picture);
        controls::placeTwips(Image1, fitted.left(), fitted.top(), fitted.width(), fitted.height());
        Image1->show();
        Image1->raise();
    }
    // The loading panel is hidden on either outcome.
    Panel3D10->hide();
    SetDefaultPointer();
}

void Form7::ShowMapPicture()
{
    // Opens only a picture that is in sight. A hidden Image1 means nothing loaded.
    if (!Image1 || Image1->isHidden())
        return;
    SetHourglassPointer();
    // The pop-up finds the picture by this name.
    Z.PictureName = MapPictureStem;
    Form29::instance().showModal();
    SetDefaultPointer();
}

void Form7::Command3_Click()
{
    // Menu and toolbar commands reach this too, so the button's enabled state is the gate.
    if (!Command3 || !Command3->isEnabled())
        return;
    SetHourglassPointer();
    Z.PictureName = MapPictureStem;
    Form29::instance().showModal();
}

void Form7::formKeyDown(int &key, Qt::KeyboardModifiers mods)
{
    frame::ActivityWindow::formKeyDown(key, mods);
    // Only F2 is handled here. The base handler sees every key first.
    if (!isLoaded() || key != Qt::Key_F2)
        return;
    QWidget *focus = QApplication::focusWidget();
    // F2 opens the picture only while focus is on one of this window's buttons, the eleven place
    // buttons included.
    bool ours = focus == Command1 || focus == Command2[0] || focus == Command2[1] || focus == Command3;
    for (const auto &b : Command3D1)
        ours = ours || focus == b;
    if (!ours)
        return;
    // The key is used up here: travelling on to the button's containers after the pop-up has
    // closed, it would open the picture a second time.
    key = 0;
    ShowMapPicture();
}
