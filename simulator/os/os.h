// The panel's real-time kernel, as a small kernel of our own.
//
// Every task is a thread of its own, but only the thread that holds the kernel's baton runs:
// exactly one task at a time, the most urgent ready one (priority 0..63, lower is more urgent,
// one task per priority). The idle task (63) has no thread; while it holds the baton no task
// runs.
//
// What a task must do so that more urgent tasks run: the kernel cannot stop a thread in the
// middle of its own code, so nothing pre-empts a task, not even the tick. Switches happen only in
// kernel calls, and every kernel call of the running task is one: OSTimeDly, OSTimeGet and
// OSTimeSet, the semaphore calls, creating and deleting tasks, locking and unlocking the
// scheduler, and entering or leaving the GUI lock (OsLock). When a more urgent task has become
// ready (created, posted, or woken because its delay ended), it runs before the call returns,
// unless the scheduler is locked. A task that computes for long must therefore reach a kernel
// call or the GUI lock now and then; until it does, every more urgent task waits, even one whose
// delay has ended.
//
// Time: a tick is 2 ms of real time, and a delay of n ticks ends at the n-th tick boundary, but
// no thread wakes on every tick: the ticks are counted from the clock whenever the kernel looks
// at the time, and a task waiting for a delay or a time-out sleeps until its tick. In manual-tick
// mode the ticks come only from OSTimeTick / OS_TickStep, which lets tests step time and see
// which task ran.
//
// Deleting a task that waits takes effect at once. The task that holds the baton, whether it
// deletes itself or a thread that is no task deletes it, runs on to its next kernel call and ends
// there; its thread's exit hook still runs before the next task does. A thread that is no task
// waits in OSTaskDel until then, so it must hold nothing that the running task waits for outside
// the kernel.
//
// A task that is deleted while it waits inside a kernel call is unwound by an exception of the
// kernel's own type: task code must not catch everything around kernel calls, and kernel calls
// must not be made from destructors. The releases are the exception: leaving the GUI lock
// (OsLock_Leave) and unlocking the scheduler never throw, so that scope guards may make them as
// they unwind. A task stopped or deleted before or inside a release runs on from it and ends at
// its next other kernel call; one deleted while it had handed the baton to a more urgent task
// inside a release gets the baton back to run to that call, and the deleting call returns once
// it has ended.
#pragma once

#include <cstdint>

using INT8U = uint8_t;
using INT16U = uint16_t;
using INT32U = uint32_t;
using OS_STK = uint32_t;

constexpr INT8U OS_LOWEST_PRIO = 63;
constexpr INT8U OS_IDLE_PRIO = 63;
constexpr INT8U OS_STAT_PRIO = 62;
constexpr INT8U OS_PRIO_SELF = 0xFF;
constexpr int OS_MAX_TASKS = 64;
constexpr int OS_MAX_EVENTS = 16;
constexpr int OS_TICK_MS = 2;
constexpr INT32U OS_TICKS_PER_SEC = 1000 / OS_TICK_MS;

constexpr INT16U OS_TASK_OPT_STK_CHK = 0x0001;
constexpr INT16U OS_TASK_OPT_STK_CLR = 0x0002;

// Results of kernel calls.
enum OsErr : INT8U {
    OS_ERR_NONE = 0,
    OS_ERR_TIMEOUT = 1,
    OS_ERR_PRIO_EXIST = 2,
    OS_ERR_PRIO_INVALID = 3,
    OS_ERR_TASK_NOT_EXIST = 4,
    OS_ERR_TASK_DEL_IDLE = 5,
    OS_ERR_NO_MORE_TCB = 6,
    OS_ERR_PEND_ISR = 7,
    OS_ERR_SEM_OVF = 8,
    OS_ERR_PEVENT_NULL = 9,
    OS_ERR_NOT_TASK = 10,
};

struct OS_EVENT;

// Kernel services.
void OSInit();
void OSStart();  // runs the kernel; the calling thread sleeps until OS_Shutdown stops it
INT8U OSTaskCreate(void (*task)(void *), void *arg, OS_STK *ptos, INT8U prio);
INT8U OSTaskCreateExt(void (*task)(void *), void *arg, OS_STK *ptos, INT8U prio, INT16U id,
                      OS_STK *pbos, INT32U stkSize, void *pext, INT16U opt);
INT8U OSTaskDel(INT8U prio);  // of the running task from a thread that is no task: see above
void OSTimeDly(INT16U ticks);
INT32U OSTimeGet();
void OSTimeSet(INT32U ticks);
void OSTimeTick();
OS_EVENT *OSSemCreate(INT16U count);
void OSSemPend(OS_EVENT *sem, INT16U timeout, INT8U *err);
INT8U OSSemPost(OS_EVENT *sem);
void OSSchedLock();
void OSSchedUnlock();
void OSStatInit();
void OSIntEnter();
void OSIntExit();

// State queries.
bool OS_InInterrupt();   // true inside the tick and between OSIntEnter/OSIntExit on this thread
bool OS_SchedLocked();   // the scheduler lock is held
INT8U OS_CpuUsage();     // statistics task's last figure, 0..100
bool OS_IsRunning();     // OSStart is running the kernel
int OS_SelfPrio();       // priority of the calling task, -1 on a thread that is no task
int OS_RunningPrio();    // priority of the task holding the baton, -1 before start
bool OS_TaskExists(INT8U prio);

// Control of the simulation and of tests.
void OS_SetManualTick(bool manual);   // before OSStart: the clock counts no ticks, OS_TickStep does
bool OS_TickStep(INT32U ticks);       // n ticks, each followed by waiting until only idle is ready
bool OS_WaitIdle(int timeoutMs = 5000);
bool OS_Shutdown(int timeoutMs = 2000);  // stops every task and OSStart; true when all ended
void OS_SetTaskExitHook(void (*hook)());  // run on a task's thread as it ends

// A recursive lock that knows the kernel: a task that must wait for it gives up the baton, and
// leaving it hands the baton to a more urgent waiter. Threads that are no task wait plainly.
struct OsLock {
    const char *name;
    int count;
    bool owned;
    unsigned long long ownerToken;  // identity of the owning thread
};
void OsLock_Init(OsLock *lock, const char *name);
void OsLock_Enter(OsLock *lock);
void OsLock_Leave(OsLock *lock);
bool OsLock_HeldByMe(const OsLock *lock);
int OsLock_Count(const OsLock *lock);
void OsLock_ReleaseMine(OsLock *lock);  // drops every entry of the calling thread
