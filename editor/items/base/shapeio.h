#ifndef SHAPEIO_H
#define SHAPEIO_H

class QDataStream;
class QGraphicsItem;

// Every shape of a screen by its type number, in the one stream form that a scene's records
// and a group's children share: the type number, then the shape's own stream. The shapes
// register their classes with ItemKindRegistry; this is the one way through it.
class ShapeIO
{
public:
    // Whether the type number names a shape class.
    static bool handles(int type);
    // Writes the type number and the shape's stream; false, and nothing written, for an item
    // that is no shape.
    static bool write(QDataStream &out, QGraphicsItem *item);
    // A new shape of the type, filled from its stream; null for a type of no shape class.
    static QGraphicsItem *read(QDataStream &in, int type);
    // The shape's own copy; null for an item that is no shape.
    static QGraphicsItem *clone(QGraphicsItem *item);
};

#endif
