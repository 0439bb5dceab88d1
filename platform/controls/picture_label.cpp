/*
 * A label that stretches its picture over its whole place and can hold a plain bitmap undecoded.
 * setPictureFile reads only the bitmap's header, keeping its path and size, while any other file
 * is decoded at once through setPicture. The first paintEvent, or a call to picture(), decodes the
 * waiting file through decodeNow. Both setters clear what was waiting first, so the last picture
 * given always wins.
 */
#include "platform/controls/picture_label.h"

#include "platform/controls/plain_bitmap.h"

#include <QFile>

namespace controls {

PictureLabel::PictureLabel(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setScaledContents(true);
}

void PictureLabel::setPictureFile(const QString &path)
{
    pendingPath_.clear();
    size_ = QSize();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QSize size = plainBitmapSize(file);
        if (!size.isEmpty()) {
            // The old picture is dropped now, so nothing stale is drawn before the new one is
            // decoded.
            QLabel::setPixmap(QPixmap());
            pendingPath_ = path;
            size_ = size;
            return;
        }
    }
    // A file that is not a picture gives a null pixmap, so setPicture leaves size_ empty and
    // hasPicture false.
    setPicture(path.isEmpty() ? QPixmap() : QPixmap(path));
}

void PictureLabel::setPicture(const QPixmap &picture)
{
    pendingPath_.clear();
    size_ = picture.isNull() ? QSize() : picture.size();
    QLabel::setPixmap(picture);
}

bool PictureLabel::hasPicture() const { return !size_.isEmpty(); }

QSize PictureLabel::pictureSize() const { return size_; }

QPixmap PictureLabel::picture()
{
    decodeNow();
    return pixmap();
}

void PictureLabel::decodeNow()
{
    if (pendingPath_.isEmpty())
        return;
    const QPixmap picture(pendingPath_);
    // Cleared before the pixmap is set, so later paints do not decode again. An unreadable file
    // leaves a null pixmap while size_ keeps the header's size.
    pendingPath_.clear();
    // Given while the label is drawn or about to be: the drawing under way shows it, and the
    // label asks for no second one.
    const bool wasDisabled = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    QLabel::setPixmap(picture);
    setAttribute(Qt::WA_UpdatesDisabled, wasDisabled);
}

void PictureLabel::paintEvent(QPaintEvent *event)
{
    decodeNow();
    QLabel::paintEvent(event);
}

} // namespace controls
