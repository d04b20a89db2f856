// The simulator's window: one plain window of the panel's size that shows the frame buffer's
// top-left corner every 30 ms and turns the left mouse button into touches.
#pragma once

#include "simconfig.h"

struct SimWindowGeometry {
    int clientWidth;   // the panel area
    int clientHeight;
    int outerWidth;    // with the frame: 6 wider and 28 taller
    int outerHeight;
};

SimWindowGeometry Window_Geometry(const SimBuildConfig &config, bool portrait);
// x = (screen - window) / 2 for both axes, truncated toward zero.
void Window_CentredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight,
                            int *x, int *y);

void Window_MouseDown(int x, int y);  // a press at (x, y) of the client area
void Touch_Release();

constexpr int SIM_REPAINT_MS = 30;

// The program: opens the window, starts the GUI thread and runs the event loop until the window
// closes. Returns the program's exit code.
int Sim_Main(const SimBuildConfig &config);
