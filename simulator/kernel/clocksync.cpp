#include "clocksync.h"

#include "linkdriver.h"
#include "linkelements.h"
#include "linkframes.h"
#include "linkrequests.h"
#include "memoryareas.h"
#include "startup.h"
#include "tickperiod.h"

#include <cstring>

ClockSetRecord ClockSet_Values;
ClockRequest Clock_WriteRequest;
ClockRequest Clock_ReadRequest;

namespace {

uint16_t bcd(int v)
{
    if (v < 0)
        v = 0;
    return uint16_t(((v / 1000) % 10) << 12 | ((v / 100) % 10) << 8 | ((v / 10) % 10) << 4 | v % 10);
}

// Two BCD digits of a clock byte; a digit above 10 counts as 0, so 0xA5 reads as 105.
int clockByte(uint8_t b)
{
    const int tens = b >> 4;
    const int units = b & 0xF;
    return (tens > 10 ? 0 : tens) * 10 + (units > 10 ? 0 : units);
}

bool linkDirection(uint8_t link)
{
    return link == 1 || link == 2;
}

void setValues(const int v[7])
{
    ClockSet_Values = ClockSetRecord{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

// One direction's step: by interval while nothing is pending, or on a rising trigger. The
// settings are a packed record, so its fields are read and written by value.
struct Direction {
    uint8_t enabled;
    uint32_t mode;
    uint32_t interval;
    uint8_t pending;
    uint32_t counter;
    double trigger;
    double previous;
    TickPeriod *period;
};

// The intervals, in seconds of the tick clock whatever a turn of the system task lasts.
TickPeriod g_writePeriod = TICK_PERIOD_STOPPED;
TickPeriod g_readPeriod = TICK_PERIOD_STOPPED;

void syncStep(Direction &d, void (*transfer)())
{
    if (d.enabled != 1)
        return;
    if (d.mode == 0) {
        if (d.pending)
            return;
        if (TickPeriod_Due(*d.period, TickPeriod_TicksOfSeconds(d.interval)))
            transfer();
        // The settings' counter shows the time since the last transfer in tenths of a second,
        // the unit in which it counts up to interval x 10.
        d.counter = TickPeriod_ElapsedMs(*d.period) / 100;
        return;
    }
    if (d.mode != 1 || d.pending)
        return;
    const bool fire = d.trigger != d.previous && d.trigger == 1.0;
    d.previous = d.trigger;
    if (fire)
        transfer();
}

void takeRequest(LinkChannel &link, const ClockRequest &c, uint8_t operation, uint16_t count)
{
    PlcRequest &r = link.request;
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    r.area = c.area;
    r.station = Link_RequestStation(link, c.station);
    r.address = int32_t(c.address);
    r.count = count;
    r.operation = operation;
}

}  // namespace

void Clock_PanelWords(uint16_t words[7])
{
    const int year = PanelClock.year;
    words[0] = uint16_t(bcd((year / 100) % 100) << 8 | bcd(year % 100));
    words[1] = bcd(PanelClock.month);
    words[2] = bcd(PanelClock.day);
    words[3] = bcd(PanelClock.hour);
    words[4] = bcd(PanelClock.minute);
    words[5] = bcd(PanelClock.second);
    words[6] = bcd(PanelClock.weekday);
}

void Clock_WriteToPlc()
{
    const PlcClockDirection &d = PlcClock_Settings.write;
    uint16_t words[7];
    Clock_PanelWords(words);
    if (linkDirection(d.link)) {
        ClockRequest &c = Clock_WriteRequest;
        c.area = d.area;
        c.station = d.station;
        c.address = d.address;
        c.count = 7;
        c.link = d.link;
        for (int i = 0; i < 7; ++i) {
            c.data[2 * i] = uint8_t(words[i]);
            c.data[2 * i + 1] = uint8_t(words[i] >> 8);
        }
        PlcClock_Settings.writePending = 1;
        return;
    }
    const char area = d.area == 'W' ? 'W' : 'Z';
    for (uint32_t i = 0; i < 7; ++i)
        Memory_WriteWord(area, d.address + i, words[i]);
}

void Clock_ReadFromPlc()
{
    const PlcClockDirection &d = PlcClock_Settings.read;
    if (linkDirection(d.link)) {
        ClockRequest &c = Clock_ReadRequest;
        c.area = d.area;
        c.station = d.station;
        c.address = d.address;
        c.count = uint16_t(d.wordCount > 0 ? d.wordCount : 0);
        c.link = d.link;
        PlcClock_Settings.readPending = 1;
        return;
    }
    const char area = d.area == 'W' ? 'W' : 'Z';
    int v[7];
    for (uint32_t i = 0; i < 7; ++i)
        v[i] = clockByte(uint8_t(Memory_ReadWord(area, d.address + i)));
    setValues(v);
}

void ClockSync_TriggersFromInternal()
{
    PlcClockSettings &s = PlcClock_Settings;
    if (s.writeEnabled == 1 && s.write.mode == 1 && s.write.triggerArea == 'B')
        s.writeTrigger = Memory_ReadBit(s.write.triggerAddress);
    if (s.readEnabled == 1 && s.read.mode == 1 && s.read.triggerArea == 'B')
        s.readTrigger = Memory_ReadBit(s.read.triggerAddress);
}

void ClockSync_WriteStep()
{
    PlcClockSettings &s = PlcClock_Settings;
    Direction d{s.writeEnabled, s.write.mode, s.write.interval, s.writePending, s.writeCounter,
                s.writeTrigger, s.prevWriteTrigger, &g_writePeriod};
    syncStep(d, Clock_WriteToPlc);
    s.writeCounter = d.counter;
    s.prevWriteTrigger = d.previous;
}

void ClockSync_ReadStep()
{
    PlcClockSettings &s = PlcClock_Settings;
    Direction d{s.readEnabled, s.read.mode, s.read.interval, s.readPending, s.readCounter,
                s.readTrigger, s.prevReadTrigger, &g_readPeriod};
    syncStep(d, Clock_ReadFromPlc);
    s.readCounter = d.counter;
    s.prevReadTrigger = d.previous;
}

bool Clock_WritePendingFor(const LinkChannel &link)
{
    return PlcClock_Settings.writePending && Clock_WriteRequest.link == link.number;
}

bool Clock_ReadPendingFor(const LinkChannel &link)
{
    return PlcClock_Settings.readPending && Clock_ReadRequest.link == link.number;
}

void Link_ClockWriteStep(LinkChannel &link)
{
    const ClockRequest &c = Clock_WriteRequest;
    takeRequest(link, c, REQ_WRITE_WORDS, 7);
    std::memcpy(link.request.writeData, c.data, sizeof c.data);
    PlcClock_Settings.writePending = 0;
    PlcClock_Settings.writeCounter = 0;
    Link_CallDriver(link);
    Link_SendCurrentFrame(link);
}

void Link_ClockReadStep(LinkChannel &link)
{
    const ClockRequest &c = Clock_ReadRequest;
    const LinkSettings &s = Link_Settings(link);
    uint16_t count = c.count;
    if (s.plcType == 2 && s.plcSubtype == 0 && c.area != 'D')
        count = uint16_t(count * 2);
    takeRequest(link, c, REQ_READ_WORDS, count);
    PlcClock_Settings.readPending = 0;
    PlcClock_Settings.readCounter = 0;
    Link_CallDriver(link);
    Link_SendReadFrame(link);
}

void Link_StoreClockReply(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const uint8_t *r = link.replyBuffer;
    int v[7];
    if (s.plcType == 2 && s.plcSubtype == 0) {
        for (int i = 0; i < 7; ++i)
            v[i] = clockByte(r[i]);
        setValues(v);
        return;
    }
    const int t = s.plcType;
    const bool lowFirst = t == 3 || t == 4 || t == 14 || t == 18 || t == 20 || t == 24 ||
                          t == 25 || (t == 29 && s.plcSubtype != 2);
    const int year = lowFirst ? (r[0] | r[1] << 8) : (r[0] << 8 | r[1]);
    if (year < 0x1900)
        return;
    v[0] = clockByte(uint8_t(year));
    for (int i = 0; i < 6; ++i) {
        const uint8_t a = r[2 + 2 * i];
        const uint8_t b = r[3 + 2 * i];
        v[i + 1] = clockByte(uint8_t(lowFirst ? a + 10 * b : 10 * a + b));
    }
    setValues(v);
}

void Link_StoreClockTriggers(const LinkChannel &link)
{
    PlcClockSettings &s = PlcClock_Settings;
    const uint8_t area = link.request.area;
    if (Link_AreaKind(area) != AREA_KIND_BIT)
        return;
    double v;
    if (s.writeEnabled == 1 && s.write.mode == 1 && s.write.triggerLink == link.number &&
        s.write.triggerArea == area && Link_TakeTriggerBit(link, s.write.triggerAddress, &v))
        s.writeTrigger = v;
    if (s.readEnabled == 1 && s.read.mode == 1 && s.read.triggerLink == link.number &&
        s.read.triggerArea == area && Link_TakeTriggerBit(link, s.read.triggerAddress, &v))
        s.readTrigger = v;
}

void ClockSync_Reset()
{
    ClockSet_Values = ClockSetRecord{};
    Clock_WriteRequest = ClockRequest{};
    Clock_ReadRequest = ClockRequest{};
    TickPeriod_Stop(g_writePeriod);
    TickPeriod_Stop(g_readPeriod);
}
