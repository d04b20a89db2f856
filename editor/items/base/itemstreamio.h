#ifndef ITEMSTREAMIO_H
#define ITEMSTREAMIO_H

#include <QPen>
#include <QPointF>
#include <QStringList>
#include <limits>

class QDataStream;
class QGraphicsItem;

// The item data that the shape streams carry in the same form: the tag as a qint32 (0 when
// unset) and the id list as a count followed by the strings.
class ItemStreamIO
{
public:
    struct TagAndIds {
        qint32 tag = 0;
        QStringList ids;
    };

    static void writeTagAndIds(QDataStream &out, const QGraphicsItem *item);
    static void writeIds(QDataStream &out, const QGraphicsItem *item);
    static TagAndIds readTagAndIds(QDataStream &in);
    static void applyTagAndIds(QGraphicsItem *item, const TagAndIds &values);

    // The place of the item's origin in its parent, in scene coordinates: what the streams
    // store as the position and read back with setPos. For an item without a transform of its
    // own this is scenePos(); a rotated item is not shifted by its own rotation.
    static QPointF scenePosition(const QGraphicsItem *item);

    // The pen the rectangles and the lines start from: the one-pixel cosmetic pen (width 0)
    // that their stored widths assume, whatever width the toolkit gives a default pen.
    static QPen defaultPen();

    // The largest angle, in degrees either way, that an item keeps: the toolkit holds an
    // ellipse's angles in sixteenths of a degree in an int, and its arc arithmetic counts
    // quarter turns in one.
    static constexpr int kMaxAngleDegrees = std::numeric_limits<int>::max() / 16;
    // Whether a stored angle is one an item can have (finite, within kMaxAngleDegrees).
    static bool isStoredAngle(double degrees);
    // Marks a stream whose record holds a value no item can have as damaged; a stream that
    // failed already keeps reporting its first fault.
    static void markDamaged(QDataStream &in);
};

#endif
