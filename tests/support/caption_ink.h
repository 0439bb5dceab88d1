// How a caption reads on the panel under it, read off the pixels painted: the panel's colour (the
// colour most of the caption's room is painted in), the caption's ink (the painted colour that
// stands farthest from it) and the contrast between the two.
#pragma once

#include "platform/basic/basic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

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

// An option or check button's caption, without its mark.
inline CaptionInk buttonCaptionInk(QAbstractButton *button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    const QStyle::SubElement contents =
        button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return captionInk(button->grab().toImage(), button->style()->subElementRect(contents, &opt, button));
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
