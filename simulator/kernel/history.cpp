/*
 * Samples a set of channels into fixed-size, time-stamped records in one RAM buffer and builds the
 * save images of that buffer in the shared scratch buffer. History_Load has to run before any
 * sampling, because it derives the words per record on which every record offset depends, and it
 * restores saved records. History_Trigger decides when a sample is due: internal memory is read at
 * once, while for a PLC link byte 0 of Collect_Settings becomes 1 and the record is stored when
 * the installed reply hook finds that byte at 2. Settings, record count and trigger state all live
 * in Collect_Settings.
 */
#include "history.h"

#include "addrtable.h"
#include "alarms.h"
#include "debugprintf.h"
#include "flashblock.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "tickperiod.h"
#include "valueconv.h"
#include "workertasks.h"
#include "linkelements.h"
#include "linkstate.h"
#include "linkstore.h"
#include "writequeue.h"

#include <cstdio>
#include <cstring>

uint8_t History_Buffer[HISTORY_BUFFER_SIZE];
uint32_t History_DisplayLimit = 0;
uint16_t History_Dropped = 0;
uint8_t History_Wrapped = 0;

namespace {

// Stands at offset 12 of a save head; a block without it is taken as holding no records.
constexpr char SAVE_TAG[] = "HistoryABCDEF";
// Channel i's settings start at 140 + 40 * i in Collect_Settings, channel 2's at 220, and their
// first byte is the value type.
constexpr int CHANNEL_BASE = 140;
constexpr int CHANNEL_SIZE = 40;
constexpr int TRIGGER_ADDR = 32;
constexpr int NOTIFY_ADDR = 104;

// Trigger state: the periodic mode's period on the tick clock; the minute mode's counter and
// handled mark; the automatic export's minutes.
TickPeriod g_period = TICK_PERIOD_STOPPED;
uint32_t g_minutes = 0;
bool g_minuteHandled = false;
uint32_t g_exportMinutes = 0;
// -1 equals no clock minute, so the first counting pass after a reset counts a minute at once.
int g_lastMinute = -1;

// Copied rather than cast, so the alignment of the byte array does not matter.
uint32_t u32At(int at)
{
    uint32_t v;
    std::memcpy(&v, Collect_Settings + at, sizeof v);
    return v;
}

void setU32(int at, uint32_t v)
{
    std::memcpy(Collect_Settings + at, &v, sizeof v);
}

uint16_t u16At(int at)
{
    return uint16_t(Collect_Settings[at] | Collect_Settings[at + 1] << 8);
}

// Channels of types 0, 1 and 4 take 1 + 2 + 2 = 5 words, which makes a record of 2 * 5 + 20 = 30
// bytes.
int channelWords(uint8_t type)
{
    return type == 0 || type == 2 ? 1 : 2;
}

// There is no range check here: callers keep i below the number of records the buffer has room
// for.
uint8_t *record(uint32_t i)
{
    return History_Buffer + size_t(i) * size_t(History_RecordSize());
}

// Offset 24 holds the records now in the buffer. Offset 28 counts samples separately and goes on
// rising when old records are dropped.
void setCount(uint32_t n)
{
    setU32(24, n);
}

// Clearing the head first also supplies the zero byte after the tag, which tagged() requires.
void putHead(uint8_t *out, uint8_t full, uint32_t records, uint32_t bytes)
{
    std::memset(out, 0, HISTORY_SAVE_HEAD);
    out[0] = full;
    std::memcpy(out + 4, &records, 4);
    std::memcpy(out + 8, &bytes, 4);
    std::memcpy(out + 12, SAVE_TAG, sizeof SAVE_TAG - 1);
}

bool tagged(const uint8_t *head)
{
    return std::memcmp(head + 12, SAVE_TAG, sizeof SAVE_TAG - 1) == 0 && head[12 + sizeof SAVE_TAG - 1] == 0;
}

// The records of a save block that fit the buffer from record `at` on.
uint32_t recordsThatFit(uint32_t at, uint32_t records)
{
    const uint32_t s = uint32_t(History_RecordSize());
    const uint32_t room = HISTORY_BUFFER_SIZE / s;
    // With room for 100 records, 25 records from 90 on are cut to 10. Testing `at` first keeps
    // room - at from wrapping below zero.
    return at >= room ? 0 : (records < room - at ? records : room - at);
}

// Puts the tail block's records behind those of the full block. It relies on History_Load having
// set the count from the full block, since the tail's place is worked out from that count.
void History_RestoreTail()
{
    // Only the head is read at first: it tells how many records the second read has to fetch.
    Flash_ReadBlock(HISTORY_TAIL_BLOCK, g_flashScratch, HISTORY_SAVE_HEAD);
    if (!tagged(g_flashScratch))
        return;
    const uint32_t s = uint32_t(History_RecordSize());
    uint32_t tail;
    std::memcpy(&tail, g_flashScratch + 4, 4);
    Debug_Printf("times_sample_len %d\r\n", int(tail));
    uint32_t count = History_Count();
    const bool full = count >= HISTORY_GROW_LIMIT / s;
    uint32_t at;
    if (count == 0 || count <= uint32_t(HISTORY_SAVE_EVERY)) {
        count = tail;
        at = 0;
    } else if (g_flashScratch[0] == 1) {
        // History_BuildSaveBlock sets this flag when the buffer stood at its maximum and it saved
        // the last whole interval, so the tail ends at the maximum.
        count = History_Maximum();
        at = count >= uint32_t(HISTORY_SAVE_EVERY) ? count - HISTORY_SAVE_EVERY : 0;
    } else {
        // The count is cut back to whole save intervals before the tail is added: with intervals
        // of 100, a count of 300 and a tail of 25 give 325, and the tail goes in at 300.
        if (!full)
            count = count - count % HISTORY_SAVE_EVERY + tail;
        at = count >= tail ? count - tail : 0;
    }
    // A damaged head never reads or writes past the buffers.
    tail = recordsThatFit(at, tail);
    if (uint64_t(tail) * s + HISTORY_SAVE_HEAD > FLASH_SCRATCH_SIZE)
        tail = (FLASH_SCRATCH_SIZE - HISTORY_SAVE_HEAD) / s;
    Flash_ReadBlock(HISTORY_TAIL_BLOCK, g_flashScratch, tail * s + HISTORY_SAVE_HEAD);
    // A full buffer first moves down by the tail's records, losing its oldest, so that the tail
    // can take the freed end.
    if (full && tail * s <= HISTORY_BUFFER_SIZE)
        std::memmove(History_Buffer, History_Buffer + tail * s, HISTORY_BUFFER_SIZE - tail * s);
    std::memcpy(record(at), g_flashScratch + HISTORY_SAVE_HEAD, size_t(tail) * s);
    if (count > HISTORY_BUFFER_SIZE / s)
        count = HISTORY_BUFFER_SIZE / s;
    setCount(count);
    // The sample counter resumes at the record count, so the next full image is due when it
    // reaches a multiple of HISTORY_SAVE_EVERY.
    setU32(28, count);
}

void markDisplays()
{
    for (int i = 0; i < Item_Count && i < ITEM_TABLE_MAX; ++i) {
        const int type = Item_Attr[i].konglx();
        if (type == KIND_HIS_DATA || type == KIND_HIS_TREND)
            Item_Attr[i].u8(ITEM_REDRAW) = 1;
    }
}

// Makes room for one record: the oldest goes when the buffer is full or at its maximum.
void makeRoom()
{
    const uint32_t s = uint32_t(History_RecordSize());
    const uint32_t count = History_Count();
    // Two limits apply, the bytes in use and the record maximum; an empty buffer has nothing to
    // drop.
    if (count == 0 || (count * s < HISTORY_GROW_LIMIT && count < History_Maximum()))
        return;
    // Record 0 is the oldest. Moving the rest down keeps index order equal to time order and
    // leaves record(History_Count()) as the next free slot.
    std::memmove(History_Buffer, History_Buffer + s, size_t(count - 1) * s);
    setCount(count - 1);
    // Counts the drops since the last full image; once the buffer has wrapped,
    // History_BuildSaveBlock can use it as the tail's length.
    ++History_Dropped;
    History_Wrapped = 1;
}

// Writes the date text to bytes 0 to 9 and a time text such as 09:05:30 to bytes 10 to 17, without
// terminators. The remainders keep each field at its width whatever the clock holds, and
// History_FindWindowStart parses these fixed positions.
void stamp(uint8_t *r)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04u/%02u/%02u", unsigned(PanelClock.year) % 10000u,
                  unsigned(PanelClock.month) % 100u, unsigned(PanelClock.day) % 100u);
    std::memcpy(r, text, 10);
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned(PanelClock.hour) % 100u,
                  unsigned(PanelClock.minute) % 100u, unsigned(PanelClock.second) % 100u);
    std::memcpy(r + 10, text, 8);
    r[18] = r[19] = 0;
}

// Called once the record's bytes are in place, because raising the count is what makes the record
// part of the history.
void finishSample()
{
    const uint32_t since = u32At(28) + 1;
    setU32(28, since);
    const uint32_t count = History_Count() + 1;
    setCount(count);
    // Tested on the sample counter, so saves continue when the record count stays at its maximum.
    // The scheduler lock keeps other tasks off the shared scratch buffer while the image is built.
    if (since % HISTORY_SAVE_EVERY == 0) {
        OSSchedLock();
        History_BuildFullBlock();
        OSSchedUnlock();
    }
    // Back to idle: the periodic and minute modes ask a link for nothing new until this byte is 0.
    Collect_Settings[0] = 0;
    markDisplays();
    // The field at 16 is a percentage of the maximum: 50 with a maximum of 200 writes a 1 to the
    // notify address when record 100 is stored. The test is for equality, so counts beyond it
    // write nothing.
    if (Collect_Settings[5] == 1 &&
        count == uint32_t(double(u16At(16)) / 100.0 * double(History_Maximum()))) {
        ItemAddr *notify = reinterpret_cast<ItemAddr *>(Collect_Settings + NOTIFY_ADDR);
        notify->count = 1;
        notify->writeLow = 1;
        WriteValue_SetU32(1);
        Plc_QueueWrite(notify, PANEL_WRITE_ITEM, 0);
    }
}

// A link other than 0, 1 or 2 takes no sample. For links 1 and 2 this only raises the request;
// History_AddLinkSample stores the record later.
void takeSample()
{
    const uint8_t link = Collect_Settings[68];
    if (link == 0) {
        History_AddSample();
    } else if (link == 1 || link == 2) {
        Collect_Settings[0] = 1;
    }
}

// The settings' own counter shows the time since the last sample in its turns of 120 ms.
void mirrorTurns()
{
    // 3 seconds show as 3000 / 120 = 25; the value is held at 65535 because the field has 16 bits.
    const uint32_t turns = TickPeriod_ElapsedMs(g_period) / 120;
    const uint16_t t = uint16_t(turns < 0xFFFF ? turns : 0xFFFF);
    std::memcpy(Collect_Settings + 10, &t, sizeof t);
}

}  // namespace

uint32_t History_Count()
{
    return u32At(24);
}

uint32_t History_Maximum()
{
    return u32At(20);
}

int History_Words()
{
    return Collect_Settings[1];
}

int History_RecordSize()
{
    return 2 * History_Words() + 20;
}

bool History_InUse()
{
    return Collect_Settings[6] == 1;
}

void History_Load()
{
    int words = 0;
    for (int i = 0; i < History_Channels(); ++i)
        words += channelWords(Collect_Settings[CHANNEL_BASE + CHANNEL_SIZE * i]);
    // Stored before the record size is taken, since History_RecordSize computes from this byte.
    Collect_Settings[1] = uint8_t(words);
    const uint32_t s = uint32_t(History_RecordSize());
    History_DisplayLimit = HISTORY_BUFFER_SIZE / s;
    uint32_t maximum = History_Maximum();
    if (maximum > History_DisplayLimit)
        maximum = History_DisplayLimit;
    // Rounded up so that a maximum above one save interval is a whole number of them: with
    // intervals of 100, 250 becomes 300. History_BuildSaveBlock sets its full flag only at such a
    // count.
    if (maximum > uint32_t(HISTORY_SAVE_EVERY) && maximum % HISTORY_SAVE_EVERY != 0)
        maximum += HISTORY_SAVE_EVERY - maximum % HISTORY_SAVE_EVERY;
    setU32(20, maximum);
    History_Dropped = 0;
    History_Wrapped = 0;
    setCount(0);
    setU32(28, 0);
    // The counts are cleared before this test, so a history not in use holds no records.
    if (!History_InUse())
        return;
    Flash_ReadBlock(HISTORY_FULL_BLOCK, g_flashScratch, HISTORY_SAVE_HEAD);
    if (tagged(g_flashScratch)) {
        uint32_t records;
        std::memcpy(&records, g_flashScratch + 4, 4);
        records = recordsThatFit(0, records);
        if (uint64_t(records) * s + HISTORY_SAVE_HEAD > FLASH_SCRATCH_SIZE)
            records = (FLASH_SCRATCH_SIZE - HISTORY_SAVE_HEAD) / s;
        Flash_ReadBlock(HISTORY_FULL_BLOCK, g_flashScratch, records * s + HISTORY_SAVE_HEAD);
        std::memcpy(History_Buffer, g_flashScratch + HISTORY_SAVE_HEAD, size_t(records) * s);
        setCount(records);
    }
    History_RestoreTail();
}

void History_AddSample()
{
    // Room comes first, because dropping a record lowers the count and with it the slot the new
    // record goes to.
    makeRoom();
    uint8_t *r = record(History_Count());
    stamp(r);
    const char area = Collect_Settings[69] == 'W' ? 'W' : 'Z';
    const uint32_t first = u32At(76);
    for (int k = 0; k < History_Words(); ++k) {
        const uint16_t w = Memory_ReadWord(area, first + uint32_t(k));
        // Internal words are stored low byte first, and History_ChannelValue reads them back
        // without a link's conversion.
        r[20 + 2 * k] = uint8_t(w);
        r[20 + 2 * k + 1] = uint8_t(w >> 8);
    }
    finishSample();
}

// Capped so that loops over the channel settings stop at COLLECT_CHANNELS whatever the settings
// hold.
int History_Channels()
{
    return Collect_Settings[2] < COLLECT_CHANNELS ? Collect_Settings[2] : COLLECT_CHANNELS;
}

// When true, a 32-bit value fills one element instead of two, so a reply is taken apart by channel
// and not by word.
bool History_ElementPerChannel(int plcType, int subtype, char area)
{
    return Link_ElementsPerValue(plcType, subtype, uint8_t(area), true) == 1 ||
           Link_FxLinkLongCounters(plcType, subtype, uint8_t(area), u32At(76));
}

// elementBytes is the distance between elements in `values`. The caller makes sure the reply holds
// them all, as the hook in History_Install does.
void History_AddLinkSample(int link, const uint8_t *values, int elementBytes, bool perChannel)
{
    if (Collect_Settings[68] != link || !values)
        return;
    makeRoom();
    uint8_t *r = record(History_Count());
    stamp(r);
    if (perChannel) {
        // Channel i is element i whole: a 32-bit channel all four bytes of its element, a 16-bit
        // one the element's low half.
        int at = 20;
        // With 4-byte elements, a 16-bit channel followed by a 32-bit one takes bytes 0 and 1,
        // then bytes 4 to 7, and puts them at record offsets 20 and 22.
        for (int i = 0; i < History_Channels(); ++i) {
            const int bytes = 2 * channelWords(Collect_Settings[CHANNEL_BASE + CHANNEL_SIZE * i]);
            std::memcpy(r + at, values + size_t(i) * size_t(elementBytes),
                        size_t(bytes < elementBytes ? bytes : elementBytes));
            at += bytes;
        }
        finishSample();
        return;
    }
    // The words keep the reply's byte order: a channel is decoded by the link's own conversion,
    // as an item reading the same word decodes the reply, so swapping them here would give every
    // sample of the link with its two bytes exchanged.
    for (int k = 0; k < History_Words(); ++k) {
        const uint8_t *e = values + size_t(k) * size_t(elementBytes);
        r[20 + 2 * k] = e[0];
        r[20 + 2 * k + 1] = e[1];
    }
    finishSample();
}

// Leaves the image in g_flashScratch, overwriting whatever a loader had there.
void History_BuildFullBlock()
{
    if (!History_InUse())
        return;
    const uint32_t s = uint32_t(History_RecordSize());
    // Below one save interval the image holds no records; the tail image then carries them all.
    uint32_t n = History_Count() >= uint32_t(HISTORY_SAVE_EVERY) ? History_Count() : 0;
    if (uint64_t(n) * s + HISTORY_SAVE_HEAD > FLASH_SCRATCH_SIZE)
        n = (FLASH_SCRATCH_SIZE - HISTORY_SAVE_HEAD) / s;
    putHead(g_flashScratch, 0, n, n * s);
    std::memcpy(g_flashScratch + HISTORY_SAVE_HEAD, History_Buffer, size_t(n) * s);
    // Drops are counted anew from this image on, so that the count tells how many records are
    // newer than it.
    History_Dropped = 0;
}

// Builds the tail image from the newest n records, those at the end of the buffer, in the layout
// that History_RestoreTail reads.
void History_BuildSaveBlock()
{
    if (!History_InUse())
        return;
    const uint32_t s = uint32_t(History_RecordSize());
    const uint32_t count = History_Count();
    uint32_t n;
    uint8_t full = 0;
    if (count <= uint32_t(HISTORY_SAVE_EVERY)) {
        n = count;
    } else if (count == History_Maximum() && count % HISTORY_SAVE_EVERY == 0) {
        n = HISTORY_SAVE_EVERY;
        full = 1;
    } else {
        // After a wrap the count no longer shows how many records are new, so the drops since the
        // last full image do. Before that the remainder serves: 325 records at intervals of 100
        // give a tail of 25.
        n = History_Wrapped ? History_Dropped : count % HISTORY_SAVE_EVERY;
    }
    // Keeps count - n from wrapping below zero in the record index.
    if (n > count)
        n = count;
    putHead(g_flashScratch, full, n, n * s);
    std::memcpy(g_flashScratch + HISTORY_SAVE_HEAD, record(count - n), size_t(n) * s);
}

// Only the count changes: the record bytes and the sample counter at offset 28 keep their values.
void History_ClearRecords()
{
    setCount(0);
}

// The scratch buffer gets a tagged head with zero records, which differs from an untagged block: a
// restore accepts it and finds nothing.
void History_ClearSaveBlock()
{
    setCount(0);
    if (History_InUse())
        putHead(g_flashScratch, 0, 0, 0);
}

// byteOffset counts from the end of the stamp, so after a 16-bit channel 0, channel 1 is at 2.
// Arguments out of range give 0.0, but index is held only to the buffer's room; keeping it below
// History_Count is up to the caller.
double History_ChannelValue(int channel, uint32_t index, int byteOffset)
{
    if (channel < 0 || channel >= COLLECT_CHANNELS || byteOffset < 0 ||
        index >= History_DisplayLimit)
        return 0.0;
    const uint8_t type = Collect_Settings[CHANNEL_BASE + CHANNEL_SIZE * channel];
    const int size = type == 1 || type == 3 || type == 4 ? 4 : 2;
    if (byteOffset + size > 2 * History_Words())
        return 0.0;
    uint8_t b[4] = {0, 0, 0, 0};
    std::memcpy(b, record(index) + 20 + byteOffset, size_t(size));
    const uint8_t link = Collect_Settings[68];
    if (type > 4)
        return Com1_DecodeU16(b);
    // Internal samples are copied as they stand. Link samples still have the reply's byte order
    // and need the conversion of the link they came from.
    if (link == 0) {
        uint16_t w;
        uint32_t d;
        float f;
        std::memcpy(&w, b, 2);
        std::memcpy(&d, b, 4);
        std::memcpy(&f, b, 4);
        switch (type) {
        case 0: return w;
        case 1: return d;
        case 2: return int16_t(w);
        case 3: return int32_t(d);
        default: return f;
        }
    }
    const bool com1 = link == 1;
    switch (type) {
    case 0: return com1 ? Com1_DecodeU16(b) : Com2_DecodeU16(b);
    case 1: return com1 ? Com1_DecodeU32(b) : Com2_DecodeU32(b);
    case 2: return com1 ? Com1_DecodeS16(b) : Com2_DecodeS16(b);
    case 3: return com1 ? Com1_DecodeS32(b) : Com2_DecodeS32(b);
    default: return com1 ? Com1_DecodeFloat(b) : Com2_DecodeFloat(b);
    }
}

// Gives the step from one element to the next in a reply buffer, by which History_AddLinkSample
// walks.
int History_ElementBytes(int plcType, int subtype, char area)
{
    if (Link_FourByteModbusArea(plcType, uint8_t(area)) ||
        Link_FxLinkLongCounters(plcType, subtype, uint8_t(area), u32At(76)))
        return 4;
    if (area == 'v' && plcType == 9)
        return 4;
    // The programming port's driver unpacks each 32-bit counter into four bytes, whichever
    // family's PLC type it serves.
    if (Link_CountPerElement(plcType, subtype, uint8_t(area)) == 2)
        return 4;
    return 2;
}

// Walks back from the newest record to the first one at least `seconds` older and returns the
// index after it. With records at 0, 10, 20 and 30 seconds and a window of 20, record 1 is the
// first that far back, so the answer is 2. Record 0 is not tested: the lowest answer for two or
// more records is 1.
uint32_t History_FindWindowStart(uint32_t seconds)
{
    const uint32_t count = History_Count();
    if (count < 2)
        return 0;
    // Time of day in seconds from the stamp's text: 09:05:30 gives 32400 + 300 + 30 = 32730.
    auto timeOf = [](uint32_t i) {
        const uint8_t *t = record(i) + 10;
        auto two = [t](int at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
        return uint32_t(two(0) * 3600 + two(3) * 60 + two(6));
    };
    const uint32_t last = timeOf(count - 1);
    // The difference is unsigned, so a record with a later time of day than the last one gives a
    // huge value and ends the window.
    for (uint32_t i = count - 2; i >= 1; --i)
        if (uint32_t(last - timeOf(i)) >= seconds)
            return i + 1;
    return 1;
}

// Adds to a time of day, carrying upwards: 23:59:50 plus 3675 seconds gives 1, 1, 5 in result,
// hour first. The hour is brought back by 24 only once, so `seconds` has to stay below a day.
void History_AddSeconds(int second, uint32_t seconds, int hour, int minute, int result[3])
{
    int h = hour + int(seconds / 3600);
    int m = minute + int(seconds % 3600 / 60);
    int s = second + int(seconds % 60);
    if (s >= 60) {
        s -= 60;
        ++m;
    }
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    if (h >= 24)
        h -= 24;
    result[0] = h;
    result[1] = m;
    result[2] = s;
}

void History_Trigger()
{
    if (!History_InUse() || AlarmScan_Counters[1] <= 19)
        return;
    // Counts changes of the clock's minute, so several calls within one minute count once.
    if (Collect_Settings[1428] == 1 && PanelClock.minute != g_lastMinute) {
        ++g_exportMinutes;
        g_lastMinute = PanelClock.minute;
    }
    // The field at 1432 is in hours, 0 meaning no export: 2 requests one when the 121st minute is
    // counted. Standing before the test for a full history, it goes on after sampling has stopped.
    if (u32At(1432) != 0 && g_exportMinutes > 60u * u32At(1432)) {
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        UiRequestFlags[UI_REQ_HISTORY_EXPORT] = 1;
        g_exportMinutes = 0;
    }
    // With byte 4 at 1 collection stops at the maximum; with other values makeRoom drops the
    // oldest record instead.
    if (Collect_Settings[4] == 1 && History_Count() >= History_Maximum())
        return;
    const bool linkSample = Collect_Settings[68] != 0;
    switch (Collect_Settings[3]) {
    case 0:
        // A link sample still under way holds the period back, so requests do not pile up.
        if (Collect_Settings[0] != 0)
            break;
        // The period is kept in seconds of the tick clock, however long the system task's turn.
        if (TickPeriod_Due(g_period, TickPeriod_TicksOfSeconds(u16At(12))))
            takeSample();
        mirrorTurns();
        break;
    case 1:
        // A rising edge is byte 8 at 1 with byte 9, the state of the pass before, at 0. On a link
        // an edge is also accepted in state 2, which puts the request back to 1.
        if (Collect_Settings[8] == 1 && Collect_Settings[9] == 0 &&
            (!linkSample || Collect_Settings[0] == 0 || Collect_Settings[0] == 2))
            takeSample();
        // Copied even when the edge took no sample, so an edge met while a request is pending is
        // not made up later.
        Collect_Settings[9] = Collect_Settings[8];
        break;
    case 2:
        // A minute is counted at its second 0, and the mark keeps further passes in that second
        // from counting it again.
        if (PanelClock.second != 0) {
            g_minuteHandled = false;
            break;
        }
        if (g_minuteHandled)
            break;
        g_minuteHandled = true;
        // 5 in the field at 14 samples on the fifth counted minute; 0 and 1 both sample on each.
        if (++g_minutes < u16At(14))
            break;
        g_minutes = 0;
        // The minute counter has already restarted, so a turn that finds the link busy is skipped,
        // not delayed.
        if (!linkSample || Collect_Settings[0] == 0)
            takeSample();
        break;
    default: break;
    }
}

// Only refreshes byte 8; the edge is found and the sample taken by History_Trigger.
void History_TriggerFromInternal()
{
    const ItemAddr *trigger = reinterpret_cast<const ItemAddr *>(Collect_Settings + TRIGGER_ADDR);
    const bool room = History_Count() < History_Maximum() || Collect_Settings[4] != 1;
    if (History_InUse() && room && Collect_Settings[3] == 1 && trigger->link == 0)
        Collect_Settings[8] = Memory_ReadBit(trigger->address);
}

void History_TriggerFromReply(LinkChannel &link)
{
    const ItemAddr *trigger = reinterpret_cast<const ItemAddr *>(Collect_Settings + TRIGGER_ADDR);
    if (!History_InUse() || Collect_Settings[3] != 1 || trigger->link != link.number ||
        trigger->area != link.request.area || Link_AreaKind(trigger->area) != AREA_KIND_BIT)
        return;
    double v;
    // A reply that does not carry the bit leaves byte 8 at its last state, so it makes no false
    // edge.
    if (Link_TakeTriggerBit(link, trigger->address, &v))
        Collect_Settings[8] = v >= 0.5 ? 1 : 0;
}

// Clears the trigger timing and drop marks only; the record count in Collect_Settings is left to
// History_Load.
void History_Reset()
{
    TickPeriod_Stop(g_period);
    g_minutes = g_exportMinutes = 0;
    g_minuteHandled = false;
    g_lastMinute = -1;
    History_Dropped = 0;
    History_Wrapped = 0;
}

// Adds the trigger bit's group to the read table, since History_TriggerFromReply can only pick the
// bit out of a reply that covers it.
void History_AppendTriggerRead()
{
    const ItemAddr *trigger = reinterpret_cast<const ItemAddr *>(Collect_Settings + TRIGGER_ADDR);
    if (!History_InUse() || Collect_Settings[3] != 1 || (trigger->link != 1 && trigger->link != 2))
        return;
    // The bit's group as the first link reads its bit areas, whatever link the bit is on.
    const bool wide = (trigger->area == 'K' || trigger->area == 'H') && Com1_Settings.plcType == 1;
    const uint32_t unit = wide ? 16 : 8;
    AddrParaEntry e{};
    e.area = trigger->area;
    e.link = trigger->link;
    e.kind = 0;
    e.station = trigger->station;
    e.count = 1;
    // Rounded down to the group's first bit: address 45 is read from 40 in groups of 8 and from 32
    // in groups of 16.
    e.address = trigger->address - trigger->address % unit;
    AddrTable_Append(e);
}

void History_Install()
{
    g_projectLoadHooks.historyLoad = History_Load;
    g_addrTableHooks.appendSectionReads = History_AppendTriggerRead;
    // A reply is the sample's when the collection waits for this link's read of its words.
    g_linkStoreHooks.historySample = [](LinkChannel &link) {
        const PlcRequest &r = link.request;
        if (Collect_Settings[0] != 2 || Collect_Settings[68] != link.number ||
            r.area != Collect_Settings[69] || uint32_t(r.address) != u32At(76))
            return false;
        const LinkSettings &s = Link_Settings(link);
        const int step = History_ElementBytes(s.plcType, s.plcSubtype, char(r.area));
        const bool perChannel = History_ElementPerChannel(s.plcType, s.plcSubtype, char(r.area));
        // Checked before the sample is taken, because History_AddLinkSample does not know the
        // buffer's size: 30 words at a step of 4 need 120 bytes.
        if ((perChannel ? History_Channels() : History_Words()) * step > int(TVN_REPLY_BUFFER_SIZE))
            return false;
        History_AddLinkSample(link.number, link.replyBuffer, step, perChannel);
        return true;
    };
}
