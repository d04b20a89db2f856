// Values of the panel's own memory taken where the runtime reads them, once per round of the
// data-refresh task: the internal addresses of the items on display, the PLC-control records on
// internal words, and the newest samples of the trend curves on the word area.
#pragma once

#include <cstdint>

struct ItemAddr;

// The word data type of an item (0 u16, 1 32-bit unsigned, 2 s16, 3 32-bit signed, 4 BCD16,
// 5 BCD32, 6 float).
int Item_WordDataType(int item);

void Items_RefreshInternal();
void Numeric_FromInternal(int item, ItemAddr *a);
void Word_FromInternal(int item, ItemAddr *a);
void Text_FromInternal(int item, ItemAddr *a);
void SwitchBit_FromInternal(int item, ItemAddr *a);
void PlcControl_FromInternal();
void Curves_FromInternal();
// The value of a conversion of word n of an area: 0 s16, 1 u16, 2 BCD16, 3 s32, 4 u32, 5 BCD32,
// 6 float; false at an address a 32-bit value does not fit.
bool InternalValue(char area, uint32_t n, int conversion, double *value);
