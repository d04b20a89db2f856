/*
 * Polls the root window of the display's first screen over a connection of its own until the
 * manager's check property appears. The wait also ends when the caller reports the manager gone or
 * the time is up, and each failure comes back as text.
 */
#include "xwindowmanager.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

bool managerHoldsTheScreen(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t check)
{
    // Length 1 counts 32-bit units, so this asks for one window id, the 4 bytes tested below. A
    // missing reply counts as not held.
    xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    return reply && reply->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(reply.get()) >= 4;
}

}  // namespace

std::string waitForWindowManager(const std::string &display, int timeoutMs,
                                 const std::function<bool()> &managerRunning)
{
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(display.c_str(), nullptr),
                                                                            &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return "no connection to the server on " + display;
    const xcb_screen_t *first = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const std::string name = "_NET_SUPPORTING_WM_CHECK";
    // The 0 makes the server create the atom if needed, so polling can begin before any manager
    // has named it.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection.get(),
                              xcb_intern_atom(connection.get(), 0, uint16_t(name.size()), name.c_str()), nullptr),
        &std::free);
    if (!first || !atom)
        return "the server on " + display + " answered no screen";
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The property is tested first, so a screen already taken succeeds even with a timeout of 0.
    while (!managerHoldsTheScreen(connection.get(), first->root, atom->atom)) {
        if (!managerRunning())
            return "the window manager ended before it took the screen";
        if (std::chrono::steady_clock::now() > end)
            return "the window manager did not take the screen in time";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::string();
}
