#include "internalvalues.h"

#include "datagroup.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"
#include "valueconv.h"

#include <cstring>

namespace {

enum Conversion { S16, U16, BCD16, S32, U32, BCD32, FLOAT32 };

constexpr uint32_t LAST_ADDRESS = MEMORY_AREA_SIZE - 1;

uint32_t bcd16(uint16_t w)
{
    return Bcd16_FromBytes(uint8_t(w >> 8), uint8_t(w));
}

// The conversion of a word data type; -1 leaves the value as it is.
int conversionOfWordType(int type)
{
    switch (type) {
    case 0: return U16;
    case 1:
    case 3: return S32;
    case 2: return S16;
    case 4: return BCD16;
    case 5: return BCD32;
    case 6: return FLOAT32;
    default: return -1;
    }
}

int conversionOfNumericType(int type)
{
    switch (type) {
    case 0: return S16;
    case 1:
    case 3:
    case 4:
    case 11: return U16;
    case 2: return BCD16;
    case 5:
    case 6:
    case 9:
    case 10: return S32;
    case 7: return BCD32;
    case 8: return FLOAT32;
    default: return -1;
    }
}

void convertInto(ItemAddr *a, int conversion)
{
    double v;
    if (conversion >= 0 && InternalValue(char(a->area), a->address, conversion, &v))
        a->value = v;
}

bool valueOfWords(uint16_t low, uint16_t high, int conversion, double *value)
{
    const uint32_t both = uint32_t(high) << 16 | low;
    switch (conversion) {
    case S16: *value = int16_t(low); return true;
    case U16: *value = low; return true;
    case BCD16: *value = bcd16(low); return true;
    case S32: *value = int32_t(both); return true;
    case U32: *value = both; return true;
    case BCD32: *value = double(bcd16(high)) * 10000.0 + bcd16(low); return true;
    case FLOAT32: {
        float f;
        std::memcpy(&f, &both, sizeof f);
        *value = f;
        return true;
    }
    default: return false;
    }
}

void storeFloat(uint8_t *at, double v)
{
    const float f = float(v);
    std::memcpy(at, &f, sizeof f);
}

}  // namespace

bool InternalValue(char area, uint32_t n, int conversion, double *value)
{
    const bool wide = conversion >= S32;
    if (n > LAST_ADDRESS || (wide && n + 1 > LAST_ADDRESS))
        return false;
    const uint16_t low = Memory_ReadWord(area, n);
    const uint16_t high = wide ? Memory_ReadWord(area, n + 1) : 0;
    return valueOfWords(low, high, conversion, value);
}

int Item_WordDataType(int item)
{
    const ItemAttr &a = Item_Attr[item];
    switch (a.konglx()) {
    case KIND_SWITCH:
        switch (a.u16(162)) {
        case 5: return int(a.u32(180));
        case 4: return int(a.u32(296));
        case 1: return int(a.u32(184));
        default: return 0;
        }
    case KIND_MULTI_BUTTON: return int8_t(a.u8(587));
    case KIND_MESSAGE: return int8_t(a.u8(160));
    case KIND_CHART: return int16_t(a.u32(160) == 0 ? a.u16(166) : a.u16(164));
    case KIND_DROPDOWN: return a.u8(160);
    default: return 0;
    }
}

void Numeric_FromInternal(int item, ItemAddr *a)
{
    convertInto(a, conversionOfNumericType(Item_Attr[item].u16(188)));
}

void Word_FromInternal(int item, ItemAddr *a)
{
    convertInto(a, conversionOfWordType(Item_WordDataType(item)));
}

void Text_FromInternal(int item, ItemAddr *a)
{
    ItemAttr &it = Item_Attr[item];
    int n = int16_t(it.u16(184));
    if (n > ITEM_TEXT_BYTES)
        n = ITEM_TEXT_BYTES;
    uint8_t *text = it.data + ITEM_CHAR_READ_VALUE;
    for (int k = 0; 2 * k < n; ++k) {
        const uint16_t w = Memory_ReadWord(char(a->area), a->address + uint32_t(k));
        text[2 * k] = uint8_t(w);
        if (2 * k + 1 < ITEM_TEXT_BYTES)
            text[2 * k + 1] = uint8_t(w >> 8);
    }
}

void SwitchBit_FromInternal(int item, ItemAddr *a)
{
    const ItemAttr &it = Item_Attr[item];
    const uint16_t w = Memory_ReadWord(char(a->area), a->address);
    const uint32_t number = it.u8(284) == 1 ? w : (w & 1u);
    const uint32_t bit = it.u32(292);
    a->value = bit < 32 ? double((number >> bit) & 1u) : 0.0;
}

void Items_RefreshInternal()
{
    const int count = Item_Count < ITEM_TABLE_MAX ? Item_Count : ITEM_TABLE_MAX;
    for (int i = 0; i < count; ++i) {
        ItemAttr &it = Item_Attr[i];
        const int slots = it.u8(ITEM_SLOT_COUNT) < ITEM_ADDR_SLOTS ? it.u8(ITEM_SLOT_COUNT)
                                                                   : ITEM_ADDR_SLOTS;
        for (int s = 0; s < slots; ++s) {
            ItemAddr *a = it.slots[s];
            if (!a || a->link != 0 || a->special != 0 || a->address > LAST_ADDRESS)
                continue;
            if (a->area == 'B') {
                a->value = Memory_ReadBit(a->address) ? 1.0 : 0.0;
                continue;
            }
            if (a->area != 'W' && a->area != 'Z')
                continue;
            switch (it.konglx()) {
            case KIND_SWITCH:
                if (it.u16(162) == 4 && it.u32(288) == 1)
                    SwitchBit_FromInternal(i, a);
                else
                    Word_FromInternal(i, a);
                break;
            case KIND_NUMERIC: Numeric_FromInternal(i, a); break;
            case KIND_ASCII: Text_FromInternal(i, a); break;
            case KIND_CHART:
            case KIND_PICTURE:
            case KIND_MESSAGE:
            case KIND_DROPDOWN:
            case KIND_MOVE_TRACK:
            case KIND_ROLLER:
            case KIND_QR_CODE:
            case KIND_TREND:
                Word_FromInternal(i, a);
                break;
            case KIND_DATA_GROUP:
                Word_FromInternal(i, a);
                DataGroupDisplay_AddressTaken(i, a->address, a->value);
                break;
            default: break;
            }
        }
    }
}

void PlcControl_FromInternal()
{
    for (SysAddrRecord &r : PlcControl_Records) {
        if (r.enabled != 1)
            continue;
        ItemAddr *a = reinterpret_cast<ItemAddr *>(r.addr);
        if ((a->area == 'W' || a->area == 'Z') && a->address <= LAST_ADDRESS)
            a->value = Memory_ReadWord(char(a->area), a->address);
    }
}

void Curves_FromInternal()
{
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    for (int c = 0; c < curves; ++c) {
        uint8_t *e = Curve_Index[c];
        if (e[0] != 1)
            continue;
        const ItemAddr *a = reinterpret_cast<const ItemAddr *>(e + 16);
        const uint8_t type = e[1];
        const int channels = e[2] < CURVE_CHANNELS ? e[2] : CURVE_CHANNELS;
        // A trend takes the newest sample of each channel, an X-Y curve each channel's X and
        // Y; other kinds store nothing here.
        const bool wide = !(type == 0 || type == 2 || type == 4);
        static const int conversions[7] = {S16, S32, U16, U32, BCD16, BCD32, FLOAT32};
        if (a->area == 'W' && type <= 6 && e[6] == KIND_TREND) {
            for (int j = 0; j < channels; ++j) {
                double v;
                const uint32_t n = a->address + uint32_t(wide ? 2 * j : j);
                if (InternalValue('W', n, conversions[type], &v))
                    storeFloat(Curve_Samples[c][j], v);
            }
        } else if (a->area == 'W' && type <= 6 && e[6] == KIND_XY_TREND) {
            const uint32_t step = wide ? 2 : 1;
            for (int j = 0; j < channels; ++j) {
                for (int k = 0; k < 2; ++k) {
                    double v;
                    const uint32_t n = a->address + step * uint32_t(2 * j + k);
                    if (InternalValue('W', n, conversions[type], &v))
                        Curve_XYCurrent[c][j][k] = float(v);
                }
            }
        }
        e[0] = 0;
    }
}
