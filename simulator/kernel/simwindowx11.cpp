#include "simwindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

std::atomic<void (*)()> g_close{nullptr};

int onXError(Display *, XErrorEvent *error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        if (void (*close)() = g_close.load())
            close();
    }
    return 0;
}

}  // namespace

void Window_CloseOnXErrors(void (*close)())
{
    g_close = close;
    XSetErrorHandler(onXError);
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
