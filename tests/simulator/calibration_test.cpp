// Touch calibration: the fit of the six coefficients, the crosses' hit boxes, a run touched on
// the kit, and the time-out of an untouched run.
#include "calibration.h"
#include "debugprintf.h"
#include "messagewindow.h"
#include "os.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "syswindowtest.h"
#include "simtestgui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>


namespace {

class Calibration : public SysWindowTest {
protected:
    void SetUp() override
    {
        SysWindowTest::SetUp();
        system_parameter.orientation = 0;
        std::memset(g_retentiveSettings, 0, RETENTIVE_SETTINGS_SIZE);
        OS_SetManualTick(true);  // the result's wait passes at once
    }
    void TearDown() override
    {
        OS_SetManualTick(false);
        SysWindowTest::TearDown();
    }
    // A controller whose raw y counts 8 per panel x from 100 and whose raw x counts 16 per panel
    // y from 200: X = (8192 y - 819200) / 65536, Y = (4096 x - 819200) / 65536.
    static void recordLinear()
    {
        for (int i = 0; i < 5; ++i) {
            Calibration_Recorded.y[i] = 8 * CalibrationCrosses[i].x + 100;
            Calibration_Recorded.x[i] = 16 * CalibrationCrosses[i].y + 200;
            Calibration_Recorded.xfb[i] = CalibrationCrosses[i].x;
            Calibration_Recorded.yfb[i] = CalibrationCrosses[i].y;
        }
    }
};

TEST_F(Calibration, SolverReproducesALinearMapping)
{
    Calibration_SetDefaults();
    const double a = 0, b = 8192, c = -819200, d = 4096, e = 0, f = -819200;
    recordLinear();
    ASSERT_EQ(Calibration_Solve(), 0);
    const CalibrationData &k = system_parameter.calibration;
    EXPECT_NEAR(k.a, a, 2);
    EXPECT_NEAR(k.b, b, 2);
    EXPECT_NEAR(k.c, c, 65536.0 / 64);
    EXPECT_NEAR(k.d, d, 2);
    EXPECT_NEAR(k.e, e, 2);
    EXPECT_NEAR(k.f, f, 65536.0 / 64);
    EXPECT_EQ(k.divider, 65536);
    // Every cross comes out within a pixel of where it is.
    for (int i = 0; i < 5; ++i) {
        const double x = Calibration_Recorded.x[i], y = Calibration_Recorded.y[i];
        EXPECT_NEAR((k.a * x + k.b * y + k.c) / 65536.0, CalibrationCrosses[i].x, 1.0) << i;
        EXPECT_NEAR((k.d * x + k.e * y + k.f) / 65536.0, CalibrationCrosses[i].y, 1.0) << i;
    }
}

TEST_F(Calibration, EqualReadingsFailAndLeaveTheDefaults)
{
    Calibration_SetDefaults();
    const CalibrationData before = system_parameter.calibration;
    EXPECT_EQ(before.a, -16283);
    EXPECT_EQ(before.f, -1568170);
    for (int i = 0; i < 5; ++i)
        Calibration_Recorded.x[i] = Calibration_Recorded.y[i] = 1000;
    EXPECT_EQ(Calibration_Solve(), 1);
    EXPECT_EQ(system_parameter.calibration.a, before.a);
    EXPECT_EQ(system_parameter.calibration.c, before.c);
}

TEST_F(Calibration, HitBoxesReachHalfTheirSizeAroundTheCross)
{
    struct Case {
        int w, h, inside;
    };
    for (const Case c : {Case{480, 272, 40}, Case{320, 240, 40}, Case{800, 480, 80}}) {
        startSimGui(c.w, c.h, true);
        Wm_Init();
        Calibration_Reset();
        Calibration_SetDefaults();
        Calibration_Start();
        while (Wm_Exec1()) {
        }
        const int x = CalibrationCrosses[0].x, y = CalibrationCrosses[0].y;
        EXPECT_TRUE(Calibration_HitTest(x + c.inside, y)) << c.w;
        EXPECT_FALSE(Calibration_HitTest(x + c.inside + 1, y)) << c.w;
        EXPECT_TRUE(Calibration_HitTest(x - c.inside, y - c.inside)) << c.w;
        EXPECT_FALSE(Calibration_HitTest(x, y + c.inside + 1)) << c.w;
    }
}

TEST_F(Calibration, RunOnTheKitEndsAtTheFifthCrossAndStoresTheDefaultsOfAFailedFit)
{
    system_parameter.calibration = CalibrationData{};
    UiRequestFlags[0] = 1;
    SysWindow_OpenRequested();
    ASSERT_NE(Calibration_Handle, 0);
    EXPECT_EQ(UiRequestFlags[0], 0);
    EXPECT_EQ(Idle_ScreenUp, 1);
    while (Wm_Exec1()) {
    }
    tap(300, 200);  // outside the first box: ignored
    EXPECT_EQ(Calibration_Index, 0u);
    for (int i = 0; i < 5; ++i) {
        tap(CalibrationCrosses[i].x + 3, CalibrationCrosses[i].y - 3);
        EXPECT_EQ(Calibration_Index, i < 4 ? uint32_t(i + 1) : 0u + 5u);
    }
    // The simulator's controller gives no raw readings: the fit fails, the defaults are stored.
    EXPECT_EQ(Calibration_LastResult, 1);
    EXPECT_EQ(Calibration_Handle, 0);
    EXPECT_EQ(Idle_ScreenUp, 0);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    system_parameter.calibration = CalibrationData{};
    Calibration_Load();
    EXPECT_EQ(system_parameter.calibration.a, -16283) << "the stored coefficients";
    EXPECT_EQ(system_parameter.calibration.divider, 65536);
}

TEST_F(Calibration, TheCrossesAsDrawnAreWhereATouchCounts)
{
    Calibration_Reset();
    Calibration_SetDefaults();
    Calibration_Start();
    // Whatever the boxes held before, the drawing of the crosses places them.
    for (CalibrationBox &b : CalibrationHitBoxes)
        b = CalibrationBox{0, 0, 0, 0};
    while (Wm_Exec1()) {
    }
    for (int i = 0; i < 5; ++i) {
        const CalibrationBox &b = CalibrationHitBoxes[i];
        EXPECT_EQ(b.x0, CalibrationCrosses[i].x - 40) << i;
        EXPECT_EQ(b.y0, CalibrationCrosses[i].y - 40) << i;
        EXPECT_EQ(b.width, 80) << i;
        EXPECT_EQ(b.height, 80) << i;
    }
    tap(CalibrationCrosses[0].x, CalibrationCrosses[0].y);
    EXPECT_EQ(Calibration_Index, 1u);
    // The next drawing leaves the touched cross's box as it was and places the others again.
    CalibrationHitBoxes[0] = CalibrationHitBoxes[1] = CalibrationBox{1, 1, 0, 0};
    while (Wm_Exec1()) {
    }
    EXPECT_EQ(CalibrationHitBoxes[0].x0, 1);
    EXPECT_EQ(CalibrationHitBoxes[0].width, 80);
    EXPECT_EQ(CalibrationHitBoxes[1].x0, CalibrationCrosses[1].x - 40);
    tap(CalibrationCrosses[1].x - 40, CalibrationCrosses[1].y + 40);
    EXPECT_EQ(Calibration_Index, 2u);
    Wm_DeleteWindow(Calibration_Handle);
}

// The columns of the display's rows y0..y1 that hold black, the colour of the calibration's texts
// (its crosses are red): the leftmost and the rightmost, -1 when there is none.
static std::pair<int, int> blackColumns(int width, int y0, int y1)
{
    int left = -1, right = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < width; ++x)
            if ((framePixel(x, y) & 0xFFFFFF) == 0) {
                left = left < 0 || x < left ? x : left;
                right = x > right ? x : right;
            }
    return {left, right};
}

TEST_F(Calibration, TextsFitEveryPanelInBothOrientations)
{
    struct Case {
        int w, h;
        bool portrait;
        int resultY;  // the top of the closing text
    };
    for (const Case c : {Case{320, 240, false, 108}, Case{320, 240, true, 108},
                         Case{480, 272, false, 124}, Case{480, 272, true, 124},
                         Case{800, 480, false, 228}, Case{800, 480, true, 228}}) {
        SCOPED_TRACE(std::to_string(c.w) + (c.portrait ? " turned" : ""));
        startSimGui(c.w, c.h, true, c.portrait);
        Wm_Init();
        Calibration_Reset();
        Calibration_SetDefaults();
        Calibration_Start();
        while (Wm_Exec1()) {
        }
        const int width = c.portrait ? c.h : c.w;
        // The request stands whole in the top rows: neither edge of the display cuts it.
        const auto [left, right] = blackColumns(width, 0, 23);
        EXPECT_GT(left, 0);
        EXPECT_LT(right, width - 1);
        EXPECT_GT(right - left, 150) << "the whole line is written";
        Calibration_Finish();
        const auto [rLeft, rRight] = blackColumns(width, c.resultY, c.resultY + 23);
        EXPECT_GT(rLeft, 0);
        EXPECT_LT(rRight, width - 1);
        EXPECT_GT(rRight - rLeft, 120);
        Wm_DeleteWindow(Calibration_Handle);
    }
    Sim_SetPortrait(false);
}

// The 800x480 panels' own start writes the opening's debug line a second time and closes a
// message on show when the crosses come up; the others leave the message to the screen change
// that ends the run.
TEST_F(Calibration, WidePanelsStartWithTheirOwnLineAndCloseTheMessageWindow)
{
    struct Case {
        int w, h;
        uint32_t flagAfter;
        int settingLines;  // debug lines "Calibrate_Setting\r\n"
    };
    static std::string debugText;
    for (const Case c : {Case{800, 480, 0, 2}, Case{480, 272, 1, 1}, Case{320, 240, 1, 1}}) {
        SCOPED_TRACE(c.w);
        startSimGui(c.w, c.h, true, false);
        Wm_Init();
        Calibration_Reset();
        MessageTitle = "Communicate Error";
        MessageText = "com1";
        SysMessage_Show();
        ASSERT_EQ(MessageWindow_Flag, 1u);
        UiRequestFlags[0] = 1;
        debugText.clear();
        Debug_SetSink([](const char *text) { debugText += text; });
        SysWindow_OpenRequested();
        Debug_SetSink(nullptr);
        ASSERT_NE(Calibration_Handle, 0);
        EXPECT_EQ(MessageWindow_Flag, c.flagAfter);
        int lines = 0;
        for (size_t at = debugText.find("Calibrate_Setting\r\n"); at != std::string::npos;
             at = debugText.find("Calibrate_Setting\r\n", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.settingLines);
        Wm_DeleteWindow(Calibration_Handle);
        MessageWindow_Close();
    }
}

TEST_F(Calibration, UntouchedRunEndsAfterFiveSecondChanges)
{
    UiRequestFlags[0] = 1;
    PanelClock.second = 0;
    SysWindow_OpenRequested();
    ASSERT_NE(Calibration_Handle, 0);
    // The screen task's pass counts the clock's second changes.
    for (int s = 1; s <= 4; ++s) {
        PanelClock.second = s;
        Calibration_TimeoutStep();
        Calibration_TimeoutStep();  // no change: no count
    }
    EXPECT_NE(Calibration_Handle, 0);
    PanelClock.second = 5;
    Calibration_TimeoutStep();
    EXPECT_EQ(Calibration_Handle, 0);
    EXPECT_EQ(Calibration_Timeout, 0);
}

// A touch outside the current cross records nothing and moves to no other cross; it only starts
// the time-out again, so the run lasts five more second changes from it.
TEST_F(Calibration, ATouchBesideTheCrossOnlyRestartsTheTimeOut)
{
    UiRequestFlags[0] = 1;
    PanelClock.second = 0;
    SysWindow_OpenRequested();
    ASSERT_NE(Calibration_Handle, 0);
    while (Wm_Exec1()) {
    }
    for (int s = 1; s <= 4; ++s) {
        PanelClock.second = s;
        Calibration_TimeoutStep();
    }
    EXPECT_EQ(Calibration_Timeout, 5);
    tap(CalibrationCrosses[0].x + 41, CalibrationCrosses[0].y);
    EXPECT_EQ(Calibration_Index, 0u);
    EXPECT_EQ(Calibration_Timeout, 1);
    EXPECT_EQ(Calibration_Recorded.xfb[0], 0) << "nothing recorded";
    for (int s = 5; s <= 8; ++s) {
        PanelClock.second = s;
        Calibration_TimeoutStep();
    }
    EXPECT_NE(Calibration_Handle, 0) << "four changes since the touch";
    PanelClock.second = 9;
    Calibration_TimeoutStep();
    EXPECT_EQ(Calibration_Handle, 0);
    EXPECT_EQ(Calibration_Index, 0u);
    EXPECT_EQ(Idle_ScreenUp, 0) << "a failure is no longer held back by the crosses";
}

TEST_F(Calibration, ResultWaitLeavesTheGuiLockToOthers)
{
    // The real clock: the result stays 600 ticks (1.2 s) while another thread draws.
    OS_SetManualTick(false);
    Calibration_SetDefaults();
    Calibration_Start();
    std::atomic<bool> finished{false};
    std::thread finisher([&] {
        Calibration_Finish();
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto before = std::chrono::steady_clock::now();
    Gui_Lock();
    Gui_Unlock();
    const auto waited = std::chrono::steady_clock::now() - before;
    EXPECT_FALSE(finished.load()) << "the result is still shown";
    EXPECT_LT(waited, std::chrono::milliseconds(300)) << "the lock was free during the wait";
    finisher.join();
    EXPECT_EQ(Idle_ScreenUp, 0);
}

}  // namespace
