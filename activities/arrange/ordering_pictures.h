// The pictures of the ordering activity: the table of the presidents' portrait cards with the
// texts their pop-up shows, the intro pictures of the three lists, and the picture area and the
// fitting of a picture into it.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace arrange {

struct PresidentPicture {
    const char *stem;
    const char *name;
    const char *born;
    const char *years; // years in office; empty for the rows that build theirs
};

constexpr int PresidentPictureRows = 16;
// Row r belongs to the president at list position r (from 0); row 15 to the sixteenth
// president, counted only when the new president's name ends with this surname.
const PresidentPicture &presidentPictureRow(int row);
inline const QString SixteenthSurname = QStringLiteral("MONSON");

// True when the new president's name, in capitals, ends with the sixteenth president's surname.
bool sixteenthPresidentMatches(const QString &newPresidentName);

// The years in office of a row: rows 0 to 13 as the table gives them; row 14 its start year, " -"
// and the sixteenth president's first year when there is one; row 15 that year and " -".
QString presidentYears(int row, const QString &termYear);
// The text under a president's picture in the pop-up: the years, "   Born:  " and the year.
QString presidentPanelText(int row, const QString &termYear);

struct IntroPicture {
    QString stem;
    QString caption;
    int inset = 0;      // twips taken off the picture's height and width
    int raise = 815;    // twips the panel stands above the main panel's centre
    bool widePopup = false; // shown in the pop-up's zelm::WidePopupLayout
};

// The intro picture of a list: the presidents' by the sixteenth president; the books' by the
// draw `choice` (1 or 2).
IntroPicture presidentsIntro(bool sixteenthPresident);
IntroPicture bookIntro(int mode, int choice);

// The picture area's design place (twips): beside the name panel, under the slots.
constexpr QRect PictureArea(2080, 5605, 1900, 1590);

// The size a picture of size `picture` takes in an area of size `area` (all in twips): a smaller
// picture grows one twip a side at a time until one side reaches the area's size + 60; a larger
// one shrinks until both sides are at most the area's size + 60.
QSize fitPictureSize(const QSize &picture, const QSize &area);

} // namespace arrange
