#ifndef BASICSHAPESPLICE_H
#define BASICSHAPESPLICE_H

#include <QByteArray>
#include <QDataStream>

#include "streamfieldcopy.h"

inline void copyStreamFormat(QDataStream &to, const QDataStream &from)
{
    to.setVersion(from.version());
    to.setByteOrder(from.byteOrder());
    to.setFloatingPointPrecision(from.floatingPointPrecision());
}

// A Basic shape's stream is its shape's stream with the permission record put in front of the
// last field, the qint32 item id. For the shapes whose reader reads and applies in one step the
// shape's own writer and reader run on a buffer and the record is spliced in or taken out.
template <class Shape, class Basic>
void writeSplicedShape(QDataStream &out, Basic *item)
{
    QByteArray body;
    {
        QDataStream tmp(&body, QIODevice::WriteOnly);
        copyStreamFormat(tmp, out);
        tmp << static_cast<Shape *>(item);
    }
    const int idAt = int(body.size()) - 4;
    out.writeRawData(body.constData(), idAt);
    item->saveSecurity(out);
    out.writeRawData(body.constData() + idAt, 4);
}

template <class Shape, class Basic>
void readSplicedShape(QDataStream &in, Basic *item, std::initializer_list<StreamField> shapeFields)
{
    QByteArray body;
    {
        QDataStream tmp(&body, QIODevice::WriteOnly);
        copyStreamFormat(tmp, in);
        copyStreamFields(in, tmp, shapeFields);
        item->loadSecurity(in);
        copyStreamFields(in, tmp, {StreamField::Int32});
    }
    QDataStream shape(body);
    copyStreamFormat(shape, in);
    shape >> static_cast<Shape *>(item);
    // The shape's reader refuses some values as damage (an angle no item can have); the
    // refusal belongs to the stream they came from, or the enclosing file would read on as
    // sound.
    if (shape.status() != QDataStream::Ok)
        in.setStatus(shape.status());
}

#endif
