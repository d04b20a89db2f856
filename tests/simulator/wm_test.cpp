#include "button.h"
#include "framewin.h"
#include "lcd.h"
#include "os.h"
#include "simtestgui.h"
#include "wm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Seen {
    int msgId;
    WmHWin window;
    WmHWin source;
    int data;
};
std::vector<Seen> g_seen;

void recordingProc(WmMessage *msg)
{
    g_seen.push_back({msg->msgId, msg->hWin, msg->hWinSrc, msg->data});
}

template <GuiColor C> void fillProc(WmMessage *msg)
{
    if (msg->msgId == WM_PAINT) {
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        Gui_SetColor(C);
        Gui_FillRect(r.x0, r.y0, r.x1, r.y1);
    }
    recordingProc(msg);
}

void paintAll()
{
    while (Wm_Exec1()) {
    }
}

void touch(int x, int y, bool pressed)
{
    const GuiTouchState t{x, y, uint8_t(pressed ? 1 : 0)};
    Gui_TouchStoreState(&t);
    Wm_PollTouch();
}

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        startSimGui(480, 272, true);
        Gui_SetClipRect(nullptr);
        Gui_SetBkColor(0);
        Gui_Clear();
        Wm_Init();
        g_seen.clear();
        touch(0, 0, false);
        g_seen.clear();
    }
};

constexpr GuiColor RED = 0x0000FF, GREEN = 0x00FF00, BLUE = 0xFF0000;

uint16_t pixel(int x, int y)
{
    return LCD_Reduce(framePixel(x, y));
}

TEST_F(WindowManagerTest, ChildrenAreClippedToTheirParentAndStayOnTopWindowsPaintLast)
{
    const WmHWin top = Wm_CreateWindowAsChild(100, 100, 30, 30, Wm_GetDesktopWindow(),
                                              WM_CF_SHOW | WM_CF_STAYONTOP, fillProc<BLUE>);
    const WmHWin parent = Wm_CreateWindowAsChild(10, 10, 50, 50, Wm_GetDesktopWindow(),
                                                 WM_CF_SHOW, fillProc<RED>);
    const WmHWin child =
        Wm_CreateWindowAsChild(30, 30, 40, 40, parent, WM_CF_SHOW, fillProc<GREEN>);
    const WmHWin under = Wm_CreateWindowAsChild(90, 90, 60, 60, Wm_GetDesktopWindow(),
                                                WM_CF_SHOW, fillProc<RED>);
    paintAll();
    EXPECT_EQ(pixel(15, 15), Gui_Color2Index(RED));
    EXPECT_EQ(pixel(45, 45), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(65, 65), 0);  // outside the parent: the child is clipped
    EXPECT_EQ(pixel(110, 110), Gui_Color2Index(BLUE));
    EXPECT_EQ(pixel(95, 95), Gui_Color2Index(RED));
    EXPECT_EQ(Wm_GetParent(child), parent);

    // Invalidating the window under the stay-on-top one repaints both, in z-order.
    g_seen.clear();
    Wm_InvalidateWindow(under);
    paintAll();
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].window, under);
    EXPECT_EQ(g_seen[1].window, top);
    EXPECT_EQ(pixel(110, 110), Gui_Color2Index(BLUE));

    // A hidden parent hides its child; nothing of it is painted.
    Wm_HideWindow(parent);
    EXPECT_FALSE(Wm_IsVisible(child));
    g_seen.clear();
    Wm_InvalidateWindow(child);
    paintAll();
    for (const Seen &s : g_seen)
        EXPECT_NE(s.window, child);
}

// A window that moves has the areas it left and the one it covers painted, and no more: the
// window beneath keeps what was drawn into it elsewhere, and its paint's clip tells it where.
TEST_F(WindowManagerTest, APaintReachesOnlyTheInvalidPart)
{
    static GuiRect painted;
    const WmHWin back = Wm_CreateWindowAsChild(0, 0, 480, 272, Wm_GetDesktopWindow(), WM_CF_SHOW,
                                               [](WmMessage *msg) {
                                                   if (msg->msgId == WM_PAINT)
                                                       painted = Gui_GetClipRect();
                                                   fillProc<RED>(msg);
                                               });
    const WmHWin knob = Wm_CreateWindowAsChild(20, 100, 40, 30, back, WM_CF_SHOW, fillProc<BLUE>);
    paintAll();
    EXPECT_EQ(pixel(30, 110), Gui_Color2Index(BLUE));
    // Something drawn into the back window outside any paint, as items draw.
    Wm_SelectWindow(back);
    Gui_SetColor(GREEN);
    Gui_FillRect(300, 20, 339, 59);

    Wm_MoveTo(knob, 100, 100);
    paintAll();
    EXPECT_EQ(painted.x0, 20);
    EXPECT_EQ(painted.y0, 100);
    EXPECT_EQ(painted.x1, 59);
    EXPECT_EQ(painted.y1, 129);
    EXPECT_EQ(pixel(30, 110), Gui_Color2Index(RED));
    EXPECT_EQ(pixel(110, 110), Gui_Color2Index(BLUE));
    EXPECT_EQ(pixel(320, 40), Gui_Color2Index(GREEN));

    // Two places invalidated before a paint are painted as the box around them, once.
    g_seen.clear();
    Wm_MoveTo(knob, 200, 150);
    Wm_HideWindow(knob);
    paintAll();
    EXPECT_EQ(painted.x0, 100);
    EXPECT_EQ(painted.y0, 100);
    EXPECT_EQ(painted.x1, 239);
    EXPECT_EQ(painted.y1, 179);
    int backPaints = 0;
    for (const Seen &seen : g_seen)
        backPaints += seen.window == back && seen.msgId == WM_PAINT ? 1 : 0;
    EXPECT_EQ(backPaints, 1);
    EXPECT_EQ(pixel(320, 40), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(210, 160), Gui_Color2Index(RED));
}

// Drawing into a window, in its paint or outside it, leaves the stay-on-top windows over it as
// they are (an open list over the screen's items); its own children it draws over, and once the
// window on top is hidden, there too. A bitmap across such a window lands on both sides of it
// with the pixels of its places.
TEST_F(WindowManagerTest, StayOnTopWindowsAreNotDrawnOverByTheWindowsBeneath)
{
    const WmHWin screen = Wm_CreateWindowAsChild(0, 0, 480, 272, Wm_GetDesktopWindow(), WM_CF_SHOW,
                                                 fillProc<RED>);
    const WmHWin item = Wm_CreateWindowAsChild(20, 20, 100, 60, screen, WM_CF_SHOW, nullptr);
    const WmHWin list = Wm_CreateWindowAsChild(40, 30, 30, 20, Wm_GetDesktopWindow(),
                                               WM_CF_SHOW | WM_CF_STAYONTOP, fillProc<BLUE>);
    const WmHWin second = Wm_CreateWindowAsChild(90, 10, 20, 20, Wm_GetDesktopWindow(),
                                                 WM_CF_SHOW | WM_CF_STAYONTOP, fillProc<BLUE>);
    const WmHWin own = Wm_CreateWindowAsChild(0, 50, 10, 10, item, WM_CF_SHOW | WM_CF_STAYONTOP,
                                              nullptr);
    paintAll();
    ASSERT_EQ(pixel(50, 40), Gui_Color2Index(BLUE));
    ASSERT_TRUE(Wm_IsVisible(second) && Wm_IsVisible(own));

    const WmHWin previous = Wm_SelectWindow(item);
    Gui_SetColor(GREEN);
    Gui_FillRect(20, 20, 119, 79);
    EXPECT_EQ(pixel(50, 40), Gui_Color2Index(BLUE));   // under the list
    EXPECT_EQ(pixel(95, 25), Gui_Color2Index(BLUE));   // under the second one, at the item's top
    EXPECT_EQ(pixel(39, 40), Gui_Color2Index(GREEN));  // around them
    EXPECT_EQ(pixel(70, 40), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(50, 29), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(50, 50), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(95, 31), Gui_Color2Index(GREEN));
    EXPECT_EQ(pixel(25, 75), Gui_Color2Index(GREEN));  // its own child
    // Lines and single pixels keep out too.
    Gui_SetColor(0xFFFFFF);
    Gui_DrawHLine(40, 20, 119);
    Gui_DrawVLine(50, 20, 79);
    Gui_DrawPixel(60, 45);
    EXPECT_EQ(pixel(45, 40), Gui_Color2Index(BLUE));
    EXPECT_EQ(pixel(50, 35), Gui_Color2Index(BLUE));
    EXPECT_EQ(pixel(60, 45), Gui_Color2Index(BLUE));
    EXPECT_EQ(pixel(30, 40), Gui_Color2Index(0xFFFFFF));
    EXPECT_EQ(pixel(80, 40), Gui_Color2Index(0xFFFFFF));
    EXPECT_EQ(pixel(50, 60), Gui_Color2Index(0xFFFFFF));

    // A 16-bit bitmap of 60 x 10 whose pixel values count along each line, from x 30 on.
    std::vector<uint16_t> bits(60 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 60; ++x)
            bits[size_t(x + 60 * y)] = uint16_t(1 + x + 100 * y);
    Gui_DrawBitmap(30, 35, 60, 10, 16, 120, reinterpret_cast<const uint8_t *>(bits.data()), nullptr);
    EXPECT_EQ(pixel(35, 37), 1 + 5 + 100 * 2);
    EXPECT_EQ(pixel(75, 44), 1 + 45 + 100 * 9);
    EXPECT_EQ(pixel(50, 40), Gui_Color2Index(BLUE));

    // The paint of the window beneath keeps out as well.
    Wm_SelectWindow(previous);
    Wm_InvalidateWindow(screen);
    g_seen.clear();
    const GuiRect before = Wm_GetWindowRect(list);
    int seenBeforeTheList = 0;
    while (Wm_Exec1()) {
        if (Wm_IsInvalid(list)) {
            ++seenBeforeTheList;
            // Painted up to the list, which has not painted itself again yet.
            EXPECT_EQ(pixel(before.x0 + 5, before.y0 + 5), Gui_Color2Index(BLUE));
            EXPECT_EQ(pixel(before.x0 - 1, before.y0 + 5), Gui_Color2Index(RED));
        }
    }
    EXPECT_GT(seenBeforeTheList, 0);

    Wm_HideWindow(list);
    Wm_SelectWindow(item);
    Gui_SetColor(GREEN);
    Gui_FillRect(20, 20, 119, 79);
    EXPECT_EQ(pixel(50, 40), Gui_Color2Index(GREEN));
    Wm_SelectWindow(previous);
}

TEST_F(WindowManagerTest, ButtonsNotifyTheirParentOfClicksReleasesAndLeaving)
{
    const WmHWin parent = Wm_CreateWindowAsChild(0, 0, 200, 200, Wm_GetDesktopWindow(),
                                                 WM_CF_SHOW, recordingProc);
    const WmHWin button = Button_Create(20, 20, 40, 30, parent, 2048 + 3, WM_CF_SHOW);
    EXPECT_EQ(Wm_GetId(button), 2048 + 3);
    auto notifications = [&] {
        std::vector<int> codes;
        for (const Seen &s : g_seen)
            if (s.msgId == WM_NOTIFY_PARENT && s.window == parent && s.source == button)
                codes.push_back(s.data);
        return codes;
    };
    touch(30, 30, true);
    EXPECT_TRUE(Button_IsPressed(button));
    touch(35, 32, true);
    touch(30, 30, false);
    EXPECT_FALSE(Button_IsPressed(button));
    EXPECT_EQ(notifications(),
              (std::vector<int>{WM_NOTIFICATION_CLICKED, WM_NOTIFICATION_RELEASED}));

    g_seen.clear();
    touch(30, 30, true);
    touch(150, 150, true);  // the touch stays with the button, which it has left
    touch(150, 150, false);
    EXPECT_EQ(notifications(),
              (std::vector<int>{WM_NOTIFICATION_CLICKED, WM_NOTIFICATION_MOVED_OUT}));

    // A touch beside the button reaches the parent itself; a hidden button gets none.
    g_seen.clear();
    Wm_HideWindow(button);
    touch(30, 30, true);
    touch(30, 30, false);
    EXPECT_TRUE(notifications().empty());
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen[0].msgId, WM_TOUCH);
    EXPECT_EQ(g_seen[0].window, parent);

    // A click quicker than one poll: pressed and released before the window manager looks.
    Wm_ShowWindow(button);
    g_seen.clear();
    GuiTouchState quick{30, 30, 1};
    Gui_TouchStoreState(&quick);
    quick.pressed = 0;
    Gui_TouchStoreState(&quick);
    Wm_PollTouch();
    EXPECT_TRUE(Button_IsPressed(button));
    Wm_PollTouch();
    EXPECT_FALSE(Button_IsPressed(button));
    EXPECT_EQ(notifications(),
              (std::vector<int>{WM_NOTIFICATION_CLICKED, WM_NOTIFICATION_RELEASED}));

    g_seen.clear();
    Wm_DeleteWindow(button);
    EXPECT_FALSE(Wm_IsWindow(button));
    EXPECT_EQ(notifications(), (std::vector<int>{WM_NOTIFICATION_CHILD_DELETED}));
}

TEST_F(WindowManagerTest, ButtonsShowTheirBitmapFlatOrFramed)
{
    const WmHWin parent =
        Wm_CreateWindowAsChild(0, 0, 200, 200, Wm_GetDesktopWindow(), WM_CF_SHOW, nullptr);
    std::vector<uint8_t> pixels(size_t(10 * 10 * 2));
    for (size_t i = 0; i < pixels.size(); i += 2) {
        pixels[i] = 0x1F;  // blue in RGB565, low byte first
        pixels[i + 1] = 0x00;
    }
    const GuiBitmap bitmap{10, 10, 20, 16, pixels.data(), nullptr};
    const WmHWin flat = Button_Create(10, 10, 10, 10, parent, 1, WM_CF_SHOW);
    const WmHWin framed = Button_Create(40, 10, 10, 10, parent, 2, WM_CF_SHOW);
    for (WmHWin b : {flat, framed}) {
        Button_SetBitmap(b, BUTTON_CI_UNPRESSED, &bitmap);
        Button_SetBitmap(b, BUTTON_CI_PRESSED, &bitmap);
    }
    Button_SetFlat(flat, true);
    paintAll();
    EXPECT_EQ(pixel(10, 10), 0x001F);
    EXPECT_EQ(pixel(15, 15), 0x001F);
    EXPECT_NE(pixel(40, 10), 0x001F);  // the raised frame's edge
    EXPECT_EQ(pixel(45, 15), 0x001F);
}

TEST_F(WindowManagerTest, FrameCloseButtonDeletesTheFrameAndItsContent)
{
    const WmHWin frame =
        Framewin_Create("Pop", 100, 50, 120, 98, Wm_GetDesktopWindow(), WM_CF_SHOW, 18);
    const WmHWin client = Framewin_GetClientWindow(frame);
    const GuiRect r = Wm_GetWindowRect(client);
    EXPECT_EQ(r.y0, 50 + 18);
    EXPECT_EQ(r.y1 - r.y0 + 1, 80);
    const WmHWin content =
        Wm_CreateWindowAsChild(0, 0, 120, 80, client, WM_CF_SHOW, recordingProc);
    paintAll();
    EXPECT_EQ(pixel(150, 55), Gui_Color2Index(0x800000));  // the title bar
    // The close button sits at the title bar's right end.
    touch(100 + 120 - 6, 50 + 8, true);
    touch(100 + 120 - 6, 50 + 8, false);
    EXPECT_FALSE(Wm_IsWindow(frame));
    EXPECT_FALSE(Wm_IsWindow(content));
    bool deleted = false;
    for (const Seen &s : g_seen)
        deleted |= s.msgId == WM_DELETE && s.window == content;
    EXPECT_TRUE(deleted);

    // Without a title bar the client fills the frame.
    const WmHWin bare =
        Framewin_Create("", 10, 10, 50, 40, Wm_GetDesktopWindow(), WM_CF_SHOW, 0);
    EXPECT_EQ(Wm_GetWindowRect(Framewin_GetClientWindow(bare)).y0, 10);
}

}  // namespace

namespace {

// A disabled window and its children take no touches, and a touch on them does not fall through
// to the window beneath.
TEST_F(WindowManagerTest, DisabledWindowsTakeNoTouches)
{
    const WmHWin below = Wm_CreateWindowAsChild(0, 0, 200, 200, Wm_GetDesktopWindow(), WM_CF_SHOW,
                                                recordingProc);
    const WmHWin screen = Wm_CreateWindowAsChild(0, 0, 200, 200, Wm_GetDesktopWindow(),
                                                 WM_CF_SHOW, recordingProc);
    const WmHWin item = Wm_CreateWindowAsChild(10, 10, 50, 50, screen, WM_CF_SHOW, recordingProc);
    auto touches = [](WmHWin w) {
        int n = 0;
        for (const Seen &s : g_seen)
            n += s.msgId == WM_TOUCH && s.window == w;
        return n;
    };
    Wm_EnableWindow(screen, false);
    EXPECT_FALSE(Wm_IsEnabled(item));
    g_seen.clear();
    touch(20, 20, true);
    touch(20, 20, false);
    EXPECT_EQ(touches(item), 0);
    EXPECT_EQ(touches(screen), 0);
    EXPECT_EQ(touches(below), 0);
    Wm_EnableWindow(screen, true);
    EXPECT_TRUE(Wm_IsEnabled(item));
    touch(20, 20, true);
    touch(20, 20, false);
    EXPECT_EQ(touches(item), 2);
}

}  // namespace

namespace {

// Tasks that spend their time inside window calls, and the kernel stopped under them at a random
// point, as closing the simulator stops it, again and again: each stop ends every task, and
// none ends the program. The two more urgent tasks wake on the tick clock and take the baton at
// the third's switch points, inside the window calls among them.
std::atomic<int> g_windowPasses{0};

void paintsItself(WmMessage *msg)
{
    if (msg->msgId == WM_PAINT) {
        const GuiRect r = Wm_GetWindowRect(msg->hWin);
        Gui_SetColor(GREEN);
        Gui_FillRect(r.x0, r.y0, r.x1, r.y1);
        Gui_DispStringAt("x", r.x0, r.y0);
    }
}

void windowCallsForEver(void *pauses)
{
    for (;;) {
        const WmHWin w = Wm_CreateWindowAsChild(10, 10, 120, 60, Wm_GetDesktopWindow(), WM_CF_SHOW,
                                                paintsItself);
        const WmHWin child = Wm_CreateWindowAsChild(5, 5, 20, 20, w, WM_CF_SHOW, paintsItself);
        while (Wm_Exec1()) {
        }
        Wm_MoveTo(w, 30, 20);
        Wm_InvalidateWindow(child);
        while (Wm_Exec1()) {
        }
        Wm_DeleteWindow(w);
        ++g_windowPasses;
        if (pauses)
            OSTimeDly(1);
    }
}

TEST(WindowCallsAtShutdown, StoppingTheKernelUnderTasksInsideWindowCallsEndsThemAll)
{
    std::mt19937 random(std::random_device{}());
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        startSimGui(480, 272, true);
        Wm_Init();
        g_windowPasses = 0;
        OS_SetManualTick(false);
        OSInit();
        int pauses = 1;
        ASSERT_EQ(OSTaskCreate(windowCallsForEver, &pauses, nullptr, 10), OS_ERR_NONE);
        ASSERT_EQ(OSTaskCreate(windowCallsForEver, &pauses, nullptr, 11), OS_ERR_NONE);
        ASSERT_EQ(OSTaskCreate(windowCallsForEver, nullptr, nullptr, 12), OS_ERR_NONE);
        std::thread kernel(OSStart);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (g_windowPasses.load() < 3 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_GE(g_windowPasses.load(), 3);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        EXPECT_TRUE(OS_Shutdown(10000));
        kernel.join();
    }
}

}  // namespace
