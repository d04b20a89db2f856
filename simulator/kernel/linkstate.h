// The records of the two serial PLC links: per link one request record, its send, reply and
// transmit buffers and the link task's run-time state; the batch record both links share; the
// communication error that a silent station raises.
//
// COM1 and COM2 run the same code on their own LinkChannel; where the two differ, the code asks
// the channel's number. The reader thread of a port writes the reply buffer and the received
// count, the restart flag, the reply length of the current frame, `frameKind` and last "reply
// complete" (or the slave and pass-through flags); the link task reads those and clears them only
// after it has seen them.
#pragma once

#include "../../drivers/common/plccontract.h"
#include "syspara.h"

#include <cstdint>

constexpr int LINK_REPLY_KEEP = 1024;     // received bytes of one PLC reply
constexpr int LINK_PASS_KEEP = 1280;      // bytes of a pass-through message
constexpr int LINK_SLAVE_KEEP = 4096;     // bytes of a Modbus-slave frame
constexpr int LINK_TRANSMIT_SIZE = 2048;  // largest frame written
constexpr int LINK_READ_FRAME_MAX = 250;  // largest read frame
constexpr int LINK_SLAVE_REPLY_MAX = 1000;
constexpr int LINK_START_WAIT = 1000;     // ticks before a link task's first turn
constexpr int LINK_SLAVE_WAIT = 20;
constexpr int LINK_ERROR_PAUSE = 1200;    // ticks of accumulated period in the error state
constexpr int LINK_STATIONS = 16;

struct LinkState {
    uint8_t frameKind;       // 0 nothing awaits a reply, 1 a read frame, 2 a write frame
    uint8_t noReselect;      // the reply just handled starts no new selection in this turn
    uint8_t writeBurst;      // COM1: write-queue steps in a row
    uint8_t burstRead;       // COM1: the screen read after a burst stores although writes wait
    uint32_t timeoutRun;     // time-outs in a row
    uint32_t framesSent;     // copied into the statistics registers and cleared every 1000 ticks
    uint8_t slaveMode;       // the link answers a Modbus master
    uint8_t slaveFramePending;
    uint8_t passState;       // transparent pass-through: 0, 1, 2, 3, 5, 6
    uint8_t passSent;
    uint8_t itemRead;        // the request holds a data-transmission read
    uint8_t blockRead;       // the request holds a macro variable read
    uint8_t groupRead;       // the request holds a read of the data group display's list
    uint8_t historyRead;     // the request holds the data log's sample read
    uint8_t sampleRefused;   // reads of the data log's current sample that ended without it
    uint8_t scanPassDone;    // COM1: one pass over the screen's address table is done
    uint8_t blockToggle;     // macro variable reads and address-table reads alternate
    uint16_t readPosition;   // next address-table entry of the read cycle
    uint8_t dataTransEntry;  // the data-transmission entry of the read in the request
    uint8_t macroVarMacro;   // macro and variable of the macro variable read in the request
    uint8_t macroVarIndex;
    uint8_t macroVarInFlight;
    uint8_t started;         // the link task has made its start wait and takes requests
    uint8_t jogRead;         // COM1: one full read pass before the momentary resets go out
    int32_t namedAddress;    // the address the current request is for, as its source names it
    // Ticks a frame has waited beyond what the request's 16-bit wait timer counts: a time-out
    // may be set up to 300 s, longer than the timer's 131 s.
    uint32_t waitBeyond;
    // The second part of a read or write that one frame of the driver could not carry.
    uint8_t splitPending;
    uint8_t splitOperation;
    uint8_t splitArea;
    uint8_t splitStation;
    int32_t splitAddress;
    uint16_t splitCount;
    double splitBitValue;
    uint8_t splitData[TVN_WRITE_DATA_SIZE];
};

struct LinkChannel {
    int number;  // 1 COM1, 2 COM2
    PlcRequest request;
    uint8_t sendBuffer[TVN_SEND_BUFFER_SIZE];
    uint8_t replyBuffer[TVN_REPLY_BUFFER_SIZE];
    uint8_t transmit[LINK_TRANSMIT_SIZE];
    uint16_t transmitLength;
    uint16_t slaveCount;  // bytes of the Modbus-slave frame collected so far
    LinkState state;
};

extern LinkChannel Com1_Link;
extern LinkChannel Com2_Link;
extern BatchRequest Link_Batch;

// The channel of link 1 or 2 (any other number: COM2's) and its twin.
LinkChannel &Link_Channel(int number);
LinkChannel &Link_Other(const LinkChannel &link);
LinkSettings &Link_Settings(const LinkChannel &link);
const StationBlock &Link_Stations(const LinkChannel &link);
uint16_t Link_StationBase(const LinkChannel &link);   // 256 COM1, 512 COM2
uint32_t Link_SkippedRegister(const LinkChannel &link);
uint32_t Link_FailedRegister(const LinkChannel &link);
// The station-list entry of the link for a station, -1 when the list has none.
int Link_StationIndex(const LinkChannel &link, uint8_t station);
bool Link_IsIdle(const LinkChannel &link);
bool Com1_IsIdle();
bool Com2_IsIdle();

// The communication error raised by a silent station. Each link that has gone silent is marked
// until it answers again; the system task withdraws the notice once no marked link is left.
extern uint8_t CommError_Pending;
// The links the notice names, one bit each: 1 COM1, 2 COM2 (3 both); 0 none.
extern uint8_t CommError_Link;
extern uint8_t CommError_Recovered;  // the last marked link has answered again
extern int32_t CommError_HoldOff;    // passes of the system task that keep the window away
// Per link (COM1, COM2): the address of the request that failed, as its item or entry names it
// (not the start of the bit group its read began at), kept when the link was marked so that the
// window names it whatever the link asks meanwhile.
extern int32_t CommError_Address[2];
// The bit of link 1 or 2 in CommError_Link.
constexpr uint8_t CommError_LinkBit(int number)
{
    return number == 1 ? 1 : 2;
}
constexpr int32_t COMM_ERROR_HOLD_OFF = 20;

// The reply-complete hand-over between a reader thread and its link task.
void Link_MarkReplyComplete(LinkChannel &link);
bool Link_ReplyComplete(const LinkChannel &link);

// Zeroes both links' records and state, the batch record and the communication error.
void Link_ResetAll();
