// Keeping a PLC's clock and the panel's in step: the clock write (the panel clock to a PLC or
// internal address) and the clock read (a clock into the clock-setting values), each by interval
// or on a trigger bit. The system task runs one step of each per turn; a transfer to a PLC
// becomes a pending clock request that the link task of its link sends.
#pragma once

#include "linkstate.h"

#include <cstdint>

struct ClockSetRecord {
    int32_t year;  // within the century, 0..99
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
    int32_t weekday;
};
extern ClockSetRecord ClockSet_Values;

// One pending clock request; link 1 or 2 names the link task that sends it.
struct ClockRequest {
    uint8_t area;
    uint8_t station;
    uint32_t address;
    uint16_t count;
    uint8_t link;
    uint8_t data[14];  // clock write: seven 16-bit BCD words, low byte first
};
extern ClockRequest Clock_WriteRequest;
extern ClockRequest Clock_ReadRequest;

void ClockSync_WriteStep();
void ClockSync_ReadStep();
// The data-refresh pass takes the triggers of the internal bit area ("B") from their bits; the
// steps act on the values it left.
void ClockSync_TriggersFromInternal();
void Clock_WriteToPlc();
void Clock_ReadFromPlc();
// The seven BCD clock words of the panel clock: year, month, day, hour, minute, second, weekday.
void Clock_PanelWords(uint16_t words[7]);

// The link side: a request pending for this link, and the step that sends it.
bool Clock_WritePendingFor(const LinkChannel &link);
bool Clock_ReadPendingFor(const LinkChannel &link);
void Link_ClockWriteStep(LinkChannel &link);
void Link_ClockReadStep(LinkChannel &link);
// The clock read's reply (operation 4) into the clock-setting values.
void Link_StoreClockReply(const LinkChannel &link);
// The trigger bits of both directions carried by a bit reply of this link.
void Link_StoreClockTriggers(const LinkChannel &link);

void ClockSync_Reset();
