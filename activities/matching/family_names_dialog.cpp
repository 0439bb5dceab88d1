/*
 * Shows eighteen single-line fields in two columns of nine, fills them from the family names file
 * each time the dialog loads, and writes all of them back on Save and Exit. The menu items call
 * the same handlers as the two buttons. The event filter, installed on every field and on Save and
 * Exit, moves one highlight to whichever field gains the focus or is clicked, and clears it when
 * Save and Exit gets the focus. Saving needs every field filled and every letter storable in the
 * file's code page; otherwise a message appears and the failing field is focused and highlighted.
 */
#include "activities/matching/family_names_dialog.h"

#include "activities/matching/family_names_file.h"
#include "app/dialog_frame.h"
#include "app/main_window.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "platform/services/services.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

using controls::CommandButton;
using controls::Panel3D;

namespace {

// The inside the dialog is laid out on, and the height it is loaded at: the design's outer height,
// its title bar and menu bar included.
constexpr double DesignWidth = 5175, DesignHeight = 5040, LoadedHeight = 5760;
using rt::CR;
// The row tops shared by both columns, about 426 twips apart; field i takes row i % 9.
const int FieldTops[9] = {186, 612, 1038, 1464, 1890, 2316, 2741, 3167, 3593};
// The second column's captions put the colon first because their labels stand to the right of
// their fields and are left-aligned, while the first column's labels stand to the left,
// right-aligned.
const char *const Captions[Form12::FieldCount] = {
    "1st Name:", "2nd Name:", "3rd Name:", "4th Name:", "5th Name:", "6th Name:", "7th Name:", "8th Name:", "9th Name:",
    ":10th Name", ":11th Name", ":12th Name", ":13th Name", ":14th Name", ":15th Name", ":16th Name", ":17th Name",
    ":18th Name"};

} // namespace

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    app::setEntryDialogFlags(this);
}

void Form12::createControls()
{
    setWindowTitle(QStringLiteral("Family Names Entry"));
    // The dialog starts at its loaded outer height; formLoad sets the final outer size each time
    // it loads.
    setDesignSizeTwips(DesignWidth, LoadedHeight);
    // The menu items get handlers only when buildMenus reports success; the buttons are connected
    // separately below either way.
    if (buildMenus({{QStringLiteral("mOS"), QStringLiteral("&Save and Exit"), {}},
                   {QStringLiteral("mO1"), QStringLiteral("-"), {}},
                   {QStringLiteral("mOE"), QStringLiteral("E&xit"), {}}})) {
        connect(menus.action(QStringLiteral("mOS")), &QAction::triggered, this, [this] { Command1_Click(); });
        connect(menus.action(QStringLiteral("mOE")), &QAction::triggered, this, [this] { Command2_Click(); });
        connect(menus.action(QStringLiteral("mH")), &QAction::triggered, this, [this] { mH_Click(); });
    }

    QWidget *body = app::createEntryBody(this);
    // Unlike the new president's, this dialog's colour label is never seen.
    Label2 = new QLabel(body);
    Label2->setObjectName(QStringLiteral("Label2"));
    // This background is what formLoad copies onto the panel, so it decides the panel's colour.
    controls::setBackColor(Label2, rt::SysButtonFace);
    Label2->hide();
    Text2 = new QLineEdit(body);
    Text2->setObjectName(QStringLiteral("Text2"));
    // Text2 stays hidden; HighlightNameField reads its palette's base colour as the unmarked field
    // colour.
    Text2->hide();
    Panel3D3 = new Panel3D(QStringLiteral("Panel3D3"), body);
    controls::setGeometryTwips(Panel3D3, 105, 135, 4995, 4110);
    for (int i = 0; i < FieldCount; ++i) {
        // Fields 0 to 8 fill the left column and 9 to 17 the right; for example field 10 stands in
        // the right column at row 1, top 612.
        const bool left = i < 9;
        const double top = FieldTops[i % 9];
        auto *field = new QLineEdit(Panel3D3);
        field->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // Each entry is limited to FamilyNameMaxLength characters, well within the record's 126
        // bytes of name room.
        field->setMaxLength(matching::FamilyNameMaxLength);
        controls::setGeometryTwips(field, left ? 1125 : 2645, top, 1175, 319);
        controls::setFontSpec(field, {}, 8.25, true);
        controls::setForeColor(field, rt::QBColor(0));
        // Focus and clicks on the field reach eventFilter, which moves the highlight to it.
        field->installEventFilter(this);
        Text1[i] = field;
        auto *label = new QLabel(QString::fromLatin1(Captions[i]), Panel3D3);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        controls::setGeometryTwips(label, left ? 60 : 3845, top, left ? 1040 : 1100, 319);
        controls::setFontSpec(label, {}, 8.25, true);
        Label1[i] = label;
    }
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("&Save and Exit"), body);
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), body);
    controls::setGeometryTwips(Command1, 945, 4365, 1450, 495);
    controls::setGeometryTwips(Command2, 2775, 4365, 1450, 495);
    // Only Save and Exit is filtered: its focus clears the highlight, while the focus on Exit
    // leaves it.
    Command1->installEventFilter(this);
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
    setDefaultButton(Command1);
    setCancelButton(Command2);
    // Down the first column, then down the second.
    for (int i = 0; i + 1 < FieldCount; ++i)
        QWidget::setTabOrder(Text1[i], Text1[i + 1]);
    // After the eighteenth field the tab goes to Save and Exit and then to Exit.
    QWidget::setTabOrder(Text1[FieldCount - 1], Command1);
    QWidget::setTabOrder(Command1, Command2);
    // The elastic layout is captured against the inner design size, not the loaded outer height;
    // formLoad later applies the inner size that the chosen outer size holds.
    elastic.capture(body, QSizeF(rt::twipsToPixels(DesignWidth), rt::twipsToPixels(DesignHeight)));
}

void Form12::clearDialogState()
{
    // Resets the per-opening state so a reopened dialog carries no pending missing-name result;
    // formLoad and formUnload both call this.
    nameText_.clear();
    missingName_ = false;
    missingField_ = 0;
    focusAfterHelp_ = false;
}

void Form12::formLoad()
{
    clearDialogState();
    // With the smaller display the controls keep their designed size and places.
    elastic.setEnabled(Z.DisplayMode != zelm::SmallerDisplay);
    const QStringList names = matching::readFamilyNames();
    for (int i = 0; i < FieldCount; ++i) {
        // QStringList::value gives an empty string past the end, so a file yielding fewer names
        // leaves the remaining fields empty.
        nameText_ = names.value(i);
        Text1[i]->setText(nameText_);
    }
    nameText_.clear();
    controls::setBackColor(Panel3D3, controls::backColor(Label2));
    // 19 lies outside 0 to 17, so no field is marked when the dialog opens.
    HighlightNameField(19);
    // The smaller display keeps the designed size; full screen follows the main window. Either is
    // the outer size: the fields and buttons are laid out on the inside it holds.
    double width = DesignWidth, height = LoadedHeight;
    if (Z.DisplayMode == zelm::FullScreen && Startfrm::exists()) {
        // For example a Startfrm 12000 twips wide and 9000 high gives an outer size of 4800 by
        // 5400 twips.
        width = 0.4 * Startfrm::instance().twipsWidth();
        height = 0.6 * Startfrm::instance().twipsHeight();
    }
    setOuterSizeTwips(width, height);
    const QSizeF inside = app::insideTwips(width, height);
    elastic.apply(QSizeF(rt::twipsToPixels(inside.width()), rt::twipsToPixels(inside.height())));
    // Centred by the size it has, its menu bar this desktop's own: 300 twips below the centre.
    app::centreOnMainWindow(this, 300);
}

void Form12::formActivate() { SetDefaultPointer(); }

void Form12::formUnload(bool &)
{
    clearDialogState();
}

void Form12::HighlightNameField(int index)
{
    // Falls back to white when Text2 no longer exists; every field is passed to markEntryField,
    // and only the one at index is marked.
    const rt::ColorNum normal = rt::fromQColor(Text2 ? Text2->palette().color(QPalette::Base) : QColor(Qt::white));
    for (int i = 0; i < FieldCount; ++i)
        app::markEntryField(Label1[i], Text1[i], i == index, normal);
}

int Form12::highlightedField() const
{
    // Returns the lowest marked index; HighlightNameField marks at most one at a time.
    for (int i = 0; i < FieldCount; ++i)
        if (app::isMarkedEntryField(Text1[i]))
            return i;
    return -1;
}

void Form12::Command1_Click()
{
    // A click that arrives after the dialog has unloaded does nothing.
    if (!isLoaded())
        return;
    QStringList names;
    missingName_ = false;
    // The scan stops at the first empty field, and nothing is saved then: with field 4 empty,
    // fields 0 to 3 are collected and missingField_ becomes 4, which is focused below.
    for (int i = 0; i < FieldCount; ++i) {
        if (Text1[i]->text().isEmpty()) {
            missingName_ = true;
            missingField_ = i;
            break;
        }
        names << Text1[i]->text();
    }
    if (missingName_) {
        svc::sound().beep();
        svc::dialogs().msgBox(QStringLiteral("All Names must be Entered") + CR + QStringLiteral("in Order to Save."),
                              svc::Information, QStringLiteral("Save and Exit Command"));
        focusField(missingField_);
        return;
    }
    // A name the file's code page cannot hold would come back as question marks.
    const int outside = matching::firstNameOutsideCodePage(names);
    // The 0-based index returned is the field to focus; -1 means every name fits.
    if (outside >= 0) {
        svc::sound().beep();
        svc::dialogs().msgBox(QStringLiteral("A Name holds a letter that cannot be saved.") + CR
                                  + QStringLiteral("Please use other letters in this Name."),
                              svc::Information, QStringLiteral("Save and Exit Command"));
        focusField(outside);
        return;
    }
    QString reason;
    // On failure the dialog stays open with the entries as typed, and reason carries the system's
    // explanation into the message.
    if (!matching::saveFamilyNames(names, &reason)) {
        svc::dialogs().msgBox(QStringLiteral("The Names could not be saved (") + reason + QStringLiteral(").") + CR
                                  + QStringLiteral("The file FNames.Fil is unchanged."),
                              svc::Critical, QStringLiteral("Save and Exit Command"));
        return;
    }
    // The dialog unloads only after a successful save, so any failure above lets the user correct
    // and try again.
    unload();
}

// The focus on a field highlights it, whether or not the window system reports the focus.
void Form12::focusField(int index)
{
    // Out-of-range indexes and an unloaded dialog are ignored, so callers may pass -1 or a stale
    // index.
    if (!isLoaded() || index < 0 || index >= FieldCount || !Text1[index])
        return;
    Text1[index]->setFocus();
    HighlightNameField(index);
}

void Form12::Command2_Click() { unload(); }

void Form12::ShowFamilyNamesHelp() { svc::help().show(app::HelpFile, 1005); }

void Form12::mH_Click()
{
    ShowFamilyNamesHelp();
    // Help is shown first; the dialog is checked again before focus is restored.
    if (!isLoaded())
        return;
    // Focus returns to the highlighted field if there is one, otherwise to Save and Exit, whose
    // focus clears the highlight through eventFilter.
    const int marked = highlightedField();
    if (marked >= 0)
        focusField(marked);
    else
        Command1->setFocus();
}

bool Form12::eventFilter(QObject *watched, QEvent *event)
{
    // Both focus and a mouse press on a field move the highlight, so a click marks the field even
    // before focus arrives.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < FieldCount; ++i)
            if (watched == Text1[i])
                HighlightNameField(i);
        // A mouse press on Save and Exit leaves the highlight; only its focus clears it.
        if (watched == Command1 && event->type() == QEvent::FocusIn)
            HighlightNameField(19);
    }
    // The event is never consumed here; the base filter decides what happens to it next.
    return forms::Form::eventFilter(watched, event);
}
