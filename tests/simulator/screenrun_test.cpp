// A compiled project run by the kernel's own tasks on the manual tick: start-up shows the start
// screen with its items, a screen change request opens a pop-up, and a system window closes it.
#include "compiledwriter.h"
#include "debugprintf.h"
#include "kernelrun.h"
#include "itemrecord.h"
#include "lcd.h"
#include "messagewindow.h"
#include "os.h"
#include "pictures.h"
#include "projectload.h"
#include "screens.h"
#include "simconfig.h"
#include "startup.h"
#include "syspara.h"
#include "tasktable.h"
#include "touchactions.h"
#include "workertasks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint16_t BG565 = 0x8410, POPUP565 = 0x07E0, TEXT565 = 0xF81F, LAMP565 = 0x001F;

Bytes item(uint8_t type, uint16_t x, uint16_t y, uint32_t pictureOffset)
{
    Bytes r(ITEM_RECORD_SIZE, 0);
    r[0] = type;
    putU16(r, 4, x);
    putU16(r, 6, y);
    putU16(r, 8, 20);
    putU16(r, 10, 10);
    putU32(r, 12, pictureOffset);
    putU32(r, 16, 20 * 10 * 2);
    return r;
}

class ScreenRun : public KernelRunTest {
protected:
    // A base screen with a static text and a switch, and a centred 120 x 80 pop-up with one
    // static text.
    static constexpr uint16_t SECOND565 = 0x001F;
    virtual bool secondWindow() const { return false; }

    void writeProject() override
    {
        dir.markProject();
        dir.linkFont();
        const int sheets = secondWindow() ? 3 : 2;
        Bytes table = sheetEntry(0, 2, 0, "Main", 480, 272);
        Bytes popup = sheetEntry(1, 1, 1, "Pop", 120, 80);
        popup[2] = 1;
        table.insert(table.end(), popup.begin(), popup.end());
        if (secondWindow()) {
            Bytes second = sheetEntry(1, 0, 2, "Second", 60, 40);
            putU16(second, 50, 300);
            putU16(second, 52, 20);
            table.insert(table.end(), second.begin(), second.end());
        }
        dir.write("compile/SheetPara.dat", table);
        Bytes records = item(KIND_STATIC_TEXT, 10, 10, 0);
        const Bytes sw = item(KIND_SWITCH, 40, 10, 400);
        records.insert(records.end(), sw.begin(), sw.end());
        const Bytes inPopup = item(KIND_STATIC_TEXT, 5, 5, 0);
        records.insert(records.end(), inPopup.begin(), inPopup.end());
        dir.write("compile/ControlPara.dat", records);

        PicLenWriter lengths(sheets);
        const uint16_t backgrounds[3] = {BG565, POPUP565, SECOND565};
        const int sizes[3][2] = {{480, 272}, {120, 80}, {60, 40}};
        for (int s = 0; s < sheets; ++s) {
            const Bytes bg = lzoCompress(solidPicture(sizes[s][0], sizes[s][1], backgrounds[s]));
            dir.append("compile/SheetPixel.dat", bg);
            lengths.sheetLen[s] = uint32_t(bg.size());
        }
        const std::vector<std::vector<uint16_t>> pictures = {{TEXT565, LAMP565}, {TEXT565}};
        for (int s = 0; s < 2; ++s)
            for (uint16_t c : pictures[size_t(s)]) {
                const Bytes packed = lzoCompress(solidPicture(20, 10, c));
                dir.append("compile/ControlPixel.dat", packed);
                lengths.single[size_t(s)][lengths.widgetCount[s]++] = uint32_t(packed.size());
                lengths.widgetTotal[s] += uint32_t(packed.size());
            }
        dir.write("compile/PicLenPara.dat", lengths.bytes());
        SysParaWriter sys;
        sys.screenCount(uint8_t(sheets));
        dir.write("compile/SysPara.dat", sys.image);
    }

    void expectBaseScreen()
    {
        EXPECT_EQ(pixel(300, 200), BG565);
        EXPECT_EQ(pixel(15, 15), TEXT565);
        EXPECT_EQ(pixel(45, 15), LAMP565);
        EXPECT_EQ(pixel(240, 136), BG565);  // where the pop-up was
    }

    void openPopup()
    {
        Screen_ChangeMode = 2;
        Screen_ChangeTarget = 1;
        ASSERT_TRUE(OS_TickStep(700));
        ASSERT_EQ(system_parameter.Window_Flag, 1);
        EXPECT_EQ(pixel(240, 136), POPUP565);
        EXPECT_EQ(pixel(190, 106), TEXT565);
    }

};

TEST_F(ScreenRun, StartScreenPopupAndSystemWindowsRebuildTheScreenEachTime)
{
    ASSERT_TRUE(OS_TickStep(600));
    expectBaseScreen();
    EXPECT_EQ(g_screenRebuild, 0);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A pop-up closed by a system window: the screen is rebuilt when it closes.
        openPopup();
        ASSERT_EQ(SysWindow_Enter(), 1);
        EXPECT_EQ(system_parameter.Window_Flag, 0);
        EXPECT_EQ(g_popupClosedOnEntry, 1);
        SysWindow_Leave();
        ASSERT_TRUE(OS_TickStep(700));
        expectBaseScreen();

        // A system window over the plain screen: its items are made again.
        ASSERT_EQ(SysWindow_Enter(), 1);
        EXPECT_EQ(g_popupClosedOnEntry, 0);
        SysWindow_Leave();
        ASSERT_TRUE(OS_TickStep(700));
        expectBaseScreen();
        EXPECT_EQ(g_baseItemsCreated, 1u);
    }
}

// The same project with a title bar on its pop-up: the frame is 18 pixels taller than the sheet,
// its content window lies below the title, and its close button ends the pop-up.
class TitledPopupRun : public ScreenRun {
protected:
    void writeProject() override
    {
        ScreenRun::writeProject();
        Bytes table = sheetEntry(0, 2, 0, "Main", 480, 272);
        Bytes popup = sheetEntry(1, 1, 1, "Pop", 120, 80);
        popup[2] = 1;
        popup[5] = 1;
        table.insert(table.end(), popup.begin(), popup.end());
        dir.write("compile/SheetPara.dat", table);
    }
    // The centred pop-up: its frame at (180, 96), its content from (180, 114) to (299, 193).
    static constexpr int kLeft = 180, kContentTop = 114, kContentBottom = 193;
};

TEST_F(TitledPopupRun, TheBackgroundStartsBelowTheTitleBarWhereTheItemsStand)
{
    ASSERT_TRUE(OS_TickStep(600));
    Screen_ChangeMode = 2;
    Screen_ChangeTarget = 1;
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    // The item at (5, 5) of the pop-up, and its background down to the content's last row.
    EXPECT_EQ(pixel(kLeft + 5, kContentTop + 5), TEXT565);
    EXPECT_EQ(pixel(kLeft + 60, kContentTop + 40), POPUP565);
    EXPECT_EQ(pixel(kLeft + 1, kContentBottom), POPUP565);
    EXPECT_EQ(pixel(kLeft + 118, kContentBottom), POPUP565);
    EXPECT_NE(pixel(kLeft + 60, kContentTop - 9), POPUP565) << "the title bar";
    // A touch finds the pop-up's item (the third record) where it is drawn, not in the title.
    EXPECT_TRUE(Item_ContainsTouch(2, kLeft + 10, kContentTop + 8));
    EXPECT_FALSE(Item_ContainsTouch(2, kLeft + 10, 96 + 8));
}

TEST_F(TitledPopupRun, APopupClosedForTheFirstTimeLeavesTheScreenWholeAtTheNextPass)
{
    ASSERT_TRUE(OS_TickStep(600));
    expectBaseScreen();
    // Closed by the close button at the right end of its title bar, and by a screen switch
    // that closes the window (a request for the base screen while the pop-up is open).
    for (const bool byTitleButton : {true, false})
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::string(byTitleButton ? "title button " : "close request ") +
                         std::to_string(round));
            Screen_ChangeMode = 2;
            Screen_ChangeTarget = 1;
            ASSERT_TRUE(OS_TickStep(700));
            ASSERT_EQ(system_parameter.Window_Flag, 1);
            if (byTitleButton) {
                GuiTouchState t{kLeft + 120 - 9, 96 + 9, 1};
                Gui_TouchStoreState(&t);
                ASSERT_TRUE(OS_TickStep(30));
                t.pressed = 0;
                Gui_TouchStoreState(&t);
            } else {
                Screen_ChangeMode = 2;
                Screen_ChangeTarget = 0;
            }
            // The screen task's next passes (20 ticks each): the screen beneath is whole again.
            ASSERT_TRUE(OS_TickStep(60));
            EXPECT_EQ(system_parameter.Window_Flag, 0);
            expectBaseScreen();
            EXPECT_EQ(pixel(kLeft + 60, kContentBottom), BG565);
            // And stays so.
            for (int step = 0; step < 10; ++step) {
                ASSERT_TRUE(OS_TickStep(70));
                expectBaseScreen();
            }
        }
}

}  // namespace

namespace {

// The same project with a second window of its own colour, 60 x 40 at its stored place (300, 20).
class TwoPopupRun : public ScreenRun {
protected:
    bool secondWindow() const override { return true; }
};

TEST_F(TwoPopupRun, AWindowOpenedOverAnotherLeavesTheScreenBeneathWhole)
{
    ASSERT_TRUE(OS_TickStep(600));
    expectBaseScreen();
    openPopup();
    Screen_ChangeMode = 2;
    Screen_ChangeTarget = 2;
    ASSERT_TRUE(OS_TickStep(700));
    ASSERT_EQ(system_parameter.Window_Flag, 1);
    ASSERT_EQ(system_parameter.Window_Sheet, 2);
    EXPECT_EQ(pixel(330, 40), SECOND565);
    expectBaseScreen();
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(OS_TickStep(70));
        expectBaseScreen();
    }
}

TEST_F(ScreenRun, DownloadAndUploadStopTheWorkersAndShowTheirMessages)
{
    ASSERT_TRUE(OS_TickStep(600));
    ASSERT_TRUE(OS_TaskExists(5));
    g_transferState = 1;
    ASSERT_TRUE(OS_TickStep(300));
    EXPECT_EQ(g_transferState, 2);
    EXPECT_EQ(MessageWindow_Flag, 1u);
    EXPECT_STREQ(MessageTitle, "Usb DownLoad");
    EXPECT_STREQ(MessageText, "DownLoading.......\nPlease Wait......");
    // The system, data-refresh, system-windows, idle-screen and alarm tasks are gone; the screen
    // and transfer-message tasks stay.
    for (INT8U prio : {5, 6, 10, 18, 20})
        EXPECT_FALSE(OS_TaskExists(prio)) << int(prio);
    EXPECT_TRUE(OS_TaskExists(7));
    EXPECT_TRUE(OS_TaskExists(24));

    // The upload waits 80 ticks before it stops the tasks, then 100 ticks to its progress box.
    g_transferState = 10;
    ASSERT_TRUE(OS_TickStep(150));
    EXPECT_EQ(g_transferState, 11);
    EXPECT_STREQ(MessageTitle, "Upload Data");
    ASSERT_TRUE(OS_TickStep(200));
    EXPECT_STREQ(MessageTitle, "Upload History");
    EXPECT_STREQ(MessageText, "UpLoading.......\n100%");
    EXPECT_EQ(MessageWindow_Flag, 1u);
}

}  // namespace

namespace {

// What happened in order while the drawing pass ran: the items the pass drew, by their debug
// line, and the turns of a task more urgent than the system-windows task.
std::mutex g_orderLock;
std::vector<std::string> g_order;
OS_EVENT *g_urgentWake = nullptr;
bool g_urgentWoken = false;

void noteOrder(const std::string &what)
{
    std::lock_guard<std::mutex> lock(g_orderLock);
    g_order.push_back(what);
}

// The first item's debug line wakes the urgent task in the middle of the pass.
void drawLines(const char *text)
{
    int item = -1;
    if (std::sscanf(text, " Draw ID=%d,", &item) != 1)
        return;
    noteOrder("draw " + std::to_string(item));
    if (item == 0 && !g_urgentWoken) {
        g_urgentWoken = true;
        OSSemPost(g_urgentWake);
    }
}

void urgentTask(void *)
{
    for (;;) {
        INT8U err = 0;
        OSSemPend(g_urgentWake, 0, &err);
        noteOrder("urgent");
    }
}

// The drawing pass keeps the scheduler locked from its first item to its last: a more urgent
// task that becomes ready while the system-windows task draws the screen's items runs only once
// the pass is over, so it can change no item record in the middle of it.
TEST_F(ScreenRun, AMoreUrgentTaskWaitsForTheEndOfTheDrawingPass)
{
    ASSERT_TRUE(OS_TickStep(600));
    expectBaseScreen();
    g_urgentWake = OSSemCreate(0);
    ASSERT_NE(g_urgentWake, nullptr);
    g_urgentWoken = false;
    g_order.clear();
    ASSERT_EQ(OSTaskCreate(urgentTask, nullptr, nullptr, 1), OS_ERR_NONE);
    ASSERT_TRUE(OS_WaitIdle());
    Debug_SetSink(drawLines);
    ASSERT_TRUE(OS_TickStep(300));
    Debug_SetSink(nullptr);
    std::lock_guard<std::mutex> lock(g_orderLock);
    ASSERT_GE(g_order.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(g_order.begin(), g_order.begin() + 3),
              (std::vector<std::string>{"draw 0", "draw 1", "urgent"}));
}

}  // namespace
