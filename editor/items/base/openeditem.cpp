#include "openeditem.h"

#include "itemdatakey.h"
#include "itemkindregistry.h"
#include "itemtypeid.h"
#include "qitemgroup.h"
#include "tvndatastream.h"

namespace {

QByteArray recordOf(QItemGroup *item, QDataStream::FloatingPointPrecision precision = QDataStream::DoublePrecision)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    out.setFloatingPointPrecision(precision);
    item->save(out);
    return bytes;
}

QItemGroup *asComposite(QGraphicsItem *item)
{
    return item && item->type() == ItemGroupType ? dynamic_cast<QItemGroup *>(item) : nullptr;
}

// A new item of the group's kind read from its record; null when the record does not read back.
std::unique_ptr<QItemGroup> readBack(QItemGroup *group)
{
    const QByteArray bytes = recordOf(group);
    std::unique_ptr<QItemGroup> copy(ItemKindRegistry::makeComposite(group->getItemKind()));
    if (!copy)
        return nullptr;
    TvnDataStream in(bytes);
    copy->load(in);
    if (in.status() != QDataStream::Ok || !QItemGroup::loadError().isEmpty())
        return nullptr;
    return copy;
}

} // namespace

OpenedItem::OpenedItem() = default;
OpenedItem::~OpenedItem() = default;

void OpenedItem::keep(QGraphicsItem *source, bool inPlace)
{
    m_item.reset();
    QItemGroup *group = asComposite(source);
    if (!group)
        return;
    std::unique_ptr<QItemGroup> copy = readBack(group);
    if (!copy || copy->childItems().isEmpty())
        return;
    // The record holds each shape at its scene place; the window's copy puts the item's shapes
    // on the copy's scene places and the item where the old one stood, so the shapes stand
    // relative to the first one here, whose own place is the item's origin then.
    if (!inPlace) {
        const QList<QGraphicsItem *> children = copy->childItems();
        const QPointF origin = children.first()->pos();
        for (QGraphicsItem *child : children)
            child->setPos(child->pos() == origin ? QPointF() : child->pos() - origin);
    }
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

QByteArray OpenedItem::settingsRecord(QItemGroup *item) const
{
    std::unique_ptr<QItemGroup> copy = readBack(item);
    if (!copy)
        return {};
    qDeleteAll(copy->childItems());
    copy->setData(ItemNameKey, m_item->data(ItemNameKey));
    copy->setData(ItemTagKey, m_item->data(ItemTagKey));
    copy->m_itemId = m_item->m_itemId;
    return recordOf(copy.get());
}

bool OpenedItem::storesAsKept(QGraphicsItem *item) const
{
    QItemGroup *group = asComposite(item);
    return m_item && group && recordOf(group) == recordOf(m_item.get());
}

bool OpenedItem::storesNearly(QGraphicsItem *edited) const
{
    QItemGroup *group = asComposite(edited);
    return sameSettings(edited)
        && recordOf(group, QDataStream::SinglePrecision) == recordOf(m_item.get(), QDataStream::SinglePrecision);
}

bool OpenedItem::sameSettings(QGraphicsItem *edited) const
{
    QItemGroup *group = asComposite(edited);
    if (!m_item || !group || group->getItemKind() != m_item->getItemKind())
        return false;
    const QByteArray now = settingsRecord(group);
    return !now.isEmpty() && now == settingsRecord(m_item.get());
}
