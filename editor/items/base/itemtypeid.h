/*
 * Numbers the graphics types so that code can choose a class from type() alone. Shape records
 * store these numbers and the cloner counts its rows from RectItemType, so a changed value breaks
 * stored records and can move a type out of the range that is copied.
 */
#ifndef ITEMTYPEID_H
#define ITEMTYPEID_H

#include <QGraphicsItem>

// The graphics type numbers (type()) of the shapes, the composite items and the scene's handle
// items. Every composite item, whatever its kind, reports ItemGroupType.
enum ItemTypeId {
    RectItemType = QGraphicsItem::UserType + 15,
    ElipseItemType = QGraphicsItem::UserType + 16,
    LineItemType = QGraphicsItem::UserType + 17,
    PolygonItemType = QGraphicsItem::UserType + 18,
    FoldLineItemType = QGraphicsItem::UserType + 19,
    FreeLineItemType = QGraphicsItem::UserType + 20,
    SimpleTextItemType = QGraphicsItem::UserType + 22,
    ItemGroupType = QGraphicsItem::UserType + 23,
    PixmapItemType = QGraphicsItem::UserType + 24,
    LineCircleItemType = QGraphicsItem::UserType + 25,
    RoundedRectType = QGraphicsItem::UserType + 26,
    ArcItemType = QGraphicsItem::UserType + 27,
    // The Basic twins start at row 20 (35 - 15), past the limit of cloneShape. The first six lie
    // 20 above their shapes but the last three 17 (25 and 42), so no single offset leads from
    // shape to twin.
    RectBasicItemType = QGraphicsItem::UserType + 35,
    ElipseBasicItemType = QGraphicsItem::UserType + 36,
    LineBasicItemType = QGraphicsItem::UserType + 37,
    PolygonBasicItemType = QGraphicsItem::UserType + 38,
    FoldLineBasicItemType = QGraphicsItem::UserType + 39,
    FreeLineBasicItemType = QGraphicsItem::UserType + 40,
    LineCircleBasicItemType = QGraphicsItem::UserType + 42,
    RoundedRectBasicType = QGraphicsItem::UserType + 43,
    ArcBasicItemType = QGraphicsItem::UserType + 44,
    // Row 982 (997 - 15) is far past the last item row, 29, so cloneItem gives no copy of a handle
    // item.
    LineTackerRectType = QGraphicsItem::UserType + 997,
    LineExType = QGraphicsItem::UserType + 998,
    TackerRectType = QGraphicsItem::UserType + 999,
    LockRectType = QGraphicsItem::UserType + 1000
};

#endif
