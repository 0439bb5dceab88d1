// The word scrambler's own controls: the attempt boxes that take typed letters, and the reward
// picture.
#pragma once

#include "platform/basic/basic.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>

namespace scrambler {

// Where an attempt box draws its caption within `inside` (the box less its edges): in `font`, bold,
// or a point smaller at a time down to 6 points while the caption is wider than its room; centred
// in the box, with room beside it for the place the next letter goes; and while the box carries
// its wrong-attempt mark at its right end, clear of the mark by the mark's room on either side, so
// that the caption stays centred where it was typed.
struct AttemptCaption {
    QFont font;
    QRect text; // the caption's advance, centred in `inside`
    QRect mark; // the wrong-attempt mark; empty without one
};
AttemptCaption layoutAttemptCaption(const QRect &inside, const QFont &font, const QString &text, bool marked);

// An attempt box: a 3-D button whose caption is the text typed into it. Every key with a
// character is handed on as its character code (Backspace as 8, Space as 32) instead of pressing
// the button; Enter presses it, as a click does.
class AttemptBox : public QAbstractButton {
    Q_OBJECT
public:
    AttemptBox(const QString &name, const QString &caption, QWidget *parent);

    rt::ColorNum foreColor() const { return foreColor_; }
    void setForeColor(rt::ColorNum color);
    // 3 on the box to type in, 0 on the other.
    int typingEmphasis() const { return emphasis_; }
    void setTypingEmphasis(int emphasis);
    // On for a box whose attempt was wrong.
    bool wrongAttemptMark() const { return wrongMark_; }
    void setWrongAttemptMark(bool on);

    QSize sizeHint() const override;
    // Where the caption and the mark are drawn now.
    AttemptCaption captionLayout() const;

signals:
    void keyTyped(int code);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    rt::ColorNum foreColor_ = 0;
    int emphasis_ = 0;
    bool wrongMark_ = false;
};

// The reward shown after a word is found: a smiling gold star on a sky of rays. The same size
// gives the same picture.
QPixmap rewardPicture(const QSize &size);

// The reward picture's place: it shows rewardPicture drawn at twice the size of its place as
// designed, scaled to the place. The picture is drawn when the place is first shown, not with
// the window: many games end without a word found.
class RewardPictureLabel : public QLabel {
public:
    RewardPictureLabel(const QSize &designSize, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QSize designSize_;
};

} // namespace scrambler
