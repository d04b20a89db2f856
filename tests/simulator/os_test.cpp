// The kernel's facts under the manual tick: which task runs, and when.
#include "os.h"
#include "gui.h"
#include "tasktable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex g_logMutex;
std::vector<std::string> g_log;
OS_EVENT *g_sem = nullptr;
OsLock g_testLock;

void note(const std::string &s)
{
    std::lock_guard<std::mutex> lk(g_logMutex);
    g_log.push_back(s);
}

std::vector<std::string> takeLog()
{
    std::lock_guard<std::mutex> lk(g_logMutex);
    return g_log;
}

bool logHas(const std::string &entry)
{
    std::lock_guard<std::mutex> lk(g_logMutex);
    return std::find(g_log.begin(), g_log.end(), entry) != g_log.end();
}

// Waits on a thread that is no task until a task has written the entry.
bool waitForLog(const std::string &entry)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!logHas(entry)) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Computing without a kernel call, as task code does between calls.
void spinFor(std::chrono::milliseconds span)
{
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
    }
}

// The probe: how many tasks are inside their own code at once. The kernel lets one run at a time.
std::atomic<int> g_inside{0};
std::atomic<int> g_mostInside{0};

void enterUserCode()
{
    const int now = ++g_inside;
    int most = g_mostInside.load();
    while (now > most && !g_mostInside.compare_exchange_weak(most, now)) {
    }
}

void leaveUserCode()
{
    --g_inside;
}

void parkForever()
{
    for (;;)
        OSTimeDly(60000);
}

void logPrioAndPark(void *arg)
{
    note(std::to_string(reinterpret_cast<intptr_t>(arg)));
    parkForever();
}

void urgent5(void *)
{
    note("5");
    parkForever();
}

void createsUrgent(void *)
{
    note("20a");
    OSTaskCreate(urgent5, nullptr, nullptr, 5);
    note("20b");
    parkForever();
}

void pender(void *)
{
    note("5w");
    INT8U err = 99;
    OSSemPend(g_sem, 0, &err);
    note(err == OS_ERR_NONE ? "5r" : "5err");
    parkForever();
}

void poster(void *)
{
    note("20a");
    OSSemPost(g_sem);
    note("20b");
    parkForever();
}

void delayZero(void *)
{
    note("10a");
    const INT32U t = OSTimeGet();
    OSTimeDly(0);
    note(OSTimeGet() == t ? "10b" : "10late");
    parkForever();
}

void delayUnderLock(void *)
{
    OSSchedLock();
    note("10a");
    const INT32U t = OSTimeGet();
    OSTimeDly(5);
    note(OSTimeGet() == t ? "10b" : "10late");
    OSSchedUnlock();
    note("10c");
    parkForever();
}

void deletesEmpty(void *)
{
    note(OSTaskDel(40) == OS_ERR_TASK_NOT_EXIST ? "del-empty" : "del-wrong");
    note(OS_TaskExists(11) ? "11-alive" : "11-gone");
    parkForever();
}

void firstAt15(void *)
{
    note("first");
    parkForever();
}

void secondAt15(void *)
{
    note("second");
    parkForever();
}

void createsTaken(void *)
{
    note(OSTaskCreate(secondAt15, nullptr, nullptr, 15) == OS_ERR_PRIO_EXIST ? "taken" : "created");
    parkForever();
}

void sleeper3(void *)
{
    OSTimeDly(3);
    note("woke@" + std::to_string(OSTimeGet()));
    parkForever();
}

void lockTaker5(void *)
{
    note("5try");
    OsLock_Enter(&g_testLock);
    note("5locked");
    OsLock_Leave(&g_testLock);
    parkForever();
}

void lockHolder20(void *)
{
    OsLock_Enter(&g_testLock);
    OSTaskCreate(lockTaker5, nullptr, nullptr, 5);  // runs at once, waits for the lock
    note("20holds");
    OsLock_Leave(&g_testLock);  // the waiter is more urgent: it runs before this returns
    note("20after");
    parkForever();
}

// Releases the test lock as the graphics kit's scope guards do: from a destructor.
struct TestLockGuard {
    TestLockGuard() { OsLock_Enter(&g_testLock); }
    ~TestLockGuard() { OsLock_Leave(&g_testLock); }
};

void lockTakerDeletes20(void *)
{
    note("5try");
    OsLock_Enter(&g_testLock);
    note("5locked");
    OSTaskDel(20);  // 20 gave up the baton inside its guard's release
    note(OS_TaskExists(20) ? "20-alive" : "20-gone");
    OsLock_Leave(&g_testLock);
    parkForever();
}

void guardHolder20(void *)
{
    {
        TestLockGuard guard;
        OSTaskCreate(lockTakerDeletes20, nullptr, nullptr, 5);  // runs at once, waits for the lock
        note("20holds");
    }
    note("20after");  // deleted inside the release: it runs on to its next kernel call
    OSTimeDly(1);
    note("20-after-delete");
    parkForever();
}

void victim30(void *)
{
    note("30");
    parkForever();
}

void replacement30(void *)
{
    note("30new");
    parkForever();
}

void deleter10(void *)
{
    OSTaskDel(30);
    note(OS_TaskExists(30) ? "30-alive" : "30-gone");
    OSTaskCreate(replacement30, nullptr, nullptr, 30);
    OSTaskDel(OS_PRIO_SELF);
    note("10-after-self-delete");
}

struct Scenario {
    const char *name;
    std::vector<std::pair<INT8U, void (*)(void *)>> tasks;  // created before the start
    INT32U ticks;                                           // stepped after the start
    std::vector<std::string> expected;
};

void PrintTo(const Scenario &s, std::ostream *os)
{
    *os << s.name;
}

// Each test starts a fresh kernel on the manual tick and stops it again.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> lk(g_logMutex);
            g_log.clear();
        }
        OS_SetManualTick(true);
        OSInit();
        g_sem = OSSemCreate(0);
        OsLock_Init(&g_testLock, "test lock");
    }
    void TearDown() override
    {
        EXPECT_TRUE(OS_Shutdown(3000));
        if (kernel.joinable())
            kernel.join();
    }
    void start()
    {
        kernel = std::thread(OSStart);
        ASSERT_TRUE(OS_WaitIdle());
    }
    std::thread kernel;
};

class KernelFacts : public KernelTest, public ::testing::WithParamInterface<Scenario> {};

TEST_P(KernelFacts, RunsTasksInOrder)
{
    const Scenario &s = GetParam();
    for (const auto &t : s.tasks)
        ASSERT_EQ(OSTaskCreate(t.second, reinterpret_cast<void *>(intptr_t(t.first)), nullptr,
                               t.first),
                  OS_ERR_NONE);
    start();
    ASSERT_TRUE(OS_TickStep(s.ticks));
    EXPECT_EQ(takeLog(), s.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kernel, KernelFacts,
    ::testing::Values(
        Scenario{"MostUrgentFirst",
                 {{20, logPrioAndPark}, {10, logPrioAndPark}, {30, logPrioAndPark}},
                 0,
                 {"10", "20", "30"}},
        Scenario{"CreateMoreUrgentSwitchesAtOnce", {{20, createsUrgent}}, 0, {"20a", "5", "20b"}},
        Scenario{"ReadyMoreUrgentSwitchesAtOnce",
                 {{5, pender}, {20, poster}},
                 0,
                 {"5w", "20a", "5r", "20b"}},
        Scenario{"DelayZeroReturnsAtOnce",
                 {{10, delayZero}, {11, logPrioAndPark}},
                 0,
                 {"10a", "10b", "11"}},
        Scenario{"DelayUnderSchedulerLockReturnsAtOnce",
                 {{10, delayUnderLock}, {11, logPrioAndPark}},
                 0,
                 {"10a", "10b", "10c", "11"}},
        Scenario{"DeleteOfEmptyPriorityDoesNothing",
                 {{10, deletesEmpty}, {11, logPrioAndPark}},
                 0,
                 {"del-empty", "11-alive", "11"}},
        Scenario{"CreatingTakenPriorityChangesNothing",
                 {{10, createsTaken}, {15, firstAt15}},
                 0,
                 {"taken", "first"}},
        Scenario{"DelayOfThreeTicks", {{10, sleeper3}}, 3, {"woke@3"}},
        Scenario{"WaitForTheGuiLockGivesUpTheBaton",
                 {{20, lockHolder20}},
                 0,
                 {"5try", "20holds", "5locked", "20after"}},
        Scenario{"DeletedInsideAGuardsReleaseItEndsAtItsNextCall",
                 {{20, guardHolder20}},
                 0,
                 {"5try", "20holds", "5locked", "20after", "20-gone"}},
        Scenario{"DeleteAndRecreateOnSamePriority",
                 {{10, deleter10}, {30, victim30}},
                 0,
                 {"30-gone", "30new"}}),
    [](const ::testing::TestParamInfo<Scenario> &info) { return std::string(info.param.name); });

TEST_F(KernelFacts, DelayedTaskWakesOnlyAfterItsTicks)
{
    ASSERT_EQ(OSTaskCreate(sleeper3, nullptr, nullptr, 10), OS_ERR_NONE);
    start();
    ASSERT_TRUE(OS_TickStep(2));
    EXPECT_TRUE(takeLog().empty());
    ASSERT_TRUE(OS_TickStep(1));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"woke@3"}));
}

TEST_F(KernelFacts, CreateAndDeleteRefuseBadPriorities)
{
    EXPECT_EQ(OSTaskCreate(firstAt15, nullptr, nullptr, 64), OS_ERR_PRIO_INVALID);
    EXPECT_EQ(OSTaskCreate(firstAt15, nullptr, nullptr, OS_IDLE_PRIO), OS_ERR_PRIO_EXIST);
    EXPECT_EQ(OSTaskDel(OS_IDLE_PRIO), OS_ERR_TASK_DEL_IDLE);
    EXPECT_EQ(OSTaskDel(70), OS_ERR_PRIO_INVALID);
    EXPECT_TRUE(OS_TaskExists(OS_STAT_PRIO));
}

TEST_F(KernelFacts, SemaphoreCountsPostsWithoutWaiters)
{
    OS_EVENT *sem = OSSemCreate(0);
    ASSERT_NE(sem, nullptr);
    EXPECT_EQ(OSSemPost(sem), OS_ERR_NONE);
    INT8U err = 99;
    OSSemPend(sem, 0, &err);  // a count is there: no wait, even on a thread that is no task
    EXPECT_EQ(err, OS_ERR_NONE);
    OSSemPend(sem, 0, &err);
    EXPECT_EQ(err, OS_ERR_NOT_TASK);
}

// Nothing stops a task in its own code, not even a tick that readies a more urgent task: the
// more urgent task runs at the first kernel call or GUI lock step the running task makes.
struct SwitchPoint {
    const char *name;
    void (*before)();  // before the computing
    void (*call)();    // the first kernel call after the tick
    void (*after)();
    std::vector<std::string> expected;
};

void PrintTo(const SwitchPoint &s, std::ostream *os)
{
    *os << s.name;
}

std::atomic<bool> g_release{false};
const SwitchPoint *g_switchPoint = nullptr;

void nothing() {}
void enterTestLock() { OsLock_Enter(&g_testLock); }
void leaveTestLock() { OsLock_Leave(&g_testLock); }
void leaveTestLockTwice()
{
    OsLock_Leave(&g_testLock);
    OsLock_Leave(&g_testLock);
}
void readTime() { OSTimeGet(); }
void delayNothing() { OSTimeDly(0); }
void postWithoutWaiter() { OSSemPost(g_sem); }
void unlockScheduler()
{
    OSSchedUnlock();
    note("20unlocked");
}

void wakesAfterOneTick(void *)
{
    OSTimeDly(1);
    note("10");
    parkForever();
}

void computesUntilReleased(void *)
{
    g_switchPoint->before();
    note("20spin");
    while (!g_release.load()) {
    }
    g_switchPoint->call();
    note("20after");
    g_switchPoint->after();
    parkForever();
}

class SwitchPoints : public KernelTest, public ::testing::WithParamInterface<SwitchPoint> {};

TEST_P(SwitchPoints, MoreUrgentTaskWaitsForTheNextKernelCall)
{
    g_release = false;
    g_switchPoint = &GetParam();
    ASSERT_EQ(OSTaskCreate(wakesAfterOneTick, nullptr, nullptr, 10), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(computesUntilReleased, nullptr, nullptr, 20), OS_ERR_NONE);
    kernel = std::thread(OSStart);
    ASSERT_TRUE(waitForLog("20spin"));
    OSTimeTick();  // task 10 is ready now, but task 20 is inside its own code
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"20spin"}));
    g_release = true;
    ASSERT_TRUE(OS_WaitIdle());
    EXPECT_EQ(takeLog(), GetParam().expected);
}

const std::vector<std::string> kSwitched{"20spin", "10", "20after"};

INSTANTIATE_TEST_SUITE_P(
    Kernel, SwitchPoints,
    ::testing::Values(
        SwitchPoint{"GuiLockFirstEntry", nothing, enterTestLock, leaveTestLock, kSwitched},
        SwitchPoint{"GuiLockNestedEntry", enterTestLock, enterTestLock, leaveTestLockTwice,
                    kSwitched},
        SwitchPoint{"GuiLockLeave", enterTestLock, leaveTestLock, nothing, kSwitched},
        SwitchPoint{"TimeRead", nothing, readTime, nothing, kSwitched},
        SwitchPoint{"DelayOfZero", nothing, delayNothing, nothing, kSwitched},
        SwitchPoint{"PostWithoutWaiter", nothing, postWithoutWaiter, nothing, kSwitched},
        SwitchPoint{"NotUnderTheSchedulerLock",
                    OSSchedLock,
                    readTime,
                    unlockScheduler,
                    {"20spin", "20after", "10", "20unlocked"}}),
    [](const ::testing::TestParamInfo<SwitchPoint> &info) { return std::string(info.param.name); });

// Deleting the task that holds the baton: it runs on to its next kernel call and ends there, and
// the next task starts only after its thread's clean-up. The probe counts the tasks inside their
// own code, clean-up included.
std::atomic<bool> g_spinDone{false};
thread_local bool t_deleted = false;  // the thread of the task that is deleted

void cleanUpProbe()
{
    if (!t_deleted)
        return;
    enterUserCode();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    leaveUserCode();
}

// The code of the task that is deleted: it computes for a while without a kernel call.
void computeAsTheDeletedTask(std::chrono::milliseconds span)
{
    t_deleted = true;
    enterUserCode();
    note("10spin");
    spinFor(span);
    g_spinDone = true;
    leaveUserCode();
}

void computesThenDelays(void *)
{
    computeAsTheDeletedTask(std::chrono::milliseconds(300));
    OSTimeDly(1);  // deleted meanwhile: the task ends here
    note("10-after-delete");
    parkForever();
}

void computesThenDeletesItself(void *)
{
    computeAsTheDeletedTask(std::chrono::milliseconds(100));
    OSTaskDel(OS_PRIO_SELF);
    note("10-after-delete");
}

void probeTask(void *)
{
    enterUserCode();
    note("20");
    leaveUserCode();
    parkForever();
}

class DeletingTheRunningTask : public KernelTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        OS_SetTaskExitHook(nullptr);
        KernelTest::TearDown();
    }
};

TEST_P(DeletingTheRunningTask, NeverLetsTwoTasksRun)
{
    const bool fromPlainThread = GetParam();
    g_inside = 0;
    g_mostInside = 0;
    g_spinDone = false;
    OS_SetTaskExitHook(cleanUpProbe);
    ASSERT_EQ(OSTaskCreate(fromPlainThread ? computesThenDelays : computesThenDeletesItself,
                           nullptr, nullptr, 10),
              OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(probeTask, nullptr, nullptr, 20), OS_ERR_NONE);
    kernel = std::thread(OSStart);
    ASSERT_TRUE(waitForLog("10spin"));
    if (fromPlainThread) {
        EXPECT_EQ(OSTaskDel(10), OS_ERR_NONE);
        // It came back only once the task had left its code and ended.
        EXPECT_TRUE(g_spinDone.load());
        EXPECT_FALSE(OS_TaskExists(10));
    }
    ASSERT_TRUE(OS_WaitIdle());
    EXPECT_FALSE(OS_TaskExists(10));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"10spin", "20"}));
    EXPECT_EQ(g_mostInside.load(), 1);
    EXPECT_EQ(OSTaskCreate(probeTask, nullptr, nullptr, 10), OS_ERR_NONE);  // the priority is free
}

INSTANTIATE_TEST_SUITE_P(Kernel, DeletingTheRunningTask, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "FromAPlainThread" : "ByItself");
                         });

// On the real clock: a delay of n ticks lasts n x 2 ms, and tasks whose delays end at the same
// tick share one sleeping thread; when that thread's wait ends early (a post), another takes the
// tick over.
using SteadyClock = std::chrono::steady_clock;
SteadyClock::time_point g_delayStart;
std::atomic<long long> g_delayedMs{-1};
std::atomic<long long> g_countedTicks{-1};

void pendsWithTimeout(void *)
{
    OSTimeDly(1);  // the same tick as the task below
    INT8U err = 99;
    OSSemPend(g_sem, 50, &err);
    note(err == OS_ERR_NONE ? "posted" : "timed out");
    parkForever();
}

void delaysFiftyTicks(void *)
{
    OSTimeDly(1);
    const INT32U from = OSTimeGet();
    g_delayStart = SteadyClock::now();
    OSTimeDly(50);
    g_delayedMs = std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() -
                                                                        g_delayStart)
                      .count();
    g_countedTicks = OSTimeGet() - from;
    note("delayed");
    parkForever();
}

TEST_F(KernelFacts, DelaysOnTheClockLastTheirTicks)
{
    OS_SetManualTick(false);
    g_delayedMs = -1;
    g_countedTicks = -1;
    ASSERT_EQ(OSTaskCreate(pendsWithTimeout, nullptr, nullptr, 10), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(delaysFiftyTicks, nullptr, nullptr, 11), OS_ERR_NONE);
    kernel = std::thread(OSStart);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(OSSemPost(g_sem), OS_ERR_NONE);  // well before the shared tick
    ASSERT_TRUE(waitForLog("posted"));
    ASSERT_TRUE(waitForLog("delayed"));
    EXPECT_GE(g_delayedMs.load(), 50 * OS_TICK_MS - 2);  // whole ticks: it may start mid-tick
    EXPECT_LT(g_delayedMs.load(), 500);  // not left to some later wake-up (the statistics, 1 s)
    EXPECT_GE(g_countedTicks.load(), 50);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"posted", "delayed"}));
}

// The kernel stops while a task that holds the baton is inside a scope guard: the guard's release
// in its destructor returns, and the task ends at its next kernel call after it.
struct GuardedRelease {
    const char *name;
    void (*enter)();
    void (*leave)();
};

void PrintTo(const GuardedRelease &g, std::ostream *os)
{
    *os << g.name;
}

const GuardedRelease *g_guarded = nullptr;

struct ReleaseGuard {
    ReleaseGuard() { g_guarded->enter(); }
    ~ReleaseGuard() { g_guarded->leave(); }
};

void computesInsideAGuard(void *)
{
    {
        ReleaseGuard guard;
        note("10inside");
        while (!g_release.load()) {
        }
    }
    note("10released");
    OSTimeDly(1);
    note("10-after-stop");
    parkForever();
}

class StoppingInsideAGuard : public KernelTest,
                             public ::testing::WithParamInterface<GuardedRelease> {};

TEST_P(StoppingInsideAGuard, ItsReleaseReturnsAndTheTaskEndsAtItsNextCall)
{
    g_release = false;
    g_guarded = &GetParam();
    ASSERT_EQ(OSTaskCreate(computesInsideAGuard, nullptr, nullptr, 10), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(logPrioAndPark, reinterpret_cast<void *>(intptr_t(20)), nullptr, 20),
              OS_ERR_NONE);
    kernel = std::thread(OSStart);
    ASSERT_TRUE(waitForLog("10inside"));
    EXPECT_FALSE(OS_Shutdown(0));  // the task is still in its own code
    g_release = true;
    EXPECT_TRUE(OS_Shutdown(5000));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"10inside", "10released"}));
}

INSTANTIATE_TEST_SUITE_P(
    Kernel, StoppingInsideAGuard,
    ::testing::Values(GuardedRelease{"GuiLock", enterTestLock, leaveTestLock},
                      GuardedRelease{"NestedGuiLock", [] {
                                         enterTestLock();
                                         enterTestLock();
                                     },
                                     leaveTestLockTwice},
                      GuardedRelease{"SchedulerLock", OSSchedLock, OSSchedUnlock}),
    [](const ::testing::TestParamInfo<GuardedRelease> &info) {
        return std::string(info.param.name);
    });

// A touch's handling that enters a system window holds the graphics kit's lock when it meets the
// system-windows task in the middle of a pass; the pass draws under that lock before it ends.
std::atomic<bool> g_passEnded{false};
std::atomic<bool> g_waitEnded{false};
std::atomic<int> g_depthAfterWait{-1};

void sysWindowsPassGivingWay(void *)
{
    Task_UiFlashFlag = 1;
    OSTimeDly(1);  // the more urgent touch comes in the middle of the pass
    Gui_Lock();
    Gui_Unlock();
    Task_UiFlashFlag = 0;
    Task_EndSysWindowsPass();
    g_passEnded = true;
    for (;;)
        OSTimeDly(1000);
}

void touchWaitingForThePass(void *)
{
    OSTimeDly(1);
    Gui_Lock();  // the window manager's, around the touch
    Gui_Lock();  // the widget's own
    Task_WaitSysWindowsPass();
    g_depthAfterWait = Gui_LockCount();
    Gui_Unlock();
    Gui_Unlock();
    g_waitEnded = true;
    for (;;)
        OSTimeDly(1000);
}

TEST_F(KernelTest, AWaitForTheSystemWindowsPassLetsThePassDrawAndKeepsTheLockItHeld)
{
    g_passEnded = false;
    g_waitEnded = false;
    g_depthAfterWait = -1;
    SysWindowSemaphore = OSSemCreate(0);
    ASSERT_EQ(OSTaskCreate(touchWaitingForThePass, nullptr, nullptr, 7), OS_ERR_NONE);
    ASSERT_EQ(OSTaskCreate(sysWindowsPassGivingWay, nullptr, nullptr, 10), OS_ERR_NONE);
    start();
    ASSERT_TRUE(OS_TickStep(1));
    ASSERT_TRUE(OS_WaitIdle());
    EXPECT_TRUE(g_passEnded) << "the pass never took the lock";
    EXPECT_TRUE(g_waitEnded) << "the wait never ended";
    EXPECT_EQ(g_depthAfterWait, 2);
    Task_UiFlashFlag = 0;
    Task_SysWindowWaiting = 0;
}

}  // namespace
