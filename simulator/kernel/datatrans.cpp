#include "datatrans.h"

#include "linkelements.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "syspara.h"
#include "tickperiod.h"
#include "valueconv.h"
#include "writequeue.h"

#include <cstring>

DataTransHooks g_dataTransHooks{};

namespace {

// Each periodic entry's runs on the tick clock. The first turn starts the count; the first run
// comes a period later, or at the first turn after that when the task was held up (a start-up
// that waits on a line, a keyboard that stops the task), and every run after it a period after
// the one before, counted from the time that run fell due. A run that came so late that the
// next would follow it within half a period counts from itself instead, so that a held-up
// task does not make up for the lost time with two runs in a row.
struct RunClock {
    uint32_t next;  // tick at which the entry falls due
    uint8_t started;
    uint8_t ran;
};
RunClock g_clocks[DATA_TRANS_TABLE_SIZE];

// The entry's period in ticks: seconds of the tick clock (the dialog offers 1 to 60).
uint32_t periodTicks(const DataTransEntry &e)
{
    return TickPeriod_TicksOfSeconds(e.period > 0 ? e.period : 1);
}

// Whether the entry falls due now; a due entry's clock moves on to its next run.
bool runDue(RunClock &c, uint32_t period, uint32_t now)
{
    if (!c.started) {
        c.started = 1;
        c.ran = 0;
        c.next = now + period;
    }
    if (int32_t(now - c.next) < 0)
        return false;
    const uint32_t due = c.next;
    c.next = due + period;
    if (!c.ran || int32_t(c.next - now) < int32_t(period / 2))
        c.next = now + period;
    c.ran = 1;
    return true;
}

// The idle-screen task's turn as the entry's own turn counter counts it.
constexpr uint32_t TURN_MS = 400;

int32_t i32At(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}

uint16_t u16At(const uint8_t *p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// The elements the entry moves: double words as twice as many words.
int elements(const DataTransEntry &e)
{
    return e.dataType == 2 ? 2 * e.count : e.count;
}

const LinkSettings &settingsOf(int link)
{
    return link == 1 ? Com1_Settings : Com2_Settings;
}

void bitsToLink(const DataTransEntry &e)
{
    if (!g_dataTransHooks.queueBitWrite)
        return;
    const bool channelBits = settingsOf(e.destLink).plcType == 8;
    for (uint32_t i = 0; i < e.count; ++i) {
        const uint32_t to = channelBits ? DataTrans_ChannelBitAddress(uint32_t(e.destAddress), i)
                                        : uint32_t(e.destAddress) + i;
        // A write that finds the queue full is dropped; the next bits still try.
        g_dataTransHooks.queueBitWrite(e.destLink, e.destArea, e.destStation, to,
                                       Memory_ReadBit(uint32_t(e.sourceAddress) + i));
    }
}

void wordsToLink(int link, char area, uint8_t station, uint32_t address, const uint16_t *words,
                 int count)
{
    if (g_dataTransHooks.queueWordWrite)
        g_dataTransHooks.queueWordWrite(link, area, station, address, words, count);
}

// The words of internal memory written to a PLC in blocks of the link's block length.
void wordsFromInternalToLink(const DataTransEntry &e)
{
    const int block = DataTrans_BlockLength(e.destLink);
    if (block == 0)
        return;
    const int n = elements(e);
    uint16_t words[DATA_TRANS_BLOCK_WRITE_MAX];
    for (int start = 0; start < n; start += block) {
        const int count = n - start < block ? n - start : block;
        for (int i = 0; i < count; ++i)
            words[i] = Memory_ReadWord(e.sourceArea, uint32_t(e.sourceAddress + start + i));
        wordsToLink(e.destLink, e.destArea, e.destStation, uint32_t(e.destAddress + start), words,
                    count);
    }
}

void readsFromLink(const DataTransEntry &e, int index)
{
    if (!g_dataTransHooks.queueRead)
        return;
    if (g_dataTransHooks.linkInError && g_dataTransHooks.linkInError(e.sourceLink))
        return;
    if (e.dataType == 0) {
        g_dataTransHooks.queueRead(e.sourceLink, e.sourceArea, e.sourceStation,
                                   uint32_t(e.sourceAddress), (e.count + 7) / 8, index);
        return;
    }
    const int block = DataTrans_BlockLength(e.sourceLink);
    if (block == 0)
        return;
    const int n = elements(e);
    for (int start = 0; start < n; start += block)
        g_dataTransHooks.queueRead(e.sourceLink, e.sourceArea, e.sourceStation,
                                   uint32_t(e.sourceAddress + start),
                                   n - start < block ? n - start : block, index);
}

uint16_t decodeWord(int link, const uint8_t *b)
{
    return link == 1 ? Com1_DecodeU16(b) : Com2_DecodeU16(b);
}

bool validEntry(int entry)
{
    return entry >= 0 && entry < DataTrans_Count && entry < DATA_TRANS_TABLE_SIZE;
}

}  // namespace

DataTransEntry DataTrans_Entry(int index)
{
    const uint8_t *r = DataTrans_Records[index];
    DataTransEntry e{};
    e.mode = r[3];
    e.dataType = r[4];
    e.period = u16At(r + 6);
    e.count = u16At(r + 8);
    e.triggerLink = r[12];
    e.triggerArea = char(r[13]);
    e.triggerAddress = i32At(r + 20);
    e.sourceLink = r[48];
    e.sourceArea = char(r[49]);
    e.sourceStation = r[50];
    e.sourceAddress = i32At(r + 56);
    e.destLink = r[84];
    e.destArea = char(r[85]);
    e.destStation = r[86];
    e.destAddress = i32At(r + 92);
    return e;
}

int DataTrans_BlockLength(int link)
{
    if (link != 1 && link != 2)
        return 0;
    const int b = settingsOf(link).blockLength;
    return b < DATA_TRANS_BLOCK_WRITE_MAX ? b : DATA_TRANS_BLOCK_WRITE_MAX;
}

uint32_t DataTrans_ChannelBitAddress(uint32_t first, uint32_t i)
{
    const uint32_t a = first + i;
    const uint32_t c = a / 100, b = a % 100;
    if (b >= 32)
        return (c + 2) * 100 + (b - 16) % 16;
    if (b >= 16)
        return (c + 1) * 100 + (b - 16);
    return a;
}

void DataTrans_Run(int index)
{
    if (!validEntry(index))
        return;
    const DataTransEntry e = DataTrans_Entry(index);
    if (e.sourceLink == 1 || e.sourceLink == 2) {
        readsFromLink(e, index);
        return;
    }
    if (e.sourceLink != 0)
        return;
    if (e.dataType == 0) {
        if (e.destLink == 0) {
            for (uint32_t i = 0; i < e.count; ++i)
                Memory_WriteBit(uint32_t(e.destAddress) + i,
                                Memory_ReadBit(uint32_t(e.sourceAddress) + i));
        } else if (e.destLink == 1 || e.destLink == 2) {
            bitsToLink(e);
        }
        return;
    }
    if (e.destLink == 0) {
        if (Memory_WordArea(e.sourceArea) && Memory_WordArea(e.destArea))
            Memory_CopyWords(e.destArea, uint32_t(e.destAddress), e.sourceArea,
                             uint32_t(e.sourceAddress), uint32_t(elements(e)));
    } else if ((e.destLink == 1 || e.destLink == 2) && Memory_WordArea(e.sourceArea)) {
        wordsFromInternalToLink(e);
    }
}

void DataTrans_Schedule()
{
    const int n = DataTrans_Count < DATA_TRANS_TABLE_SIZE ? DataTrans_Count : DATA_TRANS_TABLE_SIZE;
    for (int i = 0; i < n; ++i) {
        uint8_t *r = DataTrans_Records[i];
        const DataTransEntry e = DataTrans_Entry(i);
        if (e.mode == 0) {
            // The interval is kept on the tick clock however long the idle-screen task's turns
            // last (the task wakes when an entry falls due). A run only fills queues and
            // internal memory, so the entries due in one turn all run in it: a rest after each
            // run would stretch every period by the number of entries.
            const uint32_t period = periodTicks(e), now = OSTimeGet();
            if (runDue(g_clocks[i], period, now))
                DataTrans_Run(i);
            const uint32_t since = period - (g_clocks[i].next - now);
            const uint64_t turns = uint64_t(since < period ? since : 0) * OS_TICK_MS / TURN_MS;
            r[2] = uint8_t(turns < 0xFF ? turns : 0xFF);
        } else if (e.mode == 1) {
            if (e.triggerArea == 'B')
                r[0] = Memory_ReadBit(uint32_t(e.triggerAddress));
            if (r[0] == 1 && r[1] == 0)
                DataTrans_Run(i);
            r[1] = r[0];
        }
    }
}

void DataTrans_WordsFromReply(int link, int entry, uint32_t requestAddress, int words,
                              const uint8_t *reply)
{
    if (!validEntry(entry) || words <= 0)
        return;
    const DataTransEntry e = DataTrans_Entry(entry);
    const int block = DataTrans_BlockLength(link);
    if (block == 0)
        return;
    const int k = (int(requestAddress) - e.sourceAddress) / block;
    const uint32_t to = uint32_t(e.destAddress + k * block);
    const int count = words < DATA_TRANS_BLOCK_WRITE_MAX ? words : DATA_TRANS_BLOCK_WRITE_MAX;
    uint16_t decoded[DATA_TRANS_BLOCK_WRITE_MAX];
    for (int i = 0; i < count; ++i)
        decoded[i] = decodeWord(link, reply + 2 * i);
    if (e.destLink == 0) {
        for (int i = 0; i < count; ++i)
            Memory_WriteWord(e.destArea, to + uint32_t(i), decoded[i]);
    } else if (e.destLink == 1 || e.destLink == 2) {
        wordsToLink(e.destLink, e.destArea, e.destStation, to, decoded, count);
    }
}

void DataTrans_BitsFromReply(int link, int entry, int bits, const uint8_t *reply)
{
    (void)link;
    if (!validEntry(entry) || bits <= 0)
        return;
    const DataTransEntry e = DataTrans_Entry(entry);
    for (int i = 0; i < bits; ++i) {
        const uint8_t v = (reply[i / 8] >> (i % 8)) & 1;
        const uint32_t to = uint32_t(e.destAddress) + uint32_t(i);
        if (e.destLink == 0)
            Memory_WriteBit(to, v);
        else if ((e.destLink == 1 || e.destLink == 2) && g_dataTransHooks.queueBitWrite)
            g_dataTransHooks.queueBitWrite(e.destLink, e.destArea, e.destStation, to, v);
    }
}

bool DataTrans_QueueBitWrite(int link, char area, uint8_t station, uint32_t address,
                             uint8_t value)
{
    WriteQueue *q = WriteQueue_ForLink(link);
    if (!q)
        return false;
    WriteQueueEntry e{};
    e.area = uint8_t(area);
    e.station = station;
    e.address = address;
    e.count = 1;
    e.bitValue = value ? 1.0 : 0.0;
    e.data[0] = value ? 1 : 0;
    return WriteQueue_Append(*q, e);
}

bool DataTrans_QueueWordWrite(int link, char area, uint8_t station, uint32_t address,
                              const uint16_t *words, int count)
{
    WriteQueue *q = WriteQueue_ForLink(link);
    if (!q || count <= 0 || count > DATA_TRANS_BLOCK_WRITE_MAX)
        return false;
    WriteQueueEntry e{};
    e.area = uint8_t(area);
    e.station = station;
    e.address = address;
    e.count = int16_t(count);
    for (int i = 0; i < count; ++i) {
        e.data[2 * i] = uint8_t(words[i]);
        e.data[2 * i + 1] = uint8_t(words[i] >> 8);
    }
    // A word write carries its first byte as the bit value too, as every other writer does.
    e.bitValue = int8_t(e.data[0]);
    return WriteQueue_Append(*q, e);
}

void DataTrans_TriggerFromReply(LinkChannel &link)
{
    const uint8_t area = link.request.area;
    if (Link_AreaKind(area) != AREA_KIND_BIT)
        return;
    const int n = DataTrans_Count < DATA_TRANS_TABLE_SIZE ? DataTrans_Count : DATA_TRANS_TABLE_SIZE;
    for (int i = 0; i < n; ++i) {
        uint8_t *r = DataTrans_Records[i];
        const DataTransEntry e = DataTrans_Entry(i);
        if (e.mode != 1 || e.triggerLink != link.number || uint8_t(e.triggerArea) != area ||
            e.triggerAddress < 0)
            continue;
        double v;
        if (!Link_TakeTriggerBit(link, uint32_t(e.triggerAddress), &v))
            continue;
        std::memcpy(r + 24, &v, sizeof v);
        r[0] = v >= 0.5 ? 1 : 0;
    }
}

uint32_t DataTrans_TicksToNextRun()
{
    const int n = DataTrans_Count < DATA_TRANS_TABLE_SIZE ? DataTrans_Count : DATA_TRANS_TABLE_SIZE;
    const uint32_t now = OSTimeGet();
    uint32_t soonest = DATA_TRANS_NO_RUN;
    for (int i = 0; i < n; ++i) {
        if (DataTrans_Records[i][3] != 0)
            continue;
        const RunClock &c = g_clocks[i];
        // An entry not yet started starts at the next turn.
        const int32_t left = c.started ? int32_t(c.next - now) : 0;
        const uint32_t ticks = left > 0 ? uint32_t(left) : 0;
        if (ticks < soonest)
            soonest = ticks;
    }
    return soonest;
}

void DataTrans_Reset()
{
    for (RunClock &c : g_clocks)
        c = RunClock{};
}
