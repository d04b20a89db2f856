// The PC link task's reply records byte by byte, its request states, the history upload image and
// the recipe upload in 32-byte chunks.
#include "compiledwriter.h"
#include "kernelrun.h"
#include "messagewindow.h"
#include "pclink.h"
#include "projectload.h"
#include "syspara.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::vector<uint8_t>> g_sent;

class PcLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PcLink_Reset();
        g_sent.clear();
        g_pcLinkHooks = PcLinkHooks{};
        g_pcLinkHooks.send = [](const uint8_t *r, int n) { g_sent.emplace_back(r, r + n); };
        g_retentiveSettings[1218] = 0;
        g_transferState = 0;
        MessageWindow_Reset();
    }

    void TearDown() override
    {
        g_pcLinkHooks = PcLinkHooks{};
        g_transferState = 0;
    }

    static std::vector<uint8_t> text(const char *s, size_t length)
    {
        std::vector<uint8_t> v(length, 0);
        std::memcpy(v.data(), s, std::strlen(s));
        return v;
    }
};

TEST_F(PcLinkTest, RequestsAndTheirReplyRecords)
{
    const std::vector<uint8_t> version = {0,   0,   0,   0x72, 1,   2, 3, 4, '2', '0', '1', '5',
                                          '0', '7', '1', '3',  0,   0, 0, 0x41, 0,  0,   0,   0};
    const std::vector<uint8_t> type = {0,   1,   3,   0,   1, 2, 3, 4, '2', '0', '1', '5',
                                       '0', '7', '1', '3', 0, 0, 0, 0x41, 0, 0,  0,   0};
    // Request state, the state after the pass, the record sent.
    struct Case {
        uint32_t state;
        uint8_t passwordFlag;
        uint32_t after;
        std::vector<uint8_t> record;
    };
    const Case cases[] = {
        {2, 0, 5, text("TVNNOPASSWORDKiss", 32)},
        {2, 1, 2000, text("TVNPLEASEPASSWORD", 32)},
        {3, 0, 0, version},
        {4, 0, 0, text("Version:113-2019.06.11", 24)},
        {6, 0, 5, text("TVNNOPASSWORDKiss", 32)},
        {7, 0, 2000, text("TVNPLEASEPASSWORD", 32)},
        {8, 0, 0, type},
        {1, 0, 0, text("NOHISTORYDATA", 13)},  // no history kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        g_sent.clear();
        g_retentiveSettings[1218] = c.passwordFlag;
        PcLink_State = c.state;
        PcLink_Pass();
        EXPECT_EQ(PcLink_State, c.after);
        ASSERT_EQ(g_sent.size(), 1u);
        EXPECT_EQ(g_sent[0], c.record);
        EXPECT_EQ(PcLink_ReplyLength, int(c.record.size()));
    }
    EXPECT_EQ(PcLink_TypeSent, 1);
    // Resting states send nothing.
    g_sent.clear();
    for (uint32_t state : {0u, 5u, 2000u}) {
        PcLink_State = state;
        PcLink_Pass();
        EXPECT_EQ(PcLink_State, state);
    }
    EXPECT_TRUE(g_sent.empty());
}

TEST_F(PcLinkTest, HistoryImageLengthsAndTags)
{
    std::memset(Collect_Settings, 0, sizeof Collect_Settings);
    Collect_Settings[1] = 4;   // words per sample
    Collect_Settings[68] = 0;  // internal memory
    std::vector<uint8_t> records(2800, 0x5A);
    std::vector<uint8_t> image(8192, 0xEE);
    const uint32_t total =
        PcLink_BuildHistoryImage(image.data(), uint32_t(image.size()), 100, records.data());
    EXPECT_EQ(total, 5024u);
    EXPECT_EQ(image[0], 0);
    EXPECT_EQ(image[2], 0x13);
    EXPECT_EQ(image[3], 0xA0);  // 5024
    EXPECT_EQ(image[7], 100);
    EXPECT_EQ(image[11], 4);
    EXPECT_EQ(image[12], 0xFF);
    EXPECT_EQ(image[20], 0xFF);
    EXPECT_EQ(image[15], 0x0A);
    EXPECT_EQ(image[16], 0xF0);  // L = 2800
    EXPECT_EQ(image[2048], 0x5A);
    EXPECT_EQ(image[2048 + 2799], 0x5A);
    EXPECT_EQ(image[2048 + 2800], 0);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(&image[4896]), 20), "HISTORYDATAFINISH123");
    // An image that does not fit is not built.
    EXPECT_EQ(PcLink_BuildHistoryImage(image.data(), 4000, 100, records.data()), 0u);

    // Sent: the first 32 bytes, and an upload is asked of the transfer task.
    static std::vector<uint8_t> *kept;
    kept = &records;
    g_pcLinkHooks.history = [](uint32_t *count, const uint8_t **r) {
        *count = 100;
        *r = kept->data();
        return true;
    };
    SendHistoryDataToPC();
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0].size(), 32u);
    EXPECT_EQ(g_sent[0][3], 0xA0);
    EXPECT_EQ(g_transferState, 10);
    EXPECT_EQ(PcLink_HistoryLength, 5024u);
}

TEST_F(PcLinkTest, RecipeUploadSendsTheWholeImageAndNothingPastIt)
{
    std::memset(Recipe_Image, 0, RECIPE_IMAGE_SIZE);
    PcLink_UploadRequest = 1;
    PcLink_Pass();
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_EQ(g_sent[0], text("NORECIPEYDATA", 13));
    EXPECT_EQ(g_transferState, 0) << "no recipe, no upload";

    g_sent.clear();
    for (uint32_t i = 0; i < RECIPE_IMAGE_SIZE; ++i)
        Recipe_Image[i] = uint8_t(i * 7 + 1);
    Recipe_Image[0] = 1;
    Com1_Settings.plcType = 5;
    Com2_Settings.plcSubtype = 2;
    PcLink_UploadRequest = 1;
    PcLink_Pass();
    EXPECT_EQ(PcLink_UploadRequest, 0u);
    ASSERT_EQ(g_sent.size(), size_t(1 + PCLINK_RECIPE_CHUNKS + 1));
    const std::vector<uint8_t> head = {0, 3, 0x30, 8, 5, Com1_Settings.plcSubtype,
                                       Com2_Settings.plcType, 2};
    EXPECT_EQ(g_sent.front(), head);
    std::vector<uint8_t> joined;
    for (int c = 1; c <= PCLINK_RECIPE_CHUNKS; ++c) {
        ASSERT_EQ(g_sent[size_t(c)].size(), 32u);
        joined.insert(joined.end(), g_sent[size_t(c)].begin(), g_sent[size_t(c)].end());
    }
    EXPECT_EQ(std::vector<uint8_t>(joined.begin(), joined.begin() + RECIPE_IMAGE_SIZE),
              std::vector<uint8_t>(Recipe_Image, Recipe_Image + RECIPE_IMAGE_SIZE));
    EXPECT_EQ(std::vector<uint8_t>(joined.begin() + RECIPE_IMAGE_SIZE, joined.end()),
              std::vector<uint8_t>(24, 0));
    EXPECT_EQ(g_sent.back(), text("RECIPEDATAFINISH1234", 20));
    EXPECT_STREQ(MessageText, "UpLoading Finish!!!");
}

// A panel running a project without recipes, on the kernel's own tasks.
class PcLinkRun : public KernelRunTest {
protected:
    void writeProject() override
    {
        dir.markProject();
        dir.linkFont();
        dir.write("compile/SheetPara.dat", sheetEntry(0, 0, 0, "Main", 480, 272));
        SysParaWriter sys;
        sys.screenCount(1);
        dir.write("compile/SysPara.dat", sys.image);
        PcLink_Reset();
    }

    static std::set<int> livePriorities()
    {
        std::set<int> prios;
        for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
            if (OS_TaskExists(INT8U(p)))
                prios.insert(p);
        return prios;
    }
};

// A recipe upload asked of a panel that holds no recipe is answered "NORECIPEYDATA" and is no
// upload: the workers go on running and no upload message covers the screen.
TEST_F(PcLinkRun, ARecipeUploadWithoutARecipeStopsNoTask)
{
    ASSERT_TRUE(OS_TickStep(400));
    ASSERT_EQ(Recipe_Image[0], 0);
    const std::set<int> running = livePriorities();
    ASSERT_TRUE(running.count(6) && running.count(10)) << "data refresh and system windows run";
    PcLink_UploadRequest = 1;
    ASSERT_TRUE(OS_TickStep(1500));
    EXPECT_EQ(PcLink_UploadRequest, 0u);
    ASSERT_EQ(PcLink_ReplyLength, 13);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(PcLink_Reply), 13), "NORECIPEYDATA");
    EXPECT_EQ(livePriorities(), running);
    EXPECT_EQ(g_transferState, 0);
    EXPECT_EQ(MessageWindow_Flag, 0u);
}

}  // namespace
