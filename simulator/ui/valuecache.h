// The per-screen value cache: the values of a screen's numeric displays, switches and message
// displays are kept when the screen or its pop-up is left and put back when it is shown again,
// so that the items show their last values before the next read completes.
#pragma once

#include <cstdint>

constexpr int VALUE_CACHE_SCREENS = 200;
constexpr int VALUE_CACHE_SLOTS = 255;

#pragma pack(push, 1)
struct ScreenValueCacheRecord {
    uint8_t key;  // the screen index the record belongs to
    uint8_t items[VALUE_CACHE_SLOTS];
    float values[VALUE_CACHE_SLOTS];
};
#pragma pack(pop)
static_assert(sizeof(ScreenValueCacheRecord) == 1276, "value cache record");

extern ScreenValueCacheRecord ScreenValueCache[VALUE_CACHE_SCREENS];

constexpr int VALUE_CACHE_BASE = 0;
constexpr int VALUE_CACHE_POPUP = 1;

void ValueCache_Reset();  // record i keyed i, nothing saved
int ValueCache_Save(uint8_t screen, int part);
void ValueCache_Restore(int part, uint8_t screen);
struct ItemAddr;
void ValueCache_Lookup(int record, int item, ItemAddr *addr);
