// The ordering window's pictures: the intro picture, the presidents' pictures read while the
// window waits, the picture area beside the name panel, the pop-up of a picture and the gallery
// of the presidents.
#include "activities/arrange/ordering_window.h"

#include "activities/arrange/ordering_pictures.h"
#include "app/picture_popup.h"
#include "app/zelmact.h"
#include "platform/forms/life.h"
#include "platform/services/services.h"

#include <QAction>
#include <QPixmap>
#include <QTimer>

using arrange::PictureArea;

namespace {

// A president's face. The sixteen faces are large decoded, and they show only in this window, so
// they live with the window's pictures and go when it closes; the next open reads them again while
// it waits for the user.
QPixmap loadPicture(const QString &stem)
{
    const QString path = Form29::pictureFile(stem);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

} // namespace

// ---- the intro picture and the presidents' pictures ----------------------------------------

void Form5::chooseIntroPicture()
{
    const int mode = Z.ActivityMode;
    arrange::IntroPicture intro;
    if (mode == zelm::PresidentsList) {
        const bool sixteenth = arrange::sixteenthPresidentMatches(newPresident.name);
        intro = arrange::presidentsIntro(sixteenth);
        NewPresidentTermYear = sixteenth ? arrange::NewPresidentTermYear(newPresident.details) : QString();
        if (intro.widePopup)
            Z.ShowMode = zelm::WidePopupLayout;
    } else {
        const int choice = int(rt::Int(double(svc::random().next()) * 2 + 1));
        intro = arrange::bookIntro(mode, choice);
    }
    IntroPictureStem = intro.stem;
    IntroPictureCaption = intro.caption;
    Image1->setProperty("inset", intro.inset);
    Image1->setProperty("raise", intro.raise);
    // A book's title picture is large, and each book's window shows one of two: it is decoded at
    // every open rather than kept, when the window first draws it, and goes with the window.
    if (mode == zelm::PresidentsList)
        Image1->setPicture(loadPicture(intro.stem));
    else
        Image1->setPictureFile(Form29::pictureFile(intro.stem));
}

// Sizes and centres the intro panel. The picture loses `inset` twips each way and is then scaled.
// The panel is the wider of the picture plus 100 twips and the caption plus 12 pixels. It is `h`
// plus 360 twips tall, so the picture's 300-twip top leaves 60 twips below it. The panel is
// centred in Panel3D12, then moved 15 twips left and `raise` twips up. For example, with Panel3D12
// 800 pixels wide and the panel 300 wide, left is 400 - 150 - twipsToPixels(15).
void Form5::placeIntroPicture()
{
    // Nothing is placed before chooseIntroPicture has set a stem, so an empty stem means there is
    // no intro to show.
    if (!Image1 || !Panel3D22 || IntroPictureStem.isEmpty())
        return;
    const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    const int inset = Image1->property("inset").toInt();
    const int raise = Image1->property("raise").toInt();
    const QSize picture = Image1->pictureSize();
    // qMax keeps the size at zero or more when the inset is larger than the picture, as it is for
    // an empty picture of size 0.
    const int w = qMax(0, rt::twipsToPixels((rt::pixelsToTwips(picture.width()) - inset) * sx));
    const int h = qMax(0, rt::twipsToPixels((rt::pixelsToTwips(picture.height()) - inset) * sy));
    Image1->setGeometry(rt::twipsToPixels(50 * sx), rt::twipsToPixels(300 * sy), w, h);
    const int panelW = qMax(w + rt::twipsToPixels(100 * sx), Panel3D22->fontMetrics().horizontalAdvance(IntroPictureCaption) + 12);
    const int panelH = h + rt::twipsToPixels(360 * sy);
    // Only the x set just above is replaced, so the picture is centred in the panel's width and
    // keeps its 300-twip top.
    Image1->move((panelW - w) / 2, Image1->y());
    const int left = Panel3D12->width() / 2 - panelW / 2 - rt::twipsToPixels(15 * sx);
    // The top is clamped at 0 so a large `raise` cannot push the panel above Panel3D12. The width
    // is clamped to Panel3D12's width.
    const int top = qMax(0, Panel3D12->height() / 2 - panelH / 2 - rt::twipsToPixels(raise * sy));
    Panel3D22->setGeometry(qMax(0, left), top, qMin(panelW, Panel3D12->width()), panelH);
}

void Form5::SizeIntroPicture()
{
    if (!Image1 || !Panel3D22 || IntroPictureStem.isEmpty())
        return;
    // Keeps the inset in the shared Z state as a 16-bit value, read from the property that
    // chooseIntroPicture set.
    Z.IntroPictureInset = qint16(Image1->property("inset").toInt());
    placeIntroPicture();
    Panel3D22->setCaption(IntroPictureCaption);
    // Books show their intro picture only when it was found; the presidents' panel always shows.
    const bool loaded = Image1->hasPicture();
    if (loaded || Z.ActivityMode == zelm::PresidentsList) {
        Panel3D22->show();
        Panel3D22->raise();
        Image1->show();
        // No cancel button is set while the intro panel shows. HideIntroPicture puts Command3
        // back.
        setCancelButton(nullptr);
    }
}

void Form5::LoadPresidentPictures()
{
    // The pictures show only in a round and in the gallery, so they are read once the window
    // is open and waits for the user, a picture a turn, and at once when a round or the gallery
    // wants one before that (ensurePresidentPictures). A missing picture leaves its own place
    // empty; the others are loaded all the same.
    for (int r = 0; r < arrange::PresidentPictureRows; ++r) {
        Image3[r]->hide();
        Label2[r]->hide();
    }
    // Row 15, the sixteenth picture, is read only when the new president matches it.
    // ShowPresidentPicture likewise refuses that row.
    presidentPicturesWanted = arrange::sixteenthPresidentMatches(newPresident.name) ? 16 : 15;
    presidentPicturesRead = 0;
}

// Reads the next unread row and returns true while more remain, so callers loop or reschedule
// until it returns false. The counter advances even when a picture is missing: a null pixmap is
// set and the label keeps its old size. For example, with 15 wanted and 14 read, it reads row 14,
// the count becomes 15, and it returns false.
bool Form5::readNextPresidentPicture()
{
    if (presidentPicturesRead >= presidentPicturesWanted)
        return false;
    const int r = presidentPicturesRead++;
    const QPixmap picture = loadPicture(QString::fromLatin1(arrange::presidentPictureRow(r).stem));
    Image3[r]->setPixmap(picture);
    if (!picture.isNull())
        Image3[r]->resize(picture.size());
    return presidentPicturesRead < presidentPicturesWanted;
}

void Form5::ensurePresidentPictures(int lastRow)
{
    // Reads rows in order until row `lastRow` is read or none are left. With 2 read and `lastRow`
    // 5, it reads rows 2 to 5 and stops with the count at 6. A `lastRow` beyond the wanted count
    // stops at that count.
    while (presidentPicturesRead <= lastRow && readNextPresidentPicture()) {
    }
}

void Form5::readPresidentPicturesMeanwhile()
{
    // The flag keeps a second timer chain from starting for the same load.
    if (presidentPicturesMeanwhile || presidentPicturesRead >= presidentPicturesWanted)
        return;
    presidentPicturesMeanwhile = true;
    readPresidentPictureLater(forms::Life(*this));
}

void Form5::readPresidentPictureLater(const forms::Life &life)
{
    // One picture a turn of the message loop, for this load only: an unload (or an unload and
    // a new load) in between ends it.
    QTimer::singleShot(0, this, [this, life] {
        // Each turn reads one picture and schedules the next only while more remain. Rounds and
        // the gallery share the same counter through ensurePresidentPictures, so the chain goes on
        // from wherever they left it.
        if (life.stillAlive() && readNextPresidentPicture())
            readPresidentPictureLater(life);
    });
}

void Form5::placeGallery()
{
    // Gives the gallery three columns at 15%, 45% and 75% of the width. A row is at 250 twips when
    // i % 6 is below 3, and at 3250 otherwise, so each page of six has two rows of three. For
    // example, i = 4 sits at 45% and 3250. The sixteenth (i = 15) sits alone at 40% on the lower
    // row of the last page.
    static const double lefts[3] = {0.15, 0.45, 0.75};
    const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
    for (int i = 0; i < 16; ++i) {
        const double fraction = i == 15 ? 0.4 : lefts[i % 3];
        GalleryLefts[i] = int(Panel3D12->width() * fraction);
        GalleryTops[i] = rt::twipsToPixels(((i % 6) < 3 && i != 15 ? 250 : 3250) * sy);
    }
}

// ---- picture area, pop-up and gallery ------------------------------------------------------

void Form5::HideIntroPicture()
{
    if (!Image1 || !Panel3D22)
        return;
    Image1->hide();
    Panel3D22->setCaption(QStringLiteral("  "));
    Panel3D22->hide();
    // Puts back the cancel button that SizeIntroPicture removed.
    setCancelButton(Command3);
    Panel3D22->setCaption(QStringLiteral(" "));
}

void Form5::Check3D1_Click()
{
    // 1 means pictures on and 2 means off. The pending copy lets SetPictureSwitch move the name
    // panel once for this change.
    PictureSwitch = Check3D1->isChecked() ? 1 : 2;
    PictureSwitchPending = PictureSwitch;
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    SetPictureSwitch(PictureSwitch);
    // View Presidents is offered only after an all-correct round, and only while pictures are on.
    if (Panel3D3->caption().startsWith(QLatin1String("ALL CORRECT")) && PictureSwitch == 1) {
        Command7->show();
        menus.setEnabled(QStringLiteral("mOV"), true);
    }
    if (PictureSwitch != 1 && !Command7->isHidden())
        Command7->hide();
}

void Form5::SetPictureSwitch(int state)
{
    if (state != 1) {
        Check3D1->setText(QStringLiteral("&Picture Off"));
        menus.setChecked(QStringLiteral("mOP"), false);
        placeNamePanel(false);
        Panel3D24->hide();
        return;
    }
    Check3D1->setText(QStringLiteral("&Picture On"));
    menus.setChecked(QStringLiteral("mOP"), true);
    // The name panel is re-placed only once per switch. Clearing the pending value keeps later
    // calls with state 1 from moving it again.
    if (PictureSwitchPending == 1) {
        placeNamePanel(true);
        PictureSwitchPending = 0;
    }
    Panel3D24->setBevel(controls::Bevel::None);
    controls::setBackColor(Panel3D24, controls::backColor(Frame1));
    placeScaledTwips(Panel3D24, PictureArea.x(), PictureArea.y(), PictureArea.width(), PictureArea.height());
    Command6->hide();
    Command10->hide();
    Panel3D24->show();
    Panel3D24->raise();
    // A picture is fitted only once the round has a current position and the presidents are not
    // completed.
    if (round.CurrentPosition() > 0 && PresidentsCompleted == 0)
        FitPresidentPicture();
}

// State 33 means a pop-up is enlarging and 50 means the gallery is open. In both, the area is left
// as it is. All pictures are hidden first, so only the one in hand shows, and an index outside
// 0..15 leaves the area empty.
void Form5::FitPresidentPicture()
{
    if (PictureViewState == 33 || Panel3D3->caption().isEmpty() || PictureViewState == 50)
        return;
    const int k = round.originInHand();
    for (auto &image : Image3)
        image->hide();
    if (k < 0 || k >= 16 || !Image3[k])
        return;
    // Reads the pictures up to this row at once if the background chain has not reached it yet.
    ensurePresidentPictures(k);
    if (Image3[k]->pixmap().isNull())
        return;
    const QSize own = Image3[k]->pixmap().size();
    const QSize area(int(rt::pixelsToTwips(Panel3D24->width())), int(rt::pixelsToTwips(Panel3D24->height())));
    const QSize fitted =
        arrange::fitPictureSize(QSize(int(rt::pixelsToTwips(own.width())), int(rt::pixelsToTwips(own.height()))), area);
    Image3[k]->setScaledContents(true);
    // Centres the fitted size in twips. For example, an area of 3000×2000 with a fitted size of
    // 1500×2000 gives a left of 750 and a top of 0.
    Image3[k]->setGeometry(rt::twipsToPixels(area.width() / 2 - fitted.width() / 2),
                           rt::twipsToPixels(area.height() / 2 - fitted.height() / 2), rt::twipsToPixels(fitted.width()),
                           rt::twipsToPixels(fitted.height()));
    Image3[k]->show();
}

void Form5::ShowPresidentPicture(int row)
{
    if (row < 0 || row >= 16)
        return;
    if (row == 15 && !arrange::sixteenthPresidentMatches(newPresident.name))
        return;
    SetHourglassPointer();
    Z.ShowMode = zelm::PanelPopupLayout;
    // In the gallery (state 50), Panel3D25 covers the area during the pop-up. Otherwise state 33
    // keeps FitPresidentPicture from acting until the pop-up is closed.
    if (PictureViewState == 50) {
        Panel3D25->setGeometry(Panel3D24->rect());
        Panel3D25->show();
        Panel3D25->raise();
    } else {
        PictureViewState = 33;
        Panel3D24->setCaption(QStringLiteral(" Enlarging Picture"));
    }
    Panel3D25->setCaption(QString());
    Z.ShowMode = zelm::WidePanelPopupLayout;
    const arrange::PresidentPicture &p = arrange::presidentPictureRow(row);
    Z.PictureName = QString::fromLatin1(p.stem);
    Z.PictureCaption = QString::fromLatin1(p.name);
    Z.PicturePanelText = arrange::presidentPanelText(row, NewPresidentTermYear);
    // These Z fields carry the picture to the Form29 pop-up, which opens only when the row has a
    // name.
    if (!Z.PictureCaption.isEmpty())
        Form29::instance().showModal();
    // The window can close while the pop-up is modal, so nothing more is touched if it has been
    // unloaded.
    if (!isLoaded())
        return;
    if (PictureViewState == 33) {
        // State 40 lets the fit run, then 0 returns the area to normal.
        PictureViewState = 40;
        FitPresidentPicture();
        Panel3D24->setCaption(QStringLiteral("Picture Area"));
        PictureViewState = 0;
    }
    Panel3D25->hide();
    SetDefaultPointer();
}

void Form5::ShowCurrentPicture()
{
    // The intro picture is enlarged for a book, or while the presidents' intro is visible.
    // Otherwise the president in hand is enlarged.
    if (Z.ActivityMode != zelm::PresidentsList || (Image1 && !Image1->isHidden())) {
        if (IntroPictureStem.isEmpty())
            return;
        SetHourglassPointer();
        Z.PictureName = IntroPictureStem;
        Z.PictureCaption = IntroPictureCaption;
        Z.PicturePanelText = IntroPictureCaption;
        Form29::instance().showModal();
        if (isLoaded())
            SetDefaultPointer();
        return;
    }
    const int row = round.originInHand();
    if (row >= 0)
        ShowPresidentPicture(row);
}

void Form5::mOP_Click()
{
    // Goes through the check box, so Check3D1_Click does the switching for the menu and the button
    // alike.
    if (!menus.action(QStringLiteral("mOP"))->isEnabled() || !Check3D1->isEnabled())
        return;
    const bool on = !menus.isChecked(QStringLiteral("mOP"));
    setPictureCheck(on);
}

void Form5::setPictureCheck(bool on)
{
    Check3D1->setChecked(on);
    Check3D1_Click();
}

void Form5::ToggleGalleryMenus()
{
    // Flips each item rather than setting it, so calls must pair: Command7_Click opens and
    // Command6_Click closes.
    for (const char *name : {"mOC", "mOT", "mOP", "mORep"}) {
        QAction *a = menus.action(QString::fromLatin1(name));
        if (a)
            a->setEnabled(!a->isEnabled());
    }
}

void Form5::Command7_Click()
{
    if (Z.ActivityMode != zelm::PresidentsList || Command7->isHidden())
        return;
    ToggleGalleryMenus();
    // After the flip, the report item is disabled whatever it was before. Command6_Click's flip
    // enables it again.
    menus.setEnabled(QStringLiteral("mORep"), false);
    Command3->setEnabled(false);
    setStartEnabled(false);
    Panel3D24->setCaption(QString());
    controls::setBackColor(Panel3D24, controls::backColor(Frame1));
    Panel3D24->setBevel(controls::Bevel::Raised);
    Panel3D24->setGeometry(0, 0, Panel3D12->width(), Panel3D12->height());
    Panel3D24->raise();
    Command6->setEnabled(true);
    Command6->show();
    Command10->show();
    // Setting "&First" before the click makes the first page show, and the caption then moves on
    // to "&Second".
    Command10->setText(QStringLiteral("&First"));
    Command10_Click();
}

void Form5::showGalleryPage(int first, int last)
{
    ensurePresidentPictures(last);
    for (int i = 0; i < 16; ++i) {
        Image3[i]->hide();
        Label2[i]->hide();
    }
    // Each picture is scaled by the elastic factors about its unscaled centre. For example, own
    // width 100 with sx 1.5 gives 150, and the left becomes L - 75 + 50 = L - 25, so the centre
    // stays at L + 50. The label is centred on that same point, 100 twips below the picture.
    for (int i = first; i <= last && i < 16; ++i) {
        const double sx = elastic.isEnabled() ? elastic.scaleX() : 1.0;
        const double sy = elastic.isEnabled() ? elastic.scaleY() : 1.0;
        const QSize own = Image3[i]->pixmap().size();
        const QSize picture(int(own.width() * sx), int(own.height() * sy));
        Image3[i]->setScaledContents(true);
        Image3[i]->setGeometry(GalleryLefts[i] - picture.width() / 2 + own.width() / 2, GalleryTops[i], picture.width(),
                               picture.height());
        Image3[i]->show();
        Label2[i]->move(GalleryLefts[i] + own.width() / 2 - Label2[i]->width() / 2,
                        GalleryTops[i] + picture.height() + rt::twipsToPixels(100));
        Label2[i]->show();
    }
}

// The caption names the page the click shows: 0–5, 6–11, then 12 up to ListSize() - 1. With 16
// names the last page is 12–15, and with 15 names it is 12–14. State 50 marks the gallery as open,
// and the disabled check box is how mOV_Click tells that it is open.
void Form5::Command10_Click()
{
    setCancelButton(Command6);
    Check3D1->setEnabled(false);
    Panel3D24->move(0, 0);
    const QString caption = Command10->text();
    if (caption == QLatin1String("&First")) {
        showGalleryPage(0, 5);
        Command10->setText(QStringLiteral("&Second"));
    } else if (caption == QLatin1String("&Second")) {
        showGalleryPage(6, 11);
        Command10->setText(QStringLiteral("&Last"));
    } else {
        showGalleryPage(12, ListSize() - 1);
        Command10->setText(QStringLiteral("&First"));
    }
    PictureViewState = 50;
    Panel3D24->show();
    Command6->setFocus();
}

void Form5::Command6_Click()
{
    if (!Command6->isEnabled())
        return;
    ToggleGalleryMenus();
    setCancelButton(Command3);
    Panel3D24->hide();
    setStartEnabled(true);
    Check3D1->setEnabled(true);
    for (int i = 0; i < 16; ++i) {
        Image3[i]->hide();
        Label2[i]->hide();
    }
    Panel3D24->setCaption(QStringLiteral("Picture Area"));
    Command3->setEnabled(true);
    PictureViewState = 0;
    Z.ShowMode = zelm::PlainPopupLayout;
    Command6->setEnabled(false);
    Command6->hide();
    Command10->hide();
    // Switching the check off and then on runs Check3D1_Click twice. This re-places the name panel
    // through the pending value and refits the picture in hand.
    SetPictureSwitch(1);
    setPictureCheck(false);
    setPictureCheck(true);
    FocusStartButton();
}

void Form5::mOV_Click()
{
    if (!menus.action(QStringLiteral("mOV"))->isEnabled())
        return;
    // An enabled check box means the gallery is closed, so the click opens it. Otherwise the click
    // closes it.
    if (Check3D1->isEnabled())
        Command7_Click();
    else
        Command6_Click();
}
