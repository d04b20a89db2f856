// The environment every test runs in: no display and no sound device for Qt and SDL, folders of
// its own, and in sanitizer builds an allocator that lets a huge allocation fail instead of
// ending the program.
// This plain program sets nothing itself, so what it sees came from the test harness.
#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

TEST(TestEnvironment, EveryVariableArrives)
{
    EXPECT_EQ(env("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(env("SDL_VIDEODRIVER"), "dummy");
    EXPECT_EQ(env("SDL_AUDIODRIVER"), "dummy");
#ifdef TVN_SANITIZE
    EXPECT_NE(env("ASAN_OPTIONS").find("allocator_may_return_null=1"), std::string::npos)
        << "ASAN_OPTIONS=" << env("ASAN_OPTIONS");
#endif
}

// Each test has a settings folder and a working folder of its own, named after it and there
// when it starts: tests that run at the same time never read each other's settings or files.
TEST(TestEnvironment, EachTestHasFoldersOfItsOwn)
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const struct {
        const char *what;
        std::string folder;
        const char *parent;
    } folders[] = {
        {"settings", env("XDG_CONFIG_HOME"), "config"},
        {"working", std::filesystem::current_path().string(), "work"},
    };
    for (const auto &f : folders) {
        SCOPED_TRACE(f.what);
        const std::filesystem::path folder(f.folder);
        EXPECT_EQ(folder.filename(), name) << folder;
        EXPECT_EQ(folder.parent_path().filename(), f.parent) << folder;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << folder;
    }
}

// What the program run by the next test reports: its settings folder, where it exists, into the
// file the variable names. Run by the suite without that variable, it does nothing.
TEST(TestEnvironment, ReportsItsSettingsFolderWhenAsked)
{
    const std::string report = env("TVN_REPORT_CONFIG_HOME_TO");
    if (report.empty())
        return;
    std::ofstream out(report);
    out << env("XDG_CONFIG_HOME") << "\n" << std::filesystem::is_directory(env("XDG_CONFIG_HOME")) << "\n";
}

// A test program started by hand, outside the suite's runner, with the user's own settings
// folder in its environment, saves nothing there: it runs with a folder of its own, gone when it
// ends.
TEST(TestEnvironment, AProgramRunByHandKeepsOutOfTheUsersSettings)
{
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path user = here / "user-config";
    const std::filesystem::path report = here / "reported";
    std::filesystem::create_directories(user);
    std::filesystem::remove(report);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("XDG_CONFIG_HOME", user.c_str(), 1);
        setenv("TVN_REPORT_CONFIG_HOME_TO", report.c_str(), 1);
        execl("/proc/self/exe", "test_support", "--gtest_filter=TestEnvironment.ReportsItsSettingsFolderWhenAsked",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(report);
    std::string folder;
    int existed = 0;
    ASSERT_TRUE(std::getline(in, folder) && in >> existed) << "the program reported nothing";
    EXPECT_NE(std::filesystem::path(folder), user);
    EXPECT_FALSE(folder.empty());
    EXPECT_EQ(existed, 1) << folder;
    EXPECT_FALSE(std::filesystem::exists(folder)) << "left behind: " << folder;
    EXPECT_TRUE(std::filesystem::is_empty(user));
}

// SDL starts its video and audio on the dummy drivers, whatever display or sound server the
// machine has or lacks.
TEST(TestEnvironment, SdlStartsOnTheDummyDrivers)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO), 0) << SDL_GetError();
    const char *video = SDL_GetCurrentVideoDriver();
    const char *audio = SDL_GetCurrentAudioDriver();
    EXPECT_STREQ(video ? video : "", "dummy");
    EXPECT_STREQ(audio ? audio : "", "dummy");
    SDL_Quit();
}

// A reader that meets a count of gigabytes sees the allocation fail and reports the damage
// (Qt turns the null into std::bad_alloc). Under the address sanitizer that needs
// allocator_may_return_null; without it this request ends the program.
TEST(TestEnvironment, AHugeAllocationFailsInsteadOfEndingTheProgram)
{
    volatile size_t size = size_t(1) << 50;
    void *p = std::malloc(size);
    EXPECT_EQ(p, nullptr);
    std::free(p);
}

} // namespace
