// The window's sizes and touches, and a start-up smoke run of every program.
#include "gui.h"
#include "lcd.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct SizeCase {
    int width, height;
    int landscapeW, landscapeH, portraitW, portraitH;
};

TEST(SimWindow, OuterSizesPerConfigurationAndOrientation)
{
    const SizeCase cases[] = {
        {320, 240, 326, 268, 246, 348},
        {480, 272, 486, 300, 278, 508},
        {800, 480, 806, 508, 486, 828},
    };
    int seen = 0;
    for (int i = 0; i < SIM_CONFIG_COUNT; ++i) {
        const SimBuildConfig &c = SimConfig_Table()[i];
        for (const SizeCase &s : cases) {
            if (c.width != s.width)
                continue;
            ++seen;
            const SimWindowGeometry l = Window_Geometry(c, false);
            const SimWindowGeometry p = Window_Geometry(c, true);
            EXPECT_EQ(l.outerWidth, s.landscapeW) << c.programName;
            EXPECT_EQ(l.outerHeight, s.landscapeH) << c.programName;
            EXPECT_EQ(p.outerWidth, s.portraitW) << c.programName;
            EXPECT_EQ(p.outerHeight, s.portraitH) << c.programName;
            EXPECT_EQ(l.clientWidth, c.width);
            EXPECT_EQ(p.clientWidth, c.height);  // the H x W corner of the N x N buffer
            EXPECT_EQ(c.side, c.width);
        }
    }
    EXPECT_EQ(seen, SIM_CONFIG_COUNT);
}

TEST(SimWindow, ConfigurationsByLinkModeAndStorage)
{
    struct Want {
        bool online;
        int w, h;
        bool raw;
        const char *title;
        int items;
        int popupBase;
    };
    const Want wants[] = {
        {true, 480, 272, false, "Online Simulation", 255, 2303},
        {false, 480, 272, false, "Offline Simulation", 255, 2303},
        {false, 480, 272, true, "Offline Simulation", 100, 2148},
        {true, 320, 240, true, "Online Simulation", 100, 2148},
        {true, 800, 480, false, "Online Simulation", 100, 2148},
        {true, 800, 480, true, "Online_Simulation", 100, 2148},
        {false, 800, 480, true, "Simulation", 100, 2148},
    };
    for (const Want &w : wants) {
        const SimBuildConfig *c = SimConfig_Find(w.online, w.w, w.h, w.raw);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->title, w.title);
        EXPECT_EQ(c->itemTableSize, w.items);
        EXPECT_EQ(c->popupItemIdBase, w.popupBase);
        EXPECT_EQ(c->itemLoadBound, w.items == 255 ? 255 : 99);
        EXPECT_EQ(c->popupTitleHeight, w.w == 800 ? 28 : 18);
        EXPECT_EQ(c->compressedPictures, w.raw ? 0 : 1);
    }
}

TEST(SimWindow, OrientationOneAndThreeArePortrait)
{
    EXPECT_FALSE(Sim_IsPortrait(0));
    EXPECT_TRUE(Sim_IsPortrait(1));
    EXPECT_FALSE(Sim_IsPortrait(2));
    EXPECT_TRUE(Sim_IsPortrait(3));
}

TEST(SimWindow, CentredWithTruncationTowardZero)
{
    int x = 0, y = 0;
    Window_CentredPosition(1024, 768, 486, 300, &x, &y);
    EXPECT_EQ(x, 269);
    EXPECT_EQ(y, 234);
    Window_CentredPosition(101, 100, 486, 828, &x, &y);
    EXPECT_EQ(x, -192);
    EXPECT_EQ(y, -364);
}

TEST(SimWindow, PressAndReleaseReachTheTouchStore)
{
    GuiTouchState s{};
    Window_MouseDown(120, 45);
    Gui_TouchGetState(&s);
    EXPECT_EQ(s.x, 120);
    EXPECT_EQ(s.y, 45);
    EXPECT_EQ(s.pressed, 1);
    Touch_Release();
    Gui_TouchGetState(&s);
    EXPECT_EQ(s.x, -1);
    EXPECT_EQ(s.y, -1);
    EXPECT_EQ(s.pressed, 0);
}

// The event loop on the dummy video driver, fed with pushed events as a window system would send
// them: the loop runs on the test's thread, a second thread pushes and watches.
class WindowLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SimConfig_Set(*SimConfig_Find(false, 480, 272, false));
        LCD_SetSide(g_simConfig.side);
        Gui_Init(Window_Driver(), g_simConfig.side, g_simConfig.side);
        const SimWindowGeometry g = Window_Geometry(g_simConfig, false);
        view.geometry = g;
        view.window = SDL_CreateWindow("loop", 0, 0, g.clientWidth, g.clientHeight, 0);
        ASSERT_NE(view.window, nullptr) << SDL_GetError();
        Window_CreateRenderer(&view);
        ASSERT_NE(view.texture, nullptr);
    }
    void TearDown() override
    {
        if (pusher.joinable())
            pusher.join();
        Window_DestroyRenderer(&view);
        if (view.window)
            SDL_DestroyWindow(view.window);
        SDL_Quit();
    }

    // Runs the loop until it returns; a loop that does not end within 10 s is told to quit.
    void runLoop()
    {
        std::atomic<bool> returned{false};
        std::thread watchdog([&returned] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!returned && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!returned) {
                ADD_FAILURE() << "the loop did not end";
                pushQuit();
            }
        });
        Window_RunLoop(view);
        returned = true;
        watchdog.join();
    }

    static void pushQuit()
    {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    static void pushButton(Uint32 type, Uint8 button, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void pushMotion(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void pushWindowEvent(Uint8 event)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    }
    static GuiTouchState touch()
    {
        GuiTouchState s{};
        Gui_TouchGetState(&s);
        return s;
    }
    static bool waitForTouch(int x, int y, int pressed)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            const GuiTouchState s = touch();
            if (s.x == x && s.y == y && s.pressed == pressed)
                return true;
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Every pushed event has been taken from the queue, and a few frames have passed since.
    static void waitDrained()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * SIM_REPAINT_MS));
    }

    SimWindowView view{};
    std::thread pusher;
};

TEST_F(WindowLoop, LeftButtonIsTheTouchAndMovesAreNot)
{
    Touch_Release();
    std::atomic<bool> pressSeen{false}, dragKept{false}, otherButtonsIgnored{false},
        releaseSeen{false};
    pusher = std::thread([&] {
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 45);
        pressSeen = waitForTouch(120, 45, 1);
        pushMotion(300, 200);  // a drag keeps its press point
        waitDrained();
        const GuiTouchState held = touch();
        dragKept = held.x == 120 && held.y == 45 && held.pressed == 1;
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10);
        pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 100);
        waitDrained();
        const GuiTouchState still = touch();
        otherButtonsIgnored = still.x == 120 && still.y == 45 && still.pressed == 1;
        pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 300, 200);
        releaseSeen = waitForTouch(-1, -1, 0);
        pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    });
    runLoop();
    EXPECT_TRUE(pressSeen);
    EXPECT_TRUE(dragKept);
    EXPECT_TRUE(otherButtonsIgnored);
    EXPECT_TRUE(releaseSeen);
}

// Closing the window and a quit request (SDL's answer to the termination signal) both end the
// loop; other window events do not.
TEST_F(WindowLoop, ClosingAndQuitEndTheLoop)
{
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "close");
        std::atomic<bool> endedEarly{false};
        std::atomic<bool> returned{false};
        pusher = std::thread([&] {
            pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            waitDrained();
            endedEarly = returned.load();
            if (quit)
                pushQuit();
            else
                pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        });
        runLoop();
        returned = true;
        pusher.join();
        EXPECT_FALSE(endedEarly);
    }
}

// What is drawn through the kit while the loop runs reaches the window within a few frames.
TEST_F(WindowLoop, DrawingReachesTheWindow)
{
    pusher = std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * SIM_REPAINT_MS));
        Gui_Lock();
        Gui_SetColor(0x0000FF);  // red in the kit's blue-green-red order
        Gui_FillRect(10, 20, 59, 39);
        Gui_Unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * SIM_REPAINT_MS));
        pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    });
    runLoop();
    pusher.join();
    ASSERT_EQ(LCD_FrameBuffer()[30 + 25 * LCD_GetSide()], 0xF80000u);
    const SimWindowGeometry &g = view.geometry;
    std::vector<uint32_t> shown(size_t(g.clientWidth) * size_t(g.clientHeight));
    ASSERT_EQ(SDL_RenderReadPixels(view.renderer, nullptr, SDL_PIXELFORMAT_XRGB8888, shown.data(),
                                   g.clientWidth * 4),
              0)
        << SDL_GetError();
    for (int y = 0; y < g.clientHeight; ++y)
        for (int x = 0; x < g.clientWidth; ++x)
            ASSERT_EQ(shown[size_t(y) * size_t(g.clientWidth) + size_t(x)] & 0xFFFFFF,
                      LCD_FrameBuffer()[x + y * LCD_GetSide()])
                << x << "," << y;
}

// Every program starts on the dummy video driver in an empty folder and ends cleanly when it is
// told to close (SDL turns the termination signal into a quit request).
TEST(SimWindow, EveryProgramStartsAndClosesCleanly)
{
    const std::vector<std::string> programs{TVN_SIM_PROGRAMS};
    ASSERT_EQ(programs.size(), size_t(SIM_CONFIG_COUNT));
    char dirTemplate[] = "/tmp/tvn_sim_smoke_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const std::string &program : programs) {
        SCOPED_TRACE(program);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dirTemplate);
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the program ended on its own";
        kill(pid, SIGTERM);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        pid_t done = 0;
        while ((done = waitpid(pid, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            FAIL() << "did not close";
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    rmdir(dirTemplate);
}

// Another X client destroys the simulator's window, as a window manager's or xdotool's close
// does: the X library's error handler calls exit() from inside the event loop while the kernel's
// tasks are running, and the program must still end.
TEST(SimWindow, AWindowDestroyedByAnotherXClientEndsTheProgram)
{
    const std::string xvfb = "/usr/bin/Xvfb", xdotool = "/usr/bin/xdotool";
    ASSERT_TRUE(access(xvfb.c_str(), X_OK) == 0 && access(xdotool.c_str(), X_OK) == 0)
        << "the test needs Xvfb and xdotool";
    const std::vector<std::string> programs{TVN_SIM_PROGRAMS};
    const std::string wanted = "/offlineSimulation/Simulation_480x272";
    std::string program;
    for (const std::string &p : programs)
        if (p.size() > wanted.size() && p.compare(p.size() - wanted.size(), wanted.size(), wanted) == 0)
            program = p;
    ASSERT_FALSE(program.empty());

    // The server picks a free display and writes its number to the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t serverActions;
    posix_spawn_file_actions_init(&serverActions);
    posix_spawn_file_actions_addclose(&serverActions, fds[0]);
    const std::string fdText = std::to_string(fds[1]);
    char *serverArgv[] = {const_cast<char *>(xvfb.c_str()), const_cast<char *>("-displayfd"),
                          const_cast<char *>(fdText.c_str()), const_cast<char *>("-screen"),
                          const_cast<char *>("0"), const_cast<char *>("800x600x24"),
                          const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), nullptr};
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, xvfb.c_str(), &serverActions, nullptr, serverArgv, environ), 0);
    posix_spawn_file_actions_destroy(&serverActions);
    close(fds[1]);
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    const auto stopServer = [server] {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    };
    if (number.empty()) {
        stopServer();
        FAIL() << "Xvfb gave no display";
    }
    const std::string display = "DISPLAY=:" + number;

    std::vector<std::string> envText;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0)
            envText.push_back(entry);
    }
    envText.push_back(display);
    envText.push_back("SDL_VIDEODRIVER=x11");
    std::vector<char *> env;
    for (std::string &entry : envText)
        env.push_back(entry.data());
    env.push_back(nullptr);

    char dirTemplate[] = "/tmp/tvn_sim_xclose_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dirTemplate);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Wait for the window, then close it from outside.
    const std::string close = "exec " + xdotool + " search --sync --name 'Offline Simulation' windowclose";
    const std::string command = display + " timeout 20 sh -c \"" + close + "\" >/dev/null 2>&1";
    const int closed = std::system(command.c_str());

    int status = 0;
    pid_t done = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    stopServer();
    rmdir(dirTemplate);
    ASSERT_EQ(closed, 0) << "the simulator's window was not found";
    ASSERT_NE(done, 0) << "the program hung after its window was destroyed";
    EXPECT_TRUE(WIFEXITED(status));
}

}  // namespace
