/*
 * Turns a list of items into clipboard bytes and back: a count, then for each item its code, its
 * data and its z value. sortedByZ puts the lowest item first, and write keeps the order it is
 * given. Reading is all or nothing: a damaged record deletes the items made so far and leaves the
 * list empty, and only a true result hands the items to the caller.
 */
#include "itemclipboardpayload.h"

#include <new>

#include <QGraphicsItem>

#include "language.h"
#include "sceneitemrecords.h"
#include "tvndatastream.h"
#include "editedscene.h"

QList<QGraphicsItem *> ItemClipboardPayload::sortedByZ(QList<QGraphicsItem *> items)
{
    for (int i = 0; i < items.size(); ++i)
        for (int j = i + 1; j < items.size(); ++j)
            if (!(items.at(j)->zValue() > items.at(i)->zValue()))
                items.swapItemsAt(i, j);
    return items;
}

QByteArray ItemClipboardPayload::write(const QList<QGraphicsItem *> &sortedItems)
{
    QByteArray bytes;
    TvnDataStream out(&bytes, QIODevice::WriteOnly);
    // Counts every item handed in, also one for which writeCodeAndData gives false, so the count
    // can exceed the records that follow.
    out << qint32(sortedItems.size());
    for (QGraphicsItem *item : sortedItems)
        if (SceneItemRecords::writeCodeAndData(out, item))
            out << double(item->zValue());
    return bytes;
}

bool ItemClipboardPayload::read(const QByteArray &payload, EditedScene *scene, QList<QGraphicsItem *> &items,
                                QString *error)
{
    items.clear();
    const QString refused = pickText("剪贴板中的图元数据已损坏或不是本软件的数据，无法粘贴。",
                                     "The items on the clipboard are damaged or were not written by this editor; "
                                     "nothing was pasted.");
    auto refuse = [&](const QString &why) {
        qDeleteAll(items);
        items.clear();
        if (error)
            *error = why.isEmpty() ? refused : refused + QLatin1Char(' ') + why;
        return false;
    };
    // An empty payload is a valid paste of nothing: it succeeds with an empty list and leaves the
    // error text alone.
    if (payload.isEmpty())
        return true;
    if (payload.size() > kMaxPayloadBytes || !scene)
        return refuse(QString());

    // Drops any message from earlier work, so that the reason added to a refusal below comes from
    // this read.
    SceneItemRecords::clearError();
    TvnDataStream in(payload);
    qint32 count = 0;
    in >> count;
    // The count itself takes 4 bytes. Dividing the rest by the smallest record size turns away an
    // impossible count before any item is built.
    const qint64 left = payload.size() - 4;
    if (in.status() != QDataStream::Ok || count < 0 || count > left / kMinRecordBytes)
        return refuse(QString());
    try {
        for (qint32 i = 0; i < count; ++i) {
            qint32 code = -1;
            in >> code;
            if (in.status() != QDataStream::Ok)
                break; // fewer records than the count: the items without one add nothing
            QGraphicsItem *item = scene->createItemFromStream(in, code);
            if (in.status() != QDataStream::Ok) {
                // Damaged, or cut off inside its own record: the editor never writes either.
                delete item;
                return refuse(SceneItemRecords::error());
            }
            if (item)
                items.append(item);
        }
    } catch (const std::bad_alloc &) {
        // A count inside an item's own data asked for more memory than there is.
        return refuse(QString());
    }
    return true;
}
