/*
 * Formats printf-style text into a fixed buffer and passes it to one atomically held sink or to
 * standard error; when neither is wanted, the call returns before any formatting.
 */
#include "debugprintf.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<void (*)(const char *)> g_sink{nullptr};

bool enabledByEnvironment()
{
    // Evaluated once, so changing the variable later in the run has no effect.
    static const bool enabled = [] {
        const char *v = std::getenv("TOLVANE_SIM_DEBUG");
        return v && *v && std::strcmp(v, "0") != 0;
    }();
    return enabled;
}

}  // namespace

void Debug_Printf(const char *format, ...)
{
    // Loaded once, so a sink removed during the call cannot be null when used.
    void (*sink)(const char *) = g_sink.load();
    if (!sink && !enabledByEnvironment())
        return;
    char text[1000];  // longer output is cut at 999 characters
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (sink)
        sink(text);
    else
        std::fputs(text, stderr);
}

void Debug_SetSink(void (*sink)(const char *))
{
    g_sink = sink;
}
