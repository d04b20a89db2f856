// Whether a window manager has taken an X server's screen, for the tests that start a server and
// a manager of their own and must not show a window before the manager handles it.
#ifndef XWINDOWMANAGER_H
#define XWINDOWMANAGER_H

#include <functional>
#include <string>

// Waits until a window manager has taken the first screen of `display` (":12"). A manager names
// its check window on the root (_NET_SUPPORTING_WM_CHECK) once it redirects what is mapped there;
// until then a window a program maps is shown unmanaged, and the manager coming up a moment later
// takes it over while the program is still waiting to see it drawn (under load it was never
// reported drawn). The property stays while the manager runs. Empty when taken; otherwise why
// not: `managerRunning` said the manager ended, or `timeoutMs` passed.
std::string waitForWindowManager(const std::string &display, int timeoutMs,
                                 const std::function<bool()> &managerRunning);

#endif
