// The simulator's window: one plain window of the panel's size that shows the frame buffer's
// top-left corner every 30 ms and turns the left mouse button into touches.
#pragma once

#include "gui.h"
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

// The display driver that the kit draws through: the LCD layer's, which also tells the window
// that something was drawn, so that an unchanged frame is not copied again.
const GuiDisplayDriver *Window_Driver();

void Window_MouseDown(int x, int y);  // a press at (x, y) of the client area
void Touch_Release();

constexpr int SIM_REPAINT_MS = 30;

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

// The window and what draws into it; renderer and texture may be absent (nothing is shown).
struct SimWindowView {
    SDL_Window *window;
    SDL_Renderer *renderer;
    SDL_Texture *texture;
    SimWindowGeometry geometry;
};
// An N x N texture of the frame buffer's format, N the configuration's frame-buffer side.
void Window_CreateRenderer(SimWindowView *view);
void Window_DestroyRenderer(SimWindowView *view);
// The program's window for the configuration and orientation in force, centred on the first
// display, with its renderer (after SDL's start), shown once the renderer is made. false when no
// window could be made.
bool Window_Open(SimWindowView *view);
void Window_Close(SimWindowView *view);

// From now on an X error about the window, which means another client (a window manager's close,
// xdotool) has destroyed it, calls `close`, as the window's close box does. Xlib's own handler
// would end the program from inside the event loop, with status 1 and the kernel's tasks still
// running. Other X errors go to the diagnostic output and end nothing. Set before SDL starts;
// harmless when the window is not on an X server.
void Window_CloseOnXErrors(void (*close)());
// Names the window that those errors are about, once it is made (nullptr: none).
void Window_WatchOnXServer(SDL_Window *window);

// Whether the window is still there to be torn down: false when it lives on an X server and
// another client (a window manager's or xdotool's close) has destroyed it there.
bool Window_StillOnXServer(SDL_Window *window);

// The event loop, on the thread that made the window: every 30 ms the frame buffer's visible
// corner is shown when something was drawn through Window_Driver since (and at once when the
// window is exposed), left-button presses and releases go to the touch store, and the loop
// returns when the window is closed or the program is told to quit. Between events and frames it
// sleeps; an idle panel costs next to nothing.
void Window_RunLoop(const SimWindowView &view);

// The program: opens the window, starts the GUI thread and runs the event loop until the window
// closes. Returns the program's exit code.
int Sim_Main(const SimBuildConfig &config);
