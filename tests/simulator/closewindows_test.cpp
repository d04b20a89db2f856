// Closing what lies over the screen one step per round of the screen task: the alarm screen
// requests, the idle-screen close sequence and the return key.
#include "closewindows.h"
#include "itemrecord.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "pictures.h"
#include "screenpasses.h"
#include "screenproject.h"
#include "screens.h"
#include "simtestgui.h"
#include "startup.h"
#include "tasktable.h"
#include "valuecache.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

int g_keyboardDeletes = 0;
int g_openSystemWindows = 0;  // stands for the password window and its like
int g_systemWindowCloses = 0;

class CloseWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startScreenRuntime();
        g_closeWindowHooks = CloseWindowHooks{};
        g_closeWindowHooks.deleteKeyboardWindow = [] { ++g_keyboardDeletes; };
        g_closeWindowHooks.closeFirstSystemWindow = [] {
            if (g_openSystemWindows == 0)
                return false;
            --g_openSystemWindows;
            ++g_systemWindowCloses;
            return true;
        };
        g_keyboardDeletes = g_openSystemWindows = g_systemWindowCloses = 0;
        Memory_ClearAreas();
        ValueCache_Reset();
        g_sysWindowOpen = 0;
        Cur_Sheet = Pre_Sheet = 0;
        // Screens 0 and 2, the window 1, and screen 3 with a numeric display.
        writeScreenProject(dir, {{0, {controlRecord(KIND_STATIC_TEXT)}},
                                 {1, {controlRecord(KIND_STATIC_TEXT)}},
                                 {0, {controlRecord(KIND_STATIC_TEXT), controlRecord(KIND_NUMERIC)}},
                                 {0, {controlRecord(KIND_NUMERIC, 20, 20)}}});
        Screen_Change(0);
        settle();
    }

    void TearDown() override
    {
        g_projectLoaded = 0;
        g_sysWindowOpen = 0;
        g_closeWindowHooks = CloseWindowHooks{};
    }

    // Rounds of the screen and system-windows passes until the screen is live again.
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            ScreenPasses_RunScreen();
            ScreenPasses_RunSysWindows();
        }
    }

    void openPopup()
    {
        PopupWindow_Open(1);
        settle();
        ASSERT_EQ(system_parameter.Window_Flag, 1);
    }

    SimWorkDir dir;
};

TEST_F(CloseWindowsTest, AlarmOpenRequestShowsItsScreenOrWindowAfterClosingWhatIsOpen)
{
    AlarmJump_OpenRequest = {1, 1};
    settle();
    EXPECT_EQ(system_parameter.Window_Flag, 1);
    EXPECT_EQ(system_parameter.Window_Sheet, 1);
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 0);

    // Over the open pop-up: the first round only closes it, without a rebuild of its own.
    AlarmJump_OpenRequest = {1, 2};
    AlarmJump_Process();
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(Cur_Sheet, 0);
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 1);
    settle();
    EXPECT_EQ(Cur_Sheet, 2);
    EXPECT_EQ(Pre_Sheet, 0);
    EXPECT_EQ(Item_Count, 2);
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 0);

    // Over a keyboard: the keyboard goes first and the request stays.
    g_sysWindowOpen = 1;
    AlarmJump_OpenRequest = {1, 0};
    AlarmJump_Process();
    EXPECT_EQ(g_keyboardDeletes, 1);
    EXPECT_EQ(g_sysWindowOpen, 0);
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 1);
    EXPECT_EQ(Cur_Sheet, 2);
    settle();
    EXPECT_EQ(Cur_Sheet, 0);

    // A screen the project lacks is dropped.
    AlarmJump_OpenRequest = {1, 4};
    settle();
    EXPECT_EQ(AlarmJump_OpenRequest.pending, 0);
    EXPECT_EQ(Cur_Sheet, 0);
}

// The keyboard an alarm jump deletes takes its open-window kind along: the pop-up the jump then
// opens asks for the communication-error box in its paint while COM1 is in error.
TEST_F(CloseWindowsTest, AKeyboardDeletedByAnAlarmJumpLeavesNoOpenWindowKind)
{
    const StartupHooks saved = g_startupHooks;
    g_sysWindowOpen = 1;
    system_parameter.openWindowKind = 2;  // the decimal keyboard
    AlarmJump_OpenRequest = {1, 1};
    AlarmJump_Process();
    EXPECT_EQ(g_keyboardDeletes, 1);
    EXPECT_EQ(system_parameter.openWindowKind, 0);
    settle();
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    g_startupHooks.com1ErrorState = [] { return 1; };
    UiRequestFlags[10] = 0;
    Sheet_DrawBackground(1, 1);
    EXPECT_EQ(UiRequestFlags[10], 1);
    g_startupHooks = saved;
}

TEST_F(CloseWindowsTest, AlarmClearRequestWithoutScreenClosesThePopupOnlyWhileTheBitIsSet)
{
    openPopup();
    AlarmJump_ClearRequest = {1, ALARM_NO_SCREEN};
    settle();
    EXPECT_EQ(AlarmJump_ClearRequest.pending, 0);
    EXPECT_EQ(system_parameter.Window_Flag, 1);

    Memory_WriteBit(LB_ALARM_CLOSE_POPUP, 1);
    AlarmJump_ClearRequest = {1, ALARM_NO_SCREEN};
    settle();
    EXPECT_EQ(AlarmJump_ClearRequest.pending, 0);
    EXPECT_EQ(system_parameter.Window_Flag, 0);
}

TEST_F(CloseWindowsTest, AlarmClearRequestShowsEvenAWindowAsBaseScreen)
{
    openPopup();
    AlarmJump_ClearRequest = {1, 3};
    settle();
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(Cur_Sheet, 3);

    AlarmJump_ClearRequest = {1, 1};
    settle();
    EXPECT_EQ(Cur_Sheet, 1);
    EXPECT_EQ(system_parameter.Window_Flag, 0);
}

TEST_F(CloseWindowsTest, AnOpenAlarmRequestKeepsTheClosingPopupFromRebuildingTheScreen)
{
    openPopup();
    const uint32_t changedBefore = g_baseItemsCreated;
    AlarmJump_OpenRequest = {1, 2};
    PopupWindow_Close();
    // The base screen was not changed to itself: its items were not made again.
    EXPECT_EQ(Cur_Sheet, 0);
    EXPECT_EQ(g_baseItemsCreated, changedBefore);
}

TEST_F(CloseWindowsTest, IdleCloseTakesOneThingPerRoundThenDeletesTheItemWindows)
{
    openPopup();
    g_openSystemWindows = 1;
    UiRequestFlags[UI_REQ_CLOSE_SEQUENCE] = CLOSE_SEQUENCE_IDLE;

    IdleClose_Step();
    EXPECT_EQ(system_parameter.Window_Flag, 0);
    EXPECT_EQ(g_systemWindowCloses, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], CLOSE_SEQUENCE_IDLE);
    settle();  // the rebuilt screen goes live; the password window closes meanwhile
    EXPECT_EQ(g_systemWindowCloses, 1);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], 0);
    EXPECT_EQ(g_baseItemsCreated, 0u);

    // A message window is one more step.
    MessageTitle = "T";
    MessageText = "x";
    SysMessage_Show();
    UiRequestFlags[UI_REQ_CLOSE_SEQUENCE] = CLOSE_SEQUENCE_IDLE;
    IdleClose_Step();
    EXPECT_EQ(MessageWindow_Flag, 0u);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], CLOSE_SEQUENCE_IDLE);
    EXPECT_EQ(g_screenRebuild, 1);
    IdleClose_Step();  // still rebuilding: the sequence waits
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], CLOSE_SEQUENCE_IDLE);
}

TEST_F(CloseWindowsTest, IdleCloseOverAFullScreenPictureOnlyEnds)
{
    g_closeWindowHooks.fullScreenPictureShown = [] { return true; };
    openPopup();
    UiRequestFlags[UI_REQ_CLOSE_SEQUENCE] = CLOSE_SEQUENCE_IDLE;
    IdleClose_Step();
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], 0);
    EXPECT_EQ(system_parameter.Window_Flag, 1);
}

TEST_F(CloseWindowsTest, ReturnKeyGoesBackToTheReturnScreenWithItsValues)
{
    // Screen 3's numeric display showed 12.5 before screen 0 came.
    Screen_Change(3);
    settle();
    Item_Attr[0].addr(260)->value = 12.5;
    Screen_Change(0);
    settle();

    system_parameter.returnScreen = 3;
    g_sysWindowOpen = 1;
    UiRequestFlags[UI_REQ_CLOSE_SEQUENCE] = CLOSE_SEQUENCE_RETURN_KEY;
    ReturnKey_Step();
    EXPECT_EQ(g_keyboardDeletes, 1);
    EXPECT_EQ(Cur_Sheet, 0);
    ReturnKey_Step();  // the screen is being rebuilt: nothing yet
    EXPECT_EQ(Cur_Sheet, 0);
    settle();
    EXPECT_EQ(Cur_Sheet, 3);
    EXPECT_EQ(system_parameter.returnState[0], 0);
    EXPECT_EQ(Item_Count, 1);
    EXPECT_EQ(Item_Attr[0].addr(260)->value, 12.5);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CLOSE_SEQUENCE], 0);
    EXPECT_EQ(g_screenChanged, 1u);
}

}  // namespace

namespace {

TEST_F(CloseWindowsTest, AlarmExportShowsItsMessageAndResultRequestsAreTaken)
{
    UiRequestFlags[43] = 1;
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(UiRequestFlags[43], 0);
    EXPECT_EQ(MessageWindow_Flag, 1u);
    EXPECT_STREQ(MessageTitle, "Export Alarm Data");
    EXPECT_STREQ(MessageText, "Exporting.......\nPlease Wait......");

    static int shown[2];
    shown[0] = shown[1] = 0;
    g_resultBoxHooks.showError = [] { ++shown[0]; };
    g_resultBoxHooks.showFinished = [] { ++shown[1]; };
    UiRequestFlags[44] = UiRequestFlags[45] = 1;
    ScreenPasses_RunSysWindows();
    EXPECT_EQ(shown[0], 1);
    EXPECT_EQ(shown[1], 1);
    EXPECT_EQ(UiRequestFlags[44] + UiRequestFlags[45], 0);
    g_resultBoxHooks = ResultBoxHooks{};
}

}  // namespace
