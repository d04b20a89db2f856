// The select tool's gestures: choosing the gesture at the press, handle resizes and point drags
// while the pointer moves, the Control copy, and the end of the gesture.

#include "tvndrawselecttool.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include "additemtoscence.h"
#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "graphicspolygonitemtesext.h"
#include "groupresize.h"
#include "itemcloner.h"
#include "itemtypeid.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qfoldlineitem.h"
#include "qitemgroup.h"
#include "qlinecircleitem.h"
#include "qlineitem.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"
#include "editedscene.h"
#include "undoframe.h"

namespace {

// Grouped by how the tool reshapes an item: a box through its rectangle, an arc through its own
// frame, a path or polygon vertex by vertex, a curve through its own edit calls, a group by
// scaling its children. NoFamily items get no handle drags.
enum Family { NoFamily, BoxFamily, ArcFamily, PathFamily, PolygonFamily, CurveFamily, GroupFamily };

// A null item is looked up as type 0 instead of being dereferenced. Simple text resizes as a box,
// but the Control copy treats it apart.
Family familyOf(const QGraphicsItem *item)
{
    switch (item ? item->type() : 0) {
    case RectItemType: case RectBasicItemType: case ElipseItemType: case ElipseBasicItemType:
    case RoundedRectType: case RoundedRectBasicType: case SimpleTextItemType:
        return BoxFamily;
    case ArcItemType: case ArcBasicItemType:
        return ArcFamily;
    case LineItemType: case LineBasicItemType: case FoldLineItemType: case FoldLineBasicItemType:
    case FreeLineItemType: case FreeLineBasicItemType:
        return PathFamily;
    case PolygonItemType: case PolygonBasicItemType:
        return PolygonFamily;
    case LineCircleItemType: case LineCircleBasicItemType:
        return CurveFamily;
    case ItemGroupType:
        return GroupFamily;
    default:
        return NoFamily;
    }
}

// Null when no view shows the scene, so callers test the result before using it.
QGraphicsView *firstView(QGraphicsScene *scene)
{
    const QList<QGraphicsView *> views = scene->views();
    return views.isEmpty() ? nullptr : views.first();
}

// The topmost item at p as the scene's first view sees it.
QGraphicsItem *itemAtPoint(QGraphicsScene *scene, const QPointF &p)
{
    // The view's transform matters for items that ignore transformations; with no view the
    // identity is used.
    QGraphicsView *view = firstView(scene);
    return scene->itemAt(p, view ? view->transform() : QTransform());
}

bool isMovable(const QGraphicsItem *item)
{
    return item->flags() & QGraphicsItem::ItemIsMovable;
}

// The arc's own rectangle in the scene, which its handles sit on.
QRectF arcFrame(QGraphicsItem *item)
{
    // An arc's bounding rectangle need not equal this frame, so press, hover and drag all go
    // through here and agree on where the handles are.
    auto *arc = dynamic_cast<QArcItem *>(item);
    return arc ? arc->mapRectToScene(arc->rect) : item->sceneBoundingRect();
}

// A failed cast also ends in -1, so callers must take a negative value as no pen, as the w > 0
// test and maxChildPenWidth do.
int lineWidthOf(QGraphicsItem *item)
{
    switch (item->type()) {
    case RectItemType: case RectBasicItemType:
        if (auto *i = dynamic_cast<QRectItem *>(item)) return i->getLineWidth();
        break;
    case ElipseItemType: case ElipseBasicItemType:
        if (auto *i = dynamic_cast<QElipseItem *>(item)) return i->getLineWidth();
        break;
    case RoundedRectType: case RoundedRectBasicType: case ArcItemType: case ArcBasicItemType:
        if (auto *i = dynamic_cast<FilledPathItem *>(item)) return i->getLineWidth();
        break;
    case LineItemType: case LineBasicItemType:
        if (auto *i = dynamic_cast<QLineItem *>(item)) return i->getLineWidth();
        break;
    case FoldLineItemType: case FoldLineBasicItemType:
        if (auto *i = dynamic_cast<QFoldLineItem *>(item)) return i->getLineWidth();
        break;
    case FreeLineItemType: case FreeLineBasicItemType:
        if (auto *i = dynamic_cast<QFreeLineItem *>(item)) return i->getLineWidth();
        break;
    case PolygonItemType: case PolygonBasicItemType:
        if (auto *i = dynamic_cast<QPolygonItem *>(item)) return i->getLineWidth();
        break;
    case LineCircleItemType: case LineCircleBasicItemType:
        if (auto *i = dynamic_cast<QLineCircleItem *>(item)) return i->getLineWidth();
        break;
    default:
        break;
    }
    return -1; // not a shape
}

// The box family takes the rectangle L (item coordinates) by its own setter.
void setBoxRect(QGraphicsItem *item, const QRectF &r)
{
    // Expects r already normalized, as its caller does. Other kinds, and items whose cast fails,
    // stay unchanged.
    switch (item->type()) {
    case RectItemType: case RectBasicItemType:
        if (auto *i = dynamic_cast<QRectItem *>(item)) i->setRectKeepPen(r);
        break;
    case ElipseItemType: case ElipseBasicItemType:
        if (auto *i = dynamic_cast<QElipseItem *>(item)) i->setRect(r);
        break;
    case RoundedRectType: case RoundedRectBasicType:
        if (auto *i = dynamic_cast<QRoundedRect *>(item)) i->setRectKeepPen(r);
        break;
    case SimpleTextItemType:
        if (auto *i = dynamic_cast<QSimpleTextItem *>(item)) i->setRect(r);
        break;
    default:
        break;
    }
}

// The sides a handle moves: corners both, 2 and 6 the height, 4 and 8 the width.
int axesOf(int handle)
{
    // Here 0x01 stands for the height and 0x10 for the width, the reverse of the turnover flags in
    // mirrorHandle. The default serves 4 and 8, since the caller passes only 1 to 8.
    switch (handle) {
    case 1: case 3: case 5: case 7: return 0x11;
    case 2: case 6: return 0x01;
    default: return 0x10;
    }
}

} // namespace

// A handle of the one selected item wins and gives mode 3; otherwise a hit gives mode 2 and empty
// ground mode 1. A handle press returns early, so it neither copies nor clears the selection. The
// handle number stays in m_dragHandle until the release sets it to 0.
void TvnDrawSelectTool::mousePressEvent(QGraphicsScene *s, QGraphicsSceneMouseEvent *event)
{
    auto *scene = qobject_cast<EditedScene *>(s);
    if (!scene)
        return;
    m_keepChartRatio = 0;
    m_selectMode = 0;
    // These compare the whole modifier state, not one bit: Shift and Control together count as
    // neither.
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    const bool ctrl = event->modifiers() == Qt::ControlModifier;

    if (event->button() != Qt::LeftButton) {
        // The scene keeps the press point of left presses only: another button looks at its own.
        QGraphicsItem *hit = itemAtPoint(scene, event->scenePos());
        if (!hit)
            return;
        // Pressing an item that is already selected keeps the whole selection; pressing an
        // unselected one replaces it. The mode stays 0, so no drag starts.
        QGraphicsItem *top = EditedScene::topParentItem(hit);
        if (!top->isSelected())
            scene->clearSelection();
        top->setSelected(true);
        event->accept();
        return;
    }

    const QPointF p = scene->m_pressPos;
    // The guides of a curve line being edited leave the scene; the curve keeps them.
    const QList<QGraphicsItem *> all = scene->items();
    // This comes before the hit test so that a guide cannot be the item hit. The loop runs over a
    // list taken beforehand, which removing items does not disturb.
    for (QGraphicsItem *item : all)
        if (item->type() == LineExType || item->type() == LineTackerRectType)
            scene->removeItem(item);

    // The hit may be a child inside a composite; its outermost parent is what gets selected and
    // compared with the selection.
    QGraphicsItem *hit = itemAtPoint(scene, p);
    QGraphicsItem *hitTop = EditedScene::topParentItem(hit);
    if (shift && hitTop) {
        // Selected before the framework's press, which would otherwise drop the others.
        hitTop->setSelected(true);
        event->accept();
        m_selectMode = 2;
    }

    // A Shift press goes on to the handles as well: Shift on a handle of the one selected item
    // drags that handle (a line's point then snaps to the axis).
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    // With several items selected no handle is looked for, and the mode is chosen at the end of
    // the method.
    if (selected.size() > 1) {
        if (hitTop && hitTop->isSelected())
            event->accept();
    } else if (selected.size() == 1) {
        QGraphicsItem *item = selected.first();
        TvnDrawItemBase *base = EditedScene::drawBase(item);
        const Family family = familyOf(item);
        if (base) {
            switch (family) {
            case BoxFamily: case PathFamily: case PolygonFamily: case GroupFamily:
                // The frame is the one the later moves pass to dragHandle, so the press and the
                // drag work from the same handle positions.
                m_dragHandle = base->handleAt(p, item->sceneBoundingRect(), true);
                break;
            case ArcFamily:
                m_dragHandle = base->handleAt(p, arcFrame(item), true);
                break;
            case CurveFamily:
                // The curve searches its own points; its answer is used like any other handle
                // number, 0 meaning nothing grabbed.
                if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
                    m_dragHandle = curve->editPress(p);
                break;
            default:
                break;
            }
            // Set only with a group handle in hand and cleared at the start of each press, so the
            // ratio lock of one drag does not carry over to the next. The static_cast relies on
            // GroupFamily coming from ItemGroupType alone.
            if (family == GroupFamily && m_dragHandle != 0 && base->keepsRatioOnResize()
                && static_cast<QItemGroup *>(item)->getItemKind() == 11)
                m_keepChartRatio = 1;
        }
        if (m_dragHandle != 0) {
            // Overrides the mode 2 that a Shift press on the item has set above.
            m_selectMode = 3;
            event->accept();
            return;
        }

        // The press must land on the selected item itself; a Control press on an unselected item
        // copies nothing.
        if (ctrl && scene->m_bCtrlDragCopy && hitTop == item) {
            QGraphicsItem *copy = nullptr;
            switch (family) {
            case BoxFamily: case ArcFamily: case PathFamily: case PolygonFamily: case CurveFamily:
                // Text skips this block and falls through to the ItemCloner branch it shares with
                // groups; the other kinds copy themselves with Clone.
                if (item->type() != SimpleTextItemType) {
                    copy = base ? base->Clone() : nullptr;
                    // This break leaves the switch, so without a copy the selection and the undo
                    // history stay untouched.
                    if (!copy)
                        break;
                    scene->addItemEx(copy, -1.0);
                    scene->clearSelection();
                    item->setSelected(false);
                    // A free line's copy is left unselected, and as the original was deselected
                    // too, nothing is selected afterwards.
                    const int t = copy->type();
                    if (t != FreeLineItemType && t != FreeLineBasicItemType)
                        copy->setSelected(true);
                    UndoFrame::push(new addItemToScence(scene, copy, true));
                    break;
                }
                Q_FALLTHROUGH();
            case GroupFamily: {
                // The copy goes in as null and is filled in by the cloner, hence the test that
                // follows.
                ItemCloner().cloneItem(copy, item);
                if (!copy)
                    break;
                scene->addItemEx(copy, -1.0);
                // setSelected has no effect on an item that is not selectable, so this flag must
                // be on before the copy is selected.
                copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
                copy->setFlag(QGraphicsItem::ItemIsMovable, true);
                item->setSelected(false);
                const bool text = copy->type() == SimpleTextItemType;
                if (text)
                    copy->setSelected(true);
                UndoFrame::push(new addItemToScence(scene, copy, true));
                if (!text)
                    copy->setSelected(true);
                break;
            }
            default:
                break;
            }
        }
    }

    // A Control copy also arrives here with mode 0 and, as something was hit, goes on as a move.
    if (m_selectMode == 0) {
        if (hit) {
            m_selectMode = 2;
            if (shift && !hit->isSelected())
                hit->setSelected(true);
        } else {
            // With Shift the rubber band starts with the present selection kept.
            if (!shift)
                scene->clearSelection();
            m_selectMode = 1;
        }
    }
}

void TvnDrawSelectTool::mouseMoveEvent(QGraphicsScene *s, QGraphicsSceneMouseEvent *event)
{
    auto *scene = qobject_cast<EditedScene *>(s);
    if (!scene)
        return;
    const QPointF p = event->scenePos();
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    QGraphicsView *view = firstView(scene);

    // Reshaping needs exactly one selected item; otherwise only the cursor and repaint part at the
    // end does anything.
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    QGraphicsItem *item = selected.size() == 1 ? selected.first() : nullptr;
    TvnDrawItemBase *base = EditedScene::drawBase(item);
    if (item && base && m_selectMode != 1 && m_selectMode != 2 && isMovable(item)) {
        // The frame is read again on every move, so each step starts from the result of the
        // previous one, not from the size at the press.
        const QRectF R = item->sceneBoundingRect();
        // For lines and polygons the number is a vertex and can exceed 8; the axes then keep their
        // old value, which those branches do not read.
        if (m_dragHandle >= 1 && m_dragHandle <= 8)
            m_dragAxes = axesOf(m_dragHandle);
        const Family family = familyOf(item);
        const bool idle = m_selectMode == 0 && event->buttons() == Qt::NoButton;

        if (family == CurveFamily) {
            // This branch stands before the hover test, so the curve receives moves with and
            // without a grabbed point.
            if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item)) {
                curve->editMove(scene, p);
                scene->update();
                scene->selItemsChanged();
            }
        } else if (idle && family != NoFamily) {
            // Same frame and same search as in the press, so the cursor shown belongs to the
            // handle a press would take.
            const QRectF frame = family == ArcFamily ? arcFrame(item) : R;
            const int n = base->handleAt(p, frame, true);
            if (view)
                view->setCursor(n ? base->handleCursor(n) : QCursor(Qt::ArrowCursor));
        } else if (m_dragHandle != 0 && m_selectMode == 3) {
            switch (family) {
            case BoxFamily: {
                // Dragging past the opposite side can leave N with a negative width or height,
                // hence qAbs and normalizeRect below.
                const QRectF N = base->dragHandle(m_dragHandle, p, R, ctrl);
                const int t = item->type();
                if (t == ElipseItemType || t == ElipseBasicItemType || t == RoundedRectType
                    || t == RoundedRectBasicType) {
                    // Both sides must stay above twice the pen width. With a pen of 3, a step to 6
                    // wide is dropped and the shape keeps its last size, while 7 is taken. A width
                    // of -1 or 0 sets no limit.
                    const int w = lineWidthOf(item);
                    if (w > 0 && (qAbs(N.width()) <= 2 * w || qAbs(N.height()) <= 2 * w))
                        break;
                }
                // N is in scene coordinates and the setters take item coordinates. normalizeRect
                // puts L upright and reports which sides turned over.
                QRectF L = item->mapRectFromScene(N);
                const int flags = TvnDrawItemBase::normalizeRect(L);
                setBoxRect(item, L);
                scene->update();
                base->updateHandles(L, scene);
                // Comes last, so that this step uses the old handle number and the next move the
                // new one.
                mirrorHandle(flags);
                break;
            }
            case ArcFamily: {
                // The arc passes true whatever the keys are, where the box passes the state of
                // Control.
                const QRectF N = base->dragHandle(m_dragHandle, p, arcFrame(item), true);
                // An arc squeezed to 0.5 or less on either side keeps its last rectangle.
                if (qAbs(N.width()) <= 0.5 || qAbs(N.height()) <= 0.5) {
                    scene->update();
                    break;
                }
                QRectF L = item->mapRectFromScene(N);
                const int flags = TvnDrawItemBase::normalizeRect(L);
                if (auto *arc = dynamic_cast<QArcItem *>(item))
                    arc->setRect(L);
                base->updateHandles(L, scene);
                scene->update();
                mirrorHandle(flags);
                break;
            }
            case PathFamily: {
                auto *path = dynamic_cast<GraphicsPathItemExt *>(item);
                if (!path)
                    break;
                auto *line = item->type() == LineItemType || item->type() == LineBasicItemType
                                 ? dynamic_cast<QLineItem *>(item)
                                 : nullptr;
                // Snapping is on only around these two calls and is switched off again, so later
                // changes to the line do not snap. Vertex and handle get the same point and must
                // move together.
                if (line)
                    line->m_snapToAxis = shift;
                path->moveVertex(m_dragHandle, p);
                path->moveHandle(m_dragHandle, p);
                if (line)
                    line->m_snapToAxis = false;
                path->buildArrowPath();
                scene->update();
                break;
            }
            case PolygonFamily: {
                auto *polygon = dynamic_cast<QPolygonItem *>(item);
                if (!polygon)
                    break;
                polygon->moveVertex(m_dragHandle, p);
                polygon->moveHandle(m_dragHandle, p);
                // Sets the pattern the polygon already has once more, after the outline has
                // changed.
                polygon->setPattern(polygon->getPattern());
                scene->update();
                break;
            }
            case GroupFamily:
                resizeGroupByHandle(scene, item, base, R, p, ctrl);
                break;
            default:
                break;
            }
        }
    }

    // Hovering: the cursor tells what a press would grab.
    if (m_dragHandle == 0 && m_selectMode == 0) {
        // This runs after the handle cursor was set above. Over an item of the two excluded types
        // the cursor is left alone, which lets that handle cursor stay; over anything else it is
        // replaced.
        QGraphicsItem *under = itemAtPoint(scene, p);
        if (!under) {
            if (view)
                view->setCursor(Qt::ArrowCursor);
        } else if (under->type() != TackerRectType && under->type() != LineTackerRectType) {
            if (view)
                view->setCursor(Qt::SizeAllCursor);
        }
    } else if (m_selectMode == 2) {
        // The items themselves are moved by the framework; this only repaints.
        scene->update();
    }
}

void TvnDrawSelectTool::resizeGroupByHandle(EditedScene *scene, QGraphicsItem *item, TvnDrawItemBase *base,
                                            const QRectF &R, const QPointF &p, bool ctrl)
{
    // Passes false because the proportions are worked out below from k and the aspect ratio.
    QRectF N = base->dragHandle(m_dragHandle, p, R, false);
    const QRectF R0 = R;
    bool proportional = true;
    double k = 1.0;
    if (m_keepChartRatio == 1)
        k = R.width() <= 0.05 ? 1.0 : R.height() / R.width();
    else if (!ctrl)
        proportional = false;
    if (proportional) {
        // Corners have both bits set and take the first branch, so the height leads. For a chart
        // frame of 200 x 100, k is 0.5; with an aspect ratio of 1, dragging a corner to height 150
        // gives width 150 / 0.5 * 1 = 300. Handles 4 and 8 go the other way: width 300 gives
        // height 150. With Control alone k is 1 and only the aspect ratio counts.
        const double a = base->aspectRatio();
        if (m_dragAxes & 0x01)
            N.setWidth(k > 0.05 ? N.height() / k * a : 0);
        else if (m_dragAxes & 0x10)
            N.setHeight(k * N.width() / a);
        else
            N.setSize(QSizeF(0, 0));
    }
    // Keeps the divisions below from a zero divisor. Negative sizes stop here too, so a group
    // cannot be dragged through its opposite side.
    if (R0.width() == 0 || R0.height() == 0 || N.width() <= 1 || N.height() <= 1)
        return;
    // Factors are relative to the frame before this step: 200 to 300 wide gives 1.5.
    const double sx = N.width() / R0.width();
    const double sy = N.height() / R0.height();
    QRectF L = item->mapRectFromScene(N);
    base->updateHandles(L, scene);
    const int flags = TvnDrawItemBase::normalizeRect(L);
    // The widest child pen sets the limit: a pen of 3 requires more than 6 on both sides, and a
    // group without pens more than 0.5.
    const double m = maxChildPenWidth(item);
    const double least = m > 0 ? 2 * m : 0.5;
    if (!(qAbs(L.height()) > least && qAbs(L.width()) > least))
        return;
    resizeItemGroup(dynamic_cast<QItemGroup *>(item), R0, sx, sy, m_dragHandle);
    scene->update();
    mirrorHandle(flags);
}

void TvnDrawSelectTool::mouseReleaseEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    // Only a left release resets the curve, but the release of any button ends the gesture below.
    if (scene && event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> selected = scene->selectedItems();
        if (selected.size() == 1) {
            const int t = selected.first()->type();
            if (t == LineCircleItemType || t == LineCircleBasicItemType)
                if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(selected.first()))
                    curve->resetPathList();
        }
    }
    // Both must go back to 0: hovering depends on it, and a leftover handle number would make the
    // next press on a single selected item count as a handle drag.
    m_selectMode = 0;
    m_dragHandle = 0;
    setViewCursor(scene, Qt::ArrowCursor);
}

void TvnDrawSelectTool::mouseDoubleClickEvent(QGraphicsScene *scene, QGraphicsSceneMouseEvent *event)
{
    // Shift has to be the only modifier held.
    if (!scene || event->button() != Qt::LeftButton || event->modifiers() != Qt::ShiftModifier)
        return;
    if (QGraphicsItem *item = itemAtPoint(scene, event->scenePos()))
        if (!item->isSelected())
            item->setSelected(true);
}

void TvnDrawSelectTool::mirrorHandle(int flags)
{
    // Within each case no handle appears in two pairs, so a renumbering cannot be undone by a
    // later swap.
    auto swap = [this](int a, int b) {
        if (m_dragHandle == a)
            m_dragHandle = b;
        else if (m_dragHandle == b)
            m_dragHandle = a;
    };
    // 0x01 exchanges left and right, 0x10 top and bottom. Pulling handle 4 past the opposite side
    // gives 0x01 and the drag goes on as handle 8; handles 2 and 6 keep their numbers in that
    // case.
    switch (flags) {
    case 0x01:
        swap(1, 3); swap(4, 8); swap(5, 7);
        break;
    case 0x10:
        swap(1, 7); swap(2, 6); swap(3, 5);
        break;
    case 0x11:
        swap(1, 5); swap(2, 6); swap(3, 7); swap(4, 8);
        break;
    default:
        break;
    }
}

double TvnDrawSelectTool::maxChildPenWidth(QGraphicsItem *item)
{
    // Starting at 0 drops the -1 of children that are not shapes: pens 2 and 5 beside a picture
    // give 5. A nested group counts as -1 too; its own children are not visited.
    double widest = 0;
    if (!item)
        return widest;
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        widest = qMax(widest, double(lineWidthOf(child)));
    return widest;
}
