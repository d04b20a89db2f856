// The upgrade windows: the upgrade setting window (firmware upgrade by its code, project data
// upgrade, cancel) and the message shown while project data is upgraded.
#pragma once

#include "wm.h"

constexpr int UI_REQ_UPGRADE_SETTING = 26;
constexpr int UI_REQ_UPGRADE_MESSAGE = 27;
constexpr int UI_REQ_UPGRADE_RUNNING = 28;

constexpr int UPGRADE_ID_FIRMWARE = 2348;
constexpr int UPGRADE_ID_PROJECT = 2349;
constexpr int UPGRADE_ID_CANCEL = 2350;
constexpr int UPGRADE_ID_MESSAGE = 352;

extern WmHWin UpgradeSetting_Handle;
extern WmHWin UpgradeMessage_Handle;
extern uint8_t UpgradeSetting_Opened;  // the setting window was opened

// The firmware button's code entry on the decimal keyboard.
void Upgrade_AskFirmwareCode();
WmHWin UpgradeSetting_Open();
WmHWin UpgradeMessage_Open();
// The 320x240 panels' opening of the message window: landscape only.
WmHWin UpgradeHMIFrame_Init();
// The system-windows task's step for requests 26 and 27.
void Upgrade_OpenRequested();
void UpgradeWindows_Reset();
