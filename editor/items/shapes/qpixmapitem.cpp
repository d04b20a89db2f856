/*
 * Shows a source picture stretched to a given size, and copies and streams it. Each resize scales
 * the source again rather than the pixmap on show, so losses do not add up. The size asked for is
 * kept apart from the shown pixmap, which has whole pixels only, and that kept size is what the
 * stream stores.
 */
#include "qpixmapitem.h"

#include <QDataStream>
#include <QtMath>
#include <limits>

#include "itemcloner.h"
#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemstreamio.h"

QPixmapItem::QPixmapItem(const QPixmap &pixmap, QSize size)
    : QGraphicsPixmapItem(pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation))
{
    // The item is not selectable yet, so these bounds are exactly the scaled pixmap's. That scaled
    // pixmap, and not the one passed in, becomes the source for later resizing.
    m_rect = sceneBoundingRect();
    m_source = this->pixmap();
}

QPixmapItem::QPixmapItem() : QGraphicsPixmapItem(), m_rect(0, 0, 0, 0)
{
    m_source = pixmap();
}

// 2.5 gives 3 and -2.5 gives -2. The range test stops one short of the limit so that the v - 1
// below still fits an int.
int QPixmapItem::roundedSize(qreal v)
{
    // A size the int cannot hold shows no picture at all rather than an undefined one.
    if (!qIsFinite(v) || qAbs(v) >= std::numeric_limits<int>::max() - 1)
        return 0;
    if (v >= 0)
        return int(v + 0.5);
    // Shifts a negative value up to zero or more before the cast, which cuts towards zero, and
    // then shifts it back. For -2.6 this is int(-2.6 + 3 + 0.5) - 3 = -3.
    return int(v - int(v - 1) + 0.5) + int(v - 1);
}

bool QPixmapItem::isStoredSize(const QSizeF &size)
{
    // Worked in double, so huge sides cannot overflow. A size of 8191 by 8191 comes to exactly the
    // limit and passes; 8192 by 8192 is refused.
    const double w = size.width(), h = size.height();
    if (!qIsFinite(w) || !qIsFinite(h))
        return false;
    // Four bytes a pixel, each side rounded up.
    return (qAbs(w) + 1) * (qAbs(h) + 1) * 4 <= double(kMaxPictureBytes);
}

QString QPixmapItem::name() const
{
    return data(ItemNameKey).toString();
}

void QPixmapItem::setName(const QString &name)
{
    setData(ItemNameKey, name);
}

void QPixmapItem::setSourcePixmap(const QPixmap &pixmap)
{
    m_source = pixmap;
    setPixmap(pixmap);
}

void QPixmapItem::scalePixmap(QRectF r)
{
    m_rect = QRectF(m_rect.x(), m_rect.y(), r.width(), r.height());
    setPixmap(m_source.scaled(roundedSize(r.width()), roundedSize(r.height()), Qt::IgnoreAspectRatio,
                              Qt::FastTransformation));
}

void QPixmapItem::applyRect(QRectF r)
{
    // setPos takes parent coordinates, so the scene point is converted through the item. Under an
    // unrotated, unscaled parent at (100, 50), the corner (130, 70) becomes (30, 20).
    const QPointF p = mapToParent(mapFromScene(r.topLeft()));
    setPixmap(m_source.scaled(roundedSize(r.width()), roundedSize(r.height()), Qt::IgnoreAspectRatio,
                              Qt::FastTransformation));
    setPos(p);
}

void QPixmapItem::setRect(QRectF r)
{
    m_rect = r;
    applyRect(r);
}

QPixmapItem *QPixmapItem::Clone()
{
    const QRectF b = pictureRect();
    QPixmapItem *copy = new QPixmapItem(m_source, QSize(int(b.width()), int(b.height())));
    // The copy has no parent, so scene coordinates serve as its position.
    copy->setPos(b.topLeft());
    copy->setRect(b);
    copy->setName(name());
    copy->setZValue(zValue());
    return copy;
}

QDataStream &operator<<(QDataStream &out, QPixmapItem *item)
{
    out << double(item->zValue()) << item->keptRect() << item->sourcePixmap() << ItemStreamIO::scenePosition(item)
        << item->isVisible() << item->name();
    ItemStreamIO::writeTagAndIds(out, item);
    return out;
}

QDataStream &operator>>(QDataStream &in, QPixmapItem *item)
{
    double z = 0;
    QRectF rect;
    QPixmap source;
    QPointF pos;
    bool visible = true;
    QString name;
    in >> z >> rect >> source >> pos >> visible >> name;
    const ItemStreamIO::TagAndIds extra = ItemStreamIO::readTagAndIds(in);
    if (!QPixmapItem::isStoredSize(rect.size())) {
        ItemStreamIO::markDamaged(in);
        // An empty rectangle makes the scaling below ask for a size of 0 instead of a huge
        // picture. The remaining fields are still applied.
        rect = QRectF();
    }

    item->setZValue(z);
    item->setSourcePixmap(source);
    // Needs the source set just before. Only the rectangle's size is used; the place comes from
    // pos.
    item->scalePixmap(rect);
    item->setPos(pos);
    item->setVisible(visible);
    item->setName(name);
    ItemStreamIO::applyTagAndIds(item, extra);
    return in;
}

namespace {
// Groups, scenes and the clipboard read, write and copy the shape by its type number.
const ShapeKindRegistration<QPixmapItem> kQPixmapItemKind(PixmapItemType);
} // namespace

QPixmapItem *ItemCloner::clone(QPixmapItem *item)
{
    return item->Clone();
}
