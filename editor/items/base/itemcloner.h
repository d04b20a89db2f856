#ifndef ITEMCLONER_H
#define ITEMCLONER_H

class QGraphicsItem;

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

private:
    void cloneInRange(QGraphicsItem *&out, QGraphicsItem *source, int lastRow);
};

#endif
