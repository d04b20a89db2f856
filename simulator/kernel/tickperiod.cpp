#include "tickperiod.h"

#include "os.h"

namespace {

constexpr uint32_t kLongest = 0x7FFFFFFFu;

uint32_t bounded(uint64_t ticks)
{
    return ticks < kLongest ? uint32_t(ticks) : kLongest;
}

}  // namespace

uint32_t TickPeriod_TicksOfSeconds(uint32_t seconds)
{
    return bounded(uint64_t(seconds) * OS_TICKS_PER_SEC);
}

uint32_t TickPeriod_TicksOfMs(uint32_t ms)
{
    return bounded(uint64_t(ms) / OS_TICK_MS);
}

bool TickPeriod_Due(TickPeriod &period, uint32_t ticks)
{
    const uint32_t now = OSTimeGet();
    if (!period.started) {
        period.started = 1;
        period.last = now;
    }
    if (now - period.last < ticks)
        return false;
    period.last += ticks;
    if (now - period.last >= ticks || ticks == 0)
        period.last = now;
    return true;
}

uint32_t TickPeriod_ElapsedMs(const TickPeriod &period)
{
    if (!period.started)
        return 0;
    return bounded(uint64_t(OSTimeGet() - period.last) * OS_TICK_MS);
}

void TickPeriod_Stop(TickPeriod &period)
{
    period = TICK_PERIOD_STOPPED;
}
