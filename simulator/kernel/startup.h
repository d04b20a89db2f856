// Start-up of the panel runtime on the GUI thread: the kit, the project test, the boot screen,
// the start screen, then the kernel with the start set of tasks.
#pragma once

#include "os.h"

#include <cstdint>
#include <ctime>

// Second, minute, hour, day of the week (0 Sunday to 6 Saturday), day, month, year (four digits).
struct PanelClockRecord {
    int32_t second;
    int32_t minute;
    int32_t hour;
    int32_t weekday;
    int32_t day;
    int32_t month;
    int32_t year;
};
extern PanelClockRecord PanelClock;

constexpr int SIM_MAX_SCREENS = 200;

// The start-up's calls into project loading, screens and links; each part of the runtime fills
// in its entries as it is built (nullptr: that step does nothing and reads as 0).
struct StartupHooks {
    void (*resetScreenValueCache)();
    void (*resetRuntimeState)();
    int (*projectExists)();
    void (*showCorrupt)();
    void (*calibrationDefaults)();
    int (*sysParaLoad)();        // the project's orientation
    int (*logoFlag)();           // 1: show the logo instead of "Booting..."
    int (*logoTime)();
    void (*logoLoadAndDraw)();
    void (*readMessages)();
    void (*startAlarms)();
    void (*clearPopupOpen)();
    int (*startScreen)();
    void (*setStartScreen)(int screen);
    int (*screenCount)();
    int (*itemCount)(int screen);
    void (*loadScreen)(int screen, int kind);
    void (*openCom1)();
    int (*com2Configured)();
    void (*openCom2)();
    void (*disableCom2)();
    void (*resetLinks)();        // error state 0, handshake needed 1, slave receive counts 0
    void (*armSystemReport)();
    int (*com1ErrorState)();
};
extern StartupHooks g_startupHooks;

// Fills the start-up's, the workers' and the screen bracket's entries that the screen runtime
// serves (after ProjectLoad_InstallStartupHooks).
void Sim_InstallScreenHooks();
// Every entry the program's parts fill in: project loading, the screen runtime, the links.
void Sim_InstallHooks();

extern int Cur_Sheet;
extern int Pre_Sheet;
extern int Item_Count;
extern int g_maxScreenCount;
extern uint8_t g_projectLoaded;

int Sim_Init();
void Sim_ResetState();
int Os_Main(int projectLoaded);
void Task_Start(void *);
void GUI_Thead();
void Boot_ShowBooting();
void PanelClock_Update();
// The start task's interval between two readings of the clock (100 ms).
constexpr INT16U PANEL_CLOCK_READ_TICKS = 50;
// Where the panel clock reads the local time: the PC's clock (nullptr) or a source of the
// caller's, as a test's clock that runs on the kernel's manual tick.
void PanelClock_SetSource(std::time_t (*source)());
bool Sim_IsPortrait(int orientation);  // the editor's 1 and 3 are the two portrait turns
bool Sim_Portrait();                   // the orientation read at program start
void Sim_SetPortrait(bool portrait);
// The display's width and height as the screens use it: the panel's, exchanged when turned.
int Sim_ScreenWidth();
int Sim_ScreenHeight();
