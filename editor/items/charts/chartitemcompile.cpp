// The chart's compiled record: the common head (a ring's grown by its line), the chart type
// and the body of that type, in 640 bytes appended to the compiled item records.
#include "chartitem.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

#include "itemdatakey.h"
#include "itemmodifier.h"
#include "itemtypeid.h"
#include "mainwindowservices.h"
#include "qlineitem.h"

namespace {

template <typename T>
void put(QByteArray &b, int at, T v)
{
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

// Coordinates and sizes as the panel takes them: plus 0.5, cut toward zero.
qint16 rounded(double v)
{
    return qint16(qint32(v + 0.5));
}

QString partName(const QGraphicsItem *item)
{
    return item->data(ItemNameKey).toString();
}

bool isScaleLine(const QGraphicsItem *item)
{
    return item->type() == LineItemType && partName(item).contains(QLatin1String("MainLineScal"));
}

double lineLength(const QGraphicsItem *line)
{
    const QRectF r = line->boundingRect();
    return std::sqrt(r.width() * r.width() + r.height() * r.height());
}

// The first main scale line among a group's own children, or null.
const QGraphicsItem *scaleLineIn(const QGraphicsItem *group)
{
    const QList<QGraphicsItem *> parts = group->childItems();
    for (const QGraphicsItem *part : parts)
        if (isScaleLine(part))
            return part;
    return nullptr;
}

} // namespace

void ChartItem::updateFromChildParts()
{
    const QList<QGraphicsItem *> children = childItems();
    if (m_nChartType == Meter) {
        for (const QGraphicsItem *child : children)
            if (child->type() == ItemGroupType)
                if (const QGraphicsItem *line = scaleLineIn(child))
                    m_meterPara.dMainScaleLength = lineLength(line);
        return;
    }
    if (m_commonPara.nShapeKind == 3 && !children.isEmpty())
        m_commonPara.nBarStyle = 4;
    for (const QGraphicsItem *child : children) {
        if (child->type() == ItemGroupType) {
            if (const QGraphicsItem *line = scaleLineIn(child))
                m_commonPara.dMainScaleLength = lineLength(line);
        } else if (isScaleLine(child)) {
            m_commonPara.dMainScaleLength = lineLength(child);
            return;
        }
    }
}

bool ChartItem::fillRecordHead(QByteArray &out, const ItemCompileContext &context, int itemIndex,
                               QStringList *errors)
{
    ControlParaHead head;
    const bool ok = buildHead(head, context, itemIndex, errors);
    out = QByteArray(reinterpret_cast<const char *>(head.bytes.data()), ControlParaHead::kSize);
    // The geometry again, as the chart takes it: a ring's picture has its line around it
    // where the screen leaves room for that.
    QRectF r = sceneBoundingRect();
    if (r.width() < 1.0)
        r.setWidth(1.0);
    if (r.height() < 1.0)
        r.setHeight(1.0);
    const int n = ringMargin();
    if (n > 0 && r.x() - n >= 0 && r.y() - n >= 0)
        r.adjust(-n, -n, n, n);
    put<qint16>(out, 4, rounded(r.x()));
    put<qint16>(out, 6, rounded(r.y()));
    put<qint16>(out, 8, rounded(r.width()));
    put<qint16>(out, 10, rounded(r.height()));
    return ok;
}

bool ChartItem::fillChartBody(QByteArray &b, const ItemCompileContext &context, QStringList *errors)
{
    bool ok = true;
    auto compileInto = [&](const PlcAddr &addr, int at) {
        ok = compileAddressSlot(context, addr, reinterpret_cast<quint8 *>(b.data()) + at, errors) && ok;
    };
    // Radius and centre of the first child whose name holds `name`, else of the item itself.
    auto circleOf = [&](const char *name, int at) {
        QRectF r = sceneBoundingRect();
        const QList<QGraphicsItem *> children = childItems();
        for (const QGraphicsItem *child : children)
            if (partName(child).contains(QLatin1String(name))) {
                r = child->sceneBoundingRect();
                break;
            }
        put<double>(b, at, r.width() / 2);
        put<double>(b, at + 8, r.x() + r.width() / 2);
        put<double>(b, at + 16, r.y() + r.height() / 2);
    };

    put<qint32>(b, 160, m_nChartType);
    if (m_nChartType == BarGraph) {
        ChartCommonPara &c = m_commonPara;
        const int words = wordLength(c.nDataType);
        c.addrMonitor.nLength = words;
        if (c.nRangeType == 1) {
            c.addrSourceMax.nLength = words;
            c.addrSourceMin.nLength = words;
        }
        compileInto(c.addrMonitor, 196);
        compileInto(c.addrSourceMax, 232);
        compileInto(c.addrSourceMin, 268);
        b[164] = c.bBipolar ? 1 : 0;
        put<quint16>(b, 166, quint16(c.nDataType));
        put<quint16>(b, 168, quint16(c.nRangeType));
        put<qint16>(b, 170, qint16(c.nDirection));
        put<double>(b, 172, c.dMiddleValue);
        put<double>(b, 180, c.dShowMin);
        put<double>(b, 188, c.dShowMax);
    } else if (m_nChartType == Meter) {
        ChartMeterPara &m = m_meterPara;
        m.addrMonitor.nLength = wordLength(m.nDataType);
        compileInto(m.addrMonitor, 232);
        put<quint16>(b, 164, quint16(m.nDataType));
        put<qint32>(b, 168, m.nDirection);
        put<quint32>(b, 172, packColor(ItemModifier::stringToColor(m.sPointerColor)));
        put<quint32>(b, 176, packColor(ItemModifier::stringToColor(m.sBackColor)));
        put<quint32>(b, 180, packColor(ItemModifier::stringToColor(m.sScaleColor)));
        put<qint32>(b, 184, m.nPointerType);
        put<qint32>(b, 188, m.nShape);
        put<double>(b, 192, m.dMin);
        put<double>(b, 200, m.dMax);
        circleOf("mMeterCircle", 208);
    } else if (m_nChartType == Ring && projectVersion() > kRingBodyAbove) {
        ChartDonutPara &d = m_donutPara;
        d.addrMonitor.nLength = wordLength(d.nDataType);
        compileInto(d.addrMonitor, 240);
        put<quint16>(b, 164, quint16(d.nDataType));
        put<quint32>(b, 168, packColor(d.lineColor));
        put<qint32>(b, 176, d.nLineWidth);
        put<qint32>(b, 180, d.nRingWidth);
        put<qint32>(b, 184, d.nSpanAngle);
        put<qint32>(b, 188, d.nAlpha);
        put<qint32>(b, 192, d.nStartAngle);
        put<quint32>(b, 196, d.bFullRing ? 1u : 0u);
        put<double>(b, 200, d.dMin);
        put<double>(b, 208, d.dMax);
        circleOf("mDonut", 216);
    }
    return ok;
}

bool ChartItem::buildRecord(QByteArray &record, const ItemCompileContext &context, int itemIndex,
                            QStringList *errors)
{
    updateFromChildParts();
    record = QByteArray(kRecordSize, '\0');
    QByteArray head;
    bool ok = fillRecordHead(head, context, itemIndex, errors);
    memcpy(record.data(), head.constData(), ControlParaHead::kSize);
    if (!fillChartBody(record, context, errors))
        ok = false;
    return ok;
}

void ChartItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
