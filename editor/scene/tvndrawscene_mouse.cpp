// The scene's mouse: the press that records what the move and the release work from, the move
// that keeps a dragged selection on the page and shows alignment guides, the release that
// finishes every gesture (page clamp, edge snapping, reference item), and the edit signals that
// the main window turns into one undo step per gesture.

#include "tvndrawscene.h"

#include <QComboBox>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QUndoStack>

#include <cmath>

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qlineitem.h"
#include "qpixmapitem.h"
#include "qrectitem.h"
#include "tablemovedcommand.h"
#include "tvndrawitembase.h"
#include "tvndrawselecttool.h"
#include "tvndrawtool.h"
#include "undoframe.h"

namespace {

// Edges closer than this (and at least one unit away) snap, and show a guide while dragging.
constexpr int kSnapReach = 14;

QGraphicsView *firstView(const QGraphicsScene *scene)
{
    const QList<QGraphicsView *> views = scene->views();
    return views.isEmpty() ? nullptr : views.first();
}

QTransform viewTransform(const QGraphicsScene *scene)
{
    QGraphicsView *view = firstView(scene);
    return view ? view->transform() : QTransform();
}

bool isMovable(const QGraphicsItem *item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

TvnDrawSelectTool *activeSelectTool()
{
    TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId);
    return tool && tool->isSelectTool() ? static_cast<TvnDrawSelectTool *>(tool) : nullptr;
}

// The limit of a drag: the page of a custom keyboard or of a scene without a view, else the
// scene rectangle of its first view.
QRectF dragLimit(const TvnDrawScene *scene)
{
    QGraphicsView *view = firstView(scene);
    if (scene->m_kind == 2 || !view)
        return scene->m_pageRect;
    return view->sceneRect();
}

// Widens the edges to the scene bounds of every movable item.
void widenByMovable(double &l, double &t, double &r, double &b, const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (!isMovable(item))
            continue;
        const QRectF s = item->sceneBoundingRect();
        l = qMin(l, s.left());
        t = qMin(t, s.top());
        r = qMax(r, s.left() + s.width());
        b = qMax(b, s.top() + s.height());
    }
}

// The first selected item's scene bounds widened by every movable selected item.
QRectF selectionBounds(const QList<QGraphicsItem *> &selection)
{
    QRectF box = selection.first()->sceneBoundingRect();
    double l = box.left(), t = box.top(), r = box.left() + box.width(), b = box.top() + box.height();
    widenByMovable(l, t, r, b, selection);
    return QRectF(l, t, r - l, b - t);
}

// The same box in whole units (each edge cut toward zero), the first item measured by its
// bounding rectangle at its scene position.
struct WholeBox
{
    int left, top, right, bottom;
};

WholeBox wholeBounds(const QList<QGraphicsItem *> &selection)
{
    QGraphicsItem *first = selection.first();
    const QRectF br = first->boundingRect();
    const QPointF sp = first->scenePos();
    WholeBox m{int(br.x() + sp.x()), int(br.y() + sp.y()), int(br.x() + br.width() + sp.x()),
               int(br.y() + br.height() + sp.y())};
    for (QGraphicsItem *item : selection) {
        if (!isMovable(item))
            continue;
        const QRectF r = item->sceneBoundingRect();
        if (r.x() < m.left) m.left = int(r.x());
        if (r.y() < m.top) m.top = int(r.y());
        if (r.x() + r.width() > m.right) m.right = int(r.x() + r.width());
        if (r.y() + r.height() > m.bottom) m.bottom = int(r.y() + r.height());
    }
    return m;
}

enum Edge { TopEdge, BottomEdge, LeftEdge, RightEdge };

double edgeOf(const QRectF &r, Edge e)
{
    switch (e) {
    case TopEdge: return r.y();
    case BottomEdge: return r.y() + r.height();
    case LeftEdge: return r.x();
    default: return r.x() + r.width();
    }
}

int edgeOf(const WholeBox &m, Edge e)
{
    switch (e) {
    case TopEdge: return m.top;
    case BottomEdge: return m.bottom;
    case LeftEdge: return m.left;
    default: return m.right;
    }
}

// One alignment rule: the edge compared, and the way the selection would move to meet the
// partner (+1 down or right, -1 up or left).
struct EdgeRule
{
    Edge edge;
    int way;
};

// The rules of one axis that the last pointer movement allows, in the order they are tried.
QVector<EdgeRule> rulesFor(bool vertical, double dx, double dy)
{
    QVector<EdgeRule> rules;
    if (vertical) {
        if (dy > 0) rules << EdgeRule{TopEdge, -1} << EdgeRule{BottomEdge, -1};
        else if (dy < 0) rules << EdgeRule{TopEdge, +1} << EdgeRule{BottomEdge, +1};
    } else {
        if (dx < 0) rules << EdgeRule{LeftEdge, +1} << EdgeRule{RightEdge, +1};
        else if (dx > 0) rules << EdgeRule{LeftEdge, -1} << EdgeRule{RightEdge, -1};
    }
    return rules;
}

struct EdgeMatch
{
    bool found = false;
    int edge = 0;      // the partner's edge, whole units
    int distance = 0;  // how far the selection moves to meet it
    double raw = 0;    // the partner's edge before cutting
};

// The partner of the rule: accepted from 1 to 14 units ahead. With nearestWhole the nearest
// whole distance wins; otherwise a later partner replaces the taken one only when its whole
// distance is below the taken one's distance to its uncut edge. Ties keep the earlier partner.
EdgeMatch findPartner(const EdgeRule &rule, const WholeBox &m, const QList<QGraphicsItem *> &partners,
                      bool nearestWhole)
{
    EdgeMatch best;
    const int own = edgeOf(m, rule.edge);
    for (QGraphicsItem *partner : partners) {
        const double raw = edgeOf(partner->sceneBoundingRect(), rule.edge);
        const int e = int(raw);
        const int d = rule.way * (e - own);
        if (d < 1 || d > kSnapReach)
            continue;
        const double taken = nearestWhole ? best.distance : qAbs(own - best.raw);
        if (!best.found || d < taken) {
            best.found = true;
            best.edge = e;
            best.distance = d;
            best.raw = raw;
        }
    }
    return best;
}

QList<QGraphicsItem *> unselectedTopItems(const TvnDrawScene *scene)
{
    QList<QGraphicsItem *> result;
    const QList<QGraphicsItem *> top = scene->TopItems();
    for (QGraphicsItem *item : top)
        if (!item->isSelected())
            result.append(item);
    return result;
}

// A child rectangle of a composite as the table command keeps it: its position with the size of
// its bounding rectangle, one per child in child order.
QList<QRectF> childRects(const QGraphicsItem *item)
{
    QList<QRectF> rects;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        rects.append(QRectF(child->pos(), child->boundingRect().size()));
    return rects;
}

void pushCommand(QUndoCommand *command)
{
    UndoFrame::push(command);
}

bool isLineLike(int type)
{
    switch (type) {
    case LineItemType: case FoldLineItemType: case FreeLineItemType: case LineCircleItemType:
    case LineBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
    case LineCircleBasicItemType:
        return true;
    default:
        return false;
    }
}

bool isPolygonType(int type)
{
    return type == PolygonItemType || type == PolygonBasicItemType;
}

// A path with no element, or with a lone move-to, holds no line.
bool isEmptyPath(const QPainterPath &path)
{
    return path.elementCount() == 0 || (path.elementCount() == 1 && path.elementAt(0).isMoveTo());
}

bool samePolygon(const QPolygonF &a, const QPolygonF &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!TvnDrawTool::samePoint(a.at(i), b.at(i)))
            return false;
    return true;
}

bool samePositions(const QList<QPointF> &a, const QList<QPointF> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!TvnDrawTool::samePoint(a.at(i), b.at(i)))
            return false;
    return true;
}

bool sameLength(double a, double b)
{
    return qAbs(a - b) <= 1e-12 * qMin(qAbs(a), qAbs(b));
}

// Whether every item is still in the scene; items deleted since they were recorded (a scene
// cleared in the middle of a gesture) are compared by address only.
bool allPresent(const QGraphicsScene *scene, const QList<QGraphicsItem *> &items)
{
    const QList<QGraphicsItem *> present = scene->items();
    const QSet<const QGraphicsItem *> live(present.cbegin(), present.cend());
    for (const QGraphicsItem *item : items)
        if (!live.contains(item))
            return false;
    return true;
}

// The press names one item whose points a drag may move: the one selected item with what lies
// under the press (normally the point's handle), or with nothing there at all: a curve's
// control point lies off the curve, and the press takes its marker away before it looks.
bool oneItemUnderEdit(const QList<QGraphicsItem *> &record)
{
    return record.size() == 1 || record.size() == 2;
}

void readShape(QGraphicsItem *item, QPainterPath &path, QPolygonF &polygon)
{
    path = QPainterPath();
    polygon.clear();
    if (isLineLike(item->type())) {
        if (auto *p = dynamic_cast<QGraphicsPathItem *>(item))
            path = p->path();
    } else if (isPolygonType(item->type())) {
        if (auto *p = dynamic_cast<QGraphicsPolygonItem *>(item))
            polygon = p->polygon();
    }
}

} // namespace

void TvnDrawScene::keepPictureRects()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all)
        if (item->type() == PixmapItemType)
            static_cast<QPixmapItem *>(item)->setRect(static_cast<QPixmapItem *>(item)->pictureRect());
}

// --- Press --------------------------------------------------------------------------------

void TvnDrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    m_lastPos = p;
    m_curPos = p;
    m_moveStartPos = p;

    const QList<QGraphicsItem *> before = selectedItems();
    if (g_mainServices) {
        if (before.isEmpty()) {
            if (QComboBox *combo = g_mainServices->statusFields().stateCombo)
                combo->setCurrentIndex(-1);
        } else if (before.size() == 1) {
            g_mainServices->fitItemPictures(before.first());
        }
    }
    keepPictureRects();

    if (event->button() == Qt::LeftButton) {
        m_pressTimer->start(200);
        m_bPressed = true;
        m_pressPos = p;
        hitTableGrid();
        m_pressOffsets.clear();

        if (QGraphicsItem *hit = itemAt(m_pressPos, viewTransform(this))) {
            QGraphicsItem *top = topParentItem(hit);
            const bool wasSelected = top->isSelected();
            if (event->modifiers() == Qt::ControlModifier)
                top->setSelected(true);
            if (top->isSelected()) {
                // The dragged items' bounds, for keeping the drag on the page.
                QGraphicsView *view = firstView(this);
                const QRectF area = m_kind == 2 || !view ? m_pageRect : QRectF(0, 0, view->width(), view->height());
                double left = area.x() + area.width(), top_ = area.y() + area.height();
                double right = area.x(), bottom = area.y();
                const QList<QGraphicsItem *> sel = selectedItems();
                for (QGraphicsItem *item : sel)
                    setItemEditFlag(item, false);
                widenByMovable(left, top_, right, bottom, sel);
                m_pressOffsets << p.x() - left << p.y() - top_ << p.x() - right << p.y() - bottom;

                if (sel.size() >= 2 && !g_boundRectItem) {
                    auto *frame = new QRectItem(QRectF(left - 1, top_ - 1, right - left + 1, bottom - top_ + 1), nullptr);
                    frame->setPattern(0);
                    frame->setData(ItemNameKey, QStringLiteral("BOUNDRECT"));
                    g_boundRectItem = frame;
                    addItemEx(frame, -1.0);
                    frame->setZValue(0);
                    frame->setLineType(1);
                    frame->setLineColor(QColor(255 - m_backColor.red(), 255 - m_backColor.green(),
                                               255 - m_backColor.blue(), 255));
                    frame->setSelected(true);
                }
            } else {
                const QRectF r = top->sceneBoundingRect();
                m_pressOffsets << p.x() - r.left() << p.y() - r.top() << p.x() - (r.left() + r.width())
                               << p.y() - (r.top() + r.height());
            }
            top->setSelected(wasSelected);
        }
    }

    if (!isActive())
        return;

    TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId);
    if (tool)
        tool->mousePressEvent(this, event);
    if (g_currentShapeId == 0 && tool && tool->isSelectTool()
        && static_cast<TvnDrawSelectTool *>(tool)->m_selectMode != 3 && event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);

    if (g_mainServices && g_mainServices->pendingItem() && g_currentShapeId == 32) {
        event->accept(); // the release places the item
    } else {
        if (m_bPastePlacing) {
            m_pressPos = p;
            m_bPressed = true;
            if (QGraphicsView *view = firstView(this))
                view->setCursor(Qt::ArrowCursor);
            event->accept();
        }
        emit SingleClickItem();
    }

    // What the release compares against. A grid drag records nothing: its own command
    // covers it.
    if (m_gridItem)
        return;
    if (event->button() == Qt::LeftButton)
        m_pressScreenPos = event->screenPos();
    m_editPressPos = p;
    m_editPressedItem = itemAt(p, viewTransform(this));
    m_editItems = selectedItems();
    // The selection frame is scaffolding of this gesture and leaves with its release.
    m_editItems.removeAll(g_boundRectItem);
    if (m_editPressedItem && m_editPressedItem != g_boundRectItem)
        m_editItems.append(m_editPressedItem);
    if (m_editItems.isEmpty() || event->button() != Qt::LeftButton)
        return;
    QGraphicsItem *first = m_editItems.first();
    m_editOldSize = first->boundingRect().size();
    m_editOldTopLeft = first->sceneBoundingRect().topLeft();
    if (oneItemUnderEdit(m_editItems))
        readShape(first, m_editOldPath, m_editOldPolygon);
    m_editOldPositions.clear();
    for (QGraphicsItem *item : std::as_const(m_editItems))
        m_editOldPositions.append(item->pos());
}

// --- Move ---------------------------------------------------------------------------------

void TvnDrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive())
        return;
    if (m_bPressed && m_pressTimer->isActive()) {
        event->accept(); // the first moves after a press are a shaking hand, not a drag
        return;
    }
    for (QGraphicsItem *guide : std::as_const(m_guideItems)) {
        removeItemEx(guide);
        delete guide;
    }
    m_guideItems.clear();
    m_lastPos = m_curPos;
    m_curPos = event->scenePos();
    dragTableGrid();

    const QList<QGraphicsItem *> sel = selectedItems();
    if (m_bPressed && !sel.isEmpty() && g_currentShapeId == 0) {
        const QRectF S = selectionBounds(sel);
        const QRectF L = dragLimit(this);
        const double Lright = L.x() + L.width(), Lbottom = L.y() + L.height();

        // The pointer goes back to where the selection's edge lies on the limit; the
        // framework's drag then puts the edge there at the next move. The event's screen
        // position is where the pointer stands.
        QPointF P = event->screenPos();
        const QPointF E = event->scenePos();
        auto offset = [this](int i) { return i < m_pressOffsets.size() ? m_pressOffsets.at(i) : 0.0; };
        auto movePointer = [&P](double x, double y) {
            P = QPointF(x, y);
            QCursor::setPos(int(x), int(y));
        };
        if (S.left() < L.left() - 1.0)
            movePointer(std::trunc(std::trunc(L.left() + P.x() - E.x()) + offset(0)), P.y());
        if (S.top() < L.top() - 1.0)
            movePointer(P.x(), std::trunc(std::trunc(L.top() + P.y() - E.y()) + offset(1)));
        if (S.left() + S.width() > Lright + 1.0)
            movePointer(std::trunc(std::trunc(Lright + P.x() - E.x()) + offset(2)), P.y());
        if (S.top() + S.height() > Lbottom + 1.0)
            movePointer(P.x(), std::trunc(std::trunc(Lbottom + P.y() - E.y()) + offset(3)));

        TvnDrawSelectTool *select = activeSelectTool();
        const bool away = qAbs(m_curPos.x() - m_moveStartPos.x()) > 1.0 || qAbs(m_curPos.y() - m_moveStartPos.y()) > 1.0;
        if (select && select->m_selectMode == 2 && isMovable(sel.first()) && away) {
            const WholeBox M = wholeBounds(sel);
            const QList<QGraphicsItem *> partners = unselectedTopItems(this);
            const double dy = m_lastPos.y() - m_curPos.y();
            const double dx = m_lastPos.x() - m_curPos.x();
            QList<QLineF> lines;
            for (const bool vertical : {true, false}) {
                for (const EdgeRule &rule : rulesFor(vertical, dx, dy)) {
                    const EdgeMatch match = findPartner(rule, M, partners, false);
                    if (!match.found)
                        continue;
                    const double e = match.edge;
                    lines << (vertical ? QLineF(L.left(), e, Lright, e) : QLineF(e, L.top(), e, Lbottom));
                    break;
                }
            }
            for (const QLineF &line : std::as_const(lines)) {
                QPainterPath path(line.p1());
                path.lineTo(line.p2());
                auto *guide = new QLineItem(path);
                guide->setFlag(QGraphicsItem::ItemIsSelectable, false);
                guide->setFlag(QGraphicsItem::ItemIsMovable, false);
                guide->setLineType(3);
                guide->setLineWidth(2);
                m_guideItems.append(guide);
                addItemEx(guide, -1.0);
            }
        }
    }

    if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId)) {
        tool->mouseMoveEvent(this, event);
        QGraphicsScene::mouseMoveEvent(event);
        if (g_currentShapeId == 0 && m_bPressed && !selectedItems().isEmpty())
            refreshHandles(true);
    } else if (g_currentShapeId == 32) {
        TvnDrawTool *rectTool = TvnDrawTool::findTool(2);
        if (m_bPressed && rectTool)
            rectTool->drawRubberBand(event->scenePos(), this);
        if (QGraphicsView *view = firstView(this))
            view->setCursor(Qt::CrossCursor);
    }
    if (m_bPastePlacing)
        if (QGraphicsView *view = firstView(this))
            view->setCursor(Qt::CrossCursor);

    if (g_mainServices && !g_mainServices->isCompiling())
        g_mainServices->showStatusMessage(QStringLiteral("x=%1,y=%2")
                                              .arg(QString::number(event->scenePos().x(), 'g', 6),
                                                   QString::number(event->scenePos().y(), 'g', 6)));
}

// --- Release ------------------------------------------------------------------------------

void TvnDrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // What the press left may have been deleted since (a scene cleared mid-gesture).
    if (m_gridItem && !allPresent(this, {m_gridItem}))
        m_gridItem = nullptr;
    if (m_animMainChild && !allPresent(this, {m_animMainChild}))
        m_animMainChild = nullptr;
    if (g_boundRectItem && !allPresent(this, {g_boundRectItem}))
        g_boundRectItem = nullptr;
    // A grid drag ends with one undo step when it changed the grid; the item gets back the
    // movable flag it had, so a locked table stays locked.
    if (m_gridItem) {
        QGraphicsItem *grid = m_gridItem;
        m_gridItem = nullptr;
        m_gridItemRect = grid->sceneBoundingRect();
        grid->setFlag(QGraphicsItem::ItemIsMovable, m_gridItemWasMovable);
        if (grid->data(142).toInt() == 100)
            pushCommand(new tableMovedCommand(this, grid, childRects(grid), m_tableOldGeometry));
    }
    if (m_dragLine) {
        m_dragLine = nullptr;
        m_gridDragMode = -1;
    }
    if (QGraphicsItem *main = m_animMainChild) {
        const QRectF R = main->sceneBoundingRect();
        const QList<QGraphicsItem *> children = main->childItems();
        for (QGraphicsItem *child : children) {
            if (child->type() == PixmapItemType) {
                auto *picture = static_cast<QPixmapItem *>(child);
                picture->applyRect(R);
                picture->scalePixmap(R);
            } else if (child->type() == QGraphicsSvgItem::Type) {
                const QRectF S = child->sceneBoundingRect();
                if (S.width() > 0 && S.height() > 0)
                    child->setTransform(QTransform::fromScale(R.width() / S.width(), R.height() / S.height()), true);
                child->setPos(child->mapToParent(child->mapFromScene(R.topLeft())));
            }
        }
        pushCommand(new tableMovedCommand(this, main, childRects(main), m_tableOldGeometry));
        // Back to the movability it had before the press: a locked item stays locked.
        topParentItem(main)->setFlag(QGraphicsItem::ItemIsMovable, m_gridItemWasMovable);
        m_animMainChild = nullptr;
    }
    m_titleRect = nullptr;
    m_leadColumnRect = nullptr;
    for (QGraphicsItem *guide : std::as_const(m_guideItems)) {
        removeItemEx(guide);
        delete guide;
    }
    m_guideItems.clear();
    m_releasePos = event->scenePos();

    const QList<QGraphicsItem *> selNow = selectedItems();
    if (g_mainServices) {
        if (selNow.size() == 1)
            g_mainServices->fitItemPictures(selNow.first());
        g_mainServices->setMultiCopyEnabled(selNow.size() == 1);
    }
    if (QGraphicsItem *frame = g_boundRectItem) {
        frame->setSelected(false);
        removeItemEx(frame);
        g_boundRectItem = nullptr;
        delete frame; // no edit record holds the frame
    }
    keepPictureRects();
    if (!isActive())
        return;

    // The end of a placement by any button: the select tool again, and no rubber band left.
    const auto endPlacing = [this] {
        endPlacement();
        if (TvnDrawTool *rectTool = TvnDrawTool::findTool(2))
            rectTool->dropPreview(this);
    };

    // Another button inside the page opens the context menu, except on the start screen.
    if (event->button() != Qt::LeftButton && event->scenePos().x() <= sceneRect().width()
        && event->scenePos().y() <= sceneRect().height() && g_mainServices && firstView(this)
        && firstView(this) == g_mainServices->mainView()) {
        // Only a left release places: another button ends the placing without placing, before
        // the menu opens, so that a paste chosen from the menu starts its own placing.
        if (g_currentShapeId == 32)
            endPlacing();
        if (QGraphicsItem *item = itemAt(m_releasePos, viewTransform(this)))
            topParentItem(item)->setSelected(true);
        const QString start = g_bEnglish ? tr("Start") : tr("启动");
        if (m_sName != start)
            showContextMenu(event);
        return;
    }

    QList<QGraphicsItem *> sel = selectedItems();
    if (g_mainServices) {
        if (sel.isEmpty()) {
            if (QLabel *name = g_mainServices->statusFields().itemName)
                name->setText(noKindText());
        } else if (sel.size() == 1 && sel.first()->data(ItemTagKey).toInt() == 199) {
            g_mainServices->enableUngroupAction();
        }
    }

    // Keep the dragged selection on the page. Locked items stay where they are, and so do not
    // count in the bounds either.
    if (m_bPressed && !sel.isEmpty()) {
        m_bPressed = false;
        QList<QGraphicsItem *> movable;
        for (QGraphicsItem *item : std::as_const(sel))
            if (isMovable(item))
                movable.append(item);
        if (!movable.isEmpty()) {
            const QRectF b = selectionBounds(movable);
            const QRectF page = dragLimit(this);
            QPointF shift;
            if (b.left() < page.left())
                shift.rx() += page.left() - b.left();
            if (b.top() < page.top())
                shift.ry() += page.top() - b.top();
            if (b.left() + b.width() > page.left() + page.width())
                shift.rx() -= b.left() + b.width() - (page.left() + page.width());
            if (b.top() + b.height() > page.top() + page.height())
                shift.ry() -= b.top() + b.height() - (page.top() + page.height());
            if (!shift.isNull())
                for (QGraphicsItem *item : std::as_const(movable))
                    item->setPos(item->scenePos() + shift);
        }
        if (sel.size() >= 2) {
            bool flagged = false;
            for (QGraphicsItem *item : std::as_const(sel))
                if ((flagged = itemEditFlag(item)))
                    break;
            if (!flagged)
                setItemEditFlag(sel.first(), true);
        }
        refreshHandles(false);
    }

    // Edge snapping of a moved selection: at most one rule per axis.
    TvnDrawSelectTool *select = activeSelectTool();
    const QPointF travel = event->scenePos() - m_moveStartPos;
    sel = selectedItems();
    if (select && select->m_selectMode == 2 && !sel.isEmpty() && (qAbs(travel.x()) > 1 || qAbs(travel.y()) > 1)) {
        const QList<QGraphicsItem *> partners = unselectedTopItems(this);
        const double dy = m_lastPos.y() - m_curPos.y();
        const double dx = m_lastPos.x() - m_curPos.x();
        for (const bool vertical : {true, false}) {
            for (const EdgeRule &rule : rulesFor(vertical, dx, dy)) {
                const EdgeMatch match = findPartner(rule, wholeBounds(sel), partners, true);
                if (!match.found)
                    continue;
                const int d = rule.way * match.distance;
                for (QGraphicsItem *item : std::as_const(sel)) {
                    if (!isMovable(item))
                        continue;
                    const QRectF r = item->sceneBoundingRect();
                    const QRectF br = item->boundingRect();
                    if (vertical && rule.edge == BottomEdge && rule.way > 0)
                        item->setY(std::trunc(r.y() + r.height() + d) - (br.y() + br.height()));
                    else if (vertical)
                        item->setY(std::trunc(r.y() + d) - br.y());
                    else if (rule.edge == LeftEdge)
                        item->setX(std::trunc(r.x() + d) - br.x());
                    else
                        item->setX(std::trunc(r.x() + r.width() + d) - (br.x() + br.width()));
                }
                refreshHandles(false);
                break;
            }
        }
    }

    if (TvnDrawTool *tool = TvnDrawTool::findTool(g_currentShapeId)) {
        tool->mouseReleaseEvent(this, event);
    } else if (g_currentShapeId == 32) {
        if (event->button() == Qt::LeftButton && g_mainServices)
            g_mainServices->AddItemToScene();
        endPlacing();
    }

    emitEditResult(this, event);

    const QList<QGraphicsItem *> beforeList = selectedItems();
    QGraphicsScene::mouseReleaseEvent(event);

    // The reference item of a multiple selection.
    QGraphicsItem *pressed = itemAt(m_pressPos, viewTransform(this));
    if (event->modifiers() == Qt::ControlModifier) {
        const QList<QGraphicsItem *> now = selectedItems();
        if (now.size() >= 2) {
            for (QGraphicsItem *item : now)
                setItemEditFlag(item, false);
            setItemEditFlag(now.first(), true);
            refreshHandles(true);
        } else if (now.size() == 1) {
            setItemEditFlag(now.first(), false);
            refreshHandles(true);
        }
    } else if (pressed && beforeList.size() >= 2 && beforeList.contains(topParentItem(pressed))) {
        for (QGraphicsItem *item : beforeList) {
            item->setSelected(true);
            setItemEditFlag(item, false);
        }
        setItemEditFlag(topParentItem(pressed), true);
        refreshHandles(true);
    }

    update(QRectF());
    if (g_mainServices)
        g_mainServices->PreviewWindow();
    m_bPressed = false;
}

// --- Edit result --------------------------------------------------------------------------

void TvnDrawScene::emitEditResult(TvnDrawScene *scene, QGraphicsSceneMouseEvent *event)
{
    m_editReleasePos = event->scenePos();
    // A record that names an item gone since the press describes no edit that can be undone.
    if (!m_editItems.isEmpty() && event->button() == Qt::LeftButton && allPresent(this, m_editItems)) {
        QGraphicsItem *first = m_editItems.first();
        if (oneItemUnderEdit(m_editItems))
            readShape(first, m_editNewPath, m_editNewPolygon);
        m_editNewPositions.clear();
        for (QGraphicsItem *item : std::as_const(m_editItems))
            m_editNewPositions.append(item->pos());

        const QSizeF size = first->boundingRect().size();
        if (!isEmptyPath(m_editNewPath) && !isEmptyPath(m_editOldPath) && m_editNewPath != m_editOldPath) {
            emit lineItemDrag(scene, first, m_editOldPath, m_editNewPath);
            m_editNewPath = QPainterPath();
        } else if (!m_editNewPolygon.isEmpty() && !m_editOldPolygon.isEmpty()
                   && !samePolygon(m_editNewPolygon, m_editOldPolygon)) {
            emit polygonDrag(scene, first, m_editOldPolygon, m_editNewPolygon);
            m_editNewPolygon.clear();
        } else if (!sameLength(size.width(), m_editOldSize.width())
                   || !sameLength(size.height(), m_editOldSize.height())) {
            emit itemResize(scene, first, m_editOldSize, m_editOldTopLeft);
        } else if (!samePositions(m_editOldPositions, m_editNewPositions)) {
            emit itemsMoved(scene, m_editItems, m_editOldPositions);
        } else if (!TvnDrawTool::samePoint(first->sceneBoundingRect().topLeft(), m_editOldTopLeft)) {
            // A handle dragged past the opposite edge can leave the item at its old size in
            // another place without moving its position: only the resize's step, which puts the
            // old top-left back with the old size, can take that back.
            emit itemResize(scene, first, m_editOldSize, m_editOldTopLeft);
        }
    }
    m_editOldPositions.clear();
    m_editItems.clear();
}
