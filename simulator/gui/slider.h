// The kit's slider widget: a horizontal track with a thumb over a range of whole numbers. A touch
// or a drag on the track moves the thumb to the touched place and tells the parent of each change
// of the value; values set from outside are held in the range.
#pragma once

#include "wm.h"

constexpr int WM_NOTIFICATION_VALUE_CHANGED = 5;

WmHWin Slider_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags);
bool Slider_IsSlider(WmHWin h);
void Slider_SetRange(WmHWin h, int min, int max);
void Slider_SetValue(WmHWin h, int value);
int Slider_GetValue(WmHWin h);  // 0 for no slider
