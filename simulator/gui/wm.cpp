#include "wm.h"

#include <cstring>

namespace {

struct WmWindow {
    bool used;
    bool shown;
    bool invalid;
    GuiRect dirty;  // while invalid: the part to paint, panel coordinates
    bool onTop;
    WmHWin parent;
    GuiRect rect;  // panel coordinates
    WmCallback callback;
    int id;
    bool disabled;  // no touch reaches it or its children
};

WmWindow g_windows[WM_MAX_WINDOWS];
WmHWin g_order[WM_MAX_WINDOWS];  // z-order, bottom first
int g_orderCount = 0;
constexpr WmHWin DESKTOP = 1;

// The selection and the touch capture are shared by the tasks, which take turns under the lock.
WmHWin g_active = DESKTOP;
WmHWin g_capture = 0;
GuiTouchState g_lastTouch{};

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

bool valid(WmHWin h)
{
    return h > 0 && h < WM_MAX_WINDOWS && g_windows[h].used;
}

bool intersect(const GuiRect &a, const GuiRect &b, GuiRect *out)
{
    GuiRect r{a.x0 > b.x0 ? a.x0 : b.x0, a.y0 > b.y0 ? a.y0 : b.y0, a.x1 < b.x1 ? a.x1 : b.x1,
              a.y1 < b.y1 ? a.y1 : b.y1};
    if (out)
        *out = r;
    return r.x0 <= r.x1 && r.y0 <= r.y1;
}

// The part of the window that its ancestors let show; false when nothing does.
bool visibleRect(WmHWin h, GuiRect *out)
{
    GuiRect r = g_windows[h].rect;
    for (WmHWin p = h; valid(p); p = g_windows[p].parent)
        if (!g_windows[p].shown || !intersect(r, g_windows[p].rect, &r))
            return false;
    *out = r;
    return true;
}

// A window takes touches when neither it nor any ancestor is disabled.
bool takesTouches(WmHWin h)
{
    for (WmHWin p = h; valid(p); p = g_windows[p].parent)
        if (g_windows[p].disabled)
            return false;
    return true;
}

bool isAncestor(WmHWin ancestor, WmHWin h)
{
    for (WmHWin p = g_windows[h].parent; valid(p); p = g_windows[p].parent)
        if (p == ancestor)
            return true;
    return false;
}

GuiRect unite(const GuiRect &a, const GuiRect &b)
{
    return GuiRect{a.x0 < b.x0 ? a.x0 : b.x0, a.y0 < b.y0 ? a.y0 : b.y0, a.x1 > b.x1 ? a.x1 : b.x1,
                   a.y1 > b.y1 ? a.y1 : b.y1};
}

// Marks invalid the part r of every window at or above position `from` of the z-order that
// overlaps it. A window invalid in several places is painted once over the box around them.
void invalidateAbove(int from, const GuiRect &r)
{
    for (int i = from; i < g_orderCount; ++i) {
        WmWindow &w = g_windows[g_order[i]];
        GuiRect part;
        if (!intersect(w.rect, r, &part))
            continue;
        w.dirty = w.invalid ? unite(w.dirty, part) : part;
        w.invalid = true;
    }
}

int orderIndex(WmHWin h)
{
    for (int i = 0; i < g_orderCount; ++i)
        if (g_order[i] == h)
            return i;
    return -1;
}

void insertInOrder(WmHWin h)
{
    int at = g_orderCount;
    if (!g_windows[h].onTop)
        while (at > 0 && g_windows[g_order[at - 1]].onTop)
            --at;
    std::memmove(g_order + at + 1, g_order + at, sizeof(WmHWin) * size_t(g_orderCount - at));
    g_order[at] = h;
    ++g_orderCount;
}

void removeFromOrder(WmHWin h)
{
    const int at = orderIndex(h);
    if (at < 0)
        return;
    std::memmove(g_order + at, g_order + at + 1, sizeof(WmHWin) * size_t(g_orderCount - at - 1));
    --g_orderCount;
}

void send(WmHWin h, int msgId, int data = 0, WmHWin src = 0)
{
    WmMessage m{msgId, h, src, data, 0, 0};
    Wm_SendMessage(h, &m);
}

}  // namespace

void Wm_Init()
{
    Lock lock;
    std::memset(g_windows, 0, sizeof g_windows);
    const GuiRect display{0, 0, Gui_GetXSize() - 1, Gui_GetYSize() - 1};
    g_windows[DESKTOP] = WmWindow{true, true, true, display, false, 0, display, nullptr, 0, false};
    g_order[0] = DESKTOP;
    g_orderCount = 1;
    g_active = DESKTOP;
    g_capture = 0;
    g_lastTouch = GuiTouchState{};
}

WmHWin Wm_GetDesktopWindow()
{
    return DESKTOP;
}

WmHWin Wm_CreateWindowAsChild(int x, int y, int w, int h, WmHWin parent, int flags,
                              WmCallback callback)
{
    Lock lock;
    if (!valid(DESKTOP))
        Wm_Init();
    if (!valid(parent))
        parent = DESKTOP;
    WmHWin handle = 0;
    for (WmHWin i = DESKTOP + 1; i < WM_MAX_WINDOWS; ++i)
        if (!g_windows[i].used) {
            handle = i;
            break;
        }
    if (handle == 0 || w <= 0 || h <= 0)
        return 0;
    const GuiRect &pr = g_windows[parent].rect;
    // The children of a stay-on-top window stay on top with it, or it would cover them.
    const bool onTop = (flags & WM_CF_STAYONTOP) != 0 || (parent != DESKTOP && g_windows[parent].onTop);
    const GuiRect rect{pr.x0 + x, pr.y0 + y, pr.x0 + x + w - 1, pr.y0 + y + h - 1};
    g_windows[handle] = WmWindow{true,   (flags & WM_CF_SHOW) != 0, true, rect, onTop, parent,
                                 rect,   callback,                  0,    false};
    insertInOrder(handle);
    send(handle, WM_CREATE);
    return handle;
}

void Wm_DeleteWindow(WmHWin h)
{
    Lock lock;
    if (!valid(h) || h == DESKTOP)
        return;
    // Children go first, the last created first.
    for (int i = g_orderCount - 1; i >= 0; --i)
        if (i < g_orderCount && valid(g_order[i]) && g_windows[g_order[i]].parent == h)
            Wm_DeleteWindow(g_order[i]);
    if (!valid(h))
        return;
    send(h, WM_DELETE);
    const WmHWin parent = g_windows[h].parent;
    const GuiRect r = g_windows[h].rect;
    const bool shown = g_windows[h].shown;
    removeFromOrder(h);
    g_windows[h].used = false;
    if (g_capture == h)
        g_capture = 0;
    if (g_active == h)
        Wm_SelectWindow(DESKTOP);
    if (shown)
        invalidateAbove(0, r);
    if (valid(parent) && parent != DESKTOP)
        send(parent, WM_NOTIFY_PARENT, WM_NOTIFICATION_CHILD_DELETED, h);
}

bool Wm_IsWindow(WmHWin h)
{
    Lock lock;
    return valid(h);
}

void Wm_ShowWindow(WmHWin h)
{
    Lock lock;
    if (valid(h) && !g_windows[h].shown) {
        g_windows[h].shown = true;
        Wm_InvalidateWindow(h);
    }
}

void Wm_HideWindow(WmHWin h)
{
    Lock lock;
    if (valid(h) && h != DESKTOP && g_windows[h].shown) {
        g_windows[h].shown = false;
        invalidateAbove(0, g_windows[h].rect);
        if (g_capture == h || (g_capture && isAncestor(h, g_capture)))
            g_capture = 0;
    }
}

bool Wm_IsVisible(WmHWin h)
{
    Lock lock;
    GuiRect r;
    return valid(h) && visibleRect(h, &r);
}

void Wm_InvalidateWindow(WmHWin h)
{
    Lock lock;
    if (!valid(h))
        return;
    const int at = orderIndex(h);
    invalidateAbove(at < 0 ? 0 : at, g_windows[h].rect);
}

bool Wm_IsInvalid(WmHWin h)
{
    Lock lock;
    return valid(h) && g_windows[h].invalid;
}

void Wm_SetCallback(WmHWin h, WmCallback callback)
{
    Lock lock;
    if (valid(h))
        g_windows[h].callback = callback;
}

void Wm_DefaultProc(WmMessage *msg)
{
    // A window without drawing of its own keeps what was drawn into it; touches and
    // notifications that nobody handles end here.
    (void)msg;
}

void Wm_SendMessage(WmHWin h, WmMessage *msg)
{
    Lock lock;
    if (!valid(h))
        return;
    msg->hWin = h;
    if (WmCallback cb = g_windows[h].callback)
        cb(msg);
    else
        Wm_DefaultProc(msg);
}

void Wm_NotifyParent(WmHWin h, int code)
{
    Lock lock;
    if (h == 0)
        return;
    const WmHWin parent = valid(h) ? g_windows[h].parent : 0;
    if (valid(parent))
        send(parent, WM_NOTIFY_PARENT, code, h);
}

WmHWin Wm_GetParent(WmHWin h)
{
    Lock lock;
    return valid(h) ? g_windows[h].parent : 0;
}

int Wm_GetId(WmHWin h)
{
    Lock lock;
    return valid(h) ? g_windows[h].id : 0;
}

void Wm_SetId(WmHWin h, int id)
{
    Lock lock;
    if (valid(h))
        g_windows[h].id = id;
}

GuiRect Wm_GetWindowRect(WmHWin h)
{
    Lock lock;
    return valid(h) ? g_windows[h].rect : GuiRect{0, 0, -1, -1};
}

namespace {

void shiftFamily(WmHWin h, int dx, int dy)
{
    GuiRect &r = g_windows[h].rect;
    r = GuiRect{r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
    for (int i = 0; i < g_orderCount; ++i)
        if (g_windows[g_order[i]].parent == h)
            shiftFamily(g_order[i], dx, dy);
}

}  // namespace

void Wm_MoveTo(WmHWin h, int x, int y)
{
    Lock lock;
    if (!valid(h) || h == DESKTOP)
        return;
    const WmHWin parent = g_windows[h].parent;
    const int px = valid(parent) ? g_windows[parent].rect.x0 : 0;
    const int py = valid(parent) ? g_windows[parent].rect.y0 : 0;
    const GuiRect old = g_windows[h].rect;
    const int dx = px + x - old.x0, dy = py + y - old.y0;
    if (dx == 0 && dy == 0)
        return;
    shiftFamily(h, dx, dy);
    invalidateAbove(0, old);
    Wm_InvalidateWindow(h);
}

namespace {

// The stay-on-top windows that lie over the visible part r of window h, other than its own
// children: drawing into h leaves them as they are, so that a list opened over the screen is not
// drawn over by the items beneath it. The desktop draws everywhere.
int holesOver(WmHWin h, const GuiRect &r, GuiRect *holes)
{
    int n = 0;
    if (h == DESKTOP)
        return 0;
    const int at = orderIndex(h);
    for (int i = at + 1; at >= 0 && i < g_orderCount && n < GUI_MAX_CLIP_HOLES; ++i) {
        const WmHWin o = g_order[i];
        GuiRect part;
        if (!g_windows[o].onTop || isAncestor(h, o) || !visibleRect(o, &part) ||
            !intersect(part, r, &part))
            continue;
        // A window within a hole already found (a child of that window) adds nothing.
        bool within = false;
        for (int k = 0; k < n && !within; ++k)
            within = part.x0 >= holes[k].x0 && part.x1 <= holes[k].x1 &&
                     part.y0 >= holes[k].y0 && part.y1 <= holes[k].y1;
        if (!within)
            holes[n++] = part;
    }
    return n;
}

}  // namespace

WmHWin Wm_SelectWindow(WmHWin h)
{
    Lock lock;
    const WmHWin previous = g_active;
    if (!valid(h))
        h = DESKTOP;
    g_active = h;
    GuiRect r;
    if (visibleRect(h, &r)) {
        Gui_SetClipRect(&r);
        GuiRect holes[GUI_MAX_CLIP_HOLES];
        Gui_SetClipHoles(holes, holesOver(h, r, holes));
    } else {
        // Nothing of the window shows: a clip outside the display draws nothing.
        const GuiRect none{-1, -1, -2, -2};
        Gui_SetClipRect(&none);
        Gui_SetClipHoles(nullptr, 0);
    }
    return previous;
}

WmHWin Wm_GetActiveWindow()
{
    Lock lock;
    return g_active;
}

int Wm_GetOrgX()
{
    Lock lock;
    return valid(g_active) ? g_windows[g_active].rect.x0 : 0;
}

int Wm_GetOrgY()
{
    Lock lock;
    return valid(g_active) ? g_windows[g_active].rect.y0 : 0;
}

int Wm_Exec1()
{
    Lock lock;
    for (int i = 0; i < g_orderCount; ++i) {
        const WmHWin h = g_order[i];
        WmWindow &w = g_windows[h];
        if (!w.invalid)
            continue;
        w.invalid = false;
        GuiRect r;
        if (!visibleRect(h, &r) || !intersect(r, w.dirty, &r))
            continue;
        // The paint reaches only the invalid part: what lies outside it stays as it was drawn.
        const WmHWin previous = Wm_SelectWindow(h);
        Gui_SetClipRect(&r);
        send(h, WM_PAINT);
        Wm_SelectWindow(previous);
        return 1;
    }
    return 0;
}

int Wm_PollTouch()
{
    Lock lock;
    GuiTouchState t{};
    Gui_TouchTakeState(&t);
    if (t.pressed == g_lastTouch.pressed &&
        (!t.pressed || (t.x == g_lastTouch.x && t.y == g_lastTouch.y)))
        return 0;
    // The window's mouse-up carries no position: the touch ends where it last was, so that a
    // widget that acts on the release (a drop-down list's row) sees it inside.
    if (!t.pressed && t.x < 0 && t.y < 0 && g_lastTouch.pressed) {
        t.x = g_lastTouch.x;
        t.y = g_lastTouch.y;
    }
    g_lastTouch = t;
    if (t.pressed && !valid(g_capture)) {
        g_capture = 0;
        for (int i = g_orderCount - 1; i >= 0 && !g_capture; --i) {
            GuiRect r;
            if (visibleRect(g_order[i], &r) && t.x >= r.x0 && t.x <= r.x1 && t.y >= r.y0 &&
                t.y <= r.y1)
                g_capture = g_order[i];
        }
        // A touch on a disabled window stops there: it reaches neither that window nor what
        // lies beneath.
        if (valid(g_capture) && !takesTouches(g_capture))
            g_capture = 0;
    }
    const WmHWin target = g_capture;
    if (!t.pressed)
        g_capture = 0;
    if (valid(target)) {
        WmMessage m{WM_TOUCH, target, 0, t.pressed ? 1 : 0, t.x - g_windows[target].rect.x0,
                    t.y - g_windows[target].rect.y0};
        Wm_SendMessage(target, &m);
    }
    return 1;
}

void Wm_EnableWindow(WmHWin h, bool enabled)
{
    Lock lock;
    if (valid(h))
        g_windows[h].disabled = !enabled;
}

bool Wm_IsEnabled(WmHWin h)
{
    Lock lock;
    return valid(h) && takesTouches(h);
}
