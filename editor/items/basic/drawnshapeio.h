#ifndef DRAWNSHAPEIO_H
#define DRAWNSHAPEIO_H

class QDataStream;
class QGraphicsItem;

// The path and filled-path shapes and the Basic shapes by their type number, for the group's
// stored form and copies and for the cloner: polyline, freehand line, polygon, curve line,
// rounded rectangle, arc and the nine Basic shapes.
class DrawnShapeIO
{
public:
    static bool handles(int type);
    // Writes the type number and the shape's stream; false for a type it does not handle.
    static bool write(QDataStream &out, QGraphicsItem *item);
    // A new shape of the type read from its stream; null for a type it does not handle.
    static QGraphicsItem *read(QDataStream &in, int type);
    // The shape's own copy; null for a type it does not handle.
    static QGraphicsItem *clone(QGraphicsItem *item);
};

#endif
