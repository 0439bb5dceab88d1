// The word scrambler's own controls: 3-D panels with a caption, percentage bars, the words-used
// dial, the attempt boxes that take typed letters, and the reward picture.
#pragma once

#include "platform/basic/basic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>

namespace scrambler {

// Gives a widget a background colour number (a colour or a system colour) and paints it.
void setBackColor(QWidget *widget, rt::ColorNum color);
rt::ColorNum backColor(const QWidget *widget);

// Controls that move while the window is open keep their place in design twips ("placeTwips")
// and are scaled by their container's present size against its design size ("designTwips"),
// so that they follow the window's elastic resize. Placing a control places the moving
// controls inside it too.
void placeTwips(QWidget *widget, const QRectF &twips);
void placeScaled(QWidget *widget);

// A raised 3-D panel showing a caption as plain text. A carriage return in the caption starts a
// new line on the panel.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    Panel3D(const QString &name, QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    rt::ColorNum foreColor() const { return foreColor_; }
    void setForeColor(rt::ColorNum color);

private:
    QString caption_;
    rt::ColorNum foreColor_ = 0;
};

// A 3-D panel used as a percentage bar: a fill from the left over 0 to 100 % of its inside,
// with the percentage written across it when asked for.
class PercentBar : public Panel3D {
    Q_OBJECT
public:
    PercentBar(const QString &name, QWidget *parent, bool showsPercent);

    int fillPercent() const { return fill_; }
    void setFillPercent(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int fill_ = 0;
    bool showsPercent_;
};

// The words-used gauge: a half dial from 0 to 100 with a pointer.
class WordsGauge : public QProgressBar {
    Q_OBJECT
public:
    WordsGauge(const QString &name, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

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

// The reward shown after a word is found: a smiling gold star on a sky of rays.
QPixmap rewardPicture(const QSize &size);

} // namespace scrambler
