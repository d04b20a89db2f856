// The panel's own memory, addressed by items, alarms, recipes and data transmissions like PLC
// memory under link 0: the bit area B (one byte per bit), the word area W and the retentive word
// area Z, 4096 elements each, zero at start. The accessors below bound every address: an element
// beyond the area reads as 0 and is not written.
#pragma once

#include <cstdint>

constexpr int MEMORY_AREA_SIZE = 4096;

extern uint8_t LocalBit[MEMORY_AREA_SIZE];
extern uint16_t LocalWord[MEMORY_AREA_SIZE];
extern uint16_t RWIWord[MEMORY_AREA_SIZE];

// The cells through which the drivers, the internal alarm sources and the data group display
// find the areas; set once by Memory_InitAreas.
extern uint8_t *Memory_BitAreaCell;
extern uint16_t *Memory_WordAreaCell;
extern uint16_t *Memory_RetentiveAreaCell;
void Memory_FillAreaCells();
void Memory_ClearAreas();

// The word area of an area letter: 'W' the word area, 'Z' the retentive word area, else nullptr.
uint16_t *Memory_WordArea(char area);

uint8_t Memory_ReadBit(uint32_t address);
bool Memory_WriteBit(uint32_t address, uint8_t value);
uint16_t Memory_ReadWord(char area, uint32_t address);
bool Memory_WriteWord(char area, uint32_t address, uint16_t value);
// 32-bit values over words n and n + 1, low word first; refused at the last word.
uint32_t Memory_Read32(char area, uint32_t address);
bool Memory_Write32(char area, uint32_t address, uint32_t value);
float Memory_ReadFloat(char area, uint32_t address);
bool Memory_WriteFloat(char area, uint32_t address, float value);
// Copies count words between word areas, cut to what both ranges hold; returns the words copied.
uint32_t Memory_CopyWords(char toArea, uint32_t to, char fromArea, uint32_t from, uint32_t count);
// Copies bytes into a word area from word address on (host order), cut to the area's end.
uint32_t Memory_StoreBytes(char area, uint32_t address, const void *bytes, uint32_t length);

// System registers that the link engine and the recipes use.
constexpr uint32_t LW_COM1_SKIPPED_STATIONS = 4004;
constexpr uint32_t LW_COM1_FAILED_STATIONS = 4014;
constexpr uint32_t LW_COM2_SKIPPED_STATIONS = 4015;
constexpr uint32_t LW_COM2_FAILED_STATIONS = 4016;
constexpr uint32_t RWI_RECIPE_GROUP = 0;
constexpr uint32_t RWI_RECIPE_NAMES = 3010;

// The station tables: 16 entries per port, COM1's of 256 + station number and COM2's of 512 +
// station number (anything else: no station), from each port's station list.
constexpr int STATION_TABLE_SIZE = 16;
extern uint16_t Station_Table[STATION_TABLE_SIZE];
extern uint16_t Station_Table2[STATION_TABLE_SIZE];
void Station_LoadTable();
int Station_Find(uint8_t station);  // COM1's first matching entry, -1 when none
int Station_FindOnLink(int link, uint8_t station);  // link 1 COM1, 2 COM2

// The alarm history: a record count, 1024 texts of 50 bytes, 1024 dates and 1024 times of 12.
constexpr int ALARM_HISTORY_RECORDS = 1024;
constexpr uint16_t ALARM_HISTORY_BLOCK = 905;
#pragma pack(push, 1)
struct AlarmHistoryBlock {
    uint16_t count;
    char texts[ALARM_HISTORY_RECORDS][50];
    char dates[ALARM_HISTORY_RECORDS][12];
    char times[ALARM_HISTORY_RECORDS][12];
};
#pragma pack(pop)
static_assert(sizeof(AlarmHistoryBlock) == 75778, "alarm history block");
extern AlarmHistoryBlock AlarmHistory;
void AlarmHistory_Load();
uint16_t AlarmHistory_NormaliseCount(uint16_t count);

// The retentive image in the flash write buffer: LW3000.. byte-swapped at 0, LB3000.. at 2000, the
// recent-alarm list at 3000 when given. lastRegister is 3899 for a save, 3999 when the alarm
// history is cleared.
constexpr uint32_t RECENT_ALARM_LIST_SIZE = 3702;
void Retentive_BuildImage(uint32_t lastRegister, const uint8_t *recentAlarms);
