/*
 * Fills fixed offsets of zero-filled, little-endian buffers and keeps the stored pens in step with
 * them. startRecord sizes the record and compiles the read address, whose bytes also go into the
 * table entry; the item's own builder then adds its fields to the same buffer. compileCurveItem
 * wraps such a builder and offers the entry after it succeeds, so a failed record reaches no
 * table. The pen reader works on the count that the item's stream stores ahead of the pens.
 */
#include "curveitemrecord.h"

#include <QGraphicsItem>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

#include "chartitem.h"
#include "chartparastream.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "msgtype.h"

namespace CurveItems {

namespace {

template <typename T>
void put(QByteArray &b, int at, T v)
{
    // The caller must have sized the array to at + sizeof(T) bytes, as nothing here grows it.
    // data() detaches a shared array, so other copies keep their bytes.
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

} // namespace

quint32 plotField(double value)
{
    // 10.4 gives 10 and 10.5 gives 11; -3.2 becomes -2.7 and is cut to -2, stored as 0xFFFFFFFE.
    return quint32(qint32(value + 0.5));
}

void putPlotArea(QByteArray &record, const QRectF &r)
{
    // An item of 200 by 100 at (10, 20) gives left 10 + 30 = 40, top 20 + 8 = 28, width 155 and
    // height 76.
    put<quint32>(record, 160, plotField(r.x() + 0.15 * r.width()));
    put<quint32>(record, 164, plotField(r.y() + 0.08 * r.height()));
    put<quint32>(record, 168, plotField(0.775 * r.width()));
    put<quint32>(record, 172, plotField(0.76 * r.height()));
}

void putChannels(QByteArray &record, int at, const QVector<ChannelPara> &channels, int count)
{
    // The smallest of count, pens and 8 wins, and a negative count gives 0. Entries past n keep
    // the zeros of the buffer.
    const int n = qBound(0, qMin(count, int(channels.size())), kMaxChannels);
    for (int i = 0; i < n; ++i) {
        const ChannelPara &c = channels.at(i);
        const int entry = at + i * kChannelEntrySize;
        put<quint32>(record, entry, ChartItem::packColor(c.color));
        record[entry + 4] = char(quint8(c.nLineStyle));
        put<double>(record, entry + 8, c.dMax);
        put<double>(record, entry + 16, c.dMin);
    }
}

QByteArray indexEntry(int dataType, int channelCount, int sceneIndex, int itemIndex, int kind, int period,
                      const quint8 *compiledRead)
{
    QByteArray e(kIndexEntrySize, '\0');
    e[1] = char(quint8(dataType));
    e[2] = char(quint8(channelCount));
    e[3] = char(quint8(sceneIndex));
    e[4] = char(quint8(itemIndex));
    e[6] = char(quint8(kind));
    put<quint32>(e, 8, quint32(period));
    // The address takes 36 bytes from 16 on, which ends the 52-byte entry exactly; compiledRead
    // must point to at least that many.
    std::memcpy(e.data() + 16, compiledRead, 36);
    return e;
}

void offerIndexEntry(const QByteArray &entry, const QString &itemName)
{
    MainWindowServices *mw = g_mainServices;
    if (!mw || mw->appendCurveEntry(entry))
        return;
    mw->emitInformation(pickText(QStringLiteral("提示：曲线表已满，%1 的曲线不会运行").arg(itemName),
                                 QStringLiteral("Notice: the curve table is full; the curve of %1 will not run")
                                     .arg(itemName)),
                        MSG_NOTICE);
}

bool startRecord(QVisableItem &item, const RecordStart &start, QByteArray &b, QByteArray &curveEntry,
                 const ItemCompileContext &context, int sceneIndex, int itemIndex, QStringList *errors)
{
    b = QByteArray(kRecordSize, '\0');
    start.read->nLength = ChartItem::wordLength(start.dataType);
    quint8 read[ControlParaHead::kAddrSlot] = {};
    bool ok = QVisableItem::compileAddressSlot(context, *start.read, read, errors);
    // The panel takes a curve's internal samples from the LW words alone: one on the retentive
    // words would stay flat at 0.
    CompiledAddr compiled;
    // Copied out of the byte buffer, which has no alignment fit for the struct's fields.
    std::memcpy(&compiled, read, sizeof compiled);
    if (ok && compiled.linkKind == 0 && compiled.regCode == 'Z') {
        if (errors)
            errors->append(pickText("%1 的读取地址 %2 在掉电保持区 RWI，下位只从 LW 为曲线采样。",
                                    "%1 reads %2 in the retentive area RWI; the panel samples curves from LW words "
                                    "only.")
                               .arg(item.getItemName(), start.read->sText));
        ok = false;
    }
    // Built even when the address failed; the false result keeps compileCurveItem from offering
    // it.
    curveEntry = indexEntry(start.dataType, start.channelCount, sceneIndex, itemIndex, item.getItemKind(),
                            start.period, read);
    ControlParaHead head;
    // buildHead stands left of && so that it runs after a failed address too and can add its own
    // reasons.
    ok = item.buildHead(head, context, itemIndex, errors) && ok;
    std::memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    putPlotArea(b, item.sceneBoundingRect());
    return ok;
}

void compileCurveItem(QVisableItem &item, const QString &kindName, const RecordBuilder &build)
{
    // The lambda holds item, kindName and build by reference, so it must run before this function
    // returns.
    QVisableItem::appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        QByteArray entry;
        if (!build(record, entry, context, errors))
            return false;
        // A full table does not fail the record: the builder still returns true and the user gets
        // a notice.
        offerIndexEntry(entry, nameForMessages(&item, kindName));
        return true;
    });
}

void writeChannels(QDataStream &out, const QVector<ChannelPara> &channels, int count)
{
    for (int i = 0; i < count; ++i)
        writeChannelPara(out, i < channels.size() ? channels.at(i) : ChannelPara());
}

bool readChannels(QDataStream &in, int count, QVector<ChannelPara> &channels)
{
    if (count < 0 || count > kMaxChannels) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    // Pens gather in a local list, so a stream that breaks off midway leaves the caller's list
    // whole.
    QVector<ChannelPara> read;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ChannelPara c;
        readChannelPara(in, c);
        read.append(c);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    channels = read;
    return true;
}

QVector<AddrUse> addressUses(QVector<AddrUse> uses, PlcAddr &trigger, PlcAddr &read, PlcAddr &clear,
                             const char *englishTriggerLabel)
{
    // Each use points at the caller's own address, so the list must not outlive the item that
    // holds them.
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english, quint8 kind) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = kind;
        uses.append(use);
    };
    add(&trigger, "触发地址", englishTriggerLabel, 0);
    add(&read, "读取地址", "Read addr", 1);
    add(&clear, "清除地址", "Delete addr", 0);
    return uses;
}

bool isPreviewCurve(const QGraphicsItem *child)
{
    // At least one digit is required: "penline12" matches, "PenLine" alone does not.
    static const QRegularExpression re(QStringLiteral("^PenLine([0-9]*[0-9][0-9]*)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return child && re.match(child->data(ItemNameKey).toString()).hasMatch();
}

QString nameForMessages(QGraphicsItem *item, const QString &kindName)
{
    const QString name = item ? item->data(ItemNameKey).toString() : QString();
    return name.isEmpty() ? kindName : name;
}

} // namespace CurveItems
