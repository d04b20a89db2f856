/*
 * Builds a line of straight and curved segments, one per click after the first. A press adds a
 * vertex, a move updates only the segment preview, and the left release writes the segment into
 * m_path and hands that to the item. Moving far enough with the button down sets m_bCurving, which
 * tells the release to write a curve. A right click, the keyboard or a move to another scene ends
 * the shape through finishShape.
 */
#include "tvndrawlinecircletool.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>

#include "qlinecirclebasicitem.h"
#include "editedscene.h"

// A line of length 0 at p: what the segment preview shows between two segments.
static QPainterPath pointLine(const QPointF &p)
{
    QPainterPath path(p);
    path.lineTo(p);
    return path;
}

TvnDrawLineCircleTool::TvnDrawLineCircleTool()
    : TvnDrawTool(7), m_path(nullptr), m_item(nullptr), m_segmentPreview(nullptr),
      m_bButtonDown(false), m_bCurving(false)
{
}

TvnDrawLineCircleTool::~TvnDrawLineCircleTool()
{
    delete m_path;
}

QLineCircleBasicItem *TvnDrawLineCircleTool::createItem(const QPointF &p, QGraphicsScene *scene)
{
    auto *s = qobject_cast<EditedScene *>(scene);
    if (!s)
        return nullptr;
    delete m_path;
    m_path = new QPainterPath(p);
    auto *item = new QLineCircleBasicItem(*m_path, nullptr);
    registerNewItem(s, item, item, false); // flags wait for the finished shape
    m_item = item;
    pushCreation(s, item);
    return item;
}

void TvnDrawLineCircleTool::dropSegmentPreview()
{
    if (!m_segmentPreview)
        return;
    // Removing the preview from its scene gives ownership back to the tool, which then deletes it.
    if (m_segmentPreview->scene())
        m_segmentPreview->scene()->removeItem(m_segmentPreview);
    delete m_segmentPreview;
    m_segmentPreview = nullptr;
}

void TvnDrawLineCircleTool::finishShape()
{
    dropSegmentPreview();
    delete m_path;
    m_path = nullptr;
    // Callers that must leave the item untouched set m_item to null beforehand; the rest of the
    // cleanup still runs.
    if (m_item) {
        m_item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_item->setFlag(QGraphicsItem::ItemIsMovable, true);
        m_item->setSelected(true);
    }
    m_item = nullptr;
    m_points.clear();
    g_drawingBusy = 0;
}

void TvnDrawLineCircleTool::endOnOtherScene(QGraphicsScene *here)
{
    // g_currentShapeId is not changed, so the tool stays current and the same press can start a
    // new shape here.
    if (m_item && m_item->scene() != here)
        finishShape();
}

void TvnDrawLineCircleTool::mousePressEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (!scene || !event)
        return;
    endOnOtherScene(scene);
    if (event->button() == Qt::LeftButton) {
        const QPointF p = event->scenePos();
        m_bButtonDown = true;
        m_lastPoint = p;
        m_points.append(p);
        if (!m_item) {
            QGraphicsItem *item = createItem(p, scene);
            scene->clearSelection();
            if (item)
                item->setSelected(true);
            g_drawingBusy = 1;
        }
        // One preview serves the whole shape: it is created at the first press and only gets new
        // paths until finishShape drops it.
        if (!m_segmentPreview) {
            m_segmentPreview = new QLineCircleBasicItem(QPainterPath(p), nullptr);
            scene->addItem(m_segmentPreview);
        }
        if (m_item)
            addVertexHandle(scene, m_item, p);
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        g_currentShapeId = 0;
        finishShape();
        setViewCursor(scene, Qt::ArrowCursor);
    }
}

void TvnDrawLineCircleTool::mouseMoveEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    TvnDrawTool::mouseMoveEvent(scene, event);
    endOnOtherScene(scene);
    if (!scene || !event || m_points.isEmpty())
        return;
    const QPointF p = event->scenePos();
    // The distance is the sum of both axes from the last press: offsets of 15 and 10 give 25 and
    // are ignored, 20 and 10 give 30 and count. This keeps a slight shake during a click from
    // bending the segment.
    if (qAbs(m_lastPoint.x() - p.x()) + qAbs(m_lastPoint.y() - p.y()) <= 25 || !m_segmentPreview)
        return;
    if (!m_bButtonDown) {
        QPainterPath line(m_points.last());
        line.lineTo(p);
        m_segmentPreview->setPath(line);
    } else if (m_points.size() >= 2) {
        m_bCurving = true;
        const QPointF l = m_points.last();
        const QPointF q = m_points.at(m_points.size() - 2);
        // The pointer is mirrored through the new vertex: with l at (100, 100) and p at (130,
        // 100), c is (70, 100). The curve therefore arrives at l heading towards the pointer.
        const QPointF c = 2 * l - p;
        QPainterPath curve(q);
        curve.cubicTo(q, c, l);
        m_segmentPreview->setPath(curve);
    }
}

void TvnDrawLineCircleTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    if (!scene || !event || event->button() != Qt::LeftButton)
        return;
    m_bButtonDown = false;
    // The first click sets only the starting point; there is no segment to write yet.
    if (m_points.size() <= 1 || !m_path || !m_item)
        return;
    const QPointF p = event->scenePos();
    if (!m_bCurving) {
        // The segment now belongs to the item, so the preview shrinks to a point until the next
        // move.
        if (m_segmentPreview)
            m_segmentPreview->setPath(pointLine(p));
        m_path->moveTo(m_points.at(m_points.size() - 2));
        m_path->lineTo(m_points.last());
        m_item->setPath(*m_path);
    } else {
        m_bCurving = false;
        const QPointF l = m_points.last();
        const QPointF c = 2 * l - p;
        // The control point goes in front of the new vertex: points A, B become A, c, B. The
        // segment's start, which was second from the end, is now third from the end. The last
        // entry is still a vertex, so the next press finds its start there.
        m_points.insert(m_points.size() - 1, c);
        const QPointF v = m_points.at(m_points.size() - 3);
        m_path->moveTo(v);
        m_path->cubicTo(v, c, l);
        m_item->setPath(*m_path);
        if (m_segmentPreview)
            m_segmentPreview->setPath(pointLine(l));
    }
}

void TvnDrawLineCircleTool::mouseDoubleClickEvent(QGraphicsScene *, QGraphicsSceneMouseEvent *)
{
}

void TvnDrawLineCircleTool::endDrawing(QGraphicsScene *scene)
{
    finishShape();
    TvnDrawTool::endDrawing(scene);
}

void TvnDrawLineCircleTool::forgetItem(QGraphicsScene *scene, QGraphicsItem *item)
{
    if (!m_item || m_item != item)
        return;
    // With m_item cleared first, finishShape changes neither the flags nor the selection of an
    // item that the command has taken over.
    m_item = nullptr; // its step is the command's now
    finishShape();
    TvnDrawTool::endDrawing(scene);
}

void TvnDrawLineCircleTool::forgetScene(QGraphicsScene *scene)
{
    TvnDrawTool::forgetScene(scene);
    if (m_segmentPreview && m_segmentPreview->scene() == scene)
        m_segmentPreview = nullptr; // the scene deletes it
    // finishShape is not used here because it would set flags and selection on an item that goes
    // away with its scene.
    if (m_item && m_item->scene() == scene) {
        m_item = nullptr;
        m_points.clear();
        delete m_path;
        m_path = nullptr;
        g_drawingBusy = 0;
    }
}
