// The link engine's request cycle against a recording driver library on a pseudo-terminal: the
// order in which requests are built, writes ahead of screen reads, time-outs, retries and the
// communication error, skipped and failed stations of both ports, refused frames, reply storing
// into items, and the receive dispatch.
#include "addrtable.h"
#include "clocksync.h"
#include "compiledwriter.h"
#include "datagroup.h"
#include "datatrans.h"
#include "debugprintf.h"
#include "linkfake/fakedriver.h"
#include "linebridge.h"
#include "itemrecord.h"
#include "linkdriver.h"
#include "linkelements.h"
#include "linkframes.h"
#include "linkports.h"
#include "linkstore.h"
#include "linkrequests.h"
#include "linkstate.h"
#include "linktask.h"
#include "memoryareas.h"
#include "messageboxes.h"
#include "projectload.h"
#include "ptypair.h"
#include "recipes.h"
#include "serialport.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "valueconv.h"
#include "tasktable.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>
#include <modbus.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The recording library, reached through a handle of our own (the engine loads the same copy).
struct FakeDriver {
    void *handle = dlopen(TVN_FAKE_DRIVER, RTLD_NOW | RTLD_LOCAL);
    int (*count)() = reinterpret_cast<int (*)()>(dlsym(handle, "FakeDriver_CallCount"));
    const FakeDriverCall *(*calls)() =
        reinterpret_cast<const FakeDriverCall *(*)()>(dlsym(handle, "FakeDriver_Calls"));
    void (*reset)() = reinterpret_cast<void (*)()>(dlsym(handle, "FakeDriver_Reset"));
    void (*setFrames)(uint16_t, uint16_t, uint16_t, uint16_t) =
        reinterpret_cast<void (*)(uint16_t, uint16_t, uint16_t, uint16_t)>(
            dlsym(handle, "FakeDriver_SetFrames"));

    // The builds (every call but the reply checks) of one link.
    std::vector<FakeDriverCall> builds(const LinkChannel &link) const
    {
        std::vector<FakeDriverCall> out;
        for (int i = 0; i < count(); ++i)
            if (calls()[i].operation != REQ_CHECK_REPLY && calls()[i].request == &link.request)
                out.push_back(calls()[i]);
        return out;
    }
};

FakeDriver &fake()
{
    static FakeDriver f;
    return f;
}

constexpr uint8_t kFakeType = 26;  // served by the recording library under the name AIBUS
constexpr int kFrame = 8;

void putU32Raw(uint8_t *at, uint32_t v)
{
    std::memcpy(at, &v, sizeof v);
}

// The data log asks COM1 for a sample of `words` words of D from `address` at station 1.
void askSample(uint8_t words, uint32_t address)
{
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
    Collect_Settings[0] = HISTORY_SAMPLE_ASKED;
    Collect_Settings[1] = words;
    Collect_Settings[68] = 1;
    Collect_Settings[69] = 'D';
    Collect_Settings[70] = 1;
    putU32Raw(Collect_Settings + 76, address);
}

void addPlanEntry(uint8_t area, uint8_t link, uint8_t station, uint16_t count, uint32_t address)
{
    AddrParaEntry e{};
    e.area = area;
    e.link = link;
    e.kind = REQ_READ;
    e.station = station;
    e.count = count;
    e.address = address;
    ASSERT_TRUE(AddrTable_Append(e));
}

// The link's request as a step leaves it for the driver, to station 1.
void setRequest(PlcRequest &r, uint8_t area, int32_t address, uint16_t count, uint8_t operation)
{
    r.area = area;
    r.station = 1;
    r.address = address;
    r.count = count;
    r.operation = operation;
}

void clearPlan()
{
    AddrTable_ResetEntries();
    AddrPara_Count = 0;
}

LinkSettings linkSettings(uint8_t station, uint8_t retries, uint32_t timeout = 100)
{
    LinkSettings s{};
    s.baudIndex = 7;
    s.dataBits = 1;
    s.defaultStation = station;
    s.period = 12;
    s.retries = retries;
    s.plcType = kFakeType;
    s.timeout = timeout;
    return s;
}

void queueWrite(int link, uint8_t tag)
{
    WriteQueueEntry w{};
    w.area = 'D';
    w.station = 1;
    w.address = 40;
    w.count = 1;
    w.data[0] = tag;
    ASSERT_TRUE(WriteQueue_Append(*WriteQueue_ForLink(link), w));
}

class LinkEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(fake().handle, nullptr) << dlerror();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        SimConfig_Set(*SimConfig_Find(true, 480, 272, false));
        std::filesystem::create_directories(dir.path() + "/PlcDll");
        std::filesystem::create_symlink(TVN_FAKE_DRIVER, dir.path() + "/PlcDll/AIBUS.so");
        fake().reset();
        Link_InstallHooks();
        // The links as a project load leaves them: no request, queue or transfer of an earlier
        // test goes on.
        g_projectLoadHooks.resetLinkState();
        Memory_ClearAreas();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        g_sysWindowOpen = 0;
        Com1_Settings = linkSettings(1, 3);
        Com2_Settings = linkSettings(1, 3);
        Com1_Stations = StationBlock{};
        Com2_Stations = StationBlock{};
        Com1_Stations.stations[0] = 256 + 1;
        Com1_Stations.count = 1;
        Station_LoadTable();
        Item_Count = 0;
        clearPlan();
        const char *failed = nullptr;
        SerialLine line{115200, 8, 1, 'N'};
        ASSERT_TRUE(SerialPort_Open(0, pty.slavePath().c_str(), line, nullptr, &failed)) << failed;
        ASSERT_TRUE(SerialPort_Open(1, pty2.slavePath().c_str(), line, nullptr, &failed)) << failed;
    }

    void TearDown() override
    {
        Link_ClosePorts();
        clearPlan();
        Item_Count = 0;
    }

    // Bytes the engine wrote on a port so far.
    static std::vector<uint8_t> written(const PtyPair &p)
    {
        std::vector<uint8_t> out;
        uint8_t buffer[4096];
        for (;;) {
            pollfd f{p.masterFd(), POLLIN, 0};
            if (::poll(&f, 1, 20) <= 0)
                break;
            const ssize_t n = ::read(p.masterFd(), buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.insert(out.end(), buffer, buffer + n);
        }
        return out;
    }

    // Turns of the link; every frame that awaits a reply gets "K" and `data` when `answer` says so.
    void run(LinkChannel &link, int turns, bool answer = true, std::vector<uint8_t> data = {0, 0, 0, 0, 0})
    {
        for (int t = 0; t < turns; ++t) {
            Link_Turn(link);
            const PlcRequest &r = link.request;
            if (answer && (r.readReplyAwaited || r.writeReplyAwaited)) {
                std::vector<uint8_t> reply{'K'};
                reply.insert(reply.end(), data.begin(), data.end());
                Link_OnReceive(link, reply.data(), int(reply.size()));
            }
        }
    }

    struct Build {
        char op;  // 'W' or 'R'
        int32_t address;
        uint16_t count;
    };
    // The first builds of the link, in order.
    static std::vector<FakeDriverCall> expectBuilds(const LinkChannel &link,
                                                    const std::vector<Build> &want)
    {
        const std::vector<FakeDriverCall> b = fake().builds(link);
        EXPECT_GE(b.size(), want.size());
        for (size_t i = 0; i < want.size() && i < b.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b[i].operation, want[i].op == 'W' ? REQ_WRITE : REQ_READ);
            EXPECT_EQ(b[i].address, want[i].address);
            EXPECT_EQ(b[i].count, want[i].count);
        }
        return b;
    }

    static std::string ops(const std::vector<FakeDriverCall> &calls)
    {
        std::string s;
        for (const FakeDriverCall &c : calls)
            s += c.operation == REQ_WRITE ? 'W' : c.operation == REQ_READ ? 'R' : '?';
        return s;
    }

    SimWorkDir dir;
    PtyPair pty;
    PtyPair pty2;
};

TEST_F(LinkEngine, FiveQueuedWritesOnCom1ThenOneScreenReadThenTheRest)
{
    addPlanEntry('D', 1, 1, 1, 5);
    for (uint8_t i = 0; i < 7; ++i)
        queueWrite(1, i);
    run(Com1_Link, 20);
    const std::vector<FakeDriverCall> b = fake().builds(Com1_Link);
    ASSERT_GE(b.size(), 9u);
    EXPECT_EQ(ops(b).substr(0, 9), "WWWWWRWWR");
    int tag = 0;
    for (const FakeDriverCall &c : b)
        if (c.operation == REQ_WRITE) {
            EXPECT_EQ(c.writeData0, tag++);
        }
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(written(pty).size() % kFrame, 0u);
}

TEST_F(LinkEngine, Com2RunsEveryQueuedWriteBeforeItsScreenRead)
{
    addPlanEntry('D', 2, 1, 1, 5);
    addPlanEntry('D', 1, 1, 1, 6);  // COM1's entry: COM2 never reads it
    for (uint8_t i = 0; i < 7; ++i)
        queueWrite(2, i);
    run(Com2_Link, 20);
    const std::vector<FakeDriverCall> b = fake().builds(Com2_Link);
    ASSERT_GE(b.size(), 9u);
    EXPECT_EQ(ops(b).substr(0, 9), "WWWWWWWRR");
    for (const FakeDriverCall &c : b)
        if (c.operation == REQ_READ) {
            EXPECT_EQ(c.address, 5);
        }
    EXPECT_TRUE(fake().builds(Com1_Link).empty());
}

TEST_F(LinkEngine, RetriesDecideWhichTimeOutRaisesTheCommunicationError)
{
    struct Case {
        uint8_t retries;
        size_t frames;  // frames sent before the link is in error
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(int(c.retries));
        Link_ResetAll();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        Memory_WriteWord('W', LW_COM1_FAILED_STATIONS, 0);
        written(pty);
        Com1_Settings = linkSettings(1, c.retries);
        addPlanEntry('D', 1, 1, 1, 5);
        int turns = 0;
        while (Com1_Link.request.busy == 0 && turns < 200) {
            Link_Turn(Com1_Link);
            ++turns;
        }
        ASSERT_EQ(Com1_Link.request.busy, 1);
        EXPECT_EQ(written(pty).size(), c.frames * kFrame);
        // Each frame waited its whole time-out (100 ticks) and was sent again on the turn after,
        // each turn 12 ticks.
        EXPECT_GE(12 * (turns - 1), int(c.frames) * 100);
        EXPECT_LE(12 * (turns - 1), int(c.frames) * (100 + 2 * 12));
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 1);
        EXPECT_EQ(CommError_Pending, 1);
        EXPECT_EQ(CommError_Link, 1);
        EXPECT_EQ(Memory_ReadWord('W', LW_COM1_FAILED_STATIONS), 1);  // station list entry 0

        // The error pause: 1200 ticks of period, then the link starts over with its next request.
        const int pauseTurns = 1200 / 12 + 1;
        for (int t = 0; t < pauseTurns; ++t)
            Link_Turn(Com1_Link);
        EXPECT_EQ(Com1_Link.request.busy, 0);
        // A station that answers again clears its failure bit and reports the recovery.
        run(Com1_Link, 12);
        EXPECT_EQ(Memory_ReadWord('W', LW_COM1_FAILED_STATIONS), 0);
        EXPECT_EQ(CommError_Recovered, 1);
        EXPECT_EQ(CommError_Link, 0);
        clearPlan();
    }
}

// The request's wait timer counts 16 bits of ticks (131 s); the device dialog takes time-outs up
// to 300 s, and a frame waits each in full before the link gives up on it.
TEST_F(LinkEngine, ATimeOutLongerThanTheWaitTimerCountsIsWaitedInFull)
{
    for (const uint32_t timeout : {uint32_t(0xFFFF + 100), uint32_t(150000)}) {
        SCOPED_TRACE(timeout);
        Link_ResetAll();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        written(pty);
        Com1_Settings = linkSettings(1, 0, timeout);
        Com1_Settings.period = 255;
        addPlanEntry('D', 1, 1, 1, 5);
        int turns = 0;
        while (Com1_Link.request.busy == 0 && turns < 2000) {
            Link_Turn(Com1_Link);
            ++turns;
        }
        ASSERT_EQ(Com1_Link.request.busy, 1);
        EXPECT_EQ(written(pty).size(), kFrame);
        EXPECT_GE(255 * (turns - 1), int(timeout));
        EXPECT_LE(255 * (turns - 1), int(timeout) + 2 * 255);
        clearPlan();
    }
}

TEST_F(LinkEngine, SkippedStationsGetNoFrameAndNoTimeOutOnEitherPort)
{
    // COM1 station 1 in list place 0; COM2 station 7 in list place 2 (entries 512 + station).
    Com2_Settings = linkSettings(7, 1);
    Com2_Stations.stations[0] = 512 + 3;
    Com2_Stations.stations[1] = 512 + 4;
    Com2_Stations.stations[2] = 512 + 7;
    Com2_Stations.count = 3;
    Station_LoadTable();
    EXPECT_EQ(Station_FindOnLink(2, 7), 2);
    EXPECT_EQ(Station_FindOnLink(1, 7), -1);
    Memory_WriteWord('W', LW_COM1_SKIPPED_STATIONS, 1u << 0);
    Memory_WriteWord('W', LW_COM2_SKIPPED_STATIONS, 1u << 2);
    addPlanEntry('D', 1, 1, 1, 5);
    addPlanEntry('D', 2, 7, 1, 5);
    run(Com1_Link, 60, false);
    run(Com2_Link, 60, false);
    EXPECT_EQ(fake().count(), 0);
    EXPECT_TRUE(written(pty).empty());
    EXPECT_TRUE(written(pty2).empty());
    EXPECT_EQ(Com1_Link.request.busy, 0);
    EXPECT_EQ(Com2_Link.request.busy, 0);
    EXPECT_EQ(Com1_Link.request.frameIndex, TVN_FRAME_INDEX_DONE);
}

TEST_F(LinkEngine, Com2MarksItsOwnStationWhenItFails)
{
    Com2_Settings = linkSettings(7, 1);
    Com2_Stations.stations[2] = 512 + 7;
    Com2_Stations.count = 3;
    Station_LoadTable();
    addPlanEntry('D', 2, 7, 1, 5);
    int timeouts = 0;
    for (int t = 0; t < 200 && Com2_Link.request.busy == 0; ++t) {
        const uint8_t before = Com2_Link.request.timeouts;
        Link_Turn(Com2_Link);
        if (Com2_Link.request.timeouts != before)
            ++timeouts;
    }
    ASSERT_EQ(Com2_Link.request.busy, 1);
    // COM2 needs three time-outs in a row besides its retries before it gives up.
    EXPECT_EQ(timeouts, 4);
    EXPECT_EQ(Memory_ReadWord('W', LW_COM2_FAILED_STATIONS), 1u << 2);
    EXPECT_EQ(Memory_ReadWord('W', LW_COM1_FAILED_STATIONS), 0);
    EXPECT_EQ(CommError_Link, 2);
}

TEST_F(LinkEngine, FramesOutsideTheSendBufferAreRefusedAndTheRequestReset)
{
    struct Case {
        uint16_t offset, length;
        bool sent;
    };
    for (const Case c : {Case{4090, 2048, false}, Case{4091, 4, false}, Case{2048, 2048, true},
                         Case{0, 0, false}, Case{4090, 6, true}}) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.length));
        Link_ResetAll();
        written(pty);
        fake().setFrames(c.offset, c.length, 0, 1);
        queueWrite(1, 9);
        Link_Turn(Com1_Link);
        const size_t out = written(pty).size();
        EXPECT_EQ(out, c.sent ? c.length : 0u);
        if (!c.sent) {
            EXPECT_EQ(Com1_Link.request.replyLength[0], 0);
        }
    }
    // A read frame may be at most 250 bytes long.
    Link_ResetAll();
    written(pty);
    fake().setFrames(0, 251, 6, 1);
    addPlanEntry('D', 1, 1, 1, 5);
    Link_Turn(Com1_Link);
    EXPECT_TRUE(written(pty).empty());
}

// A numeric display on D5 of COM1 station 1, and one with the same address on COM2.
void numericItems()
{
    for (int i = 0; i < 2; ++i) {
        ItemAttr &it = Item_Attr[i];
        std::memset(it.data, 0, sizeof it.data);
        it.u8(ITEM_KONGLX) = KIND_NUMERIC;
        it.setU16(188, 1);  // unsigned 16-bit
        ItemAddr *a = it.addr(260);
        a->link = uint8_t(i + 1);
        a->area = 'D';
        a->station = 1;
        a->address = 5;
        it.slots[0] = a;
        it.u8(ITEM_SLOT_COUNT) = 1;
    }
    Item_Count = 2;
}

TEST_F(LinkEngine, ScreenReadsStoreItemValuesOnlyWhenNoWriteWaitsOrAfterABurst)
{
    numericItems();
    addPlanEntry('D', 1, 1, 1, 5);
    run(Com1_Link, 3, true, {0x04, 0xD2, 0, 0, 0});
    EXPECT_EQ(double(Item_Attr[0].addr(260)->value), 1234.0);
    EXPECT_EQ(double(Item_Attr[1].addr(260)->value), 0.0);  // the COM2 item keeps its value

    // With writes queued, the read that does not follow a burst of five stores nothing.
    queueWrite(1, 1);
    queueWrite(1, 2);
    Link_ResetRequest(Com1_Link);
    Com1_Link.state.writeBurst = 5;  // the next selection is the read after a burst
    run(Com1_Link, 2, true, {0x00, 0x07, 0, 0, 0});
    EXPECT_EQ(double(Item_Attr[0].addr(260)->value), 7.0);
    Link_ResetRequest(Com1_Link);
    Com1_Link.state.burstRead = 0;
    Link_ReadCycleStep(Com1_Link);
    const uint8_t reply[] = {'K', 0x00, 0x09, 0, 0, 0};
    Link_OnReceive(Com1_Link, reply, sizeof reply);
    Link_Turn(Com1_Link);
    EXPECT_EQ(double(Item_Attr[0].addr(260)->value), 7.0);
}

TEST_F(LinkEngine, AFourteenByteChunkShortOfTheReplyCompletesNothing)
{
    fake().setFrames(0, 8, 20, 1);
    addPlanEntry('D', 1, 1, 1, 5);
    Link_Turn(Com1_Link);
    ASSERT_EQ(Com1_Link.request.readReplyAwaited, 1);
    std::vector<uint8_t> part(14, 'K');
    Link_OnReceive(Com1_Link, part.data(), 14);
    EXPECT_FALSE(Link_ReplyComplete(Com1_Link));
    EXPECT_EQ(Com1_Link.request.receivedLength, 14);
    std::vector<uint8_t> rest(6, 0);
    Link_OnReceive(Com1_Link, rest.data(), 6);
    EXPECT_TRUE(Link_ReplyComplete(Com1_Link));
    EXPECT_EQ(Com1_Link.state.frameKind, 0);
}

// When the reply to the frame in flight counts as complete, by link and PLC type, tested with
// each chunk but one of exactly 14 bytes that leaves the reply short: at its expected length
// always; a PLC type 9 reply one byte short too; on type 2 subtype 0 COM1 takes any chunk, COM2
// only a reply that begins 10 00 02 02 04 16 (without taking its count as the reply's length);
// any other reply waits for its length or the time-out.
TEST_F(LinkEngine, RepliesCompleteByTheRulesOfTheirPlcType)
{
    struct Case {
        int link;
        uint8_t type, subtype;
        uint16_t expected;
        std::vector<int> chunks;  // lengths of the chunks the port hands over
        bool complete;
        uint16_t storedLength;  // the reply length entry afterwards
    };
    const Case cases[] = {
        {1, 1, 0, 10, {10}, true, 10},
        {1, 1, 0, 10, {4, 6}, true, 10},
        {1, 1, 0, 10, {9}, false, 10},
        {1, 1, 0, 20, {14}, false, 20},
        {1, 1, 0, 14, {14}, true, 14},   // a chunk of 14 bytes that brings the reply whole
        {2, 1, 0, 14, {14}, true, 14},
        {1, 9, 0, 15, {14}, false, 15},  // one short: not tested
        {2, 1, 0, 10, {3, 7}, true, 10},
        {1, 9, 0, 10, {9}, true, 9},
        {1, 9, 0, 10, {8}, false, 10},
        {2, 9, 0, 10, {9}, true, 9},
        {1, 2, 0, 20, {5}, true, 20},   // the count is not stored for type 2
        {1, 2, 0, 20, {14}, false, 20},
        {2, 2, 0, 20, {5}, false, 20},
        {2, 2, 0, 20, {20}, true, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "COM" << c.link << " type " << int(c.type) << "/"
                                        << int(c.subtype) << " expected " << c.expected);
        LinkChannel &link = c.link == 1 ? Com1_Link : Com2_Link;
        LinkSettings &s = c.link == 1 ? Com1_Settings : Com2_Settings;
        s.plcType = c.type;
        s.plcSubtype = c.subtype;
        Link_ResetRequest(link);
        PlcRequest &r = link.request;
        r.replyLength[0] = 1;
        r.replyLength[1] = c.expected;
        r.frameIndex = 1;
        r.readReplyAwaited = 1;
        r.restartReply = 1;
        link.state.frameKind = 1;
        uint8_t bytes[64];
        for (int i = 0; i < 64; ++i)
            bytes[i] = uint8_t(0x30 + i);
        for (int n : c.chunks)
            Link_OnReceive(link, bytes, n);
        EXPECT_EQ(Link_ReplyComplete(link), c.complete);
        EXPECT_EQ(r.replyLength[1], c.storedLength);
        EXPECT_EQ(link.state.frameKind, c.complete ? 0 : 1);
    }

    // COM2 on type 2 subtype 0: a reply that begins with the acknowledgement completes, its
    // count not taken as the reply's length and the frame kind left as it was.
    Com2_Settings.plcType = 2;
    Com2_Settings.plcSubtype = 0;
    Link_ResetRequest(Com2_Link);
    PlcRequest &r = Com2_Link.request;
    r.replyLength[0] = 1;
    r.replyLength[1] = 20;
    r.frameIndex = 1;
    r.readReplyAwaited = 1;
    Com2_Link.state.frameKind = 1;
    const uint8_t ack[] = {0x10, 0x00, 0x02, 0x02, 0x04, 0x16, 0x55};
    Link_OnReceive(Com2_Link, ack, sizeof ack);
    EXPECT_TRUE(Link_ReplyComplete(Com2_Link));
    EXPECT_EQ(r.replyLength[1], 20);
    EXPECT_EQ(Com2_Link.state.frameKind, 1);

    // Bytes past the first 1024 of a reply are not counted: each later chunk lands from byte
    // 1024 on, over the one before it.
    Com1_Settings.plcType = 1;
    Com1_Settings.plcSubtype = 0;
    Link_ResetRequest(Com1_Link);
    Com1_Link.request.replyLength[0] = 1;
    Com1_Link.request.replyLength[1] = 2000;
    Com1_Link.request.frameIndex = 1;
    Com1_Link.request.readReplyAwaited = 1;
    std::vector<uint8_t> chunk(256);
    for (int k = 0; k < 5; ++k) {
        std::fill(chunk.begin(), chunk.end(), uint8_t(k + 1));
        Link_OnReceive(Com1_Link, chunk.data(), int(chunk.size()));
    }
    EXPECT_EQ(Com1_Link.request.receivedLength, 1024);
    EXPECT_EQ(Com1_Link.replyBuffer[1023], 4);
    EXPECT_EQ(Com1_Link.replyBuffer[1024], 5);
    EXPECT_FALSE(Link_ReplyComplete(Com1_Link));
}

TEST_F(LinkEngine, AWriteWithoutReplyLeavesTheLinkIdleAtOnce)
{
    fake().setFrames(0, 8, 0, 1);
    queueWrite(1, 3);
    Link_Turn(Com1_Link);
    EXPECT_EQ(written(pty).size(), size_t(kFrame));
    EXPECT_TRUE(Com1_IsIdle());
    EXPECT_EQ(Com1_WriteQueue.count, 0);
}

TEST_F(LinkEngine, UnusedOrDriverlessLinksSendNothing)
{
    addPlanEntry('D', 1, 1, 1, 5);
    Com1_Settings.plcType = 30;  // no driver for the pair
    run(Com1_Link, 20, false);
    Com1_Settings.plcType = 2;   // a driver the folder does not hold
    Com1_Settings.plcSubtype = 0;
    run(Com1_Link, 20, false);
    EXPECT_TRUE(written(pty).empty());
    EXPECT_EQ(Com1_Link.request.busy, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0);
}

TEST_F(LinkEngine, APendingClockWriteGoesOutAsAWordWriteOfItsLink)
{
    addPlanEntry('D', 1, 1, 1, 5);
    PanelClock = PanelClockRecord{0, 0, 0, 0, 1, 1, 2026};
    PlcClock_Settings = PlcClockSettings{};
    PlcClock_Settings.write.link = 1;
    PlcClock_Settings.write.area = 'D';
    PlcClock_Settings.write.station = 1;
    PlcClock_Settings.write.address = 300;
    Clock_WriteToPlc();
    EXPECT_FALSE(Clock_WritePendingFor(Com2_Link));
    run(Com1_Link, 3);
    const std::vector<FakeDriverCall> b = fake().builds(Com1_Link);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].operation, REQ_WRITE_WORDS);
    EXPECT_EQ(b[0].address, 300);
    EXPECT_EQ(b[0].count, 7);
    EXPECT_EQ(b[0].writeData0, 0x26);
    EXPECT_EQ(PlcClock_Settings.writePending, 0);
    EXPECT_EQ(b[1].operation, REQ_READ);  // the turn after the write's reply: the screen read
}

TEST_F(LinkEngine, RecipeDownloadsGoOutOnTheirFifthTurnAndUploadsFillTheBuffer)
{
    Bytes recipe = recipeFile(1, 1, 0, 3, {"G0"});
    recipe[4] = recipe[5] = 1;  // download and upload allowed
    recipe[32] = 1;
    recipe[33] = 'D';
    putU32(recipe, 40, 40);
    recipe[68] = 1;
    recipe[69] = 'D';
    putU32(recipe, 76, 200);
    dir.write("compile/Recipe.dat", recipe);
    Recipe_Load();
    ASSERT_EQ(Recipe_BufferWords(), 3);

    Recipe_TransferStep();
    ASSERT_EQ(Recipe_Image[1], 1);
    for (int t = 0; t < 4; ++t)
        Link_Turn(Com1_Link);
    EXPECT_TRUE(fake().builds(Com1_Link).empty());
    run(Com1_Link, 1);
    std::vector<FakeDriverCall> b = fake().builds(Com1_Link);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].operation, REQ_BATCH_WRITE);
    EXPECT_EQ(Recipe_Image[1], 0);
    EXPECT_EQ(tvnBatchCount(&Link_Batch), 3);

    Link_ResetRequest(Com1_Link);
    fake().setFrames(0, 8, 7, 1);
    Recipe_RequestUpload();
    ASSERT_EQ(Recipe_Image[1], 2);
    run(Com1_Link, 2, true, {0x00, 0x0A, 0x00, 0x0B, 0x00, 0x0C});
    b = fake().builds(Com1_Link);
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[1].operation, REQ_BATCH_READ);
    EXPECT_EQ(b[1].address, 200);
    EXPECT_EQ(b[1].count, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Memory_ReadWord('Z', Recipe_BufferStart() + uint32_t(i)), 10 + i) << i;
}

// COM1's station remap (LW3800 = 111, more than one station listed) moves the screen's reads to
// the replacement station; the data log's sample, a data transmission's read and a recipe upload
// follow the station rule alone and go to the station their settings name.
TEST_F(LinkEngine, ReadsOfTheDataLogTransmissionsAndRecipesGoToTheirOwnStation)
{
    Com1_Settings.perEntryStation = 1;
    Com1_Stations.stations[0] = 256 + 1;
    Com1_Stations.stations[1] = 256 + 2;
    Com1_Stations.count = 2;
    Station_LoadTable();
    Memory_WriteWord('W', 3800, 111);
    Memory_WriteWord('W', 3801, 9);  // station 1 answers as station 9
    auto lastStation = [] { return fake().builds(Com1_Link).back().station; };

    addPlanEntry('D', 1, 1, 1, 5);
    run(Com1_Link, 1);
    ASSERT_FALSE(fake().builds(Com1_Link).empty());
    EXPECT_EQ(lastStation(), 9) << "the screen's read is remapped";

    Link_ResetRequest(Com1_Link);
    askSample(1, 500);
    Link_SendHistoryRead(Com1_Link);
    EXPECT_EQ(fake().builds(Com1_Link).back().address, 500);
    EXPECT_EQ(lastStation(), 1);
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);

    Link_ResetRequest(Com1_Link);
    ASSERT_TRUE(DataTrans_QueueRead(1, DataTransRead{'D', 1, 600, 2, 0}));
    Link_TakeDataTransRead(Com1_Link);
    EXPECT_EQ(Com1_Link.request.station, 1);
    Link_ResetQueues();

    Link_ResetRequest(Com1_Link);
    Bytes recipe = recipeFile(1, 1, 0, 2, {"G0"});
    recipe[5] = 1;  // upload allowed, from D700 of station 1 on COM1
    std::memcpy(&recipe[68], "\x01" "D" "\x01", 3);
    putU32(recipe, 76, 700);
    dir.write("compile/Recipe.dat", recipe);
    Recipe_Load();
    Recipe_RequestUpload();
    ASSERT_EQ(Recipe_Image[1], 2);
    Link_Turn(Com1_Link);
    EXPECT_EQ(fake().builds(Com1_Link).back().operation, REQ_BATCH_READ);
    EXPECT_EQ(lastStation(), 1);
    Recipe_Image[0] = 0;
    Recipe_Image[1] = 0;
}

// A transfer from D30 to D40 of the PLC on COM1 that runs again before its link's first turn
// (the link slower than the period) queues its read again: each run reads the source and writes
// the destination, and a later run reads and writes once more.
TEST_F(LinkEngine, EveryRunOfATransferReadsAndWritesThoughAnEarlierReadStillWaits)
{
    Com1_Settings.blockLength = 8;
    std::memset(DataTrans_Records, 0, sizeof DataTrans_Records);
    DataTrans_Count = 1;
    uint8_t *t = DataTrans_Records[0];
    t[4] = 1;  // words
    t[8] = 2;
    std::memcpy(t + 48, "\x01" "D" "\x01", 3);
    putU32Raw(t + 56, 30);
    std::memcpy(t + 84, "\x01" "D" "\x01", 3);
    putU32Raw(t + 92, 40);
    auto count = [](uint8_t op, int32_t address) {
        int n = 0;
        for (const FakeDriverCall &c : fake().builds(Com1_Link))
            n += c.operation == op && c.address == address ? 1 : 0;
        return n;
    };
    DataTrans_Run(0);
    DataTrans_Run(0);
    EXPECT_EQ(Link_DataTransQueue(Com1_Link).count, 2);
    run(Com1_Link, 20);
    EXPECT_EQ(count(REQ_READ, 30), 2);
    EXPECT_EQ(count(REQ_WRITE, 40), 2);
    DataTrans_Run(0);
    run(Com1_Link, 20);
    EXPECT_EQ(count(REQ_READ, 30), 3);
    EXPECT_EQ(count(REQ_WRITE, 40), 3);
    DataTrans_Count = 0;
}

// The station a queued read goes to: the link's default station while the per-entry switch is
// off, else the entry's own; only COM1's macro variable reads pass it through the remap, and
// that list head keeps the remapped station.
TEST_F(LinkEngine, QueuedReadsTakeTheStationOfTheStationRule)
{
    Com1_Stations.stations[0] = 256 + 5;
    Com1_Stations.stations[1] = 256 + 6;
    Com1_Stations.count = 2;
    Station_LoadTable();
    Memory_WriteWord('W', 3800, 111);
    Memory_WriteWord('W', 3801, 9);  // station 5 answers as station 9 on COM1
    enum Source { Transfer, MacroVariable };
    const struct {
        Source source;
        int link;
        uint8_t perEntry;
        uint8_t station;  // of the request
        uint8_t kept;     // in the macro list's head afterwards
    } cases[] = {
        {Transfer, 1, 0, 1, 0},      {Transfer, 2, 0, 1, 0},      {Transfer, 1, 1, 5, 0},
        {Transfer, 2, 1, 5, 0},      {MacroVariable, 1, 0, 1, 5}, {MacroVariable, 2, 0, 1, 5},
        {MacroVariable, 1, 1, 9, 9}, {MacroVariable, 2, 1, 5, 5},
    };
    for (const auto &c : cases) {
        Link_ResetQueues();
        LinkChannel &link = c.link == 1 ? Com1_Link : Com2_Link;
        Link_ResetRequest(link);
        link.state = LinkState{};
        (c.link == 1 ? Com1_Settings : Com2_Settings).perEntryStation = c.perEntry;
        if (c.source == Transfer) {
            ASSERT_TRUE(DataTrans_QueueRead(c.link, DataTransRead{'D', 5, 600, 2, 3}));
            Link_TakeDataTransRead(link);
            EXPECT_EQ(Link_DataTransQueue(link).count, 0);
            EXPECT_EQ(link.state.itemRead, 1);
            EXPECT_EQ(link.state.dataTransEntry, 3);
        } else {
            ASSERT_TRUE(MacroVar_ListRead(c.link, MacroVarRead{0, 'D', 5, 2, 4, 3, 700}));
            Link_TakeMacroVarRead(link);
            EXPECT_EQ(Link_MacroReadList(link).count, 1);  // it stays until its reply is stored
            EXPECT_EQ(Link_MacroReadList(link).entries[0].station, c.kept);
            EXPECT_EQ(link.state.blockRead, 1);
            EXPECT_EQ(link.state.macroVarMacro, 2);
            EXPECT_EQ(link.state.macroVarIndex, 4);
        }
        const PlcRequest &r = link.request;
        EXPECT_EQ(r.station, c.station) << c.source << " link " << c.link << " switch " << int(c.perEntry);
        EXPECT_EQ(r.area, 'D');
        EXPECT_EQ(r.address, c.source == Transfer ? 600 : 700);
        EXPECT_EQ(r.count, c.source == Transfer ? 2 : 3);
        EXPECT_EQ(r.operation, REQ_READ);
    }
    Com1_Settings.perEntryStation = 0;
    Com2_Settings.perEntryStation = 0;
}

// A macro variable read whose reply was never stored: COM2 gives it up when it takes the next
// head, COM1 asks the same head again.
TEST_F(LinkEngine, OnlyComTwoDropsAMacroVariableReadThatWasNeverStored)
{
    for (int number : {1, 2}) {
        Link_ResetQueues();
        LinkChannel &link = number == 1 ? Com1_Link : Com2_Link;
        link.state = LinkState{};
        ASSERT_TRUE(MacroVar_ListRead(number, MacroVarRead{0, 'D', 1, 0, 0, 1, 100}));
        ASSERT_TRUE(MacroVar_ListRead(number, MacroVarRead{0, 'D', 1, 0, 1, 1, 200}));
        Link_TakeMacroVarRead(link);
        ASSERT_EQ(link.request.address, 100);
        Link_TakeMacroVarRead(link);
        EXPECT_EQ(link.request.address, number == 1 ? 100 : 200) << number;
        EXPECT_EQ(Link_MacroReadList(link).count, number == 1 ? 2 : 1) << number;
    }
    // Nothing queued: no request is built.
    Link_ResetQueues();
    Link_ResetRequest(Com1_Link);
    Com1_Link.request.address = 77;
    Link_TakeDataTransRead(Com1_Link);
    Link_TakeMacroVarRead(Com1_Link);
    EXPECT_EQ(Com1_Link.request.address, 77);
    EXPECT_EQ(Com1_Link.state.itemRead, 0);
}

// The first bit of a bit reply and the widened count: whole 16-bit units for the FX programming
// ports, the protocol's bit group elsewhere.
TEST(LinkBitRule, FxPortsWidenToWholeUnitsAndOthersStartAtTheirGroup)
{
    const struct { uint32_t first, count, widened, replyStart; } fx[] = {
        {3, 5, 6, 0}, {16, 5, 6, 16}, {0, 4, 4, 0}, {17, 1, 2, 16}, {31, 2, 4, 16},
    };
    for (const auto &c : fx) {
        EXPECT_EQ(Link_FxWidenCount(c.first, c.count), c.widened) << c.first;
        EXPECT_EQ(Link_FxFirstBit(c.first, 8), c.replyStart) << c.first;
    }
    EXPECT_TRUE(Link_IsFxGroup(4, 2));
    // A Delta link groups its M bits by 16.
    EXPECT_EQ(Link_BitGroupWidth(7, 'M', 0), 16);
    uint32_t start = 0;
    uint16_t units = 0;
    ASSERT_TRUE(Link_AlignBitRead(7, 0, 'M', 21, 1, &start, &units));
    EXPECT_EQ(start, 16u);
}

TEST_F(LinkEngine, AModbusSlaveLinkAnswersEachCompleteMasterFrame)
{
    std::filesystem::create_symlink(TVN_FAKE_DRIVER, dir.path() + "/PlcDll/Modbus_RTU_Slaver.so");
    Com1_Settings.plcType = 1;
    Com1_Settings.plcSubtype = 3;
    Com1_Link.state.slaveMode = 1;
    const std::string master = "M1234567";
    Link_OnReceive(Com1_Link, reinterpret_cast<const uint8_t *>(master.data()), 8);
    ASSERT_EQ(Com1_Link.state.slaveFramePending, 1);
    Link_Turn(Com1_Link);
    EXPECT_EQ(written(pty), (std::vector<uint8_t>{'A', 'M', '1', '2', '3', '4', '5', '6'}));
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 0);
    EXPECT_EQ(Com1_Link.request.receivedLength, 0);

    // A chunk of exactly 14 bytes waits for more; a frame past 4096 bytes is dropped whole.
    std::vector<uint8_t> part(14, 'x');
    Link_OnReceive(Com1_Link, part.data(), 14);
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 0);
    Link_OnReceive(Com1_Link, part.data(), 2);
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 1);
    EXPECT_EQ(Com1_Link.request.receivedLength, 16);
    Com1_Link.state.slaveFramePending = 0;
    for (int i = 0; i < 293; ++i)
        Link_OnReceive(Com1_Link, part.data(), 14);
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 0);
    EXPECT_EQ(Com1_Link.slaveCount, 0);
}

// A Modbus master (libmodbus) on the line of a panel that is a Modbus RTU slave: each request
// is taken once it is whole, with all its bytes, also a write of 33 to 40 coils, whose 14 bytes
// come in one read; a 14-byte chunk that leaves a request short takes nothing.
TEST_F(LinkEngine, AMasterRequestOfFourteenBytesIsTakenWhenItIsWhole)
{
    std::filesystem::create_symlink(TVN_FAKE_DRIVER, dir.path() + "/PlcDll/Modbus_RTU_Slaver.so");
    LineBridge line;
    ASSERT_TRUE(line.ok());
    ::setenv("TOLVANE_COM1", line.simulatorPath().c_str(), 1);
    Com1_Settings.plcType = 1;
    Com1_Settings.plcSubtype = 3;
    Link_OpenPort(Com1_Link);
    modbus_t *master = modbus_new_rtu(line.peerPath().c_str(), 115200, 'N', 8, 1);
    ASSERT_NE(master, nullptr);
    modbus_set_slave(master, 1);
    modbus_set_response_timeout(master, 0, 300000);
    ASSERT_EQ(modbus_connect(master), 0) << modbus_strerror(errno);
    struct Case {
        const char *what;
        int coils;  // 0: a read of two registers
        int length;
    };
    const Case cases[] = {
        {"a read of two registers", 0, 8},
        {"a write of 8 coils", 8, 10},
        {"a write of 33 coils", 33, 14},
        {"a write of 40 coils", 40, 14},
        {"a write of 41 coils", 41, 15},
    };
    uint8_t bits[64] = {1, 0, 1};
    uint16_t words[2];
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Com1_Link.slaveCount = 0;
        Com1_Link.request.receivedLength = 0;
        __atomic_store_n(&Com1_Link.state.slaveFramePending, uint8_t(0), __ATOMIC_RELEASE);
        Com1_Link.state.slaveMode = 1;
        // No answer comes from the recording driver's link task here: the master gives up.
        if (c.coils)
            modbus_write_bits(master, 0, c.coils, bits);
        else
            modbus_read_registers(master, 0, 2, words);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (!__atomic_load_n(&Com1_Link.state.slaveFramePending, __ATOMIC_ACQUIRE) &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(__atomic_load_n(&Com1_Link.state.slaveFramePending, __ATOMIC_ACQUIRE), 1);
        EXPECT_EQ(Com1_Link.request.receivedLength, c.length);
        EXPECT_EQ(Com1_Link.replyBuffer[1], c.coils ? 15 : 3);
    }
    modbus_close(master);
    modbus_free(master);
    Link_ClosePorts();
    ::unsetenv("TOLVANE_COM1");

    // A request of 19 bytes (five registers) whose first 14 come in one chunk waits for the rest.
    Com1_Link.state.slaveMode = 1;
    Com1_Link.state.slaveFramePending = 0;
    Com1_Link.slaveCount = 0;
    const uint8_t head[14] = {1, 16, 0, 0, 0, 5, 10, 0, 1, 0, 2, 0, 3, 0};
    Link_OnReceive(Com1_Link, head, 14);
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 0);
    const uint8_t rest[5] = {4, 0, 5, 0x12, 0x34};
    Link_OnReceive(Com1_Link, rest, 5);
    EXPECT_EQ(Com1_Link.state.slaveFramePending, 1);
    EXPECT_EQ(Com1_Link.request.receivedLength, 19);
    Com1_Link.state.slaveMode = 0;
    Com1_Link.state.slaveFramePending = 0;
}

TEST_F(LinkEngine, ATransparentPortPassesMessagesToThePlcAndItsAnswersBack)
{
    Com2_Settings.plcType = 0;
    Com2_Settings.plcSubtype = 1;  // COM2 faces the PC
    const std::string fromPc = "PCMSG12345";
    Link_OnReceive(Com2_Link, reinterpret_cast<const uint8_t *>(fromPc.data()), int(fromPc.size()));
    EXPECT_EQ(Com1_Link.state.passState, 1);
    Link_Turn(Com1_Link);
    const std::vector<uint8_t> toPlc = written(pty);
    EXPECT_EQ(std::string(toPlc.begin(), toPlc.end()), fromPc);
    EXPECT_EQ(Com1_Link.state.passState, 3);

    const std::string answer = "ANSWER7";
    Link_OnReceive(Com1_Link, reinterpret_cast<const uint8_t *>(answer.data()), int(answer.size()));
    EXPECT_EQ(Com1_Link.state.passState, 5);
    Link_Turn(Com2_Link);
    const std::vector<uint8_t> toPc = written(pty2);
    EXPECT_EQ(std::string(toPc.begin(), toPc.end()), answer);
    EXPECT_EQ(Com1_Link.state.passState, 0);
    EXPECT_EQ(Com2_Link.request.receivedLength, 0);
    EXPECT_EQ(Com1_Link.request.receivedLength, 0);
    EXPECT_TRUE(fake().builds(Com1_Link).empty());
}

// A message or an answer of exactly 14 bytes through the transparent port comes in one chunk of
// that length; it is handed on like any other, or the other side would wait for it for ever.
TEST_F(LinkEngine, ATransparentPortPassesMessagesAndAnswersOfFourteenBytes)
{
    Com2_Settings.plcType = 0;
    Com2_Settings.plcSubtype = 1;  // COM2 faces the PC
    struct Case {
        std::string fromPc, answer;
    };
    const Case cases[] = {
        {"PCMESSAGE14BYT", "SHORT"},
        {"PCMSG", "ANSWER14BYTES!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fromPc + " / " + c.answer);
        Link_OnReceive(Com2_Link, reinterpret_cast<const uint8_t *>(c.fromPc.data()), int(c.fromPc.size()));
        ASSERT_EQ(Com1_Link.state.passState, 1) << "the PC's message was not handed on";
        Link_Turn(Com1_Link);
        const std::vector<uint8_t> toPlc = written(pty);
        EXPECT_EQ(std::string(toPlc.begin(), toPlc.end()), c.fromPc);
        Link_OnReceive(Com1_Link, reinterpret_cast<const uint8_t *>(c.answer.data()), int(c.answer.size()));
        ASSERT_EQ(Com1_Link.state.passState, 5) << "the PLC's answer was not handed on";
        Link_Turn(Com2_Link);
        const std::vector<uint8_t> toPc = written(pty2);
        EXPECT_EQ(std::string(toPc.begin(), toPc.end()), c.answer);
        EXPECT_EQ(Com1_Link.state.passState, 0);
    }
}

TEST_F(LinkEngine, AMomentaryResetWaitsForOneWholePassOverTheTable)
{
    addPlanEntry('D', 2, 1, 1, 5);  // read in this pass although it is COM2's
    addPlanEntry('D', 1, 1, 1, 6);
    JogReset_List[0] = JogResetEntry{'Y', 1, 3, uint8_t(PANEL_WRITE_ITEM), 1};
    JogReset_Count = 1;
    JogReset_Pending = 1;
    Com1_Link.state.readPosition = 1;
    Com1_StartJogRead();
    run(Com1_Link, 5);
    const std::vector<FakeDriverCall> b = expectBuilds(Com1_Link, {{'R', 5, 1}, {'R', 6, 1}, {'W', 3, 1}});
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[2].bitValue, 0.0);
    EXPECT_EQ(Com1_Link.state.jogRead, 0);
    EXPECT_EQ(Com1_Link.state.scanPassDone, 1);
    EXPECT_EQ(JogReset_Pending, 0);
}

TEST_F(LinkEngine, TrendAndPlcControlReadsStoreIntoTheirOwnRecords)
{
    Curve_Count = 1;
    uint8_t *curve = Curve_Index[0];
    std::memset(curve, 0, CURVE_ENTRY_SIZE);
    curve[1] = 0;  // signed 16-bit
    curve[2] = 2;  // channels
    curve[6] = KIND_TREND;
    curve[16] = 1;
    curve[17] = 'D';
    putU32Raw(curve + 24, 20);
    PlcRequest &r = Com1_Link.request;
    setRequest(r, 'D', 20, 2, REQ_READ_TREND);
    const uint8_t samples[4] = {0xFF, 0xFE, 0x00, 0x05};
    std::memcpy(Com1_Link.replyBuffer, samples, sizeof samples);
    Link_StoreReply(Com1_Link);
    float f[2];
    std::memcpy(&f[0], Curve_Samples[0][0], 4);
    std::memcpy(&f[1], Curve_Samples[0][1], 4);
    EXPECT_EQ(f[0], -2.0f);
    EXPECT_EQ(f[1], 5.0f);

    // An X-Y curve's channels are pairs: X then Y.
    curve[6] = KIND_XY_TREND;
    curve[2] = 1;
    Link_StoreReply(Com1_Link);
    EXPECT_EQ(Curve_XYCurrent[0][0][0], -2.0f);
    EXPECT_EQ(Curve_XYCurrent[0][0][1], 5.0f);
    Curve_Count = 0;

    // On the 32-bit N registers of the Modbus map of type 27 a 32-bit channel is one register:
    // channel j is register 240 + j, four reply bytes each (every byte of register k is k + 1),
    // and an X-Y curve's X and Y are two registers side by side.
    const uint8_t plcType = Com1_Settings.plcType;
    Com1_Settings.plcType = 27;
    curve[1] = 3;  // unsigned 32-bit
    curve[2] = 3;
    curve[6] = KIND_TREND;
    curve[17] = 'N';
    putU32Raw(curve + 24, 240);
    r.area = 'N';
    r.address = 240;
    r.count = 6;
    Curve_Count = 1;
    for (int k = 0; k < 6; ++k)
        std::memset(Com1_Link.replyBuffer + 4 * k, k + 1, 4);
    Link_StoreReply(Com1_Link);
    for (int j = 0; j < 3; ++j) {
        std::memcpy(&f[0], Curve_Samples[0][j], 4);
        EXPECT_EQ(f[0], float(0x01010101u * uint32_t(j + 1))) << "channel " << j;
    }
    curve[6] = KIND_XY_TREND;
    curve[2] = 1;
    r.count = 4;
    Link_StoreReply(Com1_Link);
    EXPECT_EQ(Curve_XYCurrent[0][0][0], float(0x01010101u));
    EXPECT_EQ(Curve_XYCurrent[0][0][1], float(0x02020202u));
    Curve_Count = 0;
    Com1_Settings.plcType = plcType;
    r.area = 'D';

    SysAddrRecord &rec = PlcControl_Records[0];
    rec = SysAddrRecord{};
    rec.enabled = 1;
    rec.addr[0] = 1;
    rec.addr[1] = 'D';
    putU32Raw(rec.addr + 8, 30);
    r.address = 30;
    r.count = 1;
    r.operation = REQ_READ_PLC_CONTROL;
    Com1_Link.replyBuffer[0] = 0x00;
    Com1_Link.replyBuffer[1] = 0x07;
    Link_StoreReply(Com1_Link);
    double v;
    std::memcpy(&v, rec.addr + 12, sizeof v);
    EXPECT_EQ(v, 7.0);
    rec = SysAddrRecord{};
}

// On the Siemens programming port (type 2, subtype 0) a curve's 32-bit channels lie four reply
// bytes apart, channel j at bytes 4j..4j+3; an X-Y curve's X and Y of a channel are two such
// values side by side. D bytes carry no 32-bit value: nothing is stored from them. Every byte of
// value k is k + 1 here, so the value tells which bytes were taken whatever their order.
TEST_F(LinkEngine, SiemensThirtyTwoBitCurvesTakeFourReplyBytesAChannel)
{
    Com1_Settings.plcType = 2;
    Com1_Settings.plcSubtype = 0;
    uint8_t *curve = Curve_Index[0];
    PlcRequest &r = Com1_Link.request;
    const float untouched = -7.0f;
    const struct {
        uint8_t area;
        uint8_t dataType;  // 3 unsigned 32-bit, 6 float
        bool stored;
    } cases[] = {{'A', 3, true}, {'R', 3, true}, {'R', 6, true}, {'D', 3, false}};
    for (const auto &c : cases) {
        for (uint8_t kind : {uint8_t(KIND_TREND), uint8_t(KIND_XY_TREND)}) {
            const int channels = kind == KIND_TREND ? 3 : 1;
            const int values = kind == KIND_TREND ? 3 : 2;
            std::memset(curve, 0, CURVE_ENTRY_SIZE);
            curve[1] = c.dataType;
            curve[2] = uint8_t(channels);
            curve[6] = kind;
            curve[16] = 1;
            curve[17] = c.area;
            putU32Raw(curve + 24, 100);
            Curve_Count = 1;
            setRequest(r, c.area, 100, uint16_t((kind == KIND_TREND ? 2 : 4) * channels), REQ_READ_TREND);
            std::memset(Com1_Link.replyBuffer, 0, 64);
            for (int k = 0; k < values; ++k)
                std::memset(Com1_Link.replyBuffer + 4 * k, k + 1, 4);
            for (int j = 0; j < channels; ++j)
                std::memcpy(Curve_Samples[0][j], &untouched, 4);
            Curve_XYCurrent[0][0][0] = Curve_XYCurrent[0][0][1] = untouched;
            Link_StoreReply(Com1_Link);
            for (int k = 0; k < values; ++k) {
                const uint8_t bytes[4] = {uint8_t(k + 1), uint8_t(k + 1), uint8_t(k + 1), uint8_t(k + 1)};
                const float want = !c.stored ? untouched
                                   : c.dataType == 6
                                       ? Value_DecodeFloat(2, 0, bytes)
                                       : float(Value_DecodeU32(2, 0, bytes));
                float got;
                if (kind == KIND_TREND)
                    std::memcpy(&got, Curve_Samples[0][k], 4);
                else
                    got = Curve_XYCurrent[0][0][k];
                EXPECT_EQ(got, want) << char(c.area) << " type " << int(c.dataType) << " curve kind "
                                     << int(kind) << " value " << k;
            }
        }
    }
    Curve_Count = 0;
    r.area = 'D';
}

// Binding a driver tells nobody: the library is loaded and run without a line on the debug
// output, also on the first request that loads it.
TEST_F(LinkEngine, LoadingADriverPrintsNothing)
{
    std::filesystem::create_symlink(TVN_FAKE_DRIVER, dir.path() + "/PlcDll/HUIXIANG.so");
    Com1_Settings.plcType = 22;
    Com1_Settings.plcSubtype = 0;
    static std::string printed;
    printed.clear();
    Debug_SetSink([](const char *text) { printed += text; });
    setRequest(Com1_Link.request, 'D', 10, 1, REQ_READ);
    Link_CallDriver(Com1_Link);
    Link_CallDriver(Com1_Link);
    Debug_SetSink(nullptr);
    EXPECT_EQ(fake().builds(Com1_Link).size(), 2u) << "the driver ran";
    EXPECT_EQ(printed, "");
}

TEST_F(LinkEngine, SorvikReadsAndWritesAcrossElement8000GoOutInTwoParts)
{
    std::filesystem::create_symlink(TVN_FAKE_DRIVER, dir.path() + "/PlcDll/Sorvik.so");
    Com1_Settings.plcType = 10;
    addPlanEntry('D', 1, 1, 20, 7990);
    WriteQueueEntry w{};
    w.area = 'D';
    w.station = 1;
    w.address = 7998;
    w.count = 4;
    for (uint8_t i = 0; i < 8; ++i)
        w.data[i] = uint8_t(i / 2 + 1);  // words 1, 2, 3, 4 as byte pairs
    ASSERT_TRUE(WriteQueue_Append(Com1_WriteQueue, w));
    run(Com1_Link, 8);
    const std::vector<FakeDriverCall> b = expectBuilds(
        Com1_Link, {{'W', 7998, 2}, {'W', 8000, 2}, {'R', 7990, 10}, {'R', 8000, 10}});
    ASSERT_GE(b.size(), 2u);
    EXPECT_EQ(b[0].writeData0, 1);
    EXPECT_EQ(b[1].writeData0, 3);
}

TEST_F(LinkEngine, LargeRecipeUploadsAreReadInBatchesTheDriversReadWhole)
{
    Bytes recipe = recipeFile(1, 1, 0, 700, {"G0"});
    recipe[4] = recipe[5] = 1;
    recipe[68] = 1;
    recipe[69] = 'D';
    putU32(recipe, 76, 200);
    dir.write("compile/Recipe.dat", recipe);
    Recipe_Load();
    ASSERT_EQ(Recipe_BufferWords(), 700);
    Recipe_RequestUpload();
    run(Com1_Link, 1);
    EXPECT_EQ(Recipe_Image[1], 2);  // the second batch is still to go
    run(Com1_Link, 4);
    EXPECT_EQ(Recipe_Image[1], 0);
    std::vector<FakeDriverCall> batches;
    for (const FakeDriverCall &c : fake().builds(Com1_Link))
        if (c.operation == REQ_BATCH_READ)
            batches.push_back(c);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].address, 200);
    EXPECT_EQ(batches[0].count, 600);
    EXPECT_EQ(batches[1].address, 800);
    EXPECT_EQ(batches[1].count, 100);
}

TEST_F(LinkEngine, ADataLogSampleIsReadBeforeTheScreenAndHoldsItWhileItIsOut)
{
    addPlanEntry('D', 1, 1, 1, 5);
    askSample(3, 500);
    Link_Turn(Com1_Link);
    EXPECT_EQ(Collect_Settings[0], HISTORY_SAMPLE_SENT);
    // While the sample is out (its reply not come yet), COM1 reads no screen address.
    run(Com1_Link, 4, false);
    expectBuilds(Com1_Link, {{'R', 500, 3}});
    EXPECT_EQ(fake().builds(Com1_Link).size(), 1u);
    Collect_Settings[0] = 0;
    run(Com1_Link, 2);
    expectBuilds(Com1_Link, {{'R', 500, 3}, {'R', 5, 1}});
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
}

// A bad reply is not asked again, only a missing one: the data log's sample whose reply the
// driver refused is given up at once, and the link goes on with its screen.
TEST_F(LinkEngine, ADataLogSampleWhoseReplyIsRefusedIsGivenUpNotAskedAgain)
{
    addPlanEntry('D', 1, 1, 1, 5);
    askSample(1, 500);
    Link_Turn(Com1_Link);
    ASSERT_EQ(Collect_Settings[0], HISTORY_SAMPLE_SENT);
    ASSERT_TRUE(Com1_Link.request.readReplyAwaited);
    const uint8_t refused[6] = {'X', 0, 0, 0, 0, 0};
    Link_OnReceive(Com1_Link, refused, int(sizeof refused));
    run(Com1_Link, 4);
    EXPECT_EQ(Collect_Settings[0], 0);
    int sampleReads = 0;
    bool screenRead = false;
    for (const FakeDriverCall &c : fake().builds(Com1_Link)) {
        sampleReads += c.address == 500;
        screenRead = screenRead || (c.operation == REQ_READ && c.address == 5);
    }
    EXPECT_EQ(sampleReads, 1);
    EXPECT_TRUE(screenRead);
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
}

// Every request kind on either link, its reply refused by the driver's check (a bad sum, another
// station's or another function's reply all look alike to the link): the reply is dropped, the
// request ends, no source waits on it, and the link reads its screen again at once. Only the
// recipe upload reports it, since a batch that does not come whole ends the upload.
TEST_F(LinkEngine, ARefusedReplyOfAnyRequestKindLeavesNothingWaitingOnEitherLink)
{
    auto planRead = [](int link, uint8_t kind, uint32_t address) {
        AddrParaEntry e{};
        e.area = 'D';
        e.link = uint8_t(link);
        e.kind = kind;
        e.station = 1;
        e.count = 1;
        e.address = address;
        AddrTable_Append(e);
    };
    auto clockOn = [](PlcClockDirection &d, int link, uint32_t address) {
        d.link = uint8_t(link);
        d.area = 'D';
        d.station = 1;
        d.address = address;
        d.wordCount = 7;
    };
    Bytes recipe = recipeFile(1, 1, 0, 3, {"G0"});
    recipe[4] = recipe[5] = 1;
    recipe[33] = recipe[69] = 'D';
    putU32(recipe, 40, 40);
    putU32(recipe, 76, 200);
    auto loadRecipe = [&](int link) {
        recipe[32] = recipe[68] = uint8_t(link);
        dir.write("compile/Recipe.dat", recipe);
        Recipe_Load();
    };
    struct Kind {
        const char *name;
        std::function<void(int)> start;
        std::function<bool(int)> waits;
        bool reported;
    };
    const std::vector<Kind> kinds = {
        {"screen read", [](int) {}, [](int) { return false; }, false},
        {"alarm bits read", [&](int l) { planRead(l, REQ_READ_ALARM_BITS, 700); }, [](int) { return false; }, false},
        {"trend read", [&](int l) { planRead(l, REQ_READ_TREND, 710); }, [](int) { return false; }, false},
        {"alarm words read", [&](int l) { planRead(l, REQ_READ_ALARM_WORDS, 720); }, [](int) { return false; }, false},
        {"PLC-control read", [&](int l) { planRead(l, REQ_READ_PLC_CONTROL, 730); }, [](int) { return false; }, false},
        {"data-log sample",
         [](int l) {
             Collect_Settings[0] = HISTORY_SAMPLE_ASKED;
             Collect_Settings[1] = 1;
             Collect_Settings[68] = uint8_t(l);
             Collect_Settings[69] = 'D';
             Collect_Settings[70] = 1;
             putU32Raw(Collect_Settings + 76, 500);
         },
         [](int) { return Collect_Settings[0] != 0; }, false},
        {"transfer read", [](int l) { DataTrans_QueueRead(l, DataTransRead{'D', 1, 600, 2, 0}); },
         [](int l) { return Link_DataTransQueue(Link_Channel(l)).count > 0; }, false},
        {"word write", [](int l) { queueWrite(l, 7); }, [](int l) { return WriteQueue_ForLink(l)->count > 0; }, false},
        {"clock write",
         [&](int l) {
             clockOn(PlcClock_Settings.write, l, 300);
             Clock_WriteToPlc();
         },
         [](int) { return PlcClock_Settings.writePending != 0; }, false},
        {"clock read",
         [&](int l) {
             clockOn(PlcClock_Settings.read, l, 310);
             Clock_ReadFromPlc();
         },
         [](int) { return PlcClock_Settings.readPending != 0; }, false},
        {"recipe download",
         [&](int l) {
             loadRecipe(l);
             Recipe_TransferStep();
         },
         [](int) { return Recipe_Image[1] != 0; }, false},
        {"recipe upload",
         [&](int l) {
             loadRecipe(l);
             Recipe_RequestUpload();
         },
         [](int) { return Recipe_Image[1] != 0; }, true},
    };
    Com2_Stations.stations[0] = 512 + 1;
    Com2_Stations.count = 1;
    Station_LoadTable();
    for (int number : {1, 2}) {
        LinkChannel &link = Link_Channel(number);
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + " on COM" + std::to_string(number));
            Link_ResetAll();
            Link_ResetQueues();
            WriteQueue_Reset();
            fake().reset();
            clearPlan();
            std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
            PlcClock_Settings = PlcClockSettings{};
            addPlanEntry('D', uint8_t(number), 1, 1, 5);
            kind.start(number);
            // Every frame of the first turns gets a reply of the full length that fails the check.
            for (int t = 0; t < 12; ++t) {
                Link_Turn(link);
                const PlcRequest &r = link.request;
                if (r.readReplyAwaited || r.writeReplyAwaited) {
                    const uint8_t refused[6] = {'X', 0, 0, 0, 0, 0};
                    Link_OnReceive(link, refused, int(sizeof refused));
                }
            }
            EXPECT_FALSE(kind.waits(number)) << "a source still waits on the refused reply";
            EXPECT_EQ(link.request.busy, 0);
            EXPECT_EQ(CommError_Pending != 0, kind.reported);
            fake().reset();
            run(link, 3);
            const std::vector<FakeDriverCall> b = fake().builds(link);
            EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](const FakeDriverCall &c) {
                return c.operation == REQ_READ && c.address == 5;
            })) << "the screen is not read: " << ops(b);
        }
    }
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
    PlcClock_Settings = PlcClockSettings{};
}

// One link silent, the other answering: the silent link's data log sample, out on its line
// while it times out, holds back no screen read of the other link, and the silent link's error
// pause gives the sample up; the notice names the silent link and stays whatever the other's
// replies. When the other fails too, the notice names COM1; each answering link leaves the
// notice to the one still silent, and the last one ends it.
TEST_F(LinkEngine, ASilentLinkHoldsBackNoOtherLinkAndIsReportedByItself)
{
    for (int silentNumber : {2, 1}) {
        SCOPED_TRACE(silentNumber);
        LinkChannel &silent = Link_Channel(silentNumber);
        LinkChannel &other = Link_Other(silent);
        Link_ResetAll();
        fake().reset();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        clearPlan();
        addPlanEntry('D', 1, 1, 1, 5);
        addPlanEntry('D', 2, 1, 1, 6);
        std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
        Collect_Settings[0] = HISTORY_SAMPLE_ASKED;
        Collect_Settings[1] = 1;
        Collect_Settings[68] = uint8_t(silent.number);
        Collect_Settings[69] = 'D';
        Collect_Settings[70] = 1;
        putU32Raw(Collect_Settings + 76, 500);
        const int32_t otherAddress = other.number == 1 ? 5 : 6;
        // The link's peer answers again: the link's error pause runs out, then a reply comes.
        auto answerAgain = [&](LinkChannel &link) {
            for (int t = 0; t < 400 && link.request.busy == 1; ++t)
                Link_Turn(link);
            run(link, 4);
        };
        auto otherReads = [&] {
            int n = 0;
            for (const FakeDriverCall &c : fake().builds(other))
                n += c.operation == REQ_READ && c.address == otherAddress;
            return n;
        };

        // The silent link sends its sample's read and times out on it; the other reads its
        // screen all the while.
        Link_Turn(silent);
        ASSERT_EQ(Collect_Settings[0], HISTORY_SAMPLE_SENT);
        int turns = 0;
        while (silent.request.busy == 0 && turns++ < 400) {
            const int before = otherReads();
            Link_Turn(silent);
            run(other, 1);
            run(other, 1);
            ASSERT_GT(otherReads(), before) << "turn " << turns << ": the other link read nothing";
        }
        ASSERT_EQ(silent.request.busy, 1);
        EXPECT_EQ(CommError_Pending, 1);
        EXPECT_EQ(CommError_Link, CommError_LinkBit(silent.number));
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 1);
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;  // the system-windows task showed it
        run(other, 20);
        EXPECT_EQ(CommError_Link, CommError_LinkBit(silent.number)) << "the other link's replies";
        EXPECT_EQ(CommError_Recovered, 0) << "the other link's replies";
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 0);
        // The error pause gives the sample up, and the log asks anew.
        for (int t = 0; t < LINK_ERROR_PAUSE / 12 + 1; ++t)
            Link_Turn(silent);
        EXPECT_EQ(silent.request.busy, 0);
        EXPECT_EQ(Collect_Settings[0], 0);

        // Now the other fails too: the notice names COM1, the first of the two.
        turns = 0;
        while (other.request.busy == 0 && turns++ < 400)
            Link_Turn(other);
        ASSERT_EQ(other.request.busy, 1);
        EXPECT_EQ(CommError_Link, 3);
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 1) << "the notice is shown again";
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;
        char text[COMM_ERROR_TEXT_SIZE];
        CommError_Text(text, sizeof text);
        const std::string both = text;
        EXPECT_EQ(both.rfind("com1\nStop Bit:1 Baud Rate:115200\nData Bit:8 Parity:none\nError address:", 0), 0u)
            << both;
        EXPECT_EQ(both.find("com2"), std::string::npos) << both;

        // The first link back leaves the notice to the other, shown again for it alone.
        answerAgain(silent);
        EXPECT_EQ(CommError_Link, CommError_LinkBit(other.number));
        EXPECT_EQ(CommError_Recovered, 0);
        EXPECT_EQ(UiRequestFlags[UI_REQ_SHOW_COMM_ERROR], 1);
        CommError_Text(text, sizeof text);
        EXPECT_EQ(std::string(text).rfind("com" + std::to_string(other.number) + "\n", 0), 0u) << text;
        EXPECT_EQ(std::string(text).find("com" + std::to_string(silent.number)), std::string::npos) << text;
        // The last one back ends it.
        answerAgain(other);
        EXPECT_EQ(CommError_Link, 0);
        EXPECT_EQ(CommError_Recovered, 1);
    }
    std::memset(Collect_Settings, 0, COLLECT_RECORD_SIZE);
    clearPlan();
}

TEST(LinkDriverBinding, PathsByTypeAndSubtype)
{
    struct Case {
        uint8_t type, subtype;
        const char *name;
    };
    for (const Case c : {Case{18, 0, "Rastrel"}, Case{9, 1, "Vigor"}, Case{14, 6, "LG"},
                         Case{27, 0, "Tessmar"}, Case{1, 2, "Modbus_RTU"}, Case{30, 0, nullptr},
                         Case{2, 2, nullptr}}) {
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        char path[4200];
        PlcDriver_GetDllPath(0, path, sizeof path);
        if (!c.name) {
            EXPECT_STREQ(path, "");
            continue;
        }
        const std::string want = std::filesystem::current_path().string() + "/PlcDll/" + c.name + ".so";
        EXPECT_EQ(path, want);
    }
}

TEST(LinkDriverBinding, TheDeliveredDriversAreFoundByTheirFileNames)
{
    // The pairs the editor compiles for its protocols must name the libraries the build makes.
    struct Case {
        uint8_t type, subtype;
    };
    for (const Case c : {Case{27, 0}, Case{10, 0}, Case{10, 1}, Case{4, 2}, Case{4, 3}, Case{4, 4}}) {
        const char *name = PlcDriver_ProtocolName(c.type, c.subtype);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(std::filesystem::exists(std::string(TVN_DRIVER_DIR) + "/" + name + ".so")) << name;
    }
}

TEST(LinkElements, BitWindowsByProtocol)
{
    struct Case {
        uint8_t type, subtype, area;
        int32_t start;
        uint16_t count;
        uint32_t address;
        uint8_t byte0, byte1;
        bool found;
        double value;
    };
    const Case cases[] = {
        // FX2N group: 3 bits from 21 cover 4 elements from 16; bit 21 is bit 5 of byte 0.
        {4, 2, 'M', 21, 3, 21, 1 << 5, 0, true, 1},
        {4, 2, 'M', 21, 3, 16 + 4 * 8, 0, 0, false, 0},
        // Modbus coils from 10: window from 8, bit 10 is bit 2 of byte 0.
        {1, 0, 'X', 10, 2, 10, 1 << 2, 0, true, 1},
        {1, 0, 'X', 10, 2, 7, 0xFF, 0, false, 0},
        // Modbus subtype 4 counts bits from 1.
        {1, 4, 'X', 0, 8, 1, 1, 0, true, 1},
        // A word of 16 bits for the group width of 16 (PLC type 10).
        {10, 0, 'M', 21, 2, 31, 0, 1 << 7, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype) + " " + char(c.area) +
                     std::to_string(c.address));
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        Com1_Link.request.area = c.area;
        Com1_Link.request.address = c.start;
        Com1_Link.request.count = c.count;
        Com1_Link.replyBuffer[0] = c.byte0;
        Com1_Link.replyBuffer[1] = c.byte1;
        double v = -1;
        EXPECT_EQ(Link_TakeBit(Com1_Link, c.address, &v), c.found);
        if (c.found) {
            EXPECT_EQ(v, c.value);
        }
    }
    EXPECT_EQ(Link_AreaKind('B'), AREA_KIND_NONE);
    EXPECT_EQ(Link_AreaKind('D'), AREA_KIND_WORD);
    EXPECT_EQ(Link_AreaKind('M'), AREA_KIND_BIT);
}

TEST(LinkElements, BitReadsStartWhereTheProtocolsBitRepliesStartAndCountInItsUnits)
{
    // The compile counts bits; each request starts at the group the reply's window starts at.
    struct Case {
        uint8_t type, subtype;
        char area;
        uint32_t first, bits;
        bool ok;
        uint32_t start;
        uint16_t count;
    };
    for (const Case c : {
             Case{27, 0, 'X', 1, 1, true, 0, 1},      // X1: a byte of coils from coil 0
             Case{27, 0, 'Y', 13, 20, true, 8, 4},    // bits 13..32: four bytes from 8
             Case{27, 0, 'K', 35, 1, true, 32, 1},    // bits inside D words: one word
             Case{27, 0, 'K', 35, 20, true, 32, 4},   // three bytes, read as two words
             Case{10, 0, 'M', 21, 1, true, 16, 1},    // 16-coil groups: a word of bits
             Case{4, 3, 'M', 21, 12, true, 16, 3},    // FX3U: whole words, counted in bytes
             Case{4, 2, 'L', 35, 1, true, 32, 1},
             Case{4, 4, 'X', 13, 1, true, 10, 1},     // octal digits: X13 in the group from X10
             Case{4, 4, 'Y', 27, 3, true, 20, 2},     // from Y27 (point 23) into the second byte from Y20
             Case{4, 4, 'X', 18, 1, false, 0, 0},     // no such input
             Case{2, 0, 'H', 3, 20, true, 0, 3},      // 16-bit groups counted in bytes
             Case{27, 0, 'D', 5, 1, false, 0, 0},     // a word area keeps its request
         }) {
        SCOPED_TRACE(std::string(1, c.area) + std::to_string(c.first) + " type " + std::to_string(c.type));
        uint32_t start = 0;
        uint16_t count = 0;
        ASSERT_EQ(Link_AlignBitRead(c.type, c.subtype, uint8_t(c.area), c.first, c.bits, &start, &count),
                  c.ok);
        if (c.ok) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(count, c.count);
        }
    }
    // The window of an octal-digit area counts points: Y27 is bit 7 of the reply from Y20.
    Com1_Settings.plcType = 4;
    Com1_Settings.plcSubtype = 4;
    Com1_Link.request.area = 'Y';
    Com1_Link.request.address = 20;
    Com1_Link.request.count = 2;
    Com1_Link.replyBuffer[0] = 0x80;
    Com1_Link.replyBuffer[1] = 0x01;
    double v = -1;
    ASSERT_TRUE(Link_TakeBit(Com1_Link, 27, &v));
    EXPECT_EQ(v, 1.0);
    ASSERT_TRUE(Link_TakeBit(Com1_Link, 30, &v));  // point 24: bit 0 of the second byte
    EXPECT_EQ(v, 1.0);
    ASSERT_TRUE(Link_TakeBit(Com1_Link, 26, &v));
    EXPECT_EQ(v, 0.0);
    EXPECT_FALSE(Link_TakeBit(Com1_Link, 28, &v));  // no such output
}

TEST(LinkElements, ItemAndTriggerWindowsEndWhereTheReplyEnds)
{
    // Octal digits count in points; bits inside the Modbus driver's D words end with the words it
    // read (one word for a count of 1, half the count for more); past either, no bit is taken.
    struct Case {
        uint8_t type, subtype;
        char area;
        int32_t start;
        uint16_t count;
        uint32_t address;
        bool inside;
        double value;
    };
    const uint8_t reply[4] = {0x08, 0x80, 0x01, 0xFF};  // the last two bytes lie past a 2-byte reply
    for (const Case c : {
             Case{4, 4, 'X', 10, 2, 13, true, 1.0},     // X13: point 11, bit 3 of the first byte
             Case{4, 4, 'X', 10, 2, 27, true, 1.0},     // X27: point 23
             Case{4, 4, 'X', 10, 2, 30, false, 0.0},    // X30: point 24, past the reply
             Case{27, 0, 'K', 1600, 2, 1603, true, 1.0}, // one word from bit 1600
             Case{27, 0, 'K', 1600, 2, 1615, true, 1.0},
             Case{27, 0, 'K', 1600, 2, 1616, false, 0.0}, // the next word was not read
             Case{27, 0, 'K', 1600, 1, 1615, true, 1.0},  // a count of 1 reads a word too
             Case{28, 0, 'K', 1600, 4, 1631, true, 1.0},  // two words
             Case{28, 0, 'K', 1600, 4, 1632, false, 0.0},
         }) {
        SCOPED_TRACE(std::string(1, c.area) + std::to_string(c.address) + " type " + std::to_string(c.type));
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        Com1_Link.request.area = uint8_t(c.area);
        Com1_Link.request.address = c.start;
        Com1_Link.request.count = c.count;
        std::memcpy(Com1_Link.replyBuffer, reply, sizeof reply);
        for (auto take : {Link_TakeBit, Link_TakeTriggerBit}) {
            double v = -1;
            ASSERT_EQ(take(Com1_Link, c.address, &v), c.inside);
            if (c.inside) {
                EXPECT_EQ(v, c.value);
            }
        }
    }
    Com1_Settings = LinkSettings{};
}

TEST(LinkElements, WordValuesByFormat)
{
    // Both Modbus drivers' registers are taken in the wire's big-endian order (the link turns
    // back the words that the driver of type 27 made little-endian for its screen reads).
    struct Case {
        uint8_t type;
        uint8_t reply[8];
    };
    for (const Case &c : {Case{10, {0xFF, 0xFE, 0x12, 0x34, 0x00, 0x01, 0x00, 0x02}},
                          Case{27, {0xFF, 0xFE, 0x12, 0x34, 0x00, 0x01, 0x00, 0x02}}}) {
        SCOPED_TRACE(int(c.type));
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = 0;
        Com1_Link.request.area = 'D';
        Com1_Link.request.address = 100;
        Com1_Link.request.count = 4;
        std::memcpy(Com1_Link.replyBuffer, c.reply, sizeof c.reply);
        double v = 0;
        ASSERT_TRUE(Link_TakeWordValue(Com1_Link, 100, 0, &v));
        EXPECT_EQ(v, -2.0);
        ASSERT_TRUE(Link_TakeWordValue(Com1_Link, 101, 2, &v));
        EXPECT_EQ(v, 1234.0);
        ASSERT_TRUE(Link_TakeWordValue(Com1_Link, 102, 6, &v));  // low word first
        EXPECT_EQ(v, double(0x00020001));
        EXPECT_FALSE(Link_TakeWordValue(Com1_Link, 104, 1, &v));  // beyond the request
        EXPECT_FALSE(Link_TakeWordValue(Com1_Link, 99, 1, &v));
        EXPECT_FALSE(Link_TakeWordValue(Com1_Link, 100, 12, &v));
    }
    // A request much longer than the reply buffer never reads past it.
    Com1_Link.request.count = 60000;
    double v = 0;
    EXPECT_FALSE(Link_TakeWordValue(Com1_Link, 100 + 50000, 1, &v));
}

// A screen read stores a word into each item by the item's own word type: a drop-down list's
// 32-bit value, a chart's signed one, a multi-state switch's type at its own field.
TEST(LinkElements, ScreenReadsTakeEachItemsWordType)
{
    struct Case {
        const char *what;
        uint8_t kind;
        void (*arrange)(ItemAttr &);
        uint8_t reply[4];
        double value;
    };
    const Case cases[] = {
        {"a drop-down list of unsigned 32-bit values", KIND_DROPDOWN,
         [](ItemAttr &a) { a.u8(160) = 1; }, {0x00, 0x01, 0x00, 0x02}, double(0x00020001)},
        {"a bar graph of signed words", KIND_CHART,
         [](ItemAttr &a) { a.setU16(166, 2); }, {0xFF, 0xFE, 0x00, 0x00}, -2.0},
        {"a meter of signed 32-bit values", KIND_CHART,
         [](ItemAttr &a) {
             a.setU32(160, 2);
             a.setU16(164, 3);
         },
         {0xFF, 0xFE, 0xFF, 0xFF}, -2.0},
        {"a message display of signed words", KIND_MESSAGE,
         [](ItemAttr &a) { a.u8(160) = 2; }, {0xFF, 0xFE, 0x00, 0x00}, -2.0},
        {"a multi-state switch of signed words", KIND_SWITCH,
         [](ItemAttr &a) {
             a.setU16(162, 5);
             a.setU32(180, 2);
             a.setU32(184, 0);
         },
         {0xFF, 0xFE, 0x00, 0x00}, -2.0},
        {"a word switch keeps its type at 184", KIND_SWITCH,
         [](ItemAttr &a) {
             a.setU16(162, 1);
             a.setU32(184, 2);
         },
         {0xFF, 0xFE, 0x00, 0x00}, -2.0},
        {"a picture display takes an unsigned word", KIND_PICTURE,
         [](ItemAttr &) {}, {0xFF, 0xFE, 0x00, 0x00}, 65534.0},
    };
    Com1_Settings = LinkSettings{};
    Com1_Settings.plcType = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ItemAttr &it = Item_Attr[0];
        std::memset(it.data, 0, sizeof it.data);
        it.u8(ITEM_KONGLX) = c.kind;
        c.arrange(it);
        ItemAddr *a = it.addr(52);
        a->link = 1;
        a->area = 'D';
        a->station = 1;
        a->address = 100;
        it.slots[0] = a;
        it.u8(ITEM_SLOT_COUNT) = 1;
        Item_Count = 1;
        Com1_Link.request.area = 'D';
        Com1_Link.request.station = Com1_MapStation(1);
        Com1_Link.request.address = 100;
        Com1_Link.request.count = 2;
        std::memcpy(Com1_Link.replyBuffer, c.reply, sizeof c.reply);
        Link_StoreItems(Com1_Link);
        EXPECT_EQ(double(a->value), c.value);
    }
    std::memset(Item_Attr[0].data, 0, sizeof Item_Attr[0].data);
    Item_Attr[0].slots[0] = nullptr;
    Item_Count = 0;
    Com1_Settings = LinkSettings{};
}

std::mutex g_chunkLock;
std::vector<int> g_chunks;

void recordChunk(int, const uint8_t *, int count)
{
    std::lock_guard<std::mutex> lk(g_chunkLock);
    g_chunks.push_back(count);
}

TEST(SerialPort, ABurstOf300BytesArrivesAs256And44)
{
    {
        std::lock_guard<std::mutex> lk(g_chunkLock);
        g_chunks.clear();
    }
    PtyPair p;
    ASSERT_TRUE(p.isOpen());
    const char *failed = nullptr;
    ASSERT_TRUE(SerialPort_Open(0, p.slavePath().c_str(), SerialLine{9600, 8, 1, 'N'}, recordChunk, &failed));
    // Another open of the exclusive line is refused.
    const int again = ::open(p.slavePath().c_str(), O_RDWR | O_NOCTTY);
    if (::geteuid() != 0) {
        EXPECT_LT(again, 0);
    }
    if (again >= 0)
        ::close(again);
    std::vector<uint8_t> burst(300, 0x55);
    ASSERT_EQ(::write(p.masterFd(), burst.data(), burst.size()), 300);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        {
            std::lock_guard<std::mutex> lk(g_chunkLock);
            if (g_chunks.size() >= 2 || std::chrono::steady_clock::now() > end)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    SerialPort_Close(0);
    std::lock_guard<std::mutex> lk(g_chunkLock);
    EXPECT_EQ(g_chunks, (std::vector<int>{256, 44}));
}

// What the reader of a port handed over, in order: the byte count of each chunk and when it came.
struct Chunk {
    int count;
    std::chrono::steady_clock::time_point at;
};
std::vector<Chunk> g_timedChunks;

void recordTimedChunk(int, const uint8_t *, int count)
{
    std::lock_guard<std::mutex> lk(g_chunkLock);
    g_timedChunks.push_back(Chunk{count, std::chrono::steady_clock::now()});
}

std::vector<Chunk> chunksWhen(size_t n)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (;;) {
        {
            std::lock_guard<std::mutex> lk(g_chunkLock);
            if (g_timedChunks.size() >= n || std::chrono::steady_clock::now() > end)
                return g_timedChunks;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::vector<int> countsOf(const std::vector<Chunk> &chunks)
{
    std::vector<int> out;
    for (const Chunk &c : chunks)
        out.push_back(c.count);
    return out;
}

double msBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Writes the parts of a message on the line `pauseMs` apart: when the last part went, and the
// longest pause there was between two parts (a busy machine may make it longer than asked).
struct Sent {
    std::chrono::steady_clock::time_point last;
    double longestPause;
};

Sent writeInParts(int fd, const std::vector<std::vector<uint8_t>> &parts, int pauseMs)
{
    Sent sent{{}, 0.0};
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        const auto now = std::chrono::steady_clock::now();
        if (i > 0 && msBetween(sent.last, now) > sent.longestPause)
            sent.longestPause = msBetween(sent.last, now);
        sent.last = now;
        EXPECT_EQ(::write(fd, parts[i].data(), parts[i].size()), ssize_t(parts[i].size()));
    }
    return sent;
}

// Pauses this long between the parts of a message still lie well inside one read.
constexpr double kInsideOneRead = 60.0;

// A read ends when 100 ms pass without a new byte: a reply that comes in parts 10 ms apart (a USB
// adapter delivers in packets) is one chunk, handed over no sooner than 100 ms after its last part;
// the same port opened again (new line settings) reads its line as before.
TEST(SerialPort, AReplyInPartsTenMillisecondsApartIsOneChunkHandedOverAfterTheReadInterval)
{
    EXPECT_EQ(SerialPort_ReadInterval(), 100);
    PtyPair p;
    ASSERT_TRUE(p.isOpen());
    const char *failed = nullptr;
    const std::vector<std::vector<uint8_t>> reply = {{1, 3, 4}, {0x12, 0x34}, {0x56, 0x78, 0xB5, 0x33}};
    for (const SerialLine &line : {SerialLine{115200, 8, 1, 'N'}, SerialLine{9600, 8, 1, 'E'}}) {
        SCOPED_TRACE(line.baud);
        ASSERT_TRUE(SerialPort_Open(0, p.slavePath().c_str(), line, recordTimedChunk, &failed));
        // A machine too busy to keep the pauses short sends the reply again.
        Sent sent{};
        std::vector<Chunk> got;
        for (int attempt = 0; attempt < 5; ++attempt) {
            {
                std::lock_guard<std::mutex> lk(g_chunkLock);
                g_timedChunks.clear();
            }
            sent = writeInParts(p.masterFd(), reply, 10);
            chunksWhen(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));  // nothing more comes of it
            got = chunksWhen(1);
            if (sent.longestPause < kInsideOneRead)
                break;
        }
        ASSERT_LT(sent.longestPause, kInsideOneRead);
        ASSERT_EQ(countsOf(got), (std::vector<int>{9}));
        EXPECT_GE(msBetween(sent.last, got[0].at), 100.0);
    }
    SerialPort_Close(0);
}

// A shorter read interval, as a test that is not about the interval may set it: parts further
// apart than it are chunks of their own; 0 gives the read interval back.
TEST(SerialPort, AShorterReadIntervalEndsAChunkSooner)
{
    PtyPair p;
    ASSERT_TRUE(p.isOpen());
    {
        std::lock_guard<std::mutex> lk(g_chunkLock);
        g_timedChunks.clear();
    }
    SerialPort_SetReadInterval(10);
    const char *failed = nullptr;
    ASSERT_TRUE(SerialPort_Open(0, p.slavePath().c_str(), SerialLine{115200, 8, 1, 'N'}, recordTimedChunk,
                                &failed));
    writeInParts(p.masterFd(), {{1, 2}, {3, 4, 5}}, 200);
    EXPECT_EQ(countsOf(chunksWhen(2)), (std::vector<int>{2, 3}));
    SerialPort_Close(0);
    SerialPort_SetReadInterval(0);
    EXPECT_EQ(SerialPort_ReadInterval(), 100);
}

// What COM1's line brings in parts 10 ms apart is taken whole by the rules of the link's mode:
// a reply of PLC type 2 subtype 0 (complete with any chunk), a Modbus master's frame to the
// panel as a slave, and a message for the PLC behind the transparent port (each taken with the
// chunk that ends it).
TEST_F(LinkEngine, WhatTheLineBringsInPartsTenMillisecondsApartIsTakenWhole)
{
    struct Case {
        const char *what;
        uint8_t type, subtype;
        bool slave;
    };
    const Case cases[] = {
        {"a reply of PLC type 2/0", 2, 0, false},
        {"a Modbus master's frame", 1, 3, true},
        {"a message to pass through", 0, 1, false},
    };
    ::setenv("TOLVANE_COM1", pty.slavePath().c_str(), 1);
    const std::vector<std::vector<uint8_t>> parts = {{1, 3, 4}, {0x12, 0x34}, {0x56, 0x78, 0xB5, 0x33}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        PlcRequest &r = Com1_Link.request;
        const auto taken = [&] {
            if (c.slave)
                return __atomic_load_n(&Com1_Link.state.slaveFramePending, __ATOMIC_ACQUIRE) != 0;
            if (c.type == 0)
                return __atomic_load_n(&Com2_Link.state.passState, __ATOMIC_ACQUIRE) == 1;
            return Link_ReplyComplete(Com1_Link);
        };
        Sent sent{};
        int whenTaken = -1;
        for (int attempt = 0; attempt < 5; ++attempt) {
            Link_ResetRequest(Com1_Link);
            Com1_Link.slaveCount = 0;
            Com1_Link.state.slaveMode = c.slave ? 1 : 0;
            Com1_Link.state.slaveFramePending = 0;
            Com2_Link.state.passState = 0;
            r.replyLength[0] = 1;
            r.replyLength[1] = 20;
            r.frameIndex = 1;
            r.readReplyAwaited = 1;
            r.restartReply = 1;
            Com1_Link.state.frameKind = 1;
            Link_OpenPort(Com1_Link);
            std::atomic<int> seen{-1};
            std::thread watch([&] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (std::chrono::steady_clock::now() < end) {
                    if (taken()) {
                        seen = __atomic_load_n(&r.receivedLength, __ATOMIC_RELAXED);
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
            sent = writeInParts(pty.masterFd(), parts, 10);
            watch.join();
            whenTaken = seen;
            if (sent.longestPause < kInsideOneRead)
                break;
        }
        ASSERT_LT(sent.longestPause, kInsideOneRead);
        // Taken once, with every byte of it.
        EXPECT_EQ(whenTaken, 9);
    }
    Com1_Link.state.slaveMode = 0;
    Com1_Link.state.slaveFramePending = 0;
    Com2_Link.state.passState = 0;
    ::unsetenv("TOLVANE_COM1");
}

std::string g_debug;

void keepDebug(const char *text)
{
    g_debug += text;
}

TEST(SerialPort, AWriteOnAPortThatIsNotOpenReportsTheCallAndThePortNumber)
{
    // An online program: an offline one answers link 2's frames from its own PLC memory.
    SimConfig_Set(*SimConfig_Find(true, 480, 272, false));
    Link_ClosePorts();
    Com_ErrorBoxReset();
    g_debug.clear();
    Debug_SetSink(keepDebug);
    std::vector<std::string> boxes;
    static std::vector<std::string> *shown;
    shown = &boxes;
    Com_ErrorBoxPoster = [](const char *text) { shown->push_back(text); };
    const StationBlock keptStations = Com2_Stations;
    Com2_Stations.portNumber = 1;  // COM2
    const uint8_t frame[3] = {1, 2, 3};
    Link_PortWrite(Com2_Link, frame, 3);
    Link_PortWrite(Com2_Link, frame, 3);  // the box is open: only the debug output has it
    Com_ErrorBoxPoster = nullptr;
    Com_ErrorBoxClosed();
    Debug_SetSink(nullptr);
    Com2_Stations = keptStations;
    EXPECT_NE(g_debug.find("WARNING: WriteFile() Failed with the following error: \n"
                           "Bad file descriptor\nPort: 2\n"),
              std::string::npos)
        << g_debug;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("WARNING: WriteFile()", 0), 0u);
}

// Each link opens the PC port that its station block names, COM n for port index n - 1,
// whichever link it is; its progress line and its boxes give that port's number. The boxes of a
// port that cannot be opened and of a line the port refuses name the panel's steps, reading the
// line and setting it, with each link's own names; a refused line still leaves the port open,
// read on the line it was opened with.
TEST(SerialPort, ALinkOpensThePortItsStationBlockNamesAndNamesTheFailingStep)
{
    SimConfig_Set(*SimConfig_Find(true, 480, 272, false));
    Link_ClosePorts();
    static std::vector<std::string> *shown;
    std::vector<std::string> boxes;
    shown = &boxes;
    Com_ErrorBoxPoster = [](const char *text) { shown->push_back(text); };
    PtyPair p;
    ASSERT_TRUE(p.isOpen());
    struct Case {
        int link;
        int16_t portIndex;
        bool device;         // COM n names the pseudo-terminal; else a path that does not open
        uint8_t dataBits;    // 0 seven, 1 eight, others refused
        const char *opened;  // the progress line
        const char *box;     // the start of the box, nullptr for none
    };
    const Case cases[] = {
        {1, 0, false, 1, "===open port1\r\n", "WARNING: GetCommState() Failed with the following error: \n"},
        {2, 1, false, 1, "===open2 port2\r\n", "WARNING: GetComm2State() Failed with the following error: \n"},
        {2, 2, false, 1, "===open2 port3\r\n", "WARNING: GetComm2State() Failed with the following error: \n"},
        {1, 0, true, 2, "===open port1\r\n", "WARNING: SetCommState() Failed with the following error: \n"},
        {2, 1, true, 3, "===open2 port2\r\n", "WARNING: SetComm2State() Failed with the following error: \n"},
        {1, 0, true, 0, "===open port1\r\n", nullptr},
        {1, 4, true, 1, "===open port5\r\n", nullptr},
        {2, 0, true, 1, "===open2 port1\r\n", nullptr},
    };
    const LinkSettings kept1 = Com1_Settings, kept2 = Com2_Settings;
    const StationBlock keptStations1 = Com1_Stations, keptStations2 = Com2_Stations;
    Debug_SetSink(keepDebug);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "link " << c.link << " port index " << c.portIndex
                                        << " data bits " << int(c.dataBits));
        Link_ClosePorts();
        Com_ErrorBoxReset();
        boxes.clear();
        g_debug.clear();
        const std::string variable = "TOLVANE_COM" + std::to_string(c.portIndex + 1);
        setenv(variable.c_str(), c.device ? p.slavePath().c_str() : "/nonexistent/tvn-tty", 1);
        // The link's own variable, when it names another port, names a path that does not open.
        setenv(c.link == 1 ? "TOLVANE_COM1" : "TOLVANE_COM2", "/nonexistent/tvn-other", 0);
        LinkSettings &s = c.link == 1 ? Com1_Settings : Com2_Settings;
        s = LinkSettings{};
        s.dataBits = c.dataBits;
        (c.link == 1 ? Com1_Stations : Com2_Stations).portNumber = c.portIndex;
        Link_OpenPort(Link_Channel(c.link));
        unsetenv("TOLVANE_COM1");
        unsetenv("TOLVANE_COM2");
        unsetenv(variable.c_str());
        EXPECT_NE(g_debug.find(c.opened), std::string::npos) << g_debug;
        EXPECT_EQ(SerialPort_IsOpen(c.link - 1), c.device);
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].rfind(c.box, 0), 0u) << boxes[0];
            EXPECT_NE(boxes[0].find("\nPort: " + std::to_string(c.portIndex + 1) + "\n"),
                      std::string::npos)
                << boxes[0];
            continue;
        }
        EXPECT_TRUE(boxes.empty());
        // The frame comes out of the pseudo-terminal that COM n names.
        const uint8_t frame[3] = {0x11, 0x22, 0x33};
        Link_PortWrite(Link_Channel(c.link), frame, 3);
        uint8_t got[3] = {};
        size_t n = 0;
        while (n < sizeof got) {
            pollfd f{p.masterFd(), POLLIN, 0};
            if (::poll(&f, 1, 5000) <= 0)
                break;
            const ssize_t r = ::read(p.masterFd(), got + n, sizeof got - n);
            if (r <= 0)
                break;
            n += size_t(r);
        }
        ASSERT_EQ(n, sizeof got);
        EXPECT_EQ(std::vector<uint8_t>(got, got + 3), std::vector<uint8_t>(frame, frame + 3));
    }
    Debug_SetSink(nullptr);
    Link_ClosePorts();
    Com_ErrorBoxPoster = nullptr;
    Com_ErrorBoxReset();
    Com1_Settings = kept1;
    Com2_Settings = kept2;
    Com1_Stations = keptStations1;
    Com2_Stations = keptStations2;
}

TEST(SerialPort, BaudIndexesAndLineSettings)
{
    EXPECT_EQ(Link_BaudRate(8), 187500);
    EXPECT_EQ(Link_BaudRate(12), 9600);
    EXPECT_EQ(Link_BaudRate(0), 1200);
    LinkSettings s{};
    s.parity = 1;
    s.dataBits = 0;
    s.stopBits = 1;
    SerialLine line{};
    ASSERT_TRUE(Link_LineFromSettings(s, &line));
    EXPECT_EQ(line.parity, 'E');
    EXPECT_EQ(line.dataBits, 7);
    EXPECT_EQ(line.stopBits, 2);
    s.parity = 2;
    ASSERT_TRUE(Link_LineFromSettings(s, &line));
    EXPECT_EQ(line.parity, 'O');
    s.dataBits = 2;
    EXPECT_FALSE(Link_LineFromSettings(s, &line));
    // The panel's 187500 baud is set on a real line as any other rate.
    PtyPair p;
    const char *failed = nullptr;
    EXPECT_TRUE(SerialPort_Open(0, p.slavePath().c_str(), SerialLine{187500, 8, 1, 'N'}, nullptr, &failed));
    SerialPort_Close(0);
}

}  // namespace

// A data group display on COM1 D13, 20 words, with 8-word frames: its list reads 8..15, 16..23,
// 24..31, 32 ahead of the screen reads, stores the words from D13 on as its values and asks for a
// redraw after the last read; a trigger bit in a screen read starts the list.
TEST_F(LinkEngine, DataGroupListReadsItsWordsFrameByFrame)
{
    Com1_Settings.blockLength = kFrame;
    std::memset(Item_Attr[0].data, 0, sizeof Item_Attr[0].data);
    ItemAttr &g = Item_Attr[0];
    g.u8(ITEM_KONGLX) = KIND_DATA_GROUP;
    g.u8(176) = 2;  // u16
    g.setU32(184, 20);
    g.setU16(228, 20);
    ItemAddr *source = g.addr(264);
    source->link = 1;
    source->area = 'D';
    source->station = 1;
    source->address = 13;
    ItemAddr *trigger = g.addr(300);
    trigger->link = 1;
    trigger->area = 'M';
    trigger->station = 1;
    trigger->address = 0;
    g.slots[0] = source;
    g.slots[1] = trigger;
    g.u8(ITEM_SLOT_COUNT) = 2;
    Item_Count = 1;
    Cur_Sheet = 0;
    Sheet_ItemCount[0] = 1;
    DataGroupDisplay = DataGroupDisplayState{};
    addPlanEntry('M', 1, 1, 1, 0);
    DataGroup_PlanReads(0);
    const DataGroupReadList &list = DataGroup_ReadLists[0];
    ASSERT_EQ(list.count, 4);
    EXPECT_EQ(list.reads[0].start, 8u);
    EXPECT_EQ(list.reads[3].start, 32u);
    EXPECT_EQ(list.reads[3].length, 1);
    EXPECT_EQ(DataGroup_ReadLists[1].count, 0);

    // Every frame is answered with the words 0x0164..0x016B; the screen read of M0 finds the
    // trigger at 1 in the first byte and starts the read at once.
    fake().setFrames(0, 8, 17, 1);
    std::vector<uint8_t> words;
    for (uint8_t w = 0; w < 8; ++w) {
        words.push_back(0x01);
        words.push_back(uint8_t(100 + w));
    }
    run(Com1_Link, 8, true, words);
    EXPECT_EQ(trigger->value, 1.0);
    std::vector<FakeDriverCall> reads;
    for (const FakeDriverCall &c : fake().builds(Com1_Link))
        if (c.area == 'D')
            reads.push_back(c);
    ASSERT_EQ(reads.size(), 4u) << "the list is read once";
    const int32_t starts[] = {8, 16, 24, 32};
    const uint16_t counts[] = {8, 8, 8, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reads[size_t(i)].address, starts[i]) << i;
        EXPECT_EQ(reads[size_t(i)].count, counts[i]) << i;
    }
    // D13..D15 are the last three words of the first read.
    EXPECT_EQ(DataGroupDisplay.values[0], 0x0169);
    EXPECT_EQ(DataGroupDisplay.values[2], 0x016B);
    EXPECT_EQ(DataGroupDisplay.values[3], 0x0164);
    EXPECT_EQ(DataGroupDisplay.values[19], 0x0164);  // D32, the one word of the last read
    EXPECT_EQ(DataGroupDisplay.collecting, 0);
    EXPECT_EQ(g.u8(ITEM_REDRAW), 1);
    Sheet_ItemCount[0] = 0;
}

// Every statistics pass puts the frames each link wrote since the last one into LW3994 and
// LW3995.
TEST_F(LinkEngine, StatisticsPassCountsTheFramesEachLinkSent)
{
    addPlanEntry('D', 1, 1, 1, 5);
    run(Com1_Link, 3);
    const uint32_t sent = Com1_Link.state.framesSent;
    ASSERT_GT(sent, 0u);
    Com2_Link.state.framesSent = 0x12345;
    Link_CommStatsPass();
    EXPECT_EQ(Memory_ReadWord('W', 3994), sent);
    EXPECT_EQ(Memory_ReadWord('W', 3995), 0x2345) << "the low 16 bits";
    EXPECT_EQ(Com1_Link.state.framesSent, 0u);
    Link_CommStatsPass();
    EXPECT_EQ(Memory_ReadWord('W', 3994), 0);
}

// The start-up's reset leaves no communication error, queued write or awaited reply behind.
TEST_F(LinkEngine, StartUpResetClearsTheLinksRuntimeState)
{
    queueWrite(1, 7);
    CommError_Pending = 1;
    CommError_Link = 2;
    CommError_HoldOff = 5;
    Com2_Link.request.readReplyAwaited = 1;
    Sim_ResetState();
    EXPECT_EQ(CommError_Pending, 0);
    EXPECT_EQ(CommError_Link, 0);
    EXPECT_EQ(CommError_HoldOff, 0);
    EXPECT_EQ(Com1_WriteQueue.count, 0);
    EXPECT_EQ(Com2_Link.request.readReplyAwaited, 0);
}

namespace {

void com1LinkTask(void *)
{
    for (;;)
        Link_TaskPass(Com1_Link);
}

std::atomic<int> g_lessUrgentPasses{0};

void lessUrgentTask(void *)
{
    for (;;) {
        ++g_lessUrgentPasses;
        OSTimeDly(1);
    }
}

struct TurnCase {
    uint8_t plcType;
    uint8_t period;
};

class LinkTurnWait : public ::testing::TestWithParam<TurnCase> {};

}  // namespace

// A link task turns once per period: the wait timer of a frame, which grows by the period each
// turn, counts the ticks the frame has waited, so a time-out is waited as long as it is set,
// whatever the period and whether or not the link has a PLC. A period of 0 lets the less urgent
// tasks run all the same.
TEST_P(LinkTurnWait, AFramesWaitTimerCountsTheTicksItWaited)
{
    const TurnCase c = GetParam();
    Link_ResetAll();
    Com1_Settings = LinkSettings{};
    Com1_Settings.plcType = c.plcType;
    Com1_Settings.period = c.period;
    Com1_Settings.timeout = 0xFFFFFFFFu;
    Com1_Link.request.writeReplyAwaited = 1;  // a frame waits for its reply, which never comes
    g_lessUrgentPasses = 0;
    OS_SetManualTick(true);
    OSInit();
    ASSERT_EQ(OSTaskCreate(com1LinkTask, nullptr, nullptr, 3), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(lessUrgentTask, nullptr, nullptr, 20), OS_ERR_NONE);
    std::thread kernel(OSStart);
    ASSERT_TRUE(OS_WaitIdle());
    ASSERT_TRUE(OS_TickStep(LINK_START_WAIT));  // the task's first wait
    EXPECT_EQ(Com1_Link.request.waitTimer, c.period);  // its first turn
    constexpr int kTicks = 120;
    ASSERT_TRUE(OS_TickStep(kTicks));
    EXPECT_EQ(Com1_Link.request.waitTimer, c.period == 0 ? 0 : kTicks + c.period);
    EXPECT_GE(g_lessUrgentPasses.load(), LINK_START_WAIT + kTicks - 1);
    EXPECT_TRUE(OS_Shutdown(3000));
    kernel.join();
    Link_ResetAll();
}

INSTANTIATE_TEST_SUITE_P(Periods, LinkTurnWait,
                         ::testing::Values(TurnCase{kFakeType, 5}, TurnCase{kFakeType, 12},
                                           TurnCase{kFakeType, 1}, TurnCase{0xFF, 5},
                                           TurnCase{kFakeType, 0}));

// A link without a PLC (type 0, subtype 0) ends its task after the first wait and never turns.
TEST(LinkTask, AnUnusedLinksTaskEndsAfterItsStartWait)
{
    Link_ResetAll();
    Com1_Settings = LinkSettings{};
    Com1_Settings.period = 5;
    Com1_Link.request.writeReplyAwaited = 1;
    OS_SetManualTick(true);
    OSInit();
    ASSERT_EQ(OSTaskCreate(com1LinkTask, nullptr, nullptr, 3), OS_ERR_NONE);
    std::thread kernel(OSStart);
    ASSERT_TRUE(OS_WaitIdle());
    ASSERT_TRUE(OS_TickStep(LINK_START_WAIT - 1));
    EXPECT_TRUE(OS_TaskExists(3));
    ASSERT_TRUE(OS_TickStep(1));
    EXPECT_FALSE(OS_TaskExists(3));
    EXPECT_EQ(Com1_Link.request.waitTimer, 0);
    EXPECT_TRUE(OS_Shutdown(3000));
    kernel.join();
    Link_ResetAll();
}
