// A period the user set (a data log's sample time, a trend's sample time, a transmission's or a
// clock synchronisation's interval), kept on the panel's tick clock.
//
// The tasks that serve these periods turn at their own pace: a turn is the task's delay plus
// whatever its work and the more urgent tasks took, and that grows with the screen and the
// links. Counting turns would stretch every period with the load; the tick clock does not
// stretch. A period is due at the first turn on or after its time, and the next one is due a
// period after that time, not after the turn that served it, so a late turn does not push every
// following sample back. A task that was held up for more than a whole period serves it once and
// starts counting again from then, rather than catching up in a burst.
#pragma once

#include <cstdint>

struct TickPeriod {
    uint32_t last;  // tick at which the period last fell due (or was started)
    uint8_t started;
};

constexpr TickPeriod TICK_PERIOD_STOPPED{0, 0};

// The ticks of a number of seconds or of milliseconds, at most half the clock's range so that
// the distance to a due time can always be told.
uint32_t TickPeriod_TicksOfSeconds(uint32_t seconds);
uint32_t TickPeriod_TicksOfMs(uint32_t ms);

// True when the period of `ticks` has passed since it last fell due; the first call starts it.
// A period of 0 ticks is due at every call.
bool TickPeriod_Due(TickPeriod &period, uint32_t ticks);
// Milliseconds since the period last fell due (0 before it started).
uint32_t TickPeriod_ElapsedMs(const TickPeriod &period);
void TickPeriod_Stop(TickPeriod &period);
