// The read requests that other parts of the runtime queue for a link: data-transmission reads
// and macro variable reads, the station rule that every request follows, and the widening of bit
// reads for the FX programming-port families.
#pragma once

#include "linkstate.h"

#include <cstdint>

constexpr int DATA_TRANS_QUEUE_SIZE = 44;
constexpr int MACRO_READ_LIST_SIZE = 1000;

struct DataTransRead {
    uint8_t area;
    uint8_t station;
    int32_t address;
    uint16_t count;
    uint8_t entry;  // the data-transmission entry that asked
};

struct DataTransReadQueue {
    DataTransRead entries[DATA_TRANS_QUEUE_SIZE];
    int count;
};

struct MacroVarRead {
    uint8_t done;  // the reply has been stored
    uint8_t area;
    uint8_t station;
    uint8_t macro;
    uint8_t variable;
    int16_t count;
    int32_t address;
};

struct MacroVarReadList {
    MacroVarRead entries[MACRO_READ_LIST_SIZE];
    int count;
};

extern DataTransReadQueue DataTrans_ReadQueue[2];  // COM1, COM2
extern MacroVarReadList MacroVar_ReadList[2];
DataTransReadQueue &Link_DataTransQueue(const LinkChannel &link);
MacroVarReadList &Link_MacroReadList(const LinkChannel &link);
MacroVarReadList &Link_MacroReadList(int linkNumber);

// Appends a data-transmission read; false when the queue already holds its 44 entries.
bool DataTrans_QueueRead(int linkNumber, const DataTransRead &read);
// Appends a macro variable read; false when the list already holds 1000 entries.
bool MacroVar_ListRead(int linkNumber, const MacroVarRead &read);

// The station of a request from an entry: the default station unless the link's per-entry
// station switch is on. COM1 passes an entry's station through its remap.
uint8_t Link_RequestStation(const LinkChannel &link, uint8_t entryStation);
// The station rule alone, without COM1's remap: the reads of data transmissions, of the data
// log's sample and of a recipe upload go to the station their settings name.
uint8_t Link_EntryStation(const LinkChannel &link, uint8_t entryStation);
// COM1's station remap: with LW3800 = 111 and more than one station-list entry, the replacement
// station of the entry's list place (low byte of LW3801 + place).
uint8_t Com1_MapStation(uint8_t station);

// Fill the request from a queue head (the caller has checked that there is one).
void Link_TakeDataTransRead(LinkChannel &link);
void Link_TakeMacroVarRead(LinkChannel &link);

// The data log's link sample: request byte 0 of the collection settings, 1 when a sample is
// asked of the link named at byte 68, 2 once its read has gone out.
constexpr uint8_t HISTORY_SAMPLE_ASKED = 1;
constexpr uint8_t HISTORY_SAMPLE_SENT = 2;
bool Link_HistorySampleAsked(const LinkChannel &link);
// Builds and sends the read of one sample: area (byte 69), station (byte 70 by the station
// rule), first address (offset 76), the words of a sample (byte 1) times the words per value.
void Link_SendHistoryRead(LinkChannel &link);
// The request that held the sample read has ended. A sample a reply did not bring (the driver
// refused it) is given up: a bad reply is not asked again. One that no reply brought (a request
// dropped) is asked again within the link's tries, or given up; nothing waits on a reply that
// will not come.
void Link_HistoryReadEnded(LinkChannel &link, bool replyCame = false);
// The data group display's list: a started read that is not held for its count word and has
// reads on this link; each step sends the next read, the step after the last ends the read.
bool Link_DataGroupListWaits(const LinkChannel &link);
void Link_DataGroupListStep(LinkChannel &link);
// Bytes of one sampled value in the reply.
int Link_HistoryValueBytes(const LinkChannel &link);
// The count of the history sample read.
int Link_HistoryReadCount(const LinkChannel &link);

// The FX programming-port bit widening: the element count grows to whole 16-bit units.
uint32_t Link_FxWidenCount(uint32_t first, uint32_t count);
// First bit a reply starts at for a bit read from `first` in units of `unit` bits.
uint32_t Link_FxFirstBit(uint32_t first, uint32_t unit);

// The Sorvik driver's areas M, D and R have an upper block from element 8000 on that no frame
// reaches from below: a read or write across it is cut there and its second part kept for the
// next turn. Returns true when the request was cut.
bool Link_SplitAtUpperBlock(LinkChannel &link);
// Puts the kept second part into the request (the caller has it built and sent).
void Link_TakeSplitPart(LinkChannel &link);

void Link_ResetQueues();
