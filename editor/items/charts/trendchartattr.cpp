// The trend graph: its stored form, copies, address list, preview curves and its compiled
// record of 640 bytes with its entry of the curve table.
#include "itemkindregistry.h"
#include "trendchartattr.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QtEndian>

#include <cstdlib>
#include <ctime>

#include "chartparastream.h"
#include "curveitemrecord.h"
#include "itemkind.h"
#include "language.h"
#include "qfoldlineitem.h"

namespace {

// Writes `v` in little-endian order at byte `at`; the offset need not be aligned, as with the
// double at 196. T sets the width of the field, so callers name it explicitly. The array is not
// grown and the offset not checked: b must already reach past at + sizeof(T).
template <typename T>
void put(QByteArray &b, int at, T v)
{
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

// The channel entries fill bytes 292 to 483, 192 bytes in all. The assertion stops the build if a
// changed channel limit or entry size would move that end.
constexpr int kChannelsAt = 292;
static_assert(kChannelsAt + CurveItems::kMaxChannels * CurveItems::kChannelEntrySize == 484,
              "the channel entries end where the record's tail begins");

// A random offset below `range`; an empty range gives none.
int offsetBelow(int range)
{
    // The number is drawn before the range is tested, so an empty range uses up one too and a seed
    // gives the same sequence at any item height.
    const int r = std::rand();
    return range > 0 ? r % range : 0;
}

} // namespace

QTrendAttr::QTrendAttr(QGraphicsItem *parent) : QVisableItem(parent)
{
    // The flag is false for the two bit addresses, trigger and clear, and true for the word
    // address that is read.
    addrTrigger.setDefault(false);
    addrRead.setDefault(true);
    addrClear.setDefault(false);
}

QTrendAttr::~QTrendAttr() = default;

int QTrendAttr::getItemKind()
{
    // The registration at the end uses the same constant, which is how a stored kind leads back to
    // this class.
    return KIND_TREND;
}

QString QTrendAttr::getItemName()
{
    return pickText("趋势图", "Trend chart");
}

QGraphicsItem *QTrendAttr::Clone()
{
    // cloneShell supplies the new item and the fields of this class follow one by one, so a new
    // field must be added here as well as in save and load. The address lists are left out because
    // addrList rebuilds them.
    QTrendAttr *copy = CurveItems::cloneShell(*this);
    if (!copy)
        return nullptr;
    copy->nChannelCount = nChannelCount;
    copy->nDataType = nDataType;
    copy->addrTrigger = addrTrigger;
    copy->addrRead = addrRead;
    copy->addrClear = addrClear;
    copy->nTime = nTime;
    copy->nLength = nLength;
    copy->bIfPoint = bIfPoint;
    copy->bIfLine = bIfLine;
    copy->backGroundColor = backGroundColor;
    copy->frameColor = frameColor;
    copy->bottomColor = bottomColor;
    copy->bLeftToRight = bLeftToRight;
    copy->m_channels = m_channels;
    copy->m_xyPara = m_xyPara;
    return copy;
}

QVector<AddrUse> QTrendAttr::addrList()
{
    // The list is built anew from the inherited uses on each call, so repeated calls do not pile
    // up entries.
    m_addrUses = CurveItems::addressUses(QVisableItem::addrList(), addrTrigger, addrRead, addrClear, "trigger addr");
    m_addrRefs = m_addrUses;
    return m_addrUses;
}

// --- Preview curves --------------------------------------------------------------------------

void QTrendAttr::addPreviewCurves(unsigned seed)
{
    // The curves are laid out in scene coordinates. For an item of 400 by 200 at 0,0 with nMajorX
    // 5, left is 60, top is 16 and step is 62, so a curve runs from x 60 to 370; its heights start
    // at 16 and stay below 168.
    const QRectF r = sceneBoundingRect();
    // At least four segments are drawn, which also keeps the division below away from zero.
    const int segments = m_xyPara.nMajorX < 4 ? 4 : m_xyPara.nMajorX;
    const double step = 0.775 * r.width() / segments;
    const int left = int(r.x() + 0.15 * r.width() + 0.5);
    const int top = int(r.y() + 0.08 * r.height() + 0.5);
    // On an item too low for them the random heights are empty ranges: the curve runs flat.
    const int startRange = int(0.76 * r.height());
    const int pointRange = int(r.height());
    // This reseeds the C library's shared generator: the same seed, size and channels give the
    // same curves again, and other users of rand are affected too.
    std::srand(seed);
    for (int i = 0; i < m_channels.size(); ++i) {
        QPainterPath path;
        path.moveTo(left, top + offsetBelow(startRange));
        for (int k = 1; k <= segments; ++k)
            path.lineTo(left + k * step, top + 0.76 * offsetBelow(pointRange));
        // The curve is made without a parent, so its path counts in scene coordinates; addToGroup
        // then keeps its place and makes this item its owner.
        auto *curve = new QFoldLineItem(path, nullptr);
        curve->setLineType(m_channels.at(i).nLineStyle);
        curve->setLineColor(m_channels.at(i).color);
        curve->setName(QStringLiteral("PenLine%1").arg(i));
        curve->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(curve);
    }
}

void QTrendAttr::changePicture(int state, int)
{
    if (state != 0) {
        // Nothing is taken out first, so replacing a set needs a call with state 0 before this
        // one.
        addPreviewCurves(unsigned(std::time(nullptr)));
        return;
    }
    // The curves leave the group and the scene and are freed: nothing else holds them.
    const QList<QGraphicsItem *> children = childItems();
    // The loop runs over a copy of the child list, because removeFromGroup changes the group's own
    // list.
    for (QGraphicsItem *child : children) {
        if (!CurveItems::isPreviewCurve(child))
            continue;
        // Leaving the group does not take the curve out of the scene, hence the separate
        // removeItem before the delete.
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
}

// --- Stream --------------------------------------------------------------------------------

void QTrendAttr::save(QDataStream &s)
{
    QVisableItem::save(s);
    // Order and widths must match load exactly; the casts to qint32 fix the width of the int
    // fields. The channel count comes before the channels because load needs it to read them.
    s << bLeftToRight << qint32(nChannelCount) << qint32(nDataType) << addrTrigger << addrRead << addrClear
      << qint32(nTime) << qint32(nLength) << bIfPoint << bIfLine << backGroundColor << frameColor << bottomColor;
    CurveItems::writeChannels(s, m_channels, nChannelCount);
    writeCurveAxes(s, m_xyPara);
}

void QTrendAttr::load(QDataStream &s)
{
    QVisableItem::load(s);
    if (s.status() != QDataStream::Ok)
        return;
    // Everything is read into locals and the status is tested after each stage. A short or damaged
    // stream therefore returns with the fields of this class unchanged instead of half replaced.
    bool leftToRight = true, point = true, line = true;
    qint32 channelCount = 0, dataType = 0, time = 0, length = 0;
    PlcAddr trigger, read, clear;
    QColor back, frame, bottom;
    s >> leftToRight >> channelCount >> dataType >> trigger >> read >> clear >> time >> length >> point >> line
        >> back >> frame >> bottom;
    if (s.status() != QDataStream::Ok)
        return;
    QVector<ChannelPara> channels;
    if (!CurveItems::readChannels(s, channelCount, channels))
        return;
    // The stream holds only part of the axis record; the rest takes the record's defaults.
    ChartXYPara axes;
    readCurveAxes(s, axes);
    if (s.status() != QDataStream::Ok)
        return;
    bLeftToRight = leftToRight;
    nChannelCount = channelCount;
    nDataType = dataType;
    addrTrigger = trigger;
    addrRead = read;
    addrClear = clear;
    nTime = time;
    nLength = length;
    bIfPoint = point;
    bIfLine = line;
    backGroundColor = back;
    frameColor = frame;
    bottomColor = bottom;
    m_channels = channels;
    m_xyPara = axes;
    // The preview curves belong to the dialog's OK; a trend read back shows none.
    changePicture(0, 0);
}

// --- Record --------------------------------------------------------------------------------

bool QTrendAttr::buildRecord(QByteArray &b, QByteArray &curveEntry, const ItemCompileContext &context,
                             int sceneIndex, int itemIndex, QStringList *errors)
{
    // The values shared with other curve items go through RecordStart; the read address is
    // compiled by way of it, which is why only trigger and clear follow below.
    CurveItems::RecordStart start;
    start.dataType = nDataType;
    start.channelCount = nChannelCount;
    start.period = nTime;
    start.read = &addrRead;
    // This has to come before the puts, which write into an array that must already have its size.
    // A failure does not end the method: the rest is still filled in and ok carries the false to
    // the caller.
    bool ok = CurveItems::startRecord(*this, start, b, curveEntry, context, sceneIndex, itemIndex, errors);
    put<quint32>(b, 176, quint32(nTime));
    put<quint32>(b, 180, quint32(nLength));
    put<quint32>(b, 184, quint32(nChannelCount));
    put<quint32>(b, 188, bLeftToRight ? 1u : 0u);
    // A 16-bit field: it covers bytes 192 and 193, and this method leaves 194 and 195 as they are
    // before the double at 196.
    put<quint16>(b, 192, quint16(m_xyPara.nFractionalX));
    put<double>(b, 196, m_xyPara.dMinY);
    put<double>(b, 204, m_xyPara.dMaxY);
    auto slot = [&](int at) { return reinterpret_cast<quint8 *>(b.data()) + at; };
    // The call stands left of && so that it runs even when ok is already false; that way the
    // errors of every address are collected in one pass.
    ok = compileAddressSlot(context, addrTrigger, slot(220), errors) && ok;
    // The two slots start 36 bytes apart, and 256 + 36 is 292, where the channels begin; a slot
    // longer than that would run into them.
    ok = compileAddressSlot(context, addrClear, slot(256), errors) && ok;
    CurveItems::putChannels(b, kChannelsAt, m_channels, nChannelCount);
    return ok;
}

void QTrendAttr::compile(int sceneIndex, int *, int itemIndex)
{
    // compileCurveItem gets the record through this callback. It captures the arguments by
    // reference, so it must not be kept beyond this call.
    CurveItems::compileCurveItem(*this, getItemName(),
                                 [&](QByteArray &record, QByteArray &entry, const ItemCompileContext &context,
                                     QStringList *errors) {
                                     return buildRecord(record, entry, context, sceneIndex, itemIndex, errors);
                                 });
}

namespace {
// Screens, groups and the clipboard make the item from the kind it is stored under.
const CompositeKindRegistration<QTrendAttr> kQTrendAttrKind({KIND_TREND});
} // namespace
