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
#include <initializer_list>

DataTransHooks g_dataTransHooks{};

namespace {

// Each periodic entry's runs on the tick clock. The first turn at which the links the entry
// reads or writes take requests starts the count; the first run comes a period later, or at the
// first turn after that when the task was held up (a start-up that waits on a line, a keyboard
// that stops the task), and every run after it a period after the one before, counted from the
// time that run fell due. A run that came so late that the next would follow it within half a
// period counts from itself instead, so that a held-up task does not make up for the lost time
// with two runs in a row.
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

// A link whose task has not yet made its start wait would take the reads and writes of every run
// until then together, as soon as it starts: an entry that reads or writes a PLC starts its count
// only once that link takes requests.
bool linksStarted(const DataTransEntry &e)
{
    if (!g_dataTransHooks.linkStarted)
        return true;
    for (const uint8_t link : {e.sourceLink, e.destLink})
        if ((link == 1 || link == 2) && !g_dataTransHooks.linkStarted(link))
            return false;
    return true;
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
    for (uint32_t i = 0; i < uint32_t(e.count); ++i) {
        const uint32_t to = channelBits ? DataTrans_ChannelBitAddress(uint32_t(e.destAddress), i)
                                        : uint32_t(e.destAddress) + i;
        // A write that finds the queue full is dropped; the next bits still try.
        g_dataTransHooks.queueBitWrite(e.destLink, e.destArea, e.destStation, to,
                                       Memory_ReadBit(uint32_t(e.sourceAddress) + i));
    }
}

// Counts on a link's area are the driver's: elements of the area, each of which carries one word
// of data, or two where the driver's elements are 32-bit registers, and counts in the driver's
// units (two for each 32-bit counter of the FX programming port, one elsewhere). A value of the
// entry carries one word, two for double words; it takes one element of 32 bits.
int valueWords(const DataTransEntry &e)
{
    return e.dataType == 2 ? 2 : 1;
}

int countPerElement(int link, char area)
{
    const LinkSettings &s = settingsOf(link);
    return Link_CountPerElement(s.plcType, s.plcSubtype, uint8_t(area));
}

int elementWords(int link, char area)
{
    return Link_ElementWords(settingsOf(link).plcType, uint8_t(area)) * countPerElement(link, area);
}

int elementsPerValue(int link, char area, const DataTransEntry &e)
{
    const LinkSettings &s = settingsOf(link);
    return Link_ElementsPerValue(s.plcType, s.plcSubtype, uint8_t(area), e.dataType == 2);
}

// Whole values one read or write of the link carries on the area: the link's block length in
// the area's elements, and no more than one write-queue entry's words.
int valuesPerBlock(int link, char area, const DataTransEntry &e)
{
    int elements = DataTrans_BlockLength(link) / countPerElement(link, area);
    const int words = elementWords(link, area);
    if (elements * words > DATA_TRANS_BLOCK_WRITE_MAX)
        elements = DATA_TRANS_BLOCK_WRITE_MAX / words;
    return elements / elementsPerValue(link, area, e);
}

// Values first .. first + values - 1 of the entry, `words` holding valueWords(e) words for each,
// written to the destination link in writes of its block length; a 32-bit register takes a
// 16-bit value with a high word of 0.
void valuesToLink(const DataTransEntry &e, int first, const uint16_t *words, int values)
{
    if (!g_dataTransHooks.queueWordWrite)
        return;
    const int block = valuesPerBlock(e.destLink, e.destArea, e);
    if (block <= 0)
        return;
    const int per = elementsPerValue(e.destLink, e.destArea, e);
    const int wordsAt = per * elementWords(e.destLink, e.destArea);
    const int carried = valueWords(e);
    uint16_t out[DATA_TRANS_BLOCK_WRITE_MAX];
    for (int v0 = 0; v0 < values; v0 += block) {
        const int n = values - v0 < block ? values - v0 : block;
        int k = 0;
        for (int v = v0; v < v0 + n; ++v)
            for (int w = 0; w < wordsAt && k < DATA_TRANS_BLOCK_WRITE_MAX; ++w)
                out[k++] = w < carried ? words[v * carried + w] : 0;
        g_dataTransHooks.queueWordWrite(e.destLink, e.destArea, e.destStation,
                                        uint32_t(e.destAddress + (first + v0) * per), out, k);
    }
}

// The words of internal memory written to a PLC in blocks of the link's block length.
void wordsFromInternalToLink(const DataTransEntry &e)
{
    const int block = valuesPerBlock(e.destLink, e.destArea, e);
    if (block <= 0)
        return;
    const int carried = valueWords(e);
    uint16_t words[DATA_TRANS_BLOCK_WRITE_MAX];
    for (int v0 = 0; v0 < e.count; v0 += block) {
        const int n = e.count - v0 < block ? e.count - v0 : block;
        for (int i = 0; i < n * carried; ++i)
            words[i] = Memory_ReadWord(e.sourceArea, uint32_t(e.sourceAddress + v0 * carried + i));
        valuesToLink(e, v0, words, n);
    }
}

// A double word of a word area is two of its words: such a transfer moves twice as many words,
// in writes and reads of the block length as words do. Only an area whose elements are 32-bit
// registers, or counters of two units, takes a double word as one element.
DataTransEntry movedAs(DataTransEntry e)
{
    const auto ofWords = [&e](int link, char area) {
        return (link != 1 && link != 2) || elementsPerValue(link, area, e) == 2;
    };
    if (e.dataType == 2 && ofWords(e.sourceLink, e.sourceArea) && ofWords(e.destLink, e.destArea)) {
        e.dataType = 1;
        e.count *= 2;
    }
    return e;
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
    const int block = valuesPerBlock(e.sourceLink, e.sourceArea, e);
    if (block <= 0)
        return;
    const int per = elementsPerValue(e.sourceLink, e.sourceArea, e);
    const int unit = countPerElement(e.sourceLink, e.sourceArea);
    for (int v0 = 0; v0 < e.count; v0 += block)
        g_dataTransHooks.queueRead(e.sourceLink, e.sourceArea, e.sourceStation,
                                   uint32_t(e.sourceAddress + v0 * per),
                                   (e.count - v0 < block ? e.count - v0 : block) * per * unit, index);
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
    const DataTransEntry e = movedAs(DataTrans_Entry(index));
    if (e.sourceLink == 1 || e.sourceLink == 2) {
        readsFromLink(e, index);
        return;
    }
    if (e.sourceLink != 0)
        return;
    if (e.dataType == 0) {
        if (e.destLink == 0) {
            for (uint32_t i = 0; i < uint32_t(e.count); ++i)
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
            if (!g_clocks[i].started && !linksStarted(e))
                continue;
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

void DataTrans_WordsFromReply(int link, int entry, uint32_t requestAddress, int count,
                              const uint8_t *reply)
{
    if (!validEntry(entry) || count <= 0)
        return;
    const DataTransEntry e = movedAs(DataTrans_Entry(entry));
    const int per = elementsPerValue(link, e.sourceArea, e);
    const int stride = per * elementWords(link, e.sourceArea);  // reply words a value takes
    const int carried = valueWords(e);
    const int64_t offset = int64_t(requestAddress) - e.sourceAddress;
    if (offset < 0 || offset % per != 0)
        return;
    const int first = int(offset / per);
    int values = count / countPerElement(link, e.sourceArea) / per;
    if (values * carried > DATA_TRANS_BLOCK_WRITE_MAX)
        values = DATA_TRANS_BLOCK_WRITE_MAX / carried;
    if (values > e.count - first)
        values = e.count - first;
    if (values <= 0)
        return;
    uint16_t decoded[DATA_TRANS_BLOCK_WRITE_MAX];
    for (int v = 0; v < values; ++v)
        for (int w = 0; w < carried; ++w)
            decoded[v * carried + w] = decodeWord(link, reply + 2 * (v * stride + w));
    if (e.destLink == 0) {
        for (int i = 0; i < values * carried; ++i)
            Memory_WriteWord(e.destArea, uint32_t(e.destAddress + first * carried + i), decoded[i]);
    } else if (e.destLink == 1 || e.destLink == 2) {
        valuesToLink(e, first, decoded, values);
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
                              const uint16_t *data, int count)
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
        e.data[2 * i] = uint8_t(data[i]);
        e.data[2 * i + 1] = uint8_t(data[i] >> 8);
    }
    // A word write carries its first byte as the bit value too, as every other writer does.
    e.bitValue = int8_t(e.data[0]);
    return WriteQueue_Append(*q, e);
}

namespace {

void triggerFromReply(LinkChannel &link)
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

}  // namespace

void Com1_DataTrans_TriggerFromReply()
{
    triggerFromReply(Com1_Link);
}

void Com2_DataTrans_TriggerFromReply()
{
    triggerFromReply(Com2_Link);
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
        if (!c.started && !linksStarted(DataTrans_Entry(i)))
            continue;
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
