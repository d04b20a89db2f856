/*
 * Clones the source as a plain group and moves the clone's children into the target, so that the
 * calling class has only its own fields left to copy.
 */
#include "functionsitemcopy.h"

#include "itemdatakey.h"
#include "qitemgroup.h"

bool copyItemParts(QItemGroup *source, QItemGroup *target)
{
    // The group's copy of the children, moved over into the target.
    if (QGraphicsItem *parts = source->QItemGroup::Clone()) {
        auto *group = static_cast<QItemGroup *>(parts);
        target->setPicPath(group->getPicPath());
        const QList<QGraphicsItem *> children = group->childItems();
        for (QGraphicsItem *child : children) {
            group->removeFromGroup(child);
            target->addToGroup(child);
        }
        // By now the group is empty; a child still in it would be deleted with it.
        delete group;
    }
    target->setData(ItemNameKey, source->data(ItemNameKey).toString());
    target->setData(ItemTagKey, source->data(ItemTagKey).toInt());
    target->m_itemId = source->m_itemId;
    return !target->childItems().isEmpty();
}
