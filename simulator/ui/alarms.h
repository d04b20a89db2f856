// The panel's alarms: bit alarms and condition alarms from the compiled alarm sections, the scan
// that raises and clears them, the active list in the order the alarms rose, the alarm history
// and the recent list, and the screen requests that rising and clearing alarms post.
#pragma once

#include <cstdint>

constexpr int ALARM_ACTIVE_MAX = 640;  // 512 bit alarms and 32 condition alarms of 4 zones
constexpr int ALARM_TEXT_BYTES = 50;
constexpr int ALARM_STAMP_BYTES = 12;
constexpr int ALARM_RECENT_MAX = 50;
constexpr int ALARM_CONDITION_BASE = 512;  // the alarm number of condition alarm w is 512 + w
constexpr uint32_t LW_ALARM_NEWEST_FIRST = 3915;

#pragma pack(push, 1)
// The active list as it lies in Alarm_ActiveList.
struct AlarmActiveList {
    uint16_t count;
    uint8_t bitActive[512];
    uint8_t zoneActive[32][4];
    uint16_t numbers[ALARM_ACTIVE_MAX];
    char dates[ALARM_ACTIVE_MAX][ALARM_STAMP_BYTES];
    char times[ALARM_ACTIVE_MAX][ALARM_STAMP_BYTES];
    char texts[ALARM_ACTIVE_MAX][ALARM_TEXT_BYTES];
};

// The last alarms added, part of the retentive image.
struct AlarmRecentList {
    uint16_t count;
    char texts[ALARM_RECENT_MAX][ALARM_TEXT_BYTES];
    char dates[ALARM_RECENT_MAX][ALARM_STAMP_BYTES];
    char times[ALARM_RECENT_MAX][ALARM_STAMP_BYTES];
};
#pragma pack(pop)
static_assert(sizeof(AlarmActiveList) == 49282, "active alarm list");
static_assert(sizeof(AlarmRecentList) == 3702, "recent alarm list");

AlarmActiveList &Alarm_Active();
extern AlarmRecentList AlarmRecent;

void Alarm_Scan();
void Alarm_ClearScan();
// Entry `from` of the list as the scan found it becomes active entry `to`.
void Alarm_KeepEntry(int from, int to);
void Alarm_ScanBitsOn();
void Alarm_ScanBitsByValue();
void Alarm_RaiseBit(int entry, int r);
void Alarm_RaiseZone(int entry, int w, int k);
void AlarmHistory_Add(int index, bool isCondition, int zone);
void AlarmHistory_Clear();
void AlarmHistory_Save();
void Alarm_RefreshTexts();

// Whether condition alarm w's value lies in zone k.
bool Alarm_ZoneHolds(int w, int k);

// The alarm-scan task's pass: its two start counters, the scan from the 20th pass on every
// second pass, and the auto-repeat of a held key.
void AlarmScan_Pass();
extern uint8_t AlarmScan_Counters[2];  // [1] is the start-up counter of the history sampling
struct AlarmScanHooks {
    int (*repeatMode)();       // 1: the slow repeat of a held key
    void (*repeatPressed)();
    // The held key's repeat counter, which each repeated press starts again.
    uint8_t *(*repeatCounter)();
};
extern AlarmScanHooks g_alarmScanHooks;

void Alarms_Install();
void Alarms_Reset();
