#ifndef SHAPESTREAM_H
#define SHAPESTREAM_H

#include <QDataStream>

#include "streamlists.h"

// The stream operators of the shapes that keep reading their fields apart from applying them
// (writeTo, readFields, apply): the fields, then the item id as the last one.
template <class T>
QDataStream &writeShapeStream(QDataStream &out, T *item)
{
    item->writeTo(out);
    return out;
}

template <class T>
QDataStream &readShapeStream(QDataStream &in, T *item)
{
    auto fields = T::readFields(in);
    in >> fields.itemId;
    item->apply(fields);
    return in;
}

#endif
