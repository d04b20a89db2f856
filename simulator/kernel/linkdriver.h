// Driver binding: the protocol library of a link's PLC type and subtype, loaded once per name by
// absolute path from the folder "PlcDll" in the program folder (the working folder), and called
// with the link's buffer getter. Calls into one library never overlap.
#pragma once

#include "linkstate.h"

#include <cstddef>

// The protocol name of a PLC type and subtype; nullptr for a pair without a driver.
const char *PlcDriver_ProtocolName(int plcType, int subtype);
// The most registers one read of a Modbus RTU slave may ask for (function 3); its coil reads
// (function 1) stop at 2000 coils. A link whose driver speaks Modbus never asks for more.
constexpr int MODBUS_MAX_READ_REGISTERS = 125;
// Whether the driver of a PLC type and subtype speaks Modbus RTU.
bool PlcDriver_SpeaksModbus(int plcType, int subtype);
// The data bytes one Modbus read reply carries: 125 registers of two bytes.
constexpr int MODBUS_MAX_READ_BYTES = 250;
// The most units of an area (as the link's driver counts them: words, or the four-byte
// registers of the Modbus driver's N area) that one list read of link 1 or 2 asks for: the
// link's block length, and no more than one reply of its protocol carries. 0 for another link.
int Link_ReadUnitsPerFrame(int linkNumber, uint8_t area);
// link 0 takes COM1's PLC type and subtype, link 1 COM2's (COM1's in the older online builds):
// "<folder>/PlcDll/<name>.so" into path; an empty path for a pair without a driver (or a path
// that would not fit).
void PlcDriver_GetDllPath(int link, char *path, size_t size);

// Runs the link's driver once on its current request: a request to a skipped station is finished
// without a driver; in an offline build, on COM2 of an older online build, without a PLC type, a
// driver path, the library or its entry nothing happens.
void Link_CallDriver(LinkChannel &link);
void Com1_CallDriver();
void Com2_CallDriver();

void Com1_GetDriverBuffers(uint8_t **sendBuffer, PlcRequest **request, uint8_t **replyBuffer,
                           BatchRequest **batch, void **areaB, void **areaW, void **areaZ);
void Com2_GetDriverBuffers(uint8_t **sendBuffer, PlcRequest **request, uint8_t **replyBuffer,
                           BatchRequest **batch, void **areaB, void **areaW, void **areaZ);
