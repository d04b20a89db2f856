// The screen's address table: the PLC addresses the link engine reads in a cycle while the
// screen is shown, loaded from "compile/AddrPara.dat" (a 200-byte head of entry counts per
// screen, then the 12-byte entries of screen 0, screen 1, ...) and extended by the panel's own
// polling entries.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int ADDR_TABLE_SIZE = 200;
constexpr int ADDR_PARA_HEAD = 200;
constexpr int ADDR_ENTRY_SIZE = 12;

// Entry kinds: what the values an entry reads are for.
constexpr uint8_t ADDR_KIND_ITEMS = 0;
constexpr uint8_t ADDR_KIND_BIT_ALARMS = 10;
constexpr uint8_t ADDR_KIND_CURVES = 11;
constexpr uint8_t ADDR_KIND_WORD_ALARMS = 12;
constexpr uint8_t ADDR_KIND_PLC_CONTROL = 13;

#pragma pack(push, 1)
struct AddrParaEntry {
    uint8_t area;
    uint8_t link;     // 1 COM1, 2 COM2
    uint8_t kind;
    uint8_t station;
    uint16_t count;   // words, or bits of a bit area
    uint8_t unused[2];
    uint32_t address;
};
#pragma pack(pop)
static_assert(sizeof(AddrParaEntry) == ADDR_ENTRY_SIZE, "address table entry");
static_assert(offsetof(AddrParaEntry, count) == 4, "element count");
static_assert(offsetof(AddrParaEntry, address) == 8, "first address");

extern AddrParaEntry AddrPara_Table[ADDR_TABLE_SIZE];
extern int AddrPara_Count;

// Entries that other parts of the runtime add (the history trigger bit) and the link engine's
// restart of its read cycle; nullptr: nothing.
struct AddrTableHooks {
    void (*appendSectionReads)();
    void (*restartReads)();
};
extern AddrTableHooks g_addrTableHooks;

// Every entry of the table back to its empty form (area 0, link 100, no elements, address 0).
void AddrTable_ResetEntries();
void AddrTable_LoadScreen(int screen);
void AddrTable_AppendSystemReads();
// Appends one entry while the table has room; false when it is full.
bool AddrTable_Append(const AddrParaEntry &entry);
// The words the condition alarms take: one for 16-bit data types, two for the others.
int WordAlarms_CountWords();
