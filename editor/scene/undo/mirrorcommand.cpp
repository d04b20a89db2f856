/*
 * Flips a drawn item by reflecting its points about the middle of its scene bounding rectangle.
 * The static flip serves both the scene's direct action and the command, whose undo and redo call
 * the same function. Points are changed in the item's own coordinates, so the axes are mapped
 * there first and the item's position stays as it is.
 */
#include "mirrorcommand.h"

#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QTransform>

#include "itemtypeid.h"
#include "tvndrawitembase.h"
#include "editedscene.h"
#include "undoframe.h"

mirrorCommand::mirrorCommand(EditedScene *scene, int direction, bool ignoreRedo)
    : m_scene(scene), m_direction(direction), m_ignoreRedo(ignoreRedo),
      m_item(scene ? scene->singleSelectedItem() : nullptr)
{
}

mirrorCommand::~mirrorCommand() = default;

// Reflects one point: direction 1 changes x about the top centre, otherwise y changes about the
// left middle. With the centre at x = 50, x = 20 becomes 2 * 50 - 20 = 80, and a second flip gives
// 20 again.
static QPointF flipPoint(const QPointF &p, int direction, const QPointF &top, const QPointF &left)
{
    return direction == 1 ? QPointF(2 * top.x() - p.x(), p.y()) : QPointF(p.x(), 2 * left.y() - p.y());
}

// An item without a draw base counts as having no end mark, so it can still be flipped.
static bool hasEndMark(QGraphicsItem *item)
{
    const TvnDrawItemBase *base = EditedScene::drawBase(item);
    return base && base->arrowType != 0;
}

bool mirrorCommand::flipItem(QGraphicsItem *item, int direction)
{
    if (!item || (direction != 1 && direction != 2))
        return false;
    // Taken once, before any point moves; reading it again during the loop would shift the axis
    // under the remaining points. For an unrotated, unscaled item at x = 100 whose rectangle spans
    // 110 to 150, the scene centre 130 maps to 30 locally.
    const QRectF r = item->sceneBoundingRect();
    // The axes in the item's own coordinates: the top centre and the left middle of r.
    const QPointF top = item->mapFromScene(QPointF(r.x() + 0.5 * r.width(), r.y()));
    const QPointF left = item->mapFromScene(QPointF(r.x(), r.y() + 0.5 * r.height()));

    switch (item->type()) {
    case LineBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType: {
        auto *line = dynamic_cast<QGraphicsPathItem *>(item);
        if (!line || hasEndMark(item))
            return false;
        // Every element moves, the last one too: a line closed on its first point stays closed.
        QPainterPath path = line->path();
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF p = flipPoint(QPointF(e.x, e.y), direction, top, left);
            path.setElementPositionAt(i, p.x(), p.y());
        }
        line->setPath(path);
        return true;
    }
    case PolygonBasicItemType: {
        auto *shape = dynamic_cast<QGraphicsPolygonItem *>(item);
        if (!shape)
            return false;
        QPolygonF points = shape->polygon();
        for (QPointF &p : points)
            p = flipPoint(p, direction, top, left);
        shape->setPolygon(points);
        return true;
    }
    case LineCircleBasicItemType: {
        auto *curve = dynamic_cast<QGraphicsPathItem *>(item);
        if (!curve || hasEndMark(item))
            return false;
        // Each subpath is flipped separately, so gaps between them stay gaps. Curves come back as
        // polygons here, so the stored path consists of straight segments from then on.
        const QList<QPolygonF> parts = curve->path().toSubpathPolygons(QTransform());
        QPainterPath path;
        for (QPolygonF part : parts) {
            for (QPointF &p : part)
                p = flipPoint(p, direction, top, left);
            QPainterPath piece;
            piece.addPolygon(part);
            path.addPath(piece);
        }
        curve->setPath(path);
        return true;
    }
    default:
        return false;
    }
}

bool mirrorCommand::flipSelected(EditedScene *scene, int direction)
{
    return scene && flipItem(scene->singleSelectedItem(), direction);
}

void mirrorCommand::redo()
{
    // The flag is spent on the first redo; flipping there would turn the already mirrored item
    // back.
    if (m_ignoreRedo) {
        m_ignoreRedo = false;
        UndoFrame::markModified();
        return;
    }
    flipItem(m_item, m_direction);
    // The point handles follow the flipped points; left alone they mark where the points were.
    UndoFrame::refreshHandles(m_scene);
    UndoFrame::markModified();
}

void mirrorCommand::undo()
{
    flipItem(m_item, m_direction);
    UndoFrame::refreshHandles(m_scene);
    UndoFrame::markModified();
}
