/*
 * Runs a drop-down as two windows: the box itself and, while open, a list window that is a child
 * of the desktop. A press on the box goes through boxCallback to openList, which creates the list
 * and saves the pixels beneath it; a release on the list goes through listCallback, which takes
 * over the row, closes the list and tells the box's parent. State is kept per box in g_boxes, and
 * g_listOwner leads from a list window back to its box. The appearance setters and
 * Dropdown_AddString go through change, which locks, alters the state and invalidates the box.
 */
#include "dropdown.h"

#include "textwidget.h"

#include <cstring>
#include <vector>

namespace {

struct DropdownState {
    bool used;
    WmHWin list;  // the open list, 0 while closed
    int listHeight;
    int listFlags;
    const GuiFont *font;
    int textHeight;
    int align;
    GuiColor bk[3], text[3];
    GuiColor arrow;
    int scrollWidth;
    GuiColor thumb, shaft;
    int count;
    int sel;
    int top;  // first row shown in the list
    char rows[DROPDOWN_MAX_ROWS][DROPDOWN_ROW_TEXT];
    // While the list is open: the pixels it covers on the display and where they lie.
    std::vector<uint16_t> under;
    GuiRect underRect;
};

DropdownState g_boxes[WM_MAX_WINDOWS];
WmHWin g_listOwner[WM_MAX_WINDOWS];  // by list window: its box

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

DropdownState *box(WmHWin h)
{
    return Wm_IsWindow(h) && g_boxes[h].used ? &g_boxes[h] : nullptr;
}

// A height set by the caller wins, then the font's scaled height, then 16. A font of ySize 13 with
// yMag 2 gives rows of 26 pixels.
int rowHeight(const DropdownState &d)
{
    return d.textHeight > 0 ? d.textHeight : (d.font ? d.font->ySize * d.font->yMag : 16);
}

// Clears the whole row first, so row -1, the selection of a box without rows, leaves just the
// background. Font and text mode are put back for whatever is drawn next.
void drawRow(const DropdownState &d, int row, const GuiRect &r, int state)
{
    Gui_SetBkColor(d.bk[state]);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    if (row < 0 || row >= d.count)
        return;
    const GuiFont *old = d.font ? Gui_SetFont(d.font) : nullptr;
    Gui_SetColor(d.text[state]);
    const int mode = Gui_SetTextMode(GUI_TM_TRANS);
    Gui_DispStringInRect(d.rows[row], GuiRect{r.x0 + 2, r.y0, r.x1 - 2, r.y1}, d.align,
                         DROPDOWN_ROW_TEXT);
    Gui_SetTextMode(mode);
    if (old)
        Gui_SetFont(old);
}

void paintBox(WmHWin h, const DropdownState &d)
{
    const GuiRect r = Wm_GetWindowRect(h);
    // The arrow button is square up to 20 pixels. In a box 100 wide and 30 high it covers x 80 to
    // 99, and the text row ends at 79.
    const int arrowW = r.y1 - r.y0 + 1 < 20 ? r.y1 - r.y0 + 1 : 20;
    drawRow(d, d.sel, GuiRect{r.x0, r.y0, r.x1 - arrowW, r.y1}, DROPDOWN_CI_UNSEL);
    // The arrow button: a triangle pointing the way the list opens.
    Gui_SetBkColor(d.arrow);
    Gui_ClearRect(r.x1 - arrowW + 1, r.y0, r.x1, r.y1);
    Gui_SetColor(d.text[DROPDOWN_CI_UNSEL]);
    const int cx = r.x1 - arrowW / 2, cy = (r.y0 + r.y1) / 2;
    const bool up = (d.listFlags & DROPDOWN_OPEN_UP) != 0;
    for (int k = 0; k < 5; ++k) {
        const int y = up ? cy + 2 - k : cy - 2 + k;
        Gui_DrawHLine(y, cx - (4 - k), cx + (4 - k));
    }
}

// What an open list covers is kept and put back when it closes, before the windows beneath paint
// their parts again: the screen beneath an open pop-up does not paint again, and without its
// pixels the list would stay on it. Nothing beneath draws over an open list meanwhile.
void saveUnder(DropdownState &d, const GuiRect &r)
{
    // Clipped to the display, since pixels outside it cannot be read. A list from x 300 to 419 on
    // a display 400 wide is kept as 300 to 399; restoreUnder takes its row width from the same
    // rectangle.
    d.underRect = GuiRect{r.x0 < 0 ? 0 : r.x0, r.y0 < 0 ? 0 : r.y0,
                          r.x1 >= Gui_GetXSize() ? Gui_GetXSize() - 1 : r.x1,
                          r.y1 >= Gui_GetYSize() ? Gui_GetYSize() - 1 : r.y1};
    d.under.clear();
    const GuiRect &u = d.underRect;
    if (u.x0 > u.x1 || u.y0 > u.y1)
        return;
    d.under.reserve(size_t(u.x1 - u.x0 + 1) * size_t(u.y1 - u.y0 + 1));
    for (int y = u.y0; y <= u.y1; ++y)
        for (int x = u.x0; x <= u.x1; ++x)
            d.under.push_back(Gui_GetPixelIndex(x, y));
}

void restoreUnder(DropdownState &d)
{
    if (d.under.empty())
        return;
    const GuiRect &u = d.underRect;
    const WmHWin previous = Wm_SelectWindow(Wm_GetDesktopWindow());
    const int mode = Gui_SetDrawMode(GUI_DM_NORMAL);
    // The pixels were stored row by row without padding, so a line is 2 * w bytes; being display
    // indices already, they need no colour table.
    const int w = u.x1 - u.x0 + 1;
    Gui_DrawBitmap(u.x0, u.y0, w, u.y1 - u.y0 + 1, 16, 2 * w,
                   reinterpret_cast<const uint8_t *>(d.under.data()), nullptr);
    Gui_SetDrawMode(mode);
    Wm_SelectWindow(previous);
    d.under.clear();
}

void closeList(DropdownState &d)
{
    if (d.list) {
        const WmHWin list = d.list;
        // Cleared before the window goes, so listCallback no longer treats messages to this window
        // as those of an open list.
        d.list = 0;
        restoreUnder(d);
        Wm_DeleteWindow(list);
    }
}

void listCallback(WmMessage *msg)
{
    const WmHWin owner = g_listOwner[msg->hWin];
    DropdownState *d = box(owner);
    if (!d || d->list != msg->hWin) {
        Wm_DefaultProc(msg);
        return;
    }
    const GuiRect r = Wm_GetWindowRect(msg->hWin);
    const int rh = rowHeight(*d);
    switch (msg->msgId) {
    case WM_PAINT: {
        Gui_SetBkColor(d->bk[DROPDOWN_CI_UNSEL]);
        Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
        for (int row = d->top; row < d->count; ++row) {
            const int y = r.y0 + (row - d->top) * rh;
            if (y > r.y1)
                break;
            drawRow(*d, row, GuiRect{r.x0, y, r.x1, y + rh - 1},
                    row == d->sel ? DROPDOWN_CI_SELFOCUS : DROPDOWN_CI_UNSEL);
        }
        Gui_SetColor(0x808080);
        Gui_DrawRect(r.x0, r.y0, r.x1, r.y1);
        break;
    }
    case WM_TOUCH:
        // Data 0 is the release, and x and y count from the list's corner. With top 2 and rows of
        // 16, y 40 is row 2 + 40 / 16 = 4. A release outside the list closes it and keeps the
        // selection.
        if (msg->data == 0) {
            const int row = d->top + msg->y / (rh > 0 ? rh : 1);
            const int before = d->sel;
            const bool inside = msg->x >= 0 && msg->y >= 0 && msg->x <= r.x1 - r.x0 &&
                                msg->y <= r.y1 - r.y0;
            if (inside && row >= 0 && row < d->count)
                d->sel = row;
            closeList(*d);
            Wm_InvalidateWindow(owner);
            // The parent is told last, with the list closed and the new row stored, so its handler
            // sees the finished state and nothing here uses the box afterwards.
            if (d->sel != before)
                Wm_NotifyParent(owner, WM_NOTIFICATION_SEL_CHANGED);
        }
        break;
    case WM_DELETE: g_listOwner[msg->hWin] = 0; break;
    default: Wm_DefaultProc(msg); break;
    }
}

void openList(WmHWin h, DropdownState &d)
{
    const GuiRect r = Wm_GetWindowRect(h);
    const int rh = rowHeight(d);
    int height = d.listHeight;
    // The list is no taller than its rows: 3 rows of 16 under a listHeight of 100 give 48. Without
    // rows the height is 0 and no list opens.
    if (d.count * rh < height)
        height = d.count * rh;
    if (height <= 0)
        return;
    const int y = (d.listFlags & DROPDOWN_OPEN_UP) ? r.y0 - height : r.y1 + 1;
    // The list lies over everything on the panel: a stay-on-top window of the desktop.
    d.list = Wm_CreateWindowAsChild(r.x0, y, r.x1 - r.x0 + 1, height, Wm_GetDesktopWindow(),
                                    WM_CF_SHOW | WM_CF_STAYONTOP, listCallback);
    if (d.list) {
        // listCallback needs both d.list and this entry to find the box; until d.list is set it
        // hands messages to Wm_DefaultProc.
        g_listOwner[d.list] = h;
        saveUnder(d, Wm_GetWindowRect(d.list));
    }
    const int visible = height / (rh > 0 ? rh : 1);
    // Scrolls just far enough to show the selected row as the last whole one: 40 pixels hold 2
    // whole rows of 16, so row 2 gives top 1.
    d.top = d.sel >= visible ? d.sel - visible + 1 : 0;
}

void boxCallback(WmMessage *msg)
{
    DropdownState *d = box(msg->hWin);
    if (!d) {
        Wm_DefaultProc(msg);
        return;
    }
    switch (msg->msgId) {
    case WM_PAINT: paintBox(msg->hWin, *d); break;
    case WM_TOUCH:
        if (msg->data == 1) {
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_CLICKED);
            if (d->list)
                closeList(*d);
            else
                openList(msg->hWin, *d);
        } else {
            Wm_NotifyParent(msg->hWin, WM_NOTIFICATION_RELEASED);
        }
        break;
    case WM_DELETE:
        // The list belongs to the desktop, not to the box, so it has to be closed here or it would
        // outlive its box.
        closeList(*d);
        d->used = false;
        break;
    default: Wm_DefaultProc(msg); break;
    }
}

template <typename F> void change(WmHWin h, F f)
{
    Lock lock;
    if (DropdownState *d = box(h)) {
        f(*d);
        Wm_InvalidateWindow(h);
    }
}

}  // namespace

static WmHWin initBox(WmHWin h, int listHeight, int id, int listFlags);

WmHWin Dropdown_Create(int x, int y, int w, int h, int listHeight, WmHWin parent, int id,
                       int flags, int listFlags)
{
    Lock lock;
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, boxCallback);
    if (!handle)
        return 0;
    return initBox(handle, listHeight, id, listFlags);
}

static WmHWin initBox(WmHWin h, int listHeight, int id, int listFlags)
{
    DropdownState &d = g_boxes[h];
    d = DropdownState{};
    d.used = true;
    d.listHeight = listHeight;
    d.listFlags = listFlags;
    d.align = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    for (int s = 0; s < 3; ++s) {
        d.bk[s] = GUI_WHITE;
        d.text[s] = GUI_BLACK;
    }
    d.bk[DROPDOWN_CI_SELFOCUS] = 0x808080;
    d.arrow = 0xC0C0C0;
    d.sel = -1;
    Wm_SetId(h, id);
    return h;
}

bool Dropdown_IsDropdown(WmHWin h)
{
    Lock lock;
    return box(h) != nullptr;
}

void Dropdown_SetFont(WmHWin h, const GuiFont *font)
{
    change(h, [&](DropdownState &d) { d.font = font; });
}

void Dropdown_SetTextHeight(WmHWin h, int height)
{
    change(h, [&](DropdownState &d) { d.textHeight = height > 0 ? height : 0; });
}

void Dropdown_SetTextAlign(WmHWin h, int align)
{
    change(h, [&](DropdownState &d) { d.align = align; });
}

void Dropdown_SetBkColor(WmHWin h, int state, GuiColor color)
{
    change(h, [&](DropdownState &d) {
        if (state >= 0 && state < 3)
            d.bk[state] = color;
    });
}

void Dropdown_SetTextColor(WmHWin h, int state, GuiColor color)
{
    change(h, [&](DropdownState &d) {
        if (state >= 0 && state < 3)
            d.text[state] = color;
    });
}

void Dropdown_SetArrowColor(WmHWin h, GuiColor color)
{
    change(h, [&](DropdownState &d) { d.arrow = color; });
}

void Dropdown_SetScrollbar(WmHWin h, int width, GuiColor thumb, GuiColor shaft)
{
    change(h, [&](DropdownState &d) {
        d.scrollWidth = width;
        d.thumb = thumb;
        d.shaft = shaft;
    });
}

void Dropdown_AddString(WmHWin h, const char *text)
{
    change(h, [&](DropdownState &d) {
        if (d.count >= DROPDOWN_MAX_ROWS)
            return;
        // strncpy leaves no terminator when the text fills the space, so the last byte is set by
        // hand; at most 15 characters stay. The first row added becomes the selection without a
        // notification.
        std::strncpy(d.rows[d.count], text ? text : "", DROPDOWN_ROW_TEXT - 1);
        d.rows[d.count][DROPDOWN_ROW_TEXT - 1] = 0;
        if (d.sel < 0)
            d.sel = 0;
        ++d.count;
    });
}

int Dropdown_GetCount(WmHWin h)
{
    Lock lock;
    const DropdownState *d = box(h);
    return d ? d->count : 0;
}

void Dropdown_SetSel(WmHWin h, int row)
{
    Lock lock;
    DropdownState *d = box(h);
    if (!d || row < 0 || row >= d->count || row == d->sel)
        return;
    d->sel = row;
    Wm_InvalidateWindow(h);
}

int Dropdown_GetSel(WmHWin h)
{
    Lock lock;
    const DropdownState *d = box(h);
    return d ? d->sel : -1;
}

bool Dropdown_IsOpen(WmHWin h)
{
    Lock lock;
    const DropdownState *d = box(h);
    return d && d->list;
}

bool Dropdown_RowRect(WmHWin h, int row, GuiRect *rect)
{
    Lock lock;
    const DropdownState *d = box(h);
    if (!d || !d->list || row < d->top || row >= d->count)
        return false;
    const GuiRect r = Wm_GetWindowRect(d->list);
    const int rh = rowHeight(*d);
    *rect = GuiRect{r.x0, r.y0 + (row - d->top) * rh, r.x1, r.y0 + (row - d->top + 1) * rh - 1};
    // A row cut off by the list's lower edge counts as not shown: in a list 40 high with rows of
    // 16, the third shown row would end at 47, past 39.
    return rect->y1 <= r.y1;
}
