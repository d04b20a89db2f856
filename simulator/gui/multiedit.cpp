/*
 * Keeps the text, cursor and font of multi-line edits in a table beside the window manager and
 * paints them from it. The MultiEdit functions take the kit's lock, find the state through edit()
 * and, after a change, invalidate the window; the drawing waits for the WM_PAINT that reaches
 * callback(). Offsets are bytes, with 0 <= cursor <= length and a zero byte at text[length].
 * Painting, cursor moves and backspace all step with charLength(), so they agree on where a
 * character begins.
 */
#include "multiedit.h"

#include <cstring>

namespace {

struct MultiEditState {
    bool used;
    char text[MULTIEDIT_MAX_LENGTH + 1];
    int length;
    int cursor;
    const GuiFont *font;
};

// Indexed by the window handle.
MultiEditState g_edits[WM_MAX_WINDOWS];

// Null unless h is a window whose state MultiEdit_Create has marked used. Wm_IsWindow comes first
// so that the handle is checked before it serves as an index.
MultiEditState *edit(WmHWin h)
{
    return Wm_IsWindow(h) && g_edits[h].used ? &g_edits[h] : nullptr;
}

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

// The byte length of the character starting at i: two for a GB2312 character.
int charLength(const MultiEditState &e, int i)
{
    // A lead byte with nothing after it counts as one byte, so a step never passes length.
    return uint8_t(e.text[i]) >= 0xA1 && i + 1 < e.length ? 2 : 1;
}

// The start of the character before the cursor.
int previousChar(const MultiEditState &e, int at)
{
    // Walks from the start, because a GB2312 trail byte is also 0xA1 or above and can't be told
    // from a lead byte backwards. For an ASCII byte and a two-byte character, at = 3 visits 0 and
    // 1 and returns 1.
    int i = 0, start = 0;
    while (i < at) {
        start = i;
        i += charLength(e, i);
    }
    return start;
}

void paint(WmHWin h, const MultiEditState &e)
{
    const WmHWin previous = Wm_SelectWindow(h);
    const GuiRect r = Wm_GetWindowRect(h);
    Gui_SetBkColor(0xFFFFFF);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    const GuiFont *font = e.font ? Gui_SetFont(e.font) : nullptr;
    const int mode = Gui_SetTextMode(GUI_TM_TRANS);
    Gui_SetColor(0x000000);
    const int lineH = Gui_GetFontSizeY();
    int x = r.x0 + 2, y = r.y0 + 2;
    // Runs up to i == length so that a cursor behind the last character is drawn too.
    for (int i = 0; i <= e.length;) {
        if (i == e.cursor)
            Gui_DrawVLine(x, y, y + lineH - 1);
        if (i == e.length)
            break;
        const int n = charLength(e, i);
        if (e.text[i] == '\n') {
            x = r.x0 + 2;
            y += lineH;
            ++i;
            continue;
        }
        char glyph[3] = {e.text[i], n == 2 ? e.text[i + 1] : char(0), 0};
        const int w = Gui_GetStringDistX(glyph);
        // With r.x1 = 99 and w = 8, x = 91 stays on the line and x = 92 wraps.
        if (x + w > r.x1) {
            x = r.x0 + 2;
            y += lineH;
        }
        Gui_DispStringAt(glyph, x, y);
        x += w;
        i += n;
    }
    Gui_SetTextMode(mode);
    if (font)
        Gui_SetFont(font);
    Wm_SelectWindow(previous);
}

void callback(WmMessage *msg)
{
    MultiEditState *e = edit(msg->hWin);
    if (!e) {
        Wm_DefaultProc(msg);
        return;
    }
    switch (msg->msgId) {
    case WM_PAINT: paint(msg->hWin, *e); break;
    // Otherwise a later window with this handle would pass for a multi-line edit.
    case WM_DELETE: e->used = false; break;
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

WmHWin MultiEdit_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags)
{
    Lock lock;
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, callback);
    if (handle) {
        g_edits[handle] = MultiEditState{};
        g_edits[handle].used = true;
        Wm_SetId(handle, id);
    }
    return handle;
}

bool MultiEdit_IsMultiEdit(WmHWin h)
{
    Lock lock;
    return edit(h) != nullptr;
}

void MultiEdit_SetText(WmHWin h, const char *text)
{
    Lock lock;
    if (MultiEditState *e = edit(h)) {
        std::memset(e->text, 0, sizeof e->text);
        // strncpy writes no terminator when it fills the whole length; the memset has already put
        // it there.
        std::strncpy(e->text, text ? text : "", MULTIEDIT_MAX_LENGTH);
        e->length = int(std::strlen(e->text));
        e->cursor = e->length;
        Wm_InvalidateWindow(h);
    }
}

const char *MultiEdit_GetText(WmHWin h)
{
    Lock lock;
    const MultiEditState *e = edit(h);
    return e ? e->text : "";
}

void MultiEdit_AddText(WmHWin h, const char *text)
{
    Lock lock;
    MultiEditState *e = edit(h);
    if (!e || !text)
        return;
    int n = int(std::strlen(text));
    // With 510 bytes held, a text of 5 is cut to 2.
    if (n > MULTIEDIT_MAX_LENGTH - e->length)
        n = MULTIEDIT_MAX_LENGTH - e->length;
    if (n <= 0)
        return;
    // Opens the gap for the new bytes; the terminator isn't moved along and is written again
    // below.
    std::memmove(e->text + e->cursor + n, e->text + e->cursor, size_t(e->length - e->cursor));
    std::memcpy(e->text + e->cursor, text, size_t(n));
    e->length += n;
    e->cursor += n;
    e->text[e->length] = 0;
    Wm_InvalidateWindow(h);
}

void MultiEdit_Backspace(WmHWin h)
{
    Lock lock;
    MultiEditState *e = edit(h);
    if (!e || e->cursor == 0)
        return;
    const int start = previousChar(*e, e->cursor);
    std::memmove(e->text + start, e->text + e->cursor, size_t(e->length - e->cursor));
    e->length -= e->cursor - start;
    e->cursor = start;
    e->text[e->length] = 0;
    Wm_InvalidateWindow(h);
}

void MultiEdit_CursorLeft(WmHWin h)
{
    Lock lock;
    if (MultiEditState *e = edit(h); e && e->cursor > 0) {
        e->cursor = previousChar(*e, e->cursor);
        Wm_InvalidateWindow(h);
    }
}

void MultiEdit_CursorRight(WmHWin h)
{
    Lock lock;
    if (MultiEditState *e = edit(h); e && e->cursor < e->length) {
        e->cursor += charLength(*e, e->cursor);
        Wm_InvalidateWindow(h);
    }
}

int MultiEdit_GetCursor(WmHWin h)
{
    Lock lock;
    const MultiEditState *e = edit(h);
    return e ? e->cursor : 0;
}

void MultiEdit_SetFont(WmHWin h, const GuiFont *font)
{
    Lock lock;
    if (MultiEditState *e = edit(h)) {
        e->font = font;
        Wm_InvalidateWindow(h);
    }
}
