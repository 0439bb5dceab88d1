// How a caption reads on the panel under it, read off the pixels painted: the panel's colour (the
// colour most of the caption's room is painted in), the caption's ink (the painted colour that
// stands farthest from it) and the contrast between the two.
#pragma once

#include "app/zelmact.h"
#include "platform/basic/basic.h"
#include "tests/support/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

// A caption reads with room to spare: 3 : 1 and a margin over it, on what is painted behind it.
constexpr double ReadsWithRoom = 3.5;

struct CaptionInk {
    QColor panel;
    QColor ink;
    double contrast = 1;
};

inline CaptionInk captionInk(const QImage &image, const QRect &room)
{
    QHash<QRgb, int> counts;
    const QRect inside = room.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    CaptionInk out;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            out.panel = QColor(it.key());
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = rt::contrastRatio(QColor(it.key()), out.panel);
        if (c > out.contrast) {
            out.contrast = c;
            out.ink = QColor(it.key());
        }
    }
    return out;
}

// Where a control draws its caption, in its own coordinates: an option or check button's text
// beside its mark, a push button's face inside its bevel, a label's or panel's text, a percentage
// bar's percentage.
inline QRect captionRoom(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (button->inherits("QRadioButton"))
            contents = QStyle::SE_RadioButtonContents;
        else if (button->inherits("QCheckBox"))
            contents = QStyle::SE_CheckBoxContents;
        return button->style()->subElementRect(contents, &opt, button);
    }
    if (control->inherits("controls::PercentBar") && control->property("showsPercent").toBool()) {
        // A percentage bar writes its percentage in bold, centred on its inside.
        QFont bold = control->font();
        bold.setBold(true);
        const QString percent = QString::number(control->property("fillPercent").toInt()) + QLatin1Char('%');
        const QRect inside = control->contentsRect();
        return QFontMetrics(bold).boundingRect(inside, Qt::AlignCenter, percent).intersected(inside);
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        // The text's own room: a label placed beside another may reach under its neighbour's.
        const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        return label->fontMetrics().boundingRect(contents, flags, label->text()).intersected(contents);
    }
    return control->contentsRect();
}

// A caption as its window shows it: read off the pixels of the whole window (`window`, the window
// grabbed), so that what the containers under the caption paint behind it is there as painted.
inline CaptionInk paintedCaptionInk(const QImage &window, QWidget *control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return captionInk(window, captionRoom(control).translated(at));
}

// The display size the next start of the main window takes, full screen or the smaller display,
// as the user's choice stored in its settings record: captions are read at both sizes.
inline void chooseDisplaySize(const ProgramFixture &fx, qint16 display)
{
    fx.writeFile(QStringLiteral("GColor3.Fil"),
                 recordBytes(20, {{35, display == zelm::SmallerDisplay ? QByteArray("\x03\x00Yes", 5) : QByteArray("\x02\x00No", 4)}}));
}

// The desktop's palette for as long as one lives: a light one as the tests' desktop has it, or a
// dark one (dark panels and windows, light text); the palette before it comes back after.
class DesktopPalette {
public:
    explicit DesktopPalette(bool dark) : saved_(QApplication::palette())
    {
        if (!dark)
            return;
        QPalette pal = saved_;
        const QColor face(0x35, 0x35, 0x35);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            pal.setColor(QPalette::All, role, face);
        pal.setColor(QPalette::All, QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(QPalette::All, role, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(pal);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette &) = delete;
    DesktopPalette &operator=(const DesktopPalette &) = delete;

private:
    QPalette saved_;
};
