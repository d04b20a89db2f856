// The picture display's compiled record: the common head, then how the panel switches the
// pictures and the monitor address, in 640 bytes appended to the compiled item records.
#include "imageitem.h"

#include <QtEndian>

#include <cstring>

#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"

bool ImageItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex, QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    std::array<quint8, kRecordSize> b{};
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    b[0] = quint8(getItemKind());
    b[1] = b[2] = b[3] = 0;
    // The panel takes a state count below 1 as one and would draw a picture the compile never
    // rendered: only a damaged file makes such a display, and it is refused.
    if (m_para.nShowType != 0 && m_para.nStatusCount < 1) {
        ok = false;
        if (errors)
            errors->append(pickText("图片显示器 %1 没有状态，无法编译。", "Picture display %1 has no states and cannot be compiled.")
                               .arg(data(ItemNameKey).toString()));
    }
    // A picture the project does not carry would compile as a stand-in without a word.
    for (const QString &lost : lostPictures()) {
        ok = false;
        if (errors)
            errors->append(pickText("图片显示器 %1 状态 %2 的图片 %3 找不到，无法编译。",
                                    "Picture display %1: the picture %3 of state %2 cannot be found and cannot be compiled.")
                               .arg(data(ItemNameKey).toString(), lost.section(QLatin1Char('\t'), 0, 0),
                                    lost.section(QLatin1Char('\t'), 1)));
    }
    const qint16 states = m_para.nShowType == 0 ? qint16(1) : m_para.nStatusCount;
    qToLittleEndian<qint16>(m_para.nShowType, b.data() + 160);
    qToLittleEndian<qint16>(m_para.nSwitchCond, b.data() + 162);
    qToLittleEndian<qint16>(states, b.data() + 166);
    qToLittleEndian<qint16>(m_para.nTime, b.data() + 170);

    // The same access as the head's permission addresses.
    ok = compileAddressSlot(context, m_para.monitorAddr, b.data() + 172, errors) && ok;
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void ImageItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
