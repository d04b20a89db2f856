#ifndef QBASICGRAPHICSITEM_H
#define QBASICGRAPHICSITEM_H

#include <QGraphicsItem>

#include "itemsecurity.h"
#include "tvndatastream.h"

// The second base of the shapes that the drawing tools put on a screen ("Basic" shapes): the
// same permission record that every widget item carries, with its stream form. It has no
// geometry; it lives and dies as part of its shape.
class QBasicGraphicsItem
{
public:
    QBasicGraphicsItem() = default;

    virtual void setSecurity(const ItemSecurity &security);
    virtual ItemSecurity getSecurity() const;
    // A shape writes no compiled record.
    virtual void compile(int sceneIndex, int *compileState, int itemIndex);
    virtual void saveSecurity(QDataStream &out);
    virtual void loadSecurity(QDataStream &in);

protected:
    ~QBasicGraphicsItem() = default;

    ItemSecurity m_security;
};

// The copy of a Basic shape: a new object of the Basic class, made as its shape class makes its
// own copy, goes through that class's copy steps one for one; then the permission record, and
// the copy is selectable and movable.
template <class Shape, class Basic>
Basic *cloneBasicShape(Basic *source, Basic *copy)
{
    source->Shape::copyInto(copy);
    copy->setSecurity(source->getSecurity());
    copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
    copy->setFlag(QGraphicsItem::ItemIsMovable, true);
    return copy;
}

// The stream of a Basic shape whose class keeps its fields apart from applying them: the shape's
// fields up to its id list, the permission record, then the item id.
template <class Basic>
void writeBasicShape(QDataStream &out, Basic *item)
{
    item->writeTo(out, false);
    item->saveSecurity(out);
    out << qint32(item->m_itemId);
}

template <class Basic>
void readBasicShape(QDataStream &in, Basic *item)
{
    auto fields = Basic::readFields(in);
    item->loadSecurity(in);
    in >> fields.itemId;
    item->apply(fields);
}

#endif
