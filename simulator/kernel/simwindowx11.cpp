#include "simwindow.h"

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
