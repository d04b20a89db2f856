#ifndef FILLPATTERN_H
#define FILLPATTERN_H

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRectF>

class QAbstractGraphicsShapeItem;

// A pen join as the shapes store it: 1 bevel, 2 round, anything else miter.
using JoinStyleCode = int;

// How the filled shapes turn their back colour, front colour and pattern number into a brush,
// and their line type and join code into pen settings. Pattern numbers: 0 no fill, 1 solid
// back colour, 2..11 linear gradients, 12 and 13 radial gradients, 27 the ellipse's ring.
class FillPattern
{
public:
    enum { NoFill = 0, Solid = 1, RingPattern = 27 };

    // What a shape does with a pattern number outside the ones it knows.
    enum OutOfRange {
        RectOutOfRange,   // above 13: a stopless diagonal gradient; negative: current brush, front colour
        KeepOutOfRange    // the current brush stays as it is
    };

    // The brush of pattern `pattern` laid into rectangle r (item coordinates). `current` is the
    // shape's brush before the change; `ring` is the ring ratio, read for pattern 27 only, which
    // only the ellipse accepts (`allowRing`).
    static QBrush brush(int pattern, const QRectF &r, const QColor &back, const QColor &front,
                        const QBrush &current, OutOfRange outOfRange, bool allowRing = false,
                        double ring = 0.0);

    // Sets the pen style of line type 0..6 (the pen style of the same number); any other type
    // leaves the style as it was.
    static void applyLineType(QPen &pen, int lineType);

    // Join codes: 1 bevel, 2 round, anything else miter; read back bevel 1, round 2, else 0.
    static Qt::PenJoinStyle joinStyle(JoinStyleCode code);
    static JoinStyleCode joinCode(Qt::PenJoinStyle style);

    // Pen changes shared by the shapes: each takes the item's pen, changes one thing and
    // sets it back. A line width of 1 is stored as 0; the alpha goes to the pen colour.
    static void setPenColor(QAbstractGraphicsShapeItem *item, const QColor &c);
    static void setPenWidth(QAbstractGraphicsShapeItem *item, int width);
    static void setPenLineType(QAbstractGraphicsShapeItem *item, int lineType);
    static void setPenAlpha(QAbstractGraphicsShapeItem *item, int alpha);

    // A line width of 1 lives in the pen as 0, Qt's one-pixel cosmetic width.
    static int storedWidth(int width) { return width == 1 ? 0 : width; }
    static int shownWidth(int penWidth) { return penWidth == 0 ? 1 : penWidth; }
};

#endif
