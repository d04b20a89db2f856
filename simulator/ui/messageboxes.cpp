#include "messageboxes.h"

#include "addrtable.h"
#include "linkstate.h"
#include "messagewindow.h"
#include "os.h"
#include "recipes.h"
#include "screens.h"
#include "startup.h"
#include "syspara.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "upgradewindows.h"
#include "workertasks.h"

#include <cstdio>
#include <cstring>

namespace {

char g_commErrorText[COMM_ERROR_TEXT_SIZE];

// The boxes of the result requests, the recipe results in the order they are looked at.
struct ResultBox {
    int request;
    void (*show)();
};
const ResultBox RECIPE_RESULTS[] = {{53, RecipeImport_ShowFinished},
                                    {51, RecipeImport_ShowNoDisk},
                                    {52, RecipeImport_ShowNoCsv},
                                    {56, RecipeExport_ShowNoDisk},
                                    {58, RecipeExport_ShowFinished},
                                    {55, RecipeExport_ShowCreateError},
                                    {57, RecipeExport_ShowNoRecipe}};
const ResultBox ALARM_RESULTS[] = {{44, AlarmExport_ShowError},
                                   {45, AlarmExport_ShowFinished}};

const char *settingText(const char *const *texts, int count, int index)
{
    return index >= 0 && index < count ? texts[index] : "?";
}

// The current screen's read plan holds an address of one of the links, given by their bits in
// the way CommError_Link marks them.
bool screenReadsLinks(uint8_t links)
{
    const int n = AddrPara_Count < ADDR_TABLE_SIZE ? AddrPara_Count : ADDR_TABLE_SIZE;
    for (int i = 0; i < n; ++i) {
        const uint8_t link = AddrPara_Table[i].link;
        if ((link == 1 || link == 2) && (links & CommError_LinkBit(link)))
            return true;
    }
    return false;
}

// One pass of the system-windows task counts a running download hold-off on, to its end.
void downloadHoldOffStep()
{
    if (Recipe_DownloadHoldOff > 0 && ++Recipe_DownloadHoldOff > RECIPE_DOWNLOAD_HOLD_OFF)
        Recipe_DownloadHoldOff = 0;
}

}  // namespace

void (*ResultBox_ForRequest(int request))()
{
    for (const ResultBox &b : RECIPE_RESULTS)
        if (b.request == request)
            return b.show;
    for (const ResultBox &b : ALARM_RESULTS)
        if (b.request == request)
            return b.show;
    return request == UI_REQ_VERSION ? Version_Show : nullptr;
}

void CommError_Text(char *text, int size)
{
    std::memset(text, 0, size_t(size));
    static const char *const stops[] = {"1", "2"};
    static const char *const bauds[] = {"1200",  "2400",  "4800",   "9600",   "19200",
                                        "38400", "57600", "115200", "187500", "230400"};
    static const char *const dataBits[] = {"7", "8"};
    static const char *const parities[] = {"none", "even", "odd"};
    // The failing link, COM1 before COM2, with its line's settings and the address it failed at;
    // with neither marked the notice has its title alone.
    const int link = (CommError_Link & CommError_LinkBit(1)) ? 1 : (CommError_Link & CommError_LinkBit(2)) ? 2 : 0;
    if (link == 0)
        return;
    const LinkSettings &s = link == 1 ? Com1_Settings : Com2_Settings;
    std::snprintf(text, size_t(size), "com%d\nStop Bit:%s Baud Rate:%s\nData Bit:%s Parity:%s\nError address:%d\n",
                  link, settingText(stops, 2, s.stopBits), settingText(bauds, 10, s.baudIndex),
                  settingText(dataBits, 2, s.dataBits), settingText(parities, 3, s.parity),
                  int(CommError_Address[link - 1]));
}

void CommError_Show()
{
    CommError_Text(g_commErrorText, sizeof g_commErrorText);
    MessageTitle = "Communicate Error";
    MessageText = g_commErrorText;
    SysMessage_Show();
}

void ResultBox_Show(const char *title, const char *text, uint16_t waitTicks)
{
    MessageTitle = title;
    MessageText = text;
    SysMessage_Show();
    if (!OS_SchedLocked() && !OS_InInterrupt())
        OSTimeDly(waitTicks);
    MessageWindow_Close();
}

void Version_Show()
{
    ResultBox_Show("\nCurrent Version:\n", "\n2018-11-14", 3000);
}

void AlarmExport_ShowFinished()
{
    ResultBox_Show("Export Alarm Data", "Exporting Finish!!!", 1000);
}

void AlarmExport_ShowError()
{
    ResultBox_Show("Export Alarm Data", "Exporting Error!!!", 1000);
}

void RecipeImport_ShowFinished()
{
    ResultBox_Show("ImportRecipe", "Finished!", 1000);
}

void RecipeImport_ShowNoDisk()
{
    ResultBox_Show("ImportRecipe", "No U-Disc", 1000);
}

void RecipeImport_ShowNoCsv()
{
    ResultBox_Show("ImportRecipe", "No CSV file", 1000);
}

void RecipeExport_ShowNoDisk()
{
    ResultBox_Show("ExportRecipe", "No U-Disc", 1000);
}

void RecipeExport_ShowFinished()
{
    ResultBox_Show("ExportRecipe", "Finished!", 1000);
}

void RecipeExport_ShowCreateError()
{
    ResultBox_Show("ExportRecipe", "File create error!", 1000);
}

void RecipeExport_ShowNoRecipe()
{
    ResultBox_Show("ExportRecipe", "No recipe in HMI!", 1000);
}

bool CommError_HeldBack()
{
    return UpgradeSetting_Opened || Idle_ScreenUp || system_parameter.Window_Flag;
}

void CommError_SystemStep()
{
    const bool readsPlc = screenReadsLinks(CommError_LinkBit(1) | CommError_LinkBit(2));
    // A reported link that the screen no longer reads cannot answer: the notice goes as it
    // does on a screen that reads no PLC.
    const bool readsReported = CommError_Link ? screenReadsLinks(CommError_Link) : readsPlc;
    if (CommError_Pending && (CommError_Recovered || !readsReported) && IdleState != 2) {
        // The link answers again: the notice goes and the screen is built anew.
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;
        UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
        if (system_parameter.Window_Flag)
            UiRequestFlags[UI_REQ_POPUP_BUTTON] = 1;
        // The keyboard the notice closed comes back; one that is open stays as it is.
        if (!g_sysWindowOpen) {
            switch (system_parameter.openWindowKind) {
            case 2:
            case 3:
            case 4:
            case 11: UiRequestFlags[UI_REQ_DECIMAL_KEYBOARD] = 1; break;
            case 5: UiRequestFlags[UI_REQ_TEXT_KEYBOARD] = 1; break;
            default: break;
            }
        }
        CommError_Pending = 0;
        CommError_Recovered = 0;
        // Nothing is reported any more: a link silent later is named anew.
        CommError_Link = 0;
    }
    if (CommError_HoldOff > 0) {
        // Right after a recovery a late request for the notice is dropped.
        if (UiRequestFlags[UI_REQ_SHOW_COMM_ERROR]) {
            UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;
            system_parameter.openWindowKind = 0;
            UiRequestFlags[UI_REQ_CREATE_ITEMS] = 1;
            if (system_parameter.Window_Flag)
                UiRequestFlags[UI_REQ_POPUP_BUTTON] = 1;
        }
        // It ends once its passes have run out on a screen that reads the PLC.
        if (--CommError_HoldOff <= 0 && !readsPlc)
            CommError_HoldOff = 1;
    }
}

void CommError_OpenRequested()
{
    // While the screen is rebuilt the request waits: a link reports an outage once, so a notice
    // dropped here would never come.
    if (g_screenRebuild)
        return;
    if (!UiRequestFlags[UI_REQ_SHOW_COMM_ERROR])
        return;
    // After a recipe download the counter counts the passes that find the request, and the
    // request stays until it has run out: a link reports an outage once, so a request dropped
    // here would never come again. A link that answers again meanwhile withdraws it.
    downloadHoldOffStep();
    if (!Recipe_DownloadHoldOff) {
        UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 0;
        if (!CommError_HeldBack())
            CommError_Show();
    }
}

void ResultBox_OpenRequested()
{
    for (const ResultBox &b : RECIPE_RESULTS) {
        if (UiRequestFlags[b.request]) {
            UiRequestFlags[b.request] = 0;
            b.show();
        }
    }
}
