/*
 * Turns the values held in the bit and condition alarm sections into an active list, a history and
 * a recent list. AlarmScan_Pass, run through the worker hook, decides when Alarm_Scan runs; a scan
 * first drops the entries whose cause has gone and then appends newly risen alarms, which keeps
 * the list in order of rising. Raising an alarm sets its active flag, fills the list entry and
 * adds a history record. The previous bit values saved while raising are what the next scan's
 * clearing compares with.
 */
#include "alarms.h"

#include "alarmsources.h"
#include "closewindows.h"
#include "flashblock.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"
#include "workertasks.h"

#include <cstdio>
#include <cstring>

AlarmRecentList AlarmRecent;
uint8_t AlarmScan_Counters[2] = {0, 0};
AlarmScanHooks g_alarmScanHooks{};

namespace {

// Both sections start with a head of this many bytes and the records follow without gaps, so bit
// record 1 lies at 44 + 76 = 120.
constexpr int SECTION_HEAD = 44;
constexpr int BIT_RECORD_SIZE = 76;
// Twenty bytes and then four zone blocks: 20 + 4 * 64 = 276.
constexpr int CONDITION_RECORD_SIZE = 276;
constexpr int ZONE_BLOCK = 64;
constexpr int ZONES = 4;

uint8_t g_repeatCounter = 0;

// The scan's copy of the list it rebuilds.
AlarmActiveList g_saved;

uint16_t u16At(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Copying the bytes allows a double at any offset, where a pointer cast would demand alignment.
double f64At(const uint8_t *p)
{
    double v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void setF64(uint8_t *p, double v)
{
    std::memcpy(p, &v, sizeof v);
}

uint8_t *bitRecord(int r)
{
    return Alarm_Digital + SECTION_HEAD + BIT_RECORD_SIZE * r;
}

uint8_t *conditionRecord(int w)
{
    return Alarm_Condition + SECTION_HEAD + CONDITION_RECORD_SIZE * w;
}

uint8_t *zoneBlock(int w, int k)
{
    return conditionRecord(w) + 20 + ZONE_BLOCK * k;
}

int bitAlarmCount()
{
    const int n = u16At(Alarm_Digital + 4);
    return n < ALARM_BIT_MAX ? n : ALARM_BIT_MAX;
}

int conditionAlarmCount()
{
    return Alarm_Condition[1] < ALARM_WORD_MAX ? Alarm_Condition[1] : ALARM_WORD_MAX;
}

bool anySectionInUse()
{
    return AlarmPara_BitSectionInUse() || AlarmPara_WordSectionInUse();
}

// The text table's entry for a bit alarm or a zone in a language; the entry numbers are 16-bit
// signed, so a project too large for them finds no text.
const char *tableText(int r, int w, int k, int language)
{
    // Bit alarms take n entries each, one per language; behind them each condition alarm takes 4 *
    // n, grouped by language and then by zone. With 2 languages and 10 bit alarms, zone 2 of
    // condition 1 in language 1 is entry (10 + 4) * 2 + 4 + 2 = 34.
    const int n = SysPara_LanguageCount();
    const int16_t entry = w < 0 ? int16_t(r * n + language)
                                : int16_t((bitAlarmCount() + 4 * w) * n + 4 * language + k);
    return entry < 0 ? nullptr : AlarmText_Slot(uint32_t(entry));
}

// Moves the full ALARM_TEXT_BYTES whatever the text's length, so the source must have that many
// readable bytes. A null source gives an empty text, which keeps an earlier alarm's text out of a
// reused entry.
void copyText(char *to, const char *from)
{
    if (from)
        std::memcpy(to, from, ALARM_TEXT_BYTES);
    else
        std::memset(to, 0, ALARM_TEXT_BYTES);
}

// The text of a bit alarm (w < 0) or of zone k of condition alarm w in the current language.
void alarmText(char *to, int r, int w, int k)
{
    const int language = SysPara_CurrentLanguage();
    // Language 0 has its texts inside the section records; the others go through the text table.
    if (language == 0)
        copyText(to, reinterpret_cast<const char *>(w < 0 ? bitRecord(r) + 24
                                                          : zoneBlock(w, k) + 12));
    else
        copyText(to, tableText(r, w, k, language));
}

void stamp(char *date, char *time)
{
    // The clock's fields held to the digits the texts have room for.
    const unsigned year = unsigned(PanelClock.year) % 10000u;
    std::snprintf(date, ALARM_STAMP_BYTES, "%04u/%02u/%02u", year,
                  unsigned(PanelClock.month) % 100u, unsigned(PanelClock.day) % 100u);
    std::snprintf(time, ALARM_STAMP_BYTES, "%02u:%02u:%02u", unsigned(PanelClock.hour) % 100u,
                  unsigned(PanelClock.minute) % 100u, unsigned(PanelClock.second) % 100u);
}

// A negative w marks a bit alarm. Condition alarms are stored shifted by ALARM_CONDITION_BASE so
// that one number tells the kinds apart: condition 3 becomes 515.
void raiseCommon(int entry, int r, int w, int k)
{
    AlarmActiveList &list = Alarm_Active();
    list.numbers[entry] = uint16_t(w < 0 ? r : ALARM_CONDITION_BASE + w);
    stamp(list.dates[entry], list.times[entry]);
    alarmText(list.texts[entry], r, w, k);
    AlarmHistory_Add(w < 0 ? r : w, w >= 0, k);
    Alarm_ListChanged = 1;
}

// The next free entry at the end of the list, or -1 when it is full.
int nextEntry()
{
    AlarmActiveList &list = Alarm_Active();
    // When the list is full the callers leave the active flag at 0, so an alarm that still holds
    // is tried again at the next scan.
    if (list.count >= ALARM_ACTIVE_MAX)
        return -1;
    return list.count++;
}

// Keeps this scan's values for the next one's falling-edge test. It must run after
// Alarm_ClearScan; before it, old and new value would be equal and no fall from 1 to 0 would be
// seen.
void copyPreviousBitValues()
{
    for (int r = 0; r < bitAlarmCount(); ++r)
        setF64(bitRecord(r) + 16, f64At(bitRecord(r) + 8));
}

int firstActiveZone(int w)
{
    for (int k = 0; k < ZONES; ++k)
        if (Alarm_Active().zoneActive[w][k])
            return k;
    return -1;
}

// Whether the saved entry's condition has gone; clears its flags and posts the clear screen.
bool entryGone(int from)
{
    AlarmActiveList &list = Alarm_Active();
    const int number = g_saved.numbers[from];
    if (number < ALARM_CONDITION_BASE) {
        const uint8_t *rec = bitRecord(number);
        const double now = f64At(rec + 8);
        // By word value the alarm has gone once the value differs from its number; otherwise it
        // takes a fall from exactly 1 to exactly 0 between two scans.
        const bool gone = Alarm_Digital[3] == ALARM_SOURCE_WORD_VALUE
                              ? now != double(number)
                              : now == 0.0 && f64At(rec + 16) == 1.0;
        if (!gone)
            return false;
        list.bitActive[number] = 0;
        const uint16_t clearScreen = u16At(rec + 4);
        // With the close-popup bit at 1 the request is posted even if the record names no screen.
        if (clearScreen != ALARM_NO_SCREEN || Memory_ReadBit(LB_ALARM_CLOSE_POPUP) == 1)
            AlarmJump_ClearRequest = {1, clearScreen};
        return true;
    }
    const int w = number - ALARM_CONDITION_BASE;
    if (w >= ALARM_WORD_MAX)
        return true;
    const int k = firstActiveZone(w);
    // An entry without an active zone has nothing left to stand for and goes; one whose zone still
    // holds stays.
    if (k < 0 || Alarm_ZoneHolds(w, k))
        return k < 0;
    list.zoneActive[w][k] = 0;
    return true;
}

}  // namespace

// A typed view of the raw bytes, not a copy: writes through it change the list itself.
AlarmActiveList &Alarm_Active()
{
    return *reinterpret_cast<AlarmActiveList *>(Alarm_ActiveList);
}

// Zones 0 and 1 lie below the second limit and zones 2 and 3 above the third, with a band between
// that belongs to no zone. With limits 10, 20, 80 and 90, the value 10 is in zone 1, 20 and 80 are
// in none, 90 is in zone 2 and 90.5 in zone 3.
bool Alarm_ZoneHolds(int w, int k)
{
    const double v = f64At(conditionRecord(w) + 4);
    const double l0 = f64At(zoneBlock(w, 0) + 4), l1 = f64At(zoneBlock(w, 1) + 4);
    const double l2 = f64At(zoneBlock(w, 2) + 4), l3 = f64At(zoneBlock(w, 3) + 4);
    switch (k) {
    case 0: return v < l0;
    case 1: return l0 <= v && v < l1;
    case 2: return l2 < v && v <= l3;
    case 3: return v > l3;
    default: return false;
    }
}

// The active flag set here stops later scans from raising the alarm again until entryGone clears
// it.
void Alarm_RaiseBit(int entry, int r)
{
    Alarm_Active().bitActive[r] = 1;
    raiseCommon(entry, r, -1, 0);
    const uint16_t riseScreen = u16At(bitRecord(r) + 2);
    if (riseScreen != ALARM_NO_SCREEN && riseScreen != Cur_Sheet)
        AlarmJump_OpenRequest = {1, riseScreen};
}

void Alarm_RaiseZone(int entry, int w, int k)
{
    Alarm_Active().zoneActive[w][k] = 1;
    raiseCommon(entry, 0, w, k);
}

void Alarm_ScanBitsOn()
{
    AlarmActiveList &list = Alarm_Active();
    for (int r = 0; r < bitAlarmCount(); ++r) {
        const uint8_t *rec = bitRecord(r);
        // This tests the level, not the edge; the active flag is what makes a bit that stays at 1
        // raise only one entry.
        if (f64At(rec + 8) == 1.0 && rec[0] == 1 && !list.bitActive[r]) {
            const int entry = nextEntry();
            if (entry >= 0)
                Alarm_RaiseBit(entry, r);
        }
    }
    copyPreviousBitValues();
}

void Alarm_ScanBitsByValue()
{
    AlarmActiveList &list = Alarm_Active();
    for (int r = 0; r < bitAlarmCount(); ++r) {
        const uint8_t *rec = bitRecord(r);
        const double v = f64At(rec + 8);
        // The value truncated to an integer selects the alarm; values no integer holds select none.
        const bool selects = v > -2147483648.0 && v < 2147483648.0 && int32_t(v) == r;
        if (selects && rec[0] == 1 && !list.bitActive[r]) {
            const int entry = nextEntry();
            if (entry >= 0)
                Alarm_RaiseBit(entry, r);
        }
    }
    copyPreviousBitValues();
}

void Alarm_KeepEntry(int from, int to)
{
    AlarmActiveList &list = Alarm_Active();
    std::memcpy(list.texts[to], g_saved.texts[from], ALARM_TEXT_BYTES);
    std::memcpy(list.dates[to], g_saved.dates[from], ALARM_STAMP_BYTES);
    std::memcpy(list.times[to], g_saved.times[from], ALARM_STAMP_BYTES);
    list.numbers[to] = g_saved.numbers[from];
}

// Rebuilds the list in place from the copy in g_saved, closing the gaps without changing the
// order. If the second of five entries has gone, entries 0, 2, 3 and 4 become 0 to 3 and the count
// 4.
void Alarm_ClearScan()
{
    AlarmActiveList &list = Alarm_Active();
    std::memcpy(&g_saved, &list, sizeof g_saved);
    const int count = list.count < ALARM_ACTIVE_MAX ? list.count : ALARM_ACTIVE_MAX;
    int kept = 0;
    for (int from = 0; from < count; ++from) {
        if (entryGone(from)) {
            Alarm_ListChanged = 1;
            continue;
        }
        Alarm_KeepEntry(from, kept++);
    }
    list.count = uint16_t(kept);
}

void Alarm_Scan()
{
    // Clearing first frees entries for new alarms and lets a condition alarm that moved to another
    // zone lose its old entry before the new one is added.
    Alarm_ClearScan();
    if (AlarmPara_BitSectionInUse()) {
        const uint8_t mode = Alarm_Digital[3];
        if (mode == 0 || mode == 1)
            Alarm_ScanBitsOn();
        else if (mode == 2)
            Alarm_ScanBitsByValue();
    }
    if (AlarmPara_WordSectionInUse()) {
        AlarmActiveList &list = Alarm_Active();
        for (int w = 0; w < conditionAlarmCount(); ++w) {
            for (int k = 0; k < ZONES; ++k) {
                if (zoneBlock(w, k)[0] != 1 || !Alarm_ZoneHolds(w, k))
                    continue;
                if (!list.zoneActive[w][k]) {
                    const int entry = nextEntry();
                    if (entry >= 0)
                        Alarm_RaiseZone(entry, w, k);
                }
                // The first enabled zone that holds decides, already active or not, so a scan
                // raises at most one zone per condition alarm.
                break;
            }
            setF64(conditionRecord(w) + 12, f64At(conditionRecord(w) + 4));
        }
    }
    if (Alarm_ListChanged) {
        for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i) {
            const int type = Item_Attr[i].konglx();
            if (type == KIND_ALARM || type == KIND_HIS_ALARM)
                Item_Attr[i].u8(ITEM_REDRAW) = 1;
        }
        Alarm_ListChanged = 0;
    }
}

void AlarmHistory_Add(int index, bool isCondition, int zone)
{
    // A full history drops its oldest record by moving the others down one place, so the newest is
    // at the end.
    if (AlarmHistory.count >= ALARM_HISTORY_RECORDS) {
        std::memmove(AlarmHistory.texts[0], AlarmHistory.texts[1],
                     sizeof AlarmHistory.texts - sizeof AlarmHistory.texts[0]);
        std::memmove(AlarmHistory.dates[0], AlarmHistory.dates[1],
                     sizeof AlarmHistory.dates - sizeof AlarmHistory.dates[0]);
        std::memmove(AlarmHistory.times[0], AlarmHistory.times[1],
                     sizeof AlarmHistory.times - sizeof AlarmHistory.times[0]);
        AlarmHistory.count = ALARM_HISTORY_RECORDS - 1;
    }
    const int at = AlarmHistory.count;
    stamp(AlarmHistory.dates[at], AlarmHistory.times[at]);
    alarmText(AlarmHistory.texts[at], isCondition ? 0 : index, isCondition ? index : -1, zone);
    AlarmHistory.count = uint16_t(at + 1);

    if (AlarmRecent.count >= ALARM_RECENT_MAX)
        AlarmRecent.count = 0;
    const int recent = AlarmRecent.count;
    std::memcpy(AlarmRecent.dates[recent], AlarmHistory.dates[at], ALARM_STAMP_BYTES);
    std::memcpy(AlarmRecent.times[recent], AlarmHistory.times[at], ALARM_STAMP_BYTES);
    std::memcpy(AlarmRecent.texts[recent], AlarmHistory.texts[at], ALARM_TEXT_BYTES);
    // The recent list starts over at 0 instead of shifting. Each time it fills, the history is
    // copied to the flash scratch, with the scheduler locked so that no other task runs in the
    // middle of the copy.
    if (++AlarmRecent.count >= ALARM_RECENT_MAX) {
        AlarmRecent.count = 0;
        OSSchedLock();
        AlarmHistory_Save();
        OSSchedUnlock();
    }
}

void AlarmHistory_Save()
{
    if (anySectionInUse())
        std::memcpy(g_flashScratch, &AlarmHistory, sizeof AlarmHistory);
}

// The records are zeroed first because the retentive image and the flash scratch are then written
// from them.
void AlarmHistory_Clear()
{
    std::memset(&AlarmHistory, 0, sizeof AlarmHistory);
    std::memset(&AlarmRecent, 0, sizeof AlarmRecent);
    Retentive_BuildImage(3999, anySectionInUse() ? reinterpret_cast<const uint8_t *>(&AlarmRecent)
                                                 : nullptr);
    std::memcpy(g_flashScratch, &AlarmHistory, sizeof AlarmHistory);
}

// Rewrites only the texts; stamps and history records keep what they had. Entries are matched to
// the table by number, and one without an active zone gets an empty text.
void Alarm_RefreshTexts()
{
    AlarmActiveList &list = Alarm_Active();
    const int language = SysPara_CurrentLanguage();
    const int count = list.count < ALARM_ACTIVE_MAX ? list.count : ALARM_ACTIVE_MAX;
    for (int e = 0; e < count; ++e) {
        const int number = list.numbers[e];
        if (number < ALARM_CONDITION_BASE) {
            copyText(list.texts[e], tableText(number, -1, 0, language));
            continue;
        }
        const int w = number - ALARM_CONDITION_BASE;
        const int k = w < ALARM_WORD_MAX ? firstActiveZone(w) : -1;
        copyText(list.texts[e], k < 0 ? nullptr : tableText(0, w, k, language));
    }
}

void AlarmScan_Pass()
{
    // The counters climb to 21 and then alternate between 20 and 21, so the test for 20 below is
    // met on pass 20, 22, 24 and so on.
    for (uint8_t &c : AlarmScan_Counters)
        c = c > 20 ? 20 : uint8_t(c + 1);
    if (anySectionInUse() && AlarmScan_Counters[0] == 20)
        Alarm_Scan();
    const int period = g_alarmScanHooks.repeatMode && g_alarmScanHooks.repeatMode() == 1 ? 10 : 2;
    uint8_t &counter =
        g_alarmScanHooks.repeatCounter ? *g_alarmScanHooks.repeatCounter() : g_repeatCounter;
    // With period 10 the press comes on one pass in ten, with period 2 on every second one. The
    // modulo also brings the counter back into range when the period shrinks: 7 becomes 8 % 2 = 0.
    counter = uint8_t((counter + 1) % period);
    if (counter == period - 1 && g_alarmScanHooks.repeatPressed)
        g_alarmScanHooks.repeatPressed();
}

// Leaves the active list and the history as they are.
void Alarms_Reset()
{
    std::memset(&AlarmRecent, 0, sizeof AlarmRecent);
    AlarmScan_Counters[0] = AlarmScan_Counters[1] = 0;
    g_repeatCounter = 0;
}

void Alarms_Install()
{
    g_workerPasses.alarmScan = AlarmScan_Pass;
    g_startupHooks.startAlarms = AlarmHistory_Clear;
}
