/*
 * Backs the panel's own bit and word memory with static arrays and gives the bounded reads, writes
 * and block copies over them. A word access goes from the area letter through Memory_WordArea to a
 * cell pointer, then through a range check to the element; 32-bit and float values build on that
 * path. The station tables are filled from the project's station blocks, the alarm history from
 * flash. Loading the history and building the retentive image both use g_flashScratch, so one
 * overwrites what the other left there.
 */
#include "memoryareas.h"

#include "flashblock.h"
#include "projectload.h"
#include "syspara.h"

#include <cstring>

uint8_t LocalBit[MEMORY_AREA_SIZE];
uint16_t LocalWord[MEMORY_AREA_SIZE];
uint16_t RWIWord[MEMORY_AREA_SIZE];
uint8_t *Memory_BitAreaCell = nullptr;
uint16_t *Memory_WordAreaCell = nullptr;
uint16_t *Memory_RetentiveAreaCell = nullptr;
uint16_t Station_Table[STATION_TABLE_SIZE];
uint16_t Station_Table2[STATION_TABLE_SIZE];
AlarmHistoryBlock AlarmHistory;

namespace {

bool inArea(uint32_t address, uint32_t elements)
{
    // The address is tested first so that the subtraction cannot wrap. For two elements, 4094
    // passes (2 <= 2) and 4095 fails (2 > 1); adding instead would let an address near 2^32 wrap
    // round and pass.
    return address < uint32_t(MEMORY_AREA_SIZE) && elements <= uint32_t(MEMORY_AREA_SIZE) - address;
}

}  // namespace

void Memory_FillAreaCells()
{
    Memory_BitAreaCell = LocalBit;
    Memory_WordAreaCell = LocalWord;
    Memory_RetentiveAreaCell = RWIWord;
}

void Memory_ClearAreas()
{
    std::memset(LocalBit, 0, sizeof LocalBit);
    std::memset(LocalWord, 0, sizeof LocalWord);
    std::memset(RWIWord, 0, sizeof RWIWord);
}

uint16_t *Memory_WordArea(char area)
{
    switch (area) {
    // Falls back to the array itself while the cell is still null, so word accesses work before
    // Memory_FillAreaCells has run.
    case 'W': return Memory_WordAreaCell ? Memory_WordAreaCell : LocalWord;
    case 'Z': return Memory_RetentiveAreaCell ? Memory_RetentiveAreaCell : RWIWord;
    default: return nullptr;
    }
}

uint8_t Memory_ReadBit(uint32_t address)
{
    // Bits are taken from LocalBit directly, unlike words: pointing Memory_BitAreaCell elsewhere
    // does not change what this returns.
    return inArea(address, 1) ? LocalBit[address] : 0;
}

bool Memory_WriteBit(uint32_t address, uint8_t value)
{
    if (!inArea(address, 1))
        return false;
    // Stored as 0 or 1 whatever the caller passes, one byte per bit.
    LocalBit[address] = value ? 1 : 0;
    return true;
}

uint16_t Memory_ReadWord(char area, uint32_t address)
{
    const uint16_t *a = Memory_WordArea(area);
    return a && inArea(address, 1) ? a[address] : 0;
}

bool Memory_WriteWord(char area, uint32_t address, uint16_t value)
{
    uint16_t *a = Memory_WordArea(area);
    if (!a || !inArea(address, 1))
        return false;
    a[address] = value;
    return true;
}

uint32_t Memory_Read32(char area, uint32_t address)
{
    const uint16_t *a = Memory_WordArea(area);
    if (!a || !inArea(address, 2))
        return 0;
    return uint32_t(a[address]) | uint32_t(a[address + 1]) << 16;
}

bool Memory_Write32(char area, uint32_t address, uint32_t value)
{
    uint16_t *a = Memory_WordArea(area);
    // Both words are checked before either is written, so a refused write leaves no half value
    // behind.
    if (!a || !inArea(address, 2))
        return false;
    a[address] = uint16_t(value);
    a[address + 1] = uint16_t(value >> 16);
    return true;
}

float Memory_ReadFloat(char area, uint32_t address)
{
    const uint32_t bits = Memory_Read32(area, address);
    float f;
    // Copies the bit pattern, not the number: words 0x0000 and 0x3F80 give 0x3F800000, which is
    // 1.0f. A refused read gives 0 bits and so 0.0f.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool Memory_WriteFloat(char area, uint32_t address, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Memory_Write32(area, address, bits);
}

uint32_t Memory_CopyWords(char toArea, uint32_t to, char fromArea, uint32_t from, uint32_t count)
{
    uint16_t *dst = Memory_WordArea(toArea);
    const uint16_t *src = Memory_WordArea(fromArea);
    // Both starts must lie inside the area before the cuts below, whose subtractions would
    // otherwise wrap to a huge room.
    if (!dst || !src || to >= uint32_t(MEMORY_AREA_SIZE) || from >= uint32_t(MEMORY_AREA_SIZE))
        return 0;
    uint32_t n = count;
    // Copying 20 words to 4090 is cut to 6 here; the source's room may cut it further.
    if (n > MEMORY_AREA_SIZE - to)
        n = MEMORY_AREA_SIZE - to;
    if (n > MEMORY_AREA_SIZE - from)
        n = MEMORY_AREA_SIZE - from;
    // The two ranges may overlap when both letters name the same area, which memcpy would not
    // allow.
    std::memmove(dst + to, src + from, n * sizeof(uint16_t));
    return n;
}

uint32_t Memory_StoreBytes(char area, uint32_t address, const void *bytes, uint32_t length)
{
    uint16_t *a = Memory_WordArea(area);
    if (!a || !bytes || address >= uint32_t(MEMORY_AREA_SIZE))
        return 0;
    // Room is counted in bytes: at word 4095 it is 2. An odd length is accepted and changes only
    // one byte of its last word.
    const uint32_t room = (MEMORY_AREA_SIZE - address) * sizeof(uint16_t);
    const uint32_t n = length < room ? length : room;
    std::memcpy(reinterpret_cast<uint8_t *>(a + address), bytes, n);
    return n;
}

void Station_LoadTable()
{
    auto load = [](uint16_t *table, const StationBlock &block) {
        // Unused entries become 0, which no lookup matches, since the smallest value searched for
        // is 256 (COM1, station 0).
        std::memset(table, 0, STATION_TABLE_SIZE * sizeof *table);
        const int n = block.count < STATION_TABLE_SIZE ? block.count : STATION_TABLE_SIZE;
        for (int i = 0; i < n; ++i)
            table[i] = uint16_t(block.stations[i]);
    };
    load(Station_Table, Com1_Stations);
    load(Station_Table2, Com2_Stations);
}

int Station_FindOnLink(int link, uint8_t station)
{
    const uint16_t *table = link == 2 ? Station_Table2 : Station_Table;
    // Station 5 is looked up as 261 on COM1 and as 517 on COM2. A link other than 2 is searched as
    // COM1.
    const unsigned base = link == 2 ? 512 : 256;
    for (int i = 0; i < STATION_TABLE_SIZE; ++i)
        if (table[i] == base + station)
            return i;
    return -1;
}

int Station_Find(uint8_t station)
{
    return Station_FindOnLink(1, station);
}

uint16_t AlarmHistory_NormaliseCount(uint16_t count)
{
    // 0xFFFF, as erased flash reads, counts as an empty history. Other counts are held to 1023, so
    // 1024 gives 1023 and 7 stays 7.
    if (count == 0xFFFF)
        return 0;
    if (count >= ALARM_HISTORY_RECORDS)
        return ALARM_HISTORY_RECORDS - 1;
    return count;
}

void AlarmHistory_Load()
{
    if (AlarmPara_BitSectionInUse() || AlarmPara_WordSectionInUse()) {
        Flash_ReadBlock(ALARM_HISTORY_BLOCK, g_flashScratch, sizeof(AlarmHistoryBlock));
        std::memcpy(&AlarmHistory, g_flashScratch, sizeof(AlarmHistoryBlock));
    }
    // Runs even when no alarm section is in use and nothing was read; the count already in memory
    // is then bounded.
    AlarmHistory.count = AlarmHistory_NormaliseCount(AlarmHistory.count);
}

void Retentive_BuildImage(uint32_t lastRegister, const uint8_t *recentAlarms)
{
    if (lastRegister > 3999)
        lastRegister = 3999;
    // For r = 3001 the word goes to bytes 2 and 3, high byte first, and the bit to byte 2001. With
    // lastRegister at 3999 the words end at byte 1999 and the bits at 2999, just below the alarm
    // list. A lastRegister below 3000 copies no register.
    for (uint32_t r = 3000; r <= lastRegister; ++r) {
        const uint16_t w = LocalWord[r];
        g_flashScratch[2 * (r - 3000)] = uint8_t(w >> 8);
        g_flashScratch[2 * (r - 3000) + 1] = uint8_t(w);
        g_flashScratch[2000 + (r - 3000)] = LocalBit[r];
    }
    if (recentAlarms)
        std::memcpy(g_flashScratch + 3000, recentAlarms, RECENT_ALARM_LIST_SIZE);
}
