// A compiled project of sheets and item records for the screen tests, written into a working
// folder and loaded the way start-up loads it.
#pragma once

#include "compiledwriter.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simtestgui.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"

#include <cstring>

#include <utility>
#include <vector>

// A compiled item record: the common head; the caller adds the type-specific bytes.
inline Bytes controlRecord(uint8_t type, uint16_t x = 0, uint16_t y = 0, uint16_t w = 10,
                           uint16_t h = 10)
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = type;
    putU16(r, 4, x);
    putU16(r, 6, y);
    putU16(r, 8, w);
    putU16(r, 10, h);
    return r;
}

using SheetItems = std::vector<std::pair<uint8_t, std::vector<Bytes>>>;  // kind, records

inline void writeScreenProject(SimWorkDir &dir, const SheetItems &sheets)
{
    Bytes table, records;
    for (const auto &[kind, items] : sheets) {
        const Bytes e = sheetEntry(kind, uint8_t(items.size()), uint8_t(table.size() / 60), "S",
                                   480, 272);
        table.insert(table.end(), e.begin(), e.end());
        for (const Bytes &r : items)
            records.insert(records.end(), r.begin(), r.end());
    }
    dir.write("compile/SheetPara.dat", table);
    dir.write("compile/ControlPara.dat", records);
    SysParaWriter sys;
    sys.screenCount(uint8_t(sheets.size()));
    dir.write("compile/SysPara.dat", sys.image);
    SysPara_Load();
    Read_Message();
}

// A 480x272 panel's kit and a screen runtime with no requests, no screen and a loaded project.
inline void startScreenRuntime()
{
    startSimGui(480, 272, true);
    g_startupHooks = StartupHooks{};
    g_projectLoadHooks = ProjectLoadHooks{};
    g_pictureHooks = PictureHooks{};
    g_screenHooks = ScreenHooks{};
    std::memset(UiRequestFlags, 0, sizeof UiRequestFlags);
    Screens_Reset();
    Screens_InstallHooks();
    g_projectLoaded = 1;
}
