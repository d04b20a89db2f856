// Touch calibration: five numbered crosses, the raw reading of the touch controller recorded at
// each, and the six coefficients of X = (A x + B y + C) / 65536, Y = (D x + E y + F) / 65536 fitted
// by least squares and stored with the system parameters.
#pragma once

#include "wm.h"

#include <cstdint>

struct CalibrationPoints {
    int32_t x[9], xfb[9], y[9], yfb[9];  // raw and panel positions of the crosses (5 used)
};
extern CalibrationPoints Calibration_Recorded;

struct CalibrationCross {
    uint16_t x, y;
};
extern CalibrationCross CalibrationCrosses[5];
struct CalibrationBox {
    uint16_t x0, y0, width, height;
};
extern CalibrationBox CalibrationHitBoxes[5];

// The touch controller's last raw reading; nothing in the simulator writes it.
struct TouchRawReading {
    uint16_t x, y;
};
extern TouchRawReading TouchRaw;

extern uint32_t Calibration_Index;      // the cross asked for next, 0..5
extern uint8_t Calibration_Timeout;     // 0 off, else 1 + the clock's second changes since a touch
extern int32_t Calibration_LastResult;  // of the last finished run: 0 solved, 1 failed, -1 none
extern WmHWin Calibration_Handle;

void Calibration_SetDefaults();
WmHWin Calibration_Start();
bool Calibration_HitTest(int x, int y);
void Calibration_StorePoint();
// 0 when the coefficients were fitted, 1 when the crosses' readings do not determine them.
int Calibration_Solve();
void Calibration_Finish();
// The system-windows task's step: request 0 opens the window; the time-out ends a run that is
// not touched for five changes of the clock's second.
void Calibration_OpenRequested();
void Calibration_TimeoutStep();
void Calibration_Reset();
