// Values of the panel's own memory taken into the items on display, the PLC-control records and
// the trend curves by the data-refresh task.
#include "compiledwriter.h"
#include "internalvalues.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An internal address record inside an item record.
void address(Bytes &r, size_t at, char area, uint32_t n)
{
    // Byte 0 tells whose address it is, 0 for the panel's own memory and 1 for the PLC. The area
    // letter follows, and the 32-bit number sits at offset 8.
    r[at] = 0;
    r[at + 1] = uint8_t(area);
    putU32(r, at + 8, n);
}

// The data type at 188 picks how the words are read: the tests show 0 as signed and 1 as unsigned
// 16-bit, 6 as signed 32-bit and 7 as eight BCD digits. InternalValue numbers its conversions
// differently.
Bytes numeric(uint16_t dataType, uint32_t n)
{
    Bytes r = controlRecord(KIND_NUMERIC);
    putU16(r, 188, dataType);
    address(r, 260, 'W', n);
    return r;
}

Bytes lamp(uint8_t wholeWord, uint32_t bit, uint32_t n)
{
    Bytes r = controlRecord(KIND_SWITCH);
    putU16(r, 162, 4);
    putU32(r, 288, 1);
    r[284] = wholeWord;
    putU32(r, 292, bit);
    address(r, 308, 'Z', n);
    return r;
}

class InternalValuesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        // The areas are global, so words written by one test would still be there in the next.
        Memory_ClearAreas();
    }

    void TearDown() override { g_projectLoaded = 0; }

    SimWorkDir dir;
};

// A periodic macro's trigger bit of internal memory is read at the start of every data-refresh
// round, so that the macro task sees it change.
TEST_F(InternalValuesTest, MacroTriggerBitsAreTakenFromTheBitArea)
{
    std::memset(Macro_PeriodicList, 0, sizeof Macro_PeriodicList);
    std::memset(Macro_TriggerRecords, 0, sizeof Macro_TriggerRecords);
    // Two entries, with their records 40 bytes apart: the condition kind at 0, the bit number at
    // 12 and the value as a double at 16.
    Macro_PeriodicList[0] = 2;
    auto record = [](int e) { return Macro_TriggerRecords + 40 * e; };
    auto value = [&](int e) {
        double v;
        std::memcpy(&v, record(e) + 16, sizeof v);
        return v;
    };
    const uint16_t bitKind = 1;
    const uint32_t bit = 33;
    // Both entries get bit 33, so the missing condition kind is what keeps the second value at 0.
    for (int e = 0; e < 2; ++e)
        std::memcpy(record(e) + 12, &bit, sizeof bit);
    std::memcpy(record(0), &bitKind, sizeof bitKind);  // entry 1 has no condition
    Memory_WriteBit(bit, 1);
    DataRefresh_Pass();
    EXPECT_EQ(value(0), 1.0);
    EXPECT_EQ(value(1), 0.0);
    // The value follows the bit down again and is not latched.
    Memory_WriteBit(bit, 0);
    DataRefresh_Pass();
    EXPECT_EQ(value(0), 0.0);
    // An empty list keeps refresh rounds of later tests away from these records.
    Macro_PeriodicList[0] = 0;
}

TEST_F(InternalValuesTest, ItemsOnDisplayTakeTheirInternalValues)
{
    Bytes text = controlRecord(KIND_ASCII);
    // Five characters in three words, low byte first: 0x4241 is A then B, and 0x0045 is E and a
    // zero.
    putU16(text, 184, 5);
    address(text, 196, 'W', 40);
    Bytes bitItem = numeric(0, 0);
    address(bitItem, 260, 'B', 9);
    Bytes plc = numeric(0, 60);
    plc[260] = 1;  // a PLC address is the link's
    writeScreenProject(dir, {{0,
                              {numeric(0, 10), numeric(1, 10), numeric(6, 12), numeric(7, 14),
                               text, lamp(1, 15, 20), lamp(0, 15, 20), bitItem, plc}}});
    // Loads the items, which has to happen before the refresh can fill them.
    Screen_Change(0);
    Memory_WriteWord('W', 10, 0xFFFF);
    Memory_WriteWord('W', 12, 0xFFFF);
    Memory_WriteWord('W', 13, 0xFFFF);
    Memory_WriteWord('W', 14, 0x5678);
    Memory_WriteWord('W', 15, 0x1234);
    Memory_WriteWord('W', 40, 0x4241);
    Memory_WriteWord('W', 41, 0x4443);
    Memory_WriteWord('W', 42, 0x0045);
    Memory_WriteWord('Z', 20, 0x80FF);
    Memory_WriteBit(9, 1);
    Memory_WriteWord('W', 60, 77);
    DataRefresh_Pass();
    // Table entries keep the order of the list above. The same word 0xFFFF gives -1 or 65535,
    // depending on the data type.
    EXPECT_EQ(Item_Attr[0].addr(260)->value, -1.0);
    EXPECT_EQ(Item_Attr[1].addr(260)->value, 65535.0);
    EXPECT_EQ(Item_Attr[2].addr(260)->value, -1.0);
    // The lower address holds the low half: 0x5678 at W14 and 0x1234 at W15 make 0x12345678, read
    // as decimal digits.
    EXPECT_EQ(Item_Attr[3].addr(260)->value, 12345678.0);
    // The explicit length of 6 keeps the final zero in the comparison; a plain C string would end
    // before it.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(Item_Attr[4].data + ITEM_CHAR_READ_VALUE), 6),
              std::string("ABCDE\0", 6));
    // Bit 15 of 0x80FF is set. The lamp with byte 284 set takes it from the word; the one with
    // that byte clear stays at 0.
    EXPECT_EQ(Item_Attr[5].addr(308)->value, 1.0);
    EXPECT_EQ(Item_Attr[6].addr(308)->value, 0.0);
    EXPECT_EQ(Item_Attr[7].addr(260)->value, 1.0);
    EXPECT_EQ(Item_Attr[8].addr(260)->value, 0.0);
}

// Offline no PLC answers: the items' PLC addresses keep their start values, whatever the panel's
// own memory holds at the same numbers.
TEST_F(InternalValuesTest, OfflineItemsOnPlcAddressesKeepTheirStartValues)
{
    // Both settings are global and are put back at the end. The test body uses EXPECT and no
    // ASSERT, so a failed check does not skip that.
    const SimBuildConfig saved = g_simConfig;
    const LinkSettings savedLink = Com1_Settings;
    auto onPlc = [](Bytes r, size_t at, char area) {
        r[at] = 1;
        r[at + 1] = uint8_t(area);
        return r;
    };
    Bytes plcLamp = lamp(1, 3, 64);
    plcLamp = onPlc(plcLamp, 308, 'W');
    writeScreenProject(dir, {{0,
                              {onPlc(numeric(0, 60), 260, 'W'), onPlc(numeric(5, 62), 260, 'D'),
                               plcLamp, onPlc(numeric(0, 7), 260, 'Y')}}});
    SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
    Screen_Change(0);
    Com1_Settings.plcType = 27;
    // The panel's own words and bit 7 are filled at the items' numbers, so a refresh that ignored
    // the PLC mark could change an item.
    for (uint32_t n : {60u, 62u, 63u, 64u, 7u})
        Memory_WriteWord('W', n, 0x1234);
    Memory_WriteBit(7, 1);
    // Taken after loading and before the refresh, so the check does not depend on what the start
    // values are.
    const double start[4] = {Item_Attr[0].addr(260)->value, Item_Attr[1].addr(260)->value,
                             Item_Attr[2].addr(308)->value, Item_Attr[3].addr(260)->value};
    DataRefresh_Pass();
    EXPECT_EQ(Item_Attr[0].addr(260)->value, start[0]);
    EXPECT_EQ(Item_Attr[1].addr(260)->value, start[1]);
    EXPECT_EQ(Item_Attr[2].addr(308)->value, start[2]);
    EXPECT_EQ(Item_Attr[3].addr(260)->value, start[3]);
    Com1_Settings = savedLink;
    g_simConfig = saved;
}

TEST_F(InternalValuesTest, Conversions)
{
    Memory_WriteWord('W', 0, 0x1234);
    Memory_WriteWord('W', 1, 0x8000);
    Memory_WriteFloat('W', 2, 12.5f);
    // Conversion, word, value.
    const struct {
        // Conversions 0, 1 and 2 read one word as signed, unsigned and BCD; 3, 4 and 5 do the same
        // with two words, low word first; 6 is a float. Words 0x1234 and 0x8000 make 0x80001234,
        // which is 2147488308 unsigned and, less 2^32, -2147478988 signed.
        int conversion;
        uint32_t n;
        double value;
    } cases[] = {{0, 1, -32768.0}, {1, 1, 32768.0},  {2, 0, 1234.0},       {3, 0, -2147478988.0},
                 {4, 0, 2147488308.0}, {5, 0, 80001234.0}, {6, 2, 12.5}};
    for (const auto &c : cases) {
        double v = 0;
        ASSERT_TRUE(InternalValue('W', c.n, c.conversion, &v)) << c.conversion;
        EXPECT_EQ(v, c.value) << c.conversion;
    }
    double v;
    EXPECT_FALSE(InternalValue('W', 4095, 3, &v));  // a 32-bit value needs the word after
    // 4095 is the last word, and a one-word value still fits there.
    EXPECT_TRUE(InternalValue('W', 4095, 1, &v));
}

TEST_F(InternalValuesTest, TrendCurvesTakeTheirNewestSamplesFromTheWordArea)
{
    Bytes curves = curveFile(2, 0);
    // Curve 0: BCD16 trend of two channels on W10; curve 1 the same on Z10.
    for (int c = 0; c < 2; ++c) {
        // Curve records are 52 bytes long and follow one leading byte, so curve 1 begins at 53.
        const size_t e = 1 + 52 * size_t(c);
        curves[e + 1] = 4;
        curves[e + 2] = 2;
        curves[e + 6] = KIND_TREND;
        // Area and number lie 1 and 8 bytes into an address record at 16, laid out as in the
        // items.
        curves[e + 17] = c == 0 ? 'W' : 'Z';
        putU32(curves, e + 24, 10);
    }
    dir.write("compile/Curve.dat", curves);
    Curve_Load();
    // Cleared so that a sample of 0 afterwards means none was taken.
    std::memset(Curve_Samples, 0, sizeof Curve_Samples);
    Memory_WriteWord('W', 10, 0x0123);
    Memory_WriteWord('W', 11, 0x9999);
    Memory_WriteWord('Z', 10, 0x0123);
    // Starting from 1 makes the return to 0 visible.
    Curve_Index[0][0] = Curve_Index[1][0] = 1;
    Curves_FromInternal();
    float f[2];
    std::memcpy(&f[0], Curve_Samples[0][0], 4);
    std::memcpy(&f[1], Curve_Samples[0][1], 4);
    // Channel n reads word 10 + n, so the second channel takes W11.
    EXPECT_EQ(f[0], 123.0f);
    EXPECT_EQ(f[1], 9999.0f);
    std::memcpy(&f[0], Curve_Samples[1][0], 4);
    // The curve on Z10 takes no sample although the word holds 0x0123, yet its index still goes
    // back to 0.
    EXPECT_EQ(f[0], 0.0f);
    EXPECT_EQ(Curve_Index[0][0], 0);
    EXPECT_EQ(Curve_Index[1][0], 0);
}

TEST_F(InternalValuesTest, APlcScreenRegisterOnInternalWordsChangesTheScreen)
{
    writeScreenProject(dir, {{0, {}}, {0, {}}, {0, {}}});
    // A reference to the global record, which is why it is emptied at the start and again at the
    // end.
    SysAddrRecord &r = PlcControl_Records[0];
    r = SysAddrRecord{};
    r.enabled = 1;
    ItemAddr *a = reinterpret_cast<ItemAddr *>(r.addr);
    a->area = 'W';
    a->address = 30;
    Screen_Change(0);
    // Cleared so that whatever the first screen change left in the flags does not affect the
    // request tested here.
    g_screenChanged = 0;
    g_screenRebuild = 0;
    Memory_WriteWord('W', 30, 2);
    // The order matters: the refresh brings the word into a->value, and PlcControl_Process then
    // acts on that value.
    for (int round = 0; round < 3; ++round) {
        DataRefresh_Pass();
        PlcControl_Process();
    }
    EXPECT_EQ(a->value, 2.0);
    EXPECT_EQ(Screen_ChangeMode, 1);
    // The word is the sheet number itself, with no offset; 2 is the last of the three sheets.
    EXPECT_EQ(Screen_ChangeTarget, 2);
    r = SysAddrRecord{};
}

}  // namespace
