#ifndef ITEMCLIPBOARDPAYLOAD_H
#define ITEMCLIPBOARDPAYLOAD_H

#include <QByteArray>
#include <QList>
#include <QString>

class QGraphicsItem;
class EditedScene;

// The items of a copy or cut as the clipboard carries them under "Tolvane_Item": a count, then
// one record per item in ascending z order (type code, the item's own data, z value), without
// the movable flag, so that pasted items always arrive unlocked.
//
// Any program can put data under the format, so the reader trusts nothing in it: the payload's
// size, the record count and every record must make sense, or the whole payload is refused.
class ItemClipboardPayload
{
public:
    static constexpr char kMimeType[] = "Tolvane_Item";
    // Larger payloads are refused unread.
    static constexpr int kMaxPayloadBytes = 64 * 1024 * 1024;
    // The smallest record: a type code and a z value.
    static constexpr int kMinRecordBytes = 4 + 8;

    // The items in ascending z order, sorted the way the editor always has: items of equal z
    // may change their relative order.
    static QList<QGraphicsItem *> sortedByZ(QList<QGraphicsItem *> items);
    // The count, then the records of the items that have one (the count is that of all items).
    static QByteArray write(const QList<QGraphicsItem *> &sortedItems);
    // The items of the payload, each made by the scene's clipboard factory, in reading order;
    // none are in a scene. A payload that ends between two records gives the items read before
    // it ended. False, with no items and the reason in *error, for a payload that is refused:
    // one with a damaged record or a record cut off inside.
    static bool read(const QByteArray &payload, EditedScene *scene, QList<QGraphicsItem *> &items,
                     QString *error);
};

#endif
