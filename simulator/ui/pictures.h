// Pictures that the editor rendered into RGB565 blocks: the start logo, the static background of
// every sheet and the pictures of picture-bearing items, compressed with LZO1X (or raw in the
// builds with uncompressed pictures).
#pragma once

#include <cstdint>

constexpr uint16_t LOGO_BLOCK = 938;
constexpr uint16_t PICLEN_BLOCK = 975;
constexpr uint32_t PICTURE_COMPRESSED_SIZE = 524288;
constexpr uint32_t PICLEN_TABLES_SIZE = 2400;
constexpr uint32_t PICLEN_SHEET_BLOCK_SIZE = 4000;
// The largest item picture the editor renders, and what the item-picture area may grow to.
constexpr uint32_t ITEM_PICTURE_MAX_RAW = 3075000;
constexpr uint32_t ITEM_PICTURE_AREA_MAX = 64u * 1024u * 1024u;

extern uint8_t Picture_CompressedBuffer[PICTURE_COMPRESSED_SIZE];
extern uint8_t Picture_Buffer[];       // one full screen of RGB565, N x N x 2 bytes
uint32_t Picture_BufferSize();
extern uint32_t SingleWidgetLen[1000];
extern uint8_t Picture_ReloadFlag;     // 1: the item pictures of the sheet on display are stale
extern uint8_t Picture_SheetOpened;    // set by the screen change when it opens a sheet

// Decompresses one LZO1X stream into at most outCapacity bytes; the bytes written, or -1 when the
// stream is damaged or would not fit.
int64_t Picture_Decompress(const uint8_t *in, uint32_t inLength, uint8_t *out,
                           uint32_t outCapacity);

void LogoPixel_Load();
void Logo_Draw();
bool SheetPixel_Read(int sheet);
// kind 0 the base screen, 1 the open pop-up; true when the picture was drawn.
bool Sheet_DrawBackground(int sheet, int kind);
void ControlPixel_Read(int sheet);
const uint8_t *ControlPixel_LoadScreen(int sheet);
void ControlPixel_LoadAllFiles();
uint32_t ControlPixel_AreaUsed();     // bytes of decompressed (or raw) item pictures held
int ControlPixel_SheetsLoaded();      // uncompressed builds: sheets whose files were read

// What the background drawing asks of the screens and windows (nullptr: base screen at (0, 0),
// no message window).
struct PictureHooks {
    bool (*messageWindowShown)();
    void (*windowOrigin)(int kind, int *x, int *y);
};
extern PictureHooks g_pictureHooks;
