/*
 * Fills a link's single request record from the sources that compete for it: data-transmission
 * reads, macro variable reads, the data log's sample, the data group list and the second half of a
 * split request. The Take functions only fill the record and leave building and sending to their
 * caller, while the history and data group steps call the driver and then send the frame
 * themselves. Flags in the link state record whose read the request holds, so they must be set to
 * match the request. Where a link number selects a queue, 1 means COM1 and any other value COM2.
 */
#include "linkrequests.h"

#include "datagroup.h"
#include "datatrans.h"
#include "history.h"
#include "itemrecord.h"
#include "linkdriver.h"
#include "linkelements.h"
#include "linkframes.h"
#include "memoryareas.h"
#include "projectload.h"
#include "valueconv.h"

#include <cstring>

DataTransReadQueue DataTrans_ReadQueue[2];
MacroVarReadList MacroVar_ReadList[2];

namespace {

constexpr uint32_t LW_REMAP_SWITCH = 3800;
constexpr uint32_t LW_REMAP_FIRST = 3801;
constexpr uint16_t REMAP_ON = 111;

// Moves the later entries down one place, so entry 0 is the oldest and a reference to it names the
// next entry afterwards. With three entries, two are moved and the count becomes 2.
template <typename Q> void dropHead(Q &q)
{
    if (q.count <= 0)
        return;
    std::memmove(&q.entries[0], &q.entries[1], sizeof q.entries[0] * size_t(q.count - 1));
    --q.count;
}

void fillRead(PlcRequest &r, uint8_t area, uint8_t station, int32_t address, uint16_t count)
{
    r.area = area;
    r.station = station;
    r.address = address;
    r.count = count;
    r.operation = REQ_READ;
}

}  // namespace

DataTransReadQueue &Link_DataTransQueue(const LinkChannel &link)
{
    return DataTrans_ReadQueue[link.number == 1 ? 0 : 1];
}

MacroVarReadList &Link_MacroReadList(const LinkChannel &link)
{
    return Link_MacroReadList(link.number);
}

MacroVarReadList &Link_MacroReadList(int linkNumber)
{
    return MacroVar_ReadList[linkNumber == 1 ? 0 : 1];
}

bool DataTrans_QueueRead(int linkNumber, const DataTransRead &read)
{
    DataTransReadQueue &q = DataTrans_ReadQueue[linkNumber == 1 ? 0 : 1];
    // The range test also covers a negative count, which would otherwise index in front of the
    // array.
    if (q.count < 0 || q.count >= DATA_TRANS_QUEUE_SIZE)
        return false;
    q.entries[q.count++] = read;
    return true;
}

bool MacroVar_ListRead(int linkNumber, const MacroVarRead &read)
{
    MacroVarReadList &l = Link_MacroReadList(linkNumber);
    if (l.count < 0 || l.count >= MACRO_READ_LIST_SIZE)
        return false;
    l.entries[l.count++] = read;
    return true;
}

// With per-entry stations off, the default station wins and no remap is looked up. With the remap
// on, a station at list place 2 is replaced by the low byte of LW3803, so a register value of
// 0x0105 gives station 5. A station that is not in the list keeps its number.
uint8_t Com1_MapStation(uint8_t station)
{
    const LinkSettings &s = Com1_Settings;
    if (s.perEntryStation == 0)
        return s.defaultStation;
    if (Memory_ReadWord('W', LW_REMAP_SWITCH) == REMAP_ON && Com1_Stations.count > 1) {
        const int i = Station_FindOnLink(1, station);
        if (i >= 0)
            return uint8_t(Memory_ReadWord('W', LW_REMAP_FIRST + uint32_t(i)));
    }
    return station;
}

uint8_t Link_EntryStation(const LinkChannel &link, uint8_t entryStation)
{
    const LinkSettings &s = Link_Settings(link);
    return s.perEntryStation ? entryStation : s.defaultStation;
}

uint8_t Link_RequestStation(const LinkChannel &link, uint8_t entryStation)
{
    const LinkSettings &s = Link_Settings(link);
    if (s.perEntryStation == 0)
        return s.defaultStation;
    return link.number == 1 ? Com1_MapStation(entryStation) : entryStation;
}

void Link_TakeDataTransRead(LinkChannel &link)
{
    DataTransReadQueue &q = Link_DataTransQueue(link);
    if (q.count <= 0)
        return;
    const DataTransRead &e = q.entries[0];
    const LinkSettings &s = Link_Settings(link);
    fillRead(link.request, e.area, Link_EntryStation(link, e.station), e.address, e.count);
    // Bits are read from the start of the protocol's bit group, in the driver's units, as the
    // screen's bits are, so that each bit lies at its offset in the reply's window.
    uint32_t bitStart;
    uint16_t bitUnits;
    // The entry number is checked against both the configured count and the table size before the
    // lookup. If it fails, or the entry is no bit entry, or the alignment declines, the queued
    // address and count stand.
    if (e.entry < DataTrans_Count && e.entry < DATA_TRANS_TABLE_SIZE) {
        const DataTransEntry t = DataTrans_Entry(e.entry);
        if (t.dataType == 0 && Link_AlignBitRead(s.plcType, s.plcSubtype, e.area, uint32_t(e.address),
                                                 t.count, &bitStart, &bitUnits)) {
            link.request.address = int32_t(bitStart);
            link.request.count = bitUnits;
        }
    }
    link.state.dataTransEntry = e.entry;
    // Must follow the last use of e, which refers to slot 0 and would show the next entry once the
    // queue has moved.
    dropHead(q);
    link.state.itemRead = 1;
}

// Unlike a data-transmission read, the entry stays at the head of the list after it is taken. The
// in-flight flag set at the end lets the next call on link 2 recognise a head whose read was never
// stored.
void Link_TakeMacroVarRead(LinkChannel &link)
{
    MacroVarReadList &l = Link_MacroReadList(link);
    if (link.number == 2 && link.state.macroVarInFlight && l.count > 0)
        dropHead(l);  // the previous head's read was never stored
    if (l.count <= 0)
        return;
    MacroVarRead &e = l.entries[0];
    const LinkSettings &s = Link_Settings(link);
    uint8_t station = s.defaultStation;
    if (s.perEntryStation) {
        station = e.station;
        if (link.number == 1) {
            station = Com1_MapStation(e.station);
            e.station = station;
        }
    }
    fillRead(link.request, e.area, station, e.address, uint16_t(e.count));
    link.state.macroVarMacro = e.macro;
    link.state.macroVarIndex = e.variable;
    link.state.blockRead = 1;
    link.state.macroVarInFlight = 1;
}

bool Link_HistorySampleAsked(const LinkChannel &link)
{
    return Collect_Settings[0] == HISTORY_SAMPLE_ASKED && Collect_Settings[68] == link.number;
}

int Link_HistoryValueBytes(const LinkChannel &link)
{
    const char area = char(Collect_Settings[69]);
    return 2 * (link.number == 1 ? Com1_WordsPerValue(area) : Com2_WordsPerValue(area));
}

// The general case turns bytes per value back into words: 4 in byte 1 with two-word values gives 4
// * 4 / 2 = 8. In the element case, 3 channels at 2 units each give 6.
int Link_HistoryReadCount(const LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    const uint8_t area = Collect_Settings[69];
    // One element a channel where an element holds a 32-bit value, in the driver's units.
    if (History_ElementPerChannel(s.plcType, s.plcSubtype, char(area))) {
        // The computer link's 32-bit counters take two elements each.
        uint32_t first;
        std::memcpy(&first, Collect_Settings + 76, sizeof first);
        const int per = Link_FxLinkLongCounters(s.plcType, s.plcSubtype, area, first)
                            ? 2
                            : Link_CountPerElement(s.plcType, s.plcSubtype, area);
        return History_Channels() * per;
    }
    return Collect_Settings[1] * Link_HistoryValueBytes(link) / 2;
}

bool Link_DataGroupListWaits(const LinkChannel &link)
{
    // The link number is tested first because it indexes the lists. Link_DataGroupListStep uses
    // the same index unchecked, so it relies on this function having returned true.
    return (link.number == 1 || link.number == 2) && DataGroupDisplay.collecting == 1 &&
           DataGroupDisplay.hold == 0 && DataGroup_ReadLists[link.number - 1].count > 0;
}

void Link_DataGroupListStep(LinkChannel &link)
{
    const DataGroupReadList &list = DataGroup_ReadLists[link.number - 1];
    if (DataGroupDisplay.listPosition >= list.count) {
        DataGroupDisplay.collecting = 0;
        return;
    }
    const int item = DataGroup_FindItem();
    // Without an item there is no area or station to read from; nothing is sent and the list
    // position does not move.
    if (item == DATA_GROUP_NONE)
        return;
    const ItemAddr *source = Item_Attr[item].addr(264);
    const DataGroupRead &e = list.reads[DataGroupDisplay.listPosition];
    fillRead(link.request, source->area, Link_RequestStation(link, source->station),
             int32_t(e.start), e.length);
    // The other two marks are cleared so that the reply is not taken for a data-transmission or
    // macro variable read.
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    link.state.groupRead = 1;
    Link_CallDriver(link);
    Link_SendReadFrame(link);
    ++DataGroupDisplay.listPosition;
}

void Link_SendHistoryRead(LinkChannel &link)
{
    uint32_t address;
    std::memcpy(&address, Collect_Settings + 76, sizeof address);
    fillRead(link.request, Collect_Settings[69], Link_EntryStation(link, Collect_Settings[70]),
             int32_t(address), uint16_t(Link_HistoryReadCount(link)));
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    Link_CallDriver(link);
    // A request without a frame to send (a skipped station, no driver) has no reply to wait
    // for: the sample is dropped, and the next one asked when it is due.
    const PlcRequest &r = link.request;
    if (r.replyLength[0] == 0 || r.frameIndex >= TVN_FRAME_INDEX_DONE) {
        Collect_Settings[0] = 0;
        return;
    }
    Link_SendReadFrame(link);
    // A frame that did not go out, or that awaits no reply, brings no sample: waiting for one
    // would hold the log, and on COM1 the screen, for good.
    if (r.readReplyAwaited != 1) {
        Collect_Settings[0] = 0;
        return;
    }
    // Both marks are set only once the frame awaits its reply. Link_HistoryReadEnded compares
    // them: a sample state that is no longer "sent" tells it that the sample has been appended.
    link.state.historyRead = 1;
    Collect_Settings[0] = HISTORY_SAMPLE_SENT;
}

void Link_HistoryReadEnded(LinkChannel &link, bool replyCame)
{
    LinkState &st = link.state;
    if (!st.historyRead)
        return;
    st.historyRead = 0;
    if (Collect_Settings[0] != HISTORY_SAMPLE_SENT || Collect_Settings[68] != link.number) {
        st.sampleRefused = 0;  // the sample was appended
        return;
    }
    // The read ended without the sample. A request dropped without its reply asks for the
    // sample again, as many times as the link tries a silent request, and then gives it up. A
    // reply the driver refused gives it up at once: left waiting, the sample would hold COM1's
    // screen reads for good.
    const uint8_t tries = Link_Settings(link).retries;
    // The counter rises only when no reply came. With 3 retries the first two drops ask again and
    // the third gives up; with 0 or 1 the first drop gives up.
    if (!replyCame && ++st.sampleRefused < (tries > 1 ? tries : 1)) {
        Collect_Settings[0] = HISTORY_SAMPLE_ASKED;
        return;
    }
    st.sampleRefused = 0;
    Collect_Settings[0] = 0;
}

// A start inside a 16-bit group adds one, then an odd count is rounded up to even. First 20 with
// count 4 becomes 5, then 6; first 16 with count 4 stays 4.
uint32_t Link_FxWidenCount(uint32_t first, uint32_t count)
{
    if (first % 16 != 0)
        ++count;
    if (count % 2 != 0)
        ++count;
    return count;
}

// Rounds the byte number down to an even one, so the result begins a 16-bit group. Bit 30 lies in
// byte 3, which becomes 2; with a unit of 8 the result is bit 16.
uint32_t Link_FxFirstBit(uint32_t first, uint32_t unit)
{
    uint32_t b = first / 8;
    if (b % 2 != 0)
        --b;
    return unit * b;
}

bool Link_SplitAtUpperBlock(LinkChannel &link)
{
    constexpr int64_t kUpperBlock = 8000;
    const LinkSettings &s = Link_Settings(link);
    const char *driver = PlcDriver_ProtocolName(s.plcType, s.plcSubtype);
    PlcRequest &r = link.request;
    const bool read = r.operation == REQ_READ ||
                      (r.operation >= REQ_READ_ALARM_BITS && r.operation <= REQ_READ_PLC_CONTROL);
    if (!driver || std::strcmp(driver, "Sorvik") != 0 || !(read || r.operation == REQ_WRITE) ||
        (r.area != 'M' && r.area != 'D' && r.area != 'R'))
        return false;
    // The sum is made in 64 bits so that an address near the 32-bit limit cannot overflow.
    const int64_t first = r.address;
    const int64_t end = first + r.count;
    // A range that ends exactly at 8000, or starts there, lies in one block and is not cut.
    if (first >= kUpperBlock || end <= kUpperBlock)
        return false;
    LinkState &st = link.state;
    // For D7990 with count 20, 10 elements lie below: the request keeps 7990 to 7999 and the kept
    // part starts at 8000 with count 10.
    const int64_t below = kUpperBlock - first;
    st.splitPending = 1;
    st.splitOperation = r.operation;
    st.splitArea = r.area;
    st.splitStation = r.station;
    st.splitAddress = int32_t(kUpperBlock);
    st.splitCount = uint16_t(end - kUpperBlock);
    st.splitBitValue = r.bitValue;
    std::memset(st.splitData, 0, sizeof st.splitData);
    // Words take two bytes each, so in that example the second part's data starts at byte 20. For
    // M no data bytes are kept, only the bit value.
    if (r.operation == REQ_WRITE && r.area != 'M' && 2 * below < int64_t(sizeof r.writeData))
        std::memcpy(st.splitData, r.writeData + 2 * below, sizeof r.writeData - size_t(2 * below));
    r.count = uint16_t(below);
    return true;
}

// The caller must have seen splitPending set, since the fields are copied unchecked. The kept part
// starts at 8000, so Link_SplitAtUpperBlock does not cut it again.
void Link_TakeSplitPart(LinkChannel &link)
{
    LinkState &st = link.state;
    PlcRequest &r = link.request;
    r.operation = st.splitOperation;
    r.area = st.splitArea;
    r.station = st.splitStation;
    r.address = st.splitAddress;
    r.count = st.splitCount;
    r.bitValue = st.splitBitValue;
    std::memcpy(r.writeData, st.splitData, sizeof r.writeData);
    st.splitPending = 0;
}

// Zeroing also clears the counts, which empties the queues. The in-flight and entry marks live in
// each link's state and are not touched here.
void Link_ResetQueues()
{
    std::memset(DataTrans_ReadQueue, 0, sizeof DataTrans_ReadQueue);
    std::memset(MacroVar_ReadList, 0, sizeof MacroVar_ReadList);
}
