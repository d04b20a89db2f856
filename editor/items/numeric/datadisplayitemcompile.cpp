// The display's compiled record: the common head with the display's macro bytes, then the
// fields of its display type, in 640 bytes appended to the compiled item records.
#include "datadisplayitem.h"

#include <QtEndian>

#include <cstring>

#include "itemdatakey.h"
#include "itemmodifier.h"
#include "language.h"
#include "macrolib.h"
#include "mainwindowservices.h"

namespace {

using Record = std::array<quint8, DataDisplayItem::kRecordSize>;

// T decides how many bytes are written, so callers name it: put<qint16> at 180 fills bytes 180 and
// 181. qToLittleEndian copies bytes, so an offset need not be aligned, as with the double at 212.
// The caller keeps the offset plus the width inside the record.
template <typename T>
void put(Record &b, int at, T v)
{
    qToLittleEndian(v, b.data() + at);
}

// Takes eight bytes, so a rectangle at 172 ends at 179 and the next field can start at 180.
void putRect(Record &b, int at, const ShortRect &r)
{
    put<qint16>(b, at, r.x);
    put<qint16>(b, at + 2, r.y);
    put<qint16>(b, at + 4, r.width);
    put<qint16>(b, at + 6, r.height);
}

// A colour as the panel packs it: red in the low byte, then green and blue.
quint32 packColor(const QString &text)
{
    const QColor c = ItemModifier::stringToColor(text);
    // Red 255, green 128 and blue 0 give 0x000080FF, which put stores as the bytes FF 80 00 00.
    return (quint32(c.blue()) << 16) | (quint32(c.green()) << 8) | quint32(c.red());
}

// The input range of the octal and hexadecimal types is typed in their own base.
double rangeNumber(const QString &text, int dataType)
{
    // The same text means different numbers by type: "377" is 255 for type 3 but 377 for type 0,
    // and "FF" is 255 for type 4. Text that does not parse in its base, an empty one included,
    // gives 0.
    int base = 10;
    if (dataType == 3 || dataType == 9)
        base = 8;
    else if (dataType == 4 || dataType == 10)
        base = 16;
    bool ok = false;
    if (base == 10) {
        const double v = text.trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    }
    const qulonglong v = text.trimmed().toULongLong(&ok, base);
    return ok ? double(v) : 0.0;
}

double decimalNumber(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

ShortRect shortRect(QRectF r)
{
    if (r.width() < 1.0)
        r.setWidth(1.0);
    if (r.height() < 1.0)
        r.setHeight(1.0);
    return ShortRect{qint16(r.x()), qint16(r.y()), qint16(r.width()), qint16(r.height())};
}

} // namespace

// buildRecord takes the text rectangle from the current record and not from the scene, so this has
// to run first, as compile does. The text child is found by its name, and the first match counts;
// without one the text rectangle is stored as four zeros, not widened to one pixel.
void DataDisplayItem::storeGeometry()
{
    ShortRect item = shortRect(sceneBoundingRect());
    ShortRect text;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children)
        if (child->data(ItemNameKey).toString() == QLatin1String("mText")) {
            text = shortRect(child->sceneBoundingRect());
            break;
        }
    switch (nDisplayType) {
    case Numeric: m_numeric.itemRect = item; m_numeric.textRect = text; break;
    case Ascii: m_ascii.itemRect = item; m_ascii.textRect = text; break;
    case DateTime: m_dateTime.itemRect = item; m_dateTime.textRect = text; break;
    default: break;
    }
}

// A failure does not stop the work: it clears ok, adds its reason and goes on, so one call reports
// the bad macro and the bad addresses together. The output is 640 bytes even when the result is
// false. The call also sets word lengths in the item's own address records.
bool DataDisplayItem::buildRecord(QByteArray &out, const ItemCompileContext &context, int itemIndex,
                                  QStringList *errors)
{
    bool ok = true;
    ControlParaHead head;
    if (!buildHead(head, context, itemIndex, errors))
        ok = false;
    // Starting from zeros gives the gaps between fields a fixed value, such as bytes 162 and 163
    // of a numeric record when the head does not reach them.
    Record b{};
    memcpy(b.data(), head.bytes.data(), ControlParaHead::kSize);

    // The clock has no macro, and a stored macro name that is switched off is not looked up, so it
    // cannot fail the compile.
    const bool useMacro = (nDisplayType == Numeric && m_numeric.bUseMacro) || (nDisplayType == Ascii && m_ascii.bUseMacro);
    if (useMacro) {
        const QString &name = nDisplayType == Numeric ? m_numeric.sMacroName : m_ascii.sMacroName;
        const int index = macroListIndex(name);
        // The panel finds the macro by this byte alone: an index past the table or past what
        // the byte holds would run another macro or none.
        if (index < 0 || index > 255) {
            ok = false;
            if (errors)
                errors->append(index < 0
                                   ? pickText("数值显示器 %1 的宏 %2 不存在", "Data display %1 runs the macro %2, which does not exist")
                                         .arg(data(ItemNameKey).toString(), name)
                                   : pickText("数值显示器 %1 的宏 %2 在宏列表中的位置超过 255",
                                              "Data display %1 runs the macro %2, which lies beyond place 255 of the macro list")
                                         .arg(data(ItemNameKey).toString(), name));
        } else {
            // Set after the head was copied in, as that copy starts at byte 0 and would overwrite
            // both bytes.
            b[1] = 1;
            b[2] = quint8(index);
        }
    }

    // Compiles one address into the slot at the given offset. The slots start 36 bytes apart (260,
    // 296, 332 and so on), so a larger CompiledAddr would run into the next one.
    auto compileInto = [&](const PlcAddr &addr, int at, int access) {
        AddrUseArgs use;
        use.accessKind = 1;
        use.use3 = -1;
        use.dataType = access;
        CompiledAddr compiled{};
        QString error;
        if (!compileAddress(context.links, context.usedAddrs, addr, &compiled, use, &error)) {
            ok = false;
            if (errors)
                errors->append(error);
            // Drops whatever the failed call left behind, so the slot holds a default address.
            compiled = CompiledAddr{};
        }
        memcpy(b.data() + at, &compiled, sizeof(compiled));
    };
    // The slot the panel writes an entered value to: the monitor address itself, the input
    // address, or nothing; always marked as written.
    auto inputSlot = [&](bool allowInput, bool inputIsMonitor, const PlcAddr &input, int monitorAt, int at) {
        // Copies compiled bytes, so the monitor address has to be compiled before this runs. This
        // case comes first and applies even when input is not allowed.
        if (inputIsMonitor)
            memcpy(b.data() + at, b.data() + monitorAt, ControlParaHead::kAddrSlot);
        else if (allowInput)
            compileInto(input, at, 1);
        // Comes after the copy, which would otherwise replace it with the monitor slot's own byte.
        b[at + 5] = 1;
    };
    const int align = getTextAlignment();
    // Left (4) becomes 2 and right (6) becomes 3; centred, and a display without a text child,
    // become 1.
    const quint16 alignment = align == 4 ? 2 : align == 6 ? 3 : 1;

    if (nDisplayType == Numeric) {
        ValueDisplayPara &n = m_numeric;
        const int words = ValueDisplayPara::wordLength(n.nDataType);
        // The length has to be set before compileInto reads the address below. Data type 5, for
        // example, takes two words and type 0 one.
        n.monitorAddr.nLength = words;
        if (n.bAllowInput && n.nLimitSource == 1) {
            n.maxLimitAddr.nLength = words;
            n.minLimitAddr.nLength = words;
        }
        if (n.bAllowInput && !n.bInputIsMonitor)
            n.inputAddr.nLength = 1;
        put<quint16>(b, 160, n.bAutoWrap ? 1 : 0);
        b[164] = n.b3D;
        b[165] = n.bAllowInput;
        b[166] = n.bScale;
        b[167] = n.bRangeShow;
        b[168] = n.bInputIsMonitor;
        b[169] = n.bPassword;
        put<quint16>(b, 170, alignment);
        putRect(b, 172, n.textRect);
        put<qint16>(b, 180, n.nFontIndex);
        put<qint16>(b, 182, n.nFontSizeIndex);
        put<qint16>(b, 184, n.nTotalDigits);
        put<qint16>(b, 186, n.nDecimals);
        put<qint16>(b, 188, n.nDataType);
        put<qint16>(b, 190, n.nLeadingStyle);
        put<qint16>(b, 192, n.nRangeSource);
        put<qint16>(b, 194, n.nLimitSource);
        put<quint32>(b, 196, packColor(n.sValueColor));
        put<quint32>(b, 200, packColor(n.sValueBackColor));
        put<quint32>(b, 204, packColor(n.sHighColor));
        put<quint32>(b, 208, packColor(n.sLowColor));
        put<double>(b, 212, decimalNumber(n.sGain));
        put<double>(b, 220, decimalNumber(n.sOffset));
        put<double>(b, 228, decimalNumber(n.sHighLimit));
        put<double>(b, 236, decimalNumber(n.sLowLimit));
        // With nLimitSource 1 these two texts hold addresses such as LW0, which do not parse as
        // numbers and leave 0 here; the addresses themselves go into the slots at 368 and 404.
        put<double>(b, 244, rangeNumber(n.sMaxLimit, n.nDataType));
        put<double>(b, 252, rangeNumber(n.sMinLimit, n.nDataType));
        compileInto(n.monitorAddr, 260, 8);
        compileInto(n.highLimitAddr, 296, 8);
        compileInto(n.lowLimitAddr, 332, 8);
        compileInto(n.maxLimitAddr, 368, 8);
        compileInto(n.minLimitAddr, 404, 8);
        inputSlot(n.bAllowInput, n.bInputIsMonitor, n.inputAddr, 260, 440);
    } else if (nDisplayType == Ascii) {
        AsciiDisplayPara &a = m_ascii;
        // Two characters share a word and an odd one takes a word of its own: 5 characters need (5
        // + 1) / 2 = 3 words. When nGB2312 is 2, a character takes a whole word, so 5 need 5.
        const int words = a.nGB2312 == 2 ? a.nCharCount : (a.nCharCount + 1) / 2;
        a.monitorAddr.nLength = words;
        if (!a.bInputIsMonitor)
            a.inputAddr.nLength = words;
        // The layouts differ between the display types: bInputIsMonitor is byte 166 here but 168
        // in a numeric record, and the alignment is at 168 instead of 170.
        put<quint16>(b, 160, a.bAutoWrap ? 1 : 0);
        b[164] = a.b3D;
        b[165] = a.bAllowInput;
        b[166] = a.bInputIsMonitor;
        b[167] = a.bSwapBytes;
        put<quint16>(b, 168, alignment);
        putRect(b, 170, a.textRect);
        put<qint16>(b, 178, a.nDataType);
        put<qint16>(b, 180, a.nFontIndex);
        put<qint16>(b, 182, a.nFontSizeIndex);
        put<qint16>(b, 184, a.nCharCount);
        put<qint16>(b, 186, a.nGB2312);
        put<quint32>(b, 188, packColor(a.sTextColor));
        put<quint32>(b, 192, packColor(a.sBackColor));
        compileInto(a.monitorAddr, 196, 8);
        compileInto(a.auxAddr, 232, 8);
        inputSlot(a.bAllowInput, a.bInputIsMonitor, a.inputAddr, 196, 268);
    } else if (nDisplayType == DateTime) {
        const DateTimeDisplayPara &d = m_dateTime;
        b[164] = d.bShowDate;
        b[165] = d.bShowTime;
        b[166] = d.bShowWeek;
        put<quint16>(b, 168, alignment);
        putRect(b, 170, d.textRect);
        put<qint16>(b, 178, d.nFontIndex);
        put<qint16>(b, 180, d.nFontSizeIndex);
        put<qint16>(b, 182, d.nDateFormat);
        put<qint16>(b, 184, d.nTimeFormat);
        put<quint32>(b, 188, packColor(d.sTextColor));
        put<quint32>(b, 192, packColor(d.sBackColor));
    }
    out = QByteArray(reinterpret_cast<const char *>(b.data()), kRecordSize);
    return ok;
}

void DataDisplayItem::compile(int, int *, int itemIndex)
{
    if (!g_mainServices)
        return;
    // Refreshes the rectangles from the scene before buildRecord reads them, since the item may
    // have moved or changed size since they were last stored.
    storeGeometry();
    appendRecord([&](QByteArray &record, const ItemCompileContext &context, QStringList *errors) {
        return buildRecord(record, context, itemIndex, errors);
    });
}
