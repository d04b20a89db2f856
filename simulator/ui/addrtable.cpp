#include "addrtable.h"

#include "datagroup.h"
#include "flashblock.h"
#include "itemrecord.h"
#include "linkelements.h"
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

uint32_t u32At(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

const LinkSettings *linkOf(uint8_t link)
{
    return link == 1 ? &Com1_Settings : (link == 2 ? &Com2_Settings : nullptr);
}

// Siemens word areas are read from an even word, the 'R' area from a multiple of four.
uint32_t alignedWordStart(int plcType, char area, uint32_t start)
{
    if (plcType != 2)
        return start;
    switch (area) {
    case 'A': case 'N': case 'Q': case 'l': case 'm': case 'v': case 'x': case 'y':
        return start & ~1u;
    case 'R': return start & ~3u;
    default: return start;
    }
}

// The entry that reads the source of the bit alarms, by how the section takes them.
bool bitAlarmEntry(AddrParaEntry *e)
{
    const uint8_t *section = Alarm_Digital;
    const uint8_t link = section[8];
    const LinkSettings *s = linkOf(link);
    if (!s)
        return false;
    const char area = char(section[9]);
    const int type = s->plcType, subtype = s->plcSubtype;
    uint32_t start = u32At(section + 16);
    const uint32_t alarms = uint32_t(section[4] | section[5] << 8) < ALARM_BIT_MAX
                                ? uint32_t(section[4] | section[5] << 8) : ALARM_BIT_MAX;
    uint32_t count;
    switch (section[3]) {
    case 0: {
        // Points numbered by octal digits, and bits inside the words of the Modbus driver, are
        // read as the items' bits are: from where the protocol's reply starts, in its own units.
        uint16_t units;
        if ((Link_OctalDigits(type, subtype, uint8_t(area)) ||
             Link_WordBitsRead(type, uint8_t(area), 1) >= 0) &&
            Link_AlignBitRead(type, subtype, uint8_t(area), start, alarms, &start, &units)) {
            count = units;
            break;
        }
        const uint32_t unit = link == 1 && type == 1 && (area == 'K' || area == 'H') ? 16 : 8;
        const uint32_t remainder = start % unit;
        start -= remainder;
        count = (remainder + alarms) / unit + (type == 2 && subtype == 0 ? 0 : 1);
        if (((type == 4 && (subtype == 2 || subtype == 3)) || (type == 9 && subtype == 3)) &&
            count % 2)
            ++count;
        break;
    }
    case 1:
        start = alignedWordStart(type, area, start);
        if (type == 2) {
            count = area == 'D' ? (alarms + 7) / 8 : alarms / 16;
            if (count < 1)
                count = 1;
        } else {
            count = alarms / 16 + 2;
        }
        break;
    default: count = type == 2 && area == 'D' ? 1 : 2; break;
    }
    *e = AddrParaEntry{};
    e->area = uint8_t(area);
    e->link = link;
    e->kind = ADDR_KIND_BIT_ALARMS;
    e->station = section[10];
    e->count = uint16_t(count);
    e->address = start;
    return true;
}

bool wordAlarmEntry(AddrParaEntry *e)
{
    const uint8_t *section = Alarm_Condition;
    const LinkSettings *s = linkOf(section[8]);
    if (!s)
        return false;
    *e = AddrParaEntry{};
    e->area = section[9];
    e->link = section[8];
    e->kind = ADDR_KIND_WORD_ALARMS;
    e->station = section[10];
    e->count = uint16_t(WordAlarms_CountWords());
    e->address = alignedWordStart(s->plcType, char(section[9]), u32At(section + 16));
    return true;
}

// The panel's own reads, in order; a full table stops them at once.
void appendSystemEntries()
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
    AddrParaEntry alarm;
    if (AlarmPara_BitSectionInUse() && bitAlarmEntry(&alarm) && !AddrTable_Append(alarm))
        return;
    if (AlarmPara_WordSectionInUse() && wordAlarmEntry(&alarm) && !AddrTable_Append(alarm))
        return;
    // The curves: two words a point for 16-bit data, four for 32-bit, on an X-Y curve; one or
    // two on a trend.
    const int curves = Curve_Count < CURVE_TABLE_SIZE ? Curve_Count : CURVE_TABLE_SIZE;
    for (int c = 0; c < curves; ++c) {
        const uint8_t *entry = Curve_Index[c];
        ItemAddr a;
        std::memcpy(&a, entry + 16, sizeof a);
        if (a.link != 1 && a.link != 2)
            continue;
        const uint8_t type = entry[1];
        const bool narrow = type == 0 || type == 2 || type == 4;
        const int perPoint = entry[6] == KIND_XY_TREND ? (narrow ? 2 : 4) : (narrow ? 1 : 2);
        AddrParaEntry e{};
        e.area = a.area;
        e.link = a.link;
        e.kind = ADDR_KIND_CURVES;
        e.station = a.station;
        e.count = uint16_t(entry[2] * perPoint);
        e.address = a.address;
        if (!AddrTable_Append(e))
            return;
    }
    if (g_addrTableHooks.appendSectionReads)
        g_addrTableHooks.appendSectionReads();
}

}  // namespace

int WordAlarms_CountWords()
{
    const int count = Alarm_Condition[1] < ALARM_WORD_MAX ? Alarm_Condition[1] : ALARM_WORD_MAX;
    int words = 0;
    for (int w = 0; w < count; ++w) {
        const uint8_t type = Alarm_Condition[44 + 276 * w + 21];
        words += type == 0 || type == 2 || type == 4 ? 1 : 2;
    }
    return words;
}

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
    appendSystemEntries();
    doubleBitAlarms();
    DataGroup_PlanReads(0);
    if (g_addrTableHooks.restartReads)
        g_addrTableHooks.restartReads();
}
