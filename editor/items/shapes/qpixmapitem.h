#ifndef QPIXMAPITEM_H
#define QPIXMAPITEM_H

#include <QGraphicsPixmapItem>
#include <QPixmap>

#include "itemtypeid.h"

class QDataStream;

// The plain picture shape. It keeps one source pixmap and shows it stretched to whatever
// rectangle it is given, so that resizing never loses the picture it was made from.
class QPixmapItem : public QGraphicsPixmapItem
{
public:
    QPixmapItem(const QPixmap &pixmap, QSize size);
    QPixmapItem();

    int type() const override { return PixmapItemType; }

    QString name() const;
    void setName(const QString &name);
    void setSourcePixmap(const QPixmap &pixmap);
    QPixmap sourcePixmap() const { return m_source; }
    // The picture's own pixels on the scene: Qt widens a selectable pixmap item's bounds by half
    // a pixel on every side for its selection mark, which a picture sized or copied from those
    // bounds would take as a larger picture half a pixel off, growing again each time.
    QRectF pictureRect() const { return mapRectToScene(QRectF(offset(), pixmap().deviceIndependentSize())); }
    // The picture's scene place at the size it was given (its pixmap is cut to whole pixels):
    // where the picture stands now, wherever its group was moved since it was sized.
    QRectF keptRect() const { return QRectF(sceneBoundingRect().topLeft(), m_rect.size()); }
    // Takes r's size into the kept rectangle and shows the source at that size; the item does
    // not move.
    void scalePixmap(QRectF r);
    // Shows the source at r's size with the item's top-left corner on r's top-left scene point;
    // the kept rectangle stays.
    void applyRect(QRectF r);
    void setRect(QRectF r);
    // A copy whose source is this item's source at the size the item has on screen.
    QPixmapItem *Clone();

    // Pixel sizes from a rectangle's floating-point size: halves round towards plus infinity.
    // A size that is not finite or beyond the int range gives 0.
    static int roundedSize(qreal v);

    // The most memory a shown picture may take: what the library lets one picture file
    // decode to. A stored size whose picture would need more is damage, not a picture.
    static constexpr qint64 kMaxPictureBytes = 256ll * 1024 * 1024;
    // Whether a size read from a stream is one a shown picture can have: finite, and within
    // kMaxPictureBytes at four bytes a pixel.
    static bool isStoredSize(const QSizeF &size);

private:
    QRectF m_rect;
    QPixmap m_source;
};

QDataStream &operator<<(QDataStream &out, QPixmapItem *item);
QDataStream &operator>>(QDataStream &in, QPixmapItem *item);

#endif
