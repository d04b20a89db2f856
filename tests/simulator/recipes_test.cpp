// Recipes from the compiled recipe file: the group buffer in the retentive words, the group
// operations, selection by the PLC's register, the batch data of a download per PLC type, and the
// storing of upload replies.
#include "compiledwriter.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "projectload.h"
#include "recipes.h"
#include "alarmrecipeops.h"
#include "syspara.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<BatchRequest> g_batch;

class RecipesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Memory_ClearAreas();
        Recipes_Reset();
        g_batch = std::make_unique<BatchRequest>();
        g_recipeHooks.batch = [] { return g_batch.get(); };
        g_recipeHooks.writeSelect = nullptr;
        g_projectLoadHooks = ProjectLoadHooks{};
        Recipes_Install();
        for (SysAddrRecord &r : PlcControl_Records)
            r = SysAddrRecord{};
    }

    void TearDown() override
    {
        g_recipeHooks = RecipeHooks{};
        g_projectLoadHooks = ProjectLoadHooks{};
    }

    // Groups of `length` values; value i of group g is g * 100 + i; one link on each port.
    void load(uint8_t groups, uint8_t dataType, uint16_t length, uint8_t plcType = 1,
              uint8_t subtype = 0, void (*patch)(Bytes &) = nullptr)
    {
        std::vector<std::string> names;
        for (int g = 0; g < groups; ++g)
            names.push_back("G" + std::to_string(g));
        Bytes b = recipeFile(1, groups, dataType, length, names);
        const uint32_t w = length * uint32_t(dataType == 0 || dataType == 2 ? 1 : 2);
        for (uint32_t g = 0; g < groups; ++g)
            for (uint32_t i = 0; i < w; ++i)
                putU16(b, 4104 + 2 * (g * w + i), uint16_t(g * 100 + i));
        b[4] = b[5] = 1;  // download and upload allowed
        if (patch)
            patch(b);
        dir.write("compile/Recipe.dat", b);
        SysParaWriter sys;
        sys.link(0, plcType, subtype, 32, 10);
        sys.link(1, plcType, subtype, 32, 10);
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Recipe_Load();
    }

    static uint16_t buffer(int i) { return Memory_ReadWord('Z', Recipe_BufferStart() + i); }

    static std::string name(uint32_t reg)
    {
        std::string s;
        for (uint32_t i = 0; i < 10; ++i) {
            const uint16_t w = Memory_ReadWord('Z', reg + i);
            for (char c : {char(w & 0xFF), char(w >> 8)})
                if (c)
                    s += c;
        }
        return s;
    }

    static void setRegister(int record, double value)
    {
        PlcControl_Records[record].enabled = 1;
        reinterpret_cast<ItemAddr *>(PlcControl_Records[record].addr)->value = value;
    }

    SimWorkDir dir;
};

TEST_F(RecipesTest, LoadingShowsTheFirstGroupAndTheCount)
{
    load(3, 0, 4);
    EXPECT_EQ(Recipe_BufferStart(), 1u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(buffer(i), i);
    EXPECT_EQ(name(RWI_RECIPE_NAME), "G0");
    EXPECT_EQ(name(RWI_RECIPE_NEW_NAME), "G0");
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_COUNT), 3);
    EXPECT_EQ(name(RWI_RECIPE_NAMES + 10), "G1");
}

TEST_F(RecipesTest, GroupOperationsOnTheBuffer)
{
    load(3, 1, 2);  // 32-bit values: two words each, the buffer from RWI2
    EXPECT_EQ(Recipe_BufferStart(), 2u);
    // Beyond the stored groups nothing happens.
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, 3);
    Memory_WriteWord('Z', 2, 77);
    Recipe_CopyGroupToBuffer();
    Recipe_SaveBufferToGroup();
    Recipe_DeleteGroup();
    EXPECT_EQ(buffer(0), 77);
    EXPECT_EQ(Recipe_GroupCount(), 3);

    // Deleting group 1 moves group 2 and its name down; the selection shows it.
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, 1);
    Recipe_DeleteGroup();
    EXPECT_EQ(Recipe_GroupCount(), 2);
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_COUNT), 2);
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 1);
    EXPECT_EQ(buffer(0), 200);
    EXPECT_EQ(buffer(3), 203);
    EXPECT_EQ(name(RWI_RECIPE_NAME), "G2");
    EXPECT_EQ(name(RWI_RECIPE_NAMES + 10), "G2");

    // A changed buffer saved, then added as a new group under the first name register.
    Memory_WriteWord('Z', 2, 555);
    Memory_StoreBytes('Z', RWI_RECIPE_NAME, "Saved\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    Recipe_SaveBufferToGroup();
    Memory_StoreBytes('Z', RWI_RECIPE_NEW_NAME, "Added\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    Memory_WriteWord('Z', 2, 666);
    ASSERT_TRUE(Recipe_AddGroup());
    EXPECT_EQ(Recipe_GroupCount(), 3);
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 2);
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, 1);
    Recipe_CopyGroupToBuffer();
    EXPECT_EQ(buffer(0), 555);
    EXPECT_EQ(name(RWI_RECIPE_NAME), "Saved");
    Recipe_SelectNext();
    EXPECT_EQ(buffer(0), 666);
    EXPECT_EQ(name(RWI_RECIPE_NAME), "Added");
    Recipe_SelectPrevious();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 1);
}

TEST_F(RecipesTest, AddingStopsAtTheTablesRoom)
{
    load(200, 0, 4);
    EXPECT_FALSE(Recipe_AddGroup());
    EXPECT_EQ(Recipe_GroupCount(), 200);
    // 100 groups of 1024 values fill the data region.
    load(100, 0, 1024);
    EXPECT_FALSE(Recipe_AddGroup());
    EXPECT_EQ(Recipe_GroupCount(), 100);
}

TEST_F(RecipesTest, AGroupLargerThanTheBufferStopsBeforeTheCountRegister)
{
    load(1, 0, 3000);
    EXPECT_EQ(Recipe_BufferWords(), 2980);
    EXPECT_EQ(buffer(2979), 2979);
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_COUNT), 1);
}

TEST_F(RecipesTest, ThePlcRegisterSelectsAGroupAndTheTriggerStartsADownload)
{
    load(3, 0, 2, 1, 0, [](Bytes &b) { b[32] = 1; });
    std::vector<int> written;
    static std::vector<int> *sink;
    sink = &written;
    g_recipeHooks.writeSelect = [](int g) { sink->push_back(g); };
    setRegister(1, 2.0);
    PlcControl_RecipeRecords();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 2);
    EXPECT_EQ(buffer(0), 200);
    setRegister(1, 5.0);  // no such group
    PlcControl_RecipeRecords();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 2);
    EXPECT_EQ(written, std::vector<int>{2});
    // A value below the count selects the group it truncates to, toward zero.
    setRegister(1, 1.7);
    PlcControl_RecipeRecords();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 1);
    EXPECT_EQ(buffer(0), 100);
    setRegister(1, -0.5);
    PlcControl_RecipeRecords();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 0);
    EXPECT_EQ(buffer(0), 0);
    setRegister(1, -1.0);  // no group: the selection stays
    PlcControl_RecipeRecords();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 0);
    EXPECT_EQ(written, (std::vector<int>{2, 1, 0}));

    // The download register: a change to 1 fills the batch and asks the link for it.
    setRegister(2, 1.0);
    PlcControl_RecipeRecords();
    EXPECT_EQ(Recipe_Image[1], 1);
    EXPECT_EQ(tvnBatchCount(g_batch.get()), 2);
    Recipe_Image[1] = 0;
    PlcControl_RecipeRecords();  // unchanged: nothing
    EXPECT_EQ(Recipe_Image[1], 0);
}

TEST_F(RecipesTest, DownloadBatchBytesFollowThePlcType)
{
    // Buffer words 0x1111 0x2222 0x3333 0x4444 (two 32-bit values, or four 16-bit ones).
    struct Case {
        uint8_t plcType, subtype, dataType;
        char area;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {1, 0, 0, 'D', {0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44}},
        {2, 0, 0, 'D', {0x11, 0x22, 0x33, 0x44}},
        {2, 0, 0, 'V', {0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44}},
        {1, 4, 1, 'D', {0x22, 0x22, 0x11, 0x11, 0x44, 0x44, 0x33, 0x33}},
        {2, 0, 1, 'D', {0x11, 0x00, 0x33, 0x00}},
        {2, 0, 1, 'R', {0x22, 0x22, 0x11, 0x11, 0x44, 0x44, 0x33, 0x33}},
        {2, 0, 1, 'V', {0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44}},
        {5, 0, 3, 'D', {0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 0x44, 0x44}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.plcType) << "/" << int(c.subtype) << " "
                                        << int(c.dataType) << " " << c.area);
        static char area;
        area = c.area;
        load(1, c.dataType, c.dataType == 0 ? 4 : 2, c.plcType, c.subtype, [](Bytes &b) {
            b[32] = 2;
            b[33] = uint8_t(area);
            b[34] = 9;
            putU32(b, 40, 0x01020304);
        });
        for (int i = 0; i < 4; ++i)
            Memory_WriteWord('Z', Recipe_BufferStart() + i, uint16_t(0x1111 * (i + 1)));
        const int n = Recipe_FillBatch(*g_batch);
        ASSERT_EQ(n, int(c.data.size()));
        EXPECT_EQ(std::vector<uint8_t>(g_batch->batchData, g_batch->batchData + n), c.data);
        EXPECT_EQ(tvnBatchCount(g_batch.get()), 4);
        EXPECT_EQ(g_batch->batchLink, 2);
        EXPECT_EQ(g_batch->batchArea, uint8_t(c.area));
        EXPECT_EQ(g_batch->batchStation, 0);  // the link's default: no station per entry
        EXPECT_EQ(g_batch->batchAddress[0], 1);
        EXPECT_EQ(g_batch->batchAddress[3], 4);
    }
}

TEST_F(RecipesTest, InternalDownloadAndUpload)
{
    load(2, 0, 3, 1, 0, [](Bytes &b) {
        b[32] = 0;
        b[33] = 'W';
        putU32(b, 40, 100);
        b[68] = 0;
        b[69] = 'W';
        putU32(b, 76, 200);
    });
    Recipe_TransferStep();
    EXPECT_EQ(Memory_ReadWord('W', 101), 1);
    EXPECT_EQ(Recipe_Image[1], 0);

    for (uint32_t i = 0; i < 3; ++i)
        Memory_WriteWord('W', 200 + i, uint16_t(900 + i));
    Memory_WriteWord('Z', RWI_RECIPE_GROUP, 1);
    Recipe_SaveMark = 1;
    Recipe_RequestUpload();
    EXPECT_EQ(buffer(2), 902);
    EXPECT_EQ(Recipe_SaveMark, 0);
    Memory_WriteWord('Z', Recipe_BufferStart(), 0);
    Recipe_CopyGroupToBuffer();
    EXPECT_EQ(buffer(0), 900);  // saved into group 1
}

TEST_F(RecipesTest, UploadRepliesAreStoredByPlcTypeAndArea)
{
    const uint8_t reply[] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    // PLC type, data type, area, count, the first four buffer words expected.
    struct Case {
        int plcType;
        uint8_t dataType;
        char area;
        int count;
        std::vector<uint16_t> words;
    };
    const Case cases[] = {
        {3, 0, 'D', 2, {0x3412, 0x7856, 0, 0}},   // a PLC of low bytes first
        {1, 0, 'D', 2, {0x1234, 0x5678, 0, 0}},   // one of high bytes first
        {27, 0, 'D', 2, {0x1234, 0x5678, 0, 0}},  // the Modbus driver's batch reads: wire order
        {3, 1, 'D', 4, {0x3412, 0x7856, 0xBC9A, 0xF0DE}},
        {2, 0, 'D', 3, {0x12, 0x34, 0x56, 0}},
        {2, 0, 't', 2, {0x1234, 0x5678, 0, 0}},
        {2, 0, 'V', 4, {0x1234, 0x5678, 0, 0}},
        {2, 1, 'D', 4, {0x3412, 0, 0x7856, 0}},
        {2, 1, 'R', 8, {0x5678, 0x1234, 0xDEF0, 0x9ABC}},
        {2, 1, 'c', 4, {0x1234, 0x5678, 0x9ABC, 0xDEF0}},
        {2, 1, 'V', 8, {0x1234, 0x5678, 0x9ABC, 0xDEF0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.plcType << " " << int(c.dataType) << " " << c.area);
        load(1, c.dataType, 8, uint8_t(c.plcType), 0, [](Bytes &b) { putU32(b, 76, 40); });
        for (int i = 0; i < 4; ++i)
            Memory_WriteWord('Z', Recipe_BufferStart() + i, 0);
        Recipe_StoreReplyFrame(c.plcType, 0, c.area, 40, c.count, reply);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(buffer(i), c.words[size_t(i)]) << i;
    }
    // A frame further on lands further on.
    load(1, 0, 8);
    Recipe_StoreReplyFrame(3, 0, 'D', 3, 1, reply);
    EXPECT_EQ(buffer(3), 0x3412);
}

}  // namespace

namespace {

TEST_F(RecipesTest, FunctionButtonOperations)
{
    load(2, 0, 2, 1, 0, [](Bytes &b) {
        b[68] = 0;
        b[69] = 'W';
        putU32(b, 76, 50);
    });
    Recipe_OperateByCode(3);  // next
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 1);
    Recipe_OperateByCode(2);  // previous
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 0);
    Memory_WriteWord('W', 50, 4242);
    Recipe_OperateByCode(5);  // read and save
    Memory_WriteWord('Z', 1, 0);
    Recipe_OperateByCode(6);  // reload
    EXPECT_EQ(buffer(0), 4242);
    Recipe_OperateByCode(10);  // add
    EXPECT_EQ(Recipe_GroupCount(), 3);
    Recipe_OperateByCode(7);  // delete the added one
    EXPECT_EQ(Recipe_GroupCount(), 2);
}

}  // namespace

// A new selection goes to the panel status output of the recipe group when it is in use.
TEST_F(RecipesTest, SelectionIsWrittenToTheRecipeStatusOutput)
{
    load(3, 0, 2);
    SysAddrRecord &out = PanelStatus_Records[1];
    out = SysAddrRecord{};
    ItemAddr *a = reinterpret_cast<ItemAddr *>(out.addr);
    a->link = 0;
    a->area = 'W';
    a->address = 50;
    Recipe_SelectNext();
    EXPECT_EQ(Memory_ReadWord('W', 50), 0) << "not in use: nothing written";
    out.enabled = 1;
    Recipe_SelectNext();
    EXPECT_EQ(Memory_ReadWord('Z', RWI_RECIPE_GROUP), 2);
    EXPECT_EQ(Memory_ReadWord('W', 50), 2);
    Recipe_SelectPrevious();
    EXPECT_EQ(Memory_ReadWord('W', 50), 1);
    out = SysAddrRecord{};
}
