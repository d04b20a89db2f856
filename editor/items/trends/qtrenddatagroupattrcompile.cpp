// The data group's compiled record: the common head, the plot area, the acquisition settings,
// four compiled addresses and up to eight channel entries, in 640 bytes.
#include "qtrenddatagroupattr.h"

#include <QtEndian>

#include <cstring>

#include "chartitem.h"
#include "language.h"
#include "mainwindowservices.h"

namespace {

// Writes little-endian whatever the host's byte order, and needs no alignment: the double at 204
// is not on a multiple of 8. Nothing checks the bounds, so at plus the value's size must stay
// within the record.
template <typename T>
void put(QByteArray &b, int at, T v)
{
    qToLittleEndian(v, reinterpret_cast<uchar *>(b.data()) + at);
}

// A plot edge as the record keeps it: plus 0.5, cut toward zero, its low 16 bits.
quint32 plotField(double v)
{
    // 60.7 gives 61. An edge at -3 becomes -2.5, is cut to -2 and is kept as 65534, with the
    // field's upper two bytes zero.
    return quint32(quint16(qint32(v + 0.5)));
}

constexpr int kChannelsAt = 412;
constexpr int kChannelEntry = 24;
// 412 + 8 * 24 = 604; raising the channel limit or the entry size without moving the layout stops
// the build here.
static_assert(kChannelsAt + QTrendDataGroupAttr::kRecordChannels * kChannelEntry == 604,
              "the channel entries end where the record's tail begins");

} // namespace

bool QTrendDataGroupAttr::buildRecord(QByteArray &b, const ItemCompileContext &context, int itemIndex,
                                      QStringList *errors)
{
    // Bytes that no line below writes stay zero, among them the 36 after the channel entries.
    b = QByteArray(kRecordSize, '\0');
    if (m_nChannelCount > kRecordChannels || m_nChannelCount < 0) {
        if (errors)
            errors->append(pickText("数据群组 %1 有 %2 个通道，最多 %3 个。",
                                    "Data group %1 has %2 channels, at most %3 fit.")
                               .arg(compileName())
                               .arg(m_nChannelCount)
                               .arg(kRecordChannels));
        return false;
    }
    const QRectF r = sceneBoundingRect();
    const int words = ChartItem::wordLength(m_nDataType);
    // Both lengths follow the data type and are set on the item's own members before their slots
    // are compiled.
    m_SampleAddr.nLength = words;
    m_chartXY.MaxLimitAddress.nLength = words;

    auto slot = [&](int at) { return reinterpret_cast<quint8 *>(b.data()) + at; };
    // The four address slots are 36 bytes apart, from 264 up to 408. The call stands left of && so
    // that it runs even after a failure and one compile can report all bad addresses.
    bool ok = compileAddressSlot(context, m_ReadAddr, slot(264), errors);
    ok = compileAddressSlot(context, m_SampleAddr, slot(336), errors) && ok;
    ok = compileAddressSlot(context, m_chartXY.MaxLimitAddress, slot(372), errors) && ok;

    ControlParaHead head;
    ok = buildHead(head, context, itemIndex, errors) && ok;
    // Three slots are already filled, so a head longer than 264 bytes would overwrite them.
    std::memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);

    // Left, top, width and height of the plot, in the fractions the preview uses: a 400 by 200
    // item at 0,0 gives 60, 16, 310 and 152.
    put<quint32>(b, 160, plotField(r.x() + 0.15 * r.width()));
    put<quint32>(b, 164, plotField(r.y() + 0.08 * r.height()));
    put<quint32>(b, 168, plotField(0.775 * r.width()));
    put<quint32>(b, 172, plotField(0.76 * r.height()));

    b[176] = char(quint8(m_nDataType));
    put<quint32>(b, 184, quint32(m_nSampleCount));
    put<quint32>(b, 188, quint32(m_nChannelCount));
    put<quint32>(b, 192, m_bLeftToRight ? 1u : 0u);
    put<quint32>(b, 196, quint32(m_nSampleMode));
    put<quint16>(b, 200, quint16(m_chartXY.nFractionalY));
    put<double>(b, 204, m_chartXY.dMinY);
    put<double>(b, 212, m_chartXY.dMaxY);
    put<quint16>(b, 230, quint16(m_chartXY.nFontSizeY));
    put<quint16>(b, 232, m_chartXY.bShowTicksY ? 1 : 0);
    put<quint16>(b, 234, quint16(m_chartXY.nMajorY));
    ok = compileAddressSlot(context, m_TriggerAddr, slot(300), errors) && ok;
    put<quint16>(b, 408, quint16(m_chartXY.nLimitSource));

    // The count at 188 is the item's setting, while entries come from the stored list: with a
    // count of 3 and 2 records, the entry at 460 stays zero.
    const int channels = qMin(m_nChannelCount, int(m_vecChannels.size()));
    for (int i = 0; i < channels; ++i) {
        const ChannelPara &c = m_vecChannels.at(i);
        // Entry 1 starts at 436, with its style at 440, maximum at 444 and minimum at 452.
        const int at = kChannelsAt + i * kChannelEntry;
        put<quint32>(b, at, ChartItem::packColor(c.color));
        b[at + 4] = char(quint8(c.nLineStyle));
        put<double>(b, at + 8, c.dMax);
        put<double>(b, at + 16, c.dMin);
    }
    return ok;
}

void QTrendDataGroupAttr::compile(int, int *, int itemIndex)
{
    MainWindowServices *mw = g_mainServices;
    if (!mw)
        return;
    // The panel keeps a fixed number of values; a longer constant group draws only those.
    if (m_nSampleMode == 0 && m_nSampleCount > kPanelValues)
        mw->emitInformation(pickText("数据群组 %1 的采样点数 %2 超过面板保存的 %3 个值，只显示前 %3 个。",
                                     "Data group %1 samples %2 points; the panel keeps %3 values and shows the first %3.")
                                .arg(compileName())
                                .arg(m_nSampleCount)
                                .arg(kPanelValues),
                            MSG_INFO);
    // The lambda captures by reference, so appendRecord must call it before compile returns.
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
