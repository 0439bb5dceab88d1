/*
 * Edits the optional sixteenth president kept in NameTxt.Fil through five caption-and-field pairs:
 * name, month, day, year and age. formLoad reads the file's two texts into PresidentName and
 * PresidentDetails and splits the details back into the four small fields. Save and Exit checks
 * the fields, writes the name and details as one two-text line, and unloads. Delete first asks,
 * then writes two empty texts. Focus-in events, caught by the event filter, mark the focused field
 * yellow, and focusAfter sends focus back to the marked field after each message box.
 */
#include "activities/arrange/new_president_dialog.h"

#include "activities/arrange/new_president_record.h"
#include "activities/arrange/ordering_lists.h"
#include "app/dialog_frame.h"
#include "app/program.h"
#include "app/zelmact.h"
#include "platform/files/list_file.h"
#include "platform/files/save_file.h"
#include "platform/services/services.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>

using controls::CommandButton;
using controls::Panel3D;

namespace {

using rt::CR;

// Index i is the same field in Captions, Label1, Text1 and the field index that
// checkNewPresidentFields reports: 0 name, 1 month, 2 day, 3 year, 4 age.
const char *const Captions[5] = {"New President's Name:", "Month Sustained: (3 Letters):",
                                 "Day Sustained: (1 or 2 Numbers):", "Year Sustained: (4 Numbers):",
                                 " Age When Sustained: (2 Numbers):"};
// The captions take the room their words need at the desktop's fonts: the fields stand this far
// to the right of their designed places, and the dialog is as much wider.
constexpr int CaptionRoom = 660;
// Each caption label ends 60 twips before its field. For the name it spans 60..2610 and the field
// starts at 2670.
const int FieldLeft[5] = {2010 + CaptionRoom, 3090 + CaptionRoom, 3090 + CaptionRoom, 3090 + CaptionRoom,
                          3090 + CaptionRoom};
constexpr int DialogWidth = 5400 + CaptionRoom;
constexpr int DialogHeight = 4260;
// The rows are about 500 twips apart, each 300 high.
const int FieldTop[5] = {195, 690, 1200, 1695, 2205};
const int FieldWidth[5] = {2725, 990, 990, 990, 990};

} // namespace

Form27::Form27()
{
    setObjectName(QStringLiteral("Form27"));
    app::setEntryDialogFlags(this);
    // It stays where it opens, over the middle of the main window.
    setMoveable(false);
}

void Form27::createControls()
{
    setWindowTitle(QStringLiteral("New President Entry"));
    setKeyPreview(true);
    setDesignSizeTwips(DialogWidth, DialogHeight);
    // The menu actions are connected only when buildMenus succeeds. Each one runs the same handler
    // as its button.
    if (buildMenus({{QStringLiteral("mOS"), QStringLiteral("&Save and Exit"), {}},
                   {QStringLiteral("mOD"), QStringLiteral("&Delete"), {}},
                   {QString(), QStringLiteral("-"), {}},
                   {QStringLiteral("mOE"), QStringLiteral("E&xit"), {}}})) {
        connect(menus.action(QStringLiteral("mOS")), &QAction::triggered, this, [this] { Command1_Click(); });
        connect(menus.action(QStringLiteral("mOD")), &QAction::triggered, this, [this] { Command3_Click(); });
        connect(menus.action(QStringLiteral("mOE")), &QAction::triggered, this, [this] { Command2_Click(); });
        connect(menus.action(QStringLiteral("mH")), &QAction::triggered, this, [this] {
            SetHourglassPointer();
            ShowNewPresidentHelp();
        });
    }

    QWidget *body = app::createEntryBody(this);
    // The panel colour's label covers the dialog and carries the right-button pop-up.
    Label2 = new QLabel(body);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The label is 3240 twips high, so the buttons at 3300 sit below it.
    controls::setGeometryTwips(Label2, 0, 0, DialogWidth, 3240);
    controls::setBackColor(Label2, rt::SysButtonFace);
    Panel3D5 = new Panel3D(QStringLiteral("Panel3D5"), body);
    // Each panel is inset 90 twips on every side within its parent, which takes 240 and then 420
    // twips off the dialog's width.
    controls::setGeometryTwips(Panel3D5, 90, 90, DialogWidth - 240, 3060);
    Panel3D6 = new Panel3D(QStringLiteral("Panel3D6"), Panel3D5);
    controls::setGeometryTwips(Panel3D6, 90, 90, DialogWidth - 420, 2880);
    Panel3D6->setBevel(controls::Bevel::Inset);
    // Text2 is never shown. Its palette's Base colour is read as the fields' normal colour by
    // formLoad and HighlightPresidentField.
    Text2 = new QLineEdit(body);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(Captions[i]), Panel3D6);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        controls::setGeometryTwips(Label1[i], 60, FieldTop[i], FieldLeft[i] - 120, 300);
        QFont f = Label1[i]->font();
        f.setPointSizeF(8);
        f.setBold(true);
        Label1[i]->setFont(f);
        Text1[i] = new QLineEdit(Panel3D6);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // The same length limit holds for all five fields, including the three-letter month.
        Text1[i]->setMaxLength(arrange::NewPresidentFieldLength);
        controls::setGeometryTwips(Text1[i], FieldLeft[i], FieldTop[i], FieldWidth[i], 300);
        // Lets eventFilter see each field's focus-in and mark it.
        Text1[i]->installEventFilter(this);
    }
    Command1 = new CommandButton(QStringLiteral("Command1"), QStringLiteral("&Save and Exit"), body);
    Command3 = new CommandButton(QStringLiteral("Command3"), QStringLiteral("&Delete"), body);
    Command2 = new CommandButton(QStringLiteral("Command2"), QStringLiteral("E&xit"), body);
    // Each button moves right by half of CaptionRoom, so the row stays centred in a dialog made
    // CaptionRoom wider.
    controls::setGeometryTwips(Command1, 360 + CaptionRoom / 2, 3300, 1500, 465);
    controls::setGeometryTwips(Command3, 1990 + CaptionRoom / 2, 3300, 1425, 465);
    controls::setGeometryTwips(Command2, 3560 + CaptionRoom / 2, 3300, 1500, 465);
    Command1->installEventFilter(this);
    connect(Command1, &QAbstractButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
    setDefaultButton(Command1);
    setCancelButton(Command2);
    // With these filters, a right-click on the panels, the colour label or any button also raises
    // the options pop-up.
    for (QWidget *w : {(QWidget *)Panel3D5, (QWidget *)Panel3D6, (QWidget *)Label2, (QWidget *)Command1,
                       (QWidget *)Command2, (QWidget *)Command3})
        w->installEventFilter(this);
    for (auto &l : Label1)
        l->installEventFilter(this);
    // Tab runs name, month, day, year, age, then Save and Exit, Delete, Exit.
    QWidget::setTabOrder(Text1[0], Text1[1]);
    for (int i = 1; i < 4; ++i)
        QWidget::setTabOrder(Text1[i], Text1[i + 1]);
    QWidget::setTabOrder(Text1[4], Command1);
    QWidget::setTabOrder(Command1, Command3);
    QWidget::setTabOrder(Command3, Command2);
}

void Form27::ResetPresidentEntry()
{
    PresidentName.clear();
    PresidentDetails.clear();
    deleteAnswer = 0;
}

// The entry is reset first, so a missing or unparsable file leaves every field empty.
void Form27::formLoad()
{
    ResetPresidentEntry();
    QByteArray bytes;
    arrange::NamePair read;
    if (arrange::readListFile(arrange::NewPresidentFile, &bytes) && arrange::parseNewPresident(bytes, &read)) {
        PresidentName = read.name;
        PresidentDetails = read.details;
    }
    Text1[0]->setText(PresidentName);
    // Details such as "JAN. 5 1990   AGE - 80" split into "JAN", "5", "1990" and "80". Details
    // that do not read back give four empty fields.
    const arrange::NewPresidentFields f = arrange::splitNewPresidentDetails(PresidentDetails);
    Text1[1]->setText(f.month);
    Text1[2]->setText(f.day);
    Text1[3]->setText(f.year);
    Text1[4]->setText(f.age);
    resizeTwips(DialogWidth, DialogHeight);
    // The dialog cannot be resized once it has its designed size.
    setFixedSize(size());
    // It stands a little below the main window's centre.
    app::centreOnMainWindow(this, 100);
    controls::setBackColor(Panel3D5, controls::backColor(Label2));
    controls::setBackColor(Panel3D6, controls::backColor(Label2));
    // The fields take the plain edit background. HighlightPresidentField returns unmarked fields
    // to this same colour.
    for (auto &t : Text1)
        controls::setBackColor(t, rt::fromQColor(Text2->palette().color(QPalette::Base)));
    SetDefaultPointer();
}

void Form27::formUnload(bool &)
{
    // Index 6 matches none of the fields 0..4, so this clears every mark.
    HighlightPresidentField(6);
    ResetPresidentEntry();
}

void Form27::HighlightPresidentField(int index)
{
    // If Text2 is already gone, white stands in as the normal colour.
    const rt::ColorNum normal = rt::fromQColor(Text2 ? Text2->palette().color(QPalette::Base) : QColor(Qt::white));
    for (int i = 0; i < 5; ++i)
        app::markEntryField(Label1[i], Text1[i], i == index, normal);
}

int Form27::markedField() const
{
    for (int i = 0; i < 5; ++i)
        if (app::isMarkedEntryField(Text1[i]))
            return i;
    return -1;
}

// After a message box, focus returns to the field the user was on, or goes to the fallback when no
// field is marked.
void Form27::focusAfter(QWidget *fallback)
{
    const int marked = markedField();
    if (marked >= 0)
        Text1[marked]->setFocus();
    else if (fallback)
        fallback->setFocus();
}

// The name is not trimmed before the check, so a name of blanks passes the check.
// newPresidentSavedName then drops its leading blanks and saves it as empty.
void Form27::Command1_Click()
{
    arrange::NewPresidentFields f;
    f.name = Text1[0]->text();
    f.month = rt::Trim(Text1[1]->text());
    f.day = rt::Trim(Text1[2]->text());
    f.year = rt::Trim(Text1[3]->text());
    f.age = rt::Trim(Text1[4]->text());
    int field = 0;
    const QString problem = arrange::checkNewPresidentFields(f, &field);
    if (!problem.isEmpty()) {
        svc::sound().beep();
        svc::dialogs().msgBox(problem, svc::Information, QStringLiteral("Save and Exit Command"));
        // The dialog is checked to be still loaded after the message box before focus is set on
        // the reported field.
        if (isLoaded() && Text1[field])
            Text1[field]->setFocus();
        return;
    }
    PresidentName = arrange::newPresidentSavedName(f.name);
    // For example, fields JAN, 5, 1990 and 80 give "JAN. 5 1990   AGE - 80", in capitals.
    PresidentDetails = arrange::NewPresidentDetails(f);
    files::ListWriter writer(arrange::NewPresidentFile);
    writer.writeFields({PresidentName, PresidentDetails});
    QString reason;
    // When the commit fails, the dialog stays open with the typed fields so the save can be tried
    // again.
    if (!writer.commit(&reason)) {
        svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The new president could not be saved"),
                                                  arrange::NewPresidentFile, reason),
                              svc::Critical, QStringLiteral("Save and Exit Command"));
        return;
    }
    ResetPresidentEntry();
    unload();
}

void Form27::Command3_Click()
{
    // With no name there is nothing to delete, so no question is asked.
    if (Text1[0]->text().isEmpty()) {
        focusAfter(Command3);
        return;
    }
    svc::sound().beep();
    // The No button is the default, so pressing Enter keeps the entry.
    deleteAnswer = svc::dialogs().msgBox(QStringLiteral("This Command will Delete all entries.") + CR
                                             + QStringLiteral("It also deletes the current") + CR
                                             + QStringLiteral("New Presidents file.  Proceed?"),
                                         svc::Exclamation | svc::YesNo | svc::DefaultButton2, QStringLiteral("Delete Command"));
    // If the dialog unloaded while the box was open, its controls are not touched.
    if (!isLoaded())
        return;
    if (deleteAnswer == svc::AnswerYes) {
        for (auto &t : Text1)
            t->clear();
        PresidentName.clear();
        PresidentDetails.clear();
        files::ListWriter writer(arrange::NewPresidentFile);
        // Two empty texts still parse as a record. isNewPresident treats the empty name as no
        // sixteenth president.
        writer.writeFields({QString(), QString()});
        QString reason;
        if (!writer.commit(&reason))
            svc::dialogs().msgBox(files::notSavedText(QStringLiteral("The new president could not be deleted"),
                                                      arrange::NewPresidentFile, reason),
                                  svc::Critical, QStringLiteral("Delete Command"));
        HighlightPresidentField(6);
    }
    // Focus goes back to the marked field; otherwise, after a deletion or a No answer, it goes to
    // Exit.
    focusAfter(Command2);
}

void Form27::Command2_Click() { unload(); }

void Form27::ShowNewPresidentHelp()
{
    // Undoes the hourglass that the F1 and menu paths set before calling here.
    SetDefaultPointer();
    svc::help().show(app::HelpFile, 7000);
    if (isLoaded())
        focusAfter(Command1);
}

void Form27::formKeyDown(int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F1) {
        SetHourglassPointer();
        ShowNewPresidentHelp();
        // Setting key to 0 consumes F1 so it goes no further.
        key = 0;
    }
}

void Form27::formMouseUp(Qt::MouseButton button, const QPoint &)
{
    if (button == Qt::RightButton)
        app::popUpOptions(menus);
}

// Focus on field i marks only that field. Focus on Save and Exit clears every mark. A right-click
// that raises the pop-up is consumed; other events go on to the base filter.
bool Form27::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 5; ++i)
            if (watched == Text1[i])
                HighlightPresidentField(i);
        if (watched == Command1)
            HighlightPresidentField(6);
    }
    if (isLoaded() && app::popUpOptionsOnRightClick(this, watched, event, menus))
        return true;
    return forms::Form::eventFilter(watched, event);
}
