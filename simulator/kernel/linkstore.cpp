/*
 * Takes a good reply to a read, held in the link's channel with its request, and copies the values
 * it brought to where the screen and the rest of the runtime read them. Link_StoreReply is the
 * entry: the reply handler calls it for a frame the driver accepted, and it chooses by the link's
 * state flags, then by the request's operation, who receives the data. An ordinary read ends in
 * Link_StoreItems, which matches the reply with the address records of the screen's items. A value
 * the reply does not bring leaves the stored one as it was.
 */
#include "linkstore.h"

#include "clocksync.h"
#include "datagroup.h"
#include "internalvalues.h"
#include "itemrecord.h"
#include "linkelements.h"
#include "linkrequests.h"
#include "macrovars.h"
#include "projectload.h"
#include "startup.h"
#include "valueconv.h"
#include "writequeue.h"

#include <cmath>
#include <cstring>

// Starts with null entries; Link_StoreReply passes over an entry that nobody has filled in.
LinkStoreHooks g_linkStoreHooks{};

namespace {

// These are byte offsets into an item's record, and the width is chosen where each is used: the
// text length at 184 is read as a signed 16-bit number, the one at 456 as 32 bits.
constexpr int SWITCH_KIND = 162;
constexpr int SWITCH_WORD_FLAG = 284;
constexpr int SWITCH_BIT_OF_WORD = 288;
constexpr int SWITCH_BIT_NUMBER = 292;
constexpr int NUMERIC_FORMAT = 188;
constexpr int ASCII_LENGTH = 184;
constexpr int QR_LENGTH = 456;

int itemCount()
{
    return Item_Count < 0 ? 0 : Item_Count > ITEM_TABLE_MAX ? ITEM_TABLE_MAX : Item_Count;
}

void storeSwitchBit(const LinkChannel &link, const ItemAttr &item, ItemAddr &a)
{
    const int64_t s = link.request.address;
    const int64_t n = link.request.count;
    // Checked first because the byte offset below is formed from this difference, which must not
    // be negative.
    if (int64_t(a.address) < s || int64_t(a.address) >= s + n)
        return;
    double word;
    if (item.u8(SWITCH_WORD_FLAG) != 0) {
        uint8_t b[4];
        if (!Link_TakeElementBytes(link, a.address, 1, b) || !Link_ValueOfFormat(link, b, 1, &word))
            return;
    } else {
        const int64_t at = (int64_t(a.address) - s) * 2;
        // The request's count may reach past the reply buffer, so the offset needs its own bound.
        if (at >= int64_t(sizeof link.replyBuffer))
            return;
        word = link.replyBuffer[at] & 1;
    }
    // Picks one bit of the word: with 20 (binary 10100), bit number 2 gives 1 and bit number 3
    // gives 0. A negative value is taken as 0 because converting it to an unsigned integer is
    // undefined, and so is a shift by 64 or more.
    const uint32_t k = item.u32(SWITCH_BIT_NUMBER);
    const uint64_t bits = uint64_t(word < 0 ? 0 : word);
    a.value = k < 64 ? double((bits >> k) & 1) : 0.0;
}

// A text that the reply does not reach keeps what it holds: the item clears its text only for a
// reply that brings it, never for another item's read of the same area.
void storeText(const LinkChannel &link, ItemAttr &item, const ItemAddr &a, int length, bool clear)
{
    uint8_t *text = item.data + ITEM_CHAR_READ_VALUE;
    if (length > ITEM_TEXT_BYTES)
        length = ITEM_TEXT_BYTES;
    if (!clear) {
        Link_TakeText(link, a.address, text, length);
        return;
    }
    // The whole text field is replaced from a zeroed buffer, so a new text shorter than the old
    // one leaves no tail of it behind.
    uint8_t fresh[ITEM_TEXT_BYTES] = {};
    if (Link_TakeText(link, a.address, fresh, length))
        std::memcpy(text, fresh, ITEM_TEXT_BYTES);
}

// Stores by the item's kind, since the kind decides how the reply's words are read. The item must
// be an element of Item_Attr itself, not a copy: its index is worked out from its address.
void storeWord(const LinkChannel &link, ItemAttr &item, ItemAddr &a)
{
    double v;
    switch (item.konglx()) {
    case KIND_SWITCH:
        // Only a switch set to show one bit of a word is handled here; other switches go on to be
        // stored as a whole word.
        if (item.u16(SWITCH_KIND) == 4 && item.u32(SWITCH_BIT_OF_WORD) == 1) {
            storeSwitchBit(link, item, a);
            return;
        }
        [[fallthrough]];
    case KIND_CHART:
    case KIND_PICTURE:
    case KIND_MESSAGE:
    case KIND_DROPDOWN:
    case KIND_MOVE_TRACK:
    case KIND_TREND:
        // The item's own word type, as its internal values take it: a 32-bit or signed value
        // read as an unsigned word showed a wrong row, bar or message.
        if (Link_TakeWordValue(link, a.address,
                               Link_FormatOfDataType(Item_WordDataType(int(&item - Item_Attr))), &v))
            a.value = v;
        return;
    case KIND_DATA_GROUP:
        if (Link_TakeWordValue(link, a.address, 1, &v)) {
            a.value = v;
            const bool listBeingRead = DataGroupDisplay.collecting == 1 && DataGroupDisplay.hold == 0;
            DataGroupDisplay_AddressTaken(int(&item - Item_Attr), a.address, v, listBeingRead);
        }
        return;
    case KIND_NUMERIC:
        if (Link_TakeNumericValue(link, a.address, item.u16(NUMERIC_FORMAT), &v))
            a.value = v;
        return;
    case KIND_ASCII: {
        const int16_t n = int16_t(item.u16(ASCII_LENGTH));
        storeText(link, item, a, n, false);
        return;
    }
    case KIND_QR_CODE:
        storeText(link, item, a, int(item.u32(QR_LENGTH)), true);
        return;
    default: return;
    }
}

uint8_t itemStation(const LinkChannel &link, const ItemAddr &a)
{
    // A COM1 request for an entry with its own station carries the mapped number, so the item's
    // station is mapped too before the two are compared.
    return link.number == 1 ? Com1_MapStation(a.station) : a.station;
}

// The format of a trend's data type: 0, 2, 4 the 16-bit kinds, 1, 3, 5, 6 the 32-bit ones.
int trendFormat(uint8_t type)
{
    // The 32-bit formats are 5 and above, which the callers rely on when they test for a wide
    // value. Type 3 gives format 6, for example; type 7 or higher gives -1, and the callers then
    // store nothing.
    static const int kFormats[7] = {0, 5, 1, 6, 2, 7, 8};
    return type < 7 ? kFormats[type] : -1;
}

// The words of a data group display's list read, into its values by the display's data type.
void storeDataGroupValues(const LinkChannel &link)
{
    const int item = DataGroup_FindItem();
    if (item == DATA_GROUP_NONE)
        return;
    ItemAttr &a = Item_Attr[item];
    const PlcRequest &r = link.request;
    const int format = trendFormat(a.u8(176));
    if (format < 0)
        return;
    // A value takes two elements of a word area, one of an area of 32-bit elements (whose count
    // may still be in words: two a counter on the FX programming port).
    const LinkSettings &s = Link_Settings(link);
    const bool wide = Link_ElementsPerValue(s.plcType, s.plcSubtype, r.area, format >= 5) == 2;
    const int64_t first = a.u32(272);
    const int n = a.u16(228) < DATA_GROUP_VALUES ? a.u16(228) : DATA_GROUP_VALUES;
    const int64_t elements = r.count / Link_CountPerElement(s.plcType, s.plcSubtype, r.area);
    // The reply may cover any stretch of the list, so each element finds its own place. With
    // 32-bit values in a word area, a list from 100 and a reply from 104, element 104 gives value
    // 2, 105 is the second half and is passed over, and 106 gives value 3.
    for (int64_t w = r.address; w < int64_t(r.address) + elements; ++w) {
        const int64_t k = w - first;
        if (k < 0 || (wide && k % 2 != 0))
            continue;
        const int64_t i = wide ? k / 2 : k;
        if (i >= n)
            break;
        double v;
        if (!Link_TakeWordValue(link, uint32_t(w), format, &v))
            continue;
        // A float can be NaN or too large, and converting that to an integer is undefined. NaN
        // fails both comparisons and so becomes 0 as well.
        if (format == 8) {
            v = std::trunc(v);
            if (!(v > -2147483648.0 && v < 2147483648.0))
                v = 0.0;
        }
        // Only the low 16 bits are kept: 70000 is stored as 4464, and -1 stays -1.
        DataGroupDisplay.values[i] = int16_t(uint16_t(uint32_t(int64_t(v))));
    }
    // The redraw waits until the position has reached the end of this link's read list, so a list
    // read in parts is not redrawn after each part.
    if (DataGroupDisplay.listPosition >= DataGroup_ReadLists[link.number - 1].count)
        a.u8(ITEM_REDRAW) = 1;
}

// The data group display's trigger bit on this link's bit area.
void storeDataGroupTrigger(const LinkChannel &link)
{
    const int item = DataGroup_FindItem();
    if (item == DATA_GROUP_NONE)
        return;
    const ItemAddr *trigger = Item_Attr[item].addr(300);
    if (trigger->link != link.number || trigger->area != link.request.area ||
        Link_AreaKind(trigger->area) != AREA_KIND_BIT)
        return;
    double v;
    if (Link_TakeTriggerBit(link, trigger->address, &v))
        DataGroupDisplay_TakeTrigger(item, v >= 0.5 ? 1.0 : 0.0);
}

// Value i of a curve's read. A Siemens programming-port reply carries the 32-bit values four
// bytes apart from its start; its D bytes hold no 32-bit value, and R holds its words swapped
// except for a float. Every other reply is taken by element, as the screen's words are.
bool curveValue(const LinkChannel &link, const ItemAddr &a, uint32_t step, int i, int format,
                double *v)
{
    const LinkSettings &s = Link_Settings(link);
    if (format >= 5 && s.plcType == 2 && s.plcSubtype == 0) {
        const size_t at = 4 * size_t(i);
        if (a.area == 'D' || at + 4 > sizeof link.replyBuffer)
            return false;
        // Value 1 lies in bytes 4 to 7; with its words swapped, the bytes are taken in the order
        // 6, 7, 4, 5.
        const bool turned = a.area == 'R' && format != 8;
        uint8_t b[4];
        for (int k = 0; k < 4; ++k)
            b[k] = link.replyBuffer[at + size_t(turned ? (k + 2) % 4 : k)];
        return Link_ValueOfFormat(link, b, format, v);
    }
    return Link_TakeWordValue(link, a.address + step * uint32_t(i), format, v);
}

}  // namespace

void Link_StoreTrendValues(const LinkChannel &link)
{
    const PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    // The search goes on after a match, so one reply serves each curve that reads the same start.
    for (int c = 0; c < curves; ++c) {
        const uint8_t *e = Curve_Index[c];
        ItemAddr a;
        std::memcpy(&a, e + 16, sizeof a);
        if ((e[6] != KIND_TREND && e[6] != KIND_XY_TREND) || a.link != link.number ||
            a.area != r.area || int64_t(a.address) != r.address)
            continue;
        const int channels = e[2] < CURVE_CHANNELS ? e[2] : CURVE_CHANNELS;
        const int format = trendFormat(e[1]);
        const bool wide = format >= 5;
        if (e[6] == KIND_XY_TREND) {
            // The count must fit exactly, which tells apart curves that share a start address:
            // three channels of 32-bit pairs need 12 words.
            if (format < 0 || r.count != (wide ? 4 : 2) * channels)
                continue;
            // Each channel holds two consecutive values, X and Y.
            const uint32_t step = uint32_t(Link_ElementsPerValue(s.plcType, s.plcSubtype, r.area, wide));
            for (int j = 0; j < channels; ++j) {
                for (int k = 0; k < 2; ++k) {
                    double v;
                    // Values run X, Y, X, Y, so the Y of channel 1 is value 3; at two elements a
                    // value it lies 6 elements after the start.
                    if (curveValue(link, a, step, 2 * j + k, format, &v))
                        Curve_XYCurrent[c][j][k] = float(v);
                }
            }
            continue;
        }
        if (format < 0 || r.count != (wide ? 2 : 1) * channels)
            continue;
        // A channel's value takes two elements of a word area, one of an area of 32-bit elements.
        const uint32_t step = uint32_t(Link_ElementsPerValue(s.plcType, s.plcSubtype, r.area, wide));
        for (int j = 0; j < channels; ++j) {
            double v;
            if (!curveValue(link, a, step, j, format, &v))
                continue;
            const float f = float(v);
            std::memcpy(Curve_Samples[c][j], &f, sizeof f);
        }
    }
}

void Link_StoreItems(LinkChannel &link)
{
    const PlcRequest &r = link.request;
    const bool bits = Link_AreaKind(r.area) == AREA_KIND_BIT;
    const bool words = Link_AreaKind(r.area) == AREA_KIND_WORD;
    if (!bits && !words)
        return;
    for (int i = 0; i < itemCount(); ++i) {
        ItemAttr &item = Item_Attr[i];
        const int slots = item.u8(ITEM_SLOT_COUNT) < ITEM_ADDR_SLOTS ? item.u8(ITEM_SLOT_COUNT)
                                                                     : ITEM_ADDR_SLOTS;
        for (int s = 0; s < slots; ++s) {
            ItemAddr *a = item.slots[s];
            // The address itself is not compared here: the calls that take the value report
            // whether the reply reaches it.
            if (!a || a->link != link.number || a->special != 0 || a->area != r.area ||
                itemStation(link, *a) != r.station)
                continue;
            if (bits) {
                double v;
                if (Link_TakeBit(link, a->address, &v))
                    a->value = v;
            } else {
                storeWord(link, item, *a);
            }
        }
    }
}

void Link_StorePlcControl(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const PlcRequest &r = link.request;
    for (SysAddrRecord &rec : PlcControl_Records) {
        ItemAddr a;
        std::memcpy(&a, rec.addr, sizeof a);
        if (rec.enabled != 1 || a.link != link.number || a.area != r.area)
            continue;
        const bool dword = s.plcType == 1 && (r.area == 'c' || r.area == 't');
        double v;
        // A 32-bit read starts at an even address, so entries at 200 and 201 both take the value
        // of a request at 200.
        if (dword && int64_t(a.address & ~1u) == r.address)
            v = link.number == 1 ? Com1_DecodeU32(link.replyBuffer) : Com2_DecodeU32(link.replyBuffer);
        else if (!dword && int64_t(a.address) == r.address)
            v = link.number == 1 ? Com1_DecodeU16(link.replyBuffer) : Com2_DecodeU16(link.replyBuffer);
        else
            continue;
        // Only the value field is written back; the rest of the record stays untouched.
        std::memcpy(rec.addr + offsetof(ItemAddr, value), &v, sizeof v);
    }
}

void Link_StoreReply(LinkChannel &link)
{
    const PlcRequest &r = link.request;
    // While the macro list has entries, its store sees each reply, whoever asked for it; blockRead
    // then ends the work for this one.
    if (Link_MacroReadList(link).count > 0) {
        if (link.number == 1)
            Com1_StoreMacroVarReply();
        else
            Com2_StoreMacroVarReply();
        if (link.state.blockRead)
            return;
    }
    if (link.state.itemRead) {
        if (g_linkStoreHooks.dataTransRead)
            g_linkStoreHooks.dataTransRead(link);
        return;
    }
    if (g_linkStoreHooks.historySample && g_linkStoreHooks.historySample(link))
        return;
    // A COM1 reply can come in several frames, each passing through here, so the list is stored
    // once the last is in. The reply then goes on to the steps below.
    if (link.state.groupRead && (link.number == 2 || r.frameIndex == r.replyLength[0])) {
        link.state.groupRead = 0;
        storeDataGroupValues(link);
    }
    auto run = [&](void (*hook)(LinkChannel &)) {
        if (hook)
            hook(link);
    };
    switch (r.operation) {
    case REQ_BATCH_READ: run(g_linkStoreHooks.recipeRead); return;
    case REQ_READ_WORDS: Link_StoreClockReply(link); return;
    case REQ_READ_PLC_CONTROL: Link_StorePlcControl(link); return;
    case REQ_READ_ALARM_BITS: run(g_linkStoreHooks.alarmBits); return;
    case REQ_READ_ALARM_WORDS: run(g_linkStoreHooks.alarmWords); return;
    case REQ_READ_TREND:
        Link_StoreTrendValues(link);
        run(g_linkStoreHooks.trendValues);
        return;
    default: break;
    }
    run(g_linkStoreHooks.bitTriggers);
    storeDataGroupTrigger(link);
    Link_StoreClockTriggers(link);
    // Triggers above are looked at on each COM1 frame, the screen's items only after the last one.
    if (link.number == 1 && r.frameIndex != r.replyLength[0])
        return;
    const WriteQueue *q = WriteQueue_ForLink(link.number);
    // With writes still queued, the reply may hold values older than those about to be written, so
    // the items are left alone. COM1 makes one exception, the read that Link_Selection slips in
    // after a run of up to five queued writes, so that a long queue does not freeze the screen.
    // The flag is cleared because it counts for one reply.
    if (q && q->count > 0) {
        if (link.number != 1 || !link.state.burstRead)
            return;
        link.state.burstRead = 0;
    }
    Link_StoreItems(link);
}

void Com1_StoreReply()
{
    Link_StoreReply(Com1_Link);
}

void Com2_StoreReply()
{
    Link_StoreReply(Com2_Link);
}
