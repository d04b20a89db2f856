// Alarms from the compiled alarm file: values taken from the panel's own memory, rising and
// clearing per source mode and zone, the active list, the history and its limits, the screen
// requests, the texts by language, and the alarm-scan task's rhythm.
#include "alarms.h"
#include "alarmreplies.h"
#include "alarmsources.h"
#include "linkstate.h"
#include "linkstore.h"
#include "valueconv.h"
#include "closewindows.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "memoryareas.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t CONDITION = 38960;

size_t bitRecord(int r)
{
    return 44 + 76 * size_t(r);
}

size_t zoneBlock(int w, int k)
{
    return CONDITION + 44 + 276 * size_t(w) + 20 + 64 * size_t(k);
}

class AlarmsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Memory_ClearAreas();
        Alarms_Reset();
        CloseWindows_Reset();
        Cur_Sheet = 0;
        Item_Count = 0;
        PanelClock = PanelClockRecord{5, 4, 3, 0, 2, 1, 2026};
    }

    // Bit alarms watching `area` from `start` in a source mode; condition alarms of the given
    // data types watching LW40 onwards, each with the limits 10, 20, 30, 40.
    void load(uint8_t mode, char area, uint32_t start, uint16_t bitAlarms,
              const std::vector<uint8_t> &conditionTypes = {}, uint16_t language = 0)
    {
        Bytes b = alarmFile(bitAlarms, uint8_t(conditionTypes.size()));
        b[3] = mode;
        b[9] = uint8_t(area);
        putU32(b, 16, start);
        b[CONDITION + 9] = 'W';
        putU32(b, CONDITION + 16, 40);
        for (size_t w = 0; w < conditionTypes.size(); ++w)
            for (int k = 0; k < 4; ++k) {
                b[zoneBlock(int(w), k)] = 1;
                putF64(b, zoneBlock(int(w), k) + 4, 10.0 * (k + 1));
                putText(b, zoneBlock(int(w), k) + 12, "Z" + std::to_string(k), 50);
            }
        for (size_t w = 0; w < conditionTypes.size(); ++w)
            b[zoneBlock(int(w), 0) + 1] = conditionTypes[w];
        dir.write("compile/AlarmPara.dat", b);
        // Two languages: the second language's texts in the table.
        Bytes texts(50 * 4 * 20, 0);
        for (int r = 0; r < bitAlarms; ++r)
            putText(texts, 50 * size_t(2 * r + 1), "SECOND" + std::to_string(r), 50);
        dir.write("compile/AlarmMuti.dat", texts);
        SysParaWriter sys;
        sys.language(language, 2);
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        AlarmPara_Load();
        AlarmHistory_Clear();
    }

    // A link's reply of one element of `area`, two bytes long.
    static void replyOfOneWord(LinkChannel &link, char area, uint8_t b0, uint8_t b1)
    {
        link.request.area = uint8_t(area);
        link.request.count = 1;
        link.request.receivedLength = 2;
        link.replyBuffer[0] = b0;
        link.replyBuffer[1] = b1;
    }

    void scan()
    {
        DataRefresh_Pass();
        Alarm_Scan();
    }

    static std::vector<int> active()
    {
        std::vector<int> numbers;
        for (int e = 0; e < Alarm_Active().count; ++e)
            numbers.push_back(Alarm_Active().numbers[e]);
        return numbers;
    }

    SimWorkDir dir;
};

TEST_F(AlarmsTest, BitAlarmsRiseOnceAndClearPerSourceMode)
{
    struct Case {
        const char *name;
        uint8_t mode;
        char area;
        void (*raise)();    // alarm 1's condition
        void (*lower)();
        std::vector<int> afterLower;
    };
    const Case cases[] = {
        {"bits", 0, 'B', [] { Memory_WriteBit(11, 1); }, [] { Memory_WriteBit(11, 0); }, {}},
        {"bits of words", 1, 'W', [] { Memory_WriteWord('W', 10, 0x0002); },
         [] { Memory_WriteWord('W', 10, 0); }, {}},
        {"retentive words", 1, 'Z', [] { Memory_WriteWord('Z', 10, 0x0002); },
         [] { Memory_WriteWord('Z', 10, 0); }, {}},
        // A value selects the alarm of its number: lowering it to 0 raises alarm 0.
        {"word value", 2, 'W', [] { Memory_WriteWord('W', 10, 1); },
         [] { Memory_WriteWord('W', 10, 0); }, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Memory_ClearAreas();
        load(c.mode, c.area, 10, 4);
        if (c.mode == 2)
            Memory_WriteWord('W', 10, 9);  // no alarm of that number
        scan();
        EXPECT_TRUE(active().empty());
        c.raise();
        scan();
        scan();
        EXPECT_EQ(active(), std::vector<int>{1});
        EXPECT_STREQ(Alarm_Active().texts[0], "ALARM1");
        EXPECT_STREQ(Alarm_Active().dates[0], "2026/01/02");
        EXPECT_STREQ(Alarm_Active().times[0], "03:04:05");
        EXPECT_EQ(AlarmHistory.count, 1);
        c.lower();
        scan();
        EXPECT_EQ(active(), c.afterLower);
        c.raise();
        scan();
        EXPECT_EQ(active().back(), 1);
        EXPECT_EQ(Alarm_Active().bitActive[1], 1);
        EXPECT_EQ(AlarmHistory.count, c.afterLower.size() + 2);
        EXPECT_STREQ(AlarmHistory.texts[AlarmHistory.count - 1], "ALARM1");
    }
}

TEST_F(AlarmsTest, AWordValueIsTruncatedToRaiseButMustMatchToStay)
{
    load(2, 'W', 10, 5);
    // A value no word holds, set where the scan reads it: every alarm has the word's value.
    const double v = 3.7;
    for (int r = 0; r < 5; ++r)
        std::memcpy(Alarm_Digital + bitRecord(r) + 8, &v, sizeof v);
    Alarm_Scan();
    EXPECT_EQ(active(), std::vector<int>{3});
    EXPECT_EQ(AlarmHistory.count, 1);
    // The next scan removes it, as 3.7 is not 3, and raises it anew.
    Alarm_Scan();
    EXPECT_EQ(active(), std::vector<int>{3});
    EXPECT_EQ(AlarmHistory.count, 2);
}

TEST_F(AlarmsTest, InternalWordsGiveBitAndConditionValues)
{
    auto bitValue = [](int r) {
        double v;
        std::memcpy(&v, Alarm_Digital + bitRecord(r) + 8, sizeof v);
        return v;
    };
    load(1, 'W', 10, 16);
    Memory_WriteWord('W', 10, 0x0080);
    DataRefresh_Pass();
    EXPECT_EQ(bitValue(7), 1.0);
    for (int r = 8; r < 16; ++r)
        EXPECT_EQ(bitValue(r), 0.0) << r;

    load(2, 'W', 10, 4);
    Memory_WriteWord('W', 10, 0xFFFF);
    DataRefresh_Pass();
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(bitValue(r), 65535.0);

    // Data type, the words at the address, the value.
    struct Case {
        uint8_t type;
        std::vector<uint16_t> words;
        double value;
    };
    const Case cases[] = {
        {0, {0xFFFF}, 65535.0},      {2, {0xFFFF}, -1.0},
        {1, {0, 0x8000}, 2147483648.0}, {3, {0, 0x8000}, -2147483648.0},
        {4, {0x1234}, 1234.0},       {5, {0x5678, 0x1234}, 12345678.0},
        {6, {0x0000, 0x3FC0}, 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type));
        Memory_ClearAreas();
        for (size_t i = 0; i < c.words.size(); ++i)
            Memory_WriteWord('W', 20 + uint32_t(i), c.words[i]);
        double v = 0.0;
        int words = 0;
        ASSERT_TRUE(AlarmWords_Decode('W', 20, c.type, &v, &words));
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(words, int(c.words.size()) == 1 ? 1 : 2);
    }
    double v;
    int words;
    EXPECT_FALSE(AlarmWords_Decode('W', 20, 7, &v, &words));
    EXPECT_EQ(words, 0);
}

// Offline no PLC answers: alarms on a PLC link keep their values, whatever the panel's own
// memory holds at the same numbers.
TEST_F(AlarmsTest, OfflineAlarmsOnAPlcLinkStayOff)
{
    const SimBuildConfig saved = g_simConfig;
    SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
    load(0, 'X', 1, 3, {0, 1});
    Alarm_Digital[8] = 1;  // COM1
    Alarm_Condition[8] = 1;
    Alarm_Condition[9] = 'D';
    scan();
    const std::vector<int> before = active();
    EXPECT_EQ(std::count(before.begin(), before.end(), 1), 0);
    Memory_WriteBit(2, 1);
    Memory_WriteWord('W', 40, 15);
    Memory_WriteWord('W', 41, 5);
    scan();
    EXPECT_EQ(active(), before);
    g_simConfig = saved;
}

TEST_F(AlarmsTest, ConditionAlarmsFollowTheirAddressesAndZones)
{
    // Types 5 and 0: the second alarm watches the word after the first one's two.
    load(0, 'B', 0, 0, {5, 0});
    Memory_WriteWord('W', 40, 0x0005);  // 8 BCD digits over LW40..LW41: 5
    Memory_WriteWord('W', 42, 25);      // between L1 and L2: nothing
    scan();
    ASSERT_EQ(active(), std::vector<int>{512});
    EXPECT_STREQ(Alarm_Active().texts[0], "Z0");

    // Value, the zone active after the scan (-1 none).
    const std::pair<uint16_t, int> steps[] = {{15, 1}, {25, -1}, {35, 2}, {40, 2}, {45, 3},
                                              {5, 0}};
    for (const auto &[value, zone] : steps) {
        SCOPED_TRACE(value);
        Memory_WriteWord('W', 42, value);
        scan();
        std::vector<int> expected = {512};
        if (zone >= 0)
            expected.push_back(513);
        EXPECT_EQ(active(), expected);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Alarm_Active().zoneActive[1][k], k == zone ? 1 : 0) << k;
    }
    // A disabled zone raises nothing.
    Alarm_Condition[44 + 276 + 20 + 64 * 0] = 0;
    Memory_WriteWord('W', 42, 5);
    scan();
    scan();
    EXPECT_EQ(active(), (std::vector<int>{512, 513}));  // the zone-0 entry of before stays
}

TEST_F(AlarmsTest, HistoryKeepsTheLast1024AndFlushesEveryFiftiethRecord)
{
    load(0, 'B', 0, 2);
    std::memset(g_flashScratch, 0xEE, sizeof(AlarmHistoryBlock));
    for (int i = 0; i < 49; ++i)
        AlarmHistory_Add(i % 2, false, 0);
    EXPECT_EQ(g_flashScratch[0], 0xEE);
    AlarmHistory_Add(0, false, 0);
    uint16_t flushed;
    std::memcpy(&flushed, g_flashScratch, 2);
    EXPECT_EQ(flushed, 50);
    EXPECT_EQ(AlarmRecent.count, 0);

    for (int i = 50; i < 1024; ++i)
        AlarmHistory_Add(i % 2, false, 0);
    ASSERT_EQ(AlarmHistory.count, 1024);
    EXPECT_STREQ(AlarmHistory.texts[0], "ALARM0");
    EXPECT_STREQ(AlarmHistory.texts[1], "ALARM1");
    AlarmHistory_Add(0, false, 0);  // the 1025th drops the first
    EXPECT_EQ(AlarmHistory.count, 1024);
    EXPECT_STREQ(AlarmHistory.texts[0], "ALARM1");
    EXPECT_STREQ(AlarmHistory.texts[1022], "ALARM1");
    EXPECT_STREQ(AlarmHistory.texts[1023], "ALARM0");

    AlarmHistory_Clear();
    EXPECT_EQ(AlarmHistory.count, 0);
    EXPECT_EQ(AlarmHistory.texts[5][0], 0);
    EXPECT_EQ(AlarmRecent.count, 0);
}

TEST_F(AlarmsTest, RisingAndClearingAlarmsPostTheirScreens)
{
    Bytes b = alarmFile(3, 0);
    putU16(b, bitRecord(0) + 2, 2);        // rise: screen 2
    putU16(b, bitRecord(0) + 4, 1);        // clear: screen 1
    putU16(b, bitRecord(1) + 2, 0);        // rise: the current screen
    putU16(b, bitRecord(1) + 4, 0xFFFF);   // clear: none
    putU16(b, bitRecord(2) + 2, 0xFFFF);
    putU16(b, bitRecord(2) + 4, 0xFFFF);
    b[9] = 'B';
    dir.write("compile/AlarmPara.dat", b);
    AlarmPara_Load();

    Memory_WriteBit(0, 1);
    Memory_WriteBit(1, 1);
    scan();
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 1);
    EXPECT_EQ(AlarmJump_OpenRequest.screen, 2);
    AlarmJump_OpenRequest = {};
    Memory_WriteBit(0, 0);
    scan();
    EXPECT_EQ(AlarmJump_ClearRequest.pending, 1);
    EXPECT_EQ(AlarmJump_ClearRequest.screen, 1);
    AlarmJump_ClearRequest = {};
    Memory_WriteBit(1, 0);
    scan();
    EXPECT_EQ(AlarmJump_ClearRequest.pending, 0);
    // With LB4011 an alarm without a clear screen still posts, to close its pop-up.
    Memory_WriteBit(LB_ALARM_CLOSE_POPUP, 1);
    Memory_WriteBit(2, 1);
    scan();
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 0);
    Memory_WriteBit(2, 0);
    scan();
    EXPECT_EQ(AlarmJump_ClearRequest.pending, 1);
    EXPECT_EQ(AlarmJump_ClearRequest.screen, ALARM_NO_SCREEN);
}

TEST_F(AlarmsTest, TextsComeFromTheTableInOtherLanguagesAndFollowALanguageChange)
{
    load(0, 'B', 0, 2, {}, 1);
    Memory_WriteBit(1, 1);
    scan();
    EXPECT_STREQ(Alarm_Active().texts[0], "SECOND1");
    EXPECT_STREQ(AlarmHistory.texts[0], "SECOND1");
    // Back to the first language: the table's first-language entry, empty here.
    SysPara_Language = 2u << 16;
    Alarm_RefreshTexts();
    EXPECT_STREQ(Alarm_Active().texts[0], "");
    SysPara_Language = 2u << 16 | 1;
    Alarm_RefreshTexts();
    EXPECT_STREQ(Alarm_Active().texts[0], "SECOND1");
}

TEST_F(AlarmsTest, TheScanTaskScansFromItsTwentiethPassOnEverySecondPass)
{
    load(0, 'B', 0, 1);
    // A scan clears the list-changed flag: a pass that finds it cleared has scanned.
    std::vector<int> scans;
    for (int pass = 1; pass <= 26; ++pass) {
        Alarm_ListChanged = 1;
        AlarmScan_Pass();
        if (Alarm_ListChanged == 0)
            scans.push_back(pass);
    }
    EXPECT_EQ(scans, (std::vector<int>{20, 22, 24, 26}));
    EXPECT_EQ(AlarmScan_Counters[1], 20);
}

TEST_F(AlarmsTest, NoAlarmSectionMeansNoScan)
{
    load(0, 'B', 0, 0);
    ASSERT_FALSE(AlarmPara_BitSectionInUse());
    Memory_WriteBit(0, 1);
    for (int pass = 0; pass < 30; ++pass)
        AlarmScan_Pass();
    EXPECT_EQ(Alarm_Active().count, 0);
    EXPECT_EQ(AlarmHistory.count, 0);
}

}  // namespace

namespace {

double bitValue(int r)
{
    double v;
    std::memcpy(&v, Alarm_Digital + bitRecord(r) + 8, sizeof v);
    return v;
}

void setBitValue(int r, double v)
{
    std::memcpy(Alarm_Digital + bitRecord(r) + 8, &v, sizeof v);
}

double conditionValue(int w)
{
    double v;
    std::memcpy(&v, Alarm_Condition + 44 + 276 * w + 4, sizeof v);
    return v;
}

TEST_F(AlarmsTest, BitAlarmsFromAReplyOfBits)
{
    int fxType = -1, fxSubtype = 0;
    for (int t = 1; t < 30 && fxType < 0; ++t)
        for (int s = 0; s < 8; ++s)
            if (Plc_IsFx2nPort(t, s)) {
                fxType = t;
                fxSubtype = s;
                break;
            }
    ASSERT_GE(fxType, 0);
    // M3..M7 on an FX2N-family link: the alarms take bits 3..7 of the first reply byte.
    load(0, 'M', 3, 6);
    const uint8_t reply[4] = {0xA8, 0x00, 0x00, 0x00};
    for (int r = 0; r < 6; ++r)
        setBitValue(r, 9.0);
    AlarmBits_FromReplyBits(fxType, fxSubtype, 'M', 3, 5, reply, 4);
    const double expected[5] = {1, 0, 1, 0, 1};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(bitValue(r), expected[r]) << r;

    // A plain link of 8-bit units: alarms past the reply's window keep their values.
    load(0, 'X', 8, 20);
    for (int r = 0; r < 20; ++r)
        setBitValue(r, 9.0);
    const uint8_t two[2] = {0x01, 0x80};
    AlarmBits_FromReplyBits(6, 0, 'X', 8, 1, two, 2);  // a PLC type of 8-bit groups
    EXPECT_EQ(bitValue(0), 1.0);
    EXPECT_EQ(bitValue(7), 0.0);
    EXPECT_EQ(bitValue(8), 9.0);
}

TEST_F(AlarmsTest, BitAlarmsFromAReplyOfWordsAndOfOneWord)
{
    const uint8_t reply[8] = {0x01, 0x80, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78};
    // PLC type, area, alarm, value.
    struct Case {
        int plcType;
        char area;
        int alarm;
        double value;
    };
    const Case cases[] = {
        {2, 'D', 0, 1.0},  {2, 'D', 15, 1.0}, {2, 'D', 7, 0.0},   // low byte first
        {3, 'W', 0, 1.0},  {3, 'W', 15, 1.0},                      // a low-byte-first PLC
        {1, 'D', 8, 1.0},  {1, 'D', 7, 1.0},  {1, 'D', 0, 0.0},   // high byte first
        {27, 'D', 8, 1.0}, {27, 'D', 0, 0.0}, {28, 'D', 23, 0.0}, // the Modbus driver's wire order
        {28, 'D', 17, 1.0},
        {2, 'R', 31, 0.0}, {2, 'R', 24, 1.0}, {2, 'R', 1, 1.0},   // 32-bit words, big-endian
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.plcType << " " << c.area << " " << c.alarm);
        load(1, c.area, 0, 32);
        AlarmBits_FromReplyWords(c.plcType, 0, c.area, 4, reply, 8);
        EXPECT_EQ(bitValue(c.alarm), c.value);
    }
    // One word for every alarm.
    const std::pair<std::pair<int, char>, double> values[] = {
        {{2, 'R'}, 0x1234}, {{2, 'D'}, 0x01}, {{2, 'V'}, 0x0180}, {{3, 'W'}, 0x8001}};
    for (const auto &[link, value] : values) {
        load(2, link.second, 0, 3);
        AlarmBits_FromReplyValue(link.first, 0, link.second, reply + (link.first == 2 && link.second == 'R' ? 2 : 0));
        EXPECT_EQ(bitValue(2), value) << link.first << link.second;
    }
}

TEST_F(AlarmsTest, TheOldestOnline800BuildTakesBitsOfWordsByTheByteOrderClassAlone)
{
    const uint8_t reply[8] = {0x01, 0x80, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78};
    struct Case {
        int plcType;
        int subtype;
        char area;
        int alarm;
        double newer;   // every other online build
        double oldest;  // the oldest online 800x480 build
    };
    const Case cases[] = {
        {2, 0, 'D', 0, 1.0, 0.0},  {2, 0, 'D', 8, 0.0, 1.0},    // Siemens D: by class there
        {2, 0, 'R', 24, 1.0, 0.0}, {2, 0, 'R', 17, 0.0, 1.0},   // Siemens R: 16-bit words there
        {29, 2, 'D', 0, 0.0, 1.0}, {29, 2, 'D', 15, 0.0, 1.0},  // type 29: low byte first always
        {29, 2, 'D', 8, 1.0, 0.0}, {29, 0, 'D', 0, 1.0, 1.0},
        {1, 0, 'D', 8, 1.0, 1.0},  {27, 0, 'D', 8, 1.0, 1.0},   {3, 0, 'W', 15, 1.0, 1.0},
    };
    const SimBuildConfig kept = g_simConfig;
    const SimBuildConfig *builds[] = {SimConfig_Find(true, 800, 480, false),
                                      SimConfig_Find(true, 800, 480, true),
                                      SimConfig_Find(true, 480, 272, true),
                                      SimConfig_Find(false, 800, 480, true)};
    for (const SimBuildConfig *build : builds) {
        ASSERT_NE(build, nullptr);
        SimConfig_Set(*build);
        const bool oldest = build == builds[1];
        EXPECT_EQ(SimConfig_IsOldestOnline800(*build), oldest) << build->programName;
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << build->programName << " online " << int(build->online)
                                            << ": " << c.plcType << "/" << c.subtype << " "
                                            << c.area << " " << c.alarm);
            load(1, c.area, 0, 32);
            AlarmBits_FromReplyWords(c.plcType, c.subtype, c.area, 4, reply, 8);
            EXPECT_EQ(bitValue(c.alarm), oldest ? c.oldest : c.newer);
        }
    }
    SimConfig_Set(kept);
}

TEST_F(AlarmsTest, ConditionAlarmsFromAReply)
{
    const uint8_t b[4] = {0x12, 0x34, 0x56, 0x78};
    // PLC type 2 subtype 0 by data type and area, and another link.
    struct Case {
        int plcType;
        char area;
        uint8_t type;
        double value;
    };
    const Case cases[] = {
        {2, 'D', 0, 0x12},           {2, 'R', 0, 0x1234},          {2, 'V', 0, 0x1234},
        {2, 'D', 1, 0x3412},         {2, 'R', 1, 0x12345678},      {2, 'V', 1, 0x56781234},
        {2, 'V', 3, 0x56781234},     {2, 'D', 4, 12},              {2, 'R', 4, 1234},
        {2, 'D', 5, 3412},           {2, 'R', 5, 12345678},        {2, 'V', 5, 56781234},
        {3, 'W', 0, 0x3412},         {3, 'W', 2, 0x3412},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.plcType << " " << c.area << " " << int(c.type));
        EXPECT_EQ(AlarmWords_DecodeReply(c.plcType, 0, c.area, c.type, b), c.value);
    }
    const uint8_t high[4] = {0x00, 0x00, 0x00, 0x80};
    EXPECT_EQ(AlarmWords_DecodeReply(3, 0, 'W', 1, high), 2147483648.0);  // not negative

    // Types 5 and 0 in that order take 4 and 2 bytes of the reply.
    load(0, 'B', 0, 0, {5, 0});
    const uint8_t reply[6] = {0x78, 0x56, 0x34, 0x12, 0x05, 0x00};
    AlarmWords_FromReply(3, 0, 'W', reply, 6);
    EXPECT_EQ(conditionValue(0), double(Value_DecodeBcd32(3, 0, reply)));
    EXPECT_EQ(conditionValue(1), 5.0);
}

TEST_F(AlarmsTest, TheLinkStoreHandsTheReplyToTheSectionsMode)
{
    load(1, 'D', 0, 16);
    AlarmReplies_Install();
    LinkChannel &link = Link_Channel(2);
    Link_Settings(link).plcType = 3;
    Link_Settings(link).plcSubtype = 0;
    replyOfOneWord(link, 'D', 0x08, 0x00);
    g_linkStoreHooks.alarmBits(link);
    EXPECT_EQ(bitValue(3), 1.0);
    EXPECT_EQ(bitValue(4), 0.0);
    g_linkStoreHooks = LinkStoreHooks{};
}

TEST_F(AlarmsTest, EachLinkTakesTheByteOrderOfItsOwnSubtype)
{
    // Type 29 takes words low byte first, except subtype 2; COM1 and COM2 differ only there.
    AlarmReplies_Install();
    struct Case {
        int link;
        int lowBit;   // bit 3 of the low byte first
        int highBit;  // bit 11: the same byte taken as the high one
        double condition;
    };
    const Case cases[] = {{2, 1, 0, 0x0008}, {1, 0, 1, 0x0800}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        load(1, 'D', 0, 16, {0});
        Com1_Settings.plcType = Com2_Settings.plcType = 29;
        Com1_Settings.plcSubtype = 2;
        Com2_Settings.plcSubtype = 0;
        LinkChannel &link = Link_Channel(c.link);
        replyOfOneWord(link, 'D', 0x08, 0x00);
        g_linkStoreHooks.alarmBits(link);
        g_linkStoreHooks.alarmWords(link);
        EXPECT_EQ(bitValue(3), double(c.lowBit));
        EXPECT_EQ(bitValue(11), double(c.highBit));
        EXPECT_EQ(conditionValue(0), c.condition);
    }
    g_linkStoreHooks = LinkStoreHooks{};
    Com1_Settings = LinkSettings{};
    Com2_Settings = LinkSettings{};
}

}  // namespace
