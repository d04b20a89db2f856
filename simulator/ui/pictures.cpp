/*
 * Brings the project's pictures from flash to 16-bit pixels and draws the full-screen ones. The
 * logo and the sheet backgrounds share Picture_Buffer, so each has to be drawn before the next is
 * read into it. Item pictures are gathered in g_itemArea: compressed builds unpack one sheet at a
 * time in ControlPixel_LoadScreen, while raw builds need ControlPixel_LoadAllFiles to run first
 * and then look up the sheet's start. Drawing the background of a newly opened sheet turns
 * Picture_SheetOpened into Picture_ReloadFlag, which makes the next item load read flash again.
 */
#include "pictures.h"

#include "debugprintf.h"
#include "flashblock.h"
#include "gui.h"
#include "projectload.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "workertasks.h"

#include <lzo/lzo1x.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t PICTURE_BUFFER_SIZE = uint32_t(SIM_MAX_SIDE) * SIM_MAX_SIDE * 2;

// The item pictures of the sheet on display. Buttons keep pointers into it while another
// sheet's pictures are loaded (a pop-up's over its screen), so it never moves: its capacity is
// its largest size from the start.
std::vector<uint8_t> g_itemArea;
uint32_t g_itemAreaUsed = 0;
int g_itemAreaSheet = -1;  // compressed builds: the sheet whose pictures the area holds
uint32_t g_sheetStart[SHEET_TABLE_SIZE];
int g_sheetsLoaded = 0;
int g_logoLoads = 0;

// Both loaders check ITEM_PICTURE_AREA_MAX before they resize, so every later resize stays within
// this capacity and the pointers handed out remain valid.
void reserveItemArea()
{
    if (g_itemArea.capacity() < ITEM_PICTURE_AREA_MAX)
        g_itemArea.reserve(ITEM_PICTURE_AREA_MAX);
}

// The static runs lzo_init once, at the first decompression, and keeps its result; after a failure
// each Picture_Decompress returns -1.
bool lzoReady()
{
    static const bool ready = lzo_init() == LZO_E_OK;
    return ready;
}

int side()
{
    return g_simConfig.side > 0 && g_simConfig.side <= SIM_MAX_SIDE ? g_simConfig.side
                                                                     : SIM_MAX_SIDE;
}

bool validSheet(int sheet)
{
    return sheet >= 0 && sheet < Sheet_Count && sheet < SHEET_TABLE_SIZE;
}

// A sheet's picture size, held to the frame buffer's side.
void sheetSize(int sheet, int *w, int *h)
{
    *w = sheet_s[sheet].width < side() ? sheet_s[sheet].width : side();
    *h = sheet_s[sheet].height < side() ? sheet_s[sheet].height : side();
}

// Offset of entry n in a file whose parts lie back to back: lengths 100, 50, 70 and n = 2 give
// 150. The sum has 64 bits so that callers can compare it with UINT32_MAX instead of using a
// wrapped offset.
uint64_t sumBefore(const uint32_t *table, int n)
{
    uint64_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += table[i];
    return sum;
}

void drawPicture(int x, int y, int w, int h)
{
    if (w > 0 && h > 0)
        Gui_DrawBitmap(x, y, w, h, 16, 2 * w, Picture_Buffer, nullptr);
}

}  // namespace

uint8_t Picture_CompressedBuffer[PICTURE_COMPRESSED_SIZE];
uint8_t Picture_Buffer[PICTURE_BUFFER_SIZE];
uint32_t SingleWidgetLen[1000];
uint8_t Picture_ReloadFlag = 1;
uint8_t Picture_SheetOpened = 0;
PictureHooks g_pictureHooks{};

uint32_t Picture_BufferSize()
{
    return uint32_t(side()) * side() * 2;
}

int64_t Picture_Decompress(const uint8_t *in, uint32_t inLength, uint8_t *out,
                           uint32_t outCapacity)
{
    if (!in || !out || !lzoReady())
        return -1;
    // Goes in as the room available and comes back as the bytes written; the safe decompressor
    // stops with an error rather than write past it.
    lzo_uint outLength = outCapacity;
    const int r = lzo1x_decompress_safe(in, inLength, out, &outLength, nullptr);
    // A stream that ends before its input does (the logo is read with its buffer's length) is
    // whole.
    if (r != LZO_E_OK && r != LZO_E_INPUT_NOT_CONSUMED)
        return -1;
    return int64_t(outLength);
}

void LogoPixel_Load()
{
    std::memset(Picture_CompressedBuffer, 0, sizeof Picture_CompressedBuffer);
    Flash_ReadBlock(LOGO_BLOCK, Picture_CompressedBuffer, PICTURE_COMPRESSED_SIZE);
    // An 800 x 480 panel needs 800 * 480 * 2 = 768000 bytes; the next line holds that to the frame
    // buffer.
    const uint32_t size = uint32_t(g_simConfig.width) * g_simConfig.height * 2;
    const uint32_t capacity = size < Picture_BufferSize() ? size : Picture_BufferSize();
    if (g_simConfig.compressedPictures) {
        Picture_Decompress(Picture_CompressedBuffer, PICTURE_COMPRESSED_SIZE, Picture_Buffer,
                           capacity);
    } else {
        // The raw logo is the picture itself; it may be longer than the compressed buffer.
        std::memset(Picture_Buffer, 0, capacity);
        Flash_ReadBlockAt(LOGO_BLOCK, 0, Picture_Buffer, capacity);
    }
}

void Logo_Draw()
{
    // The stored size is that of the upright build, so a turned panel swaps the sides: 480 x 272
    // is drawn 272 wide, and drawPicture takes its row length from that width.
    int w = g_simConfig.width, h = g_simConfig.height;
    if (Sim_Portrait())
        std::swap(w, h);
    Gui_Lock();
    drawPicture(0, 0, w < side() ? w : side(), h < side() ? h : side());
    Gui_Unlock();
    Debug_Printf("CCC 333 %d\r\n", ++g_logoLoads);
}

bool SheetPixel_Read(int sheet)
{
    if (!validSheet(sheet))
        return false;
    int w, h;
    sheetSize(sheet, &w, &h);
    const uint32_t size = uint32_t(w) * uint32_t(h) * 2;
    if (!g_simConfig.compressedPictures) {
        // Raw pictures lie in sheet order, so the sizes of the sheets ahead add up to the offset:
        // two of 480 x 272 put the third at 2 * 261120 = 522240.
        uint64_t offset = 0;
        for (int i = 0; i < sheet; ++i)
            offset += uint64_t(sheet_s[i].width) * sheet_s[i].height * 2;
        if (offset > UINT32_MAX)
            return false;
        return Flash_ReadFileAt(SIM_SHEETPIXEL_FILE, uint32_t(offset), Picture_Buffer, size) >= 0;
    }
    const uint64_t offset = sumBefore(SheetPicLen, sheet);
    uint32_t length = SheetPicLen[sheet];
    if (length > PICTURE_COMPRESSED_SIZE)
        length = PICTURE_COMPRESSED_SIZE;
    if (offset > UINT32_MAX)
        return false;
    const int64_t got =
        Flash_ReadFileAt(SIM_SHEETPIXEL_FILE, uint32_t(offset), Picture_CompressedBuffer, length);
    if (got < 0)
        return false;
    Picture_Decompress(Picture_CompressedBuffer, uint32_t(got), Picture_Buffer, size);
    return true;
}

bool Sheet_DrawBackground(int sheet, int kind)
{
    // Leaving here keeps Picture_SheetOpened set, so the reload of the item pictures is still to
    // come with a later paint.
    if (kind == 0 && g_pictureHooks.messageWindowShown && g_pictureHooks.messageWindowShown())
        return false;
    // Reading and drawing go through the shared Picture_Buffer; with the scheduler locked no other
    // task can load a picture between the two.
    OSSchedLock();
    const bool drawn = validSheet(sheet) && SheetPixel_Read(sheet);
    if (drawn) {
        int x = 0, y = 0;
        if (g_pictureHooks.windowOrigin)
            g_pictureHooks.windowOrigin(kind, &x, &y);
        int w, h;
        sheetSize(sheet, &w, &h);
        Gui_Lock();
        drawPicture(x, y, w, h);
        Gui_Unlock();
    }
    // A pop-up's background covers what was on the display, so with COM1 still in error the notice
    // is requested again, unless a system window is open.
    if (kind == 1 && g_startupHooks.com1ErrorState && g_startupHooks.com1ErrorState() == 1 &&
        system_parameter.openWindowKind == 0)
        UiRequestFlags[10] = 1;
    if (Picture_SheetOpened) {
        Picture_SheetOpened = 0;
        Picture_ReloadFlag = 1;
    }
    OSSchedUnlock();
    return drawn;
}

void ControlPixel_Read(int sheet)
{
    if (!validSheet(sheet))
        return;
    const uint64_t offset = sumBefore(WidgetPicTotalLen, sheet);
    uint32_t length = WidgetPicTotalLen[sheet];
    if (length > FLASH_SCRATCH_SIZE)
        length = FLASH_SCRATCH_SIZE;
    std::memset(g_flashScratch, 0, length);
    if (offset <= UINT32_MAX)
        Flash_ReadBlockAt(480, uint32_t(offset), g_flashScratch, length);
}

const uint8_t *ControlPixel_LoadScreen(int sheet)
{
    if (!g_simConfig.compressedPictures) {
        // For an empty area data() may be null, so no sheet start is added to it.
        if (!validSheet(sheet) || g_itemArea.empty())
            return g_itemArea.data();
        return g_itemArea.data() + g_sheetStart[sheet];
    }
    // The pictures loaded last serve until a sheet is opened again, and only the sheet they
    // belong to: a pop-up's pictures are not its screen's.
    if ((!Picture_ReloadFlag && sheet == g_itemAreaSheet) || !validSheet(sheet))
        return g_itemArea.data();
    reserveItemArea();
    std::memset(SingleWidgetLen, 0, sizeof SingleWidgetLen);
    // Each sheet has 1000 lengths of 4 bytes, 4000 in all, behind the common tables: sheet 2
    // starts at 2400 + 2 * 4000 = 10400.
    Flash_ReadBlockAt(PICLEN_BLOCK, PICLEN_TABLES_SIZE + PICLEN_SHEET_BLOCK_SIZE * uint32_t(sheet),
                      SingleWidgetLen, sizeof SingleWidgetLen);
    Debug_Printf("SingleWidgetLen[0] 0x%x \r\n", SingleWidgetLen[0]);
    ControlPixel_Read(sheet);
    const uint32_t total =
        WidgetPicTotalLen[sheet] < FLASH_SCRATCH_SIZE ? WidgetPicTotalLen[sheet] : FLASH_SCRATCH_SIZE;
    const uint32_t count = WidgetPicCount[sheet] < 1000 ? WidgetPicCount[sheet] : 1000;
    uint32_t in = 0;
    uint32_t used = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t length = SingleWidgetLen[i];
        // As in never passes total, the subtraction cannot wrap. Room for a picture of the largest
        // size is required up front because the real size is known after unpacking; used then
        // grows by the real size, which packs the pictures tightly.
        if (length > total - in || used + ITEM_PICTURE_MAX_RAW > ITEM_PICTURE_AREA_MAX)
            break;
        if (g_itemArea.size() < used + ITEM_PICTURE_MAX_RAW)
            g_itemArea.resize(used + ITEM_PICTURE_MAX_RAW);
        const int64_t n = Picture_Decompress(g_flashScratch + in, length, g_itemArea.data() + used,
                                             ITEM_PICTURE_MAX_RAW);
        if (n < 0)
            break;
        in += length;
        used += uint32_t(n);
    }
    // A sheet without pictures unpacks nothing, so the area still holds the earlier bytes and
    // their count stays.
    if (count > 0)
        g_itemAreaUsed = used;
    g_itemAreaSheet = sheet;
    Picture_ReloadFlag = 0;
    return g_itemArea.data();
}

void ControlPixel_LoadAllFiles()
{
    reserveItemArea();
    g_itemArea.clear();
    g_itemAreaUsed = 0;
    g_sheetsLoaded = 0;
    std::memset(g_sheetStart, 0, sizeof g_sheetStart);
    const int sheets = system_parameter.screenCount < SHEET_TABLE_SIZE ? system_parameter.screenCount
                                                                       : SHEET_TABLE_SIZE;
    int sheet = 0;
    for (; sheet < sheets; ++sheet) {
        // Noted before the length check, so a sheet without pictures has a valid start too, the
        // same as the next sheet's.
        g_sheetStart[sheet] = g_itemAreaUsed;
        uint32_t length = sheet_s[sheet].pictureLength;
        if (length == 0)
            continue;
        if (length > ITEM_PICTURE_AREA_MAX - g_itemAreaUsed)
            break;
        char name[64];
        std::snprintf(name, sizeof name, "%s%d.dat", SIM_CONTROLPIXEL_PREFIX, sheet);
        g_itemArea.resize(g_itemAreaUsed + length);
        const int64_t got = Flash_ReadFileAt(name, 0, g_itemArea.data() + g_itemAreaUsed, length);
        // A failed read gives back the room just added and leaves g_sheetsLoaded at 0, whereas
        // running out of room keeps the count of sheets read so far.
        if (got < 0) {
            g_itemArea.resize(g_itemAreaUsed);
            return;
        }
        g_itemAreaUsed += length;
    }
    g_sheetsLoaded = sheet;
}

uint32_t ControlPixel_AreaUsed()
{
    return g_itemAreaUsed;
}

int ControlPixel_SheetsLoaded()
{
    return g_sheetsLoaded;
}
