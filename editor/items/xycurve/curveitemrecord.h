#ifndef CURVEITEMRECORD_H
#define CURVEITEMRECORD_H

// What the trend graph and the X-Y curve share: the plot area and the channel entries of
// their compiled records, their entry of the compile's curve table, their stored channel
// pens and their address list.
#include <QByteArray>
#include <QDataStream>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>

#include "addruse.h"
#include "itemdatakey.h"
#include "channelpara.h"
#include "plcaddr.h"
#include "qvisableitem.h"

class QGraphicsItem;
class QItemGroup;

namespace CurveItems {

// The records and the curve table hold this many channels.
constexpr int kMaxChannels = 8;
constexpr int kChannelEntrySize = 24;
constexpr int kIndexEntrySize = 52;
constexpr int kRecordSize = 640;

// One edge or size of the plot area: plus 0.5, cut toward zero. The panel reads it as a signed
// 32-bit number, so a plot left of or above the screen origin keeps its sign.
quint32 plotField(double value);
// Left, top, width and height of the plot inside the item's rectangle, at bytes 160 to 175.
void putPlotArea(QByteArray &record, const QRectF &itemRect);
// The first `count` pens (at most kMaxChannels) as channel entries from `at` on: the colour
// packed red first, the line type, the upper and the lower value.
void putChannels(QByteArray &record, int at, const QVector<ChannelPara> &channels, int count);

// The item's entry of the curve table: data type, channel count, screen and item index, kind,
// period and the compiled read address.
QByteArray indexEntry(int dataType, int channelCount, int sceneIndex, int itemIndex, int kind, int period,
                      const quint8 *compiledRead);
// Hands the entry to the compile's curve table; when the table is full the curve is left out
// and the output pane names the item.
void offerIndexEntry(const QByteArray &entry, const QString &itemName);

// `count` stored pens, a missing pen written with the defaults so the stream reads back.
void writeChannels(QDataStream &out, const QVector<ChannelPara> &channels, int count);
// `count` stored pens. A count below 0 or above kMaxChannels is damage: the pens follow it,
// so nothing can be read past them; the stream is failed and `channels` left alone.
bool readChannels(QDataStream &in, int count, QVector<ChannelPara> &channels);

// The permission addresses, then trigger (bit), read (word) and clear (bit), with their labels.
QVector<AddrUse> addressUses(QVector<AddrUse> base, PlcAddr &trigger, PlcAddr &read, PlcAddr &clear,
                             const char *englishTriggerLabel);

// A new item of the source's class holding copies of its parts, its name, permission record
// and drawing state; null when the source has no parts to copy.
template <typename Item>
Item *cloneShell(Item &source)
{
    auto *copy = new Item();
    source.cloneChildrenInto(copy);
    copy->setData(ItemNameKey, source.data(ItemNameKey).toString());
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurity(source.m_security);
    copy->m_itemId = source.m_itemId;
    return copy;
}

// What both records start with: the head, the plot area at bytes 160 to 175 and the compiled
// read address, whose word length follows the data type (the item keeps it), with the item's
// curve table entry built from it. False, with the reasons in *errors, when an address fails.
struct RecordStart {
    int dataType = 0;
    int channelCount = 0;
    int period = 0;
    PlcAddr *read = nullptr;
};
bool startRecord(QVisableItem &item, const RecordStart &start, QByteArray &record, QByteArray &curveEntry,
                 const ItemCompileContext &context, int sceneIndex, int itemIndex, QStringList *errors);
// Appends the record the builder makes to the compiled records and offers its curve table entry
// when the record could be built.
using RecordBuilder = std::function<bool(QByteArray &record, QByteArray &curveEntry, const ItemCompileContext &context,
                                         QStringList *errors)>;
void compileCurveItem(QVisableItem &item, const QString &kindName, const RecordBuilder &build);

// Whether the child is one of the preview curves "PenLine<n>" (in any case).
bool isPreviewCurve(const QGraphicsItem *child);

// The item's name as the compile's messages give it: its own name or else its kind's name.
QString nameForMessages(QGraphicsItem *item, const QString &kindName);

} // namespace CurveItems

#endif
