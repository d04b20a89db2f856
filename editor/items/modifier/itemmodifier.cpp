/*
 * Reads and changes one item on behalf of its callers. The name and the extra data live in the
 * item's own data slots, so they are shared by all handles on that item. The other methods reach
 * its direct children or its parent, and alignRectInRect is a calculation that needs no item. The
 * item is used unchecked, so it must not be null and must outlive the handle.
 */
#include "itemmodifier.h"

#include <QGraphicsItem>
#include <QPixmap>

#include "itemdatakey.h"
#include "itemtypeid.h"
#include "qpixmapitem.h"

QString ItemModifier::itemName() const
{
    return m_item->data(ItemNameKey).toString();
}

void ItemModifier::setItemName(const QString &name)
{
    m_item->setData(ItemNameKey, name);
}

void ItemModifier::setChildrenVisible(bool visible)
{
    const QList<QGraphicsItem *> children = m_item->childItems();
    for (QGraphicsItem *child : children)
        child->setVisible(visible);
}

QStringList ItemModifier::extraList() const
{
    return m_item->data(ItemExtraKey).toStringList();
}

void ItemModifier::setExtraList(const QStringList &list)
{
    // The list and the number share one key, so setting either replaces the other.
    m_item->setData(ItemExtraKey, list);
}

int ItemModifier::extraValue() const
{
    return m_item->data(ItemExtraKey).toInt();
}

void ItemModifier::setExtraValue(int value)
{
    m_item->setData(ItemExtraKey, value);
}

int ItemModifier::parentTop() const
{
    QGraphicsItem *parent = m_item->parentItem();
    return parent ? int(parent->sceneBoundingRect().top()) : 0;
}

int ItemModifier::parentLeft() const
{
    QGraphicsItem *parent = m_item->parentItem();
    return parent ? int(parent->sceneBoundingRect().left()) : 0;
}

void ItemModifier::setParentY(int y)
{
    // This sets the position in the parent's own parent coordinates, while parentTop reads the
    // scene bounds, so the two values need not agree.
    if (QGraphicsItem *parent = m_item->parentItem())
        parent->setY(y);
}

void ItemModifier::setParentX(int x)
{
    if (QGraphicsItem *parent = m_item->parentItem())
        parent->setX(x);
}

QPixmap *ItemModifier::childPixmap() const
{
    const QList<QGraphicsItem *> children = m_item->childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() == PixmapItemType)
            return new QPixmap(static_cast<QPixmapItem *>(child)->sourcePixmap());
    }
    return nullptr;
}

QRectF ItemModifier::alignRectInRect(bool fill, int margin, int position, const QRectF &frame)
{
    if (fill || position < 1 || position > 9)
        return frame;
    const int W = int(frame.width());
    const int H = int(frame.height());
    // dx and dy are the free space beside the half-size rectangle. In a frame 200 wide dx is 100,
    // so with margin 8 the three columns start at 8, 50 and 92.
    const int dx = W - W / 2;
    const int dy = H - H / 2;
    const int column = (position - 1) % 3;
    const int row = (position - 1) / 3;
    const int across = column == 0 ? margin : column == 1 ? dx / 2 : dx - margin;
    const int down = row == 0 ? margin : row == 1 ? dy / 2 : dy - margin;
    return QRectF(frame.left() + qMin(across, dx), frame.top() + qMin(down, dy), frame.width() * 0.5,
                  frame.height() * 0.5);
}
