// The serial ports of the two links: each opened from the link settings on the PC port that its
// station block names (COM n, on the path of SerialPort_Path), written by the link task, read by the port's reader thread
// into the link's receive dispatch. A failing serial call is reported on the debug output and in
// one "Application Error" box at a time, shown by the window thread, never by a kernel task.
#pragma once

#include "linkstate.h"
#include "serialport.h"

#include <cstdint>

// Bits per second of a baud index (an index above 9: 9600).
int Link_BaudRate(int baudIndex);
// The line of the link's settings; false for data bits other than seven or eight.
bool Link_LineFromSettings(const LinkSettings &s, SerialLine *line);

// The number n of the PC port COM n that the link's station block names (its port index + 1).
int Link_PortNumber(const LinkChannel &link);
// Opens (or re-opens) the link's port; a failure shows its error box.
void Link_OpenPort(LinkChannel &link);
void Com1_Open();
void Com2_Open();
void Link_ClosePorts();

// Writes bytes on the link's port; a failed or short write is reported, the caller goes on as if
// the frame had gone out (the reply's time-out handles the rest).
void Link_PortWrite(LinkChannel &link, const uint8_t *bytes, int count);

// Reports the last system error of a serial call: "WARNING: <call> Failed with the following
// error: \n<reason>\nPort: <port>\n".
void Com_ShowError(const char *call, int port);

// Where the error boxes go: the window installs a poster that shows the text on its thread and
// calls Com_ErrorBoxClosed when the box is closed. Without one only the debug output has it.
extern void (*Com_ErrorBoxPoster)(const char *text);
void Com_ErrorBoxClosed();
// No box open and none held back: as a program starts.
void Com_ErrorBoxReset();
