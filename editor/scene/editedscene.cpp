/*
 * Manages which items are on a scene, how they are stacked and which handles and lock marks they
 * show. drawBase is the gate to the drawn part: a type outside the list gives null, so handles,
 * lock marks and edit flags pass such items by. addItemEx settles the z value, and removeItemEx
 * takes the handles, the lock mark and the m_topItems entry along. refreshHandles works from the
 * m_topItems snapshot, while the stacking methods rely on the order that TopItems gives.
 */
#include "editedscene.h"

#include <algorithm>
#include <iterator>

#include <QSet>

#include "graphicsmultipathitem.h"
#include "graphicspathitemext.h"
#include "graphicspolygonitemtesext.h"
#include "itemdatakey.h"
#include "itemtypeid.h"
#include "tvndrawitembase.h"

QGraphicsItem *g_boundRectItem = nullptr;

namespace {

// The types whose drawing base the scene reaches; every other type is a plain graphics item.
constexpr int DrawableItemTypes[] = {
    RectItemType, ElipseItemType, LineItemType, PolygonItemType,
    FoldLineItemType, FreeLineItemType, SimpleTextItemType, ItemGroupType,
    LineCircleItemType, RoundedRectType, ArcItemType,
    RectBasicItemType, ElipseBasicItemType, LineBasicItemType,
    PolygonBasicItemType, FoldLineBasicItemType, FreeLineBasicItemType,
    LineCircleBasicItemType, RoundedRectBasicType, ArcBasicItemType,
};

} // namespace

bool EditedScene::isDrawableType(int type)
{
    return std::find(std::begin(DrawableItemTypes), std::end(DrawableItemTypes), type)
        != std::end(DrawableItemTypes);
}

TvnDrawItemBase *EditedScene::drawBase(QGraphicsItem *item)
{
    if (!item || !isDrawableType(item->type()))
        return nullptr;
    // Every drawn class carries the part as its second base; a class that does not is treated
    // as a plain item.
    return dynamic_cast<TvnDrawItemBase *>(item);
}

void EditedScene::setPageRect(qreal x, qreal y, qreal w, qreal h)
{
    m_pageRect = QRectF(x, y, w, h);
    setSceneRect(m_pageRect);
    // The background is the page: views repaint it whole, not only where items changed.
    invalidate(QRectF(), BackgroundLayer);
}

QList<QGraphicsItem *> EditedScene::TopItems() const
{
    QList<QGraphicsItem *> result;
    // QGraphicsScene::items() lists in descending stacking order by default. highestZ and
    // changeZOrder depend on it: index 0 has to be the topmost item.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->parentItem())
            continue;
        const int t = item->type();
        if (t == TackerRectType || t == LockRectType)
            continue;
        result.append(item);
    }
    return result;
}

double EditedScene::highestZ() const
{
    const QList<QGraphicsItem *> top = TopItems();
    return top.isEmpty() ? 0.0 : top.first()->zValue();
}

void EditedScene::addItemEx(QGraphicsItem *item, double z)
{
    if (!item)
        return;
    addItem(item);
    const int t = item->type();
    if (t == TackerRectType || t == LockRectType)
        return;
    // The item is already in the scene here, so its old z counts too. With the others at 3 and
    // below, a new item of z 0 gets 4, but one that returns with z 7 gets 8.
    if (z == -1.0) {
        m_topZ = highestZ() + 1.0;
        item->setZValue(m_topZ);
    } else {
        item->setZValue(z);
    }
}

void EditedScene::removeItemEx(QGraphicsItem *item)
{
    if (!item)
        return;
    // Called first, while the item is still in the scene with its handles and lock mark, so an
    // override sees it whole.
    itemLeaving(item);
    if (TvnDrawItemBase *base = drawBase(item)) {
        // The handles are scene items of their own and would stay behind if only the item were
        // removed. Those in another scene or in none are skipped, because removeItem must be
        // called on the scene that holds the item.
        for (QGraphicsItem *h : std::as_const(base->m_handles))
            if (h && h->scene() == this)
                removeItem(h);
        // The mark is the item's own; a later refresh makes a new one where it is wanted.
        base->removeLockMark();
    }
    if (g_boundRectItem == item)
        g_boundRectItem = nullptr;
    if (item->scene() == this)
        removeItem(item);
    // The snapshot must not keep a pointer to an item that may be deleted once it is out of the
    // scene.
    m_topItems.removeAll(item);
}

void EditedScene::refreshHandles(bool keep)
{
    // The snapshot may hold items deleted since it was taken: only those still here are looked at.
    const QList<QGraphicsItem *> present = items();
    // Only pointer values are compared, so an entry whose item was deleted is passed over without
    // being dereferenced.
    const QSet<QGraphicsItem *> live(present.cbegin(), present.cend());
    const QVector<QGraphicsItem *> top = m_topItems;
    for (QGraphicsItem *item : top) {
        if (!live.contains(item))
            continue;
        const bool selected = item->isSelected();
        // The lock state is read from the movable flag alone; whatever changes that flag also
        // changes the lock mark at the next refresh.
        const bool locked = !(item->flags() & QGraphicsItem::ItemIsMovable);
        TvnDrawItemBase *base = drawBase(item);
        if (!base)
            continue;
        const int t = item->type();
        // The frame around a multiple selection is a rectangle by type but gets no handles or lock
        // mark of its own.
        if ((t == RectItemType || t == RectBasicItemType)
            && item->data(ItemNameKey).toString() == QLatin1String("BOUNDRECT"))
            continue;
        if (selected) {
            const QRectF frame = item->sceneBoundingRect();
            switch (t) {
            // Lines, polygons and curves keep one handle on each of their points.
            case LineItemType: case FoldLineItemType: case FreeLineItemType:
            case LineBasicItemType: case FoldLineBasicItemType: case FreeLineBasicItemType:
                if (auto *path = dynamic_cast<GraphicsPathItemExt *>(item))
                    path->refreshHandles(this);
                break;
            case PolygonItemType: case PolygonBasicItemType:
                if (auto *polygon = dynamic_cast<GraphicsPolygonItemTesExt *>(item))
                    polygon->refreshHandles(this);
                break;
            case LineCircleItemType: case LineCircleBasicItemType:
                if (auto *curve = dynamic_cast<GraphicsMultiPathItem *>(item))
                    curve->refreshHandles(this);
                break;
            default:
                // Arcs report their whole ellipse rectangle as their bounds, so this is the
                // arc's own rectangle in the scene.
                base->updateHandles(frame, this);
                break;
            }
            base->showLock(frame.topLeft(), this, locked);
        }
        // With keep set, only positions and lock marks of selected items are renewed. Otherwise
        // deselecting ends point editing, but selecting never sets the edit flag here.
        if (!keep) {
            if (!selected)
                base->m_bEditFlag = false;
            base->setHandlesVisible(selected);
        }
    }
}

void EditedScene::setItemEditFlag(QGraphicsItem *item, bool flag)
{
    // An item without a drawn part has nowhere to keep the flag: setting it does nothing, and
    // itemEditFlag gives false.
    if (TvnDrawItemBase *base = drawBase(item))
        base->m_bEditFlag = flag;
}

bool EditedScene::itemEditFlag(QGraphicsItem *item) const
{
    const TvnDrawItemBase *base = drawBase(item);
    return base && base->m_bEditFlag;
}

QGraphicsItem *EditedScene::singleSelectedItem() const
{
    const QList<QGraphicsItem *> sel = selectedItems();
    return sel.size() == 1 ? sel.first() : nullptr;
}

void EditedScene::changeZOrder(QGraphicsItem *item, ZOrderMove move)
{
    // Index 0 is the top, so moving up means a smaller index. For A, B, C from the top, ZOneUp on
    // B gives B, A, C, which then get z 3, 2, 1.
    QList<QGraphicsItem *> list = TopItems();
    const int n = list.size();
    const int i = list.indexOf(item);
    if (i < 0)
        return;
    // Both neighbours are clamped to the list, so they are valid indexes even for an item at
    // either end.
    const int below = i + 1 < n ? i + 1 : n - 1;
    const int above = i > 0 ? i - 1 : 0;
    switch (move) {
    case ZOneDown:
        // A single step past the end returns before the renumbering, so no z changes; ZToBottom on
        // the same item still renumbers all.
        if (i == n - 1)
            return;
        list.move(i, below);
        break;
    case ZToBottom:
        list.move(i, n - 1);
        break;
    case ZOneUp:
        if (i == 0)
            return;
        list.move(i, above);
        break;
    case ZToTop:
        list.move(i, 0);
        break;
    default:
        break;
    }
    // Spreads the z values to n .. 1 without ties or gaps, so an item added on top afterwards
    // normally gets n + 1.
    for (int k = 0; k < n; ++k)
        list.at(k)->setZValue(n - k);
    update();
}

QGraphicsItem *EditedScene::topParentItem(QGraphicsItem *item)
{
    while (item && item->parentItem())
        item = item->parentItem();
    return item;
}
