#ifndef ITEMDATAKEY_H
#define ITEMDATAKEY_H

#include <QGraphicsItem>

// Keys of the graphics-item data that items keep on themselves and on their child parts.
enum ItemDataKey {
    ItemExtraKey = QGraphicsItem::UserType + 500,   // a free slot of ItemModifier
    ItemNameKey = QGraphicsItem::UserType + 999,    // name of the item or child part
    ItemTagKey = QGraphicsItem::UserType + 1000,    // integer tag
    ItemIdListKey = QGraphicsItem::UserType + 1001, // string list of ids
    ItemAuxIntKey = QGraphicsItem::UserType + 1005  // an int that the ellipse and text streams carry
};

#endif
