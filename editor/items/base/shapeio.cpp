#include "shapeio.h"

#include <QDataStream>

#include "drawnshapeio.h"
#include "itemtypeid.h"
#include "qelipseitem.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

bool ShapeIO::write(QDataStream &out, QGraphicsItem *item)
{
    switch (item->type()) {
    case RectItemType: out << qint32(RectItemType) << static_cast<QRectItem *>(item); return true;
    case ElipseItemType: out << qint32(ElipseItemType) << static_cast<QElipseItem *>(item); return true;
    case LineItemType: out << qint32(LineItemType) << static_cast<QLineItem *>(item); return true;
    case SimpleTextItemType:
        out << qint32(SimpleTextItemType) << static_cast<QSimpleTextItem *>(item);
        return true;
    case PixmapItemType: out << qint32(PixmapItemType) << static_cast<QPixmapItem *>(item); return true;
    default: return DrawnShapeIO::write(out, item);
    }
}

QGraphicsItem *ShapeIO::read(QDataStream &in, int type)
{
    switch (type) {
    case RectItemType: { auto *item = new QRectItem(); in >> item; return item; }
    case ElipseItemType: { auto *item = new QElipseItem(); in >> item; return item; }
    case LineItemType: { auto *item = new QLineItem(); in >> item; return item; }
    case SimpleTextItemType: { auto *item = new QSimpleTextItem(); in >> item; return item; }
    case PixmapItemType: { auto *item = new QPixmapItem(); in >> item; return item; }
    default: return DrawnShapeIO::read(in, type);
    }
}
