/*
 * Moves items between a command and its scene while keeping handles, selection and project tree in
 * step. putBack and takeOut are the two directions, and dispose ends the life of an item that
 * stayed out. The handle functions work on the list in the item's draw base. Steps that need the
 * main window are skipped when g_mainServices is null.
 */
#include "commanditems.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include "additemtoscence.h"
#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "tvndrawitembase.h"
#include "editedscene.h"
#include "undoframe.h"

void CommandItems::enterInTree(EditedScene *scene, QGraphicsItem *item)
{
    if (!g_mainServices || !item)
        return;
    g_mainServices->selectScene(scene);
    QList<QGraphicsItem *> entries;
    // A tagged group gets no entry of its own: one with three parts yields three entries.
    if (item->data(ItemTagKey).toInt() == 199)
        entries = item->childItems();
    else
        entries << item;
    for (QGraphicsItem *entry : std::as_const(entries)) {
        g_mainServices->addItemToTree(entry);
        g_mainServices->upDatetreeScreenItem();
        g_mainServices->PreviewWindow();
    }
}

void CommandItems::putBack(EditedScene *scene, QGraphicsItem *item, double z)
{
    if (!scene || !item)
        return;
    scene->addItemEx(item, z);
    addHandlesToScene(scene, item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setSelected(true);
    enterInTree(scene, item);
}

void CommandItems::takeOut(EditedScene *scene, const QList<QGraphicsItem *> &items)
{
    if (scene)
        for (QGraphicsItem *item : items)
            scene->removeItemEx(item);
    if (g_mainServices) {
        g_mainServices->removeTreeEntriesOfItems(items);
        g_mainServices->PreviewWindow();
    }
}

static void freeHandles(TvnDrawItemBase *base)
{
    for (QGraphicsItem *h : std::as_const(base->m_handles)) {
        if (!h)
            continue;
        if (h->scene())
            h->scene()->removeItem(h);
        delete h;
    }
    // Without this the list would keep dangling pointers, and the next call would delete them
    // again.
    base->m_handles.clear();
}

void CommandItems::dropHandles(QGraphicsItem *item)
{
    if (TvnDrawItemBase *base = EditedScene::drawBase(item))
        freeHandles(base);
}

void CommandItems::renewHandles(EditedScene *scene, QGraphicsItem *item)
{
    TvnDrawItemBase *base = EditedScene::drawBase(item);
    // Without a draw base or a scene the old handles are kept.
    if (!base || !scene)
        return;
    freeHandles(base);
    base->createHandles(1, scene, item->sceneBoundingRect());
}

// The caller checks g_mainServices; the recursion reports a parent before its children.
static void forgetTree(QGraphicsItem *item)
{
    g_mainServices->itemDeleted(item);
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children)
        forgetTree(child);
}

void CommandItems::dispose(QGraphicsItem *item)
{
    if (!item)
        return;
    // This must precede the deletes, because forgetTree walks the item's living children.
    if (g_mainServices)
        forgetTree(item);
    if (TvnDrawItemBase *base = EditedScene::drawBase(item))
        freeHandles(base);
    // Deleting a QGraphicsItem deletes its children too, so a list given to disposeAll must not
    // hold both a parent and its child.
    delete item;
}

void CommandItems::disposeAll(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        dispose(item);
}
