#include "historydisplay.h"

#include "gui.h"
#include "history.h"
#include "hzfont.h"
#include "itemdraw.h"
#include "itemrecord.h"
#include "projectload.h"
#include "valueconv.h"
#include "wm.h"

#include <cstring>

namespace {

constexpr int CHANNEL_BASE = 140;
constexpr int CHANNEL_SIZE = 40;
constexpr int MAX_COLUMNS = 34;  // time, date and 32 channels

const uint8_t *channel(int i)
{
    return Collect_Settings + CHANNEL_BASE + CHANNEL_SIZE * i;
}

int channelBytes(int i)
{
    const uint8_t type = channel(i)[0];
    return type == 1 || type == 3 || type == 4 ? 4 : 2;
}

void cell(const char *text, int x0, int x1, int y, int h)
{
    Gui_DispStringAt(text, x0 + (x1 - x0 - Gui_GetStringDistX(text)) / 2,
                     y + (h - Gui_GetFontSizeY()) / 2);
}

}  // namespace

void HistoryTable_ChannelText(int ch, unsigned index, int byteOffset, char *out, int size)
{
    const uint8_t *c = channel(ch);
    double v = History_ChannelValue(ch, index, byteOffset);
    if (c[3] == 1) {
        double gain, offset;
        std::memcpy(&gain, c + 4, sizeof gain);
        std::memcpy(&offset, c + 12, sizeof offset);
        v = v * gain + offset;
    }
    const int decimals = c[2] <= 10 ? c[2] : 10;
    if (c[0] != 4)
        v = Value_ScaleDecimals(decimals, v);
    Text_FormatDecimals(decimals, v, out, size);
}

void HistoryTable_Draw(int item)
{
    ItemAttr &a = Item_Attr[item];
    if (!a.u8(ITEM_REDRAW))
        return;
    a.u8(ITEM_REDRAW) = 0;
    // A record count beyond what the buffer holds is lowered before anything is drawn.
    if (History_Count() > History_DisplayLimit) {
        const uint32_t limit = History_DisplayLimit;
        std::memcpy(Collect_Settings + 24, &limit, sizeof limit);
    }
    const int count = int(History_Count());

    Item_SelectWindow(item);
    const GuiColor color = Gui_GetColor();
    const GuiFont *font = Gui_GetFont();
    const int mode = Gui_GetTextMode();
    Item_DrawPicture(item, Item_Language());
    const int x = Wm_GetOrgX() + int32_t(a.u32(160)) - a.u16(ITEM_X);
    const int y = Wm_GetOrgY() + int32_t(a.u32(164)) - a.u16(ITEM_Y);
    const int w = int32_t(a.u32(168)), h = int32_t(a.u32(172));
    const int rows = int16_t(a.u16(180));
    int columns = int16_t(a.u16(182));
    if (columns > MAX_COLUMNS)
        columns = MAX_COLUMNS;
    if (rows > 0 && columns > 0) {
        Font_SelectBySize(int16_t(a.u16(178)));
        Gui_SetTextMode(GUI_TM_TRANS);
        Gui_SetColor(a.u32(184));
        const double rowHeight = double(h) / rows;
        auto columnX = [&](int k) {
            return k >= columns ? x + w : x + int((k == 0 ? 0.0 : a.f64(216 + 8 * k)) * w);
        };
        int first = count - rows + int32_t(a.u32(188));
        if (first < 0)
            first = 0;
        const int channels = Collect_Settings[2] < COLLECT_CHANNELS ? Collect_Settings[2]
                                                                    : COLLECT_CHANNELS;
        for (int r = 0; r < rows && first + r < count; ++r) {
            const uint8_t *rec = History_Buffer + size_t(first + r) * size_t(History_RecordSize());
            const int cy = y + int(r * rowHeight), ch = int(rowHeight);
            int k = 0;
            char text[64];
            if (a.u8(176) == 1 && k < columns) {
                std::memcpy(text, rec + 10, 8);
                text[8] = 0;
                cell(text, columnX(k), columnX(k + 1), cy, ch);
                ++k;
            }
            if (a.u8(177) == 1 && k < columns) {
                std::memcpy(text, rec, 10);
                text[10] = 0;
                cell(text, columnX(k), columnX(k + 1), cy, ch);
                ++k;
            }
            int byteOffset = 0;
            for (int c = 0; c < channels && k < columns; ++c) {
                if (a.u8(192 + c) == 1) {
                    HistoryTable_ChannelText(c, unsigned(first + r), byteOffset, text, sizeof text);
                    cell(text, columnX(k), columnX(k + 1), cy, ch);
                    ++k;
                }
                byteOffset += channelBytes(c);
            }
        }
    }
    Gui_SetColor(color);
    Gui_SetFont(font);
    Gui_SetTextMode(mode);
    Item_ReselectWindow();
}
