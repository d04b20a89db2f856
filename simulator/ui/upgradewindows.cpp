#include "upgradewindows.h"

#include "button.h"
#include "debugprintf.h"
#include "dialog.h"
#include "framewin.h"
#include "guifonts.h"
#include "hzfont.h"
#include "itemvalues.h"
#include "kbdstate.h"
#include "linkstate.h"
#include "memoryareas.h"
#include "messagewindow.h"
#include "screens.h"
#include "settingswindows.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "textwidget.h"
#include "workertasks.h"

#include <cstring>
#include <initializer_list>

WmHWin UpgradeSetting_Handle = 0;
WmHWin UpgradeMessage_Handle = 0;
uint8_t UpgradeSetting_Opened = 0;

namespace {

constexpr uint32_t LB_KEY_CYAN = 3987;  // the internal bit that asks for the cyan look
constexpr int KBD_WINDOW_LOGIN = 11;
constexpr int UPGRADE_TITLE_HEIGHT = 18;  // in every build, the 800x480 ones too

bool chinese()
{
    return system_parameter.default_level == 1;
}

struct Geometry {
    int x, y, w, h;
};

bool smallPanel()
{
    return g_simConfig.width <= 320;
}

// The small panels have the windows in landscape only, moved to fit the display.
bool shown()
{
    return !(smallPanel() && system_parameter.orientation != 0);
}

Geometry frameGeometry()
{
    if (smallPanel())
        return Geometry{0, 15, 320, 210};
    return system_parameter.orientation == 0 ? Geometry{80, 36, 320, 210}
                                             : Geometry{40, 136, 220, 210};
}

int childWidth()
{
    return system_parameter.orientation == 0 ? 240 : 140;
}

// The windows' children take the 24-pixel font of the language.
const GuiFont *childFont()
{
    return chinese() ? &HzFont_24 : &GuiFont_Prop24;
}

// The title in the 16-pixel font of the language.
void styleFrame(WmHWin frame)
{
    Dialog_SetClientColor(frame, 0x808080);
    Framewin_SetFont(frame, chinese() ? &HzFont_16 : &GuiFont_Prop16);
}

// The 24-pixel font, or where a caption is wider than its widget the largest smaller font that
// holds it (its lines one under another for the message), so that no word is cut.
const GuiFont *captionFont(WmHWin widget, const char *text, bool lines)
{
    const GuiRect r = Wm_GetWindowRect(widget);
    const int width = r.x1 - r.x0 + 1 - 4;
    return lines ? Font_FittingBox(childFont(), text, width, r.y1 - r.y0 + 1)
                 : Font_FittingWidth(childFont(), text, width);
}

void UpgradeSetting_Init(WmHWin frame)
{
    styleFrame(frame);
    for (int id : {UPGRADE_ID_FIRMWARE, UPGRADE_ID_PROJECT, UPGRADE_ID_CANCEL})
        if (const WmHWin b = Dialog_GetItem(frame, id))
            Button_SetFont(b, captionFont(b, Button_GetText(b), false));
}

void UpgradeMessage_Init(WmHWin frame)
{
    styleFrame(frame);
    if (const WmHWin t = Dialog_GetItem(frame, UPGRADE_ID_MESSAGE))
        Text_SetFont(t, captionFont(t, Text_GetText(t), true));
}

void endSetting()
{
    const WmHWin frame = UpgradeSetting_Handle;
    UpgradeSetting_Handle = 0;
    if (frame)
        Dialog_End(frame);
}

void UpgradeSetting_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: UpgradeSetting_Init(Dialog_FromClient(msg->hWin)); return;
    case WM_DELETE:
        UpgradeSetting_Handle = 0;
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        return;
    case WM_NOTIFY_PARENT:
        if (msg->data != WM_NOTIFICATION_RELEASED)
            return;
        switch (Wm_GetId(msg->hWinSrc)) {
        case UPGRADE_ID_FIRMWARE:
            Upgrade_AskFirmwareCode();
            endSetting();
            return;
        case UPGRADE_ID_PROJECT:
            std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
            UiRequestFlags[UI_REQ_UPGRADE_MESSAGE] = 1;
            endSetting();
            return;
        case UPGRADE_ID_CANCEL:
            // Without a project there is no screen to go back to: the window stays.
            if (g_projectLoaded) {
                UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
                endSetting();
            }
            return;
        default: return;
        }
    default: Wm_DefaultProc(msg); return;
    }
}

void UpgradeMessage_WndProc(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: UpgradeMessage_Init(Dialog_FromClient(msg->hWin)); return;
    case WM_DELETE: UpgradeMessage_Handle = 0; return;
    case WM_PAINT: return;
    default: Wm_DefaultProc(msg); return;
    }
}

WmHWin create(const DialogWidget *table, int count, WmCallback callback)
{
    Gui_Lock();
    const WmHWin h = Dialog_CreateIndirect(table, count, callback, 0);
    Gui_Unlock();
    return h;
}

// The message window made, the requests cleared but "upgrade running".
WmHWin createMessageWindow();

}  // namespace

void Upgrade_AskFirmwareCode()
{
    KbdValue = 0.0;
    KbdTarget = KBD_TARGET_FIRMWARE_CODE;
    KbdMax = 999999999.0;
    KbdMin = 0.0;
    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    Keyboard_RequestForItem();
    system_parameter.openWindowKind = KBD_WINDOW_LOGIN;
    SysWindow_Enter();
}

WmHWin UpgradeSetting_Open()
{
    if (!shown())
        return 0;
    const Geometry f = frameGeometry();
    const int w = childWidth();
    const bool zh = chinese();
    const DialogWidget table[] = {
        {DIALOG_FRAMEWIN, zh ? "\xC9\xFD\xBC\xB6\xC9\xE8\xB6\xA8" : "Upgrade Setting", 0, f.x, f.y,
         f.w, f.h, UPGRADE_TITLE_HEIGHT},
        {DIALOG_BUTTON, zh ? "\xC9\xFD\xBC\xB6\xB5\xD7\xB2\xE3" : "Upgrade Firmware",
         UPGRADE_ID_FIRMWARE, 40, 20, w, 30, 0},
        {DIALOG_BUTTON, zh ? "\xC9\xFD\xBC\xB6\xD7\xE9\xCC\xAC" : "Upgrade HMI Data",
         UPGRADE_ID_PROJECT, 40, 60, w, 30, 0},
        {DIALOG_BUTTON, zh ? " \xC8\xA1  \xCF\xFB " : "Cancel", UPGRADE_ID_CANCEL, 40, 140, w, 30,
         0},
    };
    UpgradeSetting_Handle = create(table, 4, UpgradeSetting_WndProc);
    const bool cyan = Com1_Settings.plcType == 18 || Memory_ReadBit(LB_KEY_CYAN) == 1;
    if (UpgradeSetting_Handle && cyan)
        Dialog_SetClientColor(UpgradeSetting_Handle, SYSWIN_CYAN);
    return UpgradeSetting_Handle;
}

WmHWin UpgradeMessage_Open()
{
    if (smallPanel())
        return UpgradeHMIFrame_Init();
    return createMessageWindow();
}

WmHWin UpgradeHMIFrame_Init()
{
    Debug_Printf("UpgradeHMIFrame_Init\r\n");
    if (!shown())
        return 0;
    return createMessageWindow();
}

namespace {

WmHWin createMessageWindow()
{
    const Geometry f = frameGeometry();
    const bool zh = chinese();
    // The small panels, landscape only, word the message as the large panels' portrait one.
    const bool landscape = system_parameter.orientation == 0 && !smallPanel();
    // The Chinese message "正在升级组态,\n请勿断电" in the panel's GB2312 bytes.
    const char *text =
        zh ? "\xD5\xFD\xD4\xDA\xC9\xFD\xBC\xB6\xD7\xE9\xCC\xAC,\n\xC7\xEB\xCE\xF0\xB6\xCF\xB5\xE7"
           : (landscape ? "Upgrade HMI Data,\nPls don't cut off power"
                        : "Upgrade HMI Data,\nPlease Don't cut off power");
    const DialogWidget table[] = {
        {DIALOG_FRAMEWIN, zh ? "\xC9\xFD\xBC\xB6\xC9\xE8\xB6\xA8" : "Upgrade HMI Setting", 0, f.x,
         f.y, f.w, f.h, UPGRADE_TITLE_HEIGHT},
        // The turned frame's warning takes the frame's width: in the 140 pixels of the other
        // widgets its longer line is cut even in the smallest font.
        {DIALOG_TEXT, text, UPGRADE_ID_MESSAGE, landscape || smallPanel() ? 40 : 10, zh ? 40 : 20,
         landscape || smallPanel() ? childWidth() : 200, 60, TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER},
    };
    UpgradeMessage_Handle = create(table, 2, UpgradeMessage_WndProc);
    std::memset(UiRequestFlags, 0, UI_REQUEST_COUNT);
    UiRequestFlags[UI_REQ_UPGRADE_RUNNING] = 1;
    return UpgradeMessage_Handle;
}

}  // namespace

void Upgrade_OpenRequested()
{
    if (UiRequestFlags[UI_REQ_UPGRADE_SETTING] && (!g_projectLoaded || !g_screenRebuild)) {
        if (g_projectLoaded && MessageWindow_Flag == 1 && CommError_Pending) {
            MessageWindow_Close();  // the window comes on a later round
        } else {
            UpgradeSetting_Open();
            UpgradeSetting_Opened = 1;
            UiRequestFlags[UI_REQ_UPGRADE_SETTING] = 0;
            if (!g_projectLoaded)
                UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        }
    }
    if (UiRequestFlags[UI_REQ_UPGRADE_MESSAGE] && !g_screenRebuild) {
        UiRequestFlags[UI_REQ_UPGRADE_MESSAGE] = 0;
        UpgradeMessage_Open();
    }
}

void UpgradeWindows_Reset()
{
    UpgradeSetting_Handle = UpgradeMessage_Handle = 0;
    UpgradeSetting_Opened = 0;
}
