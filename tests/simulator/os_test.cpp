// The kernel's facts under the manual tick: which task runs, and when.
#include "os.h"

#include <gtest/gtest.h>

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

class KernelFacts : public ::testing::TestWithParam<Scenario> {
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

}  // namespace
