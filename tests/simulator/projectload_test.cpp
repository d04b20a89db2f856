#include "compiledwriter.h"
#include "debugprintf.h"
#include "flashblock.h"
#include "memoryareas.h"
#include "projectload.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class ProjectLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        g_startupHooks = StartupHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
    }

    void loadProject(const SysParaWriter &sys)
    {
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Read_Message();
    }

    SimWorkDir dir;
};

TEST_F(ProjectLoadTest, ProjectMarker)
{
    EXPECT_EQ(Project_Exists(), 0);
    dir.markProject();
    EXPECT_EQ(Project_Exists(), 1);
}

TEST_F(ProjectLoadTest, ScreenTableAndItemCounts)
{
    Bytes sheets = sheetEntry(0, 3, 1, "Main", 480, 272);
    const Bytes popup = sheetEntry(1, 7, 20, "Pop", 200, 100);
    sheets.insert(sheets.end(), popup.begin(), popup.end());
    const Bytes extra = sheetEntry(0, 9, 3, "Beyond the count", 480, 272);
    sheets.insert(sheets.end(), extra.begin(), extra.end());
    dir.write("compile/SheetPara.dat", sheets);
    SysParaWriter sys;
    sys.screenCount(2);
    loadProject(sys);
    EXPECT_EQ(Sheet_Count, 2);
    EXPECT_EQ(sheet_s[1].Sheet_Type, 1);
    EXPECT_EQ(sheet_s[1].width, 200);
    EXPECT_STREQ(sheet_s[0].name, "Main");
    EXPECT_EQ(Sheet_ItemCount[0], 3);
    EXPECT_EQ(Sheet_ItemCount[1], 7);
    EXPECT_EQ(Sheet_ItemCount[2], 0);
    EXPECT_EQ(sheet_s[2].itemCount, 0);
}

TEST_F(ProjectLoadTest, CurveAndDataTransmissionCounts)
{
    struct Case {
        int curves, transfers, written;
        int expectCurves, expectTransfers;
    };
    // A table longer than the panel runs loads no entry, prints no count and leaves nothing of
    // the table loaded before it.
    const Case cases[] = {
        {7, 5, 5, 4, 5},   {2, 10, 10, 2, 10}, {2, 11, 11, 2, 0}, {9, 20, 20, 4, 0},
        {255, 255, 0, 4, 0}, {0, 0, 0, 0, 0},
    };
    static std::string debugText;
    Debug_SetSink([](const char *text) { debugText += text; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.curves * 1000 + c.transfers);
        dir.write("compile/Curve.dat", curveFile(7, 5, 5));
        Curve_Load();
        ASSERT_EQ(DataTrans_Count, 5);
        dir.write("compile/Curve.dat", curveFile(c.curves, c.transfers, c.written));
        std::memset(Curve_Samples, 0x33, sizeof Curve_Samples);
        debugText.clear();
        Curve_Load();
        EXPECT_EQ(Curve_Count, c.expectCurves);
        EXPECT_EQ(DataTrans_Count, c.expectTransfers);
        const bool counted = c.transfers <= DATA_TRANS_TABLE_SIZE;
        EXPECT_EQ(debugText, counted ? "DataTransmissionNO " + std::to_string(c.transfers) + "\r\n"
                                     : std::string());
        if (!c.expectTransfers) {
            for (int i = 0; i < DATA_TRANS_TABLE_SIZE; ++i)
                for (int b = 0; b < DATA_TRANS_ENTRY_SIZE; ++b)
                    ASSERT_EQ(DataTrans_Records[i][b], 0) << i << " " << b;
        }
        if (c.expectCurves) {
            EXPECT_EQ(Curve_Index[c.expectCurves - 1][6], 113);
            EXPECT_EQ(Curve_Samples[c.expectCurves - 1][7][1023], 0);
        }
        if (c.written >= c.expectTransfers && c.expectTransfers) {
            const uint8_t *last = DataTrans_Records[c.expectTransfers - 1];
            EXPECT_EQ(last[8], c.expectTransfers);  // every entry, in order
        }
    }
    Debug_SetSink(nullptr);
}

TEST_F(ProjectLoadTest, RecipeFlagAndCounts)
{
    Memory_ClearAreas();
    dir.write("compile/Recipe.dat", recipeFile(2, 3, 0, 4, {"R0"}));
    Recipe_Load();
    EXPECT_EQ(Recipe_Image[0], 2);
    EXPECT_EQ(Recipe_Image[2], 0);
    EXPECT_EQ(Recipe_Image[4104], 0);

    int started = 0;
    static int *counter;
    counter = &started;
    g_projectLoadHooks.recipeLoadStart = [] { ++*counter; };
    dir.write("compile/Recipe.dat", recipeFile(1, 2, 0, 4, {"RECIPE1", "RECIPE2"}));
    Recipe_Load();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Recipe_Image[2], 2);
    EXPECT_EQ(Recipe_Image[4104], 100);
    // The group names reach the name list at RWI3010.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char *>(&RWIWord[RWI_RECIPE_NAMES]), "RECIPE1", 7), 0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char *>(&RWIWord[RWI_RECIPE_NAMES + 10]), "RECIPE2", 7), 0);

    // Counts beyond the image's room are held to it.
    dir.write("compile/Recipe.dat", recipeFile(1, 250, 4, 60000, {}));
    Recipe_Load();
    EXPECT_EQ(Recipe_Image[2], 200);
    EXPECT_EQ(Recipe_Image[8] | Recipe_Image[9] << 8, 102400 / (200 * 2));
}

TEST_F(ProjectLoadTest, AlarmSectionsAndTexts)
{
    dir.write("compile/AlarmPara.dat", alarmFile(3, 2));
    Bytes texts(50 * 5, 0);
    putText(texts, 50 * 4, "LAST", 50);
    dir.write("compile/AlarmMuti.dat", texts);
    AlarmHistory.count = 7;
    Alarm_ListChanged = 0;
    AlarmPara_Load();
    EXPECT_TRUE(AlarmPara_BitSectionInUse());
    EXPECT_EQ(Alarm_Digital[4], 3);
    EXPECT_EQ(Alarm_Digital[2], 0);
    EXPECT_EQ(Alarm_Digital[6], 0);
    EXPECT_EQ(Alarm_Condition[3], 0);
    EXPECT_EQ(Alarm_Condition[4], 0);
    double value = 1.0;
    std::memcpy(&value, Alarm_Digital + 44 + 76 * 2 + 8, sizeof value);
    EXPECT_EQ(value, 0.0);
    EXPECT_STREQ(reinterpret_cast<const char *>(Alarm_Digital + 44 + 24), "ALARM0");
    EXPECT_EQ(AlarmHistory.count, 0);
    EXPECT_EQ(Alarm_ListChanged, 1);
    ASSERT_NE(AlarmText_Slot(4), nullptr);
    EXPECT_STREQ(AlarmText_Slot(4), "LAST");
    EXPECT_EQ(AlarmText_Slot(5), nullptr);
    EXPECT_EQ(AlarmText_Slot(0xFFFFFFFFu), nullptr);

    Bytes oversized = alarmFile(1, 1);
    putU16(oversized, 4, 60000);
    oversized[38960 + 1] = 200;
    dir.write("compile/AlarmPara.dat", oversized);
    AlarmPara_Load();
    EXPECT_EQ(Alarm_Digital[4] | Alarm_Digital[5] << 8, 512);
    EXPECT_EQ(Alarm_Condition[1], 32);
}

TEST_F(ProjectLoadTest, CollectSettingsBeyondTheEditorsRecordReadAsZero)
{
    Bytes collect(2000, 0xEE);
    collect[2] = 3;
    dir.write("compile/Collect.dat", collect);
    Collect_Load();
    EXPECT_EQ(Collect_Settings[2], 3);
    EXPECT_EQ(Collect_Settings[1427], 0xEE);
    for (uint32_t i = 1428; i < COLLECT_RECORD_SIZE; ++i)
        EXPECT_EQ(Collect_Settings[i], 0) << i;
    collect[2] = 200;
    dir.write("compile/Collect.dat", collect);
    Collect_Load();
    EXPECT_EQ(Collect_Settings[2], COLLECT_CHANNELS);
}

TEST_F(ProjectLoadTest, LinkLimitsAndLoadDefaults)
{
    struct Case {
        uint8_t type1, sub1, type2, sub2;
        uint8_t block, period;
        uint8_t expect1, expect2;
    };
    const Case cases[] = {
        {3, 0, 3, 0, 40, 5, 27, 27},  {4, 0, 4, 0, 40, 12, 32, 32}, {2, 0, 2, 0, 40, 20, 16, 16},
        {1, 0, 1, 0, 40, 20, 40, 32}, {29, 2, 29, 2, 40, 0, 40, 32}, {29, 0, 7, 0, 30, 11, 30, 27},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.type1));
        SysParaWriter sys;
        sys.link(0, c.type1, c.sub1, c.block, c.period).link(1, c.type2, c.sub2, c.block, c.period);
        loadProject(sys);
        EXPECT_EQ(Com1_Settings.blockLength, c.expect1);
        EXPECT_EQ(Com2_Settings.blockLength, c.expect2);
        EXPECT_EQ(Com1_Settings.period, c.period < 12 ? 12 : c.period);
        EXPECT_EQ(Com2_Settings.period, c.period < 12 ? 12 : c.period);
    }
    SysParaWriter sys;
    sys.link(0, 1, 1, 16, 20).link(1, 13, 0, 16, 20).language(3, 4);
    sys.image[25] = 1;
    putU16(sys.image, 42, 1);
    loadProject(sys);
    for (uint32_t b = 0; b < 4096; ++b)
        ASSERT_EQ(LocalBit[b], b >= 1000 && b <= 1009 ? 1 : 0) << b;
    EXPECT_EQ(Com1_SlaveMode, 1);
    EXPECT_EQ(Com2_SlaveMode, 0);
    EXPECT_EQ(Com2_Settings.perEntryStation, 1);
    EXPECT_EQ(Com2_VarBitUnit, 16);
    EXPECT_EQ(Com1_VarBitUnit, 8);
    EXPECT_EQ(LocalWord[4003], 3);
    EXPECT_EQ(system_parameter.userLevel, 1);
    EXPECT_EQ(KbdLanguageChinese, 1);
    EXPECT_EQ(KbdColourCyan, 1);
    EXPECT_EQ(Memory_BitAreaCell, LocalBit);
}

// Damaged compiled files: cut short, filled with large counts, or random bytes.
TEST_F(ProjectLoadTest, MalformedFilesLoadWithoutCrashing)
{
    Bytes junk(300000);
    uint32_t seed = 12345;
    for (uint8_t &b : junk) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    const char *files[] = {"compile/SheetPara.dat", "compile/Curve.dat",    "compile/Recipe.dat",
                           "compile/AlarmPara.dat", "compile/AlarmMuti.dat", "compile/Collect.dat",
                           "compile/PicLenPara.dat", "compile/SimMessage.dat",
                           "compile/ControlPara.dat"};
    for (size_t cut : {size_t(0), size_t(1), size_t(499), size_t(501), size_t(4000), junk.size()}) {
        SCOPED_TRACE(cut);
        const Bytes part(junk.begin(), junk.begin() + long(cut));
        for (const char *f : files)
            dir.write(f, part);
        SysParaWriter sys;
        sys.screenCount(255);
        if (cut > 4990)
            std::copy(junk.begin(), junk.begin() + 4990, sys.image.begin());
        loadProject(sys);
        EXPECT_LE(Sheet_Count, SHEET_TABLE_SIZE);
        EXPECT_LE(Curve_Count, CURVE_TABLE_SIZE);
        EXPECT_LE(DataTrans_Count, DATA_TRANS_TABLE_SIZE);
        EXPECT_LE(Recipe_Image[2], RECIPE_MAX_RECIPES);
        EXPECT_LE(SysPara_LanguageCount(), 10);
    }
}

}  // namespace
