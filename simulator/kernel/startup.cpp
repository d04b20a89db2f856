#include "startup.h"

#include "debugprintf.h"
#include "guifonts.h"
#include "itemrecord.h"
#include "kbdstate.h"
#include "linktask.h"
#include "numkeyboards.h"
#include "projectload.h"
#include "screens.h"
#include "valuecache.h"
#include "hzfont.h"
#include "lcd.h"
#include "recipes.h"
#include "runtimepasses.h"
#include "simconfig.h"
#include "simwindow.h"
#include "syspara.h"
#include "sysregisters.h"
#include "syswindows.h"
#include "tasktable.h"
#include "transfermessages.h"
#include "workertasks.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <locale>

PanelClockRecord PanelClock{};
StartupHooks g_startupHooks{};
int Cur_Sheet = 0;
int Pre_Sheet = 0;
int Item_Count = 0;
int g_maxScreenCount = SIM_MAX_SCREENS;
uint8_t g_projectLoaded = 0;

namespace {

OS_STK g_startStack[TASK_START_STACK];
bool g_portrait = false;

template <typename R, typename... A> R call(R (*fn)(A...), R fallback, A... args)
{
    return fn ? fn(args...) : fallback;
}

template <typename... A> void call(void (*fn)(A...), A... args)
{
    if (fn)
        fn(args...);
}

}  // namespace

void Sim_InstallScreenHooks()
{
    ItemRecord_InstallStartupHooks();
    Screens_InstallHooks();
    g_startupHooks.resetScreenValueCache = ValueCache_Reset;
    TransferMessages_Install();
    RuntimePasses_Install();
    SysWindows_Install();
}

void Sim_InstallHooks()
{
    ProjectLoad_InstallStartupHooks();
    Sim_InstallScreenHooks();
    Link_InstallHooks();
}

bool Sim_IsPortrait(int orientation)
{
    return orientation == 1 || orientation == 3;
}

bool Sim_Portrait()
{
    return g_portrait;
}

void Sim_SetPortrait(bool portrait)
{
    g_portrait = portrait;
}

int Sim_ScreenWidth()
{
    return g_portrait ? g_simConfig.height : g_simConfig.width;
}

int Sim_ScreenHeight()
{
    return g_portrait ? g_simConfig.width : g_simConfig.height;
}

void Sim_ResetState()
{
    // A start of the runtime after another in the same process starts from what a program
    // starts with, not from what the earlier run left.
    SysRegisters_Reset();
    Recipes_Reset();
    std::memset(g_retentiveSettings, 0, sizeof g_retentiveSettings);
    // No item records: an item's last value must not stand for the new run's first read.
    std::memset(Item_Attr, 0, sizeof Item_Attr);
    Item_Count = 0;
    g_projectLoaded = 0;
    g_transferState = 0;
    g_sysWindowOpen = 0;
    g_popupClosedOnEntry = 0;
    Task_UiFlashFlag = 0;
    Task_SysWindowWaiting = 0;
    // No keyboard or system window open: the kit's windows start anew with the screens.
    Keyboards_Reset();
    Kbd_Reset();
    SysWindows_Reset();
    g_maxScreenCount = SIM_MAX_SCREENS;
    call(g_startupHooks.resetRuntimeState);
    // Numbers are read and written with a decimal point and no grouping.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

void Boot_ShowBooting()
{
    Gui_Lock();
    Gui_SetColor(0xFF0000);
    Gui_SetTextMode(GUI_TM_NORMAL);
    Gui_Clear();
    Gui_SetFont(&GuiFont_Prop24);
    Gui_SetBkColor(GUI_WHITE);
    if (Sim_Portrait())
        Gui_DispStringAt("Booting...", 126, 230);
    else
        Gui_DispStringAt("Booting...", 220, 126);
    Gui_Unlock();
}

int Sim_Init()
{
    call(g_startupHooks.resetScreenValueCache);
    Sim_ResetState();

    LCD_SetSide(g_simConfig.side);
    Gui_Init(Window_Driver(), g_simConfig.side, g_simConfig.side);
    // Every text the runtime draws is a panel text: ASCII bytes and two-byte GB2312 codes.
    HzFont_InstallDecoder();
    Screens_Reset();

    if (!call(g_startupHooks.projectExists, 0)) {
        g_transferState = 0;
        call(g_startupHooks.showCorrupt);
        call(g_startupHooks.calibrationDefaults);
        return 0;
    }
    call(g_startupHooks.sysParaLoad, 0);
    if (call(g_startupHooks.logoFlag, 0) == 1) {
        call(g_startupHooks.logoLoadAndDraw);
        // The logo time is only reported: the simulator goes on to the start screen at once.
        Debug_Printf("system_parameter.loadtime %d\n", call(g_startupHooks.logoTime, 0));
    } else {
        Boot_ShowBooting();
    }
    call(g_startupHooks.readMessages);
    call(g_startupHooks.startAlarms);

    for (uint8_t &b : UiRequestFlags)
        b = 0;
    call(g_startupHooks.clearPopupOpen);

    int s = call(g_startupHooks.startScreen, 0);
    const int n = call(g_startupHooks.screenCount, 0);
    if (s < 0 || s >= n) {
        s = 0;
        call(g_startupHooks.setStartScreen, 0);
    }
    Cur_Sheet = s;
    Pre_Sheet = s;
    Item_Count = call(g_startupHooks.itemCount, 0, s);
    if (n >= 1 && n <= SIM_MAX_SCREENS) {
        call(g_startupHooks.loadScreen, s, 0);
    } else if (n > SIM_MAX_SCREENS) {
        // Refused, not cut to the first screens: the display says the project cannot run.
        Debug_Printf("screen count %d over %d: no screen loaded\r\n", n, SIM_MAX_SCREENS);
        call(g_startupHooks.showCorrupt);
    }

    call(g_startupHooks.openCom1);
    if (call(g_startupHooks.com2Configured, 0))
        call(g_startupHooks.openCom2);
    else
        call(g_startupHooks.disableCom2);
    call(g_startupHooks.resetLinks);

    g_transferState = 0;
    call(g_startupHooks.armSystemReport);
    Debug_Printf("init end %d\r\n", call(g_startupHooks.com1ErrorState, 0));
    return 1;
}

namespace {

std::time_t (*g_panelClockSource)() = nullptr;

}  // namespace

void PanelClock_SetSource(std::time_t (*source)())
{
    g_panelClockSource = source;
}

void PanelClock_Update()
{
    const std::time_t now = g_panelClockSource ? g_panelClockSource() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    PanelClock.year = local.tm_year + 1900;
    PanelClock.month = local.tm_mon + 1;
    PanelClock.day = local.tm_mday;
    PanelClock.hour = local.tm_hour;
    PanelClock.minute = local.tm_min;
    PanelClock.second = local.tm_sec;
    // Sunday 0 to Saturday 6: the numbering the date and time items name their weekdays by and
    // the clock registers and the time window show.
    PanelClock.weekday = local.tm_wday;
}

void Task_Start(void *)
{
    Task_CreateStartSet(g_projectLoaded != 0);
    OSStatInit();
    for (;;) {
        // Read often enough that the panel clock never misses a second of the PC's: clock
        // displays show every second, and alarms and logs are stamped with the second they
        // happened in.
        PanelClock_Update();
        OSTimeDly(PANEL_CLOCK_READ_TICKS);
    }
}

int Os_Main(int projectLoaded)
{
    OSInit();
    OSTimeSet(0);
    g_projectLoaded = uint8_t(projectLoaded ? 1 : 0);
    SysWindowSemaphore = OSSemCreate(0);
    OSTaskCreateExt(Task_Start, nullptr, &g_startStack[TASK_START_STACK - 1], TASK_START_PRIO,
                    TASK_START_PRIO, g_startStack, TASK_START_STACK, nullptr,
                    OS_TASK_OPT_STK_CHK | OS_TASK_OPT_STK_CLR);
    OSStart();
    return 1;
}

void GUI_Thead()
{
    const int project = Sim_Init();
    Os_Main(project);
    Debug_Printf("GUI_Thead\n");
}
