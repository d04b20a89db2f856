// The communication-error notice over a screen run by the kernel's own tasks on the manual tick:
// when the silent links answer again the notice goes, the screen task paints the background, and
// the system-windows task's next pass makes and draws the items the notice covered.
#include "compiledwriter.h"
#include "itemrecord.h"
#include "kernelrun.h"
#include "lcd.h"
#include "linkstate.h"
#include "messagewindow.h"
#include "os.h"
#include "pictures.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr uint16_t BG565 = 0x8410, ITEM565 = 0xF81F;

using Panel = std::pair<int, int>;

// The panel's width and height, and the links that went silent (their bits).
class NoticeRun : public KernelRunTest,
                  public ::testing::WithParamInterface<std::tuple<Panel, uint8_t>> {
protected:
    const SimBuildConfig &buildConfig() const override
    {
        return *SimConfig_Find(false, std::get<0>(GetParam()).first, std::get<0>(GetParam()).second, false);
    }

    // One screen that reads D100 of COM1, with a 20 x 10 picture item under the lower right
    // corner of the notice.
    void writeProject() override
    {
        const int w = std::get<0>(GetParam()).first, h = std::get<0>(GetParam()).second;
        int x, y, bw, bh;
        MessageWindow_Geometry(&x, &y, &bw, &bh);
        itemX = x + bw - 40;
        itemY = y + bh - 20;
        dir.markProject();
        dir.linkFont();
        dir.write("compile/SheetPara.dat", sheetEntry(0, 1, 0, "Main", uint16_t(w), uint16_t(h)));
        Bytes item(ITEM_RECORD_SIZE, 0);
        item[0] = KIND_STATIC_TEXT;
        putU16(item, 4, uint16_t(itemX));
        putU16(item, 6, uint16_t(itemY));
        putU16(item, 8, 20);
        putU16(item, 10, 10);
        putU32(item, 16, 20 * 10 * 2);
        dir.write("compile/ControlPara.dat", item);
        PicLenWriter lengths(1);
        const Bytes bg = lzoCompress(solidPicture(w, h, BG565));
        dir.append("compile/SheetPixel.dat", bg);
        lengths.sheetLen[0] = uint32_t(bg.size());
        const Bytes picture = lzoCompress(solidPicture(20, 10, ITEM565));
        dir.append("compile/ControlPixel.dat", picture);
        lengths.single[0][lengths.widgetCount[0]++] = uint32_t(picture.size());
        lengths.widgetTotal[0] += uint32_t(picture.size());
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        Bytes plan(200, 0);
        plan[0] = 1;
        Bytes entry(12, 0);
        entry[0] = 'D';
        entry[1] = 1;
        entry[3] = 1;
        putU16(entry, 4, 1);
        putU32(entry, 8, 100);
        plan.insert(plan.end(), entry.begin(), entry.end());
        dir.write("compile/AddrPara.dat", plan);
        SysParaWriter sys;
        sys.screenCount(1);
        dir.write("compile/SysPara.dat", sys.image);
    }

    // As the link engine tells the screens: the notice stays while an error is pending. No
    // error from an earlier run.
    void beforeStart() override
    {
        clearErrors();
        g_screenHooks.commErrorPending = [] { return CommError_Pending != 0; };
    }

    void TearDown() override
    {
        KernelRunTest::TearDown();
        clearErrors();
    }

    static void clearErrors()
    {
        CommError_Pending = CommError_Link = CommError_Recovered = 0;
        CommError_HoldOff = 0;
    }

    uint16_t itemPixel() const { return pixel(itemX + 5, itemY + 5); }

    int itemX = 0, itemY = 0;
};

TEST_P(NoticeRun, TheItemsUnderTheNoticeComeBackOnTheNextPassAfterItGoes)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_EQ(itemPixel(), ITEM565);

    // The links go silent, as the link engine reports it.
    CommError_Link = std::get<1>(GetParam());
    CommError_Pending = 1;
    UiRequestFlags[UI_REQ_SHOW_COMM_ERROR] = 1;
    ASSERT_TRUE(OS_TickStep(400));
    ASSERT_EQ(MessageWindow_Flag, 1u);
    ASSERT_EQ(itemPixel(), LCD_Reduce(0xFFFFFF)) << "the notice covers the item";
    // Its red lines, one block per silent link, end above the box's lower edge.
    int x, y, w, h, lowest = -1;
    MessageWindow_Geometry(&x, &y, &w, &h);
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            if (pixel(col, row) == 0xF800)
                lowest = row;
    EXPECT_GT(lowest, y);
    EXPECT_LT(lowest, y + h - 4);

    // They answer again: the system task withdraws the error and the system-windows task closes
    // the notice, which asks for the item windows again. That pass ends with the request still
    // standing; the next one makes and draws them.
    CommError_Link = 0;
    CommError_Recovered = 1;
    CommError_HoldOff = COMM_ERROR_HOLD_OFF;
    constexpr int kStep = 2;
    for (int tick = 0; tick < 1500 && (MessageWindow_Flag || Task_UiFlashFlag); tick += kStep)
        ASSERT_TRUE(OS_TickStep(kStep));
    ASSERT_EQ(MessageWindow_Flag, 0u);
    ASSERT_EQ(Task_UiFlashFlag, 0) << "the pass that closed the notice has ended";
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 1) << "the items are left to the next pass";
    ASSERT_TRUE(OS_TickStep(40));
    EXPECT_EQ(itemPixel(), BG565) << "the screen task has painted the background";
    for (int tick = 0; tick < 400 && itemPixel() != ITEM565; tick += kStep)
        ASSERT_TRUE(OS_TickStep(kStep));
    EXPECT_EQ(itemPixel(), ITEM565);
    EXPECT_EQ(UiRequestFlags[UI_REQ_CREATE_ITEMS], 0);
}

std::string panelName(const ::testing::TestParamInfo<std::tuple<Panel, uint8_t>> &info)
{
    const Panel panel = std::get<0>(info.param);
    return std::to_string(panel.first) + "x" + std::to_string(panel.second) + "_links" +
           std::to_string(int(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Panels, NoticeRun,
                         ::testing::Combine(::testing::Values(Panel(320, 240), Panel(480, 272),
                                                              Panel(800, 480)),
                                            ::testing::Values(uint8_t(1), uint8_t(3))),
                         panelName);

}  // namespace
