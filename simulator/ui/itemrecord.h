// The runtime item records of the screen on display and of the pop-up open over it, and the
// loading of a sheet's items from the compiled item file. An item's index in Item_Attr is its
// identity for windows, buttons, values and touches; its fields are named by their offset in the
// record, as the compiled record and the runtime part lay them out.
#pragma once

#include "../../editor/items/base/itemkind.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Control types the panel knows beyond the editor's composite item kinds.
constexpr int KIND_ROLLER = 51;
constexpr int KIND_MACRO_TIMER = 127;

constexpr int ITEM_TABLE_MAX = 255;  // records of the largest build
constexpr int ITEM_DATA_BYTES = 1416;
constexpr int ITEM_ADDR_SLOTS = 10;

#pragma pack(push, 1)
// A PLC address as it sits inside an item record.
struct ItemAddr {
    uint8_t link;      // 0 internal memory, 1 COM1, 2 COM2
    uint8_t area;
    uint8_t station;
    uint8_t count;     // elements of the write about to be queued
    uint8_t writeLow;  // low byte of the value written
    uint8_t special;   // 0: a plain address, into which read values are stored
    uint8_t unused[2];
    uint32_t address;
    double value;      // the value last read or written
    double further;
    double previous;
};
#pragma pack(pop)
static_assert(sizeof(ItemAddr) == 36, "address record");
static_assert(offsetof(ItemAddr, address) == 8, "address number");
static_assert(offsetof(ItemAddr, value) == 12, "current value");
static_assert(offsetof(ItemAddr, further) == 20, "further value");
static_assert(offsetof(ItemAddr, previous) == 28, "previous value");

// Offsets of the runtime part and of the common head.
constexpr int ITEM_X = 4;
constexpr int ITEM_Y = 6;
constexpr int ITEM_W = 8;
constexpr int ITEM_H = 10;
constexpr int ITEM_TOUCH_CONDITION_ON = 20;
constexpr int ITEM_SHOW_CONDITION_ON = 21;
constexpr int ITEM_KONGLX = 640;
constexpr int ITEM_TOUCH_PERMISSION = 641;
constexpr int ITEM_VISIBLE = 642;
constexpr int ITEM_USABLE_LOOK = 643;
constexpr int ITEM_SHOWN = 644;
constexpr int ITEM_REDRAW = 645;
constexpr int ITEM_SLOT_COUNT = 646;
constexpr int ITEM_CHAR_READ_VALUE = 647;  // CharReadValue
constexpr int ITEM_KBD_TEXT = 903;
constexpr int ITEM_TEXT_DRAWN = 1159;
constexpr int ITEM_TEXT_BYTES = 256;

// One runtime item record: the 1416 bytes of settings and runtime state, then the address slots,
// each pointing at an ItemAddr inside the same record. The slots are host pointers, so the record
// is longer than the panel's 1456 bytes on a 64-bit host; no file holds it.
struct ItemAttr {
    uint8_t data[ITEM_DATA_BYTES];
    ItemAddr *slots[ITEM_ADDR_SLOTS];

    uint8_t &u8(int at) { return data[at]; }
    uint8_t u8(int at) const { return data[at]; }
    uint16_t u16(int at) const { return get<uint16_t>(at); }
    uint32_t u32(int at) const { return get<uint32_t>(at); }
    double f64(int at) const { return get<double>(at); }
    void setU16(int at, uint16_t v) { std::memcpy(data + at, &v, sizeof v); }
    void setU32(int at, uint32_t v) { std::memcpy(data + at, &v, sizeof v); }
    void setF64(int at, double v) { std::memcpy(data + at, &v, sizeof v); }
    ItemAddr *addr(int at) { return reinterpret_cast<ItemAddr *>(data + at); }
    uint8_t konglx() const { return data[ITEM_KONGLX]; }

private:
    template <typename T> T get(int at) const
    {
        T v;
        std::memcpy(&v, data + at, sizeof v);
        return v;
    }
};

extern ItemAttr Item_Attr[ITEM_TABLE_MAX];

// Loads sheet `sheet`: mode 0 a base screen from index 0, mode 1 a pop-up window's items after
// the base screen's. Items past the build's load bound are not loaded.
void Screen_Load(int sheet, int mode);
void Item_LoadRecord(int j, const uint8_t *records, int base);
void Items_ResetValues(int first);

// 1 shown, 0 hidden by the show condition.
int Item_ShowCondition(int item);
// 1 allowed, 0 refused by user level, 2 by bit, 3 by the combined condition.
int Item_TouchCondition(int item);
int Item_TouchAllowed(int item);
bool Item_IsTouchable(int type);

// Fills the start-up's screen loading entry.
void ItemRecord_InstallStartupHooks();
