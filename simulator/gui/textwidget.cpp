/*
 * Runs two widgets, the plain text and the framed edit, on one table of states indexed by window
 * handle, where kind tells them apart. Creation fills an entry, setText() and change() alter it
 * and invalidate the window, and WM_PAINT brings it to paint(), which draws through
 * Gui_DispStringInRect. The Text and Edit functions take the kit's lock themselves or through
 * change(). The helpers create(), label() and setText() don't, so their callers must hold it.
 */
#include "textwidget.h"

#include <algorithm>
#include <cstring>

namespace {

// None is zero, so entries of the static table belong to no widget until create() sets their kind.
enum class Kind : uint8_t { None, Text, Edit };

struct LabelState {
    Kind kind;
    char text[TEXT_MAX_LENGTH + 1];
    GuiColor color;
    GuiColor bkColor;
    const GuiFont *font;
    int align;
    int maxLength;
};

LabelState g_labels[WM_MAX_WINDOWS];

struct Lock {
    Lock() { Gui_Lock(); }
    ~Lock() { Gui_Unlock(); }
};

// The kind has to match too, so a Text function given an edit's handle finds nothing, and the
// reverse.
LabelState *label(WmHWin h, Kind kind)
{
    return Wm_IsWindow(h) && g_labels[h].kind == kind ? &g_labels[h] : nullptr;
}

void paint(WmHWin h, const LabelState &s)
{
    const GuiRect r = Wm_GetWindowRect(h);
    // The thread's colours, font and text mode are noted here and put back at the end, so painting
    // a label leaves the caller's drawing context as it was.
    const GuiColor color = Gui_GetColor();
    const GuiColor bk = Gui_GetBkColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    // Without a background nothing is cleared, and the text is drawn over whatever the window
    // already shows.
    if (s.bkColor != TEXT_NO_BACKGROUND) {
        Gui_SetBkColor(s.bkColor);
        Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    }
    GuiRect inner = r;
    if (s.kind == Kind::Edit) {
        Gui_SetColor(0x808080);
        Gui_DrawRect(r.x0, r.y0, r.x1, r.y1);
        // Keeps the text off the frame: a window of 0 to 99 by 0 to 19 leaves 2 to 97 by 1 to 18.
        inner = GuiRect{r.x0 + 2, r.y0 + 1, r.x1 - 2, r.y1 - 1};
    }
    if (s.font)
        Gui_SetFont(s.font);
    Gui_SetColor(s.color);
    Gui_SetTextMode(GUI_TM_TRANS);
    Gui_DispStringInRect(s.text, inner, s.align, TEXT_MAX_LENGTH);
    Gui_SetTextMode(mode);
    Gui_SetFont(font);
    Gui_SetColor(color);
    Gui_SetBkColor(bk);
}

void callback(WmMessage *msg)
{
    LabelState &s = g_labels[msg->hWin];
    switch (msg->msgId) {
    case WM_PAINT: paint(msg->hWin, s); break;
    case WM_DELETE: s.kind = Kind::None; break;
    case WM_TOUCH:
        // A text hands its touches to the window below it in the family: its parent.
        if (s.kind == Kind::Text) {
            const WmHWin parent = Wm_GetParent(msg->hWin);
            const GuiRect me = Wm_GetWindowRect(msg->hWin);
            const GuiRect pr = Wm_GetWindowRect(parent);
            WmMessage m = *msg;
            m.hWin = parent;
            // Touch places count from the window's own corner, so they are shifted by the distance
            // between the two corners: x = 5 in a text at 30 becomes 25 in a parent at 10. The
            // shift is made in a copy, which leaves the sender's message unchanged.
            m.x = msg->x + me.x0 - pr.x0;
            m.y = msg->y + me.y0 - pr.y0;
            Wm_SendMessage(parent, &m);
        }
        // A touch on an edit ends here, without going to the parent or to Wm_DefaultProc.
        break;
    default: Wm_DefaultProc(msg); break;
    }
}

WmHWin create(Kind kind, int x, int y, int w, int h, WmHWin parent, int id, int flags)
{
    const WmHWin handle = Wm_CreateWindowAsChild(x, y, w, h, parent, flags, callback);
    if (!handle)
        return 0;
    LabelState &s = g_labels[handle];
    // Clears what an earlier window with the same handle may have left, text and font included.
    s = LabelState{};
    s.kind = kind;
    s.color = GUI_BLACK;
    s.bkColor = kind == Kind::Edit ? GUI_WHITE : TEXT_NO_BACKGROUND;
    s.align = TEXT_ALIGN_LEFT | TEXT_ALIGN_VCENTER;
    s.maxLength = TEXT_MAX_LENGTH;
    Wm_SetId(handle, id);
    return handle;
}

// Accepts the null that label() returns for a wrong handle. The text is cut to the widget's limit
// before it is compared: with a limit of 4, "abcdef" is stored as "abcd", and setting "abcdef"
// again changes nothing and causes no repaint. A null text counts as empty.
void setText(WmHWin h, LabelState *s, const char *text)
{
    if (!s)
        return;
    const size_t limit = size_t(std::min(s->maxLength, TEXT_MAX_LENGTH));
    const size_t n = text ? std::min(std::strlen(text), limit) : 0;
    if (n == std::strlen(s->text) && std::memcmp(s->text, text ? text : "", n) == 0)
        return;
    std::memcpy(s->text, text ? text : "", n);
    s->text[n] = 0;
    Wm_InvalidateWindow(h);
}

// Applies f to the state under the lock and repaints, even when f sets the value already held. For
// a handle of another kind f isn't called.
template <typename F> void change(WmHWin h, Kind kind, F f)
{
    Lock lock;
    if (LabelState *s = label(h, kind)) {
        f(*s);
        Wm_InvalidateWindow(h);
    }
}

}  // namespace

void Gui_DispStringInRect(const char *text, const GuiRect &rect, int align, int maxLength)
{
    if (!text)
        return;
    // Reads at most maxLength bytes, so the text needs no terminator within them; a negative
    // length counts as 0.
    const int n = int(strnlen(text, size_t(maxLength > 0 ? maxLength : 0)));
    // Split into lines (a copy, since the kit's string drawing wants terminated lines).
    char buffer[TEXT_MAX_LENGTH + 1];
    const int length = std::min(n, TEXT_MAX_LENGTH);
    std::memcpy(buffer, text, size_t(length));
    buffer[length] = 0;
    // An empty text still counts as one line, and a trailing line break adds an empty one, which
    // shifts centred and bottom-aligned text.
    int lines = 1;
    for (int i = 0; i < length; ++i)
        lines += buffer[i] == '\n';
    const int lineHeight = Gui_GetFontSizeY();
    const int total = lines * lineHeight;
    int y = rect.y0;
    switch (align & TEXT_VALIGN_MASK) {
    // Two lines of 16 in a rectangle 40 high start 4 below its top. A block taller than the
    // rectangle starts above it and loses both ends to the clip.
    case TEXT_ALIGN_VCENTER: y = rect.y0 + (rect.y1 - rect.y0 + 1 - total) / 2; break;
    case TEXT_ALIGN_BOTTOM: y = rect.y1 + 1 - total; break;
    default: break;
    }
    const GuiRect oldClip = Gui_GetClipRect();
    // Only narrows the caller's clip. When nothing is left the function returns before setting it,
    // so there is nothing to restore; any exit after Gui_SetClipRect must reach the restoring call
    // at the end.
    GuiRect clip{std::max(oldClip.x0, rect.x0), std::max(oldClip.y0, rect.y0),
                 std::min(oldClip.x1, rect.x1), std::min(oldClip.y1, rect.y1)};
    if (clip.x0 > clip.x1 || clip.y0 > clip.y1)
        return;
    Gui_SetClipRect(&clip);
    char *line = buffer;
    for (int l = 0; l < lines; ++l) {
        char *end = std::strchr(line, '\n');
        if (end)
            *end = 0;
        const int w = Gui_GetStringDistX(line);
        int x = rect.x0;
        switch (align & TEXT_HALIGN_MASK) {
        // The edges are inclusive, hence the + 1: with x1 = 99 and w = 30 the line covers 70 to
        // 99.
        case TEXT_ALIGN_RIGHT: x = rect.x1 + 1 - w; break;
        case TEXT_ALIGN_HCENTER: x = rect.x0 + (rect.x1 - rect.x0 + 1 - w) / 2; break;
        default: break;
        }
        Gui_DispStringAt(line, x, y);
        y += lineHeight;
        if (!end)
            break;
        line = end + 1;
    }
    Gui_SetClipRect(&oldClip);
}

WmHWin Text_Create(int x, int y, int w, int h, WmHWin parent, int id, int flags, const char *text,
                   int align)
{
    Lock lock;
    const WmHWin handle = create(Kind::Text, x, y, w, h, parent, id, flags);
    if (handle) {
        g_labels[handle].align = align;
        setText(handle, &g_labels[handle], text);
    }
    return handle;
}

bool Text_IsText(WmHWin h)
{
    Lock lock;
    return label(h, Kind::Text) != nullptr;
}

void Text_SetText(WmHWin h, const char *text)
{
    Lock lock;
    setText(h, label(h, Kind::Text), text);
}

const char *Text_GetText(WmHWin h)
{
    Lock lock;
    const LabelState *s = label(h, Kind::Text);
    return s ? s->text : "";
}

// Null means either no text widget or one without a font of its own, which is painted in the font
// then current.
const GuiFont *Text_GetFont(WmHWin h)
{
    Lock lock;
    const LabelState *s = label(h, Kind::Text);
    return s ? s->font : nullptr;
}

void Text_SetTextColor(WmHWin h, GuiColor color)
{
    change(h, Kind::Text, [&](LabelState &s) { s.color = color; });
}

void Text_SetBkColor(WmHWin h, GuiColor color)
{
    change(h, Kind::Text, [&](LabelState &s) { s.bkColor = color; });
}

void Text_SetFont(WmHWin h, const GuiFont *font)
{
    change(h, Kind::Text, [&](LabelState &s) { s.font = font; });
}

void Text_SetTextAlign(WmHWin h, int align)
{
    change(h, Kind::Text, [&](LabelState &s) { s.align = align; });
}

WmHWin Edit_Create(int x, int y, int w, int h, WmHWin parent, int id, int maxLength, int flags)
{
    Lock lock;
    const WmHWin handle = create(Kind::Edit, x, y, w, h, parent, id, flags);
    // Held between 0 and TEXT_MAX_LENGTH, since setText() turns the limit into an unsigned size;
    // with 0 the edit stays empty.
    if (handle)
        g_labels[handle].maxLength = std::max(0, std::min(maxLength, TEXT_MAX_LENGTH));
    return handle;
}

bool Edit_IsEdit(WmHWin h)
{
    Lock lock;
    return label(h, Kind::Edit) != nullptr;
}

void Edit_SetText(WmHWin h, const char *text)
{
    Lock lock;
    setText(h, label(h, Kind::Edit), text);
}

const char *Edit_GetText(WmHWin h)
{
    Lock lock;
    const LabelState *s = label(h, Kind::Edit);
    return s ? s->text : "";
}

void Edit_SetBkColor(WmHWin h, GuiColor color)
{
    change(h, Kind::Edit, [&](LabelState &s) { s.bkColor = color; });
}

GuiColor Edit_GetBkColor(WmHWin h)
{
    Lock lock;
    const LabelState *s = label(h, Kind::Edit);
    return s ? s->bkColor : TEXT_NO_BACKGROUND;
}

void Edit_SetTextColor(WmHWin h, GuiColor color)
{
    change(h, Kind::Edit, [&](LabelState &s) { s.color = color; });
}

void Edit_SetFont(WmHWin h, const GuiFont *font)
{
    change(h, Kind::Edit, [&](LabelState &s) { s.font = font; });
}

void Edit_SetTextAlign(WmHWin h, int align)
{
    change(h, Kind::Edit, [&](LabelState &s) { s.align = align; });
}

// The limit applies from the next Edit_SetText on; a longer text already held stays as it is.
void Edit_SetMaxLength(WmHWin h, int maxLength)
{
    change(h, Kind::Edit, [&](LabelState &s) {
        s.maxLength = std::max(0, std::min(maxLength, TEXT_MAX_LENGTH));
    });
}
