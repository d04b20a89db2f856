// The flow block item: its segments per phase, its copy, its stream, its addresses and its
// compiled record.
#include "flowblockitem.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemmodifier.h"
#include "language.h"
#include "mainwindowservices.h"
#include "qrectitem.h"

// Draws a band of coloured segments whose colour pattern shifts with a phase, and stores, copies
// and compiles the settings behind it. The settings live in m_para, which the redraw, the stream,
// the address list and the record all read. Replacing them does not redraw by itself:
// changePicture swaps the old segments for new ones made from the current settings. Segments are
// recognised among the children by name alone.
FlowBlockItem::FlowBlockItem() = default;

FlowBlockItem::~FlowBlockItem() = default;

int FlowBlockItem::getItemKind()
{
    return KIND_FLOW_BLOCK;
}

QString FlowBlockItem::getItemName()
{
    return pickText("流动块", "Flow-block");
}

void FlowBlockItem::setFlowData(const FlowBlockPara &para)
{
    m_para = para;
}

void FlowBlockItem::setFlowSecurity(const ItemSecurity &security)
{
    m_flowSecurity = security;
}

QList<PlcAddr> FlowBlockItem::getAddrs()
{
    return {m_para.triggerAddr};
}

// Counterpart of getAddrs: only the first entry is used, and an empty list leaves the trigger
// address as it was.
void FlowBlockItem::setAddrs(const QList<PlcAddr> &addrs)
{
    if (!addrs.isEmpty())
        m_para.triggerAddr = addrs.first();
}

// Rebuilds the list on each call so that entries do not pile up. The trigger entry points into
// m_para, so it is valid only while this item lives. The entries from the base class keep their
// addresses but get flow block wording.
QVector<AddrUse> FlowBlockItem::addrList()
{
    m_addrUses.clear();
    AddrUse trigger;
    trigger.addr = &m_para.triggerAddr;
    trigger.text = pickText("流动块--触发地址", "Flow-block--trigger addr");
    trigger.kind = 0;
    m_addrUses.append(trigger);
    const QVector<AddrUse> security = QVisableItem::addrList();
    for (AddrUse use : security) {
        use.text = pickText("流动块--权限地址", "Flow-block--permissions addr");
        m_addrUses.append(use);
    }
    return m_addrUses;
}

bool FlowBlockItem::isSegmentName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^Flow([0-9]*[0-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

// Splits area into 3 * nCount equal segments, stacked downwards in display mode 2 and side by side
// otherwise. One in three takes the pipe colours: indexes 2, 5, 8 at phase 0, then 1, 4, 7 at
// phase 1 and 0, 3, 6 at phase 2, so a rising phase moves the pattern towards the start. A count
// of zero adds nothing and never reaches the division.
void FlowBlockItem::addSegments(QItemGroup *group, const QRectF &area, const FlowBlockPara &para, int phase)
{
    const int n = 3 * para.nCount;
    QList<QRectItem *> made;
    for (int i = 0; i < n; ++i) {
        QRectF r;
        if (para.nDisplayMode == 2) {
            const qreal step = area.height() / n;
            r = QRectF(area.x(), area.y() + i * step, area.width(), step);
        } else {
            const qreal step = area.width() / n;
            r = QRectF(area.x() + i * step, area.y(), step, area.height());
        }
        auto *segment = new QRectItem(r, nullptr);
        segment->setZValue(i + 2);
        segment->setFlag(QGraphicsItem::ItemIsSelectable, false);
        segment->setFlag(QGraphicsItem::ItemIsMovable, false);
        const bool pipe = (i + phase) % 3 == 2;
        segment->setBackColor(ItemModifier::stringToColor(pipe ? para.sPipeBackColor : para.sFlowBackColor));
        segment->setFrontColor(ItemModifier::stringToColor(pipe ? para.sPipeFrontColor : para.sFlowFrontColor));
        // Must keep matching isSegmentName, or changePicture would not find the segments to
        // replace.
        segment->setName(QStringLiteral("Flow%1").arg(i));
        segment->setLineColor(ItemModifier::stringToColor(para.sFramColor));
        segment->setPattern(para.nPattern);
        group->addToGroup(segment);
        made << segment;
    }
    for (QRectItem *segment : std::as_const(made))
        segment->setLineType(para.bNoFram ? 0 : 1);
}

void FlowBlockItem::changePicture(int state, int)
{
    // Taken before the old segments are removed, because the new ones must fill the same
    // rectangle.
    const QRectF area = sceneBoundingRect();
    QList<QGraphicsItem *> segments;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (isSegmentName(child->data(ItemNameKey).toString()))
            segments << child;
    if (segments.isEmpty())
        return;
    for (QGraphicsItem *segment : std::as_const(segments)) {
        // Leaving the group does not take the segment out of the scene, so that is done separately
        // before it is deleted.
        removeFromGroup(segment);
        if (segment->scene())
            segment->scene()->removeItem(segment);
        delete segment;
    }
    addSegments(this, area, m_para, state);
}

// Returns null when no child could be copied, so callers must check. The copy also carries the
// same m_itemId.
QGraphicsItem *FlowBlockItem::Clone()
{
    auto *copy = new FlowBlockItem();
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->m_para = m_para;
    copy->m_flowSecurity = m_flowSecurity;
    copy->setSecurity(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

// The fields are written without names or markers, so load must read them in exactly this order
// and with the same types.
void FlowBlockItem::save(QDataStream &s)
{
    QVisableItem::save(s);
    const FlowBlockPara &p = m_para;
    s << p.bReserved << p.nSpeed << p.nDirection << p.nReserved5 << p.nDisplayMode << p.nPattern;
    s << p.sReserved2 << p.sReserved1 << p.sPipeBackColor << p.sPipeFrontColor << p.sFlowBackColor
      << p.sFlowFrontColor;
    s << p.nCount << p.sFramColor << p.nReserved4 << p.nReserved3 << p.nReserved1 << p.nReserved2;
    s << p.sReserved3 << p.sTriggerAddr << p.sDirection << p.triggerAddr << p.bNoFram << p.nReserved6
      << p.nReserved7;
}

void FlowBlockItem::load(QDataStream &s)
{
    QVisableItem::load(s);
    // If the base part failed to load, m_para keeps its previous values.
    if (s.status() != QDataStream::Ok)
        return;
    FlowBlockPara &p = m_para;
    s >> p.bReserved >> p.nSpeed >> p.nDirection >> p.nReserved5 >> p.nDisplayMode >> p.nPattern;
    s >> p.sReserved2 >> p.sReserved1 >> p.sPipeBackColor >> p.sPipeFrontColor >> p.sFlowBackColor
        >> p.sFlowFrontColor;
    s >> p.nCount >> p.sFramColor >> p.nReserved4 >> p.nReserved3 >> p.nReserved1 >> p.nReserved2;
    s >> p.sReserved3 >> p.sTriggerAddr >> p.sDirection >> p.triggerAddr >> p.bNoFram >> p.nReserved6
        >> p.nReserved7;
}

bool FlowBlockItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex,
                                QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    // A failed head does not stop the work: the rest of the record is still filled, and the
    // trigger address is compiled whatever ok holds, so its errors are reported too.
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    std::array<quint8, kRecordSize> b{};
    // The head goes in first because the kind and the three zero bytes then overwrite its first
    // four.
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    b[0] = quint8(getItemKind());
    b[1] = b[2] = b[3] = 0;
    // Settings are stored as 16-bit values with the low byte first: a speed of 300 puts 0x2C at
    // 164 and 0x01 at 165.
    qToLittleEndian<quint16>(quint16(m_para.nDisplayMode), b.data() + 160);
    qToLittleEndian<quint16>(quint16(m_para.nDirection), b.data() + 162);
    qToLittleEndian<quint16>(quint16(m_para.nSpeed), b.data() + 164);

    // The same access as the head's permission addresses.
    ok = compileAddressSlot(context, m_para.triggerAddr, b.data() + 172, errors) && ok;
    // out is filled even when the result is false, so callers must go by the return value.
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void FlowBlockItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<FlowBlockItem> kFlowBlockItemKind({KIND_FLOW_BLOCK});
} // namespace
