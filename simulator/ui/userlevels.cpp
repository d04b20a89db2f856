#include "userlevels.h"

#include "button.h"
#include "debugprintf.h"
#include "dialog.h"
#include "guifonts.h"
#include "hzfont.h"
#include "kbdstate.h"
#include "numkeyboards.h"
#include "settingswindows.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "textwidget.h"
#include "workertasks.h"
#include "writequeue.h"

#include <cstdio>
#include <cstring>

uint32_t PasswordEdit[8];
WmHWin PasswordSetting_Handle = 0;

namespace {

struct PasswordLayout {
    int x, y, w, h;
    // Two columns of four rows, or one column of eight.
    int labelX[2], fieldX[2], rowY, rowPitch, rowsPerColumn, labelW, fieldW, rowH;
    int applyX, cancelX, buttonY, buttonW, buttonH;
};

const PasswordLayout LANDSCAPE_480{0, 0, 480, 272, {20, 240}, {125, 345}, 15, 50, 4, 95, 95,
                                   35, 40, 340, 215, 100, 40};
const PasswordLayout PORTRAIT_480{30, 80, 210, 320, {0, 0}, {80, 80}, 30, 30, 8, 80, 110, 30,
                                  25, 120, 275, 80, 20};
const PasswordLayout LANDSCAPE_800{130, 65, 540, 350, {20, 280}, {130, 390}, 20, 55, 4, 105,
                                   120, 40, 60, 360, 260, 120, 45};
// The small panels: one layout, narrowed to the display in portrait.
const PasswordLayout LANDSCAPE_320{0, 10, 320, 210, {0, 150}, {80, 220}, 30, 20, 4, 70, 80, 20,
                                   40, 200, 160, 80, 20};
const PasswordLayout PORTRAIT_320{0, 10, 240, 210, {0, 120}, {60, 180}, 30, 20, 4, 60, 60, 20,
                                  30, 140, 160, 80, 20};
const PasswordLayout PORTRAIT_800{30, 180, 412, 420, {10, 10}, {150, 150}, 20, 42, 8, 130, 200,
                                  40, 40, 230, 365, 120, 40};

const char *const ZH_LABELS[8] = {
    "\xC3\xDC\xC2\xEB" "1:", "\xC3\xDC\xC2\xEB" "2:", "\xC3\xDC\xC2\xEB" "3:",
    "\xC3\xDC\xC2\xEB" "4:", "\xC3\xDC\xC2\xEB" "5:", "\xC3\xDC\xC2\xEB" "6:",
    "\xC3\xDC\xC2\xEB" "7:", "\xC3\xDC\xC2\xEB" "8:"};
const char *const EN_LABELS[8] = {"Level1:", "Level2:", "Level3:", "Level4:",
                                  "Level5:", "Level6:", "Level7:", "Level8:"};

bool chinese()
{
    return KbdLanguageChinese == 1;
}

const PasswordLayout &layout()
{
    const bool wide = g_simConfig.width >= 800;
    if (g_simConfig.width <= 320)
        return Sim_Portrait() ? PORTRAIT_320 : LANDSCAPE_320;
    if (Sim_Portrait())
        return wide ? PORTRAIT_800 : PORTRAIT_480;
    return wide ? LANDSCAPE_800 : LANDSCAPE_480;
}

void PasswordSetting_Init(WmHWin client)
{
    const WmHWin frame = Dialog_FromClient(client);
    PasswordSetting_Handle = frame;
    Debug_Printf("xxx level %d  \r\n", int(system_parameter.userLevel));
    const GuiFont *font = chinese() ? &HzFont_16 : &GuiFont_Prop16;
    for (int i = 0; i < 8; ++i) {
        const WmHWin label = Dialog_GetItem(frame, PASSWORD_ID_FIRST_LABEL + i);
        const WmHWin field = Dialog_GetItem(frame, PASSWORD_ID_FIRST_FIELD + i);
        Text_SetFont(label, font);
        Text_SetTextColor(label, SYSWIN_WHITE);
        Button_SetFont(field, &GuiFont_Prop16);
        if (!UserLevel_MayEditPassword(i + 1)) {
            // A higher level's password: neither shown nor reachable.
            Wm_HideWindow(label);
            Wm_HideWindow(field);
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof text, "%.0f", double(PasswordEdit[i]));
        Button_SetText(field, text);
    }
    Button_SetFont(Dialog_GetItem(frame, PASSWORD_ID_APPLY), font);
    Button_SetFont(Dialog_GetItem(frame, PASSWORD_ID_CANCEL), font);
    Dialog_SetClientColor(frame, SysWin_CyanStyle() ? SYSWIN_CYAN : SYSWIN_BLUE);
    if (SysWin_CyanStyle()) {
        for (int id = PASSWORD_ID_FIRST_FIELD; id <= PASSWORD_ID_CANCEL; ++id)
            Button_SetBkColor(Dialog_GetItem(frame, id), BUTTON_CI_UNPRESSED, SYSWIN_CYAN);
    }
}

void endDialog(WmHWin frame)
{
    PasswordSetting_Handle = 0;
    Dialog_End(frame);
}

void released(WmHWin frame, int id)
{
    if (id >= PASSWORD_ID_FIRST_FIELD && id < PASSWORD_ID_FIRST_FIELD + 8) {
        if (!UserLevel_MayEditPassword(id - PASSWORD_ID_FIRST_FIELD + 1))
            return;
        KbdTarget = uint16_t(id - 2048);
        SysWindow_Enter();
        KbdMax = 999999999.0;
        KbdMin = 0.0;
        // The small panels' decimal keyboard announces itself however it is opened.
        if (g_simConfig.layouts320)
            Debug_Printf("keyboard_dec****\n");
        // The oldest offline 800x480 build names the limit it hands the keyboard.
        if (!g_simConfig.online && g_simConfig.width == 800 && !g_simConfig.compressedPictures)
            Debug_Printf("PasswordSetting_Window FO.MAX %d\r\n", int(KbdMax));
        KbdFormatItem = KbdTarget;
        PasswordKeyboard_Open();
        endDialog(frame);
    } else if (id == PASSWORD_ID_APPLY) {
        PasswordSetting_Apply();
        endDialog(frame);
    } else if (id == PASSWORD_ID_CANCEL) {
        UiRequestFlags[UI_REQ_PARAM_MENU] = 1;
        endDialog(frame);
    }
}

void PasswordSetting_Window(WmMessage *msg)
{
    switch (msg->msgId) {
    case WM_INIT_DIALOG: PasswordSetting_Init(msg->hWin); break;
    case WM_NOTIFY_PARENT:
        if (msg->data == WM_NOTIFICATION_RELEASED)
            released(Dialog_FromClient(msg->hWin), Wm_GetId(msg->hWinSrc));
        break;
    case WM_DELETE:
        if (Dialog_FromClient(msg->hWin) == PasswordSetting_Handle)
            PasswordSetting_Handle = 0;
        if (!g_sysWindowOpen)
            UiRequestFlags[UI_REQ_PARAM_MENU] = 1;
        break;
    case WM_PAINT: break;
    default: Wm_DefaultProc(msg); break;
    }
}

}  // namespace

uint8_t UserLevel_CheckPassword(uint32_t value)
{
    const UserLevelSettings &s = UserLevel_Settings;
    if (s.highestAuthority == 1 && s.authorityOperation == 1 && value == s.highestPassword)
        return USER_LEVEL_HIGHEST;
    for (int i = 0; i < 8; ++i)
        if (system_parameter.userPasswords[i] == value)
            return uint8_t(i + 1);
    return 0;
}

bool UserLevel_MayEditPassword(int level)
{
    // Levels up to the current one, whatever the first link's PLC type: without that check a
    // level 1 operator would read and change the passwords of every higher level.
    return level >= 1 && level <= 8 && level <= int(system_parameter.userLevel);
}

void UserLevel_Set(int level)
{
    system_parameter.userLevel = uint8_t(level);
    PanelStatus_Write(2);
}

void UserLevel_Logout()
{
    UserLevel_Set(1);
}

void PasswordSetting_Request()
{
    std::memcpy(PasswordEdit, system_parameter.userPasswords, sizeof PasswordEdit);
    UiRequestFlags[UI_REQ_PASSWORD_SETTING] = 1;
}

WmHWin PasswordSetting_Open()
{
    const PasswordLayout &l = layout();
    const bool zh = chinese();
    DialogWidget table[1 + 16 + 2];
    int n = 0;
    table[n++] = DialogWidget{DIALOG_FRAMEWIN, zh ? "\xC3\xDC\xC2\xEB\xC9\xE8\xB6\xA8"
                                                  : "Password Setting",
                              0, l.x, l.y, l.w, l.h, 0};
    for (int i = 0; i < 8; ++i) {
        const int column = i / l.rowsPerColumn;
        const int y = l.rowY + l.rowPitch * (i % l.rowsPerColumn);
        table[n++] = DialogWidget{DIALOG_TEXT, (zh ? ZH_LABELS : EN_LABELS)[i],
                                  PASSWORD_ID_FIRST_LABEL + i, l.labelX[column], y, l.labelW,
                                  l.rowH, TEXT_ALIGN_HCENTER | TEXT_ALIGN_VCENTER};
        table[n++] = DialogWidget{DIALOG_BUTTON, "0", PASSWORD_ID_FIRST_FIELD + i,
                                  l.fieldX[column], y, l.fieldW, l.rowH, 0};
    }
    table[n++] = DialogWidget{DIALOG_BUTTON, zh ? "\xC8\xB7\xB6\xA8" : "APPLY", PASSWORD_ID_APPLY,
                              l.applyX, l.buttonY, l.buttonW, l.buttonH, 0};
    table[n++] = DialogWidget{DIALOG_BUTTON, zh ? "\xC8\xA1\xCF\xFB" : "CANCEL",
                              PASSWORD_ID_CANCEL, l.cancelX, l.buttonY, l.buttonW, l.buttonH, 0};
    const WmHWin frame = SysWin_CreateDialog(table, n, PasswordSetting_Window, zh);
    PasswordSetting_Handle = frame;
    return frame;
}

void PasswordSetting_Apply()
{
    for (int i = 0; i < 8; ++i)
        if (UserLevel_MayEditPassword(i + 1))
            system_parameter.userPasswords[i] = PasswordEdit[i];
    SysPara_Save();
    UiRequestFlags[UI_REQ_PARAM_MENU] = 1;
}

void UserLevels_Reset()
{
    std::memset(PasswordEdit, 0, sizeof PasswordEdit);
    PasswordSetting_Handle = 0;
}
