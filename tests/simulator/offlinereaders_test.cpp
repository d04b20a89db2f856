// The offline simulator's PLC memory answers every reader of the links: with a value written to
// it, each reader's request goes through the link engine's own turns and reply storing and takes
// that value, as it would from a PLC; and the writers that go through the links land in it.
#include "addrtable.h"
#include "clocksync.h"
#include "compiledwriter.h"
#include "datagroup.h"
#include "datatrans.h"
#include "itemrecord.h"
#include "linkrequests.h"
#include "linkstate.h"
#include "linktask.h"
#include "macrovars.h"
#include "memoryareas.h"
#include "offlineplc.h"
#include "projectload.h"
#include "recipes.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"
#include "writequeue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

void putU32Raw(uint8_t *p, uint32_t v)
{
    std::memcpy(p, &v, sizeof v);
}

// A PLC on COM1 of the offline 480x272 simulator, with the Modbus word order of the delivered
// Tessmar driver (high byte first) or the FX programming port's (low byte first).
class OfflineReaders : public ::testing::TestWithParam<uint8_t> {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        Link_InstallHooks();
        Link_ResetAll();
        Link_ResetQueues();
        WriteQueue_Reset();
        ClockSync_Reset();
        Memory_ClearAreas();
        OfflinePlc_Clear();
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
    }

    void TearDown() override
    {
        for (SysAddrRecord &r : PlcControl_Records)
            r = SysAddrRecord{};
        AddrTable_ResetEntries();
        AddrPara_Count = 0;
        Item_Count = 0;
        Curve_Count = 0;
        DataTrans_Count = 0;
        Macro_Count = 0;
        MacrosEnabled = 0;
        OfflinePlc_Clear();
    }

    static void turns(int n)
    {
        for (int t = 0; t < n; ++t)
            Link_Turn(Com1_Link);
    }

    SimWorkDir dir;
};

TEST_P(OfflineReaders, EveryReaderTakesTheValueWrittenToTheOfflineMemory)
{
    struct Reader {
        const char *name;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    const Reader readers[] = {
        {"PLC-control record on D100",
         [] {
             OfflinePlc_WriteWord(1, 'D', 100, 3);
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
             EXPECT_EQ(v, 3.0);
         }},
        {"data group list of D13..D32 on the rising M0",
         [] {
             for (uint32_t i = 0; i < 20; ++i)
                 OfflinePlc_WriteWord(1, 'D', 13 + i, uint16_t(500 + i));
             OfflinePlc_WriteBit(1, 'M', 0, 1);
             ItemAttr &g = Item_Attr[0];
             std::memset(g.data, 0, sizeof g.data);
             g.u8(ITEM_KONGLX) = KIND_DATA_GROUP;
             g.u8(176) = 2;  // u16
             g.setU32(184, 20);
             g.setU16(228, 20);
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
             EXPECT_EQ(Item_Attr[0].addr(300)->value, 1.0);
             EXPECT_EQ(DataGroupDisplay.values[0], 500);
             EXPECT_EQ(DataGroupDisplay.values[19], 519);
         }},
        {"transfer of D200..D201 and M10..M12 into the panel",
         [] {
             OfflinePlc_WriteWord(1, 'D', 200, 0x1234);
             OfflinePlc_WriteWord(1, 'D', 201, 0xBEEF);
             OfflinePlc_WriteBit(1, 'M', 10, 1);
             OfflinePlc_WriteBit(1, 'M', 12, 1);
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
             DataTrans_Run(0);
             DataTrans_Run(1);
         },
         [] {
             EXPECT_EQ(Memory_ReadWord('W', 100), 0x1234);
             EXPECT_EQ(Memory_ReadWord('W', 101), 0xBEEF);
             EXPECT_EQ(Memory_ReadBit(50), 1);
             EXPECT_EQ(Memory_ReadBit(51), 0);
             EXPECT_EQ(Memory_ReadBit(52), 1);
         }},
        {"clock read of D300..D306",
         [] {
             const uint16_t clock[7] = {0x2026, 0x12, 0x28, 0x07, 0x45, 0x30, 0x01};
             for (uint32_t i = 0; i < 7; ++i)
                 OfflinePlc_WriteWord(1, 'D', 300 + i, clock[i]);
             PlcClock_Settings = PlcClockSettings{};
             PlcClock_Settings.read.link = 1;
             PlcClock_Settings.read.area = 'D';
             PlcClock_Settings.read.station = 1;
             PlcClock_Settings.read.wordCount = 7;
             PlcClock_Settings.read.address = 300;
             Clock_ReadFromPlc();
         },
         [] {
             EXPECT_EQ(PlcClock_Settings.readPending, 0);
             EXPECT_EQ(ClockSet_Values.year, 26);
             EXPECT_EQ(ClockSet_Values.month, 12);
             EXPECT_EQ(ClockSet_Values.day, 28);
             EXPECT_EQ(ClockSet_Values.hour, 7);
             EXPECT_EQ(ClockSet_Values.minute, 45);
             EXPECT_EQ(ClockSet_Values.second, 30);
         }},
        {"macro variable D10",
         [] {
             OfflinePlc_WriteWord(1, 'D', 10, 1234);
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
             ASSERT_EQ(Macro_Variables[0].readsDone, 0);
         },
         [] {
             EXPECT_EQ(double(Macro_Variables[0].variables[0].value), 1234.0);
             EXPECT_EQ(Macro_Variables[0].readsDone, 1);
             Macro_States[0] = 0;
         }},
    };
    for (const Reader &r : readers) {
        SCOPED_TRACE(r.name);
        Link_ResetAll();
        Link_ResetQueues();
        r.arrange();
        turns(40);
        r.check();
        EXPECT_EQ(Com1_Link.request.busy, 0) << "no time-out";
        EXPECT_EQ(CommError_Pending, 0);
        TearDown();
        SetUp();
    }
}

// A recipe upload reads the group from the offline memory into the recipe buffer, and a
// download writes the buffer back into it.
TEST_P(OfflineReaders, RecipeTransfersReadAndWriteTheOfflineMemory)
{
    Bytes recipe = recipeFile(1, 1, 0, 700, {"G0"});
    recipe[4] = recipe[5] = 1;  // download and upload allowed
    recipe[32] = 1;
    recipe[33] = 'D';
    putU32(recipe, 40, 1000);
    recipe[68] = 1;
    recipe[69] = 'D';
    recipe[70] = 1;
    putU32(recipe, 76, 200);
    dir.write("compile/Recipe.dat", recipe);
    Recipe_Load();
    ASSERT_EQ(Recipe_BufferWords(), 700);
    for (uint32_t i = 0; i < 700; ++i)
        OfflinePlc_WriteWord(1, 'D', 200 + i, uint16_t(3 * i + 1));
    Recipe_RequestUpload();
    turns(60);
    EXPECT_EQ(Recipe_Image[1], 0);
    for (uint32_t i : {0u, 1u, 99u, 100u, 599u, 600u, 699u})
        EXPECT_EQ(Memory_ReadWord('Z', Recipe_BufferStart() + i), 3 * i + 1) << i;
    EXPECT_EQ(CommError_Pending, 0);

    for (uint32_t i = 0; i < 700; ++i)
        Memory_WriteWord('Z', Recipe_BufferStart() + i, uint16_t(7 * i));
    Recipe_TransferStep();
    ASSERT_EQ(Recipe_Image[1], 1);
    turns(60);
    EXPECT_EQ(Recipe_Image[1], 0);
    for (uint32_t i : {0u, 1u, 599u, 600u, 699u})
        EXPECT_EQ(OfflinePlc_ReadWord(1, 'D', 1000 + i), 7 * i) << i;
}

// Tessmar Modbus (type 27) and the FX3U programming port (type 4, subtype 3).
INSTANTIATE_TEST_SUITE_P(Plcs, OfflineReaders, ::testing::Values(uint8_t(27), uint8_t(4)));

}  // namespace
