// Copy, cut and paste of items through the clipboard, and the fresh id texts of copies.

#include "tvndrawscene.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

#include "cutitemcommand.h"
#include "datadisplaykeyboards.h"
#include "itemclipboardpayload.h"
#include "itemcloner.h"
#include "itemdatakey.h"
#include "mainwindowservices.h"
#include "qitemgroup.h"
#include "sceneitemrecords.h"
#include "sysparameter.h"
#include "tvndrawtool.h"

namespace {

// The items are still read here, so they must be alive even if already off the scene. The
// clipboard takes ownership of the mime data, which is why nothing deletes it.
void putOnClipboard(const QList<QGraphicsItem *> &items)
{
    auto *mime = new QMimeData();
    mime->setData(QString::fromLatin1(ItemClipboardPayload::kMimeType),
                  ItemClipboardPayload::write(ItemClipboardPayload::sortedByZ(items)));
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Falls back to one language while there are no project parameters.
int projectLanguageCount()
{
    SysParameter *sys = g_mainServices ? g_mainServices->sysParam() : nullptr;
    return sys ? int(sys->model.languageNames.size()) : 1;
}

} // namespace

void TvnDrawScene::copyItems()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    putOnClipboard(selected);
}

void TvnDrawScene::cutItems()
{
    if (g_mainServices && g_mainServices->isCompiling())
        return;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (!selected.isEmpty()) {
        // The selection was copied into a list first, because taking items off the scene changes
        // it. The removed items stay alive: the clipboard writer, the tree clean-up and the undo
        // command all still use these pointers.
        for (QGraphicsItem *item : selected)
            removeItemEx(item);
        putOnClipboard(selected);
    }
    if (g_mainServices) {
        g_mainServices->removeTreeEntriesOfItems(selected);
        if (QUndoStack *stack = g_mainServices->undoStack())
            stack->push(new cutItemCommand(this, selected, true));
    }
    // A null rectangle repaints the whole scene.
    update(QRectF());
}

void TvnDrawScene::pasteItems()
{
    if (g_mainServices && g_mainServices->isCompiling())
        return;
    // Like the item commands, a paste waits until the open shape is finished.
    if (g_drawingBusy)
        return;

    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QByteArray payload =
        mime ? mime->data(QString::fromLatin1(ItemClipboardPayload::kMimeType)) : QByteArray();
    QList<QGraphicsItem *> read;
    QString error;
    // A failed read is reported but does not end the paste: whatever items reached the list go
    // through the steps below.
    if (!ItemClipboardPayload::read(payload, this, read, &error) && g_mainServices)
        g_mainServices->emitInformation(error, MSG_ERROR);

    const int languages = projectLanguageCount();
    for (QGraphicsItem *item : std::as_const(read)) {
        if (item->type() != ItemGroupType)
            continue;
        auto *group = static_cast<QItemGroup *>(item);
        group->changeItem(group->getCurState(), group->getCurLanguage());
        // The group takes the language count of the project pasted into, which need not be the one
        // it was copied from.
        group->setLanguageCount(languages);
    }

    if (!read.isEmpty()) {
        // Done only once new items were read, so a paste that yields nothing leaves an earlier
        // waiting one in place.
        dropUnplacedPaste();
        ItemCloner cloner;
        for (QGraphicsItem *item : std::as_const(read)) {
            QGraphicsItem *copy = nullptr;
            cloner.cloneItem(copy, item);
            // Listed before the check on the copy, so a source whose cloning failed is still freed
            // by dropUnplacedPaste.
            m_pasteSources.append(item);
            if (!copy)
                continue;
            // Runs Onkey_paste at once, which switches to mode 32 and replaces the pending item
            // with a clone of this copy.
            emit key_paste(copy, item);
            m_pasteItems.append(copy);
            copy->setFlag(QGraphicsItem::ItemIsMovable, true);
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        }
        DataDisplayKeyboards::clearPasted(m_pasteItems);
        m_bPastePlacing = true;
    }

    // With three copies, the first two clones were deleted by the following signals and the third
    // goes here. Mode 32 stays set, and the copies to place are those in m_pasteItems.
    if (g_mainServices) {
        QGraphicsItem *pending = g_mainServices->pendingItem();
        g_mainServices->setPendingItem(nullptr);
        delete pending;
    }
}

// Asks each listed item for its scene, so both lists may hold only live items or null.
void TvnDrawScene::dropUnplacedPaste()
{
    for (const QList<QGraphicsItem *> *list : {&m_pasteSources, &m_pasteItems}) {
        for (QGraphicsItem *item : *list)
            if (item && !item->scene())
                delete item;
    }
    m_pasteSources.clear();
    m_pasteItems.clear();
}

QGraphicsItem *TvnDrawScene::createItemFromStream(QDataStream &in, int code)
{
    QGraphicsItem *item = nullptr;
    const SceneItemRecords::Outcome outcome =
        SceneItemRecords::readItemData(in, code, SceneItemRecords::ClipboardReader, &item);
    if (outcome == SceneItemRecords::Refused)
        return nullptr;
    // The z value follows the item data in the stream and is read even when no item was made,
    // keeping the stream in step for the next record.
    double z = 0;
    in >> z;
    if (!item || in.status() != QDataStream::Ok) {
        delete item;
        return nullptr;
    }
    // The item is in no scene yet; the caller takes ownership.
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setZValue(z);
    return item;
}

void TvnDrawScene::Onkey_paste(QGraphicsItem *copy, QGraphicsItem *source)
{
    Q_UNUSED(source);
    if (!g_mainServices || !copy)
        return;
    QGraphicsItem *clone = nullptr;
    ItemCloner().cloneItem(clone, copy);
    QGraphicsItem *old = g_mainServices->pendingItem();
    g_mainServices->setPendingItem(clone);
    // Setting the pending item does not free the previous one here, so it is deleted after the
    // swap, unless both pointers are the same.
    if (old != clone)
        delete old;
    g_currentShapeId = 32;
}

void TvnDrawScene::renewItemId(QGraphicsItem *item)
{
    if (!item || !g_mainServices)
        return;
    QStringList ids = item->data(ItemIdListKey).toStringList();
    if (ids.size() < 20 || ids.at(19).isEmpty())
        return;
    const QString text = ids.at(19);
    // The last four characters count as the number: "AB0012" gives the prefix "AB", while a text
    // shorter than four, such as "AB1", is used whole.
    QString prefix = text.size() >= 4 ? text.left(text.size() - 4) : text;
    ids[19] = g_mainServices->nextItemLabel(prefix);
    // The list is a copy of the item's data, so the new id counts only once stored back.
    item->setData(ItemIdListKey, ids);
}
