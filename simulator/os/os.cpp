#include "os.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Thrown inside a kernel call of a task that was deleted, to unwind its thread.
struct TaskKilled {};

enum : INT8U { ST_READY = 0, ST_DELAY = 1, ST_SEM = 2, ST_LOCK = 4 };

struct Tcb {
    bool used = false;
    INT8U state = ST_READY;
    unsigned gen = 0;  // changes whenever the priority's task ends; a thread of an older gen is dead
    INT32U delay = 0;  // ticks left; 0 with ST_SEM means waiting without time-out
    OS_EVENT *event = nullptr;
    OsLock *lock = nullptr;
    bool timedOut = false;
    bool dying = false;  // deleted while holding the baton: it ends at its next kernel call
    bool timedWait = false;  // sleeping until its delay or time-out ends
    bool releasing = false;  // gave the baton to a more urgent task while releasing a lock
    int savedNesting = 0;
    INT16U id = 0;
    std::condition_variable cv;
};

}  // namespace

struct OS_EVENT {
    bool used;
    INT16U count;
};

namespace {

std::mutex g_k;  // the kernel's critical section
std::condition_variable g_stateCv;  // idle reached, shutdown, thread ends
std::condition_variable g_startCv;  // OSStart, woken only by the shutdown
std::condition_variable g_lockCv;   // threads that are no task waiting for an OsLock
Tcb g_tcb[OS_MAX_TASKS];
OS_EVENT g_events[OS_MAX_EVENTS];
int g_running = -1;
bool g_started = false;
bool g_shutdown = false;
bool g_manualTick = false;
int g_lockNesting = 0;
INT32U g_time = 0;
INT32U g_idleTicks = 0;
INT32U g_statIdleBase = 0;
INT32U g_statTimeBase = 0;
bool g_statReady = false;
INT8U g_cpuUsage = 0;
int g_liveThreads = 0;
void (*g_exitHook)() = nullptr;

// The tick. A tick is 2 ms of real time, counted from the clock: nothing wakes every 2 ms. The
// ticks that have passed are counted whenever the kernel looks at the time (at every kernel call
// of the running task, when a task blocks, when the time is read), and a task that waits for a
// delay or a time-out sleeps until the tick at which it ends and then counts the ticks itself.
// Every delay ends at the tick at which a periodic tick would end it.
using Clock = std::chrono::steady_clock;
bool g_clockRunning = false;  // ticks come from the clock (not in manual-tick mode)
Clock::time_point g_tickStart;
uint64_t g_ticksDone = 0;     // ticks counted since g_tickStart

Clock::time_point tickTime(uint64_t tick)
{
    return g_tickStart + tick * std::chrono::milliseconds(OS_TICK_MS);
}

bool advanceClock();
void handOutside();
std::atomic<unsigned long long> g_tokenCounter{0};

thread_local int t_prio = -1;
thread_local unsigned t_gen = 0;
thread_local int t_intNesting = 0;
thread_local unsigned long long t_token = 0;

unsigned long long threadToken()
{
    if (t_token == 0)
        t_token = ++g_tokenCounter;
    return t_token;
}

bool isLiveTask()
{
    return t_prio >= 0 && g_tcb[t_prio].used && g_tcb[t_prio].gen == t_gen;
}

// A task thread inside a kernel call: is it still alive, and does it hold the baton? A task that
// was deleted while it held the baton ends here.
bool callerIsRunningTask()
{
    if (t_prio < 0)
        return false;
    if (g_shutdown || !isLiveTask())
        throw TaskKilled{};
    if (!g_started || g_running != t_prio)
        return false;
    if (g_tcb[t_prio].dying)
        throw TaskKilled{};
    return true;
}

int highestReady()
{
    for (int p = 0; p < OS_MAX_TASKS; ++p)
        if (g_tcb[p].used && g_tcb[p].state == ST_READY)
            return p;
    return -1;
}

// The idle task has no thread: while it holds the baton no task runs, and whatever readies a
// task hands the baton straight to it, so nothing wakes just to pass it on.
void switchTo(int prio)
{
    g_running = prio;
    if (prio >= 0 && prio != OS_IDLE_PRIO)
        g_tcb[prio].cv.notify_all();
    else
        g_stateCv.notify_all();
}

// Tasks whose delays end at the same tick share one timer: only the first of them sleeps until
// that tick, and its count of the ticks readies the others too.
bool timerSetFor(uint64_t due)
{
    for (const Tcb &t : g_tcb)
        if (t.used && t.timedWait && t.delay > 0 && g_ticksDone + t.delay == due)
            return true;
    return false;
}

// A task's delay ended before its tick (a post, a deletion): if it held the timer of that tick,
// the others that wait for the same tick take it over.
void delayCancelled(const Tcb &t)
{
    if (!t.timedWait || t.delay == 0)
        return;
    const uint64_t due = g_ticksDone + t.delay;
    for (Tcb &other : g_tcb)
        if (&other != &t && other.used && other.delay > 0 && g_ticksDone + other.delay == due)
            other.cv.notify_all();
}

// A task that does not hold the baton waits here. One that waits for a delay or a time-out
// sleeps until the tick at which it ends, then counts the ticks that have passed, which readies
// it (and any other task whose time has come); when no task runs, the most urgent of them gets
// the baton at once. True once the caller holds the baton again, which a task that is to end at
// its next kernel call (dying) may too; false when the task was deleted or the kernel stopped.
bool awaitBaton(std::unique_lock<std::mutex> &lk)
{
    Tcb &me = g_tcb[t_prio];
    for (;;) {
        if (g_shutdown || !me.used || me.gen != t_gen)
            return false;
        if (g_running == t_prio)
            return true;
        const uint64_t due = g_ticksDone + me.delay;
        if (g_clockRunning && me.delay > 0 && !timerSetFor(due)) {
            me.timedWait = true;
            const std::cv_status woken = me.cv.wait_until(lk, tickTime(due));
            me.timedWait = false;
            if (woken == std::cv_status::timeout && advanceClock())
                handOutside();
        } else {
            me.cv.wait(lk);
        }
    }
}

void waitBaton(std::unique_lock<std::mutex> &lk)
{
    if (!awaitBaton(lk) || g_tcb[t_prio].dying)
        throw TaskKilled{};
}

// Called by the running task: hands the baton to the most urgent ready task if that is not the
// caller. A caller that has just blocked always gives it up, even under the scheduler lock, whose
// depth it keeps for when it runs again.
void reschedule(std::unique_lock<std::mutex> &lk)
{
    Tcb &me = g_tcb[t_prio];
    const bool ready = me.state == ST_READY;
    if (ready && g_lockNesting > 0)
        return;
    if (!ready)
        advanceClock();  // the time up to here counts as busy, not idle
    const int best = highestReady();
    if (best == t_prio)
        return;
    me.savedNesting = g_lockNesting;
    g_lockNesting = 0;
    switchTo(best);
    waitBaton(lk);
    g_lockNesting = me.savedNesting;
}

// Something outside the running task (the tick, a thread that is no task) readied a task: when
// no task runs, the readied one gets the baton at once; a running task sees it at its next
// kernel call.
void handOutside()
{
    if (!g_started || g_running != OS_IDLE_PRIO)
        return;
    const int best = highestReady();
    if (best >= 0 && best != OS_IDLE_PRIO)
        switchTo(best);
}

// Every kernel call of the running task is a switch point: a pending deletion ends the task
// here, and a more urgent ready task goes first unless the scheduler is locked. False on a
// thread that does not hold the baton.
void yieldToMoreUrgent(std::unique_lock<std::mutex> &lk)
{
    advanceClock();
    reschedule(lk);
}

bool checkpoint(std::unique_lock<std::mutex> &lk)
{
    if (!callerIsRunningTask())
        return false;
    yieldToMoreUrgent(lk);
    return true;
}

void readyAfterOutsideChange(std::unique_lock<std::mutex> &lk)
{
    if (!checkpoint(lk))
        handOutside();
}

// The calling thread is a live task that holds the baton, whether or not it is to end at its
// next kernel call; unlike callerIsRunningTask, it never throws.
bool holdsBaton()
{
    return t_prio >= 0 && !g_shutdown && isLiveTask() && g_started && g_running == t_prio;
}

// The switch point of a release (of the GUI lock, of the scheduler lock). Releases are made by
// scope guards, whose destructors run while a task's code unwinds and must not throw, so this
// one never does: a task that is to end goes on to its next kernel call and ends there. A
// running task that hands the baton to a more urgent one marks its wait, so that deleting it
// meanwhile lets it run on to that call as the task holding the baton (see OSTaskDel) rather
// than unwind it here.
void releaseSwitchPoint(std::unique_lock<std::mutex> &lk)
{
    if (!holdsBaton()) {
        handOutside();
        return;
    }
    Tcb &me = g_tcb[t_prio];
    if (me.dying)
        return;
    advanceClock();
    if (g_lockNesting > 0)
        return;
    const int best = highestReady();
    if (best == t_prio)
        return;
    me.savedNesting = g_lockNesting;
    g_lockNesting = 0;
    me.releasing = true;
    switchTo(best);
    if (!awaitBaton(lk))
        return;  // stopped: the record may already be another task's
    me.releasing = false;
    g_lockNesting = me.savedNesting;
}

void statTask(void *)
{
    for (;;) {
        OSTimeDly(OS_TICKS_PER_SEC);
        std::lock_guard<std::mutex> lk(g_k);
        if (!g_statReady)
            continue;
        const INT32U ticks = g_time - g_statTimeBase;
        const INT32U idle = g_idleTicks - g_statIdleBase;
        if (ticks > 0 && idle <= ticks)
            g_cpuUsage = INT8U(100 - idle * 100 / ticks);
        g_statTimeBase = g_time;
        g_statIdleBase = g_idleTicks;
    }
}

void clearTcb(Tcb &t);

void taskThread(int prio, unsigned gen, void (*task)(void *), void *arg)
{
    t_prio = prio;
    t_gen = gen;
    try {
        {
            std::unique_lock<std::mutex> lk(g_k);
            waitBaton(lk);
        }
        task(arg);
    } catch (const TaskKilled &) {
    }
    if (g_exitHook)
        g_exitHook();
    std::lock_guard<std::mutex> lk(g_k);
    Tcb &me = g_tcb[prio];
    if (me.used && me.gen == gen) {
        // The task's function returned, or the task was deleted while it held the baton: it
        // kept the baton through its clean-up, and hands it on only now, so that no other task
        // ran while this thread still did.
        clearTcb(me);
        ++me.gen;
        if (g_running == prio) {
            g_lockNesting = 0;
            switchTo(highestReady());
        }
    }
    --g_liveThreads;
    g_stateCv.notify_all();
}

// n ticks pass: delays and time-outs count down; true when a task became ready.
bool passTicks(uint64_t n)
{
    g_time += INT32U(n);
    if (g_running == OS_IDLE_PRIO)
        g_idleTicks += INT32U(n);
    bool readied = false;
    for (Tcb &t : g_tcb) {
        if (!t.used || t.delay == 0)
            continue;
        if (t.delay > n) {
            t.delay -= INT32U(n);
            continue;
        }
        t.delay = 0;
        if (t.state & ST_SEM) {
            t.timedOut = true;
            t.event = nullptr;
        }
        t.state &= INT8U(~(ST_DELAY | ST_SEM));
        readied = readied || t.state == ST_READY;
    }
    return readied;
}

// Counts the ticks that have passed in real time since they were last counted.
bool advanceClock()
{
    if (!g_clockRunning)
        return false;
    const uint64_t now =
        uint64_t((Clock::now() - g_tickStart) / std::chrono::milliseconds(OS_TICK_MS));
    if (now <= g_ticksDone)
        return false;
    const uint64_t n = now - g_ticksDone;
    g_ticksDone = now;
    return passTicks(n);
}

void clearTcb(Tcb &t)
{
    t.used = false;
    t.state = ST_READY;
    t.delay = 0;
    t.event = nullptr;
    t.lock = nullptr;
    t.timedOut = false;
    t.dying = false;
    t.timedWait = false;
    t.releasing = false;
    t.savedNesting = 0;
}

}  // namespace

void OSInit()
{
    std::unique_lock<std::mutex> lk(g_k);
    for (Tcb &t : g_tcb) {
        clearTcb(t);
        ++t.gen;
    }
    for (OS_EVENT &e : g_events)
        e = OS_EVENT{false, 0};
    g_running = -1;
    g_started = false;
    g_shutdown = false;
    g_lockNesting = 0;
    g_time = 0;
    g_idleTicks = 0;
    g_statIdleBase = 0;
    g_statTimeBase = 0;
    g_statReady = false;
    g_cpuUsage = 0;
    g_clockRunning = false;
    Tcb &idle = g_tcb[OS_IDLE_PRIO];
    idle.used = true;
    idle.id = OS_IDLE_PRIO;
    lk.unlock();
    OSTaskCreateExt(statTask, nullptr, nullptr, OS_STAT_PRIO, OS_STAT_PRIO, nullptr, 0, nullptr, 0);
}

void OSStart()
{
    std::unique_lock<std::mutex> lk(g_k);
    if (g_started || g_shutdown)
        return;
    g_started = true;
    if (!g_manualTick) {
        g_clockRunning = true;
        g_tickStart = Clock::now();
        g_ticksDone = 0;
    }
    switchTo(highestReady());
    g_startCv.wait(lk, [] { return g_shutdown; });
    g_started = false;
    g_stateCv.notify_all();
}

INT8U OSTaskCreate(void (*task)(void *), void *arg, OS_STK *ptos, INT8U prio)
{
    return OSTaskCreateExt(task, arg, ptos, prio, prio, nullptr, 0, nullptr, 0);
}

INT8U OSTaskCreateExt(void (*task)(void *), void *arg, OS_STK * /*ptos*/, INT8U prio, INT16U id,
                      OS_STK *pbos, INT32U stkSize, void * /*pext*/, INT16U opt)
{
    if (prio > OS_LOWEST_PRIO || task == nullptr)
        return OS_ERR_PRIO_INVALID;
    std::unique_lock<std::mutex> lk(g_k);
    if (t_intNesting > 0)
        return OS_ERR_PEND_ISR;
    const bool runningTask = callerIsRunningTask();
    if (g_shutdown)
        return OS_ERR_NO_MORE_TCB;
    Tcb &t = g_tcb[prio];
    if (t.used)
        return OS_ERR_PRIO_EXIST;
    // Each task runs on a thread stack of its own; the stack array the caller owns is only
    // cleared as the option asks, so that a stack check over it reads as unused.
    if ((opt & OS_TASK_OPT_STK_CLR) && pbos && stkSize)
        std::memset(pbos, 0, stkSize * sizeof(OS_STK));
    clearTcb(t);
    t.used = true;
    t.id = id;
    const unsigned gen = ++t.gen;
    try {
        std::thread(taskThread, int(prio), gen, task, arg).detach();
    } catch (const std::system_error &) {
        clearTcb(t);
        ++t.gen;
        return OS_ERR_NO_MORE_TCB;
    }
    ++g_liveThreads;
    if (runningTask)
        yieldToMoreUrgent(lk);
    else
        handOutside();
    return OS_ERR_NONE;
}

INT8U OSTaskDel(INT8U prio)
{
    std::unique_lock<std::mutex> lk(g_k);
    if (t_intNesting > 0)
        return OS_ERR_PEND_ISR;
    const bool runningTask = callerIsRunningTask();
    if (prio == OS_PRIO_SELF) {
        if (t_prio < 0)
            return OS_ERR_NOT_TASK;
        prio = INT8U(t_prio);
    }
    if (prio == OS_IDLE_PRIO)
        return OS_ERR_TASK_DEL_IDLE;
    if (prio > OS_LOWEST_PRIO)
        return OS_ERR_PRIO_INVALID;
    Tcb &t = g_tcb[prio];
    if (!t.used)
        return OS_ERR_TASK_NOT_EXIST;
    if (g_started && g_running == int(prio)) {
        // The task holds the baton: it runs on until its next kernel call, ends there and hands
        // the baton on only once its thread has cleaned up. A caller that is no task waits for
        // that, so that the next task never starts while the deleted one still runs.
        t.dying = true;
        if (int(prio) == t_prio)
            throw TaskKilled{};
        const unsigned gen = t.gen;
        g_stateCv.wait(lk, [&t, gen] { return g_shutdown || !t.used || t.gen != gen; });
        return OS_ERR_NONE;
    }
    if (t.releasing) {
        // It gave up the baton inside a lock's release, where it cannot be unwound: it ends at
        // its next kernel call instead, and gets the baton to run there now, so that the
        // priority is free when this call returns and no two tasks ever run at once.
        t.dying = true;
        const unsigned gen = t.gen;
        if (runningTask) {
            Tcb &me = g_tcb[t_prio];
            me.savedNesting = g_lockNesting;
            g_lockNesting = 0;
            switchTo(int(prio));
            waitBaton(lk);
            g_lockNesting = me.savedNesting;
        } else {
            handOutside();
            g_stateCv.wait(lk, [&t, gen] { return g_shutdown || !t.used || t.gen != gen; });
        }
        return OS_ERR_NONE;
    }
    delayCancelled(t);
    clearTcb(t);
    ++t.gen;
    t.cv.notify_all();
    if (runningTask)
        yieldToMoreUrgent(lk);
    return OS_ERR_NONE;
}

void OSTimeDly(INT16U ticks)
{
    std::unique_lock<std::mutex> lk(g_k);
    if (ticks == 0) {
        checkpoint(lk);
        return;
    }
    if (!callerIsRunningTask()) {
        const bool manual = g_manualTick;
        lk.unlock();
        if (!manual && t_prio < 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(ticks * OS_TICK_MS));
        return;
    }
    if (g_lockNesting > 0)
        return;
    advanceClock();
    Tcb &me = g_tcb[t_prio];
    me.delay = ticks;
    me.state |= ST_DELAY;
    reschedule(lk);
}

INT32U OSTimeGet()
{
    std::unique_lock<std::mutex> lk(g_k);
    const bool readied = advanceClock();
    if (!checkpoint(lk) && readied)
        handOutside();
    return g_time;
}

void OSTimeSet(INT32U ticks)
{
    std::unique_lock<std::mutex> lk(g_k);
    checkpoint(lk);
    g_time = ticks;
}

void OSTimeTick()
{
    std::lock_guard<std::mutex> lk(g_k);
    if (passTicks(1))
        handOutside();
}

OS_EVENT *OSSemCreate(INT16U count)
{
    std::unique_lock<std::mutex> lk(g_k);
    checkpoint(lk);
    for (OS_EVENT &e : g_events) {
        if (!e.used) {
            e.used = true;
            e.count = count;
            return &e;
        }
    }
    return nullptr;
}

void OSSemPend(OS_EVENT *sem, INT16U timeout, INT8U *err)
{
    INT8U dummy;
    if (!err)
        err = &dummy;
    if (!sem) {
        *err = OS_ERR_PEVENT_NULL;
        return;
    }
    std::unique_lock<std::mutex> lk(g_k);
    if (t_intNesting > 0) {
        *err = OS_ERR_PEND_ISR;
        return;
    }
    const bool runningTask = checkpoint(lk);
    if (sem->count > 0) {
        --sem->count;
        *err = OS_ERR_NONE;
        return;
    }
    if (!runningTask) {
        *err = OS_ERR_NOT_TASK;
        return;
    }
    advanceClock();
    Tcb &me = g_tcb[t_prio];
    me.state |= ST_SEM;
    me.event = sem;
    me.delay = timeout;
    me.timedOut = false;
    reschedule(lk);
    *err = me.timedOut ? OS_ERR_TIMEOUT : OS_ERR_NONE;
    me.timedOut = false;
}

INT8U OSSemPost(OS_EVENT *sem)
{
    if (!sem)
        return OS_ERR_PEVENT_NULL;
    std::unique_lock<std::mutex> lk(g_k);
    for (Tcb &t : g_tcb) {
        if (t.used && (t.state & ST_SEM) && t.event == sem) {
            delayCancelled(t);
            t.state &= INT8U(~(ST_SEM | ST_DELAY));
            t.event = nullptr;
            t.delay = 0;
            readyAfterOutsideChange(lk);
            return OS_ERR_NONE;
        }
    }
    checkpoint(lk);
    if (sem->count == 0xFFFF)
        return OS_ERR_SEM_OVF;
    ++sem->count;
    return OS_ERR_NONE;
}

void OSSchedLock()
{
    std::unique_lock<std::mutex> lk(g_k);
    if (checkpoint(lk) && g_lockNesting < 255)
        ++g_lockNesting;
}

void OSSchedUnlock()
{
    std::unique_lock<std::mutex> lk(g_k);
    if (!holdsBaton() || g_lockNesting == 0)
        return;
    if (--g_lockNesting == 0)
        releaseSwitchPoint(lk);
}

void OSStatInit()
{
    OSTimeDly(2);
    {
        std::lock_guard<std::mutex> lk(g_k);
        g_statIdleBase = g_idleTicks;
        g_statTimeBase = g_time;
    }
    OSTimeDly(5);
    std::lock_guard<std::mutex> lk(g_k);
    g_statReady = true;
}

void OSIntEnter()
{
    ++t_intNesting;
}

void OSIntExit()
{
    if (t_intNesting > 0)
        --t_intNesting;
}

bool OS_InInterrupt()
{
    return t_intNesting > 0;
}

bool OS_SchedLocked()
{
    std::lock_guard<std::mutex> lk(g_k);
    return g_lockNesting > 0;
}

INT8U OS_CpuUsage()
{
    std::lock_guard<std::mutex> lk(g_k);
    return g_cpuUsage;
}

bool OS_IsRunning()
{
    std::lock_guard<std::mutex> lk(g_k);
    return g_started;
}

int OS_SelfPrio()
{
    std::lock_guard<std::mutex> lk(g_k);
    return isLiveTask() ? t_prio : -1;
}

int OS_RunningPrio()
{
    std::lock_guard<std::mutex> lk(g_k);
    return g_running;
}

bool OS_TaskExists(INT8U prio)
{
    if (prio > OS_LOWEST_PRIO)
        return false;
    std::lock_guard<std::mutex> lk(g_k);
    return g_tcb[prio].used;
}

void OS_SetManualTick(bool manual)
{
    std::lock_guard<std::mutex> lk(g_k);
    g_manualTick = manual;
}

bool OS_WaitIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lk(g_k);
    return g_stateCv.wait_for(lk, std::chrono::milliseconds(timeoutMs), [] {
        return g_started && g_running == OS_IDLE_PRIO && highestReady() == OS_IDLE_PRIO;
    });
}

bool OS_TickStep(INT32U ticks)
{
    for (INT32U i = 0; i < ticks; ++i) {
        OSTimeTick();
        if (!OS_WaitIdle())
            return false;
    }
    return true;
}

bool OS_Shutdown(int timeoutMs)
{
    {
        std::lock_guard<std::mutex> lk(g_k);
        g_shutdown = true;
        for (Tcb &t : g_tcb) {
            clearTcb(t);
            ++t.gen;
            t.cv.notify_all();
        }
        g_running = -1;
        g_clockRunning = false;
        g_stateCv.notify_all();
        g_startCv.notify_all();
        g_lockCv.notify_all();
    }
    std::unique_lock<std::mutex> lk(g_k);
    return g_stateCv.wait_for(lk, std::chrono::milliseconds(timeoutMs),
                              [] { return g_liveThreads == 0 && !g_started; });
}

void OS_SetTaskExitHook(void (*hook)())
{
    std::lock_guard<std::mutex> lk(g_k);
    g_exitHook = hook;
}

void OsLock_Init(OsLock *lock, const char *name)
{
    std::lock_guard<std::mutex> lk(g_k);
    lock->name = name;
    lock->count = 0;
    lock->owned = false;
    lock->ownerToken = 0;
}

void OsLock_Enter(OsLock *lock)
{
    const unsigned long long me = threadToken();
    std::unique_lock<std::mutex> lk(g_k);
    const bool runningTask = checkpoint(lk);  // a more urgent ready task goes first
    if (lock->owned && lock->ownerToken == me) {
        ++lock->count;
        return;
    }
    if (runningTask) {
        Tcb &self = g_tcb[t_prio];
        while (lock->owned) {
            self.state |= ST_LOCK;
            self.lock = lock;
            reschedule(lk);
        }
    } else {
        g_lockCv.wait(lk, [lock] { return !lock->owned; });
    }
    lock->owned = true;
    lock->ownerToken = me;
    lock->count = 1;
}

namespace {

void releaseLocked(OsLock *lock)
{
    lock->owned = false;
    lock->count = 0;
    lock->ownerToken = 0;
    for (Tcb &t : g_tcb) {
        if (t.used && (t.state & ST_LOCK) && t.lock == lock) {
            t.state &= INT8U(~ST_LOCK);
            t.lock = nullptr;
        }
    }
    g_lockCv.notify_all();
}

}  // namespace

void OsLock_Leave(OsLock *lock)
{
    const unsigned long long me = threadToken();
    std::unique_lock<std::mutex> lk(g_k);
    if (lock->owned && lock->ownerToken == me && --lock->count == 0)
        releaseLocked(lock);
    releaseSwitchPoint(lk);
}

bool OsLock_HeldByMe(const OsLock *lock)
{
    const unsigned long long me = threadToken();
    std::lock_guard<std::mutex> lk(g_k);
    return lock->owned && lock->ownerToken == me;
}

int OsLock_Count(const OsLock *lock)
{
    std::lock_guard<std::mutex> lk(g_k);
    return lock->owned ? lock->count : 0;
}

void OsLock_ReleaseMine(OsLock *lock)
{
    const unsigned long long me = threadToken();
    std::lock_guard<std::mutex> lk(g_k);
    if (lock->owned && lock->ownerToken == me) {
        releaseLocked(lock);
        handOutside();
    }
}
