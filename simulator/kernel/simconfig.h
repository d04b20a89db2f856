// The build options that tell the twelve simulator programs apart. The core is built once; each
// program fixes its record at start (SimConfig_Set) before anything else runs.
#pragma once

#include <cstdint>

struct SimBuildConfig {
    uint8_t online;              // 1: PLC links on serial ports through driver libraries
    int width;                   // panel resolution W x H, landscape
    int height;
    int side;                    // frame-buffer side N (= W)
    const char *title;           // window class and title
    uint8_t compressedPictures;  // 1: item pictures decompressed per sheet; 0: all read at load
    int itemTableSize;           // item records: 255 or 100
    int itemLoadBound;           // items loaded at most
    int popupItemIdBase;         // pop-up item window identifier = base + item index
    int popupTitleHeight;        // pop-up title bar in pixels
    int numericPictureFrames;    // frames per numeric item picture: 1 or 3
    uint8_t layouts320;          // own keyboard and system window layouts of 320x240 panels
    uint8_t keyboards800;        // own keyboard layouts of 800x480 panels
    const char *programName;     // "Simulation_<W>x<H>" with "_raw" for uncompressed pictures
};

constexpr int SIM_CONFIG_COUNT = 12;
constexpr int SIM_MAX_SIDE = 800;

// The twelve configurations: offline then online, per resolution compressed then raw.
const SimBuildConfig *SimConfig_Table();
const SimBuildConfig *SimConfig_Find(bool online, int width, int height, bool raw);

// The oldest online build of the 800x480 panel (its older, uncompressed-picture build), which
// still reads some replies in a simpler form than the others.
bool SimConfig_IsOldestOnline800(const SimBuildConfig &config);

// An older online build: the older build of its resolution, the one with uncompressed pictures.
// These speak a protocol on COM1 only; the newer builds speak one on each link.
bool SimConfig_IsOlderOnline(const SimBuildConfig &config);

// The record in force for this run.
extern SimBuildConfig g_simConfig;
void SimConfig_Set(const SimBuildConfig &config);
