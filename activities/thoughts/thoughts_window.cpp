// The thoughts window: its controls, Load, Activate and Unload, Start and Next, the rest of the
// story, the search panel, copy, the display settings and the print preview.
#include "activities/thoughts/thoughts_window.h"
#include "platform/controls/pictures.h"

#include "app/main_window.h"
#include "app/settings_records.h"
#include "app/zelmact.h"
#include "platform/files/program_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QIcon>
#include <QMenu>

using controls::CommandButton;
using controls::Panel3D;
using controls::placeTwips;
using thoughts::Kind;

namespace {

constexpr rt::ColorNum Red = 0x0000FF; // QBColor(12)

const QString TitleThoughts = QStringLiteral("Thoughts Function");
// Command1_Click compares its button's text with this caption to tell the first press from later
// ones.
const QString StartCaption = QStringLiteral("&Start");
const QString NextCaption = QStringLiteral("&Next");

// Design places, in twips.
const QSizeF MainPanelSize(9818, 7358);
// layoutForMode never makes a button narrower than this width.
const QSizeF ButtonSize(1698, 523);

} // namespace

Form10::Form10() : frame::ActivityWindow(windowRow())
{
    // One marker, for the display area or the upper panel: whether the last choice for it was the
    // system default colour. A choice for the lower panel leaves it alone, reading the records
    // does not set it, and it lasts from one opening of the window to the next.
    ColorIsDefault = {0};
    // Commands are registered by name; several reach click handlers that check the enabled state
    // themselves.
    createCommands();
}

// The kind is worked out from Z.ShowMode on each call; any mode other than general thoughts counts
// as humorous.
Kind Form10::kind() const { return Z.ShowMode == zelm::ShowGeneralThoughts ? Kind::General : Kind::Humorous; }

// ---- controls -----------------------------------------------------------------------------

void Form10::createContent(QFrame *panel)
{
    // layoutForMode does nothing until this panel is set.
    SSPanel1 = panel;
    controls::setDesignTwips(panel, MainPanelSize);

    Panel3D1 = new Panel3D(QStringLiteral("Panel3D1"), panel);
    placeTwips(Panel3D1, 809, 174, 8764, 4948);
    Panel3D2 = new Panel3D(QStringLiteral("Panel3D2"), Panel3D1);
    Panel3D2->setBevel(controls::Bevel::Inset, 2);
    controls::setDesignTwips(Panel3D1, QSizeF(8764, 4948));
    placeTwips(Panel3D2, 150, 145, 8494, 4671);
    Panel3D2->setForeColor(Red);
    // Label1 holds the thought text, and CenterDisplayLabel centres it inside Panel3D2.
    Label1 = new QLabel(QStringLiteral("Display Area"), Panel3D2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), panel);
    placeTwips(Panel3D5, 809, 5300, 7251, 1325);
    controls::setDesignTwips(Panel3D5, QSizeF(7251, 1325));
    Panel3D4 = new Panel3D(QStringLiteral("Panel3D4"), Panel3D5);
    Panel3D4->setBevel(controls::Bevel::Inset, 2);
    placeTwips(Panel3D4, 150, 145, 6951, 1048);
    Panel3D4->setFontSpec(QString(), 12, true);
    // The lower panel pair stays hidden until loadContent shows it in humorous mode.
    Panel3D5->hide();

    Command1 = new CommandButton(QStringLiteral("Command1"), StartCaption, panel);
    Command4 = new CommandButton(QStringLiteral("Command4"), QStringLiteral("S&earch"), panel);
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("&Print"), panel);
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("E&xit"), panel);
    // Print stays disabled until a thought is shown, either by Start or Next or by a search hit.
    Command2->setEnabled(false);
    // The buttons are set 2000 twips apart, at 1217, 3217, 5217 and 7217, until layoutForMode
    // places them again.
    double left = 1217;
    for (CommandButton *b : {Command1.data(), Command4.data(), Command2.data(), Command3.data()}) {
        placeTwips(b, left, 6184, ButtonSize.width(), ButtonSize.height());
        left += 2000;
    }
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(Command4, &QPushButton::clicked, this, &Form10::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
    // Exit goes through the named command mOE rather than a handler in this window.
    connect(Command3, &QPushButton::clicked, this, [this] { runCommand(QStringLiteral("mOE")); });
    setDefaultButton(Command1);
    // Command3 is the cancel button except while the search panel is open, when Command6 takes its
    // place.
    setCancelButton(Command3);

    // The search panel lies over the Start and Search buttons while it is open.
    Panel3D3 = new Panel3D(controls::indexedName("Panel3D3", 4), panel);
    placeTwips(Panel3D3, 1217, 5994, 3910, 844);
    controls::setDesignTwips(Panel3D3, QSizeF(3910, 844));
    Text1 = new QLineEdit(Panel3D3);
    Text1->setObjectName(QStringLiteral("Text1"));
    placeTwips(Text1, 165, 320, 2682, 335);
    Command5 = new CommandButton(QStringLiteral("Command5"), QStringLiteral("&New"), Panel3D3);
    placeTwips(Command5, 2971, 141, 824, 277);
    Command6 = new CommandButton(QStringLiteral("Command6"), QStringLiteral("&Close"), Panel3D3);
    placeTwips(Command6, 2971, 461, 824, 277);
    Panel3D3->hide();
    connect(Command5, &QPushButton::clicked, this, &Form10::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form10::Command6_Click);
    connect(Text1, &QLineEdit::returnPressed, this, [this] {
        // Return searches only when the box has text; an empty box does nothing here, while New or
        // Begin shows a notice instead.
        if (!Text1->text().isEmpty())
            SearchThoughts();
    });
    // eventFilter relabels Command5 "&Begin" each time the box gains focus.
    Text1->installEventFilter(this);

    Label2 = new QLabel(panel);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Label2 is never shown. Its back colour is read as the system default colour for other panels
    // and for the display settings.
    controls::setBackColor(Label2, rt::SysButtonFace);
    Label2->hide();

    createPreview(panel);
}

void Form10::createPreview(QWidget *panel)
{
    SSPanel80 = new Panel3D(QStringLiteral("SSPanel80"), panel);
    placeTwips(SSPanel80, 430, 330, 8940, 6705);
    controls::setDesignTwips(SSPanel80, QSizeF(8940, 6705));
    SSPanel80->hide();

    VSPrinter1 = new controls::PrintPreview(QStringLiteral("VSPrinter1"), SSPanel80);
    placeTwips(VSPrinter1, 3555, 118, 5330, 6525);
    SSCommand2 = new CommandButton(QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"), SSPanel80);
    placeTwips(SSCommand2, 7031, 101, 894, 260);
    SSCommand1 = new CommandButton(QStringLiteral("SSCommand1"), QStringLiteral("Enlarge"), SSPanel80);
    placeTwips(SSCommand1, 8030, 101, 849, 260);
    // Both small preview buttons get a 7-point font.
    for (CommandButton *b : {SSCommand1.data(), SSCommand2.data()}) {
        QFont f = b->font();
        f.setPointSizeF(7);
        b->setFont(f);
    }
    // The two buttons sit over the preview's top right corner: its page and scroll bar begin
    // below them.
    VSPrinter1->keepPageClearOf(SSCommand1);
    VSPrinter1->keepPageClearOf(SSCommand2);
    connect(SSCommand1, &QPushButton::clicked, this, &Form10::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &Form10::SSCommand2_Click);

    SSFrame80[0] = new controls::Frame3D(controls::indexedName("SSFrame80", 0), QStringLiteral("Print Range"), SSPanel80);
    placeTwips(SSFrame80[0], 195, 101, 3236, 950);
    controls::setDesignTwips(SSFrame80[0], QSizeF(3236, 950));
    SSOption81 = new controls::OptionButton(QStringLiteral("SSOption81"), QStringLiteral("Entire Thought"), SSFrame80[0]);
    placeTwips(SSOption81, 300, 380, 2700, 300);
    // Only one print range exists, and it starts checked.
    SSOption81->setChecked(true);

    SSFrame80[1] = new controls::Frame3D(controls::indexedName("SSFrame80", 1), QStringLiteral("Display Options"), SSPanel80);
    placeTwips(SSFrame80[1], 195, 1206, 3236, 1281);
    controls::setDesignTwips(SSFrame80[1], QSizeF(3236, 1281));
    SSOption82[0] = new controls::OptionButton(controls::indexedName("SSOption82", 0), QStringLiteral("Do Not Display Guide Lines"), SSFrame80[1]);
    // Below the frame's title, in this desktop's face too.
    placeTwips(SSOption82[0], 300, 300, 2850, 300);
    SSOption82[1] = new controls::OptionButton(controls::indexedName("SSOption82", 1), QStringLiteral("Display Guide Lines"), SSFrame80[1]);
    placeTwips(SSOption82[1], 300, 600, 2850, 300);
    for (int i = 0; i < 2; ++i)
        connect(SSOption82[i], &QRadioButton::clicked, this, [this, i] { SSOption82_Click(i); });
    Label80[2] = new QLabel(QStringLiteral("Orientation:"), SSFrame80[1]);
    Label80[2]->setObjectName(controls::indexedName("Label80", 2));
    placeTwips(Label80[2], 120, 919, 1000, 302);
    Panel3D80[2] = new Panel3D(controls::indexedName("Panel3D80", 2), SSFrame80[1], Qt::AlignLeft | Qt::AlignVCenter);
    Panel3D80[2]->setBevel(controls::Bevel::Inset, 1);
    placeTwips(Panel3D80[2], 1139, 919, 2007, 302);

    Label80[1] = new QLabel(QStringLiteral("Printer Font:"), SSPanel80);
    Label80[1]->setObjectName(controls::indexedName("Label80", 1));
    placeTwips(Label80[1], 195, 2643, 880, 302);
    Panel3D80[0] = new Panel3D(controls::indexedName("Panel3D80", 0), SSPanel80, Qt::AlignLeft | Qt::AlignVCenter);
    Panel3D80[0]->setBevel(controls::Bevel::Inset, 1);
    placeTwips(Panel3D80[0], 1089, 2643, 2322, 302);
    Label80[0] = new QLabel(QStringLiteral("Font Size:"), SSPanel80);
    Label80[0]->setObjectName(controls::indexedName("Label80", 0));
    placeTwips(Label80[0], 195, 3083, 720, 302);
    Panel3D80[1] = new Panel3D(controls::indexedName("Panel3D80", 1), SSPanel80, Qt::AlignLeft | Qt::AlignVCenter);
    Panel3D80[1]->setBevel(controls::Bevel::Inset, 1);
    placeTwips(Panel3D80[1], 929, 3083, 684, 302);

    // Each label sits before its panel; a panel gives way where its label needs more room with
    // the fonts at hand, keeping its right edge.
    const std::array<std::pair<int, int>, 3> pairs = {{{2, 2}, {1, 0}, {0, 1}}};
    for (const auto &[label, value] : pairs) {
        QFont f = Label80[label]->font();
        f.setPointSizeF(8);
        Label80[label]->setFont(f);
        const QRectF l = controls::placedTwips(Label80[label]);
        // The text's advance in pixels, plus 4, is converted at 15 twips to a pixel and added to
        // the label's left. For a label at 195 with 50 px of text: 195 + 54 × 15 = 1005.
        const double needed = l.left() + (QFontMetricsF(f).horizontalAdvance(Label80[label]->text()) + 4) * 15.0;
        QRectF r = controls::placedTwips(Panel3D80[value]);
        // A 45-twip gap is kept between label and panel. In the example, 1005 + 45 = 1050 is no
        // more than 1089, so the panel stays where it is. Otherwise its left edge moves right and
        // its right edge holds, so it narrows.
        if (needed + 45 > r.left()) {
            const double right = r.right();
            r.setLeft(needed + 45);
            r.setRight(right);
        }
        // The label's width always runs up to 45 twips before its panel, whether the panel moved
        // or not.
        placeTwips(Label80[label], QRectF(l.left(), l.top(), r.left() - 45 - l.left(), l.height()));
        placeTwips(Panel3D80[value], r);
    }

    sampleFrame = new controls::Frame3D(QStringLiteral("Frame1"), QStringLiteral("Sample"), SSPanel80);
    placeTwips(sampleFrame, 195, 3470, 3236, 1000);
    controls::setDesignTwips(sampleFrame, QSizeF(3236, 1000));
    Panel3d82 = new Panel3D(QStringLiteral("Panel3d82"), sampleFrame);
    Panel3d82->setBevel(controls::Bevel::Inset, 1);
    Panel3d82->setWordWrap(false);
    Panel3d82->setCaption(QStringLiteral("AaBbYyZz"));
    // Below the frame's title and above its bottom line, in this desktop's face too.
    placeTwips(Panel3d82, 330, 330, 2490, 570);

    // Captions and places pair by index, and SSCommand80_Click switches on that index: 0 font, 1
    // page setup, 2 cancel, 3 copy, 4 print. On screen, Cancel sits lowest.
    const std::array<QString, 5> captions = {QStringLiteral("Printer &Font"), QStringLiteral("&Page Setup"),
                                             QStringLiteral("&Cancel"), QStringLiteral("C&opy Current Page"),
                                             QStringLiteral("&Print")};
    const std::array<QRectF, 5> places = {QRectF(564, 4515, 2422, 390), QRectF(564, 4930, 2422, 390),
                                          QRectF(570, 6175, 2427, 400), QRectF(564, 5360, 2422, 360),
                                          QRectF(570, 5745, 2415, 390)};
    for (int i = 0; i < 5; ++i) {
        SSCommand80[i] = new CommandButton(controls::indexedName("SSCommand80", i), captions[i], SSPanel80);
        placeTwips(SSCommand80[i], places[i]);
        connect(SSCommand80[i], &QPushButton::clicked, this, [this, i] { SSCommand80_Click(i); });
    }
}

// Each slot has exactly one panel.
QList<QWidget *> Form10::colorPanels(int slot) const
{
    // Slot 0: the display area (the upper panel in humorous mode); slot 1: the lower panel.
    return {slot == 1 ? static_cast<QWidget *>(Panel3D4.data()) : static_cast<QWidget *>(Panel3D2.data())};
}

bool Form10::refusesColor(rt::ColorNum color, int slot) const
{
    // A colour is refused when it equals the text colour on that panel: Panel3D4's fore colour for
    // slot 1, otherwise the display label's colour. Both sides are converted to QColor before
    // comparing.
    const rt::ColorNum text = slot == 1 && Panel3D4 ? Panel3D4->foreColor() : labelColor_;
    return rt::toQColor(color) == rt::toQColor(text);
}

QAbstractButton *Form10::startButton() const { return Command1.data(); }

void Form10::createCommands()
{
    // Start and Next share one handler, which decides by the button's caption.
    setCommand(QStringLiteral("mOS"), [this] { Command1_Click(); });
    setCommand(QStringLiteral("mON"), [this] { Command1_Click(); });
    setCommand(QStringLiteral("mORest"), [this] { ShowRestOfStory(); });
    // The search box is emptied before the panel is toggled.
    setCommand(QStringLiteral("mOSr"), [this] {
        if (Text1)
            Text1->clear();
        Command4_Click();
    });
    setCommand(QStringLiteral("mOCop"), [this] { mOCop_Click(); });
    setCommand(QStringLiteral("mOCopy"), [this] { mOCop_Click(); });
    setCommand(QStringLiteral("mOP"), [this] { Command2_Click(); });
    setCommand(QStringLiteral("mODD"), [this] { mODD_Click(); });
    // mOC and mOUp both choose the colour of slot 0.
    setCommand(QStringLiteral("mOC"), [this] { ChoosePanelColor(0); });
    setCommand(QStringLiteral("mOUp"), [this] { ChoosePanelColor(0); });
    setCommand(QStringLiteral("mOL"), [this] { ChoosePanelColor(1); });
}

// ---- load, activation, unload -------------------------------------------------------------

void Form10::prepareModes()
{
    setWindowTitle(kind() == Kind::Humorous ? QStringLiteral("Humorous Thoughts") : QStringLiteral("General Thoughts"));
}

void Form10::readAhead()
{
    // Both files are loaded into a throwaway store through the static reader in load; store_ is
    // not touched and the results are dropped.
    thoughts::ThoughtStore store;
    store.load(Kind::General);
    store.load(Kind::Humorous);
}

void Form10::loadContent()
{
    // The main panel takes Label2's back colour, the system default.
    controls::setBackColor(SSPanel1, controls::backColor(Label2));
    // Resetting first clears the store, the search and the shared Z fields left by an earlier
    // opening.
    ResetFormState();
    if (kind() == Kind::General) {
        // A failed general load returns here and skips the rest of the setup below.
        if (!store_.load(Kind::General)) {
            Z.ActivityMode = zelm::LoadFailed;
            ShowLoadingErrorQuiet();
            return;
        }
    } else {
        menus.setVisible(QStringLiteral("mO5"), false);
        const QString icon = files::ProgramFolder::resolve(QStringLiteral("2.ico"));
        // The icon is set only when the file resolves to a non-empty path.
        if (!icon.isEmpty())
            setWindowIcon(controls::sharedIcon(icon));
        // A failed humorous load is reported, and the humorous layout is still set up around an
        // empty store.
        if (!store_.load(Kind::Humorous)) {
            Z.ActivityMode = zelm::LoadFailed;
            ShowLoadingErrorQuiet();
        }
        // The humorous layout: a smaller display area over the lower panel with the rest.
        Label1->clear();
        controls::setBackColor(Panel3D1, rt::QBColor(13));
        Panel3D5->show();
        Command2->hide();
        Command4->setText(QStringLiteral("&The Rest of the Story"));
        Command4->setEnabled(false);
        menus.setVisible(QStringLiteral("mODD"), false);
        menus.setEnabled(QStringLiteral("mEdit"), false);
        menus.setVisible(QStringLiteral("mOP"), false);
        menus.setVisible(QStringLiteral("mOSr"), false);
        menus.setVisible(QStringLiteral("mORest"), true);
        menus.setVisible(QStringLiteral("mOC"), false);
        menus.setVisible(QStringLiteral("mOUp"), true);
        menus.setVisible(QStringLiteral("mOL"), true);
        // Toolbar buttons 1 to 5 are hidden in humorous mode.
        for (int i = 1; i <= 5; ++i)
            Toolbar2->setButtonVisible(i, false);
    }
    // The generator is reseeded at each load, and again whenever a cycle completes in
    // Command1_Click.
    svc::random().reseed();
    CenterDisplayLabel();
    Panel3D4->setForeColor(rt::QBColor(9));

    // The print preview starts with the stored guide lines; selecting it here writes nothing.
    bool ok = false;
    // The guide-line choice is read from record 10, right-trimmed; an empty record reads as option
    // 0.
    const QString stored = rt::RTrim(records::gcolor3(10).readString(&ok));
    // Marks the selection below as made at load, so SSOption82_Click skips writing the record
    // back.
    loadSelecting = SelectingAtLoad;
    // A stored "1" selects guide lines. A value that rounds to anything other than 0 or 1, such as
    // "1.6" rounding to 2, selects nothing.
    const int option = stored.isEmpty() ? 0 : int(std::nearbyint(rt::Val(stored)));
    if (option == 0 || option == 1) {
        SSOption82[option]->setChecked(true);
        SSOption82_Click(option);
    }
    loadSelecting = 0;
    controls::setBackColor(Panel3D3, controls::backColor(Label2));
    controls::setBackColor(SSPanel80, controls::backColor(Label2));
    controls::setBackColor(Panel3d82, controls::backColor(Label2));
    VSPrinter1->setOrientation(0);
    // Orientation 0 is shown as Portrait, the same caption page setup uses for any orientation
    // other than 1.
    Panel3D80[2]->setCaption(QStringLiteral(" Portrait"));
    Z.PrinterFontUnderline = false;
    Z.PrinterFontStrikethru = false;
    // The label colour is stored as a decimal number. updateSample and RenderPrintPreview read it
    // back with rt::Val as the printer text colour.
    Z.ScratchText1 = QString::number(labelColor_);
}

void Form10::activateContent()
{
    // The preview's small buttons sit higher at full screen.
    const double buttonTop = Z.DisplayMode == zelm::FullScreen ? 30 : 115;
    for (CommandButton *b : {SSCommand1.data(), SSCommand2.data()}) {
        QRectF r = controls::placedTwips(b);
        r.moveTop(buttonTop);
        placeTwips(b, r);
    }
    const QRectF preview = controls::placedTwips(VSPrinter1);
    // The preview's normal width and left are saved so SSCommand1_Click can restore them after
    // Enlarge.
    Z.PreviewNormalWidth = qint16(qRound(preview.width()));
    Z.PreviewNormalLeft = qint16(qRound(preview.left()));
    // The stored settings come first so the fit starts from the stored size. The layout comes
    // after so the label is drawn at the fitted size.
    LoadDisplaySettings();
    fitAtActivation();
    layoutForMode();
}

void Form10::unloadContent()
{
    ResetFormState();
    // With ColorChanged cleared, the next beforeExitUnload does not ask to save.
    ColorChanged = 0;
}

void Form10::resetWindowVariables()
{
    frame::ActivityWindow::resetWindowVariables();
    ResetFormState();
}

void Form10::ResetFormState()
{
    store_.clear();
    search_.reset();
    LastFitSize = 0;
    loadSelecting = 0;
    exitFromPopup_ = false;
    Z.PictureCaption.clear();
    Z.ScratchText1.clear();
    Z.ScratchText2.clear();
    Z.PrinterFontName = QString();
    Z.PrinterFontSize = QString();
    Z.ActivityMode = 0;
}

void Form10::beforeExitUnload()
{
    // ColorChanged is set to 1 only by an accepted font choice in mODD_Click.
    if (ColorChanged == 1)
        AskSaveDisplaySettings();
}

// ---- layout -------------------------------------------------------------------------------

double Form10::fontScale() const
{
    // The smaller of the two scales is used, so text follows the tighter dimension; the scale is
    // 1.0 when elastic resizing is off.
    return elastic.isEnabled() ? qMin(elastic.scaleX(), elastic.scaleY()) : 1.0;
}

void Form10::layoutForMode()
{
    if (!SSPanel1)
        return;
    const QSizeF panel = MainPanelSize;
    const double W = panel.width();
    const double H = panel.height();
    const bool humorous = kind() == Kind::Humorous;
    if (humorous) {
        // Humorous sizes come from the design panel: with W 9818 and H 7358, the upper panel sits
        // at top 1103.7 and is about 7854 wide and 2575 high.
        placeTwips(Panel3D1, QRectF(0, 0.15 * H, 0.8 * W, 0.35 * H));
        controls::setDesignTwips(Panel3D1, QSizeF(0.8 * W, 0.35 * H));
        placeTwips(Panel3D2, QRectF(150, 145, 0.768 * W, 0.311 * H));
    } else {
        // General mode keeps the design size 8764 × 4948, placed at top 735.8.
        placeTwips(Panel3D1, QRectF(0, 0.1 * H, 8764, 4948));
    }
    // Centred across the main panel.
    QRectF upper = controls::placedTwips(Panel3D1);
    // For example, the general panel's left becomes 4909 − 4382 = 527.
    upper.moveLeft(W / 2 - upper.width() / 2);
    placeTwips(Panel3D1, upper);
    // The buttons sit 500 twips below the upper panel. In humorous mode they sit below the lower
    // panel instead: 0.55 × 7358 + 1325 + 500 ≈ 5872.
    double buttonTop = upper.bottom() + 500;
    if (humorous) {
        const QRectF lowerInside = controls::placedTwips(Panel3D2);
        placeTwips(Panel3D5, QRectF(upper.left(), 0.55 * H, upper.width(), 1325));
        controls::setDesignTwips(Panel3D5, QSizeF(upper.width(), 1325));
        placeTwips(Panel3D4, QRectF(150, 145, lowerInside.width(), 1048));
        buttonTop = 0.55 * H + 1325 + 500;
    }
    // Widened where a caption needs more room than the design gives it.
    const auto widthFor = [this](CommandButton *b) {
        // The "&" mnemonic is dropped, 24 px are added to the text's advance, and the result is
        // converted at 15 twips to a pixel. Dividing by fontScale turns the scaled metrics back
        // into design twips.
        const double needed = (b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 24) * 15.0 / fontScale();
        return qMax(ButtonSize.width(), needed);
    };
    placeTwips(Command1, QRectF(0.124 * W, buttonTop, ButtonSize.width(), ButtonSize.height()));
    placeTwips(Command4, QRectF((humorous ? 0.4 : 0.33) * W, buttonTop, widthFor(Command4), ButtonSize.height()));
    placeTwips(Command2, QRectF(0.53 * W, buttonTop, ButtonSize.width(), ButtonSize.height()));
    placeTwips(Command3, QRectF(0.73 * W, buttonTop, ButtonSize.width(), ButtonSize.height()));
    QRectF search = controls::placedTwips(Panel3D3);
    // The panel is aligned with Start and set 190 twips above the button row, so it covers Start
    // and Search.
    search.moveTopLeft(QPointF(0.124 * W, buttonTop - 190));
    placeTwips(Panel3D3, search);
    applyLabelFont();
    // The label is re-centred only when it is visible or holds text.
    if (Label1->isVisible() || !Label1->text().isEmpty())
        CenterDisplayLabel();
}

void Form10::afterElasticResize()
{
    // The elastic resize sets every control's font from its design; the display keeps its own.
    // The preview's sample is made again only while it shows: showing the preview makes it, and
    // its face was a font of its own to load at the window's first open.
    layoutForMode();
    if (previewShowing())
        updateSample();
}

void Form10::applyLabelFont()
{
    if (!Label1)
        return;
    QFont f = Label1->font();
    // An empty family falls back to the design font.
    f.setFamily(labelFamily_.isEmpty() ? thoughts::DesignFontName : labelFamily_);
    // The stored size is in design points; the scale is applied here, with a floor of 1 point.
    f.setPointSizeF(qMax(1.0, labelSize_ * fontScale()));
    f.setBold(labelBold_);
    f.setItalic(labelItalic_);
    f.setUnderline(labelUnderline_);
    f.setStrikeOut(labelStrikeOut_);
    Label1->setFont(f);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, rt::toQColor(labelColor_));
    Label1->setPalette(pal);
}

QSizeF Form10::displayAreaTwips() const
{
    // The display area at its design scale.
    const double s = fontScale();
    // Pixels are turned into twips at 15 to a pixel, then divided by the scale to give design
    // twips.
    return {Panel3D2->width() * 15.0 / s, Panel3D2->height() * 15.0 / s};
}

thoughts::FitProbe Form10::probe(double size)
{
    // Measured at the design scale, where the display area's twips are counted: there a half
    // point is most of a pixel, so a scalable font always gets smaller when it is reduced, even
    // while the window is shown smaller than its design.
    QFont f = Label1->font();
    // Sizes below half a point are raised to half a point before measuring.
    f.setPointSizeF(qMax(0.5, size));
    const QFontMetricsF metrics(f);
    const QSizeF label(metrics.horizontalAdvance(thoughts::DisplayTestLine) * 15.0, metrics.height() * 15.0);
    // The size the font really takes: a scalable font keeps whole pixels, a font of fixed sizes
    // one of its sizes.
    return {QFontInfo(f).pointSizeF(), label};
}

void Form10::fitAtActivation()
{
    // The fit starts from the stored size and the last reduction. Both results are kept, so the
    // next activation continues from them.
    const thoughts::FitResult fit =
        thoughts::fitAtActivation(labelSize_, displayAreaTwips(), LastFitSize, [this](double s) { return probe(s); });
    labelSize_ = fit.size;
    LastFitSize = fit.lastReduction;
    applyLabelFont();
}

void Form10::CenterDisplayLabel()
{
    if (!Label1 || !Panel3D2)
        return;
    Label1->adjustSize();
    // Centring uses integer division of the pixel sizes.
    Label1->move(Panel3D2->width() / 2 - Label1->width() / 2, Panel3D2->height() / 2 - Label1->height() / 2);
    Label1->show();
}

// ---- Start and Next -----------------------------------------------------------------------

void Form10::setPrintAndCopy(bool on)
{
    Command2->setEnabled(on);
    menus.setEnabled(QStringLiteral("mOCop"), on);
    menus.setEnabled(QStringLiteral("mOP"), on);
    Toolbar2->setButtonEnabled(4, on);
    Toolbar2->setButtonEnabled(5, on);
}

void Form10::setStartEnabled(bool on)
{
    Command1->setEnabled(on);
    menus.setEnabled(QStringLiteral("mON"), on);
    menus.setEnabled(QStringLiteral("mOS"), on);
}

void Form10::setNotice(const QString &text)
{
    // Notices appear in red as the display panel's caption.
    Panel3D2->setForeColor(Red);
    Panel3D2->setCaption(text);
}

void Form10::Command1_Click()
{
    // Menu commands also call this handler, so the enabled check covers them too.
    if (!Command1 || !Command1->isEnabled())
        return;
    Panel3D2->setCaption(QString());
    setPrintAndCopy(true);
    // Only the first press renames Start to Next and swaps the Start menu item for Next.
    if (Command1->text() == StartCaption) {
        Command1->setText(NextCaption);
        menus.setVisible(QStringLiteral("mOS"), false);
        menus.setVisible(QStringLiteral("mON"), true);
    }
    // In humorous mode Next stays locked until the rest of the story is shown; ShowRestOfStory
    // unlocks it again.
    if (kind() == Kind::Humorous) {
        Panel3D4->setCaption(QString());
        menus.setEnabled(QStringLiteral("mON"), false);
        menus.setEnabled(QStringLiteral("mORest"), true);
        Command1->setEnabled(false);
        Command4->setEnabled(true);
        Command4->setFocus();
    }
    // With an empty store the buttons still change, but nothing is drawn.
    if (store_.count() == 0)
        return;
    // A full cycle is cleared and reseeded before the message box. The window is checked
    // afterwards because it may have closed while the box was up.
    if (store_.cycleComplete()) {
        store_.clearCycle();
        svc::random().reseed();
        ShowAllDisplayedMessage();
        if (!isLoaded())
            return;
    }
    // The pick is not used here; ShowCurrentThought reads current() from the store.
    store_.draw(svc::random());
    ShowCurrentThought();
}

void Form10::ShowCurrentThought()
{
    Label1->hide();
    Label1->clear();
    // The thought's carriage returns start its lines.
    QString shown = store_.text(store_.current());
    // Stored carriage returns become line feeds so that QLabel breaks the lines there.
    shown.replace(QChar(13), QChar(10));
    Label1->setText(shown);
    CenterDisplayLabel();
}

void Form10::ShowAllDisplayedMessage()
{
    SetDefaultPointer();
    QString kindWord = QStringLiteral("Thoughts");
    if (kind() == Kind::Humorous) {
        Label1->clear();
        kindWord = QStringLiteral("Humorous Thoughts");
    }
    const QChar cr(13);
    svc::dialogs().msgBox(QStringLiteral("All ") + kindWord + QStringLiteral(" have been displayed!") + cr
                              + QStringLiteral("Program will begin randomly selecting ") + cr + QStringLiteral("from all ")
                              + kindWord + QStringLiteral(" again."),
                          svc::Information, TitleThoughts);
}

void Form10::ShowRestOfStory()
{
    // Acts only while Command4 is enabled, which is between a Next and the rest being shown.
    if (kind() != Kind::Humorous || !Command4->isEnabled())
        return;
    menus.setEnabled(QStringLiteral("mON"), true);
    menus.setEnabled(QStringLiteral("mORest"), false);
    Panel3D4->setCaption(store_.rest(store_.current()));
    Command4->setEnabled(false);
    Command1->setEnabled(true);
    Command1->setFocus();
}

// ---- search and copy ----------------------------------------------------------------------

void Form10::Command4_Click()
{
    // In humorous mode this button is "The Rest of the Story".
    if (kind() == Kind::Humorous) {
        ShowRestOfStory();
        return;
    }
    setStatus(QStringLiteral("Search"));
    menus.setVisible(QStringLiteral("mOCopy"), false);
    // The same button both opens and closes the panel, depending on whether it is hidden.
    if (!Panel3D3->isHidden()) {
        closeSearchPanel();
        return;
    }
    openSearchPanel();
}

void Form10::openSearchPanel()
{
    // Each opening and each closing flips the menu's check mark.
    menus.setChecked(QStringLiteral("mOSr"), !menus.isChecked(QStringLiteral("mOSr")));
    Command4->setFocusPolicy(Qt::NoFocus);
    Panel3D2->setCaption(QString());
    Label1->clear();
    Label1->hide();
    setStartEnabled(false);
    setPrintAndCopy(false);
    Panel3D3->show();
    Panel3D3->raise();
    setCancelButton(Command6);
    Text1->show();
    Command5->setText(QStringLiteral("&New"));
    // Opening sets the search to start from the first thought; Command5 is left reading "&Begin".
    search_.openPanel();
    Text1->setFocus();
    Command5->setText(QStringLiteral("&Begin"));
}

void Form10::closeSearchPanel()
{
    menus.setChecked(QStringLiteral("mOSr"), !menus.isChecked(QStringLiteral("mOSr")));
    Command4->setFocusPolicy(Qt::StrongFocus);
    Panel3D3->hide();
    Text1->clear();
    search_.closePanel();
    setStartEnabled(true);
    // The display stays empty, and Print and Copy locked, until the next Start or Next.
    Label1->hide();
    setPrintAndCopy(false);
    // Command3 becomes the cancel button again after Command6 held that role.
    setCancelButton(Command3);
    Panel3D2->setCaption(QString());
    setStatus(caption());
}

void Form10::Command6_Click() { closeSearchPanel(); }

void Form10::Command5_Click()
{
    // "&New" empties the box, so the empty-text branch below then shows "Please Enter Search
    // Text!".
    if (Command5->text() == QLatin1String("&New")) {
        Text1->clear();
        Panel3D2->setCaption(QString());
        Command5->setText(QStringLiteral("&Begin"));
    }
    if (!Text1->text().isEmpty()) {
        SearchThoughts();
    } else {
        setNotice(QStringLiteral("Please Enter Search Text!"));
        Text1->setFocus();
        Command5->setText(QStringLiteral("&Begin"));
    }
}

void Form10::SearchThoughts()
{
    Panel3D2->setCaption(QString());
    const thoughts::ThoughtSearch::Outcome outcome = search_.search(Text1->text(), store_);
    // A closed search leaves the display untouched.
    if (outcome == thoughts::ThoughtSearch::Outcome::Closed)
        return;
    Label1->clear();
    if (outcome == thoughts::ThoughtSearch::Outcome::Hit) {
        ShowCurrentThought();
        // "&Next" shows that the following press continues after this hit.
        Command5->setText(QStringLiteral("&Next"));
        setPrintAndCopy(true);
        return;
    }
    // The message is "No Matches" when the pass began at the first thought, and "No Additional
    // Matches" after earlier hits.
    setNotice(search_.noMatchMessage());
    setPrintAndCopy(false);
    Command5->setText(QStringLiteral("&New"));
    Label1->hide();
    Command5->setFocus();
}

void Form10::mOCop_Click()
{
    // With no current thought, index 0 gives an empty string, and that is what is handed to the
    // clipboard.
    const QString thought = store_.text(store_.current());
    if (!svc::shell().setClipboardText(thought)) {
        svc::dialogs().msgBox(QStringLiteral("The thought could not be copied: the clipboard did not take it."),
                              svc::Exclamation, QStringLiteral("Copy Option"));
        return;
    }
    svc::dialogs().msgBox(QStringLiteral("Thought has been copied to the Windows Clipboard."), svc::Information,
                          QStringLiteral("Copy Option"));
}

bool Form10::eventFilter(QObject *watched, QEvent *event)
{
    // Every focus into the box relabels the button "&Begin", even after a hit has set it to
    // "&Next".
    if (watched == Text1 && event->type() == QEvent::FocusIn && Command5)
        Command5->setText(QStringLiteral("&Begin"));
    return frame::ActivityWindow::eventFilter(watched, event);
}

// ---- display settings ---------------------------------------------------------------------

thoughts::DisplaySettings Form10::displaySettings() const
{
    thoughts::DisplaySettings s;
    // areaColor and upperColor are both read from Panel3D2.
    s.areaColor = controls::backColor(Panel3D2);
    s.fontColor = labelColor_;
    s.fontName = labelFamily_;
    s.fontSize = labelSize_;
    s.bold = labelBold_;
    s.italic = labelItalic_;
    s.upperColor = controls::backColor(Panel3D2);
    s.lowerColor = controls::backColor(Panel3D4);
    return s;
}

void Form10::LoadDisplaySettings()
{
    const thoughts::DisplaySettings s = thoughts::readDisplaySettings(kind());
    // Label2's back colour stands in whenever a stored setting is marked as default.
    const rt::ColorNum systemDefault = controls::backColor(Label2);
    if (kind() == Kind::General) {
        controls::setBackColor(Panel3D2, s.areaIsDefault ? systemDefault : s.areaColor);
        labelColor_ = s.fontColor;
        labelFamily_ = s.fontName;
        labelBold_ = s.bold;
        labelItalic_ = s.italic;
        labelSize_ = s.fontSize;
    } else {
        controls::setBackColor(Panel3D2, s.upperIsDefault ? systemDefault : s.upperColor);
        controls::setBackColor(Panel3D4, s.lowerIsDefault ? systemDefault : s.lowerColor);
        // Humorous mode fixes the label's face, colour and style and keeps the previous
        // labelSize_.
        labelFamily_ = thoughts::DesignFontName;
        labelColor_ = rt::QBColor(0);
        labelBold_ = true;
        labelItalic_ = false;
    }
    applyLabelFont();
}

void Form10::SaveDisplaySettings()
{
    // The default marker for slot 0 decides how the colour is written. The returned list holds the
    // indexes of items that were not written.
    const QList<int> failed = thoughts::writeDisplaySettings(kind(), displaySettings(), ColorIsDefault.value(0) == 1);
    // Only item 3 failing with a name longer than 18 characters gets a message; other failures
    // pass silently.
    if (failed.contains(3) && labelFamily_.size() > 18)
        svc::dialogs().msgBox(QStringLiteral("The font name \"") + labelFamily_
                                  + QStringLiteral("\" is too long to be kept; the font used before stays stored."),
                              svc::Exclamation, QStringLiteral("Color Changes"));
}

void Form10::AskSaveDisplaySettings()
{
    const QString question = kind() == Kind::General
                                 ? QStringLiteral("Save changes made to Panel and or Display Font or Color?")
                                 : QStringLiteral("Save changes made to Panel Colors?");
    // Only a Yes answer saves.
    if (svc::dialogs().msgBox(question, svc::Question | svc::YesNo, QStringLiteral("Color Changes")) == svc::AnswerYes)
        SaveDisplaySettings();
}

void Form10::mODD_Click()
{
    setStatus(QStringLiteral("Display Font"));
    QFont offered = Label1->font();
    // The dialog is offered the stored design size, not the scaled size on screen.
    offered.setPointSizeF(labelSize_);
    QFont chosen;
    QColor color;
    if (svc::dialogs().chooseFontAndColor(offered, rt::toQColor(labelColor_), &chosen, &color)) {
        const rt::ColorNum chosenColor = rt::fromQColor(color);
        // A colour equal to the panel's is refused, and neither the font nor ColorChanged is
        // changed.
        if (rt::toQColor(chosenColor) == rt::toQColor(controls::backColor(Panel3D2))) {
            svc::sound().beep();
            const QChar cr(13);
            svc::dialogs().msgBox(QStringLiteral("Color selected will cause both the") + cr
                                      + QStringLiteral("Panel and Font color to be the same.") + cr
                                      + QStringLiteral("This would make the words disappear."),
                                  svc::Critical, QStringLiteral("Color Conflict"));
        } else {
            ColorChanged = 1;
            const QString shown = Label1->text();
            Label1->hide();
            Label1->clear();
            labelFamily_ = chosen.family();
            // A chosen size of zero or less keeps the old size.
            labelSize_ = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : labelSize_;
            labelBold_ = chosen.bold();
            labelItalic_ = chosen.italic();
            labelUnderline_ = chosen.underline();
            labelStrikeOut_ = chosen.strikeOut();
            labelColor_ = chosenColor;
            applyLabelFont();
            const QSizeF area = displayAreaTwips();
            const thoughts::FitProbe first = probe(labelSize_);
            // When the text fits at the chosen size, no reduction happens and LastFitSize keeps
            // its value.
            if (!(first.label.width() <= area.width() && first.label.height() <= area.height())) {
                SetHourglassPointer();
                // The reduction is zeroed so the fit after this choice starts fresh.
                LastFitSize = 0;
                const thoughts::FitResult fit = thoughts::fitAfterChoice(labelSize_, area, [this](double s) { return probe(s); });
                labelSize_ = fit.size;
                LastFitSize = fit.lastReduction;
                applyLabelFont();
                SetDefaultPointer();
                const QChar cr(13);
                // A Stuck outcome gets its own message.
                if (fit.outcome == thoughts::FitOutcome::Stuck) {
                    svc::sound().beep();
                    svc::dialogs().msgBox(QStringLiteral("Too large a font size selected for a non-scalable font.") + cr
                                              + QStringLiteral("Program will reduce font size."),
                                          svc::Information, QStringLiteral("Font Display"));
                } else {
                    svc::dialogs().msgBox(QStringLiteral("Selected font size is too large for thoughts to display properly.")
                                              + cr + QStringLiteral("Font size will be reduced."),
                                          svc::Information, QStringLiteral("Font Size Reduction Routine"));
                }
            }
            // The thought shown before the choice is put back in the new font.
            Label1->setText(shown);
            CenterDisplayLabel();
            // The printer colour follows the new label colour.
            Z.ScratchText1 = QString::number(labelColor_);
        }
    }
    // The dialogs may have closed the window, so it is checked first.
    if (isLoaded())
        setStatus(caption());
}

// ---- print preview ------------------------------------------------------------------------

void Form10::ShowLoadingErrorQuiet()
{
    SetDefaultPointer();
    svc::dialogs().msgBox(zelm::LoadingErrorText, svc::Critical, QStringLiteral("Loading Error"));
}

bool Form10::previewShowing() const { return SSPanel80 && !SSPanel80->isHidden(); }

void Form10::updateSample()
{
    if (!Panel3d82)
        return;
    QFont f = Panel3d82->font();
    // An empty printer font name falls back to Times New Roman.
    f.setFamily(Z.PrinterFontName.toString().isEmpty() ? QStringLiteral("Times New Roman") : Z.PrinterFontName.toString());
    const double size = rt::Val(Z.PrinterFontSize.toString());
    // The size is held to 6–28 points, with 24 when unset or not positive, then scaled: "40" gives
    // 28 × scale.
    f.setPointSizeF(qBound(6.0, size > 0 ? size : 24.0, 28.0) * fontScale());
    f.setBold(Z.PrinterFontBold.toBool());
    f.setItalic(Z.PrinterFontItalic.toBool());
    f.setUnderline(Z.PrinterFontUnderline.toBool());
    f.setStrikeOut(Z.PrinterFontStrikethru.toBool());
    // The sample shows the size as far as its panel allows: a wide face at a large size is made
    // smaller until the sample lies within the panel.
    const int m = Panel3d82->margin();
    const QRect room = Panel3d82->contentsRect().adjusted(m, m, -m, -m);
    const QString sample = Panel3d82->text();
    // The font shrinks by 1 point per pass, down to 6 points and for at most 100 passes, until the
    // sample's advance and tight height fit the room.
    for (int pass = 0; pass < 100 && !room.isEmpty() && f.pointSizeF() > 6.0; ++pass) {
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(sample) <= room.width() && fm.tightBoundingRect(sample).height() <= room.height())
            break;
        f.setPointSizeF(qMax(6.0, f.pointSizeF() - 1.0));
    }
    Panel3d82->setFont(f);
    Panel3d82->setForeColor(rt::ColorNum(rt::Val(Z.ScratchText1)));
}

void Form10::Command2_Click()
{
    // Printing needs a current thought.
    if (!Command2->isEnabled() || store_.current() == 0)
        return;
    menus.setEnabled(QStringLiteral("mO"), false);
    menus.setEnabled(QStringLiteral("mEdit"), false);
    // Each preview starts at 24 points.
    Z.PrinterFontSize = QStringLiteral("24");
    const QString family = labelFamily_.isEmpty() ? thoughts::DesignFontName : labelFamily_;
    // These two faces are replaced by Times New Roman for printing.
    const bool screenFace = family == QLatin1String("MS Sans Serif") || family == QLatin1String("MS Serif");
    Z.PrinterFontName = screenFace ? QStringLiteral("Times New Roman") : family;
    Z.PrinterFontBold = labelBold_;
    Z.PrinterFontItalic = labelItalic_;
    Z.PrinterFontUnderline = labelUnderline_;
    Z.PrinterFontStrikethru = labelStrikeOut_;
    Panel3D80[0]->setCaption(QStringLiteral(" ") + Z.PrinterFontName.toString());
    Panel3D80[1]->setCaption(QStringLiteral(" ") + Z.PrinterFontSize.toString());
    updateSample();
    SSPanel80->show();
    SSPanel80->raise();
    SSCommand1->raise();
    SSCommand2->raise();
    SSCommand80[2]->setFocus();
    // If the window did not survive the yield, nothing is rendered.
    if (!forms::yieldStillAlive(*this))
        return;
    RenderPrintPreview();
}

void Form10::RenderPrintPreview()
{
    const QString thought = store_.text(store_.current());
    // The thought being printed is kept in ScratchText2.
    Z.ScratchText2 = thought;
    QFont f(Z.PrinterFontName.toString());
    f.setStyleHint(QFont::Serif);
    const double size = rt::Val(Z.PrinterFontSize.toString());
    f.setPointSizeF(size > 0 ? size : 24);
    f.setBold(Z.PrinterFontBold.toBool());
    f.setItalic(Z.PrinterFontItalic.toBool());
    f.setUnderline(Z.PrinterFontUnderline.toBool());
    f.setStrikeOut(Z.PrinterFontStrikethru.toBool());
    VSPrinter1->setDocumentFont(f);
    VSPrinter1->setTextColor(rt::ColorNum(rt::Val(Z.ScratchText1)));
    VSPrinter1->setCurrentX(0);
    VSPrinter1->startDoc();
    thoughts::PageBox page;
    page.width = VSPrinter1->pageWidth();
    page.height = VSPrinter1->pageHeight();
    page.left = VSPrinter1->marginLeft();
    page.top = VSPrinter1->marginTop();
    page.right = VSPrinter1->marginRight();
    page.bottom = VSPrinter1->marginBottom();
    // The plan gives a top and each line's x from the page box, the text height and a width
    // measure; lines are then written in order from that top.
    const thoughts::PagePlan plan = thoughts::planPage(thought, page, VSPrinter1->textHeight(thought),
                                                       [this](const QString &line) { return VSPrinter1->textWidth(line); });
    VSPrinter1->setCurrentY(plan.top);
    for (const thoughts::PlacedLine &line : plan.lines) {
        VSPrinter1->setCurrentX(line.x);
        VSPrinter1->writeLine(line.text);
    }
    VSPrinter1->endDoc();
}

void Form10::SSCommand2_Click()
{
    // Margins are zeroed before measuring and stay zero for the render that follows.
    VSPrinter1->setMargins(0, 0, 0, 0);
    QFont f = VSPrinter1->documentFont();
    // autoSize starts from the current size and the page width and measures PageTestLine at each
    // size it tries. The mutable copy f carries the face and style into each probe.
    const double size = thoughts::autoSize(VSPrinter1->fontSize(), VSPrinter1->pageWidth(), [this, f](double points) mutable {
        f.setPointSizeF(points);
        VSPrinter1->setDocumentFont(f);
        return VSPrinter1->textWidth(thoughts::PageTestLine);
    });
    VSPrinter1->setFontSize(size);
    // The caption and stored size drop any fraction: 31.7 points are stored as "31".
    Z.PrinterFontSize = QString::number(int(std::floor(size)));
    Panel3D80[1]->setCaption(QStringLiteral(" ") + Z.PrinterFontSize.toString());
    updateSample();
    VSPrinter1->raise();
    SSCommand1->raise();
    SSCommand2->raise();
    SSCommand80[2]->setFocus();
    RenderPrintPreview();
}

void Form10::SSCommand1_Click()
{
    QRectF r = controls::placedTwips(VSPrinter1);
    if (SSCommand1->text() == QLatin1String("Enlarge")) {
        SSCommand1->setText(QStringLiteral("Normal"));
        r.setLeft(60);
        // The enlarged preview spans the 8940-twip preview panel less 60 twips on each side.
        r.setWidth(8940 - 120);
        placeTwips(VSPrinter1, r);
        VSPrinter1->setZoom(controls::PrintPreview::PageWidth);
        VSPrinter1->raise();
    } else {
        SSCommand1->setText(QStringLiteral("Enlarge"));
        // The size saved at activation is restored.
        r.setLeft(Z.PreviewNormalLeft);
        r.setWidth(Z.PreviewNormalWidth);
        placeTwips(VSPrinter1, r);
        VSPrinter1->setZoom(controls::PrintPreview::WholePage);
        VSPrinter1->raise();
        SSCommand80[2]->setFocus();
    }
    SSCommand1->raise();
    SSCommand2->raise();
}

void Form10::SSCommand80_Click(int index)
{
    switch (index) {
    case 0: {
        QFont offered(Z.PrinterFontName.toString());
        // The dialog is offered at least 1 point.
        offered.setPointSizeF(qMax(1.0, rt::Val(Z.PrinterFontSize.toString())));
        offered.setBold(Z.PrinterFontBold.toBool());
        offered.setItalic(Z.PrinterFontItalic.toBool());
        offered.setUnderline(Z.PrinterFontUnderline.toBool());
        offered.setStrikeOut(Z.PrinterFontStrikethru.toBool());
        QFont chosen;
        QColor color;
        if (!svc::dialogs().chooseFontAndColor(offered, rt::toQColor(rt::ColorNum(rt::Val(Z.ScratchText1))), &chosen, &color))
            return;
        Z.PrinterFontName = chosen.family();
        Z.PrinterFontSize = thoughts::sizeText(chosen.pointSizeF());
        Z.PrinterFontBold = chosen.bold();
        Z.PrinterFontItalic = chosen.italic();
        Z.PrinterFontUnderline = chosen.underline();
        Z.PrinterFontStrikethru = chosen.strikeOut();
        // The chosen colour is stored as a decimal number, which updateSample and
        // RenderPrintPreview read back.
        Z.ScratchText1 = QString::number(rt::fromQColor(color));
        Panel3D80[0]->setCaption(QStringLiteral(" ") + Z.PrinterFontName.toString());
        Panel3D80[1]->setCaption(QStringLiteral(" ") + Z.PrinterFontSize.toString());
        updateSample();
        RenderPrintPreview();
        break;
    }
    case 1: {
        VSPrinter1->action(controls::PrintPreview::PageSetup);
        // Orientation 1 is shown as Landscape; any other value as Portrait.
        Panel3D80[2]->setCaption(VSPrinter1->orientation() == 1 ? QStringLiteral(" Landscape") : QStringLiteral(" Portrait"));
        if (!forms::yieldStillAlive(*this))
            return;
        RenderPrintPreview();
        break;
    }
    case 2: {
        SSPanel80->hide();
        // The preview is hidden before the yield; if the window is gone afterwards, the menus are
        // left as they are.
        if (!forms::yieldStillAlive(*this))
            return;
        setStatus(caption());
        menus.setEnabled(QStringLiteral("mO"), true);
        menus.setEnabled(QStringLiteral("mEdit"), true);
        break;
    }
    case 3:
        if (VSPrinter1->action(controls::PrintPreview::CopyPage))
            svc::dialogs().msgBox(QStringLiteral("Current Page has been copied to the Windows Clipboard."), svc::Information,
                                  QStringLiteral("Copy Option"));
        else
            svc::dialogs().msgBox(QStringLiteral("The page could not be copied: the clipboard did not take it."),
                                  svc::Exclamation, QStringLiteral("Copy Option"));
        // The message box may have closed the window, so focus is set only while it is loaded.
        if (isLoaded())
            SSCommand80[2]->setFocus();
        break;
    case 4:
        if (!VSPrinter1->action(controls::PrintPreview::PrintDocument))
            svc::dialogs().msgBox(QStringLiteral("The thought was not printed."), svc::Exclamation, QStringLiteral("Print"));
        break;
    default:
        break;
    }
}

void Form10::SSOption82_Click(int index)
{
    // Option 0 turns guide lines off and option 1 turns them on.
    VSPrinter1->setGuideLines(index == 0 ? 0 : 1);
    if (loadSelecting == SelectingAtLoad)
        return;
    // The choice is written as the record that loadContent reads at the next load.
    records::gcolor3(10).write(QString::number(index));
}

// ---- keys, side toolbar, help and pop-up ---------------------------------------------------

void Form10::formKeyPress(int &ascii)
{
    if (ascii != 27)
        return;
    // Escape is consumed. It takes back the enlarged preview first, then closes the preview, then
    // the search panel, and otherwise exits.
    ascii = 0;
    if (SSCommand1 && SSCommand1->text() == QLatin1String("Normal") && previewShowing())
        SSCommand1_Click();
    else if (previewShowing())
        SSCommand80_Click(2);
    else if (Panel3D3 && !Panel3D3->isHidden())
        Command6_Click();
    else
        runCommand(QStringLiteral("mOE"));
}

bool Form10::sideToolbarLocked() const { return previewShowing(); }

// The help context depends on whether the print preview is showing.
int Form10::helpContext() const { return previewShowing() ? 1014 : 2007; }

void Form10::beforeOptionsPopup(bool rightButton)
{
    // Copy appears in the pop-up only for a right click in general mode, and only while mOCop
    // exists and is enabled.
    const bool copy = menus.action(QStringLiteral("mOCop")) && menus.action(QStringLiteral("mOCop"))->isEnabled()
                      && rightButton && kind() == Kind::General;
    menus.setVisible(QStringLiteral("mOCopy"), copy);
    Toolbar2->setButtonEnabled(4, copy);
    exitFromPopup_ = false;
}

void Form10::afterOptionsPopup()
{
    // The pop-up's action may have closed the window, so it is checked before hiding Copy.
    if (isLoaded())
        menus.setVisible(QStringLiteral("mOCopy"), false);
}
