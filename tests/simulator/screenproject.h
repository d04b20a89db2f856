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

// A date and time display that shows the date (dd/mm/yyyy) and the time (hh:mm:ss) as asked,
// centred in the item's own rectangle, in white in the 16-pixel font.
inline Bytes clockRecord(uint16_t x, uint16_t y, uint16_t w, uint16_t h, bool date, bool time)
{
    Bytes r = controlRecord(KIND_DATETIME, x, y, w, h);
    r[164] = date ? 1 : 0;
    r[165] = time ? 1 : 0;
    putU16(r, 168, 1);
    putU16(r, 170, x);
    putU16(r, 172, y);
    putU16(r, 174, w);
    putU16(r, 176, h);
    putU16(r, 180, 16);
    putU16(r, 182, 6);
    putU16(r, 184, 1);
    putU32(r, 188, 0x00FFFFFF);
    return r;
}

// A sheet with a background of one colour and items whose pictures are given frame by frame.
struct SheetFixture {
    uint8_t kind;
    uint16_t w, h;
    uint8_t centred;
    uint16_t background;
    std::vector<std::pair<Bytes, std::vector<uint16_t>>> items;  // record, frame colours
};

// The sheets' table, item records and pictures (packed, as the compressed-picture builds read
// them), without the system parameters.
inline void writePictureSheets(SimWorkDir &dir, const std::vector<SheetFixture> &sheets)
{
    dir.write("compile/SheetPixel.dat", {});
    dir.write("compile/ControlPixel.dat", {});
    Bytes table, records;
    PicLenWriter lengths(int(sheets.size()));
    for (size_t s = 0; s < sheets.size(); ++s) {
        const SheetFixture &sheet = sheets[s];
        Bytes e = sheetEntry(sheet.kind, uint8_t(sheet.items.size()), uint8_t(s), "Pop",
                             sheet.w, sheet.h);
        e[2] = sheet.centred;
        table.insert(table.end(), e.begin(), e.end());
        const Bytes bg = lzoCompress(solidPicture(sheet.w, sheet.h, sheet.background));
        dir.append("compile/SheetPixel.dat", bg);
        lengths.sheetLen[s] = uint32_t(bg.size());
        uint32_t offset = 0;
        for (const auto &[record, frames] : sheet.items) {
            Bytes r = record;
            const int w = r[8] | r[9] << 8, h = r[10] | r[11] << 8;
            Bytes pixels;
            for (uint16_t c : frames) {
                const Bytes f = solidPicture(w, h, c);
                pixels.insert(pixels.end(), f.begin(), f.end());
            }
            putU32(r, 12, offset);
            putU32(r, 16, uint32_t(pixels.size()));
            offset += uint32_t(pixels.size());
            records.insert(records.end(), r.begin(), r.end());
            if (pixels.empty())
                continue;
            const Bytes packed = lzoCompress(pixels);
            dir.append("compile/ControlPixel.dat", packed);
            lengths.single[s][lengths.widgetCount[s]++] = uint32_t(packed.size());
            lengths.widgetTotal[s] += uint32_t(packed.size());
        }
    }
    dir.write("compile/SheetPara.dat", table);
    dir.write("compile/ControlPara.dat", records);
    dir.write("compile/PicLenPara.dat", lengths.bytes());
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
