#ifndef TVNDRAWITEMBASE_H
#define TVNDRAWITEMBASE_H

#include <QCursor>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;
class QStyleOptionGraphicsItem;

// The second base of every drawn item, behind its graphics-item part: the eight numbered
// resize handles around a rectangle with their cursors and hit test, drag-resizing, the copy
// operation every drawn class answers, the aspect ratio kept while resizing, and the item id.
class TvnDrawItemBase
{
public:
    TvnDrawItemBase();
    // Not virtual: an item is always destroyed through its graphics-item part, whose destructor
    // runs this one.
    ~TvnDrawItemBase();

    virtual int handleCount() const;
    // Handles 1..8 clockwise from the top-left corner; any other number gives (0, 0).
    virtual QPointF handlePoint(int n, const QRectF &r) const;
    virtual QCursor handleCursor(int n) const;
    // The first handle whose 5 x 5 hit square holds p (edges included), 0 for none.
    virtual int handleAt(const QPointF &p, const QRectF &r, bool selected) const;
    // The rectangle that results from dragging handle n of r to p; no minimum size and no
    // normalising, so the result may have a negative width or height.
    virtual QRectF dragHandle(int n, const QPointF &p, const QRectF &r, bool keepSquare) const;
    // A new copy without parent and scene, owned by the caller.
    virtual QGraphicsItem *Clone() = 0;
    virtual qreal aspectRatio();
    // A composite whose look must keep its proportions while a handle resizes it (the pie and
    // meter looks of a chart) answers true.
    virtual bool keepsRatioOnResize() const { return false; }
    // How the text parts of a table-like composite follow its dragged grid lines: by the kind's
    // own rule, with an extra leading column of row texts, or (a history data display with its
    // layout option on) with the first column line and the only row line moving fewer texts.
    enum GridTextLayout { GridTextsPlain = 0, GridTextsLeadingColumn = 1, GridTextsLineOnlyFirst = 2 };
    virtual int gridTextLayout() const { return GridTextsPlain; }

    // The hit square of handle n: 5 units wide, its top-left corner 3 units left of and above
    // the handle's point.
    QRectF handleRect(int n, const QRectF &r) const;
    // The selected-state step of every shape's paint. The handle items alone show a selection,
    // so this only stands where the framework would draw its dashed frame and paints nothing.
    void drawHandles(QGraphicsItem *item, QPainter *painter, const QStyleOptionGraphicsItem *option) const;
    void setShowLock(bool enabled) { m_bShowLock = enabled; }

    // Handle items: separate top-level items of the scene, placed in scene coordinates.
    // Replaces the handle list by a new one: for kind 1 or 2 one resize handle per handle point
    // of frame, each added to the scene. Nothing without a scene or with handles disabled.
    void createHandles(int kind, QGraphicsScene *scene, const QRectF &frame);
    // Builds the handles when there are none, else moves handle n to handle point n of frame and
    // colours it: black with a white outline on the reference item (edit flag), white with a
    // black outline otherwise; green point handles keep their fill.
    void updateHandles(const QRectF &frame, QGraphicsScene *scene);
    void setHandlesVisible(bool visible);
    void moveHandlesBy(const QPointF &offset);
    // Shows the lock mark with its top-left corner at pos (created on first use), or takes it
    // away; nothing while handles or the lock mark are disabled.
    void showLock(const QPointF &pos, QGraphicsScene *scene, bool show);
    // Takes the lock mark out of its scene and destroys it, whatever the flags.
    void removeLockMark();

    // Makes the width and height non-negative; 0x01 when the width was negative, 0x10 for
    // the height.
    static int normalizeRect(QRectF &r);
    // The straight line through p1 and p2: slope 99999 for a vertical one (|dx| <= 0.5), 0 for
    // a horizontal one (|dy| <= 0.5); dirX / dirY -1 when p2 lies left of / above p1.
    static void lineSlope(const QPointF &p1, const QPointF &p2, qreal &slope, qreal &intercept,
                          qreal &dirX, qreal &dirY);
    // Six points about tip b of a line of slope k (0.01 <= |k| < 99999): 0 twelve units back
    // from b, 1 and 2 six units on either side of it, 3 and 4 twelve units on either side of the
    // middle, 5 between point 0 and the middle.
    static void pointOnSlope(qreal k, const QPointF &b, QPointF out[6], qreal dirX, qreal dirY);

    QVector<QGraphicsItem *> m_handles; // handle items in handle order, owned by the scene
    int arrowType;                  // end-mark type of the line-like items, else 0
    QGraphicsItem *m_lockRect;          // owned
    bool m_bHandlesEnabled;
    bool m_bEditFlag;
    bool m_bShowLock;
    int m_itemId;

private:
    TvnDrawItemBase(const TvnDrawItemBase &) = delete;
    TvnDrawItemBase &operator=(const TvnDrawItemBase &) = delete;
};

#endif
