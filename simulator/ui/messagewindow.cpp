#include "messagewindow.h"

#include "debugprintf.h"
#include "framewin.h"
#include "guifonts.h"
#include "hzfont.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstring>

const char *MessageTitle = "";
const char *MessageText = "";
uint32_t MessageWindow_Flag = 0;

namespace {

constexpr int TITLE_HEIGHT = 34;
constexpr char FRAME_TITLE[] = "Message Show";

WmHWin g_frame = 0;
WmHWin g_content = 0;

struct MessageLayout {
    int width;
    int landscape[4];
    int portrait[4];
    const GuiFont *title;
    const GuiFont *textLandscape;
    const GuiFont *textPortrait;
    int textY;
};

const MessageLayout &layout()
{
    static const MessageLayout layouts[] = {
        {320, {40, 30, 240, 180}, {30, 40, 180, 160}, &HzFont_24, &HzFont_16, &HzFont_16, 24},
        {480, {60, 34, 360, 204}, {34, 60, 204, 240}, &HzFont_24, &HzFont_24, &HzFont_16, 24},
        {800, {100, 60, 600, 360}, {60, 100, 360, 400}, &GuiFont_Prop33, &GuiFont_Prop40,
         &HzFont_16, 40},
    };
    for (const MessageLayout &l : layouts)
        if (l.width == g_simConfig.width)
            return l;
    return layouts[1];
}

// Each line of the text centred on x.
void drawCentredLines(const char *text, int xc, int y)
{
    char line[256];
    while (text) {
        const char *end = std::strchr(text, '\n');
        size_t n = end ? size_t(end - text) : std::strlen(text);
        if (n >= sizeof line)
            n = sizeof line - 1;
        std::memcpy(line, text, n);
        line[n] = 0;
        Gui_DispStringAt(line, xc - Gui_GetStringDistX(line) / 2, y);
        y += Gui_GetFontSizeY();
        text = end ? end + 1 : nullptr;
    }
}

void MessageWindow_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_PAINT: MessageWindow_Update(); break;
    case WM_NOTIFY_PARENT: break;
    default: Wm_DefaultProc(msg); break;
    }
}

bool shown()
{
    return MessageWindow_Flag == 1;
}

}  // namespace

void MessageWindow_Geometry(int *x, int *y, int *width, int *height)
{
    const int *g = Sim_Portrait() ? layout().portrait : layout().landscape;
    *x = g[0];
    *y = g[1];
    *width = g[2];
    *height = g[3];
}

void MessageWindow_Create(int x, int y, int width, int height)
{
    // No close button: a notice stays until the task that showed it, the system-windows task
    // or a screen change closes it.
    g_frame = Framewin_Create(FRAME_TITLE, x, y, width, height, Wm_GetDesktopWindow(),
                              WM_CF_SHOW | WM_CF_MEMDEV | WM_CF_STAYONTOP, TITLE_HEIGHT, false);
    // The small and turned panels' frames are narrower than the title in the designed font.
    Framewin_SetFont(g_frame, Font_FittingWidth(layout().title, FRAME_TITLE,
                                                Framewin_GetTitleRoom(g_frame) - 4));
    Framewin_SetTitleCentred(g_frame, true);
    g_content = Wm_CreateWindowAsChild(0, 0, width, height, Framewin_GetClientWindow(g_frame),
                                       WM_CF_SHOW | WM_CF_MEMDEV | WM_CF_STAYONTOP,
                                       MessageWindow_WndProc);
    Wm_SelectWindow(g_content);
    Wm_InvalidateWindow(g_content);
}

void MessageWindow_Update()
{
    Gui_Lock();
    const GuiColor color = Gui_GetColor(), bk = Gui_GetBkColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Wm_ShowWindow(g_frame);
    Wm_ShowWindow(g_content);
    const WmHWin previous = Wm_SelectWindow(g_content);
    const GuiRect r = Wm_GetWindowRect(g_content);
    const int xc = r.x0 + (r.x1 - r.x0) / 2;
    Gui_SetBkColor(GUI_WHITE);
    Gui_ClearRect(r.x0, r.y0, r.x1, r.y1);
    Gui_SetColor(GUI_BLACK);
    // Each of the two texts in the designed font, or a smaller one where its lines are wider
    // than the window, or the text's more than the window holds below the title (a notice
    // that names both links).
    const GuiFont *designed = Sim_Portrait() ? layout().textPortrait : layout().textLandscape;
    const char *title = MessageTitle ? MessageTitle : "";
    const char *text = MessageText ? MessageText : "";
    const int room = r.x1 - r.x0 + 1 - 4;
    // The content window reaches below the frame's client area by the title bar's height;
    // only what the client area shows is room for the text.
    const GuiRect client = Wm_GetWindowRect(Framewin_GetClientWindow(g_frame));
    const int below = client.y1 - (r.y0 + layout().textY) + 1;
    Gui_SetTextMode(GUI_TM_TRANS);
    Gui_SetFont(Font_FittingWidth(designed, title, room));
    drawCentredLines(title, xc, r.y0);
    Gui_SetColor(GUI_RED);
    Gui_SetFont(Font_FittingBox(designed, text, room, below));
    drawCentredLines(text, xc, r.y0 + layout().textY);
    Wm_SelectWindow(previous);
    Gui_SetColor(color);
    Gui_SetBkColor(bk);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Gui_Unlock();
}

void SysMessage_Show()
{
    if (g_sysWindowOpen)
        return;
    if (shown() && Wm_IsWindow(g_content)) {
        MessageWindow_Update();
        return;
    }
    int x, y, w, h;
    MessageWindow_Geometry(&x, &y, &w, &h);
    MessageWindow_Create(x, y, w, h);
    MessageWindow_Flag = 1;
}

void MessageWindow_Close()
{
    if (!shown())
        return;
    Debug_Printf("MessageWindow_Flag %d\r\n", 1);
    const WmHWin content = g_content, frame = g_frame;
    g_content = g_frame = 0;
    Wm_DeleteWindow(content);
    Wm_DeleteWindow(frame);
    for (int i = 0; i < Screen_BaseCount() && i < ITEM_TABLE_MAX; ++i)
        Item_Attr[i].u8(ITEM_REDRAW) = 1;
    MessageWindow_Flag = 0;
    Screen_DeleteItemWindows();
    Screen_Redraw();
    UiRequestFlags[6] = 1;
}

void MessageWindow_Reset()
{
    MessageWindow_Flag = 0;
    g_content = g_frame = 0;
    MessageTitle = MessageText = "";
}
