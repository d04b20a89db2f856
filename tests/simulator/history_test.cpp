// The data collection from the compiled data-log settings: record size and limits at load, the
// sampling triggers per mode, records with their texts and channel values, the dropping of the
// oldest record, the save blocks, the time window, and samples from a link reply.
#include "alarmrecipeops.h"
#include "alarms.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "funcbuttons.h"
#include "history.h"
#include "historydisplay.h"
#include "itemrecord.h"
#include "lcd.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simconfig.h"
#include "linkrequests.h"
#include "linkstate.h"
#include "linkstore.h"
#include "memoryareas.h"
#include "os.h"
#include "projectload.h"
#include "runtimepasses.h"
#include "startup.h"
#include "valueconv.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Log {
    std::vector<uint8_t> channelTypes = {0, 1};
    uint8_t mode = 0;
    uint8_t stopWhenFull = 0;
    uint16_t period = 2;
    uint16_t minutes = 5;
    uint32_t maximum = 1000;
    uint8_t link = 0;
    uint32_t first = 100;
    uint32_t triggerBit = 7;
};

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Memory_ClearAreas();
        History_Reset();
        g_projectLoadHooks = ProjectLoadHooks{};
        History_Install();
        AlarmScan_Counters[1] = 20;
        PanelClock = PanelClockRecord{30, 15, 9, 0, 26, 12, 2026};
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
    }

    void TearDown() override
    {
        g_projectLoadHooks = ProjectLoadHooks{};
        g_linkStoreHooks = LinkStoreHooks{};
    }

    // The data-log settings as the editor's compile lays them out.
    void load(const Log &log)
    {
        Bytes b(1428, 0);
        b[2] = uint8_t(log.channelTypes.size());
        b[3] = log.mode;
        b[4] = log.stopWhenFull;
        b[6] = 1;  // in use
        putU16(b, 12, log.period);
        putU16(b, 14, log.minutes);
        putU32(b, 20, log.maximum);
        b[32] = 0;  // the trigger bit is internal
        b[33] = 'B';
        putU32(b, 40, log.triggerBit);
        b[68] = log.link;
        b[69] = 'W';
        putU32(b, 76, log.first);
        for (size_t i = 0; i < log.channelTypes.size(); ++i)
            b[140 + 40 * i] = log.channelTypes[i];
        dir.write("compile/Collect.dat", b);
        Collect_Load();
    }

    // A screen runtime over a collection of one 16-bit channel.
    void startOneChannelScreens()
    {
        startScreenRuntime();
        History_Install();
        dir.linkFont();
        Log log;
        log.channelTypes = {0};
        load(log);
    }

    SimWorkDir dir;
};

TEST_F(HistoryTest, RecordSizeAndLimitsAtLoad)
{
    // Channel types, the maximum in the file, words, the maximum kept.
    struct Case {
        std::vector<uint8_t> types;
        uint32_t maximum;
        int words;
        uint32_t kept;
    };
    const Case cases[] = {
        {{0, 1, 4, 2}, 100000, 6, 41000},  // 1310720 / 32 = 40960, up to a multiple of 50
        {{0}, 73, 1, 100},
        {{3}, 50, 2, 50},
        {{2, 2}, 30, 2, 30},
        {{}, 10, 0, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maximum);
        Log log;
        log.channelTypes = c.types;
        log.maximum = c.maximum;
        load(log);
        EXPECT_EQ(History_Words(), c.words);
        EXPECT_EQ(History_RecordSize(), 2 * c.words + 20);
        EXPECT_EQ(History_Maximum(), c.kept);
        EXPECT_EQ(History_Count(), 0u);  // nothing kept in flash in the simulator
    }
}

TEST_F(HistoryTest, PeriodicSamplesComeEveryPeriodOfTheTickClock)
{
    // Period 2 with turns of 100 ticks (0.2 s): a sample every tenth turn, counted from the
    // first; turns of uneven length keep the period all the same.
    load(Log{});
    std::vector<int> samples;
    for (int turn = 0; turn <= 40; ++turn) {
        OSTimeSet(INT32U(turn * 100));
        const uint32_t before = History_Count();
        History_Trigger();
        if (History_Count() != before)
            samples.push_back(turn);
    }
    EXPECT_EQ(samples, (std::vector<int>{10, 20, 30, 40}));
    load(Log{});
    History_Reset();
    std::vector<INT32U> at;
    INT32U now = 0;
    for (int turn = 0; turn < 60; ++turn) {
        now += INT32U(100 + 150 * (turn % 3));  // 0.2 s, 0.5 s and 0.8 s turns
        OSTimeSet(now);
        const uint32_t before = History_Count();
        History_Trigger();
        if (History_Count() != before)
            at.push_back(now);
    }
    ASSERT_GE(at.size(), 2u);
    const double seconds = double(at.back() - at.front()) / OS_TICKS_PER_SEC;
    EXPECT_NEAR(seconds / double(at.size() - 1), 2.0, 0.2);

    // Nothing before the start-up counter has passed 19.
    load(Log{});
    AlarmScan_Counters[1] = 19;
    for (int turn = 0; turn < 40; ++turn)
        History_Trigger();
    EXPECT_EQ(History_Count(), 0u);
}

TEST_F(HistoryTest, ATriggerBitSamplesOnItsRisingEdgeOnly)
{
    Log log;
    log.mode = 1;
    load(log);
    auto turn = [] {
        History_TriggerFromInternal();
        History_Trigger();
    };
    Memory_WriteBit(7, 1);
    turn();
    turn();
    turn();
    EXPECT_EQ(History_Count(), 1u);
    Memory_WriteBit(7, 0);
    turn();
    Memory_WriteBit(7, 1);
    turn();
    EXPECT_EQ(History_Count(), 2u);
}

TEST_F(HistoryTest, EveryNMinutesOnTheFullMinuteAndAPendingLinkReadSkips)
{
    Log log;
    log.mode = 2;
    log.minutes = 5;
    load(log);
    std::vector<int> samples;
    for (int minute = 1; minute <= 12; ++minute) {
        PanelClock.minute = minute;
        for (int second : {0, 0, 1}) {
            PanelClock.second = second;
            const uint32_t before = History_Count();
            History_Trigger();
            if (History_Count() != before)
                samples.push_back(minute);
        }
    }
    EXPECT_EQ(samples, (std::vector<int>{5, 10}));

    log.link = 1;
    load(log);
    Collect_Settings[0] = 2;  // a read still pending
    for (int minute = 1; minute <= 5; ++minute) {
        PanelClock.minute = minute;
        PanelClock.second = 0;
        History_Trigger();
        PanelClock.second = 1;
        History_Trigger();
    }
    EXPECT_EQ(Collect_Settings[0], 2);  // that minute's sample was skipped
}

TEST_F(HistoryTest, AFullCollectionThatStopsTakesNoSample)
{
    Log log;
    log.maximum = 2;
    log.stopWhenFull = 1;
    load(log);
    History_AddSample();
    History_AddSample();
    for (int turn = 0; turn < 40; ++turn)
        History_Trigger();
    EXPECT_EQ(History_Count(), 2u);
}

TEST_F(HistoryTest, AutomaticExportEvery121MinuteChanges)
{
    load(Log{});
    Collect_Settings[1428] = 1;
    const uint32_t hours = 2;
    std::memcpy(Collect_Settings + 1432, &hours, 4);
    std::vector<int> requests;
    for (int change = 1; change <= 250; ++change) {
        PanelClock.minute = change % 60;
        History_Trigger();
        if (UiRequestFlags[39]) {
            requests.push_back(change);
            UiRequestFlags[39] = 0;
        }
    }
    EXPECT_EQ(requests, (std::vector<int>{121, 242}));
}

TEST_F(HistoryTest, RecordsTheirTextsValuesAndTheOldestDropped)
{
    Log log;
    log.channelTypes = {0, 3, 4, 2};
    log.maximum = 3;
    load(log);
    Memory_WriteWord('W', 100, 0xFFFF);
    Memory_Write32('W', 101, uint32_t(-5));
    Memory_WriteFloat('W', 103, 2.5f);
    Memory_WriteWord('W', 105, 0xFFFE);
    History_AddSample();
    ASSERT_EQ(History_Count(), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(History_Buffer), 10), "2026/12/26");
    EXPECT_EQ(std::string(reinterpret_cast<char *>(History_Buffer + 10), 8), "09:15:30");
    EXPECT_EQ(History_ChannelValue(0, 0, 0), 65535.0);
    EXPECT_EQ(History_ChannelValue(1, 0, 2), -5.0);
    EXPECT_EQ(History_ChannelValue(2, 0, 6), 2.5);
    EXPECT_EQ(History_ChannelValue(3, 0, 10), -2.0);
    EXPECT_EQ(History_ChannelValue(1, 0, 10), 0.0);  // past the record

    for (uint16_t v = 1; v <= 3; ++v) {
        Memory_WriteWord('W', 100, v);
        History_AddSample();
    }
    EXPECT_EQ(History_Count(), 3u);
    EXPECT_EQ(History_ChannelValue(0, 0, 0), 1.0);
    EXPECT_EQ(History_ChannelValue(0, 2, 0), 3.0);
    EXPECT_EQ(History_Dropped, 1);
    EXPECT_EQ(History_Wrapped, 1);
}

TEST_F(HistoryTest, SaveBlocks)
{
    Log log;
    log.channelTypes = {0};
    log.maximum = 100;
    load(log);
    auto head = [](int at) {
        uint32_t v;
        std::memcpy(&v, g_flashScratch + at, 4);
        return v;
    };
    for (int i = 0; i < 49; ++i)
        History_AddSample();
    std::memset(g_flashScratch, 0, 100);
    History_AddSample();  // the 50th: the full block
    EXPECT_EQ(std::string(reinterpret_cast<char *>(g_flashScratch + 12)), "HistoryABCDEF");
    EXPECT_EQ(head(4), 50u);
    EXPECT_EQ(head(8), 50u * 22);
    for (int i = 0; i < 20; ++i)
        History_AddSample();
    History_BuildSaveBlock();  // the records since the last multiple of 50
    EXPECT_EQ(head(4), 20u);
    EXPECT_EQ(g_flashScratch[0], 0);
    for (int i = 0; i < 30; ++i)
        History_AddSample();
    History_BuildSaveBlock();  // full at its maximum: the last 50, marked full
    EXPECT_EQ(History_Count(), 100u);
    EXPECT_EQ(head(4), 50u);
    EXPECT_EQ(g_flashScratch[0], 1);
    History_ClearSaveBlock();
    EXPECT_EQ(History_Count(), 0u);
    EXPECT_EQ(head(4), 0u);
}

TEST_F(HistoryTest, TimeWindowAndTimeArithmetic)
{
    Log log;
    log.channelTypes = {0};
    load(log);
    EXPECT_EQ(History_FindWindowStart(60), 0u);
    for (int s : {0, 20, 40, 50, 59}) {
        PanelClock.minute = 0;
        PanelClock.second = s;
        History_AddSample();
    }
    EXPECT_EQ(History_FindWindowStart(30), 2u);   // 20 lies 39 s before 59
    EXPECT_EQ(History_FindWindowStart(100), 1u);  // none far enough: record 1
    int t[3];
    History_AddSeconds(50, 3725, 23, 58, t);      // 23:58:50 + 1 h 2 min 5 s
    EXPECT_EQ(t[0], 1);
    EXPECT_EQ(t[1], 0);
    EXPECT_EQ(t[2], 55);
}

TEST_F(HistoryTest, ALinkReplyWithTheSamplesWordsAddsARecord)
{
    Log log;
    log.channelTypes = {0, 0};
    log.link = 1;
    load(log);
    LinkChannel &link = Link_Channel(1);
    Link_Settings(link).plcType = 3;
    link.request.area = 'W';
    link.request.address = 100;
    const uint8_t reply[4] = {0x12, 0x34, 0x56, 0x78};
    std::memcpy(link.replyBuffer, reply, 4);
    Collect_Settings[0] = 1;  // asked, not yet read: not the sample
    EXPECT_FALSE(g_linkStoreHooks.historySample(link));
    Collect_Settings[0] = 2;
    ASSERT_TRUE(g_linkStoreHooks.historySample(link));
    EXPECT_EQ(History_Count(), 1u);
    EXPECT_EQ(Collect_Settings[0], 0);
    EXPECT_EQ(History_ElementBytes(27, 0, 'N'), 4);
    EXPECT_EQ(History_ElementBytes(25, 1, 'x'), 4);
    EXPECT_EQ(History_ElementBytes(25, 2, 'x'), 2);
    EXPECT_EQ(History_ElementBytes(28, 0, 'N'), 4);
    EXPECT_EQ(History_ElementBytes(4, 3, 'x'), 4);
}

// A sampled word reads back as the item that reads the same word from the same reply shows it,
// whatever the byte order of the link's PLC type.
TEST_F(HistoryTest, ALinkSampleDecodesAsTheReplyDoesForEveryByteOrder)
{
    struct Case {
        uint8_t type, subtype;
    };
    const Case cases[] = {{27, 0}, {3, 0}, {1, 2}, {1, 4}, {2, 0}};
    const uint8_t reply[8] = {0x12, 0x34, 0x56, 0x78, 0x01, 0x02, 0x03, 0x04};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type) * 10 + c.subtype);
        Log log;
        log.channelTypes = {0, 2, 1};  // unsigned 16, signed 16, unsigned 32
        log.link = 1;
        load(log);
        LinkChannel &link = Link_Channel(1);
        Link_Settings(link).plcType = c.type;
        Link_Settings(link).plcSubtype = c.subtype;
        link.request.area = 'W';
        link.request.address = 100;
        std::memcpy(link.replyBuffer, reply, sizeof reply);
        Collect_Settings[0] = 2;
        ASSERT_TRUE(g_linkStoreHooks.historySample(link));
        ASSERT_EQ(History_Count(), 1u);
        EXPECT_EQ(History_ChannelValue(0, 0, 0), double(Com1_DecodeU16(reply)));
        EXPECT_EQ(History_ChannelValue(1, 0, 2), double(Com1_DecodeS16(reply + 2)));
        EXPECT_EQ(History_ChannelValue(2, 0, 4), double(Com1_DecodeU32(reply + 4)));
    }
}

// On an area whose element holds a 32-bit value each channel is one element: the read asks
// one element a channel in the driver's units, and a 32-bit channel keeps its element whole, a
// 16-bit one its low half. Word areas keep one element a word.
TEST_F(HistoryTest, ASampleOfThirtyTwoBitElementsTakesOneElementAChannel)
{
    struct Case {
        uint8_t type, subtype;
        char area;
        int count;        // of the sample read
        bool perChannel;
    };
    const Case cases[] = {{27, 0, 'N', 3, true}, {28, 0, 'N', 3, true}, {4, 2, 'x', 6, true},
                          {4, 3, 'x', 6, true},  {27, 0, 'D', 5, false}, {3, 0, 'W', 5, false}};
    const uint8_t reply[12] = {0x11, 0x12, 0x13, 0x14, 0x21, 0x22, 0x23, 0x24, 0x31, 0x32, 0x33, 0x34};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(1, c.area) + std::to_string(c.type * 10 + c.subtype));
        Log log;
        log.channelTypes = {1, 0, 1};  // unsigned 32, unsigned 16, unsigned 32: five words
        log.link = 1;
        load(log);
        Collect_Settings[69] = uint8_t(c.area);
        LinkChannel &link = Link_Channel(1);
        Link_Settings(link).plcType = c.type;
        Link_Settings(link).plcSubtype = c.subtype;
        EXPECT_EQ(Link_HistoryReadCount(link), c.count);
        link.request.area = uint8_t(c.area);
        link.request.address = 100;
        std::memcpy(link.replyBuffer, reply, sizeof reply);
        Collect_Settings[0] = 2;
        ASSERT_TRUE(g_linkStoreHooks.historySample(link));
        ASSERT_EQ(History_Count(), 1u);
        if (c.perChannel) {
            EXPECT_EQ(History_ChannelValue(0, 0, 0), double(Com1_DecodeU32(reply)));
            EXPECT_EQ(History_ChannelValue(1, 0, 4), double(Com1_DecodeU16(reply + 4)));
            EXPECT_EQ(History_ChannelValue(2, 0, 6), double(Com1_DecodeU32(reply + 8)));
        } else {
            EXPECT_EQ(History_ChannelValue(1, 0, 4), double(Com1_DecodeU16(reply + 4)));
        }
    }
}

}  // namespace

namespace {

constexpr uint16_t RED565 = 0xF800;

int redPixels(int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            n += LCD_Reduce(framePixel(x, y)) == RED565 ? 1 : 0;
    return n;
}

TEST_F(HistoryTest, TheHistoryTableShowsTheNewestRecordsWithScaledChannels)
{
    startScreenRuntime();
    History_Install();
    dir.linkFont();
    Log log;
    log.channelTypes = {1, 0};
    load(log);
    // Channel 1: one decimal place, scaled by 2 and 1.
    Bytes settings(Collect_Settings, Collect_Settings + 1428);
    settings[140 + 40 + 2] = 1;
    settings[140 + 40 + 3] = 1;
    putF64(settings, 140 + 40 + 4, 2.0);
    putF64(settings, 140 + 40 + 12, 1.0);
    dir.write("compile/Collect.dat", settings);

    Bytes table = controlRecord(KIND_HIS_DATA, 0, 100, 480, 60);
    putU32(table, 160, 0);
    putU32(table, 164, 100);
    putU32(table, 168, 480);
    putU32(table, 172, 60);
    table[176] = 1;             // time shown
    putU16(table, 178, 16);     // font size
    putU16(table, 180, 2);      // rows
    putU16(table, 182, 2);      // columns: time and channel 1
    putU32(table, 184, 0x0000FF);
    table[192 + 1] = 1;
    putF64(table, 216 + 8, 0.5);
    writeScreenProject(dir, {{0, {table}}});
    Screen_Change(0);
    for (uint16_t v : {1234, 0, 5}) {
        Memory_WriteWord('W', 102, v);
        History_AddSample();
    }
    char text[32];
    HistoryTable_ChannelText(1, 0, 4, text, sizeof text);
    EXPECT_STREQ(text, "246.9");
    HistoryTable_ChannelText(1, 2, 4, text, sizeof text);
    EXPECT_STREQ(text, "1.1");

    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    // Two rows, the records 1 and 2: "0.1" and "1.1" in the channel's half, times in the other.
    EXPECT_GT(redPixels(0, 239, 100, 129), 0);
    EXPECT_GT(redPixels(240, 479, 100, 129), 0);
    EXPECT_GT(redPixels(240, 479, 130, 159), 0);
    EXPECT_EQ(redPixels(0, 479, 160, 200), 0);
    EXPECT_EQ(Item_Attr[0].u8(ITEM_REDRAW), 0);
}

}  // namespace

namespace {

TEST_F(HistoryTest, APlcTriggerBitComesFromTheLinksReply)
{
    const SimBuildConfig saved = g_simConfig;
    SimConfig_Set(*SimConfig_Find(true, 480, 272, false));  // the PLC answers on the link
    Log log;
    log.mode = 1;
    log.link = 2;
    load(log);
    Collect_Settings[32] = 2;  // the trigger bit on COM2's M7
    Collect_Settings[33] = 'M';
    LinkChannel &link = Link_Channel(2);
    Link_Settings(link).plcType = 6;
    link.request.area = 'M';
    link.request.address = 0;
    link.request.count = 1;
    link.replyBuffer[0] = 0x80;
    History_TriggerFromReply(link);
    EXPECT_EQ(Collect_Settings[8], 1);
    History_Trigger();
    EXPECT_EQ(Collect_Settings[0], 1);  // a sample asked of COM2
    link.replyBuffer[0] = 0;
    History_TriggerFromReply(Link_Channel(1));  // another link's reply
    EXPECT_EQ(Collect_Settings[8], 1);
    g_simConfig = saved;
}

// Offline no PLC answers: a collection on a PLC link asks its link for the sample, as online, and
// takes none; its PLC trigger bit is not taken from the panel's own bit of the same number.
TEST_F(HistoryTest, OfflineAPlcCollectionTakesNoSample)
{
    const SimBuildConfig saved = g_simConfig;
    SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
    Log log;
    log.mode = 1;
    log.link = 2;
    log.channelTypes = {0, 1};
    load(log);
    Collect_Settings[32] = 2;  // the trigger bit on COM2's M7
    Collect_Settings[33] = 'M';
    Collect_Settings[69] = 'D';
    Link_Settings(Link_Channel(2)).plcType = 27;
    Memory_WriteBit(7, 1);
    History_TriggerFromInternal();
    EXPECT_EQ(Collect_Settings[8], 0);
    Collect_Settings[8] = 1;  // the bit as a reply would give it
    History_Trigger();
    EXPECT_EQ(Collect_Settings[0], 1);  // asked of COM2
    EXPECT_EQ(History_Count(), 0u);
    g_simConfig = saved;
}

}  // namespace

namespace {

// A history trend item at (100, 50) whose chart of 200 x 100 starts at chartX, with one red pen
// over 0..penMax and a window of `seconds`, Y from 0 to 100.
Bytes trendRecord(uint16_t itemWidth, uint32_t chartX, int16_t seconds, double penMax)
{
    Bytes r = controlRecord(KIND_HIS_TREND, 100, 50, itemWidth, 101);
    putU16(r, 166, uint16_t(seconds));  // the window
    putU32(r, 180, chartX);
    putU32(r, 184, 50);
    putU32(r, 188, 200);
    putU32(r, 192, 100);
    putU32(r, 196, 1);
    putF64(r, 204, 0.0);
    putF64(r, 212, 100.0);
    putU32(r, 220, 0x0000FF);
    putF64(r, 220 + 12, penMax);
    putF64(r, 220 + 20, 0.0);
    return r;
}

TEST_F(HistoryTest, TheHistoryTrendDrawsItsPensOverTheTimeWindow)
{
    startOneChannelScreens();
    const struct {
        int16_t seconds;
        double penMax;
        bool drawn;
    } cases[] = {{60, 100.0, true}, {60, 0.0, false}, {0, 100.0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " " << c.penMax);
        writeScreenProject(dir, {{0, {trendRecord(201, 100, c.seconds, c.penMax)}}});
        Gui_SetBkColor(GUI_BLACK);
        Gui_ClearRect(0, 0, 479, 271);
        Screen_Change(0);
        const int values[4] = {0, 50, 100, 50};
        for (int i = 0; i < 4; ++i) {
            PanelClock.minute = 15 + i / 3;
            PanelClock.second = 20 * i % 60;
            Memory_WriteWord('W', 100, uint16_t(values[i]));
            History_AddSample();
        }
        for (int round = 0; round < 4; ++round) {
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
        EXPECT_EQ(redPixels(100, 300, 50, 150) > 0, c.drawn);
        EXPECT_EQ(redPixels(302, 479, 0, 271), 0);
        if (c.drawn) {
            // No record lies a whole window before the newest: the window starts at record 1
            // (50 at 15:20, at the left edge); record 2 (100 at 15:40) lies 20 s further on.
            EXPECT_EQ(LCD_Reduce(framePixel(100, 100)), RED565);
            EXPECT_EQ(LCD_Reduce(framePixel(166, 50)), RED565);
            EXPECT_NE(LCD_Reduce(framePixel(100, 150)), RED565);  // record 0 is left out
        }
        History_ClearRecords();
    }
}

// The clock set back by a second inside the window: that record's time lies before the window's
// first, an unsigned day on, so its point lies far beyond the right edge, and the lines to and
// from it leave the chart to the right.
TEST_F(HistoryTest, ARecordTimedBeforeTheWindowsFirstLiesBeyondTheRightEdge)
{
    startOneChannelScreens();
    // A window of a minute; the chart 50 pixels inside the item.
    writeScreenProject(dir, {{0, {trendRecord(251, 150, 60, 100.0)}}});
    Gui_SetBkColor(GUI_BLACK);
    Gui_ClearRect(0, 0, 479, 271);
    Screen_Change(0);
    const struct {
        int second, value;
    } records[] = {{0, 0}, {20, 50}, {19, 100}, {40, 50}};
    for (const auto &rec : records) {
        PanelClock.second = rec.second;
        Memory_WriteWord('W', 100, uint16_t(rec.value));
        History_AddSample();
    }
    ASSERT_EQ(History_FindWindowStart(60), 1u);
    for (int round = 0; round < 4; ++round) {
        ScreenPasses_RunScreen();
        ScreenPasses_RunSysWindows();
    }
    EXPECT_EQ(redPixels(100, 148, 50, 150), 0) << "no line leaves the chart to the left";
    EXPECT_EQ(LCD_Reduce(framePixel(150, 100)), RED565);  // record 1, 50 at the left edge
    EXPECT_EQ(LCD_Reduce(framePixel(300, 100)), RED565);  // its line toward record 2, far right
    History_ClearRecords();
}

}  // namespace

// The history display's operations from a function button: moves and pages over the records,
// the clearing of every record and the export's request.
TEST(HistoryOperations, MovePageClearAndExportFromAFunctionButton)
{
    struct Case {
        int operand;
        int records, rows, offset;
        int expected;
    };
    const Case cases[] = {
        {3, 25, 10, 0, -10},   // page up
        {3, 25, 10, -10, -15}, // page up stops with the oldest rows shown
        {3, 8, 10, 0, 0},      // fewer records than rows: nothing
        {1, 25, 10, 0, -1},    // move up
        {2, 25, 10, 0, 0},     // move down at the newest: nothing
        {2, 25, 10, -10, -9},  // move down
        {4, 25, 10, -15, -5},  // page down
        {4, 25, 10, -3, 0},    // page down stops at the newest
        {9, 25, 10, -3, -3},   // an operand outside the table
    };
    SimWorkDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "operand " << c.operand << " from " << c.offset);
        Memory_ClearAreas();
        History_Reset();
        History_Install();
        AlarmRecipeOps_Install();
        Bytes b(1428, 0);
        b[2] = 1;
        b[6] = 1;
        putU32(b, 20, 1000);
        dir.write("compile/Collect.dat", b);
        Collect_Load();
        for (int i = 0; i < c.records; ++i)
            History_AddSample();
        ASSERT_EQ(History_Count(), uint32_t(c.records));
        std::memset(&Item_Attr[0], 0, 2 * sizeof(ItemAttr));
        Item_Count = 2;
        ItemAttr &button = Item_Attr[0];
        button.u8(ITEM_KONGLX) = KIND_SWITCH;
        button.setU16(162, 3);
        button.setU32(180, 10);
        button.setU32(184, uint32_t(c.operand));
        ItemAttr &display = Item_Attr[1];
        display.u8(ITEM_KONGLX) = KIND_HIS_DATA;
        display.setU16(180, uint16_t(c.rows));
        display.setU32(188, uint32_t(c.offset));
        FuncButton_Execute(0);
        EXPECT_EQ(int32_t(display.u32(188)), c.expected);
    }

    std::memset(UiRequestFlags, 1, UI_REQUEST_COUNT);
    Item_Attr[0].setU32(184, 5);
    FuncButton_Execute(0);
    for (int r = 0; r < UI_REQUEST_COUNT; ++r)
        EXPECT_EQ(UiRequestFlags[r], r == UI_REQ_HISTORY_EXPORT ? 1 : 0) << "request " << r;

    Item_Attr[0].setU32(184, 0);
    Item_Attr[1].u8(ITEM_REDRAW) = 0;
    FuncButton_Execute(0);
    EXPECT_EQ(History_Count(), 0u);
    EXPECT_EQ(Item_Attr[1].u8(ITEM_REDRAW), 1);
}
