#include "openeditem.h"

#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "tvndatastream.h"

OpenedItem::OpenedItem() = default;
OpenedItem::~OpenedItem() = default;

void OpenedItem::keep(QGraphicsItem *source)
{
    m_item.reset();
    auto *group = source && source->type() == ItemGroupType ? dynamic_cast<QItemGroup *>(source) : nullptr;
    if (!group)
        return;
    QByteArray bytes;
    {
        TvnDataStream out(&bytes, QIODevice::WriteOnly);
        group->save(out);
    }
    std::unique_ptr<QItemGroup> copy(ItemKindRegistry::makeComposite(group->getItemKind()));
    if (!copy)
        return;
    TvnDataStream in(bytes);
    copy->load(in);
    if (in.status() != QDataStream::Ok || !QItemGroup::loadError().isEmpty() || copy->childItems().isEmpty())
        return;
    // The record holds each shape at its scene place; the window's copy puts the item's shapes
    // on the copy's scene places and the item where the old one stood, so the shapes stand
    // relative to the first one here, whose own place is the item's origin then.
    const QList<QGraphicsItem *> children = copy->childItems();
    const QPointF origin = children.first()->pos();
    for (QGraphicsItem *child : children)
        child->setPos(child->pos() == origin ? QPointF() : child->pos() - origin);
    copy->setData(ItemIdListKey, group->data(ItemIdListKey));
    copy->setData(ItemNameKey, group->data(ItemNameKey));
    copy->setData(ItemTagKey, group->data(ItemTagKey));
    m_item = std::move(copy);
}

QGraphicsItem *OpenedItem::handOver(QGraphicsItem *edited, bool unchanged) const
{
    return unchanged && m_item ? m_item.get() : edited;
}

QItemGroup *OpenedItem::release()
{
    return m_item.release();
}
