// A print preview: a one-page document written line by line at places in twips, in a font and
// colour set beforehand, shown as a page on screen, and from there set up, copied to the
// clipboard as a picture or printed. The page keeps its size, margins and orientation until a
// page set-up changes them.
#pragma once

#include "platform/basic/basic.h"

#include <QFont>
#include <QPageLayout>
#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace controls {

class PrintPreview : public QWidget {
    Q_OBJECT
public:
    // How the page is scaled to the control.
    enum Zoom { WholePage = 3, PageWidth = 4 };
    // What action() carries out.
    enum Action { CopyPage = 10, PrintDocument = 12, PageSetup = 14 };

    PrintPreview(const QString &name, QWidget *parent);

    // The font and colour of the text written next.
    QFont documentFont() const { return font_; }
    void setDocumentFont(const QFont &font);
    double fontSize() const { return font_.pointSizeF(); }
    void setFontSize(double points);
    void setTextColor(rt::ColorNum color);

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }

    // A new empty one-page document replaces the one shown; endDoc shows what was written.
    void startDoc();
    void endDoc();
    bool hasDocument() const { return !lines_.isEmpty(); }
    // The height of a block of lines (carriage returns break it) and the width of one line.
    double textHeight(const QString &block) const;
    double textWidth(const QString &line) const;
    // Writes a line at the current place; the current place then moves one line down.
    void writeLine(const QString &line);
    QStringList writtenLines() const;

    double pageWidth() const;
    double pageHeight() const;
    double marginLeft() const;
    double marginTop() const;
    double marginRight() const;
    double marginBottom() const;
    void setMargins(double left, double top, double right, double bottom);
    QPageLayout pageLayout() const { return layout_; }
    void setPageLayout(const QPageLayout &layout);

    // At page width a page taller than the control scrolls, by the wheel or by a scroll bar down
    // the control's right edge that shows while the page reaches below the control.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // A widget laid over the control's top (a button over its top right corner): the page and its
    // scroll bar start below it, so that none of them is hidden.
    void keepPageClearOf(QWidget *widget);
    // 0 portrait, 1 landscape.
    int orientation() const;
    void setOrientation(int orientation);
    // 0 hidden, 1 shown: dotted lines along the margins.
    int guideLines() const { return guides_; }
    void setGuideLines(int shown);

    // Carries out an action before returning; false when it was cancelled or failed.
    bool action(int what);

    // Paints the page (its white sheet and the text written) into a target rectangle.
    void paintPage(QPainter &painter, const QRectF &target, bool withGuides) const;
    // The page as a picture at a resolution in dots per inch.
    QImage pageImage(double dpi) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Written {
        QPointF at;
        QString text;
        QFont font;
        QColor color;
    };
    QRect placeOf(const QWidget *over) const;
    QRectF room(bool besideBar) const;
    int overhangIn(const QRectF &room) const;
    QRectF pageRoom() const;
    QRectF pageOnScreen() const;
    void updateScrollBar();

    QFont font_;
    QColor color_ = Qt::black;
    double x_ = 0;
    double y_ = 0;
    QList<Written> lines_;
    QList<Written> pending_;
    bool open_ = false;
    QPageLayout layout_;
    int zoom_ = WholePage;
    int guides_ = 0;
    int scroll_ = 0;
    QScrollBar *bar_ = nullptr;
    QList<QPointer<QWidget>> clearOf_;
};

} // namespace controls
