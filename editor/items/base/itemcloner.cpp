/*
 * Copies an item in three steps: a range check on its type number, a copy made by the item's own
 * class, and the marking of that copy. Both entry points share this path and differ only in the
 * last row they accept; out is null when a step yields nothing.
 */
#include "itemcloner.h"

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "shapeio.h"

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

    // Composites sit in row 8 (23 - 15), within both limits. A plain group's Clone() gives null
    // when none of its children could be copied.
    if (source->type() == ItemGroupType) {
        if (auto *item = dynamic_cast<QItemGroup *>(source))
            out = item->Clone();
    } else {
        // Every shape copies as its own class; rows without a class give no copy.
        out = ShapeIO::clone(source);
    }
    if (!out)
        return;

    out->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // A plain group's Clone() carries over name and tag but not the ids, so they reach the copy
    // here.
    out->setData(ItemIdListKey, source->data(ItemIdListKey));
    out->setData(ItemTagKey, source->data(ItemTagKey));
    out->setData(ItemNameKey, source->data(ItemNameKey));
}
