// The history trend's compiled record: the common head, the time axis, the value axis, the
// plot area and one entry per curve naming the data-log channel it draws, in 640 bytes; and
// its entry of the compile's curve table.
#include "qhistrendattr.h"

#include <QtEndian>

#include <cstring>

#include "chartitem.h"
#include "curveitemrecord.h"
#include "itemkind.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectsysdata.h"

namespace {

// Writes sizeof(T) bytes at the offset, low byte first. Nothing checks the bounds, so the caller
// must keep the field inside the record. Naming T at the call fixes the field width, whatever type
// the value has. Offsets need no alignment: the double at 204 is not on a multiple of 8.
template <typename T>
void put(QByteArray &b, int at, T v)
{
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

// A plot edge as the record keeps it: plus 0.5, cut toward zero, its low 16 bits.
quint32 plotField(double v)
{
    // 12.6 becomes 13.1 and is stored as 13; -3.2 becomes -2.7, is cut to -2 and stored as 65534,
    // the upper 16 bits staying zero.
    return quint32(quint16(qint32(v + 0.5)));
}

// 220 + 8 * 28 = 444, which leaves 196 zero bytes up to the record's 640.
static_assert(QHistrendAttr::kChannelsAt + QHistrendAttr::kMaxCurves * QHistrendAttr::kChannelEntrySize == 444,
              "the channel entries end where the record's zero tail begins");

} // namespace

const DataLogGroup *QHistrendAttr::projectDataLog()
{
    ProjectSysData *data = g_mainServices ? g_mainServices->projectData() : nullptr;
    // The pointer leads into the project's own list: the caller does not own it and must not keep
    // it across a change of that list.
    return data && !data->dataLogs.isEmpty() ? &data->dataLogs.first() : nullptr;
}

int QHistrendAttr::sourceIndex(const DataLogGroup *group, const QString &source)
{
    if (!group)
        return -1;
    // The names must match exactly, case included; when two channels share a name, the first one
    // is found.
    for (int i = 0; i < group->channels.size(); ++i)
        if (group->channels.at(i).sAddrName == source)
            return i;
    return -1;
}

bool QHistrendAttr::buildRecord(QByteArray &b, QByteArray &curveEntry, const ItemCompileContext &context,
                                const DataLogGroup *group, int sceneIndex, int itemIndex, QStringList *errors)
{
    // Filling with zeros first gives the gaps between fields, the unused channel entries and the
    // tail a fixed content.
    b = QByteArray(kRecordSize, '\0');
    const int curves = usableCurves();
    const quint8 noAddress[ControlParaHead::kAddrSlot] = {};
    // The table entry carries the same curve count that goes into the record at 196, so the two
    // agree.
    curveEntry = CurveItems::indexEntry(0, curves, sceneIndex, itemIndex, KIND_HIS_TREND, 0, noAddress);

    ControlParaHead head;
    // A failure here does not stop the build: the rest is still written, so one compile can report
    // the curve errors as well.
    bool ok = buildHead(head, context, itemIndex, errors);
    std::memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);

    const ChartXYPara &a = m_chartXY;
    b[160] = char(a.bDisplayTime ? 1 : 0);
    put<quint16>(b, 162, quint16(a.nHour));
    put<quint16>(b, 164, quint16(a.nMinute));
    put<quint16>(b, 166, quint16(a.nSecond));
    put<quint16>(b, 168, quint16(a.nFontSizeX));
    put<quint16>(b, 170, quint16(a.nTimeFormat));
    put<quint16>(b, 172, quint16(a.nMajorX));
    put<quint32>(b, 176, ChartItem::packColor(a.AxisColorY));
    const QRectF r = sceneBoundingRect();
    // The plot area is a share of the item's scene rectangle: position first, then size. With x =
    // 100 and width 400 the left edge is 100 + 60 = 160 and the width 310.
    put<quint32>(b, 180, plotField(r.x() + 0.15 * r.width()));
    put<quint32>(b, 184, plotField(r.y() + 0.08 * r.height()));
    put<quint32>(b, 188, plotField(0.775 * r.width()));
    put<quint32>(b, 192, plotField(0.76 * r.height()));
    put<qint32>(b, 196, qint32(curves));
    put<quint16>(b, 200, quint16(a.nFractionalY));
    put<double>(b, 204, a.dMinY);
    put<double>(b, 212, a.dMaxY);

    // The panel reads the curve's channel from the group; a source it cannot find there would
    // send it outside the group's record, so the compile stops at it instead.
    const int channelCount = group ? int(group->channels.size()) : 0;
    for (int i = 0; i < curves; ++i) {
        const HisChannelPara &c = m_channels.at(i);
        const int at = kChannelsAt + i * kChannelEntrySize;
        const int source = sourceIndex(group, c.sDataSource);
        put<quint32>(b, at, ChartItem::packColor(c.color));
        put<qint32>(b, at + 4, qint32(c.nLineStyle));
        // A source that is not found gets the channel count, one past the last valid index: 5 for
        // a group of five channels, 0 without a group. The build then returns false.
        put<qint32>(b, at + 8, qint32(source >= 0 ? source : channelCount));
        put<double>(b, at + 12, c.dMax);
        put<double>(b, at + 20, c.dMin);
        if (source >= 0)
            continue;
        ok = false;
        // Without an error list the result is still false; just the texts are left out.
        if (!errors)
            continue;
        if (!group)
            errors->append(pickText("历史趋势图 %1 的曲线 %2 的数据来源“%3”：项目没有数据采集。",
                                    "Historical trend chart %1, curve %2, data source \"%3\": the project has no "
                                    "data collection.")
                               .arg(compileName())
                               .arg(i + 1)
                               .arg(c.sDataSource));
        else
            errors->append(pickText("历史趋势图 %1 的曲线 %2 的数据来源“%3”不是数据采集 %4 的通道。",
                                    "Historical trend chart %1, curve %2: the data source \"%3\" is no channel of the "
                                    "data collection %4.")
                               .arg(compileName())
                               .arg(i + 1)
                               .arg(c.sDataSource, group->sHisdatalogName));
    }
    return ok;
}

void QHistrendAttr::compile(int sceneIndex, int *, int itemIndex)
{
    // Looked up once, so the curves of one compile are all matched against the same group.
    const DataLogGroup *group = projectDataLog();
    CurveItems::compileCurveItem(*this, getItemName(),
                                 [&](QByteArray &record, QByteArray &entry, const ItemCompileContext &context,
                                     QStringList *errors) {
                                     return buildRecord(record, entry, context, group, sceneIndex, itemIndex,
                                                        errors);
                                 });
}
