#include "addrtable.h"

#include "flashblock.h"
#include "itemrecord.h"
#include "projectload.h"
#include "syspara.h"

#include <cstring>

AddrParaEntry AddrPara_Table[ADDR_TABLE_SIZE];
int AddrPara_Count = 0;
AddrTableHooks g_addrTableHooks{};

namespace {

constexpr uint16_t ADDR_PARA_BLOCK = 973;

// Reads a second copy of a bit-alarm entry into the middle of the table, so that the alarms are
// read twice in every cycle.
void doubleBitAlarms()
{
    for (int k = 0; k < AddrPara_Count; ++k) {
        if (AddrPara_Table[k].kind != ADDR_KIND_BIT_ALARMS)
            continue;
        const int middle = AddrPara_Count / 2;
        if (k < middle || AddrPara_Count >= ADDR_TABLE_SIZE)
            return;
        const AddrParaEntry copy = AddrPara_Table[k];
        std::memmove(&AddrPara_Table[middle + 1], &AddrPara_Table[middle],
                     sizeof(AddrParaEntry) * size_t(AddrPara_Count - middle));
        AddrPara_Table[middle] = copy;
        ++AddrPara_Count;
        return;
    }
}

}  // namespace

void AddrTable_ResetEntries()
{
    for (AddrParaEntry &e : AddrPara_Table) {
        e = AddrParaEntry{};
        e.link = 100;
    }
    AddrPara_Count = 0;
}

void AddrTable_LoadScreen(int n)
{
    AddrPara_Count = 0;
    uint8_t head[ADDR_PARA_HEAD];
    std::memset(head, 0, sizeof head);
    Flash_ReadBlockAt(ADDR_PARA_BLOCK, 0, head, sizeof head);
    if (n >= 0 && n < ADDR_PARA_HEAD) {
        uint32_t before = 0;
        for (int s = 0; s < n; ++s)
            before += head[s];
        // The whole file is read through its first block: the screens' tables reach past the
        // two blocks that name the file (up to 200 screens of 255 entries).
        const uint32_t offset = ADDR_PARA_HEAD + ADDR_ENTRY_SIZE * before;
        int count = head[n] < ADDR_TABLE_SIZE ? head[n] : ADDR_TABLE_SIZE;
        const uint32_t got = Flash_ReadBlockAt(ADDR_PARA_BLOCK, offset, AddrPara_Table,
                                               uint32_t(ADDR_ENTRY_SIZE * count));
        if (got < uint32_t(ADDR_ENTRY_SIZE * count))
            count = int(got / ADDR_ENTRY_SIZE);
        AddrPara_Count = count;
    }
    AddrTable_AppendSystemReads();
}

bool AddrTable_Append(const AddrParaEntry &entry)
{
    if (AddrPara_Count >= ADDR_TABLE_SIZE)
        return false;
    AddrPara_Table[AddrPara_Count++] = entry;
    return true;
}

void AddrTable_AppendSystemReads()
{
    for (const SysAddrRecord &r : PlcControl_Records) {
        if (!r.enabled)
            continue;
        const ItemAddr *a = reinterpret_cast<const ItemAddr *>(r.addr);
        if (a->link != 1 && a->link != 2)
            continue;
        AddrParaEntry e{};
        e.area = a->area;
        e.link = a->link;
        e.kind = ADDR_KIND_PLC_CONTROL;
        e.station = a->station;
        e.count = 1;
        e.address = a->address;
        if (!AddrTable_Append(e))
            return;
    }
    if (g_addrTableHooks.appendSectionReads)
        g_addrTableHooks.appendSectionReads();
    // The curves read by the link engine: two words a point for 16-bit data, four for 32-bit,
    // on an X-Y curve; one or two on a trend.
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    for (int c = 0; c < curves; ++c) {
        const uint8_t *entry = Curve_Index[c];
        ItemAddr a;
        std::memcpy(&a, entry + 16, sizeof a);
        if (a.link != 1 && a.link != 2)
            continue;
        const uint8_t type = entry[1];
        const bool narrow = type == 0 || type == 2 || type == 4;
        const int points = entry[2];
        const int perPoint = entry[6] == KIND_XY_TREND ? (narrow ? 2 : 4) : (narrow ? 1 : 2);
        AddrParaEntry e{};
        e.area = a.area;
        e.link = a.link;
        e.kind = ADDR_KIND_CURVES;
        e.station = a.station;
        e.count = uint16_t(points * perPoint);
        e.address = a.address;
        if (!AddrTable_Append(e))
            return;
    }
    doubleBitAlarms();
    if (g_addrTableHooks.restartReads)
        g_addrTableHooks.restartReads();
}
