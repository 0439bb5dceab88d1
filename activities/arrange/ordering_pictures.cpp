/*
 * Holds the sixteen-row table of portrait cards and builds from it the texts the presidents'
 * pop-up shows. It also picks each list's intro picture with its caption, inset and raise, and
 * sizes a picture to an area. Row lookups go through presidentPictureRow, which clamps the index,
 * and presidentYears and presidentPanelText build on it. Rows 14 and 15 take the sixteenth
 * president's first year from the caller instead of the table. The intro functions leave unset
 * IntroPicture fields at the struct's defaults.
 */
#include "activities/arrange/ordering_pictures.h"

#include "activities/arrange/ordering_lists.h"
#include "app/zelmact.h"
#include "platform/basic/basic.h"

namespace arrange {

namespace {

// Rows are in list order. Row 14 holds only a start year and row 15 an empty years field, because
// presidentYears builds both from the term year the caller passes.
const PresidentPicture Presidents[PresidentPictureRows] = {
    {"js1", "Joseph Smith", "1805", "1830 - 1844"},
    {"by1", "Brigham Young", "1801", "1847 - 1877"},
    {"jt1", "John Taylor", "1808", "1880 - 1887"},
    {"ww1", "Wilford Woodruff", "1807", "1889 - 1898"},
    {"ls1", "Lorenzo Snow", "1814", "1898 - 1901"},
    {"jfs1", "Joseph F. Smith", "1838", "1901 - 1918"},
    {"hjg1", "Heber J. Grant", "1856", "1918 - 1945"},
    {"gas1", "George Albert Smith", "1870", "1945 - 1951"},
    {"dom1", "David O. McKay", "1873", "1951 - 1970"},
    {"jfs2", "Joseph Fielding Smith", "1876", "1970 - 1972"},
    {"hbl1", "Harold B. Lee", "1899", "1972 - 1973"},
    {"swk1", "Spencer W. Kimball", "1895", "1973 - 1985"},
    {"etb1", "Ezra Taft Benson", "1899", "1985 - 1994"},
    {"hwh1", "Howard W. Hunter", "1907", "1994 - 1995"},
    {"gbh1", "Gordon B. Hinckley", "1910", "1995"},
    {"tsm1", "Thomas S. Monson", "1927", ""},
};

} // namespace

// Clamps the index into 0..15, so -1 reads row 0 and 20 reads row 15 instead of running past the
// table.
const PresidentPicture &presidentPictureRow(int row) { return Presidents[qBound(0, row, PresidentPictureRows - 1)]; }

bool sixteenthPresidentMatches(const QString &newPresidentName)
{
    // Takes the last six characters upper-cased, six being the length of SixteenthSurname, so the
    // comparison ignores letter case.
    return rt::UCase(rt::Right(newPresidentName, 6)) == SixteenthSurname;
}

QString presidentYears(int row, const QString &termYear)
{
    // Row 14 reads the table directly and appends " -" and termYear with no space after the dash:
    // a term year Y gives "1995 -Y".
    if (row == 14)
        return QString::fromLatin1(Presidents[14].years) + QStringLiteral(" -") + termYear;
    // Row 15 has no table years: it shows only the term year followed by an open " -".
    if (row == 15)
        return termYear + QStringLiteral(" -");
    // Rows past 15 clamp to row 15, whose years field is empty, so they give an empty string
    // rather than the open-ended text above.
    return QString::fromLatin1(presidentPictureRow(row).years);
}

QString presidentPanelText(int row, const QString &termYear)
{
    // For example, row 0 gives "1830 - 1844   Born:  1805"; the born year goes through the clamped
    // lookup too.
    return presidentYears(row, termYear) + QStringLiteral("   Born:  ") + QString::fromLatin1(presidentPictureRow(row).born);
}

IntroPicture presidentsIntro(bool sixteenthPresident)
{
    IntroPicture p;
    p.inset = 0;
    // The sixteenth president's card is used when the new president matched; otherwise row 14's
    // card is shown in the wide pop-up layout. Both keep the default raise.
    if (sixteenthPresident) {
        p.stem = QString::fromLatin1(Presidents[15].stem);
        p.caption = QStringLiteral("President of The Church of Jesus Christ of Latter-day Saints  ")
                    + QString::fromLatin1(Presidents[15].name);
    } else {
        p.stem = QString::fromLatin1(Presidents[14].stem);
        p.caption = QStringLiteral("President  ") + QString::fromLatin1(Presidents[14].name);
        p.widePopup = true;
    }
    return p;
}

IntroPicture bookIntro(int mode, int choice)
{
    IntroPicture p;
    // Any mode other than BookOfMormonList gets the New Testament pictures, and any choice other
    // than 1 gets the second picture of the pair.
    if (mode == zelm::BookOfMormonList) {
        if (choice == 1) {
            p.stem = QStringLiteral("sia1");
            p.caption = QStringLiteral("Lehi's Dream of the Tree of Life (1 Nephi 8)");
            p.inset = 3500;
        } else {
            p.stem = QStringLiteral("Lai");
            p.caption = QStringLiteral("King Benjamin Speaks from the Tower (Mosiah 2)");
            p.inset = 1500;
        }
    } else {
        if (choice == 1) {
            p.stem = QStringLiteral("ntb1");
            p.caption = QStringLiteral("The Sermon on the Mount");
            p.inset = 2500;
            // Only this picture overrides raise, putting it 615 twips above the centre instead of
            // the default 815.
            p.raise = 615;
        } else {
            p.stem = QStringLiteral("ntb2");
            p.caption = QStringLiteral("Paul Writes to the Churches");
            p.inset = 700;
        }
    }
    return p;
}

QSize fitPictureSize(const QSize &picture, const QSize &area)
{
    int h = picture.height(), w = picture.width();
    const int H = area.height() + 60, W = area.width() + 60;
    // A picture with no positive size is returned unchanged, since growing or shrinking it means
    // nothing.
    if (h <= 0 || w <= 0)
        return picture;
    // Growth needs both sides strictly under their bounds. Example: 1000x800 in a 1900x1590 area
    // gives bounds 1960x1650, step min(850, 960) = 850, result 1850x1650.
    if (H > h && W > w) {
        // Both sides grow by the same amount until one reaches its bound.
        const int step = qMin(H - h, W - w);
        return {w + step, h + step};
    }
    // Both sides shrink by the same amount until both are within their bounds.
    const int step = qMax(qMax(h - H, 0), qMax(w - W, 0));
    // Each side is kept at least 1 so that a large step never gives an empty or negative size.
    return {qMax(w - step, 1), qMax(h - step, 1)};
}

} // namespace arrange
