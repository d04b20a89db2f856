#include "itemcloner.h"

#include "drawnshapeio.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "qsimpletextitem.h"

namespace {

// Rows of the type table, counted from RectItemType.
constexpr int kLastItemRow = ArcBasicItemType - RectItemType;  // 29
constexpr int kLastShapeRow = ArcItemType - RectItemType;      // 12

} // namespace

void ItemCloner::cloneItem(QGraphicsItem *&out, QGraphicsItem *source)
{
    cloneInRange(out, source, kLastItemRow);
}

void ItemCloner::cloneShape(QGraphicsItem *&out, QGraphicsItem *source)
{
    cloneInRange(out, source, kLastShapeRow);
}

void ItemCloner::cloneInRange(QGraphicsItem *&out, QGraphicsItem *source, int lastRow)
{
    out = nullptr;
    if (!source)
        return;
    const int row = source->type() - RectItemType;
    if (row < 0 || row > lastRow)
        return;

    switch (source->type()) {
    case RectItemType:
        if (auto *item = dynamic_cast<QRectItem *>(source)) out = clone(item);
        break;
    case ElipseItemType:
        if (auto *item = dynamic_cast<QElipseItem *>(source)) out = clone(item);
        break;
    case LineItemType:
        if (auto *item = dynamic_cast<QLineItem *>(source)) out = clone(item);
        break;
    case SimpleTextItemType:
        if (auto *item = dynamic_cast<QSimpleTextItem *>(source)) out = clone(item);
        break;
    case ItemGroupType:
        if (auto *item = dynamic_cast<QItemGroup *>(source)) out = item->Clone();
        break;
    case PixmapItemType:
        if (auto *item = dynamic_cast<QPixmapItem *>(source)) out = clone(item);
        break;
    default:
        // The path, filled-path and Basic shapes; rows without a class give no copy.
        out = DrawnShapeIO::clone(source);
        break;
    }
    if (!out)
        return;

    out->setFlag(QGraphicsItem::ItemIsSelectable, false);
    out->setData(ItemIdListKey, source->data(ItemIdListKey));
    out->setData(ItemTagKey, source->data(ItemTagKey));
    out->setData(ItemNameKey, source->data(ItemNameKey));
}

QGraphicsItem *ItemCloner::clone(QRectItem *item)
{
    return item->Clone();
}

QGraphicsItem *ItemCloner::clone(QElipseItem *item)
{
    return item->Clone();
}

QGraphicsItem *ItemCloner::clone(QLineItem *item)
{
    return item->Clone();
}

QGraphicsItem *ItemCloner::clone(QSimpleTextItem *item)
{
    return item->Clone();
}

QGraphicsItem *ItemCloner::clone(QPixmapItem *item)
{
    return item->Clone();
}
