/*
 * Lays out a one-screen project in a work folder and runs the simulator's GUI thread on it inside
 * the test process. The hooks and the simulator state are global to the process, so start() clears
 * them, sets up the environment and folder, installs the simulator's hooks and only then starts
 * the thread. stop() goes the other way: kernel down, thread joined, ports closed, environment and
 * hooks cleared.
 */
#include "onlinerun.h"

#include "linkports.h"
#include "linktask.h"
#include "os.h"
#include "projectload.h"
#include "screens.h"
#include "serialport.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"
#include "sysregisters.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstdlib>
#include <filesystem>

void OnlineProject::write(SimWorkDir &dir) const
{
    dir.write("compile/SheetPara.dat", sheetEntry(0, uint8_t(items.size()), 0, "Main", 480, 272));
    Bytes records;
    for (const Bytes &r : items)
        records.insert(records.end(), r.begin(), r.end());
    dir.write("compile/ControlPara.dat", records);
    // A 200-byte head with the entry count in byte 0, then the 12-byte entries: three entries make
    // 236 bytes. The count is one byte, so a plan holds at most 255.
    Bytes addr(200, 0);
    addr[0] = uint8_t(plan.size());
    for (const Bytes &e : plan)
        addr.insert(addr.end(), e.begin(), e.end());
    dir.write("compile/AddrPara.dat", addr);
    SysParaWriter sys;
    sys.screenCount(1);
    sys.link(0, plcType, subtype, blockLength, period, timeoutTicks);
    sys.serialFormat(0, 0, baudIndex, 0, 1);
    sys.devices(0, {1}, 0);
    sys.image[2124 + 6] = 1;  // default station
    sys.image[2124 + 8] = retries;
    if (com2Device) {
        sys.link(1, plcType, subtype, blockLength, period, timeoutTicks);
        sys.serialFormat(1, 0, baudIndex, 0, 1);
        sys.devices(1, {1}, 1);
        // COM2's link block follows COM1's 20 bytes on, at 2124 + 20 = 2144, with the same inner
        // offsets.
        sys.image[2144 + 6] = 1;
        sys.image[2144 + 8] = retries;
    }
    dir.write("compile/SysPara.dat", sys.image);
}

Bytes onlinePlanEntry(char area, uint16_t count, uint32_t address, uint8_t station, uint8_t link)
{
    Bytes e(12, 0);
    e[0] = uint8_t(area);
    e[1] = link;
    e[3] = station;
    putU16(e, 4, count);
    putU32(e, 8, address);
    return e;
}

OnlineRun::~OnlineRun()
{
    stop();
}

void OnlineRun::start(SimWorkDir &dir, const std::string &com1, const std::string &driverDir, int width,
                      int height, bool online, bool raw, const std::string &com2)
{
    // Size, online and raw must together name a build that SimConfig_Find knows, as its result is
    // dereferenced.
    SimConfig_Set(*SimConfig_Find(online, width, height, raw));
    Sim_SetPortrait(false);
    g_startupHooks = StartupHooks{};
    g_projectLoadHooks = ProjectLoadHooks{};
    g_screenHooks = ScreenHooks{};
    g_workerPasses = WorkerPasses{};
    if (online) {
        ::setenv("TOLVANE_COM1", com1.c_str(), 1);
        if (!com2.empty()) {
            ::setenv("TOLVANE_COM2", com2.c_str(), 1);
            m_com2Set = true;
        }
        // Throws if PlcDll already exists, so a work folder serves one online start.
        std::filesystem::create_directory_symlink(driverDir, dir.path() + "/PlcDll");
    }
    dir.markProject();
    dir.linkFont();
    Sim_InstallHooks();
    // As the program does before it opens its window: the orientation from the project.
    if (g_startupHooks.sysParaLoad)
        Sim_SetPortrait(Sim_IsPortrait(g_startupHooks.sysParaLoad()));
    // The start resets what an earlier run in this process left; here first as well, so that
    // nothing the test looks at before the GUI thread gets there is the earlier run's.
    Sim_ResetState();
    OS_SetManualTick(false);
    // The previous run must have been stopped: assigning to a joinable std::thread terminates the
    // process.
    m_gui = std::thread(GUI_Thead);
}

bool OnlineRun::stop()
{
    // Nothing runs, so a second stop(), such as the destructor's after an explicit one, does
    // nothing and reports success.
    if (!m_gui.joinable())
        return true;
    const bool ended = OS_Shutdown(3000);
    // Joined whatever the shutdown reported; the ports close only once the GUI thread has
    // returned.
    m_gui.join();
    Link_ClosePorts();
    ::unsetenv("TOLVANE_COM1");
    if (m_com2Set)
        ::unsetenv("TOLVANE_COM2");
    m_com2Set = false;
    g_startupHooks = StartupHooks{};
    g_workerPasses = WorkerPasses{};
    g_screenHooks = ScreenHooks{};
    return ended;
}

ShortSerialReads::ShortSerialReads()
{
    SerialPort_SetReadInterval(5);
}

ShortSerialReads::~ShortSerialReads()
{
    // 0 brings back the ports' usual interval.
    SerialPort_SetReadInterval(0);
}
