// Clock synchronisation and macro scheduling with the transfers of macro variables: the steps
// by interval and by trigger, the clock words, the clock reply, and the macro states, read lists
// and write-backs as the macro task and the link tasks move them.
#include "clocksync.h"
#include "itemrecord.h"
#include "linkrequests.h"
#include "linkstate.h"
#include "macrovars.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "startup.h"
#include "syspara.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class ClockSync : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlcClock_Settings = PlcClockSettings{};
        ClockSync_Reset();
        Memory_ClearAreas();
        PanelClock = PanelClockRecord{45, 30, 10, 4, 25, 12, 2026};
    }
};

TEST_F(ClockSync, IntervalOneWritesEverySecondOfTheTickClockIntoInternalMemory)
{
    PlcClock_Settings.writeEnabled = 1;
    PlcClock_Settings.write.interval = 1;
    PlcClock_Settings.write.link = 5;
    PlcClock_Settings.write.area = 'W';
    PlcClock_Settings.write.address = 100;
    std::vector<int> writes;
    // Turns of 50 ticks (0.1 s); the first starts the interval.
    for (int turn = 0; turn <= 20; ++turn) {
        OSTimeSet(INT32U(turn * 50));
        ClockSync_WriteStep();
        if (Memory_ReadWord('W', 100) != 0x2026)
            continue;
        writes.push_back(turn);
        const uint16_t want[7] = {0x2026, 0x12, 0x25, 0x10, 0x30, 0x45, 0x04};
        for (uint32_t i = 0; i < 7; ++i)
            EXPECT_EQ(Memory_ReadWord('W', 100 + i), want[i]) << i;
        Memory_WriteWord('W', 100, 0);
    }
    EXPECT_EQ(writes, (std::vector<int>{10, 20}));
    // Any letter but W goes to the retentive area.
    PlcClock_Settings.write.area = 'D';
    PlcClock_Settings.write.interval = 0;
    ClockSync_WriteStep();
    EXPECT_EQ(Memory_ReadWord('Z', 100), 0x2026);
}

TEST_F(ClockSync, ATriggerHeldAtOneWritesOnceAndAPendingRequestWaits)
{
    PlcClockSettings &s = PlcClock_Settings;
    s.writeEnabled = 1;
    s.write.mode = 1;
    s.write.link = 1;
    s.write.area = 'D';
    s.write.station = 3;
    s.write.address = 200;
    int transfers = 0;
    auto step = [&](double trigger) {
        s.writeTrigger = trigger;
        ClockSync_WriteStep();
        if (s.writePending) {
            ++transfers;
            s.writePending = 0;  // the link task took it
        }
    };
    for (double t : {1.0, 1.0, 1.0, 0.0, 1.0, 1.0})
        step(t);
    EXPECT_EQ(transfers, 2);
    // The request carries the clock words, low byte first: 2026 as 26 20.
    EXPECT_EQ(Clock_WriteRequest.link, 1);
    EXPECT_EQ(Clock_WriteRequest.count, 7);
    EXPECT_EQ(Clock_WriteRequest.data[0], 0x26);
    EXPECT_EQ(Clock_WriteRequest.data[1], 0x20);
    EXPECT_EQ(Clock_WriteRequest.data[2], 0x12);
    EXPECT_TRUE(Clock_WritePendingFor(Com1_Link) == false);
    // A change seen while a request is pending waits for it.
    s.writePending = 1;
    s.writeTrigger = 0;
    ClockSync_WriteStep();
    s.writeTrigger = 1;
    ClockSync_WriteStep();
    EXPECT_TRUE(Clock_WritePendingFor(Com1_Link));
    EXPECT_FALSE(Clock_WritePendingFor(Com2_Link));
}

TEST_F(ClockSync, AnInternalTriggerBitIsTakenByTheDataRefreshPassNotByTheStep)
{
    // Both directions through internal memory: the write puts the clock at W60, the read takes
    // it from Z10. A trigger bit that rises is seen by a step only after a data-refresh pass has
    // taken it, so while that task is away (a keyboard open) the bit does nothing.
    PlcClockSettings &s = PlcClock_Settings;
    s.writeEnabled = 1;
    s.write.mode = 1;
    s.write.link = 0;
    s.write.area = 'W';
    s.write.address = 60;
    s.write.triggerArea = 'B';
    s.write.triggerAddress = 10;
    s.readEnabled = 1;
    s.read.mode = 1;
    s.read.link = 0;
    s.read.area = 'Z';
    s.read.address = 10;
    s.read.triggerArea = 'B';
    s.read.triggerAddress = 11;
    Memory_WriteWord('Z', 10, 0x2031);
    ClockSet_Values = ClockSetRecord{};
    auto steps = [] {
        ClockSync_WriteStep();
        ClockSync_ReadStep();
    };
    steps();
    Memory_WriteBit(10, 1);
    Memory_WriteBit(11, 1);
    steps();
    EXPECT_EQ(Memory_ReadWord('W', 60), 0);
    EXPECT_EQ(ClockSet_Values.year, 0);
    DataRefresh_Pass();
    steps();
    EXPECT_EQ(Memory_ReadWord('W', 60), 0x2026);
    EXPECT_EQ(ClockSet_Values.year, 31);
}

TEST_F(ClockSync, AClockReadFromInternalMemoryTakesTwoBcdDigitsAWord)
{
    PlcClock_Settings.readEnabled = 1;
    PlcClock_Settings.read.link = 0;
    PlcClock_Settings.read.area = 'Z';
    PlcClock_Settings.read.address = 10;
    const uint16_t words[7] = {0x2026, 0x12, 0x25, 0x10, 0x30, 0xA5, 0x04};
    for (uint32_t i = 0; i < 7; ++i)
        Memory_WriteWord('Z', 10 + i, words[i]);
    ClockSync_ReadStep();
    const ClockSetRecord &v = ClockSet_Values;
    EXPECT_EQ(v.year, 26);
    EXPECT_EQ(v.month, 12);
    EXPECT_EQ(v.day, 25);
    EXPECT_EQ(v.hour, 10);
    EXPECT_EQ(v.minute, 30);
    EXPECT_EQ(v.second, 105);  // a digit of 10 counts as ten
    EXPECT_EQ(v.weekday, 4);
}

TEST_F(ClockSync, ClockRepliesByByteOrderOfThePlcType)
{
    struct Case {
        uint8_t type;
        std::vector<uint8_t> reply;
        bool stored;
    };
    const Case cases[] = {
        {27, {0x20, 0x26, 0, 0x12, 0, 0x25, 0, 0x10, 0, 0x30, 0, 0x45, 0, 0x04}, true},
        {4, {0x26, 0x20, 0x12, 0, 0x25, 0, 0x10, 0, 0x30, 0, 0x45, 0, 0x04, 0}, true},
        {27, {0x18, 0x99, 0, 0x12, 0, 0x25, 0, 0x10, 0, 0x30, 0, 0x45, 0, 0x04}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        ClockSet_Values = ClockSetRecord{};
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = 0;
        std::memcpy(Com1_Link.replyBuffer, c.reply.data(), c.reply.size());
        Link_StoreClockReply(Com1_Link);
        const ClockSetRecord &v = ClockSet_Values;
        if (!c.stored) {
            EXPECT_EQ(v.year, 0);
            continue;
        }
        EXPECT_EQ(v.year, 26);
        EXPECT_EQ(v.month, 12);
        EXPECT_EQ(v.day, 25);
        EXPECT_EQ(v.hour, 10);
        EXPECT_EQ(v.minute, 30);
        EXPECT_EQ(v.second, 45);
        EXPECT_EQ(v.weekday, 4);
    }
}

class Macros : public ::testing::Test {
protected:
    void SetUp() override
    {
        Macros_Reset();
        Link_ResetQueues();
        WriteQueue_Reset();
        Memory_ClearAreas();
        std::memset(Macro_InitList, 0, sizeof Macro_InitList);
        std::memset(Macro_PeriodicList, 0, sizeof Macro_PeriodicList);
        std::memset(Macro_TriggerRecords, 0, sizeof Macro_TriggerRecords);
        Com1_Settings = LinkSettings{};
        Com1_Settings.plcType = 10;
        Com1_Settings.defaultStation = 1;
        Com1_Stations = StationBlock{};
        Station_LoadTable();
        Macro_Count = 10;
        MacrosEnabled = 1;
    }

    void TearDown() override
    {
        Macro_Count = 0;
        MacrosEnabled = 0;
    }

    static MacroVarEntry &var(int macro, int v, uint8_t link, uint8_t area, int32_t address,
                              uint8_t type, uint8_t access = 0)
    {
        MacroVarRecord &rec = Macro_Variables[macro];
        if (rec.variableCount <= v)
            rec.variableCount = uint8_t(v + 1);
        MacroVarEntry &e = rec.variables[v];
        e = MacroVarEntry{};
        e.link = link;
        e.area = area;
        e.station = 1;
        e.count = 1;
        e.access = access;
        e.dataType = type;
        e.address = address;
        return e;
    }
};

TEST_F(Macros, NothingRunsWhileMacrosAreNotEnabled)
{
    MacrosEnabled = 0;
    Macro_States[0] = 3;
    Macro_Variables[0].readsDone = 1;
    EXPECT_EQ(MacroVar_NextCompleted(), MACRO_NONE_COMPLETED);
    EXPECT_EQ(Macro_States[0], 3);
    EXPECT_FALSE(Macros_Round());
    // A project's macro blocks answer with zeros: no macro is loaded.
    Macros_Load();
    EXPECT_EQ(Macro_Count, 0);
    EXPECT_EQ(MacrosEnabled, 0);
}

TEST_F(Macros, PlcVariablesAreListedOnceAndCountedUntilTheirRepliesAreStored)
{
    var(0, 0, 1, 'D', 10, 2);
    var(0, 1, 1, 'D', 11, 2);
    var(0, 2, 1, 'D', 12, 1);
    MacroVarEntry &internal = var(0, 3, 0, 'Z', 5, 6);
    Memory_Write32('Z', 5, 0x12345678);
    Macro_States[0] = 2;
    EXPECT_EQ(MacroVar_RefreshReads(0, 4), 1);
    EXPECT_EQ(Macro_Variables[0].outstanding, 3);
    EXPECT_EQ(Macro_Variables[0].readsDone, 0);
    EXPECT_EQ(double(internal.value), double(0x12345678));
    ASSERT_EQ(Link_MacroReadList(1).count, 3);

    // One reply of three words from D10 serves all three.
    PlcRequest &r = Com1_Link.request;
    r.area = 'D';
    r.station = 1;
    r.address = 10;
    r.count = 3;
    const uint8_t reply[6] = {0x00, 0x01, 0x00, 0x02, 0xFF, 0xFE};
    std::memcpy(Com1_Link.replyBuffer, reply, sizeof reply);
    Com1_StoreMacroVarReply();
    EXPECT_EQ(double(Macro_Variables[0].variables[0].value), 1.0);
    EXPECT_EQ(double(Macro_Variables[0].variables[1].value), 2.0);
    EXPECT_EQ(double(Macro_Variables[0].variables[2].value), -2.0);
    EXPECT_EQ(Macro_Variables[0].outstanding, 0);
    EXPECT_EQ(Macro_Variables[0].readsDone, 1);
    EXPECT_EQ(Link_MacroReadList(1).count, 0);
}

TEST_F(Macros, EqualWordReadsAreListedOnceBitReadsEveryTime)
{
    var(0, 0, 1, 'D', 10, 2);
    var(0, 1, 1, 'D', 10, 2);
    var(0, 2, 1, 'M', 3, 0);
    var(0, 3, 1, 'M', 4, 0);
    MacroVar_RefreshReads(0, 4);
    const MacroVarReadList &l = Link_MacroReadList(1);
    ASSERT_EQ(l.count, 3);
    EXPECT_EQ(l.entries[1].address, 0);  // bit addresses go down to their byte
    EXPECT_EQ(l.entries[2].address, 0);
}

TEST_F(Macros, ModbusCoilRepliesCoverTheirBytes)
{
    Com1_Settings.plcType = 1;
    MacroVarEntry &x8 = var(0, 0, 1, 'X', 8, 0);
    MacroVarEntry &x23 = var(0, 1, 1, 'X', 23, 0);
    MacroVarEntry &x24 = var(0, 2, 1, 'X', 24, 0);
    Com1_VarBitUnit = 8;
    MacroVar_RefreshReads(0, 3);
    PlcRequest &r = Com1_Link.request;
    r.area = 'X';
    r.station = 1;
    r.address = 10;
    r.count = 2;
    Com1_Link.replyBuffer[0] = 0x01;
    Com1_Link.replyBuffer[1] = 0x80;
    Com1_StoreMacroVarReply();
    EXPECT_EQ(double(x8.value), 1.0);
    EXPECT_EQ(double(x23.value), 1.0);
    EXPECT_EQ(double(x24.value), 0.0);
    EXPECT_EQ(Macro_Variables[0].outstanding, 1);  // X24 lies outside the reply
}

TEST_F(Macros, OctalInputsOfTheFxComputerLinkAreListedAndTakenInPoints)
{
    Com1_Settings.plcType = 4;
    Com1_Settings.plcSubtype = 4;
    Com1_VarBitUnit = 8;
    MacroVarEntry &x13 = var(0, 0, 1, 'X', 13, 0);
    MacroVarEntry &x27 = var(0, 1, 1, 'X', 27, 0);
    MacroVarEntry &x30 = var(0, 2, 1, 'X', 30, 0);
    MacroVar_RefreshReads(0, 3);
    const MacroVarReadList &l = Link_MacroReadList(1);
    ASSERT_EQ(l.count, 3);
    EXPECT_EQ(l.entries[0].address, 10);  // X13 lies in the byte of X10..X17
    EXPECT_EQ(l.entries[1].address, 20);
    EXPECT_EQ(l.entries[2].address, 30);
    // A reply of two bytes from X10: X13 is bit 3 of the first, X27 bit 7 of the second.
    PlcRequest &r = Com1_Link.request;
    r.area = 'X';
    r.station = 1;
    r.address = 10;
    r.count = 2;
    Com1_Link.replyBuffer[0] = 0x08;
    Com1_Link.replyBuffer[1] = 0x80;
    Com1_Link.replyBuffer[2] = 0xFF;  // beyond the reply
    Com1_StoreMacroVarReply();
    EXPECT_EQ(double(x13.value), 1.0);
    EXPECT_EQ(double(x27.value), 1.0);
    EXPECT_EQ(double(x30.value), 0.0);
    EXPECT_EQ(Macro_Variables[0].outstanding, 1);  // X30 lies outside the reply
}

TEST_F(Macros, WriteBacksByAccessAndDataType)
{
    MacroVarEntry &w = var(0, 0, 1, 'D', 40, 2, 2);
    MacroVarEntry &s16 = var(0, 1, 0, 'W', 7, 1, 1);
    MacroVarEntry &u32 = var(0, 2, 1, 'D', 50, 4, 1);
    w.value = 5;
    MacroVar_FillValueBuffer(0);
    MacroValue_Slots[1] = 0xFF00;
    MacroValue_Slots[2] = 0x11223344;
    MacroVar_WriteAll(0);
    // Access 2 with an unchanged value writes nothing; access 1 writes always.
    ASSERT_EQ(Com1_WriteQueue.count, 1);
    EXPECT_EQ(Com1_WriteQueue.entries[0].address, 50u);
    const uint8_t lowWordFirst[4] = {0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(std::memcmp(Com1_WriteQueue.entries[0].data, lowWordFirst, 4), 0);
    EXPECT_EQ(double(u32.value), double(0x11223344));
    EXPECT_EQ(double(s16.value), -256.0);
    EXPECT_EQ(Memory_ReadWord('W', 7), 0xFF00);
    // With LB4003 set every write variable is written.
    Memory_WriteBit(4003, 1);
    Com1_WriteQueue.count = 0;
    MacroVar_WriteAll(0);
    EXPECT_EQ(Com1_WriteQueue.count, 2);
}

// Reads of a refresh are listed while the link's list holds fewer than 1000 and counted as
// outstanding, but for COM1 on PLC type 2 with default station 0, where they are listed alone; an
// internal unsigned 32-bit variable reads its two words whole.
TEST_F(Macros, RefreshesListWhileTheListHasRoomAndCountWhatTheyListed)
{
    MacroVarReadList &list = Link_MacroReadList(1);
    list.count = MACRO_READ_LIST_SIZE - 2;
    var(0, 0, 1, 'D', 10, 2);
    var(0, 1, 1, 'D', 11, 2);
    var(0, 2, 1, 'D', 12, 2);
    MacroVarEntry &u32 = var(0, 3, 0, 'W', 20, 4);
    Memory_Write32('W', 20, 0xFFFFFFFFu);
    Macro_States[0] = 2;
    MacroVar_RefreshReads(0, 4);
    EXPECT_EQ(list.count, MACRO_READ_LIST_SIZE);
    EXPECT_EQ(Macro_Variables[0].outstanding, 2);
    EXPECT_EQ(Macro_Variables[0].readsDone, 0);
    EXPECT_EQ(double(u32.value), 4294967295.0);
    EXPECT_EQ(list.entries[MACRO_READ_LIST_SIZE - 1].address, 11);

    Link_ResetQueues();
    Com1_Settings.plcType = 2;
    Com1_Settings.defaultStation = 0;
    MacroVar_RefreshReads(0, 4);
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(Macro_Variables[0].outstanding, 0);
    EXPECT_EQ(Macro_Variables[0].readsDone, 1);
}

// A PLC write variable's 32-bit value goes low word first, high word first for PLC type 2 and
// for type 1 subtype 4; a bit carries its value in its data and as the bit value.
TEST_F(Macros, PlcWritesOrderTheWordsOfThirtyTwoBitValuesByPlcType)
{
    struct Case {
        uint8_t type, subtype;
        uint8_t data[4];
    };
    const Case cases[] = {
        {10, 0, {0x44, 0x33, 0x22, 0x11}},
        {1, 0, {0x44, 0x33, 0x22, 0x11}},
        {1, 4, {0x22, 0x11, 0x44, 0x33}},
        {2, 0, {0x22, 0x11, 0x44, 0x33}},
        {2, 1, {0x22, 0x11, 0x44, 0x33}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << int(c.subtype));
        Com1_Settings.plcType = c.type;
        Com1_Settings.plcSubtype = c.subtype;
        Com1_WriteQueue.count = 0;
        MacroVarEntry &v = var(0, 0, 1, 'D', 50, 3, 1);
        MacroValue_Slots[0] = 0x11223344;
        MacroValue_Copies[0] = 0;
        EXPECT_EQ(MacroVar_WriteCom1(v, 0), 1);
        ASSERT_EQ(Com1_WriteQueue.count, 1);
        EXPECT_EQ(std::memcmp(Com1_WriteQueue.entries[0].data, c.data, 4), 0);
        EXPECT_EQ(double(v.value), double(0x11223344));
    }
    Com1_WriteQueue.count = 0;
    MacroVarEntry &bit = var(0, 1, 1, 'M', 7, 0, 1);
    MacroValue_Slots[1] = 1;
    EXPECT_EQ(MacroVar_WriteCom1(bit, 1), 1);
    ASSERT_EQ(Com1_WriteQueue.count, 1);
    EXPECT_EQ(Com1_WriteQueue.entries[0].data[0], 1);
    EXPECT_EQ(double(Com1_WriteQueue.entries[0].bitValue), 1.0);
    // A full queue takes nothing.
    Com1_WriteQueue.count = WRITE_QUEUE_SIZE;
    EXPECT_EQ(MacroVar_WriteCom1(bit, 1), 0);
    Com1_WriteQueue.count = 0;
}

TEST_F(Macros, InitialMacrosRunOneAfterAnother)
{
    Macro_InitList[0] = 2;
    Macro_InitList[24] = 4;
    Macro_InitList[25] = 7;
    Macros_InitialStep();
    EXPECT_EQ(Macro_States[4], 1);
    EXPECT_EQ(Macro_States[7], 0);
    Macros_InitialStep();
    EXPECT_EQ(Macro_States[7], 0);
    Macro_States[4] = 5;
    Macros_InitialStep();
    EXPECT_EQ(Macro_States[7], 1);
    Macro_States[7] = 5;
    Macros_InitialStep();
    EXPECT_EQ(Macro_InitList[1], 1);
    // An empty list is done at once.
    std::memset(Macro_InitList, 0, sizeof Macro_InitList);
    Macros_InitialStep();
    EXPECT_EQ(Macro_InitList[1], 1);
    EXPECT_EQ(Macro_InitList[2], 1);
}

TEST_F(Macros, PeriodicEntriesStartByPeriodAndStopAfterTheirRuns)
{
    Macro_PeriodicList[0] = 2;
    uint8_t *every3 = Macro_PeriodicList + 4;
    every3[0] = 1;
    every3[1] = 3;
    uint8_t *limited = Macro_PeriodicList + 16;
    limited[0] = 2;
    limited[1] = 1;
    const int32_t three = 3;
    std::memcpy(limited + 8, &three, 4);
    std::vector<int> starts1, starts2;
    for (int pass = 1; pass <= 12; ++pass) {
        Macros_PeriodicStep();
        if (Macro_States[1] == 1)
            starts1.push_back(pass);
        if (Macro_States[2] == 1)
            starts2.push_back(pass);
        Macro_States[1] = 5;  // each run finishes within its period
        Macro_States[2] = 5;
    }
    EXPECT_EQ(starts1, (std::vector<int>{3, 6, 9, 12}));
    int32_t remaining;
    std::memcpy(&remaining, limited + 8, 4);
    EXPECT_EQ(remaining, -1);
    EXPECT_EQ(starts2.size(), 3u);
}

TEST_F(Macros, AnItemRequestWithoutVariablesIsTakenInTheSameRound)
{
    Macro_States[3] = 2;
    Macros_StartReads();
    EXPECT_EQ(Macro_States[3], 4);
    EXPECT_EQ(MacroVar_NextCompleted(), 3);
    EXPECT_EQ(Macro_States[3], 5);
}

TEST_F(Macros, ATriggeredEntryStartsOnItsBitAfterItsPeriodAndWaitsAgainAfterItsCounterWraps)
{
    Macro_PeriodicList[0] = 1;
    uint8_t *entry = Macro_PeriodicList + 4;
    entry[0] = 1;
    entry[1] = 3;
    uint8_t *trigger = Macro_TriggerRecords;
    const uint16_t bitKind = 1;
    std::memcpy(trigger, &bitKind, sizeof bitKind);
    const uint32_t bit = 50;
    std::memcpy(trigger + 12, &bit, sizeof bit);
    // One pass of the data-refresh task's trigger step and of the macro task's periodic step;
    // true when the entry started its macro.
    auto pass = [] {
        MacroTriggers_FromInternal();
        Macros_PeriodicStep();
        const bool started = Macro_States[1] == 1;
        Macro_States[1] = 0;
        return started;
    };

    // The bit is 0: the entry counts on past its period and starts nothing.
    for (int i = 1; i <= 10; ++i)
        EXPECT_FALSE(pass()) << i;
    EXPECT_EQ(entry[2], 10);
    // The first pass in which the bit is 1 starts it.
    Memory_WriteBit(bit, 1);
    EXPECT_TRUE(pass());
    EXPECT_EQ(entry[2], 0);
    EXPECT_EQ(entry[4], 1);

    // A counter that wraps to 0 before the bit comes waits for the period again.
    Memory_WriteBit(bit, 0);
    for (int i = 1; i <= 256; ++i)
        ASSERT_FALSE(pass()) << i;
    EXPECT_EQ(entry[2], 0);
    Memory_WriteBit(bit, 1);
    EXPECT_FALSE(pass());
    EXPECT_FALSE(pass());
    EXPECT_TRUE(pass());
}

TEST_F(Macros, TheInitialPhaseEndsOnceItsListIsDoneAndThenThePeriodicListRuns)
{
    Macro_InitList[0] = 1;
    Macro_InitList[24] = 4;
    Macro_PeriodicList[0] = 1;
    Macro_PeriodicList[4] = 2;  // macro 2 every pass
    Macro_PeriodicList[5] = 1;
    for (ItemAttr &item : Item_Attr)
        item.u8(ITEM_REDRAW) = 0;

    // Macro 4, without variables, is started, read and written back in one round; the
    // periodic list waits for the initial phase.
    EXPECT_TRUE(Macros_Round());
    EXPECT_EQ(Macro_States[4], 5);
    EXPECT_EQ(Macro_States[2], 0);
    EXPECT_EQ(Macro_InitialPhaseOver, 0);
    // The next round finds it finished: the list is done, the phase over, the screen redrawn.
    EXPECT_TRUE(Macros_Round());
    EXPECT_EQ(Macro_InitialPhaseOver, 1);
    EXPECT_EQ(Macro_InitList[1], 0);
    EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 1);
    EXPECT_EQ(Macro_States[2], 0);
    // From then on the periodic list starts its macro, and the initial one is not run again.
    EXPECT_TRUE(Macros_Round());
    EXPECT_EQ(Macro_States[2], 5);
    Macro_States[4] = 0;
    EXPECT_TRUE(Macros_Round());
    EXPECT_EQ(Macro_States[4], 0);
}

}  // namespace
