// The select tool's same-size operations: the width, the height or both of one selected item
// given to the others.

#include "tvndrawselecttool.h"

#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "groupresize.h"
#include "itemtypeid.h"
#include "qarcitem.h"
#include "qelipseitem.h"
#include "qitemgroup.h"
#include "qpolygonitem.h"
#include "qrectitem.h"
#include "qroundedrect.h"
#include "qsimpletextitem.h"
#include "editedscene.h"

QGraphicsItem *TvnDrawSelectTool::leftmostSelected(EditedScene *scene)
{
    if (!scene)
        return nullptr;
    const QList<QGraphicsItem *> sel = scene->selectedItems();
    if (sel.size() < 2)
        return nullptr;
    // The null test takes the first item whatever its key, so bestKey's starting 0 is not compared
    // with anything.
    QGraphicsItem *best = nullptr;
    double bestKey = 0;
    for (QGraphicsItem *item : sel) {
        const double key = item->sceneBoundingRect().left() + item->scenePos().x();
        if (!best || key < bestKey) {
            best = item;
            bestKey = key;
        }
    }
    return best;
}

void TvnDrawSelectTool::sameSize(int flags, EditedScene *scene)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> sel = scene->selectedItems();
    // The flag only permits the operation. The size comes from leftmostSelected, which may return
    // another item than the flagged one.
    bool marked = false;
    for (QGraphicsItem *item : sel)
        marked = marked || scene->itemEditFlag(item);
    if (!marked)
        return;
    QGraphicsItem *reference = leftmostSelected(scene);
    if (!reference)
        return;
    // Read once before the loop, because the reference is itself in the list. Its own factors come
    // out as 1.
    const QRectF ref = reference->sceneBoundingRect();
    const double W = ref.width();
    const double H = ref.height();
    // The low half of the flags asks for the width and the high half for the height; 0x11 sets
    // both.
    const int widthBit = flags & 0x0f ? 1 : 0;
    const int heightBit = flags & 0xf0 ? 1 : 0;

    for (QGraphicsItem *item : sel) {
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            continue; // locked
        const QRectF r = item->sceneBoundingRect();
        // An empty side would be a zero divisor in the factors below.
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        // With W 120 and an item 60 wide, fx is 2. When the width was not asked for, the zero bit
        // makes fx 0, and the test below turns that into 1, so the width stays. A reference with
        // no width ends the same way.
        double fx = W / r.width() * widthBit;
        double fy = H / r.height() * heightBit;
        if (fx <= 0)
            fx = 1;
        if (fy <= 0)
            fy = 1;
        // Target rectangle in scene coordinates with the top-left corner unchanged; the setters
        // below need it mapped to the item.
        const QRectF N(r.topLeft(), QSizeF(r.width() * fx, r.height() * fy));

        // Lines, curve lines and polygons scale vertex by vertex; the rest by their kind. A
        // polygon keeps its fill as it is, like the ellipse.
        if (item->type() == PolygonItemType || item->type() == PolygonBasicItemType) {
            if (auto *polygon = dynamic_cast<QPolygonItem *>(item)) {
                // r and the factors belong to the scene, so each point is mapped there, scaled and
                // mapped back. The changes are made on a copy and set in one call.
                QPolygonF points = polygon->polygon();
                for (QPointF &p : points)
                    p = item->mapFromScene(scalePointToRect(1, item->mapToScene(p), r, fx, fy));
                polygon->setPolygon(points);
            }
        } else if (!scaleVertexItem(item, 1, r, fx, fy)) {
            // Reached only when scaleVertexItem returns false; when it returns true it has done
            // the scaling itself.
            switch (item->type()) {
            case RectItemType:
            case RectBasicItemType:
                if (auto *rect = dynamic_cast<QRectItem *>(item))
                    rect->setRectKeepPen(item->mapRectFromScene(N));
                break;
            case RoundedRectType:
            case RoundedRectBasicType:
                if (auto *rounded = dynamic_cast<QRoundedRect *>(item))
                    rounded->setRectKeepPen(item->mapRectFromScene(N));
                break;
            case ElipseItemType:
            case ElipseBasicItemType:
                // The framework's own rectangle: the fill pattern stays as it is.
                if (auto *ellipse = dynamic_cast<QElipseItem *>(item))
                    ellipse->QGraphicsEllipseItem::setRect(item->mapRectFromScene(N));
                break;
            case SimpleTextItemType:
                if (auto *text = dynamic_cast<QSimpleTextItem *>(item))
                    text->setRect(item->mapRectFromScene(N));
                break;
            case ArcItemType:
            case ArcBasicItemType:
                if (auto *arc = dynamic_cast<QArcItem *>(item)) {
                    // Scales the arc's own rectangle instead of using N, which comes from the
                    // bounding rectangle. An own size of 80 x 40 with fx 2 and fy 1 becomes 160 x
                    // 40, and its top-left corner stays.
                    const QRectF own = arc->rect;
                    arc->setRect(QRectF(own.topLeft(), QSizeF(own.width() * fx, own.height() * fy)));
                }
                break;
            case ItemGroupType:
                // Handle 5 is the corner opposite handle 1, so the group grows or shrinks as if
                // dragged there, with its top-left corner fixed.
                resizeItemGroup(dynamic_cast<QItemGroup *>(item), r, fx, fy, 5);
                break;
            default:
                break; // pictures and every other kind keep their size
            }
        }
    }
}
