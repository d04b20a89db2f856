/*
 * Copies a sheet's compiled item records into Item_Attr and makes them ready to run: the record is
 * cut to the length its control type needs, its address slots are pointed at the addresses inside
 * it, and its values are cleared. Screen_Load drives this, then creates the window, fills the
 * address table and raises the request flags. A base screen fills the table from index 0 and a
 * pop-up follows behind the base screen's items, so both share one table. The condition functions
 * read the loaded records to decide whether an item is shown or accepts a touch.
 */
#include "itemrecord.h"

#include "addrtable.h"
#include "datagroup.h"

#include "flashblock.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "workertasks.h"

ItemAttr Item_Attr[ITEM_TABLE_MAX];

namespace {

constexpr uint16_t BLOCK_ITEM_SOURCE = 865;

// How a control type is loaded: the bytes of its compiled record copied, and the address slots
// that every control type of it has, in slot order.
struct LoaderEntry {
    uint8_t type;
    uint16_t bytes;
    uint8_t slotCount;
    uint16_t slots[9];
};

// The position in a row becomes the slot index, so a drop-down has offset 164 as slot 0 and 52 as
// slot 1. An offset plus the 36 bytes of an ItemAddr must stay within the bytes copied: the macro
// timer's 32 + 36 is exactly its 68.
constexpr LoaderEntry kLoaderTable[] = {
    {KIND_SWITCH, 348, 4, {52, 88, 124, 308}},
    {KIND_CHART, 304, 3, {52, 88, 124}},
    {KIND_NUMERIC, 480, 9, {52, 88, 124, 260, 296, 332, 368, 404, 440}},
    {KIND_ASCII, 480, 6, {52, 88, 124, 196, 232, 268}},
    {KIND_DATETIME, 480, 3, {52, 88, 124}},
    {KIND_DATA_GROUP, 604, 7, {52, 88, 124, 264, 336, 372, 300}},
    {KIND_PICTURE, 208, 4, {52, 88, 124, 172}},
    {KIND_FLOW_BLOCK, 208, 4, {52, 88, 124, 172}},
    {KIND_GIF, 208, 4, {52, 88, 124, 172}},
    {KIND_ALARM, 428, 3, {52, 88, 124}},
    {KIND_ALARM_BAR, 212, 3, {52, 88, 124}},
    {KIND_HIS_ALARM, 424, 3, {52, 88, 124}},
    {KIND_STATIC_TEXT, 164, 3, {52, 88, 124}},
    {KIND_HIS_DATA, 640, 3, {52, 88, 124}},
    {KIND_MESSAGE, 252, 4, {52, 88, 124, 192}},
    {KIND_MULTI_BUTTON, 632, 2, {52, 124}},
    {KIND_DROPDOWN, 552, 4, {164, 52, 88, 124}},
    {KIND_XY_TREND, 496, 5, {52, 88, 124, 232, 268}},
    {KIND_HIS_TREND, 444, 3, {52, 88, 124}},
    {KIND_MOVE_TRACK, 288, 6, {52, 88, 124, 180, 216, 252}},
    {KIND_ROLLER, 264, 4, {52, 88, 124, 220}},
    {KIND_QR_CODE, 460, 4, {52, 88, 124, 164}},
    {KIND_TREND, 540, 5, {52, 88, 124, 220, 256}},
    {KIND_MACRO_TIMER, 68, 1, {32}},
};

const LoaderEntry *loaderEntry(uint8_t type)
{
    for (const LoaderEntry &e : kLoaderTable)
        if (e.type == type)
            return &e;
    return nullptr;
}

// Slots past the tenth are dropped without raising the count, so the count stored in the record
// never exceeds the array.
void addSlot(ItemAttr &item, int &count, int offset)
{
    if (count < ITEM_ADDR_SLOTS)
        item.slots[count++] = item.addr(offset);
}

// The slots and fix-ups that depend on the item's own settings.
void loadTypeSpecific(ItemAttr &item, int &count)
{
    switch (item.konglx()) {
    // The word at 162 decides which further addresses the switch has; they follow the four of the
    // table, so kind 5 ends with six slots.
    case KIND_SWITCH: {
        const uint16_t kind = item.u16(162);
        if (kind == 0) {
            addSlot(item, count, 180);
            item.u8(185) = 0;  // values read are stored into the bit switch's own address
        } else if (kind == 1) {
            addSlot(item, count, 212);
        } else if (kind == 5) {
            addSlot(item, count, 184);
            addSlot(item, count, 220);
        }
        if (item.u8(160) != 0)
            item.u8(161) = (kind == 0 || kind == 1 || kind == 5) ? 4 : 3;
        break;
    }
    case KIND_CHART:
        switch (item.u32(160)) {
        case 0:
            addSlot(item, count, 196);
            addSlot(item, count, 232);
            addSlot(item, count, 268);
            break;
        case 2: addSlot(item, count, 232); break;
        case 3: addSlot(item, count, 240); break;
        default: break;
        }
        break;
    case KIND_NUMERIC:
    case KIND_ASCII:
    case KIND_DATETIME:
        if (item.u16(160) != 0)
            item.setU16(162, 3);
        break;
    case KIND_DATA_GROUP:
        // A constant group's number of values is the record's own count; only the address
        // mode has a word that brings it later.
        if (item.u32(196) == 0) {
            // The comparison is unsigned and comes before the cut to 16 bits, so a huge count
            // becomes DATA_GROUP_VALUES instead of wrapping. This local hides the slot counter of
            // the same name.
            const uint32_t count = item.u32(184);
            item.setU16(228, uint16_t(count < uint32_t(DATA_GROUP_VALUES) ? count : uint32_t(DATA_GROUP_VALUES)));
        }
        break;
    case KIND_MESSAGE:
        item.setU16(168, 0);
        item.setU16(172, 0);
        break;
    case KIND_MULTI_BUTTON: {
        // The action entries that fit into the copied record.
        constexpr int first = 168, size = 52, fit = (632 - first) / size;
        const int actions = item.u8(161) < fit ? item.u8(161) : fit;
        for (int i = 0; i < actions; ++i) {
            const int entry = first + size * i;
            // Entry byte 13 is the `special` byte of the address at entry + 8; zero makes it a
            // plain address that read values are stored into.
            if (item.u8(entry) == 1) {
                addSlot(item, count, entry + 8);
                item.u8(entry + 13) = 0;
            } else if (item.u8(entry) == 2) {
                addSlot(item, count, entry + 16);
            }
        }
        break;
    }
    default: break;
    }
}

// The comparison is exact: a bit value other than 0 or 1, or a sense other than 0 or 1, hides
// nothing.
bool bitTestHides(uint32_t sense, double bit)
{
    return (sense == 0 && bit == 1.0) || (sense == 1 && bit == 0.0);
}

int userLevel()
{
    return system_parameter.userLevel;
}

// The condition at `modeAt` (mode, sense, level) with the bit value `bit`: the refusal code for
// a failed test, else 1.
int condition(const ItemAttr &item, int modeAt, double bit, int bitCode, int comboCode)
{
    const uint32_t mode = item.u32(modeAt);
    const uint32_t sense = item.u32(modeAt + 4);
    const int64_t level = item.u32(modeAt + 8);
    // The test passes only when the user level is above the item's level: user level 3 passes
    // level 2 and fails level 3. Signed 64-bit arithmetic keeps user level 0 at -1, so that it
    // fails even level 0.
    const bool levelFails = level > int64_t(userLevel()) - 1;
    switch (mode) {
    case 0: return bitTestHides(sense, bit) ? bitCode : 1;
    case 1: return levelFails ? 0 : 1;
    case 3: return (bitTestHides(sense, bit) || levelFails) ? comboCode : 1;
    default: return 1;
    }
}

// A setting outside 1 .. ITEM_TABLE_MAX falls back to the whole table, so a bad configuration
// cannot lead past Item_Attr.
int loadBound()
{
    const int bound = g_simConfig.itemLoadBound;
    return bound > 0 && bound <= ITEM_TABLE_MAX ? bound : ITEM_TABLE_MAX;
}

int tableSize()
{
    const int size = g_simConfig.itemTableSize;
    return size > 0 && size <= ITEM_TABLE_MAX ? size : ITEM_TABLE_MAX;
}

void clearPopupOpen()
{
    system_parameter.Window_Flag = 0;
}

}  // namespace

void Item_LoadRecord(int j, const uint8_t *records, int base)
{
    const uint8_t *src = records + size_t(ITEM_RECORD_SIZE) * size_t(j);
    ItemAttr &item = Item_Attr[base + j];
    item.u8(ITEM_KONGLX) = src[0];
    if (const LoaderEntry *e = loaderEntry(src[0])) {
        // The copy must come first, since loadTypeSpecific reads the settings from it. The runtime
        // fields start at 640, the longest copy length, so the type stored above survives. The
        // slots point into this very record; a copy of the structure would still point at the old
        // one.
        std::memcpy(item.data, src, e->bytes);
        int count = 0;
        for (int s = 0; s < e->slotCount; ++s)
            addSlot(item, count, e->slots[s]);
        loadTypeSpecific(item, count);
        item.u8(ITEM_SLOT_COUNT) = uint8_t(count);
    }
    item.u8(ITEM_TOUCH_PERMISSION) = 0;
    item.u8(ITEM_VISIBLE) = 0;
}

// Clears from `first` to the end of the table, not just the items loaded: a pop-up leaves the base
// screen's values alone, while a base screen also clears what an earlier pop-up left behind it.
void Items_ResetValues(int first)
{
    for (int i = first < 0 ? 0 : first; i < tableSize(); ++i) {
        ItemAttr &item = Item_Attr[i];
        const int slots = item.u8(ITEM_SLOT_COUNT) <= ITEM_ADDR_SLOTS ? item.u8(ITEM_SLOT_COUNT)
                                                                      : ITEM_ADDR_SLOTS;
        for (int s = 0; s < slots; ++s) {
            if (ItemAddr *a = item.slots[s]) {
                a->value = 0.0;
                a->further = 0.0;
                a->previous = 0.0;
            }
        }
        item.u8(ITEM_REDRAW) = 1;
        std::memset(item.data + ITEM_CHAR_READ_VALUE, 0, ITEM_TEXT_BYTES);
        std::memset(item.data + ITEM_KBD_TEXT, 0, ITEM_TEXT_BYTES);
        std::memset(item.data + ITEM_TEXT_DRAWN, 0, ITEM_TEXT_BYTES);
    }
}

void Screen_Load(int sheet, int mode)
{
    if (sheet < 0 || sheet >= SHEET_TABLE_SIZE)
        return;
    Flash_ReadBlock(BLOCK_ITEM_SOURCE, ItemSource, ITEM_SOURCE_SIZE);
    for (int i = 0; i < SHEET_TABLE_SIZE; ++i)
        Sheet_ItemCount[i] = i < Sheet_Count ? sheet_s[i].itemCount : 0;

    // Records lie back to back in sheet order: with 12, 5 and 8 items, sheet 2 starts at record
    // 17.
    uint32_t first = 0;
    for (int i = 0; i < sheet; ++i)
        first += Sheet_ItemCount[i];
    const int count = Sheet_ItemCount[sheet];
    // Cur_Sheet must still name the base screen when a pop-up loads, because its item count is
    // where the pop-up's items begin.
    const int base = mode == 0 ? 0
                               : (Cur_Sheet >= 0 && Cur_Sheet < SHEET_TABLE_SIZE
                                      ? Sheet_ItemCount[Cur_Sheet] : 0);
    const uint8_t *records = ItemSource + size_t(first) * ITEM_RECORD_SIZE;
    // The records must lie inside the item file buffer; the rest of a sheet is not on the panel.
    const int inBuffer = int((ITEM_SOURCE_SIZE / ITEM_RECORD_SIZE) - first);
    for (int j = 0; j < count && base + j < loadBound() && j < inBuffer; ++j)
        Item_LoadRecord(j, records, base);
    Items_ResetValues(base);
    Sheet_CreateWindow(sheet);

    // Only a base screen drops the existing address entries; a pop-up adds its own to those of the
    // screen still on display beneath it.
    if (mode == 0)
        AddrTable_ResetEntries();
    AddrTable_LoadScreen(sheet);
    if (mode == 0) {
        g_baseItemsCreated = 0;
        system_parameter.blinkPhase = 0;
        for (uint8_t &b : system_parameter.screenChange)
            b = 0;
        UiRequestFlags[6] = 1;
        UiRequestFlags[7] = 1;
    } else {
        g_popupItemsCreated = 0;
        UiRequestFlags[7] = 0;
        UiRequestFlags[8] = 1;
        UiRequestFlags[9] = 1;
    }
}

bool Item_IsTouchable(int type)
{
    switch (type) {
    case KIND_SWITCH:
    case KIND_NUMERIC:
    case KIND_ASCII:
    case KIND_MULTI_BUTTON:
    case KIND_DROPDOWN:
    case KIND_MOVE_TRACK:
    case KIND_ROLLER: return true;
    default: return false;
    }
}

// Both failure codes are 0, so the reason for hiding is lost. Offset 136 is the value of the
// address at 124 (124 + 12); the touch condition likewise reads 64, the value of the address at
// 52.
int Item_ShowCondition(int item)
{
    const ItemAttr &a = Item_Attr[item];
    return condition(a, 40, a.f64(136), 0, 0);
}

int Item_TouchCondition(int item)
{
    const ItemAttr &a = Item_Attr[item];
    return condition(a, 24, a.f64(64), 2, 3);
}

// Types that take no touch, and items with the touch condition off, return 1 without any test.
int Item_TouchAllowed(int item)
{
    const ItemAttr &a = Item_Attr[item];
    if (Item_IsTouchable(a.konglx()) && a.u8(ITEM_TOUCH_CONDITION_ON) == 1)
        return Item_TouchCondition(item);
    return 1;
}

void ItemRecord_InstallStartupHooks()
{
    g_startupHooks.loadScreen = Screen_Load;
    g_startupHooks.clearPopupOpen = clearPopupOpen;
}
