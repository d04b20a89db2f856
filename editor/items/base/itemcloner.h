#ifndef ITEMCLONER_H
#define ITEMCLONER_H

class QGraphicsItem;
class QRectItem;
class QElipseItem;
class QLineItem;
class QPolygonItem;
class QFoldLineItem;
class QFreeLineItem;
class QSimpleTextItem;
class QPixmapItem;
class QLineCircleItem;
class QRoundedRect;
class QArcItem;
class QRectBasicItem;
class QElipseBasicItem;
class QLineBasicItem;
class QPolygonBasicItem;
class QFoldLineBasicItem;
class QFreeLineBasicItem;
class QLineCircleBasicItem;
class QRoundedRectBasic;
class QArcBasicItem;

// Copies any item of a screen through one call, whatever its class: the class named by the
// item's type() makes the copy, and every copy is then made not selectable and given the
// source's name, tag and id list. The copy has no parent and no scene; the caller owns it.
class ItemCloner
{
public:
    // Any item of the type table; out is null for a type without a class.
    void cloneItem(QGraphicsItem *&out, QGraphicsItem *source);
    // The same for the primitive shapes, the composite items and the picture item only.
    void cloneShape(QGraphicsItem *&out, QGraphicsItem *source);

    // The copy the class itself makes, returned as it comes. Each is defined beside its class,
    // whose registration copies through it, so the table's copies of a shape are made here.
    static QRectItem *clone(QRectItem *item);
    static QElipseItem *clone(QElipseItem *item);
    static QLineItem *clone(QLineItem *item);
    static QGraphicsItem *clone(QPolygonItem *item);
    static QGraphicsItem *clone(QFoldLineItem *item);
    static QGraphicsItem *clone(QFreeLineItem *item);
    static QSimpleTextItem *clone(QSimpleTextItem *item);
    static QPixmapItem *clone(QPixmapItem *item);
    static QGraphicsItem *clone(QLineCircleItem *item);
    static QGraphicsItem *clone(QRoundedRect *item);
    static QGraphicsItem *clone(QArcItem *item);
    static QRectBasicItem *clone(QRectBasicItem *item);
    static QElipseBasicItem *clone(QElipseBasicItem *item);
    static QLineBasicItem *clone(QLineBasicItem *item);
    static QPolygonBasicItem *clone(QPolygonBasicItem *item);
    static QFoldLineBasicItem *clone(QFoldLineBasicItem *item);
    static QFreeLineBasicItem *clone(QFreeLineBasicItem *item);
    static QLineCircleBasicItem *clone(QLineCircleBasicItem *item);
    static QRoundedRectBasic *clone(QRoundedRectBasic *item);
    static QArcBasicItem *clone(QArcBasicItem *item);

private:
    void cloneInRange(QGraphicsItem *&out, QGraphicsItem *source, int lastRow);
};

#endif
