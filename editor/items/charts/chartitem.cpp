// The chart item: its records, copies, address lists and the picture states the compiler
// renders it in.
#include "chartitem.h"

#include <QGraphicsScene>

#include "itemdatakey.h"
#include "itemkind.h"
#include "itemkindregistry.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "language.h"
#include "qrectitem.h"

namespace {

QString partName(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

} // namespace

ChartItem::ChartItem() = default;

ChartItem::~ChartItem() = default;

int ChartItem::getItemKind()
{
    return KIND_CHART;
}

bool ChartItem::keepsRatioOnResize() const
{
    if (m_nChartType == Meter || m_nChartType == Ring)
        return true;
    return m_nChartType == BarGraph && (m_commonPara.nShapeKind == 1 || m_commonPara.nShapeKind == 2);
}

QString ChartItem::getItemName()
{
    return pickText("图表", "Chart");
}

int ChartItem::wordLength(int dataType)
{
    return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6 ? 2 : 1;
}

quint32 ChartItem::packColor(const QColor &color)
{
    if (!color.isValid())
        return 0;
    return (quint32(color.blue()) << 16) | (quint32(color.green()) << 8) | quint32(color.red());
}

// --- Copy ------------------------------------------------------------------------------------

QGraphicsItem *ChartItem::Clone()
{
    auto *copy = new ChartItem();
    cloneChildrenInto(copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setData(ItemNameKey, data(ItemNameKey).toString());
    copy->setData(ItemTagKey, data(ItemTagKey).toInt());
    copy->setMeterPara(m_meterPara);
    copy->setCommonPara(m_commonPara);
    copy->setDonutPara(m_donutPara);
    copy->m_nChartType = m_nChartType;
    copy->setSecurity(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

// --- Addresses -------------------------------------------------------------------------------

PlcAddr *ChartItem::activeMonitor()
{
    switch (m_nChartType) {
    case BarGraph: return &m_commonPara.addrMonitor;
    case Meter: return &m_meterPara.addrMonitor;
    case Ring: return &m_donutPara.addrMonitor;
    default: return nullptr;
    }
}

QList<PlcAddr> ChartItem::getAddrs()
{
    QList<PlcAddr> list;
    if (PlcAddr *monitor = activeMonitor())
        list.append(*monitor);
    return list;
}

void ChartItem::setAddrs(const QList<PlcAddr> &addrs)
{
    PlcAddr *monitor = activeMonitor();
    if (!monitor || addrs.isEmpty())
        return;
    *monitor = addrs.first();
    const QString text = monitor->sText;
    switch (m_nChartType) {
    case BarGraph: m_commonPara.sMonitorAddr = text; break;
    case Meter: m_meterPara.sMonitorAddr = text; break;
    default: m_donutPara.sMonitorAddr = text; break;
    }
}

QVector<AddrUse> ChartItem::addrList()
{
    m_addrUses.clear();
    auto add = [&](PlcAddr *addr, const char *chinese, const char *english) {
        AddrUse use;
        use.addr = addr;
        use.text = pickText(chinese, english);
        use.kind = 1;
        m_addrUses.append(use);
    };
    if (m_nChartType == BarGraph) {
        ChartCommonPara &c = m_commonPara;
        add(&c.addrMonitor, "图表监控字地址", "Chart monitoring word address");
        if (c.nRangeType == 1) {
            add(&c.addrSourceMin, "图表源范围最小值地址", "The chart source range minimum address");
            add(&c.addrSourceMax, "图表源范围最大值地址", "chart source range max address");
        }
        if (c.nAlarmType == 1) {
            add(&c.addrAlarmMin, "图表报警最小值地址", "Chart alarm the minimum address");
            add(&c.addrAlarmMax, "图表报警最大值地址", "Chart alarm the Max address");
        }
    } else if (m_nChartType == Meter) {
        ChartMeterPara &m = m_meterPara;
        add(&m.addrMonitor, "图表监控字地址", "Chart monitoring word address");
        if (m.nRangeType == 1) {
            add(&m.addrSourceMin, "图表源范围最小值地址", "The chart source range minimum address");
            add(&m.addrSourceMax, "图表源范围最大值地址", "The chart source range Max address");
        }
    } else if (m_nChartType == Ring && projectVersion() >= kRingVersion) {
        add(&m_donutPara.addrMonitor, "图表监控字地址", "Chart monitoring word address");
    }
    m_addrUses += QVisableItem::addrList();
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

// --- Picture states --------------------------------------------------------------------------

void ChartItem::changeItem(int state, int language)
{
    switch (m_nChartType) {
    case BarGraph: resetBarShowRect(state, language); break;
    case Meter: showMeterPointers(state, language); break;
    default: break;
    }
}

void ChartItem::changePicture(int state, int language)
{
    switch (m_nChartType) {
    case BarGraph: setBarPicture(state, language); break;
    case Meter:
        m_bJustLoaded = false;
        showMeterPointers(state, language);
        break;
    case Ring: setRingPicture(state, language); break;
    default: break;
    }
}

void ChartItem::showMeterPointers(int state, int)
{
    bool visible = true;
    if (!m_bJustLoaded) {
        if (state == 0)
            visible = false;
        else if (state != 1)
            return;
    }
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (child->type() != ItemGroupType)
            continue;
        const QList<QGraphicsItem *> parts = child->childItems();
        for (QGraphicsItem *part : parts)
            if (partName(part).contains(QLatin1String("Pointer")))
                part->setVisible(visible);
    }
}

void ChartItem::takeOutShowRect()
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (partName(child) != QLatin1String("mShowRect"))
            continue;
        if (QGraphicsItemGroup *group = child->group())
            group->removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
        return;
    }
}

void ChartItem::addShowRect(const QRectF &r)
{
    auto *bar = new QRectItem(QRectF(0, 0, r.width(), r.height()), nullptr);
    bar->setPos(r.topLeft());
    bar->setBackColor(ItemModifier::stringToColor(m_commonPara.sShowColor));
    bar->setLineType(0);
    bar->setZValue(2);
    bar->setName(QStringLiteral("mShowRect"));
    bar->setPattern(m_commonPara.nPattern);
    bar->setFrontColor(ItemModifier::stringToColor(m_commonPara.sShapeColor));
    bar->setFlag(QGraphicsItem::ItemIsSelectable, false);
    bar->setFlag(QGraphicsItem::ItemIsMovable, false);
    // A part of no parent and no scene stands at its position in scene coordinates, which
    // addToGroup keeps.
    addToGroup(bar);
}

void ChartItem::resetBarShowRect(int, int)
{
    takeOutShowRect();
    const QRectF r = sceneBoundingRect();
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QRectF bar;
    switch (m_commonPara.nDirection) {
    case 6: bar = QRectF(x, y, w, h * 0.5); break;
    case 3: bar = QRectF(x + w * 0.5, y, w * 0.5, h); break;
    case 4: bar = QRectF(x, y, w * 0.5, h); break;
    default: bar = QRectF(x, y + h * 0.5, w, h * 0.5); break;
    }
    addShowRect(bar);
}

void ChartItem::setBarPicture(int state, int)
{
    if (state == 0)
        takeOutShowRect();
    else if (state == 1)
        addShowRect(sceneBoundingRect());
}

void ChartItem::setRingPicture(int state, int)
{
    // The panel draws an arc over a picture without it; a full ring is part of its picture.
    if (m_donutPara.bFullRing)
        return;
    setVisible(state != 0);
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<ChartItem> kChartItemKind({KIND_CHART});
} // namespace
