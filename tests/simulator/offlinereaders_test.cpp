// The offline simulator's links send nothing: no driver is loaded, a request keeps 0 frames and
// the link stays idle, so a write to a PLC address goes nowhere and every reader of the links
// keeps its start value; the panel's own memory is written and read as online.
#include "addrtable.h"
#include "clocksync.h"
#include "compiledwriter.h"
#include "datagroup.h"
#include "datatrans.h"
#include "itemrecord.h"
#include "linkfake/fakedriver.h"
#include "linkrequests.h"
#include "linkports.h"
#include "linkstate.h"
#include "linktask.h"
#include "macrovars.h"
#include "memoryareas.h"
#include "projectload.h"
#include "ptypair.h"
#include "recipes.h"
#include "serialport.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <unistd.h>

namespace {

void putU32Raw(uint8_t *p, uint32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

// The calls the recording driver library has seen, through a handle of our own.
int driverCalls()
{
    static void *handle = dlopen(TVN_FAKE_DRIVER, RTLD_NOW | RTLD_LOCAL);
    static auto count = handle ? reinterpret_cast<int (*)()>(dlsym(handle, "FakeDriver_CallCount"))
                               : nullptr;
    return count ? count() : -1;
}

// A write of `words` to D`address` (or of the bit `bit` to M`address`) queued on COM1 as an
// item's write queues it.
void queueWrite(uint8_t area, uint32_t address, std::initializer_list<uint16_t> words, double bit = 0)
{
    WriteQueueEntry w{};
    w.area = area;
    w.station = 1;
    w.address = address;
    w.count = int16_t(words.size() ? words.size() : 1);
    w.bitValue = bit;
    int k = 0;
    for (uint16_t v : words) {
        w.data[2 * k] = uint8_t(v);
        w.data[2 * k + 1] = uint8_t(v >> 8);
        ++k;
    }
    ASSERT_TRUE(WriteQueue_Append(Com1_WriteQueue, w));
}

// A PLC on COM1 of the offline 480x272 simulator: the delivered Tessmar Modbus driver's type or
// the FX3U programming port's, each with a driver library in the driver folder that the offline
// build must not load, and COM1 on a pseudo-terminal that must stay silent.
class OfflineReaders : public ::testing::TestWithParam<uint8_t> {
protected:
    void SetUp() override
    {
        ASSERT_GE(driverCalls(), 0) << dlerror();
        ASSERT_TRUE(pty.isOpen()) << pty.error();
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        std::filesystem::create_directories(dir.path() + "/PlcDll");
        for (const char *name : {"Tessmar", "Quillon"}) {
            const std::string link = dir.path() + "/PlcDll/" + name + ".so";
            if (!std::filesystem::is_symlink(link))
                std::filesystem::create_symlink(TVN_FAKE_DRIVER, link);
        }
        Link_InstallHooks();
        g_projectLoadHooks.resetLinkState();
        Memory_ClearAreas();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        g_sysWindowOpen = 0;
        LinkSettings s{};
        s.defaultStation = 1;
        s.period = 12;
        s.retries = 3;
        s.timeout = 100;
        s.blockLength = 8;
        s.plcType = GetParam();
        s.plcSubtype = GetParam() == 4 ? 3 : 0;
        Com1_Settings = s;
        Com2_Settings = LinkSettings{};
        Com1_Stations = StationBlock{};
        Com2_Stations = StationBlock{};
        Station_LoadTable();
        Item_Count = 0;
        AddrTable_ResetEntries();
        AddrPara_Count = 0;
        for (SysAddrRecord &r : PlcControl_Records)
            r = SysAddrRecord{};
        calls = driverCalls();
        const char *failed = nullptr;
        const SerialLine line{9600, 8, 1, 'N'};
        ASSERT_TRUE(SerialPort_Open(0, pty.slavePath().c_str(), line, nullptr, &failed)) << failed;
    }

    void TearDown() override
    {
        Link_ClosePorts();
        for (SysAddrRecord &r : PlcControl_Records)
            r = SysAddrRecord{};
        AddrTable_ResetEntries();
        AddrPara_Count = 0;
        Item_Count = 0;
        Curve_Count = 0;
        DataTrans_Count = 0;
        Macro_Count = 0;
        MacrosEnabled = 0;
    }

    static void turns(int n)
    {
        for (int t = 0; t < n; ++t)
            Link_Turn(Com1_Link);
    }

    // Bytes written on COM1 so far.
    size_t bytesSent() const
    {
        size_t n = 0;
        uint8_t buffer[512];
        pollfd f{pty.masterFd(), POLLIN, 0};
        while (::poll(&f, 1, 20) > 0) {
            const ssize_t got = ::read(pty.masterFd(), buffer, sizeof buffer);
            if (got <= 0)
                break;
            n += size_t(got);
        }
        return n;
    }

    // Nothing was loaded or sent, and the link is idle: no frame outstanding, none to come, no
    // error.
    void expectIdleAndSilent() const
    {
        const PlcRequest &r = Com1_Link.request;
        EXPECT_EQ(driverCalls(), calls) << "no driver is loaded";
        EXPECT_EQ(bytesSent(), 0u);
        EXPECT_EQ(r.replyLength[0], 0) << "the request keeps 0 frames";
        EXPECT_EQ(r.readReplyAwaited, 0);
        EXPECT_EQ(r.writeReplyAwaited, 0);
        EXPECT_EQ(r.busy, 0) << "no time-out";
        EXPECT_EQ(CommError_Pending, 0);
        EXPECT_EQ(Com1_WriteQueue.count, 0) << "the writes were taken, and went nowhere";
    }

    PtyPair pty;
    SimWorkDir dir;
    int calls = 0;
};

// Each reader of COM1, after writes to the very addresses it reads: it keeps its start value.
TEST_P(OfflineReaders, EveryReaderKeepsItsStartValueAfterWritesToItsPlcAddresses)
{
    struct Reader {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    const Reader readers[] = {
        {"PLC-control record on D100",
         [] {
             queueWrite('D', 100, {3});
             SysAddrRecord &rec = PlcControl_Records[0];
             rec.enabled = 1;
             rec.addr[0] = 1;
             rec.addr[1] = 'D';
             rec.addr[2] = 1;
             putU32Raw(rec.addr + 8, 100);
             double none = -1.0;
             std::memcpy(rec.addr + 12, &none, sizeof none);
             AddrTable_AppendSystemReads();
         },
         [] {
             double v;
             std::memcpy(&v, PlcControl_Records[0].addr + 12, sizeof v);
             EXPECT_EQ(v, -1.0);
         }},
        {"data group list of D13..D16 on the rising M0",
         [] {
             queueWrite('D', 13, {500, 501, 502, 503});
             queueWrite('M', 0, {}, 1.0);
             ItemAttr &g = Item_Attr[0];
             std::memset(g.data, 0, sizeof g.data);
             g.u8(ITEM_KONGLX) = KIND_DATA_GROUP;
             g.u8(176) = 2;  // u16
             g.setU32(184, 4);
             g.setU16(228, 4);
             ItemAddr *source = g.addr(264);
             *source = ItemAddr{};
             source->link = 1;
             source->area = 'D';
             source->station = 1;
             source->address = 13;
             ItemAddr *trigger = g.addr(300);
             *trigger = ItemAddr{};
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
             AddrParaEntry m{};
             m.area = 'M';
             m.link = 1;
             m.station = 1;
             m.count = 1;
             ASSERT_TRUE(AddrTable_Append(m));
             DataGroup_PlanReads(0);
         },
         [] {
             EXPECT_EQ(Item_Attr[0].addr(300)->value, 0.0);
             EXPECT_EQ(DataGroupDisplay.values[0], 0);
             EXPECT_EQ(DataGroupDisplay.values[3], 0);
         }},
        {"transfer of D200..D201 and M10..M12 into the panel",
         [] {
             queueWrite('D', 200, {0x1234, 0xBEEF});
             queueWrite('M', 10, {}, 1.0);
             std::memset(DataTrans_Records, 0, sizeof DataTrans_Records);
             DataTrans_Count = 2;
             uint8_t *words = DataTrans_Records[0];
             words[3] = 1;  // on a trigger only: run by hand below
             words[4] = 1;
             words[8] = 2;
             words[48] = 1;
             words[49] = 'D';
             words[50] = 1;
             putU32Raw(words + 56, 200);
             words[85] = 'W';
             putU32Raw(words + 92, 100);
             uint8_t *bits = DataTrans_Records[1];
             bits[3] = 1;
             bits[4] = 0;
             bits[8] = 3;
             bits[48] = 1;
             bits[49] = 'M';
             bits[50] = 1;
             putU32Raw(bits + 56, 10);
             putU32Raw(bits + 92, 50);
             Memory_WriteWord('W', 100, 7);
             DataTrans_Run(0);
             DataTrans_Run(1);
         },
         [] {
             EXPECT_EQ(Memory_ReadWord('W', 100), 7);
             EXPECT_EQ(Memory_ReadWord('W', 101), 0);
             EXPECT_EQ(Memory_ReadBit(50), 0);
         }},
        {"clock read of D300..D306",
         [] {
             queueWrite('D', 300, {0x2026, 0x12, 0x28, 0x07, 0x45, 0x30, 0x01});
             PlcClock_Settings = PlcClockSettings{};
             PlcClock_Settings.read.link = 1;
             PlcClock_Settings.read.area = 'D';
             PlcClock_Settings.read.station = 1;
             PlcClock_Settings.read.wordCount = 7;
             PlcClock_Settings.read.address = 300;
             ClockSet_Values = ClockSetRecord{};
             Clock_ReadFromPlc();
         },
         [] {
             EXPECT_EQ(ClockSet_Values.year, 0);
             EXPECT_EQ(ClockSet_Values.minute, 0);
         }},
        {"macro variable D10",
         [] {
             queueWrite('D', 10, {1234});
             Macro_Count = 1;
             MacrosEnabled = 1;
             MacroVarRecord &rec = Macro_Variables[0];
             rec = MacroVarRecord{};
             rec.variableCount = 1;
             MacroVarEntry &e = rec.variables[0];
             e.link = 1;
             e.area = 'D';
             e.station = 1;
             e.count = 1;
             e.dataType = 2;
             e.address = 10;
             Macro_States[0] = 2;
             ASSERT_EQ(MacroVar_RefreshReads(0, 1), 1);
         },
         [] {
             EXPECT_EQ(double(Macro_Variables[0].variables[0].value), 0.0);
             EXPECT_EQ(Macro_Variables[0].readsDone, 0);
             Macro_States[0] = 0;
         }},
    };
    for (const Reader &r : readers) {
        SCOPED_TRACE(r.name);
        r.arrange();
        turns(40);
        r.check();
        expectIdleAndSilent();
        TearDown();
        SetUp();
    }
}

// A recipe upload leaves the buffer as it was, and a download's batch goes nowhere: an upload
// after it still leaves the buffer alone.
TEST_P(OfflineReaders, RecipeTransfersSendNothingAndLeaveTheBuffer)
{
    Bytes recipe = recipeFile(1, 1, 0, 20, {"G0"});
    recipe[4] = recipe[5] = 1;  // download and upload allowed
    recipe[32] = 1;
    recipe[33] = 'D';
    putU32(recipe, 40, 200);
    recipe[68] = 1;
    recipe[69] = 'D';
    recipe[70] = 1;
    putU32(recipe, 76, 200);
    dir.write("compile/Recipe.dat", recipe);
    Recipe_Load();
    ASSERT_EQ(Recipe_BufferWords(), 20);
    for (uint32_t i = 0; i < 20; ++i)
        Memory_WriteWord('Z', Recipe_BufferStart() + i, uint16_t(7 * i + 1));
    Recipe_TransferStep();
    ASSERT_EQ(Recipe_Image[1], 1);
    turns(30);
    EXPECT_EQ(Recipe_Image[1], 0);
    for (uint32_t i = 0; i < 20; ++i)
        Memory_WriteWord('Z', Recipe_BufferStart() + i, 5);
    Recipe_RequestUpload();
    turns(30);
    for (uint32_t i : {0u, 1u, 19u})
        EXPECT_EQ(Memory_ReadWord('Z', Recipe_BufferStart() + i), 5) << i;
    expectIdleAndSilent();
}

// The panel's own memory is served offline as online: a write queued on link 0 lands at once.
TEST_P(OfflineReaders, InternalAddressesAreWrittenAndReadAsOnline)
{
    ItemAddr a{};
    a.link = 0;
    a.area = 'W';
    a.address = 20;
    a.count = 1;
    WriteValue_SetU32(42);
    Plc_QueueWrite(&a, PANEL_WRITE_ITEM, 0);
    EXPECT_EQ(Memory_ReadWord('W', 20), 42);
    turns(10);
    EXPECT_EQ(Memory_ReadWord('W', 20), 42);
    expectIdleAndSilent();
}

// Tessmar Modbus (type 27) and the FX3U programming port (type 4, subtype 3).
INSTANTIATE_TEST_SUITE_P(Plcs, OfflineReaders, ::testing::Values(uint8_t(27), uint8_t(4)));

}  // namespace
