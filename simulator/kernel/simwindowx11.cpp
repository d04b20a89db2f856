#include "simwindow.h"

#include "debugprintf.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<void (*)()> g_close{nullptr};
// The simulator's own window on the X server, 0 until it is made.
std::atomic<unsigned long> g_ownWindow{0};

int onXError(Display *, XErrorEvent *error)
{
    // Only the simulator's own window gone means another client destroyed it. An error about
    // any other window is one the program meets in passing (a drag whose source window has
    // gone, a window of another client that went meanwhile) and ends nothing.
    const unsigned long own = g_ownWindow.load();
    if ((error->error_code == BadWindow || error->error_code == BadDrawable) && own != 0 &&
        error->resourceid == own) {
        if (void (*close)() = g_close.load())
            close();
        return 0;
    }
    Debug_Printf("X error %d, request %d.%d, resource 0x%lx\n", int(error->error_code),
                 int(error->request_code), int(error->minor_code), error->resourceid);
    return 0;
}

}  // namespace

void Window_CloseOnXErrors(void (*close)())
{
    g_close = close;
    XSetErrorHandler(onXError);
}

void Window_WatchOnXServer(SDL_Window *window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        g_ownWindow = static_cast<unsigned long>(info.info.x11.window);
    else
        g_ownWindow = 0;
}

bool Window_StillOnXServer(SDL_Window *window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // A window that is gone answers BadWindow, which the handler above takes.
    XWindowAttributes attributes;
    return XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0;
}
