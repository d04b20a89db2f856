#include "writequeue.h"

#include "debugprintf.h"
#include "kbdstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"
#include "touchactions.h"
#include "valueconv.h"

#include <cmath>
#include <cstdio>
#include <cstring>

WriteQueue Com1_WriteQueue;
WriteQueue Com2_WriteQueue;
uint8_t Plc_WriteValue[4];
JogResetEntry JogReset_List[JOG_RESET_SIZE];
uint8_t JogReset_Count = 0;
uint8_t JogReset_Pending = 0;
int32_t JogRewrite_Counter = 0;
uint8_t Macro_States[MACRO_MAX];
int Macro_Count = 0;
uint32_t MacrosEnabled = 0;
uint8_t Macro_Pending = 0;

namespace {

constexpr int JOG_REWRITE_AFTER = 100;

bool isItem(int item)
{
    return item >= 0 && item < ITEM_TABLE_MAX;
}

const LinkSettings *linkSettings(int link)
{
    return link == 1 ? &Com1_Settings : (link == 2 ? &Com2_Settings : nullptr);
}

uint32_t floatBits(double v)
{
    const float f = float(v);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// A double cut toward zero into the 32-bit pattern of the integer (negative values wrap).
uint32_t truncatedBits(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 9.2e18 || v <= -9.2e18)
        return 0;
    return uint32_t(int64_t(v));
}

void swapWords(uint8_t *b)
{
    const uint8_t b0 = b[0], b1 = b[1];
    b[0] = b[2];
    b[1] = b[3];
    b[2] = b0;
    b[3] = b1;
}

void swapBytePairs(uint8_t *b, int length)
{
    for (int i = 0; i + 1 < length; i += 2) {
        const uint8_t t = b[i];
        b[i] = b[i + 1];
        b[i + 1] = t;
    }
}

void queueBitReset(const JogResetEntry &e)
{
    WriteQueue *q = WriteQueue_ForLink(e.link);
    if (!q)
        return;
    WriteQueueEntry w{};
    w.area = e.area;
    w.station = e.station;
    w.address = e.address;
    w.count = 1;
    w.bitValue = 0.0;
    WriteQueue_Append(*q, w);
}

// The word switch's common write path; `value` is the new value in the switch's own units.
void wordSwitchWrite(int item, double value)
{
    ItemAttr &it = Item_Attr[item];
    ItemAddr *a = it.addr(212);
    const uint32_t type = it.u32(184);
    if (type == VALUE_BCD16 || type == VALUE_BCD32)
        value = Value_ToBcd(value);
    const uint32_t bits = type == VALUE_FLOAT ? floatBits(value) : truncatedBits(value);
    WriteValue_SetU32(bits);
    Value_SwapWordsForLink(a, item);
    a->count = (type == VALUE_U16 || type == VALUE_S16 || type == VALUE_BCD16) ? 1 : 2;
    a->writeLow = uint8_t(truncatedBits(value));
    Plc_QueueWrite(a, item, 0);
    Switch_WriteNotify(item);
    Item_TriggerMacro(item);
}

void wordStep(int item, bool up, bool wrap)
{
    ItemAttr &it = Item_Attr[item];
    ItemAddr *a = it.addr(212);
    const double step = it.f64(188), upper = it.f64(196), lower = it.f64(204);
    double v = up ? a->value + step : a->value - step;
    if (up && v > upper)
        v = wrap ? lower : upper;
    if (!up && v < lower)
        v = wrap ? upper : lower;
    a->value = v;
    wordSwitchWrite(item, v);
}

double awayFromZero(double v, double by)
{
    return v > 0.0 ? v + by : (v < 0.0 ? v - by : v);
}

double hold(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

WriteQueue *WriteQueue_ForLink(int link)
{
    return link == 1 ? &Com1_WriteQueue : (link == 2 ? &Com2_WriteQueue : nullptr);
}

bool WriteQueue_Append(WriteQueue &queue, const WriteQueueEntry &entry)
{
    if (queue.count < 0 || queue.count >= WRITE_QUEUE_SIZE)
        return false;
    queue.entries[queue.count] = entry;
    ++queue.count;
    return true;
}

void WriteValue_SetU32(uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        Plc_WriteValue[i] = uint8_t(v >> (8 * i));
}

uint32_t WriteValue_U32()
{
    return uint32_t(Plc_WriteValue[0]) | uint32_t(Plc_WriteValue[1]) << 8 |
           uint32_t(Plc_WriteValue[2]) << 16 | uint32_t(Plc_WriteValue[3]) << 24;
}

double Value_ToBcd(double v)
{
    if (!(v > -1e15 && v < 1e15))
        return 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(int64_t(v)));
    return double(Text_ParseHex(text));
}

void Plc_QueueWrite(ItemAddr *a, int item, int record)
{
    if (!a)
        return;
    if (WriteQueue *q = WriteQueue_ForLink(a->link)) {
        WriteQueueEntry e{};
        e.area = a->area;
        e.station = a->station;
        e.address = a->address;
        e.count = a->count;
        e.bitValue = double(int8_t(a->writeLow));
        std::memcpy(e.data, Plc_WriteValue, sizeof Plc_WriteValue);
        WriteQueue_Append(*q, e);
    } else if (a->link == 0) {
        Memory_WriteInternal(a->area, Plc_WriteValue, item, a->address, a->count);
    }
    if (record == 1 && JogReset_Count < JOG_RESET_SIZE) {
        JogReset_List[JogReset_Count] =
            JogResetEntry{a->area, a->station, a->address, uint8_t(item), a->link};
        ++JogReset_Count;
        JogReset_Pending = 1;
    }
}

void Memory_WriteInternal(uint8_t area, const uint8_t *v, int item, uint32_t n, int count)
{
    if (area == 'B') {
        Memory_WriteBit(n, v[0] & 1);
        return;
    }
    if (area != 'W' && area != 'Z')
        return;
    const char letter = char(area);
    if (item < PANEL_WRITE_ITEM && isItem(item) && Item_Attr[item].konglx() == KIND_ASCII) {
        const ItemAttr &it = Item_Attr[item];
        if (it.u8(165) == 0)
            return;
        if (count > ITEM_TEXT_BYTES)
            count = ITEM_TEXT_BYTES;
        const uint8_t *text = it.data + ITEM_KBD_TEXT;
        for (int k = 0; 2 * k < count; ++k) {
            const uint16_t old = Memory_ReadWord(letter, n + uint32_t(k));
            const uint8_t low = text[2 * k];
            const uint8_t high = 2 * k + 1 < count ? text[2 * k + 1] : uint8_t(old >> 8);
            Memory_WriteWord(letter, n + uint32_t(k), uint16_t(low | high << 8));
        }
        return;
    }
    if (count == 1 || count == 2)
        Memory_WriteWord(letter, n, uint16_t(v[0] | v[1] << 8));
    if (count == 2)
        Memory_WriteWord(letter, n + 1, uint16_t(v[2] | v[3] << 8));
}

void ReWrite_diandong()
{
    if (JogReset_Pending) {
        JogRewrite_Counter = 1;
        const uint8_t zero[4] = {0, 0, 0, 0};
        for (int i = 0; i < JogReset_Count; ++i) {
            const JogResetEntry &e = JogReset_List[i];
            if (e.link == 1 || e.link == 2)
                queueBitReset(e);
            else if (e.link == 0)
                Memory_WriteInternal(e.area, zero, e.item, e.address, 1);
            // Only a bit switch has the lamp that follows its own write; other items that list a
            // momentary bit (multi-function buttons) keep their own fields at these offsets.
            if (!isItem(e.item))
                continue;
            ItemAttr &it = Item_Attr[e.item];
            if (it.konglx() == KIND_SWITCH && it.u16(162) == 0 && it.u8(285) == 1 &&
                it.u32(288) != 0) {
                it.addr(180)->value = 0.0;
                it.addr(180)->previous = 1.0;
                it.addr(308)->value = 0.0;
                it.addr(308)->previous = 1.0;
                Switch_SyncWatchers(e.item);
            }
        }
        JogReset_Count = 0;
        JogReset_Pending = 0;
    }
    if (JogRewrite_Counter >= 1) {
        ++JogRewrite_Counter;
        if (JogRewrite_Counter > JOG_REWRITE_AFTER) {
            Debug_Printf("ReWrite_diandong %d\n", Com1_WriteQueue.count);
            Jog_RewriteFirst();
            JogRewrite_Counter = 0;
        }
    }
}

void Jog_RewriteFirst()
{
    JogReset_Count = 1;
    const JogResetEntry &e = JogReset_List[0];
    if (e.link == 1 || e.link == 2)
        queueBitReset(e);
}

void Value_SwapWordsForLink(const ItemAddr *a, int item)
{
    const LinkSettings *s = a ? linkSettings(a->link) : nullptr;
    if (!s || !isItem(item))
        return;
    const bool wordsSwapped = s->plcType == 2 || (s->plcType == 1 && s->plcSubtype == 4);
    const uint32_t type = Item_Attr[item].u32(184);
    if (wordsSwapped && (type == 1 || type == 3 || type == 5 || type == 6))
        swapWords(Plc_WriteValue);
}

void Write_Bits(ItemAddr *a, int item, uint32_t bits, int words, int record)
{
    WriteValue_SetU32(bits);
    a->count = uint8_t(words);
    a->writeLow = uint8_t(bits);
    Plc_QueueWrite(a, item, record);
}

void Word_WriteConstant(int item)
{
    if (isItem(item))
        wordSwitchWrite(item, Item_Attr[item].f64(188));
}

void Word_WriteInput(int item)
{
    if (!isItem(item))
        return;
    const ItemAttr &it = Item_Attr[item];
    double v = awayFromZero(KbdValue, 0.000001);
    if (it.u32(180) != 2 && it.u32(184) != VALUE_FLOAT) {
        const uint32_t d = it.u32(176);
        if (d >= 1 && d <= 10)
            v *= std::pow(10.0, double(d));
    }
    wordSwitchWrite(item, v);
}

void Word_IncrementClamp(int item)
{
    if (isItem(item))
        wordStep(item, true, false);
}

void Word_DecrementClamp(int item)
{
    if (isItem(item))
        wordStep(item, false, false);
}

void Word_IncrementWrap(int item)
{
    if (isItem(item))
        wordStep(item, true, true);
}

void Word_DecrementWrap(int item)
{
    if (isItem(item))
        wordStep(item, false, true);
}

void NumEntry_Write(int item)
{
    if (!isItem(item))
        return;
    ItemAttr &it = Item_Attr[item];
    const int type = it.u16(188);
    const int16_t decimals = int16_t(it.u16(186));
    const double scale = decimals >= 1 && decimals <= 10 ? std::pow(10.0, decimals) : 1.0;
    const bool scaling = it.u8(166) != 0;
    const double gain = scaling ? it.f64(212) : 1.0;
    const double offset = scaling ? it.f64(220) : 0.0;

    double v = awayFromZero(KbdValue, 0.000000001);
    if (type != 8)
        v *= scale;
    if (type == 2 || type == 7)
        v = Value_ToBcd(v);
    const double raw = gain != 0.0 ? (v - offset) / gain : 0.0;
    double whole = std::trunc(raw);
    if (v < 0.0 && scaling && v - offset >= 0.0)
        whole = std::trunc(raw + 1.0);
    int words = 1;
    switch (type) {
    case 0: whole = hold(whole, -32768.0, 32767.0); break;
    case 1: case 3: case 4: case 11: whole = hold(whole, 0.0, 65535.0); break;
    case 2: whole = whole > 39321.0 ? 39321.0 : (whole < 0.0 ? 0.0 : whole); break;
    case 5: case 7: case 8: words = 2; break;
    case 6: case 9: case 10: whole = hold(whole, 0.0, 4294967295.0); words = 2; break;
    default: break;
    }
    if (it.u8(168) == 1) {
        it.setF64(272, (type == 2 || type == 7) ? KbdValue * scale : raw);
        it.u8(ITEM_REDRAW) = 1;
    }
    const uint32_t integer = truncatedBits(whole);
    // A password-masked entry never reaches the debug output.
    if (it.u8(169) == 0)
        Debug_Printf("value_int %d\r\n", int32_t(integer));
    WriteValue_SetU32(type == 8 ? floatBits(raw) : integer);
    // The words go to the link low byte first, low word first; the link hands them to its
    // driver in the order the driver takes them.
    if (const LinkSettings *s = linkSettings(it.u8(260))) {
        const bool wide = type >= 5 && type <= 10;
        if (wide && s->plcType == 1 && s->plcSubtype == 4)
            swapWords(Plc_WriteValue);
    }
    ItemAddr *a = it.addr(440);
    a->count = uint8_t(words);
    a->writeLow = uint8_t(integer);
    Plc_QueueWrite(a, item, 0);
    Switch_WriteNotify(item);
    Item_TriggerMacro(item);
}

void AsciiEntry_Write(int item)
{
    if (!isItem(item))
        return;
    ItemAttr &it = Item_Attr[item];
    int length = KbdMax > 0.0 ? int(KbdMax) : 0;
    if (length % 2)
        ++length;
    if (length > WRITE_DATA_BYTES)
        length = WRITE_DATA_BYTES;
    uint8_t *text = it.data + ITEM_KBD_TEXT;
    if (it.u8(166) == 1) {
        std::memcpy(it.data + ITEM_CHAR_READ_VALUE, text, size_t(length));
        it.u8(ITEM_REDRAW) = 1;
    }
    ItemAddr *a = it.addr(268);
    const int link = a->link;
    const int t = link == 1 ? Com1_Settings.plcType : Com2_Settings.plcType;
    const bool swapByte = it.u8(167) == 1;
    const bool onPlc = link == 1 || link == 2;
    bool swap;
    switch (t) {
    case 1: case 2: case 27: case 28: swap = onPlc && !swapByte; break;
    case 3: case 4: case 14: case 18: case 20: case 24: case 25: swap = onPlc && swapByte; break;
    case 29: swap = Com1_Settings.plcSubtype != 2 ? onPlc && swapByte : link == 0 && swapByte;
        break;
    default: swap = link == 0 && swapByte; break;
    }
    if (swap)
        swapBytePairs(text, length);
    if (WriteQueue *q = WriteQueue_ForLink(link)) {
        WriteQueueEntry e{};
        e.area = a->area;
        e.station = a->station;
        e.address = a->address;
        e.count = int16_t(length / 2);
        e.bitValue = 0.0;
        std::memcpy(e.data, text, size_t(length));
        WriteQueue_Append(*q, e);
    } else if (link == 0) {
        Memory_WriteInternal(a->area, Plc_WriteValue, item, a->address, length);
    }
    Switch_WriteNotify(item);
    Item_TriggerMacro(item);
}

uint32_t DropDown_ValueBits(double v, int dataType, int *words)
{
    int n = 1;
    uint32_t bits = 0;
    switch (dataType) {
    case 0: bits = truncatedBits(hold(v, 0.0, 65535.0)); break;
    case 1: bits = (v > 4294967296.0 || v < 0.0) ? 0 : truncatedBits(v); n = 2; break;
    case 2: bits = truncatedBits(hold(v, -32767.0, 32768.0)); break;
    case 3:
        bits = v > 2147483648.0 ? 0x80000000u
                                : truncatedBits(v < -2147483648.0 ? -2147483647.0 : v);
        n = 2;
        break;
    // A BCD row is written in BCD, as every other writer of a BCD word does: 12 is 0x0012.
    case 4: bits = truncatedBits(Value_ToBcd(v)); break;
    case 5: bits = truncatedBits(Value_ToBcd(v)); n = 2; break;
    case 6: bits = floatBits(v); n = 2; break;
    default: bits = truncatedBits(v); break;
    }
    if (words)
        *words = n;
    return bits;
}

void Item_TriggerMacro(int item)
{
    if (!isItem(item))
        return;
    const ItemAttr &it = Item_Attr[item];
    switch (it.konglx()) {
    case KIND_SWITCH: case KIND_NUMERIC: case KIND_ASCII: case KIND_MULTI_BUTTON:
    case KIND_DROPDOWN: break;
    default: return;
    }
    if (it.u8(1) != 1 || !MacrosEnabled)
        return;
    const int number = it.u8(2);
    if (number >= Macro_Count || number >= MACRO_MAX)
        return;
    Macro_States[number] = 2;
    Macro_Pending = 1;
}

void MacroTimer_Step(int item)
{
    if (!isItem(item))
        return;
    ItemAttr &it = Item_Attr[item];
    const int16_t number = int16_t(it.u16(2));
    if (number < 0 || number >= Macro_Count || number >= MACRO_MAX)
        return;
    auto i32 = [&](int at) { return int32_t(it.u32(at)); };
    if (Macro_States[number] == 5) {
        it.setU32(8, uint32_t(i32(8) + 1));
        Macro_States[number] = 0;
    }
    const int16_t mode = int16_t(it.u16(4));
    const bool holds = mode == 0 || (mode == 1 && it.f64(44) == 1.0);
    if (!holds || !MacrosEnabled)
        return;
    if (i32(24) != 0 && i32(8) >= i32(24)) {
        Macro_States[number] = 0;
        return;
    }
    it.setU32(12, uint32_t(i32(12) + 1));
    if (i32(12) >= i32(20)) {
        Macro_States[number] = 1;
        it.setU32(12, 0);
    }
}

void PanelStatus_Write(int kind)
{
    if (kind < 0 || kind > 2)
        return;
    SysAddrRecord &r = PanelStatus_Records[kind];
    if (!r.enabled)
        return;
    uint32_t v = 0;
    switch (kind) {
    case 0: {
        const int sheet = system_parameter.Window_Flag ? system_parameter.Window_Sheet : Cur_Sheet;
        v = sheet >= 0 && sheet < SHEET_TABLE_SIZE ? sheet_s[sheet].number : 0;
        break;
    }
    case 1: v = RWIWord[RWI_RECIPE_GROUP]; break;
    default: v = system_parameter.userLevel; break;
    }
    Write_Bits(reinterpret_cast<ItemAddr *>(r.addr), PANEL_WRITE_ITEM, v & 0xFFFF, 1);
}

void WriteQueue_Reset()
{
    std::memset(&Com1_WriteQueue, 0, sizeof Com1_WriteQueue);
    std::memset(&Com2_WriteQueue, 0, sizeof Com2_WriteQueue);
    std::memset(Plc_WriteValue, 0, sizeof Plc_WriteValue);
    std::memset(JogReset_List, 0, sizeof JogReset_List);
    JogReset_Count = JogReset_Pending = 0;
    JogRewrite_Counter = 0;
    std::memset(Macro_States, 0, sizeof Macro_States);
    Macro_Pending = 0;
}
