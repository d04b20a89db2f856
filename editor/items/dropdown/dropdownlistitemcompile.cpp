// The drop-down list's compiled record: the common head with the list's macro bytes, then the
// list's address, look and rows, in 640 bytes appended to the compiled item records. The rows
// are written in the layout the panel reads on every model: a 32-bit float value per row and
// a 16-byte text slot per row, the text colour before the background colour.
#include "dropdownlistitem.h"

#include <QtEndian>

#include <array>
#include <cstring>

#include "gb2312codec.h"
#include "itemdatakey.h"
#include "language.h"
#include "mainwindowservices.h"
#include "projectrecords.h"

#include <QDebug>
#include <QTextCodec>

namespace {

using Record = std::array<quint8, DropDownListItem::kRecordSize>;

constexpr int kDataTypeAt = 160;
constexpr int kMonitorAt = 164;
constexpr int kCountAt = 200;
constexpr int kTextColorAt = 204;
constexpr int kBackColorAt = 208;
constexpr int kFontSizeAt = 212;
constexpr int kAlignAt = 216;
constexpr int kValuesAt = 220;
constexpr int kTextsAt = 284;
constexpr int kDirectionAt = 540;
constexpr int kReservedAt = 544;

template <typename T>
void put(Record &b, int at, T v)
{
    qToLittleEndian(v, b.data() + at);
}

// A colour as the panel packs it: red in the low byte, then green and blue.
quint32 packColor(const QColor &c)
{
    return (quint32(c.blue()) << 16) | (quint32(c.green()) << 8) | quint32(c.red());
}

float rowValue(const QString &text)
{
    bool ok = false;
    const float v = text.trimmed().toFloat(&ok);
    return ok ? v : 0.0f;
}

// The row value as a 16-bit word, which the diagnostic output shows beside the float.
qint16 rowShort(const QString &text)
{
    bool ok = false;
    const qint16 v = text.trimmed().toShort(&ok, 10);
    return ok ? v : qint16(0);
}

// The lengths of the two row layouts: values as floats, or as 16-bit words with more text slots.
constexpr int kFloatLayoutBytes = 548;
constexpr int kWordLayoutBytes = 576;

} // namespace

QByteArray DropDownListItem::panelText(const QString &text)
{
    return Gb2312Codec::fromUnicodeBounded(text, kShownTextBytes);
}

bool DropDownListItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex,
                                   QStringList *errors)
{
    bool ok = true;
    DropDownListPara &p = m_para;
    p.monitorAddr.nLength = DropDownListPara::is32Bit(p.nDataType) ? 2 : 1;

    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    Record b{};
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);
    b[1] = 0;
    b[2] = 0;
    if (p.bUseMacro) {
        const int index = macroListIndex(p.sMacroName);
        // The panel finds the macro by this byte alone: an index past the table or past what
        // the byte holds would run another macro or none.
        if (index < 0 || index > 255) {
            ok = false;
            if (errors)
                errors->append(index < 0
                                   ? pickText("下拉框 %1 的宏 %2 不存在", "Drop-down list %1 runs the macro %2, which does not exist")
                                         .arg(data(ItemNameKey).toString(), p.sMacroName)
                                   : pickText("下拉框 %1 的宏 %2 在宏列表中的位置超过 255",
                                              "Drop-down list %1 runs the macro %2, which lies beyond place 255 of the macro list")
                                         .arg(data(ItemNameKey).toString(), p.sMacroName));
        } else {
            b[1] = 1;
            b[2] = quint8(index);
        }
    }

    b[kDataTypeAt] = quint8(p.nDataType);
    AddrUseArgs use;
    use.accessKind = 1;
    use.use3 = -1;
    use.dataType = 8;
    CompiledAddr compiled{};
    QString error;
    if (!compileAddress(context.links, context.usedAddrs, p.monitorAddr, &compiled, use, &error)) {
        ok = false;
        if (errors)
            errors->append(error);
        compiled = CompiledAddr{};
    }
    memcpy(b.data() + kMonitorAt, &compiled, sizeof(compiled));

    const DropDownListStyle style = p.styles.isEmpty() ? DropDownListStyle() : p.styles.first();
    put<qint32>(b, kCountAt, qint32(qBound(0, p.nItemCount, int(DropDownListPara::kMaxEntries))));
    put<quint32>(b, kTextColorAt, packColor(p.textColor));
    put<quint32>(b, kBackColorAt, packColor(p.backColor));
    put<qint32>(b, kFontSizeAt, qint32(style.nFontSize));
    put<qint16>(b, kAlignAt, style.nAlign);
    // The record has sixteen row slots; rows past them have no place on the panel.
    const int rows = qMin(int(p.entries.size()), int(DropDownListPara::kMaxEntries));
    for (int i = 0; i < rows; ++i) {
        const DropDownListEntry &e = p.entries.at(i);
        put<float>(b, kValuesAt + 4 * i, rowValue(e.sValue));
        qDebug() << "str2  str22" << e.sValue << rowValue(e.sValue) << rowShort(e.sValue);
        const QByteArray text = panelText(e.texts.isEmpty() ? QString() : e.texts.first());
        memcpy(b.data() + kTextsAt + kTextSlot * i, text.constData(), size_t(text.size()));
    }
    put<qint16>(b, kDirectionAt, p.nDirection);
    put<qint32>(b, kReservedAt, qint32(p.nReserved));
    qDebug() << "dropdownList compile" << (g_projectRecords ? g_projectRecords->panelUsbKind() : 0) << kFloatLayoutBytes
             << kWordLayoutBytes;
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void DropDownListItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
