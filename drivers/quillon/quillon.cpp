// Driver library Quillon: the programming port of Mitsubishi FX3U PLCs.
#include "fxport.h"

namespace {

const FxBitArea kBitAreas[] = {
    {'X', 0x1200, 0x0240}, // inputs
    {'Y', 0x0C00, 0x0180}, // outputs
    {'M', 0x4000, 0x8800}, // auxiliary relays
    {'H', 0x6700, 0x8CE0}, // special relays from 8000
    {'K', 0x0E00, 0x01C0}, // state relays
    {'T', 0x1000, 0x0200}, // timer contacts
    {'C', 0x0F00, 0x01E0}, // counter contacts
};

const FxPortModel kModel = {
    kBitAreas, int(sizeof kBitAreas / sizeof kBitAreas[0]),
    0x1000, // timer values
    0x8000, // special registers from 8256
    true,   // file registers
    false,  // FX3U rules
};

} // namespace

TVN_FXPORT_DRIVER_ENTRY(kModel)
