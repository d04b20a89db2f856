// The simulator's one diagnostic channel. Lines go to standard error when the environment
// variable TOLVANE_SIM_DEBUG is set (and not "0"); a sink installed by a test receives them
// whatever the environment says.
#pragma once

void Debug_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Debug_SetSink(void (*sink)(const char *text));  // nullptr: back to standard error
