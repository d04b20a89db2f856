// The Mitsubishi FX programming-port protocol shared by the FX3U (Quillon) and FX2N
// (Rastrel) drivers: "E" commands on the byte addresses of the PLC's device memory.
//
// Frames, all numbers as upper-case hexadecimal characters:
//   read   STX "E0" d  address(4) bytes(2)        ETX sum(2)   d: "0" device memory, "6" file
//   write  STX "E1" d  address(4) bytes(2) data   ETX sum(2)      registers
//   force  STX "E7" (on) / "E8" (off) bit address(4, low byte first) ETX sum(2)
// The sum covers everything after STX up to and including ETX. A read is answered by STX,
// two characters per byte, ETX, sum; a write or force by ACK; a refusal by NAK.
//
// The two families differ in their address tables and a few rules, which FxPortModel holds.
//
// Byte and bit addresses are 16 bits wide: a request whose frames would name a byte beyond
// them, or whose element lies outside its area, is refused (no frames) rather than sent to
// whatever memory a wrapped address names. Batch transfers have twenty frames of 32 words
// at most; a larger one is refused whole, never cut short.
#ifndef TVN_FXPORT_H
#define TVN_FXPORT_H

#include "driverdispatch.h"

struct FxBitArea
{
    char letter;
    uint16_t forceBase; // bit address of element 0
    uint16_t readBase;  // byte address of element 0
};

struct FxPortModel
{
    const FxBitArea *bitAreas;
    int bitAreaCount;
    uint16_t timerValueBase;   // byte address of timer value 0 ('t')
    uint16_t highSpecialBase;  // 'N' from element 256 on; 0: one range only
    bool fileRegisters;        // 'R' in the file-register memory (command digit "6")
    // FX2N rules: special relays ('H') read twice the bytes, and bit reads other than of
    // relays ('M') unpack the host's count.
    bool fx2nRules;
};

// DllFun of a programming-port driver. An operation that the link does not know is served
// as a poll of relay M0 from the start of the host's polling table.
int fxPortRunDriver(DriverBufferGetter getter, const FxPortModel &model);

#define TVN_FXPORT_DRIVER_ENTRY(model)                                                         \
    extern "C" __attribute__((visibility("default"))) int DllFun(DriverBufferGetter getter)    \
    {                                                                                          \
        return fxPortRunDriver(getter, model);                                                 \
    }

#endif
