#include "linktask.h"

#include "addrtable.h"
#include "clocksync.h"
#include "debugprintf.h"
#include "datatrans.h"
#include "linkdriver.h"
#include "linkelements.h"
#include "linkframes.h"
#include "linkports.h"
#include "linkrequests.h"
#include "linkstore.h"
#include "macrovars.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "recipes.h"
#include "simconfig.h"
#include "startup.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "touchactions.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cstring>
#include <initializer_list>

namespace {

// A turn waits its period: the wait timer grows by the period each turn, so a frame's time-out
// is waited in ticks. A turn of period 0 (also that of a second link left unconfigured) still
// waits this long, since a task that never waits holds back every less urgent task for good.
constexpr int kPeriodZeroWait = 10;
constexpr int kBurstWrites = 6;

bool isType(const LinkSettings &s, int type, int subtype)
{
    return s.plcType == type && s.plcSubtype == subtype;
}

bool outstanding(const PlcRequest &r)
{
    return r.writeReplyAwaited == 1 || r.readReplyAwaited == 1;
}

// Under the kernel's scheduler lock when the kernel runs.
struct SchedLock {
    bool held;
    SchedLock() : held(OS_IsRunning())
    {
        if (held)
            OSSchedLock();
    }
    ~SchedLock()
    {
        if (held)
            OSSchedUnlock();
    }
};

void setFailedBit(const LinkChannel &link, bool failed)
{
    const int i = Link_StationIndex(link, link.request.station);
    if (i < 0)
        return;
    const uint32_t reg = Link_FailedRegister(link);
    uint16_t mask = Memory_ReadWord('W', reg);
    mask = failed ? uint16_t(mask | 1u << i) : uint16_t(mask & ~(1u << i));
    Memory_WriteWord('W', reg, mask);
}

void finishReply(LinkChannel &link)
{
    PlcRequest &r = link.request;
    r.waitTimer = 0;
    if (link.number == 2 || r.frameIndex == r.replyLength[0])
        r.timeouts = 0;
    r.restartReply = 0;
    r.replyComplete = 0;
    r.writeReplyAwaited = 0;
    r.readReplyAwaited = 0;
    link.state.frameKind = 0;
    r.receivedLength = 0;
    r.replyOk = 0;
}

bool framesRemain(const PlcRequest &r)
{
    return r.frameIndex < r.replyLength[0] && r.frameIndex < TVN_FRAME_INDEX_DONE;
}

// The wait timer of the request is 16 bits wide; it stops at its top rather than wrapping.
constexpr uint32_t kTimerTop = 0xFFFF;

uint16_t waitAfterTurn(uint16_t timer, uint8_t period)
{
    const uint32_t t = uint32_t(timer) + period;
    return uint16_t(t < kTimerTop ? t : kTimerTop);
}

// A frame's wait grows by the period of each turn. Past the timer's top the link counts on in its
// own state, so that a time-out longer than the timer can count is still waited in full. Every
// place that restarts the wait clears the timer; a timer below its top therefore starts the
// count beyond it afresh.
void waitOneTurn(LinkChannel &link, uint8_t period)
{
    PlcRequest &r = link.request;
    if (r.waitTimer < kTimerTop)
        link.state.waitBeyond = 0;
    const uint32_t t = uint32_t(r.waitTimer) + period;
    if (t > kTimerTop)
        link.state.waitBeyond += t - kTimerTop;
    r.waitTimer = waitAfterTurn(r.waitTimer, period);
}

bool waitedPastTimeout(const LinkChannel &link, const LinkSettings &s)
{
    const uint32_t timer = link.request.waitTimer;
    const uint64_t waited = timer + (timer >= kTimerTop ? uint64_t(link.state.waitBeyond) : 0);
    return waited > s.timeout;
}

int planCount()
{
    return AddrPara_Count < 0 ? 0 : AddrPara_Count > ADDR_TABLE_SIZE ? ADDR_TABLE_SIZE : AddrPara_Count;
}

void passThroughTurn(LinkChannel &link)
{
    LinkChannel &plc = Link_Other(link);
    if (plc.state.passState == 5) {
        plc.state.passState = 6;
        Link_ForwardFromOther(link);
    }
}

constexpr int kRecipeWriteCalls = 5;
int g_recipeWriteCalls[2] = {0, 0};

bool recipePending(const LinkChannel &link, uint8_t direction)
{
    const uint8_t linkByte = Recipe_Image[direction == 1 ? 32 : 68];
    return Recipe_Image[1] == direction && linkByte == link.number;
}

uint32_t imageU32(int at)
{
    uint32_t v;
    std::memcpy(&v, Recipe_Image + at, sizeof v);
    return v;
}

// Every delivered driver writes a batch of this many words whole.
constexpr int kRecipeBatchWords = 600;
int g_downloadSent[2] = {0, 0};

// A pending download goes out on the fifth call of its step, as a batch write from the batch
// request that the recipe part filled. A group larger than one batch goes out in parts, each
// after its own five calls; the download stays pending until the last part has gone.
void recipeWriteStep(LinkChannel &link)
{
    const int l = link.number == 1 ? 0 : 1;
    int &calls = g_recipeWriteCalls[l];
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    if (++calls < kRecipeWriteCalls)
        return;
    calls = 0;
    const int total = Recipe_BufferWords();
    if (total > kRecipeBatchWords) {
        const int from = g_downloadSent[l] < total ? g_downloadSent[l] : 0;
        const int words = total - from < kRecipeBatchWords ? total - from : kRecipeBatchWords;
        Recipe_FillBatchPart(Link_Batch, from, words);
        g_downloadSent[l] = from + words;
        if (g_downloadSent[l] < total) {
            link.request.area = Recipe_Image[69];
            link.request.operation = REQ_BATCH_WRITE;
            Link_CallDriver(link);
            Link_SendCurrentFrame(link);
            return;
        }
        g_downloadSent[l] = 0;
    }
    Recipe_Image[1] = 0;
    Recipe_DownloadHoldOff = 1;
    link.request.area = Recipe_Image[69];
    link.request.operation = REQ_BATCH_WRITE;
    Link_CallDriver(link);
    Link_SendCurrentFrame(link);
}

// An upload is read in batches that every delivered driver reads whole (twenty frames of at least
// thirty words, one of them maybe cut at a block border), into a copy of the buffer; the next
// batch is read only once the last came whole, and the copy becomes the buffer only when all
// have. A batch that does not come whole ends the upload: nothing of it is kept and the link's
// communication error says so.
constexpr int kUploadBatchWords = 600;

struct Upload {
    uint8_t active;
    uint8_t batchOut;     // a batch was sent and has not come whole yet
    int next;             // first word of the batch to read
    int batchWords;
    uint32_t framesCome;  // frames of the batch stored, one bit each
};
Upload g_upload[2] = {};

Upload &uploadOf(const LinkChannel &link)
{
    return g_upload[link.number == 1 ? 0 : 1];
}

// The communication error of the link, unless a window is open or the link is reported
// already. A notice up for the other link is shown again, naming this link too.
void raiseCommError(const LinkChannel &link)
{
    const uint8_t bit = CommError_LinkBit(link.number);
    if (g_sysWindowOpen != 0 || (CommError_Pending && (CommError_Link & bit)))
        return;
    UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    CommError_Pending = 1;
    CommError_Link = uint8_t(CommError_Link | bit);
    CommError_Address[link.number == 1 ? 0 : 1] = link.state.namedAddress;
    CommError_Recovered = 0;
    CommError_HoldOff = 0;
}

// A reply on the link: the link is no longer reported. The notice goes once no reported link is
// left; while the other is still silent, it is shown again naming that one alone. The replies of
// a link that was not reported change nothing.
void commErrorAnswered(const LinkChannel &link)
{
    const uint8_t bit = CommError_LinkBit(link.number);
    if (!(CommError_Link & bit))
        return;
    CommError_Link = uint8_t(CommError_Link & ~bit);
    if (CommError_Link == 0) {
        CommError_Recovered = 1;
        CommError_HoldOff = COMM_ERROR_HOLD_OFF;
    } else if (CommError_Pending) {
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    }
}

void abandonUpload(LinkChannel &link)
{
    Debug_Printf("recipe upload incomplete at %d\r\n", int(link.request.address));
    uploadOf(link) = Upload{};
    if (Recipe_Image[1] == 2)
        Recipe_Image[1] = 0;
    Recipe_AbandonUpload();
    raiseCommError(link);
}

void recipeReadStep(LinkChannel &link)
{
    PlcRequest &r = link.request;
    Upload &u = uploadOf(link);
    if (!u.active) {
        u = Upload{};
        u.active = 1;
        Recipe_BeginUpload();
    } else if (u.batchOut) {
        abandonUpload(link);  // the batch's request ended without all its frames
        return;
    }
    const int total = Recipe_BufferWords();
    if (total <= 0) {
        u = Upload{};  // a group without words has nothing to read
        Recipe_Image[1] = 0;
        Recipe_CommitUpload();
        return;
    }
    const int from = u.next < total ? u.next : 0;
    const int words = total - from < kUploadBatchWords ? total - from : kUploadBatchWords;
    u.next = from;
    u.batchWords = words;
    u.batchOut = 1;
    u.framesCome = 0;
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    r.area = Recipe_Image[69];
    r.station = Link_EntryStation(link, Recipe_Image[70]);
    r.address = int32_t(imageU32(76) + uint32_t(from));
    r.count = uint16_t(Recipe_LinkWords(Link_Settings(link).plcType, char(r.area), words));
    r.operation = REQ_BATCH_READ;
    Link_CallDriver(link);
    if (r.replyLength[0] == 0) {
        // No driver (an offline build) or a skipped station: nothing goes out, no batch failed,
        // and the buffer stays as it was.
        u = Upload{};
        Recipe_Image[1] = 0;
        Recipe_AbandonUpload();
        return;
    }
    Link_SendReadFrame(link);
}

// The last frame of a batch read has been handled: the batch came whole, or the upload ends.
void uploadBatchEnded(LinkChannel &link)
{
    Upload &u = uploadOf(link);
    if (!u.active || !u.batchOut)
        return;
    const int frames = link.request.replyLength[0];
    const uint32_t all = frames >= 32 ? ~0u : (1u << frames) - 1u;
    if (frames <= 0 || frames > TVN_MAX_ADDRESSED_FRAMES || u.framesCome != all) {
        abandonUpload(link);
        return;
    }
    u.batchOut = 0;
    u.next += u.batchWords;
    if (u.next < Recipe_BufferWords())
        return;
    u = Upload{};
    Recipe_Image[1] = 0;
    Recipe_CommitUpload();
}

}  // namespace

// One frame of an upload: its data go into the upload's copy of the buffer by the addresses the
// driver noted for the frame.
void Link_StoreRecipeReply(LinkChannel &link)
{
    SchedLock lock;
    const PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    const int i = r.frameIndex;
    if (i < 1 || i > TVN_MAX_ADDRESSED_FRAMES)
        return;
    Recipe_StoreReplyFrame(s.plcType, s.plcSubtype, char(r.area), uint32_t(r.frameAddress[i - 1]),
                           r.frameWordCount[i - 1], link.replyBuffer);
    uploadOf(link).framesCome |= 1u << (i - 1);
}

void Link_ErrorPause(LinkChannel &link)
{
    PlcRequest &r = link.request;
    r.waitTimer = waitAfterTurn(r.waitTimer, Link_Settings(link).period);
    if (r.waitTimer <= LINK_ERROR_PAUSE)
        return;
    Link_ResetRequest(link);
    if (link.number == 2)
        Com2_WriteQueue.count = 0;
    // The data log's sample waits on this link only when the log reads from it; the other
    // link's sample goes on as it was.
    if (Collect_Settings[68] == link.number)
        Collect_Settings[0] = 0;
    link.state.historyRead = 0;
    link.state.sampleRefused = 0;
}

void Link_OnTimeout(LinkChannel &link)
{
    PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    ++r.timeouts;
    r.waitTimer = 0;
    if (!(link.number == 2 && isType(s, 2, 0)))
        r.frameIndex = 0;
    r.replyComplete = 0;
    r.writeReplyAwaited = 0;
    r.readReplyAwaited = 0;
    r.restartReply = 0;
    r.handshakeNeeded = 1;
    link.state.frameKind = 0;
    if (isType(s, 2, 1) || isType(s, 4, 5)) {
        r.replyLength[0] = 0;  // the request is dropped: no reply of it comes
        link.state.groupRead = 0;
        Link_HistoryReadEnded(link);
    }
    const bool retriesLeft = r.timeouts < s.retries;
    if (retriesLeft || (link.number == 2 && link.state.timeoutRun < 3)) {
        ++link.state.timeoutRun;
        return;
    }
    r.busy = 1;
    link.state.timeoutRun = 0;
    setFailedBit(link, true);
    raiseCommError(link);
}

void Link_HandleReply(LinkChannel &link)
{
    PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    const uint8_t saved = r.operation;
    r.operation = REQ_CHECK_REPLY;
    link.state.timeoutRun = 0;
    commErrorAnswered(link);
    static const uint8_t ack[6] = {0x10, 0x00, 0x02, 0x02, 0x04, 0x16};
    if (isType(s, 2, 1) && saved == 7 && r.frameIndex == 1 && link.replyBuffer[0] != 0x10)
        r.frameIndex = 0;
    else if (isType(s, 2, 0) && std::memcmp(link.replyBuffer, ack, sizeof ack) == 0)
        r.frameIndex = 1;
    else
        Link_CallDriver(link);
    r.operation = saved;

    if (r.replyOk && r.readReplyAwaited) {
        setFailedBit(link, false);
        Link_StoreReply(link);
        if (link.number == 1 && r.frameIndex != r.replyLength[0]) {
            r.receivedLength = 0;
            Link_SendReadFrame(link);
            return;
        }
    } else if ((s.plcType == 4 && (s.plcSubtype == 2 || s.plcSubtype == 3)) ||
               (s.plcType == 1 && r.area == 'K')) {
        // A read-modify-write: the reply to the read lets the patched write go out.
        if (r.replyOk && framesRemain(r)) {
            r.handshakeNeeded = 1;
            r.replyOk = 0;
            Link_SendCurrentFrame(link);
            return;
        }
    } else if (isType(s, 2, 0)) {
        if (link.replyBuffer[0] == 0xE5) {
            r.receivedLength = 0;
            if (r.readReplyAwaited)
                Link_SendReadFrame(link);
            else
                Link_SendCurrentFrame(link);
            return;
        }
        if (r.replyOk && r.writeReplyAwaited && framesRemain(r)) {
            r.receivedLength = 0;
            link.state.frameKind = 0;
            link.state.noReselect = 1;
            r.replyOk = 0;
            Link_SendCurrentFrame(link);
            return;
        }
        if (Collect_Settings[0] == HISTORY_SAMPLE_SENT)
            Collect_Settings[0] = 0;
    }
    if (!r.replyOk && r.writeReplyAwaited && link.number == 1)
        MacroVar_RefreshRequest = 1;
    if (r.operation == REQ_BATCH_READ && r.frameIndex >= r.replyLength[0])
        uploadBatchEnded(link);
    if (!framesRemain(r)) {
        // The request is over, whatever its reply was: a read the driver refused leaves none of
        // its sources waiting, and its flags do not pass to the next request's reply.
        link.state.groupRead = 0;
        Link_HistoryReadEnded(link, true);
    }
    finishReply(link);
}

bool Link_IsReadOperation(uint8_t operation)
{
    switch (operation) {
    case REQ_READ:
    case REQ_READ_WORDS:
    case REQ_BATCH_READ:
    case REQ_READ_ALARM_BITS:
    case REQ_READ_TREND:
    case REQ_READ_ALARM_WORDS:
    case REQ_READ_PLC_CONTROL: return true;
    default: return false;
    }
}

void Link_SendNextFrame(LinkChannel &link)
{
    if (Link_IsReadOperation(link.request.operation)) {
        link.request.receivedLength = 0;
        Link_SendReadFrame(link);
        return;
    }
    switch (link.request.operation) {
    case REQ_WRITE:
    case REQ_WRITE_WORDS:
    case REQ_BATCH_WRITE:
    case 7:
        link.request.receivedLength = 0;
        Link_SendCurrentFrame(link);
        return;
    default: return;
    }
}

void Link_SendHandshake(LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    if (isType(s, 2, 1) || s.plcType == 8 || s.plcType == 13 || isType(s, 4, 5)) {
        link.request.operation = 7;
        link.request.station = s.defaultStation;
        Link_CallDriver(link);
        Link_SendCurrentFrame(link);
    }
    link.request.handshakeNeeded = 0;
}

void Link_WriteQueueStep(LinkChannel &link)
{
    WriteQueue *q = WriteQueue_ForLink(link.number);
    link.state.itemRead = 0;
    link.state.blockRead = 0;
    if (!q || q->count <= 0)
        return;
    PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    {
        SchedLock lock;  // COM2 takes its entries under the lock; COM1's step runs alone anyway
        WriteQueueEntry &e = q->entries[0];
        uint8_t station = s.defaultStation;
        if (s.perEntryStation) {
            station = e.station;
            if (link.number == 1) {
                station = Com1_MapStation(e.station);
                e.station = station;
            }
        }
        r.area = e.area;
        r.station = station;
        r.address = int32_t(e.address);
        // Writers count the words they carry; the driver counts elements of the area, of which
        // a 32-bit register carries two words.
        const int words = Link_ElementWords(s.plcType, e.area);
        r.count = uint16_t(e.count > 0 ? (e.count + words - 1) / words : e.count);
        r.bitValue = e.bitValue;
        std::memcpy(r.writeData, e.data, sizeof r.writeData);
        std::memmove(&q->entries[0], &q->entries[1], sizeof q->entries[0] * size_t(q->count - 1));
        --q->count;
    }
    r.operation = REQ_WRITE;
    Link_CallDriver(link);
    Link_SendCurrentFrame(link);
}

void Link_ReadCycleStep(LinkChannel &link)
{
    LinkState &st = link.state;
    PlcRequest &r = link.request;
    st.blockToggle ^= 1;
    if (Link_MacroReadList(link).count > 0 && st.blockToggle) {
        st.itemRead = 0;
        {
            SchedLock lock;
            Link_TakeMacroVarRead(link);
        }
        Link_CallDriver(link);
        Link_SendReadFrame(link);
        return;
    }
    st.itemRead = 0;
    st.blockRead = 0;
    if (st.macroVarInFlight && Macro_Count > 0 && !Macro_InitialPhaseOver)
        return;
    const int n = planCount();
    int found = -1;
    if (link.number == 1 && st.jogRead) {
        // A momentary bit's reset waits for one whole pass over the table, every entry read
        // whatever its link.
        if (n == 0) {
            r.busy = 0;
            st.jogRead = 0;
            return;
        }
        if (st.readPosition >= n) {
            st.jogRead = 0;
            ReWrite_diandong();
            st.scanPassDone = 1;
            return;
        }
        found = st.readPosition;
    } else {
        if (st.readPosition >= n) {
            if (link.number == 1)
                st.scanPassDone = 1;
            st.readPosition = 0;
        }
        if (n == 0) {
            r.busy = 0;
            return;
        }
        for (int k = 0; k < n; ++k) {
            const int i = (st.readPosition + k) % n;
            if (AddrPara_Table[i].link == link.number) {
                found = i;
                break;
            }
        }
        if (found < 0)
            return;
    }
    AddrParaEntry &e = AddrPara_Table[found];
    const LinkSettings &s = Link_Settings(link);
    uint8_t station = e.station;
    if (s.perEntryStation == 0) {
        station = s.defaultStation;
    } else if (link.number == 1 && !st.scanPassDone) {
        station = Com1_MapStation(e.station);
        e.station = station;
    }
    r.area = e.area;
    r.station = station;
    r.address = int32_t(e.address);
    r.count = e.count;
    r.operation = e.kind;
    // The compile counts the items' bits; the driver reads them from the start of the protocol's
    // bit group, in its own units, so that each bit lies at its offset from there.
    uint32_t bitStart;
    uint16_t bitUnits;
    if (e.kind == ADDR_KIND_ITEMS &&
        Link_AlignBitRead(s.plcType, s.plcSubtype, e.area, e.address, e.count, &bitStart, &bitUnits)) {
        r.address = int32_t(bitStart);
        r.count = bitUnits;
    }
    st.readPosition = uint16_t(found + 1);
    Link_CallDriver(link);
    st.namedAddress = int32_t(e.address);
    if (r.replyLength[0] > 0)
        Link_SendReadFrame(link);
}

void Link_SlaveStep(LinkChannel &link)
{
    PlcRequest &r = link.request;
    const LinkSettings &s = Link_Settings(link);
    if (!__atomic_load_n(&link.state.slaveFramePending, __ATOMIC_ACQUIRE))
        return;
    r.station = s.defaultStation;
    if (link.number == 2)
        r.operation = s.slaveOperation;
    Link_CallDriver(link);
    if (r.replyOk) {
        Link_SendSlaveReply(link);
        r.replyOk = 0;
    }
    link.state.slaveFramePending = 0;
    r.receivedLength = 0;
}

void Link_Selection(LinkChannel &link)
{
    LinkState &st = link.state;
    PlcRequest &r = link.request;
    const bool com1 = link.number == 1;
    st.passSent = 0;
    if (!Link_IsIdle(link))
        return;
    if (st.passState == 1 && !st.passSent) {
        st.passState = 2;
        st.passSent = 1;
        Link_ForwardFromOther(link);
        return;
    }
    if (r.handshakeNeeded) {
        Link_SendHandshake(link);
        return;
    }
    if (st.splitPending) {
        Link_TakeSplitPart(link);
        const bool write = r.operation == REQ_WRITE;
        Link_CallDriver(link);
        if (write) {
            Link_SendCurrentFrame(link);
            st.noReselect = 1;
        } else {
            Link_SendReadFrame(link);
        }
        return;
    }
    const WriteQueue *q = WriteQueue_ForLink(link.number);
    if (q && q->count > 0) {
        if (!com1) {
            Link_WriteQueueStep(link);
            st.noReselect = 1;
            return;
        }
        if (++st.writeBurst < kBurstWrites) {
            st.burstRead = 0;
            Link_WriteQueueStep(link);
            st.noReselect = 1;
        } else {
            st.burstRead = 1;
            st.itemRead = 0;
            st.blockRead = 0;
            Link_ReadCycleStep(link);
            st.writeBurst = 0;
        }
        return;
    }
    if (com1 && Link_DataGroupListWaits(link)) {
        Link_DataGroupListStep(link);
        return;
    }
    if (Link_DataTransQueue(link).count > 0) {
        {
            SchedLock lock;
            Link_TakeDataTransRead(link);
        }
        Link_CallDriver(link);
        Link_SendReadFrame(link);
        return;
    }
    if (Clock_WritePendingFor(link)) {
        Link_ClockWriteStep(link);
        st.noReselect = 1;
        return;
    }
    if (Clock_ReadPendingFor(link)) {
        Link_ClockReadStep(link);
        return;
    }
    // COM2 serves the data group display after its transfers and clock requests.
    if (!com1 && Link_DataGroupListWaits(link)) {
        Link_DataGroupListStep(link);
        return;
    }
    Upload &upload = uploadOf(link);
    if (upload.active && !recipePending(link, 2)) {
        // A download asked meanwhile took the upload's place: its copy goes unused.
        upload = Upload{};
        Recipe_AbandonUpload();
    }
    if (recipePending(link, 1)) {
        recipeWriteStep(link);
        st.noReselect = 1;
        return;
    }
    if (recipePending(link, 2)) {
        recipeReadStep(link);
        return;
    }
    if (Link_HistorySampleAsked(link)) {
        Link_SendHistoryRead(link);
        return;
    }
    // The screen waits for the data log's sample only on the link the log reads from: a sample
    // out on the other link, however long that link is silent, holds back nothing here.
    if (Collect_Settings[68] == link.number &&
        Collect_Settings[0] == (com1 ? HISTORY_SAMPLE_SENT : HISTORY_SAMPLE_ASKED))
        return;
    st.itemRead = 0;
    st.blockRead = 0;
    Link_ReadCycleStep(link);
    st.writeBurst = 0;
}

int Link_Turn(LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    PlcRequest &r = link.request;
    if (link.state.slaveMode) {
        // Without a master's frame the slave waits a little; after an answer it looks at once.
        const bool pending = __atomic_load_n(&link.state.slaveFramePending, __ATOMIC_ACQUIRE);
        Link_SlaveStep(link);
        return pending ? 0 : LINK_SLAVE_WAIT;
    }
    if (isType(s, 0, 1)) {
        passThroughTurn(link);
        return s.period;
    }
    if (r.busy == 1) {
        Link_ErrorPause(link);
        return s.period;
    }
    if (outstanding(r))
        waitOneTurn(link, s.period);
    // A reply that is whole is taken, however late in the turn it came: only a frame still
    // without its reply times out.
    if (Link_ReplyComplete(link)) {
        Link_HandleReply(link);
        if (link.state.noReselect)
            link.state.noReselect = 0;
        else
            Link_Selection(link);
    } else if (outstanding(r) && waitedPastTimeout(link, s)) {
        Link_OnTimeout(link);
    } else if (r.frameIndex < r.replyLength[0] && Link_IsIdle(link)) {
        Link_SendNextFrame(link);
    } else {
        Link_Selection(link);
    }
    return s.period;
}

void Link_TaskPass(LinkChannel &link)
{
    const LinkSettings &s = Link_Settings(link);
    if (!link.state.started) {
        OSTimeDly(LINK_START_WAIT);
        link.state.started = 1;
    }
    if (isType(s, 0, 0)) {
        OSTaskDel(OS_PRIO_SELF);  // an unused link: the task ends at its next kernel call
        return;
    }
    // The turn's wait in one delay: the task wakes once a turn.
    const int wait = Link_Turn(link);
    if (wait > 0)
        OSTimeDly(INT16U(wait));
    else if (!link.state.slaveMode)  // a slave's next turn after an answer comes at once
        OSTimeDly(kPeriodZeroWait);
}

void Com1_StartJogRead()
{
    Com1_Link.state.readPosition = 0;
    Com1_Link.state.jogRead = 1;
}

void Link_RestartReadCycle()
{
    for (LinkChannel *l : {&Com1_Link, &Com2_Link}) {
        l->state.readPosition = 0;
        l->state.scanPassDone = 0;
    }
}

namespace {

void com1Pass()
{
    Link_TaskPass(Com1_Link);
}

void com2Pass()
{
    Link_TaskPass(Com2_Link);
}

void openCom1()
{
    if (g_simConfig.online)
        Com1_Open();
}

void openCom2()
{
    if (g_simConfig.online)
        Com2_Open();
}

void disableCom2()
{
    // No driver is ever found for COM2 then.
    Com2_Settings.plcType = 255;
}

void resetLinks()
{
    for (LinkChannel *l : {&Com1_Link, &Com2_Link}) {
        l->request.busy = 0;
        l->request.handshakeNeeded = 1;
        l->slaveCount = 0;
    }
    Com1_Link.state.slaveMode = Com1_SlaveMode;
    Com2_Link.state.slaveMode = Com2_SlaveMode;
}

int com1ErrorState()
{
    return Com1_Link.request.busy;
}

void resetLinkState()
{
    Link_ResetAll();
    for (Upload &u : g_upload)
        u = Upload{};
    for (int l = 0; l < 2; ++l)
        g_recipeWriteCalls[l] = g_downloadSent[l] = 0;
    Link_ResetQueues();
    WriteQueue_Reset();
    ClockSync_Reset();
    Macros_Reset();
}

bool commErrorPending()
{
    return CommError_Pending != 0;
}

bool validLink(int link)
{
    return link == 1 || link == 2;
}

bool queueRead(int link, char area, uint8_t station, uint32_t address, int count, int entry)
{
    if (!validLink(link) || count <= 0 || count > 0xFFFF)
        return false;
    return DataTrans_QueueRead(link, DataTransRead{uint8_t(area), station, int32_t(address),
                                                   uint16_t(count), uint8_t(entry)});
}

bool linkInError(int link)
{
    return validLink(link) && Link_Channel(link).request.busy == 1;
}

bool linkStarted(int link)
{
    return validLink(link) && Link_Channel(link).state.started != 0;
}

// The reply of a data-transmission read goes to the entry that asked, when that entry reads from
// this link.
void dataTransRead(LinkChannel &link)
{
    const int index = link.state.dataTransEntry;
    if (index >= DataTrans_Count)
        return;
    const DataTransEntry e = DataTrans_Entry(index);
    if (e.sourceLink != link.number)
        return;
    const PlcRequest &r = link.request;
    switch (e.dataType) {
    case 0: {
        // Each bit from its place in the reply's window, as the screen's bits are taken.
        uint8_t bits[TVN_REPLY_BUFFER_SIZE / 8] = {};
        const int n = e.count < int(TVN_REPLY_BUFFER_SIZE) ? int(e.count) : int(TVN_REPLY_BUFFER_SIZE);
        for (int i = 0; i < n; ++i) {
            double v = 0.0;
            if (!Link_TakeBit(link, uint32_t(e.sourceAddress) + uint32_t(i), &v))
                return;
            if (v != 0.0)
                bits[i / 8] |= uint8_t(1u << (i % 8));
        }
        DataTrans_BitsFromReply(link.number, index, n, bits);
        break;
    }
    case 1:
    case 2:  // double words were asked for as two elements of a word area
        DataTrans_WordsFromReply(link.number, index, uint32_t(r.address), r.count, link.replyBuffer);
        break;
    default: break;
    }
}

}  // namespace

void Link_CommStatsPass()
{
    Memory_WriteWord('W', LW_COM1_FRAMES, uint16_t(Com1_Link.state.framesSent));
    Memory_WriteWord('W', LW_COM2_FRAMES, uint16_t(Com2_Link.state.framesSent));
    Com1_Link.state.framesSent = 0;
    Com2_Link.state.framesSent = 0;
}

void Link_InstallHooks()
{
    g_workerPasses.com1Link = com1Pass;
    g_workerPasses.commStats = Link_CommStatsPass;
    g_workerPasses.com2Link = com2Pass;
    g_startupHooks.openCom1 = openCom1;
    g_startupHooks.openCom2 = openCom2;
    g_startupHooks.disableCom2 = disableCom2;
    g_startupHooks.resetLinks = resetLinks;
    g_startupHooks.resetRuntimeState = [] {
        // The links as a program starts them: no frame counted, nothing outstanding, no box.
        resetLinkState();
        Com1_WriteQueue.count = Com2_WriteQueue.count = 0;
        Com_ErrorBoxReset();
    };
    g_startupHooks.com1ErrorState = com1ErrorState;
    g_projectLoadHooks.resetLinkState = resetLinkState;
    g_projectLoadHooks.macrosLoad = Macros_Load;
    g_screenHooks.commErrorPending = commErrorPending;
    g_addrTableHooks.restartReads = Link_RestartReadCycle;
    g_touchHooks.restartCom1ReadCycle = Com1_StartJogRead;
    g_dataTransHooks.queueBitWrite = DataTrans_QueueBitWrite;
    g_dataTransHooks.queueWordWrite = DataTrans_QueueWordWrite;
    g_dataTransHooks.queueRead = queueRead;
    g_dataTransHooks.linkInError = linkInError;
    g_dataTransHooks.linkStarted = linkStarted;
    g_linkStoreHooks.dataTransRead = dataTransRead;
    g_linkStoreHooks.recipeRead = Link_StoreRecipeReply;
    g_recipeHooks.batch = [] { return &Link_Batch; };
}
