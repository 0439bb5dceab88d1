// The pictures of the church-history activities: which picture an event of the year quiz and an
// answer or question of the map shows, with its caption, and how a picture is fitted into its
// frame.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

namespace history {

struct PictureEntry {
    QString stem;    // the file is the stem and ".bmp" in the program folder
    QString caption; // the pop-up's caption
};

// The picture of a timeline record (1 to 105); none for the records without one.
std::optional<PictureEntry> eventPicture(int recordNumber);

// The map: the topic picture of a question record (asked at Start/Next), and the picture of the
// place an answer names. A place request is the right place's index 0 to 10; records 25 and 27
// show Nauvoo itself and record 16 the Sacred Grove, whatever the place.
std::optional<PictureEntry> mapTopicPicture(int recordNumber);
int mapPlaceIndex(int request, int recordNumber);
std::optional<PictureEntry> mapPlacePicture(int placeIndex);

// Every stem the tables name, each once.
QList<QString> allPictureStems();

// The scale factor cut to its first five characters as decimal text ("0.8625" -> 0.862,
// "1.035" stays), the way the pictures were always sized.
double cutFactor(float q);

// A picture of w x h twips fitted into the year quiz's picture frame (frameW x frameH), and
// centred in it: upright pictures 2070 high, wide ones 2310 wide and at most 2070 high.
QRect fitEventPicture(int w, int h, int frameW = 2520, int frameH = 2558);
// A picture fitted into the map's picture panel: its longer side 1860, centred.
QRect fitMapPicture(int w, int h, int panelW = 1995, int panelH = 2143);

} // namespace history
