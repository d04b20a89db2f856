// The window's sizes and touches, and a start-up smoke run of every program.
#include "gui.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"

#include <gtest/gtest.h>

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

}  // namespace
