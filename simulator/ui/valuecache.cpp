#include "valuecache.h"

#include "itemrecord.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"

#include <cstring>

ScreenValueCacheRecord ScreenValueCache[VALUE_CACHE_SCREENS];

namespace {

int recordOf(uint8_t screen)
{
    for (int r = 0; r < VALUE_CACHE_SCREENS; ++r)
        if (ScreenValueCache[r].key == screen)
            return r;
    return 0;
}

int sheetItems(int sheet)
{
    return sheet >= 0 && sheet < SHEET_TABLE_SIZE ? Sheet_ItemCount[sheet] : 0;
}

// The item range of the base screen or of the pop-up, held to the item table.
void itemRange(int part, int *first, int *end)
{
    const int base = sheetItems(Cur_Sheet);
    *first = part == VALUE_CACHE_POPUP ? base : 0;
    *end = part == VALUE_CACHE_POPUP ? base + sheetItems(system_parameter.Window_Sheet) : base;
    if (*end > ITEM_TABLE_MAX)
        *end = ITEM_TABLE_MAX;
}

// The address whose value the item keeps across screens, or nullptr.
ItemAddr *cachedAddr(ItemAttr &item)
{
    switch (item.konglx()) {
    case KIND_NUMERIC: return item.addr(260);
    case KIND_SWITCH: {
        const uint16_t kind = item.u16(162);
        if (kind == 0 || kind == 4 || item.u32(288) == 1)
            return item.addr(308);
        return kind == 5 ? item.addr(184) : nullptr;
    }
    case KIND_MESSAGE: return item.addr(192);
    default: return nullptr;
    }
}

}  // namespace

void ValueCache_Reset()
{
    std::memset(ScreenValueCache, 0, sizeof ScreenValueCache);
    for (int r = 0; r < VALUE_CACHE_SCREENS; ++r)
        ScreenValueCache[r].key = uint8_t(r);
}

int ValueCache_Save(uint8_t screen, int part)
{
    ScreenValueCacheRecord &rec = ScreenValueCache[recordOf(screen)];
    int first, end;
    itemRange(part, &first, &end);
    int j = 0;
    for (int i = end - 1; i >= first && j < VALUE_CACHE_SLOTS; --i) {
        if (ItemAddr *a = cachedAddr(Item_Attr[i])) {
            rec.items[j] = uint8_t(i);
            rec.values[j] = float(a->value);
            ++j;
        }
    }
    return j;
}

void ValueCache_Restore(int part, uint8_t screen)
{
    const int record = recordOf(screen);
    int first, end;
    itemRange(part, &first, &end);
    for (int i = end - 1; i >= first; --i)
        if (ItemAddr *a = cachedAddr(Item_Attr[i]))
            ValueCache_Lookup(record, i, a);
}

void ValueCache_Lookup(int record, int item, ItemAddr *addr)
{
    if (record < 0 || record >= VALUE_CACHE_SCREENS)
        return;
    const ScreenValueCacheRecord &rec = ScreenValueCache[record];
    for (int j = 0; j < VALUE_CACHE_SLOTS; ++j)
        if (rec.items[j] == item) {
            addr->value = double(rec.values[j]);
            return;
        }
}
