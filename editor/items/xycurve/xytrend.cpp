// The X-Y curve: its stored form, copies, address list and its compiled record of 640 bytes
// with its entry of the curve table.
#include "itemkindregistry.h"
#include "xytrend.h"

#include <QDataStream>
#include <QtEndian>


#include "chartparastream.h"
#include "curveitemrecord.h"
#include "itemkind.h"
#include "language.h"

namespace {

template <typename T>
void put(QByteArray &b, int at, T v)
{
    // Writes in place, so the record must already have its full size; startRecord sees to that in
    // buildRecord.
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

constexpr int kChannelsAt = 304;
// 304 + 8 * 24 = 496. More channels or a larger entry stop the build here instead of running into
// the bytes behind them.
static_assert(kChannelsAt + CurveItems::kMaxChannels * CurveItems::kChannelEntrySize == 496,
              "the channel entries end where the record's tail begins");

} // namespace

XYtrend::XYtrend(QGraphicsItem *parent) : QVisableItem(parent)
{
    // The read address alone gets true: it is the word address, while trigger and clear are bits.
    m_triggerAddr.setDefault(false);
    m_readAddr.setDefault(true);
    m_clearAddr.setDefault(false);
}

XYtrend::~XYtrend() = default;

int XYtrend::getItemKind()
{
    return KIND_XY_TREND;
}

QString XYtrend::getItemName()
{
    return pickText("X-Y曲线", "X-Y Curve");
}

QGraphicsItem *XYtrend::Clone()
{
    // The shell brings the parts, name, permission record and drawing state; the curve's own
    // settings follow one by one. A new setting needs a line here as well as in save and load, or
    // copies lose it. m_curveAddrRefs is left out because its entries point into the source item;
    // addrList fills it for the copy.
    XYtrend *copy = CurveItems::cloneShell(*this);
    if (!copy)
        return nullptr;
    copy->m_bReserved = m_bReserved;
    copy->m_nChannelNum = m_nChannelNum;
    copy->m_nDataType = m_nDataType;
    copy->m_triggerAddr = m_triggerAddr;
    copy->m_readAddr = m_readAddr;
    copy->m_clearAddr = m_clearAddr;
    copy->m_nPeriod = m_nPeriod;
    copy->m_nPointNum = m_nPointNum;
    copy->m_bDrawPoint = m_bDrawPoint;
    copy->m_bDrawLine = m_bDrawLine;
    copy->m_backColor = m_backColor;
    copy->m_frameColor = m_frameColor;
    copy->m_bottomColor = m_bottomColor;
    copy->m_channels = m_channels;
    copy->m_chartXY = m_chartXY;
    return copy;
}

QVector<AddrUse> XYtrend::addrList()
{
    // The entries point at this item's three address members, so they are good for as long as the
    // item lives.
    m_curveAddrRefs = CurveItems::addressUses(QVisableItem::addrList(), m_triggerAddr, m_readAddr, m_clearAddr,
                                              "Trigger addr");
    m_addrRefs = m_curveAddrRefs;
    return m_curveAddrRefs;
}

void XYtrend::changePicture(int state, int)
{
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (CurveItems::isPreviewCurve(child))
            child->setVisible(state != 0);
}

// --- Stream --------------------------------------------------------------------------------

void XYtrend::save(QDataStream &s)
{
    QVisableItem::save(s);
    // The order and the fixed 32-bit widths are the stored format, and load must read the same
    // sequence.
    s << m_bReserved << qint32(m_nChannelNum) << qint32(m_nDataType) << m_triggerAddr << m_readAddr << m_clearAddr
      << qint32(m_nPeriod) << qint32(m_nPointNum) << m_bDrawPoint << m_bDrawLine << m_backColor << m_frameColor
      << m_bottomColor;
    // The number of pens written follows m_nChannelNum and not the list's size, because load takes
    // the count from the stream. With a count of 3 and one pen, two default pens are added.
    CurveItems::writeChannels(s, m_channels, m_nChannelNum);
    writeCurveAxes(s, m_chartXY);
}

void XYtrend::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    // Everything is read into locals first, so a stream that fails partway changes none of the
    // curve's own settings.
    bool reserved = false, drawPoint = true, drawLine = true;
    qint32 channelNum = 0, dataType = 0, period = 0, pointNum = 0;
    PlcAddr trigger, read, clear;
    QColor back, frame, bottom;
    s >> reserved >> channelNum >> dataType >> trigger >> read >> clear >> period >> pointNum >> drawPoint
        >> drawLine >> back >> frame >> bottom;
    if (s.status() != QDataStream::Ok)
        return;
    // A count of 0 or less has no pens behind it; the count itself is kept as stored.
    QVector<ChannelPara> channels;
    // The count check inside readChannels also fails the stream, so whoever reads on sees the
    // damage.
    if (channelNum > 0 && !CurveItems::readChannels(s, channelNum, channels))
        return;
    // The stream holds only part of the axis record; the rest takes the record's defaults.
    ChartXYPara axes;
    readCurveAxes(s, axes);
    if (s.status() != QDataStream::Ok)
        return;
    // The stream was good to its last field; from here on nothing can fail.
    m_bReserved = reserved;
    m_nChannelNum = channelNum;
    m_nDataType = dataType;
    m_triggerAddr = trigger;
    m_readAddr = read;
    m_clearAddr = clear;
    m_nPeriod = period;
    m_nPointNum = pointNum;
    m_bDrawPoint = drawPoint;
    m_bDrawLine = drawLine;
    m_backColor = back;
    m_frameColor = frame;
    m_bottomColor = bottom;
    m_channels = channels;
    m_chartXY = axes;
}

// --- Record --------------------------------------------------------------------------------

bool XYtrend::buildRecord(QByteArray &b, QByteArray &curveEntry, const ItemCompileContext &context, int sceneIndex,
                          int itemIndex, QStringList *errors)
{
    CurveItems::RecordStart start;
    start.dataType = m_nDataType;
    start.channelCount = m_nChannelNum;
    start.period = m_nPeriod;
    // Passed as a pointer to the member because startRecord sets the word length on the item's own
    // address.
    start.read = &m_readAddr;
    // Must come first: it creates the zeroed 640-byte buffer that all the writes below rely on. A
    // failure does not end the build, so that the errors of the other addresses are collected in
    // the same run.
    bool ok = CurveItems::startRecord(*this, start, b, curveEntry, context, sceneIndex, itemIndex, errors);
    put<quint32>(b, 176, quint32(m_nPeriod));
    put<quint32>(b, 180, quint32(m_nPointNum));
    put<quint32>(b, 184, quint32(m_nChannelNum));
    put<quint16>(b, 188, quint16(m_chartXY.nFractionalX));
    put<quint16>(b, 190, quint16(m_chartXY.nFractionalY));
    // Four doubles of 8 bytes each, from 192 up to 223: X minimum and maximum, then Y minimum and
    // maximum.
    put<double>(b, 192, m_chartXY.dMinX);
    put<double>(b, 200, m_chartXY.dMaxX);
    put<double>(b, 208, m_chartXY.dMinY);
    put<double>(b, 216, m_chartXY.dMaxY);
    auto slot = [&](int at) { return reinterpret_cast<quint8 *>(b.data()) + at; };
    // The compile call stands left of && so that it runs whatever failed before. The two slots lie
    // 36 bytes apart, and the second one ends at 268 + 36 = 304, where the channel entries start.
    ok = compileAddressSlot(context, m_triggerAddr, slot(232), errors) && ok;
    ok = compileAddressSlot(context, m_clearAddr, slot(268), errors) && ok;
    // When there are fewer pens than the count at byte 184 says, the entries without a pen stay
    // zero.
    CurveItems::putChannels(b, kChannelsAt, m_channels, m_nChannelNum);
    return ok;
}

void XYtrend::compile(int sceneIndex, int *, int itemIndex)
{
    // The lambda adds the screen and item index, which the shared builder signature does not
    // carry.
    CurveItems::compileCurveItem(*this, getItemName(),
                                 [&](QByteArray &record, QByteArray &entry, const ItemCompileContext &context,
                                     QStringList *errors) {
                                     return buildRecord(record, entry, context, sceneIndex, itemIndex, errors);
                                 });
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<XYtrend> kXYtrendKind({KIND_XY_TREND});
} // namespace
