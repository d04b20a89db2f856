// Start-up with and without a project, and the task sets, on the manual tick.
#include "debugprintf.h"
#include "itemvalues.h"
#include "projectload.h"
#include "lcd.h"
#include "os.h"
#include "simconfig.h"
#include "startup.h"
#include "tasktable.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace {

// The start-up runs on other threads than the test, so the sink appends to the text under a lock.
std::mutex g_debugMutex;
std::string g_debug;

void captureDebug(const char *text)
{
    std::lock_guard<std::mutex> lk(g_debugMutex);
    g_debug += text;
}

int g_projectPresent = 0;
int g_startScreenSet = -1;
int g_loadedScreen = -1;

int projectExists() { return g_projectPresent; }
int startScreenFive() { return 5; }
int threeScreens() { return 3; }
void setStartScreen(int s) { g_startScreenSet = s; }
void loadScreen(int s, int) { g_loadedScreen = s; }

// Asks the kernel about each priority up to and including OS_LOWEST_PRIO. Comparing the whole set
// makes an unexpected task fail a test just as a missing one does.
std::set<int> livePriorities()
{
    std::set<int> prios;
    for (int p = 0; p <= OS_LOWEST_PRIO; ++p)
        if (OS_TaskExists(INT8U(p)))
            prios.insert(p);
    return prios;
}

// Brings up the simulator on its own thread for each test. A test sets its hooks and
// g_projectPresent first, then calls run(); TearDown stops the kernel and collects the thread.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        Sim_SetPortrait(false);
        // Clearing the table drops steps a former test installed. Just projectExists is filled,
        // and it answers 0 until the test sets g_projectPresent.
        g_startupHooks = StartupHooks{};
        g_startupHooks.projectExists = projectExists;
        g_projectPresent = 0;
        g_startScreenSet = -1;
        g_loadedScreen = -1;
        {
            std::lock_guard<std::mutex> lk(g_debugMutex);
            g_debug.clear();
        }
        Debug_SetSink(captureDebug);
        // Time then moves on by OS_TickStep(), which lets the tests count ticks exactly.
        OS_SetManualTick(true);
    }
    void TearDown() override
    {
        // The kernel has to stop before the join, because the GUI thread is running it. joinable()
        // is false if a test ended before run() started the thread.
        EXPECT_TRUE(OS_Shutdown(3000));
        if (gui.joinable())
            gui.join();
        // Taken away after the join, so the GUI thread can no longer be printing through it.
        Debug_SetSink(nullptr);
        g_startupHooks = StartupHooks{};
    }
    // The GUI thread: Sim_Init, then the kernel; the test steps ticks until the start set runs.
    void run()
    {
        // The hooks must be in place by now, as the new thread reads them during start-up.
        gui = std::thread(GUI_Thead);
        // A failed ASSERT leaves just this function; the calling test goes on to its own checks.
        ASSERT_TRUE(OS_WaitIdle());
        ASSERT_TRUE(OS_TickStep(10));
    }
    std::thread gui;
};

TEST_F(StartUp, WithoutProjectOnlyTheReducedSetRuns)
{
    run();
    // ids 8, 5, 21, 23, 0 are priorities 10, 7, 23, 25, 2; the start task and the kernel's own.
    EXPECT_EQ(livePriorities(), (std::set<int>{0, 2, 7, 10, 23, 25, 62, 63}));
    EXPECT_EQ(std::string(g_debug).find("init end"), std::string::npos);
}

TEST_F(StartUp, WithProjectTheWholeSetRunsAndBootingIsShown)
{
    g_projectPresent = 1;
    g_startupHooks.startScreen = startScreenFive;
    g_startupHooks.screenCount = threeScreens;
    g_startupHooks.setStartScreen = setStartScreen;
    g_startupHooks.loadScreen = loadScreen;
    run();
    // Macros (22) end at once in the simulator.
    EXPECT_EQ(livePriorities(),
              (std::set<int>{0, 3, 4, 5, 6, 7, 10, 17, 18, 20, 21, 24, 25, 62, 63}));
    // Start screen 5 of 3 falls back to 0, which is written back and loaded.
    EXPECT_EQ(g_startScreenSet, 0);
    EXPECT_EQ(g_loadedScreen, 0);
    EXPECT_EQ(Cur_Sheet, 0);
    {
        std::lock_guard<std::mutex> lk(g_debugMutex);
        EXPECT_NE(g_debug.find("init end 0\r\n"), std::string::npos);
    }
    // "Booting..." in blue at (220, 126) on white.
    const int n = LCD_GetSide();
    // The area is 120 by 24 pixels, 2880 in all. Asking for more than 100 blue ones proves there
    // is text without tying the test to exact glyph shapes.
    int blue = 0;
    for (int y = 126; y < 150; ++y)
        for (int x = 220; x < 340; ++x)
            blue += LCD_FrameBuffer()[x + y * n] == 0x0000F8;
    EXPECT_GT(blue, 100);
    // White is not 0xFFFFFF here: full 5-bit red and blue give 31 << 3 = 0xF8, and full 6-bit
    // green gives 63 << 2 = 0xFC.
    EXPECT_EQ(LCD_FrameBuffer()[0], 0xF8FCF8u);
}

// With macros to run, the macro task stays and runs a round every 96 ticks; without, it ends
// at its first round.
TEST_F(StartUp, TheMacroTaskRunsWhileThereAreMacrosToRun)
{
    g_projectPresent = 1;
    // Static, so that the lambda can use them without a capture, and atomic, because the macro
    // task runs it on another thread.
    static std::atomic<int> rounds{0};
    static std::atomic<bool> macros{true};
    // Statics outlive the test body, so a repeated run in the same process needs them set again.
    rounds = 0;
    macros = true;
    // The result tells the macro task whether to stay: true keeps it for another round, false ends
    // it.
    g_workerPasses.macros = [] {
        ++rounds;
        return macros.load();
    };
    run();
    EXPECT_TRUE(OS_TaskExists(22));
    // The count after run() is the base, so the check below depends on one more round per 96 ticks
    // and not on when the first one came.
    const int first = rounds;
    EXPECT_GE(first, 1);
    ASSERT_TRUE(OS_TickStep(96));
    EXPECT_EQ(rounds, first + 1);
    // The task learns of this at its next round, hence the further 96 ticks before it is expected
    // to be gone.
    macros = false;
    ASSERT_TRUE(OS_TickStep(96));
    EXPECT_FALSE(OS_TaskExists(22));
    // TearDown resets the start-up hooks but not the worker passes, so this one is taken back
    // here.
    g_workerPasses.macros = nullptr;
}

TEST_F(StartUp, TaskSetsAndTheSystemWindowBracket)
{
    g_projectPresent = 1;
    run();
    // The running set serves as the reference: each stop below has to be undone to exactly this
    // set.
    const std::set<int> before = livePriorities();

    Task_CreateById(7);  // no entry: nothing
    Task_CreateById(5);  // taken: nothing
    EXPECT_EQ(livePriorities(), before);
    EXPECT_EQ(Task_FindEntry(7), nullptr);
    // Ids and priorities are different numbers: id 16 runs at priority 18. Task_FindEntry() and
    // Task_CreateById() take the id, OS_TaskExists() the priority.
    ASSERT_NE(Task_FindEntry(16), nullptr);
    EXPECT_EQ(Task_FindEntry(16)->prio, 18);
    EXPECT_EQ(Task_FindEntry(5)->stackWords, 4096u);

    // The first call opens the bracket, returns 1 and takes the tasks at priorities 18 and 6 away.
    EXPECT_EQ(SysWindow_Enter(), 1);
    EXPECT_FALSE(OS_TaskExists(18));
    EXPECT_FALSE(OS_TaskExists(6));
    // Cleared while the bracket is open, so the 1 found after SysWindow_Leave() must have been set
    // later than this.
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 0;
    EXPECT_EQ(SysWindow_Enter(), 0);  // already open: nothing changes
    EXPECT_FALSE(OS_TaskExists(6));

    SysWindow_Leave();
    ASSERT_TRUE(OS_WaitIdle());
    EXPECT_EQ(livePriorities(), before);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1);
    // Cleared again so that a second SysWindow_Leave() that still did its work would show.
    UiRequestFlags[UI_REQ_CREATE_ITEMS] = 0;
    SysWindow_Leave();  // nothing open: nothing happens
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 0);

    Task_StopScreenWorkers();
    ASSERT_TRUE(OS_WaitIdle());
    // Erasing 22 does nothing if the macro task has already ended. From the full set of the
    // project test, 0, 3, 4, 7, 17, 20, 21, 24, 62 and 63 would remain.
    std::set<int> stopped = before;
    for (int p : {22, 25, 18, 10, 6, 5})
        stopped.erase(p);
    EXPECT_EQ(livePriorities(), stopped);
    Task_StartScreenWorkers();
    ASSERT_TRUE(OS_WaitIdle());
    EXPECT_EQ(livePriorities(), before);

    Task_StopForTransfer();
    ASSERT_TRUE(OS_WaitIdle());
    // The screen, transfer-message, wait-download, PC link and start tasks survive.
    EXPECT_EQ(livePriorities(), (std::set<int>{0, 7, 24, 25, 62, 63}));
}

// Every step of the start-up, the loading, the system-window bracket and every worker task's
// pass reaches the part that does it once the program has installed its parts: none is left
// doing nothing.
TEST(StartUpWiring, EveryEntryIsFilledByTheProgramsParts)
{
    // All four tables are emptied first, so a pointer left by another test cannot pass for one
    // that Sim_InstallHooks() filled.
    g_startupHooks = StartupHooks{};
    g_projectLoadHooks = ProjectLoadHooks{};
    g_screenHooks = ScreenHooks{};
    g_workerPasses = WorkerPasses{};
    Sim_InstallHooks();
    const StartupHooks &s = g_startupHooks;
    const ScreenHooks &w = g_screenHooks;
    // The flags are worked out as the array is built, so it has to come after Sim_InstallHooks().
    const struct {
        const char *name;
        bool set;
    } entries[] = {
        {"resetScreenValueCache", s.resetScreenValueCache != nullptr},
        {"resetRuntimeState", s.resetRuntimeState != nullptr},
        {"projectExists", s.projectExists != nullptr},
        {"showCorrupt", s.showCorrupt != nullptr},
        {"calibrationDefaults", s.calibrationDefaults != nullptr},
        {"sysParaLoad", s.sysParaLoad != nullptr},
        {"logoFlag", s.logoFlag != nullptr},
        {"logoTime", s.logoTime != nullptr},
        {"logoLoadAndDraw", s.logoLoadAndDraw != nullptr},
        {"readMessages", s.readMessages != nullptr},
        {"startAlarms", s.startAlarms != nullptr},
        {"clearPopupOpen", s.clearPopupOpen != nullptr},
        {"startScreen", s.startScreen != nullptr},
        {"setStartScreen", s.setStartScreen != nullptr},
        {"screenCount", s.screenCount != nullptr},
        {"itemCount", s.itemCount != nullptr},
        {"loadScreen", s.loadScreen != nullptr},
        {"openCom1", s.openCom1 != nullptr},
        {"com2Configured", s.com2Configured != nullptr},
        {"openCom2", s.openCom2 != nullptr},
        {"disableCom2", s.disableCom2 != nullptr},
        {"resetLinks", s.resetLinks != nullptr},
        {"armSystemReport", s.armSystemReport != nullptr},
        {"com1ErrorState", s.com1ErrorState != nullptr},
        {"historyLoad", g_projectLoadHooks.historyLoad != nullptr},
        {"recipeLoadStart", g_projectLoadHooks.recipeLoadStart != nullptr},
        {"macrosLoad", g_projectLoadHooks.macrosLoad != nullptr},
        {"resetLinkState", g_projectLoadHooks.resetLinkState != nullptr},
        {"setScreenEnabled", w.setScreenEnabled != nullptr},
        {"closeMessageWindow", w.closeMessageWindow != nullptr},
        {"clearPendingEntry", w.clearPendingEntry != nullptr},
        {"popupOpen", w.popupOpen != nullptr},
        {"closePopup", w.closePopup != nullptr},
        {"setScreenRebuild", w.setScreenRebuild != nullptr},
        {"redrawScreen", w.redrawScreen != nullptr},
        {"changeToCurrentScreen", w.changeToCurrentScreen != nullptr},
        {"deleteItemWindows", w.deleteItemWindows != nullptr},
        {"commErrorPending", w.commErrorPending != nullptr},
        {"clearKeyboardWindow", w.clearKeyboardWindow != nullptr},
        {"screen pass", g_workerPasses.screen != nullptr},
        {"system pass", g_workerPasses.system != nullptr},
        {"data refresh pass", g_workerPasses.dataRefresh != nullptr},
        {"system windows pass", g_workerPasses.sysWindows != nullptr},
        {"idle screen pass", g_workerPasses.idleScreen != nullptr},
        {"alarm scan pass", g_workerPasses.alarmScan != nullptr},
        {"statistics pass", g_workerPasses.commStats != nullptr},
        {"wait-download pass", g_workerPasses.waitDownload != nullptr},
        {"transfer message pass", g_workerPasses.transferMessage != nullptr},
        {"COM1 link pass", g_workerPasses.com1Link != nullptr},
        {"COM2 link pass", g_workerPasses.com2Link != nullptr},
        {"PC link pass", g_workerPasses.pcLink != nullptr},
        {"macro round", g_workerPasses.macros != nullptr},
    };
    // EXPECT instead of ASSERT lets one run name every empty entry.
    for (const auto &e : entries)
        EXPECT_TRUE(e.set) << e.name;
    // Entering a keyboard or system window drops the numeric entry value an item left.
    Num_DisplayValue = 12.5;
    // With the hook empty the value stays 12.5 and the check below fails, where calling it would
    // crash the test program.
    if (w.clearPendingEntry)
        w.clearPendingEntry();
    EXPECT_EQ(Num_DisplayValue, 0.0);
    // The installed parts would otherwise stay in place for later tests.
    g_startupHooks = StartupHooks{};
    g_projectLoadHooks = ProjectLoadHooks{};
    g_screenHooks = ScreenHooks{};
    g_workerPasses = WorkerPasses{};
}

// The day of the week of a date, 0 Sunday to 6 Saturday.
int weekdayOf(int year, int month, int day)
{
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day shifts the dates from March
    // on.
    if (month < 3)
        --year;
    // For 3 March 2024 the sum is 2024 + 506 - 20 + 5 + 2 + 3 = 2520, which 7 divides evenly, so
    // the result is 0, Sunday.
    return (year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7;
}

TEST(PanelClock, TakesThePcDateTimeAndWeekdayFromSunday)
{
    // The helper is the yardstick for the clock, so it is first checked against two known dates.
    ASSERT_EQ(weekdayOf(2026, 12, 28), 1);  // a Monday
    ASSERT_EQ(weekdayOf(2024, 3, 3), 0);    // a Sunday
    PanelClock = PanelClockRecord{};
    // -1 lies outside 0 to 6, so a weekday that the update leaves alone cannot match.
    PanelClock.weekday = -1;
    PanelClock_Update();
    EXPECT_GE(PanelClock.year, 2024);
    EXPECT_GE(PanelClock.month, 1);
    EXPECT_LE(PanelClock.month, 12);
    EXPECT_GE(PanelClock.day, 1);
    // Worked out from the date the same update stored, not from a second look at the PC's clock,
    // so midnight passing in between cannot upset it.
    EXPECT_EQ(PanelClock.weekday, weekdayOf(PanelClock.year, PanelClock.month, PanelClock.day));
}

}  // namespace
