/*
 * Maps a whole-number range onto the pixels of a track and back, with the state in a table indexed
 * by window handle. A touch reaches callback(), where valueAt() turns its x into a value, and
 * paint() later turns the value into the thumb's place. Value changes pass through held() or
 * valueAt(), which keep min <= value <= max. The Slider functions take the kit's lock, and only a
 * touch notifies the parent.
 */
#include "slider.h"

namespace {

constexpr int THUMB_WIDTH = 9;

struct SliderState {
    bool used;
    bool pressed;
    int min, max, value;
};

// Indexed by the window handle.
SliderState g_sliders[WM_MAX_WINDOWS];

SliderState *slider(WmHWin h)
{
    return Wm_IsWindow(h) && g_sliders[h].used ? &g_sliders[h] : nullptr;
}

int held(const SliderState &s, int v)
{
    return v < s.min ? s.min : (v > s.max ? s.max : v);
}

// The thumb's centre runs from half a thumb inside the left edge to half a thumb inside the right.
int valueAt(const SliderState &s, int width, int x)
{
    // The thumb's left edge can take travel + 1 places. Adding travel before dividing by twice
    // travel rounds to the nearest value: for width 109 and range 0 to 10, travel is 100, so x = 8
    // gives 180 / 200 = 0 and x = 9 gives 200 / 200 = 1. A drag beyond either end is caught by
    // held().
    const int travel = width - THUMB_WIDTH;
    if (travel <= 0 || s.max <= s.min)
        return s.min;
    const int pos = x - THUMB_WIDTH / 2;
    const long long span = s.max - s.min;
    return held(s, s.min + int((pos * span * 2 + travel) / (2LL * travel)));
}

void paint(WmHWin h, const SliderState &s)
{
    const WmHWin previous = Wm_SelectWindow(h);
    const GuiRect r = Wm_GetWindowRect(h);
    Gui_SetBkColor(0xC0C0C0);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    const int midY = (r.y0 + r.y1) / 2;
    Gui_SetColor(0x555555);
    Gui_FillRect(r.x0 + THUMB_WIDTH / 2, midY - 1, r.x1 - THUMB_WIDTH / 2, midY + 1);
    const int travel = r.x1 - r.x0 + 1 - THUMB_WIDTH;
    const int span = s.max - s.min;
    // The way back from valueAt(): with travel 100 and range 0 to 100, value 50 puts the thumb on
    // columns 50 to 58, centred on 54, and a touch at 54 gives 50 again.
    const int offset =
        span > 0 && travel > 0 ? int((long long)(s.value - s.min) * travel / span) : 0;
    Gui_SetColor(s.pressed ? 0x808080 : 0xF0F0F0);
    Gui_FillRect(r.x0 + offset, r.y0, r.x0 + offset + THUMB_WIDTH - 1, r.y1);
    Gui_SetColor(0x000000);
    Gui_DrawRect(r.x0 + offset, r.y0, r.x0 + offset + THUMB_WIDTH - 1, r.y1);
    Wm_SelectWindow(previous);
}

void callback(WmMessage *msg)
{
    SliderState *s = slider(msg->hWin);
    if (!s) {
        Wm_DefaultProc(msg);
        return;
    }
    switch (msg->msgId) {
    case WM_PAINT: paint(msg->hWin, *s); break;
    case WM_DELETE: s->used = false; break;
    case WM_TOUCH: {
        // A touch message without data is the release; it changes the thumb's colour and leaves
        // the value alone.
        if (!msg->data) {
            s->pressed = false;
            Wm_InvalidateWindow(msg->hWin);
            break;
        }
        s->pressed = true;
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        const int v = valueAt(*s, r.x1 - r.x0 + 1, msg->x);
        Wm_InvalidateWindow(msg->hWin);
        if (v != s->value) {
            // Stored before the parent is told, so a parent that asks for the value in its handler
            // gets the new one.
            s->value = v;
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_VALUE_CHANGED);
        }
        break;
    }
    default: Wm_DefaultProc(msg); break;
    }
}

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

}  // namespace

WmHWin Slider_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags)
{
    Lock lock;
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, callback);
    if (handle) {
        g_sliders[handle] = SliderState{true, false, 0, 100, 0};
        Wm_SetId(handle, id);
    }
    return handle;
}

bool Slider_IsSlider(WmHWin h)
{
    Lock lock;
    return slider(h) != nullptr;
}

void Slider_SetRange(WmHWin h, int min, int max)
{
    Lock lock;
    if (SliderState *s = slider(h)) {
        s->min = min;
        // A reversed range shrinks to the single value min: 50 to 10 becomes 50 to 50.
        s->max = max < min ? min : max;
        s->value = held(*s, s->value);
        Wm_InvalidateWindow(h);
    }
}

void Slider_SetValue(WmHWin h, int value)
{
    Lock lock;
    if (SliderState *s = slider(h)) {
        s->value = held(*s, value);
        Wm_InvalidateWindow(h);
    }
}

int Slider_GetValue(WmHWin h)
{
    Lock lock;
    const SliderState *s = slider(h);
    return s ? s->value : 0;
}
