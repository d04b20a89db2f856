// Driver library Rastrel: the programming port of Mitsubishi FX2N PLCs.
#include "fxport.h"

namespace {

const FxBitArea kBitAreas[] = {
    {'X', 0x1200, 0x0240}, // inputs
    {'Y', 0x0C00, 0x0180}, // outputs
    {'M', 0x0000, 0x0000}, // auxiliary relays
    {'H', 0x1400, 0x0280}, // special relays from 8000
    {'K', 0x0E00, 0x01C0}, // state relays
    {'T', 0x1000, 0x0200}, // timer contacts
    {'C', 0x0F00, 0x01E0}, // counter contacts
};

const FxPortModel kModel = {
    kBitAreas, int(sizeof kBitAreas / sizeof kBitAreas[0]),
    0x1190, // timer values
    0,      // special registers in one range
    false,  // no file registers
    true,   // FX2N rules
};

} // namespace

TVN_FXPORT_DRIVER_ENTRY(kModel)
