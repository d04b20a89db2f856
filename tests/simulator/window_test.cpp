// The window's sizes and touches, and a start-up smoke run of every program.
#include "gui.h"
#include "lcd.h"
#include "simconfig.h"
#include "simwindow.h"
#include "startup.h"

#include "../support/xwindowmanager.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// A copy of the program folder runs on its own libraries: every program, copied with the
// simulator library into a folder of the same layout, maps the copy's library and none of the
// folder it was built in.
TEST(SimWindow, ACopiedProgramFolderRunsOnItsOwnLibraries)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> programs{TVN_SIM_PROGRAMS};
    char dirTemplate[] = "/tmp/tvn_sim_copy_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const fs::path copy = fs::path(dirTemplate) / "bin";
    char workTemplate[] = "/tmp/tvn_sim_copywork_XXXXXX";
    ASSERT_NE(mkdtemp(workTemplate), nullptr);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    for (const std::string &program : programs) {
        SCOPED_TRACE(program);
        const fs::path built(program);
        const fs::path builtBin = built.parent_path().parent_path();
        const fs::path copied = copy / built.parent_path().filename() / built.filename();
        fs::create_directories(copied.parent_path());
        fs::copy_file(built, copied, fs::copy_options::overwrite_existing);
        fs::copy_file(builtBin / "libSimulation.so", copy / "libSimulation.so",
                      fs::copy_options::overwrite_existing);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workTemplate);
        const std::string path = copied.string();
        char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The loader maps the library before the program's first line runs and keeps it mapped
        // until the program ends, which it does only when told to.
        std::string library;
        int status = 0;
        while (library.empty() && waitpid(pid, &status, WNOHANG) == 0) {
            std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
            for (std::string line; std::getline(maps, line);)
                if (line.find("/libSimulation.so") != std::string::npos)
                    library = line.substr(line.find('/'));
            if (library.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        EXPECT_EQ(library, (copy / "libSimulation.so").string());
    }
    fs::remove_all(dirTemplate);
    fs::remove_all(workTemplate);
}

// The program in the folder with the arguments, its standard error into errPath (none when
// empty); 0 when it did not start.
pid_t spawnProgram(const std::string &program, const char *dir, std::vector<std::string> env,
                   const std::string &errPath = std::string(), std::vector<std::string> args = {})
{
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir);
    if (!errPath.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A display of its own: the server picks a free number and writes it to the pipe.
class XServer {
public:
    XServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string fdText = std::to_string(fds[1]);
        char *argv[] = {const_cast<char *>(kXvfb), const_cast<char *>("-displayfd"),
                        const_cast<char *>(fdText.c_str()), const_cast<char *>("-screen"),
                        const_cast<char *>("0"), const_cast<char *>("800x600x24"),
                        const_cast<char *>("-nolisten"), const_cast<char *>("tcp"), nullptr};
        if (posix_spawn(&m_pid, kXvfb, &actions, nullptr, argv, environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        char c = 0;
        while (m_pid && read(fds[0], &c, 1) == 1 && c != '\n')
            m_number += c;
        close(fds[0]);
    }
    ~XServer()
    {
        if (m_manager) {
            kill(m_manager, SIGTERM);
            waitpid(m_manager, nullptr, 0);
        }
        if (m_pid) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    static bool available() { return access(kXvfb, X_OK) == 0; }
    static bool managerAvailable() { return access(kManager, X_OK) == 0; }

    // Starts the window manager on the display and waits for it to take the screen; empty when it
    // has, otherwise why not.
    std::string startWindowManager()
    {
        m_manager = spawnProgram(kManager, "/", environment(), "/dev/null", {"--sm-disable"});
        if (!m_manager)
            return "the window manager did not start";
        const pid_t manager = m_manager;
        return waitForWindowManager(display(), 60000, [manager] { return waitpid(manager, nullptr, WNOHANG) == 0; });
    }

    bool ok() const { return !m_number.empty(); }
    std::string display() const { return ":" + m_number; }

    // This environment on the display, with the real X video driver.
    std::vector<std::string> environment() const
    {
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            const std::string entry = *e;
            if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0)
                env.push_back(entry);
        }
        env.push_back("DISPLAY=" + display());
        env.push_back("SDL_VIDEODRIVER=x11");
        return env;
    }

private:
    static constexpr const char *kXvfb = "/usr/bin/Xvfb";
    static constexpr const char *kManager = "/usr/bin/openbox";
    pid_t m_pid = 0;
    pid_t m_manager = 0;
    std::string m_number;
};

std::string offline480Program()
{
    const std::vector<std::string> programs{TVN_SIM_PROGRAMS};
    const std::string wanted = "/offlineSimulation/Simulation_480x272";
    for (const std::string &p : programs)
        if (p.size() > wanted.size() && p.compare(p.size() - wanted.size(), wanted.size(), wanted) == 0)
            return p;
    return std::string();
}

// Waits for the process to end; one still running then is killed unless killAtEnd is false.
bool waitForExit(pid_t pid, int seconds, int *status, bool killAtEnd = true)
{
    pid_t done = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while ((done = waitpid(pid, status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done != 0)
        return true;
    if (killAtEnd) {
        kill(pid, SIGKILL);
        waitpid(pid, status, 0);
    }
    return false;
}

// Where each thread of a process that does not end is waiting, for the failure's message: the
// stacks of its threads as the debugger sees them, when there is one.
std::string threadStacks(pid_t pid)
{
    const std::string command = "timeout 20 gdb -batch -p " + std::to_string(pid) +
                                " -ex 'thread apply all bt 12' 2>/dev/null | grep -E '^(#|Thread)'";
    std::string text;
    if (FILE *out = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, out))
            text += line;
        pclose(out);
    }
    return text;
}

// How a program ended once its window was closed. A busy machine only makes the end slower: it
// is waited for up to 30 s, and one still running then has its stacks taken and is killed. What
// it wrote to errPath is read, and the file removed.
struct ProgramEnd {
    bool ended = false;
    int status = 0;
    std::string stacks;
    std::string err;
};

ProgramEnd awaitEnd(pid_t pid, const std::string &errPath)
{
    ProgramEnd end;
    end.ended = waitForExit(pid, 30, &end.status, false);
    if (!end.ended) {
        end.stacks = threadStacks(pid);
        waitForExit(pid, 0, &end.status);
    }
    std::ifstream err(errPath);
    end.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    std::remove(errPath.c_str());
    return end;
}

// The environment of a program whose exit status a test looks at. On X the video library loads
// the system's display and D-Bus libraries, which keep what they allocated until the end; in
// sanitizer builds the leak checker reports it, and must not change that status.
std::vector<std::string> statusEnvironment(const std::vector<std::string> &base)
{
    std::vector<std::string> env;
    for (const std::string &entry : base)
        if (entry.rfind("LSAN_OPTIONS=", 0) != 0)
            env.push_back(entry);
    env.push_back("LSAN_OPTIONS=exitcode=0");
    return env;
}

// Another X client destroys the simulator's window, as xdotool's close does, on a screen that a
// window manager handles, as a user's is: the program ends as a close by its own close box ends
// it, with status 0. Many programs at once, each destroyed once when its window shows, so that
// the closes fall at different moments of their runs.
TEST(SimWindow, AWindowDestroyedByAnotherXClientEndsTheProgram)
{
    const std::string xdotool = "/usr/bin/xdotool";
    ASSERT_TRUE(XServer::available() && XServer::managerAvailable() && access(xdotool.c_str(), X_OK) == 0)
        << "the test needs Xvfb, openbox and xdotool";
    const std::string program = offline480Program();
    ASSERT_FALSE(program.empty());
    XServer server;
    ASSERT_TRUE(server.ok()) << "Xvfb gave no display";
    const std::string manager = server.startWindowManager();
    ASSERT_TRUE(manager.empty()) << manager;

    char dirTemplate[] = "/tmp/tvn_sim_xclose_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    const std::string dir = dirTemplate;
    const std::vector<std::string> env = statusEnvironment(server.environment());
    constexpr int kAtOnce = 8;
    std::vector<pid_t> pids;
    for (int i = 0; i < kAtOnce; ++i) {
        const pid_t pid = spawnProgram(program, dirTemplate, env, dir + "/stderr" + std::to_string(i));
        ASSERT_NE(pid, 0);
        pids.push_back(pid);
    }
    std::vector<bool> closed;
    for (const pid_t pid : pids) {
        // Waits for the program's window to show, then destroys it. The tool's walk of the window
        // tree ends with an X error when a window it listed goes meanwhile (another program's,
        // closed just before): that walk is made again.
        const std::string command = "DISPLAY=" + server.display() + " timeout 60 " + xdotool +
                                    " search --sync --all --onlyvisible --pid " + std::to_string(pid) +
                                    " --name 'Offline Simulation' windowclose >/dev/null 2>&1";
        bool done = false;
        for (int attempt = 0; attempt < 5 && !done; ++attempt)
            done = std::system(command.c_str()) == 0;
        closed.push_back(done);
    }
    for (int i = 0; i < kAtOnce; ++i) {
        SCOPED_TRACE("process " + std::to_string(pids[i]));
        const ProgramEnd end = awaitEnd(pids[i], dir + "/stderr" + std::to_string(i));
        EXPECT_TRUE(closed[i]) << "its window was not found";
        EXPECT_TRUE(end.ended) << "it hung after its window was destroyed\n" << end.stacks;
        EXPECT_TRUE(WIFEXITED(end.status)) << end.err;
        EXPECT_EQ(WEXITSTATUS(end.status), 0) << "a destroyed window is a close\n" << end.err;
    }
    rmdir(dirTemplate);
}

// The window of the program with this process id, once it has one that takes the close request.
Window windowOf(Display *display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type,
                               &format, &items, &after, &data) == Success &&
            data && items == 1 && format == 32 && pid_t(*reinterpret_cast<unsigned long *>(data)) == pid) {
            Atom *list = nullptr;
            int n = 0;
            // A window manager closes a window the user sees: one that is mapped and shown.
            XWindowAttributes attributes;
            const bool shown = XGetWindowAttributes(display, children[i], &attributes)
                               && attributes.map_state == IsViewable;
            if (shown && XGetWMProtocols(display, children[i], &list, &n)) {
                for (int k = 0; k < n; ++k)
                    if (list[k] == XInternAtom(display, "WM_DELETE_WINDOW", False))
                        found = children[i];
                XFree(list);
            }
        }
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// What a window manager sends when the user clicks the window's close button.
void askToClose(Display *display, Window window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);
}

// The offline program's runs on a display of their own, which the test watches through its own
// connection, from a folder of their own.
class SimWindowOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(XServer::available()) << "the test needs Xvfb";
        program = offline480Program();
        ASSERT_FALSE(program.empty());
        ASSERT_TRUE(server.ok()) << "Xvfb gave no display";
        display = XOpenDisplay(server.display().c_str());
        ASSERT_NE(display, nullptr);
        // A window can go between the listing and the look at its properties.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        dir = dirTemplate;
    }

    void TearDown() override
    {
        if (display)
            XCloseDisplay(display);
        if (!dir.empty())
            rmdir(dir.c_str());
    }

    std::string program;
    XServer server;
    Display *display = nullptr;
    char dirTemplate[32] = "/tmp/tvn_sim_xrun_XXXXXX";
    std::string dir;
};

// The user closes the simulator's window while its tasks are drawing: many programs at once, each
// closed once at its own moment after its window came up (half of them as soon as it shows),
// round after round. Every one ends at that one close with status 0, and none reports a task that
// ended the program on its way out.
TEST_F(SimWindowOnX, ClosingTheWindowWhileTheTasksDrawEndsTheProgramWithZero)
{
    std::mt19937 random(std::random_device{}());
    const std::vector<std::string> env = statusEnvironment(server.environment());

    constexpr int kRounds = 4, kAtOnce = 8;
    for (int round = 0; round < kRounds; ++round) {
        struct Run {
            pid_t pid;
            std::string errPath;
            std::chrono::steady_clock::duration after;  // from its window to its close
            bool closed;
        };
        std::vector<Run> runs;
        for (int i = 0; i < kAtOnce; ++i) {
            const std::string errPath = dir + "/stderr" + std::to_string(i);
            const pid_t pid = spawnProgram(program, dirTemplate, env, errPath);
            ASSERT_NE(pid, 0);
            const auto after = i % 2 == 0 ? std::chrono::milliseconds(0)
                                          : std::chrono::milliseconds(random() % 400);
            runs.push_back({pid, errPath, after, false});
        }
        std::vector<std::chrono::steady_clock::time_point> shown(runs.size());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        size_t open = runs.size();
        while (open > 0 && std::chrono::steady_clock::now() < end) {
            for (size_t i = 0; i < runs.size(); ++i) {
                Run &r = runs[i];
                if (r.closed)
                    continue;
                const Window w = windowOf(display, r.pid);
                if (!w)
                    continue;
                const auto now = std::chrono::steady_clock::now();
                if (shown[i] == std::chrono::steady_clock::time_point{})
                    shown[i] = now;
                if (now - shown[i] >= r.after) {
                    askToClose(display, w);
                    r.closed = true;
                    --open;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (Run &r : runs) {
            SCOPED_TRACE("round " + std::to_string(round) + ", process " + std::to_string(r.pid));
            EXPECT_TRUE(r.closed) << "its window never came up";
            // One close ends the program.
            const ProgramEnd end = awaitEnd(r.pid, r.errPath);
            ASSERT_TRUE(end.ended) << "it did not end after the close\n" << end.stacks;
            EXPECT_EQ(end.err.find("terminate called"), std::string::npos) << end.err;
            ASSERT_TRUE(WIFEXITED(end.status))
                << "signal " << (WIFSIGNALED(end.status) ? WTERMSIG(end.status) : 0) << "\n" << end.err;
            EXPECT_EQ(WEXITSTATUS(end.status), 0) << end.err;
        }
    }
}

// The text of a file so far (empty when there is none).
std::string fileText(const std::string &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Another program starts a drag over the simulator's window from a window that has gone
// meanwhile: the simulator's answers about that window meet X errors naming it. They are the
// other window's, not the simulator's: the program goes on, reports them on its diagnostic
// output, and ends with status 0 when its own window is closed.
TEST_F(SimWindowOnX, AnXErrorAboutAnotherClientsWindowEndsNothing)
{
    const std::string errPath = dir + "/stderr";
    std::vector<std::string> env = statusEnvironment(server.environment());
    env.push_back("TOLVANE_SIM_DEBUG=1");
    const pid_t pid = spawnProgram(program, dirTemplate, env, errPath);
    ASSERT_NE(pid, 0);
    Window target = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(target = windowOf(display, pid)) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(target, Window(0)) << "its window never came up";

    // The drag's source: a window of this client, gone before the drag reaches the simulator.
    const Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, source);
    XSync(display, False);
    const auto send = [&](const char *type, long l1, long l2) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = target;
        e.xclient.message_type = XInternAtom(display, type, False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(source);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        XSendEvent(display, target, False, NoEventMask, &e);
        XFlush(display);
    };
    // Version 5 with the type list on the source, then a position over the window.
    send("XdndEnter", (5L << 24) | 1, 0);
    send("XdndPosition", 0, (20L << 16) | 20);

    const std::string gone = "resource 0x" + [&] {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%lx", source);
        return std::string(hex);
    }();
    bool reported = false;
    int status = 0;
    pid_t done = 0;
    while (!(reported = fileText(errPath).find(gone) != std::string::npos) &&
           (done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(done, 0) << "the program ended on an error about another window\n" << fileText(errPath);
    EXPECT_TRUE(reported) << fileText(errPath);
    if (done == 0) {
        askToClose(display, target);
        const ProgramEnd closed = awaitEnd(pid, errPath);
        ASSERT_TRUE(closed.ended) << "it did not end after the close\n" << closed.stacks;
        ASSERT_TRUE(WIFEXITED(closed.status)) << closed.err;
        EXPECT_EQ(WEXITSTATUS(closed.status), 0) << closed.err;
    }
    std::remove(errPath.c_str());
}

}  // namespace
