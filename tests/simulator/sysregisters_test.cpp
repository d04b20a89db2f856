// The system registers kept by the idle-screen task: the clock in BCD both ways, link settings,
// passwords, language, sound flags, commands by bits, the communication flags and the idle-screen
// request.
#include "clocksync.h"
#include "compiledwriter.h"
#include "flashblock.h"
#include "funcbuttons.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "projectload.h"
#include "recipes.h"
#include "runtimepasses.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

int32_t g_clock[7];
std::vector<int> g_opened;
bool g_com1Error = false;

class SysRegistersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SysParaWriter sys;
        sys.language(0, 2).link(0, 1, 0, 32, 10).link(1, 1, 0, 32, 10, 0);
        dir.write("compile/SysPara.dat", sys.image);
        SysPara_Load();
        Memory_ClearAreas();
        SysRegisters_Reset();
        std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
        std::memset(g_clock, 0, sizeof g_clock);
        g_opened.clear();
        g_com1Error = false;
        g_sysRegisterHooks = SysRegisterHooks{};
        g_sysRegisterHooks.setClock = [](const int32_t *v) { std::memcpy(g_clock, v, sizeof g_clock); };
        g_sysRegisterHooks.openCom = [](int link) { g_opened.push_back(link); };
        g_sysRegisterHooks.linkInError = [](int link) { return link == 1 && g_com1Error; };
        PanelClock = PanelClockRecord{5, 4, 3, 2, 1, 12, 2026};
        IdleScreen_Enabled = 0;
        pass();
    }

    void TearDown() override
    {
        g_sysRegisterHooks = SysRegisterHooks{};
        IdleScreen_Enabled = 0;
    }

    static void pass()
    {
        SystemBits_Update();
        SystemWords_Update();
    }

    static uint16_t lw(uint32_t r) { return Memory_ReadWord('W', r); }

    SimWorkDir dir;
};

TEST_F(SysRegistersTest, ClockWordsInBcd)
{
    // Register, the word the panel writes for 2026-12-01 03:04:05, weekday 2.
    const std::pair<uint32_t, uint16_t> words[] = {{3920, 0x05}, {3921, 0x04}, {3922, 0x03},
                                                   {3923, 0x01}, {3924, 0x12}, {3925, 0x2026},
                                                   {3926, 0x02}};
    for (const auto &[reg, bcd] : words)
        EXPECT_EQ(lw(reg), bcd) << reg;

    // A register's value: the BCD digits of its low byte, a digit above 9 counting as 0.
    const std::pair<uint16_t, int> reads[] = {{0x45, 45}, {0x59, 59}, {0x1A, 10}, {0xA1, 1},
                                              {0x2026, 26}, {0x00, 0}, {0x99, 99}};
    for (const auto &[w, v] : reads)
        EXPECT_EQ(SysRegister_ClockValue(w), v) << std::hex << w;
    EXPECT_EQ(SysRegister_Bcd(59), 0x59);
    EXPECT_EQ(SysRegister_Bcd(2026), 0x2026);
    EXPECT_EQ(SysRegister_Bcd(7), 0x07);
}

TEST_F(SysRegistersTest, AWrittenClockRegisterGoesToTheClockValuesAndThePanelsComesBack)
{
    Memory_WriteWord('W', 3921, 0x45);
    pass();
    // Year within the century, month, day, hour, minute, second, weekday.
    const int32_t expected[7] = {26, 12, 1, 3, 45, 5, 2};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(g_clock[i], expected[i]) << i;
    EXPECT_EQ(lw(3921), 0x45);
    pass();
    EXPECT_EQ(lw(3921), 0x04);
}

TEST_F(SysRegistersTest, LinkSettingsRegisters)
{
    EXPECT_EQ(lw(3957), 1);  // COM1's PLC type
    Memory_WriteWord('W', 3953, 1);  // stop bits: saved, taken at the next opening
    pass();
    EXPECT_EQ(Com1_Settings.stopBits, 1);
    EXPECT_TRUE(g_opened.empty());
    Memory_WriteWord('W', 3952, 7);  // baud: the port opens again
    pass();
    EXPECT_EQ(Com1_Settings.baudIndex, 7);
    EXPECT_EQ(g_opened, std::vector<int>{1});
    Memory_WriteWord('W', 3960, 3);  // COM2's baud only saves
    pass();
    EXPECT_EQ(Com2_Settings.baudIndex, 3);
    EXPECT_EQ(g_opened.size(), 1u);
    // LB3980 opens COM2 again, but a COM2 without time-out is taken off.
    Memory_WriteBit(LB_REOPEN_COM2, 1);
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_REOPEN_COM2), 0);
    EXPECT_EQ(Com2_Settings.plcType, 0xFF);
    Memory_WriteBit(LB_REOPEN_COM1, 1);
    pass();
    EXPECT_EQ(g_opened, (std::vector<int>{1, 1}));
}

TEST_F(SysRegistersTest, PasswordRegistersHoldThePasswordsBothWays)
{
    // The two words of a password pair, low word first.
    const auto pairHolds = [](uint32_t low, uint32_t password) {
        EXPECT_EQ(lw(low), uint16_t(password)) << low;
        EXPECT_EQ(lw(low + 1), uint16_t(password >> 16)) << low + 1;
    };
    system_parameter.userPasswords[2] = 1234;
    system_parameter.userPasswords[6] = 0x00050006;
    system_parameter.userLevel = 3;
    pass();
    // Level 3's password at its own pair and at the current level's pair.
    pairHolds(3934, 1234);
    pairHolds(3928, 1234);
    pairHolds(3942, 0x00050006);

    // A write of both words sets the password; the registers then show it.
    Memory_WriteWord('W', 3934, 0x0002);
    Memory_WriteWord('W', 3935, 0x0001);
    pass();
    EXPECT_EQ(system_parameter.userPasswords[2], 0x00010002u);
    pairHolds(3934, 0x00010002);
    // The current level's pair is written before the passwords are taken: it shows the new
    // password from the next pass on.
    pass();
    pairHolds(3928, 0x00010002);

    // One word alone keeps the other half: level 7's high word 7 over its low word 6.
    Memory_WriteWord('W', 3943, 0x0007);
    pass();
    EXPECT_EQ(system_parameter.userPasswords[6], 0x00070006u);
    Memory_WriteWord('W', 3942, 0x0009);
    pass();
    EXPECT_EQ(system_parameter.userPasswords[6], 0x00070009u);
    pairHolds(3942, 0x00070009);
    pass();
    EXPECT_EQ(system_parameter.userPasswords[6], 0x00070009u);
}

TEST_F(SysRegistersTest, ALevelOutsideOneToEightLeavesTheCurrentPasswordWords)
{
    Memory_WriteWord('W', 3928, 0x1111);
    Memory_WriteWord('W', 3929, 0x2222);
    for (const uint8_t level : {uint8_t(0), uint8_t(9)}) {
        system_parameter.userLevel = level;
        pass();
        EXPECT_EQ(lw(3927), level);
        EXPECT_EQ(lw(3928), 0x1111) << int(level);
        EXPECT_EQ(lw(3929), 0x2222) << int(level);
    }
}

TEST_F(SysRegistersTest, LanguageSoundAndCounters)
{
    Memory_WriteWord('W', LW_LANGUAGE, 1);
    pass();
    EXPECT_EQ(SysPara_CurrentLanguage(), 1);
    EXPECT_EQ(lw(LW_LANGUAGE), 1);
    system_parameter.alarmSound = 1;
    pass();
    EXPECT_EQ(lw(LW_ALARM_SOUND_FLAG), 1);
    EXPECT_EQ(Memory_ReadBit(LB_ALARM_SOUND), 1);
    Memory_WriteWord('W', LW_ALARM_SOUND_FLAG, 0);
    pass();
    EXPECT_EQ(system_parameter.alarmSound, 0);
    EXPECT_EQ(lw(3990), 0x0017);
    EXPECT_EQ(lw(3992), 0x2014);
}

TEST_F(SysRegistersTest, CommandBitsAndFlags)
{
    // The restart save repeats while its bit stays 1.
    Memory_WriteBit(LB_RESTART_SAVE, 1);
    pass();
    EXPECT_EQ(Restart_Requested, 1);
    Restart_Requested = 0;
    pass();
    EXPECT_EQ(Restart_Requested, 1);
    EXPECT_EQ(Memory_ReadBit(LB_RESTART_SAVE), 1);

    // The backlight follows the edges of its bit.
    Memory_WriteBit(LB_BACKLIGHT, 1);
    pass();
    EXPECT_EQ(IdleState, 1u);
    Memory_WriteBit(LB_BACKLIGHT, 0);
    pass();
    EXPECT_EQ(IdleState, 0u);

    // COM1 counts as communicating after 20 passes without its error state.
    g_com1Error = true;
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_COM1_OK), 0);
    g_com1Error = false;
    for (int i = 0; i < 19; ++i)
        pass();
    EXPECT_EQ(Memory_ReadBit(LB_COM1_OK), 0);
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_COM1_OK), 1);

    Memory_WriteBit(LB_ACKNOWLEDGE, 1);
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_ACKNOWLEDGE), 0);
}

TEST_F(SysRegistersTest, TheIdleScreenRequestNeedsItsSetting)
{
    Memory_WriteWord('W', LW_IDLE_REQUEST, 1);
    pass();
    EXPECT_EQ(lw(LW_IDLE_REQUEST), 1);
    EXPECT_EQ(UiRequestFlags[1], 0);
    IdleScreen_Enabled = 1;
    pass();
    EXPECT_EQ(lw(LW_IDLE_REQUEST), 0);
    EXPECT_EQ(UiRequestFlags[1], 2);
    EXPECT_EQ(IdleState, 2u);
    EXPECT_EQ(Idle_ScreenUp, 1);
}

TEST_F(SysRegistersTest, RecipeBitsStartTheirOperations)
{
    Bytes b = recipeFile(1, 2, 0, 2, {"A", "B"});
    b[4] = 1;
    b[32] = 0;
    b[33] = 'W';
    putU32(b, 40, 300);
    dir.write("compile/Recipe.dat", b);
    Recipe_Load();
    Recipe_LoadStart();
    Memory_WriteBit(LB_RECIPE_DOWNLOAD, 1);
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_RECIPE_DOWNLOAD), 0);
    EXPECT_EQ(lw(300), 100);
    EXPECT_EQ(lw(301), 101);
}

}  // namespace

namespace {

TEST_F(SysRegistersTest, TheRegistersReachTheClockValuesAndTheLinksRecords)
{
    SysRegisters_Install();
    Memory_WriteWord('W', 3921, 0x45);
    pass();
    EXPECT_EQ(ClockSet_Values.minute, 45);
    EXPECT_EQ(ClockSet_Values.year, 26);

    Com1_Link.request.operation = 5;
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_RECIPE_DOWNLOADING), 1);
    EXPECT_EQ(Memory_ReadBit(LB_RECIPE_UPLOADING), 0);
    Com1_Link.request.operation = 6;
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_RECIPE_DOWNLOADING), 0);
    EXPECT_EQ(Memory_ReadBit(LB_RECIPE_UPLOADING), 1);

    for (int i = 0; i < 20; ++i)
        pass();
    EXPECT_EQ(Memory_ReadBit(LB_COM2_OK), 1);
    Link_Channel(2).request.busy = 1;
    pass();
    EXPECT_EQ(Memory_ReadBit(LB_COM2_OK), 0);
    Link_Channel(2).request.busy = 0;
    Com1_Link.request.operation = 0;
    g_sysRegisterHooks = SysRegisterHooks{};
}

}  // namespace

// The restart function button keeps what a restart keeps, and the simulator goes on running.
TEST_F(SysRegistersTest, RestartButtonSavesTheRetentiveImageAndTheHistory)
{
    static int historySaves = 0;
    historySaves = 0;
    SysRegisters_Install();
    g_sysRegisterHooks.historyBuildSaveBlock = [] { ++historySaves; };
    ASSERT_NE(g_funcButtonHooks.systemRestart, nullptr);
    Memory_WriteWord('W', 3000, 0x1234);
    Memory_WriteBit(3001, 1);
    std::memset(g_flashScratch, 0, 2100);
    // Without alarms the alarm history leaves the image in the write buffer.
    Alarm_Digital[0] = 0;
    Alarm_Condition[0] = 0;
    Restart_Requested = 0;
    g_funcButtonHooks.systemRestart();
    EXPECT_EQ(g_flashScratch[0], 0x12);
    EXPECT_EQ(g_flashScratch[1], 0x34);
    EXPECT_EQ(g_flashScratch[2001], 1);
    EXPECT_EQ(historySaves, 1);
    EXPECT_EQ(Restart_Requested, 0);
    g_funcButtonHooks = FuncButtonHooks{};
}
