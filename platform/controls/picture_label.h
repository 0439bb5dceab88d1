// A picture from a file shown scaled to its place, decoded only when the place is first drawn.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace controls {

// A label that shows a picture file scaled to its place (its contents scaled). A plain bitmap is
// decoded when the label is first drawn, not when it is given: a window that shows a large
// picture is put on the screen without waiting for it, and its first drawing has the picture all
// the same. Its size is known from the file's header at once. Any other picture file is decoded
// when it is given.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(const QString &name, QWidget *parent = nullptr);

    // The picture in the file at `path`; none for an empty path or a file that is not a picture.
    void setPictureFile(const QString &path);
    // A picture decoded already.
    void setPicture(const QPixmap &picture);

    // Whether a picture was found: one decoded, or a whole plain bitmap waiting to be.
    bool hasPicture() const;
    // The picture's size in pixels, decoded or not; empty when there is none.
    QSize pictureSize() const;
    // Whether a plain bitmap still waits to be decoded.
    bool decodePending() const { return !pendingPath_.isEmpty(); }
    // The picture, decoded now if it still waits; null when there is none or its file can no
    // longer be read.
    QPixmap picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void decodeNow();

    QString pendingPath_;
    QSize size_;
};

} // namespace controls
