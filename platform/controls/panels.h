// The 3-D controls every window draws with: panels (also used as percentage bars), frames,
// option and check buttons, command buttons and the gauge, with colour numbers for their fore
// and back colours and places kept in design twips.
#pragma once

#include "platform/basic/basic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace controls {

// Gives a widget a background colour number (a colour or a system colour) and paints it; the
// number is kept exactly as given, so that a system colour reads back as itself. A button takes
// it as its face; the buttons inside a coloured panel keep theirs. A text box takes it as the
// ground its text is typed on.
void setBackColor(QWidget *widget, rt::ColorNum color);
rt::ColorNum backColor(const QWidget *widget);
// Whether the widget was given a back colour number; backColor reads a widget without one from
// its palette.
bool hasBackColor(const QWidget *widget);
// The colour of a widget's text (window text and button text alike). A disabled control keeps
// its greyed text. The colour is the widget's own: the controls of the kit inside it keep theirs.
// A white caption is shown as rt::captionColorOn gives it for the panel it stands on (its own back
// colour, or that of the nearest container given one), and follows that panel's changes of colour;
// foreColor reads back the colour given.
void setForeColor(QWidget *widget, rt::ColorNum color);
rt::ColorNum foreColor(const QWidget *widget);
// Both colours at once, as setBackColor and then setForeColor give them, in one change of the
// palette: each change is passed to the widget's inner parts and drawn again.
void setColors(QWidget *widget, rt::ColorNum back, rt::ColorNum fore);
// A display that keeps running while the frame it sits in is disabled (a running clock) keeps
// its live colours: the frame's disabling stops its controls, not the display's look.
void keepLiveLook(QWidget *widget);
// Qt's own menu of a control (a scroll bar's, a text's edit menu, the edit menu of a list's typing
// part) does not open: the right button over a control of the kit belongs to its window. Each
// kind of the kit that Qt gives a menu refuses it here.
void refuseOwnMenu(QWidget *control);
// A widget's font: the face (empty keeps the present one), the size in points (0 keeps it), bold
// and italic.
void setFontSpec(QWidget *widget, const QString &family, double points, bool bold = false, bool italic = false);
// A widget's font at another size and weight, its face and slant kept.
void setFontSize(QWidget *widget, double points, bool bold);

// Controls keep their place in design twips ("placeTwips") and are scaled by their container's
// present size against its design size ("designTwips", set with setDesignTwips), so that they
// follow the window's elastic resize. Placing a control places the placed controls inside it too.
void placeTwips(QWidget *widget, const QRectF &twips);
void placeTwips(QWidget *widget, double left, double top, double width, double height);
// A control's geometry given once in twips, without being kept for the elastic resize (the frame's
// resize scales such controls from the places it noted when the window was built).
void setGeometryTwips(QWidget *widget, double left, double top, double width, double height);
void placeScaled(QWidget *widget);
// A designed width was measured in the design's font, and a font scaled with its window does not
// scale its text's width exactly: where the font this desktop has needs more for a one-line
// caption (a label or panel, an option or check button), `place` grows to the right as far as
// the control's container allows.
QRect withRoomForCaption(const QWidget *widget, QRect place);
// While one lives, placing a control leaves its caption unmeasured: the window that is making its
// controls lays them all out at its own size and font straight after (ElasticResize::apply), and
// gives each caption its room then, measured once in the font it is shown in.
class CaptionRoomLater {
public:
    CaptionRoomLater();
    ~CaptionRoomLater();
    CaptionRoomLater(const CaptionRoomLater &) = delete;
    CaptionRoomLater &operator=(const CaptionRoomLater &) = delete;
};
void setDesignTwips(QWidget *container, const QSizeF &twips);
// The design size setDesignTwips gave the container (empty when none).
QSizeF designTwips(const QWidget *container);
QRectF placedTwips(const QWidget *widget);
// Whether placeTwips gave the widget a place to keep.
bool isPlaced(const QWidget *widget);

// The name of control `index` of a control array, as "Label5(0)".
QString indexedName(const char *name, int index);

// How a 3-D panel's edge looks.
enum class Bevel { None, Raised, Inset };

// A 3-D panel showing a caption as plain text. A carriage return in the caption starts a new line
// on the panel. A click anywhere on it raises clicked().
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(const QString &name, QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    rt::ColorNum foreColor() const { return foreColor_; }
    void setForeColor(rt::ColorNum color);
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel, int width = 2);
    void setFontSpec(const QString &family, double points, bool bold = false, bool italic = false);
    // A caption that does not fit the panel in the font it is given is shown a point smaller at a
    // time, down to 8 points, until it does. The font given stays the starting size for every
    // later caption and size of the panel.
    void setShrinksToFit(bool on);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void shrinkToFit();

    QString caption_;
    rt::ColorNum foreColor_ = 0;
    Bevel bevel_ = Bevel::Raised;
    bool shrinks_ = false;
    bool shrinking_ = false;
    QFont givenFont_;
};

// The font `text` is shown in within `room` (drawn with `flags`): `given`, or a point smaller at a
// time, down to 8 points, until the text fits. A 3-D panel that shrinks its caption to fit steps
// down so; so does a label that shows a panel's text over it.
QFont fontToFit(const QFont &given, const QRect &room, int flags, const QString &text);

// A wrapped 3-D panel placed at (left, top, width, height) twips in `parent`, whose own controls
// are placed and scaled within it, with its caption in the given size.
Panel3D *placedPanel(const char *name, QWidget *parent, double left, double top, double width, double height,
                     double points, bool bold = true);

// A 3-D panel used as a percentage bar: a fill from the left over 0 to 100 % of its inside, with
// the percentage written across it when asked for.
class PercentBar : public Panel3D {
    Q_OBJECT
    // Read by the fit check, which measures what the bar draws.
    Q_PROPERTY(int fillPercent READ fillPercent)
    Q_PROPERTY(bool showsPercent READ showsPercent)
public:
    PercentBar(const QString &name, QWidget *parent, bool showsPercent);

    int fillPercent() const { return fill_; }
    void setFillPercent(int percent);
    // With the percentage off the bar shows its caption instead, as a plain panel does.
    bool showsPercent() const { return showsPercent_; }
    void setShowsPercent(bool on);
    void setFillColor(rt::ColorNum color);
    // Fills from the bottom up instead of from the left.
    void setFillsUpward(bool on);
    // The percentage is written in the panel's own text colour over the empty part and in this
    // colour where it lies over the fill: white unless a window sets another, shown as
    // rt::captionColorOn gives it for the fill.
    void setFillTextColor(rt::ColorNum color);
    rt::ColorNum fillTextColor() const { return fillText_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int fill_ = 0;
    bool showsPercent_;
    bool upward_ = false;
    rt::ColorNum fillText_ = 0xFFFFFF;
    QColor fillColor_;
};

// A gauge from 0 to 100: a half dial with a pointer, or a straight bar filling from the left.
class Gauge : public QProgressBar {
    Q_OBJECT
public:
    enum class Style { HalfDial, Bar };
    Gauge(const QString &name, QWidget *parent, Style style = Style::HalfDial);

    Style style() const { return style_; }
    void setFillColor(rt::ColorNum color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Style style_;
    QColor fillColor_;
};

// A 3-D frame: a captioned group that holds option buttons or other controls.
class Frame3D : public QGroupBox {
    Q_OBJECT
public:
    Frame3D(const QString &name, const QString &caption, QWidget *parent);
};

// An option button; a group of them in one container allows one choice.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString &name, const QString &caption, QWidget *parent);
};

class CheckButton : public QCheckBox {
    Q_OBJECT
public:
    CheckButton(const QString &name, const QString &caption, QWidget *parent);
};

// A command button. A caption "&Start" gives it Alt+S. A caption too wide for one line is broken
// between its words onto more lines, as the design's 3-D buttons do.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString &name, const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A text box. Its right button belongs to the window (the Options pop-up), not to a menu of its
// own.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(const QString &name, QWidget *parent);
};

} // namespace controls
