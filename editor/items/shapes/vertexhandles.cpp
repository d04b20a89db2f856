/*
 * Creates, positions and recolours the square markers on a shape's vertices. The markers belong to
 * the scene and not to the shape, so points are mapped from item to scene coordinates, and the
 * order of the handle list is what ties a marker to its vertex.
 */
#include "vertexhandles.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPixmap>

#include "tvndrawitembase.h"
#include "tvndrawtackerrect.h"

void VertexHandles::create(QGraphicsItem *item, TvnDrawItemBase *base, const QPolygonF &points,
                           QGraphicsScene *scene)
{
    if (!scene)
        return;
    for (const QPointF &p : points) {
        auto *marker = new TvnDrawTackerRect(item->mapToScene(p), nullptr);
        scene->addItem(marker);
        base->m_handles.append(marker);
    }
}

void VertexHandles::place(QGraphicsItem *item, TvnDrawItemBase *base, const QPolygonF &points, int n)
{
    // The smallest of n, the point count and the handle count ends the loop, so lists of different
    // lengths are not overrun.
    for (int k = 0; k < n && k < points.size() && k < base->m_handles.size(); ++k) {
        auto *marker = dynamic_cast<QGraphicsRectItem *>(base->m_handles.at(k));
        if (!marker)
            continue;
        const QPointF &p = points.at(k);
        // A vertex at (10, 10) gives the item rectangle (7, 7) to (12, 12) before mapping.
        marker->setRect(item->mapRectToScene(QRectF(p.x() - 3, p.y() - 3, 5, 5)));
        TvnDrawTackerRect::applyMarkerColours(marker, base->m_bEditFlag);
    }
}

void VertexHandles::move(TvnDrawItemBase *base, int i, const QPointF &scenePos)
{
    // i counts from 1: 1 addresses handle 0, while 0 or size + 1 is ignored.
    if (i < 1 || i > base->m_handles.size())
        return;
    if (auto *marker = dynamic_cast<QGraphicsRectItem *>(base->m_handles.at(i - 1)))
        marker->setRect(TvnDrawTackerRect::squareAt(scenePos));
}

QCursor VertexHandles::sizeAllCursor()
{
    const QPixmap picture(QStringLiteral(":cursor/images/cursor/sizeall.ico"));
    if (picture.isNull())
        return QCursor(Qt::SizeAllCursor);
    return QCursor(picture, -1, -1);
}
