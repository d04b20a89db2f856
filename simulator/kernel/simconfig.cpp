/*
 * Holds the table of build configurations and the one record in force. Each row is expanded by
 * make from a few choices, SimConfig_Find picks a row, and SimConfig_Set copies it into
 * g_simConfig, which other code reads.
 */
#include "simconfig.h"

namespace {

// Derives the dependent limits from the size and two flags. For the online 480x272 row with the
// large table, items number 255, the pop-up base is 2048 + 255 = 2303, the title bar is 18 pixels
// and numeric pictures have 3 frames.
constexpr SimBuildConfig make(bool online, int w, int h, bool raw, const char *title,
                              bool largeTable, const char *name)
{
    return SimBuildConfig{uint8_t(online ? 1 : 0),
                          w,
                          h,
                          w,
                          title,
                          uint8_t(raw ? 0 : 1),
                          largeTable ? 255 : 100,
                          largeTable ? 255 : 99,
                          largeTable ? 2048 + 255 : 2048 + 100,
                          w == 800 ? 28 : 18,
                          w == 800 ? 1 : 3,
                          uint8_t(w == 320 ? 1 : 0),
                          uint8_t(w == 800 ? 1 : 0),
                          name};
}

// The master build (online 480x272) and the newer offline 480x272 build keep 255 items; the
// older 800x480 builds keep their older window titles.
const SimBuildConfig kConfigs[SIM_CONFIG_COUNT] = {
    make(false, 320, 240, false, "Offline Simulation", false, "Simulation_320x240"),
    make(false, 320, 240, true, "Offline Simulation", false, "Simulation_320x240_raw"),
    make(false, 480, 272, false, "Offline Simulation", true, "Simulation_480x272"),
    make(false, 480, 272, true, "Offline Simulation", false, "Simulation_480x272_raw"),
    make(false, 800, 480, false, "Offline Simulation", false, "Simulation_800x480"),
    make(false, 800, 480, true, "Simulation", false, "Simulation_800x480_raw"),
    make(true, 320, 240, false, "Online Simulation", false, "Simulation_320x240"),
    make(true, 320, 240, true, "Online Simulation", false, "Simulation_320x240_raw"),
    make(true, 480, 272, false, "Online Simulation", true, "Simulation_480x272"),
    make(true, 480, 272, true, "Online Simulation", false, "Simulation_480x272_raw"),
    make(true, 800, 480, false, "Online Simulation", false, "Simulation_800x480"),
    make(true, 800, 480, true, "Online_Simulation", false, "Simulation_800x480_raw"),
};

}  // namespace

// Index 8 is the compressed online 480x272 row, so reordering the table changes this default. It
// is in force until SimConfig_Set runs.
SimBuildConfig g_simConfig = kConfigs[8];

const SimBuildConfig *SimConfig_Table()
{
    return kConfigs;
}

const SimBuildConfig *SimConfig_Find(bool online, int width, int height, bool raw)
{
    // The four keys together match at most one row. The record stores compression, the opposite of
    // raw, hence the negation.
    for (const SimBuildConfig &c : kConfigs)
        if (bool(c.online) == online && c.width == width && c.height == height &&
            bool(c.compressedPictures) == !raw)
            return &c;
    // An unlisted size gives nullptr, which main turns into exit status 1.
    return nullptr;
}

bool SimConfig_IsOldestOnline800(const SimBuildConfig &config)
{
    return config.online == 1 && config.width == 800 && config.height == 480 &&
           config.compressedPictures == 0;
}

bool SimConfig_IsOlderOnline(const SimBuildConfig &config)
{
    // True for rows 7, 9 and 11 of the table, the last of which also satisfies
    // SimConfig_IsOldestOnline800.
    return config.online == 1 && config.compressedPictures == 0;
}

void SimConfig_Set(const SimBuildConfig &config)
{
    g_simConfig = config;
    // The limit is applied to the copy, so the caller's record stays as it was; the table's own
    // sides, 800 at most, pass unchanged.
    if (g_simConfig.side > SIM_MAX_SIDE)
        g_simConfig.side = SIM_MAX_SIDE;
}
