// A compiled project run by the kernel's own tasks and touched as the window thread touches it:
// a toggle switch and a numeric entry with the decimal keyboard write internal memory.
#include "compiledwriter.h"
#include "kernelrun.h"
#include "dialog.h"
#include "dropdown.h"
#include "dropdownitem.h"
#include "itemrecord.h"
#include "lcd.h"
#include "memoryareas.h"
#include "numkeyboards.h"
#include "os.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

constexpr uint16_t BG565 = 0x8410, ON565 = 0x07E0, OFF565 = 0xF800, FIELD565 = 0xFFFF;

// Starts from a zeroed record, so a field that is not set here or by the caller reads as 0. The
// picture offset and length count uncompressed bytes at two a pixel, although the picture file
// itself holds compressed blocks.
Bytes record(uint8_t type, uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint32_t pictureOffset,
             uint32_t pictureLength)
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = type;
    putU16(r, 4, x);
    putU16(r, 6, y);
    putU16(r, 8, w);
    putU16(r, 10, h);
    putU32(r, 12, pictureOffset);
    putU32(r, 16, pictureLength);
    return r;
}

void address(Bytes &r, size_t at, uint8_t area, uint32_t number)
{
    r[at] = 0;  // internal memory
    r[at + 1] = area;
    putU32(r, at + 8, number);
}

Bytes concat(const Bytes &a, const Bytes &b)
{
    Bytes r = a;
    r.insert(r.end(), b.begin(), b.end());
    return r;
}

class TouchRun : public KernelRunTest {
protected:
    // One screen: a toggle switch on LB100 that shows the bit, and a numeric entry on LW20.
    void writeProject() override
    {
        Memory_ClearAreas();
        dir.markProject();
        dir.linkFont();
        // The 4 has to agree with the four item records joined for ControlPara.dat below.
        dir.write("compile/SheetPara.dat", sheetEntry(0, 4, 0, "Main", 480, 272));
        // Two pictures of 40 x 20 at two bytes a pixel: 2 * 40 * 20 * 2 = 3200 bytes, from offset
        // 0.
        Bytes sw = record(KIND_SWITCH, 40, 40, 40, 20, 0, 2 * 40 * 20 * 2);
        putU16(sw, 162, 0);
        putU32(sw, 176, 3);
        address(sw, 180, 'B', 100);
        sw[285] = 1;
        putU32(sw, 288, 1);
        // The bit shown is the bit written through the address at offset 180, so a press also
        // changes the picture.
        address(sw, 308, 'B', 100);
        const int frames = g_simConfig.numericPictureFrames;
        // Its pictures start at 3200, where the switch's end, and take 80 * 30 * 2 = 4800 bytes a
        // frame.
        Bytes num = record(KIND_NUMERIC, 200, 40, 80, 30, sw.size() ? 2 * 40 * 20 * 2 : 0,
                           uint32_t(frames * 80 * 30 * 2));
        num[165] = 1;
        num[168] = 1;
        putU16(num, 182, 1);
        putU16(num, 188, 1);
        putF64(num, 244, 1000);
        putF64(num, 252, 0);
        address(num, 260, 'W', 20);
        address(num, 440, 'W', 20);
        Bytes list = record(KIND_DROPDOWN, 40, 150, 120, 24, 0, 0);
        list[160] = 0;  // one unsigned word
        address(list, 164, 'W', 30);
        putU32(list, 200, 3);
        putU32(list, 204, 0x000000);
        putU32(list, 208, 0xFFFFFF);
        putU32(list, 212, 16);
        const char *texts[] = {"ten", "twenty", "thirty"};
        // Row r has the value 10 * (r + 1), kept as the bits of a float: row 2 puts 30.0f at
        // offset 228 and its text at 316. Copying the bytes matters, as a plain conversion to
        // uint32_t would store the integer 30.
        for (int r = 0; r < 3; ++r) {
            const float v = float(10 * (r + 1));
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            putU32(list, size_t(220 + 4 * r), bits);
            putText(list, size_t(284 + 16 * r), texts[r], 16);
        }
        // An increment button on LW50: one step a press, repeating while held.
        Bytes inc = record(KIND_SWITCH, 300, 150, 40, 20,
                           uint32_t(2 * 40 * 20 * 2 + frames * 80 * 30 * 2), 40 * 20 * 2);
        putU16(inc, 162, 1);
        putU32(inc, 180, 3);
        putF64(inc, 188, 1);
        putF64(inc, 196, 1000);
        address(inc, 212, 'W', 50);
        // The order of the records gives the items their indices: the list is item 2, which
        // DropDown_Widget(2) relies on.
        dir.write("compile/ControlPara.dat", concat(concat(concat(sw, num), list), inc));

        PicLenWriter lengths(1);
        const Bytes bg = lzoCompress(solidPicture(480, 272, BG565));
        dir.write("compile/SheetPixel.dat", bg);
        lengths.sheetLen[0] = uint32_t(bg.size());
        Bytes field;
        for (int f = 0; f < frames; ++f)
            field = concat(field, solidPicture(80, 30, FIELD565));
        // One compressed block per item that has pictures, in the order of the records' offsets.
        // Within the switch's block the ON picture comes first, and LB100 at 0 shows the second.
        const Bytes pictures[] = {
            lzoCompress(concat(solidPicture(40, 20, ON565), solidPicture(40, 20, OFF565))),
            lzoCompress(field), lzoCompress(solidPicture(40, 20, ON565))};
        // Blocks and lengths are added in the same step, so the n-th length belongs to the n-th
        // block; these are compressed sizes, unlike the lengths in the records.
        for (const Bytes &p : pictures) {
            dir.append("compile/ControlPixel.dat", p);
            lengths.single[0][lengths.widgetCount[0]++] = uint32_t(p.size());
            lengths.widgetTotal[0] += uint32_t(p.size());
        }
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        SysParaWriter sys;
        sys.screenCount(1);
        dir.write("compile/SysPara.dat", sys.image);
    }

    // A touch at (x, y) as the window thread stores it, held for a few screen passes.
    void tap(int x, int y)
    {
        // Press and release each get 60 ticks, so the tasks can take up the one state before the
        // next is stored.
        GuiTouchState t{x, y, 1};
        Gui_TouchStoreState(&t);
        ASSERT_TRUE(OS_TickStep(60));
        t.pressed = 0;
        Gui_TouchStoreState(&t);
        ASSERT_TRUE(OS_TickStep(60));
    }

    // Needs an open keyboard and looks it up for each key, then taps the centre of the key's
    // rectangle. No key can follow Enter, which closes the keyboard once the entry is accepted.
    void tapKey(int id)
    {
        const WmHWin k = Keyboard_Open();
        ASSERT_NE(k, 0);
        const GuiRect r = Wm_GetWindowRect(Dialog_GetItem(k, id));
        tap((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

};

TEST_F(TouchRun, SwitchAndNumericEntryWriteInternalMemory)
{
    ASSERT_TRUE(OS_TickStep(600));
    EXPECT_EQ(pixel(300, 200), BG565);
    EXPECT_EQ(pixel(45, 45), OFF565);

    tap(50, 50);
    EXPECT_EQ(LocalBit[100], 1);
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(pixel(45, 45), ON565);
    tap(50, 50);
    EXPECT_EQ(LocalBit[100], 0);
    // Leaves the bit at 1, so the tap after the keyboard has gone must turn it to 0.
    tap(50, 50);
    EXPECT_EQ(LocalBit[100], 1);

    tap(240, 55);
    ASSERT_TRUE(OS_TickStep(300));
    ASSERT_NE(Keyboard_Open(), 0);
    EXPECT_EQ(system_parameter.openWindowKind, 2);
    EXPECT_FALSE(Wm_IsEnabled(g_screenWindow)) << "the items under the keyboard take no touch";
    // The project asks for Chinese key labels: the Enter key shows its two GB2312 characters.
    const GuiRect ent = Wm_GetWindowRect(Dialog_GetItem(Keyboard_Open(), 2364));
    // Counts black pixels inside the key, leaving out its edges so that the frame does not add to
    // the label's strokes.
    int dark = 0;
    for (int y = ent.y0 + 2; y < ent.y1 - 1; ++y)
        for (int x = ent.x0 + 2; x < ent.x1 - 1; ++x)
            dark += pixel(x, y) == 0;
    EXPECT_GT(dark, 40);
    tapKey(2357);  // 4
    tapKey(2355);  // 2
    tapKey(2364);  // Ent
    EXPECT_EQ(Keyboard_Open(), 0);
    EXPECT_EQ(LocalWord[20], 42);
    EXPECT_EQ(g_sysWindowOpen, 0);

    // The screen is made again and answers touches as before.
    ASSERT_TRUE(OS_TickStep(900));
    EXPECT_TRUE(Wm_IsEnabled(g_screenWindow));
    tap(50, 50);
    EXPECT_EQ(LocalBit[100], 0);
    EXPECT_EQ(LocalWord[20], 42);
}

TEST_F(TouchRun, DropDownListWritesTheValueOfTheChosenRow)
{
    ASSERT_TRUE(OS_TickStep(600));
    const WmHWin widget = DropDown_Widget(2);
    ASSERT_NE(widget, 0);
    EXPECT_EQ(Dropdown_GetSel(widget), 0);  // value 0 matches no row: row 0

    tap(60, 160);
    ASSERT_TRUE(Dropdown_IsOpen(widget));
    GuiRect row{};
    ASSERT_TRUE(Dropdown_RowRect(widget, 2, &row));
    tap((row.x0 + row.x1) / 2, (row.y0 + row.y1) / 2);
    EXPECT_FALSE(Dropdown_IsOpen(widget));
    // Row 2 carries the value 10 * 3 = 30; the row's number is not what is written.
    EXPECT_EQ(LocalWord[30], 30);
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(Dropdown_GetSel(widget), 2);
}

TEST_F(TouchRun, HeldIncrementButtonRepeatsUntilReleased)
{
    ASSERT_TRUE(OS_TickStep(600));
    GuiTouchState t{310, 160, 1};
    Gui_TouchStoreState(&t);
    ASSERT_TRUE(OS_TickStep(60));
    EXPECT_EQ(LocalWord[50], 1);  // the press itself
    ASSERT_TRUE(OS_TickStep(2000));
    const uint16_t held = LocalWord[50];
    // A lower bound only, as the exact count depends on how the tasks' timing falls within the
    // 2000 ticks.
    EXPECT_GE(held, 5);  // the alarm-scan task repeats the click
    t.pressed = 0;
    Gui_TouchStoreState(&t);
    ASSERT_TRUE(OS_TickStep(60));
    // Read again after the release because a repeat may still land before the tasks see it; from
    // here on the count must stand still.
    const uint16_t released = LocalWord[50];
    ASSERT_TRUE(OS_TickStep(1500));
    EXPECT_EQ(LocalWord[50], released);
}

}  // namespace

namespace {

// The screen's background painted again (a window that moved over it, a message that went)
// leaves no item erased: the items are drawn again over it.
TEST_F(TouchRun, ARepaintedBackgroundDrawsTheItemsAgain)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(pixel(45, 45), OFF565);
    ASSERT_EQ(pixel(205, 45), FIELD565);
    // The test calls the window manager from outside the tasks that draw, so the lock keeps them
    // out while the window is marked; the painting itself comes in the ticks that follow.
    Gui_Lock();
    Wm_InvalidateWindow(g_screenWindow);
    Gui_Unlock();
    ASSERT_TRUE(OS_TickStep(600));
    EXPECT_EQ(pixel(300, 200), BG565);
    EXPECT_EQ(pixel(45, 45), OFF565);
    EXPECT_EQ(pixel(310, 155), ON565) << "the increment button";
    EXPECT_EQ(pixel(205, 45), FIELD565) << "the numeric entry, drawn by its value";
}

}  // namespace

namespace {

// A base screen whose screen switch opens window 1; in the window a screen switch that only
// closes it and sets its notify bit LB200.
class PopupTouchRun : public TouchRun {
protected:
    void writeProject() override
    {
        Memory_ClearAreas();
        dir.markProject();
        dir.linkFont();
        dir.write("compile/SheetPara.dat",
                  concat(sheetEntry(0, 1, 0, "Main", 480, 272), sheetEntry(1, 1, 1, "Pop", 200, 100)));
        // Neither switch has a picture, so no ControlPixel.dat is written and the widget lengths
        // stay as PicLenWriter leaves them.
        Bytes open = record(KIND_SWITCH, 40, 40, 40, 20, 0, 0);
        putU16(open, 162, 2);
        putU32(open, 180, 0);
        putU32(open, 188, 1);
        // Its place counts from the window's corner: the test's tap at (20, 15) from there falls
        // inside 10..49 by 10..29.
        Bytes close = record(KIND_SWITCH, 10, 10, 40, 20, 0, 0);
        putU16(close, 162, 2);
        putU32(close, 180, 3);
        close[22] = 1;
        close[36] = 1;
        address(close, 88, 'B', 200);
        dir.write("compile/ControlPara.dat", concat(open, close));
        PicLenWriter lengths(2);
        const Bytes bg = lzoCompress(solidPicture(480, 272, BG565));
        const Bytes pop = lzoCompress(solidPicture(200, 100, ON565));
        dir.write("compile/SheetPixel.dat", concat(bg, pop));
        lengths.sheetLen[0] = uint32_t(bg.size());
        lengths.sheetLen[1] = uint32_t(pop.size());
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        SysParaWriter sys;
        sys.screenCount(2);
        dir.write("compile/SysPara.dat", sys.image);
    }
};

}  // namespace

TEST_F(PopupTouchRun, ASwitchInThePopupThatOnlyClosesItClosesItOnItsOwnRelease)
{
    ASSERT_TRUE(OS_TickStep(600));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Without this the second round would find the 1 left by the first.
        LocalBit[200] = 0;
        tap(50, 50);
        ASSERT_TRUE(OS_TickStep(300));
        ASSERT_EQ(system_parameter.Window_Flag, 1);
        const GuiRect r = Wm_GetWindowRect(g_popupWindow);
        tap(r.x0 + 20, r.y0 + 15);
        EXPECT_EQ(LocalBit[200], 1);
        // Checked with no further ticks: the release inside tap() has to be enough to close the
        // window.
        EXPECT_EQ(system_parameter.Window_Flag, 0);
        EXPECT_EQ(Cur_Sheet, 0);
        ASSERT_TRUE(OS_TickStep(300));
    }
}
