// The toolbar pictures: one 24 x 24 glyph per button, drawn from a table. Each row names the file,
// the kind of glyph, its colours and an optional badge (tick, plus, cross or alert) in the corner.
#include "media.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace gen {

namespace {

// Each value picks one case of the switch in draw(), and every value has a case there. That switch
// has no default, so a new value needs its own case or its glyph comes out as only its badge.
enum class Kind {
    House, Scroll, BookRow, Crossword, Tile, TicTacToe, Gallows, Bust, TilesSwap, Church, Map,
    Thought, Smiley, Book, Bubbles, Calendar, Family, Speaker, Globe, Help, Door, Palette, Resize,
    ToolbarGear, ToolbarToggle, SideRemove, Star,
    TickBox, Bulb, Panels, Printer, Picture, Letters, Magnifier, Sheets, EyeSlider, Page, WordHelp,
    GridEye,
};

// draw() paints the badge last, as a filled circle of radius 5.3 centred at (18, 18), so it covers
// the lower-right corner of whatever the kind drew. Cross and Alert share one fill colour; Tick
// and Plus share the other.
enum class Badge { None, Tick, Plus, Cross, Alert };

// One row of the table: the file name (joined to the directory given to writeToolbarPictures), the
// drawing to make, up to four colours, a variant number and a corner badge.
struct Glyph {
    const char *file;
    Kind kind;
    // Colours are written as 0xRRGGBB; rgb() turns them into opaque QColors. Kinds that read only
    // one or two of them ignore the zeros in the other slots.
    QRgb a, b, c, d;  // colours; which ones a kind uses is up to the kind
    // Only Tile, Book and Picture read n. Tile draws a 1 for n == 1 and a 2 for anything else.
    // Book chooses its emblem with 0, 1 and 2, and any other value gives the pearl. Picture draws
    // a landscape for 0 and a portrait otherwise.
    int n;            // a variant: numeral of a tile, emblem of a book, subject of a picture
    Badge badge;
};

// Top toolbar: one button per activity or command, in button order; then the side toolbar's
// eight commands; then the right toolbar's single button; then the activity windows' side
// toolbar commands that have no picture above (colour, sound, help and exit share those).
const std::vector<Glyph> &glyphs()
{
    // A function-local static, so the table is built once, on the first call, and the reference
    // stays valid for the rest of the program. Its order is the order in which files are written
    // and the order of the names returned by writeToolbarPictures.
    static const std::vector<Glyph> table = {
        {"tb1_01.png", Kind::House, 0xc8453b, 0xf2e3c6, 0, 0, 0, Badge::None},         // Main Menu
        {"tb1_02.png", Kind::Scroll, 0xf3e2b3, 0x8b5a2b, 0, 0, 0, Badge::None},        // Articles Of Faith
        {"tb1_03.png", Kind::BookRow, 0x8b5a2b, 0xc08a3e, 0x6e3b1e, 0xa86f35, 0, Badge::None}, // Books of the Book Of Mormon
        {"tb1_04.png", Kind::BookRow, 0x2f5fa8, 0x4a86c8, 0x23427a, 0x3b9ac0, 0, Badge::None}, // Books of the New Testament
        {"tb1_05.png", Kind::Crossword, 0xf5d36b, 0x2b3a55, 0, 0, 0, Badge::None},     // Crossword Puzzles
        {"tb1_06.png", Kind::Tile, 0x7b4fc4, 0, 0, 0, 1, Badge::None},                 // Vintrel 1
        {"tb1_07.png", Kind::Tile, 0x2a9d8f, 0, 0, 0, 2, Badge::None},                 // Vintrel 2
        {"tb1_08.png", Kind::TicTacToe, 0xc08a2b, 0xd0453b, 0x2f6fc8, 0, 0, Badge::None}, // Gospel Tic-Tac-Toe
        {"tb1_09.png", Kind::Gallows, 0x8b5a2b, 0x2b3a55, 0, 0, 0, Badge::None},       // Hangman
        {"tb1_10.png", Kind::TicTacToe, 0x3b7dd8, 0x3f9a45, 0x8a5cc2, 0, 0, Badge::None}, // Knowledge Tic-Tac-Toe
        {"tb1_11.png", Kind::Bust, 0x2d3e5c, 0xc8453b, 0, 0, 0, Badge::None},          // Presidents of the Church
        {"tb1_12.png", Kind::TilesSwap, 0x2f8f4a, 0xf3e0b0, 0, 0, 0, Badge::None},     // Word Scrambler
        {"tb1_13.png", Kind::Church, 0xf1ead8, 0x9a4a3a, 0, 0, 0, Badge::None},        // Church History Activity
        {"tb1_14.png", Kind::Church, 0xf1ead8, 0x9a4a3a, 0, 0, 0, Badge::Tick},        // Church History Review
        {"tb1_15.png", Kind::Map, 0xe9dcae, 0xd0453b, 0, 0, 0, Badge::None},           // Map Of Historical Events
        {"tb1_16.png", Kind::Thought, 0xf7fbff, 0x5b7fa8, 0, 0, 0, Badge::None},       // General Thoughts
        {"tb1_17.png", Kind::Smiley, 0xf7cf3d, 0x5a3a10, 0, 0, 0, Badge::None},        // Humorous Thoughts
        {"tb1_18.png", Kind::BookRow, 0x23427a, 0x8a4a22, 0x2f6a3a, 0x7a2138, 0, Badge::None}, // Standard Works
        {"tb1_19.png", Kind::Book, 0x7a4a22, 0xf0c050, 0, 0, 0, Badge::None},          // Book Of Mormon
        {"tb1_20.png", Kind::Book, 0x24508f, 0xf0c050, 0, 0, 1, Badge::None},          // New Testament
        {"tb1_21.png", Kind::Book, 0x6b2a2a, 0xf0c050, 0, 0, 2, Badge::None},          // Old Testament
        {"tb1_22.png", Kind::Book, 0x2b5a4a, 0xf0c050, 0, 0, 3, Badge::None},          // D. & C./Pearl Of Great Price
        {"tb1_23.png", Kind::Bubbles, 0x4a90d9, 0xf0b43c, 0, 0, 0, Badge::None},       // Discussion Scriptures Activity
        {"tb1_24.png", Kind::Bubbles, 0x4a90d9, 0xf0b43c, 0, 0, 0, Badge::Tick},       // Discussion Scriptures Review
        {"tb1_25.png", Kind::Calendar, 0xd2453b, 0, 0, 0, 0, Badge::None},             // Date Function
        {"tb1_26.png", Kind::Family, 0x3b7dd8, 0xc8588a, 0x4c9a4a, 0, 0, Badge::None}, // Family Name Entry Screen
        {"tb1_27.png", Kind::Bust, 0x2d3e5c, 0xc8453b, 0, 0, 0, Badge::Plus},          // New President Entry Screen
        {"tb1_28.png", Kind::Speaker, 0x56606c, 0x3b7dd8, 0, 0, 0, Badge::None},       // Sound Information
        {"tb1_29.png", Kind::Globe, 0x3b86d8, 0x5aab4a, 0, 0, 0, Badge::None},         // Web Site
        {"tb1_30.png", Kind::Help, 0x3b7dd8, 0, 0, 0, 0, Badge::None},                 // Help
        {"tb1_31.png", Kind::Door, 0x9a6a3a, 0x3f9a45, 0, 0, 0, Badge::None},          // Exit

        {"tb2_01.png", Kind::Palette, 0xdcb57a, 0, 0, 0, 0, Badge::None},              // Background Color
        {"tb2_02.png", Kind::Resize, 0x3b7dd8, 0x2f8f4a, 0, 0, 0, Badge::None},        // Program Resize
        {"tb2_03.png", Kind::ToolbarGear, 0x5b8fd0, 0x8a929c, 0, 0, 0, Badge::None},   // Customize Top Toolbar
        {"tb2_04.png", Kind::ToolbarToggle, 0x5b8fd0, 0x2f8f4a, 0, 0, 0, Badge::None}, // Remove/Restore Top Toolbar
        {"tb2_05.png", Kind::SideRemove, 0x5b8fd0, 0, 0, 0, 0, Badge::Cross},          // Remove Side Toolbars
        {"tb2_06.png", Kind::Globe, 0x3b86d8, 0x5aab4a, 0, 0, 0, Badge::None},         // Web Site
        {"tb2_07.png", Kind::Help, 0x3b7dd8, 0, 0, 0, 0, Badge::None},                 // Help
        {"tb2_08.png", Kind::Door, 0x9a6a3a, 0x3f9a45, 0, 0, 0, Badge::None},          // Exit

        {"tb3_01.png", Kind::Star, 0xf4b82e, 0, 0, 0, 0, Badge::None},                 // right toolbar

        {"side_check.png", Kind::TickBox, 0xf8faff, 0x2f9a40, 0, 0, 0, Badge::None},           // Check
        {"side_helpdisplay.png", Kind::Bulb, 0xf7d44a, 0x8a929c, 0xf0a830, 0, 0, Badge::None}, // Help Display
        {"side_viewpanels.png", Kind::Panels, 0x2a9d8f, 0x3b7dd8, 0x7b4fc4, 0, 0, Badge::None}, // View Panels
        {"side_print.png", Kind::Printer, 0x6e7a8a, 0x3b7dd8, 0x3fbf55, 0, 0, Badge::None},    // Print
        {"side_picture.png", Kind::Picture, 0xb07a3a, 0x8cc8f0, 0x4c9a4a, 0xf4c430, 0, Badge::None}, // Picture
        {"side_portrait.png", Kind::Picture, 0xc09a40, 0xd8e6ee, 0x2d3e5c, 0xc8453b, 1, Badge::None}, // Picture of President
        {"side_font.png", Kind::Letters, 0x2f5fa8, 0xc8453b, 0, 0, 0, Badge::None},            // Display Font
        {"side_search.png", Kind::Magnifier, 0x56606c, 0xbfe2f8, 0x8b5a2b, 0, 0, Badge::None}, // Search
        {"side_copy.png", Kind::Sheets, 0xdce9f8, 0xffffff, 0x3b7dd8, 0, 0, Badge::None},      // Copy
        {"side_displayoption.png", Kind::EyeSlider, 0x3b7dd8, 0x8a929c, 0xf0a830, 0, 0, Badge::None}, // Display Option
        {"side_errors.png", Kind::Page, 0xffffff, 0x9aa4b0, 0xd03a30, 0, 0, Badge::Alert},     // Show Errors
        {"side_wordhelp.png", Kind::WordHelp, 0xf3e0b0, 0x3b7dd8, 0, 0, 0, Badge::None},       // Word Help
        {"side_puzzlewords.png", Kind::GridEye, 0xf5d36b, 0x2b3a55, 0x2f8f4a, 0, 0, Badge::None}, // View Puzzle Words
    };
    // Returned by reference, so the loop in writeToolbarPictures walks the table without copying
    // it.
    return table;
}

// Drawing helpers: shapes get a gentle top-lit gradient and a darker outline of their own colour.

QColor rgb(QRgb c) { return QColor::fromRgb(c); }

// The gradient runs vertically across the path's bounding box. It goes from fill.lighter(122),
// which is 22% brighter, at the top to the plain fill at the bottom, which gives every shape the
// same top light. The pen is the fill darkened to 175. An outline of 0 or less drops the pen,
// which the Globe and the Picture hills use to paint without edges. Pen and brush stay set on the
// painter afterwards, so later raw draw calls set their own.
void shape(QPainter &p, const QPainterPath &path, QColor fill, double outline = 1.0)
{
    const QRectF r = path.boundingRect();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, fill.lighter(122));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.setPen(outline > 0 ? QPen(fill.darker(175), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
    p.drawPath(path);
}

// The radius is in pixels and is used for both corners of the rounding. A radius of 0 gives a
// square-cornered rectangle. The outline width is always the default 1.0 from shape().
void shapeRect(QPainter &p, QRectF r, QColor fill, double radius = 0)
{
    QPainterPath path;
    // Both branches return void, so the conditional operator works here as a compact if/else.
    radius > 0 ? path.addRoundedRect(r, radius, radius) : path.addRect(r);
    shape(p, path, fill);
}

// A circle of radius r around c, shaded and outlined like every other shape.
void shapeCircle(QPainter &p, QPointF c, double r, QColor fill)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    shape(p, path, fill);
}

// The brush is cleared first because a painter fills open subpaths as if they were closed. Without
// this, arcs and ticks would pick up whatever brush the previous shape left behind.
void stroke(QPainter &p, const QPainterPath &path, QColor c, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// Wraps a single segment in a path so that lines get the same round caps and joins as stroke().
void strokeLine(QPainter &p, QPointF a, QPointF b, QColor c, double width)
{
    QPainterPath path(a);
    path.lineTo(b);
    stroke(p, path, c, width);
}

// The first point starts the subpath, each later point extends it, and closeSubpath() adds the
// edge back to the start. Callers therefore list each corner only once.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        first ? path.moveTo(pt) : path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Ten points alternate between the outer radius r (even k) and an inner radius of 0.45 r (odd k),
// 36 degrees apart. They start at minus 90 degrees, which points straight up because screen y
// grows downward. For the Star glyph, with c = (12, 12.8) and r = 10.5, the first point is (12,
// 2.3). The second sits at minus 54 degrees with radius 4.725.
QPainterPath starPath(QPointF c, double r)
{
    QPainterPath path;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double rr = (k % 2) ? r * 0.45 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        k == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Head and shoulders of a person, centred on x.
void person(QPainter &p, double x, double headY, double headR, double shoulderTop, double halfWidth,
            QColor clothes)
{
    // The body always runs down to y = 22 near the foot of the 24-pixel image, whatever the head
    // position. A smaller person placed lower, as the child in Family is, therefore still reaches
    // the bottom edge.
    QPainterPath body;
    body.moveTo(x - halfWidth, 22);
    // Two cubics meet at (x, shoulderTop) and rise only one pixel from the outer edges, so the
    // shoulders look rounded and nearly flat.
    body.cubicTo(x - halfWidth, shoulderTop + 1, x - halfWidth * 0.5, shoulderTop, x, shoulderTop);
    body.cubicTo(x + halfWidth * 0.5, shoulderTop, x + halfWidth, shoulderTop + 1, x + halfWidth, 22);
    body.closeSubpath();
    shape(p, body, clothes);
    // The head is drawn after the body so it sits over the neckline.
    shapeCircle(p, QPointF(x, headY), headR, QColor(0xf2, 0xc6, 0x9c));
}

// An arrow from a to b with a filled head.
void arrow(QPainter &p, QPointF a, QPointF b, QColor c, double width, double head)
{
    // u is the unit direction from a to b and n is its perpendicular. For the Door arrow, from
    // (11.5, 12.5) to (22, 12.5) with head 5.5, u = (1, 0) and n = (0, 1).
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    // The shaft stops 0.8 head short of b, so its round cap ends inside the filled tip. For the
    // Door arrow it stops at x = 17.1.
    strokeLine(p, a, b - u * head * 0.8, c, width);
    // The tip is a triangle with its apex at b and its base one head back, 0.6 head to each side.
    // For the Door arrow the base is at x = 16.5, with y = 12.5 ± 3.3.
    QPainterPath tip = polygon({b, b - u * head + n * head * 0.6, b - u * head - n * head * 0.6});
    // The tip gets a thin pen of its own colour so its edges are antialiased like the shaft.
    p.setPen(QPen(c, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPath(tip);
}

// An open eye centred on c: white almond, coloured iris, dark pupil and a glint.
void eye(QPainter &p, QPointF c, double halfWidth, double halfHeight, QColor iris)
{
    // Each quadratic reaches only halfway toward its control point, so controls at 2 halfHeight
    // above and below the centre make the almond exactly halfHeight tall on each side of c.
    QPainterPath almond(QPointF(c.x() - halfWidth, c.y()));
    almond.quadTo(c.x(), c.y() - 2 * halfHeight, c.x() + halfWidth, c.y());
    almond.quadTo(c.x(), c.y() + 2 * halfHeight, c.x() - halfWidth, c.y());
    almond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfc, 0xfd, 0xff));
    p.drawPath(almond);
    // The clip trims the iris, pupil and glint to the almond. restore() removes the clip again
    // before the outline is stroked, so the outline is not cut in half by its own shape.
    p.save();
    p.setClipPath(almond);
    // The iris radius is 0.95 halfHeight, so it nearly touches the lids. The pupil is 0.45 of that
    // and the glint 0.22, offset up and to the right.
    const double r = halfHeight * 0.95;
    // The gradient's focus sits up and to the left of the iris centre, so the iris looks lit from
    // the same side as shape()'s gradients.
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    g.setColorAt(0, iris.lighter(140));
    g.setColorAt(1, iris.darker(115));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x1e, 0x22, 0x2a));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.35), r * 0.22, r * 0.22);
    p.restore();
    stroke(p, almond, QColor(0x2e, 0x34, 0x40), 1.1);
}

// A question mark centred on x, from top to bottom, in the Help glyph's hand.
void questionMark(QPainter &p, double x, double top, double bottom, QColor c, double width)
{
    // The mark is half as wide as it is tall. For WordHelp, with top 3.4 and bottom 11.4: h = 8
    // and w = 4, the hook starts at (13.8, 5.64), and the stem ends at (15.8, 9.0).
    const double h = bottom - top, w = h * 0.5;
    QPainterPath mark(QPointF(x - w / 2, top + h * 0.28));
    // Both control points sit 2% of the height above top, so the hook's crown comes close to top
    // without passing it.
    mark.cubicTo(x - w / 2, top - h * 0.02, x + w / 2, top - h * 0.02, x + w / 2, top + h * 0.28);
    mark.cubicTo(x + w / 2, top + h * 0.48, x, top + h * 0.5, x, top + h * 0.7);
    stroke(p, mark, c, width);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The dot is centred 0.55 width above bottom with radius 0.6 width, so its lower edge lies
    // just past bottom. For WordHelp its centre is at y = 10.355 and its radius 1.14.
    p.drawEllipse(QPointF(x, bottom - width * 0.55), width * 0.6, width * 0.6);
}

// A sheet of paper with a folded corner and grey lines of text.
void sheet(QPainter &p, QRectF r, QColor paper, QColor lines, int count)
{
    // The top-right corner is cut off 3.5 pixels each way. The small triangle drawn next fills
    // that corner a shade darker to look like the folded flap.
    const double fold = 3.5;
    QPainterPath page = polygon({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold},
                                 r.bottomRight(), r.bottomLeft()});
    shape(p, page, paper);
    p.setPen(QPen(paper.darker(175), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper.darker(112));
    p.drawPath(polygon({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}));
    // Text lines start 4.5 below the top and sit 2.8 apart. Nothing checks that they fit inside
    // the sheet: with count 4 the last line lies 12.9 below the top, which fits the 15-pixel
    // sheets used here. A count of 0, as in the Page glyph, draws no lines.
    for (int k = 0; k < count; ++k) {
        const double y = r.top() + 4.5 + 2.8 * k;
        // The last line stops at 55% of the width, like the end of a paragraph.
        const double end = k == count - 1 ? r.left() + r.width() * 0.55 : r.right() - 2.5;
        strokeLine(p, QPointF(r.left() + 2.5, y), QPointF(end, y), lines, 1.1);
    }
}

// A rounded bar across the top of the icon, from y 2.5 to 9, carries three small light buttons at
// x 4.5, 9.5 and 14.5. Both toolbar glyphs draw their own symbol underneath it.
void toolbarStrip(QPainter &p, QColor bar)
{
    shapeRect(p, QRectF(2.5, 2.5, 19, 6.5), bar, 1.5);
    for (int k = 0; k < 3; ++k)
        shapeRect(p, QRectF(4.5 + k * 5, 4.25, 3.2, 3), QColor(0xf8, 0xfa, 0xff), 0.6);
}

void badge(QPainter &p, Badge b)
{
    // Returns before the circle is drawn, so glyphs without a badge keep their corner.
    if (b == Badge::None)
        return;
    // A radius of 5.3 around (18, 18) spans 12.7 to 23.3 on both axes, just inside the 24 x 24
    // image.
    const QPointF c(18, 18);
    const QColor fill = b == Badge::Cross || b == Badge::Alert ? QColor(0xd0, 0x3a, 0x30) : QColor(0x2f, 0x9a, 0x40);
    shapeCircle(p, c, 5.3, fill);
    const QColor white(255, 255, 255);
    // Badge::None has a case although it returned above, so the switch names every value.
    switch (b) {
    case Badge::Tick: {
        QPainterPath tick(QPointF(15.4, 18.2));
        tick.lineTo(17.3, 20.1);
        tick.lineTo(20.8, 15.9);
        stroke(p, tick, white, 1.7);
        break;
    }
    case Badge::Plus:
        strokeLine(p, QPointF(18, 15.2), QPointF(18, 20.8), white, 1.8);
        strokeLine(p, QPointF(15.2, 18), QPointF(20.8, 18), white, 1.8);
        break;
    case Badge::Cross:
        strokeLine(p, QPointF(16, 16), QPointF(20, 20), white, 1.8);
        strokeLine(p, QPointF(20, 16), QPointF(16, 20), white, 1.8);
        break;
    case Badge::Alert:
        strokeLine(p, QPointF(18, 15.1), QPointF(18, 18.4), white, 1.9);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(18, 20.6), 1.05, 1.05);
        break;
    case Badge::None:
        break;
    }
}

void draw(QPainter &p, const Glyph &g)
{
    // All four colours are converted whatever the kind; each case reads only the ones it needs.
    const QColor a = rgb(g.a), b = rgb(g.b), c = rgb(g.c), d = rgb(g.d);
    // Helpers leave their pen and brush on the painter, so each case that draws directly sets both
    // before drawing.
    const QColor ink(0x3a, 0x2e, 0x22), white(0xff, 0xff, 0xff);
    switch (g.kind) {
    // Shapes go back to front: the chimney first, so the roof covers its foot, and the door and
    // window last, on top of the wall.
    case Kind::House:
        shapeRect(p, QRectF(15, 4.5, 3, 6), QColor(0x8a, 0x5a, 0x3a));
        shapeRect(p, QRectF(5.5, 11, 13, 10.5), b);
        shape(p, polygon({{2.5, 12.5}, {12, 3.5}, {21.5, 12.5}}), a);
        shapeRect(p, QRectF(10.5, 15, 4, 6.5), QColor(0x8a, 0x5a, 0x3a));
        shapeRect(p, QRectF(6.8, 13.5, 2.6, 2.6), QColor(0x9c, 0xcc, 0xf0));
        break;
    case Kind::Scroll:
        // The sheet and its lines come first, so the two rolled ends drawn last overlap the
        // sheet's top and bottom edges.
        shapeRect(p, QRectF(5.5, 4.5, 13, 15), a);
        for (int k = 0; k < 4; ++k)
            strokeLine(p, QPointF(8, 8 + 2.6 * k), QPointF(k == 3 ? 13 : 16, 8 + 2.6 * k), b, 1.0);
        shapeRect(p, QRectF(3.5, 2.5, 17, 4), a.darker(112), 2);
        shapeRect(p, QRectF(3.5, 17.5, 17, 4), a.darker(112), 2);
        break;
    case Kind::BookRow: {
        // The spines start at staggered heights but all end at y = 20, because their height is 20
        // minus their top. The shelf drawn after them covers that common base.
        const QColor colours[] = {a, b, c, d};
        const double xs[] = {2.5, 7.3, 12.1, 16.9}, tops[] = {4.5, 2.5, 5.5, 3.5};
        for (int k = 0; k < 4; ++k) {
            shapeRect(p, QRectF(xs[k], tops[k], 4.6, 20 - tops[k]), colours[k], 0.8);
            const QColor band(0xf0, 0xc8, 0x5a);
            strokeLine(p, QPointF(xs[k] + 1.2, tops[k] + 2.5), QPointF(xs[k] + 3.4, tops[k] + 2.5), band, 0.9);
            strokeLine(p, QPointF(xs[k] + 1.2, 17.2), QPointF(xs[k] + 3.4, 17.2), band, 0.9);
        }
        shapeRect(p, QRectF(1.5, 20, 21, 2.5), QColor(0x8a, 0x5a, 0x30));
        break;
    }
    case Kind::Crossword: {
        // '#' marks a filled square in b. Open squares are white, except in row 2, where they take
        // a. Each string is read by column index k, so every row needs four characters.
        static const char *rows[] = {"...#", ".#..", "....", "#.#."};
        const double cell = 4.5, x0 = 3, y0 = 3;
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 4; ++k) {
                const QRectF cellRect(x0 + k * cell, y0 + r * cell, cell, cell);
                p.setPen(QPen(b, 0.9));
                p.setBrush(rows[r][k] == '#' ? b : (r == 2 ? a : white));
                p.drawRect(cellRect);
            }
        }
        // The border is drawn after the cells with a thicker pen, so no cell edge overlaps it.
        // Four cells of 4.5 give an 18-pixel grid from 3 to 21.
        p.setPen(QPen(b, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x0, y0, 4 * cell, 4 * cell));
        break;
    }
    case Kind::Tile: {
        shapeRect(p, QRectF(3, 3, 18, 18), a, 4);
        QPainterPath numeral;
        // n == 1 draws a 1 with a flag and a foot. Every other n draws a 2 from two cubics and a
        // base line.
        if (g.n == 1) {
            numeral.moveTo(9.3, 8.6);
            numeral.lineTo(12.6, 6.6);
            numeral.lineTo(12.6, 17.4);
            numeral.moveTo(9.4, 17.4);
            numeral.lineTo(15.6, 17.4);
        } else {
            numeral.moveTo(8.8, 9.4);
            numeral.cubicTo(8.8, 5.6, 15.4, 5.6, 15.4, 9.4);
            numeral.cubicTo(15.4, 12, 11, 14, 8.8, 17.4);
            numeral.lineTo(15.6, 17.4);
        }
        stroke(p, numeral, white, 2.3);
        break;
    }
    case Kind::TicTacToe: {
        // Each value serves as both a vertical x and a horizontal y. Lines at 9 and 15 split 3 to
        // 21 into three 6-pixel cells, centred on 6, 12 and 18, which is where the marks below are
        // placed.
        for (double x : {9.0, 15.0}) {
            strokeLine(p, QPointF(x, 3), QPointF(x, 21), a, 1.8);
            strokeLine(p, QPointF(3, x), QPointF(21, x), a, 1.8);
        }
        auto cross = [&](QPointF m) {
            strokeLine(p, m + QPointF(-2, -2), m + QPointF(2, 2), b, 1.9);
            strokeLine(p, m + QPointF(2, -2), m + QPointF(-2, 2), b, 1.9);
        };
        auto nought = [&](QPointF m) {
            QPainterPath o;
            o.addEllipse(m, 2.2, 2.2);
            stroke(p, o, c, 1.8);
        };
        cross(QPointF(6, 6));
        nought(QPointF(12, 12));
        cross(QPointF(18, 18));
        nought(QPointF(18, 6));
        break;
    }
    case Kind::Gallows: {
        // A single path holds three subpaths: the base, the upright with its beam, and a diagonal
        // brace. They are stroked together in one width.
        QPainterPath wood;
        wood.moveTo(3, 21.5);
        wood.lineTo(13, 21.5);
        wood.moveTo(6.5, 21.5);
        wood.lineTo(6.5, 3);
        wood.lineTo(17, 3);
        wood.moveTo(6.5, 8);
        wood.lineTo(11.5, 3);
        stroke(p, wood, a, 2.2);
        strokeLine(p, QPointF(17, 3), QPointF(17, 6.5), QColor(0xb0, 0x90, 0x60), 1.0);
        QPainterPath figure;
        // The rope ends at y = 6.5, and a head of radius 2.1 centred at 8.6 starts exactly there.
        figure.addEllipse(QPointF(17, 8.6), 2.1, 2.1);
        figure.moveTo(17, 10.7);
        figure.lineTo(17, 15.8);
        figure.moveTo(14.4, 12.6);
        figure.lineTo(19.6, 12.6);
        figure.moveTo(17, 15.8);
        figure.lineTo(14.8, 19.5);
        figure.moveTo(17, 15.8);
        figure.lineTo(19.2, 19.5);
        stroke(p, figure, b, 1.4);
        break;
    }
    case Kind::Bust:
        // The collar and tie are drawn after person(), so they sit over the clothes and below the
        // head.
        person(p, 12, 8, 4.3, 13.5, 8.5, a);
        shape(p, polygon({{10.2, 13.6}, {12, 16}, {13.8, 13.6}}), white, 0.6);
        shape(p, polygon({{12, 15.2}, {12.9, 16.4}, {12, 21.5}, {11.1, 16.4}}), b, 0.6);
        break;
    case Kind::TilesSwap: {
        // Two letter tiles sit side by side. An arc over the top and one under the bottom each end
        // in an arrow whose short segment continues the arc's last direction, one pointing right
        // and one pointing left.
        shapeRect(p, QRectF(2, 8.5, 8.5, 8.5), b, 1.2);
        shapeRect(p, QRectF(13.5, 8.5, 8.5, 8.5), b, 1.2);
        QPainterPath letterA(QPointF(4, 15.3));
        letterA.lineTo(6.25, 10.2);
        letterA.lineTo(8.5, 15.3);
        letterA.moveTo(5, 13.5);
        letterA.lineTo(7.5, 13.5);
        stroke(p, letterA, ink, 1.2);
        QPainterPath letterZ(QPointF(15.7, 10.5));
        letterZ.lineTo(19.8, 10.5);
        letterZ.lineTo(15.7, 15);
        letterZ.lineTo(19.8, 15);
        stroke(p, letterZ, ink, 1.2);
        QPainterPath over(QPointF(6, 6.8));
        over.quadTo(12, 0.8, 17.2, 5.6);
        stroke(p, over, a, 1.5);
        arrow(p, QPointF(16.4, 4.9), QPointF(18.2, 7.2), a, 1.5, 2.6);
        QPainterPath under(QPointF(18, 18.6));
        under.quadTo(12, 24.4, 6.8, 19.8);
        stroke(p, under, a, 1.5);
        arrow(p, QPointF(7.6, 20.4), QPointF(5.8, 18.4), a, 1.5, 2.6);
        break;
    }
    case Kind::Church:
        // The order is the building, the roof over it, the tower, and the spire on the tower.
        shapeRect(p, QRectF(4, 12, 16, 9.5), a);
        shape(p, polygon({{2.8, 12.8}, {8, 8.5}, {16, 8.5}, {21.2, 12.8}}), b);
        shapeRect(p, QRectF(9.8, 5.5, 4.4, 7), a);
        shape(p, polygon({{9.2, 6}, {12, 0.8}, {14.8, 6}}), b);
        {
            QPainterPath door;
            door.moveTo(10.5, 21.5);
            door.lineTo(10.5, 17.5);
            // The line ends at (10.5, 17.5), which is the 180-degree point of the 3 x 3 box. The
            // arc therefore joins it without a gap, and the negative sweep runs over the top to
            // (13.5, 17.5).
            door.arcTo(QRectF(10.5, 16, 3, 3), 180, -180);
            door.lineTo(13.5, 21.5);
            door.closeSubpath();
            shape(p, door, QColor(0x8a, 0x5a, 0x3a), 0.8);
        }
        shapeRect(p, QRectF(5.8, 14.3, 2.4, 3), QColor(0x9c, 0xcc, 0xf0));
        shapeRect(p, QRectF(15.8, 14.3, 2.4, 3), QColor(0x9c, 0xcc, 0xf0));
        break;
    case Kind::Map: {
        // The four top and four bottom points form three panels whose edges zigzag like a folded
        // map. Every other panel is darker so the folds show.
        const QPointF top[] = {{2, 5}, {8, 3}, {16, 5}, {22, 3}};
        const QPointF bottom[] = {{2, 21}, {8, 19}, {16, 21}, {22, 19}};
        for (int k = 0; k < 3; ++k)
            shape(p, polygon({top[k], top[k + 1], bottom[k + 1], bottom[k]}), k % 2 ? a.darker(112) : a, 0.9);
        QPainterPath route(QPointF(4.5, 17.5));
        route.cubicTo(8, 12, 11, 18, 15, 13.5);
        p.setBrush(Qt::NoBrush);
        // The route needs a dashed pen, which stroke() does not offer, so it sets the pen
        // directly.
        p.setPen(QPen(QColor(0x6a, 0x5a, 0x40), 1.0, Qt::DashLine, Qt::RoundCap));
        p.drawPath(route);
        QPainterPath pin;
        pin.addEllipse(QPointF(15, 8.6), 3, 3);
        pin.moveTo(12.6, 10.4);
        pin.lineTo(15, 14.5);
        pin.lineTo(17.4, 10.4);
        // simplified() merges the head circle and the point triangle into one outline, so no edge
        // is drawn where they overlap.
        shape(p, pin.simplified(), b, 0.9);
        shapeCircle(p, QPointF(15, 8.6), 1.1, white);
        break;
    }
    case Kind::Thought: {
        // Uniting the five circles one by one gives a single cloud outline with no inner arcs.
        QPainterPath cloud;
        const double circles[][3] = {{8, 11, 4.3}, {12.5, 7.5, 4.8}, {17.5, 10.5, 4.1}, {14, 13.5, 4.2}, {8.5, 13.8, 3.4}};
        for (const auto &cr : circles) {
            QPainterPath one;
            one.addEllipse(QPointF(cr[0], cr[1]), cr[2], cr[2]);
            cloud = cloud.united(one);
        }
        shape(p, cloud, a);
        // shape() has already outlined the cloud in a darker fill. It is stroked again in b so its
        // edge takes the glyph's second colour.
        p.setPen(QPen(b, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cloud);
        QPainterPath bubbles;
        bubbles.addEllipse(QPointF(5.2, 19.2), 1.8, 1.8);
        bubbles.addEllipse(QPointF(2.9, 21.9), 1.1, 1.1);
        shape(p, bubbles, a);
        p.setPen(QPen(b, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bubbles);
        for (int k = 0; k < 3; ++k)
            shapeCircle(p, QPointF(9.5 + 3 * k, 11), 0.9, b);
        break;
    }
    case Kind::Smiley: {
        // The eyes and cheeks are drawn without a pen. The cheeks use a translucent colour so the
        // face shows through.
        shapeCircle(p, QPointF(12, 12), 9.5, a);
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        p.drawEllipse(QPointF(8.8, 9.3), 1.2, 1.8);
        p.drawEllipse(QPointF(15.2, 9.3), 1.2, 1.8);
        QPainterPath smile(QPointF(6.8, 13.2));
        smile.quadTo(12, 19.8, 17.2, 13.2);
        stroke(p, smile, b, 1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 120, 100, 90));
        p.drawEllipse(QPointF(6.6, 13), 1.6, 1.1);
        p.drawEllipse(QPointF(17.4, 13), 1.6, 1.1);
        break;
    }
    case Kind::Book: {
        // The page block sits 2.5 right of the cover and 1.5 below it, so it shows along the right
        // and bottom edges. The spine strip is the cover colour darkened to 135.
        shapeRect(p, QRectF(6.5, 4, 14, 18.5), QColor(0xf6, 0xee, 0xd8), 1);
        for (int k = 1; k < 3; ++k)
            strokeLine(p, QPointF(19.2, 5 + k * 5.5), QPointF(20.2, 5 + k * 5.5), QColor(0xc8, 0xb8, 0x98), 0.6);
        shapeRect(p, QRectF(4, 2.5, 14.5, 18.5), a, 1.2);
        shapeRect(p, QRectF(4, 2.5, 2.6, 18.5), a.darker(135), 0);
        const QPointF m(12.2, 11.6);
        switch (g.n) {
        case 0:  // title bars
            strokeLine(p, QPointF(8.6, 6.6), QPointF(15.8, 6.6), b, 1.1);
            strokeLine(p, QPointF(9.6, 8.8), QPointF(14.8, 8.8), b, 1.1);
            strokeLine(p, QPointF(8.6, 16.6), QPointF(15.8, 16.6), b, 1.1);
            break;
        case 1:  // a star
            shape(p, starPath(m, 4.4), b, 0.7);
            break;
        case 2: {  // two tablets
            for (double x : {8.6, 12.4}) {
                QPainterPath tablet;
                tablet.moveTo(x, 16.8);
                tablet.lineTo(x, 9);
                // Each tablet is a straight-sided slab with a half-round top. The arc starts where
                // the left side ends, as in the Church door.
                tablet.arcTo(QRectF(x, 7.2, 3.4, 3.6), 180, -180);
                tablet.lineTo(x + 3.4, 16.8);
                tablet.closeSubpath();
                shape(p, tablet, b, 0.7);
            }
            break;
        }
        default: {  // a pearl
            QRadialGradient pearl(m + QPointF(-1.2, -1.2), 4.2);
            pearl.setColorAt(0, white);
            pearl.setColorAt(0.5, QColor(0xf2, 0xec, 0xe4));
            pearl.setColorAt(1, QColor(0xc0, 0xb4, 0xc8));
            p.setPen(QPen(b, 0.9));
            p.setBrush(pearl);
            p.drawEllipse(m, 3.6, 3.6);
            break;
        }
        }
        break;
    }
    case Kind::Bubbles: {
        // Each bubble is a rounded rectangle united with its tail triangle into one outline. The
        // second bubble is drawn after the first and overlaps it.
        QPainterPath first;
        first.addRoundedRect(QRectF(1.5, 2.5, 14.5, 10), 4, 4);
        first = first.united(polygon({{4.5, 11}, {3.5, 16}, {9, 12}}));
        shape(p, first, a);
        QPainterPath second;
        second.addRoundedRect(QRectF(8.5, 9.5, 14, 9.5), 4, 4);
        second = second.united(polygon({{16.5, 18}, {20.5, 22}, {20, 17.5}}));
        shape(p, second, b);
        for (int k = 0; k < 3; ++k)
            shapeCircle(p, QPointF(5 + 3.2 * k, 7.5), 0.9, white);
        break;
    }
    case Kind::Calendar: {
        shapeRect(p, QRectF(3, 4, 18, 17.5), white, 2);
        QPainterPath header;
        // The rounded rectangle gives the header rounded top corners. The extra rectangle squares
        // off its lower corners, and simplified() merges them into one outline.
        header.addRoundedRect(QRectF(3, 4, 18, 5.5), 2, 2);
        header.addRect(QRectF(3, 6, 18, 3.5));
        shape(p, header.simplified(), a);
        shapeRect(p, QRectF(6.5, 2, 2, 4.5), QColor(0x70, 0x78, 0x84), 1);
        shapeRect(p, QRectF(15.5, 2, 2, 4.5), QColor(0x70, 0x78, 0x84), 1);
        // The grid has three rows of four days. Only row 1, column 2 takes the header colour.
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 4; ++k) {
                const QRectF day(5 + 3.8 * k, 11 + 3.3 * r, 2.6, 2.2);
                p.setPen(Qt::NoPen);
                p.setBrush(r == 1 && k == 2 ? a : QColor(0xb8, 0xc0, 0xcc));
                p.drawRect(day);
            }
        }
        break;
    }
    case Kind::Family:
        // The two adults come first; the smaller child, drawn last and lower, stands in front of
        // them.
        person(p, 6.8, 6.5, 3.4, 11.5, 5.6, a);
        person(p, 17.2, 6.5, 3.4, 11.5, 5.6, b);
        person(p, 12, 12.8, 2.7, 17, 4.4, c);
        break;
    case Kind::Speaker: {
        shape(p, polygon({{3, 9}, {7.5, 9}, {13, 4.5}, {13, 19.5}, {7.5, 15}, {3, 15}}), a);
        // The arcs run from 45 to minus 45 degrees around (13, 12), the speaker's front, with
        // radii 4 and 7.5. arcMoveTo positions the start without a line from the origin.
        for (double r : {4.0, 7.5}) {
            QPainterPath wave;
            wave.arcMoveTo(QRectF(13 - r, 12 - r, 2 * r, 2 * r), 45);
            wave.arcTo(QRectF(13 - r, 12 - r, 2 * r, 2 * r), 45, -90);
            stroke(p, wave, b, 1.8);
        }
        break;
    }
    case Kind::Globe: {
        QPainterPath ball;
        ball.addEllipse(QPointF(12, 12), 9.5, 9.5);
        shape(p, ball, a, 0);
        // The clip keeps the continents inside the ball. restore() removes it before the lines and
        // the rim are drawn.
        p.save();
        p.setClipPath(ball);
        QPainterPath land;
        // Two continents, one tall on the left and one broad on the right.
        land.moveTo(4.5, 6.5);
        land.cubicTo(7, 3.5, 11.5, 4, 11, 6.5);
        land.cubicTo(10.5, 8.5, 8, 8.5, 8.5, 10.5);
        land.cubicTo(9, 12, 11.5, 12.5, 11, 15.5);
        land.cubicTo(10.5, 18.5, 9, 20.5, 8, 21);
        land.cubicTo(7.5, 18, 6.5, 15, 5.5, 13);
        land.cubicTo(4.5, 11, 3, 9, 4.5, 6.5);
        land.moveTo(14, 5.5);
        land.cubicTo(16.5, 4, 20, 5, 21, 8);
        land.cubicTo(21.5, 10, 19, 10.5, 18.5, 12.5);
        land.cubicTo(18, 15, 17.5, 17.5, 16, 17.5);
        land.cubicTo(14.5, 17.5, 15, 14, 14.5, 12.5);
        land.cubicTo(14, 11, 12.8, 10.5, 13.2, 8.5);
        land.cubicTo(13.4, 7, 13, 6.2, 14, 5.5);
        shape(p, land, b, 0);
        p.restore();
        QPainterPath lines;
        lines.addEllipse(QPointF(12, 12), 4, 9.5);
        lines.moveTo(2.5, 12);
        lines.lineTo(21.5, 12);
        lines.moveTo(12, 2.5);
        lines.lineTo(12, 21.5);
        stroke(p, lines, QColor(255, 255, 255, 120), 0.7);
        // The rim is drawn last in a darker version of the sea colour, over the continents and
        // lines at the edge.
        p.setPen(QPen(a.darker(160), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ball);
        break;
    }
    case Kind::Help: {
        // The mark is coded by hand here instead of through questionMark(), whose curve is shaped
        // differently.
        shapeCircle(p, QPointF(12, 12), 9.5, a);
        QPainterPath mark(QPointF(8.8, 9.2));
        mark.cubicTo(8.8, 5.6, 15.2, 5.6, 15.2, 9.2);
        mark.cubicTo(15.2, 11.6, 12, 11.8, 12, 14.2);
        stroke(p, mark, white, 2.3);
        p.setPen(Qt::NoPen);
        p.setBrush(white);
        p.drawEllipse(QPointF(12, 17.6), 1.4, 1.4);
        break;
    }
    case Kind::Door:
        shapeRect(p, QRectF(3, 2.5, 11, 19.5), QColor(0x3a, 0x30, 0x2a));
        // The door leaf is a four-sided shape that widens to the right and reaches y = 23, so it
        // looks swung open out of the dark frame.
        shape(p, polygon({{3.5, 3}, {10, 5}, {10, 23}, {3.5, 21.5}}), a);
        shapeCircle(p, QPointF(8.6, 13), 0.8, QColor(0xf0, 0xc8, 0x50));
        // With head 5.5 and width 2.6, the arrow runs from just inside the frame to the right edge
        // of the image.
        arrow(p, QPointF(11.5, 12.5), QPointF(22, 12.5), b, 2.6, 5.5);
        break;
    case Kind::Palette: {
        QPainterPath palette;
        palette.addEllipse(QRectF(1.5, 3.5, 21, 17));
        QPainterPath hole;
        hole.addEllipse(QPointF(7, 15.5), 2, 2);
        QPainterPath notch;
        notch.addEllipse(QPointF(3.5, 21), 4, 3.5);
        // The thumb hole and the notch at the lower left are cut out of the ellipse, so they show
        // as real gaps.
        shape(p, palette.subtracted(hole).subtracted(notch), a);
        const QRgb paints[] = {0xd63a30, 0xf2c230, 0x3f9a45, 0x2f6fd0, 0x9a50c0};
        const QPointF spots[] = {{8, 8}, {12.5, 6.6}, {17, 8.2}, {18.6, 12.6}, {15.6, 16.4}};
        // paints and spots are parallel arrays of five, matched by index.
        for (int k = 0; k < 5; ++k)
            shapeCircle(p, spots[k], 1.9, rgb(paints[k]));
        break;
    }
    case Kind::Resize:
        shapeRect(p, QRectF(2.5, 4, 19, 16), white, 1.5);
        {
            QPainterPath title;
            // Built like the Calendar header: rounded on top and squared below the title bar.
            title.addRoundedRect(QRectF(2.5, 4, 19, 4), 1.5, 1.5);
            title.addRect(QRectF(2.5, 6, 19, 2));
            shape(p, title.simplified(), a);
        }
        // Both arrows start at (12, 14) and point away from each other along the window's
        // diagonal.
        arrow(p, QPointF(12, 14), QPointF(18.8, 17.8), b, 1.6, 3.6);
        arrow(p, QPointF(12, 14), QPointF(5.2, 10.2), b, 1.6, 3.6);
        break;
    case Kind::ToolbarGear: {
        toolbarStrip(p, a);
        QPainterPath gear;
        const QPointF m(15, 16);
        // Sixteen segments of 22.5 degrees alternate between radius 6.2 for even k (a tooth) and
        // 4.3 for odd k (a gap), giving eight teeth. Each segment adds a point at its start angle
        // and one at its end angle at the same radius. The joins between segments are therefore
        // radial, and the teeth have straight sides.
        for (int k = 0; k < 16; ++k) {
            // The π/16 offset makes a0 zero for k = 0, so the first tooth starts at the 3 o'clock
            // position.
            const double ang = k * M_PI / 8 + M_PI / 16;
            const double r = (k % 2) ? 4.3 : 6.2;
            const double a0 = ang - M_PI / 16, a1 = ang + M_PI / 16;
            const QPointF p0(m.x() + r * std::cos(a0), m.y() + r * std::sin(a0));
            const QPointF p1(m.x() + r * std::cos(a1), m.y() + r * std::sin(a1));
            k == 0 ? gear.moveTo(p0) : gear.lineTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        QPainterPath hub;
        hub.addEllipse(m, 1.8, 1.8);
        // Subtracting the hub cuts a real hole, so the toolbar strip does not show through a
        // painted disc.
        shape(p, gear.subtracted(hub), b);
        break;
    }
    case Kind::ToolbarToggle:
        toolbarStrip(p, a);
        arrow(p, QPointF(12, 16.5), QPointF(12, 11), b, 2.2, 4.6);
        arrow(p, QPointF(12, 16.5), QPointF(12, 22.5), b, 2.2, 4.6);
        break;
    case Kind::SideRemove:
        shapeRect(p, QRectF(2.5, 2.5, 19, 19), QColor(0xf4, 0xf6, 0xfa), 1.5);
        shapeRect(p, QRectF(2.5, 2.5, 4.5, 19), a, 1.5);
        shapeRect(p, QRectF(17, 2.5, 4.5, 19), a, 1.5);
        break;
    case Kind::Star:
        shape(p, starPath(QPointF(12, 12.8), 10.5), a);
        break;
    case Kind::TickBox: {
        // The box is 14.5 square with a radius of 2.5. The tick runs out past its top-right
        // corner.
        shapeRect(p, QRectF(3, 6.5, 14.5, 14.5), a, 2.5);
        QPainterPath tick(QPointF(6.6, 13.2));
        tick.lineTo(10.4, 17.4);
        tick.lineTo(20.6, 3.6);
        // The tick is stroked twice, wide and dark and then narrower in b, so it gets an outline
        // that shape() cannot give an open path.
        stroke(p, tick, b.darker(150), 4.2);
        stroke(p, tick, b, 2.6);
        break;
    }
    case Kind::Bulb: {
        // The angles are on screen, where y grows downward, so 270 degrees points straight up. The
        // five rays fan from just above the left side, over the top, to just above the right side,
        // between radii 8.2 and 10.2 around the glass centre.
        for (double ang : {200.0, 235.0, 270.0, 305.0, 340.0}) {
            const double rad = ang * M_PI / 180;
            const QPointF u(std::cos(rad), std::sin(rad));
            strokeLine(p, QPointF(12, 9.5) + u * 8.2, QPointF(12, 9.5) + u * 10.2, c, 1.5);
        }
        QPainterPath glass;
        glass.addEllipse(QPointF(12, 9.5), 5.8, 5.8);
        QPainterPath neck = polygon({{8.2, 12.6}, {15.8, 12.6}, {14.6, 16.6}, {9.4, 16.6}});
        // Uniting the neck with the globe of glass gives one outline, so no seam shows where they
        // meet.
        glass = glass.united(neck);
        QRadialGradient light(QPointF(10.4, 7.6), 8);
        light.setColorAt(0, QColor(0xff, 0xfb, 0xe0));
        light.setColorAt(0.45, a.lighter(112));
        light.setColorAt(1, a.darker(108));
        p.setBrush(light);
        p.setPen(QPen(a.darker(170), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(glass);
        QPainterPath filament(QPointF(10.4, 15.8));
        filament.lineTo(10.4, 11.8);
        filament.lineTo(11.2, 11);
        filament.lineTo(12, 11.8);
        filament.lineTo(12.8, 11);
        filament.lineTo(13.6, 11.8);
        filament.lineTo(13.6, 15.8);
        stroke(p, filament, a.darker(190), 0.8);
        shapeRect(p, QRectF(9.2, 16.6, 5.6, 4.2), b, 1);
        strokeLine(p, QPointF(9.6, 18.1), QPointF(14.4, 18.1), b.darker(150), 0.8);
        strokeLine(p, QPointF(9.6, 19.5), QPointF(14.4, 19.5), b.darker(150), 0.8);
        shapeRect(p, QRectF(10.6, 20.6, 2.8, 1.8), b.darker(140), 0.8);
        break;
    }
    case Kind::Panels: {
        // The colours are listed in reverse, so the front window (k = 2) gets a. The text lines in
        // that window use a lightened version of a.
        const QColor colours[] = {c, b, a};
        for (int k = 0; k < 3; ++k) {
            // Each window is 3.5 to the right of and 4 below the last. The last one is the
            // rectangle named front below.
            const QRectF r(2.5 + 3.5 * k, 2.5 + 4 * k, 12.5, 10.5);
            shapeRect(p, r, QColor(0xf8, 0xfa, 0xff), 1.5);
            QPainterPath title;
            title.addRoundedRect(QRectF(r.left(), r.top(), r.width(), 3.5), 1.5, 1.5);
            title.addRect(QRectF(r.left(), r.top() + 1.8, r.width(), 1.7));
            shape(p, title.simplified(), colours[k]);
        }
        const QRectF front(9.5, 10.5, 12.5, 10.5);
        strokeLine(p, QPointF(front.left() + 2.3, 16.6), QPointF(front.right() - 2.3, 16.6), a.lighter(130), 1.1);
        strokeLine(p, QPointF(front.left() + 2.3, 18.8), QPointF(front.right() - 5, 18.8), a.lighter(130), 1.1);
        break;
    }
    case Kind::Printer: {
        // Back to front: the paper in the feed, the body over its lower part, the slot, the light,
        // and then the printed sheet coming out in front.
        shapeRect(p, QRectF(6.5, 2.5, 11, 8), white);
        shapeRect(p, QRectF(2.5, 8.5, 19, 9.5), a, 2);
        shapeRect(p, QRectF(5.5, 13.5, 13, 2), a.darker(150), 0.8);
        shapeCircle(p, QPointF(18.6, 11), 1.05, c);
        shapeRect(p, QRectF(6.5, 14.5, 11, 8), white);
        strokeLine(p, QPointF(8.5, 17.3), QPointF(15.5, 17.3), b, 1.1);
        strokeLine(p, QPointF(8.5, 19.7), QPointF(13.5, 19.7), b, 1.1);
        break;
    }
    case Kind::Picture: {
        shapeRect(p, QRectF(2.5, 3.5, 19, 17), a, 1.2);
        const QRectF inner(5, 6, 14, 12);
        QPainterPath view;
        view.addRect(inner);
        p.save();
        // The clip keeps the sky, hills and figure inside the 14 x 12 opening. The frame's inner
        // border is drawn after restore() so it stays unclipped.
        p.setClipPath(view);
        QLinearGradient sky(0, inner.top(), 0, inner.bottom());
        sky.setColorAt(0, b);
        sky.setColorAt(1, b.lighter(118));
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(inner);
        if (g.n == 0) {  // a landscape: sun and hills
            // The sun is drawn before the hills so the near hill can pass in front of it.
            shapeCircle(p, QPointF(15.6, 9.2), 1.8, d);
            QPainterPath far(QPointF(4, 19));
            far.lineTo(4, 14.5);
            far.quadTo(9, 9.5, 14, 15);
            far.lineTo(14, 19);
            far.closeSubpath();
            shape(p, far, c.lighter(125), 0);
            QPainterPath near(QPointF(7, 19));
            near.quadTo(13.5, 11, 20, 15.5);
            near.lineTo(20, 19);
            near.closeSubpath();
            shape(p, near, c, 0);
        } else {  // a portrait: head and shoulders
            QPainterPath body;
            body.moveTo(6.5, 19);
            body.cubicTo(6.5, 15, 9, 14.4, 12, 14.4);
            body.cubicTo(15, 14.4, 17.5, 15, 17.5, 19);
            body.closeSubpath();
            shape(p, body, c, 0.8);
            shape(p, polygon({{10.9, 14.5}, {12, 16}, {13.1, 14.5}}), white, 0.5);
            shape(p, polygon({{12, 15.5}, {12.6, 16.3}, {12, 19}, {11.4, 16.3}}), d, 0.5);
            shapeCircle(p, QPointF(12, 10.6), 2.9, QColor(0xf2, 0xc6, 0x9c));
        }
        p.restore();
        p.setPen(QPen(a.darker(160), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner);
        break;
    }
    case Kind::Letters: {
        // The large letter is stroked in a, and the small one next to it, an oval with a stem, in
        // b.
        QPainterPath big(QPointF(2.2, 20.5));
        big.lineTo(8, 3.8);
        big.lineTo(13.8, 20.5);
        big.moveTo(4.4, 14.6);
        big.lineTo(11.6, 14.6);
        stroke(p, big, a, 2.6);
        QPainterPath small;
        small.addEllipse(QPointF(17.6, 16.9), 2.9, 3.2);
        small.moveTo(20.5, 13.7);
        small.lineTo(20.5, 20.4);
        stroke(p, small, b, 2.1);
        break;
    }
    case Kind::Magnifier: {
        // The handle is stroked twice, wide and dark and then narrower, before the lens is drawn.
        // The lens therefore covers the handle's inner end.
        strokeLine(p, QPointF(14.5, 14.5), QPointF(20.6, 20.6), c.darker(150), 4.6);
        strokeLine(p, QPointF(14.5, 14.5), QPointF(20.6, 20.6), c, 3);
        QRadialGradient glass(QPointF(8, 7.5), 8);
        glass.setColorAt(0, white);
        glass.setColorAt(1, b);
        p.setPen(QPen(a, 2.4));
        p.setBrush(glass);
        p.drawEllipse(QPointF(10, 10), 6.6, 6.6);
        QPainterPath shine;
        shine.arcMoveTo(QRectF(6, 6, 8, 8), 110);
        // A 70-degree arc starting at 110 degrees follows the lens's upper left as a highlight.
        shine.arcTo(QRectF(6, 6, 8, 8), 110, 70);
        stroke(p, shine, white, 1.3);
        break;
    }
    case Kind::Sheets:
        // The second sheet is drawn after the first and overlaps its lower right. It uses c for
        // its lines, where the first uses a darker version of its own paper.
        sheet(p, QRectF(2.5, 2.5, 12.5, 15), a, a.darker(130), 3);
        sheet(p, QRectF(9, 7, 12.5, 15), b, c, 4);
        break;
    case Kind::EyeSlider:
        eye(p, QPointF(12, 8), 9.6, 5, a);
        // The full track is drawn first, then the filled part up to x = 13.5. The knob, centred at
        // 13.6, covers the join.
        strokeLine(p, QPointF(3.5, 18.5), QPointF(20.5, 18.5), b.darker(130), 2.4);
        strokeLine(p, QPointF(3.5, 18.5), QPointF(13.5, 18.5), c, 2.4);
        shapeRect(p, QRectF(11.5, 15.2, 4.2, 6.6), QColor(0xf4, 0xf6, 0xfa), 1.5);
        break;
    case Kind::Page: {
        // The sheet is drawn with zero lines so the lines can be placed by hand below.
        sheet(p, QRectF(3.5, 2.5, 15, 19.5), a, b, 0);
        // Lines of text, one word of them wrong: red, with a wavy line under it.
        strokeLine(p, QPointF(6, 7), QPointF(14.5, 7), b, 1.1);
        strokeLine(p, QPointF(6, 10.5), QPointF(11.5, 10.5), c, 1.1);
        strokeLine(p, QPointF(13.5, 10.5), QPointF(16, 10.5), b, 1.1);
        QPainterPath wavy(QPointF(5.8, 12.6));
        // Four quadratic pieces, each 1.5 wide, with control points alternating above and below y
        // = 12.6. The wave runs from 5.8 to 11.8, under the wrong word from 6 to 11.5.
        for (int k = 0; k < 4; ++k)
            wavy.quadTo(6.55 + 1.5 * k, k % 2 ? 13.5 : 11.7, 7.3 + 1.5 * k, 12.6);
        stroke(p, wavy, c, 0.9);
        strokeLine(p, QPointF(6, 16), QPointF(16, 16), b, 1.1);
        strokeLine(p, QPointF(6, 19), QPointF(11, 19), b, 1.1);
        break;
    }
    case Kind::WordHelp: {
        shapeRect(p, QRectF(1.5, 12.5, 21, 9.5), QColor(0xf8, 0xfa, 0xff), 1.5);
        const QColor ink(0x3a, 0x2e, 0x22);
        for (int k = 0; k < 4; ++k)
            shapeRect(p, QRectF(3.2 + 4.5 * k, 14.2, 3.8, 6), k == 2 ? b.lighter(160) : a, 0.8);
        // Letters on the tiles the player has; the third is the one asked about.
        QPainterPath letters(QPointF(3.9, 18.9));
        letters.lineTo(5.1, 15.5);
        letters.lineTo(6.3, 18.9);
        letters.moveTo(8.6, 15.6);
        letters.lineTo(8.6, 18.8);
        letters.lineTo(10.7, 18.8);
        letters.moveTo(19.9, 16.1);
        letters.cubicTo(18.8, 15, 17.1, 15.7, 17.1, 17.2);
        letters.cubicTo(17.1, 18.7, 18.8, 19.4, 19.9, 18.3);
        stroke(p, letters, ink, 1.0);
        shapeCircle(p, QPointF(15.8, 7.2), 6.3, b);
        questionMark(p, 15.8, 3.4, 11.4, white, 1.9);
        break;
    }
    case Kind::GridEye: {
        // Here the highlight goes by column: open cells in column 1 take a, while Crossword
        // highlights by row.
        static const char *rows[] = {"..#.", "....", ".#..", "...."};
        const double cell = 4.5, x0 = 3, y0 = 2;
        for (int r = 0; r < 4; ++r) {
            for (int k = 0; k < 4; ++k) {
                p.setPen(QPen(b, 0.9));
                p.setBrush(rows[r][k] == '#' ? b : (k == 1 ? a : white));
                p.drawRect(QRectF(x0 + k * cell, y0 + r * cell, cell, cell));
            }
        }
        p.setPen(QPen(b, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x0, y0, 4 * cell, 4 * cell));
        // The eye is drawn over the grid's lower rows.
        eye(p, QPointF(13.5, 17.5), 9.2, 4.6, c);
        break;
    }
    }
    badge(p, g.badge);
}

} // namespace

// Draws every table entry into its own 24 x 24 image and saves it under dir. Returns the file
// names in table order. On the first failed write it returns an empty list, so names written
// before the failure are not reported; the message is whatever writeStoredPng puts in error.
QStringList writeToolbarPictures(const QString &dir, QString *error)
{
    QStringList written;
    for (const Glyph &g : glyphs()) {
        // Each image starts fully transparent, so only the shapes drawn show in the saved picture.
        QImage img(24, 24, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, g);
        // The painter is ended before the image is saved, so all drawing is finished in the image
        // when it is written.
        p.end();
        // Paths are joined with '/', which Qt accepts on every platform.
        const QString path = dir + QLatin1Char('/') + QLatin1String(g.file);
        if (!writeStoredPng(img, path, error))
            return {};
        written << QLatin1String(g.file);
    }
    return written;
}

} // namespace gen
